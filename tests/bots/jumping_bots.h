#pragma once

#include "bots/bot.h"

namespace tessaly {

/// Where a run needs one touch to start, and is lost by doing nothing after it.
class JumperBot : public Bot {
 public:
  using Bot::Bot;

  void play() final;
  void blunder() final;

 protected:
  virtual void dodge(const std::vector<NodeView>& views) = 0;
};

class LaneBot final : public JumperBot {
 public:
  using JumperBot::JumperBot;

 private:
  void dodge(const std::vector<NodeView>& views) override;
};

class SwapBot final : public JumperBot {
 public:
  using JumperBot::JumperBot;

 private:
  void dodge(const std::vector<NodeView>& views) override;
};

class BigJumpBot final : public JumperBot {
 public:
  using JumperBot::JumperBot;

 private:
  void dodge(const std::vector<NodeView>& views) override;
};

}  // namespace tessaly
