#include "ui/translated_text.h"

#include "ui/hints.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVariant>

#include <array>

namespace {

constexpr std::array kSlots = {TextSlot::Text, TextSlot::Title, TextSlot::WindowTitle,
    TextSlot::ToolTip, TextSlot::Hint, TextSlot::Placeholder};

// The dynamic property that keeps a slot's source: context, text and suffix.
const char* PropertyName(TextSlot slot)
{
    switch (slot) {
    case TextSlot::Text:
        return "r717SourceText";
    case TextSlot::Title:
        return "r717SourceTitle";
    case TextSlot::WindowTitle:
        return "r717SourceWindowTitle";
    case TextSlot::ToolTip:
        return "r717SourceToolTip";
    case TextSlot::Hint:
        return "r717SourceHint";
    case TextSlot::Placeholder:
        return "r717SourcePlaceholder";
    }
    return "";
}

void SetText(QObject& object, const QString& text)
{
    if (auto* action = qobject_cast<QAction*>(&object))
        action->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(&object))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(&object))
        button->setText(text);
}

void SetTitle(QObject& object, const QString& text)
{
    if (auto* menu = qobject_cast<QMenu*>(&object))
        menu->setTitle(text);
    else if (auto* group = qobject_cast<QGroupBox*>(&object))
        group->setTitle(text);
}

void SetToolTip(QObject& object, const QString& text)
{
    if (auto* action = qobject_cast<QAction*>(&object))
        action->setToolTip(text);
    else if (auto* widget = qobject_cast<QWidget*>(&object))
        widget->setToolTip(text);
}

void Apply(QObject& object, TextSlot slot, const QString& text)
{
    switch (slot) {
    case TextSlot::Text:
        SetText(object, text);
        break;
    case TextSlot::Title:
        SetTitle(object, text);
        break;
    case TextSlot::WindowTitle:
        if (auto* widget = qobject_cast<QWidget*>(&object))
            widget->setWindowTitle(text);
        break;
    case TextSlot::ToolTip:
        SetToolTip(object, text);
        break;
    case TextSlot::Hint:
        SetHint(object, text);
        break;
    case TextSlot::Placeholder:
        if (auto* field = qobject_cast<QLineEdit*>(&object))
            field->setPlaceholderText(text);
        break;
    }
}

void RetranslateObject(QObject& object)
{
    for (TextSlot slot : kSlots) {
        const QVariant kept = object.property(PropertyName(slot));
        if (!kept.isValid())
            continue;
        const QStringList parts = kept.toStringList();
        const QByteArray context = parts.value(0).toUtf8();
        const QByteArray text = parts.value(1).toUtf8();
        Apply(object, slot, Translated({context.constData(), text.constData()}) + parts.value(2));
    }
}

} // namespace

QString Translated(SourceText source)
{
    return QCoreApplication::translate(source.context, source.text);
}

void SetTranslatedText(QObject& object, TextSlot slot, SourceText source, const QString& suffix)
{
    object.setProperty(PropertyName(slot),
        QStringList {QString::fromUtf8(source.context), QString::fromUtf8(source.text), suffix});
    Apply(object, slot, Translated(source) + suffix);
}

void RetranslateTexts(QObject& root)
{
    RetranslateObject(root);
    const QList<QObject*> below = root.findChildren<QObject*>();
    for (QObject* object : below)
        RetranslateObject(*object);
}
