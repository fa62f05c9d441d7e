// The stylus hot areas of every screen, overlay panel and modal layer, in
// design units, and the page shifts and anchors that place them. One
// definition: the stylus handlers test the point against these areas and
// the art generator draws each control of a picture on its area.
//
// A HotArea bounds a design point by left..right and top..bottom; per axis
// the far end is inside (a..b, both ends inside) or outside ([a, b)).
// Areas that move with a page shift, an anchor or a panel's position are
// given for the origin (0, 0) and placed with MoveHotArea; each group says
// what it is relative to and which way its shift goes. Nothing here reads or
// writes program state.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "records/geometry.h"
#include "records/layout_modes.h"

struct HotArea {
  std::int32_t left;  // design units
  std::int32_t top;
  std::int32_t right;
  std::int32_t bottom;
  std::uint8_t rightInside;   // 1: x = right is inside; 0: only x < right
  std::uint8_t bottomInside;  // 1: y = bottom is inside; 0: only y < bottom
};

constexpr bool HotAreaContains(const HotArea& area, std::int32_t x, std::int32_t y) {
  const bool inX = x >= area.left && (area.rightInside ? x <= area.right : x < area.right);
  const bool inY = y >= area.top && (area.bottomInside ? y <= area.bottom : y < area.bottom);
  return inX && inY;
}

constexpr HotArea MoveHotArea(const HotArea& area, std::int32_t dx, std::int32_t dy) {
  return {area.left + dx,   area.top + dy,    area.right + dx,
          area.bottom + dy, area.rightInside, area.bottomInside};
}

// The area over a drawn rectangle; `farInside` 1 takes its far edges in too.
constexpr HotArea HotAreaOver(const DesignRect& r, std::uint8_t farInside) {
  return {r.left, r.top, RightOf(r), BottomOf(r), farInside, farInside};
}

// ---- Main menu -------------------------------------------------------------
// Areas are written for the 240 x 320 page. A menu picture with page shift
// (shiftX, shiftY) shows an area at x + shiftX, y - shiftY: MoveHotArea(area,
// shiftX, -shiftY). The About area moves with shiftX only; the exit corner
// does not move but hugs the picture's top-right corner.

struct MainMenuPage {
  std::int32_t width;  // design units of the menu picture
  std::int32_t height;
  std::int32_t shiftX;  // `screenShiftX`
  std::int32_t shiftY;  // `screenShiftY`
};

// In the order of the four menu pictures, that of the design fields.
inline constexpr std::array<MainMenuPage, 4> MainMenuPages{{
    {240, 320, 0, 0},
    {320, 240, 40, 80},
    {240, 240, 0, 80},
    {320, 320, 40, 0},
}};

// Index into MainMenuPages of layout mode 1..7; 0 for any other value.
constexpr std::size_t MainMenuPageIndex(std::int32_t layout) {
  const DesignField field = DesignFieldOf(layout);
  return field == NoDesignField ? 0 : static_cast<std::size_t>(field - Field240x320);
}

// The mode buttons by `GameMode` 1..5 (EASY, HARD, PANIC, HEAT, CHROMA), at
// index mode - 1.
inline constexpr std::array<HotArea, 5> MainMenuModeButtonAreas{{
    {128, 169, 205, 195, 1, 1},
    {128, 199, 213, 224, 1, 1},
    {128, 228, 218, 254, 1, 1},
    {128, 257, 212, 283, 1, 1},
    {128, 286, 238, 312, 1, 1},
}};
inline constexpr HotArea MainMenuHiScoresButtonArea{4, 286, 118, 310, 1, 1};
inline constexpr HotArea MainMenuOptionsButtonArea{4, 259, 114, 283, 1, 1};
// Tested before the About area, which contains it.
constexpr HotArea MainMenuExitCornerArea(std::int32_t pictureWidth) {
  return {pictureWidth - 18, 0, pictureWidth, 17, 1, 1};
}
inline constexpr HotArea MainMenuAboutArea{0, 10, 240, 88, 1, 1};

// Top-left of the 10 x 10 key-focus dot by `MenuItem` 1..7 (Options,
// HiScores, Easy, Hard, Panic, Heat, Chroma) at index item - 1; drawn at
// (shiftX + x, y - shiftY).
struct FocusDotPlace {
  std::int32_t normalX;  // normal size
  std::int32_t doubleX;  // double size
  std::int32_t y;
};
inline constexpr std::int32_t FocusDotSize = 10;  // design units
inline constexpr std::array<FocusDotPlace, 7> MainMenuFocusDots{{
    {11, 11, 266},
    {11, 11, 293},
    {136, 133, 178},
    {135, 133, 207},
    {134, 133, 236},
    {133, 133, 265},
    {133, 133, 294},
}};

