/*
 * Paints the settings page from the stored settings, back to front: frame, title, controls,
 * labels, language field, then the black centring margins. PaintSettingsScreen works out how far
 * the rows and the OK button move up in layouts without the Control group and stores both shifts
 * in shared state. DrawVolumeSlider takes its row shift from there and DrawLanguageDropDown its
 * place from `languageList`, so both need those values set before they run. Page coordinates are
 * given before the centring offsets, which the primitives named Centred add.
 */
#include "ui/settings_screen.h"

#include <array>
#include <cstddef>

#include "host/gdi.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "platform/text_places.h"
#include "platform/text_tables.h"
#include "records/game_screen_layout.h"
#include "records/game_variables.h"
#include "records/screen_layout.h"
#include "records/ui_state.h"
#include "ui/hot_areas.h"
#include "ui/language_list.h"

using namespace host;

namespace {

constexpr Colour PageColour{222, 223, 222};
constexpr Colour TitleBandColour{198, 199, 198};
constexpr Colour FrameColour{57, 56, 57};
constexpr Colour GreyColour{115, 117, 115};
constexpr Colour SelectedColour{41, 134, 222};

// Design units the rows move up, and the OK button, where the Control
// group is left out.
constexpr std::int32_t CompactRowShift = 42;
// Puts the button at 282 - 64 = 218, so that its 22 units end at 240.
constexpr std::int32_t CompactOkShift = 64;

void Fill(HDC dc, const Colour& c, std::int32_t left, std::int32_t top, std::int32_t right,
          std::int32_t bottom) {
  FillColourRectCentred(dc, c, left, top, right, bottom);
}

void Rule(HDC dc, std::int32_t y) { DrawLineCentred(dc, GreyColour, 4, y, 236, y); }

// In the font selected by the caller, at the top of its rectangle.
void Label(HDC dc, const char16_t* text, const Colour& c, std::int32_t left, std::int32_t top,
           std::int32_t right, std::int32_t bottom, UINT format = DT_LEFT) {
  DrawTextBoxCentred(dc, text, c, Black, left, top, right, bottom, true,
                     static_cast<std::uint16_t>(format | DT_TOP));
}

// A table text at its place, moved up by the row shift `r`.
void Label(HDC dc, const TextPlace& place, const Colour& c, std::int32_t r) {
  Label(dc, textTable[place.text], c, place.left, place.top - r, place.right, place.bottom - r,
        place.format);
}

void CheckBox(HDC dc, bool ticked, std::int32_t x, std::int32_t y) {
  BlitKeyedCentred(dc, ticked ? checkBoxCheckedBitmap : checkBoxBitmap, 19, 16, x, y, keyPink);
}

void Button(HDC dc, const char16_t* text, bool selected, std::int32_t x, std::int32_t y,
            std::int32_t width, std::int32_t height, std::int32_t cornerWidth,
            std::int32_t cornerHeight) {
  const Colour& fill = selected ? SelectedColour : White;
  const Colour& ink = selected ? White : Black;
  DrawTextButtonCentred(dc, text, x, y, width, height, cornerWidth, cornerHeight, fill, ink);
}

// Three square-cornered choice buttons on their hot areas, moved up by the
// row shift `r`, the one whose value (1..3) equals `chosen` selected.
void ChoiceColumn(HDC dc, const TextId (&texts)[3], const std::array<HotArea, 3>& areas,
                  std::int32_t chosen, std::int32_t r) {
  // Values run from 1 while indexes run from 0: `chosen` 2 selects the middle button, and a value
  // outside 1..3 selects none.
  for (std::int32_t i = 0; i < 3; ++i) {
    const HotArea& a = areas[static_cast<std::size_t>(i)];
    Button(dc, textTable[texts[i]], chosen == i + 1, a.left, a.top - r, a.right - a.left,
           a.bottom - a.top, 0, 0);
  }
}

// A plain fill leaves its last column and row out, where the screen shown
// before would stay; the page's last column and row and the margins beside
// it are filled whole.
void FillWhole(HDC dc, const Colour& c, std::int32_t left, std::int32_t top, std::int32_t right,
               std::int32_t bottom) {
  FillWholeRectCentred(dc, c, left, top, right, bottom);
}

void DrawFrame(HDC dc) {
  const bool landscape = IsLandscapeLayout(layoutMode);
  // Starts at 239 because the page fill that follows leaves that column out.
  if (landscape) Fill(dc, Black, 239, 0, 324, 320);
  Fill(dc, PageColour, 0, 0, 240, 320);
  Fill(dc, TitleBandColour, 0, 0, 240, 25);
  Fill(dc, FrameColour, 0, 0, 240, 2);
  FillWhole(dc, FrameColour, 0, 318, 240, 320);
  Fill(dc, FrameColour, 0, 0, 2, 320);
  // In landscape the black margin under the page already covers its last column.
  if (landscape) {
    Fill(dc, FrameColour, 238, 0, 240, 320);
  } else {
    FillWhole(dc, FrameColour, 238, 0, 240, 320);
  }
  if (IsSquare320Layout(layoutMode)) FillWhole(dc, Black, 240, 0, 320, 320);
  BlitBitmapCentred(dc, settingsCornerBitmaps[0], 4, 4, 0, 0);
  BlitBitmapCentred(dc, settingsCornerBitmaps[1], 4, 4, 236, 0);
  BlitBitmapCentred(dc, settingsCornerBitmaps[2], 4, 4, 0, 316);
  BlitBitmapCentred(dc, settingsCornerBitmaps[3], 4, 4, 236, 316);
  Fill(dc, GreyColour, 2, 25, 238, 26);
  Fill(dc, GreyColour, 214, 2, 215, 25);
  BlitBitmapCentred(dc, settingsCloseButtonBitmap, 17, 17, 218, 5);
}

void DrawTitle(HDC dc) {
  HGDIOBJ previous = SelectObject(dc, titleFont);
  Label(dc, SettingsTitlePlace, GreyColour, 0);
  SelectObject(dc, previous);
}

void DrawControls(HDC dc, std::int32_t r, std::int32_t o) {
  const GameVariables& v = gameVariables;
  // Without the group the help box moves to 96 - 42 = 54, the row these two boxes use, so this
  // test has to agree with the one that sets `r`.
  if (ShowsControlGroup(layoutMode)) {
    CheckBox(dc, v.useKeys == 1, 15, 54);
    CheckBox(dc, v.stereoSound == 1, 125, 54);
  }
  CheckBox(dc, v.helpEnabled == 1, 15, 96 - r);
  ChoiceColumn(dc, {GameSpeedNormal, GameSpeedFast, GameSpeedFastest}, SpeedRowAreas, v.gameSpeed,
               r);
  ChoiceColumn(dc, {BallStyleShiny, BallStyleMoon, BallStyleRock}, StyleRowAreas, v.ballStyle, r);
  // The box stands for mute, so it is ticked when the sound is off; the slider keeps showing the
  // stored volume.
  CheckBox(dc, v.soundOn == 0, 176, 232 - r);
  DrawVolumeSlider(dc, v.soundVolume);
  Button(dc, u"OK", okPressed == 1, 84, 282 - o, 80, 22, 10, 22);
}

void DrawLabels(HDC dc, std::int32_t r) {
  HGDIOBJ previous = SelectObject(dc, textFont);
  if (ShowsControlGroup(layoutMode)) {
    Rule(dc, 48);
    Label(dc, ControlHeadingPlace, GreyColour, 0);
    Label(dc, UseKeysPlace, Black, 0);
    Label(dc, StereoHeadingPlace, GreyColour, 0);
    Label(dc, StereoSoundPlace, Black, 0);
  }
  Rule(dc, 90 - r);
  Label(dc, HelpHeadingPlace, GreyColour, r);
  Label(dc, EnableHelpPlace, Black, r);
  Rule(dc, 132 - r);
  Label(dc, GameSpeedHeadingPlace, GreyColour, r);
  Label(dc, BallStyleHeadingPlace, GreyColour, r);
  Label(dc, u"Text Language", GreyColour, 130, 74 - r, 240, 90 - r);
  Rule(dc, 222 - r);
  Label(dc, SoundHeadingPlace, GreyColour, r);
  Label(dc, MutePlace, Black, r);
  SelectObject(dc, previous);
}

// Black over the screen's centring band (coordinates before the offsets).
void DrawCentringMargins(HDC dc) {
  if (centreOffsetX == 40 && centreOffsetY == 0) {
    // The centred primitives add the offset of 40, so -40 is the screen's left edge and 320
    // becomes 360.
    FillWhole(dc, Black, -40, 0, 0, 240);
    FillWhole(dc, Black, 320, 0, 400, 240);
  } else if (centreOffsetX == 0 && centreOffsetY == 40) {
    FillWhole(dc, Black, 0, -40, 240, 0);
    FillWhole(dc, Black, 0, 320, 240, 400);
  }
}

}  // namespace

