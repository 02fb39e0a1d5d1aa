/*
 * Runs eight games of 4'000 random events each against the real rules and a fake window.
 * RandomEvents::run calls step, which picks an event by weight and carries it out, and then checks
 * the invariants before going on. The game and the choice of events start from the same seed, so a
 * failing seed can be run again with the same standard library.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>

#include "tests/support/test_game.h"

namespace tessarin {
namespace {

using Command = void (Game::*)();

constexpr std::array<Command, 6> kLevelStarters = {&Game::hard2_Click, &Game::hard3_Click,
                                                   &Game::hard4_Click, &Game::hard5_Click,
                                                   &Game::hard6_Click, &Game::hard7_Click};
// hard1_Click is in neither list; the kNewGame event calls it.
constexpr std::array<Command, 6> kPlayerCommands = {&Game::hint_Click,   &Game::hint11_Click,
                                                    &Game::Label1_Click, &Game::dif1_Click,
                                                    &Game::dif2_Click,   &Game::dif3_Click};

// Drives seeded games with every kind of event in random order, and checks after each one that
// the board, the views and the counters still agree. Pairs are clicked often enough for boards
// to be cleared and levels to follow; deals, long waits and stuck boards come now and then.
class RandomEvents {
  public:
    // Before the first deal the ordered board lies under hidden views; play starts with a deal.
    explicit RandomEvents(std::uint64_t seed) : test_(seed), engine_(seed) {
        test_.game.hard1_Click();
    }

    // A failed ASSERT ends this run alone, and the next seed still gets its turn. Clearing the
    // records keeps the call and message lists from growing over thousands of events.
    void run(int events) {
        for (int i = 0; i < events; ++i) {
            step();
            ASSERT_TRUE(InvariantsHold(test_)) << "after event " << i;
            // Other events can come in during the pause of a match. By the time step returns the
            // match must be finished, even if an event was queued for that pause.
            ASSERT_FALSE(test_.game.matchPending());
            test_.window.clearRecords();
        }
    }

  private:
    // The values are indexes into kWeights, so both must keep the same order, with kEventCount
    // last.
    enum Event : std::uint8_t {
        kClickAnyView,
        kClickAPair,
        kClickAPairWithAnEventInThePause,
        kWaitAMoment,
        kWaitLong,
        kFireATimer,
        kPlayerCommand,
        kNewGame,
        kStartALevel,
        kKeepMessagesOpen,
        kSetReshuffles,
        kStuckBoard,
        kEventCount,
    };
    // The weights add up to 816: about half of the events click a pair, and 4 in 816 start a deal,
    // some 20 in a run. An event added without a weight gets 0 and is never picked; one without a
    // case in step falls to default, the stuck board.
    static constexpr std::array<int, kEventCount> kWeights = {100, 400, 60, 100, 4,  60,
                                                              60,  2,   2,  15,  10, 3};

    // Gives 0 to n - 1. n must be at least 1, since the distribution needs a range that is not
    // empty. below(kTileCount + 1) reaches view 0 as well as view 144.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

    template <std::size_t N>
    Command any(const std::array<Command, N>& commands) {
        return commands[static_cast<std::size_t>(below(static_cast<int>(N)))];
    }

    void step() {
        std::discrete_distribution<int> pick(kWeights.begin(), kWeights.end());
        switch (pick(engine_)) {
            case kClickAnyView:
                test_.game.Image2_Click(below(kTileCount + 1));
                break;
            case kClickAPair:
                clickAPair();
                break;
            case kClickAPairWithAnEventInThePause:
                test_.window.queueEvent(eventForThePause());
                clickAPair();
                break;
            case kWaitAMoment:
                test_.window.runFor(below(700));
                break;
            // Waits up to 500 seconds, long enough for the countdown to run out at the medium
            // speed, which takes 452.
            case kWaitLong:
                test_.window.runFor(below(500'000));
                break;
            case kFireATimer:
                test_.window.fire(static_cast<Timer>(below(kTimerCount)));
                break;
            case kPlayerCommand:
                (test_.game.*any(kPlayerCommands))();
                break;
            case kNewGame:
                test_.game.hard1_Click();
                break;
            case kStartALevel:
                (test_.game.*any(kLevelStarters))();
                break;
            case kKeepMessagesOpen:
                // Timers tick under an open message box, or the boxes close at once.
                test_.window.keepMessagesOpenFor(below(2) == 0 ? 0 : below(400));
                break;
            case kSetReshuffles:
                // Gives -2 to 1, so the counter also gets below zero, where a stuck board is no
                // longer reshuffled.
                test_.state().reshufflesLeft = below(4) - 2;
                break;
            default:
                test_.setBoard(FullBoardWithoutPairs());
                // Finding no pair, the tick of Timer1 leads to an automatic reshuffle or, with the
                // counter below zero, to the lost message.
                test_.window.startGameTimer(Timer::Timer1);
                break;
        }
    }

    // Chooses the event now and returns it as a function to be run in the pause. The choice is
    // captured by value because the locals are gone by then, and drawing it here keeps the order
    // of random numbers independent of when the function runs.
    std::function<void()> eventForThePause() {
        switch (below(4)) {
            case 0: {
                const ViewIndex view = below(kTileCount + 1);
                return [this, view] { test_.game.Image2_Click(view); };
            }
            case 1: {
                // One time in four this is a new deal, which replaces the board while a match is
                // under way.
                const Command command = below(4) == 0 ? &Game::hard1_Click : any(kPlayerCommands);
                return [this, command] { (test_.game.*command)(); };
            }
            case 2: {
                const auto timer = static_cast<Timer>(below(kTimerCount));
                return [this, timer] { test_.window.fire(timer); };
            }
            default:
                return [this] {
                    // Timer2 may not be running at that moment, so it is started before its tick
                    // is fired.
                    test_.window.startGameTimer(Timer::Timer2);
                    test_.window.fire(Timer::Timer2);
                };
        }
    }

    void clickAPair() {
        const auto pairs = JoinablePairs(test_.state().board);
        // With an empty list below(0) would have no valid range.
        if (!pairs.empty()) {
            ClickPair(test_,
                      pairs[static_cast<std::size_t>(below(static_cast<int>(pairs.size())))]);
        }
    }

    TestGame test_;
    std::mt19937_64 engine_;
};

TEST(RandomEvents, KeepTheBoardTheViewsAndTheCountersInStep) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        RandomEvents(seed).run(4'000);
    }
}

}  // namespace
}  // namespace tessarin
