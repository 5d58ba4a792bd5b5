// Every way from the menu into a mode, taken by touch.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <set>

#include "app/screens.h"
#include "drive/game.h"
#include "services/navigation.h"

namespace tessaly {
namespace {

using enum ScreenId;

// Keeps the keys that start with modeNum but leaves out modeNums, which the menu stores for
// itself: {modeNums, modeNumSandy, price} gives just modeNumSandy. The result of find is used
// unchecked, so each key must have a value in the settings; build passes the stored keys of the
// same game.
SettingValues subModeKeys(const Settings& settings, const std::vector<std::string>& keys) {
  SettingValues values;
  for (const std::string& key : keys) {
    if (key.starts_with("modeNum") && key != "modeNums") values[key] = *settings.find(key);
  }
  return values;
}

/// The real menu, in a game where every other screen exists and is empty.
class Destinations : public testing::Test, public SceneSource {
 protected:
  // Takes 0 for the start screen and 1 to 3 for the mode pages, and stores the number that the
  // menu knows the page by, so openPage(2) stores 222. A new game replaces the last one, so no sub
  // mode key from an earlier case is left to be counted.
  void openPage(int page) {
    game.emplace(SettingValues{{"pageNum", std::array{1, 2, 222, 333}.at(page)}}, GameOptions{.scenes = this});
    game->open(Menu);
  }

  // One tick is enough for the change of screen and leaves a slide still under way, which
  // entrance() needs to read its side. An empty key in the destination means that no modeNum key
  // may be stored when the screen is built, so a stray one fails the case.
  void expectArrival(const Destination& wanted) {
    game->tick();
    EXPECT_EQ(game->screen(), wanted.screen);
    SettingValues keys;
    if (!wanted.subMode.key.empty()) keys[std::string(wanted.subMode.key)] = wanted.subMode.value;
    EXPECT_EQ(keysAtBuild_, keys);
    EXPECT_EQ(entrance(), wanted.transition.style);
  }

  // Tells the style from where the first node of the tree stands during the entrance: (0, 500) is
  // FromTop and (-300, 0) is FromLeft. A screen at the origin counts as a fade, so a slide that
  // has already ended would be mistaken for one.
  Transition::Style entrance() const {
    using enum Transition::Style;
    const Vec2 at = game->tree().front().position;
    return at.x > 0 ? FromRight : at.x < 0 ? FromLeft : at.y > 0 ? FromTop : at.y < 0 ? FromBottom : FadeThroughBlack;
  }

  std::optional<Game> game;

 private:
  bool has(ScreenId /*id*/) const override { return true; }
  // Called while the game opens a screen, so game must be set by then. The keys are noted before
  // the real screen is built, so they are those that the screen before left behind and not what
  // the new one writes.
  void build(Scene& scene) const override {
    scene.settings().commit();  // Only committed keys are listed.
    keysAtBuild_ = subModeKeys(scene.settings(), game->storedKeys());
    if (std::ranges::count(kReal, scene.id()) > 0) Screens().build(scene);
  }
  Transition entrance(ScreenId id, Context& context, Transition asked) const override {
    return Screens().entrance(id, context, asked);
  }

