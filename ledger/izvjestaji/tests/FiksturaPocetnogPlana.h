#pragma once

// The ledger reports' year 2026 on the chart, voucher kinds and currencies a new installation
// ships, kept as the bookkeeper keeps it: the accounts kept by cost centre the shipped chart lacks
// added in the chart window, the dollar's rates typed into the rates' registry, every voucher typed
// into the journal window, the invoices' due dates and the dollar invoice's currency typed into the
// VAT book's dialog opened from the customer's or supplier's item, the payments matched by the
// journal's matching routine. The bookkeeper is the program user of FiksturaIzvjestaja.h. Every
// report test works its expected figures by hand from this table:
//
//  voucher     date        account  partner  cost centre  debit     credit    notes
//  TEM 1/2025  20.12.2025  1200     Alfa                  200,00              (before the period)
//                          7511              Prodaja                 200,00
//  TEM 1       15.01.2026  1200     Alfa                1.000,00              IRA, due 14.02.2026
//                          7511              Prodaja               1.000,00
//  BI 1        10.02.2026  1000                           600,00
//                          1200     Alfa                             600,00   closes TEM 1 by 600,00
//  TEM 2       05.03.2026  4191              Uprava       400,00
//                          1400                           100,00
//                          2200     Beta                             500,00   URA, due 04.04.2026
//  BI 2        01.04.2026  2200     Beta                  500,00              closes TEM 2 wholly
//                          1000                                      500,00
//  TEM 3       10.06.2026  1200     Gama                  750,00              IRA of 1.000,00 USD at
//                          7511              Uprava                  750,00   0,75, due 10.07.2026
//  TEM 4       30.09.2026  4191              Prodaja      250,00
//                          1000                                      250,00
//  BI 3        20.11.2026  1000                           300,00
//                          1200     Gama                             300,00   open (no link)
//
// Accounts: 1000 Transakcijski račun, 1200 Kupci u zemlji, 1400 Pretporez 25%, 2200 Dobavljači u
// zemlji (shipped), 4191 Troškovi po mjestima troška, 7511 Prihodi po mjestima troška (added).
// The shipped chart keeps 1000, 1200, 2200 and 1400 (customers and suppliers "Analitički", the bank
// and the input VAT "Sintetički", the input VAT described "PDV"); 4191 and 7511 are added of the
// kind "Mjesto troška". US dollar rates: 0,90 from 1.1.2026, 0,80 from 1.11.2026 (middle rates
// 0,91 and 0,81). The user's display period starts on 1.1.2025; the new chart applies from 1.1.2016.

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/TDBEdit.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "ledger/Registri.h"
#include "ledger/TfrmFinancijskoKontniPlan.h"
#include "ledger/izvjestaji/tests/FiksturaIzvjestaja.h"
#include "ledger/knjizenje/Zatvaranje.h"
#include "ledger/knjizenje/tests/UnosTemeljnice.h"
#include "ledger/pdv/Modul.h"
#include "ledger/pdv/Okruzenje.h"
#include "ledger/pdv/tests/OtvaranjeKnjige.h"
#include "masterdata/Sifarnici.h"
#include "masterdata/TfrmMaticniPoslovniPartneriDodaj.h"
#include "platform/ado/TADOQuery.h"

#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

// A page's rows as text in a failed comparison.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace izvjestajitest {

using knjizenjetest::StavkaTemeljnice;

// The due date (days after the document's date; the proposed date erased when negative), currency, amount in
// that currency and rate typed into the VAT book's row of an invoice item (currency empty: the
// home currency).
struct RedakKnjige {
    int dana;
    QString valuta = {};
    QString iznosUValuti = {};
    QString tecaj = {};
};

class FiksturaPlana : public ::testing::Test {
protected:
    ado::TADOConnection& conn = knjigovoda().conn();
    QTemporaryDir program;
    QString ro, alfa, beta, gama, uprava, prodaja, tem, bi, usd;
    QString k1000, k1200, k2200, k1400, k4191, k7511;
    QString racun1, uplata1, racunBeta, placanjeBeta, racunGama, uplataGama;
    testsupport::ScriptedDialogs dialogs;
    // The report viewers a test opened, as the program's main window would hold them.
    std::vector<std::unique_ptr<QWidget>> prozori;

