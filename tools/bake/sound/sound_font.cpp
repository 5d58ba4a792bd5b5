#include "bake/sound/sound_font.h"

namespace tessaly::bake {
namespace {

constexpr int kChannel = 0;

auto drySettings() {
  Owned<fluid_settings_t, delete_fluid_settings> settings(new_fluid_settings());
  fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
  fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
  fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
  fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
  fluid_settings_setint(settings.get(), "synth.polyphony", 16);
  // Unpacking the whole font would take longer than all the rest of the bake.
  fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
  return settings;
}

Samples render(fluid_synth_t* synth, std::size_t count) {
  Samples left(count);
  Samples right(count);
  fluid_synth_write_float(synth, static_cast<int>(count), left.data(), 0, 1, right.data(), 0, 1);
  for (std::size_t i = 0; i < count; ++i) left[i] += right[i];
  return left;
}

// Recordings begin with a moment of near silence, which a player would feel as lag.
void moveToOnset(Samples& samples) {
  const float threshold = 0.05f * peakOf(samples);
  const auto onset = std::ranges::find_if(samples, [&](float sample) { return std::abs(sample) >= threshold; });
  std::fill(std::shift_left(samples.begin(), samples.end(), onset - samples.begin()), samples.end(), 0.f);
}

}  // namespace

void SoundFont::load() {
  // Taking the font back from a synthesiser draws a warning for each of its channels. Errors still show.
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  settings_ = drySettings();
  Synth keeper(new_fluid_synth(settings_.get()));
  if (fluid_synth_sfload(keeper.get(), file_.c_str(), 1) == FLUID_FAILED) {
    fail("cannot read the sound font {}", file_.string());
  }
  keeper_ = std::move(keeper);
}

Samples SoundFont::play(const Note& note, std::size_t count) {
  const std::scoped_lock lock(mutex_);
  if (!keeper_) load();
  fluid_sfont_t* font = fluid_synth_get_sfont(keeper_.get(), 0);
  if (fluid_synth_pin_preset(keeper_.get(), fluid_sfont_get_id(font), note.bank, note.program) == FLUID_FAILED) {
    fail("the sound font has no program {}", note.program);
  }

  // A used synthesiser keeps traces of its last note, which would make the bake depend on the order of its threads.
  const Synth synth(new_fluid_synth(settings_.get()));
  const int fontId = fluid_synth_add_sfont(synth.get(), font);
  fluid_synth_program_select(synth.get(), kChannel, fontId, note.bank, note.program);
  fluid_synth_set_interp_method(synth.get(), kChannel, FLUID_INTERP_HIGHEST);

  const double key = std::round(note.key);
  fluid_synth_set_gen(synth.get(), kChannel, GEN_FINETUNE, static_cast<float>(100 * (note.key - key)));
  fluid_synth_noteon(synth.get(), kChannel, static_cast<int>(key), note.velocity);
  Samples samples = render(synth.get(), count);
  fluid_synth_remove_sfont(synth.get(), font);

  moveToOnset(samples);
  return samples;
}

}  // namespace tessaly::bake
