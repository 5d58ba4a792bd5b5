#pragma once

#include <array>
#include <vector>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "play/families/puzzle_mode.h"

namespace tessaly {

/// Memory: a line of boxes passes through the middle one at a time. Say within 0.75 s whether the box now in the
/// middle is of the same kind as the one before it.
class Mode69 final : public PuzzleMode {
 public:
  explicit Mode69(Context& context) : PuzzleMode(context, "Mode69", 1) {}

  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  enum class Answer { Same = 1, Other = 2 };

  ModeTraits traits() const override;
  void CreateTiles() override;

  void addBox(int kind);
  void boxLineMove();
  void boxLineMovEnd();
  void update();
  void lose();
  void GameOver();

  Node* boxLine_ = nullptr;
  std::vector<int> kinds_;
  std::array<Sprite*, 2> answerButtons_{};
  Sprite* timerBar_ = nullptr;
  Sprite* helpFinger_ = nullptr;
  Label* scoreLabel_ = nullptr;
  Rgb boxTint_;
  std::size_t boxIndex_ = 0;
  float barLength_ = 0;
  bool answerOpen_ = false;
  bool started_ = false;
  bool gameOver_ = false;
  int score_ = 0;
};

}  // namespace tessaly
