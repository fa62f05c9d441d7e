// Fonts of the drawing library, inside the layer: how a font description
// resolves to font files and how its glyphs are rendered.
//
// A description's face name, cell height and weight go through fontconfig,
// which gives a sorted list of faces: the first is the font itself, the
// rest supply glyphs the first lacks, in that order. A positive height is
// the cell (the face's ascent plus descent), a negative one the em, 0 the
// default 15 px cell; heights beyond 1000 px are clamped. A weight of 0 or
// less is normal; an empty face name is "Tahoma". Glyphs come from the
// outlines (never the embedded bitmaps) as 8-bit grayscale coverage, and
// are cached, so the same text renders to the same pixels every time.
// Advances are the face's design widths in 1/64 pixel, not hinted or
// rounded per glyph, which is what the game's text rectangles were made for.
// A bold weight (600 and up) whose face has regular-weight outlines (as
// fonts-wine's bold Tahoma has) gets its outlines thickened to a bold stem.
// Faces and glyphs are shared by every font of the same description.
// When no face at all can be used, one line goes to stderr (once) and
// every text of that font has no glyphs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/internal/objects.h"

namespace host::text {

// Where Debian's fonts-wine puts its Tahoma-compatible faces, outside
// fontconfig's own folders.
inline constexpr const char* kWineFontFolder = "/usr/share/wine/fonts";

struct FontSources {
  std::vector<std::string> folders{kWineFontFolder};  // added to the font set
  bool systemFonts = true;                            // also the system's font configuration
};

// Fonts created from now on resolve against these sources; fonts created
// before keep the faces they have. The default is FontSources{}.
void UseFontSources(const FontSources& sources);

// One rendered glyph. Coverage is row-major, width x rows, 0 (none) to
// 255 (full). All values are device pixels.
struct Glyph {
  int advance = 0;  // pen movement to the next glyph, 1/64 device pixel
  int left = 0;     // from the pen position to the bitmap's left column
  int top = 0;      // from the baseline up to the bitmap's top row
  int width = 0;
  int rows = 0;
  std::vector<std::uint8_t> coverage;
};

// The faces of font, or of the default font (15 px cell, normal weight,
// "Tahoma") for nullptr. Never null; it may hold no usable face.
FontFaces& FacesOf(const Font* font);

// Line metrics of the primary face, device pixels; 0 without a face.
int CellHeight(const FontFaces& faces);
int Ascent(const FontFaces& faces);

// The face a whole text is drawn in, so that no word mixes faces: the
// primary face (0) when it has every character, else the first face of
// the fallback order that has them all, else the one that has the most.
// Line breaks are never drawn and so do not count.
int FaceFor(FontFaces& faces, std::u32string_view text);

// The glyph for a code point, from face if it has it, else from the first
// face after it (then before it) that has it, else face's missing-glyph
// shape; an empty glyph without a face.
const Glyph& GlyphOf(FontFaces& faces, char32_t codePoint, int face = 0);

// The file the glyph for codePoint comes from; empty when none has it.
std::string FaceFileOf(FontFaces& faces, char32_t codePoint, int face = 0);

}  // namespace host::text
