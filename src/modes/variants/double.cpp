/*
 * Deals two tiles to a row and gives a point for each. makeRow asks the virtual drawColumns and
 * colors for the row's places and colours, so TWINS replaces just those two and its traits, while
 * row building, scoring and the panel stay shared. The key suffix keeps the records and help of
 * the two variants apart.
 */
#include "modes/variants/double.h"

namespace tessaly {
namespace {

ModeTraits doubleTraits(const Localized<std::string>& caption, std::string_view name, std::string_view suffix) {
  return {
      .title = {"Double Mode", "双骄模式"},
      .caption = Caption{.text = caption},
      .playCounter = std::string("double_").append(name),
      .best = Record::highestScore(std::string("bestNumMode11").append(suffix)),
      .help = Help{.beginnerKey = std::string("beginnerMode11").append(suffix),
                   .shown = Help::FirstBuilds{std::string("playNumberMode11").append(suffix), 8},
                   .hint = {"There are double tiles, do not miss one.", "双管齐下，双指齐出，不要漏掉任何一个哦"},
                   .hintSize = {32, 34},
                   .secondHint = Text{"Please use two or more fingers", "强烈建议使用双手操作"},
                   .secondHintSize = 40,
                   .height = 250,
                   .lines = {50, -15, -70}},
      .touch = TouchMode::AllAtOnce,
  };
}

}  // namespace

ModeTraits Mode11::traits() const { return doubleTraits({"CLASSIC", "经典"}, "classic", ""); }

// Never in neighbouring columns.
std::array<int, 2> Mode11::drawColumns() {
  const int lead = random().getRandomNumber(0, 4);
  // An outer lead has two columns that do not touch it, so a coin picks one; an inner lead has
  // just one. Lead 0 gives 2 or 3, lead 1 gives 3.
  switch (lead) {
    case 0: return {lead, random().getRandomNumber(0, 2) == 0 ? 2 : 3};
    case 1: return {lead, 3};
    case 2: return {lead, 0};
    default: return {lead, random().getRandomNumber(0, 2) == 0 ? 0 : 1};
  }
}

Node& Mode11::makeRow(int row, float y) {
  const Colors both = colors();
  return board().addRow(row, y, std::array{both.lead, both.partner}, drawColumns());
}

// A tapped follower is dropped without asking the base; an untapped one still goes to
// StreamMode::onTileLeft, as a lead tile does.
StreamMode::Fate Mode11::onTileLeft(ColorLayer& tile) {
  return board().isTapped(tile) && StreamBoard::isFollower(tile) ? Fate::Drop : StreamMode::onTileLeft(tile);
}

// Two fingers that land together sound as one note.
void Mode11::Moved(ColorLayer& /*tile*/) {
  addScore(1);
  chord_.play(musicManage);
}

void Mode11::Win() {
  const Colors look = colors();
  showPoints(look.panel, 8).add<ColorLayer>({.z = 1}, look.panelLeft, Size{kWidth / 2, kHeight});
}

ModeTraits Mode11b::traits() const { return doubleTraits({"TWINS", "双胞胎"}, "twins", "b"); }

// The lead tile on the left, its twin mirrored on the right.
std::array<int, 2> Mode11b::drawColumns() {
  // Lead 0 gives columns 0 and 3, lead 1 gives 1 and 2, so here a pair can be neighbours.
  const int lead = random().getRandomNumber(0, 2);
  return {lead, 3 - lead};
}

}  // namespace tessaly
