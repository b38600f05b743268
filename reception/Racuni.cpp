/*
 * Turns the chosen stays, check-outs and extras of the reception into one sales document, a bill
 * or an offer. Some functions only read and return texts or keys: what stands in the way, what is
 * unusual, the summary with its question, the document kind to propose. NapraviRacun does the
 * writing: it checks the request, locks the chosen rows in one transaction, gathers the lines in
 * RedoviRacuna, saves the document and links its saved rows back to their sources. Lines and links
 * are parallel lists matched by index to the saved rows, so their order must hold from gathering
 * to linking. Refusals are thrown as ERacunRecepcije with a text ready for the user.
 */
#include "reception/Racuni.h"

#include "documents/Zajednicko.h"
#include "framework/ShellHooks.h"
#include "framework/StatusKnjizenja.h"
#include "framework/Upit.h"
#include "funkcije/Fiskalizacija.h"
#include "funkcije/GeneriranjeDokumenata.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/PreduvjetiIzdavanja.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reception/Rezervacije.h"
#include "sales/dokumenti/PrijavaPoslovnogProstora.h"
#include "sales/dokumenti/SpremanjeDokumenta.h"
#include "sales/pregled/RacunIzDokumenata.h"
#include "shell/CommonSql.h"
#include "shell/UslugeFiskalizacije.h"

#include <QDateTime>
#include <QSet>
#include <cmath>

