/*
 * Plays through the menu by touch and then reads what a player or the host would notice: the page
 * in view, the stored settings, sounds, messages and calls to the host. The fixture keeps one game
 * for a whole test, so settings stay when the menu is opened again. Reading the events also
 * empties them, which is why many tests take and drop them just before the step they count. Many
 * waits let a movement end, as touches during it can be ignored.
 */
#include <climits>

#include "app/application.h"
#include "support/play.h"

namespace tessaly {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;

constexpr Vec2 kStartButton{320, 511};
// Tapped by place, since the text of the row changes with each tap.
constexpr Vec2 kSoundRow{320, 730};

class Menu : public testing::Test {
 protected:
  /// As a player who has been here before.
  void open(const SettingValues& stored = {}) {
    // False means already seen. A test's own values are set afterwards, so they could replace
    // these two.
    game.set("beginner_v4_0", false);
    game.set("beginnerStartLayer_v4_0", false);
    for (const auto& [key, value] : stored) game.set(key, value);
    game.open(ScreenId::Menu);
    game.events();
  }

  void pressAndWait(std::string_view pictureOrText) {
    game.press(pictureOrText);
    game.wait(0.7s);
  }

  /// 0 on the start screen, 1 to 3 on the mode pages, -1 on the options and -2 on the songs.
  float page() const { return -game.tree().at(1).position.x / kWidth; }

  std::vector<int> markedSongRows() const {
    std::vector<int> rows;
    for (const NodeView& view : game.onScreen()) {
      if (view.color == Rgb{140, 228, 27}) rows.push_back(view.tag);
    }
    return rows;
  }

