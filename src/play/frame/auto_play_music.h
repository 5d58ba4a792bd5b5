#pragma once

#include "play/frame/part.h"

namespace tessaly {

/// The song plays by itself, a note each `every`, from the start of the run to its end: for games whose touches
/// steer rather than strike.
class AutoPlayMusic final : public Part {
 public:
  struct Rules {
    using Effect = AutoPlayMusic;

    Seconds every = 0.2s;
  };

  AutoPlayMusic(Context& context, PartHost& host, const Rules& rules) : Part(context, host), rules_(rules) {}

  void begin() override { every(rules_.every, &AutoPlayMusic::autoPlayMusic); }
  void stop() override { unschedule(&AutoPlayMusic::autoPlayMusic); }

 private:
  void autoPlayMusic() { host().music().playMusic(); }

  Rules rules_;
};

}  // namespace tessaly
