// Issue notes posted through the runs the stock screens call by name, by a program user: the
// purchase value on the purchase-value and transit accounts (method "Stari"), by goods with their
// own cost account, services and other goods (method "Novi"); amounts to the cent as worked by hand;
// the link, "K" and "A"; a second run and the other method post nothing again; incomplete rules; a
// note changed on another workstation while it is posted goes into its voucher as it stands then.
#include "ledger/automatsko/KnjizenjeIzdatnica.h"
#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "funkcije/KnjizenjeRobnihDokumenata.h"
#include "ledger/automatsko/Modul.h"
#include "ledger/automatsko/tests/KnjigovodjaAutomatskog.h"
#include "ledger/automatsko/tests/PrikazNapretka.h"
#include "testsupport/CekanjeZakljucavanja.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/RazdobljeKnjizenja.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QScopeGuard>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

QString skladistarIme() {
    return "skladistar_" + QString::number(QCoreApplication::applicationPid());
}

ado::TADOConnection& kaoSkladistar() {
    static std::unique_ptr<ado::TADOConnection> c = [] {
        testsupport::kreirajKorisnikaPrograma(skladistarIme(), QStringLiteral("Sklad-8"));
        // His job's rights: adding to the general ledger and changing it (a voucher's
        // items keep its header's totals), which posts the issue notes.
        for (const char* pravo : {"Dodavanje", "Izmjena"})
            testsupport::dajPravoModulaKorisniku(skladistarIme(), QStringLiteral("Financijsko knjigovodstvo"),
                                                 QString::fromLatin1(pravo));
        ado::ConnectionParams p = testsupport::suiteParams();
        p.User = skladistarIme();
        p.Password = QStringLiteral("Sklad-8");
        auto k = std::make_unique<ado::TADOConnection>();
        k->Open(p);
        return k;
    }();
    return *c;
}

class Izdatnice : public ::testing::Test {
protected:
    QString ro, pj, vrsta, partner, dokumentKnjizenja, roba, usluga, vlastita, vlastitiKonto;
    QStringList poruke;
    const QString suf = QString::number(QCoreApplication::applicationPid());

