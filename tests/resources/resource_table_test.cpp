// The linked resource table: every game-screen slot filled at its size in
// both sets, the fixed identifiers, clean key colours, the sounds, icons,
// accelerators and the marker.
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/resource.h"
#include "resources/resource_ids.h"

namespace {

using host::FindResource;
using host::ResourceType;

struct Rgb {
  int r, g, b;
};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kPink{255, 204, 255};
constexpr Rgb kGrey{187, 187, 187};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kDarkGrey{100, 100, 100};
constexpr Rgb kMagenta{252, 2, 255};

// A slot of the game screen as the tests below expect it. The key counts only when keyed is set,
// and an id of 0 means that the set has no such picture.
struct Slot {
  std::string name;
  resid::BitmapIds ids;
  int width, height;  // design units; pixels for a shared picture
  bool keyed;
  Rgb key;
  bool mustShowKey;  // the picture has transparent parts
};

// The expected list behind the size, fringe and uniqueness tests. A new bitmap added here also
// changes the totals that IdentifiersAreUnique expects.
std::vector<Slot> GameScreenSlots() {
  using namespace resid;
  std::vector<Slot> s;
  auto opaque = [&](std::string n, BitmapIds ids, int w, int h) {
    s.push_back({std::move(n), ids, w, h, false, {}, false});
  };
  auto keyed = [&](std::string n, BitmapIds ids, int w, int h, Rgb key, bool shows = true) {
    s.push_back({std::move(n), ids, w, h, true, key, shows});
  };
  opaque("gameTopBar", gameTopBarBitmap, 240, 31);
  opaque("gameBottomPanel", gameBottomPanelBitmap, 240, 73);
  opaque("gameSideColumn", gameSideColumnBitmap, 24, 216);
  keyed("gameSideColumnOverlay", gameSideColumnOverlayBitmap, 24, 216, kMagenta);
  opaque("gameLeftBar", gameLeftBarBitmap, 31, 240);
  opaque("gameRightPanel", gameRightPanelBitmap, 49, 240);
  // The widths repeat those of the left bar and the right panel and change faster than the
  // heights: corner 1 is 49 wide and 31 high.
  const int corner[4][2] = {{31, 31}, {49, 31}, {31, 49}, {49, 49}};
  for (int i = 0; i < 4; ++i)
    opaque("gameCorner", gameCornerBitmaps[i], corner[i][0], corner[i][1]);
  opaque("gameMarginTop", gameMarginTopBitmap, 480, 80);
  opaque("gameMarginBottom", gameMarginBottomBitmap, 480, 80);
  opaque("gameMarginLeft", gameMarginLeftBitmap, 80, 480);
  opaque("gameMarginRight", gameMarginRightBitmap, 80, 480);
  keyed("saveExitButton", saveExitButtonBitmap, 17, 17, kPink);
  keyed("abandonButton", abandonButtonBitmap, 17, 17, kPink);
  keyed("smallGameButtons", smallGameButtonsBitmap, 24, 12, kPink);
  keyed("soundOn", soundOnBitmap, 17, 17, kPink);
  keyed("soundOff", soundOffBitmap, 17, 17, kPink);
  keyed("colourWheelIcon", colourWheelIconBitmap, 20, 20, kDarkGrey);
  keyed("cursorFrame", cursorFrameBitmap, 30, 30, kPink);
  opaque("emptyCell", emptyCellBitmap, 30, 30);
  for (auto ids : fieldCornerBitmaps) opaque("fieldCorner", ids, 18, 18);
  for (std::size_t i = 0; i < 96; ++i) {
    // The 96 pipes come in four runs of 24, one run per side: pipe 50 is in run 2. Pipes at the
    // top and bottom are 30 x 18, the others 18 x 30.
    const bool across = kPipeBitmapSides[i / 24] <= 2;  // top and bottom
    opaque("pipe" + std::to_string(i), pipeBitmaps[i], across ? 30 : 18, across ? 18 : 30);
  }
  for (std::size_t i = 0; i < ballSetBitmaps.size(); ++i) {
    // The blink picture is drawn opaque, with its own background.
    const std::size_t k = i % 13;
    // Thirteen pictures make one style. Those with even k must contain some of the black key,
    // those with odd k none: picture 14 is k 1 of the second style, so not one of its pixels may
    // be pure black.
    keyed("ball" + std::to_string(k), ballSetBitmaps[i], 30, 30, kBlack, k == 12 || k % 2 == 0);
  }
  for (auto ids : multicolourBallBitmaps) keyed("multicolourBall", ids, 30, 30, kBlack);
  for (auto ids : letterCoinBitmaps) keyed("letterCoin", ids, 30, 30, kPink);
  for (auto ids : dimLetterCoinBitmaps) keyed("dimLetterCoin", ids, 30, 30, kPink);
  for (auto ids : splatSheetBitmaps) keyed("splatSheet", ids, 90, 120, kWhite);
  opaque("wordStripBackground", wordStripBackgroundBitmap, 244, 36);
  for (auto ids : paintPotBitmaps) opaque("paintPot", ids, 18, 25);
  for (auto ids : dripPotBitmaps) opaque("dripPot", ids, 19, 24);
  opaque("levelBadgeStrip", levelBadgeStripBitmap, 180, 20);
  opaque("reserveTubeEmpty", reserveTubeEmptyBitmap, 13, 116);
  opaque("reserveTubeFull", reserveTubeFullBitmap, 13, 116);
  for (auto ids : reserveSurfaceBitmaps) opaque("reserveSurface", ids, 13, 13);
  opaque("scoreBox", scoreBoxBitmap, 60, 20);
  opaque("timeBox", timeBoxBitmap, 30, 25);
  keyed("wordBonusBanner", wordBonusBannerBitmap, 150, 38, kGrey);
  keyed("levelUpLabel", levelUpLabelBitmap, 150, 30, kGrey);
  keyed("gameOverLabel", gameOverLabelBitmap, 150, 29, kGrey);
  keyed("timeUpLabel", timeUpLabelBitmap, 150, 29, kGrey);
  keyed("extraLabel", extraLabelBitmap, 30, 12, kGrey);
  // Drawn keyed pink once the game has written the score into it.
  keyed("scorePanelBackground", scorePanelBackgroundBitmap, 176, 40, kPink);
  return s;
}

// A picture as packed RGB bytes. Its sizes and colours may be used only when ok is true; a failed
// decode can leave rgb half filled.
struct Decoded {
  bool ok = false;
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;
  // No range check: x and y must lie inside the picture. Pixel (2, 1) of a 30-wide picture is at
  // (30 + 2) * 3 = 96.
  const std::uint8_t* At(int x, int y) const { return &rgb[(std::size_t(y) * width + x) * 3]; }
};

// A picture's colours; not ok when the picture is malformed.
Decoded DecodePicture(const host::ResourceEntry* entry) {
  Decoded d;
  const host::ResourcePicture& picture = entry->picture;
  // At relies on width and height, so the pixel count must match them before anything is copied.
  // The entry itself must not be null, which callers assert first.
  if (picture.pixels.size() != std::size_t{picture.width} * picture.height) return d;
  for (const std::uint32_t p : picture.pixels) {
    // Pixels are 0x00RRGGBB, and anything in the top byte makes the picture malformed: 0x00FFCCFF
    // gives 255, 204, 255, the pink key.
    if ((p >> 24) != 0) return d;
    d.rgb.push_back(static_cast<std::uint8_t>(p >> 16));
    d.rgb.push_back(static_cast<std::uint8_t>(p >> 8));
    d.rgb.push_back(static_cast<std::uint8_t>(p));
  }
  d.ok = true;
  d.width = static_cast<int>(picture.width);
  d.height = static_cast<int>(picture.height);
  return d;
}

// PNG bytes (the icons).
Decoded DecodePng(const host::ResourceEntry* entry) {
  Decoded d;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, entry->data, entry->size) == 0) return d;
  // Set after the header is read and before the size is computed: it asks for three bytes per
  // pixel whatever the file stores, and PNG_IMAGE_SIZE depends on it.
  image.format = PNG_FORMAT_RGB;
  d.rgb.resize(PNG_IMAGE_SIZE(image));
  // Row stride 0 means rows without gaps, the layout that At assumes.
  if (png_image_finish_read(&image, nullptr, d.rgb.data(), 0, nullptr) == 0) return d;
  d.ok = true;
  d.width = static_cast<int>(image.width);
  d.height = static_cast<int>(image.height);
  return d;
}

