// The sales code lists as a user keeps them: a unit of measure with its e-invoice code, a VAT
// calculation kind with one exemption category at most, and a work kind whose steps are
// numbered as they are added.
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBCheckBox.h"
#include "framework/TDBEdit.h"
#include "framework/TDBGrid.h"
#include "framework/TDBNavigator.h"
#include "masterdata/Modul.h"
#include "masterdata/Sifarnici.h"
#include "masterdata/tests/PravaMaticnihPodataka.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "shell/UslugeMreze.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/OdbijenePromjene.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QCompleter>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStringListModel>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>
#include <vector>

using namespace framework;
using namespace masterdata;

namespace {

class SifarniciProdaje : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        auto& h = shellHooks();
        h.connMain = &db();
        db().Execute("DELETE FROM FakturiranjeJediniceMjere WHERE Naziv LIKE 'Test S%';"
                     "DELETE FROM FakturiranjeObracuniPDVa WHERE Oznaka LIKE 'TS%';"
                     "DELETE FROM FakturiranjeVrstePoslaStavke WHERE ZaglavljeID IN (SELECT ID FROM "
                     "FakturiranjeVrstePoslaZaglavlja WHERE Naziv LIKE 'Test S%');"
                     "DELETE FROM FakturiranjeVrstePoslaZaglavlja WHERE Naziv LIKE 'Test S%';"
                     "DELETE FROM FisKatalog WHERE SzbID LIKE 'TS-%';"
                     "DELETE FROM FakturiranjeRobaVeznaTablica WHERE xml_naziv LIKE 'Test S%';"
                     "DELETE FROM FakturiranjeRoba WHERE Oznaka = 'TS-R1'");
        seam.allowUnscriptedNotices(true);
        // The product web service switched off, as a run without it has it.
        shell::uslugeMreze().PozoviWebApi = [](const QString&, const QString&,
                                               const QMap<QString, QString>&) {
            return std::optional<QJsonObject>();
        };
    }
    void TearDown() override {
        if (form) {
            if (ado::InEditModes(form->qMain->State())) {
                seam.answer(QMessageBox::No);
                Guard([this] { form->qMain->Cancel(); });
            }
            delete form.data();
        }
        testsupport::postaviNeutralneKuke();
        shell::uslugeMreze().PozoviWebApi.reset();
    }
    TfrmSifarnik* otvori(const char* klasa) {
        const Sifarnik* opis = NadjiSifarnik(klasa);
        EXPECT_TRUE(opis) << klasa;
        form = new TfrmSifarnik(nullptr, "Prodaja", *opis);
        form->RunCreate();
        form->show();
        return form.data();
    }
    void type(const QString& field, const QString& text) {
        auto* e = form->findChild<TDBEdit*>("edt" + field);
        ASSERT_TRUE(e) << field.toStdString();
        e->setFocus();
        e->selectAll();
        e->insert(text);
        e->UpdateRecord();
    }
    void spremi() { form->dbnPC->Button(nbPost)->click(); }
    // The purpose of that name, made when the database has none.
    // The shipped purpose of that name with its taxation, as the data layer shows a key; empty, with
    // a failure, when the initial data lack it.
    static QString namjena(const QString& naziv, int oporezivo, int uCijeni) {
        const QString id =
            db().ExecuteScalar(QString("SELECT ID FROM FakturiranjeNamjene WHERE Naziv = '%1' AND "
                                       "Oporezivo = %2 AND PorezUCijeni = %3")
                                   .arg(naziv)
                                   .arg(oporezivo)
                                   .arg(uCijeni))
                .toString();
        EXPECT_FALSE(id.isEmpty()) << "the initial data hold no purpose " << naziv.toStdString();
        return id.isEmpty() ? QString() : "{" + id.toUpper() + "}";
    }

    testsupport::ScriptedDialogs seam;
    QPointer<TfrmSifarnik> form;
};

TEST_F(SifarniciProdaje, UnitOfMeasureNeedsANameAndAShortEInvoiceCode) {
    auto* f = otvori("TfrmFakturiranjeJediniceMjere");
    f->dbnCommand->Button(nbInsert)->click();
    type("Oznaka", "TSK");
    seam.answer(QMessageBox::Ok, "Niste upisali naziv jedinice mjere.");
    spremi();
    EXPECT_EQ(f->qMain->State(), ado::dsInsert);
    type("Naziv", "Test S kutija");
    f->qMain->FieldByName("eOznaka").SetAsString("XBXX"); // the edit takes three at most
    seam.answer(QMessageBox::Ok, "eOznaka ima najviše 3 znaka.");
    spremi();
    EXPECT_EQ(f->qMain->State(), ado::dsInsert);
    type("eOznaka", "XBX");
    spremi();
    ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(
        db().ExecuteScalar("SELECT eOznaka FROM FakturiranjeJediniceMjere WHERE Naziv = 'Test S kutija'")
            .toString(),
        "XBX");
    EXPECT_EQ(seam.pendingAnswers(), 0);
    testsupport::SlikaProzora(*f, "sifarnik-jedinice-mjere.png");
}

