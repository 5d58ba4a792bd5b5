/*
 * Chains the label's stages by timers: the constructor schedules `warningAni`, which shows the
 * words and in turn schedules `warningAni2`.
 */
#include "play/effects/warning_label.h"

#include "engine/scene/actions.h"
#include "services/house_style.h"

namespace tessaly {

WarningLabel::WarningLabel(Context& context, Seconds delay, const Text& text, const Localized<float>& size,
                           Seconds hold, Seconds floatAway)
    : Label(context, text.in(context.language), headline(context, size.in(context.language))),
      hold_(hold),
      floatAway_(floatAway) {
  setPosition(kPlace);
  setColor(kRed);
  setOpacity(0);
  shrinkToFit(kLineRoom);
  after(delay, &WarningLabel::warningAni);
}

void WarningLabel::warningAni() {
  setOpacity(255);
  // With the default rules of `Warning`, the words show at 2 seconds, start to float at 4 and are
  // gone at 4.6.
  after(hold_, &WarningLabel::warningAni2);
}

void WarningLabel::warningAni2() { run(together(moveBy(floatAway_, {0, 60}), fadeOut(floatAway_))); }

}  // namespace tessaly
