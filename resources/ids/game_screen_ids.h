// Bitmap identifiers of the game screen's slots: frame, board, pipes, balls,
// coins, side widgets and labels. Each constant is named after its bank slot;
// arrays list their elements in the slot's index order (element 0 of a
// 1-based kind first), so the bank can load each slot from one table.
//
// Identifiers the program's stored layout fixes keep their values; the others
// are 1000-1499 (normal set) and 1500-1999 (double set).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace resid {

// Game screen frame.
inline constexpr BitmapIds kGameTopBarBitmap{1000, 1500};
inline constexpr BitmapIds kGameBottomPanelBitmap{1001, 1501};
inline constexpr BitmapIds kGameSideColumnBitmap{1002, 1502};
inline constexpr BitmapIds kGameSideColumnOverlayBitmap{1003, 1503};
inline constexpr BitmapIds kGameLeftBarBitmap{1004, 1504};
inline constexpr BitmapIds kGameRightPanelBitmap{1005, 1505};
// Top left, top right, bottom left, bottom right; layout 7 only, so the
// double set has none.
inline constexpr std::array<BitmapIds, 4> kGameCornerBitmaps{
    {{781, 0}, {778, 0}, {779, 0}, {780, 0}}};
// One picture for both sets: 480 x 80 (80 x 480) pixels in each.
inline constexpr BitmapIds kGameMarginTopBitmap{797, 797};
inline constexpr BitmapIds kGameMarginBottomBitmap{798, 798};
inline constexpr BitmapIds kGameMarginLeftBitmap{799, 799};
inline constexpr BitmapIds kGameMarginRightBitmap{800, 800};
inline constexpr BitmapIds kSaveExitButtonBitmap{1006, 1506};
inline constexpr BitmapIds kAbandonButtonBitmap{1007, 1507};
inline constexpr BitmapIds kSmallGameButtonsBitmap{1008, 1508};
inline constexpr BitmapIds kSoundOnBitmap{1009, 1509};
inline constexpr BitmapIds kSoundOffBitmap{1010, 1510};
inline constexpr BitmapIds kColourWheelIconBitmap{1011, 1511};
inline constexpr BitmapIds kCursorFrameBitmap{1012, 1512};

// Board, pipes and balls.
inline constexpr BitmapIds kEmptyCellBitmap{1013, 1513};
// Top left, top right, bottom left, bottom right.
inline constexpr std::array<BitmapIds, 4> kFieldCornerBitmaps{
    {{1014, 1514}, {1015, 1515}, {1016, 1516}, {1017, 1517}}};

// The 96 pipe mouths in identifier order: side Left, Right, Bottom, Top;
// within a side the bands Warm, RedHot, Cool, Hot; within a band frames 1..6.
// kPipeBitmapSides and kPipeBitmapBands give the `PipeSide` and `HeatBand`
// values of that order; PipeBitmapIndex finds an element from them.
inline constexpr std::array<std::int32_t, 4> kPipeBitmapSides{4, 3, 2, 1};
inline constexpr std::array<std::int32_t, 4> kPipeBitmapBands{2, 4, 1, 3};

// Position in kPipeBitmaps of `PipeSide` side 1..4, `HeatBand` band 1..4 and
// frame 1..6 (inputs outside those ranges are the caller's to refuse).
constexpr std::size_t PipeBitmapIndex(std::int32_t side, std::int32_t band, std::int32_t frame) {
  std::size_t s = 0;
  std::size_t b = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    if (kPipeBitmapSides[i] == side) s = i;
    if (kPipeBitmapBands[i] == band) b = i;
  }
  return (s * 4 + b) * 6 + static_cast<std::size_t>(frame - 1);
}

