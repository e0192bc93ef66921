#pragma once
// The refrigeration-cycle window: the cycle's inputs, its figures on the
// active property model, recomputed on every change, and a copy of the
// figures as a table.
#include "cycle/cycle_result.h"
#include "thermo/property_model.h"
#include "ui/translated_text.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class NumberEdit;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QHideEvent;
class QShowEvent;

class CycleWindow : public QWidget {
    Q_OBJECT

public:
    // activeModel tells the model to compute on; it is asked at every
    // recomputation.
    CycleWindow(std::function<thermo::ModelKind()> activeModel, QWidget* parent);

    // Computes the cycle anew (the inputs or the model changed).
    void Recompute();
    // The last computed cycle, empty when the inputs give none.
    const std::optional<cycle::CycleResult>& Result() const;

    // Called after every recomputation with the cycle, or nullptr when there
    // is none or the window is hidden; with nullptr when the window closes.
    std::function<void(const cycle::CycleResult*)> OnCycleChanged;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Figure {
        NumberEdit* field;
        const char* caption; // source text, in the "CycleWindow" context
        QString unit;
        int digits;
        bool twoStage;
        double (*value)(const cycle::CycleResult&);
    };
    using Values = QList<std::optional<double>>;

    QGroupBox* CreateInputs();
    QGroupBox* CreateFigures(SourceText title, bool twoStage);
    void ShowStages();
    Values ReadInputs(QString& problem);
    bool JudgeRanges(const Values& values);
    void Compute(const Values& values, bool inputsRed, QString& problem);
    void ShowFigures();
    void Report();
    void CopyFigures();

    std::function<thermo::ModelKind()> activeModel_;
    QList<NumberEdit*> inputs_;
    QCheckBox* twoStage_ = nullptr;
    QGroupBox* twoStageGroup_ = nullptr;
    QList<Figure> figures_;
    QLabel* message_ = nullptr;
    QPushButton* copy_ = nullptr;
    std::optional<cycle::CycleResult> result_;
    bool shown_ = false;
};
