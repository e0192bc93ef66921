#include "ui/main_window.h"

#include "ui/hints.h"
#include "ui/number_edit.h"
#include "ui/output_style.h"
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
    const char16_t* caption;
    const char16_t* hint;
    bool input;
};

// The hint texts are the program's own, spaces included: several have two
// before "Saturated", two end in a space.
const FieldRow kSaturationRows[] = {
    {1, &TForm1::Edit1, u"Давление", u"Давление/ bubble and dew pressure [Bar]abs", true},
    {2, &TForm1::Edit2, u"Температура", u"Температура/ bubble and dew temperature [C]", true},
    {3, &TForm1::Edit3, u"Энтальпия жидкость",
        u"Энтальпия/ Specific enthalpy [kJ/kg]  Saturated liquid", false},
    {4, &TForm1::Edit4, u"Удельный объём жидкость",
        u"Удельный объём/ Specific volume [m3/kg]  Saturated liquid", false},
    {5, &TForm1::Edit5, u"Динамическая вязкость жидкость",
        u"Динамическая вязкость/ Dynamic viscosity [Pa s]  Saturated liquid ", false},
    {6, &TForm1::Edit6, u"Теплопроводность жидкость",
        u"Теплопроводность/ Thermal conductivity [W/m K] Saturated liquid", false},
    {14, &TForm1::Edit14, u"Энтальпия пар",
        u"Энтальпия/ Specific enthalpy [kJ/kg]  Saturated vapor", false},
    {15, &TForm1::Edit15, u"Удельный объём пар",
        u"Удельный объём/ Specific volume [m3/kg]  Saturated vapor", false},
    {16, &TForm1::Edit16, u"Динамическая вязкость пар",
        u"Динамическая вязкость/ Dynamic viscosity [Pa s]  Saturated vapor", false},
    {17, &TForm1::Edit17, u"Теплопроводность пар",
        u"Теплопроводность/ Thermal conductivity [W/m K] Saturated vapor", false},
};

const FieldRow kVaporRows[] = {
    {7, &TForm1::Edit7, u"Давление", u"Давление/ Pressure [Bar]abs Superheated vapor", true},
    {8, &TForm1::Edit8, u"Температура", u"Температура/ Temperature [C] Superheated vapor", true},
    {9, &TForm1::Edit9, u"Энтальпия", u"Энтальпия/ Specific enthalpy [kJ/kg] Superheated vapor",
        false},
    {10, &TForm1::Edit10, u"Энтропия", u"Энтропия/ Specific entropy[kJ/(kg K)] Superheated vapor ",
        false},
    {11, &TForm1::Edit11, u"Удельный объём",
        u"Удельный объём/ Specific volume [m3/kg] Superheated vapor", false},
    {12, &TForm1::Edit12, u"Динамическая вязкость",
        u"Динамическая вязкость/ Dynamic viscosity [Pa s] Superheated vapor", false},
    {13, &TForm1::Edit13, u"Теплопроводность",
        u"Теплопроводность/ Thermal conductivity [W/m K] Superheated vapor", false},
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

QGroupBox* NewGroup(
    const QString& name, const QString& caption, const QRect& geometry, QWidget* parent)
{
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(name);
    group->setGeometry(geometry);
    return group;
}

void CreateRows(TForm1& form, QGroupBox& group, std::span<const FieldRow> rows)
{
    int top = kFirstRowTop;
    for (const FieldRow& row : rows) {
        const QString number = QString::number(row.number);
        const QString hint = QString::fromUtf16(row.hint);

        auto* label = new QLabel(QString::fromUtf16(row.caption), &group);
        label->setObjectName(QStringLiteral("Label") + number);
        label->setGeometry(kLabelLeft, top, label->sizeHint().width(), kLabelHeight);
        SetHint(*label, hint);

        auto* field = new NumberEdit(&group);
        field->setObjectName(QStringLiteral("Edit") + number);
        field->setGeometry(kFieldBox.translated(0, top));
        SetHint(*field, hint);
        if (!row.input)
            StyleAsOutput(*field);
        form.*row.field = field;
        top += kRowPitch;
    }
}

} // namespace

void TForm1::CreateGroups()
{
    GroupBox1 = NewGroup(QStringLiteral("GroupBox1"), QStringLiteral("На линии насыщения"),
        QRect(8, 8, 313, 345), Panel1);
    GroupBox2 = NewGroup(
        QStringLiteral("GroupBox2"), QStringLiteral("Пар"), QRect(8, 360, 313, 249), Panel1);
    CreateRows(*this, *GroupBox1, kSaturationRows);
    CreateRows(*this, *GroupBox2, kVaporRows);
    Edit1->SetInputLimit(kSaturationInputLength);
    Edit2->SetInputLimit(kSaturationInputLength);
}
