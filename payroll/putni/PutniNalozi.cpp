/*
 * Holds the SQL and the small checks behind travel orders; every call works on what it is given
 * and keeps no state between calls. Numbering goes through one framework::Brojac per entity and
 * year, and the two functions that write numbers call its Sljedeci first inside their transaction.
 * Checks answer with an empty text when nothing stands in the way. The functions in upiti only
 * return statement text for the caller to open, while the readers after them fetch the values that
 * a chosen employee, partner, per diem, vehicle or route brings along.
 */
#include "payroll/putni/PutniNalozi.h"

#include "framework/Brojac.h"
#include "framework/Upit.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QDateTime>

namespace payroll::putni {

namespace {

// Entity and year together select one number series. The proposal, the save and the renumbering
// all build their counter here, so they cannot drift apart on which orders belong to a series.
framework::Brojac brojac(const QString& ro, int godina) {
    return framework::Brojac(
        QStringLiteral("PutniNaloziZaglavlja"), QStringLiteral("BrojNaloga"),
        {{QStringLiteral("RadnaOrganizacijaID"), ro}, {QStringLiteral("GodinaNaloga"), godina}});
}

QString porukaDuplog(int godina, int broj) {
    return QStringLiteral("Postoji zaglavlje sa istom godinom i brojem naloga. \r\n(godina: ") +
           QString::number(godina) + QStringLiteral(" broj: ") + QString::number(broj) + QStringLiteral(")");
}

} // namespace

// Reserves nothing: with 41 as the greatest number, two workstations asking at once are both told
// 42. The result is therefore only a proposal, and SpremiNoviNalog tests it again when the order
// is saved.
int InicijalizirajBroj(ado::TADOConnection& conn, const QString& ro, int godina) {
    return brojac(ro, godina).Najveci(conn) + 1;
}

// If 42 was proposed and another order has taken it since, the counter offers 43, spremi receives
// 43 and 43 is returned. The caller must go on with the returned number, not the one it proposed.
// spremi has to write through conn, or its insert falls outside this transaction.
int SpremiNoviNalog(ado::TADOConnection& conn, const QString& ro, int godina, int predlozeniBroj,
                    const std::function<void(int broj)>& spremi) {
    int broj = 0;
    framework::UTransakciji(conn, [&] {
        // Comes before the test for a taken number even though its result is often not used: the
        // call takes hold of the counter, so no other save in the series can slip in between the
        // test and the insert.
        const int slobodan = brojac(ro, godina).Sljedeci(conn);
        const bool zauzet =
            framework::Skalar(conn,
                              "SELECT 1 FROM PutniNaloziZaglavlja WHERE RadnaOrganizacijaID = :ro AND "
                              "GodinaNaloga = :g AND BrojNaloga = :b",
                              {{"ro", ro}, {"g", godina}, {"b", predlozeniBroj}})
                .isValid();
        // A free proposal wins even when it is not the next in line: 50 typed after 42 is kept as
        // 50 and leaves a gap.
        broj = zauzet ? slobodan : predlozeniBroj;
        spremi(broj);
    });
    return broj;
}

// An empty zaglavljeID is bound as null, which makes the first half of the OR true, so an order
// not yet saved is compared with all orders of the entity. With an ID the order's own row is left
// out, otherwise saving it unchanged would report itself.
QString ProvjeraDuplogBroja(ado::TADOConnection& conn, const QString& ro, const QString& zaglavljeID,
                            int godina, int broj) {
    const QVariant postoji = framework::Skalar(
        conn,
        "SELECT 1 FROM PutniNaloziZaglavlja WHERE RadnaOrganizacijaID = :ro AND GodinaNaloga = :g AND "
        "BrojNaloga = :b AND (CAST(:id AS uuid) IS NULL OR ID <> CAST(:id AS uuid))",
        {{"ro", ro},
         {"g", godina},
         {"b", broj},
         {"id", zaglavljeID.isEmpty() ? QVariant() : QVariant(zaglavljeID)}});
    // The query selects a constant, so only the presence of a row matters, not its value.
    return postoji.isValid() ? porukaDuplog(godina, broj) : QString();
}

// Grouping yields one message for each year and number, however many orders share them: three
// orders numbered 7 in one year give a single entry. An empty list means that there are no
// duplicates.
QStringList DupliBrojevi(ado::TADOConnection& conn, const QString& ro) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT GodinaNaloga, BrojNaloga FROM PutniNaloziZaglavlja WHERE "
                       "RadnaOrganizacijaID = :ro GROUP BY GodinaNaloga, BrojNaloga HAVING count(*) > 1 "
                       "ORDER BY GodinaNaloga, BrojNaloga"));
    // The statement has no cast around :ro, so the GUID type is given along with the value.
    q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro, ado::ftGuid);
    q.Open();
    QStringList r;
    for (; !q.Eof(); q.Next())
        r << QStringLiteral("Postoje zaglavlja sa istom godinom i brojem naloga. \r\n ( godina: ") +
                 q.FieldByName(QStringLiteral("GodinaNaloga")).AsString() + QStringLiteral(". ") +
                 QStringLiteral(" broj: ") + q.FieldByName(QStringLiteral("BrojNaloga")).AsString() +
                 QStringLiteral(" )");
    return r;
}

