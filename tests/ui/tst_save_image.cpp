#include "form_under_test.h"

#include "chart/chart.h"
#include "ui/application.h"
#include "ui/output_module_loader.h"
#include "ui/print_chart.h"
#include "ui/save_image.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

const QString kTitle = u"R717 Аммиак"_s;
const QStringList kAxisTitles {u"Энтальпия [kJ/kg]"_s, u"Давление [Bar]abs"_s};

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The output of one of poppler's tools, or a null text when it is missing.
QString Poppler(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return {};
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool PopplerMissing()
{
    return QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty()
        || QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty();
}

// pdfinfo's page count and page size in points.
struct PdfPages {
    int count = 0;
    QSizeF size;
};

PdfPages PdfInfo(const QString& path)
{
    PdfPages pages;
    const QString info = Poppler(u"pdfinfo"_s, {path});
    const QRegularExpression count(u"^Pages:\\s+(\\d+)"_s, QRegularExpression::MultilineOption);
    const QRegularExpression size(
        u"^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"_s, QRegularExpression::MultilineOption);
    if (const auto match = count.match(info); match.hasMatch())
        pages.count = match.captured(1).toInt();
    if (const auto match = size.match(info); match.hasMatch())
        pages.size = {match.captured(1).toDouble(), match.captured(2).toDouble()};
    return pages;
}

// The text layer with its line breaks and runs of spaces made single spaces,
// since a rotated title may come out in pieces of its own.
QString PdfText(const QString& path)
{
    return Poppler(u"pdftotext"_s, {u"-raw"_s, path, u"-"_s}).simplified();
}

// The text of every <text> element in document order: the generator writes a
// text in one element per run of one script.
QString SvgText(const QByteArray& svg, int& onePixelRects)
{
    QString text;
    onePixelRects = 0;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"text")
            text += reader.readElementText();
        else if (reader.name() == u"rect" && reader.attributes().value(u"width"_s) == u"1"
            && reader.attributes().value(u"height"_s) == u"1")
            ++onePixelRects;
    }
    return reader.hasError() ? u"XML error: "_s + reader.errorString() : text;
}

// The first of the titles that the text lacks, empty when it has them all.
QString MissingTitle(const QString& text, const QStringList& titles)
{
    for (const QString& title : titles) {
        if (!text.contains(title))
            return title;
    }
    return {};
}

// The chart as the window shows it at ratio, through the panel's
// off-screen image exactly as a screen of that ratio is painted.
QImage ScreenImage(TChart& chart, qreal ratio)
{
    const QSize size = chart.size();
    QImage screen(size * ratio, QImage::Format_RGB32);
    screen.setDevicePixelRatio(ratio);
    chart.RenderTo(&screen, {0, 0, size.width(), size.height()});
    return chart.Canvas()->OffscreenImage();
}

// The printable area as the print preview hands it to the window.
QSizeF PrintableArea(const QPrinter& printer)
{
    return printer.pageRect(QPrinter::DevicePixel).size();
}

} // namespace

class TstSaveImage : public FormTestCase {
    Q_OBJECT

private slots:
    void target_data();
    void target();
    void png_isTheScreenImage_data();
    void png_isTheScreenImage();
    void svg_isAVectorDrawingWithText();
    void pdf_onePageOfTheChartSizeWithText();
    void emptyChart_refusedInEveryFormat_data();
    void emptyChart_refusedInEveryFormat();
    void failedSave_leavesTheOldFile_data();
    void failedSave_leavesTheOldFile();
    void menu_savesTheChosenFile_data();
    void menu_savesTheChosenFile();
    void menu_reportsAFailureByName();
    void menu_cancelWritesNothing();
    void print_oneLandscapePageWithText();
    void print_emptyChartRefused();
    void print_menuShowsThePreview();

private:
    TForm1& Form() const { return *under_->form; }
    // A state on the chart, so that the pictures have a mark and a label.
    void EnterState() { under_->Type(under_->Field(1), u"8"_s); }
    // The window's chart with a state on it, saved under name in dir; the
    // file's path, or the error text after "!".
    QString SaveChart(
        const QTemporaryDir& dir, const QString& name, ImageFormat format, qreal ratio = 1.0)
    {
        EnterState();
        const QString path = dir.filePath(name);
        const QString error = SaveChartImage(*Form().Chart1, {path, format}, ratio);
        return error.isEmpty() ? path : u"!"_s + error;
    }
};

void TstSaveImage::target_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("format");
    const int png = int(ImageFormat::Png);
    const int svg = int(ImageFormat::Svg);
    const int pdf = int(ImageFormat::Pdf);
    QTest::newRow("png by name") << u"/a/chart.png"_s << png << u"/a/chart.png"_s << png;
    QTest::newRow("name beats filter") << u"/a/chart.SVG"_s << png << u"/a/chart.SVG"_s << svg;
    QTest::newRow("pdf by name") << u"/a/chart.pdf"_s << svg << u"/a/chart.pdf"_s << pdf;
    QTest::newRow("svg by filter") << u"/a/chart"_s << svg << u"/a/chart.svg"_s << svg;
    QTest::newRow("other extension kept") << u"/a/c.txt"_s << pdf << u"/a/c.txt.pdf"_s << pdf;
    QTest::newRow("no filter") << u"/a/chart"_s << -1 << u"/a/chart.png"_s << png;
}

