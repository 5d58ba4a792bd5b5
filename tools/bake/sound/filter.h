#pragma once

namespace tessaly::bake {

// A two-pole state-variable filter. It stays stable while its cutoff moves, which wobbles and whooshes rely on.
class Filter {
 public:
  struct Bands {
    double low;
    double band;
    double high;
  };

  Bands next(double sample, double cutoffHertz, double resonance = 0.7);

 private:
  double bandState_ = 0;
  double lowState_ = 0;
};

}  // namespace tessaly::bake
