#include "platform/pictures/picture_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace tessaly {

std::optional<Texture> PictureCache::load(const std::string& path) {
  if (const auto known = byPath_.find(path); known != byPath_.end()) return known->second;
  const std::optional<Size> size = readPictureSize(path);
  if (!size) return std::nullopt;
  Picture& picture = pictures_.emplace_back(Picture{.path = path, .size = *size});
  for (const auto [width, height] :
       picture::layOut(static_cast<int>(size->width), static_cast<int>(size->height)).textures) {
    picture.textures.push_back({.strips = picture::stripsOf(width, height), .width = width});
  }
  return byPath_[path] = {static_cast<int>(pictures_.size()), *size};
}

const PictureCache::Picture* PictureCache::named(const Texture& texture) const {
  return texture.id < 1 || texture.id > std::ssize(pictures_) ? nullptr : &pictures_[texture.id - 1];
}

PictureCache::Picture* PictureCache::named(const Texture& texture) {
  return const_cast<Picture*>(std::as_const(*this).named(texture));
}

PictureCache::Picture* PictureCache::find(const Texture& texture) { return named(texture) ? &use(texture) : nullptr; }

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
  return levels && (levels->levels.empty() || picture.texturesFilled == picture.textures.size());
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
  const bool worked = work(renderer, start + picture::kWorkAStep, true);
  longestStep_ = std::max(longestStep_, std::chrono::ceil<std::chrono::microseconds>(Clock::now() - start));
  return worked;
}

bool PictureCache::stepUntil(SDL_Renderer& renderer, Clock::time_point until) {
  // Not a pass's work: it ends before the tick that the loop waits for.
  return work(renderer, std::min(until, Clock::now() + picture::kWorkAStep), false);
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
    TextureOnRenderer* const unmade = nextToMake(picture);
    std::chrono::nanoseconds making{};
    if (unmade && (!levels || picture.textures[picture.texturesFilled].made.size() == picture.stripsFilled)) {
      const auto [width, height] = unmade->nextSides();
      making = picture::kMakingAPixel * std::int64_t{width} * height;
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
      unmade->makeNext(renderer);
    }
  }
  return worked;
}

PictureCache::TextureOnRenderer* PictureCache::nextToMake(Picture& picture) {
  for (std::size_t next = picture.texturesFilled; next < picture.textures.size(); ++next) {
    if (std::ssize(picture.textures[next].made) < picture.textures[next].strips.count) return &picture.textures[next];
  }
  return nullptr;
}

bool PictureCache::uploadPiece(SDL_Renderer& renderer, Picture& picture, picture::Levels& levels) {
  // A file changed since the picture was named: what it holds now is not what the textures were made for.
  if (levels.textures.size() != picture.textures.size()) {
    levels = {};
    return true;
  }
  picture::Pixels& pixels = levels.textures[picture.texturesFilled];
  TextureOnRenderer& texture = picture.textures[picture.texturesFilled];
  if (pixels.width != texture.width || pixels.height != texture.strips.height) {
    levels = {};
    return true;
  }
  if (picture.stripsFilled == texture.made.size()) {
    texture.makeNext(renderer);  // A texture of its own, made in a piece of its own.
    return false;
  }
  const auto [held, heldRows] = texture.strips.held(static_cast<int>(picture.stripsFilled));
  const int first = picture.rowsUploaded;
  const SDL_Rect rows{0, first, pixels.width,
                      std::min(std::max(1, picture::kPixelsAnUpload / pixels.width), heldRows - first)};
  if (const OwnedTexture& strip = texture.made[picture.stripsFilled]) {
    SDL_UpdateTexture(strip.get(), &rows, pixels.row(held + first), pixels.width * 4);
  }
  picture.rowsUploaded = first + rows.h;
  if (picture.rowsUploaded < heldRows) return false;
  picture.rowsUploaded = 0;
  if (std::cmp_less(++picture.stripsFilled, texture.strips.count)) return false;
  picture.stripsFilled = 0;
  pixels = {};  // On the renderer now.
  return ++picture.texturesFilled == levels.textures.size();
}

