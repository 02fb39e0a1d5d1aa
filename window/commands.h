// The commands of the game window: the menu bar as a table of items and the keys the window
// answers. The handlers that run them are members of Form1 (commands.cpp).
#pragma once

#include <QtCore/qnamespace.h>

#include <array>
#include <cstdint>
#include <optional>

#include "rules/window_ops.h"

namespace tessarin {

enum class TopMenu : std::uint8_t { s1, s2, s3 };
inline constexpr int kTopMenuCount = 3;

struct TopMenuDesign {
    TopMenu menu;
    const char* name;
    const char* caption;
    bool hidden;
};

inline constexpr std::array<TopMenuDesign, kTopMenuCount> kTopMenus = {{
    {TopMenu::s1, "s1", "游戏", false},
    {TopMenu::s2, "s2", "网络游戏", true},
    {TopMenu::s3, "s3", "帮助", false},
}};

// One line of a menu: an item, or a separator when it has no item. The keys named in some
// captions are handled by the window's key handler, never by the menu.
struct MenuLine {
    TopMenu menu;
    std::optional<MenuItem> item;
    const char* name;
    const char* caption;
    bool hidden;
    bool checkable;
};

inline constexpr std::array<MenuLine, 19> kMenuLines = {{
    {TopMenu::s1, MenuItem::hard1, "hard1", "开始", false, false},
    {TopMenu::s1, MenuItem::hint, "hint", "提示(F1)", false, false},
    {TopMenu::s1, MenuItem::hint11, "hint11", "重排(F2)", false, false},
    {TopMenu::s1, std::nullopt, "eeee", "-", false, false},
    {TopMenu::s1, MenuItem::hard2, "hard2", "开始（2）向上", true, false},
    {TopMenu::s1, MenuItem::hard3, "hard3", "开始（3）向下", true, false},
    {TopMenu::s1, MenuItem::hard4, "hard4", "开始（4）向左", true, false},
    {TopMenu::s1, MenuItem::hard5, "hard5", "开始（5）向右", true, false},
    {TopMenu::s1, MenuItem::hard6, "hard6", "开始（6）向上下中间", true, false},
    {TopMenu::s1, MenuItem::hard7, "hard7", "开始（7）向左右中间", true, false},
    {TopMenu::s1, MenuItem::dif1, "dif1", "最难", false, true},
    {TopMenu::s1, MenuItem::dif2, "dif2", "中等", false, true},
    {TopMenu::s1, MenuItem::dif3, "dif3", "最易", false, true},
    {TopMenu::s1, std::nullopt, "fffff", "-", false, false},
    {TopMenu::s1, MenuItem::exit, "exit", "退出(Esc)", false, false},
    {TopMenu::s2, MenuItem::hard_net, "hard_net", "开始", false, false},
    {TopMenu::s3, MenuItem::hard_help, "hard_help", "帮助", false, false},
    {TopMenu::s3, MenuItem::advertise, "advertise", "广告", false, false},
    {TopMenu::s3, MenuItem::hard_about, "hard_about", "关于", false, false},
}};

// What a key does in the game window. Only the key counts: Shift, Ctrl and Alt are ignored.
enum class KeyCommand : std::uint8_t { CloseWindow, Hint, Reshuffle };

struct KeyBinding {
    Qt::Key key;
    KeyCommand command;
};

// Tested in this order, each on its own.
inline constexpr std::array<KeyBinding, 3> kKeyBindings = {{
    {Qt::Key_Escape, KeyCommand::CloseWindow},
    {Qt::Key_F1, KeyCommand::Hint},
    {Qt::Key_F2, KeyCommand::Reshuffle},
}};

bool IsCommandKey(int key);

}  // namespace tessarin
