/*
 * Holds the fixed tables that say which sound pools each stage of the game uses and which names go
 * into them, plus the ordered step list of the frame-by-frame loader. Nothing is loaded here;
 * callers read the tables and act on them. Each table is a static local built on first use and
 * returned by const reference, so it lives until the program ends. The loader steps rely on this,
 * since they point at pool specs instead of copying them. The loader has its own three pools,
 * separate from the stage tables.
 */
#include "sound/SoundStages.h"

#include "qzutil/Convert.h"

namespace velmora {
namespace SoundStages {

namespace {

using qzutil::AUDIO_TYPE_MUSIC;
using qzutil::AUDIO_TYPE_SFX;

// Both ends are included: the stem "sfx_button_big_" with 1 and 3 gives three names ending in 1, 2
// and 3. If first is greater than last the result is empty.
std::vector<std::string> numbered(const std::string& stem, int first, int last) {
  std::vector<std::string> names;
  for (int n = first; n <= last; ++n) names.push_back(stem + qzutil::toString(n));
  return names;
}

// The head is taken by value, so it can be extended and returned without changing the caller's
// list. Its names come before those of the tail.
std::vector<std::string> joined(std::vector<std::string> head, const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// The order of this list is the registration order of the "gameSounds" pool. The list is built
// once, when the table in game() is first initialised.
std::vector<std::string> gameSoundNames() {
  return {"sfx_id_infantry", "sfx_id_planes", "sfx_id_supply", "sfx_id_tank", "sfx_id_motorcycle", "sfx_id_jeep",
          "sfx_id_halftrack", "sfx_id_artillery", "sfx_id_building", "sfx_id_mg_nest", "sfx_id_leader_l",
          "sfx_id_leader_x", "sfx_shot_tank_1", "sfx_shot_tank_2", "sfx_shot_tank_3", "sfx_shot_flak",
          "sfx_shot_artillery", "sfx_shot_artillery_big", "sfx_shot_bunker_mg", "sfx_shot_fighter", "sfx_shot_bomber",
          "sfx_shot_flamethrower", "sfx_shot_vehicle_mg", "sfx_shot_at_inf_us", "sfx_shot_mortar", "sfx_shot_sniper",
          "sfx_disarm_mine", "sfx_set_mine_land", "sfx_smoke_screen", "sfx_radar", "sfx_parachute_trooper",
          "sfx_parachute_crate", "sfx_barrier_death", "sfx_barrier_build", "sfx_airstrike", "sfx_engineer_detonate",
          "sfx_move_tank", "sfx_move_inf", "sfx_move_truck", "sfx_move_fighter", "sfx_move_bomber", "sfx_move_jeep",
          "sfx_move_motorcycle", "sfx_move_halftrack", "sfx_mine_scan", "sfx_imp_small", "sfx_imp_big", "sfx_imp_flak",
          "sfx_imp_flak_mg", "sfx_imp_mg_inf", "sfx_imp_mg_metal", "sfx_imp_mg_metal_big", "sfx_imp_at_us",
          "sfx_imp_bomber_land_1", "sfx_imp_bomber_land_2", "sfx_imp_bomber_land_3", "sfx_imp_bomber_land_4",
          "sfx_imp_bomber_land_5", "sfx_imp_mortar_land_1", "sfx_imp_mortar_land_2", "sfx_imp_mortar_water_1",
          "sfx_imp_mortar_water_2", "sfx_imp_mortar_water_3", "sfx_imp_mortar_water_4", "sfx_imp_mortar_water_5",
          "sfx_imp_flamethrower", "sfx_imp_sniper", "sfx_imp_sniper_inf", "sfx_death_tank", "sfx_death_bunker",
          "sfx_death_artillery", "sfx_death_truck", "sfx_death_infantry", "sfx_death_building", "sfx_mine_explode",
          "sfx_death_plane", "sfx_camouflage", "sfx_fortify", "sfx_occupy_bunker", "sfx_capture_base", "sfx_load_inf",
          "sfx_load_artillery", "sfx_unload_inf", "sfx_kaching", "sfx_support_truck", "sfx_counter", "sfx_win_gold",
          "sfx_replay", "sfx_endscreen_close", "sfx_endscreen_mission_plate", "sfx_xp_counter",
          "sfx_endscreen_star_gained", "sfx_endscreen_plate_move", "sfx_xp_counter_end", "sfx_endscreen_ammo_throw",
          "sfx_endscreen_gold_counter", "sfx_endscreen_counter_end", "sfx_endscreen_medal", "sfx_endscreen_rank_up",
          "sfx_endscreen_stats", "sfx_endscreen_goldpot",
          // The two mission jingles are loaded as effects.
          "sfx_mission_objective", "sfx_sandstorm", "music_mission_accomplished", "music_mission_failed"};
}

}  // namespace

// clang-format off
const std::vector<SoundPoolSpec>& global() {
  // Each row follows the field order of SoundPoolSpec, so a new field in the middle of the struct
  // would shift the values in every table here. Rows that leave out the last value get false for
  // inGameTracks. The "menuButtons" row ends up with five names, two small buttons followed by
  // three big ones.
  static const std::vector<SoundPoolSpec> pools = {
      {"globalMusic",  2, AUDIO_TYPE_MUSIC, 44100, 2,
       {"sfx_open_menu", "music_game_won", "music_game_lost", "music_menu"}},
      {"globalSounds", 3, AUDIO_TYPE_SFX,   22050, 2,
       {"sfx_shot_mg", "sfx_popup_open", "sfx_popup_switch", "sfx_popup_close", "sfx_menu_swipe_1",
        "sfx_menu_swipe_2"}},
      {"menuButtons",  1, AUDIO_TYPE_SFX,   22050, 1,
       joined(numbered("sfx_button_small_", 1, 2), numbered("sfx_button_big_", 1, 3))},
  };
  return pools;
}

const std::vector<SoundPoolSpec>& menu() {
  // The effects pool comes before the music pool, and that row order is the allocation order.
  static const std::vector<SoundPoolSpec> pools = {
      {"menuSounds",   8, AUDIO_TYPE_SFX,   22050, 1,
       {"sfx_faction_selection_enter", "sfx_faction_selection_exit", "sfx_level_unlocked"}},
      {"menuMusic",    2, AUDIO_TYPE_MUSIC, 44100, 2,
       {"sfx_logo", "sfx_intro", "music_main_theme"}},
  };
  return pools;
}

const std::vector<SoundPoolSpec>& game() {
  // Only "menuJingle" sets the trailing flag, so its five names, music_ingame_1 to music_ingame_5,
  // are the ones that also get kept track players.
  static const std::vector<SoundPoolSpec> pools = {
      {"gameSounds",   8, AUDIO_TYPE_SFX,   22050, 2, gameSoundNames()},
      {"menuJingle",   3, AUDIO_TYPE_MUSIC, 44100, 2, numbered("music_ingame_", 1, 5), true},
      {"gameMusic",    1, AUDIO_TYPE_MUSIC, 44100, 2, {"atmo_land"}},
  };
  return pools;
}
// clang-format on

namespace {

// The name list is empty on purpose: allocating a pool also registers its names, and here the
// loader registers them one per step instead. The reference must stay valid because the steps keep
// its address.
const SoundPoolSpec& unitsPool() {
  static const SoundPoolSpec pool = {"units", 8, AUDIO_TYPE_SFX, 22050, 1, {}};
  return pool;
}

// The single name is registered together with the allocation, so this pool needs no step of its
// own for it. It names the same sound as "gameMusic" but with a sample rate of 22050 and two
// streams.
const SoundPoolSpec& musicPool() {
  static const SoundPoolSpec pool = {"music", 2, AUDIO_TYPE_MUSIC, 22050, 2, {"atmo_land"}};
  return pool;
}

// Carries the same five rotation names as "menuJingle" at a lower sample rate. The loader uses it
// for making track players, not for registering names.
const SoundPoolSpec& jinglePool() {
  static const SoundPoolSpec pool = {"jingle", 3, AUDIO_TYPE_MUSIC, 22050, 2, numbered("music_ingame_", 1, 5), true};
  return pool;
}

// Steps 1 to 65 in order; an empty entry is a frame that loads nothing.
// clang-format off
const std::vector<std::string>& unitStepNames() {
  // The position in this list decides the frame in which a sound is loaded, so removing an empty
  // entry would move each later sound forward by one. There are 65 entries, 12 of them empty.
  static const std::vector<std::string> names = {
      "sfx_shot_tank_1", "sfx_shot_tank_2", "sfx_shot_tank_3", "sfx_shot_mg", "sfx_shot_flak",          //  1-5
      "sfx_shot_artillery", "sfx_shot_artillery_big", "sfx_shot_bunker_mg", "sfx_shot_fighter",         //  6-9
      "sfx_shot_bomber", "sfx_move_tank", "sfx_move_inf", "sfx_move_truck", "sfx_move_fighter",         // 10-14
      "sfx_move_bomber", "sfx_death_tank", "sfx_death_bunker", "sfx_death_artillery",                   // 15-18
      "sfx_death_truck", "sfx_death_building", "sfx_imp_small", "sfx_imp_big", "sfx_imp_flak",          // 19-23
      "sfx_imp_mg_inf", "sfx_imp_mg_metal", "sfx_death_plane", "sfx_camouflage", "sfx_fortify",         // 24-28
      "sfx_occupy_bunker", "sfx_capture_base", "sfx_load_inf", "sfx_load_artillery", "sfx_unload_inf",  // 29-33
      "sfx_kaching", "sfx_support_truck", "sfx_win_gold", "sfx_replay", "sfx_shot_mortar",              // 34-38
      "sfx_shot_sniper", "sfx_imp_mortar_land_1", "sfx_imp_mortar_land_2",                              // 39-41
      "", "", "", "sfx_imp_mortar_water_1", "sfx_imp_mortar_water_2",                                   // 42-46
      "", "", "", "sfx_imp_artillery_land_1", "sfx_imp_artillery_land_2",                               // 47-51
      "", "", "", "sfx_imp_artillery_water_1", "sfx_imp_artillery_water_2",                             // 52-56
      "", "", "", "sfx_imp_sniper", "sfx_imp_flamethrower", "sfx_mine_explode",                         // 57-62
      "sfx_imp_sniper_inf", "sfx_mine_scan", "sfx_counter",                                             // 63-65
  };
  return names;
}
// clang-format on

}  // namespace

// Turns the name list and the three loader pools into one flat sequence. It has 68 steps: one
// allocation, 65 from the names, then the music pool and the jingle tracks.
const std::vector<LoadStep>& loaderSteps() {
  // The lambda is called on the spot, so the whole list is filled before the static is initialised
  // and later calls only return it.
  static const std::vector<LoadStep> steps = [] {
    std::vector<LoadStep> made;
    // The units pool has to be allocated before the steps that register names in it. Since it
    // takes index 0, entry n of the name list, counted from 1, sits at index n; index 41 registers
    // "sfx_imp_mortar_land_2" and index 42 does nothing.
    made.push_back({LoadStep::ALLOCATE_POOL, &unitsPool(), ""});
    for (const std::string& name : unitStepNames()) {
      if (name.empty()) {
        // An idle step has a null pool, so the kind must be checked before the pool is used.
        made.push_back({LoadStep::NOTHING, nullptr, ""});
      } else {
        made.push_back({LoadStep::REGISTER_NAME, &unitsPool(), name});
      }
    }
    made.push_back({LoadStep::ALLOCATE_POOL, &musicPool(), ""});
    // This step uses the other allocation kind: with ALLOCATE_POOL the five names would be
    // registered and no track players made.
    made.push_back({LoadStep::ALLOCATE_TRACKS, &jinglePool(), ""});
    return made;
  }();
  return steps;
}

}  // namespace SoundStages
}  // namespace velmora
