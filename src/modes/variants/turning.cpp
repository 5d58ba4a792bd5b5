/*
 * Runs one mode class from three tables of settings. Each public constructor binds level_ to one
 * of them, and traits, parts and boardRules read from it, so a difference between levels belongs
 * in the table and not in an override. The rules for Turning and Warning sit side by side because
 * their times have to fit each other.
 */
#include "modes/variants/turning.h"

#include "play/effects/turning.h"
#include "play/effects/warning_label.h"

namespace tessaly {

// The header only forward-declares this type, which is enough there because Mode24 holds a
// reference to it.
struct TurningLevel {
  Localized<std::string> caption;
  std::string_view suffix;  ///< Of the class's keys.
  std::string playCounter;
  Text hint;
  Localized<float> hintSize;
  StreamBoard::Rules board;
  Turning::Rules turning;
  Warning::Rules notice;
  Exits::Retry retry;
  Rgb ink;  ///< Of the score and the best on the panel.
};

namespace {

constexpr Text kNotice{"Notice: Turning around!", "提醒：华丽转体即将上演！"};
constexpr Text kHint{"Tile's speed is faster and faster, Do not miss one.", "不要漏掉任何一个彩块儿,速度会越来越快."};
// Takes the defaults of Exits::Retry; of the three levels, only kInferno uses something else.
constexpr Exits::Retry kFadingRetry;

// The notice's delay, hold and floatAway add up to 4.6 s, which fits inside the 5 s between turns.
// Check that sum again when changing any of these times.
const TurningLevel kNormal{
    .caption = {"NORMAL", "正常"},
    .suffix = "",
    .playCounter = "turning_normal",
    .hint = kHint,
    .hintSize = {29, 34},
    .board = {.speed = {15, 0.003f, 30}},
    .turning = {.every = 5s, .turn = 0.5s},
    .notice = {.text = kNotice, .delay = 2s, .size = 46, .hold = 2s, .floatAway = 0.6s},
    .retry = kFadingRetry,
    .ink = kWhite,
};

// Here the notice takes 0.8 + 1.2 + 0.2 = 2.2 s out of a period of 2.5 s.
const TurningLevel kFaster{
    .caption = {"FASTER", "冲刺"},
    .suffix = "b",
    .playCounter = "turning_faster",
    .hint = kHint,
    .hintSize = {29, 34},
    .board = {.speed = {20, 0.005f, 40}},
    .turning = {.every = 2.5s, .turn = 0.3s},
    .notice = {.text = kNotice, .delay = 0.8s, .size = 46, .hold = 1.2s, .floatAway = 0.2s},
    .retry = kFadingRetry,
    .ink = kWhite,
};

// Six columns, but a tile leaves as far below the window as on four.
const TurningLevel kInferno{
    .caption = {"INFERNO", "噩梦"},
    .suffix = "c",
    .playCounter = "turning_inferno",
    .hint = {"Use all your fingers, do not miss one tile.", "燃烧吧小宇宙，不要放过任何一个彩块儿"},
    .hintSize = {33, 35},
    .board = {.columns = 6,
              .speed = {15, 0.005f, 30},
              .hitTolerance = {70, 70},
              .startFontSize = 40,
              .leftBeyond = kHeight / 4},
    .turning = {.every = 5s, .turn = 0.4s},
    .notice = {.text = kNotice, .delay = 2s, .size = 46, .hold = 2s, .floatAway = 0.6s},
    .retry = Exits::kInstantRetry,
    .ink = kBlack,
};

// With kFaster the stem "bestNum" gives "bestNumMode24b". A changed suffix would no longer match
// what is stored under the old keys.
std::string keyOf(std::string_view stem, const TurningLevel& level) {
  return std::string(stem).append("Mode24").append(level.suffix);
}

}  // namespace

// The levels live at namespace scope because level_ is a reference; a temporary level would leave
// it dangling.
Mode24::Mode24(Context& context) : Mode24(context, kNormal) {}
Mode24b::Mode24b(Context& context) : Mode24(context, kFaster) {}
Mode24c::Mode24c(Context& context) : Mode24(context, kInferno) {}

ModeTraits Mode24::traits() const {
  return {
      .title = {"Turning Mode", "转体模式"},
      .caption = Caption{.text = level_.caption},
      .playCounter = level_.playCounter,
      .best = Record::highestScore(keyOf("bestNum", level_)),
      .help = Help{.beginnerKey = keyOf("beginner", level_), .hint = level_.hint, .hintSize = level_.hintSize},
      .thanks = Thanks{.key = keyOf("isThanks", level_), .style = Thanks::Style::PictureAndTwoLines, .size = 35},
      .exits = {.retry = level_.retry},
  };
}

Parts Mode24::parts() const { return {level_.turning, level_.notice}; }

StreamBoard::Rules Mode24::boardRules() const { return level_.board; }

// The panel grows over an empty field.
void Mode24::Win() {
  hideTiles();
  showPoints({65, 105, 205}, 5, level_.ink);
}

}  // namespace tessaly
