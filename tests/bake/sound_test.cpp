// Listens to the game's own baked sounds, by measurement.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <pugixml.hpp>

#include "platform/sdl/mixer.h"
#include "platform/sdl/sdl_audio.h"
#include "recording.h"

namespace tessaly {
namespace {

const std::filesystem::path kAssets = TESSALY_ASSET_DIR;
// In decibels, as Recording::level() gives it.
constexpr double kLevel = -18;
// A sound alone passes the mixer's limiter untouched.
constexpr double kHeadroom = Limiter::kCeiling / 32768;

constexpr std::array kVoices{"", "g", "d", "ds"};
// The tens digit is the octave and the units digit, 1 to 7, the step of the scale.
constexpr std::array kCodes{11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27, 31, 32, 33, 34, 35, 36, 37};
constexpr std::array kEffects{"click.mp3",        "over.mp3",     "error_piano.mp3", "cheer.mp3",     "newBest.wav",
                              "camera.wav",       "start_in.wav", "start_out.wav",   "sfx_point.mp3", "break2.mp3",
                              "klubb_kross1.wav", "tileDrop.wav", "surprise.wav",    "teleport2.mp3", "flashbang2.mp3",
                              "broken.wav",       "burning.mp3",  "jumpSmall.mp3",   "jumpBig.mp3",   "swing.mp3",
                              "rocket.mp3",       "extrude.mp3",  "merge.wav",       "putDown.wav",   "stickUp.wav",
                              "perfectScore.mp3", "getScore.mp3"};

using Recordings = std::map<std::string, Recording>;

std::string noteFile(const char* voice, int code) { return fmt::format("{}{}.mp3", voice, code); }

Recordings notesOf(const char* voice) {
  Recordings notes;
  // The Recording is built in place from the path, so a file that cannot be read throws here and
  // fails the calling test.
  for (const int code : kCodes) notes.emplace(noteFile(voice, code), kAssets / noteFile(voice, code));
  return notes;
}

void expectAllDifferent(const Recordings& sounds) {
  for (auto a = sounds.begin(); a != sounds.end(); ++a) {
    // Stopping b short of a compares each pair once and no sound with itself.
    for (auto b = sounds.begin(); b != a; ++b) {
      EXPECT_LT(a->second.likenessTo(b->second), 0.7) << a->first << " and " << b->first;
    }
  }
}

TEST(Notes, PitchedVoicesAreInTune) {
  constexpr std::array kMiddleOctave{261.63, 293.66, 329.63, 349.23, 392.00, 440.00, 493.88};
  for (const char* voice : {"", "g", "ds"}) {
    for (const int code : kCodes) {
      SCOPED_TRACE(noteFile(voice, code));
      const Recording note(kAssets / noteFile(voice, code));
      // Code 26 gives 440 Hz times 2^0, and 31 gives 261.63 times 2, or 523.26 Hz.
      const double hertz = kMiddleOctave[code % 10 - 1] * std::exp2(code / 10 - 2);
      // This looks no further than a semitone either way, so a note in the wrong octave could
      // still come out near 0; the two strength checks are there for that.
      EXPECT_NEAR(note.centsFrom(hertz), 0, 10);
      EXPECT_GT(note.strengthAt(hertz), 0.002) << "an octave too high?";
      EXPECT_GT(note.strengthAt(hertz), note.strengthAt(hertz / 2)) << "an octave too low?";
    }
  }
}

TEST(Notes, SpeakAtOnceAreEquallyLoudAndEndWithoutAClick) {
  for (const char* voice : kVoices) {
    std::vector<double> levels;
    for (const auto& [file, note] : notesOf(voice)) {
      SCOPED_TRACE(file);
      EXPECT_LT(note.onset(), 0.005);
      EXPECT_NEAR(note.level(), kLevel, 1.5);
      EXPECT_LT(note.peak(), kHeadroom);
      EXPECT_LT(note.peakOfLast(0.002), 0.001);
      levels.push_back(note.level());
    }
    const auto [softest, loudest] = std::ranges::minmax(levels);
    // Each level may lie 1.5 either side of kLevel, which alone would let two notes differ by 3.
    EXPECT_LE(loudest - softest, 2) << "voice \"" << voice << '"';
  }
}

// What the game's mixer puts out for notes struck `spacing` seconds apart, asked for as the sound card asks at first.
Recording played(const std::vector<const Recording*>& notes, double spacing) {
  constexpr auto kBlock = static_cast<std::size_t>(SdlAudio::kBufferSamples.front());
  const auto gap = static_cast<std::size_t>(spacing * Recording::kRate);
  // One second more than the spacing takes up, so the last note has time to sound. At 0.013 s the
  // gap is 573 samples, and eight notes make 44100 + 4584.
  std::vector<std::int16_t> heard(Recording::kRate + notes.size() * gap);
  Mixer mixer;
  std::size_t next = 0;
  for (std::size_t at = 0; at < heard.size(); at += kBlock) {
    // Notes that are due must be handed over before the block is mixed. One due in mid-block waits
    // for the next, so with a gap of 573 the second note starts at the first block boundary at or
    // after sample 573.
    for (; next < notes.size() && next * gap <= at; ++next) mixer.play(notes[next]->played());
    mixer.mix(std::span(heard).subspan(at, std::min(kBlock, heard.size() - at)));
  }
  return Recording(std::move(heard));
}

// Through the mixer's limiter, eight at once are held below full scale, yet sound louder than one.
TEST(Notes, EightStruckTogetherDoNotClip) {
  const std::vector<std::vector<int>> chords{
      {11, 12, 13, 14, 15, 16, 17, 21}, {27, 31, 32, 33, 34, 35, 36, 37}, {11, 13, 15, 21, 23, 25, 31, 33}};
  for (const char* voice : kVoices) {
    const Recordings notes = notesOf(voice);
    for (const auto& chord : chords) {
      std::vector<const Recording*> struck;
      // The pointers lead into notes, which therefore has to outlive struck.
      for (const int code : chord) struck.push_back(&notes.at(noteFile(voice, code)));
      for (const double spacing : {0.0, 0.013}) {
        SCOPED_TRACE(fmt::format("voice \"{}\" from {}, {} s apart", voice, chord.front(), spacing));
        const Recording heard = played(struck, spacing);
        EXPECT_LE(heard.peak(), kHeadroom);
        // Three decibels more is about twice the power.
        EXPECT_GT(heard.level(), struck.front()->level() + 3);
      }
    }
  }
}

TEST(Notes, EveryDrumIsADifferentOne) { expectAllDifferent(notesOf("d")); }

TEST(Effects, AreAudibleCleanAndDifferent) {
  Recordings effects;
  for (const char* file : kEffects) effects.emplace(file, kAssets / file);
  // The stick's ratchet ticks every 80 ms while it grows: the ticks together are as loud as the rest.
  const std::map<std::string, double> kRepeated{{"stickUp.wav", 0.08}};
  for (const auto& [file, effect] : effects) {
    SCOPED_TRACE(file);
    const auto repeat = kRepeated.find(file);
    // Repeated only for its level: peak, onset and ending are measured below on the file alone.
    const Recording heard =
        repeat == kRepeated.end() ? effect : played(std::vector<const Recording*>(4, &effect), repeat->second);
    EXPECT_NEAR(heard.level(), kLevel, 1.5);
    // Each window lasts 0.3 s, so they overlap, and those near the end are filled up with silence.
    // That can only lower their level, so just an upper bound is asked.
    for (double from = 0.1; from < heard.seconds(); from += 0.1) EXPECT_LT(heard.level(from), kLevel + 4) << from;
    EXPECT_LT(effect.peak(), kHeadroom);
    EXPECT_LT(effect.onset(), 0.06);
    EXPECT_LT(effect.peakOfLast(0.002), 0.001);
  }
  EXPECT_LT(effects.at("click.mp3").onset(), 0.005);
  expectAllDifferent(effects);
}

std::vector<int> songCodes(const std::string& name) {
  pugi::xml_document plist;
  // If the file does not load, the document stays empty and so does the list, and the caller's
  // check of the length fails.
  plist.load_file((kAssets / (name + ".plist")).c_str());
  std::vector<int> codes;
  for (const auto key : plist.child("plist").child("dict").children("key")) {
    // A plist dictionary lists each key followed by its value as the next sibling. A value that is
    // not a number reads as 0, which is no code in kCodes.
    codes.push_back(key.next_sibling().text().as_int());
    // The size after the push is the number expected of the key: the keys must run 1, 2, 3 in file
    // order.
    EXPECT_EQ(key.child_value(), std::to_string(codes.size()));
  }
  return codes;
}

// The game starts a song again after a fixed count: a shorter one would go silent, a longer one lose its cadence.
TEST(Songs, HaveExactlyTheNotesThatTheGamePlays) {
  const std::map<std::string, std::size_t> lengths{
      {"ailisi", 53},      {"sky", 59},    {"nongfu", 49},  {"wedding", 62}, {"kanong", 84},   {"ff", 34},
      {"entertainer", 84}, {"nobody", 49}, {"theDawn", 53}, {"summer", 103}, {"liangzhu", 70}, {"tinyApple", 80},
      {"bjhyn", 98},       {"bks", 70},    {"letitgo", 71}, {"waiting", 38}};
  for (const auto& [name, length] : lengths) {
    SCOPED_TRACE(name);
    EXPECT_THAT(songCodes(name), testing::AllOf(testing::SizeIs(length), testing::Each(testing::AnyOfArray(kCodes))));
  }

  auto opening = songCodes("ailisi");
  // A song with fewer than ten notes would be filled up with zeros and fail the comparison.
  opening.resize(10);
  EXPECT_THAT(opening, testing::ElementsAre(33, 32, 33, 32, 33, 27, 32, 31, 26, 21));
}

}  // namespace
}  // namespace tessaly
