/*
 * Builds the labels and plates that show score and time. A `ScorePlate` is no node itself but
 * points to two that lie on the parent, whereas a `TimeReadout` is a node with four labels as
 * children, which `show` fills and then places by their new widths.
 */
#include "play/frame/readouts.h"

#include <fmt/core.h>

#include "engine/nodes/layer.h"
#include "engine/scene/actions.h"

namespace tessaly {

Sprite& addPlate(Node& parent, Vec2 at, std::string_view picture) {
  return parent.add<Sprite>({.at = at, .z = kReadoutDepth - 1, .opacity = 180}, picture);
}

Label& addScoreLabel(Node& parent, int depth, Vec2 at, Rgb color, float size) {
  return parent.add<Label>({.at = at, .z = depth, .color = color}, "0", arialBold(size));
}

ScorePlate::ScorePlate(Node& parent) : ScorePlate(parent, Look{}) {}

ScorePlate::ScorePlate(Node& parent, const Look& look)
    : scoreLabel_(&addScoreLabel(parent, look.depth, look.at, look.color, look.size)),
      plate_(&addPlate(parent, look.at, look.plate)) {
  // `addPlate` fixes the depth at one below the default readout's, so the look's own depth is put
  // in afterwards.
  plate_->setZ(look.plateDepth);
}

void ScorePlate::setVisible(bool visible) {
  for (Node* node : nodes()) node->setVisible(visible);
}

void ScorePlate::remove() {
  for (Node* node : nodes()) node->remove();
  // From here on `nodes` gives nulls, so neither `setVisible` nor another `remove` may follow.
  scoreLabel_ = nullptr;
  plate_ = nullptr;
}

TimeReadout::TimeReadout(Context& context, const Look& look, float seconds)
    : Node(context),
      look_(look),
      timeLabel_(addPart("")),
      secondsMarkLabel_(addPart("\"")),
      colonLabel_(addPart(":")),
      minutesLabel_(addPart("0")) {
  show(seconds);
}

Label& TimeReadout::addPart(std::string_view text) {
  return add<Label>({.at = look_.at, .z = kReadoutDepth, .color = look_.color}, text, look_.font);
}

void TimeReadout::show(float seconds) {
  // With a `minutesShift`, 83.456 s gives 1 minute and "23.46"; without one, minutes stay 0 and
  // the text is "83.456".
  const int minutes = look_.minutesShift ? static_cast<int>(seconds) / 60 : 0;
  const bool hasMinutes = minutes > 0;
  timeLabel_.setText(fmt::format("{:.{}f}", seconds - static_cast<float>(60 * minutes), hasMinutes ? 2 : 3));
  minutesLabel_.setText(std::to_string(minutes));
  colonLabel_.setVisible(hasMinutes);
  minutesLabel_.setVisible(hasMinutes);

  timeLabel_.setX(look_.at.x + (hasMinutes ? *look_.minutesShift : 0));
  // Each place builds on one set before it, so the order matters: a time 100 wide with a gap of 10
  // has its mark 60 right of its centre and the colon 60 left.
  secondsMarkLabel_.setX(timeLabel_.x() + timeLabel_.width() / 2 + look_.gap);
  colonLabel_.setX(timeLabel_.x() - (timeLabel_.width() / 2 + look_.gap));
  minutesLabel_.setX(colonLabel_.x() - (minutesLabel_.width() / 2 + look_.gap));
}

void TimeReadout::setTextColor(Rgb color) {
  for (const auto& label : children()) label->setColor(color);
}

void addTimeOutLabel(Node& parent, Vec2 at, Font font, int blinks, Seconds duration) {
  parent.add<Label>({.at = at, .z = kReadoutDepth, .color = kRed}, parent.tr({"Time Out!!", "时间到!!"}), font)
      .run(blink(duration, blinks));
}

void showTimeOut(Node& screen) {
  const auto& band =
      screen.add<ColorLayer>({.at = Vec2{0, 0.6f * kHeight}, .z = 3}, Rgba{50, 50, 50, 220}, Size{kWidth, 200});
  // Laid on the screen, not on the band, and seen above it because its depth of 8 beats the band's
  // 3.
  addTimeOutLabel(screen, band.center(), headline(screen.context(), 80), 6, 1.2s);
}

}  // namespace tessaly
