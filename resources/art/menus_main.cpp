// The main menu's four pages and margins, and the high-score screen's
// background, mode titles and buttons.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "resources/art/menus.h"
#include "resources/resource_ids.h"
#include "ui/hot_areas.h"

namespace art {

namespace {

constexpr std::array<Rgb, 6> kBallColours{
    {{232, 40, 40}, {255, 214, 30}, {44, 96, 236}, {40, 186, 64}, {160, 60, 210}, {255, 140, 24}}};

constexpr const char* kModeNames[5] = {"EASY", "HARD", "PANIC", "HEAT", "CHROMA"};

// Title colours follow the high-score screen's mode colours.
constexpr std::array<Rgb, 5> kModeTitleColours{
    {{255, 40, 40}, {255, 236, 0}, {102, 153, 255}, {40, 235, 40}, {255, 40, 255}}};

double Width(const HotArea& area) { return area.right - area.left + area.rightInside; }
double Height(const HotArea& area) { return area.bottom - area.top + area.bottomInside; }

// Sizes the text so it fits the width, up to the preferred size.
double FittedSize(cairo_t* cr, const char* utf8, double width, double preferred) {
  TextStyle probe;
  probe.size = preferred;
  const double w = TextWidth(cr, utf8, probe);
  return w > width ? preferred * width / w : preferred;
}

// A ring of balls round a centre ball, turning like a whirlpool.
void BallSwirl(cairo_t* cr, double cx, double cy, double radius) {
  for (int i = 0; i < 6; ++i) {
    const double angle = i * M_PI / 3 - M_PI / 2;
    const double r = radius * (0.55 + 0.08 * i);
    DecorBall(cr, cx + r * std::cos(angle), cy + r * std::sin(angle), radius * 0.27,
              kBallColours[static_cast<std::size_t>(i)]);
  }
  DecorBall(cr, cx, cy, radius * 0.3, {250, 250, 250});
}

void SwirlArcs(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double alpha) {
  cairo_set_line_width(cr, 3.0);
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    const double start = i * 2 * M_PI / 3;
    for (int s = 0; s <= 40; ++s) {
      const double t = s / 40.0;
      const double a = start + t * 2.2;
      const double r = radius * (0.25 + 0.75 * t);
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    SetColour(cr, colour, alpha);
    cairo_stroke(cr);
  }
}

// "Swirlywoo" in ball colours with the "II" badge, centred in the About area.
void MenuTitle(cairo_t* cr, double left) {
  const char* word = "Swirlywoo";
  const double cx = left + 120;
  TextStyle style;
  style.size = FittedSize(cr, word, 214, 40);
  const double total = TextWidth(cr, word, style);
  double x = cx - total / 2;
  for (int i = 0; word[i] != '\0'; ++i) {
    const char letter[2] = {word[i], '\0'};
    TextStyle one = style;
    one.colour = kBallColours[static_cast<std::size_t>(i % 6)];
    one.outline = 1.6;
    one.outlineColour = kWhite;
    one.shadow = 2.0;
    one.shadowColour = {4, 6, 30};
    // Advance by the width of the word so far, so kerning stays the font's.
    char prefix[16] = {};
    for (int k = 0; k < i; ++k) prefix[k] = word[k];
    const double at = i == 0 ? 0 : TextWidth(cr, prefix, style) + 0.06 * style.size;
    x = cx - total / 2 + at;
    Text(cr, letter, x, 38, Align::Left, one);
  }
  // The "II" badge.
  RoundedRectPath(cr, cx - 19, 60, 38, 22, 11);
  SetColour(cr, {255, 196, 40});
  cairo_fill_preserve(cr);
  SetColour(cr, {120, 60, 0});
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  TextStyle two;
  two.size = 15;
  two.colour = {120, 40, 0};
  Text(cr, "II", cx, 71, Align::Centre, two);
}

void MenuButton(cairo_t* cr, const HotArea& area, Rgb face, const char* label, double dotLeft,
                double dotTop) {
  FlatButton(cr, area.left, area.top, Width(area), Height(area), 8, face);
  // The socket the key-focus dot sits in: a white frame round the dot, so
  // the red dot and its black outline stand out on every face colour. It
  // reaches only one unit left of the dot, where the face must still show
  // at its inset on the narrowest pages.
  RoundedRectPath(cr, dotLeft - 1, dotTop - 2, FocusDotSize + 3, FocusDotSize + 4, 3);
  SetColour(cr, kWhite);
  cairo_fill(cr);
  RoundedRectPath(cr, dotLeft + 1, dotTop + 1, FocusDotSize - 2, FocusDotSize - 2, 1.5);
  SetColour(cr, Lighter(face, 0.55));
  cairo_fill(cr);
  const double labelLeft = dotLeft + FocusDotSize + 5;
  const double labelRight = area.left + Width(area) - kFaceInset - 2;
  const double size = FittedSize(cr, label, labelRight - labelLeft, 14);
  ButtonLabel(cr, label, (labelLeft + labelRight) / 2, area.top + Height(area) / 2.0, size);
}

void ExitCorner(cairo_t* cr, const HotArea& area) {
  const double x = area.left;
  const double w = Width(area);
  const double h = Height(area);
  cairo_new_path(cr);
  cairo_move_to(cr, x, 0);
  cairo_line_to(cr, x + w, 0);
  cairo_line_to(cr, x + w, h);
  cairo_line_to(cr, x + 5, h);
  cairo_arc(cr, x + 5, h - 5, 5, M_PI / 2, M_PI);
  cairo_close_path(cr);
  SetColour(cr, Darker(kExitCornerFace, 0.5));
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x + 1, 0);
  cairo_line_to(cr, x + w, 0);
  cairo_line_to(cr, x + w, h - 1);
  cairo_line_to(cr, x + 5, h - 1);
  cairo_arc(cr, x + 5, h - 6, 4, M_PI / 2, M_PI);
  cairo_close_path(cr);
  SetColour(cr, kExitCornerFace);
  cairo_fill(cr);
  const double cx = x + w / 2;
  const double cy = h / 2;
  cairo_set_line_width(cr, 2.2);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 3.5, cy - 3.5);
  cairo_line_to(cr, cx + 3.5, cy + 3.5);
  cairo_move_to(cr, cx + 3.5, cy - 3.5);
  cairo_line_to(cr, cx - 3.5, cy + 3.5);
  SetColour(cr, kWhite);
  cairo_stroke(cr);
}

}  // namespace

