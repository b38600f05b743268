// The inbox box: the identifiers of a listed document copied onto the sales document of that
// e-invoice name within the current entity only; the listing filtered by that name; and the
// rejection dialog, which closes only with a type and a reason.

#include "einvoice/razmjena/ERacunPretinac.h"
#include "einvoice/posrednici/PretinacERacuna.h"
#include "einvoice/razmjena/NaredbeERacunaDokumenta.h"
#include "einvoice/razmjena/OdbijanjeDokumenta.h"
#include "einvoice/tests/RedakAdministratora.h"
#include "einvoice/tests/VrsteDokumenataERacuna.h"
#include "framework/ModalResult.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/dmMain.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace einvoice;
using namespace einvoice::razmjena;

namespace {

ado::TADOConnection& bazaKutije() {
    return shell::dmMain->connMain;
}

QString redakKutije(const QString& sql) {
    return bazaKutije().ExecuteScalar(sql + " RETURNING ID").toString();
}

// With WELMO_SCREENSHOT_DIR set, a dialog as a picture for the documentation.
void slikaKutije(QWidget& w, const QString& ime) {
    const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    w.grab().save(dir + "/" + ime);
}

class ERacunPretinacTest : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs dijalozi;
    std::unique_ptr<shell::TdmMain> dm;
    QString ro, drugi, nas, njihov, stariDrugi;

    // A sales document of the entity: number, business unit mark PJ1, till mark 1, 2026.
    QString dokument(const QString& radna, int broj) {
        const QString pj =
            redakKutije("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, "
                        "FiskalnaOznakaPJ) VALUES ('" +
                        radna + "', 'Poslovnica', 'PJ1')");
        // The shipped invoices' kind, its till mark 1 typed in by the administrator.
        const QString d = postaviVrstuDokumenta("Računi", {{"FiskalnaOznakaBlagajne", "1"}});
        return redakKutije(QStringLiteral("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, "
                                          "PoslovnaJedinicaID, DokumentFakturiranjaID, Broj, Datum) VALUES "
                                          "('%1', '%2', '%3', %4, '2026-03-02')")
                               .arg(radna, pj, d)
                               .arg(broj));
    }

    QString stupac(const QString& zaglavlje, const QString& s) {
        return bazaKutije()
            .ExecuteScalar("SELECT CAST(" + s + " AS text) FROM FakturiranjeZaglavlja WHERE ID = '" +
                           zaglavlje + "'")
            .toString();
    }

    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        dm = std::make_unique<shell::TdmMain>();
        dm->connMain.Open(testsupport::suiteParams());
        ro = redakAdministratora(
            "INSERT INTO RadneOrganizacije (Naziv, Naziv1, PorezniBroj) VALUES ('Naša d.o.o.', "
            "'Naša d.o.o.', '12345678903')");
        drugi = redakAdministratora(
            "INSERT INTO RadneOrganizacije (Naziv, Naziv1, PorezniBroj) VALUES ('Druga d.o.o.', "
            "'Druga d.o.o.', '69435151530')");
        nas = dokument(ro, 15);
        njihov = dokument(drugi, 15);
        dm->qRadneOrganizacije.Close();
        dm->qRadneOrganizacije.Open();
        ASSERT_TRUE(dm->qRadneOrganizacije.Locate("ID", ro));
        ASSERT_TRUE(posrednici::KreirajTablicuPretinca(bazaKutije()));
        bazaKutije().Execute(
            "INSERT INTO _tempERacunPretinacZaglavlja (ElectronicId, NazivDokumenta, Status, "
            "StatusNaziv, DatumVrijemeSlanja) VALUES "
            "(4711, '15-PJ1-1', 3, 'Preuzet', '2026-03-02 10:15:30'), "
            "(4712, '16-PJ1-1', 3, 'Preuzet', '2026-03-03 08:00:00'), "
            "(4713, '15-PJ1-1', 4, 'Prihvaćen', '2026-03-04 09:00:00')");
    }

    void TearDown() override { dm.reset(); }
};

TEST_F(ERacunPretinacTest, TheNameUpdatesOnlyTheCurrentEntitysDocument) {
    ado::TADOQuery popis;
    popis.SetConnection(&bazaKutije());
    popis.SQL.SetText("SELECT * FROM _tempERacunPretinacZaglavlja WHERE ElectronicId = 4711");
    popis.Open();
    ASSERT_TRUE(AzurirajERacunUZaglavlju("15-PJ1-1/2026", popis));
    EXPECT_EQ(stupac(nas, "ElectronicID"), "4711");
    EXPECT_EQ(stupac(nas, "eRacunSentTime"), "2026-03-02 10:15:30");
    EXPECT_EQ(stupac(njihov, "ElectronicID"), "");

    // Another year names no document.
    popis.Close();
    popis.SQL.SetText("SELECT * FROM _tempERacunPretinacZaglavlja WHERE ElectronicId = 4712");
    popis.Open();
    ASSERT_TRUE(AzurirajERacunUZaglavlju("15-PJ1-1/2025", popis));
    EXPECT_EQ(stupac(nas, "ElectronicID"), "4711");
}

