/*
 * Shows the songs as a vertical list in which one row is marked as chosen. The stored song number
 * is the only record of the choice: fillRow compares each row with it, and choose changes it and
 * has the list rebuilt. Row numbers and song numbers differ by one because the random choice takes
 * the first row, and songOf is the one place that converts them.
 */
#include "menu/song_list.h"

#include "engine/core/settings.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "menu/menu_strip.h"
#include "menu/menu_style.h"
#include "services/house_style.h"
#include "services/songs.h"

namespace tessaly {
namespace {

// The list begins one tile height up and is that much shorter, which leaves the lowest row of the
// page free for the way back.
constexpr Vec2 kCorner = onPage(StripPage::Songs, {0, kMenuTileHeight});
constexpr Size kView{kWidth, kHeight - kMenuTileHeight};
constexpr Size kCell{kWidth, 150};
/// Lower than its cell, so that the grey behind the list shows as a line between rows.
constexpr Size kRow{kWidth, 148};
constexpr int kNumberTag = 123;

// Row 1 is song 0, row 2 is song 1, and so on.
constexpr int songOf(int row) { return row == 0 ? kRandomSong : row - 1; }

}  // namespace

TableViewLayerSongs::TableViewLayerSongs(Context& context, MusicManage& musicManage)
    : Layer(context), musicManage_(musicManage) {
  add<ColorLayer>({.at = kCorner}, Rgb{180, 180, 180}, kView);
  tableView_ = &add<ListView>({.at = kCorner}, ListView::Direction::Vertical, kView,
                              ListView::Cells{.count = 1 + kSongCount,
                                              .size = kCell,
                                              .fill = [this](Node& cell, int row) { fillRow(cell, row); },
                                              .onTap = [this](int row) { choose(row); }});
}

void TableViewLayerSongs::Ani() { tableView_->sweepFromEnd(0.6s); }

void TableViewLayerSongs::fillRow(Node& cell, int row) const {
  constexpr Vec2 kMiddle = kRow.center();
  const int song = songOf(row);
  Node& face = cell.add<ColorLayer>({}, kWhite, kRow);

  // With nothing stored yet, the fallback marks the "Random" row.
  const bool isChosen = song == settings().get(kSongKey, kRandomSong);
  Node& marker = face.add<ColorLayer>({.tag = row, .visible = isChosen}, Rgb{140, 228, 27}, kRow);
  Node& check = marker.add<Sprite>({.z = 1}, "tileColorSelect.png");
  // Placed in a second step because the position depends on the sprite's own width.
  check.setPosition({kWidth - check.width(), kMiddle.y});

  if (song == kRandomSong) {
    face.add<Label>({.at = kMiddle, .z = 4, .color = Rgb{20, 83, 242}}, tr({"Random", "随机"}), arial(50));
    // Must stop here, as the random choice is no index into the songs and has no name or number to
    // show.
    return;
  }
  face.add<Label>({.at = kMiddle, .z = 4, .color = kBlack}, songAt(song).name, arial(40));
  // Prints the row, which is the song's number counted from one.
  face.add<Label>({.at = Vec2{30, kMiddle.y}, .z = 4, .color = kBlack, .tag = kNumberTag}, std::to_string(row),
                  Font{"Helvetica", 36});
}

void TableViewLayerSongs::choose(int row) {
  // Stored before the reload, because the rows read the setting to decide which of them is marked.
  // The other order would leave the mark on the old row.
  settings().set(kSongKey, songOf(row));
  tableView_->reload();
  musicManage_.startAutoPlay(songOf(row));
}

}  // namespace tessaly
