/*
 * Feeds hand-made SDL events to an `InputMapper` and compares what it passes on with the lines
 * expected. The fixture's callbacks write touches, wheel turns and back presses into `seen` as
 * text, which `take` hands over and empties, while the latest tilt is kept apart. A mouse move
 * waits for `ticks` or for the release, and tilt is read after `ticks`. The tests of focus also
 * steer the answer that the mapper gets about a missed release.
 */
#include "platform/sdl/input_mapper.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace tessaly {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The window shows the game at half size, with a bar of 40 on either side.
struct InputMapperTest : testing::Test {
  // `which` is the button and goes to the event's `button`; the event's own `which` takes `mouse`,
  // where SDL_TOUCH_MOUSEID marks a press made up from a finger.
  void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    input.handle({.button = {.type = type, .which = mouse, .button = which, .x = x, .y = y}});
  }
  void motion(int x, int y) { input.handle({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
  void wheel(int x, int y, float notchesUp, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    input.handle(
        {.wheel = {.type = SDL_MOUSEWHEEL, .direction = direction, .preciseY = notchesUp, .mouseX = x, .mouseY = y}});
  }
  // `x` and `y` are fractions of the window, bars included: 0.25 of 400 is 100, which is (100 -
  // 40) * 2 = 120 in the game.
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    input.handle({.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = x, .y = y}});
  }
  // The event's `repeat` stays zero even where a test repeats a key, so the mapper can tell a
  // repeat only by remembering what is held.
  void key(Uint32 type, SDL_Keycode code) { input.handle({.key = {.type = type, .keysym = {.sym = code}}}); }
  void ticks(int count) {
    while (count-- > 0) input.beforeTick();
  }
  void record(TouchPhase phase, Finger touch) {
    // Indexed by the value of the phase, so the order must follow that of `TouchPhase`.
    constexpr std::array kPhases{"began", "moved", "ended", "cancelled"};
    seen.push_back(
        fmt::format("{} {} {:.0f},{:.0f}", kPhases[static_cast<int>(phase)], touch.id, touch.at.x, touch.at.y));
  }
  std::vector<std::string> take() { return std::exchange(seen, {}); }

  std::vector<std::string> seen;
  Vec2 tilt;
  // The game is 640 × 1136 with y upwards, so (50, 68) in the window becomes ((50 - 40) * 2, (568
  // - 68) * 2) = (20, 1000). The callbacks read the members when called, so a test may change an
  // answer halfway.
  InputMapper input{
      {400, 568},
      {.touch = [this](TouchPhase phase, Finger touch) { record(phase, touch); },
       .tilt = [this](Vec2 reading) { tilt = reading; },
       .wheel =
           [this](Vec2 at, Vec2 notches) {
             seen.push_back(fmt::format("wheel {:.0f},{:.0f} by {},{}", at.x, at.y, notches.x, notches.y));
           },
       .back = [this] { seen.emplace_back("back"); },
       .takesSwipes = [this] { return takesSwipes; }},
      [this] { return releaseMissed; }};
  bool takesSwipes = false;
  /// What SDL and the system say of the button when the game comes back.
  bool releaseMissed = false;
};

TEST_F(InputMapperTest, TheMousePressesAtOnceAndMovesOnceATick) {
  button(SDL_MOUSEBUTTONDOWN, 50, 68);
  EXPECT_THAT(take(), ElementsAre("began 0 20,1000"));
  // Both moves fall before one tick, and only the last position comes out: (70 - 40) * 2 = 60. The
  // second tick has nothing new to tell.
  motion(60, 68);
  motion(70, 68);
  ticks(2);
  EXPECT_THAT(take(), ElementsAre("moved 0 60,1000"));
  // The release first passes on the move that no tick has, then ends there. A touch begun in the
  // game may end on a bar, at (10 - 40) * 2 = -60.
  button(SDL_MOUSEBUTTONUP, 10, 68);
  EXPECT_THAT(take(), ElementsAre("moved 0 -60,1000", "ended 0 -60,1000"));

  // Now at full size, with bars of 100 above and below: 1136 - (200 - 100) = 1036.
  input.resize({640, 1336});
  button(SDL_MOUSEBUTTONDOWN, 50, 200);
  button(SDL_MOUSEBUTTONUP, 50, 200);
  EXPECT_THAT(take(), ElementsAre("began 0 50,1036", "ended 0 50,1036"));
}

