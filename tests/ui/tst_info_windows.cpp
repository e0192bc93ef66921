#include "ui/about_window.h"
#include "ui/app_icon.h"
#include "ui/application.h"
#include "ui/error_box.h"
#include "ui/form2.h"
#include "ui/jpeg_picture.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Either information window, built from the stored picture or from `picture`.
std::unique_ptr<QDialog> CreateWindow(const QString& which, const QByteArray* picture = nullptr)
{
    if (which == u"Form2")
        return picture ? std::make_unique<TForm2>(*picture, nullptr) : std::make_unique<TForm2>();
    return picture ? std::make_unique<TAbout>(*picture, nullptr) : std::make_unique<TAbout>();
}

QString PictureError(const QDialog& window)
{
    if (const auto* form2 = qobject_cast<const TForm2*>(&window))
        return form2->PictureError();
    return qobject_cast<const TAbout*>(&window)->PictureError();
}

QLabel* Image1(const QDialog& window)
{
    return window.findChild<QLabel*>(u"Image1"_s);
}

} // namespace

class TstInfoWindows : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        shownErrors_.clear();
        SetErrorBoxPresenter([this](const QString& text) { shownErrors_ << text; });
    }

    void cleanup() { SetErrorBoxPresenter({}); }

    void fixedDialogFrame_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("clientSize");
        QTest::newRow("Form2") << u"Form2"_s << u"По данным..."_s << QSize(572, 893);
        QTest::newRow("About") << u"About"_s << u"About..."_s << QSize(392, 492);
    }

    void fixedDialogFrame()
    {
        QFETCH(QString, which);
        QFETCH(QString, caption);
        QFETCH(QSize, clientSize);
        const auto window = CreateWindow(which);
        QCOMPARE(window->objectName(), which);
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->size(), clientSize);
        QCOMPARE(window->minimumSize(), clientSize);
        QCOMPARE(window->maximumSize(), clientSize);
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!window->isSizeGripEnabled());
        QVERIFY(!window->isVisible());
    }

    // Centred on the work area; the tall Form2 keeps its title on the screen.
    void centredOnTheDesktop_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("Form2") << u"Form2"_s;
        QTest::newRow("About") << u"About"_s;
    }

    void centredOnTheDesktop()
    {
        QFETCH(QString, which);
        const auto window = CreateWindow(which);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        QVERIFY2(qAbs(frame.center().x() - area.center().x()) <= 1, qPrintable(which));
        if (frame.height() <= area.height())
            QVERIFY(qAbs(frame.center().y() - area.center().y()) <= 1);
        else
            QCOMPARE(frame.top(), area.top());
    }

    void controlGeometry_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Form2 Image1") << u"Form2"_s << u"Image1"_s << QRect(0, 0, 577, 889);
        QTest::newRow("About Image1") << u"About"_s << u"Image1"_s << QRect(-8, 0, 417, 417);
        QTest::newRow("About Button1") << u"About"_s << u"Button1"_s << QRect(312, 456, 75, 25);
    }

    void controlGeometry()
    {
        QFETCH(QString, which);
        QFETCH(QString, control);
        QFETCH(QRect, geometry);
        const auto window = CreateWindow(which);
        const auto* widget = window->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), geometry);
    }

    void aboutTexts_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QString>("text");
        QTest::newRow("date") << u"Label5"_s << QPoint(16, 464) << u"Октябрь 2012"_s;
        QTest::newRow("heading") << u"Label1"_s << QPoint(16, 432) << u"R717"_s;
        QTest::newRow("button") << u"Button1"_s << QPoint(312, 456) << u"Ok"_s;
    }

    void aboutTexts()
    {
        QFETCH(QString, control);
        QFETCH(QPoint, position);
        QFETCH(QString, text);
        TAbout about;
        const auto* widget = about.findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(widget->pos(), position);
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            QCOMPARE(label->text(), text);
        else
            QCOMPARE(qobject_cast<const QPushButton*>(widget)->text(), text);
    }

    // A bold 13 px Tahoma heading in black, then from x = 106 an 11 px Tahoma
    // text in blue on the same baseline.
    void aboutAuthorshipLine()
    {
        TAbout about;
        const QLabel* heading = about.Label1;
        const QLabel* text = about.Label2;
        QCOMPARE(heading->font().family(), u"Tahoma"_s);
        QCOMPARE(heading->font().pixelSize(), 13);
        QVERIFY(heading->font().bold());
        QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(text->font().family(), u"Tahoma"_s);
        QCOMPARE(text->font().pixelSize(), 11);
        QVERIFY(!text->font().bold());
        QCOMPARE(text->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(text->x(), 106);
        QVERIFY(!text->text().isEmpty());
        QVERIFY(heading->geometry().right() < text->x());
        QCOMPARE(heading->y() + QFontMetrics(heading->font()).ascent(),
            text->y() + QFontMetrics(text->font()).ascent());
    }

    // The pictures are decoded when a window is first shown, not when it is
    // created at start-up nor when the main window that owns it is shown.
    void pictureDecodedWhenFirstShown_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("Form2") << u"Form2"_s;
        QTest::newRow("About") << u"About"_s;
    }

    void pictureDecodedWhenFirstShown()
    {
        QFETCH(QString, which);
        QWidget owner;
        const auto window = CreateWindow(which);
        window->setParent(&owner, window->windowFlags());
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        const auto& dialog = static_cast<const TPictureDialog&>(*window);
        QVERIFY(!dialog.PictureDecoded());
        QVERIFY(Image1(*window)->pixmap().isNull());
        window->show();
        QVERIFY(dialog.PictureDecoded());
        QVERIFY(!Image1(*window)->pixmap().isNull());
    }

    void picturesShown_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QSize>("pictureSize");
        QTest::newRow("Form2") << u"Form2"_s << QSize(578, 899);
        QTest::newRow("About") << u"About"_s << QSize(425, 462);
    }

    void picturesShown()
    {
        QFETCH(QString, which);
        QFETCH(QSize, pictureSize);
        const auto window = CreateWindow(which);
        QVERIFY(Image1(*window)->pixmap().isNull());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(PictureError(*window), QString());
        QCOMPARE(Image1(*window)->pixmap().size(), pictureSize);
        QVERIFY(!Image1(*window)->hasScaledContents());
    }

    // The window shows the picture unscaled from the control's top-left
    // corner: window pixel (x, y) is picture pixel (x - control x, y).
    void pictureUnscaledAndClipped_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QPoint>("windowPixel");
        QTest::addColumn<QPoint>("picturePixel");
        const QString form2 = u":/pictures/form2.jpg"_s;
        const QString about = u":/pictures/about.jpg"_s;
        QTest::newRow("Form2 top left") << u"Form2"_s << form2 << QPoint(0, 0) << QPoint(0, 0);
        QTest::newRow("Form2 title") << u"Form2"_s << form2 << QPoint(290, 140) << QPoint(290, 140);
        QTest::newRow("Form2 last shown")
            << u"Form2"_s << form2 << QPoint(571, 888) << QPoint(571, 888);
        QTest::newRow("About top left") << u"About"_s << about << QPoint(0, 0) << QPoint(8, 0);
        QTest::newRow("About nitrogen")
            << u"About"_s << about << QPoint(204, 175) << QPoint(212, 175);
        QTest::newRow("About last shown")
            << u"About"_s << about << QPoint(391, 416) << QPoint(399, 416);
    }

    void pictureUnscaledAndClipped()
    {
        QFETCH(QString, which);
        QFETCH(QString, picture);
        QFETCH(QPoint, windowPixel);
        QFETCH(QPoint, picturePixel);
        const auto window = CreateWindow(which);
        window->show();
        const QImage shown = window->grab().toImage();
        const QImage source = DecodeJpeg(PictureResource(picture));
        QCOMPARE(QColor(shown.pixel(windowPixel)), QColor(source.pixel(picturePixel)));
    }

    // Below the picture control the window shows its own face, not the rest
    // of the picture.
    void pictureCutOffBelowTheControl()
    {
        TAbout about;
        about.show();
        const QImage shown = about.grab().toImage();
        const QColor face = about.palette().color(QPalette::Window);
        QCOMPARE(QColor(shown.pixel(200, 420)), face);
        TForm2 form2;
        form2.show();
        QCOMPARE(QColor(form2.grab().toImage().pixel(300, 890)),
            form2.palette().color(QPalette::Window));
    }

    void okClosesAbout()
    {
        TAbout about;
        bool shown = false;
        bool closedByOk = false;
        QTimer::singleShot(0, &about, [&] {
            shown = about.isVisible();
            QTest::mouseClick(about.Button1, Qt::LeftButton);
            closedByOk = !about.isVisible();
            if (!closedByOk)
                about.reject(); // let exec() return so that the failure is reported
        });
        about.exec();
        QVERIFY(shown);
        QVERIFY(closedByOk);
    }

    // A picture that cannot be decoded: the window is still built, its image
    // is empty, and the error reaches the application's error box from the
    // event loop.
    void damagedPicture_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<QString>("reason");
        const QByteArray about = PictureResource(u":/pictures/about.jpg"_s);
        QTest::newRow("Form2 empty") << u"Form2"_s << QByteArray() << u"Empty input file"_s;
        QTest::newRow("Form2 text")
            << u"Form2"_s << QByteArray("no picture") << u"Not a JPEG file"_s;
        QTest::newRow("About truncated")
            << u"About"_s << about.left(about.size() / 3) << u"Premature end of JPEG file"_s;
    }

    void damagedPicture()
    {
        QFETCH(QString, which);
        QFETCH(QByteArray, picture);
        QFETCH(QString, reason);
        const auto window = CreateWindow(which, &picture);
        QVERIFY(PictureError(*window).isEmpty());
        window->show();
        QVERIFY(Image1(*window)->pixmap().isNull());
        QVERIFY(PictureError(*window).startsWith(u"Cannot read picture: "_s));
        QVERIFY(PictureError(*window).contains(reason));
        QVERIFY(shownErrors_.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(shownErrors_.size(), 1);
        QVERIFY(shownErrors_.front().startsWith(PictureError(*window)));
        QCOMPARE(window->objectName(), which);
        QVERIFY(window->maximumSize() == window->minimumSize());
    }

    void applicationIcon()
    {
        const QIcon icon = ApplicationIcon();
        QVERIFY(!icon.isNull());
        const QList<QSize> sizes = icon.availableSizes();
        QVERIFY(sizes.contains(QSize(64, 64)));
        QVERIFY(sizes.contains(QSize(256, 256)));
        QCOMPARE(icon.pixmap(QSize(32, 32)).size(), QSize(32, 32));
    }

private:
    QStringList shownErrors_;
};

QTEST_MAIN_WRAPPER(TstInfoWindows, QTEST_QAPP_SETUP(TApplication))
#include "tst_info_windows.moc"
