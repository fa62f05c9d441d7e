// Windows, the message queue, painting, timers, accelerators and icons.
#include <algorithm>
#include <cstring>

#include "host/core/core_state.h"
#include "host/crt.h"
#include "host/gdi.h"

namespace host::core {

namespace {
// Runs the windows of a program on one screen: messages are queued, handed out by GetMessageW and
// delivered by calling the window procedure directly. One CoreState is shared by it all, reached
// as state at first and through State() further down. Invalidating adds to a window's update
// region; GetMessageW turns a region that is not empty into WM_PAINT, BeginPaint takes it as the
// clip and EndPaint reports what was drawn to the backend. A handle is a plain Window pointer,
// looked up among the live windows before use. A handler may destroy its window, so code after
// SendMessageW has to check again.
CoreState state;

Window* LiveWindow(HWND window) {
  // Compares addresses and does not read through the handle, so a stale or foreign one simply
  // gives null.
  for (const auto& w : state.windows) {
    if (w.get() == window && !w->destroyed) return w.get();
  }
  return nullptr;
}

void InvalidateAll(Window& w) {
  // A hidden window collects nothing here; Show adds the whole screen when it first becomes
  // visible.
  if (w.visible) w.update.Add(ClientRect());
}

// The part of a paint's clip that was written to since it began.
Region Drawn(const DeviceContext& paint) {
  Region written;
  // The query covers the bounding box of the clip. When it returns false the whole clip is
  // reported, which can be more than was drawn.
  if (!pixel_writes::WrittenSince(paint.paintMark, state.framebuffer->serial, 0, 0,
                                  paint.clip.Bounds(), written)) {
    return paint.clip;
  }
  Region drawn;
  // The bounding box can hold gaps that are not in the clip. With clip rectangles spanning x 0..10
  // and 20..30, a write at x 15 lies inside the bounds but is dropped here.
  for (const RECT& c : paint.clip.Rects()) {
    Region part = written;
    part.IntersectWith(c);
    drawn.Add(part);
  }
  return drawn;
}
}  // namespace

CoreState& State() { return state; }

void ResetState(const device::DeviceOptions& options, std::unique_ptr<Backend> backend) {
  // Has to come first: it joins the watcher thread, which holds a raw pointer to the backend that
  // the next assignment destroys.
  ForgetInstances();
  state = CoreState{};
  // A size of zero or less becomes 1, so the framebuffer has at least one pixel.
  state.screenWidth = std::max(1, options.screenWidth);
  state.screenHeight = std::max(1, options.screenHeight);
  state.tickMs = options.tickMs;
  state.startTick = options.startTick;
  state.instanceFolder = options.instanceFolder;
  state.framebuffer = std::make_unique<Bitmap>(state.screenWidth, state.screenHeight);
  state.backend = std::move(backend);
}

Window* MainWindow() {
  for (const auto& w : state.windows) {
    if (!w->destroyed) return w.get();
  }
  return nullptr;
}

bool IsLiveWindow(HWND window) { return LiveWindow(window) != nullptr; }

RECT ClientRect() { return RECT{0, 0, state.screenWidth, state.screenHeight}; }

void Enqueue(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG msg;
  msg.hwnd = window;
  msg.message = message;
  msg.wParam = wParam;
  msg.lParam = lParam;
  // The time is that of queueing, not the moment GetMessageW hands the message out.
  msg.time = GetTickCount();
  state.queue.push_back(msg);
}

void TurnScreen() {
  std::swap(state.screenWidth, state.screenHeight);
  Bitmap& fb = *state.framebuffer;
  Bitmap turned(state.screenWidth, state.screenHeight);
  // Only the overlap of both shapes is kept, anchored at the top left. Going from 240 by 320 to
  // 320 by 240 copies 240 rows of 240 pixels.
  for (int y = 0; y < std::min(fb.height, turned.height); ++y) {
    std::copy_n(fb.Row(y), std::min(fb.width, turned.width), turned.Row(y));
  }
  // Resized in place: open paint contexts keep pointing at the framebuffer.
  fb.width = turned.width;
  fb.height = turned.height;
  // The old pixels move into the temporary and are freed with it, while the Bitmap object and its
  // serial stay the same.
  fb.pixels.swap(turned.pixels);
  pixel_writes::Written(fb.serial, RECT{0, 0, fb.width, fb.height});
  if (state.backend) state.backend->ScreenResized();
  for (const auto& w : state.windows) {
    if (w->destroyed) continue;
    w->rect = ClientRect();
    // InvalidateAll adds nothing to a hidden window, so this cut is what keeps such a window's
    // pending region inside the new screen.
    w->update.IntersectWith(ClientRect());
    InvalidateAll(*w);
  }
  if (Window* w = MainWindow()) {
    SendMessageW(w, WM_SETTINGCHANGE, 0, 0);
    // The first message may have destroyed the window, so it is looked up again before the second.
    if (IsLiveWindow(w)) SendMessageW(w, WM_WINDOWPOSCHANGED, 0, 0);
  }
}

}  // namespace host::core

