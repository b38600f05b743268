#include "tools/scriptlift/TfrmNadogradnjaBaze.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Nadogradnja baze");
    scriptlift::TfrmNadogradnjaBaze prozor;
    prozor.show();
    prozor.FormShow();
    return QApplication::exec();
}
