/*
 * Plays runs of many modes and checks what surrounds the play: hints and help, the panel after a
 * lost run, the banner, the rating prompt, the words of thanks, and the depth and colour of the
 * pieces. A test usually opens a screen, lets a bot or a tap bring about the moment of interest,
 * then reads the node tree, the stored settings or the recorded events. Settings last from run to
 * run within one Game, which the tests of bests, help and rating rely on. Tests that go through a
 * table of modes build a new Game for each case, so that nothing stored by one reaches the next.
 */
#include <set>

#include "app/screens.h"
#include "bots/roster.h"
#include "bots/step_bots.h"
#include "bots/stream_bot.h"
#include "services/random_jump.h"
#include "support/course.h"
#include "support/play.h"

namespace tessaly {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

/// Plays Timed to its panel with this score.
void finish(Game& game, int score) {
  game.open(ScreenId::Timed);
  StepBot bot(game);
  bot.tapTiles(score);
  // A failed assertion leaves this helper but not the test that called it, which goes on to its
  // own checks.
  ASSERT_TRUE(bot.loseToPanel());
}

TEST(Frame, OnlyABetterResultIsANewBest) {
  // The stored best is 4, so a run of 4 merely ties and shows the old best, while the run of 5
  // that follows in the same game beats it and shows the badge instead.
  Game game({{"bestNumMode3_2", 4}});
  finish(game, 4);
  EXPECT_THAT(game.texts(), IsSupersetOf({"best:", "FREE DIAMONDS"}));
  EXPECT_THAT(game.texts(), Not(Contains(testing::StartsWith("(+"))));
  EXPECT_FALSE(game.shows("newBest.png"));

  finish(game, 5);
  EXPECT_FALSE(game.shows("best:"));
  EXPECT_TRUE(game.shows("newBest.png"));
  EXPECT_THAT(game.events().sounds, Contains("newBest.wav"));
  // Gives the shake time to end before the position is read.
  game.wait(1s);
  EXPECT_EQ(game.tree().at(1).position, Vec2{}) << "the shake ends where it began";
}

/// The first hint on screen that shows where to touch, if there is one.
std::optional<NodeView> handHint(const Game& game) {
  // The tree is searched in its own order, so with several hands on screen the first one stands
  // for them all.
  for (const NodeView& view : game.tree()) {
    if (view.showsPicture("helpFinger")) return view;
  }
  return std::nullopt;
}

TEST(Frame, EachModesHandsFadeAtTheirOwnPace) {
  struct Case {
    ScreenId screen;
    Seconds fade;
  };
  for (const auto& [screen, fade] :
       {Case{ScreenId::FlappyNormal, 0.5s}, Case{ScreenId::Doodle, 1s}, Case{ScreenId::Mix7, 1s},
        Case{ScreenId::Radical, 1.5s}, Case{ScreenId::Wheel, 1.5s}}) {
    SCOPED_TRACE(static_cast<int>(screen));
    Game game;
    game.open(screen);
    game.tick();
    ASSERT_TRUE(handHint(game).has_value());
    // The tilted modes start by themselves; the others start at a touch.
    game.tap({kWidth / 2, kHeight / 4});
    // Counts the ticks on which the hand is less than opaque, including the one on which it
    // reaches 0, so the sum is the whole length of the fade.
    int fading = 0;
    // The limit ends the loop if the hand never fades away; the count then fails the comparison
    // below.
    for (int tick = 0; tick < 600; ++tick) {
      game.tick();
      // The hand has to stay in the tree until its opacity has been seen at 0, since the hint is
      // read here without asking whether it is still there. The loop breaks at 0, before a later
      // tick can remove it.
      const int opacity = handHint(game)->opacity;
      if (opacity < 255) ++fading;
      if (opacity == 0) break;
    }
    EXPECT_EQ(fading, ticksIn(fade));
  }
}

TEST(Frame, TheNewBestBadgeStandsAtItsModesDepthWithItsStarsJustBeneath) {
  struct Case {
    ScreenId screen;
    int panel;
    int badge;
  };
  using enum ScreenId;
  for (const auto& [screen, panel, badge] :
       {Case{FlappyNormal, 18, 22}, Case{FlappyHidden, 18, 22}, Case{Ground, 18, 22}, Case{Up, 18, 22},
        Case{Circle, 18, 22}, Case{Swing, 18, 22}, Case{Doodle, 18, 22}, Case{Dodge, 18, 22}, Case{Mix4, 18, 22},
        Case{Mix5, 18, 22}, Case{Mix7, 18, 22}, Case{HalloweenFlappy, 18, 22}, Case{Radical, 18, 22},
        Case{Lightning, 20, 22}, Case{JumpingSingle, 10, 12}, Case{Mix6, 10, 12}}) {
    SCOPED_TRACE(static_cast<int>(screen));
    const Playable& mode = *findPlayable(screen);
    Game game;
    // The sub-mode has to be stored before the screen opens; the first in the mode's list is
    // taken.
    if (!mode.subModeKey.empty()) game.set(mode.subModeKey, mode.subModes.front());
    game.open(screen);
    const std::unique_ptr<Bot> bot = mode.makeBot(game);
    // The run needs a point before it is lost, so that there is a result to earn the badge.
    bot->playUntil([&] { return scoreAtTop(game) >= 1; }, 60s);
    // The stars are gone soon after they burst, so the watch begins as the panel opens.
    for (int tick = 0; tick < ticksIn(60s) && !showsPanel(game); ++tick) {
      // Repeated each tick, because a single blunder need not end the run at once.
      bot->blunder();
      game.tick();
    }
    ASSERT_TRUE(showsPanel(game));

    // A piece that is never seen leaves its depth empty, which fails the comparison with a number.
    std::optional<int> panelDepth, badgeDepth, starsDepth;
    // The last depth seen is kept, so stars that vanish during the watch still count.
    for (int tick = 0; tick < ticksIn(1.5s); ++tick) {
      for (const NodeView& view : game.tree()) {
        if (view.showsPicture("newBest")) badgeDepth = view.z;
        if (view.showsPicture("star_hit_particle")) starsDepth = view.z;
      }
      game.tick();
    }
    // The panel is the mode's child that carries the share button.
    const std::vector<NodeView> tree = game.tree();
    for (std::size_t index = 0; index < tree.size(); ++index) {
      if (tree[index].picture != "button_share.png") continue;
      // Climbs from the button until the parent's own parent is node 0 or there is none. If button
      // 9 has parent 6, 6 has 3, 3 has 1 and 1 has 0, child goes from 9 to 6 to 3 and stops there:
      // node 1 is the mode and node 3 its panel.
      int child = static_cast<int>(index);
      while (tree[tree[child].parent].parent > 0) child = tree[child].parent;
      panelDepth = tree[child].z;
    }
    EXPECT_EQ(panelDepth, panel);
    EXPECT_EQ(badgeDepth, badge);
    // With the badge at 22 the stars must be at 21, which is still above a panel at 18 or 20; with
    // the badge at 12 they are at 11, above a panel at 10.
    EXPECT_EQ(starsDepth, badge - 1);
  }
}

TEST(Frame, HelpShowsOnceAVersionUntilTheFirstTap) {
  Game game;
  // Opening the screen is part of the question: each call starts Classic afresh and may itself
  // change what is stored.
  const auto opensWithHelp = [&] {
    game.open(ScreenId::Classic);
    return game.shows("Tessaly");
  };
  EXPECT_TRUE(opensWithHelp());
  StepBot(game).tapTiles(1);
  EXPECT_FALSE(game.shows("Tessaly"));
  // The same game opened again remembers that the help has been shown.
  EXPECT_FALSE(opensWithHelp());
  game.set("versionText1", 4);
  EXPECT_TRUE(opensWithHelp());
  // The key carries the 4 set above. No tile has been tapped since then, yet the flag is already
  // false, so opening the mode with its help is enough to store it.
  EXPECT_EQ(game.stored<bool>("beginnerMode1_2_v4_0"), false);
}

TEST(Frame, TheHostHearsOfTheBannerTheInterstitialAndAShareInThePlayersLanguage) {
  Game game({}, {.language = Language::Chinese});
  finish(game, 3);
  game.press("button_share.png");
  game.wait(0.3s);
  // In Chinese the main button has a picture of its own; the tests that run in the default
  // language press button_main.png.
  game.press("button_mainCN.png");
  // Kept in a variable because reading the events starts a new list, and the whole sequence is
  // wanted here.
  const std::vector<HostCall> host = game.events().host;
  // The order matters: banner at the start, interstitial at the end of the run, then the share,
  // whose 3 matches the score played above, and the banner hidden last. Calls after these four are
  // left open.
  EXPECT_THAT(std::span(host).first(4), ElementsAre(HostCall{"showAds"}, HostCall{"showInterstritial", {1, 1}},
                                                    HostCall{"sendMsgToTimeLine", {3}}, HostCall{"hideAds"}));
  EXPECT_EQ(game.stored<bool>("SHOW_ADS"), false);
}

/// The banner calls among what the host has heard since the last look.
std::vector<std::string> bannerCalls(Game& game) {
  std::vector<std::string> calls;
  // Taking the events also clears them, so two calls in one test split the banner's history at the
  // first.
  for (const HostCall& call : game.events().host) {
    if (call.method == "showAds" || call.method == "hideAds") calls.push_back(call.method);
  }
  return calls;
}

TEST(Frame, EachModeShowsHidesOrLeavesTheBannerAsItsRulesSay) {
  struct Case {
    ScreenId screen;
    std::vector<std::string> opening;  ///< From the build to well after the first second.
    /// From the end of the run through the main button, whose menu hides the banner last.
    std::vector<std::string> leaving;
  };
  // The last entry of each leaving list comes from the menu. Classic thus hides the banner once
  // when the run ends and once more in the menu, while Tmove has the menu's call alone.
  const std::vector<Case> cases{
      {ScreenId::Classic, {"showAds"}, {"hideAds", "hideAds"}},
      {ScreenId::Side, {"hideAds"}, {"hideAds", "hideAds"}},
      // Each half panel hides it again.
      {ScreenId::SurferVersus, {"hideAds"}, {"hideAds", "hideAds", "hideAds", "hideAds"}},
      // The banner is none of its business: whatever the host showed before stays until the menu.
      {ScreenId::Tmove, {}, {"hideAds"}},
  };
  for (const Case& mode : cases) {
    SCOPED_TRACE(static_cast<int>(mode.screen));
    Game game;
    game.open(mode.screen);
    game.wait(1.5s);
    // Has to be read before the run is lost, or the opening calls would be counted among the
    // leaving ones.
    EXPECT_EQ(bannerCalls(game), mode.opening);
    ASSERT_TRUE(findPlayable(mode.screen)->makeBot(game)->loseToPanel());
    game.press("button_main.png");
    EXPECT_EQ(bannerCalls(game), mode.leaving);
  }
}

TEST(Frame, TheRatingPromptHoldsTheButtonsAndComesBackUntilItGetsAYes) {
  // With a limit of 2 the first failed run passes quietly and the second brings the prompt.
  Game game({{"maxRetryNumforRate", 2}});
  const auto asks = [&] {
    finish(game, 0);
    return game.shows("pinfenBg.png");
  };
  EXPECT_FALSE(asks());
  ASSERT_TRUE(asks());
  game.press("button_main.png");
  game.tick();
  // The press on the main button had no effect while the prompt was up; otherwise the menu would
  // be open by now.
  EXPECT_EQ(game.screen(), ScreenId::Timed);
  game.press("button_no.png");
  EXPECT_EQ(sharedNumber(game), 0);

  // A no starts the count over, so again one run passes without the prompt and the next one brings
  // it.
  EXPECT_FALSE(asks());
  ASSERT_TRUE(asks());
  game.press("button_yes.png");
  EXPECT_THAT(game.events().host, Contains(HostCall{"rate"}));
  // Two runs are needed to show that a yes is final, since after a no the second would have asked
  // again.
  EXPECT_FALSE(asks());
  EXPECT_FALSE(asks());
  // The runs played since the yes have not been counted.
  EXPECT_EQ(game.stored<int>("retryNum_v1_0"), 0);
}

/// The lines of the word of thanks on its blue band, once it has come in.
std::vector<NodeView> thanksLines(Game& game, ScreenId mode) {
  game.open(mode);
  // The band comes in after the mode opens; its lines are looked for once it has had time to
  // arrive.
  game.wait(1s);
  const std::vector<NodeView> tree = game.tree();
  std::vector<NodeView> lines;
  for (const NodeView& view : tree) {
    // The parent is an index into the same tree and is negative for a node without one, which must
    // be ruled out before the lookup.
    if (view.text && view.parent >= 0) {
      const NodeView& band = tree.at(static_cast<std::size_t>(view.parent));
      // The band is known by its kind, its exact colour and its size, the full width by 200, so a
      // change to one of these leaves the result empty.
      if (band.kind == "color" && band.color == Rgb{57, 96, 170} && band.size == Size{kWidth, 200})
        lines.push_back(view);
    }
  }
  return lines;
}

TEST(Frame, EveryWordOfThanksHasItsModesSizeInEachLanguage) {
  struct Row {
    ScreenId mode;
    float english;
    float chinese;
  };
  using enum ScreenId;
  // The row of Survival, 31 and 36, asks for size 31 on each English line and size 36 on each
  // Chinese one.
  const std::vector<Row> rows{
      {CrazyClick, 36, 36},    {EndlessClassic, 34, 33}, {Burning, 35, 35},     {Hardcore, 33, 36}, {Quadruple, 36, 36},
      {TrueColor, 35, 35},     {FlappyHidden, 33, 36},   {FlappyShift, 35, 35}, {Circle, 36, 36},   {BigJump, 33, 36},
      {TurningNormal, 35, 35}, {UpDownDisco, 35, 35},    {FrozenIce, 36, 36},   {Survival, 31, 36}, {Doodle, 33, 36},
      {Crossy, 33, 36},        {DashUp, 35, 35},         {Tower, 33, 36},       {Running, 31, 36},  {Spikes, 35, 35},
      {Mix5, 36, 36},          {Mix6, 32, 32},           {Mix7, 33, 36},        {Mix8, 36, 36},
  };
  for (const Row& row : rows) {
    for (const Language language : {Language::English, Language::Chinese}) {
      Game game({}, {.language = language});
      const std::vector<NodeView> lines = thanksLines(game, row.mode);
      SCOPED_TRACE(testing::Message() << Screens::find(row.mode)->className << " in "
                                      << (language == Language::Chinese ? "Chinese" : "English"));
      // Without this a mode that shows no thanks would pass, as the loop below would have nothing
      // to check.
      ASSERT_FALSE(lines.empty());
      for (const NodeView& line : lines) {
        EXPECT_EQ(line.fontSize, language == Language::Chinese ? row.chinese : row.english) << *line.text;
        EXPECT_EQ(line.kind, "label");
      }
    }
  }
}

TEST(Frame, TheWordOfThanksSaysWhatEachPlayerGaveInEachLanguage) {
  const auto thanks = [](ScreenId mode, Language language) {
    Game game({}, {.language = language});
    std::string said;
    // Each line is followed by a space, so a sentence wrapped between two words can still be
    // matched as a whole.
    for (const NodeView& line : thanksLines(game, mode)) said += *line.text + " ";
    return said;
  };
  EXPECT_THAT(thanks(ScreenId::Running, Language::English), testing::HasSubstr("scor"));
  EXPECT_THAT(thanks(ScreenId::Running, Language::Chinese), testing::HasSubstr("计分"));
  EXPECT_THAT(thanks(ScreenId::FlappyShift, Language::English),
              testing::StartsWith("Thank a player for this cool idea!"));
  EXPECT_THAT(thanks(ScreenId::FlappyShift, Language::Chinese), testing::StartsWith("感谢 "));
  EXPECT_THAT(thanks(ScreenId::Crossy, Language::English), testing::HasSubstr("idea"));
}

TEST(Frame, EachModesScoreAndItsPlateLieOnTheModeItselfAtTheDepthsItGives) {
  struct Case {
    ScreenId screen;
    int plate;
    int number;
  };
  // The gap between the two depths is room for other pieces: Doodle's 7 and 10 leave 8 and 9 free,
  // while Sandy's 7 and 8 leave no whole depth between them.
  for (const auto& [screen, plate, number] :
       {Case{ScreenId::Sandy, 7, 8}, Case{ScreenId::Tower, 7, 8}, Case{ScreenId::Doodle, 7, 10},
        Case{ScreenId::Radical, 7, 10}, Case{ScreenId::Wheel, 7, 10}, Case{ScreenId::Dodge, 11, 12},
        Case{ScreenId::Lightning, 17, 18}}) {
    SCOPED_TRACE(static_cast<int>(screen));
    Game game;
    game.open(screen);
    const std::vector<NodeView> tree = game.tree();
    const NodeView& plateView = tree.at(drawingPlace(tree, showing("numBg.png")));
    const NodeView& label = tree.at(drawingPlace(tree, isScoreLabel));
    // So that what else the mode holds can pass between the two.
    EXPECT_EQ(plateView.parent, label.parent);
    // The shared parent must be a layer, so a plate and number wrapped together in some other kind
    // of node would fail.
    EXPECT_EQ(tree.at(label.parent).kind, "layer");
    EXPECT_EQ(plateView.z, plate);
    EXPECT_EQ(label.z, number);
  }
}

TEST(Frame, AFailedRunsPanelInksTheScoreAndTheBestAsEachModeSays) {
  struct Case {
    ScreenId screen;
    Rgb score;
    Rgb best;
  };
  for (const auto& [screen, score, best] :
       {Case{ScreenId::Lightning, kWhite, kWhite}, Case{ScreenId::Triple, kBlack, kBlack},
        Case{ScreenId::Mix2, kBlack, kWhite}, Case{ScreenId::HalloweenLightning, kBlack, kWhite},
        Case{ScreenId::SweepSame, kBlack, kWhite}}) {
    SCOPED_TRACE(static_cast<int>(screen));
    Game game;
    game.open(screen);
    game.wait(1s);
    // This mode is lost by its own bot, while the others end at a touch where there is no tile.
    if (screen == ScreenId::SweepSame) {
      ASSERT_TRUE(findPlayable(screen)->makeBot(game)->loseToPanel());
    } else {
      // A touch beside the tiles.
      game.tap(StreamBot(game).emptyPlace().value());
      ASSERT_LT(ticksUntilPanel(game), 200);
    }
    game.wait(1s);
    const std::vector<NodeView> views = game.onScreen();
    // Score and best are both nodes of digits and differ in scale: 1.3 is the score, 0.45 the
    // best.
    const auto digits = [&](float scale) {
      return std::ranges::find_if(views, [&](const NodeView& view) {
        return view.kind == "digits" && view.scale == Scale{scale, scale};
      });
    };
    // Both must be found before they are dereferenced below; an assertion stops the test here if
    // one is missing.
    ASSERT_NE(digits(1.3f), views.end());
    ASSERT_NE(digits(0.45f), views.end());
    EXPECT_EQ(digits(1.3f)->color, score);
    EXPECT_EQ(digits(0.45f)->color, best);
    // The word before the best takes the same ink as its number. In Mix2 both are white while the
    // score is black.
    EXPECT_EQ(game.find("best:").value().color, best);
  }
}

// Of two pieces at one depth the later one is drawn over: a target's colour over the score and its strip over the
// score's plate, the bullets left over the score, the clock's plate over the score's.
TEST(Frame, WhatAModeAddsAfterItsScoreIsDrawnOverItAtTheSameDepth) {
  struct Case {
    ScreenId screen;
    SettingValues stored;
    std::string_view under;
    std::string_view over;
  };
  const auto isLabel = [](std::string_view text) {
    return [text](const NodeView& view) { return view.kind == "label" && view.text == text; };
  };
  // Which plate lies on top depends on the mode: numBgs.png is over numBg.png in FireMarksman and
  // under it in CrazyClick.
  for (const auto& [screen, stored, under, over] : {
           Case{ScreenId::TrueColor, {{"modeNumTrueColor", 1}}, "score", "color0"},
           Case{ScreenId::TrueColor, {{"modeNumTrueColor", 2}}, "score", "color0"},
           Case{ScreenId::TrueColor, {{"modeNumTrueColor", 4}, {"isThanksMode30_4", false}}, "numBg.png", "colorBg"},
           Case{ScreenId::FireMarksman, {}, "score", "100"},
           Case{ScreenId::FireMarksman, {}, "numBg.png", "numBgs.png"},
           Case{ScreenId::CrazyClick, {{"isThanksMode46", false}}, "numBgs.png", "numBg.png"},
       }) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(screen) << " " << over);
    Game game(stored);
    game.open(screen);
    game.wait(0.5s);
    const std::vector<NodeView> tree = game.tree();
    // The names \"score\" and \"100\" stand for labels, found by isScoreLabel and by their text;
    // the rest are names of pictures.
    const std::ptrdiff_t below =
        under == "score" ? drawingPlace(tree, isScoreLabel) : drawingPlace(tree, showing(under));
    const std::ptrdiff_t above = over == "100" ? drawingPlace(tree, isLabel(over)) : drawingPlace(tree, showing(over));
    // Equal depth is checked first, because with different depths the order of drawing would say
    // nothing about which piece was added later.
    EXPECT_EQ(tree.at(below).z, tree.at(above).z);
    EXPECT_LT(below, above);
  }
}

TEST(Frame, TheRandomButtonReachesEveryMode) {
  Game game;
  // A set, so a screen that appears in several rows of the table has to be reached just once.
  std::set<ScreenId> unseen;
  for (const Destination& row : randomModeTable()) {
    unseen.insert(row.screen);
  }
  finish(game, 0);
  game.press("button_radomAgain.png");
  game.wait(1s);
  EXPECT_EQ(game.screen(), ScreenId::Classic) << "before the menu has said how many there are";
  EXPECT_EQ(game.stored<int>("modeNumClassic"), 1);

  // The jumps are random and repeat themselves, so many are allowed; the loop ends as soon as no
  // screen is left.
  for (int jump = 0; jump < 2000 && !unseen.empty(); ++jump) {
    jumpToRandomMode(game.context(), 153);
    game.wait(1s);
    // Erasing a screen that was reached before does nothing, so repeats are harmless.
    unseen.erase(game.screen().value());
  }
  // Compared as a set rather than by its size, so that a failure lists the screens that were not
  // reached.
  EXPECT_THAT(unseen, testing::IsEmpty());
  EXPECT_THAT(game.events().messages, testing::IsEmpty());
}

}  // namespace
}  // namespace tessaly
