// Welmo, the main program: the session (data module, main window, every service and the
// modules), then the main window, whose first show runs the start-up sequence (login,
// business entity, ribbon); the event loop runs until the main window closes.
#include "apps/welmo/Sesija.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("KW-ERP WELMO");
    QApplication::setApplicationDisplayName("KW-ERP WELMO");
    QApplication::setApplicationVersion(WELMO_VERSION);
    welmo::Sesija sesija(app.arguments().mid(1));
    return sesija.izvrsi();
}
