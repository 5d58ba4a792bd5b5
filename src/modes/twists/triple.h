#pragma once

#include <array>

#include "play/families/chord_notes.h"
#include "play/families/stream_mode.h"

namespace tessaly {

/// Triple: six columns and three tiles in every row, in three colours, for three fingers.
class Mode14 final : public StreamMode {
 public:
  using StreamMode::StreamMode;

 private:
  ModeTraits traits() const override;
  StreamBoard::Rules boardRules() const override;
  Node& makeRow(int row, float y) override { return board().addRow(row, y, kColors); }
  Fate onTileLeft(ColorLayer& tile) override;
  void Moved(ColorLayer& tile) override;
  void Win() override;

  /// The leading tile's first.
  static constexpr std::array<Rgb, 3> kColors{Rgb{117, 149, 40}, Rgb{235, 187, 76}, Rgb{195, 134, 116}};

  ChordNotes& chord_ = add<ChordNotes>({});
};

}  // namespace tessaly
