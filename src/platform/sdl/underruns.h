#pragma once

#include <atomic>
#include <chrono>

namespace tessaly {

/// Notices the gaps that a sound card leaves when its callbacks come too late. The card plays what it holds at the
/// sample rate and holds about two buffers, so a callback that comes after it has played all it was given finds it
/// silent, and what it asks for then is heard late: a crackle.
class Underruns {
 public:
  using Clock = std::chrono::steady_clock;

  /// One callback hands over a buffer of `bufferSamples` at `sampleRate`.
  Underruns(int bufferSamples, int sampleRate);

  /// On the sound card's thread, as each callback begins. Gives whether the card had run dry, a gap in the sound.
  bool callback(Clock::time_point now);
  /// From any thread: the card has been given silence of its own for a while, as while it is paused, so the next
  /// callback begins afresh.
  void restart() { restart_ = true; }
  /// From any thread: the gaps that buffers twice as large would have closed. A longer stall leaves a gap whatever the
  /// buffer, and so tells nothing of its size.
  int count() const { return count_; }

 private:
  using Duration = std::chrono::duration<double>;

  Duration buffer_;
  /// What the card has still to play of what the callbacks have handed over.
  Duration ahead_{};
  Clock::time_point last_;
  std::atomic<bool> restart_ = true;
  std::atomic<int> count_ = 0;
};

}  // namespace tessaly
