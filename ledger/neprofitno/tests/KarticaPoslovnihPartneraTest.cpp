// The non-profit partner card as the bookkeeper reopens a matching on it: a fee of 300,00 charged
// to a member (1621) and paid in two parts of 100,00 and 200,00, both matched; the card lists the
// member's three items on 1621, the overview of the charge shows its two payments, "Otvori jednu
// stavku" reopens the first (the charge open 100,00 again), "Otvori sve stavke" the rest (open
// 300,00, both payments wholly open). The reopening dialog of the ledger opens the member's whole
// card of the year at once.
#include "framework/Guard.h"
#include "framework/TKWDateEdit.h"
#include "ledger/Knjige.h"
#include "ledger/Uparivanje.h"
#include "ledger/knjizenje/TfrmFinancijskoKarticaPoslovnihPartnera.h"
#include "ledger/neprofitno/Temeljnica.h"
#include "ledger/neprofitno/tests/NeprofitniIzvjestaj.h"
#include "ledger/zakljucak/TfrmFinancijskoOtvaranjeKarticePoslovnogPartnera.h"
#include "platform/ado/TADOQuery.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QUuid>
#include <gtest/gtest.h>

using namespace neprofitnotest;
using ledger::knjizenje::TfrmFinancijskoKarticaPoslovnihPartnera;
using ledger::neprofitno::StavkaTemeljnice;

namespace {

// Each test gets its own member, document kind and three vouchers, with both payments already
// matched. The tests then act through the forms and read the results back from the database with
// otvoreno().
class NeprofitnaKarticaPartnera : public IzvjestajNeprofitnog {
protected:
    // All are database IDs: izvod is a document kind, while zaduzenje, uplata1 and uplata2 are
    // single voucher items, not voucher headers.
    QString clan, izvod, zaduzenje, uplata1, uplata2;

