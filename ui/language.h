#pragma once
// The language of the window: Russian, the language the program is written
// in and the default, or English. Numbers keep following the system locale
// whatever the language.
#include <QString>

enum class Language { Russian, English };

// The language last chosen; Russian when none was stored or the stored code
// is foreign.
Language StoredLanguageChoice();

// Makes language the program's: its own texts and Qt's (the fields' context
// menu, dialog buttons, the file and print dialogs) in that language, every
// open window retranslated at once, and the choice remembered when remember
// is set.
void ApplyLanguage(Language language, bool remember = true);

// The language applied last; Russian before any.
Language CurrentLanguage();
