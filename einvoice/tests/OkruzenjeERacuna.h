#pragma once

// What the e-invoice tests over one business entity share: the main data module on the suite's
// database with the dialog seam, the buyer entity "Kupac d.o.o." made current, its account at an
// intermediary, the intermediary layer pointed at a loopback fake, and rows written by SQL.

#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/razmjena/RacunPosrednika.h"
#include "einvoice/razmjena/SlanjeERacuna.h"
#include "einvoice/tests/RedakAdministratora.h"
#include "platform/ado/TADOConnection.h"
#include "shell/KWFunctions.h"
#include "shell/dmMain.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeEInvoiceIntermediary.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QUuid>
#include <gtest/gtest.h>
#include <memory>

namespace einvoice::test {

// The intermediary layer pointed at the three loopback fakes: Moj-eRačun holds the seller's
// account "korisnik"/"lozinka", ePoslovanje knows the buyer on its address service.
inline void poveziTriPosrednika(testsupport::FakeEInvoiceIntermediary& mer,
                                testsupport::FakeEInvoiceIntermediary& dravik,
                                testsupport::FakeEInvoiceIntermediary& eposlovanje, const QString& oib,
                                const QString& kupac) {
    posrednici::postavkePosrednika() = posrednici::PostavkePosrednika();
    posrednici::postavkePosrednika().caDatoteka = mer.server.caFile();
    posrednici::postavkePosrednika().resolve = {mer.resolve(), dravik.resolve(), eposlovanje.resolve()};
    posrednici::postavkePosrednika().citanjeMs = 1500;
    razmjena::korijenDravikServisa() = dravik.root();
    eposlovanje.setIntegratorKey("integrator");
    eposlovanje.publishOnAms(kupac);
    razmjena::postavkeEPoslovanja() = {eposlovanje.root(), "integrator"};
    mer.addAccount("korisnik", "lozinka", "", oib);
    posrednici::OslobodiPostavkePosrednika();
}

class OkruzenjeERacuna : public ::testing::Test {
protected:
    using Stupci = QList<QPair<QString, QString>>; // column, SQL value

    static ado::TADOConnection& bazaTesta() { return shell::dmMain->connMain; }
    static QString vrijednostSQL(const QString& sql) { return bazaTesta().ExecuteScalar(sql).toString(); }
    // The key of the row an INSERT wrote.
    static QString redakSQL(const QString& sql) { return vrijednostSQL(sql + " RETURNING ID"); }

    testsupport::ScriptedDialogs dijalozi;
    std::unique_ptr<shell::TdmMain> dm;
    const QString oib = "12345678903";
    const QString dobavljac = "98765432106";
    QString ro;

    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        dm = std::make_unique<shell::TdmMain>();
        dm->connMain.Open(testsupport::suiteParams());
    }

    void TearDown() override {
        posrednici::OslobodiPostavkePosrednika();
        dm.reset();
    }

    // The login's rights in the general ledger and the craftsmen's books, with or without adding,
    // as the administrator sets them and the start-up reads them.
    void pravoDodavanjaUKnjigama(const QString& login, bool da) {
        ado::TADOConnection& v = testsupport::connOwner();
        const QString uid =
            v.ExecuteScalar("SELECT uid FROM sysusers WHERE name = '" + login + "'").toString();
        v.Execute("DELETE FROM PravaModuli WHERE UserID = " + uid);
        for (const char* modul : {"Financijsko knjigovodstvo", "Knjigovodstvo obrtnika"}) {
            const QString m = QString::fromUtf8(modul);
            v.Execute("INSERT INTO Moduli (Naziv, KratkiNaziv) SELECT '" + m + "', '" + m +
                      "' WHERE NOT EXISTS (SELECT 1 FROM Moduli WHERE Naziv = '" + m + "')");
            v.Execute("INSERT INTO PravaModuli (UserID, ModulID, Pristup, Pregled, Dodavanje, Izmjena, "
                      "Brisanje) SELECT " +
                      uid + ", ID, 1, 1, " + (da ? "1" : "0") + ", 1, 1 FROM Moduli WHERE Naziv = '" + m +
                      "'");
        }
        // His group roles of the modules follow the rows, as the rights routine keeps them.
        v.Execute("SELECT UskladiUlogeKorisnika(" + uid + ", NULL)");
        dm->qUsers.Close();
        dm->qUsers.Open();
        ASSERT_TRUE(dm->qUsers.Locate("name", login));
        dm->qPravaModuli.Close();
        dm->qPravaModuli.Open();
    }

    // The intermediary layer talks to the fake, whose account "korisnik"/"lozinka" is the
    // entity's.
    void posrednik(testsupport::FakeEInvoiceIntermediary& lazni) {
        posrednici::postavkePosrednika() = posrednici::PostavkePosrednika();
        posrednici::postavkePosrednika().caDatoteka = lazni.server.caFile();
        posrednici::postavkePosrednika().resolve = {lazni.resolve()};
        lazni.addAccount("korisnik", "lozinka", "", oib);
    }

    // The entity's columns of that account, the password stored scrambled.
    static Stupci racunPosrednika() {
        return {{"parametarKorisnik_eRacun", "'korisnik'"},
                {"parametarLozinka_eRacun",
                 "'" + QString::fromLatin1(shell::SifrirajTekst("lozinka")).replace("'", "''") + "'"}};
    }

    // The API settings row of an intermediary at the root; its key.
    static QString postavkeAPI(const QString& naziv, const QString& root) {
        return redakAdministratora(
            "INSERT INTO PostavkeAPI (Naziv, ApiRootURL, JsonPorukeIOdgovori) VALUES ('" + naziv + " " +
            QUuid::createUuid().toString() + "', '" + root + "', 0)");
    }

    // The buyer entity with the further columns, made the current entity.
    void subjekt(const Stupci& stupci = {}) {
        QString imena = "Naziv, Naziv1, PorezniBroj",
                vrijednosti = "'Kupac d.o.o.', 'Kupac d.o.o.', '" + oib + "'";
        for (const auto& [stupac, vrijednost] : stupci) {
            imena += ", " + stupac;
            vrijednosti += ", " + vrijednost;
        }
        ro =
            redakAdministratora("INSERT INTO RadneOrganizacije (" + imena + ") VALUES (" + vrijednosti + ")");
        dm->qRadneOrganizacije.Close();
        dm->qRadneOrganizacije.Open();
        ASSERT_TRUE(dm->qRadneOrganizacije.Locate("ID", ro));
    }
};

} // namespace einvoice::test
