// What every tile board offers to what is laid over it.
#pragma once

#include <span>

#include "engine/content/picture.h"
#include "engine/nodes/layer.h"

namespace tessaly {

/// How a board's tiles look: what is laid on a tile when it is made, and what a correct tap leaves of it.
class TileLook {
 public:
  virtual ~TileLook() = default;

  /// The colour of every tile, where it is not the player's.
  virtual std::optional<Rgb> color() const { return std::nullopt; }
  /// A tile that has just been made and painted. `skin` is the player's; `turn` keeps a face upright on a turned board.
  virtual void face(ColorLayer& tile, const Picture& skin, float turn) const;
  /// A correct tap, after the board has given the tile its tapped state: the tile dims and loses its face.
  virtual void tap(ColorLayer& tile) const;
  /// The same, on a board that tells where it was touched, in its own space.
  virtual void tapAt(ColorLayer& tile, Vec2 /*touch*/) const { tap(tile); }
  /// The bar below the first row.
  virtual void startBar(ColorLayer& /*bar*/) const {}
  /// Whether the line along a row's edge goes on its tile after all else, over the face, whatever the board's rules.
  virtual bool laysRowLinesLast() const { return false; }
  /// Finds the face that `face` laid, or null.
  static Node* faceOf(const Node& tile);

 protected:
  static constexpr int kFaceTag = 777;
};

/// The player's own tiles: their colour and the skin bought in the shop.
const TileLook& playerTiles();
/// The player's tiles, of which a tap leaves nothing but the dimmed colour: no face, no line, no ice.
const TileLook& bareTiles();

/// What a part may ask of a tile board: its layer, and the tiles that stand on it now.
class TileField {
 public:
  virtual ~TileField() = default;

  /// The node the tiles are children of; it may be turned.
  virtual Node& tileLayer() = 0;
  /// Oldest first.
  virtual std::span<ColorLayer* const> fieldTiles() const = 0;
  virtual bool isUntapped(const Node& tile) const = 0;
  /// Where a tile's column may start, drawn at random.
  virtual float drawColumnX() const = 0;
  /// The depth of the lines between the columns, which lie over the tiles.
  virtual int gridDepth() const = 0;
};

}  // namespace tessaly
