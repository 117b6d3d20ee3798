#include "platform/host/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/host/real_host.h"
#include "platform/host/window_keys.h"
#include "platform/host/x_errors.h"
#include "platform/host/x_pointer.h"

namespace host {
namespace {

constexpr std::chrono::milliseconds kBlinkPhase{300};
constexpr int kDesktopSharePercent = 90;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

/// Left to itself, SDL falls back on drivers that show nothing or take over a text console.
void ConnectToDisplay() {
  const bool x11 = IsSet("DISPLAY");
  const bool wayland = IsSet("WAYLAND_DISPLAY");
  if (!x11 && !wayland) throw Unavailable("no display");
  const char* drivers = !wayland ? "x11" : (x11 ? "x11,wayland" : "wayland");
  if (x11) ForgiveEventsToGoneWindows();
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // A colour map of its own would show false colours until a window manager installs it.
  SDL_setenv("SDL_VIDEO_X11_NODIRECTCOLOR", "1", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw Unavailable(std::string("no display (") + SDL_GetError() + ")");
  }
  // Starting OpenGL takes longer than all the rest, and X11 can do without.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
}

int OpeningScale(int picture_height) {
  SDL_Rect desktop{};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const int across = desktop.w * kDesktopSharePercent / 100 / kPictureWidth;
  const int down = desktop.h * kDesktopSharePercent / 100 / picture_height;
  return std::max(1, std::min(across, down));
}

/// The largest rectangle of the picture's shape in the middle of the window.
SDL_Rect Fit(const Picture& picture, int window_width, int window_height) {
  const int width = std::min(window_width, window_height * picture.width / picture.height);
  const int height = std::min(window_height, window_width * picture.height / picture.width);
  return {(window_width - width) / 2, (window_height - height) / 2, std::max(width, 1),
          std::max(height, 1)};
}

/// Which of `count` parts of a stretch of `length` pixels lies under the pixel at `offset`. Both
/// the drawing and the clicks go by this, so they cannot disagree.
int PartUnder(int offset, int length, int count) {
  return std::clamp((2 * offset + 1) * count / (2 * length), 0, count - 1);
}

/// Enlarges the picture into a surface of 32 bits a pixel, without blending any two pixels.
void Enlarge(const Picture& picture, SDL_Surface& target, const SDL_Rect& area) {
  std::array<Uint32, 16> colours{};
  std::ranges::transform(picture.palette, colours.begin(), [&](Rgb colour) {
    return SDL_MapRGB(target.format, colour.red, colour.green, colour.blue);
  });
  std::vector<int> columns(area.w);
  for (int x = 0; x < area.w; ++x) columns[x] = PartUnder(x, area.w, picture.width);

  std::vector<Uint32> line(area.w);
  int line_source = -1;
  for (int y = 0; y < area.h; ++y) {
    if (const int source = PartUnder(y, area.h, picture.height); source != line_source) {
      const std::uint8_t* pixels = &picture.pixels[source * picture.width];
      std::ranges::transform(columns, line.begin(), [&](int x) { return colours[pixels[x]]; });
      line_source = source;
    }
    auto* row = static_cast<Uint8*>(target.pixels) + (area.y + y) * target.pitch;
    std::memcpy(row + area.x * sizeof(Uint32), line.data(), line.size() * sizeof(Uint32));
  }
}

bool HasBlinking(const Frame& frame) {
  const auto* text = std::get_if<TextFrame>(&frame);
  return text != nullptr && (text->cursor || std::ranges::any_of(text->cells, &Cell::Blinks));
}

std::optional<Button> ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return Button::Left;
    case SDL_BUTTON_RIGHT: return Button::Right;
    case SDL_BUTTON_MIDDLE: return Button::Middle;
    default: return std::nullopt;
  }
}

/// SDL reports a key and then, as the very next event, the text that the key made.
std::string TakeTextOfKey() {
  SDL_Event next;
  const bool follows = SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_TEXTINPUT) == 1 &&
                       next.type == SDL_TEXTINPUT;
  if (!follows) return "";
  SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
  return next.text.text;
}

