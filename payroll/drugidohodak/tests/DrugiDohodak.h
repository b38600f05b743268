#pragma once

// The fixture of the other-income tests: the payroll clerk with the rights of "Drugi dohoci",
// persons of the entity who receive other income entered through the employee record (residence
// in Zagreb, an other-income work place, the income kind's contribution and tax groups of the
// initial data), and the runs of January 2026 entered through "Drugi dohoci - Obračun" as the
// clerk enters them.

#include "payroll/drugidohodak/TfrmDrugiDohociObracun.h"
#include "payroll/obrasci/tests/Joppd.h"

#include <QMessageBox>

namespace drugitest {

using namespace joppdtest;
using payroll::drugidohodak::TfrmDrugiDohociObracun;

inline QString drugiDohodak() {
    return id("PlacaVrsteDohotka", "Naziv = 'Drugi dohodak'");
}

// A person of the entity paid other income since 2020, living in Zagreb, entered through
// "Drugi dohoci - Djelatnici": his residence, a work place of other income, the income kind's
// contribution and tax groups of the initial data.
inline QString osoba(const QString& prezime, int n) {
    hrtest::NoviDjelatnik d;
    d.prezime = prezime;
    d.oib = oib(200 + n);
    d.radnaOrganizacijaID = entitet();
    d.modul = QStringLiteral("Drugi dohoci");
    d.opcina = QStringLiteral("Zagreb");
    d.adresa = "Ilica " + QString::number(n);
    d.drugiDohodak = true;
    d.oslobodjenje = false;
    d.grupaDoprinosa = QStringLiteral("Drugi dohodak - I. i II. stup mirovinskog osiguranja");
    d.grupaPoreza = QStringLiteral("Porez na drugi dohodak");
    return hrtest::upisiDjelatnika(kadrovska(), d);
}

class DrugiTest : public JoppdTest {
public:
    void SetUp() override {
        JoppdTest::SetUp();
        static bool prava = false;
        if (!prava) {
            prava = true;
            for (const char* o : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
                testsupport::dajPravoModula(QStringLiteral("Drugi dohoci"), QString::fromLatin1(o));
        }
    }
    void TearDown() override {
        zatvoriObracun();
        JoppdTest::TearDown();
    }

    TfrmDrugiDohociObracun* otvoriObracun() {
        zatvoriObracun();
        // As the ribbon opens it, on the entity in use.
        obr = new TfrmDrugiDohociObracun(nullptr, QStringLiteral("Drugi dohoci"), entitet());
        obr->RunCreate();
        obr->show();
        return obr;
    }
    void zatvoriObracun() {
        if (!obr)
            return;
        if (ado::InEditModes(obr->qStavke->State()))
            obr->qStavke->Cancel();
        if (ado::InEditModes(obr->qZaglavlja->State()))
            obr->qZaglavlja->Cancel();
        delete obr;
        obr = nullptr;
    }

    // A run of January 2026 of a wage kind, paid on the day given, saved without a group fill.
    QString noviObracun(const QString& vrstaZarade, const QDate& isplata = QDate(2026, 1, 20),
                        bool skupine = false) {
        obr->dbnZaglavljaCommand->Button(framework::nbInsert)->click();
        ado::TADOQuery& z = *obr->qZaglavlja;
        z.FieldByName("GodinaObracuna").SetAsInteger(2026);
        z.FieldByName("MjesecObracuna").SetAsInteger(1);
        z.FieldByName("VrstaZaradeID").SetAsString(id("PlacaVrsteZarada", "Naziv = '" + vrstaZarade + "'"));
        z.FieldByName("DatumIsplate").SetValue(QDateTime(isplata, {}));
        z.FieldByName("PodnositeljIzvjescaID").SetAsString(id("PlacaPodnositeljiIzvjesca", "Oznaka = '1'"));
        seam.answer(skupine ? QMessageBox::Yes : QMessageBox::No, "Želite inicijalizirati stavke?");
        obr->dbnZaglavljaPC->Button(framework::nbPost)->click();
        EXPECT_EQ(z.State(), ado::dsBrowse) << seam.lastText().toStdString();
        return z.FieldByName("ID").AsString().remove('{').remove('}').toLower();
    }

    // An item typed into the grid: the person, then the gross or the amount paid; saved.
    void stavka(const QString& djelatnik, const char* polje, double iznos) {
        ado::TADOQuery& s = *obr->qStavke;
        if (s.State() != ado::dsInsert) // after a new run the form has started its first item
            obr->dbnStavkeCommand->Button(framework::nbInsert)->click();
        s.FieldByName("DjelatnikID").SetAsString(djelatnik);
        s.FieldByName(QString::fromLatin1(polje)).SetAsFloat(iznos);
        obr->dbnStavkePC->Button(framework::nbPost)->click();
        EXPECT_EQ(s.State(), ado::dsBrowse) << seam.lastText().toStdString();
    }

    TfrmDrugiDohociObracun* obr = nullptr;
};

// A column of the item of a person in a run, as the database keeps it.
inline QString iznosStavke(const QString& run, const QString& djelatnik, const QString& izraz) {
    return skalar(referent(), "SELECT to_char(" + izraz +
                                  ", 'FM9999990.00') FROM PlacaZaglavlja Z WHERE Z.ObracunID = '" + run +
                                  "' AND Z.DjelatnikID = '" + djelatnik + "'");
}

} // namespace drugitest
