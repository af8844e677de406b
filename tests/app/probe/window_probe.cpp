// Looks at the real program's window on an X display, for the end-to-end
// script: screenshots, and how long the program takes to paint its window
// or to show a page after a click. Polls the screen every millisecond.
//
//   window_probe shot FILE.png
//   window_probe painted START_NS CHECK...   prints "painted_ms=N"
//   window_probe click X Y CHECK...          prints "shown_ms=N", then fails
//                                            if a check stops holding within
//                                            300 ms (a flickering page)
//   window_probe wait CHECK...               prints "waited_ms=N"
//   window_probe pixel X Y                   prints RRGGBB
//   window_probe crop X Y W H FILE.png       a part of the window
//
// START_NS is when the program was started, in nanoseconds of the real-time
// clock (date +%s%N); X Y is where to click, in window coordinates. The wait
// ends when every CHECK holds:
//   PX,PY=RRGGBB   the pixel has about that colour
//   PX,PY^RRGGBB   the pixel has any other colour
//   PX,PY?RRGGBB   at least one of all such pixels differs from it exactly
//                  (an LCD that shows something other than its bezel)
//
// X Y are window coordinates of the click, PX PY of the pixel that shows
// the page has changed, RRGGBB its colour once it has.

// Qt before Xlib, whose macros (Status, None) clash with Qt's names.
// clang-format off
#include <QImage>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
// clang-format on

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kTimeout = std::chrono::seconds(20);
constexpr auto kSteadyWatch = std::chrono::milliseconds(300);
const char* kWindowTitle = "Korvantis";

struct Found {
  Window window;
  int x;
  int y;
};

std::optional<Found> FindWindow(Display* display, Window parent) {
  Window root_return = 0;
  Window parent_return = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, parent, &root_return, &parent_return, &children, &count) == 0) return std::nullopt;
  std::optional<Found> found;
  for (unsigned i = 0; i < count && !found; ++i) {
    char* name = nullptr;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, children[i], &attributes) != 0 && attributes.map_state == IsViewable &&
        XFetchName(display, children[i], &name) != 0 && name != nullptr) {
      if (std::strcmp(name, kWindowTitle) == 0) {
        Window child = 0;
        int x = 0;
        int y = 0;
        XTranslateCoordinates(display, children[i], DefaultRootWindow(display), 0, 0, &x, &y, &child);
        found = Found{children[i], x, y};
      }
    }
    if (name != nullptr) XFree(name);
    if (!found) found = FindWindow(display, children[i]);
  }
  if (children != nullptr) XFree(children);
  return found;
}

unsigned long PixelAt(Display* display, int x, int y) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return 0;
  const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFFu;
  XDestroyImage(image);
  return pixel;
}

bool Near(unsigned long a, unsigned long b) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (d > 8 || d < -8) return false;
  }
  return true;
}

long long MillisSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

struct Check {
  int x;
  int y;
  char kind;  // '=', '^' or '?'
  unsigned long colour;
};

std::vector<Check> ParseChecks(int count, char** args) {
  std::vector<Check> checks;
  for (int i = 0; i < count; ++i) {
    Check c{};
    char kind = 0;
    if (std::sscanf(args[i], "%d,%d%c%lx", &c.x, &c.y, &kind, &c.colour) != 4 || std::strchr("=^?", kind) == nullptr) {
      std::fprintf(stderr, "bad check %s\n", args[i]);
      std::exit(2);
    }
    c.kind = kind;
    checks.push_back(c);
  }
  return checks;
}

bool Holds(Display* display, const Found& window, const std::vector<Check>& checks, std::string& seen) {
  bool any_wanted = false;
  bool any_differs = false;
  seen.clear();
  for (const Check& c : checks) {
    const unsigned long pixel = PixelAt(display, window.x + c.x, window.y + c.y);
    char text[32];
    std::snprintf(text, sizeof text, " %d,%d:%06lx", c.x, c.y, pixel);
    seen += text;
    if (c.kind == '=' && !Near(pixel, c.colour)) return false;
    if (c.kind == '^' && Near(pixel, c.colour)) return false;
    if (c.kind == '?') {
      any_wanted = true;
      any_differs = any_differs || pixel != c.colour;
    }
  }
  return !any_wanted || any_differs;
}

