#include "host/text/fonts.h"

#include "host/internal/utf.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace host {
namespace text {

// A font description's height reduced to what the faces need.
inline constexpr LONG kDefaultCellHeight = 15;  // device pixels
inline constexpr LONG kLargestHeight = 1000;    // device pixels; larger requests are clamped
inline constexpr LONG kBoldWeight = 600;        // from here on a description asks for bold

// Stem widths of the letter l, in em: a bold face's outlines reach the
// first; thinner ones are thickened to the second. fonts-wine's bold
// Tahoma carries its weight only in the embedded bitmaps and has the
// regular outlines, so without this its bold text would look regular.
inline constexpr long kBoldStemMin = 130;     // thousandths of an em
inline constexpr long kBoldStemTarget = 170;  // thousandths of an em

struct FreeTypeLibrary {
  FreeTypeLibrary() {
    if (FT_Init_FreeType(&handle) != 0) handle = nullptr;
  }
  ~FreeTypeLibrary() {
    if (handle != nullptr) FT_Done_FreeType(handle);
  }
  FreeTypeLibrary(const FreeTypeLibrary&) = delete;
  FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;
  FT_Library handle = nullptr;
};

// One face of a file at one character size, with the glyphs rendered so far.
struct SizedFace {
  SizedFace(FT_Face f, std::string path) : face(f), file(std::move(path)) {}
  ~SizedFace() { FT_Done_Face(face); }
  SizedFace(const SizedFace&) = delete;
  SizedFace& operator=(const SizedFace&) = delete;

  const Glyph& Render(FT_UInt index);
  // For `own`, an inverted exclamation mark that stands on the baseline as
  // an i does (fonts-wine's Tahoma has such a one): the face's exclamation
  // mark turned upside down and hung from the x-height, in the place and
  // advance of `own`. Any other glyph as Render draws it.
  const Glyph& RenderInvertedExclamation(FT_UInt own);

  FT_Face face;
  std::string file;
  FT_Pos thickenX = 0;                        // added stem width, 1/64 device pixel
  FT_Pos thickenY = 0;                        // added bar height, 1/64 device pixel
  std::unordered_map<FT_UInt, Glyph> glyphs;  // node-based: references stay valid

 private:
  // Loads the outline of a glyph into the face's slot, thickened for bold.
  bool LoadOutline(FT_UInt index);
  // Renders the slot's outline into g's coverage.
  void Rasterise(Glyph& g);
};

bool SizedFace::LoadOutline(FT_UInt index) {
  // Outlines, not the embedded 1-bit bitmaps FreeType would prefer; hinted
  // only vertically, so that shapes keep the horizontal places their
  // fractional advances give them.
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return false;
  FT_GlyphSlot slot = face->glyph;
  if ((thickenX != 0 || thickenY != 0) && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    // Grows right and up, so the left side bearing and the baseline stay.
    FT_Outline_EmboldenXY(&slot->outline, thickenX, thickenY);
    FT_Outline_Translate(&slot->outline, thickenX / 2, thickenY / 2);
  }
  return true;
}

void SizedFace::Rasterise(Glyph& g) {
  FT_GlyphSlot slot = face->glyph;
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0) return;
  const FT_Bitmap& bm = slot->bitmap;
  if (bm.pixel_mode != FT_PIXEL_MODE_GRAY || bm.buffer == nullptr) return;
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  g.width = static_cast<int>(bm.width);
  g.rows = static_cast<int>(bm.rows);
  g.coverage.resize(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.rows));
  const int grays = std::max(2, static_cast<int>(bm.num_grays));
  for (int y = 0; y < g.rows; ++y) {
    const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
    for (int x = 0; x < g.width; ++x) {
      g.coverage[static_cast<std::size_t>(y) * g.width + x] =
          static_cast<std::uint8_t>(row[x] * 255 / (grays - 1));
    }
  }
}

const Glyph& SizedFace::Render(FT_UInt index) {
  auto [it, inserted] = glyphs.try_emplace(index);
  Glyph& g = it->second;
  if (!inserted || !LoadOutline(index)) return g;
  // The unhinted advance (16.16) in 1/64 pixel: hinting rounds every
  // advance to whole pixels, which widens small text by several percent.
  g.advance = static_cast<int>((face->glyph->linearHoriAdvance + 512) >> 10);
  Rasterise(g);
  return g;
}

