/*
 * Carries out the checks and updates that come before selling at a till: the day's float, the
 * computer's clock, the VAT and stock marks, a new price list, unconfirmed or unprocessed receipts
 * and receipts broken off in the temporary tables. Results go back as texts, flags or an
 * IshodProvjere, where an empty text means no objection, and questions are put through the
 * callbacks of DijaloziPologa. Methods that touch the temporary tables get the connection and
 * table names as arguments; the others use the object's connection and, where needed, the entity
 * and unit keys ro_ and pj_. UskladiPDVStatus and UskladiStanjePrethodneGodine both write through
 * UskladiOznake and, after a change, ask for the till to be opened again.
 */
#include "pos/prodaja/StartProdaje.h"

#include "pos/prodaja/SqlVrijednosti.h"

#include "funkcije/AutomatskoZaduzenje.h"
#include "funkcije/Cijene.h"
#include "funkcije/IzvozRacuna.h"
#include "funkcije/PologBlagajne.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/PozicijeIPopusti.h"
#include "funkcije/ProvjereDokumenata.h"
#include "funkcije/Upiti.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

namespace pos::prodaja {

// UpisPologa asks this before the row is written, so a refusal leaves the day without a float.
QString StartProdaje::PitanjePotvrdePologa(rtl::Currency novi, rtl::Currency inicijalni) {
    return "Novi iznos pologa (" + shell::FormatirajIznos(novi, 2) + ") je različit od inicijalnog pologa (" +
           shell::FormatirajIznos(inicijalni, 2) + ")." + "\r\n\r\n" + "Molimo vas potvrdu unesenog pologa!" +
           "\r\n";
}

// Asked after the day's row is written, so the answer decides only about the till's initial float
// and no longer about the day's.
QString StartProdaje::PitanjeInicijalnogPologa(rtl::Currency novi) {
    return "Želite novi iznos pologa blagajne (" + shell::FormatirajIznos(novi, 2) +
           ") spremiti kao inicijalni polog?" + "\r\n\r\n";
}

// Turns the outcome of UpisPologa into a text for the caller. Empty means that the day has its
// float, written now or earlier. Giving up at the entry and refusing the confirmation give
// different texts; the second leaves the switch and ends at the last return.
QString StartProdaje::UpisPologaBlagajne(const QString& blagajnaID, const QString& oznakaBlagajne,
                                         const QString& dokumentID, const QDate& datum,
                                         const DijaloziPologa& d) const {
    switch (UpisPologa(
        blagajnaID, dokumentID, datum,
        "POLOG BLAGAJNE " + oznakaBlagajne + " na dan " + datum.toString(QStringLiteral("dd.MM.yyyy")), d)) {
    case IshodPologa::Upisan:
        return {};
    case IshodPologa::Odustao:
        return QStringLiteral("Nije potvrđen upis pologa za POS blagajnu.\r\n");
    case IshodPologa::NijePotvrden:
        break;
    }
    return QStringLiteral("Molimo Vas da ponovite ulazak u POS blagajnu.") + "\r\n";
}

// The order is to look for the day's row, ask for the amount, confirm a changed one and then
// write; leaving before the INSERT writes no row. If the row exists, the result is Upisan without
// any dialog, so a second entry on the same day asks nothing.
StartProdaje::IshodPologa StartProdaje::UpisPologa(const QString& blagajnaID, const QString& dokumentID,
                                                   const QDate& datum, const QString& naslov,
                                                   const DijaloziPologa& d) const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // Both statements share these four parameters, which belong to the statement's text, so the
    // lambda is called again after each SetText. An empty key is bound as null.
    const auto kljucevi = [&] {
        q.Parameters.ParamByName("pj").SetValue(pj_.isEmpty() ? QVariant() : QVariant(pj_), ado::ftGuid);
        q.Parameters.ParamByName("blag").SetValue(blagajnaID.isEmpty() ? QVariant() : QVariant(blagajnaID),
                                                  ado::ftGuid);
        q.Parameters.ParamByName("dok").SetValue(dokumentID.isEmpty() ? QVariant() : QVariant(dokumentID),
                                                 ado::ftGuid);
        q.Parameters.ParamByName("dan").SetValue(datum);
    };
    // The count and the NOT EXISTS use the same condition, so both mean the same row. The cast
    // drops a time of day from Datum, which would otherwise never equal a bare date.
    const QString uvjet = QStringLiteral(
        "PoslovnaJedinicaID = :pj AND POSBlagajnaID = :blag AND DokumentFakturiranjaID = :dok AND "
        "CAST(Datum AS date) = :dan");
    q.SQL.SetText("SELECT COUNT(*) AS Broj FROM POSBlagajnaStatusiBlagajne WHERE " + uvjet);
    kljucevi();
    q.Open();
    if (q.FieldByName("Broj").AsInteger() > 0)
        return IshodPologa::Upisan;
    q.Close();
    const rtl::Currency inicijalni =
        funkcije::RobnoDajPologBlagajne(conn_, QStringLiteral("POS"), blagajnaID, {}, datum);
    // No value means that the user gave up. An entered 0 is a value and goes on to the comparison
    // below.
    const std::optional<UnosPologa> unos = d.unos(naslov, inicijalni, datum);
    if (!unos)
        return IshodPologa::Odustao;
    const bool razlicit = unos->Polog != inicijalni;
    // An unchanged float is not questioned. `potvrdi` may be left unset, and `pitaj` then takes
    // its place; `pitaj` itself is called without a test, so the caller has to supply it.
    if (razlicit && !(d.potvrdi ? d.potvrdi : d.pitaj)(PitanjePotvrdePologa(unos->Polog, inicijalni)))
        return IshodPologa::NijePotvrden;
    // One statement, so that two workstations opening the day together write one row.
    const bool dvojniOptjecaj = datum < QDate(2023, 1, 15);
    // If another workstation's row is already there, nothing is inserted, its amount stays, and
    // the result is still Upisan.
    q.SQL.SetText(
        QStringLiteral("INSERT INTO POSBlagajnaStatusiBlagajne (PoslovnaJedinicaID, POSBlagajnaID, "
                       "DokumentFakturiranjaID, Datum, IznosPologa, IznosPologaEUR, IznosPologaHRK) "
                       "SELECT :pj, :blag, :dok, :dan, :polog, :eur, :hrk WHERE NOT EXISTS (SELECT 1 "
                       "FROM POSBlagajnaStatusiBlagajne WHERE ") +
        uvjet + ")");
    kljucevi();
    q.Parameters.ParamByName("polog").SetValue(QVariant::fromValue(unos->Polog), ado::ftCurrency);
    // The euro and kuna parts are stored for days up to 14 January 2023. From 15 January both are
    // null and only IznosPologa carries the float.
    q.Parameters.ParamByName("eur").SetValue(
        dvojniOptjecaj ? QVariant::fromValue(unos->PologEUR) : QVariant(), ado::ftCurrency);
    q.Parameters.ParamByName("hrk").SetValue(
        dvojniOptjecaj ? QVariant::fromValue(unos->PologHRK) : QVariant(), ado::ftCurrency);
    q.ExecSQL();
    // The conditions run from left to right, so the question comes up only for a changed float
    // above 0. A float of 0 is therefore never saved here as the initial one.
    if (razlicit && unos->Polog > rtl::Currency() && d.pitaj(PitanjeInicijalnogPologa(unos->Polog)))
        funkcije::RobnoSpremiPologBlagajne(conn_, QStringLiteral("POS"), blagajnaID, {}, datum, unos->Polog);
    return IshodPologa::Upisan;
}

