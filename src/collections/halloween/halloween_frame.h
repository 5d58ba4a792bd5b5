// What every Halloween mode shares: a built mode in the Halloween dress.
#pragma once

#include "play/frame/mode_frame.h"

namespace tessaly {

/// Black tiles that each carry a picture of the night, and burst into bats when they are tapped.
class HalloweenTiles final : public TileLook {
 public:
  /// The bats fly over `view`. On a board that tells where a tap lands, those above `smallerBatsAbove` are smaller.
  explicit HalloweenTiles(Node& view, std::optional<float> smallerBatsAbove = {})
      : view_(view), smallerBatsAbove_(smallerBatsAbove) {}

  std::optional<Rgb> color() const override { return kBlack; }
  void face(ColorLayer& tile, const Picture& skin, float turn) const override;
  void tap(ColorLayer& tile) const override { burst(tile, kBats); }
  void tapAt(ColorLayer& tile, Vec2 touch) const override;
  void startBar(ColorLayer& bar) const override { bar.setOpacity(120); }
  /// On a stream, the strip along a row's edge goes on after the picture.
  bool laysRowLinesLast() const override { return true; }

 private:
  static constexpr float kBats = 1.7f;
  static constexpr float kSmallerBats = 1.6f;

  void burst(ColorLayer& tile, float scale) const;

  Node& view_;
  std::optional<float> smallerBatsAbove_;
};

/// Which endings show a backdrop on the panel.
enum class PanelBackdrop { OnBoth, OnWinOnly };

/// The Halloween dress: its tiles, a backdrop drawn from the sheet, the shop's background and the diamond bar out of
/// sight, and "Halloween" beside the title.
Dress halloweenDress(const HalloweenTiles& tiles, PanelBackdrop backdrop);

/// A Halloween mode has no caption and no thanks, counts no plays, keeps its own record and hint, pays on its panel's
/// own badge, and returns to the Halloween screen; it retries as its base does.
ModeTraits halloweenTraits(ModeTraits base, Record best, std::string beginnerKey);

}  // namespace tessaly
