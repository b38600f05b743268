// A cash sale end to end, offscreen: the cash invoice form, its items, the payment dialog, the
// closing and the fiscalization through the shared receipt builder, sent over loopback HTTPS to
// the fake fiscalization service (which validates the request against the official schema and
// checks its signature); the same with the service down, completed by subsequent fiscalization;
// and a closing process killed while its request waits, whose receipt gets exactly one JIR.
#include "sales/dokumenti/PravilaGotovinskogRacuna.h"
#include "sales/dokumenti/SpremanjeDokumenta.h"
#include "sales/dokumenti/TfrmFakturiranjeGotovinskiRacuni.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeNacinPlacanja.h"

#include "documents/Modul.h"
#include "fiskal/TKWF.h"
#include "fiskal/dijalozi/tests/DoKrajaObrade.h"
#include "fiskal/tests/FiskalTestEnv.h"
#include "fiskal/tests/FiskalnoDijete.h"
#include "fiskalmodul/FiskalneUsluge.h"
#include "fiskalmodul/NaknadnaFiskalizacija.h"
#include "fiskalmodul/PrijaveRadnogVremena.h"
#include "fiskalmodul/RadnoVrijemeZahtjevi.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/TfrmPorukaInputBroj.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/HtmlToPdf.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/Fiskalizacija.h"
#include "funkcije/FiskalniRacun.h"
#include "masterdata/Modul.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/TADOQuery.h"
#include "sales/Modul.h"
#include "sales/TfrmFakturiranjePostavke.h"
#include "sales/ispis/FakturiranjeIspisKnjizenje.h"
#include "shell/RawPrint.h"
#include "shell/SettingsPassword.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeRawPrinter.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <gtest/gtest.h>

using namespace framework;
using Fake = testsupport::FakeFiscalService;
using sales::dokumenti::TfrmFakturiranjeGotovinskiRacuni;
using sales::dokumenti::TfrmFakturiranjeKnjizenjeNacinPlacanja;

namespace {

QString element(const QByteArray& body, const QString& ime) {
    const QRegularExpression re("<(?:\\w+:)?" + ime + ">([^<]*)</(?:\\w+:)?" + ime + ">");
    const QRegularExpressionMatch m = re.match(QString::fromUtf8(body));
    return m.hasMatch() ? m.captured(1) : QString();
}

// The receipt's progress dialog: it closes by itself after a clean answer; after an error the
// cashier closes it.
void pustiDijalog(testsupport::ScriptedDialogs& seam, int cekajMs = 30000) {
    seam.onShownDialog([cekajMs](QDialog& d) {
        fiskaltest::doKrajaObrade(d, cekajMs);
        if (d.isVisible())
            d.reject();
    });
}

// A port on loopback where nobody listens: the service is down.
int mrtviPort() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    return s.serverPort();
}

// One entity fiscalizing from 2020 with the test authority's certificate, one unit, the cash
// document kind, a clerk with an OIB, the purposes, VAT 25 %, goods at 10 EUR and a card.
struct Podaci {
    QString ro, pj, klasa, krajnja, djelatnik, vijak, kartica;

    void kreiraj(const fiskaltest::Env& env) {
        const auto& pki = fiskaltest::pki();
        testsupport::vlasnikVeze(db()).Execute(
            "DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja; DELETE FROM "
            "FakturiranjeStatusiBlagajne");
        // The shipped closed status.
        salestest::isporuceniRed(QStringLiteral("StatusiKnjizenja"), QStringLiteral("Oznaka = 'Z'"));
        ro = salestest::redAdministratora(
            "INSERT INTO RadneOrganizacije (Naziv, PorezniBroj, DatumPrimjeneFiskalizacije, USustavuPDVa, "
            "ProdajaRokPlacanjaDana) VALUES ('Fisk d.o.o.', '" +
            pki.clientOib + "', '2020-01-01', 1, '15')");
        pj = novi(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, Prodaja, "
            "FiskalnaOznakaPJ, FisOznakaSlijednosti, FisPutanjaCertifikat, FisCertifikatFile, "
            "FisCertifikatPass, FisNoviEncodeDecodePass, FisDatumVrijemeSlanja, "
            "FisDatumVrijemePrijaveNovogRadnogVremena, FisPutanjaZahtjevXML, FisPutanjaOdgovorXML) VALUES (" +
            lit(ro) + ", 'Dućan', 'D', 1, 'PJ1', 'P', '" + env.path("certifikati") + "', 'fiskal.pfx', '" +
            shell::sakrijLozinkuZaPostavke(pki.clientPassword) + "', 1, now(), now(), '" +
            env.path("zahtjevi") + "', '" + env.path("odgovori") + "')");
        // The shipped cash class and retail receipts' kind, the kind's till mark typed into the
        // document kinds' register.
        klasa = salestest::isporuceniRed(QStringLiteral("FakturiranjeKlaseDokumenata"),
                                         QStringLiteral("Naziv = 'Gotovinski računi'"));
        krajnja = salestest::vrstaDokumenta(QStringLiteral("Računi krajnja potrošnja"));
        ASSERT_EQ(salestest::postaviVrstuDokumenta(QStringLiteral("Računi krajnja potrošnja"),
                                                   {{QStringLiteral("FiskalnaOznakaBlagajne"), "7"}}),
                  QString());
        djelatnik =
            novi("INSERT INTO FakturiranjeDjelatnici (RadnaOrganizacijaID, Ime, Naziv, Identifikator, OIB, "
                 "Oznaka) VALUES (" +
                 lit(ro) + ", 'Ana', 'Ana', '7', '12345678903', 'AN')");
        // The shipped purposes and 25 % rate.
        const QString pdv = salestest::pdv(QStringLiteral("PDV25"));
        ASSERT_FALSE(pdv.isEmpty());
        testsupport::vlasnikVeze(db()).Execute(
            "ALTER TABLE FakturiranjeRoba ADD COLUMN IF NOT EXISTS Cijena numeric(19, 4), "
            "ADD COLUMN IF NOT EXISTS CijenaEuro numeric(19, 4)");
        vijak =
            novi("INSERT INTO FakturiranjeRoba (Naziv, Cijena, CijenaEuro, PorezNaDodanuVrijednostID) VALUES "
                 "('Vijak', 75.345, 10, " +
                 lit(pdv) + ")");
        // The shipped card.
        kartica =
            salestest::isporuceniRed(QStringLiteral("FakturiranjeKartice"), QStringLiteral("Naziv = 'Visa'"));
        // The fiscal service's waits are the administrator's general settings, in the general
        // settings' window of the administration module, which the sales suites do not link: written
        // as it stores them.
        testsupport::connOwner().Execute(
            "UPDATE PostavkeOpce SET FisSOAP_Timeout = 5000, FisTimeoutZatvaranjaForme = 0");
    }
};

