#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/content/assets.h"
#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/motion/animator.h"
#include "engine/motion/scheduler.h"
#include "engine/ports/audio.h"
#include "engine/ports/graphics.h"
#include "engine/ports/http_client.h"
#include "engine/scene/context.h"
#include "engine/scene/director.h"
#include "engine/scene/input_router.h"

namespace tessaly {

/// What the engine is plugged into. All of it outlives the engine.
struct Platform {
  Graphics& graphics;
  Audio& audio;
  SettingsStore& store;
  Host& host;
  HttpClient& network;
  const Clock& clock;
  Log& log;
  Language language = Language::English;
  std::string assetFolder;
  std::string dataFolder;
  std::uint64_t seed = 1;  ///< Of both random generators.
};

/// One running game. The platform feeds it touches, calls `tick` sixty times a second and `draw` when it likes.
class Engine {
 public:
  Engine(const Platform& platform, const SceneSource& scenes);
  ~Engine();

  Context& context() { return context_; }

  /// One touch event, delivered at once.
  void touch(TouchPhase phase, std::span<const Finger> fingers);
  /// A turn of a mouse wheel over a place on screen, in notches: x to the right, y away from the player.
  void wheel(Vec2 at, Vec2 notches);
  /// The reading, in g, that every tick delivers from now on.
  void setTilt(Vec2 tilt) { tilt_ = tilt; }
  /// The running screen reads swipes and no tilt: keys that would tilt may swipe instead.
  bool takesSwipes() { return input_.takesSwipes(director_); }

  /// Tilt, actions, timers, a pending scene change, the settings commit and, after a change, the store's checkpoint.
  /// Where the store cannot keep what was committed, a notice says so, once until it keeps all again, and then that
  /// notice gives way to one that says so; another says once what the store has set aside.
  void tick();
  void draw(Canvas& canvas);

  /// The game has asked to end: the platform stops calling it and lets the program go.
  bool isQuitting() const { return director_.isQuitting(); }

  /// In the background ticks do nothing and sound is paused.
  void setInBackground(bool inBackground);
  bool inBackground() const { return inBackground_; }

  /// Shows a message box inside the window, unless `Director::onMessage` has been pointed elsewhere.
  void showMessage(std::string_view title, std::string_view text) { director_.showMessage(title, text); }

 private:
  void tellWhetherKept();

  Audio& audio_;
  SettingsStore& store_;
  Settings settings_;
  Assets assets_;
  Random random_;
  Twister twister_;
  Animator animator_;
  Scheduler scheduler_;
  Graveyard graveyard_;
  InputRouter input_;
  Context context_;
  Director director_;  // Last: its nodes use all the rest until they are gone.
  Vec2 tilt_;
  bool inBackground_ = false;
  SettingsStore::Keeping told_ = SettingsStore::Keeping::All;
};

}  // namespace tessaly
