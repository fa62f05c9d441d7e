// Where the painters draw table texts: each place's text, its rectangle in
// design units (the 240 x 320 page) and the alignment its painter passes;
// and where they draw names and numbers on one line. One definition: the
// painters draw from these places and the text fit test measures every
// language and the widest contents in them. Nothing here reads or writes
// program state.
#pragma once

#include <cstdint>

#include "host/gdi.h"
#include "platform/text_tables.h"

struct TextPlace {
  TextId text;
  std::int32_t left;
  std::int32_t top;
  std::int32_t right;
  std::int32_t bottom;
  host::UINT format;  // DT_LEFT, DT_CENTER or DT_RIGHT
};

// ---- Mode help -------------------------------------------------------------
// From the screen's top-left, in `helpFont` (the check box's label in
// `helpCheckFont`). A slide's page is named from 1.

inline constexpr TextPlace ShowHelpAgainPlace{ShowHelpAgainOption, 34, 183, 200, 230,
                                              host::DT_LEFT};

// EASY page 1.
inline constexpr TextPlace EasyGroupsPlace{EasyHelpGroups, 10, 40, 230, 120, host::DT_LEFT};
inline constexpr TextPlace EasyNextToPipePlace{EasyHelpNextToPipe, 10, 70, 235, 120, host::DT_LEFT};
inline constexpr TextPlace EasyNextPlace{NextLabel, 163, 110, 230, 130, host::DT_LEFT};
// EASY pages 2 and 3.
inline constexpr TextPlace EasyTapToPaintPlace{EasyHelpTapToPaint, 10, 40, 230, 120, host::DT_LEFT};
inline constexpr TextPlace EasySuckedPlace{EasyHelpSucked, 10, 70, 235, 120, host::DT_LEFT};
inline constexpr TextPlace EasySuckedNarrowPlace{EasyHelpSucked, 10, 70, 230, 120, host::DT_LEFT};
// EASY pages 4 and 5.
inline constexpr TextPlace EasyHotPipePlace{EasyHelpHotPipe, 10, 40, 235, 120, host::DT_LEFT};
inline constexpr TextPlace EasyMultiColourPlace{EasyHelpMultiColour, 10, 82, 230, 120,
                                                host::DT_LEFT};
// EASY pages 6 to 9; the replay hint from page 8.
inline constexpr TextPlace EasyLettersPlace{EasyHelpLetters, 10, 40, 230, 120, host::DT_LEFT};
inline constexpr TextPlace EasyWordPlace{EasyHelpWord, 10, 70, 230, 130, host::DT_LEFT};
inline constexpr TextPlace EasyReplayPlace{ClickForReplay, 100, 115, 230, 160, host::DT_CENTER};

// HARD, every page; the replay hint from page 3.
inline constexpr TextPlace HardIntroPlace{HardHelpIntro, 10, 40, 236, 120, host::DT_LEFT};
inline constexpr TextPlace HardDrippingPlace{HardHelpDripping, 10, 80, 230, 120, host::DT_LEFT};
inline constexpr TextPlace HardDrippingLabelPlace{DrippingLabel, 25, 120, 200, 140, host::DT_LEFT};
inline constexpr TextPlace HardReplayPlace{ClickForReplay, 100, 130, 230, 160, host::DT_CENTER};

// PANIC, every page; the clock's label on pages 1 and 2, the replay hint
// in its place from page 3.
inline constexpr TextPlace PanicIntroPlace{PanicHelpIntro, 10, 40, 230, 120, host::DT_LEFT};
inline constexpr TextPlace PanicDrippingPlace{PanicHelpDripping, 10, 70, 230, 120, host::DT_LEFT};
inline constexpr TextPlace PanicEasierPlace{PanicHelpEasier, 10, 100, 236, 130, host::DT_LEFT};
inline constexpr TextPlace PanicDrippingLabelPlace{DrippingLabel, 35, 120, 200, 160, host::DT_LEFT};
inline constexpr TextPlace PanicTimePlace{TimeLabel, 155, 120, 240, 160, host::DT_LEFT};
inline constexpr TextPlace PanicReplayPlace{ClickForReplay, 100, 140, 230, 160, host::DT_CENTER};

