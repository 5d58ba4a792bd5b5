#pragma once

#include <optional>

#include "app/screens.h"
#include "engine/engine.h"
#include "promo/http.h"
#include "services/bridge_ad.h"

namespace tessaly {

/// The whole game, on whatever platform it is given.
class Application {
 public:
  /// `scenes`, if given, takes the place of the game's own table of screens and outlives the application.
  explicit Application(const Platform& platform, const SceneSource* scenes = nullptr);

  /// Starts with the logo screen.
  void launch();

  /// Asks for a promotion to show. Nothing in the game calls this, so the game opens no connection.
  /// The servers of the first call hold.
  void NewHouseAds(const PromoServers& servers);

  Engine& engine() { return engine_; }
  HostListener& hostListener() { return bridge_; }

 private:
  Screens screens_;
  Engine engine_;
  BridgeAd bridge_;
  HttpClient& network_;
  std::optional<Http> promotions_;
};

}  // namespace tessaly
