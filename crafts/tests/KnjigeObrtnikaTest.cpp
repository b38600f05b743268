// The craftsman's books kept row by row, as his bookkeeper (a program user with the craftsmen's
// rights) keeps them through their forms: books made in their registers, an incoming invoice with
// its voucher and its refusals, the EU book apart, an invoice paid in cash at once, a day's
// takings with their receipt, a payment in the book of receipts and expenses closing an invoice,
// the correction of open amounts, and the chart's books of an account. Expected values are worked
// by hand (rate 25 %).
#include "crafts/KnjigeObrtnika.h"
#include "crafts/Modul.h"
#include "crafts/Pomocne.h"
#include "crafts/RegistriObrtnika.h"
#include "crafts/TfrmObrtniciKnjiga.h"
#include "crafts/TfrmObrtniciZatvaranjeRacuna.h"
#include "crafts/tests/Obrtnik.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWDBGrid.h"
#include "framework/TfrmTrazenje.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/Knjige.h"
#include "ledger/TfrmDijeljeniMaticniIspisKontnogPlana.h"
#include "ledger/knjizenje/TfrmFinancijskoKarticaPoslovnihPartnera.h"
#include "masterdata/Modul.h"
#include "masterdata/TfrmMaticniPoslovniPartneriDodaj.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "testsupport/SlikeProzora.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace obrtnicitest;
using crafts::TfrmObrtniciKnjiga;

namespace {

// Drives the craftsman's books through their forms and reads the tables back with SQL. A typical
// test makes a book in its register with novaKnjiga, opens the book's form, types rows with unesi
// or edit by edit, and compares vouchers, items, open amounts and links with figures worked by
// hand. SetUp creates a new entity for each test, and ro() narrows the queries to it. An answer to
// a question has to be queued in seam before the action that asks it. The plain tests between them
// check the amount rules without a form.
class KnjigeObrtnika : public ::testing::Test, protected ProzoriObrtnika {
protected:
    testsupport::ScriptedDialogs seam;
    Obrt obrt;

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        seam.allowUnscriptedNotices(true);
        // The counter gives each test of a process its own entity suffix. The first test expects
        // the supplier "Pilana K1", which holds because that test is defined first and so gets the
        // number 1.
        static int n = 0;
        obrt = noviObrt(QStringLiteral("K") + QString::number(++n));
        postaviKuke(obrt.ro, [] { return QList<QWidget*>{}; });
        // March 2026 is the open posting period for the tests. A date outside it is refused on
        // saving, so a test that posts in another month has to set its own period.
        razdobljeObrtnika("2026-03-01", "2026-03-31");
        postavkeObrtnika({{"KnjizenjeGodina", "2026"}});
        crafts::registriraj(registar);
    }
    void TearDown() override {
        // The forms are destroyed first, while the hooks they worked with are still in place.
        forme.clear();
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &testsupport::connMain();
    }
    // A book made in its register with its document and account (and flags).
    QString novaKnjiga(const char* registarKnjiga, const QString& naziv, const QString& dokument,
                       const QString& konto, std::initializer_list<const char*> zastavice = {}) {
        auto* f = otvori<masterdata::TfrmSifarnik>(registarKnjiga);
        EXPECT_TRUE(f);
        framework::Guard([&] {
            f->qMain->Append();
            f->qMain->FieldByName("Naziv").SetAsString(naziv);
            f->qMain->FieldByName("DokumentKnjizenjaID").SetAsString(odokument(dokument));
            f->qMain->FieldByName("KontoID").SetAsString(okonto(konto));
            // The flags are set before Post, so the book is stored once with its kind already
            // decided. KnjigaEU and KnjigaTPPO are the ones used here, and the EU forms choose
            // their books by them.
            for (const char* z : zastavice)
                f->qMain->FieldByName(z).SetAsBoolean(true);
            // Post asks for confirmation, so the answer must be waiting before it is called.
            seam.answer(QMessageBox::Yes, "Želite spremiti promjene?");
            f->qMain->Post();
        });
        // The name is put between quotes as it stands, so a name given here must not contain an
        // apostrophe.
        return skalar(knjigovodja(), "SELECT ID FROM PorezneKnjige WHERE Naziv = '" + naziv + "'");
    }
    // A row typed into the book's entry and confirmed; false with the refusal in seam.lastText().
    // The dates and texts are typed first, then the total, then its split, as the entry runs.
    bool unesi(TfrmObrtniciKnjiga* f, const std::map<QString, QString>& polja, const QString& partner = {}) {
        // The form must be in entry before anything is typed. A refusal from Dodaj, for instance
        // for a book without a document, shows here as a failed UnosUTijeku.
        f->Dodaj();
        EXPECT_TRUE(f->UnosUTijeku());
        // An edit counts as an amount when its name without "edt" is a key of edtIznosi. So
        // edtOsnovica25 is one, while edtOpis and the date edits are not.
        const auto iznos = [f](const QString& ime) {
            return ime.startsWith("edt") && f->edtIznosi.count(ime.mid(3)) > 0;
        };
        // Gives the pass in which an edit is typed: 0 for dates and texts, 1 for the total, 2 for
        // the split. The total is called UkupniIznos in the incoming books and UkupanIznos in the
        // outgoing ones.
        const auto redoslijed = [&](const QString& ime) {
            return !iznos(ime) ? 0 : (ime == "edtUkupniIznos" || ime == "edtUkupanIznos") ? 1 : 2;
        };
        // The map is sorted by name, so a single pass would type edtOsnovica25 before
        // edtUkupniIznos, and the total would then overwrite the split with its own. With three
        // passes the split typed by the test has the last word.
        for (int prolaz = 0; prolaz < 3; ++prolaz)
            for (const auto& [ime, tekst] : polja) {
                if (redoslijed(ime) != prolaz)
                    continue;
                // An unknown name fails the test but the loop goes on, so one run reports each
                // wrong name.
                if (auto* e = f->findChild<QLineEdit*>(ime))
                    upisi(e, tekst);
                else
                    ADD_FAILURE() << ime.toStdString();
            }
        // The combo holds its keys in the form that crafts::Kljuc gives, so the partner's key is
        // converted before the search. Without a partner the combo is left as the form proposes
        // it.
        if (!partner.isEmpty())
            f->cmbPoslovniPartner->setCurrentIndex(f->cmbPoslovniPartner->findData(crafts::Kljuc(partner)));
        // After a refusal the entry is still open. It is given up here, so that the next call can
        // start with Dodaj again, while the caller still finds the refusal in seam.
        const bool ok = f->Potvrdi();
        if (!ok)
            f->Odustani();
        return ok;
    }
    QString upit(const QString& sql) { return skalar(knjigovodja(), sql); }
    QString ro() const { return kljuc(obrt.ro); }
    static QString celija(TfrmObrtniciKnjiga* f, int red, const QString& naslov) {
        // Looks a column up by its title, so the tests do not depend on column order. An empty
        // text means the column exists but the cell has no item, as with row -1; a title that does
        // not exist comes back with a leading "?".
        for (int c = 0; c < f->grdMain->columnCount(); ++c)
            if (f->grdMain->horizontalHeaderItem(c)->text() == naslov)
                return f->grdMain->item(red, c) ? f->grdMain->item(red, c)->text() : QString();
        return QStringLiteral("?") + naslov;
    }
};

// Follows one book from its making to the deletion of a row. The valid invoice in ispravan is the
// base: the refused cases change a few of its fields, and the later rows are copies with other
// numbers.
TEST_F(KnjigeObrtnika, AnIncomingInvoiceIsBookedAsItsOwnVoucherAndItsRefusalsStopTheSave) {
    const QString knjiga = novaKnjiga("TfrmObrtniciKnjigeURA", "T URA obrt", "Ulazni računi", "2200");
    // The kind of the book was not typed in novaKnjiga. It comes from the register the book was
    // made in.
    EXPECT_EQ(
        upit("SELECT o.Naziv FROM PorezneKnjige k JOIN OpisiPoreznihKnjiga o ON o.ID = k.OpisPorezneKnjigeID "
             "WHERE k.ID = " +
             kljuc(knjiga)),
        "URA");
    auto* f = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaUlaznihRacuna", "T URA obrt");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Knjigovodstvo obrtnika - Knjiga ulaznih računa: T URA obrt");
    const std::map<QString, QString> ispravan{
        {"edtDatumKnjizenja", "05.03.2026"}, {"edtDatumDokumenta", "04.03.2026"},
        {"edtDatumValute", "19.03.2026"},    {"edtOpis", "U-7"},
        {"edtUkupniIznos", "1.250,00"},      {"edtOsnovica25", "1.000,00"},
        {"edtPretporez25MSO", "250,00"}};
    // Each case names the fields that differ from the valid invoice and the message expected. With
    // all amounts at zero the split still fits the total, so the missing amount is the reason for
    // the refusal there.
    const struct {
        const char* sto;
        std::map<QString, QString> izmjena;
        bool bezPartnera;
        const char* poruka;
    } odbijeni[] = {
        {"no partner", {}, true, "Niste izabrali poslovnog partnera."},
        {"no amount",
         {{"edtUkupniIznos", "0"}, {"edtOsnovica25", "0"}, {"edtPretporez25MSO", "0"}},
         false,
         "Niste upisali iznos."},
        {"posted in April",
         {{"edtDatumKnjizenja", "02.04.2026"}},
         false,
         "Datum knjiženja je izvan perioda knjiženja."},
        {"no due date", {{"edtDatumValute", ""}}, false, "Niste upisali datum dospjeća."},
    };
    for (const auto& o : odbijeni) {
        // A fresh copy for each case keeps the change of one case out of the next.
        std::map<QString, QString> p = ispravan;
        for (const auto& [k, v] : o.izmjena)
            p[k] = v;
        EXPECT_FALSE(unesi(f, p, o.bezPartnera ? QString() : obrt.dobavljac)) << o.sto;
        EXPECT_EQ(seam.lastText(), QString::fromUtf8(o.poruka)) << o.sto;
    }
    // None of the refusals may leave an empty voucher behind, so the headers are counted and not
    // just the items.
    EXPECT_EQ(upit("SELECT count(*) FROM ObrtniciZaglavlja WHERE RadnaOrganizacijaID = " + ro()), "0");
    // A split that does not make up the total is kept only when the user says so.
    std::map<QString, QString> krivo = ispravan;
    // The total stays 1.250,00 while the split makes 1.000,00 + 200,00 = 1.200,00, the two figures
    // quoted in the question.
    krivo[QStringLiteral("edtPretporez25MSO")] = QStringLiteral("200,00");
    seam.answer(QMessageBox::No,
                "Iznos računa ne odgovara:\r\nUkupan iznos: 1250.00\r\nOsnovica + pdv: 1200.00");
    EXPECT_FALSE(unesi(f, krivo, obrt.dobavljac));
    // Nothing pending means that the question was really asked. Without this check a refusal for
    // some other reason would look the same.
    EXPECT_EQ(seam.pendingAnswers(), 0);

    ASSERT_TRUE(unesi(f, ispravan, obrt.dobavljac)) << seam.lastText().toStdString();
    // A tenth of the first invoice, 125,00 = 100,00 + 25,00, so that the sums under the grid are
    // easy to tell apart from either row.
    std::map<QString, QString> drugi = ispravan;
    drugi[QStringLiteral("edtOpis")] = QStringLiteral("U-8");
    drugi[QStringLiteral("edtUkupniIznos")] = QStringLiteral("125,00");
    drugi[QStringLiteral("edtOsnovica25")] = QStringLiteral("100,00");
    drugi[QStringLiteral("edtPretporez25MSO")] = QStringLiteral("25,00");
    ASSERT_TRUE(unesi(f, drugi, obrt.dobavljac)) << seam.lastText().toStdString();
    // Each invoice is a voucher of the book's document numbered in the year, its item crediting the
    // book's account for the supplier with the whole total open.
    EXPECT_EQ(
        upit(
            "SELECT string_agg(z.Broj || ' ' || to_char(z.Datum, 'DD.MM.') || ' ' || d.Naziv || ' ' || "
            "k.Konto || ' ' || s.Opis || ' ' || s.Dugovni::numeric(19,2) || ' ' || s.Potrazni::numeric(19,2) "
            "|| ' ' || s.PotrazniOtvoren::numeric(19,2) || ' ' || p.Naziv1, '; ' ORDER BY z.Broj) FROM "
            "ObrtniciZaglavlja z JOIN ObrtniciStavke s ON s.ZaglavljeID = z.ID JOIN "
            "ObrtniciDokumentiKnjizenja "
            "d ON d.ID = z.DokumentKnjizenjaID JOIN ObrtniciKontniPlan k ON k.ID = s.KontoID JOIN "
            "PoslovniPartneri p ON p.ID = s.PoslovniPartnerID WHERE z.RadnaOrganizacijaID = " +
            ro()),
        "1 05.03. Ulazni računi 2200 U-7 0.00 1250.00 1250.00 Pilana K1; 2 05.03. Ulazni računi 2200 U-8 "
        "0.00 "
        "125.00 125.00 Pilana K1");
    ASSERT_EQ(f->grdMain->rowCount(), 2);
    EXPECT_EQ(celija(f, 0, "Broj računa") + " " + celija(f, 0, "Datum") + " " + celija(f, 0, "Dospjeće") +
                  " " + celija(f, 0, "Ukupni iznos") + " " + celija(f, 0, "Pp 25% MSO"),
              "U-7 04.03.2026 19.03.2026 1.250,00 250,00");
    // 1.250,00 + 125,00 = 1.375,00, 1.000,00 + 100,00 = 1.100,00 and 250,00 + 25,00 = 275,00.
    // Columns without an amount are left out of the line.
    EXPECT_EQ(f->lblUkupno->text(),
              "Ukupno - Ukupni iznos: 1.375,00; Osnovica 25%: 1.100,00; Pp 25% MSO: 275,00");
    testsupport::SlikaProzora(*f, QStringLiteral("obrtnici-knjiga-ura.png"), QSize(1100, 520));

    // Deleting a row takes its item and its emptied voucher, and lets go the e-invoices posted with
    // them (the registers' rows as the e-invoice exchange links them to a craftsman's voucher).
    const QString u8 =
        upit("SELECT s.ID FROM ObrtniciStavke s JOIN ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID "
             "WHERE s.Opis = 'U-8' AND z.RadnaOrganizacijaID = " +
             ro());
    // The header's key is read before the deletion, because the item that leads to it is gone
    // afterwards.
    const QString z8 = upit("SELECT ZaglavljeID FROM ObrtniciStavke WHERE ID = " + kljuc(u8));
    // The incoming register points at both the voucher and the item and carries the flag
    // KnjizenjeURA; the outgoing one below points at the voucher and carries KnjizenjeIRA. Both
    // flags start at 1, so a reset is visible.
    const QString ulazni = skalar(vlasnik(), "INSERT INTO FinancijskoUlazniERacuni (ObrtniciZaglavljaID, "
                                             "ObrtniciStavkaID, KnjizenjeURA) VALUES (" +
                                                 kljuc(z8) + ", " + kljuc(u8) + ", 1) RETURNING ID");
    const QString izlazni = skalar(vlasnik(), "INSERT INTO FinancijskoIzlazniERacuni (ObrtniciZaglavljaID, "
                                              "KnjizenjeIRA) VALUES (" +
                                                  kljuc(z8) + ", 1) RETURNING ID");
    // Row 1 is U-8, the second invoice entered.
    f->grdMain->selectRow(1);
    seam.answer(QMessageBox::Yes, "Želite obrisati zapis?");
    f->Obrisi();
    EXPECT_EQ(
        upit(
            "SELECT coalesce(ObrtniciZaglavljaID::text, '-') || ' ' || coalesce(ObrtniciStavkaID::text, '-') "
            "|| ' ' || KnjizenjeURA FROM FinancijskoUlazniERacuni WHERE ID = " +
            kljuc(ulazni)),
        "- - 0");
    EXPECT_EQ(upit("SELECT coalesce(ObrtniciZaglavljaID::text, '-') || ' ' || KnjizenjeIRA FROM "
                   "FinancijskoIzlazniERacuni WHERE ID = " +
                   kljuc(izlazni)),
              "- 0");
    // The first invoice keeps its item and its voucher, so the deletion took no more than the
    // selected row.
    EXPECT_EQ(upit("SELECT count(*) || ' ' || string_agg(s.Opis, ',') FROM ObrtniciZaglavlja z JOIN "
                   "ObrtniciStavke s "
                   "ON s.ZaglavljeID = z.ID WHERE z.RadnaOrganizacijaID = " +
                   ro()),
              "1 U-7");
    // Counted without the join to the items: a header left without items would not appear in the
    // query above but would make this 2.
    EXPECT_EQ(upit("SELECT count(*) FROM ObrtniciZaglavlja WHERE RadnaOrganizacijaID = " + ro()), "1");
    EXPECT_EQ(f->grdMain->rowCount(), 1);
}

// A new installation's own books post with nothing set up by hand: the shipped book of incoming
// invoices carries the craftsmen's document and supplier account.
TEST_F(KnjigeObrtnika, TheShippedBookOfIncomingInvoicesPostsWithNothingSetUp) {
    // No book is made in this test; the form is opened on the one that is already in the database.
    auto* f = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaUlaznihRacuna", "Knjiga ulaznih računa");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->cmbFilter->currentText(), "Knjiga ulaznih računa");
    ASSERT_TRUE(unesi(f,
                      {{"edtDatumKnjizenja", "10.03.2026"},
                       {"edtDatumDokumenta", "09.03.2026"},
                       {"edtDatumValute", "24.03.2026"},
                       {"edtOpis", "U-40"},
                       {"edtUkupniIznos", "625,00"},
                       {"edtOsnovica25", "500,00"},
                       {"edtPretporez25MSO", "125,00"}},
                      obrt.dobavljac))
        << seam.lastText().toStdString();
    // Neither the document nor the account was typed, so both values in the result come from the
    // book. The amount is 500,00 + 125,00 = 625,00, and the whole of it is still open.
    EXPECT_EQ(upit("SELECT d.Naziv || ' ' || k.Konto || ' ' || s.Potrazni::numeric(19,2) || ' ' || "
                   "s.PotrazniOtvoren::numeric(19,2) FROM ObrtniciZaglavlja z JOIN ObrtniciStavke s ON "
                   "s.ZaglavljeID = z.ID JOIN ObrtniciDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID "
                   "JOIN ObrtniciKontniPlan k ON k.ID = s.KontoID WHERE s.Opis = 'U-40' AND "
                   "z.RadnaOrganizacijaID = " +
                   ro()),
              "Ulazni računi 2200 625.00 625.00");
}

// A booked invoice changed in its book: the entry shows its partner, and the new total is the
// voucher item's open credit.
TEST_F(KnjigeObrtnika, AnIncomingInvoiceChangedInItsBookKeepsItsPartnerAndTakesTheNewTotal) {
    // A new book keeps the grid to the single row entered here, which the row count below relies
    // on.
    novaKnjiga("TfrmObrtniciKnjigeURA", "T URA obrt 5", "Ulazni računi", "2200");
    auto* f = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaUlaznihRacuna", "T URA obrt 5");
    ASSERT_TRUE(f);
    ASSERT_TRUE(unesi(f,
                      {{"edtDatumKnjizenja", "05.03.2026"},
                       {"edtDatumValute", "20.03.2026"},
                       {"edtOpis", "U-11"},
                       {"edtUkupniIznos", "1.250,00"},
                       {"edtOsnovica25", "1.000,00"},
                       {"edtPretporez25MSO", "250,00"}},
                      obrt.dobavljac))
        << seam.lastText().toStdString();
    ASSERT_EQ(f->grdMain->rowCount(), 1);
    f->grdMain->selectRow(0);
    f->Izmijeni();
    // Both keys are put into lower case, since the same key may be written in either case.
    EXPECT_EQ(f->cmbPoslovniPartner->currentData().toString().toLower(),
              crafts::Kljuc(obrt.dobavljac).toLower());
    // The total is typed first because it works out the split again. The base and the VAT typed
    // after it are then the amounts that stay: 625,00 = 500,00 + 125,00.
    upisi(f->edtIznosi.at("UkupniIznos"), QStringLiteral("625,00"));
    upisi(f->edtIznosi.at("Osnovica25"), QStringLiteral("500,00"));
    upisi(f->edtIznosi.at("Pretporez25MSO"), QStringLiteral("125,00"));
    ASSERT_TRUE(f->Potvrdi()) << seam.lastText().toStdString();
    // The comparison of the partner is made in the database and gives "true", which shows that
    // saving the change kept him on the item although the test did not choose him again.
    EXPECT_EQ(upit("SELECT s.Potrazni::numeric(19,2) || ' ' || s.PotrazniOtvoren::numeric(19,2) || ' ' || "
                   "b.Osnovica25::numeric(19,2) || ' ' || (s.PoslovniPartnerID = " +
                   kljuc(obrt.dobavljac) +
                   ") FROM ObrtniciURA b JOIN ObrtniciStavke s ON s.ID = b.StavkaID WHERE s.Opis = 'U-11'"),
              "625.00 625.00 500.00 true");
}