// HEAT page 1, and the "next" label of CHROMA page 1.
inline constexpr TextPlace HeatIntroPlace{HeatHelpIntro, 10, 40, 230, 120, host::DT_LEFT};
inline constexpr TextPlace HeatPipesMovePlace{HeatHelpPipesMove, 10, 70, 230, 120, host::DT_LEFT};
inline constexpr TextPlace SlideNextPlace{NextLabel, 163, 110, 230, 150, host::DT_LEFT};
// HEAT from page 2; the replay hint from page 3.
inline constexpr TextPlace HeatNoBlackPlace{HeatHelpNoBlack, 10, 40, 230, 120, host::DT_LEFT};
inline constexpr TextPlace HeatPlanningPlace{HeatHelpPlanning, 10, 70, 230, 120, host::DT_LEFT};
inline constexpr TextPlace HeatReplayPlace{ClickForReplay, 90, 100, 230, 120, host::DT_CENTER};

// CHROMA pages 1, 2, and from 3 beside the colour wheel.
inline constexpr TextPlace ChromaIntroPlace{ChromaHelpIntro, 10, 40, 230, 120, host::DT_LEFT};
inline constexpr TextPlace ChromaExamplePlace{ChromaHelpExample, 10, 70, 230, 120, host::DT_LEFT};
inline constexpr TextPlace ChromaResultPlace{ChromaHelpResult, 10, 40, 230, 120, host::DT_LEFT};
inline constexpr TextPlace ChromaUseWheelPlace{ChromaHelpUseWheel, 10, 70, 230, 120, host::DT_LEFT};
inline constexpr TextPlace ChromaWheelHeadingPlace{ChromaWheelHeading, 140, 55, 230, 120,
                                                   host::DT_LEFT};
inline constexpr TextPlace ChromaOppositesPlace{ChromaHelpOpposites, 140, 85, 230, 260,
                                                host::DT_LEFT};
inline constexpr TextPlace ChromaClickForHelpPlace{ClickForHelp, 80, 148, 210, 190, host::DT_RIGHT};

// ---- Score export and colour wheel panels ---------------------------------
// From the screen's top-left; the export texts in `helpFont`, the caption in
// `textFont`.

// Until the shown mode's best score passes its mark.
inline constexpr TextPlace ExportExplanationPlace{ExportExplanation, 12, 38, 228, 82,
                                                  host::DT_LEFT};
inline constexpr TextPlace ExportNotYetHintPlace{ExportNotYetHint, 12, 88, 228, 140, host::DT_LEFT};
// Above the code once it has.
inline constexpr TextPlace ExportWellDonePlace{ExportWellDone, 12, 38, 228, 58, host::DT_LEFT};
inline constexpr TextPlace ExportCodePromptPlace{ExportCodePrompt, 12, 58, 228, 90, host::DT_LEFT};
// Right of the wheel.
inline constexpr TextPlace ColourWheelCaptionPlace{ColourWheelCaption, 130, 90, 230, 140,
                                                   host::DT_CENTER};

// ---- Settings screen -------------------------------------------------------
// In the page's coordinates before the centring offsets, in `textFont`
// (the title in `titleFont`). Below the title, places are given with the
// Control group shown; where it is left out the labels move up by the
// page's row shift (SettingsShiftOfLayout).

