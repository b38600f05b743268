#pragma once

// The bookkeeper of a non-profit body in the tests: a program user made by KreirajKorisnika,
// given the module "Neprofitno knjigovodstvo" (every right) by the administrator, on his own
// connection, with the shipped initial data loaded as on a new installation. The suite's entity
// and partners are made by the owner.

#include "framework/Guard.h"
#include "framework/TDBEdit.h"
#include "ledger/tests/KorisnikKnjigovodstva.h"

#include <QLineEdit>

namespace neprofitnotest {

using ledgertest::kljuc;
using ledgertest::korisnik;
using ledgertest::skalar;
using ledgertest::vlasnik;

inline ado::TADOConnection& knjigovodja() {
    static bool prava = false;
    ado::TADOConnection& c = korisnik();
    if (!prava) {
        const QString uid =
            skalar(vlasnik(), "SELECT uid FROM sysusers WHERE login = '" + ledgertest::knjigovodja() + "'");
        vlasnik().Execute("DELETE FROM PravaModuli WHERE UserID = " + uid +
                          " AND ModulID IN (SELECT ID FROM Moduli WHERE Naziv = 'Neprofitno knjigovodstvo')");
        vlasnik().Execute(
            "INSERT INTO PravaModuli (UserID, ModulID, Pristup, Pregled, Dodavanje, Izmjena, Brisanje) "
            "SELECT " +
            uid + ", ID, 1, 1, 1, 1, 1 FROM Moduli WHERE Naziv = 'Neprofitno knjigovodstvo'");
        prava = true;
    }
    return c;
}

inline QString nkonto(const QString& broj) {
    return skalar(vlasnik(), "SELECT ID FROM NeprofitnoKontniPlan WHERE Konto = '" + broj + "'");
}

// The craftsmen's books' shipped accounts and document kinds (the table of cases runs over them too).
inline QString okonto(const QString& broj) {
    return skalar(vlasnik(), "SELECT ID FROM ObrtniciKontniPlan WHERE Konto = '" + broj + "'");
}

inline QString odokument(const QString& naziv) {
    return skalar(vlasnik(), "SELECT ID FROM ObrtniciDokumentiKnjizenja WHERE Naziv = '" + naziv + "'");
}

inline QString ndokument(const QString& naziv) {
    return skalar(vlasnik(), "SELECT ID FROM NeprofitnoDokumentiKnjizenja WHERE Naziv = '" + naziv + "'");
}

// The user's own settings row of the ledger: the row is his, its posting period set as the
// administrator sets it (only a user with the settings right, or the owner, sets a period), the
// rest as he sets it on its settings form.
inline void postavke(ado::TADOConnection& c, const QString& tablica, const QString& skup) {
    const QString uid = QStringLiteral("(SELECT uid FROM sysusers WHERE login = current_user LIMIT 1)");
    c.Execute("INSERT INTO " + tablica + " (UserID) SELECT " + uid + " WHERE NOT EXISTS (SELECT 1 FROM " +
              tablica + " WHERE UserID = " + uid + ")");
    const QString uidKorisnika = skalar(c, "SELECT " + uid);
    ado::TADOConnection& a = skup.contains(QStringLiteral("KnjizenjeOdDatuma")) ? vlasnik() : c;
    a.Execute("UPDATE " + tablica + " SET " + skup + " WHERE UserID = " + uidKorisnika);
}

// Typed by the user into an edit of a dialog and left.
inline void upisi(QLineEdit* e, const QString& tekst) {
    e->setFocus();
    e->selectAll();
    e->insert(tekst);
    emit e->textEdited(e->text());
    if (auto* polje = qobject_cast<framework::TDBEdit*>(e))
        framework::Guard([polje] { polje->UpdateRecord(); });
}

} // namespace neprofitnotest
