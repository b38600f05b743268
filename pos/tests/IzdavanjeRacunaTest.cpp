// Issuing till receipts end to end: the position's temporary receipt written, booked into the
// day's sales document and emptied in one transaction, then fiscalized over loopback HTTPS
// against the fake fiscal service; the service down; the issuing process stopped at each step
// and the program started again; and twenty connections of one till issuing at once.
#include "pos/naplata/IzdavanjeRacuna.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/rtl/CodePage.h"
#include "pos/ispis/IspisPOSRacuna.h"
#include "pos/naplata/IspisRacuna.h"
#include "pos/naplata/ObradaRacuna.h"
#include "pos/naplata/PartnerPoOIB.h"
#include "pos/naplata/ProvjeraPlacanja.h"
#include "pos/naplata/TfrmPOSKnjizenjeNacinPlacanjaNovo.h"
#include "pos/prodaja/PopustNaRacunPOS.h"
#include "pos/prodaja/UpisStavke.h"
#include "pos/prodaja/ZakljucakProdaje.h"
#include "pos/zakljucak/SaldoBlagajne.h"
#include "pos/zakljucak/ZakljucakBlagajne.h"

#include "BlagajnaTestOkolina.h"
#include "admin/tests/OpcePostavke.h"
#include "fiskal/TKWF.h"
#include "fiskal/dijalozi/tests/DoKrajaObrade.h"
#include "fiskal/tests/FiskalTestEnv.h"
#include "fiskalmodul/FiskalneUsluge.h"
#include "fiskalmodul/NaknadnaFiskalizacija.h"
#include "framework/ShellHooks.h"
#include "framework/Tipkovnice.h"
#include "framework/izvjestaj/PrinterList.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/FiskalniRacun.h"
#include "funkcije/PonovniIspisRacuna.h"
#include "pos/prodaja/NarudzbeKuhinjiISanku.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "shell/RawPrint.h"
#include "shell/SettingsPassword.h"
#include "testsupport/CekanjeZakljucavanja.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/RazdobljeKnjizenja.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/blagajne/BlagajnaURegistru.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <cups/cups.h>
#include <functional>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using Fake = testsupport::FakeFiscalService;
using postest::g;

// What a test stops the issue with: no std::exception, so nothing on the way catches it, as
// nothing on the way would survive the process being killed.
struct Prekid {};

struct Placanje {
    double gotovina = 0, kartice = 0, uplata = 0;
};

class IzdavanjeRacuna : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    testsupport::ScriptedDialogs seam;
    Fake fake;
    fiskaltest::Env env;
    postest::Blagajna b{c};
    pos::prodaja::RobaZaStavku kava = b.roba("Kava", 1.60, 25);
    pos::prodaja::RobaZaStavku sok = b.roba("Sok", 2.50, 13);
    QString kartica;

    void SetUp() override {
        // The cashier works at the till.
        // The till's right alone, as a cashier holds it (not the default sales clerk's rights).
        testsupport::oduzmiZadanaPrava();
        testsupport::dajPravoModula("POS blagajna", "Pristup");
        env.pointAt(fake);
        env.kwf->setTimeOutZatvaranja(0);
        testsupport::vlasnikVeze(c).Execute("DELETE FROM FakturiranjeStavke");
        testsupport::vlasnikVeze(c).Execute("DELETE FROM FakturiranjeZaglavlja");
        testsupport::vlasnikVeze(c).Execute(
            "UPDATE RadneOrganizacije SET PorezniBroj = '" + fiskaltest::pki().clientOib +
            "', DatumPrimjeneFiskalizacije = '2020-01-01' WHERE ID = " + g(b.ro));
        testsupport::vlasnikVeze(c).Execute(
            "UPDATE FakturiranjePoslovneJedinice SET FiskalnaOznakaPJ = 'PJ1', FisOznakaSlijednosti = 'P', "
            "FisPutanjaCertifikat = '" +
            env.path("certifikati") + "', FisCertifikatFile = 'fiskal.pfx', FisCertifikatPass = '" +
            shell::sakrijLozinkuZaPostavke(fiskaltest::pki().clientPassword) +
            "', FisNoviEncodeDecodePass = 1, FisPutanjaZahtjevXML = '" + env.path("zahtjevi/") +
            "', FisPutanjaOdgovorXML = '" + env.path("odgovori/") + "' WHERE ID = " + g(b.pj));
        ASSERT_TRUE(postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                                                  {{"FiskalnaOznakaBlagajne", "3"}}, b.ro));
        testsupport::vlasnikVeze(c).Execute("UPDATE FakturiranjeDjelatnici SET OIB = '12345678903'");
        testsupport::vlasnikVeze(c).Execute(
            "UPDATE PostavkeOpce SET FisSOAP_URL = '" + fake.url() +
            "', FisSOAP_Port = " + QString::number(fake.port()) + ", FisSOAP_Action = '" + fake.action() +
            "', FisSOAP_Timeout = 5000, FisTimeoutZatvaranjaForme = 0, FisSOAP_URL_Test = '" + fake.url() +
            "', FisSOAP_Port_Test = " + QString::number(fake.port()) + ", FisSOAP_Action_Test = '" +
            fake.action() + "', FisSOAP_Timeout_Test = 5000, FisSOAP_CAFile = '" +
            fiskaltest::pki().serviceCaPem + "'");
        kartica = postest::id(testsupport::vlasnikVeze(c),
                              "INSERT INTO FakturiranjeKartice (Naziv) VALUES ('Visa')");
        fiskalmodul::fiskalneUsluge().FiskalizirajRacun = [this](const QString& prefiks, const QString& id,
                                                                 bool, bool) {
            return funkcije::FiskalizirajRacun(c, *env.kwf, prefiks, id, true, false);
        };
    }
    void TearDown() override {
        fiskalmodul::fiskalneUsluge().FiskalizirajRacun.reset();
        funkcije::promatracFiskalizacije() = nullptr;
    }

    // The position's receipt rung up: two coffees and a juice (3,20 + 2,50 = 5,70), paid.
    void racun(ado::TADOConnection& veza, int pozicija, const Placanje& p) {
        pos::prodaja::DodajTempZaglavlje(veza, 3, b.pozicija(pozicija));
        pos::prodaja::UpisStavke upis(veza, b.t, b.uvjeti(), pozicija);
        upis.DodajStavku(kava, 2, std::nullopt, b.datum);
        upis.DodajStavku(sok, 1, std::nullopt, b.datum);
        pos::prodaja::ZakljucakProdaje(veza, b.t, pozicija).SpremiUkupanIznos();
        veza.Execute("UPDATE " + b.t.Zaglavlja + " SET Gotovina = " + QString::number(p.gotovina) +
                     ", Kartice = " + QString::number(p.kartice) + ", Uplata = " + QString::number(p.uplata) +
                     ", Cekovi = 0, IznosNaDokument = 0, Kredit = 0, Ostalo = 0, Odgoda = 0, KarticaID = " +
                     (p.kartice != 0 ? g(kartica) : QString("NULL")) +
                     ", FisDatumVrijemeIzdavanja = date_trunc('second', localtimestamp) WHERE Pozicija = " +
                     QString::number(pozicija));
    }
    pos::naplata::ZahtjevIzdavanja zahtjev(int pozicija) const {
        pos::naplata::ZahtjevIzdavanja z;
        z.tablice = b.t;
        z.pozicija = pozicija;
        return z;
    }
    // Every progress dialog runs until it closes by itself or, its run ended, waits to be closed.
    void dijalozi(int n) {
        for (int i = 0; i < n; ++i)
            seam.onShownDialog([](QDialog& d) { fiskaltest::doKrajaObrade(d); });
    }
    QVariant jedna(const QString& sql) { return c.ExecuteScalar(sql); }
    int broj(const QString& sql) { return jedna(sql).toInt(); }
    QString stupac(const QString& id, const QString& kolona) {
        return jedna("SELECT " + kolona + " FROM POSBlagajnaZaglavlja WHERE ID = '" + id + "'").toString();
    }
    // The dialog's calls into the sale screen as the screen answers them: the till's initial
    // discount, discount `k` of `postoNaRacun` % typed, and the course filter switched.
    double postoNaRacun = 0;
    QStringList pozivi;
    void spoji(pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo& d) {
        d.InicijalizirajPopust1NaRacun = [this, &d] {
            pos::prodaja::PopustNaRacunPOS(c, b.t, d.PozicijaNacinPlacanja, d.slijedPlacanja)
                .InicijalizirajPopust1NaRacun(b.blagajna);
        };
        d.UnosPopustaNaRacun = [this, &d](int k) {
            pozivi << "popust " + QString::number(k);
            pos::prodaja::PopustNaRacunPOS(c, b.t, d.PozicijaNacinPlacanja, d.slijedPlacanja)
                .Primijeni(k, postoNaRacun);
            return true;
        };
        d.FiltrirajStavkePremaSlijedu = [this] { pozivi << "svi slijedovi"; };
    }
    // The workstation's receipt printer for a test: a raw printer writing into a file, the report
    // folder, the receipt print writing "RACUN <id>" (its calls kept as "<kind> <format>") and no
    // slip printers; all taken back at the end.
    struct PisacRacuna {
        QTemporaryDir program;
        QString datoteka = program.path() + "/pos58.prn";
        QStringList pozivi;
        QStringList ispisani; // the receipts printed, once per copy
        explicit PisacRacuna(ado::TADOConnection& veza, int indeks = 0) {
            framework::izvjestaj::ReportEnvironment& izvjestaj = framework::izvjestaj::reportEnvironment();
            QDir(program.path()).mkdir("izvjestaji");
            izvjestaj.programFolder = program.path() + "/";
            izvjestaj.userName = "blagajnik";
            izvjestaj.connection = &veza;
            izvjestaj.indexPosPrintera = indeks;
            shell::PostaviRawPrintere({{"POS58", datoteka}});
            funkcije::ponovniIspisRacunaUsluge().IspisiPOSRacun =
                [this](const QString& id, const QString& naziv, const QString& format, const QString&, bool,
                       bool ladica) {
                    // The receipt just issued opens the drawer with its first copy only.
                    EXPECT_EQ(ladica, !ispisani.contains(id)) << "copy " << ispisani.count(id) + 1;
                    ispisani << id;
                    pozivi << naziv + " " + format;
                    framework::izvjestaj::RepWrite("RACUN " + format + " " + id);
                };
            pos::prodaja::uslugeProdaje().DajPrintereRadnogMjesta = [] {
                return pos::prodaja::PrinteriRadnogMjesta{};
            };
        }
        ~PisacRacuna() {
            funkcije::ponovniIspisRacunaUsluge().IspisiPOSRacun = nullptr;
            pos::prodaja::uslugeProdaje().DajPrintereRadnogMjesta.reset();
            framework::izvjestaj::reportEnvironment().indexPosPrintera = -1;
            framework::izvjestaj::reportEnvironment().ispisiHTMLDatoteku = nullptr;
            shell::PostaviRawPrintere({});
        }
        // What the raw printer received.
        QString ispisano() const {
            QFile f(datoteka);
            return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
        }
    };
    // Each receipt the issue confirms gets the issuer's code 'a1b2', so a test counts the receipts
    // that were issued whatever the printer did.
    void oznaciPotvrdjene(pos::naplata::ObradaRacuna& obrada) {
        obrada.izdavanje.promatrac = [this](const QString& korak, const QString& id) {
            if (korak == QStringLiteral("potvrđen"))
                c.Execute("UPDATE POSBlagajnaZaglavlja SET FisZastitniKodIzdavatelja = 'a1b2' WHERE ID = '" +
                          id + "'");
        };
    }
    int tempStavki(int pozicija) {
        return broj("SELECT COUNT(*) FROM " + b.t.Stavke + " WHERE Pozicija = " + QString::number(pozicija));
    }
};

// A print server on the loopback that takes every job (IPP over HTTP, as a CUPS queue): each
// answer is "successful-ok", the end of a job's document answers `statusKrajaDokumenta` (the
// successful-ok-ignored-or-substituted-attributes a queue gives when it leaves out an attribute).
class PosluziteljIspisa {
public:
    explicit PosluziteljIspisa(int statusKrajaDokumenta) : statusKraja_(statusKrajaDokumenta) {
        slusa_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (::bind(slusa_, reinterpret_cast<sockaddr*>(&a), n) != 0 || ::listen(slusa_, 8) != 0 ||
            ::getsockname(slusa_, reinterpret_cast<sockaddr*>(&a), &n) != 0)
            return;
        port_ = ntohs(a.sin_port);
        nit_ = std::thread([this] {
            for (;;) {
                const int k = ::accept(slusa_, nullptr, nullptr);
                if (k < 0 || stani_)
                    break;
                veze_.emplace_back([this, k] { posluzi(k); });
            }
        });
    }
    ~PosluziteljIspisa() {
        stani_ = true;
        ::shutdown(slusa_, SHUT_RDWR);
        ::close(slusa_);
        if (nit_.joinable())
            nit_.join();
        for (std::thread& v : veze_)
            v.join();
    }
    int port() const { return port_; }
    QByteArray dokument() const { return dokument_; }

private:
    // One connection: requests until the client closes it.
    void posluzi(int k) {
        QByteArray ulaz;
        auto procitaj = [&](qsizetype koliko) {
            while (ulaz.size() < koliko) {
                char b[4096];
                const ssize_t n = ::recv(k, b, sizeof b, 0);
                if (n <= 0)
                    return false;
                ulaz.append(b, n);
            }
            return true;
        };
        auto redak = [&](QByteArray& r) {
            qsizetype i;
            while ((i = ulaz.indexOf("\r\n")) < 0)
                if (!procitaj(ulaz.size() + 1))
                    return false;
            r = ulaz.left(i);
            ulaz.remove(0, i + 2);
            return true;
        };
        for (;;) {
            qsizetype kraj;
            while ((kraj = ulaz.indexOf("\r\n\r\n")) < 0)
                if (!procitaj(ulaz.size() + 1)) {
                    ::close(k);
                    return;
                }
            const QByteArray zaglavlje = ulaz.left(kraj).toLower();
            ulaz.remove(0, kraj + 4);
            if (zaglavlje.contains("expect: 100-continue"))
                ::send(k, "HTTP/1.1 100 Continue\r\n\r\n", 25, MSG_NOSIGNAL);
            QByteArray tijelo;
            if (zaglavlje.contains("transfer-encoding: chunked")) {
                for (;;) {
                    QByteArray r;
                    if (!redak(r))
                        break;
                    const qsizetype d = r.trimmed().toLongLong(nullptr, 16);
                    if (!procitaj(d + 2))
                        break;
                    tijelo += ulaz.left(d);
                    ulaz.remove(0, d + 2);
                    if (d == 0)
                        break;
                }
            } else {
                const qsizetype i = zaglavlje.indexOf("content-length:");
                const qsizetype d =
                    i < 0
                        ? 0
                        : zaglavlje.mid(i + 15, zaglavlje.indexOf("\r\n", i) - i - 15).trimmed().toLongLong();
                if (!procitaj(d))
                    break;
                tijelo = ulaz.left(d);
                ulaz.remove(0, d);
            }
            if (tijelo.size() < 8)
                break;
            const int operacija = (uchar(tijelo[2]) << 8) | uchar(tijelo[3]);
            if (operacija == IPP_OP_SEND_DOCUMENT)
                dokument_ = tijelo.mid(tijelo.indexOf(char(IPP_TAG_END)) + 1);
            const int status = operacija == IPP_OP_SEND_DOCUMENT ? statusKraja_ : IPP_STATUS_OK;
            QByteArray ipp("\x02\x00", 2);
            ipp += char(status >> 8);
            ipp += char(status & 0xff);
            ipp += tijelo.mid(4, 4); // the request's id
            auto atribut = [&ipp](char oznaka, const QByteArray& naziv, const QByteArray& vrijednost) {
                ipp += oznaka;
                ipp += char(naziv.size() >> 8);
                ipp += char(naziv.size() & 0xff);
                ipp += naziv;
                ipp += char(vrijednost.size() >> 8);
                ipp += char(vrijednost.size() & 0xff);
                ipp += vrijednost;
            };
            ipp += char(IPP_TAG_OPERATION);
            atribut(char(IPP_TAG_CHARSET), "attributes-charset", "utf-8");
            atribut(char(IPP_TAG_LANGUAGE), "attributes-natural-language", "en");
            if (operacija == IPP_OP_GET_PRINTER_ATTRIBUTES) {
                const QByteArray uri = "ipp://127.0.0.1:" + QByteArray::number(port_) + "/printers/POS58";
                ipp += char(IPP_TAG_PRINTER);
                atribut(char(IPP_TAG_NAME), "printer-name", "POS58");
                atribut(char(IPP_TAG_URI), "printer-uri-supported", uri);
                atribut(char(IPP_TAG_URI), "device-uri", uri);
                atribut(char(IPP_TAG_ENUM), "printer-state", QByteArray("\x00\x00\x00\x03", 4));
                atribut(char(IPP_TAG_BOOLEAN), "printer-is-accepting-jobs", QByteArray("\x01", 1));
                atribut(char(IPP_TAG_ENUM), "printer-type", QByteArray("\x00\x00\x00\x04", 4));
            }
            if (operacija == IPP_OP_CREATE_JOB) {
                ipp += char(IPP_TAG_JOB);
                atribut(char(IPP_TAG_INTEGER), "job-id", QByteArray("\x00\x00\x00\x07", 4));
            }
            ipp += char(IPP_TAG_END);
            const QByteArray odgovor =
                "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " +
                QByteArray::number(ipp.size()) + "\r\n\r\n" + ipp;
            ::send(k, odgovor.constData(), size_t(odgovor.size()), MSG_NOSIGNAL);
        }
        ::close(k);
    }

    int statusKraja_;
    int slusa_ = -1;
    int port_ = 0;
    std::atomic<bool> stani_{false};
    std::thread nit_;
    std::vector<std::thread> veze_;
    QByteArray dokument_;
};

