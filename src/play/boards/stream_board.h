#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "play/boards/tile.h"

namespace tessaly {

/// Rows of tiles that run towards the bottom by themselves, on a grid of as many rows as columns. The board moves them
/// and finds them; what a touch or a tile's leaving means is up to the game. A tile's state is its tag.
class StreamBoard final : public Layer, public TileField {
 public:
  /// A tile's tag. The numbers are the game's own: modes test them, and some mean one thing here and another there.
  enum class TileState {
    Untapped = 0,
    Tapped = 1,  ///< The start bar too.
    Coin = 2,    ///< Tapped, with a coin on it still to pick up.
    WrongTouch = 3,
    Frozen = 9,  ///< Under ice that a tap breaks.
    Bomb = 9,
    Burning = 9,
    Special = 9,
    Freezing = 99,  ///< Its ice is still falling: it can be neither tapped nor missed.
    Hopping = 99,   ///< On its way to another column: it can be neither tapped nor missed.
    Ghost = 99,     ///< What a pushed tile leaves behind: it takes touches and never leaves.
    Marked = 111,   ///< Untapped, with a rule of the game's own: it slides, or its row is covered.
  };

  /// In units a tick. The speed grows by `step` after every move until it is past `cap`, or until it has reached it
  /// where `stopsAtCap`. With a `floor` it swings instead: it falls by `step` until it is at or below the floor, rises
  /// until it is at or above the cap, and so on.
  struct SpeedLaw {
    float start = 15;
    float step = 0.005f;
    float cap = std::numeric_limits<float>::infinity();
    bool stopsAtCap = false;
    std::optional<float> floor;
  };
  /// How a swinging speed turned in a tick.
  enum class SpeedTurn { None, Up, Down };

  /// Which way the stream runs: down the window, or leftwards across it with its columns lying as lanes.
  enum class Axis { Down, Left };

  /// How the line along a row's trailing edge goes on the row's leading tile: before its face, which then covers it,
  /// or after all else the tile is made with, so that it lies over the face and whatever the game put there.
  struct RowLine {
    bool overFace = false;
    int tag = -1;
  };

  struct Rules {
    int columns = 4;
    SpeedLaw speed;
    Vec2 hitTolerance{100, 100};  ///< How far outside a tile a touch still counts, across the stream and along it.
    float startFontSize = 50;
    Text startText{"Start", "开始"};
    /// Empty rows before the start bar, where something other than tiles stands.
    int lift = 0;
    int gridDepth = kGridDepth;
    int tappedTag = static_cast<int>(TileState::Tapped);
    float rotation = 0;     ///< Of the whole board. Skins and the start label stay upright.
    int filledColumns = 0;  ///< The columns from the left that get tiles; 0 for all of them.
    Axis axis = Axis::Down;
    /// How far beyond the window a tile must be to have left it; its own length where not given.
    std::optional<float> leftBeyond;

    // For rows of several sizes: tiles are as large as their row was made, and each reaches as far as its own size.
    int startingRows = 0;            ///< Made before the start; 0 for two more than the columns.
    bool stacksOnTop = false;        ///< A new row lies on the top-most one, not so many rows beyond the one that left.
    bool startBarIsLive = true;      ///< Otherwise it takes no touch, makes no row and just runs out of sight.
    bool columnLines = true;         ///< Over the whole board. Without them a row may draw its own.
    bool missLiftsByLength = false;  ///< After a miss the board moves back by the tile's own length, not to the edge.

    RowLine firstLines;  ///< Of the rows made before the start.
    RowLine laterLines;  ///< Of the rows made as the stream runs.
  };
  /// The rules that follow from the number of columns: a finer grid has a lower cap and less tolerance.
  static Rules gridRules(int columns, float startSpeed, float speedStep);

  /// Whether a touch goes on to the next tile that it reaches.
  enum class Reach { GoOn, Stop };
  /// Of a tile that has left the window.
  enum class Fate { Renew, Drop, Keep };
  /// Fills the `row`-th row of the game, counted from 1, through `addTile`, and gives its leading tile.
  using RowMaker = std::function<Node&(int row, float y)>;

  StreamBoard(Context& context, const Rules& rules, Picture skin, const TileLook& look, RowMaker makeRow);

  /// Makes the first rows, the start label and the start bar.
  void CreateTiles();
  void removeStartLabel() { startLabel_->remove(); }
  Node& startLabel() const { return *startLabel_; }

  Node& tileLayer() override { return *this; }
  std::span<ColorLayer* const> fieldTiles() const override { return tiles_; }
  bool isUntapped(const Node& tile) const override {
    return is(tile, TileState::Untapped) || is(tile, TileState::Marked);
  }
  int gridDepth() const override { return rules_.gridDepth; }

  static bool is(const Node& tile, TileState state) { return tile.tag() == static_cast<int>(state); }
  static void setState(Node& tile, TileState state) { tile.setTag(static_cast<int>(state)); }

