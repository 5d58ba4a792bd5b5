/*
 * Plays the shop and the colour screen by taps and drags, and checks the stored settings along
 * with the pictures, texts and colours in view. The tests see the scene as a flat list of nodes,
 * so the helpers tell what is chosen from the marker picture in a cell, and what is previewed from
 * the plain coloured tiles. Each test makes its own Game, and a choice is trusted only if it is
 * both stored and shown.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "drive/game.h"

namespace tessaly {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Gt;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// Opens a screen, and waits until its lists have swept to their first cells.
void visit(Game& game, ScreenId screen) {
  game.open(screen);
  game.wait(2.1s);
}

/// Drags without a throw.
void drag(Game& game, Vec2 from, Vec2 by) {
  game.down(from);
  game.move(from + by);
  game.up(from + by);
  game.wait(1s);
}

/// The pictures of the cells in view that show `marker`.
std::vector<std::string> marked(const Game& game, std::string_view marker) {
  const std::vector<NodeView> nodes = game.onScreen();
  std::vector<std::string> pictures;
  for (const NodeView& flag : nodes) {
    if (flag.picture != marker) continue;
    for (const NodeView& node : nodes) {
      // A cell's picture is either a sibling of the marker or the node that the marker hangs on,
      // so both are gathered. parent is an index into tree(), which is why the holder is looked up
      // there and not in nodes.
      const bool sameCell = node.picture && node.parent == flag.parent && node.picture != marker;
      if (sameCell) pictures.push_back(*node.picture);
    }
    const NodeView holder = game.tree()[static_cast<std::size_t>(flag.parent)];
    if (holder.picture) pictures.push_back(*holder.picture);
  }
  return pictures;
}
std::vector<std::string> chosenGoods(const Game& game) { return marked(game, "selectFlag.png"); }
std::vector<std::string> chosenSwatches(const Game& game) { return marked(game, "tileColorSelect.png"); }

std::vector<NodeView> previewTiles(const Game& game) {
  // Taken from the whole tree and not from onScreen(), so a tile that has just left the window
  // still counts.
  std::vector<NodeView> tiles = game.tree();
  std::erase_if(tiles, [](const NodeView& node) { return node.kind != "color" || node.tag != 0; });
  return tiles;
}

std::vector<Rgb> previewColors(const Game& game) {
  std::vector<Rgb> colors;
  for (const NodeView& tile : previewTiles(game)) colors.push_back(tile.color);
  return colors;
}

TEST(Shop, OneTapBuysAndTheNextChooses) {
  Game game({{"coins", 580}});
  visit(game, ScreenId::Shop);
  game.press("tileSkin_s3.png");
  EXPECT_EQ(game.stored<int>("coins"), 500);
  EXPECT_EQ(game.stored<bool>("unlocked3"), true);
  // The price was 580 - 500 = 80. Neither the old balance nor the price label may be left after
  // the purchase.
  EXPECT_THAT(game.texts(), AllOf(Not(Contains("580")), Not(Contains("80"))));
  EXPECT_EQ(game.find("tileSkin_s3.png")->position.x, 160);
  EXPECT_THAT(chosenGoods(game), ElementsAre("tileSkin_s0.png", "scene_s0.png"));

  // The item is already paid for, so this second tap leaves the 500 diamonds alone and moves the
  // mark.
  game.press("tileSkin_s3.png");
  EXPECT_THAT(chosenGoods(game), ElementsAre("tileSkin_s3.png", "scene_s0.png"));
  game.press("scene_s2.png");  // Costs exactly what is left.
  game.press("scene_s2.png");
  EXPECT_EQ(game.stored<int>("coins"), 0);
  EXPECT_EQ(game.stored<bool>("sceneUnlocked2"), true);
  EXPECT_EQ(game.stored<int>("tileNum"), 3);
  EXPECT_EQ(game.stored<int>("sceneNum"), 2);

  visit(game, ScreenId::Shop);
  EXPECT_THAT(chosenGoods(game), ElementsAre("tileSkin_s3.png", "scene_s2.png"));
}

TEST(Shop, TooFewDiamondsChangeNothing) {
  Game game({{"coins", 49}}, {.language = Language::Chinese});
  visit(game, ScreenId::Shop);
  game.press("tileSkin_s2.png");
  EXPECT_THAT(game.events().messages, ElementsAre("亲爱的，钻石不够哦！"));
  EXPECT_EQ(game.stored<int>("coins"), 49);
  // nullopt, not false: a refused purchase writes no key at all.
  EXPECT_EQ(game.stored<bool>("unlocked2"), std::nullopt);
  EXPECT_EQ(game.stored<int>("tileNum"), std::nullopt);
}

TEST(Shop, TheOpeningSweepShowsEveryItemAndATouchOnlyStopsIt) {
  Game game({{"coins", 99999}});
  game.open(ScreenId::Shop);
  EXPECT_THAT(game.texts(), AllOf(Contains("3000"), Contains("20000")));
  std::set<std::string> seen;
  // Looks before each tick, so the first frame counts too. The set takes each picture once,
  // however long it stays in view.
  for (int tick = 0; tick < 72; ++tick, game.tick()) {
    for (const NodeView& node : game.onScreen()) {
      if (node.picture && node.picture->find("_s") != std::string::npos) seen.insert(*node.picture);
    }
  }
  EXPECT_THAT(seen, SizeIs(20 + 19));
  EXPECT_EQ(game.find("tileSkin_s0.png")->box.center().y, 966 - 73);
  EXPECT_THAT(game.events().missing, IsEmpty());

  game.open(ScreenId::Shop);
  game.wait(0.5s);
  game.tap({160, 500});
  // The balance would cover even the dearest price, 20000, so an unchanged one means that the tap
  // bought nothing and did not merely fail for want of diamonds.
  EXPECT_EQ(game.stored<int>("coins"), 99999);
}

TEST(ColorSelect, APickIsStoredMarkedAndPreviewed) {
  Game game;
  visit(game, ScreenId::ColorSelect);
  EXPECT_THAT(chosenSwatches(game), IsEmpty());

  game.press("tilesColorMulti2.png");
  EXPECT_EQ(game.stored<int>("tilesColorMode"), 2);
  EXPECT_EQ(game.stored<int>("tilesColorNum"), 2);
  EXPECT_THAT(chosenSwatches(game), ElementsAre("tilesColorMulti2.png"));
  const std::vector<Rgb> shades = previewColors(game);
  EXPECT_THAT(shades, Contains(Not(shades.front())));

  game.press("tilesColorDefault.png");
  EXPECT_EQ(game.stored<int>("tilesColorNum"), 175);
  // Much further than the list is long, to bring its far end into view. The swatches there count
  // from 100: All74 is stored as 174.
  drag(game, {600, 70}, {-9000, 0});
  game.press("tilesColorAll74.png");
  EXPECT_EQ(game.stored<int>("tilesColorMode"), 1);
  EXPECT_EQ(game.stored<int>("tilesColorNum"), 174);
  EXPECT_THAT(chosenSwatches(game), ElementsAre("tilesColorAll74.png"));
  EXPECT_THAT(previewColors(game), Each(Rgb{139, 0, 0}));
  EXPECT_THAT(game.events().missing, IsEmpty());

  game.wait(5s);
  const std::vector<NodeView> tiles = previewTiles(game);
  // After five seconds of scrolling there are still six tiles, 160 apart and in order from the
  // lowest. The lowest starts above -160 and not above 0, so no gap opens at the bottom edge, and
  // tiles that came round again keep the picked colour.
  ASSERT_THAT(tiles, SizeIs(6));
  EXPECT_EQ(tiles.back().position.y - tiles.front().position.y, 5 * 160);
  EXPECT_THAT(tiles.front().position.y, AllOf(Gt(-160), Not(Gt(0))));
  EXPECT_THAT(previewColors(game), Each(Rgb{139, 0, 0}));
}

TEST(ColorSelect, TheRandomSwatchCyclesAndStaysRandom) {
  Game game;
  visit(game, ScreenId::ColorSelect);
  game.tap({50, 70});
  EXPECT_EQ(game.stored<int>("tilesColorNum"), 999);
  const std::vector<Rgb> colors = previewColors(game);
  game.wait(2s);
  // Compared with a colour seen before the wait: the random choice is made once and then holds for
  // new tiles too.
  EXPECT_THAT(previewColors(game), Each(colors.front()));

  visit(game, ScreenId::ColorSelect);
  std::set<std::vector<std::string>> frames;
  // Sixteen looks, 0.3 s apart, find eight different pictures under the mark, and exactly one at a
  // time.
  for (int frame = 0; frame < 16; ++frame, game.wait(0.3s)) frames.insert(chosenSwatches(game));
  EXPECT_THAT(frames, AllOf(SizeIs(8), Each(SizeIs(1))));
}

TEST(ColorSelect, TheHintShowsOnTwoVisitsUntilATouch) {
  Game game;
  // One Game for all three visits, since the count of showings has to carry over from visit to
  // visit.
  for (const bool shown : {true, true, false}) {
    game.open(ScreenId::ColorSelect);
    EXPECT_EQ(game.shows("Drag to see more."), shown);
    game.tap(kCenter);
    EXPECT_FALSE(game.shows("Drag to see more."));
  }
  EXPECT_EQ(game.stored<bool>("beginnerColorSelect_v1_0"), false);
}

TEST(ShopAndColorSelect, SurviveDamagedChoicesAndLeadBackToTheStartScreen) {
  for (const auto& [screen, back] : {std::pair{ScreenId::Shop, Vec2{10, 10}}, {ScreenId::ColorSelect, {50, 668}}}) {
    // 176 comes right after 175, the default swatch's number, so it tries the edge of the range,
    // while the others lie far outside or just below zero.
    for (const int bad : {INT_MIN, -1, 176, INT_MAX}) {
      SCOPED_TRACE(bad);
      Game game({{"pageNum", 222}});
      for (const char* key : {"tileNum", "sceneNum", "tilesColorMode", "tilesColorNum", "soundMode", "coins"}) {
        game.set(key, bad);
      }
      visit(game, screen);
      // This tap must lead nowhere. pageNum keeps its odd 222, so the 1 found below can only come
      // from the way back.
      game.tap({320, 1050});
      EXPECT_EQ(game.stored<int>("pageNum"), 222);
      game.tap(back);
      game.wait(0.4s);
      EXPECT_EQ(game.screen(), ScreenId::Menu);
      EXPECT_EQ(game.stored<int>("pageNum"), 1);
      const Events events = game.events();
      EXPECT_THAT(events.sounds, Not(IsEmpty()));
      EXPECT_THAT(events.missing, IsEmpty());
    }
  }
}

}  // namespace
}  // namespace tessaly
