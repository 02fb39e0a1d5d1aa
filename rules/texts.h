// Every text the rules show the player: captions, the window caption and the messages.
// Numbers are written in plain decimal, with a minus sign when negative.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessarin {

// The title of every message box.
inline constexpr std::string_view kMessageTitle = "提示";

inline constexpr std::string_view kHintBonusMessage = "奖励一次提示机会";
inline constexpr std::string_view kReshuffleBonusMessage = "奖励一次重新排牌机会";
inline constexpr std::string_view kAllLevelsClearedMessage = "恭喜,您打完了所有关!";
inline constexpr std::string_view kNoReshufflesMessage = "重排机会用完!";
inline constexpr std::string_view kStuckAndLostMessage = "重排机会用完,你没有过关!";
inline constexpr std::string_view kTimeUpMessage = "您的速度太慢，时间已经用完！";

// Label3 when a board is dealt: the score alone.
std::string ScoreCaption(std::int32_t score);
// Label3 after a match: the score and the total of the last three match scores.
std::string ScoreAndRecentCaption(std::int32_t score, std::int32_t recentTotal);

// Label2 after a deal or a bonus.
std::string HintsCaption(std::int32_t hintsLeft);
// Label2 after a hint was used.
std::string HintsLeftCaption(std::int32_t hintsLeft);

// Label4.
std::string ReshufflesCaption(std::int32_t reshufflesLeft);

// Label1: the number of joinable pairs.
std::string PairsCaption(std::int32_t pairs);

// The window caption after a click on a tile.
std::string TilesLeftWindowCaption(std::int32_t tilesLeft);

// The end of a board, with the time it took written as a clock time.
std::string LevelPassedMessage(std::string_view timeUsed, std::int32_t nextLevel);
std::string LevelNotPassedMessage(std::string_view timeUsed);

}  // namespace tessarin
