/*
 * Turns every tenth new row into four marks, of which the player may pick one. onTileMade hangs
 * the marks on the row's tile and keeps them in marks_; takeTouch finds the one touched and hands
 * it to payBonus, or to explode if it carries the bomb. bonusTile_ and marks_ point to nodes of
 * the current bonus row and are cleared when its tile leaves, marks_ already when a prize is paid.
 */
#include "modes/twists/surprise.h"

#include <fmt/core.h>

#include <array>

#include "engine/nodes/particles.h"
#include "engine/scene/actions.h"

namespace tessaly {
namespace {

constexpr int kMarkTag = 9;
constexpr int kBombCarrierTag = 10;
constexpr int kBombTag = 11;
constexpr int kBonusEvery = 10;
constexpr Rgb kPrizeGrey{150, 150, 150};

ModeTraits surpriseTraits(std::string_view variant, const Text& caption) {
  return {
      .title = {"Surprise Mode", "惊喜模式"},
      .caption = Caption{.text = caption},
      .playCounter = fmt::format("surprise_{}", variant),
      .best = Record::highestScore(variant == "bomb" ? "bestNumMode22b" : "bestNumMode22"),
      .help = Help{.beginnerKey = variant == "bomb" ? "beginnerMode22b" : "beginnerMode22",
                   .hint = {"The UNKNOWN tiles will give you a big surprise.", "点击问号块儿会有额外惊喜哦."},
                   .hintSize = {29, 35}},
      .exits = {.returnPage = MenuPage::Second},
  };
}

}  // namespace

ModeTraits Mode22::traits() const { return surpriseTraits("normal", {"NORMAL", "普通"}); }
ModeTraits Mode22b::traits() const { return surpriseTraits("bomb", {"BOMB", "炸弹"}); }

void Mode22::onTileMade(ColorLayer& tile, int row) {
  // Rows 20 and 30 qualify if they lie beyond the starting rows, but not while the score is still
  // zero.
  if (row <= board().startingRows() || row % kBonusEvery != 0 || score <= 0) return;
  // Tapped from the start, since the row is played through its marks and not by a tap on the tile.
  StreamBoard::setState(tile, TileState::Tapped);
  // -1 matches no k below, so no mark gets a bomb.
  const int bomb = hidesBomb() ? random().getRandomNumber(0, 4) : -1;
  bonusTile_ = &tile;
  marks_.clear();
  const Size cell = tile.size();
  for (int k = 0; k < 4; ++k) {
    // The marks are children of the tile, so its x is taken off. With cells 160 wide and the tile
    // at 320, the first mark goes to -240, which is 80 on the board.
    const Vec2 centre{static_cast<float>(k) * cell.width + cell.width / 2 - tile.x(), cell.height / 2};
    Sprite& mark = tile.add<Sprite>({.at = centre, .z = 2, .tag = kMarkTag}, "surprise.png");
    if (k == bomb) {
      mark.setTag(kBombCarrierTag);
      mark.add<Sprite>({.at = mark.size().center(), .z = 1, .opacity = 50, .tag = kBombTag}, "sp_bomb.png");
    }
    marks_.push_back(&mark);
  }
}

StreamMode::Fate Mode22::onTileLeft(ColorLayer& tile) {
  // Done before the base deals with the tile, so that neither pointer outlives the bonus row.
  if (&tile == bonusTile_) {
    bonusTile_ = nullptr;
    marks_.clear();
  }
  return StreamMode::onTileLeft(tile);
}

bool Mode22::takeTouch(Vec2 at) {
  // Holds when there is no bonus row or its prize has been paid; the touch is then not taken here.
  if (marks_.size() != 4) return false;
  for (Sprite* mark : marks_) {
    // onBoard gives the centre of the mark, and half the size leads to its lower left corner.
    const Rect box{onBoard(*mark) - mark->size().center(), mark->size()};
    if (!box.contains(at)) continue;
    if (mark->tag() == kBombCarrierTag) {
      explode(*mark);
    } else {
      payBonus(*mark, at);
    }
    return true;
  }
  return false;
}

void Mode22::payBonus(Sprite& mark, Vec2 at) {
  ColorLayer& tile = *bonusTile_;
  tile.setColor(kPrizeGrey);
  // The tile goes under the picked mark; the other marks stay where they are.
  const float shift = onBoard(mark).x - tile.width() / 2 - tile.x();
  // A tile at 320 with a picked mark centred at 80 shifts by -240 if it is 160 wide, and the marks
  // shift by 240 within it. The shift is worked out first because onBoard depends on the tile's
  // position.
  tile.shift({shift, 0});
  for (Sprite* other : marks_) other->shift({-shift, 0});

  struct Prize {
    int points;
    std::string_view popUp;
  };
  // The repeats set the odds: of ten entries one pays 20, two pay 10, three pay 5 and four pay 2.
  static constexpr std::array kPrizes{Prize{20, "addNum20.png"}, Prize{10, "addNum10.png"}, Prize{10, "addNum10.png"},
                                      Prize{5, "addNum5.png"},   Prize{5, "addNum5.png"},   Prize{5, "addNum5.png"},
                                      Prize{2, "addNum2.png"},   Prize{2, "addNum2.png"},   Prize{2, "addNum2.png"},
                                      Prize{2, "addNum2.png"}};
  const Prize& prize = kPrizes.at(static_cast<std::size_t>(random().getRandomNumber(0, 10)));
  std::string picture;
  switch (prize.points) {
    case 20: picture = "sp20_0.jpg"; break;
    case 10: picture = "sp10_0.jpg"; break;
    case 5: picture = fmt::format("sp5_{}.jpg", random().getRandomNumber(0, 1)); break;
    default: picture = fmt::format("sp2_{}.jpg", random().getRandomNumber(0, 3)); break;
  }
  ScoreAni(at + Vec2{0, 0.65f * tile.height()}, prize.popUp);
  addScore(prize.points);
  tile.add<Sprite>({.at = tile.size().center(), .z = 1}, picture);
  addSurpriseParticle(mark);
  musicManage.play(Effect::surpriseSound);

  // Taken out before its removal, so that the loop below runs only over marks that still exist.
  std::erase(marks_, &mark);
  mark.remove();
  for (Sprite* other : marks_) other->run(sequence(scaleTo(0.1s, 1.1f), scaleTo(0.2s, 0.01f), removeSelf()));
  // The shrinking marks remove themselves later, so their pointers are dropped now, which also
  // closes the row to further picks.
  marks_.clear();
}

void Mode22::explode(Sprite& mark) {
  Node& bomb = *mark.childByTag(kBombTag);
  bomb.setOpacity(255);
  addSurpriseParticle(mark);
  end(1.3s, Ending::GameOver);
  scorePlate->remove();
  // The white layer lies at depth 0, below the bomb at depth 1.
  mark.add<ColorLayer>({.z = 0}, kWhite, kStandardCell);
  blinkFatal(bomb);
}

void Mode22::addSurpriseParticle(const Sprite& mark) {
  // Over the score, not among the tiles.
  add<Particles>({.at = board().toParent()(onBoard(mark)), .z = 10, .scale = 1.6f}, "surpriseParticle.plist");
}

void Mode22::ScoreAni(Vec2 at, std::string_view picture) {
  add<Sprite>({.at = at, .z = 12, .scale = 0.1f}, picture)
      .run(sequence(scaleTo(0.08s, 1.9f), scaleTo(0.08s, 1.3f), delay(0.3s), scaleTo(0.1s, 1.8f), scaleTo(0.08s, 0.01f),
                    removeSelf()));
}

}  // namespace tessaly
