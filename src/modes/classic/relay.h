#pragma once

#include "modes/classic/countdown_mode.h"

namespace tessaly {

/// Relay: ten seconds on the clock, and ten again each time the bar along the top has been filled.
class Mode9 : public CountdownMode {
 public:
  using CountdownMode::CountdownMode;

 private:
  ModeTraits traits() const override;
  void CreateTiles() override;
  void Moved() override;
  void Timed() override;
  void GameOver() override;
  void startLeg();

  int relayCount_ = 0;  ///< Taps of this leg.
  Node* relayBar_ = nullptr;
  Label* bonusLabel_ = nullptr;
};

}  // namespace tessaly
