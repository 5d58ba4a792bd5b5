#include <sndfile.h>

#include <fstream>

#include "platform/headless/scratch_folder.h"
#include "platform/mock_log.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sound_file.h"

namespace tessaly {
namespace {

using Samples = std::vector<std::int16_t>;
using testing::Each;
using testing::ElementsAre;
using testing::Le;

Samples take(Mixer& mixer, std::size_t count) {
  Samples output(count, -1);
  mixer.mix(output);
  return output;
}

void writeWav(const std::string& path, int rate, int channels, const Samples& samples) {
  SF_INFO format{.samplerate = rate, .channels = channels, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &format);
  sf_write_short(file, samples.data(), std::ssize(samples));
  sf_close(file);
}

TEST(Mixer, ASoundOverlapsItselfAndAQuietSumPassesUntouched) {
  const Samples note{1, 20, 300};
  const Samples quiet(4, 14000);
  Mixer mixer;
  mixer.play(note);
  EXPECT_THAT(take(mixer, 1), ElementsAre(1));
  mixer.play(note);
  EXPECT_THAT(take(mixer, 4), ElementsAre(21, 320, 300, 0));
  mixer.play(quiet);
  mixer.play(quiet);
  EXPECT_THAT(take(mixer, 4), Each(28000));
}

// A sum past full scale is held below it, turned down smoothly from just before, and let up again after it.
TEST(Mixer, ALoudSumIsLimitedSmoothlyAndOnlyForAMoment) {
  constexpr std::size_t kBlock = 512;
  constexpr std::size_t kBurst = kBlock / 2;
  Samples burst(kBlock, 0);
  std::fill(burst.begin() + kBurst, burst.end(), 30000);
  const Samples quiet(Mixer::kSampleRate, 10000);
  Mixer mixer;
  mixer.play(quiet);
  take(mixer, kBlock);
  for (int voice = 0; voice < 3; ++voice) mixer.play(burst);
  const Samples heard = take(mixer, kBlock);

  EXPECT_THAT(heard, Each(Le(Limiter::kCeiling)));
  EXPECT_GT(heard.back(), 0.99 * Limiter::kCeiling);
  EXPECT_LT(heard[kBurst - 1], 9000) << "it is turned down ahead of the burst";
  const auto gain = [&](std::size_t i) { return heard[i] / (i < kBurst ? 10000.0 : 100000.0); };
  for (std::size_t i = 1; i < kBlock; ++i) EXPECT_NEAR(gain(i) / gain(i - 1), 1, 0.015) << i;

  const Samples after = take(mixer, Mixer::kSampleRate / 2);
  EXPECT_LT(after.front(), 5000);
  EXPECT_EQ(after.back(), 10000);
}

TEST(Mixer, TheOldestSoundGivesWayButOnlyWhenAllVoicesAreBusy) {
  const Samples oldest(9, 1000), brief(1, 0), filler(9, 1), newest(9, 100);
  Mixer mixer;
  mixer.play(oldest);
  mixer.play(brief);
  for (std::size_t voice = 2; voice < Mixer::kVoices; ++voice) mixer.play(filler);
  const int fillers = Mixer::kVoices - 2;
  take(mixer, 1);

  mixer.play(newest);  // In the place of the one that has ended.
  EXPECT_THAT(take(mixer, 1), ElementsAre(1000 + fillers + 100));
  mixer.play(newest);
  EXPECT_THAT(take(mixer, 1), ElementsAre(fillers + 200));
}

TEST(Mixer, AnEffectStopsByItsIdAndPausedOnesGoOnFromWhereTheyWere) {
  const Samples fuse{1, 2, 3, 4}, note{10, 10, 10};
  Mixer mixer;
  mixer.play(fuse, 1);
  mixer.play(note, 2);
  EXPECT_THAT(take(mixer, 1), ElementsAre(11));
  mixer.stop(2);
  mixer.stop(kNoEffect);
  EXPECT_THAT(take(mixer, 1), ElementsAre(2));

  mixer.pauseAll();
  mixer.play(note, 3);  // As a button of the pause's dialog would.
  EXPECT_THAT(take(mixer, 2), ElementsAre(10, 10));
  mixer.resumeAll();
  EXPECT_THAT(take(mixer, 3), ElementsAre(13, 4, 0));

  mixer.play(fuse, 4);
  mixer.pauseAll();
  mixer.stopAll();
  mixer.resumeAll();
  EXPECT_THAT(take(mixer, 1), ElementsAre(0));
}

TEST(SoundFile, AnyRateAndChannelsBecomeTheMixers) {
  const ScratchFolder folder;
  writeWav(folder.path() / "stereo.wav", 22050, 2, Samples(2 * 22050, 8000));
  const Samples second = decodeSound(folder.path() / "stereo.wav");
  ASSERT_NEAR(second.size(), Mixer::kSampleRate, 100);
  EXPECT_NEAR(second[second.size() / 2], 8000, 80);
}

TEST(SdlAudio, WithoutASoundCardOnlyABadFileIsAFailure) {
  const ScratchFolder folder;
  writeWav(folder.path() / "good.wav", 44100, 1, Samples(100, 1));
  std::ofstream(folder.path() / "broken.wav") << "RIFF and no more";
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none such", SDL_HINT_OVERRIDE);
  StrictLog log;
  EXPECT_CALL(log, warn(testing::HasSubstr("without sound")));

  SdlAudio audio(log);
  audio.start();
  audio.start();  // Only the first opens the device, and tells that it cannot.
  for (const auto& [name, plays] : {std::pair{"good.wav", true}, {"broken.wav", false}, {"absent.mp3", false}}) {
    audio.preload(folder.path() / name);
    EXPECT_EQ(audio.play(folder.path() / name) != kNoEffect, plays) << name;
  }
  std::filesystem::remove(folder.path() / "good.wav");
  EXPECT_NE(audio.play(folder.path() / "good.wav"), kNoEffect) << "it is decoded only once";
}

}  // namespace
}  // namespace tessaly