// Numbers 3, 5, 5, 9 become 1, 2, 3, 4; the two fives are ordered by date, then entry time, then
// ID, so the outcome is the same on each run. Rows whose number is already right are not updated
// or counted: 1, 2, 4 changes one order and returns 1.
int PrenumerirajGodinu(ado::TADOConnection& conn, const QString& ro, int godina) {
    int n = 0;
    framework::UTransakciji(conn, [&] {
        // The number itself is dropped. The call is made to hold the counter, so that
        // SpremiNoviNalog cannot add an order to the series while it is being renumbered.
        brojac(ro, godina).Sljedeci(conn);
        // PostgreSQL then puts off checking this constraint until the commit. The setting lasts
        // for the current transaction only, so it has to stand inside it and ahead of the update.
        framework::Izvrsi(conn, "SET CONSTRAINTS PutniNaloziZaglavlja_Broj DEFERRED");
        n = framework::Izvrsi(
            conn,
            "UPDATE PutniNaloziZaglavlja z SET BrojNaloga = r.Redni FROM (SELECT ID, "
            "row_number() OVER (ORDER BY BrojNaloga, DatumNaloga, InsertTime, ID) AS Redni FROM "
            "PutniNaloziZaglavlja WHERE RadnaOrganizacijaID = :ro AND GodinaNaloga = :g) r WHERE "
            "z.ID = r.ID AND z.BrojNaloga IS DISTINCT FROM r.Redni",
            {{"ro", ro}, {"g", godina}});
    });
    return n;
}

// Both comparisons are strict, so periods that merely touch do not overlap: after a per diem
// ending at 12:00, one starting at 12:00 passes and one starting at 11:59 is reported. When
// several orders overlap, the one with the earliest order date is named. zaglavljeID is cast to
// uuid, so the order needs its ID before this is asked.
QString PreklapanjeNaloga(ado::TADOConnection& conn, const QString& ro, const QString& zaglavljeID,
                          const QString& djelatnikID, const QDateTime& od, const QDateTime& doV) {
    // Without an employee or with a time missing there is no period to compare, and the answer is
    // the same empty text as for no overlap.
    if (djelatnikID.isEmpty() || !od.isValid() || !doV.isValid())
        return {};
    const QVariant nalog =
        framework::Skalar(conn,
                          "SELECT Z.BrojNaloga || '/' || Z.GodinaNaloga FROM PutniNaloziStavkeDnevnice S "
                          "JOIN PutniNaloziZaglavlja Z ON "
                          "Z.ID = S.ZaglavljeID WHERE Z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND "
                          "S.DjelatnikID = CAST(:d AS uuid) "
                          "AND Z.ID <> CAST(:z AS uuid) AND S.DatumIVrijemeOdlaska < :do AND "
                          "S.DatumIVrijemePovratka > :od ORDER BY "
                          "Z.DatumNaloga LIMIT 1",
                          {{"ro", ro}, {"d", djelatnikID}, {"z", zaglavljeID}, {"od", od}, {"do", doV}});
    return nalog.isValid() ? QStringLiteral("Djelatnik već ima putni nalog za to razdoblje (nalog broj: ") +
                                 nalog.toString() + QStringLiteral(").")
                           : QString();
}

