/*
 * Turns one typed price change into a numbered document and the matching price-list entries.
 * VrijednostPromjene parses the typed value for both the checks and the run, and korak labels the
 * steps wrapped in it before their exception travels on to the transaction. Data passes through
 * the temp table zopc_stavke: receipts fill it, the document items are computed from it, and the
 * price-list entries are read back from those written items. The run does not call
 * ProvjeriPromjenuCijena itself, so a caller has to do that first.
 */
#include "sales/cjenik/GeneratorPromjeneCijena.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "fiskal/FiskalnoBrojenje.h"
#include "framework/Upit.h"
#include "funkcije/Dokumenti.h"
#include "funkcije/ValutaZaDatum.h"
#include "masterdata/ProdajniCjenik.h"
#include "platform/ado/TADOConnection.h"
#include "shell/CommonSql.h"

#include <stdexcept>

namespace sales::cjenik {

namespace {

// Period limits are compared as "from midnight" and "before the next midnight", so a document with
// a time of day on the last date still falls inside the period.
QDateTime ponocCijena(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

// An empty ID or code has to reach the SQL as NULL: the query switches a condition off with
// "CAST(:x AS uuid) IS NULL", and an empty string cannot be cast to uuid.
QVariant ilNull(const QString& s) {
    return s.isEmpty() ? QVariant() : QVariant(s);
}

// Runs one step of the run; an error names the step before the database's text (the whole run is
// rolled back all the same).
template <class F> void korak(const char* opis, F&& posao) {
    // The exception is replaced, not swallowed: it must leave the transaction's lambda, or the
    // steps after it would go on with half the data. The original exception type is lost and its
    // text survives behind the step's name.
    try {
        posao();
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string(opis) + "\r\n\r\n" + e.what());
    }
}

} // namespace

// "1.234,5" becomes "1234,5", then "1234.5", and gives 1234.5. A dot is never read as a decimal
// sign, so "12.5" gives 125. Text that does not parse and a typed zero both return 0, which
// ProvjeriPromjenuCijena rejects with one message.
double VrijednostPromjene(const QString& tekst) {
    bool ok = false;
    const double x = shell::UkloniTocke(tekst.trimmed()).replace(',', '.').toDouble(&ok);
    return ok ? x : 0;
}

// The first failed check decides the message. The two flags tell which optional choices the caller
// has switched on: an empty dokumentID or classifier is an error with its flag set, and otherwise
// means no restriction in the query.
QString ProvjeriPromjenuCijena(const PodaciPromjeneCijena& p, bool jedanDokument, bool rasponKlasifikatora) {
    if (!p.odDatuma.isValid() || !p.doDatuma.isValid() || p.odDatuma > p.doDatuma)
        return QStringLiteral("Neispravno upisani datumi.");
    if (!p.naDatum.isValid())
        return QStringLiteral("Neispravno upisan datum za novi dokument.");
    if (p.poslovnaJedinicaID.isEmpty())
        return QStringLiteral("Nije izabrana poslovna jedinica.");
    if (jedanDokument && p.dokumentID.isEmpty())
        return QStringLiteral("Nije izabran dokument.");
    // Comparing with exact zero works because VrijednostPromjene returns the literal 0 for
    // unreadable text; no rounding is involved.
    if (VrijednostPromjene(p.vrijednost) == 0)
        return QStringLiteral("Nije upisana vrijednost za sniženje/povećanje cijena.");
    if (rasponKlasifikatora && (p.odKlasifikatora.isEmpty() || p.doKlasifikatora.isEmpty()))
        return QStringLiteral("Nisu izabrani klasifikatori.");
    return {};
}

// Relies on the conditions that ProvjeriPromjenuCijena tests. With a value of 0, for instance, it
// would still write a record and list entries, with prices that are merely rounded again. A
// missing document kind and an empty selection come back as a message in r.poruka, while failures
// inside the transaction leave as exceptions.
RezultatPromjeneCijena GenerirajZapisnikOPromjeniCijena(ado::TADOConnection& conn,
                                                        const PodaciPromjeneCijena& p,
                                                        const QDateTime& sada) {
    RezultatPromjeneCijena r;
    const QString naziv = p.povecanje ? QStringLiteral("Zapisnik o povećanju cijena")
                                      : QStringLiteral("Zapisnik o sniženju cijena");
    funkcije::ZastavicaDokumenta z;
    z.Dugovni = true;
    z.Prodaja = true;
    // The document kind is looked up by a name that depends on the direction, so reductions and
    // increases are separate kinds, each with its own ID going into the numbering below. This
    // happens before the transaction opens, so the early return leaves no record behind.
    const QString dokument = funkcije::DajIliDodajDokumentFakturiranja(
        conn, naziv, QStringLiteral("Zapisnik o promjeni cijena"), true, QStringLiteral("ZOPC"), z);
    if (dokument.isEmpty()) {
        r.poruka = QStringLiteral("Dokument ") + naziv + QStringLiteral(" ne postoji") + "\r\n" +
                   QStringLiteral("i nije uspjelo njegovo formiranje.");
        return r;
    }
    // The SQL below always subtracts v, so an increase is carried as a negative value. An increase
    // of 10 percent gives v = -10, and a price of 100 becomes 100 - (100 * -10 / 100) = 110.
    const double v = VrijednostPromjene(p.vrijednost) * (p.povecanje ? -1 : 1);
    // The home currency is taken as of the record date, not today's, because it selects the price
    // list that receives the new prices and is stored in a list created here.
    const QString H = funkcije::IDDomaceValute(conn, ponocCijena(p.naDatum));
    framework::UTransakciji(conn, [&] {
        // ON COMMIT DROP removes the table only at commit. Dropping it first lets CREATE succeed
        // when the same connection still holds a table left from an earlier run.
        framework::Izvrsi(conn, "DROP TABLE IF EXISTS zopc_stavke");
        // Per goods its latest receipt of the period, and its stock at the period's end.
        korak("Neuspjelo otvaranje prometnih stavki.", [&] {
            // The latest receipt is sought among the rows that pass all filters, so a newer
            // receipt of an excluded kind does not count. IS NOT DISTINCT FROM also keeps goods
            // whose rows all lack an InsertTime. Stock has its own range: for a period of 10 to 31
            // March 2024, receipts count from 10 March but stock from 1 January, both up to before
            // 1 April. Stock ignores the document kind filters. With a classifier range set, goods
            // without a classifier drop out, since a comparison with NULL is not true.
            framework::Izvrsi(
                conn,
                "CREATE TEMP TABLE zopc_stavke ON COMMIT DROP AS "
                "WITH e AS (SELECT s.*, z.Datum AS DatumDokumenta, max(s.InsertTime) OVER (PARTITION BY "
                "s.RobaID) AS "
                "ZadnjeVrijeme FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = "
                "s.ZaglavljeID "
                "JOIN "
                "FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID LEFT JOIN FakturiranjeRoba r ON "
                "r.ID "
                "= "
                "s.RobaID LEFT JOIN FakturiranjeKlasifikatori k ON k.ID = r.KlasifikatorID WHERE "
                "z.RadnaOrganizacijaID = "
                "CAST(:ro AS uuid) AND z.PoslovnaJedinicaID = CAST(:pj AS uuid) AND z.Datum >= :od AND "
                "z.Datum < "
                ":do1 AND "
                "ISNULL(d.Dugovni, 0) = 1 AND ISNULL(d.Ulazni, 0) = 1 AND d.Naziv <> 'Zapisnik o odobrenom "
                "popustu' AND "
                "s.RobaID IS NOT NULL AND (CAST(:dok AS uuid) IS NULL OR z.DokumentFakturiranjaID = "
                "CAST(:dok AS "
                "uuid)) "
                "AND (CAST(:bez AS uuid) IS NULL OR z.DokumentFakturiranjaID <> CAST(:bez AS uuid)) AND "
                "(CAST(:odk AS "
                "text) IS NULL OR (k.Oznaka >= CAST(:odk AS text) AND k.Oznaka <= CAST(:dok2 AS text)))) "
                "SELECT e.ID AS IzvorID, e.RobaID, r.Naziv AS RobaNaziv, e.PorezNaDodanuVrijednostPosto, "
                "e.PorezNaDodanuVrijednostID, e.PovratnaNaknadaCijena, CAST(ISNULL(r.Masa, 0) AS numeric) AS "
                "Masa, "
                "CAST(e.ProdajnaCijenaBezPDVa AS numeric) AS o, CAST(e.ProdajnaCijenaSPDVom AS numeric) AS "
                "g, "
                "e.UlaznaNabavnaCijena, st.Stanje, row_number() OVER (ORDER BY k.Naziv NULLS FIRST, r.Naziv, "
                "e.DatumDokumenta DESC, e.InsertTime DESC, e.ID) AS RedniBroj FROM e JOIN FakturiranjeRoba r "
                "ON "
                "r.ID = "
                "e.RobaID LEFT JOIN FakturiranjeKlasifikatori k ON k.ID = r.KlasifikatorID "
                "LEFT JOIN LATERAL (SELECT SUM(CASE WHEN ISNULL(d2.Ulazni, 0) = 1 THEN "
                "ISNULL(s2.UlaznaKolicina, "
                "0) ELSE 0 "
                "END) - SUM(CASE WHEN ISNULL(d2.Izlazni, 0) = 1 THEN ISNULL(s2.IzlaznaKolicina, 0) ELSE 0 "
                "END) "
                "AS Stanje "
                "FROM FakturiranjeStavke s2 JOIN FakturiranjeZaglavlja z2 ON z2.ID = s2.ZaglavljeID JOIN "
                "FakturiranjeDokumenti d2 ON d2.ID = z2.DokumentFakturiranjaID WHERE s2.RobaID = e.RobaID "
                "AND "
                "z2.RadnaOrganizacijaID = CAST(:ro AS uuid) AND z2.PoslovnaJedinicaID = CAST(:pj AS uuid) "
                "AND "
                "z2.Datum >= "
                ":pocetak AND z2.Datum < :do1) st ON true WHERE e.InsertTime IS NOT DISTINCT FROM "
                "e.ZadnjeVrijeme",
                {{"ro", p.radnaOrganizacijaID},
                 {"pj", p.poslovnaJedinicaID},
                 {"od", ponocCijena(p.odDatuma)},
                 {"do1", ponocCijena(p.doDatuma.addDays(1))},
                 {"pocetak", ponocCijena(QDate(p.doDatuma.year(), 1, 1))},
                 {"dok", ilNull(p.dokumentID)},
                 {"bez", ilNull(p.iskljuciDokumentID)},
                 {"odk", ilNull(p.odKlasifikatora)},
                 {"dok2", p.doKlasifikatora}});
        });
        // Counts the rows that will become items, before a document number is taken or a header is
        // written.
        r.stavki = framework::Skalar(conn, "SELECT COUNT(*) FROM zopc_stavke").toInt();
        // Leaves only the lambda: the transaction ends normally, r.zaglavljeID stays empty, and
        // the message for an empty selection is chosen after it.
        if (r.stavki == 0)
            return;
        documents::PravilaZaglavljaProdaje pravila(conn);
        int broj = 0;
        korak("Neuspjelo utvrđivanje broja dokumenta.", [&] {
            // The number depends on the document kind, the organisation, the unit and the record
            // date. It is fetched inside the transaction that also inserts the header using it.
            broj = pravila.IduciBrojZakljucano(
                {dokument, p.radnaOrganizacijaID, p.poslovnaJedinicaID, p.naDatum});
        });
        fiskal::TFiskalnoZaglavlje fz;
        fz.PoslovnaJedinicaID = p.poslovnaJedinicaID;
        fz.DokumentFakturiranjaID = dokument;
        fz.Datum = p.naDatum;
        fz.Broj = broj;
        // fz carries data both ways: the four fields set above go in, and DatumIzdavanja and
        // FiskalniBroj are read from it for the header. The call therefore has to come after the
        // number is known and before the INSERT.
        fiskal::ZakljuciDokumentFiskalnimBrojem(conn, p.radnaOrganizacijaID, &fz, false, sada);
        korak("Neuspio upis novog zaglavlja u zapisnik.", [&] {
            // RETURNING hands back the ID generated by the database. The items and the price-list
            // step both find the record through it, so the header must be written first.
            r.zaglavljeID =
                framework::Skalar(
                    conn,
                    "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                    "DokumentFakturiranjaID, Datum, Broj, DatumIzdavanja, FiskalniBroj, Zakljucen) VALUES "
                    "(:ro, :pj, :dok, :d, :b, :di, :fb, 0) RETURNING ID",
                    {{"ro", p.radnaOrganizacijaID},
                     {"pj", p.poslovnaJedinicaID},
                     {"dok", dokument},
                     {"d", ponocCijena(p.naDatum)},
                     {"b", broj},
                     {"di", fz.DatumIzdavanja.isValid() ? QVariant(fz.DatumIzdavanja) : QVariant()},
                     {"fb", fz.FiskalniBroj}})
                    .toString();
        });

        // The new prices: the percentage off both; an amount (per unit of mass) comes off the price
        // with VAT, and that amount without VAT off the price without it, so that the two prices
        // still differ by the VAT alone.
        const QString iznos =
            p.nacin == NacinPromjene::Masa ? QStringLiteral("t.Masa * :v") : QStringLiteral(":v");
        // A typed amount includes VAT, so its net part is the amount divided by (1 + rate / 100).
        // With 10 off at 25 percent VAT the net price falls by 8. Per mass, 3 per unit on goods of
        // mass 2 takes 6 off the gross price and 4.8 off the net one. A missing rate counts as 0,
        // and a missing mass was already stored as 0, which leaves the price unchanged.
        const QString odbitakBezPDVa =
            p.nacin == NacinPromjene::Posto
                ? QStringLiteral("t.o * :v / 100")
                : iznos + QStringLiteral(" / (1 + CAST(ISNULL(t.PorezNaDodanuVrijednostPosto, 0) AS "
                                         "numeric) / 100)");
        const QString odbitakSPDVom =
            p.nacin == NacinPromjene::Posto ? QStringLiteral("t.g * :v / 100") : iznos;
        // The placeholders %1 and %2 receive the fixed SQL fragments built above, while the typed
        // value stays a bound parameter. The inner SELECT rounds the new net price to 4 decimals
        // and the gross price to 2, and the value of the change uses that rounded gross price.
        // With stock 5, an old price of 100 and 10 percent off, the new price is 90 and the value
        // is 5 * (90 - 100) = -50. If the stock is NULL the value becomes 0. The purchase price is
        // copied unchanged into both its old and new column.
        korak("Neuspio upis nove stavke u zapisnik.", [&] {
            framework::Izvrsi(
                conn,
                QStringLiteral(
                    "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, "
                    "UlaznaKolicina, PorezNaDodanuVrijednostPosto, PorezNaDodanuVrijednostID, "
                    "PovratnaNaknadaCijena, StaraProdajnaCijenaBezPDVa, StaraPovratnaNaknadaCijena, "
                    "StaraProdajnaCijenaSPDVom, ProdajnaCijenaBezPDVa, ProdajnaCijenaSPDVom, "
                    "ProdajniIznosSPDVom, StaraNabavnaCijena, UlaznaNabavnaCijena) SELECT :z, x.RedniBroj, "
                    "x.RobaID, x.RobaNaziv, x.Stanje, x.PorezNaDodanuVrijednostPosto, "
                    "x.PorezNaDodanuVrijednostID, x.PovratnaNaknadaCijena, x.o, x.PovratnaNaknadaCijena, "
                    "x.g, "
                    "x.NB, x.NG, ISNULL(ROUND(CAST(x.Stanje AS numeric) * (x.NG - x.g), 4), 0), "
                    "x.UlaznaNabavnaCijena, x.UlaznaNabavnaCijena FROM (SELECT t.*, ROUND(CAST(t.o - %1 AS "
                    "numeric), "
                    "4) AS NB, ROUND(CAST(t.g - %2 AS numeric), 2) AS NG FROM zopc_stavke t) x ORDER BY "
                    "x.RedniBroj")
                    .arg(odbitakBezPDVa, odbitakSPDVom),
                {{"z", r.zaglavljeID}, {"v", v}});
        });

        // The unit's valid list in the home currency of the record date, created when missing.
        QString lista =
            framework::Skalar(conn,
                              "SELECT ID FROM FakturiranjeProdajniCjenikZaglavlja WHERE "
                              "RadnaOrganizacijaID = :ro AND PoslovnaJedinicaID = :pj AND Vazeci = 1 AND "
                              "ValutaID = :h ORDER BY Datum DESC, ID LIMIT 1",
                              {{"ro", p.radnaOrganizacijaID}, {"pj", p.poslovnaJedinicaID}, {"h", H}})
                .toString();
        // The list is created as valid, in the same currency and for the same unit, so the lookup
        // above will find it on the next run instead of creating another.
        if (lista.isEmpty())
            korak("Neuspjelo formiranje zaglavlja novog cjenika.", [&] {
                lista = framework::Skalar(
                            conn,
                            "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                            "PoslovnaJedinicaID, ValutaID, Datum, Vazeci) VALUES (:ro, :pj, :h, :d, 1) "
                            "RETURNING ID",
                            {{"ro", p.radnaOrganizacijaID},
                             {"pj", p.poslovnaJedinicaID},
                             {"h", H},
                             {"d", ponocCijena(p.naDatum)}})
                            .toString();
            });
        // Entries are appended and existing ones stay; a list whose greatest number is 7 gets 8, 9
        // and so on, in item order. Prices come from the items just written, not from the temp
        // table, so the list holds exactly the rounded prices of the record. PrimkaID holds the ID
        // of the record's item, and RUC is the new net price less the purchase price, with a
        // missing purchase price taken as 0.
        korak("Neuspio upis nove stavke u prodajni cjenik.", [&] {
            // Keep this ahead of the INSERT, which derives its numbers from the greatest RedniBroj
            // present at that moment.
            masterdata::ZakljucajBrojeveStavki(conn, lista);
            // The running number is the list's greatest plus one; an empty list starts at 0.
            framework::Izvrsi(
                conn,
                "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, PrimkaID, RedniBroj, "
                "NabavnaCijena, RUC, Cijena, CijenaSPDV) SELECT :l, i.RobaID, i.ID, (SELECT "
                "COALESCE(MAX(RedniBroj), -1) FROM FakturiranjeProdajniCjenikStavke WHERE ZaglavljeID = :l) "
                "+ "
                "row_number() OVER (ORDER BY i.RedniBroj), i.UlaznaNabavnaCijena, i.ProdajnaCijenaBezPDVa - "
                "ISNULL(i.StaraNabavnaCijena, 0), i.ProdajnaCijenaBezPDVa, i.ProdajnaCijenaSPDVom FROM "
                "FakturiranjeStavke i WHERE i.ZaglavljeID = :z",
                {{"l", lista}, {"z", r.zaglavljeID}});
        });
    });
    // Reached only when the transaction finished without an exception, so the success text is
    // never returned for a failed run.
    r.poruka = r.stavki == 0 ? QStringLiteral("Pod zadanim uvjetima nema stavki za formiranje zapisnika.")
                             : QStringLiteral("Formiranje zapisnika je obavljeno.");
    return r;
}

} // namespace sales::cjenik
