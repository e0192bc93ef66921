// The "Язык / Language" menu: Russian, the program's own language, or
// English, remembered between runs. Switching retranslates every window at
// once; numbers keep the system locale's form.
#include "ui/main_window.h"

#include "ui/application.h"
#include "ui/language.h"
#include "ui/translated_text.h"

#include <QActionGroup>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

void TForm1::CreateLanguageMenu()
{
    Language1 = new QMenu(MainMenu1);
    Language1->setObjectName(QStringLiteral("Language1"));
    SetTranslatedText(*Language1, TextSlot::Title, R717_TEXT("TForm1", "Язык / Language"));
    MainMenu1->insertMenu(N2->menuAction(), Language1);

    const auto item = [this](const QString& name, SourceText caption, Language language) {
        QAction* action = Language1->addAction(QString());
        action->setObjectName(name);
        SetTranslatedText(*action, TextSlot::Text, caption);
        action->setCheckable(true);
        connect(action, &QAction::triggered, this,
            [language] { RunHandler([language] { ApplyLanguage(language); }); });
        return action;
    };
    Russian1 = item(QStringLiteral("Russian1"), R717_TEXT("TForm1", "Русский"), Language::Russian);
    English1 = item(QStringLiteral("English1"), R717_TEXT("TForm1", "English"), Language::English);
    auto* choice = new QActionGroup(Language1);
    choice->addAction(Russian1);
    choice->addAction(English1);
    ShowLanguageChoice();
}

void TForm1::ShowLanguageChoice()
{
    Russian1->setChecked(CurrentLanguage() == Language::Russian);
    English1->setChecked(CurrentLanguage() == Language::English);
}

// The kept texts are set anew by the language switch; the fields' labels
// then take the width of their new text, and the chart's titles are the
// diagram's own.
void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange || Language1 == nullptr)
        return;
    for (QGroupBox* group : {GroupBox1, GroupBox2}) {
        for (QLabel* label : group->findChildren<QLabel*>())
            label->resize(label->sizeHint().width(), label->height());
    }
    SetDiagramTexts(*Chart1);
    ShowLanguageChoice();
}
