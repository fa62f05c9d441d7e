// The single-instance handshake between desktop windows: the first
// instance listens on a per-user socket named after its window class and
// title; a second start connects and writes one request. A watcher thread
// of the first sleeps on the socket and its connections and, when a request
// arrives, wakes the message loop through the device, which then brings the
// window to the front: the loop itself never touches the sockets, and with
// no second start nothing is accepted at all. Headless runs take no part.
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "host/core/core_state.h"

namespace host::core {

namespace {

constexpr char kFrontRequest[] = "front\n";

constexpr std::size_t kMaxWaitingConnections = 16;

void StopWatcher();

struct Sockets {
  ~Sockets() { StopWatcher(); }
  int listening = -1;
  std::string path;      // of the listening socket, removed when it closes
  int stopWatcher = -1;  // written to end the watcher; it holds the reading end
  std::thread watcher;
  std::atomic<bool> frontRequested{false};
  int toFirst = -1;  // our connection to a running first instance
};
Sockets sockets;

void StopWatcher() {
  if (!sockets.watcher.joinable()) return;
  const char stop = 's';
  ssize_t written = write(sockets.stopWatcher, &stop, 1);
  static_cast<void>(written);  // the pipe is new: one byte always fits
  sockets.watcher.join();
}

bool SharesInstances() { return State().backend != nullptr && State().backend->SharesInstances(); }

void CloseFd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

bool PrivateFolder(const std::string& folder) {
  struct stat info {};
  return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
         (info.st_mode & 077) == 0;
}

std::string SocketPath(LPCWSTR className, LPCWSTR windowName) {
  std::string folder =
      State().instanceFolder.empty() ? device::DefaultInstanceFolder() : State().instanceFolder;
  if (folder.empty()) return {};
  std::string key = ToUtf8(className != nullptr ? className : u"") + '\n' +
                    ToUtf8(windowName != nullptr ? windowName : u"");
  std::uint64_t hash = 0xcbf29ce484222325ull;  // FNV-1a
  for (char c : key) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
  char name[48];
  std::snprintf(name, sizeof name, "/swirlywoo2-%016llx.sock",
                static_cast<unsigned long long>(hash));
  std::string path = folder + name;
  return path.size() < sizeof(sockaddr_un::sun_path) ? path : std::string();
}

sockaddr_un Address(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return address;
}

// A connected socket to whoever listens on path, or -1.
int Connect(const std::string& path) {
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return -1;
  sockaddr_un address = Address(path);
  int result = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  // A full backlog (EAGAIN) still means someone is listening, though the
  // socket stays unconnected and nothing sent on it arrives.
  if (result != 0 && errno != EAGAIN) CloseFd(fd);
  return fd;
}

// The watcher: accepts connections and reads their requests, sleeping in
// poll until one of them, or the stop pipe, has something.
void Watch(int listening, int stop, std::function<void()> wake) {
  std::vector<int> accepted;  // connections whose request has not arrived yet
  std::vector<pollfd> fds;
  for (;;) {
    fds.assign({{stop, POLLIN, 0}, {listening, POLLIN, 0}});
    for (int fd : accepted) fds.push_back({fd, POLLIN, 0});
    if (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (fds[0].revents != 0) break;
    bool front = false;
    for (std::size_t i = accepted.size(); i-- > 0;) {
      if (fds[2 + i].revents == 0) continue;
      char buffer[16];
      ssize_t n = recv(accepted[i], buffer, sizeof buffer, 0);
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
      if (n > 0 && std::memchr(buffer, 'f', static_cast<std::size_t>(n)) != nullptr) front = true;
      close(accepted[i]);
      accepted.erase(accepted.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (fds[1].revents != 0) {
      for (int fd;
           (fd = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;) {
        if (accepted.size() >= kMaxWaitingConnections) {
          close(accepted.front());
          accepted.erase(accepted.begin());
        }
        accepted.push_back(fd);
      }
    }
    if (front) {
      sockets.frontRequested = true;
      wake();
    }
  }
  for (int fd : accepted) close(fd);
  close(stop);
}

}  // namespace

void ListenForInstances(const Window& window) {
  if (sockets.listening >= 0 || !SharesInstances()) return;
  std::string path = SocketPath(window.className.c_str(), window.title.c_str());
  if (path.empty()) return;
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return;
  sockaddr_un address = Address(path);
  auto bindIt = [&] {
    return bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  };
  bool bound = bindIt();
  if (!bound && errno == EADDRINUSE) {
    // Left behind by an instance that ended without removing it?
    int probe = Connect(path);
    if (probe < 0) {
      unlink(path.c_str());
      bound = bindIt();
    }
    CloseFd(probe);
  }
  int stop[2];
  if (!bound || listen(fd, 8) != 0 || pipe2(stop, O_CLOEXEC) != 0) {
    if (bound) unlink(path.c_str());
    CloseFd(fd);
    return;
  }
  sockets.listening = fd;
  sockets.path = path;
  sockets.stopWatcher = stop[1];
  sockets.frontRequested = false;
  Backend* backend = State().backend.get();
  sockets.watcher = std::thread(Watch, fd, stop[0], [backend] { backend->WakeUp(); });
}

void StopListening() {
  StopWatcher();
  CloseFd(sockets.stopWatcher);
  if (sockets.listening >= 0) unlink(sockets.path.c_str());
  CloseFd(sockets.listening);
  sockets.path.clear();
}

void ForgetInstances() {
  StopListening();
  CloseFd(sockets.toFirst);
}

bool ConnectToInstance(LPCWSTR className, LPCWSTR windowName) {
  if (!SharesInstances()) return false;
  std::string path = SocketPath(className, windowName);
  if (path.empty()) return false;
  int fd = Connect(path);
  if (fd < 0) return false;
  CloseFd(sockets.toFirst);
  sockets.toFirst = fd;
  return true;
}

bool AskInstanceToFront() {
  if (sockets.toFirst < 0) return false;
  // One try: a request that would block or finds no connection (a full
  // backlog, a first instance that just ended) is not delivered.
  const ssize_t written =
      send(sockets.toFirst, kFrontRequest, sizeof kFrontRequest - 1, MSG_NOSIGNAL);
  CloseFd(sockets.toFirst);
  const bool delivered = written == static_cast<ssize_t>(sizeof kFrontRequest - 1);
  std::fputs(delivered ? "swirlywoo2: already running; brought its window to the front\n"
                       : "swirlywoo2: already running; could not reach its window\n",
             stderr);
  return delivered;
}

void PollInstances() {
  if (!sockets.frontRequested.load(std::memory_order_relaxed)) return;
  if (sockets.frontRequested.exchange(false) && State().backend) State().backend->BringToFront();
}

}  // namespace host::core

namespace host::device {

std::string DefaultInstanceFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/' && core::PrivateFolder(runtime)) return runtime;
  std::string folder = "/tmp/swirlywoo2-" + std::to_string(getuid());
  mkdir(folder.c_str(), 0700);
  return core::PrivateFolder(folder) ? folder : std::string();
}

}  // namespace host::device
