// Places and shapes in design units: origin bottom left, y up, angles in degrees and clockwise.
#pragma once

namespace tessaly {

struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  constexpr Vec2& operator+=(Vec2 b) { return *this = *this + b; }

  float length() const;
  /// Of length 1, the same way; the zero vector stays as it is.
  Vec2 normalized() const;
};

struct Size {
  float width = 0;
  float height = 0;

  friend constexpr bool operator==(Size, Size) = default;
  /// The point at these fractions of the width and the height.
  constexpr Vec2 at(Vec2 fractions) const { return {width * fractions.x, height * fractions.y}; }
  constexpr Vec2 center() const { return at({0.5f, 0.5f}); }
};

/// An upright rectangle. Its edges belong to it.
struct Rect {
  Vec2 origin;
  Size size;

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
  constexpr float left() const { return origin.x; }
  constexpr float right() const { return origin.x + size.width; }
  constexpr float bottom() const { return origin.y; }
  constexpr float top() const { return origin.y + size.height; }
  constexpr Vec2 center() const { return origin + size.center(); }

  constexpr bool contains(Vec2 p) const { return left() <= p.x && p.x <= right() && bottom() <= p.y && p.y <= top(); }
  constexpr bool intersects(const Rect& other) const {
    return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
  }
  /// What both cover; of no size if they are apart.
  Rect intersection(const Rect& other) const;
};

/// A scale along both axes, which one number sets alike.
struct Scale {
  constexpr Scale(float both = 1) : x(both), y(both) {}  // NOLINT(google-explicit-constructor)
  constexpr Scale(float across, float up) : x(across), y(up) {}
  friend constexpr bool operator==(Scale, Scale) = default;

  float x;
  float y;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  friend constexpr bool operator==(const Affine&, const Affine&) = default;

  static constexpr Affine translation(Vec2 by) { return {.tx = by.x, .ty = by.y}; }
  /// Scales, then turns, both about the origin. Quarter turns are exact.
  static Affine scaleAndTurn(Scale scale, float degrees);

  constexpr Vec2 operator()(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// `inner` first, then `outer`.
  friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
    const Vec2 origin = outer({inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
  }

  /// The point that maps to `p`. A collapsed transform has none: the answer then lies in no rectangle.
  Vec2 unapply(Vec2 p) const;
  /// Undoes this one. That of a collapsed transform collapses everything onto one point.
  Affine inverse() const;
  /// The upright box around the image of a rectangle of this size at the origin.
  Rect bounds(Size size) const;
};

/// The window is always this large, whatever the display.
inline constexpr float kWidth = 640;
inline constexpr float kHeight = 1136;
inline constexpr Size kWindow{kWidth, kHeight};
inline constexpr Vec2 kCenter = kWindow.center();

namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kMiddle{0.5f, 0.5f};
inline constexpr Vec2 kTopRight{1, 1};
}  // namespace anchor

}  // namespace tessaly
