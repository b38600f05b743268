#pragma once

// The older fixture of the general-ledger report tests, on a made-up chart written by SQL (the
// suites moved onto the shipped chart use FiksturaPocetnogPlana.h): one year (2026) of an entity's vouchers,
// written by a program user made by KreirajKorisnika with the general ledger's access right,
// with matched and open items, two cost centres and a partner invoiced in a foreign currency.
// Every report test works its expected figures by hand from this table:
//
//  voucher          date        account           partner  cost centre  debit    credit   notes
//  TEM 90           20.12.2025  91200 Kupci       Alfa                  200,00            (before the period)
//                               97500 Prihodi              Prodaja               200,00
//  TEM 1            15.01.2026  91200 Kupci       Alfa                1.000,00            IRA, due 14.02.2026
//                               97500 Prihodi              Prodaja             1.000,00
//  IZV 1            10.02.2026  91000 Žiro račun                        600,00
//                               91200 Kupci       Alfa                           600,00   closes TEM 1 by
//                               600,00
//  TEM 2            05.03.2026  94000 Troškovi             Uprava       400,00
//                               91400 Pretporez                         100,00
//                               92200 Dobavljači  Beta                           500,00   URA, due 04.04.2026
//  IZV 2            01.04.2026  92200 Dobavljači  Beta                  500,00            closes TEM 2 wholly
//                               91000 Žiro račun                                 500,00
//  TEM 3            10.06.2026  91200 Kupci       Gama                  750,00            IRA in USD at 0,75,
//  due 10.07.2026
//                               97500 Prihodi              Uprava                750,00
//  TEM 4            30.09.2026  94000 Troškovi             Prodaja      250,00
//                               91000 Žiro račun                                 250,00
//  IZV 3            20.11.2026  91000 Žiro račun                        300,00
//                               91200 Kupci       Gama                           300,00   open (no link)
//
// Accounts (new chart; old numbers in brackets): 91000 Žiro račun [9100] kind "Sintetički",
// 91200 Kupci [9120] and 92200 Dobavljači [9220] "Analitički", 91400 Pretporez [9140]
// "Sintetički" described "PDV", 94000 Troškovi [9400] and 97500 Prihodi [9750] "Mjesto troška".
// USD exchange rates: 0,90 from 1.1.2026, 0,80 from 1.11.2026 (middle rates 0,91 and 0,81).
// The user's display period starts on 1.1.2025; the new chart applies from 1.1.2016.

#include "framework/ShellHooks.h"
#include "framework/report/Cp1250.h"
#include "framework/report/ReportEnvironment.h"
#include "framework/report/ReportWriter.h"
#include "ledger/izvjestaji/Izvjestaj.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/RazdobljeKnjizenja.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace izvjestajitest {

using ledger::izvjestaji::Filteri;

inline QString sql(const QString& s) {
    return "'" + QString(s).replace("'", "''") + "'";
}

// The report tests' program user: made by KreirajKorisnika, a member of the program users'
// group only, with the general ledger's rights and those of the master data it keeps.
struct Knjigovoda {
    QString ime = "izvj_knjigovoda_" + QString::number(QCoreApplication::applicationPid());
    std::unique_ptr<ado::TADOConnection> veza;

    ado::TADOConnection& conn() {
        if (!veza) {
            ado::TADOConnection& vlasnik = testsupport::connOwner();
            vlasnik.Execute("SELECT KreirajKorisnika(" + sql(ime) + ", 'Izvj-26')");
            testsupport::connSuperuser().Execute("GRANT welmo_program TO \"" + ime + "\"");
            // The bookkeeper's job: the general ledger's writes, the entity, chart and kinds (the
            // important master data) and the partners (the shared registers).
            for (const char* pravo : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
                testsupport::dajPravoModulaKorisniku(ime, QStringLiteral("Financijsko knjigovodstvo"),
                                                     QString::fromLatin1(pravo));
            for (const char* pravo : {"VazniMaticniIFiskalniPodaci", "MaticniPodaci"})
                testsupport::dajOpcePravoKorisniku(ime, QString::fromLatin1(pravo));
            ado::ConnectionParams p = testsupport::suiteParams();
            p.User = ime;
            p.Password = "Izvj-26";
            veza = std::make_unique<ado::TADOConnection>();
            veza->Open(p);
        }
        return *veza;
    }
};

inline Knjigovoda& knjigovoda() {
    static Knjigovoda k;
    return k;
}

class Fikstura : public ::testing::Test {
protected:
    ado::TADOConnection& conn = knjigovoda().conn();
    QTemporaryDir program;
    QString ro, alfa, beta, gama, uprava, prodaja, tem, izv, usd;
    QString k91000, k91200, k92200, k91400, k94000, k97500;
    QString racun1, uplata1, racunBeta, placanjeBeta, racunGama, uplataGama;
    testsupport::ScriptedDialogs dialogs;
    // The report viewers a test opened, as the program's main window would hold them.
    std::vector<std::unique_ptr<QWidget>> prozori;

