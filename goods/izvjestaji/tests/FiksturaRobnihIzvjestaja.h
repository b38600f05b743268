#pragma once

// The goods reports' fixture, worked by hand (euro, 2026), played by the program's test user
// (made by KreirajKorisnika) with the rights of the stock module:
//
//  Entity "Boje d.o.o." with the units Skladište (S1) and Trgovina (T1, valued with VAT).
//  Goods: Boja (B1, goods and raw material, classifier K1), Razrjeđivač (R1, hazardous chemical,
//  0,5 kg a piece, chemical "Nitro razrjeđivač" GHS02), Prijevoz (P1, a service).
//  S1  2.1. Početno stanje 1   Boja 10 at 4,00 = 40,00 (sale value 125,00)
//  S1  5.2. Primke 1 (Dobavljač)  Boja 5 at 4,60 = 23,00 (sale 60,00, VAT 5,75, with VAT 28,75)
//                                 Razrjeđivač 10 at 2,00 = 20,00 (sale 30,00, VAT 5,00, 25,00)
//  S1 10.2. Izdatnice 1           Boja 3, cost 4,20 = 12,60, amount 37,50 at 25 %
//                                 Razrjeđivač 2, cost 2,00 = 4,00, amount 10,00
//  S1 20.2. Računi 2 (Kupac), discounts 10 % and 5 %: Razrjeđivač 4, cost 2,00 = 8,00,
//                                 amount 24,00 (net 24 × 0,9 × 0,95 = 20,52 = 16,42 + 4,10 VAT)
//  February at purchase price: Boja opens 10 / 40,00, in 5 / 23,00, out 3 / 12,60: 12 / 50,40;
//  Razrjeđivač in 10 / 20,00, out 6 / 12,00: 4 / 8,00. Documents: 43,00 debit, 24,60 credit.

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "goods/izvjestaji/Modul.h"
#include "goods/tests/IsporuceneVrste.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class FiksturaRobnihIzvjestaja : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QTemporaryDir program;
    testsupport::ScriptedDialogs seam;
    QString ro, s1, t1, ps, primke, izdatnice, racuni, boja, razrjedivac, prijevoz, dobavljac, kupac, k1;
    QString dPs, dPrimka, dIzdatnica, dRacun;

    ado::TADOConnection& vlasnik() { return testsupport::vlasnikVeze(conn); }
    QString id(const QString& sql) { return vlasnik().ExecuteScalar(sql + " RETURNING ID").toString(); }
    static QString q(const QString& s) { return "'" + s + "'"; }

    QString dokument(const QString& vrsta, int broj, const char* datum, const QString& partner = {},
                     const QString& jedinica = {}) {
        return id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                  "DokumentFakturiranjaID, Broj, Datum, PoslovniPartnerID, InsertTime) VALUES (" +
                  q(ro) + ", " + q(jedinica.isEmpty() ? s1 : jedinica) + ", " + q(vrsta) + ", " +
                  QString::number(broj) + ", " + q(datum) + ", " + (partner.isEmpty() ? "NULL" : q(partner)) +
                  ", " + q(QString::fromLatin1(datum) + " 08:00") + ")");
    }
    // An input line: quantity, purchase price, sale value with VAT, input VAT and value with VAT.
    void ulaz(const QString& z, int rb, const QString& roba, const char* naziv, double kol, double cijena,
              double prodajni, double pdv, double sPdv) {
        vlasnik().Execute(
            QString("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, "
                    "UlaznaKolicina, UlaznaCijena, UlaznaNabavnaCijena, UlaznaNabavnaCijenaIznos, "
                    "ProdajniIznosSPDVom, UlazniPDVIznos, UlazniIznosSPDVom, "
                    "PorezNaDodanuVrijednostPosto) VALUES (%1, %2, %3, '%4', %5, %6, %6, %7, %8, %9, "
                    "%10, 25)")
                .arg(q(z))
                .arg(rb)
                .arg(q(roba), QString::fromUtf8(naziv))
                .arg(kol)
                .arg(cijena)
                .arg(kol * cijena)
                .arg(prodajni)
                .arg(pdv)
                .arg(sPdv));
    }
    // An output line: quantity, purchase price, amount with VAT at 25 %.
    void izlaz(const QString& z, int rb, const QString& roba, const char* naziv, double kol, double cijena,
               double iznos) {
        vlasnik().Execute(
            QString("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, "
                    "IzlaznaKolicina, IzlaznaNabavnaCijena, IzlaznaNabavnaCijenaIznos, IzlazniIznos, "
                    "PorezNaDodanuVrijednostPosto) VALUES (%1, %2, %3, '%4', %5, %6, %7, %8, 25)")
                .arg(q(z))
                .arg(rb)
                .arg(q(roba), QString::fromUtf8(naziv))
                .arg(kol)
                .arg(cijena)
                .arg(kol * cijena)
                .arg(iznos));
    }

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        testsupport::oslobodiJedinstvenePodatke(conn);
        vlasnik().Execute("DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja; "
                          "DELETE FROM FakturiranjeRobaKemikalije; UPDATE PostavkeOpce SET "
                          "IzvjestajZaglavlje = '<h1># I Vrsta #: # I Naziv #</h1># I Param #'");
        // The home currencies and their periods are the shipped ones.
        ro = id("INSERT INTO RadneOrganizacije (Naziv, Mjesto, Adresa) VALUES ('Boje d.o.o.', 'Split', "
                "'Obala 3')");
        s1 = id(
            QString::fromUtf8("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) "
                              "VALUES (") +
            q(ro) + QString::fromUtf8(", 'Skladište', 'S1')"));
        t1 = id(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, PoCijeniSaPDVom) "
            "VALUES (" +
            q(ro) + ", 'Trgovina', 'T1', 1)");
        // The kinds as a new installation ships them (put back as shipped before each test): the
        // opening stock and the receipts of debit input, the issue notes and invoices of credit output.
        zapamtiIsporuceneVrste();
        vratiIsporuceneVrste();
        const auto vrsta = [](const char* naziv, const char* oznaka, const char* klasa) {
            return isporucenaVrsta(naziv, oznaka, klasa).remove('{').remove('}').toLower();
        };
        ps = vrsta("Početno stanje", "PS", "Primke");
        primke = vrsta("Primke", "PRI", "Primke");
        izdatnice = vrsta("Izdatnice", "I", "Izdatnice");
        racuni = vrsta("Računi", "R", "Računi");
        k1 = id("INSERT INTO FakturiranjeKlasifikatori (Oznaka, Naziv) VALUES ('K1', 'Boje')");
        const QString kg =
            isporuceniId("FakturiranjeJediniceMjere", "Oznaka = 'KG'").remove('{').remove('}').toLower();
        boja =
            id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, BarCode, KlasifikatorID, Roba, Repromaterijal) "
               "VALUES ('Boja', 'B1', '3850100', " +
               q(k1) + ", 1, 1)");
        razrjedivac = id(QString::fromUtf8("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, OpasnaKemikalija, "
                                           "KoeficijentPoJediniciMjere, MedjuodnosJedinicaMjereID) VALUES "
                                           "('Razrjeđivač', 'R1', 1, 0.5, ") +
                         q(kg) + ")");
        prijevoz = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, Usluga) VALUES ('Prijevoz', 'P1', 1)");
        vlasnik().Execute(
            QString::fromUtf8("INSERT INTO FakturiranjeRobaKemikalije (RobaID, NazivKemikalije, "
                              "ZnakOpasnostiKemikalije, ProizvodacOpasneKemikalije) VALUES (") +
            q(razrjedivac) + ", 'Nitro razrjeđivač', 'GHS02', 'Kemija d.d., Zagreb')");
        dobavljac = id(QString::fromUtf8("INSERT INTO PoslovniPartneri (Naziv1, Mjesto, Adresa) VALUES "
                                         "('Dobavljač d.d.', 'Zagreb', 'Ilica 9')"));
        kupac = id("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Kupac j.d.o.o.')");

        dPs = dokument(ps, 1, "2026-01-02");
        ulaz(dPs, 1, boja, "Boja", 10, 4, 125, 0, 0);
        dPrimka = dokument(primke, 1, "2026-02-05", dobavljac);
        ulaz(dPrimka, 1, boja, "Boja", 5, 4.6, 60, 5.75, 28.75);
        ulaz(dPrimka, 2, razrjedivac, "Razrjeđivač", 10, 2, 30, 5, 25);
        dIzdatnica = dokument(izdatnice, 1, "2026-02-10");
        izlaz(dIzdatnica, 1, boja, "Boja", 3, 4.2, 37.5);
        izlaz(dIzdatnica, 2, razrjedivac, "Razrjeđivač", 2, 2, 10);
        dRacun = dokument(racuni, 2, "2026-02-20", kupac);
        vlasnik().Execute("UPDATE FakturiranjeZaglavlja SET Popust1 = 10, Popust2 = 5 WHERE ID = " +
                          q(dRacun));
        izlaz(dRacun, 1, razrjedivac, "Razrjeđivač", 4, 2, 24);

        // Boja comes in two shades: received 3 white and 2 black, issued 1 white and 2 black.
        vlasnik().Execute("DELETE FROM FakturiranjeAtributi");
        const QString nijansa = id("INSERT INTO FakturiranjeAtributi (Naziv) VALUES ('Nijansa')");
        const QString bijela =
            id("INSERT INTO FakturiranjeAtributiStavke (ZaglavljeID, Vrijednost) VALUES (" + q(nijansa) +
               ", 'Bijela')");
        const QString crna = id("INSERT INTO FakturiranjeAtributiStavke (ZaglavljeID, Vrijednost) VALUES (" +
                                q(nijansa) + ", 'Crna')");
        vlasnik().Execute(
            "INSERT INTO FakturiranjeKlasifikatoriAtributi (KlasifikatorID, AtributID) VALUES (" + q(k1) +
            ", " + q(nijansa) + ")");
        const auto odjel = [&](const QString& z, const QString& vrijednost, int kolicina) {
            vlasnik().Execute(
                "INSERT INTO FakturiranjeStavkeAtributi (StavkaID, AtributID, AtributStavkaID, Kolicina) "
                "SELECT ID, " +
                q(nijansa) + ", " + q(vrijednost) + ", " + QString::number(kolicina) +
                " FROM FakturiranjeStavke WHERE ZaglavljeID = " + q(z) + " AND RobaID = " + q(boja));
        };
        odjel(dPrimka, bijela, 3);
        odjel(dPrimka, crna, 2);
        odjel(dIzdatnica, bijela, 1);
        odjel(dIzdatnica, crna, 2);

        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        QDir(program.path()).mkdir("izvjestaji");
        env.programFolder = program.path() + "/";
        env.userName = conn.ExecuteScalar("SELECT current_user").toString();
        env.connection = &conn;
        env.currentEntityId = [this] { return "{" + ro.toUpper() + "}"; };
        framework::shellHooks().connMain = &conn;
        goods::izvjestaji::registriraj(framework::FormRegistry::instance());
    }
    void TearDown() override {
        framework::FormRegistry::instance().clear();
        testsupport::postaviNeutralneKuke();
    }

    // A report dialog as the ribbon opens it, on a period.
    template <class T> std::unique_ptr<T> otvori(const char* forma, const char* modul, QDate od, QDate do_) {
        framework::FormArgs a;
        a.Modul = QString::fromUtf8(modul);
        std::unique_ptr<T> f(qobject_cast<T*>(
            framework::FormRegistry::instance().create(QString::fromLatin1(forma), nullptr, a)));
        EXPECT_TRUE(f);
        f->show();
        f->dtpOdDatuma->SetDate(od);
        f->dtpDoDatuma->SetDate(do_);
        return f;
    }

    // The user's report file as the report writer left it.
    QString izvjestaj() const {
        QFile f(framework::izvjestaj::reportEnvironment().reportFile(false));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        return framework::izvjestaj::fromCp1250(f.readAll());
    }

    // The rows of every attribute table of a card, cells by " | ".
    static QStringList tabliceAtributa(const QString& html) {
        QStringList t;
        auto m = QRegularExpression("<table style=\"border: 1px solid\"[^>]*>(.*?)</table>",
                                    QRegularExpression::DotMatchesEverythingOption)
                     .globalMatch(html);
        while (m.hasNext())
            t << redovi("<body>" + m.next().captured(1));
        return t;
    }
    // The text of every cell of each row after the table head, markup dropped.
    static QString redovi(const QString& html) {
        QStringList l;
        const qsizetype glava = html.lastIndexOf("</thead>");
        const QString tijelo = html.mid(glava < 0 ? html.indexOf("<body>") : glava);
        auto tr = QRegularExpression("<tr[^>]*>(.*?)</tr>", QRegularExpression::DotMatchesEverythingOption)
                      .globalMatch(tijelo);
        while (tr.hasNext()) {
            QStringList celije;
            auto td =
                QRegularExpression("<td[^>]*>(.*?)</td>", QRegularExpression::DotMatchesEverythingOption)
                    .globalMatch(tr.next().captured(1));
            while (td.hasNext())
                celije << td.next()
                              .captured(1)
                              .replace("&nbsp;", " ")
                              .replace("<br>", " ")
                              .remove(QRegularExpression("<[^>]*>"))
                              .simplified();
            l << celije.join(" | ").simplified();
        }
        return l.join("\n");
    }
};
