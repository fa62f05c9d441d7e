// Runs a helper program of the benchmarks (swirly_probe and the floors) in
// a fresh process and reads back what it printed and what it cost; starts
// a private X server for the ones that measure a real window.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/saved_game.h"
#include "tests/support/registry_text.h"

namespace bench {

struct ProbeResult {
  bool ok = false;
  double cpuSeconds = 0;                // user and system time of the whole process
  std::map<std::string, double> value;  // its `name=value` figures
};

// A helper built next to the running benchmark.
inline std::string Helper(const std::string& name) {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

// The environment a helper runs in: each name set to its value, or unset
// when the value is empty.
using Environment = std::vector<std::pair<std::string, std::string>>;

// SDL's dummy video driver, which leaves out the window system's own work.
inline Environment DummyVideo() { return {{"SDL_VIDEODRIVER", "dummy"}, {"DISPLAY", ""}}; }
// The X server on display (":N").
inline Environment XVideo(const std::string& display) {
  return {{"SDL_VIDEODRIVER", ""}, {"DISPLAY", display}};
}

inline ProbeResult RunHelper(const std::vector<std::string>& args, const Environment& env = {}) {
  ProbeResult result;
  int out[2];
  if (pipe(out) != 0) return result;
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], 1);
    close(out[0]);
    close(out[1]);
    for (const auto& [name, value] : env) {
      if (value.empty()) {
        unsetenv(name.c_str());
      } else {
        setenv(name.c_str(), value.c_str(), 1);
      }
    }
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(out[1]);
  std::string text;
  char buffer[512];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(n));
  }
  close(out[0]);
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return result;
  auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
  };
  result.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    const std::size_t eq = word.find('=');
    if (eq != std::string::npos)
      result.value[word.substr(0, eq)] = std::atof(word.c_str() + eq + 1);
  }
  result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return result;
}

// A private X server (Xvfb) for the length of a benchmark, on a display
// number it picks itself; Display() is empty when none could be started.
class XServer {
 public:
  XServer() {
    int ready[2];
    if (pipe(ready) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, 1);
      dup2(quiet, 2);
      const std::string fd = std::to_string(ready[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
             "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ready[1]);
    // It writes its display number once it accepts connections.
    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    char c = 0;
    while (pid_ > 0 && poll(&wait, 1, 10000) == 1 && read(ready[0], &c, 1) == 1 && c != '\n') {
      number += c;
    }
    close(ready[0]);
    if (c == '\n' && !number.empty()) display_ = ":" + number;
  }
  ~XServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// A fresh registry file with these variables, for one run of the program.
inline std::string FreshRegistry(const GameVariables& v) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("swirly-bench-" + std::to_string(getpid()) + ".reg");
  std::ofstream(path, std::ios::binary) << swirly::test::RegistryTextWith(v);
  return path.string();
}

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace bench
