/*
 * Shows a white veil at full opacity on a repeating timer, holds it for the glare and fades it
 * out; stopping ends both timer and veil.
 */
#include "play/effects/flash.h"

#include "engine/scene/actions.h"

namespace tessaly {

Flash::Flash(Context& context, PartHost& host, const Rules& rules)
    : Part(context, host), rules_(rules), veil_(host.view().add<Veil>({.z = rules.z}, kWhite)) {}

void Flash::flashbangAni() {
  veil_.setOpacity(255);
  veil_.run(sequence(delay(rules_.glare), fadeOut(rules_.fade)));
  host().music().play(Effect::flashbangSound);
}

void Flash::stop() {
  unschedule(&Flash::flashbangAni);
  veil_.lift();
}

}  // namespace tessaly
