#pragma once
#include <QString>

class QObject;

// A text of the program as written in the source (Russian), with the context
// its translation is filed under.
struct SourceText {
    const char* context = nullptr;
    const char* text = nullptr;
};

// Marks a text for translation where it is written. The translation update
// reads R717_TEXT as it reads QT_TRANSLATE_NOOP (see ui/CMakeLists.txt).
#define R717_TEXT(context, text)                                                                   \
    SourceText                                                                                     \
    {                                                                                              \
        context, text                                                                              \
    }

// The text in the language now chosen; the source text itself when there is
// no translation.
QString Translated(SourceText source);

// Where a kept text goes on its object.
enum class TextSlot {
    Text,        // QAction, QLabel, QAbstractButton
    Title,       // QMenu, QGroupBox
    WindowTitle, // any window
    ToolTip,     // QWidget, QAction
    Hint,        // the hint that the hint bar shows
    Placeholder, // QLineEdit
};

// Sets the object's text in the language now chosen, followed by suffix
// (a unit, say, that no language changes), and keeps the source on the object
// so that RetranslateTexts sets it anew after a change of language.
void SetTranslatedText(
    QObject& object, TextSlot slot, SourceText source, const QString& suffix = QString());

// Sets every kept text of root and of every object below it in the language
// now chosen.
void RetranslateTexts(QObject& root);
