// What a result panel shows. Decoration belongs at depths 0 and 1 of the panel; all that is here lies above.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/nodes/label.h"
#include "engine/nodes/layer.h"
#include "services/music_manage.h"

namespace tessaly {

inline constexpr Rgb kWinBlue{0, 112, 238};
inline constexpr Rgb kFailureRed{229, 50, 50};

/// The sub-mode's name, beside the title.
struct Caption {
  Localized<std::string> text;
  Localized<float> size{35, 42};
  /// From the title's centre, in fractions of the title's size.
  Localized<Vec2> offset{{0.45f, 0.56f}, {0.5f, 0.64f}};
};

struct TitleLook {
  Localized<float> size{70, 100};
  float rise = 0;  ///< Above its usual place, to make room beneath.
};

struct IconBand;

/// Fills the window, or a part of it, in one colour, growing from its centre.
class ResultPanel final : public ColorLayer {
 public:
  static constexpr int kContentDepth = 2;
  static constexpr Vec2 kTitlePlace = kCenter + Vec2{0, 310};
  static constexpr Vec2 kScorePlace = kCenter + Vec2{0, 150};
  static constexpr Vec2 kBestPlace = kCenter + Vec2{0, 40};

  enum class Stripes { Lying, Standing };

  /// It grows past its size and back, or smoothly to it.
  enum class Growth { Bounce, Smooth };

  ResultPanel(Context& context, Rgb color, Size size = kWindow, Growth growth = Growth::Bounce);

  void addTitle(const Text& title, const TitleLook& look, const std::optional<Caption>& caption);
  /// Words beside the title.
  void addCaption(const Caption& caption);
  /// Pictures in a row in place of the title, whose words are there but unseen.
  void addIconBand(const IconBand& band, const Text& title = {}, const TitleLook& look = {});
  const Label& title() const { return *title_; }
  /// Hidden where taps play no song.
  void addSongTitle(const MusicManage& music);
  /// Shows nothing for less than one diamond.
  void addAward(int diamonds);
  /// A picture of half the window's size, stretched over the panel.
  void addBackdrop(const PictureName& picture);
  /// Equal stripes over the whole panel, from the bottom or from the left.
  void addStripes(std::span<const Rgb> colors, Stripes direction = Stripes::Lying);
  /// A row that starts with "best:", for the value to be added to.
  Node& addBestRow(Rgb ink);

 private:
  Label* title_ = nullptr;
};

struct Scores {
  double score;
  double best;  ///< As it stood before this run.
  Rgb ink;
  Rgb bestInk;
};

/// Writes the score and the best on the panel, and returns the row of the best, which a new record hides.
using ScoreLayout = Node& (*)(ResultPanel& panel, const Scores& scores);

/// Whole numbers in the big digits.
Node& digitLayout(ResultPanel& panel, const Scores& scores);
/// Times, with minutes where they are needed.
Node& timeLayout(ResultPanel& panel, const Scores& scores);

/// How wide `number` is in the big digits, before they are scaled.
float digitsWidth(int number);
/// A number in the big digits.
DigitLabel& addDigits(Node& parent, const Placement& placement, int number);

}  // namespace tessaly
