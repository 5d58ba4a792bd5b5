/*
 * Runs a grid stream in which some touches move a tile instead of clearing it. onTileTouched picks
 * those by the score and hands them to extrude; the others go to the base. onTileLeft then tells
 * the ghosts left behind from tiles that were really missed.
 */
#include "modes/ncolumnrules/extrude.h"

#include "engine/scene/actions.h"
#include "play/families/grid_rules.h"

namespace tessaly {
namespace {

constexpr int kPushEvery = 8;
constexpr int kFirstPulse = 9;
constexpr int kPulseEvery = 7;

}  // namespace

ModeTraits Mode44::traits() const {
  const int n = columns_.value();
  return {
      .title = {"Extrude Mode", "挤压模式"},
      .caption = n == 4   ? gridCaption({"SLIGHT", "轻轻挤"})
                 : n == 6 ? gridCaption({"STRONG", "使劲挤"})
                          : gridCaption(n),
      .playCounter = n == 4   ? "extrude_slight"
                     : n == 6 ? "extrude_strong"
                              : "",
      .best = Record::highestScore(columns_.key("bestNumMode44")),
      .help = gridHelp(columns_.key("beginnerMode44")),
      .exits = {.returnPage = MenuPage::Second, .retry = Exits::kInstantRetry},
  };
}

StreamBoard::Rules Mode44::boardRules() const {
  const int n = columns_.value();
  // 4 columns give 22 - 8 = 14, and 10, the upper end of the clamp, still gives 2.
  StreamBoard::Rules rules = StreamBoard::gridRules(n, static_cast<float>(22 - 2 * n), 0.0015f);
  // A new row's line goes on after its skin and its pulse.
  rules.laterLines.overFace = true;
  return rules;
}

void Mode44::onTileMade(ColorLayer& tile, int row) {
  // Starting rows do not pulse; later ones do at rows 9, 16, 23 and so on.
  if (row > board().startingRows() && row >= kFirstPulse && (row - kFirstPulse) % kPulseEvery == 0)
    tile.run(pulse(0.15s, 0.85f));
}

StreamMode::Reach Mode44::onTileTouched(ColorLayer& tile, Vec2 at) {
  // Pushes come at scores 8, 16, 24. The push scores too, so 8 becomes 9 and the next touch on the
  // same tile is an ordinary one. Without the test for 0, the very first touch would push.
  if (!board().isUntapped(tile) || score <= 0 || score % kPushEvery != 0) return StreamMode::onTileTouched(tile, at);
  extrude(tile);
  return Reach::Stop;
}

// The pushed tile stays untapped: it scores now, and again when it is caught.
void Mode44::extrude(ColorLayer& tile) {
  // The ghost takes the tile's position before the slide begins.
  board().addBlock(
      {.at = tile.position(), .z = 0, .opacity = kTappedOpacity, .tag = static_cast<int>(TileState::Ghost)},
      tile.color(), board().cell());
  const float farSide = tile.x() < kWidth / 2 - board().rules().hitTolerance.x
                            ? static_cast<float>(board().columns() - 1) * board().cell().width
                            : 0;
  tile.stopAllActions();
  // A pulse stopped halfway would leave the tile at the wrong size.
  tile.setScale(1);
  // Sideways only, so the fall is left to the stream.
  tile.run(moveBy(0.2s, {farSide - tile.x(), 0}, kSineOut));
  musicManage.play(Effect::extrudeSound);
  Moved(tile);
}

StreamMode::Fate Mode44::onTileLeft(ColorLayer& tile) {
  return StreamBoard::is(tile, TileState::Ghost) ? Fate::Keep : StreamMode::onTileLeft(tile);
}

}  // namespace tessaly
