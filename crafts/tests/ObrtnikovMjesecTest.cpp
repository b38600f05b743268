// A craftsman's March through the posting screen, as his bookkeeper (a program user with the
// craftsmen's rights) posts it: an issued invoice paid in half, a cash sale, a purchase paid
// later in full, an R2 invoice paid in half. The invoices' VAT entries open by themselves and are
// confirmed as proposed; the cash sale and every payment open their receipts-and-expenses entry;
// the payments close their invoices through the closing dialog, which carries the paid share of
// the invoice's VAT into the entry; the half-paid R2 invoice moves half of its VAT. Every book's
// rows against a hand-worked table (rate 25 %):
//   R-1   1.250,00 = 1.000,00 + 250,00   paid 625,00 (half): receipt 625,00, VAT 125,00
//   cash  250,00 = 200,00 + 50,00         receipt in cash 250,00, VAT 50,00
//   U-1   625,00 = 500,00 + 125,00        paid 625,00 (all): expense 625,00, VAT 125,00
//   U-2   R2 1.250,00 = 1.000,00 + 250,00 paid 625,00 (half): expense 625,00, VAT 125,00;
//         booked on the unpaid R2 account 2210 into the R2 suppliers' book, which stays out of the
//         VAT return (a cash-basis supplier's input VAT is deductible once paid); the R2 voucher:
//         carriers -/+625,00, book rows -/+500,00 base and -/+125,00 VAT, the minus row in the R2
//         book, the paid one in the main incoming book that enters the return (the book a new
//         user's settings name for paid R2 invoices), input VAT -125,00 on 1409 and +125,00 on 1400.
//   The month's deductible input VAT in the books entering the return: U-1 125,00 + the paid half
//   of U-2 125,00 = 250,00 (not U-2's whole 250,00 on its booking).
// The entries saved again, and the R2 invoice's VAT, are written once.
#include "crafts/Modul.h"
#include "crafts/TfrmObrtniciKPI.h"
#include "crafts/TfrmObrtniciKnjiga.h"
#include "crafts/TfrmObrtniciKnjizenje.h"
#include "crafts/TfrmObrtniciZatvaranjeRacuna.h"
#include "crafts/tests/Obrtnik.h"
#include "einvoice/Modul.h"
#include "einvoice/razmjena/UvozERacuna.h"
#include "einvoice/tests/DokumentUvoza.h"
#include "fiskalmodul/ERacuniPomocne.h"
#include "fiskalmodul/Modul.h"
#include "framework/FormRegistry.h"
#include "framework/PlacanjaERacuna.h"
#include "framework/TDBEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "ledger/pdv/Modul.h"
#include "ledger/pdv/Okruzenje.h"
#include "ledger/pdv/TfrmKnjigaPDV.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/dmMain.h"
#include "testsupport/SlikeProzora.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace obrtnicitest;
using crafts::TfrmObrtniciKnjizenje;

