// The main cash desk as a program user drives it (offscreen, through the dialog seam): cash
// vouchers numbered per cash desk and document, the cash report of a day, the posting of a
// period into the general ledger (and into the non-profit ledger for a non-profit entity) with
// its output-VAT book row and link rows, and a second run that posts nothing.
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritAzuriranje.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "ledger/blagajna/IspisBlagajne.h"
#include "ledger/blagajna/Modul.h"
#include "ledger/blagajna/TfrmBlagajnaIspisBlagajnickiIzvjestaj.h"
#include "ledger/blagajna/TfrmBlagajnaKnjizenje.h"
#include "ledger/blagajna/TfrmBlagajnaKnjizenjeBlagajne.h"
#include "ledger/blagajna/TfrmBlagajnaPostavke.h"
#include "ledger/neprofitno/TfrmNeprofitnoKontniPlan.h"
#include "ledger/tests/PravaModulaKorisnika.h"
#include "masterdata/Sifarnici.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/OdbijenePromjene.h"
#include "testsupport/RazdobljeKnjizenja.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Texts in the failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using ledger::blagajna::TfrmBlagajnaKnjizenje;
using ledger::blagajna::TfrmBlagajnaKnjizenjeBlagajne;

namespace {

QDateTime dan(int g, int m, int d) {
    return QDateTime(QDate(g, m, d), QTime(0, 0));
}

// A program user as KreirajKorisnika makes one: a login in the program users' group.
struct KorisnikBlagajne {
    QString ime;
    ado::TADOConnection conn;
    int uid = 0;
    explicit KorisnikBlagajne(const QString& naziv) {
        ime = naziv + "_" + QString::number(QCoreApplication::applicationPid());
        testsupport::kreirajKorisnikaPrograma(ime, "Tajna-85");
        ado::ConnectionParams p = testsupport::suiteParams();
        p.User = ime;
        p.Password = "Tajna-85";
        conn.Open(p);
        uid = conn.ExecuteScalar("SELECT uid FROM sysusers WHERE login = current_user").toInt();
    }
};

// The administrator's connection, for the rows only he writes: the code lists, the charts, the
// cash desk's register and settings, the entities.
ado::TADOConnection& uprava() {
    return testsupport::connOwner();
}
QString upravin(const QString& sql) {
    return uprava().ExecuteScalar(sql + " RETURNING ID").toString();
}
// A row a new installation ships, by its natural key; a missing one fails the test, naming what
// the installation should have shipped.
QString isporuceni(const QString& tablica, const QString& uvjet) {
    const QString id =
        uprava().ExecuteScalar("SELECT ID FROM " + tablica + " WHERE " + uvjet + " LIMIT 1").toString();
    EXPECT_FALSE(id.isEmpty()) << "the initial data hold no row of " << tablica.toStdString() << " where "
                               << uvjet.toStdString();
    return id;
}

// A VAT rate the administrator enters in the VAT register: its mark and name, and its rate from
// 1.1.2013 on the register's lines; its key.
QString porezURegistru(const QString& oznaka, const QString& naziv, int stopa) {
    const masterdata::Sifarnik* opis =
        masterdata::NadjiSifarnik(QStringLiteral("TfrmMaticniPoreziNaDodanuVrijednost"));
    EXPECT_TRUE(opis);
    if (!opis)
        return {};
    ado::TADOConnection* prije = framework::shellHooks().connMain;
    framework::shellHooks().connMain = &uprava();
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    QString id;
    {
        masterdata::TfrmSifarnik f(nullptr, QString(), *opis);
        f.RunCreate();
        f.show();
        f.dbnCommand->Button(framework::nbInsert)->click();
        f.qMain->FieldByName("Oznaka").SetAsString(oznaka);
        f.qMain->FieldByName("Naziv").SetAsString(naziv);
        f.dbnPC->Button(framework::nbPost)->click();
        EXPECT_EQ(f.qMain->State(), ado::dsBrowse) << poruke.lastText().toStdString();
        EXPECT_TRUE(f.qStavke);
        if (f.qStavke) {
            f.qStavke->Append();
            f.qStavke->FieldByName("OdDatuma").SetAsDateTime(QDateTime(QDate(2013, 1, 1), QTime(0, 0)));
            f.qStavke->FieldByName("Stopa").SetAsInteger(stopa);
            f.qStavke->Post();
            EXPECT_EQ(f.qStavke->State(), ado::dsBrowse) << poruke.lastText().toStdString();
        }
        id = uprava()
                 .ExecuteScalar("SELECT ID FROM PoreziNaDodanuVrijednostZaglavlja WHERE Oznaka = " +
                                lit(oznaka))
                 .toString();
    }
    framework::shellHooks().connMain = prije;
    return id;
}

// A cash desk the administrator adds in the cash desks' register; its key.
QString vrstaBlagajneURegistru(const QString& naziv) {
    ado::TADOConnection* prije = framework::shellHooks().connMain;
    framework::shellHooks().connMain = &uprava();
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    {
        framework::FormRegistry registar;
        ledger::blagajna::registriraj(registar);
        std::unique_ptr<framework::TfrmInheritAzuriranje> f(qobject_cast<framework::TfrmInheritAzuriranje*>(
            registar.create("TfrmBlagajnaVrsteBlagajni", nullptr, {.Modul = "Glavna blagajna"})));
        EXPECT_TRUE(f);
        if (f) {
            f->show();
            f->dbnCommand->Button(framework::nbInsert)->click();
            f->qMain->FieldByName("Naziv").SetAsString(naziv);
            f->dbnPC->Button(framework::nbPost)->click();
            EXPECT_EQ(f->qMain->State(), ado::dsBrowse) << poruke.lastText().toStdString();
        }
    }
    framework::shellHooks().connMain = prije;
    return uprava().ExecuteScalar("SELECT ID FROM BlagajnaVrste WHERE Naziv = " + lit(naziv)).toString();
}

class Blagajna : public ::testing::Test {
protected:
    // A cash-desk service saved on the services' register window as the cashier: its rate and
    // accounts picked from the window's lists; its ID.
    static QString uslugaNaProzoru(const QString& naziv, const QString& pdv, double cijena,
                                   const QString& konto, const QString& neprofitniKonto) {
        framework::FormRegistry registar;
        ledger::blagajna::registriraj(registar);
        std::unique_ptr<framework::TfrmInheritAzuriranje> f(qobject_cast<framework::TfrmInheritAzuriranje*>(
            registar.create("TfrmBlagajnaUsluge", nullptr, {.Modul = "Glavna blagajna"})));
        EXPECT_TRUE(f);
        if (!f)
            return {};
        f->show();
        f->dbnCommand->Button(framework::nbInsert)->click();
        f->qMain->FieldByName("Naziv").SetAsString(naziv);
        f->qMain->FieldByName("Cijena").SetAsFloat(cijena);
        const auto izaberi = [&](const char* polje, const QString& id) {
            auto* e = f->findChild<framework::TKWLookupEdit*>("edt" + QString::fromLatin1(polje));
            EXPECT_TRUE(e && e->LookupDataSet) << polje;
            if (!e || !e->LookupDataSet)
                return;
            if (!e->LookupDataSet->Active())
                e->LookupDataSet->Open();
            EXPECT_TRUE(e->LookupDataSet->Locate("ID", id, {})) << polje;
            f->qMain->FieldByName(polje).SetAsString(e->LookupDataSet->FieldByName("ID").AsString());
        };
        izaberi("PorezNaDodanuVrijednostID", pdv);
        izaberi("KontoID", konto);
        izaberi("NeprofitnoKontoID", neprofitniKonto);
        f->dbnPC->Button(framework::nbPost)->click();
        EXPECT_EQ(f->qMain->State(), ado::dsBrowse) << naziv.toStdString();
        return f->qMain->FieldByName("ID").AsString();
    }
    // The cashier's cash-desk settings window, filled by the step and confirmed (over the
    // cashier's connection as the program's main one).
    static void postavkeNaProzoru(const std::function<void(ledger::blagajna::TfrmBlagajnaPostavke&)>& korak) {
        framework::FormRegistry registar;
        ledger::blagajna::registriraj(registar);
        std::unique_ptr<ledger::blagajna::TfrmBlagajnaPostavke> f(
            qobject_cast<ledger::blagajna::TfrmBlagajnaPostavke*>(
                registar.create("TfrmBlagajnaPostavke", nullptr, {})));
        ASSERT_TRUE(f);
        f->show();
        korak(*f);
        f->btnPotvrdi->click();
        ASSERT_EQ(f->result(), QDialog::Accepted);
    }

