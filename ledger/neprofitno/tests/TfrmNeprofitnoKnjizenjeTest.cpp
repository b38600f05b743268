// The posting screen of the non-profit ledger through its window, as the bookkeeper (a program
// user with the module's rights) works in it: the proposed numbers, the header's refusals (a
// number taken in the year, a date outside the posting period), the items' rules by the kind of
// their account (a partner required on an analytic account and dropped on a synthetic one, open
// parts set on analytic items only, an amount required, a reversal taken), and a matched item
// that cannot be changed until its matching is undone.
#include "ledger/neprofitno/TfrmNeprofitnoKnjizenje.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/PlacanjaERacuna.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TKWDBGrid.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/TfrmLookup.h"
#include "ledger/Knjige.h"
#include "ledger/Uparivanje.h"
#include "ledger/neprofitno/Modul.h"
#include "ledger/neprofitno/Predlosci.h"
#include "ledger/neprofitno/Temeljnica.h"
#include "ledger/neprofitno/TfrmNeprofitnoKontniPlan.h"
#include "ledger/neprofitno/tests/NeprofitnoKorisnik.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace neprofitnotest;
using ledger::neprofitno::TfrmNeprofitnoKnjizenje;

namespace {

class NeprofitnoKnjizenje : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs seam;
    QPointer<TfrmNeprofitnoKnjizenje> form;
    QString ro, partner;

    virtual QString vrsta() const { return QStringLiteral("Temeljnica"); }
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        seam.allowUnscriptedNotices(true);
        static int n = 0;
        const QString oznaka = QString::number(++n);
        ro = skalar(vlasnik(), "INSERT INTO RadneOrganizacije (Naziv) VALUES ('Udruga Ekran " + oznaka +
                                   "') RETURNING ID");
        partner = skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Član Ekrana " + oznaka +
                                        "') RETURNING ID");
        framework::shellHooks().connMain = &knjigovodja();
        framework::shellHooks().ProvjeriPravoModula = [](const QString&, const QString&, bool) {
            return true;
        };
        framework::shellHooks().OtvoreneForme = [this] { return QList<QWidget*>{form.data()}; };
        framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& k) {
            return k == "ID" ? ro : QString();
        };
        postavke(knjigovodja(), "NeprofitnoPostavke",
                 "KnjizenjeOdDatuma = '" + QString::number(QDate::currentDate().year()) +
                     "-01-01', KnjizenjeDoDatuma = '" + QString::number(QDate::currentDate().year()) +
                     "-12-31'");
        framework::FormRegistry registar;
        ledger::neprofitno::registriraj(registar);
        framework::FormArgs args;
        args.Modul = QStringLiteral("Neprofitno knjigovodstvo");
        args.VrijednostFiltera = vrsta();
        form =
            qobject_cast<TfrmNeprofitnoKnjizenje*>(registar.create("TfrmNeprofitnoKnjizenje", nullptr, args));
        ASSERT_TRUE(form);
        form->show();
        QApplication::setActiveWindow(form);
    }
    void TearDown() override {
        if (form) {
            for (ado::TADOQuery* q : {form->qStavke, form->qZaglavlja})
                if (ado::InEditModes(q->State()))
                    framework::Guard([&] { q->Cancel(); });
            delete form.data();
        }
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &testsupport::connMain();
    }
    void key(int k) {
        framework::Guard([&] {
            int down = k;
            form->FormKeyDown(down, Qt::NoModifier);
            form->FormKeyUp(k, Qt::NoModifier);
        });
    }
    ado::TField& z(const char* f) { return form->qZaglavlja->FieldByName(f); }
    ado::TField& s(const char* f) { return form->qStavke->FieldByName(f); }
    void set(ado::TField& f, const QVariant& v) {
        framework::Guard([&] { f.SetValue(v); });
    }
    QString novaTemeljnica() {
        key(Qt::Key_Plus);
        EXPECT_EQ(form->qZaglavlja->State(), ado::dsInsert);
        key(Qt::Key_F12);
        EXPECT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
        return z("ID").AsString();
    }
    // The item in entry filled and saved with F12 (a new one started when none is in entry).
    void stavka(const char* konto, const QString& pp, const QVariant& dug, const QVariant& pot) {
        if (form->qStavke->State() != ado::dsInsert) {
            if (ado::InEditModes(form->qStavke->State()))
                framework::Guard([&] { form->qStavke->Cancel(); });
            key(Qt::Key_Plus);
        }
        ASSERT_EQ(form->qStavke->State(), ado::dsInsert) << seam.lastText().toStdString();
        set(s("KontoID"), nkonto(QString::fromLatin1(konto)));
        if (!pp.isEmpty())
            set(s("PoslovniPartnerID"), pp);
        set(s("Opis"), QStringLiteral("Članarina"));
        set(s("Dugovni"), dug);
        set(s("Potrazni"), pot);
        key(Qt::Key_F12);
    }
    QString otvoreno(const QString& zaglavlje, int rb) {
        return skalar(knjigovodja(),
                      "SELECT COALESCE(PoslovniPartnerID::text, '-') || ' ' || Dugovni || ' ' || "
                      "DugovniOtvoren || ' ' || PotrazniOtvoren FROM NeprofitnoStavke WHERE "
                      "ZaglavljeID = " +
                          kljuc(zaglavlje) + " AND RedniBroj = " + QString::number(rb));
    }
};

// An account of the chart of the given kind (an unknown kind: none), which the shipped chart has
// not: written by the bookkeeper through the chart's own screen for the test, taken away after it.
struct KontoVrste {
    QString id;
    KontoVrste(testsupport::ScriptedDialogs& seam, const QString& broj, const QString& vrsta) {
        // The posting screen is the active window again once the chart is closed.
        const QPointer<QWidget> aktivan = QApplication::activeWindow();
        const auto natrag = qScopeGuard([&] {
            QCoreApplication::processEvents();
            if (aktivan)
                QApplication::setActiveWindow(aktivan);
        });
        ledger::neprofitno::TfrmNeprofitnoKontniPlan f(nullptr, "Neprofitno knjigovodstvo");
        f.RunCreate();
        f.show();
        EXPECT_TRUE(f.qMain->Active()) << seam.lastText().toStdString();
        const QString vrstaID =
            skalar(knjigovodja(), "SELECT COALESCE((SELECT ID::text FROM VrsteKonta WHERE "
                                  "Naziv = '" +
                                      vrsta + "'), '')");
        const QString tipID = skalar(knjigovodja(), "SELECT ID FROM TipoviKonta WHERE Naziv = 'Dugovni'");
        seam.answer(QMessageBox::Yes, "Želite spremiti promjene?");
        framework::Guard([&] {
            f.qMain->Append();
            f.qMain->FieldByName("Konto").SetAsString(broj);
            f.qMain->FieldByName("Naziv").SetAsString("Konto " + broj);
            if (!vrstaID.isEmpty())
                f.qMain->FieldByName("VrstaKontaID").SetAsString(vrstaID);
            f.qMain->FieldByName("TipKontaID").SetAsString(tipID);
            f.qMain->Post();
        });
        EXPECT_EQ(f.qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
        id = skalar(knjigovodja(), "SELECT ID FROM NeprofitnoKontniPlan WHERE Konto = '" + broj + "'");
        EXPECT_FALSE(id.isEmpty()) << broj.toStdString();
    }
    ~KontoVrste() {
        framework::Guard(
            [&] { vlasnik().Execute("DELETE FROM NeprofitnoKontniPlan WHERE ID = " + kljuc(id)); });
    }
};

TEST_F(NeprofitnoKnjizenje, ItemsFollowTheKindOfTheirAccount) {
    EXPECT_TRUE(form->windowTitle().startsWith("Neprofitno knjigovodstvo - Knjiženje"))
        << form->windowTitle().toStdString();
    EXPECT_EQ(form->lblFilter->text(), "Dokumenti:");
    key(Qt::Key_Plus);
    EXPECT_EQ(z("Broj").AsInteger(), 1) << "an empty list proposes 1";
    framework::Guard([&] { form->qZaglavlja->Cancel(); });
    const QString t = novaTemeljnica();
    const struct {
        const char* sto;
        const char* konto;
        bool partner;
        const char *dug, *pot;
        QString poruka;
    } odbijene[] = {
        {"analytic without partner", "1621", false, "100", "0", "Niste odabrali poslovnog partnera."},
        {"no amount on a synthetic account", "3211", false, "0", "0", "Niste upisali iznos."},
        {"no amount on an analytic account", "1621", true, "0", "0", "Niste upisali iznos."},
    };
    for (const auto& c : odbijene) {
        seam.clear();
        stavka(c.konto, c.partner ? partner : QString(), c.dug, c.pot);
        EXPECT_EQ(seam.lastText().toStdString(), c.poruka.toStdString()) << c.sto;
        EXPECT_EQ(form->qStavke->State(), ado::dsInsert) << c.sto << " stays in entry";
        EXPECT_EQ(
            skalar(knjigovodja(), "SELECT count(*) FROM NeprofitnoStavke WHERE ZaglavljeID = " + kljuc(t)),
            "0")
            << c.sto;
    }
    framework::Guard([&] { form->qStavke->Cancel(); });
    const QString p = QString(partner).remove('{').remove('}').toLower();
    stavka("1621", partner, 100, 0);
    stavka("3211", partner, 0, 100);
    stavka("1621", partner, -50, 0);
    EXPECT_EQ(otvoreno(t, 1).toStdString(), (p + " 100.0000 100.0000 0.0000").toStdString())
        << "an analytic item is open for its amounts";
    EXPECT_EQ(otvoreno(t, 2).toStdString(), (QStringLiteral("- 0.0000 0.0000 0.0000")).toStdString())
        << "a synthetic item takes no partner and is not open";
    EXPECT_EQ(otvoreno(t, 3).toStdString(), (p + " -50.0000 -50.0000 0.0000").toStdString())
        << "a reversal is taken";

    // Leaving the voucher, which is not balanced (D 50,00, P 100,00), asks first: No stays on the items.
    seam.clear();
    seam.answer(QMessageBox::No, QStringLiteral("Temeljnica nije uparena. Da li ste završili?"));
    form->btnZaglavljaClick();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsStavke);
    seam.answer(QMessageBox::Yes, QStringLiteral("Temeljnica nije uparena. Da li ste završili?"));
    form->btnZaglavljaClick();
    EXPECT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsZaglavlja);
    // The next voucher proposes 2; number 1 again is refused, and so is a date past the period.
    key(Qt::Key_Plus);
    EXPECT_EQ(z("Broj").AsInteger(), 2);
    set(z("Broj"), 1);
    seam.clear();
    key(Qt::Key_F12);
    EXPECT_EQ(seam.lastText().toStdString(), "Već postoji zaglavlje s tim brojem.");
    // The refused field takes the focus.
    const auto uFokusu = [&](const char* ime) {
        const QWidget* w = form->findChild<QWidget*>(QLatin1String(ime));
        const QWidget* f = form->focusWidget();
        return w && f && (w == f || w->isAncestorOf(f));
    };
    EXPECT_TRUE(uFokusu("dbeBroj"));
    set(z("Broj"), 2);
    set(z("Datum"), QDateTime(QDate(QDate::currentDate().year() + 1, 1, 1), QTime(0, 0)));
    seam.clear();
    key(Qt::Key_F12);
    EXPECT_EQ(seam.lastText().toStdString(), "Datum je izvan perioda.");
    EXPECT_TRUE(uFokusu("deDatum"));
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    set(z("Datum"), QDateTime(QDate(QDate::currentDate().year(), 12, 31), QTime(0, 0)));
    key(Qt::Key_F12);
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(skalar(knjigovodja(),
                     "SELECT string_agg(Broj::text, ',' ORDER BY Broj) FROM NeprofitnoZaglavlja WHERE "
                     "RadnaOrganizacijaID = " +
                         kljuc(ro)),
              "1,2");
}

