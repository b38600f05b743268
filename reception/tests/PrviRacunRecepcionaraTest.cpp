// A new receptionist's first bills in the overview, on the rows a new installation ships: a bill takes
// only the rows he marked (a page he never touched gives nothing, whatever row it stands on), and a cash
// bill is refused before its first dialog for everything the cash bills' window would refuse it for
// later, each item saying where it is set, until the administrator has set them in their windows.
#include "reception/tests/Recepcija.h"

#include "admin/TfrmPostavkeOpce.h"
#include "fiskal/StatusKupcaUsluge.h"
#include "fiskalmodul/StatusKupca.h"
#include "framework/TDBGrid.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWDateEdit.h"
#include "masterdata/TfrmFakturiranjeDjelatnici.h"
#include "masterdata/TfrmPoslovneJedinice.h"
#include "masterdata/TfrmRadneOrganizacije.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reception/Prijave.h"
#include "reception/Rezervacije.h"
#include "reception/TfrmRecepcijaUvid.h"
#include "sales/dokumenti/TfrmFakturiranjeGotovinskiRacuni.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/fakes/FakeFiscalService.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

using namespace reception;

namespace {

class PrviRacunRecepcionara : public ::testing::Test {
protected:
    void SetUp() override {
        pocetniPodaciInstalacije();
        static int n = 0;
        h.napravi(QStringLiteral("PR%1").arg(++n), QStringLiteral("recepcioner_prvi_racun"));
        framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& stupac) {
            return stupac == QLatin1String("ID") ? h.ro : QString();
        };
        dijalozi.allowUnscriptedNotices(true);
        // The tourist tax as a service outside VAT, chosen for the bills in the general settings.
        if (pristojba_.isEmpty()) {
            pristojba_ =
                robaIzRegistra(h.ro, QString::fromUtf8("Turistička pristojba PR"), "TPPR", true, "PDV0");
            testsupport::ScriptedDialogs poruke;
            admin::TfrmPostavkeOpce opce(nullptr, testsupport::connOwner());
            auto* izbor = opce.findChild<QComboBox*>(QStringLiteral("BoravisnaPristojbaID"));
            ASSERT_TRUE(izbor);
            izbor->setCurrentIndex(izbor->findData(QUuid(pristojba_).toString(QUuid::WithoutBraces)));
            ASSERT_GT(izbor->currentIndex(), 0);
            opce.btnPotvrdiClick();
            ASSERT_EQ(opce.result(), QDialog::Accepted) << poruke.lastText().toStdString();
        }
    }
    void TearDown() override {
        auto& s = fiskal::statusKupcaUsluge();
        s.DohvatiDokumentZaStatusKupca = nullptr;
        s.OdaberiStatusKupca = nullptr;
        sales::dokumenti::gotovinskiServisi().FiskalniTestniNacin = nullptr;
        sales::dokumenti::gotovinskiServisi().DohvatiRadnoVrijeme = nullptr;
    }

