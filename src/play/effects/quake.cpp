/*
 * Repeats a vertical jolt of the host's view and, where the rules ask for it, moves the tiles to
 * other columns 0.2 seconds after each one starts.
 */
#include "play/effects/quake.h"

#include "engine/scene/actions.h"
#include "play/frame/camera_shock.h"

namespace tessaly {

void Quake::begin() {
  repeat(rules_.first, rules_.every, [this] { Earthquake(); });
}

void Quake::Earthquake() {
  CameraShockBig(host().view(), rules_.strength);
  if (rules_.shuffles) after(0.2s, &Quake::tileMoveX);
}

void Quake::tileMoveX() {
  if (TileField* field = host().field()) shuffleTiles(*field);
}

void shuffleTiles(TileField& field) {
  for (Node* tile : field.fieldTiles()) {
    // Tiles still waiting above the window keep their columns.
    if (tile->y() <= 0 || tile->y() > kHeight) continue;
    tile->setX(field.drawColumnX());
    tile->setScale(0.1f);
    tile->run(sequence(scaleTo(0.1s, 1.2f), scaleTo(0.15s, 1.0f)));
  }
}

}  // namespace tessaly
