/*
 * Loads the settings of one till register, found by entity and register number, with a single
 * query. The caller gets either a filled structure or nothing together with a text in razlog. The
 * joined tables are optional in the query, so a gap in the master data does not hide the register;
 * the checks after the mapping decide which gaps refuse it.
 */
#include "pos/radninalozi/BlagajnaRadnogNaloga.h"

#include "pos/prodaja/SqlVrijednosti.h"

#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

namespace pos::radninalozi {

std::optional<BlagajnaRadnogNaloga> UcitajBlagajnuRadnogNaloga(ado::TADOConnection& conn,
                                                               const QString& RadnaOrganizacijaID, int oznaka,
                                                               QString& razlog) {
    // Must be cleared first: the end of the function takes any text in razlog as a failure, so an
    // old message would refuse a valid register.
    razlog.clear();
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // A register without a printer gets -1 as POSPrinterOznaka, which stays distinct from a
    // printer numbered 0. If several registers share the number, only the first row by name is
    // used.
    q.SQL.SetText(
        "SELECT B.ID, B.Oznaka, B.Naziv, B.RadnaOrganizacijaID, B.PoslovnaJedinicaID, "
        "B.DefDokumentFakturiranjaID, PJ.Naziv AS PoslovnaJedinicaNaziv, "
        "ISNULL(PJ.PovratnaNaknada, 0) AS PoslovnaJedinicaPovratnaNaknada, D.Oznaka AS DokumentOznaka, "
        "D.Naziv AS DokumentNaziv, "
        "ISNULL(P.Oznaka, -1) AS POSPrinterOznaka, B.DefDokZaduzenjaRadnogNalogaID, "
        "B.DefDokRazduzenjaRadnogNalogaID, ISNULL(B.IspisiKopijuRadnogNalogaSRekapitulacijom, 0) AS Kopija, "
        "ISNULL(B.GenerirajPosebanDokumentZaSvakiRadniNalog, 0) AS Poseban, "
        "ISNULL(B.GenerirajSamoDokumentZaduzenjaRadnogNaloga, 0) AS SamoZaduzenje, "
        "ISNULL(B.GenerirajPrimkuRadnogNaloga, 0) AS Primka, "
        "ISNULL(B.InicijalnoUkljuciMagnetniIdentifikatorDjelatnika, 0) AS Magnetni, "
        "ISNULL(B.PoIzdavanjuPosRacunaVratiNaProdajniCjenik, 0) AS Vrati "
        "FROM POSBlagajnaBlagajne B "
        "LEFT JOIN FakturiranjePoslovneJedinice PJ ON PJ.ID = B.PoslovnaJedinicaID "
        "LEFT JOIN FakturiranjeDokumenti D ON D.ID = B.DefDokumentFakturiranjaID "
        "LEFT JOIN POSPrinteri P ON P.ID = B.POSPrinterID "
        "WHERE B.RadnaOrganizacijaID = " +
        prodaja::KljucIliNull(RadnaOrganizacijaID) +
        " AND B.Oznaka = " + rtl::QuotedStr(QString::number(oznaka)) + " ORDER BY B.Oznaka, B.Naziv");
    q.Open();
    if (q.Eof()) {
        // The number is judged only after no row was found, so a register stored under 0 would
        // still load. Otherwise 0 is reported as a missing start parameter, -2 as a wrong one, and
        // 5 as a register not in the master data.
        if (oznaka == 0)
            razlog = QStringLiteral("U pozivu Welmoa nije definiran parametar /POS Blagajna.\r\n");
        else if (oznaka < 0)
            razlog = "U pozivu Welmoa neispravno je definiran parametar /POS Blagajna = " +
                     QString::number(oznaka) + "\r\n";
        else
            razlog = QString::fromUtf8("U matičnim podacima nije definirana POS blagajna s oznakom ") +
                     QString::number(oznaka) + "." + "\r\n";
        return std::nullopt;
    }
    BlagajnaRadnogNaloga b;
    // Both helpers read the current row by the aliases of the query, so renaming an alias there
    // means renaming it here. z turns any non-zero number into true.
    auto s = [&](const char* k) { return q.FieldByName(QString::fromLatin1(k)).AsString(); };
    auto z = [&](const char* k) { return q.FieldByName(QString::fromLatin1(k)).AsInteger() != 0; };
    b.ID = s("ID");
    b.BlagajnaOznaka = q.FieldByName("Oznaka").AsInteger();
    b.BlagajnaNaziv = s("Naziv");
    b.RadnaOrganizacijaID = s("RadnaOrganizacijaID");
    b.PoslovnaJedinicaID = s("PoslovnaJedinicaID");
    b.PoslovnaJedinicaNaziv = s("PoslovnaJedinicaNaziv");
    b.PoslovnaJedinicaPovratnaNaknada = z("PoslovnaJedinicaPovratnaNaknada");
    b.DefDokumentFakturiranjaID = s("DefDokumentFakturiranjaID");
    b.DokumentOznaka = s("DokumentOznaka");
    b.DokumentNaziv = s("DokumentNaziv");
    b.POSPrinterOznaka = q.FieldByName("POSPrinterOznaka").AsInteger();
    b.DefDokZaduzenjaRadnogNalogaID = s("DefDokZaduzenjaRadnogNalogaID");
    b.DefDokRazduzenjaRadnogNalogaID = s("DefDokRazduzenjaRadnogNalogaID");
    b.IspisiKopijuRadnogNalogaSRekapitulacijom = z("Kopija");
    b.GenerirajPosebanDokumentZaSvakiRadniNalog = z("Poseban");
    b.GenerirajSamoDokumentZaduzenjaRadnogNaloga = z("SamoZaduzenje");
    b.GenerirajPrimkuRadnogNaloga = z("Primka");
    b.InicijalnoUkljuciMagnetniIdentifikatorDjelatnika = z("Magnetni");
    b.PoIzdavanjuPosRacunaVratiNaProdajniCjenik = z("Vrati");
    // Each failing check replaces the one before: the last one is shown.
    if (b.PoslovnaJedinicaID.isEmpty())
        razlog = QString::fromUtf8(
            "U matičnim podacima POS blagajne nije definirana inicijalna poslovna jedinica.\r\n");
    if (b.DefDokRazduzenjaRadnogNalogaID.isEmpty())
        razlog = QString::fromUtf8(
            "U matičnim podacima POS blagajne nije definiran dokument razduženja radnog naloga.\r\n");
    // Tested last, so it wins: with both the premises and this document missing, the user sees
    // this text first and the other after correcting it.
    if (b.DefDokZaduzenjaRadnogNalogaID.isEmpty())
        razlog = QString::fromUtf8(
            "U matičnim podacima POS blagajne nije definiran dokument zaduženja radnog naloga.\r\n");
    // Only the three values above are required. A register without a default invoicing document or
    // a printer is still returned.
    if (!razlog.isEmpty())
        return std::nullopt;
    return b;
}

} // namespace pos::radninalozi
