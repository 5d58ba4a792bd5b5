#include "play/effects/darkness.h"

#include "engine/scene/actions.h"

namespace tessaly {

Veil::Veil(Context& context, Rgb color) : ColorLayer(context, {color, 0}, {2 * kWidth, 2 * kHeight}) {
  setPosition(-kCenter);
}

void Veil::lift() {
  unscheduleAll();
  stopAllActions();
  setVisible(false);
}

void Darkness::start() {
  lightingAni();
  every(cycle_.period, &Darkness::lightingAni);
}

void Darkness::lightingAni() {
  run(blink(0.5s, 5));
  after(0.5s, &Darkness::lightingAni2);
}

void Darkness::lightingAni2() {
  setOpacity(0);
  after(cycle_.daylight, &Darkness::lightingAni3);
}

void Darkness::lightingAni3() { run(fadeIn(cycle_.dusk)); }

}  // namespace tessaly
