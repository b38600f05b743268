// A till day of receipts paid in cash, by card, split, with other payments, a storno, tips and a
// work-order receipt: the balance's figures against an independent computation in exact
// decimals (saldo_dana.py over the same rows), the printed page against its golden copy, and the
// closing written once: two workstations at once, a closing killed half-way.
#include "pos/zakljucak/ZakljucakBlagajne.h"
#include "framework/ModalResult.h"
#include "framework/ShellHooks.h"
#include "framework/TKWLookupEdit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "pos/tests/BlagajnaTestOkolina.h"
#include "pos/zakljucak/IzvjestajSalda.h"
#include "pos/zakljucak/KeksPaySalda.h"
#include "pos/zakljucak/SaldoBlagajne.h"
#include "pos/zakljucak/TfrmPOSIspisSaldoZakljucakBlagajne.h"
#include "pos/zakljucak/TfrmSaldoZakljucakBlagajneDodatno.h"
#include "shell/RawPrint.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeRawPrinter.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <atomic>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Stand-ins for the till's windows as the open-window list shows them: the closing knows them by
// their class's own name and caption.
namespace lazno {
class TfrmPOSKnjizenjeNovo : public QWidget {
    Q_OBJECT
public:
    bool zadrzi = false; // a receipt is being entered: the screen refuses to close
protected:
    void closeEvent(QCloseEvent* e) override {
        if (zadrzi)
            e->ignore();
        else
            e->accept();
    }
};
} // namespace lazno

namespace {

using postest::g;
using postest::id;

struct StavkaDana {
    int kolicina;
    const char* cijena;
    int p, q;
    const char* naknada;
    bool oporezivo;
};

struct RacunDana {
    int broj;
    const char *gotovina, *cekovi, *kartice, *ostalo, *nagradaGotovina, *nagradaKartice;
    const char *kartica, *terminal;
    bool radniNalog;
    std::vector<StavkaDana> stavke;
};

// The same rows as saldo_dana.py.
const std::vector<RacunDana> kDan = {
    {1,
     "12.40",
     "0",
     "0",
     "0",
     "0",
     "0",
     nullptr,
     nullptr,
     false,
     {{2, "1.60", 25, 0, "0", true}, {2, "2.50", 13, 0, "0", true}, {1, "4.20", 5, 0, "0", true}}},
    {2,
     "0",
     "0",
     "7.85",
     "0",
     "0",
     "1.00",
     "Visa",
     "7PaySoftPos",
     false,
     {{3, "2.45", 25, 3, "0", true}, {1, "0.50", 13, 0, "0.07", true}}},
    {3, "10.00", "0", "5.33", "0", "0", "0", "Maestro", nullptr, false, {{1, "15.33", 13, 0, "0", true}}},
    {4,
     "-12.40",
     "0",
     "0",
     "0",
     "0",
     "0",
     nullptr,
     nullptr,
     false,
     {{-2, "1.60", 25, 0, "0", true}, {-2, "2.50", 13, 0, "0", true}, {-1, "4.20", 5, 0, "0", true}}},
    {5,
     "4.70",
     "0",
     "0",
     "0",
     "2.00",
     "0",
     nullptr,
     nullptr,
     false,
     {{1, "1.60", 25, 0, "0", true}, {1, "3.10", 13, 0, "0", true}}},
    {6,
     "0",
     "16.00",
     "0",
     "0",
     "0",
     "0",
     nullptr,
     nullptr,
     false,
     {{1, "6.00", 5, 0, "0", true}, {1, "10.00", 0, 0, "0", false}}},
    {7, "3.00", "0", "0", "0", "0", "0", nullptr, nullptr, true, {{1, "3.00", 25, 0, "0", true}}},
};

class ZakljucakBlagajne : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna b{c};
    QString druga, dnevniDokument, statusZ;

    void SetUp() override {
        testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaStavke");
        testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaStatusiBlagajne");
        c.Execute("DELETE FROM POSBlagajnaZaglavljaPaymentPOS");
        testsupport::vlasnikVeze(c).Execute("DELETE FROM FakturiranjeZaglavlja");
        c.Execute("DELETE FROM FakturiranjeKartice");
        // The receipts' kind is the shipped one of the cash invoices' class; the closed document's
        // status is shipped too.
        statusZ = postest::isporuceniRed(c, "StatusiKnjizenja", "Oznaka = 'Z'");
        // The unit's mark and address, the entity's name, address and OIB, the clerks' full names and
        // the second till typed into their registers (the fixture's till has its unit and kind).
        ASSERT_TRUE(postest::izmijeniJedinicuURegistru(
            b.ro, b.pj,
            {{"Oznaka", "1"}, {"UlicaIBroj", "Ilica 5"}, {"Mjesto", "Zagreb"}, {"Telefon", "01 234 567"}}));
        ASSERT_TRUE(postest::izmijeniSubjektURegistru(b.ro, {{"Naziv1", "Kavana d.o.o."},
                                                             {"Adresa", "Ilica"},
                                                             {"Adresa_KucniBroj", "5"},
                                                             {"PorezniBroj", "12345678903"}}));
        ASSERT_TRUE(postest::izmijeniDjelatnikaURegistru(b.djelatnik, {{"Naziv", "Ana"}}));
        ASSERT_TRUE(postest::izmijeniDjelatnikaURegistru(b.djelatnikIvo, {{"Naziv", "Ivo"}}));
        druga = postest::uViticama(postest::spremiURegistarPOS(
            "TfrmPOSBlagajne",
            {{"Oznaka", 4}, {"PoslovnaJedinicaID", b.pj}, {"DefDokumentFakturiranjaID", b.dok}}, b.ro));
        ASSERT_NE(druga, "{}");
        dnevniDokument = id(c, "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                               "DokumentFakturiranjaID, Datum, Broj) VALUES (" +
                                   g(b.ro) + ", " + g(b.pj) + ", " + g(b.dok) + ", " + dan() + ", 1)");
        c.Execute(
            "INSERT INTO POSBlagajnaStatusiBlagajne (PoslovnaJedinicaID, POSBlagajnaID, Datum, Zakljucena, "
            "IznosPologa) VALUES (" +
            g(b.pj) + ", " + g(b.blagajna) + ", " + dan() + ", 0, 50)");
        for (const RacunDana& r : kDan)
            upisi(r, b.blagajna);
        // Another till's receipt of the same day counts nowhere.
        upisi(
            {9, "99.00", "0", "0", "0", "0", "0", nullptr, nullptr, false, {{1, "99.00", 25, 0, "0", true}}},
            druga);
    }

