#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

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
  /// display or the assets are missing. The `firstPictures`, named in the asset folder, are those that the first frame
  /// draws: they are read while the window is made.
  explicit Desktop(const Options& options, const WindowOptions& windowOptions = {},
                   const std::vector<std::string>& firstPictures = {});

  const Platform& platform() const { return platform_; }
  Window& window() { return window_; }

  /// Plays an engine made on `platform()` until the window is closed.
  void run(Engine& engine, HostListener& listener);

  /// Opens the sound device and gives the window its icon, which `run` does once the first frame is shown: neither is
  /// needed for it. Only the first call opens the device.
  void finishStarting();

 private:
  PlayingCopy copy_;  // First: a copy that may not play touches nothing.
  std::filesystem::path assetFolder_;
  StderrLog log_;
  SystemClock clock_;
  std::future<std::unique_ptr<SqliteStore>> opening_;  // Opens the file while the window is made, which takes longer.
  Window window_;
  SdlAudio audio_;
  std::unique_ptr<SqliteStore> store_;
  DesktopHost host_;
  CurlClient network_;
  Platform platform_;
  Engine* running_ = nullptr;
};

}  // namespace tessaly
