/*
 * Moves whole files as raw bytes, and throws when one cannot be read or written.
 */
#include "bake/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tessaly::bake {

std::string readFile(const Path& file) {
  std::ifstream in(file, std::ios::binary);
  // Linux lets a folder be opened as a stream, so a stream that opened is not proof enough.
  if (!in || !is_regular_file(file)) fail("cannot read {}", file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void writeFile(const Path& file, std::string_view bytes) {
  const Path draft = file.string() + ".draft";
  std::ofstream out(draft, std::ios::binary);
  out << bytes;
  // Closing flushes the last bytes, so a full disk shows in the check before the rename.
  out.close();
  if (!out) fail("cannot write {}", file.string());
  std::filesystem::rename(draft, file);
}

std::vector<Path> filesUnder(const Path& folder, std::string_view suffix) {
  std::vector<Path> files;
  if (!is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().string().ends_with(suffix)) files.push_back(entry.path());
  }
  // Directories are walked in no set order.
  std::ranges::sort(files);
  return files;
}

}  // namespace tessaly::bake
