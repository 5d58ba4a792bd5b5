/*
 * Builds a complete application on headless or supplied parts and moves it by hand. `Parts` owns
 * the services and the application that uses them; the `Game` constructor then fills in settings
 * and hooks the director and the assets, so that messages, notices and missing names collect in
 * lists. Touches, wheel turns and ticks reach the engine through `Parts::timed`, which adds up
 * their real time. What has collected stays in `Parts` until `events` takes it away.
 */
#include "drive/game.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/application.h"
#include "platform/curl/curl_client.h"
#include "platform/desktop/asset_folder.h"
#include "platform/desktop/folder_lock.h"
#include "platform/desktop/stderr_log.h"
#include "platform/headless/patient_client.h"
#include "platform/headless/scratch_folder.h"
#include "platform/sdl/sdl_graphics.h"
#include "platform/sqlite/sqlite_store.h"

namespace tessaly {
namespace {

// Without a lock there is no data folder, and the settings live in memory. The callback keeps a
// bare pointer, so the lock must outlive the store; the order of the members in `Parts` sees to
// that.
std::unique_ptr<SettingsStore> storeIn(const std::string& folder, Log& log, FolderLock* lock) {
  if (!lock) return std::make_unique<MemoryStore>();
  return std::make_unique<SqliteStore>(folder, log, [lock] { return lock->hold(); });
}

}  // namespace

// Members are built in the order of their declaration, whatever the initializer list says, and
// destroyed in reverse. A part must therefore stand below those it is built from, and
// `application` stays last, so that it goes before the services it was given.
struct Game::Parts {
  explicit Parts(const GameOptions& options)
      : lock(options.dataFolder.empty() ? nullptr : std::make_unique<FolderLock>(options.dataFolder)),
        clock(options.time),
        promoServers(options.promoServers),
        network(curl, options.patience),
        store(storeIn(options.dataFolder, log, lock.get())),
        application({.graphics = options.graphics ? *options.graphics : graphics,
                     .audio = options.audio ? *options.audio : audio,
                     .store = *store,
                     .host = host,
                     .network = network,
                     .clock = clock,
                     .log = log,
                     .language = options.language,
                     .assetFolder = findAssetFolder(),
                     .dataFolder = options.dataFolder.empty() ? scratch.emplace().path().string() : options.dataFolder,
                     .seed = options.seed},
                    options.scenes) {}

  // Only the work itself is measured. Time is added after it returns, so work that throws adds
  // none.
  template <class Work>
  void timed(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work(application.engine());
    busyTime += std::chrono::steady_clock::now() - start;
  }

