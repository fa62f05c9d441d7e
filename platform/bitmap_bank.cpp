#include "platform/bitmap_bank.h"

#include <vector>

#include "gamescreen/surfaces.h"
#include "host/gdi.h"
#include "resources/resource_ids.h"
#include "shell/screen_layout.h"
#include "ui/language_list.h"

using namespace host;

HFONT scoreFont = nullptr;
HFONT helpCheckFont = nullptr;
HFONT helpFont = nullptr;
HFONT aboutFont = nullptr;
HFONT textFont = nullptr;
HFONT titleFont = nullptr;
HFONT headingFont = nullptr;
HFONT exportCodeFont = nullptr;
HFONT hiScoreUnitFont = nullptr;
HFONT hiScoreFont = nullptr;

HBITMAP gameTopBarBitmap = nullptr;
HBITMAP gameBottomPanelBitmap = nullptr;
HBITMAP gameSideColumnBitmap = nullptr;
HBITMAP gameSideColumnOverlayBitmap = nullptr;
HBITMAP gameLeftBarBitmap = nullptr;
HBITMAP gameRightPanelBitmap = nullptr;
HBITMAP gameCornerBitmaps[4] = {};
HBITMAP gameMarginTopBitmap = nullptr;
HBITMAP gameMarginBottomBitmap = nullptr;
HBITMAP gameMarginLeftBitmap = nullptr;
HBITMAP gameMarginRightBitmap = nullptr;
HBITMAP saveExitButtonBitmap = nullptr;
HBITMAP abandonButtonBitmap = nullptr;
HBITMAP smallGameButtonsBitmap = nullptr;
HBITMAP soundOnBitmap = nullptr;
HBITMAP soundOffBitmap = nullptr;
HBITMAP colourWheelIconBitmap = nullptr;
HBITMAP cursorFrameBitmap = nullptr;

HBITMAP emptyCellBitmap = nullptr;
HBITMAP fieldCornerBitmaps[4] = {};
HBITMAP pipeBitmaps[5][5][7] = {};
HBITMAP ballSetBitmaps[4][13] = {};
HBITMAP multicolourBallBitmaps[4] = {};
HBITMAP letterCoinBitmaps[8] = {};
HBITMAP dimLetterCoinBitmaps[8] = {};
HBITMAP splatSheetBitmaps[2] = {};

HBITMAP wordStripBackgroundBitmap = nullptr;
HBITMAP paintPotBitmaps[7] = {};
HBITMAP dripPotBitmaps[4] = {};
HBITMAP levelBadgeStripBitmap = nullptr;
HBITMAP reserveTubeEmptyBitmap = nullptr;
HBITMAP reserveTubeFullBitmap = nullptr;
HBITMAP reserveSurfaceBitmaps[2] = {};
HBITMAP scoreBoxBitmap = nullptr;
HBITMAP timeBoxBitmap = nullptr;

HBITMAP wordBonusBannerBitmap = nullptr;
HBITMAP levelUpLabelBitmap = nullptr;
HBITMAP gameOverLabelBitmap = nullptr;
HBITMAP timeUpLabelBitmap = nullptr;
HBITMAP extraLabelBitmap = nullptr;
HBITMAP scorePanelBackgroundBitmap = nullptr;

HBITMAP mainMenu240x320Bitmap = nullptr;
HBITMAP mainMenu320x240Bitmap = nullptr;
HBITMAP mainMenu240x240Bitmap = nullptr;
HBITMAP mainMenu320x320Bitmap = nullptr;
HBITMAP menuMarginTopBitmap = nullptr;
HBITMAP menuMarginBottomBitmap = nullptr;
HBITMAP menuMarginLeftBitmap = nullptr;
HBITMAP menuMarginRightBitmap = nullptr;

HBITMAP hiScoreBackgroundBitmap = nullptr;
HBITMAP modeTitleBitmaps[6] = {};
HBITMAP resetButtonBitmap = nullptr;
HBITMAP exportButtonBitmap = nullptr;

