// The business units, partners and goods registers as a user drives them (offscreen, through
// the dialog seam): rows typed and saved, rules refusing, secrets stored scrambled, prices
// computed while typed and carried into the valid price list after the save.
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBCheckBox.h"
#include "framework/TDBEdit.h"
#include "framework/TDBNavigator.h"
#include "platform/ado/TADOQuery.h"
#include "sales/ERacunRadneOrganizacije.h"
#include "sales/Modul.h"
#include "sales/TfrmFakturiranjeProdajniCjenik.h"
#include "sales/TfrmFakturiranjeRobaUsluge.h"
#include "sales/TfrmMaticniPoslovniPartneri.h"
#include "sales/TfrmPoslovneJedinice.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

using namespace framework;

namespace {

ado::TADOConnection& db() {
    return testsupport::connMain();
}

QString id(const QString& sql) {
    return db().ExecuteScalar(sql + " RETURNING ID").toString();
}

class Registri : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        auto& h = shellHooks();
        h.connMain = &db();
        h.ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
        h.UpisiAktivnost = [](const QString&, const QString&, const QString&, const QString&,
                              const QString&) {};
        db().Execute(
            "DELETE FROM FakturiranjeProdajniCjenikZaglavlja WHERE Naziv IS NULL OR Naziv LIKE 'Test F%';"
            "DELETE FROM FakturiranjeRoba WHERE Naziv LIKE 'Test F%';"
            "DELETE FROM PoslovniPartneri WHERE Naziv1 LIKE 'Test F%';"
            "UPDATE RadneOrganizacije SET ProdajaDefaultPoslovnaJedinicaID = NULL WHERE Naziv = 'Test F ro';"
            "DELETE FROM FakturiranjePoslovneJedinice WHERE Naziv LIKE 'Test F%';"
            "DELETE FROM RadneOrganizacije WHERE Naziv = 'Test F ro'");
        ro = id("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Test F ro')");
        seam.allowUnscriptedNotices(true);
    }
    void TearDown() override {
        if (form) {
            auto* f = qobject_cast<TfrmInheritAzuriranje*>(form.data());
            if (f && ado::InEditModes(f->qMain->State())) {
                seam.answer(QMessageBox::No);
                Guard([f] { f->qMain->Cancel(); });
            }
            delete form.data();
        }
        testsupport::postaviNeutralneKuke();
    }
    template <class T> T* otvori() {
        auto* f = new T(nullptr, QString(), ro);
        f->RunCreate();
        f->show();
        QApplication::setActiveWindow(f);
        form = f;
        return f;
    }
    void type(const QString& field, const QString& text) {
        auto* e = form->findChild<TDBEdit*>("edt" + field);
        ASSERT_TRUE(e) << field.toStdString();
        e->setFocus();
        e->selectAll();
        e->insert(text); // as typed (keyClicks knows no Croatian letters)
        e->UpdateRecord();
    }
    void klikni(const QString& field) {
        auto* c = form->findChild<TDBCheckBox*>("chk" + field);
        ASSERT_TRUE(c) << field.toStdString();
        c->click();
    }
    static void dodaj(TfrmInheritAzuriranje* f) { f->dbnCommand->Button(nbInsert)->click(); }
    static void spremi(TfrmInheritAzuriranje* f) { f->dbnPC->Button(nbPost)->click(); }

    testsupport::ScriptedDialogs seam;
    QString ro;
    QPointer<QWidget> form;
};

} // namespace

TEST_F(Registri, EveryRegisterIsReachedThroughTheModulesEntryPoint) {
    FormRegistry registry;
    sales::registriraj(registry);
    for (const char* k : {"TfrmRadneOrganizacije", "TfrmPoslovneJedinice", "TfrmMaticniPoslovniPartneri",
                          "TfrmFakturiranjeRobaUsluge", "TfrmFakturiranjeProdajniCjenik"})
        EXPECT_TRUE(registry.hasForm(k)) << k;
}