TEST_F(IzdavanjeRacuna, CashCardAndSplitReceiptsAreFiscalizedAndBookedIntoOneDocumentOfTheDay) {
    struct Slucaj {
        const char* naziv;
        Placanje placanje;
    };
    const Slucaj slucajevi[] = {
        {"gotovina", {5.70, 0, 10.00}},
        {"kartica", {0, 5.70, 0}},
        {"podijeljeno", {2.00, 3.70, 2.00}},
    };
    int n = 0;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        ++n;
        racun(c, n, s.placanje);
        dijalozi(1);
        pos::naplata::IzdavanjeRacuna izdavanje(c);
        const pos::naplata::IshodIzdavanja ishod = izdavanje.Izdaj(zahtjev(n), *env.kwf, false);
        ASSERT_TRUE(ishod.upisan) << ishod.greske.toStdString();
        EXPECT_TRUE(ishod.imaJIR);
        EXPECT_TRUE(ishod.greske.isEmpty()) << ishod.greske.toStdString();
        EXPECT_EQ(ishod.Broj, n);
        ASSERT_EQ(fake.received().size(), static_cast<size_t>(n));
        EXPECT_TRUE(fake.received().back().schemaValid) << fake.received().back().schemaErrors.toStdString();
        EXPECT_EQ(stupac(ishod.ZaglavljeID, "FisJIR"), fake.received().back().jir);
        EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$")
                        .match(stupac(ishod.ZaglavljeID, "FisZastitniKodIzdavatelja"))
                        .hasMatch());
        EXPECT_EQ(stupac(ishod.ZaglavljeID, "IznosUkupnoPotrazuje").toDouble(), 5.70);
        EXPECT_EQ(stupac(ishod.ZaglavljeID, "Gotovina").toDouble(), s.placanje.gotovina);
        EXPECT_EQ(stupac(ishod.ZaglavljeID, "Kartice").toDouble(), s.placanje.kartice);
        EXPECT_EQ(stupac(ishod.ZaglavljeID, "KarticaID").isEmpty(), s.placanje.kartice == 0);
        EXPECT_EQ(stupac(ishod.ZaglavljeID, "GeneriranFakturiranjeZaglavljaID"),
                  ishod.FakturiranjeZaglavljeID);
        EXPECT_EQ(broj("SELECT COUNT(*) FROM POSBlagajnaStavke WHERE ZaglavljeID = '" + ishod.ZaglavljeID +
                       "' AND GeneriranFakturiranjeStavkeID IS NOT NULL"),
                  2);
        // The position's temporary rows went with the issue.
        EXPECT_EQ(tempStavki(n), 0);
        EXPECT_EQ(broj("SELECT COUNT(*) FROM " + b.t.Zaglavlja + " WHERE Pozicija = " + QString::number(n)),
                  0);
    }
    // One sales document of the day holds the three receipts: cash 5,70 + 2,00, cards 5,70 + 3,70,
    // handed over 10,00 + 2,00; six coffees for 9,60 and three juices for 7,50 on two lines.
    ASSERT_EQ(broj("SELECT COUNT(*) FROM FakturiranjeZaglavlja"), 1);
    EXPECT_EQ(
        jedna("SELECT Gotovina || '/' || Kartice || '/' || Uplata || '/' || Broj FROM FakturiranjeZaglavlja")
            .toString(),
        "7.7000/9.4000/12.0000/1");
    EXPECT_EQ(
        jedna("SELECT string_agg(RedniBroj || ':' || IzlaznaKolicina || '=' || IzlazniIznos, ' ' ORDER BY "
              "RedniBroj) FROM FakturiranjeStavke")
            .toString(),
        "1:6.0000=9.6000 2:3.0000=7.5000");
}

// A cashier holds the till's right alone: over a plain connection he writes no stock level nor
// costing record and moves no level through the header trigger's helper, yet the receipts he
// issues move the till unit's levels by their lines. By hand: two receipts of two coffees and a
// juice each, booked into the day's document of the final consumers' receipts (an output kind; the
// first inserts its lines, the second adds to them), so this year Kava 0 in / 4 out / -4 and Sok
// 0 / 2 / -2.
TEST_F(IzdavanjeRacuna, ACashierWritesNoStockLevelYetHisReceiptsMoveTheUnitsLevels) {
    testsupport::vlasnikVeze(c).Execute("DELETE FROM FakturiranjeStanje");
    const QString kljuc =
        g(b.ro) + ", " + g(b.pj) + ", " + g(kava.ID) + ", " + QString::number(b.datum.year());
    const QString napadi[] = {
        "UPDATE FakturiranjeStanje SET Stanje = 1000",
        "DELETE FROM FakturiranjeStanje",
        "INSERT INTO FakturiranjeStanje (RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, Godina, Ulaz, "
        "Izlaz, "
        "Stanje) VALUES (" +
            kljuc + ", 100, 0, 100)",
        "SELECT SkladisnoPomakniStanje(" + kljuc + ", 100, 0)",
        "UPDATE FakturiranjeNabavnaCijena SET Kolicina = 0",
        "DELETE FROM FakturiranjeNabavnaCijena",
    };
    for (const QString& sql : napadi) {
        try {
            c.Execute(sql);
            ADD_FAILURE() << "written: " << sql.toStdString();
        } catch (const ado::EDatabaseError& e) {
            EXPECT_EQ(e.sqlState(), "42501") << sql.toStdString();
        }
    }
    for (int n = 1; n <= 2; ++n) {
        racun(c, n, {5.70, 0, 10.00});
        dijalozi(1);
        pos::naplata::IzdavanjeRacuna izdavanje(c);
        const pos::naplata::IshodIzdavanja ishod = izdavanje.Izdaj(zahtjev(n), *env.kwf, false);
        ASSERT_TRUE(ishod.upisan) << ishod.greske.toStdString();
    }
    const QString godina = QString::number(b.datum.year());
    EXPECT_EQ(
        jedna("SELECT string_agg(r.Naziv || ' ' || s.Godina || ': ' || s.Ulaz::numeric(19, 3) || '/' || "
              "s.Izlaz::numeric(19, 3) || '/' || s.Stanje::numeric(19, 3), ', ' ORDER BY r.Naziv) "
              "FROM FakturiranjeStanje s JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
              "WHERE s.PoslovnaJedinicaID = " +
              g(b.pj))
            .toString(),
        "Kava " + godina + ": 0.000/4.000/-4.000, Sok " + godina + ": 0.000/2.000/-2.000");
}

TEST_F(IzdavanjeRacuna, WithTheServiceDownTheReceiptIsClosedWithoutJirAndOfferedForSubsequentFiscalization) {
    racun(c, 1, {5.70, 0, 5.70});
    fake.setMode(Fake::Mode::Drop);
    dijalozi(1);
    pos::naplata::IzdavanjeRacuna izdavanje(c);
    const pos::naplata::IshodIzdavanja ishod = izdavanje.Izdaj(zahtjev(1), *env.kwf, false);
    ASSERT_TRUE(ishod.upisan) << ishod.greske.toStdString();
    EXPECT_FALSE(ishod.imaJIR);
    EXPECT_TRUE(stupac(ishod.ZaglavljeID, "FisJIR").isEmpty());
    const QString zki = stupac(ishod.ZaglavljeID, "FisZastitniKodIzdavatelja");
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(zki).hasMatch()) << zki.toStdString();
    EXPECT_EQ(
        broj("SELECT COUNT(*) FROM FakturiranjeZaglavlja WHERE ID = '" + ishod.FakturiranjeZaglavljeID + "'"),
        1);
    EXPECT_EQ(tempStavki(1), 0);

    // The subsequent fiscalization offers it and, with the service back, sends it once.
    fake.setMode(Fake::Mode::Normal);
    fake.clearReceived();
    fiskalmodul::NaknadnaFiskalizacija naknadna(c, *env.kwf, "POS blagajna", b.ro.mid(1, 36).toLower());
    const auto lista = naknadna.Ucitaj();
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(QUuid(lista[0].ID), QUuid(ishod.ZaglavljeID));
    dijalozi(1);
    EXPECT_EQ(naknadna.Fiskaliziraj(lista), 1);
    ASSERT_EQ(fake.received().size(), 1u);
    EXPECT_EQ(stupac(ishod.ZaglavljeID, "FisJIR"), fake.received().back().jir);
    EXPECT_EQ(stupac(ishod.ZaglavljeID, "FisZastitniKodIzdavatelja"), zki);
}

// The signed request and the service's answer are kept in the unit's folders. A copy the disk
// refuses (every name the receipt can take in the next minute leads to a device that is always
// full) leaves no part of it under its name and its reason in the log. A request not kept is not
// sent: the receipt is closed without JIR and waits for the subsequent fiscalization. An answer
// not kept is still the service's answer: the receipt keeps the JIR the service registered it
// under and is not sent again.
TEST_F(IzdavanjeRacuna, ARequestOrAnswerTheDiskRefusesIsLoggedAndOnlyAnUnsentReceiptWaits) {
    const struct {
        const char* naziv;
        const char* mapa;
        size_t poslano;
        bool jir;
    } slucajevi[] = {
        {"the signed request", "zahtjevi/", 0, false},
        {"the service's answer", "odgovori/", 1, true},
    };
    const QString puno = QString::fromLocal8Bit(std::strerror(ENOSPC));
    int n = 0;
    QString neposlani;
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        ++n;
        fake.clearReceived();
        ASSERT_TRUE(QDir().mkpath(env.path(s.mapa)));
        const QDateTime sada = QDateTime::currentDateTime();
        QStringList veze;
        for (int k = -1; k < 60; ++k) {
            const QString put = env.path(s.mapa) + fiskaltest::pki().clientOib + "-" +
                                sada.addSecs(k).toString("yyyy-MM-dd-HH-mm-ss") + "-rnPJ1-3-" +
                                QString::number(n) + ".XML";
            ASSERT_TRUE(QFile::link("/dev/full", put));
            veze << put;
        }
        racun(c, n, {5.70, 0, 5.70});
        dijalozi(1);
        pos::naplata::IzdavanjeRacuna izdavanje(c);
        const pos::naplata::IshodIzdavanja ishod = izdavanje.Izdaj(zahtjev(n), *env.kwf, false);
        ASSERT_TRUE(ishod.upisan) << ishod.greske.toStdString();
        EXPECT_EQ(ishod.Broj, n);
        EXPECT_EQ(ishod.imaJIR, s.jir) << ishod.greske.toStdString();
        ASSERT_EQ(fake.received().size(), s.poslano);
        EXPECT_EQ(stupac(ishod.ZaglavljeID, "FisJIR"), s.jir ? fake.received().back().jir : QString());
        if (!s.jir)
            neposlani = ishod.ZaglavljeID;
        QStringList preostale;
        QString zapisano;
        for (const QString& put : veze) {
            if (QFileInfo(put).isSymLink())
                preostale << put;
            else
                zapisano = put;
        }
        ASSERT_EQ(preostale.size(), veze.size() - 1) << "the one name written to is gone";
        fiskal::ProgramLog::flush();
        EXPECT_TRUE(fiskaltest::readFile(fiskal::ProgramLog::fileName()).contains(zapisano + ": " + puno));
        EXPECT_TRUE(QDir(env.path(s.mapa)).entryList(QDir::Files | QDir::NoSymLinks).isEmpty());
        for (const QString& put : preostale)
            QFile::remove(put);
    }
    // The subsequent fiscalization sends only the receipt that was never sent and keeps the
    // service's answer.
    fake.clearReceived();
    fiskalmodul::NaknadnaFiskalizacija naknadna(c, *env.kwf, "POS blagajna", b.ro.mid(1, 36).toLower());
    const auto lista = naknadna.Ucitaj();
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(QUuid(lista[0].ID), QUuid(neposlani));
    dijalozi(1);
    EXPECT_EQ(naknadna.Fiskaliziraj(lista), 1);
    ASSERT_EQ(fake.received().size(), 1u);
    EXPECT_EQ(stupac(neposlani, "FisJIR"), fake.received().back().jir);
    EXPECT_EQ(QDir(env.path("odgovori/")).entryList(QDir::Files).size(), 1);
}

// With the sale screen's "Račune fiskaliziraj KASNIJE" down the dialog closes the receipt with its
// protective code and sends nothing; the subsequent fiscalization offers it.
TEST_F(IzdavanjeRacuna, TheDialogOfAReceiptToBeFiscalizedLaterSendsNothingAndLeavesItForLater) {
    racun(c, 1, {0, 0, 0});
    pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, c, b.t, 1, &*env.kwf);
    spoji(d);
    d.fiskalizirajKasnije = true;
    d.Pripremi();
    fake.clearReceived();
    dijalozi(1);
    d.btnPotvrdiBezIspisa->click();
    ASSERT_TRUE(d.ishod.uspjeh) << d.ishod.poruka.toStdString();
    const QString id = d.ishod.izdavanje.ZaglavljeID;
    EXPECT_EQ(fake.received().size(), 0u);
    EXPECT_TRUE(stupac(id, "FisJIR").isEmpty());
    EXPECT_TRUE(
        QRegularExpression("^[0-9a-f]{32}$").match(stupac(id, "FisZastitniKodIzdavatelja")).hasMatch())
        << stupac(id, "FisZastitniKodIzdavatelja").toStdString();
    fiskalmodul::NaknadnaFiskalizacija naknadna(c, *env.kwf, "POS blagajna", b.ro.mid(1, 36).toLower());
    const auto lista = naknadna.Ucitaj();
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(QUuid(lista[0].ID), QUuid(id));
}

// A business unit whose certificate file is not there (a new café before its certificate is
// installed): the payment dialog's mode line says in words that the receipts are kept for the
// subsequent fiscalization and why, instead of a green production mode; the receipt is issued
// without any error box and without a request, and waits for the subsequent fiscalization.
TEST_F(IzdavanjeRacuna, WithoutTheUnitsCertificateReceiptsAreKeptForLaterAndTheDialogSaysSo) {
    env.kwf->setTESTmod(false);
    const struct {
        const char* opis;
        const char* datoteka;
        bool lozinka; // the unit's password is the certificate's
        bool kasnije;
        const char* modPocinje;
        bool bezCertifikata;
    } slucajevi[] = {
        {"certificate there", "fiskal.pfx", true, false, "Mod fiskalizatora: PRODUKCIJSKI", false},
        {"no certificate", "nema.pfx", true, false, "Mod fiskalizatora: BEZ CERTIFIKATA", true},
        {"a certificate its password does not open", "fiskal.pfx", false, false,
         "Mod fiskalizatora: BEZ CERTIFIKATA", true},
        {"later fiscalization chosen", "fiskal.pfx", true, true, "Mod fiskalizatora: NAKNADNA FISKALIZACIJA",
         false},
    };
    int pozicija = 0;
    std::size_t odgodenih = 0;
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        testsupport::vlasnikVeze(c).Execute(
            QStringLiteral("UPDATE FakturiranjePoslovneJedinice SET FisCertifikatFile = '%1', "
                           "FisNoviEncodeDecodePass = %2 WHERE ID = ")
                .arg(s.datoteka)
                .arg(s.lozinka ? 1 : 0) +
            g(b.pj));
        racun(c, ++pozicija, {0, 0, 0});
        pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, c, b.t, pozicija, &*env.kwf);
        spoji(d);
        d.fiskalizirajKasnije = s.kasnije;
        d.Pripremi();
        EXPECT_TRUE(d.labModFiskalizatora->text().startsWith(QString::fromUtf8(s.modPocinje)))
            << d.labModFiskalizatora->text().toStdString();
        if (!s.bezCertifikata)
            continue;
        EXPECT_TRUE(d.labModFiskalizatora->text().contains("naknadnu fiskalizaciju"));
        testsupport::SlikaProzora(d, "kafic-naplata-bez-certifikata-1024x768.png", QSize(1024, 700));
        fake.clearReceived();
        seam.clear();
        dijalozi(1);
        d.btnPotvrdiBezIspisa->click();
        ASSERT_TRUE(d.ishod.uspjeh) << d.ishod.poruka.toStdString();
        for (const auto& poruka : seam.shown())
            EXPECT_FALSE(poruka.text.contains("PFX")) << poruka.text.toStdString();
        EXPECT_EQ(fake.received().size(), 0u);
        const QString id = d.ishod.izdavanje.ZaglavljeID;
        EXPECT_TRUE(stupac(id, "FisJIR").isEmpty());
        fiskalmodul::NaknadnaFiskalizacija naknadna(c, *env.kwf, "POS blagajna", b.ro.mid(1, 36).toLower());
        const auto lista = naknadna.Ucitaj();
        ASSERT_EQ(lista.size(), ++odgodenih) << "every receipt kept so far";
        EXPECT_TRUE(
            std::any_of(lista.begin(), lista.end(), [&](const auto& r) { return QUuid(r.ID) == QUuid(id); }));
    }
}

// "Dosta&va (PDV 25%)" is offered only on a workstation started with "/dostava": elsewhere the
// till's "tick it at closing" leaves the box hidden and the items keep their own rates.
TEST_F(IzdavanjeRacuna, TheDeliveryBoxIsOfferedAndAppliedOnlyWhereTheWorkstationOffersIt) {
    postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                                  {{"InicijalnoUkljuciDostavuPriZakljuckuRacuna", 1}}, b.ro);
    const struct {
        bool ponudi;
        bool vidljiv;
        const char* stope; // the written lines' rates, coffee then juice
    } slucajevi[] = {{false, false, "25.00 13.00"}, {true, true, "25.00 25.00"}};
    for (const auto& sl : slucajevi) {
        SCOPED_TRACE(sl.ponudi);
        racun(c, 1, {5.70, 0, 5.70});
        pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, c, b.t, 1, nullptr);
        spoji(d);
        d.ponudiDostavu = sl.ponudi;
        d.Pripremi();
        EXPECT_EQ(d.cbDostava->isVisibleTo(&d), sl.vidljiv);
        dijalozi(1);
        d.btnPotvrdiBezIspisa->click();
        ASSERT_TRUE(d.ishod.uspjeh) << d.ishod.poruka.toStdString();
        EXPECT_EQ(jedna("SELECT string_agg(to_char(PorezNaDodanuVrijednostPosto, 'FM990.00'), ' ' ORDER BY "
                        "RedniBroj) FROM POSBlagajnaStavke WHERE ZaglavljeID = '" +
                        d.ishod.izdavanje.ZaglavljeID + "'")
                      .toString(),
                  sl.stope);
    }
}

// A delivery whose receipt is then not written (the day was closed meanwhile) leaves the open
// receipt's VAT as it was rung up: paid again without the delivery, it is issued at the goods'
// own rates (coffee 25 %, juice 13 %), not at the delivery's 25 %.
TEST_F(IzdavanjeRacuna, ADeliveryWhoseReceiptIsNotWrittenLeavesTheItemsVatAsRungUp) {
    testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaStatusiBlagajne");
    c.Execute("INSERT INTO POSBlagajnaStatusiBlagajne (PoslovnaJedinicaID, POSBlagajnaID, Datum, Zakljucena) "
              "VALUES (" +
              g(b.pj) + ", " + g(b.blagajna) + ", '" + b.datum.toString(Qt::ISODate) + "', 1)");
    racun(c, 1, {5.70, 0, 5.70});
    const QString stope = "SELECT string_agg(to_char(PorezNaDodanuVrijednostPosto, 'FM990.00'), ' ' ORDER BY "
                          "RedniBroj) FROM ";
    {
        pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, c, b.t, 1, nullptr);
        spoji(d);
        d.ponudiDostavu = true;
        d.Pripremi();
        d.cbDostava->setChecked(true);
        seam.answer(QMessageBox::Ok, QString::fromUtf8(pos::naplata::kDanBlagajneZakljucen).trimmed());
        d.btnPotvrdiBezIspisa->click();
        EXPECT_FALSE(d.ishod.uspjeh);
    }
    EXPECT_EQ(broj("SELECT COUNT(*) FROM POSBlagajnaZaglavlja"), 0);
    EXPECT_EQ(jedna(stope + b.t.Stavke + " WHERE Pozicija = 1").toString(), "25.00 13.00");

    testsupport::vlasnikVeze(c).Execute("UPDATE POSBlagajnaStatusiBlagajne SET Zakljucena = 0");
    pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, c, b.t, 1, nullptr);
    spoji(d);
    d.ponudiDostavu = true;
    d.Pripremi();
    EXPECT_FALSE(d.cbDostava->isChecked());
    dijalozi(1);
    d.btnPotvrdiBezIspisa->click();
    ASSERT_TRUE(d.ishod.uspjeh) << d.ishod.poruka.toStdString();
    EXPECT_EQ(jedna(stope + "POSBlagajnaStavke WHERE ZaglavljeID = '" + d.ishod.izdavanje.ZaglavljeID + "'")
                  .toString(),
              "25.00 13.00");
}

