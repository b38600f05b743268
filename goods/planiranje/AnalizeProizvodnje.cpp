/*
 * Holds the production side of goods planning: it prices produced items from bills of materials,
 * copies bills between units, compares raw-material use with norms, fits norms to issued
 * quantities, fills the monthly flour book and creates livestock-growth documents. Multi-row reads
 * go through the local redovi(), which binds the parameters a statement names, and rows are read
 * by lower-case column name. Print functions send HTML piece by piece to a callback and rely on
 * the row order set by the queries. The writers differ on failure: the pricing run keeps what was
 * done, bill copying and norm correction are all or nothing, and the growth stage drops single
 * documents. KorekcijaNormativa carries its simulated rows from Simuliraj through the setters to
 * ObaviKorekcijuNormativa.
 */
#include "goods/planiranje/AnalizeProizvodnje.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "documents/Zajednicko.h"
#include "framework/StatusKnjizenja.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/Cijene.h"
#include "funkcije/Sastavnice.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/planiranje/PlaniranjeProizvodnje.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonSql.h"

#include <QMap>
#include <QRegularExpression>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace goods::planiranje {

namespace {

using documents::Izvrsi;
using documents::Skalar;
using documents::Vrijednosti;

// The rows of a statement given only the parameters it names.
QList<RedUpita> redovi(ado::TADOConnection& conn, const QString& sql,
                       const QList<std::pair<QString, QVariant>>& v) {
    // Callers can pass one full parameter list for several statements, as parametriKEUB does, and
    // what a statement does not name is dropped here. The word boundary in the pattern matters
    // because names share beginnings: without it :do would also be found inside :dok, and :pj
    // inside :pjr.
    QList<std::pair<QString, QVariant>> koristeni;
    for (const auto& p : v)
        if (sql.contains(QRegularExpression(QStringLiteral(":%1\\b").arg(p.first))))
            koristeni.append(p);
    return Redovi(conn, sql, koristeni);
}
// Decodes as UTF-8 because texts such as "Kruh raženi" pass through here; the column names below
// are plain ASCII, so fromLatin1 is enough for them.
QString s(const char* t) {
    return QString::fromUtf8(t);
}
// A NULL column reads as 0 here and as an empty string in tx. A caller that must tell NULL from 0
// looks at the QVariant itself, as SpecifikacijaKEUB does. The keys are lower case even where the
// SQL alias is not.
double br(const RedUpita& r, const char* k) {
    return r.value(QString::fromLatin1(k)).toDouble();
}
QString tx(const RedUpita& r, const char* k) {
    return r.value(QString::fromLatin1(k)).toString();
}
// Drops the time of day; a NULL gives an invalid QDate, and two invalid dates compare as equal.
QDate dt(const RedUpita& r, const char* k) {
    return r.value(QString::fromLatin1(k)).toDateTime().date();
}
// Four decimals, halves away from zero: 2/3 becomes 0.6667. The norm simulation uses it for the
// values it derives, while typed values are kept as given.
double r4(double v) {
    return std::round(v * 10000.0) / 10000.0;
}
// Three decimals, the same precision in which the consumption report prints quantities, so a
// difference too small to be seen there counts as none.
double r3(double v) {
    return std::round(v * 1000.0) / 1000.0;
}
// A key condition that an empty choice leaves out.
QString akoJe(const QString& parametar, const QString& stupac) {
    // The cast goes through NULLIF because casting an empty string to uuid is an error, and SQL
    // does not promise that the left side of OR is evaluated first. The text names the parameter
    // twice even when the choice is empty, so the caller has to bind it either way.
    return QStringLiteral(" AND (:%1 = '' OR %2 = CAST(NULLIF(:%1, '') AS uuid))").arg(parametar, stupac);
}
QString n2(double v) {
    return shell::FormatirajIznos2(static_cast<long double>(v), 2);
}
QString n3(double v) {
    return shell::FormatirajIznos2(static_cast<long double>(v), 3);
}
QString n6(double v) {
    return shell::FormatirajIznos2(static_cast<long double>(v), 6);
}
// Only an exact 0 becomes a blank cell; the non-breaking space keeps the cell from being empty. A
// tiny non-zero value still goes to the formatter with three decimals.
QString nbsp3(double v) {
    return v == 0 ? QStringLiteral("&nbsp;") : shell::FormatirajIznosNbsp2(static_cast<long double>(v), 3);
}
// Writes the head and leaves the body open, so whoever calls it has to write the closing body and
// html tags. The page declares windows-1250, so its text has to be stored in that code page for
// letters such as š and ž to show.
void glava(const Redak& pisi, const QString& naslov, bool padding) {
    pisi(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                        "\"http://www.w3.org/TR/html4/loose.dtd\">"));
    pisi(QStringLiteral(
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
        "charset=windows-1250\"><link href=\"print.css\" rel=\"stylesheet\" type=\"text/css\">"));
    pisi(QStringLiteral("<title>%1</title>").arg(framework::izvjestaj::HtmlTekst(naslov)));
    if (padding)
        pisi(QStringLiteral("<style type=\"text/css\">td { padding: 0.3mm; }</style>"));
    pisi(QStringLiteral("</head><body>"));
}

// The movements that count as purchases of a component: input and debit kinds other than the
// financial settlement and the granted-discount records.
const char* kKupnja =
    "JOIN FakturiranjeZaglavlja h2 ON h2.ID = s2.ZaglavljeID JOIN FakturiranjeDokumenti d2 ON d2.ID = "
    "h2.DokumentFakturiranjaID WHERE s2.RobaID = ss.RobaID AND d2.Ulazni = 1 AND d2.Dugovni = 1 AND "
    "d2.Naziv NOT IN ('Zapisnik o financijskom izravnanju', 'Zapisnik o odobrenom popustu') AND (:rpj = '' "
    "OR h2.PoslovnaJedinicaID = CAST(NULLIF(:rpj, '') AS uuid)) ";

} // namespace