  static constexpr std::array kReal{Menu, ModeList, Mixer, HalloweenSelect};
  // Written by the const build and replaced at each one, so it belongs to the screen built last.
  mutable SettingValues keysAtBuild_;
};

TEST_F(Destinations, OfTheStartScreen) {
  const std::vector<std::pair<std::string_view, Destination>> buttons{{"button_extra.png", {Shop}},
                                                                      {"coinBg.png", {Shop}},
                                                                      {"button_color.png", {ColorSelect, {}, kFromTop}},
                                                                      {"button_mixer.png", {Mixer}}};
  for (const auto& [picture, opens] : buttons) {
    SCOPED_TRACE(picture);
    openPage(0);
    game->press(picture);
    expectArrival(opens);
  }
}

TEST_F(Destinations, OfTheModeTiles) {
  // The number is the page for openPage and the name is the text pressed. A tile can store a sub
  // mode without offering a choice: Hardcore goes straight to 4 and Ground to 2.
  const std::vector<std::tuple<int, std::string_view, Destination>> tiles{
      {1, "Arcade", {Arcade}},
      {1, "Speed", {Speed}},
      {1, "Lightning", {Lightning}},
      {1, "Race", {Race}},
      {1, "Crazy", {Crazy}},
      {1, "Running", {Running}},
      {1, "Relay", {Relay}},
      {1, "HeartBeat", {HeartBeat}},
      {1, "VS", {Versus, {}, kFromTop}},
      {1, "Reverse", {Reverse}},
      {1, "Force", {Force}},
      {1, "Triple", {Triple}},
      {2, "Candle", {Candle}},
      {2, "Colorful", {Colorful}},
      {2, "Storm", {Storm}},
      {2, "Quadruple", {Quadruple}},
      {2, "Stoney", {Stoney}},
      {2, "Tower", {Tower}},
      {2, "Hardcore", {Hardcore, {"modeNumHardcore", 4}}},
      {2, "Circle", {Circle}},
      {2, "Up", {Up}},
      {2, "Ground", {Ground, {"modeNumGround", 2}}},
      {2, "Burning", {Burning, {"modeNumBurning", 1}}},
      {2, "CrazyClick", {CrazyClick, {"modeNumCrazyClick", 1}}},
      {3, "Hidden", {Hidden}},
      {3, "Swap", {Swap}},
      {3, "Crossy", {Crossy}},
      {3, "Sandy", {Sandy, {"modeNumSandy", 4}}},
      {3, "Spikes", {Spikes}},
  };
  for (const auto& [page, name, opens] : tiles) {
    SCOPED_TRACE(name);
    openPage(page);
    game->press(name);
    expectArrival(opens);
  }
}

TEST_F(Destinations, SideMovesInFromTheSideThatItPlays) {
  openPage(1);
  std::set<bool> sides;
  // One game serves all twelve visits, and the side is read from the store after each press, as
  // the test cannot know it beforehand. If both sides are equally likely, twelve visits miss one
  // of them once in 2048 runs.
  for (int visit = 0; visit < 12; ++visit) {
    game->press("Side");
    const bool isRight = game->stored<bool>("isRight").value();
    expectArrival({Side, {}, isRight ? kFromRight : kFromLeft});
    sides.insert(isRight);
    game->wait(1s);
    // Opening the menu resets pageNum to 1, which would show the start screen instead of the first
    // mode page.
    game->set("pageNum", 2);
    game->open(Menu);
  }
  EXPECT_EQ(sides.size(), 2);
}

TEST_F(Destinations, OfTheSubModeButtons) {
  // Page, tile, prefix of the icon names, and the destinations in the order of the icons. The
  // place of an icon need not be its sub mode: amazing_1.png stores 2 and amazing_9.png stores 10,
  // while the two icons of Moving store 4 and 7.
  const std::vector<std::tuple<int, std::string_view, std::string_view, std::vector<Destination>>> families{
      {1, "Jumping", "jumping", {{JumpingSingle}, {JumpingDouble}, {JumpingTriple}, {JumpingQuadruple}}},
      {2, "Surprise", "surprise", {{SurpriseNormal}, {SurpriseBomb}}},
      {2, "CatchMe", "catchMe", {{CatchMeSingle}, {CatchMeDouble}}},
      {1,
       "Classic",
       "classic",
       {{Classic, {"modeNumClassic", 1}},
        {Classic, {"modeNumClassic", 2}},
        {Classic, {"modeNumClassic", 3}},
        {Classic, {"modeNumClassic", 4}}}},
      {1,
       "Timed",
       "timed",
       {{Timed, {"modeNumTimed", 1}},
        {Timed, {"modeNumTimed", 2}},
        {Timed, {"modeNumTimed", 3}},
        {Timed, {"modeNumTimed", 4}}}},
      {1,
       "Amazing",
       "amazing",
       {{Amazing, {"modeNumAmazing", 2}},
        {Amazing, {"modeNumAmazing", 3}},
        {Amazing, {"modeNumAmazing", 4}},
        {Amazing, {"modeNumAmazing", 5}},
        {Amazing, {"modeNumAmazing", 6}},
        {Amazing, {"modeNumAmazing", 7}},
        {Amazing, {"modeNumAmazing", 8}},
        {Amazing, {"modeNumAmazing", 9}},
        {Amazing, {"modeNumAmazing", 10}}}},
      {1, "Double", "double", {{DoubleClassic}, {DoubleTwins}}},
      {1, "Sweep", "sweep", {{SweepSame}, {SweepMirror}}},
      {1, "Turning", "Turning", {{TurningNormal}, {TurningFaster}, {TurningInferno}}},
      {1, "Fire", "fire", {{FireBomb}, {FireMarksman}, {FireFree}, {FireRepeater}, {FireMoving}}},
      {1, "Up&Down", "upDown", {{UpDownNormal}, {UpDownDisco}}},
      {2, "Swing", "swing", {{Swing, {"modeNumSwing", 1}, kFromTop}, {Swing, {"modeNumSwing", 2}, kFromTop}}},
      {2, "Shake", "shake", {{Shake, {"modeNumShake", 1}}, {Shake, {"modeNumShake", 2}}, {Shake, {"modeNumShake", 3}}}},
      {2,
       "Truecolor",
       "truecolor",
       {{TrueColor, {"modeNumTrueColor", 1}},
        {TrueColor, {"modeNumTrueColor", 2}},
        {TrueColor, {"modeNumTrueColor", 3}},
        {TrueColor, {"modeNumTrueColor", 4}}}},
      {2,
       "Doodle",
       "doodle",
       {{Doodle, {"modeNumDoodle", 1}},
        {Doodle, {"modeNumDoodle", 2}},
        {Doodle, {"modeNumDoodle", 3}},
        {Doodle, {"modeNumDoodle", 4}}}},
      {1, "Frozen", "frozen", {{FrozenIce, {"modeNumFrozen", 2}, kFromTop}, {FrozenFreezing, {}, kFromTop}}},
      {2,
       "BigJump",
       "bigJump",
       {{BigJump, {"modeNumBigJump", 1}}, {BigJump, {"modeNumBigJump", 2}}, {BigJump, {"modeNumBigJump", 3}}}},
      {2, "Moving", "moving", {{Moving, {"modeNumMoving", 4}}, {Moving, {"modeNumMoving", 7}}}},
      {1, "Flappy", "flappy", {{FlappyNormal}, {FlappyAlive}, {FlappyHidden}, {FlappyShift}}},
      {2, "Extrude", "extrude", {{Extrude, {"modeNumExtrude", 4}}, {Extrude, {"modeNumExtrude", 6}}}},
      {2,
       "Half",
       "half",
       {{Half, {"modeNumHalf", 1}},
        {Half, {"modeNumHalf", 2}},
        {Half, {"modeNumHalf", 3}},
        {Half, {"modeNumHalf", 4}}}},
      {2, "2048S", "s2048", {{Classic2048}, {Timed2048}}},
      {2,
       "Stick",
       "stick",
       {{Stick, {"modeNumStick", 1}},
        {Stick, {"modeNumStick", 2}},
        {Stick, {"modeNumStick", 3}},
        {Stick, {"modeNumStick", 4}}}},
      {3, "Endless", "endless", {{EndlessClassic}, {EndlessArcade}}},
      {3, "Radical", "radical", {{Radical, {"modeNumRadical", 1}}, {Radical, {"modeNumRadical", 2}}}},
      {3,
       "Survival",
       "survival",
       {{Survival, {"modeNumSurvival", 1}}, {Survival, {"modeNumSurvival", 2}}, {Survival, {"modeNumSurvival", 3}}}},
  };
  for (const auto& [page, name, icons, buttons] : families) {
    // Reaching a mode leaves the menu, so each button starts from a new game and opens its sub
    // menu again.
    for (int number = 1; const Destination& opens : buttons) {
      const std::string icon = fmt::format("{}_{}.png", icons, number++);
      SCOPED_TRACE(icon);
      openPage(page);
      game->press(name);
      // A sub menu ignores touches while it moves, so the icon is pressed once it is in place.
      game->wait(0.25s);
      // Cuts the icon's box to the window: of one 150 wide that hangs out by 60, 90 remains, which
      // fails. The smaller side decides, so an icon cut at either edge is caught.
      const Size inView = game->find(icon).value().box.intersection({{}, kWindow}).size;
      EXPECT_GT(std::min(inView.width, inView.height), 100) << "it hangs out of the window";
      game->press(icon);
      expectArrival(opens);
    }
  }
}

TEST_F(Destinations, OfTheModeList) {
  // The order counts: the place of a cell here sets how far the list on the screen is dragged.
  // Labels, screens and keys need not match, as with Rotate1, which stores modeNumMode63, and
  // Surfer2, which opens SurferVersus.
  const std::vector<std::pair<std::string_view, Destination>> cells{
      {"Flashbang", {Flashbang, {"modeNumFlashbang", 1}}},
      {"Ground1", {Ground, {"modeNumGround", 1}}},
      {"Ground3", {Ground, {"modeNumGround", 3}}},
      {"Ground4", {Ground, {"modeNumGround", 4}, {Transition::Style::FadeThroughBlack}}},
      {"Hardcore2", {Hardcore, {"modeNumHardcore", 7}}},
      {"Wheel", {Wheel, {"modeNumWheel", 1}}},
      {"DashUp1", {DashUp, {"modeNumDashUp", 1}}},
      {"DashUp2", {DashUp, {"modeNumDashUp", 2}}},
      {"DashUp3", {DashUp, {"modeNumDashUp", 3}}},
      {"Dodge1", {Dodge, {"modeNumDodge", 1}}},
      {"Dodge2", {Dodge, {"modeNumDodge", 2}}},
      {"Dodge3", {Dodge, {"modeNumDodge", 3}}},
      {"Dodge4", {Dodge, {"modeNumDodge", 4}}},
      {"Rotate1", {Rotate, {"modeNumMode63", 1}}},
      {"Rotate2", {Rotate, {"modeNumMode63", 2}}},
      {"Rotate3", {Rotate, {"modeNumMode63", 3}}},
      {"Rotate4", {Rotate, {"modeNumMode63", 4}}},
      {"Rotate5", {Rotate, {"modeNumMode63", 5}}},
      {"FuritCut1", {FruitCut, {"modeNumMode64", 1}}},
      {"FuritCut2", {FruitCut, {"modeNumMode64", 2}}},
      {"FuritCut3", {FruitCut, {"modeNumMode64", 3}}},
      {"Surfer1", {Surfer, {"modeNumMode65", 1}}},
      {"Surfer2", {SurferVersus, {"modeNumMode65B", 1}}},
      {"DodgeRing", {Ring, {"modeNumMode66", 1}}},
      {"Narrow", {Narrow, {"modeNumMode67", 1}}},
      {"Order", {Order, {"modeNumMode68", 1}}},
      {"Memory", {Memory, {"modeNumMode69", 1}}},
      {"Eagle", {Eagle, {"modeNumMode70", 1}}},
      {"Creeps1", {Pass, {"modeNumMode73", 1}}},
      {"Creeps2", {Pass, {"modeNumMode73", 2}}},
      {"Creeps3", {Pass, {"modeNumMode73", 3}}},
      {"TMove1", {Tmove, {"modeNumMode71", 1}}},
      {"TMove2", {Tmove, {"modeNumMode71", 2}}},
      {"Mask", {Mask, {"modeNumMode74", 4}}},
  };
  for (int index = 0; const auto& [label, opens] : cells) {
    SCOPED_TRACE(label);
    game.emplace(SettingValues{}, GameOptions{.scenes = this});
    game->open(ModeList);
    EXPECT_TRUE(game->shows("Flashbang"));
    game->wait(1s);
    const Vec2 grip{10, 240};
    // The pull is 160 units for each place before index 30: 4800 for Flashbang at 0, and 160 for
    // Creeps2 at 29. From Creeps3 on it is 0, and max keeps it from turning negative for the last
    // three.
    const Vec2 pulled = grip + Vec2{160.0f * static_cast<float>(std::max(0, 30 - index++)), 0};
    if (pulled != grip) {
      game->down(grip);
      game->move(pulled);
      game->wait(0.5s);
      game->up(pulled);
    }
    game->press(label);
    expectArrival(opens);
  }
}

TEST_F(Destinations, OfTheMixerRows) {
  constexpr Rgb kLit{140, 228, 27};
  const std::vector<Destination> rows{{Mix1, {}, kFromTop}, {Mix2, {}, kFromTop},    {Mix3, {}, kFromBottom},
                                      {Mix4, {}, kFromTop}, {Mix5, {}, kFromBottom}, {Mix6, {}, kFromTop},
                                      {Mix7, {}, kFromTop}, {Mix8, {}, kFromTop},    {Mix9, {}, kFromTop},
                                      {Mix10, {}, kFromTop}};
  for (int row = 0; const Destination& opens : rows) {
    // Counted up first: the text on a row runs from 1 to 10, while its tag, checked below, runs
    // from 0 to 9.
    const std::string number = std::to_string(++row);
    SCOPED_TRACE(number);
    game.emplace(SettingValues{}, GameOptions{.scenes = this});
    game->open(Mixer);
    game->wait(1s);
    if (row <= 4) {
      // The list opens sliding down to its last row; the first rows are a drag back up.
      game->down({320, 950});
      game->move({320, 300});
      game->wait(0.5s);
      game->up({320, 300});
      game->wait(1s);
    }
    // Drops the sounds made so far, so the count below is that of the press alone.
    game->events();
    game->press(number);
    EXPECT_THAT(game->events().sounds, testing::SizeIs(1));
    std::vector<int> lit;
    // Looks before the next tick, while the mixer is still the screen shown. The pressed row must
    // be the one lit node: row 7 gives a list holding just 6.
    for (const NodeView& view : game->onScreen()) {
      if (view.color == kLit) lit.push_back(view.tag);
    }
    EXPECT_THAT(lit, testing::ElementsAre(row - 1));
    expectArrival(opens);
  }
}

TEST_F(Destinations, OfTheHalloweenButtons) {
  const std::vector<std::pair<std::string_view, Destination>> buttons{
      {"CLASSIC", {HalloweenClassic, {}, kFromTop}}, {"ARCADE", {HalloweenArcade, {}, kFromTop}},
      {"FLAPPY", {HalloweenFlappy, {}, kFromTop}},   {"LIGHTNING", {HalloweenLightning, {}, kFromTop}},
      {"FORCE", {HalloweenForce, {}, kFromTop}},     {"STORM", {HalloweenStorm, {}, kFromTop}},
  };
  for (const auto& [label, opens] : buttons) {
    SCOPED_TRACE(label);
    game.emplace(SettingValues{}, GameOptions{.scenes = this});
    game->open(HalloweenSelect);
    game->wait(0.5s);
    game->press(label);
    expectArrival(opens);
  }
}

TEST_F(Destinations, TheBackBarsOfTheMixerAndTheHalloweenMenuLeaveTheMenuOnItsStoredPage) {
  // The bound name entrance hides the fixture's method here; it is the side from which the menu
  // comes back.
  for (const auto& [screen, entrance] : {std::pair{Mixer, kFromLeft}, {HalloweenSelect, kFromRight}}) {
    SCOPED_TRACE(Screens::find(screen)->className);
    game.emplace(SettingValues{{"pageNum", 222}}, GameOptions{.scenes = this});
    game->open(screen);
    game->wait(1s);
    // The top right corner, far from the bar; y grows upwards.
    game->tap({kWidth - 5, kHeight - 5});
    game->tick();
    EXPECT_EQ(game->screen(), screen) << "only the bar leads back";

    // The bottom left corner, on the bar. The menu is one of the screens really built here, so its
    // page can be read afterwards.
    game->tap({5, 5});
    expectArrival({Menu, {}, entrance});
    game->wait(0.5s);
    // 222 stands for the second mode page, and the node read here moves left by one window width
    // for each page.
    EXPECT_EQ(game->tree().at(1).position.x, -2 * kWidth);
  }
}

}  // namespace
}  // namespace tessaly
