#pragma once

#include "engine/nodes/layer.h"
#include "play/frame/readouts.h"

namespace tessaly {

/// Race's announcement of a level. It waits right of the window.
class LevelBanner final : public ColorLayer {
 public:
  explicit LevelBanner(Context& context);

  void slideIn(int level, int target, float carriedTime);
  void slideOut();

 private:
  Label* levelLabel_;
  Label* targetLabel_;
  Label* timeLabel_;
};

/// Race's bar along the top: the taps of the level, its number and the time left.
class RaceStatus final : public Node {
 public:
  explicit RaceStatus(Context& context);

  void showCount(int tiles) { countLabel_.setText(std::to_string(tiles)); }
  void showLevel(int level) { levelNumberLabel_.setText(std::to_string(level)); }
  void showTime(float seconds) { clock_.show(seconds); }
  /// The count and the clock go, and the bar drops to the middle to carry the bad news.
  void showTimeOut();

 private:
  ColorLayer& statusBar_;
  Label& countLabel_;
  Label& levelNumberLabel_;
  TimeReadout& clock_;
};

}  // namespace tessaly
