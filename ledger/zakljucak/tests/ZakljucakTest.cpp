// The year-end work as the bookkeeper's program connection does it: a generated year of
// invoices, payments matched against them, supplier invoices and cost-centre costs, closed and
// carried into the new year (the opening vouchers equal the closing balances account by
// account, partner by partner and open item by open item, against the generator's own running
// totals), refused a second time, the VAT-book rows scaled into the carry-forward book, kuna
// carried as euro; classes 7 and 4 closed through their dialog with hand-worked vouchers and
// not twice for a year; a partner's card opened.
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "ledger/Podaci.h"
#include "ledger/TfrmFinancijskoKontniPlan.h"
#include "ledger/Uparivanje.h"
#include "ledger/automatsko/ZatvaranjePlacenihRacuna.h"
#include "ledger/pdv/Modul.h"
#include "ledger/pdv/Okruzenje.h"
#include "ledger/pdv/TfrmFinancijskoKnjige.h"
#include "ledger/tests/KorisnikKnjigovodstva.h"
#include "ledger/tests/PravaModulaKorisnika.h"
#include "ledger/zakljucak/GodisnjiPrijenos.h"
#include "ledger/zakljucak/OtvaranjeKartice.h"
#include "ledger/zakljucak/TfrmFinancijskoGodisnjiPrijenos.h"
#include "ledger/zakljucak/TfrmFinancijskoOtvaranjeKarticePoslovnogPartnera.h"
#include "ledger/zakljucak/TfrmFinancijskoZatvaranjeKlase.h"
#include "ledger/zakljucak/ZatvaranjeKlase.h"
#include "ledger/zakljucak/tests/PravilaZatvaranja.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using namespace ledgertest;
using rtl::Currency;

namespace {

Currency c(const QString& t) {
    return *Currency::parse(t);
}
Currency centi(long long n) {
    return Currency::fromRaw(n * 100);
}

QString novaOrganizacija(const QString& naziv) {
    return skalar(vlasnik(), "INSERT INTO RadneOrganizacije (Naziv) VALUES ('" + naziv +
                                 "') RETURNING '{' || upper(ID::text) || '}'");
}
QString noviPartner(const QString& naziv) {
    return skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('" + naziv +
                                 "') RETURNING '{' || upper(ID::text) || '}'");
}
QString dokument(const QString& naziv) {
    return skalar(vlasnik(),
                  "SELECT '{' || upper(ID::text) || '}' FROM FinancijskoDokumentiKnjizenja WHERE Naziv = '" +
                      naziv + "'");
}

// A voucher of the entity written by the bookkeeper, and its items.
struct Temeljnica {
    QString id;
    int rb = 0;
    Temeljnica(const QString& ro, const QString& dok, const QString& datum, int broj) {
        id =
            skalar(korisnik(),
                   "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, Broj) "
                   "VALUES (" +
                       kljuc(ro) + ", " + kljuc(dok) + ", '" + datum + "', " + QString::number(broj) +
                       ") RETURNING '{' || upper(ID::text) || '}'");
    }
    QString stavka(const QString& brojKonta, Currency dug, Currency pot, const QString& partner = {},
                   const QString& opis = {}, const QString& mjesto = {}) {
        return skalar(korisnik(),
                      "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, "
                      "MjestoTroskaID, Opis, Dugovni, Potrazni) VALUES (" +
                          kljuc(id) + ", " + QString::number(++rb) + ", " + kljuc(konto(brojKonta)) + ", " +
                          (partner.isEmpty() ? "NULL" : kljuc(partner)) + ", " +
                          (mjesto.isEmpty() ? "NULL" : kljuc(mjesto)) + ", " +
                          (opis.isEmpty() ? "NULL" : "'" + opis + "'") + ", " + dug.toSqlString() + ", " +
                          pot.toSqlString() + ") RETURNING '{' || upper(ID::text) || '}'");
    }
};

// A voucher of the entity of the kind `vrsta` (of the description `opisVrste`), its items gathered
// as the bookkeeper has them on paper and then entered in the journal window (`unesi`): the
// items' IDs in their order.
struct Nalog {
    QString ro;
    QDate datum;
    QString opisVrste, vrsta;
    std::deque<QByteArray> iznosi; // the typed amounts the items point at
    std::vector<StavkaTemeljnice> stavke;
    int knjiga = 0; // the VAT book's dialogs the window opens on the invoices' items
    Nalog(const QString& organizacija, const QDate& d, const QString& opis = QStringLiteral("TEM"),
          const QString& naziv = QStringLiteral("Temeljnica"))
        : ro(organizacija), datum(d), opisVrste(opis), vrsta(naziv) {}
    void stavka(const char* brojKonta, Currency dug, Currency pot, const QString& partner = {},
                const QString& opis = {}, const QString& mjesto = {}) {
        iznosi.push_back(dug.toSqlString().toLatin1());
        const char* d = iznosi.back().constData();
        iznosi.push_back(pot.toSqlString().toLatin1());
        stavke.push_back({brojKonta, d, iznosi.back().constData(), partner, opis, mjesto});
    }
    QStringList unesi() {
        const QStringList id = unesiTemeljnicu(ro, opisVrste, vrsta, datum, vrsta, stavke, knjiga).stavke;
        EXPECT_EQ(id.size(), qsizetype(stavke.size()))
            << "the voucher of " << datum.toString(Qt::ISODate).toStdString();
        return id;
    }
};

class Zakljucak : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // An account of the kind "Mjesto troška" (the shipped chart has none), added by the
        // bookkeeper on the chart screen.
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &korisnik();
        testsupport::ScriptedDialogs tiho;
        tiho.allowUnscriptedNotices(true);
        ledger::TfrmFinancijskoKontniPlan kp(nullptr, "Financijsko knjigovodstvo");
        kp.RunCreate();
        kp.show();
        kp.dbnCommand->Button(framework::nbInsert)->click();
        kp.qMain->FieldByName("Konto").SetAsString("1591");
        kp.qMain->FieldByName("Naziv").SetAsString(QString::fromUtf8("Troškovi mjesta"));
        kp.qMain->FieldByName("VrstaKontaID")
            .SetAsString(skalar(vlasnik(), "SELECT ID FROM VrsteKonta WHERE Naziv = 'Mjesto troška'"));
        kp.dbnPC->Button(framework::nbPost)->click();
        EXPECT_EQ(kp.qMain->State(), ado::dsBrowse) << tiho.lastText().toStdString();
        framework::shellHooks().connMain = &testsupport::connMain();
    }
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        dialogs.allowUnscriptedNotices(true);
        framework::shellHooks().connMain = &korisnik();
        testsupport::postaviRazdobljeKnjizenja(korisnik());
        framework::shellHooks().ProvjeriPravoModula = [this](const QString& m, const QString& p, bool) {
            pitano << m + "/" + p;
            return m == "Financijsko knjigovodstvo";
        };
        // The VAT books' dialogs the journal opens on an invoice's item, on the session's entity.
        ledger::pdv::registriraj(framework::FormRegistry::instance());
        ledger::pdv::okruzenje().RadnaOrganizacijaID = [] {
            return framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
        };
        ledger::pdv::okruzenje().KorisnikID = [] { return ledger::UidKorisnika(korisnik()); };
    }
    void TearDown() override {
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &testsupport::connMain();
    }
    // The run of one account of 2025 into 2026, on 1 January.
    static ledger::zakljucak::ParametriPrijenosa prijenosKonta(const QString& ro, const QString& k) {
        return {ro, 2025, QDate(2026, 1, 1), dokument("Početno stanje"), true, false, false, konto(k)};
    }
    // A new entity of 2025 with one voucher of 300,00 between 1200 and 2200 for a partner (its
    // items described by `oznaka`), of which account 1200 alone has been opened into 2026: the entity
    // and the opening voucher 2 that run wrote.
    std::pair<QString, QString> otvorenKonto1200(const QString& naziv, const QString& partner,
                                                 const QString& oznaka) {
        const QString ro = novaOrganizacija(naziv);
        naOrganizaciji(ro, naziv);
        const QString pid = noviPartner(partner);
        Nalog t(ro, QDate(2025, 5, 5));
        t.stavka("1200", c("300.00"), Currency(), pid, "IRA " + oznaka);
        t.stavka("2200", Currency(), c("300.00"), pid, "URA " + oznaka);
        t.unesi();
        return {ro, ledger::zakljucak::ObaviPrijenos(korisnik(), prijenosKonta(ro, "1200")).Zaglavlje2};
    }
    void naOrganizaciji(const QString& ro, const QString& naziv) {
        framework::dokumentServisi().PodatakRadneOrganizacije = [ro, naziv](const QString& k) {
            return k == "ID" ? ro : k == "Naziv" ? naziv : QString();
        };
    }
    // The closing rules chosen in the user's ledger settings, as the bookkeeper chooses them (his
    // posting period, 1900 to 2099, which the date boxes cannot show, stays as it is).
    static void pravilaZatvaranja(std::initializer_list<std::pair<const char*, QString>> stupci) {
        zakljucaktest::odaberiPravilaZatvaranja(korisnik(), stupci);
    }
    // Both closings' rules: the voucher kind, the shipped 7900 for the result, 4900 for the costs'
    // spread and 7000 for the costs carried into class 7.
    static void svaPravilaZatvaranja(const QString& tem) {
        pravilaZatvaranja({{"Zatvaranje7DokumentID", tem},
                           {"Zatvaranje7RazlikaPrihodaIRashodaKlasa7KontoID", konto("7900")},
                           {"Zatvaranje4DokumentID", tem},
                           {"Zatvaranje4RasporedTroskovaKlasa4KontoID", konto("4900")},
                           {"Zatvaranje4TroskoviKlasa7KontoID", konto("7000")}});
    }
    // A shipped VAT book by its name, as the data layer gives its key.
    static QString isporucenaKnjiga(const QString& naziv) {
        const QString id =
            skalar(vlasnik(), "SELECT '{' || upper(ID::text) || '}' FROM PorezneKnjige WHERE Naziv = " +
                                  rtl::QuotedStr(naziv));
        EXPECT_FALSE(id.isEmpty()) << "the initial data hold no book " << naziv.toStdString();
        return id;
    }
    // A book of issued invoices the bookkeeper adds in the books' register, with no carry-over
    // book; its key.
    static QString knjigaIRAIzRegistra(const QString& naziv) {
        testsupport::ScriptedDialogs poruke;
        poruke.allowUnscriptedNotices(true);
        ledger::pdv::TfrmFinancijskoKnjige f(nullptr, QStringLiteral("Financijsko knjigovodstvo"),
                                             QStringLiteral("IRA"));
        f.RunCreate();
        f.show();
        framework::Guard([&] {
            f.qMain->Append();
            f.qMain->FieldByName("Naziv").SetAsString(naziv);
            poruke.answer(QMessageBox::Yes, "Želite spremiti promjene?");
            f.qMain->Post();
        });
        const QString id =
            skalar(vlasnik(), "SELECT '{' || upper(ID::text) || '}' FROM PorezneKnjige WHERE Naziv = " +
                                  rtl::QuotedStr(naziv));
        EXPECT_FALSE(id.isEmpty()) << naziv.toStdString() << ": " << poruke.lastText().toStdString();
        return id;
    }
    // The carry-over book the bookkeeper chooses for a book of issued invoices in the books'
    // register ("Knjiga donosa:").
    static void donosURegistru(const QString& knjiga, const QString& donos) {
        testsupport::ScriptedDialogs poruke;
        poruke.allowUnscriptedNotices(true);
        ledger::pdv::TfrmFinancijskoKnjige f(nullptr, QStringLiteral("Financijsko knjigovodstvo"),
                                             QStringLiteral("IRA"));
        f.RunCreate();
        f.show();
        ASSERT_TRUE(f.qMain->Locate("ID", knjiga, ado::loCaseInsensitive));
        framework::Guard([&] {
            f.qMain->Edit();
            f.qMain->FieldByName("DonosID").SetAsString(QString(donos).remove('{').remove('}'));
            poruke.answer(QMessageBox::Yes, "Želite spremiti promjene?");
            f.qMain->Post();
        });
        EXPECT_EQ(
            skalar(vlasnik(), "SELECT '{' || upper(DonosID::text) || '}' FROM PorezneKnjige WHERE ID = " +
                                  kljuc(knjiga)),
            donos)
            << poruke.lastText().toStdString();
    }
    testsupport::ScriptedDialogs dialogs;
    QStringList pitano;
};

// The generated year: what each account, partner and open item must carry.
struct Ocekivano {
    std::map<QString, Currency> saldoKonta;                   // synthetic accounts
    std::map<QString, std::pair<Currency, Currency>> partner; // open debit and credit per partner
    std::map<QString, std::pair<Currency, Currency>> stavka;  // open amounts per description
    std::map<QString, Currency> mjesto;                       // cost-centre account balance per centre name
};

Currency saldoUTemeljnici(const QString& zaglavlje, const QString& brojKonta) {
    return c(
        skalar(korisnik(), "SELECT COALESCE(sum(Dugovni - Potrazni), 0)::text FROM FinancijskoStavke WHERE "
                           "ZaglavljeID = " +
                               kljuc(zaglavlje) + " AND KontoID = " + kljuc(konto(brojKonta))));
}

} // namespace

