// The list of the game screen's pictures: one entry per bank slot, with its
// identifiers, design size, key colour and matte.
#include <deque>
#include <string>
#include <vector>

#include "resources/art/game_art.h"
#include "resources/resource_ids.h"

namespace art {

namespace {

// Black is both the key of the balls and the filler in opaque entries, so the keyed flag, not the
// colour, tells whether a picture has a key.
constexpr Rgb kKeyBlack{0, 0, 0};
constexpr Rgb kKeyPink{255, 204, 255};
constexpr Rgb kKeyGrey{187, 187, 187};
constexpr Rgb kKeyWhite{255, 255, 255};
constexpr Rgb kKeyDarkGrey{100, 100, 100};
constexpr Rgb kKeyMagenta{252, 2, 255};
constexpr Rgb kNoMatte{0, 0, 0};
constexpr Rgb kCoinRim{70, 44, 12};

using DrawFn = void (*)(cairo_t*, double, int);

// A Picture holds a plain pointer to its slot name, so the names need a home whose elements stay
// put. push_back on a deque leaves existing elements where they are; a vector would move its
// strings as it grows, and the characters of a short string can move with them. The builder must
// outlive any copy of its pictures.
struct Builder {
  std::deque<std::string> names;  // stable storage for the slot names
  std::vector<Picture> pictures;

