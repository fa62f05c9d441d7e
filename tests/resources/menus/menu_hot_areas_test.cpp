// The hot-area tables: the edge rules of each kind of area, and the places
// the page shifts and anchors give them on the layouts that move them.
#include <gtest/gtest.h>

#include "ui/hot_areas.h"

namespace {

TEST(HotAreas, BothEndsInsideOrFarEndOutside) {
  // Board cells: a cell's right and bottom edges belong to the next cell.
  EXPECT_TRUE(HotAreaContains(BoardCellArea(0, 0), 18, 18));
  EXPECT_FALSE(HotAreaContains(BoardCellArea(0, 0), 48, 30));
  EXPECT_TRUE(HotAreaContains(BoardCellArea(0, 1), 48, 30));
  EXPECT_FALSE(HotAreaContains(BoardCellArea(5, 5), 198, 190));
  // Closed areas keep both ends.
  EXPECT_TRUE(HotAreaContains(MainMenuModeButtonAreas[0], 205, 195));
  EXPECT_FALSE(HotAreaContains(MainMenuModeButtonAreas[0], 206, 195));
  // The settings OK button takes the release only above y 304.
  EXPECT_TRUE(HotAreaContains(SettingsOkReleaseArea, 164, 303));
  EXPECT_FALSE(HotAreaContains(SettingsOkReleaseArea, 164, 304));
  EXPECT_TRUE(HotAreaContains(SettingsOkPressArea, 182, 266));
}

TEST(HotAreas, MainMenuOnTheLandscapePage) {
  const MainMenuPage& page = MainMenuPages[MainMenuPageIndex(2)];
  const HotArea easy = MoveHotArea(MainMenuModeButtonAreas[0], page.shiftX, -page.shiftY);
  EXPECT_EQ(easy.left, 168);
  EXPECT_EQ(easy.right, 245);
  EXPECT_EQ(easy.top, 89);
  EXPECT_EQ(easy.bottom, 115);
  const HotArea corner = MainMenuExitCornerArea(page.width);
  EXPECT_TRUE(HotAreaContains(corner, 302, 0));
  EXPECT_TRUE(HotAreaContains(corner, 320, 17));
  EXPECT_FALSE(HotAreaContains(corner, 301, 0));
  EXPECT_EQ(MainMenuExitCornerArea(MainMenuPages[MainMenuPageIndex(5)].width).left, 222);
  EXPECT_EQ(MainMenuPageIndex(7), 3u);
  EXPECT_EQ(MainMenuPageIndex(99), 0u);
}

TEST(HotAreas, FocusDotsSitInsideTheirButtonsInBothSets) {
  const HotArea buttons[7] = {MainMenuOptionsButtonArea,  MainMenuHiScoresButtonArea,
                              MainMenuModeButtonAreas[0], MainMenuModeButtonAreas[1],
                              MainMenuModeButtonAreas[2], MainMenuModeButtonAreas[3],
                              MainMenuModeButtonAreas[4]};
  for (std::size_t i = 0; i < 7; ++i) {
    const FocusDotPlace& dot = MainMenuFocusDots[i];
    for (std::int32_t x : {dot.normalX, dot.doubleX}) {
      EXPECT_TRUE(HotAreaContains(buttons[i], x, dot.y)) << i;
      EXPECT_TRUE(HotAreaContains(buttons[i], x + FocusDotSize, dot.y + FocusDotSize)) << i;
    }
  }
}

TEST(HotAreas, SettingsRowsMoveUpWithoutTheControlGroup) {
  const SettingsShift wide = SettingsShiftOfLayout(2);
  EXPECT_EQ(SettingsShiftOfLayout(7).rowShift, 0);
  // Where Use Keys is absent, Enable Help lies where Use Keys would be.
  const HotArea help = MoveHotArea(EnableHelpBoxArea, 0, -wide.rowShift);
  EXPECT_TRUE(HotAreaContains(help, 20, 60));
  const HotArea press = MoveHotArea(SettingsOkPressArea, 0, -wide.okShift);
  EXPECT_EQ(press.top, 202);
  EXPECT_EQ(press.bottom, 240);
  EXPECT_EQ(LanguageFieldArea(135, 100 - wide.rowShift, 84).right, 239);
}

TEST(HotAreas, LanguageListNeighboursShareOneLine) {
  const std::int32_t listY = 100;
  EXPECT_TRUE(HotAreaContains(LanguageListRowArea(135, listY, 84, 0), 135, listY + 23));
  EXPECT_TRUE(HotAreaContains(LanguageListRowArea(135, listY, 84, 1), 135, listY + 23));
  EXPECT_FALSE(HotAreaContains(LanguageListRowArea(135, listY, 84, 0), 134, listY + 10));
  EXPECT_TRUE(HotAreaContains(LanguagePickerRowArea(6), 200, 167));
  // On layout 2 the picker stands at (60, 36): Greek's row starts at y 60.
  const PagePlace picker = LanguagePickerPlaceOfLayout(2);
  EXPECT_TRUE(HotAreaContains(MoveHotArea(LanguagePickerRowArea(1), picker.x, picker.y), 60, 60));
  EXPECT_EQ(LanguagePickerPlaceOfLayout(7).y, 76);
  EXPECT_FALSE(HotAreaContains(LanguagePickerRowArea(6), 100, 168));
}

TEST(HotAreas, KeyboardKeysDoNotOverlapExceptSpaceUnderOk) {
  for (const auto* keys : {NameLetterKeys.data(), NameSymbolKeys.data()}) {
    const std::size_t count =
        keys == NameLetterKeys.data() ? NameLetterKeys.size() : NameSymbolKeys.size();
    for (std::size_t a = 0; a < count; ++a) {
      for (std::size_t b = a + 1; b < count; ++b) {
        const HotArea& p = keys[a].area;
        const HotArea& q = keys[b].area;
        const bool overlap =
            p.left <= q.right && q.left <= p.right && p.top <= q.bottom && q.top <= p.bottom;
        EXPECT_FALSE(overlap) << a << " and " << b;
      }
    }
  }
  // Space reaches 181 but OK, tested first, takes 180 and 181.
  EXPECT_TRUE(HotAreaContains(NameLetterKeys[29].area, 181, 140));
  EXPECT_TRUE(HotAreaContains(NameOkKeyArea, 180, 140));
  EXPECT_EQ(NameLetterKeys[29].character, u' ');
  EXPECT_EQ(NameSymbolKeys[27].character, u' ');
}

TEST(HotAreas, HighScoreTabsAndBoxButtons) {
  const HiScoreAnchor anchor = HiScoreTabAnchorOfLayout(1);
  EXPECT_EQ(anchor.x, 88);
  EXPECT_EQ(anchor.y, 286);
  EXPECT_EQ(HiScoreTabAnchorOfLayout(5).y, 206);
  // Tab 2 starts where tab 1 ends.
  EXPECT_FALSE(HotAreaContains(HiScoreTabArea(1), 30, 0));
  EXPECT_TRUE(HotAreaContains(HiScoreTabArea(2), 30, 30));
  // Yes at y 253..284 and No at 287..318 on a 240 x 320 screen.
  const HotArea no = MoveHotArea(BoxButtonArea, 15, 253 + BoxNoButtonOffset);
  EXPECT_EQ(no.top, 287);
  EXPECT_EQ(no.bottom, 318);
  EXPECT_FALSE(HotAreaContains(MoveHotArea(BoxButtonArea, 15, 253), 120, 285));
}

}  // namespace
