#include "ui/language.h"

#include "ui/app_settings.h"
#include "ui/translated_text.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

const QString kRussianCode = u"ru"_s;
const QString kEnglishCode = u"en"_s;

Language current = Language::Russian;

// The program's own translations, compiled into its resources; Russian, the
// source language, needs none.
QTranslator& ProgramTranslator()
{
    static QTranslator translator;
    return translator;
}

// Qt's own texts; their source language is English.
QTranslator& QtTranslator()
{
    static QTranslator translator;
    return translator;
}

void InstallTranslators(Language language)
{
    QCoreApplication::removeTranslator(&ProgramTranslator());
    QCoreApplication::removeTranslator(&QtTranslator());
    if (language == Language::English) {
        if (ProgramTranslator().load(u":/i18n/r717_en.qm"_s))
            QCoreApplication::installTranslator(&ProgramTranslator());
        return;
    }
    // A missing Qt translation (qt6-translations-l10n not installed) leaves
    // Qt's texts in English and the program's in Russian.
    if (QtTranslator().load(u"qtbase_ru"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&QtTranslator());
}

} // namespace

Language StoredLanguageChoice()
{
    return StoredLanguage() == kEnglishCode ? Language::English : Language::Russian;
}

void ApplyLanguage(Language language, bool remember)
{
    current = language;
    InstallTranslators(language);
    if (remember)
        StoreLanguage(language == Language::English ? kEnglishCode : kRussianCode);
    // The kept texts at once; what a window composes itself (the chart's
    // titles, a message) follows in its own handling of the change event. A
    // window with a parent (a dialog, a menu) is reached through its parent.
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->parentWidget() == nullptr)
            RetranslateTexts(*window);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

Language CurrentLanguage()
{
    return current;
}
