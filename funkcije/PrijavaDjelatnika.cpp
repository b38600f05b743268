/*
 * Keeps the sign-in log of the staff and finds the member who belongs to an entered credential.
 * The methods build their statements from shared fragments and read the database afresh on each
 * call; the class holds nothing but the connection, which must outlive it. A sign-in inserts a row
 * with Prijava set, and a sign-out fills in Odjava of that same row. MagnetniIdentifikator and
 * PrijavaOdjavaDjelatnika first look for an open row and then call Prijavi or Odjavi, which do not
 * make that check themselves.
 */
#include "funkcije/PrijavaDjelatnika.h"

#include "framework/Upit.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

namespace funkcije {

namespace {

// Members who may sign in from the log's window and dialog.
const QString kDjelatniciZaPrijavu = QStringLiteral(
    " FROM FakturiranjeDjelatnici WHERE ISNULL(OIB, '') <> '' AND (ISNULL(Identifikator, '') <> '' OR "
    "ISNULL(IdentifikatorMagnetni, '') <> '') AND ISNULL(NijeAktivan, 0) = 0");
// Members who may work at a till.
const QString kDjelatniciZaBlagajnu = QStringLiteral(
    " FROM FakturiranjeDjelatnici WHERE ISNULL(Identifikator, '') <> '' AND ISNULL(OIB, '') <> '' AND "
    "ISNULL(Oznaka, '') <> '' AND ISNULL(NijeAktivan, 0) = 0");
// An open stay has Prijava set and Odjava empty. The inner join leaves out stays whose member is
// not in the staff table. The text ends inside the WHERE clause, so a caller can append an ORDER
// BY.
const QString kOtvorenePrijave = QStringLiteral(
    "SELECT p.ID, p.DjelatnikID, d.Naziv, p.Prijava FROM FakturiranjePrijavaOdjavaDjelatnika p JOIN "
    "FakturiranjeDjelatnici d ON d.ID = p.DjelatnikID WHERE p.Prijava IS NOT NULL AND p.Odjava IS NULL");

// A column name cannot be passed as a statement parameter, so it is joined into the SQL text. It
// is one of two fixed literals; the entry itself travels as :unos.
QString stupacVjerodajnice(bool magnetni) {
    return magnetni ? QStringLiteral("IdentifikatorMagnetni") : QStringLiteral("Identifikator");
}

// The statement must have a parameter :unos and return ID, Naziv and Ime. One row is read at most,
// so the ORDER BY in the statement decides between several matches. With no match the result has
// an empty ID and valjan() is false.
DjelatnikPrijave procitajDjelatnika(ado::TADOConnection& conn, const QString& sql, const QString& unos) {
    ado::TADOQuery q(nullptr, QStringLiteral("qDjelatnikPrijave"));
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Parameters.ParamByName(QStringLiteral("unos")).SetValue(unos);
    q.Open();
    if (q.IsEmpty())
        return {};
    return {q.FieldByName(QStringLiteral("ID")).AsString(), q.FieldByName(QStringLiteral("Naziv")).AsString(),
            q.FieldByName(QStringLiteral("Ime")).AsString()};
}

} // namespace

PrijavaDjelatnika::PrijavaDjelatnika(ado::TADOConnection& conn) : conn_(conn) {}

QList<DjelatnikPrijave> PrijavaDjelatnika::DjelatniciZaPrijavu() {
    ado::TADOQuery q(nullptr, QStringLiteral("qDjelatnici"));
    q.SetConnection(&conn_);
    q.SQL.SetText(QStringLiteral("SELECT ID, Naziv, Ime") + kDjelatniciZaPrijavu +
                  QStringLiteral(" ORDER BY Naziv"));
    q.Open();
    QList<DjelatnikPrijave> d;
    for (; !q.Eof(); q.Next())
        d.append({q.FieldByName("ID").AsString(), q.FieldByName("Naziv").AsString(),
                  q.FieldByName("Ime").AsString()});
    return d;
}

QList<OtvorenaPrijava> PrijavaDjelatnika::OtvorenePrijave() {
    ado::TADOQuery q(nullptr, QStringLiteral("qMain"));
    q.SetConnection(&conn_);
    // PRDjelatnici depends on the newest stay coming first, so this order is more than a matter of
    // display.
    q.SQL.SetText(kOtvorenePrijave + QStringLiteral(" ORDER BY p.Prijava DESC, d.Naziv"));
    q.Open();
    QList<OtvorenaPrijava> p;
    for (; !q.Eof(); q.Next())
        p.append({q.FieldByName("ID").AsString(), q.FieldByName("DjelatnikID").AsString(),
                  q.FieldByName("Naziv").AsString(), q.FieldByName("Prijava").AsDateTime()});
    return p;
}

// If a member has open rows from yesterday and today, today's row is kept. The older one stays
// open, and once today's row is closed the next call returns yesterday's.
QMap<QString, QString> PrijavaDjelatnika::PRDjelatnici() {
    QMap<QString, QString> m;
    // Newest first: a second open stay of the same member is passed over.
    for (const OtvorenaPrijava& p : OtvorenePrijave())
        if (!m.contains(p.DjelatnikID))
            m.insert(p.DjelatnikID, p.ID);
    return m;
}

// An empty code is turned away before the database is asked. The condition is appended to the
// shared fragment with AND, which works because the OR inside the fragment is in parentheses. If
// two members share a code, the first by Naziv is taken.
DjelatnikPrijave PrijavaDjelatnika::DjelatnikPoKartici(const QString& kod) {
    if (kod.isEmpty())
        return {};
    return procitajDjelatnika(conn_,
                              QStringLiteral("SELECT ID, Naziv, Ime") + kDjelatniciZaPrijavu +
                                  QStringLiteral(" AND IdentifikatorMagnetni = :unos ORDER BY Naziv LIMIT 1"),
                              kod);
}

// Inserts without looking for an open stay, so the caller checks that first; otherwise the member
// ends up with two. The times come from the database clock, not from the workstation.
bool PrijavaDjelatnika::Prijavi(const QString& djelatnikID, const QString& radnaOrganizacijaID) {
    try {
        framework::Izvrsi(
            conn_,
            QStringLiteral("INSERT INTO FakturiranjePrijavaOdjavaDjelatnika (RadnaOrganizacijaID, "
                           "DjelatnikID, Prijava, InsertUser, InsertTime) VALUES (:ro, :dj, getdate(), "
                           "current_user, getdate())"),
            {{QStringLiteral("ro"),
              radnaOrganizacijaID.isEmpty() ? QVariant() : QVariant(radnaOrganizacijaID)},
             {QStringLiteral("dj"), djelatnikID}});
        return true;
    } catch (const ado::EDatabaseError&) {
        return false;
    }
}

// The number of changed rows decides, so an unknown ID gives false just as a database error does.
// The row is chosen by ID alone, so the caller must pass an open stay; a closed one would get a
// new Odjava time.
bool PrijavaDjelatnika::Odjavi(const QString& prijavaID) {
    try {
        return framework::Izvrsi(
                   conn_,
                   QStringLiteral("UPDATE FakturiranjePrijavaOdjavaDjelatnika SET Odjava = getdate(), "
                                  "UpdateUser = current_user, UpdateTime = getdate() WHERE ID = :id"),
                   {{QStringLiteral("id"), prijavaID}}) > 0;
    } catch (const ado::EDatabaseError&) {
        return false;
    }
}

// Works as a switch: with no open stay a swipe signs the member in, and the next swipe finds that
// stay and closes it. The entity is used for the sign-in only; a sign-out closes the newest stay
// whatever its entity.
QString PrijavaDjelatnika::MagnetniIdentifikator(const QString& kod, const QString& radnaOrganizacijaID) {
    const DjelatnikPrijave d = DjelatnikPoKartici(kod);
    if (!d.valjan())
        return {};
    const QMap<QString, QString> otvorene = PRDjelatnici();
    if (otvorene.contains(d.ID))
        return Odjavi(otvorene.value(d.ID)) ? d.Naziv + QStringLiteral(" je odjavljen.") : QString();
    return Prijavi(d.ID, radnaOrganizacijaID) ? d.Naziv + QStringLiteral(" je prijavljen.") : QString();
}

QString PrijavaDjelatnika::ProvjeraLozinke(const QString& djelatnikID, const QString& lozinka) {
    if (lozinka.isEmpty())
        return QStringLiteral("Identifikator ne može biti prazan.");
    // The comparison is made in the database and only a count comes back. An unknown member and a
    // wrong entry both give 0 and so the same message.
    const int ista =
        framework::Skalar(conn_,
                          QStringLiteral("SELECT COUNT(*) FROM FakturiranjeDjelatnici WHERE ID = :id AND "
                                         "Identifikator = :lozinka"),
                          {{QStringLiteral("id"), djelatnikID}, {QStringLiteral("lozinka"), lozinka}})
            .toInt();
    return ista > 0 ? QString() : QStringLiteral("Neispravan identifikator.");
}

// Ranks the matches instead of filtering by entity, so a member of another entity is still found
// when nobody closer has the credential.
DjelatnikPrijave PrijavaDjelatnika::DjelatnikBlagajne(const QString& unos, bool magnetni,
                                                      const QString& radnaOrganizacijaID) {
    if (unos.isEmpty())
        return {};
    // One credential may stand for members of several entities: the entity's own member comes
    // first, then one of no entity.
    ado::TADOQuery q(nullptr, QStringLiteral("qDjelatnikPrijave"));
    q.SetConnection(&conn_);
    // The fragment requires Identifikator to be filled even when the card column is searched, so a
    // member who has a card code alone is not found here.
    q.SQL.SetText(QStringLiteral("SELECT ID, Naziv, Ime") + kDjelatniciZaBlagajnu + QStringLiteral(" AND ") +
                  stupacVjerodajnice(magnetni) +
                  QStringLiteral(" = :unos ORDER BY CASE WHEN RadnaOrganizacijaID = CAST(:ro AS uuid) THEN 0 "
                                 "WHEN RadnaOrganizacijaID IS NULL THEN 1 ELSE 2 END, Naziv LIMIT 1"));
    q.Parameters.ParamByName(QStringLiteral("unos")).SetValue(unos);
    // The key may arrive with or without braces and is brought to the bare form for the cast. An
    // empty key becomes NULL, and since a comparison with NULL is never true, rank 0 drops out:
    // members without an entity come first with 1, all others follow with 2.
    const QString ro = QString(radnaOrganizacijaID).remove('{').remove('}').trimmed();
    q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro.isEmpty() ? QVariant() : QVariant(ro));
    q.Open();
    if (q.IsEmpty())
        return {};
    return {q.FieldByName(QStringLiteral("ID")).AsString(), q.FieldByName(QStringLiteral("Naziv")).AsString(),
            q.FieldByName(QStringLiteral("Ime")).AsString()};
}

