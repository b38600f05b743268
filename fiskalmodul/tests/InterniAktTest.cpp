// The internal act on fiscalization and the cash-limit decisions as written report pages, and
// what the form reads and refuses.
#include "fiskalmodul/InterniAkt.h"
#include "fiskalmodul/FiskalnePomocne.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/blagajne/BlagajnaURegistru.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using fiskalmodul::PodaciInternogAkta;
using fiskalmodul::VrstaAkta;

namespace {

// The act is checked as finished text: stranica() writes it, closes the report, reads the file
// back and decodes it. podaci() supplies one complete set of data, and each test changes just the
// fields whose effect it wants to see.
class InterniAkt : public ::testing::Test {
protected:
    // The folder is removed together with the fixture, so reports of one test are not found by the
    // next.
    QTemporaryDir dir;
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        QDir(dir.path()).mkdir("izvjestaji");
        // reportEnvironment() hands out a shared object, and stranica() later asks the same object
        // for the file's path. The folder is new for each test, so the path has to be set again
        // every time.
        framework::izvjestaj::reportEnvironment().programFolder = dir.path() + "/";
        framework::izvjestaj::reportEnvironment().userName = "akt";
    }
    QString stranica(const PodaciInternogAkta& p, VrstaAkta v) {
        fiskalmodul::PisiInterniAkt(p, v);
        // The report has to be closed before it is read; until then part of the text may not have
        // reached the file.
        framework::izvjestaj::RepClose();
        QFile f(framework::izvjestaj::reportEnvironment().reportFile(false));
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. If the
        // file does not open, the text comes back empty and the checks for expected text fail as
        // well.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // The file is written in code page 1250. It is decoded here so that letters such as č and
        // ž can be compared with the expected Unicode text.
        return framework::izvjestaj::fromCp1250(f.readAll());
    }
    static PodaciInternogAkta podaci() {
        PodaciInternogAkta p;
        p.Modul = "POS blagajna";
        p.Naziv = "Kavana d.o.o.";
        p.Naziv1 = "Kavana Zrinjevac";
        p.Mjesto = "Zagreb";
        p.OIB = "12345678903";
        p.FunkcijaOdgovorneOsobe = "Direktor";
        p.ImeOdgovorneOsobe = "Ana Anić";
        p.OznakaProstora = "PP1";
        p.FisAdresaUlica = "Ilica";
        p.FisAdresaKucniBroj = "5";
        p.FisAdresaDodatakKucnomBroju = "a";
        p.FisAdresaBrojPoste = "10000";
        p.FisAdresaNaselje = "Zagreb";
        p.FisAdresaOpcina = "Grad Zagreb";
        p.FisRadnoVrijeme = "Pon-Pet 8-16";
        // After the name, mark and class come two opening floats as text, the first in kuna and
        // the second in euro. The second device has neither.
        p.uredjaji = {{"Šank", "1", "Gotovinski računi", "100.0000", "50.0000"},
                      {"Virmani", "2", QString::fromUtf8("Računi"), "", ""}};
        p.djelatnici = {{"Ivo Ivić", "3", "69435151530"}};
        p.valuta = "Euro";
        p.proizvodjacAdresa = "Zagreb, Ulica 1";
        p.proizvodjacOIB = "11111111111";
        p.fiskalizacijaOd = QDate(2013, 1, 1);
        p.datumOdluke = QDate(2026, 12, 1);
        p.primjenaOd = QDate(2027, 1, 1);
        // The limit is entered as a user would type it, with a dot for thousands and one decimal.
        // The decision must print it as 1.234,50.
        p.minimum = "1.234,5";
        p.maksimum = "2000";
        return p;
    }
};

} // namespace