    // A guest's reservation of two nights from the day (10.-12.7.2026), checked in on arrival at 14:00
    // and out at 10:00 on departure through the reception's routines; the stay's key.
    QString boravak(const QString& soba, const QString& ime, const QString& prezime, const QString& dokument,
                    const QDate& od = QDate(2026, 7, 10)) {
        PodaciRezervacije p;
        p.PoslovnaJedinicaID = h.jedinica;
        p.PoslovniPartnerID = soba;
        p.VrstaUslugeID = h.nocenje;
        p.DatumRezervacije = QDate(2026, 5, 2);
        p.Rezervacija = QStringLiteral("PR-") + prezime + soba.left(4);
        p.OrganizacijskaJedinica = prezime + QLatin1Char(' ') + ime;
        p.ImeIPrezime = ime + QLatin1Char(' ') + prezime;
        p.Ime = ime;
        p.Prezime = prezime;
        p.SmjestajOdDatuma = od;
        p.SmjestajDoDatuma = od.addDays(2);
        p.BrojOsoba = 1;
        p.PostotakZaCjenuSmjestaja = *rtl::Currency::parse(QStringLiteral("100"));
        p.JedinicnaCijena = *rtl::Currency::parse(QStringLiteral("0"));
        p.Cijena = *rtl::Currency::parse(QStringLiteral("160"));
        p.PopustPosto = *rtl::Currency::parse(QStringLiteral("0"));
        p.IznosPredujma = *rtl::Currency::parse(QStringLiteral("0"));
        ado::TADOConnection& r = *h.recepcioner;
        const QString rez = SpremiRezervaciju(r, p);
        const QString hrvatska =
            tekst("SELECT CAST(ID AS text) FROM Drzave WHERE Naziv = 'Hrvatska' LIMIT 1");
        const QString osobna = tekst(
            "SELECT CAST(ID AS text) FROM VrsteOsobnihDokumenata WHERE Naziv = 'Osobna iskaznica (domaća)'");
        const QDateTime dolazak(od, QTime(14, 0));
        RedPrijave g = *UcitajPrijavu(r, rez);
        PripremiPrijavu(r, g, dolazak);
        g[QStringLiteral("Spol")] = QStringLiteral("Ž");
        g[QStringLiteral("DatumRodjenja")] = QDate(1988, 4, 4);
        for (const char* drzava : {"DrzavaRodjenjaID", "DrzavljanstvoID", "DrzavaPrebivalistaID"})
            g[QString::fromLatin1(drzava)] = hrvatska;
        g[QStringLiteral("MjestoPrebivalista")] = QStringLiteral("Split");
        g[QStringLiteral("AdresaPrebivalista")] = QStringLiteral("Marmontova 1");
        g[QStringLiteral("VrstaOsobnogDokumentaID")] = osobna;
        g[QStringLiteral("BrojOsobnogDokumenta")] = dokument;
        g[QStringLiteral("KategorijaBoravisnePristojbeID")] =
            KategorijaPoDobi(r, QDate(1988, 4, 4), dolazak.date());
        SpremiPrijavu(r, g);
        RedPrijave o = *UcitajPrijavu(r, rez);
        PripremiOdjavu(o);
        o[QStringLiteral("BoravakDoDatuma")] = QDateTime(od.addDays(2), QTime(10, 0));
        o[QStringLiteral("Odjavljen")] = 1;
        SpremiOdjavu(r, o);
        return rez;
    }

    // The overview on the two days from the day (10.-12.7.2026).
    std::unique_ptr<TfrmRecepcijaUvid> uvid(const QDate& od = QDate(2026, 7, 10)) {
        auto u = std::make_unique<TfrmRecepcijaUvid>(nullptr, *h.recepcioner, QStringLiteral("Recepcija"));
        u->RunCreate();
        u->show();
        QApplication::processEvents();
        u->rbPeriod->setChecked(true);
        u->meOdDatuma->SetDate(od);
        u->meDoDatuma->SetDate(od.addDays(2));
        u->btnPrikazi->click();
        return u;
    }

    // The receptionist clicks the row of the key on a page (with Ctrl: adds it to the marked ones).
    static void klikni(TfrmRecepcijaUvid& u, int stranica, const QString& id,
                       Qt::KeyboardModifiers tipke = Qt::NoModifier) {
        u.pcUnos->setCurrentIndex(stranica);
        QApplication::processEvents();
        framework::TDBGrid* g = u.Grid(stranica);
        ado::TADOQuery* q = u.Upit(stranica);
        const int polje = q->FieldByName(QStringLiteral("ID")).Index();
        for (int r = 0; r < q->RecordCount(); ++r)
            if (q->ValueAt(r, polje).toString().compare(id, Qt::CaseInsensitive) == 0) {
                QTest::mouseClick(g->viewport(), Qt::LeftButton, tipke,
                                  g->visualRect(g->model()->index(r, 1)).center());
                return;
            }
        ADD_FAILURE() << "no row " << id.toStdString() << " on page " << stranica;
    }