    QString id(const QString& s) { return conn.ExecuteScalar(s + " RETURNING ID").toString(); }
    QString skalar(const QString& s) { return conn.ExecuteScalar(s).toString(); }

    QString vrsta(const QString& naziv) {
        QString v = skalar("SELECT ID FROM VrsteKonta WHERE Naziv = " + sql(naziv) + " LIMIT 1");
        return v.isEmpty() ? id("INSERT INTO VrsteKonta (Naziv) VALUES (" + sql(naziv) + ")") : v;
    }
    QString konto(const QString& broj, const QString& stari, const QString& naziv, const QString& vrstaKonta,
                  const QString& opis = {}) {
        conn.Execute("DELETE FROM KontniPlan WHERE Konto = " + sql(broj));
        QString opisID = "NULL";
        if (!opis.isEmpty()) {
            opisID = skalar("SELECT ID FROM OpisiKonta WHERE Naziv = " + sql(opis) + " LIMIT 1");
            if (opisID.isEmpty())
                opisID = id("INSERT INTO OpisiKonta (Naziv) VALUES (" + sql(opis) + ")");
            opisID = sql(opisID);
        }
        return id("INSERT INTO KontniPlan (Konto, KontoStari, Naziv, VrstaKontaID, OpisKontaID) VALUES (" +
                  sql(broj) + ", " + sql(stari) + ", " + sql(naziv) + ", " + sql(vrsta(vrstaKonta)) + ", " +
                  opisID + ")");
    }
    QString temeljnica(const QString& dokument, int broj, const QString& datum) {
        return id("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, Broj) "
                  "VALUES (" +
                  sql(ro) + ", " + sql(dokument) + ", " + sql(datum) + ", " + QString::number(broj) + ")");
    }
    QString stavka(const QString& zaglavlje, int rb, const QString& kontoID, const QString& partner,
                   const QString& mjesto, const QString& opis, const QString& d, const QString& p) {
        auto ili = [](const QString& x) { return x.isEmpty() ? QString("NULL") : sql(x); };
        return id("INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, "
                  "MjestoTroskaID, Opis, Dugovni, Potrazni) VALUES (" +
                  sql(zaglavlje) + ", " + QString::number(rb) + ", " + sql(kontoID) + ", " + ili(partner) +
                  ", " + ili(mjesto) + ", " + sql(opis) + ", " + d + ", " + p + ")");
    }
    void zatvori(const QString& s1, const QString& s2, const QString& dug, const QString& pot) {
        conn.Execute("SELECT sp_Zatvori_Stavku(" + sql(s1) + "::uuid, " + sql(s2) + "::uuid, " + dug + ", " +
                     pot + ")");
    }

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        dialogs.allowUnscriptedNotices(true);
        framework::shellHooks().connMain = &conn;
        testsupport::postaviRazdobljeKnjizenja(conn);
        ado::TADOConnection& vlasnik = testsupport::connOwner();
        // The administrator who clears the earlier tests' vouchers is held to his own period, which
        // the program's first run opened on the current year.
        testsupport::postaviRazdobljeKnjizenja(vlasnik);
        vlasnik.Execute("UPDATE FinancijskoZaglavlja SET StatusID = NULL");
        vlasnik.Execute(
            "DELETE FROM FinancijskoR2Veze; DELETE FROM FinancijskoVeze; DELETE FROM FinancijskoURA; "
            "DELETE FROM FinancijskoIRA; DELETE FROM FakturiranjeFinancijsko; DELETE FROM "
            "FinancijskoStavke; DELETE FROM FinancijskoZaglavlja");
        vlasnik.Execute("UPDATE PostavkeOpce SET IzvjestajZaglavlje = '<h1># I Vrsta #: # I Naziv #</h1># I "
                        "Param #', DatumAktiviranjaNovogKontnogPlana = '2016-01-01'");
        if (vlasnik.ExecuteScalar("SELECT count(*) FROM PostavkeOpce").toInt() == 0)
            vlasnik.Execute(
                "INSERT INTO PostavkeOpce (IzvjestajZaglavlje, DatumAktiviranjaNovogKontnogPlana) "
                "VALUES ('<h1># I Vrsta #: # I Naziv #</h1># I Param #', '2016-01-01')");
        // The home currency: the euro over the whole period.
        if (vlasnik
                .ExecuteScalar(
                    "SELECT count(*) FROM ValuteTecajevi WHERE OdDatuma <= '2025-01-01' AND DoDatuma "
                    ">= '2026-12-31'")
                .toInt() == 0) {
            const QString eur =
                vlasnik
                    .ExecuteScalar(
                        "INSERT INTO Valute (Naziv, TroslovnaOznaka) VALUES ('Euro', 'EUR') RETURNING ID")
                    .toString();
            vlasnik.Execute("INSERT INTO ValuteTecajevi (ValutaID, OdDatuma, DoDatuma) VALUES (" + sql(eur) +
                            ", '2023-01-01', '2099-12-31')");
        }
        const QString suf = QString::number(QCoreApplication::applicationPid()) + "-" +
                            QString::number(QDateTime::currentMSecsSinceEpoch() % 100000);
        ro = id("INSERT INTO RadneOrganizacije (Naziv) VALUES (" + sql("Izvještaji d.o.o. " + suf) + ")");
        alfa = id("INSERT INTO PoslovniPartneri (Naziv1, Mjesto, EMail) VALUES (" + sql("Alfa " + suf) +
                  ", 'Zagreb', 'alfa@primjer.hr')");
        beta =
            id("INSERT INTO PoslovniPartneri (Naziv1, Mjesto) VALUES (" + sql("Beta " + suf) + ", 'Split')");
        gama = id("INSERT INTO PoslovniPartneri (Naziv1, Mjesto) VALUES (" + sql("Gama " + suf) + ", 'Beč')");
        uprava = id("INSERT INTO MjestaTroska (RadnaOrganizacijaID, Oznaka, Naziv) VALUES (" + sql(ro) +
                    ", '01', 'Uprava')");
        prodaja = id("INSERT INTO MjestaTroska (RadnaOrganizacijaID, Oznaka, Naziv) VALUES (" + sql(ro) +
                     ", '02', 'Prodaja')");
        const QString tip =
            id("INSERT INTO TipoviDokumenataKnjizenja (Naziv) VALUES (" + sql("Temeljnica " + suf) + ")");
        tem = id("INSERT INTO FinancijskoDokumentiKnjizenja (Naziv, KratkiNaziv, TipDokumentaKnjizenjaID) "
                 "VALUES (" +
                 sql("Temeljnica " + suf) + ", 'TEM', " + sql(tip) + ")");
        izv = id("INSERT INTO FinancijskoDokumentiKnjizenja (Naziv, KratkiNaziv, TipDokumentaKnjizenjaID) "
                 "VALUES (" +
                 sql("Izvod " + suf) + ", 'IZV', " + sql(tip) + ")");
        usd = vlasnik.ExecuteScalar("SELECT ID FROM Valute WHERE TroslovnaOznaka = 'USD' LIMIT 1").toString();
        if (usd.isEmpty())
            usd = vlasnik
                      .ExecuteScalar("INSERT INTO Valute (Naziv, TroslovnaOznaka) VALUES ('Američki dolar', "
                                     "'USD') RETURNING ID")
                      .toString();
        vlasnik.Execute("DELETE FROM FakturiranjeTecajevi WHERE ValutaID = " + sql(usd));
        vlasnik.Execute(
            "INSERT INTO FakturiranjeValute (ID, Oznaka, Naziv) SELECT " + sql(usd) +
            ", 'USD', 'Američki dolar' WHERE NOT EXISTS (SELECT 1 FROM FakturiranjeValute WHERE ID = " +
            sql(usd) + ")");
        vlasnik.Execute("INSERT INTO FakturiranjeTecajevi (ValutaID, Datum, Tecaj, SrednjiTecaj) VALUES (" +
                        sql(usd) + ", '2026-01-01', 0.90, 0.91), (" + sql(usd) +
                        ", '2026-11-01', 0.80, 0.81)");

