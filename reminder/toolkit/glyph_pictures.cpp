// What the toolkit's glyphs look like. A drawn picture is two hexadecimal digits for each row.
#include "reminder/toolkit/glyph_pictures.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace toolkit {
namespace {

// Produces the pixel rows for each set of glyphs, for adapters with 14-row or 16-row characters.
// `Pictures` picks the way by set: three sets are parsed from strings of hexadecimal digits by
// `Drawn`, and the thick boxes are worked out by `Joined` from the lines that meet in each
// character. Nothing is kept between calls; the tables are constant and the caller gets a new
// vector. A set that is not known gives an empty vector, which callers can use as a sign of
// failure.
struct Drawing {
  std::uint8_t code;
  // The two heights have drawings of their own, as 16 rows cannot simply be cut to 14. A string
  // may be shorter than the glyph, and the rows it does not reach stay blank.
  std::string_view vga;
  std::string_view ega;
};

// A 7-row drawing thus fills rows 5 to 11 of 16, and a 6-row drawing fills rows 5 to 10 of 14.
// Both have to end within the glyph.
constexpr int kRowsAboveSmallCapitals = 5;
// The codes are the lower-case letters themselves, so once this set is loaded all text with
// lower-case letters changes its look.
constexpr Drawing kSmallCapitals[] = {
    {'a', "10386CC6FEC6C6", "386CC6FEC6C6"}, {'b', "FCC6C6FCC6C6FC", "FCC6FCC6C6FC"},
    {'c', "7CC6C0C0C0C67C", "7CC6C0C0C67C"}, {'d', "F8CCC6C6C6CCF8", "F8CCC6C6CCF8"},
    {'e', "FEC0C0F8C0C0FE", "FEC0F8C0C0FE"}, {'f', "FEC0C0F8C0C0C0", "FEC0F8C0C0C0"},
    {'g', "7CC6C0DEC6C67C", "7CC0DEC6C67C"}, {'h', "C6C6C6FEC6C6C6", "C6C6FEC6C6C6"},
    {'i', "3C18181818183C", "3C181818183C"}, {'j', "1E0C0C0CCCCC78", "1E0C0CCCCC78"},
    {'k', "C6CCD8F0D8CCC6", "CCD8F0D8CCC6"}, {'l', "C0C0C0C0C0C0FE", "C0C0C0C0C0FE"},
    {'m', "C6EEFED6C6C6C6", "C6EEFED6C6C6"}, {'n', "C6E6F6DECEC6C6", "C6E6F6DECEC6"},
    {'o', "7CC6C6C6C6C67C", "7CC6C6C6C67C"}, {'p', "FCC6C6FCC0C0C0", "FCC6C6FCC0C0"},
    {'q', "7CC6C6C6DECC76", "7CC6C6DECC76"}, {'r', "FCC6C6FCD8CCC6", "FCC6C6FCCCC6"},
    {'s', "7CC6C07C06C67C", "7EC07C06C67C"}, {'t', "7E181818181818", "7E1818181818"},
    {'u', "C6C6C6C6C6C67C", "C6C6C6C6C67C"}, {'v', "C6C6C66C6C3810", "C6C6C66C3810"},
    {'w', "C6C6C6D6FEEEC6", "C6C6D6FEEEC6"}, {'x', "C6C66C386CC6C6", "C66C38386CC6"},
    {'y', "6666663C181818", "66663C181818"}, {'z', "FE0C183060C0FE", "FE0C183060FE"},
};

// These codes also occur in `kThickBoxes`, so this set has to be loaded after the thick boxes, or
// its pictures are replaced by box lines.
constexpr Drawing kButtons[] = {
    // A button's caps.
    {0xB5, "FEF0E0C0C0808080808080C0C0E0F0FE", "FEF8E0C0C080808080C0C0E0F8FE"},
    {0xC6, "7F0F0703030101010101010303070F7F", "FF3F0F07070303030307070F3FFF"},
    // A check box: left side, ticked, empty, right side.
    {0xC7, "00070706060606060606060607070000", "0007070606060606060606060707"},
    {0xD0, "00FFFF00C6EE7C387CEEC600FFFF0000", "00FFFF00C6EE7C387CEEC600FFFF"},
    {0xD7, "00FFFF000000000000000000FFFF0000", "00FFFF000000000000000000FFFF"},
    {0xB6, "00E0E0606060606060606060E0E00000", "00E0E0606060606060606060E0E0"},
    // A radio button: left arc, chosen, not chosen, right arc.
    {0xD6, "00000102040404040404020100000000", "0000010204040404040402010000"},
    {0xD3, "00FE01007CFEFEFEFE7C0001FE000000", "00FE113058FC16FC58301001FE00"},
    {0xD2, "00FE01000000000000000001FE000000", "00FE01000000000000000001FE00"},
    {0xB7, "00000080404040404040800000000000", "0000008040404040404080000000"},
};

// The corners and tees take codes from `kThickBoxes` too, but none from `kButtons`, so buttons and
// thin frames can be loaded together. The drawings of four digits fill just the top two rows.
constexpr Drawing kThinFrames[] = {
    // The corners.
    {0xD5, "FFFFC0C0C0C0C0C0C0C0C0C0C0C0C0C0", "FFFFC0C0C0C0C0C0C0C0C0C0C0C0"},
    {0xD1, "FFFF0101010101010101010101010101", "FFFF010101010101010101010101"},
    {0xD4, "C0C0C0C0C0C0C0C0C0C0C0C0C0C0FFFF", "C0C0C0C0C0C0C0C0C0C0C0C0FFFF"},
    {0xCF, "0101010101010101010101010101FFFF", "010101010101010101010101FFFF"},
    // The tees.
    {0xBE, "C0C0C0C0C0C0C0FFC0C0C0C0C0C0C0C0", "C0C0C0C0C0C0C0FFC0C0C0C0C0C0"},
    {0xD8, "01010101010101FF0101010101010101", "01010101010101FF010101010101"},
    // The edges, in place of the half blocks, and a dot for the top left.
    {0xDC, "0000000000000000000000000000FFFF", "000000000000000000000000FFFF"},
    {0xDD, "C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0C0", "C0C0C0C0C0C0C0C0C0C0C0C0C0C0"},
    {0xDE, "01010101010101010101010101010101", "0101010101010101010101010101"},
    {0xDF, "FFFF", "FFFF"},
    {0xFC, "C0C0", "C0C0"},
};

// The order counts: `Joined` uses the values as indexes into its pixel tables and takes the
// heavier of two strokes with `std::max`.
enum Stroke { kNone, kThin, kThick };

/// A box-drawing character, by the lines that leave its middle.
struct Junction {
  // The entries of `kThickBoxes` are filled by position, so the order of code, up, down, left and
  // right must stay as it is.
  std::uint8_t code;
  Stroke up, down, left, right;
};

// One table serves both heights, because the rows are computed. For example, 0xC9 has thick
// strokes down and to the right and none up or left, which makes it a top left corner.
constexpr Junction kThickBoxes[] = {
    {0xB5, kThin, kThin, kThick, kNone},    {0xB6, kThick, kThick, kThin, kNone},
    {0xB7, kNone, kThick, kThin, kNone},    {0xB8, kNone, kThin, kThick, kNone},
    {0xB9, kThick, kThick, kThick, kNone},  {0xBA, kThick, kThick, kNone, kNone},
    {0xBB, kNone, kThick, kThick, kNone},   {0xBC, kThick, kNone, kThick, kNone},
    {0xBD, kThick, kNone, kThin, kNone},    {0xBE, kThin, kNone, kThick, kNone},
    {0xC6, kThin, kThin, kNone, kThick},    {0xC7, kThick, kThick, kNone, kThin},
    {0xC8, kThick, kNone, kNone, kThick},   {0xC9, kNone, kThick, kNone, kThick},
    {0xCA, kThick, kNone, kThick, kThick},  {0xCB, kNone, kThick, kThick, kThick},
    {0xCC, kThick, kThick, kNone, kThick},  {0xCD, kNone, kNone, kThick, kThick},
    {0xCE, kThick, kThick, kThick, kThick}, {0xCF, kThin, kNone, kThick, kThick},
    {0xD0, kThick, kNone, kThin, kThin},    {0xD1, kNone, kThin, kThick, kThick},
    {0xD2, kNone, kThick, kThin, kThin},    {0xD3, kThick, kNone, kNone, kThin},
    {0xD4, kThin, kNone, kNone, kThick},    {0xD5, kNone, kThin, kNone, kThick},
    {0xD6, kNone, kThick, kNone, kThin},    {0xD7, kThick, kThick, kThin, kThin},
    {0xD8, kThin, kThin, kThick, kThick},
};

// Parses the strings that belong to the adapter and puts the first row at `top`. The rows start
// out as zeros, so whatever lies above or below the drawing is blank.
std::vector<GlyphPicture> Drawn(std::span<const Drawing> drawings, Glyphs glyphs, int top = 0) {
  std::vector<GlyphPicture> pictures;
  for (const auto& [code, vga, ega] : drawings) {
    const std::string digits(glyphs == Glyphs::Vga ? vga : ega);
    std::vector<std::uint8_t> rows(GlyphRows(glyphs));
    for (std::size_t row = 0; row < digits.size() / 2; ++row) {
      // Two digits make one row: "1F" becomes 31. `at` throws if a drawing reaches below the
      // glyph, instead of writing outside the vector.
      rows.at(top + row) = std::stoi(digits.substr(row * 2, 2), nullptr, 16);
    }
    pictures.push_back({code, rows});
  }
  return pictures;
}

// Builds the character from its arms. The line across fills a band of rows around the middle; the
// upper arm runs from the top to the end of that band and the lower arm from its start to the
// bottom, so the arms meet without a gap.
GlyphPicture Joined(const Junction& junction, int height) {
  // By stroke: an upright line's pixels, and those from either edge to its far side.
  constexpr std::uint8_t kUpright[] = {0x00, 0x18, 0x3E};
  constexpr std::uint8_t kFromLeft[] = {0xF0, 0xF8, 0xFE};
  constexpr std::uint8_t kFromRight[] = {0x0F, 0x1F, 0x3F};
  // A thick line across covers rows 5 to 9 of 16 or 5 to 8 of 14; a thin one covers rows 7 and 8
  // of 16 or 6 and 7 of 14. One thick side is enough to choose the thick band.
  const bool thick_across = std::max(junction.left, junction.right) == kThick;
  const int first_row = thick_across ? 5 : height / 2 - 1;
  const int last_row = height / 2 + (thick_across ? 1 : 0);
  // The heavier of the two arms decides how far the line across reaches. Without an upright the
  // halves from left and right, 0xF0 and 0x0F, still join to 0xFF.
  const Stroke upright = std::max(junction.up, junction.down);

  GlyphPicture picture{junction.code, std::vector<std::uint8_t>(height)};
  for (int row = 0; row < height; ++row) {
    std::uint8_t& pixels = picture.rows[row];
    if (row <= last_row) pixels |= kUpright[junction.up];
    if (row >= first_row) pixels |= kUpright[junction.down];
    if (row < first_row || row > last_row) continue;
    // With a thick upright of 0x3E the left arm is 0xFE, which ends at the upright's far side, so
    // corners come out square.
    if (junction.left != kNone) pixels |= kFromLeft[upright];
    if (junction.right != kNone) pixels |= kFromRight[upright];
  }
  return picture;
}

}  // namespace

// The small capitals alone are moved down; the other drawn sets start in the top row.
std::vector<GlyphPicture> Pictures(GlyphSet set, Glyphs glyphs) {
  if (set == GlyphSet::SmallCapitals) return Drawn(kSmallCapitals, glyphs, kRowsAboveSmallCapitals);
  if (set == GlyphSet::Buttons) return Drawn(kButtons, glyphs);
  if (set == GlyphSet::ThinFrames) return Drawn(kThinFrames, glyphs);
  if (set != GlyphSet::ThickBoxes) return {};
  std::vector<GlyphPicture> pictures;
  for (const Junction& junction : kThickBoxes) {
    pictures.push_back(Joined(junction, GlyphRows(glyphs)));
  }
  return pictures;
}

}  // namespace toolkit
