// A new installation's year of an association on the non-profit ledger: the database holds only
// what the installation ships (the first run's routine loads the initial data), the association
// with its main account and its partners are typed by the administrator into their registers'
// windows and saved by them, and the year's work is done by the association's bookkeeper, a
// program user made by KreirajKorisnika with the rights of "Neprofitno knjigovodstvo" and "Glavna blagajna":
// his settings on their forms, the vouchers through the ledger's posting routine, the cash through the main
// cash desk (its two services on the services' register with their non-profit accounts, a receipt and a
// payment on the cash desk's voucher window, posted by its posting run into the non-profit ledger), the
// payments matched by the ledger's matching, classes 3 and 4 closed and the year transferred through their
// dialogs, and the two statements of non-profit bodies (PR-RAS-NPF and BIL-NPF) filled on their form
// from the accounts' statement marks the installation ships. The project holds no official schema
// of these statements; their amounts are checked against the table below, worked by hand from the
// non-profit chart of accounts and the statements' positions, not from the program's steps.
//
// The association: "Udruga Zeleni otok" (OIB 48217309569, Ilica 30, Zagreb, a legal person outside
// the VAT system, form "Neprofitna organizacija"), its account HR2923600001102345678. Its year 2026
// (amounts in euro, the shipped chart's accounts):
//
// | date   | document         | debit                       | credit                      |
// |--------|------------------|-----------------------------|-----------------------------|
// |  1.1.  | Početno stanje   | 1111 bank 2.000,00          | 5111 own sources 2.000,00   |
// | 15.2.  | Bankovni izvod   | 1111 1.200,00               | 3211 membership fees        |
// | 10.3.  | Bankovni izvod   | 1111 5.000,00               | 3512 the city's donation    |
// | 20.4.  | Bankovni izvod   | 1111 800,00                 | 3521 a company's donation   |
// |  5.5.  | Ulazni računi    | 4231 office material 250,00 | 2321 Papirnica 250,00       |
// |  2.6.  | Ulazni računi    | 0221 a computer 2.400,00    | 2421 Informatika 2.400,00   |
// | 15.6.  | Bankovni izvod   | 2321 250,00, 2421 2.400,00  | 1111 2.650,00 (both matched)|
// | 30.6.  | Ulazni računi    | 4247 bookkeeping fee 600,00 | 2321 Računovodstvo (open)   |
// | 31.7.  | Bankovni izvod   | 4431 bank charges 45,00     | 1111 45,00                  |
// |  9.9.  | Uplatnica        | 1131 cash fees 150,00       | 3211 150,00                 |
// | 14.9.  | Isplatnica       | 4241 postage 30,00          | 1131 30,00                  |
// | 31.12. | Temeljnica       | 4311 depreciation 300,00    | 0292 300,00                 |
//
// The two cash vouchers (services "Članarina" on 3211 and "Poštarina" on 4241, outside VAT at 0 %)
// are posted by one run of the cash desk over September, dated 30.9., as one voucher "Blagajna":
// 1131 debit 150,00 and credit 30,00 on the cash item, 3211 credit 150,00, 4241 debit 30,00.
// The computer (0221) is written off at 25 % a year from the month after it came into use (July):
// 2.400,00 x 25 % x 6 / 12 = 300,00.
// Revenue (class 3): 3211 1.350,00 + 3512 5.000,00 + 3521 800,00 = 7.150,00.
// Expenses (class 4): 4231 250,00 + 4241 30,00 + 4247 600,00 + 4311 300,00 + 4431 45,00 = 1.225,00.
// Surplus 7.150,00 - 1.225,00 = 5.925,00, on 5291 once classes 3 and 4 are closed.
// Balances at 31.12.: bank 2.000 + 1.200 + 5.000 + 800 - 2.650 - 45 = 6.305,00; cash 150 - 30 =
// 120,00; the computer 2.400,00 less 300,00; the bookkeeping fee owed 600,00; own sources 2.000,00.
// Assets 6.305 + 120 + 2.400 - 300 = 8.525,00 = liabilities and sources 600 + 2.000 + 5.925.
//
// PR-RAS-NPF 2026 (column 5; column 4, the year 2025, is empty), whole euro:
//   006 fees 1350, 005 1350; 027 the local budget's donation 5000, 025 5000; 029 a company's 800,
//   024 5800; 001 REVENUE 7150; 078 postage 30, 084 intellectual services 600, 077 630; 088 office
//   material 250, 087 250; 057 880; 098 depreciation 300; 106 bank charges 45, 105 45, 099 45;
//   044 EXPENSES 1225, 133 1225; 134 SURPLUS 5925, 135 none; 139 5925;
//   cash: 141 at the start 2000, 142 in 7150 (1.200 + 5.000 + 800 + 150), 143 out 2725
//   (2.650 + 45 + 30), 144 at the end 6425 (= 6.305 + 120).
// BIL-NPF 31.12.2026 (column 4: 1 January 2026, the opening voucher):
//   024 the computer - | 2400, 023 the same; 046 value adjustment - | 300; 018 and 002 - | 2100;
//   077 the bank 2000 | 6305, 076 the same; 081 cash - | 120; 075 and 074 2000 | 6425;
//   001 ASSETS 2000 | 8525; 161 suppliers - | 600, 156 147 146 the same; 197 own sources
//   2000 | 2000, 196 the same; 199 surplus - | 5925; 195 2000 | 7925; 145 LIABILITIES AND SOURCES
//   2000 | 8525.
// BIL-NPF 2027 column 4 (1 January 2027, the transfer's opening vouchers) carries 2026's column 5.
#include "apps/welmo/tests/ObrazacPDVGodine.h"
#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritAzuriranje.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/Knjige.h"
#include "ledger/TfrmFinancijskoPostavke.h"
#include "ledger/Uparivanje.h"
#include "ledger/blagajna/Modul.h"
#include "ledger/blagajna/TfrmBlagajnaKnjizenje.h"
#include "ledger/blagajna/TfrmBlagajnaKnjizenjeBlagajne.h"
#include "ledger/blagajna/TfrmBlagajnaPostavke.h"
#include "ledger/neprofitno/Modul.h"
#include "ledger/neprofitno/PravilaKonta.h"
#include "ledger/neprofitno/Temeljnica.h"
#include "ledger/neprofitno/TfrmNeprofitnoIspisObrazac.h"
#include "ledger/zakljucak/TfrmFinancijskoGodisnjiPrijenos.h"
#include "ledger/zakljucak/TfrmFinancijskoZatvaranjeKlase.h"
#include "masterdata/Polja.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/ConstantValues.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>
#include <vector>