        k91000 = konto("91000", "9100", "Žiro račun", "Sintetički");
        k91200 = konto("91200", "9120", "Kupci", "Analitički");
        k92200 = konto("92200", "9220", "Dobavljači", "Analitički");
        k91400 = konto("91400", "9140", "Pretporez", "Sintetički", "PDV");
        k94000 = konto("94000", "9400", "Troškovi", "Mjesto troška");
        k97500 = konto("97500", "9750", "Prihodi", "Mjesto troška");

        QString z = temeljnica(tem, 90, "2025-12-20");
        stavka(z, 1, k91200, alfa, {}, "Račun 90", "200", "0");
        stavka(z, 2, k97500, {}, prodaja, "Prihod 90", "0", "200");
        z = temeljnica(tem, 1, "2026-01-15");
        racun1 = stavka(z, 1, k91200, alfa, {}, "Račun 1", "1000", "0");
        stavka(z, 2, k97500, {}, prodaja, "Prihod 1", "0", "1000");
        conn.Execute("INSERT INTO FinancijskoIRA (StavkaID, DatumDokumenta, DatumValute) VALUES (" +
                     sql(racun1) + ", '2026-01-15', '2026-02-14')");
        z = temeljnica(izv, 1, "2026-02-10");
        stavka(z, 1, k91000, {}, {}, "Priljev", "600", "0");
        uplata1 = stavka(z, 2, k91200, alfa, {}, "Uplata Alfa", "0", "600");
        z = temeljnica(tem, 2, "2026-03-05");
        stavka(z, 1, k94000, {}, uprava, "Usluga", "400", "0");
        stavka(z, 2, k91400, {}, {}, "Pretporez", "100", "0");
        racunBeta = stavka(z, 3, k92200, beta, {}, "Račun Beta", "0", "500");
        conn.Execute("INSERT INTO FinancijskoURA (StavkaID, DatumDokumenta, DatumValute) VALUES (" +
                     sql(racunBeta) + ", '2026-03-05', '2026-04-04')");
        z = temeljnica(izv, 2, "2026-04-01");
        placanjeBeta = stavka(z, 1, k92200, beta, {}, "Plaćanje Beta", "500", "0");
        stavka(z, 2, k91000, {}, {}, "Odljev", "0", "500");
        z = temeljnica(tem, 3, "2026-06-10");
        racunGama = stavka(z, 1, k91200, gama, {}, "Račun Gama", "750", "0");
        stavka(z, 2, k97500, {}, uprava, "Prihod Gama", "0", "750");
        conn.Execute(
            "INSERT INTO FinancijskoIRA (StavkaID, DatumDokumenta, DatumValute, ValutaID, IznosTecaja, "
            "IznosUValuti) VALUES (" +
            sql(racunGama) + ", '2026-06-10', '2026-07-10', " + sql(usd) + ", 0.75, 1000)");
        z = temeljnica(tem, 4, "2026-09-30");
        stavka(z, 1, k94000, {}, prodaja, "Najam", "250", "0");
        stavka(z, 2, k91000, {}, {}, "Odljev najma", "0", "250");
        z = temeljnica(izv, 3, "2026-11-20");
        stavka(z, 1, k91000, {}, {}, "Priljev Gama", "300", "0");
        uplataGama = stavka(z, 2, k91200, gama, {}, "Uplata Gama", "0", "300");
        zatvori(racun1, uplata1, "0", "600");
        zatvori(racunBeta, placanjeBeta, "500", "0");