    QString konto(const QString& broj, const QString& vk) {
        return noviAdministratora("INSERT INTO KontniPlan (Konto, Naziv, VrstaKontaID) SELECT " +
                                  lit(broj + "-" + suf) + ", " + lit("Konto " + broj) +
                                  ", ID FROM VrsteKonta WHERE Naziv = " + lit(vk) + " LIMIT 1");
    }

    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(db());
        testsupport::postaviNeutralneKuke();
        // The suite's own user writes the vouchers a test starts from, as the ledger's bookkeeper, in
        // every year (given once); the chart, the entity, its unit and the kinds with their rules are
        // the administrator's.
        static const bool knjigovoda =
            (automatskotest::knjigovodja({"Dodavanje", "Izmjena"}, false, true), true);
        (void)knjigovoda;
        automatskotest::oslobodiProknjizene();
        testsupport::vlasnikVeze(db()).Execute(
            "DELETE FROM FakturiranjeFinancijsko; DELETE FROM FinancijskoIRA; DELETE FROM FinancijskoVeze; "
            "DELETE FROM FinancijskoStavke; DELETE FROM FinancijskoZaglavlja; DELETE FROM "
            "FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja; UPDATE FakturiranjeRoba SET "
            "KontoTroskaID = NULL, KontoID = NULL; DELETE FROM KontniPlan WHERE Konto LIKE '%-" +
            suf + "'");
        // The account kinds, sides and posting statuses a new installation ships.
        automatskotest::isporuceniSifrarnici({"Analitički", "Sintetički", "Mjesto troška"}, {"Z", "K"});
        const QString d = tekst("SELECT ID FROM Strane WHERE Naziv = 'Dugovna' LIMIT 1");
        const QString p = tekst("SELECT ID FROM Strane WHERE Naziv = 'Potražna' LIMIT 1");
        const QString nabavni = konto("4000", "Mjesto troška");
        const QString prijelazni = konto("6600", "Analitički");
        const QString uslugeKonto = konto("4200", "Sintetički");
        vlastitiKonto = konto("4100", "Sintetički");
        const QString mt =
            noviAdministratora("INSERT INTO MjestaTroska (Naziv) VALUES (" + lit("Skladište " + suf) + ")");
        ro = noviAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES (" +
                                lit("Skladište d.o.o. " + suf) + ")");
        pj = noviAdministratora(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, MjestoTroskaID) "
            "VALUES (" +
            lit(ro) + ", 'Skladište', 'SK', " + lit(mt) + ")");
        partner = novi("INSERT INTO PoslovniPartneri (Naziv1) VALUES (" + lit("Primatelj " + suf) + ")");
        dokumentKnjizenja =
            noviAdministratora("INSERT INTO FinancijskoDokumentiKnjizenja (Naziv) VALUES ('Izdatnice')");
        const QString klasa =
            noviAdministratora("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Izdatnice')");
        vrsta = noviAdministratora(
            "INSERT INTO FakturiranjeDokumenti (Naziv, Oznaka, KlasaID, KnjizenjeIzdatniceDokumentID, "
            "KnjizenjeIzdatniceNabavniIznosKontoID, KnjizenjeIzdatniceNabavniIznosStranaID, "
            "KnjizenjeIzdatnicePrijelazniKontoID, KnjizenjeIzdatnicePrijelazniKontoStranaID, "
            "KnjizenjeIzdatniceDobavljacNaPrijelazni, KnjizenjeIzdatniceUslugeKontoID, "
            "KnjizenjeIzdatniceUslugeStranaID) VALUES ('Izdatnica', 'IZD', " +
            lit(klasa) + ", " + lit(dokumentKnjizenja) + ", " + lit(nabavni) + ", " + lit(d) + ", " +
            lit(prijelazni) + ", " + lit(p) + ", 1, " + lit(uslugeKonto) + ", " + lit(d) + ")");
        roba = novi("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Vijak')");
        usluga = novi("INSERT INTO FakturiranjeRoba (Naziv, Usluga) VALUES ('Montaža', 1)");
        vlastita = novi("INSERT INTO FakturiranjeRoba (Naziv, KontoTroskaID) VALUES ('Gorivo', " +
                        lit(vlastitiKonto) + ")");

        auto& h = framework::shellHooks();
        h.connMain = &kaoSkladistar();
        framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& k) {
            return k == "ID" ? ro : QString();
        };
        framework::dokumentServisi().Korisnik = [] { return skladistarIme(); };
        framework::FormRegistry registar;
        ledger::automatsko::registriraj(registar);
    }
    void TearDown() override { testsupport::postaviNeutralneKuke(); }

    // A closed issue note with its lines: (goods, purchase value). The lines are written while it
    // is open, then it is closed, as the stock form does.
    QString izdatnica(int broj, const QString& datum, const QList<QPair<QString, QString>>& linije) {
        const QString z =
            novi(QStringLiteral("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, "
                                "DokumentFakturiranjaID, PoslovnaJedinicaID, PoslovniPartnerID, "
                                "Broj, Datum) VALUES (%1, %2, %3, %4, %5, '%6')")
                     .arg(lit(ro), lit(vrsta), lit(pj), lit(partner))
                     .arg(broj)
                     .arg(datum));
        int rb = 0;
        for (const auto& l : linije)
            testsupport::vlasnikVeze(db()).Execute(
                QStringLiteral("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, "
                               "IzlaznaKolicina, IzlaznaNabavnaCijenaIznos) VALUES (%1, %2, %3, 1, %4)")
                    .arg(lit(z))
                    .arg(++rb)
                    .arg(lit(l.first), l.second));
        db().Execute("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = (SELECT ID FROM StatusiKnjizenja "
                     "WHERE Oznaka = 'Z' LIMIT 1) WHERE ID = " +
                     lit(z));
        return z;
    }
    int pokreni(const char* rutina, const QString& z, const QDate& od, const QDate& doD,
                bool poruke = false) {
        return funkcije::RutineKnjizenja::instance().Pokreni(QString::fromLatin1(rutina),
                                                             {z, vrsta, poruke, od, doD});
    }
    // The receipt rules "Primke" of the kind with accounts of their own: purchase value 3100
    // (cost centre, debit), transit 6610 (analytic, credit), supplier on the transit line.
    void pravilaPrimki() {
        const QString d = tekst("SELECT ID FROM Strane WHERE Naziv = 'Dugovna' LIMIT 1");
        const QString p = tekst("SELECT ID FROM Strane WHERE Naziv = 'Potražna' LIMIT 1");
        const QString dokPrimki =
            noviAdministratora("INSERT INTO FinancijskoDokumentiKnjizenja (Naziv) VALUES ('Primke')");
        testsupport::connOwner().Execute(
            "UPDATE FakturiranjeDokumenti SET KnjizenjePrimkeDokumentID = " + lit(dokPrimki) +
            ", KnjizenjePrimkeNabavniIznosKontoID = " + lit(konto("3100", "Mjesto troška")) +
            ", KnjizenjePrimkeNabavniIznosStranaID = " + lit(d) + ", KnjizenjePrimkePrijelazniKontoID = " +
            lit(konto("6610", "Analitički")) + ", KnjizenjePrimkePrijelazniKontoStranaID = " + lit(p) +
            ", KnjizenjePrimkeDobavljacNaPrijelazni = 1 WHERE ID = " + lit(vrsta));
    }
    // "account debit credit partner? costcentre?" per item, then the voucher's number, status and the
    // document's status.
    QString temeljnica(const QString& z) {
        return tekst(
            "SELECT string_agg(split_part(k.Konto, '-', 1) || ' ' || s.Dugovni::numeric(19,2) || ' ' || "
            "s.Potrazni::numeric(19,2) || CASE WHEN s.PoslovniPartnerID IS NULL THEN '' ELSE ' P' END || "
            "CASE WHEN s.MjestoTroskaID IS NULL THEN '' ELSE ' MT' END, ', ' ORDER BY s.RedniBroj) || ' | ' "
            "|| t.Broj || ' ' || fs.Oznaka || ' ' || (SELECT sk.Oznaka FROM FakturiranjeZaglavlja d JOIN "
            "StatusiKnjizenja sk ON sk.ID = d.StatusKnjizenjaID WHERE d.ID = f.FakturiranjeZaglavljeID) "
            "FROM FakturiranjeFinancijsko f JOIN FinancijskoZaglavlja t ON t.ID = f.FinancijskoZaglavljeID "
            "JOIN FinancijskoStatusi fs ON fs.ID = t.StatusID JOIN FinancijskoStavke s ON s.ZaglavljeID = "
            "t.ID JOIN KontniPlan k ON k.ID = s.KontoID WHERE f.FakturiranjeZaglavljeID = " +
            lit(z) + " GROUP BY f.FakturiranjeZaglavljeID, t.Broj, fs.Oznaka");
    }
    // Another storekeeper's workstation, logged in as the same program user.
    static std::unique_ptr<ado::TADOConnection> drugaRadnaStanica() {
        auto c = std::make_unique<ado::TADOConnection>();
        c->Open(kaoSkladistar().Params());
        return c;
    }
    // Runs the step while the other workstation's transaction is open on `druga`, and commits that
    // transaction as soon as the storekeeper's connection waits on a lock (after 30 s at the
    // latest). Whether it waited.
    static bool potvrdiKadCeka(ado::TADOConnection& druga, const std::function<void()>& korak) {
        // Watched by the same user: another user's sessions show no wait.
        auto nadzor = drugaRadnaStanica();
        const QString pid = kaoSkladistar().ExecuteScalar("SELECT pg_backend_pid()").toString();
        return testsupport::pustiKadCeka(
                   *nadzor, "pid = " + pid, [&] { druga.CommitTrans(); }, korak) == 1;
    }
    // The note's posting status, with the number of its links and of the vouchers of the kind.
    QString stanje(const QString& z) {
        return tekst(
            "SELECT ISNULL(sk.Oznaka, '-') || ' ' || (SELECT count(*) FROM FakturiranjeFinancijsko f "
            "WHERE f.FakturiranjeZaglavljeID = z.ID) FROM FakturiranjeZaglavlja z LEFT JOIN "
            "StatusiKnjizenja sk ON sk.ID = z.StatusKnjizenjaID WHERE z.ID = " +
            lit(z));
    }
};

