// The sales document form offscreen, on the test database: entry of an invoice, its numbers,
// closing, the rules that refuse, and the commands whose modules are not there yet.
#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"
#include "fiskal/FiskalnoBrojenje.h"
#include "fiskal/StatusKupcaUsluge.h"
#include "framework/TDBEdit.h"
#include "framework/TDBGrid.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmPorukaDaNeGrid.h"
#include "funkcije/IzborDjelatnikaZaFaksimil.h"
#include "funkcije/Korisnici.h"
#include "masterdata/TfrmFakturiranjeRobaUslugeDodaj.h"
#include "masterdata/TfrmFakturiranjeUgovorniCjenik.h"
#include "masterdata/TfrmFakturiranjeUgovorniRabati.h"
#include "masterdata/TfrmMaticniPoslovniPartneriDodaj.h"
#include "masterdata/TfrmPoslovneJedinice.h"
#include "masterdata/TfrmSkladisnoDokumenti.h"
#include "sales/cjenik/Modul.h"
#include "sales/cjenik/TfrmFakturiranjeFiltriraj.h"
#include "sales/cjenik/TfrmFakturiranjeUnosVrstePosla.h"
#include "sales/dokumenti/ProvjereNovogZaglavlja.h"
#include "sales/dokumenti/TfrmFakturiranjeGeneriranjeRacunaZaPredujam.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeUnosRabataUzStavke.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeUnosTecajaIValute.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeUnosUlazneKolicineZita.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeZakljuciViseDokumenata.h"
#include "sales/dokumenti/TfrmLOTBrojInic.h"

#include "documents/Modul.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "masterdata/Modul.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "sales/Modul.h"
#include "sales/TfrmFakturiranjePostavke.h"
#include "shell/ConstantValues.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/PostavkeUProzoru.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/TipkanjeUGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace framework;
using sales::dokumenti::TfrmFakturiranjeKnjizenje;

namespace {

// With WELMO_SCREENSHOT_DIR set, pictures of the form for docs/.
void slikaKnjizenje(QWidget& w, const QString& ime) {
    const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        w.resize(1280, 860);
        QApplication::processEvents();
        w.grab().save(dir + "/" + ime);
    }
}

// The uid of the clerk the tests sign in as (the suite's login): his settings rows, also where the
// owner writes them.
QString uidReferenta() {
    return "(SELECT uid FROM sysusers WHERE login = '" + testsupport::suiteParams().User + "')";
}

// The clerk's own sales settings typed into "Prodaja - Postavke" over his session and confirmed;
// the window's messages, empty when it saved them.
std::string postavkeProdaje(const std::vector<std::pair<QString, QVariant>>& polja) {
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    sales::TfrmFakturiranjePostavke f(nullptr, db());
    f.show();
    if (!testsupport::upisiUPostavke(f, polja))
        return "not typed";
    f.btnPotvrdi->click();
    return testsupport::porukeProzora(poruke);
}

// IDs as the data layer shows them: braced and upper case.
QString idKnjizenje(const QString& sql) {
    return "{" + db().ExecuteScalar(sql).toString().toUpper() + "}";
}

// The same for a row of the administration's code lists (the VAT calculation kinds), which the
// administrator keeps.
QString idAdministratora(const QString& sql) {
    return "{" + testsupport::connOwner().ExecuteScalar(sql).toString().toUpper() + "}";
}

class SalesDocumentForm : public ::testing::Test {
protected:
    QString ro, pj, racuni, ponude, partner, vijak, djelatnik, gotovina;
    QSet<QString> odbijeno;
    bool stroga = true;
    QMap<QString, QString> podaci; // further columns of the entity's row

    static void SetUpTestSuite() {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        // The goods register's price columns, in this suite's own database.
        testsupport::vlasnikVeze(db()).Execute(
            "ALTER TABLE FakturiranjeRoba ADD COLUMN IF NOT EXISTS Cijena numeric(19, 4), "
            "ADD COLUMN IF NOT EXISTS CijenaEuro numeric(19, 4), "
            "ADD COLUMN IF NOT EXISTS PostotakOsusenogZita double precision, "
            "ADD COLUMN IF NOT EXISTS KaloKodPovrata double precision");
        // The sales clerk writes sales documents: the sales module's "Dodavanje".
        testsupport::dajPravoModula("Prodaja", "Dodavanje");
    }
    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        testsupport::postaviNeutralneKuke();
        testsupport::vlasnikVeze(db()).Execute(
            "DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja; DELETE FROM "
            "FakturiranjeNamjene; DELETE FROM FakturiranjeDokumenti; "
            "DELETE FROM FakturiranjeKlaseDokumenata; DELETE FROM FakturiranjePostavke");
        ro = salestest::uViticama(
            testsupport::connOwner()
                .ExecuteScalar(
                    "INSERT INTO RadneOrganizacije (Naziv, ProdajaRokPlacanjaDana, USustavuPDVa) VALUES "
                    "('Trgovina d.o.o.', "
                    "'30', 1) "
                    "RETURNING ID")
                .toString());
        pj = idKnjizenje(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, FiskalnaOznakaPJ, "
            "Prodaja) VALUES ('" +
            ro + "', 'Centrala', 'C', 'PJ1', 1) RETURNING ID");
        const QString kr =
            idKnjizenje("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Računi') RETURNING ID");
        const QString kp =
            idKnjizenje("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Prodaja') RETURNING ID");
        racuni = idKnjizenje(
            "INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, Izlazni, FiskalnaOznakaBlagajne) VALUES "
            "('Računi', '" +
            kr + "', 1, '1') RETURNING ID");
        ponude = idKnjizenje("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID) VALUES ('Ponude', '" + kp +
                             "') RETURNING ID");
        db().Execute("INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) VALUES "
                     "('Neoporezivo', 0, 0), ('Porez je u cijeni', 1, 1), ('Porez nije u cijeni', 1, 0)");
        // The shipped 25 %.
        const QString pdv = salestest::uViticama(salestest::isporuceniRed(
            QStringLiteral("PoreziNaDodanuVrijednostZaglavlja"), QStringLiteral("Oznaka = 'PDV25'")));
        vijak = idKnjizenje(
            "INSERT INTO FakturiranjeRoba (Naziv, Cijena, CijenaEuro, PorezNaDodanuVrijednostID) VALUES "
            "('Vijak', 75.345, 10, '" +
            pdv + "') RETURNING ID");
        testsupport::vlasnikVeze(db()).Execute(
            "INSERT INTO FakturiranjeStanje (RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, "
            "Godina, Stanje) "
            "VALUES ('" +
            ro + "', '" + pj + "', '" + vijak + "', " + QString::number(QDate::currentDate().year()) +
            ", 100)");
        partner = idKnjizenje("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Kupac d.d.') RETURNING ID");
        djelatnik = idKnjizenje("INSERT INTO FakturiranjeDjelatnici (Ime) VALUES ('Ana') RETURNING ID");
        // The shipped payment method (the administration's code list).
        gotovina = idKnjizenje("SELECT ID FROM FakturiranjeNaciniPlacanja WHERE Oznaka = 'T'");

        auto& h = shellHooks();
        h.connMain = &db();
        h.ProvjeriPravoModula = [this](const QString&, const QString& pravo, bool poruka) {
            if (!odbijeno.contains(pravo))
                return true;
            if (poruka)
                ShowMessage(QStringLiteral("Niste ovlašteni."));
            return false;
        };
        h.OtvoreneForme = [this] { return QList<QWidget*>{form.data()}; };
        dokumentServisi().PodatakRadneOrganizacije = [this](const QString& kolona) -> QString {
            if (podaci.contains(kolona))
                return podaci.value(kolona);
            if (kolona == "ID")
                return ro;
            if (kolona == "ProdajaRokPlacanjaDana")
                return "30";
            if (kolona == "ProdajaDefaultPoslovnaJedinicaID")
                return pj;
            if (kolona == "PravnaOsoba")
                return "True";
            if (kolona == "RobnoNeProvjeravajOdlazakRobeUMinus")
                return stroga ? "False" : "True";
            return {};
        };
        dokumentServisi().Korisnik = [] { return QStringLiteral("ana"); };
    }

    void open() {
        framework::FormRegistry registar;
        masterdata::registriraj(registar);
        documents::registriraj(registar);
        sales::registriraj(registar);
        framework::FormArgs args;
        args.Modul = "Prodaja";
        ASSERT_TRUE(registar.hasForm("TfrmFakturiranjeKnjizenje"));
        form = qobject_cast<TfrmFakturiranjeKnjizenje*>(
            registar.create("TfrmFakturiranjeKnjizenje", nullptr, args));
        ASSERT_TRUE(form);
        form->show();
        QApplication::setActiveWindow(form);
        form->postaviVrstuDokumenta("Klasa = 'Računi'", "Računi", {});
    }
    void TearDown() override {
        if (form) {
            for (ado::TADOQuery* q : {form->qStavke, form->qZaglavlja})
                if (ado::InEditModes(q->State()))
                    Guard([&] { q->Cancel(); });
            delete form.data();
        }
        EXPECT_EQ(seam.pendingAnswers(), 0);
        testsupport::postaviNeutralneKuke();
    }
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        Guard([&] {
            int down = k;
            form->FormKeyDown(down, m);
            form->FormKeyUp(k, m);
        });
    }
    ado::TField& z(const char* f) { return form->qZaglavlja->FieldByName(f); }
    ado::TField& s(const char* f) { return form->qStavke->FieldByName(f); }
    void set(ado::TField& f, const QVariant& v) {
        Guard([&] { f.SetValue(v); });
    }
    // A header of the form's invoices with buyer, clerk and payment, saved.
    void noviRacun() {
        key(Qt::Key_Plus);
        ASSERT_EQ(form->qZaglavlja->State(), ado::dsInsert);
        set(z("PoslovniPartnerID"), partner);
        set(z("FakturiraID"), djelatnik);
        set(z("NacinPlacanjaID"), gotovina);
        key(Qt::Key_F12);
    }
    // The current line (already inserted) with goods or values, then saved.
    void stavka(double q, double c, double r, double v) {
        ASSERT_TRUE(ado::InEditModes(form->qStavke->State()));
        set(s("PorezNaDodanuVrijednostPosto"), v);
        set(s("IzlaznaCijena"), c);
        set(s("IzlazniRabatPosto"), r);
        set(s("IzlaznaKolicina"), q);
        key(Qt::Key_F12);
        ASSERT_EQ(form->qStavke->State(), ado::dsBrowse);
    }
    // The rights of the status control ("Postavke" and "KontrolaStatusaDokumenata") of the user, as
    // the screen reads them and as the database checks them.
    void kontrolaStatusa(bool da) {
        for (const char* pravo : {"Postavke", "KontrolaStatusaDokumenata"}) {
            if (da)
                testsupport::dajOpcePravo(pravo);
            else
                testsupport::oduzmiOpcePravo(pravo);
        }
        dokumentServisi().PravoKorisnika = [da](const QString& pravo) {
            return da && (pravo == "Postavke" || pravo == "KontrolaStatusaDokumenata")
                       ? QStringLiteral("True")
                       : QString();
        };
    }
    QVariant stored(const QString& col, const QString& zaglavlje) {
        return db().ExecuteScalar("SELECT " + col + " FROM FakturiranjeZaglavlja WHERE ID = '" + zaglavlje +
                                  "'");
    }

    testsupport::ScriptedDialogs seam;
    QPointer<TfrmFakturiranjeKnjizenje> form;
};

// The goods bring the unit's valid sales price list (the euro period of today), the partner's item
// discount of its discount group replacing the list's discount, and the list's purchase price; a
// price below it is refused when the entity refuses such sales.
TEST_F(SalesDocumentForm, GoodsTakeThePriceListAndASaleBelowThePurchasePriceIsRefused) {
    db().Execute("DELETE FROM FakturiranjeProdajniCjenikZaglavlja");
    const QString euro = salestest::uViticama(salestest::euro());
    const QString cjenik =
        idKnjizenje("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                    "PoslovnaJedinicaID, ValutaID, Datum, Vazeci) VALUES ('" +
                    ro + "', '" + pj + "', '" + euro + "', '2024-01-01', 1) RETURNING ID");
    db().Execute(
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, CijenaSPDV, "
        "NabavnaCijena, Rabat) VALUES ('" +
        cjenik + "', '" + vijak + "', 1, 8, 10, 7, 5)");
    const QString skupina = idKnjizenje(
        "INSERT INTO FakturiranjeRabatneSkupineZaglavlja (Naziv) VALUES ('Stalni kupci') RETURNING ID");
    db().Execute(
        "INSERT INTO FakturiranjeRabatneSkupineStavke (ZaglavljeID, OdDatuma, PopustUzStavku) VALUES ('" +
        skupina + "', '2024-01-01', 3)");
    db().Execute("INSERT INTO PoslovniPartneriUvjetiProdaje (PoslovniPartnerID, OdDatuma, RabatnaSkupinaID) "
                 "VALUES ('" +
                 partner + "', '2024-01-01', '" + skupina + "')");
    testsupport::connOwner().Execute(
        "UPDATE RadneOrganizacije SET OnemoguciProdajuIspodNabavneCijene = 1 WHERE ID = '" + ro + "'");
    open();
    noviRacun();
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    ASSERT_TRUE(ado::InEditModes(form->qStavke->State()));
    set(s("RobaID"), vijak);
    // 8,00 less 3 % = 7,76, with 25 % VAT 9,70.
    EXPECT_DOUBLE_EQ(s("IzlaznaCijena").AsFloat(), 8) << seam.lastText().toStdString();
    EXPECT_DOUBLE_EQ(s("IzlazniRabatPosto").AsFloat(), 3);
    EXPECT_DOUBLE_EQ(s("IzlaznaCijenaCjenik").AsFloat(), 8);
    EXPECT_DOUBLE_EQ(s("IzlazniIznos").AsFloat(), 9.7);
    set(s("IzlaznaKolicina"), 2);
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(db().ExecuteScalar("SELECT IzlaznaNabavnaCijena || '/' || IzlaznaNabavnaCijenaIznos FROM "
                                 "FakturiranjeStavke WHERE RobaID = '" +
                                 vijak + "'")
                  .toString(),
              "7.0000/14.0000");

    // 7,20 less 3 % is 6,98 a piece, below the purchase price of 7,00: refused, nothing written.
    key(Qt::Key_Plus);
    set(s("RobaID"), vijak);
    set(s("IzlaznaCijena"), 7.2);
    seam.allowUnscriptedNotices(true);
    key(Qt::Key_F12);
    EXPECT_TRUE(ado::InEditModes(form->qStavke->State()));
    EXPECT_EQ(seam.lastText(),
              "Nije dozvoljena prodaja ispod nabavne cijene.\r\nZa nastavak rada ispravite prodajnu cijenu.");
    EXPECT_EQ(db().ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeStavke").toInt(), 1);
    // 7,30 less 3 % is 7,08: saved.
    set(s("IzlaznaCijena"), 7.3);
    key(Qt::Key_F12);
    EXPECT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(db().ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeStavke").toInt(), 2);
}

// The line's purchase amount is the list's purchase price times the quantity, to the ten-thousandth
// and a half away from zero: 0,0169 x 2,5 = 0,04225, so 0,0423 (the product taken in floating point
// fell just below the half and gave 0,0422).
TEST_F(SalesDocumentForm, PurchaseAmountOfALineIsThePriceTimesTheQuantityRoundedExactly) {
    db().Execute("DELETE FROM FakturiranjeProdajniCjenikZaglavlja");
    const QString euro = salestest::uViticama(salestest::euro());
    const QString cjenik =
        idKnjizenje("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                    "PoslovnaJedinicaID, ValutaID, Datum, Vazeci) VALUES ('" +
                    ro + "', '" + pj + "', '" + euro + "', '2024-01-01', 1) RETURNING ID");
    db().Execute(
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, CijenaSPDV, "
        "NabavnaCijena, Rabat) VALUES ('" +
        cjenik + "', '" + vijak + "', 1, 0.05, 0.0625, 0.0169, 0)");
    open();
    noviRacun();
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    ASSERT_TRUE(ado::InEditModes(form->qStavke->State()));
    set(s("RobaID"), vijak);
    set(s("IzlaznaKolicina"), 2.5);
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(db().ExecuteScalar("SELECT IzlaznaNabavnaCijena || '/' || IzlaznaNabavnaCijenaIznos FROM "
                                 "FakturiranjeStavke WHERE RobaID = '" +
                                 vijak + "'")
                  .toString(),
              "0.0169/0.0423");
}

TEST_F(SalesDocumentForm, InvoiceWithThreeItemsIsNumberedTotalledAndClosed) {
    open();
    EXPECT_EQ(form->Caption().left(18), "Prodaja - Knjiženj");
    EXPECT_EQ(form->cmbPoslovnaJedinica->currentData().toString(), pj);
    noviRacun();
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString zaglavlje = z("ID").AsString();
    EXPECT_EQ(stored("Broj", zaglavlje).toInt(), 1);
    EXPECT_EQ(stored("PoslovniPartner", zaglavlje).toString(), "Kupac d.d.");
    // Due date from the entity's term, the unit and the provisional fiscal number.
    EXPECT_EQ(stored("Valuta", zaglavlje).toDate(), stored("Datum", zaglavlje).toDate().addDays(30));
    EXPECT_EQ("{" + stored("PoslovnaJedinicaID", zaglavlje).toString().toUpper() + "}", pj);
    EXPECT_EQ(stored("FiskalniBroj", zaglavlje).toInt(), 1);
    EXPECT_EQ(stored("Zakljucen", zaglavlje).toInt(), 0);

    // First line: the goods bring their euro price and VAT; three pieces.
    ASSERT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsStavke);
    ASSERT_TRUE(ado::InEditModes(form->qStavke->State()));
    set(s("RobaID"), vijak);
    EXPECT_DOUBLE_EQ(s("IzlaznaCijena").AsFloat(), 10) << seam.lastText().toStdString();
    EXPECT_DOUBLE_EQ(s("PorezNaDodanuVrijednostPosto").AsFloat(), 25);
    EXPECT_DOUBLE_EQ(s("IzlazniIznos").AsFloat(), 12.5);
    set(s("IzlaznaKolicina"), 3);
    EXPECT_DOUBLE_EQ(s("IzlazniIznos").AsFloat(), 37.5);
    slikaKnjizenje(*form, "prodaja-racun-unos-stavke.png");
    EXPECT_EQ(form->eCijenaSPDV->text(), "12,500000");
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    key(Qt::Key_Plus);
    stavka(2.5, 7.99, 10, 13); // 17.9775 -> 17.98 + 13 % VAT 2.34 = 20.32
    key(Qt::Key_Plus);
    stavka(-2, 4.2, 0, 5); // -8.82, a return line
    EXPECT_EQ(
        db().ExecuteScalar("SELECT string_agg(RedniBroj || ':' || IzlazniIznos || ':' || StanjeNabavno, ' ' "
                           "ORDER BY RedniBroj) FROM FakturiranjeStavke WHERE ZaglavljeID = '" +
                           zaglavlje + "'")
            .toString(),
        "1:37.5000:3.0000 2:20.3200:2.5000 3:-8.8200:-2.0000");
    EXPECT_EQ(stored("IznosUkupnoPotrazuje", zaglavlje).toString(), "49.0000");
    EXPECT_EQ(db().ExecuteScalar(
                      "SELECT RobaNaziv FROM FakturiranjeStavke WHERE RedniBroj = 1 AND ZaglavljeID = '" +
                      zaglavlje + "'")
                  .toString(),
              "Vijak");

    // Closing gives status Z and, under the 2026 rules, the final fiscal number with the closed
    // flag: the invoice is issued (its print no longer says "U PRIPREMI").
    form->btnZaglavljaClick();
    form->mnuZakljuciDokumentClick();
    EXPECT_EQ(z("StatusKnjizenja").AsString(), "Z");
    EXPECT_EQ(stored("Zakljucen", zaglavlje).toInt(), 1);
    EXPECT_EQ(stored("FiskalniBroj", zaglavlje).toInt(), 1);
    key(Qt::Key_F5);
    slikaKnjizenje(*form, "prodaja-racun-zaglavlja.png");
    form->mnuGenerirajFisBrojDatumIzdavanjaClick();
    EXPECT_EQ(seam.lastText(),
              "Dokument je već zaključen i već su mu postavljeni fiskalni broj i datum izdavanja!");

    // A closed document refuses new lines; with its status cleared (by a user with the rights of the
    // status control) the closed invoice still does.
    form->btnStavkeClick();
    key(Qt::Key_Plus);
    EXPECT_EQ(seam.lastText().toStdString(),
              "Ne možete ažurirati dokument jer je u međuvremenu zaključan.\r\nOsvježite podatke.");
    form->btnZaglavljaClick();
    kontrolaStatusa(true);
    form->PostaviStatusKnjizenja(QString());
    kontrolaStatusa(false);
    key(Qt::Key_F5);
    form->btnStavkeClick();
    key(Qt::Key_Plus);
    EXPECT_EQ(seam.lastText().toStdString(),
              "Ne možete dodati stavku jer je dokument u međuvremenu zaključen.");
    EXPECT_EQ(form->qStavke->State(), ado::dsBrowse);
}

// The register mark of the kind "Računi" written in the document kinds' register (the
// administrator's window) and saved; the message of a refused save, empty when it was saved.
QString oznakaVrsteURegistru(testsupport::ScriptedDialogs& seam, const QString& oznaka) {
    framework::FormRegistry registar;
    masterdata::registriraj(registar);
    framework::FormArgs args;
    args.Modul = "Prodaja";
    std::unique_ptr<QWidget> w(registar.create("TfrmSkladisnoDokumenti", nullptr, args));
    auto* f = qobject_cast<masterdata::TfrmSkladisnoDokumenti*>(w.get());
    if (!f)
        return "no register";
    f->show();
    if (!f->qMain->Locate("Naziv", QString::fromUtf8("Računi"), {}))
        return "no kind";
    f->dbnCommand->Button(framework::nbEdit)->click();
    auto* e = f->findChild<framework::TDBEdit*>("edtFiskalnaOznakaBlagajne");
    if (!e)
        return "no field";
    e->setFocus();
    e->selectAll();
    e->insert(oznaka);
    e->UpdateRecord();
    const int prije = seam.shown().size();
    f->dbnPC->Button(framework::nbPost)->click();
    if (f->qMain->State() == ado::dsBrowse)
        return {};
    const QString odbijeno =
        seam.shown().size() > prije ? seam.shown().at(prije).text : QStringLiteral("not saved");
    seam.answer(QMessageBox::No, "Želite spremiti promjene?");
    Guard([&] { f->qMain->Cancel(); });
    return odbijeno;
}

// The premises mark of the unit "Centrala" written in the units' register (the administrator's
// window) and saved; the message of a refused save, empty when it was saved.
QString oznakaJediniceURegistru(testsupport::ScriptedDialogs& seam, const QString& ro,
                                const QString& oznaka) {
    masterdata::TfrmPoslovneJedinice f(nullptr, "Prodaja", ro);
    f.RunCreate();
    f.show();
    if (!f.qMain->Locate("Naziv", "Centrala", {}))
        return "no unit";
    f.dbnCommand->Button(framework::nbEdit)->click();
    auto* e = f.findChild<framework::TDBEdit*>("edtFiskalnaOznakaPJ");
    if (!e)
        return "no field";
    e->setFocus();
    e->selectAll();
    e->insert(oznaka);
    e->UpdateRecord();
    const int prije = seam.shown().size();
    f.dbnPC->Button(framework::nbPost)->click();
    if (f.qMain->State() == ado::dsBrowse)
        return {};
    const QString odbijeno =
        seam.shown().size() > prije ? seam.shown().at(prije).text : QStringLiteral("not saved");
    seam.answer(QMessageBox::No, "Želite spremiti promjene?");
    Guard([&] { f.qMain->Cancel(); });
    return odbijeno;
}

// An invoice keeps the number it is issued with. Its kind without a register mark, the close is
// refused with every missing mark named and who sets it: the invoice stays open and is given no
// number. With the mark it is closed once as 1-PJ1-7 (number 1, premises PJ1,
// register 7); the mark its number carries can no longer be changed, and the number stays.
TEST_F(SalesDocumentForm, AnInvoiceIsClosedOnlyWithTheNumberItKeeps) {
    // The invoices' class, as a new installation ships it, is one of the sales module's.
    db().Execute("UPDATE FakturiranjeKlaseDokumenata SET Prodaja = 1 WHERE Naziv = 'Računi'");
    open();
    ASSERT_EQ(oznakaVrsteURegistru(seam, ""), "");
    noviRacun();
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    stavka(1, 10, 0, 25);
    const QString zaglavlje = z("ID").AsString();
    form->btnZaglavljaClick();
    form->mnuZakljuciDokumentClick();
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("Dokument nije zaključen i nije mu dodijeljen broj: broj računa (broj-oznaka "
                                "prostora-oznaka blagajne) traži podatke koji nisu postavljeni:\r\n\r\n"
                                "- fiskalna oznaka blagajne vrste dokumenta \"Računi\"\r\n\r\n"
                                "Te podatke postavlja administrator programa."));
    EXPECT_NE(z("StatusKnjizenja").AsString(), "Z");
    EXPECT_EQ(stored("Zakljucen", zaglavlje).toInt(), 0);
    EXPECT_EQ(fiskal::DohvatiBrojRacunaZaIspis(db(), zaglavlje, QDate::currentDate()), "")
        << "no number without the mark";
    // The generating command refuses alike.
    form->mnuGenerirajFisBrojDatumIzdavanjaClick();
    EXPECT_TRUE(
        seam.lastText().startsWith(QString::fromUtf8("Dokument nije zaključen i nije mu dodijeljen broj")));
    EXPECT_EQ(stored("Zakljucen", zaglavlje).toInt(), 0);

    ASSERT_EQ(oznakaVrsteURegistru(seam, "7"), "");
    key(Qt::Key_F5);
    form->mnuZakljuciDokumentClick();
    EXPECT_EQ(z("StatusKnjizenja").AsString(), "Z") << seam.lastText().toStdString();
    EXPECT_EQ(stored("Zakljucen", zaglavlje).toInt(), 1);
    EXPECT_EQ(stored("FiskalniBroj", zaglavlje).toInt(), 1);
    EXPECT_EQ(fiskal::DohvatiBrojRacunaZaIspis(db(), zaglavlje, QDate::currentDate()), "1-PJ1-7");

    // The kind changed afterwards: another mark is refused, the same one saves.
    EXPECT_EQ(
        oznakaVrsteURegistru(seam, "8"),
        QString::fromUtf8("Fiskalna oznaka blagajne ne može se promijeniti: s postojećom oznakom već su "
                          "izdani računi ove vrste dokumenta, a broj izdanog računa se ne mijenja."));
    EXPECT_EQ(oznakaVrsteURegistru(seam, "7"), "");
    EXPECT_EQ(fiskal::DohvatiBrojRacunaZaIspis(db(), zaglavlje, QDate::currentDate()), "1-PJ1-7");
    EXPECT_EQ(stored("FiskalniBroj", zaglavlje).toInt(), 1);
}

