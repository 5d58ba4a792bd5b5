// Going from one screen to another.
#pragma once

#include <string_view>

#include "engine/scene/director.h"
#include "services/screen_id.h"

namespace tessaly {

inline constexpr Transition kFromRight{Transition::Style::FromRight, 0.3s};
inline constexpr Transition kFromLeft{Transition::Style::FromLeft, 0.3s};
inline constexpr Transition kFromTop{Transition::Style::FromTop, 0.3s};
inline constexpr Transition kFromBottom{Transition::Style::FromBottom, 0.3s};

/// The name of the scenes over which the advertising banner stays hidden.
inline constexpr std::string_view kNoBannerScene = "noBannerLayer";

/// Where the menu opens next, as stored under `kMenuPageKey`.
enum class MenuPage { Start = 1, First = 2, Second = 222, Third = 333 };
inline constexpr std::string_view kMenuPageKey = "pageNum";

/// The stored integer that tells a mode which of its sub-modes to play. Without a key nothing is stored.
struct SubMode {
  std::string_view key;
  int value = 0;
};

/// A way into a screen.
struct Destination {
  ScreenId screen;
  SubMode subMode;
  Transition transition = kFromRight;
  /// The screen before plays on for at least this long, while the new one, built at once, readies its pictures.
  Seconds readiedFor = 0s;
};

constexpr Destination menuAt(MenuPage page, Transition transition) {
  return {ScreenId::Menu, {kMenuPageKey, static_cast<int>(page)}, transition};
}

/// Stores the sub-mode, then replaces the running scene. Does nothing while a change is already under way.
void go(Context& context, const Destination& destination);

/// The scene that holds `node`, also while it is being built.
Scene& sceneOf(const Node& node);

// Some screens are listed before they exist. `go` announces those as coming soon, and the random jump draws again.
/// What the menu says of the page and the board that are not there.
void showComingSoon(Context& context);

}  // namespace tessaly
