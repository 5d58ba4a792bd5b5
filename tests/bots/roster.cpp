#include "bots/roster.h"

#include <algorithm>

#include "bots/flying_bots.h"
#include "bots/jumping_bots.h"
#include "bots/step_bots.h"

namespace tessaly {

const std::vector<Playable>& roster() {
  using enum ScreenId;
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

      // N-column streams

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
  };
  return kRoster;
}

const Playable* findPlayable(ScreenId screen) {
  const auto found = std::ranges::find(roster(), screen, &Playable::screen);
  return found == roster().end() ? nullptr : &*found;
}

}  // namespace tessaly
