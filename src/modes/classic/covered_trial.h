#pragma once

#include <span>
#include <string_view>

#include "modes/classic/time_trial.h"

namespace tessaly {

/// A time trial in which seven tiles lie under a cover that has to be broken first, one tap a layer.
class CoveredTrial : public TimeTrial {
 public:
  struct Coat {
    int tag;  ///< Of a tile that wears it.
    std::string_view picture;
  };
  struct Cover {
    std::span<const Coat> coats;  ///< From the outermost in.
    std::string_view burst;
    std::string_view backdrop;  ///< Of the panel of a finished run.
  };

  CoveredTrial(Context& context, const Cover& cover) : TimeTrial(context), cover_(cover) {}

 private:
  StepBoard::Rules boardRules() const override;
  void CreateTiles() override;
  void onCoverHit(ColorLayer& tile) override;
  void decorate(ResultPanel& panel) override;
  /// The red of the failure panel is enough.
  bool marksFailure() const override { return false; }
  void putOn(const Coat& coat, Node& tile);

  Cover cover_;
};

}  // namespace tessaly