    // The product of the work-order receipts: an article of the goods, made once.
    QString proizvodNaloga() {
        const QString p =
            c.ExecuteScalar("SELECT ID FROM FakturiranjeRoba WHERE Naziv = 'Proizvod naloga'").toString();
        return p.isEmpty() ? id(c, "INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Proizvod naloga')")
                           : "{" + p.toUpper() + "}";
    }

    void upisi(const RacunDana& r, const QString& blagajna) {
        QString kartica = "NULL";
        if (r.kartica) {
            kartica = c.ExecuteScalar(
                           QString("SELECT ID FROM FakturiranjeKartice WHERE Naziv = '%1'").arg(r.kartica))
                          .toString();
            // A card the day needs is added in the cards' register.
            if (kartica.isEmpty())
                kartica =
                    postest::spremiURegistarPOS("TfrmFakturiranjeKartice", {{"Naziv", QString(r.kartica)}});
            kartica = "'" + kartica + "'";
        }
        double ukupno = 0;
        for (const StavkaDana& s : r.stavke)
            ukupno += s.kolicina * QString(s.cijena).toDouble();
        const QString z = id(
            c,
            QString(
                "INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                "DokumentFakturiranjaID, POSBlagajnaBlagajnaID, Datum, Broj, FakturiraID, Gotovina, Cekovi, "
                "Kartice, Ostalo, Kredit, Odgoda, IznosNaDokument, NagradaGotovina, NagradaKartice, "
                "KarticaID, "
                "RNProizvodID, IznosUkupnoPotrazuje, FisDatumVrijemeIzdavanja) VALUES (%1, %2, %3, %4, "
                "%16, %5, %6, %7, %8, %9, %10, 0, 0, 0, %11, %12, %13, %14, %15, %16::timestamp + "
                "time '%17:05')")
                .arg(g(b.ro), g(b.pj), g(b.dok), g(blagajna))
                .arg(r.broj)
                .arg(g(b.djelatnik), r.gotovina, r.cekovi, r.kartice, r.ostalo, r.nagradaGotovina,
                     r.nagradaKartice, kartica)
                .arg(r.radniNalog ? g(proizvodNaloga()) : QString("NULL"))
                .arg(ukupno, 0, 'f', 2)
                .arg(dan())
                .arg(8 + r.broj, 2, 10, QChar('0')));
        int redni = 0;
        for (const StavkaDana& s : r.stavke)
            c.Execute(
                QString(
                    "INSERT INTO POSBlagajnaStavke (ZaglavljeID, RedniBroj, RobaNaziv, IzlaznaKolicina, "
                    "IzlaznaCijena, IzlazniIznos, PorezNaDodanuVrijednostPosto, PorezNaPotrosnjuPosto, "
                    "PovratnaNaknadaIznos, NamjenaID) VALUES (%1, %2, 'Artikl', %3, %4, %3 * %4, %5, %6, %7, "
                    "%8)")
                    .arg(g(z))
                    .arg(++redni)
                    .arg(s.kolicina)
                    .arg(s.cijena)
                    .arg(s.p)
                    .arg(s.q)
                    .arg(s.naknada)
                    .arg(g(s.oporezivo ? b.oporezivo : b.neoporezivo)));
        if (r.terminal)
            c.Execute(
                QString("INSERT INTO POSBlagajnaZaglavljaPaymentPOS (POSBlagajnaZaglavljaID, NazivTerminala) "
                        "VALUES (%1, '%2')")
                    .arg(g(z), r.terminal));
    }

    // The till day as an SQL literal.
    QString dan() const { return "'" + b.datum.toString(Qt::ISODate) + "'"; }

    pos::zakljucak::UvjetiSalda uvjeti(bool zakljucak = true) const {
        pos::zakljucak::UvjetiSalda u;
        u.RadnaOrganizacijaID = b.ro;
        u.PoslovnaJedinicaID = b.pj;
        u.BlagajnaID = b.blagajna;
        u.Datum = b.datum;
        u.zakljucak = zakljucak;
        return u;
    }
    QString zakljucena() {
        return c
            .ExecuteScalar(
                "SELECT COALESCE(Zakljucena, 0) FROM POSBlagajnaStatusiBlagajne WHERE POSBlagajnaID = " +
                g(b.blagajna))
            .toString();
    }
    QString statusDokumenta() {
        return c
            .ExecuteScalar(
                "SELECT COALESCE(CAST(StatusKnjizenjaID AS text), '') FROM FakturiranjeZaglavlja WHERE "
                "ID = " +
                g(dnevniDokument))
            .toString();
    }
};

QString iz(rtl::Currency c) {
    return QString::number(c.toDouble(), 'f', 2);
}

TEST_F(ZakljucakBlagajne, DayTotalsBreakdownsAndTaxEqualTheDecimalComputation) {
    pos::zakljucak::PodaciSalda p = pos::zakljucak::SaldoBlagajne(c).Prikupi(uvjeti());
    // saldo_dana.py, printed table.
    EXPECT_EQ(p.RasponRacuna, "1 - 6");
    EXPECT_EQ(iz(p.IznosGotovina), "14.70");
    EXPECT_EQ(iz(p.IznosCekovi), "16.00");
    EXPECT_EQ(iz(p.IznosKartice), "13.18");
    EXPECT_EQ(iz(p.IznosOstalo), "0.00");
    EXPECT_EQ(iz(p.UkupnoPromet), "43.88");
    EXPECT_EQ(iz(p.NagradaGotovina), "2.00");
    EXPECT_EQ(iz(p.NagradaKartice), "1.00");
    EXPECT_EQ(iz(p.UkupnoNagrada), "3.00");
    QStringList kartice, terminali, porezi;
    for (const auto& k : p.kartice)
        kartice << k.naziv + " " + iz(k.iznos);
    for (const auto& t : p.terminali)
        terminali << t.naziv + " " + iz(t.iznos);
    for (const auto& s : p.porezi)
        porezi << pos::zakljucak::StopaZaIspis(s.stopa) + ": " + iz(s.osnovica) + " / " + iz(s.porez);
    EXPECT_EQ(kartice, QStringList({"Maestro 5.33", "Visa 8.85"}));
    EXPECT_EQ(terminali, QStringList({"SoftPos 8.85"}));
    EXPECT_EQ(porezi,
              QStringList({"0: 10.00 / 0.00", "5: 5.71 / 0.29", "13: 16.69 / 2.17", "25: 9.42 / 2.36"}));
    EXPECT_EQ(iz(p.PovratnaNaknada), "0.07");
    EXPECT_EQ(iz(p.PNPOsnovica.roundedTo(2)), "5.74");
    EXPECT_EQ(iz(p.PNPIznos.roundedTo(2)), "0.17");
    ASSERT_EQ(p.stornirani.size(), 1);
    EXPECT_EQ(p.stornirani[0].Broj, 4);
    EXPECT_EQ(iz(p.stornirani[0].IznosStorno), "-12.40");
    EXPECT_EQ(p.stornirani[0].Vrijeme, "12:05");
    EXPECT_EQ(iz(p.Polog), "50.00");
    EXPECT_TRUE(p.imaStatus);
    EXPECT_FALSE(p.bioZakljucen);
}