        framework::ReportEnvironment& env = framework::reportEnvironment();
        QDir(program.path()).mkdir("izvjestaji");
        env.programFolder = program.path() + "/";
        env.userName = "knjigovoda";
        env.connection = &conn;
        env.currentEntityId = [this] { return ro; };
        env.openMdiForm = [this](QWidget* w) { prozori.emplace_back(w); };
    }

    // Balanced vouchers on the edges of 2026 beside the fixture's, and another entity's voucher
    // in the period; the report tests work their figures from this table and the one above:
    //
    //  voucher  date                 entity  account      partner  debit    credit
    //  TEM 91   31.12.2025 23:59:59  ours    91200 Kupci  Alfa     10,00             (before)
    //                                        97500 Prihodi                  10,00
    //  TEM 92   01.01.2026 00:00     ours    91200 Kupci  Alfa     1,00              (first day)
    //                                        97500 Prihodi                  1,00
    //  TEM 93   01.07.2026           ours    91200 Kupci  Gama     -100,00           (storno)
    //                                        97500 Prihodi                  -100,00
    //  TEM 94   31.12.2026 23:59:59  ours    91000 Žiro račun      2,00              (last day)
    //                                        91200 Kupci  Gama              2,00
    //  TEM 95   01.01.2027 00:00     ours    91000 Žiro račun      3,00              (after)
    //                                        91200 Kupci  Gama              3,00
    //  TEM 1    05.05.2026           other   91200 Kupci  Alfa     55,00
    //                                        97500 Prihodi                  55,00
    void rubneTemeljnice() {
        struct Red {
            int broj;
            const char* datum;
            QString konto1, partner1, konto2, partner2;
            const char* iznos;
        } const redovi[] = {
            {91, "2025-12-31 23:59:59", k91200, alfa, k97500, {}, "10"},
            {92, "2026-01-01 00:00:00", k91200, alfa, k97500, {}, "1"},
            {93, "2026-07-01", k91200, gama, k97500, {}, "-100"},
            {94, "2026-12-31 23:59:59", k91000, {}, k91200, gama, "2"},
            {95, "2027-01-01 00:00:00", k91000, {}, k91200, gama, "3"},
        };
        for (const Red& r : redovi) {
            const QString z = temeljnica(tem, r.broj, r.datum);
            stavka(z, 1, r.konto1, r.partner1, {}, "Rub " + QString::number(r.broj), r.iznos, "0");
            stavka(z, 2, r.konto2, r.partner2, {}, "Rub " + QString::number(r.broj), "0", r.iznos);
        }
        const QString drugi = id("INSERT INTO RadneOrganizacije (Naziv) VALUES (" + sql("Druga " + ro) + ")");
        const QString z = id("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, "
                             "Datum, Broj) VALUES (" +
                             sql(drugi) + ", " + sql(tem) + ", '2026-05-05', 1)");
        stavka(z, 1, k91200, alfa, {}, "Druga tvrtka", "55", "0");
        stavka(z, 2, k97500, {}, {}, "Druga tvrtka", "0", "55");
    }

