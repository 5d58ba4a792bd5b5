#include "platform/pictures/levels.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>

namespace tessaly::picture {
namespace {

/// `kPixelFormat`, whose rows need no padding.
struct Pixel {
  std::uint8_t b, g, r, a;
};

Pixel asPixel(std::uint32_t value) { return std::bit_cast<Pixel>(value); }

/// Of each count of alpha that four pixels may add up to, 2^32 / count rounded up: `n * inverse >> 32` is `n / count`
/// for every `n` up to 2^18. The error, below n / 2^32, is too small to reach the next whole number, which lies at
/// least 1 / count above.
constexpr std::array<std::uint64_t, 4 * 255 + 1> kInverses = [] {
  std::array<std::uint64_t, 4 * 255 + 1> inverses{};
  for (std::uint64_t count = 1; count < inverses.size(); ++count) {
    inverses[count] = (std::uint64_t{1} << 32) / count + 1;
  }
  return inverses;
}();

/// The mean, in which a pixel's colour counts as far as it is opaque.
std::uint32_t mix(const std::array<Pixel, 4>& pixels) {
  unsigned b = 0, g = 0, r = 0, a = 0;
  for (const Pixel pixel : pixels) {
    b += pixel.b * pixel.a;
    g += pixel.g * pixel.a;
    r += pixel.r * pixel.a;
    a += pixel.a;
  }
  if (a == 0) return 0;
  // Rounded to the nearest; each sum is at most 255 times 1,020, plus 510.
  const auto mean = [inverse = kInverses[a], a](unsigned sum) {
    return static_cast<std::uint8_t>((std::uint64_t{sum} + a / 2) * inverse >> 32);
  };
  return std::bit_cast<std::uint32_t>(Pixel{mean(b), mean(g), mean(r), static_cast<std::uint8_t>((a + 2) / 4)});
}

/// As `mix`, quicker where the four are all opaque or all clear, as most are. Where opaque, each colour's sum of 255
/// times its values, plus 510, divided by 1,020 is its sum plus 2 divided by 4, which is worked out for two colours at
/// once, each in half of a 32-bit value.
std::uint32_t quickMix(std::uint32_t p, std::uint32_t q, std::uint32_t s, std::uint32_t t) {
  if ((p & q & s & t) >> 24 == 0xFF) {
    constexpr std::uint32_t kEvery2nd = 0x00FF00FF;
    const auto sum = [](std::uint32_t one, std::uint32_t two, std::uint32_t three, std::uint32_t four) {
      return ((one & kEvery2nd) + (two & kEvery2nd) + (three & kEvery2nd) + (four & kEvery2nd) + 0x00020002) >> 2 &
             kEvery2nd;
    };
    return sum(p, q, s, t) | sum(p >> 8, q >> 8, s >> 8, t >> 8) << 8 | 0xFF000000;
  }
  if ((p | q | s | t) >> 24 == 0) return 0;
  return mix({asPixel(p), asPixel(q), asPixel(s), asPixel(t)});
}

/// A half weighs each colour by its alpha, so the colours that bleeding gives clear pixels play no part in it.
Pixels halved(const Pixels& whole) {
  Pixels half((whole.width + 1) / 2, (whole.height + 1) / 2);
  const int w = whole.width;
  for (int y = 0; y < whole.height; y += 2) {
    const std::uint32_t* upper = whole.row(y);
    const std::uint32_t* lower = whole.row(std::min(y + 1, whole.height - 1));
    std::uint32_t* into = half.row(y / 2);
    for (int x = 0; x < w; x += 2) {
      const int next = std::min(x + 1, w - 1);
      *into++ = quickMix(upper[x], upper[next], lower[x], lower[next]);
    }
  }
  return half;
}

/// Filtering mixes in the colour of transparent pixels, which files leave black. Giving those beside a shape the
/// shape's colour keeps its edge from going dark. Stops half done once `stop` is asked for.
void bleedColors(Pixels& pixels, const std::stop_token& stop) {
  // Each clear pixel beside a shape takes the colour of the last of its neighbours, in reading order, that is not
  // clear: the neighbours go from the last to the first.
  static constexpr std::array<std::array<int, 2>, 8> kNeighbours{
      {{1, 1}, {0, 1}, {-1, 1}, {1, 0}, {-1, 0}, {1, -1}, {0, -1}, {-1, -1}}};
  const int w = pixels.width;
  const int h = pixels.height;
  // Of each column, whether its pixel is not clear, in the row above, the row and the row below.
  std::vector<std::uint8_t> inks(3 * static_cast<std::size_t>(w));
  std::array<std::uint8_t*, 3> rows{inks.data(), inks.data() + w, inks.data() + 2 * w};
  const auto inkOf = [&](int y, std::uint8_t* ink) {
    if (y < 0 || y >= h) return std::fill(ink, ink + w, 0);
    const std::uint32_t* row = pixels.row(y);
    for (int x = 0; x < w; ++x) ink[x] = row[x] >> 24 != 0;
  };
  for (int i = 0; i < 3; ++i) inkOf(i - 1, rows[i]);
  // Whether a column holds a pixel that is not clear in the row or beside it, with a clear column on either side.
  std::vector<std::uint8_t> inkedColumns(static_cast<std::size_t>(w) + 2);
  std::uint8_t* const inked = inkedColumns.data();
  for (int y = 0; y < h && !stop.stop_requested(); ++y) {
    if (y > 0) {
      std::ranges::rotate(rows, rows.begin() + 1);
      inkOf(y + 1, rows[2]);
    }
    for (int x = 0; x < w; ++x) inked[x + 1] = rows[0][x] | rows[1][x] | rows[2][x];
    std::uint32_t* row = pixels.row(y);
    for (int x = 0; x < w; ++x) {
      if (row[x] >> 24 != 0 || !(inked[x] | inked[x + 1] | inked[x + 2])) continue;
      for (const auto [dx, dy] : kNeighbours) {
        const int column = x + dx;
        const int line = y + dy;
        if (column < 0 || column >= w || line < 0 || line >= h) continue;
        const std::uint32_t neighbour = pixels.row(line)[column];
        if (neighbour >> 24 != 0) {
          row[x] = neighbour & 0x00FFFFFF;
          break;
        }
      }
    }
  }
}

Box inkedBox(const Pixels& pixels) {
  int left = pixels.width;
  int right = -1;
  int top = pixels.height;
  int bottom = -1;
  const auto inked = [](std::uint32_t value) { return value >> 24 != 0; };
  for (int y = 0; y < pixels.height; ++y) {
    const std::span<const std::uint32_t> row(pixels.row(y), pixels.width);
    const auto first = std::ranges::find_if(row, inked);
    if (first == row.end()) continue;
    const auto last = std::find_if(row.rbegin(), row.rend(), inked);
    left = std::min(left, static_cast<int>(first - row.begin()));
    right = std::max(right, static_cast<int>(row.rend() - last) - 1);
    top = std::min(top, y);
    bottom = y;
  }
  if (right < 0) return {};
  // Grown by one all round, within the picture.
  const int x = std::max(0, left - 1);
  const int y = std::max(0, top - 1);
  return {x, y, std::min(pixels.width, right + 2) - x, std::min(pixels.height, bottom + 2) - y};
}

/// Copies `level` into `into` at `at`, and its edges once more around it: drawn from there, it is filtered as a
/// texture of its own, whose edges reach on.
void copyWithEdges(const Pixels& level, Pixels& into, const Box& at) {
  for (int y = -1; y <= level.height; ++y) {
    const std::uint32_t* from = level.row(std::clamp(y, 0, level.height - 1));
    std::uint32_t* to = into.row(at.y + y) + at.x;
    for (int x = -1; x <= level.width; ++x) to[x] = from[std::clamp(x, 0, level.width - 1)];
  }
}

std::vector<std::array<int, 2>> levelSizes(int width, int height) {
  std::vector<std::array<int, 2>> sizes{{width, height}};
  while (sizes.size() < kLevels) sizes.push_back({(sizes.back()[0] + 1) / 2, (sizes.back()[1] + 1) / 2});
  return sizes;
}

}  // namespace

Layout layOut(int width, int height) {
  const auto sizes = levelSizes(width, height);
  Layout layout;
  if (std::max(width, height) > kLongestSideSharingATexture) {
    for (const auto [w, h] : sizes) {
      layout.levels.push_back({.texture = static_cast<int>(layout.textures.size()), .at = {0, 0, w, h}});
      layout.textures.push_back({w, h});
    }
    return layout;
  }
  layout.levels.push_back({.at = {1, 1, width, height}});
  int below = 0;
  for (std::size_t i = 1; i < sizes.size(); ++i) {
    layout.levels.push_back({.at = {width + 3, below + 1, sizes[i][0], sizes[i][1]}});
    below += sizes[i][1] + 2;
  }
  layout.textures.push_back({width + 2 + sizes[1][0] + 2, std::max(height + 2, below)});
  return layout;
}

Pixels::Pixels(int width, int height)
    : width(width),
      height(height),
      values(std::make_unique_for_overwrite<std::uint32_t[]>(static_cast<std::size_t>(width) * height)) {}

Levels levelsOf(Pixels picture, const std::stop_token& stop) {
  Levels made;
  made.opaque = std::all_of(picture.values.get(), picture.values.get() + picture.bytes() / 4,
                            [](std::uint32_t value) { return value >> 24 == 0xFF; });
  std::vector<Pixels> levels;
  levels.push_back(std::move(picture));
  while (levels.size() < kLevels && !stop.stop_requested()) levels.push_back(halved(levels.back()));
  Layout layout = layOut(levels.front().width, levels.front().height);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (!made.opaque) bleedColors(levels[i], stop);
    if (stop.stop_requested()) return {};
    layout.levels[i].inked = made.opaque ? Box{0, 0, levels[i].width, levels[i].height} : inkedBox(levels[i]);
  }
  made.levels = std::move(layout.levels);
  if (layout.textures.size() == levels.size()) {
    made.textures = std::move(levels);
    return made;
  }
  Pixels all(layout.textures.front()[0], layout.textures.front()[1]);
  std::fill(all.values.get(), all.values.get() + all.bytes() / 4, 0);
  for (std::size_t i = 0; i < levels.size(); ++i) copyWithEdges(levels[i], all, made.levels[i].at);
  made.textures.push_back(std::move(all));
  return made;
}

}  // namespace tessaly::picture
