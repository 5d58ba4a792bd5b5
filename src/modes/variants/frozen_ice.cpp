/*
 * Dresses an ordinary stream in ice. dress() hands over a TileLook that puts an ice sprite on a
 * tile and takes it off at a tap, along with the pictures behind the field and on the result
 * panel. Moved adds the splinters and leaves the rest to StreamMode.
 */
#include "modes/variants/frozen_ice.h"

#include "engine/nodes/sprite.h"
#include "play/boards/tile.h"
#include "play/effects/icing.h"

namespace tessaly {
namespace {

/// The player's colour under a block of ice in place of the skin; a tap takes the ice and leaves nothing to see.
class IceTiles final : public TileLook {
 public:
  void face(ColorLayer& tile, const Picture& /*skin*/, float /*turn*/) const override {
    // The sprite is scaled as if its picture filled one standard cell, so a tile half that height
    // gets a vertical scale of 0.5.
    const Scale toFit{tile.width() / kStandardCell.width, tile.height() / kStandardCell.height};
    tile.add<Sprite>({.at = tile.size().center(), .z = 1, .scale = toFit, .tag = kFaceTag}, "IceBlock.png");
  }
  void tap(ColorLayer& tile) const override {
    if (Node* ice = faceOf(tile)) ice->remove();
    tile.setOpacity(0);
  }
};

}  // namespace

ModeTraits Mode15b::traits() const {
  return {
      .title = {"Frozen Mode", "冰封模式"},
      .caption = Caption{.text = {"ICE", "冰块"}, .offset = {{0.5f, 0.56f}, {0.5f, 0.64f}}},
      .playCounter = "frozen_ice",
      .best = Record::highestScore("bestNumMode15b"),
      .help = Help{.beginnerKey = "beginnerMode15b",
                   .hint = {"Get the ice tiles as quickly as you can.", "踩着冰块勇往直前吧!"},
                   .hintSize = {31, 38}},
      .thanks = Thanks{.key = "isThanksMode15b"},
      .exits = {.retry = Exits::kInstantRetry},
  };
}

Dress Mode15b::dress() const {
  // Dress is given only a pointer to the look, which must therefore outlive this call; a plain
  // local would leave it dangling.
  static const IceTiles kIce;
  return {
      .tiles = &kIce,
      .background =
          [](Node& screen) {
            screen.add<Sprite>({.at = kCenter, .z = -1, .scale = 2, .opacity = 100}, "IceBlockBig.jpg");
          },
      .panelPicture = [](ResultPanel& panel, Ending /*ending*/) { panel.addBackdrop("IceBlockBig.jpg"); },
  };
}

void Mode15b::Moved(ColorLayer& tile) {
  addSplinters(*this, tile.center());
  StreamMode::Moved(tile);
}

}  // namespace tessaly
