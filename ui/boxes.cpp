/*
 * Draws the two modal boxes over the screen below and turns presses and answers into state
 * changes. Painting stores the button position in `boxX` and `boxY`, which the press test and the
 * button repaint then read, so a box must be painted before it can be pressed. A press marks the
 * held button and repaints just that one. A Yes or a No acts by the current screen, with
 * `pendingConfirm` telling the two game questions apart.
 */
#include "ui/boxes.h"

#include "game/hi_scores.h"
#include "gamescreen/game_screen.h"
#include "host/gdi.h"
#include "host/window.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "platform/text_places.h"
#include "platform/text_tables.h"
#include "records/game_variables.h"
#include "records/layers.h"
#include "records/main_window_state.h"
#include "records/screen_layout.h"
#include "store/stored_values.h"
#include "ui/actions.h"
#include "ui/hot_areas.h"
#include "ui/painters.h"

using namespace host;

const char16_t* boxText = nullptr;
std::int32_t boxX = 0;
std::int32_t boxY = 0;
std::int32_t boxButtonPressed = 0;
std::int32_t pendingConfirm = ConfirmNone;

namespace {

BoxLayout CurrentBoxLayout() { return BoxLayoutOf(layoutMode, centreOffsetX, centreOffsetY); }

// The button captions are fixed per language, not taken from the text table.
struct Captions {
  const char16_t* ok;
  const char16_t* yes;
  const char16_t* no;
};
// Rows are indexed by the stored language number, so their order must follow the `Language`
// values. A row left out at the end would hold null captions, which DrawCentredText skips.
constexpr Captions kCaptions[LanguageCount] = {
    {u"ok", u"yes", u"no"},  {u"εντάξει", u"ναι", u"όχι"}, {u"ok", u"ja", u"nein"},
    {u"ok", u"sì", u"no"},   {u"ok", u"oui", u"non"},      {u"ok", u"sí", u"no"},
    {u"ok", u"sim", u"não"},
};

// A stored language outside the table shows the English captions.
const Captions& CurrentCaptions() {
  const std::int32_t language = gameVariables.language;
  return kCaptions[language >= 0 && language < LanguageCount ? language : English];
}

// Drawn over whatever screen lies below, so every strip is filled whole:
// the plain fill would leave its last row out, all of a one-unit rule on
// the normal layouts, and the screen below would show there.
void DrawBand(HDC dc, const BoxLayout& place) {
  // The four strips meet without gaps: with top 220 and bottom 320 they cover rows 220, 221, 222
  // to 246 and 247 to 319.
  const std::int32_t t = place.top;
  FillWholeRectCentred(dc, Black, place.left, t, place.right, t + 1);
  FillWholeRectCentred(dc, Colour{201, 203, 208}, place.left, t + 1, place.right, t + 2);
  FillWholeRectCentred(dc, Colour{90, 100, 110}, place.left, t + 2, place.right, t + 27);
  FillWholeRectCentred(dc, Colour{80, 87, 98}, place.left, t + 27, place.right, place.bottom);
}

void DrawButton(HDC dc, bool held, std::int32_t top) {
  BlitBitmapCentred(dc, held ? boxButtonPressedBitmap : boxButtonBitmap, BoxButtonArea.right,
                    BoxButtonArea.bottom, boxX, top);
}

// In `row` below the button top `buttonTop`, centred across the box.
void DrawCentredText(HDC dc, HFONT font, const char16_t* text, const BoxLayout& place,
                     std::int32_t buttonTop, const TextRow& row) {
  if (text == nullptr) return;
  HGDIOBJ previous = SelectObject(dc, font);
  // The text rectangle starts at 0 even where the band starts at -40. On the wide 320 x 240 layout
  // the band runs from -40 to 360 and the text from 0 to 320, so both centre on 160.
  DrawTextBoxCentred(dc, text, White, Black, 0, buttonTop + row.top, place.textWidth,
                     buttonTop + row.bottom, true, BoxTextFormat);
  SelectObject(dc, previous);
}

bool InBoxButton(std::int32_t x, std::int32_t y, std::int32_t top) {
  return HotAreaContains(MoveHotArea(BoxButtonArea, boxX, top), x, y);
}

}  // namespace