// The unit's premises mark is held as the kind's is: while its invoices are open it may change;
// once one is issued as 1-PJ1-1 (number 1, premises PJ1, register 1) another mark is refused with
// the reason, the same one saves, and the issued number stays.
TEST_F(SalesDocumentForm, TheUnitsPremisesMarkStaysOnceAnInvoiceIsIssuedUnderIt) {
    db().Execute("UPDATE FakturiranjeKlaseDokumenata SET Prodaja = 1 WHERE Naziv = 'Računi'");
    open();
    noviRacun();
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    stavka(1, 10, 0, 25);
    const QString zaglavlje = z("ID").AsString();
    form->btnZaglavljaClick();
    EXPECT_EQ(oznakaJediniceURegistru(seam, ro, "PJ3"), "");
    EXPECT_EQ(oznakaJediniceURegistru(seam, ro, "PJ1"), "");
    key(Qt::Key_F5);
    form->mnuZakljuciDokumentClick();
    ASSERT_EQ(stored("Zakljucen", zaglavlje).toInt(), 1) << seam.lastText().toStdString();
    EXPECT_EQ(fiskal::DohvatiBrojRacunaZaIspis(db(), zaglavlje, QDate::currentDate()), "1-PJ1-1");
    for (const char* druga : {"PJ2", "pj1", ""})
        EXPECT_EQ(
            oznakaJediniceURegistru(seam, ro, druga),
            QString::fromUtf8("Oznaka poslovnog prostora ne može se promijeniti: s postojećom oznakom već "
                              "su izdani računi ove poslovne jedinice, a broj izdanog računa se ne "
                              "mijenja."))
            << druga;
    EXPECT_EQ(oznakaJediniceURegistru(seam, ro, "PJ1"), "");
    EXPECT_EQ(stored("FiskalniBroj", zaglavlje).toInt(), 1);
    EXPECT_EQ(fiskal::DohvatiBrojRacunaZaIspis(db(), zaglavlje, QDate::currentDate()), "1-PJ1-1");
}

// "Zaključi više dokumenata" issues the open invoices as the close of one does: while the kind
// lacks its register mark the whole command is refused with that close's message and no invoice
// is closed or numbered; with the mark 7 (premises PJ1) the two invoices of the day are closed
// as 1-PJ1-7 and 2-PJ1-7, in the order they were written, and take the status "Z".
TEST_F(SalesDocumentForm, ClosingSeveralInvoicesNumbersEachOrRefusesThemAll) {
    db().Execute("UPDATE FakturiranjeKlaseDokumenata SET Prodaja = 1 WHERE Naziv = 'Računi'");
    open();
    ASSERT_EQ(oznakaVrsteURegistru(seam, ""), "");
    QStringList racuniDana;
    for (int i = 0; i < 2; ++i) {
        noviRacun();
        ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
        stavka(1, 10 + i, 0, 25);
        racuniDana << z("ID").AsString();
        form->btnZaglavljaClick();
    }
    // The base form's command opens the dialog the sales module registers, as the session wires it.
    framework::FormRegistry dijalozi;
    sales::registriraj(dijalozi);
    dokumentServisi().OtvoriDijalog = [&](TfrmInheritZaglavljaStavke& f, const QString& ime, double iznos) {
        return dijalozi.runDocumentDialog(ime, f, iznos);
    };
    const auto zakljuciVise = [&] {
        seam.onShownDialog([](QDialog& d) {
            dynamic_cast<sales::dokumenti::TfrmFakturiranjeKnjizenjeZakljuciViseDokumenata&>(d)
                .btnPrikazi->click();
        });
        form->mnuZakljucViseDokumenataClick();
    };
    zakljuciVise();
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("Dokument nije zaključen i nije mu dodijeljen broj: broj računa (broj-oznaka "
                                "prostora-oznaka blagajne) traži podatke koji nisu postavljeni:\r\n\r\n"
                                "- fiskalna oznaka blagajne vrste dokumenta \"Računi\"\r\n\r\n"
                                "Te podatke postavlja administrator programa."));
    for (const QString& r : racuniDana) {
        EXPECT_EQ(stored("Zakljucen", r).toInt(), 0);
        EXPECT_TRUE(stored("StatusKnjizenjaID", r).isNull());
        EXPECT_EQ(fiskal::DohvatiBrojRacunaZaIspis(db(), r, QDate::currentDate()), "");
    }

    ASSERT_EQ(oznakaVrsteURegistru(seam, "7"), "");
    key(Qt::Key_F5);
    zakljuciVise();
    EXPECT_EQ(seam.lastText(), "Status knjiženja postavljen je za 2/2 dokumenata");
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stored("Zakljucen", racuniDana[i]).toInt(), 1);
        EXPECT_EQ(stored("FiskalniBroj", racuniDana[i]).toInt(), i + 1);
        EXPECT_EQ(fiskal::DohvatiBrojRacunaZaIspis(db(), racuniDana[i], QDate::currentDate()),
                  QString("%1-PJ1-7").arg(i + 1));
        EXPECT_EQ(
            db().ExecuteScalar("SELECT s.Oznaka FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja s ON "
                               "s.ID = z.StatusKnjizenjaID WHERE z.ID = '" +
                               racuniDana[i] + "'")
                .toString(),
            "Z");
    }
}

// On a window of a 1000-pixel screen's work area the header being written asks for no more
// height than the window has: its entry panel scrolls, and the buttons of the headers and,
// after the header, of the lines stay on the screen.
TEST_F(SalesDocumentForm, AHeaderBeingWrittenFitsTheWindowAndTheLinesKeepTheirButtons) {
    open();
    form->resize(1280, 772);
    key(Qt::Key_Plus);
    QApplication::processEvents();
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    EXPECT_LE(form->minimumSizeHint().height(), 772);
    EXPECT_FALSE(form->btnStavke->visibleRegion().isEmpty());
    set(z("PoslovniPartnerID"), partner);
    set(z("FakturiraID"), djelatnik);
    set(z("NacinPlacanjaID"), gotovina);
    key(Qt::Key_F12);
    set(s("RobaID"), vijak);
    key(Qt::Key_F12);
    QApplication::processEvents();
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_LE(form->minimumSizeHint().height(), 772);
    EXPECT_FALSE(form->btnZaglavlja->visibleRegion().isEmpty());
}

// A closed invoice keeps its status against a user without the rights of the status control, by
// the menu and by Shift+Ctrl+X alike: the database holds it. With the rights the menu clears it.
TEST_F(SalesDocumentForm, AClosedInvoiceIsReopenedOnlyByTheStatusControl) {
    open();
    noviRacun();
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    stavka(1, 10, 0, 25);
    const QString zaglavlje = z("ID").AsString();
    form->btnZaglavljaClick();
    form->mnuZakljuciDokumentClick();
    ASSERT_EQ(z("StatusKnjizenja").AsString(), "Z");
    const auto oznaka = [&] {
        return db()
            .ExecuteScalar("SELECT coalesce(s.Oznaka::text, '-') FROM FakturiranjeZaglavlja z LEFT JOIN "
                           "StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID WHERE z.ID = '" +
                           zaglavlje + "'")
            .toString();
    };
    kontrolaStatusa(false);
    form->mnuPonistiStatusDokumentaClick();
    EXPECT_EQ(seam.lastText(),
              "Nemate potrebna prava: nedostaje \"Ažuriranje postavki\" i \"Kontrola statusa "
              "dokumenata\" (Program -> Korisnici, dodjeljuje administrator).");
    EXPECT_EQ(oznaka(), "Z");
    key(Qt::Key_X, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(seam.lastText().contains("Dokument se ne može mijenjati jer je zaključen."))
        << seam.lastText().toStdString();
    EXPECT_EQ(oznaka(), "Z");
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsBrowse);

    kontrolaStatusa(true);
    form->mnuPonistiStatusDokumentaClick();
    kontrolaStatusa(false);
    EXPECT_EQ(oznaka(), "-");
    EXPECT_TRUE(z("StatusKnjizenja").AsString().isEmpty());
}

// The status control is a job of a user who may only open and look at sales: with its general
// rights the menu clears a closed invoice's status and a reserved one's alike, though he writes
// no sales document otherwise.
TEST_F(SalesDocumentForm, TheStatusControlOfAViewOnlyUserClearsAClosedAndAReservedStatus) {
    open();
    noviRacun();
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    stavka(1, 10, 0, 25);
    const QString zaglavlje = z("ID").AsString();
    form->btnZaglavljaClick();
    const auto oznaka = [&] {
        return db()
            .ExecuteScalar("SELECT coalesce(s.Oznaka::text, '-') FROM FakturiranjeZaglavlja z LEFT JOIN "
                           "StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID WHERE z.ID = '" +
                           zaglavlje + "'")
            .toString();
    };
    // The users screen's routine sets the clerk's sales rights.
    const auto pravoProdaje = [&](const char* operacija, bool da) {
        testsupport::postaviPravoModula("Prodaja", QLatin1String(operacija), da);
    };
    const auto samoPregled = [&](bool da) {
        for (const char* pisanje : {"Dodavanje", "Izmjena", "Brisanje"})
            pravoProdaje(pisanje, !da);
        pravoProdaje("Pristup", da);
        pravoProdaje("Pregled", da);
    };
    const auto vrati = qScopeGuard([&] {
        samoPregled(false);
        kontrolaStatusa(false);
    });
    const struct {
        const char* oznaka;
        std::function<void()> postavi;
    } slucajevi[] = {
        {"Z", [&] { form->mnuZakljuciDokumentClick(); }},
        {"R", [&] { form->mnuRezervirajDokumentClick(); }},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.oznaka);
        samoPregled(false);
        c.postavi();
        ASSERT_EQ(oznaka(), c.oznaka) << seam.lastText().toStdString();
        samoPregled(true);
        // Without the control's path nothing of his is written.
        kontrolaStatusa(true);
        EXPECT_THROW(db().Execute("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = NULL WHERE ID = '" +
                                  zaglavlje + "'"),
                     ado::EDatabaseError);
        form->mnuPonistiStatusDokumentaClick();
        EXPECT_EQ(oznaka(), "-") << seam.lastText().toStdString();
    }
}

// "Zaključi" of a user who may only open and look at sales: the form tells him he has no right
// and sends nothing, the invoice stays open; with a write right of sales (any of the three) it
// closes, as the database lets it.
TEST_F(SalesDocumentForm, AViewOnlyUserIsToldHeMayNotCloseADocument) {
    open();
    noviRacun();
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    stavka(1, 10, 0, 25);
    const QString zaglavlje = z("ID").AsString();
    form->btnZaglavljaClick();
    const auto oznaka = [&] {
        return db()
            .ExecuteScalar("SELECT coalesce(s.Oznaka::text, '-') FROM FakturiranjeZaglavlja z LEFT JOIN "
                           "StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID WHERE z.ID = '" +
                           zaglavlje + "'")
            .toString();
    };
    // The rights as the users screen's routine sets them, and as the form reads them.
    const QStringList pisanje{"Dodavanje", "Izmjena", "Brisanje"};
    const auto prava = [&](const QStringList& ima) {
        odbijeno.clear();
        for (const char* o : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"}) {
            const QString operacija = QString::fromLatin1(o);
            const bool da = ima.contains(operacija);
            testsupport::postaviPravoModula("Prodaja", operacija, da);
            if (!da)
                odbijeno.insert(operacija);
        }
    };
    seam.allowUnscriptedNotices(true);
    const auto vrati = qScopeGuard([&] {
        prava(pisanje);
        kontrolaStatusa(false);
    });
    const struct {
        const char* sto;
        QStringList ima;
        const char* poruka; // the last message shown, "" for none
        const char* status;
    } slucajevi[] = {
        {"opened and looked at only", {"Pristup", "Pregled"}, "Niste ovlašteni.", "-"},
        {"looked at only", {"Pregled"}, "Niste ovlašteni.", "-"},
        {"adds", {"Pristup", "Dodavanje"}, "", "Z"},
        {"changes", {"Pristup", "Izmjena"}, "", "Z"},
        {"deletes", {"Pristup", "Brisanje"}, "", "Z"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.sto);
        // The status control reopens the invoice the case before closed.
        prava({"Dodavanje"});
        kontrolaStatusa(true);
        form->PostaviStatusKnjizenja(QString());
        kontrolaStatusa(false);
        ASSERT_EQ(oznaka(), "-");
        prava(c.ima);
        seam.clear();
        seam.allowUnscriptedNotices(true);
        form->btnKnjizi->setText("Zaključi");
        EXPECT_NO_THROW(form->btnKnjizi->click());
        EXPECT_EQ(seam.lastText(), QString::fromUtf8(c.poruka));
        EXPECT_EQ(oznaka(), c.status);
        EXPECT_EQ(form->btnKnjizi->text(), QString(c.status) == "Z" ? "Knjiži" : "Zaključi");
    }
}

// Under the additional status control the menu asks for the user's identification, which the
// server compares with the digest the users screen stored: without one nothing passes (an empty
// answer used to), a wrong answer or one in another case leaves the status, the right one clears it.
TEST_F(SalesDocumentForm, TheAdditionalStatusControlClearsTheStatusOnlyForTheUsersIdentification) {
    open();
    noviRacun();
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    stavka(1, 10, 0, 25);
    const QString zaglavlje = z("ID").AsString();
    form->btnZaglavljaClick();
    form->mnuZakljuciDokumentClick();
    ASSERT_EQ(z("StatusKnjizenja").AsString(), "Z");
    kontrolaStatusa(true);
    testsupport::dajOpcePravo("DodatnaKontrolaStatusaDokumenata");
    dokumentServisi().PravoKorisnika = [](const QString& pravo) {
        return pravo == "Postavke" || pravo == "KontrolaStatusaDokumenata" ||
                       pravo == "DodatnaKontrolaStatusaDokumenata"
                   ? QStringLiteral("True")
                   : QString();
    };
    const QString uid =
        db().ExecuteScalar("SELECT uid FROM sysusers WHERE login = '" + testsupport::suiteParams().User + "'")
            .toString();
    struct Slucaj {
        const char* identifikacija; // as the administrator set it; empty: none
        const char* odgovor;        // typed into "IDENTIFIKACIJA"
        bool ponisteno;
    };
    for (const Slucaj& c : {Slucaj{"", "", false}, Slucaj{"", "0", false}, Slucaj{"Tajna-7", "", false},
                            Slucaj{"Tajna-7", "tajna-7", false}, Slucaj{"Tajna-7", "Tajna-7", true}}) {
        SCOPED_TRACE(std::string(c.identifikacija) + " / " + c.odgovor);
        // The administrator's screen sends the digest.
        testsupport::vlasnikVeze(db()).Execute(
            "SELECT PostaviIdentifikacijuStatusaKorisnika(" + uid + ", '" +
            funkcije::SazetakIdentifikacije(QString::fromUtf8(c.identifikacija)) + "')");
        QString pitanje;
        seam.onDialog([&](QDialog& d) {
            pitanje = d.windowTitle();
            auto* unos = d.findChild<QLineEdit*>();
            EXPECT_TRUE(unos);
            if (unos) {
                EXPECT_EQ(unos->echoMode(), QLineEdit::Password);
                unos->setText(QString::fromUtf8(c.odgovor));
            }
            return int(QDialog::Accepted);
        });
        const qsizetype prije = seam.shown().size();
        form->mnuPonistiStatusDokumentaClick();
        EXPECT_EQ(pitanje, "IDENTIFIKACIJA");
        bool odbijeno = false;
        for (qsizetype i = prije; i < seam.shown().size(); ++i)
            odbijeno = odbijeno || seam.shown()[i].text == "Identifikacija nije korektna.";
        EXPECT_EQ(odbijeno, !c.ponisteno);
        EXPECT_EQ(stored("(StatusKnjizenjaID IS NULL)::integer", zaglavlje).toInt() == 1, c.ponisteno);
    }
    // The stored identification is a digest, never the typed text.
    EXPECT_EQ(db().ExecuteScalar("SELECT count(*) FROM Prava WHERE UserID = " + uid +
                                 " AND IdentifikacijaKodPromjeneStatusaDokumenta LIKE '$2%' AND "
                                 "IdentifikacijaKodPromjeneStatusaDokumenta <> 'Tajna-7'")
                  .toInt(),
              1);
    kontrolaStatusa(false);
}

