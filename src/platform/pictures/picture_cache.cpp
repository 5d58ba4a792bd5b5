#include "platform/pictures/picture_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace tessaly {
namespace {

constexpr const char* kOtherSize = "holds a picture of another size than its textures were made for";

}  // namespace

PictureFile PictureCache::load(const std::string& path) {
  if (const auto known = byPath_.find(path); known != byPath_.end()) {
    const std::string& refusal = pictures_[known->second.id - 1].refusal;
    return refusal.empty() ? PictureFile{.texture = known->second} : PictureFile{.refusal = refusal};
  }
  PictureLook look = lookAtPicture(path);
  if (!look.size) return {.refusal = std::move(look.refusal)};
  Picture& picture = pictures_.emplace_back(Picture{.path = path, .size = *look.size});
  const Size pixels = look.size->pixels;
  for (const auto [width, height] :
       picture::layOut(static_cast<int>(pixels.width), static_cast<int>(pixels.height)).textures) {
    picture.textures.push_back({.strips = picture::stripsOf(width, height), .width = width});
  }
  return {.texture = byPath_[path] = {static_cast<int>(pictures_.size()), look.size->drawn},
          .note = std::move(look.note)};
}

const PictureCache::Picture* PictureCache::named(const Texture& texture) const {
  return texture.id < 1 || texture.id > std::ssize(pictures_) ? nullptr : &pictures_[texture.id - 1];
}

PictureCache::Picture* PictureCache::named(const Texture& texture) {
  return const_cast<Picture*>(std::as_const(*this).named(texture));
}

PictureCache::Picture* PictureCache::find(const Texture& texture) {
  const Picture* picture = named(texture);
  return picture && picture->refusal.empty() ? &use(texture) : nullptr;
}

void PictureCache::prefetch(const Texture& texture) {
  if (Picture* picture = find(texture)) prefetch(*picture);
}

PictureCache::EarlyRead::EarlyRead(std::string path) : path_(std::move(path)) {
  const PictureLook look = lookAtPicture(path_);
  if (!look.size) return;  // The cache's own look names the reason.
  looked_ = *look.size;
  read_ = std::make_shared<Read>(path_, looked_);
  reader_ = std::make_unique<Worker>();
  readOn(*reader_, read_);
}

void PictureCache::adopt(std::vector<EarlyRead> reads) {
  for (EarlyRead& read : reads) early_.push_back(std::move(read));
}

std::shared_ptr<PictureCache::Read> PictureCache::takeEarlyRead(const Picture& picture) {
  const auto early = std::ranges::find(early_, picture.path, &EarlyRead::path_);
  if (early == early_.end() || !early->read_) return nullptr;
  std::shared_ptr<Read> read = std::exchange(early->read_, nullptr);
  if (early->looked_.drawn == picture.size.drawn && early->looked_.pixels == picture.size.pixels) return read;
  read->stop.request_stop();  // The file has changed since.
  return nullptr;
}

void PictureCache::prefetch(Picture& picture) {
  if (std::exchange(picture.queued, true)) return;
  readOn(readers_, picture.read);
}

void PictureCache::readOn(Worker& worker, const std::shared_ptr<Read>& picture) {
  worker.post([wanted = std::weak_ptr(picture)](const std::stop_token& readersEnd) {
    if (const std::shared_ptr<Read> read = wanted.lock()) {
      const std::stop_callback stops(readersEnd, [&read] { read->stop.request_stop(); });
      read->levels.get();
    }
    // What SDL keeps for a thread that it did not start, such as the last error, would outlive it.
    SDL_TLSCleanup();
  });
}

void PictureCache::want(int id, Picture& picture) {
  prefetch(picture);
  if (!std::exchange(picture.wanted, true)) wanted_.push_back(id);
}

bool PictureCache::isDone(Picture& picture) {
  const PictureRead* read = picture.read->levels.ifMade();
  return read && (read->levels.levels.empty() || picture.texturesFilled == picture.textures.size());
}

bool PictureCache::isDrawable(Picture& picture) {
  const PictureRead* read = picture.read->levels.ifMade();
  return read && (read->levels.levels.empty() || picture.texturesFilled > 0);
}

