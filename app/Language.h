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
// the program's translations and Qt's own for the language (the program's own where the system
// has none, as for Thai), none for English. Qt's dialog buttons show no pictures, as the system's
// message boxes and file dialogs have none.
void SetThreadUILanguage(LANGID language);

// Text that reads left to right in every language (a path, a file or document name, a size such
// as "11 x 25"): in a right-to-left interface it is set apart between LEFT-TO-RIGHT ISOLATE and
// POP DIRECTIONAL ISOLATE, so that the text around it and the widget's direction keep its parts
// in their order; in a left-to-right one it is returned as it is.
QString LeftToRightText(const QString& text);

class QWidget;
// Has widget draw the texts of its entries (lists, combo boxes) as LeftToRightText, where they are
// data the widget's own model holds (file names); nothing changes in a left-to-right interface.
void DrawTextsLeftToRight(QWidget& widget);
