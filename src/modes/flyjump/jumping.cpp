/*
 * Runs one to four lanes of balls that jump over stones. The lane count picks a course, which sets
 * the speeds, sizes, spacing and reward. A touch makes the ball of its lane jump and, the first
 * time, starts the timers of the base class. Every tick moves the stones and tests each of them
 * against every ball, and one hit ends the run for all lanes.
 */
#include "modes/flyjump/jumping.h"

#include <array>

#include "engine/nodes/particles.h"
#include "engine/scene/actions.h"
#include "play/boards/balls.h"

namespace tessaly {
namespace {

/// Twice a number from `lo` to `hi` - 1.
struct EvenRange {
  // The upper bound is left out before doubling: 20 and 40 give even numbers from 40 to 78.
  int lo;
  int hi;

  float draw(Random& random) const { return static_cast<float>(2 * random.getRandomNumber(lo, hi)); }
};

struct Course {
  const char* name;
  const char* playCounter;
  Text caption;
  float captionX;
  int metresPerDiamond;
  float scrollSpeed;
  Seconds stoneInterval;
  EvenRange stoneWidth;
  EvenRange stoneHeight;
  int startPlaces;  ///< A stone starts up to this many tenths of the window, less one, beyond its right edge.
  float fingerRise;
  float fingerScale;
};

// The order matters, since a row is found by its lane count: the first is for one lane, the last
// for four.
constexpr auto kCourses = std::to_array<Course>({
    {"Mode23a", "jumping_single", {"SINGLE", "单排"}, 0.5f, 50, 7, 1.2s, {20, 40}, {30, 65}, 3, 200, 1},
    {"Mode23b", "jumping_double", {"DOUBLE", "双排"}, 0.5f, 50, 7, 2.5s, {15, 25}, {25, 55}, 10, 150, 0.7f},
    {"Mode23c", "jumping_triple", {"TRIPLE", "三排"}, 0.5f, 30, 7, 2.5s, {15, 25}, {25, 55}, 15, 150, 0.7f},
    {"Mode23d", "jumping_quad", {"QUADRUPLE", "四排"}, 0.45f, 10, 6, 2.5s, {10, 20}, {25, 45}, 12, 100, 0.6f},
});

// A lane count outside 1 to 4 makes the lookup throw.
const Course& courseOf(int laneCount) { return kCourses.at(static_cast<std::size_t>(laneCount - 1)); }

constexpr float kJumpHeight = 150;

}  // namespace

Jumping::Jumping(Context& context, int laneCount)
    : DistanceMode(context), laneCount_(laneCount), lanes_(laneCount, 0.35f * kHeight) {}

ModeTraits Jumping::traits() const {
  const Course& course = courseOf(laneCount_);
  ModeTraits traits = distanceTraits(course.name, {"Jumping Mode", "跨栏模式"}, course.playCounter);
  traits.caption = Caption{.text = course.caption, .offset = {{course.captionX, 0.56f}, {0.5f, 0.64f}}};
  traits.touch = TouchMode::AllAtOnce;
  return traits;
}

void Jumping::CreateTiles() {
  const Course& course = courseOf(laneCount_);
  for (const float line : lanes_.lines()) {
    LoopingGround& ground = addGround(line);
    auto& kid = add<Sprite>({.at = Vec2{kWidth / 3, line + 20}, .z = 9, .scale = 0.2f}, drawBall(random()));
    // Runners are added in the order of the lanes' lines, because a touch uses its lane's index to
    // find its runner.
    runners_.push_back({&kid, &add<JumpLock>({}, 0.55s), &ground});
    fingers.addFinger(*this, "helpFinger.png",
                      {.at = Vec2{0.52f * kWidth, kid.y() + course.fingerRise}, .scale = course.fingerScale});
  }
  // The first stones are placed before the run and wait there, as nothing moves them until the
  // first touch.
  createStone();
  after(0.3s, &Jumping::StartPosUpdate);
}

// A lone lane stands on solid ground, whose grass reaches above the line; several stand on thin strips.
LoopingGround& Jumping::addGround(float line) {
  const bool isSolid = laneCount_ == 1;
  if (isSolid) add<ColorLayer>({.z = 8}, kSubsoil, Size{kWidth, line});
  auto& ground = add<LoopingGround>({.z = 9}, isSolid ? "ground.png" : "groundS.png");
  ground.setY(line - ground.height() / 2 + (isSolid ? 22.0f : 0.0f));
  return ground;
}

void Jumping::onTouches(TouchPhase phase, std::span<const Touch> touches) {
  if (phase != TouchPhase::Began) return;
  for (const Touch& touch : touches) {
    // A touch outside the lanes gives no lane and makes no ball jump, but it still starts the run
    // below.
    const std::optional<std::size_t> lane = lanes_.laneAt(toLocal(touch.at).y);
    if (lane && runners_[*lane].lock->take()) kidsJump(*runners_[*lane].kid);
  }
  // Called for every new touch; after the first it has no effect.
  startStones(courseOf(laneCount_).stoneInterval);
}

void Jumping::kidsJump(Node& kid) {
  musicManage.playMusic();
  // The way down equals the way up, so a jump that is not cut short ends at the height it began,
  // after 0.57 seconds.
  kid.run(sequence(moveBy(0.2s, {0, kJumpHeight}, kSineOut), delay(0.02s), moveBy(0.35s, {0, -kJumpHeight}, kSineIn)));
}

// Gives each lane one stone. All of them share a colour, but each has its own size and start, so
// the lanes do not ask for a jump at the same moment as a rule.
void Jumping::createStone() {
  const Course& course = courseOf(laneCount_);
  const Rgb color = colorManage.nextTileColor();
  for (const float line : lanes_.lines()) {
    const Size size{course.stoneWidth.draw(random()), course.stoneHeight.draw(random())};
    // With 15 start places the draw goes up to 14, which puts the stone's left edge at 2.4 window
    // widths.
    const auto x = static_cast<float>((1 + 0.1 * random().getRandomNumber(0, course.startPlaces)) * kWidth);
    stones.add(add<ColorLayer>({.at = Vec2{x, line}, .z = 8}, color, size));
  }
}

void Jumping::AutoMoved() {
  stones.removeIf([](const Node& stone) { return stone.x() <= -50; });
  stones.shift({-courseOf(laneCount_).scrollSpeed, 0});
  for (const Node* stone : stones) {
    for (const Runner& runner : runners_) {
      // Coming down on the rear half of a stone is forgiven.
      Node& kid = *runner.kid;
      // Only the ball's x against the stone's middle decides this: a stone at 200 that is 60 wide
      // no longer hits a ball at 230 or beyond.
      if (kid.x() >= stone->x() + stone->width() / 2 || !meet(*stone, kid)) continue;
      // The first hit ends the run and makes the sound inside the call. A further hit in the same
      // tick gets false and makes its own.
      if (!crash()) musicManage.overSound();  // Two balls hit at once are both heard.
      // Stops the jump, so the ball stays where it was hit.
      kid.stopAllActions();
      add<Particles>({.at = kid.position() + Vec2{20, 0}, .z = 11, .scale = 0.8f}, "particle_bullet.plist");
    }
  }
}

void Jumping::BgPosUpate() {
  // The ground scrolls at the speed of the stones, so they seem to stand on it.
  for (const Runner& runner : runners_) runner.ground->scroll(courseOf(laneCount_).scrollSpeed);
}

// More lanes pay better: 100 metres make 2 diamonds in one lane and 10 in four.
void Jumping::Win() { showDistance(courseOf(laneCount_).metresPerDiamond).addBackdrop("JumpBg.jpg"); }

}  // namespace tessaly
