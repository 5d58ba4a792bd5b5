/*
 * Throws boxes up from the lower corners and lets a blade stroke cut them, under one of three rule
 * sets. Throws are scheduled methods that fill boxes_; update moves these boxes, takes out the
 * ones that fell and decides on lives, time and finale, while touches cut boxes into halves and
 * score. The frenzy stops the throws, and whatever takes its last box out of play must start them
 * again. ended_ guards the end conditions in update, and the result panel is scheduled with a
 * delay so that the last effects can be seen.
 */
#include "modes/puzzles/fruit_cut.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/content/assets.h"
#include "engine/core/random.h"
#include "engine/nodes/particles.h"
#include "engine/scene/actions.h"
#include "play/boards/clouds.h"
#include "play/frame/back_dialog.h"
#include "play/frame/camera_shock.h"
#include "play/frame/readouts.h"
#include "services/house_style.h"

namespace tessaly {

/// What the three sub-modes differ in.
struct Mode64::Rules {
  Text caption;
  int seconds = 0;               ///< On the clock; none where it is 0.
  bool hasLives = false;         ///< The third fruit dropped ends the game.
  std::optional<Rgb> bombColor;  ///< Without, no bombs are thrown.
  bool bombEnds = false;         ///< Else a bomb costs ten and clears the air.
  // Adds one special box whose cutting sets off a burst from both sides, and a big box to strike
  // when the clock is out.
  bool hasFrenzyAndFinale = false;
  // How long the result waits after time is up; a mode with the finale does not use it.
  Seconds timeUpDelay = 2s;
};

namespace {

constexpr Rgb kPanelColor{175, 86, 216};
constexpr Rgb kBombPurple{225, 45, 232};
// Distances from a box's centre to the finger: under 80 cuts it, and under 20 also makes the cut
// critical.
constexpr float kCutReach = 80;
constexpr float kCriticalReach = 20;
constexpr float kFinaleReach = 300;
constexpr Seconds kThrowEvery = 1.5s;
constexpr float kGravity = -900;
constexpr float kThrowSpeed = 900;
constexpr int kBurstSize = 50;
constexpr int kPointsPerDiamond = 20;

}  // namespace

// Sub-modes count from 1, so the order of the table is their numbering. The table is static, which
// keeps the returned reference valid.
const Mode64::Rules& Mode64::rules() const {
  static constexpr auto kRules = std::to_array<Rules>({
      {.caption = {"Classic", "经典"}, .hasLives = true, .bombColor = kRed, .bombEnds = true},
      {.caption = {"Arcade", "街机"}, .seconds = 60, .bombColor = kBombPurple, .hasFrenzyAndFinale = true},
      {.caption = {"Zen", "禅"}, .seconds = 90},
  });
  return kRules[static_cast<std::size_t>(subMode() - 1)];
}

namespace {

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// In the order of the fruit kinds, because createBox takes the kind's value less one as the index.
constexpr std::array kPictures{"box64.png", "hexagon64.png", "star64.png"};

}  // namespace

/// A thrown box: it waits out its delay at its corner, then flies under gravity, spinning.
class Mode64::Box final : public Sprite {
 public:
  Box(Context& context, const PictureName& picture, Vec2 velocity, Vec2 acceleration, int spin, float delay)
      : Sprite(context, picture),
        velocity_(velocity),
        acceleration_(acceleration),
        spinSpeed_(static_cast<float>(spin)),
        launchDelay_(delay) {}

  // The delay doubles as a state: above 0 the box waits, between 0 and kAway it is leaving now and
  // sounds once, and from then on it lies at or below kAway. The speed is updated before the
  // position.
  void step(float dt) {
    launchDelay_ -= dt;
    if (launchDelay_ > 0) return;
    if (launchDelay_ > kAway) {
      context().assets.play("Throw-fruit.mp3");
      launchDelay_ = kAway;
    }
    spinAngle_ += dt * spinSpeed_;
    setRotation(spinAngle_);
    velocity_ += acceleration_ * dt;
    shift(velocity_ * dt);
  }

