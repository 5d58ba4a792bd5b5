#include <gmock/gmock.h>

#include <map>

#include "engine/content/assets.h"
#include "engine/ports/log.h"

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

}  // namespace
}  // namespace tessaly
