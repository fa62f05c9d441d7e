// The program's pictures: one row per picture slot of the bitmap bank, the
// one place where a picture is listed. The bank's declarations, definitions
// and slots (platform/bitmap_bank.*), the identifiers below and the art
// generator's table (resources/art) are all read from these rows, so adding
// a picture is adding a row (and, for a new drawing, its routine).
//
// SWIRLY_GAME_SCREEN_PICTURES(PICTURE, PICTURES) and
// SWIRLY_MENU_PICTURES(PICTURE, PICTURES) call PICTURE for a single slot and
// PICTURES for an array of slots:
//
//   PICTURE(slot, normal, doubled, width, height, look, draw, variant)
//   PICTURES(slot, dims, at, ids, width, height, look, draw, variant)
//
//   slot      the bank's HBITMAP (or array of them)
//   normal,   resource identifiers in the normal and in the double set; 0:
//   doubled   the set has no picture for the slot; the same number in both:
//             one picture for both sets, drawn once at its pixel size
//   dims      the array's bounds, e.g. [5][5][7]
//   at        the indices in the array of the row's picture i, e.g. (1 + i)
//             for an array indexed by a 1-based kind, whose element 0 stays
//             null
//   ids       the {normal, doubled} pairs of the row's pictures in order
//   width,    design units (pixels of the normal set); for a picture of
//   height    both sets, its pixels
//   look      how the generator finishes it: Opaque(matte) or
//             Keyed(key, matte), KeyedBySet when the double set has a key of
//             its own (resources/art/picture.h)
//   draw,     the art routine that draws it and the value passed to it
//   variant
//
// The columns of a PICTURES row may use `i`, the position of the picture in
// the row (0 first). Identifiers the program's stored layout fixes keep their
// values; the others are 1000-1499 (normal set) and 1500-1999 (double set) on
// the game screen, 2000-2499 and 2500-2999 in the menus.
#pragma once

#include <array>
#include <cstdint>

namespace resid {

struct BitmapIds {
  std::uint32_t normal;
  std::uint32_t doubled;  // 0: the double set has no picture for this slot
};

// The `PipeSide` and `HeatBand` of the pipe mouths in their row's order: side
// Left, Right, Bottom, Top; within a side the bands Warm, RedHot, Cool, Hot;
// within a band frames 1..6.
inline constexpr std::array<std::int32_t, 4> kPipeBitmapSides{4, 3, 2, 1};
inline constexpr std::array<std::int32_t, 4> kPipeBitmapBands{2, 4, 1, 3};

// Design widths of the mode titles (all 40 high) by `GameMode` - 1.
inline constexpr std::array<int, 5> kModeTitleWidths{106, 118, 130, 116, 184};

}  // namespace resid

#define SWIRLY_UNWRAP(...) __VA_ARGS__