// A partner entered while the book is open is offered at the next row; the book's label leads to
// its list (Alt+K).
TEST_F(KnjigeObrtnika, APartnerEnteredWhileTheBookIsOpenIsOfferedAtTheNextRow) {
    novaKnjiga("TfrmObrtniciKnjigeURA", "T URA obrt 6", "Ulazni računi", "2200");
    auto* f = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaUlaznihRacuna", "T URA obrt 6");
    ASSERT_TRUE(f);
    QLabel* natpis = nullptr;
    // The label has no name to look it up by here, so it is found by its text, with the "&" that
    // makes K its shortcut key. Its buddy is the widget that gets the focus on that key.
    for (QLabel* l : f->findChildren<QLabel*>())
        if (l->text() == QStringLiteral("&Knjiga:"))
            natpis = l;
    ASSERT_TRUE(natpis);
    EXPECT_EQ(natpis->buddy(), f->cmbFilter);
    // The partner is inserted after the form was opened, so he can be found in the combo just if
    // the list is read again when a row is begun.
    const QString novi =
        skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Staklar novi') RETURNING ID");
    f->Dodaj();
    // findData gives -1 for a key that is not in the list.
    EXPECT_GE(f->cmbPoslovniPartner->findData(crafts::Kljuc(novi)), 0);
    f->Odustani();
}

// The EU book of incoming invoices sums its entry while it is typed: the goods' and the services'
// bases and input VAT, each rate's, and all of them.
TEST_F(KnjigeObrtnika, TheEUBookOfIncomingInvoicesSumsItsEntry) {
    // The flag KnjigaEU is what makes the book appear in the EU form opened on the next line.
    novaKnjiga("TfrmObrtniciKnjigeURA", "T URA EU obrt 2", "Ulazni računi", "2200", {"KnjigaEU"});
    auto* f = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaUlaznihRacunaEU", "T URA EU obrt 2");
    ASSERT_TRUE(f);
    f->Dodaj();
    upisi(f->edtDatumKnjizenja, QStringLiteral("10.03.2026"));
    upisi(f->edtDatumDokumenta, QStringLiteral("10.03.2026"));
    // The EU book is kept net, so 800,00 becomes the 25 % goods base itself with 200,00 of VAT
    // beside it. In the ordinary book the same total would be split into 640,00 + 160,00.
    upisi(f->edtIznosi.at("UkupniIznos"), QStringLiteral("800,00"));
    // A base typed on its own brings the VAT of its rate: 100,00 at 25 % gives 25,00, and the
    // 40,00 on the next line at 5 % gives 2,00.
    upisi(f->edtIznosi.at("Osnovica25_Usluge"), QStringLiteral("100,00"));
    upisi(f->edtIznosi.at("Osnovica5"), QStringLiteral("40,00"));
    // By hand: goods 800,00 + 40,00 with 200,00 + 2,00 VAT; services 100,00 with 25,00; at 25 %
    // 800 + 200 + 100 + 25 = 1.125,00, at 5 % 42,00; all 1.167,00.
    EXPECT_EQ(
        f->lblUkupnoEU->text(),
        "Osnovica: 840,00   Pretporez može se odbiti: 202,00   Pretporez ne može se odbiti: 0,00   "
        "(usluge: 100,00 / 25,00 / 0,00)\n25%: 1.125,00   10%/13%: 0,00   5%: 42,00   UKUPNO: 1.167,00");
    // The entry is given up, since the test looks at the sums on the form and stores nothing.
    f->Odustani();
}

// A percentage typed with "%" into either input VAT edit of a rate and kind of the EU book makes
// that share of the rate's input VAT non-deductible, for goods and services alike. By hand:
// 25 % goods 250,00 with 30 % -> 175,00 + 75,00; 25 % services 100,00 with 40 % typed into the
// deductible edit -> 60,00 + 40,00; 10 % services 10,00 with 0 % -> unchanged; 5 % goods 2,00 with
// 100 % -> all 2,00 non-deductible.
TEST_F(KnjigeObrtnika, APercentInTheEUBookSplitsEachRatesInputVAT) {
    novaKnjiga("TfrmObrtniciKnjigeURA", "T URA EU obrt 3", "Ulazni računi", "2200", {"KnjigaEU"});
    auto* f = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaUlaznihRacunaEU", "T URA EU obrt 3");
    ASSERT_TRUE(f);
    f->Dodaj();
    // mso and nmso name the deductible and the non-deductible edit of one rate, iznos is the
    // amount typed first, u is the edit that takes the percentage and ocekivano holds both edits
    // afterwards.
    const struct {
        const char *mso, *nmso, *iznos, *upisano, *u;
        QString ocekivano;
    } slucajevi[] = {
        {"Pretporez25MSO", "Pretporez25NMSO", "250,00", "30%", "Pretporez25NMSO", "175,00 75,00"},
        {"Pretporez25MSO_Usluge", "Pretporez25NMSO_Usluge", "100,00", "40%", "Pretporez25MSO_Usluge",
         "60,00 40,00"},
        {"Pretporez10MSO_Usluge", "Pretporez10NMSO_Usluge", "10,00", "0%", "Pretporez10NMSO_Usluge",
         "10,00 0,00"},
        {"Pretporez5MSO", "Pretporez5NMSO", "2,00", "100%", "Pretporez5NMSO", "0,00 2,00"},
    };
    // Each case works on a pair of edits of its own, so all of them can share one entry without
    // disturbing one another.
    for (const auto& c : slucajevi) {
        upisi(f->edtIznosi.at(c.mso), QString::fromLatin1(c.iznos));
        emit f->edtIznosi.at(c.mso)->editingFinished(); // typed and left
        upisi(f->edtIznosi.at(c.u), QString::fromLatin1(c.upisano));
        EXPECT_EQ(f->edtIznosi.at(c.mso)->text() + " " + f->edtIznosi.at(c.nmso)->text(), c.ocekivano) << c.u;
    }
    f->Odustani();
}

// The find dialog of the outgoing invoices lists the fields by their own titles; the grid keeps
// its column titles. The registers' navigator names its buttons in their hints.
TEST_F(KnjigeObrtnika, TheFindDialogUsesTheFieldsTitlesAndTheNavigatorItsHints) {
    auto* f = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaIzlaznihRacuna", "Knjiga izlaznih računa");
    ASSERT_TRUE(f);
    // The caller owns the dialog that OtvoriTrazenje returns, and it is given back below with
    // reset() before the test goes on.
    auto d = f->OtvoriTrazenje();
    d->show();
    // The field's own title must be in the list and the grid's title must not. findText gives -1
    // for a text it does not find, so the two checks below each other are opposites.
    EXPECT_GE(d->cmbPodatak->findText("Vrijednost isp. 0%"), 0);
    EXPECT_LT(d->cmbPodatak->findText("Isporuka 0%"), 0);
    // Row -1 has no cell, so celija gives an empty text if the column exists and "?Isporuka 0%" if
    // it does not. The check is therefore about the title, not about a value.
    EXPECT_EQ(celija(f, -1, "Isporuka 0%"), "") << "the grid's column";
    d.reset();

    auto* r = otvori<masterdata::TfrmSifarnik>("TfrmObrtniciKnjigeURA");
    ASSERT_TRUE(r);
    auto* nav = r->findChild<framework::TDBNavigator*>();
    ASSERT_TRUE(nav);
    // The hints are collected in the order of the list of buttons, and the expected text follows
    // that same order.
    QStringList hints;
    for (framework::TNavigateBtn b :
         {framework::nbFirst, framework::nbPrior, framework::nbNext, framework::nbLast, framework::nbInsert,
          framework::nbDelete, framework::nbEdit, framework::nbPost, framework::nbCancel,
          framework::nbRefresh})
        hints << nav->Button(b)->toolTip();
    EXPECT_EQ(hints.join(", "), "Prvi zapis, Prethodni zapis, Slijedeći zapis, Zadnji zapis, Dodaj, Obriši, "
                                "Promijeni, Spremi, Odustani, Osvježi");
    // The caption on the button is a different word from its hint, so the two texts are checked
    // apart.
    EXPECT_EQ(nav->Button(framework::nbNext)->text(), "Idući");
}

// The posting templates: the header and item actions logged by their names, a second template
// for the same document, account and partner refused, and a second item on one account; an item
// deleted after the question leaves the others numbered 1, 2.
TEST_F(KnjigeObrtnika, TemplatesAreKeptOncePerDocumentAccountAndPartner) {
    // The counts and lists below are not narrowed to an entity, so templates left by others would
    // change them.
    vlasnik().Execute("DELETE FROM ObrtniciPredlozakZaglavlja");
    QStringList dnevnik;
    // Just the actions ending in "zaglavlja" or "stavke" are kept. Opening the form or other
    // logged steps therefore do not disturb the comparison of the list.
    framework::shellHooks().UpisiAktivnost = [&dnevnik](const QString&, const QString&, const QString&,
                                                        const QString& akcija, const QString&) {
        if (akcija.endsWith(QLatin1String(" zaglavlja")) || akcija.endsWith(QLatin1String(" stavke")))
            dnevnik << akcija;
    };
    auto* f = otvori<crafts::TfrmObrtniciPredlosci>("TfrmObrtniciPredlosci");
    ASSERT_TRUE(f);
    const QString strana = skalar(vlasnik(), "SELECT ID FROM Strane WHERE Naziv = 'Potražna'");
    // Types the same header each time it is called: one document, one account, one side and no
    // partner. The second call is the duplicate, and it leaves the dataset in entry because Post
    // was refused.
    const auto zaglavlje = [&] {
        f->dbnCommand->Button(framework::nbInsert)->click();
        framework::Guard([&] {
            f->qMain->FieldByName("DokumentKnjizenjaID").SetAsString(odokument("Ulazni računi"));
            f->qMain->FieldByName("KontoID").SetAsString(okonto("2200"));
            f->qMain->FieldByName("StranaID").SetAsString(strana);
            seam.answer(QMessageBox::Yes, "Želite spremiti promjene?");
            f->qMain->Post();
        });
    };
    zaglavlje();
    EXPECT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    zaglavlje();
    EXPECT_EQ(seam.lastText(), "Već postoji predložak za taj dokument, konto i poslovnog partnera.");
    // The queued events are let run before the focus is read, so that a focus change posted by the
    // refusal has taken place.
    QApplication::processEvents();
    ASSERT_TRUE(f->focusWidget());
    EXPECT_EQ(f->focusWidget()->objectName(), "edtPoslovniPartnerID");
    // The refused header is still in entry, and Cancel asks whether to save it. No drops it.
    seam.answer(QMessageBox::No, "Želite spremiti promjene?");
    framework::Guard([&] { f->qMain->Cancel(); });
    EXPECT_EQ(upit("SELECT count(*) FROM ObrtniciPredlozakZaglavlja"), "1");
    // Two entries stand in the log although one header was stored, so the action is logged when
    // the entry begins and not when it is saved.
    EXPECT_EQ(dnevnik, (QStringList{"Dodavanje zaglavlja", "Dodavanje zaglavlja"}));
    f->qMain->First();

    framework::TDBNavigator* stavke = nullptr;
    // The form has more than one navigator, so the one for the items is recognised by the data
    // source it serves.
    for (framework::TDBNavigator* n : f->findChildren<framework::TDBNavigator*>())
        if (n->DataSource() == f->dsStavke)
            stavke = n;
    ASSERT_TRUE(stavke);
    // Begins an item with the navigator, fills it and posts it. An empty account is left unset,
    // not written as an empty value. A refused item stays in entry, and the caller has to cancel
    // it.
    const auto stavka = [&](const char* konto, const char* potrazni) {
        stavke->Button(framework::nbInsert)->click();
        // The new item is typed from its account on, the code typed for the previous one gone.
        EXPECT_EQ(f->grdStavke->SelectedField() ? f->grdStavke->SelectedField()->FieldName() : QString(),
                  "Konto");
        // Together with the code left in the grid before the first call, this shows that a new
        // item starts with an empty search text.
        EXPECT_EQ(f->grdStavke->GridSearch(), "");
        framework::Guard([&] {
            if (*konto)
                f->qStavke->FieldByName("KontoID").SetAsString(okonto(QString::fromLatin1(konto)));
            f->qStavke->FieldByName("Potrazni").SetAsString(QString::fromLatin1(potrazni));
            f->qStavke->Post();
        });
    };
    // Items are entered while the header is changed.
    dnevnik.clear();
    f->dbnCommand->Button(framework::nbEdit)->click();
    // Leaves a typed code behind on purpose, so that the check for an empty search inside stavka
    // has something to prove.
    f->grdStavke->SetGridSearch(QStringLiteral("4000"));
    stavka("4000", "0.8");
    stavka("1400", "0.2");
    // The account 4000 already has its item, so this one is refused. It is cancelled below, and
    // the next item still gets the number 3.
    stavka("4000", "0.1");
    EXPECT_EQ(seam.lastText(), "Već postoji predložak za taj konto.");
    framework::Guard([&] { f->qStavke->Cancel(); });
    stavka("2400", "0.5");
    // The lists by their columns: the headers' account by code and name, the items' by code and
    // name beside their factors.
    const auto redak = [](QTableView* g, int r) {
        // A negative row stands for the titles and any other for the cells of that row, both
        // joined by " | ". The text comes from the model, so what is compared is what the grid
        // displays.
        QStringList l;
        for (int c = 0; c < g->model()->columnCount(); ++c)
            l << (r < 0 ? g->model()->headerData(c, Qt::Horizontal).toString()
                        : g->model()->index(r, c).data().toString());
        return l.join(" | ");
    };
    EXPECT_EQ(redak(f->grdMain, -1), "Dokument | Konto | Naziv konta | Poslovni partner | Strana");
    EXPECT_EQ(redak(f->grdMain, 0), "Ulazni računi | 2200 | Dobavljači u zemlji |  | Potražna");
    EXPECT_EQ(redak(f->grdStavke, -1), "R.br. | Dugovni | Potražni | Konto | Naziv konta");
    QStringList stavkeGrida;
    for (int r = 0; r < f->grdStavke->model()->rowCount(); ++r)
        stavkeGrida << redak(f->grdStavke, r);
    // The rows are sorted as text, so the check does not depend on the order in which the grid
    // shows them. The factor entered as 0.8 appears as 0,8.
    stavkeGrida.sort();
    EXPECT_EQ(stavkeGrida.join("; "), "1 | 0 | 0,8 | 4000 | Troškovi materijala i robe; 2 | 0 | 0,2 | 1400 | "
                                      "Pretporez; 3 | 0 | 0,5 | 2400 | Obveza za PDV");
    // Without account: nothing typed is dropped in silence, a factor alone refused.
    const QString poruka = seam.lastText();
    // An item with neither account nor factor is let go without a message. The dataset is back in
    // browse and the last message is still the earlier one, which was kept in poruka for this
    // comparison.
    stavka("", "0");
    EXPECT_EQ(f->qStavke->State(), ado::dsBrowse);
    EXPECT_EQ(seam.lastText(), poruka);
    // A factor without an account is something the user typed, so it is refused with a message
    // instead of being dropped.
    stavka("", "0.3");
    EXPECT_EQ(seam.lastText(), "Niste upisali konto.");
    framework::Guard([&] { f->qStavke->Cancel(); });
    // Lists number and account in number order, so a gap or a renumbering shows directly in the
    // text.
    const QString retci = "SELECT string_agg(s.RedniBroj || ' ' || k.Konto, ', ' ORDER BY s.RedniBroj) FROM "
                          "ObrtniciPredlozakStavke s JOIN ObrtniciKontniPlan k ON k.ID = s.KontoID";
    EXPECT_EQ(upit(retci), "1 4000, 2 1400, 3 2400");
    ASSERT_TRUE(f->qStavke->Locate("RedniBroj", 2));
    // First No, which must change nothing, then Yes further down. The item is located again before
    // the second try, so that both act on number 2.
    seam.answer(QMessageBox::No, "Želite obrisati odabranu stavku?");
    stavke->Button(framework::nbDelete)->click();
    EXPECT_EQ(upit(retci), "1 4000, 2 1400, 3 2400");
    ASSERT_TRUE(f->qStavke->Locate("RedniBroj", 2));
    seam.answer(QMessageBox::Yes, "Želite obrisati odabranu stavku?");
    stavke->Button(framework::nbDelete)->click();
    // The item with account 2400 was number 3 and is number 2 now that 1400 is gone.
    EXPECT_EQ(upit(retci), "1 4000, 2 2400");
    // Ctrl+Delete in the items grid is no way around the right and the question: it does nothing.
    seam.answer(QMessageBox::Yes, "Obrisati zapis?");
    // The event is sent straight to the grid, as if the key had been pressed there.
    QKeyEvent ctrlDelete(QEvent::KeyPress, Qt::Key_Delete, Qt::ControlModifier);
    QApplication::sendEvent(f->grdStavke, &ctrlDelete);
    EXPECT_EQ(upit(retci), "1 4000, 2 2400");
    // The queued answer is still waiting, so the question was not asked. It is cleared on the next
    // line, since it would otherwise answer a later question or distort the next count.
    EXPECT_EQ(seam.pendingAnswers(), 1);
    seam.clear();
    // Without the right to delete, the navigator deletes no item either.
    framework::shellHooks().ProvjeriPravoModula = [](const QString&, const QString& operacija, bool) {
        return operacija != QLatin1String("Brisanje");
    };
    stavke->Button(framework::nbDelete)->click();
    EXPECT_EQ(upit(retci), "1 4000, 2 2400");
    // The rights are given back before the header is saved, so that the last step runs under
    // ordinary conditions.
    framework::shellHooks().ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
    // Six insertions stand here for 4000, 1400, the refused second 4000, 2400 and the two without
    // an account. Three deletions stand for the one answered No, the one answered Yes and the one
    // without the right. Ctrl+Delete left no trace. An action is thus logged even when nothing
    // comes of it.
    EXPECT_EQ(dnevnik,
              (QStringList{"Ažuriranje zaglavlja", "Dodavanje stavke", "Dodavanje stavke", "Dodavanje stavke",
                           "Dodavanje stavke", "Dodavanje stavke", "Dodavanje stavke", "Brisanje stavke",
                           "Brisanje stavke", "Brisanje stavke"}));
    seam.answer(QMessageBox::Yes, "Želite spremiti promjene?");
    framework::Guard([&] { f->qMain->Post(); });
    EXPECT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // The items are as they were before the header was saved, so posting the header neither adds
    // nor renumbers any.
    EXPECT_EQ(upit(retci), "1 4000, 2 2400");
}

// A document's default account is its own two columns, code and name, and the register's find
// dialog finds a document by the account's name.
TEST_F(KnjigeObrtnika, ADocumentsDefaultAccountIsFoundByItsName) {
    auto* f = otvori<masterdata::TfrmSifarnik>("TfrmObrtniciDokumenti");
    ASSERT_TRUE(f);
    // The end of the entity's key goes into the name, so that the document differs from those of
    // other tests and can be recognised after the search.
    const QString naziv = QStringLiteral("T R2 dokument ") + ro().right(6);
    framework::Guard([&] {
        f->qMain->Append();
        f->qMain->FieldByName("Naziv").SetAsString(naziv);
        f->qMain->FieldByName("PretpostavljeniKontoID").SetAsString(okonto("2210"));
        seam.answer(QMessageBox::Yes, "Želite spremiti promjene?");
        f->qMain->Post();
    });
    ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // The form shows the account through two fields, one for the code and one for the name. Both
    // must be filled from the single key that was set above.
    EXPECT_EQ(f->qMain->FieldByName("PretpostavljeniKonto").DisplayLabel(), "Pretpostavljeni konto");
    EXPECT_EQ(f->qMain->FieldByName("PretpostavljeniKonto").AsString(), "2210");
    EXPECT_EQ(f->qMain->FieldByName("NazivPretpostavljenogKonta").AsString(),
              "Dobavljači - neplaćeni R2 računi");
    QStringList naslovi;
    // Hidden columns are skipped, so the list is what the user sees.
    for (int c = 0; c < f->grdMain->model()->columnCount(); ++c)
        if (!f->grdMain->isColumnHidden(c))
            naslovi << f->grdMain->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(naslovi, QStringList({"Naziv", "Pretpostavljeni konto", "Naziv pretpostavljenog konta"}));
    f->qMain->First();
    // The search has to start from another document. If the new one were first, the check after
    // the dialog would pass even if nothing was found.
    ASSERT_NE(f->qMain->FieldByName("Naziv").AsString(), naziv);
    QStringList podaci;
    // The handler runs while the dialog is open, so it must be set before the click. It notes the
    // fields on offer, searches with Potvrdi and then closes with Zatvori.
    seam.onShownDialog([&](QDialog& d) {
        auto& t = dynamic_cast<framework::TfrmTrazenje&>(d);
        for (int i = 0; i < t.cmbPodatak->count(); ++i)
            podaci << t.cmbPodatak->itemText(i);
        t.cmbPodatak->setCurrentIndex(t.cmbPodatak->findText("Naziv pretpostavljenog konta"));
        // The text stands in the middle of "Dobavljači - neplaćeni R2 računi", so the match is on
        // a part of the value and not on its beginning.
        t.edtVrijednost->setText("neplaćeni R2");
        t.btnPotvrdi->click();
        t.btnZatvori->click();
    });
    f->btnZaglavljaTrazi->click();
    EXPECT_TRUE(podaci.contains("Pretpostavljeni konto"));
    EXPECT_TRUE(podaci.contains("Naziv pretpostavljenog konta"));
    EXPECT_EQ(f->qMain->FieldByName("Naziv").AsString(), naziv) << seam.lastText().toStdString();
}

