// Fonts and DrawTextW: face resolution, glyph fallback, layout flags,
// background modes and clipping, checked on the pixels they produce.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "host/gdi.h"
#include "host/internal/objects.h"
#include "host/text/fonts.h"

namespace host {
namespace {

// Pixels hold red in the high byte (0xRRGGBB), while the RGB() colours set on a context hold red
// in the low byte, so the two forms must not be compared directly.
constexpr std::uint32_t kWhite = 0xFFFFFF;

// Looks for the regular file alone, in the same folder constant the font code exports. Tests that
// name Tahoma's files or rely on its glyph set skip themselves when it is absent.
bool WineTahomaInstalled() {
  return std::filesystem::exists(std::string(text::kWineFontFolder) + "/tahoma.ttf");
}

std::string FileName(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

// A positive height asks for the whole cell, a negative one for the em. The face name must be
// shorter than lfFaceName, because the copy checks no bound and adds no terminator. The caller
// owns the handle and passes it to DeleteObject or a ScopedFont.
HFONT MakeFont(LONG height, LONG weight, std::u16string face = u"Tahoma") {
  LOGFONTW d;
  d.lfHeight = height;
  d.lfWeight = weight;
  std::copy(face.begin(), face.end(), d.lfFaceName);
  return CreateFontIndirectW(&d);
}

// A memory context over its own picture, filled with one colour.
struct Surface {
  // The context keeps the address of this object's own bitmap, so a Surface has to stay where it
  // was built; a copy's context would still draw into the source's picture.
  Surface(int w, int h, std::uint32_t fill = kWhite) : bitmap(w, h) {
    std::fill(bitmap.pixels.begin(), bitmap.pixels.end(), fill);
    background = fill;
    dc.bitmap = &bitmap;
    // Transparent mode keeps the cell background out of the picture, so that every changed pixel
    // belongs to a glyph. Tests of opaque text switch the mode themselves.
    dc.backMode = TRANSPARENT;
  }
  std::uint32_t At(int x, int y) const { return bitmap.Row(y)[x]; }
  // Any difference from the fill counts, a faint anti-aliased edge as much as a solid stroke. Text
  // in exactly the fill colour would go unseen.
  bool Inked(int x, int y) const { return At(x, y) != background; }
  // Bounding box of every pixel that differs from the fill; empty if none.
  RECT Ink() const {
    // The box starts inside out, so the first inked pixel sets all four sides. Right and bottom
    // are exclusive: one pixel at (3, 4) gives {3, 4, 4, 5}. Without ink the box stays inverted
    // and is returned as a zero RECT, which tests can compare with RECT{}.
    RECT box{bitmap.width, bitmap.height, 0, 0};
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) {
        if (!Inked(x, y)) continue;
        box = RECT{std::min<LONG>(box.left, x), std::min<LONG>(box.top, y),
                   std::max<LONG>(box.right, x + 1), std::max<LONG>(box.bottom, y + 1)};
      }
    }
    return IsEmptyRect(box) ? RECT{} : box;
  }
  // The rectangle is first cut to the picture, so it may reach past the edges without reading
  // outside the pixels.
  int InkCount(const RECT& r) const {
    int n = 0;
    for (LONG y = std::max<LONG>(0, r.top); y < std::min<LONG>(bitmap.height, r.bottom); ++y) {
      for (LONG x = std::max<LONG>(0, r.left); x < std::min<LONG>(bitmap.width, r.right); ++x) {
        n += Inked(x, y) ? 1 : 0;
      }
    }
    return n;
  }
  // The rectangle is taken by value, so whatever DrawTextW writes to it is lost. Tests that need
  // the measured box of DT_CALCRECT call DrawTextW themselves. The count of -1 means the text ends
  // at its null.
  int Draw(const std::u16string& s, RECT r, UINT format) {
    return DrawTextW(&dc, s.c_str(), -1, &r, format);
  }

