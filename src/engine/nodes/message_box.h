#pragma once

#include <string_view>

#include "engine/nodes/layer.h"
#include "engine/ports/graphics.h"

namespace tessaly {

/// A rounded card with a rounded button that stands on its shadow.
struct MessageLook {
  Rgb card = kWhite;
  Rgb edge{223, 226, 242};
  Rgb ink{35, 38, 74};
  Rgb button{30, 150, 255};
  Rgb buttonInk = kWhite;
  Font titleFont{"Arial-BoldMT", 38};
  Font textFont{"arial", 30};
  Font buttonFont{"Arial-BoldMT", 38};
  float cornerRadius = 36;
};

/// Dims the window and takes every touch until its button is pressed. Either text may be empty.
class MessageBox final : public ColorLayer {
 public:
  MessageBox(Context& context, std::string_view title, std::string_view text, const MessageLook& look = {});

  bool onTouchBegan(const Touch& /*touch*/) override { return true; }
  void onTouchEnded(const Touch& touch) override;
  bool onWheel(Vec2 /*at*/, Vec2 /*notches*/) override { return true; }

 private:
  Node* button_ = nullptr;
};

}  // namespace tessaly