// Finds the produced items, sums for each the cost of its bill of materials, stores that as the
// item's purchase price and then refreshes the product's price in the valid sales price list.
// Query failures end the run with an exception, failed updates are collected in greske, and
// components without a price are listed in izvjestaj.
IshodNabavnihCijena ObradiNabavneCijene(ado::TADOConnection& conn, const ZahtjevNabavnihCijena& z,
                                        const Redak& napredak) {
    IshodNabavnihCijena r;
    QString uvjet = akoJe(QStringLiteral("pj"), QStringLiteral("h.PoslovnaJedinicaID")) +
                    akoJe(QStringLiteral("dok"), QStringLiteral("h.DokumentFakturiranjaID"));
    // An explicit unit or document kind replaces the flag test. With a chosen unit the Proizvodnja
    // flag is not asked for, and with a chosen kind the ZapisnikOProizvodnji flag is not.
    if (z.poslovnaJedinicaID.isEmpty())
        uvjet += QStringLiteral(" AND pj.Proizvodnja = 1");
    if (z.dokumentID.isEmpty())
        uvjet += QStringLiteral(" AND d.ZapisnikOProizvodnji = 1");
    // The end is exclusive and bound to midnight after the last day, so items with a time on that
    // day still count: for a period ending on day 31, everything before midnight of the next day
    // qualifies. With all dates chosen neither parameter is named, and redovi() drops both.
    if (!z.sviDatumi)
        uvjet += QStringLiteral(" AND h.Datum >= :od AND h.Datum < :do");
    // A failure that stops the run names its step; the items priced before it keep their prices.
    const auto korak = [](const QString& naslov, const std::function<void()>& posao) {
        try {
            posao();
        } catch (const std::exception& e) {
            // The type of the caught exception is lost here; what goes on is a std::runtime_error
            // whose text starts with the step's title.
            throw std::runtime_error((naslov + ado::messageOf(e)).toStdString());
        }
    };
    // A failed write is told once and the run goes on with the next item.
    const auto upis = [&r](const QString& naslov, const std::function<void()>& posao) {
        try {
            posao();
        } catch (const std::exception& e) {
            // The title and the database message together form the key, so a hundred items failing
            // for the same cause leave one entry, while a different message gets its own.
            const QString t = naslov + ado::messageOf(e);
            if (!r.greske.contains(t))
                r.greske.append(t);
        }
    };
    // Ordered by document date, number and row, an order the loop below depends on. The
    // raw-material unit of the document kind comes as text, with an empty string where the kind
    // has none.
    QList<RedUpita> stavke;
    korak(QStringLiteral("Dohvat podataka u qStavke nije uspio!\r\n\r\n"), [&] {
        stavke =
            redovi(conn,
                   QStringLiteral(
                       "SELECT s.ID, s.RobaID, ISNULL(s.UlaznaKolicina, 0) AS kolicina, h.PoslovnaJedinicaID "
                       "AS pj, h.Datum, ISNULL(CAST(d.PoslovnaJedinicaRepromaterijalaID AS text), '') AS rpj "
                       "FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja h ON h.ID = s.ZaglavljeID JOIN "
                       "FakturiranjeDokumenti d ON d.ID = h.DokumentFakturiranjaID JOIN "
                       "FakturiranjePoslovneJedinice pj ON pj.ID = h.PoslovnaJedinicaID WHERE "
                       "h.RadnaOrganizacijaID = CAST(:ro AS uuid)") +
                       uvjet + QStringLiteral(" ORDER BY h.Datum, h.Broj, s.RedniBroj"),
                   {{QStringLiteral("ro"), z.radnaOrganizacijaID},
                    {QStringLiteral("pj"), z.poslovnaJedinicaID},
                    {QStringLiteral("dok"), z.dokumentID},
                    {QStringLiteral("od"), Ponoc(z.odDatuma)},
                    {QStringLiteral("do"), Ponoc(z.doDatuma.addDays(1))}});
    });
    r.ukupno = static_cast<int>(stavke.size());
    // Leaves before BeginTrans, so there is no transaction to close on this path.
    if (stavke.isEmpty()) {
        r.poruka = QStringLiteral("Ne postoje dokumenti pod zadanim uvjetima.");
        return r;
    }
    // The bill in force on the item's date: of this entity's unit, the latest start not after the
    // date among its bills of the product that have rows (another unit's later version does not
    // hide it); its rows with each component's last purchase price.
    const QString sastavnice =
        QStringLiteral("SELECT p.Naziv AS proizvod, k.Naziv AS roba, ss.ID AS sastavnicaid, ss.RobaID, "
                       "ISNULL(ss.Kolicina, 0) AS kolicina, ISNULL(sz.BaznaKolicina, 1) AS baza, "
                       "ISNULL((SELECT s2.UlaznaNabavnaCijena FROM FakturiranjeStavke s2 ") +
        s(kKupnja) +
        QStringLiteral(
            "AND h2.Datum <= :dan ORDER BY h2.Datum DESC, h2.Broj DESC LIMIT 1), 0) AS cijena FROM "
            "ProizvodnjaSastavniceZaglavlja sz JOIN ProizvodnjaSastavniceStavke ss ON "
            "ss.ZaglavljeID = sz.ID JOIN FakturiranjeRoba p ON p.ID = sz.ProizvodID JOIN "
            "FakturiranjeRoba k ON k.ID = ss.RobaID WHERE sz.RadnaOrganizacijaID = CAST(:ro AS "
            "uuid) AND sz.PoslovnaJedinicaID = CAST(:pj AS uuid) AND sz.ProizvodID = CAST(:proizvod "
            "AS uuid) AND sz.OdDatuma = (SELECT max(x.OdDatuma) FROM ProizvodnjaSastavniceZaglavlja "
            "x WHERE x.ProizvodID = sz.ProizvodID AND x.RadnaOrganizacijaID = sz.RadnaOrganizacijaID AND "
            "x.PoslovnaJedinicaID = sz.PoslovnaJedinicaID AND x.OdDatuma <= :dan AND EXISTS (SELECT 1 FROM "
            "ProizvodnjaSastavniceStavke xs WHERE xs.ZaglavljeID = x.ID)) ORDER BY ss.RedniBroj");
    // The same row again with the component's first purchase after the item's date.
    const QString dodatno =
        QStringLiteral("SELECT ISNULL((SELECT s2.UlaznaNabavnaCijena FROM FakturiranjeStavke s2 ") +
        s(kKupnja) +
        QStringLiteral("AND h2.Datum > :dan ORDER BY h2.Datum, h2.Broj LIMIT 1), 0) AS cijena FROM "
                       "ProizvodnjaSastavniceStavke ss WHERE ss.ID = CAST(:sastavnica AS uuid)");
    // Runs a bill query whose failure ends the whole run. The inner catch appends the SQL text and
    // korak puts the title in front, so the message reads title, database text, statement.
    const auto otvori = [&](const QString& naslov, const QString& sql, const Vrijednosti& v) {
        QList<RedUpita> rez;
        korak(naslov + QStringLiteral("\r\n\r\n"), [&] {
            try {
                rez = redovi(conn, sql, v);
            } catch (const std::exception& e) {
                throw std::runtime_error(
                    (ado::messageOf(e) + QStringLiteral("\r\n\r\n") + sql).toStdString());
            }
        });
        return rez;
    };
    // One transaction spans all items. The loop's exception is parked in stop rather than thrown
    // at once, because the commit below has to run first for the finished items to stay.
    conn.BeginTrans();
    std::exception_ptr stop;
    try {
        int tekuca = 0;
        // Date order matters for products that are components of others. The purchase lookup reads
        // UlaznaNabavnaCijena from the same table this loop updates, so a component made in an
        // earlier document, if its kind counts as a purchase, is found with the price just
        // written.
        for (const RedUpita& st : stavke) {
            // The three numbers are items priced so far, current position and total: (7/10/40)
            // means seven priced before the tenth of forty. The position is advanced inside this
            // call and serves the message alone.
            if (napredak)
                napredak(QStringLiteral("Inicijalizacija u tijeku... (%1/%2/%3)")
                             .arg(r.obracunatih)
                             .arg(++tekuca)
                             .arg(r.ukupno));
            // The full timestamp, not only the day, limits the bill version and the purchase
            // lookups; the price-list calculation further down gets just the date.
            const QDateTime dan = st.value(QStringLiteral("datum")).toDateTime();
            // When this is empty, purchases in any unit count, and the price-list fallback is
            // skipped because it needs a unit.
            const QString rpj = tx(st, "rpj");
            // With versions starting on day 1 and day 20, an item dated day 15 gets the rows of
            // the first one. The list is empty when no version with rows had started by then.
            const QList<RedUpita> bom =
                otvori(QStringLiteral("Nije moguće otvoriti qSastavnice!"), sastavnice,
                       {{QStringLiteral("ro"), z.radnaOrganizacijaID},
                        {QStringLiteral("pj"), tx(st, "pj")},
                        {QStringLiteral("proizvod"), tx(st, "robaid")},
                        {QStringLiteral("rpj"), rpj},
                        {QStringLiteral("dan"), dan}});
            // An item without a bill keeps its stored price and is not counted as priced, but its
            // sales price-list entry is still refreshed below.
            if (!bom.isEmpty()) {
                ++r.obracunatih;
                // Cost of one unit of the product. With a base quantity of 100, a component of 50
                // at price 0.40 adds 0.40 * 50 / 100 = 0.20, and one of 2 at price 3 adds 0.06,
                // together 0.26. For a produced quantity of 500 the stored amount is then 130.
                double zbroj = 0;
                for (const RedUpita& b : bom) {
                    double p = br(b, "cijena");
                    // A price of 0 means not found, whether no purchase exists or its stored price
                    // is 0. The search goes on in a fixed order: last purchase up to the date,
                    // first purchase after it, then the valid price list of the raw-material unit.
                    if (p == 0) {
                        const QList<RedUpita> kasnije =
                            otvori(QStringLiteral("Nije moguće otvoriti qSastavniceDodatno!"), dodatno,
                                   {{QStringLiteral("sastavnica"), tx(b, "sastavnicaid")},
                                    {QStringLiteral("rpj"), rpj},
                                    {QStringLiteral("dan"), dan}});
                        p = kasnije.isEmpty() ? 0 : br(kasnije.first(), "cijena");
                    }
                    // Last resort, tried only if the document kind names a raw-material unit. The
                    // list is asked for the domestic currency of the item's date.
                    if (p == 0 && !rpj.isEmpty())
                        p = funkcije::DajVrijednostIzVazecegCjenika(
                            conn, z.radnaOrganizacijaID, tx(b, "robaid"), rpj,
                            funkcije::IDDomaceValute(conn, dan), QStringLiteral("NabavnaCijena"));
                    // The component enters the sum as 0 and is named for the user. Lines are not
                    // merged, so the same product and component can appear again for another item.
                    if (p == 0)
                        r.izvjestaj += QStringLiteral("\r\n- za proizvod ") + tx(b, "proizvod") +
                                       QStringLiteral(" ne postoji nabavna cijena za repromaterijal ") +
                                       tx(b, "roba");
                    // A NULL base was already read as 1 in the query. A stored 0 would mean
                    // dividing by zero, so such a row adds nothing to the sum.
                    const double baza = br(b, "baza");
                    if (baza != 0)
                        zbroj += p * br(b, "kolicina") / baza;
                }
                // Unit price and amount are written in one statement, so a failure leaves both at
                // their old values and the loop moves on to the price list.
                upis(
                    QStringLiteral("Update ulazne nabavne cijene u FakturiranjeStavke nije uspjelo!\r\n\r\n"),
                    [&] {
                        Izvrsi(conn,
                               QStringLiteral("UPDATE FakturiranjeStavke SET UlaznaNabavnaCijena = :c, "
                                              "UlaznaNabavnaCijenaIznos = :i WHERE ID = CAST(:id AS uuid)"),
                               {{QStringLiteral("c"), zbroj},
                                {QStringLiteral("i"), zbroj * br(st, "kolicina")},
                                {QStringLiteral("id"), tx(st, "id")}});
                    });
            }
            // The calculation runs inside upis as well, so its failure is collected like that of
            // the update. Items come in date order, so for a product made several times the value
            // from its latest item is the one that stays in the price list.
            upis(QStringLiteral("Ažuriranje nabavne cijene u prodajnom cjeniku nije uspjelo!\r\n"), [&] {
                const double c = funkcije::IzracunajNabavnuCijenuPoSastavnici(
                    conn, z.radnaOrganizacijaID, tx(st, "robaid"), tx(st, "pj"), dan.date());
                Izvrsi(conn,
                       QStringLiteral(
                           "UPDATE FakturiranjeProdajniCjenikStavke pcs SET NabavnaCijena = :c FROM "
                           "FakturiranjeProdajniCjenikZaglavlja pcz JOIN FakturiranjePoslovneJedinice "
                           "pj ON pj.ID = pcz.PoslovnaJedinicaID WHERE pcs.ZaglavljeID = pcz.ID AND "
                           "pcz.Vazeci = 1 AND pcz.PoslovnaJedinicaID = CAST(:pj AS uuid) AND "
                           "pj.RadnaOrganizacijaID = CAST(:ro AS uuid) AND pcs.RobaID = CAST(:roba AS uuid)"),
                       {{QStringLiteral("c"), c},
                        {QStringLiteral("pj"), tx(st, "pj")},
                        {QStringLiteral("ro"), z.radnaOrganizacijaID},
                        {QStringLiteral("roba"), tx(st, "robaid")}});
            });
        }
    } catch (...) {
        // Holds the exception past the commit; rethrowing here would leave the transaction open
        // with the finished items in it.
        stop = std::current_exception();
    }
    // A stop keeps what was priced before it (each failed statement went back to its savepoint).
    try {
        conn.CommitTrans();
    } catch (...) {
        // If the commit itself fails, nothing is kept and its error goes out in place of the one
        // held in stop.
        conn.RollbackTrans();
        throw;
    }
    // The caller gets the exception in place of the result, so the counts and the collected
    // messages are not delivered, although the prices written before the stop are saved.
    if (stop)
        std::rethrow_exception(stop);
    r.poruka = QStringLiteral("Inicijalizirano je %1 od %2 stavki.\r\n").arg(r.obracunatih).arg(r.ukupno) +
               r.izvjestaj;
    return r;
}

// Copies all bill versions of one unit to another in set-based inserts. A temporary table pairs
// each old header ID with a new one, so the header insert and the row insert agree on the new key
// without a loop. The result tells how many versions were copied and how many the target already
// had.
IshodPrijenosaSastavnica PrenesiSastavnice(ado::TADOConnection& conn, const QString& ro, const QString& izPJ,
                                           const QString& uPJ) {
    const Vrijednosti v{{QStringLiteral("ro"), ro}, {QStringLiteral("iz"), izPJ}, {QStringLiteral("u"), uPJ}};
    IshodPrijenosaSastavnica r;
    conn.BeginTrans();
    try {
        // Two workstations copying into one unit at once: the second waits and finds the first's
        // versions there.
        framework::Zakljucaj(conn, QStringLiteral("ProizvodnjaSastavniceZaglavlja|") + uPJ);
        // The pairs of old and new IDs live as long as the transaction: commit drops the table and
        // rollback undoes its creation, so the next copy on this connection does not meet the
        // pairs of this one.
        Izvrsi(
            conn,
            QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS _PrijenosSastavnica (Staro uuid, Novo uuid) ON "
                           "COMMIT DROP"),
            {});
        // A version the target unit already has for the product and the start date stays as it is:
        // a second one beside it would be summed with it wherever the bill is read.
        const QString izvor = QStringLiteral(
            "FROM ProizvodnjaSastavniceZaglavlja z WHERE z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND "
            "z.PoslovnaJedinicaID = CAST(:iz AS uuid) AND CAST(:u AS uuid) IS NOT NULL");
        // IS NOT DISTINCT FROM treats two missing start dates as equal. With a plain equals sign
        // such a version would not be recognised in the target and would be copied again on each
        // run. If source and target are the same unit, its versions find themselves here and are
        // skipped.
        const QString uCilju = QStringLiteral(
            "EXISTS (SELECT 1 FROM ProizvodnjaSastavniceZaglavlja c WHERE c.RadnaOrganizacijaID = "
            "z.RadnaOrganizacijaID AND c.PoslovnaJedinicaID = CAST(:u AS uuid) AND c.ProizvodID = "
            "z.ProizvodID AND c.OdDatuma IS NOT DISTINCT FROM z.OdDatuma)");
        // Has to be counted before the header insert, because afterwards the new copies would be
        // found in the target too. The same condition, once plain and once negated, splits the
        // source: of 12 versions with 5 already there, 5 are skipped and 7 copied.
        r.preskocenih =
            Skalar(conn, QStringLiteral("SELECT count(*) ") + izvor + QStringLiteral(" AND ") + uCilju, v)
                .toInt();
        // The affected-row count is the number of versions to copy. Each one draws its new ID
        // here, once, and both inserts below read it from the table.
        r.prenesenih =
            Izvrsi(conn,
                   QStringLiteral("INSERT INTO _PrijenosSastavnica SELECT z.ID, gen_random_uuid() ") + izvor +
                       QStringLiteral(" AND NOT ") + uCilju,
                   v);
        // Each insert's failure names it; the copy is one transaction and leaves nothing half made.
        const auto umetni = [&conn](const QString& naslov, const QString& sql, const Vrijednosti& w) {
            try {
                Izvrsi(conn, sql, w);
            } catch (const std::exception& e) {
                throw std::runtime_error((naslov + ado::messageOf(e)).toStdString());
            }
        };
        // Headers come before their rows, so that the rows have a header to belong to. Only the
        // unit and the ID change; product, start date and base quantity are taken from the old
        // header.
        umetni(QStringLiteral("Insert zaglavlja nije uspio.\r\n\r\n"),
               QStringLiteral(
                   "INSERT INTO ProizvodnjaSastavniceZaglavlja (ID, RadnaOrganizacijaID, "
                   "PoslovnaJedinicaID, ProizvodID, OdDatuma, BaznaKolicina) SELECT p.Novo, "
                   "z.RadnaOrganizacijaID, CAST(:u AS uuid), z.ProizvodID, z.OdDatuma, z.BaznaKolicina "
                   "FROM _PrijenosSastavnica p JOIN ProizvodnjaSastavniceZaglavlja z ON z.ID = p.Staro"),
               {{QStringLiteral("u"), uPJ}});
        // Rows get fresh IDs and reach their new header through the pair table. A version without
        // rows is copied as a bare header.
        umetni(QStringLiteral("Insert stavki nije uspio.\r\n\r\n"),
               QStringLiteral(
                   "INSERT INTO ProizvodnjaSastavniceStavke (ID, ZaglavljeID, RobaID, RedniBroj, "
                   "Kolicina) SELECT gen_random_uuid(), p.Novo, s.RobaID, s.RedniBroj, s.Kolicina FROM "
                   "_PrijenosSastavnica p JOIN ProizvodnjaSastavniceStavke s ON s.ZaglavljeID = "
                   "p.Staro"),
               {});
        conn.CommitTrans();
        return r;
    } catch (...) {
        conn.RollbackTrans();
        throw;
    }
}

