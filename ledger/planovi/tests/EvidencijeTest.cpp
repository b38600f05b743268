// Contracts, credits and plans on the trial-balance fixture on the shipped chart
// (FiksturaBilancePlana.h), as the bookkeeper works them on their screens (the customers' account
// 1200 kept for contracts in its card in the chart window, the general voucher's default account
// in the register of voucher kinds, his contract and credit defaults in his settings window): the instalment
// arithmetic and plan against the examples worked by hand, a contract saved with its plan and posted as the
// customer's receivables, the credit users' codes, credits initialised from the ledger's items with their
// plans and recapped, a plan entered, checked, copied and its execution analysed.
#include "ledger/planovi/Evidencije.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmLookup.h"
#include "framework/TfrmProgress.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "ledger/Knjige.h"
#include "ledger/TfrmFinancijskoPostavke.h"
#include "ledger/izvjestaji/TfrmFinancijskoIspis.h"
#include "ledger/knjizenje/Postavke.h"
#include "ledger/planovi/InicijalizacijaKredita.h"
#include "ledger/planovi/Izvjestaji.h"
#include "ledger/planovi/IzvjestajneForme.h"
#include "ledger/planovi/Modul.h"
#include "ledger/planovi/Planovi.h"
#include "ledger/planovi/Rate.h"
#include "ledger/planovi/TfrmFinancijskoInicijalizacijaKredita.h"
#include "ledger/planovi/tests/FiksturaBilancePlana.h"
#include "masterdata/TfrmMaticniPoslovniPartneriDodaj.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/PostavkeUProzoru.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QUuid>
#include <chrono>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <thread>

using namespace bilancatest;
using izvjestajitest::redovi;
using izvjestajitest::sql;
using namespace ledger::planovi;

namespace {

std::string spoji(const QStringList& l) {
    return l.join("\n").toStdString();
}

rtl::Currency c(const char* s) {
    return *rtl::Currency::parse(QString::fromLatin1(s));
}

// The progress windows shown while the test watches: title, text and the bar's maximum.
class PrikazaniNapredak : public QObject {
public:
    PrikazaniNapredak() { qApp->installEventFilter(this); }
    ~PrikazaniNapredak() override { qApp->removeEventFilter(this); }
    QStringList prozori;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            if (auto* p = qobject_cast<framework::TfrmProgress*>(o))
                prozori << p->windowTitle() + " | " + p->Label1->text() + " | " +
                               QString::number(p->Progress->maximum());
        return QObject::eventFilter(o, e);
    }
};

TEST(Rate, TheAmountsFollowTheChangedColumnAsWorkedByHand) {
    struct {
        const char* kolona;
        const char* ukupno;
        int n;
        const char *rata, *zadnja, *ocekivanaRata, *ocekivanaZadnja;
    } const slucajevi[] = {
        {"UkupanIznos", "1000", 3, "0", "0", "333.33", "333.34"},
        {"BrojRata", "100", 1, "0", "0", "100", "100"},
        {"IznosRate", "1000", 3, "400", "0", "400", "200"},
        {"IznosZadnjeRate", "1000", 4, "0", "100.01", "300", "100"},
        {"IznosZadnjeRate", "500", 1, "0", "500", "500", "500"},
        {"UkupanIznos", "1000", 0, "7", "8", "7", "8"}, // no count: nothing recalculated
        {"BrojRata", "0", 3, "7", "8", "7", "8"},       // no total: nothing recalculated
    };
    for (const auto& s : slucajevi) {
        const IznosiRata r =
            IzracunajIznoseRata(QString::fromLatin1(s.kolona), {c(s.ukupno), s.n, c(s.rata), c(s.zadnja)});
        EXPECT_EQ(r.IznosRate, c(s.ocekivanaRata)) << s.kolona << " " << s.ukupno;
        EXPECT_EQ(r.IznosZadnjeRate, c(s.ocekivanaZadnja)) << s.kolona << " " << s.ukupno;
    }
    // The initialisation's correction: a rate of 250 of 1000 in 6 leaves -250, so 5 of 200.
    const IznosiRata a = AzurirajIznoseRata("IznosRate", {c("1000"), 6, c("250"), c("0")});
    EXPECT_EQ(a.BrojRata, 5);
    EXPECT_EQ(a.IznosRate, c("200"));
    EXPECT_EQ(a.IznosZadnjeRate, c("200"));
}

TEST(Rate, ThePlanCarriesADayPastTheMonthsEndAndDescribesEachInstalmentByItsYear) {
    const auto plan = PlanRata(3, QDate(2025, 1, 31), 3, 10, c("333.33"), c("333.34"));
    ASSERT_EQ(plan.size(), 3u);
    EXPECT_EQ(plan[0].Datum, QDate(2025, 1, 31));
    EXPECT_EQ(plan[1].Datum, QDate(2025, 5, 1));
    EXPECT_EQ(plan[2].Datum, QDate(2025, 8, 1));
    EXPECT_EQ(plan[0].DatumValute, QDate(2025, 2, 10));
    EXPECT_EQ(plan[2].Iznos, c("333.34"));
    EXPECT_EQ(plan[1].Opis, "2-2025");
    const auto prijelaz = PlanRata(3, QDate(2025, 11, 15), 1, 0, c("1"), c("1"));
    EXPECT_EQ(prijelaz[2].Opis, "3-2026");
}

TEST(Rate, TheCountOfACreditsInstalmentsFollowsTheMinimumAndTheMaximum) {
    struct {
        const char *ukupno, *min;
        int maks, n;
        const char *rata, *zadnja;
    } const slucajevi[] = {{"1000", "150", 12, 6, "166.67", "166.65"},
                           {"1000", "50", 12, 12, "83.33", "83.37"},
                           {"100", "150", 12, 1, "100", "100"},
                           {"1800", "150", 12, 12, "150", "150"},
                           {"1800", "150", 10, 10, "180", "180"}};
    for (const auto& s : slucajevi) {
        const int n = BrojRataKredita(c(s.ukupno), c(s.min), s.maks);
        EXPECT_EQ(n, s.n) << s.ukupno << "/" << s.min;
        const IznosiRata r = IzracunajIznoseRata("UkupanIznos", {c(s.ukupno), n, {}, {}});
        EXPECT_EQ(r.IznosRate, c(s.rata));
        EXPECT_EQ(r.IznosZadnjeRate, c(s.zadnja));
    }
    EXPECT_EQ(OznakaRazdoblja(QDate(2025, 11, 1)), "11/2025");
    EXPECT_EQ(PrethodniMjesec(QDate(2026, 1, 15)), std::make_pair(QDate(2025, 12, 1), QDate(2025, 12, 31)));
}

TEST(Planovi, TheExecutionOfAnAccountAsTheCasesWorkedByHand) {
    struct {
        const char *plan, *sd, *sp;
        int postotak;
        const char* ostalo;
    } const slucajevi[] = {{"-1000", "805", "0", 80, "-1805"},  {"1000", "0", "800", 80, "200"},
                           {"1000", "0", "1250", -125, "-250"}, {"0", "500", "0", 200, "-500"},
                           {"1000", "0", "0", 0, "1000"},       {"0", "0", "0", 0, "0"}};
    for (const auto& s : slucajevi) {
        const IzvrsenjePlana v = IzracunajIzvrsenje(c(s.plan), c(s.sd), c(s.sp), 365, 365);
        EXPECT_EQ(v.Postotak, s.postotak) << s.plan;
        EXPECT_EQ(v.Ostalo, c(s.ostalo)) << s.plan;
    }
    EXPECT_EQ(IzracunajIzvrsenje(c("3000"), {}, {}, 30, 90).PeriodPlan, c("9000"));
    EXPECT_EQ(IzracunajIzvrsenje(c("1000"), {}, {}, 364, 364).PeriodPlan, c("1000"));
}

class Evidencije : public FiksturaBilancePlana {
protected:
    QString kvartalno, mjesecno, knjiga;

