#include "platform/sdl/sdl_graphics.h"

#include <SDL_image.h>

#include <cstdio>

#include "platform/owned.h"
#include "platform/pictures/baked_file.h"
#include "platform/sdl/backdrop_cache.h"
#include "platform/sdl/damage.h"
#include "platform/sdl/quad.h"
#include "platform/sdl/sdl_canvas.h"

namespace tessaly {
namespace {

constexpr int kJpegQuality = 90;

OwnedSurface makeWindowSurface() {
  return makeSurface(static_cast<int>(kWidth), static_cast<int>(kHeight), SDL_PIXELFORMAT_RGB888);
}

}  // namespace

struct SdlGraphics::Parts {
  void paint(SDL_Renderer& renderer, Size surface, const std::function<void(Canvas&)>& draw) {
    SdlCanvas canvas(renderer, surface, typesetter, glyphs, pictures);
    draw(canvas);
    const SDL_Rect whole{0, 0, static_cast<int>(surface.width), static_cast<int>(surface.height)};
    canvas.finish({&whole, 1});
  }

  std::uint64_t texturesLetGo() const { return pictures.texturesLetGo() + glyphs.pagesLetGo(); }

  SDL_Surface* paintInSoftware(const std::function<void(Canvas&)>& draw) {
    if (!picture) {
      picture = makeWindowSurface();
      software.reset(SDL_CreateSoftwareRenderer(picture.get()));
    }
    if (!software) return nullptr;
    paint(*software, kWindow, draw);
    return picture.get();
  }

  /// With the window's renderer, which has the textures already.
  SDL_Surface* paintOffScreen(const std::function<void(Canvas&)>& draw) {
    if (!picture) picture = makeWindowSurface();
    if (!picture) return nullptr;
    const OwnedTexture target = makeTexture(*window, picture->w, picture->h, kPixelFormat, SDL_TEXTUREACCESS_TARGET);
    if (!target || SDL_SetRenderTarget(window, target.get()) != 0) return nullptr;
    paint(*window, kWindow, draw);
    const bool read = SDL_RenderReadPixels(window, nullptr, kPixelFormat, picture->pixels, picture->pitch) == 0;
    SDL_SetRenderTarget(window, nullptr);
    return read ? picture.get() : nullptr;
  }

