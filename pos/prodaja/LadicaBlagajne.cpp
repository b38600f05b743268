#include "pos/prodaja/LadicaBlagajne.h"

#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/JezikPredloska.h"
#include "platform/rtl/TextClean.h"
#include "shell/CommonPrint.h"

#include <QStringEncoder>

namespace pos::prodaja {

QString DatotekaLadice() {
    // Characters file names forbid (path separators among them) are left out of the login
    // name, so the file stays in the report folder.
    const framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    return env.reportFolder() + QStringLiteral("Ladica_") + rtl::UkloniZnakoveNazivaDatoteke(env.userName) +
           QStringLiteral(".txt");
}

void OtvoriLadicuBlagajne(ado::TADOConnection& conn, const PrinteriRadnogMjesta& printeri) {
    // The tags' bytes of 128 and above stand as the characters code page 1250 gives them, so
    // they go back through that code page (Latin-1 would make them "?").
    shell::OtvoriLadicu(conn, printeri.OznakaPosPrintera, printeri.IndexPosPrintera, DatotekaLadice(),
                        [](const QString& kod) {
                            QStringEncoder cp1250("windows-1250");
                            return QByteArray(
                                cp1250.encode(funkcije::JezikPredloska::ZamijeniOznakePisaca(kod, false)));
                        });
}

} // namespace pos::prodaja
