#include "platform/sdl/picture_cache.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <utility>

namespace tessaly {
namespace {

// A frame that may wait waits for a picture of up to this many pixels to be decoded; a larger one shows once it is.
constexpr float kMostPixelsWaitedFor = 2048 * 2048;
// Pictures up to this side keep all their levels in one texture.
constexpr float kSmallPicture = 256;
// Readying pictures ahead of their first drawing takes them to the renderer for this long a frame, at least one band of
// rows: a software renderer takes about ten milliseconds for a million pixels.
constexpr std::chrono::microseconds kReadyingAFrame{8000};
constexpr int kPixelsABand = 1 << 16;

/// Copies `level` into `all` with its corner at `at`, and its edges once more around it: drawn from there, it is
/// filtered as a texture of its own, whose edges reach on.
void copyWithEdges(const SDL_Surface& level, SDL_Surface& all, SDL_Point at) {
  const auto* from = static_cast<const Uint32*>(level.pixels);
  auto* to = static_cast<Uint32*>(all.pixels);
  const int toRow = all.pitch / static_cast<int>(sizeof(Uint32));
  const int fromRow = level.pitch / static_cast<int>(sizeof(Uint32));
  for (int y = -1; y <= level.h; ++y) {
    const int row = std::clamp(y, 0, level.h - 1);
    for (int x = -1; x <= level.w; ++x) {
      to[(at.y + y) * toRow + at.x + x] = from[row * fromRow + std::clamp(x, 0, level.w - 1)];
    }
  }
}

OwnedTexture upload(SDL_Renderer& renderer, const SDL_Surface& surface) {
  OwnedTexture texture = makeTexture(renderer, surface.w, surface.h);
  if (texture) SDL_UpdateTexture(texture.get(), nullptr, surface.pixels, surface.pitch);
  return texture;
}

}  // namespace

bool PictureCache::isSmall(const Picture& picture) {
  return std::max(picture.size.width, picture.size.height) <= kSmallPicture;
}

bool PictureCache::isOnRenderer(const Picture& picture) {
  // A large picture drawn at another size than its own has that size there, and makes the others from its halves.
  return isSmall(picture)
             ? picture.allLevels != nullptr
             : std::ranges::any_of(picture.levels, [](const OwnedTexture& level) { return level != nullptr; });
}

std::optional<Texture> PictureCache::load(const std::string& path) {
  if (const auto known = byPath_.find(path); known != byPath_.end()) return known->second;
  const std::optional<Size> size = readPictureSize(path);
  if (!size) return std::nullopt;
  pictures_.push_back({.path = path, .size = *size});
  return byPath_[path] = {static_cast<int>(pictures_.size()), *size};
}

void PictureCache::prefetch(const Texture& texture) { prefetch(use(texture)); }

void PictureCache::prefetch(Picture& picture) {
  if (std::exchange(picture.queued, true)) return;
  decoder_.post([wanted = std::weak_ptr(picture.decoded)] {
    if (const auto decoded = wanted.lock()) decoded->get();
  });
}

bool PictureCache::prepare(SDL_Renderer& renderer, const Texture& texture) {
  if (texture.id < 1 || texture.id > std::ssize(pictures_)) return true;
  Picture& picture = use(texture);
  prefetch(picture);
  DecodedPicture* decoded = picture.decoded->ifMade();
  if (decoded && (decoded->levels.empty() || isOnRenderer(picture))) return true;
  const auto now = std::chrono::steady_clock::now();
  if (!readyingEnds_) readyingEnds_ = now + kReadyingAFrame;
  if (now >= *readyingEnds_) return false;
  if (!decoded) {
    // The renderer makes room for a large picture while it is decoded, which takes a frame of its own.
    if (!isSmall(picture) && !picture.partlyUploaded) {
      picture.partlyUploaded =
          makeTexture(renderer, static_cast<int>(picture.size.width), static_cast<int>(picture.size.height));
    }
    return false;
  }
  if (isSmall(picture)) {
    uploadAllLevels(renderer, picture, *decoded);
    return true;
  }
  return uploadBands(renderer, picture, *decoded, *readyingEnds_);
}

bool PictureCache::uploadBands(SDL_Renderer& renderer, Picture& picture, DecodedPicture& decoded,
                               std::chrono::steady_clock::time_point until) {
  if (!decoded.levels.front()) return true;
  const SDL_Surface& whole = *decoded.levels.front();
  if (picture.partlyUploaded && picture.rowsUploaded == 0) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(picture.partlyUploaded.get(), nullptr, nullptr, &width, &height);
    if (width != whole.w || height != whole.h) picture.partlyUploaded.reset();
  }
  if (!picture.partlyUploaded) picture.partlyUploaded = makeTexture(renderer, whole.w, whole.h);
  if (!picture.partlyUploaded) return true;
  const int band = std::max(1, kPixelsABand / whole.w);
  do {
    const SDL_Rect rows{0, picture.rowsUploaded, whole.w, std::min(band, whole.h - picture.rowsUploaded)};
    const auto* from =
        static_cast<const std::uint8_t*>(whole.pixels) + static_cast<std::ptrdiff_t>(rows.y) * whole.pitch;
    SDL_UpdateTexture(picture.partlyUploaded.get(), &rows, from, whole.pitch);
    picture.rowsUploaded += rows.h;
  } while (picture.rowsUploaded < whole.h && std::chrono::steady_clock::now() < until);
  if (picture.rowsUploaded < whole.h) return false;
  picture.levels.resize(decoded.levels.size());
  picture.levels.front() = std::move(picture.partlyUploaded);
  decoded.levels.front().reset();
  return true;
}

