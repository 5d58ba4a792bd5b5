#pragma once

#include "engine/scene/scene.h"

namespace tessaly {

/// Every screen of the game. Screens name each other by these and never by class.
enum class ScreenId : int {
  Logo,
  Menu,
  ModeList,
  Shop,
  ColorSelect,
  Mixer,
  HalloweenSelect,

  // Step modes
  Classic,         // Mode1
  Timed,           // Mode3
  Colorful,        // Mode8
  Race,            // Mode6
  Relay,           // Mode9
  Versus,          // Mode7
  FrozenFreezing,  // Mode15
  Stoney,          // Mode35
  EndlessClassic,  // Mode51
  CrazyClick,      // Mode46

  // Arcade streams
  Arcade,         // Mode2
  Crazy,          // Mode5
  Burning,        // Mode45
  Candle,         // Mode33
  EndlessArcade,  // Mode51b
  Reverse,        // Mode13
  Lightning,      // Mode12
  Hidden,         // Mode52
  Speed,          // Mode4

  // N-column streams
  Amazing,    // Mode10
  Flashbang,  // Mode29
  Shake,      // Mode28
  Storm,      // Mode32
  Hardcore,   // Mode40
  Quadruple,  // Mode34
  TrueColor,  // Mode30

  // Flying and jumping
  FlappyNormal,      // Mode17
  FlappyAlive,       // Mode17b
  FlappyHidden,      // Mode17c
  FlappyShift,       // Mode17d
  Ground,            // Mode39
  Up,                // Mode48
  Circle,            // Mode43
  Swing,             // Mode31
  JumpingSingle,     // Mode23a
  JumpingDouble,     // Mode23b
  JumpingTriple,     // Mode23c
  JumpingQuadruple,  // Mode23d
  Swap,              // Mode53
  BigJump,           // Mode37

  // Arcade variants and twists
  CatchMeSingle,     // Mode21
  CatchMeDouble,     // Mode21b
  Side,              // Mode18
  SideLeftAndRight,  // Mode18c
  UpDownNormal,      // Mode20
  UpDownDisco,       // Mode20b
  TurningNormal,     // Mode24
  TurningFaster,     // Mode24b
  TurningInferno,    // Mode24c
  SurpriseNormal,    // Mode22
  SurpriseBomb,      // Mode22b
  HeartBeat,         // Mode19
  FrozenIce,         // Mode15b
  DoubleClassic,     // Mode11
  DoubleTwins,       // Mode11b
  Triple,            // Mode14

  // N-column rules
  Extrude,   // Mode44
  Moving,    // Mode42
  Mask,      // Mode74
  Sandy,     // Mode59
  Half,      // Mode47
  Survival,  // Mode58

  // Shooting
  FireBomb,      // Mode25
  FireMarksman,  // Mode25b
  FireFree,      // Mode25c
  FireRepeater,  // Mode25d
  FireMoving,    // Mode25e

  // Physics
  Dodge,        // Mode60
  DashUp,       // Mode61
  Radical,      // Mode55
  Crossy,       // Mode50
  Stick,        // Mode41
  SweepSame,    // Mode27
  SweepMirror,  // Mode27b
  Force,        // Mode26
  Running,      // Mode16
  Doodle,       // Mode36
  Spikes,       // Mode54
  Tower,        // Mode38

  // Orbits and lanes
  Ring,          // Mode66
  Surfer,        // Mode65
  SurferVersus,  // Mode65B
  Wheel,         // Mode62
  Narrow,        // Mode67
  Pass,          // Mode73
  Spring,        // Mode72
  Tmove,         // Mode71

  // Puzzles
  Classic2048,  // Mode49
  Timed2048,    // Mode49b
  Rotate,       // Mode63
  Eagle,        // Mode70
  Order,        // Mode68
  Memory,       // Mode69
  FruitCut,     // Mode64

  // Mixes: MixMode1 to MixMode10
  Mix1,
  Mix2,
  Mix3,
  Mix4,
  Mix5,
  Mix6,
  Mix7,
  Mix8,
  Mix9,
  Mix10,

  // Halloween: HMode1 to HMode6
  HalloweenClassic,
  HalloweenArcade,
  HalloweenFlappy,
  HalloweenLightning,
  HalloweenForce,
  HalloweenStorm,
};

}  // namespace tessaly