// ---- Raw-material consumption

namespace {

// Matches goods with no kind at all: the flags are added up with NULL as 0, and a sum of 0 means
// none is set. The placeholder is the table alias, and one arg call fills all its occurrences.
const char* kNeoznaceno =
    "ISNULL(%1.Usluga,0) + ISNULL(%1.KomisionaRoba,0) + ISNULL(%1.Roba,0) + ISNULL(%1.Proizvod,0) + "
    "ISNULL(%1.Poluproizvod,0) + ISNULL(%1.TrgovackaRoba,0) + ISNULL(%1.Repromaterijal,0) + "
    "ISNULL(%1.Ambalaza,0) + ISNULL(%1.OpasnaKemikalija,0) + ISNULL(%1.OsnovnaRoba,0) + "
    "ISNULL(%1.IzvedenaRoba,0) = 0";

// The kind filter over the goods `a`: any of the ticked flags; none ticked: no filter.
template <std::size_t N>
QString filtarVrste(const std::array<bool, N>& oznaceno, const QStringList& zastavice, const QString& a) {
    // The last tick has no column of its own and stands for goods without a kind, so zastavice
    // needs one name fewer than there are ticks, in the same order. With N = 4, tick 2 uses
    // zastavice[2], while tick 3 uses kNeoznaceno and does not touch the list.
    QStringList ili;
    for (std::size_t i = 0; i < N; ++i)
        if (oznaceno[i])
            ili << (i + 1 == N ? QString::fromLatin1(kNeoznaceno).arg(a)
                               : QStringLiteral("ISNULL(%1.%2, 0) = 1").arg(a, zastavice[int(i)]));
    return ili.isEmpty() ? QString() : QStringLiteral(" AND (") + ili.join(QStringLiteral(" OR ")) + ")";
}

} // namespace

// Joins three things per component: its movements in the period, the bill versions that contain
// it, and what was produced of each product while its version applied. For versions starting on
// day 1 and day 10 and a period of days 5 to 31, the windows are 5 to 9 and 10 to 31. The newest
// version has no successor, and LEAST in PostgreSQL passes over that NULL, leaving the period's
// end. A component used in several products repeats its movement totals in each row.
QList<RedAnalize> AnalizaRazduzenja(ado::TADOConnection& conn, const ZahtjevAnalize& z) {
    QString dok;
    if (z.izabraniDokumenti) {
        // The names follow the positions of the ticks in z.dokumenti; changing the order on one
        // side only would filter by the wrong kind of document.
        const QStringList f{QStringLiteral("IzdatnicaRepromaterijala"),
                            QStringLiteral("Izdatnica"),
                            QStringLiteral("OtpadPripreme"),
                            QStringLiteral("OtpadSkladistenja"),
                            QStringLiteral("InterniPrijemniList"),
                            QStringLiteral("ZapisnikOProizvodnji")};
        QStringList ili;
        for (int i = 0; i < 6; ++i)
            if (z.dokumenti[i])
                ili << QStringLiteral("ISNULL(d.%1, 0) = 1").arg(f[i]);
        // Documents chosen but none ticked leaves the filter empty, which gives the same result as
        // no choice of documents.
        if (!ili.isEmpty())
            dok = QStringLiteral(" AND (") + ili.join(QStringLiteral(" OR ")) + ")";
    }
    // Applied to the product p; the matching filter for the raw material k is built in the
    // argument list below.
    const QString vrstaProizvoda = filtarVrste(
        z.vrsteProizvoda,
        {QStringLiteral("Proizvod"), QStringLiteral("Poluproizvod"), QStringLiteral("IzvedenaRoba")},
        QStringLiteral("p"));
    // The constant NULL puts all movements of a component into one group for the whole period. By
    // days, each Datum forms its own group, and the production joined to it is that of the same
    // Datum instead of the version's window.
    const QString dan = z.poDanima ? QStringLiteral("h.Datum") : QStringLiteral("CAST(NULL AS timestamp)");
    // Each version's window: from its start (not before the period) to the day before the next
    // version of the product in the same unit (not after the period); a version replaced before the
    // period has no window.
    const QString sql =
        QStringLiteral(
            "WITH pokreti AS (SELECT %1 AS Dan, s.RobaID, sum(CASE WHEN d.Ulazni = 1 THEN "
            "ISNULL(s.UlaznaKolicina, 0) ELSE 0 END) AS Ulaz, sum(CASE WHEN d.Izlazni = 1 THEN "
            "ISNULL(s.IzlaznaKolicina, 0) ELSE 0 END) AS Izlaz FROM FakturiranjeStavke s JOIN "
            "FakturiranjeZaglavlja h ON h.ID = s.ZaglavljeID JOIN FakturiranjeDokumenti d ON d.ID = "
            "h.DokumentFakturiranjaID WHERE h.RadnaOrganizacijaID = CAST(:ro AS uuid) AND h.Datum >= :od AND "
            "h.Datum < :do AND (d.Ulazni = 1 OR d.Izlazni = 1 OR d.Dugovni = 1 OR d.Potrazni = 1) %2 %3 "
            "GROUP "
            "BY 1, 2), verzije AS (SELECT sz.*, GREATEST(sz.OdDatuma, :od) AS Od, LEAST(:kraj, (SELECT "
            "min(x.OdDatuma) FROM ProizvodnjaSastavniceZaglavlja x WHERE x.ProizvodID = sz.ProizvodID AND "
            "x.PoslovnaJedinicaID = sz.PoslovnaJedinicaID AND x.OdDatuma > sz.OdDatuma) - interval '1 day') "
            "AS Do FROM ProizvodnjaSastavniceZaglavlja sz WHERE sz.OdDatuma <= :kraj %4) SELECT m.Dan, "
            "k.Naziv "
            "AS sastavnica, ISNULL(jk.Oznaka, ' ') AS sastavnicajm, m.Ulaz, m.Izlaz, p.Naziv AS proizvod, "
            "ISNULL(jp.Oznaka, ' ') AS proizvodjm, v.Od, ISNULL(v.Do, :kraj) AS Do, pj.Naziv AS "
            "pjsastavnica, "
            "ISNULL(q.Proizvedeno, 0) AS proizvedeno, ss.Kolicina / ISNULL(v.BaznaKolicina, 1) AS normativ "
            "FROM pokreti m JOIN ProizvodnjaSastavniceStavke ss ON ss.RobaID = m.RobaID JOIN verzije v ON "
            "v.ID = ss.ZaglavljeID JOIN FakturiranjeRoba k ON k.ID = m.RobaID JOIN FakturiranjeRoba p ON "
            "p.ID = "
            "v.ProizvodID JOIN FakturiranjePoslovneJedinice pj ON pj.ID = v.PoslovnaJedinicaID LEFT JOIN "
            "FakturiranjeJediniceMjere jk ON jk.ID = k.JedinicaMjereID LEFT JOIN FakturiranjeJediniceMjere "
            "jp "
            "ON jp.ID = p.JedinicaMjereID CROSS JOIN LATERAL (SELECT sum(ISNULL(s.UlaznaKolicina, 0)) AS "
            "Proizvedeno FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja h ON h.ID = s.ZaglavljeID JOIN "
            "FakturiranjeDokumenti d ON d.ID = h.DokumentFakturiranjaID WHERE s.RobaID = v.ProizvodID AND "
            "h.RadnaOrganizacijaID = CAST(:ro AS uuid) AND d.Ulazni = 1 AND d.ZapisnikOProizvodnji = 1 %5 "
            "AND "
            "%6) q WHERE v.Od <= ISNULL(v.Do, :kraj) %7 %8 AND ISNULL(q.Proizvedeno, 0) * ss.Kolicina <> 0 "
            "ORDER BY m.Dan, k.Naziv, p.Naziv, v.OdDatuma, pj.Naziv")
            .arg(dan, akoJe(QStringLiteral("pjr"), QStringLiteral("h.PoslovnaJedinicaID")), dok,
                 akoJe(QStringLiteral("pjp"), QStringLiteral("sz.PoslovnaJedinicaID")),
                 akoJe(QStringLiteral("pjp"), QStringLiteral("h.PoslovnaJedinicaID")),
                 z.poDanima ? QStringLiteral("h.Datum = m.Dan")
                            : QStringLiteral("h.Datum >= v.Od AND h.Datum <= ISNULL(v.Do, :kraj)"),
                 filtarVrste(z.vrsteRepromaterijala,
                             {QStringLiteral("Repromaterijal"), QStringLiteral("OsnovnaRoba")},
                             QStringLiteral("k")),
                 vrstaProizvoda);
    QList<RedAnalize> r;
    // Two forms of the last day are needed: kraj is its midnight and closes the version windows,
    // do is the midnight after it and serves as the exclusive end for movements. The units for raw
    // material and for production are separate choices, and an empty one does not filter.
    for (const RedUpita& q : redovi(conn, sql,
                                    {{QStringLiteral("ro"), z.radnaOrganizacijaID},
                                     {QStringLiteral("pjr"), z.pjRepromaterijala},
                                     {QStringLiteral("pjp"), z.pjProizvodnje},
                                     {QStringLiteral("od"), Ponoc(z.odDatuma)},
                                     {QStringLiteral("kraj"), Ponoc(z.doDatuma)},
                                     {QStringLiteral("do"), Ponoc(z.doDatuma.addDays(1))}})) {
        RedAnalize a;
        // Invalid when the analysis is not by days. All rows then share that value, so the
        // printer's grouping rests on the material's name alone.
        a.datum = dt(q, "dan");
        a.sastavnica = tx(q, "sastavnica");
        a.sastavnicaJM = tx(q, "sastavnicajm");
        a.ulaz = br(q, "ulaz");
        a.izlaz = br(q, "izlaz");
        // Difference of the movements inside the period, not the stock on hand: whatever lay there
        // before the first day is not part of it.
        a.stanje = a.ulaz - a.izlaz;
        a.proizvod = tx(q, "proizvod");
        a.proizvodJM = tx(q, "proizvodjm");
        a.odDatuma = dt(q, "od");
        a.doDatuma = dt(q, "do");
        a.pjSastavnica = tx(q, "pjsastavnica");
        a.proizvedeno = br(q, "proizvedeno");
        a.normativ = br(q, "normativ");
        r << a;
    }
    return r;
}

