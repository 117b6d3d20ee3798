// What becomes of an error that the X server reports to the window's connections.
#pragma once

namespace host {

/// SDL wakes its own wait by sending an event to the window over a second connection to X. When
/// the program ends just then, X may take the window's destruction on the first connection before
/// that event on the second, and answer the event with an error. Xlib's answer to any error is to
/// end the program with 1, so a clean quit would now and then fail.
///
/// From this call on, an event sent to a window that is gone is no error; every other error is
/// handled as before. It is to be called before SDL opens its connections, because SDL puts the
/// handler that it found back when it closes them.
void ForgiveEventsToGoneWindows();

}  // namespace host
