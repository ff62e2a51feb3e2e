#include "platform/game_window.h"

#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/io/files.h"
#include "engine/render/image.h"
#include "engine/render/rendering.h"
#include "platform/folders.h"
#include "platform/game_area.h"
#include "platform/keyboard.h"

namespace {

constexpr std::int64_t kMouse = -1;  // no finger has this id

glm::ivec2 DefaultSize() {
  constexpr int kTallest = 1024;
  SDL_Rect usable{};
  const bool known = SDL_GetDisplayUsableBounds(0, &usable) == 0;
  const int height = known ? std::min(kTallest, usable.h * 9 / 10) / 4 * 4 : kTallest;
  return {height * 3 / 4, height};
}

/// X reads the locale's table of dead keys and their combinations as the display opens, which took 10 to
/// 15 ms of the start. The only typing the game takes is the developer console's, which does without. The
/// setting goes again at once, so that a browser opened from the game composes as it should.
void OpenDisplayWithoutCompositions() {
  constexpr const char* kTable = "XCOMPOSEFILE";
  const bool ours = std::getenv(kTable) == nullptr && setenv(kTable, "/dev/null", 0) == 0;
  GlWindow::OpenDisplay();
  if (ours) unsetenv(kTable);
}

/// Opens the display, and gives the size of the window to open on it.
glm::ivec2 OpenDisplay(std::optional<glm::ivec2> size) {
  // The mouse becomes a finger in one place, below, so that nothing is reported twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  OpenDisplayWithoutCompositions();
  return size.value_or(DefaultSize());
}

void SetIcon(SDL_Window* window) {
  const auto file = Image::Decode(Files::Read(Folders::Assets() + "/icon.png").value_or(""));
  if (!file) return;
  const Image icon = file->Converted(PixelFormat::Rgba);
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, icon.Width(), icon.Height(), 32, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface) return;
  auto* rows = static_cast<std::uint8_t*>(surface->pixels);  // from the top down
  for (int y = 0; y < icon.Height(); ++y) {
    std::ranges::copy(icon.Row(icon.Height() - 1 - y), rows + y * surface->pitch);
  }
  SDL_SetWindowIcon(window, surface.get());
}

void OpenAccelerometer() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  for (int sensor = 0; sensor < SDL_NumSensors(); ++sensor) {
    if (SDL_SensorGetDeviceType(sensor) == SDL_SENSOR_ACCEL && SDL_SensorOpen(sensor)) return;
  }
}

void HandleKey(const SDL_KeyboardEvent& key) {
  const bool isBack = key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK;
  if (isBack && !key.repeat) InputFeed::Back(key.state == SDL_PRESSED);
  if (key.keysym.sym >= SDLK_a && key.keysym.sym <= SDLK_z)
    InputFeed::Key(static_cast<char>(key.keysym.sym), key.state == SDL_PRESSED);
  if (key.state != SDL_PRESSED) return;
  if (key.keysym.sym == SDLK_BACKSPACE) Keyboard::OnBackspace.Raise();
  if (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER) Keyboard::OnEnter.Raise();
}

/// Seconds since the process began, to the kernel's tick.
double SecondsSinceStart() {
  std::ifstream stat("/proc/self/stat");
  std::string field;
  // The command's name, in brackets, may hold spaces; the start time is the 20th field after it.
  std::getline(stat, field, ')');
  for (int skipped = 0; skipped < 20; ++skipped) stat >> field;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

}  // namespace

GameWindow::GameWindow(std::optional<glm::ivec2> size, bool fullscreen)
    : GameWindow(OpenDisplay(size), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                        (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)) {}

GameWindow::GameWindow(glm::ivec2 size, std::uint32_t flags) : launchPicture(size), window(size, flags) {
  if ((launchPictureShown = launchPicture.ShowIn(window.Get())))
    Log::Info("The first picture came {:.2f} s after the start: the launch picture", SecondsSinceStart());
  Rendering::SetContextSource([] {});  // the window's own is current already
  SDL_GL_SetSwapInterval(1);
  OpenAccelerometer();
  FitGameArea();
}

