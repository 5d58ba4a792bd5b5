#include "app/application.h"

#include "services/stored_keys.h"

namespace tessaly {

Application::Application(const Platform& platform) : engine_(platform, screens_), bridge_(engine_.context()) {}

void Application::launch() {
  Context& context = engine_.context();
  context.settings.set(key::kLaunchStamp, 0);
  context.director.runNow(ScreenId::Logo);
}

}  // namespace tessaly
