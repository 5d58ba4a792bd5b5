#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include "bots/roster.h"
#include "drive/game.h"
#include "engine/content/assets.h"
#include "engine/ports/log.h"
#include "platform/sdl/sdl_graphics.h"
#include "support/play.h"

namespace tessaly {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Knows every file but "absent", and keeps a record of what it was asked.
class CountingPorts final : public Graphics, public Audio {
 public:
  std::optional<Texture> loadTexture(const std::string& path) override {
    ++loads[path];
    if (path.ends_with("absent.png")) return std::nullopt;
    const auto [known, added] = ids_.try_emplace(path, static_cast<int>(ids_.size()) + 1);
    return Texture{known->second, {4, 4}};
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

TEST(Assets, WhatTheNewScreenDoesNotUseIsLetGoOfAndComesBackWhenAskedFor) {
  CountingPorts ports;
  QuietLog log;
  Assets assets("files", ports, ports, log);

  assets.beginScreen();
  const Picture kept = assets.picture({"kept.png"});
  const Picture left = assets.picture({"left.png"});
  assets.picture({"absent.png"});
  assets.preload("note.mp3");
  assets.play("effect.mp3");

  // The next screen is built while the last one is still drawn: nothing goes before it has gone.
  assets.beginScreen();
  assets.picture({"kept.png"});
  assets.play("note.mp3");
  EXPECT_THAT(ports.releasedPictures, IsEmpty());
  assets.letGoOfUnused();
  EXPECT_THAT(ports.releasedPictures, ElementsAre(left.texture->id));
  EXPECT_THAT(ports.releasedSounds, ElementsAre("files/effect.mp3"));

  // Asked for again, a picture is read ahead once more under its old texture, and a sound is preloaded anew.
  assets.beginScreen();
  EXPECT_EQ(assets.picture({"left.png"}).texture->id, left.texture->id);
  assets.preload("effect.mp3");
  assets.preload("effect.mp3");
  EXPECT_EQ(ports.loads["files/left.png"], 2);
  EXPECT_EQ(ports.loads["files/kept.png"], 1);
  EXPECT_EQ(ports.loads["files/effect.mp3"], 1);
  assets.letGoOfUnused();
  EXPECT_THAT(ports.releasedPictures, ElementsAre(left.texture->id, kept.texture->id));
  EXPECT_THAT(ports.releasedSounds, ElementsAre("files/effect.mp3", "files/note.mp3"));
}

/// The game's own graphics, telling which pictures they were told to let go of.
class WatchedGraphics final : public Graphics {
 public:
  std::optional<Texture> loadTexture(const std::string& path) override {
    const std::optional<Texture> texture = graphics_.loadTexture(path);
    if (texture) paths_[texture->id] = std::filesystem::path(path).filename();
    return texture;
  }
  void release(const Texture& texture) override {
    released.push_back(paths_[texture.id]);
    graphics_.release(texture);
  }
  bool canDecode(const std::string& path) override { return graphics_.canDecode(path); }
  Size measure(std::string_view text, const Font& font) override { return graphics_.measure(text, font); }
  bool savePicture(const std::string& path, const std::function<void(Canvas&)>& draw) override {
    return graphics_.savePicture(path, draw);
  }

  std::vector<std::string> released;

 private:
  SdlGraphics graphics_;
  std::map<int, std::string> paths_;
};

TEST(Assets, ANewRoundOfAModeKeepsWhatItsLastRoundUsedAndLeavingItLetsGoOfItsPanel) {
  WatchedGraphics graphics;
  Game game({}, {.graphics = &graphics});
  game.open(ScreenId::SurferVersus);
  const Playable& mode = *findPlayable(ScreenId::SurferVersus);
  ASSERT_TRUE(mode.makeBot(game)->loseToPanel(mode.longestLoss));
  game.wait(1s);
  const auto panelPictureGone = [&] { return std::ranges::count(graphics.released, "button_again.png") > 0; };

  // Again, and again straight from the menu: the panel that comes at the end shows without reading its pictures anew.
  game.press("button_again.png");
  game.wait(2s);
  ASSERT_EQ(game.screen(), ScreenId::SurferVersus);
  game.open(ScreenId::SurferVersus);
  EXPECT_THAT(graphics.released, IsEmpty());

  game.open(ScreenId::Menu);
  EXPECT_TRUE(panelPictureGone()) << "the menu does not show the panel";
}

}  // namespace
}  // namespace tessaly