  Game game;
};

TEST_F(Menu, OnlyTheFirstVisitSetsTheDefaultsAndTheLaunchTime) {
  // Must give way to the default 1, as this game has not passed the first visit yet; the same 3 is
  // kept below, once the flags are set.
  game.set("soundMode", 3);
  game.open(ScreenId::Menu);
  EXPECT_EQ(game.stored<int>("soundMode"), 1);
  EXPECT_EQ(game.stored<int>("tilesColorNum"), 999);
  EXPECT_EQ(game.stored<int>("modeNums"), 153);
  EXPECT_TRUE(game.shows("newFlag2.png"));
  EXPECT_FALSE(game.shows("kuang1.png"));

  game.wait(2s);
  open({{"soundMode", 3}, {"tilesColorNum", 101}, {"mixStartLayer_v4_0", false}, {"sceneNum", 1}});
  EXPECT_EQ(game.stored<int>("soundMode"), 3);
  EXPECT_EQ(game.stored<int>("tilesColorNum"), 101);
  EXPECT_EQ(game.stored<int>("GAME_EXTENSION_TIME"), GameOptions{}.time);
  EXPECT_FALSE(game.shows("newFlag2.png"));
  EXPECT_TRUE(game.shows("kuang1.png"));
}

TEST_F(Menu, OpensOnceOnTheStoredPageAndOnTheStartScreenForAnyOtherNumber) {
  // Stored number and page shown. 2, 222 and 333 lead to the mode pages; 3 looks like a page but
  // is not known, so it falls to 0 like INT_MIN.
  for (const auto& [stored, shown] : {std::pair{2, 1}, {222, 2}, {333, 3}, {3, 0}, {7, 0}, {999, 0}, {INT_MIN, 0}}) {
    SCOPED_TRACE(stored);
    open({{"pageNum", stored}});
    EXPECT_EQ(page(), shown);
    EXPECT_EQ(game.stored<int>("pageNum"), 1);
    if (shown != 0) continue;
    pressAndWait("coinBg.png");
    EXPECT_EQ(game.screen(), ScreenId::Shop);
  }
}

TEST_F(Menu, TurnsToEveryPageAndBackWithOneSoundEach) {
  open();
  game.tap(kStartButton);
  game.wait(0.3s);
  game.events();
  for (const auto& [button, shown] : {std::pair{"NEXT", 2},
                                      {"NEXT", 3},
                                      {"NEXT", 3},
                                      {"PREVIOUS", 2},
                                      {"PREVIOUS", 1},
                                      {"Back", 0},
                                      {"button_set.png", -1},
                                      {"Songs", -2},
                                      {"Back", -1},
                                      {"Back", 0}}) {
    // Taken before the press: NEXT on page 3 stays on 3, and just there the message is expected.
    // The bool compares as a count of 1 or 0.
    const bool isDeadEnd = page() == shown;
    pressAndWait(button);
    EXPECT_EQ(page(), shown) << button;
    const Events events = game.events();
    EXPECT_THAT(events.sounds, SizeIs(1));
    EXPECT_EQ(std::ranges::count(events.messages, "Coming soon..."), isDeadEnd);
  }
  // The start screen has been come back to twice by now, so a button added at each return would
  // make three.
  EXPECT_EQ(std::ranges::count(game.tree(), 1001, &NodeView::tag), 1) << "start buttons pile up";
}

TEST_F(Menu, StartAndOptionsActOnlyWhileTheStartScreenIsInFront) {
  open();
  game.tap(kStartButton);
  game.tick();
  // A tick later the page has begun to turn, so neither this tap nor the options button may count.
  game.tap(kStartButton);
  pressAndWait("button_set.png");
  EXPECT_EQ(page(), 1);

  open();
  game.press("button_set.png");
  game.tick();
  game.press("button_set.png");
  game.tap(kStartButton);
  game.wait(1s);
  EXPECT_EQ(page(), -1);
  EXPECT_EQ(game.stored<int>("optionsClickNum_v4_0"), 1);
}

TEST_F(Menu, TheWalkthroughToursThePagesOnceAndTakesNoTouches) {
  // Opened without the flags, so the walkthrough runs; the fixture's open would turn it off.
  game.open(ScreenId::Menu);
  game.tap(kStartButton);
  game.wait(0.7s);
  EXPECT_TRUE(game.shows("153 Awesome Modes!"));
  game.press("Back");
  game.wait(2.6s);
  EXPECT_EQ(page(), 1);
  EXPECT_FALSE(game.shows("153 Awesome Modes!"));
  EXPECT_TRUE(game.shows("helpFinger_00.png") || game.shows("helpFinger_01.png"));
  game.wait(1s);
  EXPECT_EQ(page(), 2);
  game.wait(0.5s);
  EXPECT_EQ(page(), 3);

  for (const char* button : {"PREVIOUS", "PREVIOUS", "Back"}) pressAndWait(button);
  EXPECT_EQ(page(), 0);
  game.tap(kStartButton);
  // The tour above took 4.8 seconds up to its last page, so a second one would have left page 1 by
  // now.
  game.wait(5s);
  EXPECT_EQ(page(), 1);
  EXPECT_FALSE(game.shows("helpFinger_00.png") || game.shows("helpFinger_01.png"));
}

TEST_F(Menu, ASubMenuIgnoresTouchesWhileItMovesAndAnyOtherTouchOnlyClosesIt) {
  open({{"pageNum", 2}});
  for (int use = 0; use < 2; ++use) {
    game.press("Classic");
    game.wait(0.1s);
    // The sub menu is still opening after 0.1 seconds, so this touch neither closes it nor starts
    // Relay.
    pressAndWait("Relay");
    const Vec2 slot = game.find("classic_2.png").value().box.center();
    EXPECT_LT((slot - Vec2{336, 908.8f}).length(), 0.01f);
    EXPECT_EQ(game.find("Classic")->z, 8);

    // With the sub menu open the same tile just closes it, and NEXT, a tenth of a second later, is
    // lost to the closing movement.
    game.press("Relay");
    game.wait(0.1s);
    pressAndWait("NEXT");
    EXPECT_FALSE(game.shows("classic_2.png"));
    EXPECT_EQ(game.find("Classic")->z, 5);
    EXPECT_EQ(page(), 1);
  }
  pressAndWait("Relay");
  EXPECT_EQ(game.screen(), ScreenId::Relay);
}

TEST_F(Menu, ATouchOnTheEdgeOfTwoTilesRunsOnlyTheFirst) {
  open({{"pageNum", 2}});
  // A point shared by the Classic and the Flappy tile; were both run, both sub menus would open.
  game.tap({160, 1050});
  game.wait(0.3s);
  EXPECT_TRUE(game.shows("classic_1.png"));
  EXPECT_FALSE(game.shows("flappy_1.png"));
}

TEST_F(Menu, TheRandomTileFlashesAndLeavesForAMode) {
  open({{"pageNum", 333}});
  game.wait(0.15s);
  EXPECT_EQ(std::ranges::count(game.onScreen(), (Rgb{193, 207, 45}), &NodeView::color), 1);
  pressAndWait("Random");
  EXPECT_NE(game.screen(), ScreenId::Menu);
}

TEST_F(Menu, TheSoundRowStepsThroughTheVoicesEvenFromADamagedOne) {
  // No voice has the number 77; the first tap still lands on 2, the start of the round that ends
  // on 1.
  open({{"soundMode", 77}});
  pressAndWait("button_set.png");
  game.events();
  for (const auto& [label, stored, sound] : {std::tuple{"Sound: Guitar", 2, "g25.mp3"},
                                             {"Sound: Drum", 3, "d25.mp3"},
                                             {"Sound: Dubstep", 4, "ds31.mp3"},
                                             {"Sound: Classic", 9, "click.mp3"},
                                             {"Sound: OFF", 10, ""},
                                             {"Sound: Piano", 1, "[1-3][1-7].mp3"}}) {
    game.tap(kSoundRow);
    EXPECT_TRUE(game.shows(label));
    EXPECT_EQ(game.stored<int>("soundMode"), stored);
    if (stored == 10) {
      game.press("Rate");
      EXPECT_THAT(game.events().sounds, IsEmpty());
    } else {
      EXPECT_THAT(game.events().sounds, ElementsAre(MatchesRegex(sound)));
    }
  }
}

TEST_F(Menu, TheOtherOptionsReachTheHost) {
  open();
  pressAndWait("button_set.png");
  game.events();
  for (const char* row : {"More Games", "Rate", "Leaderboard", "Contact Us: hello@example.com"}) game.press(row);
  const Events events = game.events();
  EXPECT_THAT(events.host,
              ElementsAre(testing::Field(&HostCall::method, "gotoMore"), testing::Field(&HostCall::method, "rate")));
  EXPECT_THAT(events.messages, ElementsAre("Coming soon..."));
  EXPECT_THAT(events.sounds, SizeIs(2));
  EXPECT_EQ(game.stored<bool>("PingFen_TSY_v4_0"), true);
}

TEST_F(Menu, ASongIsMarkedKeptAndPlayedUntilItsPageIsLeft) {
  open({{"numMusic", INT_MAX}});
  pressAndWait("button_set.png");
  pressAndWait("Songs");
  EXPECT_THAT(markedSongRows(), IsEmpty());
  game.press("Random");
  EXPECT_EQ(game.stored<int>("numMusic"), 999);
  EXPECT_THAT(markedSongRows(), ElementsAre(0));

  game.events();
  pressAndWait("Canon");
  // Rows count from 0 with Random first, so the song stored as 4 is marked at 5.
  EXPECT_EQ(game.stored<int>("numMusic"), 4);
  EXPECT_THAT(markedSongRows(), ElementsAre(5));
  const std::vector<std::string> opening = game.events().sounds;
  EXPECT_THAT(opening, SizeIs(3));
  // A second press starts the song over: the same three sounds come again and not the next ones.
  pressAndWait("Canon");
  EXPECT_EQ(game.events().sounds, opening);

  pressAndWait("Back");
  // The one sound is that of the button; a song still playing would add more.
  EXPECT_THAT(game.events().sounds, SizeIs(1));
  game.press("Songs");
  game.tick(3);
  EXPECT_FALSE(game.shows("Canon")) << "the list starts from its end";
  game.wait(0.6s);
  EXPECT_THAT(markedSongRows(), ElementsAre(5));
}

TEST_F(Menu, TheSongListStillAnswersAfterAFingerWasLiftedInTheBackground) {
  open();
  pressAndWait("button_set.png");
  pressAndWait("Songs");
  // Finger 1 goes up while the game is in the background. If the list went on waiting for it, the
  // press below would not mark Canon.
  game.down(kCenter, 1);
  game.application().engine().setInBackground(true);
  game.up(kCenter, 1);
  game.application().engine().setInBackground(false);
  game.press("Canon");
  EXPECT_THAT(markedSongRows(), ElementsAre(5));
}

}  // namespace
}  // namespace tessaly
