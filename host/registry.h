// The registry: HKEY_CURRENT_USER kept in one registry-export text file.
//
// Values are held in memory once the file is read; a key handle that was
// written to stores the whole hive when it is closed (RegCloseKey), through
// a temporary file renamed over the old one, so a failed store leaves the
// previous file intact.
#pragma once

#include "host/types.h"

namespace host {

inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_FILE_NOT_FOUND = 2;
inline constexpr LONG ERROR_ACCESS_DENIED = 5;
inline constexpr LONG ERROR_INVALID_HANDLE = 6;
inline constexpr LONG ERROR_INVALID_DATA = 13;
inline constexpr LONG ERROR_MORE_DATA = 234;
inline constexpr LONG ERROR_WRITE_FAULT = 29;

inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;

inline constexpr DWORD KEY_ALL_ACCESS = 0xF003F;
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// The predefined root key.
extern const HKEY HKEY_CURRENT_USER;

// Fails when the registry file's folder cannot be created or written.
LONG RegCreateKeyExW(HKEY parent, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options,
                     DWORD access, void* security, HKEY* result, DWORD* disposition);
// data may be null to ask for the size. A buffer smaller than the value
// receives nothing and the call returns ERROR_MORE_DATA. A value not found
// is ERROR_FILE_NOT_FOUND, or ERROR_INVALID_DATA when the registry file
// had lines or values that could not be read (it may be one of them).
LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, DWORD* reserved, DWORD* type, BYTE* data,
                      DWORD* size);
LONG RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data,
                    DWORD size);
// Stores the hive when the key was written to; the store's failure is the
// result.
LONG RegCloseKey(HKEY key);

}  // namespace host