    static void SetUpTestSuite() {
        korisnik = new KorisnikBlagajne("blagajnik");
        // The cashier's job: the main cash desk, and the posting of its periods into the general
        // and the non-profit ledgers.
        for (const char* modul : {"Glavna blagajna", "Financijsko knjigovodstvo", "Neprofitno knjigovodstvo"})
            for (const char* pravo : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
                testsupport::dajPravoModulaKorisniku(korisnik->ime, QString::fromUtf8(modul),
                                                     QString::fromLatin1(pravo));
        // The charts' accounts, the cash desk's voucher kind and the output-VAT book as a new
        // installation ships them: in the general ledger the cash 1020, the cash-sales revenue 7600
        // (described "BLA", so the book takes its rows), the costs 4100 and the VAT of 13, 25 and 5 %
        // on 2401, 2400 and 2402; in the non-profit ledger the cash 1131, the revenue 3111, the costs
        // 4231 and the VAT on 2391, the revenue described "BLA" by the bookkeeper in the non-profit
        // chart's window.
        knjiga = isporuceni("PorezneKnjige", "Naziv = 'Knjiga izlaznih računa'");
        const auto konto = [](const QString& plan, const char* broj) {
            return isporuceni(plan, "Konto = '" + QString::fromLatin1(broj) + "'");
        };
        fin = {konto("KontniPlan", "1020"),
               konto("KontniPlan", "7600"),
               konto("KontniPlan", "4100"),
               konto("KontniPlan", "2401"),
               konto("KontniPlan", "2400"),
               konto("KontniPlan", "2402"),
               isporuceni("FinancijskoDokumentiKnjizenja", "Naziv = 'Blagajna'")};
        const QString pdvUdruge = konto("NeprofitnoKontniPlan", "2391");
        nep = {konto("NeprofitnoKontniPlan", "1131"),
               konto("NeprofitnoKontniPlan", "3111"),
               konto("NeprofitnoKontniPlan", "4231"),
               pdvUdruge,
               pdvUdruge,
               pdvUdruge,
               isporuceni("NeprofitnoDokumentiKnjizenja", "Naziv = 'Blagajna'")};
        {
            framework::shellHooks().connMain = &korisnik->conn;
            testsupport::ScriptedDialogs plan;
            plan.allowUnscriptedNotices(true);
            ledger::neprofitno::TfrmNeprofitnoKontniPlan f(nullptr,
                                                           QStringLiteral("Neprofitno knjigovodstvo"));
            f.RunCreate();
            f.show();
            ASSERT_TRUE(f.qMain->Locate("Konto", "3111", {}));
            f.dbnCommand->Button(framework::nbEdit)->click();
            f.qMain->FieldByName("OpisKontaID").SetAsString(isporuceni("OpisiKonta", "Naziv = 'BLA'"));
            f.dbnPC->Button(framework::nbPost)->click();
            ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << plan.lastText().toStdString();
        }
        // The shipped VAT rates, by their marks, and a cash-desk service at a rate on an account of
        // each chart (the two charts' keys differ, as in every database), saved on the services'
        // register window.
        const auto stopa = [](const char* oznaka) {
            return uprava()
                .ExecuteScalar("SELECT ID FROM PoreziNaDodanuVrijednostZaglavlja WHERE Oznaka = " +
                               lit(QString::fromLatin1(oznaka)))
                .toString();
        };
        framework::shellHooks().connMain = &korisnik->conn;
        testsupport::ScriptedDialogs prozor;
        prozor.allowUnscriptedNotices(true);
        pdv25 = stopa("PDV25");
        pdv0 = stopa("PDV0");
        pdv5 = stopa("PDV5");
        ASSERT_FALSE(pdv25.isEmpty() || pdv0.isEmpty() || pdv5.isEmpty());
        usluga5 = uslugaNaProzoru("Prodaja knjiga", pdv5, 105, fin.prihod, nep.prihod);
        // A rate the posting rules have no VAT account for: no installation ships one, so the
        // administrator enters it, with its rate from 2013, in the VAT register.
        pdv8 = porezURegistru("T8", "Test 8", 8);
        usluga8 = uslugaNaProzoru("Ulaznica", pdv8, 108, fin.prihod, nep.prihod);
        usluga25 = uslugaNaProzoru("Najam dvorane", pdv25, 12.3456, fin.prihod, nep.prihod);
        usluga0 = uslugaNaProzoru("Članarina", pdv0, 100, fin.prihod, nep.prihod);
        uslugaTrosak = uslugaNaProzoru("Uredski materijal", pdv25, 0, fin.trosak, nep.trosak);
        // The shipped receipt and payment documents and main cash desk; a second cash desk the
        // administrator adds in the cash desks' register.
        uplatnica = isporuceni("BlagajnaDokumenti", "Naziv = 'Uplatnica' AND Dugovno = 1");
        isplatnica = isporuceni("BlagajnaDokumenti", "Naziv = 'Isplatnica' AND Potrazno = 1");
        glavna = isporuceni("BlagajnaVrste", "Naziv = 'Glavna blagajna'");
        druga = vrstaBlagajneURegistru("Druga");
        // The cashier's settings on their window: the posting year and the main cash desk, and in each
        // ledger the cash debit, the VAT accounts of 13/25/5 % on the credit and the cash desk's IRA
        // book.
        postavkeNaProzoru([](ledger::blagajna::TfrmBlagajnaPostavke& f) {
            const auto izaberi = [&f](const QString& polje, const QString& id) {
                auto* c = f.findChild<QComboBox*>(polje);
                ASSERT_TRUE(c) << polje.toStdString();
                const int i = c->findData(id);
                ASSERT_GT(i, 0) << polje.toStdString();
                c->setCurrentIndex(i);
            };
            const auto oznaci = [&f](const QString& ime) {
                auto* b = f.findChild<QAbstractButton*>(ime);
                ASSERT_TRUE(b) << ime.toStdString();
                b->setChecked(true);
            };
            f.findChild<QLineEdit*>("Godina")->setText("2026");
            izaberi("DefBlagajnaID", glavna);
            for (const Knjiga* k : {&fin, &nep}) {
                const bool financijsko = k == &fin;
                const QString n = financijsko ? QString() : QStringLiteral("Neprofitno");
                const QString konto = financijsko ? QStringLiteral("Konto") : QString();
                const QString kontoPoslije = financijsko ? QString() : QStringLiteral("Konto");
                izaberi(n + "PravilaKnjizenjaDokumentID", k->dokument);
                izaberi(financijsko ? QStringLiteral("PravilaKnjizenjaKontoUkupnoID")
                                    : QStringLiteral("NeprofitnoPravilaKnjizenjaUkupnoKontoID"),
                        k->blagajna);
                oznaci(n + "PravilaKnjizenjaUkupnoDugovna");
                const QString pdv[][2] = {{"PDV10", k->pdv13}, {"PDV22", k->pdv25}, {"PDV23", k->pdv5}};
                for (const auto& [oznaka, id] : pdv) {
                    izaberi(n + "PravilaKnjizenja" + konto + oznaka + kontoPoslije + "ID", id);
                    oznaci(financijsko ? "rbFinancijsko" + oznaka + "Potrazna"
                                       : "rbNeprofitnoPravilaKnjizenja" + oznaka + "StranaPotrazna");
                }
                f.findChild<QLineEdit*>(n + "PravilaKnjizenjaOpis")
                    ->setText(financijsko ? QStringLiteral("Blagajna") : QStringLiteral("Blagajna udruge"));
                izaberi(financijsko ? QStringLiteral("PravilaKnjizenjaKnjigaID")
                                    : QStringLiteral("NeprofitnoPravilaKnjizenjaKnjigaIRAID"),
                        knjiga);
            }
        });
        framework::shellHooks().connMain = &db();
    }
    static void TearDownTestSuite() {
        delete korisnik;
        korisnik = nullptr;
    }

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &korisnik->conn;
        framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& kolona) {
            return kolona == "ID" ? ro : QString();
        };
        ASSERT_TRUE(program.isValid());
        QDir(program.path()).mkdir("izvjestaji");
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        env.programFolder = program.path() + "/";
        env.userName = korisnik->ime;
        env.connection = &korisnik->conn;
        env.currentEntityId = [this] { return ro; };
        env.openMdiForm = [this](QWidget* w) { prozori.emplace_back(w); };
        seam.allowUnscriptedNotices(true);
    }
    void TearDown() override {
        prozori.clear();
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &db();
    }

    // A business entity of the form (a legal person unless it is a non-profit organisation).
    static QString subjekt(const QString& naziv, const QString& oblik) {
        return upravin(
            "INSERT INTO RadneOrganizacije (Naziv, PravnaOsoba, OblikRadneOrganizacijeID) VALUES (" +
            lit(naziv) + ", 1, " + lit(isporuceni("ObliciRadnihOrganizacija", "Naziv = " + lit(oblik))) +
            ")");
    }

    // The posting dialog as the bookkeeper fills it: the period and the posting date, then "Potvrdi".
    std::unique_ptr<TfrmBlagajnaKnjizenjeBlagajne> proknjizi(const QDateTime& od, const QDateTime& doDana,
                                                             const QDateTime& naDatum) {
        auto d = std::make_unique<TfrmBlagajnaKnjizenjeBlagajne>(nullptr);
        d->RunCreate();
        d->show();
        d->dtpOdDatuma->SetDate(od);
        d->dtpDoDatuma->SetDate(doDana);
        d->dtpNaDatum->SetDate(naDatum);
        seam.clear();
        d->btnPotvrdi->click();
        return d;
    }

    std::unique_ptr<TfrmBlagajnaKnjizenje> otvoriKnjizenje(const QString& blagajna) {
        auto f =
            std::make_unique<TfrmBlagajnaKnjizenje>(nullptr, QStringLiteral("Glavna blagajna"), blagajna);
        f->RunCreate();
        f->show();
        return f;
    }

