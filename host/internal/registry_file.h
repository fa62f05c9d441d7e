// Where the registry hive lives. The launcher sets the file before the
// program starts; the first registry call reads it.
#pragma once

#include <string>

namespace host::registry {

void SetRegistryFile(const std::string& path);
const std::string& RegistryFile();

}  // namespace host::registry