namespace {

const char* const kLozinkaUdruge = "Udruga-26";
const char* const kRacunUdruge = "HR2923600001102345678";

QString upitUdruge(ado::TADOConnection& c, const QString& sql) {
    return c.ExecuteScalar(sql).toString();
}

QString idUdruge(const QString& tablica, const QString& uvjet) {
    return upitUdruge(testsupport::connOwner(), "SELECT ID::text FROM " + tablica + " WHERE " + uvjet);
}

class GodinaUdruge : public ::testing::Test {
protected:
    // The first run fills the empty database from the shipped file; the administrator makes the
    // bookkeeper with the module's every operation and enters the association and its partners.
    static void SetUpTestSuite() {
        ado::TADOConnection& admin = testsupport::connOwner();
        {
            testsupport::ScriptedDialogs tiho;
            tiho.allowUnscriptedNotices(true);
            const testsupport::BezZadanihPrava zadanaPrava;
            ASSERT_TRUE(shell::InicijalizacijaPodataka(admin, qEnvironmentVariable("WELMO_SOURCE_DIR") +
                                                                  "/shell/constantvalues.ini"));
        }
        ime = "udruga_knjige_" + QString::number(QCoreApplication::applicationPid());
        testsupport::kreirajKorisnikaPrograma(ime, kLozinkaUdruge);
        admin.Execute("SELECT UrediPravaKorisnika()");
        for (const char* m : {"Neprofitno knjigovodstvo", "Glavna blagajna"})
            for (const char* o : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
                testsupport::dajPravoModulaKorisniku(ime, QString::fromUtf8(m), QString::fromLatin1(o));
        ado::ConnectionParams p = testsupport::suiteParams();
        p.User = ime;
        p.Password = kLozinkaUdruge;
        knjige = new ado::TADOConnection();
        knjige->Open(p);

        testsupport::ScriptedDialogs poruke;
        poruke.allowUnscriptedNotices(true);
        ro = godinatest::subjektURegistru(
            godinatest::uZagrebu({{"Naziv", "Udruga Zeleni otok"},
                                  {"PorezniBroj", "48217309569"},
                                  {"MaticniBroj", "04817293"},
                                  {"BrojRegistraNeprofitneOrganizacije", "0123456"},
                                  {"Adresa", "Ilica"},
                                  {"Adresa_KucniBroj", "30"},
                                  {"Mjesto", "Zagreb"},
                                  {"ImeOdgovorneOsobe", "Vesna Horvat"},
                                  {"Email", "udruga@zeleni-otok.hr"},
                                  {"USustavuPDVa", "0"},
                                  {"PravnaOsoba", "1"}},
                                 "Neprofitna organizacija", idUdruge),
            QString::fromLatin1(kRacunUdruge), "ZABAHR2X", poruke);
        ASSERT_FALSE(ro.isEmpty());
        papirnica = partner(poruke, "Papirnica Slovo d.o.o.", "73105826498");
        informatika = partner(poruke, "Informatika Bit d.o.o.", "29573184067");
        racunovodstvo = partner(poruke, "Računovodstvo Zbroj d.o.o.", "60842719353");
    }
    static void TearDownTestSuite() {
        delete knjige;
        knjige = nullptr;
    }

    // A Croatian partner of the association saved in the partners' register by the administrator.
    static QString partner(testsupport::ScriptedDialogs& poruke, const QString& naziv, const QString& oib) {
        return godinatest::partnerURegistru(ro, naziv, oib, idUdruge("Drzave", "OznakaDvoslovna = 'HR'"),
                                            poruke);
    }

    // The program around the bookkeeper: his connection, the chosen entity, the report folder.
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        dialogs.allowUnscriptedNotices(true);
        framework::shellHooks().connMain = knjige;
        framework::dokumentServisi().PodatakRadneOrganizacije = [](const QString& k) {
            return k == "ID" ? ro : QStringLiteral("Udruga Zeleni otok");
        };
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        QDir(program.path()).mkdir("izvjestaji");
        env.programFolder = program.path() + "/";
        env.userName = ime;
        env.connection = knjige;
        env.currentEntityId = [] { return ro; };
        env.openMdiForm = [this](QWidget* w) { prozori.emplace_back(w); };
    }
    void TearDown() override {
        prozori.clear();
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &testsupport::connMain();
    }

