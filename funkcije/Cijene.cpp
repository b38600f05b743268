/*
 * Reads and writes the prices, tax rates and exchange rates of goods, building its SQL as text and
 * keeping nothing in memory between calls. Keys and values are turned into literals before they
 * enter a statement, and names of tables or columns come from fixed choices or pass JeNaziv. The
 * price lists hold the central path: a write looks for the article in the unit's valid list, and
 * if need be creates a list, makes it valid and adds the item, all under a lock. Purchase prices
 * come from input documents of the same currency period. Many lookups turn a failure into 0, -1,
 * false or an empty result, while the writers show a message.
 */
#include "funkcije/Cijene.h"

#include "framework/Upit.h"

#include "funkcije/Numeracija.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QRegularExpression>
#include <QUuid>
#include <exception>

namespace funkcije {

namespace {

// The home currency changed on this day.
const QDate kPocetakEura(2023, 1, 1);

// A value of any kind as an SQL literal.
QString VrijednostLiteral(const QVariant& v) {
    // A null has to become the keyword here, since the default branch below would write it as an
    // empty quoted text.
    if (v.isNull() || !v.isValid())
        return "NULL";
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? "1" : "0";
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return BrojLiteral(v.toDouble());
    case QMetaType::QDate:
        return DatumLiteral(v.toDate());
    case QMetaType::QDateTime:
        return DatumVrijemeLiteral(v.toDateTime());
    // Everything without a case of its own, texts and keys included, goes in as quoted text.
    default:
        return rtl::QuotedStr(v.toString());
    }
}

// Documents of the same currency period as the date (kuna before 2023, euro from then on).
QString UvjetRazdobljaValute(ado::TADOConnection& conn, const QString& kolona, const QDate& datum) {
    // Amounts of the two periods are in different currencies and must not be mixed in one search.
    // With EUR as the home currency on 10 May 2023 the condition on z.Datum is ">= 1 January
    // 2023"; with another home currency, as on 31 December 2022, it is "< 1 January 2023". The
    // kolona text enters the SQL as it is, so callers pass fixed column names.
    const bool euro = OznakaDomaceValute(conn, QDateTime(datum, QTime(0, 0))) == "EUR";
    return kolona + (euro ? " >= " : " < ") + DatumLiteral(kPocetakEura);
}

// "Prodajni" -> FakturiranjeProdajniCjenik; anything else is not a price-list kind.
QString TablicaCjenika(const QString& vrsta) {
    // The result is only the front part of a table name: callers append "Zaglavlja" or "Stavke",
    // so "Ugovorni" leads to FakturiranjeUgovorniCjenikStavke. Because it is spliced into SQL,
    // only these two kinds pass, and callers must stop on the empty result.
    if (vrsta == "Prodajni" || vrsta == "Ugovorni")
        return "Fakturiranje" + vrsta + "Cjenik";
    return {};
}

// Opens the rate row of a tax header valid on the day of the date (with `prethodna` the one
// before it, when there is one); false when none is valid or it cannot be read.
bool otvoriStopuPoreza(ado::TADOQuery& q, ado::TADOConnection& conn, const QString& tablica,
                       const QString& porezID, bool prethodna, const QDateTime& datum) {
    // An empty literal means the key cannot be used, so the query is not even built.
    const QString id = KljucLiteral(porezID);
    if (id.isEmpty())
        return false;
    q.SetConnection(&conn);
    // Newest first and two rows at most: the first is the rate in force, the second the one it
    // replaced. With rates starting on 1 January and 1 July, 15 August gives the July row first
    // and the January row second. The comparison uses the day without the time, so a rate starting
    // today already counts in the morning.
    q.SQL.SetText("SELECT z.Oznaka, z.Naziv, s.OdDatuma, s.Stopa FROM " + tablica + "Zaglavlja z JOIN " +
                  tablica + "Stavke s ON s.ZaglavljeID = z.ID WHERE z.ID = " + id +
                  " AND s.OdDatuma <= " + DatumLiteral(datum.date()) + " ORDER BY s.OdDatuma DESC LIMIT 2");
    try {
        q.Open();
        if (q.Eof())
            return false;
        // With a single rate on file the cursor stays where it is, so a request for the previous
        // rate then gets the current one instead of nothing.
        if (prethodna && q.RecordCount() >= 2)
            q.Next();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The query belongs to this method and is only opened by otvoriStopuPoreza, which leaves it on the
// wanted row. The answer 0 stands for a rate of zero as well as for no valid rate or a failed
// read; callers cannot tell these apart.
double StopaPoreza(ado::TADOConnection& conn, const QString& tablica, const QString& porezID, bool prethodna,
                   const QDateTime& datum) {
    ado::TADOQuery q;
    return otvoriStopuPoreza(q, conn, tablica, porezID, prethodna, datum) ? q.FieldByName("Stopa").AsFloat()
                                                                          : 0;
}

// Common search behind the four DajZadnjuNabavnuCijenu methods, which differ only in the condition
// they pass in dodatno. That text is appended to the WHERE part unchanged, so it must be empty or
// start with " AND ", and its values must already be literals.
double ZadnjaNabavnaCijena(ado::TADOConnection& conn, const QString& RobaID,
                           const QString& PoslovnaJedinicaID, const QDateTime& Datum,
                           const QString& dodatno) {
    const QString roba = KljucLiteral(RobaID);
    if (roba.isEmpty())
        return 0;
    try {
        // Only input documents with a purchase price other than 0 take part, so an item without a
        // price does not hide an older one that has it. Between documents of the same date the
        // higher Broj wins.
        const QVariant v = conn.ExecuteScalar(
            "SELECT ISNULL(s.UlaznaNabavnaCijena, 0) FROM FakturiranjeStavke s"
            " JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID"
            " JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID"
            " WHERE s.RobaID = " +
            roba + " AND z.PoslovnaJedinicaID = " + NullIli(KljucLiteral(PoslovnaJedinicaID)) +
            " AND d.Ulazni = 1 AND ISNULL(s.UlaznaNabavnaCijena, 0) <> 0 AND " +
            UvjetRazdobljaValute(conn, "z.Datum", Datum.date()) + dodatno +
            " ORDER BY z.Datum DESC, z.Broj DESC LIMIT 1");
        // Zero prices were filtered out by the query, so 0 here means that no price was found.
        return v.isNull() ? 0 : v.toDouble();
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

// Exceptions are not caught here, so a failed read reaches the caller and is not mistaken for
// "no". Only the value 1 counts as yes.
bool DajPoCijeniSaPDVom(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID) {
    return conn.ExecuteScalar(
                   "SELECT ISNULL(PoCijeniSaPDVom, 0) FROM FakturiranjePoslovneJedinice WHERE ID = " +
                   NullIli(KljucLiteral(PoslovnaJedinicaID)))
               .toInt() == 1;
}

// Works like DajPoCijeniSaPDVom, on the flag for keeping the unit's stock at purchase prices, and
// also lets exceptions through.
bool DajPoNabavnojCijeni(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID) {
    return conn.ExecuteScalar(
                   "SELECT ISNULL(PoNabavnojCijeni, 0) FROM FakturiranjePoslovneJedinice WHERE ID = " +
                   NullIli(KljucLiteral(PoslovnaJedinicaID)))
               .toInt() == 1;
}

// Takes the newest rate at or before the given moment, time of day included. With rates dated 1
// and 5 March, 4 March gets the one of 1 March. The answer 0 means there is no rate yet, so check
// it before dividing by it. Exceptions reach the caller.
double DajTecajValute(ado::TADOConnection& conn, const QString& ValutaID, const QDateTime& Datum) {
    const QVariant v = conn.ExecuteScalar(
        "SELECT Tecaj FROM FakturiranjeTecajevi WHERE ValutaID = " + NullIli(KljucLiteral(ValutaID)) +
        " AND Datum <= " + DatumVrijemeLiteral(Datum) + " ORDER BY Datum DESC LIMIT 1");
    return v.isNull() ? 0 : v.toDouble();
}

double DajStopuPDVa(ado::TADOConnection& conn, const QString& PorezID, bool Prethodna,
                    const QDateTime& Datum) {
    return StopaPoreza(conn, "PoreziNaDodanuVrijednost", PorezID, Prethodna, Datum);
}

// Finds the same row as DajStopuPDVa but reads the rate as Currency, so it does not pass through a
// binary floating-point number on the way. Without a valid rate it returns a default Currency.
rtl::Currency DajStopuPDVaTocno(ado::TADOConnection& conn, const QString& PorezID, bool Prethodna,
                                const QDateTime& Datum) {
    ado::TADOQuery q;
    return otvoriStopuPoreza(q, conn, "PoreziNaDodanuVrijednost", PorezID, Prethodna, Datum)
               ? q.FieldByName("Stopa").AsCurrency()
               : rtl::Currency();
}

double DajStopuPNP(ado::TADOConnection& conn, const QString& PorezID, bool Prethodna,
                   const QDateTime& Datum) {
    return StopaPoreza(conn, "PoreziNaPotrosnju", PorezID, Prethodna, Datum);
}

// Unlike DajStopuPDVa and DajStopuPNP, this starts from the article and answers -1 for an unknown
// kind, an unusable key, an unknown article or a failed read, so callers must test for a negative
// value before calculating with it.
double DajStopuPorezaRobe(ado::TADOConnection& conn, const QString& Vrsta, const QString& RobaID,
                          const QDateTime& Datum) {
    if (Vrsta != "PDV" && Vrsta != "PNP")
        return -1;
    const QString roba = KljucLiteral(RobaID);
    if (roba.isEmpty())
        return -1;
    const QString d = DatumVrijemeLiteral(Datum);
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // Both rates are subqueries of the article's row. An article that has only one of the two
    // taxes still gives a row this way, where a plain join over both rate tables would drop it.
    q.SQL.SetText("SELECT (SELECT s.Stopa FROM PoreziNaDodanuVrijednostStavke s WHERE s.ZaglavljeID = "
                  "r.PorezNaDodanuVrijednostID"
                  "   AND s.OdDatuma <= " +
                  d +
                  " ORDER BY s.OdDatuma DESC LIMIT 1) AS pdvStopa,"
                  " (SELECT s.Stopa FROM PoreziNaPotrosnjuStavke s WHERE s.ZaglavljeID = r.PorezNaPotrosnjuID"
                  "   AND s.OdDatuma <= " +
                  d +
                  " ORDER BY s.OdDatuma DESC LIMIT 1) AS pnpStopa"
                  " FROM FakturiranjeRoba r WHERE r.ID = " +
                  roba);
    try {
        q.Open();
        if (q.Eof())
            return -1;
        // Vrsta was checked at the top, so whatever is not "PDV" can only be "PNP" here.
        return q.FieldByName(Vrsta == "PDV" ? "pdvStopa" : "pnpStopa").AsFloat();
    } catch (const std::exception&) {
        return -1;
    }
}

// Vrsta decides which column is read, so an unknown kind ends the call before any SQL is built.
// Empty is also the answer for an unusable key and for a failed read.
QString DajIDPorezaRobe(ado::TADOConnection& conn, const QString& Vrsta, const QString& RobaID) {
    if (Vrsta != "PDV" && Vrsta != "PNP")
        return {};
    const QString roba = KljucLiteral(RobaID);
    if (roba.isEmpty())
        return {};
    try {
        return KljucTekst(conn.ExecuteScalar(
            "SELECT " + QString(Vrsta == "PDV" ? "PorezNaDodanuVrijednostID" : "PorezNaPotrosnjuID") +
            " FROM FakturiranjeRoba WHERE ID = " + roba));
    } catch (const std::exception&) {
        return {};
    }
}

// Returns the newest price list by Datum that matches the unit and the wanted Vazeci state, or an
// empty text when there is none, an argument does not serve or the read fails.
QString DajIDCjenika(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID, const QString& Vrsta,
                     const QString& PoslovnaJedinicaID, const QString& ValutaID,
                     const QString& PoslovniPartnerID, int Vazeci) {
    const QString tablica = TablicaCjenika(Vrsta);
    const QString pj = KljucLiteral(PoslovnaJedinicaID);
    const QString partner = KljucLiteral(PoslovniPartnerID);
    // A contract list cannot be searched without its partner. Vazeci may only be 0 or 1, and a
    // list whose flag is null counts as 0 in the query below.
    if (tablica.isEmpty() || pj.isEmpty() || (Vazeci != 0 && Vazeci != 1) ||
        (Vrsta == "Ugovorni" && partner.isEmpty()))
        return {};
    QString sql = "SELECT FCZ.ID FROM " + tablica + "Zaglavlja FCZ WHERE FCZ.RadnaOrganizacijaID = " +
                  NullIli(KljucLiteral(RadnaOrganizacijaID)) + " AND FCZ.PoslovnaJedinicaID = " + pj +
                  " AND ISNULL(FCZ.Vazeci, 0) = " + QString::number(Vazeci);
    // The kinds are narrowed differently: a contract list by partner, with ValutaID ignored, and a
    // sales list by currency. A blank ValutaID leaves the currency open, so the newest list in
    // whichever currency is returned.
    if (Vrsta == "Ugovorni")
        sql += " AND FCZ.PoslovniPartnerID = " + partner;
    else if (!ValutaID.trimmed().isEmpty())
        sql += " AND FCZ.ValutaID = " + NullIli(KljucLiteral(ValutaID));
    try {
        return KljucTekst(conn.ExecuteScalar(sql + " ORDER BY FCZ.Datum DESC LIMIT 1"));
    } catch (const std::exception&) {
        return {};
    }
}

// There are two ways to name the list. With a CjenikID that ID alone decides, and unit, currency,
// partner and Vazeci are ignored; without one, those arguments select the lists. The kind is
// needed in both cases because it chooses the tables.
recCijenaIzCjenika DajCijenuIzCjenika(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                      const QString& Vrsta, const QString& CjenikID, const QString& RobaID,
                                      const QString& PoslovnaJedinicaID, const QString& ValutaID,
                                      const QString& PoslovniPartnerID, int Vazeci) {
    recCijenaIzCjenika r;
    const QString tablica = TablicaCjenika(Vrsta);
    const QString roba = KljucLiteral(RobaID);
    if (tablica.isEmpty() || roba.isEmpty())
        return r;
    QString uvjet;
    if (!CjenikID.trimmed().isEmpty()) {
        uvjet = "FCZ.ID = " + NullIli(KljucLiteral(CjenikID));
    } else {
        const QString pj = KljucLiteral(PoslovnaJedinicaID);
        // One variable carries the second key of the search: the partner for a contract list, the
        // currency for a sales list. It must be given here, whereas DajIDCjenika accepts a blank
        // currency.
        const QString kljuc = KljucLiteral(Vrsta == "Ugovorni" ? PoslovniPartnerID : ValutaID);
        if (pj.isEmpty() || kljuc.isEmpty() || (Vazeci != 0 && Vazeci != 1))
            return r;
        uvjet = "FCZ.RadnaOrganizacijaID = " + NullIli(KljucLiteral(RadnaOrganizacijaID)) +
                " AND FCZ.PoslovnaJedinicaID = " + pj +
                (Vrsta == "Ugovorni" ? " AND FCZ.PoslovniPartnerID = " : " AND FCZ.ValutaID = ") + kljuc +
                " AND ISNULL(FCZ.Vazeci, 0) = " + QString::number(Vazeci);
    }
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // An article can have several rows in one list, since a price change may add a row instead of
    // overwriting. The highest RedniBroj is the current price: with row 1 at 10.00 and row 2 at
    // 12.00 the answer is 12.00.
    q.SQL.SetText("SELECT ISNULL(FCS.Cijena, 0) AS Cijena, ISNULL(FCS.CijenaSPDV, 0) AS CijenaSPDV,"
                  " ISNULL(FCS.NabavnaCijena, 0) AS NabavnaCijena, ISNULL(FCS.RUC, 0) AS RUC,"
                  " ISNULL(FCS.Rabat, 0) AS Rabat FROM " +
                  tablica + "Stavke FCS JOIN " + tablica +
                  "Zaglavlja FCZ ON FCZ.ID = FCS.ZaglavljeID WHERE " + uvjet + " AND FCS.RobaID = " + roba +
                  " ORDER BY FCS.RedniBroj DESC LIMIT 1");
    try {
        q.Open();
        if (q.Eof())
            return r;
        // Lets callers tell an article priced at 0 from an article that is not in the list.
        r.Pronadjeno = true;
        r.Cijena = q.FieldByName("Cijena").AsFloat();
        r.CijenaSPDV = q.FieldByName("CijenaSPDV").AsFloat();
        r.NabavnaCijena = q.FieldByName("NabavnaCijena").AsFloat();
        r.RUC = q.FieldByName("RUC").AsFloat();
        r.Rabat = q.FieldByName("Rabat").AsFloat();
    } catch (const std::exception&) {
        // A fresh record goes back because r may already be marked as found and partly filled when
        // reading a field fails.
        return recCijenaIzCjenika{};
    }
    return r;
}

// Judges only the newest list of the unit in the home currency of the given moment. If that list
// is dated 1 May and is not valid yet, 3 May gives true and 30 April gives false; once it has been
// made valid the answer is false.
bool PostojiNoviProdajniCjenik(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                               const QString& PoslovnaJedinicaID, const QDateTime& Datum) {
    const QString pj = KljucLiteral(PoslovnaJedinicaID);
    const QString valuta = KljucLiteral(IDDomaceValute(conn, Datum));
    if (pj.isEmpty() || valuta.isEmpty())
        return false;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT Datum, ISNULL(Vazeci, 0) AS Vazeci FROM FakturiranjeProdajniCjenikZaglavlja"
                  " WHERE RadnaOrganizacijaID = " +
                  NullIli(KljucLiteral(RadnaOrganizacijaID)) + " AND PoslovnaJedinicaID = " + pj +
                  " AND ValutaID = " + valuta + " ORDER BY Datum DESC LIMIT 1");
    try {
        q.Open();
        if (q.Eof())
            return false;
        const QDateTime d = q.FieldByName("Datum").AsDateTime();
        return d.isValid() && d <= Datum && q.FieldByName("Vazeci").AsInteger() != 1;
    } catch (const std::exception&) {
        return false;
    }
}

// Adds only the header of a list, without items and without setting Vazeci;
// PostaviVazeciProdajniCjenik has to follow before the list is used as the valid one. A failed
// insert shows a message, while unusable arguments or a repeated date return false silently.
bool RobnoFormirajNoviProdajniCjenikZaPJ(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                         const QString& PoslovnaJedinicaID, const QString& ValutaID,
                                         const QString& Naziv, const QString& Oznaka,
                                         const QDateTime& Datum) {
    const QString pj = KljucLiteral(PoslovnaJedinicaID);
    if (pj.isEmpty() || Naziv.trimmed().isEmpty() || Oznaka.trimmed().isEmpty())
        return false;
    const QString ro = NullIli(KljucLiteral(RadnaOrganizacijaID));
    const QString valuta = NullIli(KljucLiteral(ValutaID));
    try {
        // Lists without a currency must find each other too. A plain "=" never matches null with
        // null, so the currency is compared with IS NOT DISTINCT FROM.
        const QVariant zadnji = conn.ExecuteScalar(
            "SELECT Datum FROM FakturiranjeProdajniCjenikZaglavlja WHERE RadnaOrganizacijaID = " + ro +
            " AND PoslovnaJedinicaID = " + pj + " AND ValutaID IS NOT DISTINCT FROM " + valuta +
            " ORDER BY Datum DESC LIMIT 1");
        // A list with exactly the date and time of the newest one is refused, as the order by
        // Datum could not tell which of the two is newer.
        if (!zadnji.isNull() && zadnji.toDateTime() == Datum)
            return false;
        conn.Execute(
            "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (ID, RadnaOrganizacijaID, PoslovnaJedinicaID,"
            " ValutaID, Oznaka, Naziv, Datum) VALUES (gen_random_uuid(), " +
            ro + ", " + pj + ", " + valuta + ", " + rtl::QuotedStr(Oznaka) + ", " + rtl::QuotedStr(Naziv) +
            ", " + DatumVrijemeLiteral(Datum) + ")");
        return true;
    } catch (const std::exception& e) {
        PorukaGreske("[RobnoFormirajNoviProdajniCjenikZaPJ]\r\nGreška u formiranju cjenika.\r\n" +
                     TekstGreske(e));
        return false;
    }
}

// Copies the document date of the linked receipt item into price-list items of all lists. Only
// rows with a PrimkaID and no date yet are touched, so dates already filled in stay and the call
// can be repeated.
bool AzurirajDatumPrimkeUCjeniku(ado::TADOConnection& conn) {
    try {
        conn.Execute("UPDATE FakturiranjeProdajniCjenikStavke c SET DatumPrimke = z.Datum"
                     " FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID"
                     " WHERE s.ID = c.PrimkaID AND c.PrimkaID IS NOT NULL AND c.DatumPrimke IS NULL");
        return true;
    } catch (const std::exception& e) {
        PorukaGreske("Ažuriranje FakturiranjeProdajniCjenikStavke.DatumPrimke nije uspjelo!\r\n" +
                     TekstGreske(e));
        return false;
    }
}

// Looks in sales price lists only. False also covers an unusable key and a failed read.
bool RobaPostojiUCjeniku(ado::TADOConnection& conn, const QString& CjenikID, const QString& RobaID) {
    const QString cjenik = KljucLiteral(CjenikID);
    const QString roba = KljucLiteral(RobaID);
    if (cjenik.isEmpty() || roba.isEmpty())
        return false;
    try {
        // The inner LIMIT ends the search at the first match, and the outer COUNT still gives a
        // row with 0 when there is none.
        return conn.ExecuteScalar("SELECT COUNT(*) FROM (SELECT 1 FROM FakturiranjeProdajniCjenikStavke "
                                  "WHERE ZaglavljeID = " +
                                  cjenik + " AND RobaID = " + roba + " LIMIT 1) x")
                   .toInt() > 0;
    } catch (const std::exception&) {
        return false;
    }
}

// False can also mean that a key was unusable or the read failed, so it does not prove that the
// unit has no valid list.
bool PostojiVazeciCjenikPJ(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                           const QString& PoslovnaJedinicaID, const QString& ValutaID) {
    const QString pj = KljucLiteral(PoslovnaJedinicaID);
    const QString valuta = KljucLiteral(ValutaID);
    if (pj.isEmpty() || valuta.isEmpty())
        return false;
    try {
        return conn.ExecuteScalar("SELECT COUNT(*) FROM (SELECT 1 FROM FakturiranjeProdajniCjenikZaglavlja "
                                  "WHERE RadnaOrganizacijaID = " +
                                  NullIli(KljucLiteral(RadnaOrganizacijaID)) + " AND PoslovnaJedinicaID = " +
                                  pj + " AND ValutaID = " + valuta + " AND Vazeci = 1 LIMIT 1) x")
                   .toInt() > 0;
    } catch (const std::exception&) {
        return false;
    }
}

// Makes the newest list by Datum of the unit and currency the valid one and takes the flag from
// the lists that had it. The date is not compared with today; PostojiNoviProdajniCjenik is the
// method that checks whether a newer list is due.
bool PostaviVazeciProdajniCjenik(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                 const QString& PoslovnaJedinicaID, const QString& ValutaID) {
    const QString uvjet = "RadnaOrganizacijaID = " + NullIli(KljucLiteral(RadnaOrganizacijaID)) +
                          " AND PoslovnaJedinicaID = " + NullIli(KljucLiteral(PoslovnaJedinicaID)) +
                          " AND ValutaID = " + NullIli(KljucLiteral(ValutaID));
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        "SELECT ID, Datum, ISNULL(Vazeci, 0) AS Vazeci FROM FakturiranjeProdajniCjenikZaglavlja WHERE " +
        uvjet + " ORDER BY Datum DESC");
    try {
        q.Open();
    } catch (const std::exception& e) {
        PorukaGreske("Greška u dohvatu važećeg cjenika.\r\n" + TekstGreske(e));
        return false;
    }
    if (q.Eof())
        return false;
    // The newest list already has the flag, so nothing is written and no transaction is started.
    if (q.FieldByName("Vazeci").AsInteger() == 1)
        return true;
    const QString najnoviji = KljucLiteral(q.FieldByName("ID").AsString());
    // The three steps are one transaction: a failed step leaves the lists as they were.
    const bool vlastita = !conn.InTransaction();
    // Inside a caller's transaction nothing is started, committed or rolled back here; after false
    // the caller has to undo the steps already made.
    if (vlastita)
        conn.BeginTrans();
    // Runs one statement of the change. On failure it rolls back first and shows the message
    // afterwards, so that the transaction is not held open while the message is up. The caller
    // must return at once when this gives false, because the transaction may already be gone.
    auto korak = [&](const QString& sql, const QString& poruka) {
        try {
            conn.Execute(sql);
            return true;
        } catch (const std::exception& e) {
            if (vlastita)
                conn.RollbackTrans();
            PorukaGreske(poruka + TekstGreske(e));
            return false;
        }
    };
    // The IDs are collected before the first update, because afterwards the old lists no longer
    // have Vazeci = 1 and could not be found for the last step.
    QStringList stari;
    try {
        ado::TADOQuery s;
        s.SetConnection(&conn);
        s.SQL.SetText("SELECT ID FROM FakturiranjeProdajniCjenikZaglavlja WHERE " + uvjet +
                      " AND Vazeci = 1");
        s.Open();
        for (; !s.Eof(); s.Next())
            stari << KljucLiteral(s.FieldByName("ID").AsString());
    } catch (const std::exception& e) {
        if (vlastita)
            conn.RollbackTrans();
        PorukaGreske("Greška u poništavanju važećeg cjenika.\r\n" + TekstGreske(e));
        return false;
    }
    // With A valid and B newest, A goes from 1 to null, B becomes 1, and A finally gets 0.
    // Clearing comes first so that A and B are never valid together. The check for an empty list
    // is needed because "IN ()" is not valid SQL.
    if (!stari.isEmpty() &&
        !korak("UPDATE FakturiranjeProdajniCjenikZaglavlja SET Vazeci = NULL WHERE ID IN (" +
                   stari.join(", ") + ")",
               "Greška u poništavanju važećeg cjenika.\r\n"))
        return false;
    if (!korak("UPDATE FakturiranjeProdajniCjenikZaglavlja SET Vazeci = 1 WHERE ID = " + najnoviji,
               "Greška u postavljanju važećeg cjenika.\r\n"))
        return false;
    if (!stari.isEmpty() && !korak("UPDATE FakturiranjeProdajniCjenikZaglavlja SET Vazeci = 0 WHERE ID IN (" +
                                       stari.join(", ") + ")",
                                   "Greška u ažuriranju starog važećeg cjenika.\r\n"))
        return false;
    if (vlastita)
        conn.CommitTrans();
    return true;
}

// Guards the numbering of items in one price list. It has to be taken before the highest RedniBroj
// is read, and in the same transaction as the insert, as dodajStavku does; otherwise two
// workstations could take the same number.
void ZakljucajBrojeveStavkiCjenika(ado::TADOConnection& conn, const QString& CjenikID) {
    // One spelling of the key whatever form the ID comes in (braces, case).
    framework::Zakljucaj(conn, "prodajnicjenikstavke|" +
                                   QUuid(CjenikID.trimmed()).toString(QUuid::WithBraces).toUpper());
}

// Writes an article's price into the unit's valid sales list. If the article is already there,
// Prepisi overwrites its latest row, and otherwise a new row is added that keeps the old price as
// history. If it is not there, the valid list is found or created first, unless BezNovogCjenika
// forbids it. Nothing is returned: failures are shown, and the number in the message tells which
// step failed.
void RobnoUpisiCijenuUVazeciCjenik(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                   const QString& RobaID, const QString& PoslovnaJedinicaID,
                                   const QString& ValutaID, const QString& DodatnaKolona,
                                   const QVariant& DodatnaVrijednost, double Cijena, double CijenaSPDV,
                                   bool BezNovogCjenika, bool Prepisi, const QDate& danas) {
    const QString roba = KljucLiteral(RobaID);
    const QString pj = KljucLiteral(PoslovnaJedinicaID);
    if (roba.isEmpty() || pj.isEmpty())
        return;
    const QString poruka =
        "[RobnoUpisiCijenuUVazeciCjenik]\r\nNeuspio upis u FakturiranjeProdajniCjenikStavke (";
    const QString kolona = DodatnaKolona.trimmed();
    // The extra column's name goes into the SQL unquoted, so it must pass as a plain name. A blank
    // name means there is no extra column, and DodatnaVrijednost is then ignored.
    if (!kolona.isEmpty() && !JeNaziv(kolona)) {
        PorukaGreske(poruka + "3).\r\nNeispravan naziv kolone: " + kolona);
        return;
    }
    const QString dodatnaKolona = kolona.isEmpty() ? QString() : ", " + kolona;
    const QString dodatnaVrijednost =
        kolona.isEmpty() ? QString() : ", " + VrijednostLiteral(DodatnaVrijednost);
    // The order must match the column list of the insert below: Cijena, CijenaSPDV, then the extra
    // column.
    const QString cijene = BrojLiteral(Cijena) + ", " + BrojLiteral(CijenaSPDV);
    // A new row of the article in a list: the article's next number there, taken under the
    // list's counter lock.
    const auto dodajStavku = [&](const QString& cjenikID) {
        const QString cjenik = KljucLiteral(cjenikID);
        framework::UTransakciji(conn, [&] {
            ZakljucajBrojeveStavkiCjenika(conn, cjenikID);
            // MAX runs without GROUP BY, so the select gives one row even when the article is new
            // to the list. With a highest number of 4 the new row gets 5, and a new article gets
            // 1. Exceptions go on to the caller's handler, which shows the message.
            conn.Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ID, ZaglavljeID, RedniBroj, RobaID, "
                         "Cijena, CijenaSPDV" +
                         dodatnaKolona + ") SELECT gen_random_uuid(), " + cjenik +
                         ", ISNULL(MAX(RedniBroj), 0) + 1, " + roba + ", " + cijene + dodatnaVrijednost +
                         " FROM FakturiranjeProdajniCjenikStavke WHERE ZaglavljeID = " + cjenik +
                         " AND RobaID = " + roba);
        });
    };

    ado::TADOQuery q;
    q.SetConnection(&conn);
    // Picks the article's latest row in a valid list, the same row that
    // DajVrijednostIzVazecegCjenika reads.
    q.SQL.SetText("SELECT FCS.ID, FCS.ZaglavljeID, FCS.RedniBroj FROM FakturiranjeProdajniCjenikStavke FCS"
                  " JOIN FakturiranjeProdajniCjenikZaglavlja FCZ ON FCZ.ID = FCS.ZaglavljeID"
                  " WHERE FCZ.RadnaOrganizacijaID = " +
                  NullIli(KljucLiteral(RadnaOrganizacijaID)) + " AND FCZ.PoslovnaJedinicaID = " + pj +
                  " AND FCZ.ValutaID = " + NullIli(KljucLiteral(ValutaID)) +
                  " AND FCZ.Vazeci = 1 AND FCS.RobaID = " + roba + " ORDER BY FCS.RedniBroj DESC LIMIT 1");
    try {
        q.Open();
    } catch (const std::exception& e) {
        PorukaGreske(poruka + "3).\r\n" + TekstGreske(e));
        return;
    }
    if (!q.Eof()) {
        try {
            if (Prepisi)
                conn.Execute("UPDATE FakturiranjeProdajniCjenikStavke SET Cijena = " + BrojLiteral(Cijena) +
                             ", CijenaSPDV = " + BrojLiteral(CijenaSPDV) +
                             (kolona.isEmpty()
                                  ? QString()
                                  : ", " + kolona + " = " + VrijednostLiteral(DodatnaVrijednost)) +
                             " WHERE ID = " + KljucLiteral(q.FieldByName("ID").AsString()));
            else
                dodajStavku(q.FieldByName("ZaglavljeID").AsString());
        } catch (const std::exception& e) {
            PorukaGreske(poruka + "1).\r\n" + TekstGreske(e));
        }
        // The article was found, so the call ends here even when the write failed; it must not go
        // on to create a list.
        return;
    }
    // This point is also reached when a valid list exists but lacks the article, so with
    // BezNovogCjenika a new article is not added to that list either.
    if (BezNovogCjenika)
        return;
    try {
        // The unit's lock first: of several workstations finding no valid list, one creates it
        // and the others, waiting, then write into it.
        framework::UTransakciji(conn, [&] {
            framework::Zakljucaj(conn, "prodajnicjenikpj|" +
                                           QUuid(RadnaOrganizacijaID.trimmed()).toString(QUuid::WithBraces) +
                                           QUuid(PoslovnaJedinicaID.trimmed()).toString(QUuid::WithBraces));
            // Checked again under the lock, since another workstation may have created the list
            // while this one was waiting.
            if (!PostojiVazeciCjenikPJ(conn, RadnaOrganizacijaID, PoslovnaJedinicaID, ValutaID)) {
                const QString domaca = IDDomaceValute(conn, QDateTime(danas, QTime(0, 0)));
                // The new header does not have the valid flag yet, and the search below asks for
                // Vazeci = 1, so the list has to be made valid before the item can be added.
                if (RobnoFormirajNoviProdajniCjenikZaPJ(conn, RadnaOrganizacijaID, PoslovnaJedinicaID, domaca,
                                                        "Novi cjenik", "NC", QDateTime(danas, QTime(0, 0))))
                    PostaviVazeciProdajniCjenik(conn, RadnaOrganizacijaID, PoslovnaJedinicaID, domaca);
            }
            const QString cjenik =
                DajIDCjenika(conn, RadnaOrganizacijaID, "Prodajni", PoslovnaJedinicaID, ValutaID, {}, 1);
            // The ID is empty when no valid list could be found or made; nothing is then written.
            if (!cjenik.isEmpty())
                dodajStavku(cjenik);
        });
    } catch (const std::exception& e) {
        PorukaGreske(poruka + "2).\r\n" + TekstGreske(e));
    }
}

// Reads one numeric column of the article's latest row in the valid list. Kolona is spliced into
// the SQL and must therefore pass JeNaziv. A missing row, a null value, an unusable argument and a
// failed read all give 0.
double DajVrijednostIzVazecegCjenika(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                     const QString& RobaID, const QString& PoslovnaJedinicaID,
                                     const QString& ValutaID, const QString& Kolona) {
    const QString roba = KljucLiteral(RobaID);
    const QString pj = KljucLiteral(PoslovnaJedinicaID);
    const QString valuta = KljucLiteral(ValutaID);
    if (roba.isEmpty() || pj.isEmpty() || valuta.isEmpty() || !JeNaziv(Kolona))
        return 0;
    try {
        const QVariant v = conn.ExecuteScalar(
            "SELECT FCS." + Kolona +
            " FROM FakturiranjeProdajniCjenikStavke FCS"
            " JOIN FakturiranjeProdajniCjenikZaglavlja FCZ ON FCZ.ID = FCS.ZaglavljeID WHERE "
            "FCZ.RadnaOrganizacijaID = " +
            NullIli(KljucLiteral(RadnaOrganizacijaID)) + " AND FCZ.PoslovnaJedinicaID = " + pj +
            " AND FCZ.ValutaID = " + valuta + " AND FCZ.Vazeci = 1 AND FCS.RobaID = " + roba +
            " ORDER BY FCS.RedniBroj DESC LIMIT 1");
        return v.isNull() ? 0 : v.toDouble();
    } catch (const std::exception&) {
        return 0;
    }
}

// Looks back from Datum, documents of that very moment included, and skips those whose kind is
// marked InterniPrijemniList. A kind with no value in that flag is not skipped.
double DajZadnjuNabavnuCijenu(ado::TADOConnection& conn, const QString& RobaID,
                              const QString& PoslovnaJedinicaID, const QDateTime& Datum) {
    return ZadnjaNabavnaCijena(conn, RobaID, PoslovnaJedinicaID, Datum,
                               " AND z.Datum <= " + DatumVrijemeLiteral(Datum) +
                                   " AND ISNULL(d.InterniPrijemniList, 0) <> 1");
}

// Has the same time limit as DajZadnjuNabavnuCijenu but counts internal receipts as well.
double DajZadnjuNabavnuCijenuSvihUlaza(ado::TADOConnection& conn, const QString& RobaID,
                                       const QString& PoslovnaJedinicaID, const QDateTime& Datum) {
    return ZadnjaNabavnaCijena(conn, RobaID, PoslovnaJedinicaID, Datum,
                               " AND z.Datum <= " + DatumVrijemeLiteral(Datum));
}

// Sets no upper date limit: Datum only chooses the currency period. Asked for 1 March 2023, it can
// return the price of a receipt from June 2023, but not one from 2022.
double DajZadnjuNabavnuCijenuUlaza(ado::TADOConnection& conn, const QString& RobaID,
                                   const QString& PoslovnaJedinicaID, const QDateTime& Datum) {
    return ZadnjaNabavnaCijena(conn, RobaID, PoslovnaJedinicaID, Datum, {});
}

// Limits the search to documents whose class has one of the given names. As in
// DajZadnjuNabavnuCijenuUlaza, Datum only chooses the currency period. No classes gives 0 at once,
// since an empty "IN ()" could not be run.
double DajZadnjuNabavnuCijenuPoKlasama(ado::TADOConnection& conn, const QString& RobaID,
                                       const QString& PoslovnaJedinicaID, const QStringList& Klase,
                                       const QDateTime& Datum) {
    if (Klase.isEmpty())
        return 0;
    QStringList nazivi;
    for (const QString& k : Klase)
        nazivi << rtl::QuotedStr(k);
    return ZadnjaNabavnaCijena(
        conn, RobaID, PoslovnaJedinicaID, Datum,
        " AND d.KlasaID IN (SELECT ID FROM FakturiranjeKlaseDokumenata WHERE Naziv IN (" + nazivi.join(", ") +
            "))");
}

// Returns the price and the discount percentage of the latest matching item, in that order, or two
// zeros when there is none or the query fails.
std::pair<double, double> DajZadnjuProdajnuCijenuPartneru(ado::TADOConnection& conn,
                                                          const QString& ZaglavljeID, const QString& RobaID,
                                                          const QString& PoslovniPartnerID) {
    // The date of the document being edited decides the currency period. If it has no valid date,
    // the condition is built for 30 December 1899, the zero day of Delphi dates, and not for
    // today.
    const QDateTime datum = DajDatumDokumenta(conn, ZaglavljeID);
    QString uvjet =
        UvjetRazdobljaValute(conn, "fz.Datum", datum.isValid() ? datum.date() : QDate(1899, 12, 30));
    const QString z = KljucLiteral(ZaglavljeID);
    // The document's own items are left out, so that a price just typed into it does not come back
    // as the last one.
    if (!z.isEmpty())
        uvjet += " AND fz.ID <> " + z;
    // A blank partner or article drops its condition and widens the search instead of ending it:
    // without a partner, the article's latest price to anyone is returned.
    if (!PoslovniPartnerID.trimmed().isEmpty())
        uvjet += " AND fz.PoslovniPartnerID = " + NullIli(KljucLiteral(PoslovniPartnerID));
    if (!RobaID.trimmed().isEmpty())
        uvjet += " AND fs.RobaID = " + NullIli(KljucLiteral(RobaID));
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        "SELECT ISNULL(fs.IzlaznaCijena, 0) AS IzlaznaCijena, ISNULL(fs.IzlazniRabatPosto, 0) AS "
        "IzlazniRabatPosto"
        " FROM FakturiranjeStavke fs JOIN FakturiranjeZaglavlja fz ON fz.ID = fs.ZaglavljeID WHERE " +
        uvjet + " ORDER BY fz.Datum DESC, fz.Broj DESC, fs.RedniBroj DESC LIMIT 1");
    try {
        q.Open();
        if (q.Eof())
            return {0, 0};
        return {q.FieldByName("IzlaznaCijena").AsFloat(), q.FieldByName("IzlazniRabatPosto").AsFloat()};
    } catch (const std::exception&) {
        return {0, 0};
    }
}

} // namespace funkcije