    void SetUp() override {
        // The counter separates tests within one process and the process ID separates runs, so
        // names do not collide with rows left in the database; the second test in process 4711
        // gets "2-4711".
        static int n = 0;
        const QString oznaka =
            QString::number(++n) + "-" + QString::number(QCoreApplication::applicationPid());
        Pripremi("Udruga Kartica " + oznaka);
        // Both the posting and the display period span 2025, so the vouchers of 15 January, 1
        // February and 1 March fall inside them.
        postavke(knjigovodja(), "NeprofitnoPostavke",
                 "KnjizenjeOdDatuma = '2025-01-01', KnjizenjeDoDatuma = '2025-12-31', PrikazOdDatuma = "
                 "'2025-01-01', PrikazDoDatuma = '2025-12-31'");
        clan = skalar(vlasnik(),
                      "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Član " + oznaka + "') RETURNING ID");
        // The payments' kind of a closing type, as the document kinds' register writes it (the card's
        // overview lists only items of kinds with a type).
        izvod = skalar(vlasnik(),
                       "INSERT INTO NeprofitnoDokumentiKnjizenja (Naziv, TipDokumentaKnjizenjaID) SELECT "
                       "'Izvod članarina " +
                           oznaka +
                           "', ID FROM TipoviDokumenataKnjizenja WHERE Naziv = 'Potražni' "
                           "RETURNING ID");
        // proknjizi puts the debit item first. The charge debits 1621, so the member's item is
        // number 1; the payments credit 1621, so theirs is number 2.
        zaduzenje = stavka(proknjizi(ndokument("Temeljnica"), {2025, 1, 15}, "1621", "3211", "300"), 1);
        uplata1 = stavka(proknjizi(izvod, {2025, 2, 1}, "1111", "1621", "100"), 2);
        uplata2 = stavka(proknjizi(izvod, {2025, 3, 1}, "1111", "1621", "200"), 2);
        // The two matchings take 100 and 200 off the charge of 300, which leaves all three items
        // with nothing open.
        ledger::ZatvoriStavku(knjigovodja(), ledger::Neprofitno(), zaduzenje, uplata1, rtl::Currency(),
                              *rtl::Currency::parse("100"));
        ledger::ZatvoriStavku(knjigovodja(), ledger::Neprofitno(), zaduzenje, uplata2, rtl::Currency(),
                              *rtl::Currency::parse("200"));
    }
    // A voucher of the member's account on one side.
    QString proknjizi(const QString& dokument, QDate datum, const char* dug, const char* pot,
                      const char* iznos) {
        // Only the item on 1621 carries the member; the other account gets an empty partner. For
        // "1111", "1621", "100" the result is item 1 with debit 100 and credit 0, then item 2 with
        // debit 0, credit 100 and the member.
        auto st = [this](const char* k, const char* d, const char* p) {
            const bool partner = QString::fromLatin1(k) == "1621";
            return StavkaTemeljnice{nkonto(QString::fromLatin1(k)),
                                    partner ? clan : QString(),
                                    {},
                                    {},
                                    QStringLiteral("Članarina"),
                                    QString::fromLatin1(d),
                                    QString::fromLatin1(p)};
        };
        // The returned value is the voucher header's ID, which stavka() needs to find an item.
        return ledger::neprofitno::Proknjizi(
            knjigovodja(), {ro, dokument, 0, datum, {st(dug, iznos, "0"), st(pot, "0", iznos)}});
    }
    QString stavka(const QString& zaglavlje, int rb) {
        return skalar(knjigovodja(), "SELECT ID FROM NeprofitnoStavke WHERE ZaglavljeID = " +
                                         kljuc(zaglavlje) + " AND RedniBroj = " + QString::number(rb));
    }
    // Adding both open columns lets one query serve the debit charge and the credit payments
    // alike. The cast fixes two decimals, so results can be compared as text such as "0.00".
    QString otvoreno(const QString& id) {
        return skalar(knjigovodja(),
                      "SELECT (DugovniOtvoren + PotrazniOtvoren)::numeric(19,2) FROM NeprofitnoStavke "
                      "WHERE ID = " +
                          kljuc(id));
    }
};

// The steps build on each other: the second button works on what the first left matched, so their
// order matters.
TEST_F(NeprofitnaKarticaPartnera, TheCardReopensOneMatchingThenAllOfThem) {
    // Without a fully closed charge at the start, the open amounts checked below would not prove
    // any reopening.
    ASSERT_EQ(otvoreno(zaduzenje), "0.00");
    auto f = Forma<TfrmFinancijskoKarticaPoslovnihPartnera>("TfrmNeprofitnoKarticaPoslovnihPartnera");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Neprofitno knjigovodstvo - Kartica poslovnih partnera");
    // The card's combo boxes are searched by ID without braces, so IDs are brought to that form
    // first. An ID that is not found gives index -1, which deselects the box.
    auto bezZagrada = [](const QString& id) { return QUuid(id).toString(QUuid::WithoutBraces); };
    f->cmbKonto->setCurrentIndex(f->cmbKonto->findData(bezZagrada(nkonto("1621"))));
    f->cmbPartner->setCurrentIndex(f->cmbPartner->findData(bezZagrada(clan)));
    // One charge and two payments. On a mismatch the message shows the selected account, which
    // tells a failed selection from missing items.
    ASSERT_EQ(f->qStavke->RecordCount(), 3) << f->cmbKonto->currentText().toStdString();
    // The overview is opened for the current row, so the cursor must stand on the charge before
    // the click.
    ASSERT_TRUE(f->qStavke->Locate("ID", zaduzenje, {}));
    f->btnPregledZatvorenosti->click();
    EXPECT_EQ(f->pcStranice->currentWidget(), f->tsPregled);
    ASSERT_EQ(f->qPregled->RecordCount(), 2);
    // The row chosen here decides which matching is reopened; choosing uplata2 would leave 200.00
    // open on the charge instead.
    ASSERT_TRUE(f->qPregled->Locate("ID", uplata1, {}));
    f->btnOtvoriJednuStavku->click();
    EXPECT_EQ(otvoreno(zaduzenje), "100.00");
    EXPECT_EQ(otvoreno(uplata1), "100.00");
    EXPECT_EQ(otvoreno(uplata2), "0.00");
    // The charge already has 100 open; releasing the remaining match of 200 brings it to 300.
    f->btnOtvoriSveStavke->click();
    EXPECT_EQ(otvoreno(zaduzenje), "300.00");
    EXPECT_EQ(otvoreno(uplata2), "200.00");
    // Open amounts alone are not enough: the link rows that hold the charge as their first item
    // must be gone too.
    EXPECT_EQ(skalar(knjigovodja(), "SELECT count(*) FROM NeprofitnoVeze v JOIN NeprofitnoStavke s ON s.ID = "
                                    "v.Stavka1ID WHERE s.ID = " +
                                        kljuc(zaduzenje)),
              "0");
    EXPECT_EQ(f->pcStranice->currentWidget(), f->tsStavke);
}

// Starts from the same matched items, but goes through the dialog by member and date range instead
// of picking single matchings.
TEST_F(NeprofitnaKarticaPartnera, TheReopeningDialogOpensTheMembersYear) {
    ASSERT_EQ(otvoreno(zaduzenje), "0.00");
    ASSERT_EQ(otvoreno(uplata1), "0.00");
    // Forma gives up ownership and the new pointer takes over the same object under its real type;
    // a form of another class would give null and stop at the assertion.
    std::unique_ptr<ledger::zakljucak::TfrmFinancijskoOtvaranjeKarticePoslovnogPartnera> d(
        qobject_cast<ledger::zakljucak::TfrmFinancijskoOtvaranjeKarticePoslovnogPartnera*>(
            Forma<QWidget>("TfrmNeprofitnoOtvaranjeKarticePoslovnogPartnera").release()));
    ASSERT_TRUE(d);
    d->dtpOdDatuma->SetDate(QDate(2025, 1, 1));
    d->dtpDoDatuma->SetDate(QDate(2025, 12, 31));
    d->rbPoslovniPartnerJedan->setChecked(true);
    // This list is keyed by ID in braces and upper case, unlike the boxes on the card, so the key
    // is built differently here.
    d->lePoslovniPartner->setCurrentIndex(
        d->lePoslovniPartner->findData("{" + QUuid(clan).toString(QUuid::WithoutBraces).toUpper() + "}"));
    // The question comes up while the click is being handled, so its answer has to be scripted
    // beforehand.
    seam.answer(QMessageBox::Yes, "Želite otvoriti ovu karticu?");
    d->btnPrikazi->click();
    EXPECT_EQ(seam.lastText(), "Otvaranje je završeno.");
    // Both matchings are released in one run: 100 and 200 return to the charge, and each payment
    // has its own full amount open again.
    EXPECT_EQ(otvoreno(zaduzenje), "300.00");
    EXPECT_EQ(otvoreno(uplata1), "100.00");
    EXPECT_EQ(otvoreno(uplata2), "200.00");
}

} // namespace
