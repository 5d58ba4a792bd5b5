// Collects recipes, then brings a folder up to date with them. It knows nothing of pictures or sounds.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "bake/files.h"

namespace tessaly::bake {

struct Recipe {
  Path source;                       // What an error message blames.
  std::vector<std::string> outputs;  // Plain file names.
  std::string ingredients;           // All that the outputs depend on: they are made again when this changes.
  // The bytes of each output, in order. Runs on any thread, and throws if the source is bad.
  std::function<std::vector<std::string>()> make;
};

class Oven {
 public:
  struct Report {
    int baked = 0;
    int removed = 0;
    std::vector<std::string> errors;
  };

  // A new `toolVersion` makes everything out of date.
  Oven(Path folder, std::string toolVersion);

  // Runs `reader` on each source. A source that throws is reported by name, and the others go on.
  void readEach(const std::vector<Path>& sources, const std::function<void(const Path&)>& reader);

  // Throws if another recipe has one of its outputs.
  void add(Recipe recipe);
  bool makes(const std::string& output) const { return sourceOf_.contains(output); }

  // Makes what is absent or out of date, on all cores, and removes what earlier bakes made and no recipe makes now.
  Report bake();

 private:
  using Ledger = std::map<std::string, std::size_t>;  // Each output's fingerprint.

  Ledger readLedger() const;
  void writeLedger(const Ledger& ledger) const;
  std::size_t fingerprint(const Recipe& recipe) const;
  bool isFresh(const Recipe& recipe, const Ledger& ledger) const;
  void make(const Recipe& recipe, Ledger& ledger);
  void blame(const Path& source, const std::exception& error);

  Path folder_;
  std::string toolVersion_;
  std::vector<Recipe> recipes_;
  std::map<std::string, Path> sourceOf_;
  std::mutex mutex_;  // Guards the report and the ledger while recipes are made.
  Report report_;
};

}  // namespace tessaly::bake