TEST_F(SalesDocumentForm, SecondHeaderTakesTheNextNumberAndADuplicateIsRefused) {
    open();
    noviRacun();
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse);
    Guard([&] { form->qStavke->Cancel(); });
    form->btnZaglavljaClick();
    key(Qt::Key_Plus);
    EXPECT_EQ(z("Broj").AsInteger(), 2);
    set(z("PoslovniPartnerID"), partner);
    set(z("FakturiraID"), djelatnik);
    set(z("NacinPlacanjaID"), gotovina);
    set(z("Broj"), 1);
    key(Qt::Key_F12);
    EXPECT_EQ(seam.lastText().toStdString(), "Već postoji zaglavlje s tim brojem.");
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    set(z("Broj"), 2);
    set(z("FakturiraID"), QVariant());
    key(Qt::Key_F12);
    EXPECT_TRUE(
        seam.lastText().startsWith("Niste izabrali djelatnika.\r\nDjelatnike koji izdaju račune upisuje "
                                   "administrator"))
        << seam.lastText().toStdString();
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsInsert);
}

// A new entity without a selling unit has no unit to choose: a clerk adding an invoice is told what
// is missing and that the administrator sets it; a user with the right to the important data is told
// where he enters it. Nothing is written either way.
TEST_F(SalesDocumentForm, WithoutASellingUnitAnInvoiceIsRefusedNamingWhoSetsIt) {
    testsupport::vlasnikVeze(db()).Execute("UPDATE FakturiranjePoslovneJedinice SET Prodaja = 0");
    open();
    ASSERT_EQ(form->cmbPoslovnaJedinica->count(), 1);
    const auto vrati =
        qScopeGuard([] { testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci")); });
    const struct {
        bool pravo;
        const char* poruka;
    } slucajevi[] = {
        {false,
         "Dokument se ne može dodati jer poslovni subjekt nema:\r\n\r\n- poslovnu jedinicu s označenom "
         "prodajom\r\n\r\nTe podatke postavlja administrator programa."},
        {true, "Poslovni subjekt nema poslovnu jedinicu s označenom prodajom: upišite je u Prodaja > Matični "
               "podaci > Poslovne jedinice, polje \"Prodaja\"."},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.pravo ? "with the right" : "clerk");
        if (c.pravo)
            testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        else
            testsupport::oduzmiOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        form->btnZaglavljaClick();
        key(Qt::Key_Plus);
        EXPECT_EQ(seam.lastText(), QString::fromUtf8(c.poruka));
        EXPECT_EQ(form->qZaglavlja->State(), ado::dsBrowse);
        EXPECT_EQ(db().ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeZaglavlja").toInt(), 0);
    }
}

TEST_F(SalesDocumentForm, AnotherUsersChangeAndAMissingRightAreRefused) {
    open();
    noviRacun();
    stavka(1, 10, 0, 25);
    const QString zaglavlje = z("ID").AsString();
    // Another workstation saves the same document meanwhile: this one may not change its lines.
    auto drugi = testsupport::newConnection();
    drugi->Execute("UPDATE FakturiranjeZaglavlja SET Napomena = 'drugi', UpdateTime = clock_timestamp() "
                   "WHERE ID = '" +
                   zaglavlje + "'");
    key(Qt::Key_Asterisk, Qt::KeypadModifier);
    EXPECT_EQ(seam.lastText().toStdString(),
              "Ne možete ažurirati podatke jer su u međuvremenu mijenjani.\r\nOsvježite podatke.");
    EXPECT_EQ(form->qStavke->State(), ado::dsBrowse);
    form->btnZaglavljaClick();
    key(Qt::Key_F5);

    odbijeno << "Dodavanje";
    key(Qt::Key_Plus);
    EXPECT_EQ(seam.lastText().toStdString(), "Niste ovlašteni.");
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsBrowse);
    EXPECT_EQ(db().ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeZaglavlja").toInt(), 1);
}

TEST_F(SalesDocumentForm, TypedGrossPriceAndPurposeSwitchRecomputeTheLine) {
    open();
    noviRacun();
    ASSERT_TRUE(ado::InEditModes(form->qStavke->State()));
    set(s("PorezNaDodanuVrijednostPosto"), 25);
    set(s("IzlaznaKolicina"), 2);
    form->eCijenaSPDV->setText("12,50");
    Guard([&] { form->eCijenaSPDVExit(); });
    EXPECT_DOUBLE_EQ(s("IzlaznaCijena").AsFloat(), 10);
    EXPECT_DOUBLE_EQ(s("IzlazniIznos").AsFloat(), 25);
    EXPECT_EQ(form->ePDVIznos->text(), "5,0000");
    form->rbNamjenaClick(true, true);
    EXPECT_DOUBLE_EQ(s("IzlaznaCijena").AsFloat(), 12.5);
    EXPECT_DOUBLE_EQ(s("IzlazniIznos").AsFloat(), 25);
    form->rbNamjenaClick(false, true);
    EXPECT_DOUBLE_EQ(s("IzlaznaCijena").AsFloat(), 10);
    // Without a VAT treatment on the header the switch to untaxed asks first; No keeps the purpose.
    seam.answer(QMessageBox::No, "Želite inicijalizirati stavku s porezom od 0% ?");
    form->rbNamjenaClick(false, false);
    EXPECT_DOUBLE_EQ(s("PorezNaDodanuVrijednostPosto").AsFloat(), 25);
    EXPECT_TRUE(form->rbNamjenaPorezNijeUCijeni->isChecked());
    seam.answer(QMessageBox::Yes, "Želite inicijalizirati stavku s porezom od 0% ?");
    form->rbNamjenaClick(false, false);
    EXPECT_DOUBLE_EQ(s("PorezNaDodanuVrijednostPosto").AsFloat(), 0);
    EXPECT_DOUBLE_EQ(s("IzlazniIznos").AsFloat(), 20); // 2 x 10 without VAT
    form->rbNamjenaClick(false, true);
    set(s("PorezNaDodanuVrijednostPosto"), 25);
    set(s("IzlaznaKolicina"), 2);
    // A typed amount in price mode gives the price back.
    set(s("IzlazniIznos"), 50);
    EXPECT_DOUBLE_EQ(s("IzlaznaCijena").AsFloat(), 20);
    // Text that is not a number stops the rule with the conversion error.
    form->eCijenaSPDV->setText("dvanaest");
    Guard([&] { form->eCijenaSPDVExit(); });
    EXPECT_DOUBLE_EQ(s("IzlaznaCijena").AsFloat(), 20);
}

// The three computed price fields show the line rounded to their decimals: passing through one
// leaves the line as it is, typing into it computes the line from the typed value.
TEST_F(SalesDocumentForm, PassingThroughThePriceFieldsKeepsTheRebateTypingComputesIt) {
    open();
    noviRacun();
    ASSERT_TRUE(ado::InEditModes(form->qStavke->State()));
    set(s("PorezNaDodanuVrijednostPosto"), 25);
    set(s("IzlaznaCijena"), 12.345678);
    set(s("IzlazniRabatPosto"), 10);
    set(s("IzlaznaKolicina"), 2);
    // 12,345678 less 10 % is 11,1111102, shown as 11,111110; read back it is 10,0000016 %.
    EXPECT_EQ(form->eCijenaSRabatom->text(), "11,111110");
    for (QLineEdit* e : {form->eCijenaSPDV, form->eCijenaSRabatom, form->eCijenaSRabatomIznos}) {
        emit e->editingFinished();
        EXPECT_DOUBLE_EQ(s("IzlazniRabatPosto").AsFloat(), 10) << e->objectName().toStdString();
        EXPECT_DOUBLE_EQ(s("IzlaznaCijena").AsFloat(), 12.345678) << e->objectName().toStdString();
    }
    // Typed: 11,00 of 12,345678 is a rebate of 1,345678 / 12,345678 = 10,8999927 %.
    form->eCijenaSRabatom->selectAll();
    QTest::keyClicks(form->eCijenaSRabatom, "11,00");
    emit form->eCijenaSRabatom->editingFinished();
    EXPECT_NEAR(s("IzlazniRabatPosto").AsFloat(), 10.8999927, 1e-6);
    EXPECT_DOUBLE_EQ(s("IzlaznaCijena").AsFloat(), 12.345678);
}

// The user leaves a computed price field by Tab or Enter. Untouched, the line stays as it was
// written, in a unit with net prices and in one that keeps gross prices on 2 decimals; a typed
// value gives the rebate, or on a line without rebate the price. Worked by hand for 12,345679 a
// piece, 2 pieces, VAT 25 %. Net unit, the line to the cent: 10 % off is 22,22 (24,69 undiscounted,
// so 2,47 rebate), VAT 5,56, 27,78; shown 11,111111 a piece (read back 10,00000081 %) and
// 13,888889 with VAT (read back 9,99999919 %). 33,33 % off: 16,46, VAT 4,12, 20,58; 8,230864 a
// piece (read back 33,33000153 %). No rebate: 24,69, VAT 6,17, 30,86, the gross 15,432099 read
// back as a price 12,3456792. Gross unit: 13,89 and 15,43 with VAT make 27,78 and 30,86, 22,224
// and 24,688 without VAT; the rebate is 2 x 15,43 / 1,25 = 24,688 less 22,224; read back, 13,89
// is 9,992800 % and 15,43 a price of 12,344. Typed: 11,00 a piece is 1,345679 / 12,345679 =
// 10,8999999 % off (22,00, VAT 5,50); 20,00 for both 18,9999999 % (20,00, VAT 5,00); 14,00 with VAT
// in the gross unit (11,20 net) 9,2799999 %; 11,00 on a line without rebate is the price.
TEST_F(SalesDocumentForm, LeavingAPriceFieldUntypedKeepsTheLineATypedValueComputesIt) {
    const struct {
        bool bruto; // the unit keeps its sales prices with VAT
        double rabat;
        const char* polje; // the field left
        const char* upis;  // typed over its text; empty: only passed through
        Qt::Key izlaz;
        const char *cijenaSRabatom, *cijenaSPDV, *pdvIznos; // shown afterwards
        const char* spremljeno;   // the saved rebate %, price, amount and rebate amount
        bool enterKaoTab = false; // the user's setting: Enter moves on as Tab does
    } slucajevi[] = {
        {false, 10, "eCijenaSRabatom", "", Qt::Key_Tab, "11,111111", "13,888889", "5,5600",
         "10.000000|12.345679|27.7800|2.4700"},
        {false, 10, "eCijenaSRabatomIznos", "", Qt::Key_Return, "11,111111", "13,888889", "5,5600",
         "10.000000|12.345679|27.7800|2.4700"},
        {false, 10, "eCijenaSPDV", "", Qt::Key_Tab, "11,111111", "13,888889", "5,5600",
         "10.000000|12.345679|27.7800|2.4700"},
        {false, 10, "edtIzlazniRabatCijena", "", Qt::Key_Tab, "11,111111", "13,888889", "5,5600",
         "10.000000|12.345679|27.7800|2.4700"},
        {false, 33.33, "eCijenaSRabatom", "", Qt::Key_Return, "8,230864", "10,288580", "4,1200",
         "33.330000|12.345679|20.5800|8.2300"},
        {false, 33.33, "eCijenaSPDV", "", Qt::Key_Tab, "8,230864", "10,288580", "4,1200",
         "33.330000|12.345679|20.5800|8.2300"},
        {false, 33.33, "eCijenaSRabatom", "", Qt::Key_Return, "8,230864", "10,288580", "4,1200",
         "33.330000|12.345679|20.5800|8.2300", true},
        {false, 0, "eCijenaSPDV", "", Qt::Key_Return, "12,345679", "15,432099", "6,1700",
         "0.000000|12.345679|30.8600|0.0000"},
        {false, 10, "eCijenaSRabatom", "11,00", Qt::Key_Tab, "11,000000", "13,750000", "5,5000",
         "10.900000|12.345679|27.5000|2.6900"},
        {false, 10, "eCijenaSRabatomIznos", "20,00", Qt::Key_Return, "10,000000", "12,500000", "5,0000",
         "19.000000|12.345679|25.0000|4.6900"},
        {false, 0, "eCijenaSRabatom", "11,00", Qt::Key_Tab, "11,000000", "13,750000", "5,5000",
         "0.000000|11.000000|27.5000|0.0000"},
        {true, 10, "eCijenaSPDV", "", Qt::Key_Tab, "11,111111", "13,89", "5,5560",
         "10.000000|12.345679|27.7800|2.4640"},
        {true, 0, "eCijenaSPDV", "", Qt::Key_Return, "12,345679", "15,43", "6,1720",
         "0.000000|12.345679|30.8600|0.0000"},
        {true, 10, "eCijenaSPDV", "14,00", Qt::Key_Tab, "11,200000", "14,00", "5,6000",
         "9.280000|12.345679|28.0000|2.2880"},
    };
    bool otvoren = false, bruto = false;
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(std::string(c.polje) + " '" + c.upis + "' at " + std::to_string(c.rabat) +
                     (c.bruto ? " %, gross unit" : " %") + (c.enterKaoTab ? ", Enter as Tab" : ""));
        shellHooks().EnterKaoTab = [&c] { return c.enterKaoTab; };
        if (!otvoren || c.bruto != bruto) {
            if (form) {
                Guard([&] { form->qStavke->Cancel(); });
                delete form.data();
            }
            db().Execute(
                QString("UPDATE FakturiranjePoslovneJedinice SET PoCijeniSaPDVom = %1 WHERE ID = '%2'")
                    .arg(c.bruto ? 1 : 0)
                    .arg(pj));
            open();
            noviRacun();
            otvoren = true;
            bruto = c.bruto;
        } else {
            key(Qt::Key_Plus);
        }
        ASSERT_EQ(form->qStavke->State(), ado::dsInsert);
        set(s("RobaID"), vijak);
        set(s("PorezNaDodanuVrijednostPosto"), 25);
        set(s("IzlaznaCijena"), 12.345679);
        set(s("IzlazniRabatPosto"), c.rabat);
        set(s("IzlaznaKolicina"), 2);
        auto* e = form->findChild<QLineEdit*>(c.polje);
        ASSERT_TRUE(e);
        e->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), e);
        if (*c.upis) {
            e->selectAll();
            QTest::keyClicks(e, c.upis);
        }
        QTest::keyClick(e, c.izlaz);
        if (c.izlaz == Qt::Key_Tab || c.enterKaoTab) {
            EXPECT_NE(QApplication::focusWidget(), e);
        }
        EXPECT_EQ(form->eCijenaSRabatom->text().toStdString(), c.cijenaSRabatom);
        EXPECT_EQ(form->eCijenaSPDV->text().toStdString(), c.cijenaSPDV);
        EXPECT_EQ(form->ePDVIznos->text().toStdString(), c.pdvIznos);
        key(Qt::Key_F12);
        ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
        EXPECT_EQ(
            db().ExecuteScalar("SELECT IzlazniRabatPosto || '|' || IzlaznaCijena || '|' || IzlazniIznos || "
                               "'|' || IzlazniRabatIznos FROM FakturiranjeStavke WHERE ZaglavljeID = '" +
                               z("ID").AsString() + "' ORDER BY RedniBroj DESC LIMIT 1")
                .toString()
                .toStdString(),
            c.spremljeno);
    }
}

// The goods' rate goes with the purpose: untaxed takes the zero rate's key too, and a taxable
// purpose again brings the goods' 25 % back; with the tax in the price the net 10 becomes 12,50.
TEST_F(SalesDocumentForm, PurposeSwitchTakesTheRateAndItsKeyFromTheGoods) {
    // The shipped zero rate.
    const QString nula = salestest::uViticama(salestest::isporuceniRed(
        QStringLiteral("PoreziNaDodanuVrijednostZaglavlja"), QStringLiteral("Oznaka = 'PDV0'")));
    open();
    noviRacun();
    ASSERT_TRUE(ado::InEditModes(form->qStavke->State()));
    set(s("RobaID"), vijak);
    ASSERT_DOUBLE_EQ(s("PorezNaDodanuVrijednostPosto").AsFloat(), 25);
    const QString pdv25 = s("PorezNaDodanuVrijednostID").AsString();
    EXPECT_DOUBLE_EQ(s("IzlazniIznos").AsFloat(), 12.5);
    const char* pitanje = "Želite inicijalizirati stavku s porezom od 0% ?";
    struct {
        bool uCijeni;
        double C, I;
    } const natrag[] = {{false, 10, 12.5}, {true, 12.5, 12.5}};
    for (const auto& n : natrag) {
        SCOPED_TRACE(n.uCijeni ? "back with the tax in the price" : "back without the tax in the price");
        seam.answer(QMessageBox::Yes, pitanje);
        form->rbNamjenaClick(false, false);
        EXPECT_DOUBLE_EQ(s("PorezNaDodanuVrijednostPosto").AsFloat(), 0);
        EXPECT_EQ(s("PorezNaDodanuVrijednostID").AsString().toUpper(), nula);
        EXPECT_DOUBLE_EQ(s("IzlaznaCijena").AsFloat(), 10);
        EXPECT_DOUBLE_EQ(s("IzlazniIznos").AsFloat(), 10);
        form->rbNamjenaClick(n.uCijeni, true);
        EXPECT_DOUBLE_EQ(s("PorezNaDodanuVrijednostPosto").AsFloat(), 25);
        EXPECT_EQ(s("PorezNaDodanuVrijednostID").AsString(), pdv25);
        EXPECT_DOUBLE_EQ(s("IzlaznaCijena").AsFloat(), n.C);
        EXPECT_DOUBLE_EQ(s("IzlazniIznos").AsFloat(), n.I);
        if (n.uCijeni)
            form->rbNamjenaClick(false, true);
    }
}

// Goods chosen on an item whose purpose has the tax in the price, in a unit of net prices:
// 10 net with 25 % is sold at 12,50, not at 10.
TEST_F(SalesDocumentForm, GoodsOnAnItemWithTheTaxInThePriceGetTheGrossPrice) {
    open();
    noviRacun();
    ASSERT_TRUE(ado::InEditModes(form->qStavke->State()));
    set(s("NamjenaID"),
        db().ExecuteScalar("SELECT ID FROM FakturiranjeNamjene WHERE Naziv = 'Porez je u cijeni'"));
    set(s("RobaID"), vijak);
    EXPECT_DOUBLE_EQ(s("IzlaznaCijena").AsFloat(), 12.5);
    EXPECT_DOUBLE_EQ(s("IzlazniIznos").AsFloat(), 12.5);
}

// The buyer's sales conditions fill the header (discounts and commission of its rebate group's
// row in force, order number, payment term); the VAT treatment's text becomes the note, over a
// note only when asked; with the entity's mandatory VAT treatment the header saves once it is chosen.
TEST_F(SalesDocumentForm, BuyerConditionsAndVatTreatmentFillTheHeader) {
    const QString skupina = idKnjizenje(
        "INSERT INTO FakturiranjeRabatneSkupineZaglavlja (Naziv) VALUES ('Veleprodaja') RETURNING ID");
    db().Execute(
        "INSERT INTO FakturiranjeRabatneSkupineStavke (ZaglavljeID, OdDatuma, Rabat1, Rabat2, Provizija) "
        "VALUES ('" +
        skupina + "', '2020-01-01', 5, 2, 1), ('" + skupina + "', '2099-01-01', 9, 9, 9)");
    db().Execute("DELETE FROM PoslovniPartneriUvjetiProdaje; INSERT INTO PoslovniPartneriUvjetiProdaje "
                 "(PoslovniPartnerID, OdDatuma, RabatnaSkupinaID, RokPlacanja, BrojNarudzbenice) VALUES ('" +
                 partner + "', '2020-01-01', '" + skupina + "', 45, 'NAR-7/26')");
    const QString tekst = QStringLiteral("Prijenos porezne obveze sukladno čl. 75. st. 3. Zakona o PDV-u");
    const QString ppo = idAdministratora(
        "INSERT INTO FakturiranjeObracuniPDVa (Oznaka, Naziv, TekstKodIspisaDokumenta) VALUES "
        "('PPO', 'Prijenos porezne obveze', '" +
        tekst + "') RETURNING ID");
    open();
    key(Qt::Key_Plus);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    set(z("PoslovniPartnerID"), partner);
    EXPECT_DOUBLE_EQ(z("Popust1").AsFloat(), 5);
    EXPECT_DOUBLE_EQ(z("Popust2").AsFloat(), 2);
    EXPECT_DOUBLE_EQ(z("Provizija").AsFloat(), 1);
    EXPECT_EQ(z("NaTemelju").AsString(), "NAR-7/26");
    EXPECT_EQ(z("Datum").AsDate().daysTo(z("Valuta").AsDate()), 45);
    EXPECT_TRUE(z("PoslovniPartnerKontaktID").IsNull());
    set(z("Napomena"), "Hvala na povjerenju.");
    seam.answer(QMessageBox::No, "Želite postojeću napomenu poništiti i");
    set(z("FakturiranjeObracunPDVaID"), ppo);
    EXPECT_EQ(z("Napomena").AsString(), "Hvala na povjerenju.");
    set(z("FakturiranjeObracunPDVaID"), QVariant());
    seam.answer(QMessageBox::Yes, "Želite postojeću napomenu poništiti i");
    set(z("FakturiranjeObracunPDVaID"), ppo);
    EXPECT_EQ(z("Napomena").AsString(), tekst);
    slikaKnjizenje(*form, "prodaja-zaglavlje-unos.png");
    podaci["ObracunPDVaUnosObavezan"] = "True";
    set(z("FakturiraID"), djelatnik);
    set(z("NacinPlacanjaID"), gotovina);
    key(Qt::Key_F12);
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsBrowse);
    EXPECT_EQ(idKnjizenje("SELECT FakturiranjeObracunPDVaID FROM FakturiranjeZaglavlja"), ppo);
}