    // A voucher entered on the form: the header, then its items (service, quantity; a price
    // other than the service's when given).
    struct Stavka {
        QString usluga;
        double kolicina;
        const char* cijena = nullptr;
    };
    int unesi(TfrmBlagajnaKnjizenje& f, const QString& dokument, const QDateTime& datum,
              std::vector<Stavka> stavke, const QString& napomena = {}) {
        f.qZaglavlja->Append();
        f.qZaglavlja->FieldByName("DokumentID").SetAsString(dokument);
        f.qZaglavlja->FieldByName("Datum").SetAsDateTime(datum);
        if (!napomena.isEmpty())
            f.qZaglavlja->FieldByName("Napomena").SetAsString(napomena);
        const int broj = f.qZaglavlja->FieldByName("Broj").AsInteger();
        f.qZaglavlja->Post();
        for (const Stavka& s : stavke) {
            // After a new header the form already stands on its first new item.
            if (f.qStavke->State() != ado::dsInsert)
                f.qStavke->Append();
            f.qStavke->FieldByName("UslugaID").SetAsString(s.usluga);
            if (s.cijena)
                f.qStavke->FieldByName("Cijena").SetAsCurrency(*rtl::Currency::parse(s.cijena));
            f.qStavke->FieldByName("Kolicina").SetAsCurrency(rtl::Currency::fromDouble(s.kolicina));
            f.qStavke->Post();
        }
        if (ado::InEditModes(f.qStavke->State()))
            f.qStavke->Cancel();
        return broj;
    }

    QString stranica() {
        QFile file(framework::izvjestaj::reportEnvironment().reportFile(false));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return framework::izvjestaj::fromCp1250(file.readAll());
    }

    struct Knjiga {
        QString blagajna, prihod, trosak, pdv13, pdv25, pdv5, dokument;
    };
    static inline KorisnikBlagajne* korisnik = nullptr;
    static inline Knjiga fin, nep;
    static inline QString knjiga, pdv25, pdv5, pdv8, pdv0, usluga25, usluga5, usluga8, usluga0, uslugaTrosak,
        uplatnica, isplatnica, glavna, druga;
    QString ro;
    QTemporaryDir program;
    testsupport::ScriptedDialogs seam;
    std::vector<std::unique_ptr<QWidget>> prozori;
};

// Hand-worked: receipts 125,00 at 25 % and 100,00 at 0 % on the "BLA" account, a payment of
// 40,00 on the expense account, posted on 1.6.2026 by the rule without "ND".
const struct {
    const char* konto;
    const char* dugovni;
    const char* potrazni;
} kTemeljnica[] = {
    {"1020", "225", "40"}, // cash: receipts debit, payments credit
    {"4100", "40", "0"},   // the payment's service account at the gross amount
    {"7600", "0", "200"},  // receipts' account at the net amount (125 / 1,25 + 100)
    {"2400", "0", "25"},   // VAT of the 25 % receipts on the shipped account of 25 %
};

} // namespace

TEST_F(Blagajna, VouchersAreNumberedPerCashDeskAndDocumentAndRefuseATakenNumber) {
    ro = subjekt("Test blagajna brojevi", "Poduzeće");
    auto f = otvoriKnjizenje("Glavna blagajna");
    ASSERT_TRUE(f->qZaglavlja->Active()) << seam.lastText().toStdString();
    EXPECT_EQ(f->cmbFilter->currentText(), "Glavna blagajna");
    // Receipts and payments have their own sequences; the item amount is price times quantity.
    EXPECT_EQ(unesi(*f, uplatnica, dan(2026, 3, 2), {{usluga25, 3}}), 1);
    EXPECT_EQ(tekst("SELECT Iznos FROM BlagajnaStavke WHERE ZaglavljeID = " +
                    lit(f->qZaglavlja->FieldByName("ID").AsString())),
              "37.0400"); // 12,3456 x 3
    EXPECT_EQ(tekst("SELECT PorezNaDodanuVrijednostPosto FROM BlagajnaStavke WHERE ZaglavljeID = " +
                    lit(f->qZaglavlja->FieldByName("ID").AsString())),
              "25.000000");
    EXPECT_EQ(unesi(*f, isplatnica, dan(2026, 3, 2), {{uslugaTrosak, 1, "10.005"}}), 1);
    EXPECT_EQ(unesi(*f, uplatnica, dan(2026, 3, 3), {}), 2);
    EXPECT_EQ(tekst("SELECT string_agg(Iznos::text, ' ' ORDER BY Iznos) FROM BlagajnaStavke s JOIN "
                    "BlagajnaZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.RadnaOrganizacijaID = " +
                    lit(ro)),
              "10.0100 37.0400");
    f->btnZaglavljaClick();
    EXPECT_EQ(f->lblSaldo->text(), "Saldo: 27,03");

    // Another cash desk starts its own sequence.
    auto druga2 = otvoriKnjizenje("Druga");
    EXPECT_EQ(unesi(*druga2, uplatnica, dan(2026, 3, 2), {}), 1);

    // A number taken in the sequence is refused, and so is a date outside the posting year.
    f->qZaglavlja->Append();
    f->qZaglavlja->FieldByName("DokumentID").SetAsString(uplatnica);
    f->qZaglavlja->FieldByName("Broj").SetAsInteger(2);
    seam.clear();
    f->dbnZaglavljaPC->Button(framework::nbPost)->click();
    EXPECT_EQ(seam.lastText(), "Već postoji zaglavlje s tim brojem.");
    EXPECT_EQ(f->qZaglavlja->State(), ado::dsInsert);
    f->qZaglavlja->FieldByName("Datum").SetAsDateTime(dan(2025, 12, 31));
    f->qZaglavlja->FieldByName("Broj").SetAsInteger(7);
    f->dbnZaglavljaPC->Button(framework::nbPost)->click();
    EXPECT_EQ(seam.lastText(), "Datum je izvan perioda.");
    f->qZaglavlja->Cancel();
    EXPECT_EQ(tekst("SELECT COUNT(*) FROM BlagajnaZaglavlja WHERE RadnaOrganizacijaID = " + lit(ro)), "4");
}

