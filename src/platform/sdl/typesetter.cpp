/*
 * Turns UTF-8 text into glyphs with positions, and single glyphs into bitmaps, through FreeType.
 * `layOut` splits the text into lines, and `setLine` walks each one, taking advances from
 * `character` and gaps from `kerning`, both in ems, and scaling them by the font size. Faces and
 * characters are looked up once and kept, failures included. A character that the wanted face
 * lacks comes from the Chinese one, so each glyph carries the typeface it belongs to.
 */
#include "platform/sdl/typesetter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>
#include FT_ADVANCES_H
#include FT_OUTLINE_H

namespace tessaly {
namespace {

// In ems, and the same for every face, so that a translation sits where its original does.
constexpr float kDescent = 0.228f;
constexpr float kLineHeight = 1.15f;

Typeface typefaceNamed(std::string_view name) {
  return name.find("Bold") == std::string_view::npos ? Typeface::Regular : Typeface::Bold;
}

/// Takes one character off the front of UTF-8 text. A malformed one reads as '?'.
char32_t takeCharacter(std::string_view& text) {
  const auto take = [&text] {
    const auto byte = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    return byte;
  };
  const std::uint8_t first = take();
  // The leading ones of the first byte give the length of the sequence, and the mask keeps the
  // bits below them: 0xC3 has two, so 0x1F leaves 3, and a following 0xA9 makes 3 << 6 | 0x29 =
  // 0xE9.
  const int length = std::countl_one(first);
  if (length == 0) return first;
  if (length == 1 || length > 4) return '?';
  char32_t code = first & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in the text and is read as the start of the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return '?';
    code = code << 6 | (take() & 0x3F);
  }
  return code;
}

// FreeType's 26.6 fixed point counts in 64ths of a pixel: 1.5 becomes 96.
FT_F26Dot6 toFixed(float pixels) { return std::lround(pixels * 64); }

}  // namespace

TextLayout Typesetter::layOut(std::string_view text, const Font& font) {
  if (text.empty()) return {};
  TextLayout layout;
  layout.glyphs.reserve(text.size());
  const float lineHeight = std::round(kLineHeight * font.size);
  layout.size.height = lineHeight * static_cast<float>(std::ranges::count(text, '\n') + 1);

  // Heights count upwards, and this starts one line above the first. At size 20 two lines are 46
  // high, so from 50.56 the baselines fall to 27.56 and 4.56.
  float baseline = layout.size.height + kDescent * font.size;
  for (std::size_t start = 0; start < text.size();) {
    // After the last newline `find` gives `npos`, and `substr` cuts the huge length down to what
    // is left.
    const std::string_view line = text.substr(start, text.find('\n', start) - start);
    start += line.size() + 1;
    baseline -= lineHeight;
    const std::size_t first = layout.glyphs.size();
    const float width = std::ceil(setLine(line, typefaceNamed(font.name), font.size, {0, baseline}, layout.glyphs));
    // Lines are centred on x = 0 until the widest is known.
    for (TextLayout::Glyph& glyph : std::span(layout.glyphs).subspan(first)) glyph.pen.x -= width / 2;
    layout.size.width = std::max(layout.size.width, width);
  }
  for (TextLayout::Glyph& glyph : layout.glyphs) glyph.pen.x += layout.size.width / 2;
  return layout;
}

const FT_GlyphSlotRec* Typesetter::rasterize(GlyphId glyph, float pixels, float shift) {
  FT_Face handle = face(glyph.typeface).handle.get();
  // With both resolutions 0 FreeType assumes 72 dpi, where a point is a pixel, so the size passed
  // is the em in pixels.
  if (!handle || FT_Set_Char_Size(handle, 0, toFixed(pixels), 0, 0) != 0 ||
      FT_Load_Glyph(handle, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return nullptr;
  }
  // The outline must move before it is rendered, so that the fraction of a pixel shows in the
  // smoothed edges.
  FT_Outline_Translate(&handle->glyph->outline, toFixed(shift), 0);
  return FT_Render_Glyph(handle->glyph, FT_RENDER_MODE_NORMAL) == 0 ? handle->glyph : nullptr;
}

Typesetter::Face& Typesetter::face(Typeface typeface) {
  std::optional<Face>& slot = faces_[static_cast<std::size_t>(typeface)];
  if (slot) return *slot;
  if (FT_Library library = nullptr; !library_ && FT_Init_FreeType(&library) == 0) library_.reset(library);
  // Filled before the file is opened: a font that fails keeps an empty handle and is not tried
  // again.
  slot.emplace();
  const FontFile& file = fontFile(typeface);
  if (FT_Face handle = nullptr; FT_New_Face(library_.get(), file.path.c_str(), file.index, &handle) == 0) {
    slot->handle.reset(handle);
    if (!FT_IS_SCALABLE(handle)) slot->handle.reset();
  }
  return *slot;
}

const Typesetter::Character& Typesetter::character(Typeface typeface, char32_t code) {
  Face& preferred = face(typeface);
  // References into an `unordered_map` outlast later insertions, so `found` may be handed out and
  // kept while more characters are added.
  const auto [entry, isNew] = preferred.characters.try_emplace(code);
  Character& found = entry->second;
  if (!isNew) return found;

  FT_Face handle = preferred.handle.get();
  found.glyph = {typeface, FT_Get_Char_Index(handle, code)};
  // The Chinese face's answer is copied into this face's map, so the next lookup ends here. The
  // Chinese face itself never falls back, which ends the recursion.
  if (found.glyph.index == 0 && typeface != Typeface::Chinese) return found = character(Typeface::Chinese, code);
  if (FT_Fixed advance = 0; FT_Get_Advance(handle, found.glyph.index, FT_LOAD_NO_SCALE, &advance) == 0) {
    found.advance = static_cast<float>(advance) / handle->units_per_EM;
  }
  return found;
}

float Typesetter::kerning(GlyphId left, GlyphId right) {
  FT_Face handle = face(right.typeface).handle.get();
  FT_Vector gap{};
  // Glyph indices mean something only within their own face, so a pair from two faces has no
  // kerning.
  if (left.typeface != right.typeface) return 0;
  if (FT_Get_Kerning(handle, left.index, right.index, FT_KERNING_UNSCALED, &gap) != 0) return 0;
  return static_cast<float>(gap.x) / handle->units_per_EM;
}

// The returned pen position is the width only because `layOut` starts each line at x = 0.
float Typesetter::setLine(std::string_view line, Typeface typeface, float size, Vec2 pen,
                          std::vector<TextLayout::Glyph>& glyphs) {
  for (std::optional<GlyphId> previous; !line.empty();) {
    const char32_t code = takeCharacter(line);
    if (code < ' ') continue;
    const Character& next = character(typeface, code);
    // Digits keep their common width, or a running clock would tremble.
    const bool isDigit = code >= '0' && code <= '9';
    if (previous && !isDigit) pen.x += kerning(*previous, next.glyph) * size;
    glyphs.push_back({next.glyph, pen});
    pen.x += next.advance * size;
    previous = next.glyph;
  }
  return pen.x;
}

}  // namespace tessaly
