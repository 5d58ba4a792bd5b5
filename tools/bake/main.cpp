// tessaly-bake: turns the sources in assets/ into the files that the game loads. See docs/replacing-an-asset.md.
#include "bake/oven.h"
#include "bake/particles.h"
#include "bake/picture/pictures.h"
#include "bake/sound/songs.h"
#include "bake/sound/sounds.h"

namespace tessaly::bake {
namespace {

// Any change to the tool may change what it makes.
std::string toolVersion() { return std::to_string(std::hash<std::string>{}(readFile("/proc/self/exe"))); }

bool bakeAll(const Path& sources, const Path& out) {
  if (!is_directory(sources)) fail("{} is not a folder", sources.string());

  SoundFont font(TESSALY_SOUND_FONT);
  Oven oven(out, toolVersion());
  addSounds(oven, sources / "sounds", font);
  addSongs(oven, sources / "songs");
  addPictures(oven, sources / "pictures");
  addParticles(oven, sources / "particles");

  const Oven::Report report = oven.bake();
  writeSideTable(oven, out);
  for (const auto& error : report.errors) fmt::print(stderr, "{}\n", error);
  if (report.baked + report.removed > 0) fmt::print("{} baked, {} removed\n", report.baked, report.removed);
  return report.errors.empty();
}

}  // namespace
}  // namespace tessaly::bake

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: tessaly-bake SOURCE_DIR OUT_DIR\n");
    return 2;
  }
  try {
    return tessaly::bake::bakeAll(argv[1], argv[2]) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tessaly-bake: {}\n", error.what());
    return 1;
  }
}