// Compares only when both readings are present, so a line with one or none of them passes. Equal
// readings pass too: 12000 to 12000 is accepted, 12000 to 11999 is refused.
framework::Odbijanje ProvjeriBrojilo(std::optional<double> pocetno, std::optional<double> zavrsno) {
    if (pocetno && zavrsno && *zavrsno < *pocetno)
        return {QStringLiteral("Početno stanje je veće od završnog stanja."),
                QStringLiteral("PocetnoStanjeBrojila")};
    return {};
}

// Departure and return at the same moment are accepted; only a departure later than the return is
// refused.
framework::Odbijanje ProvjeriVrijemeDnevnice(const QDateTime& odlazak, const QDateTime& povratak) {
    if (odlazak > povratak)
        return {QStringLiteral("Datum i vrijeme odlaska su veći od datuma i vremena povratka."),
                QStringLiteral("DatumIVrijemeOdlaska")};
    return {};
}

// The column name is filled in whether or not an overlap was found; the empty text is what says
// that there was none.
framework::Odbijanje ProvjeriPreklapanjeDnevnice(ado::TADOConnection& conn, const QString& ro,
                                                 const QString& zaglavljeID, const QString& djelatnikID,
                                                 const QDateTime& odlazak, const QDateTime& povratak) {
    return {PreklapanjeNaloga(conn, ro, zaglavljeID, djelatnikID, odlazak, povratak),
            QStringLiteral("DatumIVrijemeOdlaska")};
}

// A description made of blanks counts as empty. The amount takes no part in this check.
framework::Odbijanje ProvjeriTrosak(const QString& opis) {
    if (opis.trimmed().isEmpty())
        return {QStringLiteral("Niste upisali opis troška."), QStringLiteral("Opis")};
    return {};
}

// The outer SELECT has no table, so it yields one row when any of the three EXISTS holds and no
// row otherwise. Advances are not among them: an order that has only advances is not held back
// here.
QString ZabranaBrisanja(ado::TADOConnection& conn, const QString& zaglavljeID) {
    const QVariant ima = framework::Skalar(
        conn,
        "SELECT 1 WHERE EXISTS (SELECT 1 FROM PutniNaloziStavkeRelacije WHERE ZaglavljeID = CAST(:id AS "
        "uuid)) "
        "OR EXISTS (SELECT 1 FROM PutniNaloziStavkeDnevnice WHERE ZaglavljeID = CAST(:id AS uuid)) "
        "OR EXISTS (SELECT 1 FROM PutniNaloziStavkeTroskovi WHERE ZaglavljeID = CAST(:id AS uuid))",
        {{"id", zaglavljeID}});
    return ima.isValid() ? QStringLiteral("Brisanje nije dozvoljeno dok postoje stavke.") : QString();
}

// Comparing with the day plus one lets in a row dated on the day itself, even if it carries a
// time. With prices from 1 January and 1 May, 30 April gets the January price and 1 May the new
// one. The price travels as text and is parsed into Currency, so it never passes through a double.
std::optional<rtl::Currency> CijenaPoKm(ado::TADOConnection& conn, const QDate& dan) {
    const QVariant c = framework::Skalar(conn,
                                         "SELECT CijenaPoKm::text FROM PutniNaloziCjenikKm WHERE OdDatuma < "
                                         "CAST(:d AS date) + 1 ORDER BY OdDatuma DESC LIMIT 1",
                                         {{"d", dan}});
    // A newest row with no price gives nullopt as well; the search does not go back to an older
    // row.
    if (!c.isValid() || c.isNull())
        return std::nullopt;
    return rtl::Currency::parse(c.toString());
}

