#pragma once

#include <array>

#include "play/families/chord_notes.h"
#include "play/families/stream_mode.h"

namespace tessaly {

/// Quadruple: eight columns and four tiles in every row, for as many fingers as the player has.
class Mode34 : public StreamMode {
 public:
  using StreamMode::StreamMode;

 private:
  ModeTraits traits() const override;
  StreamBoard::Rules boardRules() const override;
  Node& makeRow(int row, float y) override;
  Fate onTileLeft(ColorLayer& tile) override;
  void Moved(ColorLayer& tile) override;
  void Win() override;

  using Palette = std::array<Rgb, 4>;
  static const Palette& drawPalette(Random& random);

  const SubModeChoice subMode_{settings(), "modeNumQuadruple", 1};
  const Palette& tileColours_ = drawPalette(random());
  ChordNotes& chord_ = add<ChordNotes>({});
};

}  // namespace tessaly
