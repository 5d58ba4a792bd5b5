#pragma once

#include "play/families/stream_mode.h"

namespace tessaly {

/// Candle: each mistake dims the light a little. After twenty-five it is out, and the next one ends the game.
class Mode33 : public StreamMode {
 public:
  using StreamMode::StreamMode;

 private:
  ModeTraits traits() const override;
  StreamBoard::Rules boardRules() const override;
  void CreateTiles() override;
  void addReadouts() override;
  Rgb nextTileColor() override { return isDark() ? colorManage.tileColor() : colorManage.nextTileColor(); }
  void onEmptyTouch(Vec2 at) override;
  Fate onTileLeft(ColorLayer& tile) override;
  void onRunStarted() override { everyTick(&Mode33::updateDark); }
  void onRunEnded() override;
  void Win() override;

  bool isDark() const;
  void takePenalty();
  void updateDark();
  void RedTag(Vec2 at);

  int penalties_ = 0;
  Node* darknessLayer_ = nullptr;
  Node* lightBar_ = nullptr;
  Node* darknessLabel_ = nullptr;
};

}  // namespace tessaly
