/*
 * Turns sound scripts into jobs for the oven, one for each sound described. Templates are filled
 * and scripts read while the jobs are added; mixing and encoding wait until a job runs.
 */
#include "bake/sound/sounds.h"

#include "bake/sound/encode.h"
#include "bake/sound/mix.h"
#include "bake/sound/scale.h"
#include "bake/sound/script.h"
#include "bake/template.h"

namespace tessaly::bake {

void addSounds(Oven& oven, const Path& folder, SoundFont& font) {
  const auto addScript = [&](const Path& source, const Row& marks) {
    for (const Sound& sound : readSounds(fillTemplate(source, marks))) {
      // The job copies the sound, since the list goes away after this loop, but only refers to the
      // font.
      oven.add({source, {sound.file}, sound.text, [sound, &font] {
                  const Samples samples = within(sound.file, [&] { return mix(sound, font); });
                  return std::vector{sound.file.ends_with(".mp3") ? encodeMp3(samples) : encodeWav(samples)};
                }});
    }
  };

  oven.readEach(filesUnder(folder, ".sounds"), [&](const Path& source) { addScript(source, {}); });
  oven.readEach(filesUnder(folder, ".voice"), [&](const Path& source) {
    for (const auto& [name, code] : gameScale()) addScript(source, {{"code", std::to_string(code)}, {"note", name}});
  });
}

}  // namespace tessaly::bake