TEST_F(Zakljucak, AGeneratedYearIsCarriedItemByItemAndNotTwice) {
    const QString ro = novaOrganizacija("Prijenos d.o.o.");
    naOrganizaciji(ro, "Prijenos d.o.o.");
    const QString mt[2] = {
        skalar(vlasnik(), "INSERT INTO MjestaTroska (RadnaOrganizacijaID, Oznaka, Naziv) VALUES (" +
                              kljuc(ro) + ", 'MT1', 'Pogon') RETURNING '{' || upper(ID::text) || '}'"),
        skalar(vlasnik(), "INSERT INTO MjestaTroska (RadnaOrganizacijaID, Oznaka, Naziv) VALUES (" +
                              kljuc(ro) + ", 'MT2', 'Uprava') RETURNING '{' || upper(ID::text) || '}'")};
    Ocekivano o;
    QStringList partneri;
    for (int p = 0; p < 3; ++p) {
        const QString pid =
            noviPartner(QString("Partner prijenosa %1-%2").arg(p).arg(QCoreApplication::applicationPid()));
        partneri << pid;
        for (int i = 0; i < 4; ++i) {
            // An invoice of 100 * (p + i + 1) + 0,37 * i, paid in part, in full or not at all.
            const Currency iznos = centi(10000 * (p + i + 1) + 37 * i);
            const QString opis = QString("IRA %1-%2").arg(p).arg(i);
            Nalog r(ro, QDate(2025, i + 2, 10), "IRA", QString::fromUtf8("Izlazni računi"));
            r.knjiga = 1;
            r.stavka("1200", iznos, Currency(), pid, opis);
            r.stavka("7600", Currency(), iznos, {}, opis);
            const QStringList rs = r.unesi();
            ASSERT_EQ(rs.size(), 2) << opis.toStdString();
            const QString racun = rs[0];
            const Currency placeno = i == 0 ? Currency() : i == 1 ? iznos : centi(1000 * (p + 1) + 1);
            if (placeno != Currency()) {
                Nalog b(ro, QDate(2025, i + 2, 20), "BI", "Bankovni izvod");
                const QString uplataOpis = QString("Uplata %1-%2").arg(p).arg(i);
                b.stavka("1000", placeno, Currency(), {}, uplataOpis);
                b.stavka("1200", Currency(), placeno, pid, uplataOpis);
                const QStringList bs = b.unesi();
                ASSERT_EQ(bs.size(), 2) << opis.toStdString();
                const QString uplata = bs[1];
                ledger::ZatvoriStavku(korisnik(), ledger::Financijsko(), racun, uplata, Currency(), placeno);
                o.saldoKonta["1000"] += placeno;
            }
            if (iznos - placeno != Currency()) {
                o.stavka[opis] = {iznos - placeno, Currency()};
                o.partner[pid].first += iznos - placeno;
            }
        }
        // A supplier invoice left open, and one without a description.
        Nalog u(ro, QDate(2025, 6, 15), "URA", QString::fromUtf8("Ulazni računi"));
        u.knjiga = 1;
        const Currency dob = centi(25050 * (p + 1));
        u.stavka("2200", Currency(), dob, pid, QString("URA %1").arg(p));
        u.stavka("4000", dob, Currency(), {}, QString("URA %1").arg(p));
        u.unesi();
        o.stavka[QString("URA %1").arg(p)] = {Currency(), dob};
        o.partner[pid].second += dob;
    }
    // Costs by cost centre; an item without a partner on an analytic account is not carried (the
    // journal refuses such an item, so it is written past it, as another writer of items could).
    Nalog t(ro, QDate(2025, 12, 31));
    t.stavka("1591", c("300.00"), Currency(), {}, QString::fromUtf8("Trošak pogona"), mt[0]);
    t.stavka("1591", c("120.50"), Currency(), {}, QString::fromUtf8("Trošak uprave"), mt[1]);
    t.stavka("1591", Currency(), c("20.50"), {}, "Povrat uprave", mt[1]);
    t.stavka("1000", Currency(), c("400.00"));
    t.unesi();
    Temeljnica bez(ro, dokument("Temeljnica"), "2025-12-31", 2);
    bez.stavka("1200", c("55.00"), Currency(), {}, "Bez partnera");
    bez.stavka("7600", Currency(), c("55.00"));
    o.saldoKonta["1000"] -= c("400.00");
    o.mjesto["Pogon"] = c("300.00");
    o.mjesto["Uprava"] = c("100.00");

    const QString pst = ledger::zakljucak::DokumentPocetnogStanja(korisnik());
    ASSERT_EQ(pst, dokument("Početno stanje"));
    ledger::zakljucak::TfrmFinancijskoGodisnjiPrijenos dlg(nullptr);
    EXPECT_EQ(dlg.windowTitle(), "Financijsko knjigovodstvo - Godišnji prijenos");
    EXPECT_EQ(dlg.edtRadnaOrganizacija->text(), "Prijenos d.o.o.");
    EXPECT_EQ(dlg.leDokument->currentData().toString(), pst);
    dlg.edtIzGodine->setText("2025");
    dlg.dtpDatumDokumentaPST->SetDate(QDate(2026, 1, 1));
    dialogs.answer(QMessageBox::Ok, "Godišnji prijenos je obavljen.");
    dlg.btnPrikazi->click();
    EXPECT_EQ(dlg.result(), framework::mrOk);
    EXPECT_TRUE(pitano.contains("Financijsko knjigovodstvo/Dodavanje"));

    const auto zaglavlje = [&](int b) {
        return skalar(korisnik(), "SELECT '{' || upper(ID::text) || '}' FROM FinancijskoZaglavlja WHERE "
                                  "RadnaOrganizacijaID = " +
                                      kljuc(ro) + " AND DokumentKnjizenjaID = " + kljuc(pst) +
                                      " AND Broj = " + QString::number(b) + " AND Datum = '2026-01-01'");
    };
    const QString z1 = zaglavlje(1), z2 = zaglavlje(2), z3 = zaglavlje(3);
    ASSERT_FALSE(z1.isEmpty());
    ASSERT_FALSE(z2.isEmpty());
    ASSERT_FALSE(z3.isEmpty());
    // Account by account: voucher 1 holds the synthetic balances, classes 4 and 7 nowhere.
    for (const auto& [k, saldo] : o.saldoKonta)
        EXPECT_EQ(saldoUTemeljnici(z1, k), saldo) << k.toStdString();
    EXPECT_EQ(skalar(korisnik(),
                     "SELECT count(*) FROM FinancijskoStavke s JOIN KontniPlan k ON k.ID = s.KontoID "
                     "JOIN FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.RadnaOrganizacijaID = " +
                         kljuc(ro) + " AND z.Godina = 2026 AND (k.Konto LIKE '4%' OR k.Konto LIKE '7%')"),
              "0");
    EXPECT_EQ(skalar(korisnik(),
                     "SELECT string_agg(DISTINCT Opis || ':' || DugovniOtvoren || ':' || PotrazniOtvoren, "
                     "',') FROM FinancijskoStavke WHERE ZaglavljeID = " +
                         kljuc(z1)),
              "Donos salda:0.0000:0.0000")
        << "balances carry nothing open";
    // Open item by open item, with its partner; the item without a partner stays behind.
    ado::TADOQuery q;
    q.SetConnection(&korisnik());
    q.SQL.SetText(
        "SELECT Opis, DugovniOtvoren::text, PotrazniOtvoren::text, Dugovni::text, Potrazni::text, "
        "'{' || upper(PoslovniPartnerID::text) || '}', RedniBroj FROM FinancijskoStavke WHERE ZaglavljeID = "
        "CAST(:z AS uuid) ORDER BY RedniBroj");
    q.Parameters.ParamByName("z").SetValue(z2);
    q.Open();
    std::map<QString, std::pair<Currency, Currency>> poPartneru;
    int n = 0;
    for (; !q.Eof(); q.Next()) {
        ++n;
        EXPECT_EQ(q.Fields(6).AsInteger(), n);
        const QString opis = q.Fields(0).AsString();
        ASSERT_TRUE(o.stavka.count(opis)) << opis.toStdString();
        EXPECT_EQ(c(q.Fields(1).AsString()), o.stavka[opis].first) << opis.toStdString();
        EXPECT_EQ(c(q.Fields(2).AsString()), o.stavka[opis].second) << opis.toStdString();
        EXPECT_EQ(c(q.Fields(3).AsString()), o.stavka[opis].first);
        EXPECT_EQ(c(q.Fields(4).AsString()), o.stavka[opis].second);
        poPartneru[q.Fields(5).AsString()].first += c(q.Fields(1).AsString());
        poPartneru[q.Fields(5).AsString()].second += c(q.Fields(2).AsString());
    }
    EXPECT_EQ(n, int(o.stavka.size()));
    for (const QString& p : partneri) {
        EXPECT_EQ(poPartneru[p].first, o.partner[p].first);
        EXPECT_EQ(poPartneru[p].second, o.partner[p].second);
    }
    // Cost centre by cost centre.
    EXPECT_EQ(skalar(korisnik(),
                     "SELECT string_agg(m.Naziv || ':' || s.Dugovni || ':' || s.Potrazni, ',' ORDER BY "
                     "s.RedniBroj) FROM FinancijskoStavke s JOIN MjestaTroska m ON m.ID = s.MjestoTroskaID "
                     "WHERE s.ZaglavljeID = " +
                         kljuc(z3)),
              "Pogon:300.0000:0.0000,Uprava:100.0000:0.0000");

    // Matching goes on in the new year: a payment closes a carried invoice.
    const QString otvorena =
        skalar(korisnik(), "SELECT '{' || upper(ID::text) || '}' FROM FinancijskoStavke WHERE "
                           "ZaglavljeID = " +
                               kljuc(z2) + " AND Opis = 'IRA 0-0'");
    Nalog b(ro, QDate(2026, 1, 15), "BI", "Bankovni izvod");
    b.stavka("1200", Currency(), c("100.00"), partneri[0], "Uplata 2026");
    b.stavka("1000", c("100.00"), Currency());
    const QStringList bs = b.unesi();
    ASSERT_EQ(bs.size(), 2);
    const QString uplata = bs[0];
    ledger::ZatvoriStavku(korisnik(), ledger::Financijsko(), otvorena, uplata, Currency(), c("100.00"));
    EXPECT_EQ(
        skalar(korisnik(), "SELECT DugovniOtvoren FROM FinancijskoStavke WHERE ID = " + kljuc(otvorena)),
        "0.0000");

    // A second run is refused for vouchers 1 and 3; the analytic part alone adds nothing new.
    ledger::zakljucak::ParametriPrijenosa p{ro, 2025, QDate(2026, 1, 1), pst, true, true, true, {}};
    EXPECT_EQ(ledger::zakljucak::RazloziProtivPrijenosa(korisnik(), p),
              (QStringList{"- Već postoji početno stanje za sintetička konta.",
                           "- Već postoji početno stanje za konta mjesta troška."}));
    EXPECT_THROW(ledger::zakljucak::ObaviPrijenos(korisnik(), p), std::runtime_error);
    // Vouchers 1 and 3 are automatic ones, held as the transfer wrote them: a renumbering over a
    // plain connection is refused, and the record of the transfer is no program user's to write.
    const auto stanjeNaredbe = [](ado::TADOConnection& c, const QString& sql) {
        try {
            c.Execute(sql);
            return QString();
        } catch (const ado::EDatabaseError& e) {
            return e.sqlState();
        }
    };
    for (const QString& z : {z1, z3})
        EXPECT_EQ(
            skalar(korisnik(), "SELECT s.Oznaka FROM FinancijskoZaglavlja z JOIN FinancijskoStatusi s ON "
                               "s.ID = z.StatusID WHERE z.ID = " +
                                   kljuc(z)),
            "A");
    EXPECT_EQ(stanjeNaredbe(korisnik(), "UPDATE FinancijskoZaglavlja SET Broj = 11 WHERE ID = " + kljuc(z1)),
              "P0001");
    EXPECT_EQ(stanjeNaredbe(korisnik(), "DELETE FROM FinancijskoGodisnjiPrijenosi"), "42501");
    EXPECT_EQ(stanjeNaredbe(korisnik(), "UPDATE FinancijskoGodisnjiPrijenosi SET Godina = 1999"), "42501");
    EXPECT_EQ(stanjeNaredbe(korisnik(), "SELECT FinancijskoZapisiGodisnjiPrijenos(" + kljuc(z1) + ", 1)"),
              "42501")
        << "only a voucher the calling transaction wrote";
    // Renumbered by the administrator (its status cleared first, his posting period opened on the
    // new year whatever today is), the vouchers still stand for the transfer: the record refuses a
    // second run.
    testsupport::postaviRazdobljeKnjizenja(vlasnik(), QStringLiteral("2026-01-01"),
                                           QStringLiteral("2026-12-31"));
    vlasnik().Execute("UPDATE FinancijskoZaglavlja SET StatusID = NULL WHERE ID IN (" + kljuc(z1) + ", " +
                      kljuc(z3) + ")");
    vlasnik().Execute("UPDATE FinancijskoZaglavlja SET Broj = Broj + 10 WHERE ID IN (" + kljuc(z1) + ", " +
                      kljuc(z3) + ")");
    EXPECT_EQ(ledger::zakljucak::RazloziProtivPrijenosa(korisnik(), p),
              (QStringList{"- Već postoji početno stanje za sintetička konta.",
                           "- Već postoji početno stanje za konta mjesta troška."}));
    EXPECT_THROW(ledger::zakljucak::ObaviPrijenos(korisnik(), p), std::runtime_error);
    p.KontaSinteticka = p.KontaMjestaTroska = false;
    EXPECT_EQ(ledger::zakljucak::ObaviPrijenos(korisnik(), p).Stavke2, 0);
    // A supplier invoice booked late in the source year is carried by the next run, numbered on.
    Nalog kasno(ro, QDate(2025, 12, 30), "URA", QString::fromUtf8("Ulazni računi"));
    kasno.knjiga = 1;
    kasno.stavka("2200", Currency(), c("77.00"), partneri[1], "URA kasna");
    kasno.stavka("4000", c("77.00"), Currency());
    kasno.unesi();
    const auto r = ledger::zakljucak::ObaviPrijenos(korisnik(), p);
    EXPECT_EQ(r.Zaglavlje2, z2);
    EXPECT_EQ(r.Stavke2, 1);
    EXPECT_EQ(
        skalar(korisnik(),
               "SELECT RedniBroj || ':' || PotrazniOtvoren FROM FinancijskoStavke WHERE ZaglavljeID = " +
                   kljuc(z2) + " AND Opis = 'URA kasna'"),
        QString::number(n + 1) + ":77.0000");
}

TEST_F(Zakljucak, ASourceYearNotBeforeTheOpeningYearIsRefusedAndWritesNothing) {
    const QString ro = novaOrganizacija("Ista godina d.o.o.");
    naOrganizaciji(ro, "Ista godina d.o.o.");
    Nalog t(ro, QDate(2026, 1, 10));
    t.stavka("1000", c("100.00"), Currency());
    t.stavka("9000", Currency(), c("100.00"));
    t.unesi();
    for (const char* godina : {"2026", "2027"}) {
        ledger::zakljucak::TfrmFinancijskoGodisnjiPrijenos dlg(nullptr);
        dlg.edtIzGodine->setText(godina);
        dlg.dtpDatumDokumentaPST->SetDate(QDate(2026, 1, 1));
        dialogs.answer(QMessageBox::Ok, "Ne možete nastaviti iz ovih razloga:\r\n- Godina prijenosa mora "
                                        "biti prije godine datuma početnog stanja.");
        dlg.btnPrikazi->click();
        EXPECT_EQ(dialogs.pendingAnswers(), 0) << godina;
        EXPECT_EQ(skalar(korisnik(),
                         "SELECT count(*) FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = " +
                             kljuc(ro) + " AND DokumentKnjizenjaID = " + kljuc(dokument("Početno stanje"))),
                  "0")
            << godina;
    }
}

