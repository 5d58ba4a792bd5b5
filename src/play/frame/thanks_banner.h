#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/nodes/layer.h"
#include "services/music_manage.h"

namespace tessaly {

/// The word of thanks, once an installation, to the player who thought of a mode.
struct Thanks {
  enum class Style { OneLine, PictureAndTwoLines, KeyOnly };

  std::string key;  ///< Stored as false by every build.
  Style style = Style::OneLine;
  Localized<float> size = 36;
  /// The one line, or the two lines beside the picture.
  Text line{"Thanks to a player for this idea!", "感谢一位玩家提供精彩创意!"};
  std::string_view picture = "thanks01.png";
  Text firstLine{"Thanks to a player for", "感谢一位玩家"};
  Text secondLine{"this amazing idea!", "提供精彩创意!"};
  Seconds leavingTime = 0.3s;  ///< From when it starts to leave until the game begins.
  Seconds delay = 0s;          ///< From the build until it drops in.
  /// How far it drops in from above the window, and how far it rises to leave, in window heights.
  float drop = 0.5f;
  float rise = 0.4f;
};

/// Drops in, stays a moment, starts to leave, and is gone when it calls `onDone`. On a game turned upside down it
/// turns itself upright and comes the same way.
class ThanksBanner final : public ColorLayer {
 public:
  static constexpr int kDepth = 1000;

  ThanksBanner(Context& context, const Thanks& thanks, MusicManage& music, bool upsideDown,
               std::function<void()> onDone);

 private:
  void ThanksIN();
  void ThanksOUT();
  /// Down the window, as the player sees it.
  Vec2 down(float way) const { return {0, upsideDown_ ? way : -way}; }

  MusicManage& music_;
  Thanks thanks_;
  bool upsideDown_;
  std::function<void()> onDone_;
};

}  // namespace tessaly
