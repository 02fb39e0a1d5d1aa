// The seven levels of a game: the menu item and the handler that start each, and how its tiles
// slide after every removal.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "rules/game.h"
#include "rules/game_state.h"
#include "rules/slides.h"
#include "rules/window_ops.h"

namespace tessarin {

struct Level {
    std::int32_t number;
    MenuItem item;
    void (Game::*start)();
    // Level 1 keeps its tiles where they are.
    std::optional<SlideMode> slide;
};

inline constexpr std::array<Level, 7> kLevels = {{
    {1, MenuItem::hard1, &Game::hard1_Click, std::nullopt},
    {2, MenuItem::hard2, &Game::hard2_Click, SlideMode::Up},
    {3, MenuItem::hard3, &Game::hard3_Click, SlideMode::Down},
    {4, MenuItem::hard4, &Game::hard4_Click, SlideMode::Left},
    {5, MenuItem::hard5, &Game::hard5_Click, SlideMode::Right},
    {6, MenuItem::hard6, &Game::hard6_Click, SlideMode::TowardMiddleRow},
    {7, MenuItem::hard7, &Game::hard7_Click, SlideMode::TowardMiddleColumn},
}};

inline constexpr std::int32_t kLastLevel = kLevels.back().number;

constexpr bool LevelsAreNumberedInOrder() {
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        if (kLevels[i].number != static_cast<std::int32_t>(i) + 1) {
            return false;
        }
    }
    return true;
}
static_assert(LevelsAreNumberedInOrder());

// `number` is 1..kLastLevel.
constexpr const Level& LevelNumbered(std::int32_t number) {
    return kLevels[static_cast<std::size_t>(number - 1)];
}

// The slide mode of level `number`, for the starters of levels 2 to 7: naming a level without
// one, or no level at all, does not build.
consteval SlideMode SlideOfLevel(std::int32_t number) {
    if (number < 2 || number > kLastLevel || !LevelNumbered(number).slide) {
        throw "not a sliding level";
    }
    return *LevelNumbered(number).slide;
}

// The level a menu item starts, or null for the other items.
constexpr const Level* LevelStartedBy(MenuItem item) {
    for (const Level& level : kLevels) {
        if (level.item == item) {
            return &level;
        }
    }
    return nullptr;
}

}  // namespace tessarin