    // The filters' payment currency: the fixture's US dollar.
    void uDolarima(Filteri& f) const {
        f.ValutaID = usd;
        f.ValutaOznaka = "USD";
        f.ValutaNaziv = "Američki dolar";
    }

    // The filters of a report over 2026 for the fixture's entity.
    Filteri filteri() const {
        Filteri f;
        f.RadnaOrganizacijaID = ro;
        f.Od = QDate(2026, 1, 1);
        f.Do = QDate(2026, 12, 31);
        f.PrikazOdDatuma = QDate(2025, 1, 1);
        f.DatumNovogKontnogPlana = QDate(2016, 1, 1);
        f.DomacaValuta = "EUR";
        return f;
    }

    // The page a report writes, run without a form.
    QString stranica(ledger::izvjestaji::Izvjestaj& izv, const Filteri& f) {
        ledger::izvjestaji::Pokreni(conn, izv, f, nullptr);
        return procitaj();
    }
    static QString procitaj() {
        QFile d(framework::reportEnvironment().reportFile(false));
        EXPECT_TRUE(d.open(QIODevice::ReadOnly));
        return framework::fromCp1250(d.readAll());
    }
};

// The rows of a page's report table as the text of their cells joined by "|" (markup dropped),
// the head rows left out.
inline QStringList redovi(const QString& html) {
    QStringList r;
    const qsizetype t = html.indexOf("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">");
    static const QRegularExpression red("<tr>(.*?)</tr>", QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression celija("<t[dh][^>]*>(.*?)</t[dh]>",
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression oznake("<[^>]*>");
    for (auto m = red.globalMatch(html, t < 0 ? 0 : t); m.hasNext();) {
        const QString unutra = m.next().captured(1);
        if (unutra.contains("<th"))
            continue;
        QStringList c;
        for (auto n = celija.globalMatch(unutra); n.hasNext();)
            c << n.next().captured(1).remove(oznake).replace("&nbsp;", " ").trimmed();
        r << c.join("|");
    }
    return r;
}

} // namespace izvjestajitest
