#pragma once

#include "play/boards/obstacles.h"
#include "play/frame/finger_hints.h"
#include "play/frame/mode_frame.h"
#include "play/frame/readouts.h"

namespace tessaly {

/// A run that is measured in metres, twenty a second from the first touch until a stone hits.
class DistanceMode : public ModeFrame {
 public:
  using ModeFrame::ModeFrame;

 protected:
  /// What all such runs share, for the class `name`.
  static ModeTraits distanceTraits(const std::string& name, Text title, std::string playCounter);

  /// Starts the run and its stones. Does nothing after the first time.
  void startStones(Seconds stoneInterval);
  virtual void createStone() = 0;
  /// Every tick of the run: moves the stones and looks for a hit.
  virtual void AutoMoved() = 0;

  /// Stops all of the mode's timers and opens the panel a little later. False if the run had already ended.
  bool crash();
  virtual void Win() = 0;
  ResultPanel& showDistance(int metresPerDiamond);

  Obstacles stones;
  FingerHints fingers;
  ScorePlate scorePlate{*this};

 private:
  void Timed() { scorePlate.show(++score_); }

  int score_ = 0;
};

}  // namespace tessaly
