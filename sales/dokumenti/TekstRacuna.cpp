/*
 * Prints a sales receipt as text: the report environment names the receipt printer, the shared
 * receipt engine builds the text, and the report writer puts the copies in one file that is sent
 * to that printer. The settings functions tell the caller how many copies to ask for and whether a
 * document kind prints as text or HTML.
 */
#include "sales/dokumenti/TekstRacuna.h"

#include "framework/Upit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/Tablice.h"
#include "shell/CommonPrint.h"

namespace sales::dokumenti {

int BrojPrimjerakaGotovinskihRacuna(ado::TADOConnection& conn) {
    const int n =
        framework::Skalar(
            conn,
            QStringLiteral("SELECT p.BrojPrimjerakaGotovinskihRacuna FROM FakturiranjePostavke p "
                           "WHERE p.UserID = :uid AND p.BrojPrimjerakaGotovinskihRacuna IS NOT NULL LIMIT 1"),
            {{QStringLiteral("uid"), framework::UidKorisnika(conn)}})
            .toInt();
    // No settings row gives 0 here, so a missing, zero or negative number of copies becomes 1.
    return n > 0 ? n : 1;
}

bool IspisujeHtmlNaPosPrinter(ado::TADOConnection& conn, const QString& dokumentFakturiranjaID) {
    if (dokumentFakturiranjaID.isEmpty())
        return false;
    const QString v = funkcije::DohvatiPodatakKolone(conn, QStringLiteral("FakturiranjeDokumenti"),
                                                     QStringLiteral("IspisiHtmlNaPosPrinter"),
                                                     QStringLiteral("ID"), dokumentFakturiranjaID);
    // The column arrives as text, and a true value is accepted both as "True" in either case and
    // as "1".
    return v.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 || v == QLatin1String("1");
}

bool IspisujeTekstNaPosPrinter(ado::TADOConnection& conn, const QString& dokumentFakturiranjaID) {
    return framework::izvjestaj::reportEnvironment().indexPosPrintera >= 0 &&
           !IspisujeHtmlNaPosPrinter(conn, dokumentFakturiranjaID);
}

funkcije::OpcijeTekstaRacuna OpcijeTekstaProdaje(bool bezIznosa, bool ladica) {
    funkcije::OpcijeTekstaRacuna op;
    op.prefiksTablice = QStringLiteral("Fakturiranje");
    op.bezIznosa = bezIznosa;
    op.ladica = ladica;
    return op;
}

bool IspisiTekstRacunaNaPOSPrinter(ado::TADOConnection& conn, const QString& zaglavljeID, int kopija,
                                   bool izdavanje, bool bezIznosa) {
    const framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    if (env.indexPosPrintera < 0)
        return false;
    const funkcije::OkruzenjeTekstaRacuna o = funkcije::OkruzenjeTekstaRacunaPrograma();
    // Built whole before the file is opened: a template that cannot be read prints nothing. The
    // copies after the first are the same text without the drawer.
    const QString kopijaBezLadice =
        funkcije::FormirajTekstRacuna(conn, o, zaglavljeID, OpcijeTekstaProdaje(bezIznosa));
    // The text with the drawer is built only for a receipt being issued; a reprint uses the plain
    // text for its first copy too.
    const QString prvi =
        izdavanje ? funkcije::FormirajTekstRacuna(conn, o, zaglavljeID, OpcijeTekstaProdaje(bezIznosa, true))
                  : kopijaBezLadice;
    framework::izvjestaj::RepBegin(1, true);
    // With kopija = 3 the file gets prvi once and kopijaBezLadice twice; 0 or less still writes
    // one copy.
    for (int i = 0; i < qMax(1, kopija); ++i)
        framework::izvjestaj::RepWrite(i == 0 ? prvi : kopijaBezLadice, false);
    // The file is closed before it is handed to the printer, so that the text is complete on disk.
    framework::izvjestaj::RepClose(nullptr, true);
    return shell::IspisiDatotekuNaPrinter(env.reportFile(true), env.indexPosPrintera);
}

} // namespace sales::dokumenti