TEST_F(Izdatnice, ThePurchaseValueGoesOnThePurchaseValueAndTheTransitAccountOnce) {
    // 10.00 + 5.255 = 15.255, to the cent 15.26; an empty note gets two lines of 0.
    const QString a = izdatnica(1, "2026-03-02", {{roba, "10"}, {usluga, "5.255"}});
    const QString b = izdatnica(2, "2026-03-05", {});
    EXPECT_EQ(pokreni(funkcije::kKnjiziIzdatnice, {}, QDate(2026, 3, 1), QDate(2026, 3, 31)), 2);
    EXPECT_EQ(temeljnica(a), "4000 15.26 0.00 MT, 6600 0.00 15.26 P | 1 A K");
    EXPECT_EQ(temeljnica(b), "4000 0.00 0.00 MT, 6600 0.00 0.00 P | 2 A K");
    // Posted already: neither method posts them again.
    EXPECT_EQ(pokreni(funkcije::kKnjiziIzdatnice, {}, QDate(2026, 3, 1), QDate(2026, 3, 31)), 0);
    EXPECT_EQ(pokreni(funkcije::kKnjiziIzdatnicuUFinancijsko, {}, QDate(2026, 3, 1), QDate(2026, 3, 31)), 0);
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoZaglavlja"), "2");
}

// The items of a posted note take the ledger's own key (the table's default): version 7, the
// variant bits 10, the milliseconds of the run in their first 48 bits.
TEST_F(Izdatnice, ThePostedItemsTakeKeysOfTheRunsMilliseconds) {
    izdatnica(4, "2026-03-02", {{roba, "10"}});
    const QString sat = QStringLiteral("SELECT floor(extract(epoch FROM clock_timestamp()) * 1000)::bigint");
    const qint64 prije = tekst(sat).toLongLong();
    EXPECT_EQ(pokreni(funkcije::kKnjiziIzdatnice, {}, QDate(2026, 3, 1), QDate(2026, 3, 31)), 1);
    const qint64 poslije = tekst(sat).toLongLong();
    const QStringList kljucevi =
        tekst("SELECT string_agg(ID::text, ' ' ORDER BY RedniBroj) FROM FinancijskoStavke")
            .split(' ', Qt::SkipEmptyParts);
    // One pair: the purchase value and the transit account.
    ASSERT_EQ(kljucevi.size(), 2);
    for (const QString& kljuc : kljucevi) {
        SCOPED_TRACE(kljuc.toStdString());
        ASSERT_EQ(kljuc.size(), 36);
        EXPECT_EQ(kljuc[14], QChar('7'));
        EXPECT_TRUE(QStringLiteral("89ab").contains(kljuc[19]));
        const qint64 ms = QString(kljuc.left(8) + kljuc.mid(9, 4)).toLongLong(nullptr, 16);
        EXPECT_GE(ms, prije);
        EXPECT_LE(ms, poslije);
    }
}

