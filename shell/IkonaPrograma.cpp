/*
 * Builds one icon from five square PNG resources, 16 to 256 pixels, and sets it as the
 * application-wide window icon.
 */
#include "shell/IkonaPrograma.h"

#include <QApplication>

namespace shell {

QIcon IkonaPrograma() {
    QIcon ikona;
    for (int velicina : {16, 32, 48, 64, 256})
        ikona.addFile(QStringLiteral(":/welmo/welmo-%1.png").arg(velicina), QSize(velicina, velicina));
    return ikona;
}

void PostaviIkonuPrograma() {
    QApplication::setWindowIcon(IkonaPrograma());
}

} // namespace shell
