#include "play/boards/held_halves.h"

#include <gmock/gmock.h>

namespace tessaly {
namespace {

constexpr float kLeft = 100;
constexpr float kRight = 500;

struct Step {
  bool down;
  int finger;
  float x;     ///< Where a finger comes down or lifts.
  int expect;  ///< The way after it.
};

struct Case {
  const char* what;
  std::vector<Step> steps;
};

class Halves : public testing::TestWithParam<Case> {};

TEST_P(Halves, TheLastTouchLeadsAndTheOtherHalfTakesOver) {
  HeldHalves halves;
  int step = 0;
  for (const Step& s : GetParam().steps) {
    SCOPED_TRACE(step++);
    EXPECT_EQ(s.down ? halves.press(s.finger, s.x) : halves.release(s.finger), s.expect);
    EXPECT_EQ(halves.way(), s.expect);
  }
}

const std::vector<Case> kCases{
    {"OneFinger", {{true, 1, kLeft, -1}, {false, 1, kLeft, 0}, {true, 2, kRight, 1}, {false, 2, kRight, 0}}},
    {"LiftingTheLeaderHandsOver", {{true, 1, kLeft, -1}, {true, 2, kRight, 1}, {false, 2, kRight, -1}}},
    {"TheOtherHalfComesFirst",
     {{true, 1, kRight, 1},
      {true, 2, kLeft, -1},
      {false, 1, kRight, -1},
      {true, 3, kRight, 1},
      {false, 2, kLeft, 1},
      {false, 3, kRight, 0}}},
    {"TwoFingersOnOneHalf", {{true, 1, kLeft, -1}, {true, 2, kLeft, -1}, {false, 1, kLeft, -1}, {false, 2, kLeft, 0}}},
    // A finger counts where it came down: one that slides over to the other half and lifts there stops the ball.
    {"AFingerLiftsWhereItCameDown", {{true, 1, kLeft, -1}, {false, 1, kRight, 0}}},
    {"AStrangerChangesNothing", {{true, 1, kRight, 1}, {false, 7, kLeft, 1}}},
};
INSTANTIATE_TEST_SUITE_P(, Halves, testing::ValuesIn(kCases), [](const auto& test) { return test.param.what; });

}  // namespace
}  // namespace tessaly
