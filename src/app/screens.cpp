#include "app/screens.h"

#include <algorithm>
#include <array>

#include "app/logo_layer.h"
#include "menu/start_layer.h"
#include "shop/color_select.h"
#include "shop/shop.h"

namespace tessaly {
namespace {

/// A screen is built in a step of its own, `Wbody`, once it is whole and in its scene: its hooks work by then.
template <class Screen>
void scene(Scene& into) {
  into.add<Screen>({}).Wbody();
}

constexpr auto kScreens = std::to_array<ScreenEntry>({
    {ScreenId::Logo, "LogoLayer", scene<LogoLayer>},
    {ScreenId::Menu, "StartLayer", scene<StartLayer>},
    {ScreenId::Shop, "Shop", scene<Shop>},
    {ScreenId::ColorSelect, "ColorSelect", scene<ColorSelect>},
});

template <class Key>
const ScreenEntry* findBy(Key ScreenEntry::*column, Key wanted) {
  const auto* found = std::ranges::find(kScreens, wanted, column);
  return found == kScreens.end() ? nullptr : found;
}

}  // namespace

std::span<const ScreenEntry> Screens::all() { return kScreens; }

const ScreenEntry* Screens::find(ScreenId id) { return findBy(&ScreenEntry::id, id); }

const ScreenEntry* Screens::find(std::string_view className) { return findBy(&ScreenEntry::className, className); }

}  // namespace tessaly
