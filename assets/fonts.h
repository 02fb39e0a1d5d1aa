// Fonts for the Chinese texts. Each asks for the Windows font first and falls back to the
// free CJK fonts of Linux desktops, so Chinese never renders as boxes.
//
// Like 黑体 and 宋体 on Windows, which have no bold face, bold is drawn by emboldening the
// regular face: every weight of a family shares one loaded face. Each CJK face costs
// megabytes of memory and milliseconds to open, so this halves what the windows load.
#pragma once

#include <QFont>

namespace tessarin {

// 黑体: SimHei, then Microsoft YaHei (every Windows has it, SimHei only some), then Noto Sans
// CJK SC, then WenQuanYi Micro Hei. The free faces named are Simplified Chinese ones: left to
// itself, a font fallback may pick another region's forms of the same characters.
QFont HeiFont(qreal pointSize, bool bold);

// 宋体: SimSun, then Microsoft YaHei, then Noto Serif CJK SC, then Noto Sans CJK SC, then
// WenQuanYi Micro Hei.
QFont SongFont(qreal pointSize, bool bold);

}  // namespace tessarin
