// Records of the repaints, sounds and drawing the rules ask for, which the
// stand-ins in stand_ins.cpp answer without a window.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace game_test {

struct Call {
  std::string name;
  std::vector<std::int64_t> args;
  bool operator==(const Call&) const = default;
};

// Shows a call in failure messages as name(arg, ...).
void PrintTo(const Call& call, std::ostream* out);

// Every recorded call, oldest first.
extern std::vector<Call> calls;

// Runs inside every repaint request (InvalidateDesignRect,
// InvalidateTopBand), after it is recorded: stands for the painter pass
// that the request runs at once.
extern std::function<void()> onRepaint;

// The recorded calls of one name.
std::vector<Call> CallsNamed(const std::string& name);

// Starts a case from program start: fresh play state, stored record, layout
// values and layers; the stand-ins in `ruleRequests`, no calls recorded.
void ResetWorld();

}  // namespace game_test