TEST_F(IzdavanjeRacuna, AnIssueStoppedAtAnyStepLeavesTheTemporaryReceiptOrOneReceiptThatGetsOneJir) {
    struct Slucaj {
        const char* korak;
        bool upisan; // the receipt was committed before the stop
    };
    const Slucaj slucajevi[] = {
        {"upisan", false},       // everything written, not committed
        {"potvrđen", true},      // committed, fiscalization not begun
        {"pohranjen ZKI", true}, // the protective code stored, the request not sent
        {"odgovor", true},       // the service answered, the JIR not stored
    };
    int pozicija = 0;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.korak);
        ++pozicija;
        fake.clearReceived();
        // The issuing "process": a connection of its own that dies at the step.
        std::unique_ptr<ado::TADOConnection> proces = testsupport::newConnection();
        racun(*proces, pozicija, {5.70, 0, 5.70});
        const QString korak = QString::fromUtf8(s.korak);
        pos::naplata::IzdavanjeRacuna izdavanje(*proces);
        QString id;
        izdavanje.promatrac = [&](const QString& k, const QString& z) {
            id = z;
            if (k == korak)
                throw Prekid{};
        };
        funkcije::promatracFiskalizacije() = [&](const QString& k, const QString&) {
            if (k == korak)
                throw Prekid{};
        };
        if (korak == "odgovor")
            dijalozi(1);
        EXPECT_THROW(izdavanje.Izdaj(zahtjev(pozicija), *env.kwf, false), Prekid);
        funkcije::promatracFiskalizacije() = nullptr;
        proces.reset(); // the process is gone, and its locks and open work with it

        // The program started again.
        if (!s.upisan) {
            EXPECT_EQ(broj("SELECT COUNT(*) FROM POSBlagajnaZaglavlja WHERE ID = '" + id + "'"), 0);
            EXPECT_EQ(broj("SELECT COUNT(*) FROM FakturiranjeStavke"), 0);
            EXPECT_EQ(tempStavki(pozicija), 2);
            EXPECT_EQ(broj("SELECT COUNT(*) FROM " + b.t.Zaglavlja +
                           " WHERE Pozicija = " + QString::number(pozicija)),
                      1);
            continue;
        }
        EXPECT_EQ(broj("SELECT COUNT(*) FROM POSBlagajnaZaglavlja WHERE ID = '" + id + "'"), 1);
        EXPECT_EQ(tempStavki(pozicija), 0);
        EXPECT_TRUE(stupac(id, "FisJIR").isEmpty());
        fiskalmodul::NaknadnaFiskalizacija naknadna(c, *env.kwf, "POS blagajna", b.ro.mid(1, 36).toLower());
        const auto lista = naknadna.Ucitaj();
        ASSERT_EQ(lista.size(), 1u);
        EXPECT_EQ(QUuid(lista[0].ID), QUuid(id));
        dijalozi(1);
        EXPECT_EQ(naknadna.Fiskaliziraj(lista), 1);
        EXPECT_EQ(stupac(id, "FisJIR"), fake.received().back().jir);
        EXPECT_TRUE(naknadna.Ucitaj().empty());
    }
    // Receipts 1, 2, 3 of the three that were committed, each once.
    EXPECT_EQ(jedna("SELECT string_agg(Broj::text, ',' ORDER BY Broj) FROM POSBlagajnaZaglavlja").toString(),
              "1,2,3");
}

TEST_F(IzdavanjeRacuna, NoReceiptGoesIntoAClosedDayNorIntoOneBeingClosed) {
    // The cashier is a program user; the day's closing runs on another workstation.
    const QString ime = "kasa_" + QString::number(QCoreApplication::applicationPid());
    testsupport::kreirajKorisnikaPrograma(ime, "Tajna-73");
    testsupport::dajPravoModulaKorisniku(ime, "POS blagajna", "Pristup");
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = ime;
    p.Password = "Tajna-73";
    ado::TADOConnection kasa;
    kasa.Open(p);
    auto zakljucak = testsupport::newConnection();
    testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaStatusiBlagajne");
    c.Execute("INSERT INTO POSBlagajnaStatusiBlagajne (PoslovnaJedinicaID, POSBlagajnaID, Datum, Zakljucena) "
              "VALUES (" +
              g(b.pj) + ", " + g(b.blagajna) + ", '" + b.datum.toString(Qt::ISODate) + "', 0)");
    pos::zakljucak::UvjetiSalda u;
    u.RadnaOrganizacijaID = b.ro;
    u.PoslovnaJedinicaID = b.pj;
    u.BlagajnaID = b.blagajna;
    u.Datum = b.datum;
    racun(kasa, 1, {5.70, 0, 5.70});

    // The closing has marked the day and not yet committed: the issue waits for it and then
    // finds the day closed.
    // Each side lets the other go once it is seen waiting for its lock, not after a guessed time.
    ado::TADOConnection nadzor;
    nadzor.Open(testsupport::superuserParams());
    const QString kasaPid = kasa.ExecuteScalar("SELECT pg_backend_pid()").toString();
    const QString zakljucakPid = zakljucak->ExecuteScalar("SELECT pg_backend_pid()").toString();
    zakljucak->BeginTrans();
    ASSERT_EQ(pos::zakljucak::ZakljucakBlagajne(*zakljucak).Zakljuci(u, false),
              pos::zakljucak::IshodZakljucka::Zakljucen);
    std::atomic<bool> gotovo{false};
    pos::naplata::IshodIzdavanja ishod;
    const int izdavanjeCekalo = testsupport::pustiKadCeka(
        nadzor, "pid = " + kasaPid,
        [&] {
            EXPECT_FALSE(gotovo) << "the issue did not wait for the closing";
            zakljucak->CommitTrans();
        },
        [&] {
            ishod = pos::naplata::IzdavanjeRacuna(kasa).UpisiZaglavljaStavke(zahtjev(1));
            gotovo = true;
        });
    EXPECT_EQ(izdavanjeCekalo, 1) << "the issue did not wait for the closing";
    EXPECT_FALSE(ishod.upisan);
    EXPECT_EQ(ishod.greske, QString::fromUtf8(pos::naplata::kDanBlagajneZakljucen));
    // A closed day refuses the issue at once; nothing is written and the receipt stays.
    EXPECT_EQ(pos::naplata::IzdavanjeRacuna(kasa).UpisiZaglavljaStavke(zahtjev(1)).greske,
              QString::fromUtf8(pos::naplata::kDanBlagajneZakljucen));
    EXPECT_EQ(broj("SELECT COUNT(*) FROM POSBlagajnaZaglavlja"), 0);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM FakturiranjeZaglavlja"), 0);
    EXPECT_EQ(tempStavki(1), 2);

    // Reopened, the day takes the receipt; a closing started while it is being issued waits
    // for it and closes the day with it.
    testsupport::vlasnikVeze(c).Execute("UPDATE POSBlagajnaStatusiBlagajne SET Zakljucena = 0");
    pos::naplata::IzdavanjeRacuna izdaj(kasa);
    std::thread zatvaranje;
    std::atomic<bool> zatvoreno{false};
    izdaj.promatrac = [&](const QString& korak, const QString&) {
        if (korak != QStringLiteral("upisan"))
            return;
        zatvaranje = std::thread([&] {
            pos::zakljucak::ZakljucakBlagajne(*zakljucak).Zakljuci(u, false);
            zatvoreno = true;
        });
        // Nothing to let go from here: the issue goes on once the closing is seen waiting.
        EXPECT_EQ(testsupport::pustiKadCeka(
                      nadzor, "pid = " + zakljucakPid, [] {}, [] {}),
                  1)
            << "the closing did not wait for the receipt";
        EXPECT_FALSE(zatvoreno) << "the closing did not wait for the receipt";
    };
    const pos::naplata::IshodIzdavanja drugi = izdaj.UpisiZaglavljaStavke(zahtjev(1));
    zatvaranje.join();
    EXPECT_TRUE(drugi.upisan) << drugi.greske.toStdString();
    EXPECT_EQ(broj("SELECT COUNT(*) FROM POSBlagajnaZaglavlja"), 1);
    EXPECT_EQ(broj("SELECT Zakljucena FROM POSBlagajnaStatusiBlagajne"), 1);
}

TEST_F(IzdavanjeRacuna, TwentyConnectionsOfOneTillIssuingAtOnceGetNumbersOneToTwentyWithoutGap) {
    constexpr int kVeza = 20;
    std::vector<std::unique_ptr<ado::TADOConnection>> veze;
    for (int i = 0; i < kVeza; ++i) {
        veze.push_back(testsupport::newConnection());
        racun(*veze.back(), i + 1, {5.70, 0, 5.70});
    }
    std::atomic<int> spremni{0};
    std::vector<pos::naplata::IshodIzdavanja> ishodi(kVeza);
    std::vector<std::thread> niti;
    for (int i = 0; i < kVeza; ++i)
        niti.emplace_back([&, i] {
            pos::naplata::IzdavanjeRacuna izdavanje(*veze[i]);
            ++spremni;
            while (spremni < kVeza)
                std::this_thread::yield();
            ishodi[i] = izdavanje.UpisiZaglavljaStavke(zahtjev(i + 1));
        });
    for (auto& n : niti)
        n.join();
    for (const pos::naplata::IshodIzdavanja& i : ishodi)
        EXPECT_TRUE(i.upisan) << i.greske.toStdString();
    QStringList ocekivano;
    for (int i = 1; i <= kVeza; ++i)
        ocekivano << QString::number(i);
    EXPECT_EQ(jedna("SELECT string_agg(Broj::text, ',' ORDER BY Broj) FROM POSBlagajnaZaglavlja").toString(),
              ocekivano.join(","));
    // One document of the day for all of them, with every coffee on one line.
    EXPECT_EQ(broj("SELECT COUNT(*) FROM FakturiranjeZaglavlja"), 1);
    EXPECT_EQ(jedna("SELECT Gotovina FROM FakturiranjeZaglavlja").toDouble(), 114.0);
    EXPECT_EQ(jedna("SELECT IzlaznaKolicina FROM FakturiranjeStavke WHERE RobaID = " + g(kava.ID)).toDouble(),
              40.0);
}

} // namespace

namespace {

// The payment dialog driven as the cashier would, offscreen, issuing without a fiscal object.
// An on-document receipt into an invoice of a kind fiscalized as an e-invoice goes on to the
// e-invoice's sending; into any other kind, or paid otherwise, it does not.
TEST_F(IzdavanjeRacuna, AnOnDocumentReceiptIntoAnEInvoiceKindIsToBeSentAsOne) {
    const QString partner = postest::id(testsupport::vlasnikVeze(c),
                                        "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Hotel Ris d.o.o.')");
    const QString racuni = postest::id(testsupport::vlasnikVeze(c),
                                       "INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Računi')");
    const QString ponude = postest::id(testsupport::vlasnikVeze(c),
                                       "INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Ponude')");
    const struct {
        const char* slucaj;
        const char* naziv;
        QString klasa;
        int f2;
        const char* placanje;
        bool eRacun;
    } slucajevi[] = {
        {"an e-invoice kind", "Računi R1 POS", racuni, 1, "IznosNaDokument = 5.70", true},
        {"an invoice kind not fiscalized as an e-invoice", "Računi R2 POS", racuni, 0,
         "IznosNaDokument = 5.70", false},
        {"an offer kind fiscalized as an e-invoice", "Ponude POS", ponude, 1, "IznosNaDokument = 5.70",
         false},
        {"paid in cash", "Računi R3 POS", racuni, 1, "Gotovina = 5.70", false},
    };
    pos::naplata::IzdavanjeRacuna izdavanje(c);
    int pozicija = 0;
    for (const auto& s : slucajevi) {
        ++pozicija;
        const QString vrsta =
            postest::id(testsupport::vlasnikVeze(c),
                        QStringLiteral("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, "
                                       "FiskalizacijaF2, PrikazUPOSBlagajni) VALUES ('%1', %2, %3, 1)")
                            .arg(QString::fromUtf8(s.naziv), g(s.klasa))
                            .arg(s.f2));
        racun(c, pozicija, {0, 0, 0});
        c.Execute("UPDATE " + b.t.Zaglavlja + " SET " + s.placanje +
                  ", DokumentFakturiranjaID = " + g(vrsta) + ", PoslovniPartnerID = " + g(partner) +
                  " WHERE Pozicija = " + QString::number(pozicija));
        const pos::naplata::IshodIzdavanja i = izdavanje.UpisiZaglavljaStavke(zahtjev(pozicija));
        ASSERT_TRUE(i.upisan) << s.slucaj << ": " << i.greske.toStdString();
        EXPECT_EQ(i.eRacun, s.eRacun) << s.slucaj;
        if (s.eRacun) {
            EXPECT_EQ(i.NazivDokumenta, QString::fromUtf8(s.naziv));
            EXPECT_EQ(jedna("SELECT count(*) FROM FakturiranjeZaglavlja WHERE ID = '" +
                            i.FakturiranjeZaglavljeID + "' AND DokumentFakturiranjaID = " + g(vrsta))
                          .toInt(),
                      1)
                << "the invoice sent is the receipt's own document";
        }
    }
}

TEST_F(IzdavanjeRacuna, TheDialogRefusesACardWithoutItsKindThenIssuesThePaymentOnCards) {
    racun(c, 1, {0, 0, 0});
    pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, c, b.t, 1, nullptr);
    spoji(d);
    d.Pripremi();
    EXPECT_EQ(d.labUkupanIznos->text(), "5,70");
    EXPECT_EQ(d.iznosi[pos::naplata::NacinPlacanja::Gotovina]->value(), 5.70);
    EXPECT_EQ(d.labZaVratiti->text(), "0,00");
    d.gumbiDodaj[pos::naplata::NacinPlacanja::Kartice]->click();
    EXPECT_EQ(d.iznosi[pos::naplata::NacinPlacanja::Kartice]->value(), 5.70);
    EXPECT_EQ(d.iznosi[pos::naplata::NacinPlacanja::Gotovina]->value(), 0.0);
    d.leKartica->setCurrentIndex(0); // no card kind
    seam.answer(QMessageBox::Ok, "- Morate izabrati vrstu kartice.");
    d.btnPotvrdiBezIspisa->click();
    EXPECT_FALSE(d.RacunKorektan);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM POSBlagajnaZaglavlja"), 0);
    EXPECT_EQ(tempStavki(1), 2);

    d.leKartica->setCurrentIndex(d.leKartica->findData(kartica));
    d.btnPoslovniPartner->click();
    testsupport::SlikaProzora(d, "pos-naplata-kartice.png", QSize(860, 680));
    d.btnPotvrdiBezIspisa->click();
    ASSERT_TRUE(d.ishod.uspjeh) << d.ishod.poruka.toStdString();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const QString id = d.ishod.izdavanje.ZaglavljeID;
    EXPECT_EQ(stupac(id, "Kartice").toDouble(), 5.70);
    EXPECT_EQ(stupac(id, "Gotovina").toDouble(), 0.0);
    EXPECT_EQ(QUuid(stupac(id, "KarticaID")), QUuid(kartica));
    EXPECT_FALSE(stupac(id, "FisDatumVrijemeIzdavanja").isEmpty());
    EXPECT_EQ(stupac(id, "PotvrdiObradu"), "1");
    EXPECT_EQ(tempStavki(1), 0);
}

// A card pressed on the sale screen (its header holds the card, no amount on cards yet): the
// dialog opens with the whole amount on that card and issues it as it stands (before, the card
// box stayed empty and the receipt was refused for want of the card's kind).
TEST_F(IzdavanjeRacuna, TheDialogOpenedByACardPressPaysTheWholeAmountOnThatCard) {
    racun(c, 1, {0, 0, 0});
    c.Execute("UPDATE " + b.t.Zaglavlja + " SET KarticaID = " + g(kartica) + " WHERE Pozicija = 1");
    pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, c, b.t, 1, nullptr);
    spoji(d);
    d.izborKartice = true;
    d.Pripremi();
    EXPECT_EQ(d.iznosi[pos::naplata::NacinPlacanja::Kartice]->value(), 5.70);
    EXPECT_EQ(d.iznosi[pos::naplata::NacinPlacanja::Gotovina]->value(), 0.0);
    EXPECT_EQ(QUuid(d.leKartica->currentData().toString()), QUuid(kartica));
    d.btnPotvrdiBezIspisa->click();
    ASSERT_TRUE(d.ishod.uspjeh) << d.ishod.poruka.toStdString();
    const QString id = d.ishod.izdavanje.ZaglavljeID;
    EXPECT_EQ(stupac(id, "Kartice").toDouble(), 5.70);
    EXPECT_EQ(QUuid(stupac(id, "KarticaID")), QUuid(kartica));
}

