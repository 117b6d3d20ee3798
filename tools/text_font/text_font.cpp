// Turns bitmap fonts in the order of code page 437 into the text adapters' fonts, as C++.

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "tools/common/tool.h"

namespace {

using Rows = std::vector<int>;

/// The pictures that the packaged fonts lack, to be set in the middle of the cell.
const std::map<int, Rows> kOwnPictures = {
    {0x00, {}},
    {0x07, {0x18, 0x3C, 0x3C, 0x18}},                                      // a bullet
    {0x0E, {0x7F, 0x63, 0x7F, 0x63, 0x63, 0x63, 0x67, 0xE7, 0xE6, 0xC0}},  // two notes
};

// Gives one number per row of the cell, from the top down. The highest of the low eight bits is
// the leftmost pixel, and rows that the glyph does not reach stay 0.
Rows GlyphRows(FT_Face face, int code, int height) {
  Rows rows(height);
  if (const auto own = kOwnPictures.find(code); own != kOwnPictures.end()) {
    // Half the spare rows go above the picture: the four rows of the bullet start at row 5 in a
    // cell of 14, since (14 - 4) / 2 = 5.
    std::ranges::copy(own->second, rows.begin() + (height - std::ssize(own->second)) / 2);
    return rows;
  }
  if (FT_Get_Char_Index(face, code) == 0 || FT_Load_Char(face, code, FT_LOAD_RENDER) != 0) {
    throw std::runtime_error(fmt::format("the font has no glyph {:02X}h", code));
  }
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  // FreeType gives the ascender in 64ths of a pixel, and bitmap_top as the height of the glyph's
  // top row above the baseline. With an ascender of 12 pixels and a bitmap_top of 9, the glyph
  // starts at row 3.
  const int top = static_cast<int>(face->size->metrics.ascender / 64) - face->glyph->bitmap_top;
  for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
    // Takes the first byte of each row, so a glyph is at most eight pixels wide, and shifts it
    // right to its column. A glyph that leaves the cell makes at() throw.
    rows.at(top + row) = bitmap.buffer[row * bitmap.pitch] >> face->glyph->bitmap_left;
  }
  return rows;
}

std::string FontSource(FT_Library library, const std::string& path) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), 0, &face) != 0 || FT_Select_Size(face, 0) != 0 ||
      face->num_charmaps == 0 || FT_Set_Charmap(face, face->charmaps[0]) != 0) {
    throw std::runtime_error("cannot read the font " + path);
  }
  const int height = face->available_sizes[0].height;
  // Doubled braces stand for single ones in fmt, so a height of 14 gives "kFont14{14, {{". The
  // closing braces below are not formatted and are written as they are.
  std::string source = fmt::format("const host::Font pc::kFont{0}{{{0}, {{{{\n", height);
  for (int code = 0; code < 256; ++code) {
    source += fmt::format("    {{{:#04x}}},\n", fmt::join(GlyphRows(face, code, height), ", "));
  }
  return source + "}}};\n";
}

void Convert(const tools::Arguments& arguments) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType does not start");
  // Closing the library also frees the faces opened from it, which is why FontSource closes none.
  const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library,
                                                                           &FT_Done_FreeType);
  tools::WriteFile(arguments[2], "#include \"platform/pc/adapter_fonts.h\"\n" +
                                     FontSource(library, arguments[0]) +
                                     FontSource(library, arguments[1]));
}

}  // namespace

int main(int argc, char** argv) { return tools::Main(argc, argv, "FONT14 FONT16 OUTPUT", Convert); }