// Prints one block per raw material, and per date when by days, followed by a line that sets the
// norm consumption against the recorded quantity. Blocks are formed from neighbouring rows, so the
// list has to keep the order AnalizaRazduzenja returns. The table is closed at the end, but head
// and end of the page are left to the caller.
void IspisiAnalizuRazduzenja(const QList<RedAnalize>& redovi, const ZahtjevAnalize& z, const Redak& pisi,
                             const std::function<void()>& korak) {
    const QString c = QStringLiteral("<td class=\"okvirTRB bojaSiva\" align=\"%1\">%2</td>");
    pisi(QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\"><tr>") +
         c.arg(QStringLiteral("left"), QStringLiteral("Naziv<br>repromaterijala")) +
         c.arg(QStringLiteral("left"), QStringLiteral("JM")) +
         c.arg(QStringLiteral("right"), QStringLiteral("Ulazna<br>količina")) +
         c.arg(QStringLiteral("right"), QStringLiteral("Izlazna<br>količina")) +
         c.arg(QStringLiteral("right"), QStringLiteral("Stanje<br>zaliha")) +
         c.arg(QStringLiteral("right"), QStringLiteral("Rbr")) +
         c.arg(QStringLiteral("left"), QStringLiteral("Naziv<br>proizvoda")) +
         (z.poDanima ? c.arg(QStringLiteral("right"), QStringLiteral("Datum"))
                     : c.arg(QStringLiteral("right"), QStringLiteral("Od datuma")) +
                           c.arg(QStringLiteral("right"), QStringLiteral("Do datuma"))) +
         c.arg(QStringLiteral("left"), QStringLiteral("Posl.jed.<br>reprom.")) +
         c.arg(QStringLiteral("right"), QStringLiteral("Proizvod<br>količina")) +
         c.arg(QStringLiteral("right"), QStringLiteral("Normativ")) +
         c.arg(QStringLiteral("right"), QStringLiteral("Ukupno")) + QStringLiteral("</tr>"));
    const QString d = QStringLiteral("<td class=\"okvirRB\" align=\"right\" nowrap>%1</td>");
    // No increment here: the inner loop moves i past the block. It takes at least one row each
    // time, since the first row matches itself, so the outer loop always gets ahead.
    for (int i = 0; i < redovi.size();) {
        const RedAnalize& prvi = redovi[i];
        // By days the callback fires once per date, at the first block of that date; otherwise it
        // fires for each material.
        if (korak && (!z.poDanima || i == 0 || redovi[i - 1].datum != prvi.datum))
            korak();
        double zbroj = 0;
        int rb = 0;
        for (; i < redovi.size() && redovi[i].sastavnica == prvi.sastavnica && redovi[i].datum == prvi.datum;
             ++i) {
            const RedAnalize& a = redovi[i];
            QString red = QStringLiteral("<tr>");
            // The five columns of the material are filled in the block's first row only; later
            // rows get one blank cell across them. The test needs rb before it is raised for the
            // row number below.
            if (rb == 0)
                red += QStringLiteral("<td class=\"okvirRB\"><b>%1</b></td><td class=\"okvirRB\">%2</td>")
                           .arg(framework::izvjestaj::HtmlTekst(a.sastavnica),
                                framework::izvjestaj::HtmlTekst(a.sastavnicaJM)) +
                       d.arg(n3(a.ulaz)) + d.arg(n3(a.izlaz)) + d.arg(n3(a.stanje));
            else
                red += QStringLiteral("<td class=\"okvirR\" colspan=\"5\">&nbsp;</td>");
            // The unit name is cut to eight characters before it is escaped; the other way round
            // the cut could fall inside an HTML entity.
            red += d.arg(QString::number(++rb) + ".") +
                   QStringLiteral("<td class=\"okvirRB\">%1</td>")
                       .arg(framework::izvjestaj::HtmlTekst(a.proizvod)) +
                   (z.poDanima ? d.arg(a.datum.toString(QStringLiteral("dd.MM.yyyy")))
                               : d.arg(a.odDatuma.toString(QStringLiteral("dd.MM.yyyy"))) +
                                     d.arg(a.doDatuma.toString(QStringLiteral("dd.MM.yyyy")))) +
                   QStringLiteral("<td class=\"okvirRB\">%1</td>")
                       .arg(framework::izvjestaj::HtmlTekst(a.pjSastavnica.left(8))) +
                   d.arg(n3(a.proizvedeno)) + d.arg(n6(a.normativ)) + d.arg(n6(a.normativ * a.proizvedeno)) +
                   QStringLiteral("</tr>");
            pisi(red);
            // Adds what the bill says should have been used: a norm of 0.25 with 400 produced
            // gives 100.
            zbroj += a.normativ * a.proizvedeno;
        }
        const RedAnalize& zadnji = redovi[i - 1];
        // Positive when the norms call for more than was recorded. Both sides are rounded first,
        // so 100.0004 against 100 gives no difference, while 100.25 against 100 gives 0.25. The
        // rows of a block repeat the material's totals, so the last row can stand for the block,
        // and i - 1 is valid because the inner loop has taken a row.
        const double razlika = r3(zbroj) - r3(z.razlikaUlazna ? zadnji.ulaz : zadnji.izlaz);
        QString ukupno =
            QStringLiteral("Ukupno za ") + framework::izvjestaj::HtmlTekst(prvi.sastavnica) + " ";
        if (razlika != 0)
            ukupno +=
                QStringLiteral("<span style=\"color: red; font-weight: normal\"> (razlika: %1 %2) </span>")
                    .arg(n3(razlika), framework::izvjestaj::HtmlTekst(prvi.sastavnicaJM));
        // The caption spans all columns but the last: the table has 12 columns by days and 13 with
        // separate from and to dates, hence 11 and 12.
        pisi(QStringLiteral(
                 "<tr><td colspan=\"%1\" align=\"right\" style=\"padding: 3mm 0\"><b>%2</b></td><td "
                 "align=\"right\" nowrap style=\"padding: 3mm 0\"><b>%3</b></td></tr>")
                 .arg(z.poDanima ? 11 : 12)
                 .arg(ukupno, n6(zbroj)));
    }
    pisi(QStringLiteral("</table>"));
}

// ---- Norm correction

double IzdanaKolicina(ado::TADOConnection& conn, const QString& ro, const QString& robaID, const QString& pj,
                      const QString& dokumentID, const QDate& od, const QDate& doDatuma) {
    // Sums the issues of one material in one unit over whole days, the last one included. An empty
    // document kind counts all output kinds, whereas the unit has no such escape and must be
    // given, because its value is cast to uuid directly. No matching items gives 0, not NULL.
    return Skalar(conn,
                  QStringLiteral(
                      "SELECT CAST(ISNULL(sum(s.IzlaznaKolicina), 0) AS double precision) FROM "
                      "FakturiranjeStavke s JOIN FakturiranjeZaglavlja h ON h.ID = s.ZaglavljeID JOIN "
                      "FakturiranjeDokumenti d ON d.ID = h.DokumentFakturiranjaID WHERE d.Izlazni = 1 "
                      "AND h.RadnaOrganizacijaID = CAST(:ro AS uuid) AND s.RobaID = CAST(:roba AS "
                      "uuid) AND h.PoslovnaJedinicaID = CAST(:pj AS uuid) AND h.Datum >= :od AND "
                      "h.Datum < :do") +
                      akoJe(QStringLiteral("dok"), QStringLiteral("h.DokumentFakturiranjaID")),
                  {{QStringLiteral("ro"), ro},
                   {QStringLiteral("roba"), robaID},
                   {QStringLiteral("pj"), pj},
                   {QStringLiteral("dok"), dokumentID},
                   {QStringLiteral("od"), Ponoc(od)},
                   {QStringLiteral("do"), Ponoc(doDatuma.addDays(1))}})
        .toDouble();
}

// Loads the rows to be fitted and has to run before the setters and the correction. The unit pj
// and the kind dokumentID say where the material must have been issued; each row carries the unit
// of its own bill, which is the one the correction writes to.
void KorekcijaNormativa::Simuliraj(const QString& ro, const QString& robaID, const QString& pj,
                                   const QString& dokumentID, const QDate& od, const QDate& doDatuma) {
    // Kept for ObaviKorekcijuNormativa, whose update is limited to this entity and this material.
    ro_ = ro;
    robaID_ = robaID;
    // Emptied before the query runs, so a query that throws leaves no rows of an earlier
    // simulation behind to be edited or written.
    redovi_.clear();
    // Only versions whose raw material was issued on the chosen documents; the production of each
    // version's window in base quantities.
    const QString sql = QStringLiteral(
        "WITH verzije AS (SELECT sz.*, GREATEST(sz.OdDatuma, :od) AS Od, LEAST(:kraj, (SELECT "
        "min(x.OdDatuma) "
        "FROM ProizvodnjaSastavniceZaglavlja x WHERE x.ProizvodID = sz.ProizvodID AND x.PoslovnaJedinicaID = "
        "sz.PoslovnaJedinicaID AND x.OdDatuma > sz.OdDatuma) - interval '1 day') AS Do FROM "
        "ProizvodnjaSastavniceZaglavlja sz WHERE sz.RadnaOrganizacijaID = CAST(:ro AS uuid) AND sz.OdDatuma "
        "<= "
        ":kraj) SELECT p.Naziv AS proizvod, p.ID AS proizvodid, ISNULL(jp.Oznaka, ' ') AS proizvodjm, v.Od, "
        "ISNULL(v.Do, :kraj) AS Do, pj.Naziv AS pjsastavnica, pj.ID AS pjsastavnicaid, ss.Kolicina AS "
        "normativ, "
        "ISNULL(q.Ulaz, 0) / CASE WHEN ISNULL(v.BaznaKolicina, 0) = 0 THEN 1 ELSE v.BaznaKolicina END AS "
        "proizvedeno FROM ProizvodnjaSastavniceStavke ss JOIN verzije v ON v.ID = ss.ZaglavljeID JOIN "
        "FakturiranjeRoba p ON p.ID = v.ProizvodID JOIN FakturiranjePoslovneJedinice pj ON pj.ID = "
        "v.PoslovnaJedinicaID LEFT JOIN FakturiranjeJediniceMjere jp ON jp.ID = p.JedinicaMjereID CROSS JOIN "
        "LATERAL (SELECT sum(ISNULL(s.UlaznaKolicina, 0)) AS Ulaz FROM FakturiranjeStavke s JOIN "
        "FakturiranjeZaglavlja h ON h.ID = s.ZaglavljeID JOIN FakturiranjeDokumenti d ON d.ID = "
        "h.DokumentFakturiranjaID WHERE s.RobaID = v.ProizvodID AND h.RadnaOrganizacijaID = CAST(:ro AS "
        "uuid) "
        "AND d.Ulazni = 1 AND h.Datum >= v.Od AND h.Datum < ISNULL(v.Do, :kraj) + interval '1 day') q WHERE "
        "ss.RobaID = CAST(:roba AS uuid) AND v.Od <= ISNULL(v.Do, :kraj) AND EXISTS (SELECT 1 FROM "
        "FakturiranjeStavke s JOIN FakturiranjeZaglavlja h ON h.ID = s.ZaglavljeID WHERE s.RobaID = "
        "ss.RobaID "
        "AND h.RadnaOrganizacijaID = CAST(:ro AS uuid) AND h.PoslovnaJedinicaID = CAST(:pj AS uuid) AND "
        "h.DokumentFakturiranjaID = CAST(:dok AS uuid) AND h.Datum >= :od AND h.Datum < :do) ORDER BY "
        "p.Naziv, "
        "v.OdDatuma, pj.Naziv");
    for (const RedUpita& q :
         goods::planiranje::redovi(conn_, sql,
                                   {{QStringLiteral("ro"), ro},
                                    {QStringLiteral("roba"), robaID},
                                    {QStringLiteral("pj"), pj},
                                    {QStringLiteral("dok"), dokumentID},
                                    {QStringLiteral("od"), Ponoc(od)},
                                    {QStringLiteral("kraj"), Ponoc(doDatuma)},
                                    {QStringLiteral("do"), Ponoc(doDatuma.addDays(1))}})) {
        RedSimulacije r;
        r.proizvod = tx(q, "proizvod");
        r.proizvodID = tx(q, "proizvodid");
        r.proizvodJM = tx(q, "proizvodjm");
        r.odDatuma = dt(q, "od");
        r.doDatuma = dt(q, "do");
        r.pjSastavnica = tx(q, "pjsastavnica");
        r.pjSastavnicaID = tx(q, "pjsastavnicaid");
        r.normativ = br(q, "normativ");
        // Already divided by the bill's base quantity, with a base of NULL or 0 taken as 1, while
        // the norm stays as stored, per base. So 5000 pieces at base 100 come as 50, and a norm of
        // 12 gives a total of 600. AnalizaRazduzenja divides the norm instead.
        r.proizvedeno = br(q, "proizvedeno");
        r.ukupno = r.proizvedeno * r.normativ;
        // A version without production has nothing to fit; one whose norm is 0 stays, so that the
        // norm can be raised to what was issued.
        if (r.proizvedeno == 0)
            continue;
        // Before any edit the simulated values equal the stored ones, so the first two totals of
        // Ukupno() agree.
        r.simNormativ = r.normativ;
        r.simUkupno = r.ukupno;
        redovi_ << r;
    }
    // Set last, so a query that throws does not mark this simulation as run.
    pokrenuta_ = true;
}

