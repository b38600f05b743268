#pragma once

// Program users: a login role made through KreirajKorisnika (the database's one way of making
// users: a plain login, member of welmo_program), its rights row in Prava, one PravaModuli row
// per module and an empty row in every per-user settings table. The administrator needs no
// right to create roles.

#include <QList>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace admin {

// A right or switch of a user (column of Prava) with its page and caption on the users screen.
struct OpcePravo {
    const char* stupac;
    const char* natpis;
    const char* stranica = "Prava";
};
const QList<OpcePravo>& OpcaPrava();

// The five operations of a module right, in the order of the module grid.
const QStringList& OperacijeModula();

// The per-user settings tables, in the order a new user gets a row in each (the database's
// UpisiPostavkeKorisnika makes them).
const QStringList& TablicePostavkiKorisnika();

// The refusal of adding or deleting a user by anyone but the database's owner, whose set-up
// routines alone make, bring back and drop the logins.
QString SamoVlasnikDodajeKorisnike();

class AdministracijaKorisnika {
public:
    explicit AdministracijaKorisnika(ado::TADOConnection& conn) : conn_(conn) {}

    // Whether the connection adds and deletes users: the database's owner (or a member of him).
    bool DodajeKorisnike();

    // Makes the login (when missing) and the user's rows; returns the user's uid. Refuses with
    // the screen's messages: a user who exists with a login, a bad name or password. When the
    // rows fail, the login made (or brought back) here is taken away again. Only the database's
    // owner adds and deletes users: a holder of the users' right is told so, a user without it
    // refused by the database ("Nemate pravo ažuriranja korisnika.").
    int DodajKorisnika(const QString& ime, const QString& lozinka);

    // The user's rows of the settings tables he lacks, their period the current year (the
    // database's function: also for a holder of the users' right without the modules' rights).
    void UpisiPostavke(int uid);

    // Sets a general right (a column of OpcaPrava) and the module rights of the user.
    void PostaviPravo(int uid, const QString& stupac, bool ukljuceno);
    void PostaviPravoModula(int uid, const QString& modul, const QString& operacija, bool ukljuceno);

    // Removes the user's rows and takes away its right to connect to this database (in the same
    // transaction, with its place in the database's group of users); then, when
    // no other database of the server still has it as a user, drops its login (through the
    // set-up's function, which drops only a program user's login), so the name can be made
    // again. Refuses "dbo", the logged-in user, a user with an open connection and a caller who
    // is not the owner; a login
    // that could not be dropped is reported after the rows are gone.
    void ObrisiKorisnika(const QString& ime);

    // Sets a new password of an existing user's login; refuses a user without a login.
    void PromijeniLozinku(const QString& ime, const QString& lozinka);

    // Sets (an empty text removes) the user's identification for clearing a document's status
    // under the additional status control; the server keeps only its digest.
    void PostaviIdentifikacijuStatusa(int uid, const QString& lozinka);
    // Whether the user has such an identification.
    bool ImaIdentifikacijuStatusa(int uid);

    // Sets the user's access level to the office registry's information (a row of
    // UredskoPristupiInformacijama; empty: none), which decides the registry's cases and acts he
    // reads. The database refuses a caller without the right to administer users.
    void PostaviRazinuPristupa(int uid, const QString& pristupID);
    // The user's access level (its row's key), empty when none.
    QString RazinaPristupa(int uid);

    // Whether the user may read the stored credentials of outside services (the fiscal
    // certificate's password, the e-mail account, the web services): a member of welmo_tajne,
    // which a cashier who fiscalizes needs. Only the database owner grants or revokes it; the
    // owner itself ("dbo") always may and is left as it is.
    bool PristupTajnama(const QString& ime);
    void PostaviPristupTajnama(const QString& ime, bool ukljuceno);

    // uid of the database user, 0 when none.
    int UidKorisnika(const QString& ime);

private:
    ado::TADOConnection& conn_;
};

} // namespace admin
