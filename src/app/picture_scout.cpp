/*
 * Builds a screen in a second game and reports the pictures it asked for. `picturesOf` makes that
 * game when first needed, runs the wanted screen in it at once and reads the list from its assets.
 * The game is kept between calls, and its log and network ports swallow what they are given.
 */
#include "app/picture_scout.h"

#include <future>
#include <optional>

#include "engine/engine.h"
#include "engine/ports/log.h"
#include "platform/headless/headless.h"
#include "platform/sdl/sdl_graphics.h"

namespace tessaly {
namespace {

class Silence final : public Log {
 public:
  void debug(std::string_view /*tag*/, std::string_view /*line*/) override {}
  void warn(std::string_view /*line*/) override {}
};

class NoNetwork final : public HttpClient {
 public:
  // The future is ready at once and holds no value, so a caller that waits on it does not block.
  HttpAnswer send(HttpRequest /*request*/) override {
    std::promise<std::optional<std::string>> none;
    none.set_value(std::nullopt);
    return none.get_future().share();
  }
};

}  // namespace

struct PictureScout::Game {
  Game(const SceneSource& scenes, const std::string& assetFolder, Language language)
      : engine({.graphics = graphics,
                .audio = audio,
                .store = store,
                .host = host,
                .network = network,
                .clock = clock,
                .log = log,
                .language = language,
                .assetFolder = assetFolder},
               scenes) {}

  SdlGraphics graphics;
  RecordingAudio audio;
  MemoryStore store;
  RecordingHost host;
  NoNetwork network;
  TickClock clock{0};
  Silence log;
  Engine engine;  // Last: it uses all the rest.
};

PictureScout::PictureScout(const SceneSource& scenes) : scenes_(scenes) {}

// Defined here, where `Game` is complete, because `std::unique_ptr` needs the whole type to delete
// it.
PictureScout::~PictureScout() = default;

std::vector<std::string> PictureScout::picturesOf(ScreenId id, const std::string& assetFolder, Language language) {
  // The language is given when a game is built, so another language takes a new one.
  if (!game_ || game_->engine.context().language != language)
    game_ = std::make_unique<Game>(scenes_, assetFolder, language);
  game_->engine.context().director.runNow(id);
  return game_->engine.context().assets.picturesOfScreen();
}

}  // namespace tessaly
