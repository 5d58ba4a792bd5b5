#pragma once

#include <array>

#include "play/boards/planet.h"
#include "play/frame/finger_hints.h"
#include "play/frame/mode_frame.h"

namespace tessaly {

/// Two-player Surfer: a planet for each player at the two ends of the window. The first ball to touch a block loses.
class Mode65B : public ModeFrame {
 public:
  using ModeFrame::ModeFrame;

  void onTouches(TouchPhase phase, std::span<const Touch> touches) override;

 private:
  ModeTraits traits() const override;
  void CreateTiles() override;

  void selectBox();
  void changeColor();
  void step();
  void ballCollision();
  void winOrLose(std::size_t loser);
  void showPanels();

  const SubModeChoice subMode_{settings(), "modeNumMode65B", 1};
  std::array<Planet*, 2> planets_{};
  std::array<int, 2> scores_{};
  FingerHints fingers_;
  float orbitAngle_ = 0;
  int colourChanges_ = 0;
  std::size_t loser_ = 0;
};

}  // namespace tessaly
