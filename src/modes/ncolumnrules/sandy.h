#pragma once

#include "play/families/coin_stream.h"

namespace tessaly {

/// Sandy: a sand cloud sweeps over the board, and one tapped tile in two leaves a coin to pick up. The coins are the
/// run's diamonds.
class Mode59 final : public CoinStream {
 public:
  using CoinStream::CoinStream;

 private:
  ModeTraits traits() const override;
  Parts parts() const override;
  StreamBoard::Rules boardRules() const override;
  void Win() override { showCoins({217, 131, 93}); }

  const SubModeChoice columns_ = SubModeChoice(settings(), "modeNumSandy", 4).clampedTo(2, 10);
};

}  // namespace tessaly