PictureCache::Region PictureCache::region(SDL_Renderer& renderer, const Texture& texture, const Rect& source,
                                          float scale, bool mayWait) {
  if (texture.id < 1 || texture.id > std::ssize(pictures_)) return {};
  Picture& picture = use(texture);
  if (!picture.decoded->ifMade() && (!mayWait || picture.size.width * picture.size.height > kMostPixelsWaitedFor)) {
    prefetch(picture);
    ++leftOut_;
    return {};
  }
  if (!picture.decoded->ifMade()) ++waits_;
  DecodedPicture& decoded = picture.decoded->get();
  if (decoded.levels.empty()) return {};

  std::size_t level = 0;
  for (; scale <= 0.5f && level + 1 < decoded.levels.size(); scale *= 2) ++level;
  const bool small = isSmall(picture);
  toRenderer(renderer, picture, decoded, level);

  const auto inLevel = [level](float pixels) { return static_cast<int>(std::ceil(pixels / (1 << level))); };
  const SDL_Point corner{inLevel(source.origin.x), inLevel(source.origin.y)};
  Region region{.texture = small ? picture.allLevels.get() : picture.levels[level].get(),
                .source = {corner.x, corner.y, std::max(1, inLevel(source.right()) - corner.x),
                           std::max(1, inLevel(source.top()) - corner.y)},
                .opaque = decoded.opaque};
  SDL_IntersectRect(&region.source, &decoded.inked[level], &region.inked);
  if (small && level < picture.levelCorners.size()) {
    const SDL_Point at = picture.levelCorners[level];
    region.source.x += at.x;
    region.source.y += at.y;
    region.inked.x += at.x;
    region.inked.y += at.y;
  }
  return region;
}

void PictureCache::endFrame() { readyingEnds_.reset(); }

void PictureCache::toRenderer(SDL_Renderer& renderer, Picture& picture, DecodedPicture& decoded, std::size_t level) {
  if (isSmall(picture)) {
    if (!picture.allLevels) uploadAllLevels(renderer, picture, decoded);
    return;
  }
  if (level == 0 && picture.partlyUploaded) {
    uploadBands(renderer, picture, decoded, std::chrono::steady_clock::time_point::max());
    return;
  }
  picture.levels.resize(decoded.levels.size());
  if (const OwnedSurface surface = std::move(decoded.levels[level])) picture.levels[level] = upload(renderer, *surface);
}

void PictureCache::uploadAllLevels(SDL_Renderer& renderer, Picture& picture, DecodedPicture& decoded) {
  // The picture with the halves in a column beside it, each with a pixel of its edges around it.
  const SDL_Surface& whole = *decoded.levels.front();
  SDL_Point size{whole.w + 2, whole.h + 2};
  std::vector<SDL_Point> corners{{1, 1}};
  int below = 0;
  for (std::size_t i = 1; i < decoded.levels.size(); ++i) {
    corners.push_back({whole.w + 3, below + 1});
    below += decoded.levels[i]->h + 2;
    size = {whole.w + 2 + decoded.levels[1]->w + 2, std::max(size.y, below)};
  }
  const OwnedSurface all = makeSurface(size.x, size.y);
  if (!all) return;
  SDL_FillRect(all.get(), nullptr, 0);
  for (std::size_t i = 0; i < decoded.levels.size(); ++i) copyWithEdges(*decoded.levels[i], *all, corners[i]);
  picture.allLevels = upload(renderer, *all);
  if (!picture.allLevels) return;
  picture.levelCorners = std::move(corners);
  for (OwnedSurface& level : decoded.levels) level.reset();
}

void PictureCache::release(const Texture& texture) {
  if (texture.id >= 1 && texture.id <= std::ssize(pictures_)) forget(pictures_[texture.id - 1]);
}

void PictureCache::forget(Picture& picture) {
  if (!picture.decoded) return;
  picture.decoded.reset();
  picture.queued = false;
  texturesLetGo_ += std::ranges::count_if(picture.levels, [](const OwnedTexture& level) { return level != nullptr; });
  texturesLetGo_ += picture.allLevels ? 1 : 0;
  picture.levels.clear();
  picture.partlyUploaded.reset();
  picture.rowsUploaded = 0;
  picture.allLevels.reset();
  picture.levelCorners.clear();
}

PictureCache::Picture& PictureCache::use(const Texture& texture) {
  Picture& picture = pictures_[texture.id - 1];
  if (!picture.decoded) {
    // With all its halves, so that no frame waits for them when the picture is first drawn smaller.
    picture.decoded = std::make_shared<Lazy<DecodedPicture>>([path = picture.path] { return decodePicture(path); });
  }
  return picture;
}

}  // namespace tessaly
