/*
 * Turns a first-place score into a code text and paints the panel that offers it.
 * PaintScoreExportOverlay looks up the table of `shownScoreMode`, compares its best score with the
 * mode's threshold and shows either the hint or the code from BuildScoreExportCode. That function
 * appends its parts to a local text, exchanges characters in it, puts the games-played count in
 * front of it in `exportCode` and exchanges once more. The append helpers share a running length
 * and leave the final NUL to the builder.
 */
#include "ui/score_export.h"

#include <span>

#include "game/hi_scores.h"
#include "host/gdi.h"
#include "platform/bitmap_bank.h"
#include "platform/draw.h"
#include "platform/text_places.h"
#include "platform/text_tables.h"
#include "records/game_variables.h"
#include "records/ui_state.h"
#include "ui/overlay_panels.h"
#include "ui/painters.h"

using namespace host;

namespace {

// Longest code: an 11-character count, "!", 3 + 2 + 1 + 8 characters and an
// 11-character reduced score; tags longer than their width are cut.
constexpr std::int32_t kCodeUnits = 48;
constexpr Colour kRed{255, 0, 0};  // the hint and the code
char16_t exportCode[kCodeUnits];

// Appends to buf[length..], never past the last unit before the NUL.
void Append(char16_t* buf, std::int32_t& length, const char16_t* text, std::int32_t maxUnits) {
  for (std::int32_t i = 0; text != nullptr && text[i] != u'\0' && i < maxUnits; ++i) {
    // Stops at 47 units, which keeps the last one free for the NUL; text that does not fit is
    // dropped.
    if (length >= kCodeUnits - 1) return;
    buf[length++] = text[i];
  }
}

void AppendDecimal(char16_t* buf, std::int32_t& length, std::int64_t value) {
  char16_t digits[24];
  std::int32_t count = 0;
  const bool negative = value < 0;
  std::uint64_t magnitude =
      negative ? static_cast<std::uint64_t>(-value) : static_cast<std::uint64_t>(value);
  // Runs at least once, so that 0 gives "0". Digits come out lowest first: 305 is stored as 5, 0,
  // 3 and turned round below.
  do {
    digits[count++] = static_cast<char16_t>(u'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (negative) digits[count++] = u'-';
  char16_t text[24];
  for (std::int32_t i = 0; i < count; ++i) text[i] = digits[count - 1 - i];
  text[count] = u'\0';
  Append(buf, length, text, count);
}

void AppendHex8(char16_t* buf, std::int32_t& length, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  char16_t text[9];
  for (std::int32_t i = 0; i < 8; ++i) {
    // Highest four bits first, with leading zeros: 9000 gives 00002328.
    text[i] = u"0123456789ABCDEF"[(bits >> (28 - 4 * i)) & 0xF];
  }
  text[8] = u'\0';
  Append(buf, length, text, 8);
}

std::int32_t ResolvePosition(const CodePosition& position, std::int32_t length) {
  // In a text of 16 characters, index 3 from the end is 16 - 1 - 3 = 12.
  return position.fromEnd != 0 ? length - 1 - position.index : position.index;
}

void ApplyExchanges(char16_t* text, std::int32_t length, std::span<const CodeExchange> exchanges) {
  for (const CodeExchange& exchange : exchanges) {
    const std::int32_t a = ResolvePosition(exchange.first, length);
    const std::int32_t b = ResolvePosition(exchange.second, length);
    if (a < 0 || b < 0 || a >= length || b >= length) continue;
    const char16_t held = text[a];
    text[a] = text[b];
    text[b] = held;
  }
}

std::int32_t ReducedScore(std::int32_t score) {
  // 8569 gives 85, 45678 gives 45 and 950 gives 9; from 1000000 on the score stays whole.
  if (score <= 9999) return score / 100;
  if (score < 100000) return score / 1000;
  if (score < 1000000) return score / 10000;
  return score;
}

}  // namespace

const char16_t* BuildScoreExportCode(std::int32_t score, const char16_t* modeTag,
                                     const char16_t* productTag) {
  char16_t first[kCodeUnits];
  std::int32_t firstLength = 0;
  Append(first, firstLength, modeTag, 3);
  Append(first, firstLength, productTag, 2);
  Append(first, firstLength, u"!", 1);
  AppendHex8(first, firstLength, score);
  AppendDecimal(first, firstLength, ReducedScore(score));
  ApplyExchanges(first, firstLength, scoreExportFirstExchanges);
  first[firstLength] = u'\0';

  std::int32_t length = 0;
  AppendDecimal(exportCode, length, gameVariables.gamesPlayed);
  Append(exportCode, length, u"!", 1);
  Append(exportCode, length, first, firstLength);
  // Positions now count over the whole text, so they shift with the length of the games-played
  // count: after "12!" index 2 is the "!", after "7!" it is the first character of the first part.
  ApplyExchanges(exportCode, length, scoreExportFinalExchanges);
  exportCode[length] = u'\0';
  return exportCode;
}

void PaintScoreExportOverlay(HWND, HDC screenDC) {
  DrawOverlayPanelFrame(screenDC, PanelText(ExportTitle), White);
  const HiScoreTable* table = HiScoreTableForMode(shownScoreMode);
  if (table == nullptr) return;
  const std::int32_t best = table->entries[0].score;
  // A score equal to the threshold is not enough: 8569 in mode 1 still shows the hint.
  if (best <= scoreExportThresholds[static_cast<std::size_t>(shownScoreMode)]) {
    DrawPanelText(screenDC, helpFont, ExportExplanationPlace, Black);
    DrawPanelText(screenDC, helpFont, ExportNotYetHintPlace, kRed);
    return;
  }
  DrawPanelText(screenDC, helpFont, ExportWellDonePlace, Black);
  DrawPanelText(screenDC, helpFont, ExportCodePromptPlace, Black);
  DrawPanelText(screenDC, helpFont, makerWebSite, Colour{0, 0, 255}, 12, 92, 228, 114, DT_LEFT);
  const char16_t* code = BuildScoreExportCode(
      best, scoreExportModeTags[static_cast<std::size_t>(shownScoreMode)], scoreExportProductTag);
  const LinePlace& p = ExportCodePlace;
  DrawFittedText(screenDC, exportCodeFont, code, kRed, p.left, p.top, p.right, p.bottom, p.format,
                 p.room);
}
