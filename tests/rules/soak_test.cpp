// A thousand seeded games, each played from the Start command to its end by a player of its own:
// at a random difficulty, with mis-clicks on any view (hidden ones and the template included),
// hints, reshuffles, message boxes left open while the timers tick, and now and then a board on
// which the player dawdles until the time runs out. The board, the views and the counters must
// agree after every event.
//
// A game ends in one of three ways: the seventh board is cleared in time and the player is
// congratulated; a board is cleared after its time ran out, which passes no level, so the game
// is over; or a board is stuck with no reshuffle left to unstick it. Each game is a fresh run of
// the program with its own seed.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "rules/texts.h"
#include "tests/support/test_game.h"

namespace tessarin {
namespace {

using Command = void (Game::*)();
using Millis = FakeWindow::Millis;

constexpr std::array<Command, 3> kChooseDifficulty = {&Game::dif1_Click, &Game::dif2_Click,
                                                      &Game::dif3_Click};

constexpr std::int32_t kLastLevel = 7;
const std::string kClearedTooLateEnding = "，你没有通关！";

enum class Ending : std::uint8_t { None, AllLevelsCleared, ClearedTooLate, StuckWithoutReshuffles };

enum class Move : std::uint8_t { Misclick, Hint, Reshuffle, OtherCommand, Pair };

// What one player does, in percent of the moves; the rest are clicks on a joinable pair.
struct Habits {
    int misclicks;
    int hints;
    int reshuffles;
    int otherCommands;  // a new difficulty or a click on the pair count
};

// A quick player's pause between two moves: one interval of the 50 ms timers, so that each of
// them ticks at most once before the state is checked again. While the player waits for the
// time to run out, the state is checked after every tick of the countdown.
constexpr Millis kBetweenMovesMs = 50;
constexpr Millis kLongWaitStepMs = 1000;
// Far more moves than any game needs: seven boards of 72 pairs with the mis-clicks between them.
constexpr int kMostMovesPerGame = 20'000;

// How the thousand games went, for checking that the soak reached what it is meant to.
struct Tally {
    std::array<int, 4> endings{};
    int timeUps = 0;
    int events = 0;

    void add(const Tally& other) {
        for (std::size_t i = 0; i < endings.size(); ++i) {
            endings[i] += other.endings[i];
        }
        timeUps += other.timeUps;
        events += other.events;
    }
    int count(Ending ending) const { return endings[static_cast<std::size_t>(ending)]; }
};

class SoakGame {
  public:
    explicit SoakGame(std::uint64_t seed) : test_(seed), engine_(seed) {
        habits_ = {below(15), below(4), below(4), below(3)};
        // One game in five has a board on which the player waits until the time runs out.
        if (below(5) == 0) {
            slowLevel_ = 1 + below(kLastLevel);
            dawdleAtTilesLeft_ = 2 * (1 + below(kTileCount / 2));
        }
        test_.window.keepMessagesOpenFor(below(3) == 0 ? below(400) : 0);
        test_.window.onMessage = [this](const Message& message) { note(message.text); };
    }

    // Plays until the game ends. Fails the test, and returns false, at the first broken
    // invariant or when the game does not end.
    bool play() {
        (test_.game.*kChooseDifficulty[static_cast<std::size_t>(below(3))])();
        if (!sound(InvariantsHoldBeforeFirstDeal(test_))) {
            return false;
        }
        test_.game.hard1_Click();
        if (!sound()) {
            return false;
        }
        for (int move = 0; ending_ == Ending::None; ++move) {
            if (move == kMostMovesPerGame) {
                ADD_FAILURE() << "the game does not end";
                return false;
            }
            if (!makeAMove()) {
                return false;
            }
        }
        return true;
    }

    Tally tally() const {
        Tally tally;
        tally.endings[static_cast<std::size_t>(ending_)] = 1;
        tally.timeUps = timeUps_;
        tally.events = events_;
        return tally;
    }

  private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

    void note(const std::string& text) {
        if (text == kAllLevelsClearedMessage) {
            ending_ = Ending::AllLevelsCleared;
        } else if (text == kStuckAndLostMessage) {
            ending_ = Ending::StuckWithoutReshuffles;
        } else if (text.ends_with(kClearedTooLateEnding)) {
            ending_ = Ending::ClearedTooLate;
        } else if (text == kTimeUpMessage) {
            ++timeUps_;
        }
    }

