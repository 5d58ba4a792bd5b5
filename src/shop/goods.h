// What the shop sells, and the player's dealings with it.
#pragma once

#include <string_view>

#include "engine/core/settings.h"
#include "services/shop_goods.h"

namespace tessaly {

/// One kind of item, numbered from 0. What is owned and what is chosen lives only in the settings.
struct Goods {
  int count;
  int priceFactor;
  std::string_view ownedKeyStem;
  std::string_view chosenKey;

  int price(int item) const;
  bool isOwned(const Settings& settings, int item) const;
  /// False, with nothing changed, if the diamonds do not suffice. A bought item is not yet chosen.
  bool buy(Settings& settings, int item) const;

  int chosen(const Settings& settings) const { return chosenGood(settings, chosenKey, count); }
  void choose(Settings& settings, int item) const { settings.set(chosenKey, item); }
};

inline constexpr Goods kSkinGoods{kTileSkins, 1, "unlocked", key::kTileSkin};
inline constexpr Goods kBackgroundGoods{kBackgrounds, 10, "sceneUnlocked", key::kBackground};

}  // namespace tessaly