    // A clerk saved by the administrator in "Djelatnici / Operateri", with his code, OIB and till
    // identifier on "Fiskalizacija" when given.
    void djelatnikURegistru(const QString& ime, const QString& naziv, const QString& oznaka = QString(),
                            const QString& oib = QString(), const QString& identifikator = QString()) {
        auto& kuke = framework::shellHooks();
        ado::TADOConnection* prije = kuke.connMain;
        kuke.connMain = &testsupport::connMain();
        const auto vrati = qScopeGuard([&] { kuke.connMain = prije; });
        masterdata::TfrmFakturiranjeDjelatnici f(nullptr, QStringLiteral("Prodaja"));
        f.RunCreate();
        f.show();
        f.dbnCommand->Button(framework::nbInsert)->click();
        ASSERT_EQ(f.qMain->State(), ado::dsInsert) << dijalozi.lastText().toStdString();
        f.qMain->FieldByName(QStringLiteral("Ime")).SetValue(ime);
        f.qMain->FieldByName(QStringLiteral("Naziv")).SetValue(naziv);
        if (!identifikator.isEmpty()) {
            f.qMain->FieldByName(QStringLiteral("Oznaka")).SetValue(oznaka);
            f.qMain->FieldByName(QStringLiteral("OIB")).SetValue(oib);
            f.qMain->FieldByName(QStringLiteral("Identifikator")).SetValue(identifikator);
        }
        f.dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << dijalozi.lastText().toStdString();
    }

    QString racuna() const {
        return tekst("SELECT count(*) FROM FakturiranjeZaglavlja WHERE PoslovnaJedinicaID = " +
                     lit(h.jedinica));
    }

    testsupport::ScriptedDialogs dijalozi;
    Hotel h;
    static inline QString pristojba_;
};

} // namespace

