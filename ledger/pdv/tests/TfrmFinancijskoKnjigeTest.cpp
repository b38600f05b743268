// The VAT book registries as the ribbon opens them (by their class names, with the module of
// the tab), used by the bookkeeper: a new book takes the registry's kind, is offered at once as
// a carry-over book, the general and non-profit ledgers list the same books, and a book that holds
// invoices of any ledger is not deleted.
#include "ledger/pdv/TfrmFinancijskoKnjige.h"
#include "KnjigePDVFixture.h"
#include "framework/FormRegistry.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWLookupEdit.h"
#include "ledger/Knjige.h"
#include "ledger/neprofitno/Temeljnica.h"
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
                     "Knjiga ulaznih računa - R2 dobavljači - donos", "Knjiga ulaznih računa - donos",
                     "Knjiga ulaznih računa - donos po naplaćenoj naknadi",
                     "Knjiga ulaznih računa - neplaćeni uvoz",
                     "Knjiga ulaznih računa - stjecanje dobara i usluge iz EU",
                     "Knjiga ulaznih računa - tuzemni prijenos porezne obveze",
                     "Knjiga ulaznih računa - usluge iz trećih zemalja", "Knjiga ulaznih računa - uvoz"}));
    EXPECT_EQ(isporucene(*ura->qEUKnjigeIRA), QStringList({"Knjiga izlaznih računa - EU i treće zemlje"}));
    auto neprofitno = otvori("TfrmFinancijskoKnjigeIRA", "Neprofitno knjigovodstvo");
    ASSERT_NE(neprofitno, nullptr);
    EXPECT_EQ(neprofitno->Caption(), "Knjige IRA");
    EXPECT_TRUE(nazivi(*neprofitno->qMain).contains("T IRA predujmovi"));
    obrisiKnjigu(tekst("SELECT ID FROM PorezneKnjige WHERE Naziv = 'T IRA predujmovi'"), "IRA");
    ledger::pdv::okruzenje().RadnaOrganizacijaID = [] { return podaci().ro; };
    ledger::pdv::okruzenje().KorisnikID = [] { return podaci().uid; };
}

TEST_F(RegistarKnjiga, ABookHoldingInvoicesOfAnyLedgerIsNotDeleted) {
    // The bookkeeper keeps the other two ledgers as well.
    for (const char* modul : {"Neprofitno knjigovodstvo", "Knjigovodstvo obrtnika"})
        for (const char* pravo : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
            testsupport::dajPravoModulaKorisniku(imeKnjigovodje(), QString::fromUtf8(modul),
                                                 QString::fromLatin1(pravo));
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
        const QString prefiks = QString::fromLatin1(c.tablica).chopped(3);
        const QString dijalog = "Tfrm" + QString::fromLatin1(c.tablica);
        // The invoice's row saved in its ledger's book dialog on the book chosen there.
        const auto naKnjizi = [&](QDialog& d) {
            auto& knjigaPDV = dynamic_cast<ledger::pdv::TfrmKnjigaPDV&>(d);
            knjigaPDV.cmbKnjiga->setCurrentIndex(
                knjigaPDV.cmbKnjiga->findText(QString("T brisanje ") + c.tablica));
            EXPECT_GE(knjigaPDV.cmbKnjiga->currentIndex(), 0);
            emit knjigaPDV.cmbKnjiga->activated(knjigaPDV.cmbKnjiga->currentIndex());
            klikni(d, "btnPotvrdi");
        };
        QString stavkaKnjige;
        if (prefiks == "Financijsko") {
            // The general ledger's invoice typed into the journal, its row in the dialog the journal
            // opens.
            stavkaKnjige = ura ? unesiStavku(dijalog, podaci().dokURA, {2019, 3, 3}, podaci().kontoURA, "0",
                                             "125", {}, {}, naKnjizi)
                               : unesiStavku(dijalog, podaci().dokIRA, {2019, 3, 3}, podaci().kontoIRA, "125",
                                             "0", {}, {}, naKnjizi);
        } else {
            // The other ledgers' invoice posted by their vouchers' routine (the partner's item on the
            // customers' or suppliers' account of the ledger's shipped chart, its counter item on a
            // cost or the bank account), its row in the book's dialog as their journals open it.
            const bool neprofitno = prefiks == "Neprofitno";
            const ledger::Knjiga& knjigaVeze = neprofitno ? ledger::Neprofitno() : ledger::Obrtnici();
            const auto kontoKnjige = [&](const char* neprofitni, const char* obrtnicki) {
                return tekst("SELECT ID FROM " + prefiks + "KontniPlan WHERE Konto = '" +
                             (neprofitno ? neprofitni : obrtnicki) + "'");
            };
            ledger::neprofitno::Temeljnica t;
            t.RadnaOrganizacijaID = podaci().ro;
            t.DokumentID = tekst("SELECT ID FROM " + prefiks + "DokumentiKnjizenja WHERE Naziv = " +
                                 rtl::QuotedStr(ura ? QString::fromUtf8("Ulazni računi")
                                                    : QString::fromUtf8("Izlazni računi")));
            // Today: the bookkeeper's new settings of the ledger open its posting period on this year.
            t.Datum = QDate::currentDate();
            const QString opis = QString("R-%1").arg(c.tablica);
            if (ura)
                t.Stavke = {{kontoKnjige("2321", "2200"), podaci().partner, {}, {}, opis, "0", "125"},
                            {kontoKnjige("4244", "4000"), {}, {}, {}, opis, "125", "0"}};
            else
                t.Stavke = {{kontoKnjige("1611", "1200"), podaci().partner, {}, {}, opis, "125", "0"},
                            {kontoKnjige("1111", "1000"), {}, {}, {}, opis, "0", "125"}};
            QString zaglavlje;
            try {
                zaglavlje = ledger::neprofitno::Proknjizi(korisnik_, t, knjigaVeze);
            } catch (const std::exception& e) {
                FAIL() << e.what();
            }
            stavkaKnjige = tekst("SELECT ID FROM " + prefiks +
                                 "Stavke WHERE RedniBroj = 1 AND ZaglavljeID = " + lit(zaglavlje));
            seam.onDialog([&](QDialog& d) {
                d.show();
                naKnjizi(d);
                return d.result();
            });
            EXPECT_TRUE(otvoriKnjiguStavke(dijalog, stavkaKnjige)) << seam.lastText().toStdString();
        }
        ASSERT_EQ(
            tekst(QString("SELECT KnjigaID FROM %1 WHERE StavkaID = %2").arg(c.tablica, lit(stavkaKnjige))),
            k)
            << seam.lastText().toStdString();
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
        // Without its invoices the book goes: the row deleted in its dialog after its question.
        seam.answer(QMessageBox::Yes, "Želite obrisati odabrani zapis");
        seam.onDialog([&](QDialog& d) {
            d.show();
            klikni(d, "btnObrisi");
            return d.result();
        });
        ASSERT_TRUE(otvoriKnjiguStavke(dijalog, stavkaKnjige)) << seam.lastText().toStdString();
        ASSERT_EQ(redaka(c.tablica, stavkaKnjige), 0) << seam.lastText().toStdString();
        ASSERT_TRUE(f->qMain->Locate("ID", k));
        seam.answer(QMessageBox::Yes, "Želite obrisati zapis?");
        f->dbnCommand->Button(framework::nbDelete)->click();
        EXPECT_EQ(seam.pendingAnswers(), 0) << seam.lastText().toStdString();
        EXPECT_EQ(tekst("SELECT count(*) FROM PorezneKnjige WHERE ID = " + lit(k)), "0");
    }
}

} // namespace