// A template typed from the keyboard: "+" begins it (logged as the navigator's insert), Tab out
// of "Strana:" asks whether to go on to the items (No stays on the side, Yes stores the header
// and opens its first item on the items page, under the template's read-only bar), the item's
// account chosen by its name, Tab on a template with items edits its item, and "-" deletes it.
TEST_F(KnjigeObrtnika, TabOutOfTheSideGoesOnToTheItemsOfTheStoredTemplate) {
    QStringList dnevnik;
    // Notes the header and item actions by name, so the test can tell that a key is logged like
    // the navigator's button.
    framework::shellHooks().UpisiAktivnost = [&dnevnik](const QString&, const QString&, const QString&,
                                                        const QString& akcija, const QString&) {
        if (akcija.endsWith(QLatin1String(" zaglavlja")) || akcija.endsWith(QLatin1String(" stavke")))
            dnevnik << akcija;
    };
    auto* f = otvori<crafts::TfrmObrtniciPredlosci>("TfrmObrtniciPredlosci");
    ASSERT_TRUE(f);
    // Both queries go by the partner of this test's own entity, so templates from elsewhere in the
    // table do not count.
    const QString zaglavlja =
        "SELECT count(*) FROM ObrtniciPredlozakZaglavlja WHERE PoslovniPartnerID = " + kljuc(obrt.dobavljac);
    const QString stavke =
        "SELECT string_agg(s.RedniBroj || ' ' || k.Konto || ' ' || s.Potrazni::numeric(9, 2), "
        "', ' ORDER BY s.RedniBroj) FROM ObrtniciPredlozakStavke s JOIN "
        "ObrtniciPredlozakZaglavlja z ON z.ID = s.ZaglavljeID JOIN ObrtniciKontniPlan k ON "
        "k.ID = s.KontoID WHERE z.PoslovniPartnerID = " +
        kljuc(obrt.dobavljac);
    // Sends one key event straight to a widget. The kind is chosen by the caller: plus and minus
    // are sent as the release of the key, Tab and the typed characters as the press.
    const auto tipka = [&](QWidget* w, int key, const QString& tekst, QEvent::Type vrsta) {
        QKeyEvent e(vrsta, key, Qt::NoModifier, tekst);
        QApplication::sendEvent(w, &e);
    };
    f->edtTrazi->setFocus();
    tipka(f->edtTrazi, Qt::Key_Plus, "+", QEvent::KeyRelease);
    ASSERT_EQ(f->qMain->State(), ado::dsInsert);
    EXPECT_EQ(dnevnik, QStringList{"Dodavanje zaglavlja"});
    // The account is left out here, which the first attempt to leave the side needs in order to be
    // refused.
    framework::Guard([&] {
        f->qMain->FieldByName("DokumentKnjizenjaID").SetAsString(odokument("Ulazni računi"));
        f->qMain->FieldByName("PoslovniPartnerID").SetAsString(obrt.dobavljac);
        f->qMain->FieldByName("StranaID")
            .SetAsString(skalar(knjigovodja(), "SELECT ID FROM Strane WHERE Naziv = 'Potražna'"));
    });
    auto* strana = f->findChild<QWidget*>("edtStranaID");
    ASSERT_TRUE(strana);
    // Without an account the header is not stored and stays in entry.
    strana->setFocus();
    seam.answer(QMessageBox::Yes, "Želite prijeći na unos stavaka?");
    tipka(strana, Qt::Key_Tab, "\t", QEvent::KeyPress);
    // The answer was Yes, but the header cannot be stored without an account, so the form stays on
    // the entry and the table stays empty.
    EXPECT_EQ(seam.lastText(), "Niste odabrali konto.");
    EXPECT_EQ(f->qMain->State(), ado::dsInsert);
    EXPECT_EQ(upit(zaglavlja), "0");
    // The missing account is added to the same entry; the document, partner and side typed before
    // are still there.
    framework::Guard([&] { f->qMain->FieldByName("KontoID").SetAsString(okonto("2200")); });
    strana->setFocus();
    seam.answer(QMessageBox::No, "Želite prijeći na unos stavaka?");
    tipka(strana, Qt::Key_Tab, "\t", QEvent::KeyPress);
    // The question was asked and answered No: the entry goes on, the focus is back on the side and
    // nothing is stored.
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(f->qMain->State(), ado::dsInsert);
    EXPECT_EQ(f->focusWidget(), strana);
    EXPECT_EQ(upit(zaglavlja), "0");

    seam.answer(QMessageBox::Yes, "Želite prijeći na unos stavaka?");
    tipka(strana, Qt::Key_Tab, "\t", QEvent::KeyPress);
    EXPECT_EQ(seam.pendingAnswers(), 0) << seam.lastText().toStdString();
    // The header is stored before its first item is opened, since the item needs the header it
    // belongs to.
    EXPECT_EQ(upit(zaglavlja), "1");
    EXPECT_EQ(f->pcUnos->tabText(f->pcUnos->currentIndex()), "Stavke");
    ASSERT_EQ(f->qStavke->State(), ado::dsInsert);
    EXPECT_EQ(f->qStavke->FieldByName("RedniBroj").AsInteger(), 1);
    // The user can type the account at once: the focus is in the grid and the selected column is
    // the account's code.
    EXPECT_EQ(f->focusWidget(), f->grdStavke);
    EXPECT_EQ(f->grdStavke->SelectedField() ? f->grdStavke->SelectedField()->FieldName() : QString(),
              "Konto");
    // The bar shows the template, read only.
    ASSERT_TRUE(f->dbeDokumentKnjizenja);
    // The four edits are compared as one list with what was chosen in the header. The partner's
    // name is read from the database, since it differs from test to test.
    EXPECT_EQ(QStringList({f->dbeDokumentKnjizenja->text(), f->dbeKonto->text(), f->dbeNazivKonta->text(),
                           f->dbePoslovniPartner->text()}),
              QStringList({"Ulazni računi", "2200", "Dobavljači u zemlji",
                           upit("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + kljuc(obrt.dobavljac))}));
    EXPECT_TRUE(f->dbeKonto->isReadOnly());

    // The account by its name: the first account of the chart (by code) whose name begins with
    // what is typed, the typed name in the column's title.
    int stupacNaziva = -1;
    // The column is found by its field name, so the test does not depend on the column's position.
    for (int c = 0; c < f->grdStavke->ColumnCount(); ++c)
        if (f->grdStavke->ColumnField(c)->FieldName() == "KontoNaziv")
            stupacNaziva = c;
    ASSERT_GE(stupacNaziva, 0);
    // "Pri" leads to 7500 "Prihodi od prodaje", while the shorter "Pr" already fits 1400
    // "Pretporez", which comes first by code. "Dob" fits several supplier accounts and takes 2200,
    // the lowest of them.
    const struct { const char *tipke, *konto; } nazivi[] = {{"Dob", "2200"}, {"Pri", "7500"}, {"Pr", "1400"}};
    for (const auto& n : nazivi) {
        f->grdStavke->SetSelectedIndex(stupacNaziva);
        // The text typed in the previous case is cleared, otherwise "Pri" would be added to "Dob".
        f->grdStavke->SetGridSearch(QString());
        // The letters are sent one at a time, as typed. Qt's key codes for letters are those of
        // the capitals, hence toUpper for the code, while the text keeps the case that was typed.
        for (const QChar c : QString::fromUtf8(n.tipke))
            tipka(f->grdStavke, c.toUpper().unicode(), QString(c), QEvent::KeyPress);
        EXPECT_EQ(crafts::Kljuc(f->qStavke->FieldByName("KontoID").AsString()).toLower(),
                  crafts::Kljuc(okonto(QString::fromLatin1(n.konto))).toLower())
            << n.tipke;
        EXPECT_EQ(f->grdStavke->ColumnTitle(stupacNaziva), QString::fromUtf8(n.tipke));
    }
    // Another page lifts the chart's filter that the typed name set.
    ado::TDataSet* kontaPoNazivu = f->qStavke->FieldByName("KontoNaziv").LookupDataSet;
    ASSERT_TRUE(kontaPoNazivu);
    // The filter sits on the lookup dataset behind the name column, so as long as it is on, that
    // dataset offers a part of the chart only.
    EXPECT_TRUE(kontaPoNazivu->Filtered());
    f->pcUnos->setCurrentIndex(0);
    EXPECT_FALSE(kontaPoNazivu->Filtered());
    // Back on the items page, whose index is looked up by the page itself, not written as a
    // number.
    f->pcUnos->setCurrentIndex(f->pcUnos->indexOf(f->findChild<QWidget*>("tsStavke")));
    f->grdStavke->SetSelectedIndex(stupacNaziva);
    // "Pr" is typed once more, so that Backspace below has a search to forget. It selects 1400, as
    // in the last case above.
    tipka(f->grdStavke, Qt::Key_P, "P", QEvent::KeyPress);
    tipka(f->grdStavke, Qt::Key_R, "r", QEvent::KeyPress);
    // Backspace forgets the typed name, the account chosen stays.
    tipka(f->grdStavke, Qt::Key_Backspace, "\b", QEvent::KeyPress);
    EXPECT_EQ(f->grdStavke->GridSearch(), "");
    EXPECT_EQ(f->grdStavke->ColumnTitle(stupacNaziva), "Naziv konta");
    EXPECT_EQ(crafts::Kljuc(f->qStavke->FieldByName("KontoID").AsString()).toLower(),
              crafts::Kljuc(okonto("1400")).toLower());
    // By code: 1 then 2 is the first account beginning with 12; a letter or Backspace forgets
    // the typed code and leaves the account.
    int stupacSifre = -1;
    // The same search for a column as before, now for the account's code.
    for (int c = 0; c < f->grdStavke->ColumnCount(); ++c)
        if (f->grdStavke->ColumnField(c)->FieldName() == "Konto")
            stupacSifre = c;
    ASSERT_GE(stupacSifre, 0);
    f->grdStavke->SetSelectedIndex(stupacSifre);
    tipka(f->grdStavke, Qt::Key_1, "1", QEvent::KeyPress);
    tipka(f->grdStavke, Qt::Key_2, "2", QEvent::KeyPress);
    // The typed code stands in the title of the column in place of "Konto" until it is forgotten.
    EXPECT_EQ(f->grdStavke->ColumnTitle(stupacSifre), "12");
    EXPECT_EQ(crafts::Kljuc(f->qStavke->FieldByName("KontoID").AsString()).toLower(),
              crafts::Kljuc(okonto("1200")).toLower());
    // Each round types a "1" first, so there is a code to forget, and then either a letter or
    // Backspace.
    for (const auto& [key, tekst] :
         {std::pair{int(Qt::Key_A), "a"}, std::pair{int(Qt::Key_Backspace), "\b"}}) {
        tipka(f->grdStavke, Qt::Key_1, "1", QEvent::KeyPress);
        tipka(f->grdStavke, key, QString::fromLatin1(tekst), QEvent::KeyPress);
        EXPECT_EQ(f->grdStavke->GridSearch(), "") << tekst;
        EXPECT_EQ(f->grdStavke->ColumnTitle(stupacSifre), "Konto") << tekst;
    }
    // The last "1" picked the first account beginning with 1 (1000); letter and Backspace kept it.
    EXPECT_EQ(crafts::Kljuc(f->qStavke->FieldByName("KontoID").AsString()).toLower(),
              crafts::Kljuc(okonto("1000")).toLower());
    // The factor completes the item. Its account is the one left by the last typed code.
    framework::Guard([&] {
        f->qStavke->FieldByName("Potrazni").SetAsString("0.25");
        f->qStavke->Post();
    });
    // The header is saved with the navigator of the pages, since the form now stands on the items
    // page.
    f->dbnPC->Button(framework::nbPost)->click();
    EXPECT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // One item with number 1 was stored, with the account chosen through the grid alone: 1000 and
    // the factor 0,25.
    EXPECT_EQ(upit(stavke), "1 1000 0.25");

    // A template with items: Tab edits its current item.
    f->dbnCommand->Button(framework::nbEdit)->click();
    strana->setFocus();
    seam.answer(QMessageBox::Yes, "Želite prijeći na unos stavaka?");
    tipka(strana, Qt::Key_Tab, "\t", QEvent::KeyPress);
    // On a template without items the same key opened a new item. Here there is one, so the
    // dataset is in edit and not in insert, and the item is number 1.
    EXPECT_EQ(f->qStavke->State(), ado::dsEdit);
    EXPECT_EQ(f->qStavke->FieldByName("RedniBroj").AsInteger(), 1);
    // The item is cancelled before its header is posted, so that no change of the item is left
    // open.
    framework::Guard([&] { f->qStavke->Cancel(); });
    f->dbnPC->Button(framework::nbPost)->click();
    EXPECT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();

    // "-" deletes the template after the question, logged as the navigator's delete.
    dnevnik.clear();
    // The focus is put on the search box first, because the minus is sent there. In an amount edit
    // the same key would be part of what is typed.
    f->edtTrazi->setFocus();
    seam.answer(QMessageBox::Yes, "Želite obrisati zapis?");
    tipka(f->edtTrazi, Qt::Key_Minus, "-", QEvent::KeyRelease);
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(upit(zaglavlja), "0");
    EXPECT_EQ(dnevnik, QStringList{"Brisanje zaglavlja"});
}

// With the user's setting "Enter as Tab", Enter out of "Strana:" is the Tab that leaves it: the
// same question, No back on the side with nothing stored, Yes the header stored and its item 1.
TEST_F(KnjigeObrtnika, EnterTypedAsTabOutOfTheSideAsksAsTabDoes) {
    // Turns the setting on for this test. TearDown puts the neutral hooks back afterwards.
    framework::shellHooks().EnterKaoTab = [] { return true; };
    auto* f = otvori<crafts::TfrmObrtniciPredlosci>("TfrmObrtniciPredlosci");
    ASSERT_TRUE(f);
    const QString zaglavlja =
        "SELECT count(*) FROM ObrtniciPredlozakZaglavlja WHERE PoslovniPartnerID = " + kljuc(obrt.dobavljac);
    // The entry is begun with the navigator and all the fields are filled, so nothing but the
    // answer to the question decides whether the header is stored.
    f->dbnCommand->Button(framework::nbInsert)->click();
    ASSERT_EQ(f->qMain->State(), ado::dsInsert);
    framework::Guard([&] {
        f->qMain->FieldByName("DokumentKnjizenjaID").SetAsString(odokument("Ulazni računi"));
        f->qMain->FieldByName("KontoID").SetAsString(okonto("2200"));
        f->qMain->FieldByName("PoslovniPartnerID").SetAsString(obrt.dobavljac);
        f->qMain->FieldByName("StranaID")
            .SetAsString(skalar(knjigovodja(), "SELECT ID FROM Strane WHERE Naziv = 'Potražna'"));
    });
    auto* strana = f->findChild<QWidget*>("edtStranaID");
    ASSERT_TRUE(strana);
    // Each press its own moment, as the keyboard gives them (the form sees a key once).
    quint64 trenutak = 0;
    // Puts the focus on the side and presses Enter there. The time stamp grows with each call; two
    // events with the same one could be taken for a single press.
    const auto enter = [&] {
        strana->setFocus();
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        e.setTimestamp(++trenutak);
        QApplication::sendEvent(strana, &e);
    };
    seam.answer(QMessageBox::No, "Želite prijeći na unos stavaka?");
    enter();
    // The question was asked although the key was Enter, so it took the same way as Tab. No leaves
    // everything as it was.
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(f->qMain->State(), ado::dsInsert);
    EXPECT_EQ(f->focusWidget(), strana);
    EXPECT_EQ(upit(zaglavlja), "0");
    seam.answer(QMessageBox::Yes, "Želite prijeći na unos stavaka?");
    enter();
    // With Yes the outcome is the one Tab gives: the header stored, the items page open and item 1
    // begun in the grid.
    EXPECT_EQ(seam.pendingAnswers(), 0) << seam.lastText().toStdString();
    EXPECT_EQ(upit(zaglavlja), "1");
    EXPECT_EQ(f->pcUnos->tabText(f->pcUnos->currentIndex()), "Stavke");
    ASSERT_EQ(f->qStavke->State(), ado::dsInsert);
    EXPECT_EQ(f->qStavke->FieldByName("RedniBroj").AsInteger(), 1);
    EXPECT_EQ(f->focusWidget(), f->grdStavke);
}

// Without the book "Knjiga primitaka i izdataka" the EU book of incoming invoices and the cash
// invoices' book ask for it in their own words, and answered No they close.
TEST_F(KnjigeObrtnika, TheBooksThatNeedTheBookOfReceiptsAskForItWhenItIsMissing) {
    novaKnjiga("TfrmObrtniciKnjigeURA", "T URA EU obrt 5", "Ulazni računi", "2200", {"KnjigaEU"});
    novaKnjiga("TfrmObrtniciKnjigeGOT", "T GOT obrt 5", "Ulazni računi", "2200");
    // The key has to be read before the book is renamed, because it is looked up by the name that
    // is about to change.
    const QString kpi = knjiga("Knjiga primitaka i izdataka");
    ASSERT_FALSE(kpi.isEmpty());
    // The forms look for the book by its exact name, so renaming it is enough to make it missing.
    // The row itself stays, with everything that refers to it.
    vlasnik().Execute("UPDATE PorezneKnjige SET Naziv = 'KPI privremeno' WHERE ID = " + kljuc(kpi));
    // Gives the book its name back when the test ends, also when an ASSERT leaves the function
    // early. Without it the following tests would miss the book too.
    struct Vrati {
        QString id;
        ~Vrati() {
            vlasnik().Execute("UPDATE PorezneKnjige SET Naziv = 'Knjiga primitaka i izdataka' WHERE ID = " +
                              kljuc(id));
        }
    } vrati{kpi};
    // The message is the same for both forms up to the last sentence, where one says "ovu" and the
    // other "tu". The answer is tied to that sentence, so it fits just the form it is meant for.
    const struct {
        const char *forma, *knjiga, *kraj;
    } slucajevi[] = {
        {"TfrmObrtniciKnjigaUlaznihRacunaEU", "T URA EU obrt 5", "Želite sada definirati ovu knjigu?"},
        {"TfrmObrtniciKnjigaGotovinskihUlaznihRacuna", "T GOT obrt 5", "Želite sada definirati tu knjigu?"}};
    for (const auto& c : slucajevi) {
        seam.answer(QMessageBox::No, QString::fromUtf8(c.kraj));
        auto* f = otvori<TfrmObrtniciKnjiga>(c.forma, QString::fromUtf8(c.knjiga));
        ASSERT_TRUE(f) << c.forma;
        // Checked before the text, so that a form that opened without asking is reported as such.
        EXPECT_EQ(seam.pendingAnswers(), 0) << c.forma;
        EXPECT_TRUE(
            seam.lastText().startsWith("Da bi unosili gotovinske račune morate imati definiranu knjigu "
                                       "primitaka i izdataka.\r\nNaziv mora biti: \"Knjiga primitaka i "
                                       "izdataka\".\r\n"))
            << c.forma;
        // Becomes null when the form is destroyed, which is how the code below can tell a form
        // that freed itself from one that is merely hidden.
        QPointer<QWidget> ziv(f);
        QApplication::processEvents();
        // A deletion asked for with deleteLater is a deferred event that processEvents does not
        // carry out by itself, so it is sent here explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(ziv && ziv->isVisible()) << c.forma;
        // A form that closed freed itself.
        if (!ziv)
            for (auto& w : forme)
                if (w.get() == static_cast<QWidget*>(f))
                    (void)w.release();
    }
}

// Three books that differ in their flags are looked for in four forms, and then one row is entered
// in each of the two incoming books. Both kinds of rows are kept in ObrtniciURA, so it is the book
// that has to keep them apart.
TEST_F(KnjigeObrtnika, TheEUBooksListTheirBooksOnlyAndTheirRowsStayApart) {
    novaKnjiga("TfrmObrtniciKnjigeURA", "T URA domaća obrt", "Ulazni računi", "2200");
    novaKnjiga("TfrmObrtniciKnjigeURA", "T URA EU obrt", "Ulazni računi", "2200", {"KnjigaEU"});
    novaKnjiga("TfrmObrtniciKnjigeIRA", "T IRA TPPO obrt", "Izlazni računi", "1200", {"KnjigaTPPO"});
    // Returns the names offered in the form's choice of books.
    const auto knjige = [](TfrmObrtniciKnjiga* f) {
        QStringList n;
        for (int i = 0; i < f->cmbFilter->count(); ++i)
            n << f->cmbFilter->itemText(i);
        return n;
    };
    auto* eu = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaUlaznihRacunaEU", "T URA EU obrt");
    auto* domaca = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaUlaznihRacuna", "T URA domaća obrt");
    auto* iraEU = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaIzlaznihRacunaEU");
    // The two outgoing forms are opened without naming a book, since just their lists are read.
    auto* ira = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaIzlaznihRacuna");
    EXPECT_TRUE(knjige(eu).contains("T URA EU obrt"));
    EXPECT_FALSE(knjige(eu).contains("T URA domaća obrt"));
    EXPECT_TRUE(knjige(domaca).contains("T URA domaća obrt"));
    EXPECT_FALSE(knjige(domaca).contains("T URA EU obrt"));
    // The reverse-charge book belongs to the EU form and is missing from the ordinary one. The
    // shipped ordinary book, in turn, is missing from the EU form.
    EXPECT_TRUE(knjige(iraEU).contains("T IRA TPPO obrt"));
    EXPECT_FALSE(knjige(ira).contains("T IRA TPPO obrt"));
    EXPECT_FALSE(knjige(iraEU).contains("Knjiga izlaznih računa"));

    // The EU book is kept net: the total is the 25 % goods base, its VAT self-assessed beside it.
    ASSERT_TRUE(unesi(eu,
                      {{"edtDatumKnjizenja", "10.03.2026"},
                       {"edtDatumValute", "25.03.2026"},
                       {"edtOpis", "EU-1"},
                       {"edtUkupniIznos", "1.000,00"}},
                      obrt.dobavljac))
        << seam.lastText().toStdString();
    // Just the total was typed. The base of 1.000,00 and the VAT of 250,00 were derived, and the
    // VAT is wholly deductible.
    EXPECT_EQ(upit("SELECT b.Osnovica25::numeric(19,2) || ' ' || b.Pretporez25MSO::numeric(19,2) || ' ' || "
                   "b.Pretporez25NMSO::numeric(19,2) FROM ObrtniciURA b JOIN ObrtniciStavke s ON s.ID = "
                   "b.StavkaID WHERE s.Opis = 'EU-1'"),
              "1000.00 250.00 0.00");
    // The whole amount is untaxed, so the split equals the total and no question comes up: 100,00
    // = 100,00.
    ASSERT_TRUE(unesi(domaca,
                      {{"edtDatumKnjizenja", "10.03.2026"},
                       {"edtDatumValute", "25.03.2026"},
                       {"edtOpis", "D-1"},
                       {"edtUkupniIznos", "100,00"},
                       {"edtNeoporezivo", "100,00"}},
                      obrt.dobavljac))
        << seam.lastText().toStdString();
    // Both forms read their rows again, so that a row of the other book would have the chance to
    // appear.
    domaca->Osvjezi();
    eu->Osvjezi();
    // One row in each grid, although two rows with the same partner and day were entered.
    ASSERT_EQ(eu->grdMain->rowCount(), 1);
    EXPECT_EQ(celija(eu, 0, "Broj računa") + " " + celija(eu, 0, "Ukupni iznos"), "EU-1 1.000,00");
    ASSERT_EQ(domaca->grdMain->rowCount(), 1);
    EXPECT_EQ(celija(domaca, 0, "Broj računa"), "D-1");
}

// A cash invoice makes several records at once: a voucher with two items, their link and an
// expense. The test checks each of them, then that the expense cannot be deleted from its own
// book, and at last that deleting the invoice removes them all.
TEST_F(KnjigeObrtnika, ACashInvoiceIsPaidAtOnceAndGoesWithItsPayment) {
    novaKnjiga("TfrmObrtniciKnjigeGOT", "T GOT obrt", "Ulazni računi", "2200");
    auto* f = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaGotovinskihUlaznihRacuna", "T GOT obrt");
    ASSERT_TRUE(f);
    ASSERT_TRUE(unesi(f,
                      {{"edtDatumKnjizenja", "12.03.2026"},
                       {"edtDatumValute", "12.03.2026"},
                       {"edtOpis", "G-1"},
                       {"edtUkupniIznos", "125,00"},
                       {"edtOsnovica25", "100,00"},
                       {"edtPretporez25MSO", "25,00"}},
                      obrt.dobavljac))
        << seam.lastText().toStdString();
    // One voucher: the invoice credited and paid by a debit of the same account, the two matched,
    // and the payment an expense in cash with its VAT.
    EXPECT_EQ(upit("SELECT string_agg(s.RedniBroj || ' ' || s.Dugovni::numeric(19,2) || ' ' || "
                   "s.Potrazni::numeric(19,2) "
                   "|| ' ' || (s.DugovniOtvoren + s.PotrazniOtvoren)::numeric(19,2), '; ' ORDER BY "
                   "s.RedniBroj) FROM "
                   "ObrtniciStavke s JOIN ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID WHERE "
                   "z.RadnaOrganizacijaID = " +
                   ro()),
              "1 0.00 125.00 0.00; 2 125.00 0.00 0.00");
    // One link joins the invoice and its payment, and it is what brings both open amounts to zero.
    EXPECT_EQ(upit("SELECT count(*) FROM ObrtniciVeze v JOIN ObrtniciStavke s ON s.ID = v.Stavka1ID JOIN "
                   "ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.RadnaOrganizacijaID = " +
                   ro()),
              "1");
    // The expense is the whole 125,00 with 25,00 of VAT in it. Nothing is non-deductible here, so
    // the article 14 column stays at zero.
    EXPECT_EQ(upit("SELECT k.IzdatakGotovina::numeric(19,2) || ' ' || k.IzdatakPDV::numeric(19,2) || ' ' || "
                   "k.IzdatakClanak::numeric(19,2) || ' ' || b.Naziv FROM ObrtniciKPI k JOIN PorezneKnjige b "
                   "ON b.ID = "
                   "k.KnjigaID JOIN ObrtniciStavke s ON s.ID = k.StavkaID JOIN ObrtniciZaglavlja z ON z.ID = "
                   "s.ZaglavljeID WHERE z.RadnaOrganizacijaID = " +
                   ro()),
              "125.00 25.00 0.00 Knjiga primitaka i izdataka");
    // The book of receipts and expenses shows the expense and leaves its deletion to this book.
    auto* kpi =
        otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaPrimitakaIIzdataka", "Knjiga primitaka i izdataka");
    ASSERT_EQ(kpi->grdMain->rowCount(), 1);
    // The column of expenses is the amount without VAT: 125,00 - 25,00 = 100,00.
    EXPECT_EQ(celija(kpi, 0, "I-Gotovina") + " " + celija(kpi, 0, "I-PDV") + " " + celija(kpi, 0, "Izdaci"),
              "125,00 25,00 100,00");
    kpi->grdMain->selectRow(0);
    kpi->Obrisi();
    // The expense is part of the cash invoice, so deleting it alone would leave the invoice paid
    // without an expense. The book refuses and names the book to go to.
    EXPECT_EQ(seam.lastText(),
              "Stavka se ne može obrisati zbog veze s gotovinskim ulaznim računima!\r\n Možete je "
              "obrisati ili promijeniti kroz Knjigu gotovinskih ulaznih računa");

    f->grdMain->selectRow(0);
    // The answer is Yes to a question that warns of the second record. Its text is checked with
    // the answer, since the answer is tied to it.
    seam.answer(QMessageBox::Yes, "Automatski će biti obrisan i zapis u KPI.\r\nŽelite nastaviti?");
    f->Obrisi();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    // Both pieces of SQL call the header table z, so the same condition on the entity can be added
    // to either. The loop shows that neither the header nor its items remain.
    for (const char* t :
         {"ObrtniciZaglavlja z", "ObrtniciStavke s JOIN ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID"})
        EXPECT_EQ(
            upit(QStringLiteral("SELECT count(*) FROM %1 WHERE z.RadnaOrganizacijaID = ").arg(t) + ro()),
            "0");
    // Looks for expenses whose item is gone. Once the items are deleted the entity cannot be
    // reached through them, so the check is made over the whole table.
    EXPECT_EQ(upit("SELECT count(*) FROM ObrtniciKPI k WHERE NOT EXISTS (SELECT 1 FROM ObrtniciStavke s "
                   "WHERE s.ID = "
                   "k.StavkaID)"),
              "0");
}

// A day's takings have no partner and debit the till's account with the whole amount. The receipt
// in the other book is made with them and is tied to them, so it can be deleted from this side but
// not from the other.
TEST_F(KnjigeObrtnika, ADaysTakingsAreAReceiptInCashTheDayAfterTheLast) {
    novaKnjiga("TfrmObrtniciKnjigeBLA", "T DP obrt", "Dnevni prometi", "1020");
    auto* f = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaDnevnihPrometa", "T DP obrt");
    ASSERT_TRUE(f);
    // No partner is passed. The amounts have the names of the outgoing books, edtUkupanIznos and
    // edtPorez25.
    ASSERT_TRUE(unesi(f, {{"edtDatumKnjizenja", "14.03.2026"},
                          {"edtOpis", "Promet 14.3."},
                          {"edtUkupanIznos", "125,00"},
                          {"edtOsnovica25", "100,00"},
                          {"edtPorez25", "25,00"}}))
        << seam.lastText().toStdString();
    // The next day's row starts on the day after the last.
    f->Dodaj();
    EXPECT_EQ(f->edtDatumKnjizenja->text(), "15.03.2026");
    f->Odustani();
    // The query goes from the takings through the link table to the receipt, so a missing link
    // would give no row at all. The amount appears three times: in the takings, in the receipt and
    // as the debit of the item.
    EXPECT_EQ(
        upit(
            "SELECT b.UkupanIznos::numeric(19,2) || ' ' || k.PrimitakGotovina::numeric(19,2) || ' ' || "
            "k.PrimitakPDV::numeric(19,2) || ' ' || p.Naziv || ' ' || s.Dugovni::numeric(19,2) FROM "
            "ObrtniciIRA b JOIN ObrtniciIRAKPI v ON v.IRAID = b.ID JOIN ObrtniciKPI k ON k.ID = v.KPIID JOIN "
            "PorezneKnjige p ON p.ID = k.KnjigaID JOIN ObrtniciStavke s ON s.ID = b.StavkaID JOIN "
            "ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.RadnaOrganizacijaID = " +
            ro()),
        "125.00 125.00 25.00 Knjiga primitaka i izdataka 125.00");
    auto* kpi =
        otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaPrimitakaIIzdataka", "Knjiga primitaka i izdataka");
    ASSERT_EQ(kpi->grdMain->rowCount(), 1);
    // The column of receipts is without VAT: 125,00 - 25,00 = 100,00.
    EXPECT_EQ(celija(kpi, 0, "P-Gotovina") + " " + celija(kpi, 0, "Primici"), "125,00 100,00");
    kpi->Obrisi();
    EXPECT_EQ(seam.lastText(),
              "Stavka se ne može obrisati zbog veze s dnevnim prometom!\r\nMožete je obrisati ili "
              "promijeniti kroz Knjigu dnevnih prometa ");
    // Deleted with its receipt, after the question.
    seam.answer(QMessageBox::Yes, "Automatski će biti obrisan i zapis u KPI.");
    f->Obrisi();
    // Joined through the items of this entity, so receipts of other tests are not counted.
    EXPECT_EQ(upit("SELECT count(*) FROM ObrtniciKPI k JOIN ObrtniciStavke s ON s.ID = k.StavkaID JOIN "
                   "ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.RadnaOrganizacijaID = " +
                   ro()),
              "0");
}

// Books an invoice of 1.250,00, pays half of it from the book of receipts and expenses and then
// adds a cash receipt to the same statement. The closing dialog passes the invoice's key and the
// amounts back to the entry, and Potvrdi writes the payment and the link.
TEST_F(KnjigeObrtnika, APaymentInTheBookOfReceiptsAndExpensesClosesItsInvoice) {
    novaKnjiga("TfrmObrtniciKnjigeURA", "T URA obrt 2", "Ulazni računi", "2200");
    // The document "Bankovni izvod" is given to the book here, and the entry below proposes it
    // without being told.
    novaKnjiga("TfrmObrtniciMPKnjigePI", "T KPI obrt", "Bankovni izvod", "1000");
    auto* ura = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaUlaznihRacuna", "T URA obrt 2");
    ASSERT_TRUE(unesi(ura,
                      {{"edtDatumKnjizenja", "05.03.2026"},
                       {"edtDatumValute", "20.03.2026"},
                       {"edtOpis", "U-9"},
                       {"edtUkupniIznos", "1.250,00"},
                       {"edtOsnovica25", "1.000,00"},
                       {"edtPretporez25MSO", "250,00"}},
                      obrt.dobavljac))
        << seam.lastText().toStdString();
    // The key of the invoice's item, needed twice: to see that the dialog chose this invoice and
    // to read its open amount after the payment.
    const QString racun =
        upit("SELECT s.ID FROM ObrtniciStavke s JOIN ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID "
             "WHERE s.Opis = 'U-9' AND z.RadnaOrganizacijaID = " +
             ro());

    auto* f = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaPrimitakaIIzdataka", "T KPI obrt");
    ASSERT_TRUE(f);
    f->Dodaj();
    upisi(f->edtDatumKnjizenja, QStringLiteral("16.03.2026"));
    EXPECT_EQ(f->cmbDokument->currentText(), "Bankovni izvod");
    // The account must be the one the invoice was booked on, 2200, since open items are looked for
    // by account and partner.
    f->cmbKonto->setCurrentIndex(f->cmbKonto->findData(crafts::Kljuc(okonto("2200"))));
    // The book of receipts and expenses shows its amounts, not the debit and credit of the
    // auxiliary records, nor their captions.
    const auto natpisVidljiv = [&](QLineEdit* e) {
        // labelForField gives null for a field that is not in the layout asked, so each form
        // layout is tried. isVisibleTo tells whether the caption would be seen if the form were
        // shown, so the form itself need not be on the screen.
        QWidget* n = nullptr;
        for (QFormLayout* l : f->findChildren<QFormLayout*>())
            if (l->labelForField(e))
                n = l->labelForField(e);
        return n && n->isVisibleTo(f);
    };
    EXPECT_FALSE(natpisVidljiv(f->edtDuguje));
    EXPECT_FALSE(natpisVidljiv(f->edtPotrazuje));
    EXPECT_TRUE(natpisVidljiv(f->edtIznosi.at("PrimitakGotovina")));
    // A customer without invoices has nothing to close.
    f->cmbPoslovniPartner->setCurrentIndex(f->cmbPoslovniPartner->findData(crafts::Kljuc(obrt.kupac)));
    // The function gives null and a message instead of an empty dialog when there is nothing to
    // close.
    EXPECT_EQ(f->OtvoriZatvaranje(), nullptr);
    EXPECT_EQ(seam.lastText(), "Nema protustavaka za zatvaranje.");
    // The same entry goes on with the supplier, so a failed try does not end it.
    f->cmbPoslovniPartner->setCurrentIndex(f->cmbPoslovniPartner->findData(crafts::Kljuc(obrt.dobavljac)));
    QDialog* d = f->OtvoriZatvaranje();
    ASSERT_TRUE(d);
    auto* z = dynamic_cast<crafts::TfrmObrtniciZatvaranjeKPI*>(d);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->windowTitle(), "Knjigovodstvo obrtnika - Zatvaranje");
    z->show();
    // The row has to be selected first, since the proposed amount is that of the selected item.
    z->grdStavke->selectRow(0);
    // Its open credit is proposed as the payment's debit; more than the invoice is refused.
    EXPECT_EQ(z->edtDugovni->text(), "1.250,00");
    // One hundredth more than the open amount is enough for a refusal, while the proposed 1.250,00
    // itself would be allowed.
    upisi(z->edtDugovni, QStringLiteral("1.250,01"));
    z->btnPotvrdi->click();
    EXPECT_EQ(seam.lastText(), "Iznos mora biti manji ili jednak od iznosa računa.");
    // The dialog stayed open after the refusal, so the amount can be corrected and confirmed
    // again.
    upisi(z->edtDugovni, QStringLiteral("625,00"));
    z->btnPotvrdi->click();
    // The queued events are let run, so that the form takes over what was chosen in the dialog.
    QApplication::processEvents();
    EXPECT_EQ(f->RacunID, crafts::Kljuc(racun));
    // The VAT follows the paid share of the invoice: 250,00 x 625 / 1.250 = 125,00. The
    // description is taken from the invoice as well.
    EXPECT_EQ(f->edtIznosi.at("IzdatakZiro")->text() + " " + f->edtIznosi.at("IzdatakPDV")->text() + " " +
                  f->edtOpis->text(),
              "625,00 125,00 U-9");
    ASSERT_TRUE(f->Potvrdi()) << seam.lastText().toStdString();
    // 1.250,00 - 625,00 = 625,00 remain to be paid.
    EXPECT_EQ(upit("SELECT PotrazniOtvoren::numeric(19,2) FROM ObrtniciStavke WHERE ID = " + kljuc(racun)),
              "625.00");
    // The payment itself is used up, so its own open amount is zero while the invoice stays half
    // open. It is voucher number 1 of its document, although the invoice's voucher exists too.
    EXPECT_EQ(
        upit("SELECT s.Dugovni::numeric(19,2) || ' ' || s.DugovniOtvoren::numeric(19,2) || ' ' || "
             "k.IzdatakZiro::numeric(19,2) || ' ' || k.IzdatakPDV::numeric(19,2) || ' ' || z.Broj FROM "
             "ObrtniciKPI k JOIN ObrtniciStavke s ON s.ID = k.StavkaID JOIN ObrtniciZaglavlja z ON z.ID = "
             "s.ZaglavljeID WHERE z.RadnaOrganizacijaID = " +
             ro()),
        "625.00 0.00 625.00 125.00 1");
    // A second row of the same document and day joins the voucher as its second item.
    f->Dodaj();
    upisi(f->edtDatumKnjizenja, QStringLiteral("16.03.2026"));
    f->cmbKonto->setCurrentIndex(f->cmbKonto->findData(crafts::Kljuc(okonto("7510"))));
    upisi(f->edtIznosi.at("PrimitakGotovina"), QStringLiteral("250,00"));
    // The VAT within the receipt: 250,00 x 25 / 125 = 50,00. It was worked out when the amount was
    // typed.
    EXPECT_EQ(f->edtIznosi.at("PrimitakPDV")->text(), "50,00");
    ASSERT_TRUE(f->Potvrdi()) << seam.lastText().toStdString();
    // Counted for the bank statement alone, since the entity also has the voucher of the invoice.
    // One voucher with the items 1 and 2 is expected.
    EXPECT_EQ(
        upit("SELECT count(DISTINCT z.ID) || ' ' || string_agg(s.RedniBroj::text, ',' ORDER BY s.RedniBroj) "
             "FROM ObrtniciZaglavlja z JOIN ObrtniciStavke s ON s.ZaglavljeID = z.ID JOIN "
             "ObrtniciDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID WHERE d.Naziv = 'Bankovni izvod' "
             "AND "
             "z.RadnaOrganizacijaID = " +
             ro()),
        "1 1,2");
    ASSERT_EQ(f->grdMain->rowCount(), 2);
    // Receipts without VAT are 250,00 - 50,00 = 200,00 and expenses 625,00 - 125,00 = 500,00.
    // Amounts that are zero do not appear in the line.
    EXPECT_EQ(f->lblUkupno->text(),
              "Ukupno - P-Gotovina: 250,00; P-PDV: 50,00; Primici: 200,00; I-Žiro: 625,00; "
              "I-PDV: 125,00; Izdaci: 500,00");
    // The bank statement's balance in the book: the receipt less the payment.
    EXPECT_EQ(f->lblSalda->text(), "BI: -375,00");
    testsupport::SlikaProzora(*f, QStringLiteral("obrtnici-knjiga-kpi.png"), QSize(1100, 560));
}

// A book given its document in the register while the book of receipts and expenses is open is
// used at the next row.
TEST_F(KnjigeObrtnika, ABookGivenItsDocumentWhileOpenIsUsedAtTheNextRow) {
    const QString knjiga = novaKnjiga("TfrmObrtniciMPKnjigePI", "T KPI obrt 7", "Bankovni izvod", "1000");
    // The document is taken away again after the book was made, because the helper gives it one.
    // The form is opened in this state.
    vlasnik().Execute("UPDATE PorezneKnjige SET DokumentKnjizenjaID = NULL WHERE ID = " + kljuc(knjiga));
    auto* f = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaPrimitakaIIzdataka", "T KPI obrt 7");
    ASSERT_TRUE(f);
    f->Dodaj();
    // A book without a document cannot number a voucher, so the form says so as soon as a row is
    // begun.
    EXPECT_EQ(seam.lastText(), "Nije definiran dokument za knjigu.");
    f->Odustani();
    // The document is set behind the form's back, as another user would do it in the register. The
    // form is neither closed nor refreshed.
    vlasnik().Execute(
        "UPDATE PorezneKnjige SET DokumentKnjizenjaID = (SELECT ID FROM ObrtniciDokumentiKnjizenja "
        "WHERE Naziv = 'Bankovni izvod') WHERE ID = " +
        kljuc(knjiga));
    f->Dodaj();
    // The entry is open and has the document, so the book was read again by Dodaj.
    EXPECT_TRUE(f->UnosUTijeku());
    EXPECT_EQ(f->cmbDokument->currentText(), "Bankovni izvod");
    f->Odustani();
}

// A new row's number follows the day typed: the entry proposes the last row's day with the number of
// its voucher, and a row typed on another day takes that day's voucher, or the document's next number
// when the day has none. Hand-worked: 16.3. is voucher 1; 20.3., a new day, is 2; 16.3. again is 1,
// its second item.
TEST_F(KnjigeObrtnika, ANewRowOfReceiptsAndExpensesTakesTheNumberOfTheDayTyped) {
    novaKnjiga("TfrmObrtniciMPKnjigePI", "T KPI obrt 11", "Bankovni izvod", "1000");
    auto* f = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaPrimitakaIIzdataka", "T KPI obrt 11");
    ASSERT_TRUE(f);
    // Each row has the day typed, the amount and the number expected for the voucher. The third
    // row goes back to the first day and has to get the number 1 again.
    const struct {
        const char *datum, *primitak, *broj;
    } redovi[] = {{"16.03.2026", "250,00", "1"}, {"20.03.2026", "100,00", "2"}, {"16.03.2026", "50,00", "1"}};
    for (const auto& r : redovi) {
        SCOPED_TRACE(std::string(r.datum) + " " + r.primitak);
        f->Dodaj();
        upisi(f->edtDatumKnjizenja, QString::fromLatin1(r.datum));
        // Setting the text does not count as leaving the edit, so the signal is sent by hand. The
        // number is worked out at that moment.
        emit f->edtDatumKnjizenja->editingFinished();
        EXPECT_EQ(f->edtBroj->text(), QString::fromLatin1(r.broj));
        f->cmbKonto->setCurrentIndex(f->cmbKonto->findData(crafts::Kljuc(okonto("7510"))));
        upisi(f->edtIznosi.at("PrimitakGotovina"), QString::fromLatin1(r.primitak));
        ASSERT_TRUE(f->Potvrdi()) << seam.lastText().toStdString();
    }
    // Each voucher is given with its day and its items, numbered from 1 within the voucher. 16
    // March has two items, 250,00 and 50,00, and 20 March has one.
    EXPECT_EQ(
        upit("SELECT string_agg(z.Broj || ' ' || z.Datum::date || ' ' || (SELECT string_agg(s.RedniBroj || "
             "':' || (s.Dugovni + s.Potrazni)::numeric(19,2), ',' ORDER BY s.RedniBroj) FROM ObrtniciStavke "
             "s WHERE "
             "s.ZaglavljeID = z.ID), '; ' ORDER BY z.Broj) FROM ObrtniciZaglavlja z JOIN "
             "ObrtniciDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID WHERE d.Naziv = 'Bankovni "
             "izvod' AND z.RadnaOrganizacijaID = " +
             ro()),
        "1 2026-03-16 1:250.00,2:50.00; 2 2026-03-20 1:100.00");
    // A new row of 20 March is the bank statement's voucher 2; put on another document it is that
    // document's first voucher.
    f->Dodaj();
    upisi(f->edtDatumKnjizenja, QStringLiteral("20.03.2026"));
    emit f->edtDatumKnjizenja->editingFinished();
    EXPECT_EQ(f->edtBroj->text(), QStringLiteral("2"));
    int drugi = -1;
    // Takes the first document that is not the bank statement and has a key, so an empty line in
    // the list is passed over. The loop ends as soon as one is found.
    for (int i = 0; i < f->cmbDokument->count() && drugi < 0; ++i)
        if (f->cmbDokument->itemText(i) != QStringLiteral("Bankovni izvod") &&
            !f->cmbDokument->itemData(i).toString().isEmpty())
            drugi = i;
    ASSERT_GE(drugi, 0);
    // Numbers are counted for each document apart, so the other document starts at 1 although the
    // statement is already at 2.
    f->cmbDokument->setCurrentIndex(drugi);
    EXPECT_EQ(f->edtBroj->text(), QStringLiteral("1"));
    // Going back to the statement gives the number of the day's existing voucher again. The choice
    // is undone without a trace, since nothing was saved.
    f->cmbDokument->setCurrentIndex(f->cmbDokument->findText(QStringLiteral("Bankovni izvod")));
    EXPECT_EQ(f->edtBroj->text(), QStringLiteral("2"));
}

// A row changed to another day goes to the voucher of that day: a voucher shared with another row
// lets it go, a voucher of its own follows it.
TEST_F(KnjigeObrtnika, ARowOfReceiptsAndExpensesChangedToAnotherDayMovesItsVoucher) {
    novaKnjiga("TfrmObrtniciMPKnjigePI", "T KPI obrt 4", "Bankovni izvod", "1000");
    auto* f = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaPrimitakaIIzdataka", "T KPI obrt 4");
    ASSERT_TRUE(f);
    // Both rows have the same day and so share voucher 1 as its items 1 and 2. This is the
    // starting point for moving them apart.
    for (const char* primitak : {"250,00", "100,00"}) {
        f->Dodaj();
        upisi(f->edtDatumKnjizenja, QStringLiteral("16.03.2026"));
        f->cmbKonto->setCurrentIndex(f->cmbKonto->findData(crafts::Kljuc(okonto("7510"))));
        upisi(f->edtIznosi.at("PrimitakGotovina"), QString::fromLatin1(primitak));
        ASSERT_TRUE(f->Potvrdi()) << seam.lastText().toStdString();
    }
    // Gives each row as day, voucher number, item number and amount, and after the bar the number
    // of headers. The count is needed because a voucher left without items would not show in the
    // list of rows.
    const auto vauceri = [&] {
        return upit("SELECT string_agg(to_char(z.Datum, 'DD.MM') || ' ' || z.Broj || '/' || s.RedniBroj || ' "
                    "' || "
                    "k.PrimitakGotovina::numeric(19,2), ', ' ORDER BY z.Datum, s.RedniBroj) FROM ObrtniciKPI "
                    "k "
                    "JOIN ObrtniciStavke s ON s.ID = k.StavkaID JOIN ObrtniciZaglavlja z ON z.ID = "
                    "s.ZaglavljeID WHERE z.RadnaOrganizacijaID = " +
                    ro()) +
               " | " + upit("SELECT count(*) FROM ObrtniciZaglavlja WHERE RadnaOrganizacijaID = " + ro());
    };
    ASSERT_EQ(vauceri(), "16.03 1/1 250.00, 16.03 1/2 100.00 | 1");
    // The second row to the next day's statement, number 2: the shared voucher keeps the first.
    ASSERT_EQ(f->grdMain->rowCount(), 2);
    f->grdMain->selectRow(1);
    f->Izmijeni();
    upisi(f->edtDatumKnjizenja, QStringLiteral("17.03.2026"));
    // The number is typed by hand, since the date edit is not left in this test and so proposes
    // nothing.
    upisi(f->edtBroj, QStringLiteral("2"));
    ASSERT_TRUE(f->Potvrdi()) << seam.lastText().toStdString();
    // The moved row is item 1 of its new voucher, and the count went from 1 to 2.
    EXPECT_EQ(vauceri(), "16.03 1/1 250.00, 17.03 2/1 100.00 | 2");
    // The first row, alone in its voucher now, takes the voucher with it to the 18th.
    f->grdMain->selectRow(0);
    f->Izmijeni();
    // The number is not touched, so the voucher goes to the new day as number 1. The count stays
    // at 2, which shows that it was moved and not made anew.
    upisi(f->edtDatumKnjizenja, QStringLiteral("18.03.2026"));
    ASSERT_TRUE(f->Potvrdi()) << seam.lastText().toStdString();
    EXPECT_EQ(vauceri(), "17.03 2/1 100.00, 18.03 1/1 250.00 | 2");
    // Number 2 belongs to the 17th's statement: the 18th cannot take it.
    f->grdMain->selectRow(1);
    // The grid is in order of days, so the row of 18 March now stands second.
    f->Izmijeni();
    upisi(f->edtBroj, QStringLiteral("2"));
    EXPECT_FALSE(f->Potvrdi());
    // The message names the day of the row being saved, 18 March, and not the day of the voucher
    // that has the number.
    EXPECT_EQ(seam.lastText(), "Već postoji zaglavlje s brojem 2 (datum je 18.03.2026).");
    f->Odustani();
    EXPECT_EQ(vauceri(), "17.03 2/1 100.00, 18.03 1/1 250.00 | 2");
}

// An edited row is numbered as a new one when its day is left: moved to another day it takes that
// day's voucher, or the document's next number of the year when the day has none; back on its own
// day it keeps its own. Hand-worked: 16.3. is voucher 1, 20.3. voucher 2; the 20th's row moved to the
// 16th is voucher 1 (its second item, voucher 2 gone with its last item); moved on to the 25th, a day
// without a voucher, it is 2 (the year's highest, 1, plus one).
TEST_F(KnjigeObrtnika, AnEditedRowOfReceiptsAndExpensesMovedToAnotherDayTakesThatDaysNumber) {
    novaKnjiga("TfrmObrtniciMPKnjigePI", "T KPI obrt 12", "Bankovni izvod", "1000");
    auto* f = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaPrimitakaIIzdataka", "T KPI obrt 12");
    ASSERT_TRUE(f);
    // Types a date and leaves the edit. Leaving it is what sets the number, so both steps belong
    // together here.
    const auto dan = [&](const char* datum) {
        upisi(f->edtDatumKnjizenja, QString::fromLatin1(datum));
        emit f->edtDatumKnjizenja->editingFinished();
    };
    // Two rows on two days give two vouchers, 1 and 2, with one item each.
    for (const char* datum : {"16.03.2026", "20.03.2026"}) {
        f->Dodaj();
        dan(datum);
        f->cmbKonto->setCurrentIndex(f->cmbKonto->findData(crafts::Kljuc(okonto("7510"))));
        upisi(f->edtIznosi.at("PrimitakGotovina"), QStringLiteral("100,00"));
        ASSERT_TRUE(f->Potvrdi()) << seam.lastText().toStdString();
    }
    // Lists each voucher with its number, day and the numbers of its items. A header without items
    // would give NULL for its part and so drop out of the list.
    const auto vauceri = [&] {
        return upit("SELECT string_agg(z.Broj || ' ' || to_char(z.Datum, 'DD.MM') || ' ' || (SELECT "
                    "string_agg(s.RedniBroj::text, ',' ORDER BY s.RedniBroj) FROM ObrtniciStavke s WHERE "
                    "s.ZaglavljeID = z.ID), '; ' ORDER BY z.Broj) FROM ObrtniciZaglavlja z WHERE "
                    "z.RadnaOrganizacijaID = " +
                    ro());
    };
    ASSERT_EQ(vauceri(), "1 16.03 1; 2 20.03 1");
    ASSERT_EQ(f->grdMain->rowCount(), 2);
    f->grdMain->selectRow(1);
    f->Izmijeni();
    EXPECT_EQ(f->edtBroj->text(), QStringLiteral("2"));
    // The day is changed three times before saving, and the number in the entry follows each time.
    // Going back to the 20th gives the row's own number 2 and not a new one, although the voucher
    // is still on that day only through this row.
    dan("16.03.2026");
    EXPECT_EQ(f->edtBroj->text(), QStringLiteral("1"));
    dan("20.03.2026");
    EXPECT_EQ(f->edtBroj->text(), QStringLiteral("2"));
    dan("16.03.2026");
    ASSERT_TRUE(f->Potvrdi()) << seam.lastText().toStdString();
    // The row joined voucher 1 as its second item, and its old voucher was removed with its last
    // item.
    EXPECT_EQ(vauceri(), "1 16.03 1,2");

    ASSERT_EQ(f->grdMain->rowCount(), 2);
    // Row 1 is the second item of the 16th. It shares its voucher, so moving it has to leave
    // voucher 1 to the other row.
    f->grdMain->selectRow(1);
    f->Izmijeni();
    EXPECT_EQ(f->edtBroj->text(), QStringLiteral("1"));
    // No voucher exists on this day. The highest number left in the year is 1, so the row gets 2,
    // the number set free before.
    dan("25.03.2026");
    EXPECT_EQ(f->edtBroj->text(), QStringLiteral("2"));
    ASSERT_TRUE(f->Potvrdi()) << seam.lastText().toStdString();
    EXPECT_EQ(vauceri(), "1 16.03 1; 2 25.03 1");
}

// The paid share of an invoice in a row of receipts and expenses, by its account's KPI description.
TEST(PrimitakIzRacuna, ThePaidShareOfTheInvoiceFillsTheRow) {
    using rtl::Currency;
    const auto c = [](const char* s) { return Currency::parse(QString::fromLatin1(s)).value(); };
    // By hand: 625 of 1.250 is one half. Half of the VAT of 250 is 125; half of 230 is 115, with
    // half of the non-deductible 20 as -10 in the article 14 column. Outside the VAT system, half
    // of the unrecognised 40 gives -20. With nothing entered everything stays at zero.
    const struct {
        const char* sto;
        const char* opis;
        crafts::RacunZaPrimitak racun;
        const char *dug, *pot;
        bool pdv;
        const char* ocekivano; // receipt giro, receipt VAT, expense giro, expense VAT, art. 14
    } slucajevi[] = {
        {"supplier paid in half",
         "Izdatak preko žiro računa",
         {c("0"), c("1250"), c("250"), c("0"), c("0")},
         "625",
         "0",
         true,
         "0.0000 0.0000 625.0000 125.0000 0.0000"},
        {"nothing entered",
         "Izdatak preko žiro računa",
         {c("0"), c("1250"), c("250"), c("0"), c("0")},
         "0",
         "0",
         true,
         "0.0000 0.0000 0.0000 0.0000 0.0000"},
        {"non-deductible VAT in the VAT system",
         "Izdatak preko žiro računa",
         {c("0"), c("1250"), c("230"), c("20"), c("0")},
         "625",
         "0",
         true,
         "0.0000 0.0000 625.0000 115.0000 -10.0000"},
        {"article 14 replaced by the deduction",
         "Izdatak iz članka 14",
         {c("0"), c("1250"), c("230"), c("20"), c("0")},
         "625",
         "0",
         true,
         "0.0000 0.0000 0.0000 115.0000 -10.0000"},
        {"article 14 outside the VAT system",
         "Izdatak iz članka 14",
         {c("0"), c("1250"), c("0"), c("20"), c("0")},
         "625",
         "0",
         false,
         "0.0000 0.0000 0.0000 0.0000 625.0000"},
        {"not recognised outside the VAT system",
         "Izdatak preko žiro računa",
         {c("0"), c("1000"), c("0"), c("0"), c("40")},
         "500",
         "0",
         false,
         "0.0000 0.0000 500.0000 0.0000 -20.0000"},
        {"customer paid in half",
         "Primitak preko žiro računa",
         {c("1250"), c("0"), c("250"), c("0"), c("0")},
         "0",
         "625",
         true,
         "625.0000 125.0000 0.0000 0.0000 0.0000"},
    };
    // Each case starts from an empty row. Five columns are compared as one text, so an amount
    // written into the wrong column shows as well as a wrong amount.
    for (const auto& s : slucajevi) {
        crafts::RedKPI r;
        crafts::PrimitakIzRacuna(r, QString::fromUtf8(s.opis), s.racun, c(s.dug), c(s.pot), s.pdv);
        EXPECT_EQ(QStringList({r.PrimitakZiro.toSqlString(), r.PrimitakPDV.toSqlString(),
                               r.IzdatakZiro.toSqlString(), r.IzdatakPDV.toSqlString(),
                               r.IzdatakClanak.toSqlString()})
                      .join(' '),
                  QString::fromLatin1(s.ocekivano))
            << s.sto;
    }
}

// Breaks one open amount on purpose and lets the correction form repair it. A cash invoice stands
// beside it as a row that is fully matched and must stay as it is.
TEST_F(KnjigeObrtnika, TheCorrectionOfOpenAmountsKeepsWhoMadeIt) {
    novaKnjiga("TfrmObrtniciKnjigeURA", "T URA obrt 3", "Ulazni računi", "2200");
    novaKnjiga("TfrmObrtniciKnjigeGOT", "T GOT obrt 3", "Ulazni računi", "2200");
    auto* ura = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaUlaznihRacuna", "T URA obrt 3");
    // The whole amount is untaxed, so the open credit of the item is the plain 500,00 and VAT
    // plays no part.
    ASSERT_TRUE(unesi(ura,
                      {{"edtDatumKnjizenja", "05.03.2026"},
                       {"edtDatumValute", "20.03.2026"},
                       {"edtOpis", "U-10"},
                       {"edtUkupniIznos", "500,00"},
                       {"edtNeoporezivo", "500,00"}},
                      obrt.dobavljac));
    auto* got = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaGotovinskihUlaznihRacuna", "T GOT obrt 3");
    ASSERT_TRUE(unesi(got,
                      {{"edtDatumKnjizenja", "06.03.2026"},
                       {"edtDatumValute", "06.03.2026"},
                       {"edtOpis", "G-10"},
                       {"edtUkupniIznos", "80,00"},
                       {"edtNeoporezivo", "80,00"}},
                      obrt.dobavljac));
    // An open part that went astray (no routine leaves one so; the owner breaks it for the test).
    const QString u10 =
        upit("SELECT s.ID FROM ObrtniciStavke s JOIN ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID "
             "WHERE s.Opis = 'U-10' AND z.RadnaOrganizacijaID = " +
             ro());
    // 300,00 instead of 500,00, though nothing was paid, so the open part no longer fits the item.
    vlasnik().Execute("UPDATE ObrtniciStavke SET PotrazniOtvoren = 300 WHERE ID = " + kljuc(u10));

    // The form's class belongs to the ledger and is shared. It is opened here under the
    // craftsmen's name and has to work on their tables, which the title and the query below show.
    auto* f = otvori<ledger::knjizenje::TfrmFinancijskoIspravakOtvorenihIznosa>(
        "TfrmObrtniciIspravakOtvorenihIznosa");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), "Knjigovodstvo obrtnika - Ispravak otvorenih iznosa");
    upisi(f->edtOdDatuma, QStringLiteral("01.03.2026"));
    upisi(f->edtDoDatuma, QStringLiteral("31.03.2026"));
    f->btnPrikaziClick();
    // Only the unmatched item is listed: the cash invoice's matched pair keeps its open parts.
    ASSERT_EQ(f->qStavke->RecordCount(), 1);
    EXPECT_EQ(f->qStavke->FieldByName("Opis").AsString(), "U-10");
    f->btnPotvrdiClick();
    EXPECT_EQ(seam.lastText(), "Završeno.");
    // The item is open for its full 500,00 again. The query runs on the bookkeeper's connection,
    // so current_user is his name, and the row must carry it and not that of the owner who broke
    // the amount.
    EXPECT_EQ(
        upit("SELECT PotrazniOtvoren::numeric(19,2) || ' ' || UpdateUser FROM ObrtniciStavke WHERE ID = " +
             kljuc(u10)),
        "500.00 " + upit("SELECT current_user"));
    // The invoice and its payment have the same description, so two zeros are expected: the
    // correction opened neither of them.
    EXPECT_EQ(
        upit("SELECT string_agg((DugovniOtvoren + PotrazniOtvoren)::numeric(19,2)::text, ',') FROM "
             "ObrtniciStavke s JOIN ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID WHERE s.Opis = 'G-10' AND "
             "z.RadnaOrganizacijaID = " +
             ro()),
        "0.00,0.00");
}

// Adds accounts to the chart with a book of auxiliary records chosen beside them. The choice is
// not a column of the account but a row in ObrtniciKontniPlanVeze, so the tests look at both the
// account and that row.
TEST_F(KnjigeObrtnika, AnAccountKeepsItsBooksBesideItAndItsVATPositionsAreChecked) {
    novaKnjiga("TfrmObrtniciMPKnjigePE", "T PE obrt", "Bankovni izvod", "1000");
    auto* f = otvori<crafts::TfrmObrtniciKontniPlan>("TfrmObrtniciKontniPlan");
    ASSERT_TRUE(f);
    // Enters one account and returns the last message. Whether it was stored or refused, the
    // dataset is out of entry afterwards, so the calls can follow one another.
    const auto novi = [&](const QString& konto, const QString& pozicija, const QString& pe) {
        framework::Guard([&] {
            f->qMain->Append();
            f->qMain->FieldByName("Konto").SetAsString(konto);
            f->qMain->FieldByName("Naziv").SetAsString("Račun " + konto);
            f->qMain->FieldByName("PDVPozicija_v201401").SetAsString(pozicija);
            // A name that is not in the list gives -1, which is raised to 0, so the first line of
            // the combo is chosen instead of none.
            f->cmbPomocneEvidencije->setCurrentIndex(std::max(0, f->cmbPomocneEvidencije->findText(pe)));
            seam.answer(QMessageBox::Yes, "Želite spremiti promjene?");
            f->qMain->Post();
        });
        // The message is kept before Cancel, because Cancel asks a question of its own and that
        // could become the last text.
        const QString poruka = seam.lastText();
        if (ado::InEditModes(f->qMain->State())) {
            seam.answer(QMessageBox::No, "Želite spremiti promjene?");
            framework::Guard([&] { f->qMain->Cancel(); });
        }
        return poruka;
    };
    // The 2014 position's caption explains the positions when clicked.
    auto* edt = f->findChild<QWidget*>("edtPDVPozicija_v201401");
    ASSERT_TRUE(edt);
    // The caption is reached through the form layout that holds the edit, since it has no name
    // used here.
    auto* natpis =
        qobject_cast<QLabel*>(qobject_cast<QFormLayout*>(edt->parentWidget()->layout())->labelForField(edt));
    ASSERT_TRUE(natpis);
    // The signal is sent by hand in place of a click on the link in the caption.
    emit natpis->linkActivated(QStringLiteral("#"));
    EXPECT_TRUE(seam.lastText().startsWith("PDV pozicija (od 1.1.2014.)\r\n---"))
        << seam.lastText().toStdString();
    EXPECT_TRUE(seam.lastText().contains("III.1. = 301 ... III.15. = 315"));
    // Several positions may be given, separated by a comma or just a blank. All three are valid,
    // so the account is stored.
    novi(QStringLiteral("4901"), QStringLiteral("101, 201 301"), QStringLiteral("T PE obrt"));
    // 101 was accepted in the account before, so it is 216 that makes the text invalid. The
    // account 4902 is not stored, as the list below shows.
    EXPECT_EQ(novi(QStringLiteral("4902"), QStringLiteral("101, 216"), QString()),
              "Neispravno upisana PDV pozicija (v.2014.01)");
    novi(QStringLiteral("4903"), QString(), QString());
    EXPECT_EQ(upit("SELECT string_agg(k.Konto || ' ' || coalesce(b.Naziv, '-'), '; ' ORDER BY k.Konto) FROM "
                   "ObrtniciKontniPlan k LEFT JOIN ObrtniciKontniPlanVeze v ON v.KontoID = k.ID LEFT JOIN "
                   "PorezneKnjige b ON b.ID = v.PomocneEvidencijeID WHERE k.Konto LIKE '490%'"),
              "4901 T PE obrt; 4903 -");
    // The list above shows "-" both for a missing link and for a link without a book. This count
    // tells them apart: there must be no link row at all.
    EXPECT_EQ(upit("SELECT count(*) FROM ObrtniciKontniPlanVeze v JOIN ObrtniciKontniPlan k ON k.ID = "
                   "v.KontoID WHERE "
                   "k.Konto = '4903'"),
              "0");
    // A book chosen later for a stored account, nothing else changed, is kept on saving.
    ASSERT_TRUE(f->qMain->Locate("Konto", QStringLiteral("4903")));
    f->cmbPomocneEvidencije->setCurrentIndex(f->cmbPomocneEvidencije->findText("T PE obrt"));
    // Setting the index in code does not send activated, which stands for a choice made by the
    // user. The choice has to put the account into edit, otherwise Post would have nothing to
    // save.
    emit f->cmbPomocneEvidencije->activated(f->cmbPomocneEvidencije->currentIndex());
    ASSERT_TRUE(ado::InEditModes(f->qMain->State()));
    seam.answer(QMessageBox::Yes, "Želite spremiti promjene?");
    framework::Guard([&] { f->qMain->Post(); });
    EXPECT_EQ(
        upit("SELECT b.Naziv FROM ObrtniciKontniPlanVeze v JOIN ObrtniciKontniPlan k ON k.ID = v.KontoID "
             "JOIN PorezneKnjige b ON b.ID = v.PomocneEvidencijeID WHERE k.Konto = '4903'"),
        "T PE obrt");
    // The chart is not tied to the entity in these queries, so the accounts are removed to keep
    // them out of other tests.
    vlasnik().Execute("DELETE FROM ObrtniciKontniPlan WHERE Konto LIKE '490%'");
}

} // namespace

