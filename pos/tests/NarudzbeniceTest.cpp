// Kitchen and bar slips of an open receipt from its working tables: the kitchen slip of each
// kitchen printer (unsent goods of that printer grouped by course and classifier, the goods for
// automatic production of the other printers under "DODATNO:"), the bar slip and the position's
// recapitulation. Expected texts written out by hand from the templates below.
#include "pos/ispis/NarudzbeniceKuhinjiISanku.h"

#include "framework/report/ReportEnvironment.h"
#include "framework/report/ReportWriter.h"
#include "platform/rtl/CodePage.h"
#include "testsupport/SqlKratice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Slips : ::testing::Test {
    QTemporaryDir mapa;
    pos::OkruzenjeNarudzbenica o;

    Slips() {
        QDir().mkpath(mapa.filePath("izvjestaji"));
        auto& env = framework::reportEnvironment();
        env.programFolder = mapa.path() + "/";
        env.userName = "ana";
        env.connection = &db();
        const QString ro = novi("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Kavana')");
        const QString pj = novi("INSERT INTO FakturiranjePoslovneJedinice (Naziv, RadnaOrganizacijaID, "
                                "FiskalnaOznakaPJ) VALUES ('Centar', " +
                                lit(ro) + ", 'PP1')");
        const QString dok = novi("INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Računi blagajne')");
        const QString blagajna = novi("INSERT INTO POSBlagajnaBlagajne (Naziv, PoslovnaJedinicaID, "
                                      "FiskalnaOznakaBlagajne) VALUES ('B', " +
                                      lit(pj) + ", '2')");
        db().Execute("DELETE FROM POSPrinteri");
        const QString kuhinjaA =
            novi("INSERT INTO POSPrinteri (Oznaka, Naziv, NazivPrintera, KodnaStranica, "
                 "POSNarudzbenicaKuhinjiZaglavlje, "
                 "POSNarudzbenicaKuhinjiStavke, POSNarudzbenicaKuhinjiPodnozje) VALUES (2, 'A', 'Kuhinja A', "
                 "'1250', "
                 "'NARUDŽBENICA KUHINJI #Broj#\r\nStol: #Pozicija# #BrojNarudzbe#', "
                 "'#Slijed#\r\n#Klasifikator#[10]\r\n#Rbr# #Roba#[10] #IzlaznaKolicina#\r\n#stNapomena#', "
                 "'UKUPNO: #ukIzlazniIznos##RezacEpson#')");
        const QString kuhinjaB = novi(
            "INSERT INTO POSPrinteri (Oznaka, Naziv, NazivPrintera, KodnaStranica, "
            "POSNarudzbenicaKuhinjiZaglavlje, POSNarudzbenicaKuhinjiStavke, POSNarudzbenicaKuhinjiPodnozje) "
            "VALUES (3, 'B', 'Kuhinja B', '1250', 'KUHINJA B', '#Rbr# #Roba#[10] #IzlaznaKolicina#', "
            "'UKUPNO: #ukIzlazniIznos#')");
        db().Execute("INSERT INTO POSPrinteri (Oznaka, Naziv, KodnaStranica, POSNarudzbenicaSankuZaglavlje, "
                     "POSNarudzbenicaSankuStavke, POSNarudzbenicaSankuPodnozje) VALUES (4, 'Šank', '1250', "
                     "'NARUDŽBENICA ŠANKU #Broj#', '#Rbr# #Roba#[10] #IzlaznaKolicina#\r\n#stNapomena#', "
                     "'UKUPNO: #ukIzlazniIznos#')");
        o.OznakaPosPrinteraKuhinje = 2;
        o.OznakaPosPrinteraSanka = 4;
        o.RadnaOrganizacijaID = ro;
        const QString jela =
            novi("INSERT INTO FakturiranjeKlasifikatori (Naziv, Oznaka) VALUES ('Jela', '01')");
        auto roba = [&](const char* naziv, int kuhinja, const QString& printer, int automatski) {
            return novi(
                QString("INSERT INTO FakturiranjeRoba (Naziv, NarudzbaProizvodnji, KlasifikatorID, "
                        "POSPrinterNarudzbeKuhinjiID, ProizvodnjaAutomatskoZaduzenjeSklRepro) VALUES ('%1', "
                        "%2, %3, %4, %5)")
                    .arg(naziv)
                    .arg(kuhinja)
                    .arg(kuhinja ? lit(jela) : "NULL", printer.isEmpty() ? "NULL" : lit(printer))
                    .arg(automatski));
        };
        const QString gulas = roba("Gulaš", 1, kuhinjaA, 0), juha = roba("Juha", 1, kuhinjaA, 1);
        const QString pizza = novi("INSERT INTO FakturiranjeRoba (Naziv, NarudzbaProizvodnji, "
                                   "POSPrinterNarudzbeKuhinjiID) VALUES ('Pizza', 1, " +
                                   lit(kuhinjaB) + ")");
        const QString pivo = roba("Pivo", 0, "", 0);
        db().Execute(
            "CREATE TABLE TestRacunZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), Broj integer, "
            "Pozicija integer, DokumentFakturiranjaID uuid, FakturiraID uuid, PoslovnaJedinicaID uuid, "
            "PosBlagajnaBlagajnaID uuid)");
        db().Execute(
            "CREATE TABLE TestRacunStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid(), RobaID uuid, "
            "Pozicija integer, NarudzbaKuhinji smallint, IzlaznaKolicina numeric(19,4), IzlazniIznos "
            "numeric(19,4), Napomena citext, Slijed integer, RedniBroj integer)");
        db().Execute(
            "INSERT INTO TestRacunZaglavlja (Broj, Pozicija, DokumentFakturiranjaID, PoslovnaJedinicaID, "
            "PosBlagajnaBlagajnaID) VALUES (7, 5, " +
            lit(dok) + ", " + lit(pj) + ", " + lit(blagajna) + ")");
        const struct {
            QString roba;
            double kolicina, iznos;
            const char* napomena;
            int slijed, poslano;
        } stavke[] = {
            {gulas, 2, 20, "bez luka", 1, 0}, {gulas, 1, 10, "bez luka", 1, 0}, {juha, 1, 4, "", 1, 0},
            {pizza, 1, 8, "", 2, 0},          {pivo, 2, 6, "", 0, 0},           {gulas, 5, 50, "", 1, 1},
        };
        int rbr = 0;
        for (const auto& s : stavke)
            db().Execute(
                QString("INSERT INTO TestRacunStavke (RobaID, Pozicija, NarudzbaKuhinji, IzlaznaKolicina, "
                        "IzlazniIznos, Napomena, Slijed, RedniBroj) VALUES (%1, 5, %2, %3, %4, '%5', %6, %7)")
                    .arg(lit(s.roba))
                    .arg(s.poslano)
                    .arg(s.kolicina)
                    .arg(s.iznos)
                    .arg(s.napomena)
                    .arg(s.slijed)
                    .arg(++rbr));
    }
    ~Slips() override { db().Execute("DROP TABLE TestRacunZaglavlja; DROP TABLE TestRacunStavke"); }

    QString ispis(const std::function<void()>& f) {
        framework::RepBegin(0, true);
        f();
        framework::RepClose(nullptr, true);
        QFile file(framework::reportEnvironment().reportFile(true));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return rtl::fromWindows1250(file.readAll());
    }
};

