/*
 * Makes the outputs that the ledger in the output folder does not show as fresh. Recipes gather
 * first through add, which also claims their output names; bake then drops the fresh ones and
 * makes the rest on worker threads. A source that fails becomes a line in the report, and the
 * others go on. The threads share the ledger and the report, and change them under the mutex.
 */
#include "bake/oven.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

namespace tessaly::bake {
namespace {

constexpr auto kLedgerName = ".baked";
constexpr std::size_t kUnfinished = 0;

// The threads share one counter, so each index is worked once. They join as the vector is
// destroyed, so the call returns after the last is done. An exception that left `work` would end
// the program.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::jthread([&] {
      for (std::size_t i = next++; i < count; i = next++) work(i);
    });
  }
}

bool isPlainName(const std::string& name) {
  return !name.empty() && !name.starts_with('.') && name.find('/') == std::string::npos;
}

}  // namespace

Oven::Oven(Path folder, std::string toolVersion) : folder_(std::move(folder)), toolVersion_(std::move(toolVersion)) {}

void Oven::readEach(const std::vector<Path>& sources, const std::function<void(const Path&)>& reader) {
  for (const Path& source : sources) {
    try {
      reader(source);
    } catch (const std::exception& error) {
      blame(source, error);
    }
  }
}

void Oven::add(Recipe recipe) {
  for (const auto& output : recipe.outputs) {
    if (!isPlainName(output)) fail("\"{}\" is not a plain file name", output);
    if (makes(output)) fail("{} is also made by {}", output, sourceOf_.at(output).string());
  }
  // Recorded only after every output has passed, so a refused recipe claims no name.
  for (const auto& output : recipe.outputs) sourceOf_[output] = recipe.source;
  recipes_.push_back(std::move(recipe));
}

Oven::Report Oven::bake() {
  create_directories(folder_);
  Ledger ledger = readLedger();

  std::erase_if(ledger, [&](const auto& entry) {
    if (makes(entry.first)) return false;
    report_.removed += remove(folder_ / entry.first);
    return true;
  });

  // What is due is written down first, so that a bake that is interrupted leaves nothing that passes for fresh.
  std::erase_if(recipes_, [&](const Recipe& recipe) { return isFresh(recipe, ledger); });
  for (const Recipe& recipe : recipes_) {
    for (const auto& output : recipe.outputs) ledger[output] = kUnfinished;
  }
  writeLedger(ledger);

  inParallel(recipes_.size(), [&](std::size_t i) { make(recipes_[i], ledger); });
  writeLedger(ledger);

  std::ranges::sort(report_.errors);
  return report_;
}

Oven::Ledger Oven::readLedger() const {
  Ledger ledger;
  std::ifstream in(folder_ / kLedgerName);
  std::size_t print = 0;
  // The rest of the line is the name, so `12 my song.ogg` gives 12 and a name with a space in it.
  // An absent ledger reads as an empty one.
  for (std::string name; in >> print >> std::ws && std::getline(in, name);) {
    // Names from here may be deleted, so one that could lead out of the folder is dropped.
    if (isPlainName(name)) ledger[name] = print;
  }
  return ledger;
}

void Oven::writeLedger(const Ledger& ledger) const {
  std::string text;
  for (const auto& [name, print] : ledger) text += fmt::format("{} {}\n", print, name);
  writeFile(folder_ / kLedgerName, text);
}

std::size_t Oven::fingerprint(const Recipe& recipe) const {
  return std::hash<std::string>{}(toolVersion_ + recipe.ingredients);
}

bool Oven::isFresh(const Recipe& recipe, const Ledger& ledger) const {
  return std::ranges::all_of(recipe.outputs, [&](const std::string& output) {
    const auto entry = ledger.find(output);
    return entry != ledger.end() && entry->second == fingerprint(recipe) && exists(folder_ / output);
  });
}

void Oven::make(const Recipe& recipe, Ledger& ledger) {
  try {
    const std::vector<std::string> files = recipe.make();
    for (std::size_t i = 0; i < recipe.outputs.size(); ++i) writeFile(folder_ / recipe.outputs[i], files.at(i));

    // Taken after the slow part, so that recipes run side by side. Unwinding releases it before
    // the catch below calls blame, which locks the same mutex.
    const std::scoped_lock lock(mutex_);
    for (const auto& output : recipe.outputs) ledger[output] = fingerprint(recipe);
    report_.baked += static_cast<int>(recipe.outputs.size());
  } catch (const std::exception& error) {
    blame(recipe.source, error);
  }
}

void Oven::blame(const Path& source, const std::exception& error) {
  const std::scoped_lock lock(mutex_);
  report_.errors.push_back(fmt::format("{}: error: {}", source.string(), error.what()));
}

}  // namespace tessaly::bake