// The buyer's tax number in the dialog: a wrong one refused and kept in its box, an unknown one
// turned into the receipt's partner (with its information under the box), which the next
// receipt then finds without asking; without "Naziv 1:" nothing is added.
TEST_F(IzdavanjeRacuna, TheDialogAddsTheBuyerOfAnUnknownTaxNumberAsTheReceiptsPartner) {
    // A cashier who may add the till's buyers: the till's adding right beside its access.
    testsupport::dajPravoModula("POS blagajna", "Dodavanje");
    const QString oib = QStringLiteral("98765432106");
    testsupport::vlasnikVeze(c).Execute(
        "UPDATE PoslovniPartneri SET PorezniBroj = NULL WHERE PorezniBroj = '" + oib + "'");
    testsupport::vlasnikVeze(c).Execute("DELETE FROM PoslovniPartneri WHERE Naziv1 = 'Obrt Kalnik'");
    racun(c, 1, {5.70, 0, 5.70});
    racun(c, 2, {5.70, 0, 5.70});
    pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, c, b.t, 1, nullptr);
    spoji(d);
    d.Pripremi();
    const int prije = broj("SELECT COUNT(*) FROM PoslovniPartneri");
    d.dbeNaziv1->setText(QStringLiteral("Obrt Kalnik"));
    d.dbeNaziv2->setText(QStringLiteral("vl. Ana Horvat"));
    d.dbeMjesto->setText(QStringLiteral("Varaždin"));
    d.dbeOIB->setText(QStringLiteral("98765432107"));
    seam.answer(QMessageBox::Ok, "Neispravan OIB:");
    emit d.dbeOIB->editingFinished();
    EXPECT_EQ(d.dbeOIB->text(), "98765432107");
    EXPECT_EQ(broj("SELECT COUNT(*) FROM PoslovniPartneri"), prije);

    d.dbeOIB->setText(oib);
    seam.answer(QMessageBox::Yes, QString::fromUtf8(pos::naplata::kNemaPartneraSOIB));
    emit d.dbeOIB->editingFinished();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM PoslovniPartneri"), prije + 1);
    const QString novi =
        jedna("SELECT ID FROM PoslovniPartneri WHERE PorezniBroj = '" + oib + "'").toString();
    EXPECT_EQ(QUuid(d.lePoslovniPartner->currentData().toString()), QUuid(novi));
    EXPECT_EQ(d.lePoslovniPartner->currentText(), "Obrt Kalnik");
    EXPECT_EQ(d.labInfoPPNaziv2->text(), "vl. Ana Horvat");
    EXPECT_EQ(d.labInfoPPOIB->text(), oib);
    EXPECT_EQ(d.labInfoPPMjesto->text(), "Varaždin");

    // The next receipt: the partner exists, so leaving the box asks nothing.
    pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d2(nullptr, c, b.t, 2, nullptr);
    spoji(d2);
    d2.Pripremi();
    d2.dbeNaziv1->setText(QStringLiteral("Obrt Kalnik"));
    d2.dbeOIB->setText(oib);
    emit d2.dbeOIB->editingFinished();
    EXPECT_TRUE(d2.lePoslovniPartner->currentText().isEmpty());
    EXPECT_TRUE(d2.labInfoPPOIB->text().isEmpty());

    // Another unknown number, answered Yes without "Naziv 1:": nothing is added.
    d2.dbeNaziv1->clear();
    d2.dbeOIB->setText(QStringLiteral("12345678903"));
    testsupport::vlasnikVeze(c).Execute(
        "UPDATE PoslovniPartneri SET PorezniBroj = NULL WHERE PorezniBroj = '12345678903'");
    seam.answer(QMessageBox::Yes, QString::fromUtf8(pos::naplata::kNemaPartneraSOIB));
    seam.answer(QMessageBox::Ok, QString::fromUtf8(pos::naplata::kUpisiteNaziv1));
    emit d2.dbeOIB->editingFinished();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM PoslovniPartneri"), prije + 1);
}

// Receipts on a document of their own, deferral booked as credit, the rebate rule of the lines.
TEST_F(IzdavanjeRacuna, BookingGathersPlainReceiptsAndGivesOnDocumentReceiptsTheirOwnDocument) {
    // The partner's own kind of his receipts on document ("Ponude", not offered at the till).
    const QString ponude = postest::id(testsupport::vlasnikVeze(c),
                                       "INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Ponude')");
    const QString partner = postest::id(testsupport::vlasnikVeze(c),
                                        "INSERT INTO PoslovniPartneri (Naziv1, DefPOSNaDokumentDokumentID) "
                                        "VALUES ('Hotel Lav d.o.o.', " +
                                            g(ponude) + ")");
    pos::naplata::IzdavanjeRacuna izdavanje(c);

    // A deferred receipt: its deferral goes to the day's document as credit.
    racun(c, 1, {0, 0, 0});
    c.Execute("UPDATE " + b.t.Zaglavlja + " SET Odgoda = 5.70, PoslovniPartnerID = " + g(partner) +
              " WHERE Pozicija = 1");
    const pos::naplata::IshodIzdavanja odgoda = izdavanje.UpisiZaglavljaStavke(zahtjev(1));
    ASSERT_TRUE(odgoda.upisan) << odgoda.greske.toStdString();
    EXPECT_EQ(
        jedna("SELECT Kredit FROM FakturiranjeZaglavlja WHERE ID = '" + odgoda.FakturiranjeZaglavljeID + "'")
            .toDouble(),
        5.70);

    // A receipt of the same goods with a rebate on the coffee joins the line, which then carries
    // the rebate; the next coffee at that price opens a line of its own.
    racun(c, 2, {5.70, 0, 5.70});
    c.Execute("UPDATE " + b.t.Stavke +
              " SET IzlazniRabatPosto = 10 WHERE Pozicija = 2 AND RobaID = " + g(kava.ID));
    ASSERT_TRUE(izdavanje.UpisiZaglavljaStavke(zahtjev(2)).upisan);
    racun(c, 3, {5.70, 0, 5.70});
    ASSERT_TRUE(izdavanje.UpisiZaglavljaStavke(zahtjev(3)).upisan);
    EXPECT_EQ(jedna("SELECT string_agg(IzlaznaKolicina || '@' || IzlazniRabatPosto::float8, ' ' ORDER BY "
                    "RedniBroj) FROM "
                    "FakturiranjeStavke WHERE ZaglavljeID = '" +
                    odgoda.FakturiranjeZaglavljeID + "' AND RobaID = " + g(kava.ID))
                  .toString(),
              "4.0000@10 2.0000@0");

    // On a document of the kind "Ponude": a document of its own with both coffees on two lines
    // would need two items; here the amount on document is written as 0 and nothing is fiscalized.
    racun(c, 4, {0, 0, 0});
    c.Execute("UPDATE " + b.t.Zaglavlja + " SET IznosNaDokument = 5.70, DokumentFakturiranjaID = " +
              g(ponude) + ", PoslovniPartnerID = " + g(partner) + " WHERE Pozicija = 4");
    const pos::naplata::IshodIzdavanja naDokument = izdavanje.UpisiZaglavljaStavke(zahtjev(4));
    ASSERT_TRUE(naDokument.upisan) << naDokument.greske.toStdString();
    EXPECT_NE(naDokument.FakturiranjeZaglavljeID, odgoda.FakturiranjeZaglavljeID);
    EXPECT_EQ(naDokument.Broj, 1); // the first receipt of its kind
    EXPECT_EQ(stupac(naDokument.ZaglavljeID, "IznosNaDokument").toDouble(), 0.0);
    EXPECT_TRUE(stupac(naDokument.ZaglavljeID, "FisZastitniKodIzdavatelja").isEmpty());
    EXPECT_EQ(jedna("SELECT PoslovniPartner || '/' || Broj FROM FakturiranjeZaglavlja WHERE ID = '" +
                    naDokument.FakturiranjeZaglavljeID + "'")
                  .toString(),
              "Hotel Lav d.o.o./1");
}

// With the booking statuses of an installed program the day's document is closed ("Z") as its
// receipts are; the cashier, a program user and not the tables' owner, still gets every line of
// each receipt on it: the first receipt's two lines, the second's quantities added to them.
TEST_F(IzdavanjeRacuna, ACashiersReceiptsGetTheirLinesOnTheClosedDocumentOfTheDay) {
    ASSERT_EQ(c.Params().User, QString::fromLatin1(testsupport::kSecretsUserName));
    // The shipped status of a closed document.
    postest::isporuceniRed(c, "StatusiKnjizenja", "Oznaka = 'Z'");
    pos::naplata::IzdavanjeRacuna izdavanje(c);
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        racun(c, n, {5.70, 0, 10.00});
        const pos::naplata::IshodIzdavanja ishod = izdavanje.UpisiZaglavljaStavke(zahtjev(n));
        ASSERT_TRUE(ishod.upisan) << ishod.greske.toStdString();
        EXPECT_TRUE(ishod.greske.isEmpty()) << ishod.greske.toStdString();
        EXPECT_EQ(jedna("SELECT s.Oznaka FROM FakturiranjeZaglavlja h JOIN StatusiKnjizenja s ON s.ID = "
                        "h.StatusKnjizenjaID WHERE h.ID = '" +
                        ishod.FakturiranjeZaglavljeID + "'")
                      .toString(),
                  "Z");
        EXPECT_EQ(broj("SELECT COUNT(*) FROM POSBlagajnaZaglavlja WHERE ID = '" + ishod.ZaglavljeID +
                       "' AND PotvrdiZapis = 0"),
                  0);
    }
    EXPECT_EQ(
        jedna("SELECT string_agg(RedniBroj || ':' || IzlaznaKolicina || '=' || IzlazniIznos, ' ' ORDER BY "
              "RedniBroj) FROM FakturiranjeStavke")
            .toString(),
        "1:4.0000=6.4000 2:2.0000=5.0000");
    // Outside the booking the closed document keeps its lines.
    EXPECT_THROW(c.Execute("UPDATE FakturiranjeStavke SET IzlaznaKolicina = 1"), std::exception);
}

// The day's document posted during the day (or posted and moved back to closed) is no longer the
// booking's: the day's later receipts go whole into a new document of the day, which gathers
// them, and the posted one keeps its lines and payments. No receipt is left out of the books.
TEST_F(IzdavanjeRacuna, AfterTheDaysDocumentIsPostedTheNextReceiptsGoIntoANewDocumentOfTheDay) {
    ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(c);
    // The shipped statuses of a closed and of a posted document.
    for (const char* oznaka : {"Z", "K"})
        postest::isporuceniRed(c, "StatusiKnjizenja", QString("Oznaka = '%1'").arg(oznaka));
    const auto oznakaStatusa = [](const char* o) {
        return QString("(SELECT ID FROM StatusiKnjizenja WHERE Oznaka = '%1' LIMIT 1)").arg(o);
    };
    // "<status> <cash> | <line>:<quantity>=<amount> ..." of a sales document.
    const auto dokument = [&](const std::string& id) {
        return jedna("SELECT s.Oznaka || ' ' || h.Gotovina::numeric(9, 2) || ' |' || coalesce((SELECT "
                     "string_agg(' ' || l.RedniBroj || ':' || l.IzlaznaKolicina::numeric(9, 0) || '=' || "
                     "l.IzlazniIznos::numeric(9, 2), '' ORDER BY l.RedniBroj) FROM FakturiranjeStavke l "
                     "WHERE l.ZaglavljeID = h.ID), '') FROM FakturiranjeZaglavlja h JOIN StatusiKnjizenja s "
                     "ON s.ID = h.StatusKnjizenjaID WHERE h.ID = '" +
                     QString::fromStdString(id) + "'")
            .toString()
            .toStdString();
    };
    pos::naplata::IzdavanjeRacuna izdavanje(c);
    const auto izdaj = [&](int pozicija) {
        racun(c, pozicija, {5.70, 0, 5.70});
        const pos::naplata::IshodIzdavanja ishod = izdavanje.UpisiZaglavljaStavke(zahtjev(pozicija));
        EXPECT_TRUE(ishod.upisan) << ishod.greske.toStdString();
        EXPECT_TRUE(ishod.greske.isEmpty()) << ishod.greske.toStdString();
        EXPECT_EQ(stupac(ishod.ZaglavljeID, "PotvrdiZapis").toInt(), 1);
        return ishod.FakturiranjeZaglavljeID.toStdString();
    };
    const std::string prvi = izdaj(1);
    ASSERT_EQ(dokument(prvi), "Z 5.70 | 1:2=3.20 2:1=2.50");

    // Posted by the accounting; the two receipts after it share a new document of the day.
    vlasnik.Execute("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = " + oznakaStatusa("K") +
                    " WHERE ID = '" + QString::fromStdString(prvi) + "'");
    const std::string drugi = izdaj(2);
    EXPECT_NE(drugi, prvi);
    EXPECT_EQ(izdaj(3), drugi);
    EXPECT_EQ(dokument(prvi), "K 5.70 | 1:2=3.20 2:1=2.50");
    EXPECT_EQ(dokument(drugi), "Z 11.40 | 1:4=6.40 2:2=5.00");

    // Posted and moved back to closed, a document is no longer the booking's either.
    for (const char* o : {"K", "Z"})
        vlasnik.Execute("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = " + oznakaStatusa(o) +
                        " WHERE ID = '" + QString::fromStdString(drugi) + "'");
    const std::string treci = izdaj(4);
    EXPECT_NE(treci, prvi);
    EXPECT_NE(treci, drugi);
    EXPECT_EQ(dokument(drugi), "Z 11.40 | 1:4=6.40 2:2=5.00");
    EXPECT_EQ(dokument(treci), "Z 5.70 | 1:2=3.20 2:1=2.50");
    EXPECT_EQ(broj("SELECT COUNT(*) FROM POSBlagajnaZaglavlja WHERE ISNULL(PotvrdiZapis, 0) = 0"), 0);

    // The day's closing closes the document the till books into, not the posted one before it.
    testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaStatusiBlagajne");
    c.Execute("INSERT INTO POSBlagajnaStatusiBlagajne (PoslovnaJedinicaID, POSBlagajnaID, Datum, Zakljucena) "
              "VALUES (" +
              g(b.pj) + ", " + g(b.blagajna) + ", '" + b.datum.toString(Qt::ISODate) + "', 0)");
    pos::zakljucak::UvjetiSalda u;
    u.RadnaOrganizacijaID = b.ro;
    u.PoslovnaJedinicaID = b.pj;
    u.BlagajnaID = b.blagajna;
    u.Datum = b.datum;
    ASSERT_EQ(pos::zakljucak::ZakljucakBlagajne(c).Zakljuci(u, false),
              pos::zakljucak::IshodZakljucka::Zakljucen);
    EXPECT_EQ(dokument(prvi), "K 5.70 | 1:2=3.20 2:1=2.50");
    EXPECT_EQ(dokument(treci), "Z 5.70 | 1:2=3.20 2:1=2.50");
}

// A closed till day binds its document: the cashier's plain connection no longer opens the
// booking's path for it, nor reopens the day; the closing repeated writes nothing new and the
// next day's receipts go into a document of their own, closed by that day's closing.
TEST_F(IzdavanjeRacuna, AClosedTillDayKeepsItsDocumentAndTheNextDayBooksAnew) {
    // The shipped status of a closed document.
    postest::isporuceniRed(c, "StatusiKnjizenja", "Oznaka = 'Z'");
    testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaStatusiBlagajne");
    const QDate sutra = b.datum.addDays(1);
    for (const QDate& d : {b.datum, sutra})
        c.Execute("INSERT INTO POSBlagajnaStatusiBlagajne (PoslovnaJedinicaID, POSBlagajnaID, Datum, "
                  "Zakljucena, IznosPologa) VALUES (" +
                  g(b.pj) + ", " + g(b.blagajna) + ", '" + d.toString(Qt::ISODate) + "', 0, 50)");
    pos::naplata::IzdavanjeRacuna izdavanje(c);
    const auto izdaj = [&](int pozicija, const QDate& d) {
        racun(c, pozicija, {5.70, 0, 5.70});
        c.Execute("UPDATE " + b.t.Zaglavlja + " SET Datum = '" + d.toString(Qt::ISODate) +
                  "' WHERE Pozicija = " + QString::number(pozicija));
        const pos::naplata::IshodIzdavanja ishod = izdavanje.UpisiZaglavljaStavke(zahtjev(pozicija));
        EXPECT_TRUE(ishod.upisan) << ishod.greske.toStdString();
        return ishod.FakturiranjeZaglavljeID;
    };
    const auto zakljuci = [&](const QDate& d, bool bio) {
        pos::zakljucak::UvjetiSalda u;
        u.RadnaOrganizacijaID = b.ro;
        u.PoslovnaJedinicaID = b.pj;
        u.BlagajnaID = b.blagajna;
        u.Datum = d;
        return pos::zakljucak::ZakljucakBlagajne(c).Zakljuci(u, bio);
    };
    // "<day> <closed>" of the till's status rows, and "<status> <cash> <lines>" of a document.
    const auto dani = [&] {
        return jedna("SELECT string_agg(to_char(Datum, 'DD') || ' ' || Zakljucena, ', ' ORDER BY Datum) FROM "
                     "POSBlagajnaStatusiBlagajne")
            .toString()
            .toStdString();
    };
    const auto dokument = [&](const QString& id) {
        return jedna(
                   "SELECT s.Oznaka || ' ' || h.Gotovina::numeric(9, 2) || ' ' || (SELECT string_agg("
                   "l.IzlazniIznos::numeric(9, 2)::text, ',' ORDER BY l.RedniBroj) FROM FakturiranjeStavke l "
                   "WHERE l.ZaglavljeID = h.ID) FROM FakturiranjeZaglavlja h JOIN StatusiKnjizenja s ON "
                   "s.ID = h.StatusKnjizenjaID WHERE h.ID = '" +
                   id + "'")
            .toString()
            .toStdString();
    };
    const auto prepisi = [&](const QString& id) {
        try {
            c.Execute("SELECT welmo_putevi.OtvoriPut('knjizenje_racuna_blagajne', ARRAY['" + id +
                      "'::uuid]); UPDATE FakturiranjeStavke SET IzlazniIznos = 0.01 WHERE ZaglavljeID = '" +
                      id + "'");
            return true;
        } catch (const ado::EDatabaseError&) {
            return false;
        }
    };
    const QString prvi = izdaj(1, b.datum);
    EXPECT_EQ(izdaj(2, b.datum), prvi);
    ASSERT_EQ(zakljuci(b.datum, false), pos::zakljucak::IshodZakljucka::Zakljucen);
    EXPECT_EQ(dani(),
              b.datum.toString("dd").toStdString() + " 1, " + sutra.toString("dd").toStdString() + " 0");
    EXPECT_FALSE(prepisi(prvi));
    EXPECT_THROW(c.Execute("UPDATE POSBlagajnaStatusiBlagajne SET Zakljucena = 0"), ado::EDatabaseError);
    EXPECT_THROW(c.Execute("DELETE FROM POSBlagajnaStatusiBlagajne WHERE Zakljucena = 1"),
                 ado::EDatabaseError);
    EXPECT_EQ(zakljuci(b.datum, true), pos::zakljucak::IshodZakljucka::PonovljenZakljucak);
    EXPECT_EQ(dokument(prvi), "Z 11.40 6.40,5.00");

    const QString drugi = izdaj(3, sutra);
    EXPECT_NE(drugi, prvi);
    EXPECT_EQ(zakljuci(sutra, false), pos::zakljucak::IshodZakljucka::Zakljucen);
    EXPECT_EQ(dani(),
              b.datum.toString("dd").toStdString() + " 1, " + sutra.toString("dd").toStdString() + " 1");
    EXPECT_EQ(dokument(prvi), "Z 11.40 6.40,5.00");
    EXPECT_EQ(dokument(drugi), "Z 5.70 3.20,2.50");
}

