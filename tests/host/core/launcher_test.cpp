// The swirlywoo2 launcher as a player or a script starts it: its options,
// repeatable scripted runs and the single running instance.
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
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

  // Starts swirlywoo2 with stderr to a file; returns its process id.
  pid_t Start(std::vector<std::string> args, const std::string& errFile) {
    args.insert(args.begin(), SWIRLY_LAUNCHER);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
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

  int RunToEnd(std::vector<std::string> args, std::string* err = nullptr) {
    std::string errFile = folder_ + "/stderr.txt";
    int code = Finish(Start(std::move(args), errFile));
    if (err != nullptr) *err = Slurp(errFile);
    return code;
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

TEST_F(Launcher, SecondStartBringsTheFirstToTheFrontAndEnds) {
  std::string fifo = folder_ + "/script.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string firstErr = folder_ + "/first.txt";
  pid_t first = Start({"--script", fifo, "--registry", folder_ + "/registry.reg"}, firstErr);
  std::ofstream script(fifo);  // opens once the first instance reads the script
  script << "wait 10" << std::endl;

  // The first instance listens once its window exists.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  auto listening = [&] {
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      if (entry.path().extension() == ".sock") return true;
    }
    return false;
  };
  while (!listening() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(listening());

  std::string secondErr;
  EXPECT_EQ(RunToEnd({"--headless", "--registry", folder_ + "/registry.reg"}, &secondErr), 0);
  EXPECT_EQ(secondErr.find("end of script"), std::string::npos)
      << "the second start ran a program of its own: " << secondErr;

  script << "wait 10" << std::endl;
  script.close();  // the script's end quits the first instance
  EXPECT_EQ(Finish(first), 0);
  EXPECT_NE(Slurp(firstErr).find("device: brought to the front by a second start"),
            std::string::npos)
      << Slurp(firstErr);
  EXPECT_FALSE(listening()) << "the socket is removed when the window goes";
}

}  // namespace
