// Looks at the real program's window on an X display, for the end-to-end
// script: screenshots, and how long the program takes to paint its window
// or to show a page after a click. Polls the screen every millisecond.
//
//   window_probe shot FILE.png
//   window_probe start PROGRAM          prints "painted_ms=N pid=P"
//   window_probe click X Y PX PY RRGGBB prints "shown_ms=N"
//
// X Y are window coordinates of the click, PX PY of the pixel that shows
// the page has changed, RRGGBB its colour once it has.

// Qt before Xlib, whose macros (Status, None) clash with Qt's names.
#include <QImage>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kTimeout = std::chrono::seconds(20);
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

// Waits until every (x, y, colour) of the window matches.
bool WaitForPixels(Display* display, Clock::time_point start, const int (*points)[3], int count) {
  while (Clock::now() - start < kTimeout) {
    if (const auto window = FindWindow(display, DefaultRootWindow(display))) {
      bool all = true;
      for (int i = 0; i < count && all; ++i) {
        all = Near(PixelAt(display, window->x + points[i][0], window->y + points[i][1]),
                   static_cast<unsigned long>(points[i][2]));
      }
      if (all) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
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

// The navigation column's blue and the white of the welcome page: both are
// there only once the whole window has been painted.
int Start(Display* display, const char* program) {
  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  static const int kPainted[][3] = {{5, 300, 0x184080}, {600, 300, 0xFFFFFF}};
  if (!WaitForPixels(display, start, kPainted, 2)) {
    std::fprintf(stderr, "the window was not painted in time\n");
    return 1;
  }
  std::printf("painted_ms=%lld pid=%d\n", MillisSince(start), static_cast<int>(pid));
  return 0;
}

int Click(Display* display, int x, int y, int px, int py, unsigned long colour) {
  const auto window = FindWindow(display, DefaultRootWindow(display));
  if (!window) {
    std::fprintf(stderr, "no window\n");
    return 1;
  }
  // Pointer placed first; only the press and release are timed (xdotool's
  // own "click" waits a while between the two).
  const std::string move = "xdotool mousemove --window " + std::to_string(window->window) + " " +
                           std::to_string(x) + " " + std::to_string(y);
  if (std::system(move.c_str()) != 0) return 1;
  const auto start = Clock::now();
  if (std::system("xdotool mousedown 1 && xdotool mouseup 1") != 0) return 1;
  const int points[][3] = {{px, py, static_cast<int>(colour)}};
  if (!WaitForPixels(display, start, points, 1)) {
    std::fprintf(stderr, "the page did not show in time\n");
    return 1;
  }
  std::printf("shown_ms=%lld\n", MillisSince(start));
  return 0;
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
  } else if (command == "start" && argc == 3) {
    result = Start(display, argv[2]);
  } else if (command == "click" && argc == 7) {
    result = Click(display, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]),
                   std::strtoul(argv[6], nullptr, 16));
  } else {
    std::fprintf(stderr, "usage: window_probe shot FILE | start PROGRAM | click X Y PX PY RRGGBB\n");
  }
  XCloseDisplay(display);
  return result;
}
