#include <set>

#include "app/screens.h"
#include "bots/roster.h"
#include "bots/step_bots.h"
#include "services/random_jump.h"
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
  ASSERT_TRUE(bot.loseToPanel());
}

TEST(Frame, OnlyABetterResultIsANewBest) {
  Game game({{"bestNumMode3_2", 4}});
  finish(game, 4);
  EXPECT_THAT(game.texts(), IsSupersetOf({"best:", "FREE DIAMONDS"}));
  EXPECT_THAT(game.texts(), Not(Contains(testing::StartsWith("(+"))));
  EXPECT_FALSE(game.shows("newBest.png"));

  finish(game, 5);
  EXPECT_FALSE(game.shows("best:"));
  EXPECT_TRUE(game.shows("newBest.png"));
  EXPECT_THAT(game.events().sounds, Contains("newBest.wav"));
  game.wait(1s);
  EXPECT_EQ(game.tree().at(1).position, Vec2{}) << "the shake ends where it began";
}

TEST(Frame, HelpShowsOnceAVersionUntilTheFirstTap) {
  Game game;
  const auto opensWithHelp = [&] {
    game.open(ScreenId::Classic);
    return game.shows("Tessaly");
  };
  EXPECT_TRUE(opensWithHelp());
  StepBot(game).tapTiles(1);
  EXPECT_FALSE(game.shows("Tessaly"));
  EXPECT_FALSE(opensWithHelp());
  game.set("versionText1", 4);
  EXPECT_TRUE(opensWithHelp());
  EXPECT_EQ(game.stored<bool>("beginnerMode1_2_v4_0"), false);
}

TEST(Frame, TheHostHearsOfTheBannerTheInterstitialAndAShareInThePlayersLanguage) {
  Game game({}, {.language = Language::Chinese});
  finish(game, 3);
  game.press("button_share.png");
  game.wait(0.3s);
  game.press("button_mainCN.png");
  const std::vector<HostCall> host = game.events().host;
  EXPECT_THAT(std::span(host).first(4), ElementsAre(HostCall{"showAds"}, HostCall{"showInterstritial", {1, 1}},
                                                    HostCall{"sendMsgToTimeLine", {3}}, HostCall{"hideAds"}));
  EXPECT_EQ(game.stored<bool>("SHOW_ADS"), false);
}

/// The banner calls among what the host has heard since the last look.
std::vector<std::string> bannerCalls(Game& game) {
  std::vector<std::string> calls;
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
    EXPECT_EQ(bannerCalls(game), mode.opening);
    ASSERT_TRUE(findPlayable(mode.screen)->makeBot(game)->loseToPanel());
    game.press("button_main.png");
    EXPECT_EQ(bannerCalls(game), mode.leaving);
  }
}

TEST(Frame, TheRatingPromptHoldsTheButtonsAndComesBackUntilItGetsAYes) {
  Game game({{"maxRetryNumforRate", 2}});
  const auto asks = [&] {
    finish(game, 0);
    return game.shows("pinfenBg.png");
  };
  EXPECT_FALSE(asks());
  ASSERT_TRUE(asks());
  game.press("button_main.png");
  game.tick();
  EXPECT_EQ(game.screen(), ScreenId::Timed);
  game.press("button_no.png");
  EXPECT_EQ(sharedNumber(game), 0);

  EXPECT_FALSE(asks());
  ASSERT_TRUE(asks());
  game.press("button_yes.png");
  EXPECT_THAT(game.events().host, Contains(HostCall{"rate"}));
  EXPECT_FALSE(asks());
  EXPECT_FALSE(asks());
  EXPECT_EQ(game.stored<int>("retryNum_v1_0"), 0);
}

/// The lines of the word of thanks on its blue band, once it has come in.
std::vector<NodeView> thanksLines(Game& game, ScreenId mode) {
  game.open(mode);
  game.wait(1s);
  const std::vector<NodeView> tree = game.tree();
  std::vector<NodeView> lines;
  for (const NodeView& view : tree) {
    if (view.text && view.parent >= 0) {
      const NodeView& band = tree.at(static_cast<std::size_t>(view.parent));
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

TEST(Frame, TheRandomButtonReachesEveryMode) {
  Game game;
  std::set<ScreenId> unseen;
  for (const Destination& row : randomModeTable()) {
    unseen.insert(row.screen);
  }
  finish(game, 0);
  game.press("button_radomAgain.png");
  game.wait(1s);
  EXPECT_EQ(game.screen(), ScreenId::Classic) << "before the menu has said how many there are";
  EXPECT_EQ(game.stored<int>("modeNumClassic"), 1);

  for (int jump = 0; jump < 2000 && !unseen.empty(); ++jump) {
    jumpToRandomMode(game.context(), 153);
    game.wait(1s);
    unseen.erase(game.screen().value());
  }
  EXPECT_THAT(unseen, testing::IsEmpty());
  EXPECT_THAT(game.events().messages, testing::IsEmpty());
}

}  // namespace
}  // namespace tessaly