    // The posting year typed on the ledger's settings form and confirmed.
    void godinaKnjizenja(int godina) {
        ledger::TfrmFinancijskoPostavke f(nullptr, *knjige, ledger::Neprofitno());
        auto* g = f.findChild<QLineEdit*>("KnjizenjeGodina");
        ASSERT_TRUE(g);
        g->setText(QString::number(godina));
        f.edtGodinaChange();
        f.btnPotvrdiClick();
        ASSERT_EQ(f.result(), QDialog::Accepted) << dialogs.lastText().toStdString();
    }

    struct Stavka {
        const char *konto, *dug, *pot;
        QString partner = {};
    };
    // A voucher of the kind posted by the ledger's routine; its items' IDs in order.
    QStringList knjizi(const char* dokument, QDate datum, std::vector<Stavka> stavke) {
        std::vector<ledger::neprofitno::StavkaTemeljnice> s;
        for (const Stavka& x : stavke)
            s.push_back(
                {idUdruge("NeprofitnoKontniPlan", "Konto = " + rtl::QuotedStr(QString::fromLatin1(x.konto))),
                 x.partner,
                 {},
                 {},
                 QStringLiteral("Udruga 2026"),
                 QString::fromLatin1(x.dug),
                 QString::fromLatin1(x.pot)});
        const QString z = ledger::neprofitno::Proknjizi(
            *knjige, {ro,
                      idUdruge("NeprofitnoDokumentiKnjizenja",
                               "Naziv = " + rtl::QuotedStr(QString::fromUtf8(dokument))),
                      0, datum, s});
        return upitUdruge(*knjige,
                          "SELECT string_agg(ID::text, ' ' ORDER BY RedniBroj) FROM NeprofitnoStavke WHERE "
                          "ZaglavljeID = " +
                              rtl::QuotedStr(z))
            .split(' ');
    }

