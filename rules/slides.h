// The slides of levels 2 to 7: after a pair is removed the remaining tiles close the gaps,
// in the direction of the level's mode.
#pragma once

#include <array>
#include <cstdint>

#include "rules/game_state.h"
#include "rules/window_ops.h"

namespace tessarin {

// The side the tiles move toward.
enum class SlideDirection : std::uint8_t { Up, Down, Left, Right };

// How the tiles of a sliding level move: all toward one side, or from both halves toward the
// middle line between rows 4 and 5 or between columns 9 and 10.
enum class SlideMode : std::uint8_t { Up, Down, Left, Right, TowardMiddleRow, TowardMiddleColumn };

// The state's flag of each mode, in the order of SlideMode; it is set while a level of that mode
// is played.
struct SlideFlag {
    SlideMode mode;
    bool GameState::*flag;
};

inline constexpr std::array<SlideFlag, 6> kSlideFlags = {{
    {SlideMode::Up, &GameState::slideUp},
    {SlideMode::Down, &GameState::slideDown},
    {SlideMode::Left, &GameState::slideLeft},
    {SlideMode::Right, &GameState::slideRight},
    {SlideMode::TowardMiddleRow, &GameState::slideMidRows},
    {SlideMode::TowardMiddleColumn, &GameState::slideMidCols},
}};

constexpr bool SlideFlagsInModeOrder() {
    for (std::size_t i = 0; i < kSlideFlags.size(); ++i) {
        if (kSlideFlags[i].mode != static_cast<SlideMode>(i)) {
            return false;
        }
    }
    return true;
}
static_assert(SlideFlagsInModeOrder());

constexpr bool GameState::*FlagOf(SlideMode mode) {
    return kSlideFlags[static_cast<std::size_t>(mode)].flag;
}

// One step of a slide: the tile in `source` moves into the adjacent empty `destination`, and
// its view's picture goes with it, highlighted or not.
void MoveTile(Board& board, WindowOps& window, Cell source, Cell destination);

// Fills the empty cell (row, col) from its neighbour on the side the tiles come from, and goes on
// along the line until it meets an empty cell, so that the whole run next to the gap moves one
// cell. On return (row, col) is the cell left empty at the end (unchanged when nothing moved).
void SlideInto(Board& board, WindowOps& window, SlideDirection direction, std::int32_t& row,
               std::int32_t& col);

void SlideUpInto(Board& board, WindowOps& window, std::int32_t& row, std::int32_t& col);
void SlideDownInto(Board& board, WindowOps& window, std::int32_t& row, std::int32_t& col);
void SlideLeftInto(Board& board, WindowOps& window, std::int32_t& row, std::int32_t& col);
void SlideRightInto(Board& board, WindowOps& window, std::int32_t& row, std::int32_t& col);

// The slide step after the pair in cell 1 (selected first) and cell 2 was removed, in the mode
// of the current level; nothing moves on level 1. The cells are left where their gaps ended.
void ApplySlides(GameState& state, WindowOps& window, std::int32_t& row1, std::int32_t& col1,
                 std::int32_t& row2, std::int32_t& col2);

}  // namespace tessarin
