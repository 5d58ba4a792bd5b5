/*
 * Chooses entries by a turn counter kept in the settings, while the entries themselves live only
 * in memory. The counter is mapped to the list by remainder, so it stays usable when the list
 * changes its length.
 */
#include "promo/rotation.h"

#include <limits>

#include "engine/core/settings.h"
#include "services/bridge_ad.h"

namespace tessaly {
namespace {

constexpr std::string_view kDayKey = "yDay";
/// Counts the turns taken; it is not reduced to the length of the list, which changes.
constexpr std::string_view kPositionKey = "curImgId";
constexpr int kBeforeFirst = -1;

}  // namespace

Rotation::Rotation(Settings& settings, int dayOfYear) : settings_(settings) {
  if (settings_.get(kDayKey, 0) == dayOfYear) return;
  settings_.set(kPositionKey, kBeforeFirst);
  settings_.set(kDayKey, dayOfYear);
}

void Rotation::add(const std::vector<tagMsgContent>& entries) {
  promoEntries_.insert(promoEntries_.end(), entries.begin(), entries.end());
}

const tagMsgContent* Rotation::advance() {
  if (promoEntries_.empty()) return nullptr;
  int turn = settings_.get(kPositionKey, kBeforeFirst);
  // Up to two increments follow, so the largest turn allowed here just reaches the maximum of int.
  const bool damaged = turn < kBeforeFirst || turn > std::numeric_limits<int>::max() - 2;
  if (damaged) turn = kBeforeFirst;

  // From -1 the first turn is entry 0; with three entries, turn 8 is entry 2.
  const auto next = [&] { return &promoEntries_[++turn % promoEntries_.size()]; };
  const tagMsgContent* entry = next();
  if (entry->appName == BridgeAd::getPackageName()) entry = next();
  settings_.set(kPositionKey, turn);
  // This points into promoEntries_, so a later add may invalidate it.
  return entry;
}

// One step is enough even after a skip: if advance went from 3 past 4 to 5, this stores 4, and the
// next advance gives 5 again.
void Rotation::stepBack() { settings_.set(kPositionKey, settings_.get(kPositionKey, 0) - 1); }

}  // namespace tessaly
