// The craftsmen's bookkeeper who holds the rights of "Knjigovodstvo obrtnika" alone (no other
// ledger's, no important master data), as the administrator gives a bookkeeper of craftsmen: he
// keeps the registers his books stand on (a tax book of every kind, a posting document, an account
// with its book, a posting template) and enters an invoice into a book he made; the incoming
// invoices' books let go their initial EU book of outgoing invoices with the EU and reverse-charge
// boxes; the book-entry form takes Enter as Tab with the user's setting.
#include "crafts/Modul.h"
#include "crafts/Pomocne.h"
#include "crafts/RegistriObrtnika.h"
#include "crafts/TfrmObrtniciKnjiga.h"
#include "crafts/tests/Obrtnik.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWLookupEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <gtest/gtest.h>
#include <memory>

using namespace obrtnicitest;

namespace {

// The bookkeeper of this suite: the program user with the craftsmen's module rights alone.
ado::TADOConnection& samoObrtnicko() {
    return drugiKnjigovodja();
}

class KnjigovodjaObrtnika : public ::testing::Test, protected ProzoriObrtnika {
protected:
    testsupport::ScriptedDialogs seam;
    Obrt obrt;

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        seam.allowUnscriptedNotices(true);
        static int n = 0;
        obrt = noviObrt(QStringLiteral("SO") + QString::number(++n));
        framework::shellHooks().connMain = &samoObrtnicko();
        framework::dokumentServisi().PodatakRadneOrganizacije = [ro = obrt.ro](const QString& k) {
            return k == "ID" ? ro : QString();
        };
        crafts::registriraj(registar);
    }
    void TearDown() override {
        forme.clear();
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &testsupport::connMain();
    }
    // The row confirmed through the navigator; empty when saved, else what the window answered.
    QString spremi(masterdata::TfrmSifarnik* f) {
        seam.clear();
        seam.answer(QMessageBox::Yes, "Želite spremiti promjene?");
        f->dbnPC->Button(framework::nbPost)->click();
        if (!ado::InEditModes(f->qMain->State()))
            return {};
        const QString odgovor = seam.lastText().isEmpty() ? QStringLiteral("?") : seam.lastText();
        seam.answer(QMessageBox::No, "Želite spremiti promjene?");
        framework::Guard([&] { f->qMain->Cancel(); });
        return odgovor;
    }
    static QString upit(const QString& sql) { return skalar(samoObrtnicko(), sql); }
};

