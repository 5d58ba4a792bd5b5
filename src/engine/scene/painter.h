/*
 * Stands between drawing code and a canvas: each draw call is tested for a visible colour and an
 * overlap with the clip, and dropped if either is missing. The clip is kept in screen coordinates
 * and passed on to the canvas when it changes; `within` narrows it for one callback, so nested
 * calls can only shrink it.
 */
#pragma once

#include "engine/ports/graphics.h"

namespace tessaly {

/// A canvas and the part of it that may be drawn on. What cannot be seen never reaches the canvas.
class Painter {
 public:
  explicit Painter(Canvas& canvas) : canvas_(canvas) {}

  void fill(const Affine& toScreen, Size size, Rgba color) {
    if (shows(toScreen, size, color)) canvas_.fill(toScreen, size, color);
  }
  void drawTexture(const Affine& toScreen, const Texture& texture, const Rect& source, Rgba tint,
                   Blend blend = Blend::Normal) {
    // Visibility is judged by the size of `source`, not of the whole texture.
    if (shows(toScreen, source.size, tint)) canvas_.drawTexture(toScreen, texture, source, tint, blend);
  }
  void drawTriangles(const Affine& toScreen, std::span<const Vertex> vertices, std::span<const int> corners,
                     const Texture* texture, Blend blend = Blend::Normal);
  void drawText(const Affine& toScreen, Size size, std::string_view text, const Font& font, Rgba color) {
    if (shows(toScreen, size, color)) canvas_.drawText(toScreen, text, font, color);
  }

  /// Runs `draw` with nothing reaching outside `onScreen`.
  template <class Draw>
  void within(const Rect& onScreen, const Draw& draw) {
    const Rect outer = clip_;
    const Rect inner = outer.intersection(onScreen);
    if (inner.size.width <= 0 || inner.size.height <= 0) return;
    setClip(inner);
    draw();
    // Going back to `outer`, not to the whole window, is what lets calls nest.
    setClip(outer);
  }

 private:
  bool shows(const Affine& toScreen, Size size, Rgba color) const {
    const Size seen = toScreen.bounds(size).intersection(clip_).size;
    return color.alpha > 0 && seen.width > 0 && seen.height > 0;
  }
  void setClip(const Rect& clip) {
    if (clip != clip_) canvas_.setClip(clip);
    clip_ = clip;
  }

  Canvas& canvas_;
  // The first `setClip` is compared with this, so the canvas has to start out clipped to the
  // window too.
  Rect clip_{{}, kWindow};
};

}  // namespace tessaly