HBITMAP settingsCornerBitmaps[4] = {};
HBITMAP settingsCloseButtonBitmap = nullptr;
HBITMAP checkBoxBitmap = nullptr;
HBITMAP checkBoxCheckedBitmap = nullptr;
HBITMAP volumeTrackBitmap = nullptr;
HBITMAP volumeThumbBitmap = nullptr;
HBITMAP volumeWaveBitmaps[3] = {};
HBITMAP volumeSpeakerBitmap = nullptr;
HBITMAP dropDownArrowBitmap = nullptr;

HBITMAP languagePickerBitmap = nullptr;
HBITMAP listTopLeftBitmap = nullptr;
HBITMAP listTopRightBitmap = nullptr;
HBITMAP listBottomLeftBitmap = nullptr;
HBITMAP listBottomRightBitmap = nullptr;
HBITMAP listFirstRowLeftBitmap = nullptr;
HBITMAP listFirstRowRightBitmap = nullptr;
HBITMAP listLastRowLeftBitmap = nullptr;
HBITMAP listLastRowRightBitmap = nullptr;

HBITMAP overlayTitleBarBitmap = nullptr;
HBITMAP overlayLeftEdgeBitmap = nullptr;
HBITMAP overlayRightEdgeBitmap = nullptr;
HBITMAP overlayBottomEdgeBitmap = nullptr;
HBITMAP makerLogoBitmap = nullptr;
HBITMAP colourWheelBitmap = nullptr;
HBITMAP helpArrowBitmap = nullptr;
HBITMAP helpSplatBitmap = nullptr;

HBITMAP nameHeaderBitmap = nullptr;
HBITMAP nameHeaderSelectedBitmap = nullptr;
HBITMAP keyboardLettersBitmap = nullptr;
HBITMAP keyboardSymbolsBitmap = nullptr;
HBITMAP shiftKeyDownBitmap = nullptr;

HBITMAP boxButtonBitmap = nullptr;
HBITMAP boxButtonPressedBitmap = nullptr;

