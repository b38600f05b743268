/*
 * Creates, changes and deletes program users over one borrowed database connection, leaving the
 * writes mostly to database functions. Refusals and most wrapped server errors leave as
 * std::runtime_error with a text ready for the screen. Adding and deleting ask first whether the
 * caller owns the database, then change the user's rows inside one transaction. The server login
 * stands apart from that transaction: it is made before it starts and dropped after it commits, so
 * a failure on either side is undone by hand or reported on its own.
 */
#include "admin/AdministracijaKorisnika.h"

#include "framework/Upit.h"
#include "funkcije/Korisnici.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <stdexcept>

namespace admin {

namespace {

// toStdString gives UTF-8, so what() carries UTF-8 bytes and whoever shows the message must decode
// it as such, the way bezLozinke does.
std::runtime_error odbijeno(const QString& tekst) {
    return std::runtime_error(tekst.toStdString());
}

// The server's text with the password hidden; an empty password hides nothing (replacing the
// empty text would put the mask between every two letters).
QString bezLozinke(const std::exception& e, const QString& lozinka) {
    QString tekst = QString::fromUtf8(e.what());
    // The mask has six asterisks whatever the password's length: with the password "tajna", a
    // server text holding 'tajna' comes out holding '******'. The match is exact, letter case
    // included.
    return lozinka.isEmpty() ? tekst : tekst.replace(lozinka, QStringLiteral("******"));
}

// Logins are made, brought back and dropped by the set-up's routines that only the database's
// owner calls: a holder of the users' right who is not the owner sets the rights of the users
// there are, and is told so before anything is written.
const char* const kKorisnikeDodajeVlasnik =
    "Korisnike dodaje i briše samo administrator programa (vlasnik baze podataka).\r\n\r\n"
    "Pravo ažuriranja korisnika omogućuje izmjenu prava postojećih korisnika.";

// to_regclass returns NULL for a name it cannot find instead of raising an error, so a missing
// table is simply false here and does not abort a transaction that is open.
bool tablicaPostoji(ado::TADOConnection& conn, const QString& tablica) {
    return !conn.ExecuteScalar("SELECT to_regclass(" + rtl::QuotedStr(tablica.toLower()) + ")").isNull();
}

// 'MEMBER' holds for the owner role itself and for direct or indirect members of it. session_user
// is the role that logged in, so a SET ROLE on the connection does not change the answer. The cast
// to int makes the result comparable with 1.
bool vlasnikBaze(ado::TADOConnection& conn) {
    return conn.ExecuteScalar("SELECT pg_has_role(session_user, (SELECT datdba FROM pg_database WHERE "
                              "datname = current_database()), 'MEMBER')::int")
               .toInt() == 1;
}

} // namespace

QString SamoVlasnikDodajeKorisnike() {
    return QString::fromUtf8(kKorisnikeDodajeVlasnik);
}

// Built on the first call and shared afterwards, so the reference stays valid. The list is also
// what PostaviPravo accepts: a column missing here cannot be set through it. Entries without a
// third value land on the page "Prava", the default in OpcePravo. A flag that is on does not have
// to be a grant: the entries captioned "Onemogući" take something away from the user.
const QList<OpcePravo>& OpcaPrava() {
    static const QList<OpcePravo> prava = {
        {"RadneOrganizacije", "Ažuriranje poslovnih subjekata"},
        {"Postavke", "Ažuriranje postavki"},
        {"Korisnici", "Ažuriranje korisnika"},
        {"VracanjeSigurnosneKopije", "Vraćanje sigurnosne kopije"},
        {"PreuzimanjeNoveVerzije", "Preuzimanje nove verzije"},
        {"PrikazLogPolja", "Prikaz log polja"},
        {"PrikazEvidencijeAktivnosti", "Prikaz evidencije aktivnosti"},
        {"IzvrsavanjeUpita", "Izvršavanje SQL upita"},
        {"InicijalizacijaPodataka", "Inicijalizacija podataka"},
        {"KontrolaStatusaDokumenata", "Kontrola statusa dokumenata"},
        {"MaticniPodaci", "Ažuriranje matičnih podataka"},
        {"VazniMaticniIFiskalniPodaci", "Ažuriranje važnih matičnih  i fiskalnih podataka"},
        {"DodatnaKontrolaStatusaDokumenata", "Dodatna kontrola statusa dokumenata", "Ovlasti"},
        {"Faksimil_Ukljuci", "Omogući ispis faksimila na dokumentima", "Ovlasti"},
        {"POSNeDozvoliUnosKolicine", "Onemogući unos količine u minusu (storniranje)", "POS blagajna"},
        {"POSNeDozvoliUnosPopusta", "Onemogući unos popusta/rabata po stavci", "POS blagajna"},
        {"POSDozvoliUnosPopust1NaRacun", "Omogući unos popusta 1 na cijeli račun", "POS blagajna"},
        {"POSDozvoliUnosPopust2NaRacun", "Omogući unos popusta 2 na cijeli račun", "POS blagajna"},
        {"POSNeDozvoliUnosCijene", "Onemogući unos/promjenu prodajne cijene", "POS blagajna"},
        {"POSNeDozvoliUnosIznosa", "Onemogući unos/promjenu prodajnog iznosa", "POS blagajna"},
        {"POSOnemoguciPromjenuNacinaIdentifikacije", "Onemogući promjenu načina identifikacije djelatnika",
         "POS blagajna"},
        {"POSOnemoguciIspisKopijeRacuna", "Onemogući ispis kopije računa", "POS blagajna"},
        {"POSOnemoguciUvidUEvidencijuRacuna", "Onemogući uvid u Evidenciju računa", "POS blagajna"},
        {"POSOmoguciBrisanjeStavkeNarudzbe", "Omogući brisanje stavke narudžbe", "POS blagajna"},
        {"POSNeDozvoliPonistiUnos", "Onemogući prekid/odustajanje od unosa stavki računa", "POS blagajna"},
        {"POSNeDozvoliPregledStanjaZaliha", "Onemogući pregled/uvid u stanje zaliha", "POS blagajna"},
        {"PlaceIzmjenaObracuna", "Izmjena obračuna plaća", "Plaće"},
        {"RobnoOmoguciPreracunZbogKorekcije", "Omogući preračun dokumenata zbog korekcije cijena", "Robno"},
        {"RobnoDozvoliOdlazakRobeUMinus", "Dozvoli odlazak robe u minus", "Robno"},
        {"RobnoOmoguciKorekcijuRazduzenjaRepromaterijala", "Omogući korekciju razduženja repromaterijala",
         "Robno"},
        {"NeUvidNabavneCijene", "Ne dozvoli uvid u nabavne cijene artikala /robe /proizvoda", "Robno"},
    };
    return prava;
}

// PostaviPravoModula compares with these words letter for letter: "Pristup" is accepted, "pristup"
// is refused.
const QStringList& OperacijeModula() {
    static const QStringList op = {"Pristup", "Dodavanje", "Izmjena", "Brisanje", "Pregled"};
    return op;
}

// ObrisiKorisnika puts these names into DELETE statements without quotes and filters on UserID, so
// an entry must be a plain table name with that column. A table the database lacks is skipped
// there.
const QStringList& TablicePostavkiKorisnika() {
    static const QStringList t = {"Postavke",
                                  "BlagajnaPostavke",
                                  "POSBlagajnaPostavke",
                                  "FakturiranjePostavke",
                                  "FinancijskoPostavke",
                                  "KamatePostavke",
                                  "NeprofitnoPostavke",
                                  "ObrtniciPostavke",
                                  "PlacaPostavke",
                                  "SkladisnoPostavke",
                                  "ProizvodnjaPostavke",
                                  "NabavaPostavke"};
    return t;
}

// Asks the server on each call; nothing is remembered between calls.
bool AdministracijaKorisnika::DodajeKorisnike() {
    return vlasnikBaze(conn_);
}

// 0 stands for "no such user", and both adding and deleting branch on it.
int AdministracijaKorisnika::UidKorisnika(const QString& ime) {
    const QVariant v = conn_.ExecuteScalar("SELECT uid FROM sysusers WHERE name = " + rtl::QuotedStr(ime));
    return v.isNull() ? 0 : v.toInt();
}

// The order matters: the owner check, then the existing login, then bringing back or making the
// login, then the uid, and last the rows in a transaction. The login exists before BeginTrans, so
// a rollback alone does not remove it and the catch block at the end has to.
int AdministracijaKorisnika::DodajKorisnika(const QString& ime, const QString& lozinka) {
    // The literal carries its own quotes, so the messages built with it show the name quoted as
    // well.
    const QString imeLit = rtl::QuotedStr(ime);
    if (!vlasnikBaze(conn_)) {
        // A caller without the users' right gets the database's own refusal from this call. One
        // who has the right passes it and reaches the owner-only text on the next line.
        conn_.Execute("SELECT ProvjeriPravoKorisnika()");
        throw odbijeno(SamoVlasnikDodajeKorisnike());
    }
    // Taken before anything changes and used again in the catch block to tell whether the login
    // was made here, so it must not be read anew later on.
    const bool login = funkcije::LoginPostoji(conn_, ime);
    // A login that is already a user of this database ends here. A login without a user here may
    // be brought back below, and a name without a login gets a new one.
    if (login && funkcije::KorisnikBazePostoji(conn_, ime))
        throw odbijeno("Korisnik " + imeLit + " već postoji u bazi i ima login na serveru!");
    bool vracen = false;
    // The count is 1 only for a role whose description names this database: in a database called
    // firma that is welmo:firma. A login marked for another database, or without a description, is
    // not taken over here.
    if (login && UidKorisnika(ime) == 0 &&
        conn_.ExecuteScalar("SELECT count(*) FROM pg_roles WHERE rolname = " + imeLit +
                            " AND shobj_description(oid, 'pg_authid') = 'welmo:' || current_database()")
                .toInt() == 1) {
        // This database's login, taken out of it when it was deleted here: it comes back.
        try {
            conn_.Execute("SELECT welmo_uprava.prikljucikorisnika(" + imeLit + ")");
            vracen = true;
        } catch (const std::exception& e) {
            throw odbijeno(
                "Neuspjelo vraćanje logina u bazu:\r\n\r\nSELECT welmo_uprava.prikljucikorisnika(" + imeLit +
                ")\r\n\r\n" + QString::fromUtf8(e.what()));
        }
    }
    // The password is used in this branch alone; for a login that already exists the given one is
    // passed nowhere.
    if (!login) {
        try {
            funkcije::KreirajLogin(conn_, ime, lozinka);
        } catch (const std::exception& e) {
            throw odbijeno("Neuspjelo formiranje logina na serveru:\r\n\r\nSELECT KreirajKorisnika(" +
                           imeLit + ", '******')\r\n\r\n" + bezLozinke(e, lozinka));
        }
    }
    // Read after the login is in place, because the rights and settings rows are keyed by this
    // number. With 0 there is nothing to key them by, so the work stops before the transaction.
    const int uid = UidKorisnika(ime);
    if (uid == 0)
        throw odbijeno("Nije uspio dohvat podataka za korisnika: " + ime +
                       ".\r\n\r\n[SELECT uid, name FROM sysusers WHERE name = " + imeLit +
                       "]\r\n\r\nZatvorite i ponovo otvorite žuriranje korisnika.");
    const QString u = QString::number(uid);
    conn_.BeginTrans();
    try {
        // The rights and the settings rows (their period the current year) through the
        // database's functions, which check the administrator's right.
        conn_.Execute("SELECT UpisiPravaNovogKorisnika(" + u + ", " + imeLit + ")");
        // Runs on the same connection, hence inside this transaction: a failure here takes the
        // rights row back too.
        UpisiPostavke(uid);
        conn_.CommitTrans();
    } catch (...) {
        // The rollback has to come first: PostgreSQL refuses further statements in a failed
        // transaction, and so would refuse the cleanup of the login below.
        conn_.RollbackTrans();
        // A login left without its rights row would connect as a user the rights' holds do not
        // know: the login made here goes again, the one brought back leaves the database again.
        // The failure reported is the rights' own.
        try {
            // Three outcomes: a login made here is dropped, one brought back here is detached, and
            // one that was already attached is left alone.
            if (!login)
                conn_.Execute("SELECT welmo_uprava.obrisikorisnika(" + imeLit + ")");
            else if (vracen)
                conn_.Execute("SELECT welmo_uprava.odvojikorisnika(" + imeLit + ")");
        } catch (const std::exception&) {
        }
        // The inner catch has ended by now, so this passes on the failure of the rows and not that
        // of the cleanup.
        throw;
    }
    return uid;
}

// Opens no transaction of its own: within DodajKorisnika it belongs to the one there, and called
// alone it is a single statement.
void AdministracijaKorisnika::UpisiPostavke(int uid) {
    conn_.Execute("SELECT UpisiPostavkeKorisnika(" + QString::number(uid) + ")");
}

// The name is matched against OpcaPrava without regard to letter case, so "postavke" passes as
// "Postavke". An unknown name throws before any SQL is sent. The exception is
// std::invalid_argument, which a handler for std::runtime_error does not catch, unlike the
// refusals meant for the screen.
void AdministracijaKorisnika::PostaviPravo(int uid, const QString& stupac, bool ukljuceno) {
    bool poznato = false;
    for (const OpcePravo& p : OpcaPrava())
        poznato = poznato || stupac.compare(QLatin1String(p.stupac), Qt::CaseInsensitive) == 0;
    if (!poznato)
        throw std::invalid_argument("unknown right " + stupac.toStdString());
    conn_.Execute("SELECT PostaviPravoKorisnika(" + QString::number(uid) + ", " + rtl::QuotedStr(stupac) +
                  ", " + (ukljuceno ? "true" : "false") + ")");
}

// Only the operation is checked here. The module name goes to the database function as it was
// given, as a quoted literal.
void AdministracijaKorisnika::PostaviPravoModula(int uid, const QString& modul, const QString& operacija,
                                                 bool ukljuceno) {
    if (!OperacijeModula().contains(operacija))
        throw std::invalid_argument("unknown operation " + operacija.toStdString());
    // A module added after the user was made gets its row there.
    conn_.Execute("SELECT PostaviPravoModulaKorisnika(" + QString::number(uid) + ", " +
                  rtl::QuotedStr(modul) + ", " + rtl::QuotedStr(operacija) + ", " +
                  (ukljuceno ? "true" : "false") + ")");
}

// The owner is answered without a query. For others pg_auth_members lists direct memberships, so a
// role that reaches welmo_tajne through another role counts as not having it.
bool AdministracijaKorisnika::PristupTajnama(const QString& ime) {
    if (ime.compare(QLatin1String("dbo"), Qt::CaseInsensitive) == 0)
        return true;
    return conn_
               .ExecuteScalar("SELECT count(*) FROM pg_auth_members m JOIN pg_roles r ON r.oid = m.roleid "
                              "JOIN pg_roles u ON u.oid = m.member WHERE r.rolname = 'welmo_tajne' AND "
                              "u.rolname = " +
                              rtl::QuotedStr(ime))
               .toInt() > 0;
}

void AdministracijaKorisnika::PostaviPristupTajnama(const QString& ime, bool ukljuceno) {
    // When the state already fits, no statement is sent, so saving an unchanged user does not run
    // into the owner-only refusal.
    if (ime.compare(QLatin1String("dbo"), Qt::CaseInsensitive) == 0 || PristupTajnama(ime) == ukljuceno)
        return;
    // The role's name goes into the statement as the server quotes an identifier.
    const QString naredba =
        conn_
            .ExecuteScalar(QStringLiteral("SELECT format('%1 welmo_tajne %2 %I', ")
                               .arg(ukljuceno ? "GRANT" : "REVOKE", ukljuceno ? "TO" : "FROM") +
                           rtl::QuotedStr(ime) + ")")
            .toString();
    // Any server error gets the owner-only explanation, with the server's own text after it to
    // show the actual cause. For a user ana the statement is GRANT welmo_tajne TO ana, or REVOKE
    // welmo_tajne FROM ana when switching off.
    try {
        conn_.Execute(naredba);
    } catch (const std::exception& e) {
        throw odbijeno("Pristup pohranjenim lozinkama vanjskih servisa korisniku " + ime +
                       " može dodijeliti ili oduzeti samo vlasnik baze podataka.\r\n\r\n" +
                       QString::fromUtf8(e.what()));
    }
}

// All the refusals stand before BeginTrans, so a refused call changes nothing. The login is
// dropped after the commit, so a failed drop leaves the rows deleted.
void AdministracijaKorisnika::ObrisiKorisnika(const QString& ime) {
    if (ime.compare(QLatin1String("dbo"), Qt::CaseInsensitive) == 0)
        throw odbijeno("Ne možete obrisati [dbo] korisnika!");
    // Compares the uid of this connection with the one the name has in sysusers, and leaves uid 1
    // out of the test. The qualified call is needed because the member function UidKorisnika hides
    // the one in framework.
    if (conn_
            .ExecuteScalar("SELECT count(*) FROM sysusers WHERE uid <> 1 AND uid = " +
                           QString::number(framework::UidKorisnika(conn_)) +
                           " AND name = " + rtl::QuotedStr(ime))
            .toInt() > 0)
        throw odbijeno("Ne možete obrisati korisnika pod kojim ste trenutno prijavljeni!");
    // pg_stat_activity covers the whole server, so a session of this user in another database also
    // stops the deletion.
    if (conn_.ExecuteScalar("SELECT count(*) FROM pg_stat_activity WHERE usename = " + rtl::QuotedStr(ime))
            .toInt() > 0)
        throw odbijeno(
            "Taj korisnik je još uvijek prijavljen na SQL serveru!\r\nPokušajte brisanje nakon što "
            "ponovo pokrenete Welmo.");
    // A name that is not a user of this database ends quietly, and a login of that name on the
    // server is left as it is.
    const int uid = UidKorisnika(ime);
    if (uid == 0)
        return;
    const QString u = QString::number(uid);
    // The users right first: a user without it is told so, not refused by the first settings
    // table that the module rights hold.
    conn_.Execute("SELECT ProvjeriPravoKorisnika()");
    if (!vlasnikBaze(conn_))
        throw odbijeno(SamoVlasnikDodajeKorisnike());
    conn_.BeginTrans();
    try {
        // Each table is looked up first, because a DELETE on a missing one would fail and
        // PostgreSQL would then refuse the rest of the transaction.
        for (const QString& t : TablicePostavkiKorisnika())
            if (tablicaPostoji(conn_, t))
                conn_.Execute("DELETE FROM " + t + " WHERE UserID = " + u);
        conn_.Execute("SELECT ObrisiPravaKorisnika(" + u + ")");
        // Without the login the REVOKE would name a role that does not exist and fail, and the
        // user's rows could not be deleted.
        if (funkcije::LoginPostoji(conn_, ime)) {
            // Two steps: the inner query has the server build the REVOKE with both names quoted as
            // identifiers, and the outer call runs the text that comes back.
            conn_.Execute(conn_
                              .ExecuteScalar("SELECT format('REVOKE ALL ON DATABASE %I FROM %I', "
                                             "current_database(), " +
                                             rtl::QuotedStr(ime) + "::text)")
                              .toString());
            // A program user connects through this database's group of users: he leaves it with
            // his rows, so a login the server then keeps (its drop refused) no longer comes in
            // without rights.
            conn_.Execute("SELECT welmo_uprava.odvojikorisnika(" + rtl::QuotedStr(ime) +
                          ") WHERE welmo_uprava.jekorisnikprograma(" + rtl::QuotedStr(ime) + ")");
        }
        conn_.CommitTrans();
    } catch (...) {
        conn_.RollbackTrans();
        throw;
    }
    if (!funkcije::LoginPostoji(conn_, ime))
        return;
    // A login that other databases still use is only detached from this one; otherwise it is
    // dropped.
    const bool ostaje = funkcije::LoginImaKorisnikeUBazama(conn_, ime);
    const QString naredba = "SELECT welmo_uprava." + QString(ostaje ? "odvojikorisnika" : "obrisikorisnika") +
                            "(" + rtl::QuotedStr(ime) + ")";
    // The rows are already committed here, so the message says that the user is gone and only the
    // login stayed. It includes the statement so that it can be run by hand.
    try {
        conn_.Execute(naredba);
    } catch (const std::exception& e) {
        throw odbijeno("Korisnik je uklonjen iz baze, ali njegov login nije obrisan sa servera:\r\n\r\n" +
                       naredba + "\r\n\r\n" + QString::fromUtf8(e.what()));
    }
}

void AdministracijaKorisnika::PromijeniLozinku(const QString& ime, const QString& lozinka) {
    if (!funkcije::LoginPostoji(conn_, ime))
        throw odbijeno("Korisnik postoji u bazi ali nema odgovarajući login na serveru pa ga prvo uklonite i "
                       "zatim ponovo formirajte.");
    const QString imeLit = rtl::QuotedStr(ime);
    // Computing the verifier lies inside the try as well, so an error from it is masked by
    // bezLozinke like one from the server.
    try {
        // The password's verifier as a bound value: the password itself never leaves the program.
        const QString verifikator = funkcije::VerifikatorLozinke(conn_, ime, lozinka);
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText("SELECT welmo_uprava.promijenilozinkukorisnika(:Ime, :Lozinka)");
        q.Parameters.ParamByName("Ime").SetValue(ime, ado::ftString);
        q.Parameters.ParamByName("Lozinka").SetValue(verifikator, ado::ftString);
        q.Open();
    } catch (const std::exception& e) {
        throw odbijeno("Neuspjela promjena lozinke:\r\n\r\nSELECT welmo_uprava.promijenilozinkukorisnika(" +
                       imeLit + ", '******')\r\n\r\n" + bezLozinke(e, lozinka));
    }
}

void AdministracijaKorisnika::PostaviIdentifikacijuStatusa(int uid, const QString& lozinka) {
    // size() counts UTF-16 units: a text of 15 passes and one of 16 is refused before the database
    // is asked.
    if (lozinka.size() > 15)
        throw odbijeno("Lozinka za dodatnu identifikaciju može imati najviše 15 znakova.");
    // Its digest, bound: the password itself never leaves the program.
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT PostaviIdentifikacijuStatusaKorisnika(:Korisnik, :Sazetak)");
    q.Parameters.ParamByName("Korisnik").SetValue(uid, ado::ftInteger);
    q.Parameters.ParamByName("Sazetak").SetValue(funkcije::SazetakIdentifikacije(lozinka), ado::ftString);
    q.Open();
}

void AdministracijaKorisnika::PostaviRazinuPristupa(int uid, const QString& pristupID) {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // An empty text becomes NULL before the cast; cast directly, it would be refused as an invalid
    // uuid.
    q.SQL.SetText("SELECT PostaviRazinuPristupaKorisnika(:Korisnik, CAST(NULLIF(:Pristup, '') AS uuid))");
    q.Parameters.ParamByName("Korisnik").SetValue(uid, ado::ftInteger);
    // The key may come with or without braces. The copy is needed because remove changes the
    // string it is called on.
    q.Parameters.ParamByName("Pristup").SetValue(QString(pristupID).remove('{').remove('}'), ado::ftString);
    q.Open();
}

// A user without a Prava row and one whose level is NULL both come out as an empty string.
QString AdministracijaKorisnika::RazinaPristupa(int uid) {
    return conn_
        .ExecuteScalar("SELECT UredskoPristupInformacijamaID::text FROM Prava WHERE UserID = " +
                       QString::number(uid))
        .toString();
}

// NULL and an empty text both count as no identification, and so does a missing Prava row.
bool AdministracijaKorisnika::ImaIdentifikacijuStatusa(int uid) {
    return conn_
               .ExecuteScalar("SELECT count(*) FROM Prava WHERE UserID = " + QString::number(uid) +
                              " AND coalesce(IdentifikacijaKodPromjeneStatusaDokumenta, '') <> ''")
               .toInt() > 0;
}

} // namespace admin