TEST_F(Zakljucak, VatRowsGoScaledIntoTheCarryForwardBookAndKunaBecomesEuro) {
    const QString ro = novaOrganizacija("Kune d.o.o.");
    naOrganizaciji(ro, "Kune d.o.o.");
    const QString pid = noviPartner("Kupac u kunama");
    // A book the bookkeeper added without a carry-over book; the shipped carry-over book of
    // issued invoices.
    const QString knjiga = knjigaIRAIzRegistra(QStringLiteral("Knjiga IRA prijenosa"));
    const QString donos = isporucenaKnjiga(QStringLiteral("Knjiga izlaznih računa - donos"));
    // 2022 in kuna: an invoice of 7.534,50 kn with 3.013,80 kn open (ratio 0,4), a bank balance
    // of 15.069,00 kn. At 7,5345 kn for a euro: 400,00 EUR open, 2.000,00 EUR in the bank.
    Temeljnica r(ro, dokument("Izlazni računi"), "2022-05-05", 1);
    const QString racun = r.stavka("1200", c("7534.50"), Currency(), pid, "IRA 2022");
    r.stavka("7600", Currency(), c("7534.50"));
    korisnik().Execute(
        "INSERT INTO FinancijskoIRA (StavkaID, KnjigaID, BrojIzlaznogRacuna, DatumDokumenta, UkupanIznos, "
        "Osnovica25, Porez25) VALUES (" +
        kljuc(racun) + ", " + kljuc(knjiga) + ", '7/1/1', '2022-05-05', 7534.50, 6027.60, 1506.90)");
    Nalog b(ro, QDate(2022, 6, 1), "BI", "Bankovni izvod");
    b.stavka("1000", c("19589.70"), Currency());
    b.stavka("1200", Currency(), c("4520.70"), pid, "Uplata 2022");
    b.stavka("9000", Currency(), c("15069.00"));
    const QStringList bs = b.unesi();
    ASSERT_EQ(bs.size(), 3);
    const QString uplata = bs[1];
    ledger::ZatvoriStavku(korisnik(), ledger::Financijsko(), racun, uplata, Currency(), c("4520.70"));

    ledger::zakljucak::ParametriPrijenosa p{
        ro, 2022, QDate(2023, 1, 1), dokument("Početno stanje"), true, true, true, {}};
    p.KontaMjestaTroska = false;
    EXPECT_TRUE(ledger::zakljucak::PromjenaValute(korisnik(), p));
    const QStringList razlozi = ledger::zakljucak::RazloziProtivPrijenosa(korisnik(), p);
    EXPECT_EQ(
        razlozi,
        QStringList{"Izabrali ste analitička konta\r\na nisu definirane knjige donosa za:\r\n- Knjiga IRA "
                    "prijenosa\r\n"});
    EXPECT_THROW(ledger::zakljucak::ObaviPrijenos(korisnik(), p), std::runtime_error);
    EXPECT_EQ(skalar(korisnik(), "SELECT count(*) FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = " +
                                     kljuc(ro) + " AND Godina = 2023"),
              "0")
        << "a refused run writes nothing";

    donosURegistru(knjiga, donos);
    const auto rez = ledger::zakljucak::ObaviPrijenos(korisnik(), p);
    EXPECT_EQ(rez.IRA, 1);
    EXPECT_EQ(skalar(korisnik(),
                     "SELECT Dugovni || ':' || DugovniOtvoren FROM FinancijskoStavke WHERE ZaglavljeID = " +
                         kljuc(rez.Zaglavlje2)),
              "400.0000:400.0000");
    EXPECT_EQ(
        skalar(korisnik(), "SELECT string_agg(k.Konto || ':' || s.Dugovni || ':' || s.Potrazni, ',' ORDER BY "
                           "k.Konto) FROM FinancijskoStavke s JOIN KontniPlan k ON k.ID = s.KontoID WHERE "
                           "s.ZaglavljeID = " +
                               kljuc(rez.Zaglavlje1)),
        "1000:2600.0000:0.0000,9000:0.0000:2000.0000");
    // 7.534,50 x 0,4 = 3.013,80 kn = 400,00 EUR; 6.027,60 x 0,4 = 2.411,04 kn = 320,00 EUR;
    // 1.506,90 x 0,4 = 602,76 kn = 80,00 EUR.
    EXPECT_EQ(skalar(korisnik(),
                     "SELECT '{' || upper(i.KnjigaID::text) || '}' || ':' || i.BrojIzlaznogRacuna || ':' || "
                     "i.UkupanIznos || ':' || i.Osnovica25 || ':' || i.Porez25 FROM FinancijskoIRA i JOIN "
                     "FinancijskoStavke s ON s.ID = i.StavkaID WHERE s.ZaglavljeID = " +
                         kljuc(rez.Zaglavlje2)),
              donos + ":7/1/1:400.0000:320.0000:80.0000");
}

// A new company's open invoices of the shipped books of EU supplies and of acquisitions from the EU
// go at the year end into the shipped carry-over books of their kinds, which stay out of the VAT
// return (their VAT counted in the year of the invoice). Worked by hand: the supply of 2.000,00 to
// an EU customer paid 500,00 in 2025 is open 1.500,00 / 2.000,00 = 0,75, so its row carries
// 1.500,00 of total and 1.500,00 of EU supply; the acquisition of 800,00 + 200,00 unpaid carries
// whole.
TEST_F(Zakljucak, OpenInvoicesOfTheShippedEuBooksGoIntoTheShippedCarryOverBooks) {
    const QString ro = novaOrganizacija("Izvoz EU d.o.o.");
    naOrganizaciji(ro, "Izvoz EU d.o.o.");
    const QString kupac = noviPartner("Kunde EU GmbH");
    const QString dobavljac = noviPartner("Lieferant EU GmbH");
    Temeljnica r(ro, dokument("Izlazni računi"), "2025-11-20", 1);
    const QString racun = r.stavka("1200", c("2000.00"), Currency(), kupac, "EU 12/1/1");
    r.stavka("7600", Currency(), c("2000.00"));
    korisnik().Execute("INSERT INTO FinancijskoIRA (StavkaID, KnjigaID, BrojIzlaznogRacuna, DatumDokumenta, "
                       "UkupanIznos, IsporukaDobaraUnutarEU) VALUES (" +
                       kljuc(racun) + ", " +
                       kljuc(isporucenaKnjiga(QStringLiteral("Knjiga izlaznih računa - EU i treće zemlje"))) +
                       ", '12/1/1', '2025-11-20', 2000, 2000)");
    Temeljnica u(ro, dokument("Ulazni računi"), "2025-12-10", 2);
    const QString ulazni = u.stavka("2200", Currency(), c("1000.00"), dobavljac, "Stjecanje R-77");
    u.stavka("4100", c("1000.00"), Currency());
    korisnik().Execute(
        "INSERT INTO FinancijskoURA (StavkaID, KnjigaID, BrojUlaznogRacuna, DatumDokumenta, Osnovica25, "
        "Pretporez25MSO) VALUES (" +
        kljuc(ulazni) + ", " +
        kljuc(isporucenaKnjiga(QStringLiteral("Knjiga ulaznih računa - stjecanje dobara i usluge iz EU"))) +
        ", 'R-77', '2025-12-10', 800, 200)");
    Nalog b(ro, QDate(2025, 12, 15), "BI", "Bankovni izvod");
    b.stavka("1000", c("500.00"), Currency());
    b.stavka("1200", Currency(), c("500.00"), kupac, "Uplata EU 12/1/1");
    const QStringList bs = b.unesi();
    ASSERT_EQ(bs.size(), 2);
    ledger::ZatvoriStavku(korisnik(), ledger::Financijsko(), racun, bs[1], Currency(), c("500.00"));

    ledger::zakljucak::ParametriPrijenosa p{
        ro, 2025, QDate(2026, 1, 1), dokument("Početno stanje"), true, false, false, {}};
    EXPECT_EQ(ledger::zakljucak::RazloziProtivPrijenosa(korisnik(), p), QStringList{});
    const auto rez = ledger::zakljucak::ObaviPrijenos(korisnik(), p);
    EXPECT_EQ(rez.IRA, 1);
    EXPECT_EQ(rez.URA, 1);
    EXPECT_EQ(skalar(korisnik(),
                     "SELECT '{' || upper(i.KnjigaID::text) || '}' || ':' || i.BrojIzlaznogRacuna || ':' || "
                     "i.UkupanIznos || ':' || i.IsporukaDobaraUnutarEU FROM FinancijskoIRA i JOIN "
                     "FinancijskoStavke s ON s.ID = i.StavkaID WHERE s.ZaglavljeID = " +
                         kljuc(rez.Zaglavlje2)),
              isporucenaKnjiga(QStringLiteral("Knjiga izlaznih računa - donos")) +
                  ":12/1/1:1500.0000:1500.0000");
    EXPECT_EQ(
        skalar(korisnik(),
               "SELECT '{' || upper(u.KnjigaID::text) || '}' || ':' || u.BrojUlaznogRacuna || ':' || "
               "u.Osnovica25 || ':' || u.Pretporez25MSO FROM FinancijskoURA u JOIN FinancijskoStavke s ON "
               "s.ID = u.StavkaID WHERE s.ZaglavljeID = " +
                   kljuc(rez.Zaglavlje2)),
        isporucenaKnjiga(QStringLiteral("Knjiga ulaznih računa - donos")) + ":R-77:800.0000:200.0000");
}

// A cash-basis supplier's invoice left unpaid at the year end goes into the shipped carry-over book
// of the R2 suppliers' book, out of the VAT return, whether the company itself accounts VAT by
// collected fees or not; paid in the new year, the carried invoice posts its paid R2 voucher by the
// shipped rules, with nothing typed. Worked by hand: the invoice U-9 of 1.250,00 = 1.000,00 +
// 250,00 (25 %), on 2201 with its VAT on 1405, is open whole, so its row carries 1.250,00,
// 1.000,00 and 250,00; a payment of 500,00 on 20 January pays 500,00 / 1.250,00 = 0,4 of it: the
// carriers on 2200 -/+500,00, the book rows -/+500,00, -/+400,00 and -/+100,00 (out of the
// carry-over book, into "Knjiga ulaznih računa"), the VAT -100,00 on 1405 and +100,00 on 1400.
TEST_F(Zakljucak, AnUnpaidR2InvoiceIsCarriedIntoTheShippedR2CarryOverBookAndPostsOncePaid) {
    const QString r2 = isporucenaKnjiga(QStringLiteral("Knjiga ulaznih računa - R2 dobavljači"));
    const QString donos = isporucenaKnjiga(QStringLiteral("Knjiga ulaznih računa - R2 dobavljači - donos"));
    const QString glavna = isporucenaKnjiga(QStringLiteral("Knjiga ulaznih računa"));
    for (const bool poNaplati : {true, false}) {
        SCOPED_TRACE(poNaplati ? "by collected fees" : "by invoices");
        const QString naziv =
            poNaplati ? QStringLiteral("R2 naplata d.o.o.") : QStringLiteral("R2 računi d.o.o.");
        const QString ro = novaOrganizacija(naziv);
        vlasnik().Execute(
            "UPDATE RadneOrganizacije SET USustavuPDVa = 1, ObracunPremaNaplacenimNaknadama = " +
            QString(poNaplati ? "1" : "0") + " WHERE ID = " + kljuc(ro));
        naOrganizaciji(ro, naziv);
        const QString dobavljac = noviPartner(naziv + " dobavljač");
        Temeljnica u(ro, dokument("Ulazni računi"), "2025-12-10", 1);
        const QString racun = u.stavka("2201", Currency(), c("1250.00"), dobavljac, "R2 U-9");
        u.stavka("4100", c("1000.00"), Currency());
        u.stavka("1405", c("250.00"), Currency());
        korisnik().Execute(
            "INSERT INTO FinancijskoURA (StavkaID, KnjigaID, BrojUlaznogRacuna, DatumDokumenta, "
            "DatumValute, UkupniIznos, Osnovica25, Pretporez25MSO) VALUES (" +
            kljuc(racun) + ", " + kljuc(r2) + ", 'U-9', '2025-12-10', '2026-01-09', 1250, 1000, 250)");

        ledger::zakljucak::ParametriPrijenosa p{
            ro, 2025, QDate(2026, 1, 1), dokument("Početno stanje"), true, false, false, {}};
        EXPECT_EQ(ledger::zakljucak::RazloziProtivPrijenosa(korisnik(), p), QStringList{});
        const auto rez = ledger::zakljucak::ObaviPrijenos(korisnik(), p);
        EXPECT_EQ(rez.URA, 1);
        const QString preneseni =
            skalar(korisnik(), "SELECT '{' || upper(s.ID::text) || '}' FROM FinancijskoStavke s WHERE "
                               "s.ZaglavljeID = " +
                                   kljuc(rez.Zaglavlje2) + " AND s.KontoID = " + kljuc(konto("2201")));
        ASSERT_FALSE(preneseni.isEmpty());
        EXPECT_EQ(
            skalar(korisnik(), "SELECT '{' || upper(u.KnjigaID::text) || '}' || ':' || u.BrojUlaznogRacuna "
                               "|| ':' || u.UkupniIznos || ':' || u.Osnovica25 || ':' || u.Pretporez25MSO "
                               "FROM FinancijskoURA u WHERE u.StavkaID = " +
                                   kljuc(preneseni)),
            donos + ":U-9:1250.0000:1000.0000:250.0000");
        if (poNaplati)
            continue; // the company's own return counts its input VAT once paid, without the R2 voucher

        Nalog b(ro, QDate(2026, 1, 20), "BI", "Bankovni izvod");
        b.stavka("2201", c("500.00"), Currency(), dobavljac, "Plaćanje U-9");
        b.stavka("1000", Currency(), c("500.00"));
        const QStringList bs = b.unesi();
        ASSERT_EQ(bs.size(), 2);
        ledger::ZatvoriStavku(korisnik(), ledger::Financijsko(), bs[0], preneseni, Currency(), c("500.00"));
        QStringList poruke;
        ledger::automatsko::OkruzenjeKnjizenja o{korisnik(), ro, knjigovodja(), QDate(2026, 1, 20), {}, {}};
        o.Poruka = [&poruke](const QString& t) { poruke << t; };
        const QString z =
            ledger::automatsko::ZatvaranjePlacenihRacuna(o).ZatvoriR2Racun(bs[0], preneseni, c("500.00"));
        ASSERT_FALSE(z.isEmpty()) << poruke.join('|').toStdString();
        EXPECT_EQ(poruke, QStringList{"Generirana je temeljnica plaćenog R2 računa!"});
        EXPECT_EQ(
            skalar(korisnik(),
                   "SELECT d.Naziv || ' ' || z.Datum::date || ' ' || string_agg(k.Konto || ':' || "
                   "s.Dugovni::numeric(19,2) || ':' || s.Potrazni::numeric(19,2), ',' ORDER BY s.RedniBroj) "
                   "FROM FinancijskoZaglavlja z JOIN FinancijskoDokumentiKnjizenja d ON d.ID = "
                   "z.DokumentKnjizenjaID JOIN FinancijskoStavke s ON s.ZaglavljeID = z.ID JOIN KontniPlan k "
                   "ON k.ID = s.KontoID WHERE z.ID = " +
                       kljuc(z) + " GROUP BY d.Naziv, z.Datum"),
            QString::fromUtf8("Plaćeni R2 računi 2026-01-20 2200:0.00:-500.00,2200:0.00:500.00,"
                              "1405:-100.00:0.00,1400:100.00:0.00"));
        EXPECT_EQ(
            skalar(
                korisnik(),
                "SELECT string_agg((CASE u.KnjigaID WHEN " + kljuc(donos) + " THEN 'donos' WHEN " +
                    kljuc(glavna) +
                    " THEN 'glavna' ELSE '?' END) || ':' || u.UkupniIznos::numeric(19,2) || ':' || "
                    "u.Osnovica25::numeric(19,2) || ':' || u.Pretporez25MSO::numeric(19,2), ',' ORDER BY "
                    "s.RedniBroj) FROM FinancijskoURA u JOIN FinancijskoStavke s ON s.ID = u.StavkaID WHERE "
                    "s.ZaglavljeID = " +
                    kljuc(z)),
            "donos:-500.00:-400.00:-100.00,glavna:500.00:400.00:100.00");
    }
}

