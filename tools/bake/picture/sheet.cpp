#include "bake/picture/sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bake/plist.h"

namespace tessaly::bake {
namespace {

constexpr int kPadding = 2;  // Keeps a scaled frame from sampling its neighbour.

struct Placement {
  std::string name;
  const Image* image;
  int x = 0;
  int y = 0;
};

// A width that makes the sheet roughly square.
int sheetWidth(const std::vector<Placement>& placements) {
  int widest = 0;
  double area = 0;
  for (const auto& [name, image, x, y] : placements) {
    widest = std::max(widest, image->width());
    area += (image->width() + kPadding) * (image->height() + kPadding);
  }
  return std::max(widest, static_cast<int>(std::sqrt(area))) + 2 * kPadding;
}

// Fills shelves from the left, tallest frames first. Returns the height used.
int arrange(std::vector<Placement>& placements, int width) {
  std::ranges::stable_sort(placements, std::greater{}, [](const Placement& p) { return p.image->height(); });
  int left = kPadding;
  int top = kPadding;
  int bottom = kPadding;
  for (auto& [name, image, x, y] : placements) {
    if (left + image->width() + kPadding > width) {
      left = kPadding;
      top = bottom;
    }
    x = left;
    y = top;
    left += image->width() + kPadding;
    bottom = std::max(bottom, top + image->height() + kPadding);
  }
  return bottom;
}

}  // namespace

Sheet packSheet(const std::string& textureName, const std::map<std::string, Image>& frames) {
  std::vector<Placement> placements;
  for (const auto& [name, image] : frames) placements.push_back({name, &image});
  const int width = sheetWidth(placements);
  Image texture(width, arrange(placements, width));

  PlistWriter plist;
  auto entries = plist.root().addDict("frames");
  for (const auto& [name, image, x, y] : placements) {
    texture.draw(*image, x, y);
    entries.addDict(name).add("frame", fmt::format("{{{{{},{}}},{{{},{}}}}}", x, y, image->width(), image->height()));
  }
  plist.root().addDict("metadata").add("textureFileName", textureName);
  return {std::move(texture), plist.text()};
}

}  // namespace tessaly::bake
