// The scene graph: a node has a place, children, actions and timers.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/motion/action.h"
#include "engine/motion/scheduler.h"
#include "engine/scene/context.h"

namespace tessaly {

class InputListener;
class Painter;

inline constexpr int kNoTag = -1;

/// How a new node sits in its parent. What is left out stays as the node made itself.
struct Placement {
  std::optional<Vec2> at;
  int z = 0;
  std::optional<Vec2> anchor;
  std::optional<Scale> scale;
  std::optional<float> rotation;
  std::optional<Rgb> color;
  std::optional<std::uint8_t> opacity;
  std::optional<int> tag;
  std::optional<bool> visible;
  std::optional<std::string_view> name;
};

class Node : public Actor {
 public:
  explicit Node(Context& context) : context_(context) {}
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // Surroundings.

  Context& context() const { return context_; }
  Settings& settings() const { return context_.settings; }
  Random& random() const { return context_.random; }
  Twister& twister() const { return context_.twister; }
  bool isChinese() const { return context_.language == Language::Chinese; }
  template <class T>
  T tr(const Localized<T>& value) const {
    return value.in(context_.language);
  }
  std::string_view tr(const Text& text) const { return text.in(context_.language); }

  // The tree. A parent owns its children, which live in its unscaled space from its lower left corner.

  /// Makes a `T` from the context and `arguments`, as a child: `add<Sprite>({.at = kCenter, .z = 2}, "coin.png")`.
  template <class T, class... Arguments>
  T& add(const Placement& placement, Arguments&&... arguments) {
    auto child = std::make_unique<T>(context_, std::forward<Arguments>(arguments)...);
    T& made = *child;
    adopt(std::move(child), placement);
    return made;
  }
  void adopt(std::unique_ptr<Node> child, const Placement& placement = {});
  /// Takes the node out of its parent, to be kept. The actions and timers of its whole subtree stop.
  std::unique_ptr<Node> detach();
  /// As `detach`, for good. Safe anywhere, also in the node's own callback: it lives until the tick ends.
  void remove();
  void removeAllChildren();

  Node* parent() const { return parent_; }
  /// In drawing order.
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  /// The first in drawing order; direct children only.
  Node* childByTag(int tag) const;
  /// As `childByTag`.
  Node* childByName(std::string_view name) const;

  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  /// Empty unless it is given one.
  std::string_view name() const { return name_; }
  void setName(std::string_view name) { name_ = name; }
  /// Lower depths draw first, negative ones behind the parent, equal ones in the order added.
  int z() const { return z_; }
  void setZ(int z);

  // Place, in the parent's space.

  Vec2 position() const { return {x(), y()}; }
  float x() const { return static_cast<float>(x_); }
  float y() const { return static_cast<float>(y_); }
  void setPosition(Vec2 position) {
    setX(position.x);
    setY(position.y);
  }
  void setX(float x) { x_ = x; }
  void setY(float y) { y_ = y; }
  /// Moves the node at once, in the single precision that the game's speeds are summed in.
  void shift(Vec2 by) {
    if (by.x != 0) setX(x() + by.x);
    if (by.y != 0) setY(y() + by.y);
  }
  /// Moves the node at once without rounding, which is how stacked actions land exactly.
  void shiftExactly(double dx, double dy) {
    x_ += dx;
    y_ += dy;
  }

