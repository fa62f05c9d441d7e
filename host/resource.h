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
  Bitmap = 2,       // a picture record (below)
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

// A picture record: this header, then width x height pixels as native
// 32-bit words 0x00RRGGBB (the top byte zero), rows from the top, no
// padding. The generator writes the pixels of each picture 16-byte aligned,
// the way the drawing library reads them in place.
struct PictureHeader {
  char magic[4];  // kPictureMagic
  std::uint32_t width;
  std::uint32_t height;
  std::uint32_t reserved;  // 0
};
inline constexpr char kPictureMagic[4] = {'S', 'W', 'P', 'X'};

struct ResourceEntry {
  ResourceType type;
  std::uint32_t id;        // 0 for a named custom resource
  const char* customType;  // Custom only, e.g. "CEUX"
  const char* name;        // Custom only, e.g. "HI_RES_AWARE"
  const std::uint8_t* data;
  std::size_t size;
};

void SetResourceTable(std::span<const ResourceEntry> table);
const ResourceEntry* FindResource(ResourceType type, std::uint32_t id);
const ResourceEntry* FindNamedResource(const char* customType, const char* name);

// Defined by the program's resource library; the launcher installs it.
std::span<const ResourceEntry> ProgramResourceTable();

}  // namespace host