TEST_F(Registri, BusinessUnitSavedWithItsEntityAndAScrambledCertificatePassword) {
    auto* f = otvori<sales::TfrmPoslovneJedinice>();
    dodaj(f);
    ASSERT_EQ(f->qMain->State(), ado::dsInsert);
    type("Naziv", "Test F  dućan");
    type("FiskalnaOznakaPJ", "pp-1");
    f->edtLozinkaCertifikata->setText("Tajna1");
    spremi(f);
    EXPECT_EQ(f->qMain->State(), ado::dsInsert);
    EXPECT_EQ(seam.lastText(),
              "Fiskalna oznaka poslovnog prostora može sadržavati samo slova slova (A-Z) i brojeve (0-9).");
    type("FiskalnaOznakaPJ", "PP1");
    spremi(f);
    ASSERT_EQ(f->qMain->State(), ado::dsBrowse);
    ado::TADOQuery q;
    q.SetConnection(&db());
    q.SQL.SetText("SELECT Naziv, RadnaOrganizacijaID, FisCertifikatPass, FisNoviEncodeDecodePass, "
                  "AutomatskaOdjavaTurista FROM FakturiranjePoslovneJedinice WHERE Naziv LIKE 'Test F%'");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("Naziv").AsString(), "Test F dućan");
    EXPECT_EQ(q.FieldByName("RadnaOrganizacijaID").AsString().toLower().remove('{').remove('}'),
              ro.toLower());
    EXPECT_NE(q.FieldByName("FisCertifikatPass").AsString(), "Tajna1");
    EXPECT_EQ(sales::OtkrijTajnu(q.FieldByName("FisCertifikatPass").AsString()), "Tajna1");
    EXPECT_TRUE(q.FieldByName("FisNoviEncodeDecodePass").AsBoolean());
    EXPECT_TRUE(q.FieldByName("AutomatskaOdjavaTurista").AsBoolean());
    EXPECT_EQ(f->edtLozinkaCertifikata->text(), "******");

    // Confirming the premises registration records the time; confirming again offers to cancel it.
    // The entity has no fiscalization control date: a notice, and the confirmation goes on.
    seam.answer(QMessageBox::Ok, "morate upisati datum kontrole fiskalizacije");
    seam.answer(QMessageBox::Yes, "Želite potvrditi prijavu poslovnog prostora?");
    f->chkBezFizickeAdrese->setChecked(true);
    type("FisOstaliTipPoslovnogProstora", "Internet trgovina");
    spremi(f);
    f->btnPoslovniProstorClick();
    EXPECT_FALSE(f->qMain->FieldByName("FisDatumVrijemeSlanja").IsNull());
    seam.answer(QMessageBox::Ok, "morate upisati datum kontrole fiskalizacije");
    seam.answer(QMessageBox::Yes, "Želite li poništiti prijavu?");
    f->btnPoslovniProstorClick();
    EXPECT_TRUE(f->qMain->FieldByName("FisDatumVrijemeSlanja").IsNull());
    EXPECT_EQ(seam.pendingAnswers(), 0);
}

TEST_F(Registri, PartnerOpensOnActivePartnersAndKeepsTheFtpPasswordScrambled) {
    db().Execute("INSERT INTO PoslovniPartneri (Naziv1, StatusNeaktivno) VALUES ('Test F stari', 1), ('Test "
                 "F novi', 0)");
    auto* f = otvori<sales::TfrmMaticniPoslovniPartneri>();
    EXPECT_FALSE(f->qMain->Locate("Naziv1", "Test F stari", {}));
    EXPECT_TRUE(f->qMain->Locate("Naziv1", "Test F novi", {}));
    EXPECT_EQ(f->lblFilter->text(), "Filter: (StatusNeaktivno = 0 OR StatusNeaktivno = NULL)");
    dodaj(f);
    type("Naziv1", "Test F Kupac&Co");
    type("KontaktOsoba", "Ana Anić");
    type("PorezniBroj", "12345678901");
    f->edtFTPLozinka->setText("ftp-tajna");
    spremi(f);
    EXPECT_EQ(f->qMain->State(), ado::dsInsert);
    EXPECT_TRUE(seam.lastText().startsWith("Neispravan OIB:"));
    type("PorezniBroj", "94577403194");
    spremi(f);
    ASSERT_EQ(f->qMain->State(), ado::dsBrowse);
    ado::TADOQuery q;
    q.SetConnection(&db());
    q.SQL.SetText(
        "SELECT Naziv1, Oznaka, eRacunKontaktOsoba, eRacunFTP_pass FROM PoslovniPartneri WHERE Naziv1 LIKE "
        "'Test F Kupac%'");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("Naziv1").AsString(), "Test F Kupac & Co");
    EXPECT_FALSE(q.FieldByName("Oznaka").AsString().isEmpty());
    EXPECT_EQ(q.FieldByName("eRacunKontaktOsoba").AsString(), "Ana Anić");
    EXPECT_EQ(sales::OtkrijTajnu(q.FieldByName("eRacunFTP_pass").AsString()), "ftp-tajna");
    EXPECT_NE(q.FieldByName("eRacunFTP_pass").AsString(), "ftp-tajna");
}

