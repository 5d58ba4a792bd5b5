/*
 * Feeds a fresh Presence a short run of SDL events for each case and checks what inFront() answers
 * after the last one.
 */
#include "platform/sdl/presence.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessaly {
namespace {

// SDL_Event is a union whose members all begin with the type, so setting it in the window member
// sets it for the event.
SDL_Event window(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

TEST(Presence, TheGameIsInFrontWhileItsWindowIsShownAndHasTheFocusOnceItHasHadIt) {
  const SDL_Event gained = window(SDL_WINDOWEVENT_FOCUS_GAINED);
  const SDL_Event lost = window(SDL_WINDOWEVENT_FOCUS_LOST);
  const SDL_Event minimised = window(SDL_WINDOWEVENT_MINIMIZED);
  const SDL_Event restored = window(SDL_WINDOWEVENT_RESTORED);
  const SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT}};
  // With no events at all the game counts as in front. Being restored does not bring the focus
  // back: after gained, minimised, lost and restored the game is still behind, until the focus is
  // gained again.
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
    Presence presence;
    for (const SDL_Event& event : events) presence.handle(event);
    EXPECT_EQ(presence.inFront(), inFront) << "row " << row++;
  }
}

}  // namespace
}  // namespace tessaly
