// BitBlt, StretchBlt and TransparentImage: named cases, then seeded random
// cases against a per-pixel reference.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "tests/host/gdi/canvas.h"

namespace host::test {
namespace {

// Draws into small Canvas pictures and compares pixels, first with results worked out by hand,
// then with a slow reference. Sources are mostly painted by Tagged, whose colours encode
// coordinates, so a wrong pixel shows where it was read from. The random tests let Reference
// compute the expected picture before the real call, since the call overwrites the target it
// starts from. Clipping is set directly on the target's device context, and a test that goes on
// drawing has to switch it off again.
constexpr COLORREF kBack = RGB(1, 1, 1);
// The key colour of the transparent copies. No Tag colour equals it or kBack, because Tag fixes
// blue at 77.
constexpr COLORREF kPink = RGB(255, 204, 255);

// A distinct colour for each pixel of a picture.
COLORREF Tag(int x, int y) { return RGB(x + 1, y + 1, 77); }

// Makes each pixel name its own position: (3, 2) becomes RGB(4, 3, 77). This stays unique while a
// coordinate plus one fits in a byte.
void Tagged(Canvas& c) {
  for (int y = 0; y < c.bitmap().height; ++y) {
    for (int x = 0; x < c.bitmap().width; ++x) c.Set(x, y, Tag(x, y));
  }
}

TEST(Blit, BitBltCopiesAndClipsToBothPictures) {
  Canvas source(4, 3);
  Tagged(source);
  Canvas target(6, 5, kBack);
  // A 4 x 3 block at (1, 1) covers columns 1 to 4 and rows 1 to 3, so (4, 3) is the last pixel
  // copied and (5, 3) the first one outside.
  EXPECT_TRUE(BitBlt(target.dc(), 1, 1, 4, 3, source.dc(), 0, 0, SRCCOPY));
  EXPECT_EQ(target.At(1, 1), Tag(0, 0));
  EXPECT_EQ(target.At(4, 3), Tag(3, 2));
  EXPECT_EQ(target.At(5, 3), kBack);
  EXPECT_EQ(target.At(0, 0), kBack);

  // Reaching past the source's right edge and the target's top edge.
  target.Fill(kBack);
  // Row -1 would take source row 0 and is cut off, so target (0, 0) reads source (2, 1). Only
  // source columns 2 and 3 exist, which leaves target column 2 alone, and the clipped call still
  // succeeds.
  EXPECT_TRUE(BitBlt(target.dc(), 0, -1, 6, 3, source.dc(), 2, 0, SRCCOPY));
  EXPECT_EQ(target.At(0, 0), Tag(2, 1));
  EXPECT_EQ(target.At(1, 1), Tag(3, 2));
  EXPECT_EQ(target.At(2, 0), kBack);
  EXPECT_EQ(target.At(0, 2), kBack);
}

TEST(Blit, RefusesOtherRasterOperationsAndMissingContexts) {
  Canvas source(2, 2);
  Canvas target(2, 2, kBack);
  EXPECT_FALSE(BitBlt(target.dc(), 0, 0, 2, 2, source.dc(), 0, 0, 0x00EE0086));
  EXPECT_FALSE(StretchBlt(target.dc(), 0, 0, 2, 2, source.dc(), 0, 0, 1, 1, 0));
  EXPECT_FALSE(BitBlt(target.dc(), 0, 0, 2, 2, nullptr, 0, 0, SRCCOPY));
  EXPECT_FALSE(TransparentImage(nullptr, 0, 0, 2, 2, source.dc(), 0, 0, 2, 2, kPink));
  // A refused call must return before it writes anything.
  EXPECT_EQ(target.At(0, 0), kBack);
}

TEST(Blit, StretchBltSamplesTheNearestPixel) {
  Canvas source(3, 2);
  Tagged(source);
  Canvas doubled(6, 4, kBack);
  EXPECT_TRUE(StretchBlt(doubled.dc(), 0, 0, 6, 4, source.dc(), 0, 0, 3, 2, SRCCOPY));
  for (int y = 0; y < 4; ++y) {
    // Each source pixel covers a 2 x 2 block, so target (5, 3) reads source (2, 1).
    for (int x = 0; x < 6; ++x) EXPECT_EQ(doubled.At(x, y), Tag(x / 2, y / 2)) << x << "," << y;
  }
  // Five columns from three: column i reads i * 3 / 5; one row from two.
  Canvas odd(5, 1, kBack);
  EXPECT_TRUE(StretchBlt(odd.dc(), 0, 0, 5, 1, source.dc(), 0, 0, 3, 2, SRCCOPY));
  // The quotients 0/5, 3/5, 6/5, 9/5 and 12/5, rounded down.
  const int expected[] = {0, 0, 1, 1, 2};
  for (int x = 0; x < 5; ++x) EXPECT_EQ(odd.At(x, 0), Tag(expected[x], 0)) << x;
}

TEST(Blit, DoublingStartsCleanlyOnEitherHalfOfASourcePixel) {
  Canvas source(4, 1);
  Tagged(source);
  // At -1 the first visible column is the second half of source pixel 0; at 1 column 0 stays
  // background. The target is one column wider than the copy, so writing too far shows as well.
  for (int x : {-1, 0, 1}) {
    Canvas target(9, 1, kBack);
    EXPECT_TRUE(StretchBlt(target.dc(), x, 0, 8, 1, source.dc(), 0, 0, 4, 1, SRCCOPY));
    for (int t = 0; t < 9; ++t) {
      const int i = t - x;
      EXPECT_EQ(target.At(t, 0), i >= 0 && i < 8 ? Tag(i / 2, 0) : kBack) << x << ":" << t;
    }
  }
  // A clip rectangle that begins on the second half of a doubled pixel.
  Canvas clipped(8, 1, kBack);
  clipped.dc()->clipped = true;
  // Right and bottom edges are exclusive: columns 3, 4 and 5 are open, and they read source pixels
  // 1, 2 and 2.
  clipped.dc()->clip.Add(RECT{3, 0, 6, 1});
  EXPECT_TRUE(StretchBlt(clipped.dc(), 0, 0, 8, 1, source.dc(), 0, 0, 4, 1, SRCCOPY));
  clipped.dc()->clipped = false;
  const COLORREF expected[] = {kBack, kBack, kBack, Tag(1, 0), Tag(2, 0), Tag(2, 0), kBack, kBack};
  for (int t = 0; t < 8; ++t) EXPECT_EQ(clipped.At(t, 0), expected[t]) << t;
}

TEST(Blit, TransparentImageSkipsExactlyTheKeyColour) {
  Canvas picture(3, 1);
  picture.Set(0, 0, kPink);
  picture.Set(1, 0, RGB(255, 204, 254));  // one unit off the key: drawn
  picture.Set(2, 0, RGB(0, 0, 0));
  Canvas target(3, 1, kBack);
  EXPECT_TRUE(TransparentImage(target.dc(), 0, 0, 3, 1, picture.dc(), 0, 0, 3, 1, kPink));
  EXPECT_EQ(target.At(0, 0), kBack);
  EXPECT_EQ(target.At(1, 0), RGB(255, 204, 254));
  EXPECT_EQ(target.At(2, 0), RGB(0, 0, 0));

  // Different sizes stretch like StretchBlt, keyed the same way.
  Canvas wide(6, 2, kBack);
  // Columns 0 and 1 both read the key pixel and stay background, 2 and 3 read the near-pink one, 4
  // and 5 the black one. Both rows read source row 0.
  EXPECT_TRUE(TransparentImage(wide.dc(), 0, 0, 6, 2, picture.dc(), 0, 0, 3, 1, kPink));
  EXPECT_EQ(wide.At(0, 1), kBack);
  EXPECT_EQ(wide.At(1, 0), kBack);
  EXPECT_EQ(wide.At(3, 1), RGB(255, 204, 254));
  EXPECT_EQ(wide.At(5, 0), RGB(0, 0, 0));
}

TEST(Blit, CopiesClipToEveryRectangleOfTheRegion) {
  Canvas source(8, 6);
  Tagged(source);
  Canvas target(8, 6, kBack);
  target.dc()->clipped = true;
  // The three rectangles do not touch, so a copy clipped to their bounding box would paint the
  // gaps between them.
  target.dc()->clip.Add(RECT{1, 1, 3, 3});
  target.dc()->clip.Add(RECT{5, 0, 8, 2});
  target.dc()->clip.Add(RECT{0, 5, 8, 6});
  EXPECT_TRUE(BitBlt(target.dc(), 0, 0, 8, 6, source.dc(), 0, 0, SRCCOPY));
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) {
      // The clip is still on here, so the checks also expect GetPixel to read pixels outside it.
      const bool inside = target.dc()->clip.Contains(x, y);
      EXPECT_EQ(target.At(x, y), inside ? Tag(x, y) : kBack) << x << "," << y;
    }
  }
}

