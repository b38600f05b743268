#pragma once

// The fixture of the sales analyses, one trading company in March 2026 (euro), worked by hand:
//
//  Register "Računi krajnja potrošnja" (fiscal mark "1", default float 100.00) of unit Centar:
//   10.3. R1 cash 50.00            Sok 40.00 (2 pcs, 25 %)  Kruh 10.00 (4 pcs, 5 %)      status Z
//         R2 card 30.00 (Visa), card tip 2.00   Sok 30.00 (1 pc, 25 %)                 status Z
//         R3 transaction account 20.00          Kruh 20.00 (8 pcs, 5 %)                status K
//         R4 credit 15.00, Kupac d.o.o. / Ivo Ivić   Sok 15.00 (1 pc, 25 %)            status Z
//         R5 storno, cash -12.50                Sok -12.50 (-1 pc, 25 %)               status S
//   11.3. R6 credit 25.00, Kupac d.o.o. / Eva Ević   Sok 25.00 (1 pc, 25 %)            status Z
//         R7 cash 8.00                          Kruh 5.00 (2 pcs, 5 %), Dostava 3.00 (service)  Z
//  Receipt "Primka" of Centar, 1.3.: Sok 20 pcs at 5.00 (sale value 500.00), Kruh 50 pcs at 0.80
//  (sale value 125.00). Every output line carries its purchase value at those prices.
//
// 10.3.: cash 50.00, storno cash -12.50, cards 30.00, transaction 20.00, credit 15.00, tips 2.00;
//        turnover 102.50; VAT 25 %: 72.50 gross = 58.00 + 14.50; VAT 5 %: 30.00 = 28.57 + 1.43.
// 11.3.: cash 8.00, credit 25.00, turnover 33.00, services 3.00.
// Stock: Sok in 20 out 4 = 16, Kruh in 50 out 14 = 36, Dostava out 1 (a service).

#include "framework/TfrmProgress.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

// The progress windows the user sees while a report runs, looked at as each of its statements
// is sent: "caption: text", followed by " [traka]", " [animacija]" and " [odustani]" for the bar,
// the animation and the cancel button when they show, several windows joined by " + ". The
// changes are kept in order; a statement sent under no window adds nothing.
class ProzoriTijekomUpita {
public:
    explicit ProzoriTijekomUpita(ado::TADOConnection& c) : c_(c) {
        c_.OnWillExecute = [this](const QString& sql) {
            const QString s = vidljivi();
            if (!s.isEmpty() && (promjene.isEmpty() || promjene.last() != s))
                promjene << s;
            for (auto& [dio, vidjeno] : kodUpita_)
                if (vidjeno.isNull() && sql.contains(dio))
                    vidjeno = s.isNull() ? QStringLiteral("") : s;
        };
    }
    ~ProzoriTijekomUpita() { c_.OnWillExecute = nullptr; }

    // What showed when the first statement holding the text was sent (null: none was sent).
    void prati(const QString& dio) { kodUpita_.push_back({dio, QString()}); }
    QString kod(const QString& dio) const {
        for (const auto& [d, vidjeno] : kodUpita_)
            if (d == dio)
                return vidjeno;
        return {};
    }

    static QString vidljivi() {
        QStringList r;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<framework::TfrmProgress*>(w); p && p->isVisible())
                r << p->windowTitle() + ": " + p->Label1->text() +
                         (p->Progress->isVisible() ? " [traka]" : "") +
                         (p->Animacija->isVisible() ? " [animacija]" : "") +
                         (p->btnOdustani->isVisible() ? " [odustani]" : "");
        return r.join(" + ");
    }
    // The progress windows that still exist, shown or not.
    static int preostali() {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += qobject_cast<framework::TfrmProgress*>(w) ? 1 : 0;
        return n;
    }

    QStringList promjene;

private:
    ado::TADOConnection& c_;
    std::vector<std::pair<QString, QString>> kodUpita_;
};

// Presses "&Odustani" of the report writer's progress window once its bar has passed the given
// number of steps, as a user would while the page is written.
class OdustaniNakon {
public:
    explicit OdustaniNakon(int koraka) {
        QObject::connect(&t_, &QTimer::timeout, [koraka] {
            if (framework::frmProgress && framework::frmProgress->Progress->value() >= koraka)
                framework::frmProgress->btnOdustani->click();
        });
        t_.start(0);
    }

private:
    QTimer t_;
};

// The owner holds the headers locked while the program user's statements may wait 300 ms: the
// report's reading of them fails with the statement time-out.
class ZakljucanaZaglavlja {
public:
    ZakljucanaZaglavlja(ado::TADOConnection& korisnik, ado::TADOConnection& vlasnik, const QString& tablica)
        : k_(korisnik), v_(vlasnik) {
        v_.BeginTrans();
        v_.Execute("LOCK TABLE " + tablica + " IN ACCESS EXCLUSIVE MODE");
        k_.Execute("SET statement_timeout = '300ms'");
    }
    ~ZakljucanaZaglavlja() {
        k_.Execute("RESET statement_timeout");
        v_.RollbackTrans();
    }

private:
    ado::TADOConnection &k_, &v_;
};

