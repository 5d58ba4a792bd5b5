/*
 * Announces the swings of the stream's speed and, in DISCO, recolours the tiles as well.
 * CreateTiles builds two hidden labels that announce replays at the turns reported to
 * onSpeedTurned, so they must exist before a run starts. The colour timer begins in
 * Mode20b::onRunStarted and is unscheduled in onRunEnded.
 */
#include "modes/variants/up_down.h"

#include <array>
#include <utility>

#include "engine/scene/actions.h"
#include "play/effects/warning_label.h"
#include "services/house_style.h"

namespace tessaly {
namespace {

ModeTraits upDownTraits(const Caption& caption, std::string_view name, std::string_view suffix) {
  return {
      .title = {"Up&Down Mode", "过山车模式"},
      .caption = caption,
      .playCounter = std::string("updown_").append(name),
      .best = Record::highestScore(std::string("bestNumMode20").append(suffix)),
      .help = Help{.beginnerKey = std::string("beginnerMode20").append(suffix),
                   .shown = Help::FirstBuilds{std::string("playNumberMode20").append(suffix), 8},
                   .hint = {"Tiles Speed Up and Slow Down, Don't miss one.", "速度如过山车般快慢交替，当心哦."},
                   .hintSize = {30, 36}},
  };
}

// The size is written out: one colour more does not compile without raising it, and one fewer
// leaves a value-initialised entry that DiscoColor could pick.
constexpr std::array<Rgb, 10> kDiscoColors{{{255, 0, 0},
                                            {255, 125, 0},
                                            {0, 255, 0},
                                            {0, 255, 255},
                                            {0, 0, 255},
                                            {125, 0, 255},
                                            {255, 0, 255},
                                            {202, 86, 86},
                                            {0, 186, 255},
                                            {234, 232, 0}}};

}  // namespace

ModeTraits Mode20::traits() const { return upDownTraits({.text = {"NORMAL", "正常"}}, "normal", ""); }

void Mode20::CreateTiles() {
  StreamMode::CreateTiles();
  const auto addAnnouncement = [this](const Text& text, Rgb color) -> Label& {
    return add<Label>({.at = WarningLabel::kPlace, .z = WarningLabel::kDepth, .color = color, .opacity = 0}, tr(text),
                      headline(context(), tr(Localized<float>{70, 60})));
  };
  speedUpLabel_ = &addAnnouncement({"Speed Up!", "开始加速!"}, kRed);
  slowDownLabel_ = &addAnnouncement({"Slow Down...", "要减速了..."}, {0, 0, 255});
}

void Mode20::onSpeedTurned(SpeedTurn turn) {
  if (turn == SpeedTurn::Down) return DownAni();
  // The first upward turn only sets the flag, as onRunStarted shows the same label by itself after
  // a second. The turns Up, Down, Up thus call nothing, DownAni and UpAni.
  if (std::exchange(hasSwung_, true)) UpAni();
}

void Mode20::announce(Label& label, float rise) {
  // An earlier showing leaves the label transparent and shifted by its rise, or is still running
  // if turns come close together. Without this reset the next one would start from there.
  label.stopAllActions();
  label.setOpacity(255);
  label.setPosition(WarningLabel::kPlace);
  label.run(together(moveBy(0.5s, {0, rise}), fadeOut(0.5s)));
}

ModeTraits Mode20b::traits() const {
  ModeTraits traits = upDownTraits({.text = {"DISCO", "璀璨"}, .offset = {{0.5f, 0.56f}, {0.5f, 0.64f}}}, "disco", "b");
  traits.thanks = Thanks{.key = "isThanksMode20b",
                         .style = Thanks::Style::PictureAndTwoLines,
                         .size = 35,
                         .picture = "thanks02.png",
                         .secondLine = {"this wonderful idea!", "提供精彩创意!"}};
  return traits;
}

void Mode20b::onRunStarted() {
  // The base schedules the first "Speed Up!", which DISCO would lose without this call.
  Mode20::onRunStarted();
  every(0.15s, &Mode20b::DiscoColor);
}

// Only the untapped tiles: the start bar and the tapped ones keep their colours.
void Mode20b::DiscoColor() {
  for (ColorLayer* tile : board().tiles()) {
    // Each tile draws for itself, so neighbours can match and a tile can draw the colour it
    // already has.
    if (board().isUntapped(*tile)) tile->setColor(random().pick(kDiscoColors));
  }
}

}  // namespace tessaly
