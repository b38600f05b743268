/*
 * Sums the receipts of a till day in the database and reads the day's float. A caller builds a
 * condition, for example with UvjetDanaBlagajne, and hands it to the methods for number range,
 * payments and taxes, which paste it after WHERE; it has to use the alias z for the receipt
 * headers. Every statement runs through ZaSvakiRedSalda, and amounts are read with IznosSalda.
 * Polog takes keys and a day instead, because it reads the status table. The class holds only a
 * reference to the connection, which must outlive it, so the methods can be called in any order.
 */
#include "pos/prodaja/SaldoDanaBlagajne.h"

#include "funkcije/PologBlagajne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/prodaja/SqlVrijednosti.h"
#include "shell/CommonSql.h"

namespace pos::prodaja {

// Begins with a space because it is appended straight after the alias z. The class name holds a
// non-ASCII letter, so the text must be read with fromUtf8, as below; read as Latin-1 it would
// match no class. The inner joins drop headers of other classes.
const char kGotovinskiRacuniJoin[] =
    " JOIN FakturiranjeDokumenti gd ON gd.ID = z.DokumentFakturiranjaID"
    " JOIN FakturiranjeKlaseDokumenata gk ON gk.ID = gd.KlasaID AND gk.Naziv = 'Gotovinski računi'";

// `red` gets the query standing on the current row and must not move or close it, since the loop
// itself calls Next. With no rows it is not called, and the caller's result keeps its starting
// value.
void ZaSvakiRedSalda(ado::TADOConnection& conn, const QString& sql,
                     const std::function<void(ado::TADOQuery&)>& red) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        red(q);
}

// `polje` is the name after AS in the statement, not necessarily the table's column.
rtl::Currency IznosSalda(ado::TADOQuery& q, const char* polje) {
    const ado::TField& f = q.FieldByName(QString::fromLatin1(polje));
    return f.IsNull() ? rtl::Currency() : f.AsCurrency();
}

namespace {

// The range is half open: for 5 March it runs from 5 March up to but not including 6 March, so a
// receipt at 23:59:59 counts and one at midnight belongs to the next day.
QString danOdDo(const QString& stupac, const QDate& dan) {
    return stupac + " >= " + shell::SQLDatum(dan, true) + " AND " + stupac + " < " +
           shell::SQLDatum(dan.addDays(1), true);
}

} // namespace

// Starts with a space and leaves out WHERE, which the statements supply. An empty key becomes NULL
// and matches no row, so a missing till gives empty sums and not those of all tills.
QString UvjetDanaBlagajne(const QString& RadnaOrganizacijaID, const QString& PoslovnaJedinicaID,
                          const QString& BlagajnaID, const QDate& dan) {
    return " z.RadnaOrganizacijaID = " + KljucIliNull(RadnaOrganizacijaID) +
           " AND z.PoslovnaJedinicaID = " + KljucIliNull(PoslovnaJedinicaID) +
           " AND z.POSBlagajnaBlagajnaID = " + KljucIliNull(BlagajnaID) + " AND " + danOdDo("z.Datum", dan);
}

// MIN and MAX without GROUP BY return a row even for no receipts. HAVING removes it, otherwise the
// text would be a lone " - ". A single receipt 7 gives "7 - 7".
QString SaldoDanaBlagajne::RasponGotovinskihRacuna(const QString& uvjet) const {
    QString raspon;
    ZaSvakiRedSalda(conn_,
                    "SELECT MIN(z.Broj) AS OdBroja, MAX(z.Broj) AS DoBroja FROM POSBlagajnaZaglavlja z" +
                        QString::fromUtf8(kGotovinskiRacuniJoin) + " WHERE" + uvjet + " HAVING COUNT(*) > 0",
                    [&](ado::TADOQuery& q) {
                        raspon = q.FieldByName("OdBroja").AsString().trimmed() + " - " +
                                 q.FieldByName("DoBroja").AsString().trimmed();
                    });
    return raspon;
}

