#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ports/audio.h"
#include "engine/ports/log.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/subsystem.h"
#include "platform/sdl/underruns.h"
#include "platform/sdl_handles.h"
#include "platform/worker.h"

namespace tessaly {

/// Sound through the system's default device; without one, silence and a warning.
///
/// The device opens only on `start()`, so that opening it need not hold up the first frame. What plays before that
/// waits in the mixer and is heard from its beginning once the device is open.
class SdlAudio final : public Audio {
 public:
  /// What the sound card is asked for at a time, the first first. A note waits for the next callback, which comes
  /// once a buffer has been played, so the smaller the sooner; a card that leaves gaps with one is opened again with
  /// the next.
  static constexpr std::array<int, 4> kBufferSamples{256, 512, 1024, 2048};
  /// A gap that a larger buffer would have closed is heard, so the first is taken to say that the buffer is too small.
  static constexpr int kUnderrunsTolerated = 0;

  explicit SdlAudio(Log& log) : log_(log) {}
  ~SdlAudio() override;

  /// Opens the device. Only the first call does anything.
  void start();

  void preload(const std::string& path) override;
  void release(const std::string& path) override;
  EffectId play(const std::string& path) override;
  void stop(EffectId effect) override { mixer_.stop(effect); }
  void stopAll() override { mixer_.stopAll(); }
  void pauseAll() override { mixer_.pauseAll(); }
  void resumeAll() override { mixer_.resumeAll(); }
  void setInBackground(bool inBackground) override;

  /// A buffer of the device open now, once a fall back under way is done; 0 without one.
  int bufferSamples();

 private:
  // Shared with the decoder, which lets go of one that is released before its turn comes.
  using Sound = std::shared_ptr<Lazy<std::vector<std::int16_t>>>;

  static void fill(void* audio, Uint8* buffer, int bytes);
  /// With the buffer `kBufferSamples[size]`, the device before closed. With the lock held.
  void open(std::size_t size);
  /// Where the card has fallen behind too often, opens it again with larger buffers, on the decoder's thread, so that
  /// no frame waits for it; only while nothing is heard, and before a sound begins, which the new device plays whole.
  void fallBackIfBehind();

  Log& log_;
  OwnedLibrary alsa_;  // Before the subsystem, which loads it too.
  std::optional<Subsystem> audio_;
  std::unordered_map<std::string, Sound> sounds_;
  Mixer mixer_;
  EffectId lastEffect_ = kNoEffect;

  std::mutex deviceMutex_;  // Over what follows, but for the callback's own use of the watch.
  SDL_AudioDeviceID device_ = 0;
  std::size_t size_ = 0;  ///< In `kBufferSamples`.
  int samples_ = 0;       ///< What the card took, which may differ.
  /// Of the device open now, for its callback; made anew only while no device is open.
  std::unique_ptr<Underruns> underruns_;
  bool inBackground_ = false;
  bool closing_ = false;
  /// While it is set, only the decoder's thread touches the device.
  std::atomic<bool> fallingBack_ = false;

  Worker decoder_;
};

}  // namespace tessaly
