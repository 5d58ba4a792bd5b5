#include "app/application.h"

#include "services/stored_keys.h"

namespace tessaly {

Application::Application(const Platform& platform, const SceneSource* scenes)
    : engine_(platform, scenes ? *scenes : screens_), bridge_(engine_.context()) {}

void Application::launch() {
  Context& context = engine_.context();
  context.settings.set(key::kLaunchStamp, 0);
  context.director.runNow(ScreenId::Logo);
}

}  // namespace tessaly
