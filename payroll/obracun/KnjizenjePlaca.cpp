/*
 * Posts a payroll run to the general ledger as one voucher. Knjizi leads: it checks the date and,
 * through PravilaPotpuna, the user's posting rules, then opens a transaction, locks the run's row,
 * asks MjestaTroska about cost centres, takes a voucher number, inserts the voucher's header, has
 * the database function PlacaKnjiziObracun work on it, and stores the voucher's ID in the run.
 * That stored ID is what a later call reads as "already posted". A refusal leaves its text in
 * greska_ and returns an empty ID.
 */
#include "payroll/obracun/KnjizenjePlaca.h"

#include "framework/Upit.h"
#include "funkcije/Numeracija.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/Upiti.h"
#include "payroll/parametri/PostavkeKorisnika.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QDateTime>
#include <QStringList>

namespace payroll::obracun {

namespace {

// The signed-in user's uid, as his settings rows name him.
QString korisnik(ado::TADOConnection& c) {
    // The uid goes into the statements below as a bare number, without quotes.
    return QString::number(framework::UidKorisnika(c));
}

} // namespace

QString PorukaNisuDefiniranaPravila() {
    return QStringLiteral("Nisu definirana pravila knjiženja!\r\nMatični podaci > Postavke");
}

QString PorukaKnjizenjeZavrseno() {
    return QStringLiteral("Knjiženje je završeno.");
}

// The rules the run needs are set and name rows that still exist: the document kind, the
// description, the net pay's account and side with its cost's, and the pair of each other amount
// only when the run has that amount (the allowances' when one is posted by the rule, not by its
// wage kind's account). The switch of costs per cost centre may stay empty. A user who has no row
// yet starts with the installation's rules.
bool KnjizenjePlaca::PravilaPotpuna(const QString& obracunID) {
    // This has to come before the check below, which counts a user without a settings row as one
    // missing rule and so answers false.
    parametri::PripremiPostavkeKorisnika(conn_);
    const QString run = funkcije::GuidLiteral(obracunID);
    const QString zaglavlja = "FROM PlacaZaglavlja Z WHERE Z.ObracunID = " + run;
    // Gives the text of an SQL condition, run later as part of the big query. The code is matched
    // by its beginning, so "izMIO1" also takes longer codes that start so. An amount of 0.004
    // rounds to 0.00 and counts as absent.
    const auto doprinos = [&](const char* sifra) {
        return "EXISTS (SELECT 1 FROM PlacaDoprinosiPrometna D JOIN PlacaZaglavlja Z ON Z.ID = D.ZaglavljeID "
               "JOIN PlacaOsnovniDoprinosiStavke S ON S.ID = D.OsnovniDoprinosiStavkeID JOIN "
               "PlacaOsnovniDoprinosi B ON B.ID = S.ZaglavljeID WHERE Z.ObracunID = " +
               run + " AND B.Sifra LIKE '" + QLatin1String(sifra) + "%' AND round(D.IznosDoprinosa, 2) <> 0)";
    };
    // The same kind of condition over a column of the payrolls, null counting as 0. The column
    // name goes into the SQL unquoted, so pass literals only.
    const auto iznos = [&](const char* stupac) {
        return "EXISTS (SELECT 1 " + zaglavlja + " AND round(coalesce(Z." + QLatin1String(stupac) +
               ", 0), 2) <> 0)";
    };
    // Each row ties a condition to the stem of its rule names: "MIO1" becomes pkmio1kontoid,
    // pkmio1stranaid and the two cost names. The net has the condition true, so its four rules are
    // needed in each run.
    const struct {
        QString uvjet;
        const char* pravilo;
    } iznosi[] = {
        {QStringLiteral("true"), "Neto"},
        {doprinos("izMIO1"), "MIO1"},
        {doprinos("izMIO2"), "MIO2"},
        {doprinos("naZDRAVSTVENO"), "Zdravstveno"},
        {doprinos("naOZLJEDE"), "Nesreca"},
        {doprinos("naZAPOSLJAVANJE"), "Zaposljavanje"},
        {iznos("PorezIznos"), "Porez"},
        {iznos("PrirezIznos"), "Prirez"},
        {iznos("KrizniPorezIznos"), "PosebanPorez"},
    };
    // The names are in lower case because PostgreSQL folds unquoted column names so, and to_jsonb
    // below uses them as keys.
    QStringList potrebna{QStringLiteral("'pkdokumentid'"), QStringLiteral("'pkopis'")};
    for (const auto& i : iznosi) {
        const QString p = QStringLiteral("pk") + QString::fromLatin1(i.pravilo).toLower();
        // A CASE without ELSE gives NULL when the run lacks the amount. A NULL in the array
        // matches no key, so that rule may stay empty.
        potrebna << QStringLiteral("CASE WHEN %1 THEN '%2kontoid' END").arg(i.uvjet, p)
                 << QStringLiteral("CASE WHEN %1 THEN '%2stranaid' END").arg(i.uvjet, p)
                 << QStringLiteral("CASE WHEN %1 THEN '%2trosakkontoid' END").arg(i.uvjet, p)
                 << QStringLiteral("CASE WHEN %1 THEN '%2trosakstranaid' END").arg(i.uvjet, p);
    }
    const QString naknade =
        "EXISTS (SELECT 1 FROM PlacaStavke S JOIN PlacaZaglavlja Z ON Z.ID = S.ZaglavljeID JOIN "
        "PlacaVrsteZarada V ON V.ID = S.VrstaZaradeID WHERE Z.ObracunID = " +
        run + " AND V.Naknada = 1 AND V.KontoID IS NULL AND round(coalesce(S.NetoPlaca, 0), 2) <> 0)";
    // Allowances need an account and a side only; no cost pair is asked for.
    potrebna << QStringLiteral("CASE WHEN %1 THEN 'pknaknadekontoid' END").arg(naknade)
             << QStringLiteral("CASE WHEN %1 THEN 'pknaknadestranaid' END").arg(naknade);
    // The settings row is opened into key and value pairs, and the needed ones that are empty or
    // name no existing row are counted; 0 means complete. Both values go in by one arg call, so
    // percent signs inside the inserted conditions are not taken for placeholders.
    const QString sql =
        QStringLiteral("SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM PlacaPostavke WHERE UserID = %1) THEN 1 "
                       "ELSE (SELECT count(*) FROM (SELECT * FROM PlacaPostavke WHERE UserID = %1 ORDER BY "
                       "ID LIMIT 1) P, jsonb_each_text(to_jsonb(P)) e WHERE e.key = ANY (ARRAY[%2]::text[]) "
                       "AND (coalesce(e.value, '') = '' OR (e.key LIKE "
                       "'%kontoid' AND NOT EXISTS (SELECT 1 FROM KontniPlan K WHERE K.ID::text = e.value)) "
                       "OR (e.key LIKE '%stranaid' AND NOT EXISTS (SELECT 1 FROM Strane S WHERE S.ID::text "
                       "= e.value)) OR (e.key = 'pkdokumentid' AND NOT EXISTS (SELECT 1 FROM "
                       "FinancijskoDokumentiKnjizenja D WHERE D.ID::text = e.value)))) END")
            .arg(korisnik(conn_), potrebna.join(QStringLiteral(", ")));
    return conn_.ExecuteScalar(sql).toInt() == 0;
}

// With costs per cost centre every employee of the run has one; else the message names those
// without, by surname and name.
bool KnjizenjePlaca::MjestaTroska(const QString& obracunID) {
    // The max with coalesce gives 0 for a user without a settings row, which ends the check with
    // true.
    if (conn_
            .ExecuteScalar(QStringLiteral("SELECT coalesce(max(PKKnjizenjeTroskovaPoMjestuTroska), 0) FROM "
                                          "PlacaPostavke WHERE UserID = %1")
                               .arg(korisnik(conn_)))
            .toInt() != 1)
        return true;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT K.Ime, K.Prezime FROM PlacaZaglavlja Z JOIN KadrovskaDjelatnici K ON K.ID = "
                  "Z.DjelatnikID WHERE Z.ObracunID = " +
                  funkcije::GuidLiteral(obracunID) + " AND Z.RadnaOrganizacijaID = " +
                  funkcije::GuidLiteral(ro_) + " AND K.MjestoTroskaID IS NULL ORDER BY K.Prezime, K.Ime");
    q.Open();
    if (q.Eof())
        return true;
    QString poruka = QStringLiteral("Nisu definirana mjesta troška za sve djelatnike.");
    for (; !q.Eof(); q.Next())
        poruka +=
            funkcije::kCRLF + q.FieldByName("Ime").AsString() + ' ' + q.FieldByName("Prezime").AsString();
    // The message is set on refusal only, since Knjizi treats any text in greska_ as a refusal.
    greska_ = poruka;
    return false;
}

