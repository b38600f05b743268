// The VAT book registries as the ribbon opens them (by their class names, with the module of
// the tab), used by the bookkeeper: a new book takes the registry's kind, is offered at once as
// a carry-over book, the general and non-profit ledgers list the same books, and a book that holds
// invoices of any ledger is not deleted.
#include "ledger/pdv/TfrmFinancijskoKnjige.h"
#include "KnjigePDVFixture.h"
#include "framework/FormRegistry.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWLookupEdit.h"
#include "ledger/pdv/Modul.h"
#include "ledger/pdv/TfrmKnjigaPDV.h"
#include "ledger/pdv/tests/OtvaranjeKnjige.h"

#include <QMessageBox>
#include <QRegularExpression>

using namespace knjigepdvtest;
using ledger::pdv::TfrmFinancijskoKnjige;

namespace {

class RegistarKnjiga : public KnjigePDV {
protected:
    std::unique_ptr<TfrmFinancijskoKnjige> otvori(const char* klasa, const char* modul) {
        framework::FormRegistry registar;
        ledger::pdv::registriraj(registar);
        framework::FormArgs args;
        args.Modul = modul;
        std::unique_ptr<TfrmFinancijskoKnjige> f(
            dynamic_cast<TfrmFinancijskoKnjige*>(registar.create(klasa, nullptr, args)));
        if (f)
            f->show();
        return f;
    }
    static QStringList nazivi(ado::TDataSet& q) {
        QStringList n;
        for (q.First(); !q.Eof(); q.Next())
            n << q.FieldByName("Naziv").AsString();
        return n;
    }
    // The books the initial data ship among them (named "Knjiga izlaznih/ulaznih računa ..."), in
    // alphabetical order whatever the database's collation.
    static QStringList isporucene(ado::TDataSet& q) {
        QStringList n = nazivi(q).filter(QRegularExpression("^Knjiga (izlaznih|ulaznih) računa"));
        n.sort();
        return n;
    }
};

TEST_F(RegistarKnjiga, ANewBookIsOfTheRegistrysKindAndOfferedAtOnceAsCarryOver) {
    auto ira = otvori("TfrmFinancijskoKnjigeIRA", "Financijsko knjigovodstvo");
    ASSERT_NE(ira, nullptr);
    EXPECT_EQ(ira->Caption(), "Knjige IRA");
    EXPECT_EQ(
        isporucene(*ira->qMain),
        QStringList({"Knjiga izlaznih računa", "Knjiga izlaznih računa - EU i treće zemlje",
                     "Knjiga izlaznih računa - donos", "Knjiga izlaznih računa - donos po naplaćenoj naknadi",
                     "Knjiga izlaznih računa - tuzemni prijenos porezne obveze",
                     "Knjiga izlaznih računa - vlastita potrošnja"}));
    ira->qMain->Append();
    ira->qMain->FieldByName("Naziv").SetAsString("T IRA predujmovi");
    ira->qMain->FieldByName("NeUlaziUPDVObrazac").SetAsBoolean(true);
    seam.answer(QMessageBox::Yes, "Želite spremiti promjene?");
    ira->qMain->Post();
    EXPECT_EQ(
        tekst("SELECT o.Naziv || ' ' || k.NeUlaziUPDVObrazac FROM PorezneKnjige k JOIN OpisiPoreznihKnjiga o "
              "ON o.ID = k.OpisPorezneKnjigeID WHERE k.Naziv = 'T IRA predujmovi'"),
        "IRA 1");
    EXPECT_TRUE(nazivi(*ira->edtDonosID->LookupDataSet).contains("T IRA predujmovi"));
    testsupport::SlikaProzora(*ira, "fin-pdv-knjige-ira.png", {1000, 560});
    EXPECT_FALSE(nazivi(*ira->edtDonosID->LookupDataSet).contains("Knjiga ulaznih računa"));

    // The input registry lists only input books; the non-profit ledger's registry the same
    // output books under its own module.
    auto ura = otvori("TfrmFinancijskoKnjigeURA", "Financijsko knjigovodstvo");
    ASSERT_NE(ura, nullptr);
    EXPECT_EQ(
        isporucene(*ura->qMain),
        QStringList({"Knjiga ulaznih računa", "Knjiga ulaznih računa - R2 dobavljači",
                     "Knjiga ulaznih računa - donos", "Knjiga ulaznih računa - donos po naplaćenoj naknadi",
                     "Knjiga ulaznih računa - stjecanje dobara i usluge iz EU",
                     "Knjiga ulaznih računa - tuzemni prijenos porezne obveze",
                     "Knjiga ulaznih računa - usluge iz trećih zemalja", "Knjiga ulaznih računa - uvoz"}));
    EXPECT_EQ(isporucene(*ura->qEUKnjigeIRA), QStringList({"Knjiga izlaznih računa - EU i treće zemlje"}));
    auto neprofitno = otvori("TfrmFinancijskoKnjigeIRA", "Neprofitno knjigovodstvo");
    ASSERT_NE(neprofitno, nullptr);
    EXPECT_EQ(neprofitno->Caption(), "Knjige IRA");
    EXPECT_TRUE(nazivi(*neprofitno->qMain).contains("T IRA predujmovi"));
    db().Execute("DELETE FROM PorezneKnjige WHERE Naziv = 'T IRA predujmovi'");
    ledger::pdv::okruzenje().RadnaOrganizacijaID = [] { return podaci().ro; };
    ledger::pdv::okruzenje().KorisnikID = [] { return podaci().uid; };
}

TEST_F(RegistarKnjiga, ABookHoldingInvoicesOfAnyLedgerIsNotDeleted) {
    // The invoices of the other two ledgers are written by their bookkeeper.
    for (const char* modul : {"Neprofitno knjigovodstvo", "Knjigovodstvo obrtnika"})
        for (const char* pravo : {"Dodavanje", "Brisanje"})
            testsupport::dajPravoModula(QString::fromUtf8(modul), QString::fromLatin1(pravo));
    const struct {
        const char* tablica;
        const char* vrsta;
        const char* klasa;
    } slucajevi[] = {{"FinancijskoURA", "URA", "TfrmFinancijskoKnjigeURA"},
                     {"NeprofitnoURA", "URA", "TfrmFinancijskoKnjigeURA"},
                     {"ObrtniciURA", "URA", "TfrmFinancijskoKnjigeURA"},
                     {"FinancijskoIRA", "IRA", "TfrmFinancijskoKnjigeIRA"},
                     {"NeprofitnoIRA", "IRA", "TfrmFinancijskoKnjigeIRA"},
                     {"ObrtniciIRA", "IRA", "TfrmFinancijskoKnjigeIRA"}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.tablica);
        const QString k = knjiga(QString("T brisanje ") + c.tablica, c.vrsta, 0, 0);
        const bool ura = QByteArray(c.vrsta) == "URA";
        const QString dijalog = QString("TfrmFinancijsko") + c.vrsta;
        QString red, stavkaKnjige;
        if (QByteArray(c.tablica).startsWith("Financijsko")) {
            // The general ledger's invoice: its voucher typed into the journal, its row saved in the
            // book's dialog on the book chosen there.
            const auto naKnjizi = [&](QDialog& d) {
                auto& knjigaPDV = dynamic_cast<ledger::pdv::TfrmKnjigaPDV&>(d);
                knjigaPDV.cmbKnjiga->setCurrentIndex(
                    knjigaPDV.cmbKnjiga->findText(QString("T brisanje ") + c.tablica));
                EXPECT_GE(knjigaPDV.cmbKnjiga->currentIndex(), 0);
                emit knjigaPDV.cmbKnjiga->activated(knjigaPDV.cmbKnjiga->currentIndex());
                klikni(d, "btnPotvrdi");
            };
            stavkaKnjige = ura ? unesiStavku(dijalog, podaci().dokURA, {2019, 3, 3}, podaci().kontoURA, "0",
                                             "125", {}, {}, naKnjizi)
                               : unesiStavku(dijalog, podaci().dokIRA, {2019, 3, 3}, podaci().kontoIRA, "125",
                                             "0", {}, {}, naKnjizi);
            ASSERT_EQ(
                tekst(
                    QString("SELECT KnjigaID FROM %1 WHERE StavkaID = %2").arg(c.tablica, lit(stavkaKnjige))),
                k)
                << seam.lastText().toStdString();
        } else {
            // The other ledgers' rows, as their books hold them.
            red = novi(QString("INSERT INTO %1 (KnjigaID, DatumDokumenta) VALUES (%2, '2019-03-03')")
                           .arg(c.tablica, lit(k)));
        }
        auto f = otvori(c.klasa, "Financijsko knjigovodstvo");
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->qMain->Locate("ID", k));
        // The bookkeeper deletes it with the registry's delete button.
        seam.answer(QMessageBox::Yes, "Želite obrisati zapis?");
        seam.answer(QMessageBox::Ok, QString("U knjizi \"T brisanje %1\" su upisani računi, pa se knjiga ne "
                                             "može obrisati.")
                                         .arg(c.tablica));
        f->dbnCommand->Button(framework::nbDelete)->click();
        EXPECT_EQ(seam.pendingAnswers(), 0) << seam.lastText().toStdString();
        EXPECT_EQ(tekst("SELECT Naziv FROM PorezneKnjige WHERE ID = " + lit(k)),
                  QString("T brisanje ") + c.tablica);
        EXPECT_TRUE(f->qMain->Locate("ID", k));
        // Without its invoices the book goes: the general ledger's row deleted in its dialog.
        if (red.isEmpty()) {
            seam.answer(QMessageBox::Yes,
                        QString("Želite obrisati odabrani zapis u knjizi %1?").arg(c.vrsta));
            seam.onDialog([&](QDialog& d) {
                d.show();
                klikni(d, "btnObrisi");
                return d.result();
            });
            ASSERT_TRUE(otvoriKnjiguStavke(dijalog, stavkaKnjige)) << seam.lastText().toStdString();
            ASSERT_EQ(redaka(c.tablica, stavkaKnjige), 0) << seam.lastText().toStdString();
        } else {
            db().Execute(QString("DELETE FROM %1 WHERE ID = %2").arg(c.tablica, lit(red)));
        }
        ASSERT_TRUE(f->qMain->Locate("ID", k));
        seam.answer(QMessageBox::Yes, "Želite obrisati zapis?");
        f->dbnCommand->Button(framework::nbDelete)->click();
        EXPECT_EQ(seam.pendingAnswers(), 0) << seam.lastText().toStdString();
        EXPECT_EQ(tekst("SELECT count(*) FROM PorezneKnjige WHERE ID = " + lit(k)), "0");
    }
}

} // namespace
