// The user-interface language: index 0 English, 1 Spanish, 2 Italian, 3 French, 4 Arabic,
// 5 Thai, 6 German.
#pragma once

#include <QString>

#include "platform/win.h"

using LANGID = WORD;

// The Windows language identifier of an index; any other index gives English (0x0409).
LANGID LanguageIdForIndex(int index);
// "en", "es", "it", "fr", "ar", "th", "de"; English for other indexes.
QString LanguageCodeForIndex(int index);
// The language in which texts load now.
LANGID CurrentUiLanguage();

// Sets the language in which menus, dialogs and texts load from now on (SetThreadUILanguage):
// the program's translations and Qt's own for the language, none for English.
void SetThreadUILanguage(LANGID language);
