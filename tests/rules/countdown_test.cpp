/*
 * Checks the level countdown and the three speed items. Timer4 ticks once a second and widens a
 * bar while moving its left edge; the tick that takes the width past 4520 stops the timer, shows a
 * message and puts the bar back at its start. The tests either fire ticks by hand through Tick or
 * let the fake window's time run, then read the result from both the game and the window. A fresh
 * TestGame per case keeps state from passing between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/countdown.h"
#include "rules/texts.h"
#include "tests/support/test_game.h"

namespace tessarin {
namespace {

const Message kTimeUp{"您的速度太慢，时间已经用完！", std::string(kMessageTitle)};

// ASSERT_TRUE returns from this helper alone, so after a failed tick the calling test still goes
// on to its own checks.
void Tick(TestGame& test, int ticks) {
    for (int i = 0; i < ticks; ++i) {
        ASSERT_TRUE(test.window.fire(Timer::Timer4));
    }
}

struct SpeedCase {
    void (Game::*choose)();
    int lastTickInTime;
};

TEST(Countdown, RunsOutOnTheTickThatTakesTheBarPastItsLimit) {
    // The bar starts 10 wide and grows by 15, 10 or 5 a tick. 10 + 300 * 15 = 4510, and one tick
    // more gives 4525; 10 + 451 * 10 and 10 + 902 * 5 both land on 4520, which still counts as in
    // time.
    for (const SpeedCase& c : {SpeedCase{&Game::dif1_Click, 300}, SpeedCase{&Game::dif2_Click, 451},
                               SpeedCase{&Game::dif3_Click, 902}}) {
        SCOPED_TRACE(c.lastTickInTime);
        TestGame test;
        (test.game.*c.choose)();
        test.game.hard1_Click();
        Tick(test, c.lastTickInTime);
        EXPECT_LE(test.game.countdown().barWidth, 4520);
        EXPECT_TRUE(test.window.isGameTimerRunning(Timer::Timer4));
        EXPECT_TRUE(test.window.messages().empty());
        Tick(test, 1);
        EXPECT_FALSE(test.window.isGameTimerRunning(Timer::Timer4));
        EXPECT_EQ(test.window.messages(), std::vector<Message>{kTimeUp});
        EXPECT_EQ(test.game.countdown().barWidth, kBarStartWidth);
        EXPECT_EQ(test.game.countdown().barLeft, kBarStartLeft);
        EXPECT_TRUE(InvariantsHold(test));
    }
}

TEST(Countdown, AtMediumTheBarIsExactlyAtItsLimitAfter451Ticks) {
    TestGame test;
    test.game.hard1_Click();
    // The left edge moves as far as the width grows: from 4660 at the start by 451 * 10 to 150.
    Tick(test, 451);
    EXPECT_EQ(test.game.countdown().barWidth, 4520);
    EXPECT_EQ(test.game.countdown().barLeft, 150);
    EXPECT_EQ(test.window.width(View::Of(Control::Image10)), 4520);
    EXPECT_EQ(test.window.left(View::Of(Control::Image10)), 150);
}

TEST(Countdown, ANewSpeedAppliesFromTheNextTickWithoutResettingTheBar) {
    TestGame test;
    test.game.hard1_Click();
    test.window.runFor(200'000);
    EXPECT_EQ(test.game.countdown().barWidth, 2010);
    test.game.dif1_Click();
    EXPECT_EQ(test.game.countdown().barWidth, 2010);
    // 2010 + 167 * 15 = 4515 is still within 4520; the tick after it would make 4530.
    Tick(test, 167);
    EXPECT_TRUE(test.window.isGameTimerRunning(Timer::Timer4));
    EXPECT_EQ(test.game.countdown().barWidth, 4515);
    Tick(test, 1);
    EXPECT_FALSE(test.window.isGameTimerRunning(Timer::Timer4));
}

TEST(Countdown, RunsOnlyWhileTheLevelDoes) {
    TestGame test;
    EXPECT_FALSE(test.window.isGameTimerRunning(Timer::Timer4));
    test.game.hard1_Click();
    test.window.runFor(999);
    EXPECT_EQ(test.game.countdown().barWidth, kBarStartWidth) << "the first tick comes a second in";
    test.window.runFor(1);
    EXPECT_EQ(test.game.countdown().barWidth, 20);
}

TEST(Difficulty, ExactlyOneItemIsCheckedWhateverIsChosen) {
    struct Case {
        std::vector<void (Game::*)()> clicks;
        MenuItem checked;
    };
    for (const Case& c : {
             // Without a click the medium item is already checked.
             Case{{}, MenuItem::dif2},
             Case{{&Game::dif2_Click}, MenuItem::dif2},
             Case{{&Game::dif1_Click}, MenuItem::dif1},
             Case{{&Game::dif3_Click, &Game::dif3_Click}, MenuItem::dif3},
             Case{{&Game::dif1_Click, &Game::dif3_Click, &Game::dif2_Click}, MenuItem::dif2},
         }) {
        TestGame test;
        for (const auto click : c.clicks) {
            (test.game.*click)();
        }
        for (const MenuItem item : {MenuItem::dif1, MenuItem::dif2, MenuItem::dif3}) {
            EXPECT_EQ(test.window.isMenuChecked(item), item == c.checked) << NameOf(item);
        }
    }
}

TEST(Difficulty, ItemsAreSetInMenuOrder) {
    TestGame test;
    test.game.dif2_Click();
    EXPECT_EQ(test.window.calls(),
              (std::vector<std::string>{"uncheck dif1", "check dif2", "uncheck dif3"}));
}

}  // namespace
}  // namespace tessarin