namespace {

FT_BBox OutlineBox(FT_Face face) {
  FT_BBox box{};
  if (face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
    FT_Outline_Get_CBox(&face->glyph->outline, &box);
  }
  return box;
}

// Rounds a distance in 1/64 pixel to whole pixels, so that a moved outline
// keeps the rows its hinting gave it.
FT_Pos WholePixels(FT_Pos distance) { return (distance + 32) & ~FT_Pos{63}; }

}  // namespace

const Glyph& SizedFace::RenderInvertedExclamation(FT_UInt own) {
  const FT_UInt mark = FT_Get_Char_Index(face, U'!');
  const FT_UInt x = FT_Get_Char_Index(face, U'x');
  if (mark == 0 || x == 0 || FT_Load_Glyph(face, own, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0 ||
      OutlineBox(face).yMin < 0) {
    return Render(own);
  }
  // Kept apart from `own` drawn as it is, which glyph indices never reach.
  auto [it, inserted] = glyphs.try_emplace(own | 0x80000000u);
  Glyph& g = it->second;
  if (!inserted || !LoadOutline(x)) return g;
  const FT_Pos xHeight = OutlineBox(face).yMax;
  if (!LoadOutline(own)) return g;
  g.advance = static_cast<int>((face->glyph->linearHoriAdvance + 512) >> 10);
  const FT_BBox place = OutlineBox(face);
  if (!LoadOutline(mark) || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return g;
  FT_Outline* outline = &face->glyph->outline;
  FT_Matrix halfTurn{-0x10000, 0, 0, -0x10000};
  FT_Outline_Transform(outline, &halfTurn);
  const FT_BBox turned = OutlineBox(face);
  FT_Outline_Translate(outline,
                       WholePixels((place.xMin + place.xMax - turned.xMin - turned.xMax) / 2),
                       WholePixels(xHeight - turned.yMax));
  Rasterise(g);
  return g;
}

// The per-line metrics a cell height asks of one face.
struct SizeChoice {
  FT_F26Dot6 charSize = 0;  // em size, 1/64 device pixel
  int cellHeight = 0;       // device pixels
  int ascent = 0;           // device pixels
};

// The platform sizes a positive height as the whole cell (the face's
// Windows ascent plus descent) and a negative one as the em alone.
SizeChoice ChooseSize(FT_Face face, LONG height) {
  long ascender = face->ascender;
  long descender = -face->descender;
  if (auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
      os2 != nullptr && os2->usWinAscent + os2->usWinDescent > 0) {
    ascender = os2->usWinAscent;
    descender = os2->usWinDescent;
  }
  const long em = std::max<long>(1, face->units_per_EM);
  if (ascender + descender <= 0) {
    ascender = em;
    descender = 0;
  }
  const long extent = ascender + descender;
  SizeChoice s;
  if (height > 0) {
    s.charSize = (height * em * 64 + extent / 2) / extent;
    s.cellHeight = static_cast<int>(height);
    s.ascent = static_cast<int>((height * ascender + extent / 2) / extent);
  } else {
    const long px = -static_cast<long>(height);
    s.charSize = px * 64;
    s.ascent = static_cast<int>((px * ascender + em / 2) / em);
    s.cellHeight = s.ascent + static_cast<int>((px * descender + em / 2) / em);
  }
  s.charSize = std::max<FT_F26Dot6>(64, s.charSize);
  return s;
}

// Every face opened, shared by all fonts resolved against the same sources.
// bold: the description asks for bold, so thin outlines are thickened.
struct FaceCache {
  // Opens file at the size height asks for; nullptr when FreeType cannot.
  SizedFace* OpenForHeight(const std::string& file, int index, LONG height, bool bold,
                           SizeChoice& size);
  // Opens file at an em size already chosen; nullptr when FreeType cannot.
  SizedFace* OpenAtSize(const std::string& file, int index, FT_F26Dot6 charSize, bool bold);

  std::shared_ptr<FreeTypeLibrary> library = std::make_shared<FreeTypeLibrary>();
  std::map<std::tuple<std::string, int, FT_F26Dot6, bool>, std::unique_ptr<SizedFace>> faces;
};

namespace {

FT_Face OpenFile(FT_Library library, const std::string& file, int index) {
  FT_Face face = nullptr;
  if (library == nullptr || FT_New_Face(library, file.c_str(), index, &face) != 0) return nullptr;
  if (!FT_IS_SCALABLE(face)) {
    FT_Done_Face(face);
    return nullptr;
  }
  return face;
}

// The stem of the letter l in thousandths of an em; 0 when it has none.
long StemOf(FT_Face face) {
  if (FT_Load_Char(face, U'l', FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0 ||
      face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || face->units_per_EM == 0) {
    return 0;
  }
  FT_BBox box;
  FT_Outline_Get_CBox(&face->glyph->outline, &box);
  return (box.xMax - box.xMin) * 1000 / face->units_per_EM;
}

SizedFace* Keep(FaceCache& cache, FT_Face face, const std::string& file, int index,
                FT_F26Dot6 charSize, bool bold) {
  auto key = std::make_tuple(file, index, charSize, bold);
  if (auto it = cache.faces.find(key); it != cache.faces.end()) {
    FT_Done_Face(face);
    return it->second.get();
  }
  const long stem = bold ? StemOf(face) : 0;
  if (FT_Set_Char_Size(face, 0, charSize, 72, 72) != 0) {
    FT_Done_Face(face);
    return nullptr;
  }
  auto& slot = cache.faces[key];
  slot = std::make_unique<SizedFace>(face, file);
  if (stem > 0 && stem < kBoldStemMin) {
    slot->thickenX = charSize * (kBoldStemTarget - stem) / 1000;
    slot->thickenY = slot->thickenX / 2;
  }
  return slot.get();
}

}  // namespace

SizedFace* FaceCache::OpenForHeight(const std::string& file, int index, LONG height, bool bold,
                                    SizeChoice& size) {
  FT_Face face = OpenFile(library->handle, file, index);
  if (face == nullptr) return nullptr;
  size = ChooseSize(face, height);
  return Keep(*this, face, file, index, size.charSize, bold);
}

SizedFace* FaceCache::OpenAtSize(const std::string& file, int index, FT_F26Dot6 charSize,
                                 bool bold) {
  if (auto it = faces.find(std::make_tuple(file, index, charSize, bold)); it != faces.end()) {
    return it->second.get();
  }
  FT_Face face = OpenFile(library->handle, file, index);
  if (face == nullptr) return nullptr;
  return Keep(*this, face, file, index, charSize, bold);
}

// One entry of fontconfig's sorted list, opened when first needed.
struct FaceCandidate {
  std::string file;
  int index = 0;
  FcCharSet* charset = nullptr;  // owned reference; null: ask FreeType
  SizedFace* face = nullptr;
  bool tried = false;
};

struct CachedGlyph {
  const Glyph* glyph = nullptr;
  int candidate = -1;  // the face it came from; -1: the missing-glyph shape
};

}  // namespace text

struct FontFaces {
  FontFaces() = default;
  ~FontFaces() {
    for (auto& c : candidates) {
      if (c.charset != nullptr) FcCharSetDestroy(c.charset);
    }
  }
  FontFaces(const FontFaces&) = delete;
  FontFaces& operator=(const FontFaces&) = delete;

  text::SizedFace* Face(std::size_t i) {
    text::FaceCandidate& c = candidates[i];
    if (!c.tried) {
      c.tried = true;
      c.face = cache->OpenAtSize(c.file, c.index, size.charSize, bold);
    }
    return c.face;
  }

  bool Has(std::size_t i, char32_t codePoint) {
    const text::FaceCandidate& c = candidates[i];
    if (c.charset != nullptr) return FcCharSetHasChar(c.charset, codePoint) != FcFalse;
    text::SizedFace* face = Face(i);
    return face != nullptr && FT_Get_Char_Index(face->face, codePoint) != 0;
  }

  const text::CachedGlyph& Lookup(char32_t codePoint, std::size_t first);

  std::shared_ptr<text::FaceCache> cache;
  text::SizeChoice size;
  bool bold = false;
  std::vector<text::FaceCandidate> candidates;  // [0] is the primary face, once resolved
  std::unordered_map<std::uint64_t, text::CachedGlyph> glyphs;  // by (first face, code point)
};

const text::CachedGlyph& FontFaces::Lookup(char32_t codePoint, std::size_t first) {
  auto [it, inserted] = glyphs.try_emplace((static_cast<std::uint64_t>(first) << 32) | codePoint);
  text::CachedGlyph& found = it->second;
  if (!inserted || first >= candidates.size()) return found;
  for (std::size_t n = 0; n < candidates.size(); ++n) {
    const std::size_t i = (first + n) % candidates.size();
    if (!Has(i, codePoint)) continue;
    text::SizedFace* face = Face(i);
    if (face == nullptr) continue;
    FT_UInt index = FT_Get_Char_Index(face->face, codePoint);
    if (index == 0) continue;
    found.glyph =
        codePoint == U'\u00A1' ? &face->RenderInvertedExclamation(index) : &face->Render(index);
    found.candidate = static_cast<int>(i);
    return found;
  }
  text::SizedFace* face = Face(first);
  found.glyph = &(face != nullptr ? face : Face(0))->Render(0);
  return found;
}

namespace text {
namespace {

struct FontKey {
  std::string family;
  LONG height;  // as given, after the default and the clamp
  LONG weight;  // 1..1000
  friend bool operator<(const FontKey& a, const FontKey& b) {
    return std::tie(a.family, a.height, a.weight) < std::tie(b.family, b.height, b.weight);
  }
};

FontKey KeyOf(const LOGFONTW& d) {
  FontKey key;
  key.family = ToUtf8(std::u16string_view(
      d.lfFaceName, std::find(d.lfFaceName, d.lfFaceName + LF_FACESIZE, u'\0') - d.lfFaceName));
  if (key.family.empty()) key.family = "Tahoma";
  key.height = d.lfHeight == 0 ? kDefaultCellHeight
                               : std::clamp<LONG>(d.lfHeight, -kLargestHeight, kLargestHeight);
  key.weight = d.lfWeight <= 0 ? FW_NORMAL : std::min<LONG>(d.lfWeight, 1000);
  return key;
}

// The fontconfig set and the fonts resolved in it.
class Engine {
 public:
  explicit Engine(const FontSources& sources) {
    config_ = sources.systemFonts ? FcInitLoadConfigAndFonts() : FcConfigCreate();
    if (config_ == nullptr) return;
    for (const std::string& folder : sources.folders) {
      FcConfigAppFontAddDir(config_, reinterpret_cast<const FcChar8*>(folder.c_str()));
    }
  }
  ~Engine() {
    fonts_.clear();
    for (auto& [key, set] : sorted_) FcFontSetDestroy(set);
    if (config_ != nullptr) FcConfigDestroy(config_);
  }
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const std::shared_ptr<FontFaces>& Faces(const FontKey& key) {
    auto& slot = fonts_[key];
    if (slot == nullptr) slot = Resolve(key);
    return slot;
  }

 private:
  std::shared_ptr<FontFaces> Resolve(const FontKey& key);
  void ListCandidates(const FontKey& key, std::vector<FaceCandidate>& out);
  FcFontSet* Sort(const FontKey& key);

  FcConfig* config_ = nullptr;
  std::shared_ptr<FaceCache> cache_ = std::make_shared<FaceCache>();
  std::map<FontKey, std::shared_ptr<FontFaces>> fonts_;
  // fontconfig's sorted list by family and weight: the sizes of one face
  // share it, and sorting the whole font set is the dear part of a font.
  std::map<std::pair<std::string, LONG>, FcFontSet*> sorted_;
  bool warned_ = false;
};

FcFontSet* Engine::Sort(const FontKey& key) {
  FcPattern* pattern = FcPatternCreate();
  if (pattern == nullptr) return nullptr;
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(key.family.c_str()));
  // The fallbacks, first in the order: what Tahoma lacks (Greek) and every
  // text where Tahoma is not installed. DejaVu Sans Condensed comes closest
  // to Tahoma's width and weight; DejaVu Sans where it is not installed.
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("DejaVu Sans Condensed"));
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("DejaVu Sans"));
  FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(static_cast<int>(key.weight)));
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config_, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcFontSet* set = FcFontSort(config_, pattern, FcTrue, nullptr, &result);
  FcPatternDestroy(pattern);
  return set;
}

