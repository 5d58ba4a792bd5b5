/*
 * Holds the fixed table from which the mode pages are built, and hands it out as a read-only view.
 * Small helpers above the table spell out the kinds of face, so that a row states just what
 * differs. The pages take their tiles by position alone: putting an entry in the middle moves all
 * later ones along by a cell, and may push tiles on to the next page.
 */
#include "menu/mode_tiles.h"

#include <array>

namespace tessaly {
namespace {

using enum ScreenId;
using enum TileFlag;

// Keeps the defaults of TileFace: plain style on white, which also makes the name black instead of
// white.
constexpr TileFace kPlain;
// Names no colour, since the tile is painted with a random accent when it is built.
constexpr TileFace kAccent{.style = TileFace::Style::Accent};
// The face keeps a view of the name, not a copy, so the text must last as long as the table;
// string literals do.
constexpr TileFace pictured(std::string_view frame) { return {.style = TileFace::Style::Pictured, .picture = frame}; }
// The tint colours the base picture, while the second colour belongs to the tile behind it. That
// one is black unless given; Timed and Amazing ask for white.
constexpr TileFace tinted(Rgb tint, Rgb under = kBlack) {
  return {.style = TileFace::Style::Tinted, .color = under, .tint = tint};
}

// Each blank line ends a row of four. The first two pages hold 24 entries each and the third holds
// 8, and the page comments only mark where those counts fall. An entry opens either a family or a
// destination, and a flag left out means none. A destination may add a name with a number, and
// after it a transition; VS passes an empty pair just to reach the transition. The size applies to
// the untranslated name, as translated ones share a single size. Some numbers complement the
// sideways list of modes: the Ground tile passes 2, while that list passes 1, 3 and 4.
constexpr auto kModeTiles = std::to_array<ModeTile>({
    // First page
    {{"Classic", "经典"}, 35, FamilyId::Classic, kPlain},
    {{"Flappy", "贱鸟"}, 35, FamilyId::Flappy, pictured("flappyBg3.png"), Hot},
    {{"Arcade", "街机"}, 35, Destination{Arcade}, kPlain},
    {{"Timed", "限时"}, 35, FamilyId::Timed, tinted({42, 137, 78}, kWhite)},

    {{"Up&Down", "过山车"}, 31, FamilyId::UpDown, pictured("upDownBg2.png")},
    {{"Speed", "超速"}, 35, Destination{Speed}, kPlain},
    {{"Lightning", "闪电"}, 32, Destination{Lightning}, pictured("lightingBg2.png"), Hot},
    {{"Race", "竞技"}, 35, Destination{Race}, kPlain},

    {{"Crazy", "惊险"}, 35, Destination{Crazy}, kPlain},
    {{"Frozen", "冰封"}, 35, FamilyId::Frozen, pictured("IceBlock2.png"), Hot},
    {{"Running", "跑酷"}, 33, Destination{Running}, kPlain},
    {{"Jumping", "跨栏"}, 34, FamilyId::Jumping, pictured("jumpBg2c.png"), Hot},

    {{"Amazing", "地狱"}, 34, FamilyId::Amazing, tinted({175, 27, 230}, kWhite), Hot},
    {{"Relay", "接力"}, 35, Destination{Relay}, kPlain},
    {{"HeartBeat", "心跳"}, 32, Destination{HeartBeat}, pictured("heartBg2.png"), Hot},
    {{"VS", "对战"}, 35, Destination{Versus, {}, kFromTop}, kPlain},

    {{"Side", "侧入"}, 35, Destination{Side}, kPlain},
    {{"Fire", "开炮"}, 36, FamilyId::Fire, tinted({229, 53, 18}), Hot},
    {{"Reverse", "颠倒"}, 35, Destination{Reverse}, kPlain},
    {{"Force", "基友"}, 35, Destination{Force}, tinted({254, 86, 133}), Hot},

    {{"Turning", "转体"}, 35, FamilyId::Turning, tinted({241, 153, 0}), Hot},
    {{"Double", "双骄"}, 35, FamilyId::Double, kPlain},
    {{"Sweep", "滑你妹"}, 35, FamilyId::Sweep, tinted({116, 185, 36})},
    {{"Triple", "小三"}, 35, Destination{Triple}, kPlain},
    // Second page
    {{"Candle", "烛光"}, 34, Destination{Candle}, kPlain, Hot},
    {{"CatchMe", "抓小鸡"}, 33, FamilyId::CatchMe, tinted({243, 100, 34})},
    {{"Surprise", "惊喜"}, 34, FamilyId::Surprise, kPlain},
    {{"Colorful", "多彩"}, 34, Destination{Colorful}, kAccent},

    {{"Swing", "摇摆"}, 35, FamilyId::Swing, tinted({0, 200, 175}), Hot},
    {{"Shake", "地震"}, 35, FamilyId::Shake, kPlain},
    {{"Truecolor", "好色"}, 33, FamilyId::TrueColor, tinted({201, 94, 232})},
    {{"Storm", "暴雪"}, 35, Destination{Storm}, kPlain, Hot},

    {{"Quadruple", "四爷"}, 31, Destination{Quadruple}, kPlain},
    {{"Doodle", "飞天"}, 35, FamilyId::Doodle, tinted({159, 207, 45}), Hot},
    {{"Stoney", "顽石"}, 35, Destination{Stoney}, kPlain},
    {{"BigJump", "一大跳"}, 33, FamilyId::BigJump, tinted({248, 170, 32}), Hot},

    {{"Tower", "金字塔"}, 35, Destination{Tower}, tinted({18, 201, 239}), Hot},
    {{"Hardcore", "必杀"}, 34, Destination{Hardcore, {"modeNumHardcore", 4}}, kPlain},
    {{"Stick", "金箍棒"}, 36, FamilyId::Stick, tinted({255, 0, 0}), Hot},
    {{"Moving", "活塞"}, 35, FamilyId::Moving, kPlain},

    {{"Extrude", "挤压"}, 34, FamilyId::Extrude, kPlain},
    {{"Circle", "圈圈"}, 36, Destination{Circle}, tinted({35, 214, 145}), Hot},
    {{"Half", "半条命"}, 35, FamilyId::Half, kPlain},
    {{"Up", "龙门"}, 37, Destination{Up}, tinted({155, 222, 26}), Hot},

    {{"Ground", "走壁"}, 34, Destination{Ground, {"modeNumGround", 2}}, tinted({32, 175, 248})},
    {{"Burning", "燃烧"}, 33, Destination{Burning, {"modeNumBurning", 1}}, kPlain},
    {{"2048S", "2048S"}, 38, FamilyId::Game2048, tinted({244, 196, 0}), Hot},
    {{"CrazyClick", "狂戳"}, 29, Destination{CrazyClick, {"modeNumCrazyClick", 1}}, kPlain},
    // Third page
    {{"Hidden", "隐身"}, 35, Destination{Hidden}, kPlain},
    {{"Swap", "轮回"}, 36, Destination{Swap}, tinted({229, 147, 18})},
    {{"Endless", "无尽"}, 35, FamilyId::Endless, kPlain},
    {{"Crossy", "过马路"}, 35, Destination{Crossy}, tinted({72, 219, 14}), Hot},

    {{"Radical", "激进"}, 33, FamilyId::Radical, tinted({0, 140, 158}), Hot},
    {{"Sandy", "雾霾"}, 35, Destination{Sandy, {"modeNumSandy", 4}}, kPlain},
    {{"Spikes", "钉子户"}, 35, Destination{Spikes}, tinted({255, 41, 77}), Hot},
    {{"Survival", "串烧"}, 33, FamilyId::Survival, kPlain},
});

}  // namespace

// The view points into a constant with static storage, so callers may keep references to its
// entries; the touch handlers of the pages do.
std::span<const ModeTile> modeTiles() { return kModeTiles; }

}  // namespace tessaly
