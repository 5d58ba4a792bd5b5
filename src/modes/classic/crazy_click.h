#pragma once

#include <array>

#include "play/frame/mode_frame.h"
#include "play/frame/readouts.h"

namespace tessaly {

/// CrazyClick: one big tile, to be tapped as often as possible in thirty seconds. A touch beside it ends the run.
class Mode46 : public ModeFrame {
 public:
  using ModeFrame::ModeFrame;

  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  ModeTraits traits() const override;
  void CreateTiles() override;

  void Moved();
  void Timed();
  void timeOut();
  void miss(Vec2 at);
  void Win();

  int tilesDone_ = 0;
  float timeLeft_ = 30;
  ColorLayer* crazyTile_ = nullptr;
  std::array<Label*, 2> tileLabels_{};
  std::optional<ScorePlate> scorePlate_;
  TimeReadout* clock_ = nullptr;
  Sprite* timeBg_ = nullptr;
};

}  // namespace tessaly
