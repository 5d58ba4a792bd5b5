#pragma once

#include "engine/nodes/label.h"
#include "play/families/stream_mode.h"

namespace tessaly {

/// Up&Down, NORMAL: the speed swings between a slow and a fast bound, and every turn but the first is announced.
class Mode20 : public StreamMode {
 public:
  using StreamMode::StreamMode;

 protected:
  ModeTraits traits() const override;
  void onRunStarted() override { after(1s, &Mode20::UpAni); }

 private:
  StreamBoard::Rules boardRules() const override {
    return {.speed = {.start = 10, .step = 0.05f, .cap = 28, .floor = 15}, .hitTolerance = {80, 150}};
  }
  void CreateTiles() override;
  void onSpeedTurned(SpeedTurn turn) override;
  void Win() override { showPoints({46, 103, 129}); }
  void UpAni() { announce(*speedUpLabel_, 80); }
  void DownAni() { announce(*slowDownLabel_, -240); }
  static void announce(Label& label, float rise);

  Label* speedUpLabel_ = nullptr;
  Label* slowDownLabel_ = nullptr;
  bool hasSwung_ = false;  ///< The first turn, upwards at once, goes unannounced.
};

/// Up&Down, DISCO: the same swing, and the untapped tiles change colour every 0.15 s.
class Mode20b final : public Mode20 {
 public:
  using Mode20::Mode20;

 private:
  ModeTraits traits() const override;
  void onRunStarted() override;
  void onRunEnded() override { unschedule(&Mode20b::DiscoColor); }
  void DiscoColor();
};

}  // namespace tessaly
