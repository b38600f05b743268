/*
 * Loads the qtbase_hr catalogue from Qt's own translations folder and hands it to the application;
 * a static pointer remembers the success, so later calls return at once.
 */
#include "shell/PrijevodQta.h"

#include "shell/ProgramskiZapisnik.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace shell {

bool UcitajPrijevodQta() {
    // One translator for the application's whole life, installed once however often a
    // session is made.
    static QTranslator* prijevod = nullptr;
    if (prijevod)
        return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    const QString mapa = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!t->load(QStringLiteral("qtbase_hr"), mapa)) {
        delete t;
        ZapisiDogadaj(QStringLiteral("UPOZORENJE"),
                      QStringLiteral("Hrvatski tekstovi Qt-ovih dijaloga (qtbase_hr.qm) nisu pronađeni u %1; "
                                     "dijalozi za odabir datoteka ostaju na engleskom.")
                          .arg(mapa));
        return false;
    }
    QCoreApplication::installTranslator(t);
    // Set only after a successful load: after a failure it stays null, and the next call tries,
    // and logs, again.
    prijevod = t;
    return true;
}

} // namespace shell
