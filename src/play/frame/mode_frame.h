#pragma once

#include <optional>
#include <string>

#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "play/frame/help_overlay.h"
#include "play/frame/record.h"
#include "play/frame/result_buttons.h"
#include "play/frame/result_panel.h"
#include "play/frame/sub_mode.h"
#include "play/frame/thanks_banner.h"

namespace tessaly {

/// All that the frame needs to know of a mode before it is played.
struct ModeTraits {
  enum class Banner { AfterOneSecond, Hidden };

  Text title;
  std::optional<Caption> caption;
  TitleLook titleLook;
  std::string playCounter;  ///< Such as "classic_50"; empty where nothing is counted.
  Record best;
  std::optional<Help> help;
  std::optional<Thanks> thanks;
  Exits exits;
  Rgb background = kWhite;
  TouchMode touch = TouchMode::OneByOne;
  int panelDepth = 10;
  int ratingDepth = 66;
  Banner banner = Banner::AfterOneSecond;
};

/// How a run came out.
struct Result {
  Rgb color = kWinBlue;
  std::optional<double> score;   ///< Without one, the panel shows no best, stores none and offers no reward video.
  std::optional<double> record;  ///< What competes with the best, where that is not the score.
  int diamonds = 0;
  std::optional<int> shared;  ///< What the share button sends, where that is not the whole part of the score.
  ScoreLayout layout = digitLayout;
  Rgb ink = kWhite;
};

/// What every mode has around its game. A mode describes itself in `traits`, builds its game in `CreateTiles`, and
/// when the game is over calls `endRun` and, at once or a little later, `showResult`.
class ModeFrame : public Layer {
 public:
  static constexpr int kBackgroundDepth = -2;

  explicit ModeFrame(Context& context);

  /// Builds the screen.
  void Wbody();

 protected:
  /// Asked once, before anything is built.
  virtual ModeTraits traits() const = 0;
  virtual void CreateTiles() = 0;
  /// What comes once the screen is built and any thanks have been said.
  virtual void opening() { RealStart(); }
  /// Hands the game to the player.
  void RealStart() { setTouchMode(traits_.touch); }

  bool isHelpShown() const { return helpOverlay_ && helpOverlay_->isVisible(); }
  void hideHelp();

  /// Turns touch off. A run ends once: only the first call returns true, and only that ending may go on to a result.
  bool endRun();
  bool hasEnded() const { return ended_; }

  double best() const { return traits_.best.best(settings()); }
  /// Opens the panel, pays, keeps the record and starts all that follows a game. The panel is there to be decorated.
  ResultPanel& showResult(const Result& result);
  /// For a mode that builds panels of its own: starts the rating count and the interstitial, and gives the buttons.
  ResultButtons& concludeGame(int sharedNumber);

  MusicManage& musicManage;
  ColorManage& colorManage;

 private:
  void showScore(ResultPanel& panel, const Result& result);
  void PingFenON(ResultButtons& buttons);

  ModeTraits traits_;
  Node& timers_;  ///< The frame keeps its own, so that a mode may unschedule all of its.
  HelpOverlay* helpOverlay_ = nullptr;
  bool ended_ = false;
};

}  // namespace tessaly