// A difference of 1 or less passes and returns an empty result. Above that the message is always
// filled, and the setting read below decides whether the program must also stop.
StartProdaje::Sat StartProdaje::ProvjeraSistemskogVremena(const QDateTime& sada) const {
    Sat s;
    if (funkcije::RazlikaSatiSistemskoVrijeme(conn_, QStringLiteral("POSBlagajna")) <= 1)
        return s;
    s.poruka = "POZOR!\r\n\r\nSistemski datum je manji od zadnjeg datuma ažuriranja podataka!\r\nSistemski "
               "datum: " +
               sada.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) + "\r\n" + "\r\n" +
               "Provjerite postavke datuma na računalu." + "\r\n" + "\r\n" +
               "* Postavite ispravan sistemski datum i ažurirajte [UpdateTime] u spornim računima.";
    // MAX returns a row even from an empty table and ISNULL turns null into 0, so a missing
    // setting leaves the control on. The value 1 reduces the outcome to a warning.
    if (conn_.ExecuteScalar("SELECT ISNULL(MAX(NeKontrolirajSistemskoVrijeme), 0) FROM PostavkeOpce")
            .toInt() != 1) {
        s.poruka +=
            QStringLiteral("\r\nProgram ne može nastaviti s radom zbog mogućeg problema s hardverom.");
        s.prekiniProgram = true;
    }
    return s;
}

