// The texts of the menus, panels, help slides and boxes in seven languages.
//
// `textTable` points every `TextId` at a constant UTF-16 string of the
// current language; a filler per language sets every slot. The game screen
// shows no table texts. Slots 5, 6, 17 and 19 are unused and point at an
// empty string, so that the other values stay where they are.
#pragma once

enum TextId : int {
  SaveAndExitQuestion = 0,
  AbandonGameQuestion = 1,
  ResetHiScoresQuestion = 2,
  ScoresResetNotice = 3,
  PlayedLabel = 4,
  GameSettingsTitle = 7,
  ControlHeading = 8,
  UseKeysOption = 9,
  HelpHeading = 10,
  EnableHelpOption = 11,
  GameSpeedHeading = 12,
  GameSpeedNormal = 13,
  GameSpeedFast = 14,
  GameSpeedFastest = 15,
  SoundSettingsHeading = 16,
  MuteOption = 18,
  ExportTitle = 20,
  ExportWellDone = 21,
  ExportCodePrompt = 22,
  ExportExplanation = 23,
  ExportNotYetHint = 24,
  BallStyleShiny = 25,
  BallStyleMoon = 26,
  BallStyleRock = 27,
  StereoSoundOption = 28,
  BallStyleHeading = 29,
  ShowHelpAgainOption = 30,
  EasyHelpGroups = 31,
  EasyHelpNextToPipe = 32,
  NextLabel = 33,
  EasyHelpTapToPaint = 34,
  EasyHelpSucked = 35,
  EasyHelpHotPipe = 36,
  EasyHelpMultiColour = 37,
  EasyHelpLetters = 38,
  EasyHelpWord = 39,
  ClickForReplay = 40,
  HardHelpIntro = 41,
  HardHelpDripping = 42,
  DrippingLabel = 43,
  TimeLabel = 44,
  PanicHelpIntro = 45,
  PanicHelpDripping = 46,
  PanicHelpEasier = 47,
  HeatHelpIntro = 48,
  HeatHelpPipesMove = 49,
  HeatHelpNoBlack = 50,
  HeatHelpPlanning = 51,
  ChromaHelpIntro = 52,
  ChromaHelpExample = 53,
  ChromaHelpResult = 54,
  ChromaHelpUseWheel = 55,
  ChromaWheelHeading = 56,
  ChromaHelpOpposites = 57,
  ClickForHelp = 58,
  ColourWheelTitle = 59,
  ColourWheelCaption = 60,
  TextIdCount = 61
};

// `Language`, the `language` setting.
enum Language : int {
  English = 0,
  Greek = 1,
  German = 2,
  Italian = 3,
  French = 4,
  Spanish = 5,
  Portuguese = 6,
  LanguageCount = 7
};

// Null until the first filler runs (before the first screen that shows
// table texts).
extern const char16_t* textTable[TextIdCount];

void LoadTextsEnglish();
void LoadTextsGreek();
void LoadTextsGerman();
void LoadTextsItalian();
void LoadTextsFrench();
void LoadTextsSpanish();
void LoadTextsPortuguese();

// Fills the table for the `language` setting; any other value leaves the
// table as it is.
void SelectLanguageTexts();

// The text of the box that says the values could not be stored, in the
// language of the `language` setting (English for any other value). Not a
// slot of the table: the box may open before any filler has run.
const char16_t* StoreFailureText();
