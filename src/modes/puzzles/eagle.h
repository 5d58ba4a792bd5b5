#pragma once

#include "engine/nodes/label.h"
#include "engine/nodes/layer.h"
#include "play/families/puzzle_mode.h"

namespace tessaly {

/// Eagle: find the one darker cell of a board that grows from 2 × 2 to 9 × 9, as often as you can in sixty seconds.
/// A bar under the board asks whether to go back to the menu, and holds the clock while it asks.
class Mode70 final : public PuzzleMode {
 public:
  explicit Mode70(Context& context) : PuzzleMode(context, "Mode70", 1) {}

  bool onTouchBegan(const Touch& touch) override;

 private:
  class Board;

  ModeTraits traits() const override;
  void CreateTiles() override;

  Rgb nextColor();
  void updateTime();
  void endTime();
  void onBacktoMainDialog();
  void GameOver();

  Label* scoreLabel_ = nullptr;
  ColorLayer* backButton_ = nullptr;
  Board* board_ = nullptr;
  Sprite* helpFinger_ = nullptr;
  int secondsLeft_ = 59;
  float secondFraction_ = 1;
  bool clockRunning_ = false;
  bool firstTouchDone_ = false;
  int score_ = 0;
};

}  // namespace tessaly
