/*
 * Plays, stops and pauses effects through the game's assets, then reads from the recorded events
 * which sounds started and what was done to them.
 */
#include "engine/content/assets.h"
#include "support/stage.h"

namespace tessaly {
namespace {

using testing::ElementsAre;
using Sounds = Stage;

TEST_F(Sounds, AnEffectIsStoppedByTheIdThatPlayingItGaveAndAllArePausedTogether) {
  Assets& assets = game.context().assets;
  const EffectId fuse = assets.play("over.mp3");
  const EffectId click = assets.play("click.mp3");
  EXPECT_NE(fuse, kNoEffect);
  EXPECT_NE(fuse, click);
  EXPECT_EQ(assets.play("absent.mp3"), kNoEffect);
  assets.stop(fuse);
  // Stopping no effect leaves no entry: the recorded changes go straight from "stop over.mp3" to
  // "pause all".
  assets.stop(kNoEffect);
  assets.pauseEffects();
  assets.resumeEffects();
  assets.stopEffects();
  const Events events = game.events();
  EXPECT_THAT(events.sounds, ElementsAre("over.mp3", "click.mp3"));
  EXPECT_THAT(events.soundChanges, ElementsAre("stop over.mp3", "pause all", "resume all", "stop all"));
}

}  // namespace
}  // namespace tessaly
