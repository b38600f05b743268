/*
 * Carries out the batch runs of production planning on the document tables: copying general orders
 * to other days, making daily orders from them, delivery notes and receipts from those, charge
 * documents from their source documents, and deleting documents of a period. A run checks its
 * conditions, asks the user through a callback where documents already exist, and then writes
 * inside one transaction. New documents follow one path: sources are read in full, novoZaglavlje
 * inserts the header under the next number, the fiscal number is applied, and kopirajStavke copies
 * the lines with one INSERT ... SELECT built from column lists. The outcome goes back as counts, a
 * text for the user and a flag for a run that stopped early.
 */
#include "goods/planiranje/PlaniranjeProizvodnje.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "documents/StavkeZaduzenja.h"
#include "documents/Zajednicko.h"
#include "framework/Upit.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QMap>
#include <QSet>
#include <memory>

namespace goods::planiranje {

// Reads the whole result into memory, so the callers can loop over it and write to the same tables
// without the loop meeting their new rows. The keys are lower-cased field names: a column selected
// as GenUlazaPoslovnaJedinicaID has to be looked up as "genulazaposlovnajedinicaid", and another
// spelling gives an empty value without an error.
QList<RedUpita> Redovi(ado::TADOConnection& conn, const QString& sql,
                       const QList<std::pair<QString, QVariant>>& parametri) {
    ado::TADOQuery q(nullptr, QStringLiteral("qPlaniranje"));
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    for (const auto& [ime, vrijednost] : parametri)
        q.Parameters.ParamByName(ime).SetValue(vrijednost);
    q.Open();
    QList<RedUpita> r;
    for (q.First(); !q.Eof(); q.Next()) {
        RedUpita red;
        for (const auto& f : q.FieldList()) {
            // Amounts come as the fixed-point type; the callers read them as numbers.
            QVariant v = f->Value();
            // Type numbers from QMetaType::User up belong to types registered by the program, not
            // to Qt's own; such values are turned into double. Nulls are left as they are, so a
            // missing amount does not turn into 0.
            if (!v.isNull() && v.userType() >= QMetaType::User)
                v = static_cast<double>(f->AsFloat());
            red.insert(f->FieldName().toLower(), v);
        }
        r.append(red);
    }
    return r;
}

using documents::GuidParametar;
using documents::Izvrsi;
using documents::Skalar;
using documents::Vrijednosti;

// The position is the day number used in the requests: 0 to 6 for Monday to Sunday, 7 and 8 for
// the two holidays, 9 for the rest. DanUTjednu and zastaviceDana rely on this order, and the first
// text of an entry is a column name that goes straight into SQL, so entries must not be reordered
// or renamed on their own.
const std::array<DanProizvodnje, 10>& DaniProizvodnje() {
    static const std::array<DanProizvodnje, 10> d = {{
        {"ProizvodnjaPonedjeljak", "Ponedjeljak", "Pon"},
        {"ProizvodnjaUtorak", "Utorak", "Uto"},
        {"ProizvodnjaSrijeda", "Srijeda", "Sri"},
        {"ProizvodnjaCetvrtak", "Četvrtak", "Čet"},
        {"ProizvodnjaPetak", "Petak", "Pet"},
        {"ProizvodnjaSubota", "Subota", "Sub"},
        {"ProizvodnjaNedjelja", "Nedjelja", "Ned"},
        {"ProizvodnjaPraznik1", "Praznik 1", "Pr1"},
        {"ProizvodnjaPraznik2", "Praznik 2", "Pr2"},
        {"ProizvodnjaOstalo", "Ostalo", ""},
    }};
    return d;
}

// Qt numbers Monday 1 to Sunday 7, so a Wednesday gives 3 - 1 = 2, the entry for
// "ProizvodnjaSrijeda". Holidays are not recognised from a date; entries 7 to 9 have to be chosen
// by the caller. An invalid date gives -1, which must not be used as an index.
int DanUTjednu(const QDate& d) {
    return d.dayOfWeek() - 1;
}

// Six parts in fixed order: none, exactly one, the text before and after a count of the "few"
// form, the text before and after a count of the "many" form. PorukaBroja puts the number between
// the halves without adding spaces, so the spaces at their edges are needed.
const ObliciPoruke kPorukaPredlozaka = {"Nije generiran niti jedan predložak.",
                                        "Generiran je 1 predložak.",
                                        "Generirana su ",
                                        " predloška.",
                                        "Generirano je ",
                                        " predložaka."};
const ObliciPoruke kPorukaNarudzbenica = {"Nije inicijalizirana niti jedna narudžbenica.",
                                          "Inicijalizacirana je 1 narudžbenica.",
                                          "Inicijalizacirane su ",
                                          " narudžbenice.",
                                          "Inicijalizacirana je ",
                                          " narudžbenica."};
const ObliciPoruke kPorukaDostavnica = {"Nije inicijalizirana niti jedna dostavnica/otpremnica.",
                                        "Inicijalizacirana je 1 dostavnica/otpremnica.",
                                        "Inicijalizacirane su ",
                                        " dostavnice/otpremnice.",
                                        "Inicijalizacirano je ",
                                        " dostavnica/otpremnica."};

// Chooses the Croatian plural form. Zero and one have complete sentences of their own; the other
// counts are placed between two halves.
QString PorukaBroja(int n, const ObliciPoruke& o) {
    if (n == 0)
        return QString::fromUtf8(o.nijedan);
    if (n == 1)
        return QString::fromUtf8(o.jedan);
    // The last digit decides, except in the teens: 3 and 22 take the "few" form, while 12 and 112
    // have a tens digit of 1 and take the "many" form, as do 5, 20 and 21.
    const int jedinice = n % 10, desetice = n / 10 % 10;
    if (jedinice >= 2 && jedinice <= 4 && desetice != 1)
        return QString::fromUtf8(o.nekolikoOd) + QString::number(n) + QString::fromUtf8(o.nekolikoDo);
    return QString::fromUtf8(o.viseOd) + QString::number(n) + QString::fromUtf8(o.viseDo);
}

namespace {

QString tekstID(const QVariant& v) {
    return documents::ID(v);
}

// The columns of a table that a copy writes (lower case).
const QStringList& stupci(ado::TADOConnection& conn, const QString& tablica) {
    // The column list is read once per table name and kept for the life of the process, so a
    // column added to the table while the program runs is not copied until a restart. The key and
    // the insert and update marks are left out, which lets the database fill them for the new row.
    static QMap<QString, QStringList> zapamceni;
    auto it = zapamceni.find(tablica);
    if (it == zapamceni.end())
        it = zapamceni.insert(
            tablica, documents::StupciZaKopiju(conn, tablica,
                                               {QStringLiteral("ID"), QStringLiteral("InsertTime"),
                                                QStringLiteral("InsertUser"), QStringLiteral("UpdateTime"),
                                                QStringLiteral("UpdateUser"), QStringLiteral("InsertServer"),
                                                QStringLiteral("UpdateServer")}));
    return *it;
}

// A new header from the source header `o` (:izvor): exactly the listed columns, each an SQL
// expression over `o` and the parameters; the others stay at the database's defaults.
QString novoZaglavlje(ado::TADOConnection& conn, const QList<std::pair<QString, QString>>& stupciZaglavlja,
                      Vrijednosti v) {
    // Names and expressions are collected in the same pass, so the column at one position gets the
    // expression at the same position. They are joined into the SQL as text and must therefore
    // come from code; values belong in the parameters.
    QStringList imena, izrazi;
    for (const auto& [ime, izraz] : stupciZaglavlja) {
        imena << ime;
        izrazi << izraz;
    }
    // One statement both writes the header and returns its ID. If the source header is gone, the
    // SELECT gives no row, nothing is inserted and the result is an empty text. Apart from :izvor,
    // which is used here, v must hold the parameters that the column expressions name.
    return Skalar(
               conn,
               QStringLiteral("INSERT INTO FakturiranjeZaglavlja (%1) SELECT %2 FROM FakturiranjeZaglavlja o "
                              "WHERE o.ID = CAST(:izvor AS uuid) RETURNING ID")
                   .arg(imena.join(QStringLiteral(", ")), izrazi.join(QStringLiteral(", "))),
               v)
        .toString();
}

// The header columns an order takes over from the order it is made from, with the one its run
// keeps of its own (the standing mark of a copied general order, the route place of a daily one).
QStringList stupciNarudzbe(const QString& vlastiti) {
    // Number, date, kind, NaTemelju and the day marks are missing from this list on purpose of the
    // split: the callers append them with expressions of their own, and a column named twice would
    // make the INSERT fail.
    return {QStringLiteral("RadnaOrganizacijaID"),
            QStringLiteral("PoslovnaJedinicaID"),
            QStringLiteral("PoslovniPartnerID"),
            QStringLiteral("PoslovniPartner"),
            QStringLiteral("FakturiraID"),
            QStringLiteral("PoNaloguID"),
            QStringLiteral("Valuta"),
            QStringLiteral("PeriodDostaveID"),
            QStringLiteral("DostavnoVrijeme"),
            vlastiti,
            QStringLiteral("Opis"),
            QStringLiteral("Napomena")};
}

// The header columns a copied header takes as they stand.
QList<std::pair<QString, QString>> preuzeti(const QStringList& imena) {
    // "Opis" becomes the pair "Opis" and "o.Opis", where o is the alias novoZaglavlje gives to the
    // source header.
    QList<std::pair<QString, QString>> r;
    for (const QString& s : imena)
        r.append({s, QStringLiteral("o.") + s});
    return r;
}

// The lines of the header :izvor copied into :novi: RobaNaziv the goods' current name, the
// columns given in `izrazi` as those SQL expressions, every other column from the source line, or,
// with zaglavljeIspred, from the source header where the header has a column of that name.
// `dodatno` joins further rows (lateral computations) to the line `s`, its header `h` and the
// goods `r`; `uvjet` narrows the lines. The lines written.
int kopirajStavke(ado::TADOConnection& conn, bool zaglavljeIspred, const QMap<QString, QString>& izrazi,
                  const QString& dodatno, const QString& uvjet, const Vrijednosti& v) {
    // The reference stays usable while the next call to stupci adds another table, because
    // inserting into a QMap does not move the values it already holds.
    const QStringList& zaglavlje = stupci(conn, QStringLiteral("FakturiranjeZaglavlja"));
    QStringList imena, vrijednosti;
    for (const QString& s : stupci(conn, QStringLiteral("FakturiranjeStavke"))) {
        // ZaglavljeID is written separately from :novi; left in the list it would be named twice
        // and the INSERT would be refused.
        if (s == QLatin1String("zaglavljeid"))
            continue;
        imena << s;
        // The first match wins: a given expression, then the current goods name, then the header's
        // column, then the line's own. Column names are lower case here, so a key of izrazi in
        // mixed case would be passed over without an error. The h of the third case is the source
        // header, not the new one, so changes made while copying the header do not reach the
        // lines.
        if (izrazi.contains(s))
            vrijednosti << izrazi.value(s);
        else if (s == QLatin1String("robanaziv"))
            vrijednosti << QStringLiteral("r.Naziv");
        else if (zaglavljeIspred && zaglavlje.contains(s))
            vrijednosti << QStringLiteral("h.") + s;
        else
            vrijednosti << QStringLiteral("s.") + s;
    }
    // The goods are joined with LEFT JOIN, so a line without a goods row is still copied, with an
    // empty RobaNaziv. An inner join passed in dodatno can drop such lines again, as the
    // classifier join does. The result is the number of lines inserted.
    return Izvrsi(
        conn,
        QStringLiteral("INSERT INTO FakturiranjeStavke (ZaglavljeID, %1) SELECT CAST(:novi AS uuid), %2 "
                       "FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja h ON h.ID = s.ZaglavljeID "
                       "LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID %3 WHERE s.ZaglavljeID = "
                       "CAST(:izvor AS uuid) %4 ORDER BY s.RedniBroj, s.ID")
            .arg(imena.join(QStringLiteral(", ")), vrijednosti.join(QStringLiteral(", ")), dodatno, uvjet),
        v);
}

// Numbers run per document kind, entity, unit and date. The number is asked for anew before each
// header is inserted, not counted up by the run itself.
int sljedeciBroj(ado::TADOConnection& conn, const QString& dokumentID, const QString& ro, const QString& pj,
                 const QDate& datum) {
    return documents::PravilaZaglavljaProdaje(conn).IduciBrojZakljucano({dokumentID, ro, pj, datum});
}

// Adds the source's number to its own basis text: "A" and number 15 give "A (15)". Both parts are
// guarded against null, since joining a null in SQL would make the whole text null.
QString naTemelju() {
    return QStringLiteral("ISNULL(o.NaTemelju, '') || ' (' || ISNULL(CAST(o.Broj AS text), '') || ')'");
}

// Writes all ten marks, zeros included, so that nothing depends on the columns' defaults. For the
// days {0, 4} ProizvodnjaPonedjeljak and ProizvodnjaPetak get 1 and the other eight 0; numbers
// outside 0 to 9 have no effect.
QList<std::pair<QString, QString>> zastaviceDana(const QList<int>& dani) {
    QList<std::pair<QString, QString>> r;
    for (int i = 0; i < 10; ++i)
        r.append({QString::fromUtf8(DaniProizvodnje()[i].stupac),
                  dani.contains(i) ? QStringLiteral("1") : QStringLiteral("0")});
    return r;
}

} // namespace

// Copies the general orders marked for one day into new general orders marked for the target days.
// An exception in between undoes the whole run and passes on to the caller, so the count is
// returned only after the transaction has gone through.
IshodRada GenerirajPredloske(ado::TADOConnection& conn, const ZahtjevPredlozaka& z) {
    IshodRada ishod;
    // The day goes into the statement as a column name, which cannot be a parameter; it is taken
    // from the fixed table. izvorniDan is used as an index without a check and must lie between 0
    // and 9.
    const QString dan = QString::fromUtf8(DaniProizvodnje()[z.izvorniDan].stupac);
    framework::UTransakciji(conn, [&] {
        // The sources are listed before the first copy is written. The copies are standing orders
        // too and may carry the same day, so a list read during the loop could pick them up and
        // copy them again. Orders with NarudzbenicaPredlozakID set were made from a general order
        // and are left out.
        const auto izvori = Redovi(
            conn,
            QStringLiteral(
                "SELECT ID FROM FakturiranjeZaglavlja WHERE PoslovnaJedinicaID = CAST(:pj AS uuid) AND "
                "DokumentFakturiranjaID = CAST(:dok AS uuid) AND TrajnaNarudzbenica = 1 AND %1 = 1 "
                "AND NarudzbenicaPredlozakID IS NULL ORDER BY Broj, ID")
                .arg(dan),
            {{QStringLiteral("pj"), GuidParametar(z.poslovnaJedinicaID)},
             {QStringLiteral("dok"), GuidParametar(z.dokumentID)}});
        for (const auto& izvor : izvori) {
            const QString izvorID = tekstID(izvor.value(QStringLiteral("id")));
            // TrajnaNarudzbenica is copied along, which keeps the new document a general order
            // that later runs can find.
            auto stupciZaglavlja = preuzeti(stupciNarudzbe(QStringLiteral("TrajnaNarudzbenica")));
            stupciZaglavlja +=
                {{QStringLiteral("Datum"), QStringLiteral(":datum")},
                 {QStringLiteral("Broj"), QStringLiteral(":broj")},
                 {QStringLiteral("DokumentFakturiranjaID"), QStringLiteral("CAST(:dok AS uuid)")},
                 {QStringLiteral("NaTemelju"), naTemelju()}};
            stupciZaglavlja += zastaviceDana(z.ciljniDani);
            const QString novi = novoZaglavlje(
                conn, stupciZaglavlja,
                {{QStringLiteral("izvor"), izvorID},
                 {QStringLiteral("datum"), Ponoc(z.datum)},
                 {QStringLiteral("broj"),
                  sljedeciBroj(conn, z.dokumentID, z.radnaOrganizacijaID, z.poslovnaJedinicaID, z.datum)},
                 {QStringLiteral("dok"), GuidParametar(z.dokumentID)}});
            // The fiscal number is applied to a header that already exists, so this has to come
            // after the insert that returns its ID.
            documents::PrimijeniFiskalniBroj(conn, z.radnaOrganizacijaID, novi);
            // With false the columns come from the source line even where the header has one of
            // the same name; the goods name alone is read anew.
            kopirajStavke(conn, false, {}, {}, {},
                          {{QStringLiteral("novi"), novi}, {QStringLiteral("izvor"), izvorID}});
            ++ishod.broj;
        }
    });
    ishod.poruka = PorukaBroja(ishod.broj, kPorukaPredlozaka);
    return ishod;
}

// Makes the daily orders of one date from the general orders of a template kind. The order is
// fixed: find the target kind, look for existing daily orders, ask, then delete and write in one
// transaction, so a failed run leaves the earlier orders in place.
IshodRada InicijalizirajNarudzbenice(ado::TADOConnection& conn, const ZahtjevNarudzbenica& z,
                                     const Pitanje& pitaj, const Napredak& napredak) {
    IshodRada ishod;
    const auto faza = [&](const char* naslov, const char* tekst) {
        if (napredak)
            napredak(QString::fromUtf8(naslov), QString::fromUtf8(tekst));
    };
    // The kind of the new orders is not part of the request; it is set on the template's own
    // document kind. Without it the run stops before anything is read or deleted.
    const QString narudzbenica = tekstID(Skalar(
        conn,
        QStringLiteral(
            "SELECT NarudzbenicaProizvodnjiID FROM FakturiranjeDokumenti WHERE ID = CAST(:id AS uuid)"),
        {{QStringLiteral("id"), GuidParametar(z.predlozakID)}}));
    if (narudzbenica.isEmpty()) {
        ishod.prekinut = true;
        ishod.poruka = QStringLiteral("Za odabrani predložak nije definirana narudžbenica.");
        return ishod;
    }
    faza("Inicijalizacija narudžbenica po predlošku", "Inicijalizacija podataka u tijeku...");
    const Vrijednosti jedinicaIDatum{{QStringLiteral("pj"), GuidParametar(z.poslovnaJedinicaID)},
                                     {QStringLiteral("datum"), Ponoc(z.datum)}};
    faza("Provjera postojanja duplih podataka", "Provjera postojanja duplih podataka u tijeku...");
    // The check and both deletions share this condition, so what the user is asked about is what
    // gets deleted. It covers daily orders made from general orders for the unit and date,
    // whatever template kind they came from; orders without NarudzbenicaPredlozakID are not
    // touched.
    const QString postojeci = QStringLiteral("FROM FakturiranjeZaglavlja WHERE PoslovnaJedinicaID = CAST(:pj "
                                             "AS uuid) AND NarudzbenicaPredlozakID IS "
                                             "NOT NULL AND CAST(Datum AS date) = CAST(:datum AS date)");
    const bool postoje =
        Skalar(conn, QStringLiteral("SELECT 1 ") + postojeci + QStringLiteral(" LIMIT 1"), jedinicaIDatum)
            .isValid();
    if (postoje) {
        // The day before the date is compared with today, so replacing is possible from tomorrow
        // on. With today the 10th, orders for the 10th give 9 < 10 and are refused; for the 11th,
        // 10 < 10 is false and the user is asked.
        if (z.datum.addDays(-1) < z.danas) {
            ishod.prekinut = true;
            ishod.poruka = QStringLiteral("Već postoje narudžbenice za ovaj datum.");
            return ishod;
        }
        // Unlike napredak, pitaj is called without a test and has to be set. A refusal ends the
        // run with prekinut and an empty text, so a caller can tell it from a stop that has
        // something to report.
        if (!pitaj(
                QStringLiteral("Već postoje narudžbenice za ovaj datum.\r\nŽelite da se postojeće obrišu i "
                               "inicijaliziraju nove?"))) {
            ishod.prekinut = true;
            return ishod;
        }
    }
    // z.dan is used as an index here and as a mark below; it must lie between 0 and 9.
    const QString dan = QString::fromUtf8(DaniProizvodnje()[z.dan].stupac);
    // A failed deletion writes nothing: the run's one transaction is undone.
    struct NijeObrisano {
        QString greska;
    };
    // Deletion errors travel as a type of their own, so they alone are turned into a text for the
    // user. Other errors inside the transaction, such as a failed insert, pass on to the caller.
    try {
        framework::UTransakciji(conn, [&] {
            if (postoje) {
                faza("Brisanje duplih podataka", "Brisanje duplih podataka u tijeku...");
                try {
                    // Lines go before headers: they are found through the headers, so in the
                    // reverse order the inner SELECT would no longer return any.
                    Izvrsi(conn,
                           QStringLiteral("DELETE FROM FakturiranjeStavke WHERE ZaglavljeID IN (SELECT ID ") +
                               postojeci + QStringLiteral(")"),
                           jedinicaIDatum);
                    Izvrsi(conn, QStringLiteral("DELETE ") + postojeci, jedinicaIDatum);
                } catch (const std::exception& e) {
                    throw NijeObrisano{ado::messageOf(e)};
                }
            }
            faza("Provjera ukupnog broja podataka", "Provjera ukupnog broja podataka u tijeku...");
            faza("Dohvat podataka", "Dohvat podataka u tijeku...");
            // General orders without lines give no daily order.
            const auto izvori = Redovi(
                conn,
                QStringLiteral(
                    "SELECT h.ID FROM FakturiranjeZaglavlja h WHERE h.PoslovnaJedinicaID = CAST(:pj AS uuid) "
                    "AND h.DokumentFakturiranjaID = CAST(:dok AS uuid) AND CAST(h.Datum AS date) <= "
                    "CAST(:datum AS date) AND h.TrajnaNarudzbenica = 1 AND h.%1 = 1 AND "
                    "h.NarudzbenicaPredlozakID IS NULL AND EXISTS (SELECT 1 FROM FakturiranjeStavke s "
                    "WHERE s.ZaglavljeID = h.ID) ORDER BY h.Broj, h.ID")
                    .arg(dan),
                {{QStringLiteral("pj"), GuidParametar(z.poslovnaJedinicaID)},
                 {QStringLiteral("dok"), GuidParametar(z.predlozakID)},
                 {QStringLiteral("datum"), Ponoc(z.datum)}});
            faza("Obrada podataka", "Obrada podataka u tijeku...");
            for (const auto& izvor : izvori) {
                const QString izvorID = tekstID(izvor.value(QStringLiteral("id")));
                // RedniBrojDostave takes the place of TrajnaNarudzbenica, so the daily order does
                // not take over the standing mark and is not offered as a source in later runs.
                auto stupciZaglavlja = preuzeti(stupciNarudzbe(QStringLiteral("RedniBrojDostave")));
                stupciZaglavlja +=
                    {{QStringLiteral("Datum"), QStringLiteral(":datum")},
                     {QStringLiteral("Broj"), QStringLiteral(":broj")},
                     {QStringLiteral("DokumentFakturiranjaID"), QStringLiteral("CAST(:dok AS uuid)")},
                     {QStringLiteral("NaTemelju"), naTemelju()},
                     {QStringLiteral("NarudzbenicaPredlozakID"), QStringLiteral("o.ID")}};
                // A daily order carries the mark of the one day it was made for, although its
                // general order may be marked for several.
                stupciZaglavlja += zastaviceDana({z.dan});
                const QString novi = novoZaglavlje(
                    conn, stupciZaglavlja,
                    {{QStringLiteral("izvor"), izvorID},
                     {QStringLiteral("datum"), Ponoc(z.datum)},
                     {QStringLiteral("broj"),
                      sljedeciBroj(conn, narudzbenica, z.radnaOrganizacijaID, z.poslovnaJedinicaID, z.datum)},
                     {QStringLiteral("dok"), GuidParametar(narudzbenica)}});
                documents::PrimijeniFiskalniBroj(conn, z.radnaOrganizacijaID, novi);
                // With true, columns that the header and the line share are filled from the source
                // header, so the lines follow the general order's header where the two differ.
                kopirajStavke(conn, true, {}, {}, {},
                              {{QStringLiteral("novi"), novi}, {QStringLiteral("izvor"), izvorID}});
                ++ishod.broj;
            }
        });
    } catch (const NijeObrisano& n) {
        // The outcome is built anew before the error is reported, because the transaction has been
        // undone and nothing from the run may be counted.
        ishod = {};
        ishod.prekinut = true;
        ishod.poruka = QStringLiteral("Brisanje duplih podataka nije obavljeno! \r\n") + n.greska;
        return ishod;
    }
    ishod.poruka = PorukaBroja(ishod.broj, kPorukaNarudzbenica);
    return ishod;
}

// Returns joins that add two rows to a line s with its header h and goods r: cr with the price and
// rebate found, ci with the rebate to apply, the quantity and whether VAT is inside the price. The
// surrounding statement must supply those three aliases and the parameter :valuta. Both the check
// for missing contract prices and the copying of delivery-note lines use it, so they judge a line
// by the same lookup.
QString SqlCijeneIRabata() {
    // The price is the contract price, else the selling price list's, else the goods' own
    // (CijenaEuro from 2023-01-01, Cijena before), else 0. A contract price brings its own rebate,
    // 0 if empty; otherwise the goods' agreed rebate goes before the classifier's and that before
    // the price list's. PopustUzStavku replaces the price list's rebate alone: list rebate 5 and
    // PopustUzStavku 8 give 8, but an agreed goods rebate of 3 stays 3. The contract lookups are
    // scalar, so two matching rows make the statement fail.
    return QStringLiteral(R"SQL(
CROSS JOIN LATERAL (
  SELECT u.UgovornaCijena,
         COALESCE(u.UgovornaCijena, pc.Cijena,
                  CASE WHEN CAST(h.Datum AS date) < DATE '2023-01-01' THEN r.Cijena ELSE r.CijenaEuro END, 0) AS Cijena,
         CASE WHEN u.UgovornaCijena IS NOT NULL THEN COALESCE(u.UgovorniRabat, 0)
              WHEN ur.RabatRobe IS NOT NULL THEN ur.RabatRobe
              WHEN ur.RabatKlasifikatora IS NOT NULL THEN ur.RabatKlasifikatora
              WHEN pc.Cijena IS NOT NULL THEN COALESCE(pc.Rabat, 0) ELSE 0 END AS Rabat,
         CASE WHEN u.UgovornaCijena IS NULL AND ur.RabatRobe IS NULL AND ur.RabatKlasifikatora IS NULL
                   AND pc.Cijena IS NOT NULL THEN 1 ELSE 0 END AS RabatIzProdajnogCjenika,
         rs.PopustUzStavku
  FROM (SELECT (SELECT ucs.Cijena FROM FakturiranjeUgovorniCjenikZaglavlja ucz
                JOIN FakturiranjeUgovorniCjenikStavke ucs ON ucs.ZaglavljeID = ucz.ID
                WHERE ucz.Vazeci = 1 AND ucz.PoslovniPartnerID = h.PoslovniPartnerID
                  AND ucz.PoslovnaJedinicaID = h.PoslovnaJedinicaID AND ucz.ValutaID = CAST(:valuta AS uuid)
                  AND ucs.RobaID = s.RobaID) AS UgovornaCijena,
               (SELECT ucs.Rabat FROM FakturiranjeUgovorniCjenikZaglavlja ucz
                JOIN FakturiranjeUgovorniCjenikStavke ucs ON ucs.ZaglavljeID = ucz.ID
                WHERE ucz.Vazeci = 1 AND ucz.PoslovniPartnerID = h.PoslovniPartnerID
                  AND ucz.PoslovnaJedinicaID = h.PoslovnaJedinicaID AND ucz.ValutaID = CAST(:valuta AS uuid)
                  AND ucs.RobaID = s.RobaID) AS UgovorniRabat) u
  LEFT JOIN LATERAL (
    SELECT pcs.Cijena, pcs.Rabat FROM FakturiranjeProdajniCjenikZaglavlja pcz
    JOIN FakturiranjeProdajniCjenikStavke pcs ON pcs.ZaglavljeID = pcz.ID
    WHERE pcz.Vazeci = 1 AND pcz.PoslovnaJedinicaID = h.PoslovnaJedinicaID
      AND pcz.ValutaID = CAST(:valuta AS uuid) AND pcs.RobaID = s.RobaID
    ORDER BY pcs.RedniBroj DESC LIMIT 1) pc ON true
  LEFT JOIN LATERAL (
    SELECT (SELECT st.Rabat FROM FakturiranjeUgovorniRabatiStavke st
            WHERE st.ZaglavljeID = urz.ID AND st.RobaID = s.RobaID) AS RabatRobe,
           (SELECT st.Rabat FROM FakturiranjeUgovorniRabatiStavke st
            WHERE st.ZaglavljeID = urz.ID AND st.KlasifikatorID = r.KlasifikatorID) AS RabatKlasifikatora
    FROM FakturiranjeUgovorniRabatiZaglavlja urz
    WHERE urz.PoslovniPartnerID = h.PoslovniPartnerID AND urz.PoslovnaJedinicaID = h.PoslovnaJedinicaID
      AND CAST(urz.Datum AS date) <= CAST(h.Datum AS date)
    ORDER BY urz.Datum DESC LIMIT 1) ur ON true
  -- One sales-terms row covers the date; two make the statement fail rather than double the items.
  CROSS JOIN LATERAL (
    SELECT (SELECT (SELECT g.PopustUzStavku FROM FakturiranjeRabatneSkupineStavke g
                    WHERE g.ZaglavljeID = up.RabatnaSkupinaID AND CAST(g.OdDatuma AS date) <= CAST(h.Datum AS date)
                    ORDER BY g.OdDatuma DESC LIMIT 1)
            FROM PoslovniPartneriUvjetiProdaje up
            WHERE up.PoslovniPartnerID = h.PoslovniPartnerID AND CAST(up.OdDatuma AS date) <= CAST(h.Datum AS date)
              AND (up.DoDatuma IS NULL OR CAST(up.DoDatuma AS date) >= CAST(h.Datum AS date))) AS PopustUzStavku) rs
) cr
CROSS JOIN LATERAL (
  SELECT CASE WHEN cr.RabatIzProdajnogCjenika = 1 AND cr.PopustUzStavku IS NOT NULL THEN cr.PopustUzStavku
              ELSE cr.Rabat END AS rp,
         COALESCE(s.IzlaznaKolicina, 0) AS q,
         COALESCE((SELECT n.PorezUCijeni FROM FakturiranjeNamjene n WHERE n.ID = s.NamjenaID), 0) AS uCijeni) ci
)SQL");
}

namespace {

// The priced columns of a delivery-note line (the arithmetic over the lookups above).
QMap<QString, QString> cijeneDostavnice() {
    // The keys are lower case to match the column list in kopirajStavke. For price 10, rebate 20,
    // quantity 3, VAT 25 and PovratnaNaknadaCijena 0.5 the rebate is 2 a piece and 6 in all. The
    // amount is 3 * (10 * 0.8 * 1.25 + 0.5) = 31.5, or 3 * (8 + 0.5) = 25.5 when VAT is already in
    // the price; the 0.5 is subject to neither rebate nor VAT. Lines are renumbered by classifier
    // and goods name.
    return {
        {QStringLiteral("izlaznacijena"), QStringLiteral("cr.Cijena")},
        {QStringLiteral("izlaznirabatposto"), QStringLiteral("ci.rp")},
        {QStringLiteral("izlaznirabatcijena"), QStringLiteral("cr.Cijena * ci.rp / 100")},
        {QStringLiteral("izlaznirabatiznos"), QStringLiteral("cr.Cijena * ci.rp / 100 * ci.q")},
        {QStringLiteral("izlazniiznos"),
         QStringLiteral(
             "CASE WHEN ci.uCijeni = 1 THEN ci.q * (cr.Cijena * (1 - ci.rp / 100) + "
             "COALESCE(s.PovratnaNaknadaCijena, 0)) ELSE ci.q * (cr.Cijena * (1 - ci.rp / 100) * (1 + "
             "COALESCE(s.PorezNaDodanuVrijednostPosto, 0) / 100) + COALESCE(s.PovratnaNaknadaCijena, 0)) "
             "END")},
        {QStringLiteral("rednibroj"),
         QStringLiteral("row_number() OVER (ORDER BY kl.Oznaka, s.RobaNaziv, s.RedniBroj)")},
    };
}

// An inner join: lines whose goods have no classifier drop out. The source queries demand at least
// one classified line through EXISTS, which keeps documents from being made with no line to copy.
// The alias kl is also needed by the line numbering in cijeneDostavnice.
const char* const kKlasifikator = "JOIN FakturiranjeKlasifikatori kl ON kl.ID = r.KlasifikatorID";

} // namespace

// Makes delivery notes of one date from its daily orders and, for internal customers with a
// receiving unit, a matching receipt beside the note. Prices are looked up while the lines are
// copied; the totals of a header are refreshed once its lines are in.
IshodRada InicijalizirajDostavnice(ado::TADOConnection& conn, const ZahtjevDostavnica& z,
                                   const Pitanje& pitaj, const Obavijest& obavijesti,
                                   const Napredak& napredak, const Obavijest& upit) {
    IshodRada ishod;
    const QString dostavnica = tekstID(Skalar(
        conn,
        QStringLiteral("SELECT DostavnicaOtpremnicaProizvodnjeID FROM FakturiranjeDokumenti WHERE ID = "
                       "CAST(:id AS uuid)"),
        {{QStringLiteral("id"), GuidParametar(z.narudzbenicaID)}}));
    if (dostavnica.isEmpty()) {
        ishod.prekinut = true;
        ishod.poruka = QStringLiteral("Za odabranu narudžbenicu nije definirana dostavnica/otpremnica.");
        return ishod;
    }
    // One parameter set serves the existence check and the deletions, so they look at the same
    // unit, date and delivery period.
    const Vrijednosti uvjeti{{QStringLiteral("pj"), GuidParametar(z.poslovnaJedinicaID)},
                             {QStringLiteral("datum"), Ponoc(z.datum)},
                             {QStringLiteral("period"), GuidParametar(z.periodDostaveID)}};
    // A null period switches its condition off and covers the whole date. With a period chosen,
    // notes of the other periods are neither reported nor deleted, so the periods of a day can be
    // run one after another.
    const QString ranije = QStringLiteral(
        "FROM FakturiranjeZaglavlja WHERE PoslovnaJedinicaID = CAST(:pj AS uuid) AND "
        "DostavnicaOtpremnicaNarudzbenicaID IS NOT NULL AND CAST(Datum AS date) = CAST(:datum AS date) AND "
        "(CAST(:period AS uuid) IS NULL OR PeriodDostaveID = CAST(:period AS uuid))");
    const bool postoje =
        Skalar(conn, QStringLiteral("SELECT 1 ") + ranije + QStringLiteral(" LIMIT 1"), uvjeti).isValid();
    if (postoje) {
        // The date is held to the same limit as for daily orders: up to today existing notes block
        // the run, from tomorrow on the user may replace them.
        if (z.datum.addDays(-1) < z.danas) {
            ishod.prekinut = true;
            ishod.poruka = QStringLiteral("Već postoje dostavnice/otpremnice za ovaj datum.");
            return ishod;
        }
        if (!pitaj(
                QStringLiteral("Već postoje narudžbenice za ovaj datum.\r\nŽelite da se postojeće obrišu i "
                               "inicijaliziraju nove?"))) {
            ishod.prekinut = true;
            return ishod;
        }
    }
    const auto subjekt = Redovi(
        conn,
        QStringLiteral("SELECT ProizvodnjaDokumentUlazaID, ISNULL(RobnoKontrolaUgovornogCjenika, 0) AS "
                       "Kontrola FROM RadneOrganizacije WHERE ID = CAST(:ro AS uuid)"),
        {{QStringLiteral("ro"), GuidParametar(z.radnaOrganizacijaID)}});
    // Without an entity row, or without a receipt kind on it, the run still makes notes but writes
    // no receipts.
    const QString primka = subjekt.isEmpty()
                               ? QString()
                               : tekstID(subjekt[0].value(QStringLiteral("proizvodnjadokumentulazaid")));
    const bool kontrola = !subjekt.isEmpty() && subjekt[0].value(QStringLiteral("kontrola")).toInt() == 1;
    // The currency is the one that holds on the document date, not today's, and limits the price
    // lists to those kept in that currency.
    const QString valuta = funkcije::IDDomaceValute(conn, Ponoc(z.datum));
    framework::UTransakciji(conn, [&] {
        if (postoje) {
            // The receipts an earlier run wrote beside its notes go with them (linked in FakturiranjeVeze).
            const QString primke =
                QStringLiteral(
                    "(SELECT v.RacunID FROM FakturiranjeVeze v WHERE v.NaTemeljuID IN (SELECT ID ") +
                ranije + QStringLiteral("))");
            // The sequence matters: receipts are found through the notes they are linked to, so
            // they have to go while the notes still exist, and in both pairs the lines go before
            // their headers. The parts built on primke and those built on ranije take the same
            // parameters.
            for (const QString& obrisi :
                 {QStringLiteral("DELETE FROM FakturiranjeStavke WHERE ZaglavljeID IN ") + primke,
                  QStringLiteral("DELETE FROM FakturiranjeZaglavlja WHERE ID IN ") + primke,
                  QStringLiteral("DELETE FROM FakturiranjeStavke WHERE ZaglavljeID IN (SELECT ID ") + ranije +
                      QStringLiteral(")"),
                  QStringLiteral("DELETE ") + ranije})
                Izvrsi(conn, obrisi, uvjeti);
        }
        if (napredak)
            napredak(QStringLiteral("Dohvat podataka"), QStringLiteral("Dohvat podataka u tijeku..."));
        // Takes the orders of the chosen kind, date and period that have a classified line. The
        // partner's name is the text on the order and, when that is null or empty, Naziv1 of the
        // partner. The customer's receiving unit and cost centre are read along, so the loop needs
        // no further query to decide about a receipt.
        const QString izvor = QStringLiteral(
            "SELECT o.ID, o.Broj, ISNULL(NULLIF(o.PoslovniPartner, ''), p.Naziv1) AS Partner, "
            "ISNULL(p.InternaOrganizacijskaJedinica, 0) AS Interna, p.GenUlazaPoslovnaJedinicaID, "
            "p.GenUlazaProfitniCentarID FROM FakturiranjeZaglavlja o JOIN PoslovniPartneri p ON p.ID "
            "= o.PoslovniPartnerID WHERE o.PoslovnaJedinicaID = CAST(:pj AS uuid) AND "
            "o.DokumentFakturiranjaID = CAST(:dok AS uuid) AND CAST(o.Datum AS date) = CAST(:datum "
            "AS date) AND (CAST(:period AS uuid) IS NULL OR o.PeriodDostaveID = CAST(:period AS "
            "uuid)) AND EXISTS (SELECT 1 FROM FakturiranjeStavke s JOIN FakturiranjeRoba r ON r.ID = "
            "s.RobaID JOIN FakturiranjeKlasifikatori kl ON kl.ID = r.KlasifikatorID WHERE "
            "s.ZaglavljeID = o.ID) ORDER BY o.Broj, o.ID");
        // The callback gets the statement with its placeholders, before it is run; the values are
        // not filled in.
        if (upit)
            upit(izvor);
        const auto narudzbe = Redovi(conn, izvor,
                                     {{QStringLiteral("pj"), GuidParametar(z.poslovnaJedinicaID)},
                                      {QStringLiteral("dok"), GuidParametar(z.narudzbenicaID)},
                                      {QStringLiteral("datum"), Ponoc(z.datum)},
                                      {QStringLiteral("period"), GuidParametar(z.periodDostaveID)}});
        if (napredak)
            napredak(QStringLiteral("Obrada podataka"), QStringLiteral("Obrada podataka u tijeku..."));
        const documents::PravilaZaglavljaProdaje pravila(conn);
        for (const auto& n : narudzbe) {
            const QString izvorID = tekstID(n.value(QStringLiteral("id")));
            const QString partner = n.value(QStringLiteral("partner")).toString();
            // An empty receiving unit means no receipt for this order, whatever the customer's
            // internal mark says.
            const QString prima = tekstID(n.value(QStringLiteral("genulazaposlovnajedinicaid")));
            const Vrijednosti cijene{{QStringLiteral("izvor"), izvorID},
                                     {QStringLiteral("valuta"), GuidParametar(valuta)}};
            // This reports lines without a contract price and stops nothing: the note is still
            // written, with the price taken from the selling price list or from the goods. It
            // needs both the entity's setting and a callback.
            if (kontrola && obavijesti)
                for (const auto& bez :
                     Redovi(conn,
                            QStringLiteral("SELECT r.Naziv FROM FakturiranjeStavke s JOIN "
                                           "FakturiranjeZaglavlja h ON h.ID = s.ZaglavljeID JOIN "
                                           "FakturiranjeRoba r ON r.ID = s.RobaID ") +
                                QString::fromUtf8(kKlasifikator) + SqlCijeneIRabata() +
                                QStringLiteral(" WHERE s.ZaglavljeID = CAST(:izvor AS uuid) AND "
                                               "cr.UgovornaCijena IS NULL ORDER BY kl.Oznaka, "
                                               "s.RobaNaziv"),
                            cijene))
                    obavijesti(QStringLiteral("Za poslovnog partnera ") + partner + QStringLiteral(" ") +
                               QStringLiteral("nije definirana ugovorna cijena za stavku ") +
                               bez.value(QStringLiteral("naziv")).toString() + QStringLiteral("."));
            auto stupciZaglavlja = preuzeti(
                {QStringLiteral("RadnaOrganizacijaID"), QStringLiteral("PoslovnaJedinicaID"),
                 QStringLiteral("PoslovniPartnerID"), QStringLiteral("FakturiraID"),
                 QStringLiteral("PoNaloguID"), QStringLiteral("Valuta"), QStringLiteral("PeriodDostaveID"),
                 QStringLiteral("DostavnoVrijeme"), QStringLiteral("Opis"), QStringLiteral("Napomena"),
                 QStringLiteral("Popust1"), QStringLiteral("Popust2"), QStringLiteral("Provizija"),
                 QStringLiteral("RedniBrojDostave")});
            // The date and the partner's name are written from the run's values, not copied.
            // Setting the name from the query fills it in even where the order left it empty.
            stupciZaglavlja +=
                {{QStringLiteral("Datum"), QStringLiteral(":datum")},
                 {QStringLiteral("Broj"), QStringLiteral(":broj")},
                 {QStringLiteral("DokumentFakturiranjaID"), QStringLiteral("CAST(:dok AS uuid)")},
                 {QStringLiteral("PoslovniPartner"), QStringLiteral(":partner")},
                 {QStringLiteral("NaTemelju"), naTemelju()}};
            // The lists part here. The link to the order goes on the note's copy alone; the plain
            // list is used again for the receipt. With the link on it, a receipt would be taken
            // for a delivery note by the search for earlier notes.
            auto stupciDostavnice = stupciZaglavlja;
            stupciDostavnice.append(
                {QStringLiteral("DostavnicaOtpremnicaNarudzbenicaID"), QStringLiteral("o.ID")});
            const QString novi =
                novoZaglavlje(conn, stupciDostavnice,
                              {{QStringLiteral("izvor"), izvorID},
                               {QStringLiteral("datum"), Ponoc(z.datum)},
                               {QStringLiteral("broj"), sljedeciBroj(conn, dostavnica, z.radnaOrganizacijaID,
                                                                     z.poslovnaJedinicaID, z.datum)},
                               {QStringLiteral("dok"), GuidParametar(dostavnica)},
                               {QStringLiteral("partner"), partner}});
            documents::PrimijeniFiskalniBroj(conn, z.radnaOrganizacijaID, novi);
            Vrijednosti v = cijene;
            v.append({QStringLiteral("novi"), novi});
            // The prices depend on the source header's date, which equals the run's date because
            // the query selected by it. The classifier join has to stand before the price joins
            // here just as in the check above, so that both see the same lines.
            kopirajStavke(conn, true, cijeneDostavnice(),
                          QString::fromUtf8(kKlasifikator) + SqlCijeneIRabata(), {}, v);
            pravila.OsvjeziZaglavlje(novi, z.radnaOrganizacijaID);
            // Counted before the receipt is considered, so the closing message speaks of notes:
            // two orders, one of them for an internal customer with a receipt, make three
            // documents and a count of 2.
            ++ishod.broj;
            // A receipt needs all three: a receipt kind on the entity, a customer marked as
            // internal and a receiving unit. The note itself is complete at this point, so
            // skipping the rest is harmless to it.
            if (primka.isEmpty() || n.value(QStringLiteral("interna")).toInt() != 1 || prima.isEmpty())
                continue;
            // The receipt of the internal customer: the note's lines on the input side.
            for (auto& [ime, izraz] : stupciZaglavlja)
                if (ime == QLatin1String("PoslovnaJedinicaID"))
                    izraz = QStringLiteral("CAST(:prima AS uuid)");
            // The unit's expression was just replaced and the cost centre is added now; the list
            // is built anew for the next order, so neither change carries over.
            stupciZaglavlja.append({QStringLiteral("MjestoTroskaID"), QStringLiteral("CAST(:mt AS uuid)")});
            // The receipt is numbered in the receiving unit and copied from the order's header,
            // not from the note's. Its basis text therefore names the order's number.
            const QString ulaz = novoZaglavlje(
                conn, stupciZaglavlja,
                {{QStringLiteral("izvor"), izvorID},
                 {QStringLiteral("datum"), Ponoc(z.datum)},
                 {QStringLiteral("broj"), sljedeciBroj(conn, primka, z.radnaOrganizacijaID, prima, z.datum)},
                 {QStringLiteral("dok"), GuidParametar(primka)},
                 {QStringLiteral("partner"), partner},
                 {QStringLiteral("prima"), GuidParametar(prima)},
                 {QStringLiteral("mt"),
                  GuidParametar(tekstID(n.value(QStringLiteral("genulazaprofitnicentarid"))))}});
            documents::PrimijeniFiskalniBroj(conn, z.radnaOrganizacijaID, ulaz);
            // The lines are copied from the finished note, so the receipt takes over the prices
            // and rebates already worked out there. Output figures move to the input columns, and
            // the selling amount without VAT is the undiscounted price times the quantity: price
            // 10 and quantity 3 give 30.
            QMap<QString, QString> ulazno{
                {QStringLiteral("ulaznakolicina"), QStringLiteral("s.IzlaznaKolicina")},
                {QStringLiteral("ulaznacijena"), QStringLiteral("s.IzlaznaCijena")},
                {QStringLiteral("ulazniiznos"), QStringLiteral("s.IzlazniIznos")},
                {QStringLiteral("ulaznirabatposto"), QStringLiteral("s.IzlazniRabatPosto")},
                {QStringLiteral("ulaznirabatcijena"), QStringLiteral("s.IzlazniRabatCijena")},
                {QStringLiteral("ulaznirabatiznos"), QStringLiteral("s.IzlazniRabatIznos")},
                {QStringLiteral("ulaznanabavnacijena"), QStringLiteral("s.IzlaznaNabavnaCijena")},
                {QStringLiteral("ulaznanabavnacijenaiznos"), QStringLiteral("s.IzlaznaNabavnaCijenaIznos")},
                {QStringLiteral("prodajnacijenabezpdva"), QStringLiteral("s.IzlaznaCijena")},
                {QStringLiteral("prodajniiznosbezpdva"),
                 QStringLiteral("round(s.IzlaznaCijena * s.IzlaznaKolicina, 4)")},
                {QStringLiteral("prodajniiznosspdvom"), QStringLiteral("s.IzlazniIznos")}};
            // Line columns with "izlaz" in their name and no expression yet are set to null.
            // Otherwise the copy would carry the note's output figures as well, and the receipt
            // would show the goods both coming in and going out.
            for (const QString& s : stupci(conn, QStringLiteral("FakturiranjeStavke")))
                if (s.contains(QLatin1String("izlaz")) && !ulazno.contains(s))
                    ulazno.insert(s, QStringLiteral("NULL"));
            // Here false matters: the line columns must come from the note's lines even where its
            // header has a column of the same name. No classifier join is needed, since the note
            // already holds classified lines alone.
            kopirajStavke(conn, false, ulazno, {}, {},
                          {{QStringLiteral("novi"), ulaz}, {QStringLiteral("izvor"), novi}});
            // This link is how a later run finds the receipt when it replaces the note; without it
            // the receipt would stay behind.
            Izvrsi(conn,
                   QStringLiteral(
                       "INSERT INTO FakturiranjeVeze (NaTemeljuID, RacunID) VALUES (CAST(:n AS uuid), "
                       "CAST(:r AS uuid))"),
                   {{QStringLiteral("n"), novi}, {QStringLiteral("r"), ulaz}});
            pravila.OsvjeziZaglavlje(ulaz, z.radnaOrganizacijaID);
        }
    });
    ishod.poruka = PorukaBroja(ishod.broj, kPorukaDostavnica);
    return ishod;
}

// Deletes the documents of one kind and unit in a period. A refused condition or a failed step
// gives prekinut and a text; finding no documents gives a text but does not count as interrupted.
IshodRada ObrisiDokumente(ado::TADOConnection& conn, const QString& poslovnaJedinicaID,
                          const QString& dokumentID, const QString& nazivDokumenta, const QDate& od,
                          const QDate& doDatuma, const Napredak& napredak) {
    IshodRada ishod;
    // The conditions are tried in turn and the first one that fails gives the message. An equal
    // start and end are accepted and mean a single day.
    if (poslovnaJedinicaID.isEmpty()) {
        ishod.poruka = QStringLiteral("Nije izabrana poslovna jedinica na kartici Osnovno.");
    } else if (dokumentID.isEmpty()) {
        ishod.poruka = QStringLiteral("Nije izabran dokument za brisanje.");
    } else if (!od.isValid() || !doDatuma.isValid() || doDatuma < od) {
        ishod.poruka = QStringLiteral("Neispravno upisani datumi za brisanje.");
    }
    // The text doubles as the sign of a failed condition: it is still empty here when the request
    // is in order.
    if (!ishod.poruka.isEmpty()) {
        ishod.prekinut = true;
        return ishod;
    }
    const Vrijednosti v{{QStringLiteral("pj"), GuidParametar(poslovnaJedinicaID)},
                        {QStringLiteral("dok"), GuidParametar(dokumentID)},
                        {QStringLiteral("od"), Ponoc(od)},
                        {QStringLiteral("do"), Ponoc(doDatuma)}};
    // Both ends of the period are included, and the cast to a date ignores the time stored with a
    // document, so one from the afternoon of the last day is covered.
    const QString uvjet = QStringLiteral(
        "FROM FakturiranjeZaglavlja WHERE PoslovnaJedinicaID = CAST(:pj AS uuid) AND DokumentFakturiranjaID "
        "= "
        "CAST(:dok AS uuid) AND CAST(Datum AS date) BETWEEN CAST(:od AS date) AND CAST(:do AS date)");
    int ukupno = 0;
    try {
        // Counted ahead of the transaction, for the early return and the progress text. The number
        // reported at the end comes from the deletion itself and may differ if documents changed
        // in between.
        ukupno = Skalar(conn, QStringLiteral("SELECT count(*) ") + uvjet, v).toInt();
    } catch (const std::exception& e) {
        ishod.prekinut = true;
        ishod.poruka =
            QStringLiteral("Neuspjelo utvrđivanje ukupnog broja dokumenta u FakturiranjeZaglavlja!\r\n\r\n") +
            ado::messageOf(e);
        return ishod;
    }
    if (ukupno == 0) {
        ishod.poruka = QStringLiteral("Pod zadanim uvjetima nema dokumenata za brisanje.");
        return ishod;
    }
    if (napredak)
        napredak({}, QStringLiteral("Brisanje dokumenata u tijeku... [") + QString::number(ukupno) +
                         QStringLiteral("]"));
    try {
        framework::UTransakciji(conn, [&] {
            Izvrsi(conn,
                   QStringLiteral("DELETE FROM FakturiranjeStavke WHERE ZaglavljeID IN (SELECT ID ") + uvjet +
                       QStringLiteral(")"),
                   v);
            // The result of the header deletion is the count of documents; the number of deleted
            // lines is not kept.
            ishod.broj = Izvrsi(conn, QStringLiteral("DELETE ") + uvjet, v);
        });
    } catch (const std::exception&) {
        ishod.prekinut = true;
        ishod.poruka = QStringLiteral("Neuspjelo brisanje dokumenta ") + nazivDokumenta +
                       QStringLiteral(" pod zadanim uvjetima.");
        return ishod;
    }
    ishod.poruka = QStringLiteral("Ukupno obrisano ") + nazivDokumenta + QStringLiteral(" = ") +
                   QString::number(ishod.broj) + QStringLiteral(".");
    return ishod;
}

// Makes charge documents in the customers' receiving units from the documents of one source kind,
// or of all kinds that have a charge kind set. All kinds share one transaction: a stop at the
// third undoes what was deleted and written for the first two.
IshodZaduzenja
InicijalizirajZaduzenja(ado::TADOConnection& conn, const ZahtjevZaduzenja& z,
                        const std::function<PostojecaZaduzenja(const QString& poruka)>& postojeci,
                        const Napredak& napredak, const Obavijest& obavijesti) {
    IshodZaduzenja ishod;
    const auto faza = [&](const QString& tekst) {
        if (napredak)
            napredak(QStringLiteral("Obrada"), tekst);
    };
    // A failed step of the run: its message; the run's transaction is undone.
    struct Prekid {
        // Thrown to leave the transaction from deep inside the loops. An empty text stands for the
        // user's own choice to give up, a filled one for an error to show.
        QString poruka;
    };
    // The inner join leaves out kinds without a charge kind. With no kind chosen the first
    // condition is true for every row, so the remaining kinds are handled in order of name.
    const auto vrste =
        Redovi(conn,
               QStringLiteral(
                   "SELECT d.ID, d.Naziv, d.ProizvodnjaDokumentZaduzenjaID, zd.Naziv AS Zaduzenje FROM "
                   "FakturiranjeDokumenti d JOIN FakturiranjeDokumenti zd ON zd.ID = "
                   "d.ProizvodnjaDokumentZaduzenjaID WHERE CAST(:dok AS uuid) IS NULL OR d.ID = CAST(:dok AS "
                   "uuid) ORDER BY d.Naziv"),
               {{QStringLiteral("dok"), GuidParametar(z.dokumentID)}});
    if (vrste.isEmpty()) {
        ishod.poruka = QStringLiteral("Ne postoje definirani dokumenti za inicijalizaciju.");
        ishod.odustao = true;
        return ishod;
    }
    // The figures of a charge line from its source line (Q the quantity, C the price without VAT).
    const QString racun = QStringLiteral(R"SQL(
CROSS JOIN LATERAL (SELECT COALESCE(s.IzlaznaKolicina, 0) AS q, COALESCE(s.IzlaznaCijena, 0) AS c,
                           COALESCE(s.IzlazniIznos, 0) AS i, COALESCE(s.PorezNaDodanuVrijednostPosto, 0) AS p,
                           COALESCE(s.PovratnaNaknadaCijena, 0) AS pn) k0
CROSS JOIN LATERAL (SELECT CASE WHEN k0.q <> 0 THEN CAST(ISNULL(ro.RobnoInicijalniRabatPostoKodZaduzenja, 0) AS numeric)
                           ELSE 0 END AS rp, ISNULL(ro.PrimkeInicijalizacijaRUCaPremaRabatu, 0) AS rucrabat
                    FROM RadneOrganizacije ro WHERE ro.ID = h.RadnaOrganizacijaID) k1
CROSS JOIN LATERAL (SELECT k0.c * (1 - k1.rp / 100) AS ucb, k0.c * (1 - k1.rp / 100) * k0.p / 100 AS upc) k2
CROSS JOIN LATERAL (SELECT CASE WHEN CAST(:usustavu AS integer) = 1 THEN k2.ucb ELSE k2.ucb + k2.upc END AS unc,
                           round(k0.c, 4) AS pcb,
                           CASE WHEN k1.rucrabat = 0 THEN k1.rp ELSE s.RUCPosto END AS rucp) k3
CROSS JOIN LATERAL (SELECT CASE WHEN k3.unc <> 0 THEN round((k3.pcb - k3.unc) * 100 / k3.unc, 4) ELSE k3.rucp END AS rucp,
                           CASE WHEN k3.unc <> 0 THEN round(k3.unc * round((k3.pcb - k3.unc) * 100 / k3.unc, 4) / 100, 4)
                                ELSE round(k3.unc * k3.rucp / 100, 4) END AS rucc) k4
)SQL");
    // racun computes in stages, k0 to k4, because an SQL alias cannot be used in the SELECT that
    // defines it. Take quantity 4, price 10, VAT 25 and rebate 20: purchase price 8, VAT 2. Inside
    // the VAT system the cost is 8, so the margin is (10 - 8) * 100 / 8 = 25 percent, 2 a piece
    // and 8 in all. Outside it the cost is 10 and the margin 0. With cost 0 the division is
    // avoided and the preset percentage stands. The output columns are set to 0.
    const QMap<QString, QString> zaduzenje{
        {QStringLiteral("ulaznakolicina"), QStringLiteral("k0.q")},
        {QStringLiteral("prodajniiznosbezpdva"),
         QStringLiteral("CASE WHEN k0.q <> 0 THEN round(k0.c * k0.q, 4) ELSE 0 END")},
        {QStringLiteral("prodajniiznosspdvom"), QStringLiteral("s.IzlazniIznos")},
        {QStringLiteral("prodajnacijenabezpdva"), QStringLiteral("k3.pcb")},
        {QStringLiteral("prodajnacijenaspdvom"),
         QStringLiteral("CASE WHEN k0.q <> 0 THEN round(k0.i / k0.q, 4) ELSE round(k3.pcb * (1 + k0.p / 100) "
                        "+ k0.pn, 4) END")},
        {QStringLiteral("ulaznacijena"), QStringLiteral("s.IzlaznaCijena")},
        {QStringLiteral("ulaznirabatposto"), QStringLiteral("k1.rp")},
        {QStringLiteral("ulaznirabatcijena"), QStringLiteral("k0.c * k1.rp / 100")},
        {QStringLiteral("ulaznirabatiznos"), QStringLiteral("k0.q * k0.c * k1.rp / 100")},
        {QStringLiteral("ulaznacijenabezpdva"), QStringLiteral("k2.ucb")},
        {QStringLiteral("ulazniiznosbezpdva"), QStringLiteral("k0.q * k2.ucb")},
        {QStringLiteral("ulaznapdvcijena"), QStringLiteral("k2.upc")},
        {QStringLiteral("ulaznipdviznos"), QStringLiteral("k0.q * k2.upc")},
        {QStringLiteral("ulaznacijenaspdvom"), QStringLiteral("k2.ucb + k2.upc")},
        {QStringLiteral("ulazniiznosspdvom"), QStringLiteral("k0.q * (k2.ucb + k2.upc)")},
        {QStringLiteral("ulaznanabavnacijena"), QStringLiteral("k3.unc")},
        {QStringLiteral("ulaznanabavnacijenaiznos"), QStringLiteral("k0.q * k3.unc")},
        {QStringLiteral("rucposto"), QStringLiteral("k4.rucp")},
        {QStringLiteral("ruccijena"), QStringLiteral("k4.rucc")},
        {QStringLiteral("ruciznos"), QStringLiteral("round(k0.q * k4.rucc, 4)")},
        {QStringLiteral("izlaznakolicina"), QStringLiteral("0")},
        {QStringLiteral("izlaznacijena"), QStringLiteral("0")},
        {QStringLiteral("izlazniiznos"), QStringLiteral("0")},
    };
    faza(QStringLiteral("Provjera da li postoje dokumenti za traženi datum..."));
    try {
        // The question about existing documents is put kind by kind while the transaction is open,
        // after earlier kinds have already been written.
        framework::UTransakciji(conn, [&] {
            for (const auto& vrsta : vrste) {
                const QString zaduzenjeID =
                    tekstID(vrsta.value(QStringLiteral("proizvodnjadokumentzaduzenjaid")));
                const QString naziv = vrsta.value(QStringLiteral("naziv")).toString();
                const Vrijednosti razdoblje{{QStringLiteral("ro"), GuidParametar(z.radnaOrganizacijaID)},
                                            {QStringLiteral("dok"), GuidParametar(zaduzenjeID)},
                                            {QStringLiteral("od"), Ponoc(z.od)},
                                            {QStringLiteral("do"), Ponoc(z.doDatuma)}};
                // The search covers the entity's charge documents of that kind in all units. It is
                // not narrowed to the request's unit, because that is the unit of the sources,
                // while the charge documents stand in the customers' receiving units.
                const QString ranija =
                    QStringLiteral("FROM FakturiranjeZaglavlja WHERE RadnaOrganizacijaID = "
                                   "CAST(:ro AS uuid) AND DokumentFakturiranjaID "
                                   "= CAST(:dok AS uuid) AND CAST(Datum AS date) BETWEEN "
                                   "CAST(:od AS date) AND CAST(:do AS date)");
                const int ukupno =
                    Skalar(conn, QStringLiteral("SELECT count(*) ") + ranija, razdoblje).toInt();
                // Three ways lead on from here: giving up undoes the run, Obrisi deletes the
                // documents first, and another answer keeps them and adds charge documents for
                // sources that have none yet.
                if (ukupno > 0) {
                    const PostojecaZaduzenja izbor = postojeci(
                        QStringLiteral("Već postoje ") + naziv + QStringLiteral("  za ovaj datum [ukupno ") +
                        QString::number(ukupno) + QStringLiteral("]."));
                    if (izbor == PostojecaZaduzenja::Odustani)
                        throw Prekid{};
                    if (izbor == PostojecaZaduzenja::Obrisi) {
                        faza(QStringLiteral("Brisanje podataka za ") + naziv +
                             QStringLiteral(" u tijeku [ukupno ") + QString::number(ukupno) +
                             QStringLiteral("]..."));
                        try {
                            Izvrsi(conn,
                                   QStringLiteral(
                                       "DELETE FROM FakturiranjeStavke WHERE ZaglavljeID IN (SELECT ID ") +
                                       ranija + QStringLiteral(")"),
                                   razdoblje);
                            // Only deleted headers are added up, over all kinds of the run; the
                            // closing text reports them beside the new ones.
                            ishod.obrisano += Izvrsi(conn, QStringLiteral("DELETE ") + ranija, razdoblje);
                        } catch (const std::exception& e) {
                            throw Prekid{QStringLiteral("Brisanje podataka za ") + naziv +
                                         QStringLiteral(" nije uspjelo!") + QStringLiteral("\r\n") +
                                         QStringLiteral("\r\n") + ado::messageOf(e)};
                        }
                    }
                }
                // The sources are read after the deletion, and this order is needed: a source
                // whose charge document has just been deleted counts as not charged again and gets
                // a new one.
                faza(QStringLiteral("Dohvat podataka za ") + naziv + QStringLiteral("  u tijeku..."));
                // The sources not charged yet whose customer has a receiving unit, with a classified line.
                const auto izvori = Redovi(
                    conn,
                    QStringLiteral(
                        "SELECT h.ID, h.Datum, h.RadnaOrganizacijaID, ISNULL(NULLIF(h.PoslovniPartner, ''), "
                        "p.Naziv1) AS "
                        "Partner, p.GenUlazaPoslovnaJedinicaID, p.GenUlazaProfitniCentarID FROM "
                        "FakturiranjeZaglavlja h "
                        "JOIN PoslovniPartneri p ON p.ID = h.PoslovniPartnerID WHERE "
                        "h.DokumentFakturiranjaID = "
                        "CAST(:dok "
                        "AS uuid) AND h.PoslovnaJedinicaID = CAST(:pj AS uuid) AND CAST(h.Datum AS date) "
                        "BETWEEN "
                        "CAST(:od AS date) AND CAST(:do AS date) AND p.GenUlazaPoslovnaJedinicaID IS NOT "
                        "NULL "
                        "AND NOT "
                        "EXISTS (SELECT 1 FROM FakturiranjeZaglavlja c WHERE "
                        "c.ProizvodnjaDokumentZaduzenjaID = "
                        "h.ID) "
                        "AND EXISTS (SELECT 1 FROM FakturiranjeStavke s JOIN FakturiranjeRoba r ON r.ID = "
                        "s.RobaID JOIN "
                        "FakturiranjeKlasifikatori kl ON kl.ID = r.KlasifikatorID WHERE s.ZaglavljeID = "
                        "h.ID) "
                        "ORDER BY "
                        "h.Broj, h.ID"),
                    {{QStringLiteral("dok"), vrsta.value(QStringLiteral("id"))},
                     {QStringLiteral("pj"), GuidParametar(z.poslovnaJedinicaID)},
                     {QStringLiteral("od"), Ponoc(z.od)},
                     {QStringLiteral("do"), Ponoc(z.doDatuma)}});
                faza(QStringLiteral("Inicijalizacija za ") + naziv + QStringLiteral("  u tijeku..."));
                for (const auto& izvor : izvori) {
                    const QString izvorID = tekstID(izvor.value(QStringLiteral("id")));
                    // Date and entity are taken from the source document, not from the request. In
                    // a run over several days the numbering and the VAT status are thus settled
                    // for the day of the document in hand.
                    const QDate datum = izvor.value(QStringLiteral("datum")).toDateTime().date();
                    const QString ro = tekstID(izvor.value(QStringLiteral("radnaorganizacijaid")));
                    const QString prima = tekstID(izvor.value(QStringLiteral("genulazaposlovnajedinicaid")));
                    auto stupciZaglavlja =
                        preuzeti({QStringLiteral("Datum"), QStringLiteral("RadnaOrganizacijaID"),
                                  QStringLiteral("PoslovniPartnerID"), QStringLiteral("FakturiraID"),
                                  QStringLiteral("PoNaloguID"), QStringLiteral("Valuta"),
                                  QStringLiteral("PeriodDostaveID"), QStringLiteral("DostavnoVrijeme"),
                                  QStringLiteral("RedniBrojDostave"), QStringLiteral("Opis"),
                                  QStringLiteral("Napomena"), QStringLiteral("Popust1"),
                                  QStringLiteral("Popust2"), QStringLiteral("Provizija")});
                    // ProizvodnjaDokumentZaduzenjaID has two meanings: on a document kind it names
                    // the charge kind, on a header it holds the ID of the source document. Written
                    // here on the header, it is what the source query tests, so a repeated run
                    // does not charge the same source twice.
                    stupciZaglavlja +=
                        {{QStringLiteral("Broj"), QStringLiteral(":broj")},
                         {QStringLiteral("PoslovnaJedinicaID"), QStringLiteral("CAST(:prima AS uuid)")},
                         {QStringLiteral("DokumentFakturiranjaID"), QStringLiteral("CAST(:dok AS uuid)")},
                         {QStringLiteral("MjestoTroskaID"), QStringLiteral("CAST(:mt AS uuid)")},
                         {QStringLiteral("PoslovniPartner"), QStringLiteral(":partner")},
                         {QStringLiteral("NaTemelju"), naTemelju()},
                         {QStringLiteral("ProizvodnjaDokumentZaduzenjaID"), QStringLiteral("o.ID")}};
                    QString novi;
                    try {
                        // A header that cannot be written ends the whole run, while a failure in
                        // copying lines is reported and passed over. The number is drawn in the
                        // receiving unit, where the document will stand.
                        novi = novoZaglavlje(
                            conn, stupciZaglavlja,
                            {{QStringLiteral("izvor"), izvorID},
                             {QStringLiteral("broj"), sljedeciBroj(conn, zaduzenjeID, ro, prima, datum)},
                             {QStringLiteral("prima"), GuidParametar(prima)},
                             {QStringLiteral("dok"), GuidParametar(zaduzenjeID)},
                             {QStringLiteral("mt"), GuidParametar(tekstID(izvor.value(
                                                        QStringLiteral("genulazaprofitnicentarid"))))},
                             {QStringLiteral("partner"), izvor.value(QStringLiteral("partner"))}});
                        documents::PrimijeniFiskalniBroj(conn, ro, novi);
                    } catch (const std::exception& e) {
                        throw Prekid{QStringLiteral("Update zaglavlja nije uspio!\r\n\r\n") +
                                     ado::messageOf(e)};
                    }
                    ++ishod.formirano;
                    // A refused line is reported and the run goes on (the statement runs under its
                    // savepoint).
                    try {
                        // The VAT status is asked for the document's entity and date and passed as
                        // 1 or 0; it decides whether VAT becomes part of the cost price. The
                        // classifier join drops unclassified lines, as the source query's EXISTS
                        // expects.
                        kopirajStavke(conn, true, zaduzenje, QString::fromUtf8(kKlasifikator) + racun, {},
                                      {
                                          {QStringLiteral("novi"), novi},
                                          {QStringLiteral("izvor"), izvorID},
                                          {QStringLiteral("usustavu"),
                                           funkcije::USustavuPDVaNaDan(conn, ro, Ponoc(datum)) ? 1 : 0},
                                      });
                    } catch (const std::exception& e) {
                        if (obavijesti)
                            obavijesti(QStringLiteral("Update stavke nije uspio!\r\n\r\n") +
                                       ado::messageOf(e));
                    }
                }
            }
        });
    } catch (const Prekid& p) {
        // The counts gathered so far describe rows that were undone, so they are cleared before
        // the stop is reported. Errors of another type are not caught here and reach the caller.
        ishod = {};
        ishod.odustao = true;
        ishod.poruka = p.poruka;
        return ishod;
    }
    // Deleted documents count as work done: with 3 deleted and 0 made the full summary is shown,
    // and the "nothing found" text appears when both are 0.
    ishod.poruka =
        ishod.obrisano + ishod.formirano < 1
            ? QStringLiteral("Pod zadanim uvjetima nisu pronađene stavke za inicijalizaciju.")
            : QStringLiteral("Inicijalizacija je obavljena.\r\n\r\n- ukupno obrisanih zaglavlja: ") +
                  QString::number(ishod.obrisano) + QStringLiteral("\r\n- ukupno formiranih zaglavlja: ") +
                  QString::number(ishod.formirano) + QStringLiteral("\r\n");
    return ishod;
}

// Looks for the latest date among the entity's documents of the kinds set as charge kinds, over
// all units.
QDate PredlozeniDatumZaduzenja(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                               const QDate& danas) {
    const QVariant zadnji = Skalar(
        conn,
        QStringLiteral(
            "SELECT max(z.Datum) FROM FakturiranjeZaglavlja z WHERE z.RadnaOrganizacijaID = CAST(:ro AS "
            "uuid) AND z.DokumentFakturiranjaID IN (SELECT d.ProizvodnjaDokumentZaduzenjaID FROM "
            "FakturiranjeDokumenti d WHERE d.ProizvodnjaDokumentZaduzenjaID IS NOT NULL)"),
        {{QStringLiteral("ro"), GuidParametar(radnaOrganizacijaID)}});
    // max() gives one null row when there are no such documents, and tomorrow is proposed.
    // Otherwise it is the day after the last one: a last document of the 14th gives the 15th, even
    // if that day has already passed.
    return zadnji.isNull() || !zadnji.isValid() ? danas.addDays(1) : zadnji.toDateTime().date().addDays(1);
}

} // namespace goods::planiranje