// On a new installation a cash bill (the shipped cash-bill kinds make it the proposal) is refused
// before the buyer's status is asked, naming every missing item and where it is set: the clerk of
// "Fakturira:", the entity's fiscalization date, the unit's sequence mark, the unit's certificate folder
// with the fiscalization service's certificate (of the fiscal mode) and the premises the tax
// administration holds. The administrator sets them in their windows; a fiscalization date still
// ahead refuses in the cash bills' words; with all set the buyer's status is asked.
TEST_F(PrviRacunRecepcionara, ACashBillAsksEverythingItIsRefusedForBeforeItsFirstDialog) {
    const QDate kolovoz(2026, 8, 3);
    const QString ana =
        boravak(h.soba101, QStringLiteral("Ana"), QStringLiteral("Kos"), "118200001", kolovoz);
    ASSERT_EQ(tekst("SELECT count(*) FROM FakturiranjeDjelatnici WHERE ISNULL(NijeAktivan, 0) = 0"), "0");
    auto& s = fiskal::statusKupcaUsluge();
    ado::TADOConnection& r = *h.recepcioner;
    s.DohvatiDokumentZaStatusKupca = [&r] { return fiskalmodul::DohvatiDokumentZaStatusKupca(r); };
    bool pitano = false;
    s.OdaberiStatusKupca = [&pitano](bool, const QString&, const QString&) {
        pitano = true;
        return fiskal::OdabirKupca{};
    };
    // The tax administration answers that the unit's premises are not registered.
    auto& g = sales::dokumenti::gotovinskiServisi();
    g.FiskalniTestniNacin = [] { return false; };
    g.DohvatiRadnoVrijeme = [](const auto&) {
        return QString::fromUtf8(
            "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
            "<tns:DohvatiRadnoVrijemeOdgovor xmlns:tns=\"http://www.apis-it.hr/fin/2012/types/f73\">"
            "<tns:Greske><tns:Greska><tns:SifraGreske>s006</tns:SifraGreske><tns:PorukaGreske>Prostor nije "
            "prijavljen.</tns:PorukaGreske></tns:Greska></tns:Greske>"
            "</tns:DohvatiRadnoVrijemeOdgovor></soap:Body></soap:Envelope>");
    };
    const QString jedinica =
        tekst("SELECT Naziv FROM FakturiranjePoslovneJedinice WHERE ID = " + lit(h.jedinica));
    const QString djelatnik = QString::fromUtf8(
        "- nije upisan niti jedan djelatnik koji fakturira (\"Fakturira:\"): djelatnike upisuje "
        "administrator u Recepcija > Matični podaci > Djelatnici / Operateri.\r\n");
    const QString datum = QString::fromUtf8(
        "- datum kontrole fiskalizacije poslovnog subjekta (Program > Poslovni subjekti, stranica "
        "\"Fiskalizacija\", polje \"Datum kontrole fiskalizacije\"; postavlja administrator).\r\n");
    const QString slijednost =
        QString::fromUtf8("- oznaka slijednosti poslovne jedinice \"") + jedinica +
        QString::fromUtf8("\" (Prodaja > Poslovne jedinice, stranica \"Fiskalizacija\", "
                          "polje \"Oznaka slijednosti\" (P ili N); postavlja "
                          "administrator).\r\n");
    // The unit's certificate folder, which a new installation leaves unset, and the service's
    // certificate of each fiscal mode its answers are checked with.
    QTemporaryDir certifikati;
    const QString mapa = certifikati.path() + "/";
    const auto certifikat = [&](const QString& problem) {
        return QString::fromUtf8("- certifikat fiskalizacijskog servisa poslovne jedinice \"") + jedinica +
               QStringLiteral("\": ") + problem +
               QString::fromUtf8(
                   " (mapa se upisuje u Prodaja > Poslovne jedinice, stranica \"Fiskalizacija\", "
                   "polje \"Certifikat:\"; datoteku u nju sprema administrator; bez nje se "
                   "odgovor porezne uprave ne može provjeriti i račun ostaje "
                   "nefiskaliziran).\r\n");
    };
    const QString bezMape = certifikat(QString::fromUtf8(
        "nije upisana mapa certifikata poslovne jedinice, u kojoj mora biti certifikat fiskalizacijskog "
        "servisa \"fiskalcis.pem\""));
    const QString bezTestnog =
        certifikat(QString::fromUtf8("u mapi certifikata poslovne jedinice (") + mapa +
                   QString::fromUtf8(") nema certifikata fiskalizacijskog servisa \"fiskalcistest.pem\""));
    const QString prostor = QString::fromUtf8(
        "\r\nPoslovni prostor i radno vrijeme nisu prijavljeni u sustav ePorezne. Ne mogu se izdavati "
        "računi dok se ne izvrši prijava: \r\n\r\nProstor nije prijavljen.\r\n\r\nPoslovni prostor i radno "
        "vrijeme prijavljuju se u sustavu ePorezna; prijavu potvrđuje administrator u Prodaja > Poslovne "
        "jedinice, gumb \"Potvrda prijave poslovnog prostora\" (radno vrijeme: \"Potvrdi radno vrijeme\").");
    const QString razlozi = QString::fromUtf8("Ne možete nastaviti iz ovih razloga:\r\n");
    const auto napravi = [&] {
        auto u = uvid(kolovoz);
        klikni(*u, TfrmRecepcijaUvid::tsSmjestaj, ana);
        pitano = false;
        u->btnNapraviRacun->click();
    };

    napravi();
    EXPECT_FALSE(pitano);
    EXPECT_EQ(dijalozi.lastText().toStdString(),
              (razlozi + djelatnik + datum + slijednost + bezMape + prostor).toStdString());
    EXPECT_EQ(racuna(), "0");

    auto& kuke = framework::shellHooks();
    ado::TADOConnection* prije = kuke.connMain;
    kuke.connMain = &testsupport::connMain();
    const auto vrati = qScopeGuard([&] { kuke.connMain = prije; });
    djelatnikURegistru(QStringLiteral("Maja"), QString::fromUtf8("Maja Perić"), QStringLiteral("MP"),
                       QStringLiteral("98765432106"), QStringLiteral("4711"));
    // The unit's sequence mark "P" and its certificate folder in "Poslovne jedinice"; the service's
    // production certificate put into the folder.
    ASSERT_TRUE(QFile::copy(testsupport::FiscalTestPki::get().serviceCertPem, mapa + "fiskalcis.pem"));
    {
        masterdata::TfrmPoslovneJedinice f(nullptr, QString(), h.ro);
        f.RunCreate();
        ASSERT_TRUE(f.qMain->Locate(QStringLiteral("ID"), h.jedinica));
        f.qMain->Edit();
        f.qMain->FieldByName(QStringLiteral("FisOznakaSlijednosti")).SetValue(QStringLiteral("P"));
        f.qMain->FieldByName(QStringLiteral("FisPutanjaCertifikat")).SetValue(mapa);
        f.dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << dijalozi.lastText().toStdString();
    }
    // The entity's "Datum kontrole fiskalizacije" in "Poslovni subjekti".
    const auto datumFiskalizacije = [&](const QDate& d) {
        masterdata::TfrmRadneOrganizacije f(nullptr);
        f.TrenutnaRadnaOrganizacijaID = "{" + h.ro.toUpper() + "}";
        f.RunCreate();
        f.show();
        ASSERT_TRUE(f.qMain->Locate(QStringLiteral("ID"), h.ro));
        f.dbnCommand->Button(framework::nbEdit)->click();
        ASSERT_EQ(f.qMain->State(), ado::dsEdit) << dijalozi.lastText().toStdString();
        f.qMain->FieldByName(QStringLiteral("DatumPrimjeneFiskalizacije"))
            .SetValue(QDateTime(d, QTime(0, 0)));
        f.dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << dijalozi.lastText().toStdString();
    };
    const QDate sutra = QDate::currentDate().addDays(1);
    datumFiskalizacije(sutra);

    // What is left: fiscalization not yet in force, in the cash bills' words, and the premises.
    napravi();
    EXPECT_FALSE(pitano);
    EXPECT_EQ(dijalozi.lastText(),
              QString::fromUtf8("POZOR!\r\n\r\nNe možete izdavati gotovinske račune ako\r\nfiskalizacija na "
                                "tekući datum nije aktivna.\r\n\r\nDatum početka fiskalizacije: ") +
                  sutra.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("\r\n") + prostor.mid(2));
    EXPECT_EQ(racuna(), "0");

    // Fiscalization from today, and the trial installation's fiscal test mode, which asks no service
    // about the premises but sends the bill to the test service: its answers are checked with the test
    // service's certificate, not yet in the folder.
    datumFiskalizacije(QDate::currentDate());
    g.FiskalniTestniNacin = [] { return true; };
    napravi();
    EXPECT_FALSE(pitano);
    EXPECT_EQ(dijalozi.lastText().toStdString(), (razlozi + bezTestnog).toStdString());
    EXPECT_EQ(racuna(), "0");

    // The administrator puts it there: the buyer's status is asked.
    ASSERT_TRUE(QFile::copy(testsupport::FiscalTestPki::get().serviceCertPem, mapa + "fiskalcistest.pem"));
    napravi();
    EXPECT_TRUE(pitano) << dijalozi.lastText().toStdString();
    EXPECT_EQ(racuna(), "0");
}

