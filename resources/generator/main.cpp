// The art generator: draws every picture of both sets, synthesises the
// sounds, makes the icons, the accelerator table and the marker, and packs
// them into one blob with a C++ table pointing into it.
//
//   swirly_resgen --table DIR    writes DIR/resource_blob.bin, resource_blob.S
//                                and resource_table.cpp
//   swirly_resgen --contact DIR  writes DIR/contact-normal.png and
//                                contact-double.png for reviewing the art
#include <cstdio>
#include <cstring>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "resources/art/game_art.h"
#include "resources/art/picture.h"
#include "resources/generator/contact_sheet.h"
#include "resources/generator/render.h"
#include "resources/generator/sounds.h"
#include "resources/resource_ids.h"

namespace {

struct Blob {
  std::vector<std::uint32_t> pixels;  // every picture's pixels
  std::vector<std::uint8_t> bytes;    // the other resources
  std::string entries;                // C++ initialisers of the table

  // Appends a picture's pixels at a 16-byte boundary and records its entry.
  void AddPicture(std::uint32_t id, const resgen::Image& image) {
    AlignPixels();
    const std::vector<std::uint32_t> words = resgen::EncodePicture(image);
    entries += "    {ResourceType::Bitmap, " + std::to_string(id) +
               ", nullptr, nullptr, nullptr, 0, {" + std::to_string(image.width) + ", " +
               std::to_string(image.height) + ", {swirly_picture_pixels + " +
               std::to_string(pixels.size()) + ", " + std::to_string(words.size()) + "}}},\n";
    pixels.insert(pixels.end(), words.begin(), words.end());
  }
  // Appends data at a 16-byte boundary and records its table entry.
  void Add(const char* type, std::uint32_t id, const std::vector<std::uint8_t>& data) {
    while (bytes.size() % 16 != 0) bytes.push_back(0);
    entries += "    {ResourceType::" + std::string(type) + ", " + std::to_string(id) +
               ", nullptr, nullptr, swirly_resource_bytes + " + std::to_string(bytes.size()) +
               ", " + std::to_string(data.size()) + "},\n";
    bytes.insert(bytes.end(), data.begin(), data.end());
  }
  void AlignPixels() {
    while (pixels.size() % (16 / sizeof(std::uint32_t)) != 0) pixels.push_back(0);
  }
};

bool WriteFile(const std::string& path, const void* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  out.close();
  if (!out) std::fprintf(stderr, "swirly_resgen: cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

void AddPictures(Blob& blob, std::span<const art::Picture> pictures) {
  for (const art::Picture& picture : pictures) {
    if (picture.normalId != 0) {
      blob.AddPicture(picture.normalId, resgen::RenderPicture(picture, false));
    }
    if (picture.doubleId != 0 && !resgen::IsShared(picture)) {
      blob.AddPicture(picture.doubleId, resgen::RenderPicture(picture, true));
    }
  }
}

bool WriteTable(const std::string& dir) {
  Blob blob;
  AddPictures(blob, art::GameScreenPictures());
  AddPictures(blob, art::MenuPictures());
  for (int i = 0; i < resgen::kEffectCount; ++i) {
    blob.Add("Wave", resid::kEffectWaveIds[static_cast<std::size_t>(i)], resgen::EffectWave(i));
  }
  std::vector<std::uint8_t> group;
  group.push_back(static_cast<std::uint8_t>(resid::kAppIcons.size()));
  group.push_back(0);
  for (std::size_t i = 0; i < resid::kAppIcons.size(); ++i) {
    blob.Add("Icon", resid::kAppIcons[i],
             resgen::EncodePngWithAlpha(resid::kAppIconSizes[i], art::DrawAppIcon));
    group.push_back(static_cast<std::uint8_t>(resid::kAppIcons[i] & 0xFF));
    group.push_back(static_cast<std::uint8_t>(resid::kAppIcons[i] >> 8));
  }
  blob.Add("GroupIcon", resid::kAppIconGroup, group);

  // The pixels first, then the other resources, each part 16-byte aligned.
  blob.AlignPixels();
  const std::size_t pixelBytes = blob.pixels.size() * sizeof(std::uint32_t);
  const std::string blobPath = dir + "/resource_blob.bin";
  std::vector<std::uint8_t> file(pixelBytes);
  std::memcpy(file.data(), blob.pixels.data(), pixelBytes);
  file.insert(file.end(), blob.bytes.begin(), blob.bytes.end());
  if (!WriteFile(blobPath, file.data(), file.size())) return false;
  const std::string assembly =
      "  .section .rodata\n"
      "  .balign 16\n"
      "  .globl swirly_picture_pixels\n"
      "  .type swirly_picture_pixels, @object\n"
      "swirly_picture_pixels:\n"
      "  .incbin \"" +
      blobPath + "\", 0, " + std::to_string(pixelBytes) +
      "\n"
      "  .size swirly_picture_pixels, . - swirly_picture_pixels\n"
      "  .balign 16\n"
      "  .globl swirly_resource_bytes\n"
      "  .type swirly_resource_bytes, @object\n"
      "swirly_resource_bytes:\n"
      "  .incbin \"" +
      blobPath + "\", " + std::to_string(pixelBytes) +
      "\n"
      "  .size swirly_resource_bytes, . - swirly_resource_bytes\n"
      "  .section .note.GNU-stack,\"\",@progbits\n";
  const std::string table =
      "// Generated by swirly_resgen from the art sources; do not edit.\n"
      "#include <cstdint>\n"
      "#include <span>\n\n"
      "#include \"host/resource.h\"\n\n"
      "extern \"C\" const std::uint32_t swirly_picture_pixels[];\n"
      "extern \"C\" const std::uint8_t swirly_resource_bytes[];\n\n"
      "namespace host {\n"
      "namespace {\n\n"
      "constexpr AcceleratorEntry kAccelerators[] = {\n"
      "    {FVIRTKEY | FCONTROL, 'A', " +
      std::to_string(resid::kCommandCtrlA) +
      "},\n"
      "    {FVIRTKEY | FCONTROL, 'Q', " +
      std::to_string(resid::kCommandCtrlQ) +
      "},\n"
      "};\n"
      "constexpr std::uint8_t kHiResAware[] = {1, 0};\n\n"
      "const ResourceEntry kTable[] = {\n" +
      blob.entries + "    {ResourceType::Accelerator, " + std::to_string(resid::kMainAccelerators) +
      ", nullptr, nullptr, reinterpret_cast<const std::uint8_t*>(kAccelerators), "
      "sizeof kAccelerators},\n"
      "    {ResourceType::Custom, 0, \"CEUX\", \"HI_RES_AWARE\", kHiResAware, sizeof "
      "kHiResAware},\n"
      "};\n\n"
      "}  // namespace\n\n"
      "std::span<const ResourceEntry> ProgramResourceTable() { return kTable; }\n\n"
      "}  // namespace host\n";
  return WriteFile(dir + "/resource_blob.S", assembly.data(), assembly.size()) &&
         WriteFile(dir + "/resource_table.cpp", table.data(), table.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--table") == 0) return WriteTable(argv[2]) ? 0 : 1;
  if (argc == 3 && std::strcmp(argv[1], "--contact") == 0) {
    return resgen::WriteContactSheets(argv[2]) ? 0 : 1;
  }
  std::fprintf(stderr, "usage: swirly_resgen --table DIR | --contact DIR\n");
  return 2;
}