TEST_F(Izdatnice, ByGoodsOwnCostAccountsAndServicesTakeOneLineOtherGoodsTheirPair) {
    // Two lines of the same goods (10.00 and 5.00) are one pair of 15.00; the fuel 7.40 on its own
    // account, the service 2.60 on the services account, both on the services side.
    const QString z =
        izdatnica(3, "2026-03-09", {{roba, "10"}, {vlastita, "7.4"}, {roba, "5"}, {usluga, "2.6"}});
    EXPECT_EQ(pokreni(funkcije::kKnjiziIzdatnicuUFinancijsko, z, QDate(2026, 3, 9), QDate(2026, 3, 9)), 1);
    const QString t = temeljnica(z);
    for (const char* dio : {"4000 15.00 0.00 MT", "6600 0.00 15.00 P", "4100 7.40 0.00", "4200 2.60 0.00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(dio))) << t.toStdString() << " / " << dio;
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoStavke"), "4");
    EXPECT_TRUE(t.endsWith("| 1 A K")) << t.toStdString();
}

TEST_F(Izdatnice, IncompleteRulesPostNothingAndSayWhy) {
    izdatnica(4, "2026-03-10", {{roba, "10"}});
    const QString bezVrste = noviAdministratora("INSERT INTO KontniPlan (Konto, Naziv) VALUES (" +
                                                lit("4999-" + suf) + ", 'Bez vrste')");
    const QString potrazna =
        tekst("SELECT KnjizenjeIzdatnicePrijelazniKontoStranaID FROM FakturiranjeDokumenti "
              "WHERE ID = " +
              lit(vrsta));
    const QString nabavni = tekst(
        "SELECT KnjizenjeIzdatniceNabavniIznosKontoID FROM FakturiranjeDokumenti WHERE ID = " + lit(vrsta));
    struct Slucaj {
        QString izmjena, vracanje;
        const char* poruka;
    } slucajevi[] = {
        {"KnjizenjeIzdatnicePrijelazniKontoStranaID = NULL",
         "KnjizenjeIzdatnicePrijelazniKontoStranaID = " + lit(potrazna),
         "Obrada izdatnica.\r\nZa dokument Izdatnica\r\nnisu definirana pravila knjiženja.\r\nMatični podaci "
         "-> "
         "Dokumenti"},
        {"KnjizenjeIzdatniceNabavniIznosKontoID = " + lit(bezVrste),
         "KnjizenjeIzdatniceNabavniIznosKontoID = " + lit(nabavni),
         "Za sva konta nisu definirane vrste konta."},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.izmjena.toStdString());
        testsupport::connOwner().Execute("UPDATE FakturiranjeDokumenti SET " + s.izmjena +
                                         " WHERE ID = " + lit(vrsta));
        ledger::automatsko::OkruzenjeKnjizenja o{kaoSkladistar(),    ro, skladistarIme(),
                                                 QDate(2026, 3, 10), {}, {}};
        QStringList javljeno;
        o.Poruka = [&javljeno](const QString& t) { javljeno << t; };
        ledger::automatsko::KnjizenjeIzdatnica k(o);
        EXPECT_EQ(k.KnjiziIzdatnice({}, vrsta, true, QDate(2026, 3, 1), QDate(2026, 3, 31)), 0);
        EXPECT_EQ(javljeno, QStringList{QString::fromUtf8(s.poruka)});
        EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoZaglavlja"), "0");
        testsupport::connOwner().Execute("UPDATE FakturiranjeDokumenti SET " + s.vracanje +
                                         " WHERE ID = " + lit(vrsta));
    }
    // Complete again: the note is posted.
    EXPECT_EQ(pokreni(funkcije::kKnjiziIzdatnice, {}, QDate(2026, 3, 1), QDate(2026, 3, 31)), 1);
}

// Receipts by the rules "Primke": the purchase value on both accounts of the receipt rules, the
// supplier on the transit line with the text of its delivery document; a receipt without status
// is not posted.
TEST_F(Izdatnice, AReceiptPostsItsPurchaseValueWithTheSuppliersDeliveryDocument) {
    pravilaPrimki();
    // The supplier's delivery note: the incoming document kind a new installation ships.
    QString otpremnica = tekst("SELECT ID FROM FakturiranjeUlazniDokumenti WHERE Naziv = 'Otpremnica'");
    if (otpremnica.isEmpty())
        otpremnica = noviAdministratora(
            "INSERT INTO FakturiranjeUlazniDokumenti (Naziv, Oznaka) VALUES ('Otpremnica', 'OTP')");
    const QString z = izdatnica(5, "2026-03-12", {});
    db().Execute("UPDATE FakturiranjeZaglavlja SET UlazniDokumentID = " + lit(otpremnica) +
                 ", UlazniDokumentDatum = '2026-03-11', UlazniDokumentBroj = '77/3' WHERE ID = " + lit(z));
    // 20.00 + 4.125 = 24.125, to the cent 24.13.
    testsupport::vlasnikVeze(db()).Execute(
        "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, UlaznaKolicina, "
        "UlaznaNabavnaCijenaIznos) VALUES (" +
        lit(z) + ", 1, " + lit(roba) + ", 1, 20), (" + lit(z) + ", 2, " + lit(roba) + ", 1, 4.125)");
    const QString bezStatusa = izdatnica(6, "2026-03-12", {{roba, "5"}});
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = NULL WHERE ID = " + lit(bezStatusa));
    EXPECT_EQ(pokreni(funkcije::kKnjiziPrimkeUFinancijsko, {}, QDate(2026, 3, 1), QDate(2026, 3, 31)), 1);
    EXPECT_EQ(temeljnica(z), "3100 24.13 0.00 MT, 6610 0.00 24.13 P | 1 A K");
    EXPECT_EQ(tekst("SELECT string_agg(ISNULL(Opis, ''), ' | ' ORDER BY RedniBroj) FROM FinancijskoStavke"),
              "SK/IZD/" + QLocale().toString(QDate(2026, 3, 12), QLocale::ShortFormat) + "/5 | OTP/" +
                  QLocale().toString(QDate(2026, 3, 11), QLocale::ShortFormat) + "/77/3");
    EXPECT_EQ(tekst("SELECT count(*) FROM FakturiranjeFinancijsko WHERE FakturiranjeZaglavljeID = " +
                    lit(bezStatusa)),
              "0");
}

// A kind with only the receipt rules (the issue notes' transit account empty) posts its receipts
// on the receipt rules' own transit account.
TEST_F(Izdatnice, AReceiptUsesTheTransitAccountOfItsOwnRules) {
    pravilaPrimki();
    testsupport::connOwner().Execute(
        "UPDATE FakturiranjeDokumenti SET KnjizenjeIzdatnicePrijelazniKontoID = NULL, "
        "KnjizenjeIzdatnicePrijelazniKontoStranaID = NULL WHERE ID = " +
        lit(vrsta));
    const QString z = izdatnica(7, "2026-03-12", {});
    testsupport::vlasnikVeze(db()).Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, "
                                           "UlaznaKolicina, UlaznaNabavnaCijenaIznos) VALUES (" +
                                           lit(z) + ", 1, " + lit(roba) + ", 1, 20)");
    EXPECT_EQ(pokreni(funkcije::kKnjiziPrimkeUFinancijsko, {}, QDate(2026, 3, 1), QDate(2026, 3, 31)), 1);
    EXPECT_EQ(temeljnica(z), "3100 20.00 0.00 MT, 6610 0.00 20.00 P | 1 A K");
}

