// The commands of the game window: the keys the window answers (the menu bar's items are the
// table in rules/menu_items.h). The handlers that run them are members of Form1 (commands.cpp).
#pragma once

#include <QtCore/qnamespace.h>

#include <array>
#include <cstdint>

#include "rules/menu_items.h"

namespace tessarin {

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
