/*
 * Drives a black veil through dusk, dark and lightning by a chain of timed calls. The repeating
 * lightingAni starts each round, and each later step schedules the next one. Stopping the repeat
 * therefore lets a round under way finish, unless the rules have the veil lifted at once.
 */
#include "play/effects/darkness.h"

#include "engine/scene/actions.h"

namespace tessaly {
namespace {

constexpr Seconds kLightning = 0.5s;

Node& veilParent(PartHost& host, bool onBoard) {
  TileField* field = onBoard ? host.field() : nullptr;
  return field ? field->tileLayer() : host.view();
}

// Must choose between board and view just as veilParent does, because a depth counts only among
// children of one parent. A grid depth of 6 puts the veil at 5.
int veilDepth(PartHost& host, const Darkness::Rules& rules) {
  TileField* field = rules.onBoard ? host.field() : nullptr;
  return field ? field->gridDepth() - 1 : rules.z;
}

}  // namespace

Veil::Veil(Context& context, Rgb color, bool overhangs)
    : ColorLayer(context, {color, 0}, overhangs ? Size{2 * kWidth, 2 * kHeight} : kWindow) {
  // Twice the window's size, moved back by half a window, leaves the same margin on all sides.
  if (overhangs) setPosition(-kCenter);
}

void Veil::lift() {
  unscheduleAll();
  stopAllActions();
  setVisible(false);
}

Darkness::Darkness(Context& context, PartHost& host, const Rules& rules)
    : Part(context, host),
      rules_(rules),
      veil_(veilParent(host, rules.onBoard).add<Veil>({.z = veilDepth(host, rules)}, kBlack, rules.overhangs)) {}

void Darkness::begin() {
  if (rules_.first == 0s) return lightningStart();
  after(rules_.first, &Darkness::lightningStart);
}

void Darkness::lightningStart() {
  lightingAni();
  every(rules_.period, &Darkness::lightingAni);
}

void Darkness::stop() {
  unschedule(&Darkness::lightningStart, &Darkness::lightingAni);
  if (!rules_.liftsAtEnd) return;
  unscheduleAll();
  veil_.lift();
}

// A night at dusk: it falls, holds, and the lightning tears it open. One that opens with its lightning: the lightning,
// a day, and dusk, which holds until the next.
void Darkness::lightingAni() {
  if (rules_.daylight) return lightingAni2();
  nightfall();
  // With a dusk of 1 s and a night of 2 s, the lightning starts 3 s into the round and the veil
  // clears at 3.5 s.
  after(rules_.dusk + rules_.night, &Darkness::lightingAni2);
}

void Darkness::nightfall() { veil_.run(fadeIn(rules_.dusk)); }

void Darkness::lightingAni2() {
  veil_.run(blink(kLightning, 5));
  after(kLightning, &Darkness::lightingAni3);
}

void Darkness::lightingAni3() {
  veil_.setOpacity(0);
  if (rules_.daylight) after(*rules_.daylight, &Darkness::nightfall);
}

}  // namespace tessaly
