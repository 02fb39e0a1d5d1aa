// The game window's layout: the controls at their design places, the tile views, the timers,
// the start picture's two looks, and the window operations the rules use.
#include "window/game_window.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cassert>

#include "assets/pictures.h"
#include "rules/tile_layout.h"
#include "rules/window_design.h"
#include "version.h"
#include "window/caption_label.h"
#include "window/form_surface.h"
#include "window/path_lines.h"
#include "window/picture_view.h"
#include "window/tile_view.h"

namespace tessarin {
namespace {

// The client area when the window is not maximized: 10260 x 7455 twips. It shows the whole
// design, smaller.
constexpr QSize kRestoredClientSize{684, 497};

const QString kOkButtonText = QStringLiteral("确定");

struct ControlPicture {
    Control control;
    const PictureRecipe* recipe;
    Beneath beneath;
};

// The pictures of the picture controls; Image3 has none. The countdown frame and the banners
// lie on the bare background; the line pieces and the start picture over the board, the
// countdown bar on its frame.
constexpr std::array<ControlPicture, 10> kControlPictures = {{
    {Control::Image4, &kHorizontalLine, Beneath::OtherViews},
    {Control::Image5, &kVerticalLine, Beneath::OtherViews},
    {Control::Image6, &kHorizontalLine, Beneath::OtherViews},
    {Control::Image7, &kVerticalLine, Beneath::OtherViews},
    {Control::Image9, &kCountdownFrame, Beneath::Background},
    {Control::Image10, &kCountdownBar, Beneath::OtherViews},
    {Control::Image11, &kStartButton, Beneath::OtherViews},
    {Control::Image12, &kStartButtonPointedAt, Beneath::OtherViews},
    {Control::Image13, &kPartnerBanner, Beneath::Background},
    {Control::Image14, &kHomePageBanner, Beneath::Background},
}};

// The entry of a picture control; Image3's has no recipe.
ControlPicture PictureOf(Control control) {
    for (const ControlPicture& entry : kControlPictures) {
        if (entry.control == control) {
            return entry;
        }
    }
    return {control, nullptr, Beneath::OtherViews};
}

constexpr std::size_t Slot(Control control) {
    return static_cast<std::size_t>(control);
}

}  // namespace

Form1::Form1(WebLauncher& launcher, CompanionWindows companions, RandomSource& random, Clock& clock,
             QWidget* parent)
    : QMainWindow(parent),
      launcher_(launcher),
      companions_(std::move(companions)),
      game_(*this, random, clock) {
    setWindowTitle(QString::fromUtf8(kNameWithVersion));
    setWindowIcon(WindowIcon());
    surface_ = new FormSurface(this);
    surface_->setMinimumSize(DesignZoom::ClientAt(kSmallestZoom));
    setCentralWidget(surface_);
    CreateMenuBar();
    CreateControls();
    CreateTimers();
    game_.Form_Load();
    LayOutTileViews();
    resize(kRestoredClientSize.width(),
           kRestoredClientSize.height() + menuBar()->sizeHint().height());
    // A hidden window learns its size only when shown; until then it is laid out for the size
    // it will have.
    LayOutDesign(kRestoredClientSize);
    connect(surface_, &FormSurface::resized, this, [this] { LayOutDesign(surface_->size()); });
}

// The views go first, while the pictures they hold are still kept.
Form1::~Form1() {
    delete takeCentralWidget();
}

void Form1::CreateControls() {
    for (const ControlDesign& design : kControlDesigns) {
        QWidget* widget = nullptr;
        if (design.kind == ControlKind::Caption) {
            auto* caption = new CaptionLabel(surface_);
            if (design.control == Control::Label1) {
                connect(caption, &CaptionLabel::clicked, this, [this] { Label1_Click(); });
            }
            widget = caption;
        } else {
            const ControlPicture picture = PictureOf(design.control);
            widget = new PictureView(picture.recipe, design.kind == ControlKind::StretchedPicture,
                                     picture.beneath, keptPictures_, surface_);
        }
        widget->setObjectName(QString::fromLatin1(design.name));
        controls_[Slot(design.control)] = widget;
        controlPlaces_[Slot(design.control)] = design.place;
        Place(View::Of(design.control));
        widget->setVisible(design.shown);
    }

    auto& start = static_cast<PictureView&>(controlWidget(Control::Image11));
    start.setMouseTracking(true);
    connect(&start, &PictureView::mouseMoved, this, [this] { Image11_MouseMove(); });
    connect(&start, &PictureView::clicked, this, [this] { Image11_Click(); });
    connect(&static_cast<PictureView&>(controlWidget(Control::Image12)), &PictureView::clicked,
            this, [this] { Image12_Click(); });
    connect(&static_cast<PictureView&>(controlWidget(Control::Image13)), &PictureView::clicked,
            this, [this] { Image13_Click(); });
    connect(&static_cast<PictureView&>(controlWidget(Control::Image14)), &PictureView::clicked,
            this, [this] { Image14_Click(); });
    connect(surface_, &FormSurface::backgroundMouseMoved, this, [this] { Form_MouseMove(); });
}

void Form1::CreateTimers() {
    for (int i = 0; i < kTimerCount; ++i) {
        const auto timer = static_cast<Timer>(i);
        auto* qtimer = new QTimer(this);
        qtimer->setObjectName(QStringLiteral("Timer%1").arg(i + 1));
        qtimer->setInterval(TimerIntervalMs(timer));
        // The pause of a match sleeps until the step that ends it; a coarse timer may wake it
        // a little early, only to sleep again.
        if (timer == Timer::Timer3) {
            qtimer->setTimerType(Qt::PreciseTimer);
            // On Windows a precise timer's tick reaches the loop as a posted event, as a queued
            // call does, and one sent on the way into processEvents does not end its wait for
            // more: the tick that ends the pause would leave it asleep until some other event
            // came, perhaps never once the window has closed. Interrupting ends that wait.
            connect(qtimer, &QTimer::timeout, this, [] {
                if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
                    dispatcher->interrupt();
                }
            });
        }
        connect(qtimer, &QTimer::timeout, this, [this, timer] {
            const HandlerScope running(*this);
            game_.TimerTick(timer);
        });
        timers_[static_cast<std::size_t>(i)] = qtimer;
    }
}

