#include "platform/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <stdexcept>
#include <thread>

#include "platform/display/detail/CairoBitmap.h"
#include "platform/files/Log.h"
#include "platform/window/detail/WindowEvents.h"

namespace platform {

namespace {

std::string keyName(SDL_Keycode key) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return "enter";
    case SDLK_BACKSPACE:
      return "backspace";
    case SDLK_ESCAPE:
      return "escape";
    case SDLK_AC_BACK:
      return "back";
    case SDLK_LEFT:
      return "left";
    case SDLK_RIGHT:
      return "right";
    case SDLK_UP:
      return "up";
    case SDLK_DOWN:
      return "down";
    case SDLK_SPACE:
      return "space";
    case SDLK_TAB:
      return "tab";
    case SDLK_DELETE:
      return "deleteForward";
    case SDLK_F11:
      return "f11";
    default:
      break;
  }
  const char* name = SDL_GetKeyName(key);
  std::string out = name ? name : "";
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string padButtonName(Uint8 button) {
  const char* n = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
  std::string name = n ? n : "unknown";
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return "button" + name;
}

}  // namespace

struct Window::Impl {
  Engine& engine;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int textureW = 0, textureH = 0;
  SDL_Rect dest{};
  // Each open pad and its number, the lowest free from 1 when it was connected.
  struct Pad {
    SDL_GameController* controller;
    int number;
  };
  std::map<SDL_JoystickID, Pad> pads;
  bool needsPresent = true;
  bool presented = false;
  bool presentedLastFrame = false;
  std::optional<detail::WindowEvents> events;

  explicit Impl(Engine& e) : engine(e) {}

  ~Impl() {
    for (auto& [id, pad] : pads) SDL_GameControllerClose(pad.controller);
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
  }