// ID breaks a tie between rows entered at the same time, so repeated reads settle on the same row.
Postavke VazecePostavke(ado::TADOConnection& conn) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT ValutaID, MjestoIzdavanjaID, NalogIzdaoDjelatnikID, VoziloID, "
                       "OznakaDnevnicaID, KnjizenjeOdDatuma, KnjizenjeDoDatuma, KnjizenjeGodina FROM "
                       "PutniNaloziPostavke ORDER BY InsertTime DESC, ID LIMIT 1"));
    q.Open();
    Postavke p;
    // With no row the texts are empty, the dates invalid and the year unset, so callers need no
    // separate sign that settings are missing.
    if (q.IsEmpty())
        return p;
    auto t = [&q](const char* s) { return q.FieldByName(QString::fromLatin1(s)).AsString(); };
    p.ValutaID = t("ValutaID");
    p.MjestoIzdavanjaID = t("MjestoIzdavanjaID");
    p.NalogIzdaoDjelatnikID = t("NalogIzdaoDjelatnikID");
    p.VoziloID = t("VoziloID");
    p.OznakaDnevnicaID = t("OznakaDnevnicaID");
    // A null column leaves the date invalid and, further down, the year unset, which keeps "not
    // set" apart from a real day or year.
    if (!q.FieldByName(QStringLiteral("KnjizenjeOdDatuma")).IsNull())
        p.KnjizenjeOdDatuma = q.FieldByName(QStringLiteral("KnjizenjeOdDatuma")).AsDateTime().date();
    if (!q.FieldByName(QStringLiteral("KnjizenjeDoDatuma")).IsNull())
        p.KnjizenjeDoDatuma = q.FieldByName(QStringLiteral("KnjizenjeDoDatuma")).AsDateTime().date();
    if (!q.FieldByName(QStringLiteral("KnjizenjeGodina")).IsNull())
        p.KnjizenjeGodina = q.FieldByName(QStringLiteral("KnjizenjeGodina")).AsInteger();
    return p;
}

// The date is not limited to today, so a rate entered for a later day is the one returned. An
// empty currency is answered without a query, since an empty text cannot be cast to uuid.
std::optional<double> NajnovijiTecaj(ado::TADOConnection& conn, const QString& valutaID) {
    if (valutaID.isEmpty())
        return std::nullopt;
    const QVariant t =
        framework::Skalar(conn,
                          "SELECT Tecaj FROM FakturiranjeTecajevi WHERE ValutaID = CAST(:v AS uuid) "
                          "ORDER BY Datum DESC LIMIT 1",
                          {{"v", valutaID}});
    if (!t.isValid() || t.isNull())
        return std::nullopt;
    return t.toDouble();
}

// The change fell on the first day of a year, so comparing the year is enough: 31.12.2022 expects
// HRK, 1.1.2023 expects EUR. The code is upper-cased in the query, so "eur" matches too. An
// unknown currency reads as empty text, equals neither code and gives false.
bool DomacaValuta(ado::TADOConnection& conn, const QString& valutaID, const QDate& dan) {
    if (valutaID.isEmpty() || !dan.isValid())
        return false;
    const QString iso = framework::Skalar(conn,
                                          "SELECT upper(TroslovnaOznaka) FROM FakturiranjeValute WHERE ID = "
                                          "CAST(:v AS uuid)",
                                          {{"v", valutaID}})
                            .toString();
    return iso == (dan.year() >= 2023 ? QLatin1String("EUR") : QLatin1String("HRK"));
}

// Has the same boundary as DomacaValuta, written as greater than 2022 instead of at least 2023.
// The two must change together, or the printed sign and the home currency would disagree.
QString OznakaIznosa(int godina) {
    return godina > 2022 ? QStringLiteral("€") : QStringLiteral("Kn");
}