// A balance limited to a range of numbers: its totals, not its range text's receipts.
TEST_F(ZakljucakBlagajne, BalanceOfARangeOfNumbersAndOfAnotherClerk) {
    pos::zakljucak::UvjetiSalda u = uvjeti(false);
    u.rasponBrojeva = true;
    u.OdBroja = 2;
    u.DoBroja = 3;
    pos::zakljucak::PodaciSalda p = pos::zakljucak::SaldoBlagajne(c).Prikupi(u);
    EXPECT_EQ(p.RasponRacuna, "2 - 3");
    EXPECT_EQ(iz(p.IznosGotovina), "10.00");
    EXPECT_EQ(iz(p.IznosKartice), "13.18");
    EXPECT_EQ(iz(p.UkupnoPromet), "23.18");
    EXPECT_EQ(p.stornirani.size(), 1); // the range does not limit the cancelled receipts

    u.rasponBrojeva = false;
    u.FakturiraID =
        c.ExecuteScalar("SELECT '{' || UPPER(CAST(ID AS text)) || '}' FROM FakturiranjeDjelatnici WHERE "
                        "Ime = 'Ivo'")
            .toString();
    p = pos::zakljucak::SaldoBlagajne(c).Prikupi(u);
    EXPECT_EQ(p.RasponRacuna, "");
    EXPECT_EQ(iz(p.UkupnoPromet), "0.00");
    EXPECT_TRUE(p.stornirani.isEmpty());
    EXPECT_EQ(p.Djelatnik, "Ivo");
}

// The KEKS Pay amount moved to other payments before the breakdowns: cards shrink.
TEST_F(ZakljucakBlagajne, KeksPayAmountIsShownAmongOtherPayments) {
    pos::zakljucak::SaldoBlagajne s(c);
    pos::zakljucak::PodaciSalda p = s.Iznosi(uvjeti());
    pos::zakljucak::SaldoBlagajne::PremjestiKeksPay(p, rtl::Currency::fromDouble(5.33));
    s.Razrade(uvjeti(), p);
    EXPECT_EQ(iz(p.IznosKartice), "7.85");
    EXPECT_EQ(iz(p.IznosOstalo), "5.33");
    EXPECT_EQ(iz(p.UkupnoPromet), "43.88");
}

// The golden copy, printed on 14.03.2026, with that day read as the till day; what was made
// instead is left beside it in the build's temporary folder.
QString golden(const QString& ime, const QString& napravljeno, const QDate& dan) {
    QFile f(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/pos/zakljucak/tests/golden/" + ime);
    const QString zlatno =
        f.open(QIODevice::ReadOnly)
            ? QString::fromUtf8(f.readAll()).replace(QStringLiteral("14.03.2026"), dan.toString("dd.MM.yyyy"))
            : QString();
    if (zlatno != napravljeno) {
        QFile izlaz(QDir::tempPath() + "/" + ime);
        if (izlaz.open(QIODevice::WriteOnly))
            izlaz.write(napravljeno.toUtf8());
    }
    return zlatno;
}

TEST_F(ZakljucakBlagajne, ClosingReportPrintsAsTheGoldenPageAndText) {
    pos::zakljucak::PodaciSalda p = pos::zakljucak::SaldoBlagajne(c).Prikupi(uvjeti());
    p.vrijemeIspisa = QDateTime(b.datum, QTime(22, 15, 0));
    pos::zakljucak::OpcijeIspisaSalda o;
    o.naslov = "Zaključak blagajne";
    const QString html = pos::zakljucak::HtmlSalda(p, o).join('\n') + '\n';
    const QString tekst = pos::zakljucak::TekstSalda(p, o).join('\n') + '\n';
    EXPECT_EQ(html.toStdString(), golden("zakljucak_dana.html", html, b.datum).toStdString());
    EXPECT_EQ(tekst.toStdString(), golden("zakljucak_dana.txt", tekst, b.datum).toStdString());
}

TEST_F(ZakljucakBlagajne, ClosingIsWrittenOnceAndRepeatedOnlyAsAReprint) {
    pos::zakljucak::ZakljucakBlagajne z(c);
    EXPECT_EQ(z.Zakljuci(uvjeti(), false), pos::zakljucak::IshodZakljucka::Zakljucen);
    EXPECT_EQ(zakljucena(), "1");
    EXPECT_EQ(statusDokumenta(), statusZ);
    // A workstation that read the day as open before: refused, nothing written.
    testsupport::vlasnikVeze(c).Execute("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = NULL");
    EXPECT_EQ(z.Zakljuci(uvjeti(), false), pos::zakljucak::IshodZakljucka::ZakljucioDrugi);
    EXPECT_EQ(statusDokumenta(), "");
    // A run that found the day closed closes the sales document again.
    EXPECT_EQ(z.Zakljuci(uvjeti(), true), pos::zakljucak::IshodZakljucka::PonovljenZakljucak);
    EXPECT_EQ(statusDokumenta(), statusZ);
    EXPECT_TRUE(pos::zakljucak::SaldoBlagajne(c).Prikupi(uvjeti()).bioZakljucen);
}

TEST_F(ZakljucakBlagajne, DayWithoutStatusRowIsNeverMarked) {
    testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaStatusiBlagajne");
    // The till's float of the day (in euro) typed into its register.
    ASSERT_TRUE(
        postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3, {{"PologBlagajneEUR", 40}}, b.ro));
    EXPECT_EQ(pos::zakljucak::ZakljucakBlagajne(c).Zakljuci(uvjeti(), false),
              pos::zakljucak::IshodZakljucka::BezStatusa);
    EXPECT_EQ(statusDokumenta(), "");
    EXPECT_FALSE(pos::zakljucak::SaldoBlagajne(c).Prikupi(uvjeti()).imaStatus);
}

