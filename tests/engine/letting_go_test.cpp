#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/content/assets.h"
#include "engine/ports/log.h"

namespace tessaly {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Knows every file but "absent", and keeps a record of what it was asked. A picture whose name begins with a number
/// is that many hundred pixels square, others four. It holds what `held` says for its path, else its pixels and a
/// third more for its halves, and nothing once let go of.
class CountingPorts final : public Graphics, public Audio {
 public:
  PictureFile openPicture(const std::string& path) override {
    ++loads[path];
    if (path.ends_with("absent.png")) return {.refusal = "is missing"};
    const auto [known, added] = ids_.try_emplace(path, static_cast<int>(ids_.size()) + 1);
    const std::string name = std::filesystem::path(path).filename().string();
    const float side = std::isdigit(name.front()) != 0 ? static_cast<float>(std::stoi(name)) * 100 : 4;
    const auto given = held.find(path);
    holding_[known->second] = given != held.end() ? given->second : static_cast<std::int64_t>(side * side) * 4 * 4 / 3;
    return {.texture = Texture{known->second, {side, side}}};
  }
  void release(const Texture& texture) override {
    releasedPictures.push_back(texture.id);
    holding_[texture.id] = 0;
  }
  std::int64_t bytesHeld(const Texture& texture) override { return holding_[texture.id]; }
  bool canDecode(const std::string& /*path*/) override { return true; }
  Size measure(std::string_view /*text*/, const Font& /*font*/) override { return {}; }
  bool savePicture(const std::string& /*path*/, const std::function<void(Canvas&)>& /*draw*/) override { return false; }

  void preload(const std::string& path) override { ++loads[path]; }
  void release(const std::string& path) override { releasedSounds.push_back(path); }
  EffectId play(const std::string& /*path*/) override { return 1; }
  void stop(EffectId /*effect*/) override {}
  void stopAll() override {}
  void pauseAll() override {}
  void resumeAll() override {}
  void setInBackground(bool /*inBackground*/) override {}

  std::map<std::string, int> loads;
  std::map<std::string, std::int64_t> held;  ///< By path, set before the picture is asked for.
  std::vector<int> releasedPictures;
  std::vector<std::string> releasedSounds;

 private:
  std::map<std::string, int> ids_;
  std::map<int, std::int64_t> holding_;  ///< By id.
};

class WarningsLog final : public Log {
 public:
  void debug(std::string_view /*tag*/, std::string_view /*line*/) override {}
  void warn(std::string_view line) override { warnings.emplace_back(line); }

  std::vector<std::string> warnings;
};

struct LettingGo : testing::Test {
  int idOf(std::string_view name) { return assets.picture({std::string(name)}).texture.value().id; }

