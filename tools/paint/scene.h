// The painter: makes a picture of at most sixteen colours from a scene, a text like this one.
//
//     canvas 64 64
//     colour navy 0x102050; colour amber 0xE09020; colour cream 0xFFF8D0
//     let gold cream,amber,amber+navy
//     define ball size { ellipse 0 0 size; fill gold from(-size/3,-size/3)/size/1.4 }
//     repeat i 6 { move 32 32; turn i*60; move 20 0; ball 5+i }
//
// A statement is words, ended by ";" or the line's end. A number is any formula without blanks
// (see formula.h). y grows downwards, angles are degrees clockwise, and (0, 0) is the first
// pixel's top left corner. A block in braces undoes its names, transforms, clips and font.
//
// Setting up   canvas W H | colour NAME RGB (numbered as they come) | include "FILE"
// Names        let NAME VALUE (a number, a ramp or a text)
//              define NAME PARAMETER... { } | NAME ARGUMENT...
// Control      { } | repeat NAME COUNT { } (counts from 0) | if NUMBER { }
// Transforms   move X Y | turn ANGLE | scale X [Y] | slant X [Y]
// Shapes       rect X Y W H [RADIUS] | ellipse X Y RX [RY] | polygon X Y... | line X Y...
//              path M X Y L X Y Q X Y X Y C X Y X Y X Y Z ... (as in SVG)
//              curve STEPS X Y (formulas of t, which goes from 0 to 1)
//              font "FILE" | text "WORDS" X Y SIZE [SPACING] (centred on X, standing on Y)
// Painting     fill INK          t: 0 at the shape's top, 1 at its bottom
//              stroke WIDTH INK  t: 0 on the outline, 1 at the stroke's edge
//              glow REACH INK    outside the shape; t: 0 on the outline, 1 at REACH
//              inset REACH INK   the same inside it
//              clip | mask       from here on, paint only inside, or only outside, the shape
//
// Shapes add up until they are painted, and can then be painted again until the next one begins.
//
// An INK is RAMP [POSITION [OPACITY]]. A RAMP is evenly spaced tones with commas between them, and
// a tone is a colour, "clear", or a mix such as navy+amber*3. POSITION (0 to 1 along the ramp; t if
// left out) and OPACITY are worked out for each pixel, and may use x, y, t and lit. Tones blend
// exactly while the scene is painted and are dithered once, at the end; edges stay crisp.
#pragma once

#include <vector>

#include "tools/common/tool.h"
#include "tools/paint/canvas.h"

namespace paint {

/// The picture that a scene describes. A fault in it throws, naming the file and the line.
Image Paint(const std::vector<tools::Line>& scene);

}  // namespace paint
