// A new installation sells without any row written behind the program's back: offscreen, from
// an empty database, the first administrator enters through the forms the business entity,
// a business unit, a clerk with identifier and OIB, the register's fiscal mark on the cash
// invoice kind and goods with a classifier, then saves an invoice and closes a cash invoice
// (left unfiscalized, the unit having no certificate).
#include "apps/welmo/Sesija.h"
#include "apps/welmo/tests/DatotekaKonstanti.h"
#include "apps/welmo/tests/NovaInstalacija.h"
#include "apps/welmo/tests/PozicijaKonta.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "framework/TDBNavigator.h"
#include "framework/TfrmInheritAzuriranje.h"
#include "framework/TfrmPorukaInputBroj.h"
#include "funkcije/TfrmIzborPOSDjelatnika.h"
#include "masterdata/Sifarnici.h"
#include "masterdata/TfrmFakturiranjeDjelatnici.h"
#include "masterdata/TfrmFakturiranjeRobaUsluge.h"
#include "masterdata/TfrmMaticniPoslovniPartneri.h"
#include "masterdata/TfrmPoslovneJedinice.h"
#include "masterdata/TfrmSkladisnoDokumenti.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/Hook.h"
#include "sales/TfrmFakturiranjePostavke.h"
#include "sales/dokumenti/TfrmFakturiranjeGotovinskiRacuni.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeNacinPlacanja.h"
#include "shell/IzborAutorizacijaKorisnika.h"
#include "shell/frmRadnaOrganizacija.h"
#include "shell/tests/ShellTestDb.h"
#include "shell/vrpca/Ribbon.h"
#include "tax/PunjenjePDV.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/PosluzivanjeDogadaja.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

using namespace shelltest;
using namespace krozforme;
using framework::Guard;

namespace {

const QString kLozinka = "Prvi-1";

QString administratorProdajaNove() {
    static const QString ime = uloga("admin");
    return ime;
}

} // namespace

class ProdajaNoveInstalacije : public NovaInstalacija {
protected:
    static void SetUpTestSuite() {
        // A new installation: its modules and rights come from its initial data only.
        testsupport::oduzmiZadanaPrava();
        korisnik(administratorProdajaNove(), kLozinka);
        testsupport::connSuperuser().Execute("ALTER DATABASE \"" + testsupport::suiteDatabaseName() +
                                             "\" OWNER TO \"" + administratorProdajaNove() + "\"");
        ASSERT_TRUE(postaviDatotekuKonstanti());
        QDir().mkpath(QCoreApplication::applicationDirPath() + "/izvjestaji");
    }

    // Goods going below zero stock: the user goes on, and the administrator authorizes it.
    void dozvoliMinus() {
        dialogs.answer(QMessageBox::Yes, "Želite ipak dozvoliti izdavanje ove robe?");
        dialogs.onDialog([](QDialog& d) {
            auto* dlg = dynamic_cast<shell::TfrmIzborAutorizacijaKorisnika*>(&d);
            EXPECT_TRUE(dlg);
            if (!dlg)
                return int(QDialog::Rejected);
            dlg->show();
            dlg->edtPass->setText(kLozinka);
            dlg->btnIzaberi->click();
            return dlg->result();
        });
    }

    Postavke ini;
};

