/*
 * Turns PCX files into screen rows and screen rows back into PCX files. Draw parses the header,
 * decodes all the rows into memory and only then writes them to the planes. SaveRows goes the
 * other way, from ReadPlaneLine through EncodeLine, behind a header of its own. Both keep a row as
 * its planes one after another, and both use colour_map_: Draw and SetPalette set it, and SaveRows
 * writes it into the file.
 */
#include "trivia/picture.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/graphics/canvas.h"
#include "trivia/little_endian.h"

namespace trivia {
namespace {

using Screen = pc::PlanarScreen;

/// Where the header keeps its fields.
enum Offset : std::size_t {
  kManufacturer = 0,
  kVersion = 1,
  kEncoding = 2,
  kBitsPerPixel = 3,
  kYmin = 6,
  kXmax = 8,
  kYmax = 10,
  kHorizontalResolution = 12,
  kVerticalResolution = 14,
  kColourMap = 16,
  kPlanes = 65,
  kBytesPerLine = 66,
  kPaletteInformation = 68,
  kHeaderSize = 128,
};

constexpr std::uint8_t kPcxMark = 0x0A;
constexpr std::uint8_t kVersionWithColourMap = 5;
constexpr std::uint8_t kRunLengthCoded = 1;
// Both top bits set mark a count, which leaves six bits for the length and so a longest run of 63.
constexpr std::uint8_t kRunMark = 0xC0;
constexpr std::size_t kLongestRun = 63;
constexpr int kDotsPerInch = 72;
constexpr int kColoursNotGreys = 1;
// A plane holds one bit for each pixel, so 640 pixels would take 80 bytes.
constexpr std::size_t kScreenLineBytes = Screen::kWidth / 8;
constexpr std::size_t kScreenRowBytes = kScreenLineBytes * Screen::kPlanes;

using PlaneLine = std::array<std::uint8_t, kScreenLineBytes>;

constexpr ColourMap DefaultColourMap = {{{0x00, 0x00, 0x00},
                                         {0x00, 0x00, 0x80},
                                         {0x00, 0x80, 0x00},
                                         {0x00, 0x80, 0x80},
                                         {0x80, 0x00, 0x00},
                                         {0x80, 0x00, 0x80},
                                         {0x80, 0x80, 0x40},
                                         {0x80, 0x80, 0x80},
                                         {0xC0, 0xC0, 0xC0},
                                         {0x00, 0x00, 0xFF},
                                         {0x00, 0xFF, 0x00},
                                         {0x00, 0xFF, 0xFF},
                                         {0xFF, 0x00, 0x00},
                                         {0xFF, 0x00, 0xFF},
                                         {0xFF, 0xFF, 0x00},
                                         {0xFF, 0xFF, 0xFF}}};

// What ParseHeader has checked: planes lies between 1 and the screen's number, bytes_per_line is
// not 0, and first_row is not past last_row.
struct Header {
  int first_row = 0;
  int last_row = 0;
  int planes = 0;
  // For one plane; a whole row takes this many times planes.
  std::size_t bytes_per_line = 0;
  ColourMap colour_map;
};

std::optional<Header> ParseHeader(std::span<const std::uint8_t> file) {
  if (file.size() < kHeaderSize || file[kManufacturer] != kPcxMark ||
      file[kEncoding] != kRunLengthCoded || file[kBitsPerPixel] != 1) {
    return std::nullopt;
  }
  Header header{.first_row = WordAt(file, kYmin),
                .last_row = std::min(WordAt(file, kYmax), Screen::kHeight - 1),
                .planes = file[kPlanes],
                .bytes_per_line = static_cast<std::size_t>(WordAt(file, kBytesPerLine))};
  // Because last_row is already capped, this also refuses a picture that starts below the screen:
  // on 480 rows, a first row of 500 meets a last row of 479.
  if (header.planes < 1 || header.planes > Screen::kPlanes || header.bytes_per_line == 0 ||
      header.first_row > header.last_row) {
    return std::nullopt;
  }
  auto byte = file.begin() + kColourMap;
  // A braced list is evaluated from left to right, so the three reads are sure to come as red,
  // green, blue.
  for (host::Rgb& colour : header.colour_map) colour = {*byte++, *byte++, *byte++};
  return header;
}

/// Fills `size` bytes of `row` from the front of `data`; false if that runs out. A run that would
/// overflow `row` ends the row, and leaves its value to begin the next.
bool DecodeLine(std::span<const std::uint8_t>& data, std::size_t size, pc::Bytes& row) {
  for (std::size_t count = 0; count < size;) {
    std::size_t run = 1;
    // A count byte is followed by its value: 0xC5 0x07 gives five bytes of 7. A byte below 0xC0
    // stands for itself once.
    if (!data.empty() && data.front() >= kRunMark) {
      run = data.front() - kRunMark;
      data = data.subspan(1);
    }
    // Catches both a missing byte and a count with no value after it, before front() is used.
    if (data.empty()) return false;
    // Tested against the whole buffer and not against size: a run may pass the end of the line
    // into spare room, and that excess is not carried into the next row.
    if (count + run > row.size()) break;
    std::fill_n(row.begin() + count, run, data.front());
    count += run;
    data = data.subspan(1);
  }
  return true;
}

// One row that runs out of data fails the whole picture, so the caller never gets a part of it.
std::optional<std::vector<pc::Bytes>> DecodeRows(const Header& header,
                                                 std::span<const std::uint8_t> data) {
  const std::size_t size = header.planes * header.bytes_per_line;
  // Never shorter than a screen row, even where the file's lines are narrower.
  pc::Bytes row(std::max(size, kScreenRowBytes));
  std::vector<pc::Bytes> rows;
  for (int y = header.first_row; y <= header.last_row; ++y) {
    if (!DecodeLine(data, size, row)) return std::nullopt;
    rows.push_back(row);
  }
  return rows;
}

/// A lone plane goes to all four of the screen, which makes it black and white.
void PutPlaneLine(Screen& screen, const Header& header, int y, int plane,
                  std::span<const std::uint8_t> row) {
  // The row's planes lie end to end: with 80 bytes per line, plane 2 starts at byte 160.
  const int source = header.planes == 1 ? 0 : plane;
  // A file of two or three planes leaves the remaining planes of the screen as they were.
  if (source >= header.planes) return;
  screen.WritePlane(plane, y, 0,
                    row.subspan(source * header.bytes_per_line, header.bytes_per_line));
}

PlaneLine ReadPlaneLine(const Screen& screen, int y, int plane) {
  PlaneLine line{};
  screen.ReadPlane(plane, y, 0, line);
  return line;
}

void WriteRun(std::size_t count, std::uint8_t value, pc::Bytes& file) {
  // A lone value of 0xC0 or more needs a count too, or it would be read back as one: 0xFF becomes
  // 0xC1 0xFF, while a lone 0x07 stays one byte. The count must not pass 63, or the sum would not
  // fit in a byte.
  if (count > 1 || value >= kRunMark) file.push_back(kRunMark + count);
  file.push_back(value);
}

// Runs end with the line, so none crosses into the next plane or row. Eighty zeros are split into
// 63 and 17, written as 0xFF 0x00 0xD1 0x00.
void EncodeLine(std::span<const std::uint8_t> line, pc::Bytes& file) {
  while (!line.empty()) {
    std::size_t run = 1;
    while (run < std::min(line.size(), kLongestRun) && line[run] == line.front()) ++run;
    WriteRun(run, line.front(), file);
    line = line.subspan(run);
  }
}

pc::Bytes ScreenHeader(int first_row, int last_row, const ColourMap& colour_map) {
  pc::Bytes header(kHeaderSize);
  // Low byte first, as WordAt reads it: 639 is stored as 0x7F 0x02.
  const auto put_word = [&](Offset offset, int value) {
    header[offset] = value & 0xFF;
    header[offset + 1] = value >> 8;
  };
  header[kManufacturer] = kPcxMark;
  header[kVersion] = kVersionWithColourMap;
  header[kEncoding] = kRunLengthCoded;
  header[kBitsPerPixel] = 1;
  header[kPlanes] = Screen::kPlanes;
  put_word(kYmin, first_row);
  put_word(kXmax, Screen::kWidth - 1);
  // The last row itself and not a count of rows, which is why DecodeRows runs up to and including
  // it.
  put_word(kYmax, last_row);
  put_word(kHorizontalResolution, kDotsPerInch);
  put_word(kVerticalResolution, kDotsPerInch);
  put_word(kBytesPerLine, kScreenLineBytes);
  put_word(kPaletteInformation, kColoursNotGreys);
  auto byte = header.begin() + kColourMap;
  for (const auto& [red, green, blue] : colour_map) {
    for (const std::uint8_t primary : {red, green, blue}) *byte++ = primary;
  }
  return header;
}

/// An EGA colour is rgbRGB: of each primary's two bits, the weak one lies three above the strong.
void SetPaletteRGB(graphics::Canvas& canvas, pc::Colour colour, host::Rgb rgb) {
  // Dividing by 65 sorts 0 to 255 into levels 0 to 3. The level's high bit goes to bit 0 and its
  // low bit to bit 3: 0x80 is level 1 and gives 8, 0xC0 is level 2 and gives 1, 0xFF is level 3
  // and gives 9. Shifted by two for red, 0xFF ends as 0x24.
  const auto bits = [](int primary) {
    const int level = primary / 65;
    return (level >> 1) | (level & 1) << 3;
  };
  canvas.SetPalette(colour, bits(rgb.red) << 2 | bits(rgb.green) << 1 | bits(rgb.blue));
}

}  // namespace

bool LoadPicture(pc::Machine& machine, std::string_view name) {
  const PictureStatus status =
      TPcxPicture(machine.video).Load(machine.files, name, /*apply_palette=*/false);
  // Done whatever the status, so the default palette is also in force after a failure.
  graphics::Canvas(machine.video).SetDefaultPalette();
  return status == PictureStatus::Ok;
}

TPcxPicture::TPcxPicture(pc::Video& video) : video_(video), colour_map_(DefaultColourMap) {}

PictureStatus TPcxPicture::Load(const pc::Files& files, std::string_view name, bool apply_palette) {
  if (!files.CanRead(name)) return PictureStatus::CannotOpen;
  try {
    return Draw(files.Read(name, kLargestPicture), apply_palette);
  } catch (const pc::FileError& error) {
    return pc::IsTooLarge(error) ? PictureStatus::TooLarge : PictureStatus::CannotRead;
  }
}

PictureStatus TPcxPicture::Draw(std::span<const std::uint8_t> file, bool apply_palette) {
  const std::optional<Header> header = ParseHeader(file);
  if (!header) return PictureStatus::NotDecodable;
  const auto rows = DecodeRows(*header, file.subspan(kHeaderSize));
  // Up to here neither the screen nor colour_map_ has been touched, so a file that cannot be
  // decoded changes nothing.
  if (!rows) return PictureStatus::NotDecodable;

  // Without apply_palette this map stays, and a later SaveRows writes it in place of the one from
  // the file.
  colour_map_ = DefaultColourMap;
  if (apply_palette) SetPalette(header->colour_map);
  int y = header->first_row;
  for (const pc::Bytes& row : *rows) {
    for (int plane = 0; plane < Screen::kPlanes; ++plane) {
      PutPlaneLine(video_.pixels, *header, y, plane, row);
    }
    ++y;
  }
  return PictureStatus::Ok;
}

// The map is kept in full, so GetPalette and SaveRows give back the exact values although the
// screen shows coarser ones.
void TPcxPicture::SetPalette(const ColourMap& map) {
  colour_map_ = map;
  ApplyHeaderPalette();
}

void TPcxPicture::ApplyHeaderPalette() {
  graphics::Canvas canvas(video_);
  for (int colour = 0; colour < pc::kColours; ++colour) {
    SetPaletteRGB(canvas, pc::ColourOf(colour), colour_map_[colour]);
  }
}

// Writes each row as plane 0 upwards, the order in which PutPlaneLine looks for them. Both ends
// are included, and they must be rows of the screen.
pc::Bytes TPcxPicture::SaveRows(int first, int last) const {
  pc::Bytes file = ScreenHeader(first, last, colour_map_);
  for (int y = first; y <= last; ++y) {
    for (int plane = 0; plane < Screen::kPlanes; ++plane) {
      EncodeLine(ReadPlaneLine(video_.pixels, y, plane), file);
    }
  }
  return file;
}

}  // namespace trivia
