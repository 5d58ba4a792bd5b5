#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessaly {

/// An MP3 or WAV file as the mixer plays it; empty if it is absent or broken. Safe on any thread.
std::vector<std::int16_t> decodeSound(const std::string& path);

}  // namespace tessaly
