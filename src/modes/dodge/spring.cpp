/*
 * Sends a ball to and fro between an upper and a lower band while blocks cross its way from the
 * sides. Taps and bounces both turn it through diamondMoveAct, which also flips ballMovingDown_,
 * the flag that step goes by. On each tick step tests for a hit, then the coin, then a bounce, and
 * then may add a block. The coin changes ends each time it is taken, so scoring means travelling
 * the whole way. A crash leaves 0.8 seconds before the result.
 */
#include "modes/dodge/spring.h"

#include <array>
#include <cmath>

#include "engine/nodes/label.h"
#include "engine/scene/actions.h"
#include "play/frame/camera_shock.h"
#include "play/frame/plus_label.h"
#include "play/frame/readouts.h"
#include "services/house_style.h"

namespace tessaly {
namespace {

// The pictures' sizes shape the game: the ball's sets the rows and the blocks, the coin's where it is taken.
constexpr float kBallPicture = 72;
constexpr float kBandPicture = 480;
constexpr float kCoinPicture = 60;
constexpr float kBallScale = 0.6f;
constexpr float kBall = kBallScale * kBallPicture;
constexpr float kPost = 0.8f * kBallPicture;
// Comes to 86.4, the same as the side of a large block (2 * 0.6 * 72), so a large block is exactly
// as high as its row.
constexpr float kRow = 1.2f * kBallPicture;
constexpr Vec2 kUpperPoint{kWidth / 2, 0.85f * kHeight + 30};
constexpr Vec2 kLowerPoint{kWidth / 2, 0.15f * kHeight + 30};
// The two points are 0.7 of the window's height apart, so an unbroken trip between them would take
// kHeight / 1000 seconds.
constexpr float kBallSpeed = 700;
constexpr int kSpawnFrames = 45;
constexpr std::size_t kMostCrossing = 6;
constexpr std::string_view kSheet = "boardPieces.plist";

constexpr auto kCaptions = std::to_array<Text>(
    {{"MODE1", "模式1"}, {"MODE2", "模式2"}, {"MODE3", "模式3"}, {"MODE4", "模式4"}, {"MODE5", "模式6"}});
constexpr Text kOtherCaption{"MODE6", "模式6"};
constexpr std::array kBallColours{Rgb{255, 41, 77}, Rgb{255, 112, 0}, Rgb{0, 203, 31}};

/// Touching is overlapping.
bool meets(const Rect& a, const Rect& b) {
  return a.left() <= b.right() && b.left() <= a.right() && a.bottom() <= b.top() && b.bottom() <= a.top();
}

}  // namespace

ModeTraits Mode72::traits() const {
  return {
      .title = {"Spring Mode", "蹦极模式"},
      .caption = Caption{.text = subMode_.isIn(kCaptions) ? subMode_.pick(kCaptions) : kOtherCaption, .size = {43, 42}},
      .best = Record::highestScore(subMode_.key("bestNumMode72")),
      // Counted, but never shown: the finger says it all.
      .help = Help{.beginnerKey = subMode_.key("beginnerMode72"),
                   .shown = Help::FirstBuilds{subMode_.key("playNumberMode72"), 0},
                   .title = {"TESSALY", "弹来弹去"},
                   .hint = {"Try to get a high score.", "勇往直前，超越自我吧！"}},
      .exits = {.returnPage = MenuPage::Third, .shareAlsoRates = true},
      .panelDepth = 18,
      .newBestDepth = 22,
      .interstitial = ModeTraits::Interstitial::Counted,
  };
}

void Mode72::CreateTiles() {
  scoreLabel_ = &addScoreLabel(*this, 10);
  addPlate(*this);
  Sprite& finger = fingers_.addFinger(*this, "helpFinger_basic.png", {.at = Vec2{kWidth / 2, 0.65f * kHeight}});
  fingers_.add(add<Label>({.at = finger.position(), .z = 9}, tr({"Tap To Change Direction", "点击屏幕 改变小球方向"}),
                          isChinese() ? headline(context(), 38) : arialBold(34)));

  // Draws 1 to 3, the upper bound being excluded. The number ties together the ball's picture, its
  // tail and its colour: 2 takes sBall02.png, ballTailParticle2.plist and the second colour.
  const int number = random().getRandomNumber(1, 4);
  const std::string ballPicture = "sBall0" + std::to_string(number) + ".png";
  ballColour_ = kBallColours[static_cast<std::size_t>(number - 1)];
  ball_ = &add<Sprite>({.at = kCenter, .z = 8, .scale = kBallScale}, ballPicture);
  ballTail_ = &add<Particles>({.at = kCenter - Vec2{0, kBallPicture / 2}, .z = 7},
                              "ballTailParticle" + std::to_string(number) + ".plist", Particles::WhenDone::Stay);
  ballTail_->setPositions(Particles::Positions::Free);
  upperBand_ =
      &add<Sprite>({.at = kUpperPoint, .rotation = 180, .color = ballColour_}, PictureName{"pijin0.png", kSheet});
  lowerBand_ = &add<Sprite>({.at = kLowerPoint, .color = ballColour_}, PictureName{"pijin0.png", kSheet});
  // Comes to 240 + 36 - 10 = 266. The end balls, 57.6 wide at their scale, start at 237.2 from the
  // middle and so just overlap the band's end at 240.
  const float reach = kBandPicture / 2 + kBallPicture / 2 - 10;
  for (const float side : {-1.0f, 1.0f}) {
    add<Sprite>({.at = kUpperPoint + Vec2{side * reach, -8}, .scale = 0.8f}, ballPicture);
    add<Sprite>({.at = kLowerPoint + Vec2{side * reach, 8}, .scale = 0.8f}, ballPicture);
  }
  coin_ = &add<Sprite>({.at = kUpperPoint - Vec2{0, kCoinPicture / 2 + 8}, .scale = 0.7f}, "coin.png");
  coin_->run(bob(0.5s, {0, 5}));
  // Rounded down, so that a part of a row at the top is not used.
  rows_ = static_cast<int>((0.7f * kHeight - kPost) / kRow);
}

bool Mode72::onTouchBegan(const Touch& /*touch*/) {
  if (startRun()) {
    fingers_.fadeAway();
    everyTick(&Mode72::step);
  } else {
    musicManage.playMusic();
  }
  diamondMoveAct();
  return true;
}

// Turns the ball round from wherever it is. The old move has to be stopped first, or both would
// pull at the ball. The time follows from the distance left, which keeps the speed at 700: 350 to
// go takes half a second.
void Mode72::diamondMoveAct() {
  ball_->stopAllActions();
  const Vec2 to = ballMovingDown_ ? kUpperPoint : kLowerPoint;
  ball_->run(moveTo(Seconds(std::abs(to.y - ball_->y()) / kBallSpeed), to));
  ballMovingDown_ = !ballMovingDown_;
}

void Mode72::step() {
  const Rect ball = ball_->boundingBox();
  for (const auto& [number, block] : blocks_.byNumber()) {
    if (meets(block->boundingBox(), ball)) {
      crash();
      // One hit is enough, and crash acts on the blocks this loop is walking over.
      break;
    }
  }
  ++framesSinceSpawn_;
  getIntegralAndSetScoreImage();

  const float halfHeight = 0.3f * kBallPicture;
  // The ball heads for the band's point itself but turns when its edge gets there, 21.6 short of
  // it. Testing the direction as well matters: a bounce flips the flag, so the ball does not
  // bounce again on the next tick while still near the band.
  if (!ballMovingDown_ && ball_->y() + halfHeight >= kUpperPoint.y) {
    bounce(*upperBand_);
  } else if (ballMovingDown_ && ball_->y() - halfHeight <= kLowerPoint.y) {
    bounce(*lowerBand_);
  }

  // With six blocks crossing, the frame count is not reset, so the next block comes as soon as one
  // has left. Otherwise 45 frames lie between two of them.
  if (framesSinceSpawn_ >= kSpawnFrames && blocks_.size() < kMostCrossing) {
    framesSinceSpawn_ = 0;
    createMonster();
    // Goes up even if createMonster found no free row. That number is then skipped, and no number
    // is used twice.
    ++diamondCount_;
  }
  // The tail sits on the side the ball is coming from: above it on the way down, below it on the
  // way up.
  ballTail_->setPosition(ball_->position() + Vec2{0, ballMovingDown_ ? halfHeight : -halfHeight});
}

void Mode72::bounce(Sprite& band) {
  band.setPicture(PictureName{"pijin1.png", kSheet});
  band.after(0.1s, [&band] { band.setPicture(PictureName{"pijin0.png", kSheet}); });
  musicManage.play(Effect::jumpSmallSound);
  diamondMoveAct();
  CameraShockBig(*this, 0.5f);
}

// Takes the coin by height alone, as ball and coin share the window's middle. Both tests use the
// top of the unscaled ball picture, 36 above its centre. Leaving the coin's bobbing aside, the
// upper coin is taken when the ball's centre is less than 104 below the upper point, and the lower
// one when it is less than 32 above the lower point.
void Mode72::getIntegralAndSetScoreImage() {
  const float top = ball_->y() + kBallPicture / 2;
  if (coinAtTop_ && top > coin_->y() - kCoinPicture / 2) {
    coinAtTop_ = false;
    coin_->setPosition(kLowerPoint + Vec2{0, kCoinPicture / 2 + 8});
  } else if (!coinAtTop_ && top < coin_->y() + kCoinPicture / 2) {
    coinAtTop_ = true;
    coin_->setPosition(kUpperPoint - Vec2{0, kCoinPicture / 2 + 8});
  } else {
    return;
  }
  scoreLabel_->setText(std::to_string(++score_));
  scoreLabel_->run(labelPop());
  addPlusLabel(*this, ball_->position(), 1);
}

void Mode72::createMonster() {
  // Each of the three draws is 5 in 9: the small block, the left side, the fast speed.
  const Size size = random().getRandomNumber(1, 10) <= 5 ? Size{kBall, kBall} : Size{2 * kBall, 2 * kBall};
  const bool fromLeft = random().getRandomNumber(1, 10) <= 5;
  // A row takes one block at a time, so a fast block can't run into a slow one or meet one from
  // the other side.
  std::vector<int> free;
  for (int row = 0; row < rows_; ++row) {
    const bool isTaken = std::ranges::any_of(blocks_.byNumber(),
                                             [&](const auto& entry) { return blocks_.laneOf(*entry.second) == row; });
    if (!isTaken) free.push_back(row);
  }
  // With every row taken, no block comes this time.
  if (free.empty()) return;
  const int row = free[static_cast<std::size_t>(random().getRandomNumber(0, static_cast<int>(free.size())))];
  const Vec2 at{fromLeft ? -size.width : kWidth, kLowerPoint.y + static_cast<float>(row) * kRow + 0.7f * kPost};
  const float speed = random().getRandomNumber(1, 10) <= 5 ? 450.0f : 300.0f;
  // Enough to take either size out of sight: a large block from the left starts at -86.4 and ends
  // 43.2 beyond the right edge, and one from the right ends with its right side at -43.2.
  const float way = kWidth + 3 * kBall;

  ColorLayer& block = blocks_.add(
      *this, diamondCount_,
      {.color = colorManage.nextTileColor(), .size = size, .trail = {fromLeft ? -size.width : size.width, 0}}, at, row);
  // The block is removed when its way is done, which also frees its row and its place among the
  // six.
  block.run(sequence(moveTo(Seconds(way / speed), at + Vec2{fromLeft ? way : -way, 0}),
                     call([this, &block] { blocks_.remove(block); })));
}

void Mode72::crash() {
  if (!endRun()) return;
  // The ball is gone, but taps still turn it round until the panel opens.
  RealStart();
  add<Particles>({.at = ball_->position(), .z = 8, .scale = 1.3f}, "tileparticleWhite.plist")
      .setColors(ballColour_, ballColour_);
  ball_->setVisible(false);
  ballTail_->setVisible(false);
  musicManage.overSound();
  blocks_.stop(false);
  CameraShockBig(*this, 3);
  unschedule(&Mode72::step);
  after(0.8s, &Mode72::GameOver);
}

void Mode72::GameOver() {
  // Ends the taps that crash still let through, before the panel opens.
  setTouchMode(TouchMode::Off);
  showResult({.color = {0, 198, 234}, .score = score_, .diamonds = score_});
}

}  // namespace tessaly
