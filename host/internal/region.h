// An exact region: a set of disjoint rectangles (never merged into their
// bounding box), used for the update region and for clipping.
#pragma once

#include <algorithm>
#include <vector>

#include "host/types.h"

namespace host {

constexpr bool IsEmptyRect(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

constexpr RECT IntersectRects(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  return IsEmptyRect(r) ? RECT{} : r;
}

class Region {
 public:
  Region() = default;
  explicit Region(const RECT& r) { Add(r); }

  // Adds the part of r that the region does not cover yet.
  void Add(const RECT& r) {
    if (IsEmptyRect(r)) return;
    // Mostly r is covered by one rectangle or clear of all of them.
    bool clear = true;
    for (const RECT& have : rects_) {
      const RECT i = IntersectRects(r, have);
      if (IsEmptyRect(i)) continue;
      if (i.left == r.left && i.top == r.top && i.right == r.right && i.bottom == r.bottom) return;
      clear = false;
    }
    if (clear) {
      rects_.push_back(r);
      return;
    }
    std::vector<RECT> pieces{r};
    for (const RECT& have : rects_) {
      std::vector<RECT> next;
      for (const RECT& p : pieces) AppendOutside(p, have, next);
      pieces.swap(next);
      if (pieces.empty()) return;
    }
    rects_.insert(rects_.end(), pieces.begin(), pieces.end());
  }

  void Add(const Region& other) {
    for (const RECT& r : other.rects_) Add(r);
  }

  // Removes the part inside r.
  void Subtract(const RECT& r) {
    if (IsEmptyRect(r)) return;
    std::vector<RECT> kept;
    for (const RECT& have : rects_) AppendOutside(have, r, kept);
    rects_.swap(kept);
  }

  void Subtract(const Region& other) {
    for (const RECT& r : other.rects_) Subtract(r);
  }

  // Keeps only the part inside r.
  void IntersectWith(const RECT& r) {
    std::vector<RECT> kept;
    for (const RECT& have : rects_) {
      RECT i = IntersectRects(have, r);
      if (!IsEmptyRect(i)) kept.push_back(i);
    }
    rects_.swap(kept);
  }

  void Clear() { rects_.clear(); }
  bool Empty() const { return rects_.empty(); }
  const std::vector<RECT>& Rects() const { return rects_; }

  RECT Bounds() const {
    if (rects_.empty()) return RECT{};
    RECT b = rects_.front();
    for (const RECT& r : rects_) {
      b.left = std::min(b.left, r.left);
      b.top = std::min(b.top, r.top);
      b.right = std::max(b.right, r.right);
      b.bottom = std::max(b.bottom, r.bottom);
    }
    return b;
  }

  bool Contains(int x, int y) const {
    return std::any_of(rects_.begin(), rects_.end(), [&](const RECT& r) {
      return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
    });
  }

 private:
  // Appends the pieces of p outside cut.
  static void AppendOutside(const RECT& p, const RECT& cut, std::vector<RECT>& out) {
    RECT i = IntersectRects(p, cut);
    if (IsEmptyRect(i)) {
      out.push_back(p);
      return;
    }
    if (p.top < i.top) out.push_back({p.left, p.top, p.right, i.top});
    if (i.bottom < p.bottom) out.push_back({p.left, i.bottom, p.right, p.bottom});
    if (p.left < i.left) out.push_back({p.left, i.top, i.left, i.bottom});
    if (i.right < p.right) out.push_back({i.right, i.top, p.right, i.bottom});
  }

  std::vector<RECT> rects_;
};

}  // namespace host
