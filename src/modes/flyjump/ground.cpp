/*
 * Lets a ball leap between platforms, which are the lower pillars of pairs that scroll past. A tap
 * clears the standing and landing flags and starts a leap; the tick then moves the pillars, moves
 * the ball if it is not standing, and tests every pillar for a landing or a crash. The starting
 * ground sits in the same list as the pillars, so it scrolls and is tested like them.
 */
#include "modes/flyjump/ground.h"

#include <array>
#include <utility>

#include "play/boards/balls.h"

namespace tessaly {
namespace {

struct Level {
  float gapHeight;
  Seconds pillarInterval;
  float edgeMargin;
  float pillarWidth;
  float widthPerStep;  ///< A higher pillar is a wider one.
  bool alternates;     ///< Between the highest step and nearly the lowest, in place of a draw.
};

constexpr auto kLevels = std::to_array<Level>({
    {250, 2.0s, 250, 450, 0, false},
    {230, 1.8s, 150, 275, 15, false},
    {210, 1.8s, 50, 268, 16, false},
    {200, 1.7s, 50, 400, 0, true},
});

constexpr std::array kColors{Rgb{244, 164, 96}, Rgb{138, 123, 194}, Rgb{0, 198, 234}};
constexpr int kTopStep = 15;
// Marks the ground that the ball starts on, where a landing earns no point.
constexpr int kStartGroundTag = 111;
constexpr float kSpeed = 7;
constexpr float kBandHeight = 30;
constexpr float kBallScale = 0.8f;

}  // namespace

ModeTraits Mode39::traits() const {
  return {
      .title = {"Ground Mode", "走壁模式"},
      .titleLook = {.size = {70, 90}},
      .playCounter = "ground",
      .best = Record::highestScore(subMode_.key("bestNumMode39")),
      .help = Help{.beginnerKey = subMode_.key("beginnerMode39"),
                   .shown = Help::FirstBuilds{subMode_.key("playNumberMode39"), 5},
                   .title = {"Tap Tap Tap!", "飞檐走壁!"},
                   .hint = {"Jump onto the ground", "快来试试自己的身手吧"},
                   .hintSize = {37, 38}},
      .exits = {.returnPage = MenuPage::Second},
      .panelDepth = kPanelDepth,
      .newBestDepth = kNewBestDepth,
  };
}

void Mode39::CreateTiles() {
  auto& startGround = pillars_.add(
      add<ColorLayer>({.z = 2, .tag = kStartGroundTag}, random().pick(kColors), Size{1.5f * kWidth, kHeight / 3}));
  pave(startGround, startGround.width() / 3, 255);

  ball = &add<SmallBall>({.z = kBallDepth, .scale = kBallScale});
  // The ball's middle goes half its scaled height above the ground, as it does after each landing.
  ball->setPosition({kWidth / 4, startGround.height() + kBallScale / 2 * ball->height()});
  fingers.addFinger(*this, localPicture(context(), "helpFinger_ground"),
                    {.at = ball->position() + Vec2{-5, 40}, .anchor = anchor::kBottomLeft});
  // The drop after a crash begins at the speed with which a leap starts to fall, in place of the
  // base's own.
  deathFallSpeed = Flapper::kLeap.fallStart;
}

// A label opacity of zero means no label is made at all, only the grey band.
void Mode39::pave(Node& platform, float labelX, std::uint8_t labelOpacity) {
  const float bandY = platform.height() - kBandHeight;
  platform.add<ColorLayer>({.at = Vec2{0, bandY}, .z = 1}, Rgb{200, 200, 200}, Size{platform.width(), kBandHeight});
  if (labelOpacity == 0) return;
  platform.add<Label>({.at = Vec2{labelX, bandY - 25}, .z = 2, .opacity = labelOpacity}, tr({"GROUND", "地面"}),
                      Font{tr({"Verdana", "Arial"}), 40});
}

Seconds Mode39::pillarInterval() const { return subMode_.pick(kLevels).pillarInterval; }

void Mode39::Zhuzi() {
  const Level& level = subMode_.pick(kLevels);
  const int drawn = random().getRandomNumber(0, kTopStep + 1);
  // A draw gives 0 to 15. The alternating level takes 15 for even counts and 1 for odd ones, so
  // its first pillar is a highest one.
  const auto step = static_cast<float>(!level.alternates ? drawn : pillarCount_ % 2 == 0 ? kTopStep : 1);
  // Step 0 puts the gap's top here and step 15 puts it one margin below the window's top. In the
  // first level that is 250 + 250 + 100 = 600, so the lowest platform is 350 high.
  const float lowest = level.edgeMargin + level.gapHeight + 100;
  const float gapTop = lowest + (kHeight - level.edgeMargin - lowest) * step / kTopStep;

  // The width grows with the step: in the second level step 15 gives 275 + 15 * 15 = 500.
  Node& platform = pillars_
                       .addPair(*this, {2 * kWidth, gapTop, level.gapHeight},
                                {level.pillarWidth + level.widthPerStep * step, 1000}, colorManage.nextTileColor())
                       .lower;
  // Only the first two pillars are labelled, more faintly than the starting ground.
  pave(platform, platform.width() / 2, pillarCount_++ < 2 ? 150 : 0);
}

// Clearing both flags lets the ball move again and lets its next landing count.
void Mode39::onTap() {
  isStanding_ = false;
  landingCounted_ = false;
  flapper_.flap();
}

void Mode39::AutoMoved() {
  pillars_.shift({-kSpeed, 0});
  pillars_.removeIf([](const Node& pillar) { return pillar.x() <= -pillar.width(); });
}

void Mode39::HoresDown() {
  if (!isStanding_) ball->shift({0, flapper_.step()});
}

void Mode39::Score() {
  for (Node* pillar : pillars_) {
    if (!meet(*pillar, *ball)) {
      isStanding_ = false;
      continue;
    }
    flapper_.fallAt(6);
    // An upper pillar can never be landed on. On a lower one the ball's middle may be up to 10
    // below the top: with the top at 400, 390 is a landing and 389 ends the run.
    const bool isOnTop = !hasState(*pillar, Barrier::State::Scoring) && ball->y() >= pillar->boundingBox().top() - 10;
    isOnTop ? land(*pillar) : GameOver();
  }
  if (ball->y() <= ball->height()) GameOver();
  keepUnderCeiling();
}

// Called on every tick that finds the ball on a platform, so the height is set each time, but the
// sound and the point come once for each tap.
void Mode39::land(const Node& platform) {
  isStanding_ = true;
  ball->setY(platform.boundingBox().top() + kBallScale / 2 * ball->height());
  if (std::exchange(landingCounted_, true)) return;
  musicManage.play(Effect::ontoGroundSound);
  // Tested after the sound, so landing back on the starting ground is heard but not scored.
  if (platform.tag() == kStartGroundTag) return;
  addScore(1);
  popScore();
}

void Mode39::GameOver2() { showResult({.color = random().pick(kColors), .score = score, .diamonds = score}); }

}  // namespace tessaly
