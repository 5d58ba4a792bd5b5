/*
 * Sends touches, wheel notches and tilt through a running game and checks which nodes they reach.
 * The tests put nodes into scene(), act through game.tap, game.down or game.wheel, let time pass
 * with game.tick or game.wait, then read what was recorded. Pad records the touches that other
 * nodes leave to it, while click counters and lists of tapped cells show what buttons and lists
 * took. The screen is 640 wide and 1136 high with y growing upwards, and a tick lasts a sixtieth
 * of a second.
 */
#include "engine/nodes/button.h"
#include "engine/nodes/list_view.h"
#include "engine/nodes/message_box.h"
#include "engine/nodes/notice.h"
#include "engine/scene/actions.h"
#include "engine/scene/input_router.h"
#include "services/navigation.h"
#include "support/stage.h"

namespace tessaly {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Pad final : public Layer {
 public:
  Pad(Context& context, TouchMode mode) : Layer(context) { setTouchMode(mode); }

  // Returning true claims the touch, so that its end is reported to onTouchEnded as well.
  // Positions are kept in the pad's own coordinates, which differ from the screen's once a layer
  // is turned.
  bool onTouchBegan(const Touch& touch) override {
    began.push_back(toLocal(touch.at));
    return true;
  }
  void onTouchEnded(const Touch& /*touch*/) override { ++ended; }
  // In AllAtOnce mode touches come in batches. Passing them on to onTouchBegan fills the same
  // record in both modes, but `ended` counts only in OneByOne.
  void onTouches(TouchPhase phase, std::span<const Touch> touches) override {
    if (phase != TouchPhase::Began) return;
    for (const Touch& touch : touches) onTouchBegan(touch);
  }
  void onTilt(Vec2 reading) override { tilted += reading.x; }

