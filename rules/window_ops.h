// The requests the rules make of the game window. The rules never see a widget: the Qt window
// implements this interface, and the tests use a fake that records what was asked.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "rules/game_state.h"
#include "rules/menu_items.h"
#include "rules/twips.h"

namespace tessarin {

// The game window's named controls other than the tile views.
enum class Control : std::uint8_t {
    Image3,   // spare picture holder
    Image4,   // horizontal line piece
    Image5,   // vertical line piece
    Image6,   // horizontal line piece
    Image7,   // vertical line piece
    Image9,   // countdown frame
    Image10,  // countdown bar
    Image11,  // start picture
    Image12,  // start picture, pointed at
    Image13,  // banner: partner site
    Image14,  // banner: maker's home page
    Label1,   // joinable pairs
    Label2,   // hints left
    Label3,   // score and last-three total
    Label4,   // reshuffles left
};
inline constexpr int kControlCount = static_cast<int>(Control::Label4) + 1;

// A tile view Image2(n) or one of the named controls.
class View {
  public:
    static constexpr View Tile(ViewIndex n) { return View(n, Control::Image3, true); }
    static constexpr View Of(Control control) { return View(0, control, false); }

    constexpr bool isTile() const { return isTile_; }
    constexpr ViewIndex tile() const { return tile_; }
    constexpr Control control() const { return control_; }

    friend constexpr bool operator==(View, View) = default;

  private:
    constexpr View(ViewIndex tile, Control control, bool isTile)
        : tile_(tile), control_(control), isTile_(isTile) {}
    ViewIndex tile_;
    Control control_;
    bool isTile_;
};

// The picture a tile view shows: the face of a kind (Image1), its highlighted face (Image8),
// or blank (element 0 of either).
struct Face {
    Kind kind = kEmpty;
    bool highlighted = false;

    static constexpr Face Normal(Kind kind) { return {kind, false}; }
    static constexpr Face Highlighted(Kind kind) { return {kind, kind != kEmpty}; }
    static constexpr Face Blank() { return {}; }

    friend constexpr bool operator==(Face, Face) = default;
};

enum class Timer : std::uint8_t { Timer1, Timer2, Timer3, Timer4, Timer5 };
inline constexpr int kTimerCount = 5;

// Intervals in milliseconds, in the order of Timer. Timer3's is the step of the tick counter;
// the timer itself only wakes the pause of a match, once.
inline constexpr int kTimerIntervalMs[kTimerCount] = {50, 50, 50, 1000, 500};
constexpr int TimerIntervalMs(Timer timer) {
    return kTimerIntervalMs[static_cast<int>(timer)];
}

// The joining line of a match: the two cells and the scan results that say which path to draw.
struct PathToDraw {
    Cell first;
    Cell second;
    std::int32_t bestColLen = kNoPathLength;
    std::int32_t bestCol = kNoTurningLine;
    std::int32_t bestRowLen = kNoPathLength;
    std::int32_t bestRow = kNoTurningLine;
};

class WindowOps {
  public:
    virtual ~WindowOps() = default;

    // Pictures of the tile views Image2(0..144).
    virtual void setFace(ViewIndex view, Face face) = 0;
    virtual Face face(ViewIndex view) const = 0;

    virtual void setShown(View view, bool shown) = 0;
    virtual bool isShown(View view) const = 0;

    virtual Twips left(View view) const = 0;
    virtual Twips top(View view) const = 0;
    virtual Twips width(View view) const = 0;
    virtual Twips height(View view) const = 0;
    virtual void setLeft(View view, Twips value) = 0;
    virtual void setTop(View view, Twips value) = 0;
    virtual void setWidth(View view, Twips value) = 0;
    virtual void setHeight(View view, Twips value) = 0;

    // Texts are UTF-8. A caption is repainted at once.
    virtual void setCaption(Control label, const std::string& text) = 0;
    virtual void setWindowCaption(const std::string& text) = 0;

    virtual void setMenuEnabled(MenuItem item, bool enabled) = 0;
    virtual void setMenuChecked(MenuItem item, bool checked) = 0;
    virtual bool isMenuChecked(MenuItem item) const = 0;

    // Starting a timer begins a full interval.
    virtual void startGameTimer(Timer timer) = 0;
    virtual void stopGameTimer(Timer timer) = 0;
    virtual bool isGameTimerRunning(Timer timer) const = 0;
    // One tick of `timer` after `delay`, then it stops by itself.
    virtual void startGameTimerOnce(Timer timer, std::chrono::milliseconds delay) = 0;

    // A modal message box with one OK button; returns when the player has closed it.
    virtual void showMessage(const std::string& text, const std::string& title) = 0;

    // Lets the window handle its pending events once (timer ticks, input, repaints).
    virtual void processEvents() = 0;

    // The joining line of a match, drawn with the four line pieces, and its removal. They keep
    // the capitalised names under which the rules of a match describe them.
    virtual void ShowPathLines(const PathToDraw& path) = 0;
    virtual void HidePathLines() = 0;
};

}  // namespace tessarin
