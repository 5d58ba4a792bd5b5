/*
 * Turns the steps of one finger into reports to onTouch and, when it lifts inside, a click. Moving
 * and lifting test the finger again through answersAt, so a button that is disabled or hidden
 * while held ends in a cancel and not in a click.
 */
#include "engine/nodes/button.h"

#include "engine/content/assets.h"

namespace tessaly {

Button::Button(Context& context, const PictureName& normal, const PictureName& pressed, std::function<void()> onClick)
    : Sprite(context, normal), pressed_(context.assets.picture(pressed)), onClick_(std::move(onClick)) {
  setTouchMode(TouchMode::OneByOne);
}

Button::Button(Context& context, const PictureName& picture, std::function<void()> onClick)
    : Button(context, picture, picture, std::move(onClick)) {}

bool Button::onTouchBegan(const Touch& touch) {
  if (isHeld() || !answersAt(touch.at)) return false;
  fingerInside_ = true;
  report(TouchPhase::Began);
  return true;
}

void Button::onTouchMoved(const Touch& touch) {
  fingerInside_ = answersAt(touch.at);
  report(TouchPhase::Moved);
}

void Button::onTouchEnded(const Touch& touch) {
  if (!answersAt(touch.at)) return onTouchCancelled(touch);
  report(TouchPhase::Ended);
  if (onClick_) onClick_();
}

void Button::onTouchCancelled(const Touch& /*touch*/) { report(TouchPhase::Cancelled); }

void Button::report(TouchPhase phase) const {
  if (onTouch) onTouch(phase);
}

void Button::paint(Painter& painter, const Affine& toScreen) const {
  // fingerInside_ keeps its last value after the finger lifts, so isHeld() has to be asked as
  // well.
  if (isHeld() && fingerInside_) return paintPicture(painter, toScreen, pressed_);
  Sprite::paint(painter, toScreen);
}

}  // namespace tessaly