namespace upiti {

// Left joins keep an order in the list when its status, employee, place of issue or vehicle is not
// filled in; the joined name is then null, and the employee's name an empty text. The keys are
// selected beside the names they lead to.
QString Zaglavlja() {
    return QStringLiteral(
        "SELECT S.Oznaka AS StatusKnjizenja, Z.DatumNaloga, Z.BrojNaloga, concat_ws(' ', D.Ime, D.Prezime) "
        "AS "
        "Djelatnik, M.Naziv AS Mjesto, V.Naziv AS PrijevoznoSredstvo, Z.DatumIzvrsenja, Z.ID, "
        "Z.RadnaOrganizacijaID, "
        "Z.StatusKnjizenjaID, Z.RezerviraoKorisnik, Z.MjestoIzdavanjaID, Z.NalogIzdaoDjelatnikID, "
        "Z.DjelatnikID, "
        "Z.Zvanje, Z.RadnoMjesto, Z.PoslovniPartnerID, Z.MjestoIzvrsenja, Z.Zadatak, Z.Upute, Z.VoziloID, "
        "Z.PredvidenoVrijeme, Z.OpisIzvrsenja, Z.InsertTime, Z.InsertUser, Z.UpdateTime, Z.UpdateUser, "
        "V.OsobnoVozilo FROM "
        "PutniNaloziZaglavlja Z LEFT JOIN StatusiKnjizenja S ON S.ID = Z.StatusKnjizenjaID LEFT JOIN "
        "KadrovskaDjelatniciPopis D ON D.ID = Z.DjelatnikID LEFT JOIN PutniNaloziMjestaIzdavanja M ON M.ID = "
        "Z.MjestoIzdavanjaID LEFT JOIN PutniNaloziVozila V ON V.ID = Z.VoziloID WHERE Z.RadnaOrganizacijaID "
        "= :ro "
        "ORDER BY Z.DatumNaloga, Z.BrojNaloga");
}

// The amount, the paid part and the returned part each have a currency of their own, so the
// currency table is joined three times under separate aliases.
QString Predujmovi() {
    return QStringLiteral(
        "SELECT S.ID, S.ZaglavljeID, S.IznosPredujma, V1.Oznaka AS PredujamValuta, S.IsplaceniPredujam, "
        "V2.Oznaka AS IsplacenoValuta, S.VraceniPredujam, V3.Oznaka AS VracenoValuta, "
        "S.IznosPredujmaValutaID, "
        "S.IsplaceniPredujamValutaID, S.VraceniPredujamValutaID, S.InsertTime, S.InsertUser, S.UpdateTime, "
        "S.UpdateUser FROM PutniNaloziStavkePredujmovi S LEFT JOIN FakturiranjeValute V1 ON V1.ID = "
        "S.IznosPredujmaValutaID LEFT JOIN FakturiranjeValute V2 ON V2.ID = S.IsplaceniPredujamValutaID LEFT "
        "JOIN "
        "FakturiranjeValute V3 ON V3.ID = S.VraceniPredujamValutaID WHERE S.ZaglavljeID = :ID ORDER BY "
        "S.InsertTime, S.ID");
}

// Kilometres and price come from the line, the place names from the registry. A later change to
// the registry route therefore shows up in the names of old lines but leaves their kilometres
// alone.
QString Relacije() {
    return QStringLiteral(
        "SELECT S.ID, S.ZaglavljeID, S.RelacijaID, S.PovratakNazad, S.BrojKm, S.CijenaPoKm, "
        "S.ValutaID, S.Ukupno, S.PocetnoStanjeBrojila, S.ZavrsnoStanjeBrojila, "
        "S.DatumIVrijemeOdlaska, S.DatumIVrijemePovratka, S.InsertTime, S.InsertUser, "
        "S.UpdateTime, S.UpdateUser, R.OdMjesta AS PutniNaloziRelacijeOd, R.DoMjesta AS "
        "PutniNaloziRelacijeDo, R.Opis AS PutniNaloziOpis FROM PutniNaloziStavkeRelacije S "
        "LEFT JOIN PutniNaloziRelacije R ON R.ID = S.RelacijaID WHERE S.ZaglavljeID = :ID "
        "ORDER BY S.InsertTime, S.ID");
}

// OznakaDnevnica holds the ID of a price list row as text; NULLIF turns an empty one into null
// first, because casting '' to uuid would fail the whole query. IznosDnevnice is the line's own
// amount, CjenikDnevniceIznos the one now in the price list, and the two may differ. Both times
// are also returned split into text: 5 March 2024 at 07:30 gives 05.03.2024 and 07:30.
QString Dnevnice() {
    return QStringLiteral(
        "SELECT S.ID, S.ZaglavljeID, S.DjelatnikID, S.DatumIVrijemeOdlaska, "
        "S.DatumIVrijemePovratka, S.OznakaDnevnica, S.BrojSati, S.BrojDnevnica, "
        "S.IznosDnevnice, S.ValutaID, S.UkupanIznos, S.TecajID, S.InsertTime, S.InsertUser, "
        "S.UpdateTime, S.UpdateUser, to_char(S.DatumIVrijemeOdlaska, 'DD.MM.YYYY') AS DatumOdlaska, "
        "to_char(S.DatumIVrijemeOdlaska, 'HH24:MI') AS VrijemeOdlaska, "
        "to_char(S.DatumIVrijemePovratka, 'DD.MM.YYYY') AS DatumPovratka, "
        "to_char(S.DatumIVrijemePovratka, 'HH24:MI') AS VrijemePovratka, C.Oznaka AS Oznaka, "
        "C.Naziv AS CjenikDnevniceNaziv, C.IznosDnevnice AS CjenikDnevniceIznos, V.Oznaka AS "
        "Valuta, "
        "concat_ws(' ', D.Ime, D.Prezime) AS DjelatnikImePrezime FROM "
        "PutniNaloziStavkeDnevnice S LEFT JOIN PutniNaloziCjenikDnevnica C ON C.ID = "
        "CAST(NULLIF(S.OznakaDnevnica, '') AS uuid) LEFT JOIN FakturiranjeValute V ON V.ID = "
        "S.ValutaID LEFT "
        "JOIN KadrovskaDjelatniciPopis D ON D.ID = S.DjelatnikID WHERE S.ZaglavljeID = :ID "
        "ORDER BY S.InsertTime, S.ID");
}

// Lines appear in the order they were entered, with ID deciding between equal times, as on the
// pages of advances, routes and per diems.
QString Troskovi() {
    return QStringLiteral("SELECT S.ID, S.ZaglavljeID, S.Opis, S.Iznos, S.ValutaID, S.InsertTime, "
                          "S.InsertUser, S.UpdateTime, S.UpdateUser, V.Oznaka AS ValutaTroska FROM "
                          "PutniNaloziStavkeTroskovi S LEFT JOIN FakturiranjeValute V ON V.ID = S.ValutaID "
                          "WHERE S.ZaglavljeID = :ID ORDER BY S.InsertTime, S.ID");
}

// Reads the same row of PutniNaloziZaglavlja that Zaglavlja lists, not a table of its own, so its
// update columns are those of the order itself.
QString Izvrsenje() {
    return QStringLiteral("SELECT ID, OpisIzvrsenja, InsertTime, InsertUser, UpdateTime, UpdateUser FROM "
                          "PutniNaloziZaglavlja WHERE ID = :ID");
}

// This list and the ones that follow, down to CjenikDnevnica, take no parameter, so their rows do
// not depend on the entity.
QString Valute() {
    return QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjeValute ORDER BY Naziv");
}

QString MjestaIzdavanja() {
    return QStringLiteral("SELECT ID, Naziv FROM PutniNaloziMjestaIzdavanja ORDER BY Naziv");
}

QString Vozila() {
    return QStringLiteral("SELECT ID, Naziv, OsobnoVozilo FROM PutniNaloziVozila ORDER BY Naziv");
}

// concat_ws skips nulls but not empty texts, hence the NULLIF around each part: address A with
// post office B and name N reads "A; B N", and without the address just "B N", with no stray
// separator.
QString PoslovniPartneri() {
    return QStringLiteral(
        "SELECT P.ID, P.Naziv1, concat_ws('; ', NULLIF(P.Adresa, ''), NULLIF(concat_ws(' ', "
        "NULLIF(PO.Broj, ''), NULLIF(PO.Naziv, '')), '')) AS Podaci, concat_ws(' ;  ', "
        "NULLIF(P.Telefon, ''), NULLIF(P.KontaktOsoba, '')) AS PoslovniPartneriPodatak2 FROM "
        "PoslovniPartneri P LEFT JOIN Poste PO ON PO.ID = P.PostaID ORDER BY P.Naziv1");
}

QString RegistarRelacija() {
    return QStringLiteral(
        "SELECT ID, OdMjesta, DoMjesta, BrojKm, Opis FROM PutniNaloziRelacije ORDER BY OdMjesta");
}

QString CjenikDnevnica() {
    return QStringLiteral("SELECT ID, Oznaka, Naziv, ValutaID, IznosDnevnice FROM "
                          "PutniNaloziCjenikDnevnica ORDER BY Naziv");
}

// DISTINCT ON keeps the first row of each employee, and the descending OdDatuma makes that the
// work place begun last: of two current ones from January and June, June stays. ORDER BY has to
// start with the DISTINCT ON columns, or PostgreSQL rejects the query. ID among them keeps
// namesakes apart. The last day of a work place still counts. The entity is written into the text
// by KljucLiteral, so there is no :ro to bind.
QString DjelatniciDanas(const QString& ro) {
    return QStringLiteral(
               "SELECT DISTINCT ON (D.Prezime, D.Ime, D.ID) D.ID, D.Ime, D.Prezime, concat_ws(' ', D.Ime, "
               "D.Prezime) AS DjelatnikImePrezime, D.Zvanje, RM.OdDatuma, RM.DoDatuma, RM.RadnoMjestoID, "
               "M.Naziv AS RadnoMjestoNaziv, R.Naziv AS RadnaOrganizacijaNaziv, J.Naziv AS "
               "OrganizacijskajedinicaNaziv FROM "
               "KadrovskaDjelatniciPopis D JOIN KadrovskaDjelatniciRadnaMjestaPopis RM ON RM.DjelatnikID = "
               "D.ID LEFT JOIN KadrovskaRadnaMjesta M ON M.ID = RM.RadnoMjestoID LEFT JOIN RadneOrganizacije "
               "R "
               "ON R.ID = RM.RadnaOrganizacijaID LEFT JOIN OrganizacijskeJedinice J ON J.ID = "
               "RM.OrganizacijskaJedinicaID WHERE RM.RadnaOrganizacijaID = ") +
           funkcije::KljucLiteral(ro) +
           QStringLiteral(" AND RM.OdDatuma < current_date + 1 AND (RM.DoDatuma IS NULL OR RM.DoDatuma >= "
                          "current_date) ORDER BY D.Prezime, D.Ime, D.ID, RM.OdDatuma DESC");
}

} // namespace upiti

