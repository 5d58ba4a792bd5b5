// The pictures that name a mix: its base game and its twists. The mixer shows them on the mix's row, and the mix's
// result panel under its title.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "engine/content/picture.h"
#include "services/house_style.h"
#include "services/screen_id.h"

namespace tessaly {

inline constexpr std::string_view kMixIconSheet = "mixIcons.plist";

struct MixIcons {
  ScreenId mix;
  /// Stems of frames of `kMixIconSheet`, from left to right; a mix of one twist leaves the last empty.
  std::array<std::string_view, 3> stems;

  constexpr std::span<const std::string_view> shown() const { return {stems.data(), stems.back().empty() ? 2U : 3U}; }
};

inline constexpr auto kMixIcons = std::to_array<MixIcons>({
    {ScreenId::Mix1, {"mix_classic", "mix_lightning", "mix_shake"}},
    {ScreenId::Mix2, {"mix_arcade", "mix_turning", "mix_storm"}},
    {ScreenId::Mix3, {"mix_amazing", "mix_reverse", "mix_frozen"}},
    {ScreenId::Mix4, {"mix_flappy", "mix_lightning"}},
    {ScreenId::Mix5, {"mix_flappy", "mix_reverse"}},
    {ScreenId::Mix6, {"mix_lightning", "mix_force"}},
    {ScreenId::Mix7, {"mix_doodle", "mix_lightning"}},
    {ScreenId::Mix8, {"mix_tower", "mix_lightning"}},
    {ScreenId::Mix9, {"mix_bigjump", "mix_lightning"}},
    {ScreenId::Mix10, {"mix_crossy", "mix_lightning"}},
});

/// Those of a mix, `Mix1` to `Mix10`.
constexpr std::span<const std::string_view> mixIconStems(ScreenId mix) {
  return std::ranges::find(kMixIcons, mix, &MixIcons::mix)->shown();
}

/// "mix_classic" gives the frame "mix_classic.png" or, in Chinese, "mix_classicCN.png".
inline PictureName mixIcon(const Context& context, std::string_view stem) {
  return {localPicture(context, stem), kMixIconSheet};
}

}  // namespace tessaly