// The ribbon's "Bankovni izvodi" names the user's default kind of bank statements: a user without a
// settings row gets his row with its defaults and the kind it names (the row taken away by the
// administrator, who alone deletes a user's settings with their period).
TEST_F(NeprofitnoKnjizenje, TheDefaultKindComesFromTheUsersSettings) {
    const QString uid = skalar(knjigovodja(), "SELECT uid FROM sysusers WHERE login = current_user");
    vlasnik().Execute("DELETE FROM NeprofitnoPostavke WHERE UserID = " + uid);
    EXPECT_EQ(TfrmNeprofitnoKnjizenje::NazivZadanogDokumenta(knjigovodja(),
                                                             "NeprofitnoPostavke.DefDokBankovniIzvodi")
                  .toStdString(),
              "Bankovni izvod");
    EXPECT_EQ(TfrmNeprofitnoKnjizenje::NazivZadanogDokumenta(knjigovodja(),
                                                             "NeprofitnoPostavke.DefDokUlazniRacuniID")
                  .toStdString(),
              "Ulazni računi");
    EXPECT_TRUE(
        TfrmNeprofitnoKnjizenje::NazivZadanogDokumenta(knjigovodja(), "FinancijskoPostavke.DefDokument")
            .isEmpty());
}

// An action whose settings field names no kind says which default document is missing and opens
// the screen on the first kind by name; "Knjiženje" without one says nothing.
TEST_F(NeprofitnoKnjizenje, AnActionWithoutItsDefaultKindSaysSoAndOpensOnTheFirstKind) {
    const struct {
        const char *polje, *poruka;
    } slucajevi[] = {
        {"DefDokBankovniIzvodi",
         "Nije definiran pretpostavljeni dokument bankovnih izvoda.\r\nMatični podaci -> "
         "Postavke -> Pretpostavljeni dokumenti"},
        {"DefDokUlazniRacuni", "Nije definiran pretpostavljeni dokument ulaznih računa.\r\nMatični podaci -> "
                               "Postavke -> Pretpostavljeni dokumenti"},
        {"DefDokument", ""},
    };
    const QString prvi =
        skalar(knjigovodja(), "SELECT Naziv FROM NeprofitnoDokumentiKnjizenja ORDER BY Naziv LIMIT 1");
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.polje);
        postavke(knjigovodja(), "NeprofitnoPostavke", QString::fromLatin1(c.polje) + "ID = NULL");
        framework::FormRegistry registar;
        ledger::neprofitno::registriraj(registar);
        framework::FormArgs args;
        args.Modul = QStringLiteral("Neprofitno knjigovodstvo");
        args.zadanaPostavka = QStringLiteral("NeprofitnoPostavke.") + QString::fromLatin1(c.polje);
        seam.clear();
        std::unique_ptr<TfrmNeprofitnoKnjizenje> ekran(qobject_cast<TfrmNeprofitnoKnjizenje*>(
            registar.create("TfrmNeprofitnoKnjizenje", nullptr, args)));
        ASSERT_TRUE(ekran);
        EXPECT_EQ(seam.lastText().toStdString(), c.poruka);
        ekran->show();
        EXPECT_EQ(ekran->cmbFilter->currentText(), prvi);
    }
    // The user's defaults as shipped again.
    postavke(knjigovodja(), "NeprofitnoPostavke",
             "DefDokBankovniIzvodiID = (SELECT ID FROM NeprofitnoDokumentiKnjizenja WHERE Naziv = 'Bankovni "
             "izvod'), DefDokUlazniRacuniID = (SELECT ID FROM NeprofitnoDokumentiKnjizenja WHERE Naziv = "
             "'Ulazni računi'), DefDokumentID = (SELECT ID FROM NeprofitnoDokumentiKnjizenja WHERE Naziv = "
             "'Temeljnica')");
}

// A new item starts from the user's settings: without them the second item of a voucher starts
// empty but for the description of the item saved before; with InicijalizacijaStavke and
// UnosFonda it starts on the fund, account and partner of the item before, the first on the
// default fund. The columns stand as the bookkeeper types them, fund first, and the voucher's
// sums stand under them (1621 D 100,00 open, 3211 P 40,00: 100,00 / 40,00 / 100,00 / 0,00).
TEST_F(NeprofitnoKnjizenje, ANewItemStartsFromTheSettingsAndTheItemBefore) {
    const QString fond = skalar(knjigovodja(), "INSERT INTO NeprofitnoFondovi (Oznaka, Naziv) VALUES ('FE" +
                                                   ro + "', 'Fond ekrana') RETURNING ID");
    const auto kljucTeksta = [](QString s) { return s.remove('{').remove('}').toLower().toStdString(); };
    const struct {
        bool iz;
        std::string fond, konto, partner;
    } slucajevi[] = {{false, "", "", ""},
                     {true, kljucTeksta(fond), kljucTeksta(nkonto("1621")), kljucTeksta(partner)}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.iz ? "carried over" : "plain");
        postavke(knjigovodja(), "NeprofitnoPostavke",
                 QStringLiteral("InicijalizacijaStavke = %1, UnosFonda = %1, DefFondID = %2")
                     .arg(c.iz ? "1" : "0", c.iz ? kljuc(fond) : QStringLiteral("NULL")));
        delete form.data();
        framework::FormRegistry registar;
        ledger::neprofitno::registriraj(registar);
        framework::FormArgs args;
        args.Modul = QStringLiteral("Neprofitno knjigovodstvo");
        args.VrijednostFiltera = vrsta();
        form =
            qobject_cast<TfrmNeprofitnoKnjizenje*>(registar.create("TfrmNeprofitnoKnjizenje", nullptr, args));
        ASSERT_TRUE(form);
        form->show();
        novaTemeljnica();
        ASSERT_EQ(form->qStavke->State(), ado::dsInsert);
        EXPECT_EQ(form->lblSumaDugovni->text(), "0,00")
            << "a new voucher's sums, not those of the one before";
        EXPECT_EQ(kljucTeksta(s("FondID").AsString()), c.fond) << "the default fund";
        EXPECT_EQ(s("FondID").ReadOnly(), !c.iz) << "the fund is typed only when the settings say so";
        EXPECT_EQ(form->grdStavke->ColumnField(0)->FieldName(), "Fond");
        EXPECT_EQ(form->grdStavke->ColumnField(1)->FieldName(), "Konto");
        stavka("1621", partner, 100, 0);
        // The next item, started by the save or by "+".
        if (form->qStavke->State() != ado::dsInsert)
            key(Qt::Key_Plus);
        ASSERT_EQ(form->qStavke->State(), ado::dsInsert) << seam.lastText().toStdString();
        ASSERT_EQ(s("RedniBroj").AsInteger(), 2);
        EXPECT_EQ(kljucTeksta(s("FondID").AsString()), c.fond);
        EXPECT_EQ(kljucTeksta(s("KontoID").AsString()), c.konto);
        EXPECT_EQ(kljucTeksta(s("PoslovniPartnerID").AsString()), c.partner);
        EXPECT_EQ(s("Opis").AsString(), "Članarina") << "the description saved last";
        stavka("3211", {}, 0, 40);
        if (ado::InEditModes(form->qStavke->State()))
            framework::Guard([&] { form->qStavke->Cancel(); });
        EXPECT_EQ(form->lblUkupno->text(), "Ukupno:");
        EXPECT_EQ(form->lblSumaDugovni->text(), "100,00");
        EXPECT_EQ(form->lblSumaPotrazni->text(), "40,00");
        EXPECT_EQ(form->lblSumaDugovniOtvoren->text(), "100,00");
        EXPECT_EQ(form->lblSumaPotrazniOtvoren->text(), "0,00");
    }
    postavke(knjigovodja(), "NeprofitnoPostavke",
             "InicijalizacijaStavke = 0, UnosFonda = 0, DefFondID = NULL");
}