class ResourceTable : public ::testing::Test {
 protected:
  // FindResource takes no table argument, so the program's own table is installed before each
  // test.
  void SetUp() override { host::SetResourceTable(host::ProgramResourceTable()); }
};

bool Shared(resid::BitmapIds ids) { return ids.normal == ids.doubled; }

// Every game-screen slot in both sets, at its size; the five normal-only
// slots (four of them here) have no double picture.
TEST_F(ResourceTable, GameScreenSlotsHaveTheirPicturesAtTheirSizes) {
  int normalOnly = 0;
  for (const Slot& slot : GameScreenSlots()) {
    SCOPED_TRACE(slot.name);
    for (int set = 0; set < 2; ++set) {
      const std::uint32_t id = set == 0 ? slot.ids.normal : slot.ids.doubled;
      // A missing picture is counted instead of failing here, and the total at the end must be
      // exactly 4, so a fifth gap in either set is still caught.
      if (id == 0) {
        ++normalOnly;
        continue;
      }
      const host::ResourceEntry* entry = FindResource(ResourceType::Bitmap, id);
      ASSERT_NE(entry, nullptr) << "id " << id;
      const Decoded d = DecodePicture(entry);
      ASSERT_TRUE(d.ok) << "id " << id;
      // The top bar, 240 x 31, must be 480 x 62 in the double set, while the shared top margin
      // stays 480 x 80 in both passes.
      const int scale = set == 1 && !Shared(slot.ids) ? 2 : 1;
      EXPECT_EQ(d.width, slot.width * scale) << "id " << id;
      EXPECT_EQ(d.height, slot.height * scale) << "id " << id;
    }
  }
  EXPECT_EQ(normalOnly, 4);  // the layout-7 corners
}