// An item line the cashier saves with "Potvrdi": a price typed without a service is refused with a
// message (the line stays for the service to be chosen, nothing is saved), the empty line the form
// offers is left out without a word, and the same line with its service chosen is saved: 125,00 x 1.
TEST_F(Blagajna, AnItemWithAPriceButNoServiceIsRefusedWithAMessageAndTheEmptyLineIsLeftOut) {
    ro = subjekt("Test blagajna stavka bez usluge", "Poduzeće");
    auto f = otvoriKnjizenje("Glavna blagajna");
    unesi(*f, uplatnica, dan(2026, 4, 1), {});
    const QString stavke = "SELECT string_agg(Iznos::text, ' ') FROM BlagajnaStavke WHERE ZaglavljeID = " +
                           lit(f->qZaglavlja->FieldByName("ID").AsString());
    f->qStavke->Append();
    seam.clear();
    f->dbnStavkePC->Button(framework::nbPost)->click();
    EXPECT_EQ(seam.lastText(), "");
    EXPECT_EQ(f->qStavke->State(), ado::dsBrowse);

    f->qStavke->Append();
    f->qStavke->FieldByName("Opis").SetAsString("Prodaja robe");
    f->qStavke->FieldByName("Cijena").SetAsCurrency(rtl::Currency::fromInt(125));
    f->dbnStavkePC->Button(framework::nbPost)->click();
    EXPECT_EQ(seam.lastText(), "Niste odabrali uslugu stavke.");
    EXPECT_EQ(f->qStavke->State(), ado::dsInsert);
    EXPECT_EQ(tekst(stavke), "");

    f->qStavke->FieldByName("UslugaID").SetAsString(usluga25);
    f->qStavke->FieldByName("Cijena").SetAsCurrency(rtl::Currency::fromInt(125));
    f->dbnStavkePC->Button(framework::nbPost)->click();
    EXPECT_EQ(f->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(tekst(stavke), "125.0000");
}

TEST_F(Blagajna, CashReportOfADayCarriesTheStateFromTheStartOfTheYear) {
    ro = subjekt("Test blagajna izvještaj", "Poduzeće");
    auto f = otvoriKnjizenje("Glavna blagajna");
    unesi(*f, uplatnica, dan(2026, 1, 10), {{usluga0, 1}});                     // 100,00 before the day
    unesi(*f, isplatnica, dan(2026, 2, 1), {{uslugaTrosak, 1, "30"}});          // 30,00 before the day
    unesi(*f, uplatnica, dan(2026, 2, 5), {{usluga25, 1, "50"}, {usluga0, 1}}); // the day: 50 + 100
    unesi(*f, isplatnica, dan(2026, 2, 5), {{uslugaTrosak, 1, "20"}});
    unesi(*f, uplatnica, dan(2026, 2, 6), {{usluga25, 1, "999"}}); // after the day

    ledger::blagajna::TfrmBlagajnaIspisBlagajnickiIzvjestaj d(nullptr, false);
    d.RunCreate();
    d.show();
    EXPECT_EQ(d.leBlagajna->currentText(), "Glavna blagajna"); // the user's default cash desk
    d.dtpOdDatuma->SetDate(dan(2026, 2, 5));
    d.dtpDoDatuma->SetDate(dan(2026, 2, 5));
    d.btnPrikazi->click();
    ASSERT_EQ(prozori.size(), 1u) << seam.lastText().toStdString();
    const QString html = stranica();
    // One row per item of the day, receipts before payments; a payment shows 0,00 as receipt.
    QStringList redovi;
    const QRegularExpression red(
        "<tr><td>05\\.02\\.2026</td><td>([^<]*)</td><td align=\"right\">(\\d+)</td><td>"
        "([^<]*)</td><td>([^<]*)</td><td>[^<]*</td><td align=\"right\">([^<]*)</td><td "
        "align=\"right\">([^<]*)</td></tr>");
    for (auto it = red.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        redovi << QStringList{m.captured(1), m.captured(2), m.captured(3),
                              m.captured(4), m.captured(5), m.captured(6)}
                      .join('|');
    }
    EXPECT_EQ(redovi, (QStringList{"Uplatnica|2|7600|Najam dvorane|50,00|0,00",
                                   "Uplatnica|2|7600|Članarina|100,00|0,00",
                                   "Isplatnica|2|4100|Uredski materijal|0,00|20,00"}));
    auto zbroj = [&html](const QString& natpis) {
        const QRegularExpression r("<b>" + QRegularExpression::escape(natpis) +
                                   "</b></td>((?:<td[^>]*>[^<]*</td>)+)</tr>");
        const auto m = r.match(html);
        return QString(m.captured(1)).remove(QRegularExpression("<[^>]*>"));
    };
    // Hand-worked: turnover 150 / 20, before the day 100 / 30.
    EXPECT_EQ(zbroj("Promet blagajne:"), "150,0020,00");
    EXPECT_EQ(zbroj("Prethodno stanje:"), "100,0030,00");
    EXPECT_EQ(zbroj("STANJE:"), "250,0050,00");
    EXPECT_EQ(zbroj("PRETHODNI SALDO:"), "70,00");
    EXPECT_EQ(zbroj("SALDO:"), "200,00");
}

TEST_F(Blagajna, PeriodIsPostedIntoTheGeneralLedgerOnceWithItsVatBookRowAndLinks) {
    ro = subjekt("Test blagajna knjiženje", "Poduzeće");
    auto f = otvoriKnjizenje("Glavna blagajna");
    unesi(*f, uplatnica, dan(2026, 5, 4), {{usluga25, 1, "125"}});
    unesi(*f, uplatnica, dan(2026, 5, 20), {{usluga0, 1}});
    auto druga2 = otvoriKnjizenje("Druga");
    unesi(*druga2, isplatnica, dan(2026, 5, 25), {{uslugaTrosak, 1, "40"}});
    unesi(*druga2, isplatnica, dan(2026, 6, 2), {{uslugaTrosak, 1, "999"}}); // after the period

    auto knjizi = [this](bool ocekujeTemeljnicu) {
        const auto d = proknjizi(dan(2026, 5, 1), dan(2026, 5, 31), dan(2026, 6, 1));
        EXPECT_EQ(d->windowTitle(), "Blagajna - Knjiženje u Financijsko knjigovodstvo");
        EXPECT_EQ(seam.lastText(),
                  ocekujeTemeljnicu ? "Knjiženje je završeno!" : "Nema podataka za knjiženje!");
        return d->zadnjeKnjizenje;
    };
    const auto r = knjizi(true);
    ASSERT_FALSE(r.ZaglavljeID.isEmpty());
    EXPECT_EQ(r.Broj, 1);
    EXPECT_EQ(
        tekst("SELECT concat_ws('|', Broj, Datum::date, Dugovni, Potrazni) FROM FinancijskoZaglavlja WHERE "
              "ID = " +
              lit(r.ZaglavljeID)),
        "1|2026-06-01|265.0000|265.0000");
    ado::TADOQuery q;
    q.SetConnection(&db());
    q.SQL.SetText("SELECT k.Konto, s.Dugovni, s.Potrazni, s.Opis, s.RedniBroj FROM FinancijskoStavke s JOIN "
                  "KontniPlan k ON k.ID = s.KontoID WHERE s.ZaglavljeID = " +
                  lit(r.ZaglavljeID) + " ORDER BY s.RedniBroj");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 4);
    // The cash item first, the VAT item last; the account items between them.
    QStringList nadjeno;
    for (; !q.Eof(); q.Next()) {
        EXPECT_EQ(q.FieldByName("Opis").AsString(), "Blagajna");
        nadjeno << q.FieldByName("Konto").AsString() + " " + q.FieldByName("Dugovni").AsString() + " " +
                       q.FieldByName("Potrazni").AsString();
    }
    EXPECT_TRUE(nadjeno.first().startsWith("1020 "));
    EXPECT_TRUE(nadjeno.last().startsWith("2400 "));
    nadjeno.sort();
    QStringList ocekivano;
    for (const auto& s : kTemeljnica)
        ocekivano << QString("%1 %2 %3").arg(s.konto, s.dugovni, s.potrazni);
    ocekivano.sort();
    EXPECT_EQ(nadjeno, ocekivano);
    // The IRA row of the receipts' account: without ND the 0 % receipts count as bases at 25 %.
    EXPECT_EQ(
        tekst(
            "SELECT concat_ws('|', i.KnjigaID = " + lit(knjiga) +
            ", i.DatumDokumenta::date, i.DatumValute::date, i.VrijednostIsporuke0, i.Osnovica25, i.Porez25, "
            "i.UkupanIznos) FROM FinancijskoIRA i JOIN FinancijskoStavke s ON s.ID = i.StavkaID WHERE "
            "s.ZaglavljeID = " +
            lit(r.ZaglavljeID)),
        "t|2026-06-01|2026-06-16|0.0000|200.0000|50.0000|250.0000");
    // Every voucher of the period, of both cash desks, is linked; the later one is not.
    EXPECT_EQ(tekst("SELECT COUNT(*) FROM BlagajnaFinancijsko v JOIN BlagajnaZaglavlja z ON z.ID = "
                    "v.BlagajnaZaglavljeID WHERE v.FinancijskoZaglavljeID = " +
                    lit(r.ZaglavljeID) + " AND z.RadnaOrganizacijaID = " + lit(ro) +
                    " AND v.Datum = current_date"),
              "3");
    EXPECT_EQ(r.Vezanih, 3);
    EXPECT_EQ(prozori.size(), 1u); // the print of the posted voucher

    // A second run over the period finds nothing and writes nothing.
    const QString prije = tekst("SELECT COUNT(*) FROM FinancijskoZaglavlja") + "/" +
                          tekst("SELECT COUNT(*) FROM FinancijskoStavke") + "/" +
                          tekst("SELECT COUNT(*) FROM BlagajnaFinancijsko");
    EXPECT_TRUE(knjizi(false).ZaglavljeID.isEmpty());
    EXPECT_EQ(tekst("SELECT COUNT(*) FROM FinancijskoZaglavlja") + "/" +
                  tekst("SELECT COUNT(*) FROM FinancijskoStavke") + "/" +
                  tekst("SELECT COUNT(*) FROM BlagajnaFinancijsko"),
              prije);
    // The non-profit ledger's links are apart: none was written.
    EXPECT_EQ(tekst("SELECT COUNT(*) FROM BlagajnaNeprofitno v JOIN BlagajnaZaglavlja z ON z.ID = "
                    "v.BlagajnaZaglavljeID WHERE z.RadnaOrganizacijaID = " +
                    lit(ro)),
              "0");
}