// A new retail receipt waits while an earlier one of the entity has no payment recorded.
TEST_F(SalesDocumentForm, UnpaidRetailReceiptNamesItsNumber) {
    const QString kr = idKnjizenje("SELECT ID FROM FakturiranjeKlaseDokumenata WHERE Naziv = 'Računi'");
    const QString krajnja =
        idKnjizenje("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID) VALUES ('Računi krajnja "
                    "potrošnja', '" +
                    kr + "') RETURNING ID");
    EXPECT_EQ(sales::dokumenti::NeplaceniRacunKrajnjePotrosnje(db(), ro), QString());
    db().Execute(
        "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, DokumentFakturiranjaID, Datum, Broj, "
        "Gotovina) VALUES ('" +
        ro + "', '" + krajnja + "', '2026-01-05', 3, 10), ('" + ro + "', '" + krajnja +
        "', '2026-01-06', 4, NULL), ('" + ro + "', '" + racuni + "', '2026-01-04', 2, NULL)");
    EXPECT_EQ(sales::dokumenti::NeplaceniRacunKrajnjePotrosnje(db(), ro),
              "Za račun broj 4 niste upisali način plaćanja.");
    const QString drugi = salestest::uViticama(
        testsupport::connOwner()
            .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Drugi d.o.o.') RETURNING ID")
            .toString());
    EXPECT_EQ(sales::dokumenti::NeplaceniRacunKrajnjePotrosnje(db(), drugi), QString());
}

TEST_F(SalesDocumentForm, PreviewPostingAndEInvoiceSayWhyTheyAreNotThereYet) {
    open();
    noviRacun();
    Guard([&] { form->qStavke->Cancel(); });
    form->btnZaglavljaClick();
    EXPECT_FALSE(form->mnuKnjiziUFinancijsko->isEnabled());
    EXPECT_EQ(form->mnuKnjiziUFinancijsko->text(), "Knjiži dokument u financijsko knjigovodstvo");
    EXPECT_EQ(form->mnuKnjiziUFinancijsko->toolTip(),
              TfrmFakturiranjeKnjizenje::RazlogNedostupnostiKnjizenja());
    EXPECT_FALSE(form->mnuSlanjeERacuna->isEnabled());
    EXPECT_TRUE(form->mnuSlanjeERacuna->isVisible());
    EXPECT_FALSE(form->mnuGenerirajDokumentZaERacun->isEnabled());
    EXPECT_EQ(form->mnuGenerirajDokumentZaERacun->toolTip(),
              TfrmFakturiranjeKnjizenje::RazlogNedostupnostiERacuna());
    key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(seam.lastText().toStdString(), "Ispis dokumenata prodaje još nije ugrađen u program.");
    key(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(seam.lastText(), TfrmFakturiranjeKnjizenje::RazlogNedostupnostiKnjizenja());
    odbijeno << "Pregled";
    key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(seam.lastText().toStdString(), "Niste ovlašteni.");
}

TEST_F(SalesDocumentForm, ItemDiscountAndGrainDialogsWriteTheLineOrPutItBack) {
    open();
    noviRacun();
    set(s("PorezNaDodanuVrijednostPosto"), 25);
    set(s("IzlaznaCijena"), 10);
    set(s("IzlaznaKolicina"), 1);
    auto upisi = [](framework::TDBEdit* e, const QString& tekst) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, tekst);
        e->UpdateRecord();
    };
    seam.onShownDialog([&](QDialog& d) {
        auto& r = dynamic_cast<sales::dokumenti::TfrmFakturiranjeKnjizenjeUnosRabataUzStavke&>(d);
        upisi(r.dbeRabat1, "10");
        upisi(r.dbeRabat2, "5");
        r.btnPotvrdi->click();
    });
    form->btnUnosRabataUzStavkeClick();
    EXPECT_DOUBLE_EQ(s("IzlazniRabatPosto").AsFloat(), 14.5);
    EXPECT_DOUBLE_EQ(s("IzlazniIznos").AsFloat(), 10.69); // 10 x 0.855 x 1.25 = 10.6875
    seam.onShownDialog([&](QDialog& d) {
        auto& r = dynamic_cast<sales::dokumenti::TfrmFakturiranjeKnjizenjeUnosRabataUzStavke&>(d);
        upisi(r.dbeRabat1, "20");
        r.IzracunajUkupniRabat();
        r.btnOdustani->click();
    });
    form->btnUnosRabataUzStavkeClick();
    EXPECT_DOUBLE_EQ(s("IzlazniRabat1Posto").AsFloat(), 10);
    EXPECT_DOUBLE_EQ(s("IzlazniRabatPosto").AsFloat(), 14.5);
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse);

    // Grain: 10000 kg at 20 % moisture dried to 14 % gives 9302.3256 kg.
    const QString zito =
        idKnjizenje("INSERT INTO FakturiranjeRoba (Naziv, PostotakOsusenogZita, KaloKodPovrata) VALUES "
                    "('Kukuruz', 14, 0) RETURNING ID");
    key(Qt::Key_Plus);
    set(s("RobaID"), zito);
    seam.onShownDialog([&](QDialog& d) {
        auto& g = dynamic_cast<sales::dokumenti::TfrmFakturiranjeKnjizenjeUnosUlazneKolicineZita&>(d);
        upisi(g.dbeUlaznaKolicina, "10000");
        upisi(g.dbeUlaznaVlagaZitaPosto, "20");
        g.btnPotvrdi->click();
    });
    form->btnVlagaZitaClick();
    EXPECT_DOUBLE_EQ(s("IzlaznaKolicinaZita").AsFloat(), 9302.3256);
    EXPECT_DOUBLE_EQ(s("IzlaznaKolicina").AsFloat(), 10000);
    seam.onShownDialog([&](QDialog& d) {
        auto& g = dynamic_cast<sales::dokumenti::TfrmFakturiranjeKnjizenjeUnosUlazneKolicineZita&>(d);
        upisi(g.dbeUlaznaVlagaZitaPosto, "30");
        g.IzracunajKolicinuZita();
        g.btnOdustani->click();
    });
    form->btnVlagaZitaClick();
    EXPECT_DOUBLE_EQ(s("UlaznaVlagaZitaPosto").AsFloat(), 20);
    EXPECT_DOUBLE_EQ(s("IzlaznaKolicinaZita").AsFloat(), 9302.3256);
}

TEST_F(SalesDocumentForm, NegativeStockAsksUnderStrictControlAndWarnsOtherwise) {
    open();
    noviRacun();
    set(s("RobaID"), vijak);
    set(s("IzlaznaKolicina"), 150);
    seam.answer(QMessageBox::No, "odlazi u minus: -50 ");
    key(Qt::Key_F12);
    EXPECT_EQ(form->qStavke->State(), ado::dsInsert) << "No keeps the line open";
    // Yes needs another user's authorisation; without one the save is refused as well.
    seam.answer(QMessageBox::Yes, "Želite ipak dozvoliti izdavanje ove robe?");
    key(Qt::Key_F12);
    EXPECT_EQ(form->qStavke->State(), ado::dsInsert);
    stroga = false;
    seam.answer(QMessageBox::Ok, "Molim vas da provjerite da li artikal-roba:");
    key(Qt::Key_F12);
    EXPECT_EQ(form->qStavke->State(), ado::dsBrowse) << "after the warning the save goes on";
    EXPECT_EQ(db().ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeStavke").toInt(), 1);
}

TEST_F(SalesDocumentForm, ForeignCurrencyOfTheHeaderAndOfALine) {
    const QString usd =
        salestest::uViticama(testsupport::connOwner()
                                 .ExecuteScalar("INSERT INTO Valute (Naziv) VALUES ('USD') RETURNING ID")
                                 .toString());
    db().Execute("INSERT INTO FakturiranjeTecajevi (ValutaID, Datum, Tecaj) VALUES ('" + usd +
                 "', '2020-01-01', 0.9)");
    open();
    key(Qt::Key_Plus);
    set(z("URUkupniIznosValutaID"), usd);
    EXPECT_DOUBLE_EQ(z("URUkupniIznosTecaj").AsFloat(), 0.9);
    set(z("URUkupniIznosUStranojValuti"), 1000);
    EXPECT_DOUBLE_EQ(z("URUkupniIznos").AsFloat(), 900);
    set(z("URUkupniIznosTecaj"), 0.8);
    EXPECT_DOUBLE_EQ(z("URUkupniIznos").AsFloat(), 800);
    set(z("PoslovniPartnerID"), partner);
    set(z("FakturiraID"), djelatnik);
    set(z("NacinPlacanjaID"), gotovina);
    key(Qt::Key_F12);
    ASSERT_TRUE(ado::InEditModes(form->qStavke->State()));
    set(s("PorezNaDodanuVrijednostPosto"), 25);
    set(s("IzlaznaKolicina"), 2);
    set(s("IzlaznaCijena"), 1);
    // The currency brings its rate and leaves the price; the foreign price then sets it.
    set(s("UlaznaCijenaValutaID"), usd);
    EXPECT_DOUBLE_EQ(s("UlaznaCijenaTecaj").AsFloat(), 0.9);
    EXPECT_DOUBLE_EQ(s("IzlaznaCijena").AsFloat(), 1);
    set(s("UlaznaCijenaUStranojValuti"), 50);
    EXPECT_DOUBLE_EQ(s("IzlaznaCijena").AsFloat(), 45);
    EXPECT_DOUBLE_EQ(s("IzlazniIznos").AsFloat(), 112.5); // 2 x 45 x 1.25
}

TEST_F(SalesDocumentForm, UserSettingsGiveThePeriodPaymentAndClerk) {
    // The settings rows of the clerk who signs in.
    dokumentServisi().Korisnik = [] { return testsupport::suiteParams().User; };
    const int godina = QDate::currentDate().year() - 1; // a period that has passed
    ASSERT_EQ(postavkeProdaje({{QStringLiteral("KnjizenjeOdDatuma"), QDate(godina, 2, 1)},
                               {QStringLiteral("KnjizenjeDoDatuma"), QDate(godina, 2, 28)},
                               {QStringLiteral("DefNacinPlacanjaID"), gotovina},
                               {QStringLiteral("DefFakturiraID"), djelatnik}}),
              "");
    open();
    EXPECT_EQ(TfrmFakturiranjeKnjizenje::PeriodOdDatuma, QDate(godina, 2, 1));
    key(Qt::Key_Plus);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    EXPECT_EQ(z("Datum").AsDate(), QDate(godina, 2, 28)) << "today lies after the period: its last day";
    EXPECT_EQ(z("NacinPlacanjaID").AsString(), gotovina);
    EXPECT_EQ(z("FakturiraID").AsString(), djelatnik);
}

// The user's default VAT calculation kind goes before the document kind's initial one; without
// it the kind's stands.
TEST_F(SalesDocumentForm, TheUsersDefaultVatKindGoesBeforeTheDocumentKinds) {
    dokumentServisi().Korisnik = [] { return testsupport::suiteParams().User; };
    const QString vrste =
        idAdministratora("INSERT INTO FakturiranjeObracuniPDVa (Oznaka, Naziv) VALUES ('TI', "
                         "'Tuzemne isporuke') RETURNING ID");
    const QString korisnikov =
        idAdministratora("INSERT INTO FakturiranjeObracuniPDVa (Oznaka, Naziv) VALUES ('NP', "
                         "'Ne podliježe PDV-u') RETURNING ID");
    db().Execute("UPDATE FakturiranjeDokumenti SET InicijalniObracunPDVaID = '" + vrste + "'");
    open();
    key(Qt::Key_Plus);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    EXPECT_EQ(z("FakturiranjeObracunPDVaID").AsString(), vrste);
    Guard([&] { form->qZaglavlja->Cancel(); });
    ASSERT_EQ(postavkeProdaje({{QStringLiteral("InicijalniObracunPDVaID"), korisnikov}}), "");
    key(Qt::Key_Plus);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    EXPECT_EQ(z("FakturiranjeObracunPDVaID").AsString(), korisnikov);
}

// The user's default VAT calculation kind goes on a new document only when its kind offers it:
// invoices that take the tax in the price only keep their own initial kind against a user's
// non-taxable default, and take a user's default with the tax in the price.
TEST_F(SalesDocumentForm, TheUsersDefaultVatKindOnlyWhenTheDocumentKindOffersIt) {
    dokumentServisi().Korisnik = [] { return testsupport::suiteParams().User; };
    const auto obracun = [&](const QString& oznaka, const QString& namjena) {
        return idAdministratora("INSERT INTO FakturiranjeObracuniPDVa (Oznaka, Naziv, NamjenaID) SELECT '" +
                                oznaka + "', '" + oznaka + "', ID FROM FakturiranjeNamjene WHERE Naziv = '" +
                                namjena + "' RETURNING ID");
    };
    const QString vrste = obracun("U-PDV", "Porez je u cijeni");
    const QString neoporezivo = obracun("U-NEOP", "Neoporezivo");
    const QString uCijeni = obracun("U-PDV2", "Porez je u cijeni");
    db().Execute("UPDATE FakturiranjeDokumenti SET PorezJeUCijeni = 1, InicijalniObracunPDVaID = '" + vrste +
                 "' WHERE ID = '" + racuni + "'");
    const struct { QString korisnikov, ocekivani; } slucajevi[] = {{neoporezivo, vrste}, {uCijeni, uCijeni}};
    open();
    for (const auto& c : slucajevi) {
        ASSERT_EQ(postavkeProdaje({{QStringLiteral("InicijalniObracunPDVaID"), c.korisnikov}}), "");
        key(Qt::Key_Plus);
        ASSERT_EQ(form->qZaglavlja->State(), ado::dsInsert);
        EXPECT_EQ(z("FakturiranjeObracunPDVaID").AsString(), c.ocekivani);
        Guard([&] { form->qZaglavlja->Cancel(); });
    }
}

// The invoice button preselects the kind that the user's settings name by its key, among the
// kinds of class "Računi"; without a setting, with one whose kind is gone or of another class,
// "Računi".
TEST_F(SalesDocumentForm, TheInvoiceButtonPreselectsTheKindOfTheUsersSetting) {
    dokumentServisi().Korisnik = [] { return testsupport::suiteParams().User; };
    const QString klasa = db().ExecuteScalar("SELECT KlasaID FROM FakturiranjeDokumenti WHERE Naziv = "
                                             "'Računi'")
                              .toString();
    const QString r1 =
        idKnjizenje("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, Izlazni) VALUES ('Računi R1', '" +
                    klasa + "', 1) RETURNING ID");
    const QString ponude =
        "{" + db().ExecuteScalar("SELECT ID FROM FakturiranjeDokumenti WHERE Naziv = 'Ponude'").toString() +
        "}";
    ASSERT_NE(ponude, "{}");
    const struct {
        const char* slucaj;
        QString postavka; // DefaultDokumentRacunaID, empty for none
        const char* odabrana;
    } slucajevi[] = {
        {"the kind of the setting", r1, "Računi R1"},
        {"no setting", {}, "Računi"},
        {"the setting's kind deleted", "{6D1F8C0E-0C8B-4F39-9C1E-2A1B3C4D5E6F}", "Računi"},
        {"the setting's kind of another class", ponude, "Računi"},
    };
    for (const auto& c : slucajevi) {
        db().Execute("DELETE FROM FakturiranjePostavke");
        db().Execute("INSERT INTO FakturiranjePostavke (UserID, DefaultDokumentRacunaID) VALUES (" +
                     uidReferenta() + ", " +
                     (c.postavka.isEmpty() ? QString("NULL") : "'" + c.postavka.mid(1, 36) + "'") + ")");
        open();
        form->postaviVrstuDokumenta("Klasa = 'Računi'", "Računi",
                                    "FakturiranjePostavke.DefaultDokumentRacunaID");
        EXPECT_EQ(form->cmbFilter->currentText().toStdString(), c.odabrana) << c.slucaj;
        EXPECT_EQ(form->cmbFilter->count(), 2) << c.slucaj;
        delete form.data();
    }
}

TEST_F(SalesDocumentForm, AnEntityOutsideTheVatSystemSellsAtTheZeroRate) {
    testsupport::connOwner().Execute("UPDATE RadneOrganizacije SET USustavuPDVa = 0 WHERE ID = '" + ro + "'");
    open();
    noviRacun();
    set(s("RobaID"), vijak);
    EXPECT_DOUBLE_EQ(s("PorezNaDodanuVrijednostPosto").AsFloat(), 0);
    EXPECT_DOUBLE_EQ(s("IzlazniIznos").AsFloat(), 10);
}

TEST_F(SalesDocumentForm, KindListAndUnitChoice) {
    open();
    EXPECT_EQ(form->cmbFilter->count(), 1) << "only kinds of class Računi";
    EXPECT_EQ(form->cmbFilter->currentText(), "Računi");
    EXPECT_EQ(form->labPeriod_Vrijedi->text(), "Period obračuna:");
    // Without a chosen unit nothing is added.
    form->cmbPoslovnaJedinica->setCurrentIndex(0);
    form->cmbPoslovnaJedinicaChange();
    key(Qt::Key_Plus);
    EXPECT_EQ(seam.lastText().toStdString(), "Prvo izaberite poslovnu jedinicu.");
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsBrowse);
    // All kinds, offers preselected by name.
    form->postaviVrstuDokumenta({}, "Ponude", {});
    EXPECT_EQ(form->cmbFilter->count(), 2);
    EXPECT_EQ(form->cmbFilter->currentText(), "Ponude");
    EXPECT_EQ(form->labPeriod_Vrijedi->text(), "Vrijedi do:");
}

// The sales tab's delivery notes, returns, issue notes and internal transfers open the form on the
// kinds marked as such, by the condition the tab gives.
TEST_F(SalesDocumentForm, TheSalesTabsStockDocumentsListTheKindsOfTheirMark) {
    const QString kp = db().ExecuteScalar("SELECT ID FROM FakturiranjeKlaseDokumenata WHERE Naziv = "
                                          "'Prodaja'")
                           .toString();
    const struct {
        const char* uvjet;
        const char* natpis;
        const char* oznaka;
    } slucajevi[] = {
        {"IzdatnicaOtpremnica = 1", "Otpremnice", "IzdatnicaOtpremnica"},
        {"PovratnicaOdKupaca = 1", "Povratnice od kupaca", "PovratnicaOdKupaca"},
        {"Izdatnica = 1", "Izdatnice", "Izdatnica"},
        {"InternaPrijenosnica = 1", "Interne prijenosnice", "InternaPrijenosnica"},
    };
    for (const auto& c : slucajevi)
        db().Execute(QString("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, Izlazni, %1) VALUES ('%2', "
                             "'%3', 1, 1)")
                         .arg(c.oznaka, c.natpis, kp));
    open();
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.natpis);
        Guard([&] { form->postaviVrstuDokumenta(c.uvjet, c.natpis, {}); });
        EXPECT_EQ(seam.lastText().toStdString(), "");
        ASSERT_EQ(form->cmbFilter->count(), 1);
        EXPECT_EQ(form->cmbFilter->currentText().toStdString(), c.natpis);
    }
}

} // namespace

TEST_F(SalesDocumentForm, SeveralDocumentsAreClosedFromThePostingMenu) {
    open();
    noviRacun();
    Guard([&] { form->qStavke->Cancel(); });
    form->btnZaglavljaClick();
    noviRacun();
    Guard([&] { form->qStavke->Cancel(); });
    form->btnZaglavljaClick();
    ASSERT_EQ(db().ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeZaglavlja WHERE StatusKnjizenjaID IS NULL")
                  .toInt(),
              2);
    testsupport::connOwner().Execute(
        "INSERT INTO StatusiKnjizenja (Oznaka, Naziv) SELECT 'Z', 'Zaključen dokument' WHERE NOT EXISTS "
        "(SELECT 1 FROM StatusiKnjizenja WHERE Oznaka = 'Z')");
    framework::FormRegistry registar;
    masterdata::registriraj(registar);
    documents::registriraj(registar);
    sales::registriraj(registar);
    dokumentServisi().OtvoriDijalog = [&](TfrmInheritZaglavljaStavke& f, const QString& ime, double iznos) {
        return registar.runDocumentDialog(ime, f, iznos);
    };
    // A range starting before the listed period is refused; the listed year closes both.
    const QDate danas = QDate::currentDate();
    seam.onDialog([&](QDialog& d) {
        const auto e = d.findChildren<framework::TKWDateEdit*>();
        EXPECT_EQ(e.size(), 2);
        auto potvrdi = [&d] {
            for (QPushButton* b : d.findChildren<QPushButton*>())
                if (b->text() == "&Potvrdi")
                    b->click();
        };
        e[0]->SetDate(QDate(danas.year() - 1, 12, 31));
        e[1]->SetDate(danas);
        seam.answer(QMessageBox::Ok, "Datum je izvan postavki datuma knjiženja.");
        potvrdi();
        EXPECT_EQ(d.result(), 0);
        e[0]->SetDate(QDate(danas.year(), 1, 1));
        seam.answer(QMessageBox::Ok, "Status knjiženja postavljen je za 2/2 dokumenata");
        potvrdi();
        return d.result();
    });
    form->mnuZakljucViseDokumenataClick();
    EXPECT_EQ(
        db().ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja s ON s.ID = "
                           "z.StatusKnjizenjaID WHERE s.Oznaka = 'Z'")
            .toInt(),
        2);
    EXPECT_EQ(z("StatusKnjizenja").AsString(), "Z");
}