TEST_F(Slips, KitchenBarAndRecapitulation) {
    const QString zaglavlje = "NARUDŽBENICA KUHINJI 7-PP1-2          \r\nStol: 5   \r\n";
    const struct {
        const char* opis;
        std::function<void()> poziv;
        QString ocekivano;
    } slucajevi[] = {
        {"kitchen A: the two goulash rows summed under course and classifier headings",
         [&] { pos::IspisiPOSNarudzbenicaKuhinji(db(), o, "TestRacunZaglavlja", "Kuhinja A", 5, true); },
         zaglavlje + "Slijed: 1  \r\nJela      \r\n------------------\r\n  1 Gulaš           3,000\r\nOpis: "
                     "bez luka\r\n"
                     "  2 Juha            1,000\r\n\r\n"
                     "UKUPNO:      34,00\x1B\x69\r\n\r\n"},
        {"kitchen B: its pizza, and the soup for automatic production under DODATNO",
         [&] { pos::IspisiPOSNarudzbenicaKuhinji(db(), o, "TestRacunZaglavlja", "Kuhinja B", -1, true); },
         "KUHINJA B\r\n  1 Pizza           1,000\r\nDODATNO:\r\nJuha\r\n        1,000\r\nUKUPNO:       "
         "8,00\r\n\r\n"},
        {"bar: the goods that are not the kitchen's",
         [&] { pos::IspisiPOSNarudzbenicaSanku(db(), o, "TestRacunZaglavlja", 5, false, true); },
         "NARUDŽBENICA ŠANKU 7-PP1-2          \r\n  1 Pivo            2,000\r\n\r\nUKUPNO:       "
         "6,00\r\n\r\n"},
        {"recapitulation: everything of the position, sent or not, without total",
         [&] { pos::IspisiPOSNarudzbenicaSanku(db(), o, "TestRacunZaglavlja", 5, true, true); },
         "REKAPITULACIJA POZICIJE 7-PP1-2          \r\n  1 Gulaš           8,000\r\n\r\n"
         "  2 Juha            1,000\r\n\r\n  3 Pivo            2,000\r\n\r\n  4 Pizza           1,000\r\n\r\n"
         "UKUPNO: \r\n\r\n"},
        {"a printer name that names no printer: the workstation's kitchen printer, no items, the header "
         "alone",
         [&] { pos::IspisiPOSNarudzbenicaKuhinji(db(), o, "TestRacunZaglavlja", "Nepoznat", 5, true); },
         zaglavlje},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        EXPECT_EQ(ispis(s.poziv), s.ocekivano);
    }
    // A table name that is not a plain header table's never reaches the SQL.
    EXPECT_THROW(pos::IspisiPOSNarudzbenicaSanku(db(), o, "TestRacunZaglavlja; DROP TABLE x", 5, false, true),
                 std::invalid_argument);
}

} // namespace
