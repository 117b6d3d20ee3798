// The help window that F1 opens, and the file that holds its topics.
//
// The file is UTF-8 text. A line such as "[MAIN] The menu bar" begins the topic MAIN and gives its
// title; the lines up to the next such line are its text. "[] Title" is the topic that shows where
// none is in force. What stands before the first topic is ignored.
#pragma once

namespace runtime {

struct Runtime;

/// Longer lines are cut. A topic of more lines is scrolled.
inline constexpr int kHelpColumns = 70;
inline constexpr int kHelpRows = 16;

/// Shows the topic in force until the user has read it. Up, Down, PgUp, PgDn, Home and End scroll;
/// Esc closes the window, and any other key turns the page or, on the last, closes it.
void ShowHelp(Runtime& runtime);

}  // namespace runtime
