/*
 * Builds the title band of icons and the random panel colour that the mixes share.
 */
#include "collections/mix/mix_frame.h"

#include <array>

#include "services/mix_icons.h"

namespace tessaly {

Dress mixDress(ScreenId mix) {
  IconBand band{.sheet = std::string(kMixIconSheet)};
  for (const std::string_view stem : mixIconStems(mix)) band.pictures.emplace_back(stem);
  return {.title = std::move(band)};
}

Rgb drawMixColor(Context& context) {
  static constexpr std::array<Rgb, 3> kColors{Rgb{0, 198, 234}, Rgb{138, 123, 194}, Rgb{203, 178, 150}};
  reseedFromClock(context);
  // The remainder stays within the three colours: a draw of 7 gives index 1.
  return kColors[static_cast<std::size_t>(context.random.next() % 3)];
}

}  // namespace tessaly