  CountingPorts ports;
  WarningsLog log;
  Assets assets{"files", ports, ports, log};
};

TEST_F(LettingGo, SoundsThatTheNewScreenDoesNotUseAreLetGoOfAndPicturesAreKeptForLater) {
  assets.beginScreen();
  assets.picture({"kept.png"});
  assets.picture({"left.png"});
  assets.picture({"absent.png"});
  assets.preload("note.mp3");
  assets.play("effect.mp3");

  // The next screen is built while the last one is still drawn: nothing goes before it has gone.
  assets.beginScreen();
  assets.picture({"kept.png"});
  assets.play("note.mp3");
  assets.letGoOfUnused();
  EXPECT_THAT(ports.releasedPictures, IsEmpty());
  EXPECT_THAT(ports.releasedSounds, ElementsAre("files/effect.mp3"));

  // A sound is preloaded anew; a picture kept is not read again.
  assets.beginScreen();
  assets.picture({"left.png"});
  assets.preload("effect.mp3");
  assets.preload("effect.mp3");
  EXPECT_EQ(ports.loads["files/left.png"], 1);
  EXPECT_EQ(ports.loads["files/effect.mp3"], 1);
  assets.letGoOfUnused();
  EXPECT_THAT(ports.releasedPictures, IsEmpty());
  EXPECT_THAT(ports.releasedSounds, ElementsAre("files/effect.mp3", "files/note.mp3"));
}

TEST_F(LettingGo, PicturesBeyondTheBudgetGoTheLongestUnusedFirstButNeverThoseOfTheRunningScreen) {
  // Each picture of 1600 pixels square takes 13.7 MB with its halves: three fit in the budget of 48 MB.
  assets.beginScreen();
  const int a = idOf("16a.png");
  const int b = idOf("16b.png");
  const int small = idOf("small.png");
  assets.beginScreen();
  const int c = idOf("16c.png");
  assets.letGoOfUnused();
  EXPECT_THAT(ports.releasedPictures, IsEmpty());
  assets.beginScreen();
  const int d = idOf("16d.png");
  assets.letGoOfUnused();
  EXPECT_THAT(ports.releasedPictures, ElementsAre(a));

  // Asked for again, a picture is read ahead once more under its old texture.
  assets.beginScreen();
  EXPECT_EQ(idOf("16a.png"), a);
  EXPECT_EQ(ports.loads["files/16a.png"], 2);
  assets.letGoOfUnused();
  EXPECT_THAT(ports.releasedPictures, ElementsAre(a, b));

  assets.beginScreen();
  idOf("40x.png");
  idOf("40y.png");
  assets.letGoOfUnused();
  EXPECT_THAT(ports.releasedPictures, ElementsAre(a, b, small, c, d, a));
}

TEST(Assets, TheBudgetCountsTheBytesThatPicturesHoldRatherThanWhatTheirSizesSuggest) {
  // As the picture cache holds them. One of 200 pixels square has its halves in a column beside it, each with a pixel
  // of its edges around it, in one texture of 304 x 202: its size suggests 213,333 bytes. One of 1600 has a texture for
  // each of its levels; one that graphics without a window have not drawn holds nothing.
  constexpr std::int64_t kSmall = std::int64_t{304} * 202 * 4;
  constexpr std::int64_t kLarge = std::int64_t{4} * (1600 * 1600 + 800 * 800 + 400 * 400 + 200 * 200 + 100 * 100);
  struct Screen {
    int pictures;
    std::string_view name;  ///< A number of hundreds of pixels first.
    std::int64_t held;
  };
  struct Case {
    std::string_view what;
    std::vector<Screen> earlier;  ///< The oldest first; then comes a screen that uses none of them.
    std::vector<int> letGo;       ///< Of each screen's pictures.
  };
  const Case cases[] = {
      // 48.4 MB held, where their sizes suggest 47.2 MB.
      {"small pictures over the budget go, the oldest first and no more than it takes",
       {{40, "2small", kSmall}, {3, "16large", kLarge}},
       {2, 0}},
      // 39.0 MB held, where their sizes suggest 52.1 MB.
      {"a picture that holds nothing takes no room", {{1, "16undrawn", 0}, {3, "16large", kLarge}}, {0, 0}},
  };
  for (const Case& test : cases) {
    CountingPorts ports;
    WarningsLog log;
    Assets assets("files", ports, ports, log);
    std::vector<std::set<int>> ids;
    for (const Screen& screen : test.earlier) {
      assets.beginScreen();
      ids.emplace_back();
      for (int i = 0; i < screen.pictures; ++i) {
        const std::string name = fmt::format("{}{}.png", screen.name, i);
        ports.held["files/" + name] = screen.held;
        ids.back().insert(assets.picture({name}).texture.value().id);
      }
    }
    assets.beginScreen();
    assets.letGoOfUnused();
    std::vector<int> letGo;
    for (const std::set<int>& screen : ids) {
      letGo.push_back(static_cast<int>(
          std::ranges::count_if(ports.releasedPictures, [&screen](int id) { return screen.contains(id); })));
    }
    EXPECT_EQ(letGo, test.letGo) << test.what;
  }
}

TEST(Assets, GoingLetsGoOfEveryPictureKeptInGraphicsThatOutliveThem) {
  CountingPorts ports;
  WarningsLog log;
  std::vector<int> kept;
  {
    Assets assets("files", ports, ports, log);
    assets.beginScreen();
    kept.push_back(assets.picture({"earlier.png"}).texture.value().id);
    assets.beginScreen();
    kept.push_back(assets.picture({"running.png"}).texture.value().id);
    assets.letGoOfUnused();
    ASSERT_THAT(ports.releasedPictures, IsEmpty());
  }
  EXPECT_EQ(ports.releasedPictures, kept);
}

TEST_F(LettingGo, APictureReadAheadIsReadOnceIsHeardOfAsMissingOnlyWhenAskedForAndGoesFirstBeyondTheBudget) {
  std::vector<std::string> missing;
  assets.onMissing = [&missing](std::string_view name) { missing.emplace_back(name); };
  assets.beginScreen();
  const int a = idOf("16a.png");
  const int b = idOf("16b.png");
  assets.readAhead("16c.png");
  assets.readAhead("absent.png");
  EXPECT_THAT(missing, IsEmpty());
  EXPECT_THAT(log.warnings, IsEmpty());
  EXPECT_EQ(ports.loads["files/16c.png"], 1);

  // Asked for by no screen, it is the first to go, before the older pictures of the screen before.
  assets.beginScreen();
  idOf("16d.png");
  assets.letGoOfUnused();
  EXPECT_EQ(ports.releasedPictures.size(), 1u);
  EXPECT_NE(ports.releasedPictures.front(), a);
  EXPECT_NE(ports.releasedPictures.front(), b);

  assets.beginScreen();
  assets.readAhead("16e.png");
  idOf("16e.png");
  EXPECT_EQ(ports.loads["files/16e.png"], 1);
  assets.picture({"absent.png"});
  EXPECT_THAT(missing, ElementsAre("absent.png"));
  EXPECT_THAT(log.warnings, ElementsAre("absent.png is missing")) << "what the look found is told once asked for";
}

}  // namespace
}  // namespace tessaly