    // The cash desk's settings on their form: the posting year, the main cash desk and the rules of
    // the non-profit ledger (the cash on 1131 debit; the VAT accounts the rules ask for on 2391
    // credit, though the association charges none; the shipped sales book).
    void postavkeBlagajne() {
        framework::FormRegistry registar;
        ledger::blagajna::registriraj(registar);
        std::unique_ptr<ledger::blagajna::TfrmBlagajnaPostavke> f(
            qobject_cast<ledger::blagajna::TfrmBlagajnaPostavke*>(
                registar.create("TfrmBlagajnaPostavke", nullptr, {})));
        ASSERT_TRUE(f);
        f->show();
        const auto izaberi = [&](const char* polje, const QString& pocetak) {
            auto* c = f->findChild<QComboBox*>(QString::fromLatin1(polje));
            ASSERT_TRUE(c) << polje;
            const int i = c->findText(pocetak, Qt::MatchStartsWith);
            ASSERT_GT(i, 0) << polje << " " << pocetak.toStdString();
            c->setCurrentIndex(i);
        };
        auto* godina = f->findChild<QLineEdit*>("Godina");
        ASSERT_TRUE(godina);
        godina->setText("2026");
        izaberi("DefBlagajnaID", "Glavna blagajna");
        izaberi("NeprofitnoPravilaKnjizenjaDokumentID", "Blagajna");
        izaberi("NeprofitnoPravilaKnjizenjaUkupnoKontoID", "1131 ");
        f->findChild<QCheckBox*>("NeprofitnoPravilaKnjizenjaUkupnoDugovna")->setChecked(true);
        for (const char* pdv : {"PDV10", "PDV22", "PDV23"}) {
            izaberi(("NeprofitnoPravilaKnjizenja" + QByteArray(pdv) + "KontoID").constData(), "2391 ");
            f->findChild<QRadioButton*>("rbNeprofitnoPravilaKnjizenja" + QString::fromLatin1(pdv) +
                                        "StranaPotrazna")
                ->setChecked(true);
        }
        f->findChild<QLineEdit*>("NeprofitnoPravilaKnjizenjaOpis")->setText("Blagajna udruge");
        izaberi("NeprofitnoPravilaKnjizenjaKnjigaIRAID", QString::fromUtf8("Knjiga izlaznih računa"));
        f->btnPotvrdi->click();
        ASSERT_EQ(f->result(), QDialog::Accepted) << dialogs.lastText().toStdString();
    }

    // A cash-desk service saved on the services' register, at 0 % and its non-profit account picked
    // from the window's list; its ID.
    QString uslugaBlagajne(const QString& naziv, const char* konto) {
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
        f->qMain->FieldByName("Cijena").SetAsCurrency(rtl::Currency());
        const auto izaberi = [&](const char* polje, const char* stupac, const QString& vrijednost) {
            auto* e = f->findChild<framework::TKWLookupEdit*>("edt" + QString::fromLatin1(polje));
            EXPECT_TRUE(e && e->LookupDataSet) << polje;
            if (!e || !e->LookupDataSet)
                return;
            if (!e->LookupDataSet->Active())
                e->LookupDataSet->Open();
            EXPECT_TRUE(e->LookupDataSet->Locate(stupac, vrijednost, {})) << polje;
            f->qMain->FieldByName(polje).SetAsString(e->LookupDataSet->FieldByName("ID").AsString());
        };
        izaberi("PorezNaDodanuVrijednostID", "Oznaka", "PDV0");
        izaberi("NeprofitnoKontoID", "Konto", QString::fromLatin1(konto));
        f->dbnPC->Button(framework::nbPost)->click();
        EXPECT_EQ(f->qMain->State(), ado::dsBrowse) << dialogs.lastText().toStdString();
        return f->qMain->FieldByName("ID").AsString();
    }

