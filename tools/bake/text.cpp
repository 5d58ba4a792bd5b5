/*
 * Cuts text into lines, words and separated pieces, each returned as a copy.
 */
#include "bake/text.h"

#include <iterator>
#include <sstream>

namespace tessaly::bake {

std::vector<Line> linesOf(const std::string& text) {
  std::vector<Line> lines;
  int number = 0;
  for (std::string& line : split(text, '\n')) {
    // Skipped lines count too, so that error messages give the number an editor shows.
    ++number;
    if (line.ends_with('\r')) line.pop_back();
    const auto first = line.find_first_not_of(" \t");
    // Only a # that comes first makes a comment; a later one stays in the text.
    if (first != std::string::npos && line[first] != '#') lines.push_back({number, std::move(line)});
  }
  return lines;
}

std::vector<std::string> wordsOf(const std::string& text) {
  std::istringstream in(text);
  return {std::istream_iterator<std::string>(in), {}};
}

// An empty piece is kept between separators but not at the end: "a,,b" gives three pieces, "a,"
// one, and an empty text none.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream in(text);
  for (std::string piece; std::getline(in, piece, separator);) pieces.push_back(piece);
  return pieces;
}

}  // namespace tessaly::bake
