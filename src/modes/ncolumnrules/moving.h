#pragma once

#include "play/families/stream_mode.h"

namespace tessaly {

/// Moving: the tile of every few rows slides from side to side on its way down. All of them share one sideways
/// speed, which grows with every new one.
class Mode42 final : public StreamMode {
 public:
  using StreamMode::StreamMode;

  /// One sliding tile's step: it bounces off either side, and one that was outside already is brought back.
  static float slide(float x, float& speed, float rightmost);

 private:
  ModeTraits traits() const override;
  StreamBoard::Rules boardRules() const override;
  void onTileMade(ColorLayer& tile, int row) override;
  Node& markEmptyTouch(Vec2 at) override;
  void onRunStarted() override { everyTick(&Mode42::Moving); }
  void onRunEnded() override { unschedule(&Mode42::Moving); }
  void Win() override { showPoints({139, 0, 139}); }

  void Moving();

  const SubModeChoice columns_ = SubModeChoice(settings(), "modeNumMoving", 4).clampedTo(2, 10);
  float sideSpeed_ = 12;
};

}  // namespace tessaly