// A cashier who never set his cash desk's rules: his first opening of the settings window shows the
// rules a new user's row is made with on the shipped chart (the cash desk's voucher kind, the cash on
// 1020 debited, the VAT of 13 % on 2401, of 25 % on 2400 and of 5 % on 2402 credited, the main
// output-VAT book), and his receipt posts by them with nothing typed but the year. Hand-worked: 125,00
// at 25 % is 100,00 + 25,00: 1020 debit 125,00, the service's account credit 100,00, 2400 credit
// 25,00; the book row base 100,00, VAT 25,00, total 125,00.
TEST_F(Blagajna, ANewCashiersRulesAreTheShippedChartsAndPostAReceipt) {
    KorisnikBlagajne novi("novi_blagajnik");
    for (const char* modul : {"Glavna blagajna", "Financijsko knjigovodstvo"})
        for (const char* pravo : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
            testsupport::dajPravoModulaKorisniku(novi.ime, QString::fromUtf8(modul),
                                                 QString::fromLatin1(pravo));
    testsupport::postaviRazdobljeKnjizenja(novi.conn);
    framework::shellHooks().connMain = &novi.conn;
    EXPECT_EQ(tekst("SELECT count(*) FROM BlagajnaPostavke WHERE UserID = " + QString::number(novi.uid)),
              "0");
    postavkeNaProzoru([](ledger::blagajna::TfrmBlagajnaPostavke& f) {
        const std::pair<const char*, const char*> predlozeno[] = {
            {"PravilaKnjizenjaDokumentID", "Blagajna"},
            {"PravilaKnjizenjaKontoUkupnoID", "1020 - Blagajna"},
            {"PravilaKnjizenjaKontoPDV10ID", "2401 - Obveza za PDV 13%"},
            {"PravilaKnjizenjaKontoPDV22ID", "2400 - Obveza za PDV 25%"},
            {"PravilaKnjizenjaKontoPDV23ID", "2402 - Obveza za PDV 5%"},
            {"PravilaKnjizenjaKnjigaID", "Knjiga izlaznih računa"}};
        for (const auto& [polje, tekst] : predlozeno) {
            auto* c = f.findChild<QComboBox*>(QString::fromLatin1(polje));
            ASSERT_TRUE(c) << polje;
            EXPECT_EQ(c->currentText().toStdString(), tekst) << polje;
        }
        auto* dugovna = f.findChild<QAbstractButton*>("PravilaKnjizenjaUkupnoDugovna");
        ASSERT_TRUE(dugovna);
        EXPECT_TRUE(dugovna->isChecked());
        for (const char* strana :
             {"rbFinancijskoPDV10Potrazna", "rbFinancijskoPDV22Potrazna", "rbFinancijskoPDV23Potrazna"}) {
            auto* b = f.findChild<QAbstractButton*>(QString::fromLatin1(strana));
            ASSERT_TRUE(b) << strana;
            EXPECT_TRUE(b->isChecked()) << strana;
        }
        f.findChild<QLineEdit*>("Godina")->setText("2026");
    });
    ro = subjekt("Test novi blagajnik", "Poduzeće");
    auto f = otvoriKnjizenje("Glavna blagajna");
    unesi(*f, uplatnica, dan(2026, 7, 6), {{usluga25, 1, "125"}});
    const auto d = proknjizi(dan(2026, 7, 1), dan(2026, 7, 31), dan(2026, 7, 31));
    EXPECT_EQ(seam.lastText(), "Knjiženje je završeno!");
    const QString z = d->zadnjeKnjizenje.ZaglavljeID;
    ASSERT_FALSE(z.isEmpty());
    EXPECT_EQ(
        tekst("SELECT string_agg(k.Konto || ' ' || s.Dugovni || ' ' || s.Potrazni, ', ' ORDER BY k.Konto) "
              "FROM FinancijskoStavke s JOIN KontniPlan k ON k.ID = s.KontoID WHERE s.ZaglavljeID = " +
              lit(z)),
        "1020 125.0000 0.0000, 2400 0.0000 25.0000, 7600 0.0000 100.0000");
    EXPECT_EQ(
        tekst("SELECT concat_ws('|', k.Naziv, i.Osnovica25, i.Porez25, i.UkupanIznos) FROM FinancijskoIRA "
              "i JOIN FinancijskoStavke s ON s.ID = i.StavkaID JOIN PorezneKnjige k ON k.ID = i.KnjigaID "
              "WHERE s.ZaglavljeID = " +
              lit(z)),
        "Knjiga izlaznih računa|100.0000|25.0000|125.0000");
}

TEST_F(Blagajna, ReceiptsAtFivePerCentPostTheirVatAndTheirVatBookRow) {
    ro = subjekt("Test blagajna 5 posto", "Poduzeće");
    auto f = otvoriKnjizenje("Glavna blagajna");
    unesi(*f, uplatnica, dan(2026, 9, 3), {{usluga5, 1}});
    const auto d = proknjizi(dan(2026, 9, 1), dan(2026, 9, 30), dan(2026, 9, 30));
    const QString z = d->zadnjeKnjizenje.ZaglavljeID;
    ASSERT_FALSE(z.isEmpty()) << seam.lastText().toStdString();
    // Hand-worked: 105,00 at 5 % is 100,00 of base and 5,00 of VAT; the VAT goes to the third
    // VAT account and the voucher balances.
    EXPECT_EQ(
        tekst(
            "SELECT string_agg(k.Konto || ' ' || s.Dugovni || ' ' || s.Potrazni, ', ' ORDER BY s.RedniBroj) "
            "FROM FinancijskoStavke s JOIN KontniPlan k ON k.ID = s.KontoID WHERE s.ZaglavljeID = " +
            lit(z)),
        "1020 105.0000 0.0000, 7600 0.0000 100.0000, 2402 0.0000 5.0000");
    EXPECT_EQ(
        tekst("SELECT concat_ws('|', Dugovni, Potrazni) FROM FinancijskoZaglavlja WHERE ID = " + lit(z)),
        "105.0000|105.0000");
    EXPECT_EQ(
        tekst("SELECT concat_ws('|', i.Osnovica5, i.Porez5, i.Osnovica25, i.Porez25, i.UkupanIznos) FROM "
              "FinancijskoIRA i JOIN FinancijskoStavke s ON s.ID = i.StavkaID WHERE s.ZaglavljeID = " +
              lit(z)),
        "100.0000|5.0000|0.0000|0.0000|105.0000");
}

// A service sold for cash on the shipped chart's 7510, which is not marked "BLA" (the shipped
// cash-sales revenue 7600 is): the voucher posts and balances, but the book takes no row of it, so
// the posting names the account, the cash voucher and what to set. Hand-worked: 125,00 at 25 % is
// 100,00 + 25,00; 1020 debit 125,00 + 300,00 (cash from the bank at 0 % on 1000, not a sale, not
// named), 7510 credit 100,00, 1000 credit 300,00, the cashier's 25 % VAT account 2400 credit 25,00.
TEST_F(Blagajna, ReceiptsWithVatOnAnAccountNotMarkedForTheBookAreNamedWithWhatToSet) {
    ro = subjekt("Test blagajna bez oznake", "Poduzeće");
    const QString usluge = tekst("SELECT ID FROM KontniPlan WHERE Konto = '7510'");
    const QString ziro = tekst("SELECT ID FROM KontniPlan WHERE Konto = '1000'");
    ASSERT_FALSE(usluge.isEmpty() || ziro.isEmpty()) << "the shipped chart has 7510 and 1000";
    ASSERT_EQ(tekst("SELECT ISNULL(o.Naziv, '') FROM KontniPlan k LEFT JOIN OpisiKonta o ON o.ID = "
                    "k.OpisKontaID WHERE k.ID = " +
                    lit(usluge)),
              "");
    framework::shellHooks().connMain = &korisnik->conn;
    const QString servis = uslugaNaProzoru("Servis bicikla", pdv25, 125, usluge, nep.prihod);
    const QString polog = uslugaNaProzoru("Polog s banke", pdv0, 300, ziro, nep.blagajna);
    ASSERT_FALSE(servis.isEmpty() || polog.isEmpty());
    auto f = otvoriKnjizenje("Glavna blagajna");
    const int servisBroj = unesi(*f, uplatnica, dan(2026, 8, 3), {{servis, 1}});
    unesi(*f, uplatnica, dan(2026, 8, 4), {{polog, 1}});
    const auto d = proknjizi(dan(2026, 8, 1), dan(2026, 8, 31), dan(2026, 8, 31));
    const auto& r = d->zadnjeKnjizenje;
    ASSERT_FALSE(r.ZaglavljeID.isEmpty()) << seam.lastText().toStdString();
    EXPECT_EQ(
        tekst("SELECT string_agg(k.Konto || ' ' || s.Dugovni || ' ' || s.Potrazni, ', ' ORDER BY k.Konto) "
              "FROM FinancijskoStavke s JOIN KontniPlan k ON k.ID = s.KontoID WHERE s.ZaglavljeID = " +
              lit(r.ZaglavljeID)),
        "1000 0.0000 300.0000, 1020 425.0000 0.0000, 2400 0.0000 25.0000, 7510 0.0000 100.0000");
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoIRA i JOIN FinancijskoStavke s ON s.ID = i.StavkaID "
                    "WHERE s.ZaglavljeID = " +
                    lit(r.ZaglavljeID)),
              "0");
    const QString ocekivano =
        QStringLiteral(
            "PDV ovih uplata nije upisan u knjigu izlaznih računa, pa ga prijava PDV-a neće "
            "sadržavati: konto usluge nije označen opisom \"BLA\".\r\nKonto 7510: Uplatnica %1 "
            "(Glavna blagajna, 03.08.2026.)\r\nU kontnom planu financijskog knjigovodstva upišite tom kontu "
            "opis \"BLA\" (polje \"Opis:\"), zatim obrišite temeljnicu br. %2 i ponovno "
            "proknjižite blagajnu.")
            .arg(servisBroj)
            .arg(r.Broj);
    EXPECT_EQ(r.Upozorenje, ocekivano);
    // The dialog says it after its word that the posting is done.
    QStringList poruke;
    for (const auto& p : seam.shown())
        poruke << p.text;
    EXPECT_EQ(poruke.mid(poruke.size() - 2), QStringList({"Knjiženje je završeno!", ocekivano}));
}