// `uSustavuPDV` is set before the first return, so the caller has the status for the day even if
// the result carries an error.
IshodProvjere StartProdaje::UskladiPDVStatus(const QDate& datum, bool& uSustavuPDV) const {
    IshodProvjere r;
    uSustavuPDV = funkcije::USustavuPDVaNaDan(conn_, ro_, datum.startOfDay());
    const QVariant spremljeno =
        conn_.ExecuteScalar("SELECT USustavuPDVa FROM RadneOrganizacije WHERE ID = " + KljucIliNull(ro_));
    // A saved mark that is null counts as different, so it is written too.
    if (!spremljeno.isNull() && (spremljeno.toInt() != 0) == uSustavuPDV)
        return r;
    // The returned text is searched for a letter: P here, S in UskladiStanjePrethodneGodine. After
    // a database error it is empty and r.greska already holds the reason, so the test below does
    // not overwrite that message.
    const QString promjene = UskladiOznake(datum, r);
    if (promjene.contains(QLatin1Char('P'))) {
        r.greska =
            QStringLiteral("Došlo je do promjene podataka \"U sustavu PDV-a\".\r\nPonovite otvaranje i "
                           "ulazak u POS blagajnu. \r\n");
        r.promijenjenePostavke = true;
    }
    return r;
}

// A database error does not leave this method: it becomes r.greska, and the empty text returned
// reads as "nothing changed" to the callers, who must pass `r` on. The date is written in ISO
// form, such as DATE '2024-03-05', so regional settings do not affect it.
QString StartProdaje::UskladiOznake(const QDate& datum, IshodProvjere& r) const {
    // A cashier may not write the entity: the owner's routine writes both marks from the data
    // under the till's access right.
    try {
        return conn_
            .ExecuteScalar("SELECT welmo_putevi.UskladiOznakeSubjektaBlagajne(" + KljucIliNull(ro_) + ", " +
                           KljucIliNull(pj_) + ", DATE '" + datum.toString(Qt::ISODate) + "')")
            .toString();
    } catch (const ado::EDatabaseError& e) {
        r.greska =
            QStringLiteral("Podaci poslovnog subjekta za POS blagajnu nisu usklađeni:\r\n") + e.message();
        return {};
    }
}

IshodProvjere StartProdaje::UskladiStanjePrethodneGodine(const QDate& datum) const {
    IshodProvjere r;
    const bool temeljnica = funkcije::PostojiTemeljnicaPocetnogStanja(conn_, ro_, pj_, datum.year());
    const bool ukljuceno = conn_
                               .ExecuteScalar("SELECT ISNULL(RobnoStanjeIZaPrethodnuGodinu, 0) FROM "
                                              "RadneOrganizacije WHERE ID = " +
                                              KljucIliNull(ro_))
                               .toInt() != 0;
    // The two values are meant to be opposites. An opening-balance entry already brings last
    // year's stock into the new year, so counting the previous year as well would double it;
    // without the entry that stock would be missing. Equal values, both true or both false,
    // therefore call for a change.
    if (ukljuceno != temeljnica)
        return r;
    // Without an S either this mark was not changed or an error already stands in r.greska. In
    // both cases `r` goes back as it is, with no request to reopen the till.
    if (!UskladiOznake(datum, r).contains(QLatin1Char('S')))
        return r;
    r.promijenjenePostavke = true;
    r.greska = QStringLiteral("Program će podesiti podatak\r\n\"Kod prikaza stanja zaliha uzmi u obzir i "
                              "prethodnu godinu\" \r\n\r\nPonovite otvaranje i ulazak u POS blagajnu\r\n");
    return r;
}

// RadiExportRacuna alone decides. When it returns false, the text names the place in the master
// data where the folder is set.
QString StartProdaje::ProvjeraArhiveRacuna() const {
    if (funkcije::RadiExportRacuna(conn_, pj_))
        return {};
    return QStringLiteral(
        "U Matičnim podacima -> Poslovne jedinice -> Ostalo\r\noznačeno je arhiviranje računa u "
        "mapu koja ne postoji.\r\n\r\nAko fiskalizaciju za istu blagajnu radite s dva ili više "
        "računala\r\ntada pod putanju za arhiviranje izaberite zajedničku mrežnu mapu.\r\n\r\n"
        "Morate ažurirati ove podatke kako bi nastavili s radom.");
}

