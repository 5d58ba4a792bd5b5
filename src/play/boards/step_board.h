#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "play/boards/tile.h"

namespace tessaly {

/// Four rows in view, one tile a row. Nothing moves until the lowest tile is tapped; then the board steps down a row.
/// It is as large as its cells, and may be turned to face any side of the window.
class StepBoard final : public Layer, public TileField {
 public:
  enum class Rows { Recycled, BuiltWhole };
  /// A tile's tag, less `Rules::firstTag`. A mode may give an untapped tile any other tag to say that it is covered.
  enum class TileState { Untapped = 0, Tapped = 1 };

  struct Rules {
    std::optional<int> target;  ///< The tiles before the finish bar. Without one the board never ends.
    Rows rows = Rows::Recycled;
    int columns = 4;
    Size cell = kStandardCell;
    /// What a skin covers of its cell, centred there, where that is not the whole cell.
    std::optional<Size> skinCover;
    float hitTolerance = 150;  ///< How far beside, below or above a tile a touch still counts.
    float wrongBand = 30;      ///< How far inside the lowest row a touch must be before it can lose.
    Rgb startBar = kStartBarYellow;
    StartLabel startLabel;
    int firstTag = 0;  ///< Tells the tiles of two boards on one screen apart.
  };

  enum class Verdict { Nothing, Tapped, Covered, Wrong };

  StepBoard(Context& context, const Rules& rules, Picture skin, std::function<Rgb()> nextColor,
            const TileLook& look = playerTiles());

  Node& tileLayer() override { return *this; }
  std::span<ColorLayer* const> fieldTiles() const override { return tiles_; }
  bool isUntapped(const Node& tile) const override { return is(tile, TileState::Untapped); }
  float drawColumnX() const override;
  int gridDepth() const override { return kGridDepth; }

  /// Judges a touch. If it taps the tile the board steps; if it is wrong the place blinks red.
  Verdict touch(Vec2 onScreen);

  int tilesDone() const { return tilesDone_; }
  bool isFinished() const { return rules_.target && tilesDone_ >= *rules_.target; }

  /// The tile of the `index`-th row from the start. It must be on the board.
  ColorLayer& tile(int index) const;
  /// Makes the tile an untapped one with nothing but its skin.
  void uncover(ColorLayer& tile) const;

 private:
  float rowY(int row) const { return static_cast<float>(row) * rules_.cell.height; }
  bool is(const Node& tile, TileState state) const { return tile.tag() == tagOf(state); }
  int tagOf(TileState state) const { return rules_.firstTag + static_cast<int>(state); }

  void renew(ColorLayer& tile, float y);
  ColorLayer& addBar(Rgb color, int row);
  Verdict judge(Vec2 at) const;
  void step(Vec2 touch);

  Rules rules_;
  Picture skin_;
  std::function<Rgb()> nextColor_;
  const TileLook& look_;
  std::vector<ColorLayer*> tiles_;  ///< A ring: tiles are tapped, and come back at the top, in this order.
  std::vector<Node*> bars_;
  Label* startLabel_ = nullptr;
  int tilesDone_ = 0;
};

}  // namespace tessaly
