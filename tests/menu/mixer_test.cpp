/*
 * Opens the mixer from the menu's button and directly, presses a row, and checks the badge, the
 * shop's background and the mix reached.
 */
#include <gmock/gmock.h>

#include "drive/game.h"

namespace tessaly {
namespace {

TEST(Mixer, ItsButtonOpensItAndThenTheMenuShowsNoBadge) {
  Game game({{"beginner_v4_0", false}, {"beginnerStartLayer_v4_0", false}});
  game.open(ScreenId::Menu);
  EXPECT_TRUE(game.shows("newFlag2.png"));
  game.press("button_mixer.png");
  game.wait(0.5s);
  EXPECT_EQ(game.screen(), ScreenId::Mixer);
  EXPECT_TRUE(game.shows("MIXER"));
  // Set by opening the mixer, and what keeps the badge off the menu on the way back.
  EXPECT_EQ(game.stored<bool>("mixStartLayer_v4_0"), false);

  game.press("Back");
  game.wait(0.5s);
  EXPECT_EQ(game.screen(), ScreenId::Menu);
  EXPECT_FALSE(game.shows("newFlag2.png"));
}

TEST(Mixer, EveryMixIsThereAndARowOpensItsOwnOverTheShopsBackground) {
  Game game({{"sceneNum", 2}}, {.language = Language::Chinese});
  game.open(ScreenId::Mixer);
  game.wait(1s);
  EXPECT_TRUE(game.shows("scene2.jpg")) << "the background from the shop shows through the rows";
  EXPECT_TRUE(game.shows("mix_crossyCN.png"));
  game.events();

  game.press("7");
  // Read straight after the press and before the wait, so the events hold nothing that Mix7 itself
  // might cause.
  const Events events = game.events();
  EXPECT_THAT(events.messages, testing::IsEmpty());
  EXPECT_THAT(events.sounds, testing::Not(testing::IsEmpty()));
  game.wait(0.5s);
  EXPECT_EQ(game.screen(), ScreenId::Mix7);
}

}  // namespace
}  // namespace tessaly
