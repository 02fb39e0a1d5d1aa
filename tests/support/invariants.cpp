#include "tests/support/invariants.h"

#include <array>
#include <optional>
#include <sstream>

#include "rules/countdown.h"

namespace tessarin {

namespace {

// The descriptions of the faults found. The stream is made at the first fault: nearly every check
// finds none, and then it costs nothing.
class Faults {
  public:
    // Starts a description; the rest of it follows on the stream returned.
    template <typename Part>
    std::ostream& operator<<(const Part& part) {
        if (!text_) {
            text_.emplace();
        }
        return *text_ << part;
    }

    std::string str() const { return text_ ? text_->str() : std::string(); }

  private:
    std::optional<std::ostringstream> text_;
};

}  // namespace

// In the pause of a match the scan results hold its path and its joining line is shown; before
// the first deal the full board lies under hidden views.
std::string InvariantFaults(const TestGame& test, Moment moment) {
    const bool matchShown = moment == Moment::InPauseOfMatch;
    const bool dealt = moment != Moment::BeforeFirstDeal;
    const GameState& state = test.state();
    const FakeWindow& window = test.window;
    Faults faults;
    // One pass over the grid: it runs after every event of the fuzzer, so it reads each cell once
    // and finds a playing cell's view by its place rather than by division.
    std::array<int, kKindCount + 1> perKind{};
    for (std::int32_t row = 0; row < kGridRows; ++row) {
        for (std::int32_t col = 0; col < kGridCols; ++col) {
            const Kind kind = state.board.at(row, col);
            if (!IsPlayingCell(row, col)) {
                if (kind != kEmpty) {
                    faults << "ring cell (" << row << "," << col << ") holds a tile; ";
                }
                continue;
            }
            const ViewIndex n = CellToIndex(row, col);
            if (kind < kEmpty || kind > kKindCount) {
                faults << "cell of view " << n << " holds kind " << kind << "; ";
                continue;
            }
            ++perKind[static_cast<std::size_t>(kind)];
            const bool shown = window.isShown(View::Tile(n));
            if (shown != (dealt && kind != kEmpty)) {
                faults << "view " << n << (shown ? " shown over an empty cell; " : " hidden; ");
            } else if (shown && window.face(n).kind != kind) {
                faults << "view " << n << " shows kind " << window.face(n).kind << " over " << kind
                       << "; ";
            }
        }
    }
    if (state.board.occupiedCount() != state.tilesLeft) {
        faults << "tilesLeft " << state.tilesLeft << " but " << state.board.occupiedCount()
               << " tiles; ";
    }
    for (Kind kind = 1; kind <= kKindCount; ++kind) {
        const int count = perKind[static_cast<std::size_t>(kind)];
        if (count % 2 != 0 || count > kTilesPerKind) {
            faults << "kind " << kind << " occurs " << count << " times; ";
        }
    }
    const int slideModes = state.slideUp + state.slideDown + state.slideLeft + state.slideRight +
                           state.slideMidRows + state.slideMidCols;
    if (slideModes > 1) {
        faults << slideModes << " slide modes on; ";
    }
    if (!matchShown && (state.bestColLen != kNoPathLength || state.bestCol != kNoTurningLine ||
                        state.bestRowLen != kNoPathLength || state.bestRow != kNoTurningLine)) {
        faults << "scan results not at rest; ";
    }
    if (state.tileSelected &&
        state.selectedIndex != CellToIndex(state.selectedRow, state.selectedCol)) {
        faults << "selected view " << state.selectedIndex << " is not the selected cell; ";
    }
    const int checked = window.isMenuChecked(MenuItem::dif1) +
                        window.isMenuChecked(MenuItem::dif2) + window.isMenuChecked(MenuItem::dif3);
    if (checked != 1) {
        faults << checked << " difficulties checked; ";
    }
    const Countdown& bar = test.game.countdown();
    if (bar.barLeft + bar.barWidth != kBarStartLeft + kBarStartWidth ||
        window.left(View::Of(Control::Image10)) != bar.barLeft ||
        window.width(View::Of(Control::Image10)) != bar.barWidth) {
        faults << "countdown bar at " << bar.barLeft << "+" << bar.barWidth << "; ";
    }
    if (!matchShown && window.pathLinesShown()) {
        faults << "path lines left shown; ";
    }
    return faults.str();
}

}  // namespace tessarin
