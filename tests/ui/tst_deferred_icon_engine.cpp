// The program icon with its files read on first need: every pixmap, size
// and painting is the one Qt's own file icon gives for the same files, and a
// file is not read before a pixmap is asked for.
#include "ui/app_icon.h"
#include "ui/application.h"
#include "ui/deferred_icon_engine.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The program icon's files as Qt's file icon reads them, all at once.
QIcon EagerIcon()
{
    QIcon icon;
    icon.addFile(u":/icons/r717-64.png"_s, QSize(64, 64));
    icon.addFile(u":/icons/r717-256.png"_s, QSize(256, 256));
    return icon;
}

QImage Painted(const QIcon& icon, const QSize& canvas, const QRect& rect, QIcon::Mode mode)
{
    QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, rect, Qt::AlignCenter, mode);
    return image;
}

} // namespace

Q_DECLARE_METATYPE(QIcon::Mode)

class TstDeferredIconEngine : public QObject {
    Q_OBJECT

private slots:
    void sameAsFileIcon_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QIcon::Mode>("mode");
        const QSize sizes[] = {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64),
            QSize(65, 65), QSize(100, 40), QSize(128, 128), QSize(256, 256), QSize(300, 300)};
        for (const QSize& size : sizes) {
            QTest::addRow("%dx%d normal", size.width(), size.height()) << size << QIcon::Normal;
            QTest::addRow("%dx%d disabled", size.width(), size.height()) << size << QIcon::Disabled;
        }
    }

    void sameAsFileIcon()
    {
        QFETCH(QSize, size);
        QFETCH(QIcon::Mode, mode);
        const QIcon eager = EagerIcon();
        const QIcon deferred = ApplicationIcon();
        QCOMPARE(deferred.actualSize(size, mode), eager.actualSize(size, mode));
        QCOMPARE(deferred.pixmap(size, mode).toImage(), eager.pixmap(size, mode).toImage());
        const QSize canvas = size + QSize(10, 6);
        const QRect rect(QPoint(3, 2), size);
        QCOMPARE(Painted(deferred, canvas, rect, mode), Painted(eager, canvas, rect, mode));
    }

    void availableSizesAsFileIcon_data()
    {
        QTest::addColumn<QIcon::Mode>("mode");
        QTest::addColumn<QIcon::State>("state");
        QTest::newRow("normal, off") << QIcon::Normal << QIcon::Off;
        QTest::newRow("normal, on") << QIcon::Normal << QIcon::On;
        QTest::newRow("disabled, off") << QIcon::Disabled << QIcon::Off;
        QTest::newRow("active, off") << QIcon::Active << QIcon::Off;
    }

    void availableSizesAsFileIcon()
    {
        QFETCH(QIcon::Mode, mode);
        QFETCH(QIcon::State, state);
        QCOMPARE(
            ApplicationIcon().availableSizes(mode, state), EagerIcon().availableSizes(mode, state));
        QVERIFY(!ApplicationIcon().isNull());
    }

    // A file written after the icon was made is still found: nothing was read
    // when the icon was made.
    void fileReadWhenFirstNeeded()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(u"late.png"_s);
        const QIcon icon = DeferredIcon({{path, QSize(64, 64)}});
        QImage picture(64, 64, QImage::Format_ARGB32);
        picture.fill(QColor(10, 200, 30));
        QVERIFY(picture.save(path));
        QCOMPARE(icon.pixmap(QSize(64, 64)).toImage().pixel(5, 5), QColor(10, 200, 30).rgb());
    }

    void withoutFilesIsNull()
    {
        const QIcon icon = DeferredIcon({});
        QVERIFY(icon.isNull());
        QVERIFY(icon.pixmap(QSize(32, 32)).isNull());
    }
};

QTEST_MAIN_WRAPPER(TstDeferredIconEngine, QTEST_QAPP_SETUP(TApplication))
#include "tst_deferred_icon_engine.moc"
