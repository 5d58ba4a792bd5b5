/*
 * Spreads one job over threads and gathers them by scope: the helpers are `std::jthread`s, so
 * leaving the function joins them.
 */
#include "platform/sdl/side_by_side.h"

#include <system_error>
#include <thread>
#include <vector>

namespace tessaly {

void sideBySide(int count, const std::function<void(int)>& work) {
  std::vector<std::jthread> helpers;
  for (int index = 1; index < count; ++index) {
    try {
      helpers.emplace_back(work, index);
    } catch (const std::system_error&) {
      work(index);
    }
  }
  if (count > 0) work(0);
}

}  // namespace tessaly