picture::Levels* PictureCache::levelsOf(Picture& picture) {
  PictureRead* read = picture.read ? picture.read->levels.ifMade() : nullptr;
  if (!read) return nullptr;
  if (!read->refusal.empty()) {
    refuse(picture, std::move(read->refusal));
    return nullptr;
  }
  if (read->stopped) {  // Only as the readers end: nothing is known of the file.
    forget(picture);
    return nullptr;
  }
  return &read->levels;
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
  const std::chrono::nanoseconds startOnThread = timeOnThisThread();
  const bool worked = work(renderer, start + picture::kWorkAStep, true);
  longestSteps_.taken =
      std::max(longestSteps_.taken, std::chrono::ceil<std::chrono::microseconds>(Clock::now() - start));
  longestSteps_.onThread = std::max(longestSteps_.onThread,
                                    std::chrono::ceil<std::chrono::microseconds>(timeOnThisThread() - startOnThread));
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
    picture::Levels* levels = levelsOf(picture);
    if (!picture.read || isDone(picture)) {
      picture.wanted = false;
      next = wanted_.erase(next);
      continue;
    }
    // While a picture is read, the renderer makes room for it.
    TextureOnRenderer* const unmade = nextToMake(picture);
    const std::optional<std::chrono::nanoseconds> piece = nextPieceTakes(picture, levels != nullptr);
    const Clock::time_point now = Clock::now();
    if ((worked || !atLeastOne) && now >= end) return worked;
    if (!piece || ((worked || !atLeastOne) && now + *piece > end)) {  // Another's may fit.
      ++next;
      continue;
    }
    worked = true;
    if (levels) {
      if (uploadPiece(renderer, picture, *levels) == Piece::OtherSize) refuse(picture, kOtherSize);
    } else {
      unmade->makeNext(renderer);
    }
  }
  return worked;
}

std::optional<std::chrono::nanoseconds> PictureCache::nextPieceTakes(Picture& picture, bool read) {
  const auto making = [](const TextureOnRenderer& texture) {
    const auto [width, height] = texture.nextSides();
    return picture::kMakingAPixel * (std::int64_t{width} * height);
  };
  if (!read) {
    const TextureOnRenderer* unmade = nextToMake(picture);
    return unmade ? std::optional(making(*unmade)) : std::nullopt;
  }
  const TextureOnRenderer& texture = picture.textures[picture.texturesFilled];
  if (texture.made.size() == picture.stripsFilled) return making(texture);
  return picture::kUploadingAPixel * (std::int64_t{texture.width} * bandRows(picture));
}

int PictureCache::bandRows(const Picture& picture) {
  const TextureOnRenderer& texture = picture.textures[picture.texturesFilled];
  const int heldRows = texture.strips.held(static_cast<int>(picture.stripsFilled))[1];
  return std::min(std::max(1, picture::kPixelsAnUpload / texture.width), heldRows - picture.rowsUploaded);
}

PictureCache::TextureOnRenderer* PictureCache::nextToMake(Picture& picture) {
  for (std::size_t next = picture.texturesFilled; next < picture.textures.size(); ++next) {
    if (std::ssize(picture.textures[next].made) < picture.textures[next].strips.count) return &picture.textures[next];
  }
  return nullptr;
}

PictureCache::Piece PictureCache::uploadPiece(SDL_Renderer& renderer, Picture& picture, picture::Levels& levels) {
  // A file changed since the picture was named: what it holds now is not what the textures were made for.
  if (levels.textures.size() != picture.textures.size()) return Piece::OtherSize;
  picture::Pixels& pixels = levels.textures[picture.texturesFilled];
  TextureOnRenderer& texture = picture.textures[picture.texturesFilled];
  if (pixels.width != texture.width || pixels.height != texture.strips.height) return Piece::OtherSize;
  if (picture.stripsFilled == texture.made.size()) {
    texture.makeNext(renderer);  // A texture of its own, made in a piece of its own.
    return Piece::More;
  }
  const auto [held, heldRows] = texture.strips.held(static_cast<int>(picture.stripsFilled));
  const int first = picture.rowsUploaded;
  const SDL_Rect rows{0, first, pixels.width, bandRows(picture)};
  if (const OwnedTexture& strip = texture.made[picture.stripsFilled]) {
    SDL_UpdateTexture(strip.get(), &rows, pixels.row(held + first), pixels.width * 4);
  }
  picture.rowsUploaded = first + rows.h;
  if (picture.rowsUploaded < heldRows) return Piece::More;
  picture.rowsUploaded = 0;
  if (std::cmp_less(++picture.stripsFilled, texture.strips.count)) return Piece::More;
  picture.stripsFilled = 0;
  // On the renderer now. Handing a large picture's pages back to the system takes a millisecond or more, which no step
  // has to spare.
  pixelsLetGo_.post([letGo = std::make_shared<picture::Pixels>(std::move(pixels))] {});
  pixels = {};
  return ++picture.texturesFilled == levels.textures.size() ? Piece::AllThere : Piece::More;
}

