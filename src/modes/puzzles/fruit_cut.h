#pragma once

#include <vector>

#include "engine/nodes/button.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/nodes/trail.h"
#include "engine/ports/audio.h"
#include "play/families/puzzle_mode.h"

namespace tessaly {

/// Fruit Cut: fruit thrown up from both bottom corners, to be sliced with a swipe; a cut through the middle is worth
/// ten, three cuts at once a combo. Classic ends at the third fruit dropped or a bomb cut; Arcade has a minute, a
/// bunch of bananas that brings a burst of fruit and a pomegranate at the end to be hit as often as possible; Zen has
/// a minute and a half and no bombs.
class Mode64 final : public PuzzleMode {
 public:
  explicit Mode64(Context& context);

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;

 private:
  /// What a box is, by its tag.
  enum class Kind { Box = 1, Hexagon = 2, Star = 3, Frenzy = 8, Bomb = 9, LastOfBurst = 10, Big = 99 };
  class Box;
  class Half;
  struct Rules;

  ModeTraits traits() const override;
  void CreateTiles() override;
  void onRunEnded() override;

  const Rules& rules() const;
  Rgb paletteColor();
  void play(std::string_view sound) const;

  void gameStart();
  void update();
  void dropOut();
  void rushGameTime();
  void rushLifeItem(int lives);
  void loseLife();

  void addBoxL();
  void addBoxR();
  void throwFrom(bool left);
  void scheduleThrows();
  void stopThrows();
  Box& createBox(Vec2 velocity, Vec2 acceleration, Rgb colour, Kind kind, float scale, Vec2 at, bool inBoxes = true);
  void cut(Box& box, float distance);
  void boxSplit(const Box& box, bool critical);
  void payCombo();
  void rushScore(int delta);
  void floatAway(Label& label);

  void cutBomb(Box& bomb);
  void deletaAllBox();
  void launchFrenzy();
  void injectionBoxes(bool left);
  void bigBoxUp();
  void hitBigBox(Vec2 at);
  void hideBigBox();
  void end(Seconds delay);

  void BacktoMainDialog();
  void GameOver();

  std::vector<Box*> boxes_;
  std::vector<Half*> halves_;
  Box* bigBox_ = nullptr;
  Trail* blade_ = nullptr;
  Sprite* flash_ = nullptr;
  Sprite* helpFinger_ = nullptr;
  Label* scoreLabel_ = nullptr;
  Sprite* clockBg_ = nullptr;
  Label* clockLabel_ = nullptr;
  Label* hitsLabel_ = nullptr;
  Button* backButton_ = nullptr;
  std::vector<Sprite*> lifeIcons_;

  int score_ = 0;
  int comboCount_ = 0;
  float comboTimer_ = 0.1f;
  float volleyTimer_ = 0;
  Vec2 whooshAnchor_;
  bool whooshToggle_ = false;
  int startTicks_ = 0;
  bool started_ = false;
  bool ended_ = false;
  int lives_ = 3;
  int elapsedSeconds_ = -1;
  int frenzySecond_ = 0;
  bool finaleStarted_ = false;
  bool finaleActive_ = false;
  bool zoomedBack_ = false;
  float finaleTimer_ = 0;
  float lastHitTime_ = 0;
  Vec2 lastHitPoint_;
  int hitCount_ = 0;
};

}  // namespace tessaly