// The clerks' register holds a clerk, but none the cash bills' window can sign in at the till (his code,
// OIB and identifier on "Fiskalizacija"): the cash bill is refused before its first dialog naming it,
// and nothing is written (the bill was written and then could not be opened); once the administrator
// gives a clerk the three, that item is gone.
TEST_F(PrviRacunRecepcionara, ACashBillIsRefusedWhileNoClerkCanSignInAtTheTill) {
    const QDate rujan(2026, 9, 7);
    const QString ivo =
        boravak(h.soba101, QStringLiteral("Ivo"), QStringLiteral("Lasić"), "118300001", rujan);
    auto& s = fiskal::statusKupcaUsluge();
    ado::TADOConnection& r = *h.recepcioner;
    s.DohvatiDokumentZaStatusKupca = [&r] { return fiskalmodul::DohvatiDokumentZaStatusKupca(r); };
    bool pitano = false;
    s.OdaberiStatusKupca = [&pitano](bool, const QString&, const QString&) {
        pitano = true;
        return fiskal::OdabirKupca{};
    };
    sales::dokumenti::gotovinskiServisi().FiskalniTestniNacin = [] { return true; };
    const QString stavka = QString::fromUtf8(
        "- nijedan djelatnik nema oznaku, OIB i identifikator za prijavu na blagajnu (Recepcija > Matični "
        "podaci > Djelatnici / Operateri, stranica \"Fiskalizacija\"; postavlja administrator).\r\n");
    const auto napravi = [&] {
        auto u = uvid(rujan);
        klikni(*u, TfrmRecepcijaUvid::tsSmjestaj, ivo);
        pitano = false;
        u->btnNapraviRacun->click();
    };
    auto& kuke = framework::shellHooks();
    ado::TADOConnection* prije = kuke.connMain;
    kuke.connMain = &testsupport::connMain();
    const auto vrati = qScopeGuard([&] { kuke.connMain = prije; });
    // The clerks an earlier test of this database gave a till identifier are made inactive in the
    // register for this test (and active again after it).
    const auto aktivnost = [&](const QStringList& ids, bool nijeAktivan) {
        masterdata::TfrmFakturiranjeDjelatnici f(nullptr, QStringLiteral("Prodaja"));
        f.RunCreate();
        f.show();
        for (const QString& id : ids) {
            ASSERT_TRUE(f.qMain->Locate(QStringLiteral("ID"), id));
            f.dbnCommand->Button(framework::nbEdit)->click();
            f.qMain->FieldByName(QStringLiteral("NijeAktivan")).SetValue(nijeAktivan ? 1 : 0);
            f.dbnPC->Button(framework::nbPost)->click();
            ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << dijalozi.lastText().toStdString();
        }
    };
    const QStringList blagajnici =
        tekst("SELECT string_agg(CAST(ID AS text), ',') FROM FakturiranjeDjelatnici WHERE "
              "ISNULL(Identifikator, '') <> '' AND ISNULL(NijeAktivan, 0) = 0")
            .split(',', Qt::SkipEmptyParts);
    aktivnost(blagajnici, true);
    const auto ponovo = qScopeGuard([&] { aktivnost(blagajnici, false); });
    const QString bezPrijave = QStringLiteral("Lea ") + h.jedinica.left(6);
    djelatnikURegistru(bezPrijave, QStringLiteral("Lea Bez Prijave"));
    const QString prije_ = racuna();

    napravi();
    EXPECT_FALSE(pitano);
    EXPECT_TRUE(dijalozi.lastText().contains(stavka)) << dijalozi.lastText().toStdString();
    EXPECT_EQ(racuna(), prije_);

    djelatnikURegistru(QStringLiteral("Tea ") + h.jedinica.left(6), QStringLiteral("Tea Blagajnica"),
                       QStringLiteral("TB"), QStringLiteral("55555555551"), QStringLiteral("5822"));
    napravi();
    EXPECT_FALSE(dijalozi.lastText().contains(stavka)) << dijalozi.lastText().toStdString();
    EXPECT_EQ(racuna(), prije_);
}