  std::vector<Vec2> began;
  int ended = 0;
  float tilted = 0;
};

using Input = Stage;

TEST_F(Input, ReachesThroughTurnedLayers) {
  auto& pad = scene().add<Pad>({.rotation = 180}, TouchMode::OneByOne);
  int clicks = 0;
  pad.add<Layer>({.rotation = 90}).add<Button>({.at = Vec2{320, 668}}, "coin.png", [&] { ++clicks; });
  // Half a turn about the middle maps {100, 200} to {640 - 100, 1136 - 200}, that is {540, 936}.
  game.tap({100, 200});
  // The pad's half turn makes this {420, 568}, 100 right of the middle. The inner quarter turn
  // makes that 100 above it, where the button sits. The button takes the touch, so the pad records
  // only the first tap.
  game.tap({220, 568});
  EXPECT_THAT(pad.began, ElementsAre(Vec2{540, 936}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(Input, ANoticeLetsEveryTouchThroughAndGoesByItself) {
  Director& director = game.context().director;
  director.showNotice("A few words\nin two lines");
  game.wait(0.5s);
  ASSERT_EQ(director.overlay().children().size(), 1);
  const Vec2 middle = director.overlay().children()[0]->boundingBox().center();
  int clicks = 0;
  scene().add<Button>({.at = middle}, "coin.png", [&] { ++clicks; });
  game.tap(middle);
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(game.events().notices, ElementsAre("A few words\nin two lines"));
  game.wait(Notice::kLasts);
  EXPECT_THAT(director.overlay().children(), IsEmpty());
}

// detach() hands over ownership, so `button` stays valid while `kept` holds it. The release
// arrives while the button is out of the scene and must neither click nor leave it waiting for a
// finger; only the later tap counts.
TEST_F(Input, AButtonTakenOutUnderAFingerWorksWhenPutBack) {
  int clicks = 0;
  auto& button = scene().add<Button>({.at = kCenter}, "coin.png", [&] { ++clicks; });
  game.down(kCenter, 1);
  std::unique_ptr<Node> kept = button.detach();
  game.up(kCenter, 1);
  scene().adopt(std::move(kept));
  game.tap(kCenter);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Input, AButtonSwallowsOnlyWhileShownAndEnabledAndFiresOnReleaseInside) {
  auto& pad = scene().add<Pad>({}, TouchMode::AllAtOnce);
  int clicks = 0;
  // Opacity 0 does not count as hidden: this button still takes finger 1, and the colour layer
  // above it does not get in the way.
  auto& button = pad.add<Button>({.at = kCenter, .opacity = 0}, "coin.png", [&] { ++clicks; });
  pad.add<ColorLayer>({.z = 1}, kBlack);

  game.touch(TouchPhase::Began, {{Finger{0, {1, 1}}, Finger{1, kCenter}, Finger{2, {2, 2}}}});
  // Finger 1 was pressed on the button but is released outside it, so there is no click.
  game.up({0, 0}, 1);
  EXPECT_THAT(pad.began, ElementsAre(Vec2{1, 1}, Vec2{2, 2}));
  EXPECT_EQ(clicks, 0);

  button.setEnabled(false);
  game.tap(kCenter);
  button.setEnabled(true);
  // Hiding the pad stops the button inside it from taking touches, yet the pad itself still hears
  // them. The tap on the disabled button and this one bring its record from 2 to 4.
  pad.setVisible(false);
  game.tap(kCenter);
  EXPECT_EQ(pad.began.size(), 4);

  pad.setVisible(true);
  // A parent with touch off does not silence its children: the button still clicks.
  pad.setTouchMode(TouchMode::Off);
  game.tap(kCenter);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Input, AButtonMayRemoveItsOwnParent) {
  auto& panel = scene().add<Layer>({});
  // The callback removes the layer that owns the button while the button is still handling its
  // release, so the button's code must survive losing its parent.
  panel.add<Button>({.at = kCenter}, "coin.png", [&] { panel.remove(); });
  game.tap(kCenter);
  game.tick();
  EXPECT_THAT(scene().children(), IsEmpty());
}

TEST_F(Input, NothingIsDeliveredDuringAChangeAndASceneIsLeftOnce) {
  auto& leaving = scene().add<Pad>({}, TouchMode::OneByOne);
  game.context().director.replace(ScreenId::Menu, kFromRight);
  // The first replace wins: a second one during the same change is ignored, and the screen ends up
  // as Menu.
  game.context().director.replace(ScreenId::Logo, kFromRight);
  game.tap(kCenter);
  EXPECT_THAT(leaving.began, IsEmpty());

  game.tick();
  auto& pad = scene().add<Pad>({.z = 1}, TouchMode::OneByOne);
  // With the tick before, 18 ticks have passed and the slide is still on, so the press is dropped.
  // The next tick ends the slide, but the release belongs to a press the pad never got, so it is
  // not delivered either.
  game.tick(17);
  game.down(kCenter);
  game.tick();
  game.up(kCenter);
  EXPECT_EQ(pad.ended, 0);
  game.tap(kCenter);
  EXPECT_EQ(pad.ended, 1);
  EXPECT_EQ(game.screen(), ScreenId::Menu);
}

TEST_F(Input, WhileTheGameIsPausedButtonsWorkAndNothingElseMoves) {
  auto& box = scene().add<Node>({});
  box.run(moveBy(1s, {60, 0}));
  int timers = 0;
  box.after(0.1s, [&] { ++timers; });
  Director& director = game.context().director;
  scene().add<Button>({.at = kCenter}, "coin.png", [&] { director.setPaused(false); });
  director.setPaused(true);
  game.wait(1s);
  EXPECT_EQ(box.x(), 0);
  EXPECT_EQ(timers, 0);
  game.tap(kCenter);
  game.wait(0.5s);
  // Only the half second after the pause counts: half of the 60 units, and one firing of the
  // timer.
  EXPECT_EQ(box.x(), 30);
  EXPECT_EQ(timers, 1);

  // A screen left while paused does not freeze the next.
  director.setPaused(true);
  director.replace(ScreenId::Logo);
  game.tick();
  EXPECT_FALSE(director.isPaused());
}

TEST_F(Input, AButtonCanEndTheGame) {
  scene().add<Button>({.at = kCenter}, "coin.png", [this] { game.context().director.quit(); });
  EXPECT_FALSE(game.events().quit);
  game.tap(kCenter);
  EXPECT_TRUE(game.events().quit);
}

TEST_F(Input, TiltArrivesEveryTickWhileItIsOn) {
  auto& pad = scene().add<Pad>({}, TouchMode::Off);
  game.tilt({0.5f, 0});
  game.tick(3);
  pad.setTiltEnabled(true);
  game.tick(4);
  // Only the 4 ticks after tilt was turned on count, each adding 0.5. Touch being off does not
  // matter.
  EXPECT_EQ(pad.tilted, 2);
}

TEST_F(Input, AScreenTakesSwipesWhileAListenerForThemHasTouchOnAndNoneTakesTilt) {
  // The router is made anew for each question, so the answer rests on the director's present scene
  // alone, not on anything remembered from earlier calls.
  const auto takesSwipes = [this] { return InputRouter().takesSwipes(game.context().director); };
  auto& pad = scene().add<Pad>({}, TouchMode::OneByOne);
  EXPECT_FALSE(takesSwipes());
  pad.setTakesSwipes(true);
  EXPECT_TRUE(takesSwipes());
  pad.setTouchMode(TouchMode::Off);
  EXPECT_FALSE(takesSwipes());
  pad.setTouchMode(TouchMode::OneByOne);
  // One node listening for tilt is enough to refuse swipes for the whole screen, even though the
  // first pad still wants them.
  scene().add<Pad>({}, TouchMode::Off).setTiltEnabled(true);
  EXPECT_FALSE(takesSwipes());
}

TEST_F(Input, AMessageBoxKeepsLongTextsInsideAndBlocksUntilItIsAnswered) {
  auto& pad = scene().add<Pad>({}, TouchMode::OneByOne);
  // The run of 90 letters has no space to break at, so wrapping at words alone could not keep it
  // within the box.
  scene().add<MessageBox>({}, "亲爱的亲爱的亲爱的亲爱的亲爱的亲爱的", "Saved in /" + std::string(90, 'w'));
  for (const NodeView& view : game.onScreen()) EXPECT_LE(view.box.size.width, view.text ? 540 : kWidth);
  game.tap({5, 5});
  game.press("OK");
  EXPECT_THAT(pad.began, IsEmpty());
  game.tap({5, 5});
  EXPECT_EQ(pad.began.size(), 1);
}

TEST_F(Input, AListTellsATapFromADragThenGlidesAndSettles) {
  std::vector<int> tapped;
  auto& list = scene().add<ListView>(
      {.at = Vec2{0, 100}}, ListView::Direction::Vertical, Size{300, 500},
      ListView::Cells{10, {300, 100}, [](Node&, int) {}, [&](int index) { tapped.push_back(index); }});
  // Ten cells of 100 in a view of 500 start at offset -500, with cell 0 at the top. A finger that
  // strays by 6 still makes a tap.
  game.down({50, 550});
  game.move({50, 556});
  game.up({50, 556});
  game.tap({50, 50});  // On a cell, but outside the view.
  EXPECT_THAT(tapped, ElementsAre(0));

  game.down({50, 200});
  for (float y = 240; y <= 400; y += 40) {
    game.move({50, y});
    game.tick();
  }
  game.up({50, 400});
  // The finger rose by 200, from 200 to 400, and the list followed it exactly: -500 + 200. After
  // the release it glides on and stops at its end, 0, where the lowest cell, 9, lies under {50,
  // 150}.
  EXPECT_EQ(list.offset(), -300);
  game.wait(2s);
  EXPECT_EQ(list.offset(), 0);
  game.tap({50, 150});
  EXPECT_THAT(tapped, ElementsAre(0, 9));
}

TEST_F(Input, AListResistsPastItsEndAndIsNotThrownByAFingerAtRest) {
  auto& list = scene().add<ListView>({}, ListView::Direction::Horizontal, Size{600, 100},
                                     ListView::Cells{20, {100, 100}, [](Node&, int) {}, [](int) { ADD_FAILURE(); }});
  game.down({50, 20});
  game.move({50, 80});  // Across the list: no tap either.
  game.up({50, 80});

  game.down({400, 50});
  game.move({500, 50});
  // Past its end the list follows at 0.4 of the finger's way: 100 gives 40.
  EXPECT_FLOAT_EQ(list.offset(), 40);
  // The offset goes by the finger's whole way since the press, 100 - 400 = -300, not by steps
  // added to the resisted 40.
  game.move({100, 50});
  // The rest before the release uses up the speed of the last move, so no glide follows.
  game.wait(0.1s);
  game.up({100, 50});
  game.wait(1s);
  EXPECT_FLOAT_EQ(list.offset(), -300);
}

TEST_F(Input, AWheelMovesTheListBeneathAsAShortDragWouldAndNothingElse) {
  auto& under = scene().add<Pad>({}, TouchMode::OneByOne);
  auto& all = scene().add<Pad>({}, TouchMode::AllAtOnce);
  // A column of ten cells, its first at the top, and a row of twenty, its first at the left.
  auto& column = scene().add<ListView>({.at = Vec2{0, 100}}, ListView::Direction::Vertical, Size{300, 500},
                                       ListView::Cells{10, {300, 100}, [](Node&, int) {}, [](int) { ADD_FAILURE(); }});
  auto& row = scene().add<ListView>({.at = Vec2{0, 800}}, ListView::Direction::Horizontal, Size{600, 100},
                                    ListView::Cells{20, {100, 100}, [](Node&, int) {}, [](int) { ADD_FAILURE(); }});
  struct Case {
    std::string_view what;
    ListView& list;
    Vec2 at;
    // Negative y is down and positive x is right; one notch moves a list by 150.
    Vec2 notches;
    float moved;  // At once.
    float restsAt;
  };
  // The cases share two lists and run in order, each starting where the last one came to rest.
  // Three notches up from -425 would reach -875, 375 past the end at -500; 0.4 of that is 150, so
  // the list shows -650, a move of -225. Four up on the row from -300 would reach 300, shown as
  // 120, a move of 420.
  const std::vector<Case> cases{
      {"a notch down brings up the cells below", column, {50, 300}, {0, -1}, 150, -350},
      {"a touchpad's half notch up", column, {50, 300}, {0, 0.5f}, -75, -425},
      {"past the top it resists, then settles", column, {50, 300}, {0, 3}, -225, -500},
      {"beside the list", column, {400, 300}, {0, -1}, 0, -500},
      {"down brings on the cells to the right", row, {50, 850}, {0, -1}, -150, -150},
      {"and so does the wheel tilted right", row, {50, 850}, {1, 0}, -150, -300},
      {"past the left end", row, {50, 850}, {0, 4}, 420, 0},
  };
  for (const auto& [what, list, at, notches, moved, restsAt] : cases) {
    const float before = list.offset();
    game.wheel(at, notches);
    EXPECT_FLOAT_EQ(list.offset() - before, moved) << what;
    game.wait(1s);
    EXPECT_FLOAT_EQ(list.offset(), restsAt) << what;
  }
  EXPECT_THAT(under.began, IsEmpty());
  EXPECT_THAT(all.began, IsEmpty());

  // Neither a finger on the list nor a message box over it lets the wheel through.
  game.down({50, 300});
  game.wheel({50, 300}, {0, -1});
  // Released well away from where it was pressed, the finger makes no tap, which would fail the
  // test in the cell's callback.
  game.up({400, 300});
  scene().add<MessageBox>({}, "", "Over the lists");
  game.wheel({50, 300}, {0, -1});
  game.wheel({50, 850}, {0, -1});
  game.wait(1s);
  EXPECT_EQ(column.offset(), -500);
  EXPECT_EQ(row.offset(), 0);
}

}  // namespace
}  // namespace tessaly