namespace host {

using namespace core;

namespace {

std::u16string Text(LPCWSTR s) { return s == nullptr ? std::u16string() : std::u16string(s); }

Window* Live(HWND window) { return IsLiveWindow(window) ? window : nullptr; }

// Without a backend time stands at 0. SetTimer makes a due time of at least 1, so no timer expires
// then.
std::uint64_t Now() { return State().backend ? State().backend->NowMs() : 0; }

void Show(Window& w) {
  w.visible = true;
  // Only the first showing asks for a full paint; a later one relies on what is still in the
  // update region.
  if (!w.everShown) {
    w.everShown = true;
    w.update.Add(ClientRect());
  }
}

// The timer that expires first, if any.
std::pair<Window*, Timer*> EarliestTimer() {
  // The pointers lead into the timers vector and hold only until a timer is added or removed. On
  // equal due times the first one found wins.
  std::pair<Window*, Timer*> best{nullptr, nullptr};
  for (const auto& w : State().windows) {
    if (w->destroyed) continue;
    for (Timer& t : w->timers) {
      if (best.second == nullptr || t.dueMs < best.second->dueMs) best = {w.get(), &t};
    }
  }
  return best;
}

Window* WindowToPaint() {
  for (const auto& w : State().windows) {
    if (!w->destroyed && w->visible && !w->update.Empty()) return w.get();
  }
  return nullptr;
}

void Release(GdiObject* object) {
  // The count stops at zero, so an unmatched release cannot make it negative.
  if (object != nullptr && object->selectedCount > 0) --object->selectedCount;
}

template <class T>
T* Stock(int index, ObjectKind kind) {
  HGDIOBJ object = GetStockObject(index);
  // The kind is checked before the downcast, because GetStockObject returns the common base type.
  return object != nullptr && object->kind == kind ? static_cast<T*>(object) : nullptr;
}

}  // namespace

WORD RegisterClassW(const WNDCLASSW* windowClass) {
  CoreState& s = State();
  if (windowClass == nullptr || windowClass->lpszClassName == nullptr ||
      windowClass->lpfnWndProc == nullptr) {
    return 0;
  }
  std::u16string name = windowClass->lpszClassName;
  // A name can be registered once; a second attempt returns 0 and leaves the first class in place.
  if (std::find(s.classNames.begin(), s.classNames.end(), name) != s.classNames.end()) return 0;
  s.classNames.push_back(name);
  // Both vectors grow together: CreateWindowExW finds a name's index in classNames and uses it in
  // classes. The returned number is that index plus one, which leaves 0 for failure.
  s.classes.push_back(*windowClass);
  return static_cast<WORD>(s.classes.size());
}

HWND CreateWindowExW(DWORD, LPCWSTR className, LPCWSTR windowName, DWORD style, int, int, int, int,
                     HWND, HMENU, HINSTANCE, void* param) {
  CoreState& s = State();
  std::u16string name = Text(className);
  auto found = std::find(s.classNames.begin(), s.classNames.end(), name);
  if (found == s.classNames.end()) return nullptr;
  const WNDCLASSW& cls = s.classes[static_cast<std::size_t>(found - s.classNames.begin())];
  auto window = std::make_unique<Window>();
  window->proc = cls.lpfnWndProc;
  window->className = name;
  window->title = Text(windowName);
  window->icon = cls.hIcon;
  // The position and size arguments are ignored, and a window starts out covering the whole
  // screen.
  window->rect = ClientRect();
  Window* w = window.get();
  // The window joins the list before WM_CREATE, since the handler may already set timers or send
  // messages with the handle, and those calls accept live windows only.
  s.windows.push_back(std::move(window));
  if (SendMessageW(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(param)) == -1) {
    DestroyWindow(w);
    return nullptr;
  }
  // The handler can also have destroyed the window without returning -1.
  if (!IsLiveWindow(w)) return nullptr;
  ListenForInstances(*w);
  if (s.backend) s.backend->WindowCreated(*w);
  if ((style & WS_VISIBLE) != 0) Show(*w);
  return w;
}

BOOL ShowWindow(HWND window, int showCommand) {
  Window* w = Live(window);
  if (w == nullptr) return FALSE;
  BOOL wasVisible = w->visible ? TRUE : FALSE;
  if (showCommand == SW_HIDE) {
    w->visible = false;
  } else {
    Show(*w);
  }
  return wasVisible;
}

BOOL GetWindowRect(HWND window, RECT* rect) {
  Window* w = Live(window);
  if (w == nullptr || rect == nullptr) return FALSE;
  *rect = w->rect;
  return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
  Window* w = Live(window);
  if (w == nullptr) return FALSE;
  w->rect = RECT{x, y, x + width, y + height};
  // The new rectangle is stored first, so a handler that asks GetWindowRect sees it.
  SendMessageW(w, WM_WINDOWPOSCHANGED, 0, 0);
  // The message may have destroyed the window.
  if (repaint != FALSE && IsLiveWindow(w)) InvalidateAll(*w);
  return TRUE;
}

BOOL DestroyWindow(HWND window) {
  Window* w = Live(window);
  if (w == nullptr) return FALSE;
  // Sent while the window still counts as live, so the handler can call KillTimer and the like
  // with its handle.
  SendMessageW(w, WM_DESTROY, 0, 0);
  // The object is only marked and stays in the list, so w remains valid here and in callers that
  // still hold it.
  w->destroyed = true;
  w->visible = false;
  w->timers.clear();
  w->update.Clear();
  auto& q = State().queue;
  // Drops what is still queued for the window. A pending quit survives, because it is a flag in
  // CoreState and not a queue entry.
  q.erase(std::remove_if(q.begin(), q.end(), [w](const MSG& m) { return m.hwnd == w; }), q.end());
  if (MainWindow() == nullptr) StopListening();
  if (State().backend) State().backend->WindowDestroyed();
  return TRUE;
}

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM, LPARAM) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    // Taking and dropping the update region is the point: if it stayed, GetMessageW would hand out
    // WM_PAINT again and again.
    if (BeginPaint(window, &paint) != nullptr) EndPaint(window, &paint);
  }
  return 0;
}