class FiksturaAnaliza : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QTemporaryDir program;
    QString ro, centar, sjever, klasaGot, rkp, racuni, primka, ana, visa, kupac, ivo, eva, pica, hrana, sok,
        kruh, dostava, zZ, zK, zS;
    QString r1, r2, r3, r4, r5, r6, r7;

    ado::TADOConnection& vlasnik() { return testsupport::vlasnikVeze(conn); }
    QString id(const QString& sql) { return vlasnik().ExecuteScalar(sql + " RETURNING ID").toString(); }
    static QString q(const QString& s) { return "'" + s + "'"; }

    QString dokument(const QString& vrsta, int broj, const char* datum, const QString& placanja,
                     const QString& vrijednosti, double ukupno) {
        return id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                  "DokumentFakturiranjaID, "
                  "Broj, Datum, FakturiraID, IznosUkupnoPotrazuje, FisDatumVrijemeIzdavanja" +
                  (placanja.isEmpty() ? QString() : ", " + placanja) + ") VALUES (" + q(ro) + ", " +
                  q(centar) + ", " + q(vrsta) + ", " + QString::number(broj) + ", " + q(datum) + ", " +
                  q(ana) + ", " + QString::number(ukupno) + ", " + q(QString::fromLatin1(datum) + " 09:15") +
                  (vrijednosti.isEmpty() ? QString() : ", " + vrijednosti) + ")");
    }
    void stavka(const QString& z, const QString& roba, double iznos, double izlaz, double stopa,
                double nabavna) {
        vlasnik().Execute(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, IzlazniIznos, IzlaznaKolicina, "
            "PorezNaDodanuVrijednostPosto, IzlaznaNabavnaCijena, IzlaznaNabavnaCijenaIznos) VALUES (" +
            q(z) + ", " + q(roba) + ", " + QString::number(iznos) + ", " + QString::number(izlaz) + ", " +
            QString::number(stopa) + ", " + QString::number(nabavna) + ", " +
            QString::number(nabavna * izlaz) + ")");
    }
    void ulaz(const QString& z, const QString& roba, double kolicina, double nabavna, double prodajna) {
        vlasnik().Execute(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, UlaznaKolicina, UlaznaNabavnaCijena, "
            "UlaznaNabavnaCijenaIznos, ProdajniIznosSPDVom, PorezNaDodanuVrijednostPosto) VALUES (" +
            q(z) + ", " + q(roba) + ", " + QString::number(kolicina) + ", " + QString::number(nabavna) +
            ", " + QString::number(nabavna * kolicina) + ", " + QString::number(prodajna * kolicina) +
            ", 25)");
    }
    void status(const QString& z, const QString& s) {
        vlasnik().Execute("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = " + q(s) +
                          " WHERE ID = " + q(z));
    }
    QString statusID(const char* oznaka) {
        const QString postoji =
            vlasnik()
                .ExecuteScalar(QStringLiteral("SELECT ID FROM StatusiKnjizenja WHERE Oznaka = '%1' LIMIT 1")
                                   .arg(QLatin1String(oznaka)))
                .toString();
        return postoji.isEmpty()
                   ? id(QStringLiteral("INSERT INTO StatusiKnjizenja (Oznaka, Naziv) VALUES ('%1', '%1')")
                            .arg(QLatin1String(oznaka)))
                   : postoji;
    }

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        testsupport::oslobodiJedinstvenePodatke(conn);
        vlasnik().Execute("DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja; DELETE FROM "
                          "FakturiranjeStatusiBlagajne; DELETE FROM FakturiranjeDokumenti; DELETE FROM "
                          "FakturiranjeKlaseDokumenata; DELETE FROM POSPrinteri; UPDATE PostavkeOpce SET "
                          "IzvjestajZaglavlje = '<h1># I Vrsta #: # I Naziv #</h1># I Param #'");
        // The kuna until 2022 and the euro from 2023 are the home currencies a new installation ships.
        zZ = statusID("Z");
        zK = statusID("K");
        zS = statusID("S");
        ro =
            id("INSERT INTO RadneOrganizacije (Naziv, PorezniBroj, Adresa) VALUES ('Trgovina Dravik d.o.o.', "
               "'12345678903', 'Ilica 5')");
        centar = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, Prodaja, "
                    "UlicaIBroj, "
                    "Mjesto) VALUES (" +
                    q(ro) + ", 'Centar', 'C1', 1, 'Trg 1', 'Zagreb')");
        sjever = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, Prodaja) "
                    "VALUES (" +
                    q(ro) + ", 'Sjever', 'S1', 1)");
        klasaGot = id("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Gotovinski računi')");
        const QString klasaRacuni = id("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Računi')");
        const QString klasaPrimke = id("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Primke')");
        rkp = id(
            "INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, Izlazni, Potrazni, FiskalnaOznakaBlagajne, "
            "ProdajaPologBlagajneEUR) VALUES ('Računi krajnja potrošnja', " +
            q(klasaGot) + ", 1, 1, '1', 100)");
        racuni =
            id("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, Izlazni, Potrazni) VALUES ('Računi', " +
               q(klasaRacuni) + ", 1, 1)");
        primka = id("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, Ulazni, Dugovni) VALUES ('Primka', " +
                    q(klasaPrimke) + ", 1, 1)");
        ana = id("INSERT INTO FakturiranjeDjelatnici (Oznaka, Naziv, Ime) VALUES ('1', 'Ana Anić', 'Ana')");
        visa = vlasnik().ExecuteScalar("SELECT ID FROM FakturiranjeKartice WHERE Naziv = 'Visa'").toString();
        kupac = id("INSERT INTO PoslovniPartneri (Naziv1, Mjesto, Adresa) VALUES ('Kupac d.o.o.', 'Zagreb', "
                   "'Ilica 1')");
        ivo = id("INSERT INTO MjestaTroska (RadnaOrganizacijaID, Naziv, OIB, KupacID) VALUES (" + q(ro) +
                 ", 'Ivo Ivić', '11111111111', " + q(kupac) + ")");
        eva = id("INSERT INTO MjestaTroska (RadnaOrganizacijaID, Naziv, OIB, KupacID) VALUES (" + q(ro) +
                 ", 'Eva Ević', '22222222222', " + q(kupac) + ")");
        pica = id("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('K1', 'Pića')");
        hrana = id("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('K2', 'Hrana')");
        sok = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, BarCode, KlasifikatorID, Roba) VALUES ('Sok', "
                 "'S1', "
                 "'3850001', " +
                 q(pica) + ", 1)");
        kruh = id(
            "INSERT INTO FakturiranjeRoba (Naziv, Oznaka, KlasifikatorID, Proizvod) VALUES ('Kruh', 'K2', " +
            q(hrana) + ", 1)");
        dostava = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, Usluga) VALUES ('Dostava', 'D1', 1)");

        const QString p = dokument(primka, 1, "2026-03-01", {}, {}, 0);
        ulaz(p, sok, 20, 5, 25);
        ulaz(p, kruh, 50, 0.8, 2.5);
        r1 = dokument(rkp, 1, "2026-03-10", "Gotovina", "50", 50);
        stavka(r1, sok, 40, 2, 25, 5);
        stavka(r1, kruh, 10, 4, 5, 0.8);
        r2 = dokument(rkp, 2, "2026-03-10", "Kartice, KarticaID, NagradaKartice", "30, " + q(visa) + ", 2",
                      30);
        stavka(r2, sok, 30, 1, 25, 5);
        r3 = dokument(rkp, 3, "2026-03-10", "Cekovi", "20", 20);
        stavka(r3, kruh, 20, 8, 5, 0.8);
        r4 = dokument(rkp, 4, "2026-03-10", "Kredit, PoslovniPartnerID, MjestoTroskaID",
                      "15, " + q(kupac) + ", " + q(ivo), 15);
        stavka(r4, sok, 15, 1, 25, 5);
        r5 = dokument(rkp, 5, "2026-03-10", "Gotovina", "-12.5", -12.5);
        stavka(r5, sok, -12.5, -1, 25, 5);
        r6 = dokument(rkp, 6, "2026-03-11", "Kredit, PoslovniPartnerID, MjestoTroskaID",
                      "25, " + q(kupac) + ", " + q(eva), 25);
        stavka(r6, sok, 25, 1, 25, 5);
        r7 = dokument(rkp, 7, "2026-03-11", "Gotovina", "8", 8);
        stavka(r7, kruh, 5, 2, 5, 0.8);
        stavka(r7, dostava, 3, 1, 25, 0);
        for (const QString& z : {r1, r2, r4, r6, r7, p})
            status(z, zZ);
        status(r3, zK);
        status(r5, zS);

        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        QDir(program.path()).mkdir("izvjestaji");
        env.programFolder = program.path() + "/";
        env.userName = "ana";
        env.connection = &conn;
        env.currentEntityId = [this] { return "{" + ro.toUpper() + "}"; };
    }

    // The user's report file as the report writer left it.
    QString izvjestaj(bool txt = false) const {
        QFile f(framework::izvjestaj::reportEnvironment().reportFile(txt));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        return framework::izvjestaj::fromCp1250(f.readAll());
    }
};
