#pragma once

// The fixture of the HR tests: the initial data loaded once, the tests' program user with the
// rights of human resources (a clerk of the HR office), two business entities of the suite,
// and the employee form driven as the clerk drives it: rows added and saved through its
// navigators, fields filled as its edits write them.

#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "payroll/hr/TfrmKadrovskaDjelatnici.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/ConstantValues.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace hrtest {

inline ado::TADOConnection& referent() {
    static bool pripremljen = false;
    if (!pripremljen) {
        pripremljen = true;
        ado::TADOConnection& vlasnik = testsupport::connOwner();
        if (vlasnik.ExecuteScalar("SELECT count(*) FROM PlacaVrsteDohotka").toInt() == 0) {
            testsupport::ScriptedDialogs tiho;
            const testsupport::BezZadanihPrava zadanaPrava;
            tiho.allowUnscriptedNotices(true);
            shell::InicijalizacijaPodataka(vlasnik, qEnvironmentVariable("WELMO_SOURCE_DIR") +
                                                        "/shell/constantvalues.ini");
        }
        for (const char* o : {"Pristup", "Dodavanje", "Izmjena", "Brisanje", "Pregled"})
            testsupport::dajPravoModula(QStringLiteral("Kadrovska evidencija"), QString::fromLatin1(o));
    }
    return testsupport::connMain();
}

// A date as the date edits write it.
inline QDateTime d(int g, int m, int dan) {
    return QDateTime(QDate(g, m, dan), QTime());
}

inline QString skalar(ado::TADOConnection& c, const QString& sql) {
    return c.ExecuteScalar(sql).toString();
}

inline QString kljuc(const QString& id) {
    return "'" + QString(id).remove('{').remove('}') + "'::uuid";
}

// A business entity of the suite (the register of entities is the owner's).
inline QString radnaOrganizacija(const QString& naziv) {
    ado::TADOConnection& v = testsupport::connOwner();
    const QString id = skalar(v, "SELECT ID FROM RadneOrganizacije WHERE Naziv = '" + naziv + "'");
    if (!id.isEmpty())
        return id;
    return skalar(v,
                  "INSERT INTO RadneOrganizacije (Naziv, Adresa, Mjesto, PorezniBroj, KontaktOsobaZaPlace, "
                  "InitBrojRadnihSatiUTjednu) VALUES ('" +
                      naziv + "', 'Ilica 1', 'Zagreb', '12345678903', 'Ana Kadrović', 40) RETURNING ID");
}

inline QString sifra(const QString& tablica, const QString& naziv, const QString& stupac = "Naziv") {
    return skalar(referent(),
                  "SELECT ID FROM " + tablica + " WHERE " + stupac + " = '" + naziv + "' LIMIT 1");
}

// The suite's HR clerk is the tests' program user, no user of this database's, so the module roles
// never take him in. A test that holds the modules' writes as an installation does
// (UrediPravaKorisnika) gives the suite's tables back to the program users when it ends, as the
// test database had them, so that the clerk of the next test still enters his employees.
struct VracanjeTablicaSuiteu {
    ~VracanjeTablicaSuiteu() { testsupport::vratiPisanjeProgramskimKorisnicima(); }
};

