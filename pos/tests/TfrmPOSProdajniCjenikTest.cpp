// The till's sales price list window: a new list made from the one shown, a kuna list copied
// into a euro list converted at 7,53450, and a new list in the wrong currency for its date refused.
#include "pos/postavke/TfrmPOSProdajniCjenik.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TKWLookupButton.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmLookupForm.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include "BlagajnaTestOkolina.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The RETURNING clause is appended to the caller's text, so sql must be a single INSERT without a
// closing semicolon or a RETURNING of its own. The key comes back as text, ready to be put between
// quotes in the next statement.
QString redakProdajnogCjenika(ado::TADOConnection& c, const QString& sql) {
    return c.ExecuteScalar(sql + " RETURNING ID::text").toString();
}

// One entity whose sales unit has a kuna list of 2022 with two items; kuna until the end of
// 2022 (display in euro at 7,53450, operator "/"), euro from 2023.
struct Kafic {
    // The members must be filled in the order of the constructor, because each INSERT quotes IDs
    // gained by an earlier one: the unit needs ro, the list needs ro, pj and kn, and the rows need
    // stari and the goods.
    ado::TADOConnection& c = testsupport::connMain();
    QString ro, pj, kn, eur, fkn, feur, stari, kava, sok;
    Kafic() {
        // Rows go before headers, since a row points to its header through ZaglavljeID. Emptying
        // both tables lets later checks aggregate over all rows without a WHERE. Entities, units
        // and goods are not deleted here, so those of earlier fixtures can still be in the
        // database.
        c.Execute(
            "DELETE FROM FakturiranjeProdajniCjenikStavke; DELETE FROM FakturiranjeProdajniCjenikZaglavlja");
        ro = redakProdajnogCjenika(testsupport::vlasnikVeze(c),
                                   "INSERT INTO RadneOrganizacije (Naziv) VALUES ('Kafić Luka d.o.o.')");
        pj = redakProdajnogCjenika(c, "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, "
                                      "Prodaja) VALUES ('" +
                                          ro + "', 'Kafić Luka', 1)");
        // The unit refers to its entity and the entity to its default unit, so this half of the
        // pair has to wait until the unit has an ID. The window is expected to open with this unit
        // selected.
        testsupport::vlasnikVeze(c).Execute(
            "UPDATE RadneOrganizacije SET ProdajaDefaultPoslovnaJedinicaID = '" + pj + "' WHERE ID = '" + ro +
            "'");
        // Two pairs of currency IDs that must not be mixed: kn and eur go into the ValutaID of a
        // list header, fkn and feur into the ValutaID of its rows. The copy test checks the header
        // against eur and the rows against feur.
        const postest::ValuteCjenika v = postest::isporuceneValute(c);
        kn = v.kn;
        eur = v.eur;
        fkn = v.fkn;
        feur = v.feur;
        stari = redakProdajnogCjenika(
            c, "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
               "PoslovnaJedinicaID, Naziv, Oznaka, Datum, ValutaID, Vazeci) VALUES ('" +
                   ro + "', '" + pj + "', 'Cjenik 2022', 'C22', '2022-06-01', '" + kn + "', 1)");
        kava = redakProdajnogCjenika(c, "INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Kava')");
        sok = redakProdajnogCjenika(c, "INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Sok')");
        // The text stops right after the ZaglavljeID value, so each use below has to supply the
        // remaining eight values in column order and the closing bracket.
        const QString stavka =
            "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, "
            "ValutaID, Cijena, CijenaSPDV, NabavnaCijena, RUC, CijenaSPDVParty) VALUES ('" +
            stari + "', ";
        // The prices agree with each other at 25 % VAT: 60.28 * 1.25 = 75.35, and the margin is
        // 60.28 - 1.00 = 59.28. The last value, 60, is the promotional price that the reset and
        // filter tests look for.
        c.Execute(stavka + "1, '" + kava + "', '" + fkn + "', 60.28, 75.35, 1.00, 59.28, 60)");
        // This row has neither a currency nor a promotional price, which covers the NULL cases:
        // the copy must still give it a euro currency, and the reset must not turn its NULL into
        // 0. RedniBroj is 1 on both rows, so it cannot decide their order.
        c.Execute(stavka + "1, '" + sok + "', NULL, 12, 15, 0, 0, NULL)");
    }
};

// Picks the row of that ID in the pick list the button opens.
void izaberi(testsupport::ScriptedDialogs& seam, QPushButton* gumb, const QString& id) {
    // A fatal assertion leaves just this helper, not the test that called it. It matters for
    // callers that pass the result of findChild, which is null when no button has that name.
    ASSERT_NE(gumb, nullptr);
    // The handler has to be in place before the click, because the pick list is opened and closed
    // while click() runs; callers read the chosen value straight afterwards.
    seam.onDialog([id](QDialog& d) {
        // The cast to a reference throws std::bad_cast if some other dialog opens, so a wrong
        // dialog cannot pass unnoticed.
        auto& popis = dynamic_cast<framework::TfrmLookupForm&>(d);
        // Locate moves the pick list to the wanted row before it is accepted. If the ID is not on
        // offer the dialog is rejected, so no neighbouring row is taken and the caller's checks
        // fail.
        return popis.LookupDataSet()->Locate("ID", id) ? QDialog::Accepted : QDialog::Rejected;
    });
    gumb->click();
}

} // namespace

