// Motion that reads as a sentence: `panel.run(sequence(scaleTo(0.3s, 1.1f), scaleTo(0.2s, 1.0f)))`.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/motion/action.h"

namespace tessaly {

/// Maps the share of an action's time that has passed to the share of its change that is done.
struct Ease {
  enum class Curve { Power, SineIn, SineOut };

  double operator()(double t) const;

  Curve curve = Curve::Power;
  double power = 1;
};

inline constexpr Ease kSineIn{Ease::Curve::SineIn};
inline constexpr Ease kSineOut{Ease::Curve::SineOut};
constexpr Ease easeIn(double rate) { return {.power = rate}; }
constexpr Ease easeOut(double rate) { return {.power = 1 / rate}; }

/// Moves are additive: they stack with each other and with positions set from outside, and they land exactly.
ActionPtr moveBy(Seconds duration, Vec2 offset, Ease ease = {});
ActionPtr moveTo(Seconds duration, Vec2 target, Ease ease = {});

ActionPtr scaleTo(Seconds duration, Scale target, Ease ease = {});
/// Relative to the scale at its start.
ActionPtr scaleBy(Seconds duration, Scale factor, Ease ease = {});
ActionPtr rotateBy(Seconds duration, float degrees, Ease ease = {});
/// The shorter way round.
ActionPtr rotateTo(Seconds duration, float degrees, Ease ease = {});

/// Fades start from the current opacity and leave visibility alone.
ActionPtr fadeTo(Seconds duration, std::uint8_t opacity, Ease ease = {});
inline ActionPtr fadeIn(Seconds duration) { return fadeTo(duration, 255); }
inline ActionPtr fadeOut(Seconds duration) { return fadeTo(duration, 0); }
/// Tints start from the current colour and leave the opacity alone.
ActionPtr tintTo(Seconds duration, Rgb color, Ease ease = {});
/// Adds to each channel, within 0 to 255.
ActionPtr tintBy(Seconds duration, int red, int green, int blue, Ease ease = {});
/// Hidden in the first half of each slice; ends with the visibility it found.
ActionPtr blink(Seconds duration, int times);

ActionPtr delay(Seconds duration);
ActionPtr call(std::function<void()> callback);
ActionPtr removeSelf();

/// One after the other, each starting with the time that the last left over.
ActionPtr sequence(std::vector<ActionPtr> steps);
/// All at once, until the longest is over.
ActionPtr together(std::vector<ActionPtr> parts);
ActionPtr repeat(int times, ActionPtr action);
ActionPtr forever(ActionPtr action);

template <class... Actions>
std::vector<ActionPtr> listOf(Actions... actions) {
  std::vector<ActionPtr> list;
  list.reserve(sizeof...(actions));
  (list.push_back(std::move(actions)), ...);
  return list;
}
template <class... More>
ActionPtr sequence(ActionPtr first, More... more) {
  return sequence(listOf(std::move(first), std::move(more)...));
}
template <class... More>
ActionPtr together(ActionPtr first, More... more) {
  return together(listOf(std::move(first), std::move(more)...));
}

/// Grows by `factor` and shrinks back for ever, each way in `duration`.
ActionPtr pulse(Seconds duration, float factor);
/// Moves by `offset` and back for ever, each way in `duration`.
ActionPtr bob(Seconds duration, Vec2 offset);

}  // namespace tessaly