PictureCache::Regions PictureCache::region(SDL_Renderer& renderer, const Texture& texture, const Rect& source,
                                           float scale, UnreadyPictures unready, int most) {
  Picture* found = find(texture);
  if (!found) return {};
  Picture& picture = *found;
  const bool waited = unready == UnreadyPictures::AreWaitedFor;
  if (!isDone(picture) && (waited || !isDrawable(picture))) {
    const bool read = picture.read->ifMade() != nullptr;
    if (!waited || (!read && picture.size.width * picture.size.height > picture::kMostPixelsWaitedFor)) {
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
  for (; index < levels.levels.size() && levels.levels[index].texture < static_cast<int>(picture.texturesFilled);
       ++index) {
    const auto inLevel = [index](float pixels) { return static_cast<int>(std::ceil(pixels / (1 << index))); };
    const SDL_Point corner{inLevel(source.origin.x), inLevel(source.origin.y)};
    const SDL_Rect inLevelSource{corner.x, corner.y, std::max(1, inLevel(source.right()) - corner.x),
                                 std::max(1, inLevel(source.top()) - corner.y)};
    const Regions regions = regionsOf(picture, levels.levels[index], inLevelSource, levels.opaque, most);
    if (regions.count > 0) return regions;
  }
  return {};
}

PictureCache::Regions PictureCache::regionsOf(const Picture& picture, const picture::Level& level, SDL_Rect source,
                                              bool opaque, int most) {
  const TextureOnRenderer& texture = picture.textures[level.texture];
  const picture::Strips& strips = texture.strips;
  SDL_Rect inked{};
  const SDL_Rect levelInked{level.inked.x, level.inked.y, level.inked.w, level.inked.h};
  SDL_IntersectRect(&source, &levelInked, &inked);
  source.x += level.at.x;
  source.y += level.at.y;
  inked.x += level.at.x;
  inked.y += level.at.y;
  const int end = source.y + source.h;
  // A region from each strip, for the rows it is drawn for: from one, where it holds them all.
  const auto [first, last] = strips.drawing(source.y, end);
  if (last - first + 1 > most) return {};
  Regions regions;
  for (int k = first; k <= last; ++k) {
    const int top = std::max(source.y, k * strips.rows);
    const int bottom = std::min(end, (k + 1) * strips.rows);
    const int held = strips.held(k)[0];
    Region& region = regions.parts[regions.count++];
    region = {
        .texture = texture.made[k].get(), .source = {source.x, top - held, source.w, bottom - top}, .opaque = opaque};
    const SDL_Rect rows{source.x, top, source.w, bottom - top};
    if (SDL_IntersectRect(&inked, &rows, &region.inked)) region.inked.y -= held;
  }
  return regions;
}

void PictureCache::tellUnreadable(int id, Picture& picture) {
  if (!std::exchange(picture.toldUnreadable, true)) unreadable_.push_back({id, picture.size});
}

void PictureCache::release(const Texture& texture) {
  if (Picture* picture = named(texture)) forget(*picture);
}

void PictureCache::forget(Picture& picture) {
  if (!picture.read) return;
  picture.read.reset();
  picture.queued = false;
  for (const TextureOnRenderer& texture : picture.textures) {
    texturesLetGo_ += std::ranges::count_if(texture.made, [](const OwnedTexture& made) { return made != nullptr; });
  }
  for (TextureOnRenderer& texture : picture.textures) texture.made.clear();
  picture.texturesFilled = 0;
  picture.stripsFilled = 0;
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
  const Picture* named = this->named(texture);
  if (!named) return 0;
  const Picture& picture = *named;
  std::int64_t bytes = 0;
  for (const TextureOnRenderer& onRenderer : picture.textures) {
    for (const OwnedTexture& made : onRenderer.made) {
      Uint32 format = 0;
      int width = 0;
      int height = 0;
      if (made && SDL_QueryTexture(made.get(), &format, nullptr, &width, &height) == 0) {
        bytes += std::int64_t{width} * height * SDL_BYTESPERPIXEL(format);
      }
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
  for (const TextureOnRenderer& onRenderer : picture.textures) {
    bytes +=
        std::int64_t{onRenderer.width} * onRenderer.strips.height * static_cast<std::int64_t>(sizeof(std::uint32_t));
  }
  return bytes;
}

}  // namespace tessaly
