#pragma once

#include <memory>
#include <vector>

#include "play/boards/cannon.h"
#include "play/families/stream_mode.h"
#include "play/frame/finger_hints.h"

namespace tessaly {

/// A stream whose tiles are shot, not tapped: a cannon at the foot turns toward each touch and fires, and a bullet
/// that meets an unshot tile shoots it for a point. Every touch plays a note. As in any stream, the first tile to
/// leave unshot ends the run. The stream starts three rows up, over a start bar and two lines, with the cannon below.
class FireMode : public StreamMode {
 public:
  using StreamMode::StreamMode;

  bool onTouchBegan(const Touch& touch) override;

 protected:
  struct Rules {
    int columns = 6;
    StreamBoard::SpeedLaw speed{8, 0.003f, 34};
    Cannon::Rules cannon;
    float startFontSize = 35;
    /// A tile can be shot only from when more than half of it is in the window until it starts to leave.
    bool shootsOnlyInView = true;
    int pointsPerDiamond = 5;
    std::string_view finger = "helpFinger3s.png";
    /// The first rows' lines lie under the skins, untagged.
    StreamBoard::RowLine laterLines;
  };
  virtual Rules fireRules() const = 0;

  /// What every sub-mode shares: its name and the help, with these keys and words.
  static ModeTraits fireTraits(std::string_view counter, std::string_view modeName, const Caption& caption,
                               const Text& hint, Localized<float> hintSize = {36, 35});
  Dress dress() const override;

  void CreateTiles() override;
  Fate onTileLeft(ColorLayer& tile) override;
  void onRunStarted() override;
  void onRunEnded() override;
  void Win() override;

  /// A bullet meets a tile; true if the bullet is spent.
  virtual bool onHit(ColorLayer& tile);
  /// A touch has fired.
  virtual void onFired(const Cannon::Shot& /*shot*/) {}

 private:
  StreamBoard::Rules boardRules() const final;
  void bulletUpdate();
  void RemoveBullet(Sprite& bullet);

  Rules rules_;  ///< Asked for once the mode is whole.
  std::unique_ptr<Cannon> cannon_;
  std::vector<Sprite*> bullets_;
  FingerHints hints_;
};

}  // namespace tessaly