// An import invoice left unpaid at the year end goes out of the shipped book of unpaid imports
// into the incoming invoices' carry-over book, both out of the VAT return; paid in the new year, the
// carried invoice posts its paid import voucher by the rules the bookkeeper's settings row started
// with, nothing typed. Worked by hand: the import UV-3 of 1.250,00 = 1.000,00 + 250,00 (25 %) on
// 2211 with its VAT on 1406, open whole, carries 1.250,00, 1.000,00 and 250,00; a payment of 500,00
// on 20 January pays 0,4 of it: the carriers on 2210 -/+500,00, the book rows -/+500,00, -/+400,00
// and -/+100,00 (out of the carry-over book, into "Knjiga ulaznih računa - uvoz", without the
// invoice's number), the VAT -100,00 on 1406 and +100,00 on 1404.
TEST_F(Zakljucak, AnUnpaidImportInvoiceIsCarriedOutOfTheReturnAndPostsOncePaid) {
    const QString neplaceni = isporucenaKnjiga(QStringLiteral("Knjiga ulaznih računa - neplaćeni uvoz"));
    const QString donos = isporucenaKnjiga(QStringLiteral("Knjiga ulaznih računa - donos"));
    const QString uvoz = isporucenaKnjiga(QStringLiteral("Knjiga ulaznih računa - uvoz"));
    const QString ro = novaOrganizacija("Uvoz d.o.o.");
    vlasnik().Execute("UPDATE RadneOrganizacije SET USustavuPDVa = 1 WHERE ID = " + kljuc(ro));
    naOrganizaciji(ro, "Uvoz d.o.o.");
    const QString dobavljac = noviPartner("Carinarnica uvoza");
    Temeljnica u(ro, dokument("Ulazni računi"), "2025-12-10", 1);
    const QString racun = u.stavka("2211", Currency(), c("1250.00"), dobavljac, "Uvoz UV-3");
    u.stavka("4100", c("1000.00"), Currency());
    u.stavka("1406", c("250.00"), Currency());
    korisnik().Execute("INSERT INTO FinancijskoURA (StavkaID, KnjigaID, BrojUlaznogRacuna, DatumDokumenta, "
                       "DatumValute, UkupniIznos, Osnovica25, Pretporez25MSO) VALUES (" +
                       kljuc(racun) + ", " + kljuc(neplaceni) +
                       ", 'UV-3', '2025-12-10', '2026-01-09', 1250, 1000, 250)");

    ledger::zakljucak::ParametriPrijenosa p{
        ro, 2025, QDate(2026, 1, 1), dokument("Početno stanje"), true, false, false, {}};
    EXPECT_EQ(ledger::zakljucak::RazloziProtivPrijenosa(korisnik(), p), QStringList{});
    const auto rez = ledger::zakljucak::ObaviPrijenos(korisnik(), p);
    EXPECT_EQ(rez.URA, 1);
    const QString preneseni =
        skalar(korisnik(), "SELECT '{' || upper(s.ID::text) || '}' FROM FinancijskoStavke s "
                           "WHERE s.ZaglavljeID = " +
                               kljuc(rez.Zaglavlje2) + " AND s.KontoID = " + kljuc(konto("2211")));
    ASSERT_FALSE(preneseni.isEmpty());
    EXPECT_EQ(
        skalar(korisnik(), "SELECT '{' || upper(u.KnjigaID::text) || '}' || ':' || u.BrojUlaznogRacuna || "
                           "':' || u.UkupniIznos || ':' || u.Osnovica25 || ':' || u.Pretporez25MSO FROM "
                           "FinancijskoURA u WHERE u.StavkaID = " +
                               kljuc(preneseni)),
        donos + ":UV-3:1250.0000:1000.0000:250.0000");
    EXPECT_EQ(
        skalar(korisnik(), "SELECT NeUlaziUPDVObrazac::text FROM PorezneKnjige WHERE ID = " + kljuc(donos)),
        "1");

    Nalog b(ro, QDate(2026, 1, 20), "BI", "Bankovni izvod");
    b.stavka("2211", c("500.00"), Currency(), dobavljac, "Plaćanje UV-3");
    b.stavka("1000", Currency(), c("500.00"));
    const QStringList bs = b.unesi();
    ASSERT_EQ(bs.size(), 2);
    ledger::ZatvoriStavku(korisnik(), ledger::Financijsko(), bs[0], preneseni, Currency(), c("500.00"));
    QStringList poruke;
    ledger::automatsko::OkruzenjeKnjizenja o{korisnik(), ro, knjigovodja(), QDate(2026, 1, 20), {}, {}};
    o.Poruka = [&poruke](const QString& t) { poruke << t; };
    const QString z =
        ledger::automatsko::ZatvaranjePlacenihRacuna(o).ZatvoriUvozniRacun(bs[0], preneseni, c("500.00"));
    ASSERT_FALSE(z.isEmpty()) << poruke.join('|').toStdString();
    EXPECT_EQ(poruke, QStringList{"Generirana je temeljnica plaćenog uvoznog ulaznog računa!"});
    EXPECT_EQ(
        skalar(korisnik(),
               "SELECT d.Naziv || ' ' || z.Datum::date || ' ' || string_agg(k.Konto || ':' || "
               "s.Dugovni::numeric(19,2) || ':' || s.Potrazni::numeric(19,2), ',' ORDER BY s.RedniBroj) "
               "FROM FinancijskoZaglavlja z JOIN FinancijskoDokumentiKnjizenja d ON d.ID = "
               "z.DokumentKnjizenjaID JOIN FinancijskoStavke s ON s.ZaglavljeID = z.ID JOIN KontniPlan k "
               "ON k.ID = s.KontoID WHERE z.ID = " +
                   kljuc(z) + " GROUP BY d.Naziv, z.Datum"),
        QString::fromUtf8("Plaćeni uvozni računi 2026-01-20 2210:0.00:-500.00,2210:0.00:500.00,"
                          "1406:-100.00:0.00,1404:100.00:0.00"));
    EXPECT_EQ(
        skalar(korisnik(),
               "SELECT string_agg((CASE u.KnjigaID WHEN " + kljuc(donos) + " THEN 'donos' WHEN " +
                   kljuc(uvoz) +
                   " THEN 'uvoz' ELSE '?' END) || ':' || coalesce(u.BrojUlaznogRacuna, '-') || ':' || "
                   "u.UkupniIznos::numeric(19,2) || ':' || u.Osnovica25::numeric(19,2) || ':' || "
                   "u.Pretporez25MSO::numeric(19,2), ',' ORDER BY s.RedniBroj) FROM FinancijskoURA u JOIN "
                   "FinancijskoStavke s ON s.ID = u.StavkaID WHERE s.ZaglavljeID = " +
                   kljuc(z)),
        "donos:-:-500.00:-400.00:-100.00,uvoz:-:500.00:400.00:100.00");
}

