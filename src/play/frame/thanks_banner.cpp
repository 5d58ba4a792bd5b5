#include "play/frame/thanks_banner.h"

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/actions.h"
#include "services/house_style.h"

namespace tessaly {

ThanksBanner::ThanksBanner(Context& context, const Thanks& thanks, MusicManage& music, std::function<void()> onDone)
    : ColorLayer(context, {57, 96, 170}, {kWidth, 200}),
      music_(music),
      leavingTime_(thanks.leavingTime),
      onDone_(std::move(onDone)) {
  const Font font = headline(context, tr(thanks.size));
  if (thanks.style == Thanks::Style::OneLine) {
    add<Label>({.at = size().center(), .z = 1}, tr({"Thanks to a player for this idea!", "感谢一位玩家提供精彩创意!"}),
               font);
  } else {
    const float left = add<Sprite>({.at = size().center() - Vec2{220, 0}, .z = 1}, thanks.picture).x() + 90;
    add<Label>({.at = Vec2{left, 0.65f * height()}, .z = 1, .anchor = anchor::kLeft},
               tr({"Thanks to a player for", "感谢一位玩家"}), font);
    add<Label>({.at = Vec2{left, 0.35f * height()}, .z = 1, .anchor = anchor::kLeft}, tr(thanks.secondLine), font);
  }
  ThanksIN();
}

void ThanksBanner::ThanksIN() {
  setY(kHeight);
  run(sequence(moveBy(0.2s, {0, -kHeight / 2}), moveBy(0.15s, {0, 30})));
  music_.play(Effect::startInSound);
  after(2.5s, &ThanksBanner::ThanksOUT);
}

void ThanksBanner::ThanksOUT() {
  run(sequence(moveBy(0.2s, {0, -30}), moveBy(0.3s, {0, 0.4f * kHeight})));
  music_.play(Effect::startOutSound);
  after(leavingTime_, [this] {
    remove();
    onDone_();
  });
}

}  // namespace tessaly