namespace reception {

namespace {

using documents::PopisID;

// The chosen keys travel as one comma-separated text in the parameter ids, which the database
// splits into a uuid array, so one parameter serves a list of any length. A statement that embeds
// this must bind :ids. Where it stands in unnest(...) WITH ORDINALITY, each key also keeps its
// position n, and ORDER BY i.n returns the rows in the order they were chosen.
const QString kIzabrani = QStringLiteral("CAST(string_to_array(:ids, ',') AS uuid[])");

// Writes day and month without leading zeros: 5 July 2024 gives "5.7.2024". An invalid date gives
// an empty text instead of zeros.
QString datumTeksta(const QDate& d) {
    return d.isValid() ? QStringLiteral("%1.%2.%3").arg(d.day()).arg(d.month()).arg(d.year()) : QString();
}

// The form used in line descriptions and refusals, with two digits for day and month: 5 July 2024
// gives "05.07.2024". QDate::toString returns an empty text for an invalid date, so no test is
// needed.
QString datumOpisa(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// Rounds to two decimals, halves away from zero. The small addition repairs halves that binary
// storage puts just below the middle: 1.005 is stored slightly lower, so times 100 it is about
// 100.49999999999999 and would round to 100; with 1e-10 added it rounds to 101 and gives 1.01. The
// addition takes the sign of x, so -1.005 gives -1.01.
long double zaokruzi2(long double x) {
    return std::round(x * 100.0L + (x >= 0 ? 1e-10L : -1e-10L)) / 100.0L;
}

// Cuts the number's text to four characters and does not round it: 2 gives "2", 100 gives "100",
// 33.333 gives "33.3". A null gives an empty text, which keeps it apart from 0. It serves the line
// descriptions, not the amounts.
QString broj4(const QVariant& v) {
    if (v.isNull())
        return {};
    return QString::number(v.toDouble(), 'g', 10).left(4);
}

// Opens a query over the chosen keys; sql must contain :ids, which it gets by embedding kIzabrani.
// The query belongs to the caller, who reads its rows after the return.
void otvori(ado::TADOQuery& q, ado::TADOConnection& conn, const QString& sql, const QStringList& ids) {
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Parameters.ParamByName(QStringLiteral("ids")).SetValue(PopisID(ids));
    q.Open();
}

// Runs a SELECT ... FOR UPDATE for its locks alone and drops the rows. The locks belong to the
// transaction and not to the query object, so they outlive q and hold until commit or rollback;
// outside a transaction the call would protect nothing. The statements passed in sort by ID, so
// two runs with overlapping choices lock in the same order and do not deadlock on each other.
void zakljucaj(ado::TADOConnection& conn, const QString& sql, const QStringList& ids) {
    ado::TADOQuery q;
    otvori(q, conn, sql, ids);
}

// What a line of the bill links back to: the stay or check-out row and its column.
struct Veza {
    // red is the key in PoslovniPartneriKontakti and stupac the column there that takes the key of
    // the bill's row. Both are empty for a line copied from an extra, which has no stay to link
    // to.
    QString red, stupac;
};

// Reads the unit's pricing switches and the organisation's rebate switch in one row. The
// organisation stands in a subquery, so one that is not found does not cost the unit its row.
sales::dokumenti::NacinObracunaStavke nacinJedinice(ado::TADOConnection& conn, const QString& jedinicaID,
                                                    const QString& radnaOrganizacijaID) {
    ado::TADOQuery h;
    h.SetConnection(&conn);
    h.SQL.SetText(QStringLiteral(
        "SELECT ISNULL(pj.PoCijeniSaPDVom, 0) AS PoCijeniSaPDVom, ISNULL(pj.PorezNaPotrosnju, 0) AS "
        "PorezNaPotrosnju, ISNULL(pj.OsnovnaCijenaNaDvijeDecimale, 0) AS OsnovnaCijenaNaDvijeDecimale, "
        "ISNULL(pj.PovratnaNaknada, 0) AS PovratnaNaknada, (SELECT ISNULL(ro.ProdajaKorekcijaNaRabatu, 0) "
        "FROM "
        "RadneOrganizacije ro WHERE ro.ID = CAST(:ro AS uuid)) AS ProdajaKorekcijaNaRabatu "
        "FROM FakturiranjePoslovneJedinice pj WHERE pj.ID = CAST(:pj AS uuid)"));
    h.Parameters.ParamByName(QStringLiteral("pj")).SetValue(jedinicaID);
    h.Parameters.ParamByName(QStringLiteral("ro")).SetValue(radnaOrganizacijaID);
    h.Open();
    sales::dokumenti::NacinObracunaStavke n;
    // For a unit that is not found the caller gets the settings as default construction leaves
    // them, and no error is raised.
    if (h.IsEmpty())
        return n;
    n.porezNaPotrosnju = h.FieldByName(QStringLiteral("PorezNaPotrosnju")).AsInteger() != 0;
    n.cijeneSPDVom = h.FieldByName(QStringLiteral("PoCijeniSaPDVom")).AsInteger() != 0;
    n.iznosNaCetiriDecimale = h.FieldByName(QStringLiteral("OsnovnaCijenaNaDvijeDecimale")).AsInteger() != 0;
    n.korekcijaNaRabatu = h.FieldByName(QStringLiteral("ProdajaKorekcijaNaRabatu")).AsInteger() != 0;
    n.naknadaUpisiva = h.FieldByName(QStringLiteral("PovratnaNaknada")).AsInteger() != 0;
    return n;
}

// A computed line of one of the reception's own kinds (accommodation, tourist tax, advance).
sales::dokumenti::NovaStavkaProdaje stavka(ado::TADOConnection& conn, const QString& robaID,
                                           const QString& namjenaID,
                                           sales::dokumenti::NacinObracunaStavke nacin, bool porezUCijeni,
                                           long double q, long double c, long double r, const QString& opis) {
    sales::dokumenti::NovaStavkaProdaje s;
    s.robaID = robaID;
    s.robaNaziv = framework::Skalar(
                      conn, QStringLiteral("SELECT Naziv FROM FakturiranjeRoba WHERE ID = CAST(:id AS uuid)"),
                      {{QStringLiteral("id"), robaID}})
                      .toString();
    s.porezNaDodanuVrijednostID =
        framework::Skalar(
            conn,
            QStringLiteral("SELECT CAST(PorezNaDodanuVrijednostID AS text) FROM FakturiranjeRoba WHERE "
                           "ID = CAST(:id AS uuid)"),
            {{QStringLiteral("id"), robaID}})
            .toString();
    s.namjenaID = namjenaID;
    s.opis = opis;
    s.nacin = nacin;
    // Must follow the copy of nacin, which would overwrite it: this flag belongs to the line, the
    // other switches to the unit. Accommodation and advance pass true, the tourist tax passes
    // false.
    s.nacin.porezUCijeni = porezUCijeni;
    s.vrijednosti.Q = q;
    s.vrijednosti.C = c;
    s.vrijednosti.R = r;
    s.vrijednosti.V = funkcije::DajStopuPDVaRobe(conn, robaID, QDateTime::currentDateTime());
    return s;
}

// The column name becomes part of the SQL text, because a column cannot be a bound parameter;
// stupac must therefore be a name fixed in the code. Callers take an empty result as a setting
// that was not chosen.
QString postavka(ado::TADOConnection& conn, const char* stupac) {
    return documents::ID(framework::Skalar(
        conn,
        QStringLiteral("SELECT CAST(%1 AS text) FROM PostavkeOpce LIMIT 1").arg(QLatin1String(stupac))));
}

} // namespace

// Checks out, as of now, those chosen stays that have no check-out time yet. The IS NULL condition
// protects times already recorded, so a second call with the same keys changes nothing. An empty
// list returns 0 without asking the database; otherwise the result is the one Izvrsi gives.
int OdjaviNeodjavljene(ado::TADOConnection& conn, const QStringList& odjave) {
    if (odjave.isEmpty())
        return 0;
    return framework::Izvrsi(
        conn,
        QStringLiteral("UPDATE PoslovniPartneriKontakti SET BoravakDoDatuma = localtimestamp(0), "
                       "Odjavljen = 1 WHERE ID = ANY(") +
            kIzabrani + QStringLiteral(") AND BoravakDoDatuma IS NULL"),
        {{QStringLiteral("ids"), PopisID(odjave)}});
}

// Collects what would stop the billing into one text, empty when nothing does. An undetermined VAT
// status returns at once, without the other reasons; all the rest is gathered first, so the user
// can settle it in one go. trenutak decides what is asked: the question about billing clerks
// belongs to PrijeDijaloga alone, and the checks of the service certificate and of the premises
// are left out at Upis.
QString PreduvjetiRacuna(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                         const ZahtjevRacuna& z, TrenutakPreduvjeta trenutak) {
    if (!funkcije::USustavuPDVaOdredenNaDan(conn, radnaOrganizacijaID, QDateTime::currentDateTime()))
        return funkcije::PorukaPDVNijeOdreden();
    // In the count below, a unit with no amount typed counts as owing tax (NULL becomes 1), while
    // a guest without a category owes nothing (a NULL coefficient becomes 0). With coefficient
    // 0.5, an amount of NULL is counted and an amount of 0 is not.
    QString razlozi;
    // A check-out not yet checked out is checked out by the run now: its nights end today. A tax of
    // nothing (the guest exempt, the unit's amount typed 0) needs no goods item.
    if (!z.odjave.isEmpty() && postavka(conn, "BoravisnaPristojbaID").isEmpty() &&
        framework::Skalar(
            conn,
            QStringLiteral("SELECT count(*) FROM PoslovniPartneriKontakti k LEFT JOIN "
                           "FakturiranjePoslovneJedinice pj ON pj.ID = k.PoslovnaJedinicaID LEFT JOIN "
                           "KategorijeBoravisnePristojbe kat ON kat.ID = k.KategorijaBoravisnePristojbeID "
                           "WHERE k.ID = ANY(") +
                kIzabrani +
                QStringLiteral(") AND CAST(k.BoravakOdDatuma AS date) < CAST(ISNULL(k.BoravakDoDatuma, "
                               "localtimestamp(0)) AS date) AND ISNULL(kat.KoeficijentPlacanja, 0) <> 0 "
                               "AND ISNULL(pj.IznosBoravisnePristojbe, 1) <> 0"),
            {{QStringLiteral("ids"), PopisID(z.odjave)}})
                .toInt() > 0)
        razlozi += QStringLiteral("- nije odabrana stavka za knjiženje boravišne pristojbe (Program -> Opće "
                                  "postavke -> Ostalo; opće postavke mijenja administrator).") +
                   kCRLF;
    // The header's dialog asks for the clerk who bills ("Fakturira:") among the active clerks.
    if (!z.ponuda && trenutak == TrenutakPreduvjeta::PrijeDijaloga &&
        framework::Skalar(conn, QStringLiteral("SELECT count(*) FROM FakturiranjeDjelatnici WHERE "
                                               "ISNULL(NijeAktivan, 0) = 0"))
                .toInt() == 0)
        razlozi += QStringLiteral("- nije upisan niti jedan djelatnik koji fakturira (\"Fakturira:\"): "
                                  "djelatnike upisuje administrator u Recepcija > Matični podaci > "
                                  "Djelatnici / Operateri.") +
                   kCRLF;
    // A cash bill: what its window refuses it for when it is closed or opened, asked before it is
    // written.
    const bool gotovinski =
        !z.ponuda &&
        (z.dokumentID.isEmpty()
             ? z.mozeGotovinski
             : framework::Skalar(conn,
                                 QStringLiteral("SELECT k.Naziv FROM FakturiranjeDokumenti d JOIN "
                                                "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE "
                                                "d.ID = CAST(:d AS uuid)"),
                                 {{QStringLiteral("d"), z.dokumentID}})
                       .toString() == QStringLiteral("Gotovinski računi"));
    // Whole messages with their own wording, kept apart from razlozi, whose lines stand in a list
    // under one heading. What follows is asked for cash bills alone: with a document kind chosen,
    // its class must be named exactly "Gotovinski računi"; without one, z.mozeGotovinski decides;
    // an offer never counts as one.
    QStringList poruke;
    if (gotovinski) {
        // The cash bills' window signs a clerk in by his identifier before it opens the bill: one
        // with his code, OIB and identifier must exist (none at all is named above).
        if (framework::Skalar(conn, QStringLiteral("SELECT count(*) FROM FakturiranjeDjelatnici WHERE "
                                                   "ISNULL(NijeAktivan, 0) = 0"))
                    .toInt() > 0 &&
            framework::Skalar(conn,
                              QStringLiteral("SELECT count(*) FROM FakturiranjeDjelatnici WHERE "
                                             "ISNULL(Identifikator, '') <> '' AND ISNULL(OIB, '') <> '' "
                                             "AND ISNULL(Oznaka, '') <> '' AND ISNULL(NijeAktivan, 0) = 0"))
                    .toInt() == 0)
            razlozi +=
                QStringLiteral("- nijedan djelatnik nema oznaku, OIB i identifikator za prijavu na "
                               "blagajnu (Recepcija > Matični podaci > Djelatnici / Operateri, stranica "
                               "\"Fiskalizacija\"; postavlja administrator).") +
                kCRLF;
        // Each missing item becomes a line of the list, with the place where it is entered in
        // brackets, so the user can tell the administrator where to go.
        for (const funkcije::NedostajuciPodatak& p : funkcije::PreduvjetiIzdavanja(conn).ZaGotovinskiRacun(
                 radnaOrganizacijaID, z.poslovnaJedinicaID, z.dokumentID))
            razlozi += QStringLiteral("- ") + p.podatak + QStringLiteral(" (") + p.gdje +
                       QStringLiteral("; postavlja administrator).") + kCRLF;
        // The start date is read as a QVariant because its absence matters: an organisation
        // without a date gets no message, one with a date for which FiskalizacijaPrimjenjiva still
        // answers no gets a message that names the date.
        const QVariant pocetak = framework::Skalar(
            conn,
            QStringLiteral(
                "SELECT DatumPrimjeneFiskalizacije FROM RadneOrganizacije WHERE ID = CAST(:ro AS uuid)"),
            {{QStringLiteral("ro"), radnaOrganizacijaID}});
        if (!pocetak.isNull() && !funkcije::FiskalizacijaPrimjenjiva(conn, radnaOrganizacijaID))
            poruke << shell::PorukaFiskalizacijaNijeAktivna(pocetak.toDate());
        // A cash bill is fiscalized, and the service's answer counts only when the service's
        // certificate in the unit's folder checks it.
        if (trenutak != TrenutakPreduvjeta::Upis)
            if (const QString certifikat =
                    sales::dokumenti::ProvjeriCertifikatServisa(conn, z.poslovnaJedinicaID);
                !certifikat.isEmpty())
                razlozi += QStringLiteral("- ") + certifikat + QStringLiteral(".") + kCRLF;
        // An empty answer means there is nothing to report. The text is trimmed because the
        // joining below puts in its own line breaks.
        if (trenutak != TrenutakPreduvjeta::Upis)
            if (const QString prostor = sales::dokumenti::ProvjeriPrijavuZaRacune(conn, z.poslovnaJedinicaID);
                !prostor.isEmpty())
                poruke << prostor.trimmed();
    }
    // The heading appears only when there are reasons to stand under it. razlozi already ends in
    // CR LF, so the one added before the first message leaves a blank line between the list and
    // the messages; with messages alone the text starts without a break.
    QString r;
    if (!razlozi.isEmpty())
        r = QStringLiteral("Ne možete nastaviti iz ovih razloga:") + kCRLF + razlozi;
    for (const QString& p : std::as_const(poruke))
        r += (r.isEmpty() ? QString() : kCRLF) + p;
    return r;
}

// Keeps, in the order chosen, the check-outs whose stay begins and ends on different dates, since
// a stay within one day has no night to tax. The times are cast away: 1 July 10:00 to 18:00 is
// dropped, 1 July 22:00 to 2 July 06:00 is kept. IS DISTINCT FROM treats NULL as a value, so a
// stay with an arrival and no departure is kept, where a plain <> would drop it.
QStringList OdjaveZaPristojbu(ado::TADOConnection& conn, const QStringList& odjave) {
    QStringList r;
    if (odjave.isEmpty())
        return r;
    ado::TADOQuery q;
    otvori(q, conn,
           QStringLiteral("SELECT CAST(k.ID AS text) AS ID FROM unnest(") + kIzabrani +
               QStringLiteral(") WITH ORDINALITY AS i(id, n) JOIN PoslovniPartneriKontakti k ON k.ID "
                              "= i.id WHERE CAST(k.BoravakOdDatuma AS date) IS DISTINCT FROM "
                              "CAST(k.BoravakDoDatuma AS date) ORDER BY i.n"),
           odjave);
    for (q.First(); !q.Eof(); q.Next())
        r << q.FieldByName(QStringLiteral("ID")).AsString();
    return r;
}

// Names what has been billed before; an empty text lets the run go on. A stay counts as billed by
// the column that poveziSmjestaje fills, an extra by the row that poveziDodatno inserts, so this
// check and those two writes must be changed together.
QString RazloziProtivRacuna(ado::TADOConnection& conn, const ZahtjevRacuna& z) {
    QString r;
    const qlonglong placeni =
        z.smjestaji.isEmpty()
            ? 0
            : framework::Skalar(
                  conn,
                  QStringLiteral("SELECT count(*) FROM PoslovniPartneriKontakti WHERE ID = ANY(") +
                      kIzabrani + QStringLiteral(") AND RacunSmjestajStavkaID IS NOT NULL"),
                  {{QStringLiteral("ids"), PopisID(z.smjestaji)}})
                  .toLongLong();
    if (placeni > 0)
        r += QStringLiteral("- broj plaćenih smještaja: %1.").arg(placeni) + kCRLF;
    // Counts link rows, not extras: one extra with two rows in FakturiranjeVeze gives 2.
    const qlonglong dodatni =
        z.dodatno.isEmpty() ? 0
                            : framework::Skalar(conn,
                                                QStringLiteral("SELECT count(*) FROM FakturiranjeVeze WHERE "
                                                               "NaTemeljuID = ANY(") +
                                                    kIzabrani + QStringLiteral(")"),
                                                {{QStringLiteral("ids"), PopisID(z.dodatno)}})
                                  .toLongLong();
    if (dodatni > 0)
        r += QStringLiteral("- za odabrano postoje plaćeni računi: %1.").arg(dodatni) + kCRLF;
    return r;
}

// Lists choices that are unusual but allowed. NapraviRacun does not ask for them, so whether to go
// on is left to the caller. count(DISTINCT ...) ignores NULL: units A, A and NULL count as 1 and
// give no warning, A and B count as 2 and give one.
QString UpozorenjaRacuna(ado::TADOConnection& conn, const ZahtjevRacuna& z) {
    QString r;
    // An empty choice answers 0 without a query, so none of the checks below has to test for it.
    const auto broj = [&conn](const QString& sql, const QStringList& ids) {
        return ids.isEmpty() ? 0
                             : framework::Skalar(conn, sql, {{QStringLiteral("ids"), PopisID(ids)}}).toInt();
    };
    // The tail shared by the counts, here for the stays and in dod for the documents of the
    // extras. It begins with a blank, so that a SELECT part can be put straight in front of it.
    const QString smj =
        QStringLiteral(" FROM PoslovniPartneriKontakti WHERE ID = ANY(") + kIzabrani + QLatin1Char(')');
    const QString dod =
        QStringLiteral(" FROM FakturiranjeZaglavlja WHERE ID = ANY(") + kIzabrani + QLatin1Char(')');
    if (broj(QStringLiteral("SELECT count(DISTINCT PoslovnaJedinicaID)") + smj, z.smjestaji) > 1)
        r += QStringLiteral("- Izabrali ste smještaj za više poslovnih jedinica.") + kCRLF;
    if (broj(QStringLiteral("SELECT count(DISTINCT PoslovniPartnerID)") + smj, z.smjestaji) > 1)
        r += QStringLiteral("- Izabrali ste smještaj za više smještajnih jedinica.") + kCRLF;
    // A stay row is one guest's, so the number of chosen keys is enough. Several extras can belong
    // to the same guest, which is why the last check below has to count the distinct guests in the
    // database.
    if (z.smjestaji.size() > 1)
        r += QStringLiteral("- Izabrali ste smještaj za više gostiju.") + kCRLF;
    if (broj(QStringLiteral("SELECT count(DISTINCT PoslovnaJedinicaID)") + dod, z.dodatno) > 1)
        r += QStringLiteral("- Izabrali ste dodatne usluge za više poslovnih jedinica.") + kCRLF;
    if (broj(QStringLiteral("SELECT count(DISTINCT PoslovniPartnerID)") + dod, z.dodatno) > 1)
        r += QStringLiteral("- Izabrali ste dodatne usluge za više smještajnih jedinica.") + kCRLF;
    if (broj(QStringLiteral("SELECT count(DISTINCT PoslovniPartnerKontaktID)") + dod, z.dodatno) > 1)
        r += QStringLiteral("- Izabrali ste dodatne usluge za više gostiju.") + kCRLF;
    return r;
}

// Builds the text of what is about to be billed, in up to three blocks: accommodation, tourist tax
// and documents. It only reads. The rows stand in the order chosen, and a block with no rows is
// left out together with its heading.
QString SazetakRacuna(ado::TADOConnection& conn, const ZahtjevRacuna& z) {
    QString smjestaj, pristojba, dokumenti;
    if (!z.smjestaji.isEmpty()) {
        ado::TADOQuery q;
        otvori(q, conn,
               QStringLiteral(
                   "SELECT k.Rezervacija, p.Naziv1, k.ImeIPrezime, k.SmjestajOdDatuma, k.SmjestajDoDatuma, "
                   "ISNULL(k.IznosPredujma, 0) AS IznosPredujma FROM unnest(") +
                   kIzabrani +
                   QStringLiteral(
                       ") WITH ORDINALITY AS i(id, n) JOIN PoslovniPartneriKontakti k ON k.ID = i.id LEFT "
                       "JOIN PoslovniPartneri p ON p.ID = k.PoslovniPartnerID ORDER BY i.n"),
               z.smjestaji);
        for (q.First(); !q.Eof(); q.Next()) {
            const QDate od = q.FieldByName(QStringLiteral("SmjestajOdDatuma")).AsDateTime().date();
            // The underscore is there because do is a keyword of C++.
            const QDate do_ = q.FieldByName(QStringLiteral("SmjestajDoDatuma")).AsDateTime().date();
            smjestaj +=
                QStringLiteral("- ") + q.FieldByName(QStringLiteral("Rezervacija")).AsString() +
                QStringLiteral(" - ") + q.FieldByName(QStringLiteral("Naziv1")).AsString() +
                QStringLiteral(" - ") + q.FieldByName(QStringLiteral("ImeIPrezime")).AsString() +
                QStringLiteral(" - ") +
                (od.isValid() && do_.isValid() ? datumTeksta(od) + QStringLiteral(" - ") + datumTeksta(do_)
                                               : QStringLiteral("NISU AŽURIRANI DATUMI SMJEŠTAJA!")) +
                kCRLF;
            // The advance gets a line of its own below its stay, and none when it is 0 or was
            // never entered, as the query turns NULL into 0.
            const double predujam = q.FieldByName(QStringLiteral("IznosPredujma")).AsFloat();
            if (predujam != 0)
                smjestaj += QStringLiteral("  * iznos predujma: ") +
                            shell::FormatirajIznos2(static_cast<long double>(predujam), 2) + kCRLF;
        }
    }
    // The same filter as in dodajPristojbe, so the summary starts from the check-outs the tax is
    // worked out for. The block can therefore be missing although check-outs were chosen, when all
    // of them began and ended on one day.
    const QStringList odjave = OdjaveZaPristojbu(conn, z.odjave);
    if (!odjave.isEmpty()) {
        ado::TADOQuery q;
        otvori(q, conn,
               QStringLiteral("SELECT k.ImeIPrezime, k.BoravakOdDatuma, k.BoravakDoDatuma FROM unnest(") +
                   kIzabrani +
                   QStringLiteral(") WITH ORDINALITY AS i(id, n) JOIN PoslovniPartneriKontakti k ON "
                                  "k.ID = i.id ORDER BY i.n"),
               odjave);
        for (q.First(); !q.Eof(); q.Next()) {
            const QDate od = q.FieldByName(QStringLiteral("BoravakOdDatuma")).AsDateTime().date();
            const QDate do_ = q.FieldByName(QStringLiteral("BoravakDoDatuma")).AsDateTime().date();
            pristojba += QStringLiteral("- ") + q.FieldByName(QStringLiteral("ImeIPrezime")).AsString() +
                         QStringLiteral(" - ") +
                         (od.isValid() ? datumTeksta(od) + QStringLiteral(" - ") + datumTeksta(do_)
                                       : QStringLiteral("NISU AŽURIRANI DATUMI BORAVKA!")) +
                         kCRLF;
        }
    }
    if (!z.dodatno.isEmpty()) {
        ado::TADOQuery q;
        otvori(q, conn,
               QStringLiteral(
                   "SELECT k.ImeIPrezime, d.Naziv, z.Broj, z.Datum, ISNULL(z.IznosUkupnoPotrazuje, 0) AS "
                   "Iznos FROM unnest(") +
                   kIzabrani +
                   QStringLiteral(
                       ") WITH ORDINALITY AS i(id, n) JOIN FakturiranjeZaglavlja z ON z.ID = i.id LEFT JOIN "
                       "FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID LEFT JOIN "
                       "PoslovniPartneriKontakti k ON k.ID = z.PoslovniPartnerKontaktID ORDER BY i.n"),
               z.dodatno);
        for (q.First(); !q.Eof(); q.Next())
            dokumenti += QStringLiteral("- ") + q.FieldByName(QStringLiteral("ImeIPrezime")).AsString() +
                         QStringLiteral(" - ") + q.FieldByName(QStringLiteral("Naziv")).AsString() +
                         QStringLiteral(" br. ") + q.FieldByName(QStringLiteral("Broj")).AsString() +
                         QStringLiteral(" od ") +
                         datumTeksta(q.FieldByName(QStringLiteral("Datum")).AsDateTime().date()) +
                         QStringLiteral(" iznos: ") +
                         shell::FormatirajIznos2(
                             static_cast<long double>(q.FieldByName(QStringLiteral("Iznos")).AsFloat()), 2) +
                         kCRLF;
    }
    // Each block's last line already ends in CR LF; the second one leaves a blank line before the
    // next block.
    QString s;
    if (!smjestaj.isEmpty())
        s += QStringLiteral("Smještaj:") + kCRLF + smjestaj + kCRLF;
    if (!pristojba.isEmpty())
        s += QStringLiteral("Boravišna pristojba:") + kCRLF + pristojba + kCRLF;
    if (!dokumenti.isEmpty())
        s += QStringLiteral("Dokumenti:") + kCRLF + dokumenti + kCRLF;
    return s;
}

// Puts a heading above the summary and the closing question below it, both in the wording for an
// offer or for a bill. The summary goes in as it comes and is not tested for being empty.
QString PitanjeRacuna(const QString& sazetak, bool ponuda) {
    return ponuda ? QStringLiteral("IZABRALI STE IZDAVANJE PONUDE PO SLJEDEĆEM:") + kCRLF + kCRLF + sazetak +
                        kCRLF + QStringLiteral("Želite nastaviti s izdavanjem ponude?")
                  : QStringLiteral("IZABRALI STE IZDAVANJE RAČUNA PO SLJEDEĆEM:") + kCRLF + kCRLF + sazetak +
                        kCRLF + QStringLiteral("Želite nastaviti s izdavanjem računa?");
}

namespace {

// Finds a document kind by its exact name. The names passed in can hold letters outside ASCII, as
// "Računi" does, hence fromUtf8. ORDER BY ID makes the choice repeatable when two kinds share a
// name. Callers test the result for an empty text and go on to their next choice.
QString vrstaPoNazivu(ado::TADOConnection& conn, const char* naziv) {
    return framework::Skalar(
               conn,
               QStringLiteral(
                   "SELECT CAST(ID AS text) FROM FakturiranjeDokumenti WHERE Naziv = :n ORDER BY ID "
                   "LIMIT 1"),
               {{QStringLiteral("n"), QString::fromUtf8(naziv)}})
        .toString();
}

} // namespace

// Proposes the kind of document before the buyer's details narrow it. An offer takes the kind
// "Ponude" and nothing else. For a bill the first hit wins: the kind set on the document kind of
// the filter, then the default for cash bills in the general settings, then the kind named
// "Računi". The result stays empty when none of them is found, so a caller must be ready for that.
QString PrvaVrstaRacuna(ado::TADOConnection& conn, const KupacRacuna& k) {
    if (k.ponuda)
        return vrstaPoNazivu(conn, "Ponude");
    QString v;
    if (!k.filterDokumenta.isEmpty())
        v = framework::Skalar(
                conn,
                QStringLiteral("SELECT CAST(GeneriranjeDokumentaProdajeDefDokumentID AS text) FROM "
                               "FakturiranjeDokumenti WHERE ID = CAST(:id AS uuid)"),
                {{QStringLiteral("id"), k.filterDokumenta}})
                .toString();
    if (v.isEmpty())
        v = postavka(conn, "DefDokumentGotRacunaID");
    if (v.isEmpty())
        v = vrstaPoNazivu(conn, "Računi");
    return v;
}

// Picks the kind that fits the buyer and the way of payment. Where gotovinski() is false, a
// citizen with "Transakcijski" gets the kind in DefDokumentTransakcijskiID, and if that is not
// set, the kind "Računi"; other buyers there get "Računi" directly. Where it is true, the default
// for cash bills is taken.
QString VrstaRacunaDijaloga(ado::TADOConnection& conn, const KupacRacuna& k, const QString& prva) {
    QString v;
    if (k.ponuda)
        v = vrstaPoNazivu(conn, "Ponude");
    else if (!k.gotovinski()) {
        if (k.gradanin && k.vrstaPlacanja.trimmed() == QLatin1String("Transakcijski"))
            v = postavka(conn, "DefDokumentTransakcijskiID");
        if (v.isEmpty())
            v = vrstaPoNazivu(conn, "Računi");
    } else
        v = postavka(conn, "DefDokumentGotRacunaID");
    // A setting left empty, or a kind that does not exist, keeps the earlier proposal instead of
    // clearing it.
    return v.isEmpty() ? prva : v;
}

// Returns a piece of a WHERE clause. The query that takes it must use the alias k for the document
// classes and d for the document kinds; the k inside the text has nothing to do with the parameter
// k. Each result is closed in its own brackets, so its ORs stay together when it is joined to
// other conditions with AND.
QString UvjetVrstaRacuna(const KupacRacuna& k) {
    // An offer's kind is of a sales class in every case.
    const QString prodaja = QStringLiteral(" OR k.Naziv LIKE '%Prodaja%'");
    // Comes before the test of gotovinski(), so a citizen is offered the cash kinds and those
    // allowed for transaction accounts, whichever way he pays.
    if (k.gradanin)
        return QStringLiteral(
                   "(k.Naziv LIKE '%Gotovinski račun%' OR ISNULL(d.OmogucenaProdajaNaTransakcijski, "
                   "0) = 1") +
               prodaja + QLatin1Char(')');
    // LIKE 'Računi' has no wildcard and so matches that exact name, while the cash pattern matches
    // any class whose name contains "Gotovinski račun".
    return (k.gotovinski() ? QStringLiteral("(k.Naziv LIKE '%Gotovinski račun%'")
                           : QStringLiteral("(k.Naziv LIKE 'Računi'")) +
           prodaja + QLatin1Char(')');
}

namespace {

// The bill's lines as they are gathered, each with what it links back to.
struct RedoviRacuna {
    // Reads once what the lines have in common, the unit's switches and the two purposes, so the
    // methods do not ask for them again line by line. The connection is kept as a reference and
    // must outlive the object.
    RedoviRacuna(ado::TADOConnection& c, const ZahtjevRacuna& z)
        : conn(c), nacin(nacinJedinice(c, z.poslovnaJedinicaID, z.radnaOrganizacijaID)),
          oporezivo(funkcije::DajIDNamjene(c, 1, 1)), neoporezivo(funkcije::DajIDNamjene(c, 0, 0)) {}

