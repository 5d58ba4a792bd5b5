#pragma once

#include <array>

#include "play/families/chord_notes.h"
#include "play/families/stream_mode.h"

namespace tessaly {

/// Double, CLASSIC: two tiles in every row, never side by side, for two fingers or more.
class Mode11 : public StreamMode {
 public:
  using StreamMode::StreamMode;

 protected:
  struct Colors {
    Rgb lead, partner;
    Rgb panel, panelLeft;  ///< The result panel, and its left half.
  };

  ModeTraits traits() const override;
  /// The columns of a row's lead tile and its partner.
  virtual std::array<int, 2> drawColumns();
  virtual Colors colors() const { return {{151, 189, 104}, {144, 114, 78}, {151, 189, 104}, {144, 114, 78}}; }

 private:
  StreamBoard::Rules boardRules() const override { return {.speed = {15, 0.005f}, .hitTolerance = {60, 60}}; }
  Node& makeRow(int row, float y) override;
  Fate onTileLeft(ColorLayer& tile) override;
  void Moved(ColorLayer& tile) override;
  void Win() override;

  ChordNotes& chord_ = add<ChordNotes>({});
};

/// Double, TWINS: the two tiles of a row mirror each other about the middle.
class Mode11b final : public Mode11 {
 public:
  using Mode11::Mode11;

 private:
  ModeTraits traits() const override;
  std::array<int, 2> drawColumns() override;
  Colors colors() const override { return {{6, 124, 255}, {255, 41, 77}, {255, 41, 77}, {6, 124, 255}}; }
};

}  // namespace tessaly
