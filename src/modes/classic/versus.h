#pragma once

#include <array>

#include "play/boards/step_board.h"
#include "play/frame/mode_frame.h"
#include "play/frame/seats.h"

namespace tessaly {

/// VS: two players at opposite long sides of the window, a board each. Fifty tiles win; a wrong tap loses.
class Mode7 : public ModeFrame {
 public:
  using ModeFrame::ModeFrame;

  void onTouches(TouchPhase phase, std::span<const Touch> touches) override;

 private:
  ModeTraits traits() const override;
  void CreateTiles() override;
  void opening() override { after(0.5s, &Mode7::ready); }

  void ready();
  void go();
  void play(std::size_t player, Vec2 at);
  void showPanels(std::size_t winner);

  std::array<StepBoard*, 2> boards_{};
  std::array<Node*, 2> readyBanners_{};
};

}  // namespace tessaly
