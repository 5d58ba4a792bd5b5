/*
 * Runs a tapping game against draining energy, in which rings of balls turn about the centre and
 * one ball in each has another colour. CreateTiles builds three rings and starts update, which
 * turns them, drains the energy and redraws its bar at each tick. A touch is judged against the
 * ring at kOuterStage alone: the odd ball pays energy and moves the remaining rings one stage out,
 * other touches cost energy. Touches only change energy_; update notices when it is below zero and
 * starts the closing steps timeOut, timeOut2 and GameOver.
 */
#include "modes/puzzles/rotate.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/scene/actions.h"
#include "play/boards/clouds.h"
#include "play/frame/camera_shock.h"
#include "play/frame/readouts.h"
#include "services/house_style.h"

namespace tessaly {
namespace {

constexpr Rgb kPanelColor{175, 86, 216};
// Read at subMode() - 1 like kCaptions and kCounters, so sub mode 1 has five balls and sub mode 5
// twelve; the three tables must keep the same length and order.
constexpr auto kBallCounts = std::to_array({5, 6, 8, 10, 12});
constexpr auto kCaptions = std::to_array<Text>(
    {{"EASY", "简单"}, {"NORMAL", "正常"}, {"HARD", "困难"}, {"VERYHARD", "疯狂"}, {"INFERNO", "神人"}});
constexpr auto kCounters =
    std::to_array({"rotate_easy", "rotate_normal", "rotate_hard", "rotate_veryhard", "rotate_inferno"});
/// The scale of a ring at each stage, from the middle out; the solved ring leaves at the last.
constexpr auto kStageScale = std::to_array({0.0f, 0.2f, 0.5f, 1.0f, 1.5f});
// Index of scale 1.0 in kStageScale; only a ring at this stage takes taps.
constexpr int kOuterStage = 3;
constexpr float kRadius = 250;
constexpr float kTapRadius = 120;
constexpr float kFullEnergy = 100;
constexpr float kDrainPerSecond = 10;
constexpr float kHitEnergy = 10;
constexpr float kPenalty = 20;
constexpr int kOddTag = 1;
constexpr Vec2 kTopBar{kWidth / 2 - 110, kHeight - 50};

}  // namespace

/// One ring of balls, turned by the game each frame. Ball 0, at the top, is the odd one.
class Mode63::Ring final : public Node {
 public:
  Ring(Context& context, float speed, int stage) : Node(context), speed_(speed), stage_(stage) {}

  void turn(float dt) {
    angle_ += speed_ * dt;
    setRotation(angle_);
  }
  void stop() { speed_ = 0; }
  int stage() const { return stage_; }
  int promote() { return ++stage_; }

