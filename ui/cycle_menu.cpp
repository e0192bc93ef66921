// The "Расчёт" menu: the refrigeration-cycle window, and the cycle it
// computes drawn on the main chart for as long as the window is open.
#include "ui/main_window.h"

#include "ui/application.h"
#include "ui/cycle_series.h"
#include "ui/cycle_window.h"
#include "ui/translated_text.h"

#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

void TForm1::CreateCalculationMenu()
{
    Calculation1 = new QMenu(MainMenu1);
    Calculation1->setObjectName(u"Calculation1"_s);
    SetTranslatedText(*Calculation1, TextSlot::Title, R717_TEXT("TForm1", "Расчёт"));
    MainMenu1->insertMenu(N2->menuAction(), Calculation1);
    Cycle1 = Calculation1->addAction(QString());
    Cycle1->setObjectName(u"Cycle1"_s);
    SetTranslatedText(*Cycle1, TextSlot::Text, R717_TEXT("TForm1", "Холодильный цикл..."));
    connect(Cycle1, &QAction::triggered, this, Guarded(this, &TForm1::Cycle1Click));
}

// The window is made at its first opening, with the two series that draw
// its cycle on top of the chart's others; closing it empties them.
void TForm1::Cycle1Click()
{
    if (CycleWindow1 == nullptr) {
        cycleSeries_ = std::make_unique<CycleSeries>(*Chart1);
        CycleWindow1 = new CycleWindow([this] { return model_; }, this);
        CycleWindow1->OnCycleChanged = [this](const cycle::CycleResult* result) {
            if (result != nullptr)
                cycleSeries_->Show(*result);
            else
                cycleSeries_->Clear();
        };
    }
    CycleWindow1->show();
    CycleWindow1->raise();
    CycleWindow1->activateWindow();
}
