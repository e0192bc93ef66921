#include "ui/application.h"
#include "ui/main_window.h"

// No command-line arguments are read; nothing is loaded at start or saved at
// exit. Closing the main window ends the program.
int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