TileView& Form1::CreateTileView(ViewIndex n) {
    auto* view = new TileView(n, keptPictures_, surface_);
    view->setObjectName(QStringLiteral("Image2_%1").arg(n));
    view->stackUnder(&controlWidget(Control::Image3));
    connect(view, &PictureView::clicked, this, [this, n] { Image2_Click(n); });
    tileViews_[static_cast<std::size_t>(n)] = view;
    return *view;
}

// Every tile view is made now at its place, hidden, showing the kind its cell holds; the first
// deal shows them. Only the template shows from the start.
void Form1::LayOutTileViews() {
    for (ViewIndex n = 0; n <= kTileCount; ++n) {
        TileView& view = CreateTileView(n);
        tilePlaces_[static_cast<std::size_t>(n)] = TilePlace(n);
        Place(View::Tile(n));
        if (n == 0) {
            view.show();
        } else {
            view.hide();
            view.setFace(Face::Normal(game_.state().board.at(IndexToCell(n))));
        }
    }
}

TileView& Form1::tileView(ViewIndex n) const {
    assert(n >= 0 && n <= kTileCount);
    return *tileViews_[static_cast<std::size_t>(n)];
}

QWidget& Form1::controlWidget(Control control) const {
    return *controls_[Slot(control)];
}

QAction& Form1::menuAction(MenuItem item) const {
    return *menuActions_[static_cast<std::size_t>(item)];
}

QMenu& Form1::topMenu(TopMenu menu) const {
    return *topMenus_[static_cast<std::size_t>(menu)];
}

TwipsRect& Form1::placeOf(View view) {
    return view.isTile() ? tilePlaces_[static_cast<std::size_t>(view.tile())]
                         : controlPlaces_[Slot(view.control())];
}

const TwipsRect& Form1::placeOf(View view) const {
    return view.isTile() ? tilePlaces_[static_cast<std::size_t>(view.tile())]
                         : controlPlaces_[Slot(view.control())];
}

QWidget& Form1::widgetOf(View view) const {
    return view.isTile() ? static_cast<QWidget&>(tileView(view.tile()))
                         : controlWidget(view.control());
}

// The widget goes to the nearest pixels at the window's zoom; the exact twips stay for reading
// back.
void Form1::Place(View view) {
    QWidget& widget = widgetOf(view);
    widget.setGeometry(zoom_.rect(placeOf(view)));
    if (auto* picture = qobject_cast<PictureView*>(&widget)) {
        picture->setPictureSize(zoom_.size(placeOf(view)));
    }
}

// Every view and caption again, at the zoom that fits the design into `client`.
void Form1::LayOutDesign(QSize client) {
    const double previousZoom = zoom_.zoom();
    zoom_ = DesignZoom::Fitting(client);
    for (ViewIndex n = 0; n <= kTileCount; ++n) {
        Place(View::Tile(n));
    }
    for (const ControlDesign& design : kControlDesigns) {
        Place(View::Of(design.control));
        if (auto* caption = qobject_cast<CaptionLabel*>(&controlWidget(design.control))) {
            caption->setZoom(zoom_.zoom());
        }
    }
    if (zoom_.zoom() != previousZoom && isVisible()) {
        DrawBoardPicturesAhead();
    }
}