    void SetUp() override {
        FiksturaBilancePlana::SetUp();
        kvartalno = skalar("SELECT ID FROM FinancijskoPeriodiOtplate WHERE BrojMjeseciPerioda = 3 LIMIT 1");
        mjesecno = skalar("SELECT ID FROM FinancijskoPeriodiOtplate WHERE BrojMjeseciPerioda = 1 LIMIT 1");
        // The contracts post into the shipped book of issued invoices by the general voucher.
        knjiga = skalar("SELECT ID FROM PorezneKnjige WHERE Naziv = 'Knjiga izlaznih računa'");
        ASSERT_FALSE(kvartalno.isEmpty() || mjesecno.isEmpty() || knjiga.isEmpty());
        naKarticiKonta("1200", "UgovoriDefDokumentFinancijskogZaduzenjaID", tem);
        naKarticiKonta("1200", "KnjigaID", knjiga);
        // The contracts' document balances each instalment on its default account, the revenue.
        uRegistruDokumenata(tem, "PretpostavljeniKontoID", k7511);
        testsupport::ScriptedDialogs poruke;
        poruke.allowUnscriptedNotices(true);
        {
            ledger::TfrmFinancijskoPostavke prozor(nullptr, conn, ledger::Financijsko());
            ASSERT_TRUE(testsupport::upisiUPostavke(
                prozor, {{"UgovoriDefPeriodOtplateID", kvartalno},
                         {"UgovoriDefPocetakOtplateDana", QString()},
                         {"UgovoriDefPocetakOtplateMjeseci", QString("1")},
                         {"UgovoriDefPocetakOtplateGodina", QString()},
                         {"UgovoriDefPocetakOtplateOdPrvogDana", true},
                         {"UgovoriDefBrojDanaValute", QString("15")},
                         {"KreditiDefPeriodOtplateID", mjesecno},
                         {"KreditiDefPocetakOtplateMjeseci", QString("1")},
                         {"KreditiDefPocetakOtplateOdPrvogDana", true},
                         {"KreditiDefBrojDanaValute", QString("10")},
                         {"KreditiMaksimalniBrojRata", QString("12")},
                         {"KreditiMinimalniIznosMjesecneRate", QString("150,00")}}));
            framework::Guard([&] { prozor.btnPotvrdiClick(); });
            ASSERT_EQ(prozor.result(), QDialog::Accepted) << testsupport::porukeProzora(poruke);
        }
        ledger::knjizenje::UcitajPostavke(conn);
    }
    void TearDown() override {
        // The general voucher lets go its default account, as the next test's fixture types its
        // vouchers without one.
        uRegistruDokumenata(tem, "PretpostavljeniKontoID", QString());
        FiksturaBilancePlana::TearDown();
    }
    static void unos(masterdata::TfrmSifarnik& f) { f.dbnCommand->Button(framework::nbInsert)->click(); }
    static void spremi(masterdata::TfrmSifarnik& f) { f.dbnPC->Button(framework::nbPost)->click(); }
    // The print header and footer of the last viewer opened, "header|footer" ("?" without one).
    QString podnozje() const {
        const auto* v = prozori.empty()
                            ? nullptr
                            : dynamic_cast<framework::izvjestaj::TfrmIzvjestaj*>(prozori.back().get());
        return v ? v->FHeader + QStringLiteral("|") + v->FFooter : QStringLiteral("?");
    }
};

// The recap by customers in detail whose writing fails at the third instalment, as when the
// connection is lost in the middle of the page.
class PrekinutaRekapitulacija : public RekapitulacijaKredita {
public:
    PrekinutaRekapitulacija() : RekapitulacijaKredita(false, true) {}
    void Redak(const ado::TDataSet& r, const Filteri& f) override {
        if (++redaka_ == 3)
            throw ado::EDatabaseError(QStringLiteral("Veza s poslužiteljem je prekinuta."));
        RekapitulacijaKredita::Redak(r, f);
    }

private:
    int redaka_ = 0;
};

// A contract: its start a month after its date on the first, its amounts from the total and
// the count, its plan on the first save, its refusal without a class; posted, each instalment
// a voucher with the customer's debit item and the book row, the contract "K", and refused the
// second time; its sheet printed.
TEST_F(Evidencije, AContractIsSavedWithItsPlanAndPostedAsTheCustomersReceivables) {
    TfrmEvidencija f(nullptr, "Financijsko knjigovodstvo", TfrmEvidencija::Vrsta::Ugovori, ro);
    f.RunCreate();
    f.show();
    unos(f);
    ado::TDataSet& d = *f.qMain;
    EXPECT_EQ(QUuid(d.FieldByName("PeriodOtplateID").AsString()), QUuid(kvartalno));
    // "+" beside the customer: the partners' quick-add, its new partner the contract's customer.
    EXPECT_EQ(f.btnNoviPoslovniPartner->toolTip(), "Dodavanje novog poslovnog partnera");
    const QString noviKupac = "Kupac ugovora " + QString::number(QDateTime::currentMSecsSinceEpoch());
    dialogs.onShownDialog([&](QDialog& dlg) {
        auto& p = dynamic_cast<masterdata::TfrmMaticniPoslovniPartneriDodaj&>(dlg);
        framework::Guard([&] { p.qMain->FieldByName("Naziv1").SetAsString(noviKupac); });
        p.btnPotvrdi->click();
    });
    f.btnNoviPoslovniPartner->click();
    EXPECT_EQ(QUuid(d.FieldByName("KupacID").AsString()),
              QUuid(skalar("SELECT ID FROM PoslovniPartneri WHERE Naziv1 = '" + noviKupac + "'")))
        << dialogs.lastText().toStdString();
    d.FieldByName("Naziv").SetAsString("Ugovor Alfa");
    d.FieldByName("Oznaka").SetAsString("U-1");
    d.FieldByName("KontoID").SetAsString(k1200);
    d.FieldByName("KupacID").SetAsString(alfa);
    d.FieldByName("UrBrojUgovora").SetAsString("2176-1");
    d.FieldByName("Datum").SetValue(QDateTime(QDate(2026, 1, 20), QTime()));
    EXPECT_EQ(d.FieldByName("DatumPocetkaOtplate").AsDateTime().date(), QDate(2026, 2, 1));
    d.FieldByName("UkupanIznos").SetValue(1000.0);
    d.FieldByName("BrojRata").SetValue(3);
    EXPECT_EQ(d.FieldByName("IznosRate").AsCurrency(), c("333.33"));
    EXPECT_EQ(d.FieldByName("IznosZadnjeRate").AsCurrency(), c("333.34"));
    spremi(f);
    EXPECT_EQ(dialogs.lastText(), "Morate upisati Klasu ugovora.");
    ASSERT_NE(f.qMain->State(), ado::dsBrowse);
    d.FieldByName("KlasaUgovora").SetAsString("400-01/26-01");
    spremi(f);
    ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << dialogs.lastText().toStdString();
    const QString ugovor = d.FieldByName("ID").AsString();
    QStringList plan;
    for (f.qStavke->First(); !f.qStavke->Eof(); f.qStavke->Next())
        plan << f.qStavke->FieldByName("Rata").AsString() + "|" +
                    izvjestajitest::sql(
                        f.qStavke->FieldByName("Datum").AsDateTime().date().toString("dd.MM.yyyy")) +
                    "|" + f.qStavke->FieldByName("DatumValute").AsDateTime().date().toString("dd.MM.yyyy") +
                    "|" + f.qStavke->FieldByName("Opis").AsString() + "|" +
                    f.qStavke->FieldByName("Iznos").AsCurrency().toSqlString();
    EXPECT_EQ(spoji(plan),
              spoji({"1|'01.02.2026'|16.02.2026|1-2026|333.3300", "2|'01.05.2026'|16.05.2026|2-2026|333.3300",
                     "3|'01.08.2026'|16.08.2026|3-2026|333.3400"}));
    // An instalment typed by hand: today, and due a month after the date it is given.
    f.qStavke->Append();
    EXPECT_EQ(f.qStavke->FieldByName("Datum").AsDateTime().date(), QDate::currentDate());
    f.qStavke->FieldByName("Datum").SetValue(QDateTime(QDate(2026, 9, 30), QTime()));
    EXPECT_EQ(f.qStavke->FieldByName("DatumValute").AsDateTime().date(), QDate(2026, 10, 30));
    f.qStavke->Cancel();

    // The list's posting mark and name of each contract, the mark first under "S".
    const auto oznakeUgovora = [&f] {
        QStringList o;
        for (int r = 0; r < f.grdMain->model()->rowCount(); ++r)
            o << f.grdMain->model()->index(r, 0).data().toString() + "|" +
                     f.grdMain->model()->index(r, 2).data().toString();
        return o;
    };
    ASSERT_GE(f.grdMain->model()->columnCount(), 3);
    EXPECT_EQ(f.grdMain->ColumnTitle(0), "S");
    EXPECT_TRUE(oznakeUgovora().contains("|Ugovor Alfa")) << spoji(oznakeUgovora());
    {
        PrikazaniNapredak napredak;
        f.btnFinancijskoZaduzenje->click();
        EXPECT_EQ(napredak.prozori, QStringList{"Evidencija ugovora | Knjiženje u financijsko... | 3"});
    }
    EXPECT_EQ(dialogs.lastText(), "Dokument je proknjižen u financijsko.");
    EXPECT_EQ(skalar("SELECT string_agg(z.Broj || '|' || to_char(z.Datum, 'DD.MM.YYYY') || '|' || "
                     "s.Dugovni::numeric(19,2) || '|' "
                     "|| i.UkupanIznos::numeric(19,2) || '|' || to_char(i.DatumValute, 'DD.MM.YYYY'), ';' "
                     "ORDER BY z.Datum) FROM "
                     "FinancijskoZaglavlja z JOIN FinancijskoStavke s ON s.ZaglavljeID = z.ID JOIN "
                     "FinancijskoIRA i ON "
                     "i.StavkaID = s.ID WHERE z.MjestoTroskaID = " +
                     sql(ugovor) + " AND s.KontoID = " + sql(k1200) +
                     " AND s.PoslovniPartnerID = " + sql(alfa) + " AND i.KnjigaID = " + sql(knjiga)),
              "5|01.02.2026|333.33|333.33|16.02.2026;6|01.05.2026|333.33|333.33|16.05.2026;7|01.08.2026|333."
              "34|333.34|"
              "16.08.2026");
    // Each voucher balances: the revenue's credit item of the instalment (hand-worked 333,33 +
    // 333,33 + 333,34 = 1.000,00 on each side), so the trial balance stays even.
    EXPECT_EQ(
        skalar("SELECT string_agg(z.Broj || '|' || s.RedniBroj || '|' || s.Potrazni::numeric(19,2), ';' "
               "ORDER BY z.Datum) FROM FinancijskoZaglavlja z JOIN FinancijskoStavke s ON s.ZaglavljeID "
               "= z.ID WHERE z.MjestoTroskaID = " +
               sql(ugovor) + " AND s.KontoID = " + sql(k7511) + " AND s.Dugovni = 0"),
        "5|2|333.33;6|2|333.33;7|2|333.34");
    EXPECT_EQ(skalar("SELECT sum(s.Dugovni)::numeric(19,2) || '|' || sum(s.Potrazni)::numeric(19,2) FROM "
                     "FinancijskoZaglavlja z JOIN FinancijskoStavke s ON s.ZaglavljeID = z.ID WHERE "
                     "z.MjestoTroskaID = " +
                     sql(ugovor)),
              "1000.00|1000.00");
    EXPECT_EQ(skalar("SELECT count(*) FROM MjestaTroskaStavke WHERE ZaglavljeID = " + sql(ugovor) +
                     " AND FinancijskoStavkaID IS NOT NULL"),
              "3");
    EXPECT_EQ(skalar("SELECT s.Oznaka FROM MjestaTroska m JOIN StatusiKnjizenja s ON s.ID = "
                     "m.StatusKnjizenjaID WHERE m.ID = " +
                     sql(ugovor)),
              "K");
    EXPECT_TRUE(oznakeUgovora().contains("K|Ugovor Alfa")) << spoji(oznakeUgovora());
    {
        // A refused posting shows no progress.
        PrikazaniNapredak napredak;
        f.btnFinancijskoZaduzenje->click();
        EXPECT_TRUE(napredak.prozori.isEmpty());
    }
    EXPECT_EQ(dialogs.lastText(), "Ovaj dokument je već proknjižen kroz financijsko poslovanje.");
    EXPECT_EQ(skalar("SELECT count(*) FROM FinancijskoZaglavlja WHERE MjestoTroskaID = " + sql(ugovor)), "3");

    // A changed total keeps the plan once written.
    d.Edit();
    d.FieldByName("UkupanIznos").SetValue(1200.0);
    spremi(f);
    EXPECT_EQ(
        skalar("SELECT sum(Iznos)::numeric(19,2) FROM MjestaTroskaStavke WHERE ZaglavljeID = " + sql(ugovor)),
        "1000.00");

    f.btnZaglavljaIspisi->click();
    const QString html = procitaj();
    EXPECT_TRUE(html.contains("<b>Naziv ugovora:</b></td><td>Ugovor Alfa</td>"));
    EXPECT_EQ(podnozje(), "|");
    const QStringList r = redovi(html);
    EXPECT_TRUE(r.contains("3.|01.08.2026.|3-2026|333,34|16.08.2026.")) << spoji(r);

    // The overview of the period's contracts: the same sheet; a period without any, its message.
    PregledUgovora pregled;
    PrikazaniNapredak napredak;
    const QStringList svi = redovi(stranica(pregled, filteri()));
    // One step per contract, not per instalment.
    ASSERT_FALSE(napredak.prozori.isEmpty());
    EXPECT_EQ(
        napredak.prozori.last().section(" | ", 2),
        skalar("SELECT count(DISTINCT Naziv) FROM MjestaTroska m WHERE RadnaOrganizacijaID = " + sql(ro) +
               " AND Datum >= '2026-01-01' AND Datum < '2027-01-01' AND EXISTS (SELECT 1 FROM "
               "MjestaTroskaStavke s WHERE s.ZaglavljeID = m.ID)"));
    EXPECT_TRUE(svi.contains("1.|01.02.2026.|1-2026|333,33|16.02.2026.")) << spoji(svi);
    EXPECT_EQ(podnozje(), "| ");
    ledger::izvjestaji::Filteri prazni = filteri();
    prazni.Od = QDate(2027, 1, 1);
    prazni.Do = QDate(2027, 12, 31);
    EXPECT_THROW(ledger::izvjestaji::Pokreni(conn, pregled, prazni, nullptr), ado::EAbort);
    EXPECT_EQ(dialogs.lastText(), "Ne postoje ugovori za tražene uvjete.");
}

