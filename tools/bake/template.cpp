/*
 * Expands a source file by recursion: filling a file fills its text, and each mark in that text
 * leads to a cell or another file, which is filled in turn. The row stays the same all the way
 * down, while the folder changes with each pasted file.
 */
#include "bake/template.h"

namespace tessaly::bake {
namespace {

constexpr std::string_view kOpen = "{{";
constexpr std::string_view kClose = "}}";
constexpr int kMaxDepth = 32;
constexpr auto kNowhere = std::string_view::npos;

std::string without(std::string text, std::string_view open, std::string_view close) {
  // The search resumes at `start`, where the text after the removed piece now begins.
  for (auto start = text.find(open); start != kNowhere; start = text.find(open, start)) {
    const auto end = text.find(close, start);
    if (end == kNowhere) fail("{} is never closed", open);
    text.erase(start, end + close.size() - start);
  }
  return text;
}

// The place of the "}}" that closes the mark at the start of `text`.
std::size_t endOfMark(std::string_view text) {
  int open = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text.substr(at).starts_with(kOpen)) {
      ++open;
      ++at;
    } else if (text.substr(at).starts_with(kClose)) {
      // Counting pairs finds the outer end: in "{{a{{b}}}}" the count goes 1, 2, 1, 0 and the
      // result is 8. Stepping over the second brace keeps it from being read as the start of
      // another pair.
      if (--open == 0) return at;
      ++at;
    }
  }
  fail("the mark {}... is never closed", text.substr(0, 20));
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  return first == kNowhere ? "" : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

std::string fillFile(const Path& file, const Row& row, int depth);

std::string fillText(std::string_view text, const Path& folder, const Row& row, int depth) {
  // Each nested mark, cell and file adds a level, so a loop among them stops here instead of
  // exhausting the stack.
  if (depth > kMaxDepth) fail("a file or a cell pastes itself");
  std::string filled;
  for (auto start = text.find(kOpen); start != kNowhere; start = text.find(kOpen)) {
    filled += text.substr(0, start);
    text.remove_prefix(start);

    const auto end = endOfMark(text);
    // The inside is filled first, so a name can be put together: with "x" in column b, {{a_{{b}}}}
    // looks up a_x.
    const auto mark = trimmed(fillText(text.substr(kOpen.size(), end - kOpen.size()), folder, row, depth + 1));
    // A path is relative to the file that holds the mark, or, for a mark inside a cell, to the
    // file that used the cell.
    filled += mark.starts_with('>') ? fillFile(folder / trimmed(mark.substr(1)), row, depth + 1)
                                    : fillText(cell(row, mark), folder, row, depth + 1);
    text.remove_prefix(end + kClose.size());
  }
  return filled += text;
}

std::string fillFile(const Path& file, const Row& row, int depth) {
  // A comment may speak of marks, and a declaration is illegal in the middle of a document.
  const auto text = without(without(readFile(file), "<!--", "-->"), "<?xml", "?>");
  return fillText(text, file.parent_path(), row, depth);
}

}  // namespace

std::string fillTemplate(const Path& file, const Row& row) { return fillFile(file, row, 0); }

}  // namespace tessaly::bake
