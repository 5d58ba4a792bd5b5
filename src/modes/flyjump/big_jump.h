#pragma once

#include "play/boards/crossing_squares.h"
#include "play/frame/finger_hints.h"
#include "play/frame/mode_frame.h"
#include "play/frame/readouts.h"

namespace tessaly {

/// BigJump: in one to three lanes a big square has to jump over a small one coming the other way.
class Mode37 : public ModeFrame {
 public:
  using ModeFrame::ModeFrame;

  void onTouches(TouchPhase phase, std::span<const Touch> touches) override;

 protected:
  ModeTraits traits() const override;
  /// The lanes, and how far each square slides a tick.
  virtual int laneCount() const { return subMode_.value(); }
  virtual float slideSpeed() const;
  virtual Rgb panelColor() const { return {242, 139, 17}; }

 private:
  void CreateTiles() override;
  void opening() override;
  void play();
  void AutoMoved();
  void Over();

  const SubModeChoice subMode_ = SubModeChoice(settings(), "modeNumBigJump", 1).within(1, 3);  ///< The lanes.
  CrossingSquares* board_ = nullptr;
  std::optional<ScorePlate> scorePlate_;
  FingerHints hints_;
  int score_ = 0;
};

}  // namespace tessaly
