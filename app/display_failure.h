// Qt ends a program with a fatal message, an abort and a core dump when no platform plugin can
// start: no display set, a display that does not answer, a plugin missing or failing. While
// the application is being made, the game holds Qt's messages back and turns that end into
// status 1 and a line that names what failed (app/start_failure.h), after Qt's own messages
// wherever they say more than that line.
#pragma once

namespace tessarin {

inline constexpr int kNoDisplayStatus = 1;

// From here until EndDisplayWatch, Qt's messages are held back; a fatal one ends the program
// with kNoDisplayStatus. Where the user made warnings fatal (QT_FATAL_WARNINGS,
// QT_FATAL_CRITICALS), those are passed on at once, for Qt to end the program after them as
// it documents.
void BeginDisplayWatch();

// The application stands: the messages held back are passed on, in order, as Qt would have
// shown them, and every later one straight after them, from any thread.
void EndDisplayWatch();

}  // namespace tessarin
