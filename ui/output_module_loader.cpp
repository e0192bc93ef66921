#include "ui/output_module_loader.h"

#include "ui/translated_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <algorithm>

namespace {

// Set by the build: the module's file name, and the installed library folder
// relative to the installed executable's.
const QString kModuleFile = QStringLiteral(R717_OUTPUT_MODULE_FILE);
const QString kInstalledDir = QStringLiteral(R717_OUTPUT_MODULE_INSTALLED_DIR);

} // namespace

QStringList OutputModuleCandidates()
{
    const QString named = qEnvironmentVariable("R717_OUTPUT_MODULE");
    if (!named.isEmpty())
        return {named};
    const QDir executableDir(QCoreApplication::applicationDirPath());
    QStringList candidates;
    for (const QString& dir : {QStringLiteral("."), kInstalledDir, QStringLiteral("../lib/r717")}) {
        const QString path = QDir::cleanPath(executableDir.filePath(dir + u'/' + kModuleFile));
        if (!candidates.contains(path))
            candidates << path;
    }
    return candidates;
}

// The version is checked before any function of the table is used: a module
// of another build may lay the table out differently.
const R717OutputModule* LoadOutputModule(const QStringList& candidates, QString& error)
{
    const auto found = std::find_if(candidates.begin(), candidates.end(),
        [](const QString& path) { return QFileInfo(path).isFile(); });
    if (found == candidates.end()) {
        const QString file = candidates.isEmpty() ? kModuleFile : candidates.front();
        error = Translated(
            R717_TEXT("OutputModule", "нет модуля сохранения SVG и печати «%1» (искали: %2)"))
                    .arg(QFileInfo(file).fileName(), candidates.join(u", "));
        return nullptr;
    }
    QLibrary library(*found);
    if (!library.load()) {
        error = Translated(R717_TEXT("OutputModule",
                               "не удалось загрузить модуль сохранения SVG и печати «%1»: %2"))
                    .arg(*found, library.errorString());
        return nullptr;
    }
    const auto entry
        = reinterpret_cast<R717OutputModuleEntry>(library.resolve(R717_OUTPUT_MODULE_ENTRY));
    const R717OutputModule* module = entry != nullptr ? entry() : nullptr;
    if (module == nullptr || module->version != R717OutputModule::kVersion) {
        error = Translated(R717_TEXT("OutputModule",
                               "модуль сохранения SVG и печати «%1» не от этой версии программы"))
                    .arg(*found);
        return nullptr;
    }
    return module;
}

const R717OutputModule* OutputModule(QString& error)
{
    return LoadOutputModule(OutputModuleCandidates(), error);
}