// The vouchers' list shows the partner and the profit centre for the invoice kinds only: hidden
// in "Temeljnica", where the description is as wide as the three, shown in "Ulazni računi" with
// the partner of the voucher's first item that has one.
TEST_F(NeprofitnoKnjizenje, TheListShowsPartnerAndProfitCentreForInvoiceKinds) {
    // The width of a column of the list, -1 when it is not shown.
    const auto sirina = [&](const char* polje) {
        for (int c = 0; c < form->grdZaglavlja->ColumnCount(); ++c)
            if (form->grdZaglavlja->ColumnField(c) &&
                form->grdZaglavlja->ColumnField(c)->FieldName() == polje)
                return form->grdZaglavlja->ColumnWidth(c);
        return -1;
    };
    EXPECT_FALSE(z("PoslovniPartner").Visible());
    EXPECT_FALSE(z("MjestoTroska").Visible());
    const int opisTemeljnice = sirina("Opis");
    ledger::neprofitno::Proknjizi(knjigovodja(),
                                  {ro,
                                   ndokument(QStringLiteral("Ulazni računi")),
                                   0,
                                   QDate(QDate::currentDate().year(), 2, 1),
                                   {{nkonto("4244"), {}, {}, {}, QStringLiteral("Najam"), "80", "0"},
                                    {nkonto("2321"), partner, {}, {}, QStringLiteral("Najam"), "0", "80"}}});
    form->cmbFilter->setCurrentIndex(form->cmbFilter->findText(QStringLiteral("Ulazni računi")));
    framework::Guard([&] { form->cmbFilterChange(); });
    ASSERT_EQ(form->cmbFilter->currentText().toStdString(), "Ulazni računi");
    EXPECT_TRUE(z("PoslovniPartner").Visible());
    EXPECT_TRUE(z("MjestoTroska").Visible());
    EXPECT_EQ(z("MjestoTroska").DisplayLabel().toStdString(), "Profitni centar / mjesto troška");
    EXPECT_TRUE(z("PoslovniPartner").AsString().startsWith("Član Ekrana"))
        << z("PoslovniPartner").AsString().toStdString();
    EXPECT_EQ(z("Dugovni").AsCurrency(), *rtl::Currency::parse("80"));
    // Hidden, the partner's and the profit centre's widths go to the description; shown, each
    // column has its own again, and back on "Temeljnica" the description takes all three.
    const int pp = sirina("PoslovniPartner"), mt = sirina("MjestoTroska"), opis = sirina("Opis");
    ASSERT_GT(pp, 0);
    ASSERT_GT(mt, 0);
    ASSERT_GT(opis, 0);
    EXPECT_EQ(opisTemeljnice, pp + mt + opis);
    form->cmbFilter->setCurrentIndex(form->cmbFilter->findText(QStringLiteral("Temeljnica")));
    framework::Guard([&] { form->cmbFilterChange(); });
    EXPECT_EQ(sirina("PoslovniPartner"), -1);
    EXPECT_EQ(sirina("Opis"), pp + mt + opis);
}

// Closing the screen on a voucher that is not balanced asks first; No keeps the screen open.
TEST_F(NeprofitnoKnjizenje, ClosingOnAnUnbalancedVoucherAsksFirst) {
    novaTemeljnica();
    stavka("1621", partner, 30, 0);
    if (ado::InEditModes(form->qStavke->State()))
        framework::Guard([&] { form->qStavke->Cancel(); });
    seam.clear();
    seam.answer(QMessageBox::No, QStringLiteral("Temeljnica nije uparena. Da li ste završili?"));
    form->close();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible()) << "No keeps the screen open";
    seam.answer(QMessageBox::Yes, QStringLiteral("Temeljnica nije uparena. Da li ste završili?"));
    form->close();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_TRUE(!form || !form->isVisible());
}

// Items saved or deleted since the header page was left: the header list shows the voucher's new
// sums when the page is shown again, by its button or by its tab, and stays on that voucher.
TEST_F(NeprofitnoKnjizenje, TheHeaderListShowsTheItemsSavedOrDeletedWhenItsPageIsShownAgain) {
    const int godina = QDate::currentDate().year();
    ledger::neprofitno::Proknjizi(knjigovodja(),
                                  {ro,
                                   ndokument(QStringLiteral("Temeljnica")),
                                   0,
                                   QDate(godina, 1, 2),
                                   {{nkonto("1621"), partner, {}, {}, QStringLiteral("Prva"), "10", "0"},
                                    {nkonto("3211"), {}, {}, {}, QStringLiteral("Prva"), "0", "10"}}});
    framework::Guard([&] { form->cmbFilterChange(); });
    ASSERT_EQ(form->qZaglavlja->RecordCount(), 1);
    const QString t = novaTemeljnica();
    ASSERT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsStavke);
    stavka("1621", partner, 30, 0);
    if (ado::InEditModes(form->qStavke->State()))
        framework::Guard([&] { form->qStavke->Cancel(); });
    seam.clear();
    seam.answer(QMessageBox::Yes, QStringLiteral("Temeljnica nije uparena. Da li ste završili?"));
    form->btnZaglavljaClick();
    ASSERT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsZaglavlja);
    EXPECT_EQ(form->qZaglavlja->RecordCount(), 2);
    EXPECT_EQ(z("ID").AsString(), t) << "the list stays on the voucher just worked on";
    EXPECT_EQ(z("Dugovni").AsCurrency(), *rtl::Currency::parse("30")) << "the saved item is counted";
    EXPECT_EQ(z("Potrazni").AsCurrency(), *rtl::Currency::parse("0"));

    // Its only item deleted and the header page shown by its tab: the sums are 0,00 again.
    form->pcZaglavljaStavke->setCurrentWidget(form->tsStavke);
    ASSERT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsStavke);
    ASSERT_EQ(form->qStavke->RecordCount(), 1);
    seam.answer(QMessageBox::Yes, QStringLiteral("Želite obrisati stavku?"));
    key(Qt::Key_Minus);
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(form->qStavke->RecordCount(), 0) << seam.lastText().toStdString();
    form->pcZaglavljaStavke->setCurrentWidget(form->tsZaglavlja);
    ASSERT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsZaglavlja);
    EXPECT_EQ(z("ID").AsString(), t);
    EXPECT_EQ(z("Dugovni").AsCurrency(), *rtl::Currency::parse("0")) << "the deleted item no longer counts";

    // Nothing changed since: the list is not read again, the current voucher stays.
    ASSERT_TRUE(form->qZaglavlja->Locate("Broj", 1, {}));
    form->pcZaglavljaStavke->setCurrentWidget(form->tsStavke);
    form->pcZaglavljaStavke->setCurrentWidget(form->tsZaglavlja);
    EXPECT_EQ(z("Broj").AsInteger(), 1);
    EXPECT_EQ(z("Dugovni").AsCurrency(), *rtl::Currency::parse("10"));
}

// "Obriši" under the items asks what the minus key asks: No keeps the item, Yes deletes it; on
// the headers page it asks for the header.
TEST_F(NeprofitnoKnjizenje, TheDeleteButtonAsksBeforeAnItemOrHeaderGoes) {
    const QString t = novaTemeljnica();
    stavka("1621", partner, 40, 0);
    stavka("3211", {}, 0, 40);
    if (ado::InEditModes(form->qStavke->State()))
        framework::Guard([&] { form->qStavke->Cancel(); });
    const auto stavki = [&] {
        return skalar(knjigovodja(), "SELECT count(*) FROM NeprofitnoStavke WHERE ZaglavljeID = " + kljuc(t));
    };
    ASSERT_EQ(stavki(), QStringLiteral("2"));
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse);
    QPushButton* obrisi = form->dbnStavkeCommand->Button(framework::nbDelete);
    ASSERT_EQ(obrisi->text(), QString::fromUtf8("Obriši"));

    seam.clear();
    seam.answer(QMessageBox::No, QStringLiteral("Želite obrisati stavku?"));
    obrisi->click();
    EXPECT_EQ(seam.pendingAnswers(), 0) << "the button deleted without asking";
    EXPECT_EQ(stavki(), QStringLiteral("2")) << "No keeps the item";

    seam.answer(QMessageBox::Yes, QStringLiteral("Želite obrisati stavku?"));
    obrisi->click();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(stavki(), QStringLiteral("1")) << seam.lastText().toStdString();

    seam.answer(QMessageBox::Yes, QStringLiteral("Temeljnica nije uparena. Da li ste završili?"));
    form->btnZaglavljaClick();
    ASSERT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsZaglavlja);
    ASSERT_EQ(z("ID").AsString(), t);
    seam.clear();
    seam.answer(QMessageBox::No, QStringLiteral("Želite obrisati zaglavlje?"));
    form->dbnZaglavljaCommand->Button(framework::nbDelete)->click();
    EXPECT_EQ(seam.pendingAnswers(), 0) << "the header's button deleted without asking";
    EXPECT_EQ(skalar(knjigovodja(), "SELECT count(*) FROM NeprofitnoZaglavlja WHERE ID = " + kljuc(t)),
              QStringLiteral("1"));
}