namespace {

// A percentage typed instead of an amount: a share of the deductible VAT becomes non-deductible,
// and the amount not recognised for tax is a share of the total (less the 25 % non-deductible VAT
// before 2018).
TEST(PostotakURA, ASharePercentSplitsTheInputVAT) {
    using rtl::Currency;
    const auto c = [](const char* s) { return Currency::parse(QString::fromLatin1(s)).value(); };
    // 20 % of the deductible 100 goes over to the non-deductible column, which leaves 80 and 20.
    // The two together stay the same.
    std::map<QString, Currency> v{{"Pretporez13MSO", c("100")}, {"Pretporez13NMSO", c("0")}};
    crafts::PostotakNeodbitnog(v, QStringLiteral("13"), c("20"));
    EXPECT_EQ(v["Pretporez13MSO"].toSqlString() + " " + v["Pretporez13NMSO"].toSqlString(),
              "80.0000 20.0000");
    // 30 % of 1.250 is 375. Before 2018 the 50 of non-deductible VAT is taken off, which gives
    // 325; from 2018 it stays 375. The VAT of 250 is split into 175 and 75 where no non-deductible
    // part was given, and an existing part of 50 is left alone.
    const struct {
        const char* sto;
        QDate datum;
        const char *nmso, *ocekivano; // 25 % deductible, non-deductible, not recognised
    } slucajevi[] = {
        {"before 2018", QDate(2017, 6, 1), "50", "250.0000 50.0000 325.0000"},
        {"from 2018 without non-deductible VAT", QDate(2019, 6, 1), "0", "175.0000 75.0000 375.0000"},
        {"from 2018 with it", QDate(2019, 6, 1), "50", "250.0000 50.0000 375.0000"},
    };
    for (const auto& s : slucajevi) {
        // The function changes the map in place, so each case builds its own with all the columns
        // that take part.
        std::map<QString, Currency> u{{"UkupniIznos", c("1250")},
                                      {"Pretporez25MSO", c("250")},
                                      {"Pretporez25NMSO", c(s.nmso)},
                                      {"PoreznoNepriznato", c("0")}};
        crafts::PostotakNepriznatog(u, c("30"), s.datum);
        EXPECT_EQ(u["Pretporez25MSO"].toSqlString() + " " + u["Pretporez25NMSO"].toSqlString() + " " +
                      u["PoreznoNepriznato"].toSqlString(),
                  QString::fromLatin1(s.ocekivano))
            << s.sto;
    }
}

// Types percentages into the edits of the open entry. The same edit takes an amount or a share,
// and the "%" at the end tells which of the two is meant.
TEST_F(KnjigeObrtnika, APercentTypedIntoTheEntryIsTakenAsAShare) {
    novaKnjiga("TfrmObrtniciKnjigeURA", "T URA obrt 4", "Ulazni računi", "2200");
    auto* f = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaUlaznihRacuna", "T URA obrt 4");
    ASSERT_TRUE(f);
    f->Dodaj();
    upisi(f->edtIznosi.at("Pretporez13MSO"), QStringLiteral("100,00"));
    // The percentage is replaced by the amount it stands for: 20 % of 100,00 is 20,00, and the
    // deductible edit falls to 80,00.
    upisi(f->edtIznosi.at("Pretporez13NMSO"), QStringLiteral("20%"));
    EXPECT_EQ(f->edtIznosi.at("Pretporez13MSO")->text() + " " + f->edtIznosi.at("Pretporez13NMSO")->text(),
              "80,00 20,00");
    // Typed again, the same share of the rate's whole input VAT; another share splits it anew.
    upisi(f->edtIznosi.at("Pretporez13NMSO"), QStringLiteral("20%"));
    EXPECT_EQ(f->edtIznosi.at("Pretporez13MSO")->text() + " " + f->edtIznosi.at("Pretporez13NMSO")->text(),
              "80,00 20,00");
    // The share is taken from both edits together, 80,00 + 20,00 = 100,00, so 50 % gives 50,00
    // each. Taken from the deductible 80,00 alone it would be 40,00.
    upisi(f->edtIznosi.at("Pretporez13NMSO"), QStringLiteral("50%"));
    EXPECT_EQ(f->edtIznosi.at("Pretporez13MSO")->text() + " " + f->edtIznosi.at("Pretporez13NMSO")->text(),
              "50,00 50,00");
    EXPECT_EQ(f->lblUputa->text(), "Umjesto iznosa možete upisati postotak. Npr: 50% (50, Shift+5).");
    f->Odustani();
}

} // namespace

