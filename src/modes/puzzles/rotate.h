#pragma once

#include <array>
#include <vector>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "play/families/puzzle_mode.h"

namespace tessaly {

/// Rotate: three rings of balls turn about the middle, each with one ball of another colour. Tap the odd ball of the
/// outer ring before the energy runs out; the rings then move out and a new one comes in the middle.
class Mode63 final : public PuzzleMode {
 public:
  explicit Mode63(Context& context) : PuzzleMode(context, "Mode63", 5) {}

  bool onTouchBegan(const Touch& touch) override;

 private:
  class Ring;

  ModeTraits traits() const override;
  void CreateTiles() override;

  void createNode(float speed, float scale, int stage);
  void shuffle();
  void update();
  void hit(Ring& ring);
  void kickWrong(Sprite& ball);
  void kickOut(Ring& ring);
  void miss();
  void rushEnergy();
  void timeOut();
  void timeOut2();
  void GameOver();

  std::vector<Ring*> rings_;
  std::array<int, kPuzzleColors> colourOrder_{};
  int colourCursor_ = 0;
  float energy_ = 100;
  bool awaitingFirstTouch_ = true;
  bool gameOver_ = false;
  int score_ = 0;
  Label* scoreLabel_ = nullptr;
  Sprite* helpFinger_ = nullptr;
  Sprite* energyBar_ = nullptr;
};

}  // namespace tessaly