TEST_F(Evidencije, AnAccountWithoutTheContractSettingsCannotBePosted) {
    naKarticiKonta("1200", "KnjigaID", QString());
    const QString ugovor =
        id("INSERT INTO MjestaTroska (RadnaOrganizacijaID, Naziv, KupacID, KontoID) VALUES (" + sql(ro) +
           ", 'Bez postavki', " + sql(alfa) + ", " + sql(k1200) + ")");
    EXPECT_EQ(ProknjiziUgovor(conn, ugovor, ro), "U kontnom planu nisu definirane postavke za ugovore.");
}

// A contract whose document names no default account to balance its instalments (or names the
// contract's own account) is refused with where to set it, and nothing is posted.
TEST_F(Evidencije, AContractWhoseDocumentHasNoCounterAccountIsRefused) {
    const QString ugovor = id(
        "INSERT INTO MjestaTroska (RadnaOrganizacijaID, Naziv, Oznaka, KupacID, KontoID, KlasaUgovora, "
        "UrBrojUgovora, Datum, UkupanIznos, BrojRata, IznosRate, IznosZadnjeRate, PeriodOtplateID, "
        "DatumPocetkaOtplate) VALUES (" +
        sql(ro) + ", 'Ugovor bez protukonta', 'U-3', " + sql(alfa) + ", " + sql(k1200) +
        ", '400-01/26-03', '2176-3', '2026-03-01', 200, 2, 100, 100, " + sql(kvartalno) + ", '2026-03-01')");
    ASSERT_EQ(GenerirajPlan(conn, ugovor, false), "");
    const QString poruka = QStringLiteral(
        "Dokument zaduženja po ugovorima nema pretpostavljeni konto za protustavku rate.\r\nUpišite ga u "
        "Financijsko knjigovodstvo - Dokumenti, u polje \"Pretpostavljeni konto:\" dokumenta koji je u "
        "kontnom planu zadan za ugovore (konto različit od konta ugovora).");
    for (const QString& protukonto : {QString(), k1200}) {
        uRegistruDokumenata(tem, "PretpostavljeniKontoID", protukonto);
        EXPECT_EQ(ProknjiziUgovor(conn, ugovor, ro), poruka);
    }
    EXPECT_EQ(skalar("SELECT count(*) FROM FinancijskoZaglavlja WHERE MjestoTroskaID = " + sql(ugovor)), "0");
    EXPECT_EQ(
        skalar("SELECT count(*) FROM MjestaTroska WHERE StatusKnjizenjaID IS NULL AND ID = " + sql(ugovor)),
        "1");
}

