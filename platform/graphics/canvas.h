// Drawing on the 640 x 480 screen.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string_view>

#include "platform/graphics/geometry.h"
#include "platform/graphics/image.h"
#include "platform/graphics/result.h"
#include "platform/graphics/style.h"
#include "platform/pc/colour.h"
#include "platform/pc/video.h"

namespace graphics {

class Painter;
class Typeface;

/// The part of the screen that is drawn in. Its top left corner is the origin of all coordinates.
struct Viewport {
  Rect area = kScreen;
  bool clip = true;  ///< Whether what lies outside the area is cut away.

  bool operator==(const Viewport&) const = default;
};

/// The data of a stroked font as it is compiled into the program.
std::string_view LinkedFont(Font font);

/// The screen with the settings that drawing uses, each of which holds until it is set again.
///
/// Any coordinates will do: what lies off the screen is cut away, and takes no time. The corners of
/// a rectangle may come in either order. Texts are in code page 437.
class Canvas {
 public:
  explicit Canvas(pc::Video& video) : video_(video) {}

  /// Makes a stroked font usable. Until then, its texts come out in the bitmap font.
  [[nodiscard]] Result RegisterFont(Font font, std::string_view data);
  [[nodiscard]] Result RegisterFont(Font font) { return RegisterFont(font, LinkedFont(font)); }

  /// Switches to a black graphics screen. The settings are those of a new canvas: thin white lines,
  /// a solid white fill, the whole screen, and bitmap text from its top left corner.
  [[nodiscard]] Result Open();
  /// Back to the text screen, unless that is showing.
  void Close();

  /// Shows `colour` as one of the 64 EGA colours.
  void SetPalette(pc::Colour colour, int ega_colour);
  void SetDefaultPalette();

  /// The colour of lines, outlines and text.
  pc::Colour colour() const { return settings_.colour; }
  void SetColour(pc::Colour colour) { settings_.colour = colour; }
  /// Of lines and outlines. The strokes of a text are always thin.
  void SetThickness(Thickness thickness) { settings_.thickness = thickness; }
  Fill fill() const { return settings_.fill; }
  void SetFill(Fill fill) { settings_.fill = fill; }

  Viewport viewport() const { return settings_.viewport; }
  /// Also moves the position to the origin.
  void SetViewport(Viewport viewport);
  /// Makes the viewport black and moves the position to the origin.
  void ClearViewport();
  /// Where `Write` puts its text.
  Point position() const { return settings_.position; }
  void MoveTo(Point position) { settings_.position = position; }

  pc::Colour Pixel(Point at) const;
  void PutPixel(Point at, pc::Colour colour);
  void Line(Point from, Point to);
  /// Only the outline.
  void Rectangle(Rect area);
  void Circle(Point centre, int radius);
  /// Only the fill.
  void Bar(Rect area);
  /// Both fill and outline. Angles are degrees, anticlockwise from three o'clock.
  void FillPolygon(std::span<const Point> corners);
  void FillEllipse(Point centre, int x_radius, int y_radius);
  void PieSlice(Point centre, int from_angle, int to_angle, int radius);

  /// What lies off the screen is black. An area much larger than the screen gives an empty image.
  Image GetImage(Rect area) const;
  void PutImage(Point top_left, const Image& image);

  /// Sizes run from 1 to 10. A stroked font has scale 1 at size 4, and 3/4, 4/3, 5/3 and 2 at sizes
  /// 3, 5, 6 and 7; the bitmap font is magnified by the size itself.
  void SetTextStyle(Font font, int size);
  /// Scales stroked text from now on, until a size is chosen again.
  void SetUserScale(Ratio width, Ratio height);
  void SetJustification(Horizontal horizontal, Vertical vertical);

  /// A left- and top-justified text lies within its width and height, descenders and "_" included.
  /// The width of a text is the sum of its characters' widths.
  int TextWidth(std::string_view text) const;
  int TextHeight() const;
  void Text(Point at, std::string_view text);
  /// Draws at the position and, if left-justified, moves that on by the text's width.
  void Write(std::string_view text);

 private:
  struct Settings {
    pc::Colour colour = pc::Colour::White;
    Thickness thickness = Thickness::Thin;
    Fill fill;
    Viewport viewport;
    Point position;
    Font font = Font::Bitmap;
    TextScale scale;
    Horizontal horizontal = Horizontal::Left;
    Vertical vertical = Vertical::Top;
  };

  Painter Brush(Fill fill);
  Painter Pen();
  const Typeface& Face() const;

  pc::Video& video_;
  std::map<Font, std::shared_ptr<const Typeface>> fonts_;
  Settings settings_;
};

}  // namespace graphics
