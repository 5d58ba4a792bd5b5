// The numbers that a player watches during a run.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "services/house_style.h"

namespace tessaly {

/// Where a mode's score or clock stands, and above what.
inline constexpr Vec2 kReadoutPlace{kWidth / 2, kHeight - 50};
inline constexpr int kReadoutDepth = 8;

/// The plate behind a readout.
Sprite& addPlate(Node& parent, Vec2 at = kReadoutPlace, std::string_view picture = "numBg.png");

/// A score of 0 without its plate, for a game whose pieces pass between the two.
Label& addScoreLabel(Node& parent, int depth, Vec2 at = kReadoutPlace, Rgb color = kRed, float size = 50);

/// A number on a plate. Both lie on the parent itself, each at its own depth, so that what else the parent holds
/// can pass between them.
class ScorePlate {
 public:
  struct Look {
    Vec2 at = kReadoutPlace;
    Rgb color = kRed;
    std::string_view plate = "numBg.png";
    float size = 50;
    int depth = kReadoutDepth;  ///< The number's.
    int plateDepth = kReadoutDepth - 1;
  };

  explicit ScorePlate(Node& parent);
  ScorePlate(Node& parent, const Look& look);

  void show(int score) { scoreLabel_->setText(std::to_string(score)); }
  /// Draws the eye to a change.
  void pop() { scoreLabel_->run(labelPop()); }
  Label& scoreLabel() const { return *scoreLabel_; }
  Sprite& plate() const { return *plate_; }
  void setVisible(bool visible);
  /// For good: neither part may be used again.
  void remove();
  /// Both parts, for what moves them as one.
  std::array<Node*, 2> nodes() const { return {plate_, scoreLabel_}; }

 private:
  Label* scoreLabel_;
  Sprite* plate_;
};

/// A time to the thousandth with its seconds mark: `12.345"`, or from a minute on `1 : 5.23"`.
class TimeReadout final : public Node {
 public:
  struct Look {
    Vec2 at = kReadoutPlace;
    Font font = arialBold(50);
    Rgb color = kRed;
    float gap = 10;
    /// How far the seconds move right to make room for minutes. Without it, there are never minutes.
    std::optional<float> minutesShift;
  };

  TimeReadout(Context& context, const Look& look, float seconds);

  void show(float seconds);
  void setTextColor(Rgb color);

 private:
  Label& addPart(std::string_view text);

  Look look_;
  Label& timeLabel_;
  Label& secondsMarkLabel_;
  Label& colonLabel_;
  Label& minutesLabel_;
};

/// Blinks "Time Out!!" in red.
void addTimeOutLabel(Node& parent, Vec2 at, Font font, int blinks = 5, Seconds duration = 1.5s);
/// "Time Out!!" on a dark band across the upper screen, blinking for 1.2 s.
void showTimeOut(Node& screen);

}  // namespace tessaly