TEST(TfrmPOSProdajniCjenik, NewListCopiesTheListShownAndConvertsKunaIntoEuro) {
    // The hooks are shared by all tests of the process. They are put into a neutral state first,
    // then given this test's connection and log before the window is built, and made neutral again
    // at the end because the log hook refers to a local list.
    testsupport::postaviNeutralneKuke();
    auto& h = framework::shellHooks();
    h.connMain = &testsupport::connMain();
    QStringList aktivnosti;
    h.UpisiAktivnost = [&](const QString&, const QString& modul, const QString& forma, const QString& akcija,
                           const QString&) { aktivnosti << modul + "/" + forma + "/" + akcija; };
    testsupport::ScriptedDialogs seam;
    Kafic k;
    pos::postavke::TfrmPOSProdajniCjenik f(nullptr, k.ro, true);
    f.RunCreate();
    f.show();
    EXPECT_EQ(f.Caption(), "POS Prodajni cjenik");
    // Both sides are normalised so that the comparison is about the identifier and not about how
    // its text is written.
    EXPECT_EQ(ado::text::normalizeGuid(f.cbPJ->currentData().toString()), ado::text::normalizeGuid(k.pj));
    EXPECT_TRUE(aktivnosti.contains("POS blagajna/Prodajni cjenik/Pristup"))
        << aktivnosti.join("; ").toStdString();
    // No euro list is in force yet: the kuna list is chosen by hand, from the list's pick list.
    EXPECT_TRUE(f.edtCjenik->text().isEmpty());
    izaberi(seam, f.btnCjenik, k.stari);
    EXPECT_EQ(f.edtCjenik->text(), "Cjenik 2022");
    EXPECT_EQ(f.edtVazeci->text(), "Da");
    EXPECT_EQ(f.edtDatumCjenika->text(), "01.06.2022.");
    EXPECT_EQ(ado::text::normalizeGuid(f.CjenikID()), ado::text::normalizeGuid(k.stari));
    ASSERT_TRUE(f.qStavke->Active());
    EXPECT_EQ(f.qStavke->RecordCount(), 2);

    // A list of 1 January 2023 in kuna is refused, the panel stays open.
    f.btnNoviCjenik->click();
    EXPECT_FALSE(f.btnNoviCjenik->isEnabled());
    f.edtNoviDatum->setDate(QDate(2023, 1, 1));
    // Called directly after the date is set, it fills the panel from that date: 1 January 2023
    // gives the name with 01.01.2023. and proposes the euro.
    f.InicNoviCjenik();
    EXPECT_EQ(f.edtNoviNaziv->text(), "Prodajni cjenik 01.01.2023.");
    EXPECT_EQ(f.edtNovaValuta->text(), "Euro");
    EXPECT_EQ(f.edtNovaPJ->text(), "Kafić Luka");
    // The proposed euro is replaced by hand with the kuna, which makes the currency the one thing
    // wrong with the list when it is confirmed.
    izaberi(seam, f.findChild<QPushButton*>("btnNovaValuta"), k.kn);
    EXPECT_EQ(f.edtNovaValuta->text(), "Kuna");
    seam.answer(QMessageBox::Ok, "- Cjenik od 1.1.2023. godine mora biti u Eurima. ");
    f.btnPotvrdi->click();
    EXPECT_FALSE(f.pnlNoviCjenik->isHidden());

    // The panel still holds the date and name from the refused attempt, so changing the currency
    // alone must be enough for the second confirmation to reach the question.
    izaberi(seam, f.findChild<QPushButton*>("btnNovaValuta"), k.eur);
    seam.answer(QMessageBox::Yes, "Želite li inicijalizirati novi prodajni cjenik?");
    f.btnPotvrdi->click();
    EXPECT_TRUE(f.pnlNoviCjenik->isHidden());
    EXPECT_TRUE(f.btnNoviCjenik->isEnabled());
    // Zero means that both the refusal and the question really appeared; an answer still queued
    // would mean that its message was not shown.
    EXPECT_EQ(seam.pendingAnswers(), 0);

    // After the confirmation the window has moved on to the new list, so CjenikID() gives the key
    // used in the database checks below.
    const QString novi = f.CjenikID();
    ASSERT_FALSE(novi.isEmpty());
    EXPECT_NE(novi, k.stari);
    // Vazeci is 0 here although the source list has 1: a copied list does not start out as a valid
    // one. The short code is built from the same date as the name.
    EXPECT_EQ(
        k.c.ExecuteScalar("SELECT Naziv || '|' || Oznaka || '|' || Vazeci || '|' || ValutaID::text || '|' "
                          "|| to_char(Datum, 'YYYY-MM-DD') FROM FakturiranjeProdajniCjenikZaglavlja WHERE "
                          "ID = '" +
                          novi + "'")
            .toString(),
        "Prodajni cjenik 01.01.2023.|PC 01.01.2023.|0|" + k.eur + "|2023-01-01");
    // By hand: 75,35 / 7,5345 = 10,00066 -> 10,00; 1,00 / 7,5345 = 0,13272 -> 0,1327;
    // 60,28 / 7,5345 = 8,00053 -> 8,0005; 59,28 / 7,5345 = 7,86781 -> 7,8678;
    // 15 / 7,5345 = 1,99084 -> 1,99; 12 / 7,5345 = 1,59267 -> 1,5927. The promotional price stays behind.
    EXPECT_EQ(
        k.c.ExecuteScalar("SELECT string_agg(r.Naziv || ' ' || s.CijenaSPDV::numeric(19, 2) || ' ' || "
                          "s.Cijena::numeric(19, 4) || ' ' || s.NabavnaCijena::numeric(19, 4) || ' ' || "
                          "s.RUC::numeric(19, 4) || ' ' || coalesce(s.CijenaSPDVParty::text, '-') || ' ' || "
                          "(s.ValutaID = '" +
                          k.feur +
                          "'), '; ' ORDER BY r.Naziv) FROM FakturiranjeProdajniCjenikStavke s JOIN "
                          "FakturiranjeRoba r ON r.ID = s.RobaID WHERE s.ZaglavljeID = '" +
                          novi + "'")
            .toString(),
        "Kava 10.00 8.0005 0.1327 7.8678 - true; Sok 1.99 1.5927 0.0000 0.0000 - true");
    EXPECT_EQ(f.qStavke->RecordCount(), 2);
    testsupport::postaviNeutralneKuke();
}