  const Rules& rules() const { return rules_; }
  int columns() const { return rules_.columns; }
  Size cell() const { return cell_; }
  /// The rows that are there before the game starts.
  int startingRows() const { return rules_.startingRows > 0 ? rules_.startingRows : rules_.columns + 2; }
  /// The rows made from now on have this many columns.
  void setColumns(int columns);
  ColorLayer& startBar() const { return *startBar_; }
  /// Oldest first, except that the start bar comes after the starting rows.
  const std::vector<ColorLayer*>& tiles() const { return tiles_; }
  float drawColumnX() const override;
  /// Where a tile of a row at `along` may stand, with its column drawn at random: `along` is its y on a board that
  /// runs down, its x on one that runs sideways.
  Vec2 drawPlace(float along) const;
  /// The distance from one row to the next.
  float pitch() const { return rules_.axis == Axis::Down ? cell_.height : cell_.width; }

  /// An untapped tile with its skin.
  ColorLayer& addTile(Vec2 at, Rgb color, int z = 1);
  /// The same, as the leading tile of the `row`-th row: it carries the row's line, laid as the rules say.
  ColorLayer& addLeader(int row, Vec2 at, Rgb color, int z = 1);
  /// Lays the tile's face again, as it was made.
  void reface(ColorLayer& tile) const { look_.face(tile, skin_, -rules_.rotation); }
  /// A row of several tiles, one of each colour, in columns drawn at random and all different, and gives its leading
  /// tile: the first colour's, which lies above the others and carries the row's line. Its other tiles leave the
  /// board without making a row of their own. The starting rows stand in the order of their columns, which decides
  /// which of two neighbours a touch between them takes.
  Node& addRow(int row, float y, std::span<const Rgb> colors);
  /// The same, with the columns given, one for each colour.
  Node& addRow(int row, float y, std::span<const Rgb> colors, std::span<const int> columns);
  /// A tile of a row of several, but not its leader.
  static bool isFollower(const Node& tile) { return tile.z() == kFollowerDepth; }
  /// Anything else that runs with the stream and takes touches as a tile does.
  ColorLayer& addBlock(const Placement& placement, Rgb color, Size size);
  /// Null where the tile carries none.
  static Node* lineOf(const Node& tile);
  /// What takes the place of a tile's line on the board, at the tile's own edge: the row's line by default.
  struct SteadyLine {
    Rgba color = kGridLineColor;
    float width = kGridLineWidth;
    float left = -kWidth;  ///< Before it is stretched ten times about its middle.
    int z = 1;
  };
  /// Gives a tile's line to the board, where it stays steady whatever the tile does.
  Node& steadyLineOf(Node& tile, const SteadyLine& look);
  Node& steadyLineOf(Node& tile) { return steadyLineOf(tile, SteadyLine{}); }
  bool isTapped(const Node& tile) const { return tile.tag() == rules_.tappedTag; }
  /// Gives the tile its tapped state and its tapped look.
  void markTapped(ColorLayer& tile) const;

  /// Offers the tiles that reach `at` one by one, oldest first. False if there is none.
  bool touch(Vec2 at, const std::function<Reach(ColorLayer&)>& onTile);
  /// Without any tolerance.
  bool isInside(const Node& tile, Vec2 at) const { return reaches(tile, at, {}); }
  /// The cell under `at`, in whichever row is passing there.
  Rect cellAt(Vec2 at) const;
  /// The same, of the size and columns of that row; none where no row passes.
  std::optional<Rect> rowCellAt(Vec2 at) const;

  float speed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed; }
  /// One tick of the stream.
  SpeedTurn advance(const std::function<Fate(ColorLayer&)>& onLeft);
  /// Brings a tile that has left back to the bottom row, and the others with it, and blinks it.
  void showMiss(Node& tile) const;

 private:
  static constexpr int kFollowerDepth = 0;

  const RowLine& rowLine(int row) const { return row <= startingRows() ? rules_.firstLines : rules_.laterLines; }
  bool laysLineLast(int row) const { return rowLine(row).overFace || look_.laysRowLinesLast(); }
  /// Has the `row`-th row made, and its line laid where it goes last.
  Node& makeRow(int row, float y);
  ColorLayer& addBareTile(Vec2 at, Rgb color, int z);
  /// The line at the trailing edge of a tile, across the stream whichever way it runs.
  void addLine(Node& tile, const RowLine& line) const;
  bool reaches(const Node& tile, Vec2 at, Vec2 tolerance) const;
  /// The coordinate along which the stream runs.
  float along(Vec2 at) const { return rules_.axis == Axis::Down ? at.y : at.x; }
  Vec2 alongBy(float distance) const { return rules_.axis == Axis::Down ? Vec2{0, distance} : Vec2{distance, 0}; }
  /// A tile's own size along the stream.
  float lengthOf(const Node& tile) const { return along({tile.width(), tile.height()}); }
  SpeedTurn accelerate();
  Vec2 placeOf(int column, float along) const;
  int drawColumn() const;
  /// How far a tile reaches without tolerance.
  Size extentOf(const Node& tile) const;
  float newRowAt(const Node& leaving) const;

  Rules rules_;
  Size cell_;
  Picture skin_;
  const TileLook& look_;
  RowMaker makeRow_;
  std::vector<ColorLayer*> tiles_;
  Node* startLabel_ = nullptr;
  ColorLayer* startBar_ = nullptr;
  float speed_;
  bool isSlowing_ = true;  ///< Of a swinging speed.
  int rowsMade_ = 0;
};

}  // namespace tessaly
