#pragma once

#include <optional>
#include <vector>

#include "engine/nodes/button.h"
#include "services/color_manage.h"
#include "services/music_manage.h"
#include "services/navigation.h"

namespace tessaly {

/// Where a mode's result buttons lead.
struct Exits {
  struct Retry {
    Seconds fade = 0.3s;
    bool storesIsAgain = false;
  };
  static constexpr Retry kInstantRetry{0s, true};

  std::optional<MenuPage> returnPage = MenuPage::First;
  Retry retry{0.3s, false};
  Destination home{ScreenId::Menu, {}, kFromLeft};
  /// The share button also counts as rating the game, with the button's sound in place of the camera's.
  bool shareAlsoRates = false;
  /// Leaving asks the host to hide the banner. A mode frame sets it from the mode's banner.
  bool hidesBanner = true;
};

/// What the main button does, also where a game is left before its end.
void leaveForMenu(Context& context, const Exits& exits, MusicManage& music);

/// What the five buttons of a result do, for however many panels carry them.
class ResultButtons final : public Node {
 public:
  /// Where the buttons stand on a panel.
  struct Layout {
    Vec2 again, randomAgain, share, main, shop;
    float wideScale = 1;
    float smallScale = 1;
    float rotation = 0;
  };
  static constexpr Layout kFullPanel{.again = kCenter + Vec2{0, -180},
                                     .randomAgain = kCenter + Vec2{0, -300},
                                     .share = kCenter + Vec2{-170, -420},
                                     .main = kCenter + Vec2{0, -420},
                                     .shop = kCenter + Vec2{170, -420},
                                     .wideScale = 1,
                                     .smallScale = 1,
                                     .rotation = 0};

  ResultButtons(Context& context, const Exits& exits, MusicManage& music, ColorManage& colors, int sharedNumber);

  void addTo(Node& panel, const Layout& layout);
  void setEnabled(bool enabled);

 private:
  void retryButton_callback();
  void randomButton_callback();
  void buttonShare_callback();
  void buttonMain_callback();
  void buttonRate_callback();
  void shareScore();

  Exits exits_;
  MusicManage& music_;
  ColorManage& colors_;
  int sharedNumber_;
  std::vector<Button*> buttons_;
};

}  // namespace tessaly