void Engine::ListCandidates(const FontKey& key, std::vector<FaceCandidate>& out) {
  if (config_ == nullptr) return;
  FcFontSet*& set = sorted_[{key.family, key.weight}];
  if (set == nullptr) set = Sort(key);
  if (set == nullptr) return;
  for (int i = 0; i < set->nfont; ++i) {
    FcPattern* font = set->fonts[i];
    FcChar8* file = nullptr;
    FcBool scalable = FcFalse;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || file == nullptr) continue;
    if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable) continue;
    FaceCandidate c;
    c.file = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(font, FC_INDEX, 0, &c.index);
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) == FcResultMatch && charset != nullptr) {
      c.charset = FcCharSetCopy(charset);
    }
    out.push_back(std::move(c));
  }
}

std::shared_ptr<FontFaces> Engine::Resolve(const FontKey& key) {
  auto faces = std::make_shared<FontFaces>();
  faces->cache = cache_;
  faces->bold = key.weight >= kBoldWeight;
  ListCandidates(key, faces->candidates);
  // The primary face is the first that opens; it sets the size for all.
  auto& list = faces->candidates;
  auto primary = list.begin();
  for (; primary != list.end(); ++primary) {
    primary->tried = true;
    primary->face =
        cache_->OpenForHeight(primary->file, primary->index, key.height, faces->bold, faces->size);
    if (primary->face != nullptr) break;
  }
  for (auto it = list.begin(); it != primary; ++it) {
    if (it->charset != nullptr) FcCharSetDestroy(it->charset);
  }
  list.erase(list.begin(), primary);
  if (list.empty()) {
    faces->size = SizeChoice{};
    if (!warned_) {
      warned_ = true;
      std::fprintf(stderr,
                   "swirlywoo2: no usable font found (neither \"%s\" nor DejaVu Sans); "
                   "text will not be drawn\n",
                   key.family.c_str());
    }
  }
  return faces;
}