TEST_F(Blagajna, RoundingCentsOfTheAccountItemsLeaveTheVoucherBalanced) {
    // Hand-worked. Receipts 2,03 on 7600 and 1,03 on 4100, both at 25 %: cash 3,06; nets
    // 2,03 / 1,25 = 1,624 -> 1,62 and 1,03 / 1,25 = 0,824 -> 0,82; VAT 3,06 x 0,2 = 0,612 -> 0,61.
    // The credits add up to 3,05: the cent left over goes to the largest account item, the cash
    // and the VAT stay as they are.
    // With 108,00 at 8 % on 7600 as well (a rate without a VAT account): cash 111,06; 7600 nets
    // 1,624 + 100 = 101,624 -> 101,62; the 8,00 of VAT has no item, so only the cent moves
    // (111,06 - 101,62 - 0,82 - 0,61 - 8,00 = 0,01) and the voucher stays 8,00 short, as before,
    // instead of crediting that VAT to the revenue.
    const struct {
        const char* naziv;
        bool osamPosto;
        const char* stavke;
        const char* strane;
    } slucajevi[] = {
        {"Test blagajna zaokruženje", false,
         "1020 3.0600 0.0000, 2400 0.0000 0.6100, 4100 0.0000 0.8200, 7600 0.0000 1.6300", "3.0600|3.0600"},
        {"Test blagajna zaokruženje 8 posto", true,
         "1020 111.0600 0.0000, 2400 0.0000 0.6100, 4100 0.0000 0.8200, 7600 0.0000 101.6300",
         "111.0600|103.0600"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        ro = subjekt(c.naziv, "Poduzeće");
        auto f = otvoriKnjizenje("Glavna blagajna");
        std::vector<Stavka> stavke{{usluga25, 1, "2.03"}, {uslugaTrosak, 1, "1.03"}};
        if (c.osamPosto)
            stavke.push_back({usluga8, 1});
        unesi(*f, uplatnica, dan(2026, 10, 5), stavke);
        const auto d = proknjizi(dan(2026, 10, 1), dan(2026, 10, 31), dan(2026, 10, 31));
        const QString z = d->zadnjeKnjizenje.ZaglavljeID;
        ASSERT_FALSE(z.isEmpty()) << seam.lastText().toStdString();
        EXPECT_EQ(tekst("SELECT string_agg(k.Konto || ' ' || s.Dugovni || ' ' || s.Potrazni, ', ' ORDER BY "
                        "k.Konto) FROM FinancijskoStavke s JOIN KontniPlan k ON k.ID = s.KontoID WHERE "
                        "s.ZaglavljeID = " +
                        lit(z)),
                  QString::fromUtf8(c.stavke));
        EXPECT_EQ(
            tekst("SELECT concat_ws('|', Dugovni, Potrazni) FROM FinancijskoZaglavlja WHERE ID = " + lit(z)),
            QString::fromUtf8(c.strane));
    }
}

TEST_F(Blagajna, NonProfitEntityPostsIntoTheNonProfitLedger) {
    ro = subjekt("Test udruga", "Neprofitna organizacija");
    auto f = otvoriKnjizenje("Glavna blagajna");
    unesi(*f, uplatnica, dan(2026, 7, 1), {{usluga25, 1, "125"}});
    const auto d = proknjizi(dan(2026, 7, 1), dan(2026, 7, 31), dan(2026, 7, 31));
    EXPECT_EQ(d->windowTitle(), "Blagajna - Knjiženje u Neprofitno knjigovodstvo");
    const QString z = d->zadnjeKnjizenje.ZaglavljeID;
    ASSERT_FALSE(z.isEmpty()) << seam.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT concat_ws('|', Broj, Dugovni, Potrazni, RadnaOrganizacijaID = " + lit(ro) +
                    ") FROM NeprofitnoZaglavlja WHERE ID = " + lit(z)),
              "1|125.0000|125.0000|t");
    EXPECT_EQ(
        tekst(
            "SELECT string_agg(k.Konto || ' ' || s.Dugovni || ' ' || s.Potrazni, ', ' ORDER BY s.RedniBroj) "
            "FROM NeprofitnoStavke s JOIN NeprofitnoKontniPlan k ON k.ID = s.KontoID WHERE s.ZaglavljeID = " +
            lit(z)),
        "1131 125.0000 0.0000, 3111 0.0000 100.0000, 2391 0.0000 25.0000");
    EXPECT_EQ(tekst("SELECT concat_ws('|', Osnovica25, Porez25, UkupanIznos) FROM NeprofitnoIRA i JOIN "
                    "NeprofitnoStavke s ON s.ID = i.StavkaID WHERE s.ZaglavljeID = " +
                    lit(z)),
              "100.0000|25.0000|125.0000");
    EXPECT_EQ(tekst("SELECT COUNT(*) FROM BlagajnaNeprofitno WHERE NeprofitnoZaglavljeID = " + lit(z)), "1");
    EXPECT_EQ(tekst("SELECT COUNT(*) FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = " + lit(ro)), "0");
}

// A service names its account in each ledger's chart. A run whose items name a service without an
// account in its ledger's chart is refused, the services named with the field to set, and writes
// nothing; once the account is picked on the services' register window, whose list for a ledger
// holds that ledger's chart alone, the same run posts the service on it.
TEST_F(Blagajna, AServiceWithoutAnAccountInItsLedgersChartRefusesThePostingUntilItIsSet) {
    const auto usluga = [](const QString& naziv, const QString& stupac, const QString& konto) {
        return upravin("INSERT INTO BlagajnaUsluge (Naziv, PorezNaDodanuVrijednostID, Cijena, " + stupac +
                       ") VALUES (" + lit(naziv) + ", " + lit(pdv0) + ", 10, " + lit(konto) + ")");
    };
    const QString kotizacija = usluga("Kotizacija", "KontoID", fin.prihod);
    const QString upisnina = usluga("Upisnina", "KontoID", fin.prihod);
    const QString najam = usluga("Najam opreme", "KontoID", fin.prihod);
    const QString donacija = usluga("Donacija", "NeprofitnoKontoID", nep.prihod);
    const struct {
        const char* subjekt;
        const char* oblik;
        QStringList usluge;
        const char* polje; // the register's field of the ledger
        const Knjiga& knjiga;
        const Knjiga& druga; // the other ledger, whose account the list does not hold
        const char* stavke;  // the ledger's items
        const char* poruka;
    } slucajevi[] = {
        {"Test udruga bez konta",
         "Neprofitna organizacija",
         {kotizacija},
         "NeprofitnoKontoID",
         nep,
         fin,
         "NeprofitnoStavke",
         "Usluga \"Kotizacija\" nema konto neprofitnog knjigovodstva.\r\nUpišite ga u Blagajna > Matični "
         "podaci > Usluge (polje \"Konto neprofitnog knjigovodstva\")."},
        {"Test udruga bez dva konta",
         "Neprofitna organizacija",
         {upisnina, najam},
         "NeprofitnoKontoID",
         nep,
         fin,
         "NeprofitnoStavke",
         "Usluge \"Najam opreme\", \"Upisnina\" nemaju konto neprofitnog knjigovodstva.\r\nUpišite ih u "
         "Blagajna > Matični podaci > Usluge (polje \"Konto neprofitnog knjigovodstva\")."},
        {"Test poduzeće bez konta",
         "Poduzeće",
         {donacija},
         "KontoID",
         fin,
         nep,
         "FinancijskoStavke",
         "Usluga \"Donacija\" nema konto financijskog knjigovodstva.\r\nUpišite ga u Blagajna > Matični "
         "podaci > Usluge (polje \"Konto\")."},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.subjekt);
        ro = subjekt(QString::fromUtf8(c.subjekt), QString::fromUtf8(c.oblik));
        auto f = otvoriKnjizenje("Glavna blagajna");
        std::vector<Stavka> stavke;
        for (const QString& u : c.usluge)
            stavke.push_back({u, 1});
        unesi(*f, uplatnica, dan(2026, 11, 3), stavke);
        const QString zapisano =
            "SELECT (SELECT count(*) FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = " + lit(ro) +
            ") + (SELECT count(*) FROM NeprofitnoZaglavlja WHERE RadnaOrganizacijaID = " + lit(ro) +
            ") + (SELECT count(*) FROM BlagajnaFinancijsko v JOIN BlagajnaZaglavlja z ON z.ID = "
            "v.BlagajnaZaglavljeID WHERE z.RadnaOrganizacijaID = " +
            lit(ro) +
            ") + (SELECT count(*) FROM BlagajnaNeprofitno v JOIN BlagajnaZaglavlja z ON z.ID = "
            "v.BlagajnaZaglavljeID WHERE z.RadnaOrganizacijaID = " +
            lit(ro) + ")";
        const auto odbijeno = proknjizi(dan(2026, 11, 1), dan(2026, 11, 30), dan(2026, 11, 30));
        EXPECT_EQ(seam.lastText(), QString::fromUtf8(c.poruka));
        EXPECT_TRUE(odbijeno->zadnjeKnjizenje.ZaglavljeID.isEmpty());
        EXPECT_EQ(tekst(zapisano), "0");

        // The account picked on the register window from its list.
        framework::FormRegistry registar;
        ledger::blagajna::registriraj(registar);
        std::unique_ptr<framework::TfrmInheritAzuriranje> r(qobject_cast<framework::TfrmInheritAzuriranje*>(
            registar.create("TfrmBlagajnaUsluge", nullptr, {.Modul = "Glavna blagajna"})));
        ASSERT_TRUE(r);
        r->show();
        auto* konto = r->findChild<framework::TKWLookupEdit*>(QStringLiteral("edt") + c.polje);
        ASSERT_TRUE(konto && konto->LookupDataSet);
        for (const QString& u : c.usluge) {
            ASSERT_TRUE(r->qMain->Locate("ID", u, {}));
            r->dbnCommand->Button(framework::nbEdit)->click();
            if (!konto->LookupDataSet->Active())
                konto->LookupDataSet->Open();
            EXPECT_FALSE(konto->LookupDataSet->Locate("ID", c.druga.prihod, {}));
            ASSERT_TRUE(konto->LookupDataSet->Locate("ID", c.knjiga.prihod, {}));
            r->qMain->FieldByName(c.polje).SetAsString(konto->LookupDataSet->FieldByName("ID").AsString());
            EXPECT_EQ(konto->text(), &c.knjiga == &nep ? "3111" : "7600");
            r->dbnPC->Button(framework::nbPost)->click();
            ASSERT_EQ(r->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
        }
        const auto d = proknjizi(dan(2026, 11, 1), dan(2026, 11, 30), dan(2026, 11, 30));
        const QString z = d->zadnjeKnjizenje.ZaglavljeID;
        ASSERT_FALSE(z.isEmpty()) << seam.lastText().toStdString();
        EXPECT_EQ(seam.lastText(), "Knjiženje je završeno!");
        // Hand-worked: 10,00 a service at 0 %, the cash on the debit, the revenue on its account.
        const QString prihod = QString::number(10 * c.usluge.size()) + ".0000";
        EXPECT_EQ(tekst("SELECT string_agg((s.KontoID = " + lit(c.knjiga.prihod) +
                        ")::text || ' ' || "
                        "s.Dugovni || ' ' || s.Potrazni, ', ' ORDER BY s.RedniBroj) FROM " +
                        QString::fromLatin1(c.stavke) + " s WHERE s.ZaglavljeID = " + lit(z) +
                        " AND s.KontoID <> " + lit(c.knjiga.blagajna)),
                  "true 0.0000 " + prihod);
    }
}

