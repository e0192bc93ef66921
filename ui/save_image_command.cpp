// "Файл" -> "Сохранить изображение...": the chart as a PNG, SVG or PDF file.
#include "ui/main_window.h"

#include "chart/chart.h"
#include "ui/error_box.h"
#include "ui/save_image.h"

#include <QDir>
#include <QFileDialog>

// The dialog starts in the folder of the last file saved, or the home folder,
// with the name and type of that file.
ImageFileChoice TForm1::AskImageFileByDialog()
{
    const QString start = lastImageFile_.isEmpty()
        ? QDir::home().filePath(QStringLiteral("R717.png"))
        : lastImageFile_;
    ImageFileChoice choice;
    choice.filter = ImageFileFilter(ImageTargetOf({start, {}}).format);
    choice.path = QFileDialog::getSaveFileName(
        this, tr("Сохранить изображение"), start, ImageFileFilters().join(u";;"), &choice.filter);
    return choice;
}

// A failure is reported with the file's name and the reason; nothing was
// written under that name then.
void TForm1::SaveImage1Click()
{
    const ImageFileChoice choice = AskImageFile ? AskImageFile() : AskImageFileByDialog();
    if (choice.path.isEmpty())
        return;
    const ImageTarget target = ImageTargetOf(choice);
    const QString error = SaveChartImage(*Chart1, target, Chart1->devicePixelRatioF());
    if (!error.isEmpty()) {
        ShowErrorBox(error);
        return;
    }
    lastImageFile_ = target.path;
}
