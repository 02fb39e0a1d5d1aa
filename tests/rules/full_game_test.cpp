/*
 * Plays whole games from the first deal to the final message, at each of the three speeds with two
 * seeds apiece. PlayUntilCongratulated clicks a joinable pair, lets 60 ms of window time pass and
 * checks the invariants, over and over. The test then reads the course of the game from the texts
 * of the messages shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "rules/path_search.h"
#include "tests/support/test_game.h"

namespace tessarin {
namespace {

// Plays like a quick player: always clicks a joinable pair, and waits while the board is being
// reshuffled or the next level is coming. Returns the texts of the messages shown.
std::vector<std::string> PlayUntilCongratulated(TestGame& test) {
    // Seven boards of 72 pairs need 504 matches, so the cap leaves ample room for moves spent
    // waiting and still ends the loop if a game gets stuck.
    constexpr int kMaxMoves = 20'000;
    const auto congratulated = [&] {
        const auto& messages = test.window.messages();
        return std::any_of(messages.begin(), messages.end(),
                           [](const Message& m) { return m.text == "恭喜,您打完了所有关!"; });
    };
    for (int move = 0; move < kMaxMoves && !congratulated(); ++move) {
        const auto pair = FirstJoinablePair(test.state().board);
        if (pair && test.state().tilesLeft > 0) {
            ClickPair(test, *pair);
        }
        test.window.runFor(60);
        EXPECT_TRUE(InvariantsHold(test));
    }
    // Ten more seconds give a timer left running the chance to show a second congratulation, which
    // the caller would count.
    test.window.runFor(10'000);
    std::vector<std::string> texts;
    for (const Message& message : test.window.messages()) {
        texts.push_back(message.text);
    }
    return texts;
}

struct GameCase {
    const char* name;
    void (Game::*difficulty)();
    std::uint64_t seed;
};

// GoogleTest finds this through argument-dependent lookup when it prints a parameter, so it must
// stay in the namespace of GameCase.
void PrintTo(const GameCase& c, std::ostream* os) {
    *os << c.name << ", seed " << c.seed;
}

class CompleteGame : public ::testing::TestWithParam<GameCase> {};

TEST_P(CompleteGame, ClearsAllSevenLevelsInTime) {
    TestGame test(GetParam().seed);
    (test.game.*GetParam().difficulty)();
    test.game.hard1_Click();
    const std::vector<std::string> messages = PlayUntilCongratulated(test);

    std::vector<int> levelsEntered;
    for (const std::string& text : messages) {
        // These two fragments occur in the messages for a lost game and for time running out.
        EXPECT_EQ(text.find("没有"), std::string::npos) << text;
        EXPECT_EQ(text.find("时间已经用完"), std::string::npos) << text;
        const auto at = text.find("准备进入第");
        if (at != std::string::npos) {
            // The level is the single ASCII digit after the prefix. find and size both count
            // bytes, so the multi-byte characters before it need no special care.
            levelsEntered.push_back(text[at + std::string("准备进入第").size()] - '0');
        }
    }
    // Clearing the seventh board announces level 8 too, though no eighth board is dealt.
    EXPECT_EQ(levelsEntered, (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "恭喜,您打完了所有关!"), 1);
    EXPECT_EQ(test.state().level, 8);
    EXPECT_EQ(test.state().tilesLeft, 0);
    EXPECT_FALSE(test.window.isGameTimerRunning(Timer::Timer4));
    EXPECT_FALSE(test.window.isGameTimerRunning(Timer::Timer5));
}

INSTANTIATE_TEST_SUITE_P(EveryDifficulty, CompleteGame,
                         ::testing::Values(GameCase{"Hardest", &Game::dif1_Click, 11},
                                           GameCase{"Medium", &Game::dif2_Click, 12},
                                           GameCase{"Easiest", &Game::dif3_Click, 13},
                                           GameCase{"Hardest", &Game::dif1_Click, 14},
                                           GameCase{"Medium", &Game::dif2_Click, 15},
                                           GameCase{"Easiest", &Game::dif3_Click, 16}),
                         [](const ::testing::TestParamInfo<GameCase>& info) {
                             // Test names must be unique within the suite and the difficulty names
                             // repeat, so the seed is added: HardestSeed11 and HardestSeed14.
                             return std::string(info.param.name) + "Seed" +
                                    std::to_string(info.param.seed);
                         });

}  // namespace
}  // namespace tessarin