// The first page is written from the full data. The second changes the name, the kind of premises
// and the documents, to show which passages depend on them.
TEST_F(InterniAkt, TheActListsPremisesDevicesNumbersAndOperators) {
    PodaciInternogAkta p = podaci();
    const QString h = stranica(p, VrstaAkta::InterniAkt);
    EXPECT_TRUE(h.contains("<title>POS blagajna - Interni akt o fiskalizaciji</title>"));
    EXPECT_TRUE(h.contains("td { padding: 1mm }"));
    // Naziv and Naziv1 differ here, so both are named in the introduction.
    EXPECT_TRUE(
        h.contains(QString::fromUtf8("Temeljem članka 9. stavka 9. Zakona o fiskalizaciji (NN 89/25), Kavana "
                                     "d.o.o., Kavana Zrinjevac, Zagreb, OIB: 12345678903, donosi")));
    EXPECT_TRUE(h.contains("O D L U K U"));
    // The quotation marks around n are expected in their HTML form. The starting date is
    // fiskalizacijaOd, written as day, month and year.
    EXPECT_TRUE(
        h.contains(QString::fromUtf8("na dan 01.01.2013., od rednog broja 1 do &quot;n&quot; na dan 31.12. "
                                     "tekuće godine, poštujući pravilo slijednosti računa.")));
    // Street, number and suffix are joined by spaces, followed by the postal number with the
    // settlement and then the municipality.
    EXPECT_TRUE(h.contains(
        "Oznaka poslovnog prostora: PP1.<br>Adresa: Ilica 5 a, 10000 Zagreb, Grad Zagreb.<br>Radno "
        "vrijeme: Pon-Pet 8-16"));
    // The class decides the description: Gotovinski računi becomes a fiscal till, while Računi
    // becomes transaction invoices.
    EXPECT_TRUE(
        h.contains(QString::fromUtf8("- 1 - (Šank) - Fiskalna blagajna<br>- 2 - (Virmani) - Transakcijski "
                                     "računi<br>")));
    // The sample numbers are built from the invoice number, premises mark and device mark. Device
    // 2 in PP1 therefore starts with 1-PP1-2.
    EXPECT_TRUE(h.contains(" 1-PP1-1,  2-PP1-1,  3-PP1-1 itd<br> 1-PP1-2,  2-PP1-2,  3-PP1-2 itd<br>"));
    EXPECT_TRUE(h.contains(QString::fromUtf8("- Ivo Ivić, oznaka: 3, OIB: 69435151530.<br>")));
    // The heading belongs to the list of documents and must disappear when the list is empty, as
    // it is here.
    EXPECT_FALSE(h.contains(QString::fromUtf8("PRATEĆI DOKUMENTI:")));
    EXPECT_TRUE(h.contains("Dravik d.o.o."));
    EXPECT_TRUE(h.contains("Ova odluka primjenjuje se od 01.01.2027. godine."));
    EXPECT_TRUE(h.contains("Zagreb, dana 01.12.2026. godine."));
    EXPECT_TRUE(h.contains(QString::fromUtf8("Potpis i pečat ovlaštene osobe <br>Direktor<br>Ana Anić")));

    // One name only, a premises without an address, accompanying documents.
    p.Naziv1 = p.Naziv;
    // The address fields remain filled. The special type of premises takes precedence over them,
    // so the street must not appear in the second page.
    p.FisOstaliTipPoslovnogProstora = "Pokretna trgovina";
    p.prateciDokumenti = {"Otpremnica"};
    const QString d = stranica(p, VrstaAkta::InterniAkt);
    // When both names are equal, the name is written once.
    EXPECT_TRUE(d.contains("(NN 89/25), Kavana d.o.o., Zagreb, OIB:"));
    EXPECT_TRUE(d.contains(QString::fromUtf8("Bez fizičke adrese: Pokretna trgovina<br>")));
    EXPECT_FALSE(d.contains("Adresa: Ilica"));
    EXPECT_TRUE(d.contains(QString::fromUtf8("PRATEĆI DOKUMENTI:")));
    EXPECT_TRUE(d.contains("- Otpremnica.<br>"));
}