// Two workstations post one contract at once: while the other one holds the contract in its
// posting, this one waits, and then finds the contract posted and writes no voucher.
TEST_F(Evidencije, AContractPostedMeanwhileOnAnotherWorkstationIsNotPostedAgain) {
    const QString ugovor = id(
        "INSERT INTO MjestaTroska (RadnaOrganizacijaID, Naziv, Oznaka, KupacID, KontoID, KlasaUgovora, "
        "UrBrojUgovora, Datum, UkupanIznos, BrojRata, IznosRate, IznosZadnjeRate, PeriodOtplateID, "
        "DatumPocetkaOtplate) VALUES (" +
        sql(ro) + ", 'Ugovor dvaput', 'U-2', " + sql(alfa) + ", " + sql(k1200) +
        ", '400-01/26-02', '2176-2', '2026-03-01', 200, 2, 100, 100, " + sql(kvartalno) + ", '2026-03-01')");
    ASSERT_EQ(GenerirajPlan(conn, ugovor, false), "");
    const QString k = skalar("SELECT ID FROM StatusiKnjizenja WHERE Oznaka = 'K'");
    // The other workstation: the same bookkeeper on a connection of its own.
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = izvjestajitest::knjigovoda().ime;
    p.Password = "Izvj-26";
    ado::TADOConnection druga;
    druga.Open(p);
    druga.BeginTrans();
    druga.Execute("UPDATE MjestaTroska SET StatusKnjizenjaID = " + sql(k) + " WHERE ID = " + sql(ugovor));
    QString poruka;
    std::thread ova([&] { poruka = ProknjiziUgovor(conn, ugovor, ro); });
    // This workstation waits for the other one's lock before the other one ends its posting.
    bool ceka = false;
    for (int i = 0; i < 200 && !ceka; ++i) {
        ceka = druga
                   .ExecuteScalar("SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock' AND "
                                  "wait_event <> 'extend' AND "
                                  "usename = current_user AND pid <> pg_backend_pid()")
                   .toInt() > 0;
        if (!ceka)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    druga.CommitTrans();
    ova.join();
    EXPECT_TRUE(ceka);
    EXPECT_EQ(poruka, "Ovaj dokument je već proknjižen kroz financijsko poslovanje.");
    EXPECT_EQ(skalar("SELECT count(*) FROM FinancijskoZaglavlja WHERE MjestoTroskaID = " + sql(ugovor)), "0");
}

// Two workstations initialise the same credit at once: the first has written its credit and waits
// on the plan's table (held by the owner), the second starts meanwhile. The second waits for the
// first and then finds the credit written: one credit, written once.
TEST_F(Evidencije, ACreditInitialisedMeanwhileOnAnotherWorkstationIsNotWrittenTwice) {
    PrijedlogKredita k;
    k.KupacID = alfa;
    k.MjestoTroskaID = uprava;
    k.Naziv = "Kredit istodobno " + QString::number(QDateTime::currentMSecsSinceEpoch());
    k.Oznaka = "12/2026";
    k.KontoID = k1200;
    k.PeriodOtplateID = mjesecno;
    k.Datum = QDate(2026, 12, 5);
    k.DatumPocetkaOtplate = QDate(2027, 1, 1);
    k.Iznosi = {c("300"), 2, c("150"), c("150")};
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = izvjestajitest::knjigovoda().ime;
    p.Password = "Izvj-26";
    ado::TADOConnection druga;
    druga.Open(p);
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    // A third connection of the bookkeeper watches his sessions waiting for a lock.
    ado::TADOConnection treca;
    treca.Open(p);
    const auto cekaju = [&] {
        return treca
            .ExecuteScalar("SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock' AND "
                           "wait_event <> 'extend' AND "
                           "usename = current_user AND pid <> pg_backend_pid()")
            .toInt();
    };
    const auto pricekaj = [&](int n) {
        for (int i = 0; i < 200 && cekaju() < n; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        return cekaju();
    };
    vlasnik.BeginTrans();
    vlasnik.Execute("LOCK TABLE FinancijskoKreditiStavke IN EXCLUSIVE MODE");
    QStringList prvePoruke, drugePoruke;
    int prvih = 0, drugih = 0;
    std::thread prva([&] { prvih = ZapisiKredite(druga, ro, {k}, prvePoruke); });
    const int cekaPrva = pricekaj(1);
    std::thread ova([&] { drugih = ZapisiKredite(conn, ro, {k}, drugePoruke); });
    const int cekajuObje = pricekaj(2);
    vlasnik.CommitTrans();
    prva.join();
    ova.join();
    EXPECT_EQ(cekaPrva, 1);
    EXPECT_EQ(cekajuObje, 2);
    EXPECT_EQ(prvih, 1) << spoji(prvePoruke);
    EXPECT_EQ(drugih, 0);
    EXPECT_EQ(spoji(drugePoruke),
              ("Za " + k.Naziv + " je već obavljeno automatska inicijalizacija kredita!").toStdString());
    EXPECT_EQ(skalar("SELECT count(*) FROM FinancijskoKreditiZaglavlja WHERE Naziv = " + sql(k.Naziv)), "1");
    EXPECT_EQ(skalar("SELECT count(*) FROM FinancijskoKreditiStavke s JOIN FinancijskoKreditiZaglavlja z ON "
                     "z.ID = s.ZaglavljeID WHERE z.Naziv = " +
                     sql(k.Naziv)),
              "2");
}

// The credit users' codes: the customer's code and five digits, none without a code; a code of
// another credit user of the entity refused.
TEST_F(Evidencije, ACreditUserTakesTheFirstFreeOrTheNextCodeOfItsCustomer) {
    const QString k7 = "K7" + ro.left(4).toUpper();
    conn.Execute("UPDATE PoslovniPartneri SET Oznaka = " + sql(k7) + " WHERE ID = " + sql(gama));
    for (const char* n : {"00001", "00003"})
        conn.Execute("INSERT INTO MjestaTroska (RadnaOrganizacijaID, KupacID, Oznaka, Naziv) VALUES (" +
                     sql(ro) + ", " + sql(gama) + ", " + sql(k7 + n) + ", 'Korisnik')");
    EXPECT_EQ(SljedecaOznakaKorisnika(conn, ro, gama, 1), k7 + "00002");
    EXPECT_EQ(SljedecaOznakaKorisnika(conn, ro, gama, 2), k7 + "00004");
    // Beta has the code the partners' register gave him: his first credit user takes it and 00001.
    const QString b = skalar("SELECT Oznaka FROM PoslovniPartneri WHERE ID = " + sql(beta));
    ASSERT_FALSE(b.isEmpty());
    EXPECT_EQ(SljedecaOznakaKorisnika(conn, ro, beta, 2), b + "00001");
    // A customer whose code was emptied gives none.
    conn.Execute("UPDATE PoslovniPartneri SET Oznaka = NULL WHERE ID = " + sql(beta));
    EXPECT_EQ(SljedecaOznakaKorisnika(conn, ro, beta, 2), "");
    TfrmEvidencija f(nullptr, "Financijsko knjigovodstvo", TfrmEvidencija::Vrsta::KorisniciKredita, ro);
    f.RunCreate();
    f.show();
    unos(f);
    f.qMain->FieldByName("Naziv").SetAsString("Novi korisnik");
    f.qMain->FieldByName("KupacID").SetAsString(gama);
    EXPECT_EQ(f.qMain->FieldByName("Oznaka").AsString(), k7 + "00004");
    f.qMain->FieldByName("Oznaka").SetAsString(k7 + "00001");
    spremi(f);
    EXPECT_EQ(dialogs.lastText(), "Ova oznaka već postoji, morate upisati drugu.");
    f.qMain->FieldByName("Oznaka").SetAsString(k7 + "00002");
    spremi(f);
    EXPECT_EQ(f.qMain->State(), ado::dsBrowse) << dialogs.lastText().toStdString();
}

// Credits from the items of a credit account: 1.000,00 of Alfa's debtor Uprava over November
// with a minimum of 150,00 in at most 12 are 6 instalments, the last of 166,65; written with
// their plan once, refused the second time; recapped by customer and by month.
TEST_F(Evidencije, CreditsAreInitialisedFromLedgerItemsWithTheirPlansAndRecapped) {
    conn.Execute("UPDATE MjestaTroska SET KupacID = " + sql(alfa) +
                 ", OIB = '12345678903' WHERE ID = " + sql(uprava));
    const QString z = zaglavljeIzvana(tem, 70, "2026-11-12");
    stavkaIzvana(z, 1, k1200, alfa, uprava, "Kredit", "1000", "0");
    stavkaIzvana(z, 2, k7511, {}, {}, "Kredit", "0", "1000");
    TfrmFinancijskoInicijalizacijaKredita f(nullptr, conn, ro);
    f.RunCreate();
    f.FormShow();
    EXPECT_EQ(f.edtOznaka->text(), OznakaRazdoblja(PrethodniMjesec(QDate::currentDate()).first));
    f.dtpOdDatuma->SetDate(QDateTime(QDate(2026, 11, 1), QTime()));
    f.dtpDoDatuma->SetDate(QDateTime(QDate(2026, 11, 30), QTime()));
    f.dtpNaDatum->SetDate(QDateTime(QDate(2026, 12, 5), QTime()));
    ASSERT_TRUE(
        f.Dokument.postavi(skalar("SELECT Naziv FROM FinancijskoDokumentiKnjizenja WHERE ID = " + sql(tem))));
    ASSERT_TRUE(f.Konto.postavi("1200"));
    f.edtOznaka->setText("11/2026");
    f.btnPrikazi->click();
    ASSERT_EQ(f.grdMain->rowCount(), 1) << dialogs.lastText().toStdString();
    QStringList red;
    for (int i = 1; i < 8; ++i)
        red << f.grdMain->item(0, i)->text();
    EXPECT_EQ(red.join("|").toStdString(), "Uprava|1.000,00|6|166,67|166,65|Mjesečno|01.01.2027.");
    // A rate typed too high for the count: one instalment fewer, evenly.
    f.grdMain->item(0, 4)->setText("250,00");
    EXPECT_EQ(f.grdMain->item(0, 3)->text(), "5");
    EXPECT_EQ(f.grdMain->item(0, 4)->text(), "200,00");
    f.grdMain->item(0, 3)->setText("6");
    EXPECT_EQ(f.grdMain->item(0, 5)->text(), "166,65");
    f.btnPotvrdi->click();
    EXPECT_EQ(dialogs.lastText(), "Obavljena je automatska inicijalizacija 1 kredita.");
    const QString kredit =
        skalar("SELECT ID FROM FinancijskoKreditiZaglavlja WHERE RadnaOrganizacijaID = " + sql(ro));
    EXPECT_EQ(skalar("SELECT Naziv FROM FinancijskoKreditiZaglavlja WHERE ID = " + sql(kredit)),
              "Kredit " + skalar("SELECT left(Naziv1, 40) FROM PoslovniPartneri WHERE ID = " + sql(alfa)) +
                  " - Uprava - 11/2026");
    EXPECT_EQ(skalar("SELECT string_agg(Rata || '|' || to_char(Datum, 'DD.MM.YYYY') || '|' || "
                     "to_char(DatumValute, 'DD.MM.YYYY') "
                     "|| '|' || Iznos::numeric(19,2) || '|' || Opis, ';' ORDER BY Rata) FROM "
                     "FinancijskoKreditiStavke WHERE "
                     "ZaglavljeID = " +
                     sql(kredit)),
              "1|01.01.2027|11.01.2027|166.67|1-2027;2|01.02.2027|11.02.2027|166.67|2-2027;3|01.03.2027|11."
              "03.2027|166.67|3-"
              "2027;4|01.04.2027|11.04.2027|166.67|4-2027;5|01.05.2027|11.05.2027|166.67|5-2027;6|01.06.2027|"
              "11.06.2027|"
              "166.65|6-2027");
    f.btnPrikazi->click();
    f.btnPotvrdi->click();
    EXPECT_EQ(dialogs.lastText(), "Nije inicijaliziran niti jedan kredit.");
    EXPECT_EQ(
        skalar("SELECT count(*) FROM FinancijskoKreditiZaglavlja WHERE RadnaOrganizacijaID = " + sql(ro)),
        "1");

    // The recaps over December 2026, the month of the credit's date.
    // The progress bar's length: a step per result row of the sums, per credit of the recap by
    // customers in detail, per month of the recap by months in detail.
    QString duljina;
    auto rekapitulacija = [&](bool mjeseci, bool detaljno) {
        TfrmFinancijskoIspisKrediti r(nullptr, mjeseci);
        r.RunCreate();
        r.FormShow();
        r.dtpOdDatuma->SetDate(QDateTime(QDate(2026, 12, 1), QTime()));
        r.dtpDoDatuma->SetDate(QDateTime(QDate(2026, 12, 31), QTime()));
        if (r.cbAnalizaPoDuznicima->isChecked() != detaljno)
            r.cbAnalizaPoDuznicima->click();
        PrikazaniNapredak napredak;
        r.btnPrikazi->click();
        duljina = napredak.prozori.isEmpty() ? QString() : napredak.prozori.last().section(" | ", 2);
        return redovi(procitaj());
    };
    EXPECT_TRUE(rekapitulacija(false, false).contains("Ukupno za sve kupce:|1.000,00"));
    EXPECT_EQ(podnozje(), "| ");
    EXPECT_EQ(duljina, "1");
    const QStringList poMjesecima = rekapitulacija(true, false);
    EXPECT_EQ(podnozje(), "|");
    EXPECT_EQ(duljina, "6");
    EXPECT_TRUE(rekapitulacija(true, true).contains("Ukupno za Mjesec: 6./2027.|166,65"));
    EXPECT_EQ(duljina, "6");
    EXPECT_TRUE(poMjesecima.contains("Mjesec: 1./2027.|166,67")) << spoji(poMjesecima);
    EXPECT_TRUE(poMjesecima.contains("Mjesec: 6./2027.|166,65"));
    EXPECT_TRUE(poMjesecima.contains("Ukupno za sve mjesece:|1.000,00"));
    const QStringList poDuznicima = rekapitulacija(false, true);
    EXPECT_EQ(podnozje(), "| ");
    EXPECT_EQ(duljina, "1");
    EXPECT_TRUE(poDuznicima.contains("Uprava|12345678903|05.12.2026.|1.000,00|1|01.01.2027.|166,67"))
        << spoji(poDuznicima);
    EXPECT_TRUE(poDuznicima.contains("||||6|01.06.2027.|166,65"));

    // The connection lost while the third instalment is written: the recap says so and the
    // viewer shows the rows written before it.
    PrekinutaRekapitulacija prekinuta;
    dialogs.clear();
    EXPECT_EQ(ledger::izvjestaji::Pokreni(conn, prekinuta, filteri(), nullptr),
              ledger::izvjestaji::Ishod::Prikazan);
    EXPECT_EQ(dialogs.lastText(), "Izrada izvješća nije uspjela!\r\n\r\nVeza s poslužiteljem je prekinuta.");
    const QStringList dio = redovi(procitaj());
    EXPECT_TRUE(dio.contains("||||2|01.02.2027.|166,67")) << spoji(dio);
    EXPECT_FALSE(dio.contains("||||3|01.03.2027.|166,67")) << spoji(dio);
}

// A credit of 400 instalments, recapped in detail while the report file takes no more than a
// kilobyte (as on a full disk): the recap says its page failed with the file's reason, never
// that its data could not be read, closes its progress window, opens the viewer and gives the
// button back.
TEST_F(Evidencije, ARecapWhoseFileRefusesItsRowsSaysSoAndEndsItsRun) {
    conn.Execute("UPDATE MjestaTroska SET KupacID = " + sql(alfa) + " WHERE ID = " + sql(uprava));
    conn.Execute("UPDATE FinancijskoPostavke SET KreditiMaksimalniBrojRata = 400, "
                 "KreditiMinimalniIznosMjesecneRate = 2.5 WHERE UserID = (SELECT uid FROM sysusers WHERE "
                 "name = session_user)");
    ledger::knjizenje::UcitajPostavke(conn);
    const QString z = zaglavljeIzvana(tem, 71, "2026-11-12");
    stavkaIzvana(z, 1, k1200, alfa, uprava, "Kredit", "1000", "0");
    stavkaIzvana(z, 2, k7511, {}, {}, "Kredit", "0", "1000");
    {
        TfrmFinancijskoInicijalizacijaKredita f(nullptr, conn, ro);
        f.RunCreate();
        f.FormShow();
        f.dtpOdDatuma->SetDate(QDateTime(QDate(2026, 11, 1), QTime()));
        f.dtpDoDatuma->SetDate(QDateTime(QDate(2026, 11, 30), QTime()));
        f.dtpNaDatum->SetDate(QDateTime(QDate(2026, 12, 5), QTime()));
        ASSERT_TRUE(f.Dokument.postavi(
            skalar("SELECT Naziv FROM FinancijskoDokumentiKnjizenja WHERE ID = " + sql(tem))));
        ASSERT_TRUE(f.Konto.postavi("1200"));
        f.edtOznaka->setText("11/2026");
        f.btnPrikazi->click();
        ASSERT_EQ(f.grdMain->rowCount(), 1) << dialogs.lastText().toStdString();
        // 1000,00 / 2,50 = 400 instalments of 2,50.
        EXPECT_EQ(f.grdMain->item(0, 3)->text(), "400");
        EXPECT_EQ(f.grdMain->item(0, 4)->text(), "2,50");
        f.btnPotvrdi->click();
        ASSERT_EQ(dialogs.lastText(), "Obavljena je automatska inicijalizacija 1 kredita.");
    }
    TfrmFinancijskoIspisKrediti r(nullptr, false);
    r.RunCreate();
    r.FormShow();
    r.dtpOdDatuma->SetDate(QDateTime(QDate(2026, 12, 1), QTime()));
    r.dtpDoDatuma->SetDate(QDateTime(QDate(2026, 12, 31), QTime()));
    ASSERT_TRUE(r.cbAnalizaPoDuznicima->isChecked());
    dialogs.clear();
    rlimit prije{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &prije), 0);
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit kilobajt = prije;
    kilobajt.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &kilobajt), 0);
    r.btnPrikazi->click();
    setrlimit(RLIMIT_FSIZE, &prije);
    std::signal(SIGXFSZ, signal);
    QStringList tekstovi;
    for (const auto& d : dialogs.shown())
        tekstovi << d.text;
    ASSERT_FALSE(tekstovi.isEmpty());
    EXPECT_EQ(tekstovi.first(), "Izrada izvješća nije uspjela!\r\n\r\nPisanje u datoteku izvještaja nije "
                                "uspjelo: " +
                                    QString::fromLocal8Bit(std::strerror(EFBIG)));
    for (const QString& t : tekstovi)
        EXPECT_FALSE(t.startsWith("Dohvat podataka")) << t.toStdString();
    EXPECT_FALSE(framework::frmProgress);
    EXPECT_TRUE(r.btnPrikazi->isEnabled());
    EXPECT_TRUE(procitaj().startsWith("<!DOCTYPE HTML"));
}

