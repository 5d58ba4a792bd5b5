/*
 * Describes the two rows of colour swatches as data: how many cells, where they lie, which colour
 * number a cell stands for and how its picture is made. A list goes from cell index to colour
 * number through colorNumOf, and addSwatch builds the picture from that number.
 */
#include "shop/swatches.h"

#include <fmt/core.h>

#include <array>
#include <string>
#include <vector>

#include "engine/scene/actions.h"

namespace tessaly {
namespace {

constexpr std::array kLeadingColorNums{kRandomColorNum, kDefaultColorNum};
constexpr int kLeadingCells = kLeadingColorNums.size();

/// The random swatch shows these by turns.
constexpr std::array kRandomSamples{100, 108, 113, 125, 141, 152, 163, 169};

// Indices 0 and 1 give the random and the default colour. Index 2 gives kFirstFixedColorNum, index
// 3 the number after it, and so on.
int fixedColorNumOf(int index) {
  return index < kLeadingCells ? kLeadingColorNums[static_cast<std::size_t>(index)]
                               : kFirstFixedColorNum + index - kLeadingCells;
}

// Picture names count from 0, so the first fixed colour is tilesColorAll0.png. The default colour
// has a name of its own and must be caught first.
PictureName fixedSwatch(int colorNum) {
  if (colorNum == kDefaultColorNum) return {"tilesColorDefault.png", kSwatchSheet};
  return {fmt::format("tilesColorAll{}.png", colorNum - kFirstFixedColorNum), kSwatchSheet};
}

Sprite& addSwatch(Node& cell, const PictureName& picture) {
  return cell.add<Sprite>({.anchor = anchor::kBottomLeft}, picture);
}

Sprite& addFamilySwatch(Node& cell, int family) {
  return addSwatch(cell, {fmt::format("tilesColorMulti{}.png", family), kSwatchSheet});
}

Sprite& addFixedSwatch(Node& cell, int colorNum) {
  if (colorNum != kRandomColorNum) return addSwatch(cell, fixedSwatch(colorNum));

  Sprite& swatch = addSwatch(cell, fixedSwatch(kRandomSamples.front()));
  std::vector<ActionPtr> frames;
  for (const int sample : kRandomSamples) {
    // Eight samples at 0.3 s each make a round of 2.4 s.
    frames.push_back(sequence(call([&swatch, sample] { swatch.setPicture(fixedSwatch(sample)); }), delay(0.3s)));
  }
  swatch.run(forever(sequence(std::move(frames))));
  return swatch;
}

}  // namespace

const SwatchRow kFamilySwatches{.mode = ColorMode::Family,
                                .count = kColorFamilies,
                                .cellWidth = 200,
                                .y = 140,
                                .markerX = 55,
                                .colorNumOf = [](int index) { return index; },
                                .addSwatch = addFamilySwatch};

// The default's number is one past the last fixed colour: the last index, count - 1, maps to
// kDefaultColorNum - 1.
const SwatchRow kFixedSwatches{.mode = ColorMode::Fixed,
                               .count = kLeadingCells + kDefaultColorNum - kFirstFixedColorNum,
                               .cellWidth = 100,
                               .y = 30,
                               .markerX = 0,
                               .colorNumOf = fixedColorNumOf,
                               .addSwatch = addFixedSwatch};

}  // namespace tessaly
