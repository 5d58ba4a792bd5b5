/*
 * Joins the song list to the strip, replays its entrance whenever its page is turned to, and stops
 * the playing song before leading back to the options.
 */
#include "menu/song_page.h"

#include "menu/option_row.h"
#include "menu/song_list.h"

namespace tessaly {

void addSongPage(MenuStrip& strip) {
  auto& songList = strip.add<TableViewLayerSongs>({.z = 2}, strip.musicManage());
  strip.whenTurnedTo(StripPage::Songs, [&songList] { songList.Ani(); });
  strip.whenTouched(StripPage::Songs, addBackRow(strip, StripPage::Songs, 5), [&strip] {
    strip.musicManage().stopAutoPlay();
    strip.turnTo(StripPage::Options);
  });
}

}  // namespace tessaly
