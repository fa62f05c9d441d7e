/*
 * Paints the help panel for a game mode and runs its slide show. `PaintModeHelpOverlay` draws the
 * frame, check box and button, starts the slide timer once, and calls the mode's slide function.
 * That function hands a picture painter, a text painter and the last page number to `ShowSlide`,
 * which draws page `helpPage` and then advances it, so each slide paint moves the show on by one
 * page until it rests on the last. `ReleaseModeHelpOkButton` ends the help by starting the game,
 * or cancels the press.
 */
#include "ui/mode_help.h"

#include "game/pipe_heat.h"
#include "game/pipes.h"
#include "game/word.h"
#include "host/gdi.h"
#include "host/window.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "platform/settings.h"
#include "platform/text_places.h"
#include "platform/text_tables.h"
#include "records/game_variables.h"
#include "records/layers.h"
#include "records/main_window_state.h"
#include "records/play_state.h"
#include "records/screen_layout.h"
#include "records/ui_state.h"
#include "ui/actions.h"
#include "ui/hot_areas.h"
#include "ui/overlay_panels.h"
#include "ui/painters.h"

using namespace host;

namespace {

constexpr Colour kRed{255, 0, 0};
constexpr Colour kBlue{0, 0, 255};

// A heat inside each band of the pipe pictures.
constexpr std::int32_t kCool = 0;
constexpr std::int32_t kWarm = 5;
constexpr std::int32_t kHot = 8;

// Still pictures of `ballBitmaps`.
constexpr std::int32_t kRedBall = 0;
constexpr std::int32_t kBlueBall = 4;
constexpr std::int32_t kGreenBall = 6;

// Indexed by game mode, 1..5; entry 0 stands for no mode.
constexpr const char16_t* kHelpTitles[6] = {u"",       u"EASY:", u"HARD:",
                                            u"PANIC:", u"HEAT:", u"CHROMA:"};

// Pipes, cells, balls and splats share this top edge, which lets a splat land exactly on a ball.
constexpr std::int32_t kRowY = 130;  // the demonstration row, design units

void Text(HDC dc, HFONT font, const TextPlace& place, const Colour& colour) {
  DrawPanelText(dc, font, place, colour);
}

void Text(HDC dc, const TextPlace& place, const Colour& colour) {
  Text(dc, helpFont, place, colour);
}

void Opaque(HDC dc, HBITMAP picture, std::int32_t width, std::int32_t height, std::int32_t x,
            std::int32_t y) {
  BlitBitmap(dc, picture, width, height, x, y);
}

HBITMAP Ball(std::int32_t index) { return ballBitmaps[index]; }

// Only styles 1..3 have a picture; any other gives null instead of an index outside the table.
HBITMAP MulticolourBall() {
  const std::int32_t style = gameVariables.ballStyle;
  return style >= 1 && style <= 3 ? multicolourBallBitmaps[style] : nullptr;
}

// The pipe is 18 wide, so one drawn at 10 ends at 28, where the first cell of the demonstration
// row starts.
void LeftPipe(HDC dc, std::int32_t heat, std::int32_t x) {
  Opaque(dc, SelectPipeBitmap(heat, 1, PipeLeft), 18, 30, x, kRowY);
}

void EmptyCells(HDC dc, std::int32_t firstX) {
  for (std::int32_t k = 0; k < 3; ++k) Opaque(dc, emptyCellBitmap, 30, 30, firstX + 30 * k, kRowY);
}

// Cells and balls are both 30 wide. Starting at 28 they lie at 28, 58 and 88, which is why the
// slides put a splat for the middle ball at 58.
void Balls(HDC dc, std::int32_t firstX, HBITMAP first, HBITMAP middle, HBITMAP last) {
  Opaque(dc, first, 30, 30, firstX, kRowY);
  Opaque(dc, middle, 30, 30, firstX + 30, kRowY);
  Opaque(dc, last, 30, 30, firstX + 60, kRowY);
}

// A Cool pipe mouth beside three cells holding the three balls.
void DemonstrationRow(HDC dc, std::int32_t heat, HBITMAP first, HBITMAP middle, HBITMAP last) {
  LeftPipe(dc, heat, 10);
  EmptyCells(dc, 28);
  Balls(dc, 28, first, middle, last);
}

void RedSplat(HDC dc, std::int32_t x) {
  BlitKeyed(dc, helpSplatBitmap, 30, 30, x, kRowY, keyWhite);
}

// The yellow splat: the part (30, 90)-(60, 120) of the first splat sheet.
void YellowSplat(HDC dc, std::int32_t x) {
  // Without the sheet the slide simply lacks its splat.
  if (splatSheetBitmaps[0] == nullptr) return;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ previous = SelectObject(memory, splatSheetBitmaps[0]);
  BlitDcRectKeyed(dc, memory, 30, 90, x, kRowY, 30, 30, keyWhite);
  // The old bitmap is selected back before the memory context is deleted, so the shared sheet is
  // no longer held by it and can be selected again for the next paint.
  SelectObject(memory, previous);
  DeleteDC(memory);
}

// 18 wide at 64, the arrow is centred on 73, the middle of the second cell, and ends at 128, just
// above the row.
void Arrow(HDC dc) { Opaque(dc, helpArrowBitmap, 18, 23, 64, 105); }

void PaintPot(HDC dc, std::int32_t colour) {
  Opaque(dc, paintPotBitmaps[colour], 18, 25, 170, kRowY);
}

// The word "SWIRLYWOO" with its first letter taken: the coins by letter code.
void WordRow(HDC dc) {
  for (std::int32_t k = 0; k < 9; ++k) {
    // Letter positions count from 1, hence k + 1. The coins are 30 wide but only 20 apart, so each
    // overlaps the one before it, and the last ends at 200.
    const std::int32_t letter = WordLetterAt(k + 1);
    HBITMAP coin = k == 0 ? letterCoinBitmaps[letter] : dimLetterCoinBitmaps[letter];
    BlitKeyed(dc, coin, 30, 30, 10 + 20 * k, 150, keyPink);
  }
}

// Four pipe mouths warming up, then red, blue, red (or multicolour) balls.
void HotPipeRow(HDC dc, bool multicolour) {
  constexpr std::int32_t heats[4] = {kCool, kWarm, kHot, kWarm};
  // Pipes stand at 10, 46, 82 and 118. The last ends at 136, where the cells begin, and the middle
  // cell is then at 166, the place of the splat.
  for (std::int32_t k = 0; k < 4; ++k) LeftPipe(dc, heats[k], 10 + 36 * k);
  EmptyCells(dc, 136);
  if (multicolour) {
    Balls(dc, 136, MulticolourBall(), MulticolourBall(), MulticolourBall());
  } else {
    Balls(dc, 136, Ball(kRedBall), Ball(kBlueBall), Ball(kRedBall));
    RedSplat(dc, 166);
  }
}

// The page after `page` in a show whose last page is `last`.
std::int32_t NextPage(std::int32_t page, std::int32_t last) {
  // With a last page of 3, the pages run 0, 1, 2, 3 and then stay at 3. A page below 0 goes
  // straight to the last one.
  return page >= 0 && page < last ? page + 1 : last;
}

using SlidePart = void (*)(HDC dc, std::int32_t page);

// Every slide: the white slide area, the page's pictures, then its texts,
// so that no picture ever covers the start of a text.
void ShowSlide(HDC dc, SlidePart pictures, SlidePart texts, std::int32_t lastPage) {
  const HelpSlideRect& area = HelpSlideArea;
  FillColourRect(dc, White, area.left, area.top, area.right, area.bottom);
  // Read once, so that pictures and texts belong to the same page, and advanced only after both
  // are drawn.
  const std::int32_t page = helpPage;
  pictures(dc, page);
  texts(dc, page);
  helpPage = NextPage(page, lastPage);
}

// A red heat mark below the pipe row; its rectangle is only two units
// high, so it is drawn unclipped.
void HeatMark(HDC dc, std::int32_t x) {
  DrawPanelText(dc, helpFont, u">", kRed, x, 158, x + 20, 160, DT_LEFT | DT_NOCLIP);
}

void EasyPictures(HDC dc, std::int32_t page) {
  switch (page) {
    case 0:
      Arrow(dc);
      DemonstrationRow(dc, kCool, Ball(kRedBall), Ball(kBlueBall), Ball(kRedBall));
      PaintPot(dc, BallRed);
      break;
    case 1:
      DemonstrationRow(dc, kCool, Ball(kRedBall), Ball(kBlueBall), Ball(kRedBall));
      RedSplat(dc, 58);
      Arrow(dc);
      break;
    case 2:
      // The run half taken: the balls slide a step towards the pipe.
      EmptyCells(dc, 28);
      // The balls start at 18, ten units left of their cells. The pipe is drawn after them and
      // hides the part of the first ball that overlaps it, so the ball seems to enter the pipe.
      Balls(dc, 18, Ball(kRedBall), Ball(kRedBall), Ball(kRedBall));
      LeftPipe(dc, kCool, 10);
      break;
    case 3:
    case 4:
      // Page 3 shows the mixed balls with a splat on the middle one, page 4 the multicolour balls.
      HotPipeRow(dc, page == 4);
      break;
    case 5:
      EmptyCells(dc, 28);
      Balls(dc, 28, Ball(kRedBall), Ball(kBlueBall), Ball(kRedBall));
      LeftPipe(dc, kCool, 10);
      RedSplat(dc, 58);
      // The coin is drawn last, over the first ball; its pink background is left out.
      BlitKeyed(dc, letterCoinBitmaps[1], 30, 30, 28, kRowY, keyPink);
      break;
    default:
      // Pages 6 to 8 all show the word, so it stays up longer than the other pictures.
      WordRow(dc);
      break;
  }
}

void EasyTexts(HDC dc, std::int32_t page) {
  switch (page) {
    case 0:
      Text(dc, EasyGroupsPlace, Black);
      Text(dc, EasyNextToPipePlace, kRed);
      Text(dc, EasyNextPlace, kBlue);
      break;
    case 1:
      Text(dc, EasyTapToPaintPlace, Black);
      Text(dc, EasySuckedPlace, kRed);
      break;
    case 2:
      Text(dc, EasyTapToPaintPlace, Black);
      Text(dc, EasySuckedNarrowPlace, kRed);
      break;
    case 3:
    case 4:
      Text(dc, EasyHotPipePlace, Black);
      Text(dc, EasyMultiColourPlace, kRed);
      // The marks lie in the 18-unit gaps between the pipes: the first pipe ends at 28, the second
      // starts at 46, and the mark is at 32.
      for (const std::int32_t x : {32, 68, 104}) HeatMark(dc, x);
      break;
    default:
      Text(dc, EasyLettersPlace, Black);
      Text(dc, EasyWordPlace, kRed);
      if (page >= 7) Text(dc, EasyReplayPlace, kBlue);
      break;
  }
}

void HardPictures(HDC dc, std::int32_t page) {
  // The pot changes once, after page 0, and keeps its second picture to the end.
  Opaque(dc, dripPotBitmaps[page == 0 ? 0 : 2], 19, 24, 40, 140);
}

void HardTexts(HDC dc, std::int32_t page) {
  Text(dc, HardIntroPlace, Black);
  Text(dc, HardDrippingPlace, kRed);
  Text(dc, HardDrippingLabelPlace, kBlue);
  if (page != 0 && page != 1) Text(dc, HardReplayPlace, kBlue);
}

// Asked by both the pictures and the texts, so that the time box and its number appear and vanish
// together.
bool ShowsPanicClock(std::int32_t page) { return page == 0 || page == 1; }

void PanicPictures(HDC dc, std::int32_t page) {
  Opaque(dc, dripPotBitmaps[0], 19, 24, 50, 140);
  if (ShowsPanicClock(page)) Opaque(dc, timeBoxBitmap, 30, 25, 156, 140);
}

void PanicTexts(HDC dc, std::int32_t page) {
  Text(dc, PanicIntroPlace, Black);
  Text(dc, PanicDrippingPlace, kRed);
  Text(dc, PanicEasierPlace, Black);
  Text(dc, PanicDrippingLabelPlace, kBlue);
  if (ShowsPanicClock(page)) {
    Text(dc, PanicTimePlace, kBlue);
    // Going from 99 to 98 between two pages makes the clock seem to run. From page 2 on, the
    // replay text takes its place.
    DrawPanelText(dc, helpFont, page == 0 ? u"99" : u"98", kRed, 164, 140, 200, 180, DT_LEFT);
  } else {
    Text(dc, PanicReplayPlace, kBlue);
  }
}

// Page 0 has the hot pipe with arrow and pot, every later page a cool pipe with the middle ball
// splashed.
void HeatPictures(HDC dc, std::int32_t page) {
  if (page == 0) {
    DemonstrationRow(dc, RedHot, Ball(kRedBall), Ball(kBlueBall), Ball(kRedBall));
    Arrow(dc);
    PaintPot(dc, BallRed);
  } else {
    DemonstrationRow(dc, kCool, Ball(kRedBall), Ball(kBlueBall), Ball(kRedBall));
    RedSplat(dc, 58);
    Arrow(dc);
  }
}

void HeatTexts(HDC dc, std::int32_t page) {
  if (page == 0) {
    Text(dc, HeatIntroPlace, Black);
    Text(dc, HeatPipesMovePlace, kRed);
    Text(dc, SlideNextPlace, kBlue);
  } else {
    Text(dc, HeatNoBlackPlace, Black);
    Text(dc, HeatPlanningPlace, kRed);
    if (page != 1) Text(dc, HeatReplayPlace, kBlue);
  }
}

// The first two pages are a before and after: a yellow splat on the blue ball between two green
// ones, then three green balls. Every later page shows the colour wheel.
void ChromaPictures(HDC dc, std::int32_t page) {
  if (page == 0) {
    DemonstrationRow(dc, kCool, Ball(kGreenBall), Ball(kBlueBall), Ball(kGreenBall));
    YellowSplat(dc, 58);
    Arrow(dc);
    PaintPot(dc, BallYellow);
  } else if (page == 1) {
    DemonstrationRow(dc, kCool, Ball(kGreenBall), Ball(kGreenBall), Ball(kGreenBall));
  } else {
    const std::int32_t f = DeviceFactor();
    // The target size is given in device pixels, so it is multiplied by the factor: at 2, the 116
    // x 122 picture becomes 232 x 244.
    StretchBitmap(dc, colourWheelBitmap, 116, 122, 14, 40, 116 * f, 122 * f);
    BlitKeyed(dc, colourWheelIconBitmap, 20, 20, 210, 145, keyDarkGrey);
  }
}

void ChromaTexts(HDC dc, std::int32_t page) {
  if (page == 0) {
    Text(dc, ChromaIntroPlace, kRed);
    Text(dc, ChromaExamplePlace, Black);
    Text(dc, SlideNextPlace, kBlue);
  } else if (page == 1) {
    Text(dc, ChromaResultPlace, Black);
    Text(dc, ChromaUseWheelPlace, kRed);
  } else {
    Text(dc, ChromaWheelHeadingPlace, Black);
    Text(dc, ChromaOppositesPlace, kRed);
    Text(dc, ChromaClickForHelpPlace, kRed);
  }
}

}  // namespace

