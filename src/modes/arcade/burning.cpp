/*
 * Turns the shared wave of falling ice into fire: parts() hands Icing two hooks that hide the ice
 * block, hang flames on it and recolour a struck tile. The two tile handlers then look for the
 * Burning state and pass every other case to WaveMode.
 */
#include "modes/arcade/burning.h"

#include "engine/nodes/particles.h"
#include "engine/scene/actions.h"
#include "play/effects/icing.h"
#include "play/effects/warning_label.h"

namespace tessaly {

ModeTraits Mode45::traits() const {
  // The record and the help are keyed through the chosen sub-mode, while the play counter and the
  // thanks key are fixed and shared.
  const SubModeChoice subMode(settings(), "modeNumBurning", 1);
  return {
      .title = {"Burning Mode", "燃烧模式"},
      .playCounter = "burning",
      .best = Record::highestScore(subMode.key("bestNumMode45")),
      .help = Help{.beginnerKey = subMode.key("beginnerMode45"),
                   .hint = {"Watch out for the burning tiles. Don't touch them.", "着火了，着火了，小心被烧到哦:)"},
                   .hintSize = {29, 35}},
      .thanks = Thanks{.key = "isThanksMode45", .style = Thanks::Style::PictureAndTwoLines, .size = 35},
      .exits = {.returnPage = MenuPage::Second, .retry = {.fade = 0s}},
  };
}

// The flame rides down on a block of ice that nobody sees.
Parts Mode45::parts() const {
  return {Warning::Rules{
              .text = {"Warning: Watch out! It's burning.", "警告：小心火球袭击！"}, .delay = 1.5s, .size = {43, 48}},
          Icing::Rules{.every = 3s,
                       .breakable = false,
                       .onStrike =
                           [](ColorLayer& /*tile*/, Sprite& carrier) {
                             carrier.setOpacity(0);
                             carrier.add<Particles>({.at = carrier.size().center(), .scale = 2.8f},
                                                    "particle_fire2.plist");
                           },
                       .onFrozen =
                           [](ColorLayer& tile) {
                             tile.setColor({204, 53, 23});
                             tile.add<Particles>({.at = tile.size().center(), .scale = 1.6f}, "dragonParticle.plist");
                           }}};
}

StreamMode::Reach Mode45::onTileTouched(ColorLayer& tile, Vec2 at) {
  // A burning tile is fatal only when touched inside; a touch beside it is judged by WaveMode.
  if (!StreamBoard::is(tile, TileState::Burning) || !board().isInside(tile, at)) {
    return WaveMode::onTileTouched(tile, at);
  }
  end(1.2s, Ending::GameOver);
  musicManage.play(Effect::burningSound);
  scorePlate->setVisible(false);
  board().steadyLineOf(tile);
  // Its flames leap at the player.
  tile.setOpacity(0);
  tile.setZ(9);
  // Half the tile's size is taken off because a tile is placed by its corner, and its middle
  // should reach the centre. The leap takes 0.45 seconds, well inside the 1.2 before the panel
  // opens.
  tile.run(sequence(together(scaleTo(0.15s, 13), moveTo(0.15s, kCenter - tile.size().center())), scaleTo(0.3s, 6)));
  return Reach::Stop;
}

// The very edge of the window counts as no column here, and its mark does not blink.
Node& Mode45::markEmptyTouch(Vec2 at) {
  Node& errorTile = WaveMode::markEmptyTouch(at);
  if (at.x <= 0) errorTile.stopAllActions();
  return errorTile;
}

StreamMode::Fate Mode45::onTileLeft(ColorLayer& tile) {
  // Renew spares a burning tile the judgement that WaveMode passes on the others.
  return StreamBoard::is(tile, TileState::Burning) ? Fate::Renew : WaveMode::onTileLeft(tile);
}

}  // namespace tessaly
