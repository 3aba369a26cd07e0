/*
 * Holds the fixed list of resource directories and its length, which is checked at compile time.
 * The entries are relative and have no slash at either end, because setSearchPathsPackage puts the
 * root in front and a slash behind.
 */
#pragma once

#include <cstddef>

// The resource directories the start-up puts after the writable directory, in search order. Bare file
// names ("yes_off.png", "bgm_01.ogg") are found only in these; resource_check reads the same list.
namespace SearchPaths {

// Order is significant: a bare name present in two directories is taken from the earlier one, so
// "Scene/title/json" goes before "Scene/title". A parent does not cover its children, which is why
// "Scene/other" and "Scene/other/other" both have a row.
inline constexpr const char* kDirectories[] = {
    "title",
    "sound/bgm",
    "sound/se",
    "sound/voice",
    "sound/me",
    "Scene/Yokeijo/Floor",
    "Scene/Yokeijo/json",
    "Scene/Yokeijo/ykj_eggget",
    "Scene/Yokeijo/brindo2_ykj_score_1",
    "Scene/Yokeijo/brindo2_ykj_nazo",
    "Scene/Yokeijo/ykj_queen",
    "Scene/Yokeijo/floor_window",
    "Scene/Yokeijo/niwa_dialog",
    "Scene/Yokeijo/brindo2_ykj_esawindow_1",
    "Scene/Yokeijo/brindo2_ykj_cutin_1",
    "Scene/title/rireki/json",
    "Scene/title/json",
    "Scene/title/common",
    "Scene/title",
    "Scene/miniGameTamago/json",
    "Scene/miniGameTamago/brindo2_game_egg",
    "Scene/miniGameTamago/brindo2_game_shade",
    "Scene/miniGameTamago/egg",
    "Scene/miniGameYokeijo/brindo2_egggame",
    "Scene/miniGameYokeijo/brindo2_egggame_ui_1",
    "Scene/miniGameYokeijo/brindo2_egggame2",
    "Scene/miniGameMogura/mogura_target",
    "Scene/miniGameMogura/brindo2_mogura_1",
    "Scene/boil/main",
    "Scene/boil/navi_char",
    "Scene/boil/entrance",
    "Scene/boil/egg",
    "Scene/pot/common",
    "Scene/pot/dialog",
    "Scene/pot/pot",
    "Scene/pot/egg",
    "Scene/pot/pot_smallnum",
    "Scene/other",
    "Scene/other/other",
    "Scene/other/quest/main",
    "Scene/other/quest/dialog",
    "Scene/other/quest/button",
    "Scene/other/theater/main",
    "Scene/other/theater/button",
    "Scene/other/setting",
    "Scene/other/how_to_play",
    "Scene/karamuki",
    "Scene/shop/common",
    "Scene/shop/menu",
    "Scene/shop/wall",
    "Scene/tutorial",
    "common/menu",
    "common/dialog",
    "common/egg",
    "common/event",
    "common/fonts",
    "common/ad",
    "test/egg",
};

// The array's size divided by that of one pointer, so the count follows the list by itself.
inline constexpr size_t kDirectoryCount = sizeof(kDirectories) / sizeof(kDirectories[0]);
// Adding or removing a row stops the build until the number here is changed too, which makes a
// change to the list deliberate.
static_assert(kDirectoryCount == 58, "the start-up searches 58 resource directories");

}  // namespace SearchPaths
