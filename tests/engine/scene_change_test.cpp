/*
 * Checks when a change of screen begins, depending on whether the new screen's pictures are ready
 * to be drawn. Readiness answers for the graphics and notes which pictures were asked for;
 * SceneChange runs a game on it, starting from the menu. The tests ask for a change with go() or
 * game.open(), count ticks, and read the current screen and the noted paths. Until a test sets
 * `ready`, no picture ever counts as ready, so a change begins only when its waiting time runs
 * out.
 */
#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "drive/game.h"
#include "engine/nodes/button.h"
#include "engine/scene/actions.h"
#include "engine/scene/director.h"
#include "platform/sdl/sdl_graphics.h"
#include "services/navigation.h"

namespace tessaly {
namespace {

using testing::Contains;
using testing::EndsWith;

/// Headless graphics whose pictures are ready to be drawn only once the test says so.
class Readiness final : public Graphics {
 public:
  PictureFile openPicture(const std::string& path) override {
    PictureFile file = graphics_.openPicture(path);
    // prepare() is given only a texture, so the path is kept under its id here. A picture that
    // could not be opened has no texture and is not noted.
    if (file.texture) paths_[file.texture->id] = path;
    return file;
  }
  void release(const Texture& texture) override { graphics_.release(texture); }
  std::int64_t bytesHeld(const Texture& texture) override { return graphics_.bytesHeld(texture); }
  // Does not pass the question on to the real graphics: the answer is the test's alone, and the
  // same for every picture.
  bool prepare(const Texture& texture) override {
    asked.insert(paths_[texture.id]);
    return ready;
  }
  bool canDecode(const std::string& path) override { return graphics_.canDecode(path); }
  Size measure(std::string_view text, const Font& font) override { return graphics_.measure(text, font); }
  bool savePicture(const std::string& path, const std::function<void(Canvas&)>& draw) override {
    return graphics_.savePicture(path, draw);
  }

  bool ready = false;
  std::set<std::string> asked;  ///< The paths of the pictures readied.

 private:
  SdlGraphics graphics_;
  std::map<int, std::string> paths_;
};

struct SceneChange : testing::Test {
  SceneChange() { game.open(ScreenId::Menu); }

  Director& director() const { return game.context().director; }