QString KnjizenjePlaca::UpitObracuna() const {
    // Returns the statement only. The ID stands first, where Napuni expects the key. The order
    // uses the year, month and number, as the dates are already text here: run 2 of March comes
    // before run 1 of March.
    return "SELECT O.ID::text, to_char(O.DatumObracuna, 'DD.MM.YYYY'), O.GodinaObracuna, O.MjesecObracuna, "
           "O.BrojObracunaUGodini, to_char(O.DatumIsplate, 'DD.MM.YYYY') FROM PlacaObracunParametri O JOIN "
           "PlacaVrsteDohotka V ON V.ID = O.VrstaDohotkaID AND V.Naziv = 'Plaća' WHERE O.RadnaOrganizacijaID "
           "= " +
           funkcije::GuidLiteral(ro_) +
           " ORDER BY O.GodinaObracuna DESC, O.MjesecObracuna DESC, O.BrojObracunaUGodini DESC";
}

QDate KnjizenjePlaca::DatumKnjizenja(const QString& obracunID) {
    // From 15.02.2024 the month's start is 01.02., a month later 01.03., a day less 29.02.2024. An
    // empty result parses to an invalid date, which Knjizi refuses.
    const QString d = funkcije::TekstIliPrazno(
        conn_,
        "SELECT (date_trunc('month', DatumObracuna) + interval '1 month' - interval '1 day')::date::text "
        "FROM PlacaObracunParametri WHERE ID = " +
            funkcije::GuidLiteral(obracunID));
    return QDate::fromString(d, Qt::ISODate);
}

