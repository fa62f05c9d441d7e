// Painting: the exact update region, synchronous and nested paints, and
// paint contexts clipped to what was invalid.
#include <gtest/gtest.h>

#include "host/gdi.h"
#include "host/internal/objects.h"
#include "tests/host/core/program_harness.h"

using namespace host;
using harness::received;

namespace {

// Checks when a window is painted and which pixels a paint may touch. Tests boot the device, make
// a window, mark areas invalid and let UpdateWindow or the message loop deliver WM_PAINT. The
// onPaint hook inspects or draws through the open paint context, and the framebuffer or the
// message count is checked afterwards. Several tests call UpdateWindow once beforehand, because
// the first show leaves the whole client invalid and would hide the effect of smaller areas.
class Paint : public ::testing::Test {
 protected:
  void TearDown() override { device::Stop(); }
};

TEST_F(Paint, FirstShowInvalidatesTheWholeClientAndOnePaintValidatesIt) {
  // The wait keeps the loop going after the first paint, so a repeated WM_PAINT would have time to
  // show up.
  harness::Boot({"wait 100"});
  std::vector<RECT> painted;
  harness::onPaint = [&](HWND, const PAINTSTRUCT& ps) { painted.push_back(ps.rcPaint); };
  // Passing 0 leaves the window hidden, which makes the ShowWindow call below the first show.
  HWND w = harness::MakeWindow(0);
  ShowWindow(w, SW_SHOW);
  harness::Loop();
  ASSERT_EQ(painted.size(), 1u) << "EndPaint validates: no second WM_PAINT";
  EXPECT_EQ(painted[0], (RECT{0, 0, 240, 320}));
}

TEST_F(Paint, HiddenWindowIsNotPaintedUntilShown) {
  harness::Boot({});
  HWND w = harness::MakeWindow(0);
  InvalidateRect(w, nullptr, FALSE);
  // Even a direct request with an invalid area must not paint while the window is hidden.
  UpdateWindow(w);
  EXPECT_EQ(harness::Count(WM_PAINT), 0);
}

TEST_F(Paint, UpdateWindowPaintsAtOnceAndOnlyWhenSomethingIsInvalid) {
  harness::Boot({});
  HWND w = harness::MakeWindow();
  UpdateWindow(w);
  ASSERT_EQ(harness::Count(WM_PAINT), 1) << "the first show left everything invalid";
  UpdateWindow(w);
  EXPECT_EQ(harness::Count(WM_PAINT), 1) << "nothing invalid: no paint";
  RECT r{10, 10, 20, 20};
  InvalidateRect(w, &r, FALSE);
  UpdateWindow(w);
  EXPECT_EQ(harness::Count(WM_PAINT), 2) << "painted before UpdateWindow returned";
}

TEST_F(Paint, PaintRequestedInsideAPaintRunsAtOnceWithItsOwnRegion) {
  harness::Boot({});
  HWND w = harness::MakeWindow();
  std::vector<std::pair<int, RECT>> paints;  // depth, rcPaint
  int depth = 0;
  harness::onPaint = [&](HWND window, const PAINTSTRUCT& ps) {
    ++depth;
    paints.emplace_back(depth, ps.rcPaint);
    // Only the outer paint asks for another; without this check each nested paint would request
    // one more, without end.
    if (depth == 1) {
      // The outer paint covers the whole client, so getting back exactly this small rectangle
      // shows that the two regions are not merged.
      RECT inner{5, 6, 7, 8};
      InvalidateRect(window, &inner, FALSE);
      UpdateWindow(window);
    }
    --depth;
  };
  UpdateWindow(w);
  ASSERT_EQ(paints.size(), 2u);
  EXPECT_EQ(paints[0].first, 1);
  EXPECT_EQ(paints[1].first, 2) << "nested inside the first";
  EXPECT_EQ(paints[1].second, (RECT{5, 6, 7, 8}));
}

TEST_F(Paint, TwoFarApartInvalidationsDoNotRepaintTheSpaceBetween) {
  harness::Boot({});
  HWND w = harness::MakeWindow();
  // Uses up the first show's paint; otherwise the whole client would still be invalid and the
  // space between the rectangles could be filled too.
  UpdateWindow(w);
  RECT a{0, 0, 10, 10};
  RECT b{200, 300, 240, 320};
  InvalidateRect(w, &a, FALSE);
  InvalidateRect(w, &b, FALSE);
  harness::onPaint = [](HWND, const PAINTSTRUCT& ps) {
    // Fill "everything" through the context's clip, as every drawing call does.
    ForEachVisibleRect(*ps.hdc, RECT{0, 0, 240, 320}, [&](const RECT& part) {
      for (int y = part.top; y < part.bottom; ++y) {
        for (int x = part.left; x < part.right; ++x) ps.hdc->bitmap->Row(y)[x] = 0x00FF00;
      }
    });
  };
  UpdateWindow(w);
  const Bitmap& fb = device::Framebuffer();
  EXPECT_EQ(fb.Row(5)[5], 0x00FF00u);
  EXPECT_EQ(fb.Row(310)[220], 0x00FF00u);
  // The box around both rectangles is the full 240 by 320 client, so a region kept as a single box
  // would turn this point and the next one green.
  EXPECT_EQ(fb.Row(150)[100], 0u) << "between the two rectangles";
  EXPECT_EQ(fb.Row(5)[220], 0u) << "inside their bounding box only";
}

TEST_F(Paint, PaintContextDrawsIntoTheFramebufferWithTheRegionsBounds) {
  harness::Boot({});
  HWND w = harness::MakeWindow();
  UpdateWindow(w);
  RECT r{-5, 300, 500, 400};  // clipped to the client area
  InvalidateRect(w, &r, FALSE);
  PAINTSTRUCT seen;
  // Kept only to show that the hook ran; it is compared with null after the paint and never
  // followed.
  const DeviceContext* dc = nullptr;
  harness::onPaint = [&](HWND, const PAINTSTRUCT& ps) {
    seen = ps;
    dc = ps.hdc;
    EXPECT_TRUE(ps.hdc->windowContext);
    // Compares addresses: the context draws straight into the framebuffer, not into a copy.
    EXPECT_EQ(ps.hdc->bitmap, &device::Framebuffer());
    EXPECT_TRUE(ps.hdc->clipped);
  };
  UpdateWindow(w);
  ASSERT_NE(dc, nullptr);
  // Left and right, -5 and 500, are cut to 0 and 240, and the bottom goes from 400 to 320.
  EXPECT_EQ(seen.rcPaint, (RECT{0, 300, 240, 320}));
}

TEST_F(Paint, PaintContextHoldsTheStockObjectsIsNotCountedAndReleasesWhatItHeld) {
  harness::Boot({});
  HWND w = harness::MakeWindow();
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  // Taken after the brush is made, so the count includes it and must be one lower once the brush
  // is deleted.
  std::size_t before = LiveObjectCount();
  harness::onPaint = [&](HWND, const PAINTSTRUCT& ps) {
    EXPECT_EQ(LiveObjectCount(), before) << "paint contexts are not counted";
    EXPECT_EQ(static_cast<HGDIOBJ>(ps.hdc->brush), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(static_cast<HGDIOBJ>(ps.hdc->pen), GetStockObject(BLACK_PEN));
    SelectObject(ps.hdc, red);
    // With no outline pen, Rectangle only fills, using the red brush.
    SelectObject(ps.hdc, GetStockObject(NULL_PEN));
    Rectangle(ps.hdc, 0, 0, 240, 320);
    EXPECT_FALSE(DeleteObject(red)) << "still selected";
    // Left selected on purpose: EndPaint lets go of it.
  };
  UpdateWindow(w);
  EXPECT_EQ(device::Framebuffer().Row(100)[100], 0xFF0000u);
  // Works now, although the same call failed inside the hook, because EndPaint has released the
  // brush.
  EXPECT_TRUE(DeleteObject(red));
  EXPECT_EQ(LiveObjectCount(), before - 1);
}

TEST_F(Paint, DrawingCallsReachOnlyTheInvalidatedRectangles) {
  harness::Boot({});
  HWND w = harness::MakeWindow();
  UpdateWindow(w);
  RECT a{10, 10, 20, 20};
  RECT b{100, 200, 110, 210};
  InvalidateRect(w, &a, FALSE);
  InvalidateRect(w, &b, FALSE);
  harness::onPaint = [](HWND, const PAINTSTRUCT& ps) {
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    HGDIOBJ old = SelectObject(ps.hdc, green);
    Rectangle(ps.hdc, 0, 0, 240, 320);
    // The old brush goes back first, since a brush that is still selected cannot be deleted.
    SelectObject(ps.hdc, old);
    DeleteObject(green);
  };
  UpdateWindow(w);
  // A null context yields no pixel, so the checks below read the framebuffer directly.
  EXPECT_EQ(GetPixel(nullptr, 0, 0), CLR_INVALID);
  const Bitmap& fb = device::Framebuffer();
  EXPECT_EQ(fb.Row(15)[15], 0x00FF00u);
  EXPECT_EQ(fb.Row(205)[105], 0x00FF00u);
  // Rectangle was asked to fill the whole client. This point and the next lie within 10,10 to
  // 110,210, the box around a and b, but in neither rectangle, so the clip must have kept them
  // untouched.
  EXPECT_EQ(fb.Row(100)[60], 0u) << "between them";
  EXPECT_EQ(fb.Row(15)[105], 0u) << "in their bounding box only";
}

TEST_F(Paint, DefaultProcedureValidatesAnUnhandledPaint) {
  harness::Boot({"wait 10"});
  WNDCLASSW cls;
  // Passes WM_PAINT on without calling BeginPaint, so only DefWindowProcW can validate the window.
  // If it did not, the paint would be sent again during the 10 ms wait and the count would exceed
  // 1.
  cls.lpfnWndProc = [](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    // This class has its own procedure, so it must add to the list itself for Count to see its
    // messages.
    received.push_back({m, wp, lp, 0});
    return DefWindowProcW(w, m, wp, lp);
  };
  cls.lpszClassName = u"Plain";
  RegisterClassW(&cls);
  CreateWindowExW(0, u"Plain", u"Plain", WS_VISIBLE, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                  nullptr);
  harness::Loop();
  EXPECT_EQ(harness::Count(WM_PAINT), 1);
}

}  // namespace
