/*
 * Feeds hand-made SDL events to a WindowEvents reader and checks what it makes of them: whether
 * the game is in front, whether the picture is lost, and the new size. The first test replays
 * sequences, since the answer depends on earlier events, while the second gives a fresh reader one
 * event at a time. What read returns is held against the reader's own state, so the two must
 * agree.
 */
#include "platform/sdl/window_events.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessaly {
namespace {

// Width and height travel in data1 and data2, where SDL puts them for a change of size; the fields
// not named here are zero.
SDL_Event window(Uint8 what, int width = 0, int height = 0) {
  return {.window = {.type = SDL_WINDOWEVENT, .event = what, .data1 = width, .data2 = height}};
}

TEST(WindowEvents, TheGameIsInFrontWhileItsWindowIsShownAndHasTheFocusOnceItHasHadIt) {
  const SDL_Event gained = window(SDL_WINDOWEVENT_FOCUS_GAINED);
  const SDL_Event lost = window(SDL_WINDOWEVENT_FOCUS_LOST);
  const SDL_Event minimised = window(SDL_WINDOWEVENT_MINIMIZED);
  const SDL_Event restored = window(SDL_WINDOWEVENT_RESTORED);
  const SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT}};
  // Being shown and having the focus are separate conditions. In {gained, minimised, lost,
  // restored} the window is visible again at the end, but the focus it once had is gone, so the
  // game stays behind until another gained arrives.
  const std::pair<std::vector<SDL_Event>, bool> cases[] = {
      {{}, true},
      {{lost}, true},  // Without a window manager, the focus means nothing.
      {{minimised}, false},
      {{window(SDL_WINDOWEVENT_HIDDEN)}, false},
      {{minimised, restored}, true},
      {{window(SDL_WINDOWEVENT_HIDDEN), window(SDL_WINDOWEVENT_SHOWN)}, true},
      {{gained}, true},
      {{gained, lost}, false},
      {{gained, lost, window(SDL_WINDOWEVENT_EXPOSED)}, false},
      {{gained, lost, gained}, true},
      {{gained, lost, click}, true},  // The focus follows the click.
      {{gained, minimised, lost, restored}, false},
      {{gained, minimised, lost, restored, gained}, true},
      {{gained, lost, window(SDL_WINDOWEVENT_MAXIMIZED)}, false},
  };
  int row = 0;
  for (const auto& [events, inFront] : cases) {
    WindowEvents reader;
    // The news says each change as it happens, and only then.
    bool told = true;
    for (const SDL_Event& event : events) {
      // Must be asked before read, which may change the answer.
      const bool before = reader.inFront();
      const WindowNews news = reader.read(event);
      EXPECT_EQ(news.inFront.has_value(), reader.inFront() != before) << "row " << row;
      // Starts as true, like a fresh reader, and follows the news alone, so a listener that never
      // asks the reader must end with the same answer.
      if (news.inFront) told = *news.inFront;
    }
    EXPECT_EQ(reader.inFront(), inFront) << "row " << row;
    EXPECT_EQ(told, inFront) << "row " << row++;
  }
}

TEST(WindowEvents, APictureIsLostWhereTheWindowIsShownAnewUncoveredOrResized) {
  const std::pair<SDL_Event, bool> cases[] = {
      {window(SDL_WINDOWEVENT_SHOWN), true},      {window(SDL_WINDOWEVENT_EXPOSED), true},
      {window(SDL_WINDOWEVENT_RESTORED), true},   {window(SDL_WINDOWEVENT_MAXIMIZED), true},
      {window(SDL_WINDOWEVENT_MINIMIZED), false}, {window(SDL_WINDOWEVENT_FOCUS_LOST), false},
      {window(SDL_WINDOWEVENT_MOVED), false},     {{.type = SDL_KEYDOWN}, false},
  };
  for (const auto& [event, lost] : cases) {
    WindowEvents reader;
    EXPECT_EQ(reader.read(event).pictureLost, lost) << event.window.event;
  }
  WindowEvents reader;
  const WindowNews resized = reader.read(window(SDL_WINDOWEVENT_SIZE_CHANGED, 300, 500));
  EXPECT_TRUE(resized.pictureLost);
  EXPECT_EQ(resized.size, (Size{300, 500}));
}

}  // namespace
}  // namespace tessaly