// The contracts overview from its form: a period without contracts says only that; a statement
// the server gives up on (another workstation holds the contracts' table) says "Dohvat podataka
// nije uspio!" with the server's reason; the button is given back after both.
TEST_F(Evidencije, TheContractsOverviewSaysWhyItShowsNoPage) {
    framework::FormRegistry registar;
    registriraj(registar);
    std::unique_ptr<ledger::izvjestaji::TfrmFinancijskoIspis> f(
        dynamic_cast<ledger::izvjestaji::TfrmFinancijskoIspis*>(
            registar.create(QStringLiteral("TfrmFinancijskoIspisUgovoriPregled"), nullptr, {})));
    ASSERT_TRUE(f);
    f->FormShow();
    f->dtpOdDatuma->SetDate(QDateTime(QDate(2030, 1, 1), QTime()));
    f->dtpDoDatuma->SetDate(QDateTime(QDate(2030, 12, 31), QTime()));
    dialogs.clear();
    f->btnPrikazi->click();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.lastText(), "Ne postoje ugovori za tražene uvjete.");
    EXPECT_TRUE(f->btnPrikazi->isEnabled());

    ado::TADOConnection& druga = testsupport::connOwner();
    druga.BeginTrans();
    druga.Execute("LOCK TABLE MjestaTroska IN ACCESS EXCLUSIVE MODE");
    conn.Execute("SET lock_timeout = '300ms'");
    dialogs.clear();
    f->btnPrikazi->click();
    conn.Execute("RESET lock_timeout");
    druga.RollbackTrans();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.lastText().startsWith("Dohvat podataka nije uspio!\r\n\r\n"))
        << dialogs.lastText().toStdString();
    EXPECT_TRUE(dialogs.lastText().contains(QString::fromUtf8("Te podatke upravo mijenja drugi korisnik")))
        << dialogs.lastText().toStdString();
    EXPECT_TRUE(f->btnPrikazi->isEnabled());
}

// A period across the change of the home currency (1.1.2023) is refused before any sum is read,
// with the currency routine's message; no proposal is shown.
TEST_F(Evidencije, ACreditPeriodAcrossTheChangeOfTheHomeCurrencyIsRefused) {
    TfrmFinancijskoInicijalizacijaKredita f(nullptr, conn, ro);
    f.RunCreate();
    f.FormShow();
    f.dtpOdDatuma->SetDate(QDateTime(QDate(2022, 12, 15), QTime()));
    f.dtpDoDatuma->SetDate(QDateTime(QDate(2023, 1, 15), QTime()));
    ASSERT_TRUE(
        f.Dokument.postavi(skalar("SELECT Naziv FROM FinancijskoDokumentiKnjizenja WHERE ID = " + sql(tem))));
    ASSERT_TRUE(f.Konto.postavi("1200"));
    dialogs.clear();
    f.btnPrikazi->click();
    EXPECT_TRUE(dialogs.lastText().contains("U traženom periodu datuma valuta nije ista."))
        << dialogs.lastText().toStdString();
    EXPECT_EQ(f.grdMain->rowCount(), 0);
}

