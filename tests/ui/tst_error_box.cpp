#include "ui/application.h"
#include "ui/error_box.h"

#include <QEvent>
#include <QTest>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// An object whose event handling fails part-way, as a handler may.
class FailingHandler : public QObject {
public:
    int started = 0;
    int finished = 0;

    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ++started;
        if (started == 1)
            throw std::runtime_error("'-' is not a valid floating point value");
        ++finished;
        return true;
    }
};

} // namespace

class TstErrorBox : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        shown_.clear();
        SetErrorBoxPresenter([this](const QString& text) { shown_ << text; });
    }

    void cleanup() { SetErrorBoxPresenter({}); }

    void fullStopRule_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char* name, const QString& message, const QString& shown) {
            QTest::newRow(name) << message << shown;
        };
        row("empty", QString(), QString());
        row("letter", u"Floating point overflow"_s, u"Floating point overflow."_s);
        row("full stop", u"Done."_s, u"Done."_s);
        row("space", u"Done "_s, u"Done "_s);
        row("hyphen", u"value -"_s, u"value -"_s);
        row("comma", u"a,"_s, u"a,"_s);
        row("exclamation", u"Stop!"_s, u"Stop!"_s);
        row("quote", u"'x'"_s, u"'x'"_s);
        row("slash sorts after", u"a/"_s, u"a/."_s);
        row("digit", u"code 7"_s, u"code 7."_s);
        row("Cyrillic", u"Ошибка"_s, u"Ошибка."_s);
        row("lone full stop", u"."_s, u"."_s);
    }

    void fullStopRule()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBoxText(message), shown);
        ShowErrorBox(message);
        QCOMPARE(shown_, QStringList {shown});
    }

    // An error escaping a handler ends that handler, is shown once, and the
    // program goes on delivering events.
    void uncaughtErrorIsShownAndTheProgramGoesOn()
    {
        FailingHandler handler;
        QEvent first(QEvent::User);
        QCoreApplication::sendEvent(&handler, &first);
        QCOMPARE(shown_, QStringList {u"'-' is not a valid floating point value."_s});
        QCOMPARE(handler.finished, 0);

        QEvent second(QEvent::User);
        QVERIFY(QCoreApplication::sendEvent(&handler, &second));
        QCOMPARE(handler.finished, 1);
        QCOMPARE(shown_.size(), 1);
    }

    // A handler run outside the event loop, such as the window's creation,
    // reports its error the same way.
    void runHandlerReportsAnEscapingError()
    {
        int steps = 0;
        const bool completed = RunHandler([&] {
            ++steps;
            throw std::overflow_error("Floating point overflow");
        });
        QVERIFY(!completed);
        QCOMPARE(steps, 1);
        QCOMPARE(shown_, QStringList {u"Floating point overflow."_s});
        QVERIFY(RunHandler([&] { ++steps; }));
        QCOMPARE(steps, 2);
        QCOMPARE(shown_.size(), 1);
    }

    void errorBoxCaptionIsTheApplicationTitle()
    {
        QCOMPARE(ApplicationTitle(), u"R717 Аммиак"_s);
        QCOMPARE(QCoreApplication::applicationName(), u"R717 Аммиак"_s);
    }

private:
    QStringList shown_;
};

QTEST_MAIN_WRAPPER(TstErrorBox, QTEST_QAPP_SETUP(TApplication))
#include "tst_error_box.moc"