class Window : public RealHost {
 public:
  Window(const std::string& title, int picture_height) {
    ConnectToDisplay();
    const int scale = OpeningScale(picture_height);
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   kPictureWidth * scale, picture_height * scale,
                                   SDL_WINDOW_RESIZABLE));
    if (!window_) throw Unavailable(std::string("no window (") + SDL_GetError() + ")");
    SDL_StartTextInput();
  }

  void Show(const Frame& frame) override {
    frame_ = frame;
    shown_at_ = Now();
    Draw();
  }

  unsigned ShiftFlags() override {
    constexpr std::pair<int, ShiftFlag> kFlags[] = {
        {KMOD_RSHIFT, kRightShift}, {KMOD_LSHIFT, kLeftShift},  {KMOD_CTRL, kCtrlHeld},
        {KMOD_LALT, kAltHeld},      {KMOD_SCROLL, kScrollLock}, {KMOD_NUM, kNumLock},
        {KMOD_CAPS, kCapsLock}};
    unsigned flags = 0;
    for (const auto& [held, flag] : kFlags) {
      if ((SDL_GetModState() & held) != 0) flags |= flag;
    }
    return flags;
  }

  void YieldPointer() override { SDL_ShowCursor(SDL_DISABLE); }

  /// The user's pointer is moved only while it is over the window. Either way the program's stays
  /// where it is placed until the user moves the mouse.
  void PlacePointer(Point at) override {
    placed_ = Placed{.at = at, .resting = PointerOverWindow(window_.get())};
    if (SDL_GetMouseFocus() != window_.get() || SDL_RectEmpty(&area_)) return;
    const Point size = SizeInPoints();
    const SDL_Point warped{area_.x + (2 * at.x + 1) * area_.w / (2 * size.x),
                           area_.y + (2 * at.y + 1) * area_.h / (2 * size.y)};
    SDL_WarpMouseInWindow(window_.get(), warped.x, warped.y);
    placed_->resting = warped;
  }

 private:
  void Collect(std::chrono::milliseconds limit) override {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(limit.count())) != 0) {
      do {
        Handle(event);
      } while (SDL_PollEvent(&event) != 0);
    }
    if (stale_ || (BlinkLit() != drawn_lit_ && HasBlinking(frame_))) Draw();
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: Queue(BreakEvent{}); break;
      case SDL_WINDOWEVENT:
        stale_ |= event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                  event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
        break;
      case SDL_KEYDOWN:
        for (const Event& key : TranslateKey(event.key.keysym, TakeTextOfKey())) Queue(key);
        break;
      case SDL_TEXTINPUT:
        for (const Keystroke key : TypedText(event.text.text)) Queue(key);
        break;
      case SDL_MOUSEMOTION:
        if (Moved({event.motion.x, event.motion.y})) {
          Queue(MouseEvent{MouseEvent::Kind::Move, PointAt(event.motion.x, event.motion.y)});
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
      default: break;
    }
  }

  void HandleButton(const SDL_MouseButtonEvent& event) {
    const std::optional<Button> button = ButtonOf(event.button);
    const bool pressed = event.state == SDL_PRESSED;
    const SDL_Point at{event.x, event.y};
    if (!button || (pressed && !SDL_PointInRect(&at, &area_))) return;
    Queue(MouseEvent{pressed ? MouseEvent::Kind::Press : MouseEvent::Kind::Release,
                     placed_ ? placed_->at : PointAt(at.x, at.y), *button});
  }

  /// Whether the user's pointer has moved since the program's was placed. A window that opens
  /// under the pointer, or a warp, is told of the place where the pointer rests, which is no move.
  bool Moved(SDL_Point at) {
    if (placed_ && placed_->resting && at.x == placed_->resting->x && at.y == placed_->resting->y) {
      return false;
    }
    placed_.reset();
    return true;
  }

  Point SizeInPoints() const {
    if (std::holds_alternative<Picture>(frame_)) return {kPictureWidth, kPictureHeight};
    return {kTextColumns * kPointsPerCell, kTextRows * kPointsPerCell};
  }

  Point PointAt(int x, int y) const {
    if (SDL_RectEmpty(&area_)) return {};
    const Point size = SizeInPoints();
    return {PartUnder(x - area_.x, area_.w, size.x), PartUnder(y - area_.y, area_.h, size.y)};
  }

  /// Blinking starts lit with every new frame, so the cursor is to be seen while the user types.
  bool BlinkLit() { return (Now() - shown_at_) / kBlinkPhase % 2 == 0; }

  void Draw() {
    stale_ = false;
    drawn_lit_ = BlinkLit();
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (surface == nullptr) return;
    const Picture picture = Render(frame_, drawn_lit_);
    area_ = Fit(picture, surface->w, surface->h);
    if (area_.w != surface->w || area_.h != surface->h) {
      SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    }
    if (surface->format->BytesPerPixel == sizeof(Uint32)) {
      Enlarge(picture, *surface, area_);
    } else {
      DrawConverted(picture, *surface);
    }
    SDL_UpdateWindowSurface(window_.get());
  }

  /// For a display of another depth.
  void DrawConverted(const Picture& picture, SDL_Surface& surface) const {
    const Surface deep(
        SDL_CreateRGBSurfaceWithFormat(0, surface.w, surface.h, 32, SDL_PIXELFORMAT_RGB888),
        &SDL_FreeSurface);
    if (!deep) return;
    Enlarge(picture, *deep, area_);
    SDL_BlitSurface(deep.get(), nullptr, &surface, nullptr);
  }

  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, &SDL_DestroyWindow};
  Frame frame_;
  SDL_Rect area_{};  ///< Where in the window the picture is.
  /// Where the program placed its pointer, while the user has not moved the mouse since.
  struct Placed {
    Point at;
    std::optional<SDL_Point> resting;  ///< Where the user's pointer was then, where that is known.
  };
  std::optional<Placed> placed_;
  Instant shown_at_;
  bool drawn_lit_ = true;
  bool stale_ = false;
};

}  // namespace

std::unique_ptr<Host> OpenWindow(const std::string& title, int picture_height) {
  return std::make_unique<Window>(title, picture_height);
}

}  // namespace host