TEST_F(NeprofitnoKnjizenje, AMatchedItemIsNotChangedUntilItsMatchingIsUndone) {
    const QString t = novaTemeljnica();
    stavka("1621", partner, 100, 0);
    stavka("1621", partner, 0, 30);
    const QString racun =
        skalar(knjigovodja(),
               "SELECT ID FROM NeprofitnoStavke WHERE ZaglavljeID = " + kljuc(t) + " AND RedniBroj = 1");
    const QString uplata =
        skalar(knjigovodja(),
               "SELECT ID FROM NeprofitnoStavke WHERE ZaglavljeID = " + kljuc(t) + " AND RedniBroj = 2");
    ledger::ZatvoriStavku(knjigovodja(), ledger::Neprofitno(), racun, uplata, rtl::Currency(),
                          *rtl::Currency::parse("30"));
    framework::Guard([&] { form->qStavke->Cancel(); });
    form->qStavke->Requery();
    ASSERT_TRUE(form->qStavke->Locate("RedniBroj", 1, {}));
    seam.clear();
    framework::Guard([&] { form->qStavke->Edit(); });
    EXPECT_EQ(seam.lastText().toStdString(), "Stavka je zatvorena i ne može se mijenjati.");
    EXPECT_EQ(form->qStavke->State(), ado::dsBrowse);
    ledger::OtvoriStavku(knjigovodja(), ledger::Neprofitno(), racun);
    form->qStavke->Requery();
    ASSERT_TRUE(form->qStavke->Locate("RedniBroj", 1, {}));
    framework::Guard([&] { form->qStavke->Edit(); });
    EXPECT_EQ(form->qStavke->State(), ado::dsEdit) << "reopened, it can be changed";
    framework::Guard([&] { form->qStavke->Cancel(); });
}

// The matching of items on the screen, in a payment document ("Temeljnica", a credit document): a
// member's charge of 100,00 posted in "Izlazni računi" is paid 60,00 from item entry, the rest
// 40,00 by a stored payment through "Zatvori", and the first payment's matching reopened through
// the review.
TEST_F(NeprofitnoKnjizenje, PaymentsAreMatchedOnTheMatchingPageAndReopenedInTheReview) {
    const QString godina = QString::number(QDate::currentDate().year());
    const QString naknada = ledger::neprofitno::Proknjizi(
        knjigovodja(),
        {ro,
         ndokument(QStringLiteral("Izlazni računi")),
         0,
         QDate(QDate::currentDate().year(), 2, 1),
         {{nkonto("1621"), partner, {}, {}, QStringLiteral("Članarina 2/") + godina, "100", "0"},
          {nkonto("3211"), {}, {}, {}, QStringLiteral("Članarina"), "0", "100"}}});
    const QString stavkaNaknade =
        skalar(knjigovodja(), "SELECT ID FROM NeprofitnoStavke WHERE ZaglavljeID = " + kljuc(naknada) +
                                  " AND RedniBroj = 1");
    auto otvoreni = [](const QString& id) {
        return skalar(knjigovodja(),
                      "SELECT DugovniOtvoren || '/' || PotrazniOtvoren FROM NeprofitnoStavke WHERE ID = " +
                          kljuc(id))
            .toStdString();
    };
    EXPECT_TRUE(form->pcZaglavljaStavke->isTabVisible(form->pcZaglavljaStavke->indexOf(form->tsZatvaranje)) ==
                false);
    const QString t = novaTemeljnica();
    // From entry: leaving the partner column of a wholly open item.
    key(Qt::Key_Plus);
    set(s("KontoID"), nkonto("1621"));
    set(s("PoslovniPartnerID"), partner);
    for (int c = 0; c < form->grdStavke->ColumnCount(); ++c)
        if (form->grdStavke->ColumnField(c) &&
            form->grdStavke->ColumnField(c)->FieldName() == "PoslovniPartner")
            form->grdStavke->SetSelectedIndex(c);
    framework::Guard([&] { form->grdStavkeColExit(); });
    ASSERT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsZatvaranje) << seam.lastText().toStdString();
    EXPECT_FALSE(form->pnlZatvaranjeStavka->isVisibleTo(form->tsZatvaranje)) << "no item panel from entry";
    EXPECT_EQ(form->qOtvoreneStavke->RecordCount(), 1);
    EXPECT_EQ(form->edtDugovni->text().toStdString(), "0,00");
    EXPECT_EQ(form->edtPotrazni->text().toStdString(), "100,00")
        << "the charge's open debit proposed as credit";
    form->edtPotrazni->setText(QStringLiteral("60,00"));
    framework::Guard([&] { form->btnPotvrdiClick(); });
    EXPECT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsStavke) << seam.lastText().toStdString();
    EXPECT_FALSE(form->pcZaglavljaStavke->isTabVisible(form->pcZaglavljaStavke->indexOf(form->tsZatvaranje)));
    EXPECT_EQ(form->qStavke->State(), ado::dsInsert) << "entry goes on with a new item";
    framework::Guard([&] { form->qStavke->Cancel(); });
    const QString prva =
        skalar(knjigovodja(),
               "SELECT ID FROM NeprofitnoStavke WHERE ZaglavljeID = " + kljuc(t) + " AND RedniBroj = 1");
    EXPECT_EQ(skalar(knjigovodja(),
                     "SELECT Opis || ' ' || Dugovni || ' ' || Potrazni FROM NeprofitnoStavke WHERE ID = " +
                         kljuc(prva))
                  .toStdString(),
              ("Članarina 2/" + godina + " 0.0000 60.0000").toStdString())
        << "the payment takes the charge's description and the typed credit";
    EXPECT_EQ(otvoreni(prva), "0.0000/0.0000");
    EXPECT_EQ(otvoreni(stavkaNaknade), "40.0000/0.0000");

    // By "Zatvori": a stored payment of 40,00, the charge offered at its equal open amount.
    stavka("1621", partner, 0, 40);
    framework::Guard([&] { form->qStavke->Cancel(); });
    ASSERT_TRUE(form->qStavke->Locate("RedniBroj", 2, {}));
    const QString druga = s("ID").AsString();
    framework::Guard([&] { form->btnZatvoriClick(); });
    ASSERT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsZatvaranje) << seam.lastText().toStdString();
    EXPECT_TRUE(form->pnlZatvaranjeStavka->isVisibleTo(form->tsZatvaranje));
    EXPECT_TRUE(form->pnlFilter->isVisibleTo(form->tsZatvaranje)) << "the item has an open part";
    // The matching page is left by its own buttons only, not by a tab.
    form->pcZaglavljaStavke->setCurrentWidget(form->tsZaglavlja);
    EXPECT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsZatvaranje);
    ASSERT_EQ(form->qOtvoreneStavke->RecordCount(), 1);
    EXPECT_EQ(form->edtDugovni->text().toStdString(), "40,00");
    EXPECT_EQ(form->edtPotrazni->text().toStdString(), "0,00");
    // Too much is refused before anything is written.
    form->edtDugovni->setText(QStringLiteral("41,00"));
    seam.clear();
    framework::Guard([&] { form->btnPotvrdiClick(); });
    EXPECT_FALSE(seam.lastText().isEmpty());
    EXPECT_EQ(otvoreni(druga), "0.0000/40.0000");
    form->edtDugovni->setText(QStringLiteral("40,00"));
    framework::Guard([&] { form->btnPotvrdiClick(); });
    EXPECT_EQ(otvoreni(druga), "0.0000/0.0000");
    EXPECT_EQ(otvoreni(stavkaNaknade), "0.0000/0.0000");
    EXPECT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsStavke) << "the item is closed";

    // The review of the first payment: one matching, reopened.
    ASSERT_TRUE(form->qStavke->Locate("RedniBroj", 1, {}));
    framework::Guard([&] { form->btnPregledClick(); });
    ASSERT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsPregled);
    ASSERT_EQ(form->qPregled->RecordCount(), 1);
    EXPECT_EQ(form->qPregled->FieldByName("ID").AsString().remove('{').remove('}').toLower().toStdString(),
              QString(stavkaNaknade).remove('{').remove('}').toLower().toStdString());
    framework::Guard([&] { form->btnOtvoriJednuStavkuClick(); });
    EXPECT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsStavke) << "fully open again";
    EXPECT_EQ(otvoreni(prva), "0.0000/60.0000");
    EXPECT_EQ(otvoreni(stavkaNaknade), "60.0000/0.0000");
    // The review page is left by a tab too, and is hidden then.
    ASSERT_TRUE(form->qStavke->Locate("RedniBroj", 2, {}));
    framework::Guard([&] { form->btnPregledClick(); });
    ASSERT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsPregled);
    form->pcZaglavljaStavke->setCurrentWidget(form->tsStavke);
    EXPECT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsStavke);
    EXPECT_FALSE(form->pcZaglavljaStavke->isTabVisible(form->pcZaglavljaStavke->indexOf(form->tsPregled)));
}

