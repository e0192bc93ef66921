#include "ui/save_image.h"

#include "chart/chart.h"
#include "ui/application.h"
#include "ui/output_module_loader.h"
#include "ui/translated_text.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

#include <array>

namespace {

struct FormatName {
    ImageFormat format;
    const char16_t* suffix;
    const char* filter;
};

const std::array<FormatName, 3> kFormats {{
    {ImageFormat::Png, u"png", QT_TRANSLATE_NOOP("SaveImage", "Изображение PNG (*.png)")},
    {ImageFormat::Svg, u"svg", QT_TRANSLATE_NOOP("SaveImage", "Рисунок SVG (*.svg)")},
    {ImageFormat::Pdf, u"pdf", QT_TRANSLATE_NOOP("SaveImage", "Документ PDF (*.pdf)")},
}};

// A filter of the table above, in the language now chosen.
QString FilterText(const FormatName& format)
{
    return Translated({"SaveImage", format.filter});
}

QString Suffix(const FormatName& format)
{
    return QString::fromUtf16(format.suffix);
}

QString DrawingFailed()
{
    return Translated(R717_TEXT("SaveImage", "не удалось нарисовать диаграмму"));
}

QString WritePng(TChart& chart, double pixelRatio, QIODevice& device)
{
    const QImage image = chart.RenderToBitmap(clWhite, chart.ExportRect(), pixelRatio);
    if (image.isNull())
        return Translated(R717_TEXT("SaveImage", "не хватило памяти для изображения"));
    QImageWriter writer(&device, "png");
    return writer.write(image) ? QString() : writer.errorString();
}

// The drawing's units are the chart's pixels; at 96 per inch a viewer shows
// it at the size the window does. The SVG generator lives in the output
// module, loaded here the first time.
QString WriteSvg(TChart& chart, QIODevice& device)
{
    QString error;
    const R717OutputModule* output = OutputModule(error);
    if (output == nullptr)
        return error;
    const TRect rect = chart.ExportRect();
    const auto draw = [&chart, rect](QPaintDevice* generator) {
        return chart.RenderVectorTo(generator, rect, QTransform());
    };
    const bool drawn
        = output->writeSvg(device, QSize(rect.Width(), rect.Height()), ApplicationTitle(), draw);
    return drawn ? QString() : DrawingFailed();
}

// One page of the chart's size in points, at 72 units per inch, so that one
// pixel of the chart is one point of the page.
QString WritePdf(TChart& chart, QIODevice& device)
{
    const TRect rect = chart.ExportRect();
    QPdfWriter writer(&device);
    writer.setResolution(72);
    writer.setTitle(ApplicationTitle());
    writer.setCreator(ApplicationTitle());
    const QPageSize page(
        QSizeF(rect.Width(), rect.Height()), QPageSize::Point, QString(), QPageSize::ExactMatch);
    if (!writer.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF())))
        return Translated(R717_TEXT("SaveImage", "недопустимый размер страницы"));
    return chart.RenderVectorTo(&writer, rect, QTransform()) ? QString() : DrawingFailed();
}

} // namespace

QString ImageFileFilter(ImageFormat format)
{
    for (const FormatName& name : kFormats) {
        if (name.format == format)
            return FilterText(name);
    }
    return {};
}

QStringList ImageFileFilters()
{
    QStringList filters;
    for (const FormatName& format : kFormats)
        filters << FilterText(format);
    return filters;
}

ImageTarget ImageTargetOf(const ImageFileChoice& choice)
{
    const QString suffix = QFileInfo(choice.path).suffix().toLower();
    for (const FormatName& format : kFormats) {
        if (suffix == Suffix(format))
            return {choice.path, format.format};
    }
    const FormatName* chosen = &kFormats.front();
    for (const FormatName& format : kFormats) {
        if (choice.filter == FilterText(format))
            chosen = &format;
    }
    return {choice.path + u'.' + Suffix(*chosen), chosen->format};
}

// QSaveFile remembers a failed write and then refuses to commit, so a full
// disk is caught at the commit as well as a failed rename.
QString SaveFileSafely(const QString& path, const FileWriter& write)
{
    const auto failure = [&path](const QString& reason) {
        return Translated(R717_TEXT("SaveImage", "Не удалось сохранить файл «%1»: %2"))
            .arg(QFileInfo(path).absoluteFilePath(), reason);
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(file.errorString());
    if (const QString reason = write(file); !reason.isEmpty()) {
        file.cancelWriting();
        return failure(reason);
    }
    if (!file.commit())
        return failure(file.errorString());
    return {};
}

// A chart of no size (a window shrunk to nothing) has no picture to save.
FileWriter ChartImageWriter(TChart& chart, ImageFormat format, double pixelRatio)
{
    return [&chart, format, pixelRatio](QIODevice& device) {
        if (chart.ExportRect().IsEmpty())
            return Translated(R717_TEXT("SaveImage", "у диаграммы нет размера"));
        switch (format) {
        case ImageFormat::Svg:
            return WriteSvg(chart, device);
        case ImageFormat::Pdf:
            return WritePdf(chart, device);
        default:
            return WritePng(chart, pixelRatio, device);
        }
    };
}

QString SaveChartImage(TChart& chart, const ImageTarget& target, double pixelRatio)
{
    return SaveFileSafely(target.path, ChartImageWriter(chart, target.format, pixelRatio));
}
