#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/nodes/label.h"
#include "play/families/coin_stream.h"
#include "services/house_style.h"

namespace tessaly {

/// Survival: the number of columns changes while the stream runs, every few seconds by the rule of the sub-mode: it
/// grows to ten, goes up and down between two and ten, or jumps at random. A row keeps the columns it was made with,
/// so rows of several sizes pass together. A thick line runs under the first row of each new number; when it reaches
/// the middle of the screen the number pops up and sets the speed, which never changes otherwise. Tapped tiles leave
/// coins, which are the run's diamonds.
class Mode58 final : public CoinStream {
 public:
  using CoinStream::CoinStream;

  /// The speed of rows of so many columns.
  static float speedFor(int columns) { return static_cast<float>(21 - columns); }

 private:
  enum class Change { None, Grow, Cycle, Random };
  struct Variant {
    Change change;
    int columns;  ///< At the start; 0 for a number drawn at random.
    Seconds period;
    Text caption;
    std::string_view counter;
  };
  static const Variant& variantOf(const SubModeChoice& subMode);

  /// Where a row of a new number begins, on its way to the middle of the screen.
  struct Mark {
    float y;
    int columns;
  };

  ModeTraits traits() const override;
  StreamBoard::Rules boardRules() const override;
  void CreateTiles() override;
  void onTileMade(ColorLayer& tile, int row) override;
  Node& markEmptyTouch(Vec2 at) override;
  void onStep() override;
  void onRunStarted() override;
  void onRunEnded() override { unschedule(&Mode58::ChangeTileNum); }
  void Win() override { showCoins({139, 0, 139}); }

  void ChangeTileNum();
  /// A number of columns from 2 to 10, never the last one drawn.
  int getCurrentTileNum();
  void sizePop(int columns);

  const SubModeChoice subMode_{settings(), "modeNumSurvival", 1};
  const Variant& variant_ = variantOf(subMode_);
  const Change change_ = subMode_.isIn(std::array<int, 3>{}) ? variant_.change : Change::None;
  const int startColumns_ = variant_.columns > 0 ? variant_.columns : 2 + random().getRandomNumber(0, 9);
  int columnStep_ = 1;
  int lastRandomColumns_ = startColumns_;
  bool columnsChanged_ = false;
  std::vector<Mark> marks_;
  Label& sizeLabel_ = add<Label>({.at = Vec2{kWidth / 2, 0.8f * kHeight}, .z = 20, .color = kRed, .opacity = 0},
                                 "0 x 0", arialBold(75));
};

}  // namespace tessaly