TEST_F(ProdajaNoveInstalacije, FromAnEmptyDatabaseToAnInvoiceAndAClosedCashInvoiceThroughTheForms) {
    ASSERT_EQ(jedno("SELECT count(*) FROM RadneOrganizacije").toInt(), 0);

    // The entity, in the register the first run's chooser opens: its OIB, in the VAT system,
    // fiscalization checked from the start of the year.
    upisiSubjektUPrvomPokretanju("Dućan d.o.o.", "94577403194");
    sesija = std::make_unique<welmo::Sesija>(
        QStringList{ini.sw(), "/login", administratorProdajaNove(), kLozinka, "/nobg"}, false);
    sesija->glavniProzor().FormShow();
    sesija->glavniProzor().show(); // the windows the ribbon opens are shown inside it
    ASSERT_TRUE(sesija->glavniProzor().prijavljen());
    const QString ro = idIz("RadneOrganizacije", "Naziv = 'Dućan d.o.o.'");
    ASSERT_FALSE(ro.isEmpty());

    // A business unit selling with its premises mark.
    const QString pj = upisiJedinicu("Dućan Ilica", false);
    ASSERT_FALSE(pj.isEmpty());

    // The unit becomes the entity's default for sales.
    ASSERT_NO_FATAL_FAILURE(urediSubjekt([&](framework::TfrmInheritAzuriranje& registar) {
        EXPECT_EQ(registar.qMain->FieldByName("Naziv").AsString(), "Dućan d.o.o.");
        postavi(registar.qMain->FieldByName("ProdajaDefaultPoslovnaJedinicaID"), pj);
    }));
    ASSERT_EQ(idIz("RadneOrganizacije", "ProdajaDefaultPoslovnaJedinicaID IS NOT NULL"), ro);

    // The clerk who issues the documents.
    ASSERT_NO_FATAL_FAILURE(
        upisiDjelatnicu([](QWidget& f) { testsupport::SlikaProzora(f, "nova-instalacija-djelatnici.png"); }));

    // The code lists of a new installation come with their initial rows.
    const struct {
        const char* akcija;
        const char* klasa;
        const char* slika;
    } sifarnici[] = {
        {"actFakturiranjeJediniceMjere", "TfrmFakturiranjeJediniceMjere",
         "nova-instalacija-jedinice-mjere.png"},
        {"actFakturiranjeKlasifikatori", "TfrmFakturiranjeKlasifikatori",
         "nova-instalacija-klasifikatori.png"},
        {"actFakturiranjeObracuniPDVa", "TfrmFakturiranjeObracuniPDVa", "nova-instalacija-obracuni-pdva.png"},
        {"actFakturiranjeVrstePosla", "TfrmFakturiranjeVrstePosla", "nova-instalacija-vrste-posla.png"}};
    for (const auto& c : sifarnici) {
        EXPECT_TRUE(vrpca().izvrsi(c.akcija)) << c.akcija;
        masterdata::TfrmSifarnik* f = nullptr;
        for (QWidget* w : framework::shellHooks().OtvoreneForme())
            if (auto* s = qobject_cast<masterdata::TfrmSifarnik*>(w);
                s && s->isVisible() && s->Opis.klasa == std::string_view(c.klasa))
                f = s;
        ASSERT_TRUE(f) << c.akcija;
        EXPECT_FALSE(f->qMain->IsEmpty()) << c.akcija;
        testsupport::SlikaProzora(*f, c.slika);
        f->close();
    }

    // The administrator's own sales settings: Ana issues the documents.
    {
        auto* f = otvori<sales::TfrmFakturiranjePostavke>("actFakturiranjePostavke");
        ASSERT_TRUE(f) << poruke();
        f->pcPostavke->setCurrentIndex(1);
        auto* fakturira = f->findChild<QComboBox*>("DefFakturiraID");
        ASSERT_TRUE(fakturira);
        fakturira->setCurrentIndex(fakturira->findText("Ana"));
        testsupport::SlikaProzora(*f, "nova-instalacija-postavke-prodaje.png");
        f->btnPotvrdi->click();
    }

    // The register's fiscal mark on the final consumers' kind, and another on the invoices'.
    {
        auto* f = otvori<masterdata::TfrmSkladisnoDokumenti>("actFakturiranjeDokumenti");
        ASSERT_TRUE(f);
        ASSERT_NO_FATAL_FAILURE(upisiOznakeBlagajni(*f));
        testsupport::SlikaProzora(*f, "nova-instalacija-dokumenti.png");
        f->close();
    }

    // Goods: a piece, classified as goods, 25 % VAT, 10 EUR without it.
    {
        auto* f = otvori<masterdata::TfrmFakturiranjeRobaUsluge>("actFakturiranjeRoba");
        ASSERT_TRUE(f);
        f->Pitaj = [](const QString&) { return true; };
        ASSERT_NO_FATAL_FAILURE(novaRoba(*f, "Vijak", "PDV25"));
        postavi(f->qMain->FieldByName("CijenaEuro"), 10);
        f->dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << poruke();
        f->close();
    }
    const QString vijak = idIz("FakturiranjeRoba", "Naziv = 'Vijak'");

    // The buyer of the invoice.
    {
        auto* f = otvori<masterdata::TfrmMaticniPoslovniPartneri>("actFakturiranjePoslovniPartneri");
        ASSERT_TRUE(f);
        ASSERT_NO_FATAL_FAILURE(noviPartner(*f, "Kupac d.d.", "69435151530"));
        f->close();
    }
    const QString kupac = idIz("PoslovniPartneri", "Naziv1 = 'Kupac d.d.'");
    EXPECT_EQ(jedno("SELECT k.Naziv FROM FakturiranjeRoba r JOIN FakturiranjeKlasifikatori k ON k.ID = "
                    "r.KlasifikatorID WHERE r.Naziv = 'Vijak'"),
              "Roba");
    const QString ana = idIz("FakturiranjeDjelatnici", "Ime = 'Ana'");

    // An invoice saved with its item.
    {
        auto* f = otvori<sales::dokumenti::TfrmFakturiranjeKnjizenje>("actFakturiranjeRacuni");
        ASSERT_TRUE(f);
        const QString racun = zaglavljeRacuna(*f, kupac, "Gotovina", [&] {
            EXPECT_EQ(f->qZaglavlja->FieldByName("FakturiraID").AsString(), ana)
                << "from the user's settings";
        });
        ASSERT_EQ(f->qZaglavlja->State(), ado::dsBrowse) << poruke();
        ASSERT_TRUE(ado::InEditModes(f->qStavke->State()));
        postavi(f->qStavke->FieldByName("RobaID"), vijak);
        postavi(f->qStavke->FieldByName("IzlaznaKolicina"), 3);
        dozvoliMinus();
        tipka(*f, Qt::Key_F12);
        ASSERT_EQ(f->qStavke->State(), ado::dsBrowse) << poruke();
        EXPECT_EQ(jedno("SELECT Broj || '/' || IznosUkupnoPotrazuje FROM FakturiranjeZaglavlja WHERE ID = '" +
                        racun + "'"),
                  "1/37.5000");
        testsupport::SlikaProzora(*f, "nova-instalacija-racun.png");

        // Closed, the invoice is issued: its final fiscal number and the closed flag.
        f->pcZaglavljaStavke->setCurrentWidget(f->tsZaglavlja);
        Guard([&] { f->mnuZakljuciDokumentClick(); });
        EXPECT_EQ(jedno("SELECT (SELECT Oznaka FROM StatusiKnjizenja WHERE ID = StatusKnjizenjaID) || '/' || "
                        "Zakljucen || '/' || FiskalniBroj FROM FakturiranjeZaglavlja WHERE ID = '" +
                        racun + "'"),
                  "Z/1/1")
            << poruke();
        // The button now reads "Knjiži" and posts it by the rules the initial data ship: the
        // customer 1200 debit 37,50, goods revenue 7600 credit 30,00, VAT 25 % 2400 credit 7,50.
        ASSERT_EQ(f->btnKnjizi->text(), "Knjiži");
        f->btnKnjizi->click();
        EXPECT_EQ(
            jedno("SELECT string_agg(k.Konto || ' ' || s.Dugovni::numeric(19, 2) || ' ' || "
                  "s.Potrazni::numeric(19, 2), ', ' ORDER BY s.RedniBroj) FROM FakturiranjeFinancijsko v "
                  "JOIN FinancijskoStavke s ON s.ZaglavljeID = v.FinancijskoZaglavljeID JOIN KontniPlan k "
                  "ON k.ID = s.KontoID WHERE v.FakturiranjeZaglavljeID = '" +
                  racun + "'"),
            "1200 37.50 0.00, 7600 0.00 30.00, 2400 0.00 7.50")
            << poruke();
        EXPECT_EQ(dialogs.lastText(), "Račun je proknjižen.");
        testsupport::SlikaProzora(*f, "nova-instalacija-racun-proknjizen.png");

        // The month's VAT return takes the posted invoice by the shipped accounts' positions:
        // II.3 (25 %) base 30,00 and VAT 7,50, and no book row is left without a position.
        const QDate danas = QDate::currentDate();
        const tax::RazdobljePDV mjesec{ro, QDate(danas.year(), danas.month(), 1),
                                       QDate(danas.year(), danas.month(), danas.daysInMonth())};
        tax::IznosiObrascaPDV iznosi;
        tax::DohvatiIznoseZa(*framework::shellHooks().connMain, "Financijsko", mjesec, iznosi);
        EXPECT_EQ(iznosi.II(3).osn.toSqlString(), "30.0000");
        EXPECT_EQ(iznosi.II(3).pdv.toSqlString(), "7.5000");
        EXPECT_TRUE(
            tax::RedoviBezPozicije(*framework::shellHooks().connMain, "Financijsko", mjesec).isEmpty());
        // An account without its position is named, row by row (the chart as its bookkeeper keeps it).
        EXPECT_EQ(godinatest::pozicijaKonta(QStringLiteral("1200"), QString()), "");
        EXPECT_EQ(tax::RedoviBezPozicije(*framework::shellHooks().connMain, "Financijsko", mjesec),
                  QStringList{"IRA 1-PP1-2, konto 1200, temeljnica 1"});
        EXPECT_EQ(godinatest::pozicijaKonta(QStringLiteral("1200"), QStringLiteral("201")), "");
        f->close();
    }

    // A service: classified under the shipped "Usluge", the article is a service and takes the
    // services' revenue account of the shipped chart, 7510, not the goods' 7600.
    {
        auto* f = otvori<masterdata::TfrmFakturiranjeRobaUsluge>("actFakturiranjeRoba");
        ASSERT_TRUE(f);
        f->Pitaj = [](const QString&) { return true; };
        ASSERT_NO_FATAL_FAILURE(novaRoba(*f, "Montaža", "PDV25"));
        postavi(f->qMain->FieldByName("KlasifikatorID"),
                idIz("FakturiranjeKlasifikatori", "Naziv = 'Usluge'"));
        postavi(f->qMain->FieldByName("CijenaEuro"), 40);
        f->dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << poruke();
        f->close();
    }
    EXPECT_EQ(jedno("SELECT r.Usluga || ' ' || k.Konto FROM FakturiranjeRoba r JOIN KontniPlan k ON k.ID = "
                    "r.KontoID WHERE r.Naziv = 'Montaža'"),
              "1 7510");
    const QString montaza = idIz("FakturiranjeRoba", "Naziv = 'Montaža'");
    // Its invoice, 2 hours at 40,00 = 80,00 + 25 % VAT 20,00 = 100,00, posted by the shipped rules:
    // the customer 1200 debit 100,00, the services' revenue 7510 credit 80,00, VAT 2400 credit 20,00.
    {
        auto* f = otvori<sales::dokumenti::TfrmFakturiranjeKnjizenje>("actFakturiranjeRacuni");
        ASSERT_TRUE(f);
        const QString racun = zaglavljeRacuna(*f, kupac, "Gotovina");
        ASSERT_EQ(f->qZaglavlja->State(), ado::dsBrowse) << poruke();
        ASSERT_TRUE(ado::InEditModes(f->qStavke->State()));
        postavi(f->qStavke->FieldByName("RobaID"), montaza);
        postavi(f->qStavke->FieldByName("IzlaznaKolicina"), 2);
        tipka(*f, Qt::Key_F12);
        ASSERT_EQ(f->qStavke->State(), ado::dsBrowse) << poruke();
        EXPECT_EQ(jedno("SELECT IznosUkupnoPotrazuje FROM FakturiranjeZaglavlja WHERE ID = '" + racun + "'"),
                  "100.0000");
        f->pcZaglavljaStavke->setCurrentWidget(f->tsZaglavlja);
        Guard([&] { f->mnuZakljuciDokumentClick(); });
        ASSERT_EQ(f->btnKnjizi->text(), "Knjiži") << poruke();
        f->btnKnjizi->click();
        EXPECT_EQ(
            jedno("SELECT string_agg(k.Konto || ' ' || s.Dugovni::numeric(19, 2) || ' ' || "
                  "s.Potrazni::numeric(19, 2), ', ' ORDER BY s.RedniBroj) FROM FakturiranjeFinancijsko v "
                  "JOIN FinancijskoStavke s ON s.ZaglavljeID = v.FinancijskoZaglavljeID JOIN KontniPlan k "
                  "ON k.ID = s.KontoID WHERE v.FakturiranjeZaglavljeID = '" +
                  racun + "'"),
            "1200 100.00 0.00, 7510 0.00 80.00, 2400 0.00 20.00")
            << poruke();
        EXPECT_EQ(dialogs.lastText(), "Račun je proknjižen.");
        f->close();
    }

    // The cash invoice: the clerk identifies, the first receipt of the day takes its float,
    // one item, paid in cash and closed; its unit has every mark but no certificate, so its
    // fiscalization fails and it stays unfiscalized (the clerk closes the progress and leaves the
    // subsequent fiscalization for later).
    {
        auto* f = gotovinskiRacun(
            vijak, 2, [&] { dozvoliMinus(); },
            [&] {
                dialogs.onShownDialog([](QDialog& d) {
                    testsupport::posluzujDok([&d] { return !d.isVisible(); }, 3000);
                    if (d.isVisible())
                        d.reject();
                });
                // The unsent receipt is offered for subsequent fiscalization: later.
                dialogs.onDialog([](QDialog& d) {
                    EXPECT_EQ(d.windowTitle(), "Prodaja - Naknadna fiskalizacija računa");
                    return int(QDialog::Rejected);
                });
            });
        ASSERT_TRUE(f) << poruke();
        const QString racun = f->qZaglavlja->FieldByName("ID").AsString();
        EXPECT_EQ(jedno("SELECT (SELECT Oznaka FROM StatusiKnjizenja WHERE ID = StatusKnjizenjaID) || '/' || "
                        "Gotovina || '/' || FiskalniBroj || '/' || coalesce(FisJIR, '-') FROM "
                        "FakturiranjeZaglavlja WHERE ID = '" +
                        racun + "'"),
                  "Z/25.0000/1/-")
            << poruke();
        EXPECT_EQ(
            jedno("SELECT upper(FakturiraID::text) FROM FakturiranjeZaglavlja WHERE ID = '" + racun + "'"),
            ana.mid(1, 36));
        EXPECT_EQ(f->labNefiskaliziranih->text(), "Nefiskaliziranih računa: 1");
        testsupport::SlikaProzora(*f, "nova-instalacija-gotovinski-racun.png");
        f->close();
    }
}