void GameWindow::Run(Engine& engine) {
  lastFrame = nextFrame = Clock::now();
  while (!Application::IsQuitting()) {
    SDL_Event event;
    if (engine.IsPaused()) {
      if (SDL_WaitEvent(&event)) Handle(event, engine);
      lastFrame = Clock::now();
      continue;
    }
    const float seconds = AwaitFrame();
    while (SDL_PollEvent(&event)) Handle(event, engine);
    if (engine.IsPaused()) continue;

    engine.RunFrame(seconds, Engine::Drawing::Draw);
    Rendering::Present(area);
    SDL_GL_SwapWindow(window.Get());
    if (std::exchange(firstFrame, false)) {
      Log::Info("The first {} came {:.2f} s after the start", launchPictureShown ? "frame" : "picture",
                SecondsSinceStart());
      SetIcon(window.Get());  // it can wait for the game to be drawn
    }
  }
}

void GameWindow::FitGameArea() {
  SDL_GL_GetDrawableSize(window.Get(), &pixels.x, &pixels.y);
  area = GameArea(pixels.x, pixels.y);
  Screen::Resize(static_cast<int>(area.width), static_cast<int>(area.height));
}

void GameWindow::Handle(const SDL_Event& event, Engine& engine) {
  switch (event.type) {
    case SDL_QUIT:
      return Application::Quit();
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(event.key);
    case SDL_TEXTINPUT:
      return Keyboard::OnText.Raise(event.text.text);
    case SDL_SENSORUPDATE: {  // The sensor feels the push against gravity, in metres per second squared.
      const float* push = event.sensor.data;
      return InputFeed::Tilt(-Vec3(push[0], push[1], push[2]) / SDL_STANDARD_GRAVITY);
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FitGameArea();
      return engine.SetPaused(SDL_GetWindowFlags(window.Get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
    default:
      if (!engine.IsPaused()) HandlePointer(event);
  }
}

void GameWindow::HandlePointer(const SDL_Event& event) const {
  const auto mouseAt = [&](int x, int y) {
    glm::ivec2 size;
    SDL_GetWindowSize(window.Get(), &size.x, &size.y);
    return ToScreen((Vec2(x, y) + 0.5F) / Vec2(size));
  };
  const SDL_TouchFingerEvent& finger = event.tfinger;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        InputFeed::Press(kMouse, mouseAt(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      InputFeed::Move(kMouse, mouseAt(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) InputFeed::Release(kMouse);
      break;
    case SDL_FINGERDOWN:
      InputFeed::Press(finger.fingerId, ToScreen({finger.x, finger.y}));
      break;
    case SDL_FINGERMOTION:
      InputFeed::Move(finger.fingerId, ToScreen({finger.x, finger.y}));
      break;
    case SDL_FINGERUP:
      InputFeed::Release(finger.fingerId);
      break;
  }
}

Vec2 GameWindow::ToScreen(Vec2 point) const {
  // A finger cannot leave a screen, so the mouse does not leave the game's area either.
  const Vec2 inWindow = Vec2(point.x, 1 - point.y) * Vec2(pixels);
  return glm::clamp(inWindow - area.Min(), Vec2(0), area.Size() - 0.5F);
}

float GameWindow::AwaitFrame() {
  using namespace std::chrono;
  // A shade fast, so that a display of the same rate sets the pace rather than this clock.
  const auto period = duration_cast<Clock::duration>(duration<double>(0.995 / Application::targetFrameRate));
  std::this_thread::sleep_until(nextFrame);
  const Clock::time_point now = Clock::now();
  nextFrame = std::max(nextFrame + period, now);
  return duration<float>(now - std::exchange(lastFrame, now)).count();
}
