// The registry file on disk: reading it, checking its folder, and storing
// it so that a failure at any step leaves the previous file as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host::registry {

// The file's text, at most kMaxFileBytes: a longer file is cut back to its
// last whole line within the limit. An empty string when the file does not
// exist; nothing when it exists but cannot be read.
std::optional<std::string> ReadRegistryFileText(const std::string& path);

// Creates the file's folder with its parents and proves it writable by
// creating and removing a file in it.
bool PrepareRegistryFolder(const std::string& path);

// Writes a temporary file in the same folder, syncs it, renames it over
// `path` and syncs the folder. False on any failure; up to the rename the
// previous file is untouched and the temporary file is removed.
bool StoreRegistryFileText(const std::string& path, std::string_view text);

// Test hook: makes the next stores fail at the given step, as a full disk,
// a failing device or a lost rename would.
enum class StoreFault {
  kNone,
  kHalfWritten,  // the write stops after half the bytes
  kSyncFile,
  kRename,
  kSyncFolder,  // after the rename: the new file is complete and in place
};
void SetStoreFault(StoreFault fault);

}  // namespace host::registry