// The rule messages of both routines and both methods: the first empty column of the rules record
// decides; only the kinds of the purchase-value and transit accounts name the chart of accounts.
TEST_F(Izdatnice, EachRoutineSaysWhichRulesAreMissing) {
    pravilaPrimki();
    izdatnica(8, "2026-03-10", {{roba, "10"}});
    const QString bezVrste = noviAdministratora("INSERT INTO KontniPlan (Konto, Naziv) VALUES (" +
                                                lit("4998-" + suf) + ", 'Bez vrste')");
    const QString izdatnicaPravila = "Obrada izdatnica.\r\nZa dokument Izdatnica\r\nnisu definirana pravila "
                                     "knjiženja.\r\nMatični podaci -> Dokumenti";
    const QString primkePravila = "Obrada primki.\r\nNisu definirana pravila knjiženja.\r\nMatični podaci -> "
                                  "Dokumenti";
    const QString vrste = "Za sva konta nisu definirane vrste konta.";
    struct Slucaj {
        const char* rutina;
        QString stupac;
        QString vrijednost;
        QString poruka;
    } slucajevi[] = {
        // the services account without kind: the services slot's columns come first
        {funkcije::kKnjiziIzdatnicuUFinancijsko, "KnjizenjeIzdatniceUslugeKontoID", lit(bezVrste),
         izdatnicaPravila},
        {funkcije::kKnjiziIzdatnicuUFinancijsko, "KnjizenjeIzdatniceUslugeStranaID", "NULL",
         izdatnicaPravila},
        {funkcije::kKnjiziIzdatnicuUFinancijsko, "KnjizenjeIzdatniceNabavniIznosKontoID", lit(bezVrste),
         vrste},
        {funkcije::kKnjiziIzdatnice, "KnjizenjeIzdatnicePrijelazniKontoID", lit(bezVrste), vrste},
        {funkcije::kKnjiziPrimkeUFinancijsko, "KnjizenjePrimkeNabavniIznosStranaID", "NULL", primkePravila},
        {funkcije::kKnjiziPrimkeUFinancijsko, "KnjizenjePrimkeDokumentID", "NULL", primkePravila},
        {funkcije::kKnjiziPrimkeUFinancijsko, "KnjizenjePrimkePrijelazniKontoID", lit(bezVrste), vrste},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE((QString::fromLatin1(s.rutina) + " " + s.stupac).toStdString());
        const QString staro =
            tekst("SELECT " + s.stupac + "::text FROM FakturiranjeDokumenti WHERE ID = " + lit(vrsta));
        testsupport::connOwner().Execute("UPDATE FakturiranjeDokumenti SET " + s.stupac + " = " +
                                         s.vrijednost + " WHERE ID = " + lit(vrsta));
        testsupport::ScriptedDialogs seam;
        seam.allowUnscriptedNotices(true);
        EXPECT_EQ(pokreni(s.rutina, {}, QDate(2026, 3, 1), QDate(2026, 3, 31), true), 0);
        ASSERT_EQ(seam.shown().size(), 1);
        EXPECT_EQ(seam.shown().first().text, s.poruka);
        EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoZaglavlja"), "0");
        testsupport::connOwner().Execute("UPDATE FakturiranjeDokumenti SET " + s.stupac + " = " + lit(staro) +
                                         " WHERE ID = " + lit(vrsta));
    }
}

