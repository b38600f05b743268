/*
 * Supplies forms and shell hooks that tests can drive without the real application. Shell routes
 * the rights check, the activity log and the list of open windows into its own fields, so it has
 * to exist before a form calls those hooks. The forms set their SQL and build their controls in
 * the constructor, and the queries they open themselves are opened in FormCreate, after the base
 * class has done its part. Two plain windows read the same tables as the editing forms, which lets
 * a test have a second view of the same data open. Nothing here creates the Test tables; they must
 * exist before a query is opened.
 */
#pragma once

// Small screens built on the bases for the tests (not product screens), and the shell
// hooks the tests answer: rights by a table, the activity log in a list, the open windows.
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "framework/TDBGrid.h"
#include "framework/TfrmInheritAzuriranje.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/TestDatabase.h"

#include <QFormLayout>
#include <QSet>
#include <QVBoxLayout>

namespace fixtures {

// One recorded call of the activity hook. The hook's first argument is not kept.
struct LogEntry {
    QString modul, forma, akcija, podatak;
};

// The shell as the tests want it.
struct Shell {
    // Filled by the test and looked up at the moment of the check, so a right can be refused or
    // granted again while a form is open.
    QSet<QString> refused; // rights refused, e.g. "Brisanje"
    QList<LogEntry> log;
    // Plain pointers that Shell neither fills nor deletes; the test lists its windows here and
    // must remove one before that window is destroyed.
    QList<QWidget*> forms;

    // The neutral hooks go in first and three of them are then replaced, so a hook not named here
    // has its neutral behaviour. The lambdas capture this: the hooks refer to this very object,
    // and a copy of it would not receive the calls.
    Shell() {
        testsupport::postaviNeutralneKuke();
        auto& h = framework::shellHooks();
        h.connMain = &testsupport::connMain();
        // A right is refused only when the module name is not empty and the right is in refused.
        // With "Brisanje" in the set, module "Robno" is refused and module "" is still allowed.
        // The message appears only if the caller asks for it through poruka.
        h.ProvjeriPravoModula = [this](const QString& modul, const QString& pravo, bool poruka) {
            if (modul.isEmpty() || !refused.contains(pravo))
                return true;
            if (poruka)
                framework::ShowMessage(QStringLiteral("Niste ovlašteni."));
            return false;
        };
        // The form name is trimmed, so tests can compare it without regard to blanks around it.
        h.UpisiAktivnost = [this](const QString&, const QString& m, const QString& f, const QString& a,
                                  const QString& p) {
            log.append({m, f.trimmed(), a, p});
        };
        h.OtvoreneForme = [this] { return forms; };
    }
    // Puts the neutral hooks back, because the lambdas would otherwise outlive the object they
    // point to. With two Shells alive, the end of either one would take the hooks from both.
    ~Shell() { testsupport::postaviNeutralneKuke(); }
    // Keeps the order of the calls and any repeats, so a test can compare the whole sequence of
    // actions at once.
    QStringList actions() const {
        QStringList a;
        for (const LogEntry& e : log)
            a << e.akcija;
        return a;
    }
};

// Partners with contacts: a registry whose detail query is chained to the main row.
class TfrmTestPartneri : public framework::TfrmInheritAzuriranje {
public:
    ado::TADOQuery* qKontakti;
    ado::TDataSource* dsKontakti;
    framework::TDBEdit* edtSifra;
    framework::TDBEdit* edtNaziv;
    framework::TDBGrid* grdKontakti;
    QWidget* pnlKontaktiUnos;
    framework::TDBEdit* edtIme;
    framework::TDBNavigator* dbnKontakti;