class CashSale : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs seam;
    Fake fake;
    fiskaltest::Env env;
    Podaci p;
    QPointer<TfrmFakturiranjeGotovinskiRacuni> form;

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        env.pointAt(fake);
        env.kwf->setTimeOutZatvaranja(0);
        env.kwf->OtkrijLozinku = shell::otkrijLozinkuIzPostavki;
        p.kreiraj(env);
        usmjeri(fake.port());
        auto& h = shellHooks();
        h.connMain = &db();
        h.ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
        h.OtvoreneForme = [this] { return QList<QWidget*>{form.data()}; };
        dokumentServisi().PodatakRadneOrganizacije = [this](const QString& kolona) -> QString {
            if (kolona == "ID")
                return "{" + p.ro.toUpper() + "}";
            if (kolona == "ProdajaRokPlacanjaDana")
                return "15";
            if (kolona == "ProdajaDefaultPoslovnaJedinicaID")
                return "{" + p.pj.toUpper() + "}";
            if (kolona == "RobnoNeProvjeravajOdlazakRobeUMinus")
                return "True";
            if (kolona == "PorezniBroj")
                return fiskaltest::pki().clientOib;
            return {};
        };
        dokumentServisi().PravoKorisnika = [](const QString&) { return QStringLiteral("True"); };
        dokumentServisi().Korisnik = [] { return QStringLiteral("ana"); };
        auto& g = sales::dokumenti::gotovinskiServisi();
        g.IdentificiraniDjelatnik = [this] { return p.djelatnik; };
        g.FiskalniTestniNacin = [] { return false; };
        g.DohvatiRadnoVrijeme = [](const auto&) { return QString(); };
        // As the program does it: the unit's certificate, then the receipt builder.
        g.FiskalizirajRacun = [this](const QString& jedinica, const QString& zaglavlje) {
            if (!funkcije::UcitajFiskalniCertifikatPJ(db(), jedinica, *env.kwf))
                return false;
            pustiDijalog(seam, 3000);
            return funkcije::FiskalizirajRacun(db(), *env.kwf, "Fakturiranje", zaglavlje, false, false);
        };
        fiskalmodul::fiskalneUsluge().FiskalizirajRacun = [this](const QString& prefiks, const QString& id,
                                                                 bool ign, bool presk) {
            pustiDijalog(seam);
            return funkcije::FiskalizirajRacun(db(), *env.kwf, prefiks, id, ign, presk);
        };
    }
    void TearDown() override {
        if (form) {
            for (ado::TADOQuery* q : {form->qStavke, form->qZaglavlja})
                if (ado::InEditModes(q->State()))
                    Guard([&] { q->Cancel(); });
            delete form.data();
        }
        fiskalmodul::fiskalneUsluge().FiskalizirajRacun.reset();
        testsupport::postaviNeutralneKuke();
    }
    // The service settings of the program and of the fiscal object point at a port.
    void usmjeri(int port) {
        testsupport::connOwner().Execute("UPDATE PostavkeOpce SET FisSOAP_URL = '" + fake.url() +
                                         "', FisSOAP_Port = " + QString::number(port) +
                                         ", FisSOAP_Action = '" + fake.action() + "'");
        fiskal::TSOAPParametri s;
        s.URL = fake.url();
        s.Port = port;
        s.Action = fake.action();
        s.Timeout = 3000;
        s.CAFile = fiskaltest::pki().serviceCaPem;
        env.kwf->setSOAPParametri(s);
        env.kwf->setSOAPTestParametri(s);
    }
    void open() {
        framework::FormRegistry registar;
        masterdata::registriraj(registar);
        documents::registriraj(registar);
        sales::registriraj(registar);
        framework::FormArgs args;
        args.Modul = "Prodaja";
        args.VrijednostFiltera = "Računi krajnja potrošnja";
        form = qobject_cast<TfrmFakturiranjeGotovinskiRacuni*>(
            registar.create("TfrmFakturiranjeGotovinskiRacuni", nullptr, args));
        ASSERT_TRUE(form);
        form->show();
        QApplication::setActiveWindow(form);
    }
    void key(int k) {
        Guard([&] {
            int down = k;
            form->FormKeyDown(down, Qt::NoModifier);
            form->FormKeyUp(k, Qt::NoModifier);
        });
    }
    ado::TField& s(const char* f) { return form->qStavke->FieldByName(f); }
    QVariant stupac(const QString& col, const QString& id) {
        return db().ExecuteScalar("SELECT " + col + " FROM FakturiranjeZaglavlja WHERE ID = " + lit(id));
    }
    // A receipt with `komada` pieces of the goods (12,50 each with VAT), saved with its items.
    QString racun(int komada, bool prvi) {
        if (prvi) {
            key(Qt::Key_Plus);
            seam.onDialog([](QDialog& d) {
                dynamic_cast<framework::TfrmPorukaInputBroj&>(d).edtPoruka->setText("0");
                return int(QDialog::Accepted);
            });
            key(Qt::Key_F12);
        } else {
            form->btnZaglavljaClick();
            key(Qt::Key_Plus);
        }
        EXPECT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
        const QString id = form->qZaglavlja->FieldByName("ID").AsString();
        Guard([&] {
            s("RobaID").SetValue(p.vijak);
            s("IzlaznaKolicina").SetAsFloat(komada);
        });
        key(Qt::Key_F12);
        EXPECT_EQ(form->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
        form->btnZaglavljaClick();
        return id.mid(1, 36).toLower();
    }
    // Pays the current receipt: cash and cards as given (the card is Visa) and confirms.
    void plati(double gotovina, double kartice) {
        seam.onDialog([&, gotovina, kartice](QDialog& d) {
            auto& dlg = dynamic_cast<TfrmFakturiranjeKnjizenjeNacinPlacanja&>(d);
            Guard([&] {
                ado::TADOQuery* z = form->qZaglavlja;
                z->FieldByName("Gotovina").SetAsFloat(gotovina);
                z->FieldByName("Kartice").SetAsFloat(kartice);
                if (kartice != 0)
                    z->FieldByName("KarticaID").SetValue(p.kartica);
                z->FieldByName("Uplata").SetAsFloat(gotovina + kartice);
            });
            dlg.btnPotvrdiClick();
            return d.result();
        });
        key(Qt::Key_F10);
    }
};

