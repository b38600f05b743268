#include "tools/schemalift/TfrmSchemaLiftMain.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("SCHEMALIFT");
    schemalift::TfrmSchemaLiftMain prozor;
    prozor.show();
    return QApplication::exec();
}
