// The SVG half of the output module.
#include "output/output_functions.h"

#include <QSvgGenerator>

bool WriteSvgDrawing(QIODevice& device, QSize size, const QString& title, const DeviceDrawing& draw)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(96);
    generator.setTitle(title);
    return draw(&generator);
}