  /// Ignores scale.
  Size size() const { return size_; }
  float width() const { return size_.width; }
  float height() const { return size_.height; }
  void setSize(Size size) { size_ = size; }
  /// The point, in fractions of the size, that the node scales and turns about.
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }
  Scale scale() const { return scale_; }
  void setScale(Scale scale) { scale_ = scale; }
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }

  Affine toParent() const;
  Affine toScreen() const;
  Vec2 toLocal(Vec2 onScreen) const { return toScreen().unapply(onScreen); }
  /// Upright, in the parent's space, with the node's own scale and turn and without its children.
  Rect boundingBox() const { return toParent().bounds(size_); }
  bool covers(Vec2 onScreen) const { return Rect{{}, size_}.contains(toLocal(onScreen)); }

  // Look. Visibility passes down to the children; colour and opacity do not.

  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  /// It and all its ancestors are visible.
  bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }
  Rgb color() const { return color_.rgb; }
  void setColor(Rgb color) { color_.rgb = color; }
  std::uint8_t opacity() const { return color_.alpha; }
  void setOpacity(std::uint8_t opacity) { color_.alpha = opacity; }

  // Actions.

  void run(ActionPtr action, std::optional<int> tag = std::nullopt);
  void stopAction(int tag);
  void stopAllActions();

  // Timers, keyed by node and member function: scheduling one that is pending adds no second call.

  template <class Self>
  void after(Seconds delay, void (Self::*callback)()) {
    schedule(callback, delay, Scheduler::Repeat::Once);
  }
  /// Has no key, so each use is a call of its own.
  void after(Seconds delay, std::function<void()> callback);
  /// First fires after one interval.
  template <class Self>
  void every(Seconds interval, void (Self::*callback)()) {
    schedule(callback, interval, Scheduler::Repeat::Forever);
  }
  template <class Self>
  void everyTick(void (Self::*callback)()) {
    every(kTick, callback);
  }
  template <class... Selves>
  void unschedule(void (Selves::*... callbacks)()) {
    (context_.scheduler.unschedule(*this, TimerKey(callbacks)), ...);
  }
  void unscheduleAll();
  template <class Self>
  bool isScheduled(void (Self::*callback)()) const {
    return context_.scheduler.isScheduled(*this, TimerKey(callback));
  }

  /// Holds or releases the timers, actions and touches of the subtree as it is now. Later children are not held.
  void setPaused(bool paused);

  // For the engine and its tools.

  virtual std::string_view kind() const { return "node"; }
  virtual InputListener* inputListener() { return nullptr; }
  void draw(Painter& painter, const Affine& parentToScreen) const;

 protected:
  /// Draws the node itself, without its children.
  virtual void paint(Painter& /*painter*/, const Affine& /*toScreen*/) const {}
  Rgba tint() const { return color_; }

  /// From now on the position is that of the lower left corner; the anchor is only scaled and turned about.
  void placeByCorner() { placedByCorner_ = true; }
  void clipChildren() { clipsChildren_ = true; }
  void enterStage();

 private:
  template <class Self>
  void schedule(void (Self::*callback)(), Seconds interval, Scheduler::Repeat repeat) {
    context_.scheduler.schedule(*this, TimerKey(callback), interval, repeat,
                                [self = static_cast<Self*>(this), callback] { (self->*callback)(); });
  }
  /// The children are sorted by it, and no two share it.
  static std::pair<int, std::uint64_t> drawingOrder(const Node& node) { return {node.z_, node.arrival_}; }
  static std::pair<int, std::uint64_t> drawingOrderOfChild(const std::unique_ptr<Node>& child) {
    return drawingOrder(*child);
  }
  void insert(std::unique_ptr<Node> child);
  std::unique_ptr<Node> extract(const Node& child);
  void leaveStage();

  Context& context_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::uint64_t childrenAdded_ = 0;
  std::uint64_t arrival_ = 0;  ///< The parent's count when this node was added.
  double x_ = 0;
  double y_ = 0;
  Size size_;
  Vec2 anchor_ = anchor::kMiddle;
  Scale scale_;
  float rotation_ = 0;
  int z_ = 0;
  int tag_ = kNoTag;
  std::string name_;
  Rgba color_ = kWhite;
  bool visible_ = true;
  bool placedByCorner_ = false;
  bool clipsChildren_ = false;
};

/// Keeps removed nodes until no callback of theirs can be running.
class Graveyard {
 public:
  void bury(std::unique_ptr<Node> node) { nodes_.push_back(std::move(node)); }
  void clear() { nodes_.clear(); }

 private:
  std::vector<std::unique_ptr<Node>> nodes_;
};

}  // namespace tessaly
