#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/scene.h"

namespace tessaly {

class Canvas;

/// Owns the running scene and replaces it with the next.
class Director {
 public:
  Director(Context& context, const SceneSource& scenes);

  /// Builds the screen now and begins the change at the end of the tick, or of a later one once its pictures are
  /// ready to be drawn, and no sooner than `readiedFor` from now: the running scene plays on meanwhile, but takes no
  /// touch. A scene is left only once: while a change is under way, a further request builds nothing.
  void replace(ScreenId id, Transition transition = {}, Seconds readiedFor = 0s);
  /// Builds the screen and runs it at once, whatever was going on. Not for use from a scene's own callback.
  void runNow(ScreenId id);
  /// The screen is one tap away: its pictures go towards the renderer in the ticks to come, while the running screen
  /// stands, one screen's a tick, so that going there waits for none.
  void readAhead(ScreenId id) { toReadAhead_.push_back(id); }

  /// During a transition, the incoming one. Null before the first.
  Scene* scene() const { return scene_.get(); }
  bool isChanging() const { return next_ || outgoing_; }

  /// Lies over every scene and outlives them.
  Node& overlay() { return overlay_; }
  void showMessage(std::string_view title, std::string_view text = {}) { onMessage(title, text); }
  std::function<void(std::string_view title, std::string_view text)> onMessage;
  /// A few words over whatever is running, which hold up nothing, unless `onNotice` is pointed elsewhere.
  void showNotice(std::string_view text) { onNotice(text); }
  std::function<void(std::string_view text)> onNotice;

  /// While the whole game is paused no timer or action runs; drawing, touches and a change of scene go on. A pause
  /// is the running scene's: the next begins unpaused.
  void setPaused(bool paused) { paused_ = paused; }
  bool isPaused() const { return paused_; }

  /// Asks the program to end once this tick is over.
  void quit() { quitting_ = true; }
  bool isQuitting() const { return quitting_; }

  void tick();
  void draw(Canvas& canvas) const;
  /// Writes what is on screen as a JPEG or PNG file, by the ending of `path`.
  bool savePicture(const std::string& path) const;

 private:
  std::unique_ptr<Scene> build(ScreenId id) const;
  float progress() const;

  Context& context_;
  const SceneSource& scenes_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Scene> next_;  ///< Built, and waiting for the end of the tick and its pictures.
  std::int64_t heldTicks_ = 0;
  std::int64_t leastHeldTicks_ = 0;
  std::unique_ptr<Scene> outgoing_;  ///< Still drawn, until the transition is over.
  std::deque<ScreenId> toReadAhead_;
  Transition transition_;
  std::int64_t transitionTicks_ = 0;
  Scene overlay_;
  bool paused_ = false;
  bool quitting_ = false;
};

}  // namespace tessaly