QString ZvanjeDjelatnika(ado::TADOConnection& conn, const QString& djelatnikID) {
    return framework::Skalar(conn, "SELECT Zvanje FROM KadrovskaDjelatniciPopis WHERE ID = CAST(:d AS uuid)",
                             {{"d", djelatnikID}})
        .toString();
}

// Uses the date limits and the newest-first order of DjelatniciDanas; a change to one belongs in
// the other, or the list and the order could show different work places.
std::optional<QString> RadnoMjestoDanas(ado::TADOConnection& conn, const QString& djelatnikID,
                                        const QString& ro) {
    const QVariant mjesto = framework::Skalar(
        conn,
        "SELECT M.Naziv FROM KadrovskaDjelatniciRadnaMjestaPopis RM JOIN KadrovskaRadnaMjesta M ON M.ID "
        "= "
        "RM.RadnoMjestoID WHERE RM.DjelatnikID = CAST(:d AS uuid) AND RM.RadnaOrganizacijaID = CAST(:ro "
        "AS uuid) "
        "AND RM.OdDatuma < current_date + 1 AND (RM.DoDatuma IS NULL OR RM.DoDatuma >= current_date) "
        "ORDER BY "
        "RM.OdDatuma DESC LIMIT 1",
        {{"d", djelatnikID}, {"ro", ro}});
    // Tests for a missing row only, so a work place whose name is empty gives an empty text and
    // not nullopt.
    if (!mjesto.isValid())
        return std::nullopt;
    return mjesto.toString();
}