namespace {

class ObrtnikovMjesec : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs seam;
    QPointer<TfrmObrtniciKnjizenje> form;
    Obrt obrt;
    QStringList dijalozi; // the dialogs that opened, by object name

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        seam.allowUnscriptedNotices(true);
        static int n = 0;
        obrt = noviObrt(QString::number(++n));
        postaviKuke(obrt.ro, [this] { return QList<QWidget*>{form.data()}; });
        ledger::pdv::registriraj(framework::FormRegistry::instance());
        ledger::pdv::okruzenje().RadnaOrganizacijaID = [this] { return obrt.ro; };
        ledger::pdv::okruzenje().KorisnikID = [] {
            return skalar(knjigovodja(), "SELECT uid FROM sysusers WHERE login = current_user").toInt();
        };
        razdobljeObrtnika("2026-03-01", "2026-03-31");
        // He posts without templates (the screen's template offer has its own test).
        postavkeObrtnika({{"KnjizenjeGodina", "2026"},
                          {"Predlosci", "1"},
                          {"DefKnjigaURAID", knjiga("Knjiga ulaznih računa")},
                          {"DefKnjigaIRAID", knjiga("Knjiga izlaznih računa")}});
        // The paid R2 invoices post by the rules his new settings row starts with, nothing typed.
        EXPECT_EQ(pravilaR2(),
                  "2210 1409 1409 1409 2211 1400 1400 1400 Knjiga ulaznih računa Plaćeni R2 računi 1");
    }
    void TearDown() override {
        zatvori();
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &testsupport::connMain();
    }
    void zatvori() {
        if (!form)
            return;
        for (ado::TADOQuery* q : {form->qStavke, form->qZaglavlja})
            if (ado::InEditModes(q->State()))
                framework::Guard([&] { q->Cancel(); });
        delete form.data();
    }
    void otvoriEkran(const QString& dokument) {
        zatvori();
        framework::FormRegistry registar;
        crafts::registriraj(registar);
        framework::FormArgs args;
        args.Modul = QStringLiteral("Knjigovodstvo obrtnika");
        args.VrijednostFiltera = dokument;
        form = qobject_cast<TfrmObrtniciKnjizenje*>(registar.create("TfrmObrtniciKnjizenje", nullptr, args));
        ASSERT_TRUE(form);
        form->show();
        QApplication::setActiveWindow(form);
    }
    void key(int k) {
        framework::Guard([&] {
            int down = k;
            form->FormKeyDown(down, Qt::NoModifier);
            form->FormKeyUp(k, Qt::NoModifier);
        });
    }
    void set(const char* polje, const QVariant& v) {
        framework::Guard([&] { form->qStavke->FieldByName(polje).SetValue(v); });
    }
    // The next dialog that opens is confirmed as it proposes (its picture taken when named).
    void potvrdi(const QString& slika = {}) {
        seam.onDialog([this, slika](QDialog& d) {
            dijalozi << d.objectName();
            d.show();
            if (!slika.isEmpty())
                testsupport::SlikaProzora(d, slika, QSize(720, 330));
            d.findChild<QPushButton*>("btnPotvrdi")->click();
            return d.result();
        });
    }
    QString temeljnica(int dan) {
        key(Qt::Key_Plus);
        EXPECT_EQ(form->qZaglavlja->State(), ado::dsInsert);
        framework::Guard([&] {
            form->qZaglavlja->FieldByName("Datum").SetValue(QDateTime(QDate(2026, 3, dan), QTime(0, 0)));
        });
        key(Qt::Key_F12);
        EXPECT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
        return form->qZaglavlja->FieldByName("ID").AsString();
    }
    void novaStavka() {
        if (form->qStavke->State() != ado::dsInsert) {
            if (ado::InEditModes(form->qStavke->State()))
                framework::Guard([&] { form->qStavke->Cancel(); });
            key(Qt::Key_Plus);
        }
        ASSERT_EQ(form->qStavke->State(), ado::dsInsert) << seam.lastText().toStdString();
    }
    // An item typed and saved with F12; the dialogs it opens are confirmed.
    QString stavka(const char* konto, const QString& partner, const char* opis, const char* dug,
                   const char* pot, int dijaloga) {
        for (int i = 0; i < dijaloga; ++i)
            potvrdi();
        novaStavka();
        set("KontoID", okonto(QString::fromLatin1(konto)));
        if (!partner.isEmpty())
            set("PoslovniPartnerID", partner);
        set("Opis", QString::fromUtf8(opis));
        set("Dugovni", QString::fromLatin1(dug));
        set("Potrazni", QString::fromLatin1(pot));
        key(Qt::Key_F12);
        EXPECT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
        EXPECT_EQ(seam.pendingAnswers(), 0);
        return form->qStavke->FieldByName("ID").AsString();
    }
    // A payment on the partner's account closing his invoice through the closing dialog, by the
    // amounts it proposes unless others are typed; its receipts-and-expenses entry is confirmed.
    QString placanje(const char* konto, const QString& partner, const char* racun, const QString& dug = {},
                     const QString& pot = {}, const QString& slika = {}) {
        novaStavka();
        set("KontoID", okonto(QString::fromLatin1(konto)));
        set("PoslovniPartnerID", partner);
        QDialog* d = form->OtvoriZatvaranje();
        EXPECT_TRUE(d);
        if (!d)
            return {};
        auto* z = qobject_cast<crafts::TfrmObrtniciZatvaranjeRacuna*>(d);
        for (int i = 0; i < static_cast<int>(z->Stavke().size()); ++i)
            if (z->Stavke()[static_cast<size_t>(i)].Opis == QString::fromLatin1(racun))
                z->grdStavke->selectRow(i);
        if (!dug.isEmpty())
            upisi(z->edtDugovni, dug);
        if (!pot.isEmpty())
            upisi(z->edtPotrazni, pot);
        if (!slika.isEmpty())
            testsupport::SlikaProzora(*z, slika + "-zatvaranje.png", QSize(760, 300));
        potvrdi(slika.isEmpty() ? QString() : slika + "-kpi.png");
        QPointer<QDialog> ziv(d);
        z->btnPotvrdi->click();
        QApplication::processEvents();
        EXPECT_FALSE(ziv && ziv->isVisible()) << seam.lastText().toStdString();
        EXPECT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
        return form->qStavke->FieldByName("ID").AsString();
    }
    QString upit(const QString& sql) { return skalar(knjigovodja(), sql); }
    QString kpi(const QString& stavkaID) {
        return upit(
            "SELECT PrimitakGotovina::numeric(19,2) || ' ' || PrimitakZiro::numeric(19,2) || ' ' || "
            "PrimitakPDV::numeric(19,2) || ' ' || IzdatakZiro::numeric(19,2) || ' ' || "
            "IzdatakPDV::numeric(19,2) || ' ' || (SELECT Naziv FROM PorezneKnjige WHERE ID = KnjigaID) FROM "
            "ObrtniciKPI WHERE StavkaID = " +
            kljuc(stavkaID));
    }
};