 private:
  float angle_ = 0;
  float speed_;
  int stage_;
};

ModeTraits Mode63::traits() const {
  ModeTraits traits = puzzleTraits({"Rotate Mode", "旋木模式"}, MenuPage::Third);
  traits.caption = Caption{.text = kCaptions[subMode() - 1]};
  traits.playCounter = kCounters[subMode() - 1];
  return traits;
}

void Mode63::CreateTiles() {
  reseedFromClock(context());
  colourCursor_ = random().getRandomNumber(0, kPuzzleColors);
  // Must come before the first createNode, which takes its colours from the shuffled order.
  shuffle();
  // Each scale repeats the kStageScale entry of its stage, 1.0 for stage 3, so that later
  // promotions carry on from the right size.
  createNode(100, 1.0f, 3);
  createNode(150, 0.5f, 2);
  createNode(200, 0.2f, 1);

  helpFinger_ = &add<Sprite>({.at = kCenter, .z = 9, .scale = 0.9f},
                             PictureName{localPicture(context(), "helpFinger_rotate"), "helpFingers.plist"});
  scoreLabel_ = &addScoreLabel(*this, 10, kTopBar);
  add<Clouds>({.z = kBackgroundDepth}, 60);

  add<Sprite>({.at = kTopBar, .z = 9, .scale = 1.1125f, .color = Rgb{200, 200, 200}}, "ball63.png");
  const Vec2 barStart = kTopBar + Vec2{30, 0};
  add<Sprite>({.at = barStart, .z = 7, .anchor = anchor::kLeft, .opacity = 230}, "numBgCandle.png");
  energyBar_ = &add<Sprite>({.at = barStart, .z = 8, .anchor = anchor::kLeft}, "numBgCandle2.png");
  everyTick(&Mode63::update);
}

void Mode63::shuffle() {
  for (std::size_t placed = 0; placed < colourOrder_.size(); ++placed) {
    int colour = 0;
    // Draws again while the colour is among those already placed, so the array ends up holding
    // each colour once. The search stops at the placed part because the later slots still hold
    // earlier values.
    do {
      colour = random().next() % kPuzzleColors;
    } while (std::find(colourOrder_.begin(), colourOrder_.begin() + static_cast<std::ptrdiff_t>(placed), colour) !=
             colourOrder_.begin() + static_cast<std::ptrdiff_t>(placed));
    colourOrder_[placed] = colour;
  }
}

void Mode63::createNode(float speed, float scale, int stage) {
  const int balls = kBallCounts[subMode() - 1];
  auto& ring = add<Ring>({.at = kCenter, .z = 1, .scale = scale}, random().next() % 2 == 1 ? speed : -speed, stage);
  rings_.push_back(&ring);

  // Stepping through the shuffled order gives each new ring another base colour than the ring made
  // before it.
  colourCursor_ = (colourCursor_ + 1) % kPuzzleColors;
  int odd = colourCursor_;
  while (odd == colourCursor_) odd = random().getRandomNumber(0, kPuzzleColors);
  const Rgb base = createColor(colourOrder_[colourCursor_]);
  const Rgb oddColour = createColor(colourOrder_[odd]);
  for (int i = 0; i < balls; ++i) {
    // Sine for x and cosine for y put ball 0 at (0, 250), the top; with five balls the next ones
    // follow clockwise 72 degrees apart.
    const double theta = i * 2 * std::numbers::pi / balls;
    const Vec2 at{static_cast<float>(kRadius * std::sin(theta)), static_cast<float>(kRadius * std::cos(theta))};
    ring.add<Sprite>({.at = at, .color = i == 0 ? oddColour : base, .tag = i == 0 ? kOddTag : 0}, "ball63.png");
  }
}

bool Mode63::onTouchBegan(const Touch& touch) {
  if (gameOver_) return false;
  // The first touch starts the run and is then judged as a tap like any other.
  if (std::exchange(awaitingFirstTouch_, false)) {
    helpFinger_->run(fadeOut(0.5s));
    startRun();
  }
  const auto outer = std::ranges::find(rings_, kOuterStage, &Ring::stage);
  if (outer == rings_.end()) return false;
  Ring& ring = **outer;
  for (const auto& child : ring.children()) {
    auto& ball = static_cast<Sprite&>(*child);
    // Where the ball is reached from: a point by its lower left corner, which turns and grows with the ring.
    const Vec2 reference = ball.toScreen()({0.5f, 0.5f});
    // The first child within reach decides the tap. With twelve balls at full size, neighbours are
    // about 129 apart, so their reaches of 120 overlap.
    if (std::hypot(reference.x - touch.at.x, reference.y - touch.at.y) >= kTapRadius) continue;
    if (ball.tag() == kOddTag) {
      hit(ring);
    } else {
      kickWrong(ball);
    }
    return false;
  }
  kickOut(ring);
  return false;
}

void Mode63::hit(Ring& ring) {
  energy_ += kHitEnergy;
  musicManage.playMusic();
  scoreLabel_->setText(std::to_string(++score_));
  scoreLabel_->run(labelPop());

  // Out of the list the ring no longer turns or takes taps, and the loop below cannot promote it
  // past the last stage; the node lives on until its action removes it.
  std::erase(rings_, &ring);
  ring.run(sequence(scaleTo(0.3s, kStageScale[4], kSineOut), removeSelf()));
  for (const auto& ball : ring.children()) ball->run(fadeOut(0.3s));

  // The stage changes at once and the size over 0.3 s, so the ring from stage 2 can be tapped
  // while it still grows from 0.5 to 1.0.
  for (Ring* inner : rings_) inner->run(scaleTo(0.3s, kStageScale[inner->promote()], kSineOut));
  createNode(static_cast<float>(random().getRandomNumber(150, 250)), kStageScale[1], 1);
}

void Mode63::kickWrong(Sprite& ball) {
  // An earlier blink may have the ball hidden at this moment.
  ball.setVisible(true);
  ball.run(blink(0.5s, 4));
  miss();
}

// For a tap out of reach of every ball: it costs the same as a wrong ball, and all but the odd one
// blink, which gives the answer away.
void Mode63::kickOut(Ring& ring) {
  miss();
  for (const auto& ball : ring.children()) {
    if (ball->tag() == kOddTag) continue;
    ball->setVisible(true);
    ball->run(blink(0.5s, 4));
  }
}

void Mode63::miss() {
  musicManage.play(Effect::dropSound);
  CameraShockBig(*this, 2);
  // May go below zero, as from 15 to -5; the next update sets it to 0 and ends the run.
  energy_ -= kPenalty;
}

void Mode63::update() {
  for (Ring* ring : rings_) ring->turn(kFrameTime);
  // Without hits a full bar of 100 lasts ten seconds.
  if (!awaitingFirstTouch_ && !gameOver_) energy_ -= kDrainPerSecond * kFrameTime;
  if (energy_ < 0 && !gameOver_) {
    energy_ = 0;
    timeOut();
  } else if (energy_ > kFullEnergy) {
    energy_ = kFullEnergy;
  }
  rushEnergy();
}

void Mode63::rushEnergy() {
  // The bar shows the right-hand part of its picture, from its left end.
  const Size full = energyBar_->picture().source.size;
  // Energy 25 shows the last quarter of the picture, starting at 0.75 of its width.
  const float width = full.width * std::clamp(energy_, 0.0f, kFullEnergy) / kFullEnergy;
  energyBar_->showPart({{full.width - width, 0}, {width, full.height}});
}

void Mode63::timeOut() {
  musicManage.overSound();
  gameOver_ = true;
  endRun();
  for (Ring* ring : rings_) {
    // Only the outer ring freezes, so that its balls can be seen; update goes on turning the
    // others.
    if (ring->stage() == kOuterStage) ring->stop();
  }
  after(0.5s, &Mode63::timeOut2);
}

void Mode63::timeOut2() {
  for (Ring* ring : rings_) ring->run(sequence(scaleBy(0.15s, 1.1f), scaleTo(0.2s, 0.01f)));
  // Waits for the two scalings above, 0.15 s and 0.2 s.
  after(0.35s, &Mode63::GameOver);
}

void Mode63::GameOver() { showPanel(kPanelColor, score_, score_); }

}  // namespace tessaly
