// Welmo, the main program: the session (data module, main window, every service and the
// modules), then the main window, whose first show runs the start-up sequence (login,
// business entity, ribbon); the event loop runs until the main window closes.
#include "apps/welmo/Sesija.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QProcess>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    welmo::BrojeviSTockom();
    QApplication::setApplicationName("KW-ERP WELMO");
    QApplication::setApplicationVersion(WELMO_VERSION);
    const QStringList argumenti = app.arguments().mid(1);
    int kod = 0;
    {
        welmo::Sesija sesija(argumenti);
        kod = sesija.izvrsi();
    }
    // After the initial data of a new database the program starts again on the filled
    // tables; the new run asks for the login as any start does.
    if (shell::ProgramSePonovoPokrece() &&
        !QProcess::startDetached(QApplication::applicationFilePath(), argumenti))
        return 1;
    return kod;
}