// Keyed pictures show the key only where nothing is drawn: no pixel lies
// near the key colour without being it.
TEST_F(ResourceTable, KeyedPicturesHaveNoFringeOfTheKeyColour) {
  constexpr int kNear = 12;
  for (const Slot& slot : GameScreenSlots()) {
    if (!slot.keyed) continue;
    for (std::uint32_t id : {slot.ids.normal, slot.ids.doubled}) {
      if (id == 0) continue;
      SCOPED_TRACE(slot.name + " id " + std::to_string(id));
      const host::ResourceEntry* entry = FindResource(ResourceType::Bitmap, id);
      ASSERT_NE(entry, nullptr);
      const Decoded d = DecodePicture(entry);
      ASSERT_TRUE(d.ok);
      int keyPixels = 0;
      int fringe = 0;
      for (int y = 0; y < d.height; ++y) {
        for (int x = 0; x < d.width; ++x) {
          const std::uint8_t* p = d.At(x, y);
          // The largest difference over the three channels. Against pink, 243, 204, 255 has
          // distance 12 and counts as fringe, while 242, 204, 255 has 13 and passes as an ordinary
          // colour. Smoothing a drawn edge into the key would leave such near misses.
          const int distance = std::max({std::abs(p[0] - slot.key.r), std::abs(p[1] - slot.key.g),
                                         std::abs(p[2] - slot.key.b)});
          if (distance == 0) {
            ++keyPixels;
          } else if (distance <= kNear) {
            ++fringe;
          }
        }
      }
      EXPECT_EQ(fringe, 0);
      // A picture without transparent parts must not hold the key at all, as each such pixel would
      // be a hole in it.
      if (slot.mustShowKey) {
        EXPECT_GT(keyPixels, 0);
      } else {
        EXPECT_EQ(keyPixels, 0);
      }
    }
  }
}

