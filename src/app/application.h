#pragma once

#include "app/screens.h"
#include "engine/engine.h"
#include "services/bridge_ad.h"

namespace tessaly {

/// The whole game, on whatever platform it is given.
class Application {
 public:
  /// `scenes`, if given, takes the place of the game's own table of screens and outlives the application.
  explicit Application(const Platform& platform, const SceneSource* scenes = nullptr);

  /// Starts with the logo screen.
  void launch();

  Engine& engine() { return engine_; }
  HostListener& hostListener() { return bridge_; }

 private:
  Screens screens_;
  Engine engine_;
  BridgeAd bridge_;
};

}  // namespace tessaly
