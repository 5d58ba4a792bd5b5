#include "engine/nodes/notice.h"

#include <string>

#include "engine/nodes/label.h"
#include "engine/nodes/polygon.h"
#include "engine/scene/actions.h"

namespace tessaly {
namespace {

constexpr float kStripWidth = kWidth - 2 * 24;
constexpr Vec2 kPadding{32, 22};
constexpr float kFromTop = 28;
constexpr float kCornerRadius = 28;
constexpr Rgba kStrip{{35, 38, 74}, 235};
constexpr Font kFont{"arial", 34};
constexpr Seconds kFade = 0.3s;

}  // namespace

Notice::Notice(Context& context, std::string_view text) : Node(context) {
  const std::string lines = wrapText(text, kFont, kStripWidth - 2 * kPadding.x, context.graphics);
  auto& label = add<Label>({.z = 1}, lines, kFont);
  const Size strip{kStripWidth, label.height() + 2 * kPadding.y};
  label.setPosition(strip.center());
  auto& card = add<Polygon>({}, roundedRectangle(strip, kCornerRadius), kStrip);

  placeByCorner();
  setSize(strip);
  setPosition({(kWidth - strip.width) / 2, kHeight - kFromTop - strip.height});
  for (Node* part : {static_cast<Node*>(&card), static_cast<Node*>(&label)}) {
    const std::uint8_t opacity = part->opacity();
    part->setOpacity(0);
    part->run(sequence(fadeTo(kFade, opacity), delay(kLasts - 2 * kFade), fadeOut(kFade)));
  }
  run(sequence(delay(kLasts), removeSelf()));
}

}  // namespace tessaly
