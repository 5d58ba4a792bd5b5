#pragma once

#include <ft2build.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ports/graphics.h"
#include "platform/owned.h"
#include "platform/sdl/font_files.h"
#include FT_FREETYPE_H

namespace tessaly {

struct GlyphId {
  Typeface typeface = Typeface::Regular;
  unsigned index = 0;

  friend auto operator<=>(GlyphId, GlyphId) = default;
};

struct TextLayout {
  struct Glyph {
    GlyphId id;
    Vec2 pen;  ///< On the baseline, from the lower left corner of the box.
  };

  Size size;
  std::vector<Glyph> glyphs;
};

/// Places and draws glyphs. It lays out by the fonts' own unhinted measures, so no scale changes a text's box.
class Typesetter {
 public:
  TextLayout layOut(std::string_view text, const Font& font);
  /// The glyph with an em of `pixels`, moved right by a fraction of a pixel. Valid until the next call; null if the
  /// font cannot draw it.
  const FT_GlyphSlotRec* rasterize(GlyphId glyph, float pixels, float shift);

 private:
  struct Character {
    GlyphId glyph;
    float advance = 0;  ///< In ems.
  };

  struct Face {
    Owned<FT_FaceRec, FT_Done_Face> handle;
    std::unordered_map<char32_t, Character> characters;
  };

  Face& face(Typeface typeface);
  const Character& character(Typeface typeface, char32_t code);
  float kerning(GlyphId left, GlyphId right);
  /// Appends the line, starting at `pen`, and returns its width.
  float setLine(std::string_view line, Typeface typeface, float size, Vec2 pen, std::vector<TextLayout::Glyph>& glyphs);

  Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
  std::array<std::optional<Face>, 3> faces_;  // Opened on first use.
};

}  // namespace tessaly
