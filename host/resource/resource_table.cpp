/*
 * Keeps a view of the installed resource table and searches it from the front, so the first match
 * wins when entries repeat. The view owns nothing: the array must outlive the lookups and the
 * pointers they return.
 */
#include <cstring>

#include "host/resource.h"

namespace host {

namespace {
std::span<const ResourceEntry> installedTable;
}

void SetResourceTable(std::span<const ResourceEntry> table) { installedTable = table; }

const ResourceEntry* FindResource(ResourceType type, std::uint32_t id) {
  for (const ResourceEntry& e : installedTable) {
    if (e.type == type && e.id == id) return &e;
  }
  return nullptr;
}

const ResourceEntry* FindNamedResource(const char* customType, const char* name) {
  for (const ResourceEntry& e : installedTable) {
    // Entries lacking either string are passed over first, because strcmp needs non-null pointers;
    // the caller's two strings must be non-null as well.
    if (e.type == ResourceType::Custom && e.customType != nullptr && e.name != nullptr &&
        std::strcmp(e.customType, customType) == 0 && std::strcmp(e.name, name) == 0) {
      return &e;
    }
  }
  return nullptr;
}

}  // namespace host
