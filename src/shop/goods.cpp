#include "shop/goods.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <string>

#include "services/wallet.h"

namespace tessaly {
namespace {

constexpr std::array kPrices{50,  50,  50,  80,  100, 120, 150,  200,  250,  300,
                             350, 400, 450, 500, 800, 900, 1000, 1500, 2000, 3000};
static_assert(std::ssize(kPrices) == std::max(kTileSkins, kBackgrounds));

constexpr int kOwnedFromTheStart = 2;

std::string ownedKey(const Goods& goods, int item) { return fmt::format("{}{}", goods.ownedKeyStem, item); }

}  // namespace

int Goods::price(int item) const { return kPrices[static_cast<std::size_t>(item)] * priceFactor; }

bool Goods::isOwned(const Settings& settings, int item) const {
  return settings.get(ownedKey(*this, item), item < kOwnedFromTheStart);
}

bool Goods::buy(Settings& settings, int item) const {
  // Both writes fall in one tick, so they are committed together: the price is never kept without the item.
  if (!Wallet(settings).spend(price(item))) return false;
  settings.set(ownedKey(*this, item), true);
  return true;
}

}  // namespace tessaly