HWND FindWindowW(LPCWSTR className, LPCWSTR windowName) {
  CoreState& s = State();
  // Windows of this process come first, and a null name matches any window here.
  for (const auto& w : s.windows) {
    if (w->destroyed) continue;
    if (className != nullptr && w->className != className) continue;
    if (windowName != nullptr && w->title != windowName) continue;
    return w.get();
  }
  // Another process is found only if it listens under the same class name and title, as the socket
  // path is a hash of both.
  if (!ConnectToInstance(className, windowName)) return nullptr;
  // This object represents the other instance's window and is not put in s.windows. Live rejects
  // it, so most calls fail on it, while SetForegroundWindow recognises it by address.
  if (!s.remoteWindow) s.remoteWindow = std::make_unique<Window>();
  return s.remoteWindow.get();
}

BOOL SetForegroundWindow(HWND window) {
  CoreState& s = State();
  if (window != nullptr && window == s.remoteWindow.get()) {
    // The request closes the connection, so another one needs a new FindWindowW first.
    return AskInstanceToFront() ? TRUE : FALSE;
  }
  return IsLiveWindow(window) ? TRUE : FALSE;
}

int GetSystemMetrics(int index) {
  const CoreState& s = State();
  switch (index) {
    case SM_CXSCREEN:
      return s.screenWidth;
    case SM_CYSCREEN:
      return s.screenHeight;
    case SM_CYCAPTION:
      // Both sides must be below 480 for the small caption: 240 by 320 gives 26, while 480 by 640
      // gives 52.
      return s.screenWidth < 480 && s.screenHeight < 480 ? 26 : 52;
    default:
      return 0;
  }
}

