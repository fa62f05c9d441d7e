// The headless device: a virtual clock that moves only when the script
// says so, input and message-box answers from the device script, and
// screenshots on request.
#include <charconv>
#include <cstdio>
#include <deque>
#include <functional>
#include <sstream>

#include "host/core/core_state.h"
#include "host/crt.h"

namespace host::core {

namespace {

constexpr WPARAM kStylusHeld = 0x0001;  // MK_LBUTTON

// Runs the script from inside the program's own message loop: each `Wait` carries out one small
// piece and returns, so the program handles the resulting messages before the next piece. A
// pending `wait` comes first, then the follow-up steps of earlier commands, then a new script
// line.
class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(device::HeadlessOptions options) : options_(std::move(options)) {
    if (!options_.log) {
      // With a default in place, `Log` can call the function without testing it.
      options_.log = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
    }
  }

  std::uint64_t NowMs() override { return now_; }
  void Sleep(std::uint32_t ms) override { Advance(ms); }
  bool SharesInstances() const override { return false; }

  // Outside a `wait` command the next timer is ignored and the clock stands still. During one, the
  // clock stops at each expiry: with `wait 100` from 0 and a timer due at 30, the first call moves
  // to 30 and returns so that the timer can be delivered. When the next expiry lies past 100, the
  // clock moves to 100 and the wait is over. An expiry exactly at the end still comes before it.
  void Wait(std::optional<std::uint64_t> nextDueMs) override {
    if (waitUntil_) {
      if (nextDueMs && *nextDueMs <= *waitUntil_) {
        // An expiry already past leaves the clock alone; the unsigned difference would otherwise
        // wrap to a huge step.
        if (*nextDueMs > now_) Advance(*nextDueMs - now_);
        return;
      }
      if (*waitUntil_ > now_) Advance(*waitUntil_ - now_);
      waitUntil_.reset();
      return;
    }
    if (!steps_.empty()) {
      auto step = std::move(steps_.front());
      steps_.pop_front();
      step();
      return;
    }
    std::optional<std::string> line;
    // A missing reader counts as a script that has ended, and after the end the reader is not
    // called again.
    if (!ended_ && options_.nextLine) line = options_.nextLine();
    if (!line) {
      if (!ended_) Log("end of script");
      ended_ = true;
      // Posted again each time the program waits on after the end.
      PostQuitMessage(0);
      return;
    }
    Run(*line);
  }

  int ShowMessageBox(const std::string& title, const std::string& text, UINT type) override {
    // The low four bits of the type select the set of buttons.
    bool yesNo = (type & 0xF) == MB_YESNO;
    int answer = yesNo ? IDNO : IDOK;
    // Each box uses up one queued answer, even an OK box, whose result is fixed. In a yes/no box
    // anything but yes means no, as does an empty queue.
    if (!answers_.empty()) {
      int given = answers_.front();
      answers_.pop_front();
      if (yesNo) {
        answer = given == IDYES ? IDYES : IDNO;
      }
    }
    const char* name = answer == IDYES ? "yes" : answer == IDNO ? "no" : "ok";
    Log("message box \"" + OneLine(title) + "\" \"" + OneLine(text) + "\" -> " + name);
    return answer;
  }

