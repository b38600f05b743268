#include "tools/tabloimport/TfrmUvozTablica.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("UVOZ TABLICA");
    tabloimport::TfrmUvozTablica prozor;
    prozor.show();
    return QApplication::exec();
}