TEST_F(ZakljucakBlagajne, TwoWorkstationsClosingAtOnceOneClosesTheOtherIsRefused) {
    std::vector<std::unique_ptr<ado::TADOConnection>> veze;
    veze.push_back(testsupport::newConnection());
    veze.push_back(testsupport::newConnection());
    std::atomic<int> spremni{0};
    pos::zakljucak::IshodZakljucka ishodi[2];
    std::vector<std::thread> niti;
    for (int i = 0; i < 2; ++i)
        niti.emplace_back([&, i] {
            ++spremni;
            while (spremni < 2)
                std::this_thread::yield();
            ishodi[i] = pos::zakljucak::ZakljucakBlagajne(*veze[i]).Zakljuci(uvjeti(), false);
        });
    for (auto& n : niti)
        n.join();
    const int zakljucili = (ishodi[0] == pos::zakljucak::IshodZakljucka::Zakljucen) +
                           (ishodi[1] == pos::zakljucak::IshodZakljucka::Zakljucen);
    const int odbijeni = (ishodi[0] == pos::zakljucak::IshodZakljucka::ZakljucioDrugi) +
                         (ishodi[1] == pos::zakljucak::IshodZakljucka::ZakljucioDrugi);
    EXPECT_EQ(zakljucili, 1);
    EXPECT_EQ(odbijeni, 1);
    EXPECT_EQ(zakljucena(), "1");
}

// The child marks the day and then waits for the sales document, which the parent holds; the
// child is killed there. The server drops its transaction: the day stays open.
TEST_F(ZakljucakBlagajne, ClosingKilledHalfWayLeavesTheDayOpen) {
    int gotovo[2];
    ASSERT_EQ(pipe(gotovo), 0);
    const ado::ConnectionParams parametri = testsupport::suiteParams();
    auto drzac = testsupport::newConnection();
    drzac->BeginTrans();
    drzac->Execute("LOCK TABLE FakturiranjeZaglavlja IN EXCLUSIVE MODE");
    const pid_t dijete = fork();
    ASSERT_GE(dijete, 0);
    if (dijete == 0) {
        close(gotovo[0]);
        try {
            auto veza = std::make_unique<ado::TADOConnection>();
            veza->Open(parametri);
            const qint32 pid = veza->ExecuteScalar("SELECT pg_backend_pid()").toInt();
            if (write(gotovo[1], &pid, sizeof pid) != sizeof pid)
                _exit(2);
            pos::zakljucak::ZakljucakBlagajne(*veza).Zakljuci(uvjeti(), false);
        } catch (const std::exception&) {
            _exit(1);
        }
        _exit(0);
    }
    close(gotovo[1]);
    qint32 pid = 0;
    ASSERT_EQ(read(gotovo[0], &pid, sizeof pid), static_cast<ssize_t>(sizeof pid));
    // Wait until the child's closing waits for the lock (its status row already marked).
    bool ceka = false;
    QElapsedTimer t;
    t.start();
    while (!ceka && t.elapsed() < 10000) {
        ceka = drzac
                   ->ExecuteScalar(
                       QString("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = %1 AND wait_event_type = "
                               "'Lock' AND wait_event <> 'extend'")
                           .arg(pid))
                   .toInt() > 0;
        if (!ceka)
            QThread::msleep(10);
    }
    EXPECT_TRUE(ceka);
    ASSERT_EQ(kill(dijete, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(dijete, &status, 0), dijete);
    EXPECT_TRUE(WIFSIGNALED(status));
    close(gotovo[0]);
    drzac->CommitTrans();
    // The server ends the orphaned backend's transaction without committing it.
    t.restart();
    while (c.ExecuteScalar(QString("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = %1").arg(pid)).toInt() >
               0 &&
           t.elapsed() < 10000)
        QThread::msleep(10);
    EXPECT_EQ(zakljucena(), "0");
    EXPECT_EQ(statusDokumenta(), "");
    // The day is closed by the next run, once.
    EXPECT_EQ(pos::zakljucak::ZakljucakBlagajne(c).Zakljuci(uvjeti(), false),
              pos::zakljucak::IshodZakljucka::Zakljucen);
    EXPECT_EQ(zakljucena(), "1");
}

TEST_F(ZakljucakBlagajne, ClosingRefusedWhileReceiptsAreOpenOrInterrupted) {
    EXPECT_TRUE(
        pos::zakljucak::ProvjeriRacuneZaZakljucak(c, uvjeti(), 1)
            .startsWith(QStringLiteral("Za izabranu POS blagajnu i datum postoje nezavršeni računi!")));
    EXPECT_EQ(pos::zakljucak::ProvjeriRacuneZaZakljucak(c, uvjeti(), 0),
              "Za izabranu POS blagajnu i datum nisu zaključeni svi računi!\r\n\r\n"
              "Zaključak POS blagajne nije omogućen.");
    c.Execute("UPDATE POSBlagajnaZaglavlja SET StatusKnjizenjaID = '" + statusZ + "'");
    EXPECT_EQ(pos::zakljucak::ProvjeriRacuneZaZakljucak(c, uvjeti(), 0), "");
}

TEST(OpcijeSalda, RefusalsBeforeAnythingIsAskedOrWritten) {
    struct Slucaj {
        pos::zakljucak::OpcijeSalda o;
        const char* poruka;
    };
    const auto o = [](auto f) {
        pos::zakljucak::OpcijeSalda x;
        x.PoslovnaJedinicaNaziv = "Kavana";
        x.BlagajnaOznaka = "3";
        f(x);
        return x;
    };
    const Slucaj slucajevi[] = {
        {o([](auto& x) { x.PoslovnaJedinicaNaziv = " "; }), "Nije izabrana poslovna jedinica."},
        {o([](auto& x) { x.BlagajnaOznaka.clear(); }), "Nije izabrana blagajna."},
        {o([](auto& x) { x.datumIspravan = false; }), "Neispravan datum."},
        // A closing with one clerk is refused even with the clerk's code empty.
        {o([](auto& x) { x.zakljucak = x.jedanDjelatnik = true; }),
         "Za zaključak blagajne ne mogu postojati uvjeti za djelatnika ili smjenu."},
        {o([](auto& x) {
             x.zakljucak = x.jednaSmjena = true;
             x.SmjenaOznaka = "1";
         }),
         "Za zaključak blagajne ne mogu postojati uvjeti za djelatnika ili smjenu."},
        {o([](auto& x) { x.jedanDjelatnik = true; }), "Nije izabran djelatnik."},
        {o([](auto& x) { x.jednaSmjena = true; }), "Nije izabrana smjena."},
        {o([](auto& x) {
             x.jednaSmjena = true;
             x.SmjenaOznaka = "1";
         }),
         ""},
        // A range with no receipt at one end (a day without cash receipts).
        {o([](auto& x) {
             x.rasponBrojeva = true;
             x.DoBroja = "3";
         }),
         "Nije izabran raspon brojeva računa."},
        {o([](auto& x) {
             x.rasponBrojeva = true;
             x.OdBroja = x.DoBroja = "3";
         }),
         ""},
        {o([](auto&) {}), ""},
    };
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(pos::zakljucak::ProvjeriOpcijeSalda(s.o), QString::fromUtf8(s.poruka));
}

} // namespace

