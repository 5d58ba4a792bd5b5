#pragma once

#include "menu/menu_strip.h"

namespace tessaly {

/// Shows a new player that there is more than one page of modes: a banner says so, a finger points at NEXT, and the
/// strip turns to the last page by itself. It draws on the strip, and is a node only for its timers.
class Walkthrough final : public Node {
 public:
  Walkthrough(Context& context, MenuStrip& strip);

  /// Once in each version, as the first mode page slides in. The strip takes no touches until the tour is over.
  void startIfPending();

 private:
  void ready();
  void go();
  void autoNext();
  void realStart();

  MenuStrip& strip_;
  Node& helpFinger_;
  Node* banner_ = nullptr;
};

}  // namespace tessaly
