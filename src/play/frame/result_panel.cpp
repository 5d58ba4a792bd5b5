/*
 * Builds the contents of a result panel piece by piece, each call adding nodes to a panel that is
 * already growing. The title comes first, because captions are placed from its position and size.
 * The free functions at the end write a score and a best value on a panel, as whole numbers or as
 * times. Both put the best value in a row node of its own and return that row, so that a caller
 * can hide the words and the value in one go.
 */
#include "play/frame/result_panel.h"

#include <fmt/core.h>

#include "engine/scene/actions.h"
#include "play/frame/dress.h"
#include "play/frame/readouts.h"
#include "play/frame/record.h"

namespace tessaly {
namespace {

constexpr Size kDigitCell{64, 86};

}  // namespace

ResultPanel::ResultPanel(Context& context, Rgb color, Size size, Growth growth) : ColorLayer(context, color, size) {
  setScale(0.01f);
  // Bounce takes 0.5 s in all, 0.3 s up to 1.1 and 0.2 s back to 1. Smooth reaches 1 in 0.2 s.
  run(growth == Growth::Bounce ? sequence(scaleTo(0.3s, 1.1f), scaleTo(0.2s, 1.0f)) : scaleTo(0.2s, 1, kSineOut));
}

void ResultPanel::addTitle(const Text& title, const TitleLook& look, const std::optional<Caption>& caption) {
  title_ = &add<Label>({.at = kTitlePlace + Vec2{0, look.rise}, .z = kContentDepth}, tr(title), arial(tr(look.size)));
  if (caption) addCaption(*caption);
}

// Needs a title, from addTitle or addIconBand, as title_ is null until then. With an offset of
// {0.45, 0.56}, a title 400 wide and 100 high puts the caption 180 to the right of its centre and
// 56 above. The limit on x keeps 4 units free at the window's edge: a caption 200 wide is centred
// no further right than kWidth - 104.
void ResultPanel::addCaption(const Caption& caption) {
  auto& label = add<Label>({.at = title_->position() + title_->size().at(tr(caption.offset)), .z = kContentDepth},
                           tr(caption.text), arial(tr(caption.size)));
  // A long caption beside a long title would run off the window.
  label.setX(std::min(label.x(), kWidth - label.width() / 2 - 4));
}

void ResultPanel::addIconBand(const IconBand& band, const Text& title, const TitleLook& look) {
  constexpr Rgba kBandColor{kWhite, 50};
  constexpr float kBandHeight = 150;
  title_ = &add<Label>({.at = kTitlePlace + Vec2{0, look.rise}, .z = kContentDepth, .opacity = 0}, tr(title),
                       arial(tr(look.size)));
  // A white band across the window, centred on the title. It is as clear as the title it lies on, and so is never
  // seen; the pictures in it keep their own opacity, and stand in a row on their own.
  auto& strip = title_->add<ColorLayer>({.at = title_->size().center() - Vec2{kWidth / 2, kBandHeight / 2}, .z = 1},
                                        kBandColor, Size{kWidth, kBandHeight});
  // The title was just added with opacity 0, so this gives 50 * 0 / 255 = 0.
  strip.setOpacity(static_cast<std::uint8_t>(kBandColor.alpha * title_->opacity() / 255));
  // Two pictures stand 0.65 of their width either side of the middle, three 1.3 of the outer ones' width.
  std::vector<Sprite*> icons;
  // All pictures start in the middle of the strip; only the first and the last are moved
  // afterwards.
  for (const std::string& picture : band.pictures) {
    icons.push_back(&strip.add<Sprite>({.at = strip.size().center(), .z = 1},
                                       PictureName{localPicture(context(), picture), band.sheet}));
  }
  // A single picture stays in the middle. With no pictures, front() and back() below would be
  // undefined.
  if (icons.size() < 2) return;
  const float spread = icons.size() == 2 ? 0.65f : 1.3f;
  // Two pictures 200 wide move 130 to the left and right. Three move 260, and the second stays in
  // the middle.
  icons.front()->shift({-spread * icons.front()->width(), 0});
  icons.back()->shift({spread * icons.back()->width(), 0});
}

// The label is added in every mode and only its visibility differs. The comparison depends on the
// order of SoundMode's values, so a new value must be put on the right side of Click.
void ResultPanel::addSongTitle(const MusicManage& music) {
  add<Label>(
      {.at = Vec2{10, kHeight - 22}, .z = 4, .anchor = anchor::kLeft, .visible = music.soundMode() < SoundMode::Click},
      music.songTitle(), arial(26));
}

// The label stands for 1.5 s and then fades out over 0.5 s.
void ResultPanel::addAward(int diamonds) {
  if (diamonds < 1) return;
  add<Label>({.at = Vec2{kWidth - 10, kHeight - 70}, .z = kContentDepth, .anchor = anchor::kTopRight, .color = kGreen},
             fmt::format("(+ {})", diamonds), arial(30))
      .run(sequence(delay(1.5s), fadeOut(0.5s)));
}

void ResultPanel::addBackdrop(const PictureName& picture) { add<Sprite>({.at = kCenter, .z = 1, .scale = 2}, picture); }

// The stripes are measured from the window, not from size(), so they suit a panel that fills it.
// Four lying stripes are each kHeight / 4 high, with the first colour at the bottom. An empty span
// adds nothing.
void ResultPanel::addStripes(std::span<const Rgb> colors, Stripes direction) {
  const auto count = static_cast<float>(colors.size());
  const bool standing = direction == Stripes::Standing;
  const Size stripe = standing ? Size{kWidth / count, kHeight} : Size{kWidth, kHeight / count};
  Vec2 corner;
  for (const Rgb color : colors) {
    add<ColorLayer>({.at = corner}, color, stripe);
    corner += standing ? Vec2{stripe.width, 0} : Vec2{0, stripe.height};
  }
}

// The row has no position of its own, so what is added to it uses the panel's coordinates, as
// kBestPlace does.
Node& ResultPanel::addBestRow(Rgb ink) {
  Node& row = add<Node>({.z = kContentDepth});
  row.add<Label>({.at = kBestPlace - Vec2{80, 0}, .z = 1, .color = ink}, tr({"best:", "最佳:"}), arial(60));
  return row;
}

// Each character takes a cell 64 wide, so 1234 is 256 wide. A minus sign counts as a cell too.
float digitsWidth(int number) { return kDigitCell.width * static_cast<float>(std::to_string(number).size()); }

DigitLabel& addDigits(Node& parent, const Placement& placement, int number) {
  return parent.add<DigitLabel>(placement, number, "img_num_2.png", kDigitCell);
}

// Both values lose their fraction in the cast: 12.9 is written as 12.
Node& digitLayout(ResultPanel& panel, const Scores& scores) {
  constexpr int kDepth = ResultPanel::kContentDepth;
  addDigits(panel, {.at = ResultPanel::kScorePlace, .z = kDepth, .scale = 1.3f, .color = scores.ink},
            static_cast<int>(scores.score));
  Node& row = panel.addBestRow(scores.bestInk);
  addDigits(row, {.at = ResultPanel::kBestPlace + Vec2{60, 0}, .z = kDepth, .scale = 0.45f, .color = scores.bestInk},
            static_cast<int>(scores.best));
  return row;
}

Node& timeLayout(ResultPanel& panel, const Scores& scores) {
  panel.add<TimeReadout>(
      {.z = ResultPanel::kContentDepth},
      TimeReadout::Look{
          .at = kCenter + Vec2{0, 140}, .font = arial(150), .color = scores.ink, .gap = 20, .minutesShift = 50},
      static_cast<float>(scores.score));

  Node& row = panel.addBestRow(scores.bestInk);
  const TimeReadout::Look best{.at = ResultPanel::kBestPlace + Vec2{80, 0},
                               .font = arial(60),
                               .color = scores.bestInk,
                               .gap = 8,
                               .minutesShift = 10};
  // Exact comparison works because 600 is held exactly by float and double alike. A best of 599.5
  // is written as a time, one of 600 as dashes.
  if (scores.best == Record::kNoTime) {
    row.add<Label>({.at = best.at, .color = best.color}, "---", best.font);
  } else {
    row.add<TimeReadout>({}, best, static_cast<float>(scores.best));
  }
  return row;
}

}  // namespace tessaly