// A note whose goods' own cost account is not posted to is refused and named; the other notes of
// the period are posted, and the refused one is posted by a later run once the account is mended.
TEST_F(Izdatnice, OneFaultyNoteKeepsOnlyItselfBack) {
    testsupport::connOwner().Execute("UPDATE KontniPlan SET NijeOsnovniKonto = 1 WHERE ID = " +
                                     lit(vlastitiKonto));
    const QString a = izdatnica(1, "2026-03-02", {{roba, "10"}});
    const QString b = izdatnica(2, "2026-03-05", {{vlastita, "7.40"}});
    const QString c = izdatnica(3, "2026-03-07", {{roba, "2.50"}});
    testsupport::ScriptedDialogs seam;
    seam.allowUnscriptedNotices(true);
    EXPECT_EQ(
        pokreni(funkcije::kKnjiziIzdatnicuUFinancijsko, {}, QDate(2026, 3, 1), QDate(2026, 3, 31), true), 2);
    ASSERT_EQ(seam.shown().size(), 1);
    EXPECT_EQ(seam.shown().first().text,
              "Obrada izdatnica.\r\nDokument br. 2 nije proknjižen:\r\nKonto 4100-" + suf +
                  " nije osnovni konto (sintetički je) i na njega se ne knjiži.");
    EXPECT_EQ(temeljnica(a), "4000 10.00 0.00 MT, 6600 0.00 10.00 P | 1 A K");
    EXPECT_EQ(temeljnica(c), "4000 2.50 0.00 MT, 6600 0.00 2.50 P | 3 A K");
    EXPECT_EQ(
        tekst("SELECT sk.Oznaka || ' ' || (SELECT count(*) FROM FakturiranjeFinancijsko f WHERE "
              "f.FakturiranjeZaglavljeID = z.ID) FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja sk ON "
              "sk.ID = z.StatusKnjizenjaID WHERE z.ID = " +
              lit(b)),
        "Z 0");
    testsupport::connOwner().Execute("UPDATE KontniPlan SET NijeOsnovniKonto = 0 WHERE ID = " +
                                     lit(vlastitiKonto));
    EXPECT_EQ(pokreni(funkcije::kKnjiziIzdatnicuUFinancijsko, {}, QDate(2026, 3, 1), QDate(2026, 3, 31)), 1);
    EXPECT_EQ(temeljnica(b), "4100 7.40 0.00 | 4 A K");
}

// A voucher number another workstation holds reserved is not given again: the run's numbers
// continue after it.
TEST_F(Izdatnice, NumbersReservedByAnotherWorkstationAreNotGivenAgain) {
    auto druga = testsupport::newConnection();
    const QString kljuc = "'financijskozaglavlja.broj|' || " + lit(ro) + "::uuid::text || '|' || " +
                          lit(dokumentKnjizenja) + "::uuid::text || '||2026'";
    // The other workstation's numbering routine hands out number 2 (its counting query says so).
    EXPECT_EQ(druga->ExecuteScalar("SELECT FunkcijeSljedeciBroj(" + kljuc + ", 'SELECT 2')").toInt(), 2);
    const QString a = izdatnica(1, "2026-03-02", {{roba, "1"}});
    const QString b = izdatnica(2, "2026-03-03", {{roba, "2"}});
    EXPECT_EQ(pokreni(funkcije::kKnjiziIzdatnice, {}, QDate(2026, 3, 1), QDate(2026, 3, 31)), 2);
    EXPECT_TRUE(temeljnica(a).endsWith("| 3 A K")) << temeljnica(a).toStdString();
    EXPECT_TRUE(temeljnica(b).endsWith("| 4 A K")) << temeljnica(b).toStdString();
}

// A run over the New Year numbers each voucher in the year of its date: the January note follows
// the three vouchers of the kind already written in January (4), not the December one (2, which
// January holds already).
TEST_F(Izdatnice, ARunOverTheNewYearNumbersEachVoucherInItsOwnYear) {
    for (int broj = 1; broj <= 3; ++broj)
        novi(QStringLiteral("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, "
                            "Datum, Broj) VALUES (%1, %2, '2027-01-02', %3)")
                 .arg(lit(ro), lit(dokumentKnjizenja))
                 .arg(broj));
    const QString prosinac = izdatnica(7, "2026-12-30", {{roba, "3"}});
    const QString sijecanj = izdatnica(1, "2027-01-04", {{roba, "4"}});
    EXPECT_EQ(pokreni(funkcije::kKnjiziIzdatnice, {}, QDate(2026, 12, 1), QDate(2027, 1, 31)), 2);
    EXPECT_EQ(temeljnica(prosinac), "4000 3.00 0.00 MT, 6600 0.00 3.00 P | 1 A K");
    EXPECT_EQ(temeljnica(sijecanj), "4000 4.00 0.00 MT, 6600 0.00 4.00 P | 4 A K");
    // The next run of January goes on after it.
    const QString drugi = izdatnica(2, "2027-01-05", {{roba, "5"}});
    EXPECT_EQ(pokreni(funkcije::kKnjiziIzdatnice, {}, QDate(2026, 12, 1), QDate(2027, 1, 31)), 1);
    EXPECT_EQ(temeljnica(drugi), "4000 5.00 0.00 MT, 6600 0.00 5.00 P | 5 A K");
    EXPECT_EQ(tekst("SELECT count(*) FROM (SELECT year(Datum), Broj FROM FinancijskoZaglavlja GROUP BY 1, 2 "
                    "HAVING count(*) > 1) x"),
              "0");
}