// Waits until every check holds; says what it saw when it gives up.
bool WaitFor(Display* display, Clock::time_point start, const std::vector<Check>& checks) {
  std::optional<Found> window;
  std::string seen;
  while (Clock::now() - start < kTimeout) {
    if ((window = FindWindow(display, DefaultRootWindow(display))) && Holds(display, *window, checks, seen)) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (window) std::fprintf(stderr, "window at %d,%d; last seen:%s\n", window->x, window->y, seen.c_str());
  return false;
}

int Shot(Display* display, const char* file) {
  const Window root = DefaultRootWindow(display);
  XWindowAttributes attributes;
  XGetWindowAttributes(display, root, &attributes);
  XImage* image = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (image == nullptr) return 1;
  QImage out(attributes.width, attributes.height, QImage::Format_RGB32);
  for (int y = 0; y < attributes.height; ++y) {
    for (int x = 0; x < attributes.width; ++x) out.setPixel(x, y, static_cast<QRgb>(XGetPixel(image, x, y)));
  }
  XDestroyImage(image);
  return out.save(QString::fromLocal8Bit(file)) ? 0 : 1;
}

int Painted(Display* display, long long start_ns, const std::vector<Check>& checks) {
  const auto started_real = std::chrono::system_clock::time_point(std::chrono::nanoseconds(start_ns));
  const auto start = Clock::now() - (std::chrono::system_clock::now() - started_real);
  if (!WaitFor(display, start, checks)) {
    std::fprintf(stderr, "the window was not painted in time\n");
    return 1;
  }
  std::printf("painted_ms=%lld\n", MillisSince(start));
  return 0;
}

int Click(Display* display, int x, int y, const std::vector<Check>& checks) {
  const auto window = FindWindow(display, DefaultRootWindow(display));
  if (!window) {
    std::fprintf(stderr, "no window\n");
    return 1;
  }
  // Pointer placed and button pressed first; the clock starts at the
  // release, which is what clicks a button, and the release is sent from
  // here rather than by a tool that would take its own start-up time.
  const std::string move = "xdotool mousemove --window " + std::to_string(window->window) + " " + std::to_string(x) +
                           " " + std::to_string(y);
  if (std::system(move.c_str()) != 0) return 1;
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XSync(display, False);
  const auto start = Clock::now();
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XFlush(display);
  if (!WaitFor(display, start, checks)) {
    std::fprintf(stderr, "the page did not show in time\n");
    return 1;
  }
  const long long shown_ms = MillisSince(start);
  // Once shown, the page must stay so: an LCD that falls back to its bare
  // bezel between two frames flickers.
  const auto shown = Clock::now();
  std::string seen;
  while (Clock::now() - shown < kSteadyWatch) {
    if (!Holds(display, *window, checks, seen)) {
      std::fprintf(stderr, "the page fell back %lld ms after it showed; seen:%s\n", MillisSince(shown), seen.c_str());
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::printf("shown_ms=%lld\n", shown_ms);
  return 0;
}

int Wait(Display* display, const std::vector<Check>& checks) {
  const auto start = Clock::now();
  if (!WaitFor(display, start, checks)) {
    std::fprintf(stderr, "the window did not change in time\n");
    return 1;
  }
  std::printf("waited_ms=%lld\n", MillisSince(start));
  return 0;
}

int Pixel(Display* display, int x, int y) {
  const auto window = FindWindow(display, DefaultRootWindow(display));
  if (!window) return 1;
  std::printf("%06lX\n", PixelAt(display, window->x + x, window->y + y));
  return 0;
}

int Crop(Display* display, int x, int y, int w, int h, const char* file) {
  const auto window = FindWindow(display, DefaultRootWindow(display));
  if (!window || w <= 0 || h <= 0) return 1;
  XImage* image = XGetImage(display, DefaultRootWindow(display), window->x + x, window->y + y, static_cast<unsigned>(w),
                            static_cast<unsigned>(h), AllPlanes, ZPixmap);
  if (image == nullptr) return 1;
  QImage out(w, h, QImage::Format_RGB32);
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) out.setPixel(col, row, static_cast<QRgb>(XGetPixel(image, col, row)));
  }
  XDestroyImage(image);
  return out.save(QString::fromLocal8Bit(file)) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  const std::string command = argc > 1 ? argv[1] : "";
  int result = 2;
  if (command == "shot" && argc == 3) {
    result = Shot(display, argv[2]);
  } else if (command == "painted" && argc >= 4) {
    result = Painted(display, std::atoll(argv[2]), ParseChecks(argc - 3, argv + 3));
  } else if (command == "click" && argc >= 5) {
    result = Click(display, std::atoi(argv[2]), std::atoi(argv[3]), ParseChecks(argc - 4, argv + 4));
  } else if (command == "wait" && argc >= 3) {
    result = Wait(display, ParseChecks(argc - 2, argv + 2));
  } else if (command == "pixel" && argc == 4) {
    result = Pixel(display, std::atoi(argv[2]), std::atoi(argv[3]));
  } else if (command == "crop" && argc == 7) {
    result = Crop(display, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), argv[6]);
  } else {
    std::fprintf(stderr,
                 "usage: window_probe shot FILE | painted START_NS CHECK... | click X Y CHECK... | wait CHECK... | "
                 "pixel X Y | crop X Y W H FILE\n");
  }
  XCloseDisplay(display);
  return result;
}