class KadrovskaTest : public ::testing::Test {
public:
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &referent();
        seam.allowUnscriptedNotices(true);
        QDir(program.path()).mkdir("izvjestaji");
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        env.programFolder = program.path() + "/";
        env.userName = "kadrovska";
        env.connection = &referent();
        ro = radnaOrganizacija("Test HR d.o.o.");
        ro2 = radnaOrganizacija("Test HR druga d.o.o.");
    }
    void TearDown() override {
        if (forma) {
            odustani();
            delete forma;
        }
        testsupport::postaviNeutralneKuke();
    }
    // Drops whatever is being edited, answering No to the question whether to save it.
    void odustani() {
        for (ado::TADOQuery* q : forma->Djeca())
            if (ado::InEditModes(q->State()))
                q->Cancel();
        if (ado::InEditModes(forma->qMain->State())) {
            seam.answer(QMessageBox::No, "Želite spremiti promjene?");
            forma->qMain->Cancel();
        }
    }

    payroll::hr::TfrmKadrovskaDjelatnici* otvori(const QString& modul = "Kadrovska evidencija",
                                                 const QString& r = {}) {
        if (forma) {
            odustani();
            delete forma;
        }
        forma = new payroll::hr::TfrmKadrovskaDjelatnici(nullptr, modul, r.isEmpty() ? ro : r);
        forma->RunCreate();
        forma->show();
        QApplication::setActiveWindow(forma);
        return forma;
    }
    void klik(framework::TDBNavigator* n, framework::TNavigateBtn b) { n->Button(b)->click(); }
    // The navigator on a child query's page, found as the user finds it: beside its grid.
    framework::TDBNavigator* navigatorDjeteta(ado::TADOQuery* q) {
        auto* n = forma->findChild<framework::TDBNavigator*>("dbn" + q->Name().mid(1));
        EXPECT_TRUE(n) << q->Name().toStdString();
        return n;
    }
    void noviDjelatnik(const QString& ime, const QString& prezime, const QString& oib = {}) {
        klik(forma->dbnCommand, framework::nbInsert);
        forma->qMain->FieldByName("Ime").SetAsString(ime);
        forma->qMain->FieldByName("Prezime").SetAsString(prezime);
        if (!oib.isEmpty())
            forma->qMain->FieldByName("OIB").SetAsString(oib);
    }
    // A child row: added through its navigator, filled, saved through it. False when refused.
    bool dijete(ado::TADOQuery* q, const QList<std::pair<QString, QVariant>>& polja) {
        klik(navigatorDjeteta(q), framework::nbInsert);
        if (q->State() != ado::dsInsert)
            return false;
        for (const auto& [p, v] : polja)
            q->FieldByName(p).SetAsVariant(v);
        klik(navigatorDjeteta(q), framework::nbPost);
        return !ado::InEditModes(q->State());
    }
    bool spremi() {
        klik(forma->dbnPC, framework::nbPost);
        return !ado::InEditModes(forma->qMain->State());
    }
    // A work place receiving pay with everything the save asks for.
    QList<std::pair<QString, QVariant>> radnoMjesto(const QDate& od, const QVariant& do_ = {}) {
        return {{"OdDatuma", QDateTime(od, QTime())},
                {"DoDatuma", do_.isNull() ? QVariant() : QVariant(QDateTime(do_.toDate(), QTime()))},
                {"PrimaPlacu", 1},
                {"RadnoMjestoID", radnoMjestoID()},
                {"RadnoVrijemeID", sifra("KadrovskaRadnaVremena", "Puno radno vrijeme")},
                {"OpcinaRadaID", sifra("Opcine", "Zagreb")},
                {"KoeficijentRada", 1.5},
                {"BrojBodova", 100},
                {"StatusDjelatnikaID", sifra("KadrovskaStatusiDjelatnika", "Neodređeno vrijeme")}};
    }
    // The shipped work place "Računovođa".
    QString radnoMjestoID() {
        const QString id = sifra("KadrovskaRadnaMjesta", "Računovođa");
        EXPECT_FALSE(id.isEmpty()) << "a new installation ships the work place \"Računovođa\"";
        return id;
    }
    // An employee with one work place entered through the form; answers his key.
    QString djelatnik(const QString& ime, const QString& prezime, const QString& oib, const QDate& od,
                      const QVariant& do_ = {}) {
        otvori();
        noviDjelatnik(ime, prezime, oib);
        EXPECT_TRUE(dijete(forma->qRadnaMjesta, radnoMjesto(od, do_)));
        EXPECT_TRUE(spremi()) << seam.lastText().toStdString();
        return forma->qMain->FieldByName("ID").AsString();
    }
    // With WELMO_SCREENSHOT_DIR set, a picture of the form's page for docs/.
    void slika(const QString& stranica, const QString& ime) {
        const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR");
        if (dir.isEmpty() || !forma)
            return;
        forma->PrikaziStranicu(stranica);
        forma->resize(1280, 860);
        QApplication::processEvents();
        forma->grab().save(dir + "/" + ime);
    }
    QString izvjestaj() {
        framework::izvjestaj::RepClose();
        QFile f(framework::izvjestaj::reportEnvironment().reportFile(false));
        if (!f.open(QIODevice::ReadOnly))
            return "(nema izvještaja)";
        return framework::izvjestaj::fromCp1250(f.readAll());
    }

    testsupport::ScriptedDialogs seam;
    QTemporaryDir program;
    QString ro, ro2;
    QPointer<payroll::hr::TfrmKadrovskaDjelatnici> forma;
};

} // namespace hrtest
