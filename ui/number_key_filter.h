#pragma once
#include <QChar>
#include <QString>

class QLineEdit;

// The one key filter of the program's numeric inputs. Both "," and "." become
// the locale's separator; a minus sign is for fields that take negative
// numbers (temperatures) only, once and in front; a second separator is
// refused. The tests look at the whole text, a selection the key would
// replace included. A refused key becomes the null character, with a beep.
void FilterNumberKey(const QLineEdit& field, QChar& key, bool signedNumber);

// Texts that a field of signed numbers leaves white and unread: a number
// begun but not yet written.
bool IsUnfinishedNumber(const QString& text);
