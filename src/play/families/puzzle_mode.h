#pragma once

#include <string>
#include <string_view>

#include "play/frame/mode_frame.h"

namespace tessaly {

/// The ten colours that puzzles paint their pieces in. Any other index gives black.
Rgb createColor(int index);
inline constexpr int kPuzzleColors = 10;

/// A puzzle: a game of its own on the frame, moved by the frame time, whose keys carry its class name and sub-mode:
/// "Mode63" reads "modeNumMode63" and keeps "bestNumMode63_2". A stored sub-mode that it does not know plays as 1.
class PuzzleMode : public ModeFrame {
 public:
  /// What each frame moves the game by, in seconds.
  static constexpr float kFrameTime = 1.0f / 60;
  static constexpr int kPanelDepth = 18;

  PuzzleMode(Context& context, std::string_view name, int subModes);

 protected:
  int subMode() const { return subMode_.value(); }
  /// What every puzzle has: its title, its keys, the panel at 18 under a new best at 22, and a help that its play
  /// number is counted for but that is never shown. A mode changes what differs.
  ModeTraits puzzleTraits(const Text& title, MenuPage returnPage) const;
  /// Shows the help while the play number is at most five.
  static void showHelpOnFirstBuilds(ModeTraits& traits);

  void showPanel(Rgb color, int score, int diamonds) {
    showResult({.ending = Ending::GameOver, .color = color, .score = score, .diamonds = diamonds});
  }

 private:
  std::string key(std::string_view stem) const { return subMode_.key(std::string(stem) + name_); }

  std::string name_;
  SubModeChoice subMode_;
};

}  // namespace tessaly
