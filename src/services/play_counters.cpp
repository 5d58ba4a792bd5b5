/*
 * Keeps the play counts in the settings and lists the known keys. The two parts are not tied
 * together in code: `countPlay` builds its keys from the caller's text without looking at the
 * table, so a counter absent from the table is still stored but is not found through
 * `playNumKeys`.
 */
#include "services/play_counters.h"

#include <fmt/core.h>

#include <array>

#include "engine/core/settings.h"

namespace tessaly {
namespace {

// The entries are whole keys, prefix included, while `countPlay` takes the bare counter:
// "PlayNum_arcade" here is "arcade" there. The "Total_PlayNum_" twins are not listed.
constexpr auto kPlayNumKeys = std::to_array<std::string_view>({
    // clang-format off
    "PlayNum_classic_20", "PlayNum_classic_50", "PlayNum_classic_100", "PlayNum_classic_200",
    "PlayNum_flappy_normal", "PlayNum_flappy_alive", "PlayNum_flappy_hidden", "PlayNum_flappy_shift",
    "PlayNum_arcade", "PlayNum_time_10", "PlayNum_time_30", "PlayNum_time_60",
    "PlayNum_time_100", "PlayNum_updown_normal", "PlayNum_updown_disco", "PlayNum_speed",
    "PlayNum_lightning", "PlayNum_race", "PlayNum_crazy", "PlayNum_frozen_ice",
    "PlayNum_frozen_freezing", "PlayNum_running", "PlayNum_jumping_single", "PlayNum_jumping_double",
    "PlayNum_jumping_triple", "PlayNum_jumping_quad", "PlayNum_amazing_2", "PlayNum_amazing_3",
    "PlayNum_amazing_4", "PlayNum_amazing_5", "PlayNum_amazing_6", "PlayNum_amazing_7",
    "PlayNum_amazing_8", "PlayNum_amazing_9", "PlayNum_amazing_10", "PlayNum_relay",
    "PlayNum_heartbeat", "PlayNum_vs", "PlayNum_side", "PlayNum_fire_bomb",
    "PlayNum_fire_marksman", "PlayNum_fire_free", "PlayNum_fire_repeater", "PlayNum_fire_moving",
    "PlayNum_reverse", "PlayNum_force", "PlayNum_turning_normal", "PlayNum_turning_faster",
    "PlayNum_turning_inferno", "PlayNum_double_classic", "PlayNum_double_twins", "PlayNum_sweep_same",
    "PlayNum_sweep_mirror", "PlayNum_triple", "PlayNum_candle", "PlayNum_catchme_single",
    "PlayNum_catchme_double", "PlayNum_surprise_normal", "PlayNum_surprise_bomb", "PlayNum_colorful",
    "PlayNum_swing_novice", "PlayNum_swing_master", "PlayNum_shake_slight", "PlayNum_shake_strong",
    "PlayNum_shake_doom", "PlayNum_truecolor_certain", "PlayNum_truecolor_2color", "PlayNum_truecolor_switch",
    "PlayNum_truecolor_2switch", "PlayNum_storm", "PlayNum_quadruple", "PlayNum_doodle_basic",
    "PlayNum_doodle_pro", "PlayNum_doodle_ultimate", "PlayNum_doodle_survival", "PlayNum_stoney",
    "PlayNum_bigjump_single", "PlayNum_bigjump_double", "PlayNum_bigjump_triple", "PlayNum_tower",
    "PlayNum_hardcore", "PlayNum_stick_classic", "PlayNum_stick_thinner", "PlayNum_stick_feeling",
    "PlayNum_stick_drop", "PlayNum_moving_normal", "PlayNum_moving_hard", "PlayNum_extrude_slight",
    "PlayNum_extrude_strong", "PlayNum_circle", "PlayNum_half_normal", "PlayNum_half_hard",
    "PlayNum_half_death", "PlayNum_half_mirror", "PlayNum_up", "PlayNum_ground",
    "PlayNum_burning", "PlayNum_2048s_classic", "PlayNum_2048s_timed", "PlayNum_crazyclick",
    "PlayNum_hidden", "PlayNum_swap", "PlayNum_endless_classic", "PlayNum_endless_arcade",
    "PlayNum_crossy", "PlayNum_radical_normal", "PlayNum_radical_faster", "PlayNum_sandy",
    "PlayNum_spikes", "PlayNum_survival_grow", "PlayNum_survival_cycle", "PlayNum_survival_random",
    "PlayNum_flashbang", "PlayNum_dashup_easy", "PlayNum_dashup_normal", "PlayNum_dashup_hard",
    "PlayNum_dodge_easy", "PlayNum_dodge_normal", "PlayNum_dodge_hard", "PlayNum_dodge_serious",
    "PlayNum_rotate_easy", "PlayNum_rotate_normal", "PlayNum_rotate_hard", "PlayNum_rotate_veryhard",
    "PlayNum_rotate_inferno", "PlayNum_surfer_classic", "PlayNum_surfer_vs", "PlayNum_narrow",
    // clang-format on
});
// `std::to_array` takes its length from the list, so this check is what notices an entry lost or
// added by accident: 32 rows of 4 make 128. Change the number along with the table. A misspelt or
// repeated key keeps the count and passes.
static_assert(kPlayNumKeys.size() == 128);

}  // namespace

// `counter` must come without a prefix. "classic_50" raises "PlayNum_classic_50" and
// "Total_PlayNum_classic_50", whereas an entry of the table passed as it stands would raise
// "PlayNum_PlayNum_classic_50".
void countPlay(Settings& settings, std::string_view counter) {
  settings.increment(fmt::format("PlayNum_{}", counter));
  settings.increment(fmt::format("Total_PlayNum_{}", counter));
}

// The span looks into a constant array with static storage, so callers may keep it for the whole
// run.
std::span<const std::string_view> playNumKeys() { return kPlayNumKeys; }

}  // namespace tessaly
