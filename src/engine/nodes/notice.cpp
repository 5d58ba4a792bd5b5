#include "engine/nodes/notice.h"

#include <algorithm>
#include <ranges>
#include <string>
#include <vector>

#include "engine/core/utf8.h"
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
constexpr float kTextWidth = kStripWidth - 2 * kPadding.x;
// The strip stays as far from the bottom of the window as from its top.
constexpr float kMostTextHeight = kHeight - 2 * kFromTop - 2 * kPadding.y;
constexpr std::string_view kLeftOut = "…";

/// `line` without as many characters from its middle as it takes to keep `kept`, an ellipsis in their place.
std::string shortened(std::string_view line, std::size_t kept) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (!continuesCharacter(line[i])) starts.push_back(i);
  }
  starts.push_back(line.size());
  const std::size_t characters = starts.size() - 1;
  if (kept >= characters) return std::string(line);
  const std::size_t head = (kept + 1) / 2;
  return std::string(line.substr(0, starts[head])) + std::string(kLeftOut) +
         std::string(line.substr(starts[characters - (kept - head)]));
}

/// `text` in lines that fit the strip. Where they are too many for the window, the longest of the text's own lines,
/// such as a long path, is shortened in its middle until they are not.
std::string fitted(std::string_view text, Graphics& graphics) {
  const auto wrapped = [&](std::string_view unwrapped) { return wrapText(unwrapped, kFont, kTextWidth, graphics); };
  const auto fits = [&](const std::string& lines) { return graphics.measure(lines, kFont).height <= kMostTextHeight; };
  std::string lines = wrapped(text);
  if (fits(lines)) return lines;

  std::vector<std::string_view> paragraphs;
  for (const auto paragraph : std::views::split(text, '\n'))
    paragraphs.emplace_back(paragraph.begin(), paragraph.end());
  const auto longest = std::ranges::max_element(paragraphs, {}, &std::string_view::size);
  const auto with = [&](std::size_t kept) {
    std::string whole;
    for (auto paragraph = paragraphs.begin(); paragraph != paragraphs.end(); ++paragraph) {
      if (paragraph != paragraphs.begin()) whole += '\n';
      whole += paragraph == longest ? shortened(*paragraph, kept) : std::string(*paragraph);
    }
    return wrapped(whole);
  };
  // The most characters that it can keep.
  std::size_t low = 0;
  std::size_t high = longest->size();
  while (low < high) {
    const std::size_t kept = (low + high + 1) / 2;
    if (fits(with(kept))) {
      low = kept;
    } else {
      high = kept - 1;
    }
  }
  return with(low);
}

}  // namespace

Notice::Notice(Context& context, std::string_view text) : Node(context) {
  const std::string lines = fitted(text, context.graphics);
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