// The reset needs the promotional or extra choice; it zeroes the ticked prices that are set,
// leaves the empty ones alone and logs the items it changed.
TEST(TfrmPOSProdajniCjenik, ResetZeroesTheTickedPricesThatAreSet) {
    testsupport::postaviNeutralneKuke();
    auto& h = framework::shellHooks();
    h.connMain = &testsupport::connMain();
    QStringList zapisi;
    h.UpisiAktivnost = [&](const QString&, const QString&, const QString&, const QString& akcija,
                           const QString& podatak) {
        // Opening the window and picking a list may log activities too, so just the entries of the
        // reset are kept, with their data text instead of the action name.
        if (akcija == "Poništavanje cijena")
            zapisi << podatak;
    };
    testsupport::ScriptedDialogs seam;
    Kafic k;
    pos::postavke::TfrmPOSProdajniCjenik f(nullptr, k.ro, true);
    f.RunCreate();
    f.show();
    izaberi(seam, f.btnCjenik, k.stari);

    // All boxes are cleared first, so that each attempt below depends on exactly one tick and not
    // on the state the window opens with.
    for (QCheckBox* chk : f.chkPonisti)
        chk->setChecked(false);
    f.chkPonisti[4]->setChecked(true); // "Poništi cijene 5: "
    // A tick on one of the numbered prices is not enough by itself: the window answers with this
    // message and, as the empty log shows, the reset is not carried out.
    seam.answer(QMessageBox::Ok, "Odaberite koje cijene želite poništiti (akcijske/extra). ");
    f.btnPonistiCijene->click();
    EXPECT_TRUE(zapisi.isEmpty());

    f.chkPonisti[4]->setChecked(false);
    f.chkPonisti[0]->setChecked(true);
    // The question names the kinds of price that are ticked, here just the promotional one, since
    // box 4 was cleared again.
    seam.answer(QMessageBox::Yes, "Želite li poništiti sve: \r\n- akcijske cijene ");
    f.btnPonistiCijene->click();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    // Kava goes from 60 to 0.0000, while the NULL of Sok still reads as "-". No WHERE is needed,
    // as the fixture's list is the only one in the table.
    EXPECT_EQ(k.c.ExecuteScalar("SELECT string_agg(r.Naziv || ' ' || coalesce(s.CijenaSPDVParty::text, '-'), "
                                "'; ' ORDER BY r.Naziv) FROM FakturiranjeProdajniCjenikStavke s JOIN "
                                "FakturiranjeRoba r ON r.ID = s.RobaID")
                  .toString(),
              "Kava 0.0000; Sok -");
    // One entry covers the whole reset and lists each changed item with its price column. Sok is
    // missing from it because its price was empty.
    EXPECT_EQ(zapisi, QStringList{"Za robu:\r\nKava (CijenaPDVParty), \r\n"});
    testsupport::postaviNeutralneKuke();
}