  std::unique_ptr<FolderLock> lock;  // First: a game that may not play touches nothing.
  Seconds busyTime{};
  // Filled only when there is no data folder. It is emplaced while `application` is being
  // initialized, so it has to be declared above it.
  std::optional<ScratchFolder> scratch;
  StderrLog log;
  SdlGraphics graphics;
  RecordingAudio audio;
  RecordingHost host;
  TickClock clock;
  PromoServers promoServers;
  CurlClient curl;
  PatientClient network;
  std::unique_ptr<SettingsStore> store;
  std::vector<std::string> messages;
  std::vector<std::string> notices;
  std::vector<std::string> missing;
  Application application;
};

// The stored values are set once the application exists, but before the caller can launch it or
// open a screen. The hooks may keep `this`, because a `Game` can be neither copied nor moved.
Game::Game(const SettingValues& stored, const GameOptions& options) : parts_(std::make_unique<Parts>(options)) {
  for (const auto& [key, value] : stored) set(key, value);
  context().director.onMessage = [this](std::string_view title, std::string_view text) {
    // One space joins the two only if both have text: "Saved" and "Done" give "Saved Done", an
    // empty title and "Done" give "Done".
    parts_->messages.push_back(fmt::format("{}{}{}", title, title.empty() || text.empty() ? "" : " ", text));
  };
  // `show` takes the earlier hook before the assignment replaces it, so a notice is recorded and
  // then still shown.
  context().director.onNotice = [this, show = context().director.onNotice](std::string_view text) {
    parts_->notices.emplace_back(text);
    show(text);
  };
  context().assets.onMissing = [&missing = parts_->missing](std::string_view name) {
    // A name is listed once, however often it is missed, until `events` empties the list.
    if (std::ranges::count(missing, name) == 0) missing.emplace_back(name);
  };
}

// Defined here because destroying the `unique_ptr` needs the complete `Parts`.
Game::~Game() = default;

Application& Game::application() const { return parts_->application; }

Context& Game::context() const { return application().engine().context(); }

void Game::launch() { application().launch(); }

void Game::open(ScreenId screen) { context().director.runNow(screen); }

void Game::tick(std::int64_t ticks) {
  for (; ticks > 0; --ticks) {
    // The wait for answers stands outside `timed` and so does not count as busy time. The clock
    // moves before the engine, which thus runs its tick at the new time.
    parts_->network.awaitAnswers();
    parts_->clock.tick();
    parts_->timed([](Engine& engine) { engine.tick(); });
  }
}

void Game::touch(TouchPhase phase, std::span<const Finger> fingers) {
  parts_->timed([&](Engine& engine) { engine.touch(phase, fingers); });
}

// The one-finger array is a temporary that lasts until `touch` returns, so the span must not be
// kept beyond the call.
void Game::down(Vec2 at, int finger) { touch(TouchPhase::Began, {{Finger{finger, at}}}); }

void Game::move(Vec2 to, int finger) { touch(TouchPhase::Moved, {{Finger{finger, to}}}); }

void Game::up(Vec2 at, int finger) { touch(TouchPhase::Ended, {{Finger{finger, at}}}); }

void Game::tap(Vec2 at) {
  down(at);
  up(at);
}

void Game::wheel(Vec2 at, Vec2 notches) {
  parts_->timed([&](Engine& engine) { engine.wheel(at, notches); });
}

void Game::press(std::string_view pictureOrText) {
  const std::optional<NodeView> target = find(pictureOrText);
  if (!target) throw std::runtime_error(fmt::format("\"{}\" is not on screen", pictureOrText));
  tap(target->box.center());
}

void Game::tilt(Vec2 reading) { application().engine().setTilt(reading); }

void Game::setVideoReady(bool ready) { parts_->host.videoReady = ready; }

void Game::finishVideo() { application().hostListener().onVideoFinished(); }

void Game::promo() { application().NewHouseAds(parts_->promoServers); }

std::optional<ScreenId> Game::screen() const {
  const Scene* scene = context().director.scene();
  return scene ? std::optional(scene->id()) : std::nullopt;
}

std::vector<NodeView> Game::tree() const {
  const Scene* scene = context().director.scene();
  return scene ? viewTree(*scene) : std::vector<NodeView>{};
}

std::vector<NodeView> Game::onScreen() const {
  std::vector<NodeView> views = tree();
  // Removal shifts the positions, so `parent` still counts in the result of `tree`, not in this
  // one.
  std::erase_if(views, [](const NodeView& view) { return !view.isOnScreen(); });
  return views;
}

std::optional<NodeView> Game::find(std::string_view pictureOrText) const {
  const std::vector<NodeView> views = onScreen();
  // Views come in drawing order, so the search runs from the back: of two matches at 3 and 8 it
  // takes 8. An absent picture or text never equals the name.
  const auto found = std::find_if(views.rbegin(), views.rend(), [&](const NodeView& view) {
    return view.picture == pictureOrText || view.text == pictureOrText;
  });
  return found == views.rend() ? std::nullopt : std::optional(*found);
}

std::vector<std::string> Game::texts() const {
  std::vector<std::string> texts;
  for (const NodeView& view : onScreen()) {
    if (view.text) texts.push_back(*view.text);
  }
  return texts;
}

bool Game::shot(const std::string& path) const { return context().director.savePicture(path); }

std::vector<std::string> Game::storedKeys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : parts_->store->load()) keys.push_back(key);
  return keys;
}

Seconds Game::busyTime() const { return parts_->busyTime; }

Events Game::events() {
  // The values fill `Events` by position, and several lists share a type, so a swapped pair would
  // still compile. `quit` is read without being reset, unlike the lists.
  return {std::exchange(parts_->audio.played, {}), std::exchange(parts_->audio.changes, {}),
          std::exchange(parts_->host.calls, {}),   std::exchange(parts_->messages, {}),
          std::exchange(parts_->notices, {}),      std::exchange(parts_->missing, {}),
          context().director.isQuitting()};
}

}  // namespace tessaly