// A book of each kind made in its register: of that kind, with its document and account; the
// incoming invoices' book then renamed and a book deleted; a posting document, an account with
// its book of incoming invoices and a template saved; an invoice of 125,00 entered into the new
// book is one voucher of the book's document with one item on the book's account.
TEST_F(KnjigovodjaObrtnika, KeepsTheRegistersOfHisBooksAndEntersIntoHisBook) {
    const struct {
        const char *registar, *vrsta, *dokument, *konto;
    } knjige[] = {{"TfrmObrtniciMPKnjigePI", "KPI", "Bankovni izvod", "1000"},
                  {"TfrmObrtniciKnjigeIRA", "IRA", "Izlazni računi", "1200"},
                  {"TfrmObrtniciKnjigeURA", "URA", "Ulazni računi", "2200"},
                  {"TfrmObrtniciKnjigeGOT", "GOT", "Ulazni računi", "2200"},
                  {"TfrmObrtniciKnjigeBLA", "BLA", "Dnevni prometi", "1020"},
                  {"TfrmObrtniciMPKnjigePE", "TEM", "Temeljnica ulaza", "4000"}};
    for (const auto& k : knjige) {
        SCOPED_TRACE(k.registar);
        auto* f = otvori<masterdata::TfrmSifarnik>(k.registar);
        ASSERT_TRUE(f);
        const QString naziv = QStringLiteral("SO knjiga ") + QString::fromLatin1(k.vrsta);
        f->dbnCommand->Button(framework::nbInsert)->click();
        ASSERT_EQ(f->qMain->State(), ado::dsInsert);
        framework::Guard([&] {
            f->qMain->FieldByName("Naziv").SetAsString(naziv);
            f->qMain->FieldByName("DokumentKnjizenjaID")
                .SetAsString(odokument(QString::fromUtf8(k.dokument)));
            f->qMain->FieldByName("KontoID").SetAsString(okonto(QString::fromLatin1(k.konto)));
        });
        EXPECT_EQ(spremi(f), QString());
        EXPECT_EQ(
            upit("SELECT o.Naziv || ' ' || d.Naziv || ' ' || kp.Konto FROM PorezneKnjige b JOIN "
                 "OpisiPoreznihKnjiga o ON o.ID = b.OpisPorezneKnjigeID JOIN ObrtniciDokumentiKnjizenja d ON "
                 "d.ID = b.DokumentKnjizenjaID JOIN ObrtniciKontniPlan kp ON kp.ID = b.KontoID WHERE b.Naziv "
                 "= '" +
                 naziv + "'"),
            QString::fromLatin1(k.vrsta) + " " + QString::fromUtf8(k.dokument) + " " +
                QString::fromLatin1(k.konto));
    }
    // The incoming invoices' book renamed; the auxiliary records' book deleted.
    auto* ura = otvori<masterdata::TfrmSifarnik>("TfrmObrtniciKnjigeURA");
    ASSERT_TRUE(ura->qMain->Locate("Naziv", QStringLiteral("SO knjiga URA")));
    ura->dbnCommand->Button(framework::nbEdit)->click();
    framework::Guard([&] { ura->qMain->FieldByName("Naziv").SetAsString("SO ulazni računi"); });
    EXPECT_EQ(spremi(ura), QString());
    EXPECT_EQ(upit("SELECT string_agg(Naziv, '; ') FROM PorezneKnjige WHERE Naziv IN ('SO ulazni računi', "
                   "'SO knjiga URA')"),
              "SO ulazni računi");
    auto* pe = otvori<masterdata::TfrmSifarnik>("TfrmObrtniciMPKnjigePE");
    ASSERT_TRUE(pe->qMain->Locate("Naziv", QStringLiteral("SO knjiga TEM")));
    seam.clear();
    seam.answer(QMessageBox::Yes, "Želite obrisati zapis?");
    pe->dbnCommand->Button(framework::nbDelete)->click();
    EXPECT_EQ(upit("SELECT count(*) FROM PorezneKnjige WHERE Naziv = 'SO knjiga TEM'"), "0")
        << seam.lastText().toStdString();

    // A posting document of its own.
    auto* dok = otvori<masterdata::TfrmSifarnik>("TfrmObrtniciDokumenti");
    ASSERT_TRUE(dok);
    dok->dbnCommand->Button(framework::nbInsert)->click();
    framework::Guard([&] {
        dok->qMain->FieldByName("Naziv").SetAsString("SO dokument");
        dok->qMain->FieldByName("KratkiNaziv").SetAsString("SOD");
    });
    EXPECT_EQ(spremi(dok), QString());
    EXPECT_EQ(upit("SELECT KratkiNaziv FROM ObrtniciDokumentiKnjizenja WHERE Naziv = 'SO dokument'"), "SOD");

    // An account limited to the new book of incoming invoices.
    auto* plan = otvori<crafts::TfrmObrtniciKontniPlan>("TfrmObrtniciKontniPlan");
    ASSERT_TRUE(plan);
    plan->dbnCommand->Button(framework::nbInsert)->click();
    framework::Guard([&] {
        plan->qMain->FieldByName("Konto").SetAsString("2290");
        plan->qMain->FieldByName("Naziv").SetAsString("Dobavljači SO");
    });
    plan->cmbKnjiga->setCurrentIndex(plan->cmbKnjiga->findText("SO ulazni računi"));
    EXPECT_EQ(spremi(plan), QString());
    EXPECT_EQ(upit("SELECT b.Naziv FROM ObrtniciKontniPlanVeze v JOIN ObrtniciKontniPlan k ON k.ID = "
                   "v.KontoID JOIN PorezneKnjige b ON b.ID = v.KnjigaID WHERE k.Konto = '2290'"),
              "SO ulazni računi");

    // A posting template of the incoming invoices on the supplier.
    auto* predlozak = otvori<crafts::TfrmObrtniciPredlosci>("TfrmObrtniciPredlosci");
    ASSERT_TRUE(predlozak);
    predlozak->dbnCommand->Button(framework::nbInsert)->click();
    framework::Guard([&] {
        predlozak->qMain->FieldByName("DokumentKnjizenjaID").SetAsString(odokument("Ulazni računi"));
        predlozak->qMain->FieldByName("KontoID").SetAsString(okonto("2200"));
        predlozak->qMain->FieldByName("PoslovniPartnerID").SetAsString(obrt.dobavljac);
        predlozak->qMain->FieldByName("StranaID")
            .SetAsString(upit("SELECT ID FROM Strane WHERE Naziv = 'Potražna'"));
    });
    EXPECT_EQ(spremi(predlozak), QString());
    EXPECT_EQ(upit("SELECT count(*) FROM ObrtniciPredlozakZaglavlja WHERE PoslovniPartnerID = " +
                   kljuc(obrt.dobavljac)),
              "1");

    // An incoming invoice of 125,00 entered into the renamed book.
    auto* k = otvori<crafts::TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaUlaznihRacuna", "SO ulazni računi");
    ASSERT_TRUE(k);
    ASSERT_EQ(k->OdabranaKnjiga(), knjiga("SO ulazni računi"));
    k->Dodaj();
    ASSERT_TRUE(k->UnosUTijeku());
    for (const auto& [polje, tekst] :
         {std::pair{"edtDatumKnjizenja", "05.03.2026"}, std::pair{"edtDatumValute", "20.03.2026"},
          std::pair{"edtOpis", "SO-1"}})
        upisi(k->findChild<QLineEdit*>(QString::fromLatin1(polje)), QString::fromLatin1(tekst));
    upisi(k->edtIznosi.at("UkupniIznos"), "125,00");
    k->cmbPoslovniPartner->setCurrentIndex(k->cmbPoslovniPartner->findData(crafts::Kljuc(obrt.dobavljac)));
    ASSERT_TRUE(k->Potvrdi()) << seam.lastText().toStdString();
    EXPECT_EQ(
        upit("SELECT d.Naziv || ' ' || kp.Konto || ' ' || s.Potrazni::numeric(19,2) || ' ' || "
             "b.UkupniIznos::numeric(19,2) FROM ObrtniciURA b JOIN ObrtniciStavke s ON s.ID = b.StavkaID "
             "JOIN ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID JOIN ObrtniciDokumentiKnjizenja d ON d.ID "
             "= z.DokumentKnjizenjaID JOIN ObrtniciKontniPlan kp ON kp.ID = s.KontoID WHERE s.Opis = "
             "'SO-1' AND z.RadnaOrganizacijaID = " +
             kljuc(obrt.ro)),
        "Ulazni računi 2200 125.00 125.00");
}

