/*
 * Works out what was issued from one LOT of an article in a business unit and at what purchase
 * price, first in, first out. The receipts and issues of the date's calendar year are read in time
 * order, returns to the supplier are netted against the receipts, and each issue then consumes the
 * oldest receipts that still have stock. A customer's return cancels earlier issues and refills
 * the receipts. The order of these steps matters, because each works on the quantities the step
 * before left in the two lists.
 */
#include "funkcije/StanjePoLOTu.h"

#include "funkcije/Upiti.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

#include <vector>

namespace funkcije {

namespace {

// Quantities and pieces are kept exactly, in ten-thousandths (the columns' four decimals),
// so that "the stock is now exactly 0" means what it says.
using Kol = qint64;

Kol uKol(const ado::TField& f) {
    return f.AsCurrency().raw();
}

double uBroj(Kol k) {
    return static_cast<double>(k) / 10000.0;
}

// Kolicina is the received quantity and Stanje the part of it not yet issued, so their difference
// is what issues have taken; the fields for pieces work the same way. Both start equal.
struct Ulaz {
    Kol Kolicina = 0;
    Kol Stanje = 0;
    Kol Komada = 0;
    Kol StanjeKomada = 0;
    double Cijena = 0;
};

// Cijena is not read from the database: it is the average purchase price of the receipts the issue
// consumed.
struct Izlaz {
    Kol Kolicina = 0;
    Kol Komada = 0;
    double Cijena = 0;
};

// The column list and the document flag are pasted in as SQL, so they must be constants of this
// code. For 15.3.2024 14:30 the period runs from 1.1.2024 up to but not including 16.3.2024, so
// the whole last day counts. The line ID ends the sort to make the order unambiguous, since the
// consumption of receipts depends on it.
QString upit(const QString& stupci, const QString& vrsta, const QString& pj, const QString& roba,
             const QString& lot, const QDateTime& datum) {
    return "SELECT " + stupci +
           " FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID"
           " JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID"
           " JOIN FakturiranjeRoba r ON r.ID = s.RobaID WHERE d." +
           vrsta + " = 1 AND z.PoslovnaJedinicaID = " + GuidLiteral(pj) +
           " AND s.RobaID = " + GuidLiteral(roba) + " AND s.LOTBroj = " + shell::QuotedStr(lot) +
           " AND z.Datum >= " + shell::SQLDatum(QDate(datum.date().year(), 1, 1)) + " AND z.Datum < " +
           shell::SQLDatum(datum.date().addDays(1)) + " ORDER BY z.Datum, z.Broj, s.RedniBroj, s.ID";
}

// Returns to the supplier (negative input lines) are netted against the inputs: first the
// earlier ones, nearest first, then the later ones.
void netirajPovrate(std::vector<Ulaz>& u) {
    const int n = static_cast<int>(u.size());
    for (int x = 0; x < n; ++x) {
        Ulaz& X = u[x];
        if (X.Kolicina >= 0)
            continue;
        double vrijednost = 0;
        Kol kolicina = 0;
        for (int y = x - 1; y >= 0 && X.Kolicina < 0; --y) {
            Ulaz& Y = u[y];
            if (Y.Kolicina < X.Kolicina)
                continue;
            const Kol nedostaje = -X.Kolicina;
            if (nedostaje >= Y.Kolicina) {
                vrijednost += uBroj(Y.Kolicina) * Y.Cijena;
                kolicina += Y.Kolicina;
                Y.Stanje -= nedostaje;
                X.Kolicina += Y.Kolicina;
                X.Stanje += Y.Kolicina;
                Y.Kolicina = 0;
                X.Komada += Y.Komada;
                X.StanjeKomada += Y.Komada;
                Y.Komada = 0;
            } else {
                vrijednost += uBroj(nedostaje) * Y.Cijena;
                kolicina += nedostaje;
                Y.Kolicina -= nedostaje;
                Y.Stanje -= nedostaje;
                X.Kolicina = 0;
                Y.Komada += X.Komada;
                Y.StanjeKomada += X.Komada;
                X.Komada = 0;
            }
        }
        // Reached with a quantity left only when the earlier receipts did not cover the return,
        // for instance when it is the first line of the year.
        for (int y = x + 1; y < n && X.Kolicina < 0; ++y) {
            Ulaz& Y = u[y];
            if (Y.Kolicina <= 0)
                continue;
            const Kol nedostaje = -X.Kolicina;
            if (nedostaje >= Y.Kolicina) {
                vrijednost += uBroj(Y.Kolicina) * Y.Cijena;
                kolicina += Y.Kolicina;
                X.Kolicina += Y.Kolicina;
                X.Komada += Y.Komada;
                Y.Kolicina = Y.Stanje = Y.Komada = Y.StanjeKomada = 0;
            } else {
                // The returned part leaves the later line's stock as well, so that no issue
                // consumes goods that went back to the supplier.
                vrijednost += uBroj(nedostaje) * Y.Cijena;
                kolicina += nedostaje;
                Y.Kolicina -= nedostaje;
                Y.Stanje -= nedostaje;
                Y.Komada += X.Komada;
                Y.StanjeKomada += X.Komada;
                X.Kolicina = 0;
                X.Komada = 0;
            }
        }
        // The return is priced at the average of what it was netted against. With receipts of 10
        // at 4.00 and 2 at 10.00 before it, a return of 5 takes the nearer 2 (value 20) and then 3
        // of the 10 (value 12), which gives 32 / 5 = 6.40.
        X.Cijena = kolicina != 0 ? vrijednost / uBroj(kolicina) : 0;
    }
}

} // namespace

TStanjeLOT IzracunajStanjePoLOTu(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                                 const QString& RobaID, const QString& LOTBroj, const QDateTime& datum,
                                 bool prekidac, const PrijeUpitaLOTa& prijeUpita) {
    Q_UNUSED(prekidac);
    TStanjeLOT rezultat;
    // An invalid date ends the call before any query and before prijeUpita is called.
    if (!datum.isValid())
        return rezultat;

    std::vector<Ulaz> u;
    double sumaKolicina = 0;
    double sumaVrijednosti = 0;
    {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.CommandTimeout = 180;
        q.SQL.SetText(
            upit("coalesce(s.UlaznaKolicina, 0) AS UlaznaKolicina, coalesce(s.UlazKomada, 0) AS UlazKomada,"
                 " coalesce(s.UlaznaNabavnaCijena, 0) AS UlaznaNabavnaCijena",
                 "Ulazni", PoslovnaJedinicaID, RobaID, LOTBroj, datum));
        // The optional callback receives the final SQL text just before each query is opened.
        if (prijeUpita)
            prijeUpita(q.SQL.Text());
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            Ulaz l;
            l.Kolicina = l.Stanje = uKol(q.FieldByName("UlaznaKolicina"));
            l.Komada = l.StanjeKomada = uKol(q.FieldByName("UlazKomada"));
            l.Cijena = q.FieldByName("UlaznaNabavnaCijena").AsFloat();
            sumaKolicina += uBroj(l.Kolicina);
            sumaVrijednosti += uBroj(l.Kolicina) * l.Cijena;
            u.push_back(l);
        }
    }
    // Without receipts there is nothing to price, so the issues are not even read.
    if (u.empty())
        return rezultat;
    // Taken before the netting, over all receipt lines as read: 10 at 4.00 and 5 at 7.00 give 75 /
    // 15 = 5.00. It serves only as the price of issues with quantity 0.
    const double prosjek = sumaKolicina > 0 ? sumaVrijednosti / sumaKolicina : 0;