  Kind type() const { return static_cast<Kind>(tag()); }
  bool isFruit() const { return tag() >= static_cast<int>(Kind::Box) && tag() <= static_cast<int>(Kind::Star); }
  // True from the top of the flight on. A box still waiting has its upward speed, so dropOut does
  // not take it for one that fell.
  bool isFalling() const { return velocity_.y <= 0; }
  float verticalSpeed() const { return velocity_.y; }
  // For a box still waiting; on one in flight it would set off the launch sound again.
  void leaveAtOnce() { launchDelay_ = 0; }
  void setDelay(float delay) { launchDelay_ = delay; }
  void setSpin(float speed) { spinSpeed_ = speed; }

  // Scale and colour are kept here for boxSplit, which hands them to the two halves.
  float boxScale = 1;
  Rgb colour = kWhite;
  // The handle of a bomb's burning sound, needed to stop it when the bomb is cut, falls out or is
  // cleared away.
  EffectId fuse = kNoEffect;

 private:
  static constexpr float kAway = -101;  ///< Once it has left its corner.

  Vec2 velocity_;
  Vec2 acceleration_;
  float spinAngle_ = 0;
  float spinSpeed_;
  float launchDelay_;
};

/// One half of a cut box, flying apart from the other.
class Mode64::Half final : public Sprite {
 public:
  Half(Context& context, const PictureName& picture, Vec2 velocity, Vec2 acceleration, float spin)
      : Sprite(context, picture), velocity_(velocity), acceleration_(acceleration), spin_(spin) {}

  void step(float dt) {
    spinAngle_ += dt * spin_;
    setRotation(spinAngle_);
    velocity_ += acceleration_ * dt;
    shift(velocity_ * dt);
  }
  // Both conditions are needed: a half still rising is kept, however low it is.
  bool isGone() const { return velocity_.y <= 0 && y() < -kHeight / 2; }

