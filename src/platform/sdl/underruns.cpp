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
  if (ahead_ < played) {
    // Twice the buffer, the card holds twice as much.
    if (played - ahead_ <= buffer_ * kBuffersHeld) ++count_;
    // A card that has run dry starts again as it started, asking until it is full, so what follows is measured
    // afresh: taken from the one buffer handed now, a card that only keeps pace would seem to run dry again at the
    // least delay, once for every gap that came before.
    ahead_ = buffer_ * kBuffersHeld;
    return true;
  }
  ahead_ = std::min(ahead_ - played + buffer_, buffer_ * kBuffersHeld);
  return false;
}

}  // namespace tessaly
