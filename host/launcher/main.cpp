// swirlywoo2: reads the host's own options, sets up the device, the
// resources and the registry file, and runs the program's WinMain.
#include <pwd.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/device.h"
#include "host/entry.h"
#include "host/internal/audio.h"
#include "host/internal/registry_file.h"
#include "host/resource.h"
#include "host/window.h"

namespace {

// Parses the whole command line before touching anything else, then starts either the headless or
// the window device and hands control to WinMain. The choices travel in one Options value, and
// main turns them into device settings. Two flags in main outlive the set-up, because callbacks or
// the script reader can change them while the program runs: whether a sound output is open, and
// whether the script proved too long. After WinMain returns they decide what is closed and which
// exit status is given.
constexpr const char* kUsage =
    "usage: swirlywoo2 [options]\n"
    "  --screen WxH       device screen in pixels (default 480x640)\n"
    "  --zoom N           window pixels per device pixel (default 1, 2 under 400 wide)\n"
    "  --registry FILE    the settings and scores file\n"
    "                     (default $XDG_CONFIG_HOME/swirlywoo2/registry.reg)\n"
    "  --headless         run without a display\n"
    "  --script FILE      device script to run (implies --headless)\n"
    "  --start-tick N     tick count at start (default 1000 headless)\n"
    "  --audio-out FILE   write the sound as WAVE (headless)\n"
    "  --tick-ms N        deliver timers no faster than every N ms\n"
    "  --help             this text\n"
    "keys: arrows, Return, Escape; F5 turns the device\n";

struct Options {
  int width = 480;
  int height = 640;
  // Optional because the default depends on other options: zoom on the width, the start tick on
  // headless or not. The strings use empty for "not given", which holds because Parse refuses
  // empty values; tickMs uses 0, below the smallest value Parse accepts.
  std::optional<int> zoom;
  std::string registry;
  bool headless = false;
  std::string script;
  std::optional<std::uint32_t> startTick;
  std::string audioOut;
  std::uint32_t tickMs = 0;
  bool help = false;
};

// The whole text must be the number: "12px", " 12", "+12" and "" all fail. The range is tested
// after the conversion, so value may already hold an out-of-range number when this returns false;
// use it only on success.
template <class T>
bool ParseNumber(std::string_view text, T low, T high, T& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}

// Fills options from the command line; false with a reason on a bad one.
bool Parse(int argc, char** argv, Options& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string name = argv[i];
    std::optional<std::string> inlineValue;
    // Splits at the first '=' only, so "--registry=/a=b" gives the name "--registry" and the value
    // "/a=b".
    if (std::size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    auto flag = [&] {
      if (inlineValue) error = name + " takes no value";
      return !inlineValue;
    };
    // Takes the inline value or else consumes the next argument by moving i, so call it once per
    // option. The next argument is taken as it stands, even when it begins with "--".
    auto value = [&](std::string& out) {
      if (inlineValue) {
        out = *inlineValue;
      } else if (i + 1 < argc) {
        out = argv[++i];
      } else {
        error = name + " needs a value";
        return false;
      }
      if (out.empty()) error = name + " needs a value";
      return !out.empty();
    };
    std::string text;
    if (name == "--help") {
      if (!flag()) return false;
      options.help = true;
    } else if (name == "--headless") {
      if (!flag()) return false;
      options.headless = true;
    } else if (name == "--screen") {
      if (!value(text)) return false;
      // Splits at the first lower-case x; in "480x640x2" the height text is "640x2", which
      // ParseNumber refuses.
      std::size_t x = text.find('x');
      if (x == std::string::npos ||
          !ParseNumber(std::string_view(text).substr(0, x), 1, 8192, options.width) ||
          !ParseNumber(std::string_view(text).substr(x + 1), 1, 8192, options.height)) {
        error = "--screen wants WxH in pixels, e.g. 480x640, not '" + text + "'";
        return false;
      }
    } else if (name == "--zoom") {
      int zoom = 0;
      if (!value(text)) return false;
      if (!ParseNumber(text, 1, 16, zoom)) {
        error = "--zoom wants a whole number from 1 to 16, not '" + text + "'";
        return false;
      }
      options.zoom = zoom;
    } else if (name == "--registry") {
      if (!value(options.registry)) return false;
    } else if (name == "--script") {
      if (!value(options.script)) return false;
      options.headless = true;
    } else if (name == "--start-tick") {
      std::uint32_t tick = 0;
      if (!value(text)) return false;
      // The type is spelled out because the int literal 0 and the unsigned tick would deduce
      // different types for T.
      if (!ParseNumber<std::uint32_t>(text, 0, 0xFFFFFFFFu, tick)) {
        error = "--start-tick wants a whole number from 0 to 4294967295, not '" + text + "'";
        return false;
      }
      options.startTick = tick;
    } else if (name == "--audio-out") {
      if (!value(options.audioOut)) return false;
    } else if (name == "--tick-ms") {
      if (!value(text)) return false;
      if (!ParseNumber<std::uint32_t>(text, 1, 60000, options.tickMs)) {
        error = "--tick-ms wants a whole number of ms from 1 to 60000, not '" + text + "'";
        return false;
      }
    } else {
      error = "unknown option '" + std::string(argv[i]) + "' (see --help)";
      return false;
    }
  }
  // Checked after the loop so that order does not matter: "--audio-out a.wav --script s" passes,
  // since --script sets headless later.
  if (!options.audioOut.empty() && !options.headless) {
    error = "--audio-out works only with --headless or --script";
    return false;
  }
  return true;
}

// Relative paths in either variable are ignored, so the file never depends on the working
// directory. HOME=/home/user gives /home/user/.config/swirlywoo2/registry.reg; without a usable
// HOME the password database supplies the folder, and /tmp is the last resort.
std::string DefaultRegistryFile() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string folder;
  if (config != nullptr && config[0] == '/') {
    folder = config;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
      const passwd* user = getpwuid(getuid());
      home = user != nullptr ? user->pw_dir : "/tmp";
    }
    folder = std::string(home) + "/.config";
  }
  return folder + "/swirlywoo2/registry.reg";
}

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && value[0] != '\0';
}