// The kuna books of 2022 become euro at 7,5345 kn for a euro whatever day of the new year the
// opening vouchers are dated: 18.836,25 kn = 2.500,00 EUR of capital, 15.069,00 kn = 2.000,00 EUR
// in the bank and 3.767,25 kn = 500,00 EUR still owed by the customer (worked by hand). The same
// books of 2021 carried into 2022 stay in kuna, unchanged.
TEST_F(Zakljucak, KunaBecomesEuroOnAnyOpeningDateOfTheEuroYearOnly) {
    const QString uEurima =
        "1:1000:2000.0000:0.0000:0.0000,1:9000:0.0000:2500.0000:0.0000,2:1200:500.0000:0.0000:500.0000";
    const struct {
        int izGodine;
        QDate otvaranje;
        QString ocekivano;
    } slucajevi[] = {
        {2022, QDate(2023, 1, 1), uEurima},
        {2022, QDate(2023, 1, 2), uEurima},
        {2022, QDate(2023, 3, 31), uEurima},
        {2021, QDate(2022, 1, 10),
         "1:1000:15069.0000:0.0000:0.0000,1:9000:0.0000:18836.2500:0.0000,2:1200:3767.2500:0.0000:3767.2500"},
    };
    int n = 0;
    for (const auto& s : slucajevi) {
        const QString naziv = QString("Kune %1 d.o.o.").arg(++n);
        const QString ro = novaOrganizacija(naziv);
        naOrganizaciji(ro, naziv);
        const QString pid = noviPartner(naziv + " kupac");
        Nalog t(ro, QDate(s.izGodine, 6, 1));
        t.stavka("1000", c("15069.00"), Currency());
        t.stavka("1200", c("3767.25"), Currency(), pid, QString("IRA %1").arg(s.izGodine));
        t.stavka("9000", Currency(), c("18836.25"));
        t.unesi();

        ledger::zakljucak::TfrmFinancijskoGodisnjiPrijenos dlg(nullptr);
        dlg.edtIzGodine->setText(QString::number(s.izGodine));
        dlg.dtpDatumDokumentaPST->SetDate(s.otvaranje);
        dialogs.answer(QMessageBox::Ok, "Godišnji prijenos je obavljen.");
        dlg.btnPrikazi->click();
        EXPECT_EQ(dialogs.pendingAnswers(), 0) << s.otvaranje.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(
            skalar(korisnik(),
                   "SELECT string_agg(z.Broj || ':' || k.Konto || ':' || s.Dugovni || ':' || s.Potrazni || "
                   "':' || "
                   "s.DugovniOtvoren, ',' ORDER BY z.Broj, k.Konto) FROM FinancijskoStavke s JOIN "
                   "FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID JOIN KontniPlan k ON k.ID = s.KontoID "
                   "WHERE z.RadnaOrganizacijaID = " +
                       kljuc(ro) + " AND z.Datum = '" + s.otvaranje.toString(Qt::ISODate) + "'"),
            s.ocekivano)
            << s.otvaranje.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(Zakljucak, ClassesSevenAndFourAreClosedOnceAYear) {
    const QString ro = novaOrganizacija("Zatvaranje d.o.o.");
    naOrganizaciji(ro, "Zatvaranje d.o.o.");
    const QString tem = dokument("Temeljnica");
    // Balanced on the bank: debit 50,00 + 550,00 + 900,00 + 250,00 = 1.750,00, credit 700,00 +
    // 350,00 + 100,00 = 1.150,00, so 600,00 to the bank's credit.
    Nalog t(ro, QDate(2025, 3, 1));
    t.stavka("7600", Currency(), c("700.00"));
    t.stavka("7600", c("50.00"), c("350.00"));
    t.stavka("7100", c("550.00"), Currency());
    t.stavka("4000", c("900.00"), c("100.00"));
    t.stavka("4120", c("250.00"), Currency());
    t.stavka("1000", Currency(), c("600.00"));
    t.unesi();
    Nalog izvan(ro, QDate(2026, 1, 5));
    izvan.stavka("7600", Currency(), c("999.00"));
    izvan.stavka("1000", c("999.00"), Currency());
    izvan.unesi();

    ledger::zakljucak::TfrmFinancijskoZatvaranjeKlase7 k7(nullptr);
    EXPECT_EQ(k7.windowTitle(), "Financijsko knjigovodstvo - Zatvaranje klase 7");
    k7.dtpOdDatuma->SetDate(QDate(2025, 1, 1));
    k7.dtpDoDatuma->SetDate(QDate(2025, 12, 31));
    k7.dtpNaDatum->SetDate(QDate(2025, 12, 31));
    // The result account taken away in the settings: the message, no voucher.
    pravilaZatvaranja({{"Zatvaranje7RazlikaPrihodaIRashodaKlasa7KontoID", QString()},
                       {"Zatvaranje4TroskoviKlasa7KontoID", QString()}});
    dialogs.answer(QMessageBox::Ok,
                   "Pravila zatvaranja klase 7 nisu definirana.\r\nMatični podaci > Postavke");
    k7.btnPotvrdi->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    EXPECT_EQ(skalar(korisnik(),
                     "SELECT count(*) FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = " + kljuc(ro)),
              "2");
    pravilaZatvaranja({{"Zatvaranje7DokumentID", tem},
                       {"Zatvaranje7RazlikaPrihodaIRashodaKlasa7KontoID", konto("7900")},
                       {"Zatvaranje4DokumentID", tem},
                       {"Zatvaranje4RasporedTroskovaKlasa4KontoID", konto("4900")}});
    dialogs.answer(QMessageBox::Ok, "Knjiženje klase 7 je završeno.");
    k7.btnPotvrdi->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    EXPECT_TRUE(pitano.contains("Financijsko knjigovodstvo/Izmjena"));
    // Revenues 1.050,00 - 50,00 and expenses 550,00: the accounts reversed, the profit of 450,00 credited.
    const auto temeljnica = [&](const QString& konto) {
        return skalar(
            korisnik(),
            "SELECT z.Broj || '|' || string_agg(s.RedniBroj || ':' || k.Konto || ':' || s.Dugovni || ':' || "
            "s.Potrazni || ':' || s.DugovniOtvoren || ':' || s.PotrazniOtvoren, ',' ORDER BY s.RedniBroj) "
            "FROM "
            "FinancijskoZaglavlja z JOIN FinancijskoStavke s ON s.ZaglavljeID = z.ID JOIN KontniPlan k ON "
            "k.ID = s.KontoID WHERE z.RadnaOrganizacijaID = " +
                kljuc(ro) + " AND z.ID IN (SELECT ZaglavljeID FROM FinancijskoStavke WHERE KontoID = " +
                kljuc(::ledgertest::konto(konto)) + ") GROUP BY z.Broj");
    };
    EXPECT_EQ(temeljnica("7900"),
              "2|1:7100:0.0000:550.0000:0.0000:550.0000,2:7600:1050.0000:50.0000:1050.0000:50.0000,"
              "3:7900:0.0000:450.0000:0.0000:450.0000");
    // Not twice for the year.
    dialogs.answer(QMessageBox::Ok,
                   "Klasa 7 je već zatvorena za 2025. godinu (temeljnica broj 2 od 31.12.2025.).");
    k7.btnPotvrdi->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);

    // Class 4 needs its third rule.
    ledger::zakljucak::TfrmFinancijskoZatvaranjeKlase4 k4(nullptr);
    k4.dtpOdDatuma->SetDate(QDate(2025, 1, 1));
    k4.dtpDoDatuma->SetDate(QDate(2025, 12, 31));
    k4.dtpNaDatum->SetDate(QDate(2025, 12, 31));
    dialogs.answer(QMessageBox::Ok, "Pravila zatvaranja klase 4 nisu definirana.");
    k4.btnPotvrdi->click();
    pravilaZatvaranja({{"Zatvaranje4TroskoviKlasa7KontoID", konto("7000")}});
    dialogs.answer(QMessageBox::Ok, "Knjiženje klase 4 je završeno.");
    k4.btnPotvrdi->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    // 4000 with 900,00 debit and 100,00 credit is credited its balance of 800,00 (so that it
    // closes), 4120 its 250,00; the 1.050,00 pass through 4900 into 7000.
    EXPECT_EQ(temeljnica("4900"),
              "3|1:4000:0.0000:800.0000:0.0000:800.0000,2:4120:0.0000:250.0000:0.0000:250.0000,"
              "3:4900:1050.0000:0.0000:1050.0000:0.0000,4:4900:0.0000:1050.0000:0.0000:1050.0000,"
              "5:7000:1050.0000:0.0000:1050.0000:0.0000");
    EXPECT_EQ(skalar(korisnik(),
                     "SELECT COALESCE(sum(s.Dugovni - s.Potrazni), 0) FROM FinancijskoStavke s JOIN "
                     "FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID JOIN KontniPlan k ON k.ID = s.KontoID "
                     "WHERE z.RadnaOrganizacijaID = " +
                         kljuc(ro) + " AND z.Godina = 2025 AND k.Konto LIKE '4%' AND k.Konto <> '4900'"),
              "0.0000")
        << "class 4 closed";
    // Once the voucher is deleted in the journal the class may be closed again.
    korisnik().Execute("DELETE FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = " + kljuc(ro) +
                       " AND Broj = 2");
    EXPECT_NO_THROW(ledger::zakljucak::ZatvoriKlasu(korisnik(), 7, ro, QDate(2025, 1, 1), QDate(2025, 12, 31),
                                                    QDate(2025, 12, 31)));
}

// The closings to the cent, through their dialogs, class 4 first and then class 7 (which then
// takes the cost passed into 7000), over a storno (negative amounts), an account whose sides
// cancel, and the turnover of another entity and of the days just outside the year, which stay
// out. Worked by hand:
//
//   2025 of the entity    debit     credit      class 4 voucher (balance credited)
//   4000                100,00       0,00       4000          0,00   100,00
//     (123,45 - 23,45 storno)                   4120          0,00     9,99
//   4120                 10,01       0,02       4300          0,00     0,00
//   4300                  5,00       5,00       4900        109,99     0,00
//                                               4900          0,00   109,99
//                                               7000        109,99     0,00   = 219,98 : 219,98
//
//   class 7 voucher (sides swapped)
//   7000     0,00   109,99     the cost passed from class 4
//   7100     0,00   333,34     333,33 + 0,01
//   7500    50,00    50,00     sides cancel
//   7600   900,05    20,02     1.000,10 - 100,05 storno; 20,02 debit
//   7900     0,00   436,70     D 950,05 > P 513,35: the profit credited   = 950,05 : 950,05
TEST_F(Zakljucak, TheClosingsBalanceToTheCentOverStornoAndTheEntitysYearOnly) {
    const QString ro = novaOrganizacija("Centi d.o.o.");
    naOrganizaciji(ro, "Centi d.o.o.");
    const QString drugi = novaOrganizacija("Centi drugi d.o.o.");
    const QString tem = dokument("Temeljnica");
    // The entity's vouchers 1 to 3 of 2025, then the turnover outside, each balanced on the bank
    // (the days outside the year and the other entity: 444,44 + 44,44 = 488,88 to its credit,
    // 999,99 - 99,99 = 900,00 and 5.000,00 - 1,00 - 777,00 = 4.222,00 to its debit).
    Nalog t1(ro, QDate(2025, 2, 10));
    t1.stavka("7600", Currency(), c("1000.10"));
    t1.stavka("7100", c("333.33"), Currency());
    t1.stavka("4000", c("123.45"), Currency());
    t1.stavka("1000", c("543.32"), Currency());
    t1.unesi();
    Nalog storno(ro, QDate(2025, 6, 30));
    storno.stavka("7600", Currency(), c("-100.05"));
    storno.stavka("4000", c("-23.45"), Currency());
    storno.stavka("1000", c("-76.60"), Currency());
    storno.unesi();
    Nalog t3(ro, QDate(2025, 12, 31));
    t3.stavka("7600", c("20.02"), Currency());
    t3.stavka("7100", c("0.01"), Currency());
    t3.stavka("7500", c("50.00"), Currency());
    t3.stavka("7500", Currency(), c("50.00"));
    t3.stavka("4120", c("10.01"), c("0.02"));
    t3.stavka("4300", c("5.00"), c("5.00"));
    t3.stavka("1000", Currency(), c("30.02"));
    t3.unesi();
    Nalog prije(ro, QDate(2024, 12, 31));
    prije.stavka("7100", c("444.44"), Currency());
    prije.stavka("4000", c("44.44"), Currency());
    prije.stavka("1000", Currency(), c("488.88"));
    prije.unesi();
    Nalog poslije(ro, QDate(2026, 1, 1));
    poslije.stavka("7600", Currency(), c("999.99"));
    poslije.stavka("4120", c("99.99"), Currency());
    poslije.stavka("1000", c("900.00"), Currency());
    poslije.unesi();
    Nalog tudja(drugi, QDate(2025, 5, 5));
    tudja.stavka("7600", Currency(), c("5000.00"));
    tudja.stavka("7100", c("1.00"), Currency());
    tudja.stavka("4000", c("777.00"), Currency());
    tudja.stavka("1000", c("4222.00"), Currency());
    tudja.unesi();
    svaPravilaZatvaranja(tem);
    const auto zatvori = [&](ledger::zakljucak::TfrmFinancijskoZatvaranjeKlase& d, const QString& poruka) {
        d.dtpOdDatuma->SetDate(QDate(2025, 1, 1));
        d.dtpDoDatuma->SetDate(QDate(2025, 12, 31));
        d.dtpNaDatum->SetDate(QDate(2025, 12, 31));
        dialogs.answer(QMessageBox::Ok, poruka);
        d.btnPotvrdi->click();
        EXPECT_EQ(dialogs.pendingAnswers(), 0) << dialogs.lastText().toStdString();
    };
    // The closing voucher of the entity's year that holds an item on the account.
    const auto temeljnica = [&](const QString& broj) {
        return skalar(
            korisnik(),
            "SELECT z.Broj || '|' || string_agg(k.Konto || ':' || s.Dugovni || ':' || s.Potrazni, ',' "
            "ORDER BY s.RedniBroj) || '|' || sum(s.Dugovni) || ':' || sum(s.Potrazni) FROM "
            "FinancijskoZaglavlja z JOIN FinancijskoStavke s ON s.ZaglavljeID = z.ID JOIN KontniPlan k "
            "ON k.ID = s.KontoID WHERE z.RadnaOrganizacijaID = " +
                kljuc(ro) +
                " AND z.Broj > 3 AND z.Godina = 2025 AND z.ID IN (SELECT ZaglavljeID FROM "
                "FinancijskoStavke WHERE KontoID = " +
                kljuc(konto(broj)) + ") GROUP BY z.Broj");
    };
    ledger::zakljucak::TfrmFinancijskoZatvaranjeKlase4 k4(nullptr);
    zatvori(k4, "Knjiženje klase 4 je završeno.");
    EXPECT_EQ(temeljnica("4900"),
              "4|4000:0.0000:100.0000,4120:0.0000:9.9900,4300:0.0000:0.0000,4900:109.9900:0.0000,"
              "4900:0.0000:109.9900,7000:109.9900:0.0000|219.9800:219.9800");
    ledger::zakljucak::TfrmFinancijskoZatvaranjeKlase7 k7(nullptr);
    zatvori(k7, "Knjiženje klase 7 je završeno.");
    EXPECT_EQ(temeljnica("7900"),
              "5|7000:0.0000:109.9900,7100:0.0000:333.3400,7500:50.0000:50.0000,7600:900.0500:20.0200,"
              "7900:0.0000:436.7000|950.0500:950.0500");
    // Every account of both classes is closed for the year, the result standing on 7900 (the
    // difference of revenues and expenses, which class 8 takes over); the other entity's are
    // untouched.
    const auto saldo = [&](const QString& organizacija) {
        return skalar(
            korisnik(),
            "SELECT string_agg(Konto || ':' || saldo, ',' ORDER BY Konto) FROM (SELECT k.Konto, "
            "sum(s.Dugovni - s.Potrazni) AS saldo FROM FinancijskoStavke s JOIN FinancijskoZaglavlja "
            "z ON z.ID = s.ZaglavljeID JOIN KontniPlan k ON k.ID = s.KontoID WHERE "
            "z.RadnaOrganizacijaID = " +
                kljuc(organizacija) +
                " AND z.Godina = 2025 AND (k.Konto LIKE '4%' OR k.Konto LIKE '7%') GROUP BY k.Konto) x");
    };
    EXPECT_EQ(saldo(ro), "4000:0.0000,4120:0.0000,4300:0.0000,4900:0.0000,7000:0.0000,7100:0.0000,"
                         "7500:0.0000,7600:0.0000,7900:-436.7000");
    EXPECT_EQ(saldo(drugi), "4000:777.0000,7100:1.0000,7600:-5000.0000");
}

// The result account's side follows the sign, and a year without turnover of the class still
// gets its closing voucher of zeros: a case per entity, closed through the class-7 dialog (and,
// for the year without turnover, the class-4 dialog too).
//
//   class 7 turnover (debit : credit)   class 7 voucher
//   600,00 : 1.000,00 (profit)          7600 1.000,00 : 600,00, 7900 0,00 : 400,00
//   1.000,00 : 600,00 (loss)            7600 600,00 : 1.000,00, 7900 400,00 : 0,00
//   none (only 2024 and 1000)           7900 0,00 : 0,00
//   class 4, none                       4900 0 : 0, 4900 0 : 0, 7000 0 : 0
TEST_F(Zakljucak, TheResultSideFollowsTheSignAndAYearWithoutTurnoverClosesWithZeros) {
    const QString tem = dokument("Temeljnica");
    svaPravilaZatvaranja(tem);
    struct Slucaj {
        const char* naziv;
        const char* dugovni;
        const char* potrazni;
        const char* ocekivano;
    } slucajevi[] = {
        {"Dobit d.o.o.", "600.00", "1000.00", "7600:1000.0000:600.0000,7900:0.0000:400.0000"},
        {"Gubitak d.o.o.", "1000.00", "600.00", "7600:600.0000:1000.0000,7900:400.0000:0.0000"},
        {"Bez prometa d.o.o.", nullptr, nullptr, "7900:0.0000:0.0000"},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        const QString ro = novaOrganizacija(s.naziv);
        naOrganizaciji(ro, s.naziv);
        // The year without turnover of the class: only the bank against the capital.
        Nalog t(ro, QDate(2025, 8, 8));
        if (s.dugovni) {
            t.stavka("7600", c(s.dugovni), c(s.potrazni));
            t.stavka("1000", c(s.potrazni), c(s.dugovni));
        } else {
            t.stavka("1000", c("10.00"), Currency());
            t.stavka("9000", Currency(), c("10.00"));
            Nalog prije(ro, QDate(2024, 8, 8));
            prije.stavka("7600", Currency(), c("10.00"));
            prije.stavka("4000", c("10.00"), Currency());
            prije.unesi();
        }
        t.unesi();
        const auto zatvori = [&](ledger::zakljucak::TfrmFinancijskoZatvaranjeKlase& d) {
            d.dtpOdDatuma->SetDate(QDate(2025, 1, 1));
            d.dtpDoDatuma->SetDate(QDate(2025, 12, 31));
            d.dtpNaDatum->SetDate(QDate(2025, 12, 31));
            dialogs.answer(QMessageBox::Ok, QString("Knjiženje klase %1 je završeno.").arg(d.Klasa));
            d.btnPotvrdi->click();
            EXPECT_EQ(dialogs.pendingAnswers(), 0) << dialogs.lastText().toStdString();
            return skalar(korisnik(),
                          "SELECT string_agg(k.Konto || ':' || s.Dugovni || ':' || s.Potrazni, ',' "
                          "ORDER BY s.RedniBroj) FROM FinancijskoZaglavlja z JOIN FinancijskoStavke s "
                          "ON s.ZaglavljeID = z.ID JOIN KontniPlan k ON k.ID = s.KontoID WHERE "
                          "z.RadnaOrganizacijaID = " +
                              kljuc(ro) + " AND z.Broj = 2 AND z.Godina = 2025");
        };
        ledger::zakljucak::TfrmFinancijskoZatvaranjeKlase7 k7(nullptr);
        EXPECT_EQ(zatvori(k7), s.ocekivano);
        if (!s.dugovni) {
            korisnik().Execute("DELETE FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = " + kljuc(ro) +
                               " AND Broj = 2 AND Godina = 2025");
            ledger::zakljucak::TfrmFinancijskoZatvaranjeKlase4 k4(nullptr);
            EXPECT_EQ(zatvori(k4), "4900:0.0000:0.0000,4900:0.0000:0.0000,7000:0.0000:0.0000");
        }
    }
}

// A class 4 whose year ends with a credit net (a supplier's credit note larger than the costs
// booked on its account) is closed on the other sides with positive amounts, through the class-4
// dialog. Worked by hand:
//
//   2025 of the entity     debit     credit     class 4 voucher
//   4000                  300,00     500,00     4000    200,00 :   0,00   its credit net debited
//   4120                  120,00       0,00     4120      0,00 : 120,00
//   1000 (bank)           380,00     300,00     4900      0,00 :  80,00   X = 420 - 500 = -80
//                                               4900     80,00 :   0,00
//                                               7000      0,00 :  80,00   = 280,00 : 280,00
TEST_F(Zakljucak, AClassOfCostsWithACreditNetIsClosedOnTheOtherSides) {
    const QString ro = novaOrganizacija("Povrat troškova d.o.o.");
    naOrganizaciji(ro, "Povrat troškova d.o.o.");
    svaPravilaZatvaranja(dokument("Temeljnica"));
    Nalog nabava(ro, QDate(2025, 3, 15));
    nabava.stavka("4000", c("300.00"), Currency());
    nabava.stavka("1000", Currency(), c("300.00"));
    nabava.unesi();
    Nalog odobrenje(ro, QDate(2025, 9, 20));
    odobrenje.stavka("4000", Currency(), c("500.00"));
    odobrenje.stavka("4120", c("120.00"), Currency());
    odobrenje.stavka("1000", c("380.00"), Currency());
    odobrenje.unesi();
    ledger::zakljucak::TfrmFinancijskoZatvaranjeKlase4 k4(nullptr);
    k4.dtpOdDatuma->SetDate(QDate(2025, 1, 1));
    k4.dtpDoDatuma->SetDate(QDate(2025, 12, 31));
    k4.dtpNaDatum->SetDate(QDate(2025, 12, 31));
    dialogs.answer(QMessageBox::Ok, "Knjiženje klase 4 je završeno.");
    k4.btnPotvrdi->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0) << dialogs.lastText().toStdString();
    EXPECT_EQ(skalar(korisnik(),
                     "SELECT string_agg(k.Konto || ':' || s.Dugovni || ':' || s.Potrazni || ':' || "
                     "s.DugovniOtvoren || ':' || s.PotrazniOtvoren, ',' ORDER BY s.RedniBroj) || '|' || "
                     "sum(s.Dugovni) || ':' || sum(s.Potrazni) FROM FinancijskoZaglavlja z JOIN "
                     "FinancijskoStavke s ON s.ZaglavljeID = z.ID JOIN KontniPlan k ON k.ID = s.KontoID "
                     "WHERE z.RadnaOrganizacijaID = " +
                         kljuc(ro) + " AND z.Broj = 3 AND z.Godina = 2025"),
              "4000:200.0000:0.0000:200.0000:0.0000,4120:0.0000:120.0000:0.0000:120.0000,"
              "4900:0.0000:80.0000:0.0000:80.0000,4900:80.0000:0.0000:80.0000:0.0000,"
              "7000:0.0000:80.0000:0.0000:80.0000|280.0000:280.0000");
    // The class stands at zero; the credit net is carried into 7000.
    EXPECT_EQ(skalar(korisnik(),
                     "SELECT string_agg(Konto || ':' || saldo, ',' ORDER BY Konto) FROM (SELECT k.Konto, "
                     "sum(s.Dugovni - s.Potrazni) AS saldo FROM FinancijskoStavke s JOIN "
                     "FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID JOIN KontniPlan k ON k.ID = s.KontoID "
                     "WHERE z.RadnaOrganizacijaID = " +
                         kljuc(ro) +
                         " AND z.Godina = 2025 AND k.Konto SIMILAR TO '(4|7)%' GROUP BY k.Konto) x"),
              "4000:0.0000,4120:0.0000,4900:0.0000,7000:-80.0000");
}

