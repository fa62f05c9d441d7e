// The drawing library's object bookkeeping, for these tests only.
#include <array>

#include "host/internal/objects.h"

namespace host {
namespace {
// One counter per kind, indexed by the kind's value, so Count must stay above every real kind.
std::array<std::size_t, static_cast<std::size_t>(ObjectKind::Count)> g_live{};
}

void CountObjectCreated(ObjectKind kind) { ++g_live[static_cast<std::size_t>(kind)]; }
void CountObjectDeleted(ObjectKind kind) { --g_live[static_cast<std::size_t>(kind)]; }
std::size_t LiveObjectCount(ObjectKind kind) { return g_live[static_cast<std::size_t>(kind)]; }

// An object still selected somewhere is refused and stays counted.
BOOL DeleteObject(HGDIOBJ object) {
  if (object == nullptr || object->stock || object->selectedCount > 0) return FALSE;
  // The kind is read here because delete ends the object.
  CountObjectDeleted(object->kind);
  delete object;
  return TRUE;
}
}  // namespace host
