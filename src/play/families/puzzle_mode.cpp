/*
 * Supplies what puzzles share: colours by index, a stored sub-mode, and traits whose keys depend
 * on both name and sub-mode. A mode starts from `puzzleTraits` and may pass the result to
 * `showHelpOnFirstBuilds`, which raises the help's limit from 0 builds.
 */
#include "play/families/puzzle_mode.h"

#include <array>

namespace tessaly {
namespace {

constexpr auto kPalette = std::to_array<Rgb>({{255, 0, 0},
                                              {255, 125, 0},
                                              {0, 255, 0},
                                              {0, 255, 255},
                                              {0, 0, 255},
                                              {125, 0, 255},
                                              {255, 0, 255},
                                              {202, 86, 86},
                                              {0, 186, 255},
                                              {234, 232, 0}});
// `createColor` bounds its index by the constant, not by the array, so the two must agree.
static_assert(kPalette.size() == kPuzzleColors);

constexpr int kHelpedBuilds = 5;

}  // namespace

Rgb createColor(int index) {
  return index >= 0 && index < kPuzzleColors ? kPalette[static_cast<std::size_t>(index)] : kBlack;
}

// `name_` has to stay declared before `subMode_`, because the key of the choice is built from it.
PuzzleMode::PuzzleMode(Context& context, std::string_view name, int subModes)
    : ModeFrame(context), name_(name), subMode_(SubModeChoice(settings(), "modeNum" + name_, 1).within(1, subModes)) {}

ModeTraits PuzzleMode::puzzleTraits(const Text& title, MenuPage returnPage) const {
  return {
      .title = title,
      .best = Record::highestScore(key("bestNum")),
      .help = Help{.beginnerKey = key("beginner"),
                   .shown = Help::FirstBuilds{.counterKey = key("playNumber"), .builds = 0},
                   .title = {"TESSALY", Help{}.title.chinese},
                   .hint = {"Try to get a high score.", "勇往直前，超越自我吧！"}},
      .exits = {.returnPage = returnPage},
      .panelDepth = kPanelDepth,
      .newBestDepth = kPanelDepth + 4,
  };
}

// Needs traits whose help is set and limited by `FirstBuilds`, as `puzzleTraits` makes them;
// `std::get` throws on another kind.
void PuzzleMode::showHelpOnFirstBuilds(ModeTraits& traits) {
  std::get<Help::FirstBuilds>(traits.help->shown).builds = kHelpedBuilds;
}

}  // namespace tessaly