void TstSaveImage::target()
{
    QFETCH(QString, path);
    QFETCH(int, filter);
    QFETCH(QString, written);
    QFETCH(int, format);
    const QString filterText = filter < 0 ? QString() : ImageFileFilters().at(filter);
    const ImageTarget target = ImageTargetOf({path, filterText});
    QCOMPARE(target.path, written);
    QCOMPARE(int(target.format), format);
}

void TstSaveImage::png_isTheScreenImage_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
}

void TstSaveImage::png_isTheScreenImage()
{
    QFETCH(qreal, ratio);
    TChart& chart = *Form().Chart1;
    QTemporaryDir dir;
    const QString path = SaveChart(dir, u"chart.png"_s, ImageFormat::Png, ratio);
    QVERIFY2(!path.startsWith(u'!'), qPrintable(path));
    QImage saved(path);
    QCOMPARE(saved.size(), chart.size() * ratio);
    saved = saved.convertToFormat(QImage::Format_RGB32);
    saved.setDevicePixelRatio(ratio);
    QCOMPARE(saved, ScreenImage(chart, ratio));
}

void TstSaveImage::svg_isAVectorDrawingWithText()
{
    TChart& chart = *Form().Chart1;
    QTemporaryDir dir;
    const QString path = SaveChart(dir, u"chart.svg"_s, ImageFormat::Svg);
    QVERIFY2(!path.startsWith(u'!'), qPrintable(path));
    const QByteArray svg = ReadAll(path);
    QXmlStreamReader root(svg);
    QVERIFY(root.readNextStartElement());
    QCOMPARE(root.attributes().value(u"viewBox"_s).toString(),
        u"0 0 %1 %2"_s.arg(chart.width()).arg(chart.height()));
    int onePixelRects = -1;
    const QString text = SvgText(svg, onePixelRects);
    QCOMPARE(MissingTitle(text, QStringList(kTitle) + kAxisTitles), QString());
    QCOMPARE(onePixelRects, 0);
    // The diagram's curves have thousands of segments; joined, each is one
    // polyline or a few where the chart's edge cuts it.
    QVERIFY2(svg.count("<polyline") < 500, qPrintable(QString::number(svg.count("<polyline"))));
}

void TstSaveImage::pdf_onePageOfTheChartSizeWithText()
{
    if (PopplerMissing())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are needed to read the PDF back");
    QTemporaryDir dir;
    const QString path = SaveChart(dir, u"chart.pdf"_s, ImageFormat::Pdf);
    QVERIFY2(!path.startsWith(u'!'), qPrintable(path));
    const PdfPages pages = PdfInfo(path);
    QCOMPARE(pages.count, 1);
    QCOMPARE(pages.size.toSize(), Form().Chart1->size());
    QCOMPARE(MissingTitle(PdfText(path), QStringList(kTitle) + kAxisTitles), QString());
}

void TstSaveImage::emptyChart_refusedInEveryFormat_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("png") << int(ImageFormat::Png);
    QTest::newRow("svg") << int(ImageFormat::Svg);
    QTest::newRow("pdf") << int(ImageFormat::Pdf);
}

// A chart of no size has no picture: the save says so and writes nothing.
void TstSaveImage::emptyChart_refusedInEveryFormat()
{
    QFETCH(int, format);
    TChart chart;
    chart.resize(0, 0);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"empty"_s);
    const QString error = SaveChartImage(chart, {path, ImageFormat(format)}, 1.0);
    QVERIFY2(error.startsWith(u"Не удалось сохранить файл"_s), qPrintable(error));
    QVERIFY(QDir(dir.path()).isEmpty());
}

void TstSaveImage::failedSave_leavesTheOldFile_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("writer fails half-way") << u"writer"_s;
    QTest::newRow("folder missing") << u"missing"_s;
    QTest::newRow("folder is a file") << u"file"_s;
    QTest::newRow("name is a folder") << u"folder"_s;
}

