/*
 * Pages through award records a year at a time, with one loop for the general and the video
 * awards. A `Browser` value supplies what differs, down to the function that draws a record, and
 * the loop holds the index of the record on show. Each turn draws that record, waits for a button,
 * and turns the command into a new index or keeps the old one. Background and buttons are drawn
 * once, before the loop, so drawing a year has to cover the year before it.
 */
#include "trivia/browsers.h"

#include "trivia/award_pages.h"
#include "trivia/boxes.h"
#include "trivia/choices.h"
#include "trivia/picture.h"

namespace trivia {
namespace {

/// What tells the two browsers apart.
struct Browser {
  std::string_view picture;
  bool framed = false;
  std::string_view title_caption;
  std::string_view title_keys;
  std::string_view title_prompt;
  std::string_view year_prompt;
  // Its number is the record's index plus one.
  void (*show_year)(Canvas&, const TAwardRecord&, int) = nullptr;
};

constexpr Browser kGeneral = {.picture = "laur5.pic",
                              .framed = true,
                              .title_caption = "Song",
                              .title_keys = "sS",
                              .title_prompt = "Type a Song/Album Name to search for",
                              .year_prompt = "Type year to search for (1958 - 1994)",
                              .show_year = ShowAwardYear};

constexpr Browser kVideo = {.picture = "laur6.pic",
                            .title_caption = "Video",
                            .title_keys = "vV",
                            .title_prompt = "Type a Video Name to search for",
                            .year_prompt = "Type year to search for (1984 to 1994)",
                            .show_year = ShowVideoAwardYear};

// In the order of `CommandsOf`, since a button's index is cast to this type.
enum class Command { Prev, Person, Year, Title, Next, Quit };

// An arrow key has no character, so its event code is its scan code, and a string of that one code
// serves as its hot key. The zero ends the string when it becomes a `string_view`.
constexpr char kLeftKey[] = {static_cast<char>(pc::Scan::Left), '\0'};
constexpr char kRightKey[] = {static_cast<char>(pc::Scan::Right), '\0'};

// The areas meet without a gap from x 60 to 580: a pointer at x 200 takes Person, whose area runs
// from 136 to 225.
std::array<Choice, 6> CommandsOf(const Browser& browser) {
  return {{{{.at = {60, 445}, .caption = "<- Prev", .underlined = false},
            kLeftKey,
            {60, 440, 135, 480}},
           {{{150, 445}, "Person"}, "pP", {136, 440, 225, 480}},
           {{{240, 445}, "Year"}, "yY", {226, 440, 315, 480}},
           {{{330, 445}, browser.title_caption}, browser.title_keys, {316, 440, 405, 480}},
           {{.at = {420, 445}, .caption = "Next ->", .underlined = false},
            kRightKey,
            {406, 440, 495, 480}},
           {{{510, 445}, "Quit"}, "qQ", {496, 440, 580, 480}}}};
}

void DrawBackground(Laurel& laurel, const Browser& browser) {
  Canvas& canvas = laurel.canvas;
  if (!LoadPicture(laurel.machine, browser.picture)) {
    DrawBar(canvas, {1, 1, 639, 479}, Colour::Black);
  }
  if (!browser.framed) return;
  DrawOutline(canvas, {0, 0, 639, 479}, Colour::LightMagenta);
  DrawOutline(canvas, {1, 1, 638, 478}, Colour::LightGrey);
  DrawOutline(canvas, {2, 2, 637, 477}, Colour::LightMagenta);
}

/// The record that a command turns to, if any.
std::optional<int> Destination(Laurel& laurel, const Browser& browser,
                               std::span<const TAwardRecord> records, int current,
                               Command command) {
  const int count = records.size();
  const auto ask = [&](std::string_view prompt) { return InputBox(laurel, {140, 55}, prompt); };
  switch (command) {
    // Adding `count - 1` steps back without a negative remainder: of 10 records, index 0 gives 9 %
    // 10 = 9, the last.
    case Command::Prev: return (current + count - 1) % count;
    case Command::Next: return (current + 1) % count;
    case Command::Person:
      return FindPerson(records, ask("Type a Group/Singer's Name to search for"));
    case Command::Year: return FindYear(records, ask(browser.year_prompt));
    case Command::Title: return FindTitle(records, ask(browser.title_prompt));
    case Command::Quit: break;
  }
  return std::nullopt;
}

// `records` must not be empty: the first is drawn before any command, and Prev and Next divide by
// the count.
void Browse(Laurel& laurel, const Browser& browser, std::span<const TAwardRecord> records) {
  const auto commands = CommandsOf(browser);
  laurel.music.PlayMusic(Song::Browser);
  DrawBackground(laurel, browser);
  DrawChoices(laurel.canvas, commands);
  int current = 0;
  for (;;) {
    browser.show_year(laurel.canvas, records[current], current + 1);
    laurel.music.KeepMusicPlaying();
    const auto command = static_cast<Command>(Choose(laurel, commands, Pointing::ClickOrAnyKey));
    if (command == Command::Quit) break;
    // If a search gives no index, the same year is drawn again.
    current = Destination(laurel, browser, records, current, command).value_or(current);
  }
  laurel.music.StopMusic();
}

}  // namespace

void BrowseAwards(Laurel& laurel) { Browse(laurel, kGeneral, laurel.awards.AwardYears); }

void BrowseVideoAwards(Laurel& laurel) { Browse(laurel, kVideo, laurel.awards.VideoYears); }

}  // namespace trivia