// clang-format off
#define SWIRLY_GAME_SCREEN_PICTURES(PICTURE, PICTURES) \
  /* Game screen frame. */ \
  PICTURE(gameTopBarBitmap, 1000, 1500, 240, 31, Opaque(), DrawTopBar, 0) \
  PICTURE(gameBottomPanelBitmap, 1001, 1501, 240, 73, Opaque(), DrawBottomPanel, 0) \
  PICTURE(gameSideColumnBitmap, 1002, 1502, 24, 216, Opaque(), DrawSideColumn, 0) \
  PICTURE(gameSideColumnOverlayBitmap, 1003, 1503, 24, 216, Keyed(kKeyMagenta, kPanelMid), \
          DrawSideColumn, 1) \
  PICTURE(gameLeftBarBitmap, 1004, 1504, 31, 240, Opaque(), DrawLeftBar, 0) \
  PICTURE(gameRightPanelBitmap, 1005, 1505, 49, 240, Opaque(), DrawRightPanel, 0) \
  /* Top left, top right, bottom left, bottom right; layout 7 only. */ \
  PICTURES(gameCornerBitmaps, [4], (i), ({781, 0}, {778, 0}, {779, 0}, {780, 0}), \
           i % 2 == 0 ? 31 : 49, i < 2 ? 31 : 49, Opaque(), DrawGameCorner, i) \
  PICTURE(gameMarginTopBitmap, 797, 797, 480, 80, Opaque(), DrawMargin, 0) \
  PICTURE(gameMarginBottomBitmap, 798, 798, 480, 80, Opaque(), DrawMargin, 0) \
  PICTURE(gameMarginLeftBitmap, 799, 799, 80, 480, Opaque(), DrawMargin, 1) \
  PICTURE(gameMarginRightBitmap, 800, 800, 80, 480, Opaque(), DrawMargin, 1) \
  PICTURE(saveExitButtonBitmap, 1006, 1506, 17, 17, Keyed(kKeyPink, kPanelMid), \
          DrawSaveExitButton, 0) \
  PICTURE(abandonButtonBitmap, 1007, 1507, 17, 17, Keyed(kKeyPink, kPanelMid), \
          DrawAbandonButton, 0) \
  PICTURE(smallGameButtonsBitmap, 1008, 1508, 24, 12, Keyed(kKeyPink, kPanelMid), \
          DrawSmallButtons, 0) \
  PICTURE(soundOnBitmap, 1009, 1509, 17, 17, Keyed(kKeyPink, kPanelMid), DrawSoundIcon, 1) \
  PICTURE(soundOffBitmap, 1010, 1510, 17, 17, Keyed(kKeyPink, kPanelMid), DrawSoundIcon, 0) \
  PICTURE(colourWheelIconBitmap, 1011, 1511, 20, 20, Keyed(kKeyDarkGrey, kPanelMid), \
          DrawColourWheelIcon, 0) \
  PICTURE(cursorFrameBitmap, 1012, 1512, 30, 30, Keyed(kKeyPink, kCellBase), DrawCursorFrame, 0) \
  \
  /* Board, pipes and balls. */ \
  PICTURE(emptyCellBitmap, 1013, 1513, 30, 30, Opaque(), DrawEmptyCell, 0) \
  /* Top left, top right, bottom left, bottom right. */ \
  PICTURES(fieldCornerBitmaps, [4], (i), \
           ({1014, 1514}, {1015, 1515}, {1016, 1516}, {1017, 1517}), 18, 18, Opaque(), \
           DrawFieldCorner, i) \
  /* [PipeSide][HeatBand][frame 1..6], sides and bands in the order above. */ \
  PICTURES(pipeBitmaps, [5][5][7], \
           (resid::kPipeBitmapSides[i / 24], resid::kPipeBitmapBands[i / 6 % 4], i % 6 + 1), \
           (/* Left */ {329, 330}, {331, 332}, {333, 334}, {335, 336}, {337, 338}, {339, 340}, \
                       {341, 342}, {343, 344}, {345, 346}, {347, 348}, {349, 350}, {351, 352}, \
                       {353, 354}, {355, 356}, {357, 358}, {359, 360}, {361, 362}, {363, 364}, \
                       {365, 366}, {367, 369}, {370, 371}, {372, 373}, {374, 376}, {377, 378}, \
            /* Right */ {379, 380}, {381, 382}, {383, 384}, {387, 388}, {389, 390}, {391, 392}, \
                        {393, 394}, {395, 396}, {397, 398}, {399, 400}, {401, 402}, {403, 404}, \
                        {405, 406}, {407, 408}, {409, 410}, {411, 412}, {413, 414}, {415, 416}, \
                        {417, 418}, {419, 420}, {421, 422}, {423, 424}, {425, 426}, {427, 428}, \
            /* Bottom */ {429, 430}, {431, 432}, {433, 434}, {435, 436}, {437, 438}, {441, 442}, \
                         {443, 444}, {445, 446}, {447, 448}, {449, 450}, {451, 452}, {453, 454}, \
                         {455, 456}, {457, 458}, {459, 460}, {461, 462}, {463, 464}, {465, 466}, \
                         {467, 468}, {469, 470}, {471, 472}, {473, 474}, {475, 476}, {477, 478}, \
            /* Top */ {479, 480}, {481, 482}, {483, 484}, {485, 486}, {487, 488}, {489, 490}, \
                      {491, 492}, {493, 494}, {495, 496}, {497, 498}, {499, 500}, {501, 502}, \
                      {503, 504}, {505, 506}, {507, 508}, {509, 510}, {511, 512}, {513, 514}, \
                      {515, 516}, {517, 518}, {519, 520}, {521, 522}, {523, 524}, {525, 328}), \
           resid::kPipeBitmapSides[i / 24] <= 2 ? 30 : 18, \
           resid::kPipeBitmapSides[i / 24] <= 2 ? 18 : 30, Opaque(), DrawPipe, i) \
  /* [BallStyle: Shiny, Moon, Rock][k]: k = 2 x (BallColour - 1) + frame (0 still, 1 blink), */ \
  /* k = 12 the black ball. */ \
  PICTURES(ballSetBitmaps, [4][13], (1 + i / 13, i % 13), \
           (/* Shiny */ {623, 624}, {625, 626}, {627, 628}, {629, 630}, {631, 632}, {633, 634}, \
                        {635, 636}, {637, 638}, {639, 640}, {641, 642}, {643, 644}, {645, 646}, \
                        {647, 570}, \
            /* Moon */ {571, 572}, {573, 574}, {575, 576}, {577, 578}, {579, 580}, {581, 582}, \
                       {583, 584}, {585, 586}, {587, 588}, {589, 590}, {591, 592}, {593, 594}, \
                       {595, 596}, \
            /* Rock */ {597, 598}, {599, 600}, {601, 602}, {603, 604}, {605, 606}, {607, 608}, \
                       {609, 610}, {611, 612}, {613, 614}, {615, 616}, {617, 618}, {619, 620}, \
                       {621, 622}), \
           30, 30, Keyed(kKeyBlack, kCellBase), DrawBall, i / 13 * 16 + i % 13) \
  /* [BallStyle]. */ \
  PICTURES(multicolourBallBitmaps, [4], (1 + i), ({679, 674}, {675, 676}, {677, 678}), 30, 30, \
           Keyed(kKeyBlack, kCellBase), DrawMulticolourBall, i) \
  /* [LetterCode]: the letters S, W, I, R, L, Y, O. */ \
  PICTURES(letterCoinBitmaps, [8], (1 + i), \
           ({567, 568}, {557, 558}, {561, 562}, {565, 566}, {569, 542}, {559, 560}, {563, 564}), \
           30, 30, Keyed(kKeyPink, kCoinRim), DrawLetterCoin, 1 + i) \
  PICTURES(dimLetterCoinBitmaps, [8], (1 + i), \
           ({553, 554}, {543, 544}, {547, 548}, {551, 552}, {555, 556}, {545, 546}, {549, 550}), \
           30, 30, Keyed(kKeyPink, kCoinRim), DrawLetterCoin, 1 + i + 8) \
  /* [0] red, yellow, blue; [1] green, purple, orange. */ \
  PICTURES(splatSheetBitmaps, [2], (i), ({649, 650}, {651, 648}), 90, 120, \
           Keyed(kKeyWhite, kOutline), DrawSplatSheet, i) \
  \
  /* Side widgets. */ \
  PICTURE(wordStripBackgroundBitmap, 796, 796, 244, 36, Opaque(), DrawWordStripBackground, 0) \
  /* [BallColour 1..6]. */ \
  PICTURES(paintPotBitmaps, [7], (1 + i), \
           ({653, 654}, {655, 656}, {657, 658}, {659, 660}, {661, 662}, {663, 652}), 18, 25, \
           Opaque(), DrawPaintPot, 1 + i) \
  /* [0] the resting pot .. [3] the falling drop. */ \
  PICTURES(dripPotBitmaps, [4], (i), ({718, 719}, {720, 721}, {722, 723}, {724, 717}), 19, 24, \
           Opaque(), DrawDripPot, i) \
  PICTURE(levelBadgeStripBitmap, 1018, 1518, 180, 20, Opaque(), DrawLevelBadgeStrip, 0) \
  PICTURE(reserveTubeEmptyBitmap, 1019, 1519, 13, 116, Opaque(), DrawReserveTube, 0) \
  PICTURE(reserveTubeFullBitmap, 1020, 1520, 13, 116, Opaque(), DrawReserveTube, 1) \
  /* Surface pictures A and B. */ \
  PICTURES(reserveSurfaceBitmaps, [2], (i), ({1021, 1521}, {1022, 1522}), 13, 13, Opaque(), \
           DrawReserveSurface, i) \
  PICTURE(scoreBoxBitmap, 1023, 1523, 60, 20, Opaque(), DrawScoreBox, 0) \
  PICTURE(timeBoxBitmap, 1024, 1524, 30, 25, Opaque(), DrawTimeBox, 0) \
  \
  /* Labels. */ \
  PICTURE(wordBonusBannerBitmap, 1025, 1525, 150, 38, Keyed(kKeyGrey, kOutline), \
          DrawWordBonusBanner, 0) \
  PICTURE(levelUpLabelBitmap, 1026, 1526, 150, 30, Keyed(kKeyGrey, kOutline), DrawBigLabel, 0) \
  PICTURE(gameOverLabelBitmap, 1027, 1527, 150, 29, Keyed(kKeyGrey, kOutline), DrawBigLabel, 1) \
  PICTURE(timeUpLabelBitmap, 1028, 1528, 150, 29, Keyed(kKeyGrey, kOutline), DrawBigLabel, 2) \
  PICTURE(extraLabelBitmap, 1029, 1529, 30, 12, Keyed(kKeyGrey, kOutline), DrawExtraLabel, 0) \
  /* Drawn keyed pink once the score is written into it: its rounded corners carry the key. */ \
  PICTURE(scorePanelBackgroundBitmap, 1030, 1530, 176, 40, Keyed(kKeyPink, kPanelDark), \
          DrawScorePanelBackground, 0)