// The general ledger's analysis opens on the posting period of the ledger settings: today
// inside it, else its end, from 1 January of that year; the chart follows the end date.
TEST_F(Evidencije, ThePlanAnalysisOpensOnThePostingPeriodOfTheSettings) {
    testsupport::postaviRazdobljeKnjizenja(conn, "2001-01-01", "2001-12-31");
    TfrmFinancijskoIspisAnalizaIzvrsenjaFinancijskogPlana a(nullptr);
    a.RunCreate();
    a.FormShow();
    EXPECT_EQ(a.dtpOdDatuma->Date().toDateTime().date(), QDate(2001, 1, 1));
    EXPECT_EQ(a.dtpDoDatuma->Date().toDateTime().date(), QDate(2001, 12, 31));
    const QDate novi = QDate::fromString(skalar("SELECT to_char(DatumAktiviranjaNovogKontnogPlana, "
                                                "'YYYY-MM-DD') FROM PostavkeOpce LIMIT 1"),
                                         Qt::ISODate);
    if (novi.isValid()) {
        EXPECT_EQ(a.rbKontniPlanStari->isChecked(), QDate(2001, 12, 31) < novi);
    }
    testsupport::postaviRazdobljeKnjizenja(conn);
    TfrmFinancijskoIspisAnalizaIzvrsenjaFinancijskogPlana b(nullptr);
    b.RunCreate();
    b.FormShow();
    EXPECT_EQ(b.dtpDoDatuma->Date().toDateTime().date(), QDate::currentDate());
    EXPECT_EQ(b.dtpOdDatuma->Date().toDateTime().date(), QDate(QDate::currentDate().year(), 1, 1));
}

// A plan: the next number and the year of today, refused for a duplicate number in its year and
// a year outside its period, copied with its items under the next number, and analysed over
// 2026 against the fixture's bookings.
TEST_F(Evidencije, APlanIsEnteredCopiedAndItsExecutionAnalysed) {
    TfrmFinancijskoPlanProracun f(nullptr, "Financijsko knjigovodstvo", ro);
    f.RunCreate();
    f.show();
    unos(f);
    ado::TDataSet& d = *f.qMain;
    EXPECT_EQ(d.FieldByName("Proracun").AsInteger(), 1);
    EXPECT_EQ(d.FieldByName("Godina").AsString(), QString::number(QDate::currentDate().year()));
    d.FieldByName("Naziv").SetAsString("Plan 2026");
    d.FieldByName("Godina").SetAsString("2025");
    d.FieldByName("OdDatuma").SetValue(QDateTime(QDate(2026, 1, 1), QTime()));
    d.FieldByName("DoDatuma").SetValue(QDateTime(QDate(2026, 12, 31), QTime()));
    spremi(f);
    EXPECT_EQ(dialogs.lastText(), "Godina je izvan perioda.");
    d.FieldByName("Godina").SetAsString("2026");
    spremi(f);
    ASSERT_EQ(d.State(), ado::dsBrowse) << dialogs.lastText().toStdString();
    const QString plan = d.FieldByName("ID").AsString();
    for (const auto& [konto, dug, pot] : {std::tuple{k7511, 0.0, 2000.0}, std::tuple{k4191, 500.0, 0.0}}) {
        f.qStavke->Append();
        f.qStavke->FieldByName("KontoID").SetAsString(konto);
        f.qStavke->FieldByName("Dugovni").SetValue(dug);
        f.qStavke->FieldByName("Potrazni").SetValue(pot);
        framework::Guard([&] { f.qStavke->Post(); });
        ASSERT_EQ(f.qStavke->State(), ado::dsBrowse) << dialogs.lastText().toStdString();
    }
    // An item without an account disappears without a message; the plan keeps its two items.
    dialogs.clear();
    f.qStavke->Append();
    f.qStavke->FieldByName("Opis").SetAsString("Bez konta");
    f.qStavke->FieldByName("Dugovni").SetValue(100.0);
    framework::Guard([&] { f.qStavke->Post(); });
    EXPECT_EQ(f.qStavke->State(), ado::dsBrowse);
    EXPECT_EQ(dialogs.lastText(), "");
    EXPECT_EQ(skalar("SELECT count(*) FROM FinancijskoPlanStavke WHERE ZaglavljeID = " + sql(plan)), "2");
    EXPECT_EQ(ProvjeraPlana(conn, {{}, ro, "2026", 1, {}, {}}), "Već postoji zaglavlje s tim brojem.");
    EXPECT_EQ(ProvjeraPlana(conn, {{}, ro, "2027", 1, {}, {}}), "");
    EXPECT_EQ(ProvjeraPlana(conn, {{}, ro, "26", 2, {}, {}}), "Neispravan unos godine.");
    EXPECT_EQ(ProvjeraPlana(conn, {{}, ro, "2026", 2, QDate(2026, 2, 1), QDate(2026, 1, 1)}),
              "Neispravan unos datuma.");
    EXPECT_EQ(ProvjeraPlana(conn, {{}, ro, "2024", 2, QDate(2023, 7, 1), QDate(2024, 6, 30)}), "");
    EXPECT_EQ(ProvjeraPlana(conn, {{}, ro, "2023", 2, {}, QDate(2024, 12, 31)}), "");
    EXPECT_EQ(ProvjeraPlana(conn, {{}, ro, "2025", 2, {}, QDate(2024, 12, 31)}), "Godina je izvan perioda.");

    f.btnStavkeMenuUnosi->click();
    const QString kopija = f.qMain->FieldByName("ID").AsString();
    EXPECT_NE(kopija, plan);
    EXPECT_EQ(f.qMain->FieldByName("Proracun").AsInteger(), 2);
    EXPECT_EQ(
        skalar("SELECT string_agg(k.Konto || '|' || s.Dugovni::numeric(19,2) || '|' || "
               "s.Potrazni::numeric(19,2), ';' "
               "ORDER BY k.Konto) FROM FinancijskoPlanStavke s JOIN KontniPlan k ON k.ID = s.KontoID WHERE "
               "s.ZaglavljeID = " +
               sql(kopija)),
        "4191|500.00|0.00;7511|0.00|2000.00");

    f.qMain->Locate("ID", plan, {});
    f.btnZaglavljaIspisi->click();
    const QString stranica = procitaj();
    EXPECT_TRUE(stranica.contains("<title>Financijsko knjigovodstvo - Financijski plan: proračun</title>") ||
                stranica.contains("Financijsko knjigovodstvo - Financijski plan: proračun"));
    EXPECT_TRUE(stranica.contains("<b>Radna organizacija:</b></td><td>" +
                                  skalar("SELECT Naziv FROM RadneOrganizacije WHERE ID = " + sql(ro)) +
                                  "</td>"))
        << stranica.toStdString();
    const QStringList ispis = redovi(stranica);
    EXPECT_TRUE(ispis.contains("|2.000,00|500,00") || ispis.contains("|500,00|2.000,00")) << spoji(ispis);
    EXPECT_TRUE(ispis.contains("|Saldo: 1.500,00")) << spoji(ispis);

    // The analysis over the plan's whole year: the period plan is the plan.
    //  4191: booked 650,00 debit, plan -500,00: 130%, rest -1.150,00.
    //  7511: booked 1.750,00 credit, plan 2.000,00: 87%, rest 250,00.
    //  1000: balance 1.150,00 debit, no plan: 200%, rest -1.150,00.
    TfrmFinancijskoIspisAnalizaIzvrsenjaFinancijskogPlana a(nullptr);
    a.RunCreate();
    a.FormShow();
    EXPECT_EQ(a.windowTitle(), "Analiza izvrsenja financijskog plana");
    a.dtpOdDatuma->SetDate(QDateTime(QDate(2026, 1, 1), QTime()));
    a.dtpDoDatuma->SetDate(QDateTime(QDate(2026, 12, 31), QTime()));
    ASSERT_TRUE(a.Plan.postavi("1"));
    a.btnPrikazi->click();
    const QStringList r = redovi(procitaj());
    EXPECT_TRUE(r.contains("1000|Transakcijski račun|1.900,00|750,00|1.150,00|0,00|0,00|200%|-1.150,00"))
        << spoji(r);
    EXPECT_TRUE(
        r.contains("4191|Troškovi po mjestima troška|650,00|0,00|650,00|-500,00|-500,00|130%|-1.150,00"))
        << spoji(r);
    EXPECT_TRUE(
        r.contains("7511|Prihodi po mjestima troška|0,00|1.750,00|1.750,00|2.000,00|2.000,00|87%|250,00"))
        << spoji(r);
    // Only the planned accounts: the two rows, the sums of every account all the same.
    a.cbPrikazSamoKontaIzFinPlana->click();
    a.btnPrikazi->click();
    QStringList konta;
    for (const QString& x : redovi(procitaj()))
        if (x.section('|', 0, 0).size() == 4)
            konta << x.section('|', 0, 0);
    EXPECT_EQ(spoji(konta), spoji({"4191", "7511"}));
}

