#include <pthread.h>
#include <sched.h>
#include <sndfile.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string_view>
#include <thread>

#include "platform/headless/scratch_folder.h"
#include "platform/mock_log.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sound_file.h"
#include "platform/sdl/underruns.h"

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

// However little the sound card asks for at a time, a burst that begins in what it asks for next is turned down ahead
// of its time, so that the limiting is not heard as an edge.
TEST(Mixer, ABurstJustAfterABufferIsTurnedDownAheadOfIt) {
  const Samples quiet(Mixer::kSampleRate, 10000);
  for (const int samples : {SdlAudio::kBufferSamples.front(), SdlAudio::kBufferSamples.back()}) {
    SCOPED_TRACE(samples);
    const auto block = static_cast<std::size_t>(samples);
    Samples burst(2 * block, 30000);
    std::fill(burst.begin(), burst.begin() + block, 0);
    Mixer mixer;
    mixer.play(quiet);
    take(mixer, block);
    for (int voice = 0; voice < 3; ++voice) mixer.play(burst);
    Samples heard = take(mixer, block);
    const Samples next = take(mixer, block);
    heard.insert(heard.end(), next.begin(), next.end());

    EXPECT_THAT(heard, Each(Le(Limiter::kCeiling)));
    const auto gain = [&](std::size_t i) { return heard[i] / (i < block ? 10000.0 : 100000.0); };
    for (std::size_t i = 1; i < heard.size(); ++i) EXPECT_NEAR(gain(i) / gain(i - 1), 1, 0.015) << i;

    // A burst stopped before it comes leaves a dip, undone as smoothly as after any other.
    Mixer stopped;
    stopped.play(quiet);
    take(stopped, block);
    stopped.play(burst, 1);
    Samples dipped = take(stopped, block);
    stopped.stop(1);
    const Samples after = take(stopped, block);
    dipped.insert(dipped.end(), after.begin(), after.end());
    for (std::size_t i = 1; i < dipped.size(); ++i) EXPECT_NEAR(1.0 * dipped[i] / dipped[i - 1], 1, 0.015) << i;
  }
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

// Callbacks of 100-sample buffers at 100 Hz, a second each, at the times given: the card holds two buffers at most.
TEST(Underruns, AreCallbacksThatComeAfterTheCardHasPlayedAllItHeld) {
  struct Case {
    const char* what;
    std::vector<double> at;
    int gaps;
    int counted;  ///< Of those, the ones that a larger buffer would have closed.
  };
  const std::vector<Case> cases{
      {"steady", {0, 1, 2, 3, 4, 5}, 0, 0},
      {"two at once, then a wait for both", {0, 0, 1.9, 2, 3.9, 3.9, 5.8}, 0, 0},
      {"late, within the buffer held", {0, 0, 1, 2.9, 3.5}, 0, 0},
      {"later than the buffer held", {0, 1, 3.2, 4}, 1, 1},
      {"quick ones fill no more than two", {0, 0, 0, 0, 2.5}, 1, 1},
      {"a stall that no buffer twice as large holds", {0, 1, 6, 6.9}, 1, 0},
      {"a stall, then late again", {0, 5, 5.8, 6.8, 9.5}, 2, 1},
      // After a gap the card fills again, so it keeps the slack it had, though the callbacks come at its pace.
      {"a gap, then steady with a little delay", {0, 1, 3.2, 4.5, 5.2, 6.5, 7.2}, 1, 1},
      {"a stall, then steady with a little delay", {0, 5, 6.3, 7, 8.3, 9}, 1, 0},
  };
  for (const Case& each : cases) {
    Underruns underruns(100, 100);
    int dry = 0;
    for (const double at : each.at) {
      dry += underruns.callback(Underruns::Clock::time_point{} + std::chrono::duration_cast<Underruns::Clock::duration>(
                                                                     std::chrono::duration<double>(at)))
                 ? 1
                 : 0;
    }
    EXPECT_EQ(dry, each.gaps) << each.what;
    EXPECT_EQ(underruns.count(), each.counted) << each.what;
  }

  Underruns paused(100, 100);
  paused.callback({});
  paused.restart();
  EXPECT_FALSE(paused.callback(Underruns::Clock::time_point{} + std::chrono::seconds(60))) << "after a pause";
  EXPECT_TRUE(paused.callback(Underruns::Clock::time_point{} + std::chrono::seconds(63)));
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

// SDL's driver that writes to a file calls back once every SDL_DISKAUDIODELAY ms, as a card too slow for the smaller
// buffers would: the game opens it again with larger ones until one keeps up, and stays with a card that does.
TEST(SdlAudio, ACardThatFallsBehindIsOpenedAgainWithLargerBuffers) {
  const ScratchFolder folder;
  writeWav(folder.path() / "note.wav", 44100, 1, Samples(100, 1));
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
  SDL_setenv("SDL_DISKAUDIOFILE", (folder.path() / "heard.raw").c_str(), 1);
  // Every 8 ms keeps up with 512 samples, 11.6 ms of sound, but with none smaller.
  for (const auto& [delay, settles] : {std::pair{"8", 512}, {"1", SdlAudio::kBufferSamples.front()}}) {
    SCOPED_TRACE(delay);
    SDL_setenv("SDL_DISKAUDIODELAY", delay, 1);
    StrictLog log;
    EXPECT_CALL(log, debug("sound", testing::_)).Times(testing::AnyNumber());
    SdlAudio audio(log);
    audio.start();
    // Briefly: a busy machine may stall the card's thread for as long as a larger buffer holds, and rightly so.
    for (int i = 0; i < 30; ++i) {
      audio.play(folder.path() / "note.wav");
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(audio.bufferSamples(), settles);
  }
  unsetenv("SDL_DISKAUDIODELAY");
  unsetenv("SDL_DISKAUDIOFILE");
}

// Reopening the card drops what it holds, so a card that falls behind is opened again only once nothing is heard, and
// the sound that is played then is heard from its first sample on the new one.
TEST(SdlAudio, ACardFallsBackOnlyInSilenceAndPlaysWhatComesNextWhole) {
  const ScratchFolder folder;
  writeWav(folder.path() / "long.wav", 44100, 1, Samples(44100 / 4, 100));
  Samples rising(600);
  std::iota(rising.begin(), rising.end(), 1000);
  writeWav(folder.path() / "rising.wav", 44100, 1, rising);
  // Its decode keeps the decoder's thread, which opens the card again, busy for a while.
  writeWav(folder.path() / "slow.wav", 22050, 2, Samples(2 * 22050 * 20, 1));
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
  SDL_setenv("SDL_DISKAUDIOFILE", (folder.path() / "heard.raw").c_str(), 1);
  SDL_setenv("SDL_DISKAUDIODELAY", "8", 1);  // Too slow for the smallest buffers, as above.
  testing::NiceMock<MockLog> log;
  SdlAudio audio(log);
  audio.start();
  audio.play(folder.path() / "long.wav");
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  audio.play(folder.path() / "long.wav");
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(audio.bufferSamples(), SdlAudio::kBufferSamples.front()) << "while a sound is heard";

  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  audio.preload(folder.path() / "slow.wav");
  audio.play(folder.path() / "rising.wav");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(audio.bufferSamples(), SdlAudio::kBufferSamples[1]);
  std::ifstream file(folder.path() / "heard.raw", std::ios::binary);
  Samples heard;
  for (std::int16_t sample = 0; file.read(reinterpret_cast<char*>(&sample), sizeof sample);) heard.push_back(sample);
  const auto begins = std::ranges::find_if(heard, [](std::int16_t sample) { return sample != 0; });
  ASSERT_GE(heard.end() - begins, std::ssize(rising));
  EXPECT_TRUE(std::equal(rising.begin(), rising.end(), begins)) << "begun at " << *begins;
  unsetenv("SDL_DISKAUDIODELAY");
  unsetenv("SDL_DISKAUDIOFILE");
}

/// The policies of this process's threads whose names begin so.
std::vector<int> policiesOfThreads(std::string_view named) {
  std::vector<int> policies;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    if (name.starts_with(named)) {
      policies.push_back(sched_getscheduler(std::stoi(task.path().filename())) & ~SCHED_RESET_ON_FORK);
    }
  }
  return policies;
}

// A busy program on the same cores delays a thread of ordinary priority by more than a small buffer holds.
TEST(SdlAudio, TheCardsThreadComesBeforeOtherProgramsWhereTheSystemAllows) {
  bool allowed = false;
  std::thread([&allowed] {
    const sched_param least{.sched_priority = sched_get_priority_min(SCHED_RR)};
    allowed = pthread_setschedparam(pthread_self(), SCHED_RR, &least) == 0;
  }).join();
  if (!allowed) GTEST_SKIP() << "this system keeps realtime priorities from the game";

  const ScratchFolder folder;
  writeWav(folder.path() / "note.wav", 44100, 1, Samples(100, 1));
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
  SDL_setenv("SDL_DISKAUDIOFILE", (folder.path() / "heard.raw").c_str(), 1);
  testing::NiceMock<MockLog> log;
  SdlAudio audio(log);
  audio.start();
  audio.play(folder.path() / "note.wav");
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // Some callbacks.
  EXPECT_THAT(policiesOfThreads("SDLAudioP"), ElementsAre(SCHED_RR));
  unsetenv("SDL_DISKAUDIOFILE");
}

}  // namespace
}  // namespace tessaly