TEST_F(Registri, GoodsPricedWhileTypedAndCarriedIntoTheValidList) {
    const QString pj = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv) VALUES ('" +
                          ro + "', 'Test F prodaja')");
    db().Execute("UPDATE RadneOrganizacije SET ProdajaDefaultPoslovnaJedinicaID = '" + pj + "' WHERE ID = '" +
                 ro + "'");
    db().Execute(
        "DELETE FROM ValuteTecajevi WHERE Naziv LIKE 'TF%'; DELETE FROM Valute WHERE Naziv LIKE 'TF%'");
    const QString hrk =
        id("INSERT INTO Valute (Naziv, Oznaka, TroslovnaOznaka) VALUES ('TF kuna', 'kn', 'HRK')");
    const QString eur =
        id("INSERT INTO Valute (Naziv, Oznaka, TroslovnaOznaka) VALUES ('TF euro', '€', 'EUR')");
    db().Execute("INSERT INTO ValuteTecajevi (Naziv, ValutaID, OdDatuma, DoDatuma) VALUES ('TF kuna', '" +
                 hrk + "', '1994-05-30', '2022-12-31'), ('TF euro', '" + eur +
                 "', '2023-01-01', '2099-12-31')");
    const QString jm = id("INSERT INTO FakturiranjeJediniceMjere (Oznaka, Naziv) VALUES ('TFK', 'kom')");
    const QString kl = id("INSERT INTO FakturiranjeKlasifikatori (Naziv) VALUES ('Test F klasa')");
    const QString pdv = id("INSERT INTO PoreziNaDodanuVrijednostZaglavlja (Oznaka, Naziv, IzlazniPDV) VALUES "
                           "('TF25', 'PDV 25', 1)");
    db().Execute("INSERT INTO PoreziNaDodanuVrijednostStavke (ZaglavljeID, OdDatuma, Stopa) VALUES ('" + pdv +
                 "', '2013-01-01', 25)");
    auto* f = otvori<sales::TfrmFakturiranjeRobaUsluge>();
    f->Pretvorbe = {[](double x) { return x / 7.5345; }, [](double x) { return x * 7.5345; }};
    QStringList pitanja;
    f->Pitaj = [&pitanja](const QString& t) {
        pitanja << t;
        return true;
    };
    dodaj(f);
    ASSERT_EQ(f->qMain->State(), ado::dsInsert);
    type("Naziv", "Test F čaša");
    f->qMain->FieldByName("JedinicaMjereID").SetAsString(jm);
    f->qMain->FieldByName("KlasifikatorID").SetAsString(kl);
    f->qMain->FieldByName("PorezNaDodanuVrijednostID").SetAsString(pdv);
    f->qMain->FieldByName("CijenaEuro").SetAsFloat(10);
    EXPECT_DOUBLE_EQ(f->qMain->FieldByName("CijenaSPDVEuro").AsFloat(), 12.50);
    EXPECT_DOUBLE_EQ(f->qMain->FieldByName("Cijena").AsFloat(), 75.345);
    // The flags: inactive hides the article everywhere, the margin scheme clears the others.
    klikni("FiskalizacijaNePodlijezeOporezivanju");
    klikni("FiskalizacijaPosebanPostupakOporezivanjaMarze");
    EXPECT_FALSE(f->qMain->FieldByName("FiskalizacijaNePodlijezeOporezivanju").AsBoolean());
    klikni("StatusAktivnosti");
    EXPECT_TRUE(f->qMain->FieldByName("PrikazUPosBlagajni").AsBoolean());
    spremi(f);
    ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(db().ExecuteScalar("SELECT CijenaSPDVEuro FROM FakturiranjeRoba WHERE Naziv = 'Test F čaša'")
                  .toDouble(),
              12.5);
    // Today's home currency (euro) has no valid list of the default unit: one is created
    // and the price added when the user agrees.
    ASSERT_EQ(pitanja.size(), 1);
    EXPECT_EQ(
        pitanja[0],
        "Ne postoji cijena u Prodajnom EUR cjeniku.\r\nDa li želite dodati cijenu u Prodajni EUR cjenik?");
    EXPECT_EQ(db().ExecuteScalar(
                      "SELECT s.CijenaSPDV FROM FakturiranjeProdajniCjenikStavke s JOIN "
                      "FakturiranjeProdajniCjenikZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.Vazeci = 1 AND "
                      "z.PoslovnaJedinicaID = '" +
                      pj + "'")
                  .toDouble(),
              12.5);
    // Saved again with the same price: nothing is asked.
    f->dbnCommand->Button(nbEdit)->click();
    type("Naziv2", "staklena");
    spremi(f);
    EXPECT_EQ(pitanja.size(), 1);
}