// The COALESCE on every part matters most in the totals, where one null would make the whole
// receipt's sum null and drop it: cash 10, cards null and cheques 5 give 15. Tips have their own
// total and are not in UkupnoPromet.
PlacanjaDana SaldoDanaBlagajne::Placanja(const QString& uvjet) const {
    PlacanjaDana p;
    ZaSvakiRedSalda(
        conn_,
        "SELECT SUM(COALESCE(z.Gotovina, 0)) AS Gotovina, SUM(COALESCE(z.Cekovi, 0)) AS Cekovi, "
        "SUM(COALESCE(z.Kartice, 0)) AS Kartice, SUM(COALESCE(z.Kredit, 0)) AS Kredit, "
        "SUM(COALESCE(z.Ostalo, 0)) AS Ostalo, SUM(COALESCE(z.Odgoda, 0)) AS Odgoda, "
        "SUM(COALESCE(z.IznosNaDokument, 0)) AS NaDokument, "
        "ROUND(SUM(COALESCE(z.Gotovina, 0) + COALESCE(z.Cekovi, 0) + COALESCE(z.Kartice, 0) + "
        "COALESCE(z.Kredit, 0) + COALESCE(z.Ostalo, 0) + COALESCE(z.Odgoda, 0) + "
        "COALESCE(z.IznosNaDokument, 0)), 2) AS UkupnoPromet, "
        "SUM(COALESCE(z.NagradaGotovina, 0)) AS NagradaGotovina, SUM(COALESCE(z.NagradaCek, 0)) AS "
        "NagradaCekovi, SUM(COALESCE(z.NagradaKartice, 0)) AS NagradaKartice, "
        "SUM(COALESCE(z.NagradaOstalo, 0)) AS NagradaOstalo, ROUND(SUM(COALESCE(z.NagradaGotovina, 0) + "
        "COALESCE(z.NagradaCek, 0) + COALESCE(z.NagradaKartice, 0) + COALESCE(z.NagradaOstalo, 0)), 2) AS "
        "UkupnoNagrada FROM POSBlagajnaZaglavlja z WHERE" +
            uvjet + " HAVING COUNT(*) > 0",
        [&](ado::TADOQuery& q) {
            p.Gotovina = IznosSalda(q, "Gotovina");
            p.Cekovi = IznosSalda(q, "Cekovi");
            p.Kartice = IznosSalda(q, "Kartice");
            p.Kredit = IznosSalda(q, "Kredit");
            p.Ostalo = IznosSalda(q, "Ostalo");
            p.Odgoda = IznosSalda(q, "Odgoda");
            p.NaDokument = IznosSalda(q, "NaDokument");
            p.UkupnoPromet = IznosSalda(q, "UkupnoPromet");
            p.NagradaGotovina = IznosSalda(q, "NagradaGotovina");
            p.NagradaCekovi = IznosSalda(q, "NagradaCekovi");
            p.NagradaKartice = IznosSalda(q, "NagradaKartice");
            p.NagradaOstalo = IznosSalda(q, "NagradaOstalo");
            p.UkupnoNagrada = IznosSalda(q, "UkupnoNagrada");
        });
    return p;
}

