// Copies of the drawing library against a peer doing the same work in the
// same run: BitBlt of the whole 480 x 640 screen against memcpy of its
// bytes, and keyed sprites and a 2x stretch against pixman.
//
// Each benchmark times both sides in turns and reports `vs_peer`, the
// peer's time divided by ours: above 1 we are faster. The targets: at
// least 0.7 against memcpy, at least 1 against pixman.

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "host/gdi.h"
#include "host/internal/objects.h"

namespace {

using host::HBITMAP;
using host::HDC;
using host::HGDIOBJ;
using Clock = std::chrono::steady_clock;

constexpr int kScreenWidth = 480;
constexpr int kScreenHeight = 640;
constexpr std::uint32_t kKey = 0x00FFCCFF;  // the pink key colour as a pixel

// A memory context holding its own picture.
struct Surface {
  Surface(int w, int h)
      : dc(host::CreateCompatibleDC(nullptr)), bitmap(host::CreateCompatibleBitmap(dc, w, h)) {
    previous = host::SelectObject(dc, bitmap);
  }
  ~Surface() {
    host::SelectObject(dc, previous);
    host::DeleteObject(bitmap);
    host::DeleteDC(dc);
  }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  pixman_image_t* Wrap(pixman_format_code_t format) const {
    return pixman_image_create_bits(format, bitmap->width, bitmap->height, bitmap->pixels.data(),
                                    bitmap->width * 4);
  }

  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ previous;
};

void Pattern(Surface& s) {
  std::uint32_t v = 12345;
  for (auto& p : s.bitmap->pixels) {
    v = v * 1103515245u + 12345u;
    p = (v >> 8) & 0x00FFFFFF;
  }
}

// A ball on the key colour, as the game's keyed pictures are.
void Sprite(Surface& s) {
  const int w = s.bitmap->width;
  const int h = s.bitmap->height;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int dx = 2 * x + 1 - w;
      const int dy = 2 * y + 1 - h;
      s.bitmap->Row(y)[x] = dx * dx + dy * dy <= w * h ? 0x00203080u + 0x00010101u * (x ^ y) : kKey;
    }
  }
}

// The same sprite with the key colour turned into transparency, the form
// pixman draws keyed pictures in.
std::vector<std::uint32_t> WithAlpha(const Surface& s) {
  std::vector<std::uint32_t> out(s.bitmap->pixels);
  for (auto& p : out) p = p == kKey ? 0 : (p | 0xFF000000u);
  return out;
}

void Require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "host_gdi_bench: %s differs from its peer\n", what);
    std::abort();
  }
}

bool SamePixels(const Surface& a, const Surface& b) {
  for (std::size_t i = 0; i < a.bitmap->pixels.size(); ++i) {
    if ((a.bitmap->pixels[i] & 0x00FFFFFF) != (b.bitmap->pixels[i] & 0x00FFFFFF)) return false;
  }
  return true;
}

// Runs ours and the peer in turns, `reps` calls each per iteration;
// reported time is ours.
template <class Ours, class Peer>
void Compare(benchmark::State& state, int reps, Ours ours, Peer peer) {
  double oursSeconds = 0;
  double peerSeconds = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (int i = 0; i < reps; ++i) ours();
    auto t1 = Clock::now();
    for (int i = 0; i < reps; ++i) peer();
    auto t2 = Clock::now();
    const double o = std::chrono::duration<double>(t1 - t0).count();
    oursSeconds += o;
    peerSeconds += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(o / reps);
  }
  state.counters["vs_peer"] = peerSeconds / oursSeconds;
}

void BM_BitBltScreenVsMemcpy(benchmark::State& state) {
  Surface source(kScreenWidth, kScreenHeight);
  Surface target(kScreenWidth, kScreenHeight);
  Pattern(source);
  const std::size_t bytes = source.bitmap->pixels.size() * sizeof(std::uint32_t);
  Compare(
      state, 8,
      [&] {
        host::BitBlt(target.dc, 0, 0, kScreenWidth, kScreenHeight, source.dc, 0, 0, host::SRCCOPY);
        benchmark::ClobberMemory();
      },
      [&] {
        std::memcpy(target.bitmap->pixels.data(), source.bitmap->pixels.data(), bytes);
        benchmark::ClobberMemory();
      });
}

void BM_TransparentImageVsPixman(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  Surface sprite(size, size);
  Sprite(sprite);
  std::vector<std::uint32_t> alpha = WithAlpha(sprite);
  Surface ours(kScreenWidth, kScreenHeight);
  Surface theirs(kScreenWidth, kScreenHeight);
  Pattern(ours);
  Pattern(theirs);
  pixman_image_t* src =
      pixman_image_create_bits(PIXMAN_a8r8g8b8, size, size, alpha.data(), size * 4);
  pixman_image_t* dst = theirs.Wrap(PIXMAN_x8r8g8b8);
  // Thirty sprites spread over the screen per call, as a board repaint does.
  auto ourDraw = [&] {
    for (int k = 0; k < 30; ++k) {
      host::TransparentImage(ours.dc, (k % 6) * 70 + 7, (k / 6) * 90 + 11, size, size, sprite.dc, 0,
                             0, size, size, host::RGB(255, 204, 255));
    }
    benchmark::ClobberMemory();
  };
  auto peerDraw = [&] {
    for (int k = 0; k < 30; ++k) {
      pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, dst, 0, 0, 0, 0, (k % 6) * 70 + 7,
                               (k / 6) * 90 + 11, size, size);
    }
    benchmark::ClobberMemory();
  };
  ourDraw();
  peerDraw();
  Require(SamePixels(ours, theirs), "TransparentImage");
  Compare(state, 16, ourDraw, peerDraw);
  pixman_image_unref(src);
  pixman_image_unref(dst);
}

void BM_StretchBlt2xVsPixman(benchmark::State& state) {
  Surface source(kScreenWidth / 2, kScreenHeight / 2);
  Pattern(source);
  Surface ours(kScreenWidth, kScreenHeight);
  Surface theirs(kScreenWidth, kScreenHeight);
  pixman_image_t* src = source.Wrap(PIXMAN_x8r8g8b8);
  pixman_image_t* dst = theirs.Wrap(PIXMAN_x8r8g8b8);
  pixman_transform_t half;
  pixman_transform_init_scale(&half, pixman_double_to_fixed(0.5), pixman_double_to_fixed(0.5));
  pixman_image_set_transform(src, &half);
  pixman_image_set_filter(src, PIXMAN_FILTER_NEAREST, nullptr, 0);
  auto ourDraw = [&] {
    host::StretchBlt(ours.dc, 0, 0, kScreenWidth, kScreenHeight, source.dc, 0, 0, kScreenWidth / 2,
                     kScreenHeight / 2, host::SRCCOPY);
    benchmark::ClobberMemory();
  };
  auto peerDraw = [&] {
    pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, dst, 0, 0, 0, 0, 0, 0, kScreenWidth,
                             kScreenHeight);
    benchmark::ClobberMemory();
  };
  ourDraw();
  peerDraw();
  Require(SamePixels(ours, theirs), "StretchBlt");
  Compare(state, 4, ourDraw, peerDraw);
  pixman_image_unref(src);
  pixman_image_unref(dst);
}

BENCHMARK(BM_BitBltScreenVsMemcpy)->UseManualTime();
BENCHMARK(BM_TransparentImageVsPixman)->Arg(30)->Arg(60)->UseManualTime();
BENCHMARK(BM_StretchBlt2xVsPixman)->UseManualTime();

}  // namespace
