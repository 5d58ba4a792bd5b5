#pragma once

#include <memory>

namespace tessaly::bake {

template <auto release>
struct Releaser {
  void operator()(auto* object) const { release(object); }
};

// Owns an object of a C library, and hands it to that library's `release` at the end.
template <typename T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace tessaly::bake
