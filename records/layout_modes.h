// The seven layout modes and what each of them means, each meaning written
// once. A mode draws one of four design fields (240 x 320, 320 x 240,
// 240 x 240 or 320 x 320 design units) at normal or double size. Nothing
// here reads program state: every predicate takes the mode it asks about.
#pragma once

#include <cstdint>

enum LayoutMode : std::int32_t {
  Portrait240x320 = 1,
  Landscape320x240 = 2,
  Portrait480x640 = 3,
  Landscape640x480 = 4,
  Square240x240 = 5,
  Square480x480 = 6,
  Square320x320 = 7,
  UnsupportedLayout = 8
};

// In the order of the main menu's four pictures.
enum DesignField : std::int32_t {
  NoDesignField = 0,  // a value that is no layout mode
  Field240x320 = 1,
  Field320x240 = 2,
  Field240x240 = 3,
  Field320x320 = 4
};

constexpr DesignField DesignFieldOf(std::int32_t mode) {
  switch (mode) {
    case Portrait240x320:
    case Portrait480x640:
      return Field240x320;
    case Landscape320x240:
    case Landscape640x480:
      return Field320x240;
    case Square240x240:
    case Square480x480:
      return Field240x240;
    case Square320x320:
      return Field320x320;
    default:
      return NoDesignField;
  }
}

// The modes the program lays out, loads pictures for and draws.
constexpr bool IsSupportedLayout(std::int32_t mode) { return DesignFieldOf(mode) != NoDesignField; }

// Every design unit is 2 x 2 device pixels and the pictures are the double set.
constexpr bool IsDoubleSizeLayout(std::int32_t mode) {
  return mode == Portrait480x640 || mode == Landscape640x480 || mode == Square480x480;
}

constexpr bool IsPortraitLayout(std::int32_t mode) { return DesignFieldOf(mode) == Field240x320; }
constexpr bool IsLandscapeLayout(std::int32_t mode) { return DesignFieldOf(mode) == Field320x240; }
// The small squares: the game screen has two fixed buttons in place of its
// icon row.
constexpr bool IsSmallSquareLayout(std::int32_t mode) {
  return DesignFieldOf(mode) == Field240x240;
}
constexpr bool IsSquare320Layout(std::int32_t mode) { return DesignFieldOf(mode) == Field320x320; }

// The fields 320 units wide: the game canvas is 320 wide, with side bars.
constexpr bool IsWideLayout(std::int32_t mode) {
  return IsLandscapeLayout(mode) || IsSquare320Layout(mode);
}
// The fields 320 units high, where the whole settings page and the game
// screen's top bar fit.
constexpr bool IsFullHeightLayout(std::int32_t mode) {
  return IsPortraitLayout(mode) || IsSquare320Layout(mode);
}
// The settings page's Control group (Use Keys, Stereo Sound); elsewhere the
// rows below it move up into its place.
constexpr bool ShowsControlGroup(std::int32_t mode) { return IsFullHeightLayout(mode); }
// The game screen's top bar and the drip pot in its bottom panel.
constexpr bool ShowsGameTopBar(std::int32_t mode) { return IsFullHeightLayout(mode); }
