#include "ui/number_key_filter.h"

#include "ui/beep.h"
#include "ui/decimal_separator.h"

#include <QLineEdit>

namespace {

void Refuse(QChar& key)
{
    key = QChar();
    Beep();
}

} // namespace

void FilterNumberKey(const QLineEdit& field, QChar& key, bool signedNumber)
{
    const QChar separator = DecimalSeparator();
    if (key == u',' || key == u'.')
        key = separator;

    const bool digit = key >= u'0' && key <= u'9';
    const bool minus = signedNumber && key == u'-';
    if (!digit && !minus && key != u'\b' && key != separator)
        return Refuse(key);

    const int caret = field.hasSelectedText() ? field.selectionStart() : field.cursorPosition();
    if (minus && (field.text().contains(u'-') || caret != 0))
        return Refuse(key);
    if (key == separator && field.text().contains(separator))
        return Refuse(key);
}

bool IsUnfinishedNumber(const QString& text)
{
    return text.isEmpty() || text == u"-" || text == QString(DecimalSeparator());
}
