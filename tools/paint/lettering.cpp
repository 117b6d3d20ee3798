/*
 * Finds a font file by its name, lets FreeType break each letter's outline into lines and curves,
 * and flattens those into contours. FreeType calls Begin and GoOn with a pointer to the Shape that
 * they add to. Lettering sets the letters side by side in ems and shifts the whole line to the
 * middle once its width is known.
 */
#include "tools/paint/lettering.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace paint {
namespace {

constexpr char kFontFolder[] = "/usr/share/fonts";

std::filesystem::path FindFont(const std::string& name) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kFontFolder)) {
    if (entry.path().filename() == name) return entry.path();
  }
  throw std::invalid_argument("the font '" + name + "' is not installed");
}

void Check(FT_Error error) {
  if (error != 0) throw std::invalid_argument("the font cannot be read");
}

// FreeType's y grows upwards and the scene's downwards, hence the minus.
Point PointOf(const FT_Vector* vector) { return {1.0 * vector->x, -1.0 * vector->y}; }

// FreeType stops decomposing at any result but 0, so the callbacks return 0.
int Begin(const FT_Vector* point, void* shape) {
  static_cast<Shape*>(shape)->push_back({PointOf(point)});
  return 0;
}

int GoOn(void* shape, const std::vector<Point>& controls) {
  Extend(static_cast<Shape*>(shape)->back(), controls);
  return 0;
}

Shape OutlineOf(FT_Outline& outline) {
  using V = const FT_Vector*;
  const FT_Outline_Funcs steps{
      .move_to = Begin,
      .line_to = [](V a, void* to) { return GoOn(to, {PointOf(a)}); },
      .conic_to = [](V a, V b, void* to) { return GoOn(to, {PointOf(a), PointOf(b)}); },
      .cubic_to = [](V a, V b, V c,
                     void* to) { return GoOn(to, {PointOf(a), PointOf(b), PointOf(c)}); }};
  Shape shape;
  Check(FT_Outline_Decompose(&outline, &steps, &shape));
  return shape;
}

}  // namespace

Shape Lettering(const std::string& font, std::string_view text, double spacing) {
  FT_Library library = nullptr;
  Check(FT_Init_FreeType(&library));
  // Releasing the library also releases the faces opened from it, even when a later Check throws,
  // so the face needs no owner.
  const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library,
                                                                           FT_Done_FreeType);
  FT_Face face = nullptr;
  Check(FT_New_Face(library, FindFont(font).c_str(), 0, &face));

  const double em = face->units_per_EM;
  Shape shape;
  double pen = 0;
  for (const char letter : text) {
    // Unscaled glyphs are measured in font units: at 2048 units per em, an advance of 1024 is 0.5.
    Check(FT_Load_Char(face, letter, FT_LOAD_NO_SCALE));
    for (Contour& contour : OutlineOf(face->glyph->outline)) {
      for (Point& point : contour) point = point * (1 / em) + Point{pen, 0};
      shape.push_back(std::move(contour));
    }
    pen += face->glyph->advance.x / em + spacing;
  }
  for (Contour& contour : shape) {
    // The pen has also moved past a spacing after the last letter, which must not count. Three
    // letters of 0.5 with spacing 0.1 leave it at 1.8, so the shift is 0.85.
    for (Point& point : contour) point.x -= (pen - spacing) / 2;
  }
  return shape;
}

}  // namespace paint