// A new payment matched from entry may close no more of the charge than is open, and only on the
// side that is open; a refused amount writes nothing (neither the payment nor a matching) and
// leaves the payment in entry on the matching page. The charge is open 100,00 on its debit side.
TEST_F(NeprofitnoKnjizenje, AnAmountTheChargeCannotTakeIsRefusedBeforeThePaymentIsSaved) {
    const QString naknada = ledger::neprofitno::Proknjizi(
        knjigovodja(), {ro,
                        ndokument(QStringLiteral("Izlazni računi")),
                        0,
                        QDate(QDate::currentDate().year(), 2, 1),
                        {{nkonto("1621"), partner, {}, {}, QStringLiteral("Članarina"), "100", "0"},
                         {nkonto("3211"), {}, {}, {}, QStringLiteral("Članarina"), "0", "100"}}});
    const QString t = novaTemeljnica();
    key(Qt::Key_Plus);
    set(s("KontoID"), nkonto("1621"));
    set(s("PoslovniPartnerID"), partner);
    for (int c = 0; c < form->grdStavke->ColumnCount(); ++c)
        if (form->grdStavke->ColumnField(c) &&
            form->grdStavke->ColumnField(c)->FieldName() == "PoslovniPartner")
            form->grdStavke->SetSelectedIndex(c);
    framework::Guard([&] { form->grdStavkeColExit(); });
    ASSERT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsZatvaranje) << seam.lastText().toStdString();
    const struct {
        const char *dug, *pot, *poruka;
    } slucajevi[] = {
        {"0,00", "150,00", "Iznos s kojim zatvarate dugovnu stranu mora biti: >= 0 i <= 100"},
        {"60,00", "0,00", "Iznos s kojim zatvarate potražnu stranu mora biti: >= 0 i <= 0"},
        {"0,00", "-10,00", "Iznos s kojim zatvarate dugovnu stranu mora biti: >= 0 i <= 100"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(std::string(c.dug) + " / " + c.pot);
        form->edtDugovni->setText(QString::fromUtf8(c.dug));
        form->edtPotrazni->setText(QString::fromUtf8(c.pot));
        seam.clear();
        framework::Guard([&] { form->btnPotvrdiClick(); });
        EXPECT_EQ(seam.lastText().toStdString(), c.poruka);
        EXPECT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsZatvaranje);
        EXPECT_EQ(form->qStavke->State(), ado::dsInsert) << "the payment stays in entry";
        EXPECT_EQ(
            skalar(knjigovodja(), "SELECT count(*) FROM NeprofitnoStavke WHERE ZaglavljeID = " + kljuc(t))
                .toStdString(),
            "0");
        EXPECT_EQ(
            skalar(knjigovodja(),
                   "SELECT s.DugovniOtvoren || ' ' || (SELECT count(*) FROM NeprofitnoVeze v WHERE s.ID "
                   "IN (v.Stavka1ID, v.Stavka2ID)) FROM NeprofitnoStavke s WHERE s.ZaglavljeID = " +
                       kljuc(naknada) + " AND s.RedniBroj = 1")
                .toStdString(),
            "100.0000 0")
            << "the charge is untouched";
    }
    framework::Guard([&] { form->btnOdustaniClick(); });
}

// Tab in the items of a "Temeljnica" (a credit document) moves by the side of the item's
// account: 3211 "Članarine" (credit) is the document's own side, 1111 (debit) the other, 1621 is
// an analytic debit account. The shipped chart gives these types.
TEST_F(NeprofitnoKnjizenje, TabMovesThroughTheItemBySideOfItsAccount) {
    const QString t = novaTemeljnica();
    ASSERT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsStavke);
    auto stupac = [&](const char* ime) {
        for (int c = 0; c < form->grdStavke->ColumnCount(); ++c)
            if (form->grdStavke->ColumnField(c) && form->grdStavke->ColumnField(c)->FieldName() == ime)
                return c;
        return -1;
    };
    auto tab = [&](const char* iz) {
        form->grdStavke->setFocus();
        form->grdStavke->SetSelectedIndex(stupac(iz));
        QTest::keyClick(form->grdStavke, Qt::Key_Tab);
        QCoreApplication::processEvents();
        return form->grdStavke->SelectedField() ? form->grdStavke->SelectedField()->FieldName() : QString();
    };
    const struct {
        const char *konto, *iz, *stoji;
    } slucajevi[] = {
        {"1111", "Opis", "Potrazni"},                // the debit side of a debit account, then on
        {"3211", "Opis", "Dugovni"},                 // a credit account stops on the debit column
        {"1111", "Dugovni", "Potrazni"},             // arriving on the credit side: nothing more
        {"1621", "Konto", "PoslovniPartner"},        // past the name to the partner
        {"3211", "PoslovniPartner", "MjestoTroska"}, // an ordinary column: nothing more
    };
    for (const auto& c : slucajevi) {
        ASSERT_EQ(form->qStavke->State(), ado::dsInsert) << c.konto << " " << c.iz;
        set(s("KontoID"), nkonto(QString::fromLatin1(c.konto)));
        const QString naziv = tab(c.iz);
        EXPECT_EQ(naziv.toStdString(), c.stoji) << c.konto << " from " << c.iz;
        EXPECT_EQ(form->qStavke->State(), ado::dsInsert) << c.konto << " from " << c.iz;
        EXPECT_EQ(s("RedniBroj").AsInteger(), 1) << c.konto << " from " << c.iz;
    }
    // A save refused there (no amount) keeps the item in entry with the refusal, nothing written.
    set(s("KontoID"), nkonto(QStringLiteral("3211")));
    seam.clear();
    tab("Dugovni");
    EXPECT_EQ(seam.lastText().toStdString(), "Niste upisali iznos.");
    EXPECT_EQ(form->qStavke->State(), ado::dsInsert);
    EXPECT_EQ(s("RedniBroj").AsInteger(), 1);
    EXPECT_EQ(skalar(knjigovodja(), "SELECT count(*) FROM NeprofitnoStavke WHERE ZaglavljeID = " + kljuc(t)),
              "0");
    // Arriving on the credit column of a credit account saves the item and starts the next one.
    set(s("KontoID"), nkonto(QStringLiteral("3211")));
    set(s("Opis"), QStringLiteral("Članarina za ožujak"));
    set(s("Potrazni"), 100);
    tab("Dugovni");
    EXPECT_EQ(form->qStavke->State(), ado::dsInsert) << seam.lastText().toStdString();
    EXPECT_EQ(s("RedniBroj").AsInteger(), 2);
    EXPECT_EQ(
        skalar(knjigovodja(), "SELECT string_agg(RedniBroj || ' ' || Dugovni || ' ' || Potrazni || ' ' || "
                              "Opis, ';') FROM NeprofitnoStavke WHERE ZaglavljeID = " +
                                  kljuc(t))
            .toStdString(),
        "1 0.0000 100.0000 Članarina za ožujak");
    // Shift+Tab goes back and saves nothing.
    set(s("KontoID"), nkonto(QStringLiteral("3211")));
    set(s("Potrazni"), 50);
    form->grdStavke->SetSelectedIndex(stupac("Opis"));
    QTest::keyClick(form->grdStavke, Qt::Key_Tab, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(s("RedniBroj").AsInteger(), 2);
    EXPECT_EQ(skalar(knjigovodja(), "SELECT count(*) FROM NeprofitnoStavke WHERE ZaglavljeID = " + kljuc(t)),
              "1");
}