TEST_F(ObrtnikovMjesec, AMonthPostedThroughTheScreenGivesTheHandWorkedBooks) {
    // 2.3. the issued invoice R-1: the customer's item opens its outgoing-invoice entry.
    otvoriEkran(QStringLiteral("Izlazni računi"));
    temeljnica(2);
    const QString r1 = stavka("1200", obrt.kupac, "R-1", "1250", "0", 1);
    stavka("7500", {}, "R-1", "0", "1000", 0);
    stavka("2400", {}, "R-1", "0", "250", 0);
    // 5.3. and 6.3. the purchase U-1 and the R2 invoice U-2: the supplier's items open their
    // incoming-invoice entries.
    otvoriEkran(QStringLiteral("Ulazni računi"));
    temeljnica(5);
    const QString u1 = stavka("2200", obrt.dobavljac, "U-1", "0", "625", 1);
    stavka("4000", {}, "U-1", "500", "0", 0);
    stavka("1400", {}, "U-1", "125", "0", 0);
    otvoriEkran(QStringLiteral("Ulazni računi"));
    temeljnica(6);
    const QString u2 = stavka("2210", obrt.dobavljac, "U-2", "0", "1250", 1);
    stavka("4000", {}, "U-2", "1000", "0", 0);
    stavka("1409", {}, "U-2", "250", "0", 0);
    // 10.3. the cash sale: the receipt in cash opens its entry.
    otvoriEkran(QStringLiteral("Blagajna"));
    temeljnica(10);
    stavka("1020", {}, "Gotovinska prodaja", "250", "0", 0);
    const QString gotovina = stavka("7510", {}, "Gotovinska prodaja", "0", "250", 1);
    // 15.3. the bank statement: the payments close their invoices.
    otvoriEkran(QStringLiteral("Bankovni izvod"));
    temeljnica(15);
    const QString p1 = placanje("1200", obrt.kupac, "R-1", {}, QStringLiteral("625,00"),
                                QStringLiteral("obrtnici-knjizenje-2"));
    const QString p2 = placanje("2200", obrt.dobavljac, "U-1");
    const QString p3 = placanje("2210", obrt.dobavljac, "U-2", QStringLiteral("625,00"));
    stavka("1000", {}, "Izvod 1", "0", "625", 0);
    testsupport::SlikaProzora(*form, QStringLiteral("obrtnici-knjizenje-1-izvod.png"));

    EXPECT_EQ(dijalozi, (QStringList{"frmObrtniciIRA", "frmObrtniciURA", "frmObrtniciURA", "frmObrtniciKPI",
                                     "frmObrtniciKPI", "frmObrtniciKPI", "frmObrtniciKPI"}));
    // The VAT books.
    EXPECT_EQ(upit("SELECT UkupanIznos::numeric(19,2) || ' ' || Osnovica25::numeric(19,2) || ' ' || "
                   "Porez25::numeric(19,2) FROM ObrtniciIRA WHERE StavkaID = " +
                   kljuc(r1)),
              "1250.00 1000.00 250.00");
    for (const auto& [stavkaID, ocekivano] :
         {std::pair{u1, QString("625.00 500.00 125.00 Knjiga ulaznih računa")},
          std::pair{u2, QString("1250.00 1000.00 250.00 Knjiga ulaznih računa - R2 dobavljači")}})
        EXPECT_EQ(upit("SELECT UkupniIznos::numeric(19,2) || ' ' || Osnovica25::numeric(19,2) || ' ' || "
                       "Pretporez25MSO::numeric(19,2) || ' ' || (SELECT Naziv FROM PorezneKnjige WHERE ID = "
                       "KnjigaID) FROM ObrtniciURA WHERE StavkaID = " +
                       kljuc(stavkaID)),
                  ocekivano);
    // The receipts and expenses: cash, giro, receipt VAT, expense by giro, expense VAT.
    const struct {
        const char* sto;
        QString stavka, red;
    } knjigaPI[] = {
        {"cash sale", gotovina, "250.00 0.00 50.00 0.00 0.00 Knjiga primitaka i izdataka"},
        {"R-1 paid in half", p1, "0.00 625.00 125.00 0.00 0.00 Knjiga primitaka i izdataka"},
        {"U-1 paid", p2, "0.00 0.00 0.00 625.00 125.00 Knjiga primitaka i izdataka"},
        {"U-2 paid in half", p3, "0.00 0.00 0.00 625.00 125.00 Knjiga primitaka i izdataka"},
    };
    for (const auto& r : knjigaPI)
        EXPECT_EQ(kpi(r.stavka), r.red) << r.sto;
    EXPECT_EQ(upit("SELECT count(*) FROM ObrtniciKPI k JOIN ObrtniciStavke s ON s.ID = k.StavkaID JOIN "
                   "ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.RadnaOrganizacijaID = " +
                   kljuc(obrt.ro)),
              "4");
    // What stays open of each invoice.
    for (const auto& [stavkaID, ocekivano] :
         {std::pair{r1, QString("625.00 0.00")}, std::pair{u1, QString("0.00 0.00")},
          std::pair{u2, QString("0.00 625.00")}})
        EXPECT_EQ(upit("SELECT DugovniOtvoren::numeric(19,2) || ' ' || PotrazniOtvoren::numeric(19,2) FROM "
                       "ObrtniciStavke WHERE ID = " +
                       kljuc(stavkaID)),
                  ocekivano);
    // The payments are closed whole, and the screen shows it.
    for (const QString& p : {p1, p2, p3}) {
        EXPECT_EQ(upit("SELECT DugovniOtvoren::numeric(19,2) || ' ' || PotrazniOtvoren::numeric(19,2) FROM "
                       "ObrtniciStavke WHERE ID = " +
                       kljuc(p)),
                  "0.00 0.00");
        framework::Guard([&] { form->qStavke->Locate("ID", p, {}); });
        EXPECT_EQ(form->qStavke->FieldByName("DugovniOtvoren").AsCurrency() +
                      form->qStavke->FieldByName("PotrazniOtvoren").AsCurrency(),
                  rtl::Currency());
    }
    // The paid R2 invoice's voucher: its items, and its book rows by book.
    const QString r2 = kljuc(odokument("Plaćeni R2 računi"));
    EXPECT_EQ(stavkeR2(obrt.ro), "2211 0.00 -625.00; 2211 0.00 625.00; 1409 -125.00 0.00; 1400 125.00 0.00");
    EXPECT_EQ(retciR2(obrt.ro),
              "-625.00 -500.00 -125.00 Knjiga ulaznih računa - R2 dobavljači; 625.00 500.00 "
              "125.00 Knjiga ulaznih računa");

    // Saved again: the entry keeps its one row, the R2 invoice's VAT stays moved once.
    framework::Guard([&] { form->qStavke->Locate("ID", p3, {}); });
    potvrdi();
    form->OtvoriKPI();
    EXPECT_EQ(upit("SELECT count(*) FROM ObrtniciKPI WHERE StavkaID = " + kljuc(p3)), "1");
    EXPECT_EQ(kpi(p3), "0.00 0.00 0.00 625.00 125.00 Knjiga primitaka i izdataka");
    EXPECT_EQ(upit("SELECT count(*) FROM ObrtniciZaglavlja WHERE DokumentKnjizenjaID = " + r2 +
                   " AND RadnaOrganizacijaID = " + kljuc(obrt.ro)),
              "1");

    // The month in every book, each book's rows and totals against the hand-worked table.
    zatvori();
    framework::FormRegistry registar;
    crafts::registriraj(registar);
    const struct {
        const char* forma;
        const char* knjiga;
        const char* stupac; // the amount column whose values are listed (sorted)
        const char* iznosi;
        const char* ukupno;
    } knjige[] = {
        {"TfrmObrtniciKnjigaUlaznihRacuna", "Knjiga ulaznih računa", "Ukupni iznos", "625,00 625,00",
         "Ukupno - Ukupni iznos: 1.250,00; Osnovica 25%: 1.000,00; Pp 25% MSO: 250,00"},
        {"TfrmObrtniciKnjigaUlaznihRacuna", "Knjiga ulaznih računa - R2 dobavljači", "Ukupni iznos",
         "-625,00 1.250,00", "Ukupno - Ukupni iznos: 625,00; Osnovica 25%: 500,00; Pp 25% MSO: 125,00"},
        {"TfrmObrtniciKnjigaIzlaznihRacuna", "Knjiga izlaznih računa", "Ukupni iznos", "1.250,00",
         "Ukupno - Ukupni iznos: 1.250,00; Osnovica 25%: 1.000,00; Porez 25%: 250,00"},
        {"TfrmObrtniciKnjigaPrimitakaIIzdataka", "Knjiga primitaka i izdataka", "Opis",
         "Gotovinska prodaja R-1 U-1 U-2",
         "Ukupno - P-Gotovina: 250,00; P-Žiro: 625,00; P-PDV: 175,00; Primici: 700,00; I-Žiro: 1.250,00; "
         "I-PDV: "
         "250,00; Izdaci: 1.000,00"},
        {"TfrmObrtniciKnjigaDnevnihPrometa", "Knjiga dnevnih prometa", "Ukupni iznos", "", "Ukupno - "},
        {"TfrmObrtniciKnjigaUlaznihRacunaEU", "", "Ukupni iznos", "", "Ukupno - "},
        {"TfrmObrtniciKnjigaIzlaznihRacunaEU", "", "Ukupni iznos", "", "Ukupno - "},
    };
    for (const auto& k : knjige) {
        framework::FormArgs args;
        args.Modul = QStringLiteral("Knjigovodstvo obrtnika");
        args.VrijednostFiltera = QString::fromUtf8(k.knjiga);
        std::unique_ptr<crafts::TfrmObrtniciKnjiga> f(
            dynamic_cast<crafts::TfrmObrtniciKnjiga*>(registar.create(k.forma, nullptr, args)));
        ASSERT_TRUE(f) << k.forma;
        if (*k.knjiga) {
            EXPECT_EQ(f->cmbFilter->currentText(), QString::fromUtf8(k.knjiga));
        }
        int stupac = -1;
        for (int c = 0; c < f->grdMain->columnCount(); ++c)
            if (f->grdMain->horizontalHeaderItem(c)->text() == QString::fromUtf8(k.stupac))
                stupac = c;
        ASSERT_GE(stupac, 0) << k.forma;
        QStringList iznosi;
        for (int r = 0; r < f->grdMain->rowCount(); ++r)
            iznosi << f->grdMain->item(r, stupac)->text();
        iznosi.sort();
        EXPECT_EQ(iznosi.join(' '), QString::fromUtf8(k.iznosi)) << k.forma << " " << k.knjiga;
        EXPECT_EQ(f->lblUkupno->text(), QString::fromUtf8(k.ukupno)) << k.forma << " " << k.knjiga;
        // The bank statement's balance: the customer's payment less the two paid to the supplier.
        if (f->lblSalda) {
            EXPECT_EQ(f->lblSalda->text(), "BI: -625,00");
        }
    }
}

