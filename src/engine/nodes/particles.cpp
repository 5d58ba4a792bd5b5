/*
 * Plays a particle effect. Each tick emits what the recipe's rate makes due, moves the particles
 * and drops those past their lifespan; painting works out size, rotation and colour from a
 * particle's age. Those values are drawn at birth, so a change of colours reaches only particles
 * emitted later.
 */
#include "engine/nodes/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/content/assets.h"
#include "engine/scene/painter.h"

namespace tessaly {
namespace {

constexpr float kStep = 1.0f / kTicksPerSecond;

}  // namespace

Particles::Particles(Context& context, std::string_view file, WhenDone whenDone)
    : Node(context),
      file_(file),
      recipe_(context.assets.plist(file)),
      whenDone_(whenDone),
      random_(static_cast<std::uint64_t>(Random(context.random).next())) {
  if (!recipe_.texture.empty()) picture_ = context.assets.picture(recipe_.texture);
  everyTick(&Particles::update);
}

void Particles::update() {
  if (emitting_) {
    // due_ carries fractions over to the next tick: at 0.4 a tick the first particle comes on the
    // third, and 0.2 stays.
    due_ += recipe_.emissionRate * kStep;
    for (; due_ >= 1 && static_cast<float>(particles_.size()) < recipe_.maxParticles; --due_) {
      particles_.push_back(emit());
    }
    // While the effect is full, no more than one particle stays due, so that room opening later is
    // not filled in a burst.
    due_ = std::min(due_, 1.0f);
    // A negative duration emits until stopEmitting is called.
    emitting_ = recipe_.duration < 0 || ++ticks_ < ticksIn(Seconds(recipe_.duration));
  }

  for (Particle& particle : particles_) {
    Vec2 acceleration = recipe_.gravity;
    // A particle exactly at the centre has no direction to be pushed in, and its length of 0 would
    // be a divisor.
    if (recipe_.radialAcceleration != 0 && particle.at != Vec2{}) {
      acceleration += particle.at * (recipe_.radialAcceleration / particle.at.length());
    }
    particle.velocity += acceleration * kStep;
    particle.at += particle.velocity * kStep;
    particle.age += kStep;
  }
  // Runs after ageing, so what is left to paint is younger than its lifespan, and the share worked
  // out there stays below 1.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });

  if (!emitting_ && particles_.empty() && whenDone_ == WhenDone::Remove) remove();
}

Particles::Particle Particles::emit() {
  const auto span = [this](const Varied& start, const Varied& finish) {
    return Span{start.draw(random_), finish.draw(random_)};
  };
  const auto channel = [&](std::size_t i) { return span(recipe_.startColor[i], recipe_.finishColor[i]); };
  const Affine heading = Affine::scaleAndTurn(1, -recipe_.angle.draw(random_));
  return {.at = {recipe_.sourceVariance.x * random_.spread(), recipe_.sourceVariance.y * random_.spread()},
          .velocity = heading({recipe_.speed.draw(random_), 0}),
          .lifespan = recipe_.lifespan.draw(random_),
          .size = span(recipe_.startSize, recipe_.finishSize),
          .rotation = span(recipe_.startRotation, recipe_.finishRotation),
          .color = {channel(0), channel(1), channel(2), channel(3)},
          .origin = position()};
}

void Particles::setColors(Rgba start, Rgba finish) {
  const auto set = [](std::array<Varied, 4>& channels, Rgba color) {
    const std::array<std::uint8_t, 4> values{color.rgb.r, color.rgb.g, color.rgb.b, color.alpha};
    // The recipe holds channels from 0 to 1, which paint multiplies by 255 again.
    for (std::size_t i = 0; i < channels.size(); ++i) channels[i].mean = static_cast<float>(values[i]) / 255;
  };
  set(recipe_.startColor, start);
  set(recipe_.finishColor, finish);
}

void Particles::paint(Painter& painter, const Affine& toScreen) const {
  if (!picture_.texture) return;
  const Size source = picture_.source.size;
  for (const Particle& particle : particles_) {
    const auto now = [share = particle.age / particle.lifespan](Span span) {
      return span.start + (span.finish - span.start) * share;
    };
    const auto channel = [&](std::size_t i) {
      return static_cast<std::uint8_t>(255 * std::clamp(now(particle.color[i]), 0.0f, 1.0f));
    };
    const Affine shape =
        Affine::scaleAndTurn(std::max(0.0f, now(particle.size)) / source.width, now(particle.rotation));
    // The emitter's way since the particle's birth is in the parent's space, so it is divided by
    // the scale. If the emitter has moved 10 to the right at scale 2, the particle is drawn 5
    // further left in the emitter's own space.
    const Vec2 left = positions_ == Positions::Free ? particle.origin - position() : Vec2{};
    const Vec2 at = particle.at + Vec2{left.x / scale().x, left.y / scale().y};
    // Read from the right: the picture is centred on the origin, then scaled and turned, then
    // moved to its particle, so it turns about its own middle.
    painter.drawTexture(toScreen * Affine::translation(at) * shape * Affine::translation(-source.center()),
                        *picture_.texture, picture_.source, {channel(0), channel(1), channel(2), channel(3)},
                        recipe_.blend);
  }
}

}  // namespace tessaly
