// An open canvas with all its fonts, and ways to look at it.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/canvas.h"

namespace graphics {

inline constexpr std::array kStrokedFonts = {Font::Triplex, Font::Small,   Font::SansSerif,
                                             Font::Gothic,  Font::Simplex, Font::TripleScript};

inline std::ostream& operator<<(std::ostream& stream, Rect area) {
  return stream << area.left << ',' << area.top << " to " << area.right << ',' << area.bottom;
}

class CanvasFixture : public testing::Test {
 protected:
  void SetUp() override {
    for (const Font font : kStrokedFonts) ASSERT_EQ(canvas.RegisterFont(font), Result::Ok);
    ASSERT_EQ(canvas.Open(), Result::Ok);
  }

  /// The smallest rectangle around what is not black in `area` of the screen.
  std::optional<Rect> Ink(Rect area = kScreen) const {
    std::optional<Rect> ink;
    for (int y = area.top; y <= area.bottom; ++y) {
      for (int x = area.left; x <= area.right; ++x) {
        if (video.pixels.Pixel(x, y) == pc::Colour::Black) continue;
        const Rect was = ink.value_or(Rect{x, y, x, y});
        ink = {std::min(was.left, x), was.top, std::max(was.right, x), y};
      }
    }
    return ink;
  }

  /// The rows of all that is drawn: white as '#', black as '.', any other colour as 'o'.
  std::vector<std::string> Drawn() const {
    const Rect area = Ink().value();
    std::vector<std::string> rows;
    for (int y = area.top; y <= area.bottom; ++y) {
      std::string& row = rows.emplace_back();
      for (int x = area.left; x <= area.right; ++x) {
        const pc::Colour colour = video.pixels.Pixel(x, y);
        row += colour == pc::Colour::White ? '#' : colour == pc::Colour::Black ? '.' : 'o';
      }
    }
    return rows;
  }

  pc::Video video{pc::Adapter::Vga};
  Canvas canvas{video};
};

}  // namespace graphics
