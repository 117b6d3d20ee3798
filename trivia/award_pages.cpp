/*
 * Paints a year's winners as a title and five entries, each a heading above a line with person and
 * title. The two public functions paint their own title, then pass a Layout and their texts to
 * DrawEntries, which pairs entry n with pairs[n] of the record, so both must be in the same order.
 * The page is not cleared as a whole: black bars wipe the places where text goes.
 */
#include "trivia/award_pages.h"

#include <fmt/format.h>

#include "trivia/drawing.h"

namespace trivia {
namespace {

constexpr int kMiddle = 320;
constexpr TextStyle kYear = {
    .colour = Colour::Yellow, .font = Font::Simplex, .horizontal = Horizontal::Centre};
constexpr TextStyle kHeading = {.colour = Colour::Yellow,
                                .font = Font::Simplex,
                                .scale = Scale{{4, 5}, {4, 5}},
                                .horizontal = Horizontal::Centre,
                                .bold = kBoldAcross};

/// In `line`, {P} and {T} stand for the person and the title.
struct Entry {
  std::string heading;
  // The video entries give only a heading and so use this text.
  std::string_view line = "{P} for '{T}'";
};

/// The five entries lie `pitch` apart from `top` down.
struct Layout {
  int top = 0;
  int pitch = 0;
  int heading_drop = 0;
  int line_size = 0;
};

// Year "1960" and number 3 give "1960 - 3d ", with the space that OrdinalText puts at the end.
std::string YearTitle(const TAwardRecord& record, int number) {
  return record.Year + " - " + OrdinalText(number);
}

void DrawEntries(Canvas& canvas, const TAwardRecord& record, const Layout& layout,
                 const std::array<Entry, kAwardsPerYear>& entries) {
  constexpr int kShortHeadings = 3;
  // All bars are painted before any text because neighbours overlap. On the video page the first
  // line's bar covers 202 to 227 and the second heading's bar starts at 207, so going entry by
  // entry would black out part of the first line.
  for (int pair = 0; pair < kAwardsPerYear; ++pair) {
    const int y = layout.top + layout.pitch * pair;
    DrawBar(canvas, {5, y + 45, 635, y + 70}, Colour::Black);
    DrawBar(canvas, pair < kShortHeadings ? Rect{200, y, 440, y + 35} : Rect{60, y, 580, y + 45},
            Colour::Black);
  }
  const TextStyle line = {
      .colour = Colour::White, .size = layout.line_size, .horizontal = Horizontal::Centre};
  for (int pair = 0; pair < kAwardsPerYear; ++pair) {
    const int y = layout.top + layout.pitch * pair;
    const auto& [person, title] = record.pairs[pair];
    DrawText(canvas, kHeading, {kMiddle, y + layout.heading_drop}, entries[pair].heading);
    // The pattern is known only at run time, and named arguments let it put the title before the
    // person. Braces within a name are harmless, as names are inserted and not parsed.
    DrawText(
        canvas, line, {kMiddle, y + 48},
        fmt::format(fmt::runtime(entries[pair].line), fmt::arg("P", person), fmt::arg("T", title)));
  }
}

}  // namespace

void ShowAwardYear(Canvas& canvas, const TAwardRecord& record, int number) {
  DrawBar(canvas, {190, 5, 450, 53}, Colour::Black);
  for (const Point at : {Point{320, 10}, Point{321, 10}}) {
    DrawText(canvas, kYear, at, YearTitle(record, number));
  }
  DrawEntries(canvas, record, {.top = 97, .pitch = 60, .heading_drop = 8, .line_size = 5},
              {{{"Record of the Year", "'{T}' performed by {P}"},
                {"Album of the Year", "'{T}' performed by {P}"},
                {"Song of the Year", "'{T}' composed by {P}"},
                {VocalAwardName(record.Year, kMaleVocal), "{P} for his song/album '{T}'"},
                {VocalAwardName(record.Year, kFemaleVocal), "{P} for her song/album '{T}'"}}});
}

void ShowVideoAwardYear(Canvas& canvas, const TAwardRecord& record, int number) {
  const std::string title = YearTitle(record, number);
  DrawBar(canvas, {190, 5, 450, 45}, Colour::Black);
  // The red copies lie below and to the left as a shadow, and must come first so that the yellow
  // ones cover them.
  for (const Point at : {Point{317, 6}, Point{318, 7}}) {
    DrawText(canvas, kYear.In(Colour::Red), at, title);
  }
  for (const Point at : {Point{320, 5}, Point{319, 4}}) DrawText(canvas, kYear, at, title);
  DrawEntries(canvas, record, {.top = 157, .pitch = 50, .heading_drop = 12, .line_size = 6},
              {{{"Best Video"},
                {"Best Male Video"},
                {"Best Female Video"},
                {"Best Group Video"},
                {"Best New Artist in a Video"}}});
}

}  // namespace trivia
