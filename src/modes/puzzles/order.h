#pragma once

#include <array>
#include <vector>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "play/families/puzzle_mode.h"

namespace tessaly {

/// Order: a four by four grid over the whole screen lights a few tiles one after another, each with the next note of
/// the song; tap them again in the same order. Every third chapter the row grows by one tile, up to seven.
class Mode68 final : public PuzzleMode {
 public:
  explicit Mode68(Context& context) : PuzzleMode(context, "Mode68", 1) {}

  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  enum class TileState { Dark, Lit, Wrong };
  class Tile;

  ModeTraits traits() const override;
  void CreateTiles() override;

  void update();
  void gameStart();
  void gameChapter();
  void showPieceEnd(bool isLast);
  void right();
  void wrong(Tile& tile);
  void darkenAll();
  void GameOver();

  std::vector<Tile*> boxes_;
  std::array<int, 25> sequence_{};
  int sequenceLength_ = 3;
  int progress_ = 0;
  int chapterCounter_ = 1;
  int noteIndex_ = 0;
  int startTicks_ = 0;
  bool started_ = false;
  bool inputOpen_ = false;
  bool finished_ = false;
  int score_ = 0;
  Label* scoreLabel_ = nullptr;
  Sprite* helpFinger_ = nullptr;
};

}  // namespace tessaly
