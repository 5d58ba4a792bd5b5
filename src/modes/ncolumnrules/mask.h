#pragma once

#include "play/families/stream_mode.h"

namespace tessaly {

/// Mask: the row of one tile in every few lies under a cover of the tile's colour, which lifts only when the row is
/// two thirds of the way down.
class Mode74 final : public StreamMode {
 public:
  using StreamMode::StreamMode;

 private:
  ModeTraits traits() const override;
  StreamBoard::Rules boardRules() const override;
  void onTileMade(ColorLayer& tile, int row) override;
  void onRunStarted() override { everyTick(&Mode74::Mask); }
  void onRunEnded() override { unschedule(&Mode74::Mask); }
  void Win() override { showPoints({138, 123, 194}); }

  void Mask();

  const SubModeChoice columns_ = SubModeChoice(settings(), "modeNumMode74", 4).clampedTo(2, 10);
  bool coverFading_ = false;
};

}  // namespace tessaly
