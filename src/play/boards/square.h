#pragma once

#include <array>
#include <string_view>

#include "engine/nodes/layer.h"

namespace tessaly {

/// The colour of a small square that can be hit, and the burst in that colour that it goes up in.
struct SquareLook {
  Rgb color;
  std::string_view burst;
};

inline constexpr auto kSquareLooks = std::to_array<SquareLook>({
    {{255, 0, 0}, "tileparticle.plist"},
    {{0, 220, 10}, "tileparticle2.plist"},
    {{255, 156, 0}, "tileparticle3.plist"},
});

/// Hides the square and leaves its burst in its place, on `layer`: the burst may have to lie above what covers the
/// square.
void burstSquare(ColorLayer& square, const SquareLook& look, Node& layer);

}  // namespace tessaly
