#pragma once

#include "engine/nodes/label.h"
#include "play/frame/part.h"

namespace tessaly {

/// Red words high on the screen that announce a twist: they appear after `delay`, stay for `hold` and float away.
class WarningLabel final : public Label {
 public:
  static constexpr Vec2 kPlace = kWindow.at({0.5f, 0.8f});
  static constexpr int kDepth = 9;

  WarningLabel(Context& context, Seconds delay, const Text& text, const Localized<float>& size = {46, 50},
               Seconds hold = 2s, Seconds floatAway = 0.6s);

 private:
  void warningAni();
  void warningAni2();

  Seconds hold_;
  Seconds floatAway_;
};

/// A warning that comes with the run, `delay` after its start.
class Warning final : public Part {
 public:
  struct Rules {
    using Effect = Warning;

    Text text;
    Seconds delay = 2s;
    Localized<float> size{46, 50};
    Seconds hold = 2s;
    Seconds floatAway = 0.6s;
  };

  Warning(Context& context, PartHost& host, const Rules& rules) : Part(context, host), rules_(rules) {}

  void begin() override {
    host().view().add<WarningLabel>({.z = WarningLabel::kDepth}, rules_.delay, rules_.text, rules_.size, rules_.hold,
                                    rules_.floatAway);
  }

 private:
  Rules rules_;
};

}  // namespace tessaly
