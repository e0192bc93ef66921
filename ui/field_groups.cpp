#include "ui/main_window.h"

#include "ui/number_edit.h"
#include "ui/output_style.h"
#include "ui/translated_text.h"
#include "ui/window_fonts.h"

#include <QGroupBox>
#include <QLabel>

#include <span>

namespace {

// One row of a group: a label at x = 8 and its field at x = 232, both
// carrying the same hint. Label and field share the number in their names.
struct FieldRow {
    int number;
    NumberEdit* TForm1::*field;
    SourceText caption;
    SourceText hint;
    bool input;
};

// The hint texts are the program's own, spaces included: several have two
// before "Saturated", two end in a space.
const FieldRow kSaturationRows[] = {
    {1, &TForm1::Edit1, R717_TEXT("TForm1", "Давление"),
        R717_TEXT("TForm1", "Давление/ bubble and dew pressure [Bar]abs"), true},
    {2, &TForm1::Edit2, R717_TEXT("TForm1", "Температура"),
        R717_TEXT("TForm1", "Температура/ bubble and dew temperature [C]"), true},
    {3, &TForm1::Edit3, R717_TEXT("TForm1", "Энтальпия жидкость"),
        R717_TEXT("TForm1", "Энтальпия/ Specific enthalpy [kJ/kg]  Saturated liquid"), false},
    {4, &TForm1::Edit4, R717_TEXT("TForm1", "Удельный объём жидкость"),
        R717_TEXT("TForm1", "Удельный объём/ Specific volume [m3/kg]  Saturated liquid"), false},
    {5, &TForm1::Edit5, R717_TEXT("TForm1", "Динамическая вязкость жидкость"),
        R717_TEXT("TForm1", "Динамическая вязкость/ Dynamic viscosity [Pa s]  Saturated liquid "),
        false},
    {6, &TForm1::Edit6, R717_TEXT("TForm1", "Теплопроводность жидкость"),
        R717_TEXT("TForm1", "Теплопроводность/ Thermal conductivity [W/m K] Saturated liquid"),
        false},
    {14, &TForm1::Edit14, R717_TEXT("TForm1", "Энтальпия пар"),
        R717_TEXT("TForm1", "Энтальпия/ Specific enthalpy [kJ/kg]  Saturated vapor"), false},
    {15, &TForm1::Edit15, R717_TEXT("TForm1", "Удельный объём пар"),
        R717_TEXT("TForm1", "Удельный объём/ Specific volume [m3/kg]  Saturated vapor"), false},
    {16, &TForm1::Edit16, R717_TEXT("TForm1", "Динамическая вязкость пар"),
        R717_TEXT("TForm1", "Динамическая вязкость/ Dynamic viscosity [Pa s]  Saturated vapor"),
        false},
    {17, &TForm1::Edit17, R717_TEXT("TForm1", "Теплопроводность пар"),
        R717_TEXT("TForm1", "Теплопроводность/ Thermal conductivity [W/m K] Saturated vapor"),
        false},
};

const FieldRow kVaporRows[] = {
    {7, &TForm1::Edit7, R717_TEXT("TForm1", "Давление"),
        R717_TEXT("TForm1", "Давление/ Pressure [Bar]abs Superheated vapor"), true},
    {8, &TForm1::Edit8, R717_TEXT("TForm1", "Температура"),
        R717_TEXT("TForm1", "Температура/ Temperature [C] Superheated vapor"), true},
    {9, &TForm1::Edit9, R717_TEXT("TForm1", "Энтальпия"),
        R717_TEXT("TForm1", "Энтальпия/ Specific enthalpy [kJ/kg] Superheated vapor"), false},
    {10, &TForm1::Edit10, R717_TEXT("TForm1", "Энтропия"),
        R717_TEXT("TForm1", "Энтропия/ Specific entropy[kJ/(kg K)] Superheated vapor "), false},
    {11, &TForm1::Edit11, R717_TEXT("TForm1", "Удельный объём"),
        R717_TEXT("TForm1", "Удельный объём/ Specific volume [m3/kg] Superheated vapor"), false},
    {12, &TForm1::Edit12, R717_TEXT("TForm1", "Динамическая вязкость"),
        R717_TEXT("TForm1", "Динамическая вязкость/ Dynamic viscosity [Pa s] Superheated vapor"),
        false},
    {13, &TForm1::Edit13, R717_TEXT("TForm1", "Теплопроводность"),
        R717_TEXT("TForm1", "Теплопроводность/ Thermal conductivity [W/m K] Superheated vapor"),
        false},
};

constexpr int kFirstRowTop = 30;
constexpr int kRowPitch = 30;
constexpr int kLabelLeft = 8;
constexpr int kLabelHeight = 13;
constexpr QRect kFieldBox(232, 0, 73, 21);
// The user may bring a saturation input to 7 characters; the program's write
// of the partner value may be longer (up to 10) and is shown whole. The
// vapour inputs have no limit of their own.
constexpr int kSaturationInputLength = 7;

QGroupBox* NewGroup(const QString& name, SourceText caption, const QRect& geometry, QWidget* parent)
{
    auto* group = new QGroupBox(parent);
    group->setObjectName(name);
    SetTranslatedText(*group, TextSlot::Title, caption);
    group->setGeometry(geometry);
    return group;
}

void CreateRows(TForm1& form, QGroupBox& group, std::span<const FieldRow> rows)
{
    int top = kFirstRowTop;
    for (const FieldRow& row : rows) {
        const QString number = QString::number(row.number);
        auto* label = new QLabel(&group);
        label->setObjectName(QStringLiteral("Label") + number);
        SetTranslatedText(*label, TextSlot::Text, row.caption);
        label->setGeometry(kLabelLeft, top, label->sizeHint().width(), kLabelHeight);
        SetTranslatedText(*label, TextSlot::Hint, row.hint);

        auto* field = new NumberEdit(&group);
        field->setObjectName(QStringLiteral("Edit") + number);
        field->setGeometry(kFieldBox.translated(0, top));
        SetTranslatedText(*field, TextSlot::Hint, row.hint);
        if (!row.input)
            StyleAsOutput(*field);
        form.*row.field = field;
        top += kRowPitch;
    }
}

} // namespace

void TForm1::CreateGroups()
{
    GroupBox1 = NewGroup(QStringLiteral("GroupBox1"), R717_TEXT("TForm1", "На линии насыщения"),
        QRect(8, 8, 313, 345), Panel1);
    GroupBox2 = NewGroup(
        QStringLiteral("GroupBox2"), R717_TEXT("TForm1", "Пар"), QRect(8, 360, 313, 249), Panel1);
    CreateRows(*this, *GroupBox1, kSaturationRows);
    CreateRows(*this, *GroupBox2, kVaporRows);
    Edit1->SetInputLimit(kSaturationInputLength);
    Edit2->SetInputLimit(kSaturationInputLength);
}