namespace {

// A shown window over the fixture's kuna list, with its log of activities.
struct ProzorCjenika {
    // The dialog script and the log are declared ahead of the window because the window uses both
    // while it lives; they have to outlast it.
    testsupport::ScriptedDialogs seam;
    QStringList aktivnosti;
    // A pointer, since the window can be built only after the constructor body has set the hooks,
    // and so that the destructor can end it at a chosen moment.
    std::unique_ptr<pos::postavke::TfrmPOSProdajniCjenik> f;
    explicit ProzorCjenika(const Kafic& k) {
        testsupport::postaviNeutralneKuke();
        auto& h = framework::shellHooks();
        h.connMain = &testsupport::connMain();
        // The hook keeps this object's address, so the object must stay where it was built. The
        // unique_ptr member rules out copying, and the declared destructor means no move
        // constructor is generated.
        h.UpisiAktivnost = [this](const QString&, const QString&, const QString&, const QString& akcija,
                                  const QString&) { aktivnosti << akcija; };
        f = std::make_unique<pos::postavke::TfrmPOSProdajniCjenik>(nullptr, k.ro, true);
        f->RunCreate();
        // A fixed size makes the grid's layout the same on each run, which the test that reads a
        // pixel from a cell relies on.
        f->resize(1100, 600);
        f->show();
        izaberi(seam, f->btnCjenik, k.stari);
        // Lets the layout and paint events queued by show() and by the choice of list run before a
        // test looks at the grid.
        QApplication::processEvents();
    }
    ~ProzorCjenika() {
        // The window is destroyed while its connection and log hooks are still set; only then are
        // the hooks made neutral.
        f.reset();
        testsupport::postaviNeutralneKuke();
    }
    int stupac(const QString& polje) const {
        // Columns are found by field name, so a test does not depend on their order. A column
        // without a field is skipped by the null check before its name is read.
        for (int i = 0; i < f->grdStavke->ColumnCount(); ++i)
            if (f->grdStavke->ColumnField(i) && f->grdStavke->ColumnField(i)->FieldName() == polje)
                return i;
        // The failure is recorded but not fatal, so the caller goes on with -1 as the column.
        ADD_FAILURE() << "no column " << polje.toStdString();
        return -1;
    }
    QModelIndex celija(int redak, const QString& polje) const {
        return f->grdStavke->Model()->index(redak, stupac(polje));
    }
    // Reads the current record of the dataset, whereas celija() reads a given grid row whether or
    // not it is the current one.
    QString roba() const { return f->qStavke->FieldByName("Roba").AsString(); }
    QStringList redovi() const {
        QStringList r;
        for (int i = 0; i < f->grdStavke->Model()->rowCount(); ++i)
            r << celija(i, "Roba").data().toString();
        return r;
    }
};

} // namespace