// A user who may only open and look at sales is told he may not close several documents before
// their dialog opens; the documents stay open.
TEST_F(SalesDocumentForm, AViewOnlyUserIsToldHeMayNotCloseSeveralDocuments) {
    open();
    noviRacun();
    Guard([&] { form->qStavke->Cancel(); });
    form->btnZaglavljaClick();
    const auto otvoreni = [] {
        return db()
            .ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeZaglavlja WHERE StatusKnjizenjaID IS NULL")
            .toInt();
    };
    ASSERT_EQ(otvoreni(), 1);
    framework::FormRegistry registar;
    sales::registriraj(registar);
    dokumentServisi().OtvoriDijalog = [&](TfrmInheritZaglavljaStavke& f, const QString& ime, double iznos) {
        return registar.runDocumentDialog(ime, f, iznos);
    };
    const auto pravo = [](const char* operacija, bool da) {
        testsupport::postaviPravoModula("Prodaja", QLatin1String(operacija), da);
    };
    const auto vrati = qScopeGuard([&] {
        for (const char* o : {"Dodavanje", "Izmjena", "Brisanje"})
            pravo(o, true);
        pravo("Pristup", false);
        pravo("Pregled", false);
        odbijeno.clear();
    });
    for (const char* o : {"Dodavanje", "Izmjena", "Brisanje"}) {
        pravo(o, false);
        odbijeno.insert(QString::fromLatin1(o));
    }
    pravo("Pristup", true);
    pravo("Pregled", true);
    seam.clear();
    seam.allowUnscriptedNotices(true);
    int dijalozi = 0;
    seam.onDialog([&](QDialog&) {
        ++dijalozi;
        return 0;
    });
    form->mnuZakljucViseDokumenataClick();
    EXPECT_EQ(dijalozi, 0);
    ASSERT_EQ(seam.shown().size(), 1);
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Niste ovlašteni."));
    EXPECT_EQ(otvoreni(), 1);
}

namespace {

// The euro as home currency from 2023 and the unit's valid sales list of the goods (8,00 / 10,00,
// purchase price 7,00), as the goods list reads them.
void euroICjenik(const QString& ro, const QString& pj, const QString& roba) {
    db().Execute("DELETE FROM FakturiranjeProdajniCjenikZaglavlja");
    const QString euro = salestest::uViticama(salestest::euro());
    const QString cjenik =
        idKnjizenje("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                    "PoslovnaJedinicaID, ValutaID, Datum, Vazeci) VALUES ('" +
                    ro + "', '" + pj + "', '" + euro + "', '2024-01-01', 1) RETURNING ID");
    db().Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, "
                 "CijenaSPDV, NabavnaCijena, Rabat) VALUES ('" +
                 cjenik + "', '" + roba + "', 1, 8, 10, 7, 0)");
}

} // namespace

// The search field resolves a code, a bar code and a name (through the pick list) into the item;
// the lookup edits, the stock and the last sale to the buyer follow the goods; the last sales
// list hands its price and discount to the item and warns that it is not the list's price.
TEST_F(SalesDocumentForm, GoodsAreFoundByCodeBarCodeAndNameWithTheirStockAndLastSale) {
    // Only this test's goods are offered (the suite's database keeps the goods of earlier tests).
    db().Execute("UPDATE FakturiranjeRoba SET StatusAktivnosti = 1 WHERE ID <> '" + vijak + "'");
    db().Execute("UPDATE FakturiranjeRoba SET Oznaka = '1001', BarCode = '3850000000017', "
                 "KataloskaOznaka = 'V-1' WHERE ID = '" +
                 vijak + "'");
    const QString matica =
        idKnjizenje("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, BarCode, CijenaEuro, "
                    "PorezNaDodanuVrijednostID) SELECT 'Matica', '1002', '3850000000024', 2, "
                    "PorezNaDodanuVrijednostID FROM FakturiranjeRoba WHERE ID = '" +
                    vijak + "' RETURNING ID");
    euroICjenik(ro, pj, matica);
    open();
    noviRacun();
    ASSERT_TRUE(ado::InEditModes(form->qStavke->State()));
    const auto trazi = [&](const QString& tekst) {
        form->edtRoba->setText(tekst);
        Guard([&] { form->edtRobaExit(); });
        QApplication::processEvents();
    };
    trazi("1001");
    EXPECT_EQ(s("RobaID").AsString(), vijak);
    EXPECT_DOUBLE_EQ(s("IzlaznaCijena").AsFloat(), 10) << "the own euro price";
    EXPECT_EQ(form->leRobaNaziv->text(), "Vijak");
    EXPECT_EQ(form->leRobaBarKod->text(), "3850000000017");
    EXPECT_EQ(form->leRobaKataloskaOznaka->text(), "V-1");
    EXPECT_EQ(form->dbeStanje->text(), "100,0000");
    EXPECT_EQ(form->dbeVeleprodaja->text(), "100,0000");
    EXPECT_TRUE(form->edtRoba->text().isEmpty());
    slikaKnjizenje(*form, "prodaja-racun-roba-po-oznaci.png");
    EXPECT_EQ(form->edtZadnjaIzlaznaCijena->text(), "0,00") << "nothing sold to the buyer yet";
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();

    // By bar code: the nut with its sales list price 8,00; then the name offers the pick list.
    key(Qt::Key_Plus);
    trazi("3850000000024");
    EXPECT_EQ(s("RobaID").AsString(), matica);
    EXPECT_DOUBLE_EQ(s("IzlaznaCijena").AsFloat(), 8);
    EXPECT_EQ(form->leRobaOznaka->text(), "1002");
    EXPECT_EQ(form->dbeStanje->text(), "0,0000");
    int ponudjeno = 0;
    seam.onDialog([&](QDialog&) {
        ponudjeno = form->qRoba->RecordCount();
        form->qRoba->Locate("Naziv", QString("Vijak"));
        return int(QDialog::Accepted);
    });
    trazi("vij");
    EXPECT_EQ(ponudjeno, 1);
    EXPECT_EQ(s("RobaID").AsString(), vijak);
    trazi("1009");
    EXPECT_EQ(seam.lastText(), "Ne postoji roba s Oznakom: \"1009\"");
    EXPECT_EQ(s("RobaID").AsString(), vijak);
    Guard([&] { form->qStavke->Cancel(); });

    // The next invoice to the same buyer shows the last price of the screw and offers the list.
    form->btnZaglavljaClick();
    noviRacun();
    set(s("RobaID"), vijak);
    EXPECT_EQ(form->edtZadnjaIzlaznaCijena->text(), "10,00");
    EXPECT_EQ(form->edtZadnjiIzlazniRabatPosto->text(), "0,00");
    set(s("IzlaznaCijena"), 11);
    set(s("IzlazniRabatPosto"), 5);
    int prodaja = 0;
    seam.onDialog([&](QDialog&) {
        prodaja = form->qZadnjiProdajniUvjetiPrikaz->RecordCount();
        return int(QDialog::Accepted);
    });
    seam.answer(QMessageBox::Ok, "PAZITE - izlazna cijena iz cjenika 0 je različita od odabrane cijene: 10");
    form->btnZadnjiProdajniUvjetiPrikazClick();
    EXPECT_EQ(prodaja, 1);
    EXPECT_DOUBLE_EQ(s("IzlaznaCijena").AsFloat(), 10);
    EXPECT_DOUBLE_EQ(s("IzlazniRabatPosto").AsFloat(), 0);
    EXPECT_DOUBLE_EQ(s("IzlazniIznos").AsFloat(), 12.5);
}

// A saved line is costed against the unit's receipts (oldest first) and, in a gross-price unit
// whose entity levels prices, a price off the list is recorded as an approved discount; deleting
// the line asks about that record and takes the costing with it.
TEST_F(SalesDocumentForm, SavedItemIsCostedAndItsDiscountRecorded) {
    testsupport::vlasnikVeze(db()).Execute("DELETE FROM FakturiranjeNabavnaCijena");
    testsupport::connOwner().Execute("UPDATE PostavkeOpce SET DefDokumentZapisnikOOdobrenomPopustuID = NULL");
    testsupport::connOwner().Execute(
        "UPDATE RadneOrganizacije SET RobnoNeRadiAutomatskuNivelaciju = 0 WHERE ID = '" + ro + "'");
    db().Execute("UPDATE FakturiranjePoslovneJedinice SET PoCijeniSaPDVom = 1 WHERE ID = '" + pj + "'");
    db().Execute("INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Zapisnik o odobrenom popustu')");
    euroICjenik(ro, pj, vijak);
    const QString primka =
        idKnjizenje("INSERT INTO FakturiranjeDokumenti (Naziv, Ulazni) VALUES ('Primka', 1) RETURNING ID");
    int brojPrimke = 0; // one counter never carries a number twice
    const auto ulaz = [&](const QString& datum, int kolicina, double cijena) {
        const QString z =
            idKnjizenje("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                        "DokumentFakturiranjaID, Datum, Broj) VALUES ('" +
                        ro + "', '" + pj + "', '" + primka + "', '" + datum + "', " +
                        QString::number(++brojPrimke) + ") RETURNING ID");
        return idKnjizenje("INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, RedniBroj, UlaznaKolicina, "
                           "UlaznaNabavnaCijena, StanjeNabavno) VALUES ('" +
                           z + "', '" + vijak + "', 1, " + QString::number(kolicina) + ", " +
                           QString::number(cijena) + ", " + QString::number(kolicina) + ") RETURNING ID");
    };
    const QString starija = ulaz("2025-01-10", 2, 6);
    const QString novija = ulaz("2025-02-10", 10, 6.5);
    open();
    noviRacun();
    set(s("RobaID"), vijak);
    // Gross-price unit: 10,00 with VAT is 8,00 without; 10 % off gives 9,00 a piece with VAT.
    EXPECT_DOUBLE_EQ(s("IzlaznaCijena").AsFloat(), 8) << seam.lastText().toStdString();
    set(s("IzlazniRabatPosto"), 10);
    set(s("IzlaznaKolicina"), 3);
    EXPECT_DOUBLE_EQ(s("IzlazniIznos").AsFloat(), 27);
    seam.answer(QMessageBox::Ok, "Za stavku je generiran Zapisnik o odobrenom popustu.");
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString stavka = s("ID").AsString();
    // 2 at 6,00 from the older receipt and 1 at 6,50 from the newer: (12 + 6,5) / 3 = 6,17.
    EXPECT_EQ(db().ExecuteScalar("SELECT string_agg(Kolicina::numeric(19, 2) || '@' || "
                                 "NabavnaCijena::numeric(19, 2), ' ' ORDER BY NabavnaCijena) FROM "
                                 "FakturiranjeNabavnaCijena WHERE FakturiranjeIzlazID = '" +
                                 stavka + "'")
                  .toString(),
              "2.00@6.00 1.00@6.50");
    EXPECT_EQ(
        db().ExecuteScalar("SELECT IzlaznaNabavnaCijena FROM FakturiranjeStavke WHERE ID = '" + stavka + "'")
            .toString(),
        "6.1700");
    EXPECT_EQ(db().ExecuteScalar("SELECT string_agg(StanjeNabavno::text, ' ' ORDER BY StanjeNabavno) FROM "
                                 "FakturiranjeStavke WHERE ID IN ('" +
                                 starija + "', '" + novija + "')")
                  .toString(),
              "0.0000 9.0000");
    // The record's line: the list price 10,00 and the price sold at, 9,00 a piece.
    EXPECT_EQ(db().ExecuteScalar("SELECT StaraProdajnaCijenaSPDVom || '|' || ProdajnaCijenaSPDVom FROM "
                                 "FakturiranjeStavke WHERE IzlazniDokumentID = '" +
                                 stavka + "'")
                  .toString(),
              "10.0000|9.0000");

    // Deleting: No keeps the line and its record; Yes removes the line, its record and its costing.
    const auto linija = [&] {
        return db()
            .ExecuteScalar("SELECT count(*) FROM FakturiranjeStavke WHERE ID = '" + stavka +
                           "' OR IzlazniDokumentID = '" + stavka + "'")
            .toInt();
    };
    seam.answer(QMessageBox::No, "Za ovu stavku postoji Zapisnik o odobrenom popustu");
    Guard([&] { form->qStavke->Delete(); });
    EXPECT_EQ(linija(), 2);
    seam.answer(QMessageBox::Yes, "Za ovu stavku postoji Zapisnik o odobrenom popustu");
    Guard([&] { form->qStavke->Delete(); });
    EXPECT_EQ(linija(), 0) << seam.lastText().toStdString();
    EXPECT_EQ(db().ExecuteScalar("SELECT count(*) FROM FakturiranjeNabavnaCijena").toInt(), 0);
}

// The save of a header: the buyer's overdue open items ask whether to go on, and a header dated
// in last year is refused once the unit has an opening balance in this year.
TEST_F(SalesDocumentForm, OpenItemsOfTheBuyerAndTheOpeningBalanceOfTheYear) {
    dokumentServisi().Korisnik = [] { return testsupport::suiteParams().User; };
    const int godina = QDate::currentDate().year();
    testsupport::vlasnikVeze(db()).Execute("DELETE FROM FinancijskoPostavke");
    // The bookkeeper's chart, kinds and postings the clerk reads, written as the administrator.
    testsupport::connOwner().Execute("DELETE FROM FinancijskoVeze; DELETE FROM FinancijskoIRA; "
                                     "DELETE FROM FinancijskoStavke; DELETE FROM FinancijskoZaglavlja");
    ASSERT_EQ(postavkeProdaje({{QStringLiteral("KnjizenjeOdDatuma"), QDate(godina - 1, 1, 1)},
                               {QStringLiteral("KnjizenjeDoDatuma"), QDate(godina, 12, 31)}}),
              "");
    testsupport::vlasnikVeze(db()).Execute(
        QString("INSERT INTO FinancijskoPostavke (UserID, KnjizenjeOdDatuma, KnjizenjeDoDatuma) "
                "VALUES (" +
                uidReferenta() + ", '%1-01-01', '%2-12-31')")
            .arg(godina - 1)
            .arg(godina));
    // An invoice of last year posted to the buyer's account, 150,00 due long ago, 30,00 paid.
    testsupport::connOwner().Execute("DELETE FROM KontniPlan WHERE Konto = '1200'");
    const QString konto = salestest::uViticama(
        salestest::redAdministratora("INSERT INTO KontniPlan (Konto, Naziv) VALUES ('1200', 'Kupci')"));
    testsupport::connOwner().Execute("UPDATE RadneOrganizacije SET RobnoOtvoreneStavkeZaPPProvjeri = 1, "
                                     "RobnoOtvoreneStavkeZaPPKontoID = '" +
                                     konto + "' WHERE ID = '" + ro + "'");
    const QString tip = salestest::uViticama(salestest::redAdministratora(
        "INSERT INTO TipoviDokumenataKnjizenja (Naziv) VALUES ('Izlazni računi')"));
    const QString ira = salestest::uViticama(salestest::redAdministratora(
        "INSERT INTO FinancijskoDokumentiKnjizenja (Naziv, TipDokumentaKnjizenjaID) VALUES "
        "('IRA', '" +
        tip + "')"));
    // Debit and credit, and what of them is still open.
    int broj = 0; // voucher numbers are unique per entity, kind and year
    const auto knjizi = [&](const QString& datum, const QString& d, const QString& p, const QString& dOtv,
                            const QString& pOtv) {
        const QString z = salestest::uViticama(salestest::redAdministratora(
            "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, "
            "Datum, Broj) VALUES ('" +
            ro + "', '" + ira + "', '" + datum + "', " + QString::number(++broj) + ")"));
        return salestest::uViticama(salestest::redAdministratora(
            "INSERT INTO FinancijskoStavke (ZaglavljeID, PoslovniPartnerID, KontoID, Dugovni, Potrazni, "
            "DugovniOtvoren, PotrazniOtvoren) VALUES ('" +
            z + "', '" + partner + "', '" + konto + "', " + d + ", " + p + ", " + dOtv + ", " + pOtv + ")"));
    };
    const QString racun = knjizi(QString("%1-03-01").arg(godina - 1), "150", "0", "120", "0");
    testsupport::connOwner().Execute("INSERT INTO FinancijskoIRA (StavkaID, DatumValute) VALUES ('" + racun +
                                     "', '" + QString("%1-03-31").arg(godina - 1) + "')");
    const QString uplata = knjizi(QString("%1-04-01").arg(godina - 1), "0", "30", "0", "0");
    testsupport::connOwner().Execute(
        "INSERT INTO FinancijskoVeze (Stavka1ID, Stavka2ID, Iznos1, Iznos2, Iks) VALUES ('" + racun + "', '" +
        uplata + "', 30, 0, 0)");
    open();
    QString naslov;
    int redova = 0;
    const auto otvoreneStavke = [&](int odgovor) {
        seam.onDialog([&naslov, &redova, odgovor](QDialog& d) {
            auto& p = dynamic_cast<framework::TfrmPorukaDaNeGrid&>(d);
            naslov = p.windowTitle() + "|" + p.labNaslov->text();
            redova = static_cast<int>(p.arrZaGridFinOtvoreneStavke.size());
            return odgovor;
        });
    };
    otvoreneStavke(framework::mrCancel);
    noviRacun();
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsInsert) << "\"Ne\" keeps the header open";
    EXPECT_TRUE(naslov.startsWith(
        "OTVORENE STAVKE|Za ovog poslovnog partnera postoje neplaćeni računi u iznosu od 120,00 "))
        << naslov.toStdString();
    EXPECT_EQ(redova, 1);
    // Dated 31.12. of last year: confirmed open items, then the opening balance refuses it.
    form->meDatum->setText(QString("31.12.%1").arg(godina - 1));
    ASSERT_EQ(z("Datum").AsDate(), QDate(godina - 1, 12, 31));
    const QString pocetno =
        idKnjizenje("INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Početno stanje') RETURNING ID");
    db().Execute(QString("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                         "DokumentFakturiranjaID, Datum, Broj) VALUES ('%1', '%2', '%3', '%4-01-01', 1)")
                     .arg(ro, pj, pocetno)
                     .arg(godina));
    otvoreneStavke(framework::mrOk);
    key(Qt::Key_F12);
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    EXPECT_EQ(seam.lastText(), QString("Postoji dokument početnog stanja u %1\r\nNije dozvoljena "
                                       "izmjena/dodavanje")
                                   .arg(godina));
    // Without the opening balance the same header is saved.
    testsupport::vlasnikVeze(db()).Execute(
        "DELETE FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = '" + pocetno + "'");
    otvoreneStavke(framework::mrOk);
    key(Qt::Key_F12);
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(z("Datum").AsDate(), QDate(godina - 1, 12, 31));
}

// A newer sales list of the unit that has started by the header's date becomes the valid one when
// the header is saved, and the goods then take its prices.
TEST_F(SalesDocumentForm, ANewSalesListOfTheDateBecomesValidOnSave) {
    euroICjenik(ro, pj, vijak);
    const QString novi =
        idKnjizenje("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                    "PoslovnaJedinicaID, ValutaID, Datum, Vazeci) SELECT RadnaOrganizacijaID, "
                    "PoslovnaJedinicaID, ValutaID, CURRENT_DATE, 0 FROM FakturiranjeProdajniCjenikZaglavlja "
                    "LIMIT 1 RETURNING ID");
    db().Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, "
                 "CijenaSPDV, NabavnaCijena, Rabat) VALUES ('" +
                 novi + "', '" + vijak + "', 1, 9, 11.25, 7, 0)");
    open();
    seam.answer(QMessageBox::Ok, "NOVI PRODAJNI CJENIK je postavljen kao važeći!");
    noviRacun();
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(db().ExecuteScalar("SELECT string_agg(ISNULL(Vazeci, 0)::text, ' ' ORDER BY Datum) FROM "
                                 "FakturiranjeProdajniCjenikZaglavlja")
                  .toString(),
              "0 1");
    set(s("RobaID"), vijak);
    EXPECT_DOUBLE_EQ(s("IzlaznaCijena").AsFloat(), 9);
    // The next header finds the list valid already: no message.
    Guard([&] { form->qStavke->Cancel(); });
    form->btnZaglavljaClick();
    noviRacun();
    EXPECT_EQ(form->qZaglavlja->State(), ado::dsBrowse);
}

