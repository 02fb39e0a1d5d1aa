// Qt ends a program with a fatal message, an abort and a core dump when no platform plugin can
// start: no display set, a display that does not answer, a plugin missing or failing. While
// the application is being made, the game watches Qt's messages instead and turns that end into
// one line that names what failed, and status 1.
#pragma once

namespace tessarin {

inline constexpr int kNoDisplayStatus = 1;

// From here until EndDisplayWatch, Qt's messages are held back; a fatal one ends the program
// with the line and kNoDisplayStatus.
void BeginDisplayWatch();

// The application stands: the messages held back are passed on as Qt would have shown them.
void EndDisplayWatch();

}  // namespace tessarin