TEST_F(InterniAkt, CashLimitDecisionsFormatTheirAmounts) {
    PodaciInternogAkta p = podaci();
    // With this flag the decision also lists the float of each register, besides the general
    // amount.
    p.minimumZaSvakuBlagajnu = true;
    const QString mi = stranica(p, VrstaAkta::BlagajnickiMinimum);
    EXPECT_TRUE(mi.contains(
        QString::fromUtf8("Temeljem odredaba članaka 31. i 32. Zakona o fiskalizaciji (NN 89/25)")));
    EXPECT_TRUE(mi.contains(QString::fromUtf8("o visini blagajničkog minimuma")));
    // The general amount is parsed and written again with two decimals, so 1.234,5 becomes
    // 1.234,50. The currency word is taken from valuta.
    EXPECT_TRUE(
        mi.contains(QString::fromUtf8("Ovom Odlukom određuje se blagajnički minimum od 1.234,50 Euro.")));
    // A register's float is printed just as it came, with four decimals, unlike the general
    // amount.
    EXPECT_TRUE(
        mi.contains(QString::fromUtf8("- 1 - (Šank) - Iznos blagajničkog minimuma: 50.0000 Euro.<br>")))
        << "the euro float after 2022";
    EXPECT_TRUE(mi.contains("Ova odluka stupa na snagu 01.12.2026. i primjenjuje se od 01.01.2027. godine."));
    // This is the last day of the kuna in Croatia, so the first float, 100.0000, is expected
    // instead of the second. The decision date stays in 2026 and thus does not decide which one is
    // used.
    p.primjenaOd = QDate(2022, 12, 31);
    p.valuta = "Kuna";
    EXPECT_TRUE(stranica(p, VrstaAkta::BlagajnickiMinimum)
                    .contains(QString::fromUtf8("Iznos blagajničkog minimuma: 100.0000 Kuna.")));
    // Text that is not a number does not stop the decision; the amount is printed as 0,00.
    p.maksimum = "nije broj";
    const QString ma = stranica(p, VrstaAkta::BlagajnickiMaksimum);
    EXPECT_TRUE(
        ma.contains(QString::fromUtf8("Ovom Odlukom određuje se blagajnički maksimum od 0,00 Kuna.")));
    // minimumZaSvakuBlagajnu is still true from above, yet the decision on the maximum must not
    // carry this text.
    EXPECT_FALSE(ma.contains("NAPLATNI"));
}