// The item panel shows the goods' purchase price and margin in the sales list (8,00 less 7,00) and
// the item's margin per unit and in percent as its price is written, then as saved; a user barred
// from purchase prices sees none of the four.
TEST_F(SalesDocumentForm, PurchasePriceAndMarginsOfTheItemByTheUsersRight) {
    euroICjenik(ro, pj, vijak);
    open();
    noviRacun();
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    ASSERT_TRUE(ado::InEditModes(form->qStavke->State()));
    set(s("RobaID"), vijak);
    ASSERT_DOUBLE_EQ(s("IzlaznaCijena").AsFloat(), 8);
    const QList<QLineEdit*> nabavne{form->dbeNabavnaCijenaIzCjenika, form->dbeRUCOsnovni,
                                    form->dbeRUCProdajni, form->eRUCPosto};
    const auto tekstovi = [&] {
        QStringList t;
        for (QLineEdit* e : nabavne)
            t << e->text();
        return t;
    };
    const auto vidljivi = [&] {
        int n = 0;
        for (QLineEdit* e : nabavne) {
            EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
            n += e->isVisibleTo(form->pnlStavkeUnos) ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(vidljivi(), 4);
    // 1,00 of 7,00 is 14,29 %.
    EXPECT_EQ(tekstovi(), (QStringList{"7,0000", "1,0000", "1,0000", "14,29"}));
    // 7,50: 0,50 of 7,00 is 7,14 %; the list's own margin stays.
    set(s("IzlaznaCijena"), 7.5);
    EXPECT_EQ(tekstovi(), (QStringList{"7,0000", "1,0000", "0,5000", "7,14"}));
    set(s("IzlaznaKolicina"), 2);
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(tekstovi().mid(2), (QStringList{"0,5000", "7,14"}));

    dokumentServisi().PravoKorisnika = [](const QString& pravo) {
        return pravo == "NeUvidNabavneCijene" ? QStringLiteral("True") : QString();
    };
    key(Qt::Key_Plus);
    set(s("RobaID"), vijak);
    EXPECT_EQ(vidljivi(), 0);
    auto* obrazac = qobject_cast<QFormLayout*>(form->pnlStavkeUnos->layout());
    ASSERT_TRUE(obrazac);
    EXPECT_FALSE(obrazac->labelForField(form->dbeRUCProdajni)->isVisibleTo(form->pnlStavkeUnos));
}

// The header list shows the column "Isporuka do" only for the production orders.
TEST_F(SalesDocumentForm, DeliveryColumnOnlyForProductionOrders) {
    db().Execute("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, NarudzbeniceProizvodnje) SELECT "
                 "'Narudžbenice proizvodnje', KlasaID, 1 FROM FakturiranjeDokumenti WHERE ID = '" +
                 ponude + "'");
    const auto stupac = [&] {
        QStringList naslovi;
        for (int c = 0; c < form->grdZaglavlja->ColumnCount(); ++c)
            naslovi << form->grdZaglavlja->ColumnTitle(c);
        return naslovi.contains("Isporuka do");
    };
    open();
    ASSERT_EQ(form->cmbFilter->currentText(), "Računi");
    EXPECT_FALSE(stupac());
    form->postaviVrstuDokumenta({}, "Narudžbenice proizvodnje", {});
    ASSERT_EQ(form->cmbFilter->currentText(), "Narudžbenice proizvodnje");
    EXPECT_TRUE(stupac());
    form->postaviVrstuDokumenta({}, "Ponude", {});
    EXPECT_FALSE(stupac());
}

// A saved header reads the buyers and the goods with their prices again: a price changed and a buyer
// added meanwhile (by another workstation) are there for the next item and the next pick.
TEST_F(SalesDocumentForm, SavedHeaderReadsTheBuyersAndTheGoodsAgain) {
    euroICjenik(ro, pj, vijak);
    open();
    noviRacun();
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    ASSERT_TRUE(ado::InEditModes(form->qStavke->State()));
    set(s("RobaID"), vijak);
    EXPECT_DOUBLE_EQ(s("IzlaznaCijena").AsFloat(), 8);
    Guard([&] { form->qStavke->Cancel(); });
    ado::TDataSet* partneri = form->lePoslovniPartner->LookupDataSet;
    ASSERT_TRUE(partneri && partneri->Active());

    db().Execute(
        "UPDATE FakturiranjeProdajniCjenikStavke SET Cijena = 9.5, CijenaSPDV = 11.88 WHERE RobaID = '" +
        vijak + "'");
    const QString drugi =
        idKnjizenje("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Drugi kupac') RETURNING ID");
    EXPECT_FALSE(partneri->Locate("ID", drugi));
    form->btnZaglavljaClick();
    Guard([&] { form->qZaglavlja->Edit(); });
    set(z("Napomena"), "Dostava u petak");
    key(Qt::Key_F12);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // Read again and back on the header's buyer.
    EXPECT_EQ(partneri->FieldByName("ID").AsString(), partner);
    EXPECT_TRUE(partneri->Locate("ID", drugi));
    // The document has no items yet: the save starts one, which takes the new price.
    ASSERT_TRUE(ado::InEditModes(form->qStavke->State()));
    set(s("RobaID"), vijak);
    EXPECT_DOUBLE_EQ(s("IzlaznaCijena").AsFloat(), 9.5);
}

// The items are listed in the order of the user's setting: by running number, classifier code and
// goods name, goods name, goods code or catalogue code (each then by running number).
TEST_F(SalesDocumentForm, ItemsFollowTheUsersOrder) {
    dokumentServisi().Korisnik = [] { return testsupport::suiteParams().User; };
    struct Pocisti {
        ~Pocisti() {
            testsupport::vlasnikVeze(db()).Execute("DELETE FROM Postavke WHERE UserID = " + uidReferenta());
        }
    } pocisti;
    open();
    noviRacun();
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    Guard([&] { form->qStavke->Cancel(); });
    const QString racun = z("ID").AsString();
    const QString alat = idKnjizenje(
        "INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('10', 'Alat') RETURNING ID");
    const QString okov = idKnjizenje(
        "INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('20', 'Okov') RETURNING ID");
    // Items 1, 2, 3: Čavao (code 200, catalogue K-1, Okov), Bušilica (300, K-3, Alat), Žica (100, K-2,
    // Alat).
    const QString stamp = QString::number(QDateTime::currentMSecsSinceEpoch());
    struct {
        const char *naziv, *oznaka, *kataloska;
        QString klasifikator;
    } const roba[] = {
        {"Čavao", "200", "K-1", okov}, {"Bušilica", "300", "K-3", alat}, {"Žica", "100", "K-2", alat}};
    int rbr = 0;
    for (const auto& r : roba) {
        const QString robaID = idKnjizenje(
            QStringLiteral(
                "INSERT INTO FakturiranjeRoba (Naziv, Oznaka, KataloskaOznaka, KlasifikatorID) VALUES "
                "('%1', '%2', '%3', '%4') RETURNING ID")
                .arg(QString::fromUtf8(r.naziv), r.oznaka + stamp, r.kataloska + stamp, r.klasifikator));
        testsupport::vlasnikVeze(db()).Execute(
            QStringLiteral("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, "
                           "IzlaznaKolicina) VALUES ('%1', %2, '%3', 1)")
                .arg(racun)
                .arg(++rbr)
                .arg(robaID));
    }
    const struct {
        const char* postavka;
        QStringList nazivi;
    } slucajevi[] = {
        {"Redni broj", {"Čavao", "Bušilica", "Žica"}},
        {"Oznaka klasifikatora, naziv robe, redni broj", {"Bušilica", "Žica", "Čavao"}},
        {"Naziv robe, redni broj", {"Bušilica", "Čavao", "Žica"}},
        {"Oznaka robe, redni broj", {"Žica", "Čavao", "Bušilica"}},
        {"Kataloška oznaka robe, redni broj", {"Čavao", "Žica", "Bušilica"}},
        {"Nešto drugo", {"Čavao", "Bušilica", "Žica"}},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.postavka);
        testsupport::vlasnikVeze(db()).Execute(
            QString("DELETE FROM Postavke WHERE UserID = " + uidReferenta() +
                    "; INSERT INTO Postavke (UserID, "
                    "RobnoPoredakStavaka) VALUES (" +
                    uidReferenta() + ", '%1')")
                .arg(QString::fromUtf8(c.postavka)));
        delete form.data();
        open();
        ASSERT_TRUE(form->qZaglavlja->Locate("ID", racun));
        QStringList nazivi;
        for (form->qStavke->First(); !form->qStavke->Eof(); form->qStavke->Next())
            nazivi << s("Roba").AsString();
        EXPECT_EQ(nazivi, c.nazivi);
    }
}

// While a header is written the due date and the due days follow each other. The kind decides the
// rest: the pieces row for a kind that enters pieces, the billing frequency for invoicing orders,
// and the VAT calculation kinds by its flags (invoices here take the tax in the price only).
TEST_F(SalesDocumentForm, DueDaysFollowTheDueDateAndTheKindItsFields) {
    db().Execute("UPDATE FakturiranjeDokumenti SET UnoseSeKomadi = 1, PorezJeUCijeni = 1 WHERE ID = '" +
                 racuni + "'");
    db().Execute(
        "INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID) SELECT 'Nalozi za fakturiranje', KlasaID "
        "FROM FakturiranjeDokumenti WHERE ID = '" +
        ponude + "'");
    testsupport::connOwner().Execute(
        "DELETE FROM FakturiranjeObracuniPDVa WHERE Oznaka LIKE 'T-%'; INSERT INTO "
        "FakturiranjeObracuniPDVa (Oznaka, Naziv, NamjenaID) SELECT 'T-' || n.Naziv, n.Naziv, n.ID FROM "
        "FakturiranjeNamjene n");
    const auto obracuni = [&] {
        ado::TDataSet* q = form->leObracunPDVa->LookupDataSet;
        Guard([&] { q->Open(); });
        QStringList oznake;
        for (q->First(); !q->Eof(); q->Next())
            if (q->FieldByName("Oznaka").AsString().startsWith("T-"))
                oznake << q->FieldByName("Oznaka").AsString();
        return oznake;
    };
    const auto frekvencija = [&] { return form->pnlPlacanje->isVisibleTo(form->pnlZaglavljaUnos); };
    // The fiscal number and the issue date, with their captions, only for invoices.
    const auto fiskalna = [&] {
        auto* f = qobject_cast<QFormLayout*>(form->pnlZaglavljaUnos->layout());
        int n = 0;
        for (QWidget* w :
             {static_cast<QWidget*>(form->dbeFiskalniBroj), static_cast<QWidget*>(form->dbeDatumIzdavanja),
              f->labelForField(form->dbeFiskalniBroj), f->labelForField(form->dbeDatumIzdavanja)})
            n += w->isVisibleTo(form->pnlZaglavljaUnos) ? 1 : 0;
        return n;
    };
    open();
    EXPECT_TRUE(form->dbeIzlazKomada->isVisibleTo(form->pnlStavkeUnos));
    EXPECT_EQ(fiskalna(), 4);
    EXPECT_TRUE(form->dbeDatumIzdavanja->isReadOnly());
    EXPECT_FALSE(frekvencija());
    EXPECT_EQ(obracuni(), QStringList{"T-Porez je u cijeni"});
    EXPECT_EQ(form->labIzlazKomada->text(), "Komada:");
    key(Qt::Key_Plus);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    const QDate datum = z("Datum").AsDate();
    EXPECT_EQ(form->edtValuta->text(), "30"); // the entity's payment term
    {
        // The days box says what its number is.
        auto* raspored = qobject_cast<QFormLayout*>(form->pnlZaglavljaUnos->layout());
        auto* natpis = raspored ? qobject_cast<QLabel*>(raspored->labelForField(form->edtValuta)) : nullptr;
        ASSERT_NE(natpis, nullptr);
        EXPECT_EQ(natpis->text(), "Rok plaćanja (dana):");
        EXPECT_TRUE(natpis->isVisibleTo(form->pnlZaglavljaUnos));
    }
    EXPECT_EQ(z("Valuta").AsDate(), datum.addDays(30));
    set(z("Valuta"), QDateTime(datum.addDays(45), QTime(0, 0)));
    EXPECT_EQ(form->edtValuta->text(), "45");
    set(z("Valuta"), QDateTime(datum.addDays(-2), QTime(0, 0)));
    EXPECT_EQ(form->edtValuta->text(), "-2");
    form->edtValuta->setText("8");
    form->edtValutaChange();
    EXPECT_EQ(z("Valuta").AsDate(), datum.addDays(8));
    EXPECT_EQ(form->edtValuta->text(), "8");
    Guard([&] { form->qZaglavlja->Cancel(); });
    // Offers enter no pieces and offer every VAT calculation kind.
    form->postaviVrstuDokumenta({}, "Ponude", {});
    ASSERT_EQ(form->cmbFilter->currentText(), "Ponude");
    EXPECT_FALSE(form->dbeIzlazKomada->isVisibleTo(form->pnlStavkeUnos));
    EXPECT_FALSE(frekvencija());
    EXPECT_EQ(obracuni(), (QStringList{"T-Neoporezivo", "T-Porez je u cijeni", "T-Porez nije u cijeni"}));
    EXPECT_EQ(fiskalna(), 0);
    form->postaviVrstuDokumenta({}, "Nalozi za fakturiranje", {});
    ASSERT_EQ(form->cmbFilter->currentText(), "Nalozi za fakturiranje");
    EXPECT_TRUE(frekvencija());
    EXPECT_EQ(fiskalna(), 0);
    form->postaviVrstuDokumenta({}, "Računi", {});
    EXPECT_EQ(fiskalna(), 4);
}

// Over a remote-desktop connection the documents of a unit are listed only to a workstation that
// may see them: one bound to another unit is refused unless it may see the other units.
TEST_F(SalesDocumentForm, ARemoteWorkstationListsOnlyUnitsItMaySee) {
    const QString druga =
        idKnjizenje("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, "
                    "Prodaja) VALUES ('" +
                    ro + "', 'Skladište', 'S', 1) RETURNING ID");
    db().Execute("DELETE FROM RemoteDesktopKlijenti; INSERT INTO RemoteDesktopKlijenti (RadnaOrganizacijaID, "
                 "Naziv, IUDPoslovnaJedinicaID, UvidUOstalePoslovneJedinice) VALUES ('" +
                 ro + "', 'KASA2', '" + druga + "', 0)");
    qputenv("XRDP_SESSION", "1");
    qputenv("CLIENTNAME", "KASA2");
    struct Vrati {
        ~Vrati() {
            qunsetenv("XRDP_SESSION");
            qunsetenv("CLIENTNAME");
            db().Execute("DELETE FROM RemoteDesktopKlijenti");
        }
    } vrati;
    seam.allowUnscriptedNotices(true);
    framework::FormRegistry registar;
    masterdata::registriraj(registar);
    documents::registriraj(registar);
    sales::registriraj(registar);
    framework::FormArgs args;
    args.Modul = "Prodaja";
    form =
        qobject_cast<TfrmFakturiranjeKnjizenje*>(registar.create("TfrmFakturiranjeKnjizenje", nullptr, args));
    ASSERT_TRUE(form);
    form->show();
    Guard([&] { form->postaviVrstuDokumenta("Klasa = 'Računi'", "Računi", {}); });
    ASSERT_EQ(form->cmbPoslovnaJedinica->currentData().toString(), pj);
    EXPECT_FALSE(form->qZaglavlja->Active());
    EXPECT_EQ(seam.lastText(), "Nije dozvoljen uvid za ovu poslovnu jedinicu.");
    // Allowed to see the other units: listed.
    db().Execute("UPDATE RemoteDesktopKlijenti SET UvidUOstalePoslovneJedinice = 1");
    Guard([&] { form->cmbPoslovnaJedinicaChange(); });
    EXPECT_TRUE(form->qZaglavlja->Active());
}

// The facsimile commands need the user's setting, then an employee authorised with the password.
TEST_F(SalesDocumentForm, FacsimileIsSwitchedUnderAnAuthorisedEmployee) {
    testsupport::connOwner().Execute(
        "INSERT INTO StatusiKnjizenja (Oznaka, Naziv) SELECT 'Z', 'Zaključen dokument' WHERE NOT "
        "EXISTS (SELECT 1 FROM StatusiKnjizenja WHERE Oznaka = 'Z')");
    const QString zora = idKnjizenje(
        "INSERT INTO FakturiranjeDjelatnici (Naziv, Ime, Faksimil_LozinkaZaUkljucenje, "
        "Faksimil_SlikaPotpisa) VALUES ('Z', 'Zora', crypt('Tajna', gen_salt('bf')), 'z.png') RETURNING ID");
    bool smije = false;
    dokumentServisi().PravoKorisnika = [&smije](const QString& kolona) {
        return kolona == "Faksimil_Ukljuci" && smije ? QStringLiteral("True") : QStringLiteral("False");
    };
    open();
    noviRacun();
    Guard([&] { form->qStavke->Cancel(); });
    form->btnZaglavljaClick();
    const QString zaglavlje = z("ID").AsString();
    form->mnuUkljuciFaksimil->trigger();
    EXPECT_EQ(seam.lastText(), "U vašim korisničkim postavkama nije uključeno ažuriranje ispisa faksimila.");
    smije = true;
    seam.onShownDialog([](QDialog& d) {
        auto& f = static_cast<funkcije::TfrmIzborDjelatnikaZaFaksimil&>(d);
        f.cmbDjelatnici->setCurrentText("Zora");
        f.edtFaksimil_LozinkaZaUkljucenje->setText("Tajna");
        f.btnIzaberi->click();
    });
    form->mnuUkljuciFaksimil->trigger();
    EXPECT_EQ(
        db().ExecuteScalar("SELECT ISNULL(Faksimil_Ispisi, 0) || '|' || upper(Faksimil_DjelatnikID::text) "
                           "FROM FakturiranjeZaglavlja WHERE ID = '" +
                           zaglavlje + "'")
            .toString(),
        "1|" + zora.mid(1, 36));
}

// The user's settings name the control that gets the focus in a new and in an edited item; the
// stored texts are compared as they stand, so a text the settings do not offer moves nothing.
TEST_F(SalesDocumentForm, ItemEntryFocusFollowsTheUsersSetting) {
    dokumentServisi().Korisnik = [] { return testsupport::suiteParams().User; };
    struct Pocisti {
        ~Pocisti() {
            testsupport::vlasnikVeze(db()).Execute("DELETE FROM Postavke WHERE UserID = " + uidReferenta());
        }
    } pocisti;
    const auto postavi = [](const QVariant& dodavanje, const QVariant& izmjena) {
        const auto tekst = [](const QVariant& v) {
            return v.isNull() ? QStringLiteral("NULL") : "'" + v.toString() + "'";
        };
        testsupport::vlasnikVeze(db()).Execute(
            "DELETE FROM Postavke WHERE UserID = " + uidReferenta() +
            "; INSERT INTO Postavke (UserID, "
            "RobnoStavkeDodavanjeFokusiranaKontrola, RobnoStavkeIzmjenaFokusiranaKontrola) VALUES (" +
            uidReferenta() + ", " + tekst(dodavanje) + ", " + tekst(izmjena) + ")");
    };
    open();
    noviRacun();
    ASSERT_TRUE(ado::InEditModes(form->qStavke->State()));
    stavka(1, 10, 0, 25);
    const struct {
        QVariant postavka;
        QString kontrola; // objectName of the focused control; empty: none is chosen
    } slucajevi[] = {
        {QVariant(), "edtRoba"},
        {"Oznaka", "leRobaOznaka"},
        {"Kataloša oznaka", "leRobaKataloskaOznaka"},
        {"Klasifikator + naziv", "leRobaKlasifikator"},
        {"Bar kod", "leRobaBarKod"},
        {"Naziv", "leRobaNaziv"},
        {"Količina", "dbeKolicina"},
        {"Kataloška oznaka", ""},
        {"", ""},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.postavka.toString().toStdString());
        // A new item by the "Dodavanje" setting, the saved one edited by the "Izmjena" setting.
        postavi(c.postavka, "Količina");
        const auto fokusirana = [] {
            QWidget* w = QApplication::focusWidget();
            return w ? w->objectName() : QString();
        };
        key(Qt::Key_Plus);
        ASSERT_EQ(form->qStavke->State(), ado::dsInsert);
        if (!c.kontrola.isEmpty()) {
            EXPECT_EQ(fokusirana(), c.kontrola) << "set by the new item itself";
        }
        QWidget* fokus = form->PostaviFokus("Dodavanje");
        EXPECT_EQ(fokus ? fokus->objectName() : QString(), c.kontrola);
        Guard([&] { form->qStavke->Cancel(); });
        postavi("Naziv", c.postavka);
        Guard([&] { form->qStavke->Edit(); });
        ASSERT_EQ(form->qStavke->State(), ado::dsEdit);
        if (!c.kontrola.isEmpty()) {
            EXPECT_EQ(fokusirana(), c.kontrola) << "set by the edit itself";
        }
        fokus = form->PostaviFokus("Izmjena");
        EXPECT_EQ(fokus ? fokus->objectName() : QString(), c.kontrola);
        Guard([&] { form->qStavke->Cancel(); });
    }
}

// "+" beside the partner and beside the goods: the quick-add dialogs write a new row, and the
// document takes it (the partner into the header, the goods into the item with its price).
TEST_F(SalesDocumentForm, NewPartnerAndNewGoodsComeFromTheQuickAdds) {
    framework::FormRegistry& registar = framework::FormRegistry::instance();
    masterdata::registriraj(registar);
    documents::registriraj(registar);
    sales::cjenik::registriraj(registar);
    open();
    key(Qt::Key_Plus);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    const QString naziv = "Novi kupac " + QString::number(QDateTime::currentMSecsSinceEpoch());
    seam.onShownDialog([&](QDialog& d) {
        auto& p = dynamic_cast<masterdata::TfrmMaticniPoslovniPartneriDodaj&>(d);
        Guard([&] { p.qMain->FieldByName("Naziv1").SetAsString(naziv); });
        p.btnPotvrdi->click();
    });
    form->btnNoviPoslovniPartner->click();
    const QString novi = idKnjizenje("SELECT ID FROM PoslovniPartneri WHERE Naziv1 = '" + naziv + "'");
    EXPECT_EQ(z("PoslovniPartnerID").AsString(), novi) << seam.lastText().toStdString();
    EXPECT_EQ(form->lePoslovniPartner->text(), naziv);
    set(z("FakturiraID"), djelatnik);
    set(z("NacinPlacanjaID"), gotovina);
    key(Qt::Key_F12);
    ASSERT_TRUE(ado::InEditModes(form->qStavke->State())) << seam.lastText().toStdString();
    EXPECT_EQ(stored("PoslovniPartner", z("ID").AsString()).toString(), naziv);

    // F4 on the item: the goods quick-add; its new code brings the goods with their VAT.
    const QString pdv =
        db().ExecuteScalar("SELECT PorezNaDodanuVrijednostID FROM FakturiranjeRoba WHERE ID = '" + vijak +
                           "'")
            .toString();
    QString oznaka;
    seam.onShownDialog([&](QDialog& d) {
        auto& r = dynamic_cast<masterdata::TfrmFakturiranjeRobaUslugeDodaj&>(d);
        Guard([&] {
            r.qMain->FieldByName("Naziv").SetAsString("Podloška");
            r.qMain->FieldByName("PorezNaDodanuVrijednostID").SetAsString(pdv);
        });
        oznaka = r.qMain->FieldByName("Oznaka").AsString();
        int f12 = Qt::Key_F12;
        Guard([&] { r.FormKeyUp(f12, Qt::NoModifier); });
    });
    key(Qt::Key_F4);
    ASSERT_FALSE(oznaka.isEmpty());
    const QString roba = idKnjizenje("SELECT ID FROM FakturiranjeRoba WHERE Oznaka = '" + oznaka + "'");
    EXPECT_EQ(s("RobaID").AsString(), roba) << seam.lastText().toStdString();
    EXPECT_EQ(form->leRobaNaziv->text(), "Podloška");
    EXPECT_DOUBLE_EQ(s("PorezNaDodanuVrijednostPosto").AsFloat(), 25);
    EXPECT_EQ(form->btnNovaRoba->toolTip(), "Dodavanje nove robe/usluge (F4)");
}