// Two tills of a unit book the same document kind: the other till closing its day while this one
// still sells leaves the day's document to this till; its next receipt is booked and confirmed,
// and its own closing closes the day and the document with both receipts.
TEST_F(IzdavanjeRacuna, AnotherTillsClosedDayLeavesTheSharedDocumentToTheTillStillSelling) {
    // The shipped status of a closed document.
    postest::isporuceniRed(c, "StatusiKnjizenja", "Oznaka = 'Z'");
    testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaStatusiBlagajne");
    // A second till of the unit booking into the same kind, made in the tills' register.
    const QString druga = postest::uViticama(testsupport::blagajnaIzRegistra(
        {{"Oznaka", 4}, {"PoslovnaJedinicaID", b.pj}, {"DefDokumentFakturiranjaID", b.dok}}, b.ro));
    for (const QString& till : {b.blagajna, druga})
        c.Execute("INSERT INTO POSBlagajnaStatusiBlagajne (PoslovnaJedinicaID, POSBlagajnaID, Datum, "
                  "Zakljucena, IznosPologa) VALUES (" +
                  g(b.pj) + ", " + g(till) + ", '" + b.datum.toString(Qt::ISODate) + "', 0, 50)");
    pos::naplata::IzdavanjeRacuna izdavanje(c);
    const auto izdaj = [&](int pozicija) {
        racun(c, pozicija, {5.70, 0, 5.70});
        const pos::naplata::IshodIzdavanja ishod = izdavanje.UpisiZaglavljaStavke(zahtjev(pozicija));
        EXPECT_TRUE(ishod.upisan) << ishod.greske.toStdString();
        return ishod.FakturiranjeZaglavljeID;
    };
    const auto zakljuci = [&](const QString& till) {
        pos::zakljucak::UvjetiSalda u;
        u.RadnaOrganizacijaID = b.ro;
        u.PoslovnaJedinicaID = b.pj;
        u.BlagajnaID = till;
        u.Datum = b.datum;
        return pos::zakljucak::ZakljucakBlagajne(c).Zakljuci(u, false);
    };
    const QString prvi = izdaj(1);
    ASSERT_EQ(zakljuci(druga), pos::zakljucak::IshodZakljucka::Zakljucen);
    EXPECT_EQ(izdaj(2), prvi);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM POSBlagajnaZaglavlja WHERE ISNULL(PotvrdiZapis, 0) = 0"), 0);
    ASSERT_EQ(zakljuci(b.blagajna), pos::zakljucak::IshodZakljucka::Zakljucen);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM POSBlagajnaStatusiBlagajne WHERE Zakljucena = 1"), 2);
    EXPECT_EQ(
        jedna("SELECT s.Oznaka || ' ' || h.Gotovina::numeric(9, 2) || ' ' || (SELECT string_agg("
              "l.IzlazniIznos::numeric(9, 2)::text, ',' ORDER BY l.RedniBroj) FROM FakturiranjeStavke l "
              "WHERE l.ZaglavljeID = h.ID) FROM FakturiranjeZaglavlja h JOIN StatusiKnjizenja s ON "
              "s.ID = h.StatusKnjizenjaID WHERE h.ID = '" +
              prvi + "'")
            .toString()
            .toStdString(),
        "Z 11.40 6.40,5.00");
}

TEST_F(IzdavanjeRacuna, AFailedIssueWritesNothingAndKeepsTheTemporaryReceipt) {
    // A till and a header without a document kind: no number can be given.
    testsupport::vlasnikVeze(c).Execute("UPDATE POSBlagajnaBlagajne SET DefDokumentFakturiranjaID = NULL");
    racun(c, 1, {5.70, 0, 5.70});
    c.Execute("UPDATE " + b.t.Zaglavlja + " SET DokumentFakturiranjaID = " + g(b.dok) +
              " WHERE Pozicija = 1");
    testsupport::vlasnikVeze(c).Execute("ALTER TABLE " + b.t.Zaglavlja +
                                        " ALTER COLUMN DokumentFakturiranjaID DROP NOT NULL");
    c.Execute("UPDATE " + b.t.Zaglavlja + " SET DokumentFakturiranjaID = NULL WHERE Pozicija = 1");
    pos::naplata::IzdavanjeRacuna izdavanje(c);
    const pos::naplata::IshodIzdavanja i = izdavanje.UpisiZaglavljaStavke(zahtjev(1));
    EXPECT_FALSE(i.upisan);
    EXPECT_EQ(i.greske, QString::fromUtf8(pos::naplata::kNemaBrojaRacuna));
    // Nor does a position without items.
    pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(2));
    EXPECT_EQ(izdavanje.UpisiZaglavljaStavke(zahtjev(2)).greske,
              QString::fromUtf8(pos::naplata::kRacunNijeKorektan));
    EXPECT_EQ(broj("SELECT COUNT(*) FROM POSBlagajnaZaglavlja"), 0);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM FakturiranjeZaglavlja"), 0);
    EXPECT_EQ(tempStavki(1), 2);
}

// The payment of 5,70 is taken; before the receipt is written a waiter's device puts a juice
// (2,50) onto the same table. The receipt is not issued (its items would be 8,20 against 5,70
// paid), nothing is written and all three lines wait on the table; paid again for 8,20 it is issued
// with all three.
TEST_F(IzdavanjeRacuna, ALineAddedToTheTableAfterThePaymentChecksKeepsTheReceiptFromBeingIssuedUnpaid) {
    racun(c, 1, {5.70, 0, 5.70});
    const std::unique_ptr<ado::TADOConnection> uredaj = testsupport::newConnection();
    pos::prodaja::UpisStavke(*uredaj, b.t, b.uvjeti(), 1).DodajStavku(sok, 1, std::nullopt, b.datum);
    pos::naplata::ObradaRacuna obrada(c);
    const pos::naplata::IshodObrade r = obrada.Obradi(zahtjev(1), false, nullptr, false, {});
    EXPECT_FALSE(r.uspjeh);
    EXPECT_TRUE(r.poruka.contains(QString::fromUtf8(pos::naplata::kStavkePromijenjene)))
        << r.poruka.toStdString();
    EXPECT_EQ(broj("SELECT COUNT(*) FROM POSBlagajnaZaglavlja"), 0);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM POSBlagajnaStavke"), 0);
    EXPECT_EQ(tempStavki(1), 3);

    c.Execute("UPDATE " + b.t.Zaglavlja + " SET Gotovina = 8.20, Uplata = 10 WHERE Pozicija = 1");
    const pos::naplata::IshodObrade r2 =
        pos::naplata::ObradaRacuna(c).Obradi(zahtjev(1), false, nullptr, false, {});
    ASSERT_TRUE(r2.uspjeh) << r2.poruka.toStdString();
    EXPECT_EQ(jedna("SELECT string_agg(IzlazniIznos::text, ' ' ORDER BY RedniBroj) FROM POSBlagajnaStavke")
                  .toString()
                  .toStdString(),
              "3.2000 2.5000 2.5000");
    EXPECT_EQ(tempStavki(1), 0);
}

TEST_F(IzdavanjeRacuna, TheContactsMonthlyLimitCountsItsDocumentsOfTheKindInTheMonth) {
    const QString partner = postest::id(testsupport::vlasnikVeze(c),
                                        "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Tvrtka d.o.o.')");
    const QString kontakt =
        postest::id(testsupport::vlasnikVeze(c),
                    "INSERT INTO PoslovniPartneriKontakti (PoslovniPartnerID, OrganizacijskaJedinica, "
                    "MjesecniLimit) VALUES (" +
                        g(partner) + ", 'Nabava', 500)");
    const QString drugaVrsta = postest::id(testsupport::vlasnikVeze(c),
                                           "INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Otpremnica')");
    int broj = 0;
    // The contact's documents of the month, made by the till and by sales.
    auto dokument = [&](const QString& vrsta, const QString& datum, double iznos) {
        testsupport::vlasnikVeze(c).Execute(
            "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
            "DokumentFakturiranjaID, Broj, Datum, PoslovniPartnerKontaktID, IznosUkupnoPotrazuje) VALUES (" +
            g(b.ro) + ", " + g(b.pj) + ", " + g(vrsta) + ", " + QString::number(++broj) + ", '" + datum +
            "', " + g(kontakt) + ", " + QString::number(iznos) + ")");
    };
    // 450,00 this month of the kind; another month and another kind do not count.
    const QDate prvi(b.datum.year(), b.datum.month(), 1);
    dokument(b.dok, prvi.toString(Qt::ISODate), 300);
    dokument(b.dok, prvi.addMonths(1).addDays(-1).toString(Qt::ISODate), 150);
    dokument(b.dok, prvi.addDays(-1).toString(Qt::ISODate), 1000);
    dokument(drugaVrsta, prvi.addDays(9).toString(Qt::ISODate), 1000);
    const pos::naplata::IshodLimita preko =
        pos::naplata::ProvjeriMjesecniLimit(c, kontakt, b.dok, b.datum, rtl::Currency::fromInt(80));
    EXPECT_FALSE(preko.dopusteno);
    EXPECT_EQ(preko.poruka,
              "POZOR!\r\nPrekoračen je mjesečni limit: 500,00\r\nUkupan mjesečni do sada iskorišteni "
              "iznos: 450,00");
    const pos::naplata::IshodLimita tocno =
        pos::naplata::ProvjeriMjesecniLimit(c, kontakt, b.dok, b.datum, rtl::Currency::fromInt(50));
    EXPECT_TRUE(tocno.dopusteno);
    EXPECT_EQ(tocno.poruka, "Mjesečni limit: 500,00\r\nUkupan mjesečni do sada iskorišteni iznos: 500,00");
    // No contact, or a contact without a limit: no box.
    const QString bezLimita = postest::id(
        testsupport::vlasnikVeze(c),
        "INSERT INTO PoslovniPartneriKontakti (PoslovniPartnerID, OrganizacijskaJedinica) VALUES (" +
            g(partner) + ", 'Uprava')");
    for (const QString& k : {QString(), bezLimita}) {
        const pos::naplata::IshodLimita bez =
            pos::naplata::ProvjeriMjesecniLimit(c, k, b.dok, b.datum, rtl::Currency::fromInt(1000000));
        EXPECT_TRUE(bez.dopusteno);
        EXPECT_TRUE(bez.poruka.isEmpty());
    }
}

TEST_F(IzdavanjeRacuna, TheBuyersLimitsAreReadForTheReceiptsDateWithTheUsersLedgerPeriod) {
    const QString partner = postest::id(
        testsupport::vlasnikVeze(c),
        "INSERT INTO PoslovniPartneri (Naziv1, InitIznosLimita) VALUES ('Ljekarna Zrinski d.o.o.', 150.5)");
    testsupport::vlasnikVeze(c).Execute("DELETE FROM PoslovniPartneriUvjetiProdaje");
    testsupport::vlasnikVeze(c).Execute("DELETE FROM FinancijskoPostavke");
    testsupport::vlasnikVeze(c).Execute(
        "INSERT INTO PoslovniPartneriUvjetiProdaje (PoslovniPartnerID, OdDatuma, DoDatuma, OdobreniLimit, "
        "OdobreniLimitNaDokument, OdobreniBrojNeplacenihRacunaNaDokument) VALUES (" +
        g(partner) + ", '2026-01-01', NULL, 1000, 200, 2), (" + g(partner) +
        ", '2025-01-01', '2025-12-31', 9999, 9999, 9)");
    pos::naplata::PodaciLimitaPartnera l =
        pos::naplata::ProcitajLimitePartnera(c, b.ro, partner, QDate(2026, 3, 14));
    EXPECT_EQ(l.limitOdgode, rtl::Currency::fromInt(1000));
    EXPECT_EQ(l.limitDokumenta, rtl::Currency::fromInt(200));
    EXPECT_EQ(l.InitIznosLimita, rtl::Currency::fromRaw(1505000));
    EXPECT_EQ(l.odobreniBrojNeplacenih, 2);
    EXPECT_FALSE(l.razdobljeKnjizenja); // the user has no ledger period yet
    // The logged-in user's period.
    testsupport::postaviRazdobljeKnjizenja(c, "2026-01-01", "2026-12-31");
    l = pos::naplata::ProcitajLimitePartnera(c, b.ro, partner, QDate(2025, 6, 1));
    EXPECT_EQ(l.limitOdgode, rtl::Currency::fromInt(9999));
    EXPECT_TRUE(l.razdobljeKnjizenja);
    EXPECT_EQ(l.knjizenjeOd, QDate(2026, 1, 1));
    EXPECT_EQ(l.knjizenjeDo, QDate(2026, 12, 31));
    EXPECT_EQ(l.brojNeplacenih, 0);
    // Without a buyer nothing is read.
    l = pos::naplata::ProcitajLimitePartnera(c, b.ro, QString(), QDate(2026, 3, 14));
    EXPECT_EQ(l.limitOdgode, rtl::Currency());
    EXPECT_FALSE(l.razdobljeKnjizenja);
}

// The receipt discounts in the dialog: the till's initial 10 % when it opens, "Dodatni popust"
// 5 % on top, each time the new total split again; the receipt written with both. By hand:
// coffee 2 × R4(1,60 × 0,9) = 2,88 and juice 2,50 × 0,9 = 2,25 (5,13); then 2 × 1,368 = 2,736
// → 2,74 and 2,50 × 0,855 = 2,1375 → 2,14 (4,88).
TEST_F(IzdavanjeRacuna, TheDialogsReceiptDiscountsSplitTheNewTotalAndAreWrittenWithTheReceipt) {
    postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                                  {{"InicijalniPopust", 10}, {"InicijalniPopustUkljuciUNacinimaPlacanja", 1}},
                                  b.ro);
    racun(c, 1, {0, 0, 0});
    pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, c, b.t, 1, nullptr);
    spoji(d);
    d.Pripremi();
    EXPECT_EQ(d.labUkupanIznos->text(), "5,13");
    EXPECT_EQ(d.iznosi[pos::naplata::NacinPlacanja::Gotovina]->value(), 5.13);
    EXPECT_EQ(d.dbePopust1->text(), "10,00");
    EXPECT_EQ(d.btnPopust1PoRacunu->text(), "Popust po rn. [F6]");
    postoNaRacun = 5;
    d.btnPopust2PoRacunu->click();
    EXPECT_EQ(d.labUkupanIznos->text(), "4,88");
    EXPECT_EQ(d.iznosi[pos::naplata::NacinPlacanja::Gotovina]->value(), 4.88);
    EXPECT_EQ(d.dbeUplata->value(), 4.88);
    EXPECT_EQ(d.dbePopust2->text(), "5,00");
    testsupport::SlikaProzora(d, "pos-naplata-popusti.png", QSize(860, 680));
    // F6 asks for discount 1 again (12 % now).
    postoNaRacun = 12;
    QKeyEvent f6(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
    QApplication::sendEvent(&d, &f6);
    EXPECT_EQ(pozivi, (QStringList{"popust 2", "popust 1"}));
    // 2 × R4(1,60 × 0,836) = 2 × 1,3376 = 2,6752 → 2,68; 2,50 × 0,836 = 2,09.
    EXPECT_EQ(d.labUkupanIznos->text(), "4,77");
    d.btnPotvrdiBezIspisa->click();
    ASSERT_TRUE(d.ishod.uspjeh) << d.ishod.poruka.toStdString();
    const QString id = d.ishod.izdavanje.ZaglavljeID;
    EXPECT_EQ(stupac(id, "Popust1").toDouble(), 12);
    EXPECT_EQ(stupac(id, "Popust2").toDouble(), 5);
    EXPECT_EQ(stupac(id, "IznosUkupnoPotrazuje").toDouble(), 4.77);
    EXPECT_EQ(jedna("SELECT string_agg(Popust1PostoNaRacun::float8 || '/' || Popust2PostoNaRacun::float8 || "
                    "'/' || IzlazniIznos::float8, "
                    "' ' ORDER BY RedniBroj) FROM POSBlagajnaStavke WHERE ZaglavljeID = '" +
                    QUuid(id).toString(QUuid::WithoutBraces) + "'")
                  .toString(),
              "12/5/2.68 12/5/2.09");
}

// Paying one serving course: the question answered Yes issues that course's items only, the
// position keeps the others with its header, and their own receipt takes the rest; declined,
// the screen is asked to show every course and the whole position is paid.
TEST_F(IzdavanjeRacuna, OneCourseIsPaidAloneAndThePositionKeepsTheOtherCourses) {
    pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(1));
    pos::prodaja::UpisStavke upis(c, b.t, b.uvjeti(), 1);
    upis.DodajStavku(kava, 2, std::nullopt, b.datum, 1);
    upis.DodajStavku(sok, 1, std::nullopt, b.datum, 2);
    // The screen stores the shown course's total before the dialog opens.
    EXPECT_EQ(pos::prodaja::ZakljucakProdaje(c, b.t, 1).SpremiUkupanIznos(2), 2.50);
    {
        pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, c, b.t, 1, nullptr);
        spoji(d);
        d.filtriranSlijed = true;
        d.slijed = 2;
        seam.answer(QMessageBox::Yes, "Da li želite napraviti račun samo za slijed broj 2 ?");
        d.Pripremi();
        EXPECT_TRUE(d.samoFiltriraneStavke);
        EXPECT_EQ(d.slijedPlacanja, 2);
        EXPECT_EQ(d.labUkupanIznos->text(), "2,50");
        d.btnPotvrdiBezIspisa->click();
        ASSERT_TRUE(d.ishod.uspjeh) << d.ishod.poruka.toStdString();
        const QString id = d.ishod.izdavanje.ZaglavljeID;
        EXPECT_EQ(stupac(id, "IznosUkupnoPotrazuje").toDouble(), 2.50);
        EXPECT_EQ(broj("SELECT COUNT(*) FROM POSBlagajnaStavke WHERE ZaglavljeID = '" +
                       QUuid(id).toString(QUuid::WithoutBraces) + "'"),
                  1);
    }
    EXPECT_EQ(b.stavke(1), QStringList{"1: 3.20"});
    EXPECT_EQ(broj("SELECT COUNT(*) FROM " + b.t.Zaglavlja + " WHERE Pozicija = 1"), 1);

    // The rest of the position, the course filter declined: every course is paid.
    upis.DodajStavku(sok, 2, std::nullopt, b.datum, 3);
    EXPECT_EQ(pos::prodaja::ZakljucakProdaje(c, b.t, 1).SpremiUkupanIznos(1), 3.20);
    pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, c, b.t, 1, nullptr);
    spoji(d);
    d.filtriranSlijed = true;
    d.slijed = 1;
    seam.answer(QMessageBox::No, "Da li želite napraviti račun samo za slijed broj 1 ?");
    d.Pripremi();
    EXPECT_EQ(pozivi, QStringList{"svi slijedovi"});
    EXPECT_TRUE(d.samoFiltriraneStavke);
    EXPECT_FALSE(d.slijedPlacanja);
    EXPECT_EQ(d.labUkupanIznos->text(), "8,20");
    d.btnPotvrdiBezIspisa->click();
    ASSERT_TRUE(d.ishod.uspjeh) << d.ishod.poruka.toStdString();
    EXPECT_EQ(stupac(d.ishod.izdavanje.ZaglavljeID, "IznosUkupnoPotrazuje").toDouble(), 8.20);
    EXPECT_EQ(tempStavki(1), 0);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM " + b.t.Zaglavlja), 0);
}

