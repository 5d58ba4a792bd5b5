/*
 * Animates one target colour from a large showing to its place in an upper corner. The constructor
 * lays only the strip; addIndicator creates the picture and the countdown that the other methods
 * use unchecked, so it must come before them. Then certainColorAni reveals the picture, flyHome
 * takes it to home_, and change swaps it there.
 */
#include "modes/ncolumn/color_target.h"

#include <fmt/core.h>

#include "engine/nodes/particles.h"
#include "engine/scene/actions.h"
#include "play/frame/readouts.h"

namespace tessaly {
namespace {

constexpr float kScaleAtHome = 0.8f;

// Pictures count from 1, so index 0 gives color01.png.
std::string pictureOf(int colour) { return fmt::format("color0{}.png", colour + 1); }

}  // namespace

ColorTarget::ColorTarget(Node& screen, int colour, Corner corner)
    : screen_(&screen), colour_(colour), home_{corner == Corner::Right ? kWidth - 56 : 56, kReadoutPlace.y} {
  // Serves as both screen fraction and anchor, so the strip ends flush with its edge: 1 puts its
  // right end at kWidth.
  const float side = corner == Corner::Right ? 1 : 0;
  screen
      .add<Sprite>({.at = Vec2{side * kWidth, home_.y}, .z = 7, .anchor = Vec2{side, 0.5f}, .opacity = 220},
                   "colorBg.png")
      .setFlippedX(corner == Corner::Left);
}

void ColorTarget::addIndicator(Vec2 debut) {
  indicator_ = &screen_->add<Sprite>({.at = debut, .z = 8, .scale = 14, .visible = false}, pictureOf(colour_));
  countdownLabel_ = &screen_->add<Label>({.at = home_, .z = 9, .visible = false}, "", arialBold(45));
}

void ColorTarget::certainColorAni() {
  // The picture waits at scale 14, so on appearing it shrinks to 2.4 and then settles at 2.
  indicator_->setVisible(true);
  indicator_->run(sequence(scaleTo(0.15s, 2.4f, easeIn(2)), scaleTo(0.1s, 2)));
}

void ColorTarget::certainColorParticle() {
  screen_->add<Particles>({.at = indicator_->position(), .z = 7, .scale = 1.6f}, "star_hit_particle.plist");
}

void ColorTarget::flyHome() {
  indicator_->run(
      sequence(scaleTo(0.1s, 2.4f), together(moveTo(0.15s, home_, easeOut(2)), scaleTo(0.15s, kScaleAtHome))));
}

void ColorTarget::change(int colour) {
  colour_ = colour;
  indicator_->setPicture(pictureOf(colour));
  indicator_->run(sequence(scaleTo(0.1s, 1.5f), scaleTo(0.1s, kScaleAtHome)));
}

void ColorTarget::showCountdown(int seconds) {
  countdownLabel_->setText(std::to_string(seconds));
  // The text is set even while hidden: 4 stays out of sight, 3 shows.
  countdownLabel_->setVisible(seconds <= 3);
}

}  // namespace tessaly