TEST_F(Blagajna, PostingIsRefusedForACraftsmanAndWithoutRules) {
    ro = upravin("INSERT INTO RadneOrganizacije (Naziv, PravnaOsoba) VALUES ('Test obrt', 0)");
    {
        TfrmBlagajnaKnjizenjeBlagajne d(nullptr);
        d.RunCreate();
        seam.clear();
        d.show();
        EXPECT_EQ(seam.lastText(),
                  "Nije moguće utvrditi vrstu knjigovodstva: poslovni subjekt nije označen kao pravna osoba, "
                  "a oblik mu "
                  "nije \"Neprofitna organizacija\".\r\nOznaku \"Pravna osoba\" i oblik subjekta postavlja "
                  "administrator u prozoru \"Poslovni subjekti\".");
    }
    ro = subjekt("Test bez pravila", "Poduzeće");
    auto f = otvoriKnjizenje("Glavna blagajna");
    unesi(*f, uplatnica, dan(2026, 8, 1), {{usluga25, 1, "10"}});
    // The cashier clears the rule's account of the total on the settings window.
    postavkeNaProzoru([](ledger::blagajna::TfrmBlagajnaPostavke& f) {
        f.findChild<QComboBox*>("PravilaKnjizenjaKontoUkupnoID")->setCurrentIndex(0);
    });
    const auto d = proknjizi(dan(2026, 8, 1), dan(2026, 8, 31), dan(2026, 8, 31));
    EXPECT_EQ(seam.lastText(),
              "Nisu definirana pravila knjiženja za financijsko knjigovodstvo!\r\nMatični podaci > Postavke");
    EXPECT_EQ(tekst("SELECT COUNT(*) FROM BlagajnaFinancijsko v JOIN BlagajnaZaglavlja z ON z.ID = "
                    "v.BlagajnaZaglavljeID WHERE z.RadnaOrganizacijaID = " +
                    lit(ro)),
              "0");
    postavkeNaProzoru([](ledger::blagajna::TfrmBlagajnaPostavke& f) {
        auto* c = f.findChild<QComboBox*>("PravilaKnjizenjaKontoUkupnoID");
        c->setCurrentIndex(c->findData(fin.blagajna));
    });
}