// "+" beside the partner when no partner comes of it: a cancelled dialog changes nothing; one that
// cannot open tells why as a plain notice, recorded in the program log; a silent abort inside it
// stays silent. The header keeps its partner and stays in entry each time.
TEST_F(SalesDocumentForm, NewPartnerThatIsNotAddedLeavesTheHeaderAsItWas) {
    framework::FormRegistry& registar = framework::FormRegistry::instance();
    masterdata::registriraj(registar);
    open();
    key(Qt::Key_Plus);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    const QString partner = z("PoslovniPartnerID").AsString();
    const QString tekst = form->lePoslovniPartner->text();
    // The program log's observer: what it is told of each case.
    QStringList zapisano;
    const framework::ExceptionObserver prijasnji = framework::SetExceptionObserver(
        [&](const std::exception& e) { zapisano << QString::fromUtf8(e.what()); });
    const auto vrati = qScopeGuard([&] { framework::SetExceptionObserver(prijasnji); });
    struct Slucaj {
        const char* naziv;
        std::function<void(QDialog&)> dijalog;
        QString poruka;    // empty: no message at all
        QStringList zapis; // what the program log records
    };
    const Slucaj slucajevi[] = {
        {"cancelled",
         [](QDialog& d) {
             dynamic_cast<masterdata::TfrmMaticniPoslovniPartneriDodaj&>(d).btnOdustani->click();
         },
         {},
         {}},
        {"cannot open",
         [](QDialog&) { throw ado::EDatabaseError("veza s bazom je prekinuta"); },
         "Greška pri otvaranju forme za unos novog poslovnog partnera!\r\n\r\nveza s bazom je prekinuta",
         {"veza s bazom je prekinuta"}},
        {"silent abort", [](QDialog&) { ado::Abort(); }, {}, {}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        seam.clear();
        zapisano.clear();
        seam.onShownDialog(c.dijalog);
        form->btnNoviPoslovniPartner->click();
        EXPECT_EQ(zapisano, c.zapis);
        if (c.poruka.isEmpty()) {
            EXPECT_TRUE(seam.shown().isEmpty()) << seam.lastText().toStdString();
        } else {
            ASSERT_EQ(seam.shown().size(), 1);
            EXPECT_EQ(seam.shown().first().kind, framework::MessageKind::Information);
            EXPECT_EQ(seam.shown().first().text, c.poruka);
        }
        EXPECT_EQ(form->qZaglavlja->State(), ado::dsInsert);
        EXPECT_EQ(z("PoslovniPartnerID").AsString(), partner);
        EXPECT_EQ(form->lePoslovniPartner->text(), tekst);
    }
}

// The keeper of the important data adds a sales currency and a payment method in their registers, the
// sales clerk types the currency's rate in the rates' register: the clerk's invoice offers both, the
// currency of the "Tečaj" dialog bringing its rate, and the saved header keeps them.
TEST_F(SalesDocumentForm, ACurrencyAndAPaymentMethodAddedInTheirRegistersAreOfferedOnTheInvoice) {
    const QString cuvar = "vazni_" + QString::number(QCoreApplication::applicationPid());
    const std::unique_ptr<ado::TADOConnection> veza = testsupport::vezaNovogKorisnika(cuvar, "Vazni-14");
    testsupport::dajOpcePravoKorisniku(cuvar, QStringLiteral("VazniMaticniIFiskalniPodaci"));
    const auto pocisti = [] {
        testsupport::connOwner().Execute(
            "DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja; DELETE FROM "
            "FakturiranjeTecajevi "
            "WHERE ValutaID IN (SELECT ID FROM FakturiranjeValute WHERE TroslovnaOznaka = 'CAD'); DELETE "
            "FROM "
            "FakturiranjeValute WHERE TroslovnaOznaka = 'CAD'; DELETE FROM FakturiranjeNaciniPlacanja WHERE "
            "Naziv = 'Kompenzacija'");
    };
    pocisti();
    const QString cad = salestest::redSifarnika(
        "TfrmFakturiranjeValute", {{"Naziv", "Kanadski dolar"}, {"Oznaka", "C$"}, {"TroslovnaOznaka", "CAD"}},
        *veza);
    const QString kompenzacija = salestest::redSifarnika(
        "TfrmFakturiranjeNaciniPlacanja",
        {{"Oznaka", "M"}, {"Naziv", "Kompenzacija"}, {"KodNacinaPlacanja", "97"}}, *veza);
    ASSERT_FALSE(cad.isEmpty());
    ASSERT_FALSE(kompenzacija.isEmpty());
    ASSERT_FALSE(salestest::redSifarnika("TfrmFakturiranjeTecajevi",
                                         {{"Datum", QDate(2020, 1, 1)}, {"ValutaID", cad}, {"Tecaj", 0.6812}})
                     .isEmpty());

    open();
    key(Qt::Key_Plus);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsInsert);
    set(z("PoslovniPartnerID"), partner);
    set(z("FakturiraID"), djelatnik);
    ASSERT_TRUE(form->leNacinPlacanja->LookupDataSet);
    EXPECT_TRUE(form->leNacinPlacanja->LookupDataSet->Locate("Naziv", "Kompenzacija", {}));
    set(z("NacinPlacanjaID"), salestest::uViticama(kompenzacija));
    EXPECT_EQ(form->leNacinPlacanja->text(), "Kompenzacija");
    QString ponudjeno;
    seam.onDialog([&](QDialog& d) {
        auto& tecaj = dynamic_cast<sales::dokumenti::TfrmFakturiranjeKnjizenjeUnosTecajaIValute&>(d);
        const int i = tecaj.cmbValuta->findText("C$ - Kanadski dolar");
        if (i > 0) {
            ponudjeno = tecaj.cmbValuta->itemText(i);
            tecaj.cmbValuta->setCurrentIndex(i);
            emit tecaj.cmbValuta->activated(i);
        }
        return int(QDialog::Accepted);
    });
    form->btnTecajZaglavlje->click();
    EXPECT_EQ(ponudjeno, "C$ - Kanadski dolar");
    EXPECT_EQ(z("URUkupniIznosValutaID").AsString().toUpper(), salestest::uViticama(cad));
    EXPECT_DOUBLE_EQ(z("URUkupniIznosTecaj").AsFloat(), 0.6812);
    key(Qt::Key_F12);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(testsupport::connOwner()
                  .ExecuteScalar(
                      "SELECT np.Naziv || '|' || v.TroslovnaOznaka FROM FakturiranjeZaglavlja z JOIN "
                      "FakturiranjeNaciniPlacanja np ON np.ID = z.NacinPlacanjaID JOIN FakturiranjeValute "
                      "v ON v.ID = z.URUkupniIznosValutaID")
                  .toString(),
              "Kompenzacija|CAD");
    delete form.data();
    pocisti();
}

// "<" of the header and ">" of the item open the currency dialog over their row; an item without
// a currency starts from the header's currency and rate and keeps its price until the foreign
// price is written. The LOT row stands by the entity's setting and "<" takes the chosen number.
TEST_F(SalesDocumentForm, ExchangeRateButtonsAndTheLotNumber) {
    const QString usd =
        salestest::uViticama(testsupport::connOwner()
                                 .ExecuteScalar("INSERT INTO Valute (Naziv) VALUES ('USD') RETURNING ID")
                                 .toString());
    db().Execute("INSERT INTO FakturiranjeTecajevi (ValutaID, Datum, Tecaj) VALUES ('" + usd +
                 "', '2020-01-01', 0.9)");
    podaci["RobnoUnosLOTBroja"] = "True";
    open();
    EXPECT_FALSE(form->pnlLOTBroj->isHidden());
    form->btnTecajZaglavlje->click(); // a header in browse: nothing opens
    key(Qt::Key_Plus);
    bool izZaglavlja = false;
    seam.onDialog([&](QDialog& d) {
        izZaglavlja =
            dynamic_cast<sales::dokumenti::TfrmFakturiranjeKnjizenjeUnosTecajaIValute&>(d).PozivIzZaglavlja;
        return int(QDialog::Accepted);
    });
    form->btnTecajZaglavlje->click();
    EXPECT_TRUE(izZaglavlja);
    set(z("URUkupniIznosValutaID"), usd);
    set(z("PoslovniPartnerID"), partner);
    set(z("FakturiraID"), djelatnik);
    set(z("NacinPlacanjaID"), gotovina);
    key(Qt::Key_F12);
    ASSERT_TRUE(ado::InEditModes(form->qStavke->State())) << seam.lastText().toStdString();
    set(s("PorezNaDodanuVrijednostPosto"), 25);
    set(s("IzlaznaCijena"), 4);
    set(s("IzlaznaKolicina"), 1);
    seam.onDialog([&](QDialog& d) {
        izZaglavlja =
            dynamic_cast<sales::dokumenti::TfrmFakturiranjeKnjizenjeUnosTecajaIValute&>(d).PozivIzZaglavlja;
        EXPECT_EQ(s("UlaznaCijenaValutaID").AsString(), usd);
        EXPECT_DOUBLE_EQ(s("UlaznaCijenaTecaj").AsFloat(), 0.9);
        EXPECT_DOUBLE_EQ(s("IzlaznaCijena").AsFloat(), 4) << "the price waits for the foreign price";
        set(s("UlaznaCijenaUStranojValuti"), 10);
        return int(QDialog::Accepted);
    });
    form->btnTecajStavke->click();
    EXPECT_FALSE(izZaglavlja);
    EXPECT_DOUBLE_EQ(s("IzlaznaCijena").AsFloat(), 9);
    EXPECT_DOUBLE_EQ(s("IzlazniIznos").AsFloat(), 11.25); // 9 x 1.25

    set(s("RobaID"), vijak);
    seam.onDialog([&](QDialog& d) {
        auto& l = dynamic_cast<sales::dokumenti::TfrmLOTBrojInic&>(d);
        EXPECT_EQ(l.RobaID, vijak);
        EXPECT_EQ(l.PoslovnaJedinicaID, pj);
        EXPECT_EQ(l.Godina, z("Datum").AsDate().year());
        EXPECT_FALSE(l.Komadi);
        l.LOTBroj = " L-7 ";
        return int(QDialog::Accepted);
    });
    form->btnInitLotBroj->click();
    EXPECT_EQ(s("LOTBroj").AsString(), "L-7");
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(db().ExecuteScalar("SELECT LOTBroj FROM FakturiranjeStavke WHERE RobaID = '" + vijak + "'")
                  .toString(),
              "L-7");

    // Without the setting the row is not there.
    delete form.data();
    podaci.remove("RobnoUnosLOTBroja");
    open();
    EXPECT_TRUE(form->pnlLOTBroj->isHidden());
}

// The F2 e-invoices still to fiscalize: invoices issued from 2026 of an F2 kind, to a buyer who
// takes e-invoices, open or closed without an electronic ID.
TEST_F(SalesDocumentForm, UnfiscalizedF2EInvoicesAreListed) {
    const QString drugi =
        idKnjizenje("INSERT INTO PoslovniPartneri (Naziv1, NeSaljiERacune) VALUES ('Bez eRačuna', 1) "
                    "RETURNING ID");
    open();
    form->btnNefiskalizirani->click();
    EXPECT_EQ(seam.lastText(), "Svi F2 eRačuni su fiskalizirani");
    testsupport::connOwner().Execute(
        "UPDATE RadneOrganizacije SET FiskalizacijaF2 = 1 WHERE ID = '" + ro +
        "'; UPDATE FakturiranjeDokumenti SET FiskalizacijaF2 = 1 WHERE ID IN ('" + racuni + "', '" + ponude +
        "')");
    // number, partner, issued, closed, electronic ID, kind; "+" marks the ones listed.
    const struct {
        int broj;
        QString partner;
        QString izdan;
        int zakljucen;
        QString electronicId;
        QString vrsta;
        bool naPopisu;
    } zaglavlja[] = {
        {1, partner, "2026-01-02", 0, "", racuni, true},      // open
        {2, partner, "2026-01-03", 1, "", racuni, true},      // closed, no ID yet
        {3, partner, "2026-01-04", 1, "4711", racuni, false}, // closed with its ID
        {4, drugi, "2026-01-05", 0, "", racuni, false},       // buyer takes no e-invoices
        {5, partner, "2025-12-31", 0, "", racuni, false},     // issued before F2
        {6, partner, "2026-01-06", 0, "", ponude, false},     // not an invoice
    };
    for (const auto& r : zaglavlja)
        db().Execute(
            QString("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                    "DokumentFakturiranjaID, PoslovniPartnerID, Broj, Datum, DatumIzdavanja, Zakljucen, "
                    "ElectronicID) VALUES ('%1', '%2', '%3', '%4', %5, '%6', '%6', %7, NULLIF('%8', ''))")
                .arg(ro, pj, r.vrsta, r.partner)
                .arg(r.broj)
                .arg(r.izdan)
                .arg(r.zakljucen)
                .arg(r.electronicId));
    QStringList brojevi;
    seam.onDialog([&](QDialog& d) {
        auto& g = dynamic_cast<framework::TfrmPorukaDaNeGrid&>(d);
        EXPECT_EQ(g.windowTitle(), "NEFISKALIZIRANI F2 ERAČUNI");
        EXPECT_EQ(g.labNaslov->text(), "Postoji 2 nefiskaliziranih F2 eRačuna.");
        EXPECT_EQ(g.kojiGrid, "NefiskaliziraniF2eRacuni");
        EXPECT_TRUE(g.btnDa->isHidden());
        for (const auto& r : g.arrZaGridNefiskaliziraniF2eRacuni) {
            brojevi << r.BrojRacuna;
            EXPECT_EQ(r.PoslJed, "Centrala");
            EXPECT_EQ(r.Dokument, "Računi");
        }
        return int(QDialog::Rejected);
    });
    form->btnNefiskalizirani->click();
    EXPECT_EQ(brojevi, QStringList({"1", "2"}));
}

// "&Filtriraj" takes a new period for the header list and reads it again; leaving the items page
// saves the item first (a failed save keeps the page) and reads the headers again after changes.
TEST_F(SalesDocumentForm, PeriodFilterAndLeavingTheItemsPage) {
    framework::FormRegistry& registar = framework::FormRegistry::instance();
    masterdata::registriraj(registar);
    documents::registriraj(registar);
    sales::cjenik::registriraj(registar);
    dokumentServisi().OtvoriDijalog = [](framework::TfrmInheritZaglavljaStavke& f, const QString& d,
                                         double i) {
        return framework::FormRegistry::instance().runDocumentDialog(d, f, i);
    };
    const int godina = QDate::currentDate().year();
    db().Execute(
        QString("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                "DokumentFakturiranjaID, PoslovniPartnerID, Broj, Godina, Datum) VALUES ('%1', '%2', "
                "'%3', '%4', 9, %5, '%5-01-15')")
            .arg(ro, pj, racuni, partner)
            .arg(godina - 1));
    open();
    const QDate od = TfrmFakturiranjeKnjizenje::PeriodOdDatuma;
    EXPECT_EQ(od, QDate(godina, 1, 1));
    EXPECT_EQ(form->qZaglavlja->RecordCount(), 0);
    const auto filtriraj = [&](const QDate& novoOd, const QDate& novoDo) {
        seam.onShownDialog([&](QDialog& d) {
            auto& f = dynamic_cast<sales::cjenik::TfrmFakturiranjeFiltriraj&>(d);
            EXPECT_EQ(f.dtpOdDatuma->Date().toDate(), TfrmFakturiranjeKnjizenje::PeriodOdDatuma);
            EXPECT_EQ(f.dtpDoDatuma->Date().toDate(), TfrmFakturiranjeKnjizenje::PeriodDoDatuma);
            f.dtpOdDatuma->SetDate(QDateTime(novoOd, QTime(0, 0)));
            f.dtpDoDatuma->SetDate(QDateTime(novoDo, QTime(0, 0)));
            f.btnPotvrdi->click();
        });
        form->btnFiltriraj->click();
    };
    filtriraj(QDate(godina - 1, 1, 1), QDate(godina, 12, 31));
    EXPECT_EQ(TfrmFakturiranjeKnjizenje::PeriodOdDatuma, QDate(godina - 1, 1, 1));
    EXPECT_EQ(form->qZaglavlja->RecordCount(), 1) << "last year's invoice read in";
    EXPECT_EQ(z("Broj").AsInteger(), 9);

    noviRacun();
    ASSERT_TRUE(ado::InEditModes(form->qStavke->State()));
    // An item that cannot be saved (150 pieces of 100 in stock, refused) keeps the items page.
    set(s("RobaID"), vijak);
    set(s("IzlaznaKolicina"), 150);
    seam.answer(QMessageBox::No, "odlazi u minus");
    form->btnZaglavljaClick();
    EXPECT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsStavke);
    EXPECT_EQ(form->qStavke->State(), ado::dsInsert);
    // Saved on leaving; another user's invoice of the period appears with the headers read again.
    set(s("IzlaznaKolicina"), 2);
    db().Execute(QString("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                         "DokumentFakturiranjaID, Broj, Godina, Datum) VALUES ('%1', '%2', '%3', 10, %4, "
                         "'%4-01-16')")
                     .arg(ro, pj, racuni)
                     .arg(godina - 1));
    form->btnZaglavljaClick();
    EXPECT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsZaglavlja);
    EXPECT_EQ(form->qStavke->State(), ado::dsBrowse);
    EXPECT_EQ(db().ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeStavke").toInt(), 1);
    EXPECT_EQ(form->qZaglavlja->RecordCount(), 3);
    EXPECT_EQ(z("IznosUkupnoPotrazuje").AsFloat(), 25) << "on the same invoice: 2 x 10 x 1.25";
    // Without item changes the list is not read again.
    db().Execute(QString("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                         "DokumentFakturiranjaID, Broj, Godina, Datum) VALUES ('%1', '%2', '%3', 11, %4, "
                         "'%4-01-17')")
                     .arg(ro, pj, racuni)
                     .arg(godina - 1));
    form->btnStavkeClick();
    form->btnZaglavljaClick();
    EXPECT_EQ(form->qZaglavlja->RecordCount(), 3);
    // Unchanged dates change nothing.
    filtriraj(QDate(godina - 1, 1, 1), QDate(godina, 12, 31));
    EXPECT_EQ(form->qZaglavlja->RecordCount(), 3);
    TfrmFakturiranjeKnjizenje::PeriodOdDatuma = od;
}

