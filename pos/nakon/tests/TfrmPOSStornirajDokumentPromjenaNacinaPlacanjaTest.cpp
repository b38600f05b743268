// The storno and payment-change dialog driven offscreen: today's receipt changed in place, an
// older one only by storno, and a storno confirmed through the payment flow.
#include "pos/nakon/TfrmPOSStornirajDokumentPromjenaNacinaPlacanja.h"
#include "IzdaniRacuniOkolina.h"
#include "framework/Poruke.h"
#include "framework/TDBGrid.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/DataSetRegistry.h"
#include "platform/ado/TADOQuery.h"
#include "pos/tests/IsporuceniRedoviBlagajne.h"
#include "testsupport/SlikeProzora.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QUuid>

namespace {

using postest::g;
using Dijalog = pos::nakon::TfrmPOSStornirajDokumentPromjenaNacinaPlacanja;

class StornoDijalog : public nakontest::IzdaniRacuni {
protected:
    QStringList ispisani;

    void SetUp() override {
        IzdaniRacuni::SetUp();
        testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaStatusiBlagajne");
        testsupport::vlasnikVeze(c).Execute(
            "INSERT INTO POSBlagajnaStatusiBlagajne (PoslovnaJedinicaID, POSBlagajnaID, Datum) VALUES (" +
            g(b.pj) + ", " + g(b.blagajna) + ", CURRENT_DATE)");
        // The shipped status of a closed document.
        postest::isporuceniRed(c, "StatusiKnjizenja", "Oznaka = 'Z'");
        // The dialog is the cashier's: his till right opens the path that changes an issued
        // receipt's payment.
        // The till's right alone, as a cashier holds it (not the default sales clerk's rights).
        testsupport::oduzmiZadanaPrava();
        testsupport::dajPravoModula("POS blagajna", "Pristup");
    }
    // Shows the dialog driven by `radnja`; `napredaka` progress dialogs of fiscal requests open
    // from inside it. No data set of the dialog outlives it (a till opens it all day).
    int pokazi(bool samoStorniraj, const std::function<void(Dijalog&)>& radnja, int napredaka = 0) {
        const qsizetype skupova = ado::registry::allDataSets().size();
        int r = 0;
        {
            pos::nakon::OkvirIspravka o = okvir();
            Dijalog d(nullptr, c, *env.kwf, o, samoStorniraj);
            d.placanje = [this](int pozicija, bool, bool, bool) { return izdajPoziciju(pozicija).upisan; };
            d.ispis = [this](const QString& id) { ispisani << id; };
            seam.onShownDialog([&](QDialog&) { radnja(d); });
            dijalozi(napredaka);
            r = framework::ShowModal(d);
        }
        EXPECT_EQ(ado::registry::allDataSets().size(), skupova);
        return r;
    }
    // Moves the receipt list onto the receipt with the number.
    static void odaberi(Dijalog& d, int broj) {
        ASSERT_TRUE(d.qRacuni->Active());
        d.qRacuni->First();
        while (!d.qRacuni->Eof() && d.qRacuni->FieldByName("Broj").AsInteger() != broj)
            d.qRacuni->Next();
        ASSERT_FALSE(d.qRacuni->Eof());
    }
};

TEST_F(StornoDijalog, TodaysReceiptIsChangedInPlaceAndAnOlderOneOnlyByStorno) {
    const QString jucerasnji = racun(1, {{&kava, 1}}, {.gotovina = 1.60});
    testsupport::vlasnikVeze(c).Execute(
        "UPDATE POSBlagajnaZaglavlja SET FisDatumVrijemeIzdavanja = FisDatumVrijemeIzdavanja - interval '1 "
        "day' WHERE ID = '" +
        jucerasnji + "'");
    const QString danasnji = racun(2, {{&sok, 1}}, {.gotovina = 2.50});
    const int r = pokazi(
        false,
        [&](Dijalog& d) {
            EXPECT_EQ(d.windowTitle(), "POS blagajna - promjena podataka fiskaliziranom računu");
            EXPECT_FALSE(d.cbRaspon->isVisible());
            odaberi(d, 1);
            EXPECT_TRUE(d.cbPromjenaStorniranjem->isChecked());
            EXPECT_FALSE(d.cbPromjenaStorniranjem->isEnabled());
            odaberi(d, 2);
            EXPECT_FALSE(d.cbPromjenaStorniranjem->isChecked());
            EXPECT_TRUE(d.cbPromjenaStorniranjem->isEnabled());
            // A cash receipt proposes a card; without one the change is refused.
            EXPECT_TRUE(d.rbKartica->isChecked());
            d.btnPotvrdi->click();
            EXPECT_EQ(seam.lastText(), "Niste izabrali karticu za promjenu načina plaćanja.");
            d.cmbKartica->setCurrentIndex(d.cmbKartica->findText("Maestro"));
            d.btnPotvrdi->click();
        },
        1);
    EXPECT_EQ(r, framework::mrOk);
    EXPECT_EQ(seam.lastText(), "Napravljena je promjena podataka fiskaliziranom računu.");
    EXPECT_EQ(racunPolje(danasnji, "Gotovina || '/' || Kartice"), "0.0000/2.5000");
    ASSERT_EQ(ispisani.size(), 1);
    EXPECT_EQ(ispisani[0].mid(1, 36).toLower(), danasnji);
    EXPECT_EQ(fake.received().back().element, "PromijeniPodatkeRacunaZahtjev");
}

TEST_F(StornoDijalog, AStornoIsConfirmedAndPaidThroughThePaymentFlow) {
    const QString racun = this->racun(1, {{&kava, 2}}, {.gotovina = 3.20});
    seam.answer(QMessageBox::Yes, "Želite stornirati račun br. 1 od ");
    const int r = pokazi(
        true,
        [&](Dijalog& d) {
            EXPECT_EQ(d.windowTitle(), "POS blagajna - storniranje izdanih računa");
            EXPECT_FALSE(d.gbNacinPlacanja->isVisible());
            EXPECT_TRUE(d.cbRaspon->isVisible());
            odaberi(d, 1);
            d.btnPotvrdi->click();
        },
        1);
    EXPECT_EQ(r, framework::mrOk);
    EXPECT_EQ(
        jedna(
            "SELECT Broj || ':' || FisIznosUkupno FROM POSBlagajnaZaglavlja WHERE StorniranoZaglavljeID = '" +
            racun + "'")
            .toString()
            .toStdString(),
        "2:-3.2000");
}

// "Dokument:" lists the till's outgoing kinds shown at the till and the register's own kind; a
// receipt on another kind (here on a delivery note's kind) is listed once that kind is chosen.
TEST_F(StornoDijalog, TheDocumentKindChoiceListsTheReceiptsOfThatKind) {
    // The till shows only the two kinds below besides its own: the
    // administrator has taken the other kinds off the till.
    testsupport::vlasnikVeze(c).Execute(
        "UPDATE FakturiranjeDokumenti SET PrikazUPOSBlagajni = 0 WHERE ID <> " + g(b.dok));
    const QString otpremnica = postest::id(
        testsupport::vlasnikVeze(c),
        "INSERT INTO FakturiranjeDokumenti (Naziv, Izlazni, PrikazUPOSBlagajni) VALUES ('Otpremnica', 1, 1)");
    postest::id(
        testsupport::vlasnikVeze(c),
        "INSERT INTO FakturiranjeDokumenti (Naziv, Izlazni, PrikazUPOSBlagajni) VALUES ('Primka', 0, 1)");
    racun(1, {{&kava, 1}}, {.gotovina = 1.60});
    const QString naOtpremnici = racun(2, {{&sok, 1}}, {.gotovina = 2.50});
    testsupport::vlasnikVeze(c).Execute("UPDATE POSBlagajnaZaglavlja SET DokumentFakturiranjaID = " +
                                        g(otpremnica) + " WHERE ID = '" + naOtpremnici + "'");
    pokazi(true, [&](Dijalog& d) {
        QStringList vrste;
        for (int i = 0; i < d.leDokument->count(); ++i)
            vrste << d.leDokument->itemText(i);
        EXPECT_EQ(vrste, (QStringList{"Otpremnica", QString::fromUtf8("Računi krajnja potrošnja")}));
        EXPECT_EQ(d.leDokument->currentText(), QString::fromUtf8("Računi krajnja potrošnja"));
        ASSERT_TRUE(d.qRacuni->Active());
        EXPECT_EQ(d.qRacuni->RecordCount(), 1);
        EXPECT_EQ(d.qRacuni->FieldByName("Broj").AsInteger(), 1);
        d.leDokument->setCurrentIndex(0);
        emit d.leDokument->activated(0);
        ASSERT_TRUE(d.qRacuni->Active());
        EXPECT_EQ(d.qRacuni->RecordCount(), 1);
        EXPECT_EQ(QUuid(funkcije::KljucTekst(d.qRacuni->FieldByName("ID").Value())), QUuid(naOtpremnici));
        d.reject();
    });
}

// The list of issued receipts only shows them: the cashier can neither type over a receipt's
// payments in it (the database's hold on an issued receipt leaves its payment split to the
// change of the payment method) nor delete a receipt with Ctrl+Delete.
TEST_F(StornoDijalog, TheReceiptListCannotChangeOrDeleteAnIssuedReceipt) {
    const QString prvi = racun(1, {{&kava, 1}}, {.gotovina = 1.60, .uplata = 1.60});
    racun(2, {{&sok, 1}}, {.gotovina = 2.50, .uplata = 2.50});
    pokazi(true, [&](Dijalog& d) {
        ASSERT_TRUE(d.qRacuni->Active());
        EXPECT_EQ(d.qRacuni->RecordCount(), 2);
        auto tipka = [](QWidget* w, int k, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& t = {}) {
            QKeyEvent dolje(QEvent::KeyPress, k, m, t);
            QApplication::sendEvent(w, &dolje);
            QKeyEvent gore(QEvent::KeyRelease, k, m, t);
            QApplication::sendEvent(w, &gore);
        };
        // The "Gotovina" cell of receipt 1 (the second row: the newest first), typed over and
        // left as a cashier would.
        QAbstractItemModel* m = d.grdRacuni->model();
        int stupac = -1;
        for (int i = 0; i < m->columnCount(); ++i)
            if (m->headerData(i, Qt::Horizontal).toString() == "Gotovina")
                stupac = i;
        ASSERT_GE(stupac, 0);
        const QModelIndex celija = m->index(1, stupac);
        EXPECT_EQ(m->index(1, 1).data().toString(), "1");
        EXPECT_FALSE(m->flags(celija) & Qt::ItemIsEditable);
        d.grdRacuni->setFocus();
        d.grdRacuni->setCurrentIndex(celija);
        d.grdRacuni->edit(celija);
        if (QWidget* editor = QApplication::focusWidget(); editor && editor != d.grdRacuni) {
            for (const char* z : {"9", "9"})
                tipka(editor, Qt::Key_9, Qt::NoModifier, QString::fromLatin1(z));
            tipka(editor, Qt::Key_Return);
        }
        tipka(d.grdRacuni, Qt::Key_Up);
        // Ctrl+Delete asks nothing and deletes nothing.
        tipka(d.grdRacuni, Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(d.qRacuni->RecordCount(), 2);
        d.reject();
    });
    EXPECT_EQ(racunPolje(prvi, "Gotovina || '/' || Uplata"), "1.6000/1.6000");
    EXPECT_EQ(jedna("SELECT COUNT(*) FROM POSBlagajnaZaglavlja").toInt(), 2);
}

// A payment change shows the active cards as buttons under "KARTICA" (by name; an inactive card
// has none): one press chooses the card and confirms, here today's cash receipt changed in place
// to Maestro. The refresh button beside the year reloads the list for the year typed. The shop
// takes Visa and Maestro: the administrator has switched the other shipped cards off in the cards'
// register.
TEST_F(StornoDijalog, ACardButtonChoosesTheCardAndConfirmsAndTheRefreshButtonReloadsTheYear) {
    for (const char* naziv : {"American Express", "Diners", "Mastercard", "KEKS Pay"})
        ASSERT_TRUE(postest::izmijeniURegistruPOS("TfrmFakturiranjeKartice", "Naziv",
                                                  QString::fromUtf8(naziv), {{"KarticaNijeAktivna", 1}}));
    const QString danasnji = racun(1, {{&sok, 1}}, {.gotovina = 2.50, .uplata = 2.50});
    const int r = pokazi(
        false,
        [&](Dijalog& d) {
            d.edtGodina->setValue(QDate::currentDate().year() - 1);
            seam.answer(QMessageBox::Ok, "Ne postoje računi pod zadanim uvjetima.");
            d.btnOsvjeziGodinu->click();
            EXPECT_FALSE(d.qRacuni->Active());
            d.edtGodina->setValue(QDate::currentDate().year());
            d.btnOsvjeziGodinu->click();
            odaberi(d, 1);
            // A cash receipt proposes a card: the buttons are up.
            EXPECT_TRUE(d.rbKartica->isChecked());
            EXPECT_TRUE(d.pnlKartice->isVisible());
            QStringList kartice;
            for (int i = 1;; ++i) {
                auto* b = d.findChild<QAbstractButton*>("btnKartica" + QString::number(i));
                if (!b)
                    break;
                kartice
                    << b->text() +
                           QString(" %1,%2 %3x%4").arg(b->x()).arg(b->y()).arg(b->width()).arg(b->height());
            }
            // The sale screens' 85-pixel card buttons, in one row 3 pixels apart.
            EXPECT_EQ(kartice, (QStringList{"Maestro 3,3 85x85", "Visa 91,3 85x85"}));
            d.rbGotovina->setChecked(true);
            EXPECT_FALSE(d.pnlKartice->isVisible());
            d.rbKartica->setChecked(true);
            EXPECT_TRUE(d.pnlKartice->isVisible());
            d.findChild<QAbstractButton*>("btnKartica1")->click();
        },
        1);
    EXPECT_EQ(r, framework::mrOk);
    EXPECT_EQ(seam.lastText(), "Napravljena je promjena podataka fiskaliziranom računu.");
    EXPECT_EQ(racunPolje(danasnji, "Gotovina || '/' || Kartice || '/' || (SELECT k.Naziv FROM "
                                   "FakturiranjeKartice k WHERE k.ID = KarticaID)"),
              "0.0000/2.5000/Maestro");
}

} // namespace

// The storno of a number range and the storno with today's VAT are the administrator's: a cashier
// ticking either is told so and the box goes back; given the general settings right (as the
// administrator gives it) the same cashier ticks both and the range's numbers appear.
TEST_F(StornoDijalog, TheAdministratorOptionsFollowTheSettingsRight) {
    racun(1, {{&kava, 1}}, {.gotovina = 1.60});
    const QString pravo = "SELECT PostaviPravoKorisnika((SELECT uid FROM sysusers WHERE login = '" +
                          testsupport::suiteParams().User + "'), 'Postavke', %1)";
    testsupport::dajOpcePravo("Postavke");
    testsupport::vlasnikVeze(c).Execute(pravo.arg("false"));
    for (const bool administrator : {false, true}) {
        SCOPED_TRACE(administrator ? "with the settings right" : "a cashier");
        if (administrator)
            testsupport::dajOpcePravo("Postavke");
        pokazi(true, [&](Dijalog& d) {
            for (QCheckBox* box : {d.cbRaspon, d.cbPDV}) {
                seam.clear();
                box->setChecked(true);
                EXPECT_EQ(box->isChecked(), administrator) << box->text().toStdString();
                EXPECT_EQ(seam.shown().isEmpty(), administrator);
                if (!administrator) {
                    EXPECT_EQ(seam.lastText(), "Opcija je dostupna samo administratoru.");
                }
            }
            EXPECT_EQ(d.edtOd->isVisible(), administrator);
            if (administrator)
                testsupport::SlikaProzora(d, "pos-naplata-storno-raspon-administrator.png", d.size());
            d.reject();
        });
    }
    testsupport::vlasnikVeze(c).Execute(pravo.arg("false"));
}

// The administrator's range storno with today's VAT, by the cashier given the settings right: the
// receipts 1 to 2 of three are cancelled and issued again with today's rates after one question;
// receipt 3 is left as it was.
TEST_F(StornoDijalog, ARangeStornoWithTodaysVATCancelsAndReissuesTheRangeOnly) {
    const QString prvi = racun(1, {{&kava, 1}}, {.gotovina = 1.60, .uplata = 1.60});
    const QString drugi = racun(2, {{&sok, 1}}, {.gotovina = 2.50, .uplata = 2.50});
    const QString treci = racun(3, {{&kava, 2}}, {.gotovina = 3.20, .uplata = 3.20});
    const QString pravo = "SELECT PostaviPravoKorisnika((SELECT uid FROM sysusers WHERE login = '" +
                          testsupport::suiteParams().User + "'), 'Postavke', false)";
    testsupport::dajOpcePravo("Postavke");
    seam.answer(QMessageBox::Yes, "Želite stornirati račune br. 1 do 2\r\ni izdati nove uz primijenu novih "
                                  "stopa PDV-a i PNP-a na današnji datum?");
    pokazi(
        true,
        [&](Dijalog& d) {
            d.cbRaspon->setChecked(true);
            d.cbPDV->setChecked(true);
            ASSERT_TRUE(d.cbRaspon->isChecked());
            ASSERT_TRUE(d.cbPDV->isChecked());
            d.edtOd->setValue(1);
            d.edtDo->setValue(2);
            d.btnOsvjeziRaspon->click();
            odaberi(d, 1);
            d.btnPotvrdi->click();
        },
        4);
    testsupport::vlasnikVeze(c).Execute(pravo);
    EXPECT_EQ(seam.pendingAnswers(), 0);
    const auto storna = [this](const QString& id) {
        return jedna("SELECT COUNT(*) || ':' || coalesce(min(FisIznosUkupno)::text, '') FROM "
                     "POSBlagajnaZaglavlja WHERE StorniranoZaglavljeID = '" +
                     id + "'")
            .toString()
            .toStdString();
    };
    EXPECT_EQ(storna(prvi), "1:-1.6000");
    EXPECT_EQ(storna(drugi), "1:-2.5000");
    EXPECT_EQ(storna(treci), "0:");
    // Three receipts, two stornos and the two issued again at today's rates, each after its storno.
    EXPECT_EQ(jedna("SELECT COUNT(*) FROM POSBlagajnaZaglavlja").toInt(), 7);
    EXPECT_EQ(jedna("SELECT string_agg(Broj || ':' || FisIznosUkupno, ' ' ORDER BY Broj) FROM "
                    "POSBlagajnaZaglavlja WHERE Broj > 3 AND StorniranoZaglavljeID IS NULL")
                  .toString(),
              "5:1.6000 7:2.5000");
}