    TfrmTestPartneri(QWidget* owner, const QString& modul) : TfrmInheritAzuriranje(owner, modul) {
        setObjectName("frmTestPartneri");
        SetCaption(modul + " - Partneri");
        qMain->SQL.SetText("SELECT ID, Sifra, Naziv, Mjesto FROM TestPartneri ORDER BY Sifra");
        // Passing dsMain as the last argument ties :ID to the current partner, so the contacts
        // follow the main row.
        qKontakti =
            Query("qKontakti",
                  "SELECT ID, PartnerID, Ime FROM TestKontakti WHERE PartnerID = :ID ORDER BY Ime", dsMain);
        dsKontakti = AddDataSource(qKontakti);
        edtSifra = Edit(tsOpcenito, dsMain, "Sifra", "Šifra");
        edtNaziv = Edit(tsOpcenito, dsMain, "Naziv", "Naziv");
        grdKontakti = Grid(tsOpcenito, dsKontakti, "grdKontakti");
        pnlKontaktiUnos = Row(tsOpcenito, new QWidget);
        pnlKontaktiUnos->setObjectName("pnlKontaktiUnos");
        // The edit sits in the panel made just above, not directly on the tab, so the panel has to
        // be created first.
        edtIme = Edit(pnlKontaktiUnos, dsKontakti, "Ime", "Ime");
        dbnKontakti = Navigator(tsOpcenito, dsKontakti, {framework::nbInsert, framework::nbPost});
    }

    void FormCreate() override {
        TfrmInheritAzuriranje::FormCreate();
        Columns(qMain, {{"ID", ""}, {"Naziv", "Naziv partnera"}});
        // Opened last, after the base class has run its own start-up, because :ID is taken from
        // the main row.
        qKontakti->Open();
    }

    // Returns a reference to the base class's switch, so a test can set it as well as read it.
    bool& useTransactions() { return UseTransactions; }
};

// Articles: a registry of ten fields, two of them lookups and one a date.
class TfrmTestArtikli : public framework::TfrmInheritAzuriranje {
public:
    // The module name is fixed and not empty, which Shell's rights check needs before it refuses
    // anything.
    explicit TfrmTestArtikli(QWidget* owner = nullptr) : TfrmInheritAzuriranje(owner, "Robno") {
        setObjectName("frmTestArtikli");
        SetCaption("Robno - Artikli");
        qMain->SQL.SetText(
            "SELECT ID, Sifra, Naziv, JedinicaMjereID, Cijena, StopaPDVID, DatumUvodenja, Barkod, "
            "Masa, Opis, Napomena FROM TestArtikli ORDER BY Sifra");
        Edit(tsOpcenito, dsMain, "Sifra", "Šifra");
        Edit(tsOpcenito, dsMain, "Naziv", "Naziv");
        Lookup(tsOpcenito, dsMain, "JedinicaMjereID", "Jedinica mjere",
               {"SELECT ID, Naziv FROM TestJedinice ORDER BY Naziv"});
        Edit(tsOpcenito, dsMain, "Cijena", "Cijena");
        Lookup(tsOpcenito, dsMain, "StopaPDVID", "Stopa PDV-a",
               {"SELECT ID, Naziv, Stopa FROM TestStopePDV ORDER BY Naziv", "Naziv", "Stopa"});
        DateEdit(tsOpcenito, dsMain, "DatumUvodenja", "Datum uvođenja");
        Edit(tsOpcenito, dsMain, "Barkod", "Barkod");
        Edit(tsOpcenito, dsMain, "Masa", "Masa (kg)");
        Edit(tsOpcenito, dsMain, "Opis", "Opis");
        Edit(tsOpcenito, dsMain, "Napomena", "Napomena");
    }

    void FormCreate() override {
        TfrmInheritAzuriranje::FormCreate();
        Columns(qMain, {{"ID", ""}, {"JedinicaMjereID", ""}, {"StopaPDVID", ""}, {"Sifra", "Šifra"}});
    }
};

// Another open window that shows the partners in a plain query.
class TfrmTestPregled : public framework::TfrmInheritForm {
public:
    ado::TADOQuery* qPregled;
    explicit TfrmTestPregled(QWidget* owner = nullptr) : TfrmInheritForm(owner) {
        setObjectName("frmTestPregled");
        // The cast goes through QWidget* before void*, so the address passed is that of the form's
        // QWidget part, whatever other bases the form has.
        qPregled = Own<ado::TADOQuery>(static_cast<const void*>(static_cast<QWidget*>(this)), "qPregled");
        qPregled->SetConnection(&testsupport::connMain());
        qPregled->SQL.SetText("SELECT ID, Naziv FROM TestPartneri ORDER BY Naziv");
    }
    // The query stays closed until this runs; constructing the form alone reads no rows.
    void FormCreate() override {
        TfrmInheritForm::FormCreate();
        qPregled->Open();
    }
};

} // namespace fixtures

