/*
 * Recalculates selling prices for a new VAT rate and records the result as one document.
 * ProcitajStopu serves both the advance check and the run, which parses the typed rates again and
 * throws if they are unreadable. Stock and current prices are first collected in the temp table
 * zopp_zalihe, and a single INSERT then computes the old and new prices from it. Updating the
 * price list comes last, inside the same transaction, because it works from the ID of the finished
 * record.
 */
#include "sales/cjenik/GeneratorPromjenePoreza.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "fiskal/FiskalnoBrojenje.h"
#include "framework/Upit.h"
#include "funkcije/Dokumenti.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "shell/CommonSql.h"

#include <stdexcept>

namespace sales::cjenik {

namespace {

// Gives the start of a day, so the end of the period can be written as "before midnight of the
// following day" and documents carrying a time on the last day are included.
QDateTime ponocPoreza(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

} // namespace

// Unlike an amount of change, 0 is a legitimate rate, so failure is reported by the result and not
// by the value. "5,5" gives 5.5, while "5.5" gives 55 because dots are removed first. On failure
// stopa is still overwritten, with 0.
bool ProcitajStopu(const QString& tekst, double& stopa) {
    bool ok = false;
    stopa = shell::UkloniTocke(tekst.trimmed()).replace(',', '.').toDouble(&ok);
    return ok;
}

QString ProvjeriPromjenuPoreza(const PodaciPromjenePoreza& p, bool jedanDokument) {
    // A single blank is not an empty string, so a caller that tests isEmpty() stops even though
    // there is nothing to show. An invalid odDatuma is let through on purpose of the query, which
    // then starts from 1900.
    if (!p.doDatuma.isValid() || !p.datumZapisnika.isValid() || p.porezID.isEmpty() ||
        p.poslovnaJedinicaID.isEmpty())
        return QStringLiteral(" ");
    if (jedanDokument && p.dokumentID.isEmpty())
        return QStringLiteral("Nije izabran dokument.");
    double s = 0;
    // Only the success of parsing matters here; s is overwritten by the second call and then
    // discarded.
    if (!ProcitajStopu(p.staraStopa, s) || !ProcitajStopu(p.novaStopa, s))
        return QStringLiteral("Neispravno upisana stopa PDV-a.");
    return {};
}

// The same constant is passed both as the name of the kind and as its class. An empty result is
// handed to the caller, and the generator below turns it into an exception.
QString DokumentZapisnikaOPromjeniPDVa(ado::TADOConnection& conn) {
    funkcije::ZastavicaDokumenta z;
    z.Dugovni = true;
    z.Prodaja = true;
    return funkcije::DajIliDodajDokumentFakturiranja(conn, kZapisnikOPromjeniPDVa, kZapisnikOPromjeniPDVa,
                                                     true, QStringLiteral("ZOPP"), z);
}

// Failures leave as exceptions here, with no message field in the result. When no goods match, the
// result keeps its defaults: zero records, zero items and an empty zaglavljeID.
RezultatPromjenePoreza GenerirajZapisnikOPromjeniPoreza(ado::TADOConnection& conn,
                                                        const PodaciPromjenePoreza& p,
                                                        const RazgovorCjenika& r, const QDateTime& sada) {
    RezultatPromjenePoreza rez;
    double so = 0, sn = 0;
    // An unreadable rate at this point means the caller skipped ProvjeriPromjenuPoreza. Stopping
    // before any database work keeps a rate of 0 from being used by mistake.
    if (!ProcitajStopu(p.staraStopa, so) || !ProcitajStopu(p.novaStopa, sn))
        throw std::invalid_argument("GenerirajZapisnikOPromjeniPoreza: a rate is no number");
    const QString dokument = DokumentZapisnikaOPromjeniPDVa(conn);
    if (dokument.isEmpty())
        throw std::runtime_error("Nije uspjelo formiranje dokumenta Zapisnik o promjeni PDV-a.");
    const QDateTime D = ponocPoreza(p.datumZapisnika);
    // Decides which amount column of the goods is read into D: AmbalazaIznosPovratneNaknade when
    // the home currency on the record date is HRK, otherwise the column with the EUR suffix.
    const bool hrk = funkcije::OznakaDomaceValute(conn, D) == QStringLiteral("HRK");
    framework::UTransakciji(conn, [&] {
        // With this flag set, the goods' consumption tax rate enters the price calculation and its
        // ID and rate are stored on the items. Without it both columns stay NULL and the rate P is
        // ignored.
        const bool pnp =
            framework::Skalar(
                conn, "SELECT ISNULL(PorezNaPotrosnju, 0) FROM FakturiranjePoslovneJedinice WHERE ID = :pj",
                {{"pj", p.poslovnaJedinicaID}})
                .toInt() == 1;
        // Clears a table left on this connection before it is built again. The stock sums just the
        // movements between the two dates whose line carries the chosen VAT ID, and of the chosen
        // kind if one is given; services are left out. Within the price list the entry with the
        // highest RedniBroj wins, which fits lists that grow by appending. Goods without an entry
        // there get price 0. The consumption tax rate is the last one that started by the end of
        // the period.
        framework::Izvrsi(conn, "DROP TABLE IF EXISTS zopp_zalihe");
        // The stock per goods moved in the period, and its price in the unit's list of the latest
        // date not after the period's end.
        framework::Izvrsi(
            conn,
            "CREATE TEMP TABLE zopp_zalihe ON COMMIT DROP AS "
            "WITH zal AS (SELECT s.RobaID, SUM(CASE WHEN ISNULL(d.Ulazni, 0) = 1 THEN "
            "ISNULL(s.UlaznaKolicina, 0) ELSE "
            "0 END) - SUM(CASE WHEN ISNULL(d.Izlazni, 0) = 1 THEN ISNULL(s.IzlaznaKolicina, 0) ELSE 0 END) "
            "AS Stanje "
            "FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID JOIN "
            "FakturiranjeDokumenti "
            "d ON d.ID = z.DokumentFakturiranjaID JOIN FakturiranjeRoba r ON r.ID = s.RobaID WHERE "
            "z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND z.PoslovnaJedinicaID = CAST(:pj AS uuid) AND "
            "z.Datum >= :od "
            "AND z.Datum < :do1 AND ISNULL(r.Usluga, 0) = 0 AND s.PorezNaDodanuVrijednostID = CAST(:porez AS "
            "uuid) "
            "AND (CAST(:dok AS uuid) IS NULL OR z.DokumentFakturiranjaID = CAST(:dok AS uuid)) GROUP BY "
            "s.RobaID), "
            "cj AS (SELECT ID FROM FakturiranjeProdajniCjenikZaglavlja WHERE PoslovnaJedinicaID = CAST(:pj "
            "AS uuid) "
            "AND Datum < :do1 ORDER BY Datum DESC, ID LIMIT 1) "
            "SELECT zal.RobaID, r.Naziv, zal.Stanje, CAST(ISNULL(c.CijenaSPDV, 0) AS numeric) AS C, "
            "CAST(ISNULL(c.NabavnaCijena, 0) AS numeric) AS N, r.PorezNaPotrosnjuID, CAST(ISNULL(pn.Stopa, "
            "0) AS "
            "numeric) AS P, CAST(ISNULL(CASE WHEN CAST(:hrk AS integer) = 1 THEN "
            "r.AmbalazaIznosPovratneNaknade ELSE "
            "r.AmbalazaIznosPovratneNaknadeEUR END, 0) AS numeric) AS D, row_number() OVER (ORDER BY "
            "r.Naziv, "
            "r.ID) AS RedniBroj FROM zal JOIN FakturiranjeRoba r ON r.ID = zal.RobaID "
            "LEFT JOIN LATERAL (SELECT s.CijenaSPDV, s.NabavnaCijena FROM FakturiranjeProdajniCjenikStavke s "
            "WHERE "
            "s.ZaglavljeID = (SELECT ID FROM cj) AND s.RobaID = zal.RobaID ORDER BY s.RedniBroj DESC LIMIT "
            "1) c ON true "
            "LEFT JOIN LATERAL (SELECT Stopa FROM PoreziNaPotrosnjuStavke WHERE ZaglavljeID = "
            "r.PorezNaPotrosnjuID AND "
            "OdDatuma < :do1 ORDER BY OdDatuma DESC LIMIT 1) pn ON true",
            {{"ro", p.radnaOrganizacijaID},
             {"pj", p.poslovnaJedinicaID},
             {"od", ponocPoreza(p.odDatuma.isValid() ? p.odDatuma : QDate(1900, 1, 1))},
             {"do1", ponocPoreza(p.doDatuma.addDays(1))},
             {"porez", p.porezID},
             {"dok", p.dokumentID.isEmpty() ? QVariant() : QVariant(p.dokumentID)},
             {"hrk", hrk ? 1 : 0}});
        rez.stavki = framework::Skalar(conn, "SELECT COUNT(*) FROM zopp_zalihe").toInt();
        // Ends the lambda before a number is taken, so an empty selection uses up no document
        // number and writes no header.
        if (rez.stavki == 0)
            return;
        documents::PravilaZaglavljaProdaje pravila(conn);
        // The number is taken for the record's own date, not the period's end, and within the
        // transaction that stores it.
        const int broj = pravila.IduciBrojZakljucano(
            {dokument, p.radnaOrganizacijaID, p.poslovnaJedinicaID, p.datumZapisnika});
        fiskal::TFiskalnoZaglavlje fz;
        fz.PoslovnaJedinicaID = p.poslovnaJedinicaID;
        fz.DokumentFakturiranjaID = dokument;
        fz.Datum = p.datumZapisnika;
        fz.Broj = broj;
        // Besides the fields filled above, fz is read again below for DatumIzdavanja and
        // FiskalniBroj, so this call has to stand between the numbering and the INSERT. An invalid
        // issue date is stored as NULL.
        fiskal::ZakljuciDokumentFiskalnimBrojem(conn, p.radnaOrganizacijaID, &fz, false, sada);
        rez.zaglavljeID =
            framework::Skalar(
                conn,
                "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                "DokumentFakturiranjaID, Datum, Broj, DatumIzdavanja, FiskalniBroj, Zakljucen) VALUES "
                "(:ro, :pj, :dok, :d, :b, :di, :fb, 0) RETURNING ID",
                {{"ro", p.radnaOrganizacijaID},
                 {"pj", p.poslovnaJedinicaID},
                 {"dok", dokument},
                 {"d", D},
                 {"b", broj},
                 {"di", fz.DatumIzdavanja.isValid() ? QVariant(fz.DatumIzdavanja) : QVariant()},
                 {"fb", fz.FiskalniBroj}})
                .toString();
        // The new prices follow one of two paths. Take an old price of 125, rates 25 and 13, no
        // consumption tax and D = 0: the old net price B0 is 125 / 1.25 = 100. Keeping the gross
        // price gives G = 125 and B = 125 / 1.13, about 110.62, so the value of the change is 0.
        // Keeping the net price gives B = 100 and G = 113, and a stock of 10 yields 10 * (113 -
        // 125) = -120. The purchase price is the same on both sides, so the margin moves with the
        // net price alone.
        rez.zapisnika = 1;
        // B0 the old net price; the new side keeps the gross price or the net price.
        framework::Izvrsi(
            conn,
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, StariPDVPosto, "
            "PorezNaDodanuVrijednostID, PorezNaDodanuVrijednostPosto, PorezNaPotrosnjuID, "
            "PorezNaPotrosnjuPosto, "
            "UlaznaKolicina, StaraNabavnaCijena, UlaznaNabavnaCijena, StaraProdajnaCijenaBezPDVa, "
            "StaraProdajnaCijenaSPDVom, StaraPovratnaNaknadaCijena, PovratnaNaknadaCijena, "
            "ProdajnaCijenaBezPDVa, "
            "ProdajnaCijenaSPDVom, ProdajniIznosBezPDVa, ProdajniIznosSPDVom, StaraRUCCijena, RUCCijena) "
            "SELECT :z, x.RedniBroj, x.RobaID, x.Naziv, :so, :porez, :sn, CASE WHEN :pnp = 1 THEN "
            "x.PorezNaPotrosnjuID "
            "END, CASE WHEN :pnp = 1 THEN x.P END, x.Stanje, x.N, x.N, x.B0, x.C, x.D, x.D, x.B, x.G, "
            "x.Stanje * x.B, "
            "x.Stanje * (x.G - x.C), x.B0 - x.N, x.B - x.N FROM (SELECT y.*, CASE WHEN :zadrzi = 1 THEN y.C "
            "ELSE "
            "ROUND(y.D + CASE WHEN :pnp = 1 THEN (1 + y.P / 100) ELSE 1 END * (1 + CAST(:sn AS numeric) / "
            "100) * y.B0, "
            "4) END AS G, CASE WHEN :zadrzi = 1 THEN y.C / ((CASE WHEN :pnp = 1 THEN y.P ELSE 0 END + "
            "CAST(:sn AS "
            "numeric)) / 100 + 1) ELSE y.B0 END AS B FROM (SELECT t.*, t.C / ((CASE WHEN :pnp = 1 THEN t.P "
            "ELSE 0 END "
            "+ CAST(:so AS numeric)) / 100 + 1) AS B0 FROM zopp_zalihe t) y) x ORDER BY x.RedniBroj",
            {{"z", rez.zaglavljeID},
             {"so", so},
             {"sn", sn},
             {"porez", p.porezID},
             {"pnp", pnp ? 1 : 0},
             {"zadrzi", p.zadrziCijeneSPDVom ? 1 : 0}});
        // Needs the header and items already inserted, since it receives just the record's ID. An
        // exception from it also undoes the record. The callback object r is used nowhere else,
        // and without this option rez.cjenik keeps its default value.
        if (p.azurirajCjenik)
            rez.cjenik = AzurirajCjenikIzGeneriranogZapisnika(conn, rez.zaglavljeID, r, sada.date());
    });
    return rez;
}

} // namespace sales::cjenik