// A refused check writes nothing: the header row keeps what it held (the split stays in the
// dialog only) and no receipt is written, also after the cashier cancels. A header row taken
// to another position meanwhile refuses the receipt until its items' position has a header
// again; that row then becomes the receipt's.
TEST_F(IzdavanjeRacuna, ARefusedCheckWritesNothingAndItemsFollowTheHeaderOfTheirPosition) {
    racun(c, 1, {0, 0, 0});
    const QString zaglavlje = "SELECT Gotovina::float8 || '/' || Uplata::float8 FROM " + b.t.Zaglavlja;
    {
        pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, c, b.t, 1, nullptr);
        spoji(d);
        d.Pripremi();
        d.dbeUplata->setValue(3);
        seam.answer(QMessageBox::Ok, "- Ukupan iznos uplate ne može biti manji od iznosa gotovine.");
        d.btnPotvrdiSaIspisom->click();
        EXPECT_EQ(seam.pendingAnswers(), 0);
        EXPECT_FALSE(d.RacunKorektan);
        EXPECT_EQ(jedna(zaglavlje).toString(), "0/0");
        d.btnOdustani->click();
    }
    EXPECT_EQ(jedna(zaglavlje).toString(), "0/0");
    EXPECT_EQ(broj("SELECT COUNT(*) FROM POSBlagajnaZaglavlja"), 0);

    pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, c, b.t, 1, nullptr);
    spoji(d);
    d.Pripremi();
    c.Execute("UPDATE " + b.t.Zaglavlja + " SET Pozicija = 9");
    seam.answer(QMessageBox::Ok,
                "- Pozicije u stavkama [1] moraju biti iste kao pozicija u zaglavlju [9].\r\n"
                "   Zatvorite i ponovo pokrenite POS blagajnu.");
    d.btnPotvrdiBezIspisa->click();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM POSBlagajnaZaglavlja"), 0);
    EXPECT_EQ(jedna(zaglavlje).toString(), "0/0");
    // The position gets a header row again: the receipt goes on with it.
    pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(1));
    d.btnPotvrdiBezIspisa->click();
    ASSERT_TRUE(d.ishod.uspjeh) << d.ishod.poruka.toStdString();
    EXPECT_EQ(stupac(d.ishod.izdavanje.ZaglavljeID, "Gotovina").toDouble(), 5.70);
    EXPECT_EQ(stupac(d.ishod.izdavanje.ZaglavljeID, "IznosUkupnoPotrazuje").toDouble(), 5.70);
    EXPECT_EQ(tempStavki(1), 0);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM " + b.t.Zaglavlja + " WHERE Pozicija = 9"), 1);
}

// How an issued receipt prints: copies by its kind and payment, quantities without amounts only
// for a receipt without a protective code or with an accompanying document, HTML by the
// workstation's printer and the till's forms.
TEST_F(IzdavanjeRacuna, TheReceiptsPrintSettingsFollowItsKindPaymentAndPrinter) {
    testsupport::vlasnikVeze(c).Execute("DELETE FROM FakturiranjePostavke");
    const QString ponude =
        postest::id(testsupport::vlasnikVeze(c),
                    "INSERT INTO FakturiranjeDokumenti (Naziv, PrikazUPOSBlagajni) VALUES ('Ponude', 1)");
    testsupport::vlasnikVeze(c).Execute(
        "UPDATE FakturiranjeDokumenti SET IspisKolicinaBezIznosa = 1 WHERE ID = " + g(b.dok));
    const struct {
        const char* opis;
        QString stupci; // of the receipt
        bool ponuda;
        int brojDokumenata, primjeraka;
        bool bezIznosa;
    } slucajevi[] = {
        {"cash, fiscalized", "Gotovina = 5.70, FisZastitniKodIzdavatelja = 'NEDODIJELJEN'", false, 0, 1,
         false},
        {"cash, no protective code", "Gotovina = 5.70", false, 0, 1, true},
        {"accompanying document", "FisZastitniKodIzdavatelja = 'a1', BrojPratecegDokumenta = 4", false, 0, 1,
         true},
        {"on document, the till's copies", "IznosNaDokument = 5.70", false, 2, 2, true},
        {"on document, none set on the till", "IznosNaDokument = 5.70", false, 0, 3, true},
        {"an offer", "IznosNaDokument = 5.70", true, 2, 1, false},
        {"credit", "Kredit = 5.70, IznosNaDokument = 5.70", true, 2, 3, false},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        ASSERT_TRUE(testsupport::izmijeniBlagajnuURegistru(
            b.blagajna, {{"IspisBrojDokumenata", s.brojDokumenata}}, b.ro));
        const QString id =
            postest::id(c, "INSERT INTO POSBlagajnaZaglavlja (PosBlagajnaBlagajnaID, Datum) VALUES (" +
                               g(b.blagajna) + ", '2026-03-14')");
        c.Execute("UPDATE POSBlagajnaZaglavlja SET " + s.stupci + " WHERE ID = " + g(id));
        const pos::naplata::PostavkeIspisaRacuna p =
            pos::naplata::ProcitajPostavkeIspisa(c, id, s.ponuda ? ponude : b.dok, 0, false, false);
        EXPECT_EQ(p.naziv, s.ponuda ? "Ponude" : "Računi krajnja potrošnja");
        EXPECT_EQ(p.primjeraka, s.primjeraka);
        EXPECT_EQ(p.kolicineBezIznosa, s.bezIznosa);
        EXPECT_FALSE(p.html);
    }
    // The user's own number of copies of a cash receipt.
    testsupport::vlasnikVeze(c).Execute(
        "INSERT INTO FakturiranjePostavke (UserID, BrojPrimjerakaGotovinskihRacuna) SELECT uid, 2 FROM "
        "sysusers WHERE login = '" +
        c.Params().User + "'");
    const QString id = postest::id(c, "INSERT INTO POSBlagajnaZaglavlja (Datum, IznosNaDokument) VALUES "
                                      "('2026-03-14', 5.70)");
    EXPECT_EQ(pos::naplata::ProcitajPostavkeIspisa(c, id, b.dok, 0, false, false).primjeraka, 3);
    c.Execute("UPDATE POSBlagajnaZaglavlja SET IznosNaDokument = 0 WHERE ID = " + g(id));
    EXPECT_EQ(pos::naplata::ProcitajPostavkeIspisa(c, id, b.dok, 0, false, false).primjeraka, 2);
    // HTML without a receipt printer, or by the till's forms.
    const struct {
        int printer;
        bool naDokumentHTML, posHTML, naDokument, html;
    } html[] = {
        {-1, false, false, false, true}, {0, true, false, false, false}, {0, true, false, true, true},
        {0, false, true, false, true},   {0, false, false, true, false},
    };
    for (const auto& h : html) {
        c.Execute("UPDATE POSBlagajnaZaglavlja SET IznosNaDokument = " + QString(h.naDokument ? "1" : "0") +
                  " WHERE ID = " + g(id));
        EXPECT_EQ(
            pos::naplata::ProcitajPostavkeIspisa(c, id, b.dok, h.printer, h.naDokumentHTML, h.posHTML).html,
            h.html)
            << h.printer << h.naDokumentHTML << h.posHTML << h.naDokument;
    }
}

// The print after the issue goes through the till's receipt print hook: once per copy, as text
// to the receipt printer; a receipt without its protective code is not printed; the hook left
// unset is told, and the receipt stays issued.
TEST_F(IzdavanjeRacuna, ThePrintAfterTheIssueCallsTheReceiptPrintOrSaysWhyNot) {
    QTemporaryDir program;
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    QDir(program.path()).mkdir("izvjestaji");
    env.programFolder = program.path() + "/";
    env.userName = "blagajnik";
    env.connection = &c;
    env.indexPosPrintera = 0;
    const QString pisac = program.path() + "/pos58.prn";
    shell::PostaviRawPrintere({{"POS58", pisac}});
    QStringList pozivi;
    funkcije::PonovniIspisRacunaUsluge& usluge = funkcije::ponovniIspisRacunaUsluge();
    // The cashier's one settings row, whatever another test left.
    testsupport::vlasnikVeze(c).Execute(
        "DELETE FROM FakturiranjePostavke WHERE UserID IN (SELECT uid FROM sysusers WHERE login = '" +
        c.Params().User + "')");
    testsupport::vlasnikVeze(c).Execute(
        "INSERT INTO FakturiranjePostavke (UserID, BrojPrimjerakaGotovinskihRacuna) SELECT uid, 2 FROM "
        "sysusers WHERE login = '" +
        c.Params().User + "'");

    const struct {
        const char* opis;
        bool ispisi, hook, zki;
        int poziva;
        QString poruka; // the start of the message told
    } slucajevi[] = {
        {"printed", true, true, true, 2, ""},
        {"without print", false, true, true, 0, ""},
        {"no protective code", true, true, false, 0, QString::fromUtf8(pos::naplata::kRacunBezZKI)},
        {"the print hook unset", true, false, true, 0, QString::fromUtf8(pos::naplata::kIspisNijeUspio)},
    };
    int pozicija = 0;
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        pozivi.clear();
        if (s.hook)
            usluge.IspisiPOSRacun = [&](const QString& id, const QString& naziv, const QString& format,
                                        const QString&, bool, bool ladica) {
                pozivi << naziv + " " + format + (ladica ? " (ladica)" : "");
                framework::izvjestaj::RepWrite("RACUN " + id);
            };
        else
            usluge.IspisiPOSRacun = nullptr;
        racun(c, ++pozicija, {5.70, 0, 5.70});
        pos::naplata::ObradaRacuna obrada(c);
        // Fiscalization forms the protective code right after the commit.
        obrada.izdavanje.promatrac = [&](const QString& korak, const QString& id) {
            if (korak == QStringLiteral("potvrđen") && s.zki)
                c.Execute("UPDATE POSBlagajnaZaglavlja SET FisZastitniKodIzdavatelja = 'a1b2' WHERE ID = '" +
                          id + "'");
        };
        const pos::naplata::IshodObrade r =
            obrada.Obradi(zahtjev(pozicija), false, nullptr, false, {s.ispisi, false, false});
        EXPECT_TRUE(r.uspjeh);
        EXPECT_EQ(stupac(r.izdavanje.ZaglavljeID, "PotvrdiObradu"), "1");
        EXPECT_EQ(pozivi.size(), s.poziva);
        if (s.poziva > 0) {
            // Two copies of the cash receipt: only the first opens the drawer.
            EXPECT_EQ(pozivi,
                      (QStringList{"Računi krajnja potrošnja TXT (ladica)", "Računi krajnja potrošnja TXT"}));
        }
        if (s.poruka.isEmpty()) {
            EXPECT_EQ(r.poruka, "");
        } else {
            EXPECT_TRUE(r.poruka.startsWith(s.poruka)) << r.poruka.toStdString();
        }
        if (!s.hook) {
            EXPECT_TRUE(r.poruka.contains("PonovniIspisRacunaUsluge::IspisiPOSRacun"))
                << r.poruka.toStdString();
        }
    }
    QFile f(pisac);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(f.readAll()).count("RACUN"), 2);
    usluge.IspisiPOSRacun = nullptr;
    env.indexPosPrintera = -1;
    shell::PostaviRawPrintere({});
}

// A till printing its receipts as HTML with a print variant of its own: the written page goes
// to that print (variant 3: the receipt printer) without the report viewer.
TEST_F(IzdavanjeRacuna, AnHtmlReceiptOfATillWithAPrintVariantGoesToThatPrint) {
    PisacRacuna pisac(c, 2);
    framework::izvjestaj::ReportEnvironment& izvjestaj = framework::izvjestaj::reportEnvironment();
    QStringList ispisi;
    izvjestaj.ispisiHTMLDatoteku = [&](const QString& datoteka, int indeks) {
        QFile f(datoteka);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        ispisi << QString::number(indeks) +
                      (QString::fromLatin1(f.readAll()).contains("RACUN HTML") ? " true" : " false");
    };
    postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                                  {{"POSRacunIspisiKaoHTML", 1}, {"VarijantaIspisaHtmlRacuna", 3}}, b.ro);
    racun(c, 1, {5.70, 0, 5.70});
    pos::naplata::ObradaRacuna obrada(c);
    oznaciPotvrdjene(obrada);
    const pos::naplata::IshodObrade r = obrada.Obradi(zahtjev(1), false, nullptr, false, {true, false, true});
    EXPECT_TRUE(r.uspjeh);
    EXPECT_EQ(r.poruka, "");
    EXPECT_EQ(ispisi, QStringList{"2 true"});
}

// The till's print variant names a printer the workstation does not have: the receipt is issued,
// the print's own box says why, and the outcome says that it was not printed.
TEST_F(IzdavanjeRacuna, AnHtmlReceiptWhoseVariantsPrinterIsMissingIsReportedAsNotPrinted) {
    PisacRacuna pisac(c, 7);
    if (framework::izvjestaj::installedPrinters().size() > 7)
        GTEST_SKIP() << "this machine has a printer at that index";
    postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                                  {{"POSRacunIspisiKaoHTML", 1}, {"VarijantaIspisaHtmlRacuna", 1}}, b.ro);
    const auto vrati = qScopeGuard([this] {
        postest::izmijeniURegistruPOS(
            "TfrmPOSBlagajne", "Oznaka", 3,
            {{"POSRacunIspisiKaoHTML", 0}, {"VarijantaIspisaHtmlRacuna", QVariant()}}, b.ro);
    });
    racun(c, 1, {5.70, 0, 5.70});
    pos::naplata::ObradaRacuna obrada(c);
    oznaciPotvrdjene(obrada);
    seam.answer(QMessageBox::Ok, framework::izvjestaj::noPrinterMessage());
    const pos::naplata::IshodObrade r = obrada.Obradi(zahtjev(1), false, nullptr, false, {true, false, true});
    EXPECT_TRUE(r.uspjeh);
    EXPECT_EQ(r.poruka, QString::fromUtf8(pos::naplata::kIspisNijeUspio) + "Račun nije ispisan na printeru.");
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM POSBlagajnaZaglavlja WHERE FisZastitniKodIzdavatelja = 'a1b2'"), 1);
}

// A till printing its receipts as a page on a workstation without a printer: the receipt is
// issued and fiscalized, and the outcome says that it was not printed (it reported success
// before, after the viewer's own box).
TEST_F(IzdavanjeRacuna, AnHtmlReceiptThatReachesNoPrinterIsReportedAsNotPrinted) {
    if (!framework::izvjestaj::defaultPrinterName().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    PisacRacuna pisac(c, -1);
    QList<QPointer<QWidget>> prozori;
    framework::izvjestaj::reportEnvironment().openMdiForm = [&prozori](QWidget* w) {
        prozori << w;
        w->show();
    };
    postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                                  {{"POSRacunIspisiKaoHTML", 1}, {"VarijantaIspisaHtmlRacuna", QVariant()}},
                                  b.ro);
    const auto vrati = qScopeGuard([this] {
        framework::izvjestaj::reportEnvironment().openMdiForm = [](QWidget* w) { w->show(); };
        postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3, {{"POSRacunIspisiKaoHTML", 0}}, b.ro);
    });
    racun(c, 1, {5.70, 0, 5.70});
    pos::naplata::ObradaRacuna obrada(c);
    oznaciPotvrdjene(obrada);
    const pos::naplata::IshodObrade r = obrada.Obradi(zahtjev(1), false, nullptr, false, {true, false, true});
    EXPECT_TRUE(r.uspjeh);
    EXPECT_EQ(r.poruka,
              QString::fromUtf8(pos::naplata::kIspisNijeUspio) + framework::izvjestaj::noPrinterMessage());
    EXPECT_EQ(broj("SELECT COUNT(*) FROM POSBlagajnaZaglavlja WHERE FisZastitniKodIzdavatelja = 'a1b2'"), 1);
    EXPECT_TRUE(pisac.pozivi.contains("Računi krajnja potrošnja HTML")) << "the page was written";
    EXPECT_TRUE(pisac.ispisano().isEmpty());
    ASSERT_EQ(prozori.size(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(prozori[0].isNull()) << "the viewer closes after the attempt";
}

// The receipt printer takes no byte (a full device): the receipt is issued and the outcome says
// that it was not printed, after the print routine's own message (it reported success before).
TEST_F(IzdavanjeRacuna, AReceiptThePrinterDoesNotTakeIsReportedAsNotPrinted) {
    if (!QFileInfo::exists("/dev/full"))
        GTEST_SKIP() << "no full device here";
    PisacRacuna pisac(c, 0);
    shell::PostaviRawPrintere({{"POS58", "/dev/full"}});
    racun(c, 1, {5.70, 0, 5.70});
    pos::naplata::ObradaRacuna obrada(c);
    oznaciPotvrdjene(obrada);
    seam.answer(QMessageBox::Ok, "Greška pri ispisu TXT datoteke.\n\n[WriteRawPrintData]: Ispis na izabrani "
                                 "printer nije uspio.");
    const pos::naplata::IshodObrade r =
        obrada.Obradi(zahtjev(1), false, nullptr, false, {true, false, false});
    EXPECT_TRUE(r.uspjeh);
    EXPECT_EQ(r.poruka, QString::fromUtf8(pos::naplata::kIspisNijeUspio) + "Račun nije ispisan na printeru.");
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM POSBlagajnaZaglavlja WHERE FisZastitniKodIzdavatelja = 'a1b2'"), 1);
}

// The receipt printer is a raw print queue. One that takes the receipt but answers that it left out
// an attribute (a successful answer all the same) printed it: no failure is reported. One that
// answers an error at the end of the job did not: the receipt is reported as not printed.
TEST_F(IzdavanjeRacuna, AReceiptIsReportedAsPrintedExactlyWhenTheQueueAnswersSuccess) {
    const struct {
        int status;
        const char* poruka;
        const char* okvir;
    } slucajevi[] = {
        {IPP_STATUS_OK_IGNORED_OR_SUBSTITUTED, "", ""},
        {IPP_STATUS_ERROR_INTERNAL, "Ispis računa nije uspio.\r\n\r\nRačun nije ispisan na printeru.",
         "Greška pri ispisu TXT datoteke.\n\n[EndRawPrintJob]: Ispis na izabrani printer nije dovršen."},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.status);
        PosluziteljIspisa posluzitelj(s.status);
        ASSERT_NE(posluzitelj.port(), 0);
        cupsSetServer(("127.0.0.1:" + std::to_string(posluzitelj.port())).c_str());
        const auto vrati = qScopeGuard([] { cupsSetServer(nullptr); });
        PisacRacuna pisac(c, 0);
        shell::PostaviRawPrintere({{"POS58", "cups"}});
        racun(c, 1, {5.70, 0, 5.70});
        pos::naplata::ObradaRacuna obrada(c);
        obrada.izdavanje.promatrac = [&](const QString& korak, const QString& id) {
            if (korak == QStringLiteral("potvrđen"))
                c.Execute("UPDATE POSBlagajnaZaglavlja SET FisZastitniKodIzdavatelja = 'a1b2' WHERE ID = '" +
                          id + "'");
        };
        if (*s.okvir)
            seam.answer(QMessageBox::Ok, QString::fromUtf8(s.okvir));
        const pos::naplata::IshodObrade r =
            obrada.Obradi(zahtjev(1), false, nullptr, false, {true, false, false});
        EXPECT_TRUE(r.uspjeh);
        EXPECT_EQ(r.poruka.toStdString(), s.poruka);
        EXPECT_EQ(seam.pendingAnswers(), 0);
        // The queue got the receipt both times.
        EXPECT_TRUE(posluzitelj.dokument().contains(("RACUN TXT " + r.izdavanje.ZaglavljeID).toUtf8()))
            << posluzitelj.dokument().toStdString();
    }
    EXPECT_EQ(broj("SELECT COUNT(*) FROM POSBlagajnaZaglavlja WHERE FisZastitniKodIzdavatelja = 'a1b2'"), 2);
}