// The e-invoice unit codes come from the product web service: the edit completes from them, the
// caption's click lists them with their names, and a stored code that the service does not know
// joins the list when its row is shown. Switched off, the list holds the empty entry alone.
TEST_F(SifarniciProdaje, UnitOfMeasureOffersTheEInvoiceCodesOfTheWebService) {
    db().Execute("INSERT INTO FakturiranjeJediniceMjere (Oznaka, Naziv, eOznaka) VALUES ('TSX', 'Test S "
                 "stara', 'XBX')");
    const auto popis = [](TfrmSifarnik* f) {
        auto* e = f->findChild<TDBEdit*>("edteOznaka");
        return e && e->completer() ? qobject_cast<QStringListModel*>(e->completer()->model())->stringList()
                                   : QStringList{"no completer"};
    };
    const auto klikNaNatpis = [this](TfrmSifarnik* f) {
        auto* natpis = f->findChild<QLabel*>("lbleOznaka");
        if (!natpis)
            return QString("no caption");
        QMouseEvent pusti(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(natpis, &pusti);
        return seam.lastText();
    };
    QStringList pozivi;
    shell::uslugeMreze().PozoviWebApi = [&pozivi](const QString& op, const QString& metoda,
                                                  const QMap<QString, QString>&) {
        pozivi << op + " " + metoda;
        return std::optional<QJsonObject>(
            QJsonDocument::fromJson(
                R"({"data":[{"Oznaka":"H87","Naziv":"komad"},{"Oznaka":"KGM","Naziv":"kilogram"}]})")
                .object());
    };
    // The list holds the service's codes, then the code of each row the register shows (the row it
    // opens on among them, a shipped unit where the database holds the initial data).
    const auto uzRed = [](QStringList l, const QString& oznaka) {
        if (!l.contains(oznaka))
            l << oznaka;
        return l;
    };
    auto* f = otvori("TfrmFakturiranjeJediniceMjere");
    EXPECT_EQ(pozivi, QStringList{"getJM GET"});
    EXPECT_EQ(klikNaNatpis(f), "H87: komad\r\nKGM: kilogram");
    QStringList naOtvaranju = popis(f);
    ASSERT_GE(naOtvaranju.size(), 3);
    EXPECT_EQ(naOtvaranju.mid(0, 3), (QStringList{"", "H87", "KGM"}));
    ASSERT_TRUE(f->qMain->Locate("Oznaka", "TSX"));
    EXPECT_EQ(popis(f), uzRed(naOtvaranju, "XBX"));
    delete form.data();

    shell::uslugeMreze().PozoviWebApi = [](const QString&, const QString&, const QMap<QString, QString>&) {
        return std::optional<QJsonObject>();
    };
    f = otvori("TfrmFakturiranjeJediniceMjere");
    EXPECT_EQ(klikNaNatpis(f), "");
    naOtvaranju = popis(f);
    ASSERT_FALSE(naOtvaranju.isEmpty());
    EXPECT_EQ(naOtvaranju.first(), "");
    EXPECT_LE(naOtvaranju.size(), 2) << "no code of the service";
    ASSERT_TRUE(f->qMain->Locate("Oznaka", "TSX"));
    EXPECT_EQ(popis(f), uzRed(naOtvaranju, "XBX"));
}

TEST_F(SifarniciProdaje, VatCalculationKindHasOneExemptionCategoryAtMost) {
    auto* f = otvori("TfrmFakturiranjeObracuniPDVa");
    f->dbnCommand->Button(nbInsert)->click();
    type("Oznaka", "TS1");
    type("Naziv", "Test S izvoz");
    Guard([&] { f->qMain->FieldByName("NamjenaID").SetValue(namjena("Neoporezivo", 0, 0)); });
    for (const char* z : {"NeoporezivoIzvozneIsporuke", "NeoporezivoIsporukeDobaraUnutarEU"})
        f->findChild<TDBCheckBox*>(QStringLiteral("chk") + z)->click();
    seam.answer(QMessageBox::Ok, "samo jednu kategoriju neoporezivog prometa");
    spremi();
    EXPECT_EQ(f->qMain->State(), ado::dsInsert);
    f->findChild<TDBCheckBox*>("chkNeoporezivoIsporukeDobaraUnutarEU")->click();
    spremi();
    ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(db().ExecuteScalar("SELECT isnull(NeoporezivoIzvozneIsporuke, 0) || '|' || "
                                 "isnull(NeoporezivoIsporukeDobaraUnutarEU, 0) FROM FakturiranjeObracuniPDVa "
                                 "WHERE Oznaka = 'TS1'")
                  .toString(),
              "1|0");
    EXPECT_EQ(seam.pendingAnswers(), 0);
    testsupport::SlikaProzora(*f, "sifarnik-obracuni-pdva.png");
}

// The VAT calculation kinds are the administration's important tax data: a sales clerk with every
// right of sales, whose access right opens their register, reads them there (told so above the
// list, no button to add, change or delete, a change he starts refused with the same notice) and
// over his own login changes, adds and deletes none; the register's user of this suite, who keeps
// the important data, saves them (the tests around this one).
TEST_F(SifarniciProdaje, AClerkWithoutTheImportantDataRightOnlyReadsTheVatCalculationKinds) {
    const QString referent = "obracuni_" + QString::number(QCoreApplication::applicationPid());
    auto veza = testsupport::vezaNovogKorisnika(referent, "Obracuni-1");
    for (const char* o : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModulaKorisniku(referent, QStringLiteral("Prodaja"), QString::fromLatin1(o));
    const auto stanje = [] {
        return testsupport::connOwner()
            .ExecuteScalar(
                "SELECT count(*) || ':' || md5(coalesce(string_agg(x::text, ',' ORDER BY x.ID), '')) "
                "FROM FakturiranjeObracuniPDVa x")
            .toString()
            .toStdString();
    };
    const std::string prije = stanje();
    // The shipped kinds are there to be attacked.
    ASSERT_NE(prije.substr(0, 2), "0:");
    const QString obavijest = QString::fromUtf8(
        "Ove podatke mijenja administrator ili korisnik s pravom ažuriranja važnih matičnih i fiskalnih "
        "podataka: ovdje ih možete samo pregledati.");

    shellHooks().connMain = veza.get();
    auto* f = otvori("TfrmFakturiranjeObracuniPDVa");
    ASSERT_TRUE(f->lblSamoPregled);
    EXPECT_TRUE(f->lblSamoPregled->isVisible());
    EXPECT_EQ(f->lblSamoPregled->text(), obavijest);
    for (TNavigateBtn b : {nbInsert, nbEdit, nbDelete})
        EXPECT_FALSE(f->dbnCommand->Button(b)->isEnabled()) << b;
    ASSERT_FALSE(f->qMain->IsEmpty());
    for (const auto& pokusaj : {std::function<void()>([&] { f->qMain->Edit(); }),
                                std::function<void()>([&] { f->qMain->Insert(); }),
                                std::function<void()>([&] { f->qMain->Delete(); })}) {
        seam.answer(QMessageBox::Ok, obavijest);
        Guard(pokusaj);
        EXPECT_EQ(f->qMain->State(), ado::dsBrowse);
    }
    EXPECT_EQ(seam.pendingAnswers(), 0);
    delete form.data();
    shellHooks().connMain = &db();

    testsupport::provjeriOdbijenePromjene(
        *veza,
        {
            "UPDATE FakturiranjeObracuniPDVa SET NeoporezivoIzvozneIsporuke = 1",
            "UPDATE FakturiranjeObracuniPDVa SET TekstKodIspisaDokumenta = 'Oslobođeno PDV-a'",
            "INSERT INTO FakturiranjeObracuniPDVa (Oznaka, Naziv) VALUES ('TS9', 'Test S bez poreza')",
            "DELETE FROM FakturiranjeObracuniPDVa",
        },
        {"FakturiranjeObracuniPDVa"});
}

// The sales currencies, the payment methods and the consumption tax's return positions are the
// administration's important data as well. A sales clerk with every right of sales opens each register
// as the ribbon does (its class, the module "Prodaja") and finds the rows a new installation ships (or
// the keeper wrote); he is told he only reads them, every change he starts in the window is refused
// with that notice, and nothing is written.
TEST_F(SifarniciProdaje, AClerkReadsTheCurrenciesPaymentMethodsAndTaxPositionsAndChangesNone) {
    const QString referent = "valute_" + QString::number(QCoreApplication::applicationPid());
    auto veza = testsupport::vezaNovogKorisnika(referent, "Valute-1");
    for (const char* o : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModulaKorisniku(referent, QStringLiteral("Prodaja"), QString::fromLatin1(o));
    const QString obavijest = QString::fromUtf8(
        "Ove podatke mijenja administrator ili korisnik s pravom ažuriranja važnih matičnih i fiskalnih "
        "podataka: ovdje ih možete samo pregledati.");
    const struct {
        const char* klasa;
        const char* tablica;
        const char* stupac;
        std::vector<std::pair<const char*, const char*>> isporuceni; // a shipped row: key, then Naziv
    } registri[] = {
        {"TfrmFakturiranjeValute",
         "FakturiranjeValute",
         "TroslovnaOznaka",
         {{"EUR", "Euro"}, {"USD", "Američki dolar"}, {"HRK", "Kuna"}}},
        {"TfrmFakturiranjeNaciniPlacanja",
         "FakturiranjeNaciniPlacanja",
         "Oznaka",
         {{"G", "Gotovina"}, {"K", "Kartice"}, {"T", "Transakcijski račun"}}},
        {"TfrmFakturiranjeKlasifikatoriAOPOznakePNP",
         "PoreziNaPotrosnjuAOPOznake",
         "Oznaka",
         {{"TS-A", "Test S pivo"}}},
    };
    // No consumption tax position ships: the keeper of the important data (this suite's user) adds one
    // in its register.
    db().Execute("DELETE FROM PoreziNaPotrosnjuAOPOznake WHERE Naziv LIKE 'Test S%'");
    {
        auto* f = otvori("TfrmFakturiranjeKlasifikatoriAOPOznakePNP");
        f->dbnCommand->Button(nbInsert)->click();
        type("Oznaka", "TS-A");
        type("Naziv", "Test S pivo");
        spremi();
        ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
        delete form.data();
    }
    framework::FormRegistry registar;
    masterdata::registriraj(registar);
    shellHooks().connMain = veza.get();
    for (const auto& r : registri) {
        SCOPED_TRACE(r.klasa);
        const auto stanje = [&] {
            return testsupport::connOwner()
                .ExecuteScalar(
                    QStringLiteral("SELECT count(*) || ':' || md5(coalesce(string_agg(x::text, ',' "
                                   "ORDER BY x.ID), '')) FROM %1 x")
                        .arg(QString::fromLatin1(r.tablica)))
                .toString()
                .toStdString();
        };
        const std::string prije = stanje();
        std::unique_ptr<TfrmSifarnik> f(qobject_cast<TfrmSifarnik*>(
            registar.create(QString::fromLatin1(r.klasa), nullptr, {.Modul = QStringLiteral("Prodaja")})));
        ASSERT_TRUE(f);
        f->show();
        ASSERT_TRUE(f->qMain->Active()) << seam.lastText().toStdString();
        for (const auto& [kljuc, naziv] : r.isporuceni) {
            ASSERT_TRUE(f->qMain->Locate(QString::fromLatin1(r.stupac), QString::fromUtf8(kljuc), {}))
                << kljuc;
            EXPECT_EQ(f->qMain->FieldByName("Naziv").AsString(), QString::fromUtf8(naziv));
        }
        ASSERT_TRUE(f->lblSamoPregled);
        EXPECT_TRUE(f->lblSamoPregled->isVisible());
        EXPECT_EQ(f->lblSamoPregled->text(), obavijest);
        for (TNavigateBtn b : {nbInsert, nbEdit, nbDelete})
            EXPECT_FALSE(f->dbnCommand->Button(b)->isEnabled()) << b;
        for (const auto& pokusaj : {std::function<void()>([&] { f->qMain->Edit(); }),
                                    std::function<void()>([&] { f->qMain->Insert(); }),
                                    std::function<void()>([&] { f->qMain->Delete(); })}) {
            seam.answer(QMessageBox::Ok, obavijest);
            Guard(pokusaj);
            EXPECT_EQ(f->qMain->State(), ado::dsBrowse);
        }
        EXPECT_EQ(seam.pendingAnswers(), 0);
        f.reset();
        EXPECT_EQ(stanje(), prije);
    }
    shellHooks().connMain = &db();

    // Nor does his own login write a payment method or a tax position past the window.
    testsupport::provjeriOdbijenePromjene(
        *veza,
        {
            "UPDATE FakturiranjeNaciniPlacanja SET Oznaka = 'T' WHERE Oznaka = 'G'",
            "INSERT INTO FakturiranjeNaciniPlacanja (Oznaka, Naziv) VALUES ('G', 'Druga gotovina')",
            "DELETE FROM FakturiranjeNaciniPlacanja",
            "UPDATE PoreziNaPotrosnjuAOPOznake SET Oznaka = 'TS-X'",
            "INSERT INTO PoreziNaPotrosnjuAOPOznake (Oznaka, Naziv) VALUES ('TS-C', 'Test S sok')",
            "DELETE FROM PoreziNaPotrosnjuAOPOznake",
        },
        {"FakturiranjeNaciniPlacanja", "PoreziNaPotrosnjuAOPOznake"});
}

// The conversion currencies only the database's owner changes: a program user moving through
// their list finds add, change and delete off on every row, not only on the first.
TEST_F(SifarniciProdaje, TheConversionCurrenciesStayReadOnlyOnEveryRowForAProgramUser) {
    const QString korisnik = "konverzija_" + QString::number(QCoreApplication::applicationPid());
    auto veza = testsupport::vezaNovogKorisnika(korisnik, "Konverzija-1");
    for (const char* o : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModulaKorisniku(korisnik, QStringLiteral("Financijsko knjigovodstvo"),
                                             QString::fromLatin1(o));
    framework::FormRegistry registar;
    masterdata::registriraj(registar);
    shellHooks().connMain = veza.get();
    std::unique_ptr<TfrmSifarnik> f(
        qobject_cast<TfrmSifarnik*>(registar.create(QStringLiteral("TfrmMaticniValute"), nullptr,
                                                    {.Modul = QStringLiteral("Financijsko knjigovodstvo")})));
    ASSERT_TRUE(f);
    f->show();
    ASSERT_TRUE(f->qMain->Active()) << seam.lastText().toStdString();
    ASSERT_GE(f->qMain->RecordCount(), 2) << "the shipped conversion currencies";
    for (int red = 0; red < 2; ++red) {
        SCOPED_TRACE(red);
        for (TNavigateBtn b : {nbInsert, nbEdit, nbDelete})
            EXPECT_FALSE(f->dbnCommand->Button(b)->isEnabled()) << b;
        f->dbnCommand->Button(nbNext)->click();
    }
    f.reset();
    shellHooks().connMain = &db();
}

// The keeper of the important data (this suite's user) adds a currency, a payment method and a
// consumption tax position in their registers: a currency is found by its three-letter ISO code, a
// payment method needs its mark and name, as the fiscalized receipt reports it, a position its mark.
TEST_F(SifarniciProdaje, TheImportantDataKeeperAddsACurrencyAPaymentMethodAndATaxPosition) {
    testsupport::connOwner().Execute("DELETE FROM FakturiranjeValute WHERE TroslovnaOznaka = 'CAD';"
                                     "DELETE FROM FakturiranjeNaciniPlacanja WHERE Naziv = 'Kompenzacija';"
                                     "DELETE FROM PoreziNaPotrosnjuAOPOznake WHERE Naziv LIKE 'Test S%'");
    const struct {
        const char* klasa;
        std::vector<std::pair<const char*, const char*>> upisi; // the fields, in order of typing
        const char* odbijeno;                                   // the refusal before the last field
        const char* zadnje;
        const char* vrijednost;
        const char* provjera; // the saved row as the database holds it
        const char* ocekivano;
    } slucajevi[] = {
        {"TfrmFakturiranjeValute",
         {{"Naziv", "Kanadski dolar"}, {"Oznaka", "C$"}, {"TroslovnaOznaka", "CA$"}},
         "Troslovna oznaka valute ima točno tri slova (npr. EUR).",
         "TroslovnaOznaka",
         "CAD",
         "SELECT Naziv || '|' || Oznaka || '|' || TroslovnaOznaka FROM FakturiranjeValute WHERE "
         "TroslovnaOznaka = 'CAD'",
         "Kanadski dolar|C$|CAD"},
        {"TfrmFakturiranjeNaciniPlacanja",
         {{"Naziv", "Kompenzacija"}, {"KodNacinaPlacanja", "97"}},
         "Oznaka načina plaćanja je obavezan podatak",
         "Oznaka",
         "M",
         "SELECT Oznaka || '|' || Naziv || '|' || KodNacinaPlacanja FROM FakturiranjeNaciniPlacanja WHERE "
         "Naziv = 'Kompenzacija'",
         "M|Kompenzacija|97"},
        {"TfrmFakturiranjeKlasifikatoriAOPOznakePNP",
         {{"Naziv", "Test S vino"}},
         "AOP oznaka je obavezan podatak",
         "Oznaka",
         "TS-B",
         "SELECT Oznaka || '|' || Naziv FROM PoreziNaPotrosnjuAOPOznake WHERE Naziv = 'Test S vino'",
         "TS-B|Test S vino"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.klasa);
        auto* f = otvori(c.klasa);
        EXPECT_FALSE(f->lblSamoPregled);
        f->dbnCommand->Button(nbInsert)->click();
        ASSERT_EQ(f->qMain->State(), ado::dsInsert) << seam.lastText().toStdString();
        for (const auto& [polje, tekst] : c.upisi)
            type(polje, QString::fromUtf8(tekst));
        seam.answer(QMessageBox::Ok, QString::fromUtf8(c.odbijeno));
        spremi();
        EXPECT_EQ(f->qMain->State(), ado::dsInsert);
        type(c.zadnje, c.vrijednost);
        spremi();
        ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
        EXPECT_EQ(db().ExecuteScalar(c.provjera).toString(), QString::fromUtf8(c.ocekivano));
        EXPECT_EQ(seam.pendingAnswers(), 0);
        delete form.data();
    }
    testsupport::connOwner().Execute("DELETE FROM FakturiranjeValute WHERE TroslovnaOznaka = 'CAD';"
                                     "DELETE FROM FakturiranjeNaciniPlacanja WHERE Naziv = 'Kompenzacija';"
                                     "DELETE FROM PoreziNaPotrosnjuAOPOznake WHERE Naziv LIKE 'Test S%'");
}

// A kind needs the purpose of its items, a non-taxable one its exemption category; a taxable
// kind keeps no category stored before.
TEST_F(SifarniciProdaje, VatCalculationKindNeedsItsPurposeAndANonTaxableOneItsCategory) {
    auto* f = otvori("TfrmFakturiranjeObracuniPDVa");
    f->dbnCommand->Button(nbInsert)->click();
    type("Oznaka", "TS2");
    type("Naziv", "Test S tuzemni");
    seam.answer(QMessageBox::Ok,
                "Niste ažurirali ove podatke:\r\n\r\n- Inicijalnu vrijednost za oporezivanje stavki\r\n");
    spremi();
    EXPECT_EQ(f->qMain->State(), ado::dsInsert);
    Guard([&] { f->qMain->FieldByName("NamjenaID").SetValue(namjena("Neoporezivo", 0, 0)); });
    seam.answer(QMessageBox::Ok, "Niste ažurirali ove podatke:\r\n\r\n- Neoporezivo\r\n");
    spremi();
    EXPECT_EQ(f->qMain->State(), ado::dsInsert);
    f->findChild<TDBCheckBox*>("chkNeoporezivoTuzemneIsporuke")->click();
    spremi();
    ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // Made taxable, it drops its category.
    f->dbnCommand->Button(nbEdit)->click();
    Guard([&] { f->qMain->FieldByName("NamjenaID").SetValue(namjena("Oporezivo", 1, 0)); });
    spremi();
    ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(db().ExecuteScalar("SELECT isnull(NeoporezivoTuzemneIsporuke, 0) FROM FakturiranjeObracuniPDVa "
                                 "WHERE Oznaka = 'TS2'")
                  .toInt(),
              0);
    EXPECT_EQ(seam.pendingAnswers(), 0);
}

TEST_F(SifarniciProdaje, WorkKindStepsAreNumberedAsAdded) {
    auto* f = otvori("TfrmFakturiranjeVrstePosla");
    f->dbnCommand->Button(nbInsert)->click();
    type("Naziv", "Test S montaža");
    spremi();
    ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    for (const char* korak : {"Dolazak", "Montaža", "Primopredaja"}) {
        f->qStavke->Append();
        f->qStavke->FieldByName("Naziv").SetAsString(korak);
        f->qStavke->Post();
    }
    EXPECT_EQ(
        db().ExecuteScalar("SELECT string_agg(S.RedniBroj || ':' || S.Naziv, ' ' ORDER BY S.RedniBroj) FROM "
                           "FakturiranjeVrstePoslaStavke S JOIN FakturiranjeVrstePoslaZaglavlja Z ON "
                           "Z.ID = S.ZaglavljeID WHERE Z.Naziv = 'Test S montaža'")
            .toString(),
        QString::fromUtf8("1:Dolazak 2:Montaža 3:Primopredaja"));
    testsupport::SlikaProzora(*f, "sifarnik-vrste-posla.png");
}

// A catalogue row kept by hand: one product in two packagings gives two rows under the same
// product identifier, listed by the product's name.
TEST_F(SifarniciProdaje, PlantProtectionCatalogueKeepsAProductPerPackaging) {
    auto* f = otvori("TfrmFakturiranjeFisKatalog");
    const struct {
        const char* naziv;
        const char* nk;
        const char* kolicina;
    } pakiranja[] = {{"Test S Zeta - 5 l - boca", "TS-NK-2", "5 l"},
                     {"Test S Zeta - 1 l - boca", "TS-NK-1", "1 l"}};
    for (const auto& p : pakiranja) {
        f->dbnCommand->Button(nbInsert)->click();
        type("NazivIPakiranjeSredstva", QString::fromUtf8(p.naziv));
        type("SzbID", "TS-100");
        type("NazivSredstva", "Test S Zeta");
        type("NkID", p.nk);
        type("OdobrenaKolicina", p.kolicina);
        type("KodUporabe", "PROF");
        spremi();
        ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    }
    EXPECT_EQ(
        db().ExecuteScalar("SELECT string_agg(NkID || ':' || OdobrenaKolicina || ':' || KodUporabe, ' ' "
                           "ORDER BY NkID) FROM FisKatalog WHERE SzbID = 'TS-100'")
            .toString(),
        "TS-NK-1:1 l:PROF TS-NK-2:5 l:PROF");
    f->qMain->Requery();
    ASSERT_TRUE(f->qMain->Locate("NkID", "TS-NK-1"));
    EXPECT_EQ(f->qMain->FieldByName("NazivSredstva").AsString(), "Test S Zeta");
    testsupport::SlikaProzora(*f, "sifarnik-fitosanitarni-katalog.png");
}

// "&Umetni" leaves an empty step at the cursor's number and moves the rest down; a work kind
// with fewer than two steps is left as it is.
TEST_F(SifarniciProdaje, InsertingAStepMakesRoomAtTheCursor) {
    const Sifarnik& opis = *NadjiSifarnik("TfrmFakturiranjeVrstePosla");
    const struct {
        QStringList koraci;
        int n;
        bool umetnuto;
        const char* poslije;
    } slucajevi[] = {
        {{"A"}, 1, false, "1:A"},
        {{"A", "B", "C"}, 2, true, "1:A 2: 3:B 4:C"},
        {{"A", "B", "C"}, 1, true, "1: 2:A 3:B 4:C"},
        {{"A", "B"}, 2, true, "1:A 2: 3:B"},
    };
    for (const auto& c : slucajevi) {
        db().Execute("DELETE FROM FakturiranjeVrstePoslaStavke WHERE ZaglavljeID IN (SELECT ID FROM "
                     "FakturiranjeVrstePoslaZaglavlja WHERE Naziv = 'Test S umetanje');"
                     "DELETE FROM FakturiranjeVrstePoslaZaglavlja WHERE Naziv = 'Test S umetanje'");
        const QString id =
            db().ExecuteScalar(
                    "INSERT INTO FakturiranjeVrstePoslaZaglavlja (Naziv) VALUES ('Test S umetanje') "
                    "RETURNING ID")
                .toString();
        for (int i = 0; i < c.koraci.size(); ++i)
            db().Execute(QString("INSERT INTO FakturiranjeVrstePoslaStavke (ZaglavljeID, RedniBroj, Naziv) "
                                 "VALUES ('%1', %2, '%3')")
                             .arg(id)
                             .arg(i + 1)
                             .arg(c.koraci[i]));
        EXPECT_EQ(UmetniStavku(db(), opis, id, c.n), c.umetnuto) << c.poslije;
        EXPECT_EQ(db().ExecuteScalar("SELECT string_agg(RedniBroj || ':' || Naziv, ' ' ORDER BY RedniBroj) "
                                     "FROM FakturiranjeVrstePoslaStavke WHERE ZaglavljeID = '" +
                                     id + "'")
                      .toString(),
                  c.poslije);
    }
}

// In the window: the button inserts at the step under the cursor, and a work kind is deleted
// only once its steps are.
TEST_F(SifarniciProdaje, WorkKindWithStepsIsNotDeletedAndTakesAStepAtTheCursor) {
    auto* f = otvori("TfrmFakturiranjeVrstePosla");
    f->dbnCommand->Button(nbInsert)->click();
    type("Naziv", "Test S servis");
    spremi();
    ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    for (const char* korak : {"Prijem", "Popravak", "Isporuka"}) {
        f->qStavke->Append();
        f->qStavke->FieldByName("Naziv").SetAsString(korak);
        f->qStavke->Post();
    }
    ASSERT_TRUE(f->qStavke->Locate("RedniBroj", 2));
    auto* umetni = f->findChild<QPushButton*>("btnUmetni");
    ASSERT_TRUE(umetni);
    EXPECT_EQ(umetni->text(), "&Umetni");
    umetni->click();
    const QString koraci = "SELECT string_agg(S.RedniBroj || ':' || S.Naziv, ' ' ORDER BY S.RedniBroj) FROM "
                           "FakturiranjeVrstePoslaStavke S JOIN FakturiranjeVrstePoslaZaglavlja Z ON Z.ID = "
                           "S.ZaglavljeID WHERE Z.Naziv = 'Test S servis'";
    EXPECT_EQ(db().ExecuteScalar(koraci).toString(), "1:Prijem 2: 3:Popravak 4:Isporuka");
    EXPECT_EQ(f->qStavke->FieldByName("RedniBroj").AsInteger(), 2);

    seam.answer(QMessageBox::Ok, "Brisanje nije dozvoljeno dok postoje stavke.");
    Guard([&] { f->qMain->Delete(); });
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(db().ExecuteScalar("SELECT count(*) FROM FakturiranjeVrstePoslaZaglavlja WHERE Naziv = "
                                 "'Test S servis'")
                  .toInt(),
              1);
    while (f->qStavke->RecordCount() > 0)
        f->qStavke->Delete();
    Guard([&] { f->qMain->Delete(); });
    EXPECT_EQ(db().ExecuteScalar("SELECT count(*) FROM FakturiranjeVrstePoslaZaglavlja WHERE Naziv = "
                                 "'Test S servis'")
                  .toInt(),
              0);
}

// A supplier's item as its e-invoices name it, tied to an own goods item and a quantity
// factor; the list is in the order of the supplier's names.
TEST_F(SifarniciProdaje, LinkCodesTieASuppliersItemToOwnGoods) {
    const QString roba = db().ExecuteScalar("INSERT INTO FakturiranjeRoba (Oznaka, Naziv) VALUES "
                                            "('TS-R1', 'Test S vijak 6x40') RETURNING ID")
                             .toString();
    auto* f = otvori("TfrmFakturiranjeVezneOznakeERacun");
    EXPECT_EQ(f->windowTitle().section(" - ", -1), "Vezne oznake za eRačun");
    for (const auto& [kod, naziv, faktor] : {std::tuple{"3850001", "Test S vijci kutija 100", "100"},
                                             std::tuple{"3850002", "Test S vijak komad", "1"}}) {
        f->dbnCommand->Button(nbInsert)->click();
        type("xml_barcode", kod);
        type("xml_naziv", naziv);
        type("Kolicina", faktor);
        f->qMain->FieldByName("RobaID").SetValue(roba);
        spremi();
        ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    }
    EXPECT_EQ(db().ExecuteScalar(
                      "SELECT string_agg(v.xml_barcode || ':' || v.Kolicina::float8 || ':' || r.Oznaka, ' ' "
                      "ORDER BY v.xml_naziv) FROM FakturiranjeRobaVeznaTablica v JOIN "
                      "FakturiranjeRoba r ON r.ID = v.RobaID WHERE v.xml_naziv LIKE 'Test S%'")
                  .toString(),
              "3850002:1:TS-R1 3850001:100:TS-R1");
    f->qMain->Requery();
    f->qMain->First();
    EXPECT_EQ(f->qMain->FieldByName("xml_naziv").AsString().left(6), "Test S");
    // The grid: the supplier's code and name, the own goods item by its name, the factor.
    QStringList naslovi;
    for (int c = 0; c < f->grdMain->model()->columnCount(); ++c)
        naslovi << f->grdMain->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(naslovi, QStringList({"Barcode", "Naziv", "Povezana roba", "Kolicina"}));
    ASSERT_TRUE(f->qMain->Locate("xml_barcode", "3850001"));
    EXPECT_EQ(f->grdMain->model()->index(f->qMain->RecNo() - 1, 2).data().toString(), "Test S vijak 6x40");
    testsupport::SlikaProzora(*f, "sifarnik-vezne-oznake-eracun.png");

    // A delete while the row is being edited is refused and the change stays to be saved.
    f->dbnCommand->Button(nbEdit)->click();
    type("xml_naziv", "Test S vijci kutija 50");
    seam.answer(QMessageBox::Ok, "Prvo spremite promjene!");
    f->dbnCommand->Button(nbDelete)->click();
    EXPECT_EQ(f->qMain->State(), ado::dsEdit);
    EXPECT_EQ(f->qMain->FieldByName("xml_naziv").AsString(), "Test S vijci kutija 50");
    spremi();
    EXPECT_EQ(
        db().ExecuteScalar("SELECT count(*) FROM FakturiranjeRobaVeznaTablica WHERE xml_naziv LIKE 'Test S%'")
            .toInt(),
        2);
    EXPECT_EQ(
        db().ExecuteScalar("SELECT xml_naziv FROM FakturiranjeRobaVeznaTablica WHERE xml_barcode = '3850001'")
            .toString(),
        "Test S vijci kutija 50");
}

} // namespace
