// A new player's first two sittings, by touch alone.
#include "bots/step_bots.h"
#include "platform/headless/scratch_folder.h"
#include "services/tile_colors.h"
#include "support/play.h"

namespace tessaly {
namespace {

using testing::Contains;
using testing::StartsWith;

constexpr Vec2 kStartButton{320, 511};

// Waits after each press, the last included, so that what the next one names has had time to
// appear.
void pressInTurn(Game& game, std::initializer_list<std::string_view> picturesOrTexts, Seconds pause = 0.7s) {
  for (const std::string_view each : picturesOrTexts) {
    game.press(each);
    game.wait(pause);
  }
}

// Half a second outlasts the logo's fifth of a second, so the tap falls on the menu.
void launchAndStart(Game& game) {
  game.launch();
  game.wait(0.5s);
  game.tap(kStartButton);
  game.wait(5s);
}

// Stops one tick short of the time and then takes that single tick, so a change that comes a tick
// early or late fails.
TEST(FirstDay, TheLogoStandsAFifthOfASecondBeforeTheMenu) {
  const ScratchFolder data;
  Game game({}, {.dataFolder = data.path()});
  game.launch();
  game.tick(ticksIn(0.2s) - 1);
  EXPECT_EQ(game.screen(), ScreenId::Logo);
  game.tick();
  EXPECT_EQ(game.screen(), ScreenId::Menu);
}

// Two games run one after the other on the same folder. The inner block ends the first before the
// second starts, so whatever the second knows has come through the folder.
TEST(FirstDay, WhatIsWonAndChosenIsInUseAfterARestart) {
  const ScratchFolder data;
  const GameOptions options{.dataFolder = data.path()};
  {
    Game game({}, options);
    launchAndStart(game);
    pressInTurn(game, {"PREVIOUS", "PREVIOUS", "Classic", "classic_2.png"});
    for (int run = 1; run <= 5; ++run) {
      ASSERT_TRUE(StepBot(game).playToPanel());
      // Each run earns 10 coins, so the fifth ends with 50. The first four panels are left by
      // playing again, the fifth by going back.
      ASSERT_EQ(game.stored<int>("coins"), 10 * run);
      pressInTurn(game, {run < 5 ? "button_again.png" : "button_main.png"});
    }
    pressInTurn(game, {"Back"});
    EXPECT_TRUE(game.shows("50"));
    // The first press on the skin buys it and the second chooses it. It takes all 50 coins, hence
    // the 0 after the restart.
    pressInTurn(game, {"button_extra.png", "tileSkin_s2.png", "tileSkin_s2.png", "Back"}, 2.5s);
    pressInTurn(game, {"button_color.png", "tilesColorAll1.png", "button_back2.png"}, 2.5s);
    pressInTurn(game, {"button_set.png", "Sound: Piano", "Songs", "Canon"});
  }

  Game game({}, options);
  launchAndStart(game);
  EXPECT_EQ(game.stored<int>("coins"), 0);
  pressInTurn(game, {"Classic", "classic_2.png"});
  const NodeView skin = game.find("tileSkin2.png").value();
  // The skin's picture is a child of the tile, and it is the tile that carries the chosen colour.
  EXPECT_EQ(game.tree().at(skin.parent).color, fixedTileColor(101));
  // Drops what has gathered so far, so that the sounds looked at next come from the one tile
  // tapped.
  game.events();
  StepBot(game).tapTiles(1);
  EXPECT_THAT(game.events().sounds, Contains(StartsWith("g")));
  ASSERT_TRUE(StepBot(game).playToPanel());
  EXPECT_TRUE(game.shows("Music : Canon"));
}

}  // namespace
}  // namespace tessaly
