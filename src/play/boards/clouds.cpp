#include "play/boards/clouds.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/nodes/sprite.h"

namespace tessaly {

Clouds::Clouds(Context& context, std::uint8_t opacity, int windows) : Node(context) {
  const std::string picture = fmt::format("couldForSwing{}.png", random().getRandomNumber(0, 4));
  for (int i = 0; i < 4 * windows; ++i) {
    auto& cloud = add<Sprite>({.opacity = opacity}, picture);
    cloud.setPosition(
        {(i % 2 == 0 ? 0.35f : 0.65f) * kWidth, static_cast<float>(i) * kHeight / 4 + 1.2f * cloud.height()});
  }
}

}  // namespace tessaly
