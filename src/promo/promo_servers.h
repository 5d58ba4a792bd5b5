#pragma once

#include <string>

namespace tessaly {

/// Where promotions come from. Nothing is built in: without the key, or a server's URL, nothing is sent to it.
struct PromoServers {
  std::string primaryServerUrl;
  std::string fallbackServerUrl;
  std::string signingKey;  ///< A secret, never to be logged.

  /// `variable` gives the value of an environment variable, empty if it is not set.
  static PromoServers from(const auto& variable) {
    return {variable("TESSALY_PROMO_PRIMARY_URL"), variable("TESSALY_PROMO_FALLBACK_URL"),
            variable("TESSALY_PROMO_KEY")};
  }
};

}  // namespace tessaly
