/*
 * Holds the language names and opens or closes the drop-down, keeping `languageList.open` and
 * `modal` in step, so that keys are ignored while it is open.
 */
#include "ui/language_list.h"

#include "records/layers.h"
#include "ui/actions.h"
#include "ui/hot_areas.h"

const char16_t* const languageNames[7] = {u"English", u"Greek",   u"German",    u"Italian",
                                          u"French",  u"Spanish", u"Portuguese"};

void OpenLanguageList(host::HWND window, std::int32_t x, std::int32_t y) {
  if (languageList.created == 0 || languageList.open != 0) return;
  const HotArea field =
      LanguageFieldArea(languageList.anchorX, languageList.anchorY, languageList.textWidth);
  if (!HotAreaContains(field, x, y)) return;
  languageList.open = 1;
  modal = ModalLanguageList;
  RepaintWindow(window);
}

// Asks for no repaint; the list stays visible until the caller's.
void CloseLanguageList() {
  languageList.open = 0;
  modal = ModalNone;
}