namespace {

// The range's two lookups list the day's cash receipts of the till (not the work order's, not
// another till's), are read again when the date is left, and give the balance its numbers: the
// typed ones, or each list's first receipt when nothing was picked.
TEST_F(ZakljucakBlagajne, RangeLookupsOfTheDaysCashReceipts) {
    testsupport::postaviNeutralneKuke();
    QTemporaryDir mapa;
    QDir().mkpath(mapa.filePath("izvjestaji"));
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    env.programFolder = mapa.path() + "/";
    env.userName = "ana";
    env.connection = &c;
    ASSERT_TRUE(postest::izmijeniJedinicuURegistru(b.ro, b.pj, {{"Prodaja", 1}}));
    testsupport::ScriptedDialogs seam;
    pos::zakljucak::TfrmPOSIspisSaldoZakljucakBlagajne f(nullptr, c, b.ro, b.blagajna, -1);
    const auto brojevi = [](ado::TADOQuery* q) {
        QStringList l;
        for (q->First(); !q->Eof(); q->Next())
            l << q->FieldByName("Broj").AsString();
        return l;
    };
    EXPECT_EQ(brojevi(f.qOdBrojaRacuna), QStringList({"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(brojevi(f.qDoBrojaRacuna), brojevi(f.qOdBrojaRacuna));
    // The window's choices are independent: balance, every clerk, every shift, every number.
    for (QRadioButton* r : {f.rbNaslovSaldo, f.rbDjelatnikSvi, f.rbSmjenaSve, f.rbSviBrojeviRacuna})
        EXPECT_TRUE(r->isChecked()) << r->text().toStdString();
    f.rbNaslovZakljucak->setChecked(true);
    f.rbDjelatnikJedan->setChecked(true);
    EXPECT_TRUE(f.rbNaslovZakljucak->isChecked());
    EXPECT_TRUE(f.rbSmjenaSve->isChecked());
    f.rbDjelatnikSvi->setChecked(true);
    f.rbNaslovSaldo->setChecked(true);
    EXPECT_TRUE(f.rbDjelatnikSvi->isChecked());
    EXPECT_FALSE(f.leOdBrojaRacuna->isEnabled());
    struct Slucaj {
        const char *od, *doBroja, *raspon;
        double gotovina, kartice;
    };
    // By hand from the day's rows: 2 paid 7,85 by card; 3 paid 10,00 cash and 5,33 by card.
    const Slucaj slucajevi[] = {{"2", "3", "2 - 3", 10.00, 13.18}, {"", "", "1 - 1", 12.40, 0}};
    for (const Slucaj& s : slucajevi) {
        f.rbOdDoBrojaRacuna->setChecked(true);
        EXPECT_TRUE(f.leOdBrojaRacuna->isEnabled());
        f.leOdBrojaRacuna->setText(s.od);
        f.leDoBrojaRacuna->setText(s.doBroja);
        f.btnPrikaziClick();
        EXPECT_EQ(f.zadnji.RasponRacuna, s.raspon);
        EXPECT_EQ(f.zadnji.IznosGotovina.toDouble(), s.gotovina) << s.raspon;
        EXPECT_EQ(f.zadnji.IznosKartice.toDouble(), s.kartice) << s.raspon;
    }
    // Another day without receipts: the lists are empty and the range is refused.
    f.dtpZaDatum->setDate(b.datum.addDays(1));
    Q_EMIT f.dtpZaDatum->editingFinished();
    EXPECT_TRUE(brojevi(f.qOdBrojaRacuna).isEmpty());
    EXPECT_TRUE(f.rbSviBrojeviRacuna->isChecked());
    f.rbOdDoBrojaRacuna->setChecked(true);
    f.btnPrikaziClick();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Nije izabran raspon brojeva računa."));
}

// The window over the same day: the closing asked once, written, printed; a second run of the
// closed day reprints without asking.
TEST_F(ZakljucakBlagajne, WindowClosesTheDayOnceAndReprintsWithoutAsking) {
    testsupport::postaviNeutralneKuke();
    QTemporaryDir mapa;
    QDir().mkpath(mapa.filePath("izvjestaji"));
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    env.programFolder = mapa.path() + "/";
    env.userName = "ana";
    env.connection = &c;
    ASSERT_TRUE(postest::izmijeniJedinicuURegistru(b.ro, b.pj, {{"Prodaja", 1}}));
    c.Execute("UPDATE POSBlagajnaZaglavlja SET StatusKnjizenjaID = '" + statusZ + "'");
    testsupport::ScriptedDialogs seam;
    pos::zakljucak::TfrmPOSIspisSaldoZakljucakBlagajne f(nullptr, c, b.ro, b.blagajna, -1);
    EXPECT_EQ(f.dtpZaDatum->date(), b.datum);
    f.rbNaslovZakljucak->setChecked(true);
    // The answer the program's message box gives for "Da" (the closing once went on only for
    // an answer no message box gives, so in the program it never closed).
    seam.answer(QMessageBox::Yes, QString::fromUtf8("ŽELITE ZAKLJUČITI POS BLAGAJNU?"));
    f.btnPrikaziClick();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(zakljucena(), "1");
    EXPECT_EQ(statusDokumenta(), statusZ);
    EXPECT_TRUE(f.zadnjiHtml.join('\n').contains(
        "<td style=\"border-top: 1px solid #a0a0a0;\">U K U P N O : </td><td "
        "align=\"right\" style=\"white-space: nowrap; border-top: 1px solid "
        "#a0a0a0;\">43,88</td>"));
    f.zadnjiHtml.clear();
    f.btnPrikaziClick();
    EXPECT_FALSE(f.zadnjiHtml.isEmpty());
    EXPECT_EQ(zakljucena(), "1");
    framework::izvjestaj::RepClose(nullptr, false);
}

// The balance printed as text on the till's receipt printer is a print of its own: it starts
// with the printer's reset (ESC @) and the character table of the printer's code page, as every
// receipt does (ESC t 45 for 1250; for 437 ESC t 0 and the Croatian national set ESC R 14), and
// its Croatian letters come in that code page ("Č" is C8 in 1250, "^" in the national set of 437).
TEST_F(ZakljucakBlagajne, TheBalanceOnTheReceiptPrinterStartsWithItsResetAndCodePage) {
    testsupport::postaviNeutralneKuke();
    testsupport::FakeRawPrinter printer;
    shell::PostaviRawPrintere({{"Epson", printer.uri()}});
    QTemporaryDir mapa;
    QDir().mkpath(mapa.filePath("izvjestaji"));
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    env.programFolder = mapa.path() + "/";
    env.userName = "ana";
    env.connection = &c;
    env.oznakaPosPrintera = 1;
    const auto vrati = qScopeGuard([&env] {
        shell::PostaviRawPrintere({});
        env.oznakaPosPrintera = 0;
    });
    ASSERT_TRUE(postest::izmijeniJedinicuURegistru(b.ro, b.pj, {{"Prodaja", 1}}));
    ASSERT_TRUE(
        postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3, {{"POSRacunIspisiKaoHTML", 0}}, b.ro));
    // The receipt printer as the administrator sets it up in the printers' register, the only one.
    postest::ukloniPrintere();
    ASSERT_FALSE(
        postest::spremiURegistarPOS("TfrmPOSPrinteri", {{"Oznaka", 1},
                                                        {"Naziv", "Epson"},
                                                        {"KodnaStranica", "1250"},
                                                        {"POSSaldoZakljucakZaglavlje", "KAVANA ČAŠA"},
                                                        {"POSSaldoZakljucakPodnozje", "HVALA"}})
            .isEmpty());
    const struct {
        const char* kodnaStranica;
        QByteArray pocetak;
    } slucajevi[] = {
        {"1250", QByteArray("\x1B\x40\x1B\x74\x2D"
                            "KAVANA \xC8"
                            "A\x8A"
                            "A\r\n",
                            18)},
        {"437", QByteArray("\x1B\x40\x1B\x74\x00\x1B\x52\x0E"
                           "KAVANA ^A[A\r\n",
                           21)},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.kodnaStranica);
        ASSERT_TRUE(postest::izmijeniURegistruPOS("TfrmPOSPrinteri", "Oznaka", 1,
                                                  {{"KodnaStranica", QString::fromLatin1(s.kodnaStranica)}}));
        const int prije = static_cast<int>(printer.jobs().size());
        pos::zakljucak::TfrmPOSIspisSaldoZakljucakBlagajne f(nullptr, c, b.ro, b.blagajna, 0);
        f.rbNaslovSaldo->setChecked(true);
        f.btnPrikaziClick();
        const QList<QByteArray> jobs = printer.waitForJobs(prije + 1);
        ASSERT_EQ(jobs.size(), prije + 1);
        EXPECT_TRUE(jobs.last().startsWith(s.pocetak)) << jobs.last().left(24).toHex(' ').toStdString();
        EXPECT_EQ(jobs.last().count("\x1B\x40"), 1);
        EXPECT_TRUE(jobs.last().contains("HVALA"));
        framework::izvjestaj::RepClose(nullptr, true);
    }
}

// The seam of a run during which another workstation of the register writes a receipt: it is
// written when the question with the text comes up, before the question is answered.
class SeamSRacunomUmeduvremenu : public testsupport::ScriptedDialogs {
public:
    QString tekst;
    std::function<void()> upisiRacun;
    int message(const framework::MessageRequest& r) override {
        if (upisiRacun && r.text.contains(tekst))
            std::exchange(upisiRacun, nullptr)();
        return ScriptedDialogs::message(r);
    }
};

// A receipt written while the closing asks whether to go on despite the turnover difference is
// in the day the closing closes, so the closing's report counts it: the day's 43,88, receipt 8's
// 1,00 (paid 1,00 for items of 2,00: the difference asked about) and receipt 10's 5,00 written
// meanwhile make 49,88, of which 20,70 in cash (14,70 + 1,00 + 5,00).
TEST_F(ZakljucakBlagajne, AReceiptWrittenWhileTheClosingAsksIsCountedInItsReport) {
    testsupport::postaviNeutralneKuke();
    QTemporaryDir mapa;
    QDir().mkpath(mapa.filePath("izvjestaji"));
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    env.programFolder = mapa.path() + "/";
    env.userName = "ana";
    env.connection = &c;
    ASSERT_TRUE(postest::izmijeniJedinicuURegistru(b.ro, b.pj, {{"Prodaja", 1}}));
    upisi({8, "1.00", "0", "0", "0", "0", "0", nullptr, nullptr, false, {{1, "2.00", 25, 0, "0", true}}},
          b.blagajna);
    c.Execute("UPDATE POSBlagajnaZaglavlja SET StatusKnjizenjaID = '" + statusZ + "'");
    SeamSRacunomUmeduvremenu seam;
    seam.tekst = QString::fromUtf8("ZBROJ UKUPNOG PROMETA SE RAZLIKUJE");
    seam.upisiRacun = [this] {
        upisi({10, "5.00", "0", "0", "0", "0", "0", nullptr, nullptr, false, {{1, "5.00", 25, 0, "0", true}}},
              b.blagajna);
    };
    pos::zakljucak::TfrmPOSIspisSaldoZakljucakBlagajne f(nullptr, c, b.ro, b.blagajna, -1);
    f.rbNaslovZakljucak->setChecked(true);
    seam.answer(QMessageBox::Yes, QString::fromUtf8("ŽELITE ZAKLJUČITI POS BLAGAJNU?"));
    seam.answer(QMessageBox::Yes, seam.tekst);
    f.btnPrikaziClick();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(zakljucena(), "1");
    EXPECT_EQ(iz(f.zadnji.UkupnoPromet), "49.88");
    EXPECT_EQ(iz(f.zadnji.IznosGotovina), "20.70");
    EXPECT_EQ(f.zadnji.RasponRacuna, "1 - 10");
    framework::izvjestaj::RepClose(nullptr, false);
}

// A remote workstation bound to one unit without insight into the others lists only that unit
// and has it chosen (here Zadar, not the till's own unit); with insight, or locally, every
// selling unit is listed and the till's own unit chosen.
TEST_F(ZakljucakBlagajne, ARemoteWorkstationBoundToOneUnitListsOnlyThatUnit) {
    testsupport::postaviNeutralneKuke();
    ASSERT_TRUE(postest::izmijeniJedinicuURegistru(b.ro, b.pj, {{"Prodaja", 1}}));
    const QString zadar = postest::uViticama(
        postest::jedinicaIzRegistra(b.ro, {{"Oznaka", "Z"}, {"Naziv", "Zadar"}, {"Prodaja", 1}}));
    c.Execute("DELETE FROM RemoteDesktopKlijenti WHERE Naziv IN ('BLAGAJNA', 'URED')");
    c.Execute("INSERT INTO RemoteDesktopKlijenti (Naziv, RadnaOrganizacijaID, IUDPoslovnaJedinicaID, "
              "UvidUOstalePoslovneJedinice) VALUES ('BLAGAJNA', " +
              g(b.ro) + ", " + g(zadar) + ", 0), ('URED', " + g(b.ro) + ", " + g(zadar) + ", 1)");
    const QByteArray sesija = qgetenv("XRDP_SESSION"), klijent = qgetenv("CLIENTNAME");
    const struct {
        const char* naziv;
        const char* sesija; // XRDP_SESSION; empty: a local session
        const char* klijent;
        bool samoZadar;
    } slucajevi[] = {
        {"local session", "", "BLAGAJNA", false},
        {"bound, no insight", "1", "BLAGAJNA", true},
        {"bound, with insight", "1", "URED", false},
    };
    for (const auto& sl : slucajevi) {
        SCOPED_TRACE(sl.naziv);
        *sl.sesija ? qputenv("XRDP_SESSION", sl.sesija) : qunsetenv("XRDP_SESSION");
        qputenv("CLIENTNAME", sl.klijent);
        pos::zakljucak::TfrmPOSIspisSaldoZakljucakBlagajne f(nullptr, c, b.ro, b.blagajna, -1);
        QList<QUuid> jedinice;
        for (int i = 0; i < f.cbPoslovnaJedinica->count(); ++i)
            jedinice << QUuid(f.cbPoslovnaJedinica->itemData(i).toString());
        if (sl.samoZadar) {
            EXPECT_EQ(jedinice, QList<QUuid>{QUuid(zadar)});
            EXPECT_EQ(QUuid(f.cbPoslovnaJedinica->currentData().toString()), QUuid(zadar));
        } else {
            EXPECT_TRUE(jedinice.contains(QUuid(zadar)));
            EXPECT_TRUE(jedinice.contains(QUuid(b.pj)));
            EXPECT_EQ(QUuid(f.cbPoslovnaJedinica->currentData().toString()), QUuid(b.pj));
        }
    }
    sesija.isNull() ? qunsetenv("XRDP_SESSION") : qputenv("XRDP_SESSION", sesija);
    klijent.isNull() ? qunsetenv("CLIENTNAME") : qputenv("CLIENTNAME", klijent);
}

// The closing with a sale screen open: "Da" closes the till's windows and the day is closed; a
// screen that will not close (a receipt in hand) or "Ne" keeps the day open with the message.
TEST_F(ZakljucakBlagajne, ClosingWithASaleScreenOpenClosesItOrIsRefusedWhileItStays) {
    testsupport::postaviNeutralneKuke();
    QTemporaryDir mapa;
    QDir().mkpath(mapa.filePath("izvjestaji"));
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    env.programFolder = mapa.path() + "/";
    env.userName = "ana";
    env.connection = &c;
    ASSERT_TRUE(postest::izmijeniJedinicuURegistru(b.ro, b.pj, {{"Prodaja", 1}}));
    c.Execute("UPDATE POSBlagajnaZaglavlja SET StatusKnjizenjaID = '" + statusZ + "'");
    lazno::TfrmPOSKnjizenjeNovo zaslon;
    zaslon.setWindowTitle(QString::fromUtf8("POS Izdavanje računa - POS: 1 Pozicija: 1"));
    QWidget ostalo;
    ostalo.setWindowTitle(QString::fromUtf8("Prodaja - Računi"));
    zaslon.show();
    ostalo.show();
    framework::shellHooks().OtvoreneForme = [&] {
        QList<QWidget*> l;
        for (QWidget* w : {static_cast<QWidget*>(&zaslon), &ostalo})
            if (w->isVisible())
                l << w;
        return l;
    };
    testsupport::ScriptedDialogs seam;
    pos::zakljucak::TfrmPOSIspisSaldoZakljucakBlagajne f(nullptr, c, b.ro, b.blagajna, -1);
    f.rbNaslovZakljucak->setChecked(true);
    const char* nijeMoguc = "Zaključak blagajne nije moguć dok ne izađete iz POS blagajne.";

    seam.answer(QMessageBox::No, QString::fromUtf8("Prije zaključka blagajne morate izaći iz POS blagajne."));
    seam.answer(QMessageBox::Ok, QString::fromUtf8(nijeMoguc));
    f.btnPrikaziClick();
    EXPECT_TRUE(zaslon.isVisible());
    zaslon.zadrzi = true;
    seam.answer(QMessageBox::Yes,
                QString::fromUtf8("Prije zaključka blagajne morate izaći iz POS blagajne."));
    seam.answer(QMessageBox::Ok, QString::fromUtf8(nijeMoguc));
    f.btnPrikaziClick();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_TRUE(zaslon.isVisible());
    EXPECT_NE(zakljucena(), "1");

    zaslon.zadrzi = false;
    seam.answer(QMessageBox::Yes,
                QString::fromUtf8("Prije zaključka blagajne morate izaći iz POS blagajne."));
    seam.answer(QMessageBox::Yes, QString::fromUtf8("ŽELITE ZAKLJUČITI POS BLAGAJNU?"));
    f.btnPrikaziClick();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_FALSE(zaslon.isVisible());
    EXPECT_TRUE(ostalo.isVisible());
    EXPECT_EQ(zakljucena(), "1");
    framework::izvjestaj::RepClose(nullptr, false);
    testsupport::postaviNeutralneKuke();
}

// The register's unfiscalized receipts on the window: the count and "&Fiskaliziraj račune", which
// opens the subsequent fiscalization of the unit and register; with none the button is hidden.
TEST_F(ZakljucakBlagajne, UnfiscalizedReceiptsAreOfferedForSubsequentFiscalization) {
    testsupport::postaviNeutralneKuke();
    ASSERT_TRUE(postest::izmijeniSubjektURegistru(b.ro, {{"DatumPrimjeneFiskalizacije", QDate(2020, 1, 1)}}));
    ASSERT_TRUE(
        postest::izmijeniJedinicuURegistru(b.ro, b.pj, {{"FiskalnaOznakaPJ", "PJ1"}, {"Prodaja", 1}}));
    ASSERT_TRUE(postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                                              {{"FiskalnaOznakaBlagajne", "3"}}, b.ro));
    testsupport::vlasnikVeze(c).Execute(
        "UPDATE POSBlagajnaZaglavlja SET FisJIR = 'jir', FisZastitniKodIzdavatelja = repeat('a', 32)");
    QStringList pozivi;
    pos::prodaja::uslugeProdaje().NaknadnaFiskalizacija = [&](const QString& pj, const QString& blagajna,
                                                              bool) {
        pozivi << QUuid(pj).toString() + " " + QUuid(blagajna).toString();
        testsupport::vlasnikVeze(c).Execute("UPDATE POSBlagajnaZaglavlja SET FisJIR = 'jir'");
    };
    {
        pos::zakljucak::TfrmPOSIspisSaldoZakljucakBlagajne f(nullptr, c, b.ro, b.blagajna, -1);
        EXPECT_EQ(f.labNefiskaliziranih->text(), QString::fromUtf8("Svi računi su fiskalizirani."));
        EXPECT_FALSE(f.btnNaknadnaFiskalizacija->isVisibleTo(&f));
    }
    testsupport::vlasnikVeze(c).Execute(
        "UPDATE POSBlagajnaZaglavlja SET FisJIR = NULL WHERE Broj IN (SELECT Broj "
        "FROM POSBlagajnaZaglavlja ORDER BY Broj LIMIT 2)");
    pos::zakljucak::TfrmPOSIspisSaldoZakljucakBlagajne f(nullptr, c, b.ro, b.blagajna, -1);
    EXPECT_EQ(f.labNefiskaliziranih->text(), QString::fromUtf8("Nefiskaliziranih računa: 2"));
    ASSERT_TRUE(f.btnNaknadnaFiskalizacija->isVisibleTo(&f));
    f.btnNaknadnaFiskalizacija->click();
    EXPECT_EQ(pozivi, QStringList{QUuid(b.pj).toString() + " " + QUuid(b.blagajna).toString()});
    EXPECT_EQ(f.labNefiskaliziranih->text(), QString::fromUtf8("Svi računi su fiskalizirani."));
    EXPECT_FALSE(f.btnNaknadnaFiskalizacija->isVisibleTo(&f));
    pos::prodaja::uslugeProdaje().NaknadnaFiskalizacija = nullptr;
}

} // namespace

