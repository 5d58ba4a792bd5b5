/*
 * Declares the hooks through which the stream base drives the colour rules. The opening leads
 * through certainColorAni to the start, and the run's start and end set and drop the timer.
 */
#pragma once

#include <vector>

#include "modes/ncolumn/color_target.h"
#include "play/families/stream_mode.h"

namespace tessaly {

/// TrueColor: only the tiles of one or two colours may be tapped, and in two sub-modes those colours keep changing.
class Mode30 : public StreamMode {
 public:
  using StreamMode::StreamMode;

 private:
  ModeTraits traits() const override;
  StreamBoard::Rules boardRules() const override;
  void CreateTiles() override;
  void opening() override { after(0.3s, &Mode30::certainColorAni); }
  void onTileMade(ColorLayer& tile, int row) override;
  Reach onTileTouched(ColorLayer& tile, Vec2 at) override;
  void onEmptyTouch(Vec2 at) override;
  Fate onTileLeft(ColorLayer& tile) override;
  void Moved(ColorLayer& tile) override;
  void onRunStarted() override;
  void onRunEnded() override { unschedule(&Mode30::timedForchange); }
  void Win() override { showPoints(random().pick(kTrueColors)); }

  void certainColorAni();
  void timedForchange();
  void autoChangeColors();
  bool isTarget(const Node& tile) const;
  int drawColourBut(const std::vector<int>& excluded) const;

  const SubModeChoice subMode_{settings(), "modeNumTrueColor", 4, 1};
  // Filled in CreateTiles: the first target at the front, the second behind it if the sub-mode has
  // two.
  std::vector<ColorTarget> targets_;
  // Seconds left until the next change of colours; stays 0 where they do not switch.
  int countdown_ = 0;
};

}  // namespace tessaly