  void Opaque(std::string slot, resid::BitmapIds ids, int w, int h, DrawFn draw, int variant = 0) {
    Add(std::move(slot), ids, w, h, false, kNoMatte, kNoMatte, draw, variant);
  }
  void Keyed(std::string slot, resid::BitmapIds ids, int w, int h, Rgb key, Rgb matte, DrawFn draw,
             int variant = 0) {
    Add(std::move(slot), ids, w, h, true, key, matte, draw, variant);
  }
  void Add(std::string slot, resid::BitmapIds ids, int w, int h, bool keyed, Rgb key, Rgb matte,
           DrawFn draw, int variant) {
    // The name goes in first, because the entry below takes its pointer from names.back().
    names.push_back(std::move(slot));
    pictures.push_back(
        {names.back().c_str(), ids.normal, ids.doubled, w, h, keyed, key, matte, draw, variant});
  }
};

// Indexed("gameCornerBitmaps", "TopLeft") gives gameCornerBitmaps[TopLeft].
std::string Indexed(const char* slot, const std::string& index) {
  return std::string(slot) + "[" + index + "]";
}

const char* const kStyleNames[3] = {"Shiny", "Moon", "Rock"};
// This order is shared by cornerSize, both corner id arrays and the variant passed to the corner
// routines, so they must be changed together.
const char* const kCornerNames[4] = {"TopLeft", "TopRight", "BottomLeft", "BottomRight"};

// Entries come out in the order they are added. The returned vector is a copy, but its slot
// pointers still lead into b.names.
std::vector<Picture> Build(Builder& b) {
  using namespace resid;
  // Game screen frame.
  b.Opaque("gameTopBarBitmap", kGameTopBarBitmap, 240, 31, DrawTopBar);
  b.Opaque("gameBottomPanelBitmap", kGameBottomPanelBitmap, 240, 73, DrawBottomPanel);
  b.Opaque("gameSideColumnBitmap", kGameSideColumnBitmap, 24, 216, DrawSideColumn, 0);
  b.Keyed("gameSideColumnOverlayBitmap", kGameSideColumnOverlayBitmap, 24, 216, kKeyMagenta,
          kPanelMid, DrawSideColumn, 1);
  b.Opaque("gameLeftBarBitmap", kGameLeftBarBitmap, 31, 240, DrawLeftBar);
  b.Opaque("gameRightPanelBitmap", kGameRightPanelBitmap, 49, 240, DrawRightPanel);
  // Width and height by corner: the left corners are as wide as the left bar (31), the right ones
  // as the right panel (49).
  const int cornerSize[4][2] = {{31, 31}, {49, 31}, {31, 49}, {49, 49}};
  for (int i = 0; i < 4; ++i) {
    b.Opaque(Indexed("gameCornerBitmaps", kCornerNames[i]), kGameCornerBitmaps[i], cornerSize[i][0],
             cornerSize[i][1], DrawGameCorner, i);
  }
  // The variant tells the wide margins (0) from the tall ones (1); top and bottom share one
  // drawing, as do left and right.
  b.Opaque("gameMarginTopBitmap", kGameMarginTopBitmap, 480, 80, DrawMargin, 0);
  b.Opaque("gameMarginBottomBitmap", kGameMarginBottomBitmap, 480, 80, DrawMargin, 0);
  b.Opaque("gameMarginLeftBitmap", kGameMarginLeftBitmap, 80, 480, DrawMargin, 1);
  b.Opaque("gameMarginRightBitmap", kGameMarginRightBitmap, 80, 480, DrawMargin, 1);
  b.Keyed("saveExitButtonBitmap", kSaveExitButtonBitmap, 17, 17, kKeyPink, kPanelMid,
          DrawSaveExitButton);
  b.Keyed("abandonButtonBitmap", kAbandonButtonBitmap, 17, 17, kKeyPink, kPanelMid,
          DrawAbandonButton);
  b.Keyed("smallGameButtonsBitmap", kSmallGameButtonsBitmap, 24, 12, kKeyPink, kPanelMid,
          DrawSmallButtons);
  b.Keyed("soundOnBitmap", kSoundOnBitmap, 17, 17, kKeyPink, kPanelMid, DrawSoundIcon, 1);
  b.Keyed("soundOffBitmap", kSoundOffBitmap, 17, 17, kKeyPink, kPanelMid, DrawSoundIcon, 0);
  b.Keyed("colourWheelIconBitmap", kColourWheelIconBitmap, 20, 20, kKeyDarkGrey, kPanelMid,
          DrawColourWheelIcon);
  b.Keyed("cursorFrameBitmap", kCursorFrameBitmap, 30, 30, kKeyPink, kCellBase, DrawCursorFrame);

  // Board, pipes and balls.
  b.Opaque("emptyCellBitmap", kEmptyCellBitmap, 30, 30, DrawEmptyCell);
  for (int i = 0; i < 4; ++i) {
    b.Opaque(Indexed("fieldCornerBitmaps", kCornerNames[i]), kFieldCornerBitmaps[i], 18, 18,
             DrawFieldCorner, i);
  }
  // Side and band codes start at 1, so an empty name fills index 0.
  const char* const sideNames[5] = {"", "Top", "Bottom", "Right", "Left"};
  const char* const bandNames[5] = {"", "Cool", "Warm", "Hot", "RedHot"};
  // The 96 pipes run by side, then band, then piece: 4 x 4 x 6. For i = 31, 31 / 24 = 1 and 31 / 6
  // % 4 = 1 pick the second side and second band, and 31 % 6 + 1 names piece 2.
  for (int i = 0; i < 96; ++i) {
    const int side = kPipeBitmapSides[static_cast<std::size_t>(i / 24)];
    const int band = kPipeBitmapBands[static_cast<std::size_t>(i / 6 % 4)];
    // Top and Bottom pieces lie across, 30 x 18; Right and Left ones stand, 18 x 30.
    const bool across = side == 1 || side == 2;
    b.Opaque("pipeBitmaps[" + std::string(sideNames[side]) + "][" + bandNames[band] + "][" +
                 std::to_string(i % 6 + 1) + "]",
             kPipeBitmaps[static_cast<std::size_t>(i)], across ? 30 : 18, across ? 18 : 30,
             DrawPipe, i);
  }
  for (int style = 0; style < 3; ++style) {
    for (int k = 0; k < 13; ++k) {
      // Style and k are packed into one variant. As k stays below 16 the pairs cannot collide:
      // style 2 with k = 5 gives 37, and 37 / 16 and 37 % 16 give them back.
      b.Keyed("ballSetBitmaps[" + std::string(kStyleNames[style]) + "][" + std::to_string(k) + "]",
              kBallSetBitmaps[static_cast<std::size_t>(style)][static_cast<std::size_t>(k)], 30, 30,
              kKeyBlack, kCellBase, DrawBall, style * 16 + k);
    }
  }
  for (int style = 0; style < 3; ++style) {
    b.Keyed(Indexed("multicolourBallBitmaps", kStyleNames[style]),
            kMulticolourBallBitmaps[static_cast<std::size_t>(style)], 30, 30, kKeyBlack, kCellBase,
            DrawMulticolourBall, style);
  }
  for (int code = 1; code <= 7; ++code) {
    b.Keyed(Indexed("letterCoinBitmaps", std::to_string(code)),
            kLetterCoinBitmaps[static_cast<std::size_t>(code - 1)], 30, 30, kKeyPink, kCoinRim,
            DrawLetterCoin, code);
  }
  // The dim coins share the routine of the bright ones; adding 8 moves codes 1..7 to 9..15, clear
  // of the bright range, so dim coin 3 is variant 11.
  for (int code = 1; code <= 7; ++code) {
    b.Keyed(Indexed("dimLetterCoinBitmaps", std::to_string(code)),
            kDimLetterCoinBitmaps[static_cast<std::size_t>(code - 1)], 30, 30, kKeyPink, kCoinRim,
            DrawLetterCoin, code + 8);
  }
  for (int sheet = 0; sheet < 2; ++sheet) {
    b.Keyed(Indexed("splatSheetBitmaps", std::to_string(sheet)),
            kSplatSheetBitmaps[static_cast<std::size_t>(sheet)], 90, 120, kKeyWhite, kOutline,
            DrawSplatSheet, sheet);
  }

  // Side widgets.
  b.Opaque("wordStripBackgroundBitmap", kWordStripBackgroundBitmap, 244, 36,
           DrawWordStripBackground);
  // Colours count from 1 and go to BallColourRgb unchanged, while the id array counts from 0.
  for (int colour = 1; colour <= 6; ++colour) {
    b.Opaque(Indexed("paintPotBitmaps", std::to_string(colour)),
             kPaintPotBitmaps[static_cast<std::size_t>(colour - 1)], 18, 25, DrawPaintPot, colour);
  }
  // Frame 0 shows the pot without a drop. DrawDripPot looks up the drop in tables of four, so a
  // fifth frame needs new table entries first.
  for (int frame = 0; frame < 4; ++frame) {
    b.Opaque(Indexed("dripPotBitmaps", std::to_string(frame)),
             kDripPotBitmaps[static_cast<std::size_t>(frame)], 19, 24, DrawDripPot, frame);
  }
  // Nine badges of 20 units side by side make the width of 180.
  b.Opaque("levelBadgeStripBitmap", kLevelBadgeStripBitmap, 180, 20, DrawLevelBadgeStrip);
  b.Opaque("reserveTubeEmptyBitmap", kReserveTubeEmptyBitmap, 13, 116, DrawReserveTube, 0);
  b.Opaque("reserveTubeFullBitmap", kReserveTubeFullBitmap, 13, 116, DrawReserveTube, 1);
  for (int frame = 0; frame < 2; ++frame) {
    b.Opaque(Indexed("reserveSurfaceBitmaps", frame == 0 ? "A" : "B"),
             kReserveSurfaceBitmaps[static_cast<std::size_t>(frame)], 13, 13, DrawReserveSurface,
             frame);
  }
  b.Opaque("scoreBoxBitmap", kScoreBoxBitmap, 60, 20, DrawScoreBox);
  b.Opaque("timeBoxBitmap", kTimeBoxBitmap, 30, 25, DrawTimeBox);

  // Labels.
  b.Keyed("wordBonusBannerBitmap", kWordBonusBannerBitmap, 150, 38, kKeyGrey, kOutline,
          DrawWordBonusBanner);
  // The variant picks the text and ribbon in DrawBigLabel, which also takes a height of 30 for
  // variant 0 and 29 for the others; the heights listed here have to agree with it.
  b.Keyed("levelUpLabelBitmap", kLevelUpLabelBitmap, 150, 30, kKeyGrey, kOutline, DrawBigLabel, 0);
  b.Keyed("gameOverLabelBitmap", kGameOverLabelBitmap, 150, 29, kKeyGrey, kOutline, DrawBigLabel,
          1);
  b.Keyed("timeUpLabelBitmap", kTimeUpLabelBitmap, 150, 29, kKeyGrey, kOutline, DrawBigLabel, 2);
  b.Keyed("extraLabelBitmap", kExtraLabelBitmap, 30, 12, kKeyGrey, kOutline, DrawExtraLabel);
  // Drawn keyed pink once the score is written into it: its rounded corners
  // carry the key.
  b.Keyed("scorePanelBackgroundBitmap", kScorePanelBackgroundBitmap, 176, 40, kKeyPink, kPanelDark,
          DrawScorePanelBackground);
  return b.pictures;
}

}  // namespace

std::span<const Picture> GameScreenPictures() {
  // Static because the pictures point into its names. It is declared before the list, so it is
  // built first and destroyed last. The first call does the work and later calls return a view of
  // the same list.
  static Builder builder;
  static const std::vector<Picture> pictures = Build(builder);
  return pictures;
}

}  // namespace art
