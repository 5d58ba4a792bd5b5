#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace tessaly {

using SettingValue = std::variant<int, float, bool>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;

/// A file of the store's own place that it could not use, and where it keeps the file, as it was, instead.
struct SetAside {
  enum class Because {
    Damaged,
    NotTheGames,  ///< Another program's, or of no kind that the game has ever written.
  };

  Because because;
  std::string keptAs;

  bool operator==(const SetAside&) const = default;
};

/// Where the settings outlive the program.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  virtual SettingValues load() = 0;
  /// Keeps all of `changes` or none, and does not make the caller wait for the disk.
  virtual void commit(SettingValues changes) = 0;
  /// Brings the store's own file up to date with all that was committed, in the background. The engine asks at each
  /// change of scene, so that a copy of that file alone is at most one screen behind.
  virtual void checkpoint() {}
  /// How much of what was committed outlives the program.
  enum class Keeping {
    All,
    /// Some of it may not: where the store cannot write at all, or from a commit that it could not write until it has
    /// written all that waits. Held up by another program's lock, it still keeps all for a moment, as what waits is
    /// written once the lock goes; a lock that lasts keeps it from that.
    NotAll,
    /// None: its file is of a newer version of the game, which this one reads and never writes into.
    NoneIntoNewer,
  };
  virtual Keeping keeping() const { return Keeping::All; }
  /// What the store has set aside since it was last asked; each file once. The game then starts afresh.
  virtual std::vector<SetAside> takeSetAside() { return {}; }
};

}  // namespace tessaly
