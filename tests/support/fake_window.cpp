/*
 * Stores the window's views, faces, captions, menus and timers in arrays indexed by enum value or
 * tile number, and plays timer ticks against a simulated clock. Setters store the new value first
 * and then record the request. Time moves forward only in step() and runFor(), and ticks reach the
 * game through deliver(). A game handler may call back into the window and start a nested loop
 * through showMessage() or processEvents(), so loop state is updated before a handler is called.
 */
#include "tests/support/fake_window.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "rules/game.h"
#include "rules/tile_layout.h"
#include "rules/window_design.h"

namespace tessarin {

namespace {

template <typename Enum>
std::size_t Slot(Enum value) {
    return static_cast<std::size_t>(value);
}

// A highlighted face gets a star, so kind 5 reads "5" when normal and "5*" when highlighted.
std::string Text(Face face) {
    return std::to_string(face.kind) + (face.highlighted ? "*" : "");
}

std::string Text(View view) {
    return view.isTile() ? "Image2(" + std::to_string(view.tile()) + ")" : NameOf(view.control());
}

}  // namespace

std::string NameOf(Control control) {
    return DesignOf(control).name;
}

std::string NameOf(MenuItem item) {
    return MenuLineOf(item).name;
}

// Slots count from zero and names from one: slot 0 gives "Timer1".
std::string NameOf(Timer timer) {
    return "Timer" + std::to_string(Slot(timer) + 1);
}

FakeWindow::FakeWindow() {
    for (const ControlDesign& design : kControlDesigns) {
        const TwipsRect& place = design.place;
        controls_[Slot(design.control)] = {place.left, place.top, place.width, place.height,
                                           design.shown};
    }
    for (ViewIndex n = 0; n <= kTileCount; ++n) {
        const TwipsRect place = TilePlace(n);
        tiles_[Slot(n)] = {place.left, place.top, place.width, place.height, false};
    }
    // Must follow the loop above, which hides view 0 along with the tiles.
    tiles_[0].shown = true;
    for (ViewIndex n = 1; n <= kTileCount; ++n) {
        faces_[Slot(n)] = Face::Normal(OrderedKind(n));
    }
    menuEnabled_.fill(true);
    menuChecked_[Slot(MenuItem::dif2)] = true;
}

void FakeWindow::setFace(ViewIndex view, Face face) {
    faces_.at(Slot(view)) = face;
    record([&] { return "setFace Image2(" + std::to_string(view) + ") " + Text(face); });
}

void FakeWindow::setShown(View view, bool shown) {
    geometry(view).shown = shown;
    record([&] { return (shown ? "show " : "hide ") + Text(view); });
}

void FakeWindow::setLeft(View view, Twips value) {
    geometry(view).left = value;
    record([&] { return "setLeft " + Text(view) + " " + std::to_string(value); });
}

void FakeWindow::setTop(View view, Twips value) {
    geometry(view).top = value;
    record([&] { return "setTop " + Text(view) + " " + std::to_string(value); });
}

void FakeWindow::setWidth(View view, Twips value) {
    geometry(view).width = value;
    record([&] { return "setWidth " + Text(view) + " " + std::to_string(value); });
}

void FakeWindow::setHeight(View view, Twips value) {
    geometry(view).height = value;
    record([&] { return "setHeight " + Text(view) + " " + std::to_string(value); });
}

void FakeWindow::setCaption(Control label, const std::string& text) {
    captions_.at(Slot(label)) = text;
    record([&] { return "setCaption " + NameOf(label) + " " + text; });
}

const std::string& FakeWindow::caption(Control label) const {
    return captions_.at(Slot(label));
}

void FakeWindow::setWindowCaption(const std::string& text) {
    windowCaption_ = text;
    record([&] { return "setWindowCaption " + text; });
}

void FakeWindow::setMenuEnabled(MenuItem item, bool enabled) {
    menuEnabled_.at(Slot(item)) = enabled;
    record([&] { return (enabled ? "enable " : "disable ") + NameOf(item); });
}

bool FakeWindow::isMenuEnabled(MenuItem item) const {
    return menuEnabled_.at(Slot(item));
}

void FakeWindow::setMenuChecked(MenuItem item, bool checked) {
    menuChecked_.at(Slot(item)) = checked;
    record([&] { return (checked ? "check " : "uncheck ") + NameOf(item); });
}

bool FakeWindow::isMenuChecked(MenuItem item) const {
    return menuChecked_.at(Slot(item));
}

// Starting a timer that already runs restarts its interval, and a one-shot timer becomes a
// repeating one. At time 120 with an interval of 50, the next tick falls due at 170.
void FakeWindow::startGameTimer(Timer timer) {
    timerRunning_.at(Slot(timer)) = true;
    timerOnce_.at(Slot(timer)) = false;
    timerDue_.at(Slot(timer)) = now_ + TimerIntervalMs(timer);
    record([&] { return "startGameTimer " + NameOf(timer); });
}

void FakeWindow::startGameTimerOnce(Timer timer, std::chrono::milliseconds delay) {
    timerRunning_.at(Slot(timer)) = true;
    timerOnce_.at(Slot(timer)) = true;
    timerDue_.at(Slot(timer)) = now_ + delay.count();
    record([&] {
        return "startGameTimerOnce " + NameOf(timer) + " " + std::to_string(delay.count());
    });
}

// The old due time stays behind but has no effect, as nextDueTimer() looks only at running timers.
void FakeWindow::stopGameTimer(Timer timer) {
    timerRunning_.at(Slot(timer)) = false;
    record([&] { return "stopGameTimer " + NameOf(timer); });
}

bool FakeWindow::isGameTimerRunning(Timer timer) const {
    return timerRunning_.at(Slot(timer));
}

void FakeWindow::showMessage(const std::string& text, const std::string& title) {
    record([&] { return "showMessage " + text; });
    messages_.push_back({text, title});
    if (onMessage) {
        // The callback gets a reference into messages_, so it must not use that reference after
        // calling clearRecords() or showing another message.
        onMessage(messages_.back());
    }
    if (messageOpenFor_ > 0) {
        // At most one box per timer and one per click can be open at a time; more means a
        // handler ran into itself.
        constexpr int kMostOpenBoxes = kTimerCount + 1;
        // Checked before the count goes up, so kMostOpenBoxes boxes may be open together and the
        // next one throws.
        if (openMessages_ == kMostOpenBoxes) {
            throw std::logic_error("message boxes stacked: " + text);
        }
        ++openMessages_;
        // A nested loop: ticks and queued events handled here can open further boxes before this
        // one closes.
        runFor(messageOpenFor_);
        --openMessages_;
    }
}

void FakeWindow::ShowPathLines(const PathToDraw& path) {
    pathLinesShown_ = true;
    pathsShown_.push_back(path);
    record([&] { return "ShowPathLines"; });
}

void FakeWindow::HidePathLines() {
    pathLinesShown_ = false;
    record([&] { return "HidePathLines"; });
}

// Empties only the logs. Captions, timers, queued events and whether path lines are shown stay as
// they are.
void FakeWindow::clearRecords() {
    calls_.clear();
    messages_.clear();
    pathsShown_.clear();
}

bool FakeWindow::anyTimerRunning() const {
    return nextDueTimer().has_value();
}

std::optional<Timer> FakeWindow::nextDueTimer() const {
    std::optional<Timer> next;
    for (std::size_t i = 0; i < timerRunning_.size(); ++i) {
        // The strict comparison settles ties in favour of the lower slot: with Timer1 and Timer3
        // both due at 100, Timer1 ticks first.
        if (timerRunning_[i] && (!next || timerDue_[i] < timerDue_[Slot(*next)])) {
            next = static_cast<Timer>(i);
        }
    }
    return next;
}

// One event at or before `horizon`; false when there is none.
bool FakeWindow::step(Millis horizon) {
    // Queued events come before ticks, take no simulated time and ignore the horizon.
    if (!queued_.empty()) {
        // Taken off the queue before it runs; otherwise a nested loop inside the event would find
        // it at the front and run it again.
        const std::function<void()> event = std::move(queued_.front());
        queued_.pop_front();
        event();
        return true;
    }
    const std::optional<Timer> next = nextDueTimer();
    if (!next || timerDue_[Slot(*next)] > horizon) {
        return false;
    }
    // The larger value keeps the clock from running backwards when a due time has already passed.
    now_ = std::max(now_, timerDue_[Slot(*next)]);
    deliver(*next);
    return true;
}

void FakeWindow::deliver(Timer timer) {
    // The next tick is due one interval on, unless the handler stops or restarts the timer.
    timerDue_[Slot(timer)] = now_ + TimerIntervalMs(timer);
    // A one-shot timer is stopped before its handler runs, so the handler sees it stopped and can
    // start it again without that being undone afterwards.
    if (timerOnce_[Slot(timer)]) {
        timerRunning_[Slot(timer)] = false;
    }
    if (game_ != nullptr) {
        game_->TimerTick(timer);
    }
}

void FakeWindow::processEvents() {
    // With no limit on the horizon, the next tick is delivered however far ahead it lies.
    if (!step(std::numeric_limits<Millis>::max())) {
        throw std::logic_error("processEvents: no event queued and no timer running");
    }
}

// Ticks due exactly at the end are included. From time 0 with one 50 ms timer due at 50,
// runFor(120) ticks at 50 and 100 and ends at 120. An event that always queues another would keep
// this loop from ending.
void FakeWindow::runFor(Millis duration) {
    const Millis until = now_ + duration;
    while (step(until)) {
    }
    // A message box opened by a handler may already have carried the clock past `until`, and that
    // time must not be taken back.
    now_ = std::max(now_, until);
}

// The clock stands still, and the pending tick is replaced rather than added to: a 50 ms timer due
// at 150 and fired at 120 is next due at 170.
bool FakeWindow::fire(Timer timer) {
    if (!isGameTimerRunning(timer)) {
        return false;
    }
    deliver(timer);
    return true;
}

}  // namespace tessarin