// A new bookkeeper of a new installation closes his first year on the rules his settings row is
// made with, nothing chosen: class 4 through the shipped 4900 into 7000, then class 7 onto 7900,
// each as the next general voucher ("Temeljnica") of the year. Worked by hand:
//
//   2025 of the entity            class 4 voucher (no. 2)      class 7 voucher (no. 3)
//   7600  0,00 : 2.500,00 sales   4000    0,00 :   800,00      7000      0,00 : 1.100,00
//   4000  800,00 : 0,00           4120    0,00 :   300,00      7100      0,00 :   400,00
//   4120  300,00 : 0,00           4900 1.100,00 :    0,00      7600  2.500,00 :     0,00
//   7100  400,00 : 0,00           4900    0,00 : 1.100,00      7900      0,00 : 1.000,00
//   1000  1.000,00 net cash       7000 1.100,00 :    0,00      D 2.500,00 > P 1.500,00: the
//                                 = 2.200,00 : 2.200,00        profit of 1.000,00 credited
//
// Afterwards classes 4 and 7 stand at zero and 7900 holds the profit, 2.500 - 800 - 300 - 400.
TEST_F(Zakljucak, ANewUsersFirstYearClosesOnTheShippedRulesAlone) {
    const QString ime = "novi_knjigovodja_" + QString::number(QCoreApplication::applicationPid());
    testsupport::kreirajKorisnikaPrograma(ime, "Novi-1");
    vlasnik().Execute("SELECT UrediPravaKorisnika()");
    for (const char* pravo : {"Dodavanje", "Izmjena", "Brisanje"})
        testsupport::dajPravoModulaKorisniku(ime, "Financijsko knjigovodstvo", QString::fromLatin1(pravo));
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = ime;
    p.Password = "Novi-1";
    ado::TADOConnection novi;
    novi.Open(p);
    // His settings row, made with his key and user only, and his posting period the year.
    testsupport::postaviRazdobljeKnjizenja(novi, "2025-01-01", "2025-12-31");
    EXPECT_EQ(skalar(novi, "SELECT concat_ws('/', d7.Naziv, k7.Konto, d4.Naziv, r4.Konto, t4.Konto) FROM "
                           "FinancijskoPostavke p JOIN sysusers u ON u.uid = p.UserID AND u.login = "
                           "session_user LEFT JOIN FinancijskoDokumentiKnjizenja d7 ON d7.ID = "
                           "p.Zatvaranje7DokumentID LEFT JOIN KontniPlan k7 ON k7.ID = "
                           "p.Zatvaranje7RazlikaPrihodaIRashodaKlasa7KontoID LEFT JOIN "
                           "FinancijskoDokumentiKnjizenja d4 ON d4.ID = p.Zatvaranje4DokumentID LEFT JOIN "
                           "KontniPlan r4 ON r4.ID = p.Zatvaranje4RasporedTroskovaKlasa4KontoID LEFT JOIN "
                           "KontniPlan t4 ON t4.ID = p.Zatvaranje4TroskoviKlasa7KontoID"),
              "Temeljnica/7900/Temeljnica/4900/7000");
    framework::shellHooks().connMain = &novi;

    const QString ro = novaOrganizacija("Prva godina d.o.o.");
    naOrganizaciji(ro, "Prva godina d.o.o.");
    const QString id = skalar(
        novi, "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, Broj) "
              "VALUES (" +
                  kljuc(ro) + ", " + kljuc(dokument("Temeljnica")) + ", '2025-06-30', 1) RETURNING ID");
    int rb = 0;
    for (const auto& [k, dug, pot] :
         std::initializer_list<std::tuple<const char*, const char*, const char*>>{{"7600", "0", "2500.00"},
                                                                                  {"4000", "800.00", "0"},
                                                                                  {"4120", "300.00", "0"},
                                                                                  {"7100", "400.00", "0"},
                                                                                  {"1000", "1000.00", "0"}})
        novi.Execute(
            "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, Dugovni, Potrazni) VALUES (" +
            kljuc(id) + ", " + QString::number(++rb) + ", " + kljuc(konto(k)) + ", " + dug + ", " + pot +
            ")");
    const auto zatvori = [&](ledger::zakljucak::TfrmFinancijskoZatvaranjeKlase& d, const QString& poruka) {
        d.dtpOdDatuma->SetDate(QDate(2025, 1, 1));
        d.dtpDoDatuma->SetDate(QDate(2025, 12, 31));
        d.dtpNaDatum->SetDate(QDate(2025, 12, 31));
        dialogs.answer(QMessageBox::Ok, poruka);
        d.btnPotvrdi->click();
        EXPECT_EQ(dialogs.pendingAnswers(), 0) << dialogs.lastText().toStdString();
    };
    const auto temeljnica = [&](int broj) {
        return skalar(
            novi, "SELECT d.Naziv || '|' || string_agg(k.Konto || ':' || s.Dugovni || ':' || s.Potrazni, ',' "
                  "ORDER BY s.RedniBroj) || '|' || sum(s.Dugovni) || ':' || sum(s.Potrazni) FROM "
                  "FinancijskoZaglavlja z JOIN FinancijskoDokumentiKnjizenja d ON d.ID = "
                  "z.DokumentKnjizenjaID JOIN FinancijskoStavke s ON s.ZaglavljeID = z.ID JOIN KontniPlan "
                  "k ON k.ID = s.KontoID WHERE z.RadnaOrganizacijaID = " +
                      kljuc(ro) + " AND z.Godina = 2025 AND z.Broj = " + QString::number(broj) +
                      " GROUP BY d.Naziv");
    };
    ledger::zakljucak::TfrmFinancijskoZatvaranjeKlase4 k4(nullptr);
    zatvori(k4, "Knjiženje klase 4 je završeno.");
    EXPECT_EQ(temeljnica(2), "Temeljnica|4000:0.0000:800.0000,4120:0.0000:300.0000,4900:1100.0000:0.0000,"
                             "4900:0.0000:1100.0000,7000:1100.0000:0.0000|2200.0000:2200.0000");
    ledger::zakljucak::TfrmFinancijskoZatvaranjeKlase7 k7(nullptr);
    zatvori(k7, "Knjiženje klase 7 je završeno.");
    EXPECT_EQ(temeljnica(3), "Temeljnica|7000:0.0000:1100.0000,7100:0.0000:400.0000,7600:2500.0000:0.0000,"
                             "7900:0.0000:1000.0000|2500.0000:2500.0000");
    EXPECT_EQ(
        skalar(novi, "SELECT string_agg(Konto || ':' || saldo, ',' ORDER BY Konto) FROM (SELECT k.Konto, "
                     "sum(s.Dugovni - s.Potrazni) AS saldo FROM FinancijskoStavke s JOIN "
                     "FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID JOIN KontniPlan k ON k.ID = "
                     "s.KontoID WHERE z.RadnaOrganizacijaID = " +
                         kljuc(ro) + " AND (k.Konto LIKE '4%' OR k.Konto LIKE '7%') GROUP BY k.Konto) x"),
        "4000:0.0000,4120:0.0000,4900:0.0000,7000:0.0000,7100:0.0000,7600:0.0000,7900:-1000.0000");
    framework::shellHooks().connMain = &korisnik();
}

// A closing that fails part-way (its result account is one that is not posted to, which the
// database refuses only at the last item) is shown as the database's error and leaves
// nothing: no header, no items, no record of the closing; the same closing with a right
// account then gets the number the failed one would have had, and is written whole.
TEST_F(Zakljucak, AClosingThatFailsPartWayLeavesNothingAndKeepsItsNumber) {
    const QString ro = novaOrganizacija("Neuspjeh d.o.o.");
    naOrganizaciji(ro, "Neuspjeh d.o.o.");
    const QString tem = dokument("Temeljnica");
    Nalog t(ro, QDate(2025, 4, 4));
    t.stavka("7600", Currency(), c("120.00"));
    t.stavka("1000", c("120.00"), Currency());
    t.unesi();
    // The shipped group account 790 above the result account, which is not posted to.
    pravilaZatvaranja(
        {{"Zatvaranje7DokumentID", tem}, {"Zatvaranje7RazlikaPrihodaIRashodaKlasa7KontoID", konto("790")}});
    const auto stanje = [&] {
        return skalar(
            korisnik(),
            "SELECT (SELECT count(*) FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = " + kljuc(ro) +
                ") || ':' || (SELECT count(*) FROM FinancijskoStavke s JOIN FinancijskoZaglavlja z ON "
                "z.ID = s.ZaglavljeID WHERE z.RadnaOrganizacijaID = " +
                kljuc(ro) +
                ") || ':' || (SELECT count(*) FROM FinancijskoZatvaranjaKlasa WHERE "
                "RadnaOrganizacijaID = " +
                kljuc(ro) + ")");
    };
    ASSERT_EQ(stanje(), "1:2:0");
    ledger::zakljucak::TfrmFinancijskoZatvaranjeKlase7 k7(nullptr);
    k7.dtpOdDatuma->SetDate(QDate(2025, 1, 1));
    k7.dtpDoDatuma->SetDate(QDate(2025, 12, 31));
    k7.dtpNaDatum->SetDate(QDate(2025, 12, 31));
    k7.btnPotvrdi->click();
    EXPECT_TRUE(dialogs.lastText().contains("790")) << dialogs.lastText().toStdString();
    EXPECT_NE(dialogs.lastText(), "Knjiženje klase 7 je završeno.");
    EXPECT_EQ(stanje(), "1:2:0") << "nothing of the failed closing stays";
    pravilaZatvaranja({{"Zatvaranje7RazlikaPrihodaIRashodaKlasa7KontoID", konto("7900")}});
    dialogs.answer(QMessageBox::Ok, "Knjiženje klase 7 je završeno.");
    k7.btnPotvrdi->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    EXPECT_EQ(stanje(), "2:4:1");
    EXPECT_EQ(skalar(korisnik(), "SELECT string_agg(z.Broj || ':' || k.Konto || ':' || s.Dugovni || ':' || "
                                 "s.Potrazni, ',' ORDER BY s.RedniBroj) FROM FinancijskoZaglavlja z JOIN "
                                 "FinancijskoStavke s ON s.ZaglavljeID = z.ID JOIN KontniPlan k ON k.ID = "
                                 "s.KontoID WHERE z.RadnaOrganizacijaID = " +
                                     kljuc(ro) + " AND z.Broj = 2"),
              "2:7600:120.0000:0.0000,2:7900:0.0000:120.0000");
}

TEST_F(Zakljucak, APartnersCardIsOpenedAgain) {
    const QString ro = novaOrganizacija("Kartica d.o.o.");
    naOrganizaciji(ro, "Kartica d.o.o.");
    const QString pid = noviPartner("Partner kartice"), drugi = noviPartner("Drugi partner kartice");
    Nalog r(ro, QDate(2025, 2, 1), "IRA", QString::fromUtf8("Izlazni računi"));
    r.knjiga = 2;
    r.stavka("1200", c("500.00"), Currency(), pid, QString::fromUtf8("Račun"));
    r.stavka("1200", c("80.00"), Currency(), drugi, QString::fromUtf8("Tuđi račun"));
    r.stavka("7600", Currency(), c("580.00"));
    const QStringList rs = r.unesi();
    Nalog b(ro, QDate(2025, 3, 1), "BI", "Bankovni izvod");
    b.stavka("1200", Currency(), c("300.00"), pid, "Uplata");
    b.stavka("1200", Currency(), c("80.00"), drugi, QString::fromUtf8("Tuđa uplata"));
    b.stavka("1000", c("380.00"), Currency());
    const QStringList bs = b.unesi();
    ASSERT_EQ(rs.size() + bs.size(), 6);
    const QString racun = rs[0], tudi = rs[1], uplata = bs[0], tudaUplata = bs[1];
    ledger::ZatvoriStavku(korisnik(), ledger::Financijsko(), racun, uplata, Currency(), c("300.00"));
    ledger::ZatvoriStavku(korisnik(), ledger::Financijsko(), tudi, tudaUplata, Currency(), c("80.00"));
    const auto otvoreno = [](const QString& id) {
        return skalar(korisnik(),
                      "SELECT DugovniOtvoren || ':' || PotrazniOtvoren FROM FinancijskoStavke WHERE ID = " +
                          kljuc(id));
    };
    // A period that is not the whole year, one partner: only the payment (March) is in it; its
    // link goes and both the payment and the invoice outside the period are open again.
    ledger::zakljucak::OdabirKartice o{ro, QDate(2025, 3, 1), QDate(2025, 3, 31), pid, {}, {}};
    EXPECT_FALSE(ledger::zakljucak::CijelaGodina(o.OdDatuma, o.DoDatuma));
    EXPECT_EQ(ledger::zakljucak::OtvoriKarticu(korisnik(), o), 1);
    EXPECT_EQ(otvoreno(racun), "500.0000:0.0000");
    EXPECT_EQ(otvoreno(uplata), "0.0000:300.0000");
    EXPECT_EQ(otvoreno(tudi), "0.0000:0.0000") << "another partner's matching stays";
    EXPECT_EQ(skalar(korisnik(), "SELECT count(*) FROM FinancijskoVeze WHERE Stavka1ID = " + kljuc(tudi)),
              "1");
    // 1.1.-31.12. takes the whole-year path (the years are not compared), also for all partners.
    EXPECT_TRUE(ledger::zakljucak::CijelaGodina(QDate(2024, 1, 1), QDate(2025, 12, 31)));
    EXPECT_FALSE(ledger::zakljucak::CijelaGodina(QDate(2025, 1, 2), QDate(2025, 12, 31)));
    ledger::zakljucak::OdabirKartice svi{ro, QDate(2025, 1, 1), QDate(2025, 12, 31), {}, "1200", "1200"};
    EXPECT_EQ(ledger::zakljucak::OtvoriKarticu(korisnik(), svi), 4);
    EXPECT_EQ(otvoreno(tudi), "80.0000:0.0000");
    EXPECT_EQ(otvoreno(tudaUplata), "0.0000:80.0000");
    EXPECT_EQ(skalar(korisnik(),
                     "SELECT count(*) FROM FinancijskoVeze v JOIN FinancijskoStavke s ON s.ID = v.Stavka1ID "
                     "JOIN FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.RadnaOrganizacijaID = " +
                         kljuc(ro)),
              "0");
    // Repeating it leaves them so.
    EXPECT_EQ(ledger::zakljucak::OtvoriKarticu(korisnik(), svi), 4);
    EXPECT_EQ(otvoreno(racun), "500.0000:0.0000");
}

