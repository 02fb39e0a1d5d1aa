// Qt ends a program with a fatal message, an abort and a core dump when no platform plugin can
// start: no display set, a display that does not answer, a plugin missing or failing. While
// the application is being made, the game holds Qt's messages back and turns that end into
// status 1 and a line that names what failed (app/start_failure.h), after Qt's own messages
// wherever they say more than that line.
#pragma once

#include <QByteArray>

namespace tessarin {

inline constexpr int kNoDisplayStatus = 1;

// Which message of its kind Qt ends the program after, as Qt reads QT_FATAL_WARNINGS and
// QT_FATAL_CRITICALS: unset, empty or 0, none; a number N (decimal, 0x hex or 0 octal), the N-th;
// anything else, the first.
class FatalCountdown {
  public:
    explicit FatalCountdown(const QByteArray& variable);

    // Counts one message of its kind; true for the one Qt ends the program after.
    bool CountIsFatal();

  private:
    int left_;  // messages until the fatal one, counting it; 0 for none
};

// From here until EndDisplayWatch, Qt's messages are held back; a fatal one ends the program
// with kNoDisplayStatus. A warning or critical message that the user made fatal
// (QT_FATAL_WARNINGS, QT_FATAL_CRITICALS) is passed on, after those held, for Qt to end the
// program after it as it documents.
void BeginDisplayWatch();

// The application stands: the messages held back are passed on, in order, as Qt would have
// shown them, and every later one straight after them, from any thread.
void EndDisplayWatch();

}  // namespace tessarin
