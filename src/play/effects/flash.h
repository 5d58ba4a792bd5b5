#pragma once

#include "play/effects/darkness.h"

namespace tessaly {

/// A blinding flash that fades slowly, again and again.
class Flash final : public Part {
 public:
  struct Rules {
    using Effect = Flash;

    Seconds every;
    Seconds glare = 0.5s;  ///< At full white.
    Seconds fade = 3s;
    int z = 9;
  };

  Flash(Context& context, PartHost& host, const Rules& rules);

  void begin() override { every(rules_.every, &Flash::flashbangAni); }
  void stop() override;

 private:
  void flashbangAni();

  Rules rules_;
  Veil& veil_;
};

}  // namespace tessaly
