#pragma once

#include <array>
#include <string_view>

#include "engine/core/time.h"

namespace tessaly {

struct Song {
  std::string_view file;  ///< A property list from "1", "2", ... to note codes.
  int wrap;               ///< The position at which the song starts again from 1.
  std::string_view name;
  Seconds previewPace;
};

inline constexpr auto kSongs = std::to_array<Song>({
    {"ailisi.plist", 54, "Für Elise", 0.22s},
    {"sky.plist", 60, "Castle in the Sky", 0.22s},
    {"nongfu.plist", 50, "The Happy Farmer", 0.22s},
    {"wedding.plist", 63, "Mariage D'amour", 0.22s},
    {"kanong.plist", 85, "Canon", 0.22s},
    {"ff.plist", 35, "素敌だね", 0.22s},
    {"entertainer.plist", 85, "The Entertainer", 0.22s},
    {"nobody.plist", 50, "Nobody", 0.20s},
    {"theDawn.plist", 54, "The Dawn", 0.22s},
    {"summer.plist", 104, "Summer", 0.20s},
    {"liangzhu.plist", 71, "梁祝", 0.22s},
    {"tinyApple.plist", 81, "小苹果", 0.22s},
    {"bjhyn.plist", 99, "北京欢迎你", 0.27s},
    {"bks.plist", 71, "ビンクスの酒", 0.27s},
    {"letitgo.plist", 72, "Let It Go", 0.22s},
    {"waiting.plist", 39, "Right Here Waiting", 0.27s},
});
inline constexpr int kSongCount = kSongs.size();

/// The chosen song's index is stored under this key, or `kRandomSong` for a new draw on every screen.
inline constexpr std::string_view kSongKey = "numMusic";
inline constexpr int kRandomSong = 999;

/// An index that names no song gives the last.
constexpr const Song& songAt(int index) {
  return index >= 0 && index < kSongCount ? kSongs[static_cast<std::size_t>(index)] : kSongs.back();
}

}  // namespace tessaly
