#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>

#include "engine/nodes/layer.h"

namespace tessaly {

/// The hint that lies over a game until its first move. Its keys are stems, which get the version pair.
struct Help {
  /// While `beginnerKey` is unset.
  struct OncePerVersion {};
  /// On the first `builds` builds of a version, counted under `counterKey`.
  struct FirstBuilds {
    std::string counterKey;
    int builds = 0;
  };
  struct Always {};
  struct Never {};

  std::string beginnerKey;  ///< Stored as false by every build, whatever the rule.
  std::variant<OncePerVersion, FirstBuilds, Always, Never> shown;

  Text title{"Hello from Tessaly!", "泰萨丽向你问好!"};
  Localized<float> titleSize = 50;
  Localized<std::string> hint;
  Localized<float> hintSize = 35;
  std::optional<Text> secondHint;
  std::optional<Localized<float>> secondHintSize;  ///< Where it is not `hintSize`.
  Rgb secondHintColor = kGreen;

  float height = 200;
  float middle = 0.75f * kHeight;
  std::array<float, 3> lines{40, -40};  ///< Of the title and the hints, above the middle.
  bool plate = true;                    ///< Without one, the words stand on the game.
  bool bold = false;                    ///< In the bold face of the player's language.
  Rgb titleInk = kRed;
  Rgb hintInk = kGreen;
  /// At the start of the run it goes at once, or fades over this long.
  Seconds fadeOut = 0s;
};

class HelpOverlay final : public ColorLayer {
 public:
  static constexpr int kDepth = 800;

  /// Uses up one showing, and is hidden if none was left.
  HelpOverlay(Context& context, const Help& help);

  /// It and its lines fade out together.
  void fadeAway(Seconds duration);
};

}  // namespace tessaly