 private:
  Vec2 velocity_;
  Vec2 acceleration_;
  float spin_;  ///< With its sign.
  float spinAngle_ = 0;
};

Mode64::Mode64(Context& context) : PuzzleMode(context, "Mode64", 3) {}

ModeTraits Mode64::traits() const {
  ModeTraits traits = puzzleTraits({"Fruit Cut", "切水果"}, MenuPage::Start);
  traits.caption = Caption{.text = rules().caption, .size = {43, 42}};
  showHelpOnFirstBuilds(traits);
  return traits;
}

Rgb Mode64::paletteColor() { return createColor(twister().between(0, kPuzzleColors - 1)); }

void Mode64::play(std::string_view sound) const { context().assets.play(sound); }

void Mode64::CreateTiles() {
  frenzySecond_ = random().getRandomNumber(20, 40);
  helpFinger_ = &add<Sprite>({.at = kCenter, .z = 9}, PictureName{"helpFinger_up.png", "helpFingers.plist"});

  hitsLabel_ = &add<Label>({.at = kCenter, .z = 12, .color = Rgb{150, 150, 150}, .visible = false}, "", arialBold(70));
  clockBg_ = &add<Sprite>({.z = 7, .opacity = 180, .visible = false}, "numBgs.png");
  clockBg_->setPosition({kWidth - 20 - clockBg_->width() / 2, kReadoutPlace.y});
  clockLabel_ = &clockBg_->add<Label>({.at = clockBg_->size().center(), .z = 12, .color = kGreen}, "", arialBold(40));
  // Without a clock there is no back button, so backButton_ stays null and onRunEnded has to test
  // it.
  if (rules().seconds > 0) {
    auto& menu = add<Node>({.z = 10});
    backButton_ = &menu.add<Button>({.at = Vec2{50, kHeight - 50}}, "backButton4.png", "backButton4.png",
                                    [this] { BacktoMainDialog(); });
  }
  rushGameTime();

  auto& scoreBg = add<Sprite>({.z = 7, .opacity = 180}, "numBg.png");
  // With lives the score stands at the left, leaving the right to the life icons; otherwise it is
  // centred.
  scoreBg.setPosition({rules().hasLives ? 20 + scoreBg.width() / 2 : kWidth / 2, kReadoutPlace.y});
  scoreLabel_ = &addScoreLabel(scoreBg, 10, scoreBg.size().center());

  if (rules().seconds > 0) clockBg_->setVisible(true);
  if (rules().hasLives) rushLifeItem(lives_);

  blade_ = &add<Trail>({.z = 9, .visible = false}, Trail::Style{.fade = 0.2s, .step = 0.01f, .width = 30},
                       "Cut_daoGuang.png");
  // One pixel stretched over the screen and left transparent; deletaAllBox makes it flash.
  flash_ = &add<Sprite>({.at = kCenter, .z = 9, .scale = Scale{kWidth, kHeight}, .opacity = 0}, "pix1.png");
  add<Clouds>({.z = kBackgroundDepth}, 60);

  everyTick(&Mode64::update);
  every(1s, &Mode64::gameStart);
}

void Mode64::gameStart() {
  if (startTicks_ == 1) play("Game-start.mp3");
  // The call that finds the count at 1 plays the sound, raises it to 2 and starts the run. While
  // the count is too low the exchange is not evaluated, and afterwards it turns later calls away.
  if (++startTicks_ <= 1 || std::exchange(started_, true)) return;
  startRun();
  helpFinger_->run(fadeOut(0.5s));
  scheduleThrows();
  every(1s, &Mode64::rushGameTime);
}

// Called at the start and again whenever a frenzy or its burst is over, however its last box left.
void Mode64::scheduleThrows() {
  every(kThrowEvery, &Mode64::addBoxL);
  every(kThrowEvery, &Mode64::addBoxR);
}

void Mode64::stopThrows() { unschedule(&Mode64::addBoxL, &Mode64::addBoxR); }

void Mode64::onRunEnded() {
  if (backButton_) backButton_->setEnabled(false);
}

// The clock, the lives and the end.

void Mode64::rushGameTime() {
  ++elapsedSeconds_;
  if (rules().seconds == 0) return;
  clockBg_->setVisible(true);
  const int remaining = rules().seconds - elapsedSeconds_;
  if (remaining > 0) {
    // With 90 seconds on the clock and 25 gone, 65 remain and the label reads 01:05.
    clockLabel_->setText(fmt::format("0{}:{:02}", remaining / 60, remaining % 60));
  } else if (!rules().hasFrenzyAndFinale) {
    clockLabel_->setText("Over");
    clockLabel_->run(blink(1s, 4));
  }
}

// Expects to be called with 3 first and then one less at a time, since the later cases alter the
// icons that the earlier ones stored.
void Mode64::rushLifeItem(int lives) {
  const auto addIcon = [this](int i, std::string_view picture, int depth) -> Sprite& {
    auto& icon = add<Sprite>({.z = depth, .anchor = anchor::kTopRight}, picture);
    icon.setPosition({kWidth - static_cast<float>(i) * icon.width(), kHeight - 20});
    icon.setScale(1 - 0.1f * static_cast<float>(i));
    return *lifeIcons_.emplace_back(&icon);
  };
  switch (lives) {
    case 3:
      for (int i = 0; i < 3; ++i) addIcon(i, "dropped2.png", 3);
      break;
    case 2: {
      // The last icon stored is the third from the right, drawn at 0.8. Its replacement takes the
      // same place and scale, and is stored so that the next case can remove it.
      Sprite* last = lifeIcons_.back();
      lifeIcons_.pop_back();
      auto& lost = add<Sprite>({.at = last->position(), .anchor = anchor::kTopRight, .scale = 0.8f}, "dropped.png");
      last->remove();
      lifeIcons_.push_back(&lost);
      break;
    }
    case 1:
      for (Sprite* icon : lifeIcons_) icon->remove();
      lifeIcons_.clear();
      addIcon(0, "dropped2.png", 3);
      addIcon(1, "dropped.png", 3);
      addIcon(2, "dropped.png", 3);
      break;
    default:
      for (int i = 0; i < 3; ++i) addIcon(i, "dropped.png", 3);
      break;
  }
}

void Mode64::loseLife() {
  rushLifeItem(--lives_);
  CameraShockBig(*this, 2.5f);
  musicManage.play(Effect::dropSound);
}

// Sets ended_ at once so that update does not end the run again during the delay. Boxes already in
// the air go on moving.
void Mode64::end(Seconds delay) {
  ended_ = true;
  endRun();
  after(delay, &Mode64::GameOver);
}

void Mode64::GameOver() { showPanel(kPanelColor, score_, score_ / kPointsPerDiamond); }

// Every frame.

void Mode64::update() {
  // The order matters: dropOut may take a life, and the test further down then sees it in the same
  // frame.
  if (!started_) return;
  if (finaleActive_) finaleTimer_ += kFrameTime;
  for (Box* box : boxes_) box->step(kFrameTime);
  dropOut();
  for (Half* half : halves_) half->step(kFrameTime);
  // Takes out one half a frame, after the loop over halves_ is done, so the erase cannot upset it.
  if (const auto gone = std::ranges::find_if(halves_, &Half::isGone); gone != halves_.end()) {
    (*gone)->remove();
    halves_.erase(gone);
  }

  comboTimer_ -= kFrameTime;
  // The window opens with the first cut and closes 0.1 s later, and cuts within it do not extend
  // it. Three or more boxes pay their number again: four cuts give 4 on top of their own points.
  if (comboTimer_ < 0 && comboCount_ > 2) payCombo();
  // While more than 4 s remain, throwFrom sends its boxes off without delay. A draw of 6 thus
  // gives two seconds of boxes thrown together, then four of scattered ones.
  if (volleyTimer_ > 0) {
    volleyTimer_ -= kFrameTime;
  } else {
    volleyTimer_ = static_cast<float>(random().getRandomNumber(5, 8));
  }

  // A second lasts many frames, so launchFrenzy sets frenzySecond_ to 0 to keep this from firing
  // again.
  if (rules().hasFrenzyAndFinale && elapsedSeconds_ == frenzySecond_) launchFrenzy();
  if (lives_ <= 0 && !ended_) {
    stopThrows();
    end(0.5s);
  }
  if (!ended_ && rules().seconds > 0 && rules().seconds - elapsedSeconds_ <= 0) {
    // Repeated each frame until the run ends, which also stops throws that a late frenzy box has
    // started again.
    stopThrows();
    if (!rules().hasFrenzyAndFinale) {
      end(rules().timeUpDelay);
    } else if (!std::exchange(finaleStarted_, true)) {
      bigBoxUp();
    }
  }
  if (bigBox_) {
    // Once hit, the big box is moved by actions, so its own flight has to stop.
    if (!finaleActive_) bigBox_->step(kFrameTime);
    // It starts below the screen, so height alone would end the run at launch; it must also be
    // falling. This is the end for a big box that nobody hit.
    if (bigBox_->verticalSpeed() < 0 && bigBox_->y() < 100 && !ended_) end(1s);
  }
  // finaleTimer_ runs from the first hit. At 3 s the zoom goes back, taking 0.5 s, which is done
  // before the box bursts at 4 s.
  if (finaleTimer_ > 3 && !std::exchange(zoomedBack_, true)) {
    setPosition({0, 0});
    run(scaleTo(0.5s, 1.0f));
  }
  if (finaleTimer_ > 4 && !ended_) {
    // Does what end does apart from scheduling the panel, which hideBigBox sees to.
    ended_ = true;
    endRun();
    hideBigBox();
  }
}

void Mode64::dropOut() {
  // One box a frame leaves by the bottom.
  const auto gone =
      std::ranges::find_if(boxes_, [](const Box* box) { return box->isFalling() && box->y() < -kHeight / 5; });
  if (gone == boxes_.end()) return;
  Box& box = **gone;
  // Erased before the switch, because addBoxL and addBoxR append to boxes_ and could invalidate
  // the iterator. The box itself stays alive until remove.
  boxes_.erase(gone);
  switch (box.type()) {
    // launchFrenzy stopped the throws, so a frenzy box that was missed has to start them again.
    case Kind::Frenzy: scheduleThrows(); break;
    case Kind::LastOfBurst:
      addBoxL();
      addBoxR();
      scheduleThrows();
      break;
    case Kind::Bomb: context().assets.stop(box.fuse); break;
    default:
      // Bombs and special boxes cost no life, nor does fruit that falls after the end.
      if (box.isFruit() && rules().hasLives && !ended_) loseLife();
      break;
  }
  box.remove();
}

// Throws.

void Mode64::addBoxL() { throwFrom(true); }

// Sounds for both corners, as the two throws are scheduled together at the same interval.
void Mode64::addBoxR() {
  play(fmt::format("firecracker-blade-swipe-{}.mp3", random().getRandomNumber(1, 6)));
  throwFrom(false);
}

Mode64::Box& Mode64::createBox(Vec2 velocity, Vec2 acceleration, Rgb colour, Kind kind, float scale, Vec2 at,
                               bool inBoxes) {
  // Speed and gravity grow by the same factor, so the flight takes as long but goes higher: 900
  // against 900 peaks 450 up after 1 s, and with a factor of 1.2 it peaks 540 up, also after 1 s.
  const float k = static_cast<float>(random().getRandomNumber(100, 150)) / 100;
  const int spin = random().getRandomNumber(90, 180);
  const float delay = static_cast<float>(random().next() % 100) / 100;
  // Kinds other than hexagon and star share the first picture; the tag still holds the real kind.
  const int type = kind == Kind::Hexagon || kind == Kind::Star ? static_cast<int>(kind) : 1;
  auto& box = add<Box>({.at = at, .z = 2, .scale = scale, .color = colour, .tag = static_cast<int>(kind)},
                       kPictures[static_cast<std::size_t>(type - 1)], velocity * k, acceleration * k, spin, delay);
  box.boxScale = scale;
  box.colour = colour;
  // A box left out of boxes_ is neither moved by update nor reached by the blade.
  if (inBoxes) boxes_.push_back(&box);
  return box;
}

void Mode64::throwFrom(bool left) {
  const Vec2 gravity{0, kGravity};
  const float corner = left ? kWidth / 4 : 3 * kWidth / 4;
  // A bomb takes the place of the whole throw. The colour is tested here, so it can be
  // dereferenced below.
  if (random().getRandomNumber(1, 10) == 1 && rules().bombColor) {
    Box& bomb = createBox({static_cast<float>(random().getRandomNumber(50, 200)), kThrowSpeed}, gravity,
                          *rules().bombColor, Kind::Bomb, 1, {corner, -50});
    bomb.add<Sprite>({.at = bomb.size().center(), .z = 1}, "fuirtBomb.png");
    bomb.fuse = context().assets.play("Bomb-Fuse.mp3");
    return;
  }
  const int count = left ? random().getRandomNumber(1, 3) : random().getRandomNumber(1, 4);
  for (int i = 0; i < count; ++i) {
    const auto kind = static_cast<Kind>(left ? random().getRandomNumber(1, 4) : random().getRandomNumber(1, 3));
    const Rgb colour = paletteColor();
    const auto across = static_cast<float>(random().getRandomNumber(50, 200));
    const float scale = static_cast<float>(random().getRandomNumber(70, 100)) / 100;
    // Further boxes start nearer the edge: from the left at 1/4, 1/8 and 0 of the width, from the
    // right at 3/4, 7/8 and the full width.
    const float x =
        left ? kWidth / 4 * (1 - 0.5f * static_cast<float>(i)) : kWidth / 4 * (3 + 0.5f * static_cast<float>(i));
    Box& box = createBox({left ? across : -across, kThrowSpeed}, gravity, colour, kind, scale, {x, -50});
    if (volleyTimer_ > 4) box.leaveAtOnce();
  }
}

// The blade.

bool Mode64::onTouchBegan(const Touch& touch) {
  if (isHelpShown()) hideHelp();
  const Vec2 at = toLocal(touch.at);
  // Hidden and cleared before it is moved, so that no streak joins the end of the last stroke to
  // the start of this one.
  blade_->setVisible(false);
  blade_->clear();
  blade_->setPosition(at);
  whooshAnchor_ = at;
  return true;
}

void Mode64::onTouchMoved(const Touch& touch) {
  const Vec2 at = toLocal(touch.at);
  blade_->setVisible(true);
  blade_->setPosition(at);
  // A whoosh comes after half a screen of distance from the last one, with the two sounds taking
  // turns.
  if (distance(whooshAnchor_, at) > kWidth / 2) {
    whooshAnchor_ = at;
    play((whooshToggle_ = !whooshToggle_) ? "uiWhooshIn.mp3" : "uiWhooshOut.mp3");
  }

  // Only the point itself counts, and only one box is cut.
  for (Box* box : boxes_) {
    // The first box in reach is taken in the order of boxes_, even if another is nearer.
    const float d = distance(box->position(), at);
    if (d >= kCutReach) continue;
    if (box->type() == Kind::Bomb) {
      cutBomb(*box);
    } else {
      cut(*box, d);
    }
    // Needed for more than the rule above: both calls change boxes_, so the loop must not go on.
    break;
  }
  if (bigBox_) hitBigBox(at);
}

void Mode64::cut(Box& box, float distance) {
  // The throws stay stopped after a frenzy box is cut and resume once the last box of the burst is
  // cut, falls or is cleared.
  if (box.type() == Kind::Frenzy) {
    injectionBoxes(true);
    injectionBoxes(false);
  } else if (box.type() == Kind::LastOfBurst) {
    scheduleThrows();
  }
  if (comboTimer_ > 0) {
    ++comboCount_;
  } else {
    comboTimer_ = 0.1f;
    comboCount_ = 1;
  }
  // Leaves the list here, but remove waits until boxSplit has read its place, scale and colour.
  std::erase(boxes_, &box);
  const bool critical = distance < kCriticalReach;
  if (critical) {
    floatAway(add<Label>({.at = box.position(), .z = 2, .color = paletteColor()}, "CRITICAL\n   +10",
                         Font{"ComixHeavy", 60}));
    play("Critical.mp3");
    add<Particles>({.at = box.position(), .z = 2, .scale = -1}, "ballBomb2.plist");
  } else {
    play(random().getRandomNumber(1, 3) == 1 ? "Splatter-Medium-1.mp3" : "Splatter-Medium-2.mp3");
  }
  boxSplit(box, critical);
  box.remove();
  rushScore(critical ? 10 : 1);
}

void Mode64::boxSplit(const Box& box, bool critical) {
  // Each fruit kind has its own block of pictures, two numbers further on: tag 3 gives a base of
  // 4, so a draw of 1 takes picture 5. Other kinds use the first block.
  const int base = box.isFruit() ? 2 * (box.tag() - 1) : 0;
  const std::string picture = fmt::format("fangkuai64{}.png", random().getRandomNumber(1, 3) + base);
  for (const int sign : {-1, 1}) {
    const bool mirrored = sign > 0 && random().next() % 2 == 1;
    const auto speed =
        static_cast<float>(critical ? random().getRandomNumber(600, 800) : random().getRandomNumber(100, 200));
    const auto spin = static_cast<float>(random().getRandomNumber(90, 270));
    // The higher the cut, the stronger the upward push: a draw of 150 gives 300 at a height of 400
    // and 75 at 100.
    const float rise = static_cast<float>(random().getRandomNumber(100, 200)) * box.y() / 200;
    const Vec2 fall{0, -8 * static_cast<float>(random().getRandomNumber(100, 300))};
    auto& half = add<Half>({.at = box.position(), .z = 2, .scale = box.boxScale, .color = box.colour}, picture,
                           Vec2{static_cast<float>(sign) * speed, rise}, fall, spin * static_cast<float>(sign));
    half.setFlippedX(mirrored);
    halves_.push_back(&half);
  }
}

void Mode64::payCombo() {
  play("combo-1.mp3");
  floatAway(add<Label>({.at = kCenter, .z = 2, .color = paletteColor()},
                       fmt::format("{} COMBO\n      +{}", comboCount_, comboCount_), Font{"ComixHeavy", 50}));
  rushScore(comboCount_);
  // Back to 0, or update would pay the same combo again in the next frame.
  comboCount_ = 0;
}

void Mode64::rushScore(int delta) {
  // The score does not go below zero: a bomb at 4 points leaves 0, not -6.
  score_ = std::max(0, score_ + delta);
  scoreLabel_->setText(std::to_string(score_));
  scoreLabel_->run(labelPop());
}

void Mode64::floatAway(Label& label) {
  label.run(sequence(together(fadeOut(0.5s), moveBy(0.5s, {0, 70})), removeSelf()));
}

// Bombs, the frenzy and the finale.

void Mode64::cutBomb(Box& bomb) {
  context().assets.stop(bomb.fuse);
  CameraShockBig(*this, 2.5f);
  play("powerup-deflect-explode.mp3");
  add<Particles>({.at = bomb.position(), .z = 2, .scale = -2.2f}, "ballBomb1.plist");
  // Taken out and removed before deletaAllBox runs, which would otherwise remove the same bomb a
  // second time.
  std::erase(boxes_, &bomb);
  bomb.remove();
  if (rules().bombEnds) {
    stopThrows();
    end(0.5s);
    return;
  }
  floatAway(add<Label>({.at = kCenter, .z = 2, .color = kBombPurple}, "-10", Font{"Arial", 80}));
  rushScore(-10);
  deletaAllBox();
}

void Mode64::deletaAllBox() {
  for (Box* box : boxes_) {
    // Clearing away a frenzy box or the last of a burst would otherwise leave the throws stopped,
    // since neither would get to be cut or fall.
    if (box->type() == Kind::Frenzy || box->type() == Kind::LastOfBurst) scheduleThrows();
    if (box->type() == Kind::Bomb) context().assets.stop(box->fuse);
    box->remove();
  }
  boxes_.clear();
  flash_->setOpacity(255);
  flash_->run(fadeOut(1s));
}

void Mode64::launchFrenzy() {
  frenzySecond_ = 0;
  Box& frenzy = createBox({static_cast<float>(random().getRandomNumber(50, 200)), kThrowSpeed}, {0, kGravity}, kGreen,
                          Kind::Frenzy, 1, {kWidth / 4, -50});
  frenzy.add<Sprite>({.at = frenzy.size().center(), .z = 1}, "fuirtXJ.png");
  stopThrows();
}

void Mode64::injectionBoxes(bool left) {
  for (int i = 0; i < kBurstSize; ++i) {
    // Just one box of the two sides carries the mark that restarts the throws: the last from the
    // left.
    const bool isLast = left && i == kBurstSize - 1;
    const int type = random().getRandomNumber(1, 3);
    const Rgb colour = paletteColor();
    const auto across = static_cast<float>(random().getRandomNumber(500, 700));
    const auto up = static_cast<float>(random().getRandomNumber(200, 800));
    const float scale = static_cast<float>(random().getRandomNumber(70, 100)) / 100;
    Box& box = createBox({left ? across : -across, up}, {0, kGravity}, colour,
                         isLast ? Kind::LastOfBurst : static_cast<Kind>(type), scale,
                         {left ? -50.0f : kWidth + 50, kHeight / 3});
    // Replaces the random delay of createBox. Both sides send a box every 0.2 s, the last ones 9.8
    // s after the cut.
    box.setDelay(0.2f * static_cast<float>(i));
  }
}

// Kept in bigBox_ and not in boxes_, so the ordinary cutting, dropping and clearing pass it by.
void Mode64::bigBoxUp() {
  auto& big = add<Box>({.z = 3, .tag = static_cast<int>(Kind::Big)}, "fuirtSL.png", Vec2{0, kThrowSpeed},
                       Vec2{0, kGravity}, 180, static_cast<float>(random().next() % 100) / 100);
  big.setPosition({kWidth / 2, -big.height() / 2});
  bigBox_ = &big;
}

void Mode64::hitBigBox(Vec2 at) {
  Box& big = *bigBox_;
  if (!finaleActive_ && distance(big.position(), at) < kCutReach) {
    hitsLabel_->setPosition(big.position());
    hitsLabel_->setVisible(true);
    finaleActive_ = true;
    big.run(sequence(moveTo(0.3s, kCenter + Vec2{0, 20}), moveTo(0.1s, kCenter)));
    // Time and place are stored as if this were a hit, so the touch that starts the finale does
    // not score by itself.
    lastHitTime_ = finaleTimer_;
    lastHitPoint_ = at;
    run(scaleBy(0.5s, 2));
  }
  // A touch must be within 300 of the box and more than 0.08 s after the last one that was
  // accepted.
  if (distance(big.position(), at) >= kFinaleReach || finaleTimer_ - lastHitTime_ <= 0.08f) return;
  // Set before the length is tested, so a short stroke also restarts the wait. lastHitPoint_ stays
  // as it was, which lets the distance build up over several moves.
  lastHitTime_ = finaleTimer_;
  // A long stroke across it is a hit.
  if (distance(lastHitPoint_, at) <= kWidth / 3) return;
  lastHitPoint_ = at;
  rushScore(1);
  hitsLabel_->setText(fmt::format("{} HITS", ++hitCount_));
  hitsLabel_->setPosition(big.position());
  hitsLabel_->run(sequence(scaleTo(0.02s, 1.2f), scaleTo(0.04s, 0.8f), scaleTo(0.02s, 1.0f)));
  big.setScale(static_cast<float>(random().getRandomNumber(90, 110)) / 100 * 1.5f);
  big.setRotation(static_cast<float>(15 - random().next() % 50));
  big.run(moveBy(0.1s, {static_cast<float>(20 - random().next() % 40), static_cast<float>(20 - random().next() % 40)}));
  play(random().getRandomNumber(1, 3) == 1 ? "Splatter-Medium-1.mp3" : "Splatter-Medium-2.mp3");
}

void Mode64::hideBigBox() {
  play("Critical.mp3");
  // Hidden and not removed, because update and onTouchMoved still use bigBox_ until the panel
  // comes.
  bigBox_->setVisible(false);
  const auto targets = std::to_array<Vec2>({{0, kHeight + 100},
                                            {kWidth, kHeight + 100},
                                            {-100, kHeight / 2},
                                            {kWidth + 100, kHeight / 2},
                                            {kWidth / 2, -100}});
  for (std::size_t i = 0; i < targets.size(); ++i) {
    add<Sprite>({.at = bigBox_->position(), .z = 9, .scale = bigBox_->scale()}, fmt::format("fuirtSL0{}.png", i + 1))
        .run(moveTo(0.5s, targets[i], kSineIn));
  }
  // The five pieces fly for 0.5 s, which leaves another half second before the panel.
  after(1s, &Mode64::GameOver);
}

// The back dialog: the whole game waits, in silence.

void Mode64::BacktoMainDialog() {
  Assets& assets = context().assets;
  // Sounds under way are cut off, and the pause holds back further ones until the player answers
  // no.
  assets.stopEffects();
  assets.pauseEffects();
  setTouchMode(TouchMode::Off);
  backButton_->setEnabled(false);
  add<BackDialog>({.z = BackDialog::kDepth}, BackDialog::Rules{.pausesGame = true,
                                                               .onYes = [this] { leaveForMenu(); },
                                                               .onNo =
                                                                   [this, &assets] {
                                                                     assets.resumeEffects();
                                                                     setTouchMode(TouchMode::OneByOne);
                                                                     backButton_->setEnabled(true);
                                                                   }});
}

}  // namespace tessaly
