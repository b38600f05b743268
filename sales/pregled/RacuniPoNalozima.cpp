/*
 * Turns standing billing orders into invoices, one invoice per order, for one business entity and
 * one billing frequency per run. The billing window around the invoice date decides which orders
 * are due: an order already linked to a document dated in that window is left out, so a repeated
 * run for the same window adds nothing. The work goes through a temporary table that pairs each
 * due order with a new invoice ID; numbering, headers, items and links all read those pairs. The
 * input check is a separate call that generation does not make itself, and both resolve the
 * document kind through the same function, so they judge the same kind.
 */
#include "sales/pregled/RacuniPoNalozima.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "documents/Zajednicko.h"
#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"
#include "sales/pregled/SkupNovihRacuna.h"

namespace sales::pregled {

namespace {

// Midnight at the start of the day, so that a date can be compared with timestamp columns; as an
// exclusive upper bound it leaves out the whole of that day.
QDateTime ponocNaloga(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

// The first day of the billing window of the frequency around the date, and the day after it.
std::pair<QDate, QDate> prozor(const QString& frekvencija, const QDate& d) {
    // Qt numbers weekdays from Monday = 1 to Sunday = 7, so the offset goes back to Monday:
    // Wednesday the 15th gives 1 - 3 = -2, a window from the 13th up to but not including the
    // 20th.
    if (frekvencija == kTjedno) {
        const QDate pon = d.addDays(1 - d.dayOfWeek());
        return {pon, pon.addDays(7)};
    }
    // Integer division rounds the month down to its quarter: August gives (8 - 1) / 3 * 3 + 1 = 7,
    // so the window runs from 1 July up to but not including 1 October.
    if (frekvencija == kTromjesecno) {
        const QDate prvi(d.year(), (d.month() - 1) / 3 * 3 + 1, 1);
        return {prvi, prvi.addMonths(3)};
    }
    if (frekvencija == kGodisnje)
        return {QDate(d.year(), 1, 1), QDate(d.year() + 1, 1, 1)};
    // Every other frequency name gets the calendar month, so a newly added frequency with a
    // different period needs its own branch above, or its orders would be held to one invoice a
    // month.
    const QDate prvi(d.year(), d.month(), 1);
    return {prvi, prvi.addMonths(1)};
}

} // namespace

// The kind set on the orders' own document kind takes precedence over the user's choice, which
// counts only when that setting is empty. With several kinds of that name, the one with the lowest
// ID decides.
QString DokumentRacunaNaloga(ado::TADOConnection& conn, const QString& izabraniID) {
    const QString zadani = documents::ID(
        documents::Skalar(conn,
                          QStringLiteral("SELECT GeneriranjeDokumentaProdajeDefDokumentID FROM "
                                         "FakturiranjeDokumenti WHERE Naziv = 'Nalozi za fakturiranje' "
                                         "ORDER BY ID LIMIT 1"),
                          {}));
    return zadani.isEmpty() ? izabraniID : zadani;
}

// Returns the message for the first missing input, or an empty string when generation may go
// ahead.
QString ProvjeriRacunePoNalozima(ado::TADOConnection& conn, const PodaciNaloga& p) {
    if (p.dokumentRacunaID.isEmpty())
        return QStringLiteral("Niste izabrali dokument.");
    if (p.fakturiraID.isEmpty())
        return QStringLiteral("Niste izabrali djelatnika.");
    // The class is read for the kind that will really be written, not for the one picked: when the
    // setting replaces the pick, the payment method is required or not according to the
    // replacement.
    const QString klasa =
        documents::Skalar(
            conn,
            QStringLiteral(
                "SELECT k.Naziv FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON "
                "k.ID = d.KlasaID WHERE d.ID = CAST(:d AS uuid)"),
            {{QStringLiteral("d"), documents::GuidParametar(DokumentRacunaNaloga(conn, p.dokumentRacunaID))}})
            .toString();
    if (klasa == QStringLiteral("Računi") && p.nacinPlacanjaID.isEmpty())
        return QStringLiteral("Niste izabrali način plaćanja.");
    return {};
}

// Returns the number of invoices made, 0 when no order is due. The steps depend on each other: the
// table of pairs comes first, numbering completes it, and then headers, items and links are
// inserted from it, all in one transaction so that a failure leaves no invoice without its items
// or link.
int GenerirajRacunePoNalozima(ado::TADOConnection& conn, const PodaciNaloga& p, const QDateTime& sada) {
    int racuna = 0;
    const QString dokument = DokumentRacunaNaloga(conn, p.dokumentRacunaID);
    // Both ends are compared with the dates of linked invoices as a half-open range, so an invoice
    // dated on the first day of the next window does not block this one.
    const std::pair<QDate, QDate> okvir = prozor(p.frekvencija, p.datumRacuna);
    // One timestamp serves as invoice date, as the cutoff for orders and as the key to the VAT
    // rate. Orders dated any time on that day still count, because the cutoff is D plus one day.
    // The rate is the latest one starting on or before D: with rates from 1 January and 1 March,
    // an invoice of 10 February takes the January one, and an item with no such rate gets 0.
    const QDateTime D = ponocNaloga(p.datumRacuna);
    framework::UTransakciji(conn, [&] {
        // One run per entity at a time, so no order is billed twice in a window.
        framework::Zakljucaj(conn, QStringLiteral("RacuniPoNalozima|") + p.radnaOrganizacijaID);
        // ON COMMIT DROP removes the table only when the transaction ends, so a leftover of the
        // same name in this session would make the CREATE fail. In the selection below, a null
        // delivery period switches that filter off, and an invoice date from 2023 on excludes
        // orders dated before 2023.
        documents::Izvrsi(conn, QStringLiteral("DROP TABLE IF EXISTS nal_racuni"), {});
        documents::Izvrsi(
            conn,
            QStringLiteral(
                "CREATE TEMP TABLE nal_racuni ON COMMIT DROP AS SELECT z.ID AS NalogID, gen_random_uuid() AS "
                "RacunID, z.PoslovnaJedinicaID, row_number() OVER (ORDER BY z.Datum, z.Broj, z.ID) AS "
                "Redoslijed "
                "FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = "
                "z.DokumentFakturiranjaID "
                "JOIN FakturiranjeFrekvencijeFakturiranja f ON f.ID = z.FrekvencijaFakturiranjaID "
                "WHERE z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND d.Naziv = 'Nalozi za fakturiranje' "
                "AND f.Naziv <> 'Neaktivno' AND f.Naziv = :frek AND z.Datum < CAST(:d AS timestamp) + "
                "interval "
                "'1 day' AND (CAST(:d AS timestamp) < '2023-01-01' OR z.Datum >= '2023-01-01') "
                "AND (CAST(:pd AS uuid) IS NULL OR z.PeriodDostaveID = CAST(:pd AS uuid)) "
                "AND NOT EXISTS (SELECT 1 FROM FakturiranjeVeze v JOIN FakturiranjeZaglavlja r ON r.ID = "
                "v.RacunID WHERE v.NaTemeljuID = z.ID AND r.RadnaOrganizacijaID = z.RadnaOrganizacijaID AND "
                "r.Datum >= :odp AND r.Datum < :dop)"),
            {{QStringLiteral("ro"), documents::GuidParametar(p.radnaOrganizacijaID)},
             {QStringLiteral("frek"), p.frekvencija},
             {QStringLiteral("d"), D},
             {QStringLiteral("pd"), documents::GuidParametar(p.periodDostaveID)},
             {QStringLiteral("odp"), ponocNaloga(okvir.first)},
             {QStringLiteral("dop"), ponocNaloga(okvir.second)}});
        racuna = documents::Skalar(conn, QStringLiteral("SELECT COUNT(*) FROM nal_racuni"), {}).toInt();
        // This leaves only the lambda; the count is captured by reference, so the function still
        // returns 0, and no number is taken for an empty run.
        if (racuna == 0)
            return;
        // Must run before the header insert, which reads Broj, DatumIzdavanja and FiskalniBroj
        // from this table although the CREATE above does not define them.
        NumerirajNoveRacune(conn, QStringLiteral("nal_racuni"), p.radnaOrganizacijaID, dokument,
                            p.datumRacuna, false, sada);
        // The text goes into DostavnicaBroj. A leading % means append: with 123 on the order, %May
        // gives 123 May, while May leaves 123 as it is. An order without a number gets May either
        // way, and an empty text gives NULL. The same insert carries over the payment term: an
        // order due 14 days after its own date gives an invoice due 14 days after D, and one
        // without a due date uses the entity's number of days, or 15 if that is not set.
        const QString T = p.periodObracuna;
        const bool dodaj = T.startsWith(QLatin1Char('%'));
        documents::Izvrsi(
            conn,
            QStringLiteral(
                "INSERT INTO FakturiranjeZaglavlja (ID, RadnaOrganizacijaID, PoslovnaJedinicaID, "
                "DokumentFakturiranjaID, Datum, Broj, PoslovniPartnerID, PoslovniPartner, PoslovniProcesID, "
                "eRacunVrstaDokumentaID, PoNaloguID, NaTemelju, Opis, Napomena, Provizija, Popust1, Popust2, "
                "NacinDopremeID, PeriodDostaveID, FakturiraID, Valuta, NacinPlacanjaID, NacinPlacanja, "
                "DostavnicaBroj, FisDatumVrijemeIzdavanja, DatumIzdavanja, FiskalniBroj, Zakljucen) "
                "SELECT r.RacunID, z.RadnaOrganizacijaID, z.PoslovnaJedinicaID, d.ID, CAST(:d AS timestamp), "
                "r.Broj, z.PoslovniPartnerID, z.PoslovniPartner, (SELECT ID FROM FakturiranjePoslovniProcesi "
                "WHERE Oznaka = 'P2' ORDER BY ID LIMIT 1), d.eRacunVrstaDokumentaID, z.PoNaloguID, "
                "z.NaTemelju, "
                "z.Opis, z.Napomena, z.Provizija, z.Popust1, z.Popust2, z.NacinDopremeID, z.PeriodDostaveID, "
                "CAST(:fak AS uuid), CASE WHEN z.Valuta IS NULL THEN CAST(:d AS timestamp) + "
                "make_interval(days "
                "=> COALESCE((SELECT ProdajaRokPlacanjaDana FROM RadneOrganizacije WHERE ID = "
                "z.RadnaOrganizacijaID), 15)) ELSE CAST(:d AS timestamp) + (CAST(z.Valuta AS date) - "
                "CAST(z.Datum "
                "AS date)) * interval '1 day' END, "
                "CASE WHEN z.NacinPlacanjaID IS NOT NULL THEN z.NacinPlacanjaID ELSE CAST(:np AS uuid) END, "
                "CASE WHEN k.Naziv = 'Računi' AND CAST(:npNaziv AS text) <> '' THEN CAST(:npNaziv AS text) "
                "WHEN z.NacinPlacanjaID IS NOT "
                "NULL THEN z.NacinPlacanja END, "
                "CASE WHEN ISNULL(z.DostavnicaBroj, '') <> '' THEN CASE WHEN CAST(:dodaj AS integer) = 1 "
                "THEN z.DostavnicaBroj || ' ' "
                "|| CAST(:tekst AS text) ELSE z.DostavnicaBroj END ELSE NULLIF(CAST(:tekst AS text), '') "
                "END, "
                "CASE WHEN k.Naziv = 'Računi' THEN CAST(:sada AS timestamp) END, r.DatumIzdavanja, "
                "r.FiskalniBroj, "
                "0 FROM nal_racuni r JOIN FakturiranjeZaglavlja z ON z.ID = r.NalogID JOIN "
                "FakturiranjeDokumenti "
                "d ON d.ID = CAST(:dok AS uuid) LEFT JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID "
                "ORDER BY r.Redoslijed"),
            {{QStringLiteral("d"), D},
             {QStringLiteral("fak"), documents::GuidParametar(p.fakturiraID)},
             {QStringLiteral("np"), documents::GuidParametar(p.nacinPlacanjaID)},
             {QStringLiteral("npNaziv"), p.nacinPlacanja},
             {QStringLiteral("dodaj"), dodaj ? 1 : 0},
             {QStringLiteral("tekst"), dodaj ? T.mid(1) : T},
             {QStringLiteral("sada"), sada},
             {QStringLiteral("dok"), documents::GuidParametar(dokument)}});
        // The items with the VAT rate in force on the invoice date; in a unit that keeps prices
        // with VAT the price changes so that the price with VAT stays.
        documents::Izvrsi(
            conn,
            QStringLiteral(
                "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, NamjenaID, RobaID, RobaNaziv, Opis, "
                "IzlaznaKolicina, PorezNaDodanuVrijednostID, PorezNaDodanuVrijednostPosto, IzlaznaCijena, "
                "IzlazniRabatPosto, IzlazniRabatCijena, IzlazniRabatIznos, IzlazniIznos, Napomena, "
                "DatumUsluge, "
                "IzvornaStavkaID) "
                "SELECT r.RacunID, row_number() OVER (PARTITION BY r.RacunID ORDER BY s.RedniBroj, s.ID), "
                "s.NamjenaID, s.RobaID, g.Naziv, s.Opis, s.IzlaznaKolicina, s.PorezNaDodanuVrijednostID, "
                "ISNULL(st.Stopa, 0), CASE WHEN ISNULL(pj.PoCijeniSaPDVom, 0) = 1 THEN s.IzlaznaCijena * (1 "
                "+ "
                "ISNULL(s.PorezNaDodanuVrijednostPosto, 0) / 100) / (1 + ISNULL(st.Stopa, 0) / 100) ELSE "
                "s.IzlaznaCijena END, s.IzlazniRabatPosto, s.IzlazniRabatCijena, s.IzlazniRabatIznos, "
                "(ISNULL(s.IzlaznaCijena, 0) * ISNULL(s.IzlaznaKolicina, 0) - ISNULL(s.IzlazniRabatIznos, "
                "0)) * "
                "(1 + ISNULL(st.Stopa, 0) / 100), s.Napomena, s.DatumUsluge, s.ID "
                "FROM nal_racuni r JOIN FakturiranjeStavke s ON s.ZaglavljeID = r.NalogID "
                "LEFT JOIN FakturiranjeRoba g ON g.ID = s.RobaID "
                "LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = r.PoslovnaJedinicaID "
                "LEFT JOIN LATERAL (SELECT Stopa FROM PoreziNaDodanuVrijednostStavke WHERE ZaglavljeID = "
                "s.PorezNaDodanuVrijednostID AND OdDatuma <= CAST(:d AS timestamp) ORDER BY OdDatuma DESC "
                "LIMIT 1) "
                "st ON true"),
            {{QStringLiteral("d"), D}});
        // These links are what the due-order selection looks for, so without them the next run in
        // the same window would bill the same orders again.
        documents::Izvrsi(
            conn,
            QStringLiteral("INSERT INTO FakturiranjeVeze (NaTemeljuID, RacunID) SELECT NalogID, RacunID FROM "
                           "nal_racuni"),
            {});
    });
    return racuna;
}

} // namespace sales::pregled