    bool makeAMove() {
        if (timeToDawdle()) {
            return waitUntilTheTimeRunsOut();
        }
        switch (pickMove()) {
            case Move::Misclick:
                test_.game.Image2_Click(below(kTileCount + 1));
                break;
            case Move::Hint:
                test_.game.hint_Click();
                break;
            case Move::Reshuffle:
                test_.game.hint11_Click();
                break;
            case Move::OtherCommand:
                otherCommand();
                break;
            case Move::Pair:
                clickAPair();
                break;
        }
        return sound() && waitAndCheck(kBetweenMovesMs);
    }

    Move pickMove() {
        const std::array<std::pair<Move, int>, 4> percents = {{
            {Move::Misclick, habits_.misclicks},
            {Move::Hint, habits_.hints},
            {Move::Reshuffle, habits_.reshuffles},
            {Move::OtherCommand, habits_.otherCommands},
        }};
        int roll = below(100);
        for (const auto& [move, percent] : percents) {
            if (roll < percent) {
                return move;
            }
            roll -= percent;
        }
        return Move::Pair;
    }

    void otherCommand() {
        if (below(2) == 0) {
            (test_.game.*kChooseDifficulty[static_cast<std::size_t>(below(3))])();
        } else {
            test_.game.Label1_Click();
        }
    }

    bool timeToDawdle() const {
        const GameState& state = test_.state();
        return !dawdled_ && state.level == slowLevel_ && state.tilesLeft > 0 &&
               state.tilesLeft <= dawdleAtTilesLeft_ &&
               test_.window.isGameTimerRunning(Timer::Timer4);
    }

    bool waitUntilTheTimeRunsOut() {
        dawdled_ = true;
        while (test_.window.isGameTimerRunning(Timer::Timer4) && ending_ == Ending::None) {
            if (!waitAndCheck(kLongWaitStepMs)) {
                return false;
            }
        }
        return true;
    }

    // A joinable pair found from a random tile on, or none while the board is stuck (a
    // repeat reshuffle is then under way, or the game is lost).
    void clickAPair() {
        const auto pair = PairFromRandomTile();
        if (pair) {
            ClickPair(test_, *pair);
        }
    }

    std::optional<std::pair<Cell, Cell>> PairFromRandomTile() {
        return JoinablePairFrom(test_.state().board, below(kTileCount) + 1);
    }

    bool waitAndCheck(Millis duration) {
        test_.window.runFor(duration);
        return sound();
    }

    // Whether the state is sound after an event; fails the test when it is not.
    bool sound() { return sound(InvariantsHold(test_)); }
    bool sound(const ::testing::AssertionResult& invariants) {
        ++events_;
        EXPECT_TRUE(invariants) << "after event " << events_;
        EXPECT_FALSE(test_.game.matchPending()) << "after event " << events_;
        test_.window.clearRecords();
        return invariants && !test_.game.matchPending();
    }

    TestGame test_;
    std::mt19937_64 engine_;
    Habits habits_{};
    std::int32_t slowLevel_ = 0;
    std::int32_t dawdleAtTilesLeft_ = 0;
    bool dawdled_ = false;
    Ending ending_ = Ending::None;
    int timeUps_ = 0;
    int events_ = 0;
};

// The thousand games in four shards, so that the test runner can spread them over the cores.
constexpr int kGames = 1000;
constexpr int kShards = 4;

class Soak : public ::testing::TestWithParam<int> {};

TEST_P(Soak, EveryGameEndsAndTheInvariantsHoldAfterEveryEvent) {
    constexpr int kGamesPerShard = kGames / kShards;
    Tally tally;
    for (int game = 0; game < kGamesPerShard; ++game) {
        const std::uint64_t seed = GetParam() * kGamesPerShard + game + 1;
        SCOPED_TRACE("game seed " + std::to_string(seed));
        SoakGame soak(seed);
        if (!soak.play()) {
            return;
        }
        tally.add(soak.tally());
    }
    // The games reached every ending and ran out of time now and then.
    EXPECT_GT(tally.count(Ending::AllLevelsCleared), 0);
    EXPECT_GT(tally.count(Ending::ClearedTooLate), 0);
    EXPECT_GT(tally.count(Ending::StuckWithoutReshuffles), 0);
    EXPECT_GT(tally.timeUps, 0);
    RecordProperty("all_levels_cleared", tally.count(Ending::AllLevelsCleared));
    RecordProperty("cleared_too_late", tally.count(Ending::ClearedTooLate));
    RecordProperty("stuck_without_reshuffles", tally.count(Ending::StuckWithoutReshuffles));
    RecordProperty("events", tally.events);
}

INSTANTIATE_TEST_SUITE_P(ThousandGames, Soak, ::testing::Range(0, kShards));

}  // namespace
}  // namespace tessarin