// Opening all partners' cards of the whole year of one entity touches only that entity's items
// with a partner: a matching of two items without a partner stays, and so does the same
// partner's matching in another entity and in the year before. An invoice of 200,00 and its
// storno of -200,00 on the debit side, closed against each other, are opened back to their whole
// amounts, by the storno's month alone (the invoice outside it given back its part) as by the
// whole year:
//
//   item                      open before     open after
//   invoice 1200  200,00      0,00            200,00 : 0
//   storno  1200 -200,00      0,00           -200,00 : 0
//   no partner 1000/1000      0,00            0,00 (link stays)
//   other entity / 2024       0,00            0,00 (links stay)
TEST_F(Zakljucak, OpeningAllCardsOfAYearLeavesOtherEntitiesYearsAndItemsWithoutAPartner) {
    const QString ro = novaOrganizacija("Svi partneri d.o.o.");
    naOrganizaciji(ro, "Svi partneri d.o.o.");
    const QString drugi = novaOrganizacija("Svi partneri drugi d.o.o.");
    const QString pid = noviPartner("Partner svih kartica");
    const QString tem = dokument("Temeljnica");
    const auto zatvori = [](const QString& a, const QString& b, Currency dug, Currency pot) {
        ledger::ZatvoriStavku(korisnik(), ledger::Financijsko(), a, b, dug, pot);
    };
    Temeljnica r(ro, tem, "2025-03-03", 1);
    const QString racun = r.stavka("1200", c("200.00"), Currency(), pid, "Račun");
    const QString bezA = r.stavka("1200", c("40.00"), Currency(), {}, "Bez partnera A");
    r.stavka("7600", Currency(), c("240.00"));
    Temeljnica st(ro, tem, "2025-09-09", 2);
    const QString storno = st.stavka("1200", c("-200.00"), Currency(), pid, "Storno računa");
    const QString bezB = st.stavka("1200", Currency(), c("40.00"), {}, "Bez partnera B");
    st.stavka("7600", Currency(), c("-240.00"));
    zatvori(racun, storno, c("-200.00"), Currency());
    zatvori(bezA, bezB, Currency(), c("40.00"));
    Nalog t24(ro, QDate(2024, 12, 31));
    t24.stavka("1200", c("70.00"), Currency(), pid, "Račun 2024");
    t24.stavka("1200", Currency(), c("70.00"), pid, "Uplata 2024");
    const QStringList s24 = t24.unesi();
    ASSERT_EQ(s24.size(), 2);
    const QString r24 = s24[0], u24 = s24[1];
    zatvori(r24, u24, Currency(), c("70.00"));
    Nalog td(drugi, QDate(2025, 5, 5));
    td.stavka("1200", c("90.00"), Currency(), pid, "Tuđi račun");
    td.stavka("1200", Currency(), c("90.00"), pid, "Tuđa uplata");
    const QStringList sd = td.unesi();
    ASSERT_EQ(sd.size(), 2);
    const QString rd = sd[0], ud = sd[1];
    zatvori(rd, ud, Currency(), c("90.00"));
    const auto otvoreno = [&] {
        QStringList t;
        for (const QString& id : {racun, storno, bezA, bezB, r24, u24, rd, ud})
            t << skalar(korisnik(),
                        "SELECT DugovniOtvoren || ':' || PotrazniOtvoren || ':' || (SELECT count(*) "
                        "FROM FinancijskoVeze v WHERE v.Stavka1ID = s.ID OR v.Stavka2ID = s.ID) FROM "
                        "FinancijskoStavke s WHERE ID = " +
                            kljuc(id));
        return t.join(',');
    };
    ASSERT_EQ(otvoreno(), "0.0000:0.0000:1,0.0000:0.0000:1,0.0000:0.0000:1,0.0000:0.0000:1,"
                          "0.0000:0.0000:1,0.0000:0.0000:1,0.0000:0.0000:1,0.0000:0.0000:1");
    // September alone, one partner: the storno's link goes, and the invoice of March outside the
    // period gets back what the link closed.
    ledger::zakljucak::OdabirKartice rujan{ro, QDate(2025, 9, 1), QDate(2025, 9, 30), pid, {}, {}};
    EXPECT_EQ(ledger::zakljucak::OtvoriKarticu(korisnik(), rujan), 1);
    EXPECT_EQ(otvoreno(), "200.0000:0.0000:0,-200.0000:0.0000:0,0.0000:0.0000:1,0.0000:0.0000:1,"
                          "0.0000:0.0000:1,0.0000:0.0000:1,0.0000:0.0000:1,0.0000:0.0000:1");
    zatvori(racun, storno, c("-200.00"), Currency());
    ledger::zakljucak::OdabirKartice svi{ro, QDate(2025, 1, 1), QDate(2025, 12, 31), {}, {}, {}};
    EXPECT_EQ(ledger::zakljucak::OtvoriKarticu(korisnik(), svi), 2);
    EXPECT_EQ(otvoreno(), "200.0000:0.0000:0,-200.0000:0.0000:0,0.0000:0.0000:1,0.0000:0.0000:1,"
                          "0.0000:0.0000:1,0.0000:0.0000:1,0.0000:0.0000:1,0.0000:0.0000:1");
}

// The card opened through its dialog: its checks, the all-partners choice kept from a program
// user, and an account range compared as text (160 to 169 takes 160, 1600 and 1689, not 16,
// 1690 or 17).
TEST_F(Zakljucak, ThePartnersCardDialogChecksAndOpensARangeOfAccountsAsText) {
    const QString ro = novaOrganizacija("Raspon d.o.o.");
    naOrganizaciji(ro, "Raspon d.o.o.");
    const QString pid = noviPartner("Partner raspona");
    const QStringList konta{"160", "1600", "1689", "16", "1690", "17", "169"};
    for (const QString& k : konta)
        vlasnik().Execute("INSERT INTO KontniPlan (Konto, Naziv, VrstaKontaID, NijeOsnovniKonto) SELECT '" +
                          k + "', 'Konto raspona " + k +
                          "', ID, 0 FROM VrsteKonta WHERE Naziv = 'Analitički' AND NOT EXISTS (SELECT 1 FROM "
                          "KontniPlan WHERE Konto = '" +
                          k + "')");
    Temeljnica r(ro, dokument("Izlazni računi"), "2025-04-01", 1);
    Temeljnica b(ro, dokument("Bankovni izvod"), "2025-04-15", 1);
    std::map<QString, QString> racuni;
    for (const QString& k : konta.mid(0, 6)) {
        racuni[k] = r.stavka(k, c("100.00"), Currency(), pid, "Račun " + k);
        const QString uplata = b.stavka("2200", Currency(), c("100.00"), pid, "Uplata " + k);
        ledger::ZatvoriStavku(korisnik(), ledger::Financijsko(), racuni[k], uplata, Currency(), c("100.00"));
    }
    const auto otvoreni = [&] {
        QStringList t;
        for (const QString& k : konta.mid(0, 6))
            t << k + ":" +
                     skalar(korisnik(),
                            "SELECT DugovniOtvoren FROM FinancijskoStavke WHERE ID = " + kljuc(racuni[k]));
        return t.join(',');
    };
    const QString zatvoreno = "160:0.0000,1600:0.0000,1689:0.0000,16:0.0000,1690:0.0000,17:0.0000";
    ASSERT_EQ(otvoreni(), zatvoreno);

    ledger::zakljucak::TfrmFinancijskoOtvaranjeKarticePoslovnogPartnera d(nullptr);
    EXPECT_EQ(d.windowTitle(), "Otvaranje kartice poslovnog partnera");
    d.dtpOdDatuma->SetDate(QDate(2025, 1, 1));
    d.dtpDoDatuma->SetDate(QDate(2025, 12, 31));
    // "Svi" is the database owner's: a program user gets the message and stays on one partner.
    dialogs.answer(QMessageBox::Ok, "Niste ovlašteni, tu opciju može uključiti samo djelatnik Dravika.");
    d.rbPoslovniPartnerSvi->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    EXPECT_TRUE(d.rbPoslovniPartnerJedan->isChecked());
    // The range chosen without its accounts, then no partner: refused, nothing asked.
    d.rbOdDo->click();
    dialogs.answer(QMessageBox::Ok, "Niste odabrali konto.");
    d.btnPrikazi->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    d.leOdKonta->setCurrentIndex(d.leOdKonta->findData(QString("160")));
    d.leDoKonta->setCurrentIndex(d.leDoKonta->findData(QString("169")));
    ASSERT_GT(d.leOdKonta->currentIndex(), 0);
    ASSERT_GT(d.leDoKonta->currentIndex(), 0);
    dialogs.answer(QMessageBox::Ok, "Niste odabrali poslovnog partnera.");
    d.btnPrikazi->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    d.lePoslovniPartner->setCurrentIndex(d.lePoslovniPartner->findData(pid));
    ASSERT_GT(d.lePoslovniPartner->currentIndex(), 0);
    // No to the question changes nothing.
    dialogs.answer(QMessageBox::No, "Želite otvoriti ovu karticu?");
    d.btnPrikazi->click();
    EXPECT_EQ(otvoreni(), zatvoreno);
    dialogs.answer(QMessageBox::Yes, "Želite otvoriti ovu karticu?");
    dialogs.answer(QMessageBox::Ok, "Otvaranje je završeno.");
    d.btnPrikazi->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    EXPECT_TRUE(pitano.contains("Financijsko knjigovodstvo/Izmjena"));
    EXPECT_EQ(otvoreni(), "160:100.0000,1600:100.0000,1689:100.0000,16:0.0000,1690:0.0000,17:0.0000");
}

// Another workstation posts into the source year while the transfer runs: a payment of 300,00
// into the bank, matched against the customer's invoice, committed after the synthetic part was
// written and before the analytic part reads. The opening is the books at one moment, the moment
// the run began: the bank's 500,00 and the invoice's 300,00 still open against the capital of
// 800,00, so that the opening vouchers balance (worked by hand: debit 500 + 300 = credit 800).
TEST_F(Zakljucak, APaymentPostedMeanwhileElsewhereLeavesTheOpeningBalanced) {
    const QString ro = novaOrganizacija("Istodobno d.o.o.");
    naOrganizaciji(ro, "Istodobno d.o.o.");
    const QString pid = noviPartner("Kupac za vrijeme prijenosa");
    Nalog t(ro, QDate(2025, 1, 2));
    t.stavka("1000", c("500.00"), Currency());
    t.stavka("1200", c("300.00"), Currency(), pid, "IRA 1/2025");
    t.stavka("9000", Currency(), c("800.00"));
    const QStringList ts = t.unesi();
    ASSERT_EQ(ts.size(), 3);
    const QString racun = ts[1];
    const QString ro_ = kljuc(ro);

    const std::unique_ptr<ado::TADOConnection> drugi = novaVezaKorisnika();
    bool uplaceno = false;
    const auto usput = [&](const QString& dio) {
        if (dio != "Prijenos za analitička konta..." || uplaceno)
            return;
        uplaceno = true;
        const QString z =
            skalar(*drugi,
                   "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, Broj) "
                   "VALUES (" +
                       ro_ + ", " + kljuc(dokument("Bankovni izvod")) +
                       ", '2025-12-30', 1) RETURNING '{' || upper(ID::text) || '}'");
        const auto stavka = [&](int rb, const QString& k, const QString& partner, const char* d,
                                const char* p) {
            return skalar(*drugi, "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, "
                                  "PoslovniPartnerID, Opis, Dugovni, Potrazni) VALUES (" +
                                      kljuc(z) + ", " + QString::number(rb) + ", " + kljuc(konto(k)) + ", " +
                                      partner + ", 'Uplata', " + d + ", " + p +
                                      ") RETURNING '{' || upper(ID::text) || '}'");
        };
        stavka(1, "1000", "NULL", "300", "0");
        const QString uplata = stavka(2, "1200", kljuc(pid), "0", "300");
        ledger::ZatvoriStavku(*drugi, ledger::Financijsko(), racun, uplata, Currency(), c("300.00"));
    };
    ledger::zakljucak::ParametriPrijenosa p{
        ro, 2025, QDate(2026, 1, 1), dokument("Početno stanje"), true, true, true, {}};
    ledger::zakljucak::ObaviPrijenos(korisnik(), p, usput);
    ASSERT_TRUE(uplaceno);
    EXPECT_EQ(skalar(korisnik(), "SELECT DugovniOtvoren FROM FinancijskoStavke WHERE ID = " + kljuc(racun)),
              "0.0000")
        << "the other workstation's matching holds";
    EXPECT_EQ(
        skalar(korisnik(),
               "SELECT string_agg(z.Broj || ':' || k.Konto || ':' || s.Dugovni || ':' || s.Potrazni, ',' "
               "ORDER BY "
               "z.Broj, k.Konto) || '|' || sum(s.Dugovni) || ':' || sum(s.Potrazni) FROM FinancijskoStavke s "
               "JOIN FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID JOIN KontniPlan k ON k.ID = s.KontoID "
               "WHERE z.RadnaOrganizacijaID = " +
                   ro_ + " AND z.Godina = 2026"),
        QString("1:1000:500.0000:0.0000,1:9000:0.0000:800.0000,2:1200:300.0000:0.0000|800.0000:800.0000"));
}

// Payments of January matched to December's items before the transfer do not lower what the
// new year opens with: the opening carries each item's open amount of 31 December, so it equals
// the closing balance of each account. By hand: the customer's invoice of 1.000,00 paid 200,00
// in December and 800,00 in January opens with 800,00; the supplier's invoice of 400,00 paid in
// January (the payment matched as the first item of the link) opens with 400,00.
TEST_F(Zakljucak, JanuaryPaymentsMatchedBeforeTheTransferLeaveTheOpeningAtTheClosingBalance) {
    const QString ro = novaOrganizacija("Siječanjske uplate d.o.o.");
    naOrganizaciji(ro, "Siječanjske uplate d.o.o.");
    const QString kupac = noviPartner("Kupac siječanjski"), dobavljac = noviPartner("Dobavljač siječanjski");
    Nalog racuni(ro, QDate(2025, 11, 3));
    racuni.stavka("1200", c("1000.00"), Currency(), kupac, "IRA 11/2025");
    racuni.stavka("2200", Currency(), c("400.00"), dobavljac, "URA 5/2025");
    racuni.stavka("9000", Currency(), c("600.00"));
    const QStringList r = racuni.unesi();
    Nalog prosinac(ro, QDate(2025, 12, 15), "BI", "Bankovni izvod");
    prosinac.stavka("1200", Currency(), c("200.00"), kupac, "Uplata");
    prosinac.stavka("1000", c("200.00"), Currency());
    const QStringList pr = prosinac.unesi();
    // January's statement: 800,00 in from the customer, 400,00 out to the supplier.
    Nalog sijecanj(ro, QDate(2026, 1, 12), "BI", "Bankovni izvod");
    sijecanj.stavka("1200", Currency(), c("800.00"), kupac, "Uplata");
    sijecanj.stavka("2200", c("400.00"), Currency(), dobavljac, "Isplata");
    sijecanj.stavka("1000", c("800.00"), c("400.00"));
    const QStringList si = sijecanj.unesi();
    ASSERT_EQ(r.size() + pr.size() + si.size(), 8);
    const QString izlazni = r[0], ulazni = r[1], uplataProsinca = pr[0], uplataSijecnja = si[0],
                  isplataSijecnja = si[1];
    ledger::ZatvoriStavku(korisnik(), ledger::Financijsko(), izlazni, uplataProsinca, Currency(),
                          c("200.00"));
    ledger::ZatvoriStavku(korisnik(), ledger::Financijsko(), izlazni, uplataSijecnja, Currency(),
                          c("800.00"));
    ledger::ZatvoriStavku(korisnik(), ledger::Financijsko(), isplataSijecnja, ulazni, Currency(),
                          c("400.00"));
    ASSERT_EQ(skalar(korisnik(), "SELECT DugovniOtvoren::text || '/' || (SELECT PotrazniOtvoren FROM "
                                 "FinancijskoStavke WHERE ID = " +
                                     kljuc(ulazni) +
                                     ")::text FROM FinancijskoStavke WHERE ID = " + kljuc(izlazni)),
              "0.0000/0.0000")
        << "both invoices are closed today";

    ledger::zakljucak::ParametriPrijenosa p{
        ro, 2025, QDate(2026, 1, 1), dokument("Početno stanje"), true, false, false, {}};
    ledger::zakljucak::ObaviPrijenos(korisnik(), p);
    const auto stanje = [&](const QString& uvjet) {
        return skalar(
            korisnik(),
            "SELECT string_agg(k.Konto || ':' || x.Saldo, ',' ORDER BY k.Konto) FROM (SELECT s.KontoID, "
            "sum(s.Dugovni - s.Potrazni) AS Saldo FROM FinancijskoStavke s JOIN FinancijskoZaglavlja z ON "
            "z.ID = s.ZaglavljeID WHERE z.RadnaOrganizacijaID = " +
                kljuc(ro) + " AND s.PoslovniPartnerID IS NOT NULL AND " + uvjet +
                " GROUP BY s.KontoID) x JOIN KontniPlan k ON k.ID = x.KontoID");
    };
    EXPECT_EQ(stanje("z.Godina = 2025"), "1200:800.0000,2200:-400.0000") << "the closing balances";
    EXPECT_EQ(stanje("z.DokumentKnjizenjaID = " + kljuc(dokument("Početno stanje"))),
              "1200:800.0000,2200:-400.0000")
        << "the opening";
    EXPECT_EQ(skalar(korisnik(),
                     "SELECT string_agg(s.Opis || ' ' || s.DugovniOtvoren || '/' || s.PotrazniOtvoren, "
                     "',' ORDER BY s.Opis) FROM FinancijskoStavke s JOIN FinancijskoZaglavlja z ON "
                     "z.ID = s.ZaglavljeID WHERE z.RadnaOrganizacijaID = " +
                         kljuc(ro) + " AND z.DokumentKnjizenjaID = " + kljuc(dokument("Početno stanje"))),
              "IRA 11/2025 800.0000/0.0000,URA 5/2025 0.0000/400.0000")
        << "each item carried open as it stood on 31 December";
}

