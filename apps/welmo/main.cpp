// Welmo, the main program: the data module, then the main window, whose first show runs
// the start-up sequence (login, business entity, ribbon); the event loop runs until the
// main window closes.
#include "shell/CommandLine.h"
#include "shell/dmMain.h"
#include "shell/frmMain.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("KW-ERP WELMO");
    QApplication::setApplicationDisplayName("KW-ERP WELMO");
    shell::setCommandLine(shell::CommandLine(app.arguments().mid(1)));
    shell::TdmMain dm;
    int rc = 0;
    {
        shell::TfrmMain main;
        main.show();
        rc = shell::ProgramSeZavrsava() ? 0 : app.exec();
    }
    return rc;
}