// F8 in an item in entry opens the pick list of its column, standing on the first row that
// begins with what was typed into the grid (case aside), and writes the choice. The shipped
// chart: "321" is the first code from "321"; by name "Novac u banci" (111) comes before "Novac u
// blagajni" (113, 1131).
TEST_F(NeprofitnoKnjizenje, F8OpensThePickListOfTheColumn) {
    const QString mjesto = skalar(vlasnik(), "INSERT INTO MjestaTroska (RadnaOrganizacijaID, Oznaka, Naziv) "
                                             "VALUES (" +
                                                 kljuc(ro) + ", '7', 'Dvorana') RETURNING ID");
    // Rows the lists leave out: another body's centre before "Dvorana", a partner no longer active.
    const QString druga =
        skalar(vlasnik(), "INSERT INTO RadneOrganizacije (Naziv) VALUES ('Druga udruga') RETURNING ID");
    skalar(vlasnik(), "INSERT INTO MjestaTroska (RadnaOrganizacijaID, Oznaka, Naziv) VALUES (" +
                          kljuc(druga) + ", '8', 'Dvoje') RETURNING ID");
    const QString neaktivan =
        skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1, StatusNeaktivno) VALUES "
                          "('Bivši član', 1) RETURNING ID");
    form->qMjestaTroska->Requery();
    form->qPoslovniPartneri->Requery();
    const QString pp = skalar(vlasnik(), "SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + kljuc(partner));
    novaTemeljnica();
    ASSERT_EQ(form->qStavke->State(), ado::dsInsert);
    // The partner and the profit centre are chosen on an account that carries both.
    const KontoVrste oba(seam, QStringLiteral("7291"), QStringLiteral("Analitički s mjestom troška"));
    set(s("KontoID"), oba.id);
    const struct {
        const char *stupac, *dalje;
        QString upisano, naslov, modul, kljuc, ocekivano;
    } slucajevi[] = {
        {"PoslovniPartner", "MjestoTroska", pp.toLower(), "Poslovni partneri", "MaticniPoslovniPartneri",
         "PoslovniPartnerID", partner},
        {"MjestoTroska", "Opis", "dvo", "Profitni centri / mjesta troška", "", "MjestoTroskaID", mjesto},
        // The Tab sent after the choice: from the code onto the name, which passes on to the first
        // column that can be typed into (on this synthetic account the partner and the profit
        // centre are locked, so the description); from the name the grid's next column.
        {"Konto", "Opis", "321", "Kontni plan", "", "KontoID", nkonto("321")},
        {"NazivKonta", "PoslovniPartner", "novac u b", "Kontni plan", "", "KontoID", nkonto("111")},
    };
    auto bez = [](QString k) { return k.remove('{').remove('}').toLower(); };
    for (const auto& c : slucajevi) {
        for (int i = 0; i < form->grdStavke->ColumnCount(); ++i)
            if (form->grdStavke->ColumnField(i) && form->grdStavke->ColumnField(i)->FieldName() == c.stupac)
                form->grdStavke->SetSelectedIndex(i);
        form->grdStavke->setFocus();
        // Typed into the column key by key (the grid's type-ahead), then F8.
        for (const QChar ch : c.upisano)
            QTest::sendKeyEvent(QTest::KeyAction::Click, form->grdStavke, Qt::Key_unknown, QString(ch),
                                Qt::NoModifier);
        QCoreApplication::processEvents();
        QString naslov, modul, stoji, registar;
        framework::TfrmLookup::OtvoriRegistar = [&](const QString& m, QWidget*) { registar = m; };
        bool otvoren = false, uListi = false;
        seam.onDialog([&](QDialog& d) {
            auto& l = dynamic_cast<framework::TfrmLookup&>(d);
            otvoren = true;
            naslov = l.windowTitle();
            modul = framework::LookupModul;
            stoji = l.LookupDataSet()->FieldByName("ID").AsString();
            uListi = l.LookupDataSet()->Locate("ID", neaktivan);
            l.LookupDataSet()->Locate("ID", stoji);
            l.btnDodaj->click();
            return static_cast<int>(QDialog::Accepted);
        });
        QTest::keyRelease(form->grdStavke, Qt::Key_F8);
        QCoreApplication::processEvents();
        ASSERT_TRUE(otvoren) << c.stupac;
        EXPECT_EQ(naslov, c.naslov) << c.stupac;
        EXPECT_EQ(modul, c.modul) << c.stupac;
        EXPECT_FALSE(uListi) << c.stupac << ": an inactive partner is offered";
        // "Dodaj" opens the partners' register from their list only.
        EXPECT_EQ(registar, c.modul) << c.stupac;
        EXPECT_EQ(bez(stoji).toStdString(), bez(c.ocekivano).toStdString()) << c.stupac;
        EXPECT_EQ(bez(s(c.kljuc.toLatin1().constData()).AsString()).toStdString(),
                  bez(c.ocekivano).toStdString())
            << c.stupac;
        EXPECT_EQ(form->qStavke->State(), ado::dsInsert) << c.stupac;
        EXPECT_EQ(form->grdStavke->SelectedField()
                      ? form->grdStavke->SelectedField()->FieldName().toStdString()
                      : std::string(),
                  c.dalje)
            << c.stupac;
    }
    EXPECT_EQ(s("NazivKonta").AsString(), "Novac u banci");
    EXPECT_TRUE(framework::LookupModul.isEmpty());
    // A list given up writes nothing; F8 on a stored item not in entry opens none.
    for (int i = 0; i < form->grdStavke->ColumnCount(); ++i)
        if (form->grdStavke->ColumnField(i) && form->grdStavke->ColumnField(i)->FieldName() == "Konto")
            form->grdStavke->SetSelectedIndex(i);
    form->grdStavke->SetGridSearch(QStringLiteral("4"));
    seam.onDialog([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
    QTest::keyRelease(form->grdStavke, Qt::Key_F8);
    EXPECT_EQ(bez(s("KontoID").AsString()).toStdString(), bez(nkonto("111")).toStdString());
    framework::Guard([&] { form->qStavke->Cancel(); });
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse);
    const int prije = static_cast<int>(seam.shown().size());
    QTest::keyRelease(form->grdStavke, Qt::Key_F8);
    EXPECT_EQ(static_cast<int>(seam.shown().size()), prije);
}

// The partner and profit-centre columns follow the kind of the item's account, chosen with F8
// from the chart: on an item whose partner and profit centre are chosen on an account of kind
// "Analitički s mjestom troška", each account below leaves them as the table says (locked columns
// emptied), and the Tab the choice sends passes from the account's name to the first column from
// the partner's on that is open. An account of no kind changes nothing. Stored, each item is
// typed into as its own account allows.
TEST_F(NeprofitnoKnjizenje, ThePartnerAndProfitCentreFollowTheKindOfTheAccount) {
    const QString mjesto = skalar(vlasnik(), "INSERT INTO MjestaTroska (RadnaOrganizacijaID, Oznaka, Naziv) "
                                             "VALUES (" +
                                                 kljuc(ro) + ", '5', 'Ured') RETURNING ID");
    const KontoVrste oba(seam, QStringLiteral("7292"), QStringLiteral("Analitički s mjestom troška"));
    const KontoVrste mjestaTroska(seam, QStringLiteral("7293"), QStringLiteral("Mjesto troška"));
    const KontoVrste bezVrste(seam, QStringLiteral("7294"), QStringLiteral("-"));
    form->qMjestaTroska->Requery();
    form->qKonta->Requery();
    const QString t = novaTemeljnica();
    ASSERT_EQ(form->qStavke->State(), ado::dsInsert);
    auto bez = [](QString k) { return k.remove('{').remove('}').toLower().toStdString(); };
    auto naStupac = [&](const char* stupac) {
        for (int i = 0; i < form->grdStavke->ColumnCount(); ++i)
            if (form->grdStavke->ColumnField(i) && form->grdStavke->ColumnField(i)->FieldName() == stupac)
                form->grdStavke->SetSelectedIndex(i);
        form->grdStavke->setFocus();
    };
    // F8 in the column, the row of the key taken from the list; the column the cursor stands on after.
    auto odaberi = [&](const char* stupac, const QString& id) {
        naStupac(stupac);
        bool nadjen = false;
        seam.onDialog([&](QDialog& d) {
            auto& l = dynamic_cast<framework::TfrmLookup&>(d);
            nadjen = l.LookupDataSet()->Locate("ID", id);
            return static_cast<int>(QDialog::Accepted);
        });
        QTest::keyRelease(form->grdStavke, Qt::Key_F8);
        QCoreApplication::processEvents();
        EXPECT_TRUE(nadjen) << stupac;
        return form->grdStavke->SelectedField() ? form->grdStavke->SelectedField()->FieldName().toStdString()
                                                : std::string();
    };
    const struct {
        const char* sto;
        QString konto;
        bool partner, mjesto; // open (and kept)
        const char* dalje;
    } slucajevi[] = {
        {"Analitički", nkonto("1621"), true, false, "PoslovniPartner"},
        {"Mjesto troška", mjestaTroska.id, false, true, "MjestoTroska"},
        {"Analitički s mjestom troška", oba.id, true, true, "PoslovniPartner"},
        {"Sintetički", nkonto("3211"), false, false, "Opis"},
        {"no kind", bezVrste.id, true, true, "PoslovniPartner"},
    };
    for (const auto& c : slucajevi) {
        EXPECT_EQ(odaberi("Konto", oba.id), "PoslovniPartner") << c.sto;
        odaberi("PoslovniPartner", partner);
        odaberi("MjestoTroska", mjesto);
        ASSERT_EQ(bez(s("PoslovniPartnerID").AsString()), bez(partner)) << c.sto;
        ASSERT_EQ(bez(s("MjestoTroskaID").AsString()), bez(mjesto)) << c.sto;
        EXPECT_EQ(odaberi("Konto", c.konto), c.dalje) << c.sto;
        EXPECT_EQ(bez(s("KontoID").AsString()), bez(c.konto)) << c.sto;
        EXPECT_EQ(!s("PoslovniPartnerID").ReadOnly(), c.partner) << c.sto;
        EXPECT_EQ(!s("PoslovniPartner").ReadOnly(), c.partner) << c.sto;
        EXPECT_EQ(!s("MjestoTroskaID").ReadOnly(), c.mjesto) << c.sto;
        EXPECT_EQ(!s("MjestoTroska").ReadOnly(), c.mjesto) << c.sto;
        EXPECT_EQ(bez(s("PoslovniPartnerID").AsString()), c.partner ? bez(partner) : std::string()) << c.sto;
        EXPECT_EQ(bez(s("MjestoTroskaID").AsString()), c.mjesto ? bez(mjesto) : std::string()) << c.sto;
    }
    // F8 in a locked column opens no list.
    odaberi("Konto", nkonto("3211"));
    const int prije = static_cast<int>(seam.shown().size());
    naStupac("PoslovniPartner");
    QTest::keyRelease(form->grdStavke, Qt::Key_F8);
    EXPECT_EQ(static_cast<int>(seam.shown().size()), prije);
    // The stored synthetic item put into edit has both columns locked; a new item opens them.
    set(s("Potrazni"), 40);
    key(Qt::Key_F12);
    ASSERT_EQ(skalar(knjigovodja(), "SELECT count(*) FROM NeprofitnoStavke WHERE ZaglavljeID = " + kljuc(t) +
                                        " AND PoslovniPartnerID IS NULL AND MjestoTroskaID IS NULL"),
              "1")
        << seam.lastText().toStdString();
    if (ado::InEditModes(form->qStavke->State()))
        framework::Guard([&] { form->qStavke->Cancel(); });
    form->qStavke->First();
    for (ado::TField* f : {&s("PoslovniPartnerID"), &s("MjestoTroskaID")})
        f->SetReadOnly(false);
    framework::Guard([&] { form->qStavke->Edit(); });
    ASSERT_EQ(form->qStavke->State(), ado::dsEdit) << seam.lastText().toStdString();
    EXPECT_TRUE(s("PoslovniPartnerID").ReadOnly());
    EXPECT_TRUE(s("MjestoTroskaID").ReadOnly());
    framework::Guard([&] { form->qStavke->Cancel(); });
    key(Qt::Key_Plus);
    ASSERT_EQ(form->qStavke->State(), ado::dsInsert);
    EXPECT_FALSE(s("PoslovniPartnerID").ReadOnly());
    EXPECT_FALSE(s("MjestoTroskaID").ReadOnly());
    // An analytic item stored after it: moving from the synthetic item onto it opens its partner
    // (typed into at once), and its profit centre stays locked.
    odaberi("Konto", nkonto("1621"));
    odaberi("PoslovniPartner", partner);
    set(s("Dugovni"), 30); // not balanced: no question of a finished voucher
    key(Qt::Key_F12);
    if (ado::InEditModes(form->qStavke->State()))
        framework::Guard([&] { form->qStavke->Cancel(); });
    ASSERT_EQ(skalar(knjigovodja(), "SELECT count(*) FROM NeprofitnoStavke WHERE ZaglavljeID = " + kljuc(t)),
              "2")
        << seam.lastText().toStdString();
    ASSERT_TRUE(form->qStavke->Locate("RedniBroj", 1, {}));
    EXPECT_TRUE(s("PoslovniPartner").ReadOnly());
    ASSERT_TRUE(form->qStavke->Locate("RedniBroj", 2, {}));
    EXPECT_FALSE(s("PoslovniPartnerID").ReadOnly());
    EXPECT_FALSE(s("PoslovniPartner").ReadOnly());
    EXPECT_TRUE(s("MjestoTroska").ReadOnly());
}

// An item given up with Escape leaves the stored item it returns to as its own account allows:
// the analytic 1621 item keeps its partner open and its profit centre locked, whether the item
// given up was a new one on the synthetic 3211 (both locked) or the stored item itself changed
// to 3211 (its partner emptied and locked, then given back).
TEST_F(NeprofitnoKnjizenje, AnItemGivenUpLeavesTheStoredItemAsItsAccountAllows) {
    const QString t = novaTemeljnica();
    stavka("1621", partner, 30, 0);
    if (ado::InEditModes(form->qStavke->State()))
        framework::Guard([&] { form->qStavke->Cancel(); });
    ASSERT_EQ(skalar(knjigovodja(), "SELECT count(*) FROM NeprofitnoStavke WHERE ZaglavljeID = " + kljuc(t)),
              "1")
        << seam.lastText().toStdString();
    auto bez = [](QString k) { return k.remove('{').remove('}').toLower().toStdString(); };
    auto odustani = [&] {
        form->grdStavke->setFocus();
        QTest::keyClick(form->grdStavke, Qt::Key_Escape);
        QCoreApplication::processEvents();
        ASSERT_EQ(form->qStavke->State(), ado::dsBrowse);
        ASSERT_EQ(bez(s("KontoID").AsString()), bez(nkonto("1621")));
        EXPECT_EQ(bez(s("PoslovniPartnerID").AsString()), bez(partner));
        EXPECT_FALSE(s("PoslovniPartnerID").ReadOnly());
        EXPECT_FALSE(s("PoslovniPartner").ReadOnly());
        EXPECT_TRUE(s("MjestoTroskaID").ReadOnly());
        EXPECT_TRUE(s("MjestoTroska").ReadOnly());
    };
    // A new item on the synthetic account, given up.
    key(Qt::Key_Plus);
    ASSERT_EQ(form->qStavke->State(), ado::dsInsert);
    set(s("KontoID"), nkonto("3211"));
    ASSERT_TRUE(s("PoslovniPartner").ReadOnly());
    {
        SCOPED_TRACE("a new item given up");
        odustani();
    }
    // The stored item put on the synthetic account, given up.
    framework::Guard([&] { form->qStavke->Edit(); });
    ASSERT_EQ(form->qStavke->State(), ado::dsEdit) << seam.lastText().toStdString();
    set(s("KontoID"), nkonto("3211"));
    ASSERT_TRUE(s("PoslovniPartner").ReadOnly());
    ASSERT_TRUE(s("PoslovniPartnerID").IsNull());
    {
        SCOPED_TRACE("the stored item's change given up");
        odustani();
    }
}

// Templates in a debit document ("Početno stanje"): a voucher without a template is kept as one
// when it is balanced and finished (1621 D 40,00 against 3211 P 30,00 and 3111 P 10,00: factors
// 0,75 and 0,25); the next voucher's first item of 10,10 gets 7,575 → 7,58 and 2,525 → 2,52 (halves
// to the even cent), which balance it.
class NeprofitnoPredlosci : public NeprofitnoKnjizenje {
    QString vrsta() const override { return QStringLiteral("Početno stanje"); }
};

TEST_F(NeprofitnoPredlosci, AFinishedVoucherBecomesTheTemplateOfTheNext) {
    const QString dok = ndokument(QStringLiteral("Početno stanje"));
    const QString prva = novaTemeljnica();
    stavka("1621", partner, 40, 0);
    stavka("3211", {}, 0, 30);
    seam.clear();
    seam.answer(QMessageBox::Yes, QStringLiteral("Temeljnica je uparena. Da li ste završili?"));
    stavka("3111", {}, 0, 10);
    EXPECT_EQ(seam.pendingAnswers(), 0) << "the finished question was asked";
    EXPECT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsZaglavlja) << "Yes shows the header page";
    EXPECT_EQ(
        skalar(knjigovodja(),
               "SELECT string_agg(k.Konto || ' ' || round(s.Dugovni, 2) || ' ' || round(s.Potrazni, 2), ', ' "
               "ORDER BY "
               "s.RedniBroj) FROM NeprofitnoPredlozakZaglavlja z JOIN Strane st ON st.ID = z.StranaID AND "
               "st.Naziv = 'Dugovna' JOIN NeprofitnoPredlozakStavke s ON s.ZaglavljeID = z.ID JOIN "
               "NeprofitnoKontniPlan k ON k.ID = s.KontoID WHERE z.DokumentKnjizenjaID = " +
                   kljuc(dok) + " AND z.PoslovniPartnerID = " + kljuc(partner))
            .toStdString(),
        "3211 0.00 0.75, 3111 0.00 0.25");
    framework::Guard([&] { form->qStavke->Cancel(); });
    form->btnZaglavljaClick();
    const QString druga = novaTemeljnica();
    ASSERT_NE(druga, prva);
    seam.clear();
    // The template balances the voucher, so it is asked whether it is finished; No stays on the
    // items.
    seam.answer(QMessageBox::Yes, QStringLiteral("Želite dodati ostale stavke po predlošku?"));
    seam.answer(QMessageBox::No, QStringLiteral("Temeljnica je uparena. Da li ste završili?"));
    stavka("1621", partner, "10.10", 0);
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsStavke);
    EXPECT_EQ(
        skalar(knjigovodja(),
               "SELECT string_agg(k.Konto || ' ' || s.Dugovni || ' ' || s.Potrazni, ', ' ORDER BY "
               "s.RedniBroj) FROM "
               "NeprofitnoStavke s JOIN NeprofitnoKontniPlan k ON k.ID = s.KontoID WHERE s.ZaglavljeID = " +
                   kljuc(druga))
            .toStdString(),
        "1621 10.1000 0.0000, 3211 0.0000 7.5800, 3111 0.0000 2.5200");
}

