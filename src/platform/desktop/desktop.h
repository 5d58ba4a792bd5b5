#pragma once

#include <filesystem>

#include "engine/engine.h"
#include "platform/curl/curl_client.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/options.h"
#include "platform/desktop/playing_copy.h"
#include "platform/desktop/stderr_log.h"
#include "platform/desktop/system_clock.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/window.h"
#include "platform/sqlite/sqlite_store.h"

namespace tessaly {

/// Everything that the game is plugged into on a desktop.
class Desktop {
 public:
  /// Throws `std::runtime_error`, with one line for the player, if another copy plays on the data folder, there is no
  /// display or the assets are missing.
  explicit Desktop(const Options& options, const WindowOptions& windowOptions = {});

  const Platform& platform() const { return platform_; }
  Window& window() { return window_; }

  /// Plays an engine made on `platform()` until the window is closed.
  void run(Engine& engine, HostListener& listener);

 private:
  PlayingCopy copy_;  // First: a copy that may not play touches nothing.
  std::filesystem::path assetFolder_;
  StderrLog log_;
  SystemClock clock_;
  Window window_;
  SdlAudio audio_;
  SqliteStore store_;
  DesktopHost host_;
  CurlClient network_;
  Platform platform_;
  Engine* running_ = nullptr;
};

}  // namespace tessaly
