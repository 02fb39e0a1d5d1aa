// The browser build carries its Chinese faces cut down to the characters of the program's
// sources (packaging/web/subset_fonts.py). Every text the program can show must be drawn from
// them: the windows' own texts, as the windows hold them, and every text the rules make.
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QRawFont>
#include <QTextDocumentFragment>

#include "companions/about_window.h"
#include "companions/splash_window.h"
#include "rules/texts.h"
#include "window_test_support.h"

namespace tessarin {
namespace {

QStringList TextsOf(const QWidget& window) {
    QStringList texts{window.windowTitle()};
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        texts << QTextDocumentFragment::fromHtml(label->text()).toPlainText();
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        texts << button->text();
    }
    for (const QGroupBox* box : window.findChildren<QGroupBox*>()) {
        texts << box->title();
    }
    for (const QAction* action : window.findChildren<QAction*>()) {
        texts << action->text();
    }
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        texts << widget->toolTip();
    }
    return texts;
}

QStringList RulesTexts() {
    QStringList texts;
    for (const std::string_view text :
         {kMessageTitle, kHintBonusMessage, kReshuffleBonusMessage, kAllLevelsClearedMessage,
          kNoReshufflesMessage, kStuckAndLostMessage, kTimeUpMessage}) {
        texts << QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    // Every digit and the minus sign, in every caption and message that writes a number.
    for (const std::int32_t n : {-1234567890, 1234567890}) {
        for (const std::string& text :
             {ScoreCaption(n), ScoreAndRecentCaption(n, n), HintsCaption(n), HintsLeftCaption(n),
              ReshufflesCaption(n), PairsCaption(n), TilesLeftWindowCaption(n),
              LevelPassedMessage("12:34:56", n), LevelNotPassedMessage("12:34:56")}) {
            texts << QString::fromStdString(text);
        }
    }
    return texts;
}

// The characters of `texts` that `font` lacks, each once, in the texts that hold them.
QStringList Missing(const QRawFont& font, const QStringList& texts) {
    QStringList missing;
    for (const QString& text : texts) {
        for (const char32_t c : text.toUcs4()) {
            // Line breaks and the like are laid out, never drawn.
            if (c < 0x20 || QChar::category(c) == QChar::Separator_Line ||
                QChar::category(c) == QChar::Separator_Paragraph) {
                continue;
            }
            const QString character = QString::fromUcs4(&c, 1);
            if (!font.supportsCharacter(c) && !missing.contains(character)) {
                missing << QStringLiteral("%1 (U+%2, in \"%3\")")
                               .arg(character)
                               .arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'))
                               .arg(text);
            }
        }
    }
    return missing;
}

class FontSubsetsTest : public QObject {
    Q_OBJECT

  private slots:
    void everyTextIsInBothSubsets() {
        WindowUnderTest game;
        RecordingLauncher launcher;
        SplashState state;
        SplashWindow splash(launcher, state, {});
        AboutWindow about(launcher);
        // A message box's own texts, its button's too, as the game window shows one.
        MessageBoxCloser closer;
        game.form->showMessage(std::string(kNoReshufflesMessage), std::string(kMessageTitle));
        QCOMPARE(closer.seen.size(), 1);
        const SeenMessage& box = closer.seen.constFirst();
        const QStringList texts = TextsOf(*game.form) + TextsOf(splash) + TextsOf(about) +
                                  RulesTexts() + box.buttons + QStringList{box.title, box.text};
        // The windows hold their texts: a window found empty would pass for nothing.
        QVERIFY(TextsOf(splash).join(QString()).size() > 100);
        QVERIFY(TextsOf(about).join(QString()).size() > 20);
        QVERIFY(TextsOf(*game.form).join(QString()).size() > 20);
        for (const char* file : {TESSARIN_SANS_SUBSET, TESSARIN_SERIF_SUBSET}) {
            const QRawFont font(QString::fromUtf8(file), 12);
            QVERIFY2(font.isValid(), file);
            const QStringList missing = Missing(font, texts);
            QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 lacks %2")
                                                       .arg(QString::fromUtf8(file),
                                                            missing.join(QStringLiteral(", ")))));
        }
    }
};

}  // namespace
}  // namespace tessarin

QTEST_MAIN(tessarin::FontSubsetsTest)
#include "font_subsets_test.moc"
