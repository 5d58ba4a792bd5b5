/*
 * Ties screen ids to the classes that draw them and builds those classes into scenes on demand.
 * The table `kScreens` is fixed at compile time, and both overloads of `find` search it through
 * `findBy`, one by id and one by class name. `has`, `build` and `picturesOf` rest on the lookup by
 * id, while `entrance` consults the small table `kEntrances` instead. `picturesOf` hands its work
 * to a `PictureScout`, which gets this very object as its source of scenes and so builds its
 * screens from the same table.
 */
#include "app/screens.h"

#include <algorithm>
#include <array>

#include "app/logo_layer.h"
#include "collections/halloween/halloween_arcade.h"
#include "collections/halloween/halloween_classic.h"
#include "collections/halloween/halloween_flappy.h"
#include "collections/halloween/halloween_force.h"
#include "collections/halloween/halloween_lightning.h"
#include "collections/halloween/halloween_storm.h"
#include "collections/mix/amazing_mix.h"
#include "collections/mix/arcade_mix.h"
#include "collections/mix/big_jump_mix.h"
#include "collections/mix/classic_mix.h"
#include "collections/mix/crossy_mix.h"
#include "collections/mix/doodle_mix.h"
#include "collections/mix/flappy_mix.h"
#include "collections/mix/force_mix.h"
#include "collections/mix/tower_mix.h"
#include "engine/content/assets.h"
#include "menu/halloween_select.h"
#include "menu/mixer.h"
#include "menu/mode_list.h"
#include "menu/start_layer.h"
#include "modes/arcade/arcade.h"
#include "modes/arcade/burning.h"
#include "modes/arcade/candle.h"
#include "modes/arcade/crazy.h"
#include "modes/arcade/endless_arcade.h"
#include "modes/arcade/hidden.h"
#include "modes/arcade/lightning.h"
#include "modes/arcade/reverse.h"
#include "modes/arcade/speed.h"
#include "modes/classic/classic.h"
#include "modes/classic/colorful.h"
#include "modes/classic/crazy_click.h"
#include "modes/classic/endless_classic.h"
#include "modes/classic/frozen_freezing.h"
#include "modes/classic/race.h"
#include "modes/classic/relay.h"
#include "modes/classic/stoney.h"
#include "modes/classic/timed.h"
#include "modes/classic/versus.h"
#include "modes/dodge/narrow.h"
#include "modes/dodge/pass.h"
#include "modes/dodge/ring.h"
#include "modes/dodge/spring.h"
#include "modes/dodge/surfer.h"
#include "modes/dodge/surfer_versus.h"
#include "modes/dodge/tmove.h"
#include "modes/dodge/wheel.h"
#include "modes/flyjump/big_jump.h"
#include "modes/flyjump/circle.h"
#include "modes/flyjump/flappy.h"
#include "modes/flyjump/flappy_alive.h"
#include "modes/flyjump/flappy_hidden.h"
#include "modes/flyjump/flappy_shift.h"
#include "modes/flyjump/ground.h"
#include "modes/flyjump/jumping.h"
#include "modes/flyjump/swap.h"
#include "modes/flyjump/swing.h"
#include "modes/flyjump/up.h"
#include "modes/ncolumn/amazing.h"
#include "modes/ncolumn/flashbang.h"
#include "modes/ncolumn/hardcore.h"
#include "modes/ncolumn/quadruple.h"
#include "modes/ncolumn/shake.h"
#include "modes/ncolumn/storm.h"
#include "modes/ncolumn/true_color.h"
#include "modes/ncolumnrules/extrude.h"
#include "modes/ncolumnrules/half.h"
#include "modes/ncolumnrules/mask.h"
#include "modes/ncolumnrules/moving.h"
#include "modes/ncolumnrules/sandy.h"
#include "modes/ncolumnrules/survival.h"
#include "modes/physics/crossy.h"
#include "modes/physics/dash_up.h"
#include "modes/physics/dodge.h"
#include "modes/physics/doodle.h"
#include "modes/physics/force.h"
#include "modes/physics/radical.h"
#include "modes/physics/running.h"
#include "modes/physics/spikes.h"
#include "modes/physics/stick.h"
#include "modes/physics/sweep.h"
#include "modes/physics/sweep_mirror.h"
#include "modes/physics/tower.h"
#include "modes/puzzle2048/puzzle2048.h"
#include "modes/puzzle2048/timed2048.h"
#include "modes/puzzles/eagle.h"
#include "modes/puzzles/fruit_cut.h"
#include "modes/puzzles/memory.h"
#include "modes/puzzles/order.h"
#include "modes/puzzles/rotate.h"
#include "modes/shooting/bomb.h"
#include "modes/shooting/free.h"
#include "modes/shooting/marksman.h"
#include "modes/shooting/moving.h"
#include "modes/shooting/repeater.h"
#include "modes/twists/heart_beat.h"
#include "modes/twists/surprise.h"
#include "modes/twists/triple.h"
#include "modes/variants/catch_me.h"
#include "modes/variants/double.h"
#include "modes/variants/frozen_ice.h"
#include "modes/variants/side.h"
#include "modes/variants/turning.h"
#include "modes/variants/up_down.h"
#include "shop/color_select.h"
#include "shop/shop.h"