TEST_F(InterniAkt, TheFormReadsTheUnitsRegistersAndRefusesWhatIsMissing) {
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::ScriptedDialogs seam;
    const QString ro =
        testsupport::connOwner()
            .ExecuteScalar(
                "INSERT INTO RadneOrganizacije (Naziv, Mjesto) VALUES ('Akt', 'Split') RETURNING ID")
            .toString();
    {
        fiskalmodul::Transakcija t(conn); // rolled back: no operator of other tests is left inactive
        // The form is created while the organisation has no units, so its list is empty and
        // nothing can be chosen.
        fiskalmodul::TfrmFakturiranjeIspisInterniAktOFiskalizaciji prazna(nullptr, conn, "POS blagajna", ro);
        conn.Execute("UPDATE FakturiranjeDjelatnici SET NijeAktivan = 1");
        // Pisi() does not stop at the first obstacle. It gathers the missing unit, register and
        // operator into one dialog and returns false.
        EXPECT_FALSE(prazna.Pisi());
        EXPECT_EQ(
            seam.lastText(),
            QString::fromUtf8("Nije moguće formirati izvješće.\r\n\r\n- Nije izabrana poslovna "
                              "jedinica.\r\n- Za izabranu poslovnu jedinicu ne postoji evidentirana niti "
                              "jedna blagajna.\r\n- Ne postoji evidentiran niti jedan djelatnik.\r\n"));
    }

    // Riva is inserted before Druga, so insertion order and the order by mark, DR before RV,
    // differ. That is what lets the form's list show which of the two it follows.
    const QString pj =
        fiskalmodul::JednaVrijednost(conn,
                                     "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv,"
                                     " FiskalnaOznakaPJ) VALUES (:RO, 'Riva', 'RV') RETURNING ID",
                                     {{"RO", ro}})
            .toString();
    const QString druga =
        fiskalmodul::JednaVrijednost(conn,
                                     "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv,"
                                     " FiskalnaOznakaPJ) VALUES (:RO, 'Druga', 'DR') RETURNING ID",
                                     {{"RO", ro}})
            .toString();
    // The registers are the administrator's, made in the tills' register.
    for (const testsupport::PoljaBlagajne& b :
         {testsupport::PoljaBlagajne{{"Naziv", "Kasa"},
                                     {"Oznaka", 1},
                                     {"PoslovnaJedinicaID", pj},
                                     {"FiskalnaOznakaBlagajne", "1"},
                                     {"PologBlagajneEUR", 75}},
          testsupport::PoljaBlagajne{{"Naziv", QString::fromUtf8("Tuđa")},
                                     {"Oznaka", 2},
                                     {"PoslovnaJedinicaID", druga},
                                     {"FiskalnaOznakaBlagajne", "9"},
                                     {"PologBlagajneEUR", 10}}})
        ASSERT_FALSE(testsupport::blagajnaIzRegistra(b, ro).isEmpty());
    fiskalmodul::Transakcija t(conn); // rolled back: no operator of other tests is left inactive
    conn.Execute("UPDATE FakturiranjeDjelatnici SET NijeAktivan = 1");
    // With the other operators inactive, Mate is the only one the loader can return. He is read
    // over the same connection while the transaction is open, and the rollback removes him too.
    fiskalmodul::Izvrsi(
        conn, "INSERT INTO FakturiranjeDjelatnici (Naziv, Oznaka, Identifikator, OIB, NijeAktivan) VALUES"
              " ('Mate', '7', 'M7', '94577403194', 0)");
    const PodaciInternogAkta p = fiskalmodul::UcitajPodatkeInternogAkta(conn, ro, pj, "POS blagajna");
    ASSERT_EQ(p.uredjaji.size(), 1u) << "only the registers of the chosen unit";
    EXPECT_EQ(p.uredjaji[0].Naziv, "Kasa");
    // Neither register was given a class, and the loader still reports this one, which the act
    // describes as a fiscal till.
    EXPECT_EQ(p.uredjaji[0].KlasaNaziv, QString::fromUtf8("Gotovinski računi"));
    ASSERT_EQ(p.djelatnici.size(), 1u);
    EXPECT_EQ(p.djelatnici[0].OIB, "94577403194");
    EXPECT_EQ(p.Mjesto, "Split");

    fiskalmodul::TfrmFakturiranjeIspisInterniAktOFiskalizaciji f(nullptr, conn, "POS blagajna", ro);
    ASSERT_EQ(f.lePoslovnaJedinica->count(), 2);
    EXPECT_EQ(f.lePoslovnaJedinica->currentText(), "DR - Druga") << "units by premises mark";
    EXPECT_EQ(f.edtIznosBlagajnickogMaksimuma->text(), "2000");
    // Index 1 is Riva, because Druga stands first in the list.
    f.lePoslovnaJedinica->setCurrentIndex(1);
    EXPECT_TRUE(f.Pisi());

    // A remote-desktop workstation bound to "Riva" without insight into other units lists only
    // it, chosen; one that may see the others lists both.
    fiskalmodul::Izvrsi(
        conn,
        "INSERT INTO RemoteDesktopKlijenti (Naziv, RadnaOrganizacijaID, IUDPoslovnaJedinicaID,"
        " UvidUOstalePoslovneJedinice) VALUES ('SANK', :RO, :PJ, 0), ('URED', :RO, :PJ, 1)",
        {{"RO", ro}, {"PJ", pj}});
    const QByteArray sesija = qgetenv("XRDP_SESSION"), klijent = qgetenv("CLIENTNAME");
    qputenv("XRDP_SESSION", "1");
    // Each entry pairs a workstation name with the units its list must show, in order.
    struct Stanica {
        const char* naziv;
        QStringList jedinice;
    } stanice[] = {{"SANK", {"RV - Riva"}}, {"URED", {"DR - Druga", "RV - Riva"}}};
    for (const Stanica& st : stanice) {
        SCOPED_TRACE(st.naziv);
        qputenv("CLIENTNAME", st.naziv);
        // The form is created anew in each round, after CLIENTNAME has been set, because its list
        // is already filled when the constructor returns.
        fiskalmodul::TfrmFakturiranjeIspisInterniAktOFiskalizaciji u(nullptr, conn, "POS blagajna", ro);
        QStringList vidljive;
        for (int i = 0; i < u.lePoslovnaJedinica->count(); ++i)
            vidljive << u.lePoslovnaJedinica->itemText(i);
        EXPECT_EQ(vidljive, st.jedinice);
        // The first unit listed is the chosen one. For URED that is Druga, even though the
        // workstation is bound to Riva.
        EXPECT_EQ(u.lePoslovnaJedinica->currentText(), st.jedinice.front());
    }
    // A null array means the variable was not set at all, so it is removed again and not left as
    // an empty one. Between the change and this point only EXPECT is used: an ASSERT would leave
    // the test early and the variables would stay changed for later tests.
    sesija.isNull() ? qunsetenv("XRDP_SESSION") : qputenv("XRDP_SESSION", sesija);
    klijent.isNull() ? qunsetenv("CLIENTNAME") : qputenv("CLIENTNAME", klijent);
}