// The window always covers the whole device screen: there is no task bar,
// input-panel button or start icon to hide.
BOOL SHFullScreen(HWND, DWORD) { return TRUE; }

int MessageBoxW(HWND, LPCWSTR text, LPCWSTR caption, UINT type) {
  Backend* backend = State().backend.get();
  std::string t = ToUtf8(Text(text));
  std::string c = ToUtf8(Text(caption));
  // With no device to ask, a yes/no question is answered with no and other boxes with OK. The low
  // four bits of type select the buttons.
  if (backend == nullptr) return (type & 0xF) == MB_YESNO ? IDNO : IDOK;
  return backend->ShowMessageBox(c, t, type);
}

BOOL GetMessageW(MSG* msg, HWND, UINT, UINT) {
  CoreState& s = State();
  if (msg == nullptr) return -1;
  // The order sets the priority: queued messages, then quit, then painting, then timers. The loop
  // sleeps only when none of them is ready.
  for (;;) {
    if (s.backend) s.backend->Poll();
    PollInstances();
    if (!s.queue.empty()) {
      *msg = s.queue.front();
      s.queue.pop_front();
      if (msg->message == WM_KEYDOWN || msg->message == WM_KEYUP) {
        // Key state changes when the message is taken, not when it is queued, so
        // TranslateAcceleratorW sees the modifiers as they were at that point of the input.
        s.keyHeld[msg->wParam & 0xFF] = msg->message == WM_KEYDOWN;
      }
      return TRUE;
    }
    if (s.quitPosted) {
      s.quitPosted = false;
      *msg = MSG{};
      msg->message = WM_QUIT;
      msg->wParam = static_cast<WPARAM>(s.quitCode);
      msg->time = GetTickCount();
      return FALSE;
    }
    // The update region is left alone here. WM_PAINT therefore comes back until BeginPaint clears
    // it.
    if (Window* w = WindowToPaint()) {
      *msg = MSG{};
      msg->hwnd = w;
      msg->message = WM_PAINT;
      msg->time = GetTickCount();
      return TRUE;
    }
    std::uint64_t now = Now();
    auto [w, t] = EarliestTimer();
    if (t != nullptr && t->dueMs <= now) {
      *msg = MSG{};
      msg->hwnd = w;
      msg->message = WM_TIMER;
      msg->wParam = t->id;
      msg->lParam = reinterpret_cast<LPARAM>(t->callback);
      msg->time = GetTickCount();
      ++s.timerExpiries;
      // Missed expiries coalesce into this one.
      t->dueMs += t->periodMs;
      // Example with a period of 500 and a due time of 1000: taken at 1200, the next is due at
      // 1500 and keeps the rhythm; taken at 1700, 1500 has already passed and the next is due at
      // 2200.
      if (t->dueMs <= now) t->dueMs = now + t->periodMs;
      return TRUE;
    }
    if (!s.backend) {
      // No device: nothing can ever arrive.
      PostQuitMessage(0);
      // The next pass finds the quit flag and returns WM_QUIT.
      continue;
    }
    // Sleeps until the earliest timer is due, or with no time limit if there is none, then starts
    // over with Poll.
    s.backend->Wait(t != nullptr ? std::optional<std::uint64_t>(t->dueMs) : std::nullopt);
  }
}

BOOL TranslateMessage(const MSG* msg) {
  return msg != nullptr && (msg->message == WM_KEYDOWN || msg->message == WM_KEYUP) ? TRUE : FALSE;
}