// No new list leaves the result empty, a list made valid gives a notice, and a failed change gives
// an error. UcitajRobuProdaje reads only lists marked Vazeci, so goods loaded before this call do
// not show the prices of a list made valid here.
IshodProvjere StartProdaje::ProvjeraNovogCjenika(const QDate& datum) const {
    IshodProvjere r;
    if (!funkcije::PostojiNoviProdajniCjenik(conn_, ro_, pj_, datum.startOfDay()))
        return r;
    if (funkcije::PostaviVazeciProdajniCjenik(conn_, ro_, pj_,
                                              funkcije::IDDomaceValute(conn_, datum.startOfDay())))
        r.upozorenje = QStringLiteral("NOVI PRODAJNI CJENIK je postavljen kao važeći!");
    else
        r.greska = QStringLiteral(
            "Nije uspjelo definiranje važećeg cjenika.\r\nProvjerite prodajni cjenik i pokušajte ponovo.");
    return r;
}

// The count covers the whole table, not just this unit or till, and a null mark counts as
// unconfirmed.
QString StartProdaje::ProvjeraNepotvrdenihRacuna() const {
    const int broj =
        conn_.ExecuteScalar("SELECT COUNT(*) FROM POSBlagajnaZaglavlja WHERE ISNULL(PotvrdiZapis, 0) = 0")
            .toInt();
    if (broj <= 0)
        return {};
    return "POZOR!\r\n\r\nMožda postoji problem sa knjiženjem računa!\r\n\r\nOBAVEZNO prijaviti problem u "
           "Dravik!\r\n\r\n[" +
           QString::number(broj) + " x POSBlagajnaZaglavlja.PotvrdiZapis=0]";
}

// Works through the receipts of the whole table whose PotvrdiObradu is 0 or null, oldest first.
// They are read into memory and the query is closed before the work starts, because the loop
// updates the same table.
void StartProdaje::ObradiRacunePoSastavnicama(const std::function<void()>& prijePrvog) const {
    struct Racun {
        QString ID, RadnaOrganizacijaID, PoslovnaJedinicaID;
        QDate Datum;
    };
    QList<Racun> racuni;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT ID, RadnaOrganizacijaID, PoslovnaJedinicaID, Datum FROM POSBlagajnaZaglavlja WHERE "
                  "ISNULL(PotvrdiObradu, 0) = 0 ORDER BY Datum, Broj");
    q.Open();
    for (; !q.Eof(); q.Next())
        racuni << Racun{q.FieldByName("ID").AsString(), q.FieldByName("RadnaOrganizacijaID").AsString(),
                        q.FieldByName("PoslovnaJedinicaID").AsString(), q.FieldByName("Datum").AsDate()};
    q.Close();
    // Called once, before the first receipt, and not at all when there is nothing to do. It is not
    // tested, so the caller must pass a callable function.
    if (!racuni.isEmpty())
        prijePrvog();
    // A receipt is marked only when the call returns 0 or more. After a negative result the mark
    // stays as it was, so the receipt is picked up again on the next run. The entity, unit and
    // date come from the receipt and not from the object.
    for (const Racun& r : racuni)
        if (funkcije::ZaduziNaDokumentAutomatskogZaduzenja(conn_, r.RadnaOrganizacijaID, r.PoslovnaJedinicaID,
                                                           funkcije::ProdaneStavkeRacuna(conn_, r.ID),
                                                           r.Datum, 0) >= 0)
            conn_.Execute("UPDATE POSBlagajnaZaglavlja SET PotvrdiObradu = 1 WHERE ID = " +
                          KljucIliNull(r.ID));
}

// A null date raises no objection, and neither does a date of today or later. A receipt of 4 March
// still open on 5 March returns the message.
QString StartProdaje::ProvjeraDatumaPrekinutogRacuna(ado::TADOConnection& conn, const NaziviTempTablica& t,
                                                     int pozicija, const QDate& danas) {
    const QVariant d = conn.ExecuteScalar("SELECT Datum FROM " + t.Zaglavlja +
                                          " WHERE Pozicija = " + QString::number(pozicija));
    if (d.isNull() || d.toDate() >= danas)
        return {};
    return "Blagajna nije zaključena za datum " + funkcije::KratkiDatum(d.toDate()) + "\r\n" +
           "jer postoje nezavršeni POS računi!";
}