// Page 8 is the last, so this show has nine pages; the other modes end at page 3 and have four.
void DrawEasyHelpSlide(HWND, HDC dc) { ShowSlide(dc, EasyPictures, EasyTexts, 8); }

void DrawHardHelpSlide(HWND, HDC dc) { ShowSlide(dc, HardPictures, HardTexts, 3); }

void DrawPanicHelpSlide(HWND, HDC dc) { ShowSlide(dc, PanicPictures, PanicTexts, 3); }

void DrawHeatHelpSlide(HWND, HDC dc) { ShowSlide(dc, HeatPictures, HeatTexts, 3); }

void DrawChromaHelpSlide(HWND, HDC dc) { ShowSlide(dc, ChromaPictures, ChromaTexts, 3); }

void PaintModeHelpOverlay(HWND window, HDC screenDC) {
  const std::int32_t mode = helpMode;
  // Keeps a mode outside 1..5 from indexing past the titles. Such a mode still gets the frame,
  // check box and button, but no slide.
  const bool known = mode >= GameEasy && mode <= GameChroma;
  DrawOverlayPanelFrame(screenDC, known ? kHelpTitles[mode] : u"", White);

  BlitKeyed(screenDC, gameVariables.helpEnabled == 1 ? checkBoxCheckedBitmap : checkBoxBitmap, 19,
            16, 10, 182, keyPink);
  // Only the first paint sets the timer. Setting it again under the same id would restart the
  // interval, so every repaint would put off the next slide.
  if (overlayStep == 0) {
    SetTimer(window, MainTimerId, HelpSlideMs, nullptr);
    overlayStep = 1;
  }
  if (helpOkPressed == 1) {
    DrawTextButton(screenDC, u"ok", 180, 183, 46, 16, 0, 0, Colour{41, 134, 222}, White);
  } else {
    DrawTextButton(screenDC, u"ok", 180, 183, 46, 16, 0, 0, White, Black);
  }
  Text(screenDC, helpCheckFont, ShowHelpAgainPlace, Black);
  switch (mode) {
    case GameEasy:
      DrawEasyHelpSlide(window, screenDC);
      break;
    case GameHard:
      DrawHardHelpSlide(window, screenDC);
      break;
    case GamePanic:
      DrawPanicHelpSlide(window, screenDC);
      break;
    case GameHeat:
      DrawHeatHelpSlide(window, screenDC);
      break;
    case GameChroma:
      DrawChromaHelpSlide(window, screenDC);
      break;
    default:
      break;
  }
}

// Only a press that began on the button counts. A release outside cancels it: the pressed state is
// cleared and the button's rectangle invalidated, so that the next paint shows it in its normal
// colours.
void ReleaseModeHelpOkButton(HWND window, std::int32_t x, std::int32_t y, std::int32_t left,
                             std::int32_t top, std::int32_t width, std::int32_t height) {
  if (helpOkPressed != 1) return;
  const HotArea button{left, top, left + width, top + height, 1, 1};
  if (!HotAreaContains(button, x, y)) {
    overlayOnlyRepaint = 1;
    helpOkPressed = 0;
    InvalidateDesignRect(window, left, top, left + width, top + height);
    return;
  }
  // The game starts only while the mode help is the overlay shown.
  if (overlay == OverlayModeHelp) StartGameFromHelp(window);
}
