// The "Модель" menu: the choice between the classic correlations and the
// reference equations, remembered between runs. Switching computes the
// diagram and whatever the inputs hold on the chosen model at once.
#include "ui/main_window.h"

#include "ui/app_settings.h"
#include "ui/cycle_window.h"
#include "ui/application.h"
#include "ui/translated_text.h"
#include "ui/number_edit.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

void TForm1::CreateModelMenu()
{
    Model1 = new QMenu(MainMenu1);
    Model1->setObjectName(QStringLiteral("Model1"));
    SetTranslatedText(*Model1, TextSlot::Title, R717_TEXT("TForm1", "Модель"));
    MainMenu1->insertMenu(N2->menuAction(), Model1);

    const auto item = [this](const QString& name, SourceText caption, SourceText hint) {
        QAction* action = Model1->addAction(QString());
        action->setObjectName(name);
        SetTranslatedText(*action, TextSlot::Text, caption);
        SetTranslatedText(*action, TextSlot::Hint, hint);
        return action;
    };
    ClassicModel1
        = item(QStringLiteral("ClassicModel1"), R717_TEXT("TForm1", "Классическая модель"),
            R717_TEXT("TForm1",
                "Классическая модель/ корреляции линии насыщения, уравнение состояния пара, "
                "свойства насыщенной жидкости; энтропия на 2,985 кДж/(кг К) выше, чем по IIR"));
    ReferenceModel1
        = item(QStringLiteral("ReferenceModel1"), R717_TEXT("TForm1", "Эталонная модель"),
            R717_TEXT("TForm1",
                "Эталонная модель/ уравнение состояния Gao et al. 2023, вязкость и "
                "теплопроводность Monogenidou et al. 2018; энтальпия и энтропия по IIR"));

    auto* choice = new QActionGroup(Model1);
    for (QAction* item : {ClassicModel1, ReferenceModel1}) {
        item->setCheckable(true);
        choice->addAction(item);
    }
    model_ = StoredModel();
    (model_ == thermo::ModelKind::Classic ? ClassicModel1 : ReferenceModel1)->setChecked(true);
    connect(ClassicModel1, &QAction::triggered, this,
        [this] { RunHandler([this] { SetActiveModel(thermo::ModelKind::Classic); }); });
    connect(ReferenceModel1, &QAction::triggered, this,
        [this] { RunHandler([this] { SetActiveModel(thermo::ModelKind::Reference); }); });
}

void TForm1::SetActiveModel(thermo::ModelKind kind)
{
    ClassicModel1->setChecked(kind == thermo::ModelKind::Classic);
    ReferenceModel1->setChecked(kind == thermo::ModelKind::Reference);
    if (kind == model_)
        return;
    model_ = kind;
    StoreModel(kind);
    RunHandler([this] {
        Diagramm();
        ShowPropertyLines();
    });
    RecomputeInputs();
    if (CycleWindow1 != nullptr)
        RunHandler([this] { CycleWindow1->Recompute(); });
}

// Each group as if its inputs were entered anew: the saturation input the
// user entered last, its partner written again; the vapour inputs judged
// afresh, the pressure first. An error in one step is reported and the next
// one still runs.
void TForm1::RecomputeInputs()
{
    if (NumberEdit* input = saturationInput_) {
        RunHandler([this, input] {
            input->AsUserInput([this, input] { input == Edit1 ? Edit1Change() : Edit2Change(); });
        });
    }
    Edit7->SetColor(kFieldWhite);
    Edit8->SetColor(kFieldWhite);
    RunHandler([this] { Edit7Change(); });
    RunHandler([this] { Edit8Change(); });
}