TEST(Blit, OverlappingCopyWithinOnePictureReadsTheOldPixels) {
  // The shifts cover each direction of overlap, plus a copy onto itself. Moving down by one, a
  // plain top-to-bottom loop would overwrite row 3 before reading it. The moved block always fits
  // the 8 x 6 picture, so no clipping interferes.
  for (int dx : {-2, 0, 2}) {
    for (int dy : {-1, 0, 1}) {
      Canvas c(8, 6);
      Tagged(c);
      EXPECT_TRUE(BitBlt(c.dc(), 2 + dx, 2 + dy, 4, 3, c.dc(), 2, 2, SRCCOPY));
      for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
          EXPECT_EQ(c.At(2 + dx + x, 2 + dy + y), Tag(2 + x, 2 + y)) << dx << "," << dy;
        }
      }
    }
  }
}

// What every target pixel must become, from a snapshot of both pictures.
struct Op {
  int kind;  // 0 BitBlt, 1 StretchBlt, 2 TransparentImage
  // Target rectangle, source origin, source size. BitBlt takes no source size, so sw and sh are
  // ignored for kind 0.
  int x, y, w, h, sx, sy, sw, sh;
};

// Walks the target and maps each pixel back to the source, so bounds, clip and key are one test
// each. It writes to a separate vector; when both pictures are the same one, reads still see the
// old pixels.
std::vector<std::uint32_t> Reference(const std::vector<std::uint32_t>& target, int tw, int th,
                                     const std::vector<std::uint32_t>& source, int sw, int sh,
                                     const Region* clip, const Op& op, std::uint32_t key) {
  std::vector<std::uint32_t> out = target;
  const bool sameSize = op.kind == 0 || (op.w == op.sw && op.h == op.sh);
  // An empty or negative target draws nothing, and the source size counts only when scaling. Past
  // this line op.w and op.h are positive, so the divisions below cannot divide by zero.
  if (op.w <= 0 || op.h <= 0 || (!sameSize && (op.sw <= 0 || op.sh <= 0))) return out;
  for (int ty = 0; ty < th; ++ty) {
    for (int tx = 0; tx < tw; ++tx) {
      const std::int64_t i = tx - op.x;
      const std::int64_t j = ty - op.y;
      if (i < 0 || j < 0 || i >= op.w || j >= op.h) continue;
      if (clip != nullptr && !clip->Contains(tx, ty)) continue;
      // With w 8 and sw 3, column 5 reads 15 / 8 = 1. The offset is never negative here, so the
      // division rounds down.
      const std::int64_t px = op.sx + (sameSize ? i : i * op.sw / op.w);
      const std::int64_t py = op.sy + (sameSize ? j : j * op.sh / op.h);
      // Source positions outside the picture leave the target pixel as it was.
      if (px < 0 || py < 0 || px >= sw || py >= sh) continue;
      const std::uint32_t p = source[static_cast<std::size_t>(py * sw + px)];
      if (op.kind == 2 && p == key) continue;
      out[static_cast<std::size_t>(ty * tw + tx)] = p;
    }
  }
  return out;
}

