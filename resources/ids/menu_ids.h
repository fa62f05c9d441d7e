// Bitmap identifiers of the menus' slots: main menu, high-score screen and
// export, settings, language choice and list, overlay panels and help, name
// entry and boxes. Each constant is named after its bank slot; arrays list
// their elements in the slot's index order (element 0 of a 1-based kind
// first), so the bank can load each slot from one table.
//
// Identifiers the program's stored layout fixes keep their values; the others
// are 2000-2499 (normal set) and 2500-2999 (double set).
#pragma once

#include <array>

namespace resid {

// Main menu: one picture per page shape; the 320 x 320 page serves layout 7
// only, so the double set has none. The margins are one picture for both
// sets (480 x 80 and 80 x 480 pixels).
inline constexpr BitmapIds kMainMenu240x320Bitmap{2000, 2500};
inline constexpr BitmapIds kMainMenu320x240Bitmap{2001, 2501};
inline constexpr BitmapIds kMainMenu240x240Bitmap{2002, 2502};
inline constexpr BitmapIds kMainMenu320x320Bitmap{777, 0};
inline constexpr BitmapIds kMenuMarginTopBitmap{792, 792};
inline constexpr BitmapIds kMenuMarginBottomBitmap{793, 793};
inline constexpr BitmapIds kMenuMarginLeftBitmap{794, 794};
inline constexpr BitmapIds kMenuMarginRightBitmap{795, 795};

// High-score screen and export. The background is one 240 x 320 picture for
// both sets.
inline constexpr BitmapIds kHiScoreBackgroundBitmap{703, 703};
// `GameMode` 1..5: EASY, HARD, PANIC, HEAT, CHROMA.
inline constexpr std::array<BitmapIds, 5> kModeTitleBitmaps{
    {{704, 709}, {707, 712}, {705, 714}, {708, 713}, {706, 711}}};
// Design widths of the mode titles (all 40 high), in the same order.
inline constexpr std::array<int, 5> kModeTitleWidths{106, 118, 130, 116, 184};
inline constexpr BitmapIds kResetButtonBitmap{2003, 2503};
inline constexpr BitmapIds kExportButtonBitmap{2004, 2504};

// Settings. Corners: top left, top right, bottom left, bottom right. Waves:
// large, medium, small.
inline constexpr std::array<BitmapIds, 4> kSettingsCornerBitmaps{
    {{2005, 2505}, {2006, 2506}, {2007, 2507}, {2008, 2508}}};
inline constexpr BitmapIds kSettingsCloseButtonBitmap{2009, 2509};
inline constexpr BitmapIds kCheckBoxBitmap{2010, 2510};
inline constexpr BitmapIds kCheckBoxCheckedBitmap{2011, 2511};
inline constexpr BitmapIds kVolumeTrackBitmap{2012, 2512};
inline constexpr BitmapIds kVolumeThumbBitmap{2013, 2513};
inline constexpr std::array<BitmapIds, 3> kVolumeWaveBitmaps{
    {{2014, 2514}, {2015, 2515}, {2016, 2516}}};
inline constexpr BitmapIds kVolumeSpeakerBitmap{2017, 2517};
inline constexpr BitmapIds kDropDownArrowBitmap{2018, 2518};

// Language choice and list.
inline constexpr BitmapIds kLanguagePickerBitmap{2019, 2519};
inline constexpr BitmapIds kListTopLeftBitmap{2020, 2520};
inline constexpr BitmapIds kListTopRightBitmap{2021, 2521};
inline constexpr BitmapIds kListBottomLeftBitmap{2022, 2522};
inline constexpr BitmapIds kListBottomRightBitmap{2023, 2523};
inline constexpr BitmapIds kListFirstRowLeftBitmap{2024, 2524};
inline constexpr BitmapIds kListFirstRowRightBitmap{2025, 2525};
inline constexpr BitmapIds kListLastRowLeftBitmap{2026, 2526};
inline constexpr BitmapIds kListLastRowRightBitmap{2027, 2527};

// Overlay panels and help. The colour wheel is one 116 x 122 picture for both
// sets.
inline constexpr BitmapIds kOverlayTitleBarBitmap{2028, 2528};
inline constexpr BitmapIds kOverlayLeftEdgeBitmap{2029, 2529};
inline constexpr BitmapIds kOverlayRightEdgeBitmap{2030, 2530};
inline constexpr BitmapIds kOverlayBottomEdgeBitmap{2031, 2531};
inline constexpr BitmapIds kMakerLogoBitmap{2032, 2532};
inline constexpr BitmapIds kColourWheelBitmap{729, 729};
inline constexpr BitmapIds kHelpArrowBitmap{2033, 2533};
inline constexpr BitmapIds kHelpSplatBitmap{2034, 2534};

// Name entry.
inline constexpr BitmapIds kNameHeaderBitmap{2035, 2535};
inline constexpr BitmapIds kNameHeaderSelectedBitmap{2036, 2536};
inline constexpr BitmapIds kKeyboardLettersBitmap{2037, 2537};
inline constexpr BitmapIds kKeyboardSymbolsBitmap{2038, 2538};
inline constexpr BitmapIds kShiftKeyDownBitmap{2039, 2539};

// Boxes.
inline constexpr BitmapIds kBoxButtonBitmap{2040, 2540};
inline constexpr BitmapIds kBoxButtonPressedBitmap{2041, 2541};

}  // namespace resid
