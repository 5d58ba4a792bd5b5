/*
 * Fills the options page with rows and ties most of them to an action. Rows are placed by their
 * row number, counted from the bottom, not by their order here. The sound row steps through a
 * table of voices: a tap stores the next one, hands it to the sound node, plays an example and
 * redraws the label from the stored value. The settings therefore hold the choice, and no copy of
 * it is kept on the page.
 */
#include "menu/options_page.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/content/assets.h"
#include "engine/core/settings.h"
#include "menu/menu_style.h"
#include "menu/option_row.h"
#include "services/bridge_ad.h"
#include "services/label_arrow.h"
#include "services/stored_keys.h"

namespace tessaly {
namespace {

constexpr std::string_view kContactAddress = "hello@example.com";

struct Voice {
  SoundMode mode;
  Text label;
  Rgb color;
  /// Heard when the voice is chosen. Without one, the voice's tap sound is.
  std::string_view sample;
};

/// In the order that the sound row steps through them.
constexpr auto kVoices = std::to_array<Voice>({
    {SoundMode::Piano, {"Sound: Piano", "音效：钢琴"}, {255, 112, 0}},
    {SoundMode::Guitar, {"Sound: Guitar", "音效：吉他"}, {0, 203, 31}, "g25.mp3"},
    {SoundMode::Drum, {"Sound: Drum", "音效：鼓"}, {6, 124, 255}, "d25.mp3"},
    {SoundMode::Dubstep, {"Sound: Dubstep", "音效：Dubstep"}, {255, 41, 77}, "ds31.mp3"},
    {SoundMode::Click, {"Sound: Classic", "音效：经典"}, kWhite},
    {SoundMode::Off, {"Sound: OFF", "音效：关闭"}, kWhite},
});

/// The index of the stored voice; of the piano if the stored number names none.
std::size_t chosenVoice(const Settings& settings) {
  // Searches by mode instead of using the stored number as an index, so the table's order can
  // change without altering what a saved choice means.
  const auto* found = std::ranges::find(kVoices, static_cast<SoundMode>(settings.get(kSoundModeKey, 0)), &Voice::mode);
  return found == kVoices.end() ? 0 : static_cast<std::size_t>(found - kVoices.begin());
}

void showChosenVoice(Label& label) {
  const Voice& voice = kVoices[chosenVoice(label.settings())];
  label.setText(label.tr(voice.label));
  label.setColor(voice.color);
}

void chooseNextVoice(MenuStrip& strip) {
  // Wraps at the end: from "Sound: OFF", index 5, (5 + 1) % 6 gives 0, the piano. An unknown
  // stored number counts as the piano, so the next voice is then the guitar.
  const Voice& next = kVoices[(chosenVoice(strip.settings()) + 1) % kVoices.size()];
  strip.settings().set(kSoundModeKey, static_cast<int>(next.mode));
  // Set before anything is heard, since a voice without a sample is presented by the tap sound,
  // which has to be the new one.
  strip.musicManage().setSoundMode(next.mode);
  if (next.sample.empty()) {
    strip.playMusic();
  } else {
    strip.context().assets.play(next.sample);
  }
}

}  // namespace

void addOptionsPage(MenuStrip& strip) {
  // Captures by reference, which is fine for a helper called only while this function runs. The
  // handlers passed through it are kept, so they capture with more care.
  const auto whenTouched = [&](const Node& bar, MenuStrip::Handler handler) {
    strip.whenTouched(StripPage::Options, bar, std::move(handler));
  };

  whenTouched(addOptionRow(strip, {.row = 5, .color = kWhite, .text = {"Rate", "评分"}}).bar, [&strip] {
    strip.playMusic();
    BridgeAd(strip.context()).rate();
    strip.settings().set(versioned(strip.settings(), key::kRated), true);
  });

  whenTouched(addOptionRow(strip, {.row = 6, .text = {"More Games", "更多游戏"}}).bar, [&strip] {
    strip.playMusic();
    BridgeAd(strip.context()).moreGames();
  });

  whenTouched(addBackRow(strip, StripPage::Options, 1), [&strip] { strip.turnTo(StripPage::Start); });

  // The text is left empty because showChosenVoice fills it in on the next line.
  const OptionRow sound = addOptionRow(strip, {.row = 4});
  showChosenVoice(sound.label);
  // The row is captured by value. It is a local pair of references, so the copy still names the
  // bar and label on the strip after this function returns.
  whenTouched(sound.bar, [&strip, sound] {
    chooseNextVoice(strip);
    showChosenVoice(sound.label);
  });

  whenTouched(addOptionRow(strip, {.row = 2, .text = {"Leaderboard", "排行榜"}}).bar,
              [&strip] { showComingSoon(strip.context()); });

  const OptionRow songs =
      addOptionRow(strip, {.row = 3, .color = kMenuOrange, .text = {"Songs", "歌曲选择"}, .fontSize = {50, 52}});
  addLeftArrow(songs.label, 20, 0.8f);
  whenTouched(songs.bar, [&strip] { strip.turnTo(StripPage::Songs); });

  // The text is set afterwards because it joins a translated part to a fixed one. No handler is
  // registered, so the row just shows the address.
  addOptionRow(strip, {.row = 1, .color = kWhite, .fontSize = 35})
      .label.setText(fmt::format("{}: {}", strip.tr({"Contact Us", "建议与反馈"}), kContactAddress));
}

}  // namespace tessaly
