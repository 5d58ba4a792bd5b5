#pragma once

#include <string>

#include "engine/core/language.h"

namespace tessaly {

class Animator;
class Assets;
class Clock;
class Director;
class Graphics;
class Graveyard;
class Host;
class Log;
class Random;
class Scheduler;
class Settings;
class Twister;

/// All that a screen can reach beyond itself. There are no globals: every node carries the context it was made in.
struct Context {
  Settings& settings;
  Assets& assets;
  Director& director;
  Random& random;
  Twister& twister;  ///< A second generator, for draws that must not disturb those of `random`.
  const Clock& clock;
  Host& host;
  Log& log;
  Language language;
  std::string dataFolder;  ///< Where the game may write files.

  // What nodes are built on. A screen uses these through its nodes.
  Graphics& graphics;
  Animator& animator;
  Scheduler& scheduler;
  Graveyard& graveyard;
};

/// From here on the draws of `context.random` depend only on the current whole second of the clock, so that two reseeds
/// within one second repeat the same draws.
void reseedFromClock(Context& context);

}  // namespace tessaly
