#pragma once
// The tests' hotel: a business unit with its code, two rooms and a third one, an accommodation
// service and a day service, made by the program user with every right; and the receptionist, a
// program user made by the administrator with the reception's rights only, who does the work.
#include "shell/ConstantValues.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include "platform/ado/TADOConnection.h"

#include <QString>
#include <memory>

// The rows a new installation ships (currencies, their rates, code lists), filled into the suite's
// database once by the first run's routine, as the administrator's first login fills them.
inline void pocetniPodaciInstalacije() {
    static bool ucitani = false;
    if (ucitani)
        return;
    ucitani = true;
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    if (vlasnik.ExecuteScalar("SELECT count(*) FROM FakturiranjeValute").toInt() > 0)
        return;
    testsupport::ScriptedDialogs tiho;
    tiho.allowUnscriptedNotices(true);
    const testsupport::BezZadanihPrava zadanaPrava;
    shell::InicijalizacijaPodataka(vlasnik,
                                   qEnvironmentVariable("WELMO_SOURCE_DIR") + "/shell/constantvalues.ini");
}

struct Hotel {
    QString ro, jedinica, soba101, soba102, soba201, nocenje, dnevniOdmor;
    ado::TADOConnection* recepcioner = nullptr;
    static inline QString login_;

    // Each test gets its own rooms and unit code, so rows of earlier tests never meet its own.
    void napravi(const QString& oznaka, const QString& login) {
        static int broj = 0;
        ++broj;
        const QString n = QString::number(broj);
        // The receptionist is made once for the suite and keeps his connection.
        static std::unique_ptr<ado::TADOConnection> veza;
        if (!veza) {
            veza = testsupport::vezaNovogKorisnika(login, QStringLiteral("Recepcija.2026"));
            for (const char* pravo : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
                testsupport::dajPravoModulaKorisniku(login, QStringLiteral("Recepcija"),
                                                     QString::fromLatin1(pravo));
            login_ = login;
            // The program user who makes the hotel keeps the entity and the registers too.
            for (const char* pravo : {"VazniMaticniIFiskalniPodaci", "MaticniPodaci"})
                testsupport::dajOpcePravo(QString::fromLatin1(pravo));
        }
        recepcioner = veza.get();
        ro = novi("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Hotel Jadran " + n + "')");
        nocenje = novi("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, Usluga) VALUES ('Noćenje " + n +
                       "', 'N" + n + "', 1)");
        dnevniOdmor =
            novi("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, Usluga) VALUES ('Dnevni odmor (po osobi) " +
                 n + "', 'D" + n + "', 1)");
        // The unit's premises mark is part of its invoices' numbers.
        jedinica = novi("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, "
                        "RezervacijeUslugaID, FiskalnaOznakaPJ)"
                        " VALUES (" +
                        lit(ro) + ", 'Recepcija " + n + "', '" + oznaka + "', " + lit(nocenje) + ", 'REC" +
                        n + "')");
        soba101 = novi("INSERT INTO PoslovniPartneri (Naziv1, SmjestajnaJedinica) VALUES ('Soba 101-" + n +
                       "', 1)");
        soba102 = novi("INSERT INTO PoslovniPartneri (Naziv1, SmjestajnaJedinica) VALUES ('Soba 102-" + n +
                       "', 1)");
        soba201 = novi("INSERT INTO PoslovniPartneri (Naziv1, SmjestajnaJedinica) VALUES ('Apartman 201-" +
                       n + "', 1)");
    }

    // The receptionist logged in at a second workstation.
    static std::unique_ptr<ado::TADOConnection> drugaVeza() {
        ado::ConnectionParams p = testsupport::suiteParams();
        p.User = login_;
        p.Password = QStringLiteral("Recepcija.2026");
        auto c = std::make_unique<ado::TADOConnection>();
        c->Open(p);
        return c;
    }

    // A row of the reception's own registers (its price lists, the rooms' statuses), written by the
    // receptionist who keeps them.
    QString noviRecepcije(const QString& sql) const {
        return recepcioner->ExecuteScalar(sql + " RETURNING ID").toString();
    }

    QString naziv(const QString& soba) const {
        return tekst("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + lit(soba));
    }
};
