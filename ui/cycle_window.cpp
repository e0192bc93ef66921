#include "ui/cycle_window.h"

#include "cycle/cycle.h"
#include "cycle/model_limits.h"
#include "model/units.h"
#include "ui/cycle_figures.h"
#include "ui/format_significant.h"
#include "ui/number_edit.h"
#include "ui/number_key_filter.h"
#include "ui/output_style.h"
#include "ui/parse_number.h"
#include "ui/translated_text.h"
#include "ui/window_fonts.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include <exception>

namespace {

constexpr int kFieldWidth = 80;
constexpr int kTemperatureDigits = 4;
constexpr int kDigits = 5;
constexpr int kMessageLines = 3;

// The inputs in the order of kInputs.
enum InputIndex { kT0, kTk, kSuperheat, kSubcooling, kEfficiency, kCapacity, kTm, kInputCount };

struct InputRow {
    const char* name;
    const char* caption;           // translated in the "CycleWindow" context
    std::optional<double> initial; // the field's first text
    bool signedNumber;
    int digits;
};

const InputRow kInputs[kInputCount] = {
    {"CycleT0", QT_TRANSLATE_NOOP("CycleWindow", "Температура кипения t0 [°C]"), -10, true,
        kTemperatureDigits},
    {"CycleTk", QT_TRANSLATE_NOOP("CycleWindow", "Температура конденсации tk [°C]"), 35, true,
        kTemperatureDigits},
    {"CycleSuperheat", QT_TRANSLATE_NOOP("CycleWindow", "Перегрев пара на всасывании [K]"), 5,
        false, kDigits},
    {"CycleSubcooling", QT_TRANSLATE_NOOP("CycleWindow", "Переохлаждение жидкости [K]"), 3, false,
        kDigits},
    {"CycleEfficiency", QT_TRANSLATE_NOOP("CycleWindow", "Изоэнтропный КПД компрессора η"), 0.75,
        false, kDigits},
    {"CycleCapacity", QT_TRANSLATE_NOOP("CycleWindow", "Холодопроизводительность Q0 [kW]"), 100,
        false, kDigits},
    {"CycleTm", QT_TRANSLATE_NOOP("CycleWindow", "Промежуточная температура tm [°C]"), {}, true,
        kTemperatureDigits},
};

// A text of the tables above, translated in the window's context.
SourceText CycleText(const char* text)
{
    return {"CycleWindow", text};
}

QLabel* NewLabel(SourceText caption, const QString& suffix, QWidget* buddy)
{
    auto* label = new QLabel;
    SetTranslatedText(*label, TextSlot::Text, caption, suffix);
    label->setBuddy(buddy);
    return label;
}

bool Within(double value, double low, double high)
{
    return value >= low && value <= high;
}

// Each input's own range: the model's saturation range for the
// temperatures, tm strictly between t0 and tk where both are read;
// 0 < eta <= 1, Q0 > 0, no negative superheat or subcooling. Whether the
// inputs together give a cycle is the cycle computation's judgement.
bool InRange(int index, double value, const QList<std::optional<double>>& values,
    const cycle::ModelLimits& limits)
{
    const double T = value + kKelvinOffset;
    const bool saturation
        = Within(T, limits.min_saturation_temperature, limits.max_saturation_temperature);
    switch (index) {
    case kT0:
    case kTk:
        return saturation;
    case kSuperheat:
    case kSubcooling:
        return value >= 0;
    case kEfficiency:
        return value > 0 && value <= 1;
    case kCapacity:
        return value > 0;
    case kTm:
        if (values[kT0] && values[kTk])
            return saturation && value > *values[kT0] && value < *values[kTk];
        return saturation;
    }
    return false;
}

} // namespace

