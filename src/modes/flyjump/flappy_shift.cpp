/*
 * Swings the scroll speed between two limits once the first five seconds are over, and announces
 * each change of direction. The sign of the step is the direction, and both the movement and the
 * announcement read it.
 */
#include "modes/flyjump/flappy_shift.h"

#include <utility>

#include "engine/scene/actions.h"

namespace tessaly {
namespace {

constexpr float kSteadySeconds = 5;
constexpr float kMinScrollSpeed = 4.5f;
constexpr float kMaxScrollSpeed = 15;

}  // namespace

ModeTraits Mode17d::traits() const {
  ModeTraits traits = flappyTraits("Mode17d", "flappy_shift", {"SHIFT", "变速"});
  traits.thanks = Thanks{.key = "isThanksMode17d",
                         .style = Thanks::Style::PictureAndTwoLines,
                         .size = 35,
                         .picture = "thanks02.png",
                         .firstLine = {"Thank a player for", "感谢 一位玩家"},
                         .secondLine = {"this cool idea!", "提供精彩创意!"}};
  return traits;
}

void Mode17d::Zhuzi() {
  // The draw gives 0 to 9, so the gap's top lies from 60 below to 210 above 0.63 of the height.
  CreateZhuzi({kPillarStartX, static_cast<float>(0.63 * kHeight + 30 * (random().getRandomNumber(0, 10) - 2)), 280});
}

void Mode17d::AutoMoved() {
  Mode17::AutoMoved();
  shiftClock_ += 1.0f / kTicksPerSecond;
  if (shiftClock_ < kSteadySeconds) return;
  // The first announcement comes as the steady time ends, when no limit has been met yet.
  if (!std::exchange(shiftStarted_, true)) ChangeTTF();
  if (scrollSpeed >= kMaxScrollSpeed || scrollSpeed <= kMinScrollSpeed) {
    // The step has to turn before the announcement, which reads its sign. The addition below then
    // takes the speed back inside the limits, from 15 to 14.99, so the next tick does not turn it
    // again.
    scrollSpeedStep_ = -scrollSpeedStep_;
    ChangeTTF();
  }
  scrollSpeed += scrollSpeedStep_;
}

void Mode17d::ChangeTTF() {
  const bool faster = scrollSpeedStep_ > 0;
  const Text words = faster ? Text{"Speed Up!", "即将加速!"} : Text{"Slow Down!", "即将减速!"};
  add<Label>({.at = Vec2{kWidth / 2, kHeight - 200}, .z = 9, .scale = 0.1f, .color = faster ? kRed : Rgb{0, 0, 255}},
             tr(words), headline(context(), tr<float>({65, 60})))
      .run(sequence(labelPop(), delay(1.3s), scaleTo(0.1s, 1.3f), scaleTo(0.2s, 0.1f), fadeOut(0.05s), removeSelf()));
}

}  // namespace tessaly