// "Print at once" whose automatic confirmation was refused (too little paid): the cashier mends it
// and presses "&Ispiši"; the receipt is issued, printed and the dialog closes as issued.
TEST_F(IzdavanjeRacuna, AfterARefusedPrintAtOnceThePrintButtonIssuesAndClosesTheDialog) {
    PisacRacuna pisac(c);
    racun(c, 1, {1.00, 0, 1.00});
    pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, c, b.t, 1, &*env.kwf);
    spoji(d);
    d.OdmahIspisiRacun = true;
    d.PozivIzStorniranjaRacuna = true; // the payments as the screen left them: 1,00 of 5,70 in cash
    d.Pripremi();
    seam.answer(QMessageBox::Ok, "- Ukupan iznos nije jednak iznosu računa.");
    EXPECT_FALSE(d.Potvrdi(true));
    EXPECT_EQ(broj("SELECT COUNT(*) FROM POSBlagajnaZaglavlja"), 0);
    d.iznosi[pos::naplata::NacinPlacanja::Gotovina]->setValue(5.70);
    d.dbeUplata->setValue(5.70);
    dijalozi(1);
    d.btnPotvrdiSaIspisom->click();
    ASSERT_TRUE(d.ishod.uspjeh) << d.ishod.poruka.toStdString();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(pisac.ispisano().contains("RACUN TXT"));
}

// The dialog's keys reach it from whichever box has the focus: Alt+K puts the amount on cards,
// Alt+V ticks the delivery where it is offered, Enter moves on as Tab for a user who wants it and
// issues nothing, Page Down issues and prints.
TEST_F(IzdavanjeRacuna, TheDialogsKeysWorkFromAnyBox) {
    PisacRacuna pisac(c);
    racun(c, 1, {5.70, 0, 5.70});
    pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, c, b.t, 1, &*env.kwf);
    spoji(d);
    d.ponudiDostavu = true;
    d.Pripremi();
    QDoubleSpinBox* gotovina = d.iznosi[pos::naplata::NacinPlacanja::Gotovina];
    QTest::keyClick(gotovina, Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(d.iznosi[pos::naplata::NacinPlacanja::Kartice]->value(), 5.70);
    EXPECT_EQ(gotovina->value(), 0.0);
    QTest::keyClick(gotovina, Qt::Key_V, Qt::AltModifier);
    EXPECT_TRUE(d.cbDostava->isChecked());
    QTest::keyClick(gotovina, Qt::Key_V, Qt::AltModifier);
    EXPECT_FALSE(d.cbDostava->isChecked());

    framework::shellHooks().EnterKaoTab = [] { return true; };
    d.show();
    d.dbeUplata->setFocus();
    QTest::keyClick(d.dbeUplata, Qt::Key_Return);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM POSBlagajnaZaglavlja"), 0);
    EXPECT_FALSE(d.dbeUplata->hasFocus());
    framework::shellHooks().EnterKaoTab = [] { return false; };

    d.leKartica->setCurrentIndex(d.leKartica->findData(kartica));
    dijalozi(1);
    QTest::keyClick(d.dbeUplata, Qt::Key_PageDown);
    ASSERT_TRUE(d.ishod.uspjeh) << d.ishod.poruka.toStdString();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(stupac(d.ishod.izdavanje.ZaglavljeID, "Kartice").toDouble(), 5.70);
    EXPECT_TRUE(pisac.ispisano().contains("RACUN TXT"));
}

// A table paid at once with the print button: its kitchen item (the coffee here) goes on the
// kitchen slip and the juice on the bar slip before the receipt is printed, each once; paid
// without the print, or a change of the payment method, prints no slip.
TEST_F(IzdavanjeRacuna, PayingWithThePrintSendsTheUnsentItemsToTheKitchenAndBarOnce) {
    PisacRacuna pisac(c);
    testsupport::vlasnikVeze(c).Execute("UPDATE FakturiranjeRoba SET NarudzbaProizvodnji = 1 WHERE ID = " +
                                        g(kava.ID));
    postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                                  {{"NeIspisujNarudzbeniceKuhinji", 0},
                                   {"POSNarudzbenicuKuhinjiIspisiKaoHTML", 0},
                                   {"IspisujNarudzbeniceSanku", 1}},
                                  b.ro);
    pos::prodaja::UslugeProdaje& u = pos::prodaja::uslugeProdaje();
    u.DajPrintereRadnogMjesta = [] {
        pos::prodaja::PrinteriRadnogMjesta p;
        p.IndexPosPrintera = 0;
        p.IndexPosPrinteraKuhinje = 0;
        p.IndexPosPrinteraSanka = 0;
        return p;
    };
    QStringList slipovi;
    u.IspisiNarudzbenicu = [&](const pos::prodaja::Narudzbenica& n) {
        slipovi << QString(n.vrsta == pos::prodaja::VrstaNarudzbenice::Kuhinja ? "kuhinja " : "šank ") +
                       QString::number(n.stavke.size());
    };
    const struct {
        const char* opis;
        bool ispis, promjena;
        QStringList ocekivano;
        int pozicija = -1;        // -1: a table of its own
        bool bezPozicije = false; // the classic screen without positions
    } slucajevi[] = {
        {"with the print", true, false, {"kuhinja 1", QString::fromUtf8("šank 1")}},
        {"without the print", false, false, {}},
        {"a change of the payment method", true, true, {}},
        {"the classic screen's receipt without a position",
         true,
         false,
         {"kuhinja 1", QString::fromUtf8("šank 1")},
         0,
         true},
    };
    int pozicija = 0;
    for (const auto& sl : slucajevi) {
        SCOPED_TRACE(sl.opis);
        slipovi.clear();
        const int p = sl.pozicija < 0 ? ++pozicija : sl.pozicija;
        racun(c, p, {5.70, 0, 5.70});
        pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, c, b.t, p, &*env.kwf);
        spoji(d);
        d.NarudzbeBezPozicije = sl.bezPozicije;
        d.PromjenaNacinaPlacanjaRacuna = sl.promjena;
        d.Pripremi();
        dijalozi(1);
        (sl.ispis ? d.btnPotvrdiSaIspisom : d.btnPotvrdiBezIspisa)->click();
        ASSERT_TRUE(d.ishod.uspjeh) << d.ishod.poruka.toStdString();
        EXPECT_EQ(slipovi, sl.ocekivano);
    }
    u.IspisiNarudzbenicu.reset();
}

// The tip window's "Ispis nagrade": the issued receipt printed again under its own document kind
// on the receipt printer (it printed a "not available" message before).
TEST_F(IzdavanjeRacuna, TheReceiptWithItsTipIsPrintedUnderItsOwnKind) {
    PisacRacuna pisac(c);
    testsupport::vlasnikVeze(c).Execute(
        "DELETE FROM FakturiranjePostavke WHERE UserID IN (SELECT uid FROM sysusers WHERE login = '" +
        c.Params().User + "')");
    testsupport::vlasnikVeze(c).Execute(
        "INSERT INTO FakturiranjePostavke (UserID, BrojPrimjerakaGotovinskihRacuna) SELECT uid, 1 FROM "
        "sysusers WHERE login = '" +
        c.Params().User + "'");
    racun(c, 1, {5.70, 0, 5.70});
    dijalozi(1);
    const pos::naplata::IshodIzdavanja ishod =
        pos::naplata::IzdavanjeRacuna(c).Izdaj(zahtjev(1), *env.kwf, false);
    ASSERT_TRUE(ishod.upisan);
    EXPECT_TRUE(pos::naplata::IspisiRacunSNagradom(c, ishod.ZaglavljeID));
    EXPECT_EQ(pisac.pozivi, QStringList{QString::fromUtf8("Računi krajnja potrošnja TXT")});
    EXPECT_TRUE(pisac.ispisano().contains("RACUN TXT"));
    EXPECT_FALSE(pos::naplata::IspisiRacunSNagradom(c, QString()));
}

// Zeroing the amount on document or on credit takes the buyer off the receipt, with the buyer's
// description lines; zeroing cash keeps them.
TEST_F(IzdavanjeRacuna, ZeroingTheDocumentOrCreditAmountClearsTheBuyersDescription) {
    racun(c, 1, {0, 0, 0});
    pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, c, b.t, 1, nullptr);
    spoji(d);
    d.Pripremi();
    for (pos::naplata::NacinPlacanja n :
         {pos::naplata::NacinPlacanja::Gotovina, pos::naplata::NacinPlacanja::NaDokument,
          pos::naplata::NacinPlacanja::Kredit}) {
        d.dbeNaziv1->setText(QStringLiteral("Obrt Kalnik"));
        d.dbeMjesto->setText(QStringLiteral("Varaždin"));
        d.dbeOIB->setText(QStringLiteral("98765432106"));
        d.gumbiNula[n]->click();
        const bool ostaje = n == pos::naplata::NacinPlacanja::Gotovina;
        EXPECT_EQ(d.dbeNaziv1->text().isEmpty(), !ostaje);
        EXPECT_EQ(d.dbeMjesto->text().isEmpty(), !ostaje);
        EXPECT_EQ(d.dbeOIB->text().isEmpty(), !ostaje);
    }
}

// Without a document amount a contact picked from the list leaves the receipt's description
// alone; leaving the box puts the contact's description on till receipts, or none.
TEST_F(IzdavanjeRacuna, LeavingTheContactBoxPutsTheContactsReceiptDescription) {
    racun(c, 1, {0, 0, 0});
    const QString partner = postest::id(
        testsupport::vlasnikVeze(c), "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Pansion Sunce d.o.o.')");
    postest::id(testsupport::vlasnikVeze(c),
                "INSERT INTO PoslovniPartneriKontakti (PoslovniPartnerID, OrganizacijskaJedinica, "
                "OpisNaPOSRacunu) VALUES (" +
                    g(partner) + ", 'Recepcija', 'Soba 12')");
    postest::id(testsupport::vlasnikVeze(c),
                "INSERT INTO PoslovniPartneriKontakti (PoslovniPartnerID, OrganizacijskaJedinica) VALUES (" +
                    g(partner) + ", 'Nabava')");
    pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, c, b.t, 1, nullptr);
    spoji(d);
    d.Pripremi();
    auto izaberi = [](QComboBox* box, const QString& tekst) {
        const int i = box->findText(tekst);
        ASSERT_GE(i, 0) << tekst.toStdString();
        box->setCurrentIndex(i);
        emit box->activated(i);
    };
    izaberi(d.lePoslovniPartner, "Pansion Sunce d.o.o.");
    d.dbeOpis->setText("upisano");
    izaberi(d.lePoslovniPartnerKontakt, "Recepcija");
    EXPECT_EQ(d.dbeOpis->text(), "upisano");
    d.lePoslovniPartnerKontaktExit();
    EXPECT_EQ(d.dbeOpis->text(), "Soba 12");
    izaberi(d.lePoslovniPartnerKontakt, "Nabava");
    d.lePoslovniPartnerKontaktExit();
    EXPECT_EQ(d.dbeOpis->text(), "");
}

// The buyer chosen in the payment dialog, by the kind of sale: a partner who may not buy on
// document is taken off a credit sale at once; on document a contact's own document kind wins
// over a partner without one; an accommodation unit offers as contacts only its guests staying
// on the receipt's date whose stay is not billed yet (another partner offers all its contacts).
TEST_F(IzdavanjeRacuna, TheBuyerChoiceFollowsTheSaleKind) {
    racun(c, 1, {0, 0, 0});
    const QString dan = "'" + b.datum.toString(Qt::ISODate) + "'";
    const QString otpremnica = postest::id(testsupport::vlasnikVeze(c),
                                           "INSERT INTO FakturiranjeDokumenti (Naziv, PrikazUPOSBlagajni, "
                                           "Izlazni) VALUES ('Otpremnica POS', 1, 1)");
    testsupport::vlasnikVeze(c).Execute("UPDATE POSBlagajnaBlagajne SET DefDokumentNaKreditID = " + g(b.dok) +
                                        ", DefDokumentNaDokumentID = NULL WHERE ID = " + g(b.blagajna));
    const QString zabranjen = postest::id(testsupport::vlasnikVeze(c),
                                          "INSERT INTO PoslovniPartneri (Naziv1, ProdajaNaKredit, "
                                          "NeDozvoliProdajuNaDokument) VALUES ('Dužnik d.o.o.', 1, 1)");
    const QString trgovina = postest::id(testsupport::vlasnikVeze(c),
                                         "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Trgovina Lipa')");
    postest::id(testsupport::vlasnikVeze(c),
                "INSERT INTO PoslovniPartneriKontakti (PoslovniPartnerID, OrganizacijskaJedinica, "
                "DefPOSNaDokumentDokumentID) VALUES (" +
                    g(trgovina) + ", 'Skladište', " + g(otpremnica) + ")");
    const QString hotel =
        postest::id(testsupport::vlasnikVeze(c),
                    "INSERT INTO PoslovniPartneri (Naziv1, SmjestajnaJedinica) VALUES ('Hotel Lovor', 1)");
    const struct {
        const char* gost;
        QString od, doDana, racun;
    } gosti[] = {
        {"Gost u sobi 3", dan + "::date - 2", dan, "NULL"},
        {"Gost otišao jučer", dan + "::date - 5", dan + "::date - 1", "NULL"},
        {"Gost s računom", dan + "::date - 1", dan + "::date + 1", "gen_random_uuid()"},
        {"Gost stiže sutra", dan + "::date + 1", dan + "::date + 3", "NULL"},
    };
    for (const auto& gost : gosti)
        testsupport::vlasnikVeze(c).Execute(
            "INSERT INTO PoslovniPartneriKontakti (PoslovniPartnerID, OrganizacijskaJedinica, "
            "BoravakOdDatuma, BoravakDoDatuma, RacunSmjestajStavkaID) VALUES (" +
            g(hotel) + ", '" + gost.gost + "', " + gost.od + ", " + gost.doDana + ", " + gost.racun + ")");
    auto izaberi = [](QComboBox* box, const QString& tekst) {
        const int i = box->findText(tekst);
        ASSERT_GE(i, 0) << tekst.toStdString();
        box->setCurrentIndex(i);
        emit box->activated(i);
    };
    auto kontakti = [](QComboBox* box) {
        QStringList r;
        for (int i = 1; i < box->count(); ++i)
            r << box->itemText(i);
        return r;
    };
    {
        SCOPED_TRACE("credit");
        pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, c, b.t, 1, nullptr);
        spoji(d);
        d.Pripremi();
        d.gumbiDodaj[pos::naplata::NacinPlacanja::Kredit]->click();
        seam.clear();
        izaberi(d.lePoslovniPartner, "Dužnik d.o.o.");
        EXPECT_EQ(seam.lastText(), "Za tog poslovnog partnera nije dozvoljeno izdavanje robe na dokument.");
        EXPECT_EQ(d.lePoslovniPartner->currentText(), "");
    }
    {
        SCOPED_TRACE("on document");
        pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, c, b.t, 1, nullptr);
        spoji(d);
        d.Pripremi();
        d.gumbiDodaj[pos::naplata::NacinPlacanja::NaDokument]->click();
        izaberi(d.lePoslovniPartner, "Trgovina Lipa");
        EXPECT_EQ(d.leDokument->currentText(), "");
        seam.clear();
        izaberi(d.lePoslovniPartnerKontakt, "Skladište");
        EXPECT_EQ(d.leDokument->currentText(), "Otpremnica POS");
        EXPECT_TRUE(seam.shown().isEmpty()) << seam.lastText().toStdString();
        izaberi(d.lePoslovniPartner, "Hotel Lovor");
        EXPECT_EQ(kontakti(d.lePoslovniPartnerKontakt), QStringList{"Gost u sobi 3"});
        izaberi(d.lePoslovniPartner, "Trgovina Lipa");
        EXPECT_EQ(kontakti(d.lePoslovniPartnerKontakt), QStringList{"Skladište"});
    }
    postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3, {{"DefDokumentNaKreditID", QVariant()}},
                                  b.ro);
}

// A refused check sends the cashier to the box it names: the card kind chosen without a card
// amount, the paragon mark not typed, the partner of a sale on document (its section opened).
TEST_F(IzdavanjeRacuna, ARefusedCheckSendsTheCashierToTheBoxItNames) {
    using Dijalog = pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo;
    postest::id(testsupport::vlasnikVeze(c),
                "INSERT INTO FakturiranjeDokumenti (Naziv, PrikazUPOSBlagajni, Izlazni) VALUES "
                "('Dostavnica kupcu', 1, 1)");
    const struct {
        const char* opis;
        std::function<void(Dijalog&)> unos;
        const char* redak; // the refusal's line
        std::function<QWidget*(Dijalog&)> kutija;
    } slucajevi[] = {
        {"a card kind without a card amount",
         [this](Dijalog& d) { d.leKartica->setCurrentIndex(d.leKartica->findData(kartica)); },
         "- Ako je izabrana kartica, morate upisati iznos koji ide na karticu.",
         [](Dijalog& d) { return d.leKartica; }},
        {"a paragon receipt without its mark", [](Dijalog& d) { d.cbFisOznakaParagonRacuna->click(); },
         "- Izabrali ste dostavu paragon računa pa morate upisati oznaku paragon računa.",
         [](Dijalog& d) { return d.dbeFisOznakaParagonRacuna; }},
        {"a sale on document without its partner",
         [](Dijalog& d) {
             d.gumbiDodaj[pos::naplata::NacinPlacanja::NaDokument]->click();
             d.gbPoslovniPartner->hide();
             d.leDokument->setCurrentIndex(d.leDokument->findText("Dostavnica kupcu"));
         },
         "- Ako iznos ide na dokument, morate izabrati poslovnog partnera.",
         [](Dijalog& d) { return d.lePoslovniPartner; }},
    };
    int pozicija = 0;
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        racun(c, ++pozicija, {5.70, 0, 5.70});
        Dijalog d(nullptr, c, b.t, pozicija, nullptr);
        spoji(d);
        d.Pripremi();
        d.show();
        s.unos(d);
        d.dbeUplata->setFocus();
        seam.clear();
        d.btnPotvrdiBezIspisa->click();
        EXPECT_TRUE(seam.lastText().contains(QString::fromUtf8(s.redak))) << seam.lastText().toStdString();
        EXPECT_EQ(d.focusWidget(), s.kutija(d));
        EXPECT_TRUE(s.kutija(d)->isVisible());
        EXPECT_EQ(broj("SELECT COUNT(*) FROM POSBlagajnaZaglavlja"), 0);
    }
}