  // Fits the output to the window's pixels and finds the letterbox.
  void layout() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    auto& r = engine.display().renderer();
    r.setOutputSize(w, h);
    const Bitmap& out = r.output();
    if (!texture || textureW != out.width() || textureH != out.height()) {
      if (texture) SDL_DestroyTexture(texture);
      texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                  out.width(), out.height());
      textureW = out.width();
      textureH = out.height();
      upload({0, 0, textureW, textureH});
    }
    const double s = std::min(static_cast<double>(w) / textureW, static_cast<double>(h) / textureH);
    dest.w = static_cast<int>(textureW * s);
    dest.h = static_cast<int>(textureH * s);
    dest.x = (w - dest.w) / 2;
    dest.y = (h - dest.h) / 2;
    needsPresent = true;
  }

  void upload(SDL_Rect rect) {
    const Bitmap& out = engine.display().renderer().output();
    cairo_surface_t* s = out.impl().surface;
    cairo_surface_flush(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data =
        cairo_image_surface_get_data(s) + static_cast<std::ptrdiff_t>(rect.y) * stride + rect.x * 4;
    SDL_UpdateTexture(texture, &rect, data, stride);
    needsPresent = true;
  }

  void draw() {
    presentedLastFrame = false;
    if (auto area = engine.display().renderer().frame()) upload({area->x, area->y, area->w, area->h});
    if (!needsPresent) return;
    presentedLastFrame = true;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, &dest);
    SDL_RenderPresent(renderer);
    needsPresent = false;
    if (!presented) {
      // The moment the player first sees the game; the start-up benchmark reads it.
      presented = true;
      platform::log::info("First frame shown {:.0f} ms after start", engine.clock().now().count());
    }
  }

  // Window points to content units, through HiDPI and the letterbox.
  [[nodiscard]] Point toContent(double px, double py) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    const double hx = ww > 0 ? static_cast<double>(ow) / ww : 1,
                 hy = wh > 0 ? static_cast<double>(oh) / wh : 1;
    const Box screen = engine.display().screen().box();
    const double u = (px * hx - dest.x) / dest.w, v = (py * hy - dest.y) / dest.h;
    return {screen.left + u * screen.width(), screen.top + v * screen.height()};
  }

  [[nodiscard]] std::string padName(SDL_JoystickID id) const {
    const auto it = pads.find(id);
    return "Gamepad " + std::to_string(it == pads.end() ? 1 : it->second.number);
  }

  // A press or release of any button tells the mouse listeners which are now held.
  void dispatchMouseButtons(Point p) {
    const Uint32 b = SDL_GetMouseState(nullptr, nullptr);
    engine.stage().dispatchMouse(
        {p.x, p.y, (b & SDL_BUTTON_LMASK) != 0, (b & SDL_BUTTON_RMASK) != 0, (b & SDL_BUTTON_MMASK) != 0});
  }

  void handle(const SDL_Event& ev, Window& self) {
    auto& pointer = engine.pointer();
    auto& stage = engine.stage();
    switch (ev.type) {
      case SDL_QUIT:
        engine.requestExit();
        break;
      case SDL_WINDOWEVENT:
        switch (ev.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESIZED:
            layout();
            break;
          case SDL_WINDOWEVENT_EXPOSED:
            needsPresent = true;
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            engine.suspend();
            break;
          case SDL_WINDOWEVENT_RESTORED:
            engine.resume();
            break;
          default:
            break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (ev.button.which == SDL_TOUCH_MOUSEID) break;
        if (ev.button.button == SDL_BUTTON_LEFT) pointer.press(toContent(ev.button.x, ev.button.y));
        if (ev.button.button == SDL_BUTTON_X1) stage.dispatchKey({"back", KeyPhase::Down, "mouse"});
        dispatchMouseButtons(toContent(ev.button.x, ev.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (ev.button.which == SDL_TOUCH_MOUSEID) break;
        if (ev.button.button == SDL_BUTTON_LEFT) pointer.release(toContent(ev.button.x, ev.button.y));
        if (ev.button.button == SDL_BUTTON_X1) stage.dispatchKey({"back", KeyPhase::Up, "mouse"});
        dispatchMouseButtons(toContent(ev.button.x, ev.button.y));
        break;
      case SDL_MOUSEMOTION: {
        if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
        const Point p = toContent(ev.motion.x, ev.motion.y);
        pointer.move(p);
        const Uint32 b = ev.motion.state;
        stage.dispatchMouse({p.x, p.y, (b & SDL_BUTTON_LMASK) != 0, (b & SDL_BUTTON_RMASK) != 0,
                             (b & SDL_BUTTON_MMASK) != 0});
        break;
      }
      case SDL_MOUSEWHEEL: {
        int mx = 0, my = 0;
        const Uint32 b = SDL_GetMouseState(&mx, &my);
        const Point p = toContent(mx, my);
        stage.dispatchMouse({p.x, p.y, (b & SDL_BUTTON_LMASK) != 0, (b & SDL_BUTTON_RMASK) != 0,
                             (b & SDL_BUTTON_MMASK) != 0, ev.wheel.preciseX, -ev.wheel.preciseY});
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        const Point p = toContent(ev.tfinger.x * ww, ev.tfinger.y * wh);
        const auto id = static_cast<std::int64_t>(ev.tfinger.fingerId);
        if (ev.type == SDL_FINGERDOWN) pointer.press(p, id);
        if (ev.type == SDL_FINGERMOTION) pointer.move(p, id);
        if (ev.type == SDL_FINGERUP) pointer.release(p, id);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const SDL_Keycode k = ev.key.keysym.sym;
        const bool down = ev.type == SDL_KEYDOWN;
        if (down && !ev.key.repeat &&
            (k == SDLK_F11 || (k == SDLK_RETURN && (ev.key.keysym.mod & KMOD_ALT)))) {
          self.toggleFullscreen();
          break;
        }
        stage.dispatchKey({keyName(k), down ? KeyPhase::Down : KeyPhase::Up});
        break;
      }
      case SDL_TEXTINPUT:
        stage.dispatchText({ev.text.text});
        break;
      case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameController* pad = SDL_GameControllerOpen(ev.cdevice.which)) {
          int number = 1;
          while (std::any_of(pads.begin(), pads.end(),
                             [&](const auto& p) { return p.second.number == number; })) {
            ++number;
          }
          pads[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = {pad, number};
        }
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        if (auto it = pads.find(ev.cdevice.which); it != pads.end()) {
          SDL_GameControllerClose(it->second.controller);
          pads.erase(it);
        }
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        stage.dispatchKey({padButtonName(ev.cbutton.button),
                           ev.type == SDL_CONTROLLERBUTTONDOWN ? KeyPhase::Down : KeyPhase::Up,
                           padName(ev.cbutton.which)});
        break;
      case SDL_CONTROLLERAXISMOTION:
        stage.dispatchAxis({padName(ev.caxis.which), ev.caxis.axis, ev.caxis.value / 32767.0});
        break;
      default:
        break;
    }
  }
};

Window::Window(Engine& engine, WindowOptions options) : impl_(std::make_unique<Impl>(engine)) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
    throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
  }
  const Screen& screen = engine.display().screen();
  const auto [w, h] = options.size.value_or(std::pair{screen.pixelWidth, screen.pixelHeight});
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  impl_->window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!impl_->window) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
  // Every pixel is drawn on the processor, so the window only has to show them: the
  // software renderer hands them to the window system through shared memory, where
  // OpenGL took 90 ms to start, and where it is emulated, as on machines without a
  // graphics card, ten times the processor per frame. SDL would start OpenGL anyway,
  // only to look at its vendor, unless told not to. SDL_RENDER_DRIVER and
  // SDL_FRAMEBUFFER_ACCELERATION in the environment still choose otherwise.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED);
  if (!impl_->renderer) throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
  // The picture is already drawn at the window's resolution; stretching beyond three
  // pixels a unit is smoothed.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetWindowMinimumSize(impl_->window, 240, 160);
  impl_->events.emplace(impl_->window);
  impl_->layout();
}