  Bitmap bitmap;
  DeviceContext dc;
  std::uint32_t background;
};

// Gives the test its own font, deleted at the end.
struct ScopedFont {
  // Takes over the handle. Declare it before the Surface that uses it: locals go in reverse order,
  // so the context is gone before its font is deleted.
  explicit ScopedFont(HFONT f) : font(f) {}
  ~ScopedFont() { DeleteObject(font); }
  // A copy would delete the same handle a second time.
  ScopedFont(const ScopedFont&) = delete;
  ScopedFont& operator=(const ScopedFont&) = delete;
  HFONT font;
};

// Resolves the test's fonts against other sources, and later tests' fonts
// against the default ones again.
struct ScopedFontSources {
  // Declare this before the fonts that are to use the sources, so that they are deleted before the
  // sources change back. The destructor sets the default sources, not the ones in force before, so
  // nesting two of these does not bring back the outer one.
  explicit ScopedFontSources(const text::FontSources& sources) { text::UseFontSources(sources); }
  ~ScopedFontSources() { text::UseFontSources(text::FontSources{}); }
  ScopedFontSources(const ScopedFontSources&) = delete;
  ScopedFontSources& operator=(const ScopedFontSources&) = delete;
};

TEST(FontResolution, TahomaAtTheGameHeightsAndWeightsIsWineTahoma) {
  if (!WineTahomaInstalled()) GTEST_SKIP() << "fonts-wine is not installed";
  struct Case {
    LONG height;
    LONG weight;
    const char* file;
  };
  // Weight 400 must pick the regular file, and 700 and 900 both the bold one, whatever the height.
  const Case cases[] = {
      {14, 700, "tahomabd.ttf"}, {27, 700, "tahomabd.ttf"}, {14, 400, "tahoma.ttf"},
      {27, 400, "tahoma.ttf"},   {15, 400, "tahoma.ttf"},   {29, 400, "tahoma.ttf"},
      {15, 700, "tahomabd.ttf"}, {29, 700, "tahomabd.ttf"}, {15, 900, "tahomabd.ttf"},
      {29, 900, "tahomabd.ttf"}, {18, 700, "tahomabd.ttf"}, {35, 700, "tahomabd.ttf"},
      {18, 900, "tahomabd.ttf"}, {35, 900, "tahomabd.ttf"}, {20, 400, "tahoma.ttf"},
      {39, 400, "tahoma.ttf"},   {20, 700, "tahomabd.ttf"}, {39, 700, "tahomabd.ttf"},
  };
  for (const Case& c : cases) {
    ScopedFont f(MakeFont(c.height, c.weight));
    FontFaces& faces = text::FacesOf(f.font);
    EXPECT_EQ(FileName(text::FaceFileOf(faces, U'A')), c.file) << c.height << "/" << c.weight;
    // A positive height is the whole cell, as the platform sizes it.
    EXPECT_EQ(text::CellHeight(faces), c.height);
    // The baseline lies in the lower half of the cell but leaves room for descenders: at height 15
    // the ascent must be 8 to 14.
    EXPECT_GT(text::Ascent(faces), c.height / 2);
    EXPECT_LT(text::Ascent(faces), c.height);
  }
}

// fonts-wine's bold Tahoma has the regular outlines (its weight is in the
// embedded bitmaps only), so bold must still come out heavier than regular.
TEST(FontResolution, BoldWeightsDrawHeavierThanNormal) {
  for (LONG height : {14, 15, 27, 29}) {
    // Total darkness for each weight, in the order of the weights array below.
    int ink[3] = {};
    const LONG weights[3] = {FW_NORMAL, FW_BOLD, FW_HEAVY};
    for (int w = 0; w < 3; ++w) {
      ScopedFont f(MakeFont(height, weights[w]));
      Surface s(300, 40, 0xFFFFFF);
      s.dc.font = f.font;
      s.Draw(u"Game Settings", RECT{0, 0, 300, 40}, DT_SINGLELINE);
      // Black on white leaves equal channels, so the low byte gives the coverage: a solid pixel
      // adds 255, a half-covered one about 128. Counting inked pixels instead would miss strokes
      // that got darker but not wider.
      for (std::uint32_t p : s.bitmap.pixels) ink[w] += 255 - static_cast<int>(p & 0xFF);
    }
    // Bold has to be more than a quarter darker: a regular total of 8000 needs a bold one above
    // 10000. Heavy may equal bold, since both can come from the same face.
    EXPECT_GT(ink[1], ink[0] * 5 / 4) << height;
    EXPECT_GE(ink[2], ink[1]) << height;
  }
}

TEST(FontResolution, NegativeHeightIsTheCharacterHeight) {
  ScopedFont cellFont(MakeFont(20, FW_NORMAL));
  ScopedFont emFont(MakeFont(-20, FW_NORMAL));
  // The cell of a 20 px em is taller than 20 px (the cell holds the leading).
  EXPECT_GT(text::CellHeight(text::FacesOf(emFont.font)), 20);
  EXPECT_EQ(text::CellHeight(text::FacesOf(cellFont.font)), 20);
}

TEST(FontResolution, WithoutWineFontsTahomaFallsBackToDejaVuSansCondensed) {
  // No folders are listed but the flag is set, and DejaVu is still found. The next test clears the
  // flag too and names a folder that does not exist, which leaves no font at all.
  ScopedFontSources withoutWine(text::FontSources{{}, true});
  ScopedFont normal(MakeFont(15, FW_NORMAL));
  ScopedFont bold(MakeFont(15, FW_BOLD));
  EXPECT_EQ(FileName(text::FaceFileOf(text::FacesOf(normal.font), U'A')),
            "DejaVuSansCondensed.ttf");
  EXPECT_EQ(FileName(text::FaceFileOf(text::FacesOf(bold.font), U'A')),
            "DejaVuSansCondensed-Bold.ttf");
  EXPECT_EQ(text::CellHeight(text::FacesOf(normal.font)), 15);
  // A file name alone does not show that the fallback's glyphs can be drawn, so a word is drawn as
  // well.
  Surface s(100, 30);
  s.dc.font = normal.font;
  s.Draw(u"Text", RECT{0, 0, 100, 30}, DT_SINGLELINE);
  EXPECT_GT(s.InkCount(RECT{0, 0, 100, 30}), 0);
}

TEST(FontResolution, NoUsableFontWarnsOnceAndDrawsNothing) {
  ScopedFontSources noFonts(text::FontSources{{"/nonexistent/swirly-fonts"}, false});
  // Capturing has to start before the first font is made or used, because the warning comes once
  // and could otherwise be printed before anyone listens.
  testing::internal::CaptureStderr();
  HFONT a = MakeFont(15, FW_NORMAL);
  HFONT b = MakeFont(18, FW_BOLD);
  Surface s(100, 40);
  s.dc.font = a;
  RECT r{0, 0, 100, 40};
  EXPECT_EQ(DrawTextW(&s.dc, u"Hello", -1, &r, DT_WORDBREAK), 0);
  // The null font takes the path of the default font, which must fail just as quietly: height 0,
  // no ink and no second warning.
  s.dc.font = nullptr;
  EXPECT_EQ(DrawTextW(&s.dc, u"Hello", -1, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER), 0);
  // The capture ends before the first ASSERT, so an early return cannot leave stderr redirected
  // for later tests.
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(s.Ink(), RECT{});
  // Creating a font succeeds even when no face can be found for it; the lack shows up in drawing,
  // not in the handle.
  ASSERT_NE(a, nullptr);
  EXPECT_NE(err.find("no usable font"), std::string::npos) << err;
  // The first and last match being the same place means the text occurs once. The newline count
  // below then rules out any other message.
  EXPECT_EQ(err.find("no usable font"), err.rfind("no usable font")) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  DeleteObject(a);
  DeleteObject(b);
}

TEST(FontObjects, CreatingAndDeletingFontsLeavesTheLiveCountUnchanged) {
  // Compared with a starting count rather than zero, since other fonts may already be alive in the
  // process.
  const std::size_t before = LiveObjectCount(ObjectKind::Font);
  for (int i = 0; i < 50; ++i) {
    // Heights run from 14 to 21 with alternating weights, so the count must hold for differing
    // descriptions and for repeated ones.
    HFONT f = MakeFont(14 + i % 8, i % 2 == 0 ? FW_NORMAL : FW_BOLD);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(LiveObjectCount(ObjectKind::Font), before + 1);
    EXPECT_TRUE(DeleteObject(f));
  }
  EXPECT_EQ(LiveObjectCount(ObjectKind::Font), before);
  EXPECT_EQ(CreateFontIndirectW(nullptr), nullptr);
  EXPECT_EQ(LiveObjectCount(ObjectKind::Font), before);
}

// A font gives back its description, and its line metrics put the baseline
// where DrawTextW draws it: flat-bottomed letters end on the ascent row.
TEST(FontObjects, DescriptionAndLineMetricsReadBack) {
  ScopedFont f(MakeFont(20, FW_BOLD));
  LOGFONTW d;
  // GetObjectW returns the number of bytes written. A buffer one byte short, a pen in place of a
  // font and a null handle each give 0 below.
  EXPECT_EQ(GetObjectW(f.font, sizeof d, &d), static_cast<int>(sizeof d));
  EXPECT_EQ(d.lfHeight, 20);
  EXPECT_EQ(d.lfWeight, FW_BOLD);
  EXPECT_EQ(std::u16string(d.lfFaceName), u"Tahoma");
  EXPECT_EQ(GetObjectW(f.font, sizeof d - 1, &d), 0);
  EXPECT_EQ(GetObjectW(GetStockObject(BLACK_PEN), sizeof d, &d), 0);
  EXPECT_EQ(GetObjectW(nullptr, sizeof d, &d), 0);
  TEXTMETRICW m;
  EXPECT_FALSE(GetTextMetricsW(nullptr, &m));
  for (LONG height : {11, 14, 20, 39}) {
    ScopedFont g(MakeFont(height, FW_BOLD));
    Surface s(200, 60);
    s.dc.font = g.font;
    ASSERT_TRUE(GetTextMetricsW(&s.dc, &m));
    EXPECT_EQ(m.tmHeight, height);
    EXPECT_EQ(m.tmAscent + m.tmDescent, height);
    // The cell starts at row 5, so the baseline lies tmAscent rows further down. With an ascent of
    // 12 the last inked row is 16 and the exclusive bottom 17. Letters with round bottoms could
    // dip below that row and spoil the equality.
    s.Draw(u"HE1", RECT{0, 5, 200, 60}, DT_SINGLELINE);
    EXPECT_EQ(s.Ink().bottom, 5 + m.tmAscent) << height;
  }
}

// Each letter of the seven languages that is not plain ASCII, drawn alone.
TEST(Glyphs, AccentedAndGreekLettersAllRender) {
  const std::u16string letters =
      u"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩαβγδεζηθικλμνξοπρστυφχψωςάέήίόύώΆΈΉΊΌΎΏϊϋΐΰ"
      u"ÄÖÜäöüß"
      u"ÀÈÉÌÒÙàèéìòù"
      u"ÂÊÎÔÛÇËÏŸâêîôûçëïÿœŒ"
      u"ÁÍÓÚÑáíóúñ¿¡"
      u"ÃÕãõ";
  ScopedFont f(MakeFont(15, FW_BOLD));
  // Every letter in the list fits in one UTF-16 unit, so going through the string unit by unit
  // visits whole characters.
  for (char16_t c : letters) {
    Surface s(40, 20);
    s.dc.font = f.font;
    s.Draw(std::u16string(1, c), RECT{5, 0, 40, 20}, DT_SINGLELINE);
    const RECT ink = s.Ink();
    EXPECT_FALSE(IsEmptyRect(ink)) << "no ink for U+" << std::hex << static_cast<int>(c);
    EXPECT_GE(ink.top, 0);
    // Accents on capitals and tails such as that of ç must fit in the 15 px cell. The surface is
    // 20 px high, so ink below the cell would show.
    EXPECT_LE(ink.bottom, 15) << "U+" << std::hex << static_cast<int>(c);
  }
}

TEST(Glyphs, GreekComesFromTheFallbackFaceLatinFromTahoma) {
  if (!WineTahomaInstalled()) GTEST_SKIP() << "fonts-wine is not installed";
  ScopedFont f(MakeFont(15, FW_NORMAL));
  FontFaces& faces = text::FacesOf(f.font);
  EXPECT_EQ(FileName(text::FaceFileOf(faces, U'é')), "tahoma.ttf");
  for (char32_t c : {U'Ω', U'λ', U'ά'}) {
    const std::string file = text::FaceFileOf(faces, c);
    // An empty name would also differ from tahoma.ttf, so finding a face at all is checked first.
    EXPECT_FALSE(file.empty());
    EXPECT_NE(FileName(file), "tahoma.ttf");
  }
}

// Tahoma has π but no other Greek letter: a Greek text is drawn wholly in
// the fallback face, its π included, while a text Tahoma covers stays in it.
TEST(Glyphs, ATextIsDrawnInOneFace) {
  if (!WineTahomaInstalled()) GTEST_SKIP() << "fonts-wine is not installed";
  ScopedFont f(MakeFont(15, FW_BOLD));
  FontFaces& faces = text::FacesOf(f.font);
  // Face 0 is the requested Tahoma. The line break has no glyph to draw and must not push the text
  // into a fallback face.
  EXPECT_EQ(text::FaceFor(faces, U"Größe π\n"), 0);
  const std::u32string greek = U"Παιχνίδι π ταχύ\r\n";
  const int face = text::FaceFor(faces, greek);
  ASSERT_NE(face, 0);
  const std::string file = text::FaceFileOf(faces, U'Π', face);
  for (char32_t c : greek) {
    // Line breaks are passed over here too, as they are not drawn and need no face.
    if (c == U'\r' || c == U'\n') continue;
    EXPECT_EQ(text::FaceFileOf(faces, c, face), file);
  }
  // The π of a Greek word has other pixels than Tahoma's π.
  Surface alone(40, 20);
  Surface inWord(40, 20);
  alone.dc.font = f.font;
  inWord.dc.font = f.font;
  alone.Draw(u"ππ", RECT{0, 0, 40, 20}, DT_SINGLELINE);
  inWord.Draw(u"πλ", RECT{0, 0, 40, 20}, DT_SINGLELINE);
  // The comparison stops after the first 7 columns, about one glyph. The second letters are
  // different characters, so including them would make the pictures differ whatever face drew the
  // π.
  const RECT firstGlyph{0, 0, 7, 20};
  bool same = true;
  for (int y = 0; y < 20; ++y) {
    for (int x = firstGlyph.left; x < firstGlyph.right; ++x)
      same = same && alone.At(x, y) == inWord.At(x, y);
  }
  EXPECT_FALSE(same);
}

// fonts-wine's Tahoma has an inverted exclamation mark that stands on the
// baseline like an i ("iBIEN HECHO!"): it is drawn as the exclamation mark
// turned, hanging from the x-height below the baseline, unlike the i.
TEST(Glyphs, InvertedExclamationMarkHangsBelowTheBaselineUnlikeAnI) {
  if (!WineTahomaInstalled()) GTEST_SKIP() << "fonts-wine is not installed";
  for (LONG height : {14, 15, 27, 29}) {
    for (LONG weight : {FW_NORMAL, FW_BOLD}) {
      ScopedFont f(MakeFont(height, weight));
      const int ascent = text::Ascent(text::FacesOf(f.font));
      // The text starts at row 0, so ink rows can be compared with the ascent directly. An
      // exclusive bottom above the ascent means that at least one row lies below the baseline.
      auto inkOf = [&](const std::u16string& s) {
        Surface surface(60, 60);
        surface.dc.font = f.font;
        surface.Draw(s, RECT{10, 0, 60, 60}, DT_SINGLELINE);
        return surface.Ink();
      };
      const RECT inverted = inkOf(u"¡");
      const RECT i = inkOf(u"i");
      const RECT x = inkOf(u"x");
      const RECT mark = inkOf(u"!");
      const std::string what = std::to_string(height) + "/" + std::to_string(weight);
      EXPECT_GT(inverted.bottom, ascent) << what << ": below the baseline";
      EXPECT_EQ(inverted.top, x.top) << what << ": from the x-height";
      EXPECT_GT(inverted.top, i.top) << what << ": its dot below the i's";
      // Turning the mark keeps its height, so ¡ must span as many rows as the exclamation mark.
      EXPECT_EQ(inverted.bottom - inverted.top, mark.bottom - mark.top) << what;
    }
  }
}

// Tahoma has no Greek, so a Greek text is drawn in the first fallback face:
// it keeps Tahoma's width and weight (DejaVu Sans draws the same Latin line
// 17% wider). Both faces measure one Latin line at the same cell height.
TEST(Glyphs, TheGreekFaceIsAsWideAndAsDarkAsTahoma) {
  if (!WineTahomaInstalled()) GTEST_SKIP() << "fonts-wine is not installed";
  const std::u32string latin = U"Game Settings Sound Control Help Normal Fastest";
  for (LONG weight : {FW_NORMAL, FW_BOLD}) {
    // At 100 px, rounding to whole pixels hardly affects the ratios of width and ink.
    ScopedFont f(MakeFont(100, weight));
    FontFaces& faces = text::FacesOf(f.font);
    const int greek = text::FaceFor(faces, U"Ρυθμίσεις παιχνιδιού");
    ASSERT_NE(greek, 0);
    double width[2] = {};
    double ink[2] = {};
    // Pass 0 measures the line in Tahoma, pass 1 forces the same Latin letters into the face
    // chosen for Greek. Using one text makes the two totals comparable.
    for (int k = 0; k < 2; ++k) {
      for (char32_t c : latin) {
        const text::Glyph& g = text::GlyphOf(faces, c, k == 0 ? 0 : greek);
        // Advances are in 64ths of a pixel, so 480 stands for 7.5 px. Coverage runs from 0 to 255,
        // and dividing by 255 turns it into an area of solid pixels.
        width[k] += g.advance / 64.0;
        for (std::uint8_t a : g.coverage) ink[k] += a / 255.0;
      }
    }
    // A tolerance of 7% still rejects a face that is 17% wider.
    EXPECT_NEAR(width[1] / width[0], 1.0, 0.07)
        << FileName(text::FaceFileOf(faces, U'Ω', greek)) << ", weight " << weight;
    EXPECT_NEAR(ink[1] / ink[0], 1.0, 0.1) << "weight " << weight;
  }
}

// Widths add up the design advances: a long text measures the sum of its
// glyphs' fractional advances, not of rounded ones.
TEST(Glyphs, TextWidthIsTheSumOfFractionalAdvances) {
  ScopedFont f(MakeFont(14, FW_BOLD));
  FontFaces& faces = text::FacesOf(f.font);
  const std::u16string s = u"You have to make groups of 3 or more balls of the same color.";
  long long sum = 0;
  for (char16_t c : s) sum += text::GlyphOf(faces, c).advance;
  Surface m(400, 20);
  m.dc.font = f.font;
  RECT r{0, 0, 1000, 0};
  DrawTextW(&m.dc, s.c_str(), -1, &r, DT_SINGLELINE | DT_CALCRECT);
  // Rounds 64ths up to whole pixels: 6400 gives 100, 6401 gives 101.
  EXPECT_EQ(r.right, (sum + 63) >> 6);  // enough room for the whole text
  // Guards the test itself: with a sum of whole pixels, rounding up and cutting off would agree
  // and the check above would show less.
  EXPECT_NE(sum % 64, 0);
  // Wrapping uses the same widths: the measured width is exactly enough.
  RECT exact{0, 0, r.right, 0};
  // One line of 14 px fits in exactly the measured width. One pixel less pushes the last word
  // down, which makes 28.
  EXPECT_EQ(DrawTextW(&m.dc, s.c_str(), -1, &exact, DT_WORDBREAK | DT_CALCRECT), 14);
  RECT less{0, 0, r.right - 1, 0};
  EXPECT_EQ(DrawTextW(&m.dc, s.c_str(), -1, &less, DT_WORDBREAK | DT_CALCRECT), 28);
  // Drawn, the ink ends within a pixel or two of the measured width.
  m.Draw(s, RECT{0, 0, 400, 20}, DT_SINGLELINE);
  EXPECT_NEAR(m.Ink().right, r.right, 2);
}

TEST(Glyphs, SameTextGivesTheSamePixelsAndFontsShareFaces) {
  ScopedFont a(MakeFont(18, FW_BOLD));
  ScopedFont b(MakeFont(18, FW_BOLD));
  // Comparing addresses shows that equal descriptions share a single set of faces rather than two
  // equal sets.
  EXPECT_EQ(&text::FacesOf(a.font), &text::FacesOf(b.font));
  Surface first(200, 60);
  Surface second(200, 60);
  first.dc.font = a.font;
  second.dc.font = b.font;
  const std::u16string s = u"Παιχνίδι – Spiel, größer! ça";
  first.Draw(s, RECT{0, 0, 200, 60}, DT_WORDBREAK | DT_CENTER);
  second.Draw(s, RECT{0, 0, 200, 60}, DT_WORDBREAK | DT_CENTER);
  // Drawing over itself blends the soft edges twice, so this surface is not compared. It puts more
  // drawing between the first and third pictures, which must still match pixel for pixel.
  second.Draw(s, RECT{0, 0, 200, 60}, DT_WORDBREAK | DT_CENTER);
  Surface third(200, 60);
  third.dc.font = a.font;
  third.Draw(s, RECT{0, 0, 200, 60}, DT_WORDBREAK | DT_CENTER);
  EXPECT_EQ(first.bitmap.pixels, third.bitmap.pixels);
}

TEST(DrawText, NullFontDrawsInTheDefaultFifteenPixelFont) {
  Surface s(100, 40);
  // The null font must give a 15 px line, with its ink in rows 0 to 14 and nothing below.
  EXPECT_EQ(s.Draw(u"Default", RECT{0, 0, 100, 40}, DT_LEFT), 15);
  EXPECT_GT(s.InkCount(RECT{0, 0, 100, 15}), 0);
  EXPECT_EQ(s.InkCount(RECT{0, 15, 100, 40}), 0);
}

TEST(DrawText, HorizontalAlignmentPlacesTheInk) {
  ScopedFont f(MakeFont(15, FW_BOLD));
  const RECT r{20, 10, 180, 40};
  struct Case {
    UINT format;
    const char* why;
  };
  RECT measured = r;
  Surface m(200, 50);
  m.dc.font = f.font;
  DrawTextW(&m.dc, u"Hello", -1, &measured, DT_SINGLELINE | DT_CALCRECT);
  const LONG width = measured.right - measured.left;
  // A plausible width is needed before it is used to compute where the ink should lie.
  ASSERT_GT(width, 20);
  for (const Case& c :
       {Case{DT_LEFT, "left"}, Case{DT_CENTER, "centre"}, Case{DT_RIGHT, "right"}}) {
    Surface s(200, 50);
    s.dc.font = f.font;
    s.Draw(u"Hello", r, DT_SINGLELINE | c.format);
    const RECT ink = s.Ink();
    ASSERT_FALSE(IsEmptyRect(ink)) << c.why;
    LONG expectedLeft = r.left;
    // With a text 36 px wide, centring starts at (20 + 180 - 36) / 2 = 82 and right alignment at
    // 180 - 36 = 144. The 2 px tolerance allows for the blank margin inside the outer glyphs.
    if (c.format == DT_CENTER) expectedLeft = (r.left + r.right - width) / 2;
    if (c.format == DT_RIGHT) expectedLeft = r.right - width;
    EXPECT_NEAR(ink.left, expectedLeft, 2) << c.why;
    EXPECT_NEAR(ink.right, expectedLeft + width, 2) << c.why;
  }
}

TEST(DrawText, VerticalPlacementOnlyForASingleLine) {
  ScopedFont f(MakeFont(15, FW_NORMAL));
  const RECT r{0, 10, 200, 70};  // 60 px tall
  struct Case {
    UINT format;
    LONG cellTop;
    const char* why;
  };
  // The single-line cells start at 10, at 10 + 45 / 2 = 32 and at 55. The last two cases lack
  // DT_SINGLELINE, so their vertical flags must be ignored and the text stays at the top.
  const Case cases[] = {
      {DT_SINGLELINE | DT_TOP, 10, "top"},
      {DT_SINGLELINE | DT_VCENTER, 10 + (60 - 15) / 2, "vcentre single line"},
      {DT_SINGLELINE | DT_BOTTOM, 70 - 15, "bottom single line"},
      {DT_VCENTER, 10, "vcentre needs single line"},
      {DT_BOTTOM | DT_WORDBREAK, 10, "bottom needs single line"},
  };
  for (const Case& c : cases) {
    Surface s(200, 80);
    s.dc.font = f.font;
    // The result is the height of the text alone, whatever the offset from the rectangle's top.
    EXPECT_EQ(s.Draw(u"Hello", r, c.format), 15) << c.why;
    const RECT ink = s.Ink();
    ASSERT_FALSE(IsEmptyRect(ink)) << c.why;
    EXPECT_GE(ink.top, c.cellTop) << c.why;
    EXPECT_LE(ink.bottom, c.cellTop + 15) << c.why;
    EXPECT_LE(ink.top, c.cellTop + 4) << c.why;  // capitals reach near the cell top
  }
}

TEST(DrawText, WordBreakWrapsInsideTheRectangle) {
  ScopedFont f(MakeFont(14, FW_BOLD));
  const RECT r{10, 5, 110, 195};
  Surface s(120, 200);
  s.dc.font = f.font;
  const int height = s.Draw(u"You have to make groups of 3 or more balls of the same color.", r,
                            DT_WORDBREAK | DT_CENTER);
  // The sentence needs at least three lines at this width, and the height must be whole 14 px
  // lines. The loop below then finds ink in each, so no blank line is counted.
  EXPECT_GE(height, 3 * 14);
  EXPECT_EQ(height % 14, 0);
  const RECT ink = s.Ink();
  EXPECT_GE(ink.left, r.left);
  EXPECT_LE(ink.right, r.right);
  EXPECT_LE(ink.bottom, r.top + height);
  for (int line = 0; line < height / 14; ++line) {
    const LONG top = r.top + line * 14;
    EXPECT_GT(s.InkCount(RECT{r.left, top, r.right, top + 14}), 0) << "line " << line;
  }
}

TEST(DrawText, AWordWiderThanTheLineBreaksWhereItMust) {
  ScopedFont f(MakeFont(15, FW_NORMAL));
  const RECT r{0, 0, 40, 200};
  Surface s(100, 200);
  s.dc.font = f.font;
  // The text has no space to break at, so wrapping has to split between letters.
  const int height = s.Draw(u"WWWWWWWWWWWWWW", r, DT_WORDBREAK);
  EXPECT_GE(height, 3 * 15);
  EXPECT_LE(s.Ink().right, r.right);
  RECT calc{0, 0, 40, 0};
  // Measuring and drawing must break the lines at the same places, or a box sized by DT_CALCRECT
  // would not fit its text.
  EXPECT_EQ(DrawTextW(&s.dc, u"WWWWWWWWWWWWWW", -1, &calc, DT_WORDBREAK | DT_CALCRECT), height);
  EXPECT_LE(calc.right, 40);
  // Even a line too narrow for one letter shows each letter on its own line.
  RECT narrow{0, 0, 1, 0};
  // Each line takes at least one letter even if it does not fit, so the text still moves on: three
  // letters make 45 px.
  EXPECT_EQ(DrawTextW(&s.dc, u"abc", -1, &narrow, DT_WORDBREAK | DT_CALCRECT), 3 * 15);
}

TEST(DrawText, LineBreaksAndCountsAndSurrogates) {
  ScopedFont f(MakeFont(15, FW_NORMAL));
  Surface s(200, 100);
  s.dc.font = f.font;
  struct Case {
    std::u16string text;
    int count;
    UINT format;
    int lines;
    const char* why;
  };
  const Case cases[] = {
      {u"one\ntwo\r\nthree", -1, 0, 3, "\\n and \\r\\n start lines"},
      {u"one\ntwo\r\nthree", -1, DT_WORDBREAK, 3, "also when wrapping"},
      {u"one\n\nthree", -1, 0, 3, "an empty line counts"},
      {u"one\n", -1, 0, 1, "a final break opens no line"},
      {u"one\ntwo\r\nthree", -1, DT_SINGLELINE, 1, "single line ignores breaks"},
      {u"one\ntwo", 3, 0, 1, "count stops before the break"},
      {u"", -1, DT_WORDBREAK, 0, "empty text"},
  };
  for (const Case& c : cases) {
    // The rectangle has no height, which is fine as DT_CALCRECT fills in the bottom and draws
    // nothing.
    RECT r{0, 0, 200, 0};
    EXPECT_EQ(DrawTextW(&s.dc, c.text.c_str(), c.count, &r, c.format | DT_CALCRECT), 15 * c.lines)
        << c.why;
  }
  // A surrogate pair is one character; a lone surrogate draws a replacement.
  FontFaces& faces = text::FacesOf(f.font);
  RECT pair{0, 0, 200, 0};
  // This character takes two UTF-16 units. Its width must equal one advance, rounded up, rather
  // than that of two glyphs.
  DrawTextW(&s.dc, u"\U0001D400", -1, &pair, DT_SINGLELINE | DT_CALCRECT);
  const int pairFace = text::FaceFor(faces, U"\U0001D400");
  EXPECT_EQ(pair.right, (text::GlyphOf(faces, U'\U0001D400', pairFace).advance + 63) >> 6);
  // One half stands between letters and the other right before the null, so decoding must not pair
  // a half with whatever follows it.
  const char16_t lone[] = {u'a', 0xD800, u'b', 0xDC00, 0};
  RECT box{0, 0, 200, 30};
  EXPECT_EQ(DrawTextW(&s.dc, lone, -1, &box, DT_SINGLELINE), 15);
  RECT part{0, 0, 200, 0};
  RECT he{0, 0, 200, 0};
  // A count of 2 must cut "Hello" so that it measures exactly like "He", with no trace of the
  // letters after it.
  DrawTextW(&s.dc, u"Hello", 2, &part, DT_SINGLELINE | DT_CALCRECT);
  DrawTextW(&s.dc, u"He", -1, &he, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_EQ(part, he);
}

TEST(DrawText, CalcRectMeasuresWithoutDrawing) {
  ScopedFont f(MakeFont(20, FW_BOLD));
  Surface s(200, 100);
  s.dc.font = f.font;
  // An opaque blue background makes even a stray cell fill show up as ink, so measuring is caught
  // whether it draws glyphs or background.
  s.dc.backMode = OPAQUE;
  s.dc.backColour = RGB(0, 0, 255);
  RECT r{10, 20, 10, 20};
  EXPECT_EQ(DrawTextW(&s.dc, u"Reset Hi-Scores?", -1, &r, DT_SINGLELINE | DT_CALCRECT), 20);
  EXPECT_EQ(s.Ink(), RECT{});
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.top, 20);
  EXPECT_EQ(r.bottom, 40);
  // A low bound for 16 characters at 5 px each: the right side must pass 90.
  EXPECT_GT(r.right, 10 + 16 * 5);
  // Drawn for real, the ink stays inside the measured box.
  s.dc.backMode = TRANSPARENT;
  RECT wide{10, 20, 200, 40};
  s.Draw(u"Reset Hi-Scores?", wide, DT_SINGLELINE);
  const RECT ink = s.Ink();
  EXPECT_GE(ink.left, r.left);
  // One pixel is allowed for the last glyph's edge reaching past its advance.
  EXPECT_LE(ink.right, r.right + 1);
  // Wrapped text: several lines, none wider than the rectangle.
  RECT wrapped{0, 0, 80, 0};
  const int h = DrawTextW(&s.dc, u"Click this icon again when you beat the first Hi-Score.", -1,
                          &wrapped, DT_WORDBREAK | DT_CALCRECT);
  EXPECT_GT(h, 20);
  EXPECT_EQ(wrapped.bottom, h);
  EXPECT_LE(wrapped.right, 80);
}

TEST(DrawText, OpaqueFillsTheCellBoxTransparentBlendsOnlyTheGlyphs) {
  ScopedFont f(MakeFont(15, FW_BOLD));
  const std::uint32_t red = 0xFF0000;
  const RECT r{10, 10, 190, 40};

  Surface opaque(200, 50, red);
  opaque.dc.font = f.font;
  opaque.dc.textColour = RGB(0, 0, 0);
  opaque.dc.backColour = RGB(0, 0, 255);
  opaque.dc.backMode = OPAQUE;
  // Measuring first gives the exact cell box. Its right and bottom are exclusive, so right - 1
  // must have the background colour and right still the red fill.
  RECT box = r;
  DrawTextW(&opaque.dc, u"Hello", -1, &box, DT_SINGLELINE | DT_CALCRECT);
  opaque.Draw(u"Hello", r, DT_SINGLELINE);
  EXPECT_EQ(opaque.At(box.left, box.top), 0x0000FFu);  // inside the cell, no ink
  EXPECT_EQ(opaque.At(box.right - 1, box.bottom - 1), 0x0000FFu);
  EXPECT_EQ(opaque.At(box.right, box.top), red);    // past the text
  EXPECT_EQ(opaque.At(box.left, box.bottom), red);  // below the cell
  EXPECT_EQ(opaque.At(box.left - 1, box.top), red);

  Surface clear(200, 50, red);
  clear.dc.font = f.font;
  clear.dc.textColour = RGB(0, 0, 0);
  // The blue background is set although this mode must ignore it; a wrong fill would show in the
  // blue channel tested below.
  clear.dc.backColour = RGB(0, 0, 255);
  clear.dc.backMode = TRANSPARENT;
  clear.Draw(u"Hello", r, DT_SINGLELINE);
  int partial = 0;
  int full = 0;
  for (std::uint32_t p : clear.bitmap.pixels) {
    // Black over red blends to darker reds only: never any blue or green.
    EXPECT_EQ(p & 0x00FFFF, 0u);
    // Untouched red, solid black and the shades between are told apart, so both solid strokes and
    // soft edges must be present.
    partial += (p != red && p != 0) ? 1 : 0;
    full += p == 0 ? 1 : 0;
  }
  EXPECT_GT(full, 0);
  EXPECT_GT(partial, 0);  // anti-aliased edges
}

TEST(DrawText, ClipsToTheRectangleUnlessNoClip) {
  ScopedFont f(MakeFont(39, FW_BOLD));
  // The area is 40 by 15 px for a 39 px font, so the text is cut on the right and at the bottom.
  const RECT r{20, 20, 60, 35};  // smaller than the text
  Surface clipped(200, 100);
  clipped.dc.font = f.font;
  clipped.Draw(u"WWWW", r, DT_SINGLELINE);
  const RECT ink = clipped.Ink();
  ASSERT_FALSE(IsEmptyRect(ink));
  EXPECT_GE(ink.left, r.left);
  EXPECT_GE(ink.top, r.top);
  EXPECT_LE(ink.right, r.right);
  EXPECT_LE(ink.bottom, r.bottom);

  Surface free(200, 100);
  free.dc.font = f.font;
  free.Draw(u"WWWW", r, DT_SINGLELINE | DT_NOCLIP);
  EXPECT_GT(free.Ink().right, r.right);
  EXPECT_GT(free.Ink().bottom, r.bottom);

  // Text off the picture's edges draws what is inside and nothing else.
  Surface edge(30, 20);
  edge.dc.font = f.font;
  // The text starts left of and above the picture and runs past its right and bottom edges. With
  // DT_NOCLIP the rectangle does not limit it, so the picture's own bounds must.
  edge.Draw(u"WWWW", RECT{-50, -10, 300, 300}, DT_SINGLELINE | DT_NOCLIP);
  EXPECT_GT(edge.InkCount(RECT{0, 0, 30, 20}), 0);
}

TEST(DrawText, ClipsToTheContextsClipRegion) {
  ScopedFont f(MakeFont(39, FW_BOLD));
  Surface s(200, 60);
  s.dc.font = f.font;
  // Two bands with a gap between them show that clipping follows the region itself and not its
  // bounding box. DT_NOCLIP lifts the rectangle's limit, but the region still applies.
  s.dc.clipped = true;
  s.dc.clip.Add(RECT{0, 0, 30, 60});
  s.dc.clip.Add(RECT{60, 0, 90, 60});
  s.Draw(u"WWWWWW", RECT{0, 0, 200, 60}, DT_SINGLELINE | DT_NOCLIP);
  EXPECT_GT(s.InkCount(RECT{0, 0, 30, 60}), 0);
  EXPECT_GT(s.InkCount(RECT{60, 0, 90, 60}), 0);
  EXPECT_EQ(s.InkCount(RECT{30, 0, 60, 60}), 0);
  EXPECT_EQ(s.InkCount(RECT{90, 0, 200, 60}), 0);
}

TEST(DrawText, BadArgumentsAreRefused) {
  Surface s(50, 20);
  RECT r{0, 0, 50, 20};
  EXPECT_EQ(DrawTextW(nullptr, u"x", -1, &r, 0), 0);
  EXPECT_EQ(DrawTextW(&s.dc, nullptr, -1, &r, 0), 0);
  EXPECT_EQ(DrawTextW(&s.dc, u"x", -1, nullptr, 0), 0);
  // A context without a bitmap is no bad argument: nothing can be drawn, but the line height is
  // still returned.
  DeviceContext noPicture;
  EXPECT_EQ(DrawTextW(&noPicture, u"x", -1, &r, DT_SINGLELINE), 15);
  // Right minus left does not fit in a LONG here, so a width or centre computed in that type would
  // overflow.
  RECT huge{std::numeric_limits<LONG>::min(), 0, std::numeric_limits<LONG>::max(), 20};
  EXPECT_EQ(DrawTextW(&s.dc, u"wide", -1, &huge, DT_CENTER | DT_WORDBREAK), 15);
  LOGFONTW odd;
  // The smallest LONG has no positive counterpart, so simply negating it to get an em size
  // overflows. Together with a negative weight it must still give a font with a usable line
  // height.
  odd.lfHeight = std::numeric_limits<LONG>::min();
  odd.lfWeight = -7;
  ScopedFont f(CreateFontIndirectW(&odd));
  Surface measure(50, 20);
  measure.dc.font = f.font;
  RECT calc{0, 0, 50, 0};
  EXPECT_GT(DrawTextW(&measure.dc, u"x", -1, &calc, DT_CALCRECT), 0);
  EXPECT_EQ(measure.Ink(), RECT{});
}

// The way the game draws: a memory context of the drawing library, the font
// selected into it, colours and mode set through the library's calls.
TEST(DrawText, ThroughTheDrawingLibrarysContexts) {
  // Counts objects of every kind, so a leaked context, bitmap or font would show at the end.
  const std::size_t before = LiveObjectCount();
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP picture = CreateCompatibleBitmap(dc, 120, 40);
  HFONT font = MakeFont(15, FW_BOLD);
  HGDIOBJ oldBitmap = SelectObject(dc, picture);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 0, 0));
  RECT r{0, 0, 120, 40};
  // First the context's own default font, then the selected one.
  EXPECT_EQ(DrawTextW(dc, u"Mute", -1, &r, DT_SINGLELINE), 15);
  HGDIOBJ oldFont = SelectObject(dc, font);
  // The first text takes rows 0 to 14. Starting the second at row 20 keeps them apart, so each
  // half of the picture belongs to one font.
  r = RECT{0, 20, 120, 40};
  EXPECT_EQ(DrawTextW(dc, u"Mute", -1, &r, DT_SINGLELINE), 15);
  int redTop = 0;
  int redBottom = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 120; ++x) {
      // Solid red pixels are counted and blended edges left out. The conditional picks which
      // counter to raise: rows 0 to 19 for the default font, 20 to 39 for the bold one.
      if (GetPixel(dc, x, y) == RGB(255, 0, 0)) ++(y < 20 ? redTop : redBottom);
    }
  }
  EXPECT_GT(redTop, 0);
  EXPECT_GT(redBottom, redTop);  // the bold font has more full-ink pixels
  // The old font and bitmap go back in first, since GDI objects should not be deleted while they
  // are selected into a context.
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  EXPECT_TRUE(DeleteObject(font));
  EXPECT_TRUE(DeleteObject(picture));
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_EQ(LiveObjectCount(), before);
}

}  // namespace
}  // namespace host