// An incoming invoices' book of EU acquisitions with its initial EU book of outgoing invoices: its
// EU box cleared while it is edited clears that book and leaves it not to be chosen, the R2 box
// does not bring it back, and the book is saved without it; the reverse-charge box ticked lets it
// be chosen again.
TEST_F(KnjigovodjaObrtnika, TheInitialEUBookGoesWithTheEUAndReverseChargeBoxes) {
    auto* ira = otvori<masterdata::TfrmSifarnik>("TfrmObrtniciKnjigeIRA");
    ASSERT_TRUE(ira);
    ira->dbnCommand->Button(framework::nbInsert)->click();
    framework::Guard([&] {
        ira->qMain->FieldByName("Naziv").SetAsString("SO IRA EU");
        ira->qMain->FieldByName("DokumentKnjizenjaID").SetAsString(odokument("Izlazni računi"));
        ira->qMain->FieldByName("KontoID").SetAsString(okonto("1200"));
        ira->qMain->FieldByName("KnjigaEU").SetAsBoolean(true);
    });
    ASSERT_EQ(spremi(ira), QString());
    const QString iraEU = knjiga("SO IRA EU");

    auto* ura = otvori<masterdata::TfrmSifarnik>("TfrmObrtniciKnjigeURA");
    ASSERT_TRUE(ura);
    ura->dbnCommand->Button(framework::nbInsert)->click();
    framework::Guard([&] {
        ura->qMain->FieldByName("Naziv").SetAsString("SO URA EU");
        ura->qMain->FieldByName("DokumentKnjizenjaID").SetAsString(odokument("Ulazni računi"));
        ura->qMain->FieldByName("KontoID").SetAsString(okonto("2200"));
        ura->qMain->FieldByName("KnjigaEU").SetAsBoolean(true);
        ura->qMain->FieldByName("InicijalnaEUKnjigaIRAID").SetAsString(iraEU);
    });
    ASSERT_EQ(spremi(ura), QString());
    const QString inicijalna =
        "SELECT COALESCE(InicijalnaEUKnjigaIRAID::text, '-') FROM PorezneKnjige WHERE Naziv = 'SO URA EU'";
    EXPECT_EQ(upit(inicijalna), crafts::Kljuc(iraEU));

    auto* eu = ura->findChild<QCheckBox*>("chkKnjigaEU");
    auto* tppo = ura->findChild<QCheckBox*>("chkKnjigaTPPO");
    auto* r2 = ura->findChild<QCheckBox*>("chkKnjigaR2");
    auto* edt = ura->findChild<framework::TKWLookupEdit*>("edtInicijalnaEUKnjigaIRAID");
    ASSERT_TRUE(eu && tppo && r2 && edt);
    ASSERT_TRUE(ura->qMain->Locate("Naziv", QStringLiteral("SO URA EU")));
    ura->dbnCommand->Button(framework::nbEdit)->click();
    ASSERT_EQ(ura->qMain->State(), ado::dsEdit);
    EXPECT_EQ(edt->text(), "SO IRA EU");
    eu->click();
    EXPECT_TRUE(ura->qMain->FieldByName("InicijalnaEUKnjigaIRAID").IsNull());
    EXPECT_EQ(edt->text(), QString());
    EXPECT_FALSE(edt->isEnabled());
    r2->click();
    EXPECT_FALSE(edt->isEnabled());
    EXPECT_EQ(spremi(ura), QString());
    EXPECT_EQ(
        upit("SELECT KnjigaEU::text || ' ' || KnjigaR2::text FROM PorezneKnjige WHERE Naziv = 'SO URA EU'"),
        "0 1");
    EXPECT_EQ(upit(inicijalna), "-");

    ura->dbnCommand->Button(framework::nbEdit)->click();
    tppo->click();
    EXPECT_TRUE(edt->isEnabled());
    tppo->click();
    EXPECT_FALSE(edt->isEnabled());
    seam.answer(QMessageBox::No, "Želite spremiti promjene?");
    framework::Guard([&] { ura->qMain->Cancel(); });

    // An EU book of outgoing invoices made meanwhile in its register is offered once a book of
    // incoming invoices is saved.
    const auto ponuda = [&] {
        QStringList l;
        for (edt->LookupDataSet->First(); !edt->LookupDataSet->Eof(); edt->LookupDataSet->Next())
            l << edt->LookupDataSet->FieldByName("Naziv").AsString();
        return l;
    };
    ASSERT_TRUE(edt->LookupDataSet && edt->LookupDataSet->Active());
    EXPECT_FALSE(ponuda().contains("SO IRA EU 2"));
    ira->dbnCommand->Button(framework::nbInsert)->click();
    framework::Guard([&] {
        ira->qMain->FieldByName("Naziv").SetAsString("SO IRA EU 2");
        ira->qMain->FieldByName("KnjigaEU").SetAsBoolean(true);
    });
    ASSERT_EQ(spremi(ira), QString());
    EXPECT_FALSE(ponuda().contains("SO IRA EU 2"));
    ura->dbnCommand->Button(framework::nbEdit)->click();
    framework::Guard([&] { ura->qMain->FieldByName("Naziv").SetAsString("SO URA EU 2"); });
    ASSERT_EQ(spremi(ura), QString());
    EXPECT_TRUE(ponuda().contains("SO IRA EU 2"));
}

