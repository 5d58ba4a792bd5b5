#include "platform/desktop/desktop.h"

#include <random>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/content/assets.h"
#include "platform/desktop/asset_folder.h"
#include "platform/sdl/game_loop.h"

namespace tessaly {
namespace {

WindowOptions readingFirst(WindowOptions options, const std::filesystem::path& assetFolder,
                           const std::vector<std::string>& pictures) {
  for (const std::string& name : pictures) options.firstPictures.push_back(assetPath(assetFolder.string(), name));
  return options;
}

}  // namespace

Desktop::Desktop(const Options& options, const WindowOptions& windowOptions,
                 const std::vector<std::string>& firstPictures)
    : copy_(options.dataFolder),
      assetFolder_(findAssetFolder()),
      log_(options.verbose),
      opening_(std::async(std::launch::async,
                          [this, folder = options.dataFolder] {
                            return std::make_unique<SqliteStore>(folder, log_, [this] { return copy_.hold(); });
                          })),
      window_(readingFirst(windowOptions, assetFolder_, firstPictures)),
      audio_(log_),
      store_(opening_.get()),
      host_(options.language, options.dataFolder,
            [this](std::string_view title, std::string_view text) {
              if (running_) running_->showMessage(title, text);
            }),
      platform_{.graphics = window_.graphics(),
                .audio = audio_,
                .store = *store_,
                .host = host_,
                .network = network_,
                .clock = clock_,
                .log = log_,
                .language = options.language,
                .assetFolder = assetFolder_,
                .dataFolder = options.dataFolder,
                .seed = std::random_device()()} {
#ifdef __GLIBC__
  // A picture or a sound that a screen lets go of goes back to the system. Left to itself, the allocator would serve
  // large blocks from its heap once one was freed, and the heap would grow with each change of screen.
  constexpr int kLargeBlock = 256 << 10;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

void Desktop::run(Engine& engine, HostListener& listener) {
  running_ = &engine;
  GameLoop(window_, engine, listener, [this] { return copy_.called(); }).run([this] { finishStarting(); });
  running_ = nullptr;
}

void Desktop::finishStarting() {
  audio_.start();
  window_.setIcon(assetFolder_ / "icon.png");
}

}  // namespace tessaly