    QString id(const QString& s) { return conn.ExecuteScalar(s + " RETURNING ID").toString(); }
    QString skalar(const QString& s) { return conn.ExecuteScalar(s).toString(); }
    QString kontoID(const QString& broj) {
        return skalar("SELECT ID FROM KontniPlan WHERE Konto = " + sql(broj));
    }

    // An account the shipped chart lacks, added in the chart window ("+", number, name, kind and
    // side, old number when given, save) unless an earlier test added it; its ID.
    QString dodajKonto(const QString& broj, const QString& naziv, const QString& vrsta, const QString& tip,
                       const QString& stari = {}) {
        QString k = kontoID(broj);
        if (!k.isEmpty())
            return k;
        ledger::TfrmFinancijskoKontniPlan f(nullptr, "Financijsko knjigovodstvo");
        f.RunCreate();
        f.show();
        EXPECT_TRUE(f.qMain->Active()) << dialogs.lastText().toStdString();
        f.dbnCommand->Button(framework::nbInsert)->click();
        f.qMain->FieldByName("Konto").SetAsString(broj);
        f.qMain->FieldByName("Naziv").SetAsString(naziv);
        f.qMain->FieldByName("VrstaKontaID")
            .SetAsString(skalar("SELECT ID FROM VrsteKonta WHERE Naziv = " + sql(vrsta)));
        f.qMain->FieldByName("TipKontaID")
            .SetAsString(skalar("SELECT ID FROM TipoviKonta WHERE Naziv = " + sql(tip)));
        if (!stari.isEmpty())
            f.qMain->FieldByName("KontoStari").SetAsString(stari);
        f.dbnPC->Button(framework::nbPost)->click();
        EXPECT_EQ(f.qMain->State(), ado::dsBrowse) << dialogs.lastText().toStdString();
        k = kontoID(broj);
        EXPECT_FALSE(k.isEmpty()) << broj.toStdString() << ": " << dialogs.lastText().toStdString();
        return k;
    }

    // A partner added through the partners' quick-add dialog as a window's "+" opens it (first
    // name line, place and e-mail typed, confirmed); its ID.
    QString partner(const QString& naziv, const QString& mjesto, const QString& email = {}) {
        dialogs.onShownDialog([&](QDialog& d) {
            auto* p = dynamic_cast<masterdata::TfrmMaticniPoslovniPartneriDodaj*>(&d);
            ASSERT_NE(p, nullptr);
            framework::Guard([&] {
                p->qMain->FieldByName("Naziv1").SetAsString(naziv);
                p->qMain->FieldByName("Mjesto").SetAsString(mjesto);
                if (!email.isEmpty())
                    p->qMain->FieldByName("EMail").SetAsString(email);
            });
            p->btnPotvrdi->click();
        });
        const std::optional<masterdata::NoviPoslovniPartner> novi =
            masterdata::DodajPoslovnogPartnera(nullptr);
        EXPECT_TRUE(novi) << naziv.toStdString() << ": " << dialogs.lastText().toStdString();
        return novi ? QUuid(novi->id).toString(QUuid::WithoutBraces) : QString();
    }

    // A cost centre of the entity typed into its register ("Profitni centri / mjesta troška":
    // "+", name and code, save); its ID.
    QString mjestoTroska(const QString& entitet, const QString& oznaka, const QString& naziv) {
        ledger::TfrmFinancijskoMjestaTroska f(nullptr, "Financijsko knjigovodstvo", entitet);
        f.RunCreate();
        f.show();
        EXPECT_TRUE(f.qMain->Active()) << dialogs.lastText().toStdString();
        f.dbnCommand->Button(framework::nbInsert)->click();
        f.qMain->FieldByName("Naziv").SetAsString(naziv);
        if (!oznaka.isEmpty())
            f.qMain->FieldByName("Oznaka").SetAsString(oznaka);
        f.dbnPC->Button(framework::nbPost)->click();
        EXPECT_EQ(f.qMain->State(), ado::dsBrowse) << dialogs.lastText().toStdString();
        return skalar("SELECT ID FROM MjestaTroska WHERE RadnaOrganizacijaID = " + sql(entitet) +
                      " AND Naziv = " + sql(naziv));
    }

