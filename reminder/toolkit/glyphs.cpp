// Loading the toolkit's glyphs.
#include "reminder/toolkit/glyphs.h"

#include "reminder/toolkit/environment.h"
#include "reminder/toolkit/glyph_pictures.h"
#include "reminder/toolkit/mouse.h"

namespace toolkit {
namespace {

// Puts the toolkit's glyphs into the adapter and switches the frame, button and radio characters
// to them. `LoadGlyphSets` calls `ZUV_FONT` for each set; that asks `CHECKVIDEO` for the glyph
// height, and `LoadSet` passes the pictures on to `LOADFONT` one by one.
void LoadSet(Toolkit& kit, GlyphSet set, Glyphs glyphs) {
  const std::vector<GlyphPicture> pictures = Pictures(set, glyphs);
  if (pictures.empty()) kit.Beep();
  // A set's codes need not be consecutive, so each picture is loaded under its own code.
  for (const auto& [code, rows] : pictures) LOADFONT(kit, glyphs, code, rows);
}

/// A set's pictures of 14 rows, or of 16. A number that is no set only beeps.
void LOAD_EGA(Toolkit& kit, GlyphSet set) { LoadSet(kit, set, Glyphs::Ega); }
void LOAD_VGA(Toolkit& kit, GlyphSet set) { LoadSet(kit, set, Glyphs::Vga); }

}  // namespace

Glyphs CHECKVIDEO(const Toolkit& kit) {
  switch (kit.machine.video.adapter()) {
    case pc::Adapter::Vga: return Glyphs::Vga;
    case pc::Adapter::Ega: return Glyphs::Ega;
    default: return Glyphs::None;
  }
}

void LOADFONT(Toolkit& kit, Glyphs glyphs, std::uint8_t first,
              std::span<const std::uint8_t> pictures) {
  if (glyphs != Glyphs::None) kit.machine.video.text.LoadGlyphs(first, GlyphRows(glyphs), pictures);
}

void CLEARFONT(Toolkit& kit) { kit.machine.video.text.RestoreFont(); }

void ZUV_FONT(Toolkit& kit, std::optional<GlyphSet> set) {
  const Glyphs glyphs = CHECKVIDEO(kit);
  // Without a set the font is restored whatever the adapter is.
  if (!set) {
    CLEARFONT(kit);
  } else if (glyphs == Glyphs::Ega) {
    LOAD_EGA(kit, *set);
  } else if (glyphs == Glyphs::Vga) {
    LOAD_VGA(kit, *set);
  }
  if (set == GlyphSet::ThinFrames && !NoVga(kit)) {
    kit.zuv.frametopleft = '\xD5';
    kit.zuv.frametopright = '\xD1';
    kit.zuv.framebottomleft = '\xD4';
    kit.zuv.framebottomright = '\xCF';
    kit.zuv.capleft = '\xB5';
    kit.zuv.capright = '\xC6';
  }
  if (kit.zuv.mouse) ZUVCURSOR(kit);
}

void LoadGlyphSets(Toolkit& kit) {
  if (CHECKVIDEO(kit) == Glyphs::None) return;
  // The order matters: buttons and thin frames reuse codes of the thick boxes and have to come
  // later to win.
  for (const GlyphSet set :
       {GlyphSet::ThickBoxes, GlyphSet::Buttons, GlyphSet::ThinFrames, GlyphSet::SmallCapitals}) {
    ZUV_FONT(kit, set);
  }
  if (NoVga(kit)) return;
  // Left arc, middle and right arc; on and off differ in the middle glyph alone. All of them come
  // from the buttons set.
  kit.zuv.radioon = "\xD6\xD3\xB7";
  kit.zuv.radiooff = "\xD6\xD2\xB7";
}

}  // namespace toolkit
