#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/content/particle_recipe.h"
#include "engine/content/picture.h"
#include "engine/scene/node.h"

namespace tessaly {

/// A particle effect from a file. It removes itself once it has played out.
class Particles : public Node {
 public:
  enum class WhenDone { Remove, Stay };
  /// Whether its particles move with it, or stay where they were emitted in its parent, as a trail does. A trail's
  /// emitter is not turned.
  enum class Positions { Grouped, Free };

  /// Choose `Stay` for an effect that is kept and spoken to later.
  Particles(Context& context, std::string_view file, WhenDone whenDone = WhenDone::Remove);

  const std::string& file() const { return file_; }
  /// Makes no more particles; those in flight finish.
  void stopEmitting() { emitting_ = false; }
  /// Before the first tick.
  void setPositions(Positions positions) { positions_ = positions; }
  /// In place of the file's colours at birth and at the end; their variances stay.
  void setColors(Rgba start, Rgba finish);

  std::string_view kind() const override { return "particles"; }

 protected:
  void paint(Painter& painter, const Affine& toScreen) const override;

 private:
  /// A value at a particle's birth and at its end.
  struct Span {
    float start;
    float finish;
  };
  struct Particle {
    Vec2 at;
    Vec2 velocity;
    float lifespan;
    Span size;
    Span rotation;
    std::array<Span, 4> color;
    Vec2 origin;  ///< Where the emitter stood, of a free particle.
    float age = 0;
  };

  void update();
  Particle emit();

  std::string file_;
  ParticleRecipe recipe_;
  Picture picture_;
  WhenDone whenDone_;
  Positions positions_ = Positions::Grouped;
  Random random_;  ///< Its own, so that decoration never changes the game's draws.
  std::vector<Particle> particles_;
  std::int64_t ticks_ = 0;
  float due_ = 0;
  bool emitting_ = true;
};

}  // namespace tessaly