// Leaving the book of receipts and expenses reports to the product's own e-invoice service the
// registered e-invoices whose items changed since their last report, with the e-invoice and the
// fiscal module registered as the program registers them. The supplier's e-invoice U-1 of
// 625,00 paid 250,00 on the bank statement: 375,00 open, reported once.
TEST_F(ObrtnikovMjesec, LeavingTheBookOfReceiptsReportsTheEInvoicesPaymentsToTheDravikService) {
    framework::FormRegistry moduli;
    einvoice::registriraj(moduli);
    fiskalmodul::registriraj(moduli);
    // What the e-invoice client would send to the service.
    const fiskalmodul::ERacunUsluge prije = fiskalmodul::eRacunUsluge();
    QStringList poslano;
    fiskalmodul::eRacunUsluge().OznaciPlaceneERacuneKodPosrednika =
        [&poslano](const QVector<fiskalmodul::PlaceniERacun>& r, const QString& knjiga) {
            QStringList l;
            for (const auto& x : r)
                l << x.eRacunDravikElectronicId + " " + x.BrojRacuna + " " +
                         QString::number(x.Otvoren, 'f', 2) + " " + (x.Knjizen ? "1" : "0");
            poslano << knjiga + ": " + l.join(", ");
            return QString();
        };
    // The craftsman exchanges e-invoices through the Dravik service; the program's data module
    // stands on him.
    static int n = 0;
    const QString oib = QStringLiteral("7%1").arg(QCoreApplication::applicationPid() % 100000 * 10000 + ++n,
                                                  10, 10, QLatin1Char('0'));
    const QString api =
        skalar(vlasnik(), "INSERT INTO PostavkeAPI (Naziv, ApiRootURL, JsonPorukeIOdgovori) VALUES "
                          "('Dravik " +
                              oib + "', 'https://dravik.welmo.test/', 0) RETURNING ID");
    vlasnik().Execute("UPDATE RadneOrganizacije SET PorezniBroj = '" + oib +
                      "', parametarKorisnik_eRacun = 'stolar', parametarAPI_eRacunID = " + kljuc(api) +
                      " WHERE ID = " + kljuc(obrt.ro));
    shell::TdmMain dm;
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = ledgertest::knjigovodja();
    p.Password = QStringLiteral("Knjige-1");
    dm.connMain.Open(p);
    dm.qRadneOrganizacije.Open();
    ASSERT_TRUE(dm.qRadneOrganizacije.Locate("ID", obrt.ro));
    ASSERT_EQ(framework::placanjaERacuna().NazivPosrednika(), "Dravik");

    // The supplier's e-invoice U-1 as the Dravik service hands it over, imported into the register
    // (which gives the supplier, found by his name, his tax number), then posted and paid in part.
    einvoice::test::DokumentUvoza d;
    d.broj = QStringLiteral("U-1");
    d.datum = QStringLiteral("2026-03-05");
    d.dobavljac = QStringLiteral("8") + oib.mid(1);
    d.nazivDobavljaca =
        skalar(vlasnik(), "SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + kljuc(obrt.dobavljac));
    d.kupac = QStringLiteral("HR") + oib;
    d.ukupno = QStringLiteral("625.00");
    einvoice::posrednici::recObradaERacunDatoteke uvoz;
    uvoz.FeRacunDravikElectronicId = QStringLiteral("e-U-1");
    ASSERT_EQ(einvoice::razmjena::UveziERacunUKnjige(uvoz, oib, {}, {}, {"FinancijskoUlazniERacuni"},
                                                     "FinancijskoUlazniERacuni", {},
                                                     einvoice::test::xmlUvoza(d), false, false, false),
              "");
    ASSERT_EQ(upit("SELECT concat((upper(PoslovniPartnerID::text) = upper(" + kljuc(obrt.dobavljac) +
                   "))::int, ' ', BrojRacuna, ' ', eRacunDravikElectronicId) FROM FinancijskoUlazniERacuni "
                   "WHERE ID = " +
                   kljuc(uvoz.FNoviRedakID)),
              "1 U-1 e-U-1");
    otvoriEkran(QStringLiteral("Ulazni računi"));
    temeljnica(5);
    const QString u1 = stavka("2200", obrt.dobavljac, "U-1", "0", "625", 1);
    stavka("4000", {}, "U-1", "500", "0", 0);
    stavka("1400", {}, "U-1", "125", "0", 0);
    otvoriEkran(QStringLiteral("Bankovni izvod"));
    temeljnica(15);
    placanje("2200", obrt.dobavljac, "U-1", QStringLiteral("250,00"));
    stavka("1000", {}, "Izvod 1", "0", "250", 0);
    zatvori();
    ASSERT_EQ(upit("SELECT PotrazniOtvoren::numeric(19,2) FROM ObrtniciStavke WHERE ID = " + kljuc(u1)),
              "375.00");

    framework::FormRegistry registar;
    crafts::registriraj(registar);
    const auto zatvoriKnjigu = [&](const char* forma, const char* knjiga) {
        framework::FormArgs args;
        args.Modul = QStringLiteral("Knjigovodstvo obrtnika");
        args.VrijednostFiltera = QString::fromUtf8(knjiga);
        std::unique_ptr<QWidget> f(registar.create(forma, nullptr, args));
        EXPECT_TRUE(f) << forma;
        if (!f)
            return false;
        f->show();
        f->close();
        return !f->isVisible();
    };
    // Another book reports nothing on leaving.
    EXPECT_TRUE(zatvoriKnjigu("TfrmObrtniciKnjigaUlaznihRacuna", "Knjiga ulaznih računa"));
    EXPECT_EQ(poslano, QStringList{});
    EXPECT_TRUE(zatvoriKnjigu("TfrmObrtniciKnjigaPrimitakaIIzdataka", "Knjiga primitaka i izdataka"));
    EXPECT_EQ(poslano, QStringList{"URA: e-U-1 U-1 375.00 0"});
    EXPECT_EQ(skalar(vlasnik(),
                     "SELECT concat(KnjizenjeURA, ' ', (upper(ObrtniciStavkaID::text) = upper(" + kljuc(u1) +
                         "))::int, ' ', (UploadTime IS NOT NULL)::int) FROM FinancijskoUlazniERacuni WHERE "
                         "RadnaOrganizacijaID = " +
                         kljuc(obrt.ro)),
              "1 1 1");
    // Nothing changed since: nothing reported again.
    poslano.clear();
    EXPECT_TRUE(zatvoriKnjigu("TfrmObrtniciKnjigaPrimitakaIIzdataka", "Knjiga primitaka i izdataka"));
    EXPECT_EQ(poslano, QStringList{});
    // An upload no module set is named, and the book still closes.
    framework::placanjaERacuna().OsvjeziPlacanjaERacuna = nullptr;
    EXPECT_TRUE(zatvoriKnjigu("TfrmObrtniciKnjigaPrimitakaIIzdataka", "Knjiga primitaka i izdataka"));
    EXPECT_TRUE(seam.lastText().contains("PlacanjaERacuna::OsvjeziPlacanjaERacuna"))
        << seam.lastText().toStdString();
    fiskalmodul::eRacunUsluge() = prije;
}

// The purchases U-3 and U-4 of 110,00 each typed into the incoming-invoice entry the supplier's item opens,
// all of it at the reduced rate of 10 % (hand-worked): base 100,00, input VAT 100,00 x 10 / 100 = 10,00 -
// deductible in the VAT system, not deductible outside it - the row 110,00, as the craftsmen's book
// form computes it.
TEST_F(ObrtnikovMjesec, TheTenPercentRowOfAnIncomingInvoiceIsComputedAtTenPercent) {
    const struct {
        bool uSustavu;
        const char *opis, *mso, *nmso, *redak;
    } slucajevi[] = {{true, "U-3", "10", "0", "10.00 0.00"}, {false, "U-4", "0", "10", "0.00 10.00"}};
    for (const auto& c : slucajevi) {
        vlasnik().Execute("UPDATE RadneOrganizacije SET USustavuPDVa = " +
                          QString::number(c.uSustavu ? 1 : 0) + " WHERE ID = " + kljuc(obrt.ro));
        otvoriEkran(QStringLiteral("Ulazni računi"));
        temeljnica(5);
        QString mso, nmso, pretporez, iznos;
        seam.onDialog([&](QDialog& d) {
            d.show();
            const auto polje = [&d](const char* ime) {
                auto* e = d.findChild<QLineEdit*>(QString::fromLatin1(ime));
                EXPECT_TRUE(e) << ime;
                return e;
            };
            const auto upisiPolje = [&](const char* ime, const char* tekst) {
                QLineEdit* e = polje(ime);
                if (!e)
                    return;
                upisi(e, QString::fromLatin1(tekst));
                if (auto* p = qobject_cast<framework::TDBEdit*>(e))
                    framework::Guard([p] { p->UpdateRecord(); });
            };
            upisiPolje("edtOsnovica25", "0");
            upisiPolje("edtOsnovica10", "100");
            mso = polje("edtPretporez10MSO") ? polje("edtPretporez10MSO")->text() : QString();
            nmso = polje("edtPretporez10NMSO") ? polje("edtPretporez10NMSO")->text() : QString();
            auto* k = qobject_cast<ledger::pdv::TfrmKnjigaPDV*>(&d);
            EXPECT_TRUE(k);
            if (k) {
                pretporez = k->TekstUkupno("Pretporez");
                iznos = k->TekstUkupno("HR");
            }
            d.findChild<QPushButton*>("btnPotvrdi")->click();
            return d.result();
        });
        const QString u3 = stavka("2200", obrt.dobavljac, c.opis, "0", "110", 0);
        EXPECT_EQ(mso + " " + nmso, QString::fromLatin1(c.mso) + " " + c.nmso) << c.uSustavu;
        EXPECT_EQ(pretporez + " " + iznos, "10,00 110,00") << c.uSustavu;
        EXPECT_EQ(upit("SELECT Osnovica10::numeric(19,2) || ' ' || Pretporez10MSO::numeric(19,2) || ' ' || "
                       "Pretporez10NMSO::numeric(19,2) || ' ' || Osnovica25::numeric(19,2) || ' ' || "
                       "UkupniIznos::numeric(19,2) FROM ObrtniciURA WHERE StavkaID = " +
                       kljuc(u3)),
                  "100.00 " + QString::fromLatin1(c.redak) + " 0.00 110.00")
            << c.uSustavu;
    }
}

} // namespace