void KorekcijaNormativa::PostaviSimNormativ(int i, double v) {
    RedSimulacije& r = redovi_[i];
    r.simNormativ = v;
    r.simUkupno = r4(r.proizvedeno * v);
    r.simRazlika = r4(r.simUkupno - r.ukupno);
}

// The reverse direction: with 50 produced, a typed total of 640 gives a norm of 12.8 and a
// difference of 40 against 600. The typed total is kept as it is, not recomputed from the rounded
// norm.
void KorekcijaNormativa::PostaviSimUkupno(int i, double v) {
    RedSimulacije& r = redovi_[i];
    r.simUkupno = v;
    // Rounding can leave the pair slightly apart: a total of 100 with 3 produced gives 33.3333,
    // which multiplied back is 99.9999. Simuliraj drops rows without production, so the test for 0
    // only guards the division.
    r.simNormativ = r.proizvedeno == 0 ? 0 : r4(v / r.proizvedeno);
    r.simRazlika = r4(r.simUkupno - r.ukupno);
}

// Position 0 is the present total, 1 the simulated one and 2 the difference. The braces set the
// array to zeros, so an empty simulation gives three zeros.
std::array<double, 3> KorekcijaNormativa::Ukupno() const {
    std::array<double, 3> u{};
    for (const RedSimulacije& r : redovi_) {
        u[0] += r.ukupno;
        u[1] += r.simUkupno;
        u[2] += r.simRazlika;
    }
    return u;
}

// Writes the simulated norms into the bills in one transaction and returns the number of bill rows
// changed. A norm equal to the stored one is passed over by IS DISTINCT FROM, which also lets a
// missing norm be replaced.
int KorekcijaNormativa::ObaviKorekcijuNormativa() {
    int n = 0;
    conn_.BeginTrans();
    try {
        // The update goes to the product's newest version in the unit, whichever window the row
        // came from. Rows of one product run by start date, as Simuliraj sorted them, so with
        // several windows the norm of the last one remains.
        for (const RedSimulacije& r : redovi_)
            n += Izvrsi(
                conn_,
                QStringLiteral("UPDATE ProizvodnjaSastavniceStavke ss SET Kolicina = :k FROM "
                               "ProizvodnjaSastavniceZaglavlja sz WHERE ss.ZaglavljeID = sz.ID AND "
                               "sz.RadnaOrganizacijaID = CAST(:ro AS uuid) AND sz.PoslovnaJedinicaID = "
                               "CAST(:pj AS uuid) AND sz.ProizvodID = CAST(:p AS uuid) AND ss.RobaID = "
                               "CAST(:roba AS uuid) AND ss.Kolicina IS DISTINCT FROM CAST(:k AS numeric) "
                               "AND sz.OdDatuma = (SELECT max(x.OdDatuma) FROM "
                               "ProizvodnjaSastavniceZaglavlja x WHERE x.RadnaOrganizacijaID = "
                               "sz.RadnaOrganizacijaID AND x.PoslovnaJedinicaID = sz.PoslovnaJedinicaID "
                               "AND x.ProizvodID = sz.ProizvodID)"),
                {{QStringLiteral("k"), r.simNormativ},
                 {QStringLiteral("ro"), ro_},
                 {QStringLiteral("pj"), r.pjSastavnicaID},
                 {QStringLiteral("p"), r.proizvodID},
                 {QStringLiteral("roba"), robaID_}});
        conn_.CommitTrans();
    } catch (...) {
        conn_.RollbackTrans();
        throw;
    }
    return n;
}

// ---- KEUB

const std::array<const char*, 18>& OznakeKEUB() {
    // Positions 0 to 10 are production and 11 to 17 consumption. The same order is shared by
    // kStupciKEUB, DanKEUB::v and, shifted by 11, kNormeKEUB, so inserting a code means changing
    // all of them and the limits in the loops. The texts are compared with
    // FakturiranjeKEUBOznake.Oznaka and must match it exactly.
    static const std::array<const char*, 18> o = {"Kruh bijeli",
                                                  "Kruh polubijeli",
                                                  "Kruh crni",
                                                  "Kruh raženi",
                                                  "Kruh kukuruzni",
                                                  "Kruh miješani",
                                                  "Kruh posebni",
                                                  "Pecivo",
                                                  "Ostali proizvodi",
                                                  "Proizvodi iz gotove smjese",
                                                  "Proizvodi iz koncentrata",
                                                  "Brašno bijelo",
                                                  "Brašno polubijelo",
                                                  "Brašno crno",
                                                  "Brašno raženo",
                                                  "Brašno kukuruzno",
                                                  "Gotova smjesa",
                                                  "Koncentrati"};
    return o;
}

namespace {

// The book's result columns, in the order of the codes.
const std::array<const char*, 18> kStupciKEUB = {"ProizvodnjaKruhBijeliKolicina",
                                                 "ProizvodnjaKruhPolubijeliKolicina",
                                                 "ProizvodnjaKruhCrniKolicina",
                                                 "ProizvodnjaKruhRazeniKolicina",
                                                 "ProizvodnjaKruhKukuruzniKolicina",
                                                 "ProizvodnjaKruhMijesaniKolicina",
                                                 "ProizvodnjaKruhPosebniKolicina",
                                                 "ProizvodnjaPecivoKolicina",
                                                 "ProizvodnjaOstaliProizvodiKolicina",
                                                 "ProizvodnjaProizvodiIzGotoveSmjeseKolicina",
                                                 "ProizvodnjaProizvodiIzKoncentrataKolicina",
                                                 "PotrosnjaBrasnoBijeloKolicina",
                                                 "PotrosnjaBrasnoPolubijeloKolicina",
                                                 "PotrosnjaBrasnoCrnoKolicina",
                                                 "PotrosnjaBrasnoRazenoKolicina",
                                                 "PotrosnjaBrasnoKukuruznoKolicina",
                                                 "PotrosnjaGotovaSmjesaKolicina",
                                                 "PotrosnjaKoncentratiKolicina"};
// The bill of materials' norm columns, one per consumption code.
const std::array<const char*, 7> kNormeKEUB = {
    "SastavniceKolicinaBrasnoBijelo", "SastavniceKolicinaBrasnoPolubijelo", "SastavniceKolicinaBrasnoCrno",
    "SastavniceKolicinaBrasnoRazeno", "SastavniceKolicinaBrasnoKukuruzno",  "SastavniceKolicinaGotovaSmjesa",
    "SastavniceKolicinaKoncentrati"};

// Class names are compared as text with FakturiranjeKlaseDokumenata.Naziv: this one feeds the
// production columns, the next one the consumption columns.
const char* kKlasaPrimki = "Primke proizvodnje";
const char* kKlasaIzdatnica = "Izdatnice proizvodnje";

// The items of the two chosen units and kinds of the entity whose goods' group has a KEUB code.
QString izvorKEUB() {
    // Ends inside the WHERE clause, so callers go on with AND. An empty unit or kind becomes NULL
    // in the IN list and matches nothing, instead of failing in the cast. The class is joined with
    // LEFT JOIN, so a document without one passes here but adds 0 to every sum in the book.
    return QStringLiteral(
        "FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja h ON h.ID = s.ZaglavljeID JOIN "
        "FakturiranjeDokumenti d ON d.ID = h.DokumentFakturiranjaID LEFT JOIN FakturiranjeKlaseDokumenata kl "
        "ON kl.ID = d.KlasaID JOIN FakturiranjeRoba r ON r.ID = s.RobaID JOIN FakturiranjeGrupeProizvoda g "
        "ON "
        "g.ID = r.GrupaProizvodaID JOIN FakturiranjeKEUBOznake ko ON ko.ID = g.KEUBOznakaID WHERE "
        "h.RadnaOrganizacijaID = CAST(:ro AS uuid) AND h.PoslovnaJedinicaID IN (CAST(NULLIF(:pjp, '') AS "
        "uuid), CAST(NULLIF(:pjr, '') AS uuid)) AND h.DokumentFakturiranjaID IN (CAST(NULLIF(:dp, '') AS "
        "uuid), CAST(NULLIF(:dr, '') AS uuid)) ");
}
Vrijednosti parametriKEUB(const ZahtjevKEUB& z) {
    // One list for the book, its purchases and the specification: the first two use month and
    // year, the last one the dates, and redovi() drops what a statement does not name.
    return {{QStringLiteral("ro"), z.radnaOrganizacijaID},
            {QStringLiteral("pjp"), z.pjProizvodnje},
            {QStringLiteral("pjr"), z.pjRepromaterijala},
            {QStringLiteral("dp"), z.dokProizvodnje},
            {QStringLiteral("dr"), z.dokRazduzenja},
            {QStringLiteral("m"), z.mjesec},
            {QStringLiteral("g"), z.godina},
            {QStringLiteral("od"), Ponoc(z.odDatuma)},
            {QStringLiteral("kraj"), Ponoc(z.doDatuma)},
            {QStringLiteral("do"), Ponoc(z.doDatuma.addDays(1))}};
}

} // namespace

QList<DanKEUB> KnjigaKEUB(ado::TADOConnection& conn, const ZahtjevKEUB& z) {
    QStringList sume;
    // Builds one conditional sum per code. Production counts received quantity times the product's
    // coefficient, so 200 pieces at 0.7 give 140; consumption takes the issued quantity as it is.
    // A NULL coefficient counts as 0, so such a product adds nothing.
    for (int i = 0; i < 18; ++i)
        sume << QStringLiteral("sum(CASE WHEN ko.Oznaka = %1 AND kl.Naziv = %2 THEN %3 ELSE 0 END) AS %4")
                    .arg(rtl::QuotedStr(s(OznakeKEUB()[i])),
                         rtl::QuotedStr(s(i < 11 ? kKlasaPrimki : kKlasaIzdatnica)),
                         i < 11 ? QStringLiteral(
                                      "ISNULL(s.UlaznaKolicina, 0) * ISNULL(r.KoeficijentGrupeProizvoda, 0)")
                                : QStringLiteral("ISNULL(s.IzlaznaKolicina, 0)"))
                    .arg(QString::fromLatin1(kStupciKEUB[i]));
    QList<DanKEUB> r;
    // The month comes from the document date, the year from the stored Godina. Grouping by the
    // date without its time gives one row per day, and days without items are missing here;
    // IspisiKEUB fills them in.
    for (const RedUpita& q :
         redovi(conn,
                QStringLiteral("SELECT CAST(EXTRACT(DAY FROM CAST(h.Datum AS date)) AS integer) AS dan, ") +
                    sume.join(QStringLiteral(", ")) + " " + izvorKEUB() +
                    QStringLiteral(
                        "AND EXTRACT(MONTH FROM h.Datum) = :m AND h.Godina = :g GROUP BY CAST(h.Datum "
                        "AS date) ORDER BY CAST(h.Datum AS date)"),
                parametriKEUB(z))) {
        DanKEUB d;
        d.dan = q.value(QStringLiteral("dan")).toInt();
        // PostgreSQL turns unquoted aliases into lower case, so the name has to be lowered to find
        // the column.
        for (int i = 0; i < 18; ++i)
            d.v[i] = q.value(QString::fromLatin1(kStupciKEUB[i]).toLower()).toDouble();
        r << d;
    }
    return r;
}

