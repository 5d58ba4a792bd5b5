#pragma once

#include <vector>

#include "engine/nodes/sprite.h"
#include "play/frame/finger_hints.h"
#include "play/frame/mode_frame.h"
#include "play/frame/readouts.h"

namespace tessaly {

/// Force: two figures stand together over the ground, and pairs of tiles fall, mirrored about the middle. A held finger
/// parts the figures towards the edges; a lifted one brings them back. Each pair passed is a point; a touch ends it.
class Mode26 : public ModeFrame {
 public:
  using ModeFrame::ModeFrame;

  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  /// The tiles of a pair carry these tags: only the left one is counted, once.
  enum class PairTile { Uncounted = 0, Counted = 1 };

 protected:
  ModeTraits traits() const override;
  void CreateTiles() override;

  /// The result panel.
  virtual void GameOver2();
  /// The panel in `color` with the pair's heart behind, paying `diamonds`.
  void showPairs(Rgb color, int diamonds);

  int score = 0;

 private:
  void Moved();
  void Tiles();
  void makePair();
  void AutoMoved();
  void Score();
  void updateBallPos();
  void GameOver();
  float halfWidth(const Sprite& figure) const { return figure.width() * figure.scale().x / 2; }

  std::vector<ColorLayer*> tiles_;
  Sprite* leftFigure_ = nullptr;
  Sprite* rightFigure_ = nullptr;
  std::optional<ScorePlate> scorePlate_;
  FingerHints fingers_;
  bool holding_ = false;
};

}  // namespace tessaly
