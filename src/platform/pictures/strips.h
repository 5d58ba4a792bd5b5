// How a texture too large to make in one go goes to the renderer: in strips of whole rows.
#pragma once

#include <array>
#include <optional>

namespace tessaly::picture {

/// How a texture of some sides goes to the renderer: in `count` strips of `rows` rows, the last perhaps fewer. Strip k
/// is drawn for the rows from k * `rows` to (k + 1) * `rows`, and holds one more beyond each of them that it shares
/// with its neighbour, which filtering reaches.
struct Strips {
  int rows = 0;
  int count = 1;
  int height = 0;  ///< Of the whole texture.

  /// The first row that strip `k` holds, and how many.
  std::array<int, 2> held(int k) const;
  /// The first and the last of the strips drawn for the rows from `first` to before `end`.
  std::array<int, 2> drawing(int first, int end) const;
  /// The strip whose rows take in all from `first` to before `end`, with the rows beyond them that filtering reaches;
  /// none if they cross from one strip to the next.
  std::optional<int> holding(int first, int end) const;
};
Strips stripsOf(int width, int height);

}  // namespace tessaly::picture