// Two workstations save a new plan at once: the other one holds the entity's plan numbers in its
// save of number 1 when this one saves the number 1 it was proposed. This one waits, then takes
// the next number, 2; a number typed that is already used is refused, and the refusal does not
// keep the other workstations waiting.
TEST_F(Evidencije, TwoWorkstationsSavingAPlanAtOnceGetTwoNumbers) {
    const int godina = QDate::currentDate().year();
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = izvjestajitest::knjigovoda().ime;
    p.Password = "Izvj-26";
    ado::TADOConnection druga, treca;
    druga.Open(p);
    treca.Open(p);
    TfrmFinancijskoPlanProracun f(nullptr, "Financijsko knjigovodstvo", ro);
    f.RunCreate();
    f.show();
    const auto novi = [&](const char* naziv) {
        unos(f);
        f.qMain->FieldByName("Naziv").SetAsString(naziv);
        f.qMain->FieldByName("OdDatuma").SetValue(QDateTime(QDate(godina, 1, 1), QTime()));
        f.qMain->FieldByName("DoDatuma").SetValue(QDateTime(QDate(godina, 12, 31), QTime()));
    };
    novi("Plan ovdje");
    ASSERT_EQ(f.qMain->FieldByName("Proracun").AsInteger(), 1);
    druga.BeginTrans();
    ASSERT_EQ(BrojPlanaZaSpremanje(druga, ro, true, 1, 1), 1);
    druga.Execute(
        "INSERT INTO FinancijskoPlanZaglavlja (RadnaOrganizacijaID, Naziv, Godina, Proracun) VALUES (" +
        sql(ro) + ", 'Plan tamo', " + sql(QString::number(godina)) + ", 1)");
    bool ceka = false;
    std::thread tamo([&] {
        for (int i = 0; i < 200 && !ceka; ++i) {
            ceka = treca
                       .ExecuteScalar("SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock' "
                                      "AND wait_event <> 'extend' "
                                      "AND usename = current_user AND pid <> pg_backend_pid()")
                       .toInt() > 0;
            if (!ceka)
                std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        druga.CommitTrans();
    });
    spremi(f);
    tamo.join();
    EXPECT_TRUE(ceka);
    ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << dialogs.lastText().toStdString();
    EXPECT_EQ(f.qMain->FieldByName("Proracun").AsInteger(), 2);
    EXPECT_EQ(skalar("SELECT string_agg(Naziv || ' ' || Proracun, '; ' ORDER BY Proracun) FROM "
                     "FinancijskoPlanZaglavlja WHERE RadnaOrganizacijaID = " +
                     sql(ro) + " AND Godina = " + sql(QString::number(godina))),
              "Plan tamo 1; Plan ovdje 2");

    novi("Plan treći");
    f.qMain->FieldByName("Proracun").SetValue(2);
    spremi(f);
    EXPECT_EQ(dialogs.lastText(), "Već postoji zaglavlje s tim brojem.");
    EXPECT_NE(f.qMain->State(), ado::dsBrowse);
    druga.Execute("SET lock_timeout = '2s'");
    druga.BeginTrans();
    EXPECT_NO_THROW(ZakljucajBrojevePlanova(druga, ro));
    druga.RollbackTrans();
    f.qMain->FieldByName("Proracun").SetValue(3);
    spremi(f);
    EXPECT_EQ(f.qMain->State(), ado::dsBrowse) << dialogs.lastText().toStdString();
}

} // namespace

namespace {

// A plan's new item starts with the description last saved and, with "InicijalizacijaStavke",
// the account of the item the cursor stood on; Tab passes the cost centre of an account
// without one and the side a one-sided account cannot carry.
TEST_F(Evidencije, APlanItemStartsFromTheLastSavedAndTabPassesWhatItsAccountCannotCarry) {
    // The fixture's 7511 is kept on the credit side, as it was added in the chart window.
    ASSERT_EQ(
        skalar("SELECT t.Naziv FROM KontniPlan k JOIN TipoviKonta t ON t.ID = k.TipKontaID WHERE k.ID = " +
               sql(k7511)),
        "Potražni");
    conn.Execute("UPDATE FinancijskoPostavke SET InicijalizacijaStavke = 1 WHERE UserID = (SELECT uid FROM "
                 "sysusers WHERE name = session_user)");
    TfrmFinancijskoPlanProracun f(nullptr, "Financijsko knjigovodstvo", ro);
    f.RunCreate();
    f.show();
    QApplication::setActiveWindow(&f);
    unos(f);
    f.qMain->FieldByName("Naziv").SetAsString("Plan troškova");
    f.qMain->FieldByName("OdDatuma").SetValue(QDateTime(QDate(QDate::currentDate().year(), 1, 1), QTime()));
    f.qMain->FieldByName("DoDatuma").SetValue(QDateTime(QDate(QDate::currentDate().year(), 12, 31), QTime()));
    spremi(f);
    ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << dialogs.lastText().toStdString();
    ado::TDataSet& s = *f.qStavke;
    const auto stupac = [&](const char* polje) {
        for (int c = 0; c < f.grdStavke->ColumnCount(); ++c)
            if (f.grdStavke->ColumnField(c)->FieldName() == QLatin1String(polje))
                return c;
        return -1;
    };
    // The items' page shown, as the user opens it.
    for (QWidget* w = f.grdStavke; w->parentWidget(); w = w->parentWidget())
        if (auto* stranice = qobject_cast<QStackedWidget*>(w->parentWidget()))
            stranice->setCurrentWidget(w);
    const auto tab = [&](const char* sa) {
        f.grdStavke->setFocus();
        f.grdStavke->SetSelectedIndex(stupac(sa));
        QTest::keyClick(f.grdStavke, Qt::Key_Tab);
        QCoreApplication::processEvents();
        return f.grdStavke->SelectedField() ? f.grdStavke->SelectedField()->FieldName() : QString();
    };
    // The plan's first item: the account column is not left while it has no account.
    s.Append();
    EXPECT_EQ(tab("Konto"), "Konto");
    s.FieldByName("KontoID").SetAsString(k4191);
    s.FieldByName("Opis").SetAsString("Materijal");
    s.FieldByName("Dugovni").SetValue(300.0);
    framework::Guard([&] { s.Post(); });
    ASSERT_EQ(s.State(), ado::dsBrowse) << dialogs.lastText().toStdString();

    s.Append();
    EXPECT_EQ(QUuid(s.FieldByName("KontoID").AsString()), QUuid(k4191));
    EXPECT_EQ(s.FieldByName("Opis").AsString(), "Materijal");
    EXPECT_EQ(s.FieldByName("Dugovni").AsCurrency(), rtl::Currency());
    EXPECT_EQ(s.FieldByName("Potrazni").AsCurrency(), rtl::Currency());
    // "Mjesto troška": on from the account's name to its cost centre.
    EXPECT_EQ(tab("Konto"), "MjestoTroska");
    EXPECT_FALSE(s.FieldByName("MjestoTroska").ReadOnly());
    s.Cancel();

    // An analytic account without a cost centre: on to the description, the cost centre closed.
    s.Append();
    s.FieldByName("KontoID").SetAsString(k1200);
    EXPECT_EQ(tab("Konto"), "Opis");
    EXPECT_TRUE(s.FieldByName("MjestoTroska").ReadOnly());
    // A credit account: the debit column is passed over.
    s.FieldByName("KontoID").SetAsString(k7511);
    EXPECT_EQ(tab("Opis"), "Potrazni");
    s.Cancel();
}

// The plan's items page: the plan's number and year above the grid; F8 outside the grid puts
// the focus into it; in the grid F8 on the account's name lists the chart by name
// before the account, and the cost centres are the plan's entity's alone.
TEST_F(Evidencije, ThePlanItemsPageNamesItsPlanAndListsByName) {
    const QString tudje =
        id("INSERT INTO MjestaTroska (RadnaOrganizacijaID, Oznaka, Naziv) VALUES ((SELECT ID "
           "FROM RadneOrganizacije WHERE ID <> " +
           sql(ro) + " LIMIT 1), '98', 'Tuđe mjesto')");
    ASSERT_FALSE(tudje.isEmpty());
    TfrmFinancijskoPlanProracun f(nullptr, "Financijsko knjigovodstvo", ro);
    f.RunCreate();
    f.show();
    QApplication::setActiveWindow(&f);
    unos(f);
    f.qMain->FieldByName("Naziv").SetAsString("Plan prodaje");
    f.qMain->FieldByName("OdDatuma").SetValue(QDateTime(QDate(QDate::currentDate().year(), 1, 1), QTime()));
    f.qMain->FieldByName("DoDatuma").SetValue(QDateTime(QDate(QDate::currentDate().year(), 12, 31), QTime()));
    spremi(f);
    ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << dialogs.lastText().toStdString();
    for (QWidget* w = f.grdStavke; w->parentWidget(); w = w->parentWidget())
        if (auto* stranice = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()))
            stranice->setCurrentWidget(w);
    QCoreApplication::processEvents();
    auto* broj = f.findChild<QLineEdit*>("edtStavkeProracun");
    auto* godina = f.findChild<QLineEdit*>("edtStavkeGodina");
    ASSERT_TRUE(broj && godina);
    // A row of the page's layout above the grid, not laid over it.
    QWidget* redBroja = broj->parentWidget();
    ASSERT_TRUE(redBroja->parentWidget()->layout());
    EXPECT_GE(redBroja->parentWidget()->layout()->indexOf(redBroja), 0);
    EXPECT_LE(redBroja->geometry().bottom(), f.grdStavke->geometry().top());
    EXPECT_EQ(broj->text(), f.qMain->FieldByName("Proracun").AsString());
    EXPECT_FALSE(broj->text().isEmpty());
    EXPECT_EQ(godina->text(), QString::number(QDate::currentDate().year()));

    // The cost centres offered: this entity's, not another's.
    ado::TDataSet* mjesta = f.qStavke->FieldByName("MjestoTroska").LookupDataSet;
    ASSERT_TRUE(mjesta);
    EXPECT_TRUE(mjesta->Locate("ID", ostalo, {}));
    EXPECT_FALSE(mjesta->Locate("ID", tudje, {}));

