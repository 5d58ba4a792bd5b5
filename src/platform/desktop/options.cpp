/*
 * Works out the language, data folder and verbosity. The environment supplies the defaults, the
 * command line overwrites them in place, and what results becomes either `Options` or an exit
 * status.
 */
#include "platform/desktop/options.h"

#include <pwd.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <string_view>

namespace tessaly {
namespace {

constexpr int kBadUsage = 2;

/// As gettext decides it: LANGUAGE lists preferences, but counts only where a locale is chosen.
std::string localeName(const Environment& environment) {
  // The first variable that is not empty decides. With LANG=en_US.UTF-8 and LANGUAGE=zh_CN:en the
  // result is "zh_CN:en", but with LC_ALL=C it is "C".
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string locale = environment(variable);
    if (locale.empty()) continue;
    std::string preferred = environment("LANGUAGE");
    return preferred.empty() || locale == "C" || locale == "POSIX" ? locale : preferred;
  }
  return "C";
}

/// Under the current folder if there is no home folder.
std::filesystem::path defaultDataFolder(const Environment& environment) {
  const std::filesystem::path dataHome = environment("XDG_DATA_HOME");
  // A relative path is passed over just as an unset one is.
  if (dataHome.is_absolute()) return dataHome / "tessaly";
  // An empty HOME leaves this path relative, which is how `readOptions` notices that there is no
  // home folder.
  return std::filesystem::path(environment("HOME")) / ".local/share/tessaly";
}

}  // namespace

std::string processEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to nothing counts as not set.
  if (value && *value) return value;
  const passwd* account = std::string_view(name) == "HOME" ? getpwuid(getuid()) : nullptr;
  return account && account->pw_dir ? account->pw_dir : "";
}

std::variant<Options, int> readOptions(std::span<const char* const> arguments, const Environment& environment,
                                       std::ostream& out, std::ostream& errors) {
  // The check on `--lang` applies only to what the player types, so a default such as
  // "zh_CN.UTF-8" may stand here.
  std::string language = localeName(environment);
  std::string dataFolder = defaultDataFolder(environment);
  bool verbose = false;

  CLI::App command("Tessaly: tap the tiles, play the tune.", "tessaly");
  command.footer("The mouse is your finger. The arrow keys tilt, or swipe in a game of swipes.");
  command.set_version_flag("--version", "Tessaly " TESSALY_VERSION);
  command.add_option("--lang", language, "The language, if not the locale's")->check(CLI::IsMember({"en", "zh"}));
  command.add_option("--data-dir", dataFolder, "Where progress is kept, if not in " + dataFolder)
      ->type_name("FOLDER")
      ->check([](const std::string& folder) { return folder.empty() ? "the folder has no name" : ""; });
  command.add_flag("--verbose", verbose, "Also log what only a developer cares about");
  command.failure_message([](const CLI::App*, const CLI::Error& error) {
    return "tessaly: " + std::string(error.what()) + " (see --help)\n";
  });
  try {
    command.parse(static_cast<int>(arguments.size()), arguments.data());
  } catch (const CLI::ParseError& error) {
    // Help and the version arrive as exceptions too, for which `exit` gives 0; its various error
    // codes all become 2.
    return command.exit(error, out, errors) == 0 ? EXIT_SUCCESS : kBadUsage;
  }
  const std::filesystem::path folder = std::filesystem::absolute(dataFolder);
  // A relative folder that the player named is a choice, and needs no warning.
  if (command.count("--data-dir") == 0 && std::filesystem::path(dataFolder).is_relative()) {
    errors << "tessaly: there is no home folder, so progress is kept in " << folder.string() << '\n';
  }
  // Any locale that does not start with "zh" gets English.
  return Options{language.starts_with("zh") ? Language::Chinese : Language::English, folder, verbose};
}

}  // namespace tessaly