 private:
  static std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) {
      if (c == '\n') {
        out += "\\n";
      } else if (c != '\r') {
        out += c;
      }
    }
    return out;
  }

  void Log(const std::string& line) { options_.log("device: " + line); }

  // At most the first kLoggedChars characters of a line, cut between two
  // UTF-8 sequences, so that a huge stray line cannot flood the log.
  static std::string Shortened(const std::string& line) {
    constexpr std::size_t kLoggedChars = 200;
    std::size_t end = 0;
    for (std::size_t chars = 0; end < line.size() && chars < kLoggedChars; ++chars) {
      // Bytes of the form 10xxxxxx continue a UTF-8 sequence, so they are taken along with its
      // first byte and not counted.
      ++end;
      while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) ++end;
    }
    return end < line.size() ? line.substr(0, end) + " ..." : line;
  }

  // The callback takes 32 bits, so a longer move is reported in parts. `now_` already holds the
  // final time at the first of them.
  void Advance(std::uint64_t ms) {
    now_ += ms;
    while (ms > 0 && options_.clockAdvanced) {
      auto part = static_cast<std::uint32_t>(std::min<std::uint64_t>(ms, 0xFFFFFFFFu));
      options_.clockAdvanced(part);
      ms -= part;
    }
  }

  static bool Number(const std::string& word, long long low, long long high, long long& value) {
    const char* end = word.data() + word.size();
    // The whole word must be a decimal number, so "12x", "+5" and values too large for the type
    // are refused.
    auto [ptr, error] = std::from_chars(word.data(), end, value);
    return error == std::errc() && ptr == end && value >= low && value <= high;
  }

  static void Post(UINT message, WPARAM wParam, LPARAM lParam) {
    // Input is dropped when there is no live window.
    if (Window* w = MainWindow()) Enqueue(w, message, wParam, lParam);
  }

  bool Point(const std::vector<std::string>& words, LPARAM& point) const {
    long long x = 0;
    long long y = 0;
    // The limits follow the current screen size, so after a `turn` the ranges of x and y are
    // swapped.
    if (words.size() != 3 || !Number(words[1], 0, State().screenWidth - 1, x) ||
        !Number(words[2], 0, State().screenHeight - 1, y)) {
      return false;
    }
    point = MAKELPARAM(static_cast<int>(x), static_cast<int>(y));
    return true;
  }

  static bool Key(const std::string& word, WPARAM& key) {
    static const std::pair<const char*, WPARAM> names[] = {
        {"return", VK_RETURN}, {"escape", VK_ESCAPE}, {"left", VK_LEFT},
        {"up", VK_UP},         {"right", VK_RIGHT},   {"down", VK_DOWN}};
    for (const auto& [name, vk] : names) {
      if (word == name) {
        key = vk;
        return true;
      }
    }
    long long v = 0;
    // Besides the six names, a key can be given as its decimal virtual key code.
    if (!Number(word, 1, 254, v)) return false;
    key = static_cast<WPARAM>(v);
    return true;
  }

  void Run(const std::string& raw) {
    // Everything from '#' on is a comment, even within a file name.
    std::string line = raw.substr(0, raw.find('#'));
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.empty()) return;
    std::string text;
    for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
    std::function<void()> action = Parse(words, line);
    if (!action) {
      Log("ignored: " + Shortened(text));
      return;
    }
    // Logged before it runs, so that any lines the action causes follow their command.
    Log(text);
    action();
  }

  // The command's action, or an empty one for a command it cannot run.
  std::function<void()> Parse(const std::vector<std::string>& words, const std::string& line) {
    const std::string& command = words[0];
    LPARAM point = 0;
    bool single = words.size() == 1;
    if (command == "tap" && Point(words, point)) {
      return [this, point] {
        stylusDown_ = true;
        Post(WM_LBUTTONDOWN, kStylusHeld, point);
        // The release waits for a later `Wait`, which gives the program time to handle the press
        // first. The same holds for `key` below.
        steps_.push_back([this, point] {
          stylusDown_ = false;
          Post(WM_LBUTTONUP, 0, point);
        });
      };
    }
    if (command == "down" && Point(words, point)) {
      return [this, point] {
        stylusDown_ = true;
        Post(WM_LBUTTONDOWN, kStylusHeld, point);
      };
    }
    if (command == "move" && Point(words, point)) {
      return [this, point] { Post(WM_MOUSEMOVE, stylusDown_ ? kStylusHeld : 0, point); };
    }
    if (command == "up" && Point(words, point)) {
      return [this, point] {
        stylusDown_ = false;
        Post(WM_LBUTTONUP, 0, point);
      };
    }
    WPARAM key = 0;
    if (command == "key" && words.size() == 2 && Key(words[1], key)) {
      return [this, key] {
        Post(WM_KEYDOWN, key, 1);
        steps_.push_back([key] { Post(WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u)); });
      };
    }
    long long ms = 0;
    if (command == "wait" && words.size() == 2 && Number(words[1], 0, 0xFFFFFFFFLL, ms)) {
      // Only the target is set here; the following `Wait` calls move the clock.
      return [this, ms] { waitUntil_ = now_ + static_cast<std::uint64_t>(ms); };
    }
    if (command == "shot" && words.size() >= 2) {
      // The name is cut from the line itself, not from the words, to keep its inner spaces: "shot
      // my  pic.png" writes "my  pic.png".
      std::size_t start = line.find_first_not_of(" \t", line.find("shot") + 4);
      std::size_t end = line.find_last_not_of(" \t\r\n");
      std::string file = line.substr(start, end - start + 1);
      return [this, file] {
        if (!device::WritePng(device::Framebuffer(), file))
          Log("shot failed: cannot write " + file);
      };
    }
    if (command == "answer" && words.size() == 2) {
      const std::string& a = words[1];
      int answer = a == "yes" ? IDYES : a == "no" ? IDNO : a == "ok" ? IDOK : 0;
      // An unknown answer makes the command ignored and queues nothing.
      if (answer == 0) return {};
      return [this, answer] { answers_.push_back(answer); };
    }
    if ((command == "deactivate" || command == "activate") && single) {
      WPARAM activation = command == "activate" ? WA_ACTIVE : WA_INACTIVE;
      return [activation] {
        // Sent directly, unlike the stylus and key messages, which go through the queue.
        if (Window* w = MainWindow()) SendMessageW(w, WM_ACTIVATE, activation, 0);
      };
    }
    if (command == "turn" && single) return [] { TurnScreen(); };
    if (command == "close" && single) {
      return [] {
        if (Window* w = MainWindow()) DestroyWindow(w);
      };
    }
    return {};
  }

  device::HeadlessOptions options_;
  std::uint64_t now_ = 0;
  // Clock time at which the running `wait` ends; empty when none is running.
  std::optional<std::uint64_t> waitUntil_;
  std::deque<std::function<void()>> steps_;
  // Answers for coming message boxes, oldest first, so `answer` must come before the command that
  // opens the box.
  std::deque<int> answers_;
  bool stylusDown_ = false;
  bool ended_ = false;
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend(device::HeadlessOptions options) {
  return std::make_unique<HeadlessBackend>(std::move(options));
}

}  // namespace host::core
