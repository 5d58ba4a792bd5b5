#pragma once

#include <string_view>

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace tessaly {

/// A few words in a dark strip across the top of the window, for a few seconds. It takes no touch, so that play goes on
/// under it, and it goes by itself. However long its text, it stays inside the window: lines too many for it lose the
/// middle of the longest of the text's own lines, as of a long path.
class Notice final : public Node {
 public:
  /// From its start to its end, fading in and out included.
  static constexpr Seconds kLasts = 6s;

  Notice(Context& context, std::string_view text);
};

}  // namespace tessaly
