/*
 * Builds setting keys per version: with no version stored, "mixStartLayer" becomes
 * "mixStartLayer_v1_0".
 */
#include "services/stored_keys.h"

#include <fmt/core.h>

#include "engine/core/settings.h"

namespace tessaly {

std::string versioned(const Settings& settings, std::string_view stem) {
  return fmt::format("{}_v{}_{}", stem, settings.get(key::kVersionText1, 1), settings.get(key::kVersionText2, 0));
}

}  // namespace tessaly
