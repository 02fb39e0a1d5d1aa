// The watch over Qt's messages while the application is made: which warning or critical message
// Qt ends the program after, read from the environment as Qt reads it, and the messages held
// back passed on in order when the watch ends, with those that arrive meanwhile from another
// thread after them.
#include <QTest>

#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "app/display_failure.h"

namespace tessarin {

namespace {

// The handler Qt had before the watch: it records what reaches it.
struct Recorder {
    std::mutex mutex;
    QStringList texts;
    std::function<void(const QString&)> onMessage;

    QStringList Texts() {
        const std::lock_guard lock(mutex);
        return texts;
    }
};

Recorder* theRecorder = nullptr;

void Record(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& text) {
    {
        const std::lock_guard lock(theRecorder->mutex);
        theRecorder->texts << text;
    }
    if (theRecorder->onMessage) {
        theRecorder->onMessage(text);
    }
}

// Qt's own handler is put back around each test.
class RecordingHandler {
  public:
    RecordingHandler() : previous_(qInstallMessageHandler(Record)) { theRecorder = &recorder; }
    ~RecordingHandler() {
        qInstallMessageHandler(previous_);
        theRecorder = nullptr;
    }

    Recorder recorder;

  private:
    QtMessageHandler previous_;
};

// The handler installed now, as a thread that read it a moment ago still holds it.
QtMessageHandler CurrentHandler() {
    const QtMessageHandler current = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(current);
    return current;
}

}  // namespace

class DisplayWatchTest final : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void countsToTheFatalMessageAsQtDoes_data();
    void countsToTheFatalMessageAsQtDoes();
    void passesOnAMessageThatReachesItAfterItEnded();
    void passesOnAnotherThreadsMessageAfterTheHeldOnes();
};

void DisplayWatchTest::initTestCase() {
    qunsetenv("QT_FATAL_WARNINGS");
    qunsetenv("QT_FATAL_CRITICALS");
}

void DisplayWatchTest::countsToTheFatalMessageAsQtDoes_data() {
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<int>("fatalAt");  // 0: none of the first ten
    QTest::newRow("unset or empty") << QByteArray() << 0;
    QTest::newRow("0") << QByteArray("0") << 0;
    QTest::newRow("1") << QByteArray("1") << 1;
    QTest::newRow("3") << QByteArray("3") << 3;
    QTest::newRow("hexadecimal") << QByteArray("0x2") << 2;
    QTest::newRow("octal") << QByteArray("010") << 8;
    QTest::newRow("not a number") << QByteArray("yes") << 1;
}

void DisplayWatchTest::countsToTheFatalMessageAsQtDoes() {
    QFETCH(QByteArray, variable);
    QFETCH(int, fatalAt);
    FatalCountdown countdown(variable);
    for (int message = 1; message <= 10; ++message) {
        QCOMPARE(countdown.CountIsFatal(), message == fatalAt);
    }
}

void DisplayWatchTest::passesOnAMessageThatReachesItAfterItEnded() {
    RecordingHandler handler;
    BeginDisplayWatch();
    qWarning("held");
    const QtMessageHandler watchHandler = CurrentHandler();
    QCOMPARE(handler.recorder.Texts(), QStringList());
    EndDisplayWatch();
    QCOMPARE(handler.recorder.Texts(), QStringList{QStringLiteral("held")});
    watchHandler(QtWarningMsg, QMessageLogContext(), QStringLiteral("late"));
    QCOMPARE(handler.recorder.Texts(),
             (QStringList{QStringLiteral("held"), QStringLiteral("late")}));
}

// While the first held message is passed on, another thread gives one: it comes out after the
// last held one, however long it had to wait.
void DisplayWatchTest::passesOnAnotherThreadsMessageAfterTheHeldOnes() {
    RecordingHandler handler;
    std::thread other;
    handler.recorder.onMessage = [&other](const QString& text) {
        if (text != QLatin1String("first")) {
            return;
        }
        std::promise<void> given;
        std::future<void> done = given.get_future();
        other = std::thread([given = std::move(given)]() mutable {
            qWarning("from another thread");
            given.set_value();
        });
        done.wait_for(std::chrono::milliseconds(200));
    };
    BeginDisplayWatch();
    qWarning("first");
    qWarning("second");
    EndDisplayWatch();
    other.join();
    QCOMPARE(handler.recorder.Texts(),
             (QStringList{QStringLiteral("first"), QStringLiteral("second"),
                          QStringLiteral("from another thread")}));
}

}  // namespace tessarin

QTEST_APPLESS_MAIN(tessarin::DisplayWatchTest)
#include "display_watch_test.moc"
