// The payment orders of the January 2026 run of the hand-worked table (three employees, one of
// them with a union fee of 10 % of the net and one with a loan instalment of 200,00), each form
// driven as the payroll clerk drives it: the orders of contributions, tax per municipality, the
// loan, the deduction and net pay per bank against the table; their SEPA files against the
// official schema; the HUB 3A slips' codes read back; the banks' aggregate-order file against a
// hand-written file; and the refusals of orders that cannot move money.
#include "admin/AdministracijaKorisnika.h"
#include "admin/TfrmPostavkeMoje.h"
#include "framework/Guard.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWLookupEdit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "masterdata/Modul.h"
#include "masterdata/PravaKorisnika.h"
#include "masterdata/Sifarnici.h"
#include "masterdata/TfrmRadneOrganizacije.h"
#include "masterdata/tests/ProzorSubjekta.h"
#include "payroll/izvjestaji/tests/Izvjestaji.h"
#include "payroll/nalozi/TfrmPlaceIspisNalozi.h"
#include "payroll/nalozi/TfrmPlaceIspisNaloziZajednicki.h"
#include "payroll/nalozi/TfrmPlaceIspisPoTekRacunima.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/rtl/SqlLiteral.h"
#include "testsupport/OdbijenePromjene.h"
#include "testsupport/SlikeProzora.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace izvjestajitest;
using payroll::nalozi::TfrmPlaceIspisNalozi;
using payroll::nalozi::TfrmPlaceIspisPoTekRacunima;
using payroll::nalozi::VrstaNaloga;

namespace {

QByteArray PokreniProgram(const QString& program, const QStringList& args, const QByteArray& ulaz = {}) {
    QProcess p;
    p.start(program, args);
    if (!ulaz.isEmpty())
        p.write(ulaz);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000))
        return "<" + program.toUtf8() + " did not finish>";
    return p.readAllStandardOutput() + p.readAllStandardError();
}

QString XmllintNaloga(const QString& datoteka) {
    QProcess p;
    p.start(QStringLiteral("xmllint"),
            {QStringLiteral("--noout"), QStringLiteral("--schema"),
             qEnvironmentVariable("WELMO_SOURCE_DIR") + "/xsd/pain001-hr/scthr-pain.001.001.09.xsd",
             datoteka});
    p.waitForFinished(60000);
    return p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAllStandardError());
}

// Half of the net pay to a protected account, with its model and reference, as the record's page
// "Banke/računi" takes them.
QList<std::pair<QString, QVariant>> zasticeniRacun() {
    return {{"PlaceZasticeniRacunJeAktivan", 1},
            {"PlacePostotakNetoZaIsplatuNaZasticeniRacun", 50},
            {"PlaceBrojZasticenogRacuna", QStringLiteral("HR1423600003201234567")},
            {"PlaceModelZaZasticeniRacun", QStringLiteral("HR69")},
            {"PlacePozivNaBrojZaZasticeniRacun", QStringLiteral("777")}};
}

// The employees' accounts at Zagrebačka banka (valid IBANs), by surname.
const char* Racun(const QString& prezime) {
    if (prezime == "Samobor1500")
        return "HR3523600003101234561";
    if (prezime == "Zagreb7000")
        return "HR0823600003101234562";
    return "HR7823600003101234563";
}

class Nalozi : public IzvjestajiTest {
public:
    void SetUp() override {
        IzvjestajiTest::SetUp();
        static bool pripremljeno = false;
        if (pripremljeno)
            return;
        pripremljeno = true;
        // The entity's post office (the shipped Zagreb), registration number and bank BIC, typed
        // into its window "Radne organizacije" by the administrator (the important master data
        // are his).
        {
            // The entity made before the window reads the entities.
            std::unique_ptr<masterdata::TfrmRadneOrganizacije> f = masterdatatest::otvoriSubjekt(entitet());
            ASSERT_TRUE(f);
            ASSERT_TRUE(masterdatatest::upisiPolja(*f, {{"PostaID", id("Poste", "Broj = '10000'")},
                                                        {"Adresa", "Ilica"},
                                                        {"Adresa_KucniBroj", "5"},
                                                        {"MaticniBroj", "1234567"},
                                                        {"DodatniMaticniBroj", "1"},
                                                        {"PravnaOsoba", 1}}))
                << seam.lastText().toStdString();
            ASSERT_EQ(f->qRacuni->RecordCount(), 1);
            f->qRacuni->Edit();
            f->qRacuni->FieldByName("SWIFT").SetAsString("HPBZHR2X");
            framework::Guard([&] { f->qRacuni->Post(); });
            ASSERT_EQ(f->qRacuni->State(), ado::dsBrowse) << seam.lastText().toStdString();
        }
        // The payees of the contributions and of the municipalities' tax, and the banks' marks,
        // are the initial data's own (the state treasury's accounts, the JOPPD references).
        // The clerk's HUB 3A slip positions: his settings rows made as the administrator's users
        // screen makes them for a new user, filled in "Moje postavke" with the form's defaults and
        // HUB 3A as his form.
        admin::AdministracijaKorisnika(testsupport::connOwner())
            .UpisiPostavke(
                referent().ExecuteScalar("SELECT uid FROM sysusers WHERE login = session_user").toInt());
        admin::TfrmPostavkeMoje postavke(nullptr, referent());
        postavke.btnPretpostavljenoClick(QStringLiteral("Parametri za HUB 3A"));
        postavke.findChild<QCheckBox*>("NaloziHUB11")->setChecked(true);
        postavke.btnPotvrdiClick();
        ASSERT_EQ(postavke.result(), QDialog::Accepted) << seam.lastText().toStdString();
    }

    // The run of the table, with a union fee for Samobor1500 and a loan instalment for Zagreb7000
    // (kredit: its amount), the employees paid to Zagrebačka banka.
    void sijecanjSObustavama(const QString& kredit = "200.00",
                             const QString& ziroKreditora = "HR1723600001101234565",
                             const QString& partija = "7700-1234") {
        run = obracun(QDate(2026, 1, 31), QDate(2026, 2, 10), true);
        ado::TADOConnection& c = referent();
        const QString posta = skalar(c, "SELECT ID::text FROM Poste WHERE Broj = '10000' LIMIT 1");
        const QString banka = skalar(c, "SELECT ID::text FROM Banke WHERE Oznaka = 'ZABA' LIMIT 1");
        const QString sindikat =
            skalar(c, "INSERT INTO PlacaKreditori (Naziv, Mjesto, PostaID, ZiroRacun) VALUES "
                      "('Sindikat & Co', 'Zagreb', '" +
                          posta + "', 'HR8723600001101234566') RETURNING ID::text");
        const QString obustava =
            skalar(c, "INSERT INTO PlacaObustave (RadnaOrganizacijaID, KreditorID, VrstaDohotkaID, Naziv, "
                      "PostotakNaNeto, Model) VALUES ('" +
                          entitet() + "', '" + sindikat + "', '" + placa() +
                          "', 'Članarina', 10, 'HR01') RETURNING ID::text");
        const QString banka2 = skalar(
            c, "INSERT INTO PlacaKreditori (Naziv, Mjesto, PostaID, ZiroRacun, SifraOpisaPlacanja) VALUES "
               "('Kreditna banka', 'Zagreb', '" +
                   posta + "', '" + ziroKreditora + "', 'LOAR') RETURNING ID::text");
        // The wage kind pays the receipt code of pay, as its registry sets it.
        const QString bruto = vrstaZarade();
        for (const Red& r : kRedovi) {
            const QString prezime = QString::fromUtf8(r.osoba.prezime);
            const QString d =
                djelatnik(r.osoba, {{"PlaceBankaID", banka},
                                    {"PlaceBrojTekucegRacuna", QString::fromLatin1(Racun(prezime))}});
            if (prezime == "Samobor1500")
                c.Execute("INSERT INTO PlacaDjelatnikObustave (ZaglavljeID, DjelatnikID, Datum, UkupanIznos, "
                          "DonosSaldaKredita, ObustavaAktivna, Model, PozivNaBroj) VALUES ('" +
                          obustava + "', '" + d + "', '2026-01-01', 0, 0, 1, 'HR01', '55-1500')");
            const QString h = calc.DodajDjelatnika(run, d);
            calc.DodajStavku(h, bruto, QString::fromLatin1(r.osoba.bruto));
            if (prezime == "Zagreb7000") {
                // His loan, typed on the record's page "Krediti".
                ASSERT_TRUE(hrtest::noviPeriod(entitet(), d, &payroll::hr::TfrmKadrovskaDjelatnici::qKrediti,
                                               QStringLiteral("Krediti"), {},
                                               {{"KreditorID", banka2},
                                                {"Naziv", QStringLiteral("Stambeni kredit")},
                                                {"Model", QStringLiteral("HR01")},
                                                {"BrojPartijeKredita", partija}}));
                const QString l = skalar(c, "SELECT ID::text FROM PlacaKrediti WHERE DjelatnikID = '" + d +
                                                "' AND Naziv = 'Stambeni kredit'");
                // The instalment withheld in this run (the loan records write no such line of their own).
                testsupport::connOwner().Execute(
                    "INSERT INTO PlacaKreditiPrometna (KreditID, ZaglavljeID, IznosKredita) "
                    "VALUES ('" +
                    l + "', '" + h + "', " + kredit + ")");
            }
        }
        ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
    }

    std::unique_ptr<TfrmPlaceIspisNalozi> forma(VrstaNaloga v) {
        auto f = std::make_unique<TfrmPlaceIspisNalozi>(nullptr, "Plaće", entitet(), v);
        seam.clear();
        f->show();
        for (const auto& p : seam.shown())
            ADD_FAILURE() << "opening the form: " << p.text.toStdString();
        for (int r = 0; r < f->grdObracun->rowCount(); ++r)
            if (f->grdObracun->item(r, 0)->text().remove('{').remove('}').toLower() == run)
                f->grdObracun->selectRow(r);
        f->dtpDatumIzvrsenja->setText(QDate::currentDate().toString("dd.MM.yyyy"));
        return f;
    }

    // The orders as (payee account, amount) pairs.
    static QStringList iznosi(const TfrmPlaceIspisNalozi& f) {
        QStringList r;
        for (const auto& n : f.Nalozi)
            r << n.xml.PrimateljRacun + " " + payroll::nalozi::IznosXML(n.xml.Iznos);
        r.sort();
        return r;
    }

    // The SEPA file of the form's orders: its path, after the form reported it.
    QString xml(TfrmPlaceIspisNalozi& f) {
        f.cbFormirajXmlDatoteku->setChecked(true);
        seam.clear();
        f.findChild<QPushButton*>("btnPrikazi")->click();
        return f.ZadnjaDatoteka;
    }
};

} // namespace