    // The old chart's numbers of the shipped accounts (account, old number), typed into their cards
    // in the chart window as a company that kept the old chart does.
    void stariBrojevi(const std::vector<std::pair<QString, QString>>& brojevi) {
        ledger::TfrmFinancijskoKontniPlan f(nullptr, "Financijsko knjigovodstvo");
        f.RunCreate();
        f.show();
        ASSERT_TRUE(f.qMain->Active()) << dialogs.lastText().toStdString();
        for (const auto& [broj, stari] : brojevi) {
            ASSERT_TRUE(f.qMain->Locate("Konto", broj, {})) << broj.toStdString();
            f.dbnCommand->Button(framework::nbEdit)->click();
            f.qMain->FieldByName("KontoStari").SetAsString(stari);
            f.dbnPC->Button(framework::nbPost)->click();
            ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << dialogs.lastText().toStdString();
        }
    }

    // A field of a shipped account's card changed in the chart window (an empty value clears it).
    void naKarticiKonta(const QString& broj, const QString& polje, const QString& vrijednost) {
        ledger::TfrmFinancijskoKontniPlan f(nullptr, "Financijsko knjigovodstvo");
        f.RunCreate();
        f.show();
        ASSERT_TRUE(f.qMain->Active()) << dialogs.lastText().toStdString();
        ASSERT_TRUE(f.qMain->Locate("Konto", broj, {})) << broj.toStdString();
        f.dbnCommand->Button(framework::nbEdit)->click();
        framework::Guard([&] {
            if (vrijednost.isEmpty())
                f.qMain->FieldByName(polje).Clear();
            else
                f.qMain->FieldByName(polje).SetAsString(vrijednost);
        });
        f.dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << dialogs.lastText().toStdString();
    }

    // A field of a voucher kind changed in the ledger's register of voucher kinds
    // ("Financijsko knjigovodstvo - Dokumenti"; an empty value clears it).
    void uRegistruDokumenata(const QString& dokument, const QString& polje, const QString& vrijednost) {
        masterdata::TfrmSifarnik f(nullptr, "Financijsko knjigovodstvo", ledger::OpisDokumenata());
        f.RunCreate();
        f.show();
        ASSERT_TRUE(f.qMain->Active()) << dialogs.lastText().toStdString();
        ASSERT_TRUE(f.qMain->Locate("ID", dokument, {}));
        f.dbnCommand->Button(framework::nbEdit)->click();
        framework::Guard([&] {
            if (vrijednost.isEmpty())
                f.qMain->FieldByName(polje).Clear();
            else
                f.qMain->FieldByName(polje).SetAsString(vrijednost);
        });
        f.dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << dialogs.lastText().toStdString();
    }

    // A rate of the currency typed into the rates' registry ("Tečajevi") unless it is there.
    void tecaj(const QString& valuta, const QDate& dan, double prodajni, double srednji) {
        if (skalar("SELECT count(*) FROM FakturiranjeTecajevi WHERE ValutaID = " + sql(valuta) +
                   " AND Datum::date = " + sql(dan.toString(Qt::ISODate)))
                .toInt() > 0)
            return;
        masterdata::TfrmSifarnik f(nullptr, QString(),
                                   *masterdata::NadjiSifarnik("TfrmFakturiranjeTecajevi"));
        f.RunCreate();
        f.show();
        ASSERT_TRUE(f.qMain->Active()) << dialogs.lastText().toStdString();
        f.dbnCommand->Button(framework::nbInsert)->click();
        f.qMain->FieldByName("Datum").SetAsDateTime(QDateTime(dan, QTime()));
        f.qMain->FieldByName("ValutaID").SetAsString(valuta);
        f.qMain->FieldByName("Tecaj").SetAsFloat(prodajni);
        f.qMain->FieldByName("SrednjiTecaj").SetAsFloat(srednji);
        f.dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << dialogs.lastText().toStdString();
    }