  // Must stand before `game`, which holds a pointer to it: members are built in this order and
  // destroyed in reverse, so the graphics outlive the game.
  Readiness pictures;
  Game game{{}, {.graphics = &pictures}};
};

TEST_F(SceneChange, WaitsWithTheScreenBeforeRunningAndTakingNoTouchUntilTheNewOnesPicturesAreReady) {
  Node& runningOn = director().scene()->add<Node>({});
  runningOn.run(moveBy(1s, {60, 0}));
  int presses = 0;
  director().scene()->add<Button>({.at = kCenter, .z = 100}, "coin.png", [&] { ++presses; });
  go(game.context(), {ScreenId::Shop, {}, kFromRight});
  // Shorter than the quarter of a second after which the change would begin anyway. In these 6
  // ticks the node covers 6 of its 60 units, which shows that the old screen is not frozen, though
  // its button gets no tap.
  game.wait(0.1s);
  game.tap(kCenter);
  EXPECT_EQ(game.screen(), ScreenId::Menu);
  EXPECT_TRUE(director().isChanging());
  EXPECT_EQ(runningOn.x(), 6) << "the screen before plays on";
  EXPECT_EQ(presses, 0);
  EXPECT_THAT(pictures.asked, Contains(EndsWith("coinBg2.png")));

  // Then it slides in for the whole of its time.
  pictures.ready = true;
  game.tick();
  EXPECT_EQ(game.screen(), ScreenId::Shop);
  // The slide's 18 ticks are counted from the tick on which the screen changed, not from the call
  // to go(), so waiting for pictures does not shorten it. One tick before its end the scene is
  // still off its place.
  game.tick(ticksIn(0.3s) - 1);
  EXPECT_GT(director().scene()->x(), 0);
  game.tick();
  EXPECT_FALSE(director().isChanging());
  EXPECT_EQ(director().scene()->x(), 0);
}

TEST_F(SceneChange, AsksForTheNewScreensPicturesTheMomentItIsBuiltSoThatTheyAreReadiedBeforeTheNextTick) {
  const std::function<void()> ways[] = {[this] {
                                          go(game.context(), {ScreenId::Shop, {}, kFromRight});
                                        },
                                        // As the first screen is, with nothing drawn yet.
                                        [this] { game.open(ScreenId::Shop); }};
  for (const auto& way : ways) {
    game.open(ScreenId::Menu);
    // Drops what the menu asked for, so that the check sees only what this way of opening the shop
    // brings. No tick is run between the two here.
    pictures.asked.clear();
    way();
    EXPECT_THAT(pictures.asked, Contains(EndsWith("coinBg2.png")));
  }
}

TEST_F(SceneChange, TheMenuReadiesEveryPictureItsStartButtonMayDrawWhicheverItDraws) {
  // Leaves the menu first, so that going to it builds it anew and asks for its pictures again.
  game.open(ScreenId::Shop);
  pictures.asked.clear();
  go(game.context(), menuAt(MenuPage::Start, kFromLeft));
  for (const char* picture : {"button_start0.png", "button_start1.png", "button_start2.png", "button_start3.png"}) {
    EXPECT_THAT(pictures.asked, Contains(EndsWith(picture)));
  }
}

TEST_F(SceneChange, WhileTheMenuStandsThePicturesOfTheScreensOneTapAwayAreReadiedOneScreenATick) {
  // Forgets the menu's own pictures, asked for when the fixture opened it.
  pictures.asked.clear();
  game.tick();
  EXPECT_THAT(pictures.asked, Contains(EndsWith("coinBg2.png"))) << "the shop's";
  EXPECT_THAT(pictures.asked, testing::Not(Contains(EndsWith("colorSelectBg.png"))))
      << "the colour page's, a tick later";
  // These pictures are readied ahead without any change of screen being asked for, so the menu is
  // still there afterwards.
  game.tick(2);
  EXPECT_THAT(pictures.asked, Contains(EndsWith("colorSelectBg.png")));
  EXPECT_EQ(game.screen(), ScreenId::Menu);
}

TEST_F(SceneChange, AskedToReadyTheNewScreenForAWhileBeginsNoSoonerNorWaitsLongerThanAQuarterOfASecondMore) {
  struct Case {
    bool ready;
    std::int64_t ticksBefore;  ///< That the screen before plays on for.
  };
  // With the pictures ready, the old screen stays for the 6 ticks asked for and the change comes
  // on the 7th. Without them, the quarter of a second is added: 6 + 15 - 1 = 20 ticks pass, and
  // the change comes on the 21st.
  for (const auto& [ready, ticksBefore] : {Case{true, ticksIn(0.1s)}, {false, ticksIn(0.1s) + ticksIn(0.25s) - 1}}) {
    SCOPED_TRACE(ready);
    game.open(ScreenId::Menu);
    pictures.ready = ready;
    go(game.context(), {.screen = ScreenId::Shop, .transition = kFromRight, .readiedFor = 0.1s});
    game.tick(ticksBefore);
    EXPECT_EQ(game.screen(), ScreenId::Menu);
    game.tick();
    EXPECT_EQ(game.screen(), ScreenId::Shop);
  }
}

TEST_F(SceneChange, BeginsAfterAQuarterOfASecondWhateverIsNotReady) {
  go(game.context(), {ScreenId::Shop, {}, kFromRight});
  // `ready` is left false throughout. With no readying time asked for, the limit of 15 ticks
  // counts from the call: after 14 the menu still stands, and the 15th brings the shop.
  game.tick(ticksIn(0.25s) - 1);
  EXPECT_EQ(game.screen(), ScreenId::Menu);
  game.tick();
  EXPECT_EQ(game.screen(), ScreenId::Shop);
}

}  // namespace
}  // namespace tessaly
