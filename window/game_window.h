// The game window Form1: the board of tile views, the captions, the countdown, the start
// picture, the banners and the menu bar. It carries out the rules' requests (WindowOps) and
// hands every event of the player and of its timers to the rules.
//
// Making it:
//   Form1 form(launcher, companions, random, clock);
//   form.showMaximized();
// The constructor lays everything out and sets the menu states; no timer runs and nothing is
// dealt until the player starts a game. Closing the window by any means (menu, Esc,
// the close button) opens the partner site once through `launcher` and hides the window; it is
// never refused. Closing does not delete the window: its owner does, once the event loop has
// returned, or sets Qt::WA_DeleteOnClose. With WA_DeleteOnClose a close that comes while one of
// the window's handlers is still running (for example during the pause that shows a joining
// line) deletes the window only after that handler has finished.
#pragma once

#include <QMainWindow>

#include <array>
#include <string>

#include "assets/kept_pictures.h"
#include "companions/web_launcher.h"
#include "rules/clock.h"
#include "rules/game.h"
#include "rules/random_source.h"
#include "rules/window_ops.h"
#include "window/commands.h"
#include "window/companion_windows.h"
#include "window/design_zoom.h"

class QAction;
class QMenu;
class QTimer;

namespace tessarin {

class CaptionLabel;
class FormSurface;
class PictureView;
class TileView;

class Form1 final : public QMainWindow, public WindowOps {
    Q_OBJECT

  public:
    Form1(WebLauncher& launcher, CompanionWindows companions, RandomSource& random, Clock& clock,
          QWidget* parent = nullptr);
    ~Form1() override;
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    Game& game() { return game_; }
    const Game& game() const { return game_; }

    // The zoom and origin at which the design is laid out now.
    const DesignZoom& designZoom() const { return zoom_; }

    // The pictures its views show, kept for painting again.
    const KeptPictures& keptPictures() const { return keptPictures_; }

    // The widgets, for the program's tools and tests.
    TileView& tileView(ViewIndex n) const;
    QWidget& controlWidget(Control control) const;
    QAction& menuAction(MenuItem item) const;
    QMenu& topMenu(TopMenu menu) const;

    // WindowOps.
    void setFace(ViewIndex view, Face face) override;
    Face face(ViewIndex view) const override;
    void setShown(View view, bool shown) override;
    bool isShown(View view) const override;
    using QWidget::height;
    using QWidget::width;
    Twips left(View view) const override;
    Twips top(View view) const override;
    Twips width(View view) const override;
    Twips height(View view) const override;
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
    void showMessage(const std::string& text, const std::string& title) override;
    void processEvents() override;
    void ShowPathLines(const PathToDraw& path) override;
    void HidePathLines() override;

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Marks a handler of the window as running, so that a close meanwhile defers deletion.
    class HandlerScope;

    // Layout (game_window.cpp).
    void CreateControls();
    void CreateTimers();
    QTimer* startableTimer(Timer timer);
    void LayOutTileViews();
    TileView& CreateTileView(ViewIndex n);
    TwipsRect& placeOf(View view);
    const TwipsRect& placeOf(View view) const;
    QWidget& widgetOf(View view) const;
    void Place(View view);
    void LayOutDesign(QSize client);
    void DrawBoardPicturesAhead();
    void Image11_MouseMove();
    void Form_MouseMove();

    // Commands (commands.cpp).
    void CreateMenuBar();
    void MenuChosen(MenuItem item);
    void Form_KeyDown(int key);
    void Image2_Click(ViewIndex n);
    void Image11_Click();
    void Image12_Click();
    void Image13_Click();
    void Image14_Click();
    void Label1_Click();
    void exit_Click();
    void Form_Unload();

    WebLauncher& launcher_;
    CompanionWindows companions_;
    Game game_;
    // Outlives the views, which let go of their pictures as they go.
    KeptPictures keptPictures_;

    FormSurface* surface_ = nullptr;
    DesignZoom zoom_;
    std::array<TileView*, kTileCount + 1> tileViews_{};
    std::array<QWidget*, kControlCount> controls_{};
    std::array<TwipsRect, kTileCount + 1> tilePlaces_{};
    std::array<TwipsRect, kControlCount> controlPlaces_{};
    std::array<QAction*, kMenuItemCount> menuActions_{};
    std::array<QMenu*, kTopMenuCount> topMenus_{};
    std::array<QTimer*, kTimerCount> timers_{};

    int runningHandlers_ = 0;
    bool unloaded_ = false;
    bool deleteWhenHandlersEnd_ = false;
};

}  // namespace tessarin

namespace tessarin {

class Form1::HandlerScope {
  public:
    explicit HandlerScope(Form1& form) : form_(form) { ++form_.runningHandlers_; }
    ~HandlerScope() {
        if (--form_.runningHandlers_ == 0 && form_.deleteWhenHandlersEnd_) {
            form_.deleteLater();
        }
    }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

  private:
    Form1& form_;
};

}  // namespace tessarin