    ado::TADOConnection& conn;
    sales::dokumenti::NacinObracunaStavke nacin;
    QString oporezivo, neoporezivo;
    // stavke and veze grow together, one entry each per line, so an index means the same line in
    // both. Code that adds to one must add to the other, or the keys of the bill's rows would be
    // written to the wrong stays.
    QList<sales::dokumenti::NovaStavkaProdaje> stavke;
    QList<Veza> veze;
    // The stay's own total, to compare with what its lines bill.
    QList<std::pair<QString, long double>> cijene;
    // For the stay in cijene[i], the index in stavke of its first line; its lines end where those
    // of the next stay begin. Both lists get one entry for each stay that dodajSmjestaj finds.
    QList<int> prviRedSmjestaja;

    void dodajSmjestaj(const QString& id);
    void dodajPristojbe(const ZahtjevRacuna& z);
    void dodajPredujmove(const ZahtjevRacuna& z);
    void dodajDodatno(const ZahtjevRacuna& z);
};

// The stay's nights, on one line per run of one price list.
void RedoviRacuna::dodajSmjestaj(const QString& id) {
    // The price comes from the first source that has one: the price lists night by night, the
    // stay's unit price, then its total. A stay with none of them is refused. A booking with a
    // RentlCijena, no unit price and a total skips the price lists and is billed by that total.
    ado::TADOQuery k;
    k.SetConnection(&conn);
    k.SQL.SetText(QStringLiteral(
        "SELECT k.ImeIPrezime, CAST(k.SmjestajOdDatuma AS date) AS Od, CAST(k.SmjestajDoDatuma "
        "AS "
        "date) AS Do, "
        "CAST(k.PoslovniPartnerID AS text) AS Soba, p.Naziv1, CAST(k.VrstaUslugeID AS text) AS "
        "Usluga, "
        "r.Naziv AS UslugaNaziv, k.BrojOsoba, ISNULL(k.JedinicnaCijena, 0) AS JedinicnaCijena, "
        "ISNULL(k.Cijena, 0) AS Cijena, ISNULL(k.PopustPosto, 0) AS PopustPosto, "
        "ISNULL(k.PostotakZaCjenuSmjestaja, 0) AS Udio, CAST(k.PoslovnaJedinicaID AS text) AS "
        "Jedinica, "
        "ISNULL(k.IznosPredujma, 0) AS IznosPredujma, CASE WHEN k.RentlCijena IS NULL THEN 0 "
        "ELSE 1 "
        "END AS IzRentla FROM PoslovniPartneriKontakti k "
        "LEFT JOIN PoslovniPartneri p ON p.ID = k.PoslovniPartnerID LEFT JOIN FakturiranjeRoba r "
        "ON "
        "r.ID = "
        "k.VrstaUslugeID WHERE k.ID = CAST(:id AS uuid)"));
    k.Parameters.ParamByName(QStringLiteral("id")).SetValue(id);
    k.Open();
    // A key that is not found adds no line and no entry to cijene or prviRedSmjestaja, which keeps
    // those two equal in length.
    if (k.IsEmpty())
        return;
    const QString gost = k.FieldByName(QStringLiteral("ImeIPrezime")).AsString();
    const QDate od = k.FieldByName(QStringLiteral("Od")).AsDateTime().date();
    const QDate do_ = k.FieldByName(QStringLiteral("Do")).AsDateTime().date();
    const QString soba = k.FieldByName(QStringLiteral("Naziv1")).AsString();
    const QString usluga = k.FieldByName(QStringLiteral("Usluga")).AsString();
    const long double jedinicna = k.FieldByName(QStringLiteral("JedinicnaCijena")).AsFloat();
    const long double cijena = k.FieldByName(QStringLiteral("Cijena")).AsFloat();
    const long double popust = k.FieldByName(QStringLiteral("PopustPosto")).AsFloat();
    const long double udio = k.FieldByName(QStringLiteral("Udio")).AsFloat();
    const QString osoba = broj4(k.FieldByName(QStringLiteral("BrojOsoba")).Value());
    const auto opis = [&](const QDate& a, const QDate& b) {
        return gost + QStringLiteral(", ") + datumOpisa(a) + QStringLiteral(" - ") + datumOpisa(b) +
               QStringLiteral(", ") + soba + QStringLiteral(", broj osoba: ") + osoba +
               QStringLiteral(", plaća %: ") + broj4(static_cast<double>(udio));
    };
    // Has to be taken before the stay's first line is added, while the size of the list is still
    // that line's index.
    prviRedSmjestaja << static_cast<int>(stavke.size());
    // Nights are the days between the dates: 1 to 4 July gives 3. The same day, or a date that is
    // missing, gives 0, and the price lists are then not asked.
    const int nocenja = od.isValid() && do_.isValid() ? static_cast<int>(od.daysTo(do_)) : 0;
    // The nights in runs of one accommodation price list (the list valid that night for
    // the stay's unit, room and service; none where no list holds the night).
    struct Niz {
        // do_ is the day after the run's last night, so two runs that touch share a date: the do_
        // of the first is the od of the second.
        QDate od, do_;
        int noci = 0;
        // A QVariant, so that no list price at all (null) stays apart from a listed price of 0.
        QVariant cijena;
    };
    QList<Niz> nizovi;
    bool poCjeniku = false;
    if (nocenja > 0) {
        // noci holds the nights without the day of departure: 1 to 4 July gives the nights of 1, 2
        // and 3 July. For each night c looks up the price-list line for the unit, room and service
        // whose period contains it, both end days included. Where periods overlap, the one that
        // starts first wins, through ORDER BY h.DatumOd LIMIT 1.
        ado::TADOQuery n;
        n.SetConnection(&conn);
        // g finds the runs by taking from each night its row number among the nights of the same
        // list line: neighbouring nights then give one and the same date. Nights 1, 2 and 5 July
        // of one line give 30 June, 30 June and 2 July, hence two runs. Nights without a list line
        // share the NULL partition and fall into runs in the same way.
        n.SQL.SetText(QStringLiteral(
            "WITH noci AS (SELECT CAST(d AS date) AS noc FROM generate_series(CAST(:od AS "
            "timestamp), "
            "CAST(:do AS timestamp) - interval '1 day', interval '1 day') d), "
            "c AS (SELECT noci.noc, (SELECT s.ID FROM FakturiranjeCjenikStavke s JOIN "
            "FakturiranjeCjenikZaglavlja h ON h.ID = s.ZaglavljeID WHERE h.PoslovnaJedinicaID = "
            "CAST(:pj AS "
            "uuid) AND s.PoslovniPartnerID = CAST(:soba AS uuid) AND s.RobaID = CAST(:usluga AS "
            "uuid) AND "
            "noci.noc BETWEEN CAST(h.DatumOd AS date) AND CAST(h.DatumDo AS date) ORDER BY "
            "h.DatumOd "
            "LIMIT "
            "1) AS stavka FROM noci), "
            "g AS (SELECT c.*, c.noc - CAST(row_number() OVER (PARTITION BY c.stavka ORDER BY "
            "c.noc) "
            "AS "
            "integer) AS niz FROM c) "
            "SELECT min(g.noc) AS Od, max(g.noc) AS Do, count(*) AS Noci, (SELECT "
            "CAST(s.CijenaSPDV "
            "AS double precision) FROM "
            "FakturiranjeCjenikStavke s WHERE s.ID = g.stavka) AS Cijena FROM g GROUP BY "
            "g.stavka, "
            "g.niz "
            "ORDER BY min(g.noc)"));
        n.Parameters.ParamByName(QStringLiteral("od")).SetValue(od.startOfDay());
        n.Parameters.ParamByName(QStringLiteral("do")).SetValue(do_.startOfDay());
        n.Parameters.ParamByName(QStringLiteral("pj"))
            .SetValue(documents::GuidParametar(k.FieldByName(QStringLiteral("Jedinica")).AsString()));
        n.Parameters.ParamByName(QStringLiteral("soba"))
            .SetValue(documents::GuidParametar(k.FieldByName(QStringLiteral("Soba")).AsString()));
        n.Parameters.ParamByName(QStringLiteral("usluga")).SetValue(documents::GuidParametar(usluga));
        n.Open();
        for (n.First(); !n.Eof(); n.Next()) {
            // The query gives the last night of the run; one day more makes it the day of
            // departure, as a guest reads it. Nights 1 to 3 July are described as 01.07. to 04.07.
            Niz x{n.FieldByName(QStringLiteral("Od")).AsDateTime().date(),
                  n.FieldByName(QStringLiteral("Do")).AsDateTime().date().addDays(1),
                  n.FieldByName(QStringLiteral("Noci")).AsInteger(),
                  n.FieldByName(QStringLiteral("Cijena")).Value()};
            // One run with a list price is enough to bill the whole stay by runs; the runs without
            // one then fall back on the unit price.
            poCjeniku = poCjeniku || !x.cijena.isNull();
            nizovi << x;
        }
    }
    // All accommodation lines are added here, so a line and its link cannot get out of step. The
    // column named is the one RazloziProtivRacuna looks at for a stay billed before.
    const auto redak = [&](long double q, long double c, const QDate& a, const QDate& b, long double rabat) {
        stavke << stavka(conn, usluga, oporezivo, nacin, true, q, c, rabat, opis(a, b));
        veze << Veza{id, QStringLiteral("RacunSmjestajStavkaID")};
    };
    // A guest sharing the room pays his share of the night's price (a stay without a share
    // pays it whole).
    const long double dio = udio > 0 ? udio / 100 : 1;
    // A booking priced at Rentl is billed at the price the guest booked it for, whatever
    // the hotel's own list says for those nights.
    const bool cijenaRentla =
        k.FieldByName(QStringLiteral("IzRentla")).AsInteger() != 0 && jedinicna == 0 && cijena != 0;
    // When cijenaRentla is true the unit price is 0 and the total is not, so control passes by the
    // next branch too and ends in the one that bills the total.
    if (poCjeniku && !cijenaRentla) {
        // Each run at its list's price; nights no list holds at the stay's unit price. A stay
        // without one would bill those nights at nothing: the run is refused instead.
        QString bezCijene;
        // All runs are looked at before the first line is added, so one message names each gap. A
        // list price of 0 passes, because it is a price; a run is refused when it has none and the
        // stay has no unit price either.
        for (const Niz& x : nizovi)
            if (x.cijena.isNull() && jedinicna == 0)
                bezCijene += QStringLiteral("- %1, %2: nema cjenika smještaja za noćenja %3 - %4, a "
                                            "smještaj nema jediničnu cijenu.")
                                 .arg(gost, soba, datumOpisa(x.od), datumOpisa(x.do_)) +
                             kCRLF;
        if (!bezCijene.isEmpty())
            throw ERacunRecepcije(QStringLiteral("Ne možete nastaviti iz ovih razloga:") + kCRLF + bezCijene);
        // The price of one night is rounded before the nights multiply it. A list price of 66.67
        // with a share of 50 % is 33.335, rounded to 33.34, so a run of three nights comes to
        // 100.02 before discount, where rounding at the end would give 100.01.
        for (const Niz& x : nizovi)
            redak(x.noci,
                  zaokruzi2((x.cijena.isNull() ? jedinicna : static_cast<long double>(x.cijena.toDouble())) *
                            dio),
                  x.od, x.do_, popust);
    } else if (jedinicna != 0) {
        // A service whose name begins with "Dnevn" can start and end on one day. Without a night
        // to count, its quantity is the number of persons: 2 persons at 25, with no share set,
        // make 2 x 25 = 50. If there are nights between the dates, the nights count for this
        // service as well.
        const bool dnevni = k.FieldByName(QStringLiteral("UslugaNaziv")).AsString().left(5).trimmed() ==
                            QLatin1String("Dnevn");
        redak(nocenja == 0 && dnevni ? k.FieldByName(QStringLiteral("BrojOsoba")).AsInteger() : nocenja,
              zaokruzi2(jedinicna * dio), od, do_, popust);
    } else if (cijena != 0) {
        // A stay priced by its total alone: the total already holds its discount, so the
        // guest is billed his share of it and the discount is not taken off again.
        redak(1, zaokruzi2(cijena / 100 * udio), od, do_, 0);
    } else {
        // Nothing prices the stay: it would be billed at nothing.
        throw ERacunRecepcije(
            QStringLiteral("Ne možete nastaviti iz ovih razloga:") + kCRLF +
            QStringLiteral("- %1, %2, %3 - %4: smještaj nema jediničnu cijenu ni ukupnu cijenu, a "
                           "cjenik smještaja nema cijenu za te noći.")
                .arg(gost, soba, datumOpisa(od), datumOpisa(do_)) +
            kCRLF);
    }
    // Reached only when at least one line was added, as the refusals above throw. It completes the
    // pair with prviRedSmjestaja, and razlikeSmjestaja compares this total with the saved lines.
    cijene << std::pair{id, cijena};
}

void RedoviRacuna::dodajPristojbe(const ZahtjevRacuna& z) {
    // One line per check-out: its nights at the unit's amount times the coefficient of the guest's
    // category. An amount of 1.50 with coefficient 0.5 gives 0.75 a night, so 2.25 for three
    // nights. A guest without a category has the coefficient 0.
    const QString pristojbaID = postavka(conn, "BoravisnaPristojbaID");
    // The tourist tax of the chosen check-outs is billed on the goods item the general
    // settings name: a tax due without it refuses the run, never billed without the tax;
    // a tax of nothing (the unit's amount typed 0, or the guest exempt) needs no item.
    {
        const QStringList odjave = OdjaveZaPristojbu(conn, z.odjave);
        if (!odjave.isEmpty()) {
            // BezIznosa tells an amount never typed from a typed 0, which Iznos cannot do, as both
            // read 0 there. The first can refuse the run below, the second makes a tax of nothing.
            ado::TADOQuery q;
            otvori(q, conn,
                   QStringLiteral("SELECT CAST(k.ID AS text) AS ID, k.ImeIPrezime, CAST(k.BoravakOdDatuma "
                                  "AS date) AS Od, "
                                  "CAST(k.BoravakDoDatuma AS date) AS Do, p.Naziv1, "
                                  "ISNULL(pj.IznosBoravisnePristojbe, 0) AS "
                                  "Iznos, CASE WHEN pj.IznosBoravisnePristojbe IS NULL THEN 1 ELSE 0 END AS "
                                  "BezIznosa, pj.Naziv AS Jedinica, "
                                  "ISNULL(kat.KoeficijentPlacanja, 0) AS Koeficijent FROM unnest(") +
                       kIzabrani +
                       QStringLiteral(
                           ") WITH ORDINALITY AS i(id, n) JOIN PoslovniPartneriKontakti k ON k.ID = "
                           "i.id "
                           "LEFT JOIN PoslovniPartneri p ON p.ID = k.PoslovniPartnerID LEFT JOIN "
                           "FakturiranjePoslovneJedinice pj ON pj.ID = k.PoslovnaJedinicaID LEFT JOIN "
                           "KategorijeBoravisnePristojbe kat ON kat.ID = "
                           "k.KategorijaBoravisnePristojbeID "
                           "ORDER BY i.n"),
                   odjave);
            for (q.First(); !q.Eof(); q.Next()) {
                const QDate od = q.FieldByName(QStringLiteral("Od")).AsDateTime().date();
                const QDate do_ = q.FieldByName(QStringLiteral("Do")).AsDateTime().date();
                // QDate::daysTo gives 0 for an invalid date as well, so a row without two valid
                // dates is passed over like one without nights.
                const int noci = static_cast<int>(od.daysTo(do_));
                if (noci == 0)
                    continue;
                // The night's amount is the unit's own: one not typed is asked for, never
                // billed as nothing.
                if (q.FieldByName(QStringLiteral("BezIznosa")).AsInteger() != 0 &&
                    (!pristojbaID.isEmpty() || q.FieldByName(QStringLiteral("Koeficijent")).AsFloat() != 0))
                    throw ERacunRecepcije(
                        QStringLiteral("Ne možete nastaviti iz ovih razloga:") + kCRLF +
                        QStringLiteral("- %1, %2 - %3: poslovna jedinica \"%4\" nema upisan iznos "
                                       "boravišne pristojbe (Poslovne jedinice, stranica \"Ostalo\").")
                            .arg(q.FieldByName(QStringLiteral("ImeIPrezime")).AsString(), datumOpisa(od),
                                 datumOpisa(do_), q.FieldByName(QStringLiteral("Jedinica")).AsString()) +
                        kCRLF);
                // Rounded for one night and multiplied by the nights afterwards: 1.33 with
                // coefficient 0.5 is 0.665, billed as 0.67, so two nights make 1.34.
                const long double c =
                    zaokruzi2(static_cast<long double>(q.FieldByName(QStringLiteral("Iznos")).AsFloat()) *
                              q.FieldByName(QStringLiteral("Koeficijent")).AsFloat());
                if (pristojbaID.isEmpty()) {
                    if (c > 0)
                        throw ERacunRecepcije(
                            QStringLiteral("Ne možete nastaviti iz ovih razloga:") + kCRLF +
                            QStringLiteral("- nije odabrana stavka za knjiženje boravišne pristojbe "
                                           "(Program -> Opće postavke -> Ostalo; opće postavke "
                                           "mijenja administrator).") +
                            kCRLF);
                    // Nothing is due and there is no goods item to write it on, so this check-out
                    // gets neither a line nor a link.
                    continue;
                }
                // With a goods item set, a tax of 0 still gets its line at price 0, and through it
                // the link in RacunPristojbaStavkaID.
                stavke << stavka(conn, pristojbaID, neoporezivo, nacin, false, noci, c, 0,
                                 q.FieldByName(QStringLiteral("ImeIPrezime")).AsString() +
                                     QStringLiteral(", ") + datumOpisa(od) + QStringLiteral(" - ") +
                                     datumOpisa(do_) + QStringLiteral(", ") +
                                     q.FieldByName(QStringLiteral("Naziv1")).AsString());
                veze << Veza{q.FieldByName(QStringLiteral("ID")).AsString(),
                             QStringLiteral("RacunPristojbaStavkaID")};
            }
        }
    }
}

// The advance the stays were paid, returned on a line of its own.
void RedoviRacuna::dodajPredujmove(const ZahtjevRacuna& z) {
    // Without a goods item for the advance in the general settings no return line is added,
    // whatever the stays hold.
    const QString predujamID = postavka(conn, "PredujamID");
    if (!predujamID.isEmpty() && !z.smjestaji.isEmpty()) {
        ado::TADOQuery q;
        otvori(q, conn,
               QStringLiteral("SELECT CAST(k.ID AS text) AS ID, k.IznosPredujma FROM unnest(") + kIzabrani +
                   QStringLiteral(") WITH ORDINALITY AS i(id, n) JOIN PoslovniPartneriKontakti k ON "
                                  "k.ID = i.id WHERE ISNULL(k.IznosPredujma, 0) <> 0 ORDER BY i.n"),
               z.smjestaji);
        for (q.First(); !q.Eof(); q.Next()) {
            // The advance is entered as a positive amount and billed as quantity 1 at the negative
            // price: 50 paid in advance becomes 1 x -50 and lowers the bill. The line is treated
            // as accommodation is, with the oporezivo purpose and the tax contained in the price.
            const long double p = q.FieldByName(QStringLiteral("IznosPredujma")).AsFloat();
            stavke << stavka(conn, predujamID, oporezivo, nacin, true, 1, -p, 0,
                             QStringLiteral("Povrat plaćenog predujma."));
            veze << Veza{q.FieldByName(QStringLiteral("ID")).AsString(),
                         QStringLiteral("RacunPredujamStavkaID")};
        }
    }
}

void RedoviRacuna::dodajDodatno(const ZahtjevRacuna& z) {
    // The extras' lines as they stand, in the order of the extras and their lines.
    if (!z.dodatno.isEmpty()) {
        ado::TADOQuery s;
        otvori(s, conn,
               QStringLiteral(
                   "SELECT CAST(s.RobaID AS text) AS RobaID, r.Naziv AS RobaNaziv, CAST(s.NamjenaID AS "
                   "text) AS NamjenaID, CAST(s.PorezNaDodanuVrijednostID AS text) AS PdvID, "
                   "ISNULL(n.PorezUCijeni, 0) AS PorezUCijeni, s.IzlaznaKolicina, s.IzlaznaCijena, "
                   "s.IzlazniRabatPosto, s.PorezNaDodanuVrijednostPosto, s.PorezNaPotrosnjuPosto, "
                   "s.PovratnaNaknadaCijena, s.Opis FROM unnest(") +
                   kIzabrani +
                   QStringLiteral(
                       ") WITH ORDINALITY AS i(id, n) JOIN FakturiranjeStavke s ON s.ZaglavljeID = i.id "
                       "LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID LEFT JOIN FakturiranjeNamjene n "
                       "ON "
                       "n.ID = s.NamjenaID ORDER BY i.n, s.RedniBroj"),
               z.dodatno);
        for (s.First(); !s.Eof(); s.Next()) {
            // The line is copied and not priced anew: quantity, price, discount and tax rates are
            // those saved with the extra, so a later change to the goods item does not alter what
            // the guest was charged. stavka() would look up the item's present name and rate,
            // which is why it is not used here.
            sales::dokumenti::NovaStavkaProdaje st;
            st.robaID = s.FieldByName(QStringLiteral("RobaID")).AsString();
            st.robaNaziv = s.FieldByName(QStringLiteral("RobaNaziv")).AsString();
            st.namjenaID = s.FieldByName(QStringLiteral("NamjenaID")).AsString();
            st.porezNaDodanuVrijednostID = s.FieldByName(QStringLiteral("PdvID")).AsString();
            st.opis = s.FieldByName(QStringLiteral("Opis")).AsString();
            // The unit's switches hold for these lines too, but whether the price contains the tax
            // follows the purpose of the copied line, so that flag is set after the copy.
            st.nacin = nacin;
            st.nacin.porezUCijeni = s.FieldByName(QStringLiteral("PorezUCijeni")).AsInteger() != 0;
            st.vrijednosti.Q = s.FieldByName(QStringLiteral("IzlaznaKolicina")).AsFloat();
            st.vrijednosti.C = s.FieldByName(QStringLiteral("IzlaznaCijena")).AsFloat();
            st.vrijednosti.R = s.FieldByName(QStringLiteral("IzlazniRabatPosto")).AsFloat();
            st.vrijednosti.V = s.FieldByName(QStringLiteral("PorezNaDodanuVrijednostPosto")).AsFloat();
            st.vrijednosti.P = s.FieldByName(QStringLiteral("PorezNaPotrosnjuPosto")).AsFloat();
            st.vrijednosti.N = s.FieldByName(QStringLiteral("PovratnaNaknadaCijena")).AsFloat();
            stavke << st;
            // The empty link keeps veze as long as stavke, and poveziSmjestaje passes over it.
            // Extras are linked as whole documents in poveziDodatno.
            veze << Veza{};
        }
    }
}

// The saved bill's lines in their order.
QStringList redoviRacuna(ado::TADOConnection& conn, const QString& racunID) {
    // Entry i has to be the saved row of stavke[i], because the callers pair the two by index.
    // This rests on RedniBroj following the order in which the lines were handed to
    // SpremiDokumentProdaje.
    QStringList redovi;
    {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(
            QStringLiteral("SELECT CAST(ID AS text) AS ID FROM FakturiranjeStavke WHERE ZaglavljeID = "
                           "CAST(:z AS uuid) ORDER BY RedniBroj"));
        q.Parameters.ParamByName(QStringLiteral("z")).SetValue(racunID);
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            redovi << q.FieldByName(QStringLiteral("ID")).AsString();
    }
    return redovi;
}

// Writes the key of each saved row into the column of the stay or check-out it came from, pairing
// veze[i] with redovi[i]. It runs in NapraviRacun's transaction, so no link remains to a document
// that was taken back. korak is set before each UPDATE, so that a failure can name the column, and
// cleared once all have passed.
void poveziSmjestaje(ado::TADOConnection& conn, const ZahtjevRacuna& z, const QList<Veza>& veze,
                     const QStringList& redovi, QString& korak) {
    // An offer leaves the stays unbilled. A stay billed on several lines (nights of several
    // price lists) links its first.
    if (!z.ponuda) {
        QSet<QString> povezano;
        for (int i = 0; i < veze.size() && i < redovi.size(); ++i) {
            const Veza& v = veze[i];
            if (v.red.isEmpty() || povezano.contains(v.red + v.stupac))
                continue;
            povezano.insert(v.red + v.stupac);
            korak = QStringLiteral("Greška UPDATE PoslovniPartneriKontakti.") + v.stupac;
            framework::Izvrsi(
                conn,
                QStringLiteral("UPDATE PoslovniPartneriKontakti SET %1 = CAST(:s AS uuid) WHERE ID = "
                               "CAST(:id AS uuid)")
                    .arg(v.stupac),
                {{QStringLiteral("s"), redovi[i]}, {QStringLiteral("id"), v.red}});
        }
        korak.clear();
    }
}

// Where the stay's lines bill another amount than the stay's own total.
QStringList razlikeSmjestaja(ado::TADOConnection& conn, const RedoviRacuna& r, const QStringList& redovi) {
    const QList<Veza>& veze = r.veze;
    const QList<std::pair<QString, long double>>& cijene = r.cijene;
    const QList<int>& prviRedSmjestaja = r.prviRedSmjestaja;
    // The amounts are read from the saved rows, which already carry the discount and rounding of
    // the saving. The result is for information: nothing is corrected here, and the bill keeps the
    // amounts of its lines.
    QStringList razlike;
    for (int i = 0; i < cijene.size(); ++i) {
        // The stay's lines run from prvi up to, but not including, zadnji. For the last stay
        // zadnji is -1 and the range runs to the end of the bill, so it also covers taxes,
        // advances and extras; the test on veze leaves those out of the sum.
        const int prvi = prviRedSmjestaja[i];
        const int zadnji = i + 1 < prviRedSmjestaja.size() ? prviRedSmjestaja[i + 1] : -1;
        long double iznos = 0;
        for (int j = prvi; j < redovi.size() && (zadnji < 0 || j < zadnji); ++j)
            if (veze[j].red == cijene[i].first && veze[j].stupac == QLatin1String("RacunSmjestajStavkaID"))
                iznos += framework::Skalar(conn,
                                           QStringLiteral("SELECT CAST(IzlazniIznos AS double precision) "
                                                          "FROM FakturiranjeStavke WHERE ID = "
                                                          "CAST(:id AS uuid)"),
                                           {{QStringLiteral("id"), redovi[j]}})
                             .toDouble();
        // The limit of half a cent keeps the noise of binary fractions out, while a difference of
        // one cent is reported. A total of 100.00 against lines of 100.02 gives a message, and the
        // bill stays at 100.02.
        if (std::fabs(static_cast<double>(iznos - cijene[i].second)) >= 0.005)
            razlike << QStringLiteral("Izlazni iznos [") + shell::FormatirajIznos2(iznos, 2) +
                           QStringLiteral("] izračunat prema formuli") + kCRLF +
                           QStringLiteral("izlazniIznos := RoundD(izlaznaCijena * izlaznaKolicina - "
                                          "izlazniRabatIznos, 2)") +
                           kCRLF +
                           QStringLiteral("različit je od iznosa u PoslovniPartneriKontakti.Cijena [") +
                           shell::FormatirajIznos2(cijene[i].second, 2) + QStringLiteral("]") + kCRLF +
                           kCRLF +
                           QStringLiteral("Zbog usklađenosti izračuna izlazni iznos računa će biti onaj iz "
                                          "formule.");
    }
    return razlike;
}

// The extras billed: their links to the bill, their status and their charge documents.
void poveziDodatno(ado::TADOConnection& conn, const ZahtjevRacuna& z, const QString& racunID, QString& korak,
                   NapravljeniRacunRecepcije& rezultat) {
    // Each extra gets two link rows, of which the one in FakturiranjeVeze is what
    // RazloziProtivRacuna later counts, and then its new status. The charge documents follow after
    // the loop, in one call for all the extras together.
    framework::StatusiKnjizenja statusi(conn);
    for (const QString& izvor : z.dodatno) {
        korak = QStringLiteral("Greška pri upisu u FakturiranjeVeze:");
        framework::Izvrsi(
            conn,
            QStringLiteral("INSERT INTO FakturiranjeVeze (NaTemeljuID, RacunID) VALUES (CAST(:n AS "
                           "uuid), CAST(:r AS uuid))"),
            {{QStringLiteral("n"), izvor}, {QStringLiteral("r"), racunID}});
        framework::Izvrsi(
            conn,
            QStringLiteral("INSERT INTO FakturiranjeRacuniOtpremnice (OtpremnicaID, RacunID) VALUES "
                           "(CAST(:n AS uuid), CAST(:r AS uuid))"),
            {{QStringLiteral("n"), izvor}, {QStringLiteral("r"), racunID}});
        korak = QStringLiteral("Greška u UPDATE FakturiranjeZaglavlja...");
        statusi.PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), izvor, QStringLiteral("F"));
    }
    // Cleared before the charge documents are made, so that a failure there is not reported under
    // a step that had already succeeded.
    korak.clear();
    const sales::pregled::RezultatZaduzenja zad = sales::pregled::GenerirajDokumenteZaduzenja(
        conn, z.radnaOrganizacijaID, z.dodatno, z.datum, z.sobaID);
    // Without a summary the text in the result is left as it was; bezNabavneCijene is handed over
    // in either case.
    if (!zad.sazetak.isEmpty())
        rezultat.zaduzenja = QStringLiteral("Formirani dokumenti zaduženja:") + kCRLF + zad.sazetak;
    rezultat.bezNabavneCijene = zad.bezNabavneCijene;
}

} // namespace