#define SWIRLY_MENU_PICTURES(PICTURE, PICTURES) \
  /* Main menu: one picture per page shape; the 320 x 320 page serves layout 7 only. */ \
  PICTURE(mainMenu240x320Bitmap, 2000, 2500, 240, 320, Opaque(), DrawMainMenu, 0) \
  PICTURE(mainMenu320x240Bitmap, 2001, 2501, 320, 240, Opaque(), DrawMainMenu, 1) \
  PICTURE(mainMenu240x240Bitmap, 2002, 2502, 240, 240, Opaque(), DrawMainMenu, 2) \
  PICTURE(mainMenu320x320Bitmap, 777, 0, 320, 320, Opaque(), DrawMainMenu, 3) \
  PICTURE(menuMarginTopBitmap, 792, 792, 480, 80, Opaque(), DrawMenuMargin, 0) \
  PICTURE(menuMarginBottomBitmap, 793, 793, 480, 80, Opaque(), DrawMenuMargin, 1) \
  PICTURE(menuMarginLeftBitmap, 794, 794, 80, 480, Opaque(), DrawMenuMargin, 2) \
  PICTURE(menuMarginRightBitmap, 795, 795, 80, 480, Opaque(), DrawMenuMargin, 3) \
  \
  /* High-score screen and export. */ \
  PICTURE(hiScoreBackgroundBitmap, 703, 703, 240, 320, Opaque(), DrawHiScoreBackground, 0) \
  /* [GameMode 1..5]: EASY, HARD, PANIC, HEAT, CHROMA. */ \
  PICTURES(modeTitleBitmaps, [6], (1 + i), \
           ({704, 709}, {707, 712}, {705, 714}, {708, 713}, {706, 711}), \
           resid::kModeTitleWidths[i], 40, KeyedBySet(kKeyPink, kKeyDarkGrey, kHiScoreBack), \
           DrawModeTitle, 1 + i) \
  PICTURE(resetButtonBitmap, 2003, 2503, 50, 17, Opaque(), DrawResetButton, 0) \
  PICTURE(exportButtonBitmap, 2004, 2504, 30, 32, \
          KeyedBySet(kKeyPink, kKeyListPink, kHiScoreBack), DrawExportButton, 0) \
  \
  /* Settings. */ \
  /* Top left, top right, bottom left, bottom right. */ \
  PICTURES(settingsCornerBitmaps, [4], (i), \
           ({2005, 2505}, {2006, 2506}, {2007, 2507}, {2008, 2508}), 4, 4, Opaque(), \
           DrawSettingsCorner, i) \
  PICTURE(settingsCloseButtonBitmap, 2009, 2509, 17, 17, Opaque(), DrawSettingsCloseButton, 0) \
  PICTURE(checkBoxBitmap, 2010, 2510, 19, 16, Keyed(kKeyPink, kSettingsPage), DrawCheckBox, 0) \
  PICTURE(checkBoxCheckedBitmap, 2011, 2511, 19, 16, Keyed(kKeyPink, kSettingsPage), DrawCheckBox, \
          1) \
  PICTURE(volumeTrackBitmap, 2012, 2512, 113, 23, Opaque(), DrawVolumeTrack, 0) \
  PICTURE(volumeThumbBitmap, 2013, 2513, 13, 23, Opaque(), DrawVolumeThumb, 0) \
  /* Large, medium, small. */ \
  PICTURES(volumeWaveBitmaps, [3], (i), ({2014, 2514}, {2015, 2515}, {2016, 2516}), 12, 23, \
           Opaque(), DrawVolumeWave, i) \
  PICTURE(volumeSpeakerBitmap, 2017, 2517, 20, 23, Opaque(), DrawVolumeSpeaker, 0) \
  PICTURE(dropDownArrowBitmap, 2018, 2518, 15, 8, Keyed(kKeyPink, kSettingsPage), \
          DrawDropDownArrow, 0) \
  \
  /* Language choice and list. */ \
  PICTURE(languagePickerBitmap, 2019, 2519, 200, 168, Opaque(), DrawLanguagePicker, 0) \
  PICTURE(listTopLeftBitmap, 2020, 2520, 15, 7, Keyed(kKeyListPink, kSettingsPage), \
          DrawListCorner, 0) \
  PICTURE(listTopRightBitmap, 2021, 2521, 16, 7, Keyed(kKeyListPink, kSettingsPage), \
          DrawListCorner, 1) \
  PICTURE(listBottomLeftBitmap, 2022, 2522, 16, 7, Keyed(kKeyListPink, kSettingsPage), \
          DrawListCorner, 2) \
  PICTURE(listBottomRightBitmap, 2023, 2523, 16, 7, Keyed(kKeyListPink, kSettingsPage), \
          DrawListCorner, 3) \
  PICTURE(listFirstRowLeftBitmap, 2024, 2524, 4, 23, Keyed(kKeyListPink, kSettingsPage), \
          DrawListRowEnd, 0) \
  PICTURE(listFirstRowRightBitmap, 2025, 2525, 5, 23, Keyed(kKeyListPink, kSettingsPage), \
          DrawListRowEnd, 1) \
  PICTURE(listLastRowLeftBitmap, 2026, 2526, 4, 21, Keyed(kKeyListPink, kSettingsPage), \
          DrawListRowEnd, 2) \
  /* Drawn opaque, so the settings page shows round its corner. */ \
  PICTURE(listLastRowRightBitmap, 2027, 2527, 5, 21, Opaque(kSettingsPage), DrawListRowEnd, 3) \
  \
  /* Overlay panels and help. */ \
  PICTURE(overlayTitleBarBitmap, 2028, 2528, 240, 26, Opaque(), DrawOverlayTitleBar, 0) \
  PICTURE(overlayLeftEdgeBitmap, 2029, 2529, 4, 30, Opaque(), DrawOverlayEdge, 0) \
  PICTURE(overlayRightEdgeBitmap, 2030, 2530, 4, 30, Opaque(), DrawOverlayEdge, 1) \
  PICTURE(overlayBottomEdgeBitmap, 2031, 2531, 240, 10, Opaque(), DrawOverlayEdge, 2) \
  PICTURE(makerLogoBitmap, 2032, 2532, 103, 29, Opaque(kWhite), DrawMakerLogo, 0) \
  PICTURE(colourWheelBitmap, 729, 729, 116, 122, Opaque(kWhite), DrawColourWheel, 0) \
  PICTURE(helpArrowBitmap, 2033, 2533, 18, 23, Opaque(kWhite), DrawHelpArrow, 0) \
  PICTURE(helpSplatBitmap, 2034, 2534, 30, 30, Keyed(kKeyWhite, kHelpSplatMatte), DrawHelpSplat, \
          0) \
  \
  /* Name entry. */ \
  PICTURE(nameHeaderBitmap, 2035, 2535, 240, 78, Opaque(), DrawNameHeader, 0) \
  PICTURE(nameHeaderSelectedBitmap, 2036, 2536, 240, 78, Opaque(), DrawNameHeader, 1) \
  PICTURE(keyboardLettersBitmap, 2037, 2537, 240, 162, Opaque(), DrawKeyboard, 0) \
  PICTURE(keyboardSymbolsBitmap, 2038, 2538, 240, 162, Opaque(), DrawKeyboard, 1) \
  PICTURE(shiftKeyDownBitmap, 2039, 2539, 33, 37, Opaque(), DrawShiftKeyDown, 0) \
  \
  /* Boxes. */ \
  PICTURE(boxButtonBitmap, 2040, 2540, 210, 31, Opaque(kBoxBand), DrawBoxButton, 0) \
  PICTURE(boxButtonPressedBitmap, 2041, 2541, 210, 31, Opaque(kBoxBand), DrawBoxButton, 1)
// clang-format on

#define SWIRLY_PICTURES(PICTURE, PICTURES) \
  SWIRLY_GAME_SCREEN_PICTURES(PICTURE, PICTURES) SWIRLY_MENU_PICTURES(PICTURE, PICTURES)

// The identifiers of each slot: resid::gameTopBarBitmap is the BitmapIds of
// the bank's gameTopBarBitmap; an array slot has a std::array of them in its
// row's order.
namespace resid {
#define SWIRLY_PICTURE_IDS(slot, normal, doubled, ...) \
  inline constexpr BitmapIds slot{normal, doubled};
#define SWIRLY_PICTURES_IDS(slot, dims, at, ids, ...) \
  inline constexpr auto slot = std::to_array<BitmapIds>({SWIRLY_UNWRAP ids});
SWIRLY_PICTURES(SWIRLY_PICTURE_IDS, SWIRLY_PICTURES_IDS)
#undef SWIRLY_PICTURE_IDS
#undef SWIRLY_PICTURES_IDS
}  // namespace resid
