/*
 * Holds the shared list record and the names, and closes the list by clearing `open` and `modal`
 * together.
 */
#include "ui/language_list.h"

#include "shell/layers.h"

LanguageList languageList = {};

const char16_t* const languageNames[7] = {u"English", u"Greek",   u"German",    u"Italian",
                                          u"French",  u"Spanish", u"Portuguese"};

void CloseLanguageList() {
  languageList.open = 0;
  modal = ModalNone;
}