// By goods, a goods' own cost account takes the services slot's kind: the services account is not
// analytic, so the line carries no partner although the cost account itself is analytic.
TEST_F(Izdatnice, AnOwnCostAccountTakesTheKindOfTheServicesSlot) {
    testsupport::connOwner().Execute(
        "UPDATE KontniPlan SET VrstaKontaID = (SELECT ID FROM VrsteKonta WHERE Naziv = 'Analitički' "
        "LIMIT 1) WHERE ID = " +
        lit(vlastitiKonto));
    const QString z = izdatnica(9, "2026-03-09", {{vlastita, "7.4"}});
    EXPECT_EQ(pokreni(funkcije::kKnjiziIzdatnicuUFinancijsko, z, QDate(2026, 3, 9), QDate(2026, 3, 9)), 1);
    EXPECT_EQ(temeljnica(z), "4100 7.40 0.00 | 1 A K");
    EXPECT_EQ(tekst("SELECT (DugovniOtvoren::numeric(19,2))::text FROM FinancijskoStavke"), "0.00");
}

// A period run shows the progress window "Obrada izdatnica" with a label per note (at its end the
// second note's), and closes it; one note alone shows none.

TEST_F(Izdatnice, APeriodRunShowsItsProgress) {
    izdatnica(1, "2026-03-02", {{roba, "1"}});
    izdatnica(2, "2026-03-03", {{roba, "2"}});
    PrikazNapretka n;
    qApp->installEventFilter(&n);
    EXPECT_EQ(pokreni(funkcije::kKnjiziIzdatnice, {}, QDate(2026, 3, 1), QDate(2026, 3, 31)), 2);
    qApp->removeEventFilter(&n);
    EXPECT_EQ(n.koraci, QStringList{"Obrada izdatnica / Izdatnica br. 2 (2) - Primatelj " + suf});
    EXPECT_TRUE(n.sviZatvoreni());
    // One note alone: no progress window.
    const QString z = izdatnica(3, "2026-03-04", {{roba, "3"}});
    qApp->installEventFilter(&n);
    EXPECT_EQ(pokreni(funkcije::kKnjiziIzdatnice, z, QDate(2026, 3, 4), QDate(2026, 3, 4)), 1);
    qApp->removeEventFilter(&n);
    EXPECT_EQ(n.koraci.size(), 1);
    EXPECT_TRUE(n.sviZatvoreni());
}

// Two storekeepers post the same period at once: every note gets exactly one voucher, and the
// voucher numbers do not repeat.
TEST_F(Izdatnice, TwoUsersPostingOnePeriodAtOncePostEachNoteOnce) {
    for (int i = 1; i <= 30; ++i)
        izdatnica(i, QStringLiteral("2026-03-%1").arg(1 + i % 28, 2, 10, QChar('0')),
                  {{roba, QString::number(i)}});
    ado::TADOConnection& prva = kaoSkladistar();
    ado::ConnectionParams p = prva.Params();
    ado::TADOConnection druga;
    druga.Open(p);
    int n1 = 0, n2 = 0;
    auto posao = [this](ado::TADOConnection& c, int& n) {
        ledger::automatsko::OkruzenjeKnjizenja o{c, ro, skladistarIme(), QDate(2026, 4, 1), {}, {}};
        ledger::automatsko::KnjizenjeIzdatnica k(o);
        n = k.KnjiziIzdatnice({}, vrsta, false, QDate(2026, 3, 1), QDate(2026, 3, 31));
    };
    std::thread t1([&] { posao(prva, n1); });
    std::thread t2([&] { posao(druga, n2); });
    t1.join();
    t2.join();
    EXPECT_EQ(n1 + n2, 30);
    EXPECT_EQ(
        tekst(
            "SELECT count(*) || ' ' || count(DISTINCT FakturiranjeZaglavljeID) FROM FakturiranjeFinancijsko"),
        "30 30");
    EXPECT_EQ(
        tekst("SELECT count(*) || ' ' || count(DISTINCT Broj) || ' ' || max(Broj) FROM FinancijskoZaglavlja"),
        "30 30 30");
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoStavke"), "60");
}

// A line saved on another workstation into an open issue note at the instant the note is posted:
// the posting waits for that line and its voucher holds it, 10.00 + 2.50 = 12.50 on both accounts
// (the note is never marked posted with a voucher that lacks a line it holds).
TEST_F(Izdatnice, ALineSavedOnAnotherWorkstationWhileTheNoteIsPostedIsInItsVoucher) {
    const QString z = izdatnica(1, "2026-03-02", {{roba, "10"}});
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = NULL WHERE ID = " + lit(z));
    auto druga = drugaRadnaStanica();
    druga->BeginTrans();
    druga->Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, IzlaznaKolicina, "
                   "IzlaznaNabavnaCijenaIznos) VALUES (" +
                   lit(z) + ", 2, " + lit(roba) + ", 1, 2.50)");
    int n = 0;
    EXPECT_TRUE(potvrdiKadCeka(
        *druga, [&] { n = pokreni(funkcije::kKnjiziIzdatnice, z, QDate(2026, 3, 2), QDate(2026, 3, 2)); }));
    EXPECT_EQ(n, 1);
    EXPECT_EQ(temeljnica(z), "4000 12.50 0.00 MT, 6600 0.00 12.50 P | 1 A K");
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoZaglavlja"), "1");
}

