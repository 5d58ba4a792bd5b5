#pragma once

#include <deque>
#include <functional>
#include <map>

#include "engine/nodes/layer.h"

namespace tessaly {

/// A scrolling row or column of equal cells, the first at the left or the top. It tells a tap from a drag, glides,
/// settles at its ends, clips and scrolls by a mouse wheel. Only the cells in view exist: each is filled anew when it
/// comes into view.
class ListView : public Layer {
 public:
  enum class Direction { Vertical, Horizontal };

  struct Cells {
    int count = 0;
    Size size;
    std::function<void(Node& cell, int index)> fill;
    std::function<void(int index)> onTap;
  };

  /// Shows its first cells. `cells.fill` is called before this returns.
  ListView(Context& context, Direction direction, Size viewSize, Cells cells);

  /// Where the lower left corner of all the cells lies in the view, along the list. It runs from `minOffset` to 0,
  /// and 0 shows the left end of a row or the bottom end of a column.
  float offset() const;
  float minOffset() const;
  void setOffset(float offset);
  /// Scrolls at an even pace, until a finger takes over.
  void scrollTo(float offset, Seconds duration);
  /// Jumps to the last cells and scrolls back to the first, which shows the player that there is more.
  void sweepFromEnd(Seconds duration);

  /// Fills the cells in view anew, after a change to what they show.
  void reload();
  void forEachCellInView(const std::function<void(Node& cell, int index)>& visit) const;

  std::string_view kind() const override { return "list"; }
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& /*touch*/) override {}
  /// A notch moves the list as a short drag would, and past an end it settles back the same way.
  bool onWheel(Vec2 at, Vec2 notches) override;

 private:
  float along(Vec2 point) const { return direction_ == Direction::Vertical ? point.y : point.x; }
  float along(Size size) const { return along(size.at({1, 1})); }
  Vec2 onAxis(float length) const { return direction_ == Direction::Vertical ? Vec2{0, length} : Vec2{length, 0}; }
  /// Slots count from the left or the bottom. The mapping is its own inverse.
  int indexOfSlot(int slot) const { return direction_ == Direction::Vertical ? cells_.count - 1 - slot : slot; }
  float offsetOfFirstCell() const { return direction_ == Direction::Vertical ? minOffset() : 0; }
  int slotAt(float inView) const;
  /// How far the list has been pulled past an end.
  float overshoot() const;

  void moveStrip(float offset);
  void pull(float way);
  void update();
  void glide();
  void showCellsInView();

  Direction direction_;
  Cells cells_;
  Node& strip_;
  std::map<int, Node*> shown_;  ///< By slot.
  bool dragging_ = false;
  float draggedThisTick_ = 0;
  std::deque<float> recentDrags_;  ///< The finger's way in each of the last few ticks.
  float velocity_ = 0;             ///< Of the glide, in units a tick.
  float offsetLastTick_ = 0;
  float pace_ = 0;  ///< How far the list moved in the last tick, for whatever reason.
};

}  // namespace tessaly