    // A voucher of the kind (described `opisVrste`, named `vrsta`) of the entity, typed into the
    // journal window; the VAT book's dialogs the window opens on its customers' and suppliers' items
    // (`knjige` of them) confirmed as they propose the row. Its items' IDs in their order, none
    // after a failure.
    QStringList unesi(const QString& entitet, const QString& opisVrste, const QString& vrsta,
                      const QDate& datum, const std::vector<StavkaTemeljnice>& stavke, int knjige = 0) {
        framework::DokumentServisi& d = framework::dokumentServisi();
        const QString naziv = skalar("SELECT Naziv FROM RadneOrganizacije WHERE ID = " + sql(entitet));
        d.PodatakRadneOrganizacije = [entitet, naziv](const QString& k) {
            return k == "ID" ? entitet : k == "Naziv" ? naziv : QString();
        };
        d.Korisnik = [] { return knjigovoda().ime; };
        testsupport::ScriptedDialogs seam;
        seam.allowUnscriptedNotices(true);
        int otvorene = 0;
        for (int i = 0; i < knjige; ++i)
            seam.onDialog([&otvorene](QDialog& dlg) {
                ++otvorene;
                dlg.show();
                auto* potvrdi = dlg.findChild<QPushButton*>("btnPotvrdi");
                EXPECT_NE(potvrdi, nullptr) << "the VAT book's dialog has no confirmation";
                if (potvrdi)
                    potvrdi->click();
                return dlg.result();
            });
        const QString zaglavlje =
            knjizenjetest::UnosTemeljnice(opisVrste, vrsta, seam).unesi(datum, QString(), stavke).first;
        EXPECT_EQ(otvorene, knjige) << "the VAT book's dialogs the journal opened";
        if (zaglavlje.isEmpty())
            return {};
        return skalar("SELECT string_agg(ID::text, ' ' ORDER BY RedniBroj) FROM FinancijskoStavke WHERE "
                      "ZaglavljeID = " +
                      sql(zaglavlje))
            .split(' ');
    }
    QStringList temeljnica(const QDate& datum, const std::vector<StavkaTemeljnice>& stavke) {
        return unesi(ro, "TEM", "Temeljnica", datum, stavke);
    }
    QStringList izvodBanke(const QDate& datum, const std::vector<StavkaTemeljnice>& stavke) {
        return unesi(ro, "BI", "Bankovni izvod", datum, stavke);
    }

    // The VAT book's row of an invoice item typed into its dialog ("TfrmFinancijskoIRA" or
    // "TfrmFinancijskoURA"), opened as the journal opens it from the item, and confirmed.
    void knjiga(const QString& forma, const QString& stavka, const RedakKnjige& r) {
        const int uid = skalar("SELECT uid FROM sysusers WHERE login = " + sql(knjigovoda().ime)).toInt();
        ledger::pdv::okruzenje().RadnaOrganizacijaID = [this] { return ro; };
        ledger::pdv::okruzenje().KorisnikID = [uid] { return uid; };
        const auto upisi = [](QDialog& d, const char* ime, const QString& tekst) {
            auto* e = d.findChild<framework::TDBEdit*>(QString::fromLatin1(ime));
            EXPECT_NE(e, nullptr) << ime;
            if (!e)
                return;
            e->setFocus();
            e->selectAll();
            e->insert(tekst);
            e->UpdateRecord();
        };
        dialogs.onDialog([&](QDialog& d) {
            d.show();
            auto* dani = d.findChild<QLineEdit*>("edtDani");
            EXPECT_NE(dani, nullptr);
            if (dani && r.dana >= 0)
                dani->setText(QString::number(r.dana));
            if (r.dana < 0) {
                auto* dospijece = d.findChild<framework::TKWDateEdit*>("edtDatumValute");
                EXPECT_NE(dospijece, nullptr);
                if (dospijece) {
                    dospijece->setFocus();
                    dospijece->SetText(dospijece->PrazniTxtDate());
                    QFocusEvent van(QEvent::FocusOut);
                    QCoreApplication::sendEvent(dospijece, &van);
                }
            }
            if (!r.valuta.isEmpty()) {
                auto* v = d.findChild<QComboBox*>("cmbValuta");
                EXPECT_NE(v, nullptr);
                if (v) {
                    const int i = v->findText(" - " + r.valuta, Qt::MatchEndsWith);
                    EXPECT_GE(i, 0) << r.valuta.toStdString();
                    v->setCurrentIndex(i);
                    emit v->activated(i);
                }
                upisi(d, "edtIznosUValuti", r.iznosUValuti);
                upisi(d, "edtIznosTecaja", r.tecaj);
            }
            d.findChild<QPushButton*>("btnPotvrdi")->click();
            return d.result();
        });
        EXPECT_TRUE(knjigepdvtest::otvoriKnjiguStavke(forma, stavka)) << dialogs.lastText().toStdString();
        const QString tablica = forma == "TfrmFinancijskoIRA" ? "FinancijskoIRA" : "FinancijskoURA";
        EXPECT_EQ(skalar("SELECT count(*) FROM " + tablica + " WHERE StavkaID = " + sql(stavka)), "1")
            << dialogs.lastText().toStdString();
    }

