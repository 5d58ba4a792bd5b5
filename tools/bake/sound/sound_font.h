// Sampled instruments, played by FluidSynth.
#pragma once

#include <fluidsynth.h>

#include <mutex>

#include "bake/files.h"
#include "bake/sound/samples.h"
#include "platform/owned.h"

namespace tessaly::bake {

// Safe to use from several threads. An instrument is unpacked when it is first played, so an idle font costs nothing.
class SoundFont {
 public:
  struct Note {
    int bank = 0;
    int program = 0;
    double key = 60;  // Between two keys, the nearer one is bent.
    int velocity = 100;
  };

  static constexpr int kDrumBank = 128;

  explicit SoundFont(Path file) : file_(std::move(file)) {}

  // The note, held for `count` samples, dry.
  Samples play(const Note& note, std::size_t count);

 private:
  using Synth = Owned<fluid_synth_t, delete_fluid_synth>;

  void load();

  Path file_;
  std::mutex mutex_;
  Owned<fluid_settings_t, delete_fluid_settings> settings_;
  Synth keeper_;  // Never plays: it owns the font, and keeps the instruments used so far unpacked.
};

}  // namespace tessaly::bake