// Ana's and Ivo's stays, both checked out: what a bill takes is what the receptionist marked, as the
// run's confirmation lists it (declined, so nothing is written). The check-outs page untouched gives no
// check-out, though it stands on a row.
TEST_F(PrviRacunRecepcionara, ABillTakesOnlyTheRowsTheReceptionistMarked) {
    const QString ana = boravak(h.soba101, QStringLiteral("Ana"), QStringLiteral("Horvat"), "118100001");
    const QString ivo = boravak(h.soba102, QStringLiteral("Ivo"), QStringLiteral("Babić"), "118100002");
    const QString rezAna = tekst("SELECT Rezervacija FROM PoslovniPartneriKontakti WHERE ID = " + lit(ana));
    auto& s = fiskal::statusKupcaUsluge();
    s.DohvatiDokumentZaStatusKupca = [] { return QStringLiteral("Transakcijski"); };
    s.OdaberiStatusKupca = [](bool, const QString&, const QString&) {
        return fiskal::OdabirKupca{QStringLiteral("Transakcijski"), false};
    };
    // The clerk the bills' dialog asks for.
    if (tekst("SELECT count(*) FROM FakturiranjeDjelatnici WHERE ISNULL(NijeAktivan, 0) = 0") == "0")
        djelatnikURegistru(QStringLiteral("Iva"), QString::fromUtf8("Iva Marić"));

    const QString smjestajAne = QString::fromUtf8("Smještaj:\r\n- ") + rezAna + QStringLiteral(" - ") +
                                h.naziv(h.soba101) +
                                QStringLiteral(" - Ana Horvat - 10.7.2026 - 12.7.2026\r\n\r\n");
    const QString pristojba = QString::fromUtf8("Boravišna pristojba:\r\n");
    const QString odjavaAne = QStringLiteral("- Ana Horvat - 10.7.2026 - 12.7.2026\r\n");
    const QString odjavaIve = QString::fromUtf8("- Ivo Babić - 10.7.2026 - 12.7.2026\r\n");
    const auto pitanje = [](const QString& sazetak) {
        return QString::fromUtf8("IZABRALI STE IZDAVANJE RAČUNA PO SLJEDEĆEM:\r\n\r\n") + sazetak +
               QString::fromUtf8("\r\nŽelite nastaviti s izdavanjem računa?");
    };
    struct Slucaj {
        const char* opis;
        std::function<void(TfrmRecepcijaUvid&)> oznaci;
        QString poruka;
    };
    const Slucaj slucajevi[] = {
        {"nothing marked", [](TfrmRecepcijaUvid&) {},
         QString::fromUtf8("Nema označenih stavki ili je račun napravljen.")},
        {"Ana's stay clicked, the check-outs page never touched",
         [&](TfrmRecepcijaUvid& u) { klikni(u, TfrmRecepcijaUvid::tsSmjestaj, ana); }, pitanje(smjestajAne)},
        {"Ana's stay and Ivo's check-out clicked",
         [&](TfrmRecepcijaUvid& u) {
             klikni(u, TfrmRecepcijaUvid::tsSmjestaj, ana);
             klikni(u, TfrmRecepcijaUvid::tsOdjava, ivo);
         },
         pitanje(smjestajAne + pristojba + odjavaIve + QStringLiteral("\r\n"))},
        {"Ana's stay, her check-out clicked and Ivo's Ctrl + clicked",
         [&](TfrmRecepcijaUvid& u) {
             klikni(u, TfrmRecepcijaUvid::tsSmjestaj, ana);
             klikni(u, TfrmRecepcijaUvid::tsOdjava, ana);
             klikni(u, TfrmRecepcijaUvid::tsOdjava, ivo, Qt::ControlModifier);
         },
         pitanje(smjestajAne + pristojba + odjavaAne + odjavaIve + QStringLiteral("\r\n"))},
        {"Ana's stay and \"Označi sve\" on the check-outs",
         [&](TfrmRecepcijaUvid& u) {
             klikni(u, TfrmRecepcijaUvid::tsSmjestaj, ana);
             u.pcUnos->setCurrentIndex(TfrmRecepcijaUvid::tsOdjava);
             u.btnSelecAll->click();
         },
         pitanje(smjestajAne + pristojba + odjavaAne + odjavaIve + QStringLiteral("\r\n"))},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        auto u = uvid();
        // The check-outs page stands on a row of its own, the receptionist's choice or not.
        ASSERT_TRUE(u->Grid(TfrmRecepcijaUvid::tsOdjava)->currentIndex().isValid());
        c.oznaci(*u);
        if (c.poruka.startsWith(QStringLiteral("IZABRALI")))
            dijalozi.answer(QMessageBox::No,
                            QString::fromUtf8("IZABRALI STE IZDAVANJE RAČUNA PO SLJEDEĆEM:"));
        u->btnNapraviRacun->click();
        EXPECT_EQ(dijalozi.lastText().toStdString(), c.poruka.toStdString());
        dijalozi.clear();
        EXPECT_EQ(racuna(), "0");
    }
}
