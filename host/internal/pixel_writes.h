// The pixels written lately: every write to a picture's pixels is noted as
// a rectangle of that picture, in a ring that keeps the last kKept notes.
// A reader takes a mark and later asks what was written since; a reader
// whose notes have left the ring is told so and takes everything as
// written. With it a plain copy between two pictures writes only what
// either of them has written since the last copy between them, and a paint
// tells the device only what it drew.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "host/internal/region.h"

namespace host::pixel_writes {

struct Note {
  std::uint64_t picture = 0;
  RECT r{};
};

struct Log {
  static constexpr std::uint64_t kKept = 1024;
  std::array<Note, kKept> ring{};
  std::uint64_t count = 0;     // notes taken so far
  std::uint64_t marked = 0;    // count at the last mark: notes before it never grow
  std::uint64_t pictures = 0;  // pictures numbered so far
};

inline Log recent;

// A number no other picture of the process has had.
inline std::uint64_t NewPicture() { return ++recent.pictures; }

constexpr bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// Notes that r of the picture is written. A write inside the last note of
// the same picture, or the rows just below it, joins that note while no
// mark has been taken since, so row-by-row writes take one note.
inline void Written(std::uint64_t picture, const RECT& r) {
  if (IsEmptyRect(r)) return;
  if (recent.count > recent.marked) {
    Note& last = recent.ring[(recent.count - 1) % Log::kKept];
    if (last.picture == picture) {
      if (Inside(r, last.r)) return;
      if (r.left == last.r.left && r.right == last.r.right && r.top <= last.r.bottom &&
          r.bottom >= last.r.top) {
        last.r.top = std::min(last.r.top, r.top);
        last.r.bottom = std::max(last.r.bottom, r.bottom);
        return;
      }
    }
  }
  recent.ring[recent.count % Log::kKept] = Note{picture, r};
  ++recent.count;
}

// Where the log stands now; later notes are written after it.
inline std::uint64_t Mark() {
  recent.marked = recent.count;
  return recent.count;
}

// Past this many rectangles a region of writes stands for its bounds.
constexpr std::size_t kMaxRects = 32;

// Adds to out the part inside `within` of what was written to the picture
// since mark, moved by (dx, dy); false when part of it is no longer kept.
inline bool WrittenSince(std::uint64_t mark, std::uint64_t picture, int dx, int dy,
                         const RECT& within, Region& out) {
  if (recent.count - mark > Log::kKept) return false;
  for (std::uint64_t i = mark; i < recent.count; ++i) {
    const Note& n = recent.ring[i % Log::kKept];
    if (n.picture != picture) continue;
    const RECT moved{n.r.left + dx, n.r.top + dy, n.r.right + dx, n.r.bottom + dy};
    out.Add(IntersectRects(moved, within));
    if (out.Rects().size() > kMaxRects) out = Region(out.Bounds());
  }
  return true;
}

}  // namespace host::pixel_writes
