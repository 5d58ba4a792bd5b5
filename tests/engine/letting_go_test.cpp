#include <gmock/gmock.h>

#include <cctype>
#include <filesystem>
#include <map>

#include "engine/content/assets.h"
#include "engine/ports/log.h"

namespace tessaly {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Knows every file but "absent", and keeps a record of what it was asked. A picture whose name begins with a number
/// is that many hundred pixels square, others four.
class CountingPorts final : public Graphics, public Audio {
 public:
  std::optional<Texture> loadTexture(const std::string& path) override {
    ++loads[path];
    if (path.ends_with("absent.png")) return std::nullopt;
    const auto [known, added] = ids_.try_emplace(path, static_cast<int>(ids_.size()) + 1);
    const std::string name = std::filesystem::path(path).filename().string();
    const float side = std::isdigit(name.front()) != 0 ? static_cast<float>(std::stoi(name)) * 100 : 4;
    return Texture{known->second, {side, side}};
  }
  void release(const Texture& texture) override { releasedPictures.push_back(texture.id); }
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
  std::vector<int> releasedPictures;
  std::vector<std::string> releasedSounds;

 private:
  std::map<std::string, int> ids_;
};

class QuietLog final : public Log {
 public:
  void debug(std::string_view /*tag*/, std::string_view /*line*/) override {}
  void warn(std::string_view /*line*/) override {}
};

struct LettingGo : testing::Test {
  int idOf(std::string_view name) { return assets.picture({std::string(name)}).texture.value().id; }

  CountingPorts ports;
  QuietLog log;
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

TEST(Assets, GoingLetsGoOfEveryPictureKeptInGraphicsThatOutliveThem) {
  CountingPorts ports;
  QuietLog log;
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

}  // namespace
}  // namespace tessaly
