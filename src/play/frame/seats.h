// Two players who share the window, a half each.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "play/frame/result_buttons.h"

namespace tessaly {

inline constexpr Size kHalfWindow{kWidth, kHeight / 2};

/// Where a player sits: their half of the window, and the turn that makes a text, a board or a panel upright for them.
struct Seat {
  Rect half;
  float turn;
};

/// At the two long sides of the window, so that each looks across their own half: the first from the right.
inline constexpr std::array<Seat, 2> kSideBySide{Seat{{{0, 0}, kHalfWindow}, 90},
                                                 Seat{{{0, kHalfWindow.height}, kHalfWindow}, -90}};

/// At the two short ends of the window, each looking up their own half to the middle: the first at the bottom.
inline constexpr std::array<Seat, 2> kEndToEnd{Seat{{{0, 0}, kHalfWindow}, 0},
                                               Seat{{{0, kHalfWindow.height}, kHalfWindow}, 180}};

/// The seat whose half holds `at`. The line between the halves belongs to nobody.
inline std::optional<std::size_t> seatAt(std::span<const Seat> seats, Vec2 at) {
  for (std::size_t seat = 0; seat < seats.size(); ++seat) {
    const Rect& half = seats[seat].half;
    if (half.bottom() < at.y && at.y < half.top()) return seat;
  }
  return std::nullopt;
}

/// The five buttons on a half panel that lies along the long side, as its player sees it.
namespace half_panel {
inline constexpr Vec2 kAgainPlace = kHalfWindow.center() - Vec2{40, 0};
inline constexpr Vec2 kMainPlace = kHalfWindow.center() - Vec2{230, 0};
inline constexpr ResultButtons::Layout kButtons{.again = kAgainPlace,
                                                .randomAgain = kHalfWindow.center() - Vec2{130, 0},
                                                .share = kMainPlace + Vec2{0, 126},
                                                .main = kMainPlace,
                                                .shop = kMainPlace - Vec2{0, 126},
                                                .wideScale = 0.68f,
                                                .smallScale = 0.8f,
                                                .rotation = 90};
}  // namespace half_panel

/// The five buttons on a half panel that lies across the window, as its player sees it.
namespace end_panel {
inline constexpr Vec2 kMiddle = kHalfWindow.center();
inline constexpr Vec2 kPicturePlace = kMiddle + Vec2{0, 140};
inline constexpr ResultButtons::Layout kButtons{.again = kMiddle + Vec2{0, 10},
                                                .randomAgain = kMiddle + Vec2{0, -80},
                                                .share = kMiddle + Vec2{-126, -180},
                                                .main = kMiddle + Vec2{0, -180},
                                                .shop = kMiddle + Vec2{126, -180},
                                                .wideScale = 0.68f,
                                                .smallScale = 0.68f,
                                                .rotation = 0};
}  // namespace end_panel

}  // namespace tessaly