TEST(Blit, RandomCopiesMatchThePerPixelReference) {
  // The fixed seed repeats the same cases on each run, so the case number in a failure message is
  // enough to find it again.
  std::mt19937 random(20240611);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  for (int n = 0; n < 600; ++n) {
    Canvas a(pick(1, 12), pick(1, 12));
    Canvas b(pick(1, 12), pick(1, 12));
    // Stored pixels keep red in the high colour byte, a COLORREF in the low one, so the key is
    // converted before it is compared with them.
    const std::uint32_t key = ToPixel(kPink);
    for (Canvas* c : {&a, &b}) {
      for (auto& p : c->bitmap().pixels) {
        // About a quarter of the pixels get the key colour, to give transparent copies both gaps
        // and runs.
        p = pick(0, 3) == 0 ? key : static_cast<std::uint32_t>(pick(0, 0xFFFFFF));
      }
    }
    const bool same = pick(0, 3) == 0;
    Canvas& target = a;
    Canvas& source = same ? a : b;
    const bool clipped = pick(0, 2) == 0;
    if (clipped) {
      target.dc()->clipped = true;
      // Zero rectangles is a case of its own: clipping is on, but the region is empty.
      for (int k = pick(0, 3); k > 0; --k) {
        const int l = pick(-2, 12);
        const int t = pick(-2, 12);
        target.dc()->clip.Add(RECT{l, t, l + pick(0, 8), t + pick(0, 8)});
      }
    }
    // The ranges include zero and negative sizes and origins beyond the edges. Braces evaluate the
    // picks from left to right, which keeps the sequence fixed.
    Op op{pick(0, 2),   pick(-6, 12), pick(-6, 12), pick(-2, 16), pick(-2, 16),
          pick(-6, 12), pick(-6, 12), pick(-2, 16), pick(-2, 16)};
    // Exact doubling has a loop of its own.
    if (op.kind == 1 && pick(0, 2) == 0) op.w = 2 * op.sw;
    const std::vector<std::uint32_t> expected =
        Reference(target.bitmap().pixels, target.bitmap().width, target.bitmap().height,
                  source.bitmap().pixels, source.bitmap().width, source.bitmap().height,
                  clipped ? &target.dc()->clip : nullptr, op, key);
    // Return values are ignored, as many random cases have nothing to draw; only the pixels count.
    switch (op.kind) {
      case 0:
        BitBlt(target.dc(), op.x, op.y, op.w, op.h, source.dc(), op.sx, op.sy, SRCCOPY);
        break;
      case 1:
        StretchBlt(target.dc(), op.x, op.y, op.w, op.h, source.dc(), op.sx, op.sy, op.sw, op.sh,
                   SRCCOPY);
        break;
      default:
        TransparentImage(target.dc(), op.x, op.y, op.w, op.h, source.dc(), op.sx, op.sy, op.sw,
                         op.sh, kPink);
    }
    target.dc()->clipped = false;
    ASSERT_EQ(target.bitmap().pixels, expected)
        << "case " << n << " kind " << op.kind << " same " << same << " dst " << op.x << "," << op.y
        << " " << op.w << "x" << op.h << " src " << op.sx << "," << op.sy << " " << op.sw << "x"
        << op.sh;
  }
}

