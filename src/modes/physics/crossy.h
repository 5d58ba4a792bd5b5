#pragma once

#include <vector>

#include "play/boards/balls.h"
#include "play/frame/mode_frame.h"
#include "play/frame/readouts.h"

namespace tessaly {

/// Crossy: the hopper crosses an endless field of grass and roads. A tap hops it a row forward, a swipe to a side or
/// back; the field scrolls so that it keeps its place. The first car that touches it ends the game.
class Mode50 : public ModeFrame {
 public:
  /// A row's kind, as its tag.
  enum class Row { Grass = 11111, GrassAfterGrass = 111111, Road = 22222 };

  using ModeFrame::ModeFrame;

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 protected:
  ModeTraits traits() const override;
  void CreateTiles() override;
  /// The result panel, on the grass.
  virtual void Win();

  const SubModeChoice subMode{settings(), "modeNumCrossy", 1};
  float rowHeight = 80;
  Seconds hopTime = 0.15s;
  float carSpeed = 4;
  float carWrapX = -90;
  int score = 0;

 private:
  struct Car {
    Sprite* sprite;
    float speed;
    bool drivesRight;
  };

  void CreateRoads(bool forceGrass);
  void carAutoMoved();
  void crash(Sprite& car);
  void hopSideways(float direction);
  void hopBack();
  void hopForward();
  void hop(Vec2 way);
  void showScore();

  Layer* worldLayer_ = nullptr;
  SmallBall* hopper_ = nullptr;
  std::optional<ScorePlate> scorePlate_;
  std::vector<ColorLayer*> rows_;
  std::vector<Car> cars_;
  float nextRowY_ = 0;
  int backHops_ = 0;
  int forwardHops_ = 0;
  Vec2 touchPrevious_;
  Vec2 touchCurrent_;
};

}  // namespace tessaly
