/*
 * Feeds made-up times to `FramePacer` and counts the ticks it hands out, so nothing here waits for
 * a real clock.
 */
#include "platform/sdl/frame_pacer.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

constexpr FramePacer::Time kStart{1234s};

TEST(FramePacer, SixtyTicksASecondOnADisplayOfAnyRate) {
  for (const double rate : {24.0, 59.94, 60.0, 75.0, 144.0, 1000.0}) {
    FramePacer pacer(kStart);
    int ticks = 0;
    for (int frame = 0; frame <= rate * 100; ++frame) {
      ticks += pacer.takeDueTicks(kStart + std::chrono::round<std::chrono::nanoseconds>(Seconds(frame / rate)));
    }
    // 100 seconds at 60 ticks make 6000, and one more is due at the very start; rounding at the
    // last frame may shift it by one.
    EXPECT_NEAR(ticks, 6001, 1) << rate;
  }
}

TEST(FramePacer, SleepingUntilTheNextTickAlwaysFindsExactlyOneDue) {
  FramePacer pacer(kStart);
  for (int tick = 0; tick < 600; ++tick) {
    ASSERT_EQ(pacer.takeDueTicks(pacer.nextTick()), 1);
    ASSERT_EQ(pacer.takeDueTicks(pacer.nextTick() - 1ns), 0);
  }
  // The first tick fell at `kStart` itself, so after 600 the next is due exactly 10 seconds on,
  // with no rounding piled up.
  EXPECT_EQ(pacer.nextTick(), kStart + 10s);
}

TEST(FramePacer, AStallIsDroppedAndNotMadeUpForLater) {
  FramePacer pacer(kStart);
  EXPECT_EQ(pacer.takeDueTicks(kStart + 5s), FramePacer::kMostTicksAtOnce);
  // 17 ms is just over one tick of 16.67 ms, so a backlog kept from the stall would show as more
  // than 1.
  EXPECT_EQ(pacer.takeDueTicks(kStart + 5s + 17ms), 1);
}

}  // namespace
}  // namespace tessaly
