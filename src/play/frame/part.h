// What can be laid over a game: darkness, quakes, turning, ice, a flash, a warning.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/nodes/layer.h"
#include "play/boards/tile_field.h"
#include "services/music_manage.h"

namespace tessaly {

class ScorePlate;

/// What a part may use of the game it is laid over.
class PartHost {
 public:
  /// The layer that holds the whole game, and that quakes and turns.
  virtual Node& view() = 0;
  /// The board, in a game that has one.
  virtual TileField* field() = 0;
  virtual MusicManage& music() = 0;
  /// The score's readout, which a turn keeps upright; null where there is none.
  virtual ScorePlate* readout() = 0;

 protected:
  ~PartHost() = default;
};

/// Something laid over a game. A mode lists its parts; the frame attaches them when the screen is built, begins them
/// with the run, stops them when it ends, and lets them tidy up before the panel. A part speaks to the tiles through
/// the board's `TileField` and may have its own rules for the tiles it has touched.
class Part : public Node {
 public:
  Part(Context& context, PartHost& host) : Node(context), host_(host) {}

  virtual void begin() {}
  /// Nothing new starts after this; what is under way may finish, as the part's rules say.
  virtual void stop() {}
  virtual void beforePanel() {}

  /// Takes a touch that reaches `tile`, before the game does. After it the touch goes on to the next tile.
  virtual bool takeTouch(ColorLayer& /*tile*/) { return false; }
  /// Keeps a tile on the board that has left it, neither missed nor renewed.
  virtual bool holds(const Node& /*tile*/) const { return false; }
  /// A tile that has just been tapped.
  virtual void onTapped(ColorLayer& /*tile*/) {}

 protected:
  PartHost& host() const { return host_; }

  /// Does `step` every `period` from now; or, after a `first` wait, once and then every `period`.
  void repeat(std::optional<Seconds> first, Seconds period, std::function<void()> step) {
    step_ = std::move(step);
    period_ = period;
    if (!first) return every(period, &Part::nextStep);
    after(*first, &Part::firstStep);
  }
  /// Ends what `repeat` started. What a step has set going runs on.
  void stopRepeating() { unschedule(&Part::firstStep, &Part::nextStep); }

 private:
  void firstStep() {
    nextStep();
    every(period_, &Part::nextStep);
  }
  void nextStep() { step_(); }

  PartHost& host_;
  std::function<void()> step_;
  Seconds period_{};
};

/// A part's rules, and the part they make: `Darkness::Rules{...}`.
template <class Rules>
concept PartRules = std::derived_from<typename Rules::Effect, Part>;

/// One entry of a mode's list of parts.
class PartMaker {
 public:
  template <PartRules Rules>
  PartMaker(Rules rules)  // NOLINT(google-explicit-constructor): a list of parts reads as a list of rules.
      : make_([rules = std::move(rules)](Node& parent, PartHost& host) -> Part& {
          return parent.add<typename Rules::Effect>({}, host, rules);
        }) {}

  Part& attach(Node& parent, PartHost& host) const { return make_(parent, host); }

 private:
  std::function<Part&(Node&, PartHost&)> make_;
};

using Parts = std::vector<PartMaker>;

}  // namespace tessaly