// Works in three stages: checks that write nothing; then one transaction with the locks, the check
// for earlier billing, the gathering of lines, the saving and the links; last, the activity entry.
// It does not call OdjaviNeodjavljene, so the dates of the stays are taken as they stand and a
// missing departure has to be written before. Besides key, number and amount, the result carries
// notes for the user: differing amounts and the charge documents made.
NapravljeniRacunRecepcije NapraviRacun(ado::TADOConnection& conn, const ZahtjevRacuna& z) {
    if (z.smjestaji.isEmpty() && z.odjave.isEmpty() && z.dodatno.isEmpty())
        throw ERacunRecepcije(QStringLiteral("Nema označenih stavki ili je račun napravljen."));
    // Asked before the transaction begins, so a missing setting is reported without locking a row.
    if (const QString preduvjeti = PreduvjetiRacuna(conn, z.radnaOrganizacijaID, z); !preduvjeti.isEmpty())
        throw ERacunRecepcije(preduvjeti);
    // Gathered first and thrown together, so that one message names all that is missing from the
    // request.
    QString razlozi;
    if (!z.datum.isValid())
        razlozi += QStringLiteral("- Neispravan datum.") + kCRLF;
    if (z.poslovnaJedinicaID.isEmpty())
        razlozi += QStringLiteral("- Niste izabrali poslovnu jedinicu.") + kCRLF;
    if (z.dokumentID.isEmpty())
        razlozi += QStringLiteral("- Niste izabrali dokument.") + kCRLF;
    if (z.sobaID.isEmpty())
        razlozi += QStringLiteral("- Niste izabrali Sobu / Apartman.") + kCRLF;
    if (z.gostID.isEmpty())
        razlozi += QStringLiteral("- Niste izabrali Turista / Gosta.") + kCRLF;
    if (!razlozi.isEmpty())
        throw ERacunRecepcije(QStringLiteral("Ne možete nastaviti iz ovih razloga:") + kCRLF + kCRLF +
                              razlozi);

    // Filled from inside the transaction through the capture by reference; when anything there
    // throws, it is not returned.
    NapravljeniRacunRecepcije rezultat;
    // Once the document is written, a failure of what follows (the links back, the extras' marks
    // and charge documents) takes the document back with it.
    bool zapisan = false;
    // What the run was writing when it failed after the document, for the message.
    QString korak;
    try {
        framework::UTransakciji(conn, [&] {
            // Two workstations billing the same stays or extras take turns; the second then finds
            // them billed.
            if (!z.smjestaji.isEmpty() || !z.odjave.isEmpty())
                zakljucaj(conn,
                          QStringLiteral("SELECT ID FROM PoslovniPartneriKontakti WHERE ID = ANY(") +
                              kIzabrani + QStringLiteral(") ORDER BY ID FOR UPDATE"),
                          z.smjestaji + z.odjave);
            if (!z.dodatno.isEmpty())
                zakljucaj(conn,
                          QStringLiteral("SELECT ID FROM FakturiranjeZaglavlja WHERE ID = ANY(") + kIzabrani +
                              QStringLiteral(") ORDER BY ID FOR UPDATE"),
                          z.dodatno);
            // Has to come after the locks. A second run waits at them until the first has ended;
            // asked any earlier, both could find the same stay unbilled and go on to bill it.
            const QString protiv = RazloziProtivRacuna(conn, z);
            if (!protiv.isEmpty())
                throw ERacunRecepcije(QStringLiteral("Ne možete nastaviti iz ovih razloga:") + kCRLF +
                                      protiv);

            RedoviRacuna r(conn, z);
            // The order of these calls is the order of the lines on the bill: accommodation stay
            // by stay, taxes, advances, extras. A refusal thrown while gathering ends the run
            // before the document is written.
            for (const QString& id : z.smjestaji)
                r.dodajSmjestaj(id);
            r.dodajPristojbe(z);
            r.dodajPredujmove(z);
            r.dodajDodatno(z);

            sales::dokumenti::NoviDokumentProdaje d;
            d.kljuc = {z.dokumentID, z.radnaOrganizacijaID, z.poslovnaJedinicaID, z.datum};
            // The room takes the partner's place on the document and the guest the contact's, as
            // in the rows of the extras. UpozorenjaRacuna counts rooms and guests by these same
            // columns.
            d.poslovniPartnerID = z.sobaID;
            d.poslovniPartnerKontaktID = z.gostID;
            d.fakturiraID = z.fakturiraID;
            d.nacinPlacanjaID = z.nacinPlacanjaID;
            d.valuta = z.valuta;
            d.korisnik = z.korisnik;
            const sales::dokumenti::SpremljeniDokument racun =
                sales::dokumenti::SpremiDokumentProdaje(conn, d, r.stavke);
            // Divides the failures in two: an exception before this line leaves the function as it
            // came, one after it is reworded below as a failed writing of the lines.
            zapisan = true;
            rezultat.id = racun.id;
            rezultat.broj = racun.broj;
            rezultat.iznos = static_cast<double>(racun.iznos);

            // The links need the keys of the single rows, so these are read back by the key of the
            // new document. The same transaction already sees them.
            const QStringList redovi = redoviRacuna(conn, racun.id);
            poveziSmjestaje(conn, z, r.veze, redovi, korak);
            rezultat.razlike << razlikeSmjestaja(conn, r, redovi);
            if (!z.dodatno.isEmpty())
                poveziDodatno(conn, z, racun.id, korak, rezultat);
        });
    } catch (const ERacunRecepcije&) {
        // The text of a refusal is already meant for the user and goes on unchanged. This handler
        // stands before the general one so that the refusal is not wrapped in a second message.
        throw;
    } catch (const std::exception& e) {
        if (!zapisan)
            throw;
        // Written once the transaction has ended, so the entry about the failure is not taken back
        // together with the document.
        framework::UpisiAktivnost(QStringLiteral("Recepcija"), QStringLiteral("Recepcija uvid"),
                                  QStringLiteral("Formiranje računa nije uspjelo (ostalo)"), QString());
        // korak names the step when one was under way; otherwise it is empty and its line is left
        // out, so the message goes from the heading straight to the text of the exception.
        throw ERacunRecepcije(QStringLiteral("Upis stavki nije uspio i formiranje dokumenta je prekinuto.") +
                              kCRLF + kCRLF + (korak.isEmpty() ? QString() : korak + kCRLF) +
                              ado::messageOf(e));
    }
    // Reached only when the transaction has gone through, so no entry names a bill that was taken
    // back.
    framework::UpisiAktivnost(
        QStringLiteral("Recepcija"), QStringLiteral("Recepcija uvid"), QStringLiteral("Formiranje računa"),
        QStringLiteral("Formiran račun broj: %1 od %2").arg(rezultat.broj).arg(datumTeksta(z.datum)));
    return rezultat;
}

} // namespace reception
