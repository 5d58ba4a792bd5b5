#include "platform/sdl/input_mapper.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <array>

namespace tessaly {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The window shows the game at half size, with a bar of 40 on either side.
struct InputMapperTest : testing::Test {
  void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    input.handle({.button = {.type = type, .which = mouse, .button = which, .x = x, .y = y}});
  }
  void motion(int x, int y) { input.handle({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
  void wheel(int x, int y, float notchesUp, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    input.handle(
        {.wheel = {.type = SDL_MOUSEWHEEL, .direction = direction, .preciseY = notchesUp, .mouseX = x, .mouseY = y}});
  }
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    input.handle({.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = x, .y = y}});
  }
  void key(Uint32 type, SDL_Keycode code) { input.handle({.key = {.type = type, .keysym = {.sym = code}}}); }
  void window(Uint8 what, int width = 0, int height = 0) {
    input.handle({.window = {.type = SDL_WINDOWEVENT, .event = what, .data1 = width, .data2 = height}});
  }
  void ticks(int count) {
    while (count-- > 0) input.beforeTick();
  }
  void record(TouchPhase phase, Finger touch) {
    constexpr std::array kPhases{"began", "moved", "ended", "cancelled"};
    seen.push_back(
        fmt::format("{} {} {:.0f},{:.0f}", kPhases[static_cast<int>(phase)], touch.id, touch.at.x, touch.at.y));
  }
  std::vector<std::string> take() { return std::exchange(seen, {}); }

  std::vector<std::string> seen;
  Vec2 tilt;
  InputMapper input{
      {400, 568},
      {.touch = [this](TouchPhase phase, Finger touch) { record(phase, touch); },
       .tilt = [this](Vec2 reading) { tilt = reading; },
       .wheel =
           [this](Vec2 at, Vec2 notches) {
             seen.push_back(fmt::format("wheel {:.0f},{:.0f} by {},{}", at.x, at.y, notches.x, notches.y));
           },
       .back = [this] { seen.emplace_back("back"); },
       .takesSwipes = [this] { return takesSwipes; }}};
  bool takesSwipes = false;
};

TEST_F(InputMapperTest, TheMousePressesAtOnceAndMovesOnceATick) {
  button(SDL_MOUSEBUTTONDOWN, 50, 68);
  EXPECT_THAT(take(), ElementsAre("began 0 20,1000"));
  motion(60, 68);
  motion(70, 68);
  ticks(2);
  EXPECT_THAT(take(), ElementsAre("moved 0 60,1000"));
  button(SDL_MOUSEBUTTONUP, 10, 68);
  EXPECT_THAT(take(), ElementsAre("moved 0 -60,1000", "ended 0 -60,1000"));

  window(SDL_WINDOWEVENT_SIZE_CHANGED, 640, 1336);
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
  button(SDL_MOUSEBUTTONDOWN, 39, 100);
  button(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_RIGHT);
  button(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  motion(200, 200);
  ticks(1);
  button(SDL_MOUSEBUTTONUP, 200, 200);
  EXPECT_THAT(take(), IsEmpty());
}

TEST_F(InputMapperTest, FingersStayApartAndAreCancelledWithTheFocus) {
  finger(SDL_FINGERDOWN, 1LL << 40, 0.5f, 0.5f);
  finger(SDL_FINGERDOWN, 2LL << 40, 0.25f, 0.25f);
  finger(SDL_FINGERMOTION, 2LL << 40, 0.25f, 0.75f);
  finger(SDL_FINGERUP, 1LL << 40, 0.5f, 0.5f);
  window(SDL_WINDOWEVENT_FOCUS_LOST);
  finger(SDL_FINGERUP, 2LL << 40, 0.25f, 0.75f);
  EXPECT_THAT(take(), ElementsAre("began 1 320,568", "began 2 120,852", "moved 2 120,284", "ended 1 320,568",
                                  "cancelled 2 120,284"));
}

// As SDL delivers them: it never hears the release made in the other window, takes the next press for a repeat and
// reports only its release.
TEST_F(InputMapperTest, AfterAPressCutByTheFocusTheFirstClickBackIsATap) {
  for (const Uint8 away : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
    button(SDL_MOUSEBUTTONDOWN, 50, 68);
    window(away);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    motion(100, 200);
    ticks(1);
    button(SDL_MOUSEBUTTONUP, 100, 200);
    button(SDL_MOUSEBUTTONDOWN, 60, 68);
    button(SDL_MOUSEBUTTONUP, 60, 68);
    EXPECT_THAT(take(), ElementsAre("began 0 20,1000", "cancelled 0 20,1000", "began 0 120,736", "ended 0 120,736",
                                    "began 0 40,1000", "ended 0 40,1000"));
  }

  // A press on the bars is held by SDL all the same; a release that SDL does hear leaves nothing missed.
  button(SDL_MOUSEBUTTONDOWN, 10, 68);
  window(SDL_WINDOWEVENT_FOCUS_LOST);
  window(SDL_WINDOWEVENT_FOCUS_GAINED);
  button(SDL_MOUSEBUTTONUP, 100, 200);
  button(SDL_MOUSEBUTTONDOWN, 100, 200);
  window(SDL_WINDOWEVENT_FOCUS_LOST);
  button(SDL_MOUSEBUTTONUP, 100, 200);
  window(SDL_WINDOWEVENT_FOCUS_GAINED);
  button(SDL_MOUSEBUTTONUP, 60, 68);
  EXPECT_THAT(take(), ElementsAre("began 0 120,736", "ended 0 120,736", "began 0 120,736", "cancelled 0 120,736"));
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