// ---- Game screen -----------------------------------------------------------
// Relative to the board surface's top-left (bx, by) = (`screenShiftX`,
// `screenShiftY`) or to the icon anchor (X, Y) = (`iconAnchorX`,
// `iconAnchorY`), as each line says.

// (bx, by).
inline constexpr HotArea ColourWheelButtonArea = HotAreaOver(ColourWheelIconFromBoard, 1);
// Board cell (row, column), 0..5 each; (bx, by).
constexpr HotArea BoardCellArea(std::int32_t row, std::int32_t column) {
  return HotAreaOver(CellRect(6 * row + column), 0);
}
// Outside the small squares: relative to (X, Y).
inline constexpr HotArea GameCloseIconArea{0, 0, 17, 17, 1, 1};
inline constexpr HotArea GameBackIconArea{-18, 0, -1, 17, 1, 1};
inline constexpr HotArea GameSpeakerIconArea{-36, 0, -18, 17, 0, 1};
// The small squares: fixed, no speaker icon.
inline constexpr HotArea GameCloseIconFixedArea{228, 0, 240, 12, 1, 1};
inline constexpr HotArea GameBackIconFixedArea{216, 0, 227, 12, 1, 1};

// ---- High-score screen -----------------------------------------------------

// The tab row's anchor (`iconAnchorX`, `iconAnchorY`) by design field, in the
// order 240 x 320, 320 x 320, 320 x 240, 240 x 240.
struct HiScoreAnchor {
  std::int32_t x;
  std::int32_t y;
};
inline constexpr std::array<HiScoreAnchor, 4> HiScoreTabAnchors{{
    {88, 286},
    {128, 286},
    {128, 206},
    {88, 206},
}};
constexpr HiScoreAnchor HiScoreTabAnchorOfLayout(std::int32_t layout) {
  switch (DesignFieldOf(layout)) {
    case Field320x320:
      return HiScoreTabAnchors[1];
    case Field320x240:
      return HiScoreTabAnchors[2];
    case Field240x240:
      return HiScoreTabAnchors[3];
    default:
      return HiScoreTabAnchors[0];
  }
}
// Mode tab k (`GameMode` 1..5) relative to the anchor.
constexpr HotArea HiScoreTabArea(std::int32_t mode) {
  return {30 * (mode - 1), 0, 30 * mode, 30, 0, 1};
}
// Relative to (0, anchor y): the x range is fixed, the y range follows the tabs.
inline constexpr HotArea HiScoreExportButtonArea{2, 0, 32, 32, 1, 1};
inline constexpr HotArea HiScoreResetButtonArea{0, 0, 50, 17, 1, 1};

// ---- First-run language choice ---------------------------------------------

// The picker's top-left (`screenShiftX`, `screenShiftY`) by design field, in
// their order.
struct PagePlace {
  std::int32_t x;
  std::int32_t y;
};
inline constexpr std::array<PagePlace, 4> LanguagePickerPlaces{{
    {20, 76},
    {60, 36},
    {20, 36},
    {60, 76},
}};
constexpr PagePlace LanguagePickerPlaceOfLayout(std::int32_t layout) {
  switch (DesignFieldOf(layout)) {
    case Field320x240:
      return LanguagePickerPlaces[1];
    case Field240x240:
      return LanguagePickerPlaces[2];
    case Field320x320:
      return LanguagePickerPlaces[3];
    default:
      return LanguagePickerPlaces[0];
  }
}
inline constexpr std::int32_t LanguagePickerRowHeight = 24;  // design units
// Row of `Language` 0..6 relative to the picker's top-left.
constexpr HotArea LanguagePickerRowArea(std::int32_t language) {
  return {0, 24 * language, 200, 24 * language + 24, 1, 0};
}

// ---- Settings screen -------------------------------------------------------
// Rows below the Control group move up by the row shift r (MoveHotArea(area,
// 0, -r)); the OK button moves up by the OK shift o. Use Keys and Stereo
// Sound exist only where r is 0.

struct SettingsShift {
  std::int32_t rowShift;  // r, `screenShiftY`: 0 where the Control group shows; 42 otherwise
  std::int32_t okShift;   // o, `screenShiftX`: 0 where the Control group shows; 64 otherwise
};
constexpr SettingsShift SettingsShiftOfLayout(std::int32_t layout) {
  return ShowsControlGroup(layout) ? SettingsShift{0, 0} : SettingsShift{42, 64};
}

