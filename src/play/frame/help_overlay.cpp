/*
 * Builds the help that lies over a game: the rule in `Help` decides once, in the constructor,
 * whether it is visible, while its lines are laid in either case.
 */
#include "play/frame/help_overlay.h"

#include "engine/core/settings.h"
#include "engine/nodes/label.h"
#include "engine/scene/actions.h"
#include "services/house_style.h"
#include "services/stored_keys.h"

namespace tessaly {
namespace {

bool takeShowing(Settings& settings, const Help& help) {
  // Evaluated before the rule is looked at, so a build uses up the key whatever the rule; an empty
  // key leaves `OncePerVersion` hidden.
  const bool isBeginner = !help.beginnerKey.empty() && settings.takeOnce(versioned(settings, help.beginnerKey));
  if (const auto* first = std::get_if<Help::FirstBuilds>(&help.shown)) {
    return settings.increment(versioned(settings, first->counterKey)) <= first->builds;
  }
  if (std::holds_alternative<Help::OncePerVersion>(help.shown)) return isBeginner;
  return std::holds_alternative<Help::Always>(help.shown);
}

}  // namespace

HelpOverlay::HelpOverlay(Context& context, const Help& help)
    : ColorLayer(context, {60, 60, 60, 230}, {kWidth, help.height}) {
  setY(help.middle - help.height / 2);
  if (!help.plate) setOpacity(0);
  setVisible(takeShowing(settings(), help));

  const auto addLine = [&](std::size_t line, std::string_view text, const Localized<float>& fontSize, Rgb color) {
    const float points = tr(fontSize);
    // The third offset is 0 unless set, which puts a second hint midway between the default 40 and
    // -40.
    add<Label>({.at = size().center() + Vec2{0, help.lines[line]}, .z = 1, .color = color}, text,
               help.bold ? headline(context, points) : arial(points))
        .shrinkToFit(kLineRoom);
  };
  addLine(0, tr(help.title), help.titleSize, help.titleInk);
  addLine(1, tr(help.hint), help.hintSize, help.hintInk);
  if (help.secondHint) {
    addLine(2, tr(*help.secondHint), help.secondHintSize.value_or(help.hintSize), help.secondHintColor);
  }
}

void HelpOverlay::fadeAway(Seconds duration) {
  run(fadeOut(duration));
  // The layer's opacity does not reach its lines, so each gets a fade of its own.
  for (const auto& line : children()) line->run(fadeOut(duration));
}

}  // namespace tessaly
