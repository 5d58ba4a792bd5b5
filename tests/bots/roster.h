// Every mode with its sub-modes and the bot that can play it. A mode that is listed here is played by the tests of
// the whole game and measured by the benchmark.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "bots/bot.h"

namespace tessaly {

struct Playable {
  ScreenId screen;
  std::unique_ptr<Bot> (*makeBot)(Game& game);
  std::string_view subModeKey;  ///< Empty for a mode without sub-modes.
  std::vector<int> subModes{0};
  ScreenId home = ScreenId::Menu;  ///< Where the panel's main button leads.
  Seconds longestLoss = 60s;       ///< For a mode that only its clock can end.
};

template <class SomeBot>
std::unique_ptr<Bot> make(Game& game) {
  return std::make_unique<SomeBot>(game);
}

const std::vector<Playable>& roster();
/// Null for a screen that is no mode.
const Playable* findPlayable(ScreenId screen);

}  // namespace tessaly
