#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/core/settings.h"

namespace tessaly {

/// The one owner of the diamond balance, which never goes below 0 and never overflows.
/// It keeps no state beside the stored value, so make one wherever it is needed.
class Wallet {
 public:
  explicit Wallet(Settings& settings) : settings_(settings) {}

  int coins() const { return std::max(0, settings_.get(kKey, 0)); }

  /// A negative amount is deducted, as far as the balance goes.
  void add(int diamonds) {
    const std::int64_t sum = std::int64_t{coins()} + diamonds;
    settings_.set(kKey, static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
  }

  /// False, with nothing taken, if the balance is less than the price.
  bool spend(int price) {
    if (coins() < price) return false;
    add(-price);
    return true;
  }

 private:
  static constexpr std::string_view kKey = "coins";

  Settings& settings_;
};

}  // namespace tessaly