// SDL would otherwise fall back to a driver that shows nothing, and the
// invisible window would hold the single running instance.
bool DisplayAvailable() {
  return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("SDL_VIDEODRIVER");
}

}  // namespace

// Exit status: 2 for bad options or an unusable script or sound file, 1 when no window can be had,
// otherwise the program's own result, adjusted at the end for sound and script failures.
int main(int argc, char** argv) {
  Options options;
  std::string error;
  if (!Parse(argc, argv, options, error)) {
    std::fprintf(stderr, "swirlywoo2: %s\n", error.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }

  // A write past a file-size limit fails like a full disk, and is reported
  // as such, rather than kill the program with its values unstored.
  std::signal(SIGXFSZ, SIG_IGN);

  host::device::DeviceOptions device;
  device.screenWidth = options.width;
  device.screenHeight = options.height;
  device.tickMs = options.tickMs;
  // A given tick wins in both modes. Without one, a headless run keeps the device's default, so it
  // starts at the same tick each time, while a window run takes the clock's milliseconds cut to 32
  // bits.
  if (options.startTick) {
    device.startTick = *options.startTick;
  } else if (!options.headless) {
    // A real device has been up for some unknown time.
    device.startTick = static_cast<std::uint32_t>(
        std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1));
  }

  // True only while an output is open; in window mode it stays false until the first frame is
  // presented.
  bool audio = false;
  bool scriptTooLong = false;
  auto scriptRefused = [&] {
    std::fprintf(stderr, "swirlywoo2: the script '%s' is over %ju MiB\n", options.script.c_str(),
                 host::device::kMaxScriptBytes >> 20);
    return 2;
  };
  if (options.headless) {
    host::device::HeadlessOptions headless;
    if (!options.script.empty()) {
      auto reader = host::device::ScriptFileReader(options.script, scriptTooLong);
      // Tested before the reader itself, so an oversized script gets its own message and not
      // "cannot read".
      if (scriptTooLong) return scriptRefused();
      if (!reader) {
        std::fprintf(stderr, "swirlywoo2: cannot read the script '%s'\n", options.script.c_str());
        return 2;
      }
      headless.nextLine = std::move(*reader);
    }
    if (!options.audioOut.empty()) {
      if (!host::audio::OpenWaveFileOutput(options.audioOut)) {
        std::fprintf(stderr, "swirlywoo2: cannot write '%s'\n", options.audioOut.c_str());
        return 2;
      }
      audio = true;
      headless.clockAdvanced = host::audio::AdvanceVirtualClock;
    }
    host::device::StartHeadless(device, std::move(headless));
  } else {
    if (!DisplayAvailable()) {
      std::fputs(
          "swirlywoo2: no display (DISPLAY and WAYLAND_DISPLAY are not set); "
          "--headless runs without one\n",
          stderr);
      return 1;
    }
    host::device::WindowOptions window;
    // An explicit zoom wins; otherwise a width of 320 gives 2 and 480 gives 1.
    window.zoom = options.zoom.value_or(options.width < 400 ? 2 : 1);
    // The sound device opens once the first frame is on the screen: looking
    // for it can take as long as the rest of the start-up.
    window.presented = [&audio, looked = false](const std::vector<host::RECT>&) mutable {
      if (looked) return;
      looked = true;
      audio = host::audio::OpenDeviceOutput();
      if (!audio) std::fprintf(stderr, "swirlywoo2: no sound device; playing silently\n");
    };
    if (!host::device::StartWindow(device, window, error)) {
      std::fprintf(stderr, "swirlywoo2: %s\n", error.c_str());
      return 1;
    }
  }

  host::SetResourceTable(host::ProgramResourceTable());
  // Must come before WinMain, since the first registry call reads the path.
  host::registry::SetRegistryFile(options.registry.empty() ? DefaultRegistryFile()
                                                           : options.registry);
  char16_t commandLine[1] = {0};
  int result = WinMain(host::device::ProgramInstance(), nullptr, commandLine, host::SW_SHOW);

  if (audio) {
    if (!options.headless) {
      host::audio::CloseDeviceOutput();
    } else if (!host::audio::CloseWaveFileOutput()) {
      std::fprintf(stderr, "swirlywoo2: cannot write the sound to '%s'\n",
                   options.audioOut.c_str());
      // Only a success is turned into a failure: 0 becomes 1, but a program result of 3 stays 3.
      if (result == 0) result = 1;
    }
  }
  host::device::Stop();
  // Asked again because the limit can be hit while lines are being read; this replaces even a
  // non-zero result with 2.
  if (scriptTooLong) return scriptRefused();
  return result;
}
