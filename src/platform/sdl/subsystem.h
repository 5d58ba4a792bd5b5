#pragma once

#include <SDL.h>

namespace tessaly {

/// Keeps one of SDL's subsystems running for as long as it lives.
class Subsystem {
 public:
  explicit Subsystem(Uint32 which) : running_(SDL_InitSubSystem(which) == 0 ? which : 0) {}
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() { SDL_QuitSubSystem(running_); }

  bool isRunning() const { return running_ != 0; }

 private:
  Uint32 running_;
};

}  // namespace tessaly
