#pragma once
// The tests' hotel: a business unit with its code, two rooms and a third one, an accommodation
// service and a day service, made by the program user with every right; and the receptionist, a
// program user made by the administrator with the reception's rights only, who does the work.
#include "admin/tests/OpcePostavke.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "masterdata/TfrmFakturiranjeRobaUsluge.h"
#include "platform/ado/TADOQuery.h"
#include "sales/TfrmFakturiranjePostavke.h"
#include "shell/ConstantValues.h"
#include "testsupport/PostavkeUProzoru.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include "platform/ado/TADOConnection.h"

#include <QDate>
#include <QPushButton>
#include <QString>
#include <QVariant>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

// A user's own sales settings ("Prodaja - Postavke", whose first opening makes his row) typed in
// on his connection and confirmed with "&Potvrdi"; the window's messages (as the test prints
// them), empty when it saved them.
inline std::string postavkeProdaje(ado::TADOConnection& veza,
                                   const std::vector<std::pair<QString, QVariant>>& polja) {
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    sales::TfrmFakturiranjePostavke f(nullptr, veza);
    f.RunCreate();
    f.show();
    if (!testsupport::upisiUPostavke(f, polja))
        return "not typed";
    f.btnPotvrdi->click();
    return testsupport::porukeProzora(poruke);
}

using testsupport::opcePostavke;

// The shipped country Croatia with its codes (HR, HRV), as the guests' and the tourist board's
// data name it; empty, with a failure, when the initial data lack it.
inline QString isporucenaHrvatska() {
    pocetniPodaciInstalacije();
    const QString id = testsupport::connMain()
                           .ExecuteScalar("SELECT CAST(ID AS text) FROM Drzave WHERE Naziv = 'Hrvatska' AND "
                                          "OznakaDvoslovna = 'HR' AND OznakaTroslovna = 'HRV'")
                           .toString();
    EXPECT_FALSE(id.isEmpty()) << "the initial data hold no Croatia with its codes HR and HRV";
    return id;
}

// A goods or service row saved in the goods register's window of the entity by the program user
// who keeps the registers (connMain, or `veza` with the window opened for `modul`): its name and code, a
// piece, the shipped classifier "Usluge" of a service ("Roba" of goods), the shipped VAT rate of the code
// ("PDV13" ...) and what `dodatno` types into the row's other fields; its ID as the database gives it, empty
// after a failure naming the window's message.
inline QString robaIzRegistra(const QString& ro, const QString& naziv, const QString& oznaka, bool usluga,
                              const QString& pdv, const std::function<void(ado::TDataSet&)>& dodatno = {},
                              ado::TADOConnection* veza = nullptr, const QString& modul = {}) {
    const auto sifra = [](const QString& tablica, const QString& uvjet) {
        const QString id = tekst("SELECT ID FROM " + tablica + " WHERE " + uvjet + " LIMIT 1");
        EXPECT_FALSE(id.isEmpty()) << "the initial data hold no row of " << tablica.toStdString() << " where "
                                   << uvjet.toStdString();
        return id;
    };
    const QString jm = sifra("FakturiranjeJediniceMjere", "Oznaka = 'KOM'");
    const QString klasifikator =
        sifra("FakturiranjeKlasifikatori",
              usluga ? QStringLiteral("Naziv = 'Usluge'") : QStringLiteral("Naziv = 'Roba'"));
    const QString stopa = sifra("PoreziNaDodanuVrijednostZaglavlja", "Oznaka = " + lit(pdv));
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    framework::ShellHooks& h = framework::shellHooks();
    ado::TADOConnection* prije = h.connMain;
    h.connMain = veza ? veza : &testsupport::connMain();
    QString id;
    {
        masterdata::TfrmFakturiranjeRobaUsluge f(nullptr, modul, ro);
        f.RunCreate();
        f.Pitaj = [](const QString&) { return true; };
        f.dbnCommand->Button(framework::nbInsert)->click();
        if (f.qMain->State() == ado::dsInsert) {
            framework::Guard([&] {
                f.qMain->FieldByName("Naziv").SetValue(naziv);
                f.qMain->FieldByName("Oznaka").SetValue(oznaka);
                // A classifier brings its defaults: the unit and the rate are chosen after it.
                f.qMain->FieldByName("KlasifikatorID").SetValue(klasifikator);
                if (dodatno)
                    dodatno(*f.qMain);
                f.qMain->FieldByName("JedinicaMjereID").SetValue(jm);
                f.qMain->FieldByName("PorezNaDodanuVrijednostID").SetValue(stopa);
                f.qMain->FieldByName("Usluga").SetValue(usluga ? 1 : 0);
            });
            f.dbnPC->Button(framework::nbPost)->click();
        }
        if (f.qMain->State() == ado::dsBrowse)
            id = tekst("SELECT ID FROM FakturiranjeRoba WHERE Oznaka = " + lit(oznaka));
        else
            ADD_FAILURE() << naziv.toStdString() << " not saved: " << poruke.lastText().toStdString();
    }
    h.connMain = prije;
    return id;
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
        // In the VAT system, as its bills' 13 % accommodation says.
        ro = novi("INSERT INTO RadneOrganizacije (Naziv, USustavuPDVa) VALUES ('Hotel Jadran " + n + "', 1)");
        // Accommodation at 13 % VAT.
        nocenje = robaIzRegistra(ro, QString::fromUtf8("Noćenje ") + n, "N" + n, true, "PDV13");
        dnevniOdmor = robaIzRegistra(ro, "Dnevni odmor (po osobi) " + n, "D" + n, true, "PDV13");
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