LRESULT DispatchMessageW(const MSG* msg) {
  if (msg == nullptr) return 0;
  if (msg->message == WM_TIMER && msg->lParam != 0) {
    // Only a callback that a live timer was set with is called: a posted
    // WM_TIMER with any other lParam must not jump to an arbitrary address.
    Window* w = Live(msg->hwnd);
    // A timer killed after its message was taken is not found below, and the message is dropped.
    if (w == nullptr) return 0;
    for (const Timer& t : w->timers) {
      if (t.id == msg->wParam && reinterpret_cast<LPARAM>(t.callback) == msg->lParam) {
        t.callback(w, WM_TIMER, msg->wParam, GetTickCount());
        // Returns at once, because the callback may have set or killed timers and so invalidated
        // the loop over them.
        return 0;
      }
    }
    return 0;
  }
  return SendMessageW(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

void PostQuitMessage(int exitCode) {
  // Sets a flag instead of queueing, so messages already waiting are delivered before WM_QUIT.
  State().quitPosted = true;
  State().quitCode = exitCode;
}

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // A null window is accepted; such a message goes through the queue, but SendMessageW delivers it
  // to nobody.
  if (window != nullptr && !IsLiveWindow(window)) return FALSE;
  Enqueue(window, message, wParam, lParam);
  return TRUE;
}

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Live(window);
  if (w == nullptr || w->proc == nullptr) return 0;
  // Runs the procedure at once, nested inside the caller and ahead of anything queued.
  return w->proc(w, message, wParam, lParam);
}

HACCEL LoadAcceleratorsW(HINSTANCE, std::uintptr_t tableId) {
  CoreState& s = State();
  for (const auto& [id, table] : s.accelerators) {
    // A table is loaded once per id. It sits behind a unique_ptr, so the handle stays valid when
    // the list grows.
    if (id == tableId) return table.get();
  }
  const ResourceEntry* entry =
      FindResource(ResourceType::Accelerator, static_cast<std::uint32_t>(tableId));
  if (entry == nullptr || entry->data == nullptr) return nullptr;
  auto table = std::make_unique<AcceleratorTable>();
  // A trailing piece shorter than one entry is ignored.
  for (std::size_t at = 0; at + sizeof(AcceleratorEntry) <= entry->size;
       at += sizeof(AcceleratorEntry)) {
    AcceleratorEntry e;
    std::memcpy(&e, entry->data + at, sizeof e);
    table->entries.push_back(e);
  }
  s.accelerators.emplace_back(tableId, std::move(table));
  return s.accelerators.back().second.get();
}

int TranslateAcceleratorW(HWND window, HACCEL table, MSG* msg) {
  if (table == nullptr || msg == nullptr || msg->message != WM_KEYDOWN || !IsLiveWindow(window)) {
    return 0;
  }
  const auto& held = State().keyHeld;
  constexpr WPARAM kShift = 0x10;
  constexpr WPARAM kAlt = 0x12;
  for (const AcceleratorEntry& e : table->entries) {
    if ((e.flags & FVIRTKEY) == 0 || e.key != msg->wParam) continue;
    // Modifiers must match exactly: an entry with only FCONTROL does not fire while Shift is held
    // too.
    if (((e.flags & FCONTROL) != 0) != held[VK_CONTROL]) continue;
    if (((e.flags & FSHIFT) != 0) != held[kShift]) continue;
    if (((e.flags & FALT) != 0) != held[kAlt]) continue;
    // The high word 1 marks the command as coming from an accelerator: command 5 is sent as
    // 0x10005.
    SendMessageW(window, WM_COMMAND, static_cast<WPARAM>(MAKELPARAM(e.command, 1)), 0);
    return 1;
  }
  return 0;
}

HICON LoadIconW(HINSTANCE, std::uintptr_t iconId) {
  CoreState& s = State();
  for (const auto& [id, icon] : s.icons) {
    if (id == iconId) return icon.get();
  }
  auto id32 = static_cast<std::uint32_t>(iconId);
  const ResourceEntry* entry = FindResource(ResourceType::Icon, id32);
  if (entry == nullptr) {
    // A group names its icons; the first one present stands for the group.
    const ResourceEntry* group = FindResource(ResourceType::GroupIcon, id32);
    if (group != nullptr && group->data != nullptr && group->size >= 2) {
      std::uint16_t count = 0;
      std::memcpy(&count, group->data, 2);
      // The group is a 16-bit count followed by 16-bit icon ids, and the size check guards against
      // a count that is too large. With count 3 but size 6, ids are read at offsets 2 and 4, and
      // the third is skipped.
      for (std::size_t i = 0; i < count && 2 + 2 * i + 2 <= group->size && entry == nullptr; ++i) {
        std::uint16_t member = 0;
        std::memcpy(&member, group->data + 2 + 2 * i, 2);
        entry = FindResource(ResourceType::Icon, member);
      }
    }
  }
  if (entry == nullptr || entry->data == nullptr) return nullptr;
  auto icon = std::make_unique<Icon>();
  icon->png = entry->data;
  icon->size = entry->size;
  s.icons.emplace_back(iconId, std::move(icon));
  return s.icons.back().second.get();
}

