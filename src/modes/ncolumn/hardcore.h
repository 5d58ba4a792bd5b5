#pragma once

#include "play/effects/penalty_label.h"
#include "play/families/stream_mode.h"

namespace tessaly {

/// Hardcore: a tile is worth one to three points. Now and then one flips between +100 and -200, and below 0 is the end.
class Mode40 : public StreamMode {
 public:
  using StreamMode::StreamMode;

 private:
  static constexpr int kBonus = 100;
  static constexpr int kPenalty = 200;

  ModeTraits traits() const override;
  StreamBoard::Rules boardRules() const override;
  void onTileMade(ColorLayer& tile, int row) override;
  Reach onTileTouched(ColorLayer& tile, Vec2 at) override;
  void Moved(ColorLayer& tile) override;
  void onRunStarted() override { every(0.4s, &Mode40::hardcoreChange); }
  void onRunEnded() override { unschedule(&Mode40::hardcoreChange); }
  void Win() override { showPoints({139, 0, 139}, 20); }

  /// A draw that is the same all through one second of the wall clock.
  int drawByTheClock(int choices);
  void hardcoreChange();
  void payBonus();
  void takePenalty();

  const SubModeChoice columns_ = SubModeChoice(settings(), "modeNumHardcore", 4).clampedTo(2, 10);
  PenaltyLabel& minusLabel_ = add<PenaltyLabel>({.z = 9}, kPenalty);
  Sprite* hardcoreSign_ = nullptr;  ///< While a special tile waits. They are too far apart for there to be two.
  bool signShowsAdd_ = false;
};

}  // namespace tessaly
