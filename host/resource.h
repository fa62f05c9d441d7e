// The program's resource table: pictures, sounds, icons, the accelerator
// table and named custom resources, looked up by numeric identifier.
//
// The table is data linked into the program (see resources/); the launcher
// installs it before the program starts. Tests may install their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "host/types.h"

namespace host {

enum class ResourceType : std::uint16_t {
  Bitmap = 2,       // a ResourcePicture (below)
  Icon = 3,         // PNG bytes
  Accelerator = 9,  // AcceleratorEntry records
  GroupIcon = 14,   // uint16 count, then that many uint16 icon identifiers
  Wave = 100,       // a RIFF WAVE file
  Custom = 200,     // named by customType and name
};

// One accelerator: virtual key with modifier flags, giving a WM_COMMAND.
inline constexpr BYTE FVIRTKEY = 0x01;
inline constexpr BYTE FSHIFT = 0x04;
inline constexpr BYTE FCONTROL = 0x08;
inline constexpr BYTE FALT = 0x10;
struct AcceleratorEntry {
  BYTE flags;
  WORD key;
  WORD command;
};

// A picture: width x height pixels, each a native 32-bit word 0x00RRGGBB
// (the top byte zero), rows from the top, no padding. The drawing library
// reads the pixels in place.
struct ResourcePicture {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::span<const std::uint32_t> pixels;
};

struct ResourceEntry {
  ResourceType type;
  std::uint32_t id;          // 0 for a named custom resource
  const char* customType;    // Custom only, e.g. "CEUX"
  const char* name;          // Custom only, e.g. "HI_RES_AWARE"
  const std::uint8_t* data;  // the bytes of every type but Bitmap
  std::size_t size;
  ResourcePicture picture = {};  // Bitmap only
};

void SetResourceTable(std::span<const ResourceEntry> table);
const ResourceEntry* FindResource(ResourceType type, std::uint32_t id);
const ResourceEntry* FindNamedResource(const char* customType, const char* name);

// Defined by the program's resource library; the launcher installs it.
std::span<const ResourceEntry> ProgramResourceTable();

}  // namespace host