// Prints the whole page for one month: company data, the grid of days and the list of purchases.
// All three queries run before the first line is written, so a database failure does not leave
// half a page behind.
void IspisiKEUB(ado::TADOConnection& conn, const ZahtjevKEUB& z, const Redak& pisi) {
    const QList<DanKEUB> dani = KnjigaKEUB(conn, z);
    const QList<RedUpita> ro = redovi(
        conn,
        QStringLiteral(
            "SELECT ISNULL(Naziv, '') AS naziv, ISNULL(Mjesto, '') AS mjesto, ISNULL(Adresa, '') AS "
            "adresa, ISNULL(MaticniBroj, '') AS mb FROM RadneOrganizacije WHERE ID = CAST(:ro AS uuid)"),
        {{QStringLiteral("ro"), z.radnaOrganizacijaID}});
    // A company that is not found gives an empty row, and the form is printed with blank data.
    const RedUpita o = ro.value(0);
    // Purchases are the documents of the raw-material unit other than the consumption kind. IS
    // DISTINCT FROM keeps them all when no such kind is chosen, where <> against NULL would keep
    // none. Document number and date are guarded against NULL because joining text with NULL gives
    // NULL and would lose the supplier's name as well.
    const QList<RedUpita> qUlaz = redovi(
        conn,
        QStringLiteral(
            "SELECT pp.Naziv1 || ' [' || CASE WHEN ISNULL(h.UlazniDokumentBroj, '') <> '' THEN "
            "h.UlazniDokumentBroj || '/' ELSE '' END || ISNULL(to_char(h.UlazniDokumentDatum, "
            "'DD.MM.YYYY'), '') || ']' AS dobavljac, h.Datum, ISNULL(s.UlaznaKolicina, 0) AS kolicina, "
            "r.Naziv AS roba FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja h ON h.ID = "
            "s.ZaglavljeID JOIN PoslovniPartneri pp ON pp.ID = h.PoslovniPartnerID JOIN "
            "FakturiranjeRoba r ON r.ID = s.RobaID JOIN FakturiranjeGrupeProizvoda g ON g.ID = "
            "r.GrupaProizvodaID WHERE g.KEUBOznakaID IS NOT NULL AND h.RadnaOrganizacijaID = CAST(:ro "
            "AS uuid) AND h.PoslovnaJedinicaID = CAST(NULLIF(:pjr, '') AS uuid) AND "
            "h.DokumentFakturiranjaID IS DISTINCT FROM CAST(NULLIF(:dr, '') AS uuid) AND EXTRACT(MONTH "
            "FROM h.Datum) = :m AND h.Godina = :g ORDER BY h.Datum"),
        parametriKEUB(z));
    glava(pisi, QStringLiteral("Proizvodnja - Knjiga evidencije utroška brašna (KEUB)"), true);
    const QString kutija = QStringLiteral(
        "<td align=\"right\"><div style=\"width: 20px; border: 1px solid black\">%1</div></td>");
    pisi(QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\">"));
    pisi(QStringLiteral("<tr><td width=\"50%\" nowrap>1. NAZIV / IME I PREZIME: %1</td><td width=\"40%\">4. "
                        "POGON: %2</td><td colspan=\"2\" align=\"right\">Serijski broj: 000000</td></tr>")
             .arg(framework::izvjestaj::HtmlTekst(tx(o, "naziv")),
                  framework::izvjestaj::HtmlTekst(z.nazivPogona)));
    pisi(QStringLiteral(
             "<tr><td>2. ADRESA: %1, %2</td><td>5. MJESEC: %3./%4.</td><td colspan=\"2\"></td></tr>")
             .arg(framework::izvjestaj::HtmlTekst(tx(o, "mjesto")),
                  framework::izvjestaj::HtmlTekst(tx(o, "adresa")))
             .arg(z.mjesec)
             .arg(z.godina));
    pisi(QStringLiteral("<tr><td>3. MB / MBG: %1</td><td></td><td colspan=\"2\"></td></tr>")
             .arg(framework::izvjestaj::HtmlTekst(tx(o, "mb"))));
    // The X is fixed on the kilogram box and the tonnes box below stays blank, so the quantities
    // in the grid have to be in kilograms.
    pisi(QStringLiteral(
             "<tr><td colspan=\"2\" rowspan=\"2\" align=\"center\"><b>EVIDENCIJA PEKARSKE PROIZVODNJE, "
             "NABAVE I POTROŠNJE BRAŠNA</b></td><td>u kg*</td>") +
         kutija.arg(QStringLiteral("X")) + QStringLiteral("</tr>"));
    pisi(QStringLiteral("<tr><td>u tonama*</td>") + kutija.arg(QString()) + QStringLiteral("</tr></table>"));
    // Spreads a heading by putting two non-breaking spaces after each letter. A space between
    // words stays an ordinary one, so the line can break there only.
    const auto razmaknuto = [](const QString& t) {
        QString r;
        for (const QChar ch : t)
            r += ch == QLatin1Char(' ') ? QStringLiteral(" ") : QString(ch) + QStringLiteral("&nbsp;&nbsp;");
        return r;
    };
    pisi(
        QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\"><tr><td class=\"okvirLTRB\" "
                       "width=\"5%\" rowspan=\"3\" align=\"center\">Nad-<br>nevak</td><td class=\"okvirTRB\" "
                       "colspan=\"12\" align=\"center\">%1 kg* - t*</td><td class=\"okvirTRB\" colspan=\"7\" "
                       "align=\"center\">%2 kg* - t*</td></tr>")
            .arg(razmaknuto(QStringLiteral("PEKARSKA PROIZVODNJA")),
                 razmaknuto(QStringLiteral("POTROŠNJA"))));
    pisi(QStringLiteral(
        "<tr><td class=\"okvirTR\" colspan=\"7\" align=\"center\">K&nbsp;&nbsp; R&nbsp;&nbsp; U&nbsp;&nbsp; "
        "H</td><td class=\"okvirTR\" colspan=\"4\" align=\"center\">PECIVO I DRUGI PEKARSKI "
        "PROIZVODI</td><td "
        "class=\"okvirTRB\" rowspan=\"2\" align=\"center\">Ukupna dnevna<br>proizvodnja</td><td "
        "class=\"okvirTR\" "
        "colspan=\"5\" align=\"center\">B R A Š N O</td><td class=\"okvirTRB\" rowspan=\"2\" "
        "align=\"center\">GOTOVE<br>SMJESE</td><td class=\"okvirTRB\" rowspan=\"2\" "
        "align=\"center\">KON-<br>CEN-<br>TRATI</td></tr>"));
    // Captions for 16 of the 19 value columns. The daily total, the ready mixes and the
    // concentrates span two header rows above and must not get a cell here, or the row would
    // shift.
    QString treci = QStringLiteral("<tr>");
    for (const char* n :
         {"bijeli", "polubijeli", "crni", "raženi", "kukuruzni", "miješani", "posebne vrste<br>i ostale",
          "pecivo", "ostali <br>proizvodi", "iz gotove<br>smjese", "iz kon-<br>centrata", "bijelo",
          "polubijelo", "crno", "raženo", "kukuruzno"})
        treci += QStringLiteral("<td class=\"okvirTRB\" width=\"5%\" align=\"center\">%1</td>").arg(s(n));
    pisi(treci + QStringLiteral("</tr>"));
    const QString c = QStringLiteral("<td class=\"okvirRB\" align=\"right\">%1</td>");
    // A day without data: its number and 19 blank cells, the 18 codes and the daily total.
    const auto prazan = [&](int dan) {
        pisi(QStringLiteral("<tr><td class=\"okvirLRB\" align=\"center\">%1.</td>").arg(dan) +
             c.arg(QStringLiteral("&nbsp;")).repeated(19) + QStringLiteral("</tr>"));
    };
    // One slot per printed column, not per code: 0 to 10 production, 11 the daily total, 12 to 18
    // consumption.
    std::array<double, 19> ukupno{};
    int sljedeci = 1;
    for (const DanKEUB& d : dani) {
        // Prints the days skipped by the query. If data exist for days 1 and 4, the rows for 2 and
        // 3 are written here before day 4. It relies on the days coming in ascending order.
        for (; sljedeci < d.dan; ++sljedeci)
            prazan(sljedeci);
        QString red = QStringLiteral("<tr><td class=\"okvirLRB\" align=\"center\">%1.</td>").arg(d.dan);
        double dnevno = 0;
        for (int i = 0; i < 18; ++i) {
            // At the first consumption code dnevno holds the sum of all eleven production codes,
            // so the total lands between the two parts of the grid.
            if (i == 11) {
                red += c.arg(n2(dnevno));
                ukupno[11] += dnevno;
            }
            if (i < 11)
                dnevno += d.v[i];
            red += c.arg(n2(d.v[i]));
            // Codes after the daily total move one slot to the right: code 11 goes to slot 12 and
            // code 17 to slot 18.
            ukupno[i < 11 ? i : i + 1] += d.v[i];
        }
        pisi(red + QStringLiteral("</tr>"));
        sljedeci = d.dan + 1;
    }
    // The form has 31 rows in any month, so a shorter month ends with blank ones, and a month
    // without data is printed blank throughout.
    for (; sljedeci <= 31; ++sljedeci)
        prazan(sljedeci);
    QString zbroj = QStringLiteral("<tr><td class=\"okvirLRB\" align=\"center\">Ukupno</td>");
    // With no data at all the total row stays blank instead of showing zeros.
    for (double u : ukupno)
        zbroj += c.arg(dani.isEmpty() ? QStringLiteral("&nbsp;") : n2(u));
    pisi(zbroj + QStringLiteral("</tr></table>"));
    pisi(QStringLiteral(
        "<table width=\"50%\" border=\"0\" cellspacing=\"0\"><tr><td colspan=\"4\">ULAZ BRAŠNA, "
        "GOTOVIH SMJESA I KONCENTRATA</td></tr><tr><td width=\"40%\">- Naziv dobavljača<br>- Broj "
        "otpremnice</td><td width=\"10%\">Datum</td><td width=\"10%\">kg* - t*</td><td "
        "width=\"40%\">Tip i vrsta brašna, gotova smjesa, koncentrat</td></tr>"));
    for (const RedUpita& u : qUlaz)
        pisi(QStringLiteral(
                 "<tr><td>%1&nbsp;</td><td>%2&nbsp;</td><td align=\"right\">%3&nbsp;</td><td>%4</td></tr>")
                 .arg(framework::izvjestaj::HtmlTekst(tx(u, "dobavljac")),
                      dt(u, "datum").toString(QStringLiteral("dd.MM.yyyy")), n2(br(u, "kolicina")),
                      framework::izvjestaj::HtmlTekst(tx(u, "roba"))));
    if (qUlaz.isEmpty())
        pisi(QStringLiteral("<tr><td>&nbsp;</td><td></td><td></td><td></td></tr>").repeated(6));
    pisi(QStringLiteral(
        "</table><p>&nbsp;</p><table width=\"100%\" border=\"0\"><tr><td width=\"40%\">* Staviti X u "
        "rubriku u kojoj se jedinici mase iskazuju podaci</td><td width=\"20%\" "
        "align=\"center\">M.P.</td><td width=\"40%\" "
        "align=\"center\">______________________________<br>Potpis odgovorne osobe</td></tr></table>"));
    pisi(QStringLiteral("</body></html>"));
}

