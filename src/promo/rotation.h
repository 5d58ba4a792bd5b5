#pragma once

#include <vector>

#include "promo/feed.h"

namespace tessaly {

class Settings;

/// Whose turn it is among the promoted apps. The position outlives the program, and starts afresh every day.
class Rotation {
 public:
  Rotation(Settings& settings, int dayOfYear);

  /// Behind those it has.
  void add(const std::vector<tagMsgContent>& entries);
  /// Moves on to the next entry, or past it if that promotes this very game. Null while there are none.
  const tagMsgContent* advance();
  /// After `advance`: that entry keeps its turn.
  void stepBack();

 private:
  Settings& settings_;
  std::vector<tagMsgContent> promoEntries_;
};

}  // namespace tessaly
