#include "ui/about_window.h"
#include "ui/app_icon.h"
#include "ui/application.h"
#include "ui/form2.h"
#include "ui/language.h"
#include "ui/main_window.h"

// No command-line arguments are read; the language last chosen is applied
// before any window is made. The main window is created first, then the two information windows,
// hidden until a "Справка" command shows them; all three live until the
// program ends, which it does when the main window closes.
int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    TApplication::setWindowIcon(ApplicationIcon());
    ApplyLanguage(StoredLanguageChoice(), false);
    TForm1 Form1;
    TForm2 Form2(&Form1);
    TAbout About(&Form1);
    Form1.SetInformationWindows(Form2, About);
    Form1.show();
    return application.exec();
}
