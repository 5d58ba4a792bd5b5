/*
 * Presses the left button through XTest, with the Xlib and XTest functions looked up at run time.
 * Each tap runs on a thread of its own and first joins the one before, so no two threads share the
 * connection. The destructor joins the last tap too, before the connection it uses is closed.
 */
#include "bench/system_mouse.h"

#include <SDL_loadso.h>

#include <stdexcept>
#include <string>

#include "platform/sdl_handles.h"

namespace tessaly {
namespace {

constexpr int kLeftButton = 1;

OwnedLibrary load(const char* library) {
  OwnedLibrary loaded(SDL_LoadObject(library));
  if (!loaded) throw std::runtime_error(std::string("cannot press from the window system: ") + SDL_GetError());
  return loaded;
}

template <class Function>
Function* find(const OwnedLibrary& library, const char* name) {
  auto* found = reinterpret_cast<Function*>(SDL_LoadFunction(library.get(), name));
  if (!found) throw std::runtime_error(std::string("cannot press from the window system: no ") + name);
  return found;
}

}  // namespace

// Loaded when asked for, so that neither the game nor its other tools need them.
struct SystemMouse::Calls {
  using Open = void*(const char* name);
  using Close = int(void* display);
  using Flush = int(void* display);
  using Move = int(void* display, int screen, int x, int y, unsigned long delay);
  using Press = int(void* display, unsigned button, int down, unsigned long delay);

  // Members are built in this order: the libraries, the functions found in them, then the
  // connection opened with one of those. They go in reverse, so the libraries outlive the call to
  // `close`.
  OwnedLibrary x11 = load("libX11.so.6");
  OwnedLibrary xtest = load("libXtst.so.6");
  Open* open = find<Open>(x11, "XOpenDisplay");
  Close* close = find<Close>(x11, "XCloseDisplay");
  Flush* flush = find<Flush>(x11, "XFlush");
  Move* move = find<Move>(xtest, "XTestFakeMotionEvent");
  Press* press = find<Press>(xtest, "XTestFakeButtonEvent");
  // A connection of its own, used on the tapping thread alone.
  void* display = open(nullptr);

  // A throw here skips the destructor, so `close` never gets a null display.
  Calls() {
    if (!display) throw std::runtime_error("cannot press from the window system: no X11 display");
  }
  ~Calls() { close(display); }
  Calls(const Calls&) = delete;
  Calls& operator=(const Calls&) = delete;
};

SystemMouse::SystemMouse() : calls_(std::make_unique<Calls>()) {}

SystemMouse::~SystemMouse() { finish(); }

void SystemMouse::tap(SDL_Point onDisplay, std::chrono::microseconds after, std::chrono::milliseconds hold) {
  finish();
  tapping_ = std::jthread([&calls = *calls_, &pressedAt = pressedAt_, onDisplay, after, hold] {
    // On the screen that the pointer is on, in its root window's coordinates.
    calls.move(calls.display, -1, onDisplay.x, onDisplay.y, 0);
    // Xlib holds requests back in a buffer; unflushed, the move could wait out the sleep and
    // arrive together with the press.
    calls.flush(calls.display);
    std::this_thread::sleep_for(after);
    pressedAt = std::chrono::steady_clock::now();
    calls.press(calls.display, kLeftButton, 1, 0);
    calls.flush(calls.display);
    std::this_thread::sleep_for(hold);
    calls.press(calls.display, kLeftButton, 0, 0);
    calls.flush(calls.display);
  });
}

void SystemMouse::finish() {
  // Not joinable before the first tap or after a join, so a repeated call returns at once.
  if (tapping_.joinable()) tapping_.join();
}

}  // namespace tessaly
