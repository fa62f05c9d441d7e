/*
 * Defines the one shared language-list record, zeroed: not created, not open.
 */
#include "records/language_list.h"

LanguageList languageList = {};