inline constexpr TextPlace SettingsTitlePlace{GameSettingsTitle, 0, 6, 218, 24, host::DT_CENTER};
// The Control group, on the layouts that show it.
inline constexpr TextPlace ControlHeadingPlace{ControlHeading, 10, 32, 150, 48, host::DT_LEFT};
inline constexpr TextPlace UseKeysPlace{UseKeysOption, 40, 54, 150, 70, host::DT_LEFT};
inline constexpr TextPlace StereoHeadingPlace{SoundSettingsHeading, 120, 32, 240, 48,
                                              host::DT_LEFT};
inline constexpr TextPlace StereoSoundPlace{StereoSoundOption, 150, 54, 240, 70, host::DT_LEFT};
inline constexpr TextPlace HelpHeadingPlace{HelpHeading, 10, 74, 150, 90, host::DT_LEFT};
inline constexpr TextPlace EnableHelpPlace{EnableHelpOption, 40, 96, 150, 112, host::DT_LEFT};
inline constexpr TextPlace GameSpeedHeadingPlace{GameSpeedHeading, 10, 116, 150, 132,
                                                 host::DT_LEFT};
inline constexpr TextPlace BallStyleHeadingPlace{BallStyleHeading, 120, 116, 240, 132,
                                                 host::DT_LEFT};
inline constexpr TextPlace SoundHeadingPlace{SoundSettingsHeading, 10, 206, 150, 222,
                                             host::DT_LEFT};
inline constexpr TextPlace MutePlace{MuteOption, 198, 232, 240, 252, host::DT_LEFT};

// ---- Names and numbers on one line ------------------------------------------
// Drawn with the fitted primitives (platform/draw.h): in the place's font
// where the line is at most `room` design units wide, else in a smaller size
// of it, so that every character stays inside the place.

struct LinePlace {
  std::int32_t left;
  std::int32_t top;
  std::int32_t right;
  std::int32_t bottom;
  host::UINT format;  // DT_LEFT or DT_RIGHT
  std::int32_t room;  // design units from the aligned edge
};

// A high-score row, in `hiScoreFont`, from the row's top and moved right by
// the list's shift. A long score reaches into the name's rectangle: the
// score is fitted first and the name keeps HiScoreNameGap clear of it.
inline constexpr LinePlace HiScoreNamePlace{45, 0, 125, 20, host::DT_LEFT, 80};
inline constexpr LinePlace HiScoreScorePlace{112, 0, 192, 20, host::DT_RIGHT, 80};
inline constexpr std::int32_t HiScoreNameGap = 4;
// The label, a space and the games played, in `headingFont`, from x 100 to
// the layout's right edge (230 here; 310 on the layouts 40 units wider).
inline constexpr LinePlace PlayedPlace{100, 2, 230, 22, host::DT_RIGHT, 130};
// In the score box's own surface, in `scoreFont`: the box is the window of
// its gold frame.
inline constexpr LinePlace ScoreBoxPlace{0, 0, 60, 20, host::DT_RIGHT, 60};
// In the game-over score panel, in `headingFont`: the score after "You
// scored:", ending 2 units inside the orange field (9, 9)-(167, 31).
inline constexpr LinePlace YouScoredPlace{13, 10, 109, 30, host::DT_LEFT, 96};
inline constexpr LinePlace GameOverScorePlace{107, 10, 203, 30, host::DT_LEFT, 58};
// The score-export code, in `exportCodeFont`, from the screen's top-left.
inline constexpr LinePlace ExportCodePlace{12, 114, 228, 134, host::DT_LEFT, 216};

// ---- OK and Yes/No boxes ---------------------------------------------------
// The message (a table text in `textFont`) and the button captions are
// centred across the box's text width (BoxLayout), in rows relative to the
// top of a button: the message to the first button's, each caption to its
// own button's.

struct TextRow {
  std::int32_t top;
  std::int32_t bottom;
};
inline constexpr TextRow OkMessageRow{-43, -20};
inline constexpr TextRow YesNoMessageRow{-26, 0};
inline constexpr TextRow BoxCaptionRow{5, 25};
inline constexpr host::UINT BoxTextFormat = host::DT_CENTER;