    // F8 where the focus stands, outside the grid, puts it into the grid while the plan is
    // browsed (a release is not sent: in an item being entered it opens the grid's list).
    f.edtTrazi->setFocus();
    QWidget* fokus = QApplication::focusWidget();
    ASSERT_TRUE(fokus && fokus != f.grdStavke && !f.grdStavke->isAncestorOf(fokus));
    QTest::keyPress(fokus, Qt::Key_F8);
    EXPECT_TRUE(f.grdStavke->hasFocus() || f.grdStavke->isAncestorOf(QApplication::focusWidget()));
    f.qStavke->Append();

    // F8 on the account's name: the list by name, the name's column before the account's.
    int naziv = -1;
    for (int c = 0; c < f.grdStavke->ColumnCount(); ++c)
        if (f.grdStavke->ColumnField(c)->FieldName() == QLatin1String("NazivKonta"))
            naziv = c;
    ASSERT_GE(naziv, 0);
    f.grdStavke->SetSelectedIndex(naziv);
    QString prvoPolje, naslov;
    dialogs.onDialog([&](QDialog& d) {
        auto& l = dynamic_cast<framework::TfrmLookup&>(d);
        naslov = l.windowTitle();
        prvoPolje = l.LookupDataSet()->Fields(1).FieldName();
        EXPECT_TRUE(l.LookupDataSet()->Locate("ID", k4191, {}));
        return static_cast<int>(QDialog::Accepted);
    });
    QTest::keyRelease(f.grdStavke, Qt::Key_F8);
    EXPECT_EQ(naslov, "Kontni plan");
    EXPECT_EQ(prvoPolje, "Naziv");
    EXPECT_EQ(QUuid(f.qStavke->FieldByName("KontoID").AsString()), QUuid(k4191));
    f.qStavke->Cancel();
}

// The non-profit twins on a small ledger of their own: a plan of 1.000,00 on the credit side of
// fees and 1.000,00 on the debit side of rent, entered on the non-profit plan's form; 800,00
// of fees and 1.250,00 of rent booked in 2026.
//   N1111 (no plan): 800,00 / 1.250,00, balance 450,00, empty plan cells
//   N3211: credit 800,00 against 1.000,00 planned: 80, rest 200,00
//   N4244: debit 1.250,00 against 1.000,00 planned: -125, rest -250,00
TEST_F(Evidencije, TheNonProfitPlanIsEnteredAndItsExecutionAnalysedAsItsTwinDoes) {
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    // The non-profit ledger's rights, as the users screen gives them.
    for (const char* pravo : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModulaKorisniku(izvjestajitest::knjigovoda().ime, "Neprofitno knjigovodstvo",
                                             QString::fromLatin1(pravo));
    QString nk[3];
    const char* const konta[][2] = {{"N1111", "Blagajna"}, {"N3211", "Članarine"}, {"N4244", "Najam"}};
    for (int i = 0; i < 3; ++i) {
        vlasnik.Execute(
            QStringLiteral(
                "DELETE FROM NeprofitnoPlanStavke WHERE KontoID IN (SELECT ID FROM NeprofitnoKontniPlan "
                "WHERE Konto = '%1'); DELETE FROM NeprofitnoStavke WHERE KontoID IN (SELECT ID FROM "
                "NeprofitnoKontniPlan WHERE Konto = '%1'); DELETE FROM NeprofitnoKontniPlan WHERE Konto "
                "= '%1'")
                .arg(QString::fromLatin1(konta[i][0])));
        nk[i] = vlasnik
                    .ExecuteScalar("INSERT INTO NeprofitnoKontniPlan (Konto, Naziv) VALUES (" +
                                   sql(QString::fromLatin1(konta[i][0])) + ", " +
                                   sql(QString::fromUtf8(konta[i][1])) + ") RETURNING ID")
                    .toString();
    }
    const QString dok =
        vlasnik
            .ExecuteScalar(
                "INSERT INTO NeprofitnoDokumentiKnjizenja (Naziv) VALUES ('Temeljnica plana') RETURNING ID")
            .toString();
    int broj = 0;
    for (const auto& [dug, pot, iznos] : {std::tuple{0, 1, "800"}, std::tuple{2, 0, "1250"}}) {
        const QString z = id("INSERT INTO NeprofitnoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, "
                             "Datum, Broj) VALUES (" +
                             sql(ro) + ", " + sql(dok) + ", '2026-03-01', " + QString::number(++broj) + ")");
        conn.Execute(
            "INSERT INTO NeprofitnoStavke (ZaglavljeID, RedniBroj, KontoID, Dugovni, Potrazni) VALUES (" +
            sql(z) + ", 1, " + sql(nk[dug]) + ", " + iznos + ", 0), (" + sql(z) + ", 2, " + sql(nk[pot]) +
            ", 0, " + iznos + ")");
    }
    TfrmFinancijskoPlanProracun f(nullptr, "Neprofitno knjigovodstvo", ro, ledger::Neprofitno());
    f.RunCreate();
    f.show();
    unos(f);
    f.qMain->FieldByName("Naziv").SetAsString("Plan udruge");
    f.qMain->FieldByName("Godina").SetAsString("2026");
    f.qMain->FieldByName("OdDatuma").SetValue(QDateTime(QDate(2026, 1, 1), QTime()));
    f.qMain->FieldByName("DoDatuma").SetValue(QDateTime(QDate(2026, 12, 31), QTime()));
    spremi(f);
    ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << dialogs.lastText().toStdString();
    for (const auto& [konto, dug, pot] : {std::tuple{nk[1], 0.0, 1000.0}, std::tuple{nk[2], 1000.0, 0.0}}) {
        f.qStavke->Append();
        f.qStavke->FieldByName("KontoID").SetAsString(konto);
        f.qStavke->FieldByName("Dugovni").SetValue(dug);
        f.qStavke->FieldByName("Potrazni").SetValue(pot);
        framework::Guard([&] { f.qStavke->Post(); });
        ASSERT_EQ(f.qStavke->State(), ado::dsBrowse) << dialogs.lastText().toStdString();
    }
    // The dialog opens on the posting period of the non-profit settings, with its plans offered.
    vlasnik.Execute("UPDATE NeprofitnoPostavke SET KnjizenjeOdDatuma = '2025-07-01', KnjizenjeDoDatuma = "
                    "'2027-06-30' WHERE UserID = (SELECT uid FROM sysusers WHERE login = " +
                    sql(izvjestajitest::knjigovoda().ime) + ")");
    TfrmNeprofitnoIspisAnalizaIzvrsenjaFinancijskogPlana a(nullptr);
    a.RunCreate();
    a.FormShow();
    EXPECT_EQ(a.dtpOdDatuma->Date().toDateTime().date(), QDate(2025, 7, 1));
    EXPECT_EQ(a.dtpDoDatuma->Date().toDateTime().date(), QDate(2027, 6, 30));
    // The analysis below is over the plan's own year.
    a.dtpOdDatuma->SetDate(QDateTime(QDate(2026, 1, 1), QTime()));
    a.dtpDoDatuma->SetDate(QDateTime(QDate(2026, 12, 31), QTime()));
    a.btnPrikazi->click();
    EXPECT_EQ(dialogs.lastText(), "Niste odabrali naziv plana.");
    ASSERT_TRUE(a.Plan.postavi("Plan udruge"));
    a.btnPrikazi->click();
    QStringList r;
    for (const QString& x : redovi(procitaj()))
        if (x.startsWith("N") && x.section('|', 0, 0).size() == 5)
            r << x;
    EXPECT_EQ(spoji(r), spoji({"N1111|Blagajna|800,00|1.250,00|450,00||||",
                               "N3211|Članarine|0,00|800,00|800,00|1.000,00|1.000,00|80|200,00",
                               "N4244|Najam|1.250,00|0,00|1.250,00|1.000,00|1.000,00|-125|-250,00"}));
    a.rbPrikazPotraznihIznosa->click();
    a.btnPrikazi->click();
    r.clear();
    for (const QString& x : redovi(procitaj()))
        if (x.startsWith("N4244"))
            r << x;
    EXPECT_EQ(spoji(r), spoji({"N4244|Najam|1.250,00|0,00|1.250,00||||"}));
    // Leaving a date field: the same period keeps the chosen plan; another one clears it and
    // offers the plans that lie inside it.
    auto napusti = [](QWidget* w) {
        QFocusEvent izlaz(QEvent::FocusOut);
        QApplication::sendEvent(w, &izlaz);
    };
    a.dtpOdDatuma->SetDate(QDateTime(QDate(2027, 1, 1), QTime()));
    a.dtpDoDatuma->SetDate(QDateTime(QDate(2027, 12, 31), QTime()));
    napusti(a.dtpDoDatuma);
    EXPECT_EQ(a.Plan.tekst(), "");
    EXPECT_FALSE(a.Plan.postavi("Plan udruge"));
    a.dtpOdDatuma->SetDate(QDateTime(QDate(2026, 1, 1), QTime()));
    a.dtpDoDatuma->SetDate(QDateTime(QDate(2026, 12, 31), QTime()));
    napusti(a.dtpOdDatuma);
    EXPECT_TRUE(a.Plan.postavi("Plan udruge"));
    napusti(a.dtpDoDatuma);
    EXPECT_EQ(a.Plan.tekst(), "Plan udruge");
}

} // namespace
