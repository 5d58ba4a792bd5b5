/*
 * Two variants of one stream game differ here only in caption, key suffix and the height band
 * handed to Hopping. One shared builder forms the keys, so SINGLE, with an empty suffix, uses
 * "bestNumMode21" and DOUBLE uses "bestNumMode21b".
 */
#include "modes/variants/catch_me.h"

#include "play/effects/hopping.h"

namespace tessaly {
namespace {

ModeTraits catchMeTraits(const Localized<std::string>& caption, std::string_view name, std::string_view suffix) {
  return {
      .title = {"CatchMe Mode", "抓小鸡模式"},
      .caption = Caption{.text = caption, .offset = {{0.5f, 0.56f}, {0.5f, 0.64f}}},
      .playCounter = std::string("catchme_").append(name),
      .best = Record::highestScore(std::string("bestNumMode21").append(suffix)),
      .help = Help{.beginnerKey = std::string("beginnerMode21").append(suffix),
                   .hint = {"Can you catch me?", "我会瞬移哦，你能抓得住吗？"},
                   .hintSize = {40, 36}},
      .exits = {.returnPage = MenuPage::Second},
  };
}

// Both bands end here; SINGLE starts at half the height and DOUBLE at a quarter, so they span one
// and two quarters.
constexpr float kBandTop = 0.75f * kHeight;

}  // namespace

ModeTraits Mode21::traits() const { return catchMeTraits({"SINGLE", "快闪"}, "single", ""); }

Parts Mode21::parts() const { return {Hopping::Rules{.lowest = kHeight / 2, .highest = kBandTop}}; }

ModeTraits Mode21b::traits() const { return catchMeTraits({"DOUBLE", "双闪"}, "double", "b"); }

Parts Mode21b::parts() const { return {Hopping::Rules{.lowest = kHeight / 4, .highest = kBandTop}}; }

}  // namespace tessaly