TEST_F(CashSale, PaidInCashAndByCardFiscalizedWithJirOnce) {
    open();
    ASSERT_EQ(form->cmbFilter->currentText(), "Računi krajnja potrošnja");
    const QString prvi = racun(2, true);
    plati(25, 0);
    ASSERT_EQ(fake.received().size(), 1u) << seam.lastText().toStdString();
    Fake::Received r = fake.received().back();
    EXPECT_EQ(r.element, "RacunZahtjev");
    EXPECT_TRUE(r.schemaValid) << r.schemaErrors.toStdString();
    EXPECT_TRUE(r.signatureValid);
    ASSERT_FALSE(r.jir.isEmpty());
    EXPECT_EQ(stupac("FisJIR", prvi).toString(), r.jir);
    const QString zki = stupac("FisZastitniKodIzdavatelja", prvi).toString();
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(zki).hasMatch()) << zki.toStdString();
    EXPECT_EQ(element(r.body, "ZastKod"), zki);
    // Reported under its final fiscal number, premises and register, with its amount and clerk.
    EXPECT_EQ(stupac("FiskalniBroj", prvi).toInt(), 1);
    EXPECT_EQ(element(r.body, "BrOznRac"), "1");
    EXPECT_EQ(element(r.body, "OznPosPr"), "PJ1");
    EXPECT_EQ(element(r.body, "OznNapUr"), "7");
    EXPECT_EQ(element(r.body, "IznosUkupno"), "25.00");
    EXPECT_EQ(element(r.body, "Osnovica"), "20.00");
    EXPECT_EQ(element(r.body, "NacinPlac"), "G");
    EXPECT_EQ(element(r.body, "OibOper"), "12345678903");
    EXPECT_EQ(stupac("(SELECT Oznaka FROM StatusiKnjizenja WHERE ID = StatusKnjizenjaID)", prvi).toString(),
              "Z");
    EXPECT_EQ(form->labNefiskaliziranih->text(), "Svi računi su fiskalizirani.");

    // The second receipt of the day, paid by card.
    const QString drugi = racun(1, false);
    plati(0, 12.5);
    ASSERT_EQ(fake.received().size(), 2u) << seam.lastText().toStdString();
    r = fake.received().back();
    EXPECT_TRUE(r.schemaValid) << r.schemaErrors.toStdString();
    EXPECT_EQ(element(r.body, "BrOznRac"), "2");
    EXPECT_EQ(element(r.body, "NacinPlac"), "K");
    EXPECT_EQ(stupac("FisJIR", drugi).toString(), r.jir);

    // Never twice: the closed receipt is refused and nothing more is sent.
    key(Qt::Key_F10);
    EXPECT_EQ(seam.lastText(), "Dokument se ne može mijenjati jer je zaključen/knjižen!");
    EXPECT_EQ(fake.received().size(), 2u);

    // With WELMO_SCREENSHOT_DIR set, the printed receipt (its HTML laid out for the receipt
    // printer, rendered by the report viewer's engine) as a picture for docs/.
    const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        auto& o = sales::ispis::okruzenjeIspisa();
        o.RadnaOrganizacijaID = [this] { return "{" + p.ro.toUpper() + "}"; };
        o.PutanjaPrograma = env.path("") + "/";
        o.IspisNaPosKaoHTML = true;
        sales::ispis::ParametriIspisa pi;
        pi.DokumentID = prvi;
        pi.NazivDokumenta = "Računi krajnja potrošnja";
        pi.OznakaValute = "EUR";
        pi.CijeneSPDV = true;
        const QString stranica = sales::ispis::PocetakStraniceDokumenta(db(), false) +
                                 sales::ispis::FormirajDokumentFakturiranja(db(), pi) +
                                 sales::ispis::KrajStraniceDokumenta();
        const QString html = env.path("racun.html"), pdf = env.path("racun.pdf");
        QFile f(html);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(framework::izvjestaj::toCp1250(stranica));
        f.close();
        QString greska;
        ASSERT_TRUE(framework::izvjestaj::renderFileToPdf(html, pdf, false, 10.0, &greska))
            << greska.toStdString();
        QProcess::execute(
            "pdftoppm", {"-png", "-r", "90", "-singlefile", "-f", "1", pdf, dir + "/gotovinski-racun-ispis"});
    }
}