// The tests run as root, whom permissions do not stop; the failures are the
// writer's own, or a path that cannot hold a file.
void TstSaveImage::failedSave_leavesTheOldFile()
{
    QFETCH(QString, situation);
    QTemporaryDir dir;
    const QByteArray old = "the picture saved before";
    QString path = dir.filePath(u"chart.png"_s);
    QVERIFY(WriteAll(path, old));
    FileWriter writer = ChartImageWriter(*Form().Chart1, ImageFormat::Png, 1.0);
    if (situation == u"writer") {
        writer = [](QIODevice& device) {
            device.write(QByteArray(4096, 'x'));
            return u"отказ"_s;
        };
    } else if (situation == u"missing") {
        path = dir.filePath(u"no such folder/chart.png"_s);
    } else if (situation == u"file") {
        path = dir.filePath(u"chart.png/chart.png"_s);
    } else {
        QVERIFY(QDir(dir.path()).mkdir(u"folder.png"_s));
        path = dir.filePath(u"folder.png"_s);
    }
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden);

    const QString error = SaveFileSafely(path, writer);
    QVERIFY2(error.contains(QFileInfo(path).absoluteFilePath()), qPrintable(error));
    QVERIFY(error.startsWith(u"Не удалось сохранить файл"_s));
    if (situation == u"writer")
        QVERIFY(error.endsWith(u"отказ"_s));
    QCOMPARE(ReadAll(dir.filePath(u"chart.png"_s)), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
}

void TstSaveImage::menu_savesTheChosenFile_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("png") << u"диаграмма.png"_s << 0 << u"диаграмма.png"_s << "\x89PNG"_ba;
    QTest::newRow("svg by filter") << u"диаграмма"_s << 1 << u"диаграмма.svg"_s << "<?xml"_ba;
    QTest::newRow("pdf") << u"диаграмма.pdf"_s << 0 << u"диаграмма.pdf"_s << "%PDF"_ba;
}

// Ctrl+S on the window runs the command; the seam answers the dialog.
void TstSaveImage::menu_savesTheChosenFile()
{
    QFETCH(QString, answer);
    QFETCH(int, filter);
    QFETCH(QString, written);
    QFETCH(QByteArray, start);
    QTemporaryDir dir;
    int asked = 0;
    Form().AskImageFile = [&] {
        ++asked;
        return ImageFileChoice {dir.filePath(answer), ImageFileFilters().at(filter)};
    };
    QTest::keyClick(&Form(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(asked, 1);
    QVERIFY(ReadAll(dir.filePath(written)).startsWith(start));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({written}));
    QVERIFY(under_->errors.isEmpty());
}

void TstSaveImage::menu_reportsAFailureByName()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"нет/chart.pdf"_s);
    Form().AskImageFile = [&] { return ImageFileChoice {path, QString()}; };
    Form().SaveImage1->trigger();
    QCOMPARE(under_->errors.size(), 1);
    QVERIFY2(under_->errors.front().contains(path), qPrintable(under_->errors.front()));
    QVERIFY(!QFileInfo::exists(path));
}

void TstSaveImage::menu_cancelWritesNothing()
{
    QTemporaryDir dir;
    const QString home = QDir::currentPath();
    QDir::setCurrent(dir.path());
    Form().AskImageFile = [] { return ImageFileChoice {}; };
    Form().SaveImage1->trigger();
    QDir::setCurrent(home);
    QVERIFY(QDir(dir.path()).isEmpty());
    QVERIFY(under_->errors.isEmpty());
}

void TstSaveImage::print_oneLandscapePageWithText()
{
    if (PopplerMissing())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are needed to read the PDF back");
    EnterState();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"printed.pdf"_s);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QString error;
    const R717OutputModule* output = OutputModule(error);
    QVERIFY2(output != nullptr, qPrintable(error));
    output->setUpPrinter(printer, ApplicationTitle());
    QCOMPARE(PrintChart(*Form().Chart1, printer, PrintableArea(printer)), QString());
    const PdfPages pages = PdfInfo(path);
    QCOMPARE(pages.count, 1);
    QVERIFY2(pages.size.width() > pages.size.height(),
        qPrintable(u"%1 x %2 pt"_s.arg(pages.size.width()).arg(pages.size.height())));
    QCOMPARE(MissingTitle(PdfText(path), kAxisTitles), QString());
}

void TstSaveImage::print_emptyChartRefused()
{
    TChart chart;
    chart.resize(0, 0);
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(u"printed.pdf"_s));
    QCOMPARE(PrintChart(chart, printer, PrintableArea(printer)), u"нет места для диаграммы"_s);
}

// The command opens the modal preview on a landscape page with the chart;
// closing it ends the command.
void TstSaveImage::print_menuShowsThePreview()
{
    QString title;
    int pages = -1;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (preview == nullptr)
            return;
        closer.stop();
        title = preview->windowTitle();
        orientation = preview->printer()->pageLayout().orientation();
        if (auto* widget = preview->findChild<QPrintPreviewWidget*>())
            pages = widget->pageCount();
        preview->close();
    });
    closer.start(10);
    QTest::keyClick(&Form(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(!closer.isActive());
    QCOMPARE(title, u"Печать диаграммы"_s);
    QCOMPARE(orientation, QPageLayout::Landscape);
    QCOMPARE(pages, 1);
    QVERIFY(under_->errors.isEmpty());
}

#include "moc_form_under_test.cpp"

QTEST_MAIN_WRAPPER(TstSaveImage, QTEST_QAPP_SETUP(TApplication))
#include "tst_save_image.moc"