// A copy to the screen writes only what may differ since the last copy
// between the same two pictures: after any mix of writes to either of
// them, or other copies to the screen, it still leaves what a full copy
// leaves.
TEST(Blit, CopiesToTheScreenMatchFullCopiesWhateverWasWrittenBetween) {
  std::mt19937 random(7);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  Canvas screen(24, 20, kBack);
  // Set after Canvas has selected its bitmap, because a window context does not accept another
  // one.
  screen.dc()->windowContext = true;
  Canvas surface(12, 12);
  Canvas other(12, 12);
  Tagged(surface);
  Tagged(other);
  HPEN pen = CreatePen(PS_SOLID, 2, RGB(9, 8, 7));
  HBRUSH brush = CreateSolidBrush(RGB(200, 100, 50));
  for (Canvas* c : {&screen, &surface}) {
    SelectObject(c->dc(), pen);
    SelectObject(c->dc(), brush);
  }
  // The pictures are not reset between steps, so each copy meets whatever the earlier writes left
  // behind.
  for (int step = 0; step < 3000; ++step) {
    Canvas& written = pick(0, 1) == 0 ? surface : screen;
    const int x = pick(-4, 20);
    const int y = pick(-4, 16);
    switch (pick(0, 9)) {
      case 0:
        Rectangle(written.dc(), x, y, x + pick(0, 8), y + pick(0, 8));
        break;
      case 1: {
        const POINT line[] = {{x, y}, {pick(-4, 24), pick(-4, 20)}};
        Polyline(written.dc(), line, 2);
        break;
      }
      case 2:
        TransparentImage(written.dc(), x, y, 6, 6, other.dc(), pick(0, 6), pick(0, 6), 6, 6,
                         Tag(3, 3));
        break;
      case 3:
        StretchBlt(written.dc(), x, y, 8, 8, other.dc(), 0, 0, 4, 4, SRCCOPY);
        break;
      case 4:
        BitBlt(written.dc(), x, y, 5, 5, other.dc(), pick(0, 8), pick(0, 8), SRCCOPY);
        break;
      case 5:
        // Set indexes the row without a bounds check, hence the clamp to 0..11, which fits both
        // pictures. It also changes pixels without going through a drawing call.
        written.Set(std::clamp(x, 0, 11), std::clamp(y, 0, 11), RGB(step & 0xFF, 3, 4));
        break;
      default: {
        // The surface to the screen, mostly at one place, under a random clip.
        const bool usual = pick(0, 4) != 0;
        const int left = usual ? 6 : pick(-4, 16);
        const int top = usual ? 4 : pick(-4, 12);
        const int sx = usual ? 0 : pick(-2, 4);
        const int sy = usual ? 0 : pick(-2, 4);
        screen.dc()->clipped = pick(0, 2) == 0;
        // The region lasts from step to step, so old rectangles must go before new ones are added.
        screen.dc()->clip.Clear();
        if (screen.dc()->clipped) {
          for (int k = pick(1, 3); k > 0; --k) {
            const int l = pick(-2, 22);
            const int t = pick(-2, 18);
            screen.dc()->clip.Add(RECT{l, t, l + pick(1, 14), t + pick(1, 14)});
          }
        }
        const Op op{0, left, top, 12, 12, sx, sy, 12, 12};
        const std::vector<std::uint32_t> expected =
            Reference(screen.bitmap().pixels, screen.bitmap().width, screen.bitmap().height,
                      surface.bitmap().pixels, surface.bitmap().width, surface.bitmap().height,
                      screen.dc()->clipped ? &screen.dc()->clip : nullptr, op, 0);
        BitBlt(screen.dc(), left, top, 12, 12, surface.dc(), sx, sy, SRCCOPY);
        // Otherwise the writes of later steps would be clipped too.
        screen.dc()->clipped = false;
        ASSERT_EQ(screen.bitmap().pixels, expected) << "step " << step;
      }
    }
  }
  // Canvas's destructor swaps the bitmap back and deletes the context, and a window context
  // refuses both.
  screen.dc()->windowContext = false;
  for (Canvas* c : {&screen, &surface}) {
    // A selected pen or brush cannot be deleted, so stock ones take their place first.
    SelectObject(c->dc(), GetStockObject(BLACK_PEN));
    SelectObject(c->dc(), GetStockObject(WHITE_BRUSH));
  }
  DeleteObject(pen);
  DeleteObject(brush);
}

}  // namespace
}  // namespace host::test
