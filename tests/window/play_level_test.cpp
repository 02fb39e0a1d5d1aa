// A whole level played through real mouse clicks on the real window.
#include <QPainter>
#include <QTest>

#include <algorithm>

#include <functional>
#include <optional>

#include "assets/pictures.h"
#include "rules/path_search.h"
#include "window_test_support.h"

namespace tessarin {
namespace {

// The cell to click next: the partner of the selected tile when it has a joinable one,
// otherwise the first tile of some joinable pair.
std::optional<Cell> NextClick(const GameState& state) {
    std::optional<Cell> partner;
    std::optional<Cell> anyPairStart;
    const Cell selected{state.selectedRow, state.selectedCol};
    CountJoinableEnds(state.board, [&](Cell first, Cell second) {
        if (!anyPairStart) {
            anyPairStart = first;
        }
        if (state.tileSelected && first == selected && !partner) {
            partner = second;
        }
    });
    return partner ? partner : anyPairStart;
}

}  // namespace

class PlayLevelTest : public QObject {
    Q_OBJECT

  private slots:
    void clearTheFirstLevelByClicks();
};

void PlayLevelTest::clearTheFirstLevelByClicks() {
    WindowUnderTest window;
    QVERIFY(window.Show());
    Form1& form = *window.form;
    MessageBoxCloser closer;
    const qsizetype widgetsAtStart = form.findChildren<QWidget*>().size();
    const GameState& state = form.game().state();

    window.ClickThroughWindow(form.controlWidget(Control::Image11));
    QCOMPARE(state.tilesLeft, kTileCount);

    const auto checkViewsShowTheBoard = [&](ViewIndex clicked) {
        for (ViewIndex n = 1; n <= kTileCount; ++n) {
            const Kind kind = state.board.at(IndexToCell(n));
            const TileView& view = form.tileView(n);
            QCOMPARE(view.isVisible(), kind != kEmpty);
            if (kind != kEmpty) {
                QCOMPARE(view.face().kind, kind);
            }
        }
        // What the clicked view paints is its face's picture.
        TileView& view = form.tileView(clicked);
        if (view.isVisible()) {
            const qreal ratio = view.devicePixelRatioF();
            const QImage painted = view.grab().toImage().convertToFormat(QImage::Format_ARGB32);
            QImage expected(painted.size(), QImage::Format_ARGB32);
            expected.setDevicePixelRatio(ratio);
            expected.fill(form.centralWidget()->palette().color(QPalette::Window));
            {
                QPainter painter(&expected);
                painter.drawImage(0, 0, DrawnOnce(*TileFace(view.face()), kTileFaceSize, ratio));
            }
            QCOMPARE(painted, expected);
        }
    };

    int clicks = 0;
    while (state.tilesLeft > 0) {
        QVERIFY2(++clicks < 600, "the level does not end");
        const std::optional<Cell> next = NextClick(state);
        if (!next) {
            // No joinable pair: the stuck-board check reshuffles within a tick.
            QTest::qWait(60);
            continue;
        }
        const ViewIndex clicked = CellToIndex(*next);
        window.ClickThroughWindow(form.tileView(clicked));
        checkViewsShowTheBoard(clicked);
        if (QTest::currentTestFailed()) {
            return;
        }
    }

    QCOMPARE(state.level, 2);
    QVERIFY(std::any_of(closer.seen.begin(), closer.seen.end(), [](const SeenMessage& seen) {
        return seen.text.startsWith(QStringLiteral("用时")) &&
               seen.text.endsWith(QStringLiteral("，准备进入第2关！"));
    }));
    QCOMPARE(form.windowTitle(), QStringLiteral("Tessarin     还剩余0张牌!"));
    // Half a second later the second level is dealt.
    QTRY_COMPARE_WITH_TIMEOUT(state.tilesLeft, kTileCount, 3000);
    QVERIFY(state.slideUp);
    QVERIFY(form.tileView(1).isVisible());
    QCOMPARE(form.findChildren<QWidget*>().size(), widgetsAtStart);
}

}  // namespace tessarin

QTEST_MAIN(tessarin::PlayLevelTest)
#include "play_level_test.moc"
