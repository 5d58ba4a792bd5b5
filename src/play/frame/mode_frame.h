#pragma once

#include <optional>
#include <string>

#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "play/frame/dress.h"
#include "play/frame/help_overlay.h"
#include "play/frame/part.h"
#include "play/frame/record.h"
#include "play/frame/result_buttons.h"
#include "play/frame/result_panel.h"
#include "play/frame/sub_mode.h"
#include "play/frame/thanks_banner.h"

namespace tessaly {

/// How the diamonds of a result reach the balance.
enum class Payout {
  Bar,    ///< Through the diamond bar, which then offers free diamonds.
  Badge,  ///< Through a badge of the panel's own, and no offer.
  None,
};

/// All that the frame needs to know of a mode before it is played.
struct ModeTraits {
  /// Shown a second after the build; hidden at the build and never shown; or never asked for nor hidden, so that what
  /// the host showed before stays.
  enum class Banner { AfterOneSecond, Hidden, Untouched };
  /// After every result, or after every so many, counted across the modes that count them.
  enum class Interstitial { EveryResult, Counted };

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
  bool takesSwipes = false;  ///< Its touches are read as swipes, so a desktop's arrow keys swipe too.
  int panelDepth = 10;
  std::optional<int> newBestDepth;  ///< Where it is not just above the panel.
  int ratingDepth = 66;
  Banner banner = Banner::AfterOneSecond;
  Interstitial interstitial = Interstitial::EveryResult;
  Payout payout = Payout::Bar;
};

/// How a run came out.
struct Result {
  Ending ending = Ending::Win;
  Rgb color = kWinBlue;
  std::optional<double> score;   ///< Without one, the panel shows no best, stores none and offers no reward video.
  std::optional<double> record;  ///< What competes with the best, where that is not the score.
  int diamonds = 0;
  std::optional<int> shared;  ///< What the share button sends, where that is not the whole part of the score.
  ScoreLayout layout = digitLayout;
  Rgb ink = kWhite;
  std::optional<Rgb> bestInk;  ///< The best row's, where it is not the score's.
};

/// What every mode has around its game, and the life of its one run: built, started, ended once, the panel.
/// A mode describes itself in `traits`, may list `parts` to lay over its game and wear a `dress`, builds its game in
/// `CreateTiles`, starts the run with `startRun` and ends it with `endRun`, then opens the panel with `showResult`.
/// Its family raises these; the mode and its parts listen.
class ModeFrame : public Layer, public PartHost {
 public:
  static constexpr int kBackgroundDepth = -2;

  explicit ModeFrame(Context& context);

  /// Builds the screen.
  void Wbody();

  Node& view() override { return *this; }
  TileField* field() override { return nullptr; }
  MusicManage& music() override { return musicManage; }
  ScorePlate* readout() override { return nullptr; }

 protected:
  /// Asked once, before anything is built.
  virtual ModeTraits traits() const = 0;
  /// What is laid over the game. Attached once the game is built.
  virtual Parts parts() const { return {}; }
  /// Asked once, before anything is built.
  virtual Dress dress() const { return {}; }
  virtual void CreateTiles() = 0;
  /// The numbers that the player watches, laid over the game once it is built.
  virtual void addReadouts() {}
  /// Lays the readouts at once, for a game that adds pieces of its own over them at the same depths; otherwise the
  /// frame lays them once `CreateTiles` is done. They are laid once.
  void layReadouts();
  /// What comes once the screen is built and any thanks have been said.
  virtual void opening() { RealStart(); }
  /// Hands the game to the player.
  void RealStart() { setTouchMode(traits_.touch); }

  bool isHelpShown() const { return helpOverlay_ && helpOverlay_->isVisible(); }
  void hideHelp();

  /// The run begins: the help goes and the parts begin. Only the first call returns true.
  bool startRun();
  bool hasStarted() const { return started_; }
  /// Turns touch off and stops the parts. A run ends once: only the first call returns true, and only that ending
  /// may go on to a result.
  bool endRun();
  bool hasEnded() const { return ended_; }
  /// What the mode itself starts and stops with the run.
  virtual void onRunStarted() {}
  virtual void onRunEnded() {}

  const Dress& looks() const { return dress_; }
  const std::vector<Part*>& laidOver() const { return parts_; }

  double best() const { return traits_.best.best(settings()); }
  /// The steps of a result: opens the panel, pays, titles it, keeps the record and starts all that follows a game.
  /// The panel is there to be decorated.
  ResultPanel& showResult(const Result& result);
  /// The steps one by one, for a mode whose panels are its own: a panel of the window's size or of `size`.
  ResultPanel& openPanel(Rgb color, const Placement& placement = {}, Size size = kWindow,
                         ResultPanel::Growth growth = ResultPanel::Growth::Bounce);
  void pay(ResultPanel& panel, int diamonds);
  void titlePanel(ResultPanel& panel);
  /// Starts the rating count and the interstitial, and gives the buttons for however many panels carry them. A screen
  /// of several results counts each of them, and asks for an interstitial after each.
  ResultButtons& concludeGame(int sharedNumber, int results = 1);
  /// Leaves as the panel's main button does.
  void leaveForMenu() { tessaly::leaveForMenu(context(), traits_.exits, musicManage); }
  /// Asks the host to hide the banner, unless the banner is none of this mode's business.
  void hideAds();

  MusicManage& musicManage;
  ColorManage& colorManage;

 private:
  void showScore(ResultPanel& panel, const Result& result);
  void PingFenON(ResultButtons& buttons);
  void InterstritialAds();

  ModeTraits traits_;
  Dress dress_;
  std::vector<Part*> parts_;
  Node& timers_;  ///< The frame keeps its own, so that a mode may unschedule all of its.
  HelpOverlay* helpOverlay_ = nullptr;
  bool readoutsLaid_ = false;
  bool started_ = false;
  bool ended_ = false;
};

}  // namespace tessaly
