/*
 * Decides whether a till day may be closed and then closes it. The two checks return the text of a
 * refusal, or an empty string to go on; Zakljuci does the writing and reports the outcome as an
 * IshodZakljucka. Its steps run inside one transaction in a fixed order: lock the day, mark the
 * status row, give the sales document its status, store the cash split.
 */
#include "pos/zakljucak/ZakljucakBlagajne.h"

#include "funkcije/DopusteniPut.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/StatusBlagajne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/rtl/SqlLiteral.h"
#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/prodaja/Transakcija.h"
#include "pos/zakljucak/SaldoBlagajne.h"
#include "shell/CommonSql.h"

#include <stdexcept>

namespace pos::zakljucak {

// The first failing check gives the message, so the order matters: a closing limited to one worker
// or shift is refused as such before anyone asks which worker or shift was meant. Text of blanks
// only counts as not chosen. The receipt range is checked for a balance only; a closing passes
// with rasponBrojeva set and both numbers empty.
QString ProvjeriOpcijeSalda(const OpcijeSalda& o) {
    if (o.PoslovnaJedinicaNaziv.trimmed().isEmpty())
        return QStringLiteral("Nije izabrana poslovna jedinica.");
    if (o.BlagajnaOznaka.trimmed().isEmpty())
        return QStringLiteral("Nije izabrana blagajna.");
    if (!o.datumIspravan)
        return QStringLiteral("Neispravan datum.");
    if (o.zakljucak && (o.jedanDjelatnik || o.jednaSmjena))
        return QStringLiteral("Za zaključak blagajne ne mogu postojati uvjeti za djelatnika ili smjenu.");
    if (o.jedanDjelatnik && o.DjelatnikOznaka.trimmed().isEmpty())
        return QStringLiteral("Nije izabran djelatnik.");
    if (o.jednaSmjena && o.SmjenaOznaka.trimmed().isEmpty())
        return QStringLiteral("Nije izabrana smjena.");
    // A range needs a receipt at each end (none when the day has no cash receipts).
    if (!o.zakljucak && o.rasponBrojeva && (o.OdBroja.trimmed().isEmpty() || o.DoBroja.trimmed().isEmpty()))
        return QString::fromUtf8("Nije izabran raspon brojeva računa.");
    return {};
}

// brojPrekinutih is counted by the caller. With 2 interrupted receipts the refusal comes back
// without the database being asked; with 0 the answer depends on whether all of the day's receipts
// are closed.
QString ProvjeriRacuneZaZakljucak(ado::TADOConnection& conn, const UvjetiSalda& u, int brojPrekinutih) {
    if (brojPrekinutih > 0)
        return QStringLiteral("Za izabranu POS blagajnu i datum postoje nezavršeni računi!\r\n\r\n"
                              "Zaključak POS blagajne nije omogućen. \r\n\r\n"
                              "Prije zaključivanja blagajne završite prekinute račune\r\n"
                              "ili ih obrišite [POS - Posebne obrade - Oslobodi pozicije].");
    if (!funkcije::SviPOSRacuniZakljuceni(conn, u.RadnaOrganizacijaID, u.PoslovnaJedinicaID, u.BlagajnaID,
                                          u.Datum))
        return QStringLiteral("Za izabranu POS blagajnu i datum nisu zaključeni svi računi!\r\n\r\n"
                              "Zaključak POS blagajne nije omogućen.");
    return {};
}

// With bioZakljucen true, both the marking and the cash split are skipped, even if gotovina is
// given; only the sales document is processed again. A failed cash write throws out of the lambda,
// so the steps before it do not stand either.
IshodZakljucka ZakljucakBlagajne::Zakljuci(const UvjetiSalda& u, bool bioZakljucen,
                                           const std::optional<funkcije::GotovinaBlagajne>& gotovina) {
    // The day is a half-open range, so rows with a time of day count too: 14 January runs from its
    // midnight up to, but not including, 15 January. The text already opens the WHERE, so further
    // conditions must be appended with AND.
    const QString dan = " WHERE PoslovnaJedinicaID = " + prodaja::KljucIliNull(u.PoslovnaJedinicaID) +
                        " AND POSBlagajnaID = " + prodaja::KljucIliNull(u.BlagajnaID) +
                        " AND Datum >= " + shell::SQLDatum(u.Datum, true) + " AND Datum < " +
                        shell::SQLDatum(u.Datum.addDays(1), true);
    return prodaja::UTransakciji(conn_, [&] {
        // Receipts being issued into the day end first; later ones find it closed.
        funkcije::ZakljucajDanPOSBlagajne(conn_, u.PoslovnaJedinicaID, u.BlagajnaID, u.Datum, true);
        // A status row whose Zakljucena is NULL counts as open, through the COALESCE in the
        // update.
        if (!bioZakljucen) {
            // Only the workstation that still finds the day open marks it: a second one waits for
            // the first's row lock and then finds nothing left to mark.
            const int oznaceno = conn_.Execute(
                "UPDATE POSBlagajnaStatusiBlagajne SET Zakljucena = 1, UpdateTime = localtimestamp" + dan +
                " AND COALESCE(Zakljucena, 0) = 0");
            // No row marked has two possible causes, told apart by counting again without the open
            // condition: a row that exists was closed meanwhile, no row means the day has no
            // status. Both return before the sales document is touched.
            if (oznaceno == 0) {
                const bool postoji =
                    conn_.ExecuteScalar("SELECT COUNT(*) FROM POSBlagajnaStatusiBlagajne" + dan).toInt() > 0;
                return postoji ? IshodZakljucka::ZakljucioDrugi : IshodZakljucka::BezStatusa;
            }
        }
        // The inner SELECT picks one document of the till's default type for this organisation,
        // unit and day, the lowest Broj first and then the lowest ID. If none fits, the comparison
        // is with NULL, no row changes and the closing still goes on. The EXISTS keeps the old
        // status when there is no 'Z' row in StatusiKnjizenja; without it the subquery would put
        // NULL into StatusKnjizenjaID.
        conn_.Execute(
            "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = (SELECT ID FROM StatusiKnjizenja WHERE "
            "Oznaka = "
            "'Z' LIMIT 1) WHERE ID = (SELECT f.ID FROM FakturiranjeZaglavlja f JOIN POSBlagajnaBlagajne b ON "
            "b.ID = " +
            prodaja::KljucIliNull(u.BlagajnaID) +
            " AND f.DokumentFakturiranjaID = b.DefDokumentFakturiranjaID" +
            " WHERE f.RadnaOrganizacijaID = " + prodaja::KljucIliNull(u.RadnaOrganizacijaID) +
            " AND f.PoslovnaJedinicaID = " + prodaja::KljucIliNull(u.PoslovnaJedinicaID) +
            " AND f.Datum >= " + shell::SQLDatum(u.Datum, true) + " AND f.Datum < " +
            shell::SQLDatum(u.Datum.addDays(1), true) +
            // The day's document the till still books into: one posted during the day keeps its
            // status.
            " AND welmo_putevi.PutPrimaDokument(" +
            rtl::QuotedStr(funkcije::NazivPuta(funkcije::DopusteniPut::KnjizenjeRacunaBlagajne)) +
            ", f.ID) ORDER BY f.Broj, f.ID LIMIT 1) AND EXISTS (SELECT 1 FROM StatusiKnjizenja WHERE Oznaka "
            "= "
            "'Z')");
        // The cash split belongs to the closing: when it is not written, nothing is.
        if (gotovina && !bioZakljucen &&
            !funkcije::UpisiGotovinuUStatuseBlagajne(conn_, u.PoslovnaJedinicaID, {}, u.BlagajnaID, *gotovina,
                                                     u.Datum))
            throw std::runtime_error("Neuspjeli upis gotovine u status blagajne.");
        return bioZakljucen ? IshodZakljucka::PonovljenZakljucak : IshodZakljucka::Zakljucen;
    });
}

} // namespace pos::zakljucak