// Two templates fit the first item (the same kind, account and partner, kept from two earlier
// vouchers: 1621 D 40,00 / 3211 P 30,00 and 1621 D 80,00 / 3111 P 20,00): the lines of both are
// added to 10,10 (7,575 → 7,58 and 2,525 → 2,52). The voucher is then balanced, so it is asked
// whether it is finished although a template was found; Yes stores no third template and shows
// the header page on this voucher with its sums read again.
TEST_F(NeprofitnoPredlosci, TheLinesOfEveryFittingTemplateAreAddedAndAFinishedVoucherShowsItsHeader) {
    const QString dok = ndokument(QStringLiteral("Početno stanje"));
    const QDate dan(QDate::currentDate().year(), 2, 1);
    const struct {
        const char *protukonto, *prvi, *drugi;
    } uzorci[] = {{"3211", "40", "30"}, {"3111", "80", "20"}};
    for (const auto& u : uzorci) {
        const QString t = ledger::neprofitno::Proknjizi(
            knjigovodja(), {ro,
                            dok,
                            0,
                            dan,
                            {{nkonto("1621"), partner, {}, {}, QStringLiteral("Uzorak"), u.prvi, "0"},
                             {nkonto(u.protukonto), {}, {}, {}, QStringLiteral("Uzorak"), "0", u.drugi}}});
        ASSERT_FALSE(
            ledger::neprofitno::ZapamtiPredlozak(knjigovodja(), ledger::Neprofitno(), t, true).isEmpty());
    }
    form->qZaglavlja->Requery();
    const QString nova = novaTemeljnica();
    seam.clear();
    seam.answer(QMessageBox::Yes, QStringLiteral("Želite dodati ostale stavke po predlošku?"));
    seam.answer(QMessageBox::Yes, QStringLiteral("Temeljnica je uparena. Da li ste završili?"));
    stavka("1621", partner, "10.10", 0);
    EXPECT_EQ(seam.pendingAnswers(), 0) << seam.lastText().toStdString();
    EXPECT_EQ(
        skalar(
            knjigovodja(),
            "SELECT string_agg(k.Konto || ' ' || s.Dugovni || ' ' || s.Potrazni, ', ' ORDER BY k.Konto) FROM "
            "NeprofitnoStavke s JOIN NeprofitnoKontniPlan k ON k.ID = s.KontoID WHERE s.ZaglavljeID = " +
                kljuc(nova))
            .toStdString(),
        "1621 10.1000 0.0000, 3111 0.0000 2.5200, 3211 0.0000 7.5800");
    EXPECT_EQ(skalar(knjigovodja(),
                     "SELECT count(*) FROM NeprofitnoPredlozakZaglavlja WHERE DokumentKnjizenjaID = " +
                         kljuc(dok) + " AND PoslovniPartnerID = " + kljuc(partner))
                  .toStdString(),
              "2");
    EXPECT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsZaglavlja);
    EXPECT_EQ(z("ID").AsString().remove('{').remove('}').toLower().toStdString(),
              QString(nova).remove('{').remove('}').toLower().toStdString());
    EXPECT_EQ(z("Dugovni").AsCurrency(), *rtl::Currency::parse("10.10")) << "the header's sums read again";
    EXPECT_EQ(z("Potrazni").AsCurrency(), *rtl::Currency::parse("10.10"));
}