namespace {

// In the changeover (test mode) the closing asks the kuna in the drawer and stores the split
// with the closing; cancelling that dialog leaves the day open.
TEST_F(ZakljucakBlagajne, ChangeoverSplitIsStoredWithTheClosingOrNothingIs) {
    testsupport::postaviNeutralneKuke();
    QTemporaryDir mapa;
    QDir().mkpath(mapa.filePath("izvjestaji"));
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    env.programFolder = mapa.path() + "/";
    env.userName = "ana";
    env.connection = &c;
    ASSERT_TRUE(postest::izmijeniJedinicuURegistru(b.ro, b.pj, {{"Prodaja", 1}}));
    c.Execute("UPDATE POSBlagajnaZaglavlja SET StatusKnjizenjaID = '" + statusZ + "'");
    testsupport::ScriptedDialogs seam;
    seam.allowUnscriptedNotices(true);
    pos::zakljucak::TfrmPOSIspisSaldoZakljucakBlagajne f(nullptr, c, b.ro, b.blagajna, -1);
    f.rbNaslovZakljucak->setChecked(true);
    f.cbIspisSaldoZakljucakUTestModu->setChecked(true);
    seam.answer(QMessageBox::Yes, QString::fromUtf8("ŽELITE ZAKLJUČITI POS BLAGAJNU?"));
    seam.onDialog([](QDialog&) { return int(QDialog::Rejected); });
    f.btnPrikaziClick();
    EXPECT_EQ(zakljucena(), "0");
    EXPECT_TRUE(f.zadnjiHtml.isEmpty());

    seam.answer(QMessageBox::Yes, QString::fromUtf8("ŽELITE ZAKLJUČITI POS BLAGAJNU?"));
    seam.onDialog([](QDialog& d) {
        auto* dodatno = dynamic_cast<pos::zakljucak::TfrmSaldoZakljucakBlagajneDodatno*>(&d);
        EXPECT_TRUE(dodatno);
        if (!dodatno)
            return int(QDialog::Rejected);
        dodatno->polje(pos::zakljucak::RekapitulacijaGotovine::GotovinaPlusPologHRK)->setValue(376.73);
        dodatno->izlaz(pos::zakljucak::RekapitulacijaGotovine::GotovinaPlusPologHRK);
        dodatno->btnPotvrdiClick();
        return dodatno->result();
    });
    f.btnPrikaziClick();
    EXPECT_EQ(zakljucena(), "1");
    // Worked by hand at 7,5345: 14,70 EUR of cash all in kuna, the float at the end split.
    EXPECT_EQ(
        c.ExecuteScalar("SELECT GotovinaHRK || '/' || GotovinaEUR || '/' || IznosPologaNaKrajuHRK || '/' || "
                        "IznosPologaNaKrajuEUR FROM POSBlagajnaStatusiBlagajne WHERE POSBlagajnaID = " +
                        g(b.blagajna))
            .toString(),
        "110.7600/0.0000/265.9700/14.7000");
    EXPECT_TRUE(f.zadnjiHtml.join('\n').contains("110,76 HRK"));
    framework::izvjestaj::RepClose(nullptr, false);
}

} // namespace