namespace {

// What an amount typed into an invoice entry derives, worked by hand: bases from a total with
// VAT (125,00 at 25 % is 100,00 + 25,00; at 23 % 101,63 + 23,37), the rest after the untaxed
// amounts, the VAT of a base; a change keeps what the book's rules keep.
TEST(PravilaUnosa, AnAmountTypedDerivesTheOthersByTheBook) {
    using crafts::VrstaRetka;
    using rtl::Currency;
    const auto c = [](const char* s) { return Currency::parse(QString::fromLatin1(s)).value(); };
    // One day after 1 March 2012, when the rate of 25 % began, and one before it, when 23 %
    // applied. The day in the rules decides which pair of columns the total goes to.
    const QDate d2024(2024, 5, 10), d2012(2012, 2, 15);
    // By hand: 125 less 25 untaxed is 100, which splits into 80 + 20. A total changed to 150 gives
    // 120 + 30, with an older non-deductible 5 going back to zero. An outgoing total changed to
    // 250 gives the base 200 and keeps its VAT of 25.
    const struct {
        const char* sto;
        // As the cases show, the flags after the kind of row are: EU form, EU book, reverse-charge
        // book, new row, inside the VAT system. The day of the row comes last.
        crafts::PravilaUnosa p;
        // The columns the row has before the amount is worked through, with the typed amount
        // already in place. A column that is missing here is not expected in the result either.
        std::map<QString, Currency> prije;
        // The name of the column that was typed, which decides what is derived from it.
        const char* upisano;
        std::map<QString, const char*> poslije; // the columns changed, with their new amounts
    } slucajevi[] = {
        {"incoming, new, 2024",
         {VrstaRetka::Ulazni, false, false, false, true, true, d2024},
         {{"UkupniIznos", c("125")},
          {"Neoporezivo", {}},
          {"Osnovica0", {}},
          {"Osnovica25", {}},
          {"Pretporez25MSO", {}},
          {"Pretporez25NMSO", {}},
          {"Osnovica13", c("10")},
          {"Pretporez13MSO", c("1.3")},
          {"Pretporez13NMSO", {}}},
         "UkupniIznos",
         {{"Osnovica25", "100.0000"},
          {"Pretporez25MSO", "25.0000"},
          {"Pretporez25NMSO", "0.0000"},
          {"Osnovica13", "0.0000"},
          {"Pretporez13MSO", "0.0000"},
          {"Pretporez13NMSO", "0.0000"}}},
        {"incoming, new, before March 2012",
         {VrstaRetka::Ulazni, false, false, false, true, true, d2012},
         {{"UkupniIznos", c("125")},
          {"Osnovica25", {}},
          {"Osnovica23", {}},
          {"Pretporez23MSO", {}},
          {"Pretporez23NMSO", {}}},
         "UkupniIznos",
         {{"Osnovica23", "101.6300"},
          {"Pretporez23MSO", "23.3700"},
          {"Pretporez23NMSO", "0.0000"},
          {"Osnovica25", "0.0000"}}},
        {"incoming, new, outside the VAT system",
         {VrstaRetka::Ulazni, false, false, false, true, false, d2024},
         {{"UkupniIznos", c("125")},
          {"Neoporezivo", {}},
          {"Osnovica25", {}},
          {"Pretporez25MSO", {}},
          {"Pretporez25NMSO", {}}},
         "UkupniIznos",
         {{"Neoporezivo", "125.0000"},
          {"Osnovica25", "0.0000"},
          {"Pretporez25MSO", "0.0000"},
          {"Pretporez25NMSO", "0.0000"}}},
        {"incoming, new, the untaxed part typed",
         {VrstaRetka::Ulazni, false, false, false, true, true, d2024},
         {{"UkupniIznos", c("125")},
          {"Neoporezivo", c("25")},
          {"Osnovica0", {}},
          {"Osnovica25", c("100")},
          {"Pretporez25MSO", c("25")},
          {"Pretporez25NMSO", {}},
          {"Osnovica23", {}}},
         "Neoporezivo",
         {{"Osnovica25", "80.0000"},
          {"Pretporez25MSO", "20.0000"},
          {"Pretporez25NMSO", "0.0000"},
          {"Osnovica23", "0.0000"}}},
        {"incoming, changed total",
         {VrstaRetka::Ulazni, false, false, false, false, true, d2024},
         {{"UkupniIznos", c("150")},
          {"Neoporezivo", {}},
          {"Osnovica0", {}},
          {"Osnovica25", c("100")},
          {"Pretporez25MSO", c("20")},
          {"Pretporez25NMSO", c("5")},
          {"Osnovica23", {}},
          {"Pretporez22MSO", {}},
          {"Pretporez22NMSO", {}}},
         "UkupniIznos",
         {{"Osnovica23", "0.0000"},
          {"Osnovica25", "120.0000"},
          {"Pretporez25MSO", "30.0000"},
          {"Pretporez25NMSO", "0.0000"},
          {"Pretporez22MSO", "0.0000"},
          {"Pretporez22NMSO", "0.0000"}}},
        {"incoming, a base changed in a saved row",
         {VrstaRetka::Ulazni, false, false, false, false, true, d2024},
         {{"Osnovica13", c("100")}, {"Pretporez13MSO", c("5")}, {"Pretporez13NMSO", {}}},
         "Osnovica13",
         {}},
        {"cash, new: the other rates keep theirs",
         {VrstaRetka::Gotovinski, false, false, false, true, true, d2024},
         {{"UkupniIznos", c("125")},
          {"Osnovica25", {}},
          {"Pretporez25MSO", {}},
          {"Pretporez25NMSO", {}},
          {"Osnovica13", c("10")}},
         "UkupniIznos",
         {{"Osnovica25", "100.0000"}, {"Pretporez25MSO", "25.0000"}, {"Pretporez25NMSO", "0.0000"}}},
        {"outgoing, new, 2024",
         {VrstaRetka::Izlazni, false, false, false, true, true, d2024},
         {{"UkupanIznos", c("125")},
          {"Osnovica25", {}},
          {"Porez25", {}},
          {"Osnovica5", c("10")},
          {"Porez5", {}}},
         "UkupanIznos",
         {{"Osnovica25", "100.0000"}, {"Porez25", "25.0000"}, {"Osnovica5", "0.0000"}, {"Porez5", "0.0000"}}},
        {"outgoing, new, the untaxed part typed",
         {VrstaRetka::Izlazni, false, false, false, true, true, d2024},
         {{"UkupanIznos", c("125")},
          {"NePodlijezeOporezivanju", c("25")},
          {"Osnovica25", c("100")},
          {"Porez25", c("25")},
          {"Osnovica23", {}}},
         "NePodlijezeOporezivanju",
         {{"Osnovica23", "0.0000"}, {"Osnovica25", "80.0000"}, {"Porez25", "20.0000"}}},
        {"outgoing, changed total: the VAT stays",
         {VrstaRetka::Izlazni, false, false, false, false, true, d2024},
         {{"UkupanIznos", c("250")}, {"Osnovica25", c("100")}, {"Porez25", c("25")}, {"Osnovica23", {}}},
         "UkupanIznos",
         {{"Osnovica23", "0.0000"}, {"Osnovica25", "200.0000"}}},
        {"daily turnover, changed total: the VAT follows",
         {VrstaRetka::DnevniPromet, false, false, false, false, true, d2024},
         {{"UkupanIznos", c("250")},
          {"Osnovica25", c("100")},
          {"Porez25", c("25")},
          {"Osnovica23", {}},
          {"Porez23", {}}},
         "UkupanIznos",
         {{"Osnovica23", "0.0000"},
          {"Porez23", "0.0000"},
          {"Osnovica25", "200.0000"},
          {"Porez25", "50.0000"}}},
        {"outgoing, outside the VAT system",
         {VrstaRetka::Izlazni, false, false, false, true, false, d2024},
         {{"UkupanIznos", c("125")}, {"NePodlijezeOporezivanju", {}}, {"Osnovica25", {}}},
         "UkupanIznos",
         {{"NePodlijezeOporezivanju", "125.0000"}}},
        {"EU outgoing, reverse-charge book",
         {VrstaRetka::Izlazni, true, false, true, true, true, d2024},
         {{"UkupanIznos", c("500")}, {"TuzemniPrijenosPorezneObveze", {}}, {"IsporukaDobaraUnutarEU", {}}},
         "UkupanIznos",
         {{"TuzemniPrijenosPorezneObveze", "500.0000"}}},
        {"EU outgoing, EU book",
         {VrstaRetka::Izlazni, true, true, false, true, true, d2024},
         {{"UkupanIznos", c("500")}, {"TuzemniPrijenosPorezneObveze", {}}, {"IsporukaDobaraUnutarEU", {}}},
         "UkupanIznos",
         {{"IsporukaDobaraUnutarEU", "500.0000"}}},
        {"EU incoming, outside the VAT system: the VAT is not deductible",
         {VrstaRetka::Ulazni, true, true, false, true, false, d2024},
         {{"UkupniIznos", c("1000")}, {"Osnovica25", {}}, {"Pretporez25MSO", {}}, {"Pretporez25NMSO", {}}},
         "UkupniIznos",
         {{"Osnovica25", "1000.0000"}, {"Pretporez25MSO", "0.0000"}, {"Pretporez25NMSO", "250.0000"}}},
        {"EU incoming, a services base",
         {VrstaRetka::Ulazni, true, true, false, true, true, d2024},
         {{"Osnovica10_Usluge", c("200")}, {"Pretporez10MSO_Usluge", {}}, {"Pretporez10NMSO_Usluge", {}}},
         "Osnovica10_Usluge",
         {{"Pretporez10MSO_Usluge", "20.0000"}, {"Pretporez10NMSO_Usluge", "0.0000"}}},
    };
    for (const auto& s : slucajevi) {
        std::map<QString, Currency> v = s.prije;
        // The map is changed in place, and the names of the columns that were written are
        // returned. A column set to zero counts as written even if it was empty before.
        const std::vector<QString> promijenjeno = crafts::IznosUpisan(v, QString::fromLatin1(s.upisano), s.p);
        // Just the reported columns are collected, and the two maps must be equal. A column
        // reported too many fails the case as well as one that is missing, which is how the case
        // with no expected changes is checked.
        std::map<QString, QString> dobiveno, ocekivano;
        for (const QString& p : promijenjeno)
            dobiveno[p] = v[p].toSqlString();
        for (const auto& [p, iznos] : s.poslije)
            ocekivano[p] = QString::fromLatin1(iznos);
        EXPECT_EQ(dobiveno, ocekivano) << s.sto;
    }
}

// The sums under an invoice's entry, by hand: an outgoing invoice's untaxed amount is in its
// base but not in its whole amount, a day's takings count it in both.
TEST(PravilaUnosa, TheEntrysSumsFollowTheBook) {
    using crafts::VrstaRetka;
    using rtl::Currency;
    const auto c = [](const char* s) { return Currency::parse(QString::fromLatin1(s)).value(); };
    // The base is 80 + 5 = 85 without the untaxed 25, and the VAT is 16 + 4 = 20. Together with
    // the untaxed part this makes the total: 85 + 20 + 25 = 130.
    const std::map<QString, Currency> ura{{"Osnovica25", c("80")},     {"Pretporez25MSO", c("16")},
                                          {"Pretporez25NMSO", c("4")}, {"Neoporezivo", c("25")},
                                          {"Osnovica0", c("5")},       {"UkupniIznos", c("130")}};
    const crafts::ZbrojeviUnosa u = crafts::ZbrojiUnos(ura, VrstaRetka::Ulazni);
    EXPECT_EQ(QStringList({u.Osnovica.toSqlString(), u.PretporezMSO.toSqlString(),
                           u.PretporezNMSO.toSqlString(), u.Porez.toSqlString(), u.Iznos.toSqlString()})
                  .join(' '),
              "85.0000 16.0000 4.0000 20.0000 130.0000");
    // The first value is the VAT of the rate, 16 + 4 = 20, the second the VAT with its base, 20 +
    // 80 = 100. The columns without a rate are left out.
    EXPECT_EQ(crafts::ZbrojStope(ura, 25).first.toSqlString() + " " +
                  crafts::ZbrojStope(ura, 25).second.toSqlString(),
              "20.0000 100.0000");
    // The base is 100 + 30 + 7 = 137 and the exempt part 10 + 5 = 15. The amount without the
    // untaxed 30 is 100 + 25 + 10 + 5 + 7 + 3 = 150; a day's takings add the 30 and come to 180.
    const std::map<QString, Currency> ira{
        {"Osnovica25", c("100")},         {"Porez25", c("25")},         {"NePodlijezeOporezivanju", c("30")},
        {"VrijednostIsporuke0", c("10")}, {"OslobodjenoIzvoz", c("5")}, {"OslobodjenoOstalo", c("7")},
        {"PorezNaPotrosnju", c("3")}};
    for (const auto& [vrsta, iznos] :
         {std::pair{VrstaRetka::Izlazni, "150.0000"}, std::pair{VrstaRetka::DnevniPromet, "180.0000"}}) {
        const crafts::ZbrojeviUnosa z = crafts::ZbrojiUnos(ira, vrsta);
        EXPECT_EQ(QStringList({z.Osnovica.toSqlString(), z.Porez.toSqlString(), z.Iznos.toSqlString(),
                               z.Oslobodjeno.toSqlString()})
                      .join(' '),
                  QStringLiteral("137.0000 25.0000 %1 15.0000").arg(QLatin1String(iznos)));
    }
}

} // namespace

