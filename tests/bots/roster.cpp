/*
 * Ties each playable screen to a function that makes a bot for it, along with the sub-modes to
 * run, the screen its panel leads back to and the time a loss may take. The table is built once,
 * on the first call to roster(), and findPlayable() searches that same table, so references and
 * pointers into it stay good until the program's static objects are destroyed. One bot class
 * serves many rows, because each instance of the make template is a plain function that fits the
 * pointer in Playable. A bot comes into being only when a caller invokes that pointer with its
 * Game.
 */
#include "bots/roster.h"

#include <algorithm>

#include "bots/climb_bots.h"
#include "bots/dodge_bots.h"
#include "bots/fire_bot.h"
#include "bots/flying_bots.h"
#include "bots/jumping_bots.h"
#include "bots/number_bot.h"
#include "bots/physics_bots.h"
#include "bots/puzzle_bots.h"
#include "bots/rule_bot.h"
#include "bots/step_bots.h"
#include "bots/stream_bot.h"

namespace tessaly {

// Being a static inside the function, the table is initialised on first use and just once, even
// with several threads, so another file's static initialiser may call this without depending on
// the order of initialisation.
const std::vector<Playable>& roster() {
  using enum ScreenId;
  // Fields go by position and the ones left out take their defaults: Colorful ends with an empty
  // key, the single sub-mode 0, Menu as home and 60 s. To reach a later field, the earlier ones
  // must be written out, which is why Eagle spells {}, {0} and Menu before its 70 s. The inner
  // braces list values, not a size or a range: {4, 7} means sub-modes 4 and 7, and {1} is one
  // sub-mode numbered 1.
  static const std::vector<Playable> kRoster{
      // Step modes
      {Classic, make<StepBot>, "modeNumClassic", {1, 2, 3, 4}},
      {Timed, make<StepBot>, "modeNumTimed", {1, 2, 3, 4}},
      {Colorful, make<StepBot>},
      {Race, make<StepBot>},
      {Relay, make<StepBot>},
      {Versus, make<VersusBot>},
      {FrozenFreezing, make<StepBot>},
      {Stoney, make<StepBot>},
      {EndlessClassic, make<StepBot>},
      {CrazyClick, make<ClickBot>},

      // Arcade streams
      {Arcade, make<StreamBot>},
      {Crazy, make<StreamBot>},
      {Burning, make<StreamBot>},
      {Candle, make<StreamBot>},
      {EndlessArcade, make<StreamBot>},
      {Reverse, make<StreamBot>},
      {Lightning, make<StreamBot>},
      {Hidden, make<StreamBot>},
      {Speed, make<StreamBot>},

      // N-column streams
      {Amazing, make<StreamBot>, "modeNumAmazing", {2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {Flashbang, make<StreamBot>, "modeNumFlashbang", {1}},
      {Shake, make<StreamBot>, "modeNumShake", {1, 2, 3}},
      {Storm, make<StreamBot>},
      {Hardcore, make<StreamBot>, "modeNumHardcore", {4, 7}},
      {Quadruple, make<StreamBot>},
      {TrueColor, make<StreamBot>, "modeNumTrueColor", {1, 2, 3, 4}},

      // Stream twists
      {SurpriseNormal, make<RuleBot>},
      {SurpriseBomb, make<RuleBot>},
      {HeartBeat, make<RuleBot>},
      {Triple, make<RuleBot>},

      // N-column rules
      {Extrude, make<RuleBot>, "modeNumExtrude", {4, 6}},
      {Moving, make<RuleBot>, "modeNumMoving", {4, 7}},
      {Mask, make<RuleBot>, "modeNumMode74", {4}},
      {Sandy, make<RuleBot>, "modeNumSandy", {4}},
      {Half, make<RuleBot>, "modeNumHalf", {1, 2, 3, 4}},
      {Survival, make<RuleBot>, "modeNumSurvival", {1, 2, 3}},

      // Flying and jumping
      {FlappyNormal, makePillarBot},
      {FlappyAlive, makePillarBot},
      {FlappyHidden, makePillarBot},
      {FlappyShift, makePillarBot},
      {Ground, makeGroundBot, "modeNumGround", {1, 2, 3, 4}},
      {Up, makeUpBot},
      {Circle, makePillarBot},
      {Swing, makeSwingBot, "modeNumSwing", {1, 2}},
      {JumpingSingle, make<LaneBot>},
      {JumpingDouble, make<LaneBot>},
      {JumpingTriple, make<LaneBot>},
      {JumpingQuadruple, make<LaneBot>},
      {Swap, make<SwapBot>},
      {BigJump, make<BigJumpBot>, "modeNumBigJump", {1, 2, 3}},

      // Numbers
      {Classic2048, make<NumberBot>},
      {Timed2048, make<NumberBot>},

      // Shooting
      {FireBomb, make<FireBot>},
      {FireMarksman, make<FireBot>},
      {FireFree, make<FireBot>},
      {FireRepeater, make<FireBot>},
      {FireMoving, make<FireBot>},

      // Stream variants
      {TurningNormal, make<StreamBot>},
      {TurningFaster, make<StreamBot>},
      {TurningInferno, make<StreamBot>},
      {CatchMeSingle, make<StreamBot>},
      {CatchMeDouble, make<StreamBot>},
      {Side, make<StreamBot>},
      {SideLeftAndRight, make<StreamBot>},
      {UpDownNormal, make<StreamBot>},
      {UpDownDisco, make<StreamBot>},
      {DoubleClassic, make<StreamBot>},
      {DoubleTwins, make<StreamBot>},
      {FrozenIce, make<StreamBot>},

      // Physics
      {Tower, makeTowerBot},
      {Stick, makeStickBot, "modeNumStick", {1, 2, 3, 4}},
      {Force, makeForceBot},
      {Running, makeRunningBot},
      {SweepSame, makeSweepSameBot},
      {SweepMirror, makeSweepMirrorBot},
      {Spikes, makeSpikesBot},
      {Radical, makeRadicalBot, "modeNumRadical", {1, 2}},
      {Crossy, makeCrossyBot},
      {Doodle, makeDoodleBot, "modeNumDoodle", {1, 2, 3, 4}},
      {Dodge, makeDodgeBot, "modeNumDodge", {1, 2, 3, 4}},
      {DashUp, makeDashUpBot, "modeNumDashUp", {1, 2, 3}},

      // Orbit and lane dodgers
      {Surfer, makeSurferBot},
      {SurferVersus, makeSurferVersusBot},
      {Narrow, makeNarrowBot},
      {Tmove, makeTmoveBot, "modeNumMode71", {1, 2}},
      {Pass, makePassBot, "modeNumMode73", {1, 2, 3}},
      {Spring, makeSpringBot},
      {Ring, makeRingBot},

      // Puzzles
      {Rotate, makeRotateBot, "modeNumMode63", {1, 2, 3, 4, 5}},
      {Eagle, makeEagleBot, {}, {0}, Menu, 70s},
      {Order, makeOrderBot},
      {Memory, makeMemoryBot},
      {FruitCut, makeFruitCutBot, "modeNumMode64", {1, 2, 3}, Menu, 100s},

      // Mixes
      {Mix1, make<StepBot>, {}, {0}, Mixer},
      {Mix2, make<StreamBot>, {}, {0}, Mixer},
      {Mix3, make<StreamBot>, {}, {0}, Mixer},
      {Mix4, makePillarBot, {}, {0}, Mixer},
      {Mix5, makeTurnedPillarBot, {}, {0}, Mixer},
      {Mix6, makeForceBot, {}, {0}, Mixer},
      {Mix7, makeDoodleBot, {}, {0}, Mixer},
      {Mix8, makeTowerBot, {}, {0}, Mixer},
      {Mix9, make<BigJumpBot>, {}, {0}, Mixer},
      {Mix10, makeCrossyBot, {}, {0}, Mixer},

      // Halloween
      {HalloweenClassic, make<StepBot>, {}, {0}, HalloweenSelect},
      {HalloweenArcade, make<StreamBot>, {}, {0}, HalloweenSelect},
      {HalloweenFlappy, makePillarBot, {}, {0}, HalloweenSelect},
      {HalloweenLightning, make<StreamBot>, {}, {0}, HalloweenSelect},
      {HalloweenForce, makeForceBot, {}, {0}, HalloweenSelect},
      {HalloweenStorm, make<StreamBot>, {}, {0}, HalloweenSelect},
  };
  // Bound to a const vector that no longer grows, so the address of a row does not change.
  return kRoster;
}

// The first row with the screen wins. A second row for it would be visited by a loop over roster()
// but could not be found here.
const Playable* findPlayable(ScreenId screen) {
  // Compares nothing but the screen field of each row.
  const auto found = std::ranges::find(roster(), screen, &Playable::screen);
  // Points into the shared table, so the caller must not delete it. The mix tests use the result
  // without a null check and so rely on Mix1 to Mix10 being listed.
  return found == roster().end() ? nullptr : &*found;
}

}  // namespace tessaly