// Lists produced goods by group with quantity, coefficient, kilograms and the norm for each
// consumption code. It covers the date range of the request, not the month and year used by the
// book.
QList<RedSpecifikacije> SpecifikacijaKEUB(ado::TADOConnection& conn, const ZahtjevKEUB& z) {
    QStringList norme;
    // One subquery per consumption code. It averages the bill rows of that code over the product's
    // versions started by the end of the period, so norms of 0.5 and 0.7 give 0.6. Without any
    // such row the average is NULL.
    for (int i = 11; i < 18; ++i)
        norme << QStringLiteral(
                     "(SELECT CAST(avg(ss.Kolicina) AS double precision) FROM "
                     "ProizvodnjaSastavniceZaglavlja sz JOIN ProizvodnjaSastavniceStavke ss ON "
                     "ss.ZaglavljeID = sz.ID JOIN FakturiranjeRoba rk ON rk.ID = ss.RobaID JOIN "
                     "FakturiranjeGrupeProizvoda gk ON gk.ID = rk.GrupaProizvodaID JOIN "
                     "FakturiranjeKEUBOznake kk ON kk.ID = gk.KEUBOznakaID WHERE sz.ProizvodID = r.ID AND "
                     "sz.OdDatuma <= :kraj AND kk.Oznaka = %1) AS %2")
                     .arg(rtl::QuotedStr(s(OznakeKEUB()[i])), QString::fromLatin1(kNormeKEUB[i - 11]));
    QList<RedSpecifikacije> r;
    // r.ID has to be grouped because the norm subqueries refer to it. It also means one product
    // per row, so the average of the coefficient is just the product's own value. Sorting by group
    // and then product is what the printer builds its blocks on.
    const QList<RedUpita> qProizvodnja =
        redovi(conn,
               QStringLiteral(
                   "SELECT ISNULL(g.Naziv, '') AS GrupaProizvodaNaziv, ISNULL(r.Naziv, '') AS roba, "
                   "sum(ISNULL(s.UlaznaKolicina, 0)) AS kolicina, avg(ISNULL(r.KoeficijentGrupeProizvoda, "
                   "0)) AS koef, sum(ISNULL(s.UlaznaKolicina, 0) * ISNULL(r.KoeficijentGrupeProizvoda, 0)) "
                   "AS kg, ") +
                   norme.join(QStringLiteral(", ")) + " " + izvorKEUB() +
                   QStringLiteral(
                       "AND h.Datum >= :od AND h.Datum < :do AND kl.Naziv = %1 GROUP BY g.Naziv, r.Naziv, "
                       "r.ID, r.JedinicaMjereID, ko.ID ORDER BY 1, 2")
                       .arg(rtl::QuotedStr(s(kKlasaPrimki))),
               parametriKEUB(z));
    for (const RedUpita& q : qProizvodnja) {
        RedSpecifikacije x;
        x.grupa = tx(q, "grupaproizvodanaziv");
        x.roba = tx(q, "roba");
        x.kolicina = br(q, "kolicina");
        x.koeficijent = br(q, "koef");
        x.kg = br(q, "kg");
        for (int i = 0; i < 7; ++i) {
            const QVariant v = q.value(QString::fromLatin1(kNormeKEUB[i]).toLower());
            // Keeps a missing norm apart from a norm of 0, since normativ holds 0 in both cases.
            x.imaNormativ[i] = !v.isNull();
            x.normativ[i] = v.toDouble();
        }
        r << x;
    }
    return r;
}

// Prints the specification in blocks by group, each with a subtotal, and a grand total at the end.
// Rows of a group must stand together, as SpecifikacijaKEUB returns them. It closes the body and
// the page but writes no head, so that has to be written before the call.
void IspisiSpecifikacijuKEUB(const QList<RedSpecifikacije>& redovi, const Redak& pisi) {
    // Same order as kNormeKEUB and the normativ array, so the captions stand over the right pairs
    // of columns.
    const char* vrste[7] = {"Bijelo",    "Polubijelo", "Crno",       "Raženo",
                            "Kukuruzno", "Got.smjesa", "Koncentrati"};
    const QString c = QStringLiteral("<td class=\"%1\" align=\"right\">%2</td>");
    struct Zbroj {
        double kolicina = 0, kg = 0;
        std::array<double, 7> potreba{};
    };
    // Coefficients and norms are not summed, so their cells stay blank. The row has 4 cells and 7
    // pairs, 18 in all, the same number the blank rows and group headings span.
    const auto ukupno = [&](const QString& natpis, const Zbroj& z, const QString& klasa) {
        QString red = QStringLiteral("<tr><td class=\"%1\" align=\"right\">%2</td>").arg(klasa, natpis) +
                      c.arg(klasa, nbsp3(z.kolicina)) + c.arg(klasa, QStringLiteral("&nbsp;")) +
                      c.arg(klasa, nbsp3(z.kg));
        for (double p : z.potreba)
            red += c.arg(klasa, QStringLiteral("&nbsp;")) + c.arg(klasa, nbsp3(p));
        pisi(red + QStringLiteral("</tr>"));
    };
    const QString prazanRed = QStringLiteral("<tr><td colspan=\"18\">&nbsp;</td></tr>");
    pisi(QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\">"));
    // A marker for no group opened yet. An empty string would not do, because goods whose group
    // has no name arrive with one and still need their heading.
    QString grupa = QStringLiteral("_*_");
    Zbroj g, sve;
    for (const RedSpecifikacije& r : redovi) {
        if (r.grupa != grupa) {
            if (grupa != QLatin1String("_*_")) {
                // The subtotal of the finished group is printed before g is cleared; sve is left
                // alone and runs on to the end.
                ukupno(QStringLiteral("UKUPNO ZA GRUPU:"), g, QStringLiteral("okvirRB"));
                pisi(prazanRed);
                g = {};
            }
            grupa = r.grupa;
            pisi(QStringLiteral("<tr><td colspan=\"18\" align=\"left\"><b>GRUPA: %1</b></td></tr>")
                     .arg(framework::izvjestaj::HtmlTekst(grupa)));
            QString h2 = QStringLiteral("<tr>");
            for (const char* v : vrste)
                h2 += QStringLiteral("<td class=\"okvirTRB bojaSiva\" align=\"right\">Norm.</td><td "
                                     "class=\"okvirTRB bojaSiva\" align=\"right\">%1</td>")
                          .arg(s(v));
            pisi(QStringLiteral("<tr><td class=\"okvirTRB bojaSiva\" rowspan=\"2\">PROIZVOD</td><td "
                                "class=\"okvirTRB bojaSiva\" rowspan=\"2\" align=\"right\">Količina</td><td "
                                "class=\"okvirTRB bojaSiva\" rowspan=\"2\" align=\"right\">Koefic.</td><td "
                                "class=\"okvirTRB bojaSiva\" rowspan=\"2\" align=\"right\">KG</td><td "
                                "class=\"okvirTR bojaSiva\" colspan=\"14\" align=\"center\">POTROŠNJA "
                                "BRAŠNA</td></tr>") +
                 h2 + QStringLiteral("</tr>"));
        }
        const QString k = QStringLiteral("okvirRB");
        QString red =
            QStringLiteral("<tr><td class=\"okvirRB\">%1</td>").arg(framework::izvjestaj::HtmlTekst(r.roba)) +
            c.arg(k, nbsp3(r.kolicina)) + c.arg(k, nbsp3(r.koeficijent)) + c.arg(k, nbsp3(r.kg));
        for (int i = 0; i < 7; ++i) {
            // A product without a norm for the code needs 0, which prints as a blank. With 200
            // made and a norm of 0.5 the need is 100, added both to the group and to the grand
            // total.
            const double potreba = r.kolicina * r.normativ[i];
            red += c.arg(k, nbsp3(r.normativ[i])) + c.arg(k, nbsp3(potreba));
            g.potreba[i] += potreba;
            sve.potreba[i] += potreba;
        }
        pisi(red + QStringLiteral("</tr>"));
        g.kolicina += r.kolicina;
        sve.kolicina += r.kolicina;
        g.kg += r.kg;
        sve.kg += r.kg;
    }
    // The last group has no following group to trigger its subtotal, so it is written after the
    // loop. With an empty list both totals appear with blank values.
    ukupno(QStringLiteral("UKUPNO ZA GRUPU:"), g, QStringLiteral("okvirRB"));
    pisi(prazanRed);
    pisi(prazanRed);
    ukupno(QStringLiteral("UKUPNO ZA SVE GRUPE:"), sve, QStringLiteral("okvirTRB"));
    pisi(QStringLiteral("</table></body></html>"));
}

// ---- Livestock growth

