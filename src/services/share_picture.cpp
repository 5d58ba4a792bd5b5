/*
 * Lays a paper-coloured frame with a title band over the running scene, saves the picture to the
 * data folder and takes the frame away again. Everything drawn is a child of the band, so removing
 * that one node removes it all.
 */
#include "services/share_picture.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/nodes/label.h"
#include "engine/nodes/layer.h"
#include "engine/nodes/sprite.h"
#include "engine/ports/host.h"
#include "engine/ports/log.h"
#include "engine/scene/director.h"
#include "services/house_style.h"

namespace tessaly {
namespace {

constexpr Rgb kPaper{250, 250, 250};
constexpr Rgb kInk{30, 30, 30};
constexpr float kBandHeight = 120;
constexpr float kBorder = 10;

Node& addFrame(Scene& scene) {
  auto& band =
      scene.add<ColorLayer>({.at = Vec2{0, kHeight - kBandHeight}, .z = 20000}, kPaper, Size{kWidth, kBandHeight});
  // Children are placed relative to the band, which sits at kHeight - 120; its negated y is
  // therefore the bottom edge of the screen.
  const float bottom = -band.y();
  band.add<ColorLayer>({.at = Vec2{0, bottom}}, kPaper, Size{kBorder, kHeight});
  band.add<ColorLayer>({.at = Vec2{kWidth - kBorder, bottom}}, kPaper, Size{kBorder, kHeight});
  band.add<ColorLayer>({.at = Vec2{0, bottom}}, kPaper, Size{kWidth, kBorder});

  constexpr float kTextLeft = kWidth / 2 - 135;
  band.add<Sprite>({.at = Vec2{kWidth / 2 - 220, 60}}, "IconForDuvurer.png");
  band.add<Label>({.at = Vec2{kTextLeft, 80}, .anchor = anchor::kLeft, .color = kInk}, "Tessaly", arial(35));
  const auto& badge =
      band.add<Sprite>({.at = Vec2{kTextLeft, 25}, .anchor = anchor::kBottomLeft}, "Sp_WxBeiJing02.png");
  // The number is random and drawn anew for each picture: for a draw that is not negative, from
  // 12500 to 27895. It starts 15 to the right of the badge, whatever the badge's width.
  band.add<Label>({.at = Vec2{kTextLeft + badge.width() + 15, 23}, .anchor = anchor::kBottomLeft, .color = kInk},
                  fmt::format("({})", scene.random().next() % 15396 + 12500), arial(25));
  band.add<Sprite>({.at = Vec2{kWidth, 0}, .anchor = anchor::kBottomRight}, "Sp_WxBeiJing01.png");
  return band;
}

}  // namespace

void saveSharePicture(Context& context) {
  Node& frame = addFrame(*context.director.scene());
  const std::string path = fmt::format("{}/{}", context.dataFolder, kSharePicture);
  if (!context.director.savePicture(path)) context.log.warn(fmt::format("cannot write {}", path));
  // Reached after a failed write too, which is only logged.
  frame.remove();
}

}  // namespace tessaly