// With on-screen keyboards the buyer section brings the letter keyboard up under the numeric one
// beside the dialog and takes it away again; a resize puts the dialog by the main window's left
// edge and the numeric keyboard beside it.
TEST_F(IzdavanjeRacuna, TheBuyerSectionBringsTheLetterKeyboardAndAResizePlacesTheKeyboards) {
    racun(c, 1, {0, 0, 0});
    QWidget glavni;
    glavni.setGeometry(30, 20, 1000, 700);
    QStringList pozivi;
    framework::ShellHooks& h = framework::shellHooks();
    h.PrikaziTouchKeyBoard = [] { return true; };
    h.GlavniProzor = [&]() -> QWidget* { return &glavni; };
    h.PostaviTipkovnicuNaEkranu = [&](QWidget*, const QString& mjesto) { pozivi << "numericka " + mjesto; };
    framework::TipkovniceHooks& tk = framework::tipkovnice();
    tk.VelicinaNumerickeTipkovnice = [] { return QSize(200, 300); };
    tk.SakrijTipkovnicuQWERTZ = [&] { pozivi << "sakrij"; };
    tk.PrikaziTipkovnicuQWERTZ = [&](QPoint p, double zoom) {
        pozivi << QStringLiteral("slova %1,%2 %3").arg(p.x()).arg(p.y()).arg(zoom);
    };
    {
        pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, c, b.t, 1, nullptr);
        spoji(d);
        d.Pripremi();
        d.setGeometry(200, 45, 700, 500);
        d.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(d.pos().x(), 80);
        EXPECT_TRUE(pozivi.contains("numericka POSDijalog"));

        pozivi.clear();
        d.btnPoslovniPartner->click();
        const QRect okvir = d.frameGeometry();
        EXPECT_FALSE(d.gbPoslovniPartner->isHidden());
        EXPECT_TRUE(d.AktivanKeybQWERTZ);
        EXPECT_EQ(pozivi, (QStringList{"sakrij", QStringLiteral("slova %1,%2 1.3")
                                                     .arg(okvir.left() + okvir.width())
                                                     .arg(okvir.top() + 300 + 50)}));

        // No partner chosen: the same button closes the section and the letter keyboard.
        pozivi.clear();
        d.btnPoslovniPartner->click();
        EXPECT_TRUE(d.gbPoslovniPartner->isHidden());
        EXPECT_FALSE(d.AktivanKeybQWERTZ);
        EXPECT_EQ(pozivi, QStringList{"sakrij"});
        d.hide();
    }
    testsupport::postaviNeutralneKuke();
}

// On a touch till a refused check ends one step past the buyer button, here in the open buyer
// section's partner box (not in the card box the refusal names, which the keyboard would hide),
// with the numeric keyboard placed for the dialog and the letter keyboard brought back.
TEST_F(IzdavanjeRacuna, OnATouchTillARefusedCheckEndsPastTheBuyerButtonWithTheKeyboardsBack) {
    racun(c, 1, {5.70, 0, 5.70});
    QStringList pozivi;
    framework::ShellHooks& h = framework::shellHooks();
    h.PrikaziTouchKeyBoard = [] { return true; };
    h.PostaviTipkovnicuNaEkranu = [&](QWidget*, const QString& mjesto) { pozivi << "numericka " + mjesto; };
    framework::TipkovniceHooks& tk = framework::tipkovnice();
    tk.VelicinaNumerickeTipkovnice = [] { return QSize(200, 300); };
    tk.SakrijTipkovnicuQWERTZ = [&] { pozivi << "sakrij"; };
    tk.PrikaziTipkovnicuQWERTZ = [&](QPoint, double) { pozivi << "slova"; };
    {
        pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, c, b.t, 1, nullptr);
        spoji(d);
        d.Pripremi();
        d.setGeometry(200, 45, 700, 500);
        d.show();
        d.btnPoslovniPartner->click();
        ASSERT_FALSE(d.gbPoslovniPartner->isHidden());
        d.leKartica->setCurrentIndex(d.leKartica->findData(kartica));
        pozivi.clear();
        seam.clear();
        d.btnPotvrdiBezIspisa->click();
        EXPECT_TRUE(
            seam.lastText().contains("- Ako je izabrana kartica, morate upisati iznos koji ide na karticu."))
            << seam.lastText().toStdString();
        EXPECT_EQ(d.focusWidget(), d.lePoslovniPartner);
        EXPECT_TRUE(pozivi.contains("numericka POSDijalog")) << pozivi.join(", ").toStdString();
        EXPECT_TRUE(pozivi.contains("slova")) << pozivi.join(", ").toStdString();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(broj("SELECT COUNT(*) FROM POSBlagajnaZaglavlja"), 0);
        d.hide();
    }
    testsupport::postaviNeutralneKuke();
}

// A workstation clock more than an hour behind the latest receipt refuses the receipt before any
// other check, unless the general settings leave the clock unchecked (then it is only told).
TEST_F(IzdavanjeRacuna, AClockBehindTheLatestReceiptRefusesTheReceiptUnlessLeftUnchecked) {
    const QDateTime sada = QDateTime::currentDateTime();
    EXPECT_TRUE(pos::naplata::ProvjeriSistemskoVrijeme(c, sada).poruka.isEmpty());
    const QString buduci = postest::id(
        c, "INSERT INTO POSBlagajnaZaglavlja (Datum, UpdateTime) VALUES ('2026-03-14', localtimestamp + "
           "interval '5 hours')");
    testsupport::vlasnikVeze(c).Execute("UPDATE PostavkeOpce SET NeKontrolirajSistemskoVrijeme = 0");
    pos::naplata::IshodSistemskogVremena r =
        pos::naplata::ProvjeriSistemskoVrijeme(c, QDateTime(QDate(2026, 12, 18), QTime(9, 30)));
    EXPECT_TRUE(r.zaustavi);
    EXPECT_EQ(r.poruka,
              "POZOR!\r\n\r\nSistemski datum je manji od zadnjeg datuma ažuriranja podataka!\r\nSistemski "
              "datum: 18.12.2026 09:30\r\n\r\nProvjerite postavke datuma na računalu.\r\n\r\n* Postavite "
              "ispravan sistemski datum i ažurirajte [UpdateTime] u spornim računima.\r\nProgram ne može "
              "nastaviti s radom zbog mogućeg problema s hardverom.");

    racun(c, 1, {5.70, 0, 5.70});
    pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, c, b.t, 1, nullptr);
    spoji(d);
    d.Pripremi();
    seam.answer(QMessageBox::Ok, "Program ne može nastaviti s radom");
    d.btnPotvrdiBezIspisa->click();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_FALSE(d.RacunKorektan);
    EXPECT_EQ(tempStavki(1), 2);

    // The administrator turns the system time's check off in the general settings.
    ASSERT_EQ(testsupport::opcePostavke({{"NeKontrolirajSistemskoVrijeme", true}}), "");
    r = pos::naplata::ProvjeriSistemskoVrijeme(c, sada);
    EXPECT_FALSE(r.zaustavi);
    EXPECT_TRUE(r.poruka.endsWith("u spornim računima.")) << r.poruka.toStdString();
    seam.answer(QMessageBox::Ok, "Sistemski datum je manji");
    d.btnPotvrdiBezIspisa->click();
    EXPECT_TRUE(d.ishod.uspjeh) << d.ishod.poruka.toStdString();
    EXPECT_EQ(testsupport::opcePostavke({{"NeKontrolirajSistemskoVrijeme", false}}), "");
    testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaZaglavlja WHERE ID = " + g(buduci));
}

// The dialog's split and change are exact to the cent, where binary fractions are not: 0,10 in
// cash and 0,20 by card against 0,30 leave nothing for "Ostalo" (its add button puts 0,00 there);
// 0,70 by card of 1,00 leaves 0,30 in cash, and 0,30 typed as handed over is not "less than the
// cash" (1,00 - 0,70 is a trace above 0,30 in binary); 100,00 handed over for 99,99 gives 0,01
// back. Each receipt is written with the amounts as typed.
TEST_F(IzdavanjeRacuna, TheDialogsSplitAndChangeAreExactToTheCent) {
    using Dijalog = pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo;
    const pos::prodaja::RobaZaStavku zvakaca = b.roba("Žvakaća", 0.10, 25);
    const pos::prodaja::RobaZaStavku kruh = b.roba("Kruh", 1.00, 5);
    const pos::prodaja::RobaZaStavku sat = b.roba("Sat", 99.99, 25);
    const auto kartica = [](Dijalog& d, double iznos) {
        d.iznosi[pos::naplata::NacinPlacanja::Kartice]->setValue(iznos);
        d.leKartica->setCurrentIndex(d.leKartica->findText("Visa"));
    };
    const struct {
        const char* opis;
        const pos::prodaja::RobaZaStavku* roba;
        int kolicina;
        std::function<void(Dijalog&)> unos;
        const char* ukupno;
        const char* zaVratiti;
        const char* upisano; // Gotovina|Kartice|Ostalo|Uplata|FisIznosUkupno as written
    } slucajevi[] = {
        {"0,10 + 0,20 against 0,30", &zvakaca, 3,
         [&](Dijalog& d) {
             d.iznosi[pos::naplata::NacinPlacanja::Gotovina]->setValue(0.10);
             kartica(d, 0.20);
             d.dbeUplata->setValue(0.10);
             d.gumbiDodaj[pos::naplata::NacinPlacanja::Ostalo]->click();
         },
         "0,30", "0,00", "0.1000|0.2000|0.0000|0.1000|0.3000"},
        {"0,70 by card, the rest in cash, 0,30 handed over", &kruh, 1,
         [&](Dijalog& d) {
             kartica(d, 0.70);
             d.gumbiDodaj[pos::naplata::NacinPlacanja::Gotovina]->click();
             d.dbeUplata->setValue(5);
             d.dbeUplata->setValue(0.30);
             emit d.dbeUplata->editingFinished();
         },
         "1,00", "0,00", "0.3000|0.7000|0.0000|0.3000|1.0000"},
        {"100,00 handed over for 99,99", &sat, 1, [](Dijalog& d) { d.dbeUplata->setValue(100.00); }, "99,99",
         "0,01", "99.9900|0.0000|0.0000|100.0000|99.9900"},
    };
    int pozicija = 0;
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        ++pozicija;
        pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(pozicija));
        pos::prodaja::UpisStavke upis(c, b.t, b.uvjeti(), pozicija);
        upis.DodajStavku(*s.roba, s.kolicina, std::nullopt, b.datum);
        pos::prodaja::ZakljucakProdaje(c, b.t, pozicija).SpremiUkupanIznos();
        Dijalog d(nullptr, c, b.t, pozicija, nullptr);
        spoji(d);
        d.Pripremi();
        seam.clear();
        s.unos(d);
        EXPECT_TRUE(seam.shown().isEmpty()) << seam.lastText().toStdString();
        EXPECT_EQ(d.iznosi[pos::naplata::NacinPlacanja::Ostalo]->text(), "0,00");
        EXPECT_EQ(d.labUkupno->text(), s.ukupno);
        EXPECT_EQ(d.labZaVratiti->text(), s.zaVratiti);
        if (pozicija == 2)
            testsupport::SlikaProzora(d, "pos-naplata-tocno-na-cent.png", QSize(900, 620));
        d.btnPotvrdiBezIspisa->click();
        EXPECT_TRUE(d.ishod.uspjeh) << seam.lastText().toStdString();
        EXPECT_EQ(stupac(d.POSBlagajnaZaglavljeID,
                         "concat_ws('|', Gotovina, Kartice, Ostalo, Uplata, FisIznosUkupno)"),
                  s.upisano);
    }
}

// The till's user of these tests is a cashier with the till's right alone: a sales document of a
// kind the till does not book is refused him by the database, as every cashier is refused it.
TEST_F(IzdavanjeRacuna, TheTillsUserIsHeldAsACashierFromADocumentOfAnotherKind) {
    const QString ponude = postest::id(testsupport::vlasnikVeze(c),
                                       "INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Ponude kupcima')");
    QString stanje;
    c.BeginTrans();
    try {
        c.Execute("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                  "DokumentFakturiranjaID, Datum) VALUES (" +
                  g(b.ro) + ", " + g(b.pj) + ", " + g(ponude) +
                  ", localtimestamp); SET CONSTRAINTS ALL IMMEDIATE");
    } catch (const ado::EDatabaseError& e) {
        stanje = e.sqlState();
    }
    c.RollbackTrans();
    EXPECT_EQ(stanje, "42501");
}

// A new installation's receipt: the cashier issues a cash receipt of the shipped cash-receipt kind
// and it prints on the shipped receipt printer (number 1, code page 1250) with the templates that
// printer ships with, nothing set up in it. Every line is written out by hand from the shipped
// header, item and footer templates; the recapitulation block between the payments and the thanks
// is checked for its VAT lines: 3,20 / 1,25 = 2,56 + 0,64 and 2,50 / 1,13 = 2,21 + 0,29.
TEST_F(IzdavanjeRacuna, TheShippedPrinterPrintsTheWholeReceiptFromItsOwnTemplates) {
    ASSERT_EQ(broj("SELECT COUNT(*) FROM POSPrinteri WHERE Oznaka = 1 AND KodnaStranica = '1250'"), 1);
    b.dok =
        "{" +
        jedna("SELECT ID FROM FakturiranjeDokumenti WHERE Naziv = 'Gotovinski računi'").toString().toUpper() +
        "}";
    ASSERT_TRUE(
        testsupport::izmijeniBlagajnuURegistru(b.blagajna, {{"DefDokumentFakturiranjaID", b.dok}}, b.ro));
    postest::izmijeniSubjektURegistru(b.ro, {{"Naziv", "Kavana Lipa d.o.o."},
                                             {"Adresa", "Ilica 5"},
                                             {"Mjesto", "Zagreb"},
                                             {"Telefon", "01 4567 890"}});
    racun(c, 1, {5.70, 0, 10.00});
    dijalozi(1);
    pos::naplata::IzdavanjeRacuna izdavanje(c);
    const pos::naplata::IshodIzdavanja ishod = izdavanje.Izdaj(zahtjev(1), *env.kwf, false);
    ASSERT_TRUE(ishod.upisan) << ishod.greske.toStdString();

    QTemporaryDir program;
    framework::izvjestaj::ReportEnvironment& izvjestaj = framework::izvjestaj::reportEnvironment();
    QDir(program.path()).mkdir("izvjestaji");
    izvjestaj.programFolder = program.path() + "/";
    izvjestaj.userName = "blagajnik";
    izvjestaj.connection = &c;
    izvjestaj.oznakaPosPrintera = 1;
    izvjestaj.currentEntityId = [this] { return b.ro; };
    const auto vrati = qScopeGuard([&izvjestaj] {
        izvjestaj.oznakaPosPrintera = 0;
        izvjestaj.currentEntityId.reset();
    });
    pos::ispis::ParametriIspisaPOSRacuna p;
    p.posZaglavljeID = ishod.ZaglavljeID;
    p.NazivDokumenta = ishod.NazivDokumenta;
    framework::izvjestaj::RepBegin(0, true);
    pos::ispis::IspisiPOSRacun(c, p);
    framework::izvjestaj::RepClose(nullptr, true);
    QFile f(izvjestaj.reportFile(true));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList redovi = rtl::fromWindows1250(f.readAll()).split("\r\n");

    const QDateTime izdan =
        QDateTime::fromString(stupac(ishod.ZaglavljeID, "FisDatumVrijemeIzdavanja"), Qt::ISODate);
    // The receipt number of premises PJ1 and till 3, in its 17 places.
    const QString broj = (stupac(ishod.ZaglavljeID, "Broj") + "-PJ1-3").leftJustified(17);
    const QString esc = QString(QChar(0x1B));
    // The start: reset, then the character table of code page 1250 (ESC t 45).
    const QStringList pocetak = {
        esc + "@" + esc + "t-Datum: " + izdan.toString("dd.MM.yyyy") + " u " + izdan.toString("HH:mm:ss"),
    };
    const QStringList glava = {
        "RAČUN BR.: " + broj,
        QString(QChar(0x1C)),
        "Naziv robe / usluge           PDV posto ",
        "JM     Količina  x  Cijena  =  Iznos EUR", // "(Kn)" is the home currency's mark
        "----------------------------------------",
        // the name in 30 places, the rate in 5; no unit (the goods have none) in its 3 places, the
        // quantity, price and amount in 10 each; the empty discount line
        "Kava" + QString(26, ' ') + "    25 %",
        "   " + QString(" ") + "     2,000 x       1,60 =       3,20",
        "",
        "Sok" + QString(27, ' ') + "    13 %",
        "   " + QString(" ") + "     1,000 x       2,50 =       2,50",
        "",
        "========================================",
        esc + "E" + esc + "W1UKUPNO EUR:      5,70" + esc + "W0" + esc + "F",
    };
    const QStringList rep = {
        "Hvala na povjerenju i dođite nam opet !",
        "",
        "",
        esc + "W1" + esc + "EKavana Lipa d.o.o.  " + esc + "F" + esc + "W0",
        // the entity's second and third name lines are empty, in 40 places each
        QString(40, ' '),
        QString(40, ' '),
        "Ilica 5             , Zagreb         ",
        "OIB: " + fiskaltest::pki().clientOib + ", Telefon: 01 4567 890    ",
    };
    ASSERT_GE(redovi.size(), 20) << redovi.join("\n").toStdString();
    EXPECT_EQ(redovi.first(), pocetak.first()) << redovi.join("\n").toStdString();
    const qsizetype g0 = redovi.indexOf(glava.first());
    // The buyer's and the receipt kind's lines are left out when empty, as for a cash sale.
    ASSERT_EQ(g0, 1) << redovi.join("\n").toStdString();
    EXPECT_EQ(redovi.mid(g0, glava.size()).join("\n"), glava.join("\n")) << redovi.join("\n").toStdString();
    const qsizetype r0 = redovi.indexOf(rep.first());
    ASSERT_GT(r0, g0) << redovi.join("\n").toStdString();
    EXPECT_EQ(redovi.mid(r0, rep.size()).join("\n"), rep.join("\n")) << redovi.join("\n").toStdString();
    const QString sredina = redovi.mid(g0 + glava.size(), r0 - g0 - glava.size()).join("\n");
    EXPECT_TRUE(sredina.startsWith("\nGotovina:       5,70 Kartice:       0,00\n"
                                   "Uplata:        10,00 Vratiti:       4,30\n"))
        << sredina.toStdString();
    EXPECT_TRUE(sredina.contains("13%:          2,21       0,29       2,50")) << sredina.toStdString();
    EXPECT_TRUE(sredina.contains("25%:          2,56       0,64       3,20")) << sredina.toStdString();
    EXPECT_TRUE(sredina.contains("JIR:" + stupac(ishod.ZaglavljeID, "FisJIR"))) << sredina.toStdString();
    // The paper is cut after the seller's lines.
    EXPECT_TRUE(redovi.mid(r0 + rep.size()).join("\n").contains(esc + "d0"))
        << redovi.join("\n").toStdString();
}

} // namespace