CycleWindow::CycleWindow(std::function<thermo::ModelKind()> activeModel, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , activeModel_(std::move(activeModel))
{
    setObjectName(QStringLiteral("CycleWindow"));
    SetTranslatedText(*this, TextSlot::WindowTitle, R717_TEXT("CycleWindow", "Холодильный цикл"));
    setFont(WindowFont());

    message_ = new QLabel;
    message_->setObjectName(QStringLiteral("CycleMessage"));
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    message_->setFixedHeight(kMessageLines * message_->fontMetrics().lineSpacing());
    QPalette colours = message_->palette();
    colours.setColor(QPalette::WindowText, QColor(192, 0, 0));
    message_->setPalette(colours);

    copy_ = new QPushButton;
    copy_->setObjectName(QStringLiteral("CycleCopy"));
    SetTranslatedText(*copy_, TextSlot::Text, R717_TEXT("CycleWindow", "Копировать"));
    SetTranslatedText(*copy_, TextSlot::ToolTip,
        R717_TEXT("CycleWindow", "Копировать результаты в буфер обмена (таблица)"));
    connect(copy_, &QPushButton::clicked, this, [this] { CopyFigures(); });

    QGroupBox* figures = CreateFigures(R717_TEXT("CycleWindow", "Результаты"), false);
    twoStageGroup_ = CreateFigures(R717_TEXT("CycleWindow", "Двухступенчатый цикл"), true);
    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(CreateInputs(), 0, 0);
    layout->addWidget(twoStageGroup_, 1, 0);
    layout->addWidget(figures, 0, 1, 2, 1, Qt::AlignTop);
    layout->addWidget(message_, 2, 0, 1, 2);
    layout->addWidget(copy_, 3, 1, Qt::AlignRight);
    layout->setRowStretch(1, 1);

    ShowStages();
}

QGroupBox* CycleWindow::CreateInputs()
{
    auto* group = new QGroupBox;
    SetTranslatedText(*group, TextSlot::Title, R717_TEXT("CycleWindow", "Исходные данные"));
    auto* form = new QFormLayout(group);
    twoStage_ = new QCheckBox;
    twoStage_->setObjectName(QStringLiteral("CycleTwoStage"));
    SetTranslatedText(*twoStage_, TextSlot::Text, R717_TEXT("CycleWindow", "Двухступенчатый цикл"));
    SetTranslatedText(*twoStage_, TextSlot::ToolTip,
        R717_TEXT("CycleWindow", "Два компрессора и открытый промежуточный сосуд"));
    for (const InputRow& row : kInputs) {
        auto* field = new NumberEdit;
        field->setObjectName(QString::fromLatin1(row.name));
        field->setFixedWidth(kFieldWidth);
        field->SetKeyHook([field, signedNumber = row.signedNumber](
                              QChar& key) { FilterNumberKey(*field, key, signedNumber); });
        if (row.initial)
            field->setText(FormatSignificant(*row.initial, row.digits));
        if (field->objectName() == QLatin1String("CycleTm")) {
            form->addRow(twoStage_);
            field->setPlaceholderText(QStringLiteral("√(p0·pk)"));
            SetTranslatedText(*field, TextSlot::ToolTip,
                R717_TEXT("CycleWindow", "Пустое поле: промежуточное давление pm = √(p0·pk)"));
        }
        form->addRow(NewLabel(CycleText(row.caption), QString(), field), field);
        inputs_ << field;
    }
    for (NumberEdit* field : std::as_const(inputs_))
        connect(field, &QLineEdit::textChanged, this, [this] { Recompute(); });
    connect(twoStage_, &QCheckBox::toggled, this, [this] { ShowStages(); });
    return group;
}

QGroupBox* CycleWindow::CreateFigures(SourceText title, bool twoStage)
{
    auto* group = new QGroupBox;
    SetTranslatedText(*group, TextSlot::Title, title);
    auto* form = new QFormLayout(group);
    for (const CycleFigure& figure : CycleFigures()) {
        if (figure.twoStage != twoStage)
            continue;
        auto* field = new NumberEdit;
        field->setObjectName(QString::fromLatin1(figure.name));
        field->setFixedWidth(kFieldWidth);
        StyleAsOutput(*field);
        const QString unit = QString::fromUtf8(figure.unit);
        const QString suffix = unit.isEmpty() ? QString() : QStringLiteral(" [") + unit + u']';
        form->addRow(NewLabel(CycleText(figure.caption), suffix, field), field);
        figures_ << Figure {
            field, figure.caption, unit, figure.digits, figure.twoStage, figure.value};
    }
    return group;
}

void CycleWindow::ShowStages()
{
    const bool two = twoStage_->isChecked();
    inputs_[kTm]->setEnabled(two);
    twoStageGroup_->setVisible(two);
    Recompute();
}

const std::optional<cycle::CycleResult>& CycleWindow::Result() const
{
    return result_;
}

void CycleWindow::Recompute()
{
    result_.reset();
    QString problem;
    const Values values = ReadInputs(problem);
    const bool red = JudgeRanges(values);
    if (problem.isEmpty())
        Compute(values, red, problem);
    message_->setText(problem);
    ShowFigures();
    Report();
}

// Reads every input in use, leaving it white; an unreadable text turns red.
// problem names the first input missing or unreadable.
CycleWindow::Values CycleWindow::ReadInputs(QString& problem)
{
    const bool two = twoStage_->isChecked();
    Values values(kInputCount);
    for (int i = 0; i < kInputCount; ++i) {
        NumberEdit& field = *inputs_[i];
        field.SetColor(kFieldWhite);
        if (i == kTm && !two)
            continue;
        const QString caption = Translated(CycleText(kInputs[i].caption));
        if (IsUnfinishedNumber(field.text())) {
            if (i != kTm && problem.isEmpty())
                problem = tr("Введите значение: %1.").arg(caption);
            continue;
        }
        values[i] = TryParseNumber(field.text());
        if (!values[i]) {
            field.SetColor(kFieldRed);
            if (problem.isEmpty())
                problem = tr("«%1» не число: %2.").arg(field.text(), caption);
        }
    }
    return values;
}

// Turns every read input outside its own range red; true if any is.
bool CycleWindow::JudgeRanges(const Values& values)
{
    const cycle::ModelLimits limits = cycle::LimitsOf(thermo::Model(activeModel_()));
    bool red = false;
    for (int i = 0; i < kInputCount; ++i) {
        if (values[i] && !InRange(i, *values[i], values, limits)) {
            inputs_[i]->SetColor(kFieldRed);
            red = true;
        }
    }
    return red;
}

// The cycle of the read inputs; where the computation refuses them its
// message names the input or state. The message of the cycle library is
// kept as it is, so that it names the input and the admissible range.
void CycleWindow::Compute(const Values& values, bool inputsRed, QString& problem)
{
    cycle::CycleInputs in;
    in.evaporation_temperature = *values[kT0] + kKelvinOffset;
    in.condensation_temperature = *values[kTk] + kKelvinOffset;
    in.superheat = *values[kSuperheat];
    in.subcooling = *values[kSubcooling];
    in.isentropic_efficiency = *values[kEfficiency];
    in.capacity = *values[kCapacity] * 1000;
    in.stages = twoStage_->isChecked() ? 2 : 1;
    if (values[kTm])
        in.intermediate_temperature = *values[kTm] + kKelvinOffset;
    try {
        cycle::CycleResult result = cycle::ComputeCycle(thermo::Model(activeModel_()), in);
        if (inputsRed)
            problem = tr("Значение вне допустимого диапазона (поле выделено красным).");
        else
            result_ = std::move(result);
    } catch (const std::exception& error) {
        problem = tr("Цикл не рассчитан: %1").arg(QString::fromUtf8(error.what()));
    }
}

void CycleWindow::ShowFigures()
{
    for (const Figure& figure : std::as_const(figures_)) {
        const bool shown = result_ && (!figure.twoStage || result_->stages == 2);
        figure.field->setText(
            shown ? FormatSignificant(figure.value(*result_), figure.digits) : QString());
    }
    copy_->setEnabled(result_.has_value());
}

void CycleWindow::Report()
{
    if (OnCycleChanged)
        OnCycleChanged(shown_ && result_ ? &*result_ : nullptr);
}

void CycleWindow::CopyFigures()
{
    QList<FigureRow> rows;
    for (const Figure& figure : std::as_const(figures_)) {
        if (!figure.field->text().isEmpty())
            rows << FigureRow {
                Translated(CycleText(figure.caption)), figure.field->text(), figure.unit};
    }
    if (!rows.isEmpty())
        QGuiApplication::clipboard()->setMimeData(FigureTableMimeData(rows));
}

// The kept texts are set anew by the language switch; the message is
// composed here.
void CycleWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && twoStage_ != nullptr)
        Recompute();
}

// A window-system show or hide (minimising, restoring) leaves the cycle on
// the chart.
void CycleWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    shown_ = true;
    Recompute();
}

void CycleWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    shown_ = false;
    if (OnCycleChanged)
        OnCycleChanged(nullptr);
}