namespace {

// The entry of an incoming invoice while it is typed: the total splits at the user's rate, an
// untaxed part takes its share from the base, the dates follow the posting date.
TEST_F(KnjigeObrtnika, TheTotalTypedSplitsAtTheRateAndTheDatesFollow) {
    novaKnjiga("TfrmObrtniciKnjigeURA", "T URA obrt 7", "Ulazni računi", "2200");
    auto* f = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaUlaznihRacuna", "T URA obrt 7");
    ASSERT_TRUE(f);
    f->Dodaj();
    // Joins the texts of the named edits, so a whole split can be compared in one line. at()
    // throws for a name that has no edit, so a wrong name cannot go unnoticed.
    const auto iznosi = [f](std::initializer_list<const char*> polja) {
        QStringList t;
        for (const char* p : polja)
            t << f->edtIznosi.at(QString::fromLatin1(p))->text();
        return t.join(' ');
    };
    // 125,00 / 1,25 = 100,00, and the rest of 25,00 is VAT, all of it deductible.
    upisi(f->edtIznosi.at("UkupniIznos"), QStringLiteral("125,00"));
    EXPECT_EQ(iznosi({"Osnovica25", "Pretporez25MSO", "Pretporez25NMSO", "Neoporezivo"}),
              "100,00 25,00 0,00 0,00");
    // The untaxed part is taken off the total first: (125,00 - 25,00) / 1,25 = 80,00, with 20,00
    // of VAT.
    upisi(f->edtIznosi.at("Neoporezivo"), QStringLiteral("25,00"));
    EXPECT_EQ(iznosi({"Osnovica25", "Pretporez25MSO"}), "80,00 20,00");
    // A base typed by itself brings its VAT at 13 %: 1,30, so the rate's line shows 10,00 + 1,30 =
    // 11,30.
    upisi(f->edtIznosi.at("Osnovica13"), QStringLiteral("10,00"));
    EXPECT_EQ(iznosi({"Pretporez13MSO", "Pretporez13NMSO"}), "1,30 0,00");
    EXPECT_EQ(f->lblStope.at(13)->text(), "Pretporez ukupno: 1,30   Iznos: 11,30");
    // Taken back to zero, so that the split fits the total again: 80,00 + 20,00 + 25,00 = 125,00.
    // Otherwise saving would bring up the question about a split that does not fit.
    upisi(f->edtIznosi.at("Osnovica13"), QStringLiteral("0,00"));
    EXPECT_EQ(f->lblZbrojevi->text(),
              "Osnovica: 80,00   Pretporez može se odbiti: 20,00   Pretporez ne može se "
              "odbiti: 0,00   Pretporez ukupno: 20,00   Iznos: 125,00");
    // Leaving the posting date: the invoice's date and, 15 days on, its due date; leaving the
    // invoice's date moves the due date after it.
    upisi(f->edtDatumKnjizenja, QStringLiteral("06.03.2026"));
    // Setting the text does not leave the edit, so the signal is sent by hand. The due date is 6
    // March + 15 days = 21 March.
    emit f->edtDatumKnjizenja->editingFinished();
    EXPECT_EQ(f->edtDatumDokumenta->text() + " " + f->edtDatumValute->text(), "06.03.2026 21.03.2026");
    upisi(f->edtDatumDokumenta, QStringLiteral("02.03.2026"));
    emit f->edtDatumDokumenta->editingFinished();
    // 2 March + 15 days = 17 March. The due date follows the invoice's date now and no longer the
    // posting date.
    EXPECT_EQ(f->edtDatumValute->text(), "17.03.2026");
    upisi(f->edtOpis, QStringLiteral("U-70"));
    f->cmbPoslovniPartner->setCurrentIndex(f->cmbPoslovniPartner->findData(crafts::Kljuc(obrt.dobavljac)));
    testsupport::SlikaProzora(*f, QStringLiteral("obrtnici-knjiga-ura-unos.png"), QSize(1200, 760));
    ASSERT_TRUE(f->Potvrdi()) << seam.lastText().toStdString();
    // The stored row has the derived amounts and dates, so what the entry worked out is what was
    // saved.
    EXPECT_EQ(upit("SELECT b.Neoporezivo::numeric(19,2) || ' ' || b.Osnovica25::numeric(19,2) || ' ' || "
                   "b.Pretporez25MSO::numeric(19,2) || ' ' || to_char(b.DatumDokumenta, 'DD.MM.') || ' ' || "
                   "to_char(b.DatumValute, 'DD.MM.') FROM ObrtniciURA b JOIN ObrtniciStavke s ON s.ID = "
                   "b.StavkaID WHERE s.Opis = 'U-70'"),
              "25.00 80.00 20.00 02.03. 17.03.");
}

// The total of a new incoming invoice splits at the general rate of the invoice's day: 22 %
// until 31 July 2009, 23 % from 1 August 2009, 25 % from 1 March 2012. Worked by hand for a
// total of 1.000,00: 1000 / 1,22 = 819,67 (VAT 180,33), 1000 / 1,23 = 813,01 (186,99),
// 1000 / 1,25 = 800,00 (200,00).
TEST_F(KnjigeObrtnika, TheTotalOfAnOlderInvoiceSplitsAtTheGeneralRateOfItsDay) {
    novaKnjiga("TfrmObrtniciKnjigeURA", "T URA obrt 9", "Ulazni računi", "2200");
    auto* f = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaUlaznihRacuna", "T URA obrt 9");
    ASSERT_TRUE(f);
    f->Dodaj();
    const auto iznosi = [f](std::initializer_list<const char*> polja) {
        QStringList t;
        for (const char* p : polja)
            t << f->edtIznosi.at(QString::fromLatin1(p))->text();
        return t.join(' ');
    };
    // The pairs 31.07. and 01.08.2009, 29.02. and 01.03.2012 are the last day of one rate and the
    // first of the next, so a limit set a day off would show.
    const struct {
        const char* datum;
        const char* ocekivano; // bases 22, 23 and 25, then the deductible VAT of each
    } slucajevi[] = {
        {"15.05.2009", "819,67 0,00 0,00 180,33 0,00 0,00"},
        {"31.07.2009", "819,67 0,00 0,00 180,33 0,00 0,00"},
        {"01.08.2009", "0,00 813,01 0,00 0,00 186,99 0,00"},
        {"29.02.2012", "0,00 813,01 0,00 0,00 186,99 0,00"},
        {"01.03.2012", "0,00 0,00 800,00 0,00 0,00 200,00"},
    };
    // All cases use the same entry, which is not saved, so the days need not lie in the posting
    // period. The zeros show that the total also cleared the columns of the rate used before.
    for (const auto& s : slucajevi) {
        // The day has to be set and left before the total is typed, because the split is worked
        // out from the day at the moment the total comes in.
        upisi(f->edtDatumDokumenta, QString::fromLatin1(s.datum));
        emit f->edtDatumDokumenta->editingFinished();
        upisi(f->edtIznosi.at("UkupniIznos"), QStringLiteral("1000,00"));
        EXPECT_EQ(iznosi({"Osnovica22", "Osnovica23", "Osnovica25", "Pretporez22MSO", "Pretporez23MSO",
                          "Pretporez25MSO"})
                      .toStdString(),
                  s.ocekivano)
            << s.datum;
    }
}

// The same invoice number of the supplier in another voucher of the year is kept only when the
// user says so; the entry's actions are written to the activity log with the row's key.
TEST_F(KnjigeObrtnika, TheSameInvoiceOfTheSupplierIsAskedAboutAndTheActionsAreLogged) {
    QStringList aktivnosti;
    // Joins the module, the form, the action and the data of each entry, so that one text shows
    // all four.
    framework::shellHooks().UpisiAktivnost = [&](const QString&, const QString& modul, const QString& forma,
                                                 const QString& akcija, const QString& podatak) {
        aktivnosti << modul + " | " + forma + " | " + akcija + " | " + podatak;
    };
    novaKnjiga("TfrmObrtniciKnjigeURA", "T URA obrt 8", "Ulazni računi", "2200");
    auto* f = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaUlaznihRacuna", "T URA obrt 8");
    ASSERT_TRUE(f);
    // Just the total is typed. The entry derives the split itself, so it fits and the question
    // about the split does not come up.
    const std::map<QString, QString> racun{{"edtDatumKnjizenja", "05.03.2026"},
                                           {"edtDatumValute", "20.03.2026"},
                                           {"edtOpis", "U-88"},
                                           {"edtUkupniIznos", "250,00"}};
    // Whatever the opening of the form wrote to the log is dropped, so that the count of one below
    // is about the entry alone.
    aktivnosti.clear();
    ASSERT_TRUE(unesi(f, racun, obrt.dobavljac)) << seam.lastText().toStdString();
    const QString id = upit("SELECT b.ID FROM ObrtniciURA b JOIN ObrtniciStavke s ON s.ID = b.StavkaID "
                            "WHERE s.Opis = 'U-88'");
    ASSERT_EQ(aktivnosti.size(), 1);
    // The form is the caption after the module's dash, as every form logs it.
    EXPECT_EQ(aktivnosti.back().toStdString(),
              ("Knjigovodstvo obrtnika |  Knjiga ulaznih računa: T URA obrt 8 | Dodavanje zapisa | ID: " +
               crafts::Kljuc(id))
                  .toStdString());
    // No leaves the invoice unsaved. The text names the voucher found, number 1 of 05.03.2026, so
    // the question is about the right one.
    seam.answer(QMessageBox::No,
                "Već postoji dokument s takvim opisom knjiženja:\r\n\r\nUlazni računi br. 1 od "
                "05.03.2026");
    EXPECT_FALSE(unesi(f, racun, obrt.dobavljac));
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(upit("SELECT count(*) FROM ObrtniciStavke WHERE Opis = 'U-88'"), "1");
    // Another supplier's invoice of that number is his own.
    const QString drugi =
        skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Drugi dobavljač') RETURNING ID");
    // No answer is queued here, since another supplier may use the same number and nothing should
    // be asked.
    ASSERT_TRUE(unesi(f, racun, drugi)) << seam.lastText().toStdString();
    // This time the answer is tied to another sentence of the question, and Yes saves the invoice
    // although the number is used.
    seam.answer(QMessageBox::Yes, "Ipak želite spremiti ovu stavku?");
    ASSERT_TRUE(unesi(f, racun, obrt.dobavljac)) << seam.lastText().toStdString();
    // The first invoice, the one of the other supplier and the repeated one. The refused attempt
    // left nothing.
    EXPECT_EQ(upit("SELECT count(*) FROM ObrtniciStavke WHERE Opis = 'U-88'"), "3");
    // A change of a saved row keeps its voucher out of the question.
    ASSERT_EQ(f->grdMain->rowCount(), 3);
    f->grdMain->selectRow(0);
    aktivnosti.clear();
    f->Izmijeni();
    // The change is logged when the entry begins, so the entry is there although the change is
    // given up afterwards.
    ASSERT_EQ(aktivnosti.size(), 1);
    EXPECT_TRUE(aktivnosti.back().endsWith("Ažuriranje zapisa | ID: " + f->Retci()[0].ID));
    f->Odustani();
    f->grdMain->selectRow(2);
    // The key has to be read before the deletion, since the row is no longer in the list
    // afterwards.
    const QString treci = f->Retci()[2].ID;
    seam.answer(QMessageBox::Yes, "Želite obrisati zapis?");
    f->Obrisi();
    EXPECT_TRUE(aktivnosti.back().endsWith("Brisanje zapisa | ID: " + treci));
    EXPECT_EQ(f->grdMain->rowCount(), 2);
}

// A row whose date is moved into another year takes that year's next number; a number taken
// there is refused.
TEST_F(KnjigeObrtnika, AnInvoiceMovedIntoAnotherYearTakesThatYearsNumber) {
    // Replaces the period from SetUp with one that spans two years, as one invoice is posted in
    // December 2025 and must be moved to January.
    razdobljeObrtnika("2025-12-01", "2026-03-31");
    novaKnjiga("TfrmObrtniciKnjigeURA", "T URA obrt 9", "Ulazni računi", "2200");
    auto* f = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaUlaznihRacuna", "T URA obrt 9");
    ASSERT_TRUE(f);
    // The two invoices are in different years, and each is number 1 of its year.
    for (const auto& [datum, opis] : {std::pair{"20.12.2025", "U-91"}, std::pair{"05.03.2026", "U-92"}})
        ASSERT_TRUE(unesi(f,
                          {{"edtDatumKnjizenja", datum},
                           {"edtDatumValute", "31.03.2026"},
                           {"edtOpis", opis},
                           {"edtUkupniIznos", "125,00"}},
                          obrt.dobavljac))
            << seam.lastText().toStdString();
    // Gives each invoice with the year of its voucher and the number within that year, so a wrong
    // year and a wrong number can be told apart.
    const auto brojevi = [&] {
        return upit(
            "SELECT string_agg(s.Opis || ' ' || extract(year FROM z.Datum) || '/' || z.Broj, ', ' ORDER "
            "BY s.Opis) FROM ObrtniciZaglavlja z JOIN ObrtniciStavke s ON s.ZaglavljeID = z.ID WHERE "
            "z.RadnaOrganizacijaID = " +
            ro());
    };
    ASSERT_EQ(brojevi(), "U-91 2025/1, U-92 2026/1");
    ASSERT_EQ(f->grdMain->rowCount(), 2);
    // The order of the rows is not assumed. There are two, so the invoice is in the first or else
    // in the second, and it is looked up again after the move.
    int red = celija(f, 0, "Broj računa") == "U-91" ? 0 : 1;
    f->grdMain->selectRow(red);
    f->Izmijeni();
    // On the first day of a year the invoice's own date is asked for next; a saved row's stays.
    QApplication::setActiveWindow(f);
    upisi(f->edtDatumKnjizenja, QStringLiteral("01.01.2026"));
    emit f->edtDatumKnjizenja->editingFinished();
    // hasFocus is true just in the active window, which is why the form was made active above.
    EXPECT_TRUE(f->edtDatumDokumenta->hasFocus());
    EXPECT_EQ(f->edtDatumDokumenta->text(), "31.03.2026");
    ASSERT_TRUE(f->Potvrdi()) << seam.lastText().toStdString();
    // 2026 already has the number 1 for U-92, so the moved invoice becomes number 2 and leaves
    // 2025 without a voucher.
    EXPECT_EQ(brojevi(), "U-91 2026/2, U-92 2026/1");
    red = celija(f, 0, "Broj računa") == "U-91" ? 0 : 1;
    f->grdMain->selectRow(red);
    f->Izmijeni();
    upisi(f->edtBroj, QStringLiteral("1"));
    // The number 1 belongs to the other invoice of the same year. The entry is refused, given up,
    // and the numbers stay as they were.
    EXPECT_FALSE(f->Potvrdi());
    EXPECT_EQ(seam.lastText(), "Već postoji račun s brojem 1.");
    f->Odustani();
    EXPECT_EQ(brojevi(), "U-91 2026/2, U-92 2026/1");
}

// A saved cash invoice whose total changes takes its payment, its expense and the matching with it.
TEST_F(KnjigeObrtnika, ACashInvoiceChangedTakesItsPaymentAlong) {
    novaKnjiga("TfrmObrtniciKnjigeGOT", "T GOT obrt 2", "Ulazni računi", "2200");
    auto* f = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaGotovinskihUlaznihRacuna", "T GOT obrt 2");
    ASSERT_TRUE(f);
    // Just the total is typed. It splits into 100,00 + 25,00, which gives the starting amounts of
    // the expense too.
    ASSERT_TRUE(unesi(f,
                      {{"edtDatumKnjizenja", "12.03.2026"},
                       {"edtDatumValute", "12.03.2026"},
                       {"edtOpis", "G-2"},
                       {"edtUkupniIznos", "125,00"}},
                      obrt.dobavljac))
        << seam.lastText().toStdString();
    ASSERT_EQ(f->grdMain->rowCount(), 1);
    f->grdMain->selectRow(0);
    f->Izmijeni();
    upisi(f->edtIznosi.at("UkupniIznos"), QStringLiteral("150,00"));
    // A changed total splits anew in a saved row as well: 150,00 / 1,25 = 120,00, with 30,00 of
    // VAT.
    EXPECT_EQ(f->edtIznosi.at("Osnovica25")->text() + " " + f->edtIznosi.at("Pretporez25MSO")->text(),
              "120,00 30,00");
    ASSERT_TRUE(f->Potvrdi()) << seam.lastText().toStdString();
    // Both items carry the new amount and both are fully closed. If the payment had kept 125,00,
    // the invoice would show 25,00 open.
    EXPECT_EQ(
        upit("SELECT string_agg(s.RedniBroj || ' ' || s.Dugovni::numeric(19,2) || ' ' || "
             "s.Potrazni::numeric(19,2) || ' ' || (s.DugovniOtvoren + s.PotrazniOtvoren)::numeric(19,2), "
             "'; ' ORDER BY s.RedniBroj) FROM ObrtniciStavke s JOIN ObrtniciZaglavlja z ON z.ID = "
             "s.ZaglavljeID WHERE z.RadnaOrganizacijaID = " +
             ro()),
        "1 0.00 150.00 0.00; 2 150.00 0.00 0.00");
    // There is still one link, now for 150,00, so the old one was not left beside a new one.
    EXPECT_EQ(upit("SELECT count(*) || ' ' || sum(v.Iznos1)::numeric(19,2) FROM ObrtniciVeze v JOIN "
                   "ObrtniciStavke s ON s.ID = v.Stavka1ID JOIN ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID "
                   "WHERE z.RadnaOrganizacijaID = " +
                   ro()),
              "1 150.00");
    // One expense with the new amount and the new VAT. The count shows that it was changed and not
    // added a second time.
    EXPECT_EQ(
        upit("SELECT count(*) || ' ' || sum(k.IzdatakGotovina)::numeric(19,2) || ' ' || "
             "sum(k.IzdatakPDV)::numeric(19,2) FROM ObrtniciKPI k JOIN ObrtniciStavke s ON s.ID = "
             "k.StavkaID JOIN ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.RadnaOrganizacijaID = " +
             ro()),
        "1 150.00 30.00");
}

} // namespace