// The overlay column is keyed exactly over its paint-pot and tube windows, so
// the chrome repaint shows the widgets under them and nothing else.
TEST_F(ResourceTable, SideColumnOverlayIsKeyedOverItsTwoWindows) {
  for (int set = 0; set < 2; ++set) {
    const resid::BitmapIds ids = resid::gameSideColumnOverlayBitmap;
    const host::ResourceEntry* entry =
        FindResource(ResourceType::Bitmap, set == 0 ? ids.normal : ids.doubled);
    ASSERT_NE(entry, nullptr);
    const Decoded d = DecodePicture(entry);
    ASSERT_TRUE(d.ok);
    const int s = set + 1;
    // Half-open on both axes, in design units scaled by the set: the window with left 1 and width
    // 18 covers x 1 to 18 in the normal set and 2 to 37 in the double one.
    auto inside = [s](int x, int y, int left, int top, int w, int h) {
      return x >= left * s && x < (left + w) * s && y >= top * s && y < (top + h) * s;
    };
    int wrong = 0;
    for (int y = 0; y < d.height; ++y) {
      for (int x = 0; x < d.width; ++x) {
        const std::uint8_t* p = d.At(x, y);
        const bool key = p[0] == kMagenta.r && p[1] == kMagenta.g && p[2] == kMagenta.b;
        // The two windows have the sizes of the paint pot, 18 x 25, and of the reserve tube, 13 x
        // 116, listed in GameScreenSlots.
        const bool window = inside(x, y, 1, 17, 18, 25) || inside(x, y, 4, 61, 13, 116);
        if (key != window) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << "set " << set;
  }
}

// The word strip draws the 30 x 30 coins 13 units apart and crops them to
// 18 units: every coin must lie within the middle 18 x 18 of its square.
TEST_F(ResourceTable, LetterCoinsKeepToTheirMiddleSquare) {
  for (int set = 0; set < 2; ++set) {
    for (const auto& coins : {resid::letterCoinBitmaps, resid::dimLetterCoinBitmaps}) {
      for (const resid::BitmapIds ids : coins) {
        const std::uint32_t id = set == 0 ? ids.normal : ids.doubled;
        SCOPED_TRACE("id " + std::to_string(id));
        const host::ResourceEntry* entry = FindResource(ResourceType::Bitmap, id);
        ASSERT_NE(entry, nullptr);
        const Decoded d = DecodePicture(entry);
        ASSERT_TRUE(d.ok);
        const int s = set + 1;
        int outside = 0;
        int inside = 0;
        for (int y = 0; y < d.height; ++y) {
          for (int x = 0; x < d.width; ++x) {
            const std::uint8_t* p = d.At(x, y);
            const bool key = p[0] == kPink.r && p[1] == kPink.g && p[2] == kPink.b;
            // (30 - 18) / 2 leaves a border of 6 units, so the middle is 6 to 23 in the normal set
            // and 12 to 47 in the double one.
            const bool middle = x >= 6 * s && x < 24 * s && y >= 6 * s && y < 24 * s;
            if (!key && !middle) ++outside;
            if (!key && middle) ++inside;
          }
        }
        EXPECT_EQ(outside, 0);
        // More than 162 pixels in the normal set and 648 in the double one; a full disc 18 across
        // covers about 254 and passes.
        EXPECT_GT(inside, 18 * 18 * s * s / 2);  // a coin fills most of it
      }
    }
  }
}

// The identifiers the stored layout fixes, as listed for the bank.
TEST_F(ResourceTable, FixedIdentifiersAreTheListedOnes) {
  using namespace resid;
  std::vector<std::uint32_t> normal;
  std::vector<std::uint32_t> doubled;
  for (auto ids : pipeBitmaps) {
    normal.push_back(ids.normal);
    doubled.push_back(ids.doubled);
  }
  std::vector<std::uint32_t> wantNormal;
  std::vector<std::uint32_t> wantDouble;
  // The expected numbers stand in the order of pipeBitmaps, since whole vectors are compared. The
  // four runs give 20 + 7 + 26 + 43 = 96 normal ids.
  for (std::uint32_t i = 329; i <= 367; i += 2) wantNormal.push_back(i);
  for (std::uint32_t i : {370, 372, 374, 377, 379, 381, 383}) wantNormal.push_back(i);
  for (std::uint32_t i = 387; i <= 437; i += 2) wantNormal.push_back(i);
  for (std::uint32_t i = 441; i <= 525; i += 2) wantNormal.push_back(i);
  for (std::uint32_t i = 330; i <= 366; i += 2) wantDouble.push_back(i);
  for (std::uint32_t i : {369, 371, 373, 376, 378, 380, 382, 384}) wantDouble.push_back(i);
  for (std::uint32_t i = 388; i <= 438; i += 2) wantDouble.push_back(i);
  for (std::uint32_t i = 442; i <= 524; i += 2) wantDouble.push_back(i);
  // The double runs give 19 + 8 + 26 + 42 = 95 ids; the last pipe's double picture is 328, below
  // all the others.
  wantDouble.push_back(328);
  EXPECT_EQ(normal, wantNormal);
  EXPECT_EQ(doubled, wantDouble);

  // Moon, Rock, Shiny: every second number; Shiny's double black ball is 570.
  const std::uint32_t firstNormal[3] = {623, 571, 597};  // Shiny, Moon, Rock
  const std::uint32_t firstDouble[3] = {624, 572, 598};
  for (std::size_t style = 0; style < 3; ++style) {
    for (std::uint32_t k = 0; k < 13; ++k) {
      EXPECT_EQ(ballSetBitmaps[style * 13 + k].normal, firstNormal[style] + 2 * k);
      // The usual step would give the last double ball of style 0 the number 624 + 24 = 648, which
      // the second splat sheet uses.
      const std::uint32_t d = style == 0 && k == 12 ? 570 : firstDouble[style] + 2 * k;
      EXPECT_EQ(ballSetBitmaps[style * 13 + k].doubled, d);
    }
  }
  auto pairs = [](auto array) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> v;
    for (auto ids : array) v.emplace_back(ids.normal, ids.doubled);
    return v;
  };
  using P = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
  EXPECT_EQ(pairs(multicolourBallBitmaps), (P{{679, 674}, {675, 676}, {677, 678}}));
  EXPECT_EQ(
      pairs(letterCoinBitmaps),
      (P{{567, 568}, {557, 558}, {561, 562}, {565, 566}, {569, 542}, {559, 560}, {563, 564}}));
  EXPECT_EQ(
      pairs(dimLetterCoinBitmaps),
      (P{{553, 554}, {543, 544}, {547, 548}, {551, 552}, {555, 556}, {545, 546}, {549, 550}}));
  EXPECT_EQ(pairs(paintPotBitmaps),
            (P{{653, 654}, {655, 656}, {657, 658}, {659, 660}, {661, 662}, {663, 652}}));
  EXPECT_EQ(pairs(dripPotBitmaps), (P{{718, 719}, {720, 721}, {722, 723}, {724, 717}}));
  EXPECT_EQ(pairs(splatSheetBitmaps), (P{{649, 650}, {651, 648}}));
  EXPECT_EQ(pairs(gameCornerBitmaps), (P{{781, 0}, {778, 0}, {779, 0}, {780, 0}}));
  EXPECT_EQ(pairs(std::array{gameMarginTopBitmap, gameMarginBottomBitmap, gameMarginLeftBitmap,
                             gameMarginRightBitmap, wordStripBackgroundBitmap}),
            (P{{797, 797}, {798, 798}, {799, 799}, {800, 800}, {796, 796}}));
  // Indexed by sound number, not sorted: sounds 0 to 13 are 744 to 757, and sounds 14 to 22 go
  // back to 735 to 743.
  EXPECT_EQ(kEffectWaveIds, (std::array<std::uint32_t, 23>{744, 745, 746, 747, 748, 749, 750, 751,
                                                           752, 753, 754, 755, 756, 757, 735, 736,
                                                           737, 738, 739, 740, 741, 742, 743}));
}

// No two resources of the table share a kind and an identifier, and no two
// pictures share one; the whole bank has its 500 pictures.
TEST_F(ResourceTable, IdentifiersAreUnique) {
  std::set<std::pair<int, std::uint32_t>> seen;
  std::set<std::uint32_t> bitmaps;
  for (const host::ResourceEntry& e : host::ProgramResourceTable()) {
    if (e.type == ResourceType::Custom) continue;
    // The second member of insert's result is false for a pair already present. The kind is part
    // of the pair, so an icon and a bitmap may have the same number.
    EXPECT_TRUE(seen.insert({static_cast<int>(e.type), e.id}).second)
        << "type " << static_cast<int>(e.type) << " id " << e.id;
    if (e.type == ResourceType::Bitmap) bitmaps.insert(e.id);
  }
  std::set<std::uint32_t> gamePictures;
  for (const Slot& slot : GameScreenSlots()) {
    for (std::uint32_t id : {slot.ids.normal, slot.ids.doubled}) {
      if (id != 0) gamePictures.insert(id);
    }
  }
  EXPECT_EQ(gamePictures.size(), 399u);  // 204 slots, 200 of them double, 5 shared
  // The 399 game pictures and the 101 that the menu size test counts make up the whole bank.
  EXPECT_EQ(bitmaps.size(), 500u);
}

struct Wave {
  bool ok = false;
  int channels = 0, rate = 0, bits = 0, format = 0;
  std::vector<std::uint8_t> samples;
};

// Reads a little-endian number of up to four bytes, last byte first: 0x22 0x56 gives 0x5622, which
// is 22050.
std::uint32_t Le(const std::uint8_t* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

Wave ParseWave(const host::ResourceEntry* e) {
  Wave w;
  // The order matters: null, then the size, then the bytes. A null entry just gives a wave that is
  // not ok, so the result of FindResource can be passed in unchecked.
  if (e == nullptr || e->size < 12 || std::memcmp(e->data, "RIFF", 4) != 0 ||
      std::memcmp(e->data + 8, "WAVE", 4) != 0) {
    return w;
  }
  std::size_t at = 12;
  bool haveFormat = false;
  while (at + 8 <= e->size) {
    const std::uint32_t size = Le(e->data + at + 4, 4);
    const std::uint8_t* body = e->data + at + 8;
    // A chunk that claims more bytes than are left ends the walk before its body is read.
    if (at + 8 + size > e->size) return w;
    // The bits per sample sit in bytes 14 and 15, so a shorter format chunk is passed over.
    if (std::memcmp(e->data + at, "fmt ", 4) == 0 && size >= 16) {
      w.format = static_cast<int>(Le(body, 2));
      w.channels = static_cast<int>(Le(body + 2, 2));
      w.rate = static_cast<int>(Le(body + 4, 4));
      w.bits = static_cast<int>(Le(body + 14, 2));
      haveFormat = true;
    } else if (std::memcmp(e->data + at, "data", 4) == 0) {
      w.samples.assign(body, body + size);
      // Samples mean nothing without their format, so the data chunk counts only when the format
      // chunk came before it.
      w.ok = haveFormat;
    }
    // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14. Without the
    // padding byte the next name would be read one byte early.
    at += 8 + size + (size & 1);
  }
  return w;
}

// The sounds: 22,050 Hz 8-bit PCM at the listed lengths; the left and right
// intake variants stereo with silence in the other channel; none silent,
// none clipped.
TEST_F(ResourceTable, SoundsHaveTheirFormatLayoutAndLength) {
  // Seconds per `EffectSound`; 0: not listed. Channel: 0 mono, 1 left, 2 right.
  const double length[23] = {0.72, 0.18, 0.29, 1.16, 0.62, 0.45, 0.35, 0,    0,    0.13, 0.56, 0.44,
                             0.44, 0.44, 0.29, 0.29, 0.29, 0.15, 0.15, 0.15, 0.24, 0.56, 0.56};
  const int channel[23] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2};
  for (int i = 0; i < 23; ++i) {
    SCOPED_TRACE("sound " + std::to_string(i));
    const Wave w =
        ParseWave(FindResource(ResourceType::Wave, resid::kEffectWaveIds[std::size_t(i)]));
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.format, 1);
    EXPECT_EQ(w.rate, 22050);
    EXPECT_EQ(w.bits, 8);
    const int channels = channel[i] == 0 ? 1 : 2;
    ASSERT_EQ(w.channels, channels);
    // With 8 bits per sample, a frame is one byte per channel; 0.72 seconds are 15876 frames, and
    // the length check allows about 220 either way.
    const std::size_t frames = w.samples.size() / std::size_t(channels);
    if (length[i] > 0) {
      EXPECT_NEAR(double(frames) / 22050.0, length[i], 0.010);
    }
    int peak = 0;
    int otherPeak = 0;
    int extremes = 0;
    for (std::size_t f = 0; f < frames; ++f) {
      const int soundAt = channel[i] == 2 ? 1 : 0;
      const int s = w.samples[f * std::size_t(channels) + std::size_t(soundAt)];
      // 8-bit PCM is unsigned with silence at 128, so a sample of 200 has a level of 72.
      peak = std::max(peak, std::abs(s - 128));
      if (s == 0 || s == 255) ++extremes;
      if (channels == 2) {
        const int o = w.samples[f * 2 + std::size_t(1 - soundAt)];
        otherPeak = std::max(otherPeak, std::abs(o - 128));
      }
    }
    EXPECT_GT(peak, 40);
    EXPECT_EQ(extremes, 0);
    // Stays 0 for mono. In a stereo sound the other channel must hold exactly 128 throughout.
    EXPECT_EQ(otherPeak, 0);
  }
}