// A price with VAT typed into the grid sets the price without VAT (kuna fee 0,50 off, 25 % VAT)
// and the margin, shows the price in the display currency at the list's date, is written to the
// row, and the row is painted grey from then on. Prices are shown and edited in their formats.
TEST(TfrmPOSProdajniCjenik, TypedPriceWithVatRecomputesTheRowAndPaintsItGrey) {
    Kafic k;
    // The helper's text has one character in front of the identifier; mid(1, 36) skips it and
    // takes the 36 characters of a GUID in its usual form, without what follows.
    const QString pdv = postest::stopaPDV(k.c, 25).mid(1, 36); // the shipped 25 %
    // Both fees are set so that the test can tell them apart: the kuna list must take off 0.50.
    // With the euro fee the result would be (13,00 - 0,07) / 1,25 = 10,344 instead of 10,00.
    k.c.Execute(
        "UPDATE FakturiranjeRoba SET PorezNaDodanuVrijednostID = '" + pdv +
        "', AmbalazaIznosPovratneNaknade = 0.50, AmbalazaIznosPovratneNaknadeEUR = 0.07 WHERE ID = '" +
        k.kava + "'");
    // This item sorts ahead of Kava, so it becomes the first and current row. It is not edited,
    // which makes it the plain row to compare colours with.
    const QString caj =
        redakProdajnogCjenika(k.c, "INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Bijela kava')");
    k.c.Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, CijenaSPDV, "
                "CijenaSPDVExtra) VALUES ('" +
                k.stari + "', 1, '" + caj + "', 9, 1234.5)");
    ProzorCjenika p(k);
    pos::postavke::TfrmPOSProdajniCjenik& f = *p.f;
    // The grid is in order of name. Rows 0 and 1 in the checks below stand for Bijela kava and
    // Kava because of it, so goods added to this test must keep that order.
    ASSERT_EQ(p.redovi(), (QStringList{"Bijela kava", "Kava", "Sok"}));
    // The displayed text groups thousands with a dot, while the text offered for editing has the
    // decimal comma alone; 1234.5 is large enough to show the difference.
    EXPECT_EQ(p.celija(0, "CijenaSPDVExtra").data(Qt::DisplayRole).toString(), "1.234,50");
    EXPECT_EQ(p.celija(0, "CijenaSPDVExtra").data(Qt::EditRole).toString(), "1234,50");
    EXPECT_EQ(p.celija(1, "CijenaSPDV").data(Qt::DisplayRole).toString(), "75,35");
    // Today is in the euro period ("*" 7,5345): 9,00 kn shown as 67,81 (67,8105).
    EXPECT_EQ(p.roba(), "Bijela kava");
    EXPECT_EQ(f.edtCijenaIskaz->text(), "67,81");

    // Makes Kava the current record, so that grid row 1, which is edited through the model, is the
    // same row that FieldByName and the display price are read from.
    f.qStavke->Next();
    ASSERT_EQ(p.roba(), "Kava");
    // 75,35 * 7,5345 = 567,724575
    EXPECT_EQ(f.edtCijenaIskaz->text(), "567,72");
    ASSERT_TRUE(f.grdStavke->Model()->setData(p.celija(1, "CijenaSPDV"), "13,00", Qt::EditRole));
    // (13,00 - 0,50) / 1,25 = 10,00; margin 10,00 - 1,00; on the list's date (kuna period,
    // "/" 7,5345) 13,00 kn are 1,7254 EUR.
    EXPECT_EQ(QString::number(f.qStavke->FieldByName("Cijena").AsFloat(), 'f', 4), "10.0000");
    EXPECT_EQ(QString::number(f.qStavke->FieldByName("RUC").AsFloat(), 'f', 4), "9.0000");
    EXPECT_EQ(f.edtCijenaIskaz->text(), "1,73");
    // Leaves the edited row before the database is read for the stored values, and makes Sok
    // current, so that neither of the two rows whose colour is checked is the selected one.
    f.qStavke->Next();
    EXPECT_EQ(p.roba(), "Sok");
    // 15 * 7,5345 = 113,0175
    EXPECT_EQ(f.edtCijenaIskaz->text(), "113,02");
    EXPECT_EQ(
        k.c.ExecuteScalar("SELECT CijenaSPDV::numeric(19, 2) || ' ' || Cijena::numeric(19, 4) || ' ' || "
                          "RUC::numeric(19, 4) || ' ' || (UpdateTime IS NOT NULL) FROM "
                          "FakturiranjeProdajniCjenikStavke WHERE RobaID = '" +
                          k.kava + "'")
            .toString(),
        "13.00 10.0000 9.0000 true");

    // The edited row (Kava) grey, the untouched one (Bijela kava) not; Sok is the current row.
    QApplication::processEvents();
    // The viewport is grabbed, not the whole grid, because visualRect gives viewport coordinates.
    // The two match pixel for pixel at a device pixel ratio of 1.
    const QImage slika = f.grdStavke->viewport()->grab().toImage();
    const auto boja = [&](int redak) {
        // The goods are inserted without a JedinicaMjere, so the middle of this cell should show
        // the row's background and not part of a letter.
        const QRect r = f.grdStavke->visualRect(p.celija(redak, "JedinicaMjere"));
        return slika.pixelColor(r.center()).name();
    };
    EXPECT_EQ(boja(1), "#e2e2e2");
    EXPECT_NE(boja(0), "#e2e2e2");
}

// "-" in the grid, from the main keyboard or the numeric pad, deletes the current row after
// the question; No keeps it.
TEST(TfrmPOSProdajniCjenik, MinusKeyDeletesTheRowAfterTheQuestion) {
    const struct {
        Qt::KeyboardModifiers tipkovnica;
        int odgovor;
        QStringList ostaje;
    } slucajevi[] = {
        {Qt::NoModifier, QMessageBox::No, {"Kava", "Sok"}},
        {Qt::KeypadModifier, QMessageBox::Yes, {"Sok"}},
    };
    for (const auto& s : slucajevi) {
        // Each case gets its own fixture and window, so a row deleted in one case is back in the
        // next.
        Kafic k;
        ProzorCjenika p(k);
        pos::postavke::TfrmPOSProdajniCjenik& f = *p.f;
        // Kava is first by name and therefore current, which is why a confirmed deletion leaves
        // Sok.
        ASSERT_EQ(p.roba(), "Kava");
        f.grdStavke->setFocus();
        p.seam.answer(s.odgovor, "Želite obrisati stavku?");
        // Press and release are both sent, as for a real key stroke. sendEvent handles the event
        // before it returns, so the events can live on the stack and the question has been
        // answered by the time of the checks.
        QKeyEvent pritisak(QEvent::KeyPress, Qt::Key_Minus, s.tipkovnica, "-");
        QApplication::sendEvent(f.grdStavke, &pritisak);
        QKeyEvent pusti(QEvent::KeyRelease, Qt::Key_Minus, s.tipkovnica, "-");
        QApplication::sendEvent(f.grdStavke, &pusti);
        EXPECT_EQ(p.seam.pendingAnswers(), 0);
        EXPECT_EQ(p.redovi(), s.ostaje);
        // The grid alone could hide a row that is still stored, so the table is compared with the
        // same expected list, joined by a comma without a space to match string_agg.
        EXPECT_EQ(k.c.ExecuteScalar("SELECT string_agg(r.Naziv, ',' ORDER BY r.Naziv) FROM "
                                    "FakturiranjeProdajniCjenikStavke s JOIN FakturiranjeRoba r ON r.ID = "
                                    "s.RobaID")
                      .toString(),
                  s.ostaje.join(","));
        // Nothing changed in the price: the key did not start an edit.
        EXPECT_FALSE(ado::InEditModes(f.qStavke->State()));
    }
}