BOOL InvalidateRect(HWND window, const RECT* rect, BOOL) {
  Window* w = window == nullptr ? MainWindow() : Live(window);
  if (w == nullptr) return FALSE;
  if (!w->visible) return TRUE;
  // The rectangle is cut to the screen, so one entirely outside adds no area to paint.
  w->update.Add(rect == nullptr ? ClientRect() : IntersectRects(*rect, ClientRect()));
  return TRUE;
}

BOOL UpdateWindow(HWND window) {
  Window* w = Live(window);
  if (w == nullptr) return FALSE;
  if (w->visible && !w->update.Empty()) SendMessageW(w, WM_PAINT, 0, 0);
  return TRUE;
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
  CoreState& s = State();
  Window* w = Live(window);
  if (w == nullptr || paint == nullptr) return nullptr;
  auto dc = std::make_unique<DeviceContext>();
  dc->bitmap = s.framebuffer.get();
  dc->windowContext = true;
  dc->clipped = true;
  // The region is copied before it is cleared below. Whatever is invalidated during the paint then
  // counts for the next WM_PAINT.
  dc->clip = w->update;
  dc->clip.IntersectWith(ClientRect());
  // Taken before any drawing, as EndPaint reports only the writes made after this mark.
  dc->paintMark = pixel_writes::Mark();
  dc->brush = Stock<Brush>(WHITE_BRUSH, ObjectKind::Brush);
  dc->pen = Stock<Pen>(BLACK_PEN, ObjectKind::Pen);
  // Counts the stock objects as selected, matched by the releases in EndPaint.
  if (dc->brush != nullptr) ++dc->brush->selectedCount;
  if (dc->pen != nullptr) ++dc->pen->selectedCount;
  w->update.Clear();
  *paint = PAINTSTRUCT{};
  paint->hdc = dc.get();
  paint->rcPaint = dc->clip.Bounds();
  // The list owns the context from here until EndPaint erases it, and paint->hdc is valid for that
  // time.
  s.paintContexts.push_back(std::move(dc));
  return paint->hdc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* paint) {
  CoreState& s = State();
  if (paint == nullptr) return FALSE;
  auto found = std::find_if(s.paintContexts.begin(), s.paintContexts.end(),
                            [paint](const auto& dc) { return dc.get() == paint->hdc; });
  // A second EndPaint for the same paint finds nothing and returns FALSE.
  if (found == s.paintContexts.end()) return FALSE;
  DeviceContext& dc = **found;
  Release(dc.brush);
  Release(dc.pen);
  Release(dc.font);
  // Must run before the erase, which destroys the context that dc refers to.
  if (s.backend) s.backend->FramebufferChanged(Drawn(dc));
  s.paintContexts.erase(found);
  return TRUE;
}

std::uintptr_t SetTimer(HWND window, std::uintptr_t id, UINT periodMs, TIMERPROC callback) {
  Window* w = Live(window);
  if (w == nullptr) return 0;
  // The period is at least 1 and at least one device tick: asking for 10 ms with a tick of 50
  // gives 50. A period of 0 would leave the timer due forever in GetMessageW.
  std::uint32_t period = std::max<std::uint32_t>({periodMs, 1, State().tickMs});
  std::uint64_t due = Now() + period;
  for (Timer& t : w->timers) {
    if (t.id == id) {
      // Setting an id again replaces the timer and restarts its wait from now.
      t = Timer{id, period, due, callback};
      return id == 0 ? 1 : id;
    }
  }
  w->timers.push_back(Timer{id, period, due, callback});
  return id == 0 ? 1 : id;
}

BOOL KillTimer(HWND window, std::uintptr_t id) {
  Window* w = Live(window);
  if (w == nullptr) return FALSE;
  auto found =
      std::find_if(w->timers.begin(), w->timers.end(), [id](const Timer& t) { return t.id == id; });
  if (found == w->timers.end()) return FALSE;
  w->timers.erase(found);
  return TRUE;
}

}  // namespace host