namespace {

struct FontSpec {
  HFONT* slot;
  LONG normalHeight;  // device pixels on the normal-size layouts
  LONG doubleHeight;  // on the double-size layouts
  LONG weight;
};

constexpr FontSpec kFonts[] = {
    {&scoreFont, 14, 27, 700},   {&helpCheckFont, 14, 27, 400},  {&helpFont, 14, 27, 700},
    {&aboutFont, 15, 29, 400},   {&textFont, 15, 29, 700},       {&titleFont, 15, 29, 900},
    {&headingFont, 18, 35, 700}, {&exportCodeFont, 18, 35, 900}, {&hiScoreUnitFont, 20, 39, 400},
    {&hiScoreFont, 20, 39, 700},
};

struct Slot {
  HBITMAP* slot;
  resid::BitmapIds ids;
};

// Every picture slot with its identifiers, the word-strip background
// excepted (it loads after the set, from the same picture on every layout).
std::vector<Slot> PictureSlots() {
  using namespace resid;
  std::vector<Slot> slots = {
      {&gameTopBarBitmap, kGameTopBarBitmap},
      {&gameBottomPanelBitmap, kGameBottomPanelBitmap},
      {&gameSideColumnBitmap, kGameSideColumnBitmap},
      {&gameSideColumnOverlayBitmap, kGameSideColumnOverlayBitmap},
      {&gameLeftBarBitmap, kGameLeftBarBitmap},
      {&gameRightPanelBitmap, kGameRightPanelBitmap},
      {&gameMarginTopBitmap, kGameMarginTopBitmap},
      {&gameMarginBottomBitmap, kGameMarginBottomBitmap},
      {&gameMarginLeftBitmap, kGameMarginLeftBitmap},
      {&gameMarginRightBitmap, kGameMarginRightBitmap},
      {&saveExitButtonBitmap, kSaveExitButtonBitmap},
      {&abandonButtonBitmap, kAbandonButtonBitmap},
      {&smallGameButtonsBitmap, kSmallGameButtonsBitmap},
      {&soundOnBitmap, kSoundOnBitmap},
      {&soundOffBitmap, kSoundOffBitmap},
      {&colourWheelIconBitmap, kColourWheelIconBitmap},
      {&cursorFrameBitmap, kCursorFrameBitmap},
      {&emptyCellBitmap, kEmptyCellBitmap},
      {&levelBadgeStripBitmap, kLevelBadgeStripBitmap},
      {&reserveTubeEmptyBitmap, kReserveTubeEmptyBitmap},
      {&reserveTubeFullBitmap, kReserveTubeFullBitmap},
      {&scoreBoxBitmap, kScoreBoxBitmap},
      {&timeBoxBitmap, kTimeBoxBitmap},
      {&wordBonusBannerBitmap, kWordBonusBannerBitmap},
      {&levelUpLabelBitmap, kLevelUpLabelBitmap},
      {&gameOverLabelBitmap, kGameOverLabelBitmap},
      {&timeUpLabelBitmap, kTimeUpLabelBitmap},
      {&extraLabelBitmap, kExtraLabelBitmap},
      {&scorePanelBackgroundBitmap, kScorePanelBackgroundBitmap},
      {&mainMenu240x320Bitmap, kMainMenu240x320Bitmap},
      {&mainMenu320x240Bitmap, kMainMenu320x240Bitmap},
      {&mainMenu240x240Bitmap, kMainMenu240x240Bitmap},
      {&mainMenu320x320Bitmap, kMainMenu320x320Bitmap},
      {&menuMarginTopBitmap, kMenuMarginTopBitmap},
      {&menuMarginBottomBitmap, kMenuMarginBottomBitmap},
      {&menuMarginLeftBitmap, kMenuMarginLeftBitmap},
      {&menuMarginRightBitmap, kMenuMarginRightBitmap},
      {&hiScoreBackgroundBitmap, kHiScoreBackgroundBitmap},
      {&resetButtonBitmap, kResetButtonBitmap},
      {&exportButtonBitmap, kExportButtonBitmap},
      {&settingsCloseButtonBitmap, kSettingsCloseButtonBitmap},
      {&checkBoxBitmap, kCheckBoxBitmap},
      {&checkBoxCheckedBitmap, kCheckBoxCheckedBitmap},
      {&volumeTrackBitmap, kVolumeTrackBitmap},
      {&volumeThumbBitmap, kVolumeThumbBitmap},
      {&volumeSpeakerBitmap, kVolumeSpeakerBitmap},
      {&dropDownArrowBitmap, kDropDownArrowBitmap},
      {&languagePickerBitmap, kLanguagePickerBitmap},
      {&listTopLeftBitmap, kListTopLeftBitmap},
      {&listTopRightBitmap, kListTopRightBitmap},
      {&listBottomLeftBitmap, kListBottomLeftBitmap},
      {&listBottomRightBitmap, kListBottomRightBitmap},
      {&listFirstRowLeftBitmap, kListFirstRowLeftBitmap},
      {&listFirstRowRightBitmap, kListFirstRowRightBitmap},
      {&listLastRowLeftBitmap, kListLastRowLeftBitmap},
      {&listLastRowRightBitmap, kListLastRowRightBitmap},
      {&overlayTitleBarBitmap, kOverlayTitleBarBitmap},
      {&overlayLeftEdgeBitmap, kOverlayLeftEdgeBitmap},
      {&overlayRightEdgeBitmap, kOverlayRightEdgeBitmap},
      {&overlayBottomEdgeBitmap, kOverlayBottomEdgeBitmap},
      {&makerLogoBitmap, kMakerLogoBitmap},
      {&colourWheelBitmap, kColourWheelBitmap},
      {&helpArrowBitmap, kHelpArrowBitmap},
      {&helpSplatBitmap, kHelpSplatBitmap},
      {&nameHeaderBitmap, kNameHeaderBitmap},
      {&nameHeaderSelectedBitmap, kNameHeaderSelectedBitmap},
      {&keyboardLettersBitmap, kKeyboardLettersBitmap},
      {&keyboardSymbolsBitmap, kKeyboardSymbolsBitmap},
      {&shiftKeyDownBitmap, kShiftKeyDownBitmap},
      {&boxButtonBitmap, kBoxButtonBitmap},
      {&boxButtonPressedBitmap, kBoxButtonPressedBitmap},
  };
  auto addArray = [&slots](HBITMAP* first, const auto& ids) {
    for (std::size_t i = 0; i < ids.size(); ++i) slots.push_back({first + i, ids[i]});
  };
  addArray(gameCornerBitmaps, kGameCornerBitmaps);
  addArray(fieldCornerBitmaps, kFieldCornerBitmaps);
  addArray(splatSheetBitmaps, kSplatSheetBitmaps);
  addArray(dripPotBitmaps, kDripPotBitmaps);
  addArray(reserveSurfaceBitmaps, kReserveSurfaceBitmaps);
  addArray(settingsCornerBitmaps, kSettingsCornerBitmaps);
  addArray(volumeWaveBitmaps, kVolumeWaveBitmaps);
  // Arrays indexed by a 1-based kind keep element 0 empty.
  addArray(&multicolourBallBitmaps[1], kMulticolourBallBitmaps);
  addArray(&letterCoinBitmaps[1], kLetterCoinBitmaps);
  addArray(&dimLetterCoinBitmaps[1], kDimLetterCoinBitmaps);
  addArray(&paintPotBitmaps[1], kPaintPotBitmaps);
  addArray(&modeTitleBitmaps[1], kModeTitleBitmaps);
  for (std::size_t style = 1; style <= 3; ++style) {
    addArray(ballSetBitmaps[style], kBallSetBitmaps[style - 1]);
  }
  for (std::int32_t side = 1; side <= 4; ++side) {
    for (std::int32_t band = 1; band <= 4; ++band) {
      for (std::int32_t frame = 1; frame <= 6; ++frame) {
        slots.push_back(
            {&pipeBitmaps[side][band][frame], kPipeBitmaps[PipeBitmapIndex(side, band, frame)]});
      }
    }
  }
  return slots;
}

template <class Handle>
void Delete(Handle& handle) {
  if (handle != nullptr) DeleteObject(handle);
  handle = nullptr;
}

}  // namespace

void LoadGraphics(HINSTANCE instance) {
  if (IsSupportedLayout(layoutMode)) {
    const bool doubled = IsDoubleSizeLayout(layoutMode);
    for (const FontSpec& font : kFonts) {
      LOGFONTW description{};
      description.lfHeight = doubled ? font.doubleHeight : font.normalHeight;
      description.lfWeight = font.weight;
      const char16_t face[] = u"Tahoma";
      std::copy(std::begin(face), std::end(face), description.lfFaceName);
      *font.slot = CreateFontIndirectW(&description);
    }
    for (const Slot& slot : PictureSlots()) {
      const std::uint32_t id = doubled ? slot.ids.doubled : slot.ids.normal;
      if (id != 0) *slot.slot = LoadBitmapW(instance, id);
    }
    wordStripBackgroundBitmap = LoadBitmapW(instance, resid::kWordStripBackgroundBitmap.normal);
  }
  languageList = LanguageList{};
  languageList.itemCount = 7;
}

void FreeGraphics() {
  for (const FontSpec& font : kFonts) Delete(*font.slot);
  for (const Slot& slot : PictureSlots()) Delete(*slot.slot);
  Delete(wordStripBackgroundBitmap);
  FreeGameScreenSurfaces();
}