// Three queries are nested: `stavke` reads the items, `obracun` splits each amount, and the outer
// one groups by rate. Base and tax are rounded after summing, so rounding differences of single
// items do not pile up. An item of 125 at 25 % without fee, discount or consumption tax gives the
// base 125 / 1.25 = 100 and the tax 125 * (1 - 0.8) = 25.
QList<PorezDana> SaldoDanaBlagajne::PoreziPoStopama(const QString& uvjet, bool samoGotovinski) const {
    // Per item: p rate, q consumption-tax rate, a amount, f return fee, d the header's two
    // discounts. Items of a purpose that is not taxable go to the base whole and carry no VAT.
    const QString stavke =
        "SELECT COALESCE(s.PorezNaDodanuVrijednostPosto, 0) AS p, COALESCE(s.PorezNaPotrosnjuPosto, 0) AS q, "
        "COALESCE(s.IzlazniIznos, 0) AS a, COALESCE(s.PovratnaNaknadaIznos, 0) AS f, "
        "(1 - COALESCE(z.Popust1, 0) / 100) * (1 - COALESCE(z.Popust2, 0) / 100) AS d, "
        "CASE WHEN n.Oporezivo = 0 THEN 0 ELSE 1 END AS oporezivo "
        "FROM POSBlagajnaStavke s JOIN POSBlagajnaZaglavlja z ON z.ID = s.ZaglavljeID" +
        (samoGotovinski ? QString::fromUtf8(kGotovinskiRacuniJoin) : QString()) +
        " LEFT JOIN FakturiranjeNamjene n ON n.ID = s.NamjenaID WHERE" + uvjet;
    // The item amount contains both taxes, so the base comes from dividing by both rates together:
    // 128 with p 25 and q 3 gives 128 / 1.28 = 100, a consumption tax of 3 and 125 left for VAT.
    const QString pnpOsnovica = "CASE WHEN q <> 0 THEN a / (1 + p / 100 + q / 100) ELSE 0 END";
    // The test is for exactly 0, so an item without a purpose, or with a null mark, counts as
    // taxable. The factor d multiplies the two discounts: 10 % and 5 % leave 0.9 * 0.95 = 0.855,
    // not 0.85.
    const QString obracun =
        "SELECT p, f, " + pnpOsnovica + " AS pnpOsnovica, " + pnpOsnovica +
        " / 100 * q AS pnp, CASE WHEN oporezivo = 0 THEN a * d ELSE 0 END AS IznosZaNeoporezivo, "
        "CASE WHEN oporezivo = 0 THEN 0 ELSE (a - f - " +
        pnpOsnovica + " / 100 * q) * d END AS IznosZaPDV FROM (" + stavke + ") st";
    QList<PorezDana> r;
    ZaSvakiRedSalda(
        conn_,
        "SELECT p AS PDVPosto, ROUND(SUM(IznosZaPDV) / (1 + p / 100) + SUM(IznosZaNeoporezivo), 2) AS "
        "Osnovica, ROUND(SUM(IznosZaPDV) * (1 - 1 / (1 + p / 100)), 2) AS Porez, SUM(f) AS PovratnaNaknada, "
        "SUM(pnpOsnovica) AS PNPOsnovica, SUM(pnp) AS PNP FROM (" +
            obracun + ") o GROUP BY p ORDER BY p",
        [&](ado::TADOQuery& q) {
            // The values are matched by position to the members of PorezDana. All have the same
            // type, so a swapped pair would compile without notice.
            r.append({IznosSalda(q, "PDVPosto"), IznosSalda(q, "Osnovica"), IznosSalda(q, "Porez"),
                      IznosSalda(q, "PovratnaNaknada"), IznosSalda(q, "PNPOsnovica"), IznosSalda(q, "PNP")});
        });
    return r;
}

// The earliest status row of the day is taken, so the callback runs at most once. When the till's
// own float is used instead, only Polog is filled, and the kuna, euro and closing amounts keep
// their defaults.
PologDana SaldoDanaBlagajne::Polog(const QString& PoslovnaJedinicaID, const QString& BlagajnaID,
                                   const QDate& dan) const {
    PologDana p;
    ZaSvakiRedSalda(conn_,
                    "SELECT IznosPologa, IznosPologaHRK, IznosPologaEUR, IznosPologaNaKrajuHRK, "
                    "IznosPologaNaKrajuEUR, GotovinaHRK, GotovinaEUR, COALESCE(Zakljucena, 0) AS Zakljucena "
                    "FROM POSBlagajnaStatusiBlagajne WHERE PoslovnaJedinicaID = " +
                        KljucIliNull(PoslovnaJedinicaID) +
                        " AND POSBlagajnaID = " + KljucIliNull(BlagajnaID) + " AND " + danOdDo("Datum", dan) +
                        " ORDER BY Datum LIMIT 1",
                    [&](ado::TADOQuery& q) {
                        p.imaStatus = true;
                        p.zakljucen = q.FieldByName("Zakljucena").AsInteger() == 1;
                        p.Polog = IznosSalda(q, "IznosPologa");
                        p.PologHRK = IznosSalda(q, "IznosPologaHRK");
                        p.PologEUR = IznosSalda(q, "IznosPologaEUR");
                        p.PologNaKrajuHRK = IznosSalda(q, "IznosPologaNaKrajuHRK");
                        p.PologNaKrajuEUR = IznosSalda(q, "IznosPologaNaKrajuEUR");
                        p.GotovinaHRK = IznosSalda(q, "GotovinaHRK");
                        p.GotovinaEUR = IznosSalda(q, "GotovinaEUR");
                    });
    // The test is on the row and not on the amount, because a stored float of 0 is a valid entry
    // that the till's own float must not replace.
    if (!p.imaStatus)
        p.Polog = funkcije::RobnoDajPologBlagajne(conn_, QStringLiteral("POS"), BlagajnaID, {}, dan);
    return p;
}

} // namespace pos::prodaja
