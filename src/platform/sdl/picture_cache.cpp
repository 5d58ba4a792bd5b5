#include "platform/sdl/picture_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace tessaly {
namespace {

// A frame that may wait waits for a picture of up to this many pixels to be read; a larger one shows once it is.
constexpr float kMostPixelsWaitedFor = 2048 * 2048;
// A texture goes to the renderer in bands of rows of about this many pixels: a software renderer takes about a
// millisecond for a million.
constexpr int kPixelsAnUpload = 1 << 16;
// Making a texture takes about this long for each of its pixels, at most, on a software renderer; no texture is
// begun that would take a step beyond `kWorkAStep`, unless it is the step's first piece of work. A band of rows takes
// less than a tenth of a millisecond.
constexpr std::chrono::nanoseconds kMakingAPixel{3};

}  // namespace

std::optional<Texture> PictureCache::load(const std::string& path) {
  if (const auto known = byPath_.find(path); known != byPath_.end()) return known->second;
  const std::optional<Size> size = readPictureSize(path);
  if (!size) return std::nullopt;
  pictures_.push_back({.path = path, .size = *size});
  return byPath_[path] = {static_cast<int>(pictures_.size()), *size};
}

PictureCache::Picture* PictureCache::find(const Texture& texture) {
  return texture.id < 1 || texture.id > std::ssize(pictures_) ? nullptr : &use(texture);
}

void PictureCache::prefetch(const Texture& texture) {
  if (Picture* picture = find(texture)) prefetch(*picture);
}

void PictureCache::prefetch(Picture& picture) {
  if (std::exchange(picture.queued, true)) return;
  readers_.post([wanted = std::weak_ptr(picture.read)] {
    if (const auto read = wanted.lock()) read->get();
    // What SDL keeps for a thread that it did not start, such as the last error, would outlive it.
    SDL_TLSCleanup();
  });
}

void PictureCache::want(int id, Picture& picture) {
  prefetch(picture);
  if (!std::exchange(picture.wanted, true)) wanted_.push_back(id);
}

bool PictureCache::isDone(Picture& picture) {
  const picture::Levels* levels = picture.read->ifMade();
  return levels && (levels->levels.empty() || picture.texturesFilled == levels->textures.size());
}

bool PictureCache::isDrawable(Picture& picture) {
  const picture::Levels* levels = picture.read->ifMade();
  return levels && (levels->levels.empty() || picture.texturesFilled > 0);
}

bool PictureCache::prepare(const Texture& texture) {
  Picture* picture = find(texture);
  if (!picture) return true;
  // The rest of a large picture's levels follow in later steps.
  if (!isDone(*picture)) want(texture.id, *picture);
  return isDrawable(*picture);
}

bool PictureCache::step(SDL_Renderer& renderer) {
  const Clock::time_point start = Clock::now();
  const bool worked = work(renderer, start + kWorkAStep, true);
  longestStep_ = std::max(longestStep_, std::chrono::ceil<std::chrono::microseconds>(Clock::now() - start));
  return worked;
}

bool PictureCache::stepUntil(SDL_Renderer& renderer, Clock::time_point until) {
  // Not a pass's work: it ends before the tick that the loop waits for.
  return work(renderer, std::min(until, Clock::now() + kWorkAStep), false);
}

bool PictureCache::work(SDL_Renderer& renderer, Clock::time_point end, bool atLeastOne) {
  bool worked = false;
  for (auto next = wanted_.begin(); next != wanted_.end();) {
    Picture& picture = pictures_[*next - 1];
    picture::Levels* levels = picture.read ? picture.read->ifMade() : nullptr;
    if (!picture.read || (levels && levels->levels.empty()) || isDone(picture)) {
      if (levels && levels->levels.empty()) tellUnreadable(*next, picture);
      picture.wanted = false;
      next = wanted_.erase(next);
      continue;
    }
    // While a picture is read, the renderer makes room for it.
    const auto sides =
        picture::textureSidesOf(static_cast<int>(picture.size.width), static_cast<int>(picture.size.height));
    std::chrono::nanoseconds making{};
    if (picture.texturesFilled == picture.textures.size() && picture.textures.size() < sides.size()) {
      making = kMakingAPixel * std::int64_t{sides[picture.textures.size()][0]} * sides[picture.textures.size()][1];
    }
    const Clock::time_point now = Clock::now();
    if ((worked || !atLeastOne) && now >= end) return worked;
    if ((!levels && making.count() == 0) || ((worked || !atLeastOne) && now + making >= end)) {  // Another's may fit.
      ++next;
      continue;
    }
    worked = true;
    if (levels) {
      uploadPiece(renderer, picture, *levels);
    } else {
      makeAhead(renderer, picture);
    }
  }
  return worked;
}

bool PictureCache::makeAhead(SDL_Renderer& renderer, Picture& picture) {
  const auto sides =
      picture::textureSidesOf(static_cast<int>(picture.size.width), static_cast<int>(picture.size.height));
  if (picture.textures.size() >= sides.size()) return false;
  const auto [width, height] = sides[picture.textures.size()];
  picture.textures.push_back(makeTexture(renderer, width, height));
  return true;
}