TEST_F(Registri, PriceListHeaderCurrencyByDateAndItemPrices) {
    db().Execute(
        "DELETE FROM ValuteTecajevi WHERE Naziv LIKE 'TF%'; DELETE FROM Valute WHERE Naziv LIKE 'TF%'");
    const QString hrk =
        id("INSERT INTO Valute (Naziv, Oznaka, TroslovnaOznaka) VALUES ('TF kuna', 'kn', 'HRK')");
    const QString eur =
        id("INSERT INTO Valute (Naziv, Oznaka, TroslovnaOznaka) VALUES ('TF euro', '€', 'EUR')");
    db().Execute("INSERT INTO ValuteTecajevi (Naziv, ValutaID, OdDatuma, DoDatuma) VALUES ('TF kuna', '" +
                 hrk + "', '1994-05-30', '2022-12-31'), ('TF euro', '" + eur +
                 "', '2023-01-01', '2099-12-31')");
    const QString pdv =
        id("INSERT INTO PoreziNaDodanuVrijednostZaglavlja (Oznaka, Naziv) VALUES ('TF13', 'PDV 13')");
    db().Execute("INSERT INTO PoreziNaDodanuVrijednostStavke (ZaglavljeID, OdDatuma, Stopa) VALUES ('" + pdv +
                 "', '2013-01-01', 13)");
    const QString roba =
        id("INSERT INTO FakturiranjeRoba (Naziv, PorezNaDodanuVrijednostID) VALUES ('Test F sok', '" + pdv +
           "')");
    auto* f = otvori<sales::TfrmFakturiranjeProdajniCjenik>();
    dodaj(f);
    ASSERT_EQ(f->qMain->State(), ado::dsInsert);
    EXPECT_EQ(f->qMain->FieldByName("ValutaID").AsString().toLower().remove('{').remove('}'), eur.toLower());
    EXPECT_TRUE(f->qMain->FieldByName("Naziv").AsString().startsWith("Prodajni cjenik "));
    f->qMain->FieldByName("Datum").SetValue(QDateTime(QDate(2022, 6, 1), QTime(0, 0)));
    f->qMain->FieldByName("Naziv").SetAsString("Test F cjenik");
    spremi(f);
    EXPECT_EQ(f->qMain->State(), ado::dsInsert);
    EXPECT_EQ(seam.lastText(),
              "Ne možete nastaviti iz ovih razloga:\r\n- Cjenik do 31.12.2022. godine mora biti u "
              "Kunama.\r\n");
    f->qMain->FieldByName("Datum").SetValue(QDateTime(QDate(2024, 6, 1), QTime(0, 0)));
    spremi(f);
    ASSERT_EQ(f->qMain->State(), ado::dsBrowse);
    f->qStavke->Insert();
    f->qStavke->FieldByName("RobaID").SetAsString(roba);
    f->qStavke->FieldByName("NabavnaCijena").SetAsFloat(8);
    f->qStavke->FieldByName("Cijena").SetAsFloat(10);
    EXPECT_DOUBLE_EQ(f->qStavke->FieldByName("CijenaSPDV").AsFloat(), 11.30);
    EXPECT_DOUBLE_EQ(f->qStavke->FieldByName("RUC").AsFloat(), 2);
    f->qStavke->FieldByName("RUC").SetAsFloat(3);
    EXPECT_DOUBLE_EQ(f->qStavke->FieldByName("Cijena").AsFloat(), 11);
    EXPECT_DOUBLE_EQ(f->qStavke->FieldByName("CijenaSPDV").AsFloat(), 11.30);
    Guard([f] { f->qStavke->Post(); });
    EXPECT_EQ(db().ExecuteScalar("SELECT RedniBroj FROM FakturiranjeProdajniCjenikStavke WHERE RobaID = '" +
                                 roba + "'")
                  .toInt(),
              1);
}