// The advance invoice asks the buyer's status first and hands it to its dialog; from an invoice
// it is refused before anything is asked. The item's positions and goods attributes belong to
// purchasing: shown, disabled, with the reason.
TEST_F(SalesDocumentForm, AdvanceInvoiceAsksTheBuyerAndPurchasingCommandsSayWhy) {
    framework::FormRegistry lokalni;
    masterdata::registriraj(lokalni);
    documents::registriraj(lokalni);
    sales::registriraj(lokalni);
    dokumentServisi().OtvoriDijalog = [&lokalni](framework::TfrmInheritZaglavljaStavke& f, const QString& d,
                                                 double i) { return lokalni.runDocumentDialog(d, f, i); };
    int pitanja = 0;
    fiskal::OdabirKupca odgovor;
    auto& status = fiskal::statusKupcaUsluge();
    status.DohvatiDokumentZaStatusKupca = [] { return QStringLiteral("Transakcijski"); };
    status.OdaberiStatusKupca = [&](bool, const QString& predlozena, const QString&) {
        ++pitanja;
        EXPECT_EQ(predlozena, "Transakcijski");
        return odgovor;
    };
    struct Vrati {
        ~Vrati() { fiskal::statusKupcaUsluge() = fiskal::StatusKupcaUsluge(); }
    } vrati;
    open();
    noviRacun();
    Guard([&] { form->qStavke->Cancel(); });
    form->btnZaglavljaClick();
    QAction* predujam = nullptr;
    for (QAction* a : form->mnuKnjizi->actions())
        if (a->text() == "Generiranje računa za predujam iz temeljnog dokumenta (ponude)")
            predujam = a;
    ASSERT_TRUE(predujam);
    predujam->trigger();
    EXPECT_EQ(seam.lastText(), "Nije moguće generiranje predujma iz računa. ");
    EXPECT_EQ(pitanja, 0);

    // An offer: a cancelled question opens nothing; an answer goes to the dialog.
    form->cmbFilter->clear();
    form->postaviVrstuDokumenta({}, "Ponude", {});
    ASSERT_EQ(form->qFilter->FieldByName("Naziv").AsString(), "Ponude");
    noviRacun();
    Guard([&] { form->qStavke->Cancel(); });
    form->btnZaglavljaClick();
    const QString ponuda = z("ID").AsString();
    predujam->trigger();
    EXPECT_EQ(pitanja, 1);
    odgovor = {QStringLiteral("Gotovinski račun"), true};
    seam.onDialog([&](QDialog& d) {
        auto& p = dynamic_cast<sales::dokumenti::TfrmFakturiranjeGeneriranjeRacunaZaPredujam&>(d);
        EXPECT_EQ(p.FFakturiranjeZaglavljaID, ponuda);
        EXPECT_EQ(p.FNacinPlacanja, "Gotovinski račun");
        EXPECT_TRUE(p.FPoslovniPartner_KupacGradanin);
        return int(QDialog::Rejected);
    });
    predujam->trigger();
    EXPECT_EQ(pitanja, 2);
    // The advance made as an invoice of this form: the list switches to that kind, on it.
    const QString avans =
        idKnjizenje("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                    "DokumentFakturiranjaID, PoslovniPartnerID, Broj, Godina, Datum) VALUES ('" +
                    ro + "', '" + pj + "', '" + racuni + "', '" + partner +
                    "', 7, year(CURRENT_DATE), CURRENT_DATE) RETURNING ID");
    seam.onDialog([&](QDialog& d) {
        auto& p = dynamic_cast<sales::dokumenti::TfrmFakturiranjeGeneriranjeRacunaZaPredujam&>(d);
        p.FZaglavljeID = avans;
        p.FDokumentFakturiranjaID = racuni;
        p.FDokumentFakturiranjaKlasa = "Računi";
        return int(QDialog::Accepted);
    });
    predujam->trigger();
    EXPECT_EQ(form->cmbFilter->currentText(), "Računi");
    EXPECT_EQ(z("ID").AsString(), avans);
    EXPECT_EQ(z("Broj").AsInteger(), 7);

    for (QAction* a : form->mnuStavkeMenuUnosi->actions()) {
        const QString d = a->data().toString();
        if (d != "PozicijeStavke" && d != "AtributiRobeStavke")
            continue;
        SCOPED_TRACE(a->text().toStdString());
        EXPECT_TRUE(a->isVisible());
        EXPECT_FALSE(a->isEnabled());
        EXPECT_EQ(a->toolTip(), TfrmFakturiranjeKnjizenje::RazlogNedostupnostiNabave());
    }
    EXPECT_TRUE(form->mnuStavkeMenuUnosi->toolTipsVisible());
}

// The goods picture (a file of the "Roba" folder beside the program) shows while the item is
// written and goes with the saved item; a path is reduced to its file name in that folder.
TEST_F(SalesDocumentForm, GoodsPictureShowsWhileTheItemIsWritten) {
    const QString mapa = QCoreApplication::applicationDirPath() + "/Roba";
    QDir().mkpath(mapa);
    const QString ime = "vijak-" + QString::number(QCoreApplication::applicationPid()) + ".png";
    QPixmap crvena(8, 6);
    crvena.fill(Qt::red);
    ASSERT_TRUE(crvena.save(mapa + "/" + ime));
    struct Pocisti {
        QString put;
        ~Pocisti() { QFile::remove(put); }
    } pocisti{mapa + "/" + ime};
    db().Execute("UPDATE FakturiranjeRoba SET Slika = '../drugdje/" + ime + "' WHERE ID = '" + vijak + "'");
    open();
    noviRacun();
    ASSERT_TRUE(ado::InEditModes(form->qStavke->State()));
    EXPECT_TRUE(form->imgRobaSlika->pixmap().isNull());
    set(s("RobaID"), vijak);
    EXPECT_EQ(form->imgRobaSlika->pixmap().size(), QSize(8, 6));
    EXPECT_FALSE(form->imgRobaSlika->isHidden());
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_TRUE(form->imgRobaSlika->pixmap().isNull());
    EXPECT_TRUE(form->imgRobaSlika->isHidden());
}

// A form shown again (its MDI window restored) keeps the kind and unit chosen, with its list.
TEST_F(SalesDocumentForm, ShownAgainTheFormKeepsItsKindAndList) {
    open();
    noviRacun();
    Guard([&] { form->qStavke->Cancel(); });
    form->btnZaglavljaClick();
    const QString zaglavlje = z("ID").AsString();
    form->hide();
    form->show();
    QApplication::processEvents();
    EXPECT_EQ(form->cmbFilter->currentText(), "Računi");
    EXPECT_EQ(form->cmbPoslovnaJedinica->currentData().toString(), pj);
    EXPECT_EQ(z("ID").AsString(), zaglavlje);
}

namespace {

// The delivery time within its period's control times: bounds included, seconds of the stored
// time kept, a period without both times or a header without a time passes.
TEST(DeliveryPeriod, TimeOfDayWithinTheControlTimes) {
    const QTime od(8, 0), doVremena(12, 30);
    const struct {
        QTime od, doVremena, vrijeme;
        bool unutar;
    } slucajevi[] = {
        {od, doVremena, QTime(8, 0), true},       {od, doVremena, QTime(12, 30), true},
        {od, doVremena, QTime(12, 30, 1), false}, {od, doVremena, QTime(7, 59), false},
        {od, doVremena, QTime(10, 15), true},     {QTime(), doVremena, QTime(23, 0), true},
        {od, QTime(), QTime(6, 0), true},         {od, doVremena, QTime(), true},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(sales::dokumenti::DostavnoVrijemeUPeriodu(s.od, s.doVremena, s.vrijeme), s.unutar)
            << s.vrijeme.toString().toStdString();
}

// A saved header with a kind of work goes on to its lines: copied from the kind's template the
// first time; after the kind changed, replaced only when the user agrees; a header without a
// kind opens nothing.
TEST_F(SalesDocumentForm, SavedHeaderGoesOnToTheLinesOfItsKindOfWork) {
    framework::FormRegistry& registar = framework::FormRegistry::instance();
    masterdata::registriraj(registar);
    documents::registriraj(registar);
    sales::cjenik::registriraj(registar);
    dokumentServisi().OtvoriDijalog = [](framework::TfrmInheritZaglavljaStavke& f, const QString& d,
                                         double i) {
        return framework::FormRegistry::instance().runDocumentDialog(d, f, i);
    };
    db().Execute("DELETE FROM FakturiranjeZaglavljaVrstePosla; DELETE FROM FakturiranjeVrstePoslaStavke; "
                 "DELETE FROM FakturiranjeVrstePoslaZaglavlja");
    const auto vrsta = [&](const QString& naziv, const QStringList& redovi) {
        const QString v = idKnjizenje("INSERT INTO FakturiranjeVrstePoslaZaglavlja (Naziv) VALUES ('" +
                                      naziv + "') RETURNING ID");
        for (int i = 0; i < redovi.size(); ++i)
            db().Execute(QString("INSERT INTO FakturiranjeVrstePoslaStavke (ZaglavljeID, RedniBroj, Naziv) "
                                 "VALUES ('%1', %2, '%3')")
                             .arg(v)
                             .arg(i + 1)
                             .arg(redovi[i]));
        return v;
    };
    const QString popravak = vrsta("Popravak", {"Kvar", "Zamijenjeni dijelovi"});
    const QString montaza = vrsta("Montaža", {"Lokacija"});
    const QString dostava = vrsta("Dostava", {"Adresa"});
    open();
    QStringList dijalozi;
    const auto prikazan = [&] {
        seam.onDialog([&dijalozi](QDialog& d) {
            auto& v = dynamic_cast<sales::cjenik::TfrmFakturiranjeUnosVrstePosla&>(d);
            dijalozi << v.edtNazivVrstePosla->text();
            return int(QDialog::Accepted);
        });
    };
    const auto redovi = [&](const QString& zaglavlje) {
        return db()
            .ExecuteScalar(
                "SELECT string_agg(Naziv, ',' ORDER BY RedniBroj) FROM FakturiranjeZaglavljaVrstePosla "
                "WHERE ZaglavljeID = '" +
                zaglavlje + "'")
            .toString();
    };
    // Without a kind of work nothing opens (an unexpected dialog would fail the test).
    noviRacun();
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    form->btnZaglavljaClick();
    const QString racun = z("ID").AsString();
    // The kind chosen on an edit: its template's lines.
    Guard([&] { form->qZaglavlja->Edit(); });
    set(z("VrstaPoslaID"), popravak);
    prikazan();
    key(Qt::Key_F12);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(dijalozi, QStringList{"Popravak"});
    EXPECT_EQ(redovi(racun), "Kvar,Zamijenjeni dijelovi");
    // Another kind: "Ne" keeps the lines.
    const auto spremi = [&](const QString& nova, int odgovor) {
        form->btnZaglavljaClick();
        Guard([&] { form->qZaglavlja->Edit(); });
        if (!nova.isEmpty())
            set(z("VrstaPoslaID"), nova);
        if (odgovor >= 0)
            seam.answer(odgovor,
                        "Postoje stavke za odabranu vrstu posla.\r\n\r\nObrisati postojeće vrijednosti?");
        prikazan();
        key(Qt::Key_F12);
        ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    };
    spremi(montaza, QMessageBox::No);
    EXPECT_EQ(redovi(racun), "Kvar,Zamijenjeni dijelovi");
    // Saved again with the same kind: not asked.
    spremi({}, -1);
    EXPECT_EQ(redovi(racun), "Kvar,Zamijenjeni dijelovi");
    // Another kind again: "Da" replaces them.
    spremi(dostava, QMessageBox::Yes);
    EXPECT_EQ(redovi(racun), "Adresa");
    EXPECT_EQ(dijalozi, QStringList({"Popravak", "Montaža", "Montaža", "Dostava"}));
    // The dialog's lines are the document's own to change: its grid shows the number, the title
    // and the description (65, 220 and 480 wide) and what is typed into a title is saved.
    form->btnZaglavljaClick();
    Guard([&] { form->qZaglavlja->Edit(); });
    set(z("VrstaPoslaID"), popravak);
    seam.answer(QMessageBox::Yes,
                "Postoje stavke za odabranu vrstu posla.\r\n\r\nObrisati postojeće vrijednosti?");
    QStringList stupci;
    QList<int> sirine;
    seam.onDialog([&](QDialog& d) {
        auto& v = dynamic_cast<sales::cjenik::TfrmFakturiranjeUnosVrstePosla&>(d);
        stupci = testsupport::VidljiviStupci(*v.grdUnos);
        for (int c = 0; c < v.grdUnos->ColumnCount(); ++c)
            if (!v.grdUnos->isColumnHidden(c))
                sirine << v.grdUnos->ColumnWidth(c);
        v.qFakturiranjeVrstePoslaStavke->First();
        EXPECT_TRUE(testsupport::UpisiUCelijuINapustiRed(*v.grdUnos, "Naziv", "Kvar motora"));
        return int(QDialog::Accepted);
    });
    key(Qt::Key_F12);
    EXPECT_EQ(stupci, QStringList({"RedniBroj", "Naziv", "Opis"}));
    EXPECT_EQ(sirine, QList<int>({65, 220, 480}));
    EXPECT_EQ(redovi(racun), "Kvar motora,Zamijenjeni dijelovi");
}

// The five frequency buttons each find their frequency among the shipped initial rows, and a
// database filled with an older set gets the missing ones from its schema script.
TEST_F(SalesDocumentForm, FrequencyButtonsFindTheShippedFrequencies) {
    const QString izvor = qEnvironmentVariable("WELMO_SOURCE_DIR");
    db().Execute("UPDATE FakturiranjeZaglavlja SET FrekvencijaFakturiranjaID = NULL; DELETE FROM "
                 "FakturiranjeFrekvencijeFakturiranja");
    ASSERT_TRUE(shell::UcitajDatotekuKonstanti(izvor + "/shell/constantvalues.ini"));
    ASSERT_TRUE(shell::UveziTablicuIzIni(
        db(), "FakturiranjeFrekvencijeFakturiranja",
        shell::ProcitajTekstIzIni("FakturiranjeFrekvencijeFakturiranja", 0, false), false));
    open();
    noviRacun();
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    form->btnZaglavljaClick();
    const auto odabrana = [&] {
        return db()
            .ExecuteScalar("SELECT Naziv FROM FakturiranjeFrekvencijeFakturiranja WHERE ID = '" +
                           z("FrekvencijaFakturiranjaID").AsString().mid(1, 36) + "'")
            .toString();
    };
    for (QRadioButton* b :
         {form->rbTjedno, form->rbMjesecno, form->rbTromjesecno, form->rbGodisnje, form->rbNeaktivno}) {
        b->click();
        EXPECT_EQ(odabrana(), b->text());
    }
    Guard([&] { form->qZaglavlja->Cancel(); });

    // An older database without "Tjedno" and "Neaktivno": the script adds them once.
    db().Execute("DELETE FROM FakturiranjeFrekvencijeFakturiranja WHERE Naziv IN ('Tjedno', 'Neaktivno')");
    QFile skripta(izvor + "/schema/0790_sales_frekvencije_fakturiranja.sql");
    ASSERT_TRUE(skripta.open(QIODevice::ReadOnly));
    const QString sql = QString::fromUtf8(skripta.readAll());
    db().Execute(sql);
    db().Execute(sql);
    EXPECT_EQ(db().ExecuteScalar("SELECT string_agg(Naziv, ',' ORDER BY Naziv) FROM "
                                 "FakturiranjeFrekvencijeFakturiranja")
                  .toString(),
              "Godišnje,Mjesečno,Neaktivno,Tjedno,Tromjesečno");
}

} // namespace

// A contract price list and a rebate agreement entered through their own windows price the next
// items the buyer is sold: the list's price and rebate for goods it lists (its rebate winning
// over the agreement's), the agreement's classifier rebate with the own price for other goods.
TEST_F(SalesDocumentForm, ContractPriceListAndRebatesEnteredInTheirFormsPriceTheNextItems) {
    db().Execute("DELETE FROM FakturiranjeUgovorniCjenikZaglavlja; DELETE FROM "
                 "FakturiranjeUgovorniRabatiZaglavlja");
    const QString euro = salestest::uViticama(salestest::euro());
    const QString okovi = idKnjizenje(
        "INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('OK', 'Okovi') RETURNING ID");
    const QString matica = idKnjizenje(
        "INSERT INTO FakturiranjeRoba (Naziv, CijenaEuro, KlasifikatorID, PorezNaDodanuVrijednostID) SELECT "
        "'Matica', 20, '" +
        okovi + "', PorezNaDodanuVrijednostID FROM FakturiranjeRoba WHERE ID = '" + vijak + "' RETURNING ID");
    framework::FormRegistry registar;
    masterdata::registriraj(registar);
    documents::registriraj(registar);
    sales::registriraj(registar);
    framework::FormArgs args;
    args.Modul = "Prodaja";

    // The price list: Vijak at 15,00 with VAT (12,00 without at 25 %), rebate 4 %, in force.
    {
        std::unique_ptr<QWidget> w(registar.create("TfrmFakturiranjeUgovorniCjenik", nullptr, args));
        auto* c = qobject_cast<masterdata::TfrmFakturiranjeUgovorniCjenik*>(w.get());
        ASSERT_TRUE(c);
        EXPECT_EQ(c->Caption(), "Prodaja - Ugovorni cjenik");
        c->show();
        Guard([&] { c->qZaglavlja->Append(); });
        ASSERT_EQ(c->qZaglavlja->State(), ado::dsInsert) << seam.lastText().toStdString();
        EXPECT_EQ(c->qZaglavlja->FieldByName("ValutaID").AsString(), euro) << "the home currency of today";
        set(c->qZaglavlja->FieldByName("Naziv"), "Kupac 2026");
        set(c->qZaglavlja->FieldByName("PoslovniPartnerID"), partner);
        set(c->qZaglavlja->FieldByName("PoslovnaJedinicaID"), pj);
        Guard([&] { c->qZaglavlja->Post(); });
        ASSERT_EQ(c->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
        EXPECT_EQ(c->qZaglavlja->FieldByName("PoslovniPartner").AsString(), "Kupac d.d.")
            << "the saved header shows the chosen partner's name";
        if (!ado::InEditModes(c->qStavke->State()))
            Guard([&] { c->qStavke->Append(); });
        ASSERT_EQ(c->qStavke->State(), ado::dsInsert);
        set(c->qStavke->FieldByName("RobaID"), vijak);
        set(c->qStavke->FieldByName("CijenaSPDV"), 15);
        EXPECT_DOUBLE_EQ(c->qStavke->FieldByName("Cijena").AsFloat(), 12);
        EXPECT_DOUBLE_EQ(c->qStavke->FieldByName("RUC").AsFloat(), 0) << "no purchase price, no margin";
        set(c->qStavke->FieldByName("Rabat"), 4);
        Guard([&] { c->qStavke->Post(); });
        ASSERT_EQ(c->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
        EXPECT_EQ(c->qStavke->FieldByName("RedniBroj").AsInteger(), 1);
        slikaKnjizenje(*c, "ugovorni-cjenik-stavke.png");
        // The classifier filter: Vijak has none, so filtering by "Okovi" hides it.
        c->FormShow();
        c->cmbKlasifikator->setCurrentIndex(0);
        Guard([&] { c->Button1Click(); });
        EXPECT_EQ(c->qStavke->RecordCount(), 0);
        Guard([&] { c->Button2Click(); });
        EXPECT_EQ(c->qStavke->RecordCount(), 1);
        Guard([&] { c->OznaciCjenikVazecim(); });
        EXPECT_EQ(c->qZaglavlja->FieldByName("Vazeci").AsInteger(), 1);
    }
    // The agreement from ten days ago: 9 % on Vijak, 7 % on the classifier of Matica.
    {
        std::unique_ptr<QWidget> w(registar.create("TfrmFakturiranjeUgovorniRabati", nullptr, args));
        auto* r = qobject_cast<masterdata::TfrmFakturiranjeUgovorniRabati*>(w.get());
        ASSERT_TRUE(r);
        r->show();
        Guard([&] { r->qZaglavlja->Append(); });
        set(r->qZaglavlja->FieldByName("PoslovniPartnerID"), partner);
        set(r->qZaglavlja->FieldByName("PoslovnaJedinicaID"), pj);
        Guard([&] { r->qZaglavlja->Post(); });
        EXPECT_EQ(seam.lastText(), "Niste upisali datum.");
        ASSERT_EQ(r->qZaglavlja->State(), ado::dsInsert) << "the header stays in edit";
        set(r->qZaglavlja->FieldByName("Datum"), QDateTime(QDate::currentDate().addDays(-10), QTime(0, 0)));
        Guard([&] { r->qZaglavlja->Post(); });
        ASSERT_EQ(r->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
        EXPECT_EQ(r->qZaglavlja->FieldByName("PoslovniPartner").AsString(), "Kupac d.d.")
            << "the saved header shows the chosen partner's name";
        const struct {
            QString klasifikator, roba;
            double rabat;
            const char* poruka;
        } stavke[] = {{okovi, vijak, 5, "Ne možete upisati i klasifikator i robu."},
                      {{}, {}, 5, "Morate upisati klasifikator ili robu."},
                      {{}, vijak, 9, nullptr},
                      {okovi, {}, 7, nullptr}};
        for (const auto& st : stavke) {
            if (!ado::InEditModes(r->qStavke->State()))
                Guard([&] { r->qStavke->Append(); });
            ASSERT_EQ(r->qStavke->State(), ado::dsInsert);
            if (!st.klasifikator.isEmpty())
                set(r->qStavke->FieldByName("KlasifikatorID"), st.klasifikator);
            else
                set(r->qStavke->FieldByName("KlasifikatorID"), QVariant());
            if (!st.roba.isEmpty())
                set(r->qStavke->FieldByName("RobaID"), st.roba);
            else
                set(r->qStavke->FieldByName("RobaID"), QVariant());
            set(r->qStavke->FieldByName("Rabat"), st.rabat);
            Guard([&] { r->qStavke->Post(); });
            if (st.poruka) {
                EXPECT_EQ(seam.lastText(), st.poruka);
                EXPECT_EQ(r->qStavke->State(), ado::dsInsert) << "the item stays in edit";
            } else {
                EXPECT_EQ(r->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
            }
        }
        EXPECT_EQ(
            db().ExecuteScalar("SELECT string_agg(RedniBroj || ':' || Rabat::float8, ' ' ORDER BY RedniBroj) "
                               "FROM FakturiranjeUgovorniRabatiStavke")
                .toString(),
            "1:9 2:7");
    }

    open();
    noviRacun();
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    ASSERT_TRUE(ado::InEditModes(form->qStavke->State()));
    set(s("RobaID"), vijak);
    EXPECT_DOUBLE_EQ(s("IzlaznaCijena").AsFloat(), 12) << seam.lastText().toStdString();
    EXPECT_DOUBLE_EQ(s("IzlazniRabatPosto").AsFloat(), 4);
    // 12,00 less 4 % = 11,52, with 25 % VAT 14,40.
    EXPECT_DOUBLE_EQ(s("IzlazniIznos").AsFloat(), 14.4);
    key(Qt::Key_F12);
    ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    key(Qt::Key_Plus);
    set(s("RobaID"), matica);
    EXPECT_DOUBLE_EQ(s("IzlaznaCijena").AsFloat(), 20) << "the own euro price";
    EXPECT_DOUBLE_EQ(s("IzlazniRabatPosto").AsFloat(), 7) << "the classifier's contract rebate";
    // 20,00 less 7 % = 18,60, with 25 % VAT 23,25.
    EXPECT_DOUBLE_EQ(s("IzlazniIznos").AsFloat(), 23.25);
}
