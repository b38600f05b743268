/*
 * Writes sales documents into the database: a header with its numbers, incoming items at given
 * prices and outgoing items priced from the price lists. The header comes first, because the item
 * functions need the ID that DodajZaglavljeDokumenta gives back; they take the next ordinal
 * themselves when given 0. For an outgoing item, FormirajSQLZaIzracunIzlazneStavke builds one
 * query for prices, rebates and rates, and DodajIzlaznuStavkuDokumenta calculates from its row and
 * inserts the result. A failed insert shows a message and then calls ado::Abort, while a failed
 * read of the prices only returns false.
 */
#include "funkcije/GeneriranjeDokumenata.h"

#include "fiskal/FiskalnoBrojenje.h"
#include "framework/Poruke.h"
#include "funkcije/Numeracija.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/Tablice.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

#include <QStringList>
#include <QUuid>
#include <exception>
#include <stdexcept>

namespace funkcije {

namespace {

// Column and value lists of one INSERT.
struct Umetanje {
    QStringList stupci, vrijednosti;
    // Both lists grow together, so the value at a position belongs to the column at the same
    // position. The value enters the statement as it stands: text must already be quoted, and
    // keys, dates and numbers must already be SQL literals.
    void dodaj(const QString& stupac, const QString& vrijednost) {
        stupci << stupac;
        vrijednosti << vrijednost;
    }
    QString sql(const QString& tablica) const {
        return "INSERT INTO " + tablica + " (" + stupci.join(", ") + ") VALUES (" + vrijednosti.join(", ") +
               ")";
    }
};

// For columns that are written in every case: a key that gives no literal becomes NULL. Where the
// column is to be left out instead, the callers test KljucLiteral themselves.
QString kljucIliNull(const QString& id) {
    const QString k = KljucLiteral(id);
    return k.isEmpty() ? QStringLiteral("NULL") : k;
}

// The key is made here and not by the database, so a new header's ID is known without reading the
// row back.
QString noviKljuc() {
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

double r4(double v) {
    return static_cast<double>(shell::ZaokruziNa(4, static_cast<long double>(v)));
}

} // namespace

// Takes the document number first, then has the fiscal number assigned and inserts the header
// under that assignment. The caller recognizes a document that was not created by an empty
// ZaglavljeID: it is cleared at the start and filled only at the end.
void DodajZaglavljeDokumenta(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                             const QString& PoslovnaJedinicaID, const QString& DokumentFakturiranjaID,
                             const QString& PoslovniPartnerID, const QString& FakturiraID,
                             const QString& NacinPlacanjaID, const QDateTime& datum, const QDateTime& valuta,
                             bool fiskalnoVrijemeIzdavanja, QString& ZaglavljeID, const QDateTime& sada) {
    ZaglavljeID.clear();
    const QString id = noviKljuc();
    const int broj =
        DajSljedeciBrojDokumenta(conn, RadnaOrganizacijaID, DokumentFakturiranjaID,
                                 QStringLiteral("Fakturiranje"), PoslovnaJedinicaID, datum, QString());
    // Without a document number nothing is inserted and no message is shown here; the empty
    // ZaglavljeID is the only sign.
    if (broj <= 0)
        return;
    // The fiscal numbering gets the same unit, document type, date and number that the insert
    // writes.
    fiskal::TFiskalnoZaglavlje z;
    z.PoslovnaJedinicaID = PoslovnaJedinicaID;
    z.DokumentFakturiranjaID = DokumentFakturiranjaID;
    z.Datum = datum.date();
    z.Broj = broj;
    QString sql;
    try {
        // The counter's lock is held until the insert is in, so two workstations never take one
        // fiscal number.
        fiskal::SpremiSFiskalnimBrojem(
            conn, RadnaOrganizacijaID, &z, false,
            [&](const fiskal::TFiskalnoZaglavlje& n) {
                // The row is built inside the callback because the issue time and the fiscal
                // number are known only from n.
                Umetanje u;
                u.dodaj("ID", KljucLiteral(id));
                u.dodaj("Broj", QString::number(broj));
                u.dodaj("Datum", DatumLiteral(datum.date()));
                // Without an issue time from the numbering, the document's date is stored without
                // a time of day.
                u.dodaj("DatumIzdavanja", n.DatumIzdavanja.isValid() ? DatumVrijemeLiteral(n.DatumIzdavanja)
                                                                     : DatumLiteral(datum.date()));
                // A null fiscal number means that none was assigned, and the document number takes
                // its place: document 15 then also carries 15 as its fiscal number.
                u.dodaj("FiskalniBroj", n.FiskalniBroj.isNull()
                                            ? QString::number(broj)
                                            : QString::number(n.FiskalniBroj.toLongLong()));
                u.dodaj("Zakljucen", "0");
                u.dodaj("Valuta", valuta.isValid() ? DatumLiteral(valuta.date()) : QStringLiteral("NULL"));
                u.dodaj("RadnaOrganizacijaID", kljucIliNull(RadnaOrganizacijaID));
                u.dodaj("PoslovnaJedinicaID", kljucIliNull(PoslovnaJedinicaID));
                u.dodaj("DokumentFakturiranjaID", kljucIliNull(DokumentFakturiranjaID));
                // The partner's name is stored beside the key, read from the partner's row at the
                // moment of the insert. Without a usable key both columns are left out.
                if (!KljucLiteral(PoslovniPartnerID).isEmpty()) {
                    u.dodaj("PoslovniPartnerID", KljucLiteral(PoslovniPartnerID));
                    u.dodaj("PoslovniPartner",
                            shell::QuotedStr(DohvatiPodatakKolone(conn, "PoslovniPartneri", "Naziv1", "ID",
                                                                  PoslovniPartnerID)));
                }
                if (!KljucLiteral(FakturiraID).isEmpty())
                    u.dodaj("FakturiraID", KljucLiteral(FakturiraID));
                if (!KljucLiteral(NacinPlacanjaID).isEmpty())
                    u.dodaj("NacinPlacanjaID", KljucLiteral(NacinPlacanjaID));
                if (fiskalnoVrijemeIzdavanja)
                    u.dodaj("FisDatumVrijemeIzdavanja", DatumVrijemeLiteral(sada));
                sql = u.sql("FakturiranjeZaglavlja");
                conn.Execute(sql);
            },
            sada);
    } catch (const std::exception& e) {
        framework::ShowMessage("Nije uspio insert podataka u tablicu FakturiranjeZaglavlja.\r\n" +
                               TekstGreske(e));
        ado::Abort();
    }
    ZaglavljeID = id;
}

// Writes an incoming item from a sale price with tax (S) and a purchase price without VAT (U),
// both per unit. Groups of columns are left out when their price or the quantity is 0, so such an
// item keeps those columns at the table's defaults.
bool DodajStavkuDokumenta(ado::TADOConnection& conn, bool sPNP, bool sPovratnomNaknadom,
                          const QString& ZaglavljeID, int redniBroj, const QString& RobaID, double q,
                          const QString& PDVID, double v, const QString& PNPID, double p, double f, double S,
                          double U) {
    const int rb = redniBroj != 0
                       ? redniBroj
                       : DajSljedeciRedniBrojStavke(conn, ZaglavljeID, QStringLiteral("Fakturiranje"));
    // The consumption tax counts only when the caller asks for it and its key is usable; otherwise
    // its rate p is ignored, also in the net price below.
    const bool pnp = sPNP && !KljucLiteral(PNPID).isEmpty();
    const bool naknada = sPovratnomNaknadom && f != 0;
    // N is the sale price per unit without tax, to four places. With v = 25, a price of 12.57 with
    // a fee of 0.07 gives 12.50 / 1.25 = 10. With p = 3 and no fee, 128 / 1.28 = 100, as both
    // rates apply to the same base. With VAT alone, 125 / 1.25 = 100.
    double N = 0;
    if (naknada)
        N = r4((S - f) / (1 + v / 100));
    else if (pnp)
        N = r4(S / ((v + p) / 100 + 1));
    else
        N = r4(S / (1 + v / 100));
    Umetanje u;
    u.dodaj("ID", KljucLiteral(noviKljuc()));
    u.dodaj("ZaglavljeID", kljucIliNull(ZaglavljeID));
    u.dodaj("RedniBroj", QString::number(rb));
    u.dodaj("RobaID", kljucIliNull(RobaID));
    u.dodaj("RobaNaziv",
            shell::QuotedStr(DohvatiPodatakKolone(conn, "FakturiranjeRoba", "Naziv", "ID", RobaID)));
    u.dodaj("UlaznaKolicina", BrojLiteral(q));
    u.dodaj("PorezNaDodanuVrijednostID", kljucIliNull(PDVID));
    u.dodaj("PorezNaDodanuVrijednostPosto", BrojLiteral(v));
    if (pnp) {
        u.dodaj("PorezNaPotrosnjuID", KljucLiteral(PNPID));
        u.dodaj("PorezNaPotrosnjuPosto", BrojLiteral(p));
    }
    if (naknada && q != 0) {
        u.dodaj("PovratnaNaknadaCijena", BrojLiteral(f));
        u.dodaj("PovratnaNaknadaIznos", BrojLiteral(q * f));
    }
    if (S != 0 && q != 0) {
        u.dodaj("ProdajnaCijenaSPDVom", BrojLiteral(S));
        u.dodaj("ProdajniIznosSPDVom", BrojLiteral(q * S));
    }
    // The purchase rebate is written as zero, so the price before rebate, the price without VAT
    // and the cost price are the same U. With U = 80, v = 25 and q = 3 the amounts are 240 without
    // VAT and 300 with it.
    if (U != 0 && q != 0) {
        const double sPDV = 1 + v / 100;
        u.dodaj("UlaznaCijena", BrojLiteral(U));
        u.dodaj("UlazniIznos", BrojLiteral(q * U));
        u.dodaj("UlazniRabatPosto", "0");
        u.dodaj("UlazniRabatCijena", "0");
        u.dodaj("UlazniRabatIznos", "0");
        u.dodaj("UlaznaCijenaBezPDVa", BrojLiteral(U));
        u.dodaj("UlazniIznosBezPDVa", BrojLiteral(q * U));
        u.dodaj("UlaznaCijenaSPDVom", BrojLiteral(sPDV * U));
        u.dodaj("UlazniIznosSPDVom", BrojLiteral(sPDV * q * U));
        u.dodaj("UlaznaNabavnaCijena", BrojLiteral(U));
        u.dodaj("UlaznaNabavnaCijenaIznos", BrojLiteral(q * U));
    }
    // The margin needs both prices, and the test of U also guards the division. For N = 100, U =
    // 80 and q = 3 the margin is 20 per unit, 25 percent of the purchase price and 60 in total.
    if (U != 0 && S != 0 && q != 0) {
        u.dodaj("RUCCijena", BrojLiteral(N - U));
        u.dodaj("RUCPosto", BrojLiteral(r4((N - U) / U * 100)));
        u.dodaj("RUCIznos", BrojLiteral((N - U) * q));
    }
    if (S != 0 && q != 0) {
        u.dodaj("ProdajnaCijenaBezPDVa", BrojLiteral(N));
        u.dodaj("ProdajniIznosBezPDVa", BrojLiteral(q * N));
    }
    const QString sql = u.sql("FakturiranjeStavke");
    try {
        conn.Execute(sql);
    } catch (const std::exception& e) {
        // The message carries the whole statement, so the values that were refused can be read
        // from it.
        framework::ShowMessage("Nije uspio insert stavki u tablicu FakturiranjeStavke.\r\n\r\n" +
                               TekstGreske(e) + "\r\n\r\n" + sql);
        ado::Abort();
    }
    return true;
}

namespace {

// The current row (highest RedniBroj) of the goods in the valid sales lists of a unit in the home
// currency; more than one such list holding the goods makes the statement fail.
QString prodajniRed(const QString& kolona, const QString& jedinica) {
    // The text reads v.H and v.Roba and therefore works only inside a statement that defines v.
    // `jedinica` is an SQL expression, not a key: the callers pass v.PJ for the unit itself or v.P
    // for the unit whose list sets the price.
    return "(SELECT S." + kolona +
           " FROM FakturiranjeProdajniCjenikStavke S JOIN FakturiranjeProdajniCjenikZaglavlja Z ON Z.ID ="
           " S.ZaglavljeID WHERE Z.Vazeci = 1 AND Z.PoslovnaJedinicaID = " +
           jedinica +
           " AND Z.ValutaID = v.H AND S.RobaID = v.Roba AND S.RedniBroj = (SELECT max(S2.RedniBroj) FROM"
           " FakturiranjeProdajniCjenikStavke S2 WHERE S2.ZaglavljeID = S.ZaglavljeID AND S2.RobaID = "
           "v.Roba))";
}

// The current row of the goods in the partner's valid contract list of the unit.
QString ugovorniRed(const QString& kolona) {
    // A NULL partner or currency in v equals nothing, so the result is then NULL and the callers'
    // coalesce and CASE move on to the next source. Like the sales list, it must find at most one
    // row.
    return "(SELECT S." + kolona +
           " FROM FakturiranjeUgovorniCjenikStavke S JOIN FakturiranjeUgovorniCjenikZaglavlja Z ON Z.ID ="
           " S.ZaglavljeID WHERE Z.Vazeci = 1 AND Z.PoslovniPartnerID = v.Partner AND Z.PoslovnaJedinicaID = "
           "v.PJ"
           " AND Z.ValutaID = v.H AND S.RobaID = v.Roba AND S.RedniBroj = (SELECT max(S2.RedniBroj) FROM"
           " FakturiranjeUgovorniCjenikStavke S2 WHERE S2.ZaglavljeID = S.ZaglavljeID AND S2.RobaID = "
           "v.Roba))";
}

// A price of the goods' current row in the unit's designated contract list, less its rebate.
QString planskiRed(const QString& kolona) {
    // A price of 200 with a rebate of 10 gives 180. When the unit has no designated list, or the
    // goods are not in it, the result is 0 and not NULL, so it cannot be told from a price of
    // zero.
    return "isnull((SELECT isnull(S." + kolona + ", 0) - isnull(S." + kolona +
           ", 0) / 100 * isnull(S.Rabat, 0) FROM FakturiranjeUgovorniCjenikStavke S WHERE S.ZaglavljeID = "
           "v.L AND"
           " S.RobaID = v.Roba ORDER BY S.RedniBroj DESC LIMIT 1), 0)";
}

// The partner's contract rebate of the latest date not after D: by goods or by classifier.
QString ugovorniRabat(const QString& uvjet) {
    // The date is chosen before `uvjet` is applied. With rebates dated 1 January and 1 March and D
    // in April, only those of 1 March are searched; goods listed only in January get NULL. Two
    // matching rows of the chosen date make the statement fail.
    return "(SELECT RS.Rabat FROM FakturiranjeUgovorniRabatiStavke RS JOIN "
           "FakturiranjeUgovorniRabatiZaglavlja RZ"
           " ON RZ.ID = RS.ZaglavljeID WHERE RZ.PoslovniPartnerID = v.Partner AND RZ.PoslovnaJedinicaID = "
           "v.PJ AND"
           " RZ.Datum = (SELECT max(R2.Datum) FROM FakturiranjeUgovorniRabatiZaglavlja R2 WHERE"
           " R2.PoslovnaJedinicaID = v.PJ AND R2.PoslovniPartnerID = v.Partner AND R2.Datum <= v.D) AND " +
           uvjet + ")";
}

// The rate in force is the one with the latest start not after v.D; it is NULL when the first rate
// starts later or the goods have no tax key.
QString stopaNaDan(const QString& tablica, const QString& zaglavlje) {
    return "(SELECT Stopa FROM " + tablica + " WHERE ZaglavljeID = " + zaglavlje +
           " AND OdDatuma <= v.D ORDER BY OdDatuma DESC LIMIT 1)";
}

// Turns NULL into 0, so a missing price, rebate or rate takes part in the calculation as zero.
double broj(ado::TADOQuery& q, const char* polje) {
    ado::TField& f = q.FieldByName(polje);
    return f.IsNull() ? 0 : f.AsFloat();
}

} // namespace

// Returns one SELECT that gives the calculation values of the goods for a unit, partner and day,
// or an empty text when a key is unusable. The partner may be blank, which leaves out the contract
// terms, but a partner text that is not a GUID is refused.
QString FormirajSQLZaIzracunIzlazneStavke(ado::TADOConnection& conn, const QString& RobaID,
                                          const QString& PoslovnaJedinicaID, const QString& PoslovniPartnerID,
                                          const QDateTime& datum) {
    const QString roba = KljucLiteral(RobaID), pj = KljucLiteral(PoslovnaJedinicaID);
    if (roba.isEmpty() || pj.isEmpty() ||
        (!PoslovniPartnerID.trimmed().isEmpty() && !JeGuid(PoslovniPartnerID)))
        return {};
    // The home currency is that of the document's date, since every price list lookup is limited
    // to lists in v.H.
    const QString h = KljucLiteral(IDDomaceValute(conn, datum));
    // These pieces are named because the CASE expressions below repeat them: the rebate and the
    // flag of its source must test the same conditions, or they would contradict each other.
    const QString ugovornaCijena = ugovorniRed("Cijena");
    const QString rabatRobe = ugovorniRabat("RS.RobaID = v.Roba");
    const QString rabatKlasifikatora = ugovorniRabat("RS.KlasifikatorID = R.KlasifikatorID");
    const QString vlastitaCijena = prodajniRed("Cijena", "v.PJ");
    // The price without VAT comes from the contract list, then the sales list of v.P, then the
    // goods' own price, whose column changes with 2023-01-01. The rebate follows its own order:
    // contract list, contract rebate by goods, by classifier, then the unit's own sales list, else
    // 0. RabatIdeIzProdajnogCjenika is 1 only when that last list was reached. An unknown unit
    // leaves v empty, so the query returns no row.
    return "WITH v AS (SELECT " + DatumLiteral(datum.date()) + " AS D, " + roba + " AS Roba, " + pj +
           " AS PJ, " + kljucIliNull(PoslovniPartnerID) + "::uuid AS Partner, " +
           (h.isEmpty() ? QStringLiteral("NULL") : h) +
           "::uuid AS H, J.RobnoPlanskiCjenikID AS L, coalesce((SELECT C.PoslovnaJedinicaID FROM"
           " FakturiranjeProdajniCjenikZaglavlja C WHERE C.ID = J.RobnoProdajniCjenikID), J.ID) AS P,"
           " isnull(J.PovratnaNaknada, 0) AS PovratnaNaknada FROM FakturiranjePoslovneJedinice J WHERE J.ID "
           "= " +
           pj +
           ")"
           " SELECT isnull(R.Proizvod, 0) AS Proizvod, isnull(R.Usluga, 0) AS Usluga, v.L AS "
           "UgovorniCjenikID,"
           " CASE WHEN v.PovratnaNaknada = 1 THEN isnull(R.AmbalazaIznosPovratneNaknade, 0.0) ELSE 0.0 END AS"
           " PovratnaNaknadaCijena,"
           " CASE WHEN v.PovratnaNaknada = 1 THEN isnull(R.AmbalazaIznosPovratneNaknadeEUR, 0.0) ELSE 0.0 "
           "END AS"
           " PovratnaNaknadaCijenaEUR,"
           " R.PorezNaDodanuVrijednostID AS PdvID, " +
           stopaNaDan("PoreziNaDodanuVrijednostStavke", "R.PorezNaDodanuVrijednostID") +
           " AS PdvStopa, R.PorezNaPotrosnjuID AS PnpID, " +
           stopaNaDan("PoreziNaPotrosnjuStavke", "R.PorezNaPotrosnjuID") + " AS PnpStopa, coalesce(" +
           ugovornaCijena + ", " + prodajniRed("Cijena", "v.P") +
           ", CASE WHEN v.D < '2023-01-01' THEN R.Cijena ELSE R.CijenaEuro END) AS CijenaIzCjenikaBezPDV,"
           " coalesce(" +
           ugovorniRed("CijenaSPDV") + ", " + prodajniRed("CijenaSPDV", "v.P") +
           ") AS CijenaIzCjenikaSPDV,"
           " CASE WHEN " +
           ugovornaCijena + " IS NOT NULL THEN " + ugovorniRed("Rabat") + " WHEN " + rabatRobe +
           " IS NOT NULL THEN " + rabatRobe + " WHEN " + rabatKlasifikatora + " IS NOT NULL THEN " +
           rabatKlasifikatora + " WHEN " + vlastitaCijena + " IS NOT NULL THEN " +
           prodajniRed("Rabat", "v.PJ") +
           " ELSE 0 END AS RabatPostoIzUgovornogCjenika,"
           " CASE WHEN " +
           ugovornaCijena + " IS NULL AND " + rabatRobe + " IS NULL AND " + rabatKlasifikatora +
           " IS NULL AND " + vlastitaCijena +
           " IS NOT NULL THEN 1 ELSE 0 END AS RabatIdeIzProdajnogCjenika,"
           " (SELECT RS.PopustUzStavku FROM PoslovniPartneriUvjetiProdaje U JOIN "
           "FakturiranjeRabatneSkupineStavke RS"
           " ON RS.ZaglavljeID = U.RabatnaSkupinaID WHERE U.PoslovniPartnerID = v.Partner AND U.OdDatuma <= "
           "v.D AND"
           " (U.DoDatuma IS NULL OR U.DoDatuma >= v.D) AND RS.OdDatuma <= v.D ORDER BY RS.OdDatuma DESC "
           "LIMIT 1) AS"
           " PopustPostoUzStavku, " +
           planskiRed("Cijena") + " AS CijenaPlanskaIzUgovornogCjenika, " + planskiRed("NabavnaCijena") +
           " AS CijenaNabavnaIzUgovornogCjenika, isnull(" + vlastitaCijena +
           ", 0) AS CijenaIzProdajnogCjenika, isnull(" + prodajniRed("CijenaSPDV", "v.PJ") +
           ", 0) AS CijenaSPDVIzProdajnogCjenika, isnull(" + prodajniRed("NabavnaCijena", "v.PJ") +
           ", 0) AS CijenaNabavnaIzProdajnogCjenika FROM v JOIN FakturiranjeRoba R ON R.ID = v.Roba";
}

// Prices an outgoing item from the lists and inserts it. False means that the values could not be
// read and nothing was inserted; a refused insert goes through ado::Abort instead.
bool DodajIzlaznuStavkuDokumenta(ado::TADOConnection& conn, const QString& ZaglavljeID, int redniBroj,
                                 const QString& RobaID, const QDateTime& datum, double q,
                                 const QString& LOTBroj, double komada, const QString& PoslovnaJedinicaID,
                                 const QString& PoslovniPartnerID, bool cijeneSPDV, bool gotovinskiRacun) {
    const QString naziv = DohvatiPodatakKolone(conn, "FakturiranjeRoba", "Naziv", "ID", RobaID);
    double f = 0, B = 0, N = 0, r = 0, v = 0, cjenik = 0, cjenikSPDV = 0, osnovna = 0;
    QString pdvID, pnpID;
    double pnpStopa = 0;
    try {
        const QString sql =
            FormirajSQLZaIzracunIzlazneStavke(conn, RobaID, PoslovnaJedinicaID, PoslovniPartnerID, datum);
        // Both exceptions thrown in this block end in the catch below, so an unusable key and
        // missing goods are reported like a database error.
        if (sql.isEmpty())
            throw std::invalid_argument("ID nije ispravan GUID");
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(sql);
        q.Open();
        if (q.IsEmpty())
            throw std::invalid_argument("roba ili poslovna jedinica ne postoji");
        v = broj(q, "PdvStopa");
        // The goods hold the return fee in two columns, and the home currency on the document's
        // date decides which is read. The query has already made both 0 for a unit that charges no
        // fee.
        f = OznakaDomaceValute(conn, datum) == QLatin1String("HRK") ? broj(q, "PovratnaNaknadaCijena")
                                                                    : broj(q, "PovratnaNaknadaCijenaEUR");
        // The cost price comes from the designated contract list only for a product of a unit that
        // has such a list. Otherwise a service has none, and other goods take it from the unit's
        // sales list.
        const bool ugovorni = !q.FieldByName("UgovorniCjenikID").IsNull();
        if (ugovorni && q.FieldByName("Proizvod").AsBoolean())
            B = broj(q, "CijenaNabavnaIzUgovornogCjenika");
        else if (q.FieldByName("Usluga").AsBoolean())
            B = 0;
        else
            B = broj(q, "CijenaNabavnaIzProdajnogCjenika");
        // With prices that include VAT, the fee is taken off before the VAT, because it was added
        // after it: 13.00 with a fee of 0.50 and 25 percent gives 12.50 / 1.25 = 10.
        N = cijeneSPDV ? (broj(q, "CijenaIzCjenikaSPDV") - f) / (1 + v / 100)
                       : broj(q, "CijenaIzCjenikaBezPDV");
        const double popust = broj(q, "PopustPostoUzStavku");
        // The partner's item discount replaces only a rebate that came from the sales list.
        // Contract rebates stay, and a discount of 0 leaves the list's rebate in force.
        r = broj(q, "RabatIdeIzProdajnogCjenika") == 1 && popust != 0
                ? popust
                : broj(q, "RabatPostoIzUgovornogCjenika");
        pdvID = KljucTekst(q.FieldByName("PdvID").Value());
        pnpID = KljucTekst(q.FieldByName("PnpID").Value());
        pnpStopa = broj(q, "PnpStopa");
        cjenik = broj(q, "CijenaIzProdajnogCjenika");
        cjenikSPDV = broj(q, "CijenaSPDVIzProdajnogCjenika");
        osnovna = broj(q, "CijenaIzCjenikaBezPDV");
    } catch (const std::exception& e) {
        framework::ShowMessage(
            QString::fromUtf8("Greška u dohvatu parametara za izračun izlazne stavke.\r\n") + TekstGreske(e));
        return false;
    }
    // C is the rebate per unit and a the price per unit after it, with the fee added last and
    // never rebated. Outside a cash receipt, N = 100, r = 10, v = 25 and f = 0.50 give C = 10 and
    // a = 90 * 1.25 + 0.50 = 113.
    const double C = N * r / 100;
    double a = gotovinskiRacun ? (1 - r / 100) * N + f : (1 - r / 100) * N * (1 + v / 100) + f;
    // The price is rounded before it is multiplied by the quantity, so the item's amount is the
    // rounded price times the quantity.
    if (cijeneSPDV)
        a = static_cast<double>(shell::ZaokruziNa(2, static_cast<long double>(a)));
    const QString namjena = DajIDNamjene(conn, 1, gotovinskiRacun ? 1 : 0);
    const int rb = redniBroj != 0
                       ? redniBroj
                       : DajSljedeciRedniBrojStavke(conn, ZaglavljeID, QStringLiteral("Fakturiranje"));
    Umetanje u;
    u.dodaj("ID", KljucLiteral(noviKljuc()));
    u.dodaj("ZaglavljeID", kljucIliNull(ZaglavljeID));
    u.dodaj("RedniBroj", QString::number(rb));
    u.dodaj("RobaID", kljucIliNull(RobaID));
    u.dodaj("RobaNaziv", shell::QuotedStr(naziv));
    // The rates depend on their keys: goods without a tax key get neither column, while a key
    // without a rate on that day is written with 0.
    if (!pdvID.isEmpty()) {
        u.dodaj("PorezNaDodanuVrijednostID", KljucLiteral(pdvID));
        u.dodaj("PorezNaDodanuVrijednostPosto", BrojLiteral(v));
    }
    if (!pnpID.isEmpty()) {
        u.dodaj("PorezNaPotrosnjuID", KljucLiteral(pnpID));
        u.dodaj("PorezNaPotrosnjuPosto", BrojLiteral(pnpStopa));
    }
    if (f != 0) {
        u.dodaj("PovratnaNaknadaCijena", BrojLiteral(f));
        u.dodaj("PovratnaNaknadaIznos", BrojLiteral(f * q));
    }
    u.dodaj("IzlaznaKolicina", BrojLiteral(q));
    if (!LOTBroj.isEmpty())
        u.dodaj("LOTBroj", shell::QuotedStr(LOTBroj));
    u.dodaj("IzlazKomada", BrojLiteral(komada));
    // IzlaznaCijena keeps the price before the rebate, whereas IzlazniIznos is taken from a and so
    // already has the rebate deducted and the fee included.
    u.dodaj("IzlaznaCijena", BrojLiteral(N));
    u.dodaj("IzlazniIznos", BrojLiteral(a * q));
    u.dodaj("IzlazniRabatPosto", BrojLiteral(r));
    u.dodaj("IzlazniRabatCijena", BrojLiteral(C));
    u.dodaj("IzlazniRabatIznos", BrojLiteral(C * q));
    // A cost price of 0 counts as unknown and both of its columns are left out.
    if (B != 0) {
        u.dodaj("IzlaznaNabavnaCijena", BrojLiteral(B));
        u.dodaj("IzlaznaNabavnaCijenaIznos", BrojLiteral(B * q));
    }
    u.dodaj("IzlaznaCijenaCjenik", BrojLiteral(cjenik));
    u.dodaj("IzlaznaCijenaCjenikSPDVom", BrojLiteral(cjenikSPDV));
    u.dodaj("IzlaznaOsnovnaCijena", BrojLiteral(osnovna));
    u.dodaj("IzlaznaOsnovnaCijenaSPDVom", BrojLiteral(cjenikSPDV));
    // The purpose is optional: when DajIDNamjene finds none or its query fails, the item is
    // inserted without it.
    if (!namjena.isEmpty())
        u.dodaj("NamjenaID", KljucLiteral(namjena));
    const QString sql = u.sql("FakturiranjeStavke");
    try {
        conn.Execute(sql);
    } catch (const std::exception& e) {
        framework::ShowMessage("Nije uspio insert stavki izlaza u tablicu FakturiranjeStavke.\r\n\r\n" +
                               TekstGreske(e) + "\r\n\r\n" + sql);
        ado::Abort();
    }
    return true;
}

// Several purposes can carry the same two flags; ordering by name and then by ID makes the choice
// repeatable. NULL flags count as 0. An error gives an empty text without a message.
QString DajIDNamjene(ado::TADOConnection& conn, int oporezivo, int porezUCijeni) {
    try {
        return KljucTekst(conn.ExecuteScalar(
            "SELECT ID FROM FakturiranjeNamjene WHERE isnull(Oporezivo, 0) = " + QString::number(oporezivo) +
            " AND isnull(PorezUCijeni, 0) = " + QString::number(porezUCijeni) +
            " ORDER BY Naziv, ID LIMIT 1"));
    } catch (const std::exception&) {
        return {};
    }
}

// The VAT rate of the goods on the given day. An unusable key and goods without a rate give 0
// silently, a failed query gives 0 after a message, so the result alone does not tell a zero rate
// from a missing one.
double DajStopuPDVaRobe(ado::TADOConnection& conn, const QString& RobaID, const QDateTime& datum) {
    const QString roba = KljucLiteral(RobaID);
    if (roba.isEmpty())
        return 0;
    try {
        return conn
            .ExecuteScalar(
                "SELECT (SELECT S.Stopa FROM PoreziNaDodanuVrijednostStavke S WHERE S.ZaglavljeID ="
                " R.PorezNaDodanuVrijednostID AND S.OdDatuma <= " +
                DatumLiteral(datum.date()) +
                " ORDER BY S.OdDatuma DESC LIMIT 1) FROM FakturiranjeRoba R WHERE R.ID = " + roba)
            .toDouble();
    } catch (const std::exception&) {
        PorukaGreske(QString::fromUtf8("Neuspjelo utvrđivanje stope PDV-a za robu."));
        return 0;
    }
}

} // namespace funkcije
