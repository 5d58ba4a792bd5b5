/*
 * Takes the calls of a frame as a canvas would and folds their arguments into one 64-bit number.
 * Each call first adds a number for its kind, then its arguments, and every add changes the
 * running value, so the order of calls counts as well. One object sums up one frame, since nothing
 * sets the value back.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/ports/graphics.h"

namespace tessaly {

/// Draws nothing, and sums up what would be drawn: two frames with the same fingerprint look the same, so the second
/// need not be drawn at all.
class FrameFingerprint final : public Canvas {
 public:
  void fill(const Affine& toScreen, Size size, Rgba color) override {
    add(1);
    add(toScreen);
    add(size);
    add(color);
  }
  void drawTexture(const Affine& toScreen, const Texture& texture, const Rect& source, Rgba tint,
                   Blend blend) override {
    add(2);
    add(toScreen);
    // The texture counts by its id, not by its pixels.
    add(texture.id);
    add(source.origin.x, source.origin.y, source.size.width, source.size.height);
    add(tint);
    add(static_cast<int>(blend));
  }
  void drawTriangles(const Affine& toScreen, std::span<const Vertex> vertices, std::span<const int> corners,
                     const Texture* texture, Blend blend) override {
    add(3);
    add(toScreen);
    for (const Vertex& vertex : vertices) {
      add(vertex.at.x, vertex.at.y, vertex.texel.x, vertex.texel.y);
      add(vertex.color);
    }
    for (const int corner : corners) add(corner);
    // Triangles without a texture add 0 in place of an id.
    add(texture ? texture->id : 0);
    add(static_cast<int>(blend));
  }
  void drawText(const Affine& toScreen, std::string_view text, const Font& font, Rgba color) override {
    add(4);
    add(toScreen);
    // As unsigned, a byte above 127 adds the same number whether or not char is signed on the
    // platform.
    for (const char each : text) add(static_cast<unsigned char>(each));
    for (const char each : font.name) add(static_cast<unsigned char>(each));
    add(font.size);
    add(color);
  }
  void setClip(const Rect& onScreen) override {
    add(5);
    add(onScreen.origin.x, onScreen.origin.y, onScreen.size.width, onScreen.size.height);
  }

  std::uint64_t value() const { return value_; }

 private:
  // FNV-1a, a word at a time.
  void add(std::uint64_t word) { value_ = (value_ ^ word) * 0x100000001b3ULL; }
  // Through 32 bits, so that a negative number is not extended with ones: -1 adds 0xffffffff.
  void add(int number) { add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(number))); }
  // The bits and not the rounded value, so that 0.25 and 0.5 differ.
  void add(float number) { add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(number))); }
  template <class... Floats>
  void add(float first, Floats... rest) {
    // A single float picks the overload above rather than this template, which ends the recursion.
    add(first);
    (add(rest), ...);
  }
  void add(Size size) { add(size.width, size.height); }
  void add(Rgba color) {
    // One word for the colour: red 0x12, green 0x34, blue 0x56 and alpha 0x78 add 0x12345678.
    add(static_cast<std::uint64_t>(color.rgb.r) << 24 | color.rgb.g << 16 | color.rgb.b << 8 | color.alpha);
  }
  void add(const Affine& m) { add(m.a, m.b, m.c, m.d, m.tx, m.ty); }

  std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

}  // namespace tessaly
