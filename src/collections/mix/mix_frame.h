// What every mix shares: a built mode, with parts laid over it, in the mix's dress.
#pragma once

#include "play/effects/darkness.h"
#include "play/effects/warning_label.h"
#include "play/frame/mode_frame.h"

namespace tessaly {

/// A mix returns to the mixer from below and leaves the menu's page as it was.
inline constexpr Exits kMixExits{.returnPage = std::nullopt, .home = {ScreenId::Mixer, {}, kFromBottom}};

/// The icons of the mix's row of the mixer stand in place of its name on the panel.
Dress mixDress(ScreenId mix);

/// One of the three colours of a mix's panel, drawn after the generator has been reseeded from the clock.
Rgb drawMixColor(Context& context);

/// The mixes' night: it falls `start` after the run begins and again every five seconds, holds a moment, and the
/// lightning tears it open.
inline constexpr Darkness::Rules mixDarkness(Seconds start = 5s, int z = 5) {
  return {.period = 5s, .first = start, .dusk = 1s, .night = 0.8s, .z = z};
}
/// Its warning, two seconds into the run.
inline const Warning::Rules kMixDarknessWarning{.text = {"Warning: It is getting dark!", "警告：闪电风暴接近中！"}};

}  // namespace tessaly