// A voucher of description "TEM" asks nothing when it is balanced, so it is never kept as a
// template, even when a debit document's first item before it found none.
TEST_F(NeprofitnoPredlosci, ABalancedTemVoucherAsksNothing) {
    novaTemeljnica();
    stavka("1621", partner, 40, 0);
    framework::Guard([&] { form->qStavke->Cancel(); });
    seam.answer(QMessageBox::Yes, QStringLiteral("Temeljnica nije uparena. Da li ste završili?"));
    form->btnZaglavljaClick();
    form->cmbFilter->setCurrentIndex(form->cmbFilter->findText(QStringLiteral("Temeljnica")));
    framework::Guard([&] { form->cmbFilterChange(); });
    ASSERT_EQ(form->cmbFilter->currentText().toStdString(), "Temeljnica");
    const QString t = novaTemeljnica();
    stavka("1621", partner, 0, 25);
    seam.clear();
    stavka("3211", {}, 25, 0);
    EXPECT_TRUE(seam.shown().isEmpty()) << seam.lastText().toStdString();
    EXPECT_EQ(skalar(knjigovodja(),
                     "SELECT count(*) FROM NeprofitnoPredlozakZaglavlja WHERE DokumentKnjizenjaID = " +
                         kljuc(ndokument(QStringLiteral("Temeljnica"))))
                  .toStdString(),
              "0");
    EXPECT_EQ(skalar(knjigovodja(), "SELECT count(*) FROM NeprofitnoStavke WHERE ZaglavljeID = " + kljuc(t))
                  .toStdString(),
              "2");
}

// Closing the bank statements on a voucher that is not balanced: the question comes first, and No
// keeps the screen without reporting anything; Yes reports the entity's e-invoice payments once
// and closes.
class NeprofitniIzvodi : public NeprofitnoKnjizenje {
    QString vrsta() const override { return QStringLiteral("Bankovni izvod"); }
};

TEST_F(NeprofitniIzvodi, ClosingAnUnbalancedStatementAsksBeforeItReports) {
    QStringList poslano;
    framework::placanjaERacuna().NazivPosrednika = [] { return QStringLiteral("Dravik"); };
    framework::placanjaERacuna().OsvjeziPlacanjaERacuna = [&poslano](ado::TADOConnection&, const QString& r,
                                                                     const QString& knjigovodstvo,
                                                                     const QString& knjiga, bool) {
        poslano << r + " " + knjigovodstvo + " " + knjiga;
        return QString();
    };
    form->postaviBankovneIzvode();
    novaTemeljnica();
    stavka("3211", {}, 30, 0);
    if (ado::InEditModes(form->qStavke->State()))
        framework::Guard([&] { form->qStavke->Cancel(); });
    seam.clear();
    seam.answer(QMessageBox::No, QStringLiteral("Temeljnica nije uparena. Da li ste završili?"));
    form->close();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible()) << "No keeps the screen open";
    EXPECT_EQ(poslano.join(" | ").toStdString(), "") << "nothing is reported while the screen stays";
    seam.answer(QMessageBox::Yes, QStringLiteral("Temeljnica nije uparena. Da li ste završili?"));
    form->close();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_TRUE(!form || !form->isVisible());
    EXPECT_EQ(poslano.join(" | ").toStdString(), (ro + " Neprofitno SVE").toStdString());
}

// Tab in a debit document ("Početno stanje"): 1621 (debit) is its own side, 3211 (credit) the
// other. Arriving on "Potrazni" with 1621 saves the item; when that balances the voucher the
// finished question comes: No starts the next item, Yes shows the header page with no item
// begun behind it.
TEST_F(NeprofitnoPredlosci, TabOnTheDebitSideSavesAndAFinishedVoucherStartsNoItem) {
    const QString t = novaTemeljnica();
    auto stupac = [&](const char* ime) {
        for (int c = 0; c < form->grdStavke->ColumnCount(); ++c)
            if (form->grdStavke->ColumnField(c) && form->grdStavke->ColumnField(c)->FieldName() == ime)
                return c;
        return -1;
    };
    auto tab = [&](const char* iz) {
        form->grdStavke->setFocus();
        form->grdStavke->SetSelectedIndex(stupac(iz));
        QTest::keyClick(form->grdStavke, Qt::Key_Tab);
        QCoreApplication::processEvents();
        return form->grdStavke->SelectedField() ? form->grdStavke->SelectedField()->FieldName() : QString();
    };
    auto stavke = [&] {
        return skalar(knjigovodja(), "SELECT string_agg(RedniBroj || ' ' || round(Dugovni, 2) || ' ' || "
                                     "round(Potrazni, 2), ';' ORDER BY RedniBroj) FROM NeprofitnoStavke "
                                     "WHERE ZaglavljeID = " +
                                         kljuc(t))
            .toStdString();
    };
    key(Qt::Key_Plus);
    ASSERT_EQ(form->qStavke->State(), ado::dsInsert);
    const struct { const char *konto, *stoji; } slucajevi[] = {{"1621", "Dugovni"}, {"3211", "Potrazni"}};
    for (const auto& c : slucajevi) {
        set(s("KontoID"), nkonto(QString::fromLatin1(c.konto)));
        EXPECT_EQ(tab("Opis").toStdString(), c.stoji) << c.konto;
        EXPECT_EQ(s("RedniBroj").AsInteger(), 1) << c.konto;
    }
    framework::Guard([&] { form->qStavke->Cancel(); });
    for (const bool zavrseno : {false, true}) {
        stavka("3211", {}, 0, 40);
        ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
        key(Qt::Key_Plus);
        set(s("KontoID"), nkonto(QStringLiteral("1621")));
        set(s("PoslovniPartnerID"), partner);
        set(s("Dugovni"), 40);
        seam.clear();
        seam.answer(zavrseno ? QMessageBox::Yes : QMessageBox::No,
                    QStringLiteral("Temeljnica je uparena. Da li ste završili?"));
        tab("Dugovni");
        EXPECT_EQ(seam.pendingAnswers(), 0) << zavrseno;
        if (!zavrseno) {
            EXPECT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsStavke);
            EXPECT_EQ(form->qStavke->State(), ado::dsInsert);
            EXPECT_EQ(s("RedniBroj").AsInteger(), 3);
            EXPECT_EQ(stavke(), "1 0.00 40.00;2 40.00 0.00");
            framework::Guard([&] { form->qStavke->Cancel(); });
        } else {
            EXPECT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsZaglavlja);
            EXPECT_EQ(form->qStavke->State(), ado::dsBrowse);
            EXPECT_EQ(stavke(), "1 0.00 40.00;2 40.00 0.00;3 0.00 40.00;4 40.00 0.00");
        }
    }
}

// Received invoices ("Ulazni računi", of the book class URA): voucher 1 of 15 January has the item
// "Članarina" of the member for 100,00. Voucher 2's item of the same description and member asks
// first, naming voucher 1; No keeps it in entry unsaved, Yes saves it. The same description for
// another member, and another description for the same member, ask nothing.
class NeprofitniUlazniRacuni : public NeprofitnoKnjizenje {
    QString vrsta() const override { return QStringLiteral("Ulazni računi"); }
};

TEST_F(NeprofitniUlazniRacuni, AnItemDescribedAsInAnotherVoucherOfItsBookIsSavedOnlyWhenConfirmed) {
    const int g = QDate::currentDate().year();
    const QString drugi = skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Drugi član " +
                                                ro.right(12) + "') RETURNING ID");
    key(Qt::Key_Plus);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    set(z("Datum"), QDateTime(QDate(g, 1, 15), QTime(0, 0)));
    key(Qt::Key_F12);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    ASSERT_EQ(z("Broj").AsInteger(), 1);
    seam.clear();
    stavka("1621", partner, 100, 0);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    seam.answer(QMessageBox::Yes, QStringLiteral("Temeljnica nije uparena. Da li ste završili?"));
    form->btnZaglavljaClick();
    const QString t = novaTemeljnica();
    const auto stavki = [&] {
        return skalar(knjigovodja(), "SELECT count(*) FROM NeprofitnoStavke WHERE ZaglavljeID = " + kljuc(t));
    };
    const QString pitanje = QStringLiteral("Već postoji dokument s takvim opisom knjiženja:\r\n\r\nUlazni "
                                           "računi br. 1 od 15.01.") +
                            QString::number(g) + QStringLiteral("\r\n\r\nIpak želite spremiti ovu stavku?");
    for (const bool spremi : {false, true}) {
        seam.clear();
        seam.answer(spremi ? QMessageBox::Yes : QMessageBox::No, pitanje);
        if (spremi)
            key(Qt::Key_F12);
        else
            stavka("1621", partner, 100, 0);
        EXPECT_EQ(seam.pendingAnswers(), 0) << spremi;
        EXPECT_EQ(form->qStavke->State(), spremi ? ado::dsBrowse : ado::dsInsert) << spremi;
        EXPECT_EQ(stavki(), spremi ? "1" : "0") << spremi;
    }
    seam.clear();
    stavka("1621", drugi, 50, 0);
    EXPECT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    key(Qt::Key_Plus);
    set(s("KontoID"), nkonto(QStringLiteral("1621")));
    set(s("PoslovniPartnerID"), partner);
    set(s("Opis"), QStringLiteral("Donacija"));
    set(s("Dugovni"), 20);
    key(Qt::Key_F12);
    EXPECT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_FALSE(seam.lastText().contains(QStringLiteral("Već postoji"))) << seam.lastText().toStdString();
    EXPECT_EQ(stavki(), "3");
}

} // namespace
