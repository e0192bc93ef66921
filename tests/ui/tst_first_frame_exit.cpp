// The first-frame hook of the start-up measurement: the action runs once,
// after the widget's first paint and never before it, and only "1" in
// R717_EXIT_AFTER_FIRST_FRAME asks for the exit.
#include "ui/application.h"
#include "ui/first_frame_exit.h"

#include <QTest>
#include <QWidget>

namespace {

class CountingWidget : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

class TstFirstFrameExit : public QObject {
    Q_OBJECT

private slots:
    void actionRunsOnceAfterFirstPaint()
    {
        CountingWidget widget;
        widget.resize(40, 30);
        QList<int> paintsSeen;
        AfterFirstPaint(widget, [&] { paintsSeen << widget.paints; });
        QCoreApplication::processEvents();
        QVERIFY(paintsSeen.isEmpty());

        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QTRY_COMPARE(paintsSeen.size(), 1);
        QVERIFY(paintsSeen.front() >= 1);

        widget.repaint();
        widget.update();
        QCoreApplication::processEvents();
        QCOMPARE(paintsSeen.size(), 1);
        QVERIFY(widget.paints >= 2);
    }

    void actionsOfOneWidgetRunLastWatchedFirst()
    {
        CountingWidget widget;
        QStringList order;
        AfterFirstPaint(widget, [&] { order << QStringLiteral("first watch"); });
        AfterFirstPaint(widget, [&] { order << QStringLiteral("second watch"); });
        widget.show();
        QTRY_COMPARE(order.size(), 2);
        QCOMPARE(
            order, (QStringList {QStringLiteral("second watch"), QStringLiteral("first watch")}));
    }

    void exitAskedOnlyByOne_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("asked");
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("yes") << QByteArray("yes") << false;
        QTest::newRow("2") << QByteArray("2") << false;
    }

    void exitAskedOnlyByOne()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, asked);
        qputenv("R717_EXIT_AFTER_FIRST_FRAME", value);
        QCOMPARE(ExitAfterFirstFrameAsked(), asked);
        qunsetenv("R717_EXIT_AFTER_FIRST_FRAME");
        QVERIFY(!ExitAfterFirstFrameAsked());
    }

    // Without the variable the hook leaves the widget alone: this process
    // goes on past the first frame.
    void withoutTheVariableNothingHappens()
    {
        qunsetenv("R717_EXIT_AFTER_FIRST_FRAME");
        CountingWidget widget;
        ExitAfterFirstFrameIfAsked(widget);
        QVERIFY(widget.children().isEmpty());
        widget.show();
        QTRY_VERIFY(widget.paints >= 1);
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN_WRAPPER(TstFirstFrameExit, QTEST_QAPP_SETUP(TApplication))
#include "tst_first_frame_exit.moc"
