/*
 * Hides one random tile in each band of rows under the outermost coat. A tap there counts no tile:
 * it reaches onCoverHit, which swaps the coat for the next one in, or bares the tile after the
 * last.
 */
#include "modes/classic/covered_trial.h"

#include <algorithm>
#include <array>

#include "engine/content/assets.h"
#include "play/effects/icing.h"

namespace tessaly {
namespace {

// One tile is covered between each two of these rows. The first row never is, so the clock runs at every break.
constexpr std::array kBandEdges{1, 3, 11, 19, 27, 35, 43, 50};

}  // namespace

StepBoard::Rules CoveredTrial::boardRules() const {
  return {.target = target(), .rows = StepBoard::Rows::BuiltWhole, .wrongBand = 40};
}

void CoveredTrial::CreateTiles() {
  TimeTrial::CreateTiles();
  for (std::size_t band = 0; band + 1 < kBandEdges.size(); ++band) {
    ColorLayer& tile = board().tile(random().getRandomNumber(kBandEdges[band], kBandEdges[band + 1]));
    tile.setZ(kGridDepth + 1);
    putOn(cover_.coats.front(), tile);
  }
}

void CoveredTrial::onCoverHit(ColorLayer& tile) {
  // The tag must belong to a coat, since the + 1 relies on a match. With tags 9 and 99, a 9 leads
  // to the second coat and a 99 to end(), so nothing is put on.
  const auto beneath = std::ranges::find(cover_.coats, tile.tag(), &Coat::tag) + 1;
  board().uncover(tile);
  if (beneath != cover_.coats.end()) putOn(*beneath, tile);
  addSplinters(*this, tile.center(), cover_.burst);
  musicManage.play(Effect::brokenSound);
}

void CoveredTrial::putOn(const Coat& coat, Node& tile) {
  tile.setTag(coat.tag);
  addFacing(tile, context().assets.picture(coat.picture));
}

void CoveredTrial::decorate(ResultPanel& panel) {
  panel.setColor(kBlack);
  panel.addBackdrop(cover_.backdrop);
}

}  // namespace tessaly
