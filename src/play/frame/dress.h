// How a game looks around its play.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "play/boards/tile_field.h"
#include "play/frame/result_panel.h"

namespace tessaly {

/// How a run came to its end: `Win` is the end that the game was played for (the target, or the stream's miss),
/// `GameOver` the wrong touch or the crash.
enum class Ending { Win, GameOver };

/// The title of a result panel: the mode's name, or a band of pictures in its place.
struct IconBand {
  std::vector<std::string> pictures;  ///< Stems of frames of the sheet: "mix_classic", or in Chinese "mix_classicCN".
  std::string sheet;
};
using PanelTitle = std::variant<std::monostate, IconBand>;

/// How a game looks: its tiles, what lies behind it, the panel's picture for each ending, and the title there.
/// The default dress is the player's: their tiles, their background, the mode's name.
struct Dress {
  const TileLook* tiles = &playerTiles();  ///< Owned by the mode where it is not the player's.
  /// The shop's background and the diamond bar stay out of sight.
  bool hidesServices = false;
  /// Lays what lies behind the game, once the screen's colour is there.
  std::function<void(Node& screen)> background;
  /// Lays a picture on the panel, under its content.
  std::function<void(ResultPanel& panel, Ending ending)> panelPicture;
  PanelTitle title;
  /// Words at the title's upper right, as the sub-mode's caption stands.
  std::optional<Caption> titleBadge;
};

}  // namespace tessaly