// IS DISTINCT FROM compares null like a value: with a shift given, receipts without one are
// counted too, which "<>" would leave out. With an empty `smjenaID` the receipts that have a shift
// are counted.
int StartProdaje::BrojPozicijaDrugeSmjene(ado::TADOConnection& conn, const NaziviTempTablica& t,
                                          const QString& smjenaID) {
    return conn
        .ExecuteScalar("SELECT COUNT(*) FROM " + t.Zaglavlja +
                       " WHERE PosBlagajnaSmjenaID IS DISTINCT FROM " + KljucIliNull(smjenaID))
        .toInt();
}

// A negative `samoPozicija` leaves out the WHERE, so every receipt in the table gets the shift.
// Position 0 is a real position and limits the update to its own rows.
void StartProdaje::PromijeniSmjenu(ado::TADOConnection& conn, const NaziviTempTablica& t,
                                   const QString& smjenaID, int smjenaOznaka, int samoPozicija) {
    conn.Execute("UPDATE " + t.Zaglavlja + " SET PosBlagajnaSmjenaID = " + KljucIliNull(smjenaID) +
                 ", PosBlagajnaSmjenaOZNAKA = " + QString::number(smjenaOznaka) +
                 (samoPozicija >= 0 ? " WHERE Pozicija = " + QString::number(samoPozicija) : QString()));
}

// The LEFT JOIN separates three cases. Without a row at the position the result stays as
// constructed; a row whose employee is not in FakturiranjeDjelatnici gives Nepostojeci with the
// name kept in the receipt; otherwise it is Pronaden with the name from the employee table. Only
// the last case writes to the receipt.
StartProdaje::PrekinutiRacun StartProdaje::DjelatnikPrekinutogRacuna(ado::TADOConnection& conn,
                                                                     const NaziviTempTablica& t, int pozicija,
                                                                     const QString& smjenaID,
                                                                     int smjenaOznaka) {
    PrekinutiRacun r;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT z.FakturiraID, z.FakturiraIME, d.ID AS DjelatnikID, d.Ime FROM " + t.Zaglavlja +
                  " z LEFT JOIN FakturiranjeDjelatnici d ON d.ID = z.FakturiraID WHERE z.Pozicija = " +
                  QString::number(pozicija) + " LIMIT 1");
    q.Open();
    if (q.IsEmpty())
        return r;
    // The joined ID is tested and not FakturiraID, so a key that is filled but points to no
    // employee is caught as well.
    if (q.FieldByName("DjelatnikID").IsNull()) {
        r.stanje = DjelatnikPrekinutog::Nepostojeci;
        r.ime = q.FieldByName("FakturiraIME").AsString();
        return r;
    }
    r.stanje = DjelatnikPrekinutog::Pronaden;
    // Braces are removed and then added, so the key has exactly one pair whether or not the
    // database returned them.
    r.djelatnikID = "{" + q.FieldByName("DjelatnikID").AsString().toUpper().remove('{').remove('}') + "}";
    r.ime = q.FieldByName("Ime").AsString();
    q.Close();
    // The receipt takes over the employee's present name and the given shift, so it continues
    // under the shift now open and not the one in which it was broken off.
    conn.Execute("UPDATE " + t.Zaglavlja + " SET FakturiraIME = " + TekstIliNull(r.ime) +
                 ", PosBlagajnaSmjenaID = " + KljucIliNull(smjenaID) + ", PosBlagajnaSmjenaOZNAKA = " +
                 QString::number(smjenaOznaka) + " WHERE Pozicija = " + QString::number(pozicija));
    return r;
}

// Builds only the question; the deleting is left to the caller. The two variants differ in the
// word "sve", which the classic screen's text leaves out.
QString StartProdaje::PitanjeBrisanjaPrekinutih(const QString& ime, bool klasicniZaslon) {
    return "Nije moguće locirati djelatnika za izdavanje prekinutog računa.\r\nProvjerite da li je "
           "djelatnik " +
           ime + " " + "aktivan i s upisanim potrebnim podacima." + "\r\n\r\n" +
           (klasicniZaslon
                ? QStringLiteral("Želite obrisati prekinute račune i nastaviti s izdavanjem novih računa?")
                : QStringLiteral("Želite obrisati sve prekinute račune i nastaviti s izdavanjem novih "
                                 "računa?"));
}

} // namespace pos::prodaja