// The classifier narrows the grid (with the other filters on "Filtriraj"); the item search
// moves the grid by code, bar code or a pick list of names, and names what it does not find.
TEST(TfrmPOSProdajniCjenik, ClassifierFilterAndItemSearch) {
    Kafic k;
    // Goods outlive the fixture, so those of an earlier run may still carry these codes. Clearing
    // them keeps each code on one item; otherwise the searches for 97002, the bar code or "#971"
    // could meet an old item.
    k.c.Execute("UPDATE FakturiranjeRoba SET Oznaka = NULL, BarCode = NULL, KataloskaOznaka = NULL WHERE "
                "Oznaka IN ('97001', '97002') OR BarCode = '3859700000017' OR KataloskaOznaka LIKE '97%'");
    k.c.Execute("DELETE FROM FakturiranjeKlasifikatori WHERE Oznaka = 'PIĆ-PC'");
    const QString pica = redakProdajnogCjenika(
        k.c, "INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('PIĆ-PC', 'Pića')");
    // Kava gets 971A and Sok 9710 as KataloskaOznaka, so a search for 971 has two matches and must
    // let the user choose.
    k.c.Execute("UPDATE FakturiranjeRoba SET Oznaka = '97001', BarCode = '3859700000017', KataloskaOznaka = "
                "'971A' WHERE ID = '" +
                k.kava + "'");
    k.c.Execute("UPDATE FakturiranjeRoba SET Oznaka = '97002', KataloskaOznaka = '9710', KlasifikatorID = '" +
                pica + "' WHERE ID = '" + k.sok + "'");
    // The second value is put into the SQL without quotes, so "5" becomes a promotional price and
    // "NULL" a missing one.
    for (const auto& [naziv, akcijska] :
         {std::pair{"Coca cola 0,5", "5"}, std::pair{"Cola zero 0,33", "NULL"}}) {
        const QString r =
            redakProdajnogCjenika(k.c, "INSERT INTO FakturiranjeRoba (Naziv, KlasifikatorID) VALUES ('" +
                                           QString::fromUtf8(naziv) + "', '" + pica + "')");
        k.c.Execute(
            "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, CijenaSPDV, "
            "CijenaSPDVParty) VALUES ('" +
            k.stari + "', 1, '" + r + "', 2, " + akcijska + ")");
    }
    ProzorCjenika p(k);
    pos::postavke::TfrmPOSProdajniCjenik& f = *p.f;
    ASSERT_EQ(p.redovi(), (QStringList{"Coca cola 0,5", "Cola zero 0,33", "Kava", "Sok"}));

    // Choosing a classifier takes effect at once, without the filter button. Kava drops out
    // because it has no classifier.
    izaberi(p.seam, f.btnKlasifikator, pica);
    EXPECT_EQ(f.edtKlasifikator->text(), "PIĆ-PC");
    EXPECT_EQ(f.edtKlasifikatorNaziv->text(), "Pića");
    EXPECT_EQ(p.redovi(), (QStringList{"Coca cola 0,5", "Cola zero 0,33", "Sok"}));
    // Kava has a promotional price too, but is not a drink.
    f.chkAkcijska->setChecked(true);
    // The promotional tick waits for this button and is combined with the classifier chosen
    // before: of the three drinks, Coca cola 0,5 alone has a promotional price.
    f.btnFiltriraj->click();
    EXPECT_EQ(p.redovi(), QStringList{"Coca cola 0,5"});
    f.btnPrikaziSve->click();
    EXPECT_EQ(p.redovi().size(), 4);
    // The count covers everything since the window was opened, so an extra log entry from opening
    // it or from choosing the classifier would fail here as well.
    EXPECT_EQ(p.aktivnosti.count("Pregled"), 2);

    // The form of the text decides the search: a leading "%" looks in names, "#" in
    // KataloskaOznaka, 8 or 13 digits are taken as a bar code and 5 digits as Oznaka. "%cola%0,5"
    // fits Coca cola 0,5 but not Cola zero 0,33. The first two forms open a pick list, even for a
    // single match, while codes move the grid directly.
    const struct {
        const char* tekst;
        QStringList ponudjeno; // the pick list's goods (empty: no pick list)
        const char* odabrana;  // the row the grid ends on
        const char* poruka;
    } slucajevi[] = {
        {"%cola%0,5", {"Coca cola 0,5"}, "Coca cola 0,5", ""},
        {"#971", {"Kava", "Sok"}, "Sok", ""},
        {"3859700000017", {}, "Kava", ""},
        {"97002", {}, "Sok", ""},
        {"12345678", {}, "Cola zero 0,33", "Ne postoji roba s Bar kodom: \"12345678\""},
        {"97009", {}, "Cola zero 0,33", "Ne postoji roba s Oznakom: \"97009\""},
        {"%čaj", {}, "Cola zero 0,33", "Ne postoji roba Naziv: \"%čaj\""},
    };
    for (const auto& s : slucajevi) {
        const QString tekst = QString::fromUtf8(s.tekst);
        // Each case starts on a row that no successful search ends on. A hit is therefore seen as
        // a move, and a miss as the grid staying on this row.
        f.qStavke->Locate("Roba", "Cola zero 0,33");
        QStringList ponudjeno;
        QString naslov;
        if (!s.ponudjeno.isEmpty())
            p.seam.onDialog([&](QDialog& d) {
                naslov = d.windowTitle();
                ado::TDataSet* roba = dynamic_cast<framework::TfrmLookupForm&>(d).LookupDataSet();
                // The loop leaves the dataset past its last row, so the Locate that makes the
                // choice has to come after it.
                for (roba->First(); !roba->Eof(); roba->Next())
                    ponudjeno << roba->FieldByName("Naziv").AsString();
                return roba->Locate("Naziv", QString::fromUtf8(s.odabrana)) ? QDialog::Accepted
                                                                            : QDialog::Rejected;
            });
        if (*s.poruka)
            p.seam.answer(QMessageBox::Ok, QString::fromUtf8(s.poruka));
        f.edtRoba->setText(tekst);
        // Called directly in place of moving the focus out of the field, which keeps the test
        // independent of window activation.
        f.edtRobaExit();
        EXPECT_EQ(p.seam.pendingAnswers(), 0) << s.tekst;
        EXPECT_EQ(ponudjeno, s.ponudjeno) << s.tekst;
        if (!s.ponudjeno.isEmpty()) {
            EXPECT_EQ(naslov, "Izbor artikla - robe/usluge");
        }
        EXPECT_EQ(p.roba(), QString::fromUtf8(s.odabrana)) << s.tekst;
        EXPECT_TRUE(f.edtRoba->text().isEmpty());
        // A filter left on the goods would narrow the next search, so it must be off after each
        // case, including those that found nothing.
        EXPECT_FALSE(f.qRoba->Filtered()) << s.tekst;
    }
    // "..." offers all goods of the price lists, whatever was searched before.
    QStringList sve;
    p.seam.onDialog([&](QDialog& d) {
        ado::TDataSet* roba = dynamic_cast<framework::TfrmLookupForm&>(d).LookupDataSet();
        for (roba->First(); !roba->Eof(); roba->Next())
            sve << roba->FieldByName("Naziv").AsString();
        return roba->Locate("Naziv", "Kava") ? QDialog::Accepted : QDialog::Rejected;
    });
    f.btnRoba->click();
    EXPECT_EQ(sve, (QStringList{"Coca cola 0,5", "Cola zero 0,33", "Kava", "Sok"}));
    EXPECT_EQ(p.roba(), "Kava");
    // A click on the field's caption explains the search.
    auto* natpis = f.findChild<QLabel*>("lblRoba");
    ASSERT_NE(natpis, nullptr);
    p.seam.answer(QMessageBox::Ok, "Upute za pretragu robe");
    // The event is a release, so the left button is named as the one that changed, while the set
    // of buttons still held down is empty.
    QMouseEvent klik(QEvent::MouseButtonRelease, QPointF(2, 2), natpis->mapToGlobal(QPointF(2, 2)),
                     Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(natpis, &klik);
    EXPECT_EQ(p.seam.pendingAnswers(), 0);
}

// A double click on the bottom bar switches the query diagnostic on and off; while on, the next
// row query goes to the clipboard once.
TEST(TfrmPOSProdajniCjenik, BottomBarDoubleClickCopiesTheNextRowQuery) {
    Kafic k;
    ProzorCjenika p(k);
    pos::postavke::TfrmPOSProdajniCjenik& f = *p.f;
    const auto dvoklik = [&] {
        const QPointF tocka(2, 2);
        QMouseEvent e(QEvent::MouseButtonDblClick, tocka, f.pnlDno->mapToGlobal(tocka), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.pnlDno, &e);
    };
    // The clipboard belongs to the whole application and may hold text from before, which would
    // spoil the check that nothing was copied.
    QGuiApplication::clipboard()->clear();
    // The two answers are used in the order they are queued: the first double click switches the
    // diagnostic on, the second off again, before a query is run.
    p.seam.answer(QMessageBox::Ok, "Prikaz upita aktiviran.");
    p.seam.answer(QMessageBox::Ok, "Prikaz upita deaktiviran.");
    dvoklik();
    dvoklik();
    f.btnPrikaziSve->click();
    EXPECT_EQ(p.seam.pendingAnswers(), 0);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());

    p.seam.answer(QMessageBox::Ok, "Prikaz upita aktiviran.");
    dvoklik();
    p.seam.answer(QMessageBox::Ok, "SQL.Text je u Clipboardu...");
    // The tick gives the next query a condition of its own, so the copied text can be recognised
    // as the query of this filter.
    f.chkAkcijska->setChecked(true);
    f.btnFiltriraj->click();
    EXPECT_EQ(p.seam.pendingAnswers(), 0);
    const QString upit = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(upit.startsWith("SELECT s.ID")) << upit.toStdString();
    // With coalesce a missing promotional price counts as 0, so the filter leaves out both empty
    // prices and those the reset has set to zero.
    EXPECT_TRUE(upit.contains("coalesce(s.CijenaSPDVParty, 0) <> 0")) << upit.toStdString();
    // Once only: the next query is not copied.
    const int poruka = p.seam.shown().size();
    f.btnPrikaziSve->click();
    EXPECT_EQ(p.seam.shown().size(), poruka);
    EXPECT_EQ(p.redovi(), (QStringList{"Kava", "Sok"}));
}