namespace detail {
// The normal set counts up by twos with three skips; the double set likewise,
// its last picture taking 328.
constexpr std::array<BitmapIds, 96> PipeIds() {
  std::array<BitmapIds, 96> ids{};
  std::uint32_t normal = 329;
  std::uint32_t doubled = 330;
  for (std::size_t i = 0; i < 96; ++i) {
    ids[i].normal = normal;
    normal += 2;
    if (normal == 369) normal = 370;
    if (normal == 376) normal = 377;
    if (normal == 385) normal = 387;
    if (normal == 439) normal = 441;
    ids[i].doubled = i == 95 ? 328 : doubled;
    doubled += 2;
    if (doubled == 368) doubled = 369;
    if (doubled == 375) doubled = 376;
    if (doubled == 386) doubled = 388;
    if (doubled == 440) doubled = 442;
  }
  return ids;
}

// Thirteen pictures of one ball style: every second number from the first.
constexpr std::array<BitmapIds, 13> BallIds(std::uint32_t normal, std::uint32_t doubled) {
  std::array<BitmapIds, 13> ids{};
  for (std::uint32_t k = 0; k < 13; ++k) ids[k] = {normal + 2 * k, doubled + 2 * k};
  return ids;
}

constexpr std::array<BitmapIds, 13> ShinyBallIds() {
  std::array<BitmapIds, 13> ids = BallIds(623, 624);
  ids[12].doubled = 570;
  return ids;
}
}  // namespace detail

inline constexpr std::array<BitmapIds, 96> kPipeBitmaps = detail::PipeIds();

// [`BallStyle` - 1: Shiny, Moon, Rock][k]: k = 2 x (colour - 1) + frame for
// `BallColour` 1..6 (frame 0 still, 1 blink), k = 12 the black ball.
inline constexpr std::array<std::array<BitmapIds, 13>, 3> kBallSetBitmaps{
    {detail::ShinyBallIds(), detail::BallIds(571, 572), detail::BallIds(597, 598)}};
// [`BallStyle` - 1: Shiny, Moon, Rock].
inline constexpr std::array<BitmapIds, 3> kMulticolourBallBitmaps{
    {{679, 674}, {675, 676}, {677, 678}}};
// [`LetterCode` - 1]: the letters S, W, I, R, L, Y, O.
inline constexpr std::array<BitmapIds, 7> kLetterCoinBitmaps{
    {{567, 568}, {557, 558}, {561, 562}, {565, 566}, {569, 542}, {559, 560}, {563, 564}}};
inline constexpr std::array<BitmapIds, 7> kDimLetterCoinBitmaps{
    {{553, 554}, {543, 544}, {547, 548}, {551, 552}, {555, 556}, {545, 546}, {549, 550}}};
// [0] red, yellow, blue; [1] green, purple, orange.
inline constexpr std::array<BitmapIds, 2> kSplatSheetBitmaps{{{649, 650}, {651, 648}}};

// Side widgets.
// One 244 x 36-pixel picture for every layout.
inline constexpr BitmapIds kWordStripBackgroundBitmap{796, 796};
// [`BallColour` - 1].
inline constexpr std::array<BitmapIds, 6> kPaintPotBitmaps{
    {{653, 654}, {655, 656}, {657, 658}, {659, 660}, {661, 662}, {663, 652}}};
// [0] the resting pot .. [3] the falling drop.
inline constexpr std::array<BitmapIds, 4> kDripPotBitmaps{
    {{718, 719}, {720, 721}, {722, 723}, {724, 717}}};
inline constexpr BitmapIds kLevelBadgeStripBitmap{1018, 1518};
inline constexpr BitmapIds kReserveTubeEmptyBitmap{1019, 1519};
inline constexpr BitmapIds kReserveTubeFullBitmap{1020, 1520};
// Surface pictures A and B.
inline constexpr std::array<BitmapIds, 2> kReserveSurfaceBitmaps{{{1021, 1521}, {1022, 1522}}};
inline constexpr BitmapIds kScoreBoxBitmap{1023, 1523};
inline constexpr BitmapIds kTimeBoxBitmap{1024, 1524};

// Labels.
inline constexpr BitmapIds kWordBonusBannerBitmap{1025, 1525};
inline constexpr BitmapIds kLevelUpLabelBitmap{1026, 1526};
inline constexpr BitmapIds kGameOverLabelBitmap{1027, 1527};
inline constexpr BitmapIds kTimeUpLabelBitmap{1028, 1528};
inline constexpr BitmapIds kExtraLabelBitmap{1029, 1529};
inline constexpr BitmapIds kScorePanelBackgroundBitmap{1030, 1530};

}  // namespace resid
