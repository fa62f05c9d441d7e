// The registry file on disk: reading it, checking its folder, and storing
// it so that a failure at any step leaves the previous file as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host::registry {

// The file's text; an empty string when the file does not exist. Nothing
// when it cannot be read whole: it is not a regular file (a FIFO, a
// device, a folder), it is longer than kMaxFileBytes, or a read fails.
std::optional<std::string> ReadRegistryFileText(const std::string& path);

// Creates the folder of the file (of the file a symbolic link at `path`
// names) with its parents and proves it writable by creating and removing
// a file in it.
bool PrepareRegistryFolder(const std::string& path);

// Stores through symbolic links to the file they name. Refuses to replace
// anything but a regular file its owner left writable. First removes the
// temporary files that killed stores left beside it, then writes a
// temporary file in the same folder with the previous file's mode (and its
// owner and group where the process may set them; 0600 for a first file),
// syncs it, renames it over the file and syncs the folder. The file's other
// hard links keep the previous text. False when the new file is not in
// place; up to the rename the previous file is untouched and the temporary
// file is removed.
bool StoreRegistryFileText(const std::string& path, std::string_view text);

// Test hook: makes the next stores fail at the given step, as a full disk,
// a failing device, a signal or a lost rename would.
enum class StoreFault {
  kNone,
  kLockInterrupted,  // the lock of the temporary file is interrupted once
  kHalfWritten,      // the write stops after half the bytes
  kSyncFile,
  kRename,
  kAfterRename,  // the folder's sync and the close: the new file is whole and in place
};
void SetStoreFault(StoreFault fault);

}  // namespace host::registry