    // A voucher header and its items written by the bookkeeper's own statements, as an import or an
    // older program leaves them: amounts with parts of a cent, unbalanced vouchers, headers that do
    // not follow their items, none of which the journal window writes and which the checks and the
    // refresh exist to find and mend. The header of the fixture's entity unless another is given.
    QString zaglavljeIzvana(const QString& dokument, int broj, const QString& datum,
                            const QString& entitet = {}) {
        return id("INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, Broj) "
                  "VALUES (" +
                  sql(entitet.isEmpty() ? ro : entitet) + ", " + sql(dokument) + ", " + sql(datum) + ", " +
                  QString::number(broj) + ")");
    }
    QString stavkaIzvana(const QString& zaglavlje, int rb, const QString& kontoID, const QString& partner,
                         const QString& mjesto, const QString& opis, const QString& d, const QString& p) {
        auto ili = [](const QString& x) { return x.isEmpty() ? QString("NULL") : sql(x); };
        return id("INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, "
                  "MjestoTroskaID, Opis, Dugovni, Potrazni) VALUES (" +
                  sql(zaglavlje) + ", " + QString::number(rb) + ", " + sql(kontoID) + ", " + ili(partner) +
                  ", " + ili(mjesto) + ", " + sql(opis) + ", " + d + ", " + p + ")");
    }

    // The journal's matching of item 1 against counter item 2 by its debit and credit sides.
    static void zatvori(const QString& s1, const QString& s2, int dug, int pot) {
        ledger::knjizenje::ZatvoriStavke(knjigovoda().conn(), s1, s2, rtl::Currency::fromInt(dug),
                                         rtl::Currency::fromInt(pot));
    }

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        dialogs.allowUnscriptedNotices(true);
        framework::shellHooks().connMain = &conn;
        ledger::knjizenje::registriraj(framework::FormRegistry::instance());
        ledger::pdv::registriraj(framework::FormRegistry::instance());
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
        // The general settings' report header and the date the new chart applies from, as the
        // administrator sets them in "Postavke opće".
        vlasnik.Execute("UPDATE PostavkeOpce SET IzvjestajZaglavlje = '<h1># I Vrsta #: # I Naziv #</h1># I "
                        "Param #', DatumAktiviranjaNovogKontnogPlana = '2016-01-01'");
        const QString suf = QString::number(QCoreApplication::applicationPid()) + "-" +
                            QString::number(QDateTime::currentMSecsSinceEpoch() % 100000);
        // The entity written by the bookkeeper's statement; its partners and cost centres through
        // their windows.
        ro = id("INSERT INTO RadneOrganizacije (Naziv) VALUES (" + sql("Izvještaji d.o.o. " + suf) + ")");
        alfa = partner("Alfa " + suf, "Zagreb", "alfa@primjer.hr");
        beta = partner("Beta " + suf, "Split");
        gama = partner("Gama " + suf, "Beč");
        uprava = mjestoTroska(ro, "01", "Uprava");
        prodaja = mjestoTroska(ro, "02", "Prodaja");
        ASSERT_FALSE(alfa.isEmpty() || beta.isEmpty() || gama.isEmpty() || uprava.isEmpty() ||
                     prodaja.isEmpty());
        tem = skalar("SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Temeljnica'");
        bi = skalar("SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Bankovni izvod'");
        usd = skalar("SELECT ID FROM FakturiranjeValute WHERE TroslovnaOznaka = 'USD'");
        ASSERT_FALSE(tem.isEmpty() || bi.isEmpty() || usd.isEmpty()) << "the shipped kinds and currencies";
        tecaj(usd, QDate(2026, 1, 1), 0.90, 0.91);
        tecaj(usd, QDate(2026, 11, 1), 0.80, 0.81);

