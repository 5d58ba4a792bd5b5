#pragma once

#include "engine/nodes/layer.h"
#include "services/diamond_bar.h"

namespace tessaly {

/// FREE DIAMONDS: slides in, plays a reward video when tapped, and pays once the host says that it was watched.
class RewardBanner final : public ColorLayer {
 public:
  RewardBanner(Context& context, DiamondBar& bar);

  void showFreeDiamonds();

  bool onTouchBegan(const Touch& touch) override;

 private:
  void bgColorUpdate();
  void removeBg();
  void updateIsVideoCompletedView();
  void addCoins();

  DiamondBar& bar_;
  Label* title_;
};

}  // namespace tessaly