namespace {

// "+" beside the partner adds one in the partners' quick-add dialog and puts him on the row;
// "&Traži" finds a row of the book; a row moved to another book is followed there.
TEST_F(KnjigeObrtnika, ANewPartnerIsAddedFromTheRowAndFindAndAMovedRowAreFollowed) {
    // The registry is shared by the whole process, so the module is registered just if no other
    // test has done it before.
    if (!framework::FormRegistry::instance().hasForm(QStringLiteral("TfrmMaticniPoslovniPartneriDodaj")))
        masterdata::registriraj(framework::FormRegistry::instance());
    novaKnjiga("TfrmObrtniciKnjigeURA", "T URA obrt 10", "Ulazni računi", "2200");
    auto* f = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaUlaznihRacuna", "T URA obrt 10");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->btnNoviPartner->toolTip(), "Dodavanje novog poslovnog partnera");
    f->Dodaj();
    const QString naziv = QStringLiteral("Staklar ") + ro().right(6);
    // The handler must be set before the click, because the dialog runs while the click is being
    // handled. It fills in the name and confirms.
    seam.onShownDialog([&](QDialog& d) {
        auto& p = dynamic_cast<masterdata::TfrmMaticniPoslovniPartneriDodaj&>(d);
        framework::Guard([&] { p.qMain->FieldByName("Naziv1").SetAsString(naziv); });
        p.btnPotvrdi->click();
    });
    f->btnNoviPartner->click();
    // The new partner is not only in the list but chosen on the row. The entry is given up
    // afterwards, since the row itself is not needed.
    EXPECT_EQ(f->cmbPoslovniPartner->currentText(), naziv) << seam.lastText().toStdString();
    f->Odustani();
    for (const char* opis : {"U-101", "U-102", "U-103"})
        ASSERT_TRUE(unesi(f,
                          {{"edtDatumKnjizenja", "05.03.2026"},
                           {"edtDatumValute", "20.03.2026"},
                           {"edtOpis", opis},
                           {"edtUkupniIznos", "125,00"}},
                          obrt.dobavljac))
            << seam.lastText().toStdString();
    // The last row is selected, so the search for U-102 has to move to another one.
    f->grdMain->selectRow(2);
    auto d = f->OtvoriTrazenje();
    d->show();
    const int stupac = d->cmbPodatak->findText("Broj računa");
    ASSERT_GE(stupac, 0);
    // StavkaID is a key for the program's use and is not offered to the user as something to
    // search by.
    EXPECT_LT(d->cmbPodatak->findText("StavkaID"), 0);
    d->cmbPodatak->setCurrentIndex(stupac);
    d->edtVrijednost->setText("U-102");
    // The whole value has to match, so "U-102" would not be found as a part of a longer number.
    d->cbCijeliIzraz->setChecked(true);
    d->btnPotvrdiClick();
    d->hide();
    // Called by hand, because the dialog was opened by the test and not through the form's button.
    // It brings the grid to the row the search stopped at.
    f->NadjenRedak();
    EXPECT_EQ(celija(f, f->grdMain->currentRow(), "Broj računa"), "U-102");

    // The book of receipts and expenses: a row given another book of its kind goes there with
    // the form.
    novaKnjiga("TfrmObrtniciMPKnjigePI", "T KPI obrt 10a", "Bankovni izvod", "1000");
    // Two books of the same kind with the same document and account, so the row can go from one to
    // the other and the book is all that differs.
    novaKnjiga("TfrmObrtniciMPKnjigePI", "T KPI obrt 10b", "Bankovni izvod", "1000");
    auto* kpi = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaPrimitakaIIzdataka", "T KPI obrt 10a");
    ASSERT_TRUE(kpi);
    kpi->Dodaj();
    upisi(kpi->edtDatumKnjizenja, QStringLiteral("16.03.2026"));
    kpi->cmbKonto->setCurrentIndex(kpi->cmbKonto->findData(crafts::Kljuc(okonto("7510"))));
    upisi(kpi->edtIznosi.at("PrimitakGotovina"), QStringLiteral("80,00"));
    ASSERT_TRUE(kpi->Potvrdi()) << seam.lastText().toStdString();
    ASSERT_EQ(kpi->grdMain->rowCount(), 1);
    kpi->grdMain->selectRow(0);
    kpi->Izmijeni();
    // The book is changed within the entry of the row, while the form itself still shows the first
    // book.
    kpi->cmbKnjiga->setCurrentIndex(kpi->cmbKnjiga->findText("T KPI obrt 10b"));
    kpi->cmbKonto->setCurrentIndex(kpi->cmbKonto->findData(crafts::Kljuc(okonto("7510"))));
    ASSERT_TRUE(kpi->Potvrdi()) << seam.lastText().toStdString();
    // The form went over to the second book together with the row, so the user still sees what he
    // saved. Without this the row would seem to have vanished.
    EXPECT_EQ(kpi->cmbFilter->currentText(), "T KPI obrt 10b");
    EXPECT_EQ(kpi->windowTitle(), "Knjigovodstvo obrtnika - Knjiga primitaka i izdataka: T KPI obrt 10b");
    ASSERT_EQ(kpi->grdMain->rowCount(), 1);
    EXPECT_EQ(celija(kpi, 0, "P-Gotovina"), "80,00");
}

} // namespace