void DrawMainMenu(cairo_t* cr, double scale, int page) {
  Begin(cr, scale);
  const MainMenuPage& p = MainMenuPages[static_cast<std::size_t>(page)];
  const bool doubled = scale > 1.5;
  FillVertical(cr, 0, 0, p.width, p.height, kMenuBackTop, kMenuBackBottom);
  // Whirls behind everything, then the balls in the space the controls leave.
  SwirlArcs(cr, p.shiftX + 120, 48, 150, {120, 150, 255}, 0.12);
  const double swirlY = 175 - p.shiftY * 0.5;
  BallSwirl(cr, p.shiftX + 62, swirlY, p.shiftY > 0 ? 34 : 44);
  if (p.shiftY == 0) {
    for (int i = 0; i < 5; ++i) {
      DecorBall(cr, p.shiftX + 140 + 21 * i, 118 + 14 * std::sin(i * 1.3), 8,
                kBallColours[static_cast<std::size_t>((i + 2) % 6)]);
    }
  }
  if (p.shiftX > 0) {
    for (int i = 0; i < 6; ++i) {
      // Clear of the exit corner in the top right.
      const double y = 40 + i * (p.height - 70) / 5.0;
      DecorBall(cr, 20, y, 9, kBallColours[static_cast<std::size_t>(i)]);
      DecorBall(cr, p.width - 20, y, 9, kBallColours[static_cast<std::size_t>(5 - i)]);
    }
  }
  MenuTitle(cr, p.shiftX);

  for (std::size_t k = 0; k < 5; ++k) {
    const FocusDotPlace& dot = MainMenuFocusDots[k + 2];
    MenuButton(cr, MoveHotArea(MainMenuModeButtonAreas[k], p.shiftX, -p.shiftY),
               kModeButtonFaces[k], kModeNames[k], p.shiftX + (doubled ? dot.doubleX : dot.normalX),
               dot.y - p.shiftY);
  }
  MenuButton(cr, MoveHotArea(MainMenuOptionsButtonArea, p.shiftX, -p.shiftY), kMenuButtonFace,
             "OPTIONS", p.shiftX + MainMenuFocusDots[0].normalX, MainMenuFocusDots[0].y - p.shiftY);
  MenuButton(cr, MoveHotArea(MainMenuHiScoresButtonArea, p.shiftX, -p.shiftY), kMenuButtonFace,
             "HI-SCORES", p.shiftX + MainMenuFocusDots[1].normalX,
             MainMenuFocusDots[1].y - p.shiftY);
  ExitCorner(cr, MainMenuExitCornerArea(p.width));
}

