// The swirlywoo2 launcher as a player or a script starts it: its options,
// its exit statuses, repeatable scripted runs, headless runs side by side
// and the single running desktop window.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class Launcher : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "swirly-launcher-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    // Private runtime and config folders: no clash with other runs or a player's files.
    setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Starts swirlywoo2 with stderr (and stdout) to a file; returns its
  // process id.
  pid_t Start(std::vector<std::string> args, const std::string& errFile,
              const std::string& outFile = "/dev/null") {
    args.insert(args.begin(), SWIRLY_LAUNCHER);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, SWIRLY_LAUNCHER, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
  }

  static int Finish(pid_t pid) {
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The exit status, or -1 for a run that was killed or had to be ended
  // after 60 s.
  static int FinishWithin60s(pid_t pid) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << "still running after 60 s";
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  int RunToEnd(std::vector<std::string> args, std::string* err = nullptr) {
    std::string errFile = folder_ + "/stderr.txt";
    int code = Finish(Start(std::move(args), errFile));
    if (err != nullptr) *err = Slurp(errFile);
    return code;
  }

  // A single-instance socket in the runtime folder.
  bool Listening() const {
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      if (entry.path().extension() == ".sock") return true;
    }
    return false;
  }

  std::string folder_;
};

TEST_F(Launcher, BadOptionsGetOneLineAndExitStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},
      {"--screen", "480"},
      {"--screen=480x"},
      {"--screen", "0x640"},
      {"--zoom", "0"},
      {"--zoom", "two"},
      {"--tick-ms", "-1"},
      {"--start-tick", "99999999999"},
      {"--registry"},
      {"--headless=yes"},
      {"--audio-out", "sound.wav"},  // needs the headless device
      {"--script", "/nonexistent/script.txt"},
      {"--script", folder_},  // a folder is no script
  };
  for (const auto& args : cases) {
    std::string err;
    SCOPED_TRACE(args.front());
    EXPECT_EQ(RunToEnd(args, &err), 2);
    EXPECT_EQ(err.rfind("swirlywoo2: ", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
  EXPECT_EQ(RunToEnd({"--help"}), 0);
  EXPECT_FALSE(std::filesystem::exists(folder_ + "/swirlywoo2")) << "nothing was started";
}

TEST_F(Launcher, HelpNamesOnlyTheKeysTheProgramTakes) {
  const std::string out = folder_ + "/help.txt";
  EXPECT_EQ(Finish(Start({"--help"}, folder_ + "/stderr.txt", out)), 0);
  const std::string help = Slurp(out);
  EXPECT_NE(help.find("\nkeys: arrows, Return, Escape; F5 turns the device\n"), std::string::npos)
      << help;
  EXPECT_EQ(help.find("Ctrl"), std::string::npos) << "the Ctrl+A and Ctrl+Q commands do nothing";
}

TEST_F(Launcher, SameScriptAndStartTickGiveTheSameBytes) {
  std::string script = folder_ + "/script.txt";
  std::ofstream(script) << "# a short session\nwait 600\ntap 100 100\nkey right\nkey return\n"
                           "turn\nwait 1000\nshot "
                        << folder_ << "/shot.png\n";
  std::vector<std::string> outputs;
  for (int run = 0; run < 2; ++run) {
    std::string err;
    std::string sound = folder_ + "/sound" + std::to_string(run) + ".wav";
    ASSERT_EQ(RunToEnd({"--script", script, "--screen", "240x320", "--start-tick", "5000",
                        "--registry", folder_ + "/registry.reg", "--audio-out", sound},
                       &err),
              0)
        << err;
    EXPECT_NE(err.find("device: tap 100 100\n"), std::string::npos) << err;
    EXPECT_NE(err.find("device: end of script\n"), std::string::npos) << err;
    std::string png = Slurp(folder_ + "/shot.png");
    ASSERT_GT(png.size(), 8u);
    std::filesystem::remove(folder_ + "/shot.png");
    outputs.push_back(png + Slurp(sound));
  }
  EXPECT_TRUE(outputs[0] == outputs[1]) << "the screenshots or the sound differ";
}

// Exit statuses of runs that store: 0 when the values are stored, 1 when
// they are not; a registry path that is no file never blocks the start.
TEST_F(Launcher, ARunWhoseStoreFailsEndsWithStatusOne) {
  const std::string script = folder_ + "/close.txt";
  std::ofstream(script) << "close\n";  // the window closed from outside stores the values
  struct Case {
    const char* registry;
    void (*make)(const std::string& path);
    int status;
    bool cannotRead;
  };
  const Case cases[] = {
      {"a fresh file", nullptr, 0, false},
      {"a read-only file",
       [](const std::string& path) {
         std::ofstream(path) << "REGEDIT4\n";
         std::filesystem::permissions(path, std::filesystem::perms::owner_read);
       },
       1, false},
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, 1,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.registry);
    const std::string registry = folder_ + "/registry.reg";
    std::filesystem::remove(registry);
    if (c.make) c.make(registry);
    std::string err;
    EXPECT_EQ(RunToEnd({"--script", script, "--screen", "240x320", "--registry", registry}, &err),
              c.status)
        << err;
    EXPECT_EQ(err.find("\"Cannot read values\" -> ok") != std::string::npos, c.cannotRead) << err;
    EXPECT_EQ(err.find("\"Cannot store values\" -> ok") != std::string::npos, c.status == 1) << err;
  }
}

// Sets an environment variable for the life of the object, or clears it
// (nullptr); the previous value comes back at the end.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* was = std::getenv(name)) was_ = was;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedVariable() {
    if (was_) {
      setenv(name_, was_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> was_;
};

// Runs that cannot do what they were asked end with a line that says why
// and a status that is not 0, and never hang.
TEST_F(Launcher, FailedRunsSayWhyAndEndWithAFailureStatus) {
  const std::string close = folder_ + "/close.txt";
  std::ofstream(close) << "wait 500\nclose\n";
  const std::string huge = folder_ + "/huge.txt";
  std::ofstream(huge) << "wait 10\n";
  std::filesystem::resize_file(huge, (64u << 20) + 1);
  const std::string registry = folder_ + "/registry.reg";
  struct Case {
    const char* failure;
    std::vector<std::string> args;
    int status;
    std::vector<std::string> said;
    bool noDisplay = false;
    bool fileSizeLimit = false;  // files of at most 2 KiB: the log fits, the registry does not
  };
  const Case cases[] = {
      {"an unsupported screen",
       {"--headless", "--screen", "100x100"},
       2,
       {"\"This screen is not supported.\" -> ok"}},
      {"sound to a full disk",
       {"--script", close, "--audio-out", "/dev/full"},
       1,
       {"swirlywoo2: cannot write the sound to '/dev/full'\n"}},
      {"a script that never ends a line", {"--script", "/dev/zero"}, 2, {"is over 64 MiB\n"}},
      {"a script file over 64 MiB", {"--script", huge}, 2, {"is over 64 MiB\n"}},
      {"no display", {"--screen", "240x320"}, 1, {"swirlywoo2: no display", "--headless"}, true},
      {"a file-size limit",
       {"--script", close, "--screen", "240x320"},
       1,
       {"\"Cannot store values\" -> ok"},
       false,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failure);
    std::filesystem::remove(registry);
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--registry", registry});
    std::optional<ScopedVariable> display, wayland, driver;
    if (c.noDisplay) {
      display.emplace("DISPLAY", nullptr);
      wayland.emplace("WAYLAND_DISPLAY", nullptr);
      driver.emplace("SDL_VIDEODRIVER", nullptr);
    }
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    if (c.fileSizeLimit) {
      rlimit limited = before;
      limited.rlim_cur = 2048;
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    const std::string errFile = folder_ + "/stderr.txt";
    const pid_t pid = Start(args, errFile);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
    EXPECT_EQ(FinishWithin60s(pid), c.status);
    const std::string err = Slurp(errFile);
    for (const std::string& text : c.said) EXPECT_NE(err.find(text), std::string::npos) << err;
    EXPECT_FALSE(Listening()) << "no window holds the running instance";
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      EXPECT_EQ(entry.path().string().find("-tmp."), std::string::npos) << entry.path();
    }
  }
}

// The first run stays inside its script (read from a FIFO) while the second
// runs from start to end.
TEST_F(Launcher, TwoHeadlessRunsAtOnceBothRunTheirScripts) {
  std::string fifo = folder_ + "/script.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string firstErr = folder_ + "/first.txt";
  pid_t first = Start({"--script", fifo, "--registry", folder_ + "/first.reg"}, firstErr);
  std::ofstream script(fifo);  // opens once the first run reads the script
  script << "wait 10" << std::endl;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (Slurp(firstErr).find("device: wait 10") == std::string::npos &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_NE(Slurp(firstErr).find("device: wait 10"), std::string::npos);
  EXPECT_FALSE(Listening()) << "a headless run neither listens nor polls for other starts";

  std::string second = folder_ + "/second.txt";
  std::ofstream(second) << "wait 600\ntap 100 100\n";
  std::string secondErr;
  EXPECT_EQ(RunToEnd({"--script", second, "--registry", folder_ + "/second.reg"}, &secondErr), 0);
  EXPECT_NE(secondErr.find("device: tap 100 100\ndevice: end of script"), std::string::npos)
      << secondErr;

  script << "tap 5 5" << std::endl;
  script.close();  // the script's end quits the first run
  EXPECT_EQ(Finish(first), 0);
  EXPECT_NE(Slurp(firstErr).find("device: tap 5 5\ndevice: end of script"), std::string::npos)
      << Slurp(firstErr);
}

// Desktop windows on SDL's dummy video driver: a second start hands over
// to the first with one line; a headless run beside them runs its script.
TEST_F(Launcher, ASecondDesktopStartHandsOverToTheFirstWithOneLine) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string firstErr = folder_ + "/first.txt";
  pid_t first = Start({"--screen", "240x320", "--registry", folder_ + "/desktop.reg"}, firstErr);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!Listening() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(Listening()) << Slurp(firstErr);

  std::string secondErr;
  EXPECT_EQ(RunToEnd({"--screen", "240x320", "--registry", folder_ + "/desktop.reg"}, &secondErr),
            0);
  EXPECT_EQ(secondErr, "swirlywoo2: already running; brought its window to the front\n");

  std::string script = folder_ + "/script.txt";
  std::ofstream(script) << "wait 100\n";
  std::string headlessErr;
  EXPECT_EQ(RunToEnd({"--script", script, "--registry", folder_ + "/headless.reg"}, &headlessErr),
            0);
  EXPECT_NE(headlessErr.find("device: wait 100\ndevice: end of script"), std::string::npos)
      << "a headless run is a device of its own: " << headlessErr;

  kill(first, SIGTERM);  // as the desktop's close: the window is destroyed
  EXPECT_EQ(Finish(first), 0) << Slurp(firstErr);
  EXPECT_FALSE(Listening()) << "the socket is removed when the window goes";
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
