// A plain Qt window of the same kind as the calculator's, the yardstick of
// its start-up: a main window with a menu bar of four menus, two group boxes
// of ten label and entry field pairs each, and a panel that paints a few
// hundred line segments and some text. Its texts are Russian, as the
// calculator's are by default, so that both lay out the same script. Nothing
// is computed, read or loaded.
// With R717_EXIT_AFTER_FIRST_FRAME=1 it ends after its first frame, as r717
// does, so that bench/startup_compare.sh can time both processes alike.
#include "ui/first_frame_exit.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Sizes of the calculator's window, so that both paint the same area.
constexpr QSize kClientSize(1087, 646);
constexpr int kFieldColumnWidth = 329;
constexpr int kFieldsPerGroup = 10;
constexpr int kGridLines = 40;
constexpr int kCurves = 16;
constexpr int kPointsPerCurve = 16;

// A grid, a family of curves drawn as segments and a few texts: about 300
// segments and 60 texts.
class PicturePanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        const int w = width();
        const int h = height();
        painter.setPen(Qt::lightGray);
        for (int i = 1; i < kGridLines; ++i) {
            painter.drawLine(i * w / kGridLines, 0, i * w / kGridLines, h);
            painter.drawLine(0, i * h / kGridLines, w, i * h / kGridLines);
            painter.drawText(i * w / kGridLines + 2, h - 4, QString::number(i * 10));
        }
        painter.setPen(Qt::blue);
        for (int c = 0; c < kCurves; ++c) {
            QPointF previous;
            for (int k = 0; k <= kPointsPerCurve; ++k) {
                const double x = static_cast<double>(k) / kPointsPerCurve;
                const double y = 1.0 - std::pow(x, 1.0 + c * 0.2);
                const QPointF point(x * w, (0.1 + 0.8 * y) * h);
                if (k > 0)
                    painter.drawLine(previous, point);
                previous = point;
            }
            painter.drawText(previous + QPointF(-40, -4), QStringLiteral("t = %1").arg(c * 10));
        }
        painter.setPen(Qt::black);
        painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("p-h"));
    }
};

QGroupBox* NewFieldGroup(const QString& title, QWidget* parent)
{
    auto* group = new QGroupBox(title, parent);
    auto* form = new QFormLayout(group);
    for (int i = 1; i <= kFieldsPerGroup; ++i)
        form->addRow(QStringLiteral("Поле %1").arg(i), new QLineEdit(group));
    return group;
}

void AddMenus(QMenuBar& bar)
{
    const QString menus[] = {QStringLiteral("Файл"), QStringLiteral("Модель"),
        QStringLiteral("Вид"), QStringLiteral("Справка")};
    for (const QString& name : menus) {
        QMenu* menu = bar.addMenu(name);
        for (int i = 1; i <= 3; ++i)
            menu->addAction(QStringLiteral("%1: пункт %2").arg(name).arg(i));
        menu->addSeparator();
        menu->addAction(QStringLiteral("%1: последний пункт").arg(name));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    AddMenus(*window.menuBar());

    auto* client = new QWidget(&window);
    auto* row = new QHBoxLayout(client);
    auto* fields = new QWidget(client);
    fields->setFixedWidth(kFieldColumnWidth);
    auto* column = new QVBoxLayout(fields);
    column->addWidget(NewFieldGroup(QStringLiteral("Первая группа"), fields));
    column->addWidget(NewFieldGroup(QStringLiteral("Вторая группа"), fields));
    row->addWidget(fields);
    auto* picture = new PicturePanel(client);
    row->addWidget(picture, 1);
    window.setCentralWidget(client);

    window.resize(kClientSize + QSize(0, window.menuBar()->sizeHint().height()));
    ExitAfterFirstFrameIfAsked(*picture);
    window.show();
    return application.exec();
}