TEST_F(InputMapperTest, TheWheelIsNoTouchAndTurnsWhereThePointerIsAsTheSystemScrolls) {
  button(SDL_MOUSEBUTTONDOWN, 50, 68);
  wheel(50, 68, -1);
  wheel(60, 100, 0.5f, SDL_MOUSEWHEEL_FLIPPED);  // A touchpad, scrolling naturally.
  ticks(1);
  button(SDL_MOUSEBUTTONUP, 50, 68);
  EXPECT_THAT(take(),
              ElementsAre("began 0 20,1000", "wheel 20,1000 by 0,-1", "wheel 40,936 by 0,0.5", "ended 0 20,1000"));
}

TEST_F(InputMapperTest, BarsOtherButtonsHoveringAndEchoesOfFingersAreNoTouch) {
  // One pixel left of the game, which starts at 40. The motion and release that follow lie within
  // the game, yet must not turn this press into a touch.
  button(SDL_MOUSEBUTTONDOWN, 39, 100);
  button(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_RIGHT);
  button(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  motion(200, 200);
  ticks(1);
  button(SDL_MOUSEBUTTONUP, 200, 200);
  EXPECT_THAT(take(), IsEmpty());
}

// Their cancel is the engine's, as the game leaves the front.
TEST_F(InputMapperTest, FingersStayApartAndEndNothingOnceTheGameHasLeft) {
  // Identifiers too large for 32 bits come out as small numbers. Number 1 is free again once this
  // finger ends, so the finger after `comeBack` gets it.
  finger(SDL_FINGERDOWN, 1LL << 40, 0.5f, 0.5f);
  finger(SDL_FINGERDOWN, 2LL << 40, 0.25f, 0.25f);
  finger(SDL_FINGERMOTION, 2LL << 40, 0.25f, 0.75f);
  finger(SDL_FINGERUP, 1LL << 40, 0.5f, 0.5f);
  input.leave();
  finger(SDL_FINGERMOTION, 2LL << 40, 0.25f, 0.5f);
  finger(SDL_FINGERUP, 2LL << 40, 0.25f, 0.75f);
  input.comeBack();
  finger(SDL_FINGERDOWN, 2LL << 40, 0.5f, 0.5f);
  EXPECT_THAT(take(), ElementsAre("began 1 320,568", "began 2 120,852", "moved 2 120,284", "ended 1 320,568",
                                  "began 1 320,568"));
}

// As SDL delivers them: a release made in another window goes unheard, and then SDL takes the next press for a repeat
// and reports only its release. A press held all along is let go where the game hears it, and ends nothing.
TEST_F(InputMapperTest, APressCutByTheFocusNeverTapsAndTheFirstClickAfterAMissedReleaseDoes) {
  const auto press = [this](int x, int y) { button(SDL_MOUSEBUTTONDOWN, x, y); };
  const auto release = [this](int x, int y) { button(SDL_MOUSEBUTTONUP, x, y); };
  const auto drag = [this](int x, int y) {
    motion(x, y);
    ticks(1);
  };
  const auto away = [this] { input.leave(); };
  const auto back = [this](bool missed) {
    releaseMissed = missed;
    input.comeBack();
  };
  struct Case {
    const char* what;
    std::function<void()> play;
    std::vector<std::string> touches;
  };
  // All cases play on one mapper, so each ends with the button up: a press left held would change
  // the next case.
  const Case cases[] = {
      {"held through, let go in the game",
       [&] {
         press(50, 68);
         drag(50, 200);
         away();
         back(false);
         drag(50, 300);
         release(50, 300);
       },
       {"began 0 20,1000", "moved 0 20,736"}},
      {"held through two changes of focus",
       [&] {
         press(50, 68);
         away();
         back(false);
         away();
         back(false);
         release(100, 200);
         press(60, 68);
         release(60, 68);
       },
       {"began 0 20,1000", "began 0 40,1000", "ended 0 40,1000"}},
      {"let go in another window, then a click",
       [&] {
         press(50, 68);
         away();
         back(true);
         drag(100, 200);
         // The press of this click never arrived, so its release stands for both, at (120, 736).
         // The drag before it gives nothing.
         release(100, 200);
         press(60, 68);
         release(60, 68);
       },
       {"began 0 20,1000", "began 0 120,736", "ended 0 120,736", "began 0 40,1000", "ended 0 40,1000"}},
      {"held through one change, let go in another window in the next",
       [&] {
         press(50, 68);
         away();
         back(false);
         away();
         back(true);
         release(100, 200);
       },
       {"began 0 20,1000", "began 0 120,736", "ended 0 120,736"}},
      {"let go in another window where SDL heard it",
       [&] {
         press(50, 68);
         away();
         // Heard while away, this ends the hold without a touch, so the next press is an ordinary
         // one.
         release(50, 68);
         back(false);
         press(60, 68);
         release(60, 68);
       },
       {"began 0 20,1000", "began 0 40,1000", "ended 0 40,1000"}},
      {"let go in another window, then a click that brings the focus",
       [&] {
         press(50, 68);
         away();
         // True only during the motion: the mapper has to ask while the game is still away, since
         // by `comeBack` the new press makes the button look held.
         releaseMissed = true;
         motion(60, 68);  // Over the window, then down again.
         releaseMissed = false;
         back(false);
         release(60, 68);
       },
       {"began 0 20,1000", "began 0 40,1000", "ended 0 40,1000"}},
      {"held through, moved over the window and let go in it",
       [&] {
         press(50, 68);
         away();
         motion(60, 68);
         back(false);
         release(60, 68);
       },
       {"began 0 20,1000"}},
      // SDL holds a press on the bars all the same.
      {"on the bars, let go in another window, then a click",
       [&] {
         press(10, 68);
         away();
         back(true);
         release(100, 200);
       },
       {"began 0 120,736", "ended 0 120,736"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    test.play();
    EXPECT_EQ(take(), test.touches);
  }
}

TEST_F(InputMapperTest, ArrowsAndTheAccelerometerTiltAndEscapeGoesBackOnce) {
  key(SDL_KEYDOWN, SDLK_LEFT);
  ticks(1);
  const float first = tilt.x;
  ticks(30);
  EXPECT_LT(first, 0);
  EXPECT_LT(tilt.x, first);
  key(SDL_KEYDOWN, SDLK_RIGHT);
  key(SDL_KEYUP, SDLK_LEFT);
  ticks(30);
  EXPECT_GT(tilt.x, 0);
  key(SDL_KEYUP, SDLK_RIGHT);
  ticks(30);
  EXPECT_EQ(tilt, Vec2{});

  // Gravity is divided out and the sign turned: -g / 2 gives 0.5.
  input.handle({.sensor = {.type = SDL_SENSORUPDATE, .data = {-SDL_STANDARD_GRAVITY / 2}}});  // The right edge is down.
  ticks(1);
  EXPECT_FLOAT_EQ(tilt.x, 0.5f);

  key(SDL_KEYDOWN, SDLK_ESCAPE);
  key(SDL_KEYDOWN, SDLK_ESCAPE);  // The key repeats.
  EXPECT_THAT(take(), ElementsAre("back"));
}

TEST_F(InputMapperTest, OnAScreenThatTakesSwipesAnArrowIsASwipeOfTwoStepsFromTheMiddle) {
  takesSwipes = true;
  button(SDL_MOUSEBUTTONDOWN, 50, 68);
  // Comes out without a tick, as a finger of its own beside the mouse's 0: from 320 to 300 to 280.
  // The upward arrow raises y instead, from 568 to 608.
  key(SDL_KEYDOWN, SDLK_LEFT);
  key(SDL_KEYDOWN, SDLK_LEFT);  // The key repeats.
  key(SDL_KEYUP, SDLK_LEFT);
  key(SDL_KEYDOWN, SDLK_UP);
  key(SDL_KEYDOWN, SDLK_a);
  EXPECT_THAT(take(),
              ElementsAre("began 0 20,1000", "began 1 320,568", "moved 1 300,568", "moved 1 280,568", "ended 1 280,568",
                          "began 1 320,568", "moved 1 320,588", "moved 1 320,608", "ended 1 320,608"));

  takesSwipes = false;
  key(SDL_KEYDOWN, SDLK_DOWN);
  EXPECT_THAT(take(), IsEmpty());
}

}  // namespace
}  // namespace tessaly
