#pragma once

#include <array>

#include "engine/nodes/sprite.h"
#include "play/frame/finger_hints.h"
#include "play/frame/mode_frame.h"
#include "play/frame/readouts.h"

namespace tessaly {

/// Sweep Same: two boards of three rows, one tile in each. The upper one sinks towards the player's, whose rows are
/// swiped one column at a time until they match it; then the next pattern comes, sinking faster. Points go by speed,
/// and the boards meeting ends the run.
class Mode27 : public ModeFrame {
 public:
  using ModeFrame::ModeFrame;

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;

 protected:
  /// One tile a row, from the top.
  using Rows = std::array<ColorLayer*, 3>;

  ModeTraits traits() const override;
  void CreateTiles() override;

  /// Whether the player's rows answer the target's.
  virtual bool matches(const Rows& player, const Rows& target) const;
  /// The lines of the grid on both boards.
  virtual Rgba gridColor() const { return {kBlack, ColorManage::tileBorderAlpha}; }
  virtual float gridWidth() const { return ColorManage::tileBorderWidth; }
  /// The finger beneath the words, which shows what a match is.
  virtual std::string_view matchHint() const { return "helpFinger4_1"; }

 private:
  ColorLayer& addBoard(float y, bool isPlayer);
  void setTilePosX();
  void slide(int row, int by);
  void AutoMoved();
  void gameLogic();
  void Timed() { levelTime_ += 1.0f / 60; }
  void resetTimed();
  void HideCurrentLevel();
  void StartNextLevel();
  void fadeBoards(bool in);
  void gameOver();
  void Win();

  float side_ = 120;
  ColorLayer* targetBoard_ = nullptr;
  ColorLayer* playerBoard_ = nullptr;
  Rows targetTiles_{};
  Rows playerTiles_{};
  std::array<int, 3> playerColumns_{};  ///< Where each tile is, or is sliding to.
  std::array<Sprite*, 2> failMarks_{};
  std::array<Sprite*, 2> successMarks_{};
  Label* pointsLabel_ = nullptr;
  std::optional<ScorePlate> scorePlate_;
  FingerHints fingers_;
  int score_ = 0;
  int levelsCleared_ = 0;
  int selectedRow_ = 0;  ///< 1 to 3 from the top; 0 for none.
  float sinkSpeed_ = 0.6f;
  float levelTime_ = 0;
};

}  // namespace tessaly
