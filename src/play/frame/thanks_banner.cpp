/*
 * Shows a strip of thanks that drops into the window, waits and leaves again, then removes itself
 * and calls onDone. The constructor builds the contents and starts the chain, at once or after the
 * delay; from there ThanksIN schedules ThanksOUT, which schedules the end.
 */
#include "play/frame/thanks_banner.h"

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/actions.h"
#include "services/house_style.h"

namespace tessaly {

ThanksBanner::ThanksBanner(Context& context, const Thanks& thanks, MusicManage& music, bool upsideDown,
                           std::function<void()> onDone)
    : ColorLayer(context, {57, 96, 170}, {kWidth, 200}),
      music_(music),
      thanks_(thanks),
      upsideDown_(upsideDown),
      onDone_(std::move(onDone)) {
  const Font font = headline(context, tr(thanks.size));
  if (thanks.style == Thanks::Style::OneLine) {
    add<Label>({.at = size().center(), .z = 1}, tr(thanks.line), font);
  } else {
    const float left = add<Sprite>({.at = size().center() - Vec2{220, 0}, .z = 1}, thanks.picture).x() + 90;
    add<Label>({.at = Vec2{left, 0.65f * height()}, .z = 1, .anchor = anchor::kLeft}, tr(thanks.firstLine), font);
    add<Label>({.at = Vec2{left, 0.35f * height()}, .z = 1, .anchor = anchor::kLeft}, tr(thanks.secondLine), font);
  }
  // Just above the window, where it waits for its moment.
  setY(upsideDown ? -height() : kHeight);
  if (upsideDown) setRotation(180);
  if (thanks.delay > 0s) {
    after(thanks.delay, &ThanksBanner::ThanksIN);
  } else {
    ThanksIN();
  }
}

void ThanksBanner::ThanksIN() {
  // Falls by drop window heights, then springs back 30 units.
  run(sequence(moveBy(0.2s, down(thanks_.drop * kHeight)), moveBy(0.15s, down(-30))));
  music_.play(Effect::startInSound);
  // Counted from the start of the drop, so its 0.35 s of movement are part of the 2.5 s.
  after(2.5s, &ThanksBanner::ThanksOUT);
}

void ThanksBanner::ThanksOUT() {
  run(sequence(moveBy(0.2s, down(30)), moveBy(0.3s, down(-thanks_.rise * kHeight))));
  music_.play(Effect::startOutSound);
  // Timed apart from the movement above, which lasts 0.5 s: with the default leavingTime of 0.3 s
  // the banner is removed while still rising.
  after(thanks_.leavingTime, [this] {
    remove();
    onDone_();
  });
}

}  // namespace tessaly
