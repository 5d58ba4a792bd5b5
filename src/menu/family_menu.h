#pragma once

#include "menu/families.h"
#include "menu/menu_strip.h"

namespace tessaly {

/// The sub-mode buttons of one family. They fly out of its tile, which is lifted above a shade, and a touch anywhere
/// else pulls them back in.
class FamilyMenu final : public Node {
 public:
  /// Just above the shade.
  static constexpr int kDepth = 7;

  /// What else on the strip takes part.
  struct Pieces {
    Node& square;  ///< The topmost piece of the tile's face.
    Node& label;
    Node& shade;
  };

  /// One shade, over all mode pages, serves every family.
  static Node& addShade(MenuStrip& strip);

  FamilyMenu(Context& context, MenuStrip& strip, const Family& family, const Pieces& pieces);

  void open();

 private:
  enum class State { Closed, Opening, Open, Closing };

  void close();
  void hide();
  /// Where the buttons wait while the menu is closed.
  Vec2 home() const { return pieces_.label.position(); }

  MenuStrip& strip_;
  const Family& family_;
  Pieces pieces_;
  int squareDepth_;
  int labelDepth_;
  State state_ = State::Closed;
};

}  // namespace tessaly