namespace tessaly {
namespace {

/// A screen is built in a step of its own, `Wbody`, once it is whole and in its scene: its hooks work by then.
template <class Screen>
void scene(Scene& into) {
  // Each instantiation is a plain function of one signature, which is why it can sit in the table
  // as a `void (*)(Scene&)`. `scene<Mode1>`, for one, adds a `Mode1` to the scene and then calls
  // `Wbody` on what `add` returned. A class listed in the table therefore needs a `Wbody` that can
  // be called from here, its own or an inherited one.
  into.add<Screen>({}).Wbody();
}

// A new screen needs its header included above and a row here. Without the row `has` is false and
// `picturesOf` comes back empty, and `build` must not be called, since it uses the found row
// without testing for null. `std::to_array` counts the rows, so adding one changes no number. The
// name is spelt by hand and nothing ties it to the class beside it, so renaming a class leaves its
// text as it was. Ids and names should stay unique, because a search stops at the first match.
constexpr auto kScreens = std::to_array<ScreenEntry>({
    {ScreenId::Logo, "LogoLayer", scene<LogoLayer>},
    {ScreenId::Menu, "StartLayer", scene<StartLayer>},
    {ScreenId::ModeList, "TableViewModes", scene<TableViewModes>},
    {ScreenId::Shop, "Shop", scene<Shop>},
    {ScreenId::ColorSelect, "ColorSelect", scene<ColorSelect>},
    {ScreenId::Mixer, "MixStartLayer", scene<MixStartLayer>},
    {ScreenId::HalloweenSelect, "Halloween_ModeSelect", scene<Halloween_ModeSelect>},

    // Step modes
    {ScreenId::Classic, "Mode1", scene<Mode1>},
    {ScreenId::Timed, "Mode3", scene<Mode3>},
    {ScreenId::Colorful, "Mode8", scene<Mode8>},
    {ScreenId::Race, "Mode6", scene<Mode6>},
    {ScreenId::Relay, "Mode9", scene<Mode9>},
    {ScreenId::Versus, "Mode7", scene<Mode7>},
    {ScreenId::FrozenFreezing, "Mode15", scene<Mode15>},
    {ScreenId::Stoney, "Mode35", scene<Mode35>},
    {ScreenId::EndlessClassic, "Mode51", scene<Mode51>},
    {ScreenId::CrazyClick, "Mode46", scene<Mode46>},

    // Arcade streams
    {ScreenId::Arcade, "Mode2", scene<Mode2>},
    {ScreenId::Crazy, "Mode5", scene<Mode5>},
    {ScreenId::Burning, "Mode45", scene<Mode45>},
    {ScreenId::Candle, "Mode33", scene<Mode33>},
    {ScreenId::EndlessArcade, "Mode51b", scene<Mode51b>},
    {ScreenId::Reverse, "Mode13", scene<Mode13>},
    {ScreenId::Lightning, "Mode12", scene<Mode12>},
    {ScreenId::Hidden, "Mode52", scene<Mode52>},
    {ScreenId::Speed, "Mode4", scene<Mode4>},

    // N-column streams
    {ScreenId::Amazing, "Mode10", scene<Mode10>},
    {ScreenId::Flashbang, "Mode29", scene<Mode29>},
    {ScreenId::Shake, "Mode28", scene<Mode28>},
    {ScreenId::Storm, "Mode32", scene<Mode32>},
    {ScreenId::Hardcore, "Mode40", scene<Mode40>},
    {ScreenId::Quadruple, "Mode34", scene<Mode34>},
    {ScreenId::TrueColor, "Mode30", scene<Mode30>},

    // Stream twists
    {ScreenId::SurpriseNormal, "Mode22", scene<Mode22>},
    {ScreenId::SurpriseBomb, "Mode22b", scene<Mode22b>},
    {ScreenId::HeartBeat, "Mode19", scene<Mode19>},
    {ScreenId::Triple, "Mode14", scene<Mode14>},

    // N-column rules
    {ScreenId::Extrude, "Mode44", scene<Mode44>},
    {ScreenId::Moving, "Mode42", scene<Mode42>},
    {ScreenId::Mask, "Mode74", scene<Mode74>},
    {ScreenId::Sandy, "Mode59", scene<Mode59>},
    {ScreenId::Survival, "Mode58", scene<Mode58>},
    {ScreenId::Half, "Mode47", scene<Mode47>},

    // Flying and jumping
    {ScreenId::FlappyNormal, "Mode17", scene<Mode17>},
    {ScreenId::FlappyAlive, "Mode17b", scene<Mode17b>},
    {ScreenId::FlappyHidden, "Mode17c", scene<Mode17c>},
    {ScreenId::FlappyShift, "Mode17d", scene<Mode17d>},
    {ScreenId::Ground, "Mode39", scene<Mode39>},
    {ScreenId::Up, "Mode48", scene<Mode48>},
    {ScreenId::Circle, "Mode43", scene<Mode43>},
    {ScreenId::Swing, "Mode31", scene<Mode31>},
    {ScreenId::JumpingSingle, "Mode23a", scene<Mode23a>},
    {ScreenId::JumpingDouble, "Mode23b", scene<Mode23b>},
    {ScreenId::JumpingTriple, "Mode23c", scene<Mode23c>},
    {ScreenId::JumpingQuadruple, "Mode23d", scene<Mode23d>},
    {ScreenId::Swap, "Mode53", scene<Mode53>},
    {ScreenId::BigJump, "Mode37", scene<Mode37>},

    // Numbers
    {ScreenId::Classic2048, "Mode49", scene<Mode49>},
    {ScreenId::Timed2048, "Mode49b", scene<Mode49b>},

    // Shooting
    {ScreenId::FireBomb, "Mode25", scene<Mode25>},
    {ScreenId::FireMarksman, "Mode25b", scene<Mode25b>},
    {ScreenId::FireFree, "Mode25c", scene<Mode25c>},
    {ScreenId::FireRepeater, "Mode25d", scene<Mode25d>},
    {ScreenId::FireMoving, "Mode25e", scene<Mode25e>},

    // Stream variants
    {ScreenId::TurningNormal, "Mode24", scene<Mode24>},
    {ScreenId::TurningFaster, "Mode24b", scene<Mode24b>},
    {ScreenId::TurningInferno, "Mode24c", scene<Mode24c>},
    {ScreenId::CatchMeSingle, "Mode21", scene<Mode21>},
    {ScreenId::CatchMeDouble, "Mode21b", scene<Mode21b>},
    {ScreenId::Side, "Mode18", scene<Mode18>},
    {ScreenId::SideLeftAndRight, "Mode18c", scene<Mode18c>},
    {ScreenId::UpDownNormal, "Mode20", scene<Mode20>},
    {ScreenId::UpDownDisco, "Mode20b", scene<Mode20b>},
    {ScreenId::DoubleClassic, "Mode11", scene<Mode11>},
    {ScreenId::DoubleTwins, "Mode11b", scene<Mode11b>},
    {ScreenId::FrozenIce, "Mode15b", scene<Mode15b>},

    // Physics
    {ScreenId::Tower, "Mode38", scene<Mode38>},
    {ScreenId::Stick, "Mode41", scene<Mode41>},
    {ScreenId::Force, "Mode26", scene<Mode26>},
    {ScreenId::Running, "Mode16", scene<Mode16>},
    {ScreenId::SweepSame, "Mode27", scene<Mode27>},
    {ScreenId::SweepMirror, "Mode27b", scene<Mode27b>},
    {ScreenId::Spikes, "Mode54", scene<Mode54>},
    {ScreenId::Radical, "Mode55", scene<Mode55>},
    {ScreenId::Crossy, "Mode50", scene<Mode50>},
    {ScreenId::Doodle, "Mode36", scene<Mode36>},
    {ScreenId::Dodge, "Mode60", scene<Mode60>},
    {ScreenId::DashUp, "Mode61", scene<Mode61>},

    // Orbit and lane dodgers
    {ScreenId::Surfer, "Mode65", scene<Mode65>},
    {ScreenId::SurferVersus, "Mode65B", scene<Mode65B>},
    {ScreenId::Narrow, "Mode67", scene<Mode67>},
    {ScreenId::Tmove, "Mode71", scene<Mode71>},
    {ScreenId::Pass, "Mode73", scene<Mode73>},
    {ScreenId::Spring, "Mode72", scene<Mode72>},
    {ScreenId::Ring, "Mode66", scene<Mode66>},
    {ScreenId::Wheel, "Mode62", scene<Mode62>},

    // Puzzles
    {ScreenId::Rotate, "Mode63", scene<Mode63>},
    {ScreenId::Eagle, "Mode70", scene<Mode70>},
    {ScreenId::Order, "Mode68", scene<Mode68>},
    {ScreenId::Memory, "Mode69", scene<Mode69>},
    {ScreenId::FruitCut, "Mode64", scene<Mode64>},

    // Mixes
    {ScreenId::Mix1, "MixMode1", scene<MixMode1>},
    {ScreenId::Mix2, "MixMode2", scene<MixMode2>},
    {ScreenId::Mix3, "MixMode3", scene<MixMode3>},
    {ScreenId::Mix4, "MixMode4", scene<MixMode4>},
    {ScreenId::Mix5, "MixMode5", scene<MixMode5>},
    {ScreenId::Mix6, "MixMode6", scene<MixMode6>},
    {ScreenId::Mix7, "MixMode7", scene<MixMode7>},
    {ScreenId::Mix8, "MixMode8", scene<MixMode8>},
    {ScreenId::Mix9, "MixMode9", scene<MixMode9>},
    {ScreenId::Mix10, "MixMode10", scene<MixMode10>},

    // Halloween
    {ScreenId::HalloweenClassic, "HMode1", scene<HMode1>},
    {ScreenId::HalloweenArcade, "HMode2", scene<HMode2>},
    {ScreenId::HalloweenFlappy, "HMode3", scene<HMode3>},
    {ScreenId::HalloweenLightning, "HMode4", scene<HMode4>},
    {ScreenId::HalloweenForce, "HMode5", scene<HMode5>},
    {ScreenId::HalloweenStorm, "HMode6", scene<HMode6>},
});

/// The screens that come in their own way, whoever opens them.
constexpr std::array<std::pair<ScreenId, Transition (*)(Context&, Transition)>, 2> kEntrances{{
    {ScreenId::Side, sideEntrance},
    {ScreenId::SideLeftAndRight, sideEntrance},
}};

// One search serves both columns: `column` points to a member of `ScreenEntry`, and `Key` becomes
// `ScreenId` for `id` and `std::string_view` for `className`. Both arguments take part in deducing
// `Key`, so `wanted` must have exactly the column's type. A string literal passed straight in
// would not compile; coming through `find`, it has already become a `std::string_view`.
template <class Key>
const ScreenEntry* findBy(Key ScreenEntry::*column, Key wanted) {
  // The rows are tried in order from the top, comparing just the chosen member. For
  // `ScreenId::Shop` the search passes `Logo`, `Menu` and `ModeList` and stops at the fourth row.
  const auto* found = std::ranges::find(kScreens, wanted, column);
  // The end of the table becomes null, so callers can test the result as a pointer. A row that is
  // found lies in the static table: it may be kept for the whole run and is not the caller's to
  // free.
  return found == kScreens.end() ? nullptr : found;
}

}  // namespace

// The span views the static table itself, in the order its rows are written, so no row is copied
// and the view stays valid for the whole run.
std::span<const ScreenEntry> Screens::all() { return kScreens; }

const ScreenEntry* Screens::find(ScreenId id) { return findBy(&ScreenEntry::id, id); }

// Opening `Side` passes `asked` through `sideEntrance` and returns what that gives; opening
// `Classic` returns `asked` unchanged. The id is not looked up in `kScreens`, so one without a
// class gets its transition back as well.
Transition Screens::entrance(ScreenId id, Context& context, Transition asked) const {
  // The projection compares rows by their id alone. It has to repeat the element type of
  // `kEntrances` exactly, so a change to the signature of the entrance functions must be made in
  // both places.
  const auto* found =
      std::ranges::find(kEntrances, id, &std::pair<ScreenId, Transition (*)(Context&, Transition)>::first);
  return found == kEntrances.end() ? asked : found->second(context, asked);
}

// Though const, this may create the mutable `scout_` and always puts the scout's one game to work
// for a known id, so calls must not overlap on different threads.
std::vector<std::string> Screens::picturesOf(ScreenId id, Context& context) const {
  // An id without a row has to leave here, before the scout sets out to run a screen that `build`
  // has no row for. It also means that such a call creates no scout.
  if (!find(id)) return {};
  // The scout's game never ticks, so what its screens read ahead is never scouted in turn.
  if (!scout_) scout_ = std::make_unique<PictureScout>(*this);
  // Folder and language come from the asking game's context, so the scout looks for the pictures
  // that game would use. The scout holds a reference to this object, which must therefore stay
  // where it is once a scout exists: a moved `Screens` would carry a scout that still refers to
  // the old place.
  return scout_->picturesOf(id, context.assets.folder(), context.language);
}

// The whole name must match, case included: "Mode65B" finds the row of `SurferVersus`, while
// "Mode65b" gives null. The argument is needed only during the search, as the row's own name views
// a literal in the table.
const ScreenEntry* Screens::find(std::string_view className) { return findBy(&ScreenEntry::className, className); }

}  // namespace tessaly
