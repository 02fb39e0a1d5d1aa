// The game window as designed: the place of every named control, whether it shows at creation
// and how the controls stack, and the template from which the tile views are laid out. The Qt
// window builds itself from this table, the test window starts from it and the countdown reads
// its bar from it.
#pragma once

#include <algorithm>
#include <array>

#include "rules/twips.h"
#include "rules/window_ops.h"

namespace tessarin {

enum class ControlKind : std::uint8_t { Picture, StretchedPicture, Caption };

struct ControlDesign {
    Control control;
    const char* name;
    ControlKind kind;
    TwipsRect place;
    bool shown;
};

// In stacking order, bottom first. The tile views lie between Label2 and Image3, so the line
// pieces, the start picture and the captions lie over the board.
inline constexpr std::array<ControlDesign, kControlCount> kControlDesigns = {{
    {Control::Label4, "Label4", ControlKind::Caption, {4920, 120, 2415, 375}, true},
    {Control::Label3, "Label3", ControlKind::Caption, {600, 5160, 6855, 375}, true},
    {Control::Image9, "Image9", ControlKind::Picture, {120, 120, 4590, 315}, true},
    {Control::Image10, "Image10", ControlKind::StretchedPicture, {4660, 143, 10, 240}, true},
    {Control::Label2, "Label2", ControlKind::Caption, {7680, 120, 4335, 375}, true},
    {Control::Image3, "Image3", ControlKind::Picture, {5280, 5160, 375, 255}, false},
    {Control::Label1, "Label1", ControlKind::Caption, {8160, 2280, 2415, 375}, true},
    {Control::Image4, "Image4", ControlKind::StretchedPicture, {8400, 3600, 840, 105}, false},
    {Control::Image5, "Image5", ControlKind::StretchedPicture, {7440, 3840, 105, 600}, false},
    {Control::Image6, "Image6", ControlKind::StretchedPicture, {8400, 3840, 840, 105}, false},
    {Control::Image7, "Image7", ControlKind::StretchedPicture, {7800, 3840, 105, 600}, false},
    {Control::Image11, "Image11", ControlKind::Picture, {6120, 3360, 3075, 1335}, true},
    {Control::Image12, "Image12", ControlKind::Picture, {6000, 3360, 3225, 1335}, false},
    {Control::Image13, "Image13", ControlKind::Picture, {720, 8760, 6900, 1335}, true},
    {Control::Image14, "Image14", ControlKind::Picture, {7920, 8760, 6900, 1335}, true},
}};

constexpr const ControlDesign& DesignOf(Control control) {
    for (const ControlDesign& design : kControlDesigns) {
        if (design.control == control) {
            return design;
        }
    }
    return kControlDesigns.front();
}

constexpr bool EveryControlDesignedOnce() {
    for (int i = 0; i < kControlCount; ++i) {
        if (DesignOf(static_cast<Control>(i)).control != static_cast<Control>(i)) {
            return false;
        }
    }
    return true;
}
static_assert(EveryControlDesignedOnce());

// The smallest place that holds every control.
constexpr TwipsRect ControlsBounds() {
    Twips left = kControlDesigns.front().place.left;
    Twips top = kControlDesigns.front().place.top;
    Twips right = left;
    Twips bottom = top;
    for (const ControlDesign& design : kControlDesigns) {
        const TwipsRect& place = design.place;
        left = std::min(left, place.left);
        top = std::min(top, place.top);
        right = std::max(right, place.left + place.width);
        bottom = std::max(bottom, place.top + place.height);
    }
    return {left, top, right - left, bottom - top};
}

// Image2(0): the blank template. The first column of tile views starts at its right edge and
// the first row at its top.
inline constexpr TwipsRect kTemplatePlace{0, 600, 615, 255};

// A tile view's place, at which its face picture is designed.
inline constexpr Twips kTileWidth = 600;
inline constexpr Twips kTileHeight = 750;

}  // namespace tessarin
