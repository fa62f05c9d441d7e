// Runs a helper program of the benchmarks (swirly_probe, swirly_font_floor)
// in a fresh process and reads back what it printed and what it cost.
#pragma once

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

inline ProbeResult RunHelper(const std::vector<std::string>& args) {
  ProbeResult result;
  int out[2];
  if (pipe(out) != 0) return result;
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], 1);
    close(out[0]);
    close(out[1]);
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
