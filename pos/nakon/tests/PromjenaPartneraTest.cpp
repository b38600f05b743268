// The buyer of today's receipt changed: the receipt and the buyer's corrected master data in one
// transaction; a change of tax number reported to the fake fiscal service (validated against the
// official schema), none when the number stays; the refusals.
#include "pos/nakon/PromjenaPartnera.h"
#include "framework/Poruke.h"
#include "framework/TDBGrid.h"
#include "platform/ado/DataSetRegistry.h"
#include "pos/nakon/TfrmPOSPromjenaPoslovnogPartnera.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/TipkanjeUGrid.h"

#include "IzdaniRacuniOkolina.h"
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace {

using nakontest::Fake;
using postest::g;

// Fixture for changing the buyer of an issued receipt. SetUp runs the base setup, then leaves the
// till's receipts without a buyer and adds three partners; promijeni makes the change and kupac
// reads the result back from the database.
class PromjenaKupca : public nakontest::IzdaniRacuni {
protected:
    // Two partners share a tax number and the third has another, so a test can change the buyer
    // with or without changing the number.
    QString ana, anaDruga, ivo;

    void SetUp() override {
        IzdaniRacuni::SetUp();
        // The receipts let go of their buyers first, so that no receipt still refers to a partner
        // when the next statement deletes it. The delete also covers rows left by an earlier run
        // under these names.
        c.Execute("UPDATE POSBlagajnaZaglavlja SET PoslovniPartnerID = NULL");
        c.Execute("DELETE FROM PoslovniPartneri WHERE Naziv1 IN ('Ana', 'Ana d.o.o.', 'Ivo')");
        ana = postest::id(c,
                          "INSERT INTO PoslovniPartneri (Naziv1, PorezniBroj) VALUES ('Ana', '55555555551')");
        // The leading space makes this stored text differ from Ana's, yet both must count as the
        // same tax number: moving a receipt from Ana to this partner is expected to send nothing.
        anaDruga = postest::id(
            c, "INSERT INTO PoslovniPartneri (Naziv1, PorezniBroj) VALUES ('Ana d.o.o.', ' 55555555551')");
        ivo = postest::id(c,
                          "INSERT INTO PoslovniPartneri (Naziv1, PorezniBroj) VALUES ('Ivo', '77777777778')");
    }
    // Runs the change through a new PromjenaPartnera on the fixture's connection. Without izmjene
    // no corrections of the partner's own data are passed.
    pos::nakon::IshodPromjenePartnera
    promijeni(const QString& racun, const QString& partner,
              const std::optional<pos::nakon::IzmjenePartnera>& izmjene = std::nullopt) {
        return pos::nakon::PromjenaPartnera(c, *env.kwf).Promijeni(racun, partner, izmjene);
    }
    // Name of the receipt's buyer as stored. The LEFT JOIN keeps a receipt that has no buyer,
    // whose null name then reads as an empty string; the tests compare with "" for that case.
    QString kupac(const QString& racun) {
        return jedna("SELECT p.Naziv1 FROM POSBlagajnaZaglavlja z LEFT JOIN PoslovniPartneri p ON p.ID = "
                     "z.PoslovniPartnerID WHERE z.ID = '" +
                     racun + "'")
            .toString();
    }
};

TEST_F(PromjenaKupca, ANewTaxNumberIsReportedWithTheReceiptsPaymentLetterAndTheSameOneIsNot) {
    // Coffee 1.60 and juice 2.50 make 4.10, split into 1.00 cash and 3.10 by card. Such a split
    // receipt is expected to be reported with the letter G, though the card part is larger.
    const QString podijeljeni = racun(1, {{&kava, 1}, {&sok, 1}}, {.gotovina = 1, .kartice = 3.10});
    const QString karticni = racun(2, {{&kava, 1}}, {.kartice = 1.60});
    // Issuing the two receipts has already sent requests to the fake service, so later counts are
    // taken relative to this one.
    const std::size_t izdano = fake.received().size();

    // A receipt without a buyer gets one with a tax number: reported.
    dijalozi(1);
    pos::nakon::IshodPromjenePartnera i = promijeni(podijeljeni, ana);
    EXPECT_TRUE(i.promijenjen);
    EXPECT_TRUE(i.poslanaPromjena);
    EXPECT_TRUE(i.fiskalizirano);
    // Stops the test if no new request came; otherwise back() would return a request from the
    // issuing and the checks below would judge the wrong message.
    ASSERT_EQ(fake.received().size(), izdano + 1);
    Fake::Received r = fake.received().back();
    EXPECT_EQ(r.element, "PromijeniPodatkeRacunaZahtjev");
    EXPECT_TRUE(r.schemaValid) << r.schemaErrors.toStdString();
    EXPECT_TRUE(r.body.contains("NacinPlac>G<")) << r.body.toStdString();
    EXPECT_TRUE(r.body.contains("PromijenjeniNacinPlac>G<"));
    EXPECT_TRUE(r.body.contains("PromijenjeniOibPrimateljaRacuna>55555555551<"));
    EXPECT_EQ(kupac(podijeljeni), "Ana");

    // Another buyer with the same tax number: saved, nothing sent.
    i = promijeni(podijeljeni, anaDruga);
    EXPECT_TRUE(i.promijenjen);
    EXPECT_FALSE(i.poslanaPromjena);
    EXPECT_EQ(kupac(podijeljeni), "Ana d.o.o.");
    // The count is still one above the starting point, which is the report for Ana; the second
    // change added none.
    EXPECT_EQ(fake.received().size(), izdano + 1);

    // A card receipt is reported with "K".
    dijalozi(1);
    i = promijeni(karticni, ivo);
    EXPECT_TRUE(i.fiskalizirano) << seam.lastText().toStdString();
    EXPECT_TRUE(fake.received().back().body.contains("NacinPlac>K<"));
    EXPECT_TRUE(fake.received().back().body.contains("PromijenjeniOibPrimateljaRacuna>77777777778<"));
}

TEST_F(PromjenaKupca, TheBuyersCorrectionsAreSavedWithTheReceiptOrNotAtAll) {
    // The local variable hides the fixture's method of the same name already inside its own
    // initializer, hence this->.
    const QString racun = this->racun(1, {{&kava, 1}}, {.gotovina = 1.60});
    // The values are, in order, Naziv1, Naziv2, Adresa, Mjesto and OpisNaPOSRacunu, as the query
    // at the end of the test reads them back.
    const pos::nakon::IzmjenePartnera izmjene{"Ivo Ivić", "obrt", "Ilica 2", "Zagreb", "Dostava na adresu"};

    // The receipt refuses the new buyer: the buyer's data stay as they were.
    testsupport::vlasnikVeze(c).Execute(
        "CREATE FUNCTION pg_temp.odbij() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION "
        "'racun zakljucan'; END $$");
    // The trigger fires when an UPDATE names PoslovniPartnerID, so the failure comes from the
    // receipt's row while the partner's own row could still be written. That is what makes the
    // rollback of the corrections visible.
    testsupport::vlasnikVeze(c).Execute(
        "CREATE TRIGGER odbij BEFORE UPDATE OF PoslovniPartnerID ON POSBlagajnaZaglavlja FOR EACH ROW "
        "EXECUTE FUNCTION pg_temp.odbij()");
    pos::nakon::IshodPromjenePartnera i = promijeni(racun, ivo, izmjene);
    // Dropped before the checks, because the second half of the test repeats the same change and
    // needs it to succeed.
    testsupport::vlasnikVeze(c).Execute("DROP TRIGGER odbij ON POSBlagajnaZaglavlja");
    EXPECT_FALSE(i.promijenjen);
    // Compared by its beginning, since the database's own error text follows the colon.
    EXPECT_TRUE(
        i.poruka.startsWith("[POSBlagajnaZaglavlja] Nije uspjelo ažuriranje poslovnog partnera u bazi: "));
    EXPECT_EQ(kupac(racun), "");
    // A null note reads as "-", so "Ivo/-" proves both that the old name stayed and that no note
    // was written.
    EXPECT_EQ(polje("PoslovniPartneri", ivo, "Naziv1 || '/' || ISNULL(OpisNaPOSRacunu, '-')"), "Ivo/-");

    dijalozi(1);
    i = promijeni(racun, ivo, izmjene);
    EXPECT_TRUE(i.promijenjen) << i.poruka.toStdString();
    EXPECT_EQ(polje("PoslovniPartneri", ivo,
                    "Naziv1 || '/' || Naziv2 || '/' || Adresa || '/' || Mjesto || '/' || "
                    "OpisNaPOSRacunu"),
              "Ivo Ivić/obrt/Ilica 2/Zagreb/Dostava na adresu");
}

TEST_F(PromjenaKupca, ReceiptsThatCannotTakeAnotherBuyerAreRefusedWithEveryReason) {
    const QString jucerasnji = racun(1, {{&kava, 1}}, {.gotovina = 1.60});
    // Both the fiscal issue time and the document date move back a day, so the receipt belongs to
    // yesterday by either of them.
    testsupport::vlasnikVeze(c).Execute(
        "UPDATE POSBlagajnaZaglavlja SET FisDatumVrijemeIzdavanja = FisDatumVrijemeIzdavanja - interval '1 "
        "day', Datum = Datum - interval '1 day' WHERE ID = '" +
        jucerasnji + "'");
    const QString stornirani = racun(2, {{&kava, 1}}, {.gotovina = 1.60});
    // Building and issuing one storno supplies two of the cases: the cancelled receipt and the
    // storno itself. With no other receipt open, the storno is built at position -1, which the
    // next line issues.
    pos::nakon::PripremaRacuna(c, okvir()).StornirajRacun(stornirani);
    const QString storno = izdajPoziciju(-1).ZaglavljeID;
    const QString bezZKI = racun(3, {{&kava, 1}}, {.gotovina = 1.60});
    testsupport::vlasnikVeze(c).Execute(
        "UPDATE POSBlagajnaZaglavlja SET FisZastitniKodIzdavatelja = NULL WHERE ID = '" + bezZKI + "'");
    const QString nula = racun(4, {{&kava, 1}}, {.gotovina = 1.60});
    // The cash goes to zero along with the total, so the receipt's payment and its amount still
    // agree.
    testsupport::vlasnikVeze(c).Execute(
        "UPDATE POSBlagajnaZaglavlja SET FisIznosUkupno = 0, Gotovina = 0 WHERE ID = '" + nula + "'");
    // Taken after the issues and the storno above, which send requests of their own; from here on
    // the count must not move.
    const std::size_t poslano = fake.received().size();

    // Common heading of the refusals; each reason follows on a line of its own that starts with a
    // dash. The case without a receipt has a shorter heading and is written out in full.
    const QString ne = "Ne možete nastaviti s promjenom poslovnog partnera:\r\n";
    const struct {
        const char* naziv;
        QString racun, poruka;
    } slucajevi[] = {
        {"jučerašnji", jucerasnji,
         ne + "\r\n- Promjena podataka fiskaliziranom računu je moguća samo za tekući datum."},
        {"stornirani", stornirani,
         ne + "\r\n- Promjena podataka fiskaliziranog računa nije moguća na storniranom računu."},
        {"storno", storno, ne + "\r\n- Izabrani račun je storno računa."},
        {"bez ZKI", bezZKI, ne + "\r\n- Izabrani račun nema Zaštitni kod izdavatelja."},
        {"nula", nula, ne + "\r\n- Izabrani račun nema iznosa za uplatu."},
        {"nijedan", {}, "Ne možete nastaviti:\r\n- Ne postoje računi pod zadanim uvjetima."},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        const pos::nakon::IshodPromjenePartnera i = promijeni(s.racun, ivo);
        EXPECT_FALSE(i.promijenjen);
        EXPECT_EQ(i.poruka, s.poruka);
        // The case without a receipt has an empty ID, which PostgreSQL would not accept as a uuid,
        // so there is no buyer to look up.
        if (!s.racun.isEmpty()) {
            EXPECT_EQ(kupac(s.racun), "");
        }
    }
    EXPECT_EQ(fake.received().size(), poslano);
    // The entity's receipts dated today; yesterday's is not among them.
    QStringList danas;
    // mid(1, 36) drops the opening brace and keeps the 36 characters of the uuid, and lower case
    // matches the form in which the database returns the expected IDs.
    for (const QString& r : pos::nakon::PromjenaPartnera(c, *env.kwf).DanasnjiRacuni(b.ro))
        danas << r.mid(1, 36).toLower();
    danas.sort();
    // Four of the five receipts: being cancelled, a storno, without a code or without an amount
    // does not keep a receipt off the list, though each is refused on change. Both lists are
    // sorted because their order is not what is tested.
    QStringList ocekivani({storno, nula, bezZKI, stornirani});
    ocekivani.sort();
    EXPECT_EQ(danas, ocekivani);
}

} // namespace