        k1000 = kontoID("1000");
        k1200 = kontoID("1200");
        k2200 = kontoID("2200");
        k1400 = kontoID("1400");
        k4191 = dodajKonto("4191", "Troškovi po mjestima troška", "Mjesto troška", "Dugovni");
        k7511 = dodajKonto("7511", "Prihodi po mjestima troška", "Mjesto troška", "Potražni");
        ASSERT_FALSE(k1000.isEmpty() || k1200.isEmpty() || k2200.isEmpty() || k1400.isEmpty() ||
                     k4191.isEmpty() || k7511.isEmpty());

        ASSERT_EQ(temeljnica(QDate(2025, 12, 20), {{"1200", "200", "0", alfa, "Račun 90"},
                                                   {"7511", "0", "200", {}, "Prihod 90", prodaja}})
                      .size(),
                  2);
        QStringList s = temeljnica(QDate(2026, 1, 15), {{"1200", "1000", "0", alfa, "Račun 1"},
                                                        {"7511", "0", "1000", {}, "Prihod 1", prodaja}});
        ASSERT_EQ(s.size(), 2);
        racun1 = s[0];
        knjiga("TfrmFinancijskoIRA", racun1, {30});
        s = izvodBanke(QDate(2026, 2, 10),
                       {{"1000", "600", "0", {}, "Priljev"}, {"1200", "0", "600", alfa, "Uplata Alfa"}});
        ASSERT_EQ(s.size(), 2);
        uplata1 = s[1];
        s = temeljnica(QDate(2026, 3, 5), {{"4191", "400", "0", {}, "Usluga", uprava},
                                           {"1400", "100", "0", {}, "Pretporez"},
                                           {"2200", "0", "500", beta, "Račun Beta"}});
        ASSERT_EQ(s.size(), 3);
        racunBeta = s[2];
        knjiga("TfrmFinancijskoURA", racunBeta, {30});
        s = izvodBanke(QDate(2026, 4, 1),
                       {{"2200", "500", "0", beta, "Plaćanje Beta"}, {"1000", "0", "500", {}, "Odljev"}});
        ASSERT_EQ(s.size(), 2);
        placanjeBeta = s[0];
        s = temeljnica(QDate(2026, 6, 10), {{"1200", "750", "0", gama, "Račun Gama"},
                                            {"7511", "0", "750", {}, "Prihod Gama", uprava}});
        ASSERT_EQ(s.size(), 2);
        racunGama = s[0];
        knjiga("TfrmFinancijskoIRA", racunGama, {30, "Američki dolar", "1000", "0,75"});
        ASSERT_EQ(temeljnica(QDate(2026, 9, 30), {{"4191", "250", "0", {}, "Najam", prodaja},
                                                  {"1000", "0", "250", {}, "Odljev najma"}})
                      .size(),
                  2);
        s = izvodBanke(QDate(2026, 11, 20),
                       {{"1000", "300", "0", {}, "Priljev Gama"}, {"1200", "0", "300", gama, "Uplata Gama"}});
        ASSERT_EQ(s.size(), 2);
        uplataGama = s[1];
        zatvori(racun1, uplata1, 0, 600);
        zatvori(racunBeta, placanjeBeta, 500, 0);

        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        QDir(program.path()).mkdir("izvjestaji");
        env.programFolder = program.path() + "/";
        env.userName = "knjigovoda";
        env.connection = &conn;
        env.currentEntityId = [this] { return ro; };
        env.openMdiForm = [this](QWidget* w) { prozori.emplace_back(w); };
    }

    // Balanced vouchers on the edges of 2026 beside the fixture's, and another entity's voucher
    // in the period, all typed into the journal window; the report tests work their figures from
    // this table and the one above:
    //
    //  voucher     date        entity  account   partner  debit    credit   description
    //  TEM 2/2025  31.12.2025  ours    1200      Alfa     10,00             Prije
    //                                  7511                        10,00
    //  TEM 5       01.01.2026  ours    1200      Alfa     1,00              Prvi dan
    //                                  7511                        1,00
    //  TEM 6       01.07.2026  ours    1200      Gama     -100,00           Storno
    //                                  7511                        -100,00
    //  TEM 7       31.12.2026  ours    1000               2,00              Zadnji dan
    //                                  1200      Gama              2,00
    //  TEM 1/2027  01.01.2027  ours    1000               3,00              Poslije
    //                                  1200      Gama              3,00
    //  TEM 1       05.05.2026  other   1200      Alfa     55,00             Druga tvrtka
    //                                  7511                        55,00
    // Their items on 7511 take a cost centre, as the journal asks for one on an account kept by
    // cost centre: ours Prodaja, the other entity's its own Uprava.
    void rubneTemeljnice() {
        struct Red {
            QDate datum;
            const char *konto1, *konto2;
            QString partner1, partner2;
            const char *iznos, *nula, *opis;
        } const redovi[] = {
            {QDate(2025, 12, 31), "1200", "7511", alfa, {}, "10", "0", "Prije"},
            {QDate(2026, 1, 1), "1200", "7511", alfa, {}, "1", "0", "Prvi dan"},
            {QDate(2026, 7, 1), "1200", "7511", gama, {}, "-100", "0", "Storno"},
            {QDate(2026, 12, 31), "1000", "1200", {}, gama, "2", "0", "Zadnji dan"},
            {QDate(2027, 1, 1), "1000", "1200", {}, gama, "3", "0", "Poslije"},
        };
        for (const Red& r : redovi) {
            const QString opis = QString::fromUtf8(r.opis);
            const QString mt1 = QLatin1String(r.konto1) == "7511" ? prodaja : QString();
            const QString mt2 = QLatin1String(r.konto2) == "7511" ? prodaja : QString();
            ASSERT_EQ(temeljnica(r.datum, {{r.konto1, r.iznos, r.nula, r.partner1, opis, mt1},
                                           {r.konto2, r.nula, r.iznos, r.partner2, opis, mt2}})
                          .size(),
                      2);
        }
        const QString drugi = id("INSERT INTO RadneOrganizacije (Naziv) VALUES (" + sql("Druga " + ro) + ")");
        const QString njeno = mjestoTroska(drugi, "01", "Uprava");
        ASSERT_EQ(
            unesi(drugi, "TEM", "Temeljnica", QDate(2026, 5, 5),
                  {{"1200", "55", "0", alfa, "Druga tvrtka"}, {"7511", "0", "55", {}, "Druga tvrtka", njeno}})
                .size(),
            2);
    }

    // The filters' payment currency: the shipped US dollar, as the form fills them.
    void uDolarima(Filteri& f) const {
        f.ValutaID = usd;
        f.ValutaOznaka = "$";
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
        QFile d(framework::izvjestaj::reportEnvironment().reportFile(false));
        EXPECT_TRUE(d.open(QIODevice::ReadOnly));
        return framework::izvjestaj::fromCp1250(d.readAll());
    }
};

} // namespace izvjestajitest