QString KnjizenjePlaca::Knjizi(const QString& obracunID, const QDate& datum) {
    // Old text must go first: the checks inside the transaction read an empty greska_ as "no
    // refusal so far".
    greska_.clear();
    if (!datum.isValid()) {
        greska_ = QStringLiteral("Datum knjiženja nije ispravan.");
        return {};
    }
    if (!PravilaPotpuna(obracunID)) {
        greska_ = PorukaNisuDefiniranaPravila();
        return {};
    }
    const QString run = funkcije::GuidLiteral(obracunID);
    conn_.BeginTrans();
    try {
        // The run is held to the end: a second posting of it waits, then finds it posted.
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        // The lock names O alone because PostgreSQL does not allow FOR UPDATE on the optional side
        // of a LEFT JOIN.
        q.SQL.SetText("SELECT O.FinancijskoZaglavljeID::text AS Temeljnica, F.Broj, (SELECT count(*) FROM "
                      "PlacaZaglavlja Z WHERE Z.ObracunID = O.ID) AS Djelatnika FROM PlacaObracunParametri O "
                      "LEFT JOIN FinancijskoZaglavlja F ON F.ID = O.FinancijskoZaglavljeID WHERE O.ID = " +
                      run + " AND O.RadnaOrganizacijaID = " + funkcije::GuidLiteral(ro_) +
                      " FOR UPDATE OF O");
        q.Open();
        // The first reason found wins: no such run in this entity, already posted, no employees.
        if (q.Eof())
            greska_ = QStringLiteral("Obračun ne postoji.");
        else if (!q.FieldByName("Temeljnica").IsNull())
            greska_ = QStringLiteral("Obračun je već proknjižen (temeljnica broj %1).")
                          .arg(q.FieldByName("Broj").AsString());
        else if (q.FieldByName("Djelatnika").AsInteger() == 0)
            greska_ = QStringLiteral("U obračunu nema djelatnika.");
        // Closing the query does not release the run's row; the lock belongs to the transaction.
        q.Close();
        // MjestaTroska is asked only when nothing was refused before, so it cannot replace an
        // earlier message.
        if (!greska_.isEmpty() || !MjestaTroska(obracunID)) {
            conn_.RollbackTrans();
            return {};
        }
        // The same first row by ID that PravilaPotpuna examined, so the document kind is one that
        // exists.
        const QString dokument = funkcije::TekstIliPrazno(
            conn_,
            QStringLiteral("SELECT PKDokumentID::text FROM PlacaPostavke WHERE UserID = %1 ORDER BY ID "
                           "LIMIT 1")
                .arg(korisnik(conn_)));
        const int broj = funkcije::DajSljedeciBrojDokumenta(
            conn_, ro_, dokument, QStringLiteral("Financijsko"), {}, QDateTime(datum, QTime()), {});
        if (broj <= 0) {
            conn_.RollbackTrans();
            greska_ = QStringLiteral("Broj temeljnice nije moguće odrediti.");
            return {};
        }
        // The ID is made here because the header, the posting function, the run's mark and the
        // return value all need it.
        const QString temeljnica = funkcije::NoviGUID();
        conn_.Execute("INSERT INTO FinancijskoZaglavlja (ID, Broj, Datum, DokumentKnjizenjaID, "
                      "RadnaOrganizacijaID) VALUES (" +
                      funkcije::GuidLiteral(temeljnica) + ", " + QString::number(broj) + ", " +
                      funkcije::DatumLiteral(datum) + ", " + funkcije::GuidLiteral(dokument) + ", " +
                      funkcije::GuidLiteral(ro_) + ")");
        // The header is inserted before this call, which gets its ID. The function's result is not
        // read; a failure arrives as an exception.
        conn_.ExecuteScalar("SELECT PlacaKnjiziObracun(" + run + ", " + funkcije::GuidLiteral(temeljnica) +
                            ")");
        conn_.Execute("UPDATE PlacaObracunParametri SET FinancijskoZaglavljeID = " +
                      funkcije::GuidLiteral(temeljnica) + " WHERE ID = " + run);
        conn_.CommitTrans();
        return temeljnica;
    } catch (const ado::EDatabaseError& e) {
        // A database error becomes the message, while any other exception is rolled back and
        // passed on to the caller.
        conn_.RollbackTrans();
        greska_ = e.message();
        return {};
    } catch (...) {
        conn_.RollbackTrans();
        throw;
    }
}

} // namespace payroll::obracun
