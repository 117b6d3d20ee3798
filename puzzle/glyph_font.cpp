/*
 * Looks up glyphs and decides how far a character moves the pen.
 */
#include "puzzle/glyph_font.h"

#include <algorithm>

namespace puzzle {

const Glyph* GlyphFont::Find(char character) const {
  const std::span<const Glyph> all = glyphs();
  const auto found = std::ranges::find(all, character, &Glyph::character);
  return found == all.end() ? nullptr : &*found;
}

std::optional<int> GlyphFont::Advance(char character, const Glyph* last) const {
  // If the font lacks this character, `last` still belongs to an earlier one.
  const bool has_glyph = last != nullptr && last->character == character;
  if (has_glyph && character >= '0' && character <= '9') return digit_advance;
  if (character == ' ' && space_advance) return space_advance;
  // Columns count from 0: a right column of 6 moves the pen by 7.
  if (has_glyph || (repeats_advance && last != nullptr)) return last->Right() + 1;
  return std::nullopt;
}

}  // namespace puzzle