// Builds both texts with the same expressions as PoslovniPartneri, so a partner reads alike in the
// list and on the order. An unknown partner gives two empty texts.
PodaciPartnera CitajPartnera(ado::TADOConnection& conn, const QString& partnerID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT concat_ws('; ', NULLIF(P.Adresa, ''), NULLIF(concat_ws(' ', NULLIF(PO.Broj, "
                       "''), NULLIF(PO.Naziv, '')), '')) AS Podaci, concat_ws(' ;  ', NULLIF(P.Telefon, "
                       "''), NULLIF(P.KontaktOsoba, '')) AS Podatak2 FROM PoslovniPartneri P LEFT JOIN "
                       "Poste PO ON PO.ID = P.PostaID WHERE P.ID = :id"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(partnerID, ado::ftGuid);
    q.Open();
    if (q.IsEmpty())
        return {};
    return {q.FieldByName(QStringLiteral("Podaci")).AsString(),
            q.FieldByName(QStringLiteral("Podatak2")).AsString()};
}

// Rounding is done in the database on a numeric, where halves go away from zero: 26.545 becomes
// 26.55. Amount and currency are tested separately, so a row that lacks one still delivers the
// other.
CijenaDnevnice CitajCijenuDnevnice(ado::TADOConnection& conn, const QString& dnevnicaID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("SELECT round(IznosDnevnice, 2) AS Iznos, ValutaID FROM "
                                 "PutniNaloziCjenikDnevnica WHERE ID = CAST(:id AS uuid)"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(dnevnicaID);
    q.Open();
    CijenaDnevnice c;
    if (q.IsEmpty())
        return c;
    if (!q.FieldByName(QStringLiteral("Iznos")).IsNull())
        c.iznos = q.FieldByName(QStringLiteral("Iznos")).AsCurrency();
    if (!q.FieldByName(QStringLiteral("ValutaID")).IsNull())
        c.valutaID = q.FieldByName(QStringLiteral("ValutaID")).AsString();
    return c;
}

// The flag is part of the WHERE, so a flag of 0, a null flag and an unknown vehicle all give
// false.
bool OsobnoVozilo(ado::TADOConnection& conn, const QString& voziloID) {
    return framework::Skalar(
               conn, "SELECT 1 FROM PutniNaloziVozila WHERE ID = CAST(:v AS uuid) AND OsobnoVozilo = 1",
               {{"v", voziloID}})
        .isValid();
}

// Tells three cases apart: nullopt for a route that is not in the registry, a result without km
// when its kilometres are not entered, and a result with both.
std::optional<RelacijaRegistra> CitajRelaciju(ado::TADOConnection& conn, const QString& relacijaID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT OdMjesta, DoMjesta, BrojKm FROM PutniNaloziRelacije WHERE ID = :id"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(relacijaID, ado::ftGuid);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    // Null, empty and blank count alike as not entered, which keeps missing kilometres from being
    // read as 0.
    const auto prazno = [&q](const char* s) {
        const ado::TField& f = q.FieldByName(QString::fromLatin1(s));
        return f.IsNull() || f.AsString().trimmed().isEmpty();
    };
    RelacijaRegistra r;
    if (!prazno("BrojKm"))
        r.km = q.FieldByName(QStringLiteral("BrojKm")).AsFloat();
    r.cijela = !prazno("OdMjesta") && !prazno("DoMjesta");
    return r;
}

} // namespace payroll::putni
