// The joining line: its pieces placed in exact twips on the game window, and shown for the
// moment a match pauses.
#include <QTest>

#include "assets/pictures.h"
#include "rules/path_search.h"
#include "window/path_lines.h"
#include "window_test_support.h"

namespace tessarin {

// Checks the line that joins a matched pair, from the arithmetic up to a real match. The early
// tests place single row and column pieces on a fresh window and compare their twips, later ones
// hand over a whole path and see which pieces appear, and the last two go through real clicks and
// real painting. Tests share no state, since each builds its own WindowUnderTest. Expected numbers
// rest on a grid of 600 by 750 twips per cell, with the middle of cell (0, 0) at x 315, y 225.
class PathLinesTest : public QObject {
    Q_OBJECT

  private slots:
    void middlesOfColumnsAndRows();
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row it added, so the two names must stay in step.
    void rowSegments_data();
    void rowSegments();
    void columnSegments_data();
    void columnSegments();
    void segmentOfLengthZeroIsNotDrawn();
    void middlesFollowTileViewOneExactly();
    void pathThroughTurningColumnOrRow_data();
    void pathThroughTurningColumnOrRow();
    void neighboursInARowShowOnePieceDuringThePause();
    void twoRowPiecesOfTwoLengthsKeepAPictureEach();
};

void PathLinesTest::middlesOfColumnsAndRows() {
    WindowUnderTest window;
    // Index 0 belongs to the ring around the tiles, so the middles must hold there too: column 0
    // gives 315, column 1 gives 915.
    for (std::int32_t col = 0; col <= kGridCols - 1; ++col) {
        QCOMPARE(cellCenterX(*window.form, col), 315.0 + 600.0 * col);
    }
    for (std::int32_t row = 0; row <= kGridRows - 1; ++row) {
        QCOMPARE(cellCenterY(*window.form, row), 225.0 + 750.0 * row);
    }
}

void PathLinesTest::rowSegments_data() {
    QTest::addColumn<std::int32_t>("row");
    QTest::addColumn<std::int32_t>("colA");
    QTest::addColumn<std::int32_t>("colB");
    QTest::addColumn<QRectF>("twips");
    // Left is 315 + 3 * 600 = 2115, top 225 + 2 * 750 = 1725, width (7 - 3) * 600 = 2400. The next
    // row swaps the ends and expects the same rectangle, so a piece never gets a negative width.
    QTest::newRow("row 2, columns 3 to 7") << 2 << 3 << 7 << QRectF(2115, 1725, 2400, 105);
    QTest::newRow("row 2, columns 7 to 3") << 2 << 7 << 3 << QRectF(2115, 1725, 2400, 105);
    QTest::newRow("ring row 0") << 0 << 1 << 18 << QRectF(915, 225, 10200, 105);
    QTest::newRow("ring row 9") << 9 << 0 << 19 << QRectF(315, 6975, 11400, 105);
}

void PathLinesTest::rowSegments() {
    QFETCH(std::int32_t, row);
    QFETCH(std::int32_t, colA);
    QFETCH(std::int32_t, colB);
    QFETCH(QRectF, twips);
    WindowUnderTest window;
    Form1& form = *window.form;
    const View piece = View::Of(Control::Image6);
    PlaceRowSegment(form, Control::Image6, row, colA, colB);
    QCOMPARE(QRectF(form.left(piece), form.top(piece), form.width(piece), form.height(piece)),
             twips);
    QVERIFY(form.isShown(piece));
    // Fifteen twips make a pixel, so the thickness of 105 is 7 pixels. Every expected value
    // divides evenly, which leaves toRect nothing to round.
    const QRectF pixels(twips.x() / 15, twips.y() / 15, twips.width() / 15, 7);
    QCOMPARE(form.controlWidget(Control::Image6).geometry(), pixels.toRect());
}

void PathLinesTest::columnSegments_data() {
    QTest::addColumn<std::int32_t>("col");
    QTest::addColumn<std::int32_t>("rowA");
    QTest::addColumn<std::int32_t>("rowB");
    QTest::addColumn<QRectF>("twips");
    // Here the length runs downwards: (6 - 2) * 750 = 3000 from the middle of row 2, while the 105
    // becomes the width.
    QTest::newRow("column 5, rows 2 to 6") << 5 << 2 << 6 << QRectF(3315, 1725, 105, 3000);
    QTest::newRow("column 5, rows 6 to 2") << 5 << 6 << 2 << QRectF(3315, 1725, 105, 3000);
    QTest::newRow("ring column 0") << 0 << 1 << 8 << QRectF(315, 975, 105, 5250);
    QTest::newRow("ring column 19") << 19 << 9 << 0 << QRectF(11715, 225, 105, 6750);
}

void PathLinesTest::columnSegments() {
    QFETCH(std::int32_t, col);
    QFETCH(std::int32_t, rowA);
    QFETCH(std::int32_t, rowB);
    QFETCH(QRectF, twips);
    WindowUnderTest window;
    Form1& form = *window.form;
    const View piece = View::Of(Control::Image7);
    PlaceColumnSegment(form, Control::Image7, col, rowA, rowB);
    QCOMPARE(QRectF(form.left(piece), form.top(piece), form.width(piece), form.height(piece)),
             twips);
    QVERIFY(form.isShown(piece));
}

void PathLinesTest::segmentOfLengthZeroIsNotDrawn() {
    WindowUnderTest window;
    Form1& form = *window.form;
    PlaceRowSegment(form, Control::Image4, 3, 5, 5);
    PlaceColumnSegment(form, Control::Image5, 3, 5, 5);
    QVERIFY(!form.isShown(View::Of(Control::Image4)));
    QVERIFY(!form.isShown(View::Of(Control::Image5)));
    // The pieces were not moved either: placing them would have given a left of 315 + 5 * 600 =
    // 3315 and a top of 225 + 5 * 750 = 3975.
    QCOMPARE(form.left(View::Of(Control::Image4)), 8400.0);
    QCOMPARE(form.top(View::Of(Control::Image5)), 3840.0);
}

// The middles are computed from tile view 1 each time, fractions and all.
void PathLinesTest::middlesFollowTileViewOneExactly() {
    WindowUnderTest window;
    Form1& form = *window.form;
    // Values that are not whole pixels show up any rounding or cached middle. Column 1 lies half a
    // tile width right of the view's left, 615.25 + 300 = 915.25; row 2 lies one and a half
    // heights below its top, 600 + 1126.5 = 1726.5.
    form.setLeft(View::Tile(1), 615.25);
    form.setHeight(View::Tile(1), 751);
    PlaceRowSegment(form, Control::Image4, 2, 1, 2);
    QCOMPARE(form.left(View::Of(Control::Image4)), 915.25);
    QCOMPARE(form.top(View::Of(Control::Image4)), 600 + 751 * 1.5);
}

void PathLinesTest::pathThroughTurningColumnOrRow_data() {
    QTest::addColumn<PathToDraw>("path");
    QTest::addColumn<QList<Control>>("shownPieces");
    QTest::addColumn<QRectF>("verticalPiece");
    // Cells (2, 3) and (6, 7): through column 0 or through row 9.
    const Cell a{2, 3};
    // Counted in cells both ways are 14 long: 3 + 4 + 7 through column 0 and 7 + 4 + 3 through row
    // 9. The 16s below are set by hand to make one way the longer.
    const Cell b{6, 7};
    QTest::newRow("column path when shorter")
        << PathToDraw{a, b, 14, 0, 16, 9}
        << QList<Control>{Control::Image4, Control::Image5, Control::Image6}
        << QRectF(315, 1725, 105, 3000);
    // A tie goes to the column.
    QTest::newRow("column path when equal")
        << PathToDraw{a, b, 14, 0, 14, 9}
        << QList<Control>{Control::Image4, Control::Image5, Control::Image6}
        << QRectF(315, 1725, 105, 3000);
    // Image5 now runs down column 3, x 2115, from row 2 to row 9: 7 * 750 = 5250.
    QTest::newRow("row path when shorter")
        << PathToDraw{a, b, 16, 0, 14, 9}
        << QList<Control>{Control::Image4, Control::Image5, Control::Image7}
        << QRectF(2115, 1725, 105, 5250);
}

void PathLinesTest::pathThroughTurningColumnOrRow() {
    QFETCH(PathToDraw, path);
    QFETCH(QList<Control>, shownPieces);
    QFETCH(QRectF, verticalPiece);
    WindowUnderTest window;
    Form1& form = *window.form;
    form.ShowPathLines(path);
    // All four pieces are checked, so the one that the chosen way does not use must be hidden.
    for (const Control piece :
         {Control::Image4, Control::Image5, Control::Image6, Control::Image7}) {
        QCOMPARE(form.isShown(View::Of(piece)), shownPieces.contains(piece));
    }
    const View image5 = View::Of(Control::Image5);
    QCOMPARE(QRectF(form.left(image5), form.top(image5), form.width(image5), form.height(image5)),
             verticalPiece);
    form.HidePathLines();
    for (const Control piece :
         {Control::Image4, Control::Image5, Control::Image6, Control::Image7}) {
        QVERIFY(!form.isShown(View::Of(piece)));
    }
}

// A real match: the line is up while the pair waits, and gone when the pair has gone.
void PathLinesTest::neighboursInARowShowOnePieceDuringThePause() {
    WindowUnderTest window;
    QVERIFY(window.Show());
    Form1& form = *window.form;
    form.menuAction(MenuItem::hard1).trigger();
    Board& board = form.game().state().board;
    // Put two tiles of one kind side by side in row 4: exchange a partner into (4, 3).
    const Kind kind = board.at(4, 2);
    Cell partner{};
    // The last match wins. Should it be (4, 3) itself, the displaced kind equals the wanted one
    // and the exchange changes nothing.
    for (ViewIndex n = 1; n <= kTileCount; ++n) {
        if (n != CellToIndex(4, 2) && board.at(IndexToCell(n)) == kind) {
            partner = IndexToCell(n);
        }
    }
    const Kind displaced = board.at(4, 3);
    board.set(partner, displaced);
    // The tile views hold faces of their own, so each change to the board is repeated on its view.
    // Exchanging, rather than overwriting, keeps the number of tiles of each kind.
    form.setFace(CellToIndex(partner), Face::Normal(displaced));
    board.set(4, 3, kind);
    form.setFace(CellToIndex(4, 3), Face::Normal(kind));

    window.ClickThroughWindow(form.tileView(CellToIndex(4, 2)));
    QList<bool> shownDuringPause;
    QRectF across;
    // Queued before the second click, this runs from the event loop while that click is still
    // being handled, which is the pause. A QVERIFY failing in here leaves only the lambda; the
    // list then stays empty and the comparison after the click fails too.
    QTimer::singleShot(0, &form, [&] {
        QVERIFY(form.game().matchPending());
        for (const Control piece :
             {Control::Image4, Control::Image5, Control::Image6, Control::Image7}) {
            shownDuringPause << form.isShown(View::Of(piece));
        }
        const View image4 = View::Of(Control::Image4);
        across =
            QRectF(form.left(image4), form.top(image4), form.width(image4), form.height(image4));
    });
    window.ClickThroughWindow(form.tileView(CellToIndex(4, 3)));
    QCOMPARE(shownDuringPause, QList<bool>({true, false, false, false}));
    // One column apart gives a width of 600, starting at x 1515, y 3225.
    QCOMPARE(across, QRectF(cellCenterX(form, 2), cellCenterY(form, 4), 600, 105));
    QCOMPARE(board.at(4, 2), kEmpty);
    for (const Control piece :
         {Control::Image4, Control::Image5, Control::Image6, Control::Image7}) {
        QVERIFY(!form.isShown(View::Of(piece)));
    }
}

// Image4 and Image6 share one recipe at their own lengths: each keeps its picture, so neither
// is drawn again when the line is painted again.
void PathLinesTest::twoRowPiecesOfTwoLengthsKeepAPictureEach() {
    WindowUnderTest window;
    QVERIFY(window.Show());
    Form1& form = *window.form;
    // Eight columns make 4800 twips and the next piece's four make 2400, so one recipe is needed
    // at two sizes.
    PlaceRowSegment(form, Control::Image4, 0, 1, 9);
    PlaceRowSegment(form, Control::Image6, 9, 3, 7);
    const auto keptPieces = [&] {
        // Grabbing renders the form at once, so the list is read after both pieces have been
        // painted.
        form.grab();
        return form.keptPictures().kept().filter(kHorizontalLine.name);
    };
    const QStringList kept = keptPieces();
    QCOMPARE(kept.size(), 2);
    QCOMPARE(keptPieces(), kept);
}

}  // namespace tessarin

QTEST_MAIN(tessarin::PathLinesTest)
#include "path_lines_test.moc"
