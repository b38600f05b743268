#pragma once

// The staff's sign-in log (FakturiranjePrijavaOdjavaDjelatnika, one row per stay: Odjava stays
// empty while the member is signed in) and the identification of a member at a till. A
// credential (the till password or the card code) reaches the database only as a statement
// parameter and is never shown or logged.

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace funkcije {

struct DjelatnikPrijave {
    QString ID;
    QString Naziv;
    QString Ime;
    bool valjan() const { return !ID.isEmpty(); }
};

struct OtvorenaPrijava {
    QString ID;          // the log row
    QString DjelatnikID; // the member
    QString Naziv;
    QDateTime Prijava;
};

// What the identification dialog's sign-in and sign-out buttons did.
struct IshodPrijave {
    bool upisano = false; // a log row was written
    QString djelatnikID;  // the member the entry named (empty when none or refused)
    QString poruka;       // the message shown
};

class PrijavaDjelatnika {
public:
    explicit PrijavaDjelatnika(ado::TADOConnection& conn);

    // Members who may sign in here: OIB set, a credential set, not inactive; by Naziv.
    QList<DjelatnikPrijave> DjelatniciZaPrijavu();
    // Open sign-ins of all entities, newest first, then by name.
    QList<OtvorenaPrijava> OtvorenePrijave();
    // Member -> the newest open sign-in row of that member.
    QMap<QString, QString> PRDjelatnici();

    // The member whose card code matches among those who may sign in; none when no match.
    DjelatnikPrijave DjelatnikPoKartici(const QString& kod);
    // A swipe: signs the card's owner out of the newest open stay, or in; the info text
    // ("Ana Horvat je prijavljen.") or empty when the card matches nobody or the save failed.
    QString MagnetniIdentifikator(const QString& kod, const QString& radnaOrganizacijaID);
    // Empty when the password is the member's till password, else the message.
    QString ProvjeraLozinke(const QString& djelatnikID, const QString& lozinka);
    // A new stay of the member; false when the save failed.
    bool Prijavi(const QString& djelatnikID, const QString& radnaOrganizacijaID);
    // Closes the stay (its log row); false when the save failed.
    bool Odjavi(const QString& prijavaID);

    // Identification at a till: the member who may work at a till (till password, OIB and
    // mark set, active) with the credential of the column ("Identifikator" or
    // "IdentifikatorMagnetni"); none when no match. Of several members with that credential the
    // one of the entity comes first, then one of no entity.
    DjelatnikPrijave DjelatnikBlagajne(const QString& unos, bool magnetni,
                                       const QString& radnaOrganizacijaID = {});
    // The same member looked up by name only: of several with that credential the first by Naziv.
    DjelatnikPrijave DjelatnikBlagajnePoNazivu(const QString& unos, bool magnetni);
    bool ImaOtvorenuPrijavu(const QString& djelatnikID);
    // The identification dialog's "Prijava djelatnika" (prijava) and "Odjava djelatnika":
    // by the credential of the entry, over all staff.
    IshodPrijave PrijavaOdjavaDjelatnika(const QString& unos, bool magnetni, bool prijava,
                                         const QString& radnaOrganizacijaID);
    // PostavkeOpce.IzdavanjeRacunaSamoPrijavljenimDjelatnicima.
    bool SamoPrijavljeni();
    // How many members may work at a till.
    int BrojDjelatnikaBlagajne();
    // The longest till password of the active staff.
    int NajduljiIdentifikator();

private:
    ado::TADOConnection& conn_;
};

} // namespace funkcije
