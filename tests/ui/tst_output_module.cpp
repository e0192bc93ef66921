#include "form_under_test.h"

#include "ui/application.h"
#include "ui/output_module_loader.h"
#include "ui/save_image.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const char kVariable[] = "R717_OUTPUT_MODULE";

// Names another module file in R717_OUTPUT_MODULE while it lives, and puts
// back the one ctest set.
class NamedModule {
public:
    explicit NamedModule(const QString& path)
        : saved_(qgetenv(kVariable))
    {
        qputenv(kVariable, QFile::encodeName(path));
    }
    ~NamedModule() { qputenv(kVariable, saved_); }
    NamedModule(const NamedModule&) = delete;
    NamedModule& operator=(const NamedModule&) = delete;

private:
    QByteArray saved_;
};

bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TstOutputModule : public FormTestCase {
    Q_OBJECT

private slots:
    void candidates_environmentNamesTheOnlyOne();
    void candidates_besideTheProgramThenInstalled();
    void load_builtModule_givesEveryFunction();
    void load_failure_namesTheFile_data();
    void load_failure_namesTheFile();
    void save_withoutModule_svgRefusedOthersSaved_data();
    void save_withoutModule_svgRefusedOthersSaved();
    void print_withoutModule_errorAndNoPreview();

private:
    TForm1& Form() const { return *under_->form; }
};

void TstOutputModule::candidates_environmentNamesTheOnlyOne()
{
    const NamedModule named(u"/elsewhere/output.so"_s);
    QCOMPARE(OutputModuleCandidates(), QStringList({u"/elsewhere/output.so"_s}));
}

void TstOutputModule::candidates_besideTheProgramThenInstalled()
{
    const NamedModule unset(QString {});
    const QStringList candidates = OutputModuleCandidates();
    QVERIFY(!candidates.isEmpty());
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString file = QFileInfo(candidates.front()).fileName();
    QCOMPARE(candidates.front(), programDir.filePath(file));
    QVERIFY2(candidates.contains(QDir::cleanPath(programDir.filePath(u"../lib/r717/"_s + file))),
        qPrintable(candidates.join(u", ")));
    for (const QString& candidate : candidates)
        QCOMPARE(QFileInfo(candidate).fileName(), file);
}

void TstOutputModule::load_builtModule_givesEveryFunction()
{
    QString error;
    const R717OutputModule* output = OutputModule(error);
    QVERIFY2(output != nullptr, qPrintable(error));
    QCOMPARE(output->version, R717OutputModule::kVersion);
    QVERIFY(output->writeSvg != nullptr);
    QVERIFY(output->setUpPrinter != nullptr);
    QVERIFY(output->showPrintPreview != nullptr);
}

void TstOutputModule::load_failure_namesTheFile_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << u"missing"_s << u"нет модуля"_s;
    QTest::newRow("not a library") << u"text"_s << u"не удалось загрузить модуль"_s;
    QTest::newRow("another version") << u"stale"_s << u"не от этой версии программы"_s;
}

void TstOutputModule::load_failure_namesTheFile()
{
    QFETCH(QString, fixture);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString path = dir.filePath(u"libr717_output.so"_s);
    if (fixture == u"text")
        QVERIFY(WriteAll(path, "not a shared library\n"));
    else if (fixture == u"stale")
        path = QStringLiteral(STALE_OUTPUT_MODULE);
    QString error;
    QCOMPARE(LoadOutputModule({path}, error), nullptr);
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY2(error.contains(path), qPrintable(error));
}

void TstOutputModule::save_withoutModule_svgRefusedOthersSaved_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("saved");
    QTest::newRow("svg") << u"chart.svg"_s << false;
    QTest::newRow("png") << u"chart.png"_s << true;
    QTest::newRow("pdf") << u"chart.pdf"_s << true;
}

// Only SVG needs the module: without it the command names the missing file
// and writes nothing, while PNG and PDF are saved as ever.
void TstOutputModule::save_withoutModule_svgRefusedOthersSaved()
{
    QFETCH(QString, name);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    const QString missing = dir.filePath(u"modules/libr717_output.so"_s);
    const NamedModule named(missing);
    Form().AskImageFile = [&] { return ImageFileChoice {dir.filePath(name), QString()}; };
    Form().SaveImage1->trigger();
    const QStringList written = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    if (saved) {
        QCOMPARE(written, QStringList({name}));
        QVERIFY(under_->errors.isEmpty());
        return;
    }
    QVERIFY(written.isEmpty());
    QCOMPARE(under_->errors.size(), 1);
    const QString error = under_->errors.front();
    QVERIFY2(error.startsWith(u"Не удалось сохранить файл"_s), qPrintable(error));
    QVERIFY2(error.contains(missing), qPrintable(error));
}

// A preview shown would be closed by the timer; none must be.
void TstOutputModule::print_withoutModule_errorAndNoPreview()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(u"libr717_output.so"_s);
    const NamedModule named(missing);
    int previews = 0;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ++previews;
            modal->close();
        }
    });
    closer.start(10);
    QTest::keyClick(&Form(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(previews, 0);
    QCOMPARE(under_->errors.size(), 1);
    const QString error = under_->errors.front();
    QVERIFY2(error.startsWith(u"Не удалось напечатать диаграмму"_s), qPrintable(error));
    QVERIFY2(error.contains(missing), qPrintable(error));
}

#include "moc_form_under_test.cpp"

QTEST_MAIN_WRAPPER(TstOutputModule, QTEST_QAPP_SETUP(TApplication))
#include "tst_output_module.moc"