PictureCache::Regions PictureCache::region(SDL_Renderer& renderer, const Texture& texture, const Rect& source,
                                           float scale, UnreadyPictures unready, int most) {
  Picture* found = find(texture);
  if (!found) return {};
  Picture& picture = *found;
  const bool waited = unready == UnreadyPictures::AreWaitedFor;
  const Size pixels = picture.size.pixels;
  if (!isDone(picture) && (waited || !isDrawable(picture))) {
    const bool read = picture.read->levels.ifMade() != nullptr;
    if (!waited || (!read && pixels.width * pixels.height > picture::kMostPixelsWaitedFor)) {
      want(texture.id, picture);
      ++leftOut_;
      return {};
    }
    if (!read) ++waits_;
    picture.read->levels.get();
    for (picture::Levels* levels = levelsOf(picture); levels;) {
      const Piece piece = uploadPiece(renderer, picture, *levels);
      if (piece == Piece::OtherSize) refuse(picture, kOtherSize);
      if (piece != Piece::More) break;
    }
  }
  const picture::Levels* read = levelsOf(picture);
  if (!read) return {};
  const picture::Levels& levels = *read;

  // `source` is in the pixels of the size the picture is drawn at; a picture put in the place of a baked one of another
  // size has other pixels, at that size all the same.
  const float across = pixels.width / picture.size.drawn.width;
  const float down = pixels.height / picture.size.drawn.height;
  const Rect inPixels{{source.origin.x * across, source.origin.y * down},
                      {source.size.width * across, source.size.height * down}};
  scale /= std::max(across, down);
  // Of those on the renderer: a large picture's smaller levels may still be on their way, while it is drawn from the
  // one above them.
  std::size_t index = 0;
  for (; scale <= 0.5f && index + 1 < levels.levels.size(); scale *= 2) ++index;
  while (levels.levels[index].texture >= static_cast<int>(picture.texturesFilled)) --index;
  for (; index < levels.levels.size() && levels.levels[index].texture < static_cast<int>(picture.texturesFilled);
       ++index) {
    const auto inLevel = [index](float of) { return static_cast<int>(std::ceil(of / static_cast<float>(1 << index))); };
    const SDL_Point corner{inLevel(inPixels.origin.x), inLevel(inPixels.origin.y)};
    const SDL_Rect inLevelSource{corner.x, corner.y, std::max(1, inLevel(inPixels.right()) - corner.x),
                                 std::max(1, inLevel(inPixels.top()) - corner.y)};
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

void PictureCache::refuse(Picture& picture, std::string why) {
  if (!picture.refusal.empty()) return;
  forget(picture);
  picture.refusal = std::move(why);
  const int id = static_cast<int>(&picture - pictures_.data()) + 1;
  unreadable_.push_back({{id, picture.size.drawn}, picture.refusal});
}

void PictureCache::release(const Texture& texture) {
  if (Picture* picture = named(texture)) {
    levelsOf(*picture);  // A read that found the file unusable is kept in mind, so that it is never read again.
    forget(*picture);
  }
}

void PictureCache::forget(Picture& picture) {
  if (!picture.read) return;
  picture.read->stop.request_stop();
  std::erase_if(picture.stopping, [](const std::weak_ptr<const Read>& read) { return read.expired(); });
  picture.stopping.emplace_back(picture.read);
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
    picture.read = takeEarlyRead(picture);
    // An early read has a reader of its own.
    picture.queued = picture.read != nullptr;
    if (!picture.read) picture.read = std::make_shared<Read>(picture.path, picture.size);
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
  // Being read, or waiting for a reader: the pixels that the read fills, which the reader of a baked file takes before
  // it decompresses anything. Let go of now, the picture keeps them out of memory, unless its read is under way.
  const auto onTheirWay = [&picture](const Read& read) {
    std::int64_t pixels = 0;
    if (const PictureRead* made = read.levels.ifMade()) {
      // Once on the renderer, a texture's pixels are let go of.
      for (const picture::Pixels& held : made->levels.textures) pixels += static_cast<std::int64_t>(held.bytes());
      return pixels;
    }
    for (const TextureOnRenderer& onRenderer : picture.textures) {
      pixels +=
          std::int64_t{onRenderer.width} * onRenderer.strips.height * static_cast<std::int64_t>(sizeof(std::uint32_t));
    }
    return pixels;
  };
  if (picture.read) bytes += onTheirWay(*picture.read);
  for (const std::weak_ptr<const Read>& stopping : picture.stopping) {
    if (const std::shared_ptr<const Read> read = stopping.lock()) bytes += onTheirWay(*read);
  }
  return bytes;
}

}  // namespace tessaly
