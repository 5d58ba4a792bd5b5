#include "platform/sdl/picture_cache.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tessaly {
namespace {

constexpr std::int64_t kBudgetBytes = 20 << 20;
// A picture that was drawn or loaded this recently is in use, even while it blinks or waits for its screen.
constexpr std::int64_t kFramesInUse = 120;
// A frame waits for a picture of up to this many pixels to be decoded; a larger one shows once it is.
constexpr float kMostPixelsWaitedFor = 2048 * 2048;

// Pictures up to this side keep all their levels in one texture.
constexpr float kSmallPicture = 256;
// Pictures of this many pixels or more make their halves only once a draw needs them.
constexpr float kFewestPixelsHalvedLater = 512 * 512;

/// The halves add a third.
std::int64_t bytesOf(Size size) { return static_cast<std::int64_t>(size.width * size.height) * 4 * 4 / 3; }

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

PictureCache::Region PictureCache::region(SDL_Renderer& renderer, const Texture& texture, const Rect& source,
                                          float scale) {
  if (texture.id < 1 || texture.id > std::ssize(pictures_)) return {};
  Picture& picture = use(texture);
  if (picture.size.width * picture.size.height > kMostPixelsWaitedFor && !picture.decoded->ifMade()) {
    prefetch(picture);
    return {};
  }
  if (!picture.decoded->ifMade()) ++waits_;
  DecodedPicture& decoded = picture.decoded->get();
  if (decoded.levels.empty()) return {};

  std::size_t level = 0;
  for (; scale <= 0.5f && level + 1 < kMostLevels; scale *= 2) ++level;
  const bool small = isSmall(picture);
  if (small && !picture.allLevels) uploadAllLevels(renderer, picture, decoded);
  if (!small && level >= decoded.levels.size()) ++waits_;
  if (!small) addLevels(picture, decoded, level);
  level = std::min(level, decoded.levels.size() - 1);
  picture.levels.resize(decoded.levels.size());
  if (const OwnedSurface surface = std::move(decoded.levels[level]); surface && !small) {
    picture.levels[level] = upload(renderer, *surface);
  }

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

void PictureCache::endFrame() {
  ++frame_;
  while (bytes_ > kBudgetBytes) {
    Picture& oldest = *std::ranges::min_element(
        pictures_, {}, [this](const Picture& picture) { return picture.decoded ? picture.lastUsed : frame_; });
    if (frame_ - oldest.lastUsed < kFramesInUse) return;
    forget(oldest);
  }
}

void PictureCache::addLevels(const Picture& picture, DecodedPicture& decoded, std::size_t level) {
  if (level < decoded.levels.size() || addHalves(decoded, level)) return;
  // The picture itself has gone to a texture: its halves come from the file once more, all of them at once.
  DecodedPicture again = decodePicture(picture.path, true);
  for (std::size_t i = decoded.levels.size(); i < again.levels.size(); ++i) {
    decoded.levels.push_back(std::move(again.levels[i]));
    decoded.inked.push_back(again.inked[i]);
  }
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
  picture.allLevels.reset();
  picture.levelCorners.clear();
  bytes_ -= bytesOf(picture.size);
}

PictureCache::Picture& PictureCache::use(const Texture& texture) {
  Picture& picture = pictures_[texture.id - 1];
  picture.lastUsed = frame_;
  if (!picture.decoded) {
    // A large picture is mostly drawn at its own size: its halves wait until a draw needs them.
    picture.decoded = std::make_shared<Lazy<DecodedPicture>>(
        [path = picture.path, now = picture.size.width * picture.size.height < kFewestPixelsHalvedLater] {
          return decodePicture(path, now);
        });
    bytes_ += bytesOf(picture.size);
  }
  return picture;
}

}  // namespace tessaly