    // A cash voucher of one item entered on the cash desk's voucher window.
    void unesiBlagajnu(const char* dokument, QDate datum, const QString& usluga, const char* iznos) {
        ledger::blagajna::TfrmBlagajnaKnjizenje f(nullptr, QStringLiteral("Glavna blagajna"),
                                                  QStringLiteral("Glavna blagajna"));
        f.RunCreate();
        f.show();
        ASSERT_TRUE(f.qZaglavlja->Active()) << dialogs.lastText().toStdString();
        f.qZaglavlja->Append();
        f.qZaglavlja->FieldByName("DokumentID")
            .SetAsString(
                idUdruge("BlagajnaDokumenti", "Naziv = " + rtl::QuotedStr(QString::fromLatin1(dokument))));
        f.qZaglavlja->FieldByName("Datum").SetAsDateTime(QDateTime(datum, QTime(0, 0)));
        f.qZaglavlja->Post();
        ASSERT_EQ(f.qZaglavlja->State(), ado::dsBrowse) << dialogs.lastText().toStdString();
        if (f.qStavke->State() != ado::dsInsert)
            f.qStavke->Append();
        f.qStavke->FieldByName("UslugaID").SetAsString(usluga);
        f.qStavke->FieldByName("Cijena").SetAsCurrency(*rtl::Currency::parse(iznos));
        f.qStavke->FieldByName("Kolicina").SetAsCurrency(rtl::Currency::fromDouble(1));
        f.qStavke->Post();
        ASSERT_EQ(f.qStavke->State(), ado::dsBrowse) << dialogs.lastText().toStdString();
    }

    // The cash desk's posting run over a period as the bookkeeper fills its dialog; the voucher.
    QString proknjiziBlagajnu(QDate od, QDate doDana, QDate naDatum) {
        ledger::blagajna::TfrmBlagajnaKnjizenjeBlagajne d(nullptr);
        d.RunCreate();
        d.show();
        EXPECT_EQ(d.windowTitle(), "Blagajna - Knjiženje u Neprofitno knjigovodstvo");
        d.dtpOdDatuma->SetDate(QDateTime(od, QTime(0, 0)));
        d.dtpDoDatuma->SetDate(QDateTime(doDana, QTime(0, 0)));
        d.dtpNaDatum->SetDate(QDateTime(naDatum, QTime(0, 0)));
        dialogs.clear();
        d.btnPotvrdi->click();
        EXPECT_EQ(dialogs.lastText().toStdString(), "Knjiženje je završeno!");
        return d.zadnjeKnjizenje.ZaglavljeID;
    }

    // The year's balance of every account with one, "konto=saldo" in account order (debit positive).
    static QString salda(int godina) {
        return upitUdruge(*knjige,
                          "SELECT string_agg(Konto || '=' || to_char(s, 'FM9999990.00'), ' ' ORDER BY Konto) "
                          "FROM (SELECT kp.Konto::text AS Konto, sum(st.Dugovni - st.Potrazni) AS s FROM "
                          "NeprofitnoStavke st JOIN NeprofitnoZaglavlja z ON z.ID = st.ZaglavljeID JOIN "
                          "NeprofitnoKontniPlan kp ON kp.ID = st.KontoID WHERE z.RadnaOrganizacijaID = " +
                              rtl::QuotedStr(ro) + " AND z.Godina = " + QString::number(godina) +
                              " GROUP BY kp.Konto HAVING sum(st.Dugovni - st.Potrazni) <> 0) x");
    }

    // A statement's form opened as the ribbon opens it, its year typed, filled from the ledger.
    std::unique_ptr<ledger::neprofitno::TfrmNeprofitnoIspisObrazac> obrazac(const char* klasa, int godina,
                                                                            int razdoblje) {
        framework::FormRegistry registar;
        ledger::neprofitno::registriraj(registar);
        std::unique_ptr<ledger::neprofitno::TfrmNeprofitnoIspisObrazac> f(
            qobject_cast<ledger::neprofitno::TfrmNeprofitnoIspisObrazac*>(
                registar.create(klasa, nullptr, {})));
        EXPECT_TRUE(f) << klasa;
        if (!f)
            return f;
        f->show();
        f->FormShow();
        f->edtGodina->setText(QString::number(godina));
        emit f->edtGodina->editingFinished();
        if (f->cbRazdoblje)
            f->cbRazdoblje->setCurrentIndex(razdoblje);
        f->btnUcitaj->click();
        return f;
    }

    // A position's columns 4 and 5 as the form shows them ("" no amount, " " a zero sum).
    struct Pozicija {
        int red;
        const char *pre, *tek;
    };
    static void usporedi(ledger::neprofitno::TfrmNeprofitnoIspisObrazac& f,
                         std::initializer_list<Pozicija> tablica) {
        for (const Pozicija& p : tablica) {
            const QString n = QString::number(p.red).rightJustified(3, QLatin1Char('0'));
            EXPECT_EQ(f.Edit("preAOP" + n)->text().toStdString(), p.pre) << f.Opis.oznaka << " " << p.red;
            EXPECT_EQ(f.Edit("tekAOP" + n)->text().toStdString(), p.tek) << f.Opis.oznaka << " " << p.red;
        }
    }