// Uses the same conditions as DjelatnikBlagajne but leaves out the ranking by entity, so the same
// entry can give a different member when several share it.
DjelatnikPrijave PrijavaDjelatnika::DjelatnikBlagajnePoNazivu(const QString& unos, bool magnetni) {
    if (unos.isEmpty())
        return {};
    return procitajDjelatnika(conn_,
                              QStringLiteral("SELECT ID, Naziv, Ime") + kDjelatniciZaBlagajnu +
                                  QStringLiteral(" AND ") + stupacVjerodajnice(magnetni) +
                                  QStringLiteral(" = :unos ORDER BY Naziv LIMIT 1"),
                              unos);
}

// True for one open stay or several, in whichever entity they were opened.
bool PrijavaDjelatnika::ImaOtvorenuPrijavu(const QString& djelatnikID) {
    return framework::Skalar(conn_,
                             QStringLiteral("SELECT COUNT(*) FROM FakturiranjePrijavaOdjavaDjelatnika WHERE "
                                            "DjelatnikID = :dj AND Prijava IS NOT NULL AND Odjava IS NULL"),
                             {{QStringLiteral("dj"), djelatnikID}})
               .toInt() > 0;
}

// The result depends on two things: whether an open stay exists for the credential and which
// button was pressed. Without a stay, signing in writes a row and signing out is refused; with a
// stay it is the other way round. Each way out sets poruka, so the dialog has a text to show in
// every case.
IshodPrijave PrijavaDjelatnika::PrijavaOdjavaDjelatnika(const QString& unos, bool magnetni, bool prijava,
                                                        const QString& radnaOrganizacijaID) {
    IshodPrijave r;
    if (unos.isEmpty()) {
        r.poruka = QStringLiteral("Identifikator ne može biti prazan.");
        return r;
    }
    const QString stupac = stupacVjerodajnice(magnetni);
    // Takes the newest open stay, so a sign-out closes that one and leaves older ones open. A null
    // value means there is none.
    const QVariant otvorena = framework::Skalar(
        conn_,
        QStringLiteral(
            "SELECT p.ID FROM FakturiranjePrijavaOdjavaDjelatnika p JOIN FakturiranjeDjelatnici d ON d.ID = "
            "p.DjelatnikID WHERE p.Prijava IS NOT NULL AND p.Odjava IS NULL AND d.") +
            stupac + QStringLiteral(" = :unos ORDER BY p.Prijava DESC LIMIT 1"),
        {{QStringLiteral("unos"), unos}});
    // Any member with the credential, whether or not he may work at a till.
    const DjelatnikPrijave d =
        procitajDjelatnika(conn_,
                           QStringLiteral("SELECT ID, Naziv, Ime FROM FakturiranjeDjelatnici WHERE ") +
                               stupac + QStringLiteral(" = :unos ORDER BY Naziv LIMIT 1"),
                           unos);
    if (otvorena.isNull()) {
        // This check is needed only without an open stay, because an open stay already shows that
        // the credential matches a member.
        if (!d.valjan()) {
            r.poruka = QStringLiteral("Neispravan identifikator. ");
            return r;
        }
        if (!prijava) {
            r.poruka = QStringLiteral("Djelatnik ") + d.Ime + QStringLiteral(" nije prijavljen. ");
            return r;
        }
        // The member's ID is filled in after the row is written, so a failed sign-in returns an
        // empty djelatnikID.
        if (!Prijavi(d.ID, radnaOrganizacijaID)) {
            r.poruka = QStringLiteral(
                "Greška u IzborPOSDjelatnika - PrijavaOdjavaDjelatnika:\r\nUpis prijave nije uspio.");
            return r;
        }
        r.upisano = true;
        r.djelatnikID = d.ID;
        r.poruka = QStringLiteral("Djelatnik ") + d.Ime + QStringLiteral(" je prijavljen. ");
        return r;
    }
    // Set before the outcome is known. The answer that the member is already signed in and a
    // failed sign-out therefore carry the ID too, with upisano false; a caller that needs a
    // written row has to test upisano.
    r.djelatnikID = d.ID;
    if (prijava) {
        r.poruka = QStringLiteral("Djelatnik ") + d.Ime + QStringLiteral(" je već prijavljen. ");
        return r;
    }
    r.upisano = Odjavi(otvorena.toString());
    r.poruka = r.upisano ? QStringLiteral("Djelatnik ") + d.Ime + QStringLiteral(" je odjavljen. ")
                         : QStringLiteral("Nije moguće prijaviti ili odjaviti djelatnika. \r\n");
    return r;
}

// A NULL setting counts as 0, so the restriction applies only when the column holds 1.
bool PrijavaDjelatnika::SamoPrijavljeni() {
    return conn_
               .ExecuteScalar(
                   QStringLiteral("SELECT ISNULL(IzdavanjeRacunaSamoPrijavljenimDjelatnicima, 0) FROM "
                                  "PostavkeOpce LIMIT 1"))
               .toInt() == 1;
}

// Counts with the same fragment that the till lookups use, so the number agrees with the members
// they can find.
int PrijavaDjelatnika::BrojDjelatnikaBlagajne() {
    return conn_.ExecuteScalar(QStringLiteral("SELECT COUNT(*)") + kDjelatniciZaBlagajnu).toInt();
}

// Covers all active staff, including those who lack the OIB or Oznaka needed at a till. Lengths 4
// and 6 give 6; with no active member MAX is NULL and the result is 0.
int PrijavaDjelatnika::NajduljiIdentifikator() {
    return conn_
        .ExecuteScalar(QStringLiteral("SELECT MAX(LENGTH(Identifikator)) FROM FakturiranjeDjelatnici WHERE "
                                      "ISNULL(NijeAktivan, 0) = 0"))
        .toInt();
}

} // namespace funkcije
