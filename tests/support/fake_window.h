// A game window without pixels for the rule tests: it keeps every picture, caption, menu state
// and timer the rules set, records the requests that change something, in order, unless
// recording is turned off, and runs a small simulated event loop of the five timers so that the
// pause of a match, timer ticks and queued events behave as in the real window.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rules/window_ops.h"

namespace tessarin {

class Game;

struct Message {
    std::string text;
    std::string title;
    friend bool operator==(const Message&, const Message&) = default;
};

class FakeWindow final : public WindowOps {
  public:
    // Milliseconds since the window was created.
    using Millis = std::int64_t;

    // The window as its creation leaves it: the tile views laid out on the board, hidden and
    // showing the ordered faces, the template view shown, the controls at their design places.
    FakeWindow();

    // Timer ticks and the events of the loop go to this game.
    void attach(Game& game) { game_ = &game; }

    // --- WindowOps ---
    void setFace(ViewIndex view, Face face) override;
    Face face(ViewIndex view) const override { return faces_.at(static_cast<std::size_t>(view)); }
    void setShown(View view, bool shown) override;
    bool isShown(View view) const override { return geometry(view).shown; }
    Twips left(View view) const override { return geometry(view).left; }
    Twips top(View view) const override { return geometry(view).top; }
    Twips width(View view) const override { return geometry(view).width; }
    Twips height(View view) const override { return geometry(view).height; }
    void setLeft(View view, Twips value) override;
    void setTop(View view, Twips value) override;
    void setWidth(View view, Twips value) override;
    void setHeight(View view, Twips value) override;
    void setCaption(Control label, const std::string& text) override;
    void setWindowCaption(const std::string& text) override;
    void setMenuEnabled(MenuItem item, bool enabled) override;
    void setMenuChecked(MenuItem item, bool checked) override;
    bool isMenuChecked(MenuItem item) const override;
    void startGameTimer(Timer timer) override;
    void stopGameTimer(Timer timer) override;
    bool isGameTimerRunning(Timer timer) const override;
    void startGameTimerOnce(Timer timer, std::chrono::milliseconds delay) override;
    // Records the message; then, if asked to, keeps the box open for a while with the event
    // loop running, as the platform does under a modal box.
    void showMessage(const std::string& text, const std::string& title) override;
    // One turn of the loop: the next queued event, or else the next timer tick (the simulated
    // time jumps straight to it, so long waits cost only their ticks). Throws when nothing could
    // ever happen, which would hang a real pause.
    void processEvents() override;
    void ShowPathLines(const PathToDraw& path) override;
    void HidePathLines() override;

    // --- The simulated event loop ---
    Millis now() const { return now_; }
    // Lets `duration` pass, handling queued events and every timer tick that falls due.
    void runFor(Millis duration);
    // Delivers one tick of `timer` now if it runs, as its next due tick; returns whether it ran.
    bool fire(Timer timer);
    // An event (a click, a command) handled by the loop before any further timer tick, for
    // example during the pause of a match.
    void queueEvent(std::function<void()> event) { queued_.push_back(std::move(event)); }
    bool hasQueuedEvents() const { return !queued_.empty(); }
    // Whether anything could still happen without a new event from outside.
    bool anyTimerRunning() const;
    // Each message box stays open this long, with the loop running meanwhile.
    void keepMessagesOpenFor(Millis duration) { messageOpenFor_ = duration; }
    // Called with every message as it is shown, before the box closes.
    std::function<void(const Message&)> onMessage;

    // --- What was asked ---
    const std::string& caption(Control label) const;
    const std::string& windowCaption() const { return windowCaption_; }
    bool isMenuEnabled(MenuItem item) const;
    const std::vector<Message>& messages() const { return messages_; }
    // Every request that changes something, in order, named after the request, e.g.
    // "startGameTimer Timer1"; nothing is added while recording is off.
    const std::vector<std::string>& calls() const { return calls_; }
    // On at creation. A caller that never reads the calls turns it off: describing every
    // request costs more than the request itself.
    void setRecording(bool on) { recording_ = on; }
    void clearRecords();
    bool pathLinesShown() const { return pathLinesShown_; }
    const std::vector<PathToDraw>& pathsShown() const { return pathsShown_; }

  private:
    struct Geometry {
        Twips left = 0;
        Twips top = 0;
        Twips width = 0;
        Twips height = 0;
        bool shown = false;
    };

    // Inline, as the invariant checks ask for every view after every event.
    const Geometry& geometry(View view) const {
        return view.isTile() ? tiles_.at(static_cast<std::size_t>(view.tile()))
                             : controls_.at(static_cast<std::size_t>(view.control()));
    }
    Geometry& geometry(View view) {
        return const_cast<Geometry&>(std::as_const(*this).geometry(view));
    }
    // Records the request that `describe` names, only described while recording is on.
    template <typename Describe>
    void record(const Describe& describe) {
        if (recording_) {
            calls_.emplace_back(describe());
        }
    }
    std::optional<Timer> nextDueTimer() const;
    bool step(Millis horizon);
    void deliver(Timer timer);

    Game* game_ = nullptr;
    std::array<Geometry, kTileCount + 1> tiles_{};
    std::array<Face, kTileCount + 1> faces_{};
    std::array<Geometry, kControlCount> controls_{};
    std::array<std::string, kControlCount> captions_{};
    std::string windowCaption_;
    std::array<bool, kMenuItemCount> menuEnabled_{};
    std::array<bool, kMenuItemCount> menuChecked_{};
    std::array<bool, kTimerCount> timerRunning_{};
    std::array<Millis, kTimerCount> timerDue_{};
    std::array<bool, kTimerCount> timerOnce_{};

    Millis now_ = 0;
    std::deque<std::function<void()>> queued_;
    Millis messageOpenFor_ = 0;
    int openMessages_ = 0;

    std::vector<Message> messages_;
    std::vector<std::string> calls_;
    bool recording_ = true;
    bool pathLinesShown_ = false;
    std::vector<PathToDraw> pathsShown_;
};

// Names for the records.
std::string NameOf(Control control);
std::string NameOf(MenuItem item);
std::string NameOf(Timer timer);

}  // namespace tessarin