bool PictureCache::uploadPiece(SDL_Renderer& renderer, Picture& picture, picture::Levels& levels) {
  picture::Pixels& pixels = levels.textures[picture.texturesFilled];
  if (picture.texturesFilled == picture.textures.size()) {
    // A texture of its own, made in a piece of its own.
    picture.textures.push_back(makeTexture(renderer, pixels.width, pixels.height));
    return false;
  }
  const int first = picture.rowsUploaded;
  const SDL_Rect rows{0, first, pixels.width,
                      std::min(std::max(1, kPixelsAnUpload / pixels.width), pixels.height - first)};
  if (const OwnedTexture& texture = picture.textures[picture.texturesFilled]) {
    SDL_UpdateTexture(texture.get(), &rows, pixels.row(first), pixels.width * 4);
  }
  picture.rowsUploaded = first + rows.h;
  if (picture.rowsUploaded < pixels.height) return false;
  picture.rowsUploaded = 0;
  pixels = {};  // On the renderer now.
  return ++picture.texturesFilled == levels.textures.size();
}

PictureCache::Region PictureCache::region(SDL_Renderer& renderer, const Texture& texture, const Rect& source,
                                          float scale, bool mayWait) {
  Picture* found = find(texture);
  if (!found) return {};
  Picture& picture = *found;
  if (!isDone(picture) && (mayWait || !isDrawable(picture))) {
    const bool read = picture.read->ifMade() != nullptr;
    if (!mayWait || (!read && picture.size.width * picture.size.height > kMostPixelsWaitedFor)) {
      want(texture.id, picture);
      ++leftOut_;
      return {};
    }
    if (!read) ++waits_;
    picture::Levels& levels = picture.read->get();
    while (!levels.levels.empty() && !uploadPiece(renderer, picture, levels)) {
    }
  }
  const picture::Levels& levels = *picture.read->ifMade();
  if (levels.levels.empty()) {
    tellUnreadable(texture.id, picture);
    return {};
  }

  // Of those on the renderer: a large picture's smaller levels may still be on their way, while it is drawn from the
  // one above them.
  std::size_t index = 0;
  for (; scale <= 0.5f && index + 1 < levels.levels.size(); scale *= 2) ++index;
  while (levels.levels[index].texture >= static_cast<int>(picture.texturesFilled)) --index;
  const picture::Level& level = levels.levels[index];
  const auto inLevel = [index](float pixels) { return static_cast<int>(std::ceil(pixels / (1 << index))); };
  const SDL_Point corner{inLevel(source.origin.x), inLevel(source.origin.y)};
  Region region{.texture = picture.textures[level.texture].get(),
                .source = {corner.x, corner.y, std::max(1, inLevel(source.right()) - corner.x),
                           std::max(1, inLevel(source.top()) - corner.y)},
                .opaque = levels.opaque};
  const SDL_Rect inked{level.inked.x, level.inked.y, level.inked.w, level.inked.h};
  SDL_IntersectRect(&region.source, &inked, &region.inked);
  region.source.x += level.at.x;
  region.source.y += level.at.y;
  region.inked.x += level.at.x;
  region.inked.y += level.at.y;
  return region;
}

void PictureCache::tellUnreadable(int id, Picture& picture) {
  if (!std::exchange(picture.toldUnreadable, true)) unreadable_.push_back({id, picture.size});
}

void PictureCache::release(const Texture& texture) {
  if (texture.id >= 1 && texture.id <= std::ssize(pictures_)) forget(pictures_[texture.id - 1]);
}

void PictureCache::forget(Picture& picture) {
  if (!picture.read) return;
  picture.read.reset();
  picture.queued = false;
  texturesLetGo_ += std::ranges::count_if(picture.textures, [](const OwnedTexture& made) { return made != nullptr; });
  picture.textures.clear();
  picture.texturesFilled = 0;
  picture.rowsUploaded = 0;
}

PictureCache::Picture& PictureCache::use(const Texture& texture) {
  Picture& picture = pictures_[texture.id - 1];
  if (!picture.read) {
    picture.read = std::make_shared<Lazy<picture::Levels>>(
        [path = picture.path, stop = quitting_.get_token()] { return decodePicture(path, stop); });
  }
  return picture;
}

std::int64_t PictureCache::bytesHeld(const Texture& texture) const {
  if (texture.id < 1 || texture.id > std::ssize(pictures_)) return 0;
  const Picture& picture = pictures_[texture.id - 1];
  std::int64_t bytes = 0;
  for (const OwnedTexture& made : picture.textures) {
    Uint32 format = 0;
    int width = 0;
    int height = 0;
    if (made && SDL_QueryTexture(made.get(), &format, nullptr, &width, &height) == 0) {
      bytes += std::int64_t{width} * height * SDL_BYTESPERPIXEL(format);
    }
  }
  if (!picture.read) return bytes;
  if (const picture::Levels* read = picture.read->ifMade()) {
    // Once on the renderer, a texture's pixels are let go of.
    for (const picture::Pixels& pixels : read->textures) bytes += static_cast<std::int64_t>(pixels.bytes());
    return bytes;
  }
  // Being read, or waiting for a reader: the pixels that the read fills, which the reader of a baked file takes before
  // it decompresses anything. Let go of now, the picture keeps them out of memory.
  for (const auto [width, height] :
       picture::textureSidesOf(static_cast<int>(picture.size.width), static_cast<int>(picture.size.height))) {
    bytes += std::int64_t{width} * height * static_cast<std::int64_t>(sizeof(std::uint32_t));
  }
  return bytes;
}

}  // namespace tessaly
