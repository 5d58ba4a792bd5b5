/*
 * Reads the options, builds the desktop and the game on it, and runs until the desktop's loop
 * returns or an exception ends it with a failing status.
 */
#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/application.h"
#include "app/logo_layer.h"
#include "platform/desktop/desktop.h"

int main(int argc, const char* argv[]) try {
  using namespace tessaly;  // NOLINT(google-build-using-namespace)

  const auto options = readOptions({argv, argv + argc}, processEnvironment, std::cout, std::cerr);
  if (const int* status = std::get_if<int>(&options)) return *status;

  Desktop desktop(std::get<Options>(options), {}, {LogoLayer::kPicture});
  Application application(desktop.platform());
  application.launch();
  desktop.run(application.engine(), application.hostListener());
  return EXIT_SUCCESS;
} catch (const tessaly::FolderInUse& held) {
  // In a function try block, `desktop` and `application` are already destroyed here, so the
  // handler makes a log of its own.
  tessaly::StderrLog log;
  tessaly::PlayingCopy::callForward(held, log);
  return EXIT_FAILURE;
} catch (const std::exception& error) {
  tessaly::StderrLog().warn(error.what());
  return EXIT_FAILURE;
}
