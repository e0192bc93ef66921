#include "ui/app_settings.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

QSettings Settings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, u"r717"_s, u"r717"_s);
}

const QString kModelKey = u"model"_s;
const QString kClassicName = u"classic"_s;
const QString kReferenceName = u"reference"_s;
const QString kLanguageKey = u"language"_s;

} // namespace

thermo::ModelKind StoredModel()
{
    const QString name = Settings().value(kModelKey).toString();
    return name == kReferenceName ? thermo::ModelKind::Reference : thermo::ModelKind::Classic;
}

void StoreModel(thermo::ModelKind kind)
{
    Settings().setValue(
        kModelKey, kind == thermo::ModelKind::Reference ? kReferenceName : kClassicName);
}

bool StoredSwitch(const QString& name)
{
    return Settings().value(u"view/"_s + name).toString() == u"on"_s;
}

void StoreSwitch(const QString& name, bool on)
{
    Settings().setValue(u"view/"_s + name, on ? u"on"_s : u"off"_s);
}

QString StoredLanguage()
{
    return Settings().value(kLanguageKey).toString();
}

void StoreLanguage(const QString& code)
{
    Settings().setValue(kLanguageKey, code);
}