void DrawMenuMargin(cairo_t* cr, double scale, int side) {
  Begin(cr, scale);
  const bool across = side < 2;
  const double w = across ? 480 : 80;
  const double h = across ? 80 : 480;
  if (across) {
    const Rgb inner = side == 0 ? kMenuBackTop : kMenuBackBottom;
    const Rgb outer = Darker(inner, 0.45);
    if (side == 0) {
      FillVertical(cr, 0, 0, w, h, outer, inner);
    } else {
      FillVertical(cr, 0, 0, w, h, inner, outer);
    }
  } else {
    FillVertical(cr, 0, 0, w, h, kMenuBackTop, kMenuBackBottom);
    const Rgb shade = Darker(kMenuBackBottom, 0.5);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_pattern_t* p = cairo_pattern_create_linear(side == 2 ? 0 : w, 0, side == 2 ? w : 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, shade.r / 255.0, shade.g / 255.0, shade.b / 255.0, 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, shade.r / 255.0, shade.g / 255.0, shade.b / 255.0, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  // A faint row of ring marks along the strip.
  cairo_set_line_width(cr, 3);
  for (int i = 0; i < 8; ++i) {
    const double along = 30 + i * 60;
    cairo_new_path(cr);
    if (across) {
      cairo_arc(cr, along, h / 2, 16, 0, 2 * M_PI);
    } else {
      cairo_arc(cr, w / 2, along, 16, 0, 2 * M_PI);
    }
    SetColour(cr, kBallColours[static_cast<std::size_t>(i % 6)], 0.35);
    cairo_stroke(cr);
  }
}

void DrawHiScoreBackground(cairo_t* cr, double scale, int) {
  Begin(cr, scale);
  FillRect(cr, 0, 0, 240, 320, kHiScoreBack);
  // Faint diagonal bands, close enough to the ground colour that the keyed
  // titles and the export button blend on it without a seam.
  cairo_set_line_width(cr, 10);
  for (int i = -20; i < 40; ++i) {
    cairo_new_path(cr);
    cairo_move_to(cr, i * 24, 0);
    cairo_line_to(cr, i * 24 - 320, 320);
    SetColour(cr, Lighter(kHiScoreBack, 0.05));
    cairo_stroke(cr);
  }
  // Swirls in the corners the table leaves free.
  SwirlArcs(cr, 0, 320, 90, {90, 120, 255}, 0.25);
  SwirlArcs(cr, 240, 0, 70, {255, 200, 60}, 0.2);
  FillVertical(cr, 0, 0, 240, 24, Lighter(kHiScoreBack, 0.12), kHiScoreBack);
}

void DrawModeTitle(cairo_t* cr, double scale, int mode) {
  Begin(cr, scale);
  const std::size_t index = static_cast<std::size_t>(std::clamp(mode, 1, 5) - 1);
  const double width = resid::kModeTitleWidths[index];
  TextStyle style;
  style.size = FittedSize(cr, kModeNames[index], width - 8, 30);
  style.colour = kModeTitleColours[index];
  style.outline = 1.6;
  style.outlineColour = kWhite;
  style.shadow = 2.2;
  style.shadowColour = {0, 0, 20};
  Text(cr, kModeNames[index], width / 2, 20, Align::Centre, style);
}

void DrawResetButton(cairo_t* cr, double scale, int) {
  Begin(cr, scale);
  FillRect(cr, 0, 0, 50, 17, kHiScoreBack);
  FlatButton(cr, 0, 0, 50, 17, 5, kResetFace);
  ButtonLabel(cr, "reset", 25, 8.5, 10);
}

void DrawExportButton(cairo_t* cr, double scale, int) {
  Begin(cr, scale);
  FlatButton(cr, 0, 0, 30, 32, 6, kExportFace);
  // A tray with an arrow leaving it.
  cairo_set_line_width(cr, 2.4);
  cairo_new_path(cr);
  cairo_move_to(cr, 8, 17);
  cairo_line_to(cr, 8, 25);
  cairo_line_to(cr, 22, 25);
  cairo_line_to(cr, 22, 17);
  SetColour(cr, {90, 40, 0});
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 15, 21);
  cairo_line_to(cr, 15, 8);
  cairo_move_to(cr, 10.5, 12);
  cairo_line_to(cr, 15, 7);
  cairo_line_to(cr, 19.5, 12);
  SetColour(cr, kWhite);
  cairo_stroke(cr);
}

}  // namespace art
