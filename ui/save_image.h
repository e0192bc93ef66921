#pragma once
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;
class TChart;

// Saving the chart as a file: the format chosen by the file's name or the
// dialog's filter, and writing that leaves no half-written file behind.

enum class ImageFormat { Png, Svg, Pdf };

// What the save dialog answered: the file's name and the filter chosen
// (the name is empty when the user cancelled).
struct ImageFileChoice {
    QString path;
    QString filter;
};

// The file and the format to write.
struct ImageTarget {
    QString path;
    ImageFormat format = ImageFormat::Png;
};

// The file types the save dialog offers, PNG first, and the one of a format.
QStringList ImageFileFilters();
QString ImageFileFilter(ImageFormat format);

// The name's own extension (.png, .svg, .pdf in any case) decides the
// format; a name without one of them takes the chosen filter's format and
// its extension appended (PNG when the filter is none of ours).
ImageTarget ImageTargetOf(const ImageFileChoice& choice);

// Fills the open device; returns an empty text, or the reason it failed.
using FileWriter = std::function<QString(QIODevice&)>;

// Writes the file through a temporary file in the same folder, which takes
// the name only when write succeeded and the data reached the disk; an
// existing file of that name is untouched otherwise. Returns an empty text on
// success, or a message naming the file and the reason.
QString SaveFileSafely(const QString& path, const FileWriter& write);

// The chart as the format's file: PNG the image the window shows at
// pixelRatio, SVG and PDF a vector drawing of the chart's size.
FileWriter ChartImageWriter(TChart& chart, ImageFormat format, double pixelRatio);

QString SaveChartImage(TChart& chart, const ImageTarget& target, double pixelRatio);
