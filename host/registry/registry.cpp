#include "host/registry.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "host/internal/registry_file.h"
#include "host/registry/registry_store.h"
#include "host/registry/registry_text.h"

namespace host {

struct RegistryKey {
  std::u16string path;   // below HKEY_CURRENT_USER
  bool written = false;  // a value was set through this handle since it opened
};

namespace {

using registry::Hive;
using registry::RegKeyData;
using registry::RegValue;

// The platform's code for a malformed argument.
constexpr LONG kInvalidParameter = 87;

RegistryKey gRootKey;

struct Registry {
  std::string file;
  bool loaded = false;   // the hive holds the file's values
  bool damaged = false;  // the file had lines or values that could not be read
  Hive hive;
  std::vector<std::unique_ptr<RegistryKey>> handles;  // open handles, HKEY_CURRENT_USER aside
};
Registry gRegistry;

bool IsOpen(HKEY key) {
  if (key == &gRootKey) return true;
  return std::any_of(gRegistry.handles.begin(), gRegistry.handles.end(),
                     [key](const std::unique_ptr<RegistryKey>& h) { return h.get() == key; });
}

// A file that exists but cannot be read is left alone: the registry stays
// unavailable rather than replace values it never saw. So is a damaged file
// that yields no key at all: it may be anything but a registry file.
bool EnsureLoaded() {
  if (gRegistry.loaded) return true;
  if (gRegistry.file.empty()) return false;
  auto text = registry::ReadRegistryFileText(gRegistry.file);
  if (!text) return false;
  registry::ParseResult parsed = registry::ParseRegistryText(*text);
  if (!parsed.whole && parsed.hive.keys.empty() && !text->empty()) return false;
  gRegistry.hive = std::move(parsed.hive);
  gRegistry.damaged = !parsed.whole && !text->empty();  // no file reads as empty
  gRegistry.loaded = true;
  return true;
}

RegKeyData* FindOrAddKey(const std::u16string& path) {
  if (RegKeyData* key = registry::FindKey(gRegistry.hive, path)) return key;
  if (gRegistry.hive.keys.size() >= registry::kMaxKeys) return nullptr;
  gRegistry.hive.keys.push_back(RegKeyData{path, {}});
  return &gRegistry.hive.keys.back();
}

LONG Store() {
  if (!gRegistry.loaded) return ERROR_WRITE_FAULT;
  const std::string text = registry::FormatRegistryText(gRegistry.hive);
  // What the load would refuse is never stored.
  if (text.size() > registry::kMaxFileBytes ||
      !registry::StoreRegistryFileText(gRegistry.file, text)) {
    return ERROR_WRITE_FAULT;
  }
  gRegistry.damaged = false;  // the file now holds exactly the hive
  return ERROR_SUCCESS;
}

}  // namespace

const HKEY HKEY_CURRENT_USER = &gRootKey;

LONG RegCreateKeyExW(HKEY parent, LPCWSTR subKey, DWORD, LPWSTR, DWORD, DWORD, void*, HKEY* result,
                     DWORD* disposition) {
  if (result == nullptr) return kInvalidParameter;
  *result = nullptr;
  if (!IsOpen(parent)) return ERROR_INVALID_HANDLE;
  std::u16string path;
  if (!registry::JoinKeyPath(parent->path, subKey ? std::u16string_view(subKey) : u"", path)) {
    return kInvalidParameter;
  }
  if (!registry::PrepareRegistryFolder(gRegistry.file) || !EnsureLoaded()) {
    return ERROR_ACCESS_DENIED;
  }
  const bool existed = registry::FindKey(gRegistry.hive, path) != nullptr;
  if (FindOrAddKey(path) == nullptr) return ERROR_ACCESS_DENIED;
  gRegistry.handles.push_back(std::make_unique<RegistryKey>(RegistryKey{path, false}));
  *result = gRegistry.handles.back().get();
  if (disposition) *disposition = existed ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
  return ERROR_SUCCESS;
}

LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, DWORD*, DWORD* type, BYTE* data, DWORD* size) {
  if (!IsOpen(key)) return ERROR_INVALID_HANDLE;
  if (data != nullptr && size == nullptr) return kInvalidParameter;
  if (!EnsureLoaded()) return ERROR_ACCESS_DENIED;
  RegKeyData* stored = registry::FindKey(gRegistry.hive, key->path);
  const RegValue* value =
      stored ? registry::FindValue(*stored, valueName ? valueName : u"") : nullptr;
  // In a damaged file a value not found may be one that could not be read.
  if (value == nullptr) return gRegistry.damaged ? ERROR_INVALID_DATA : ERROR_FILE_NOT_FOUND;
  const auto needed = static_cast<DWORD>(value->data.size());
  if (type) *type = value->type;
  if (data != nullptr) {
    if (*size < needed) {
      *size = needed;
      return ERROR_MORE_DATA;
    }
    if (needed > 0) std::memcpy(data, value->data.data(), needed);
  }
  if (size) *size = needed;
  return ERROR_SUCCESS;
}

LONG RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD size) {
  if (!IsOpen(key)) return ERROR_INVALID_HANDLE;
  const std::u16string_view name = valueName ? valueName : u"";
  if ((data == nullptr && size > 0) || size > registry::kMaxValueBytes ||
      !registry::IsStorableName(name)) {
    return kInvalidParameter;
  }
  if (!EnsureLoaded()) return ERROR_ACCESS_DENIED;
  RegKeyData* stored = FindOrAddKey(key->path);
  if (stored == nullptr) return ERROR_ACCESS_DENIED;
  RegValue* value = registry::FindValue(*stored, name);
  if (value == nullptr) {
    if (stored->values.size() >= registry::kMaxValuesPerKey) return ERROR_ACCESS_DENIED;
    stored->values.push_back(RegValue{std::u16string(name), type, {}});
    value = &stored->values.back();
  }
  value->type = type;
  value->data.assign(data, data + size);
  key->written = true;
  return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
  if (key == &gRootKey) {
    const bool written = gRootKey.written;
    gRootKey.written = false;
    return written ? Store() : ERROR_SUCCESS;
  }
  auto& handles = gRegistry.handles;
  const auto it =
      std::find_if(handles.begin(), handles.end(),
                   [key](const std::unique_ptr<RegistryKey>& h) { return h.get() == key; });
  if (it == handles.end()) return ERROR_INVALID_HANDLE;
  const bool written = (*it)->written;
  handles.erase(it);
  return written ? Store() : ERROR_SUCCESS;
}

namespace registry {

// Writes made before the switch belong to the previous file's hive, so no
// open handle counts as written afterwards.
void SetRegistryFile(const std::string& path) {
  gRegistry.file = path;
  gRegistry.loaded = false;
  gRegistry.damaged = false;
  gRegistry.hive = Hive{};
  gRootKey.written = false;
  for (auto& handle : gRegistry.handles) handle->written = false;
}

const std::string& RegistryFile() { return gRegistry.file; }

}  // namespace registry
}  // namespace host
