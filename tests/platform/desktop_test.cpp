/*
 * Checks how the desktop game starts and shares: where options and environment lead, who may hold
 * the data folder, and what the player is told. Option tests pass in their own variables and read
 * messages from string streams that last for one test. The folder tests use real locks and
 * processes: a refused second holder throws `FolderInUse`, whose process number is what
 * `callForward` uses to reach the first. The environment test alters the variables of the whole
 * process and puts them back.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/desktop/desktop_host.h"
#include "platform/desktop/folder_lock.h"
#include "platform/desktop/options.h"
#include "platform/desktop/playing_copy.h"
#include "platform/headless/scratch_folder.h"
#include "platform/mock_log.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Variables = std::map<std::string, std::string>;

struct OptionsTest : testing::Test {
  // The program's name is put first, as a real command line has it. A variable that is not in the
  // map reads as an empty string, so "not set" and "empty" are the same here.
  std::variant<Options, int> read(std::vector<const char*> arguments, Variables variables = {}) {
    arguments.insert(arguments.begin(), "tessaly");
    return readOptions(
        arguments, [&](const char* name) { return variables[name]; }, out, errors);
  }

  std::ostringstream out, errors;
};

TEST_F(OptionsTest, TheLanguageFollowsTheLocaleUnlessItIsGiven) {
  // `LC_ALL` outranks `LANG`, so a German `LC_ALL` gives English despite a Chinese `LANG`.
  // `LANGUAGE` outranks both kinds of locale name except "C", with which it is ignored.
  const std::pair<Variables, Language> cases[] = {
      {{}, Language::English},
      {{{"LANG", "zh_TW.UTF-8"}}, Language::Chinese},
      {{{"LANG", "zh_CN.UTF-8"}, {"LC_ALL", "de_DE"}}, Language::English},
      {{{"LANG", "en_US"}, {"LANGUAGE", "zh_CN:en"}}, Language::Chinese},
      {{{"LANG", "C"}, {"LANGUAGE", "zh_CN:en"}}, Language::English},
  };
  for (const auto& [variables, language] : cases) {
    EXPECT_EQ(std::get<Options>(read({}, variables)).language, language) << testing::PrintToString(variables);
  }
  EXPECT_EQ(std::get<Options>(read({"--lang", "en"}, {{"LANG", "zh_CN"}})).language, Language::English);
}

TEST_F(OptionsTest, DataLivesUnderTheDataHomeUnlessAFolderIsGiven) {
  const auto folder = [this](std::vector<const char*> arguments, const char* dataHome) {
    return std::get<Options>(read(std::move(arguments), {{"HOME", "/home/ann"}, {"XDG_DATA_HOME", dataHome}}))
        .dataFolder;
  };
  EXPECT_EQ(folder({}, "/data"), "/data/tessaly");
  // A relative data home is passed over in favour of the home folder, while a relative
  // `--data-dir` is taken from the current folder, with no "tessaly" added.
  EXPECT_EQ(folder({}, "relative"), "/home/ann/.local/share/tessaly");
  EXPECT_EQ(folder({"--data-dir", "here"}, "/data"), std::filesystem::current_path() / "here");
}

TEST_F(OptionsTest, WithoutAHomeFolderProgressIsKeptHereAndThatIsSaid) {
  const fs::path here = fs::current_path() / ".local/share/tessaly";
  EXPECT_EQ(std::get<Options>(read({}, {{"XDG_DATA_HOME", "relative"}})).dataFolder, here);
  EXPECT_EQ(errors.str(), "tessaly: there is no home folder, so progress is kept in " + here.string() + "\n");
  errors.str("");
  read({"--data-dir", "here"});
  read({}, {{"HOME", "/home/ann"}});
  EXPECT_EQ(errors.str(), "");
}

TEST(ProcessEnvironment, GivesTheAccountsHomeFolderWhereHomeIsNotSet) {
  const char* set = std::getenv("HOME");
  // The value is copied, since the pointer from `getenv` may no longer hold once the variable is
  // changed; the last line needs it to restore `HOME` for later tests.
  const std::optional<std::string> home = set ? std::optional<std::string>(set) : std::nullopt;
  unsetenv("HOME");
  EXPECT_EQ(processEnvironment("HOME"), getpwuid(getuid())->pw_dir);
  setenv("HOME", "/home/ann", 1);
  EXPECT_EQ(processEnvironment("HOME"), "/home/ann");
  home ? setenv("HOME", home->c_str(), 1) : unsetenv("HOME");
}

TEST_F(OptionsTest, HelpSucceedsAndABadArgumentIsNamed) {
  EXPECT_EQ(std::get<int>(read({"--help"})), 0);
  EXPECT_THAT(out.str(), HasSubstr("--data-dir"));
  for (const std::vector<const char*>& bad :
       {std::vector{"--fast"}, {"--lang", "fr"}, {"--data-dir"}, {"--data-dir", ""}}) {
    errors.str("");
    EXPECT_EQ(std::get<int>(read(bad)), 2);
    EXPECT_THAT(errors.str(), HasSubstr(bad.front()));
  }
}

TEST(FolderLock, ASecondHolderIsRefusedAndTouchesNothingUntilTheFirstGoes) {
  const ScratchFolder scratch;
  const fs::path folder = scratch.path() / "data";
  // A folder's own time changes when an entry is made or removed in it, so listing both folders
  // also catches a file that a refused holder creates and deletes again.
  const auto everything = [&] {
    std::vector<std::string> entries;
    for (const fs::path& path : {scratch.path(), folder, folder / "settings.db", folder / FolderLock::kFileName}) {
      entries.push_back(fmt::format("{} {}", path.string(), fs::last_write_time(path).time_since_epoch().count()));
    }
    return entries;
  };

  std::optional<FolderLock> first(std::in_place, folder);
  std::ofstream(folder / "settings.db") << "progress";
  const std::vector<std::string> before = everything();
  // Both holders are in this one process, so the lock has to refuse its own process too; a POSIX
  // record lock taken with `fcntl` would be granted a second time.
  const auto second = [&] { const FolderLock again(folder); };
  EXPECT_THAT(second, testing::ThrowsMessage<std::runtime_error>(
                          testing::AllOf(HasSubstr(folder.string()), HasSubstr("in use"))));
  // It says which process holds it, so that the player can be shown that one.
  EXPECT_THAT(second, testing::Throws<FolderInUse>(testing::Property(&FolderInUse::holder, getpid())));
  EXPECT_EQ(everything(), before);
  first.reset();
  EXPECT_NO_THROW(second());
}

TEST(PlayingCopy, ASecondCopyCallsTheOneThatPlaysForwardOrSaysThatItCannot) {
  const ScratchFolder folder;
  PlayingCopy playing(folder.path());
  // The call may land on any thread of the process, and a moment after it is made.
  const auto calledWithinASecond = [&] {
    // `called` uses up the call it reports, so this loop takes it when it ends, and the check
    // after it finds none. The steady clock keeps the limit true if the system's time is set
    // meanwhile.
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1); !playing.called();) {
      if (std::chrono::steady_clock::now() > until) return false;
      usleep(1000);
    }
    return true;
  };
  EXPECT_FALSE(playing.called());
  try {
    const PlayingCopy second(folder.path());
    ADD_FAILURE() << "a second copy takes the folder";
  } catch (const FolderInUse& held) {
    StrictLog log;
    EXPECT_CALL(log, warn(HasSubstr("in use")));
    PlayingCopy::callForward(held, log);
  }
  EXPECT_TRUE(calledWithinASecond());
  EXPECT_FALSE(playing.called()) << "a call is heard once";

  // A holder that has not yet written its number, and a number left by a copy that has ended and now another
  // program's, which the call would end.
  pid_t other = 0;
  const char* const arguments[] = {"sleep", "30", nullptr};
  ASSERT_EQ(posix_spawnp(&other, "sleep", nullptr, nullptr, const_cast<char* const*>(arguments), environ), 0);
  // Number 0 matters because `kill` with 0 signals the caller's whole process group, this test
  // included. Both numbers have to end in the second warning, with no signal sent.
  for (const pid_t holder : {pid_t{0}, other}) {
    StrictLog log;
    const testing::InSequence inOrder;
    EXPECT_CALL(log, warn(HasSubstr("in use")));
    EXPECT_CALL(log, warn(HasSubstr("cannot be asked to bring its window forward")));
    PlayingCopy::callForward(FolderInUse(folder.path(), holder), log);
  }
  // A call pending would come before this, and end it first.
  kill(other, SIGTERM);
  int status = 0;
  ASSERT_EQ(waitpid(other, &status, 0), other);
  // Ending by SIGTERM, the signal sent just above, shows that no other signal had ended the
  // program earlier.
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "the other program was not called";
}

TEST(DesktopHost, SharingSaysWhereThePictureIsOrThatThereIsNone) {
  const ScratchFolder folder;
  std::string shown;
  DesktopHost host(Language::English, folder.path(), [&](std::string_view, std::string_view text) { shown = text; });
  host.sendMsgToFaceBook(1);
  EXPECT_THAT(shown, HasSubstr("could not be saved"));
  // One byte is enough: sharing reports the file as saved without asking whether it is a picture.
  std::ofstream(folder.path() / kSharePicture).put('x');
  host.sendMsgToTimeLine(1);
  EXPECT_THAT(shown, HasSubstr("is saved as\n" + (folder.path() / kSharePicture).string()));
}

}  // namespace
}  // namespace tessaly