    // The page the last print wrote.
    static QString stranica() {
        QFile d(framework::izvjestaj::reportEnvironment().reportFile(false));
        EXPECT_TRUE(d.open(QIODevice::ReadOnly));
        return framework::izvjestaj::fromCp1250(d.readAll());
    }
    // A position's printed cells: its number, columns 4 and 5.
    static QString redIspisa(const char* aop, const char* pre, const char* tek) {
        const QString c = QStringLiteral("<td class=\"fontNajmanji okvirRB\" align=\"right\">");
        return QStringLiteral("align=\"center\">") + QString::fromLatin1(aop) + "&nbsp;</td>" + c +
               QString::fromLatin1(pre) + "&nbsp;</td>" + c + QString::fromLatin1(tek) + "&nbsp;</td>";
    }

    static inline QString ime, ro, papirnica, informatika, racunovodstvo;
    static inline ado::TADOConnection* knjige = nullptr;
    testsupport::ScriptedDialogs dialogs;
    QTemporaryDir program;
    std::vector<std::unique_ptr<QWidget>> prozori;
};

// Every account of the shipped non-profit chart passes the chart's own checks as the chart's
// screen saves it: the statement marks it carries are positions of their statement, no sum row,
// each with its method.
TEST_F(GodinaUdruge, TheShippedChartsStatementMarksPassTheChartsChecks) {
    ado::TADOQuery q(nullptr, QStringLiteral("qKonta"));
    q.SetConnection(knjige);
    q.SQL.SetText(QStringLiteral("SELECT * FROM NeprofitnoKontniPlan ORDER BY Konto"));
    q.Open();
    int oznacenih = 0;
    for (; !q.Eof(); q.Next()) {
        // Read as the chart's screen reads the row it saves.
        ledger::RedakKonta r = masterdata::Procitaj(q, q.GetFieldNames());
        if (!r.value("AopOznakaObrazacPRRASNPF").isEmpty() || !r.value("AopOznakaObrazacBILNPF").isEmpty())
            ++oznacenih;
        const ledger::OdbijanjeKonta o = ledger::neprofitno::ProvjeriNeprofitniKonto(r);
        EXPECT_EQ(o.poruka.toStdString(), "") << r.value("Konto").toStdString();
    }
    EXPECT_EQ(oznacenih, 34);
}

TEST_F(GodinaUdruge, AYearPostedClosedAndTransferredFillsBothStatementsAsWorkedByHand) {
    godinaKnjizenja(2026);
    knjizi("Početno stanje", {2026, 1, 1}, {{"1111", "2000", "0"}, {"5111", "0", "2000"}});
    knjizi("Bankovni izvod", {2026, 2, 15}, {{"1111", "1200", "0"}, {"3211", "0", "1200"}});
    knjizi("Bankovni izvod", {2026, 3, 10}, {{"1111", "5000", "0"}, {"3512", "0", "5000"}});
    knjizi("Bankovni izvod", {2026, 4, 20}, {{"1111", "800", "0"}, {"3521", "0", "800"}});
    const QStringList materijal =
        knjizi("Ulazni računi", {2026, 5, 5}, {{"4231", "250", "0"}, {"2321", "0", "250", papirnica}});
    const QStringList racunalo =
        knjizi("Ulazni računi", {2026, 6, 2}, {{"0221", "2400", "0"}, {"2421", "0", "2400", informatika}});
    const QStringList placanje =
        knjizi("Bankovni izvod", {2026, 6, 15},
               {{"2321", "250", "0", papirnica}, {"2421", "2400", "0", informatika}, {"1111", "0", "2650"}});
    ledger::ZatvoriStavku(*knjige, ledger::Neprofitno(), materijal.value(1), placanje.value(0),
                          *rtl::Currency::parse("250"), rtl::Currency());
    ledger::ZatvoriStavku(*knjige, ledger::Neprofitno(), racunalo.value(1), placanje.value(1),
                          *rtl::Currency::parse("2400"), rtl::Currency());
    knjizi("Ulazni računi", {2026, 6, 30}, {{"4247", "600", "0"}, {"2321", "0", "600", racunovodstvo}});
    knjizi("Bankovni izvod", {2026, 7, 31}, {{"4431", "45", "0"}, {"1111", "0", "45"}});
    // The cash through the cash desk: its settings, two services, a receipt and a payment, one run.
    ASSERT_NO_FATAL_FAILURE(postavkeBlagajne());
    const QString clanarina = uslugaBlagajne(QString::fromUtf8("Članarina"), "3211");
    const QString postarina = uslugaBlagajne(QString::fromUtf8("Poštarina"), "4241");
    ASSERT_NO_FATAL_FAILURE(unesiBlagajnu("Uplatnica", {2026, 9, 9}, clanarina, "150"));
    ASSERT_NO_FATAL_FAILURE(unesiBlagajnu("Isplatnica", {2026, 9, 14}, postarina, "30"));
    const QString blagajna = proknjiziBlagajnu({2026, 9, 1}, {2026, 9, 30}, {2026, 9, 30});
    ASSERT_FALSE(blagajna.isEmpty()) << dialogs.lastText().toStdString();
    EXPECT_EQ(upitUdruge(*knjige,
                         "SELECT d.Naziv || ' ' || z.Datum::date || ': ' || string_agg(kp.Konto || ' ' || "
                         "st.Dugovni::numeric(19, 2) || ' ' || st.Potrazni::numeric(19, 2), ', ' ORDER BY "
                         "kp.Konto) FROM NeprofitnoZaglavlja z JOIN NeprofitnoDokumentiKnjizenja d ON d.ID "
                         "= z.DokumentKnjizenjaID JOIN NeprofitnoStavke st ON st.ZaglavljeID = z.ID JOIN "
                         "NeprofitnoKontniPlan kp ON kp.ID = st.KontoID WHERE z.ID = " +
                             rtl::QuotedStr(blagajna) + " GROUP BY d.Naziv, z.Datum")
                  .toStdString(),
              "Blagajna 2026-09-30: 1131 150.00 30.00, 3211 0.00 150.00, 4241 30.00 0.00");
    knjizi("Temeljnica", {2026, 12, 31}, {{"4311", "300", "0"}, {"0292", "0", "300"}});
    EXPECT_EQ(salda(2026), "0221=2400.00 0292=-300.00 1111=6305.00 1131=120.00 2321=-600.00 3211=-1350.00 "
                           "3512=-5000.00 3521=-800.00 4231=250.00 4241=30.00 4247=600.00 4311=300.00 "
                           "4431=45.00 5111=-2000.00");

    // Classes 3 and 4 closed at the year's end by the shipped closing rules.
    for (const auto& [klasa, poruka] :
         {std::pair{3, "Knjiženje klase 3 je završeno."}, std::pair{4, "Knjiženje klase 4 je završeno."}}) {
        SCOPED_TRACE(klasa);
        dialogs.clear();
        ledger::zakljucak::TfrmFinancijskoZatvaranjeKlase k(nullptr, klasa, ledger::Neprofitno());
        k.dtpOdDatuma->SetDate(QDate(2026, 1, 1));
        k.dtpDoDatuma->SetDate(QDate(2026, 12, 31));
        k.dtpNaDatum->SetDate(QDate(2026, 12, 31));
        k.show();
        k.btnPotvrdi->click();
        EXPECT_EQ(dialogs.lastText().toStdString(), poruka);
    }
    // Revenue and expenses stand at zero, the surplus of 5.925,00 at the credit of 5291.
    EXPECT_EQ(salda(2026), "0221=2400.00 0292=-300.00 1111=6305.00 1131=120.00 2321=-600.00 5111=-2000.00 "
                           "5291=-5925.00");

    {
        auto f = obrazac("TfrmNeprofitnoIspisObrazacPRRASNPF", 2026, 1);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->edtAopRazdoblja->text(), "2026-12");
        usporedi(*f, {{6, "", "1350"},   {5, " ", "1350"},   {27, "", "5000"},   {29, "", "800"},
                      {25, " ", "5000"}, {24, " ", "5800"},  {1, " ", "7150"},   {78, "", "30"},
                      {84, "", "600"},   {77, " ", "630"},   {88, "", "250"},    {87, " ", "250"},
                      {57, " ", "880"},  {98, "", "300"},    {106, "", "45"},    {105, " ", "45"},
                      {99, " ", "45"},   {44, " ", "1225"},  {133, " ", "1225"}, {134, " ", "5925"},
                      {135, " ", " "},   {139, " ", "5925"}, {140, " ", " "},    {141, "", "2000"},
                      {142, "", "7150"}, {143, "", "2725"},  {144, " ", "6425"}, {4, "", ""}});
        f->btnPrikazi->click();
        const QString html = stranica();
        for (const auto& [aop, tek] :
             {std::pair{"001", "7150"}, std::pair{"044", "1225"}, std::pair{"134", "5925"}})
            EXPECT_TRUE(html.contains(redIspisa(aop, "", tek))) << aop;
    }
    {
        auto f = obrazac("TfrmNeprofitnoIspisObrazacBILNPF", 2026, 0);
        ASSERT_TRUE(f);
        usporedi(*f,
                 {{24, "", "2400"},      {23, " ", "2400"},    {46, "", "300"},       {18, " ", "2100"},
                  {2, " ", "2100"},      {77, "2000", "6305"}, {76, "2000", "6305"},  {81, "", "120"},
                  {75, "2000", "6425"},  {74, "2000", "6425"}, {1, "2000", "8525"},   {161, "", "600"},
                  {156, " ", "600"},     {147, " ", "600"},    {146, " ", "600"},     {197, "2000", "2000"},
                  {196, "2000", "2000"}, {199, "", "5925"},    {195, "2000", "7925"}, {145, "2000", "8525"}});
        // Balanced: assets equal liabilities and own sources in both columns.
        EXPECT_EQ(f->Edit("tekAOP001")->text(), f->Edit("tekAOP145")->text());
        EXPECT_EQ(f->Edit("preAOP001")->text(), f->Edit("preAOP145")->text());
        // The print carries both totals in their rows.
        f->btnPrikazi->click();
        const QString html = stranica();
        for (const auto& [aop, pre, tek] :
             {std::tuple{"001", "2000", "8525"}, std::tuple{"145", "2000", "8525"}})
            EXPECT_TRUE(html.contains(redIspisa(aop, pre, tek))) << aop;
    }

