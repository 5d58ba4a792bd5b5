/*
 * Wires the engine, the ad bridge and the promotions together and starts the game on the logo
 * screen.
 */
#include "app/application.h"

#include "services/house_style.h"
#include "services/stored_keys.h"

namespace tessaly {

// The order of the members matters here: `screens_` must exist before `engine_` is given it, and
// `engine_` before `bridge_` takes its context.
Application::Application(const Platform& platform, const SceneSource* scenes)
    : engine_(platform, scenes ? *scenes : screens_), bridge_(engine_.context()), network_(platform.network) {
  Context& context = engine_.context();
  context.director.onMessage = [&context](std::string_view title, std::string_view text) {
    context.director.overlay().add<MessageBox>({}, title, text, messageLook(context));
  };
}

void Application::launch() {
  Context& context = engine_.context();
  context.settings.set(key::kLaunchStamp, 0);
  context.director.runNow(ScreenId::Logo);
}

void Application::NewHouseAds(const PromoServers& servers) {
  if (!promotions_) promotions_.emplace(engine_.context(), network_, servers);
  promotions_->NewHouseAds();
}

}  // namespace tessaly