inline constexpr HotArea SettingsCloseIconArea{218, 5, 235, 22, 1, 1};  // not shifted
inline constexpr HotArea UseKeysBoxArea{15, 54, 34, 70, 1, 1};          // not shifted
inline constexpr HotArea StereoSoundBoxArea{125, 54, 144, 70, 1, 1};    // not shifted
inline constexpr HotArea EnableHelpBoxArea{15, 96, 34, 112, 1, 1};
// `GameSpeed` 1..3 (Normal, Fast, Fastest) at index speed - 1.
inline constexpr std::array<HotArea, 3> SpeedRowAreas{{
    {15, 138, 115, 158, 1, 1},
    {15, 160, 115, 180, 1, 1},
    {15, 182, 115, 202, 1, 1},
}};
// `BallStyle` 1..3 (Shiny, Moon, Rock) at index style - 1.
inline constexpr std::array<HotArea, 3> StyleRowAreas{{
    {125, 138, 225, 158, 1, 1},
    {125, 160, 225, 180, 1, 1},
    {125, 182, 225, 202, 1, 1},
}};
inline constexpr HotArea MuteBoxArea{176, 232, 195, 248, 1, 1};
// A press; a drag uses the same x range with the bottom end outside.
inline constexpr HotArea VolumeSliderArea{56, 230, 169, 253, 1, 1};
inline constexpr HotArea VolumeSliderDragArea{56, 230, 169, 253, 1, 0};
inline constexpr std::int32_t VolumeSliderZeroX = 62;  // x of volume 0
// The OK button takes presses in a larger area than the drawn button, which
// alone takes the release. Both move up by the OK shift.
inline constexpr HotArea SettingsOkPressArea{84, 266, 182, 304, 1, 1};
inline constexpr HotArea SettingsOkReleaseArea{84, 282, 164, 304, 1, 0};
// The closed language field: from its arrow's top-left (`anchorX`, `anchorY`)
// over the text width (`textWidth`).
constexpr HotArea LanguageFieldArea(std::int32_t anchorX, std::int32_t anchorY,
                                    std::int32_t textWidth) {
  return {anchorX, anchorY - 5, anchorX + textWidth + 20, anchorY + 16, 1, 1};
}
// Row k of the open language list at (`listX`, `listY`); neighbouring rows
// share one line, where the lower row wins because every row is tested.
constexpr HotArea LanguageListRowArea(std::int32_t listX, std::int32_t listY,
                                      std::int32_t textWidth, std::int32_t row) {
  return {listX, listY + 20 * row + 3, listX + textWidth, listY + 20 * row + 23, 1, 1};
}

// ---- Name entry keyboard ---------------------------------------------------
// The name field is relative to the panel's top-left (`nameBoxX`,
// `nameBoxY`); the keys to the keyboard picture's top-left (`keyboardX`,
// `keyboardY`) = (`nameBoxX`, `nameBoxY` + 78).

inline constexpr std::int32_t KeyboardTop = 78;  // keyboard picture in the panel
inline constexpr HotArea NameFieldArea{8, 45, 232, 78, 1, 1};
// Tested before the name field and the keys, on both pages.
inline constexpr HotArea NameOkKeyArea{180, 128, 240, 162, 1, 1};
// The held Shift picture's top-left in the keyboard picture (33 x 37).
inline constexpr PagePlace ShiftKeyDownPlace{0, 86};

enum NameKeyKind : std::int32_t {
  CharacterKey = 0,  // types `character` (a letter: lower case; capital while Shift is on)
  ShiftKey = 1,
  BackspaceKey = 2,
  PageSwitchKey = 3,
};

struct NameKey {
  HotArea area;        // relative to the keyboard picture
  std::int32_t kind;   // NameKeyKind
  char16_t character;  // for CharacterKey
};

// Key rows' y ranges relative to the keyboard picture, both ends inside.
inline constexpr std::array<std::array<std::int32_t, 2>, 4> NameKeyRows{{
    {7, 41},
    {47, 81},
    {88, 121},
    {128, 162},
}};

// A key on row 1..4 from left to right, both ends inside.
constexpr NameKey NameKeyOnRow(std::int32_t row, std::int32_t left, std::int32_t right,
                               char16_t character, std::int32_t kind = CharacterKey) {
  const auto& ys = NameKeyRows[static_cast<std::size_t>(row - 1)];
  return {{left, ys[0], right, ys[1], 1, 1}, kind, character};
}