Window::~Window() = default;

Point Window::toContent(double windowX, double windowY) const { return impl_->toContent(windowX, windowY); }

void Window::toggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(impl_->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  impl_->layout();
}

void Window::run() {
  Engine& engine = impl_->engine;
  const Millis frame = engine.frameLength();
  Millis next = engine.clock().now();
  SDL_StartTextInput();
  // Between frames the loop sleeps, and each frame first takes the events that came
  // meanwhile. An event is handled a little later than it came, but its effect is
  // drawn in the same frame as before, since only a frame draws; and a still screen
  // costs one look at the events a frame, where waking for events looked three times
  // a frame, each a round of calls into the system.
  //
  // SDL looks at the events when the window system may have some, and for half a
  // second after anything happened, a picture shown included: an input method's
  // answer to a key, or what the window system said while the picture went to it,
  // may come without a sign on the connection. Otherwise only what SDL's own threads
  // posted is taken, and SDL looks every half second for what it watches besides
  // (controllers plugged in, signals); with a controller open it looks every frame.
  constexpr int lively = 15;
  int quietFrames = 0, sinceLook = 0;
  SDL_Event ev;
  while (!engine.exitRequested()) {
    const Millis now = engine.clock().now();
    if (now < next) {
      std::this_thread::sleep_for(next - now);
      continue;
    }
    const bool look =
        quietFrames < lively || sinceLook >= lively || !impl_->pads.empty() || impl_->events->waiting();
    bool any = false;
    if (look) {
      sinceLook = 0;
      while (SDL_PollEvent(&ev)) {
        impl_->handle(ev, *this);
        any = true;
      }
    } else {
      ++sinceLook;
      while (SDL_PeepEvents(&ev, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        impl_->handle(ev, *this);
        any = true;
      }
    }
    engine.step();
    next += frame;
    // After a stall, catch up a little, not all at once.
    if (now - next > frame * 5) next = now + frame;
    impl_->draw();
    quietFrames = any || impl_->presentedLastFrame ? 0 : quietFrames + 1;
  }
  SDL_StopTextInput();
}

std::string clipboardText() {
  char* text = SDL_GetClipboardText();
  std::string out = text ? text : "";
  SDL_free(text);
  return out;
}

bool setClipboardText(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

}  // namespace platform
