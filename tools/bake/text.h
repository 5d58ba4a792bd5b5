// Cutting up the sources that are plain text.
#pragma once

#include <string>
#include <vector>

namespace tessaly::bake {

struct Line {
  int number;
  std::string text;
};

// The lines that say something: not blank ones, nor comments, which start with #.
std::vector<Line> linesOf(const std::string& text);

std::vector<std::string> wordsOf(const std::string& text);
std::vector<std::string> split(const std::string& text, char separator);

}  // namespace tessaly::bake