// With the user's "Enter as Tab", Enter in the entry goes on to the field Tab goes to and
// Shift+Enter back to the one Shift+Tab goes to; the row stays in entry and nothing is saved.
// Without the setting Enter leaves the focus where it is.
TEST_F(KnjigovodjaObrtnika, EnterGoesOnAsTabInTheBookEntry) {
    auto* f = otvori<crafts::TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaUlaznihRacuna", "Knjiga ulaznih računa");
    ASSERT_TRUE(f);
    f->Dodaj();
    ASSERT_TRUE(f->UnosUTijeku());
    QWidget* opis = f->edtOpis;
    // Each press its own moment, as the keyboard gives them (the form sees a key once).
    quint64 trenutak = 0;
    const auto pritisni = [&](int tipka, Qt::KeyboardModifiers m, const QString& tekst) {
        opis->setFocus();
        QKeyEvent e(QEvent::KeyPress, tipka, m, tekst);
        e.setTimestamp(++trenutak);
        QApplication::sendEvent(opis, &e);
        return f->focusWidget();
    };
    QWidget* naprijed = pritisni(Qt::Key_Tab, Qt::NoModifier, "\t");
    QWidget* natrag = pritisni(Qt::Key_Backtab, Qt::ShiftModifier, {});
    ASSERT_TRUE(naprijed && natrag);
    ASSERT_NE(naprijed, opis);
    ASSERT_NE(natrag, opis);

    framework::shellHooks().EnterKaoTab = [] { return true; };
    EXPECT_EQ(pritisni(Qt::Key_Return, Qt::NoModifier, "\r"), naprijed);
    EXPECT_EQ(pritisni(Qt::Key_Return, Qt::ShiftModifier, "\r"), natrag);
    EXPECT_TRUE(f->UnosUTijeku());
    EXPECT_EQ(upit("SELECT count(*) FROM ObrtniciZaglavlja WHERE RadnaOrganizacijaID = " + kljuc(obrt.ro)),
              "0");

    framework::shellHooks().EnterKaoTab = [] { return false; };
    EXPECT_EQ(pritisni(Qt::Key_Return, Qt::NoModifier, "\r"), opis);
    f->Odustani();
}

} // namespace
