/*
 * Runs the checks made around goods documents: stock below zero, an incoming document entered
 * twice, edits barred by the data exchange between servers, and changes made since a document was
 * read. The meaning of true differs: in ProvjeriKontroluPrijenosaPodataka it allows the edit, in
 * the other bool functions it reports a finding. Keys pass through KljucLiteral before they reach
 * the SQL. What happens on a database error also differs from function to function, so each has to
 * be read for itself.
 */
#include "funkcije/ProvjereRobnihDokumenata.h"

#include "framework/PromjeneDokumenta.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <exception>

namespace funkcije {

namespace {

// Items of the header with the stock of their goods in the header's unit and year, below zero.
QString UMinusu(const QString& zaglavlje) {
    // Returns the text from FROM onward, so each caller puts its own SELECT in front and may add
    // conditions or an ORDER BY behind. The callers use the aliases s, r and st, which therefore
    // can't be renamed here alone. The joins are inner ones: an item whose goods have no stock row
    // for that unit and year isn't reported.
    return "FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID JOIN "
           "FakturiranjeRoba r "
           "ON r.ID = s.RobaID JOIN FakturiranjeStanje st ON st.RadnaOrganizacijaID = z.RadnaOrganizacijaID "
           "AND "
           "st.PoslovnaJedinicaID = z.PoslovnaJedinicaID AND st.RobaID = s.RobaID AND st.Godina = "
           "year(z.Datum) "
           "WHERE s.ZaglavljeID = " +
           zaglavlje + " AND st.Stanje < 0";
}

} // namespace

// Answers whether there is such an item, not how many. Goods marked as a service are left out, and
// a NULL mark counts as not a service. On an error the message includes the SQL and the answer is
// false.
bool BrojRobeUMinusu(ado::TADOConnection& conn, const QString& ZaglavljeID) {
    const QString sql =
        "SELECT COUNT(*) " + UMinusu(NullIli(KljucLiteral(ZaglavljeID))) + " AND ISNULL(r.Usluga, 0) <> 1";
    try {
        return conn.ExecuteScalar(sql).toInt() > 0;
    } catch (const std::exception& e) {
        PorukaGreske("Greška u provjeri robe koja odlazi u minus.\r\n\r\n" + TekstGreske(e) + "\r\n\r\n" +
                     sql);
        return false;
    }
}

// The list is emptied before the query and again on an error, so the caller gets either the full
// result or an empty list, never earlier content or part of the rows. An article on two lines of
// the document appears twice.
void DohvatiRobuUMinusu(ado::TADOConnection& conn, const QString& ZaglavljeID,
                        arrFaktRobaKojaOdlaziUMinus& Roba) {
    Roba.clear();
    // The stock travels as text rounded to four decimals and is then parsed into Currency; text
    // that doesn't parse gives a default Currency. The filter looks at the unrounded stock, so
    // -0.00001 is listed although it shows as zero.
    const QString sql =
        "SELECT r.Naziv::text AS NazivRobe, r.Oznaka::text AS OznakaRobe, ROUND(ISNULL(st.Stanje, "
        "0), 4)::text AS Stanje " +
        UMinusu(NullIli(KljucLiteral(ZaglavljeID))) + " ORDER BY r.Naziv, s.RedniBroj";
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    try {
        q.Open();
        for (; !q.Eof(); q.Next())
            Roba << recFaktRobaKojaOdlaziUMinus{
                q.FieldByName("NazivRobe").AsString(), q.FieldByName("OznakaRobe").AsString(),
                rtl::Currency::parse(q.FieldByName("Stanje").AsString()).value_or(rtl::Currency())};
    } catch (const std::exception& e) {
        Roba.clear();
        PorukaGreske("Greška u dohvatu robe koja odlazi u minus.\r\n\r\n" + TekstGreske(e) + "\r\n\r\n" +
                     sql);
    }
}

// Looks for another document of the same kind, entity, unit, partner and year that carries the
// same incoming number. True means one was found and its number has been shown.
bool ProvjeriDupliUlazniDokument(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                 const QString& ZaglavljeID, const QString& DokumentID,
                                 const QString& PoslovnaJedinicaID, const QString& PoslovniPartnerID,
                                 const QString& UlazniDokumentID, const QString& UlazniBroj,
                                 const QDate& Datum, const QString& Modul) {
    const QString modul = Modul.toLower();
    // Only these two modules are checked, in upper or lower case. Without a number or a valid date
    // there is nothing to compare, so the database isn't asked.
    if ((modul != "nabava" && modul != "skladisno") || UlazniBroj.isEmpty() || !Datum.isValid())
        return false;
    // IS DISTINCT FROM still lets other documents through when the header's key is NULL, where <>
    // would let none through. The equality tests below work the other way: a NULL key there
    // matches nothing.
    QString sql = "SELECT Broj FROM FakturiranjeZaglavlja WHERE ID IS DISTINCT FROM " +
                  NullIli(KljucLiteral(ZaglavljeID)) +
                  " AND DokumentFakturiranjaID = " + NullIli(KljucLiteral(DokumentID)) +
                  " AND RadnaOrganizacijaID = " + NullIli(KljucLiteral(RadnaOrganizacijaID)) +
                  " AND PoslovnaJedinicaID = " + NullIli(KljucLiteral(PoslovnaJedinicaID)) +
                  " AND PoslovniPartnerID = " + NullIli(KljucLiteral(PoslovniPartnerID)) +
                  " AND year(Datum) = " + QString::number(Datum.year());
    // With an incoming document given, its key and number are compared together. Without one the
    // column depends on the module: nabava compares URBroj, skladisno compares UlazniDokumentBroj.
    if (!UlazniDokumentID.isEmpty())
        sql += " AND UlazniDokumentID = " + NullIli(KljucLiteral(UlazniDokumentID)) +
               " AND UlazniDokumentBroj = " + rtl::QuotedStr(UlazniBroj);
    else
        sql += (modul == "nabava" ? " AND URBroj = " : " AND UlazniDokumentBroj = ") +
               rtl::QuotedStr(UlazniBroj);
    try {
        // When several documents match, the one with the earliest date, then the lowest number, is
        // named in the message.
        const QVariant broj = conn.ExecuteScalar(sql + " ORDER BY Datum, Broj LIMIT 1");
        if (broj.isNull())
            return false;
        PorukaGreske("Za taj ulazni račun postoji ulazni dokument pod brojem: " + broj.toString());
        return true;
    } catch (const std::exception&) {
        // A failed lookup counts as no duplicate and, unlike the stock checks above, shows no
        // message.
        return false;
    }
}

// Decides whether a document may be edited, given the server and time of its creation. Without a
// unit, or with one that isn't in the table, there are no switches to apply and the edit is
// allowed; when the switches can't be read it is refused.
bool ProvjeriKontroluPrijenosaPodataka(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                                       const QString& InsertServer, const QDateTime& InsertTime) {
    if (PoslovnaJedinicaID.isEmpty())
        return true;
    // The unit's switches, the date sent up to and this installation's server name.
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        "SELECT ISNULL(StrogaKontrolaPrijenosaPodataka, 0) AS Stroga, ISNULL(StrogaKontrolaUpdateServer, 0) "
        "AS StrogaServer, KlijentPoslao, (SELECT ISNULL(Naziv, '')::text FROM PostavkeServer LIMIT 1) AS "
        "Server FROM FakturiranjePoslovneJedinice WHERE ID = " +
        NullIli(KljucLiteral(PoslovnaJedinicaID)));
    try {
        q.Open();
    } catch (const std::exception& e) {
        PorukaGreske(
            "Nije uspio dohvat podatka u koloni FakturiranjePoslovneJedinice.StrogaKontrolaPrijenosaPodataka."
            "\r\n" +
            TekstGreske(e));
        return false;
    }
    if (q.Eof())
        return true;
    const bool stroga = q.FieldByName("Stroga").AsInteger() == 1;
    const bool strogaServer = q.FieldByName("StrogaServer").AsInteger() == 1;
    const QVariant poslao = q.FieldByName("KlijentPoslao").AsVariant();
    const QString server = q.FieldByName("Server").AsString();
    bool dozvoljeno = true;
    // Applies to this server's own documents. Only dates are compared: with KlijentPoslao on 10
    // March at 08:00, a document from 9 March at 23:00 is refused, while one from 10 March at
    // 07:00 is still allowed.
    if (stroga && !poslao.isNull() && !server.isEmpty() && server == InsertServer && InsertTime.isValid() &&
        InsertTime.date() < poslao.toDateTime().date()) {
        PorukaGreske(
            "POZOR!\r\n\r\nZbog uključene razmjene podataka izmjena podataka nije dozvoljena na dokumentu "
            "koji je poslan na server.");
        dozvoljeno = false;
    }
    // The condition above needs equal server names and this one different names, so at most one
    // message appears. An empty name of this installation isn't exempt here: it differs from a
    // filled InsertServer and refuses the edit.
    if (strogaServer && !poslao.isNull() && server != InsertServer) {
        PorukaGreske("POZOR!\r\n\r\nNe možete ažurirati dokument koji je generirao drugi server.");
        dozvoljeno = false;
    }
    return dozvoljeno;
}

