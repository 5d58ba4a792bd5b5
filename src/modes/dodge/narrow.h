#pragma once

#include <array>
#include <vector>

#include "play/frame/auto_play_music.h"
#include "play/frame/mode_frame.h"

namespace tessaly {

/// Narrow: four windows of boxes fall past a ball that swipes drag sideways. A box ends the run; the score is the
/// seconds survived, and each coin is a diamond.
class Mode67 : public ModeFrame {
 public:
  using ModeFrame::ModeFrame;

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;

 private:
  /// What a placed thing is, as the hit test tells it.
  enum class Item { Coin = 0, Small = 1, Middle = 2, Edge = 3, Big = 4 };

  ModeTraits traits() const override;
  Parts parts() const override { return {AutoPlayMusic::Rules{}}; }
  void CreateTiles() override;

  void initBoxScene();
  bool place(Node& item, Item kind, bool atSide, std::vector<Rect>& placed, int& failures);
  void step();
  void ballCollision();
  void rushScore();
  void crash(Node& box);
  void GameOver();

  const SubModeChoice subMode_{settings(), "modeNumMode67", 1};
  Sprite* ball_ = nullptr;
  Label* scoreLabel_ = nullptr;
  std::array<Node*, 4> panels_{};
  int panelsBuilt_ = 0;
  int bottomPanel_ = 0;
  float fallSpeed_ = 400;
  int score_ = 0;
  int coinsCollected_ = 0;
};

}  // namespace tessaly