// Every face on the board, both banners and the start picture while it shows are drawn anew at
// a new zoom; drawn together before the repaint they share the cores, where the views would
// draw them one after the other.
void Form1::DrawBoardPicturesAhead() {
    std::vector<PictureAhead> pictures;
    for (const Control control :
         {Control::Image11, Control::Image12, Control::Image13, Control::Image14}) {
        if (isShown(View::Of(control))) {
            pictures.push_back(static_cast<const PictureView&>(controlWidget(control)).ahead());
        }
    }
    for (ViewIndex n = 1; n <= kTileCount; ++n) {
        const TileView& view = tileView(n);
        if (!view.isHidden() && view.recipe() != nullptr) {
            pictures.push_back(view.ahead());
        }
    }
    keptPictures_.drawAhead(std::move(pictures), surface_->devicePixelRatioF());
}

void Form1::Image11_MouseMove() {
    setShown(View::Of(Control::Image12), true);
    setShown(View::Of(Control::Image11), false);
}

// Only the bare background gives the start picture its plain look back.
void Form1::Form_MouseMove() {
    if (isShown(View::Of(Control::Image12)) && !isShown(View::Of(Control::Image11))) {
        setShown(View::Of(Control::Image11), true);
        setShown(View::Of(Control::Image12), false);
    }
}

void Form1::setFace(ViewIndex view, Face face) {
    tileView(view).setFace(face);
}

Face Form1::face(ViewIndex view) const {
    return tileView(view).face();
}

void Form1::setShown(View view, bool shown) {
    widgetOf(view).setVisible(shown);
}

bool Form1::isShown(View view) const {
    return !widgetOf(view).isHidden();
}

Twips Form1::left(View view) const {
    return placeOf(view).left;
}

Twips Form1::top(View view) const {
    return placeOf(view).top;
}

Twips Form1::width(View view) const {
    return placeOf(view).width;
}

Twips Form1::height(View view) const {
    return placeOf(view).height;
}

void Form1::setLeft(View view, Twips value) {
    placeOf(view).left = value;
    Place(view);
}

void Form1::setTop(View view, Twips value) {
    placeOf(view).top = value;
    Place(view);
}

void Form1::setWidth(View view, Twips value) {
    placeOf(view).width = value;
    Place(view);
}

void Form1::setHeight(View view, Twips value) {
    placeOf(view).height = value;
    Place(view);
}

void Form1::setCaption(Control label, const std::string& text) {
    auto& caption = static_cast<CaptionLabel&>(controlWidget(label));
    caption.setText(QString::fromStdString(text));
    caption.repaint();
}

void Form1::setWindowCaption(const std::string& text) {
    setWindowTitle(QString::fromStdString(text));
}

void Form1::setMenuEnabled(MenuItem item, bool enabled) {
    menuAction(item).setEnabled(enabled);
}

void Form1::setMenuChecked(MenuItem item, bool checked) {
    menuAction(item).setChecked(checked);
}

bool Form1::isMenuChecked(MenuItem item) const {
    return menuAction(item).isChecked();
}

// Once the window has gone, only the wake-up of a joining line's pause in progress may still
// start, so that the pause can end.
QTimer* Form1::startableTimer(Timer timer) {
    if (unloaded_ && timer != Timer::Timer3) {
        return nullptr;
    }
    return timers_[static_cast<std::size_t>(timer)];
}

void Form1::startGameTimer(Timer timer) {
    if (QTimer* qtimer = startableTimer(timer)) {
        qtimer->setSingleShot(false);
        qtimer->start(TimerIntervalMs(timer));
    }
}

void Form1::startGameTimerOnce(Timer timer, std::chrono::milliseconds delay) {
    if (QTimer* qtimer = startableTimer(timer)) {
        qtimer->setSingleShot(true);
        qtimer->start(delay);
    }
}

void Form1::stopGameTimer(Timer timer) {
    timers_[static_cast<std::size_t>(timer)]->stop();
}

bool Form1::isGameTimerRunning(Timer timer) const {
    return timers_[static_cast<std::size_t>(timer)]->isActive();
}

// Nobody would see a message once the window has gone.
void Form1::showMessage(const std::string& text, const std::string& title) {
    if (unloaded_) {
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Ok, this);
    box.button(QMessageBox::Ok)->setText(kOkButtonText);
    box.exec();
}

// Waits for the next event rather than spinning: the pause's wake-up always ends the wait, as
// its tick interrupts the loop.
void Form1::processEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void Form1::ShowPathLines(const PathToDraw& path) {
    tessarin::ShowPathLines(*this, path);
}

void Form1::HidePathLines() {
    tessarin::HidePathLines(*this);
}

}  // namespace tessarin
