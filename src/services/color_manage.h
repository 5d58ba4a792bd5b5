#pragma once

#include "engine/content/picture.h"
#include "engine/nodes/layer.h"
#include "services/tile_colors.h"

namespace tessaly {

class DiamondBar;
class RewardBanner;

/// What a screen's tiles look like, and the diamonds on top of it: the bar and the reward banner, both hidden at first.
/// The player's choice is read once; nothing that a screen changes here is stored.
class ColorManage final : public Layer {
 public:
  static constexpr int kDepthInModes = 30;
  static constexpr int kDepthInMenus = 10;

  /// The lines between tiles.
  static constexpr float tileBorderWidth = 2;
  static constexpr std::uint8_t tileBorderAlpha = 30;

  explicit ColorManage(Context& context);

  ColorMode tilesColorMode() const { return tilesColorMode_; }
  int tilesColorNum() const { return tilesColorNum_; }
  Rgb tileColor() const { return tileColor_; }
  /// Sets `tileColor` from the choice. A random fixed colour is drawn once and then kept; a shade, at every call.
  void getTileColors();
  /// The colour for one more tile: a new shade where a family is chosen, else the same as before.
  Rgb nextTileColor();
  /// Makes another choice for this screen, and sets `tileColor` from it.
  void choose(ColorMode mode, int number);

  /// Of one cell of a four-column board.
  const Picture& tileSkinTexture() const { return tileSkinTexture_; }

  /// Adds to the balance, and shows the bar with it.
  void showCoinNums(int award = 0);
  /// Offers a reward video after `delay`.
  void FreeDiamonds(Seconds delay);
  void screenshot();

 private:
  ColorMode tilesColorMode_;
  int tilesColorNum_;
  Rgb tileColor_;
  Picture tileSkinTexture_;
  DiamondBar& coinBar_;
  RewardBanner& rewardBanner_;
};

}  // namespace tessaly