// The receipt printer of the workstation: the printer list's first entry on a fake raw TCP
// printer, row 1 of POSPrinteri with the program's built-in receipt templates and code page 852.
struct PrinterRacuna {
    testsupport::FakeRawPrinter printer;
    QTemporaryDir mapa;

    PrinterRacuna(const QString& roID) {
        shell::PostaviRawPrintere({{"Epson", printer.uri()}});
        QDir().mkpath(mapa.filePath("izvjestaji"));
        auto& env = framework::izvjestaj::reportEnvironment();
        env.programFolder = mapa.path() + "/";
        env.userName = "ana";
        env.connection = &db();
        env.indexPosPrintera = 0;
        env.oznakaPosPrintera = 1;
        env.currentEntityId = [roID] { return "{" + roID.toUpper() + "}"; };
        const QString zaglavlje = QStringList{"Datum: #Datum# u #Vrijeme#",
                                              "#Kupac#",
                                              "#VrstaRacuna#",
                                              "#NazivRacuna#: #Broj#",
                                              "#LadicaStar#",
                                              "Naziv robe / usluge           PDV posto ",
                                              "JM     Količina  x  Cijena  =  Iznos(Kn)",
                                              "----------------------------------------"}
                                      .join("\r\n");
        const QString stavke = QStringList{"#Roba#[30] #PDVPosto# %",
                                           "#Mjera# #IzlaznaKolicina# x #IzlaznaCijena# = #IzlazniIznos#",
                                           "#POPUST#", "#POVRATNA_NAKNADA#"}
                                   .join("\r\n") +
                               "\r\n";
        const QString podnozje = QStringList{"========================================",
                                             "#B##DW#UKUPNO(Kn):#ukIzlazniIznos##/DW##/B#",
                                             "",
                                             "Gotovina: #ukPlaGotovina# Kartice: #ukPlaKartice#",
                                             "Uplata:   #ukPlaUplata# Vratiti: #ukPlaVratiti#",
                                             "",
                                             "#PDV_rekapitulacija#",
                                             "#KeksPay#",
                                             "Hvala na povjerenju i dođite nam opet !",
                                             "",
                                             "",
                                             "#DW##B##RO_Naziv#[20]#/B##/DW#",
                                             "#RO_Naziv1#[40] #RezacStar#",
                                             "#RO_Naziv2#[40]",
                                             "#RO_Adresa#[20], #RO_Mjesto#[15]",
                                             "OIB: #RO_OIB#, Telefon: #RO_Telefon#"}
                                     .join("\r\n");
        // The receipt printer as the administrator keeps it in the POS printers' window.
        testsupport::vlasnikVeze(db()).Execute("DELETE FROM POSPrinteri");
        ado::TADOQuery q;
        q.SetConnection(&testsupport::vlasnikVeze(db()));
        q.SQL.SetText(
            "INSERT INTO POSPrinteri (Oznaka, Naziv, KodnaStranica, POSRacunZaglavlje, POSRacunStavke, "
            "POSRacunPodnozje) VALUES (1, 'Epson', '852', :z, :s, :p)");
        q.Parameters.ParamByName("z").SetValue(zaglavlje);
        q.Parameters.ParamByName("s").SetValue(stavke);
        q.Parameters.ParamByName("p").SetValue(podnozje);
        q.ExecSQL();
    }
    ~PrinterRacuna() {
        shell::PostaviRawPrintere({});
        auto& env = framework::izvjestaj::reportEnvironment();
        env.indexPosPrintera = -1;
        env.oznakaPosPrintera = 0;
        env.currentEntityId.reset();
    }
};

