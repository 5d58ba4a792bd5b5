#pragma once

#include "play/families/stream_mode.h"

namespace tessaly {

struct TurningLevel;

/// Turning, NORMAL: the field turns over at a steady period from the first tap, while the score stays upright at the
/// top.
class Mode24 : public StreamMode {
 public:
  explicit Mode24(Context& context);

 protected:
  Mode24(Context& context, const TurningLevel& level) : StreamMode(context), level_(level) {}

 private:
  ModeTraits traits() const override;
  Parts parts() const override;
  StreamBoard::Rules boardRules() const override;
  void Win() override;

  const TurningLevel& level_;
};

/// Turning, FASTER: a quicker stream that turns twice as often.
class Mode24b final : public Mode24 {
 public:
  explicit Mode24b(Context& context);
};

/// Turning, INFERNO: six columns, and the panel is played again at once.
class Mode24c final : public Mode24 {
 public:
  explicit Mode24c(Context& context);
};

}  // namespace tessaly