// A unit brings its valid list in the home currency of today; a unit without one shows the
// newest rows of all its lists with the list field empty (never a list of the unit left).
TEST(TfrmPOSProdajniCjenik, ChoosingAUnitShowsItsValidListOrAllItsLists) {
    Kafic k;
    // A second sales unit of the same entity, so that both appear in the window's unit list. It
    // gets a valid euro list, while the default unit has none.
    const QString terasa =
        redakProdajnogCjenika(k.c, "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, "
                                   "Prodaja) VALUES ('" +
                                       k.ro + "', 'Terasa Luka', 1)");
    const QString eurski = redakProdajnogCjenika(
        k.c,
        "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, Naziv, "
        "Datum, ValutaID, Vazeci) VALUES ('" +
            k.ro + "', '" + terasa + "', 'Terasa 2026', '2026-01-01', '" + k.eur + "', 1)");
    const QString caj = redakProdajnogCjenika(k.c, "INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Čaj')");
    k.c.Execute(
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, CijenaSPDV) VALUES "
        "('" +
        eurski + "', 1, '" + caj + "', 2)");
    // The window is opened here without ProzorCjenika, because that helper picks the kuna list by
    // hand and would hide what the window shows by itself.
    testsupport::postaviNeutralneKuke();
    framework::shellHooks().connMain = &testsupport::connMain();
    testsupport::ScriptedDialogs seam;
    pos::postavke::TfrmPOSProdajniCjenik f(nullptr, k.ro, true);
    f.RunCreate();
    f.show();
    const auto redovi = [&] {
        QStringList r;
        for (f.qStavke->First(); !f.qStavke->Eof(); f.qStavke->Next())
            r << f.qStavke->FieldByName("Roba").AsString();
        return r;
    };
    // The default unit has only a kuna list: no valid list of today, all its rows.
    EXPECT_TRUE(f.edtCjenik->text().isEmpty());
    EXPECT_EQ(redovi(), (QStringList{"Kava", "Sok"}));
    // The order of the cases matters: going back from the unit with a valid list shows that its
    // name is removed from the field and its rows from the grid.
    const struct {
        QString jedinica;
        const char* cjenik;
        QStringList redovi;
    } slucajevi[] = {
        {terasa, "Terasa 2026", {"Čaj"}},
        {k.pj, "", {"Kava", "Sok"}},
    };
    for (const auto& s : slucajevi) {
        int i = 0;
        // If the unit is not offered, the loop ends with i equal to count(), which the assertion
        // below catches before the index is used.
        while (i < f.cbPJ->count() && ado::text::normalizeGuid(f.cbPJ->itemData(i).toString()) !=
                                          ado::text::normalizeGuid(s.jedinica))
            ++i;
        ASSERT_LT(i, f.cbPJ->count());
        f.cbPJ->setCurrentIndex(i);
        // In Qt setCurrentIndex does not emit activated, which is kept for a choice made by the
        // user, so the signal is sent by hand to stand for that choice.
        emit f.cbPJ->activated(i);
        EXPECT_EQ(f.edtCjenik->text(), QString::fromUtf8(s.cjenik));
        EXPECT_EQ(redovi(), s.redovi);
    }
    testsupport::postaviNeutralneKuke();
}
