#include "menu/mix_list.h"

#include <array>
#include <string>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "services/mix_icons.h"
#include "services/navigation.h"

namespace tessaly {
namespace {

using enum ScreenId;

constexpr auto kRows = std::to_array<Destination>({
    {Mix1, {}, kFromTop},
    {Mix2, {}, kFromTop},
    {Mix3, {}, kFromBottom},
    {Mix4, {}, kFromTop},
    {Mix5, {}, kFromBottom},
    {Mix6, {}, kFromTop},
    {Mix7, {}, kFromTop},
    {Mix8, {}, kFromTop},
    {Mix9, {}, kFromTop},
    {Mix10, {}, kFromTop},
});

constexpr float kBarHeight = kHeight / 9;
/// Between the title bar and the back bar, and 2 into the title bar, whose lower edge the rows cover.
constexpr Rect kView{{0, kBarHeight}, {kWidth, kHeight - 2 * kBarHeight + 2}};
constexpr Size kCell{kWidth, 150};
/// From the middle of one picture to the next, in widths of a picture.
constexpr float kIconStep = 1.3f;

const Destination& rowAt(int row) { return kRows.at(static_cast<std::size_t>(row)); }

}  // namespace

TableViewMixModes::TableViewMixModes(Context& context, MusicManage& musicManage)
    : Layer(context), musicManage_(musicManage) {
  tableView_ = &add<ListView>({.at = kView.origin}, ListView::Direction::Vertical, kView.size,
                              ListView::Cells{.count = kRows.size(),
                                              .size = kCell,
                                              .fill = [this](Node& cell, int row) { fillCell(cell, row); },
                                              .onTap = [this](int row) { cellTouched(row); }});
  // Opens on the first row and slides down to the last, to show that there is more.
  tableView_->scrollTo(0, 0.7s);
}

void TableViewMixModes::fillCell(Node& cell, int row) const {
  constexpr float kMiddle = kCell.height / 2;
  Node& face = cell.add<ColorLayer>({}, Rgba{245, 245, 245, 180}, kCell);
  face.add<ColorLayer>({.at = Vec2{30, 0}, .z = 2}, Rgba{140, 140, 140, 150}, Size{kWidth - 60, 2});
  face.add<ColorLayer>({.at = Vec2{0, 2}, .z = 1, .tag = row, .visible = row == touchedRow_}, Rgb{140, 228, 27},
                       Size{kWidth, kCell.height - 2});

  const auto icons = mixIconStems(rowAt(row).screen);
  const float first = -static_cast<float>(icons.size() - 1) / 2;
  for (float place = first; const std::string_view stem : icons) {
    auto& icon = face.add<Sprite>({.z = 1}, mixIcon(context(), stem));
    icon.setPosition({kCenter.x + place++ * kIconStep * icon.width(), kMiddle});
  }

  face.add<Label>({.at = Vec2{40, kMiddle}, .z = 4, .color = kBlack, .opacity = 80}, std::to_string(row + 1),
                  Font{"Arial", 34});
}

void TableViewMixModes::cellTouched(int row) {
  touchedRow_ = row;
  tableView_->reload();
  musicManage_.buttonSound();
  go(context(), rowAt(row));
}

}  // namespace tessaly
