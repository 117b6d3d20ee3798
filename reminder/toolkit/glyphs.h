// The toolkit's own pictures for some characters, on the adapters that can load them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "reminder/toolkit/toolkit.h"

namespace toolkit {

/// Which glyphs the adapter takes.
enum class Glyphs { None, Ega, Vga };

constexpr int GlyphRows(Glyphs glyphs) { return glyphs == Glyphs::Vga ? 16 : 14; }

/// Where sets share a code, the one loaded last wins.
enum class GlyphSet { SmallCapitals = 1, ThickBoxes = 7, Buttons = 8, ThinFrames = 10 };

Glyphs CHECKVIDEO(const Toolkit& kit);

/// Replaces consecutive glyphs from `first` on.
void LOADFONT(Toolkit& kit, Glyphs glyphs, std::uint8_t first,
              std::span<const std::uint8_t> pictures);

/// Puts the adapter's own font back.
void CLEARFONT(Toolkit& kit);

/// Loads a set, or without one puts the adapter's font back. With the thin frames the toolkit's
/// corners and button caps change to their glyphs, unless NOVGA is set.
void ZUV_FONT(Toolkit& kit, std::optional<GlyphSet> set = std::nullopt);

/// All four sets in their order, if the adapter takes any.
void LoadGlyphSets(Toolkit& kit);

}  // namespace toolkit