  SDL_Renderer* window = nullptr;
  UnreadyPictures unready = UnreadyPictures::AreWaitedFor;  ///< In frames.
  /// What the window's renderer holds, to draw the next frame over.
  struct Shown {
    std::vector<Piece> pieces;
    SDL_Rect surface{};
    std::uint64_t texturesLetGo = 0;
  };
  Shown shown;
  FrameCost lastCost;
  BackdropCache backdrop;
  OwnedSurface picture;
  OwnedRenderer software;  // Before the textures, which must go first.
  Typesetter typesetter;
  GlyphAtlas glyphs{typesetter};
  PictureCache pictures;
  /// Asks the system for the fonts ahead of the first text. Dropped if the graphics end before it begins; once begun,
  /// the system's search cannot be cut short, and is waited for.
  Worker fontSearch;
};

SdlGraphics::SdlGraphics() : parts_(std::make_unique<Parts>()) {}

SdlGraphics::SdlGraphics(SDL_Renderer& renderer, UnreadyPictures unready, std::vector<PictureCache::EarlyRead> early)
    : SdlGraphics() {
  parts_->window = &renderer;
  parts_->unready = unready;
  parts_->pictures.adopt(std::move(early));
  // Left to the first use, this could happen on two threads at once.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  parts_->fontSearch.post([] { fontFile(Typeface::Regular); });
}

SdlGraphics::~SdlGraphics() = default;

PictureFile SdlGraphics::openPicture(const std::string& path) {
  PictureFile file = parts_->pictures.load(path);
  if (file.texture && parts_->window) parts_->pictures.prefetch(*file.texture);
  return file;
}

bool SdlGraphics::holdsPictureOfItsOwn(const std::string& path) {
  // The look opens nothing but a regular file, which then opens without blocking.
  if (!lookAtPicture(path).size) return false;
  const Owned<std::FILE, std::fclose> file(std::fopen(path.c_str(), "rb"));
  return file && !picture::looksBaked(*file);
}

void SdlGraphics::release(const Texture& texture) { parts_->pictures.release(texture); }

std::int64_t SdlGraphics::bytesHeld(const Texture& texture) { return parts_->pictures.bytesHeld(texture); }

bool SdlGraphics::prepare(const Texture& texture) {
  // Without a window, nothing is drawn before a picture is saved, which waits for all.
  return !parts_->window || parts_->pictures.prepare(texture);
}

bool SdlGraphics::stepPictures() { return parts_->window && parts_->pictures.step(*parts_->window); }

bool SdlGraphics::stepPicturesUntil(std::chrono::steady_clock::time_point until) {
  return parts_->window && parts_->pictures.stepUntil(*parts_->window, until);
}

StepTimes SdlGraphics::longestPictureSteps() const { return parts_->pictures.longestSteps(); }

void SdlGraphics::warmUp() {
  SDL_Renderer* renderer = parts_->window;
  if (!renderer) return;
  constexpr Size kSize{8, 8};
  for (const SDL_BlendMode blend : {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD}) {
    if (blend != SDL_BLENDMODE_ADD) Quad{.size = kSize, .blend = blend}.draw(*renderer);
    // Sides that are powers of two get programs of their own.
    for (const SDL_Rect source : {SDL_Rect{0, 0, 3, 3}, {0, 0, 3, 4}, {0, 0, 4, 3}, {0, 0, 4, 4}}) {
      const OwnedTexture texture = makeTexture(*renderer, source.w, source.h);
      Quad{.size = kSize, .blend = blend, .texture = texture.get(), .source = source}.draw(*renderer);
    }
  }
  SDL_RenderFlush(renderer);
  parts_->shown = {};
}

bool SdlGraphics::canDecode(const std::string& path) {
  // The header comes first there: it keeps out other formats, and sizes that would fill the memory.
  return !readPicture(path).levels.levels.empty();
}

std::vector<UnreadablePicture> SdlGraphics::takeUnreadable() { return parts_->pictures.takeUnreadable(); }

Size SdlGraphics::measure(std::string_view text, const Font& font) {
  return parts_->typesetter.layOut(text, font).size;
}

bool SdlGraphics::savePicture(const std::string& path, const std::function<void(Canvas&)>& draw) {
  SDL_Surface* picture = parts_->window ? parts_->paintOffScreen(draw) : parts_->paintInSoftware(draw);
  if (!picture) return false;
  if (path.ends_with(".jpg")) return IMG_SaveJPG(picture, path.c_str(), kJpegQuality) == 0;
  return IMG_SavePNG(picture, path.c_str()) == 0;
}

const FrameCost& SdlGraphics::lastCost() const { return parts_->lastCost; }

std::vector<SDL_Rect> SdlGraphics::drawFrame(const std::function<void(Canvas&)>& draw, bool whole,
                                             std::optional<UnreadyPictures> unready) {
  int width = 0;
  int height = 0;
  if (!parts_->window || SDL_GetRendererOutputSize(parts_->window, &width, &height) != 0) return {};
  SdlCanvas canvas(*parts_->window, {static_cast<float>(width), static_cast<float>(height)}, parts_->typesetter,
                   parts_->glyphs, parts_->pictures, unready.value_or(parts_->unready));
  draw(canvas);

  // A piece of the last frame may have drawn a texture that was let go of after it, and whose address a new one of
  // this frame has taken: then the two frames cannot be told apart by their pieces. What `finish` lets go of counts
  // for the next frame.
  auto& shown = parts_->shown;
  const SDL_Rect surface{0, 0, width, height};
  const std::uint64_t letGo = parts_->texturesLetGo();
  whole = whole || !SDL_RectEquals(&surface, &shown.surface) || letGo != shown.texturesLetGo;
  std::vector<SDL_Rect> areas = whole ? std::vector{surface} : Damage(shown.pieces, canvas.pieces()).rectangles();
  if (!areas.empty()) {
    if (const auto standIn = parts_->backdrop.find(*parts_->window, canvas.pieces(), shown.pieces, surface, letGo)) {
      canvas.replaceBottom(standIn->pieces, standIn->quad);
    }
  }
  canvas.finish(areas);
  parts_->lastCost = canvas.cost();
  parts_->lastCost.picturesWaitedFor = parts_->pictures.takeWaits();
  parts_->lastCost.picturesLeftOut = parts_->pictures.takeLeftOut();
  shown = {.pieces = canvas.takePieces(), .surface = surface, .texturesLetGo = letGo};
  return areas;
}

}  // namespace tessaly
