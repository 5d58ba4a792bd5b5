#include "platform/sdl/underruns.h"

#include <algorithm>

namespace tessaly {
namespace {

// A card asks again as soon as a buffer has room, so it holds no more than this many buffers, however quickly the
// callbacks come; one just started or just let go on again is taken to be full, of its own silence if need be.
constexpr double kBuffersHeld = 2;

}  // namespace

Underruns::Underruns(int bufferSamples, int sampleRate) : buffer_(static_cast<double>(bufferSamples) / sampleRate) {}

bool Underruns::callback(Clock::time_point now) {
  const Duration played = now - last_;
  last_ = now;
  if (restart_.exchange(false)) {
    ahead_ = buffer_ * kBuffersHeld;
    return false;
  }
  const bool dry = ahead_ < played;
  // Twice the buffer, the card holds twice as much.
  if (dry && played - ahead_ <= buffer_ * kBuffersHeld) ++count_;
  ahead_ = std::min(std::max(ahead_ - played, Duration{}) + buffer_, buffer_ * kBuffersHeld);
  return dry;
}

}  // namespace tessaly
