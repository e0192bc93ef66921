// The "Вид" menu: lines of constant entropy, specific volume and vapour
// quality on the chart, each family switched on and off by its own item and
// remembered between runs. They follow the active model and the "Ln" switch.
#include "ui/main_window.h"

#include "ui/app_settings.h"
#include "ui/application.h"
#include "ui/property_line_series.h"
#include "ui/translated_text.h"

#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace {

const QString kIsentropes = u"isentropes"_s;
const QString kIsochores = u"isochores"_s;
const QString kQualityLines = u"quality_lines"_s;

} // namespace

void TForm1::CreateViewMenu()
{
    View1 = new QMenu(MainMenu1);
    View1->setObjectName(u"View1"_s);
    SetTranslatedText(*View1, TextSlot::Title, R717_TEXT("TForm1", "Вид"));
    MainMenu1->insertMenu(N2->menuAction(), View1);
    const auto item = [this](const QString& name, SourceText caption, const QString& key) {
        QAction* action = View1->addAction(QString());
        action->setObjectName(name);
        SetTranslatedText(*action, TextSlot::Text, caption);
        action->setCheckable(true);
        action->setChecked(StoredSwitch(key));
        connect(action, &QAction::toggled, this, [this, key](bool on) {
            StoreSwitch(key, on);
            RunHandler([this] { ShowPropertyLines(); });
        });
        return action;
    };
    Isentropes1 = item(u"Isentropes1"_s, R717_TEXT("TForm1", "Изоэнтропы"), kIsentropes);
    Isochores1 = item(u"Isochores1"_s, R717_TEXT("TForm1", "Изохоры"), kIsochores);
    QualityLines1
        = item(u"QualityLines1"_s, R717_TEXT("TForm1", "Линии степени сухости"), kQualityLines);
    propertyLines_ = std::make_unique<PropertyLineSeries>(*Chart1, Series3);
}

void TForm1::ShowPropertyLines()
{
    propertyLines_->Show(
        model_, {Isentropes1->isChecked(), Isochores1->isChecked(), QualityLines1->isChecked()});
}
