#pragma once

// The program's own rights check for a ledger test's program user: his rows of PravaModuli as
// the administrator sets them, read by the start-up's data module over his own login, and the
// rights hook answered by shell::ProvjeriPravoModula from them (so a refusal is the program's
// "Niste ovlašteni."). The hook goes back to the neutral one with the fixture's TearDown.

#include "framework/ShellHooks.h"
#include "platform/ado/TADOConnection.h"
#include "shell/CommonRights.h"
#include "shell/dmMain.h"
#include "testsupport/TestDatabase.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace ledgertest {

class PravaModulaKorisnika {
public:
    PravaModulaKorisnika(const QString& login, const QString& lozinka) : login_(login) {
        ado::ConnectionParams p = testsupport::suiteParams();
        p.User = login;
        p.Password = lozinka;
        dm_.connMain.Open(p);
        framework::shellHooks().ProvjeriPravoModula = [](const QString& modul, const QString& pravo,
                                                         bool poruka) {
            return shell::ProvjeriPravoModula(modul, pravo, poruka);
        };
    }
    // The login's one row of the module: the rights named are given, the others not.
    void postavi(const QString& modul, const QStringList& prava) {
        ado::TADOConnection& v = testsupport::connOwner();
        const QString uid =
            v.ExecuteScalar("SELECT uid FROM sysusers WHERE login = '" + login_ + "'").toString();
        v.Execute("INSERT INTO Moduli (Naziv, KratkiNaziv) SELECT '" + modul + "', '" + modul +
                  "' WHERE NOT EXISTS (SELECT 1 FROM Moduli WHERE Naziv = '" + modul + "')");
        v.Execute("DELETE FROM PravaModuli WHERE UserID = " + uid +
                  " AND ModulID IN (SELECT ID FROM Moduli WHERE Naziv = '" + modul + "')");
        QStringList vrijednosti;
        for (const char* pravo : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
            vrijednosti << (prava.contains(QString::fromLatin1(pravo)) ? "1" : "0");
        v.Execute("INSERT INTO PravaModuli (UserID, ModulID, Pristup, Pregled, Dodavanje, Izmjena, Brisanje) "
                  "SELECT " +
                  uid + ", ID, " + vrijednosti.join(", ") + " FROM Moduli WHERE Naziv = '" + modul + "'");
        dm_.qUsers.Close();
        dm_.qUsers.Open();
        ASSERT_TRUE(dm_.qUsers.Locate("login", login_));
        dm_.qPravaModuli.Close();
        dm_.qPravaModuli.Open();
    }

private:
    QString login_;
    shell::TdmMain dm_;
};

} // namespace ledgertest