namespace {

// The ribbon's reverse-charge book of outgoing invoices: only the books with that flag, the last
// chosen; its entry takes no EU supplies, the total is the reverse-charge amount and the EU total
// shows it; the currency's rate on the due date gives the amount in the home currency.
TEST_F(KnjigeObrtnika, TheReverseChargeBookTakesItsTotalAndTheCurrencyBlock) {
    // The name begins with "Ž", which comes after the other names in alphabetical order, so this
    // book is the one chosen when the form takes the last of the list.
    novaKnjiga("TfrmObrtniciKnjigeIRA", "Ž T IRA TPPO obrt 2", "Izlazni računi", "1200", {"KnjigaTPPO"});
    // A book with the other flag. The EU form would offer it, but the condition for the
    // reverse-charge books must leave it out.
    novaKnjiga("TfrmObrtniciKnjigeIRA", "T IRA EU obrt 2", "Izlazni računi", "1200", {"KnjigaEU"});
    // A currency and its rates as the exchange-rate list keeps them.
    const QString valuta = skalar(vlasnik(), "INSERT INTO Valute (Naziv, Oznaka) VALUES ('Test kruna', 'TK') "
                                             "RETURNING ID");
    // The currency gets the same key in both tables. Its rate is 0,125 from 1 March and 0,2 from 1
    // April, so the rate the entry shows tells which day it went by.
    vlasnik().Execute(
        "INSERT INTO FakturiranjeValute (ID, Naziv, Oznaka) VALUES (" + kljuc(valuta) +
        ", 'Test kruna', 'TK'); INSERT INTO FakturiranjeTecajevi (ValutaID, Datum, Tecaj) VALUES (" +
        kljuc(valuta) + ", '2026-03-01', 0.125), (" + kljuc(valuta) + ", '2026-04-01', 0.2)");
    auto* f = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaIzlaznihRacunaEU");
    ASSERT_TRUE(f);
    // Narrows the open form to the books with the given flag. The list of books is read again,
    // which the checks below rely on.
    f->postaviVrstuDokumenta("KnjigaTPPO = 1", "Knjiga izlaznih računa tuzemni prijenos por.obaveze", {});
    QStringList knjige;
    for (int i = 0; i < f->cmbFilter->count(); ++i)
        knjige << f->cmbFilter->itemText(i);
    EXPECT_FALSE(knjige.contains("T IRA EU obrt 2"));
    EXPECT_EQ(f->cmbFilter->currentText(), "Ž T IRA TPPO obrt 2");
    EXPECT_EQ(f->windowTitle(), "Knjigovodstvo obrtnika - Knjiga izlaznih računa EU: Ž T IRA TPPO obrt 2");
    f->Dodaj();
    // In this book the supply within the EU is closed to typing, so the amount can go to the
    // reverse-charge column alone.
    EXPECT_FALSE(f->edtIznosi.at("IsporukaDobaraUnutarEU")->isEnabled());
    EXPECT_TRUE(f->edtIznosi.at("TuzemniPrijenosPorezneObveze")->isEnabled());
    upisi(f->edtDatumKnjizenja, QStringLiteral("10.03.2026"));
    upisi(f->edtDatumValute, QStringLiteral("25.03.2026"));
    upisi(f->edtOpis, QStringLiteral("TP-1"));
    f->cmbPoslovniPartner->setCurrentIndex(f->cmbPoslovniPartner->findData(crafts::Kljuc(obrt.kupac)));
    upisi(f->edtIznosi.at("UkupanIznos"), QStringLiteral("500,00"));
    // The total goes over to the reverse-charge column whole, without a split, since this kind of
    // invoice bears no VAT of its own.
    EXPECT_EQ(f->edtIznosi.at("TuzemniPrijenosPorezneObveze")->text(), "500,00");
    EXPECT_EQ(f->lblUkupnoEU->text(), "500,00");
    f->cmbValuta->setCurrentIndex(f->cmbValuta->findData(crafts::Kljuc(valuta)));
    // Choosing by index in code does not send activated, so it is sent by hand. The due date of 25
    // March lies before the April rate, so the rate is 0,125.
    emit f->cmbValuta->activated(f->cmbValuta->currentIndex());
    EXPECT_EQ(f->edtTecaj->text(), "0,125000");
    upisi(f->edtIznosUValuti, QStringLiteral("4.000,00"));
    // 4.000,00 x 0,125 = 500,00, the same as the invoice's total. It is shown with four decimals.
    EXPECT_EQ(f->edtIznosUKunama->text(), "500,0000");
    testsupport::SlikaProzora(*f, QStringLiteral("obrtnici-knjiga-ira-tppo-valuta.png"), QSize(1200, 700));
    ASSERT_TRUE(f->Potvrdi()) << seam.lastText().toStdString();
    // The currency is compared in the database and gives "true". The last value is the debit of
    // the voucher's item, which is the total in the home currency and not the amount in the
    // foreign one.
    EXPECT_EQ(
        upit("SELECT b.TuzemniPrijenosPorezneObveze::numeric(19,2) || ' ' || (b.ValutaID = " + kljuc(valuta) +
             ") || ' ' || b.IznosUValuti::numeric(19,2) || ' ' || b.IznosTecaja::numeric(19,3) || ' ' || "
             "b.IznosUKunama::numeric(19,2) || ' ' || s.Dugovni::numeric(19,2) FROM ObrtniciIRA b JOIN "
             "ObrtniciStavke s ON s.ID = b.StavkaID WHERE s.Opis = 'TP-1'"),
        "500.00 true 4000.00 0.125 500.00 500.00");
    // The saved row shows its currency again.
    ASSERT_EQ(f->grdMain->rowCount(), 1);
    f->grdMain->selectRow(0);
    f->Izmijeni();
    EXPECT_EQ(f->cmbValuta->currentData().toString().toLower(), crafts::Kljuc(valuta).toLower());
    EXPECT_EQ(f->edtIznosUKunama->text(), "500,0000");
    f->Odustani();
}

} // namespace

namespace {

// A payment in the book of receipts and expenses closing half of an R2 invoice: with the settings
// posting paid R2 invoices, half of its VAT moves from the unpaid R2 accounts and book to the
// paid ones, the ordinary book of incoming invoices (1.250,00 = 1.000,00 + 250,00 paid 625,00:
// 500,00 base, 125,00 VAT).
TEST_F(KnjigeObrtnika, AnR2InvoicePaidInTheBookOfReceiptsMovesThePaidVAT) {
    // Turns the automatic posting on and names the accounts, the book and the document it needs.
    // The settings of SetUp do not name them.
    postavkeObrtnika({{"AutomatskoKnjizenjeR2Racuna", "1"},
                      {"R2R2IznosKontoID", okonto("2210")},
                      {"R2R2PretporezKontoID", okonto("1409")},
                      {"R2IznosKontoID", okonto("2211")},
                      {"R2PretporezKontoID", okonto("1400")},
                      {"R2KnjigaURAID", knjiga("Knjiga ulaznih računa")},
                      {"R2DokumentID", odokument("Plaćeni R2 računi")}});
    auto* ura = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaUlaznihRacuna",
                                           "Knjiga ulaznih računa - R2 dobavljači");
    ASSERT_TRUE(ura);
    // The total is split by the entry into 1.000,00 + 250,00. This invoice is in the book for R2
    // suppliers, so its VAT waits until it is paid.
    ASSERT_TRUE(unesi(ura,
                      {{"edtDatumKnjizenja", "05.03.2026"},
                       {"edtDatumValute", "20.03.2026"},
                       {"edtOpis", "R2-1"},
                       {"edtUkupniIznos", "1.250,00"}},
                      obrt.dobavljac))
        << seam.lastText().toStdString();
    auto* f =
        otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaPrimitakaIIzdataka", "Knjiga primitaka i izdataka");
    ASSERT_TRUE(f);
    f->Dodaj();
    upisi(f->edtDatumKnjizenja, QStringLiteral("16.03.2026"));
    // The account of the unpaid R2 invoices. The closing dialog looks for open items on the
    // account and partner chosen here.
    f->cmbKonto->setCurrentIndex(f->cmbKonto->findData(crafts::Kljuc(okonto("2210"))));
    f->cmbPoslovniPartner->setCurrentIndex(f->cmbPoslovniPartner->findData(crafts::Kljuc(obrt.dobavljac)));
    QDialog* d = f->OtvoriZatvaranje();
    ASSERT_TRUE(d) << seam.lastText().toStdString();
    auto* z = dynamic_cast<crafts::TfrmObrtniciZatvaranjeKPI*>(d);
    ASSERT_TRUE(z);
    z->show();
    z->grdStavke->selectRow(0);
    // Half of the proposed amount, so that half of the base and of the VAT should move and the
    // other half stay.
    upisi(z->edtDugovni, QStringLiteral("625,00"));
    z->btnPotvrdi->click();
    QApplication::processEvents();
    ASSERT_TRUE(f->Potvrdi()) << seam.lastText().toStdString();
    // The VAT of the paid half, 125,00, is taken off 1409 and put on 1400, which are the two VAT
    // accounts from the settings. What leaves one account with a minus arrives on the other with a
    // plus.
    EXPECT_EQ(stavkeR2(obrt.ro), "2211 0.00 -625.00; 2211 0.00 625.00; 1409 -125.00 0.00; 1400 125.00 0.00");
    // The paid part is taken out of the R2 book with minus amounts and entered in the ordinary
    // one. The two rows add up to zero, so the sum over both books is unchanged: 625,00 = 500,00 +
    // 125,00.
    EXPECT_EQ(retciR2(obrt.ro).toStdString(),
              "-625.00 -500.00 -125.00 Knjiga ulaznih računa - R2 dobavljači; "
              "625.00 500.00 125.00 Knjiga ulaznih računa");
}

// The paid R2 posting runs after the receipt is saved; when it fails, the receipt stays saved and
// matched, the failure is told, and the entry is closed, so that a second "Potvrdi" does not save
// the payment twice.
TEST_F(KnjigeObrtnika, AnR2PostingThatFailsLeavesTheSavedReceiptOnceAndSaysSo) {
    // An account for the paid R2 invoices that is not in the chart: its voucher cannot be written.
    postavke("ObrtniciPostavke",
             "AutomatskoKnjizenjeR2Racuna = 1, R2R2IznosKontoID = " + kljuc(okonto("2210")) +
                 ", R2R2PretporezKontoID = " + kljuc(okonto("1409")) +
                 ", R2IznosKontoID = gen_random_uuid(), R2PretporezKontoID = " + kljuc(okonto("1400")) +
                 ", R2KnjigaURAID = " + kljuc(knjiga("Knjiga ulaznih računa")) +
                 ", R2DokumentID = " + kljuc(odokument("Plaćeni R2 računi")));
    auto* ura = otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaUlaznihRacuna",
                                           "Knjiga ulaznih računa - R2 dobavljači");
    ASSERT_TRUE(ura);
    // The invoice itself is posted before anything fails, since the missing account concerns the
    // paid part alone.
    ASSERT_TRUE(unesi(ura,
                      {{"edtDatumKnjizenja", "05.03.2026"},
                       {"edtDatumValute", "20.03.2026"},
                       {"edtOpis", "R2-9"},
                       {"edtUkupniIznos", "1.250,00"}},
                      obrt.dobavljac))
        << seam.lastText().toStdString();
    auto* f =
        otvori<TfrmObrtniciKnjiga>("TfrmObrtniciKnjigaPrimitakaIIzdataka", "Knjiga primitaka i izdataka");
    ASSERT_TRUE(f);
    f->Dodaj();
    upisi(f->edtDatumKnjizenja, QStringLiteral("16.03.2026"));
    f->cmbKonto->setCurrentIndex(f->cmbKonto->findData(crafts::Kljuc(okonto("2210"))));
    f->cmbPoslovniPartner->setCurrentIndex(f->cmbPoslovniPartner->findData(crafts::Kljuc(obrt.dobavljac)));
    QDialog* d = f->OtvoriZatvaranje();
    ASSERT_TRUE(d) << seam.lastText().toStdString();
    auto* z = dynamic_cast<crafts::TfrmObrtniciZatvaranjeKPI*>(d);
    ASSERT_TRUE(z);
    z->show();
    z->grdStavke->selectRow(0);
    upisi(z->edtDugovni, QStringLiteral("625,00"));
    z->btnPotvrdi->click();
    QApplication::processEvents();
    // Potvrdi gives true because the receipt was saved, even though the posting after it failed.
    // The failure is told by the message alone.
    EXPECT_TRUE(f->Potvrdi());
    // The entry has to be closed at this point. If it stayed open, the row would still count as
    // new and could be saved again.
    EXPECT_FALSE(f->UnosUTijeku());
    EXPECT_TRUE(
        seam.lastText().startsWith("Stavka je spremljena, ali PDV plaćenog R2 računa nije proknjižen."))
        << seam.lastText().toStdString();
    // Pressed again, nothing more is saved.
    EXPECT_FALSE(f->Potvrdi());
    // One payment row, matched with the invoice for 625,00.
    EXPECT_EQ(
        upit("SELECT count(*) || ' ' || sum(s.Dugovni)::numeric(19,2) FROM ObrtniciKPI k JOIN "
             "ObrtniciStavke s ON s.ID = k.StavkaID JOIN ObrtniciVeze v ON s.ID IN (v.Stavka1ID, "
             "v.Stavka2ID) JOIN ObrtniciStavke r ON r.ID IN (v.Stavka1ID, v.Stavka2ID) AND r.ID <> s.ID "
             "JOIN ObrtniciZaglavlja z ON z.ID = r.ZaglavljeID WHERE r.Opis = 'R2-9' AND "
             "z.RadnaOrganizacijaID = " +
             ro()),
        "1 625.00");
    // The invoice is open for 1.250,00 - 625,00 = 625,00, so the payment was counted once. The
    // join with ObrtniciURA keeps the query to the invoice, leaving out the payment with the same
    // description.
    EXPECT_EQ(
        upit("SELECT s.PotrazniOtvoren::numeric(19,2)::text FROM ObrtniciStavke s JOIN ObrtniciURA b ON "
             "b.StavkaID = s.ID JOIN ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID WHERE s.Opis = 'R2-9' "
             "AND z.RadnaOrganizacijaID = " +
             ro()),
        "625.00");
    // Nothing of the failed posting remains, not even the part written before the missing account
    // was reached.
    EXPECT_EQ(stavkeR2(obrt.ro), "");
}

} // namespace

namespace {

// The chart's "Pregled" offers "Ispis kontnog plana", the shared print of the chart of this ledger.
TEST_F(KnjigeObrtnika, TheChartPrintsThisLedgersAccounts) {
    // The form is registered by hand just if it is not in the shared registry yet. The function
    // that makes it passes on the module name, which becomes the beginning of the window's title.
    if (!framework::FormRegistry::instance().hasForm(QStringLiteral("TfrmDijeljeniMaticniIspisKontnogPlana")))
        framework::FormRegistry::instance().registerForm(
            QStringLiteral("TfrmDijeljeniMaticniIspisKontnogPlana"),
            [](QWidget* owner, const framework::FormArgs& a) -> QWidget* {
                return new ledger::TfrmDijeljeniMaticniIspisKontnogPlana(owner, knjigovodja(), a.Modul);
            });
    // Collects and owns the windows that the report hook is given, so that the test can look at
    // the opened form and destroy it itself.
    std::vector<std::unique_ptr<QWidget>> prozori;
    framework::izvjestaj::reportEnvironment().openMdiForm = [&](QWidget* w) { prozori.emplace_back(w); };
    auto* f = otvori<crafts::TfrmObrtniciKontniPlan>("TfrmObrtniciKontniPlan");
    ASSERT_TRUE(f);
    f->btnIspisiClick();
    // The menu exists after the button was pressed, so it is checked before its single entry is
    // read.
    ASSERT_TRUE(f->mnuIspis);
    ASSERT_EQ(f->mnuIspis->actions().size(), 1);
    EXPECT_EQ(f->mnuIspis->actions()[0]->text(), "Ispis kontnog plana");
    // The entry is triggered directly, without a click on the menu on the screen.
    f->mnuIspis->actions()[0]->trigger();
    ASSERT_EQ(prozori.size(), 1u);
    auto* ispis = dynamic_cast<ledger::TfrmDijeljeniMaticniIspisKontnogPlana*>(prozori[0].get());
    ASSERT_TRUE(ispis);
    EXPECT_EQ(ispis->windowTitle(),
              "Knjigovodstvo obrtnika - Dijeljeni matični podaci - Ispis kontnog plana");
    // The addresses are compared, so it must be the very ledger object of the craftsmen and not
    // one that merely looks alike. This is what makes the shared form print this ledger's chart.
    EXPECT_EQ(&ispis->knjiga, &ledger::Obrtnici());
    f->mnuIspis->hide();
    // The windows are taken from their parent before they are destroyed, so that each has one
    // owner and is not deleted a second time by the parent.
    for (auto& p : prozori)
        p->setParent(nullptr);
    prozori.clear();
    // The hook refers to the local vector, which ends with this function, so it has to be removed
    // before the test returns.
    framework::izvjestaj::reportEnvironment().openMdiForm = nullptr;
}

} // namespace