// Both read the change times through the document bases' own rules, so that a form and a
// routine never disagree on what "changed meanwhile" means.
QDateTime DohvatiVrijemePromjeneDokumenta(ado::TADOConnection& conn, bool Zaglavlje,
                                          const QString& ZaglavljeID, bool NeProvjeravajRobnoUpdate) {
    if (KljucLiteral(ZaglavljeID).isEmpty())
        return {};
    framework::PromjeneDokumenta promjene(conn);
    // The switch has to be set before the query method is called, here and in
    // DokumentPromijenjenNakon.
    promjene.Iskljuceno = NeProvjeravajRobnoUpdate;
    try {
        return promjene.VrijemePromjene(Zaglavlje, ZaglavljeID);
    } catch (const std::exception&) {
        // An error gives the same null time as an empty key, without a message.
        return {};
    }
}

// Compares the stored change times with those the caller kept, header first and items second. An
// empty key answers false. There is no catch here, so an error raised by the comparison reaches
// the caller instead of passing for an unchanged document.
bool DokumentPromijenjenNakon(ado::TADOConnection& conn, bool ProvjeriStavke, const QString& ZaglavljeID,
                              const QDateTime& VrijemeZaglavlja, const QDateTime& VrijemeStavki,
                              bool NeProvjeravajRobnoUpdate) {
    if (KljucLiteral(ZaglavljeID).isEmpty())
        return false;
    framework::PromjeneDokumenta promjene(conn);
    promjene.Iskljuceno = NeProvjeravajRobnoUpdate;
    return promjene.PromijenjenNakon(ProvjeriStavke, ZaglavljeID, {VrijemeZaglavlja, VrijemeStavki});
}

} // namespace funkcije
