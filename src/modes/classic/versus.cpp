/*
 * Runs two step boards at once, one in each half of the window, and settles the result between
 * them. Timers lead from the opening through ready and go, whose banners slide in and out, to
 * RealStart. A touch is matched to a seat and passed to that seat's board, whose verdict and
 * progress decide whether the run ends. Seat numbers index kSideBySide, kPlayers, boards_ and
 * readyBanners_ alike, so their orders must agree.
 */
#include "modes/classic/versus.h"

#include <array>
#include <functional>

#include "engine/scene/actions.h"
#include "services/house_style.h"

namespace tessaly {
namespace {

constexpr Size kReadySize{126, kHalfWindow.height};
constexpr float kReadyOvershoot = 30;
// Carries a banner from just outside the window to 30 past the middle: half the window, half the
// banner (63) and the overshoot, so kWidth / 2 + 93. Moving back by 30 then leaves it centred.
constexpr float kReadyWay = kWidth / 2 + kReadySize.width / 2 + kReadyOvershoot;

/// What sets the two players apart, seat by seat.
struct Player {
  Rgb readyColor;
  void (MusicManage::*playNote)();
};
constexpr std::array kPlayers{Player{{190, 43, 23}, &MusicManage::playMusic},
                              Player{{22, 93, 201}, &MusicManage::playMusic2}};

/// 1 where a player's board runs off to their right, -1 to their left.
constexpr float facing(const Seat& seat) { return seat.turn / 90; }

}  // namespace

ModeTraits Mode7::traits() const {
  return {
      .playCounter = "vs", .touch = TouchMode::AllAtOnce, .ratingDepth = 11000, .banner = ModeTraits::Banner::Hidden};
}

void Mode7::CreateTiles() {
  add<ColorLayer>({.at = Vec2{0, kHeight / 2 - 5}, .z = 9999}, Rgb{49, 152, 21}, Size{kWidth, 10});
  for (int player = 0; const Seat& seat : kSideBySide) {
    // Sizes are given as before the quarter turn: three columns together span the half's height,
    // and a cell is a quarter of the window's width long. Tags are kept apart by player, the
    // second board's starting at 10.
    const StepBoard::Rules rules{.target = 50,
                                 .columns = 3,
                                 .cell = {kHalfWindow.height / 3, kWidth / 4},
                                 // A skin falls short of its lane by a little, as the line between the halves is thick.
                                 .skinCover = Size{(kHeight - 10) / 6, kWidth / 4},
                                 .hitTolerance = 70,
                                 .wrongBand = 10,
                                 .startLabel = {.size = 40, .tag = StartLabel{}.tag + player},
                                 .firstTag = 10 * player};
    auto& board = add<StepBoard>({.z = 1, .rotation = seat.turn}, rules, colorManage.tileSkinTexture(),
                                 [this] { return colorManage.nextTileColor(); });
    board.setPosition(seat.half.center() - board.size().center());
    boards_[static_cast<std::size_t>(player++)] = &board;
  }
}

void Mode7::ready() {
  for (std::size_t player = 0; player < kSideBySide.size(); ++player) {
    const Seat& seat = kSideBySide[player];
    const float side = facing(seat);
    const Vec2 outside{side > 0 ? kWidth : -kReadySize.width, seat.half.bottom()};
    Node& banner = add<ColorLayer>({.at = outside, .z = 30}, kPlayers[player].readyColor, kReadySize);
    banner.add<Label>({.at = kReadySize.center(), .z = 1, .rotation = seat.turn}, tr({"Ready Go!", "准备 开始!"}),
                      arial(56));
    banner.run(sequence(moveBy(0.2s, {-side * kReadyWay, 0}), moveBy(0.15s, {side * kReadyOvershoot, 0})));
    readyBanners_[player] = &banner;
  }
  musicManage.play(Effect::startInSound);
  after(1.2s, &Mode7::go);
}

void Mode7::go() {
  for (std::size_t player = 0; player < kSideBySide.size(); ++player) {
    const float side = facing(kSideBySide[player]);
    // These are ready's two moves undone in reverse order, so the banner ends where it came from.
    // They take 0.3 seconds together, the same as the wait for RealStart. After removeSelf the
    // pointers in readyBanners_ must not be used.
    readyBanners_[player]->run(
        sequence(moveBy(0.15s, {-side * kReadyOvershoot, 0}), moveBy(0.15s, {side * kReadyWay, 0}), removeSelf()));
  }
  musicManage.play(Effect::startOutSound);
  after(0.3s, &Mode7::RealStart);
}

void Mode7::onTouches(TouchPhase phase, std::span<const Touch> touches) {
  if (phase != TouchPhase::Began) return;
  // One batch may hold touches of both players. The end of the run is checked anew for each, so a
  // touch that ends it keeps the later ones from reaching a board.
  for (const Touch& touch : touches) {
    const std::optional<std::size_t> player = seatAt(kSideBySide, touch.at);
    if (player && !hasEnded()) play(*player, touch.at);
  }
}

void Mode7::play(std::size_t player, Vec2 at) {
  StepBoard& board = *boards_[player];
  const StepBoard::Verdict verdict = board.touch(at);
  if (verdict == StepBoard::Verdict::Tapped) std::invoke(kPlayers[player].playNote, musicManage);

  if (board.isFinished() && endRun()) {
    musicManage.play(Effect::winSound);
    showPanels(player);
  } else if (verdict == StepBoard::Verdict::Wrong && endRun()) {
    musicManage.overSound();
    after(1.6s, [this, player] { showPanels(1 - player); });
  }
}

void Mode7::showPanels(std::size_t winner) {
  ResultButtons& buttons = concludeGame(100);
  for (std::size_t player = 0; player < kSideBySide.size(); ++player) {
    hideAds();
    const Seat& seat = kSideBySide[player];
    const bool won = player == winner;
    // The panel's turn and the picture's own 90 add up to the seat's: a seat at 90 gives 0 + 90, a
    // seat at -90 gives 180 + 90, which is the same as -90.
    ResultPanel& panel =
        openPanel(won ? kWinBlue : kFailureRed, {.at = seat.half.origin, .z = 10, .rotation = 90 - seat.turn},
                  kHalfWindow, ResultPanel::Growth::Smooth);
    panel.add<Sprite>({.at = half_panel::kAgainPlace + Vec2{180, 0}, .z = 2, .scale = 0.75f, .rotation = 90},
                      localPicture(context(), won ? "win" : "lose"));
    buttons.addTo(panel, half_panel::kButtons);
  }
}

}  // namespace tessaly
