/*
 * Builds the player's texts that carry a number or a time, each as a new string made from the
 * arguments alone, with no state kept between calls. Fixed pieces and a decimal number are put
 * together by one shared helper; a time is inserted exactly as the caller wrote it.
 */
#include "rules/texts.h"

namespace tessarin {

namespace {

std::string Join(std::string_view before, std::int32_t number, std::string_view after = {}) {
    std::string text(before);
    text += std::to_string(number);
    text += after;
    return text;
}

}  // namespace

std::string ScoreCaption(std::int32_t score) {
    return Join("目前总分:", score);
}

std::string ScoreAndRecentCaption(std::int32_t score, std::int32_t recentTotal) {
    return ScoreCaption(score) + Join("    最近三次连通总分:", recentTotal);
}

std::string HintsCaption(std::int32_t hintsLeft) {
    // The empty first piece makes the number lead: 3 gives "3次提示,F1键".
    return Join({}, hintsLeft, "次提示,F1键");
}

std::string HintsLeftCaption(std::int32_t hintsLeft) {
    return Join("还有", hintsLeft, "次提示,F1键");
}

std::string ReshufflesCaption(std::int32_t reshufflesLeft) {
    return Join({}, reshufflesLeft, "次重排,F2键");
}

std::string PairsCaption(std::int32_t pairs) {
    return Join("还有", pairs, "个连通!");
}

std::string TilesLeftWindowCaption(std::int32_t tilesLeft) {
    return Join("Tessarin     还剩余", tilesLeft, "张牌!");
}

std::string LevelPassedMessage(std::string_view timeUsed, std::int32_t nextLevel) {
    std::string text = "用时";
    text += timeUsed;
    return text + Join("，准备进入第", nextLevel, "关！");
}

std::string LevelNotPassedMessage(std::string_view timeUsed) {
    std::string text = "用时";
    text += timeUsed;
    return text + "，你没有通关！";
}

}  // namespace tessarin
