// The real game on the headless platform, stepped by hand: the harness of the driver, the tests and the bots.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drive/node_view.h"
#include "engine/core/settings.h"
#include "engine/scene/input_listener.h"
#include "platform/headless/headless.h"
#include "promo/promo_servers.h"
#include "services/screen_id.h"

namespace tessaly {

class Application;
class Graphics;

struct GameOptions {
  Language language = Language::English;
  std::uint64_t seed = 1;
  std::int64_t time = 1'781'524'800;  ///< The wall clock at the start: noon UTC on 15 June 2026.
  /// With a folder the settings are kept there, as the program keeps them, and no other game or program may use it
  /// meanwhile. Without, nothing outlives the game.
  std::string dataFolder;
  /// A window's graphics and real sound, in place of the headless ones. They outlive the game.
  Graphics* graphics = nullptr;
  Audio* audio = nullptr;
  /// Stand-ins for the game's screens. They outlive the game.
  const SceneSource* scenes = nullptr;
  PromoServers promoServers;
  /// How much real time a tick may wait for the answer to a request.
  std::chrono::milliseconds patience = std::chrono::seconds(5);
};

/// What the game has done that cannot be seen.
struct Events {
  std::vector<std::string> sounds;
  std::vector<std::string> soundChanges;  ///< "stop all", "pause all", "resume all", or "stop " and a file name.
  std::vector<HostCall> host;
  std::vector<std::string> messages;  ///< The title and the text of each box, joined. None is shown, so none blocks.
  std::vector<std::string> notices;   ///< The text of each, as shown.
  std::vector<std::string> missing;
  bool quit = false;  ///< The game has asked to end.
};

class Game {
 public:
  /// Throws `std::runtime_error` if another game or program is using the data folder.
  explicit Game(const SettingValues& stored = {}, const GameOptions& options = {});
  ~Game();

  /// Starts as the program does.
  void launch();
  /// Runs the screen at once, without a transition.
  void open(ScreenId screen);
  void tick(std::int64_t ticks = 1);
  void wait(Seconds time) { tick(ticksIn(time)); }

  void touch(TouchPhase phase, std::span<const Finger> fingers);
  void down(Vec2 at, int finger = 0);
  void move(Vec2 to, int finger = 0);
  void up(Vec2 at, int finger = 0);
  /// Down and up, with no tick between.
  void tap(Vec2 at);
  /// Turns the mouse wheel over a place by notches: x to the right, y away from the player. A notch down is {0, -1}.
  void wheel(Vec2 at, Vec2 notches);
  /// Taps the middle of the topmost visible picture or text of this name. Throws if there is none on screen.
  void press(std::string_view pictureOrText);
  void tilt(Vec2 reading);
  void setVideoReady(bool ready);
  void finishVideo();
  /// Runs the promotion trigger. Each later tick brings one answer.
  void promo();

  /// During a transition, the incoming screen.
  std::optional<ScreenId> screen() const;
  /// The whole scene, depth first, parents before children.
  std::vector<NodeView> tree() const;
  /// Those of `tree` that the player could see: visible, not transparent, and at least partly in the window.
  std::vector<NodeView> onScreen() const;
  /// The topmost of `onScreen` with this picture or text.
  std::optional<NodeView> find(std::string_view pictureOrText) const;
  bool shows(std::string_view pictureOrText) const { return find(pictureOrText).has_value(); }
  std::vector<std::string> texts() const;
  bool shot(const std::string& path) const;

  /// All since the last call.
  Events events();

  /// Nothing where no value of this type is stored.
  template <SettingType T>
  std::optional<T> stored(std::string_view key) const {
    const std::optional<SettingValue> value = context().settings.find(key);
    return value && std::holds_alternative<T>(*value) ? std::optional(std::get<T>(*value)) : std::nullopt;
  }
  void set(std::string_view key, SettingValue value) const { context().settings.set(key, value); }

  /// The keys of all that has been committed, in a game without a data folder.
  std::vector<std::string> storedKeys() const;

  /// The real time that the game has taken over touches and ticks so far.
  Seconds busyTime() const;

  Context& context() const;
  Application& application() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace tessaly