FontSources g_sources;
std::unique_ptr<Engine> g_engine;

Engine& CurrentEngine() {
  if (g_engine == nullptr) g_engine = std::make_unique<Engine>(g_sources);
  return *g_engine;
}

const Glyph kNoGlyph{};

}  // namespace

void UseFontSources(const FontSources& sources) {
  g_sources = sources;
  g_engine.reset();
}

FontFaces& FacesOf(const Font* font) {
  if (font != nullptr && font->faces != nullptr) return *font->faces;
  LOGFONTW description;
  if (font != nullptr) description = font->description;
  return *CurrentEngine().Faces(KeyOf(description));
}

int CellHeight(const FontFaces& faces) { return faces.size.cellHeight; }
int Ascent(const FontFaces& faces) { return faces.size.ascent; }

int FaceFor(FontFaces& faces, std::u32string_view text) {
  std::size_t best = 0;
  std::size_t bestCount = 0;
  for (std::size_t i = 0; i < faces.candidates.size(); ++i) {
    std::size_t count = 0;
    std::size_t needed = 0;
    for (char32_t c : text) {
      if (c == U'\n' || c == U'\r') continue;
      ++needed;
      if (faces.Has(i, c)) ++count;
    }
    if (count == needed) return static_cast<int>(i);
    if (count > bestCount) {
      best = i;
      bestCount = count;
    }
  }
  return static_cast<int>(best);
}

const Glyph& GlyphOf(FontFaces& faces, char32_t codePoint, int face) {
  const CachedGlyph& c = faces.Lookup(codePoint, static_cast<std::size_t>(std::max(0, face)));
  return c.glyph != nullptr ? *c.glyph : kNoGlyph;
}

std::string FaceFileOf(FontFaces& faces, char32_t codePoint, int face) {
  const CachedGlyph& c = faces.Lookup(codePoint, static_cast<std::size_t>(std::max(0, face)));
  return c.candidate < 0 ? std::string() : faces.candidates[c.candidate].file;
}

}  // namespace text

HFONT CreateFontIndirectW(const LOGFONTW* description) {
  if (description == nullptr) return nullptr;
  auto* font = new Font(*description);
  font->faces = text::CurrentEngine().Faces(text::KeyOf(*description));
  CountObjectCreated(ObjectKind::Font);
  return font;
}

}  // namespace host