TEST_F(ResourceTable, AcceleratorsMarkerAndIcons) {
  const host::ResourceEntry* table = FindResource(ResourceType::Accelerator, 2);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->size, 2 * sizeof(host::AcceleratorEntry));
  host::AcceleratorEntry entries[2];
  std::memcpy(entries, table->data, sizeof entries);
  std::set<std::pair<int, int>> keys;
  for (const auto& e : entries) {
    EXPECT_EQ(e.flags, host::FVIRTKEY | host::FCONTROL);
    keys.insert({e.key, e.command});
  }
  EXPECT_EQ(keys, (std::set<std::pair<int, int>>{{'A', 40002}, {'Q', 40000}}));

  const host::ResourceEntry* marker = host::FindNamedResource("CEUX", "HI_RES_AWARE");
  ASSERT_NE(marker, nullptr);
  ASSERT_EQ(marker->size, 2u);
  EXPECT_EQ(Le(marker->data, 2), 1u);

  const host::ResourceEntry* group = FindResource(ResourceType::GroupIcon, 133);
  ASSERT_NE(group, nullptr);
  // The count is read from the first two bytes, so these must exist before Le runs.
  ASSERT_GE(group->size, 2u);
  const std::uint32_t count = Le(group->data, 2);
  EXPECT_EQ(count, 3u);
  // Two bytes of count, then two bytes of icon id each: three icons make 8 bytes.
  ASSERT_EQ(group->size, 2 + 2 * count);
  for (std::uint32_t i = 0; i < count; ++i) {
    const host::ResourceEntry* icon =
        FindResource(ResourceType::Icon, Le(group->data + 2 + 2 * i, 2));
    ASSERT_NE(icon, nullptr);
    const Decoded d = DecodePng(icon);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.width, d.height);
  }
}

}  // namespace