// Two workstations start the transfer of the same year at once: the second waits while the
// first writes, then finds its opening and is refused; the year has one opening voucher 1.
TEST_F(Zakljucak, TwoWorkstationsStartingOneTransferWriteOneOpening) {
    const QString ro = novaOrganizacija("Dvije stanice d.o.o.");
    naOrganizaciji(ro, "Dvije stanice d.o.o.");
    Nalog t(ro, QDate(2025, 3, 3));
    t.stavka("1000", c("100.00"), Currency());
    t.stavka("9000", Currency(), c("100.00"));
    t.unesi();
    const ledger::zakljucak::ParametriPrijenosa p{
        ro, 2025, QDate(2026, 1, 1), dokument("Početno stanje"), true, true, true, {}};

    const std::unique_ptr<ado::TADOConnection> drugi = novaVezaKorisnika();
    std::thread druga;
    QString odgovorDruge = "nije pokrenuta";
    const auto ceka = [] {
        return skalar(vlasnik(), "SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND NOT granted "
                                 "AND database = (SELECT oid FROM pg_database WHERE datname = "
                                 "current_database())")
                   .toInt() > 0;
    };
    const auto usput = [&](const QString&) {
        if (druga.joinable())
            return;
        druga = std::thread([&] {
            try {
                ledger::zakljucak::ObaviPrijenos(*drugi, p);
                odgovorDruge = "obavljen";
            } catch (const std::exception& e) {
                odgovorDruge = QString::fromUtf8(e.what());
            }
        });
        QElapsedTimer sat;
        sat.start();
        while (!ceka() && sat.elapsed() < 20000)
            QThread::msleep(20);
    };
    ledger::zakljucak::ObaviPrijenos(korisnik(), p, usput);
    ASSERT_TRUE(druga.joinable());
    druga.join();
    // Both sessions are left as they were: reading committed data, holding no lock.
    for (ado::TADOConnection* v : {&korisnik(), drugi.get()})
        EXPECT_EQ(skalar(*v,
                         "SELECT current_setting('default_transaction_isolation') || ':' || (SELECT "
                         "count(*) FROM pg_locks WHERE locktype = 'advisory' AND pid = pg_backend_pid())"),
                  "read committed:0");
    EXPECT_EQ(odgovorDruge, QString("- Već postoji početno stanje za sintetička konta."));
    EXPECT_EQ(
        skalar(korisnik(), "SELECT count(*) || ':' || (SELECT count(*) FROM FinancijskoStavke s JOIN "
                           "FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.RadnaOrganizacijaID = " +
                               kljuc(ro) +
                               " AND z.Godina = 2026) FROM FinancijskoZaglavlja WHERE "
                               "RadnaOrganizacijaID = " +
                               kljuc(ro) + " AND Godina = 2026 AND Broj = 1"),
        "1:2");
}

// A transfer of one account adds its items to the opening voucher 2 an earlier run of another
// account wrote. Another workstation adds an item of 25,00 to that voucher after the run has
// begun reading: the run still writes its item, after the other one, and the voucher's totals
// count all three (worked by hand: debit 300 + 25 = 325, credit 300).
TEST_F(Zakljucak, AnItemAddedElsewhereToTheOpeningVoucherDuringAOneAccountRunDoesNotStopIt) {
    const std::pair<QString, QString> otvoren =
        otvorenKonto1200("Jedan konto d.o.o.", "Partner jednog konta", "5/2025");
    const QString ro = otvoren.first, dvojka = otvoren.second;
    ASSERT_FALSE(dvojka.isEmpty());
    const auto zaKonto = [&](const QString& k) { return prijenosKonta(ro, k); };

    const std::unique_ptr<ado::TADOConnection> drugi = novaVezaKorisnika();
    bool dodano = false;
    const auto usput = [&](const QString& dio) {
        if (dio != "Prijenos za analitička konta..." || dodano)
            return;
        dodano = true;
        drugi->Execute(
            "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, Opis, Dugovni, Potrazni) "
            "VALUES (" +
            kljuc(dvojka) + ", 2, " + kljuc(konto("1000")) + ", 'Dodano rukom', 25, 0)");
    };
    const ledger::zakljucak::RezultatPrijenosa r =
        ledger::zakljucak::ObaviPrijenos(korisnik(), zaKonto("2200"), usput);
    ASSERT_TRUE(dodano);
    EXPECT_EQ(r.Zaglavlje2, dvojka);
    EXPECT_EQ(r.Stavke2, 1);
    EXPECT_EQ(
        skalar(korisnik(), "SELECT string_agg(s.RedniBroj || ':' || k.Konto || ':' || s.Dugovni || ':' || "
                           "s.Potrazni, ',' ORDER BY s.RedniBroj) || '|' || min(z.Dugovni) || ':' || "
                           "min(z.Potrazni) FROM FinancijskoStavke s JOIN KontniPlan k ON k.ID = s.KontoID "
                           "JOIN FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID WHERE s.ZaglavljeID = " +
                               kljuc(dvojka)),
        "1:1200:300.0000:0.0000,2:1000:25.0000:0.0000,3:2200:0.0000:300.0000|325.0000:300.0000");
    EXPECT_EQ(skalar(korisnik(),
                     "SELECT current_setting('default_transaction_isolation') || ':' || (SELECT "
                     "count(*) FROM pg_locks WHERE locktype = 'advisory' AND pid = pg_backend_pid())"),
              "read committed:0");
}

// The other workstation adds to voucher 2 every time the run reads anew: after its third try
// the run gives up with a message, having written nothing, and the session is as it was.
TEST_F(Zakljucak, AOneAccountRunThatKeepsMeetingChangesElsewhereWritesNothingAndSaysSo) {
    const std::pair<QString, QString> otvoren =
        otvorenKonto1200("Stalne izmjene d.o.o.", "Partner stalnih izmjena", "6/2025");
    const QString ro = otvoren.first, dvojka = otvoren.second;
    ASSERT_FALSE(dvojka.isEmpty());
    const auto zaKonto = [&](const QString& k) { return prijenosKonta(ro, k); };

    const std::unique_ptr<ado::TADOConnection> drugi = novaVezaKorisnika();
    int dodano = 0;
    const auto usput = [&](const QString& dio) {
        if (dio != "Prijenos za analitička konta...")
            return;
        ++dodano;
        drugi->Execute(
            "INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, Opis, Dugovni, Potrazni) "
            "VALUES (" +
            kljuc(dvojka) + ", " + QString::number(dodano + 1) + ", " + kljuc(konto("1000")) +
            ", 'Dodano rukom', 10, 0)");
    };
    QString poruka;
    try {
        ledger::zakljucak::ObaviPrijenos(korisnik(), zaKonto("2200"), usput);
    } catch (const std::runtime_error& e) {
        poruka = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(poruka,
              QString("Drugi korisnik je za vrijeme prijenosa mijenjao temeljnice početnog stanja. Ništa "
                      "nije preneseno; pokrenite prijenos ponovno."));
    EXPECT_EQ(dodano, 3);
    EXPECT_EQ(
        skalar(korisnik(), "SELECT string_agg(k.Konto || ':' || s.Dugovni || ':' || s.Potrazni, ',' ORDER BY "
                           "s.RedniBroj) || '|' || min(z.Dugovni) || ':' || min(z.Potrazni) FROM "
                           "FinancijskoStavke s JOIN KontniPlan k ON k.ID = s.KontoID JOIN "
                           "FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID WHERE s.ZaglavljeID = " +
                               kljuc(dvojka)),
        "1200:300.0000:0.0000,1000:10.0000:0.0000,1000:10.0000:0.0000,1000:10.0000:0.0000|330.0000:0.0000");
    EXPECT_EQ(skalar(korisnik(),
                     "SELECT current_setting('default_transaction_isolation') || ':' || (SELECT "
                     "count(*) FROM pg_locks WHERE locktype = 'advisory' AND pid = pg_backend_pid())"),
              "read committed:0");
}

// The show-query switch of the bottom panel: on, the next run puts the analytic part's read on
// the clipboard and says so, once.
TEST_F(Zakljucak, TheBottomPanelHandsTheAnalyticReadToTheClipboardOnce) {
    const QString ro = novaOrganizacija("Upit d.o.o.");
    naOrganizaciji(ro, "Upit d.o.o.");
    ledger::zakljucak::TfrmFinancijskoGodisnjiPrijenos dlg(nullptr);
    dlg.edtIzGodine->setText("2025");
    dlg.dtpDatumDokumentaPST->SetDate(QDate(2026, 1, 1));
    dlg.cbKontaSinteticka->setChecked(false);
    dlg.cbKontaMjestaTroska->setChecked(false);
    const auto klik = [&dlg] {
        QMouseEvent pusten(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                           Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(dlg.Panel1, &pusten);
    };
    dialogs.answer(QMessageBox::Ok, "Prikaz upita aktiviran.");
    klik();
    dialogs.answer(QMessageBox::Ok, "Prikaz upita deaktiviran.");
    klik();
    dialogs.answer(QMessageBox::Ok, "Prikaz upita aktiviran.");
    klik();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    QGuiApplication::clipboard()->clear();
    dialogs.answer(QMessageBox::Ok, "SQL.Text je u Clipboardu...");
    dialogs.answer(QMessageBox::Ok, "Godišnji prijenos je obavljen.");
    dlg.btnPrikazi->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("CREATE TEMP TABLE gp_prijenos"))
        << QGuiApplication::clipboard()->text().toStdString();
    EXPECT_FALSE(dlg.prikaziSqlText) << "used once";
}

// A bookkeeper whom the administrator gave "Dodavanje" of the general ledger but not "Izmjena":
// the transfer writes its opening vouchers only with both, as the database holds them, so the
// program refuses it with its own words before anything is written, and the refusal is not the
// database's. With "Izmjena" given back the same transfer carries the bank's 15,00 (class 7 is
// never carried).
TEST_F(Zakljucak, WithAddingButWithoutChangingTheTransferIsRefusedBeforeAnythingIsWritten) {
    const QString ro = novaOrganizacija("Prava d.o.o.");
    naOrganizaciji(ro, "Prava d.o.o.");
    Temeljnica t(ro, dokument("Bankovni izvod"), "2025-08-29", 1);
    t.stavka("1000", c("15.00"), Currency());
    t.stavka("7600", Currency(), c("15.00"));
    const auto nove = [&ro] {
        return skalar(
            korisnik(),
            "SELECT coalesce(string_agg(kp.Konto || ':' || st.Dugovni::numeric(19,2) || '/' || "
            "st.Potrazni::numeric(19,2), ' ' ORDER BY kp.Konto), '') FROM FinancijskoStavke st JOIN "
            "FinancijskoZaglavlja z ON z.ID = st.ZaglavljeID JOIN KontniPlan kp ON kp.ID = "
            "st.KontoID WHERE z.RadnaOrganizacijaID = " +
                kljuc(ro) + " AND z.Godina = 2026");
    };
    const auto zaglavlja = [&ro] {
        return skalar(korisnik(), "SELECT count(*) FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = " +
                                      kljuc(ro) + " AND Godina = 2026");
    };
    const QString modul = QStringLiteral("Financijsko knjigovodstvo");
    ledgertest::PravaModulaKorisnika prava(knjigovodja(), "Knjige-1");
    // The administrator's rights step for the database's roles, on or off.
    const auto izmjena = [&modul](bool da) {
        vlasnik().Execute(
            QString("SELECT PostaviPravoModulaKorisnika((SELECT uid FROM sysusers WHERE login = "
                    "'%1'), '%2', 'Izmjena', %3)")
                .arg(knjigovodja(), modul, da ? "true" : "false"));
    };
    // Every right back for the suite's other tests, however this one ends.
    struct Vrati {
        ledgertest::PravaModulaKorisnika& p;
        std::function<void(bool)> izmjena;
        ~Vrati() {
            izmjena(true);
            p.postavi("Financijsko knjigovodstvo",
                      {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"});
        }
    } vrati{prava, izmjena};
    prava.postavi(modul, {"Pristup", "Pregled", "Dodavanje", "Brisanje"});
    izmjena(false);
    const auto prijenos = [this] {
        dialogs.clear();
        ledger::zakljucak::TfrmFinancijskoGodisnjiPrijenos dlg(nullptr);
        dlg.edtIzGodine->setText("2025");
        dlg.dtpDatumDokumentaPST->SetDate(QDate(2026, 1, 1));
        dlg.btnPrikazi->click();
        QStringList poruke;
        for (const auto& m : dialogs.shown())
            poruke << m.text;
        return poruke;
    };
    EXPECT_EQ(prijenos(), QStringList({"Niste ovlašteni.",
                                       "Ne možete nastaviti iz ovih razloga:\r\n- Nemate potrebna prava."}));
    EXPECT_EQ(zaglavlja(), "0");
    // "Izmjena" given back.
    izmjena(true);
    prava.postavi(modul, {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"});
    EXPECT_EQ(prijenos(), QStringList({"Godišnji prijenos je obavljen."}));
    EXPECT_EQ(nove(), "1000:15.00/0.00");
}
