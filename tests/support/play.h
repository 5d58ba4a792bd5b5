// What the tests of all modes share.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "bots/bot.h"

namespace tessaly {

/// The colour of the settled result panel: the topmost opaque rectangle that fills the window.
inline Rgb panelColor(const Game& game) {
  Rgb color;
  for (const NodeView& view : game.onScreen()) {
    if (view.kind == "color" && view.opacity == 255 && view.size == kWindow) color = view.color;
  }
  return color;
}

/// The number at the top of a running game.
inline bool isScoreLabel(const NodeView& view) {
  return view.text && std::abs(view.box.center().y - (kHeight - 50)) < 30 && view.fontSize == 50;
}

/// The number on the plate at the top of a running game.
inline int scoreOnScreen(const Game& game) {
  for (const NodeView& view : game.onScreen()) {
    if (isScoreLabel(view)) return std::stoi(*view.text);
  }
  return 0;
}

/// Where the first node that `is` comes in the drawing of `tree`: a later place is drawn over it.
template <class Is>
std::ptrdiff_t drawingPlace(const std::vector<NodeView>& tree, Is is) {
  const auto found = std::ranges::find_if(tree, is);
  EXPECT_NE(found, tree.end()) << "not drawn";
  return found - tree.begin();
}

inline auto showing(std::string_view pictureOrText) {
  return
      [pictureOrText](const NodeView& view) { return view.showsPicture(pictureOrText) || view.text == pictureOrText; };
}

/// How many ticks pass, with nobody playing, until the panel opens.
inline int ticksUntilPanel(Game& game, int limit = 10'000) {
  int ticks = 0;
  for (; ticks < limit && !showsPanel(game); ++ticks) game.tick();
  return ticks;
}

/// Presses the share button and gives the number that the host receives.
inline int sharedNumber(Game& game) {
  game.events();
  game.press("button_share.png");
  game.wait(0.3s);
  for (const HostCall& call : game.events().host) {
    if (call.method.starts_with("sendMsgTo")) return call.arguments.at(0);
  }
  ADD_FAILURE() << "nothing was shared";
  return 0;
}

/// Presses the main button and gives the page that it asks the menu for, by how far the menu's strip has moved.
inline int returnPage(Game& game) {
  game.press(game.context().language == Language::Chinese ? "button_mainCN.png" : "button_main.png");
  game.wait(0.5s);
  EXPECT_EQ(game.screen(), ScreenId::Menu);
  return static_cast<int>(-game.tree().at(1).position.x / kWidth);
}

inline void PrintTo(const Rgb& color, std::ostream* out) { *out << +color.r << ',' << +color.g << ',' << +color.b; }

}  // namespace tessaly
