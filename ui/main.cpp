#include "ui/about_window.h"
#include "ui/app_icon.h"
#include "ui/app_settings.h"
#include "ui/application.h"
#include "ui/diagram_prefetch.h"
#include "ui/first_frame_exit.h"
#include "ui/form2.h"
#include "ui/language.h"
#include "ui/main_window.h"

#include <memory>

// No command-line arguments are read; the language last chosen is applied
// before any window is made. The diagram's curves are started on a second thread, the main window
// is created, taking them, and shown; the two information windows, hidden
// until a "Справка" command shows them, are created right after its first
// frame, since nothing of theirs is in it. All three live until the program
// ends, which it does when the main window closes.
int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    StartDiagramPrefetch(StoredModel());
    TApplication::setWindowIcon(ApplicationIcon());
    ApplyLanguage(StoredLanguageChoice(), false);
    TForm1 Form1;
    // Declared after Form1, so destroyed before their parent.
    std::unique_ptr<TForm2> Form2;
    std::unique_ptr<TAbout> About;
    AfterFirstPaint(*Form1.Chart1, [&] {
        RunHandler([&] {
            Form2 = std::make_unique<TForm2>(&Form1);
            About = std::make_unique<TAbout>(&Form1);
            Form1.SetInformationWindows(*Form2, *About);
        });
    });
    // Watching last, it acts first: a measured start ends at the first frame,
    // before the information windows are made.
    ExitAfterFirstFrameIfAsked(*Form1.Chart1);
    Form1.show();
    return application.exec();
}