#include "framework/TKWDBGrid.h"
#include "framework/TfrmInheritZaglavljaStavkeGrid.h"

namespace fixtures {

// A small document with lines typed into the grid, filtered by document kind.
class TfrmTestDokumenti : public framework::TfrmInheritZaglavljaStavkeGrid {
public:
    framework::TDBEdit* edtBroj;
    framework::TDBEdit* edtOpis;

    TfrmTestDokumenti(QWidget* owner, const QString& modul, const QString& vrsta = {})
        : TfrmInheritZaglavljaStavkeGrid(owner, modul, vrsta) {
        setObjectName("frmTestDokumenti");
        qFilter->SQL.SetText("SELECT ID, Naziv FROM TestVrste ORDER BY Naziv");
        qZaglavlja->SQL.SetText(
            "SELECT ID, VrstaID, Broj, Opis FROM TestDokumenti WHERE VrstaID = :VrstaID ORDER BY Broj");
        // Runs before the headers are opened and copies the ID of the filter's current row into
        // the parameter, typed as a GUID. Moving qFilter therefore has an effect on the SQL only
        // at the next opening, and qFilter must be open by then.
        qZaglavlja->BeforeOpen = [this](ado::TDataSet&) {
            qZaglavlja->Parameters.ParamByName("VrstaID").SetValue(qFilter->FieldByName("ID").Value(),
                                                                   ado::ftGuid);
        };
        // The lines belong to a header through :ID, which nothing in this class sets; it bears the
        // name of the header query's key field.
        qStavke->SQL.SetText("SELECT ID, ZaglavljeID, RedniBroj, Artikl, Kolicina FROM TestStavke "
                             "WHERE ZaglavljeID = :ID ORDER BY RedniBroj");
        edtBroj = Edit(pnlZaglavljaUnos, dsZaglavlja, "Broj", "Broj");
        edtOpis = Edit(pnlZaglavljaUnos, dsZaglavlja, "Opis", "Opis");
    }

    // A new header takes the kind now chosen in the filter. Without it the row would not meet the
    // condition VrstaID = :VrstaID and would be missing from the list after the next opening.
    void qZaglavljaAfterInsert(ado::TDataSet& d) override {
        TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterInsert(d);
        d.FieldByName("VrstaID").SetValue(qFilter->FieldByName("ID").Value());
    }

    // The columns are set after the base class's FormShow. Kolicina is listed before Artikl, the
    // reverse of their order in the SELECT.
    void FormShow() override {
        TfrmInheritZaglavljaStavkeGrid::FormShow();
        Columns(qStavke, {{"ID", ""},
                          {"ZaglavljeID", ""},
                          {"RedniBroj", ""},
                          {"Kolicina", "Količina"},
                          {"Artikl", "Artikl"}});
    }

    // Gives a test read and write access to the base class's switch through the reference.
    bool& redniBrojevi() { return RedniBrojeviStavaka; }
};

// Another open window listing the lines.
class TfrmTestPregledStavki : public framework::TfrmInheritForm {
public:
    ado::TADOQuery* qPregled;
    // The SELECT has no condition, so the lines of all documents are listed together, whatever
    // header is current elsewhere.
    TfrmTestPregledStavki() {
        setObjectName("frmTestPregledStavki");
        qPregled = Own<ado::TADOQuery>(static_cast<const void*>(static_cast<QWidget*>(this)), "qPregled");
        qPregled->SetConnection(&testsupport::connMain());
        qPregled->SQL.SetText("SELECT ID, Artikl FROM TestStavke ORDER BY Artikl");
    }
    void FormCreate() override {
        TfrmInheritForm::FormCreate();
        qPregled->Open();
    }
};

} // namespace fixtures