void PaintSettingsScreen(HDC screenDC) {
  const bool compact = !ShowsControlGroup(layoutMode);
  const std::int32_t r = compact ? CompactRowShift : 0;
  const std::int32_t o = compact ? CompactOkShift : 0;
  // Despite its name `screenShiftX` holds the OK button's upward shift. Both are set before the
  // controls are drawn, because DrawVolumeSlider reads `screenShiftY`.
  screenShiftY = r;
  screenShiftX = o;
  DrawFrame(screenDC);
  DrawTitle(screenDC);
  DrawControls(screenDC, r, o);
  DrawLabels(screenDC, r);
  // The field's place moves up with the rows, to 100 - 42 = 58 in the compact layout, and has to
  // be set before the field is drawn.
  languageList.anchorX = 135;
  languageList.anchorY = 100 - r;
  DrawLanguageDropDown(screenDC, gameVariables.language);
  DrawCentringMargins(screenDC);
}

void DrawVolumeSlider(HDC screenDC, std::int32_t volume) {
  // The shift comes from the last paint of the whole page, so the slider can also be drawn on its
  // own.
  const std::int32_t r = screenShiftY;
  // A stored volume outside 0..100 must not push the thumb off the track.
  const std::int32_t v = volume < 0 ? 0 : (volume > 100 ? 100 : volume);
  BlitBitmapCentred(screenDC, volumeSpeakerBitmap, 20, 23, 15, 230 - r);
  // 80 and above takes the first picture, 41..79 the second, 40 and below the third.
  const HBITMAP mark =
      v >= 80 ? volumeWaveBitmaps[0] : (v >= 41 ? volumeWaveBitmaps[1] : volumeWaveBitmaps[2]);
  BlitBitmapCentred(screenDC, mark, 12, 23, 35, 230 - r);

  const std::int32_t f = DeviceFactor();
  HDC slider = CreateCompatibleDC(screenDC);
  // Made from the screen's context, since a new memory context holds a monochrome bitmap and one
  // made from it would have no colours.
  HBITMAP image = CreateCompatibleBitmap(screenDC, 113 * f, 23 * f);
  HGDIOBJ previousImage = SelectObject(slider, image);
  BlitBitmap(slider, volumeTrackBitmap, 113, 23, 0, 0);
  // The volume is the thumb's offset in units: at 100 the 13-unit thumb ends at 113, the track's
  // right end.
  BlitBitmap(slider, volumeThumbBitmap, 13, 23, v, 0);
  // BitBlt adds no centring offsets and no scale, so both are applied here: with offset 40 and
  // factor 2 the left edge is (56 + 40) * 2 = 192. Track and thumb reach the screen in one copy.
  BitBlt(screenDC, (56 + centreOffsetX) * f, (230 - r + centreOffsetY) * f, 113 * f, 23 * f, slider,
         0, 0, SRCCOPY);
  // The image has to be out of the context before it can be deleted.
  SelectObject(slider, previousImage);
  DeleteObject(image);
  DeleteDC(slider);
}

void DrawLanguageDropDown(HDC screenDC, std::int32_t language) {
  LanguageList& list = languageList;
  // `language` counts only on the first call; after that the field shows `list.selected`, so a
  // changed setting appears here only once that is set too.
  if (list.created == 0) {
    list.created = 1;
    list.open = 0;
    list.selected = language;
    list.textWidth = 84;
  }
  BlitKeyedCentred(screenDC, dropDownArrowBitmap, 15, 8, list.anchorX, list.anchorY, keyPink);
  // A stored language outside the seven names shows an empty field.
  if (list.selected < 0 || list.selected >= LanguageCount) return;
  HGDIOBJ previous = SelectObject(screenDC, textFont);
  // With the anchor at 135 the text runs from 155 to 135 + 84 + 20 = 239, inside the page.
  DrawTextBoxCentred(screenDC, languageNames[list.selected], Black, Black, list.anchorX + 20,
                     list.anchorY - 5, list.anchorX + list.textWidth + 20, list.anchorY + 16, true,
                     DT_LEFT | DT_TOP);
  SelectObject(screenDC, previous);
}
