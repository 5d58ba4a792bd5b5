#pragma once

#include "play/families/stream_mode.h"

namespace tessaly {

/// Speed: a fast stream, scored in tiles a second with a bonus for lasting.
class Mode4 : public StreamMode {
 public:
  using StreamMode::StreamMode;

 private:
  ModeTraits traits() const override;
  StreamBoard::Rules boardRules() const override { return {.speed = {20, 0.003f}}; }
  void addReadouts() override;
  void onEmptyTouch(Vec2 at) override;
  void Moved(ColorLayer& tile) override;
  void onRunStarted() override { everyTick(&Mode4::Timed); }
  void onRunEnded() override { unschedule(&Mode4::Timed); }
  void Win() override;
  void Timed();
  void showSpeed();

  float elapsed_ = 0.1f;
  float speedScore_ = 0;
  Label* unit_ = nullptr;
};

}  // namespace tessaly
