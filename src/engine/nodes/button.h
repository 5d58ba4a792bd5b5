#pragma once

#include <functional>

#include "engine/nodes/sprite.h"
#include "engine/scene/input_listener.h"

namespace tessaly {

/// A picture that follows one finger. It swallows what hits it, unless it is hidden or disabled.
class Button : public Sprite, public InputListener {
 public:
  /// `onClick` runs when the finger lifts inside. A menu of buttons is any node that holds them.
  Button(Context& context, const PictureName& normal, const PictureName& pressed, std::function<void()> onClick);
  /// Looks the same when pressed.
  Button(Context& context, const PictureName& picture, std::function<void()> onClick = {});

  /// Hears of every step of the finger. Lifting it outside the button counts as cancelled.
  std::function<void(TouchPhase)> onTouch;

  void setEnabled(bool enabled) { enabled_ = enabled; }

  std::string_view kind() const override { return "button"; }
  InputListener* inputListener() override { return this; }
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

 protected:
  void paint(Painter& painter, const Affine& toScreen) const override;

 private:
  bool answersAt(Vec2 onScreen) const { return enabled_ && isShown() && covers(onScreen); }
  void report(TouchPhase phase) const;

  Picture pressed_;
  std::function<void()> onClick_;
  bool enabled_ = true;
  bool fingerInside_ = false;
};

}  // namespace tessaly
