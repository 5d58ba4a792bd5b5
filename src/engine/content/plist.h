#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

/// A value of an XML property list: a dictionary, or a scalar kept as its text ("1" and "0" for true and false).
struct Plist {
  /// Nothing if the file is absent or holds no dictionary.
  static std::optional<Plist> read(const std::string& path);

  /// An empty value where the dictionary has no such key.
  const Plist& operator[](std::string_view wanted) const;
  float number(float fallback = 0) const;

  std::string key;
  std::string text;
  std::vector<Plist> entries;
};

}  // namespace tessaly