    // The new year opened on the settings form, the year transferred into it.
    godinaKnjizenja(2027);
    {
        dialogs.clear();
        ledger::zakljucak::TfrmFinancijskoGodisnjiPrijenos gp(nullptr, ledger::Neprofitno());
        gp.edtIzGodine->setText("2026");
        gp.dtpDatumDokumentaPST->SetDate(QDate(2027, 1, 1));
        gp.leDokument->setCurrentIndex(gp.leDokument->findText(QStringLiteral("Početno stanje")));
        gp.btnPrikazi->click();
        EXPECT_EQ(dialogs.lastText().toStdString(), "Godišnji prijenos je završen.");
    }
    // The balances carried, revenue and expenses not; the bookkeeping fee still open to its partner.
    EXPECT_EQ(salda(2027), "0221=2400.00 0292=-300.00 1111=6305.00 1131=120.00 2321=-600.00 5111=-2000.00 "
                           "5291=-5925.00");
    EXPECT_EQ(
        upitUdruge(*knjige,
                   "SELECT string_agg(st.PotrazniOtvoren::numeric(19, 2)::text || ' ' || "
                   "st.PoslovniPartnerID::text, ', ') FROM NeprofitnoStavke st JOIN NeprofitnoZaglavlja "
                   "z ON z.ID = st.ZaglavljeID JOIN NeprofitnoKontniPlan kp ON kp.ID = st.KontoID WHERE "
                   "z.RadnaOrganizacijaID = " +
                       rtl::QuotedStr(ro) + " AND z.Godina = 2027 AND kp.Konto = '2321'"),
        "600.00 " + racunovodstvo);
    {
        auto f = obrazac("TfrmNeprofitnoIspisObrazacBILNPF", 2027, 0);
        ASSERT_TRUE(f);
        usporedi(*f, {{24, "2400", "2400"},
                      {46, "300", "300"},
                      {77, "6305", "6305"},
                      {81, "120", "120"},
                      {1, "8525", "8525"},
                      {161, "600", "600"},
                      {197, "2000", "2000"},
                      {199, "5925", "5925"},
                      {145, "8525", "8525"}});
    }
}

} // namespace
