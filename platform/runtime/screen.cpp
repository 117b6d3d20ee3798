// Writing on the text screen.
#include "platform/runtime/screen.h"

#include <algorithm>

#include "platform/host/code_page.h"

namespace runtime {

std::string literals::operator""_cp(const char* utf8, std::size_t size) {
  return host::FromUtf8({utf8, size});
}

void Screen::Show(Position at, std::string_view text, std::optional<Colours> colours) {
  // Noted before the loop, which moves the column along. An empty text leaves an area of width 0.
  output = {at.row, at.column, 1, static_cast<int>(text.size())};
  for (const char character : text) {
    Change(at, character, colours);
    ++at.column;
  }
}

void Screen::Blank(Area area, std::optional<Colours> colours) { Change(area, ' ', colours); }

void Screen::Paint(Area area, Colours colours) { Change(area, std::nullopt, colours); }

void Screen::Scroll(Area area, int lines) {
  output = area;
  // Scrolling up frees rows at the bottom, so the colours come from the last row; scrolling down
  // frees them at the top, so they come from the first. They are read before the rows move.
  const int last_row = lines < 0 ? area.row : area.row + area.rows - 1;
  text_.Scroll(area, lines, text_.At({last_row, area.column}).attribute);
}

char Screen::CharacterAt(Position at) {
  output = {at.row, at.column, 1, 1};
  return static_cast<char>(text_.At(at).character);
}

Colours Screen::ColoursAt(Position at) {
  output = {at.row, at.column, 1, 1};
  const pc::Cell cell = text_.At(at);
  return {pc::ColourOf(cell.Foreground()), pc::ColourOf(cell.Background()), cell.Blinks()};
}

void Screen::ShowCursor(Position at, pc::CursorShape shape) {
  text_.cursor = at;
  text_.cursor_shape = shape;
}

Position Screen::Place(int rows, int columns) const {
  const int row = output.row;
  const int column = std::clamp(output.column, 1, kColumns);
  Position at{(kRows - rows) / 2 + 1, (kColumns - columns) / 2 + 1};
  // Below is tried first. With the output in row 20 and fewer than 6 rows beneath it, a window of
  // 6 rows goes to row 20 - 6 = 14 and fills rows 14 to 19. If that does not fit either, the
  // centred row stays.
  if (kRows - row >= rows) {
    at.row = row + 1;
  } else if (rows < row) {
    at.row = row - rows;
  }
  // An output area 5 wide at column 10 covers columns 10 to 14, so the window starts at 15.
  // Failing that, its last column is the area's first: 20 columns beside column 60 start at 41.
  if (kColumns + 1 - column - output.columns >= columns) {
    at.column = column + output.columns;
  } else if (columns <= column) {
    at.column = column - columns + 1;
  }
  return at;
}

std::uint8_t Screen::Translated(Colours colours) const {
  if (!map_) return pc::Attribute(colours.foreground, colours.background, colours.blinking);
  Colour foreground = Mapped(colours.foreground);
  const Colour background = Mapped(colours.background);
  // A map that makes one colour of two must not make a text invisible.
  if (foreground == background && colours.foreground != colours.background) {
    // Light grey is used on black only; any other background, light grey included, gets black. A
    // pair that was equal before the map stays equal.
    foreground = background == Colour::Black ? Colour::LightGrey : Colour::Black;
  }
  return pc::Attribute(foreground, background, colours.blinking);
}

// Reads the cell and writes it back, so whatever is not given stays. It leaves the output area
// alone, which its callers set for the whole operation.
void Screen::Change(Position at, std::optional<char> character, std::optional<Colours> colours) {
  pc::Cell cell = text_.At(at);
  if (character) cell.character = *character;
  if (colours) cell.attribute = Translated(*colours);
  text_.Put(at, cell);
}

void Screen::Change(Area area, std::optional<char> character, std::optional<Colours> colours) {
  output = area;
  for (int row = area.row; row < area.row + area.rows; ++row) {
    for (int column = area.column; column < area.column + area.columns; ++column) {
      Change(Position{row, column}, character, colours);
    }
  }
}

}  // namespace runtime
