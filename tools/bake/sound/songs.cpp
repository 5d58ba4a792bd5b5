/*
 * Bakes each .song file into one plist with the same stem. The words are looked up inside the
 * job's function, which holds its own copy of the text.
 */
#include "bake/sound/songs.h"

#include <algorithm>

#include "bake/plist.h"
#include "bake/sound/scale.h"
#include "bake/text.h"

namespace tessaly::bake {
namespace {

std::string songPlist(const std::string& text) {
  const auto scale = gameScale();
  PlistWriter plist;
  int position = 0;
  for (const Line& line : linesOf(text)) {
    for (const std::string& word : wordsOf(line.text)) {
      // A bar takes no number: "C3 | D3" gives the keys "1" and "2".
      if (word == "|") continue;
      const auto note = std::ranges::find(scale, word, &ScaleNote::name);
      if (note == scale.end()) fail("line {}: \"{}\" is not a white key from C3 to B5", line.number, word);
      plist.root().add(std::to_string(++position), note->code);
    }
  }
  // Also reached by a file that holds nothing but comments and bars.
  if (position == 0) fail("the song has no notes");
  return plist.text();
}

}  // namespace

void addSongs(Oven& oven, const Path& folder) {
  oven.readEach(filesUnder(folder, ".song"), [&](const Path& source) {
    const std::string text = readFile(source);
    oven.add({source, {source.stem().string() + ".plist"}, text, [text] { return std::vector{songPlist(text)}; }});
  });
}

}  // namespace tessaly::bake