void PaintOkBox(HDC screenDC) {
  const BoxLayout place = CurrentBoxLayout();
  boxX = place.okX;
  boxY = place.okY;
  DrawBand(screenDC, place);
  DrawButton(screenDC, boxButtonPressed == 1, boxY);
  DrawCentredText(screenDC, textFont, boxText, place, boxY, OkMessageRow);
  DrawCentredText(screenDC, headingFont, CurrentCaptions().ok, place, boxY, BoxCaptionRow);
}

void PaintYesNoBox(HDC screenDC) {
  const BoxLayout place = CurrentBoxLayout();
  boxX = place.yesNoX;
  boxY = place.yesNoY;
  DrawBand(screenDC, place);
  DrawButton(screenDC, boxButtonPressed == 1, boxY);
  DrawButton(screenDC, boxButtonPressed == 2, boxY + BoxNoButtonOffset);
  DrawCentredText(screenDC, textFont, boxText, place, boxY, YesNoMessageRow);
  const Captions& captions = CurrentCaptions();
  DrawCentredText(screenDC, headingFont, captions.yes, place, boxY, BoxCaptionRow);
  DrawCentredText(screenDC, headingFont, captions.no, place, boxY + BoxNoButtonOffset,
                  BoxCaptionRow);
}

void InvalidateBottomPanel(HWND window) {
  const BoxLayout place = CurrentBoxLayout();
  InvalidateDesignRect(window, place.repaintLeft, place.repaintTop, place.repaintRight,
                       place.repaintBottom);
}

void InvalidateBoxButton(HWND window, std::int32_t button) {
  const BoxLayout place = CurrentBoxLayout();
  // The button's shift is added by hand here. For No on the tall 240 x 320 layout, `boxY` 293 + 34
  // + 40 gives top 367 and bottom 398.
  const std::int32_t top = boxY + (button == 2 ? BoxNoButtonOffset : 0) + place.buttonShiftY;
  const std::int32_t left = boxX + place.buttonShiftX;
  InvalidateDesignRect(window, left, top, left + BoxButtonArea.right, top + BoxButtonArea.bottom);
}

void PressModalButton(HWND window, std::int32_t kind, std::int32_t x, std::int32_t y) {
  std::int32_t button = 0;
  // With `boxY` 253, Yes takes y 253 to 284 and No 287 to 318, far edges included, so a press at
  // 285 or 286 holds neither. The `kind` test keeps the OK box from answering for a No button it
  // does not draw.
  if (InBoxButton(x, y, boxY)) {
    button = 1;
  } else if (kind == 2 && InBoxButton(x, y, boxY + BoxNoButtonOffset)) {
    button = 2;
  }
  if (button == 0) return;
  boxButtonPressed = button;
  modalOnlyRepaint = 1;
  InvalidateBoxButton(window, button);
}

void RunConfirmedAction(HWND window) {
  switch (screen) {
    case ScreenGame:
      if (pendingConfirm == ConfirmAbandon) {
        KillTimer(window, MainTimerId);
        gameVariables.gameMode = 0;
        ShowFreshScreen(window, ScreenMainMenu);
      } else if (pendingConfirm == ConfirmSaveAndExit) {
        // The game mode stays stored, so the next start resumes this game.
        KillTimer(window, MainTimerId);
        SaveRegistryValues();
        PostQuitMessage(0);
      }
      break;
    case ScreenHiScores:
      ResetHiScoreTables();
      boxText = textTable[ScoresResetNotice];
      // Set with its text before the repaint, which paints at once; the whole window is redrawn
      // because the scores above the box changed too.
      modal = ModalOkBox;
      RepaintWindow(window);
      break;
    case ScreenMainMenu:
      InvalidateBottomPanel(window);
      break;
    default:
      break;
  }
}

void ResumeAfterQuestion(HWND window) {
  // The screen is tested as well because `pendingConfirm` may still hold an earlier game question
  // when the high-score question is answered.
  if (screen == ScreenGame &&
      (pendingConfirm == ConfirmAbandon || pendingConfirm == ConfirmSaveAndExit)) {
    chromeRepaintRequest = 1;
    SetTimer(window, MainTimerId, GameTickMs, nullptr);
    RepaintWindow(window);
  } else if (screen == ScreenHiScores) {
    InvalidateBottomPanel(window);
  }
}