namespace {

// One growth stage inside the caller's transaction: the sources are locked as they are read.
IshodPrirasta obradiPrirast(ado::TADOConnection& conn, FazaPrirasta faza, const ZahtjevPrirasta& z,
                            const Redak& upit, const Redak& napredak, const Korak& korak) {
    // Works in four steps per source document: copy the header, write the items, link source and
    // copy, set the status. A failure in any step is noted in greske, the new document is removed
    // and the next source follows; a failure to read the sources or to remove a document throws.
    IshodPrirasta ishod;
    const auto greska = [&ishod](const QString& naslov, const std::exception& e) {
        ishod.greske.append(naslov + QStringLiteral("\r\n\r\n") + ado::messageOf(e));
    };
    // Without a chosen kind all output kinds qualify. The source must contain at least one growth
    // good and must not be linked yet, so a repeated run passes over finished ones. FOR UPDATE OF
    // h locks the headers alone, not the document kinds. The order by date and number is also the
    // order in which the new documents are created.
    const QString izvor = QStringLiteral(
        "SELECT h.ID, h.Broj, h.Datum FROM FakturiranjeZaglavlja h JOIN FakturiranjeDokumenti d "
        "ON d.ID = h.DokumentFakturiranjaID WHERE h.RadnaOrganizacijaID = CAST(:ro AS uuid) AND "
        "h.PoslovnaJedinicaID = CAST(:pj AS uuid) AND h.Datum >= :od AND h.Datum < :do AND (CASE "
        "WHEN :dok = '' THEN d.Izlazni = 1 ELSE h.DokumentFakturiranjaID = CAST(NULLIF(:dok, '') AS "
        "uuid) END) AND NOT EXISTS (SELECT 1 FROM ProizvodnjaZapisniciIzdatniceVeze v WHERE "
        "v.ZapisnikID = h.ID) AND EXISTS (SELECT 1 FROM FakturiranjeStavke s JOIN FakturiranjeRoba r "
        "ON r.ID = s.RobaID WHERE s.ZaglavljeID = h.ID AND r.ProizvodPrirast = 1) ORDER BY h.Datum, "
        "h.Broj FOR UPDATE OF h");
    // The caller gets the statement with its placeholders before it runs, so it is available even
    // if the query fails.
    if (upit)
        upit(izvor);
    QList<RedUpita> izvori;
    try {
        izvori = redovi(conn, izvor,
                        {{QStringLiteral("ro"), z.radnaOrganizacijaID},
                         {QStringLiteral("pj"), z.poslovnaJedinicaID},
                         {QStringLiteral("dok"), z.dokumentID},
                         {QStringLiteral("od"), Ponoc(z.odDatuma)},
                         {QStringLiteral("do"), Ponoc(z.doDatuma.addDays(1))}});
    } catch (const std::exception& e) {
        throw std::runtime_error(
            (QStringLiteral("Neuspio dohvat zaglavlja za obradu dokumenta.\r\n\r\n") + ado::messageOf(e))
                .toStdString());
    }
    if (izvori.isEmpty())
        return ishod;
    // From here on broj counts the documents written. With no source the function has already
    // returned, leaving broj at the value IshodPrirasta starts with.
    ishod.broj = 0;
    if (napredak)
        napredak(QStringLiteral("Obrada dokumenta - formiranje dokumenta..."));
    const int ukupno = static_cast<int>(izvori.size());
    int pozicija = 0;
    if (korak)
        korak(pozicija, ukupno);
    // Read once for all documents. If there is no such entry, the copied header gets NULL as the
    // kind of its incoming document.
    const QString otpremnica =
        Skalar(conn,
               QStringLiteral(
                   "SELECT CAST(ID AS text) FROM FakturiranjeUlazniDokumenti WHERE Naziv = 'Otpremnica' "
                   "LIMIT 1"),
               {})
            .toString();
    // An empty result means the status does not exist, and the status step is then left out for
    // all documents.
    const QString status =
        Skalar(conn,
               QStringLiteral("SELECT CAST(ID AS text) FROM StatusiKnjizenja WHERE Oznaka = 'A' LIMIT 1"), {})
            .toString();
    // Two switches of the target kind decide whether description and note are carried over. A kind
    // that is not found reads as 0 for both, so both texts are copied.
    const RedUpita cilj =
        redovi(conn,
               QStringLiteral(
                   "SELECT ISNULL(NeInicijalizirajOpis, 0) AS opis, ISNULL(NeInicijalizirajNapomenu, 0) "
                   "AS napomena FROM FakturiranjeDokumenti WHERE ID = CAST(:dok AS uuid)"),
               {{QStringLiteral("dok"), z.ciljniDokumentID}})
            .value(0);
    const bool bezOpisa = br(cilj, "opis") != 0, bezNapomene = br(cilj, "napomena") != 0;
    // The item columns of the new document, over the source item `s` and its growth good `r`.
    const QString bezPdv =
        QStringLiteral("ROUND(CAST((ISNULL(s.IzlazniIznos, 0) - ISNULL(s.PovratnaNaknadaIznos, 0)) / "
                       "(ISNULL(s.PorezNaDodanuVrijednostPosto, 0) / 100.0 + 1) AS numeric), 4)");
    const QString kol = QStringLiteral("ISNULL(s.IzlaznaKolicina, 0)");
    // A quantity of 0 yields NULL, since the CASE has no ELSE; the division is not reached.
    const QString poJedinici =
        QStringLiteral("CASE WHEN %1 <> 0 THEN ROUND(CAST(%2 / %1 AS numeric), 4) END");
    // At the Predatnice stage the source item's own purchase price is carried on; at other stages
    // the net sales price becomes the purchase price. An amount of 125 with 25 percent tax and no
    // return fee is 100 net, and for a quantity of 8 the price is 12.5.
    const QString nabavna =
        faza == FazaPrirasta::Predatnice
            ? QStringLiteral("ISNULL(s.UlaznaNabavnaCijena, 0)")
            : QStringLiteral("ISNULL(") + poJedinici.arg(kol, bezPdv) + QStringLiteral(", 0)");
    // Outside Predatnice the net amount is taken directly, not as quantity times rounded price:
    // 100 over 3 pieces gives 33.3333 each, and multiplying back would store 99.9999.
    const QString nabavniIznos = faza == FazaPrirasta::Predatnice
                                     ? QStringLiteral("ROUND(CAST(%1 * %2 AS numeric), 4)").arg(kol, nabavna)
                                     : bezPdv;
    // Factor from net to gross, 1.25 for 25 percent; a missing rate counts as 0 and gives 1.
    const QString pdv = QStringLiteral("(ISNULL(s.PorezNaDodanuVrijednostPosto, 0) / 100.0 + 1)");
    // Turns issued items into received ones: the output quantity and pieces of the source become
    // the input of the copy. Only growth goods are taken, so rows are numbered anew from 1, with
    // the ID deciding between equal row numbers. Discounts are set to 0. Where the purchase price
    // is the net sales price, RUCCijena and RUCIznos come out as 0.
    const QString stavke =
        QStringLiteral(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, LOTBroj, RobaID, RobaNaziv, "
            "UlaznaKolicina, "
            "UlazKomada, ProdajniIznosSPDVom, ProdajnaCijenaSPDVom, PorezNaDodanuVrijednostPosto, "
            "PorezNaDodanuVrijednostID, ProdajniIznosBezPDVa, ProdajnaCijenaBezPDVa, UlaznaNabavnaCijena, "
            "UlaznaNabavnaCijenaIznos, UlaznaCijena, UlaznaCijenaBezPDVa, UlazniIznosBezPDVa, "
            "UlazniRabatPosto, "
            "UlazniRabatCijena, UlazniRabatIznos, UlaznaCijenaSPDVom, UlazniIznosSPDVom, "
            "PovratnaNaknadaCijena, "
            "PovratnaNaknadaIznos, RUCPosto, RUCCijena, RUCIznos) SELECT CAST(:novi AS uuid), row_number() "
            "OVER "
            "(ORDER BY s.RedniBroj, s.ID), s.LOTBroj, s.RobaID, r.Naziv, %1, s.IzlazKomada, s.IzlazniIznos, "
            "%2, s.PorezNaDodanuVrijednostPosto, s.PorezNaDodanuVrijednostID, %3, %4, %5, %6, %5, %5, "
            "ROUND(CAST(%1 * %5 AS numeric), 4), 0, 0, 0, ROUND(CAST(%5 * %7 AS numeric), 4), "
            "ROUND(CAST(%1 * ROUND(CAST(%5 * %7 AS numeric), 4) AS numeric), 4), s.PovratnaNaknadaCijena, "
            "s.PovratnaNaknadaIznos, s.RUCPosto, ISNULL(%4, 0) - %5, %3 - %6 FROM FakturiranjeStavke s JOIN "
            "FakturiranjeRoba r ON r.ID = s.RobaID WHERE s.ZaglavljeID = CAST(:izvor AS uuid) AND "
            "ISNULL(r.ProizvodPrirast, 0) = 1")
            .arg(kol, poJedinici.arg(kol, QStringLiteral("ISNULL(s.IzlazniIznos, 0)")), bezPdv,
                 poJedinici.arg(kol, bezPdv), nabavna, nabavniIznos, pdv);
    // What the new document does not take over: the source's issue and fiscal data, its e-invoice
    // sending, its audit, the locks held on it and the links other runs find their documents by.
    QStringList nekopirani;
    // A list of exceptions: KopirajRed is told what to leave out, so a column later added to the
    // header table that must not pass from one document to another has to be named here.
    for (const char* stupac : {"Godina",
                               "GodinaIzdavanja",
                               "DatumIzdavanja",
                               "FiskalniBroj",
                               "Zakljucen",
                               "StatusKnjizenjaID",
                               "InsertTime",
                               "UpdateTime",
                               "InsertUser",
                               "UpdateUser",
                               "InsertServer",
                               "UpdateServer",
                               "FisJIR",
                               "FisZastitniKodIzdavatelja",
                               "FisZastitniKodJeBezPotpisa",
                               "FisDatumVrijemeIzdavanja",
                               "FisDatumVrijemeSlanja",
                               "FisIznosUkupno",
                               "FisOznakaParagonRacuna",
                               "FisOznakaNaknadneDostave",
                               "FisNagradaDatumVrijemeIzdavanja",
                               "IzdanUTransakciji",
                               "eRacunEkstenzije",
                               "eRacunSentTime",
                               "eStatusiID",
                               "ElectronicID",
                               "DravikElectronicID",
                               "PosrednikZaSlanjeERacunaID",
                               "RezerviraoKorisnik",
                               "PreuzeoPravoVlasnistvaKorisnik",
                               "DostavnicaOtpremnicaNarudzbenicaID",
                               "NarudzbenicaPredlozakID",
                               "ProizvodnjaDokumentZaduzenjaID"})
        nekopirani << s(stupac);
    // A source whose document cannot be written whole is told and left for a later run; the
    // others go on.
    // A document that cannot be removed again takes the whole stage back, with its cause told.
    const auto obrisi = [&conn, &ishod](const QString& novi) {
        // Deletes from the dependent tables first and the header last. The error text uses the
        // last entry of greske, so the cause has to be recorded with greska() before this is
        // called; on an empty list last() would not be valid.
        try {
            for (const char* sql :
                 {"DELETE FROM ProizvodnjaZapisniciIzdatniceVeze WHERE IzdatnicaID = CAST(:novi AS uuid)",
                  "DELETE FROM FakturiranjeStavke WHERE ZaglavljeID = CAST(:novi AS uuid)",
                  "DELETE FROM FakturiranjeZaglavlja WHERE ID = CAST(:novi AS uuid)"})
                Izvrsi(conn, s(sql), {{QStringLiteral("novi"), novi}});
        } catch (const std::exception& e) {
            throw std::runtime_error(
                (ishod.greske.last() + QStringLiteral("\r\n\r\n") + ado::messageOf(e)).toStdString());
        }
    };
    for (const RedUpita& i : izvori) {
        if (korak)
            korak(++pozicija, ukupno);
        // Only the day is used: the copy is dated at its midnight, and the same day is entered as
        // the date of the incoming document.
        const QDate dan = dt(i, "datum");
        // Declared outside the try so that the handler can tell a failure before the header
        // existed from one after it.
        QString novi;
        try {
            // Number and header belong to the target: its kind, entity, unit and day. The source's
            // own number is kept as the number of the incoming document.
            const int broj = documents::PravilaZaglavljaProdaje(conn).IduciBrojZakljucano(
                {z.ciljniDokumentID, z.radnaOrganizacijaID, z.ciljnaJedinicaID, dan});
            // The new header is the source header in the target unit and kind: every column but the
            // issue data and the audit, then the fiscal-number rule as on saving.
            Vrijednosti postavi{{QStringLiteral("Broj"), broj},
                                {QStringLiteral("Datum"), Ponoc(dan)},
                                {QStringLiteral("PoslovnaJedinicaID"), z.ciljnaJedinicaID},
                                {QStringLiteral("DokumentFakturiranjaID"), z.ciljniDokumentID},
                                {QStringLiteral("UlazniDokumentBroj"), tx(i, "broj")},
                                {QStringLiteral("UlazniDokumentDatum"), Ponoc(dan)},
                                {QStringLiteral("UlazniDokumentID"),
                                 otpremnica.isEmpty() ? QVariant() : QVariant(otpremnica)}};
            // An explicit NULL among the values to set is needed here, because the text would
            // otherwise come over with the copied row.
            if (bezOpisa)
                postavi.append({QStringLiteral("Opis"), QVariant()});
            if (bezNapomene)
                postavi.append({QStringLiteral("Napomena"), QVariant()});
            novi = documents::ID(documents::KopirajRed(conn, QStringLiteral("FakturiranjeZaglavlja"),
                                                       tx(i, "id"), nekopirani, postavi));
            // Works on the stored header, so it has to follow the copy. If it throws, novi is
            // already filled and the handler below removes the header.
            documents::PrimijeniFiskalniBroj(conn, z.radnaOrganizacijaID, novi);
        } catch (const std::exception& e) {
            greska(QStringLiteral("Neuspio upis zaglavlja dokumenta."), e);
            // Still empty if drawing the number or copying the header failed, and then there is
            // nothing to delete.
            if (!novi.isEmpty())
                obrisi(novi);
            continue;
        }
        try {
            // One INSERT from SELECT for all items, so either all rows of the document are written
            // or none.
            Izvrsi(conn, stavke, {{QStringLiteral("novi"), novi}, {QStringLiteral("izvor"), tx(i, "id")}});
        } catch (const std::exception& e) {
            greska(QStringLiteral("Neuspio upis stavki dokumenta."), e);
            obrisi(novi);
            continue;
        }
        // The link that keeps the source from being taken again; without the link the document goes,
        // so a later run does not write it twice. Then the generated status (a document of that
        // status keeps its lines, so it comes last: before it the document can still be removed).
        try {
            // ZapisnikID takes the source and IzdatnicaID the new document. The source query looks
            // for the first and obrisi deletes by the second, so swapping them would break both.
            Izvrsi(conn,
                   QStringLiteral("INSERT INTO ProizvodnjaZapisniciIzdatniceVeze (ZapisnikID, IzdatnicaID) "
                                  "VALUES (CAST(:izvor AS uuid), CAST(:novi AS uuid))"),
                   {{QStringLiteral("izvor"), tx(i, "id")}, {QStringLiteral("novi"), novi}});
        } catch (const std::exception& e) {
            greska(QStringLiteral("Neuspjelo ažuriranje zapisnika!"), e);
            obrisi(novi);
            continue;
        }
        try {
            if (!status.isEmpty())
                framework::StatusiKnjizenja(conn).PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), novi,
                                                                QStringLiteral("A"));
        } catch (const std::exception& e) {
            greska(QStringLiteral("Neuspio upis zaglavlja dokumenta."), e);
            obrisi(novi);
            continue;
        }
        // Reached only when header, items, link and status are through, since the failure branches
        // above jump to the next source.
        ++ishod.broj;
    }
    return ishod;
}

} // namespace

// Runs a single stage as one transaction, which holds the locks on the sources until the new
// documents and links are in place. Failures of single documents come back in greske beside the
// count; an exception out of the stage means there is no result.
IshodPrirasta ObradiDokumentPrirasta(ado::TADOConnection& conn, FazaPrirasta faza, const ZahtjevPrirasta& z,
                                     const Redak& upit, const Redak& napredak, const Korak& korak) {
    IshodPrirasta ishod;
    // The callback gives nothing back itself, so the outcome is handed over through the captured
    // variable.
    framework::UTransakciji(conn, [&] { ishod = obradiPrirast(conn, faza, z, upit, napredak, korak); });
    return ishod;
}

} // namespace goods::planiranje