// Contributions: one order per payee line for its sum over the run, the reference of the payer
// and the JOPPD mark; the file of the three validates and carries their count and sum.
TEST_F(Nalozi, ContributionOrdersPayTheRunsSumsPerPayee) {
    sijecanjSObustavama();
    auto f = forma(VrstaNaloga::Doprinosi);
    EXPECT_EQ(f->windowTitle(), "Plaće - Ispis naloga za plaćanje doprinosa");
    EXPECT_EQ(f->chklbStavke->count(), 3);
    if (const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR"); !dir.isEmpty())
        f->grab().save(dir + "/place-nalozi-doprinosi.png");
    const QString put = xml(*f);
    ASSERT_FALSE(put.isEmpty()) << seam.lastText().toStdString();
    // The table: MIO I 225,00 + 1.050,00 + 120,75; MIO II 75,00 + 350,00 + 48,50; health 247,50 +
    // 1.155,00 + 160,05.
    EXPECT_EQ(iznosi(*f), QStringList({"HR1210010051863000160 1395.75", "HR6510010051550100001 1562.55",
                                       "HR7610010051700036001 473.50"}));
    EXPECT_EQ(XmllintNaloga(put), QString());
    QFile d(put);
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    const QString t = QString::fromUtf8(d.readAll());
    EXPECT_TRUE(t.contains("   <NbOfTxs>3</NbOfTxs>\r\n   <CtrlSum>3431.80</CtrlSum>")) << "the header";
    EXPECT_EQ(t.count("<CtrlSum>3431.80</CtrlSum>"), 2) << "the header and the block";
    EXPECT_TRUE(t.contains("<Ref>HR688168-69435151530-26041</Ref>"));
    EXPECT_TRUE(t.contains("<Nm>Državni proračun Republike Hrvatske</Nm>"));
    EXPECT_TRUE(
        seam.lastText().startsWith("XML datoteka je formirana.\n\n- Ukupno naloga: 3\n- Ukupan iznos: "
                                   "3.431,80"))
        << seam.lastText().toStdString();
    const QString dan = "UN" + QDate::currentDate().toString("yyyyMMdd");
    EXPECT_TRUE(QFileInfo(put).fileName().startsWith(dan));
    EXPECT_TRUE(t.contains("<MsgId>" + QFileInfo(put).completeBaseName() + "</MsgId>"));

    // The next file of the day takes the next number and a message identifier of its own.
    f->chklbStavke->item(0)->setCheckState(Qt::Unchecked);
    const QString drugi = xml(*f);
    EXPECT_EQ(QFileInfo(drugi).fileName(),
              dan + QStringLiteral("%1.xml").arg(QFileInfo(put).completeBaseName().mid(10).toInt() + 1, 4, 10,
                                                 QChar('0')));
    EXPECT_EQ(f->Nalozi.size(), 2) << "an unchecked contribution drops its payee line";
}

// Tax per municipality of residence on the payout day: Samobor 120,00, Zagreb 1.150,00 +
// 46,17; since 2024 there is no surtax, neither as an order nor as an item of its own.
TEST_F(Nalozi, TaxOrdersGoToEachMunicipalityWithoutSurtax) {
    sijecanjSObustavama();
    auto f = forma(VrstaNaloga::Porezi);
    f->cbOdvojeniNaloziZaPorezIPrirez->click();
    QStringList stavke;
    for (int i = 0; i < f->chklbStavke->count(); ++i)
        stavke << f->chklbStavke->item(i)->text();
    EXPECT_EQ(stavke, QStringList({"Porez: Samobor", "Porez: Zagreb"}));
    const QString put = xml(*f);
    ASSERT_FALSE(put.isEmpty()) << seam.lastText().toStdString();
    EXPECT_EQ(iznosi(*f), QStringList({"HR1110010051713312009 1196.17", "HR7510010051738012004 120.00"}));
    EXPECT_EQ(XmllintNaloga(put), QString());
    QFile d(put);
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    const QString t = QString::fromUtf8(d.readAll());
    EXPECT_TRUE(t.contains("<AddtlRmtInf>Porez 1-2026 Zagreb</AddtlRmtInf>"));
    EXPECT_TRUE(t.contains("<Nm>Porez za općinu</Nm>"));
    EXPECT_TRUE(t.contains("<Ref>HR681406-69435151530-26041</Ref>"));
    EXPECT_TRUE(t.contains("<PmtInfId>uplata poreza i prireza opcinama</PmtInfId>"));
}

// The loan instalment and the union fee to their creditors, and the net pay per bank: each
// employee's net less what was withheld (1.080,00 − 120,00; 4.450,00 − 200,00; 754,58), or one
// aggregate order of the bank for their sum.
TEST_F(Nalozi, LoanDeductionAndNetPayOrders) {
    sijecanjSObustavama();
    {
        auto f = forma(VrstaNaloga::Krediti);
        EXPECT_EQ(f->chklbStavke->item(0)->text(), "Zagreb7000, Test");
        const QString put = xml(*f);
        ASSERT_FALSE(put.isEmpty()) << seam.lastText().toStdString();
        EXPECT_EQ(iznosi(*f), QStringList({"HR1723600001101234565 200.00"}));
        EXPECT_EQ(f->Nalozi[0].xml.PrimateljOpis, "Stambeni kredit, Test Zagreb7000");
        EXPECT_EQ(f->Nalozi[0].xml.PrimateljMjesto, "10000 Zagreb");
        EXPECT_EQ(XmllintNaloga(put), QString());
    }
    {
        auto f = forma(VrstaNaloga::Obustave);
        const QString put = xml(*f);
        ASSERT_FALSE(put.isEmpty()) << seam.lastText().toStdString();
        EXPECT_EQ(iznosi(*f), QStringList({"HR8723600001101234566 120.00"}));
        EXPECT_EQ(f->Nalozi[0].xml.PrimateljOpis, "Članarina, Test Samobor1500");
        QFile d(put);
        ASSERT_TRUE(d.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromUtf8(d.readAll()).contains("<Nm>Sindikat &amp; Co</Nm>"));
        EXPECT_EQ(XmllintNaloga(put), QString());
    }
    auto f = forma(VrstaNaloga::NetoPlaca);
    ASSERT_EQ(f->chklbSkupni->count(), 1);
    EXPECT_EQ(f->chklbSkupni->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(f->chklbStavke->count(), 3);
    const QString put = xml(*f);
    ASSERT_FALSE(put.isEmpty()) << seam.lastText().toStdString();
    EXPECT_EQ(iznosi(*f), QStringList({"HR0823600003101234562 4250.00", "HR3523600003101234561 960.00",
                                       "HR7823600003101234563 754.58"}));
    EXPECT_EQ(f->Nalozi[0].slip.PrimateljOpis, "Plaća za 1/2026");
    EXPECT_EQ(XmllintNaloga(put), QString());
    // The bank marked for one aggregate order: one line "> bank", one order of 5.964,58.
    f->chklbSkupni->item(0)->setCheckState(Qt::Checked);
    ASSERT_EQ(f->chklbStavke->count(), 1);
    EXPECT_EQ(f->chklbStavke->item(0)->text(), "> Zagrebačka banka d.d.");
    f->cbFormirajXmlDatoteku->setChecked(false);
    seam.answer(QMessageBox::No, "Nisu definirane postavke");
    f->findChild<QPushButton*>("btnPrikazi")->click();
    ASSERT_EQ(f->Nalozi.size(), 1);
    EXPECT_EQ(payroll::nalozi::IznosXML(f->Nalozi[0].slip.Iznos), "5964.58");
    EXPECT_EQ(f->Nalozi[0].slip.Primatelj1, "Zagrebačka banka d.d.");
}

// The HUB 3A slips of the contributions and the loan: each slip's PDF417 code, read back by a
// bar-code reader, carries the order's payee, amount, model and reference.
TEST_F(Nalozi, TheSlipsCodesCarryEachOrder) {
    sijecanjSObustavama();
    for (VrstaNaloga v : {VrstaNaloga::Doprinosi, VrstaNaloga::Krediti}) {
        auto f = forma(v);
        f->rbHUB3A->setChecked(true);
        f->cbIspisi2DBarkod->setChecked(true);
        f->cbFormirajPDF->setChecked(false);
        f->cbFormirajPdfSaMaskom->setChecked(false);
        seam.clear();
        f->findChild<QPushButton*>("btnPrikazi")->click();
        ASSERT_TRUE(f->Ispis.ispisano) << seam.lastText().toStdString();
        ASSERT_EQ(f->Ispis.kodovi.size(), f->Nalozi.size());
        for (int i = 0; i < f->Nalozi.size(); ++i) {
            const auto& n = f->Nalozi[i].slip;
            const QStringList polja =
                QString::fromUtf8(PokreniProgram("iconv", {"-f", "ISO-8859-2", "-t", "UTF-8"},
                                                 PokreniProgram("ZXingReader", {"-bytes", "-format", "PDF417",
                                                                                f->Ispis.kodovi[i]})))
                    .split('\n');
            ASSERT_GE(polja.size(), 14)
                << f->Ispis.kodovi[i].toStdString() << " " << f->Ispis.greske.value(i).toStdString();
            EXPECT_EQ(polja[0], "HRVHUB30");
            EXPECT_EQ(polja[2], QString::number(n.Iznos.roundedTo(2).raw() / 100).rightJustified(15, '0'));
            EXPECT_EQ(polja[9], n.PrimateljRacun);
            EXPECT_EQ(polja[10], n.PrimateljModel);
            EXPECT_EQ(polja[11], n.PrimateljPozivNaBroj);
        }
        if (v == VrstaNaloga::Doprinosi) {
            // MIO I of the table, the first of the list by name: HR68 and the payer's reference.
            QStringList iznos;
            for (const auto& n : f->Nalozi)
                iznos << n.slip.PrimateljRacun + " " + n.slip.PrimateljModel + " " +
                             n.slip.PrimateljPozivNaBroj;
            EXPECT_TRUE(iznos.contains("HR1210010051863000160 HR68 8168-69435151530-26041"));
        } else {
            EXPECT_EQ(f->Nalozi[0].slip.PrimateljPozivNaBroj, "7700-1234");
        }
    }
}

// Orders that cannot move money are refused, each naming the payee or the employee, and no file
// is written: a creditor's account with a bad check digit, a reference longer than its model
// allows, a net pay below zero.
TEST_F(Nalozi, OrdersThatCannotMoveMoneyWriteNoFile) {
    struct Slucaj {
        const char *kredit, *ziro, *partija;
        VrstaNaloga vrsta;
        const char* poruka;
    };
    const Slucaj slucajevi[] = {
        {"200.00", "HR1723600001101234566", "7700-1234", VrstaNaloga::Krediti,
         "- Kreditna banka: račun primatelja \"HR1723600001101234566\" nije ispravan IBAN."},
        {"200.00", "HR1723600001101234565", "7700-12345678901234567890", VrstaNaloga::Krediti,
         "- Kreditna banka: poziv na broj \"7700-12345678901234567890\" nije dopušten uz model HR01"},
        {"5000.00", "HR1723600001101234565", "7700-1234", VrstaNaloga::NetoPlaca,
         "- Test Zagreb7000: iznos naloga mora biti veći od nule (-550.00)."},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.poruka);
        sijecanjSObustavama(s.kredit, s.ziro, s.partija);
        auto f = forma(s.vrsta);
        for (const QString& n : QDir(f->MapaXML()).entryList({"*.xml"}))
            QFile::remove(f->MapaXML() + n);
        EXPECT_TRUE(xml(*f).isEmpty());
        EXPECT_TRUE(seam.lastText().startsWith("XML datoteka nije formirana iz ovih razloga:"));
        EXPECT_TRUE(seam.lastText().contains(QString::fromUtf8(s.poruka))) << seam.lastText().toStdString();
        EXPECT_TRUE(QDir(f->MapaXML()).entryList({"*.xml"}).isEmpty());
        f.reset();
        testsupport::connOwner().Execute("DELETE FROM PlacaObracunParametri WHERE ID = '" + run + "'");
    }
}

// The banks' aggregate-order file of the run: record 300, 301, one 309 per employee (sorted by
// surname) and 399, 1000 characters each, as written out by hand from the record layout.
TEST_F(Nalozi, TheAggregateOrderFileEqualsTheHandWrittenFile) {
    sijecanjSObustavama();
    TfrmPlaceIspisPoTekRacunima f(nullptr, "Plaće", entitet());
    f.show();
    for (int r = 0; r < f.grdObracun->rowCount(); ++r)
        if (f.grdObracun->item(r, 0)->text().remove('{').remove('}').toLower() == run)
            f.grdObracun->selectRow(r);
    f.cbDatoteka->setChecked(true);
    f.dtp300DatumSlanja->setText("05.02.2026");
    f.dtp301DatumIzvrsenja->setText("10.02.2026");
    f.edt301ValutaPlacanja->setText("EUR");
    seam.clear();
    f.findChild<QPushButton*>("btnPrikazi")->click();
    ASSERT_EQ(f.Datoteke.size(), 1) << seam.lastText().toStdString();
    EXPECT_EQ(QFileInfo(f.Datoteke[0]).fileName(), "UN20260205_ZABA.TXT");
    QFile d(f.Datoteke[0]);
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    const QByteArray procitano = d.readAll();

    const auto b = [](int n) { return QString(n, ' '); };
    const QString r300 = "20260205"
                         "4"
                         "000"
                         "1"
                         "69435151530"
                         "01234567001"
                         "00000000000"
                         "69435151530" +
                         b(940) + "300";
    const QString r301 = "HR1210010051863000160"
                         "EUR" +
                         b(21) + b(3) +
                         "00003"
                         "00000000000000596458"
                         "20260210" +
                         b(916) + "301";
    const auto r309 = [&](const char* iban, const char* ime, const char* mjesto, const char* iznos) {
        const QString i = QString::fromLatin1(iban), n = QString::fromLatin1(ime),
                      m = QString::fromLatin1(mjesto);
        return i + b(34 - i.size()) + n + b(70 - n.size()) + "Trg 1" + b(30) + m + b(35 - m.size()) + b(3) +
               b(4) + b(22) + "SALA" + QString::fromUtf8("Plaća za 1/2026") + b(125) +
               QString::fromLatin1(iznos) + b(4) + b(22) + b(11) + b(70) + b(35) + b(35) +
               "000"
               "0" +
               b(3) +
               "0"
               "0"
               "100" +
               b(446) + "309";
    };
    const QStringList zapisi = {
        r300,
        r301,
        r309("HR3523600003101234561", "Test Samobor1500", "Samobor", "000000000096000"),
        r309("HR0823600003101234562", "Test Zagreb7000", "Zagreb", "000000000425000"),
        r309("HR7823600003101234563", "Test Zagreb970", "Zagreb", "000000000075458"),
        b(997) + "399"};
    QByteArray ocekivano;
    for (const QString& z : zapisi) {
        ASSERT_EQ(z.size(), 1000);
        ocekivano += framework::izvjestaj::toCp1250(z) + "\r\n";
    }
    EXPECT_EQ(procitano, ocekivano);
    EXPECT_TRUE(izvjestaj().contains("<td align=\"right\">5.964,58</td>"));
}

// The payout list's reference of each line ends in the payroll row's own personal-receipt code by
// its items: the shipped wage kind "Plaća" is code 100, for which the form's initial code stands
// ("100", then "130" typed); the aggregate-order file keeps the receipt kind chosen for it, 100 at
// characters 549-551 of each payment's record.
TEST_F(Nalozi, ThePayoutListsReferenceEndsInEachPayrollsOwnReceiptCode) {
    sijecanjSObustavama();
    ASSERT_TRUE(hrtest::promijeni(
        entitet(), djelatnikObracuna("Samobor1500"), nullptr,
        {{"PlaceModel", QStringLiteral("HR69")}, {"PlacePozivNaBroj", QStringLiteral("12345")}}));
    TfrmPlaceIspisPoTekRacunima f(nullptr, "Plaće", entitet());
    f.show();
    for (int r = 0; r < f.grdObracun->rowCount(); ++r)
        if (f.grdObracun->item(r, 0)->text().remove('{').remove('}').toLower() == run)
            f.grdObracun->selectRow(r);
    f.cbDatoteka->setChecked(true);
    f.dtp300DatumSlanja->setText("05.02.2026");
    f.dtp301DatumIzvrsenja->setText("10.02.2026");
    f.edt301ValutaPlacanja->setText("EUR");
    for (const char* pocetna : {"100", "130"}) {
        SCOPED_TRACE(pocetna);
        f.edtOznakaOsobnihPrimanja->setText(QString::fromLatin1(pocetna));
        seam.clear();
        f.findChild<QPushButton*>("btnPrikazi")->click();
        ASSERT_EQ(f.Datoteke.size(), 1) << seam.lastText().toStdString();
        EXPECT_TRUE(izvjestaj().contains("<td>HR69  12345-" + QString::fromLatin1(pocetna) + "</td>"))
            << izvjestaj().toStdString();
        QFile d(f.Datoteke[0]);
        ASSERT_TRUE(d.open(QIODevice::ReadOnly));
        int placanja = 0;
        for (const QByteArray& zapis : d.readAll().split('\n'))
            if (zapis.startsWith("HR") && zapis.mid(997, 3) == "309") {
                ++placanja;
                EXPECT_EQ(zapis.mid(548, 3), "100");
            }
        EXPECT_EQ(placanja, 3);
    }
}

// The refusals of the frame before any output, in their order.
TEST_F(Nalozi, MissingInputIsRefusedBeforeAnyOutput) {
    sijecanjSObustavama();
    auto f = forma(VrstaNaloga::Doprinosi);
    for (int i = 0; i < f->chklbStavke->count(); ++i)
        f->chklbStavke->item(i)->setCheckState(Qt::Unchecked);
    f->rbHUB3->setChecked(true);
    f->cbIspisi2DBarkod->setChecked(true);
    f->cbFormirajPdfSaMaskom->setChecked(true);
    f->cbFormirajXmlDatoteku->setChecked(true);
    f->dtpDatumIzvrsenja->setText(QDate::currentDate().addDays(-1).toString("dd.MM.yyyy"));
    seam.clear();
    f->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_EQ(seam.lastText(),
              "Ne možete nastaviti iz ovih razloga:\n\n- Niste odabrali niti jedan doprinos.\n- Ispis "
              "2D barkoda je moguć samo na HUB 3A.\n- Formiranje PDF-a s maskom je moguće samo ako "
              "je čekirano Formiraj PDF.\n- Datum izvršenja ne može biti manji od tekućeg datuma.");
    EXPECT_FALSE(f->cbIspisi2DBarkod->isChecked());
    EXPECT_FALSE(f->cbFormirajPdfSaMaskom->isChecked());
    EXPECT_TRUE(f->ZadnjaDatoteka.isEmpty());
    EXPECT_TRUE(f->Nalozi.isEmpty());
}

// The crisis tax of the run: one slip for the sum of the rows (none in 2026), the reference of
// a legal person with the run's number in the year.
TEST_F(Nalozi, TheCrisisTaxSlipCarriesTheRunsSum) {
    sijecanjSObustavama();
    auto f = forma(VrstaNaloga::KrizniPorez);
    seam.answer(QMessageBox::No, "Nisu definirane postavke");
    f->findChild<QPushButton*>("btnPrikazi")->click();
    ASSERT_EQ(f->Nalozi.size(), 1);
    const auto& n = f->Nalozi[0].slip;
    EXPECT_EQ(payroll::nalozi::IznosXML(n.Iznos), "0.00");
    EXPECT_EQ(n.PrimateljOpis, "Krizni porez 1/2026");
    EXPECT_TRUE(n.PrimateljPozivNaBroj.startsWith("-69435151530-")) << n.PrimateljPozivNaBroj.toStdString();
    EXPECT_EQ(n.PrimateljPozivNaBroj.size(), QString("-69435151530-0001").size());
    EXPECT_EQ(n.Datum, QDate::currentDate());
}

// Two instalments of 100,004 each: each line of the file carries 100.00, and the control sums
// of the group and of the block are the sum of the lines written (200.00), not the rounded sum
// of the four-decimal amounts (200.01), which the bank would refuse.
TEST_F(Nalozi, TheControlSumIsTheSumOfTheLinesInCents) {
    sijecanjSObustavama("100.004");
    testsupport::connOwner().Execute(
        "INSERT INTO PlacaKreditiPrometna (KreditID, ZaglavljeID, IznosKredita) SELECT KP.KreditID, "
        "KP.ZaglavljeID, KP.IznosKredita FROM PlacaKreditiPrometna KP JOIN PlacaZaglavlja Z ON Z.ID = "
        "KP.ZaglavljeID WHERE Z.ObracunID = '" +
        run + "'");
    auto f = forma(VrstaNaloga::Krediti);
    ASSERT_EQ(f->chklbStavke->count(), 2);
    const QString put = xml(*f);
    ASSERT_FALSE(put.isEmpty()) << seam.lastText().toStdString();
    QFile d(put);
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    const QString t = QString::fromUtf8(d.readAll());
    EXPECT_EQ(t.count("<InstdAmt Ccy=\"EUR\">100.00</InstdAmt>"), 2) << t.toStdString();
    EXPECT_EQ(t.count("<CtrlSum>200.00</CtrlSum>"), 2) << t.toStdString();
    EXPECT_TRUE(seam.lastText().contains("- Ukupan iznos: 200,00")) << seam.lastText().toStdString();
    EXPECT_EQ(XmllintNaloga(put), QString());
}

// The payer's account goes into the file too: an account the clerk chose whose IBAN fails its
// check, or whose bank code is not written in capitals, stops the file before anything is made,
// saying where the account is typed and who may type it.
TEST_F(Nalozi, APayerAccountThatIsNoIBANWritesNoFile) {
    sijecanjSObustavama();
    ado::TADOConnection& v = testsupport::connOwner();
    v.Execute("INSERT INTO Racuni (RadnaOrganizacijaID, Broj, SWIFT, Glavni) VALUES ('" + entitet() +
              "', 'HR1723600001101234566', 'zabahr2x', 0)");
    auto f = forma(VrstaNaloga::Krediti);
    v.Execute("DELETE FROM Racuni WHERE Broj = 'HR1723600001101234566'");
    const int i = f->leRacunPlatitelja->findText("HR1723600001101234566");
    ASSERT_GE(i, 0);
    f->leRacunPlatitelja->setCurrentIndex(i);
    EXPECT_TRUE(xml(*f).isEmpty());
    EXPECT_EQ(seam.lastText(),
              "Ne možete nastaviti iz ovih razloga:\n\n- Broj žiro-računa poslovnog subjekta "
              "\"HR1723600001101234566\" nije ispravan IBAN.\n- Provjerite BIC/SWIFT banke "
              "poslovnog subjekta.\n  (račun platitelja s BIC-om banke upisuje korisnik s pravom "
              "\"Ažuriranje poslovnih subjekata\" u Program > Matični podaci > Poslovni subjekti, stranica "
              "\"IBAN računi\")");
    EXPECT_TRUE(f->Nalozi.isEmpty());
}

// The administrator adds the entity's account with its IBAN only (no bank, no BIC typed): its bank
// is the one whose code the IBAN carries (2360000, the shipped "Zagrebačka banka d.d."), so the
// clerk's SEPA file takes that bank's BIC ZABAHR2X and validates.
TEST_F(Nalozi, AnAccountTypedWithoutItsBicTakesTheBicOfItsShippedBank) {
    sijecanjSObustavama();
    {
        std::unique_ptr<masterdata::TfrmRadneOrganizacije> s = masterdatatest::otvoriSubjekt(entitet());
        ASSERT_TRUE(s);
        framework::Guard([&] {
            s->qRacuni->Append();
            s->qRacuni->FieldByName("Broj").SetAsString("HR1723600001101234565");
            s->qRacuni->Post();
        });
        ASSERT_EQ(s->qRacuni->State(), ado::dsBrowse) << seam.lastText().toStdString();
        if (ado::InEditModes(s->qMain->State()))
            framework::Guard([&] { s->qMain->Post(); });
        ASSERT_EQ(s->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    }
    const auto obrisi = qScopeGuard(
        [] { testsupport::connOwner().Execute("DELETE FROM Racuni WHERE Broj = 'HR1723600001101234565'"); });
    auto f = forma(VrstaNaloga::Krediti);
    const int i = f->leRacunPlatitelja->findText("HR1723600001101234565");
    ASSERT_GE(i, 0);
    f->leRacunPlatitelja->setCurrentIndex(i);
    EXPECT_EQ(f->edtBICBankePlatiteljaXml->text(), "ZABAHR2X");
    const QString put = xml(*f);
    ASSERT_FALSE(put.isEmpty()) << seam.lastText().toStdString();
    EXPECT_EQ(XmllintNaloga(put), QString());
    QFile datoteka(put);
    ASSERT_TRUE(datoteka.open(QIODevice::ReadOnly));
    const QString sadrzaj = QString::fromUtf8(datoteka.readAll());
    EXPECT_TRUE(sadrzaj.contains("<IBAN>HR1723600001101234565</IBAN>")) << sadrzaj.toStdString();
    EXPECT_TRUE(sadrzaj.contains(">ZABAHR2X</")) << sadrzaj.toStdString();
}

// A category purpose longer than the schema's four characters is refused before the file.
TEST_F(Nalozi, APurposeCodeLongerThanFourCharactersWritesNoFile) {
    sijecanjSObustavama();
    auto f = forma(VrstaNaloga::Krediti);
    f->cbUpisiSifruNamjene->setChecked(true);
    f->edtSifraNamjene->setText("ANNIX");
    EXPECT_TRUE(xml(*f).isEmpty());
    EXPECT_EQ(seam.lastText(),
              "Ne možete nastaviti iz ovih razloga:\n\n- Šifra namjene može imati najviše 4 znaka.");
    f->edtSifraNamjene->setText("ANNI");
    const QString put = xml(*f);
    ASSERT_FALSE(put.isEmpty()) << seam.lastText().toStdString();
    EXPECT_EQ(XmllintNaloga(put), QString());
}

// A payee's name that would make the SEPA file not well-formed (a control character) or not valid
// against the bank's schema (longer than the 70 characters of Nm, a line end inside it) is
// refused with the element and the reason: no file is written and the file's message number is
// not taken, so the corrected name writes the file under the same name.
TEST_F(Nalozi, AnInvalidSepaFileIsRefusedAndNothingIsWritten) {
    sijecanjSObustavama();
    auto f = forma(VrstaNaloga::Krediti);
    const QString naziv = f->edtDatotekaNazivXML->text() + "." + f->edtDatotekaExtXML->text();
    const QString put = f->MapaXML() + naziv;
    QFile::remove(put);
    const QString msgId = f->MsgId();
    const struct {
        QString ime;
        const char* razlog;
    } slucajevi[] = {
        {QString("Kreditna") + QChar(0x01) + "banka", "nedopušten kontrolni znak 0x01 u tekstu"},
        {QString("Kreditna") + QChar(0x0B) + "banka", "nedopušten kontrolni znak 0x0B u tekstu"},
        {QString("Kreditna") + QChar(0x1F) + "banka", "nedopušten kontrolni znak 0x1F u tekstu"},
        {"Kreditna banka " + QString(56, 'd'), "duljina je veća od dopuštenih 70 znakova"},
        {"Kreditna\r\nbanka", "vrijednost nije u propisanom obliku"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.razlog);
        referent().Execute("UPDATE PlacaKreditori SET Naziv = " + rtl::QuotedStr(c.ime) +
                           " WHERE SifraOpisaPlacanja = 'LOAR'");
        EXPECT_TRUE(xml(*f).isEmpty());
        const QString poruka = seam.lastText();
        EXPECT_TRUE(poruka.startsWith("XML datoteka NIJE formirana.\nXML datoteka nije spremljena jer nije "))
            << poruka.toStdString();
        EXPECT_TRUE(poruka.contains("- element <Nm> (redak ")) << poruka.toStdString();
        EXPECT_TRUE(poruka.contains(QString::fromUtf8(c.razlog))) << poruka.toStdString();
        EXPECT_FALSE(QFile::exists(put));
        EXPECT_FALSE(payroll::nalozi::PorukaVecFormirana(referent(), msgId));
    }
    referent().Execute(
        "UPDATE PlacaKreditori SET Naziv = 'Kreditna banka' WHERE SifraOpisaPlacanja = 'LOAR'");
    EXPECT_EQ(xml(*f), put) << seam.lastText().toStdString();
    EXPECT_EQ(XmllintNaloga(put), QString());
    EXPECT_TRUE(payroll::nalozi::PorukaVecFormirana(referent(), msgId));
}

// The message identifier of a written file is kept in the database with the file's path: with
// the file moved away from the folder and the form opened anew (as after a restart), the
// identifier is not proposed again but a later number. An identifier another workstation takes
// meanwhile refuses the file, and none is written.
TEST_F(Nalozi, AWrittenMessageIdentifierIsNeverProposedAgainAfterItsFileIsMoved) {
    sijecanjSObustavama();
    QString prvi;
    {
        auto f = forma(VrstaNaloga::Doprinosi);
        prvi = f->MsgId();
        const QString put = xml(*f);
        ASSERT_FALSE(put.isEmpty()) << seam.lastText().toStdString();
        EXPECT_EQ(skalar(referent(), "SELECT Datoteka FROM NaloziSepaPoruke WHERE MsgId = upper(" +
                                         rtl::QuotedStr(prvi) + ")"),
                  put);
        ASSERT_TRUE(QFile::remove(put));
    }
    auto f = forma(VrstaNaloga::Doprinosi);
    const QString drugi = f->MsgId();
    EXPECT_GT(drugi.mid(10, 4).toInt(), prvi.mid(10, 4).toInt()) << drugi.toStdString();
    EXPECT_EQ(drugi.left(10), prvi.left(10));

    ASSERT_TRUE(payroll::nalozi::ZapamtiPoruku(referent(), drugi, "druga radna stanica"));
    EXPECT_FALSE(payroll::nalozi::ZapamtiPoruku(referent(), drugi.toLower(), "treća radna stanica"));
    const QString put = f->MapaXML() + f->edtDatotekaNazivXML->text() + "." + f->edtDatotekaExtXML->text();
    EXPECT_TRUE(xml(*f).isEmpty());
    EXPECT_EQ(seam.lastText(), "XML datoteka s oznakom poruke " + drugi +
                                   " je već formirana.\nPromijenite redni broj datoteke.");
    EXPECT_FALSE(QFile::exists(put));
}

// Without a folder of its own in the entity's settings, the SEPA file goes to the data folder's
// XML folder, made when missing, beside the other statutory files, not to the program's folder.
TEST_F(Nalozi, TheSepaFileGoesToTheDataFoldersXmlFolder) {
    sijecanjSObustavama();
    QTemporaryDir podaci;
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    const QString prije = env.filingFolder;
    env.filingFolder = podaci.path() + "/XML/";
    const auto vrati = qScopeGuard([&] { env.filingFolder = prije; });
    auto f = forma(VrstaNaloga::Krediti);
    EXPECT_EQ(f->MapaXML(), podaci.path() + "/XML/");
    const QString put = xml(*f);
    ASSERT_FALSE(put.isEmpty()) << seam.lastText().toStdString();
    EXPECT_EQ(QFileInfo(put).absolutePath(), podaci.path() + "/XML");
    EXPECT_TRUE(QFile::exists(put));
}

// The net pay's orders of the older layout carry the salary purpose code SALA, its box ticked
// when the form opens; the other orders' box starts unticked.
TEST_F(Nalozi, TheNetPayOrdersCarryThePurposeCodeSalaByDefault) {
    sijecanjSObustavama();
    auto krediti = forma(VrstaNaloga::Krediti);
    EXPECT_FALSE(krediti->findChild<QCheckBox*>("cbUpisiSifruNamjene")->isChecked());
    auto f = forma(VrstaNaloga::NetoPlaca);
    EXPECT_TRUE(f->findChild<QCheckBox*>("cbUpisiSifruNamjene")->isChecked());
    EXPECT_EQ(f->findChild<QLineEdit*>("edtSifraNamjene")->text(), "SALA");
    const QString put = xml(*f);
    ASSERT_FALSE(put.isEmpty()) << seam.lastText().toStdString();
    QFile d(put);
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromUtf8(d.readAll());
    EXPECT_EQ(tekst.count("<CtgyPurp>"), 3);
    EXPECT_EQ(tekst.count(QRegularExpression("<CtgyPurp>\\s*<Cd>SALA</Cd>")), 3);
    EXPECT_EQ(XmllintNaloga(put), QString());
}

// A residence saved as its page asks (the post office chosen, "Mjesto:" left empty): the net-pay
// order's payee place is the post office's number and name, and the file is written valid.
TEST_F(Nalozi, TheNetPayOrderTakesThePayeesPlaceFromTheResidencesPostOffice) {
    sijecanjSObustavama();
    ASSERT_TRUE(hrtest::promijeni(entitet(), djelatnikObracuna("Samobor1500"),
                                  &payroll::hr::TfrmKadrovskaDjelatnici::qPrebivalista,
                                  {{"Mjesto", QVariant()}, {"PostaID", id("Poste", "Broj = '10410'")}}));
    auto f = forma(VrstaNaloga::NetoPlaca);
    const QString put = xml(*f);
    ASSERT_FALSE(put.isEmpty()) << seam.lastText().toStdString();
    EXPECT_TRUE(seam.lastText().startsWith("XML datoteka je formirana.\n")) << seam.lastText().toStdString();
    QStringList mjesta;
    for (const auto& n : f->Nalozi)
        if (n.xml.PrimateljIme == "Test Samobor1500")
            mjesta << n.xml.PrimateljMjesto;
    EXPECT_EQ(mjesta, QStringList{"10410 Velika Gorica"});
    QFile d(put);
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(d.readAll()).contains("<TwnNm>10410 Velika Gorica</TwnNm>"));
    EXPECT_EQ(XmllintNaloga(put), QString());
}

// Two forms open side by side: when the first has written the day's file, the second, coming to
// the front, proposes the next number instead of the name just used.
TEST_F(Nalozi, AFormComingToTheFrontProposesTheNextFreeName) {
    sijecanjSObustavama();
    auto doprinosi = forma(VrstaNaloga::Doprinosi);
    auto krediti = forma(VrstaNaloga::Krediti);
    const QString prije = krediti->edtDatotekaNazivXML->text();
    const QString put = xml(*doprinosi);
    ASSERT_FALSE(put.isEmpty()) << seam.lastText().toStdString();
    ASSERT_EQ(QFileInfo(put).completeBaseName().left(14), prije.left(14));
    krediti->activateWindow();
    QApplication::setActiveWindow(krediti.get());
    for (int i = 0; i < 20 && !krediti->isActiveWindow(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(krediti->isActiveWindow()) << (QApplication::activeWindow() == doprinosi.get());
    const QString poslije = krediti->edtDatotekaNazivXML->text();
    EXPECT_GT(poslije.mid(10, 4).toInt(), prije.mid(10, 4).toInt()) << poslije.toStdString();
    const QString drugi = xml(*krediti);
    ASSERT_FALSE(drugi.isEmpty()) << seam.lastText().toStdString();
    EXPECT_NE(QFileInfo(drugi).fileName(), QFileInfo(put).fileName());
}

// The payout list by current account proposes the receipt kind 100 and the purpose code SALA: on
// the shipped code lists it opens without a word; a database whose lists lack them is told which
// list to complete, each by its message.
TEST_F(Nalozi, ThePayoutListByAccountAsksForTheCodesItProposesWhenTheyAreMissing) {
    sijecanjSObustavama();
    const auto poruke = [&] {
        seam.clear();
        TfrmPlaceIspisPoTekRacunima f(nullptr, "Plaće", entitet());
        f.show();
        QStringList r;
        for (const auto& p : seam.shown())
            if (p.text.startsWith("Ažurirajte vrste") || p.text.startsWith("Ažurirajte opise"))
                r << p.text;
        return r;
    };
    EXPECT_EQ(poruke(), QStringList());
    ado::TADOConnection& v = testsupport::connOwner();
    v.Execute("UPDATE NaloziOpisiPlacanja SET Sifra = 'SALX' WHERE Sifra = 'SALA'");
    v.Execute("UPDATE NaloziVrsteOsobnihPrimanja SET Oznaka = '10X' WHERE Oznaka = '100'");
    const auto vrati = qScopeGuard([&] {
        v.Execute("UPDATE NaloziOpisiPlacanja SET Sifra = 'SALA' WHERE Sifra = 'SALX'");
        v.Execute("UPDATE NaloziVrsteOsobnihPrimanja SET Oznaka = '100' WHERE Oznaka = '10X'");
    });
    EXPECT_EQ(poruke(), (QStringList{"Ažurirajte vrste osobnih primanja u nalozima",
                                     "Ažurirajte opise plaćanja u nalozima"}));
}

// The payout list by current account names the home currency of the chosen run's day where it
// offers and refuses the employees without a payout: euro for a 2026 run, kuna for a 2012 one.
TEST_F(Nalozi, ThePayoutListByAccountNamesTheRunsCurrencyForZeroPayouts) {
    sijecanjSObustavama();
    const QString sijecanj2026 = run;
    const QString ozujak2012 = obracun(QDate(2012, 3, 31), QDate(2012, 4, 10));
    TfrmPlaceIspisPoTekRacunima f(nullptr, "Plaće", entitet());
    f.show();
    f.cbDatoteka->setChecked(true);
    f.dtp300DatumSlanja->setText("05.02.2026");
    f.dtp301DatumIzvrsenja->setText("10.02.2026");
    f.cbIspisIznosNula->setChecked(true);
    struct Slucaj {
        QString obracun;
        const char* valuta;
    };
    for (const Slucaj& c :
         {Slucaj{sijecanj2026, "EUR"}, Slucaj{ozujak2012, "HRK"}, Slucaj{sijecanj2026, "EUR"}}) {
        SCOPED_TRACE(c.valuta);
        for (int r = 0; r < f.grdObracun->rowCount(); ++r)
            if (f.grdObracun->item(r, 0)->text().remove('{').remove('}').toLower() == c.obracun)
                f.grdObracun->selectRow(r);
        const QString valuta = QString::fromLatin1(c.valuta);
        EXPECT_EQ(f.cbIspisIznosNula->text(), "Ispis djelatnika s 0,00 " + valuta + " za isplatu");
        seam.clear();
        f.findChild<QPushButton*>("btnPrikazi")->click();
        EXPECT_EQ(seam.lastText(),
                  "Ne možete izabrati dostavu na magnetnom mediju i ispis djelatnika s 0,00 " + valuta +
                      " za isplatu.");
        EXPECT_TRUE(f.Datoteke.isEmpty());
    }
}

// A bank whose mark was emptied in its registry names its file by the first five characters of
// its name, not "UN..._.TXT" that every such bank would share.
TEST_F(Nalozi, ABankWithAnEmptyMarkNamesItsFileByItsName) {
    sijecanjSObustavama();
    ado::TADOConnection& v = testsupport::connOwner();
    v.Execute("UPDATE Banke SET Oznaka = '' WHERE Naziv = 'Zagrebačka banka d.d.'");
    TfrmPlaceIspisPoTekRacunima f(nullptr, "Plaće", entitet());
    f.show();
    for (int r = 0; r < f.grdObracun->rowCount(); ++r)
        if (f.grdObracun->item(r, 0)->text().remove('{').remove('}').toLower() == run)
            f.grdObracun->selectRow(r);
    f.cbDatoteka->setChecked(true);
    f.dtp300DatumSlanja->setText("05.02.2026");
    f.dtp301DatumIzvrsenja->setText("10.02.2026");
    seam.clear();
    f.findChild<QPushButton*>("btnPrikazi")->click();
    v.Execute("UPDATE Banke SET Oznaka = 'ZABA' WHERE Naziv = 'Zagrebačka banka d.d.'");
    ASSERT_EQ(f.Datoteke.size(), 1) << seam.lastText().toStdString();
    EXPECT_EQ(QFileInfo(f.Datoteke[0]).fileName(), "UN20260205_Zagre.TXT");
}

// The payout list's purpose code, deduction kind and receipt kind are picked from their code lists,
// by the code or by the name, each filling the other; a typed code that no row starts with is
// not taken, and one pasted from elsewhere is refused at the print with the code named. The
// garnishment file of kind 5 carries the picked codes where the record layout puts them
// (positions 204-207 the purpose, 549-551 the deduction kind, 552-562 the actual payer's OIB).
TEST_F(Nalozi, ThePayoutListsCodesArePickedFromTheirCodeLists) {
    sijecanjSObustavama();
    seam.clear();
    TfrmPlaceIspisPoTekRacunima f(nullptr, "Plaće", entitet());
    f.show();
    for (int r = 0; r < f.grdObracun->rowCount(); ++r)
        if (f.grdObracun->item(r, 0)->text().remove('{').remove('}').toLower() == run)
            f.grdObracun->selectRow(r);
    f.cbDatoteka->setChecked(true);
    const auto par = [](framework::TKWLookupEdit* a, framework::TKWLookupEdit* b) {
        return a->text() + "|" + b->text();
    };
    EXPECT_EQ(par(f.leNaloziVrsteOsobnihPrimanjaOznaka, f.leNaloziVrsteOsobnihPrimanjaNaziv), "100|Plaća");
    EXPECT_EQ(par(f.leNaloziOpisiPlacanjaSifra, f.leNaloziOpisiPlacanjaOpis), "SALA|Plaća");
    EXPECT_EQ(par(f.leNaloziVrsteUstegaOznaka, f.leNaloziVrsteUstegaNaziv), "|");
    struct Upis {
        framework::TKWLookupEdit *upisano, *sifra, *naziv;
        const char* tipkano;
        const char* ocekivano;
    };
    const Upis upisi[] = {
        {f.leNaloziVrsteOsobnihPrimanjaOznaka, f.leNaloziVrsteOsobnihPrimanjaOznaka,
         f.leNaloziVrsteOsobnihPrimanjaNaziv, "9", "|"},
        {f.leNaloziVrsteOsobnihPrimanjaOznaka, f.leNaloziVrsteOsobnihPrimanjaOznaka,
         f.leNaloziVrsteOsobnihPrimanjaNaziv, "13", "130|Drugi dohodak"},
        {f.leNaloziOpisiPlacanjaSifra, f.leNaloziOpisiPlacanjaSifra, f.leNaloziOpisiPlacanjaOpis, "XYZ", "|"},
        {f.leNaloziOpisiPlacanjaSifra, f.leNaloziOpisiPlacanjaSifra, f.leNaloziOpisiPlacanjaOpis, "OTH",
         "OTHR|Ostalo"},
        {f.leNaloziVrsteUstegaNaziv, f.leNaloziVrsteUstegaOznaka, f.leNaloziVrsteUstegaNaziv, "adm",
         "02|Administrativna zabrana"},
    };
    for (const Upis& u : upisi) {
        SCOPED_TRACE(u.tipkano);
        u.upisano->clear();
        u.upisano->setFocus();
        QTest::keyClicks(u.upisano, QString::fromLatin1(u.tipkano));
        EXPECT_EQ(par(u.sifra, u.naziv), QString::fromUtf8(u.ocekivano));
    }

    f.edt300VrstaNaloga->setText("5");
    f.edt309OibStvarnogUplatiteljaUstege->setText("12345678903");
    f.dtp300DatumSlanja->setText("05.02.2026");
    f.dtp301DatumIzvrsenja->setText("10.02.2026");
    f.edt301ValutaPlacanja->setText("EUR");
    seam.clear();
    f.findChild<QPushButton*>("btnPrikazi")->click();
    ASSERT_EQ(f.Datoteke.size(), 1) << seam.lastText().toStdString();
    QFile d(f.Datoteke[0]);
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    const QList<QByteArray> zapisi = d.readAll().split('\n');
    ASSERT_EQ(zapisi.size(), 7); // 300, 301, three 309, 399 and the empty rest after the last line end
    EXPECT_EQ(zapisi[0].mid(8, 1), "5");
    for (int i = 2; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(zapisi[i].mid(997, 3), "309");
        EXPECT_EQ(zapisi[i].mid(203, 4), "OTHR");
        EXPECT_EQ(zapisi[i].mid(548, 3), "02 ");
        EXPECT_EQ(zapisi[i].mid(551, 11), "12345678903");
    }

    // Codes pasted into the edits (a paste passes by the list's completion): the print names each
    // and writes nothing.
    const auto zalijepi = [](QLineEdit* e, const QString& t) {
        QApplication::clipboard()->setText(t);
        e->setFocus();
        e->selectAll();
        e->paste();
    };
    zalijepi(f.leNaloziOpisiPlacanjaSifra, "ZZZZ");
    zalijepi(f.leNaloziVrsteUstegaOznaka, "09");
    ASSERT_EQ(f.leNaloziOpisiPlacanjaSifra->text(), "ZZZZ");
    QFile::remove(f.Datoteke[0]);
    seam.clear();
    f.findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_EQ(seam.lastText(), "- ZN: Šifra namjene \"ZZZZ\" nije na popisu opisa plaćanja.\r\n- ZN: Vrsta "
                               "ustege \"09\" nije na popisu vrsta ustega.\r\n");
    EXPECT_TRUE(f.Datoteke.isEmpty());
    EXPECT_FALSE(QFile::exists(d.fileName()));
    // Order kind 4 checks the receipt kind instead.
    f.edt300VrstaNaloga->setText("4");
    zalijepi(f.leNaloziOpisiPlacanjaSifra, "SALA");
    zalijepi(f.leNaloziVrsteOsobnihPrimanjaOznaka, "101");
    seam.clear();
    f.findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_EQ(seam.lastText(), "- ZN: Vrsta primanja \"101\" nije na popisu vrsta osobnih primanja.\r\n");
    EXPECT_TRUE(f.Datoteke.isEmpty());
}

// A database made before the initial data carried the payees gets them from its schema script:
// with the payee lines, the municipalities' tax references and the purpose codes emptied, the
// script gives back what a new database has, and leaves a value the user typed alone.
TEST_F(Nalozi, AnOlderDatabaseGetsThePayeesFromItsSchemaScript) {
    ado::TADOConnection& v = testsupport::connOwner();
    const QString stanje =
        "SELECT string_agg(concat_ws('|', D.Sifra, S.RedniBroj, S.VirmanPrimateljNaziv1Red, "
        "S.VirmanPrimateljMjesto, S.VirmanBrojRacunaPrimatelja, S.VirmanPrimateljModelPravneOsobe, "
        "S.VirmanPrimateljModelFizickeOsobe, S.VirmanPrimateljPozivNaBrojPravneOsobe, "
        "S.VirmanPrimateljPozivNaBrojFizickeOsobe, N.Sifra), ';' ORDER BY D.Sifra, S.RedniBroj) || '#' || "
        "(SELECT string_agg(concat_ws('|', O.Naziv, O.VirmanPlacaPrimateljNaziv1Red, "
        "O.VirmanPlacaPrimateljModelPravneOsobe, O.VirmanPlacaPrimateljPozivNaBrojFizickeOsobe, M.Sifra), "
        "';' ORDER BY O.Naziv) FROM Opcine O LEFT JOIN NaloziSifreNamjena M ON M.ID = "
        "O.VirmanPrimateljSifraNamjeneID WHERE O.Naziv IN ('Zagreb', 'Samobor', 'Austrija')) FROM "
        "PlacaOsnovniDoprinosiStavke S JOIN PlacaOsnovniDoprinosi D ON D.ID = S.ZaglavljeID JOIN "
        "PlacaVrsteDohotka VD ON VD.ID = D.VrstaDohotkaID AND VD.Naziv = 'Plaća' LEFT JOIN "
        "NaloziSifreNamjena N ON N.ID = S.VirmanPrimateljSifraNamjeneID";
    const QString novaBaza = v.ExecuteScalar(stanje).toString();
    ASSERT_TRUE(novaBaza.contains("naZDRAVSTVENO|2|Državni proračun Republike Hrvatske|Zagreb|"
                                  "HR6510010051550100001|HR68|HR68|8478|8478|OTHR"))
        << novaBaza.toStdString();
    ASSERT_TRUE(novaBaza.contains("Samobor|Porez na dohodak|HR68|1406|TAXS")) << novaBaza.toStdString();
    v.Execute("UPDATE PlacaOsnovniDoprinosiStavke SET VirmanPrimateljNaziv1Red = NULL, VirmanPrimateljMjesto "
              "= NULL, VirmanBrojRacunaPrimatelja = NULL, VirmanPrimateljModelPravneOsobe = NULL, "
              "VirmanPrimateljModelFizickeOsobe = NULL, VirmanPrimateljPozivNaBrojPravneOsobe = NULL, "
              "VirmanPrimateljPozivNaBrojFizickeOsobe = NULL, VirmanPrimateljSifraNamjeneID = NULL");
    v.Execute(
        "UPDATE Opcine SET VirmanPlacaPrimateljNaziv1Red = NULL, VirmanPlacaPrimateljModelPravneOsobe = "
        "NULL, VirmanPlacaPrimateljModelFizickeOsobe = NULL, VirmanPlacaPrimateljPozivNaBrojPravneOsobe "
        "= NULL, VirmanPlacaPrimateljPozivNaBrojFizickeOsobe = NULL, VirmanPrimateljSifraNamjeneID = "
        "NULL");
    v.Execute("UPDATE Opcine SET VirmanPlacaPrimateljNaziv1Red = 'Porez (grad)' WHERE Naziv = 'Zagreb'");
    v.Execute("DELETE FROM NaloziSifreNamjena");
    v.Execute("UPDATE Banke SET Oznaka = NULL WHERE Naziv IN ('Zagrebačka banka d.d.', 'OTP banka d.d.')");
    QFile skripta(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/schema/2060_place_nalozi_primatelji.sql");
    ASSERT_TRUE(skripta.open(QIODevice::ReadOnly));
    v.Execute(QString::fromUtf8(skripta.readAll()));
    const QString nakon = v.ExecuteScalar(stanje).toString();
    EXPECT_EQ(nakon, QString(novaBaza).replace("Zagreb|Porez na dohodak|", "Zagreb|Porez (grad)|"));
    EXPECT_EQ(v.ExecuteScalar("SELECT count(*) FROM NaloziSifreNamjena").toInt(), 17);
    EXPECT_EQ(v.ExecuteScalar("SELECT string_agg(Oznaka::text, ',' ORDER BY Naziv) FROM Banke WHERE Naziv IN "
                              "('Zagrebačka banka d.d.', 'OTP banka d.d.')")
                  .toString(),
              "OTPV,ZABA");
    v.Execute("UPDATE Opcine SET VirmanPlacaPrimateljNaziv1Red = 'Porez na dohodak' WHERE Naziv = 'Zagreb'");
}

// The loan form (like every form but the payroll contributions) names the barcode before the
// PDF among its reasons; the contribution form the PDF first.
TEST_F(Nalozi, TheSlipReasonsComeInEachFormsOrder) {
    sijecanjSObustavama();
    const struct {
        VrstaNaloga vrsta;
        const char* razlozi;
    } slucajevi[] = {
        {VrstaNaloga::Krediti,
         "\n- Ispis 2D barkoda je moguć samo na HUB 3A.\n- Formiranje PDF-a je moguće samo "
         "za HUB 3A."},
        {VrstaNaloga::Doprinosi,
         "\n- Formiranje PDF-a je moguće samo za HUB 3A.\n- Ispis 2D barkoda je moguć samo "
         "na HUB 3A."},
    };
    for (const auto& s : slucajevi) {
        auto f = forma(s.vrsta);
        f->rbHUB3->setChecked(true);
        f->cbFormirajPDF->setChecked(true);
        f->cbIspisi2DBarkod->setChecked(true);
        seam.clear();
        f->findChild<QPushButton*>("btnPrikazi")->click();
        EXPECT_EQ(seam.lastText(), "Ne možete nastaviti iz ovih razloga:\n" + QString::fromUtf8(s.razlozi));
        EXPECT_FALSE(f->cbFormirajPDF->isChecked());
        EXPECT_FALSE(f->cbIspisi2DBarkod->isChecked());
    }
}

// The combined form: every order of the run in one pass (three contributions, the tax of each
// municipality, the loan, the union fee and the three net pays of the table), each once, in one
// SEPA file that validates; a kind left without ticked items asks first; no kind ticked makes
// nothing; the HUB 3A slips' codes read back carry each order.
TEST_F(Nalozi, TheCombinedFormMakesEveryOrderOfTheRunOnce) {
    sijecanjSObustavama();
    auto f = std::make_unique<payroll::nalozi::TfrmPlaceIspisNaloziZajednicki>(nullptr, "Plaće", entitet());
    seam.clear();
    f->show();
    for (int r = 0; r < f->grdObracun->rowCount(); ++r)
        if (f->grdObracun->item(r, 0)->text().remove('{').remove('}').toLower() == run)
            f->grdObracun->selectRow(r);
    f->dtpDatumIzvrsenja->setText(QDate::currentDate().toString("dd.MM.yyyy"));
    EXPECT_EQ(f->windowTitle(), "Plaće - Ispis naloga za plaćanje");
    EXPECT_EQ(f->chklb[0]->count(), 3) << "the employees";
    EXPECT_EQ(f->chklb[1]->count(), 3) << "the contributions";
    if (const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR"); !dir.isEmpty())
        f->grab().save(dir + "/place-nalozi-zajednicki.png");
    const auto iznosi = [&f] {
        QStringList r;
        for (const auto& n : f->Nalozi)
            r << n.xml.PrimateljRacun + " " + payroll::nalozi::IznosXML(n.xml.Iznos);
        r.sort();
        return r;
    };
    f->cbFormirajXmlDatoteku->setChecked(true);
    seam.clear();
    f->findChild<QPushButton*>("btnPrikazi")->click();
    ASSERT_FALSE(f->ZadnjaDatoteka.isEmpty()) << seam.lastText().toStdString();
    // The table's orders of the five forms: contributions, the tax of Zagreb and of Samobor, the
    // loan, the union fee, the net pay less what was withheld.
    const QStringList svi = {"HR0823600003101234562 4250.00", "HR1110010051713312009 1196.17",
                             "HR1210010051863000160 1395.75", "HR1723600001101234565 200.00",
                             "HR3523600003101234561 960.00",  "HR6510010051550100001 1562.55",
                             "HR7510010051738012004 120.00",  "HR7610010051700036001 473.50",
                             "HR7823600003101234563 754.58",  "HR8723600001101234566 120.00"};
    EXPECT_EQ(iznosi(), svi);
    EXPECT_EQ(XmllintNaloga(f->ZadnjaDatoteka), QString());
    QFile d(f->ZadnjaDatoteka);
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    const QString t = QString::fromUtf8(d.readAll());
    EXPECT_EQ(t.count("<PmtInf>"), 1) << "one payment block";
    EXPECT_TRUE(t.contains("<PmtInfId>isplata place</PmtInfId>"));
    EXPECT_TRUE(t.contains("<CtrlSum>11032.55</CtrlSum>"));
    // The shipped banks carry the debit model of pay (HR67, the payer's OIB, the JOPPD mark and the
    // payout identifier): every net-pay transfer is complete.
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("XML datoteka je formirana.\n\n- Ukupno naloga: 10\n- Ukupan "
                                "iznos: 11.032,55 €"));
    EXPECT_EQ(f->Nalozi[0].slip.PrimateljOpis, "Placa za 1/2026");

    // No contribution ticked: asked first; Yes makes the others.
    f->chklb[1]->item(0)->setCheckState(Qt::Unchecked);
    f->chklb[1]->item(1)->setCheckState(Qt::Unchecked);
    f->chklb[1]->item(2)->setCheckState(Qt::Unchecked);
    f->cbFormirajXmlDatoteku->setChecked(false);
    f->rbHUB3A->setChecked(true);
    f->cbIspisi2DBarkod->setChecked(true);
    seam.answer(QMessageBox::Yes, "Možete nastaviti s radom ali vodite računa da niste odabrali sve naloge:");
    seam.answer(QMessageBox::No, "Nisu definirane postavke");
    f->findChild<QPushButton*>("btnPrikazi")->click();
    ASSERT_EQ(f->Nalozi.size(), 7);
    ASSERT_TRUE(f->Ispis.ispisano) << seam.lastText().toStdString();
    ASSERT_EQ(f->Ispis.kodovi.size(), 7);
    int procitano = 0;
    for (int i = 0; i < f->Nalozi.size(); ++i) {
        const auto& n = f->Nalozi[i].slip;
        // A slip without a purpose code (the union fee) carries no code; the net pays carry the
        // purpose of their payment code.
        if (n.PrimateljSifra.isEmpty()) {
            EXPECT_FALSE(f->Ispis.greske.value(i).isEmpty());
            continue;
        }
        ++procitano;
        const QStringList polja =
            QString::fromUtf8(PokreniProgram("iconv", {"-f", "ISO-8859-2", "-t", "UTF-8"},
                                             PokreniProgram("ZXingReader", {"-bytes", "-format", "PDF417",
                                                                            f->Ispis.kodovi[i]})))
                .split('\n');
        ASSERT_GE(polja.size(), 14) << f->Ispis.greske.value(i).toStdString();
        EXPECT_EQ(polja[2], QString::number(n.Iznos.roundedTo(2).raw() / 100).rightJustified(15, '0'));
        EXPECT_EQ(polja[9], n.PrimateljRacun);
    }
    EXPECT_EQ(procitano, 6) << "the three net pays, the tax of two municipalities and the loan";
    // No kind ticked.
    for (QCheckBox* c : f->cbVrste)
        c->setChecked(false);
    seam.clear();
    f->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_EQ(seam.lastText(), "Ne postoje nalozi za prikaz.");
    // The print options refused before anything else.
    f->rbHUB3->setChecked(true);
    f->cbIspisi2DBarkod->setChecked(true);
    f->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_EQ(seam.lastText(),
              "Ne možete nastaviti iz ovih razloga:\n- Ispis 2D barkoda je moguć samo na HUB 3A.");
    EXPECT_FALSE(f->cbIspisi2DBarkod->isChecked());
}

// The net-pay form of the 2016 layout with one total debited: the block carries SALA and batch
// booking, the transfers neither category purpose nor purpose code; the file is the hand-written
// one (the day's values put in) and validates; with individual debits each transfer carries SALA.
TEST_F(Nalozi, TheNetPayFormOf2016DebitsOneTotal) {
    sijecanjSObustavama();
    auto f = std::make_unique<TfrmPlaceIspisNalozi>(nullptr, "Plaće", entitet(), VrstaNaloga::NetoPlaca);
    f->Izgled2016 = true;
    seam.clear();
    f->show();
    for (int r = 0; r < f->grdObracun->rowCount(); ++r)
        if (f->grdObracun->item(r, 0)->text().remove('{').remove('}').toLower() == run)
            f->grdObracun->selectRow(r);
    f->dtpDatumIzvrsenja->setText(QDate::currentDate().toString("dd.MM.yyyy"));
    EXPECT_EQ(f->windowTitle(), "Plaće - Ispis naloga za neto plaću");
    f->rbNacinTerecenjaUkupnoXML->setChecked(true);
    const QString put = xml(*f);
    ASSERT_FALSE(put.isEmpty()) << seam.lastText().toStdString();
    EXPECT_EQ(XmllintNaloga(put), QString());
    QFile d(put);
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    QString t = QString::fromUtf8(d.readAll());
    const QString msgId = QFileInfo(put).completeBaseName();
    t.replace(msgId, "@MSGID@");
    t.replace(QRegularExpression("<CreDtTm>[^<]*</CreDtTm>"), "<CreDtTm>@SADA@</CreDtTm>");
    t.replace(QDate::currentDate().toString("yyyy-MM-dd"), "@DANAS@");
    QFile o(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/payroll/nalozi/tests/podaci/neto_2016_ukupno.xml");
    ASSERT_TRUE(o.open(QIODevice::ReadOnly));
    EXPECT_EQ(t, QString::fromUtf8(o.readAll()));
    // Individual debits: each transfer carries SALA and the block none.
    f->rbNacinTerecenjaPojedinacnoXML->setChecked(true);
    const QString drugi = xml(*f);
    ASSERT_FALSE(drugi.isEmpty()) << seam.lastText().toStdString();
    QFile d2(drugi);
    ASSERT_TRUE(d2.open(QIODevice::ReadOnly));
    const QString t2 = QString::fromUtf8(d2.readAll());
    // SALA as each transfer's category purpose and as the purpose of its payment code 100.
    EXPECT_EQ(t2.count("<CtgyPurp>"), 3);
    EXPECT_EQ(t2.count(QRegularExpression("<Purp>\\s*<Cd>SALA</Cd>")), 3);
    EXPECT_TRUE(t2.contains("<BtchBookg>false</BtchBookg>"));
    EXPECT_EQ(XmllintNaloga(drugi), QString());
    // No employee ticked: the form's own line.
    for (int i = 0; i < f->chklbStavke->count(); ++i)
        f->chklbStavke->item(i)->setCheckState(Qt::Unchecked);
    seam.clear();
    f->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_EQ(seam.lastText(),
              "Ne možete nastaviti iz ovih razloga:\n\n- Niste odabrali niti jednog djelatnika.");
}

// An employee the run pays nothing (the calculation keeps his whole pay as not paid out) and whose
// union fee leaves a net below 0 gets no net-pay order, in the combined form and in the 2016 one;
// the others are paid their net less what was withheld.
TEST_F(Nalozi, AnEmployeeWithNothingToPayOutGetsNoNetPayOrder) {
    sijecanjSObustavama();
    testsupport::connOwner().Execute("UPDATE PlacaZaglavlja Z SET IznosNemaIznosaZaIsplatu = "
                                     "Z.IznosIsplataNaRuke FROM KadrovskaDjelatnici "
                                     "D WHERE D.ID = Z.DjelatnikID AND Z.ObracunID = '" +
                                     run + "' AND D.Prezime = 'Samobor1500'");
    const QStringList placeni = {"HR0823600003101234562 4250.00", "HR7823600003101234563 754.58"};
    {
        auto f =
            std::make_unique<payroll::nalozi::TfrmPlaceIspisNaloziZajednicki>(nullptr, "Plaće", entitet());
        f->show();
        for (int r = 0; r < f->grdObracun->rowCount(); ++r)
            if (f->grdObracun->item(r, 0)->text().remove('{').remove('}').toLower() == run)
                f->grdObracun->selectRow(r);
        f->dtpDatumIzvrsenja->setText(QDate::currentDate().toString("dd.MM.yyyy"));
        for (int i = 1; i < 5; ++i)
            f->cbVrste[i]->setChecked(false);
        f->cbFormirajXmlDatoteku->setChecked(true);
        seam.clear();
        f->findChild<QPushButton*>("btnPrikazi")->click();
        ASSERT_FALSE(f->ZadnjaDatoteka.isEmpty()) << seam.lastText().toStdString();
        QStringList r;
        for (const auto& n : f->Nalozi)
            r << n.xml.PrimateljRacun + " " + payroll::nalozi::IznosXML(n.xml.Iznos);
        r.sort();
        EXPECT_EQ(r, placeni);
        EXPECT_EQ(XmllintNaloga(f->ZadnjaDatoteka), QString());
    }
    auto f = std::make_unique<TfrmPlaceIspisNalozi>(nullptr, "Plaće", entitet(), VrstaNaloga::NetoPlaca);
    f->Izgled2016 = true;
    f->show();
    for (int r = 0; r < f->grdObracun->rowCount(); ++r)
        if (f->grdObracun->item(r, 0)->text().remove('{').remove('}').toLower() == run)
            f->grdObracun->selectRow(r);
    f->dtpDatumIzvrsenja->setText(QDate::currentDate().toString("dd.MM.yyyy"));
    ASSERT_FALSE(xml(*f).isEmpty()) << seam.lastText().toStdString();
    EXPECT_EQ(iznosi(*f), placeni);
}

// The combined form's employees by bank, and an employee without a bank stopping every run.
TEST_F(Nalozi, TheCombinedFormFiltersByBankAndStopsOnAnEmployeeWithoutOne) {
    sijecanjSObustavama();
    auto f = std::make_unique<payroll::nalozi::TfrmPlaceIspisNaloziZajednicki>(nullptr, "Plaće", entitet());
    f->show();
    for (int r = 0; r < f->grdObracun->rowCount(); ++r)
        if (f->grdObracun->item(r, 0)->text().remove('{').remove('}').toLower() == run)
            f->grdObracun->selectRow(r);
    f->dtpDatumIzvrsenja->setText(QDate::currentDate().toString("dd.MM.yyyy"));
    ASSERT_EQ(f->chklb[0]->count(), 3);
    f->lePlaceBanke->setCurrentIndex(f->lePlaceBanke->findText("OTP banka d.d."));
    EXPECT_TRUE(f->rbPlaceBankeJedna->isChecked());
    EXPECT_EQ(f->chklb[0]->count(), 0) << "nobody is paid to that bank";
    f->lePlaceBanke->setCurrentIndex(f->lePlaceBanke->findText("Zagrebačka banka d.d."));
    EXPECT_EQ(f->chklb[0]->count(), 3);
    f->rbPlaceBankeSve->click();
    EXPECT_EQ(f->lePlaceBanke->currentIndex(), -1);
    ASSERT_TRUE(hrtest::promijeni(entitet(), djelatnikObracuna("Zagreb970"), nullptr,
                                  {{"PlaceBankaID", QVariant()}}));
    seam.clear();
    f->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_EQ(seam.lastText(), "Ne možete nastaviti zato što postoje\ndjelatnici za koje nije ažurirana "
                               "banka:\n\n- Test Zagreb970\n");
    EXPECT_TRUE(f->Nalozi.isEmpty());
}

// The net-pay form of the 2016 layout lists every employee of the run, of every bank or of the one
// chosen (no aggregate orders to banks); one bank asked for and none chosen is refused; an employee
// without a bank is warned of and paid all the same, his slip without a bank's name.
TEST_F(Nalozi, TheNetPayFormOf2016FiltersByBankAndPaysAnEmployeeWithoutOne) {
    sijecanjSObustavama();
    auto f = std::make_unique<TfrmPlaceIspisNalozi>(nullptr, "Plaće", entitet(), VrstaNaloga::NetoPlaca);
    f->Izgled2016 = true;
    f->show();
    for (int r = 0; r < f->grdObracun->rowCount(); ++r)
        if (f->grdObracun->item(r, 0)->text().remove('{').remove('}').toLower() == run)
            f->grdObracun->selectRow(r);
    f->dtpDatumIzvrsenja->setText(QDate::currentDate().toString("dd.MM.yyyy"));
    EXPECT_FALSE(f->chklbSkupni->isVisible());
    ASSERT_TRUE(f->Banke.lePlaceBanke->isVisible());
    EXPECT_EQ(f->findChild<QComboBox*>("leRacunPlatitelja"), f->leRacunPlatitelja);
    EXPECT_EQ(f->findChild<QListWidget*>("chklbPlaceDjelatnici"), f->chklbStavke);
    ASSERT_EQ(f->chklbStavke->count(), 3);
    // "Korisne informacije ...": the net-pay page's box of the combined form.
    seam.clear();
    f->findChild<QPushButton*>("btnInfoPlace")->click();
    for (const char* dio : {"SPAJANJE OBRAČUNA",
                            "Matični podaci -> Djelatnici [Banke/Računi]\ni Matični "
                            "podaci -> Banke [Plaće]",
                            "OZNAKA VRSTE OSOBNOG PRIMANJA"})
        EXPECT_TRUE(seam.lastText().contains(QString::fromUtf8(dio))) << seam.lastText().toStdString();
    f->Banke.rbPlaceBankeJedna->click();
    seam.clear();
    f->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_EQ(seam.lastText(),
              "Ne možete nastaviti iz ovih razloga:\n\n- Niste odabrali banku za djelatnike.");
    EXPECT_TRUE(f->Nalozi.isEmpty());
    const struct {
        const char* banka;
        int djelatnika;
    } banke[] = {{"OTP banka d.d.", 0}, {"Zagrebačka banka d.d.", 3}};
    for (const auto& b : banke) {
        f->Banke.lePlaceBanke->setCurrentIndex(f->Banke.lePlaceBanke->findText(QString::fromUtf8(b.banka)));
        EXPECT_TRUE(f->Banke.rbPlaceBankeJedna->isChecked()) << b.banka;
        EXPECT_EQ(f->chklbStavke->count(), b.djelatnika) << b.banka;
    }
    f->Banke.rbPlaceBankeSve->click();
    EXPECT_EQ(f->Banke.lePlaceBanke->currentIndex(), -1);

    ado::TADOConnection& v = testsupport::connOwner();
    const QString zagreb = skalar(v, "SELECT D.ID::text FROM PlacaZaglavlja Z JOIN KadrovskaDjelatnici D ON "
                                     "D.ID = Z.DjelatnikID WHERE Z.ObracunID = '" +
                                         run + "' AND D.Prezime = 'Zagreb970'");
    const QString banka =
        skalar(v, "SELECT PlaceBankaID::text FROM KadrovskaDjelatnici WHERE ID = '" + zagreb + "'");
    ASSERT_TRUE(hrtest::promijeni(entitet(), zagreb, nullptr, {{"PlaceBankaID", QVariant()}}));
    struct Vracanje {
        std::function<void()> f;
        ~Vracanje() { f(); }
    } vracanje{[&] { hrtest::promijeni(entitet(), zagreb, nullptr, {{"PlaceBankaID", banka}}); }};
    f->Banke.rbPlaceBankeSve->click();
    ASSERT_EQ(f->chklbStavke->count(), 3) << "the employee without a bank is listed";
    testsupport::SlikaProzora(*f, "place-nalozi-neto-2016-banke.png", QSize(900, 760));
    const QString naziv = f->edtDatotekaNazivXML->text() + "." + f->edtDatotekaExtXML->text();
    EXPECT_TRUE(xml(*f).isEmpty()) << seam.lastText().toStdString();
    ASSERT_FALSE(seam.shown().isEmpty());
    EXPECT_EQ(seam.shown().first().text,
              "Postoje djelatnici za koje nije ažurirana banka\npa su njihovi nalozi "
              "za plaćanje nevažeći:\n\n- Test Zagreb970\n");
    EXPECT_EQ(iznosi(*f), (QStringList{"HR0823600003101234562 4250.00", "HR3523600003101234561 960.00",
                                       "HR7823600003101234563 754.58"}));
    for (const auto& n : f->Nalozi)
        if (n.xml.PrimateljRacun == "HR7823600003101234563") {
            EXPECT_TRUE(n.slip.Primatelj1.isEmpty()) << n.slip.Primatelj1.toStdString();
        }
    // Checked as net pay: the employee without a bank has no debit model, and the message says
    // where it is kept; the others take their shipped bank's. A file the bank would refuse is
    // not written, nor its message identifier taken.
    EXPECT_EQ(seam.lastText(),
              "XML datoteka nije formirana jer ne bi bila ispravna iz ovih razloga:\n\n"
              "- Test Zagreb970: nije upisan model platitelja [Banke -> Plaće -> Model zaduženja].\n");
    EXPECT_FALSE(QFile::exists(f->MapaXML() + naziv));
    EXPECT_FALSE(payroll::nalozi::PorukaVecFormirana(referent(), f->MsgId()));
    // His bank given back, the file is written and valid.
    vracanje.f();
    vracanje.f = [] {};
    ASSERT_FALSE(xml(*f).isEmpty()) << seam.lastText().toStdString();
    EXPECT_TRUE(seam.lastText().startsWith("XML datoteka je formirana.")) << seam.lastText().toStdString();
    EXPECT_EQ(XmllintNaloga(f->ZadnjaDatoteka), QString());
}

// The payment codes of the net pay per employee (the wage kind pays code 100): the payee's
// reference gets the code, the transfer the code's purpose and its code and name; a pay split by
// a protected account (Zagreb970 at 50 %: 754,58 as 377,29 + 377,29) pays its regular part with
// 120 and its protected part with 110, or with the items' code when so chosen; the initial code
// stands for 100; a garnishment run names its kind and actual payer in the file, refused
// without them; the 2016 layout with one total debited describes the protected part.
TEST_F(Nalozi, TheNetPayOrdersCarryThePaymentCodeOfEachEmployee) {
    sijecanjSObustavama();
    ASSERT_TRUE(hrtest::promijeni(entitet(), djelatnikObracuna("Zagreb970"), nullptr, zasticeniRacun()));
    ASSERT_TRUE(hrtest::promijeni(
        entitet(), djelatnikObracuna("Samobor1500"), nullptr,
        {{"PlaceModel", QStringLiteral("HR69")}, {"PlacePozivNaBroj", QStringLiteral("12345")}}));
    ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();

    auto f = std::make_unique<payroll::nalozi::TfrmPlaceIspisNaloziZajednicki>(nullptr, "Plaće", entitet());
    f->show();
    for (int r = 0; r < f->grdObracun->rowCount(); ++r)
        if (f->grdObracun->item(r, 0)->text().remove('{').remove('}').toLower() == run)
            f->grdObracun->selectRow(r);
    f->dtpDatumIzvrsenja->setText(QDate::currentDate().toString("dd.MM.yyyy"));
    for (int i = 1; i < 5; ++i)
        f->cbVrste[i]->setChecked(false);
    f->cbFormirajXmlDatoteku->setChecked(true);
    const QString zajednicki110 = "110 Dio plaće izuzet od ovrhe (zaštićeni račun)";
    // Each order: account, amount, printed reference, file reference, purpose code, file text.
    const auto nalozi = [&f] {
        QStringList r;
        for (const auto& n : f->Nalozi)
            r << QStringList{n.xml.PrimateljRacun,        payroll::nalozi::IznosXML(n.xml.Iznos),
                             n.slip.PrimateljPozivNaBroj, n.xml.PrimateljPozivNaBroj,
                             n.xml.PrimateljSifra,        n.xml.PrimateljOpis}
                     .join('|');
        r.sort();
        return r;
    };
    const struct {
        const char *opis, *pocetna;
        bool sifra120;
        QStringList ocekivano;
    } slucajevi[] = {
        {"the codes of the form",
         "100",
         true,
         {"HR0823600003101234562|4250.00|||SALA|100 Plaća",
          "HR1423600003201234567|377.29|777-110|777-110|SALA|" + zajednicki110,
          "HR3523600003101234561|960.00|12345-100|12345-100|SALA|100 Plaća",
          "HR7823600003101234563|377.29|||SALA|120 Dio plaće koji nije izuzet od ovrhe (redovni račun)"}},
        {"the initial code for 100, the regular part from the items",
         "130",
         false,
         {"HR0823600003101234562|4250.00|||OTHR|130 Drugi dohodak",
          "HR1423600003201234567|377.29|777-110|777-110|SALA|" + zajednicki110,
          "HR3523600003101234561|960.00|12345-130|12345-130|OTHR|130 Drugi dohodak",
          "HR7823600003101234563|377.29|||OTHR|130 Drugi dohodak"}},
    };
    for (const auto& s : slucajevi) {
        f->Neto.edtPlaceOznakaOsobnihPrimanja->setText(QString::fromLatin1(s.pocetna));
        (s.sifra120 ? f->Neto.rbPlaceVrstaOsobnogPrimanja120 : f->Neto.rbPlaceVrstaOsobnogPrimanja120IzVrste)
            ->setChecked(true);
        seam.clear();
        f->findChild<QPushButton*>("btnPrikazi")->click();
        ASSERT_FALSE(f->ZadnjaDatoteka.isEmpty()) << s.opis << ": " << seam.lastText().toStdString();
        EXPECT_EQ(nalozi(), s.ocekivano) << s.opis;
        EXPECT_EQ(XmllintNaloga(f->ZadnjaDatoteka), QString()) << s.opis;
        EXPECT_EQ(f->Nalozi[0].slip.PrimateljOpis.left(9), "Placa za ") << s.opis;
    }
    f->Neto.edtPlaceOznakaOsobnihPrimanja->setText("100");
    f->Neto.cbPlaceOpisPlacanjaIzVrsteOsobnihPrimanja->setChecked(true);

    // A garnishment of Samobor1500 alone: refused without the payer's OIB and the kind; with them
    // the file's reference and text name the kind, the slip keeps the code.
    for (int i = 0; i < f->chklb[0]->count(); ++i)
        if (!f->chklb[0]->item(i)->text().startsWith("Samobor1500"))
            f->chklb[0]->item(i)->setCheckState(Qt::Unchecked);
    f->Neto.cbPlaceUstega->setChecked(true);
    f->Neto.edtPlaceOibStvarnogUplatitelja->setText("1234567890");
    seam.clear();
    f->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_EQ(seam.lastText(), "Ne možete nastaviti iz ovih razloga:\n\n- Označena je ustega! Provjerite OIB "
                               "uplatitelja ustege.\n- Označena je ustega! Izaberite vrstu ustege.");
    EXPECT_TRUE(f->ZadnjaDatoteka.isEmpty());
    ASSERT_EQ(f->Neto.qPlaceNaloziVrsteUstega->RecordCount(), 3) << "the initial garnishment kinds";
    ASSERT_TRUE(f->Neto.qPlaceNaloziVrsteUstega->Locate("Oznaka", "01"));
    f->Neto.lePlaceNaloziVrsteUstegaOznaka->setText(
        f->Neto.qPlaceNaloziVrsteUstega->FieldByName("Oznaka").AsString());
    f->Neto.lePlaceNaloziVrsteUstegaNaziv->setText(
        f->Neto.qPlaceNaloziVrsteUstega->FieldByName("Naziv").AsString());
    f->Neto.edtPlaceOibStvarnogUplatitelja->setText("12345678903");
    seam.clear();
    f->findChild<QPushButton*>("btnPrikazi")->click();
    ASSERT_FALSE(f->ZadnjaDatoteka.isEmpty()) << seam.lastText().toStdString();
    EXPECT_EQ(nalozi(),
              QStringList{"HR3523600003101234561|960.00|12345-100|12345-01|SALA|01 Ovrha na plaći"});
    EXPECT_EQ(f->Nalozi[0].slip.PrimateljOpis, "01 Ovrha na plaći");
    EXPECT_EQ(XmllintNaloga(f->ZadnjaDatoteka), QString());
    QFile d(f->ZadnjaDatoteka);
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(d.readAll())
                    .contains(QRegularExpression(
                        "<UltmtDbtr>\\s*<Id>\\s*<OrgId>\\s*<Othr>\\s*<Id>12345678903</Id>")));
    // Unticked, the garnishment data are emptied before the file.
    f->Neto.cbPlaceUstega->setChecked(false);
    f->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_TRUE(f->Neto.edtPlaceOibStvarnogUplatitelja->text().isEmpty());
    EXPECT_TRUE(f->Neto.lePlaceNaloziVrsteUstegaOznaka->text().isEmpty());
    EXPECT_EQ(f->Nalozi[0].xml.PrimateljOpis, "100 Plaća");

    // The 2016 layout, one total debited: no purpose codes, the protected part described.
    auto g = std::make_unique<TfrmPlaceIspisNalozi>(nullptr, "Plaće", entitet(), VrstaNaloga::NetoPlaca);
    g->Izgled2016 = true;
    g->show();
    for (int r = 0; r < g->grdObracun->rowCount(); ++r)
        if (g->grdObracun->item(r, 0)->text().remove('{').remove('}').toLower() == run)
            g->grdObracun->selectRow(r);
    g->dtpDatumIzvrsenja->setText(QDate::currentDate().toString("dd.MM.yyyy"));
    g->rbNacinTerecenjaUkupnoXML->setChecked(true);
    ASSERT_FALSE(xml(*g).isEmpty()) << seam.lastText().toStdString();
    QStringList r;
    for (const auto& n : g->Nalozi)
        r << n.xml.PrimateljRacun + "|" + n.xml.PrimateljSifra + "|" + n.xml.CtgyPurp_CD + "|" +
                 n.xml.PrimateljOpis;
    r.sort();
    EXPECT_EQ(
        r, QStringList({"HR0823600003101234562|||100 Plaća",
                        "HR1423600003201234567|||Isplata zaštićenog dijela dohotka za 1/2026",
                        "HR3523600003101234561|||100 Plaća",
                        "HR7823600003101234563|||120 Dio plaće koji nije izuzet od ovrhe (redovni račun)"}));
}

// A pay split by a protected account (Zagreb970 at 50 %: 377,29 + 377,29) with the printed
// description taken from the payment code: the file's transfers name the split's codes 120 and
// 110, while both printed slips keep the payroll's own code, 100 "Plaća" with its purpose SALA
// (the split changes only a slip's amount, model and reference).
TEST_F(Nalozi, TheSlipsOfASplitPayKeepThePayrollsOwnCode) {
    sijecanjSObustavama();
    ASSERT_TRUE(hrtest::promijeni(entitet(), djelatnikObracuna("Zagreb970"), nullptr, zasticeniRacun()));
    ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();

    auto f = std::make_unique<payroll::nalozi::TfrmPlaceIspisNaloziZajednicki>(nullptr, "Plaće", entitet());
    f->show();
    for (int r = 0; r < f->grdObracun->rowCount(); ++r)
        if (f->grdObracun->item(r, 0)->text().remove('{').remove('}').toLower() == run)
            f->grdObracun->selectRow(r);
    f->dtpDatumIzvrsenja->setText(QDate::currentDate().toString("dd.MM.yyyy"));
    for (int i = 1; i < 5; ++i)
        f->cbVrste[i]->setChecked(false);
    for (int i = 0; i < f->chklb[0]->count(); ++i)
        if (!f->chklb[0]->item(i)->text().startsWith("Zagreb970"))
            f->chklb[0]->item(i)->setCheckState(Qt::Unchecked);
    f->cbFormirajXmlDatoteku->setChecked(true);
    f->Neto.cbPlaceOpisPlacanjaIzVrsteOsobnihPrimanja->setChecked(true);
    seam.clear();
    f->findChild<QPushButton*>("btnPrikazi")->click();
    ASSERT_FALSE(f->ZadnjaDatoteka.isEmpty()) << seam.lastText().toStdString();
    // Each order: account, amount, the slip's reference, purpose and description, the file's text.
    QStringList r;
    for (const auto& n : f->Nalozi)
        r << QStringList{n.slip.PrimateljRacun,       payroll::nalozi::IznosXML(n.xml.Iznos),
                         n.slip.PrimateljPozivNaBroj, n.slip.PrimateljSifra,
                         n.slip.PrimateljOpis,        n.xml.PrimateljOpis}
                 .join('|');
    r.sort();
    EXPECT_EQ(r,
              QStringList({"HR1423600003201234567|377.29|777-110|SALA|100 Plaća|110 Dio plaće izuzet od "
                           "ovrhe (zaštićeni račun)",
                           "HR7823600003101234563|377.29||SALA|100 Plaća|120 Dio plaće koji nije izuzet od "
                           "ovrhe (redovni račun)"}));
    EXPECT_EQ(XmllintNaloga(f->ZadnjaDatoteka), QString());
}

// Two runs paid on the same day (one JOPPD mark) chosen together: a young worker without tax
// (1.500,00 gross, 300,00 of contributions, net and payout 1.200,00 in each) with 25 % to his
// protected account, 300,00 of each run. By hand: 600,00 to the protected account and
// 2.400,00 - 600,00 = 1.800,00 to the regular one.
TEST_F(Nalozi, TwoRunsChosenTogetherSendTheSumOfTheirProtectedAmounts) {
    ado::TADOConnection& c = referent();
    const QString d =
        djelatnik({"ZasticenDvaput", "Zagreb", "1500.00"},
                  {{"PlaceBankaID", skalar(c, "SELECT ID::text FROM Banke WHERE Oznaka = 'ZABA' LIMIT 1")},
                   {"PlaceBrojTekucegRacuna", QStringLiteral("HR5123600003101234564")},
                   {"PlaceZasticeniRacunJeAktivan", 1},
                   {"PlacePostotakNetoZaIsplatuNaZasticeniRacun", 25},
                   {"PlaceBrojZasticenogRacuna", QStringLiteral("HR8423600003201234568")}},
                  QStringLiteral("Mladi do 25 godina - oslobođenje 100 %"));
    const QString bruto = vrstaZarade();
    QStringList obracuni;
    for (int i = 0; i < 2; ++i) {
        const QString r = obracun(QDate(2026, 1, 31), QDate(2026, 2, 13));
        const QString h = calc.DodajDjelatnika(r, d);
        calc.DodajStavku(h, bruto, "1500.00");
        ASSERT_TRUE(calc.Izracunaj(r)) << calc.Greska().toStdString();
        EXPECT_EQ(
            skalar(c, "SELECT IznosIsplataNaRuke::numeric(19, 2) || ' ' || "
                      "IznosNetoIsplateNaZasticeniRacun::numeric(19, 2) FROM PlacaZaglavlja WHERE ID = '" +
                          h + "'"),
            "1200.00 300.00");
        obracuni << r;
    }
    auto f = std::make_unique<TfrmPlaceIspisNalozi>(nullptr, "Plaće", entitet(), VrstaNaloga::NetoPlaca);
    f->show();
    QList<int> redovi;
    for (int r = 0; r < f->grdObracun->rowCount(); ++r)
        if (obracuni.contains(f->grdObracun->item(r, 0)->text().remove('{').remove('}').toLower()))
            redovi << r;
    ASSERT_EQ(redovi.size(), 2);
    f->grdObracun->selectRow(redovi[0]);
    f->grdObracun->selectionModel()->select(f->grdObracun->model()->index(redovi[1], 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_EQ(f->OdabraniObracuni().size(), 2);
    f->dtpDatumIzvrsenja->setText(QDate::currentDate().toString("dd.MM.yyyy"));
    ASSERT_EQ(f->chklbStavke->count(), 1);
    const QString put = xml(*f);
    ASSERT_FALSE(put.isEmpty()) << seam.lastText().toStdString();
    EXPECT_EQ(iznosi(*f), QStringList({"HR5123600003101234564 1800.00", "HR8423600003201234568 600.00"}));
    EXPECT_EQ(XmllintNaloga(put), QString());
}

// The query display: a double click on the bottom panel switches it on. The combined form then puts
// each list fill's and each order query's statement on the clipboard, named, until "Prikaži" ends;
// the 2016 net-pay form its net-pay order query alone, once.
TEST_F(Nalozi, TheQueryDisplayPutsTheStatementsOnTheClipboard) {
    sijecanjSObustavama();
    const auto dvostrukiKlik = [](QWidget* w) {
        ASSERT_NE(w, nullptr);
        QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    const auto poruke = [this] {
        QStringList r;
        for (const auto& p : seam.shown())
            r << p.text;
        return r;
    };
    auto f = std::make_unique<payroll::nalozi::TfrmPlaceIspisNaloziZajednicki>(nullptr, "Plaće", entitet());
    f->show();
    for (int r = 0; r < f->grdObracun->rowCount(); ++r)
        if (f->grdObracun->item(r, 0)->text().remove('{').remove('}').toLower() == run)
            f->grdObracun->selectRow(r);
    f->dtpDatumIzvrsenja->setText(QDate::currentDate().toString("dd.MM.yyyy"));
    seam.clear();
    dvostrukiKlik(f->findChild<QWidget*>("Panel1"));
    EXPECT_EQ(seam.lastText(), "Prikaz upita aktiviran.");
    seam.clear();
    f->cbOdvojeniNaloziZaPorezIPrirez->click();
    EXPECT_EQ(poruke(), QStringList{"SQL.Text je u Clipboardu...\n[PopuniListuPorezaOpcina]"});
    EXPECT_TRUE(QApplication::clipboard()->text().contains("Opcine"))
        << QApplication::clipboard()->text().toStdString();
    f->cbOdvojeniNaloziZaPorezIPrirez->click();
    f->cbFormirajXmlDatoteku->setChecked(true);
    seam.clear();
    f->findChild<QPushButton*>("btnPrikazi")->click();
    const QStringList t = poruke();
    const QStringList upiti = {
        "[qPlace] SQL.Text je u Clipboardu...", "[qDoprinosi] SQL.Text je u Clipboardu...",
        "[qPorezi] SQL.Text je u Clipboardu...", "[qKrediti] SQL.Text je u Clipboardu...",
        "[qObustave] SQL.Text je u Clipboardu..."};
    EXPECT_EQ(t.mid(0, 5), upiti) << t.join(" | ").toStdString();
    EXPECT_EQ(t.filter("SQL.Text").size(), 5) << t.join(" | ").toStdString();
    ASSERT_FALSE(f->ZadnjaDatoteka.isEmpty()) << seam.lastText().toStdString();
    // Off once the run is over, and after a run refused before any order: the next one shows
    // no statement.
    seam.clear();
    f->findChild<QPushButton*>("btnPrikazi")->click();
    for (const QString& p : poruke())
        EXPECT_FALSE(p.contains("SQL.Text")) << p.toStdString();
    dvostrukiKlik(f->findChild<QWidget*>("Panel1"));
    const QString racun = f->leRacunPlatitelja->currentText();
    f->leRacunPlatitelja->setCurrentIndex(-1);
    f->leRacunPlatitelja->setEditText(QString());
    seam.clear();
    f->findChild<QPushButton*>("btnPrikazi")->click();
    EXPECT_TRUE(seam.lastText().contains("- Niste odabrali račun platitelja."))
        << seam.lastText().toStdString();
    f->leRacunPlatitelja->setCurrentIndex(f->leRacunPlatitelja->findText(racun));
    seam.clear();
    f->findChild<QPushButton*>("btnPrikazi")->click();
    for (const QString& p : poruke())
        EXPECT_FALSE(p.contains("SQL.Text")) << p.toStdString();

    auto g = std::make_unique<TfrmPlaceIspisNalozi>(nullptr, "Plaće", entitet(), VrstaNaloga::NetoPlaca);
    g->Izgled2016 = true;
    g->show();
    for (int r = 0; r < g->grdObracun->rowCount(); ++r)
        if (g->grdObracun->item(r, 0)->text().remove('{').remove('}').toLower() == run)
            g->grdObracun->selectRow(r);
    g->dtpDatumIzvrsenja->setText(QDate::currentDate().toString("dd.MM.yyyy"));
    seam.clear();
    dvostrukiKlik(g->findChild<QWidget*>("Panel1"));
    EXPECT_EQ(seam.lastText(), "Prikaz upita aktiviran.");
    QApplication::clipboard()->clear();
    const QString put = xml(*g);
    ASSERT_FALSE(put.isEmpty()) << seam.lastText().toStdString();
    EXPECT_EQ(poruke().count("SQL.Text je u Clipboardu..."), 1) << poruke().join(" | ").toStdString();
    // The net-pay order query, not the employees' list.
    EXPECT_TRUE(QApplication::clipboard()->text().contains("ZasticeniModel"))
        << QApplication::clipboard()->text().toStdString();
    seam.clear();
    EXPECT_FALSE(xml(*g).isEmpty());
    EXPECT_EQ(poruke().count("SQL.Text je u Clipboardu..."), 0);
}

// The registry of garnishment kinds opens on the payment orders' "Pristup" with the initial
// kinds by code; the administration's important data, it is only read by the clerk with that
// module's rights alone (told so above the list, no button to add, change or delete), and the
// clerk who also keeps the important data adds and deletes a kind.
TEST_F(Nalozi, TheGarnishmentKindsAreKeptInTheirRegistry) {
    seam.clear();
    EXPECT_EQ(registar.create("TfrmNaloziVrsteUstega", nullptr, {}), nullptr) << "without the module's right";
    EXPECT_EQ(seam.lastText(), "Niste ovlašteni.");
    for (const char* o : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModula(QStringLiteral("Nalozi za plaćanje"), QString::fromLatin1(o));
    const QString vazni = QStringLiteral("VazniMaticniIFiskalniPodaci");
    const bool imaoVazne = masterdata::ImaPravo(referent(), vazni);
    if (imaoVazne)
        testsupport::oduzmiOpcePravo(vazni);
    {
        auto* samoPregled = otvori("TfrmNaloziVrsteUstega", "Nalozi za plaćanje");
        ASSERT_TRUE(samoPregled);
        ASSERT_TRUE(samoPregled->lblSamoPregled);
        EXPECT_TRUE(samoPregled->lblSamoPregled->isVisible());
        EXPECT_TRUE(samoPregled->lblSamoPregled->text().endsWith("ovdje ih možete samo pregledati."));
        for (framework::TNavigateBtn b : {framework::nbInsert, framework::nbEdit, framework::nbDelete})
            EXPECT_FALSE(samoPregled->dbnCommand->Button(b)->isEnabled()) << b;
        zatvori();
    }
    testsupport::dajOpcePravo(vazni);
    const auto vratiPravo = qScopeGuard([&] {
        if (!imaoVazne)
            testsupport::oduzmiOpcePravo(vazni);
    });
    auto* r = otvori("TfrmNaloziVrsteUstega", "Nalozi za plaćanje");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->windowTitle(), "Vrste ustega");
    QStringList vrste;
    for (r->qMain->First(); !r->qMain->Eof(); r->qMain->Next())
        vrste << r->qMain->FieldByName("Oznaka").AsString() + " " + r->qMain->FieldByName("Naziv").AsString();
    EXPECT_EQ(vrste,
              QStringList({"01 Ovrha na plaći", "02 Administrativna zabrana", "03 Zakonsko uzdržavanje"}));
    novi();
    polje("Oznaka", "04");
    polje("Naziv", "Zabrana raspolaganja");
    spremi();
    ASSERT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(skalar(referent(), "SELECT Naziv FROM NaloziVrsteUstega WHERE Oznaka = '04'"),
              "Zabrana raspolaganja");
    obrisi();
    EXPECT_EQ(skalar(referent(), "SELECT count(*) FROM NaloziVrsteUstega"), "3");
}

// The payment orders' code lists (the purpose codes and descriptions an order copies, the purpose
// codes of the receivers, the kinds of personal income a net-pay order reports, protected pay
// among them, the kinds of garnishment) are the administration's important data: a payroll clerk
// with every right of payroll, other income, the payment orders and the general ledger, over his
// own login, changes, adds and deletes none of them.
TEST(NaloziSifrarnici, APayrollClerkChangesNoPaymentOrderCodeList) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    const QString ime = "nalozi_sifre_" + QString::number(QCoreApplication::applicationPid());
    auto napadac = testsupport::vezaNovogKorisnika(ime, "Nalozi-1");
    for (const char* modul : {"Plaće", "Drugi dohoci", "Nalozi za plaćanje", "Financijsko knjigovodstvo"})
        for (const char* o : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
            testsupport::dajPravoModulaKorisniku(ime, QString::fromUtf8(modul), QString::fromLatin1(o));
    testsupport::dajOpcePravoKorisniku(ime, QStringLiteral("PlaceIzmjenaObracuna"));
    const QStringList tablice = {"NaloziOpisiPlacanja", "NaloziSifreNamjena", "NaloziVrsteOsobnihPrimanja",
                                 "NaloziVrsteUstega"};
    // The shipped codes are there to be attacked.
    for (const QString& t : tablice)
        ASSERT_NE(testsupport::connOwner().ExecuteScalar("SELECT count(*) FROM " + t).toInt(), 0)
            << t.toStdString();
    testsupport::provjeriOdbijenePromjene(
        *napadac,
        {
            "UPDATE NaloziOpisiPlacanja SET Sifra = 'SALX' WHERE Sifra = 'SALA'",
            "INSERT INTO NaloziOpisiPlacanja (Sifra, Opis) VALUES ('GIFT', 'Dar')",
            "UPDATE NaloziSifreNamjena SET Sifra = 'CASH'",
            "DELETE FROM NaloziSifreNamjena",
            "UPDATE NaloziVrsteOsobnihPrimanja SET Oznaka = '10X' WHERE Oznaka = '100'",
            "INSERT INTO NaloziVrsteOsobnihPrimanja (Oznaka, Naziv) VALUES ('999', 'Zaštićeno')",
            "UPDATE NaloziVrsteUstega SET Naziv = 'Ništa'",
            "DELETE FROM NaloziVrsteUstega",
        },
        tablice);
}
