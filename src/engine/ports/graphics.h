// What the engine needs in order to measure and to draw.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace tessaly {

/// A loaded picture. The platform keeps it for as long as it lives itself.
struct Texture {
  int id = 0;
  Size size;
};

/// Every name draws Chinese and kana too, and an unknown name falls back to the regular face.
struct Font {
  std::string_view name;  ///< A literal, such as "arial" or "Arial-BoldMT".
  float size = 0;         ///< Of the em, in design units.
};

enum class Blend { Normal, Additive };

/// A corner of a triangle.
struct Vertex {
  Vec2 at;
  Rgba color;
  Vec2 texel;  ///< Where a texture is drawn: its point here, in its pixels from its top left corner.
};

/// A surface of the window's size. Everything is drawn from the origin of `toScreen` rightwards and up.
class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void fill(const Affine& toScreen, Size size, Rgba color) = 0;
  /// `source` is in the texture's pixels, from its top left corner, and is drawn at that size.
  virtual void drawTexture(const Affine& toScreen, const Texture& texture, const Rect& source, Rgba tint,
                           Blend blend) = 0;
  /// Each three `corners` are a triangle of `vertices`. The colours are blended across each triangle, and where there
  /// is a texture they tint it.
  virtual void drawTriangles(const Affine& toScreen, std::span<const Vertex> vertices, std::span<const int> corners,
                             const Texture* texture, Blend blend) = 0;
  /// Fills the box that `Graphics::measure` gives.
  virtual void drawText(const Affine& toScreen, std::string_view text, const Font& font, Rgba color) = 0;
  /// Nothing is drawn outside this part of the window until the next call. It starts as the whole window.
  virtual void setClip(const Rect& onScreen) = 0;
};

/// A picture's file as the platform finds it: the texture, or why the game cannot use it, in words that follow the
/// file's name in the log ("is cut short").
struct PictureFile {
  std::optional<Texture> texture;
  std::string refusal;
  /// Of a picture used all the same, what the log says of it once, as of one of other sides than the baked one whose
  /// place it takes.
  std::string note;
};

/// A picture whose file turned out unreadable once it was read, and why, as `PictureFile` says it.
struct UnreadablePicture {
  Texture texture;
  std::string refusal;
};

class Graphics {
 public:
  virtual ~Graphics() = default;

  /// Looks at the file, and decodes nothing of it yet. A file found unusable once is so from then on.
  virtual PictureFile openPicture(const std::string& path) = 0;
  /// Nothing if the file is absent or no picture.
  std::optional<Texture> loadTexture(const std::string& path) { return openPicture(path).texture; }
  /// Whether the file holds a picture that the baker did not write, as one put in the place of a frame of a sheet
  /// would. Looks at it without blocking, and decodes nothing.
  virtual bool holdsPictureOfItsOwn(const std::string& /*path*/) { return false; }
  /// Lets go of the pixels. The texture stays valid: drawn again, it is read from its file anew.
  virtual void release(const Texture& texture) = 0;
  /// The bytes that the picture holds now: those of the textures it has on the renderer, at their whole sides, and of
  /// its pixels in memory, read or being read, that are still to go there. Once it is let go of, only those of a read
  /// that is still stopping.
  virtual std::int64_t bytesHeld(const Texture& texture) = 0;
  /// Readies the picture to be drawn without a wait, away from the frames. True once it is ready, or broken; a platform
  /// that draws nothing ahead of a saved picture is always ready.
  virtual bool prepare(const Texture& /*texture*/) { return true; }
  /// The pictures whose files turned out unreadable once they were read, since the last call, each once: a texture's
  /// header may be sound while the rest of its file is not.
  virtual std::vector<UnreadablePicture> takeUnreadable() { return {}; }
  /// Decodes the whole file and keeps nothing. For files from outside: `loadTexture` trusts a sound header.
  virtual bool canDecode(const std::string& path) = 0;
  /// The box of UTF-8 text, whatever the window's scale. Lines are split at '\n' and centred on each other.
  virtual Size measure(std::string_view text, const Font& font) = 0;
  /// Writes what `draw` draws over black as a picture of the window's size: JPEG for ".jpg", else PNG.
  virtual bool savePicture(const std::string& path, const std::function<void(Canvas&)>& draw) = 0;
};

}  // namespace tessaly
