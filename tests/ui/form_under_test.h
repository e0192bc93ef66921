#pragma once
// The real main window, shown and active on the offscreen platform, with the
// beep and the error box replaced by recorders.
#include "ui/beep.h"
#include "ui/error_box.h"
#include "ui/main_window.h"
#include "ui/number_edit.h"

#include <QApplication>
#include <QStringList>
#include <QTest>

#include <memory>

class FormUnderTest
{
public:
    FormUnderTest()
        : form(std::make_unique<TForm1>())
    {
        SetBeepHandler([this] { ++beeps; });
        SetErrorBoxPresenter([this](const QString& text) { errors << text; });
        form->show();
        QApplication::setActiveWindow(form.get());
    }

    ~FormUnderTest()
    {
        SetBeepHandler({});
        SetErrorBoxPresenter({});
    }

    bool WaitUntilActive() { return QTest::qWaitForWindowActive(form.get()); }

    NumberEdit& Field(int number) const
    {
        return *form->findChild<NumberEdit*>(QStringLiteral("Edit%1").arg(number));
    }

    // Types the keys into the field as the user would, the field focused.
    void Type(NumberEdit& field, const QString& keys)
    {
        field.setFocus();
        QTest::keyClicks(&field, keys);
    }

    std::unique_ptr<TForm1> form;
    int beeps = 0;
    QStringList errors;
};