TEST_F(CashSale, ReceiptPrintedAsTextOnTheReceiptPrinterByteForByte) {
    testsupport::connOwner().Execute(
        "UPDATE RadneOrganizacije SET Naziv1 = 'Fisk trgovina', Adresa = 'Ilica', Adresa_KucniBroj = "
        "'5', Mjesto = 'Zagreb', Telefon = '01 2345 678' WHERE ID = " +
        lit(p.ro));
    // The shipped piece ("KOM").
    const QString kom = salestest::isporuceniRed(QStringLiteral("FakturiranjeJediniceMjere"),
                                                 QStringLiteral("Oznaka = 'KOM'"));
    db().Execute("UPDATE FakturiranjeRoba SET JedinicaMjereID = " + lit(kom) + " WHERE ID = " + lit(p.vijak));
    // The QR code's start is the administrator's general setting (the administration module's
    // window, which the sales suites do not link): written as it stores it.
    testsupport::connOwner().Execute(
        "UPDATE PostavkeOpce SET DatumPocetkaIspisaFiskalnogQrKoda = '2026-01-01'");
    // The euro is the home currency from 2023 (as the installation ships it).
    const QString euro = salestest::euro();
    PrinterRacuna pos(p.ro);
    // The cashier prints cash receipts in two copies, as he types it into his sales settings.
    {
        sales::TfrmFakturiranjePostavke postavke(nullptr, db());
        postavke.RunCreate();
        postavke.show();
        postavke.findChild<QLineEdit*>(QStringLiteral("BrojPrimjerakaGotovinskihRacuna"))->setText("2");
        postavke.btnPotvrdi->click();
    }
    ASSERT_EQ(db().ExecuteScalar("SELECT BrojPrimjerakaGotovinskihRacuna FROM FakturiranjePostavke WHERE "
                                 "UserID = (SELECT uid FROM sysusers WHERE login = current_user LIMIT 1)")
                  .toInt(),
              2);
    framework::izvjestaj::reportEnvironment().userName = db().ExecuteScalar("SELECT current_user").toString();
    open();
    const QString id = racun(2, true);
    // Paid 25,00 in cash with 30,00 handed over, confirmed with "&Ispiši": closed, fiscalized
    // and printed at once as text on the receipt printer, in two copies.
    seam.onDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<TfrmFakturiranjeKnjizenjeNacinPlacanja&>(d);
        Guard([&] {
            form->qZaglavlja->FieldByName("Gotovina").SetAsFloat(25);
            form->qZaglavlja->FieldByName("Uplata").SetAsFloat(30);
        });
        dlg.btnIspisiClick();
        return d.result();
    });
    key(Qt::Key_F10);
    ASSERT_EQ(fake.received().size(), 1u) << seam.lastText().toStdString();
    QList<QByteArray> jobs = pos.printer.waitForJobs(1);
    ASSERT_EQ(jobs.size(), 1) << seam.lastText().toStdString();
    const QString jir = stupac("FisJIR", id).toString();
    ASSERT_FALSE(jir.isEmpty());
    EXPECT_TRUE(jobs[0].contains(("JIR:" + jir).toLatin1()));
    EXPECT_TRUE(jobs[0].contains("RA\xac"
                                 "UN BR.: 1-PJ1-7"));
    // The receipt being issued opens the drawer (the header's #LadicaStar#, FS) with its first
    // copy only.
    const QByteArray broj("RA\xac"
                          "UN BR.: 1-PJ1-7");
    EXPECT_EQ(jobs[0].count(broj), 2);
    EXPECT_EQ(jobs[0].count('\x1C'), 1) << jobs[0].toHex(' ').toStdString();
    EXPECT_LT(jobs[0].indexOf('\x1C'), jobs[0].lastIndexOf(broj)) << "the first copy opens the drawer";
    db().Execute("DELETE FROM FakturiranjePostavke");

    // The same receipt again with "Ispiši na POS printer" (Ctrl+I), its issue time and codes
    // fixed (as the owner sets them up: the receipt is fiscalized), against the receipt worked
    // out by hand: a print of an issued receipt, so its header's drawer line stays empty.
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE FakturiranjeZaglavlja SET Datum = '2026-03-14', FisDatumVrijemeIzdavanja = "
        "'2026-03-14 09:26:53', FisZastitniKodIzdavatelja = '0123456789abcdef0123456789abcdef', FisJIR "
        "= '12345678-1234-1234-1234-123456789012' WHERE ID = " +
        lit(id));
    Guard([&] {
        int k = Qt::Key_I;
        form->FormKeyUp(k, Qt::ControlModifier);
    });
    jobs = pos.printer.waitForJobs(2);
    ASSERT_EQ(jobs.size(), 2) << seam.lastText().toStdString();
    QFile zlatni(QStringLiteral(WELMO_SALES_TEST_DATA) + "/gotovinski-racun-pos.txt");
    ASSERT_TRUE(zlatni.open(QIODevice::ReadOnly));
    const QByteArray ocekivano = zlatni.readAll();
    EXPECT_EQ(jobs[1], ocekivano) << "\n" << jobs[1].toHex(' ').toStdString();

    // Without a receipt printer Ctrl+I shows the HTML preview instead; nothing more is sent.
    seam.allowUnscriptedNotices(true);
    framework::izvjestaj::reportEnvironment().indexPosPrintera = -1;
    Guard([&] {
        int k = Qt::Key_I;
        form->FormKeyUp(k, Qt::ControlModifier);
    });
    EXPECT_EQ(pos.printer.jobs().size(), 2);
}

