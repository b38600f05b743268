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
#include "testsupport/TestDatabase.h"

#include <QFormLayout>
#include <QSet>
#include <QVBoxLayout>

namespace fixtures {

struct LogEntry {
    QString modul, forma, akcija, podatak;
};

// The shell as the tests want it.
struct Shell {
    QSet<QString> refused; // rights refused, e.g. "Brisanje"
    QList<LogEntry> log;
    QList<QWidget*> forms;

    Shell() {
        auto& h = framework::shellHooks();
        h = framework::ShellHooks();
        h.connMain = &testsupport::connMain();
        h.ProvjeriPravoModula = [this](const QString& modul, const QString& pravo, bool poruka) {
            if (modul.isEmpty() || !refused.contains(pravo))
                return true;
            if (poruka)
                framework::ShowMessage(QStringLiteral("Niste ovlašteni."));
            return false;
        };
        h.UpisiAktivnost = [this](const QString&, const QString& m, const QString& f, const QString& a,
                                  const QString& p) {
            log.append({m, f.trimmed(), a, p});
        };
        h.OtvoreneForme = [this] { return forms; };
    }
    ~Shell() { framework::shellHooks() = framework::ShellHooks(); }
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
    QWidget* pnlKontaktiUnos;
    framework::TDBEdit* edtIme;
    framework::TDBGrid* grdKontakti;
    framework::TDBNavigator* dbnKontakti;

    TfrmTestPartneri(QWidget* owner, const QString& modul) : TfrmInheritAzuriranje(owner, modul) {
        setObjectName("frmTestPartneri");
        SetCaption(modul + QStringLiteral(" - Partneri"));
        qMain->SQL.SetText(
            QStringLiteral("SELECT ID, Sifra, Naziv, Mjesto FROM TestPartneri ORDER BY Sifra"));
        qKontakti = AddQuery(QStringLiteral("qKontakti"));
        qKontakti->SQL.SetText(
            QStringLiteral("SELECT ID, PartnerID, Ime FROM TestKontakti WHERE PartnerID = :ID ORDER BY Ime"));
        qKontakti->SetDataSource(dsMain);
        dsKontakti = AddDataSource(qKontakti);

        auto* form = new QFormLayout(tsOpcenito);
        edtSifra = new framework::TDBEdit(tsOpcenito);
        edtSifra->setObjectName("edtSifra");
        edtSifra->SetDataSource(dsMain);
        edtSifra->SetDataField("Sifra");
        edtNaziv = new framework::TDBEdit(tsOpcenito);
        edtNaziv->setObjectName("edtNaziv");
        edtNaziv->SetDataSource(dsMain);
        edtNaziv->SetDataField("Naziv");
        form->addRow("Šifra", edtSifra);
        form->addRow("Naziv", edtNaziv);
        grdKontakti = new framework::TDBGrid(tsOpcenito);
        grdKontakti->setObjectName("grdKontakti");
        grdKontakti->SetDataSource(dsKontakti);
        form->addRow(grdKontakti);
        pnlKontaktiUnos = new QWidget(tsOpcenito);
        pnlKontaktiUnos->setObjectName("pnlKontaktiUnos");
        auto* unos = new QFormLayout(pnlKontaktiUnos);
        edtIme = new framework::TDBEdit(pnlKontaktiUnos);
        edtIme->SetDataSource(dsKontakti);
        edtIme->SetDataField("Ime");
        unos->addRow("Ime", edtIme);
        form->addRow(pnlKontaktiUnos);
        dbnKontakti = new framework::TDBNavigator({framework::nbInsert, framework::nbPost}, tsOpcenito);
        dbnKontakti->SetDataSource(dsKontakti);
        form->addRow(dbnKontakti);
    }

    void FormCreate() override {
        TfrmInheritAzuriranje::FormCreate();
        qMain->FieldByName("ID").SetVisible(false);
        qMain->FieldByName("Naziv").SetDisplayLabel("Naziv partnera");
        qKontakti->Open();
    }

    bool& useTransactions() { return UseTransactions; }
};

// Another open window that shows the partners in a plain query.
class TfrmTestPregled : public framework::TfrmInheritForm {
public:
    ado::TADOQuery* qPregled;
    explicit TfrmTestPregled(QWidget* owner = nullptr) : TfrmInheritForm(owner) {
        setObjectName("frmTestPregled");
        qPregled = Own<ado::TADOQuery>(static_cast<const void*>(static_cast<QWidget*>(this)), "qPregled");
        qPregled->SetConnection(&testsupport::connMain());
        qPregled->SQL.SetText("SELECT ID, Naziv FROM TestPartneri ORDER BY Naziv");
    }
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
        qZaglavlja->BeforeOpen = [this](ado::TDataSet&) {
            qZaglavlja->Parameters.ParamByName("VrstaID").SetValue(qFilter->FieldByName("ID").Value(),
                                                                   ado::ftGuid);
        };
        qStavke->SQL.SetText("SELECT ID, ZaglavljeID, RedniBroj, Artikl, Kolicina FROM TestStavke "
                             "WHERE ZaglavljeID = :ID ORDER BY RedniBroj");
        auto* form = new QFormLayout(pnlZaglavljaUnos);
        edtBroj = new framework::TDBEdit(pnlZaglavljaUnos);
        edtBroj->SetDataSource(dsZaglavlja);
        edtBroj->SetDataField("Broj");
        edtOpis = new framework::TDBEdit(pnlZaglavljaUnos);
        edtOpis->SetDataSource(dsZaglavlja);
        edtOpis->SetDataField("Opis");
        form->addRow("Broj", edtBroj);
        form->addRow("Opis", edtOpis);
    }

    void qZaglavljaAfterInsert(ado::TDataSet& d) override {
        TfrmInheritZaglavljaStavkeGrid::qZaglavljaAfterInsert(d);
        d.FieldByName("VrstaID").SetValue(qFilter->FieldByName("ID").Value());
    }

    void FormShow() override {
        TfrmInheritZaglavljaStavkeGrid::FormShow();
        for (const char* f : {"ID", "ZaglavljeID", "RedniBroj"})
            qStavke->FieldByName(f).SetVisible(false);
        qStavke->FieldByName("Kolicina").SetDisplayLabel("Količina");
        qStavke->FieldByName("Artikl").SetDisplayLabel("Artikl");
    }

    bool& redniBrojevi() { return RedniBrojeviStavaka; }
};

// Another open window listing the lines.
class TfrmTestPregledStavki : public framework::TfrmInheritForm {
public:
    ado::TADOQuery* qPregled;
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
