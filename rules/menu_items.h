// The game window's menu bar: its top menus and, in order, their items and separators, with
// the names and captions of the game's design. The Qt window builds its menu bar from these
// tables and the test window names the items by them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace tessarin {

// The items of the menu bar that can be chosen (separators aside).
enum class MenuItem : std::uint8_t {
    hard1,
    hint,
    hint11,
    hard2,
    hard3,
    hard4,
    hard5,
    hard6,
    hard7,
    dif1,
    dif2,
    dif3,
    exit,
    hard_net,
    hard_help,
    advertise,
    hard_about,
};
inline constexpr int kMenuItemCount = static_cast<int>(MenuItem::hard_about) + 1;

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

// The hidden level starters hard2..hard7 are reached only from the level advance; the network
// menu s2 is hidden and its item does nothing.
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

// The line of `item`.
constexpr const MenuLine& MenuLineOf(MenuItem item) {
    for (const MenuLine& line : kMenuLines) {
        if (line.item == item) {
            return line;
        }
    }
    return kMenuLines.front();
}

constexpr bool EveryMenuItemHasOneLine() {
    int lines = 0;
    for (const MenuLine& line : kMenuLines) {
        lines += line.item ? 1 : 0;
    }
    for (int i = 0; i < kMenuItemCount; ++i) {
        if (MenuLineOf(static_cast<MenuItem>(i)).item != static_cast<MenuItem>(i)) {
            return false;
        }
    }
    return lines == kMenuItemCount;
}
static_assert(EveryMenuItemHasOneLine());

}  // namespace tessarin