TEST_F(CashSale, ServiceDownLeavesTheReceiptClosedAndSubsequentFiscalizationCompletesIt) {
    open();
    const QString id = racun(3, true);
    usmjeri(mrtviPort());
    seam.allowUnscriptedNotices(true);
    plati(37.5, 0);
    // Closed with its number and payment, without a JIR, marked for subsequent delivery.
    EXPECT_EQ(stupac("(SELECT Oznaka FROM StatusiKnjizenja WHERE ID = StatusKnjizenjaID)", id).toString(),
              "Z");
    EXPECT_EQ(stupac("FiskalniBroj", id).toInt(), 1);
    EXPECT_EQ(stupac("Gotovina", id).toString(), "37.5000");
    EXPECT_TRUE(stupac("NULLIF(FisJIR, '')", id).isNull());
    EXPECT_EQ(stupac("FisOznakaNaknadneDostave", id).toInt(), 1);
    const QString zki = stupac("FisZastitniKodIzdavatelja", id).toString();
    EXPECT_EQ(zki.size(), 32);
    EXPECT_EQ(form->labNefiskaliziranih->text(), "Nefiskaliziranih računa: 1");
    EXPECT_TRUE(fake.received().empty());

    // The service is back: subsequent fiscalization sends it once, as subsequent delivery.
    usmjeri(fake.port());
    fiskalmodul::NaknadnaFiskalizacija naknadna(db(), *env.kwf, "Prodaja", p.ro);
    const std::vector<fiskalmodul::RacunBezJIR> ponudjeni = naknadna.Ucitaj();
    ASSERT_EQ(ponudjeni.size(), 1u);
    EXPECT_EQ(ponudjeni.front().ID.toLower().remove('{').remove('}'), id);
    EXPECT_EQ(naknadna.Fiskaliziraj(ponudjeni), 1);
    ASSERT_EQ(fake.received().size(), 1u);
    const Fake::Received r = fake.received().back();
    EXPECT_TRUE(r.schemaValid) << r.schemaErrors.toStdString();
    EXPECT_EQ(element(r.body, "NakDost"), "true");
    EXPECT_EQ(element(r.body, "ZastKod"), zki);
    EXPECT_EQ(stupac("FisJIR", id).toString(), r.jir);
    EXPECT_TRUE(naknadna.Ucitaj().empty());
}

TEST_F(CashSale, ReceiptStoppedByTheChecksGoesOutLaterAsSubsequentDelivery) {
    open();
    const QString id = racun(2, true);
    // The clerk lost his OIB (what the close itself does not ask for): the receipt is closed, but
    // nothing is sent.
    db().Execute("UPDATE FakturiranjeDjelatnici SET OIB = NULL WHERE ID = " + lit(p.djelatnik));
    seam.allowUnscriptedNotices(true);
    plati(25, 0);
    const auto rekao = [&](const char* tekst) {
        for (const auto& s : seam.shown())
            if (s.text.contains(QString::fromUtf8(tekst)))
                return true;
        return false;
    };
    EXPECT_TRUE(rekao("- Nije definiran djelatnik ili njegov OIB."));
    EXPECT_EQ(stupac("FiskalniBroj", id).toInt(), 1);
    EXPECT_TRUE(stupac("NULLIF(FisJIR, '')", id).isNull());
    EXPECT_TRUE(fake.received().empty());

    // The OIB is set again and subsequent fiscalization sends the receipt after its issue time:
    // it goes out, and stays recorded, as subsequent delivery.
    db().Execute("UPDATE FakturiranjeDjelatnici SET OIB = '12345678903' WHERE ID = " + lit(p.djelatnik));
    fiskalmodul::NaknadnaFiskalizacija naknadna(db(), *env.kwf, "Prodaja", p.ro);
    const std::vector<fiskalmodul::RacunBezJIR> ponudjeni = naknadna.Ucitaj();
    ASSERT_EQ(ponudjeni.size(), 1u);
    EXPECT_EQ(naknadna.Fiskaliziraj(ponudjeni), 1);
    ASSERT_EQ(fake.received().size(), 1u);
    const Fake::Received r = fake.received().back();
    EXPECT_TRUE(r.schemaValid) << r.schemaErrors.toStdString();
    EXPECT_EQ(element(r.body, "NakDost"), "true");
    EXPECT_EQ(stupac("FisJIR", id).toString(), r.jir);
    EXPECT_EQ(stupac("FisOznakaNaknadneDostave", id).toInt(), 1);
    EXPECT_TRUE(naknadna.Ucitaj().empty());
}

// Another workstation loads its subsequent-fiscalization list while this one's receipt is still
// on its way: the receipt gets its JIR on time, and the later run neither sends it again nor
// records it as delivered late.
TEST_F(CashSale, ReceiptSentOnTimeWhileAnotherRunListedItKeepsItsOnTimeMark) {
    open();
    const QString id = racun(2, true);
    fiskalmodul::NaknadnaFiskalizacija naknadna(db(), *env.kwf, "Prodaja", p.ro);
    std::vector<fiskalmodul::RacunBezJIR> ponudjeni;
    sales::dokumenti::gotovinskiServisi().FiskalizirajRacun = [&](const QString& jedinica,
                                                                  const QString& zaglavlje) {
        if (!funkcije::UcitajFiskalniCertifikatPJ(db(), jedinica, *env.kwf))
            return false;
        seam.onShownDialog([&](QDialog& d) {
            ponudjeni = naknadna.Ucitaj();
            fiskaltest::doKrajaObrade(d, 30000);
        });
        return funkcije::FiskalizirajRacun(db(), *env.kwf, "Fakturiranje", zaglavlje, false, false);
    };
    plati(25, 0);
    ASSERT_EQ(ponudjeni.size(), 1u);
    ASSERT_EQ(fake.received().size(), 1u);
    EXPECT_EQ(element(fake.received().back().body, "NakDost"), "false");
    const QString jir = fake.received().back().jir;
    EXPECT_EQ(stupac("FisJIR", id).toString(), jir);
    EXPECT_EQ(stupac("FisOznakaNaknadneDostave", id).toInt(), 0);

    seam.allowUnscriptedNotices(true);
    EXPECT_EQ(naknadna.Fiskaliziraj(ponudjeni), 0);
    EXPECT_EQ(fake.received().size(), 1u);
    EXPECT_EQ(stupac("FisJIR", id).toString(), jir);
    EXPECT_EQ(stupac("FisOznakaNaknadneDostave", id).toInt(), 0);
}

