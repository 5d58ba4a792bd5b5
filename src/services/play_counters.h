#pragma once

#include <span>
#include <string_view>

namespace tessaly {

class Settings;

/// Raises "PlayNum_" and "Total_PlayNum_" of a counter such as "classic_50".
void countPlay(Settings& settings, std::string_view counter);

/// The register of all counters. A mode names its own; a test holds the two together.
std::span<const std::string_view> playNumKeys();

}  // namespace tessaly
