#include "ui/about_window.h"
#include "ui/app_icon.h"
#include "ui/application.h"
#include "ui/first_frame_exit.h"
#include "ui/form2.h"
#include "ui/main_window.h"

// No command-line arguments are read; nothing is loaded at start or saved at
// exit. The main window is created first, then the two information windows,
// hidden until a "Справка" command shows them; all three live until the
// program ends, which it does when the main window closes.
int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    TApplication::setWindowIcon(ApplicationIcon());
    TForm1 Form1;
    TForm2 Form2(&Form1);
    TAbout About(&Form1);
    Form1.SetInformationWindows(Form2, About);
    ExitAfterFirstFrameIfAsked(*Form1.Chart1);
    Form1.show();
    return application.exec();
}
