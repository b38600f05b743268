/*
 * Recomputes purchase prices on document lines, one business unit after another inside a single
 * transaction. For each unit Pokreni calls jedinica, which may first clear the sale amounts of raw
 * materials and then prices the stock lines in one of two ways: in memory with TrosiPoFifo, or in
 * the database line by line in drugaMetoda. uslugeIRacuni follows in both cases and prices lines
 * that these leave out. Stock lines are read by whole calendar years, because a price depends on
 * the consumption before it. Prices gathered in an Upis are written in bulk by upisi.
 */
#include "goods/alati/ObradaNabavneCijene.h"

#include "framework/Upit.h"
#include "funkcije/Cijene.h"
#include "funkcije/DopusteniPut.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QDateTime>
#include <QHash>
#include <QUuid>
#include <algorithm>

namespace goods::alati {

using rtl::Currency;

namespace {

// A default-constructed Currency serves as the zero of the comparisons below.
const Currency kNula;

// The lines of one unit and one direction in the FIFO order of the goods.
const char* kRedoslijed = " ORDER BY r.Oznaka, s.RobaID, z.Datum, z.Broj, s.RedniBroj";

// smjer is a flag column of FakturiranjeDokumenti and stupci a list of select columns; both go
// into the SQL as text, so callers pass literals. Services drop out, while an item whose Usluga is
// NULL counts as goods. The caller binds ro, pj, od and do, with do exclusive. RobaID follows
// Oznaka in the order so that two items sharing an Oznaka do not mix their lines; jedinica groups
// by that.
QString linijeJedinice(const char* smjer, const char* stupci) {
    return QStringLiteral(
               "SELECT s.RobaID, s.ID, z.Datum, %2 FROM FakturiranjeStavke s JOIN "
               "FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID JOIN FakturiranjeDokumenti d ON d.ID "
               "= z.DokumentFakturiranjaID JOIN FakturiranjeRoba r ON r.ID = s.RobaID WHERE "
               "z.RadnaOrganizacijaID = :ro AND z.PoslovnaJedinicaID = :pj AND d.%1 = 1 AND "
               "coalesce(r.Usluga, 0) = 0 AND z.Datum >= :od AND z.Datum < :do")
               .arg(QLatin1String(smjer), QLatin1String(stupci)) +
           QLatin1String(kRedoslijed);
}

// The condition that a line's goods item has input lines of the unit in the processing years (the
// items a run visits).
QString artikliSUlazom() {
    // Fits a query whose line alias is s and reuses its four parameters, so nothing more has to be
    // bound. The aliases u, uz and ud keep clear of the outer s, z and d.
    return QStringLiteral(
        "s.RobaID IN (SELECT u.RobaID FROM FakturiranjeStavke u JOIN FakturiranjeZaglavlja uz ON uz.ID = "
        "u.ZaglavljeID JOIN FakturiranjeDokumenti ud ON ud.ID = uz.DokumentFakturiranjaID WHERE "
        "uz.RadnaOrganizacijaID = :ro AND uz.PoslovnaJedinicaID = :pj AND ud.Ulazni = 1 AND uz.Datum >= :od "
        "AND uz.Datum < :do)");
}

// Lines written in one statement: the IDs and the 4-decimal prices as two lists.
struct Upis {
    QStringList id, cijena;
    // Appends to both lists at once, as upisi pairs them by position. Rounding comes before the
    // amount is formed, so that price and amount agree: 10 / 3 goes out as 3.3333, and a quantity
    // of 3 then gives 3 * 3.3333 = 9.9999.
    void dodaj(const QString& i, Currency c) {
        id << BezZagrada(i);
        cijena << c.roundedTo(4).toSqlString();
    }
};

// The last three arguments are column names placed into the statement. unnest turns the
// comma-joined lists back into rows of ID and price, so no entry may contain a comma, and a line
// ID belongs in the list once: for a repeated one PostgreSQL applies just one of the prices. The
// amount uses the quantity stored in the row, with NULL as 0.
void upisi(ado::TADOConnection& conn, const Upis& u, const char* cijena, const char* iznos,
           const char* kolicina) {
    if (u.id.isEmpty())
        return;
    ado::TADOQuery q(nullptr, QStringLiteral("qUpis"));
    q.SetConnection(&conn);
    q.CommandTimeout = 600;
    q.SQL.SetText(
        QStringLiteral("UPDATE FakturiranjeStavke s SET %1 = v.c, %2 = coalesce(s.%3, 0) * v.c FROM "
                       "unnest(string_to_array(:ids, ',')::uuid[], string_to_array(:cijene, "
                       "',')::numeric[]) AS v(id, c) WHERE s.ID = v.id")
            .arg(QLatin1String(cijena), QLatin1String(iznos), QLatin1String(kolicina)));
    q.Parameters.ParamByName("ids").SetValue(u.id.join(QLatin1Char(',')));
    q.Parameters.ParamByName("cijene").SetValue(u.cijena.join(QLatin1Char(',')));
    q.ExecSQL();
}

} // namespace

// Expects the lines of one goods item in FIFO order, with Stanje equal to Kolicina in the inputs
// and Kolicina equal to IzlaznaKolicina in the outputs. Both lists are changed in place: the first
// pass settles negative inputs against receipts, the second prices the outputs from what is left.
// The order matters, since goods sent back to the supplier must not be available to outputs.
void TrosiPoFifo(QVector<recUlaz>& ulazi, QVector<recIzlaz>& izlazi, Currency prosjek) {
    const int n = static_cast<int>(ulazi.size());
    // Supplier returns: the receipts before the return, nearest first, then those after it.
    for (int i = 0; i < n; ++i) {
        recUlaz& povrat = ulazi[i];
        if (povrat.Kolicina >= kNula)
            continue;
        Currency vrijednost, kolicina;
        // Settles as much of the return as receipt x can cover. Receipts of 10 at 2 and 5 at 3,
        // then a return of -8, give 5 * 3 + 3 * 2 = 21, so the return is priced at 21 / 8 = 2.625.
        // Stanje drops together with Kolicina, so their difference remains the quantity taken by
        // outputs, which the put-back further down relies on.
        const auto spari = [&](recUlaz& x) {
            if (x.Kolicina <= kNula || povrat.Kolicina >= kNula)
                return;
            const Currency m = std::min(-povrat.Kolicina, x.Kolicina);
            vrijednost += m * x.Cijena;
            kolicina += m;
            x.Kolicina -= m;
            x.Stanje -= m;
            povrat.Kolicina += m;
            povrat.Stanje += m;
        };
        for (int x = i - 1; x >= 0 && povrat.Kolicina < kNula; --x)
            spari(ulazi[x]);
        for (int x = i + 1; x < n && povrat.Kolicina < kNula; ++x)
            spari(ulazi[x]);
        // A return that met no receipt keeps the price it came with, and its quantity stays
        // negative.
        if (kolicina != kNula)
            povrat.Cijena = vrijednost / kolicina;
    }
    // The outputs, first in, first out, from one pointer shared by all of them.
    int p = 0;
    for (int k = 0; k < izlazi.size(); ++k) {
        recIzlaz& izlaz = izlazi[k];
        Currency q = izlaz.Kolicina, vrijednost, kolicina;
        if (q > kNula) {
            while (p < n && q > kNula) {
                recUlaz& u = ulazi[p];
                // Passes over used-up inputs and also supplier returns left with a negative
                // Stanje.
                if (u.Stanje <= kNula) {
                    ++p;
                    continue;
                }
                // With inputs of 4 at 2 and 6 at 3, an output of 5 takes 4 * 2 + 1 * 3 = 11 and is
                // priced at 2.2; p then stands on the second input with 5 left. If the inputs run
                // out first, the price is the average of the part that was found.
                const Currency t = std::min(u.Stanje, q);
                vrijednost += t * u.Cijena;
                kolicina += t;
                u.Stanje -= t;
                q -= t;
                if (u.Stanje == kNula)
                    ++p;
            }
        } else if (q < kNula) {
            // A customer return: priced from the earlier outputs, nearest first.
            for (int x = k - 1; x >= 0 && q < kNula; --x) {
                recIzlaz& prije = izlazi[x];
                // Only issues with something left can serve; earlier customer returns carry a
                // negative Kolicina and are skipped.
                if (prije.Kolicina <= kNula)
                    continue;
                const Currency m = std::min(-q, prije.Kolicina);
                vrijednost += m * prije.Cijena;
                kolicina += m;
                // The issue gives up what came back, so a second return cannot draw on the same
                // quantity. After issues of 3 at 2 and 2 at 4, a return of -4 takes 2 * 4 + 2 * 2
                // = 12 and is priced at 3.
                prije.Kolicina -= m;
                q += m;
            }
        }
        if (izlaz.IzlaznaKolicina < kNula && n > 0) {
            // ... and put back into the inputs consumed last.
            Currency r = -izlaz.IzlaznaKolicina;
            // p stands past the last input once all of them are used up, hence the limit.
            int j = std::min(p, n - 1);
            while (j >= 0) {
                recUlaz& u = ulazi[j];
                // The room in an input is what outputs took from it. If inputs of 4 and 6 hold 0
                // and 5 after an output of 5, a return of 3 puts 1 into the second and 2 into the
                // first.
                const Currency mjesta = u.Kolicina - u.Stanje;
                if (mjesta > kNula) {
                    if (r <= mjesta) {
                        u.Stanje += r;
                        r = kNula;
                    } else {
                        u.Stanje = u.Kolicina;
                        r -= mjesta;
                    }
                }
                if (r == kNula)
                    break;
                --j;
            }
            // The pointer goes back to the input where the put-back ended, or later outputs would
            // pass over the restored goods; in the example above it moves from 1 to 0. A remainder
            // that finds no room is dropped, and the pointer then starts at 0.
            p = std::max(j, 0);
        }
        // A line with quantity zero, or one for which nothing was found, takes the item's average.
        izlaz.Cijena = izlaz.IzlaznaKolicina != kNula && kolicina != kNula ? vrijednost / kolicina : prosjek;
        // From here on Kolicina is the quantity that later customer returns can draw on, while
        // IzlaznaKolicina stays as it was read.
        izlaz.Kolicina = izlaz.IzlaznaKolicina;
    }
}

// Counts input lines over the same whole years as the run, for one unit or, with an empty
// PoslovnaJedinicaID, for the whole organisation. Services are not left out, so the count can
// exceed the inputs that jedinica visits.
int ObradaNabavneCijene::BrojUlaza() const {
    ado::TADOQuery q(nullptr, QStringLiteral("qBrojUlaza"));
    q.SetConnection(&conn_);
    q.SQL.SetText(
        QStringLiteral(
            "SELECT count(*) AS Broj FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID "
            "= s.ZaglavljeID JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID WHERE "
            "z.RadnaOrganizacijaID = :ro AND d.Ulazni = 1 AND z.Datum >= :od AND z.Datum < :do") +
        (u_.PoslovnaJedinicaID.isEmpty() ? QString() : QStringLiteral(" AND z.PoslovnaJedinicaID = :pj")));
    q.Parameters.ParamByName("ro").SetValue(BezZagrada(u_.RadnaOrganizacijaID), ado::ftGuid);
    q.Parameters.ParamByName("od").SetValue(QDateTime(QDate(u_.Od.year(), 1, 1), QTime(0, 0)));
    q.Parameters.ParamByName("do").SetValue(QDateTime(QDate(u_.Do.year() + 1, 1, 1), QTime(0, 0)));
    if (!u_.PoslovnaJedinicaID.isEmpty())
        q.Parameters.ParamByName("pj").SetValue(BezZagrada(u_.PoslovnaJedinicaID), ado::ftGuid);
    q.Open();
    return q.FieldByName("Broj").AsInteger();
}

// koraci is kept in a member because jedinica calls it once per goods item with the number of
// inputs read; javi receives progress texts, and either may be empty. An empty PoslovnaJedinicaID
// runs the organisation's units in the order of their names.
RezultatObradeNabavne ObradaNabavneCijene::Pokreni(const Javi& javi, std::function<void(int)> koraci) {
    koraci_ = std::move(koraci);
    const auto tekst = [&](const QString& t) {
        if (javi)
            javi(t);
    };
    RezultatObradeNabavne r;
    framework::UTransakciji(conn_, [&] {
        // The run writes the purchase prices of closed and posted documents by its own rules.
        funkcije::OtvoriDopusteniPut(conn_, funkcije::DopusteniPut::ObradaNabavneCijene);
        ado::TADOQuery j(nullptr, QStringLiteral("qPoslovnaJedinica"));
        j.SetConnection(&conn_);
        j.SQL.SetText(QStringLiteral("SELECT ID, Naziv, coalesce(PoNabavnojCijeni, 0) AS PoNabavnojCijeni, "
                                     "coalesce(PoCijeniSaPDVom, 0) AS PoCijeniSaPDVom FROM "
                                     "FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = :ro") +
                      (u_.PoslovnaJedinicaID.isEmpty() ? QString() : QStringLiteral(" AND ID = :pj")) +
                      QStringLiteral(" ORDER BY Naziv"));
        j.Parameters.ParamByName("ro").SetValue(BezZagrada(u_.RadnaOrganizacijaID), ado::ftGuid);
        if (!u_.PoslovnaJedinicaID.isEmpty())
            j.Parameters.ParamByName("pj").SetValue(BezZagrada(u_.PoslovnaJedinicaID), ado::ftGuid);
        j.Open();
        // Read once before the loop, since the setting belongs to a document kind and not to a
        // unit.
        const bool bezProdajne =
            framework::Skalar(conn_,
                              QStringLiteral("SELECT coalesce(ZaRepromaterijalNeIzracunavajProdajnuCijenu, "
                                             "0) FROM FakturiranjeDokumenti WHERE Naziv = 'Prijemni listovi' "
                                             "LIMIT 1"))
                .toInt() == 1;
        for (j.First(); !j.Eof(); j.Next()) {
            ++r.Jedinica;
            const QString pj = j.FieldByName("ID").AsString();
            // Raw materials are handled only when the option, the setting of the document kind and
            // both flags of the unit agree.
            const bool repro = u_.AzurirajRepromaterijale && bezProdajne &&
                               j.FieldByName("PoNabavnojCijeni").AsInteger() == 1 &&
                               j.FieldByName("PoCijeniSaPDVom").AsInteger() == 1;
            tekst(QStringLiteral("Obrada nabavne cijene za PJ: ") + j.FieldByName("Naziv").AsString());
            jedinica(pj, j.FieldByName("Naziv").AsString(), repro, javi, r);
        }
    });
    return r;
}

// uslugeIRacuni ends both branches, even when drugaMetoda returned early because of the
// organisation's setting.
void ObradaNabavneCijene::jedinica(const QString& pj, const QString& naziv, bool repro, const Javi& javi,
                                   RezultatObradeNabavne& r) {
    Q_UNUSED(naziv);
    if (repro)
        repromaterijali(pj, javi, r);
    if (u_.DrugaMetoda) {
        drugaMetoda(pj, javi, r);
        uslugeIRacuni(pj);
        return;
    }
    // A short period still reads whole years: Od in March and Do in June give 1 January up to, but
    // not including, the next 1 January. The price of an output in March depends on what January
    // and February consumed.
    const QDateTime od(QDate(u_.Od.year(), 1, 1), QTime(0, 0)),
        dok(QDate(u_.Do.year() + 1, 1, 1), QTime(0, 0));
    const auto otvori = [&](ado::TADOQuery& q, const QString& sql) {
        q.SetConnection(&conn_);
        q.CommandTimeout = 180;
        q.SQL.SetText(sql);
        q.Parameters.ParamByName("ro").SetValue(BezZagrada(u_.RadnaOrganizacijaID), ado::ftGuid);
        q.Parameters.ParamByName("pj").SetValue(BezZagrada(pj), ado::ftGuid);
        q.Parameters.ParamByName("od").SetValue(od);
        q.Parameters.ParamByName("do").SetValue(dok);
        q.Open();
    };
    if (javi)
        javi(QStringLiteral("Dohvat ulaza..."));
    ado::TADOQuery qu(nullptr, QStringLiteral("qUlazi"));
    otvori(qu, linijeJedinice("Ulazni", "coalesce(s.UlaznaKolicina, 0) AS Kolicina, "
                                        "coalesce(s.UlaznaNabavnaCijena, 0) AS Cijena"));
    if (javi)
        javi(QStringLiteral("Dohvat izlaza..."));
    ado::TADOQuery qi(nullptr, QStringLiteral("qIzlazi"));
    otvori(qi, linijeJedinice("Izlazni", "coalesce(s.IzlaznaKolicina, 0) AS Kolicina"));

    // The output lines of each goods item, in order.
    QHash<QString, QVector<recIzlaz>> izlazi;
    {
        // The field objects are looked up by name once and then follow the row the query stands
        // on.
        ado::TField& roba = qi.FieldByName("RobaID");
        ado::TField& id = qi.FieldByName("ID");
        ado::TField& datum = qi.FieldByName("Datum");
        ado::TField& kol = qi.FieldByName("Kolicina");
        for (qi.First(); !qi.Eof(); qi.Next()) {
            const Currency k = kol.AsCurrency();
            // k goes in twice: one copy is drawn down by customer returns, the other keeps the
            // original quantity.
            izlazi[roba.AsString()].append({id.AsString(), datum.AsDate(), k, Currency(), k});
        }
    }
    Upis ulazniUpis, izlazniUpis;
    ado::TField& roba = qu.FieldByName("RobaID");
    ado::TField& id = qu.FieldByName("ID");
    ado::TField& kol = qu.FieldByName("Kolicina");
    ado::TField& cij = qu.FieldByName("Cijena");
    qu.First();
    // The inputs drive the loop, so an item with outputs only is not visited and its lines keep
    // their prices. The inner loop reads until RobaID changes. It takes at least one row, so the
    // outer loop ends, and it needs an item's lines next to each other, as kRedoslijed puts them.
    while (!qu.Eof()) {
        const QString artikl = roba.AsString();
        QVector<recUlaz> ulazi;
        Currency zbrojKolicina, zbrojVrijednosti;
        for (; !qu.Eof() && roba.AsString() == artikl; qu.Next()) {
            const Currency k = kol.AsCurrency(), c = cij.AsCurrency();
            ulazi.append({id.AsString(), k, k, c});
            zbrojKolicina += k;
            zbrojVrijednosti += k * c;
            ++r.Ulaza;
        }
        ++r.Artikala;
        if (koraci_)
            koraci_(static_cast<int>(ulazi.size()));
        // Has to be taken before TrosiPoFifo changes the quantities. Supplier returns count with
        // their sign: 10 at 2 and -2 at 2.5 give 15 / 8 = 1.875. A total that is not positive
        // gives an average of zero instead of a division.
        const Currency prosjek = zbrojKolicina > kNula ? zbrojVrijednosti / zbrojKolicina : Currency();
        // An item without outputs gets an empty list here, and TrosiPoFifo then only prices its
        // supplier returns.
        QVector<recIzlaz>& iz = izlazi[artikl];
        TrosiPoFifo(ulazi, iz, prosjek);
        // Kolicina is what TrosiPoFifo left: a settled return stands at 0, an unsettled one below
        // it. Receipts that were returned in full also stand at 0 and are written with their own
        // price, rounded.
        for (const recUlaz& u : ulazi)
            if (u.Kolicina <= kNula)
                ulazniUpis.dodaj(u.ID, u.Cijena);
        // Outputs of the whole years were priced to get the consumption right, but only those
        // dated Od to Do, both days included, are written.
        for (const recIzlaz& i : iz)
            if (i.Datum >= u_.Od && i.Datum <= u_.Do) {
                izlazniUpis.dodaj(i.ID, i.Cijena);
                ++r.Izlaza;
            }
        if (javi && r.Artikala % 500 == 0)
            javi(QStringLiteral("Obrada nabavne cijene... (%1)").arg(r.Artikala));
    }
    // The writes wait until the last item is computed, so a unit needs one statement for its
    // inputs and one for its outputs.
    upisi(conn_, ulazniUpis, "UlaznaNabavnaCijena", "UlaznaNabavnaCijenaIznos", "UlaznaKolicina");
    upisi(conn_, izlazniUpis, "IzlaznaNabavnaCijena", "IzlaznaNabavnaCijenaIznos", "IzlaznaKolicina");
    uslugeIRacuni(pj);
}

// Leaves the costing to the database: resets the lines, removes their consumption records, then
// calls the costing routine for each output line. Of the counters only r.Izlaza grows here, and
// koraci_ is not called.
void ObradaNabavneCijene::drugaMetoda(const QString& pj, const Javi& javi, RezultatObradeNabavne& r) {
    // The organisation can switch this method off; the check comes first so that nothing is reset
    // in that case.
    if (framework::Skalar(conn_,
                          QStringLiteral("SELECT coalesce(RobnoNeObradjujNabavnuCijenuAutomatski, 0) FROM "
                                         "RadneOrganizacije WHERE ID = :ro"),
                          {{QStringLiteral("ro"), BezZagrada(u_.RadnaOrganizacijaID)}})
            .toInt() == 1)
        return;
    if (javi)
        javi(QStringLiteral("Brisanje podataka iz tablice FaktNabCijena..."));
    // The lines of the goods items that have input lines in the processing years are reset: their
    // consumption records go, inputs open again with their whole quantity, outputs with theirs. An
    // item with outputs only is not visited and keeps its prices and records.
    const QString linije =
        QStringLiteral(
            "SELECT s.ID FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID JOIN "
            "FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID JOIN FakturiranjeRoba r ON r.ID = "
            "s.RobaID WHERE z.RadnaOrganizacijaID = :ro AND z.PoslovnaJedinicaID = :pj AND "
            "coalesce(r.Usluga, 0) = 0 AND z.Datum >= :od AND z.Datum < :do AND (d.Ulazni = 1 OR d.Izlazni = "
            "1) AND ") +
        artikliSUlazom();
    const QVariant ro = BezZagrada(u_.RadnaOrganizacijaID), jed = BezZagrada(pj);
    const QVariant od = QDateTime(QDate(u_.Od.year(), 1, 1), QTime(0, 0)),
                   dok = QDateTime(QDate(u_.Do.year() + 1, 1, 1), QTime(0, 0));
    // CASE tests Ulazni first, so a document kind with both flags opens with its input quantity.
    framework::Izvrsi(
        conn_,
        QStringLiteral("UPDATE FakturiranjeStavke s SET StanjeNabavno = CASE WHEN d.Ulazni = 1 THEN "
                       "s.UlaznaKolicina ELSE s.IzlaznaKolicina END FROM FakturiranjeZaglavlja z, "
                       "FakturiranjeDokumenti d WHERE z.ID = s.ZaglavljeID AND d.ID = "
                       "z.DokumentFakturiranjaID AND s.ID IN (") +
            linije + QLatin1Char(')'),
        {{"ro", ro}, {"pj", jed}, {"od", od}, {"do", dok}});
    // Their records go after the lines were written, through the owner's routine (no program user
    // writes them), which takes the records of lines this transaction wrote.
    framework::Izvrsi(conn_,
                      QStringLiteral("SELECT ObrisiNabavneUdjele(ARRAY(") + linije + QStringLiteral("))"),
                      {{"ro", ro}, {"pj", jed}, {"od", od}, {"do", dok}});
    // Each output line then consumes the open quantities through the shared costing routine.
    ado::TADOQuery qi(nullptr, QStringLiteral("qIzlazi"));
    qi.SetConnection(&conn_);
    qi.CommandTimeout = 180;
    QString izlazi = linijeJedinice("Izlazni", "coalesce(s.IzlaznaKolicina, 0) AS Kolicina");
    // The extra condition has to stand before ORDER BY, so it goes in where kRedoslijed begins. It
    // limits the outputs to the items whose lines were reset above.
    izlazi.insert(izlazi.indexOf(QLatin1String(kRedoslijed)), QStringLiteral(" AND ") + artikliSUlazom());
    qi.SQL.SetText(izlazi);
    qi.Parameters.ParamByName("ro").SetValue(ro, ado::ftGuid);
    qi.Parameters.ParamByName("pj").SetValue(jed, ado::ftGuid);
    qi.Parameters.ParamByName("od").SetValue(od);
    qi.Parameters.ParamByName("do").SetValue(dok);
    qi.Open();
    ado::TADOQuery f(nullptr, QStringLiteral("qTrosak"));
    f.SetConnection(&conn_);
    f.CommandTimeout = 180;
    f.SQL.SetText(
        QStringLiteral("SELECT FunkcijeObradiNabavnuCijenu(:izlaz, :roba, :pj, CAST(:kolicina AS numeric))"));
    // Each call works on the open quantities that the calls before it left, so the rows must be
    // taken one by one in this order. Outputs of the whole years are processed, not only those
    // from Od to Do.
    for (qi.First(); !qi.Eof(); qi.Next()) {
        f.Close();
        f.Parameters.ParamByName("izlaz").SetValue(BezZagrada(qi.FieldByName("ID").AsString()), ado::ftGuid);
        f.Parameters.ParamByName("roba").SetValue(BezZagrada(qi.FieldByName("RobaID").AsString()),
                                                  ado::ftGuid);
        f.Parameters.ParamByName("pj").SetValue(jed, ado::ftGuid);
        // The quantity travels as decimal text and is cast in the SQL, without passing through a
        // double.
        f.Parameters.ParamByName("kolicina").SetValue(qi.FieldByName("Kolicina").AsCurrency().toSqlString());
        f.Open();
        ++r.Izlaza;
        if (javi && r.Izlaza % 200 == 0)
            javi(QStringLiteral("Obrada nabavne cijene... (%1)").arg(r.Izlaza));
    }
}

// Covers two groups that the stock costing does not price: services, and invoices whose document
// kind is not marked as output. Both are read by whole years, narrowed to Od to Do while looping,
// and written to the same output price columns.
void ObradaNabavneCijene::uslugeIRacuni(const QString& pj) {
    const QDateTime od(QDate(u_.Od.year(), 1, 1), QTime(0, 0)),
        dok(QDate(u_.Do.year() + 1, 1, 1), QTime(0, 0));
    // uvjet follows a trailing AND, so it must not be empty; it may use the aliases s, z, d, r and
    // k. The LEFT JOIN keeps services on documents that have no class.
    const auto citaj = [&](ado::TADOQuery& q, const QString& uvjet) {
        q.SetConnection(&conn_);
        q.CommandTimeout = 180;
        q.SQL.SetText(
            QStringLiteral("SELECT s.ID, s.RobaID, z.Datum FROM FakturiranjeStavke s JOIN "
                           "FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID JOIN FakturiranjeDokumenti d "
                           "ON d.ID = z.DokumentFakturiranjaID JOIN FakturiranjeRoba r ON r.ID = "
                           "s.RobaID LEFT JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE "
                           "z.RadnaOrganizacijaID = :ro AND z.PoslovnaJedinicaID = :pj AND z.Datum >= "
                           ":od AND z.Datum < :do AND ") +
            uvjet + QLatin1String(kRedoslijed));
        q.Parameters.ParamByName("ro").SetValue(BezZagrada(u_.RadnaOrganizacijaID), ado::ftGuid);
        q.Parameters.ParamByName("pj").SetValue(BezZagrada(pj), ado::ftGuid);
        q.Parameters.ParamByName("od").SetValue(od);
        q.Parameters.ParamByName("do").SetValue(dok);
        q.Open();
    };
    // Compares days without their time, so a document from the afternoon of Do still belongs to
    // the period.
    const auto uPeriodu = [&](const ado::TADOQuery& q) {
        const QDate d = q.FieldByName("Datum").AsDate();
        return d >= u_.Od && d <= u_.Do;
    };
    // Services: the purchase price of the valid sales list in the home currency of the date.
    Upis usluge;
    ado::TADOQuery qs(nullptr, QStringLiteral("qUsluge"));
    citaj(qs, QStringLiteral("d.Izlazni = 1 AND r.Usluga = 1"));
    for (qs.First(); !qs.Eof(); qs.Next()) {
        if (!uPeriodu(qs))
            continue;
        const QString valuta = funkcije::IDDomaceValute(conn_, qs.FieldByName("Datum").AsDateTime());
        const double c = funkcije::DajVrijednostIzVazecegCjenika(conn_, u_.RadnaOrganizacijaID,
                                                                 qs.FieldByName("RobaID").AsString(), pj,
                                                                 valuta, QStringLiteral("NabavnaCijena"));
        usluge.dodaj(qs.FieldByName("ID").AsString(), Currency::fromDouble(c));
    }
    upisi(conn_, usluge, "IzlaznaNabavnaCijena", "IzlaznaNabavnaCijenaIznos", "IzlaznaKolicina");
    // Invoices that move no stock: the last purchase price of the goods up to the line's date.
    Upis racuni;
    ado::TADOQuery qr(nullptr, QStringLiteral("qRacuni"));
    // The test on Izlazni keeps these lines apart from the outputs already priced by the stock
    // costing, so those prices are not overwritten. Documents without a class drop out, since NULL
    // IN (...) is not true.
    citaj(qr, QStringLiteral("coalesce(r.Usluga, 0) = 0 AND k.Naziv IN ('Računi', 'Gotovinski računi') AND "
                             "coalesce(d.Izlazni, 0) = 0"));
    static const QStringList kKlase = {QStringLiteral("Primke"), QStringLiteral("Primke proizvodnje"),
                                       QStringLiteral("Prijemni listovi proizvodnje"),
                                       QStringLiteral("Prijemni list"),
                                       QStringLiteral("Interni prijemni list")};
    for (qr.First(); !qr.Eof(); qr.Next()) {
        if (!uPeriodu(qr))
            continue;
        const QString roba = qr.FieldByName("RobaID").AsString();
        const QDateTime datum = qr.FieldByName("Datum").AsDateTime();
        double c = funkcije::DajZadnjuNabavnuCijenu(conn_, roba, pj, datum);
        // A price of 0 counts as not found, and the search is repeated over the classes in kKlase.
        // If that gives 0 as well, 0 is written.
        if (c == 0)
            c = funkcije::DajZadnjuNabavnuCijenuPoKlasama(conn_, roba, pj, kKlase, datum);
        racuni.dodaj(qr.FieldByName("ID").AsString(), Currency::fromDouble(c));
    }
    upisi(conn_, racuni, "IzlaznaNabavnaCijena", "IzlaznaNabavnaCijenaIznos", "IzlaznaKolicina");
}

// Sets the sale amounts of raw materials to zero. Consumption order plays no part, so only the
// days Od to Do are read and not whole years. linije ends in an open AND, which each step
// completes with its own condition and closing bracket.
void ObradaNabavneCijene::repromaterijali(const QString& pj, const Javi& javi, RezultatObradeNabavne& r) {
    const QVariant ro = BezZagrada(u_.RadnaOrganizacijaID), jed = BezZagrada(pj);
    const QVariant od = QDateTime(u_.Od, QTime(0, 0)), dok = QDateTime(u_.Do.addDays(1), QTime(0, 0));
    const QString linije = QStringLiteral(
        "SELECT s.ID FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID JOIN "
        "FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID JOIN FakturiranjeRoba r ON r.ID = "
        "s.RobaID "
        "LEFT JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE z.RadnaOrganizacijaID = :ro AND "
        "z.PoslovnaJedinicaID = :pj AND z.Datum >= :od AND z.Datum < :do AND r.Repromaterijal = 1 AND ");
    // Each correction stands by itself (the data layer rolls a refused statement back to its own
    // savepoint): a failed one is reported and the run goes on.
    const auto korak = [&](const QString& sql, const char* greska) {
        // Catching here keeps a failed step from ending the transaction shared by all units; its
        // text goes to r.Greske after the message in greska.
        try {
            framework::Izvrsi(conn_, sql, {{"ro", ro}, {"pj", jed}, {"od", od}, {"do", dok}});
        } catch (const std::exception& e) {
            r.Greske << QString::fromUtf8(greska) + QStringLiteral("\r\n") + QString::fromUtf8(e.what());
        }
    };
    if (javi)
        javi(QStringLiteral("Ažuriranje ulaza repromaterijala: Ažuriranje ulaza..."));
    // Selects only lines where one of the four tested values is not zero. The update sets all four
    // to zero, so a second run finds nothing more to rewrite.
    korak(QStringLiteral(
              "UPDATE FakturiranjeStavke SET ProdajnaCijenaSPDVom = 0, ProdajniIznosSPDVom = 0, "
              "ProdajnaCijenaBezPDVa = 0, ProdajniIznosBezPDVa = 0, RUCCijena = 0, RUCIznos = 0 WHERE ID "
              "IN (") +
              linije +
              QStringLiteral("d.Dugovni = 1 AND (coalesce(s.ProdajniIznosSPDVom, 0) <> 0 OR "
                             "coalesce(s.ProdajnaCijenaSPDVom, 0) <> 0 OR coalesce(s.RUCCijena, 0) <> 0 OR "
                             "coalesce(s.RUCIznos, 0) <> 0))"),
          "Nije uspio UpdateUlazFinRepromaterijali.");
    if (javi)
        javi(QStringLiteral("Ažuriranje izlaza repromaterijala: Ažuriranje izlaza..."));
    // Lines of the two invoice classes keep their output amounts. coalesce lets documents without
    // a class through, as NULL NOT IN (...) would be NULL and leave them out.
    korak(QStringLiteral("UPDATE FakturiranjeStavke SET IzlaznaCijena = 0, IzlazniIznos = 0 WHERE ID IN (") +
              linije +
              QStringLiteral(
                  "d.Potrazni = 1 AND coalesce(k.Naziv, '') NOT IN ('Računi', 'Gotovinski računi') AND "
                  "(coalesce(s.IzlaznaCijena, 0) <> 0 OR coalesce(s.IzlazniIznos, 0) <> 0))"),
          "Nije uspio UpdateIzlazFinRepromaterijali.");
}

} // namespace goods::alati