// The child of the kill test: closes the receipt it is given (the closing transaction and the
// fiscalization, as the payment dialog does) against the parent's fake, which keeps the answer
// back; the parent kills it meanwhile. Does nothing outside that run.
TEST(GotovinskiRacunDijete, ZakljuciIFiskaliziraj) {
    if (!fiskaltest::uDjetetu())
        GTEST_SKIP() << "runs only as the child of the kill test";
    fiskaltest::DijeteFiskalizacije dijete;
    QDir::setCurrent(dijete.mapa);
    sales::dokumenti::ZakljucenjeRacuna z;
    z.zaglavljeID = dijete.id;
    z.placanje.Iznos = z.placanje.Gotovina = z.placanje.Uplata = rtl::Currency::fromDouble(25);
    sales::dokumenti::PravilaGotovinskogRacuna(dijete.veza).Zakljuci(z);
    testsupport::ScriptedDialogs seam;
    seam.allowUnscriptedNotices(true);
    pustiDijalog(seam);
    funkcije::FiskalizirajRacun(dijete.veza, *dijete.kwf, "Fakturiranje", dijete.id, false, false);
    ADD_FAILURE() << "the child was not killed";
}

TEST_F(CashSale, ProgramKilledWhileTheRequestWaitsLosesNothingAndGetsOneJir) {
    // A receipt of two pieces, written as the form writes it, not yet paid.
    sales::dokumenti::NoviDokumentProdaje d;
    d.kljuc = {p.krajnja, p.ro, p.pj, QDate::currentDate()};
    d.fakturiraID = p.djelatnik;
    sales::dokumenti::NovaStavkaProdaje st;
    st.robaID = p.vijak;
    st.namjenaID = salestest::namjenaPorezUCijeni();
    st.nacin.porezUCijeni = true;
    st.nacin.cijeneSPDVom = true;
    st.vrijednosti.Q = 2;
    st.vrijednosti.C = 12.5;
    st.vrijednosti.V = 25;
    const QString id = sales::dokumenti::SpremiDokumentProdaje(db(), d, {st}).id;

    fake.setMode(Fake::Mode::Late, 20000);
    fiskaltest::ProcesFiskalizacije dijete;
    dijete.pokreni("GotovinskiRacunDijete.*", id, fake);
    ASSERT_TRUE(dijete.ubijKadZahtjevStigne(fake));
    ASSERT_TRUE(dijete.umro());

    // After the "restart": closed, numbered, paid, without a JIR and offered again.
    EXPECT_EQ(stupac("(SELECT Oznaka FROM StatusiKnjizenja WHERE ID = StatusKnjizenjaID)", id).toString(),
              "Z");
    EXPECT_EQ(stupac("FiskalniBroj", id).toInt(), 1);
    EXPECT_EQ(stupac("Gotovina", id).toString(), "25.0000");
    EXPECT_TRUE(stupac("NULLIF(FisJIR, '')", id).isNull());
    fake.setMode(Fake::Mode::Normal);
    fiskalmodul::NaknadnaFiskalizacija naknadna(db(), *env.kwf, "Prodaja", p.ro);
    const std::vector<fiskalmodul::RacunBezJIR> ponudjeni = naknadna.Ucitaj();
    ASSERT_EQ(ponudjeni.size(), 1u);
    EXPECT_EQ(naknadna.Fiskaliziraj(ponudjeni), 1);
    const Fake::Received r = fake.received().back();
    EXPECT_EQ(element(r.body, "BrOznRac"), "1");
    EXPECT_EQ(element(r.body, "ZastKod"), element(fake.received().front().body, "ZastKod"));
    EXPECT_EQ(stupac("FisJIR", id).toString(), r.jir);
    // Exactly one JIR: nothing is offered or sent any more.
    EXPECT_TRUE(naknadna.Ucitaj().empty());
    const std::size_t poslano = fake.received().size();
    seam.allowUnscriptedNotices(true);
    EXPECT_FALSE(funkcije::FiskalizirajRacun(db(), *env.kwf, "Fakturiranje", id, true, false));
    EXPECT_EQ(fake.received().size(), poslano);
    EXPECT_EQ(stupac("FisJIR", id).toString(), r.jir);
}

} // namespace

