#include "bake/picture/sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "bake/plist.h"
#include "platform/pictures/limits.h"
#include "platform/pictures/strips.h"

namespace tessaly::bake {
namespace {

constexpr int kPadding = 2;  // Keeps a scaled frame from sampling its neighbour.

struct Placement {
  std::string name;
  const Image* image;
  int x = 0;
  int y = 0;
};

struct Packing {
  std::vector<Placement> placements;
  int width = 0;
  int height = 0;

  std::int64_t pixels() const { return std::int64_t{width} * height; }
  /// The frames that cross from one strip of the finished sheet into the next.
  std::vector<std::string> crossing() const {
    const picture::Strips strips = picture::stripsOf(width, height);
    std::vector<std::string> names;
    for (const auto& [name, image, x, y] : placements) {
      if (!strips.holding(y, y + image->height())) names.push_back(name);
    }
    return names;
  }
};

// A width that makes the sheet roughly square.
int squareWidth(const std::vector<Placement>& placements) {
  int widest = 0;
  double area = 0;
  for (const auto& [name, image, x, y] : placements) {
    widest = std::max(widest, image->width());
    area += (image->width() + kPadding) * (image->height() + kPadding);
  }
  return std::max(widest, static_cast<int>(std::sqrt(area))) + 2 * kPadding;
}

// The rows of each strip of a sheet of this width that is too large for one texture.
int stripRows(int width) { return picture::stripsOf(width, std::numeric_limits<int>::max()).rows; }

// Fills shelves from the left, with the placements sorted tallest first. A shelf that would cross from one strip of
// `rows` rows into the next starts at the line between them instead, unless its frames are taller than a strip.
Packing arrange(std::vector<Placement> placements, int width, int rows) {
  int left = kPadding;
  int top = kPadding;
  int bottom = kPadding;
  for (auto& [name, image, x, y] : placements) {
    if (left + image->width() + kPadding > width) {
      left = kPadding;
      top = bottom;
    }
    // The first frame of a shelf is its tallest.
    const int line = (top / rows + 1) * rows;
    if (left == kPadding && top + image->height() > line && image->height() <= rows) top = line;
    x = left;
    y = top;
    left += image->width() + kPadding;
    bottom = std::max(bottom, top + image->height() + kPadding);
  }
  return {std::move(placements), width, bottom};
}

// Each width from the narrowest that holds the widest frame to the square one: the sheet with all its frames inside
// strips, or failing that the fewest crossing, and then the fewest pixels. Of equals the wider, as the square is.
Packing pack(std::vector<Placement> placements) {
  const int square = squareWidth(placements);
  Packing best = arrange(placements, square, std::numeric_limits<int>::max());
  if (best.pixels() <= picture::kMostPixelsATexture) return best;

  const int narrowest =
      std::ranges::max(placements, {}, [](const Placement& p) { return p.image->width(); }).image->width() +
      2 * kPadding;
  best = arrange(placements, square, stripRows(square));
  std::size_t bestCrossing = best.crossing().size();
  for (int width = square - 1; width >= narrowest; --width) {
    Packing packing = arrange(placements, width, stripRows(width));
    if (packing.height > Image::kMaxSide) continue;
    const std::size_t crossing = packing.crossing().size();
    if (crossing < bestCrossing || (crossing == bestCrossing && packing.pixels() < best.pixels())) {
      best = std::move(packing);
      bestCrossing = crossing;
    }
  }
  return best;
}

}  // namespace

Sheet packSheet(const std::string& textureName, const std::map<std::string, Image>& frames) {
  std::vector<Placement> placements;
  for (const auto& [name, image] : frames) placements.push_back({name, &image});
  std::ranges::stable_sort(placements, std::greater{}, [](const Placement& p) { return p.image->height(); });
  const Packing packing = pack(std::move(placements));
  Image texture(packing.width, packing.height);

  PlistWriter plist;
  auto entries = plist.root().addDict("frames");
  for (const auto& [name, image, x, y] : packing.placements) {
    texture.draw(*image, x, y);
    entries.addDict(name).add("frame", fmt::format("{{{{{},{}}},{{{},{}}}}}", x, y, image->width(), image->height()));
  }
  plist.root().addDict("metadata").add("textureFileName", textureName);
  return {std::move(texture), plist.text(), packing.crossing()};
}

}  // namespace tessaly::bake
