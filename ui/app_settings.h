#pragma once
// What the program remembers between runs: the active property model and
// the switches of the "Вид" menu and the language. Kept in r717/r717.ini under the user's
// configuration folder ($XDG_CONFIG_HOME, ~/.config when it is unset).
#include "thermo/property_model.h"

#include <QString>

// The model last chosen; the classic model when none was stored or the
// stored value is unreadable or foreign.
thermo::ModelKind StoredModel();
void StoreModel(thermo::ModelKind kind);

// A switch of the view, off unless stored as on.
bool StoredSwitch(const QString& name);
void StoreSwitch(const QString& name, bool on);

// The code of the language last chosen ("ru", "en"); empty when none was
// stored.
QString StoredLanguage();
void StoreLanguage(const QString& code);
