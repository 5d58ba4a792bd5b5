#include "modes/classic/versus.h"

#include <array>
#include <functional>

#include "engine/scene/actions.h"
#include "services/bridge_ad.h"
#include "services/house_style.h"

namespace tessaly {
namespace {

constexpr Size kHalf{kWidth, kHeight / 2};
constexpr Size kReadySize{126, kHalf.height};
constexpr float kReadyOvershoot = 30;
constexpr float kReadyWay = kWidth / 2 + kReadySize.width / 2 + kReadyOvershoot;

struct Seat {
  Rect half;
  float facing;  ///< 1 where the board runs off to the right of its player, -1 to the left.
  Rgb readyColor;
  void (MusicManage::*playNote)();

  /// What makes a text or a board upright for this player.
  constexpr float turn() const { return 90 * facing; }
};

constexpr std::array kSeats{
    Seat{{{0, 0}, kHalf}, 1, {190, 43, 23}, &MusicManage::playMusic},
    Seat{{{0, kHalf.height}, kHalf}, -1, {22, 93, 201}, &MusicManage::playMusic2},
};

// A half panel as the first player sees it; the second player's is turned round.
constexpr Vec2 kAgainPlace = kHalf.center() - Vec2{40, 0};
constexpr Vec2 kMainPlace = kHalf.center() - Vec2{230, 0};
constexpr ResultButtons::Layout kHalfPanel{.again = kAgainPlace,
                                           .randomAgain = kHalf.center() - Vec2{130, 0},
                                           .share = kMainPlace + Vec2{0, 126},
                                           .main = kMainPlace,
                                           .shop = kMainPlace - Vec2{0, 126},
                                           .wideScale = 0.68f,
                                           .smallScale = 0.8f,
                                           .rotation = 90};

}  // namespace

ModeTraits Mode7::traits() const {
  return {
      .playCounter = "vs", .touch = TouchMode::AllAtOnce, .ratingDepth = 11000, .banner = ModeTraits::Banner::Hidden};
}

void Mode7::CreateTiles() {
  add<ColorLayer>({.at = Vec2{0, kHeight / 2 - 5}, .z = 9999}, Rgb{49, 152, 21}, Size{kWidth, 10});
  for (int player = 0; const Seat& seat : kSeats) {
    const StepBoard::Rules rules{.target = 50,
                                 .columns = 3,
                                 .cell = {kHalf.height / 3, kWidth / 4},
                                 .hitTolerance = 70,
                                 .wrongBand = 10,
                                 .startLabel = {.size = 40, .tag = StartLabel{}.tag + player},
                                 .firstTag = 10 * player};
    auto& board = add<StepBoard>({.z = 1, .rotation = seat.turn()}, rules, colorManage.tileSkinTexture(),
                                 [this] { return colorManage.nextTileColor(); });
    board.setPosition(seat.half.center() - board.size().center());
    boards_[static_cast<std::size_t>(player++)] = &board;
  }
}

void Mode7::ready() {
  for (std::size_t player = 0; player < kSeats.size(); ++player) {
    const Seat& seat = kSeats[player];
    const Vec2 outside{seat.facing > 0 ? kWidth : -kReadySize.width, seat.half.bottom()};
    Node& banner = add<ColorLayer>({.at = outside, .z = 30}, seat.readyColor, kReadySize);
    banner.add<Label>({.at = kReadySize.center(), .z = 1, .rotation = seat.turn()}, tr({"Ready Go!", "准备 开始!"}),
                      arial(56));
    banner.run(
        sequence(moveBy(0.2s, {-seat.facing * kReadyWay, 0}), moveBy(0.15s, {seat.facing * kReadyOvershoot, 0})));
    readyBanners_[player] = &banner;
  }
  musicManage.play(Effect::startInSound);
  after(1.2s, &Mode7::go);
}

void Mode7::go() {
  for (std::size_t player = 0; player < kSeats.size(); ++player) {
    const float facing = kSeats[player].facing;
    readyBanners_[player]->run(
        sequence(moveBy(0.15s, {-facing * kReadyOvershoot, 0}), moveBy(0.15s, {facing * kReadyWay, 0}), removeSelf()));
  }
  musicManage.play(Effect::startOutSound);
  after(0.3s, &Mode7::RealStart);
}

void Mode7::onTouches(TouchPhase phase, std::span<const Touch> touches) {
  if (phase != TouchPhase::Began) return;
  for (const Touch& touch : touches) {
    for (std::size_t player = 0; player < kSeats.size() && !hasEnded(); ++player) {
      // The middle line belongs to nobody.
      const Rect& half = kSeats[player].half;
      if (half.bottom() < touch.at.y && touch.at.y < half.top()) play(player, touch.at);
    }
  }
}

void Mode7::play(std::size_t player, Vec2 at) {
  StepBoard& board = *boards_[player];
  const StepBoard::Verdict verdict = board.touch(at);
  if (verdict == StepBoard::Verdict::Tapped) std::invoke(kSeats[player].playNote, musicManage);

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
  for (std::size_t player = 0; player < kSeats.size(); ++player) {
    BridgeAd(context()).hideBanner();
    const Seat& seat = kSeats[player];
    const bool won = player == winner;
    auto& panel = add<ColorLayer>({.at = seat.half.origin, .z = 10, .scale = 0.01f, .rotation = 90 - seat.turn()},
                                  won ? kWinBlue : kFailureRed, kHalf);
    panel.add<Sprite>({.at = kAgainPlace + Vec2{180, 0}, .z = 2, .scale = 0.75f, .rotation = 90},
                      localPicture(context(), won ? "win" : "lose"));
    buttons.addTo(panel, kHalfPanel);
    panel.run(scaleTo(0.2s, 1, kSineOut));
  }
}

}  // namespace tessaly
