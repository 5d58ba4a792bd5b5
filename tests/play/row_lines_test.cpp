// The line along each row of a stream lies on the row's leading tile, under the tile's face or over all it carries,
// with the tag that its game gives it.
#include <map>

#include "bots/roster.h"
#include "support/play.h"
#include "support/stream.h"

namespace tessaly {
namespace {

using enum ScreenId;

struct Lines {
  bool overFace = false;
  int tag = -1;
};

struct LineCase {
  const char* name;
  ScreenId screen;
  Lines first;  ///< Of the rows made before the start.
  Lines later;  ///< Of the rows made as the stream runs.
};

void PrintTo(const LineCase& lines, std::ostream* out) { *out << lines.name; }

struct LinedTile {
  int line = -1;  ///< Indices in the tree, which lists each node's children in drawing order.
  int tag = 0;
  std::vector<int> faces;
};

bool isFace(const NodeView& view) {
  return view.showsPicture("tileSkin") || view.showsPicture("halloweenTile") || view.showsPicture("sp_bomb") ||
         view.showsPicture("IceBlock");
}

/// The tiles that carry both a line and a face, by their place in the tree.
std::map<int, LinedTile> linedTiles(const std::vector<NodeView>& tree) {
  std::map<int, LinedTile> tiles;
  for (int i = 0; const NodeView& view : tree) {
    if (view.parent >= 0 && isRowLine(view)) tiles[view.parent].line = i, tiles[view.parent].tag = view.tag;
    if (view.parent >= 0 && isFace(view)) tiles[view.parent].faces.push_back(i);
    ++i;
  }
  std::erase_if(tiles, [](const auto& each) { return each.second.line < 0 || each.second.faces.empty(); });
  return tiles;
}

void expectLines(const std::vector<NodeView>& tree, const Lines& lines, std::string_view rows) {
  const std::map<int, LinedTile> tiles = linedTiles(tree);
  ASSERT_FALSE(tiles.empty()) << rows;
  for (const auto& [tile, lined] : tiles) {
    const auto [lowest, highest] = std::ranges::minmax(lined.faces);
    EXPECT_EQ(lined.line > highest, lines.overFace) << rows << " at y " << tree[tile].position.y;
    EXPECT_EQ(lined.line < lowest, !lines.overFace) << rows << " at y " << tree[tile].position.y;
    EXPECT_EQ(lined.tag, lines.tag) << rows << " at y " << tree[tile].position.y;
  }
}

class RowLines : public testing::TestWithParam<LineCase> {};

TEST_P(RowLines, LieUnderTheFaceOrOverAllAsTheGameLaysThem) {
  const LineCase& lines = GetParam();
  Game game;
  game.open(lines.screen);
  expectLines(game.tree(), lines.first, "first rows");

  game.wait(4.4s);
  const std::unique_ptr<Bot> bot = findPlayable(lines.screen)->makeBot(game);
  bot->playFor(8s);
  expectLines(game.tree(), lines.later, "later rows");
}

constexpr Lines kOver11{.overFace = true, .tag = 11};

INSTANTIATE_TEST_SUITE_P(
    , RowLines,
    testing::Values(LineCase{"Arcade", Arcade, {}, {}}, LineCase{"Crazy", Crazy, kOver11, kOver11},
                    LineCase{"Burning", Burning, {}, {}}, LineCase{"Side", Side, {}, {}},
                    LineCase{"Double", DoubleClassic, {}, {}}, LineCase{"FrozenIce", FrozenIce, {}, {}},
                    LineCase{"Surprise", SurpriseNormal, {}, {}}, LineCase{"Moving", Moving, {}, {}},
                    LineCase{"Extrude", Extrude, {}, {.overFace = true}}, LineCase{"FireBomb", FireBomb, {}, kOver11},
                    LineCase{"FireMarksman", FireMarksman, {}, {.tag = 11}}, LineCase{"FireFree", FireFree, {}, {}},
                    LineCase{"HalloweenArcade", HalloweenArcade, {.overFace = true}, {.overFace = true}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tessaly