// The letters page, rows 1 to 4 left to right (OK apart: NameOkKeyArea, which
// wins over the end of Space).
inline constexpr std::array<NameKey, 30> NameLetterKeys{{
    NameKeyOnRow(1, 0, 24, u'q'),
    NameKeyOnRow(1, 25, 48, u'w'),
    NameKeyOnRow(1, 49, 72, u'e'),
    NameKeyOnRow(1, 73, 96, u'r'),
    NameKeyOnRow(1, 97, 120, u't'),
    NameKeyOnRow(1, 121, 144, u'y'),
    NameKeyOnRow(1, 145, 168, u'u'),
    NameKeyOnRow(1, 169, 192, u'i'),
    NameKeyOnRow(1, 193, 216, u'o'),
    NameKeyOnRow(1, 217, 240, u'p'),
    NameKeyOnRow(2, 12, 36, u'a'),
    NameKeyOnRow(2, 37, 60, u's'),
    NameKeyOnRow(2, 61, 84, u'd'),
    NameKeyOnRow(2, 85, 108, u'f'),
    NameKeyOnRow(2, 109, 132, u'g'),
    NameKeyOnRow(2, 133, 156, u'h'),
    NameKeyOnRow(2, 157, 180, u'j'),
    NameKeyOnRow(2, 181, 204, u'k'),
    NameKeyOnRow(2, 205, 229, u'l'),
    NameKeyOnRow(3, 0, 32, 0, ShiftKey),
    NameKeyOnRow(3, 36, 60, u'z'),
    NameKeyOnRow(3, 61, 84, u'x'),
    NameKeyOnRow(3, 85, 108, u'c'),
    NameKeyOnRow(3, 109, 132, u'v'),
    NameKeyOnRow(3, 133, 156, u'b'),
    NameKeyOnRow(3, 157, 180, u'n'),
    NameKeyOnRow(3, 181, 204, u'm'),
    NameKeyOnRow(3, 208, 240, 0, BackspaceKey),
    NameKeyOnRow(4, 0, 60, 0, PageSwitchKey),
    NameKeyOnRow(4, 61, 181, u' '),
}};
// The digits and symbols page, in the same order.
inline constexpr std::array<NameKey, 28> NameSymbolKeys{{
    NameKeyOnRow(1, 0, 24, u'1'),
    NameKeyOnRow(1, 25, 48, u'2'),
    NameKeyOnRow(1, 49, 72, u'3'),
    NameKeyOnRow(1, 73, 96, u'4'),
    NameKeyOnRow(1, 97, 120, u'5'),
    NameKeyOnRow(1, 121, 144, u'6'),
    NameKeyOnRow(1, 145, 168, u'7'),
    NameKeyOnRow(1, 169, 192, u'8'),
    NameKeyOnRow(1, 193, 216, u'9'),
    NameKeyOnRow(1, 217, 240, u'0'),
    NameKeyOnRow(2, 0, 24, u'-'),
    NameKeyOnRow(2, 25, 48, u'~'),
    NameKeyOnRow(2, 49, 72, u':'),
    NameKeyOnRow(2, 73, 96, u';'),
    NameKeyOnRow(2, 97, 120, u'('),
    NameKeyOnRow(2, 121, 144, u')'),
    NameKeyOnRow(2, 145, 168, u'$'),
    NameKeyOnRow(2, 169, 192, u'#'),
    NameKeyOnRow(2, 193, 216, u'@'),
    NameKeyOnRow(2, 217, 240, u'*'),
    NameKeyOnRow(3, 36, 69, u'.'),
    NameKeyOnRow(3, 70, 103, u','),
    NameKeyOnRow(3, 104, 136, u'?'),
    NameKeyOnRow(3, 137, 170, u'!'),
    NameKeyOnRow(3, 171, 204, u'\''),
    NameKeyOnRow(3, 208, 240, 0, BackspaceKey),
    NameKeyOnRow(4, 0, 60, 0, PageSwitchKey),
    NameKeyOnRow(4, 61, 181, u' '),
}};

// ---- OK and Yes/No boxes ---------------------------------------------------

// A box button relative to (`boxX`, `boxY`): OK or Yes; No lies
// BoxNoButtonOffset lower. Each matches the 210 x 31 button picture.
inline constexpr HotArea BoxButtonArea{0, 0, 210, 31, 1, 1};
inline constexpr std::int32_t BoxNoButtonOffset = 34;  // design units

// ---- Overlay panels --------------------------------------------------------
// From the screen's top-left, with no centring offsets.

inline constexpr HotArea OverlayCloseBoxArea{212, 0, 232, 19, 1, 1};  // every panel
// Mode help, tested in this order after the close box.
inline constexpr HotArea ModeHelpCheckBoxArea{10, 182, 29, 198, 1, 1};
inline constexpr HotArea ModeHelpOkButtonArea{180, 183, 226, 199, 1, 1};
inline constexpr HotArea ModeHelpSlideArea{10, 28, 230, 206, 1, 1};