// In production mode a new unit's window first asks the service for the premises' working hours, as
// the program wires it (the request signed with the unit's certificate). While the tax administration
// holds none, the window is refused, naming who registers them; once the taxpayer has registered them
// in ePorezna, it shows them to be confirmed, marks the unit as sent, and the receipt is issued and
// fiscalized with its JIR.
TEST_F(CashSale, InProductionTheWindowChecksThePremisesHoursWithTheServiceThenIssuesTheReceipt) {
    // A unit as the administrator adds it: neither sent nor its hours registered through the program.
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE FakturiranjePoslovneJedinice SET FisDatumVrijemeSlanja = NULL, "
        "FisDatumVrijemePrijaveNovogRadnogVremena = NULL WHERE ID = " +
        lit(p.pj));
    fiskalmodul::radnovrijeme::PostaviVezu(&db());
    sales::dokumenti::gotovinskiServisi().DohvatiRadnoVrijeme = [this](const auto& z) {
        return fiskalmodul::radnovrijeme::DohvatiRadnoVrijemePoslovnogProstora(env.kwf.get(), z);
    };
    const auto jedinica = [this](const char* stupac) {
        return db().ExecuteScalar(
            QString("SELECT %1 FROM FakturiranjePoslovneJedinice WHERE ID = ").arg(stupac) + lit(p.pj));
    };
    const auto provjeraRadnogVremena = [this] {
        const auto got = fake.received();
        ASSERT_FALSE(got.empty());
        const Fake::Received& r = got.back();
        EXPECT_EQ(r.element, "DohvatiRadnoVrijemeZahtjev");
        EXPECT_TRUE(r.schemaValid) << r.schemaErrors.toStdString();
        EXPECT_TRUE(r.signatureValid);
        EXPECT_EQ(r.requestOib, fiskaltest::pki().clientOib);
        EXPECT_EQ(r.certificateOib, fiskaltest::pki().clientOib);
        EXPECT_EQ(element(r.body, "OznPosPr"), "PJ1");
        EXPECT_EQ(element(r.body, "VrstaRadnogVremena"), "SVE");
    };

    open();
    QApplication::processEvents();
    ASSERT_EQ(fake.received().size(), 1u);
    provjeraRadnogVremena();
    EXPECT_EQ(
        seam.lastText(),
        QString::fromUtf8(
            "\r\nPoslovni prostor i radno vrijeme nisu prijavljeni u sustav ePorezne. Ne mogu se izdavati "
            "računi dok se ne izvrši prijava: \r\n\r\n[Provjera prijave poslovnog prostora] \r\nNije "
            "pronađeno radno vrijeme.\r\n\r\nPoslovni prostor i radno vrijeme prijavljuju se u sustavu "
            "ePorezna; prijavu potvrđuje administrator u Prodaja > Poslovne jedinice, gumb \"Potvrda "
            "prijave poslovnog prostora\" (radno vrijeme: \"Potvrdi radno vrijeme\")."));
    EXPECT_TRUE(!form || !form->isVisible()) << "the window closes";
    EXPECT_TRUE(jedinica("FisDatumVrijemeSlanja").isNull());
    delete form.data();

    // Registered in ePorezna: Monday to Friday 08:00 to 16:00 from 1 January 2026.
    fake.registerWorkingHours(fiskaltest::pki().clientOib, "PJ1", QDate(2026, 1, 1));
    fake.clearReceived();
    QString naslov, poruka;
    fiskalmodul::radnovrijeme::TDohvatAktivnihRadnihVremenaPPOdgovor prikazano;
    seam.onShownDialog([&](QDialog& d) {
        naslov = d.windowTitle();
        if (auto* g = dynamic_cast<fiskalmodul::TfrmPorukaRadnoVrijemeGrid*>(&d)) {
            poruka = g->glavna_poruka;
            prikazano = g->FDohvatAktivnihRadnihVremenaPPOdgovor;
        }
        d.accept();
    });
    open();
    QApplication::processEvents();
    ASSERT_EQ(fake.received().size(), 1u);
    provjeraRadnogVremena();
    EXPECT_EQ(naslov, "Radno vrijeme");
    EXPECT_TRUE(poruka.startsWith("Potvrdite prijavljeno radno vrijeme.")) << poruka.toStdString();
    const auto& redovno = prikazano.PoslovniProstorRadnoVrijeme.RadnoVrijeme.Redovno;
    EXPECT_EQ(redovno.DatumOd, QDate(2026, 1, 1));
    ASSERT_EQ(redovno.Jednokratno.size(), 5u);
    EXPECT_EQ(redovno.Jednokratno.front().DanUTjednu, "1");
    EXPECT_EQ(redovno.Jednokratno.front().RadnoVrijemeOd, "08:00");
    EXPECT_EQ(redovno.Jednokratno.back().RadnoVrijemeDo, "16:00");
    ASSERT_TRUE(form && form->isVisible()) << seam.lastText().toStdString();
    EXPECT_FALSE(jedinica("FisDatumVrijemeSlanja").isNull()) << "the unit is marked as sent";

    // The receipt: 2 x 12,50 paid in cash, fiscalized with its JIR.
    const QString id = racun(2, true);
    plati(25, 0);
    const auto got = fake.received();
    ASSERT_EQ(got.size(), 2u) << seam.lastText().toStdString();
    EXPECT_EQ(got.back().element, "RacunZahtjev");
    EXPECT_TRUE(got.back().schemaValid) << got.back().schemaErrors.toStdString();
    EXPECT_TRUE(got.back().signatureValid);
    EXPECT_EQ(element(got.back().body, "IznosUkupno"), "25.00");
    ASSERT_FALSE(got.back().jir.isEmpty());
    EXPECT_EQ(stupac("FisJIR", id).toString(), got.back().jir);
}