// A period run lists its notes first; before the first one is posted another workstation adds a
// line of 2.50 to the open note 1 (10.00) and generates a charge document from the closed note 2
// (7.00), which marks it processed ("O"). Note 1 is posted as it stands then, 12.50 on both
// accounts; note 2 is no longer one to post: no voucher, it stays "O".
TEST_F(Izdatnice, ANoteChangedAfterThePeriodRunListedItIsPostedAsItStandsOrNotAtAll) {
    automatskotest::isporuceniSifrarnici({}, {"O"});
    const QString otvorena = izdatnica(1, "2026-03-02", {{roba, "10"}});
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = NULL WHERE ID = " + lit(otvorena));
    const QString obradjena = izdatnica(2, "2026-03-03", {{roba, "7"}});
    auto druga = drugaRadnaStanica();
    bool promijenjeno = false;
    kaoSkladistar().OnWillExecute = [&](const QString& sql) {
        if (promijenjeno || !sql.contains("pg_advisory_xact_lock") ||
            !sql.contains("fakturiranjefinancijsko|"))
            return;
        promijenjeno = true;
        druga->Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, IzlaznaKolicina, "
                       "IzlaznaNabavnaCijenaIznos) VALUES (" +
                       lit(otvorena) + ", 2, " + lit(roba) + ", 1, 2.50)");
        // The generation marks its source processed with the document it writes (here the owner).
        testsupport::vlasnikVeze(db()).Execute(
            "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = (SELECT ID FROM StatusiKnjizenja "
            "WHERE Oznaka = 'O' LIMIT 1) WHERE ID = " +
            lit(obradjena));
    };
    const auto makni = qScopeGuard([] { kaoSkladistar().OnWillExecute = nullptr; });
    EXPECT_EQ(pokreni(funkcije::kKnjiziIzdatnice, {}, QDate(2026, 3, 1), QDate(2026, 3, 31)), 1);
    EXPECT_TRUE(promijenjeno);
    EXPECT_EQ(temeljnica(otvorena), "4000 12.50 0.00 MT, 6600 0.00 12.50 P | 1 A K");
    EXPECT_EQ(stanje(obradjena), "O 0");
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoZaglavlja"), "1");
}

// A run killed while writing the fourth note's items: the three notes before are posted whole
// (voucher, both lines, link, "K" and "A"), the rest untouched; the next run posts the rest with
// the numbers that follow.
TEST_F(Izdatnice, ARunKilledInTheMiddleLeavesEveryNotePostedWholeOrUntouched) {
    for (int i = 1; i <= 6; ++i)
        izdatnica(i, QStringLiteral("2026-03-0%1").arg(i), {{roba, "10"}});
    const ado::ConnectionParams p = kaoSkladistar().Params();
    fflush(nullptr);
    const pid_t dijete = fork();
    ASSERT_GE(dijete, 0);
    if (dijete == 0) {
        ado::TADOConnection c;
        c.Open(p);
        int stavki = 0;
        c.OnWillExecute = [&stavki](const QString& sql) {
            if (sql.startsWith("INSERT INTO FinancijskoStavke") && ++stavki == 7)
                ::kill(::getpid(), SIGKILL);
        };
        ledger::automatsko::OkruzenjeKnjizenja o{c, ro, skladistarIme(), QDate(2026, 4, 1), {}, {}};
        ledger::automatsko::KnjizenjeIzdatnica k(o);
        k.KnjiziIzdatnice({}, vrsta, false, QDate(2026, 3, 1), QDate(2026, 3, 31));
        _exit(0);
    }
    int status = 0;
    waitpid(dijete, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(
        tekst(
            "SELECT string_agg(x, ',' ORDER BY b) FROM (SELECT z.Broj AS b, sk.Oznaka || ':' || "
            "count(DISTINCT "
            "f.ID) || ':' || count(DISTINCT s.ID) || ':' || ISNULL(max(fs.Oznaka), '-') AS x FROM "
            "FakturiranjeZaglavlja z JOIN StatusiKnjizenja sk ON sk.ID = z.StatusKnjizenjaID LEFT JOIN "
            "FakturiranjeFinancijsko f ON f.FakturiranjeZaglavljeID = z.ID LEFT JOIN FinancijskoZaglavlja t "
            "ON t.ID = f.FinancijskoZaglavljeID LEFT JOIN FinancijskoStatusi fs ON fs.ID = t.StatusID LEFT "
            "JOIN FinancijskoStavke s ON s.ZaglavljeID = t.ID GROUP BY z.ID, z.Broj, sk.Oznaka) y"),
        "K:1:2:A,K:1:2:A,K:1:2:A,Z:0:0:-,Z:0:0:-,Z:0:0:-");
    EXPECT_EQ(tekst("SELECT count(*) FROM FinancijskoZaglavlja"), "3");
    EXPECT_EQ(pokreni(funkcije::kKnjiziIzdatnice, {}, QDate(2026, 3, 1), QDate(2026, 3, 31)), 3);
    EXPECT_EQ(tekst("SELECT string_agg(Broj::text, ',' ORDER BY Broj) FROM FinancijskoZaglavlja"),
              "1,2,3,4,5,6");
}

} // namespace