namespace {

TEST_F(PromjenaKupca, TheDialogGivesTodaysReceiptTheChosenBuyerWithTheCorrectedNote) {
    const QString racun = this->racun(1, {{&kava, 1}}, {.gotovina = 1.60});
    // The dialog lists receipts by today's date, so the receipt is put on the database's current
    // date.
    testsupport::vlasnikVeze(c).Execute("UPDATE POSBlagajnaZaglavlja SET Datum = CURRENT_DATE WHERE ID = '" +
                                        racun + "'");
    // Number of registered data sets before the dialog exists; the same number is expected once it
    // has been destroyed.
    const qsizetype skupova = ado::registry::allDataSets().size();
    // Held by a pointer so that the test can destroy the dialog before it counts the data sets
    // again.
    auto d = std::make_unique<pos::nakon::TfrmPOSPromjenaPoslovnogPartnera>(nullptr, c, *env.kwf, b.ro);
    // Registered before ShowModal, which blocks until the dialog closes; the steps run while it is
    // shown and end with the click that confirms it.
    seam.onShownDialog([&](QDialog&) {
        ASSERT_TRUE(d->cmbPartner->isEnabled());
        EXPECT_EQ(d->edtNaziv1->text(), "");
        d->cmbPartner->setCurrentIndex(d->cmbPartner->findText("Ivo"));
        EXPECT_EQ(d->edtOIB->text(), "77777777778");
        d->edtOpis->setText("Dostava");
        // In Qt setText does not emit textEdited, which stands for typing by the user, so the
        // signal is emitted by hand for the dialog to take the note as an edit.
        emit d->edtOpis->textEdited("Dostava");
        d->btnPotvrdi->click();
    });
    dijalozi(1);
    EXPECT_EQ(framework::ShowModal(*d), framework::mrOk);
    // The receipts it listed leave with the dialog (a till opens it all day).
    d.reset();
    EXPECT_EQ(ado::registry::allDataSets().size(), skupova);
    EXPECT_EQ(kupac(racun), "Ivo");
    EXPECT_EQ(polje("PoslovniPartneri", ivo, "OpisNaPOSRacunu"), "Dostava");
    EXPECT_TRUE(fake.received().back().body.contains("PromijenjeniOibPrimateljaRacuna>77777777778<"));
}

// The list of today's receipts only shows them: no cell of an issued receipt takes typing (its
// payments typed over reached the database before), and Ctrl+Delete deletes nothing.
TEST_F(PromjenaKupca, TheReceiptListCannotChangeOrDeleteAnIssuedReceipt) {
    const QString racun = this->racun(1, {{&kava, 1}}, {.gotovina = 1.60, .uplata = 1.60});
    testsupport::vlasnikVeze(c).Execute("UPDATE POSBlagajnaZaglavlja SET Datum = CURRENT_DATE WHERE ID = '" +
                                        racun + "'");
    auto d = std::make_unique<pos::nakon::TfrmPOSPromjenaPoslovnogPartnera>(nullptr, c, *env.kwf, b.ro);
    seam.onShownDialog([&](QDialog& dlg) {
        // Sends a key press and its release directly to the given widget. sendEvent delivers at
        // once and does not take ownership, so the events can live on the stack.
        auto tipka = [](QWidget* w, int k, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& t = {}) {
            QKeyEvent dolje(QEvent::KeyPress, k, m, t);
            QApplication::sendEvent(w, &dolje);
            QKeyEvent gore(QEvent::KeyRelease, k, m, t);
            QApplication::sendEvent(w, &gore);
        };
        QAbstractItemModel* m = d->grdRacuni->model();
        ASSERT_EQ(m->rowCount(), 1);
        // Stays -1 if no column has the heading "Gotovina"; the check after the loop then stops
        // before an invalid cell is used.
        int gotovina = -1;
        for (int i = 0; i < m->columnCount(); ++i) {
            EXPECT_FALSE(m->flags(m->index(0, i)) & Qt::ItemIsEditable) << i;
            if (m->headerData(i, Qt::Horizontal).toString().compare("Gotovina", Qt::CaseInsensitive) == 0)
                gotovina = i;
        }
        ASSERT_GE(gotovina, 0);
        const QModelIndex celija = m->index(0, gotovina);
        d->grdRacuni->setFocus();
        d->grdRacuni->setCurrentIndex(celija);
        d->grdRacuni->edit(celija);
        // With a read-only cell the focus stays on the grid and nothing is typed. Should an editor
        // open after all, 9 and Return go into it, and the stored amounts checked at the end would
        // show the change.
        if (QWidget* editor = QApplication::focusWidget(); editor && editor != d->grdRacuni) {
            tipka(editor, Qt::Key_9, Qt::NoModifier, "9");
            tipka(editor, Qt::Key_Return);
        }
        tipka(d->grdRacuni, Qt::Key_Delete, Qt::ControlModifier);
        dlg.reject();
    });
    framework::ShowModal(*d);
    d.reset();
    // Read after the dialog is gone, so a write made while closing would be caught too.
    EXPECT_EQ(racunPolje(racun, "Gotovina || '/' || Uplata"), "1.6000/1.6000");
    EXPECT_EQ(jedna("SELECT COUNT(*) FROM POSBlagajnaZaglavlja").toInt(), 1);
}

// Today's issued receipts are listed for choosing one: an amount typed over a receipt's cash,
// and the row left, changes nothing on the fiscalized receipt.
TEST_F(PromjenaKupca, TheListOfIssuedReceiptsTakesNoTypedChanges) {
    const QString prvi = this->racun(1, {{&kava, 1}}, {.gotovina = 1.60});
    const QString drugi = this->racun(2, {{&kava, 1}}, {.gotovina = 1.60});
    testsupport::vlasnikVeze(c).Execute(
        "UPDATE POSBlagajnaZaglavlja SET Datum = CURRENT_DATE WHERE ID IN ('" + prvi + "', '" + drugi + "')");
    // Both receipts' cash is remembered, because a typed amount could reach either the edited row
    // or the one moved to.
    const QString prije = racunPolje(prvi, "Gotovina") + "/" + racunPolje(drugi, "Gotovina");
    auto d = std::make_unique<pos::nakon::TfrmPOSPromjenaPoslovnogPartnera>(nullptr, c, *env.kwf, b.ro);
    seam.onShownDialog([&](QDialog&) {
        // Two rows are needed so that leaving the first has another row to go to.
        ASSERT_GE(d->qRacuni->RecordCount(), 2);
        d->qRacuni->First();
        testsupport::UpisiUCelijuINapustiRed(*d->grdRacuni, "Gotovina", "9");
        // Browse state means that no edit is left pending that a later move or close could post.
        EXPECT_EQ(d->qRacuni->State(), ado::dsBrowse);
        d->btnOdustani->click();
    });
    framework::ShowModal(*d);
    d.reset();
    EXPECT_EQ(racunPolje(prvi, "Gotovina") + "/" + racunPolje(drugi, "Gotovina"), prije);
}

} // namespace
