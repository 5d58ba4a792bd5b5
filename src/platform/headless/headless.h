// The ports without a machine behind them: they keep a record of what the game asked.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/ports/audio.h"
#include "engine/ports/clock.h"
#include "engine/ports/host.h"
#include "engine/ports/settings_store.h"

namespace tessaly {

/// Knows no lengths, so that any effect that it has played can still be stopped.
class RecordingAudio final : public Audio {
 public:
  void preload(const std::string& /*path*/) override {}
  void release(const std::string& /*path*/) override {}
  EffectId play(const std::string& path) override;
  void stop(EffectId effect) override;
  void stopAll() override { changes.emplace_back("stop all"); }
  void pauseAll() override { changes.emplace_back("pause all"); }
  void resumeAll() override { changes.emplace_back("resume all"); }
  void setInBackground(bool isInBackground) override { inBackground = isInBackground; }

  std::vector<std::string> played;   ///< File names, without their folder.
  std::vector<std::string> changes;  ///< "stop all", "pause all", "resume all", and "stop " with a file name.
  bool inBackground = false;

 private:
  std::vector<std::string> names_;  ///< Of each effect, by its id less one.
};

struct HostCall {
  std::string method;
  std::vector<int> arguments;

  friend bool operator==(const HostCall&, const HostCall&) = default;
};

class RecordingHost final : public Host {
 public:
  void showAds() override { calls.push_back({"showAds"}); }
  void hideAds() override { calls.push_back({"hideAds"}); }
  bool hasInterstritial() override { return true; }
  void showInterstritial(std::int32_t a, std::int32_t b) override { calls.push_back({"showInterstritial", {a, b}}); }
  bool isVideoReady() override;
  void showVideo() override { calls.push_back({"showVideo"}); }
  void rate() override { calls.push_back({"rate"}); }
  void gotoMore() override { calls.push_back({"gotoMore"}); }
  void sendMsgToTimeLine(std::int32_t score) override { calls.push_back({"sendMsgToTimeLine", {score}}); }
  void sendMsgToFaceBook(std::int32_t score) override { calls.push_back({"sendMsgToFaceBook", {score}}); }

  std::vector<HostCall> calls;
  bool videoReady = false;
};

/// A wall clock that only the game's own ticks move.
class TickClock final : public Clock {
 public:
  explicit TickClock(std::int64_t start) : start_(start) {}

  void tick() { ++ticks_; }
  std::int64_t secondsSince1970() const override { return start_ + ticks_ / kTicksPerSecond; }

 private:
  std::int64_t start_;
  std::int64_t ticks_ = 0;
};

class MemoryStore final : public SettingsStore {
 public:
  SettingValues load() override { return committed; }
  void commit(SettingValues changes) override;

  SettingValues committed;
};

}  // namespace tessaly
