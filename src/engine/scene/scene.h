#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace tessaly {

/// Names a screen. The engine only passes it on; the game lists the values.
enum class ScreenId : int;

/// The root of one screen.
class Scene final : public Node {
 public:
  Scene(Context& context, ScreenId id) : Node(context), id_(id) {
    setSize(kWindow);
    placeByCorner();
    clipChildren();  // A screen wider than the window must not spill over the one it slides across.
  }

  ScreenId id() const { return id_; }

  /// Lets the timers and actions run that were set up while the scene was built.
  void begin() { enterStage(); }

  std::string_view kind() const override { return "scene"; }

 private:
  ScreenId id_;
};

struct Transition {
  enum class Style { Cut, FromRight, FromLeft, FromTop, FromBottom, FadeThroughBlack };

  Style style = Style::Cut;
  Seconds duration{};
};

/// Knows which class each screen is, so that screens need not know each other.
class SceneSource {
 public:
  virtual ~SceneSource() = default;

  virtual bool has(ScreenId id) const = 0;
  /// Fills the empty scene with its screen.
  virtual void build(Scene& scene) const = 0;
  /// How the screen comes in, where it has a way of its own.
  virtual Transition entrance(ScreenId /*id*/, Context& /*context*/, Transition asked) const { return asked; }
  /// The pictures that the screen asks for as it is built, learnt before the game builds it; none where that cannot
  /// be known.
  virtual std::vector<std::string> picturesOf(ScreenId /*id*/, Context& /*context*/) const { return {}; }
};

}  // namespace tessaly