    std::vector<Izlaz> iz;
    {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.CommandTimeout = 180;
        q.SQL.SetText(upit(
            "coalesce(s.IzlaznaKolicina, 0) AS IzlaznaKolicina, coalesce(s.IzlazKomada, 0) AS IzlazKomada",
            "Izlazni", PoslovnaJedinicaID, RobaID, LOTBroj, datum));
        if (prijeUpita)
            prijeUpita(q.SQL.Text());
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            iz.push_back({uKol(q.FieldByName("IzlaznaKolicina")), uKol(q.FieldByName("IzlazKomada")), 0});
    }

    // Must come before the issues are worked through, or they would consume goods that went back
    // to the supplier.
    netirajPovrate(u);

    const int n = static_cast<int>(u.size());
    // Index of the receipt being consumed, shared by all issues. It moves forward as receipts run
    // out, and only a customer's return moves it back.
    int p = 0;
    for (int o = 0; o < static_cast<int>(iz.size()); ++o) {
        Izlaz& O = iz[o];
        // The loops below count the line's quantity down to 0; the saved values are put back at
        // the end so that later returns and the totals see the issue again.
        const Kol spremljenaKolicina = O.Kolicina;
        const Kol spremljeniKomadi = O.Komada;
        double vrijednost = 0;
        Kol kolicina = 0;
        // With receipts of 3 at 10.00 and 5 at 12.00, an issue of 4 empties the first (value 30)
        // and takes 1 from the second (value 12), so its price is 42 / 4 = 10.50. When the
        // receipts run out first, the price is the average of the covered part only.
        while (O.Kolicina > 0 && p < n) {
            if (u[p].Stanje >= O.Kolicina) {
                Ulaz& I = u[p];
                vrijednost += uBroj(O.Kolicina) * I.Cijena;
                kolicina += O.Kolicina;
                I.Stanje -= O.Kolicina;
                I.StanjeKomada -= O.Komada;
                O.Kolicina = 0;
                O.Komada = 0;
                if (I.Stanje == 0)
                    ++p;
            }
            if (p < n && u[p].Stanje > 0 && u[p].Stanje < O.Kolicina) {
                Ulaz& I = u[p];
                vrijednost += uBroj(I.Stanje) * I.Cijena;
                kolicina += I.Stanje;
                O.Kolicina -= I.Stanje;
                O.Komada -= I.StanjeKomada;
                I.Stanje = 0;
                I.StanjeKomada = 0;
                ++p;
            }
            // Steps over receipts without stock, such as those netted to zero; without this the
            // loop would never leave such a line.
            if (p < n && u[p].Stanje <= 0)
                ++p;
        }
        // A customer's return cancels the nearest earlier issues ...
        for (int e = o - 1; e >= 0 && O.Kolicina < 0; --e) {
            Izlaz& E = iz[e];
            if (E.Kolicina <= 0)
                continue;
            const Kol nedostaje = -O.Kolicina;
            if (nedostaje >= E.Kolicina) {
                // Earlier issues already have their price here because the lines are processed in
                // order, so the return is valued at the prices of the issues it cancels. The
                // lowered quantity of such an issue is lasting: an issue of 5 followed by a return
                // of 2 stays at 3.
                vrijednost += uBroj(E.Kolicina) * E.Cijena;
                kolicina += E.Kolicina;
                O.Kolicina += E.Kolicina;
                O.Komada += E.Komada;
                E.Kolicina = 0;
                E.Komada = 0;
            } else {
                vrijednost += uBroj(nedostaje) * E.Cijena;
                kolicina += nedostaje;
                E.Kolicina -= nedostaje;
                E.Komada += O.Komada;
                O.Kolicina = 0;
                O.Komada = 0;
            }
        }
        // ... and gives its quantity back to the inputs, from the pointed one backwards.
        if (spremljenaKolicina < 0) {
            // Starts from the full returned quantity, whatever part of it was matched to issues
            // above.
            Kol ostatak = -spremljenaKolicina;
            Kol ostatakKomada = -spremljeniKomadi;
            // After the last receipt is used up the index equals n, so it is first brought back to
            // an existing line.
            p = std::min(p, n - 1);
            while (ostatak > 0 && p >= 0) {
                Ulaz& I = u[p];
                // A receipt takes back no more than was issued from it. If 3 of 3 left the first
                // and 1 of 5 the second, a return of 2 refills the second by 1 and the first by 1,
                // and the next issue starts at the first again.
                const Kol izdano = I.Kolicina - I.Stanje;
                if (izdano < ostatak) {
                    ostatak -= izdano;
                    ostatakKomada -= I.Komada - I.StanjeKomada;
                    I.Stanje = I.Kolicina;
                    I.StanjeKomada = I.Komada;
                } else {
                    I.Stanje += ostatak;
                    I.StanjeKomada += ostatakKomada;
                    ostatak = 0;
                }
                --p;
            }
            p = std::max(p, 0);
        }
        // A line that matched nothing gets price 0; a line with quantity 0 has nothing to weigh
        // and takes the average receipt price.
        if (spremljenaKolicina != 0)
            O.Cijena = kolicina != 0 ? vrijednost / uBroj(kolicina) : 0;
        else
            O.Cijena = prosjek;
        O.Kolicina = spremljenaKolicina;
        O.Komada = spremljeniKomadi;
    }
    // A return keeps its negative quantity and has already lowered the issues it cancelled, so
    // what left the LOT is the issues as they now stand.
    double vrijednost = 0;
    double sumaCijena = 0;
    int izdaja = 0;
    for (const Izlaz& O : iz) {
        rezultat.Kolicina += uBroj(O.Kolicina);
        rezultat.Komada += uBroj(O.Komada);
        rezultat.Cijena += O.Cijena;
        // Lines with quantity 0, including issues cancelled in full, pass this test and count as
        // issues.
        if (O.Kolicina < 0)
            continue;
        rezultat.IzdanoKolicina += uBroj(O.Kolicina);
        rezultat.IzdanoKomada += uBroj(O.Komada);
        vrijednost += uBroj(O.Kolicina) * O.Cijena;
        sumaCijena += O.Cijena;
        ++izdaja;
    }
    // Weighted by quantity: 3 at 10.00 and 1 at 12.00 give 42 / 4 = 10.50. When the issued
    // quantity is 0, the plain mean of the prices avoids a division by zero; with no issues at all
    // the average keeps its initial value.
    if (izdaja > 0)
        rezultat.ProsjecnaCijena =
            rezultat.IzdanoKolicina != 0 ? vrijednost / rezultat.IzdanoKolicina : sumaCijena / izdaja;
    return rezultat;
}

} // namespace funkcije
