// The mouse wheel over the lists that a finger drags, and everywhere else.
#include <gmock/gmock.h>

#include "drive/game.h"

namespace tessaly {
namespace {

// One list with the way to it and what a notch should do. The rows of kLists fill the fields by
// position, so a new field or another order has to be carried into each row.
struct List {
  std::string_view name;
  ScreenId screen;
  std::vector<std::string_view> presses;  ///< That lead to it.
  Vec2 at;
  float notchesUp;
  std::string_view item;  ///< A picture or a text in the list.
  Vec2 moved;             ///< Of the item, by the notch.

  friend void PrintTo(const List& list, std::ostream* out) { *out << list.name; }
};

// Serves the tests with a List and the plain one below, which has no parameter and so must not
// call GetParam().
class MouseWheel : public testing::TestWithParam<List> {
 protected:
  /// As a player who has been here before, once the list has swept to its first cells.
  void open(ScreenId screen, const std::vector<std::string_view>& presses = {}) {
    // Stored before the screen opens, so that it already finds them.
    game.set("beginner_v4_0", false);
    game.set("beginnerStartLayer_v4_0", false);
    game.open(screen);
    game.wait(2.1s);
    for (const std::string_view press : presses) {
      game.press(press);
      game.wait(2.1s);
    }
  }

  // Throws if the item is not there, which fails the test instead of comparing a made-up place.
  Vec2 placeOf(std::string_view item) const { return game.find(item).value().box.center(); }

  // The boxes of the whole tree in its order, so that comparing two results shows a move of any
  // node.
  std::vector<Rect> boxes() const {
    std::vector<Rect> boxes;
    for (const NodeView& node : game.tree()) boxes.push_back(node.box);
    return boxes;
  }

  Game game;
};

// The item must have gone the whole way at once, with no tick in between, and still be there a
// second later, so neither a glide nor a snap back passes. The opposite notch then has to bring it
// exactly to where it was.
TEST_P(MouseWheel, ANotchMovesTheListAsAShortDragWould) {
  const List& list = GetParam();
  open(list.screen, list.presses);
  const Vec2 before = placeOf(list.item);
  game.wheel(list.at, {0, list.notchesUp});
  EXPECT_EQ(placeOf(list.item) - before, list.moved);
  game.wait(1s);
  EXPECT_EQ(placeOf(list.item) - before, list.moved) << "it stays there";
  game.wheel(list.at, {0, -list.notchesUp});
  game.wait(1s);
  EXPECT_EQ(placeOf(list.item), before);
}

// A notch is worth 150 units in every list. The shop and the songs move up and down; the two
// colour strips move sideways, although the wheel is turned the same way. The mixes are turned
// upwards, so their item goes down by 150.
const List kLists[]{
    {"ShopTiles", ScreenId::Shop, {}, {160, 500}, -1, "tileSkin_s1.png", {0, 150}},
    {"ShopBackgrounds", ScreenId::Shop, {}, {480, 500}, -1, "scene_s0.png", {0, 150}},
    {"Songs", ScreenId::Menu, {"button_set.png", "Songs"}, {320, 600}, -1, "Für Elise", {0, 150}},
    {"UpperColors", ScreenId::ColorSelect, {}, {320, 185}, -1, "tilesColorMulti2.png", {-150, 0}},
    {"LowerColors", ScreenId::ColorSelect, {}, {320, 75}, -1, "tilesColorAll2.png", {-150, 0}},
    {"Mixes", ScreenId::Mixer, {}, {320, 600}, 1, "8", {0, -150}},
};
INSTANTIATE_TEST_SUITE_P(, MouseWheel, testing::ValuesIn(kLists),
                         [](const auto& test) { return std::string(test.param.name); });

// One game goes through all the places. The wait in open() lets each screen come to rest, and no
// tick passes between the two looks, so a difference can come only from the wheel.
TEST_F(MouseWheel, DoesNothingAwayFromTheLists) {
  // The first pair is spelled out to give the list its type, which the braced entries after it
  // take over.
  for (const auto& [screen, at] : {std::pair{ScreenId::Menu, kCenter},
                                   {ScreenId::Shop, Vec2{320, 1050}},
                                   {ScreenId::ColorSelect, kCenter},
                                   {ScreenId::Mixer, Vec2{320, 60}},
                                   {ScreenId::Classic, kCenter}}) {
    open(screen);
    const std::vector<Rect> before = boxes();
    game.wheel(at, {0, -1});
    EXPECT_EQ(boxes(), before) << static_cast<int>(screen);
  }
}

}  // namespace
}  // namespace tessaly