TEST_F(ERacunPretinacTest, TheBoxListsTheDocumentsOfTheNameNewestFirst) {
    ado::TADOQuery filter;
    filter.SetConnection(&bazaKutije());
    filter.SQL.SetText("SELECT '15-PJ1-1/2026' AS ERacunNazivDokumenta");
    // Without intermediary settings the listing asks nobody: the rows come from the table as
    // the test left it, so the table is filled again after the box made it anew.
    TfrmERacunPretinac box(nullptr, &filter, "DodatnaProvjeraERacuna");
    box.FormShow();
    EXPECT_TRUE(box.qTemp->IsEmpty());
    bazaKutije().Execute("INSERT INTO _tempERacunPretinacZaglavlja (ElectronicId, NazivDokumenta, Status, "
                         "StatusNaziv, DatumVrijemeSlanja) VALUES "
                         "(4711, '15-PJ1-1/2026', 3, 'Preuzet', '2026-03-02 10:15:30'), "
                         "(4712, '15-PJ1-1/2025', 3, 'Preuzet', '2026-03-03 08:00:00'), "
                         "(4713, '15-PJ1-1/2026', 4, 'Prihvaćen', '2026-03-04 09:00:00')");
    box.qTemp->Requery();
    box.FiltrirajTempPodatke();
    QStringList id;
    for (box.qTemp->First(); !box.qTemp->Eof(); box.qTemp->Next())
        id << box.qTemp->FieldByName("ElectronicId").AsString();
    EXPECT_EQ(id, QStringList({"4713", "4711"}));
    slikaKutije(box, "eracun-pretinac.png");

    // The update of the current row, after the question.
    box.qTemp->First();
    dijalozi.answer(QMessageBox::Yes, "Ažuriraj 15-PJ1-1/2026 račun sa statusom: Prihvaćen");
    box.AzurirajPodatkeERacuna();
    EXPECT_EQ(stupac(nas, "ElectronicID"), "4713");
}

// The sales form's reconciliation names the document as the intermediary lists it and lists
// from its date, or from the moment it was written when that lies before its date.
TEST_F(ERacunPretinacTest, TheReconciliationNamesTheDocumentAndItsPeriod) {
    const QDateTime sada(QDate(2026, 3, 5), QTime(14, 30));
    const struct {
        const char* upisano; // InsertTime
        QDateTime od;
    } slucajevi[] = {
        {"2026-03-02 16:45:00", QDateTime(QDate(2026, 3, 2), QTime(0, 0))},
        {"2026-02-27 09:10:00", QDateTime(QDate(2026, 2, 27), QTime(9, 10))},
    };
    for (const auto& s : slucajevi) {
        bazaKutije().Execute(
            QStringLiteral("UPDATE FakturiranjeZaglavlja SET InsertTime = '%1' WHERE ID = '%2'")
                .arg(QString::fromLatin1(s.upisano), nas));
        const UskladaDokumenta u = PodaciUskladeDokumenta(bazaKutije(), nas, sada);
        EXPECT_EQ(u.naziv, "15-PJ1-1/2026") << s.upisano;
        EXPECT_EQ(u.od, s.od) << s.upisano;
        EXPECT_EQ(u.doVremena, sada);
    }
}

// An invoice that was never handed to an intermediary is not asked after.
TEST_F(ERacunPretinacTest, TheStatusCheckAsksOnlyForASentInvoice) {
    EXPECT_EQ(ProvjeriDodatniStatusERacuna(bazaKutije(), nas), "eRačun nije poslan iz Welmo-a. ");
    bazaKutije().Execute("UPDATE FakturiranjeZaglavlja SET DravikElectronicID = 'D-77' WHERE ID = '" + nas +
                         "'");
    EXPECT_NE(ProvjeriDodatniStatusERacuna(bazaKutije(), nas), "eRačun nije poslan iz Welmo-a. ");
}

TEST(TfrmERacunOdbijanjeDokumenta, ClosesOnlyWithATypeAndAReason) {
    testsupport::ScriptedDialogs dijalozi;
    const struct {
        int tip; // 0 none, 1 N, 2 U, 3 O
        const char* razlog;
        bool prihvaceno;
        const char* kod;
    } slucajevi[] = {
        {1, "   ", false, "N"},        {0, "Kriva cijena", false, ""}, {2, "Kriva stopa PDV-a", true, "U"},
        {3, "Dupli račun", true, "O"}, {1, "Krivi OIB", true, "N"},
    };
    for (const auto& s : slucajevi) {
        TfrmERacunOdbijanjeDokumenta d;
        QRadioButton* tipovi[] = {nullptr, d.rbOdbijN, d.rbOdbijU, d.rbOdbijO};
        if (s.tip)
            tipovi[s.tip]->setChecked(true);
        d.edtRazlogOdbijanja->setText(QString::fromUtf8(s.razlog));
        if (s.tip == 2)
            slikaKutije(d, "eracun-odbijanje.png");
        if (!s.prihvaceno)
            dijalozi.answer(QMessageBox::Ok, "Molimo odaberite tip i razlog odbijanja dokumenta!");
        d.btnPotvrdi->click();
        EXPECT_EQ(d.result(), s.prihvaceno ? framework::mrOk : 0) << s.razlog;
        EXPECT_EQ(d.KodOdbijanja(), s.kod);
        EXPECT_EQ(dijalozi.pendingAnswers(), 0);
    }
}

} // namespace
