#pragma once

#include "play/families/stream_mode.h"

namespace tessaly {

/// Crazy: Arcade with red bombs among the tiles, which have to be left alone.
class Mode5 : public StreamMode {
 public:
  using StreamMode::StreamMode;

 private:
  ModeTraits traits() const override;
  // The line goes on last and by tag, over the skin or the bomb.
  static constexpr StreamBoard::RowLine kLine{.overFace = true, .tag = 11};
  StreamBoard::Rules boardRules() const override {
    return {.speed = {15, 0.005f}, .firstLines = kLine, .laterLines = kLine};
  }
  void onTileMade(ColorLayer& tile, int row) override;
  Reach onTileTouched(ColorLayer& tile, Vec2 at) override;
  Fate onTileLeft(ColorLayer& tile) override;
  void Win() override { showPoints({38, 147, 140}); }

  const int firstBombRow_ = random().getRandomNumber(2, 4);
};

}  // namespace tessaly