namespace {

TEST(KeksPaySalda, SummaryComparesTheServiceWithTheReceipts) {
    pos::zakljucak::ServisKeksPay servis;
    servis.iznos = rtl::Currency::fromDouble(12.5);
    servis.napojnice = rtl::Currency::fromDouble(1);
    pos::zakljucak::ProgramKeksPay program;
    program.iznos = rtl::Currency::fromDouble(12.5);
    const QDateTime od(QDate(2026, 3, 14), QTime(10, 0)), doV(QDate(2026, 3, 14), QTime(12, 0));
    EXPECT_EQ(pos::zakljucak::SazetakKeksPay(od, doV, "Ana", {}, servis, program),
              QString::fromUtf8(
                  "KeksPay provjera! \r\n\r\nOd: 14.03.2026 10:00:00 \r\nDo: 14.03.2026 12:00:00 \r\n "
                  "\r\nProvjera za djelatnika: Ana \r\n\r\nUkupno -  KeksPay servis: 12,50\r\n          "
                  "Program računi: 12,50\r\n\r\nNapojnice KeksPay servis: 1,00\r\n          Program "
                  "računi: 0,00"));
    program.iznos = rtl::Currency::fromDouble(12.49);
    EXPECT_TRUE(pos::zakljucak::SazetakKeksPay(od, doV, {}, "1 - Prva smjena", servis, program)
                    .endsWith(QString::fromUtf8("Keks pay u WELMO-u!")));
}

} // namespace

#include "ZakljucakBlagajneTest.moc"
