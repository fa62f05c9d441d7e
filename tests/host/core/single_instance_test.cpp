// The single-instance handshake. The first instance's side: a second
// start's request wakes the message loop from its sleep and brings the
// window forward once; connections that ask nothing bring nothing. The
// second start's side: it says it brought the window forward only when its
// request went through.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "host/core/core_state.h"
#include "tests/host/core/program_harness.h"

using namespace host;

namespace {

// A device that sleeps until another thread wakes it (or a second has
// passed) and counts what it is asked to do.
class SleepingDevice final : public core::Backend {
 public:
  std::uint64_t NowMs() override { return 0; }
  void Wait(std::optional<std::uint64_t>) override {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!woken.wait_for(lock, std::chrono::seconds(1), [this] { return wakeUps_ > 0; })) {
      ++sleptOut;
      PostQuitMessage(0);
    }
    wakeUps_ = 0;
  }
  void Sleep(std::uint32_t) override {}
  int ShowMessageBox(const std::string&, const std::string&, UINT) override { return IDOK; }
  void BringToFront() override {
    ++broughtForward;
    PostQuitMessage(0);
  }
  void WakeUp() override {
    std::lock_guard<std::mutex> lock(mutex_);
    ++wakeUps_;
    woken.notify_one();
  }

  int broughtForward = 0;
  int sleptOut = 0;

 private:
  std::mutex mutex_;
  std::condition_variable woken;
  int wakeUps_ = 0;
};

class SingleInstance : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "swirly-instance-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    device::DeviceOptions options;
    options.screenWidth = 240;
    options.screenHeight = 320;
    options.instanceFolder = folder_;
    auto backend = std::make_unique<SleepingDevice>();
    device_ = backend.get();
    core::ResetState(options, std::move(backend));
    harness::received.clear();
    harness::onMessage = nullptr;
    harness::onPaint = nullptr;
    ASSERT_NE(harness::MakeWindow(), nullptr);
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) socket_ = entry.path();
    ASSERT_FALSE(socket_.empty()) << "the window listens";
  }
  void TearDown() override {
    device::Stop();
    std::filesystem::remove_all(folder_);
  }

  // A second start's connection, with what it writes.
  int Connect(const std::string& request) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket_.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    if (!request.empty()) {
      EXPECT_EQ(send(fd, request.data(), request.size(), MSG_NOSIGNAL),
                static_cast<ssize_t>(request.size()));
    }
    return fd;
  }

  std::string folder_;
  std::string socket_;
  SleepingDevice* device_ = nullptr;
};

// A second start in this process: what SetForegroundWindow on the running
// instance it finds returns, and the line it writes on stderr.
struct SecondStart {
  bool found = false;
  BOOL brought = FALSE;
  std::string said;
};

SecondStart StartSecond() {
  SecondStart start;
  std::fflush(stderr);
  FILE* capture = std::tmpfile();
  const int saved = dup(2);
  dup2(fileno(capture), 2);
  HWND running = FindWindowW(u"TestWindow", u"Test");
  start.found = running != nullptr;
  if (start.found) start.brought = SetForegroundWindow(running);
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  std::rewind(capture);
  for (int c; (c = std::fgetc(capture)) != EOF;) start.said.push_back(static_cast<char>(c));
  std::fclose(capture);
  return start;
}

// The running instance is another process that never accepts: a listener
// on the window's socket with room for one waiting connection, which the
// first `waiting` connections take.
TEST_F(SingleInstance, ASecondStartSaysItBroughtTheWindowForwardOnlyWhenItsRequestWentThrough) {
  DestroyWindow(FindWindowW(u"TestWindow", u"Test"));
  ASSERT_FALSE(std::filesystem::exists(socket_)) << "the window's own socket went with it";
  struct Case {
    const char* name;
    int waiting;
    BOOL brought;
    const char* said;
  };
  const Case cases[] = {
      {"the request waits to be read", 0, TRUE,
       "swirlywoo2: already running; brought its window to the front\n"},
      {"the backlog is full", 1, FALSE,
       "swirlywoo2: already running; could not reach its window\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket_.c_str(), sizeof address.sun_path - 1);
    const auto* at = reinterpret_cast<const sockaddr*>(&address);
    ASSERT_EQ(bind(listening, at, sizeof address), 0);
    ASSERT_EQ(listen(listening, 0), 0);
    std::vector<int> waiting;
    for (int i = 0; i < c.waiting; ++i) {
      waiting.push_back(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
      ASSERT_EQ(connect(waiting.back(), at, sizeof address), 0);
    }

    const SecondStart second = StartSecond();
    EXPECT_TRUE(second.found) << "someone listens: a second window would be one too many";
    EXPECT_EQ(second.brought, c.brought);
    EXPECT_EQ(second.said, c.said);

    for (int fd : waiting) close(fd);
    close(listening);
    unlink(socket_.c_str());
  }
}

TEST_F(SingleInstance, ARequestWakesTheSleepingLoopAndBringsTheWindowForward) {
  close(Connect("front\n"));
  harness::Loop();
  EXPECT_EQ(device_->broughtForward, 1);
  EXPECT_EQ(device_->sleptOut, 0) << "woken by the request, not by the time";
}

// More idle connections than are kept, one that closes silently and one
// with another request: only the front request counts, and it still comes.
TEST_F(SingleInstance, OnlyAFrontRequestBringsTheWindowForward) {
  std::vector<int> idle;
  for (int i = 0; i < 20; ++i) idle.push_back(Connect(""));
  close(Connect(""));
  close(Connect("hello\n"));
  harness::Loop();
  EXPECT_EQ(device_->broughtForward, 0);
  EXPECT_EQ(device_->sleptOut, 1);

  close(Connect("front\n"));
  harness::Loop();
  EXPECT_EQ(device_->broughtForward, 1);
  for (int fd : idle) close(fd);
}

}  // namespace
