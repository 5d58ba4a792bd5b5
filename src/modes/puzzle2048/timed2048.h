#pragma once

#include "modes/puzzle2048/puzzle2048.h"

namespace tessaly {

/// Timed 2048: as much as can be merged before thirty seconds of a slow clock are up, started by the first touch. The
/// back dialog holds the whole game while it asks.
class Mode49b : public Mode49 {
 public:
  using Mode49::Mode49;

 private:
  ModeTraits traits() const override;
  void CreateTiles() override;
  void onRunStarted() override;
  void onRunEnded() override;
  Text goal() const override { return {"GET A HIGH SCORE IN 30\"", "GET A HIGH SCORE IN 30\""}; }
  Vec2 scorePlace() const override { return {kWidth / 2 + 150, kHeight - 80}; }
  bool pausesForDialog() const override { return true; }

  void Timed();
  void gameLogic();

  float timeLeft_ = 30;
  TimeReadout* clock_ = nullptr;
  Sprite* clockBackground_ = nullptr;
};

}  // namespace tessaly