// A posted cash voucher stays as the ledger took it: the form refuses to change or delete it and
// its lines, and so does the database over a plain connection, which also keeps its link to the
// ledger voucher from being deleted or moved on its own. Deleting its ledger voucher (as
// the journal does) releases it in the same statement: it may be changed again, and the next run
// posts it anew.
TEST_F(Blagajna, APostedVoucherIsHeldUntilItsLedgerVoucherIsDeleted) {
    ro = subjekt("Test blagajna proknjižena", "Poduzeće");
    auto f = otvoriKnjizenje("Glavna blagajna");
    unesi(*f, uplatnica, dan(2026, 7, 6), {{usluga0, 1}});
    const QString z = f->qZaglavlja->FieldByName("ID").AsString();
    const auto r = proknjizi(dan(2026, 7, 1), dan(2026, 7, 31), dan(2026, 7, 31))->zadnjeKnjizenje;
    ASSERT_FALSE(r.ZaglavljeID.isEmpty()) << seam.lastText().toStdString();
    const QString mijenjati = "Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo.";
    const QString obrisati = "Dokument se ne može obrisati jer je proknjižen u financijsko knjigovodstvo.";

    // On the form.
    f->qZaglavlja->Requery();
    ASSERT_TRUE(f->qZaglavlja->Locate("ID", z, {}));
    const struct {
        const char* sto;
        std::function<void()> radnja;
        QString poruka;
    } naFormi[] = {
        {"header's date changed",
         [&] {
             f->qZaglavlja->Edit();
             f->qZaglavlja->FieldByName("Datum").SetAsDateTime(dan(2026, 7, 7));
             f->qZaglavlja->Post();
         },
         mijenjati},
        {"header's note changed with its description",
         [&] {
             f->qZaglavlja->Edit();
             f->qZaglavlja->FieldByName("Napomena").SetAsString("Predano");
             f->qZaglavlja->FieldByName("Opis1").SetAsString("Drugi opis");
             f->qZaglavlja->Post();
         },
         mijenjati},
        {"header deleted", [&] { f->qZaglavlja->Delete(); }, obrisati},
        {"line added", [&] { f->qStavke->Append(); }, mijenjati},
        {"line changed", [&] { f->qStavke->Edit(); }, mijenjati},
        {"line deleted", [&] { f->qStavke->Delete(); }, mijenjati},
    };
    for (const auto& c : naFormi) {
        seam.clear();
        try {
            c.radnja();
        } catch (const std::exception&) {
        }
        EXPECT_EQ(seam.lastText(), c.poruka) << c.sto;
        // A refused save leaves the header open for the user to cancel.
        if (ado::InEditModes(f->qZaglavlja->State()))
            f->qZaglavlja->Cancel();
        EXPECT_FALSE(ado::InEditModes(f->qStavke->State())) << c.sto;
    }
    EXPECT_EQ(tekst("SELECT Datum::date::text || ' ' || ISNULL(Napomena, '-') || ' ' || ISNULL(Opis1, '-') "
                    "FROM BlagajnaZaglavlja WHERE ID = " +
                    lit(z)),
              "2026-07-06 - -");
    // Its note alone is saved, as the database allows it.
    seam.clear();
    f->qZaglavlja->Edit();
    f->qZaglavlja->FieldByName("Napomena").SetAsString("Predano u banku");
    f->qZaglavlja->Post();
    EXPECT_EQ(f->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_TRUE(seam.shown().isEmpty()) << seam.lastText().toStdString();
    EXPECT_FALSE(ado::InEditModes(f->qStavke->State()));
    EXPECT_EQ(tekst("SELECT Napomena FROM BlagajnaZaglavlja WHERE ID = " + lit(z)), "Predano u banku");
    // Over a plain connection.
    const struct {
        const char* sto;
        QString naredba, poruka;
    } izravno[] = {
        {"date", "UPDATE BlagajnaZaglavlja SET Datum = '2026-07-07' WHERE ID = " + lit(z), mijenjati},
        {"line amount", "UPDATE BlagajnaStavke SET Iznos = 1 WHERE ZaglavljeID = " + lit(z), mijenjati},
        {"new line",
         "INSERT INTO BlagajnaStavke (ZaglavljeID, RedniBroj, UslugaID, Iznos) VALUES (" + lit(z) + ", 9, " +
             lit(usluga0) + ", 1)",
         mijenjati},
        {"deleted", "DELETE FROM BlagajnaZaglavlja WHERE ID = " + lit(z), obrisati},
        // Its link to the ledger voucher goes only with that voucher, so it cannot be freed so.
        {"link deleted", "DELETE FROM BlagajnaFinancijsko WHERE BlagajnaZaglavljeID = " + lit(z), mijenjati},
        {"link moved",
         "UPDATE BlagajnaFinancijsko SET BlagajnaZaglavljeID = gen_random_uuid() WHERE BlagajnaZaglavljeID "
         "= " +
             lit(z),
         mijenjati},
        {"note", "UPDATE BlagajnaZaglavlja SET Napomena = 'Predano' WHERE ID = " + lit(z), QString()},
    };
    for (const auto& c : izravno) {
        QString o;
        try {
            korisnik->conn.Execute(c.naredba);
        } catch (const std::exception& e) {
            o = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(o, c.poruka) << c.sto;
    }
    EXPECT_EQ(tekst("SELECT Iznos FROM BlagajnaStavke WHERE ZaglavljeID = " + lit(z)), "100.0000");
    EXPECT_EQ(tekst("SELECT count(*) FROM BlagajnaFinancijsko WHERE BlagajnaZaglavljeID = " + lit(z) +
                    " AND FinancijskoZaglavljeID = " + lit(r.ZaglavljeID)),
              "1");

    // The ledger voucher deleted: its links go with it and the voucher is free again.
    korisnik->conn.Execute("DELETE FROM FinancijskoZaglavlja WHERE ID = " + lit(r.ZaglavljeID));
    EXPECT_EQ(tekst("SELECT count(*) FROM BlagajnaFinancijsko WHERE BlagajnaZaglavljeID = " + lit(z)), "0");
    EXPECT_NO_THROW(korisnik->conn.Execute(
        "UPDATE BlagajnaStavke SET Iznos = 80, Cijena = 80 WHERE ZaglavljeID = " + lit(z)));
    const auto ponovo = proknjizi(dan(2026, 7, 1), dan(2026, 7, 31), dan(2026, 7, 31))->zadnjeKnjizenje;
    ASSERT_FALSE(ponovo.ZaglavljeID.isEmpty()) << seam.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT Dugovni FROM FinancijskoZaglavlja WHERE ID = " + lit(ponovo.ZaglavljeID)),
              "80.0000");
}

// A period across New Year is numbered in the sequence of its voucher's own year: with two
// postings of 2025 and one of 2026 already made, the run over 28.12.2025-3.1.2026 posted on
// 3.1.2026 is the 2026 voucher number 2 (not the 2025 number 3). A posting date outside the
// bookkeeper's posting period writes nothing and says so.
TEST_F(Blagajna, APostingAcrossNewYearTakesTheNumberOfItsOwnYear) {
    ro = subjekt("Test blagajna nova godina", "Poduzeće");
    // The cashier's posting year typed into his cash desk settings before each year's receipts.
    const auto godina = [](const char* g) {
        postavkeNaProzoru([g](ledger::blagajna::TfrmBlagajnaPostavke& f) {
            f.findChild<QLineEdit*>("Godina")->setText(g);
        });
    };
    ASSERT_NO_FATAL_FAILURE(godina("2025"));
    {
        auto f = otvoriKnjizenje("Glavna blagajna");
        unesi(*f, uplatnica, dan(2025, 12, 1), {{usluga0, 1}});
        unesi(*f, uplatnica, dan(2025, 12, 10), {{usluga0, 1}});
        unesi(*f, uplatnica, dan(2025, 12, 29), {{usluga0, 1}});
    }
    ASSERT_NO_FATAL_FAILURE(godina("2026"));
    {
        auto f = otvoriKnjizenje("Glavna blagajna");
        unesi(*f, uplatnica, dan(2026, 1, 1), {{usluga0, 1}});
        unesi(*f, uplatnica, dan(2026, 1, 2), {{usluga0, 2}});
    }
    const auto broj = [&](int g1, int m1, int d1, int g2, int m2, int d2) {
        const auto r = proknjizi(dan(g1, m1, d1), dan(g2, m2, d2), dan(g2, m2, d2))->zadnjeKnjizenje;
        EXPECT_FALSE(r.ZaglavljeID.isEmpty()) << seam.lastText().toStdString();
        return tekst("SELECT Broj || '/' || Godina FROM FinancijskoZaglavlja WHERE ID = " +
                     lit(r.ZaglavljeID));
    };
    EXPECT_EQ(broj(2025, 12, 1, 2025, 12, 1), "1/2025");
    EXPECT_EQ(broj(2025, 12, 10, 2025, 12, 10), "2/2025");
    EXPECT_EQ(broj(2026, 1, 1, 2026, 1, 1), "1/2026");
    // Outside the posting period (the bookkeeper posts from 1.1.2026 on): the database's refusal.
    testsupport::postaviRazdobljeKnjizenja(korisnik->conn, "2026-01-01", "2026-12-31");
    const auto d = proknjizi(dan(2025, 12, 28), dan(2026, 1, 3), dan(2025, 12, 31));
    EXPECT_TRUE(d->zadnjeKnjizenje.ZaglavljeID.isEmpty());
    EXPECT_EQ(seam.lastText(), "Datum je izvan perioda.");
    EXPECT_EQ(tekst("SELECT count(*) FROM BlagajnaFinancijsko v JOIN BlagajnaZaglavlja z ON z.ID = "
                    "v.BlagajnaZaglavljeID WHERE z.Datum = '2025-12-29' AND z.RadnaOrganizacijaID = " +
                    lit(ro)),
              "0");
    EXPECT_EQ(broj(2025, 12, 28, 2026, 1, 3), "2/2026");
    testsupport::postaviRazdobljeKnjizenja(korisnik->conn);
}

// The posting writes the ledger: a cashier whose rights in the general ledger lack adding is
// refused by the program's own rights check (over his rows of PravaModuli) and nothing is
// written; with the right the same run posts.
TEST_F(Blagajna, APostingWithoutTheLedgersRightToAddIsRefused) {
    ro = subjekt("Test blagajna prava", "Poduzeće");
    auto f = otvoriKnjizenje("Glavna blagajna");
    unesi(*f, uplatnica, dan(2026, 8, 3), {{usluga0, 1}});
    ledgertest::PravaModulaKorisnika prava(korisnik->ime, "Tajna-85");
    const auto pravo = [&](bool dodavanje) {
        prava.postavi("Financijsko knjigovodstvo", dodavanje ? QStringList{"Pristup", "Pregled", "Dodavanje"}
                                                             : QStringList{"Pristup", "Pregled"});
    };
    pravo(false);
    const auto d = proknjizi(dan(2026, 8, 1), dan(2026, 8, 31), dan(2026, 8, 31));
    EXPECT_EQ(seam.lastText(), "Niste ovlašteni.");
    EXPECT_TRUE(d->zadnjeKnjizenje.ZaglavljeID.isEmpty());
    const QString vezanih = "SELECT count(*) FROM BlagajnaFinancijsko v JOIN BlagajnaZaglavlja z ON z.ID = "
                            "v.BlagajnaZaglavljeID WHERE z.RadnaOrganizacijaID = " +
                            lit(ro);
    EXPECT_EQ(tekst(vezanih), "0");
    pravo(true);
    EXPECT_FALSE(
        proknjizi(dan(2026, 8, 1), dan(2026, 8, 31), dan(2026, 8, 31))->zadnjeKnjizenje.ZaglavljeID.isEmpty())
        << seam.lastText().toStdString();
    EXPECT_EQ(tekst(vezanih), "1");
}

// The cash desks' kinds, their documents (whether each takes money in or pays it out) and the
// documents' kinds are the administration's important data: a cash clerk with every right of the
// main cash desk, whose access right opens their registers, reads them there (told so above the
// list, no button to add, change or delete, a change he starts refused with the notice) and over
// his own login changes, adds and deletes none; a holder of the important data's right keeps them.
TEST(BlagajnaSifrarnici, ACashClerkOnlyReadsTheCashDesksKindsAndDocuments) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString ime = "blagajna_sifre_" + pid;
    auto c = testsupport::vezaNovogKorisnika(ime, "Blagajna-1");
    for (const char* o : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModulaKorisniku(ime, QStringLiteral("Glavna blagajna"), QString::fromLatin1(o));
    const auto stanje = [] {
        return testsupport::connOwner()
            .ExecuteScalar(
                "SELECT (SELECT count(*) || ' ' || coalesce(string_agg(concat_ws(':', Naziv, Opis, Dugovno, "
                "Potrazno), ' ' ORDER BY ID), '') FROM BlagajnaDokumenti) || ' | ' || (SELECT count(*) || "
                "' ' || coalesce(string_agg(Naziv, ' ' ORDER BY ID), '') FROM BlagajnaVrste) || ' | ' || "
                "(SELECT count(*) || ' ' || coalesce(string_agg(Naziv, ' ' ORDER BY ID), '') FROM "
                "BlagajnaVrsteDokumenata)")
            .toString()
            .toStdString();
    };
    if (testsupport::connOwner().ExecuteScalar("SELECT count(*) FROM BlagajnaVrste").toInt() == 0)
        vrstaBlagajneURegistru("Glavna blagajna " + pid);
    const std::string prije = stanje();
    ASSERT_NE(prije.substr(0, 2), "0 ") << prije;
    const QString obavijest = QString::fromUtf8(
        "Ove podatke mijenja administrator ili korisnik s pravom ažuriranja važnih matičnih i fiskalnih "
        "podataka: ovdje ih možete samo pregledati.");
    {
        ado::TADOConnection* prijasnja = framework::shellHooks().connMain;
        framework::shellHooks().connMain = c.get();
        testsupport::ScriptedDialogs poruke;
        framework::FormRegistry registar;
        ledger::blagajna::registriraj(registar);
        for (const char* klasa :
             {"TfrmBlagajnaVrsteBlagajni", "TfrmBlagajnaDokumenti", "TfrmBlagajnaVrsteDokumenata"}) {
            SCOPED_TRACE(klasa);
            std::unique_ptr<masterdata::TfrmSifarnik> f(qobject_cast<masterdata::TfrmSifarnik*>(
                registar.create(QString::fromLatin1(klasa), nullptr, {.Modul = "Glavna blagajna"})));
            ASSERT_TRUE(f);
            f->show();
            ASSERT_TRUE(f->lblSamoPregled);
            EXPECT_TRUE(f->lblSamoPregled->isVisible());
            EXPECT_EQ(f->lblSamoPregled->text(), obavijest);
            for (framework::TNavigateBtn b : {framework::nbInsert, framework::nbEdit, framework::nbDelete})
                EXPECT_FALSE(f->dbnCommand->Button(b)->isEnabled()) << b;
            poruke.answer(QMessageBox::Ok, obavijest);
            framework::Guard([&] { f->qMain->Insert(); });
            EXPECT_EQ(f->qMain->State(), ado::dsBrowse);
            EXPECT_EQ(poruke.pendingAnswers(), 0);
        }
        framework::shellHooks().connMain = prijasnja;
    }
    testsupport::provjeriOdbijenePromjene(
        *c,
        {
            "UPDATE BlagajnaDokumenti SET Dugovno = Potrazno, Potrazno = Dugovno",
            "INSERT INTO BlagajnaDokumenti (Naziv, Dugovno) VALUES ('Isplatnica 2', 1)",
            "DELETE FROM BlagajnaDokumenti",
            "UPDATE BlagajnaVrste SET Naziv = Naziv || ' 2'",
            "INSERT INTO BlagajnaVrste (Naziv) VALUES ('Blagajna sa strane')",
            "DELETE FROM BlagajnaVrsteDokumenata",
        },
        {"BlagajnaDokumenti", "BlagajnaVrste", "BlagajnaVrsteDokumenata"});

    auto vazni = testsupport::vezaNovogKorisnika("blagajna_vazni_" + pid, "Blagajna-2");
    testsupport::dajOpcePravoKorisniku("blagajna_vazni_" + pid,
                                       QStringLiteral("VazniMaticniIFiskalniPodaci"));
    vazni->Execute("UPDATE BlagajnaDokumenti SET Opis = coalesce(Opis, '') || '.'");
    EXPECT_NE(stanje(), prije);
    vazni->Execute("UPDATE BlagajnaDokumenti SET Opis = NULLIF(left(Opis, -1), '')");
    EXPECT_EQ(stanje(), prije);
}
