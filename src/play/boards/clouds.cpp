/*
 * Stacks clouds a quarter of a window apart in two alternating columns, and scrolls them by hand,
 * adding at the top and dropping at the bottom.
 */
#include "play/boards/clouds.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/random.h"

namespace tessaly {

Clouds::Clouds(Context& context, std::uint8_t opacity, int windows) : Node(context), opacity_(opacity) {
  const int picture = random().getRandomNumber(0, 4);
  for (int i = 0; i < 4 * windows; ++i) addCloud(picture, i % 2, static_cast<float>(i) * kHeight / 4);
}

Cloud& Clouds::addCloud(int picture, int column, float height) {
  auto& cloud = add<Cloud>({.opacity = opacity_}, fmt::format("couldForSwing{}.png", picture));
  cloud.setPosition({(column == 0 ? 0.35f : 0.65f) * kWidth, height + 1.2f * cloud.height()});
  clouds_.push_back(&cloud);
  return cloud;
}

void Clouds::scroll(float dy) {
  for (Cloud* cloud : clouds_) cloud->shift({0, dy});
  // The new cloud starts a quarter window above this threshold, which keeps the spacing. Adding
  // before erasing also keeps the list from running empty, as back() needs at least one cloud.
  if (const Cloud& last = *clouds_.back(); last.y() < 0.75f * kHeight + 1.2f * last.height())
    addCloud(random().getRandomNumber(0, 4), ++cloudCounter_ % 2, kHeight);
  std::erase_if(clouds_, [](Cloud* cloud) {
    if (cloud->y() > -kHeight) return false;
    cloud->remove();
    return true;
  });
}

}  // namespace tessaly
