// The MN bank statement and the compensations as the bookkeeper's program connection uses them:
// a statement file written to the fixed-width layout (three transactions, one partner found by
// its account, one not) read and shown; damaged files refused with their line and nothing shown;
// the amount texts against a hand-worked table; compensations of three partners entered in
// their window, printed and posted, the voucher, the links and the open amounts checked by hand.
#include "framework/EAbort.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/DodavanjePoslovnogPartnera.h"
#include "ledger/Podaci.h"
#include "ledger/izvodi/Kompenzacije.h"
#include "ledger/izvodi/MNIzvadak.h"
#include "ledger/izvodi/TfrmFinancijskoKompenzacije.h"
#include "ledger/izvodi/TfrmFinancijskoKompenzacijeKnjizenje.h"
#include "ledger/izvodi/TfrmFinancijskoObradaMNIzvatkaFINA.h"
#include "ledger/knjizenje/Modul.h"
#include "ledger/knjizenje/Postavke.h"
#include "ledger/knjizenje/Temeljnica.h"
#include "ledger/pdv/Modul.h"
#include "ledger/pdv/Okruzenje.h"
#include "ledger/tests/KorisnikKnjigovodstva.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "testsupport/ZapisiMNIzvatka.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in the global
// namespace, where QString is declared. Without it a failed comparison would not print the text as
// readable UTF-8.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using namespace ledgertest;
using rtl::Currency;

namespace {

// Shortens amount literals. The parse result is dereferenced without a check, so the text must be
// a valid amount with a decimal point, such as "753.45".
Currency c(const char* t) {
    return *Currency::parse(QString::fromLatin1(t));
}

// One record of the statement: the fields at their positions, the type at 998-1000.
struct Zapis {
    // Starts as 1000 blanks. polje replaces a stretch by one of the same length, so the record
    // keeps its size and fields that are never set stay blank.
    QString t = QString(1000, QLatin1Char(' '));
    // Published positions count from 1 and QString from 0, so the type at 998-1000 starts at index
    // 997.
    Zapis(const char* vrsta) { t.replace(997, 3, QString::fromLatin1(vrsta)); }
    // Writes one field at its published position. Text is padded with blanks on the right; with
    // desno it is padded with zeros on the left, so polje(228, 15, "345", true) writes
    // 000000000000345. Returning the record lets calls be chained.
    Zapis& polje(int od, int duljina, const QString& v, bool desno = false) {
        const QString p =
            desno ? v.rightJustified(duljina, QLatin1Char('0')) : v.leftJustified(duljina, QLatin1Char(' '));
        // The cut to duljina matters for a value longer than its field: padding does not shorten
        // it, and the surplus would push the rest of the record, its type included, to the right.
        t.replace(od - 1, duljina, p.left(duljina));
        return *this;
    }
};

Zapis transakcija(const char* oznaka, const QString& racun, const QString& iznos, const QString& vezna,
                  const QString& opis) {
    // No sign is written, so the marker alone gives the side: 10 is a debit and 20 a credit. The
    // amount is in cents and may be given with or without its leading zeros.
    Zapis z("905");
    z.polje(1, 2, QString::fromLatin1(oznaka))
        .polje(3, 34, racun)
        .polje(228, 15, iznos, true)
        .polje(269, 26, vezna);
    z.polje(299, 140, opis);
    return z;
}

// Encodes the lines as the bytes of a statement file. Code page 1250 has one byte per character,
// so a record of 1000 characters is also 1000 bytes; an empty list gives an empty file.
QByteArray datoteka(const std::vector<QString>& linije) {
    QByteArray b;
    for (const QString& l : linije)
        b += framework::izvjestaj::toCp1250(l) + "\r\n";
    return b;
}

// Runs the windows over korisnik() and prepares entities, partners and bank accounts through
// vlasnik(). Hooks, document services and the form registry are process-wide, so what a test sets
// there outlives the test unless TearDown or the test itself takes it back.
class Izvodi : public ::testing::Test {
protected:
    static void SetUpTestSuite() { korisnik(); }
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        dialogs.allowUnscriptedNotices(true);
        framework::shellHooks().connMain = &korisnik();
        testsupport::postaviRazdobljeKnjizenja(korisnik());
        // Notes each question as module/right and grants only the bookkeeping module. A window
        // asking under another module name is refused, and a test can look for an entry such as
        // "Financijsko knjigovodstvo/Izmjena".
        framework::shellHooks().ProvjeriPravoModula = [this](const QString& m, const QString& p, bool) {
            pitano << m + "/" + p;
            return m == "Financijsko knjigovodstvo";
        };
    }
    // Gives the shell its usual test connection again and takes the VAT forms out of the shared
    // registry. This also runs after tests that never called knjigePDV, so unregistering has to
    // cope with names that are not there.
    void TearDown() override {
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &testsupport::connMain();
        framework::FormRegistry& registar = framework::FormRegistry::instance();
        for (const char* forma : {"TfrmFinancijskoKnjigeIRA", "TfrmFinancijskoKnjigeURA"})
            registar.unregister(QString::fromLatin1(forma));
        // Three prefixes and two books make six names, from TfrmFinancijskoIRA to TfrmObrtniciURA.
        for (const char* prefiks : {"Financijsko", "Neprofitno", "Obrtnici"})
            for (const char* knjiga : {"IRA", "URA"})
                registar.unregister("Tfrm" + QString::fromLatin1(prefiks) + QString::fromLatin1(knjiga));
    }
    // The VAT books' dialogs that the journal opens on an invoice's item, over the entity.
    static void knjigePDV(const QString& ro) {
        ledger::pdv::registriraj(framework::FormRegistry::instance());
        // The key is captured by value because the callback is called long after this function has
        // returned.
        ledger::pdv::okruzenje().RadnaOrganizacijaID = [ro] { return ro; };
        ledger::pdv::okruzenje().KorisnikID = [] { return ledger::UidKorisnika(korisnik()); };
    }
    // A new entity of the name, the one the documents' services answer for.
    static QString radnaOrganizacija(const QString& naziv) {
        // Keys are fetched in braces and upper case throughout these tests, so they can be
        // compared as text with other keys fetched the same way.
        const QString ro = skalar(vlasnik(), "INSERT INTO RadneOrganizacije (Naziv) VALUES ('" + naziv +
                                                 "') RETURNING '{' || upper(ID::text) || '}'");
        // Answers only for "ID"; for another field the entity's data come back empty. The latest
        // call wins, so a test works with the entity it created last.
        framework::dokumentServisi().PodatakRadneOrganizacije = [ro](const QString& k) {
            return k == "ID" ? ro : QString();
        };
        return ro;
    }
    // A new entity, the one the documents' services answer for, whose bank account the test's
    // statements are of.
    static QString radnaOrganizacijaIzvatka() {
        const QString ro = radnaOrganizacija("Vlasnik računa izvatka");
        // The account is stored in groups separated by blanks, while the statements carry it
        // without them. An accepted statement therefore also shows that the account check does not
        // depend on the spacing.
        vlasnik().Execute("INSERT INTO Racuni (RadnaOrganizacijaID, Broj) VALUES (" + kljuc(ro) +
                          ", 'HR17 2360 0001 1012 3456 5')");
        return ro;
    }
    // The key of a posting document, by its name.
    static QString dokument(const char* naziv) {
        // The name is looked up as UTF-8 because kinds such as "Izlazni računi" hold Croatian
        // letters.
        return skalar(vlasnik(), QString("SELECT '{' || upper(ID::text) || '}' FROM "
                                         "FinancijskoDokumentiKnjizenja WHERE Naziv = '%1'")
                                     .arg(QString::fromUtf8(naziv)));
    }
    // The user's posting and display period, and the document compensations are posted on.
    static void postaviKompenzacije(const QDate& od, const QDate& doDatuma) {
        // One pair of dates serves both the posting and the display period, so items that may be
        // posted are also within the displayed range. ISO format keeps the literals independent of
        // the server's date style.
        const QString o = "'" + od.toString(Qt::ISODate) + "'",
                      d = "'" + doDatuma.toString(Qt::ISODate) + "'";
        vlasnik().Execute("UPDATE FinancijskoPostavke SET KnjizenjeOdDatuma = " + o +
                          ", KnjizenjeDoDatuma = " + d + ", PrikazOdDatuma = " + o + ", PrikazDoDatuma = " +
                          d + ", KompenzacijeDokumentID = " + kljuc(dokument("Temeljnica")) +
                          " WHERE UserID = " + QString::number(ledger::UidKorisnika(korisnik())));
    }
    // The compensations window opened, and a new header of the date and partner typed and saved.
    void novaKompenzacija(ledger::izvodi::TfrmFinancijskoKompenzacije& f, const QDate& datum,
                          const QString& partner) {
        // An ASSERT only leaves the function it stands in, so callers wrap this one in
        // ASSERT_NO_FATAL_FAILURE; otherwise the test would go on with a header that was not
        // saved.
        f.RunCreate();
        f.show();
        ASSERT_TRUE(f.qMain->Active()) << dialogs.lastText().toStdString();
        f.dbnCommand->Button(framework::nbInsert)->click();
        ado::TADOQuery& z = *f.qMain;
        // The fields are set on the dataset itself, not typed into the edits; the panel's post
        // button then saves them by the window's own path.
        z.FieldByName("Datum").SetAsDateTime(QDateTime(datum, QTime(0, 0)));
        z.FieldByName("PoslovniPartnerID").SetAsString(partner);
        f.dbnPC->Button(framework::nbPost)->click();
        // Back in browse state means the header was saved. A refused save would leave the query in
        // entry, and the last message says why.
        ASSERT_EQ(z.State(), ado::dsBrowse) << dialogs.lastText().toStdString();
    }
    // The posting dialog the next click opens: its date typed and shown.
    void datumKnjizenja(const QDate& datum) {
        // Only registers what to do; it runs once the posting button opens the dialog, so it must
        // be called before that click. The date is captured by value for that reason, and the cast
        // to a reference throws if some other dialog appears.
        dialogs.onShownDialog([datum](QDialog& d) {
            auto& k = dynamic_cast<ledger::izvodi::TfrmFinancijskoKompenzacijeKnjizenje&>(d);
            k.dtpDatumKnjizenja->SetDate(datum);
            k.btnPrikazi->click();
        });
    }
    // Answers are scripted before the click that needs them. Since unscripted notices are allowed,
    // tests check that pendingAnswers() is 0 to prove that an expected message really came.
    testsupport::ScriptedDialogs dialogs;
    // The permission questions asked so far, in order, as module/right.
    QStringList pitano;
};

// An account's totals at their published positions: the debit turnover (sign at 187, amount at
// 188-202), the credit turnover (203, 204-218) and the number of transactions (255-260).
Zapis ukupnoRacuna(const QString& dugovni, const QString& potrazni, const QString& broj = {},
                   const char* predznakDug = "+", const char* predznakPot = "+") {
    // The totals are in cents with leading zeros, so "125045" stands for 1.250,45. The signs are
    // separate fields and default to "+".
    Zapis z("907");
    z.polje(187, 1, QString::fromLatin1(predznakDug))
        .polje(188, 15, dugovni, true)
        .polje(203, 1, QString::fromLatin1(predznakPot))
        .polje(204, 15, potrazni, true);
    // An empty broj leaves the count blank. A test can then make the amounts alone disagree,
    // without a count that also has to fit.
    if (!broj.isEmpty())
        z.polje(255, 6, broj, true);
    return z;
}

// The statement of the test: a header, three transactions (debit, credit, debit) and the totals.
std::vector<QString> izvadak(const QString& racunPartnera) {
    // A record's index plus one is its line in the file: 0 is the 900 record, 1 the account
    // header, 2 to 4 the transactions, 5 the totals. Tests damage a record by index and expect
    // that line in the message.
    Zapis z903("903");
    z903.polje(19, 21, "HR1723600001101234565").polje(167, 3, "7", true).polje(173, 8, "20260115");
    // Debits are 1.200,00 + 50,45 = 1.250,45 and the credit is 50,00, which the totals repeat with
    // a count of 3. The second transaction names an account no partner has, the third names none,
    // and the empty line before the end must not disturb the reading.
    return {Zapis("900").t,
            z903.t,
            transakcija("10", racunPartnera, "000000000120000", "HR00 7-2026", "Plaćanje računa 7").t,
            transakcija("20", "HR9999999999999999999", "5000", "HR99 1", "Povrat").t,
            transakcija("10", "", "5045", "", "Naknada banke").t,
            ukupnoRacuna("125045", "5000", "3").t,
            QString(),
            Zapis("999").t};
}

} // namespace

// DeformatIzvadtkaIznos works on the text alone: the last two digits become the decimals, leading
// zeros stay, a short value is filled up ("5" gives "0,05") and an empty one stays empty.
TEST_F(Izvodi, AmountTextsAndFieldsOfTheLayout) {
    const struct {
        const char *ulaz, *izlaz;
    } iznosi[] = {{"000000000000345", "0000000000003,45"},
                  {"345", "3,45"},
                  {"5", "0,05"},
                  {"45", "0,45"},
                  {"", ""},
                  {"120000", "1200,00"}};
    for (const auto& i : iznosi)
        EXPECT_EQ(ledger::izvodi::DeformatIzvadtkaIznos(QString::fromLatin1(i.ulaz)),
                  QString::fromLatin1(i.izlaz));
    // Fields are fetched by the code of their place in the layout. The amount comes back with the
    // zeros the record holds, without a comma, and an unknown code gives an empty text instead of
    // an error.
    const QString l = transakcija("20", "HR11", "345", "PNB", "Opis").t;
    EXPECT_EQ(ledger::izvodi::PodatakMNIzvadtak(l, "IZ905OZTRA"), "20");
    EXPECT_EQ(ledger::izvodi::PodatakMNIzvadtak(l, "IZ905RNPRPL"), "HR11");
    EXPECT_EQ(ledger::izvodi::PodatakMNIzvadtak(l, "IZ905IZNOS"), "000000000000345");
    EXPECT_EQ(ledger::izvodi::PodatakMNIzvadtak(l, "NEPOSTOJI"), "");
}

// Each case spoils one thing in a file that otherwise reads, so the refusal can only come from
// that change. Both the line number and the wording are compared, since the user finds the damage
// in the file by them.
TEST_F(Izvodi, DamagedStatementsAreRefusedWithTheirLine) {
    const std::vector<QString> dobar = izvadak("HR5524020061100000001");
    // A null poruka means that only the start of the message is compared; the header date cases
    // use it because their texts differ by the date quoted.
    struct Slucaj {
        int linija;
        std::vector<QString> datoteka;
        const char* poruka;
    };
    std::vector<Slucaj> slucajevi;
    auto kratka = dobar;
    // The character cut off belongs to the record type, which is then incomplete too. The expected
    // message shows that the length is checked before the type.
    kratka[3].chop(1);
    slucajevi.push_back({4, kratka, "Redak 4: zapis ima 999 znakova, a mora imati 1000."});
    auto nepoznata = dobar;
    nepoznata[2].replace(997, 3, "904");
    slucajevi.push_back({3, nepoznata, "Redak 3: nepoznata vrsta zapisa \"904\"."});
    auto zbroj = dobar;
    // One cent too much: 1.250,46 against the transactions' 1.250,45. The count is left blank, so
    // the amount is the only disagreement.
    zbroj[5] = ukupnoRacuna("125046", "5000").t;
    slucajevi.push_back(
        {6, zbroj, "Redak 6: ukupni iznos dugovnih stavaka 1.250,46 ne odgovara zbroju stavaka 1.250,45."});
    auto slova = dobar;
    // Index 227 is published position 228, the start of the amount. The replacement is 15
    // characters long as well, so the record keeps its length and the refusal is about the digits.
    slova[4].replace(227, 15, "00000000000x045");
    slucajevi.push_back({5, slova, "Redak 5: iznos \"00000000000x045\" nije broj."});
    auto broj = dobar;
    // The amounts fit and only the count is wrong. The message quotes the field as it stands in
    // the record, "000004", beside the 3 transactions read.
    broj[5] = ukupnoRacuna("125045", "5000", "4").t;
    slucajevi.push_back({6, broj, "Redak 6: broj stavaka \"000004\" ne odgovara broju transakcija 3."});
    auto predznak = dobar;
    predznak[5] = ukupnoRacuna("125045", "5000", "3", "x").t;
    slucajevi.push_back({6, predznak, "Redak 6: predznak \"x\" nije ni + ni -."});
    auto oznaka = dobar;
    // The amount and account are those of the good file, so only the marker 30, which is neither
    // side, can be the cause.
    oznaka[3] = transakcija("30", "HR9999999999999999999", "5000", "HR99 1", "Povrat").t;
    slucajevi.push_back(
        {4, oznaka, "Redak 4: nepoznata oznaka transakcije \"30\" (10 je dugovna, 20 potražna)."});
    // Four ways to have no date: digits that form none, a day February does not have, a date one
    // digit short and a blank field. Each is padded to eight characters so that the record length
    // stays right.
    for (const char* d : {"99999999", "20260230", "2026011", ""}) {
        auto datum = dobar;
        datum[1].replace(172, 8, QString::fromLatin1(d).leftJustified(8, ' '));
        slucajevi.push_back({2, datum, nullptr});
    }
    // Opening and closing records without an account between them: the lack shows only at the end,
    // so the last line is named.
    slucajevi.push_back(
        {2, {Zapis("900").t, Zapis("999").t}, "Redak 2: datoteka nema nijednog izvatka (zapisa 903)."});
    slucajevi.push_back({1, {}, "Redak 1: datoteka je prazna."});
    // Lines without content count as no content, so this file is refused in the same words as one
    // without a byte.
    slucajevi.push_back({1, {QString(), QString()}, "Redak 1: datoteka je prazna."});
    for (const Slucaj& s : slucajevi) {
        try {
            // Reaching the next line means the damaged file was accepted, which is recorded as a
            // failure; the loop then goes on with the remaining cases.
            ledger::izvodi::ProcitajMNIzvadak(datoteka(s.datoteka));
            ADD_FAILURE() << (s.poruka ? s.poruka : "a header's date that is no date");
        } catch (const ledger::izvodi::GreskaMNIzvatka& e) {
            EXPECT_EQ(e.Linija, s.linija);
            if (s.poruka)
                EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(s.poruka));
            else
                EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Redak 2: datum izvatka \"")) << e.what();
        }
    }
    // The good file reads, also with a record whose type field is blank (skipped).
    auto bezVrste = dobar;
    // The extra record carries the marker of a debit but a blank type. Were it taken as a
    // transaction, the count of 3 in the totals would no longer fit and four transactions would be
    // read.
    bezVrste.insert(bezVrste.begin() + 3, Zapis("   ").polje(1, 2, "10").t);
    const auto iz = ledger::izvodi::ProcitajMNIzvadak(datoteka(bezVrste));
    EXPECT_EQ(iz.Stavke.size(), 3);
    EXPECT_EQ(iz.DatumIzvatka, QDate(2026, 1, 15));
}

using testsupport::k900;
using testsupport::k903;
using testsupport::k905;
using testsupport::k907;
using testsupport::k909;
using testsupport::k999;
using testsupport::poSirinama;

// The pairs are a field's number within the record layout and its value; poSirinama works out the
// position from the field widths. The record type is itself a field, 15 in this layout.
QString racunIzvatka(const char* racun, const char* rbr, const char* datum) {
    return poSirinama(
        k903, {{3, racun}, {4, "EUR"}, {5, "Knjigovodstvo d.o.o."}, {9, rbr}, {11, datum}, {15, "903"}});
}
QString transakcijaIzvatka(const char* oznaka, const char* platitelj, const char* predznak, const char* iznos,
                           const char* opis) {
    // predznak may be a blank, which leaves the transaction unsigned, and an empty platitelj
    // leaves the account blank. Amounts are in cents: "10000" is 100,00.
    return poSirinama(k905, {{1, oznaka},
                             {2, platitelj},
                             {3, "Platitelj"},
                             {12, predznak},
                             {13, iznos},
                             {15, "HR00 1"},
                             {17, opis},
                             {21, "905"}});
}
// The totals of an account: the previous balance, the allowed overdraft and the new balances
// carry amounts of their own, which are no sums of the transactions.
QString ukupnoIzvatka(const char* racun, const char* pDug, const char* dug, const char* pPot, const char* pot,
                      const char* broj) {
    // The four balances differ from each other and from the turnovers used in the tests, so a
    // turnover read from a neighbouring position would fail with a figure that shows which field
    // was taken.
    return poSirinama(k907, {{1, racun},
                             {2, "EUR"},
                             {4, "007"},
                             {6, "20260115"},
                             {8, "-"},
                             {9, "777777"},
                             {10, "+"},
                             {11, "888888"},
                             {15, pDug},
                             {16, dug},
                             {17, pPot},
                             {18, pot},
                             {19, "-"},
                             {20, "999999"},
                             {21, "+"},
                             {22, "111111"},
                             {24, broj},
                             {27, "907"}});
}

// A statement of two accounts written field by field from the published record layouts, with
// reversed transactions (a debit signed "+", a credit signed "-"): each account's totals are read
// at their own positions and checked against that account's transactions; every transaction of
// both is read. By hand: account 1 debits 100,00 and -30,00 (70,00), credits 250,50; account 2
// debits 5,00 (no sign), credits -12,34.
TEST_F(Izvodi, AStatementOfTwoAccountsInThePublishedLayoutIsReadWhole) {
    const char* r1 = "HR1723600001101234565";
    const char* r2 = "HR2523400091110000001";
    // A debit signed "-" counts as positive and one signed "+" as a reversal, and for credits it
    // is the other way round. Thus 100,00 and -30,00 make the 7000 cents of the first total, and
    // the second account's reversed 12,34 needs a total signed "-".
    std::vector<QString> l{poSirinama(k900, {{1, "0000001"}, {2, "FINA"}, {5, "20260115"}, {7, "900"}}),
                           racunIzvatka(r1, "7", "20260115"),
                           transakcijaIzvatka("10", "HR5524020061100000001", "-", "10000", "Račun 1"),
                           transakcijaIzvatka("20", "HR5524020061100000002", "+", "25050", "Uplata 2"),
                           transakcijaIzvatka("10", "HR5524020061100000003", "+", "3000", "Povrat 3"),
                           ukupnoIzvatka(r1, "+", "7000", "+", "25050", "3"),
                           racunIzvatka(r2, "3", "20260115"),
                           transakcijaIzvatka("20", "HR5524020061100000004", "-", "1234", "Storno uplate"),
                           transakcijaIzvatka("10", "", " ", "500", "Naknada"),
                           ukupnoIzvatka(r2, "+", "500", "-", "1234", "2"),
                           poSirinama(k909, {{1, "20260115"}, {2, "2"}, {3, "10"}, {5, "909"}}),
                           poSirinama(k999, {{2, "999"}})};
    // Checks the widths of the layouts before the reader does. A layout that does not add up to
    // 1000 would otherwise show up as a refusal unrelated to the point of the test.
    for (const QString& z : l)
        ASSERT_EQ(z.size(), 1000);
    const auto iz = ledger::izvodi::ProcitajMNIzvadak(datoteka(l));
    // Racuni lists both accounts in file order, while BrojRacuna and RbrIzvatka are those of the
    // first group: "007", not the second account's number 3.
    EXPECT_EQ(iz.Racuni, (QStringList{r1, r2}));
    EXPECT_EQ(iz.BrojRacuna, r1);
    EXPECT_EQ(iz.RbrIzvatka, "007");
    // A null pointer stands for the side a transaction does not use, which must be without a value
    // and not zero.
    const struct {
        const char *racun, *opis, *dugovni, *potrazni;
    } ocekivano[] = {{r1, "Račun 1", "100", nullptr},
                     {r1, "Uplata 2", nullptr, "250.5"},
                     {r1, "Povrat 3", "-30", nullptr},
                     {r2, "Storno uplate", nullptr, "-12.34"},
                     {r2, "Naknada", "5", nullptr}};
    // Stops the test here if the number is wrong, because the loop below reads five entries by
    // index.
    ASSERT_EQ(iz.Stavke.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const auto& s = iz.Stavke[i];
        const auto& o = ocekivano[i];
        EXPECT_EQ(s.Racun, o.racun) << i;
        EXPECT_EQ(s.Opis, QString::fromUtf8(o.opis)) << i;
        // Turns a null pointer into an empty optional, so the comparison tells a missing amount
        // from an amount of 0.
        const auto iznos = [](const char* t) { return t ? std::optional<Currency>(c(t)) : std::nullopt; };
        EXPECT_EQ(s.Dugovni, iznos(o.dugovni)) << i;
        EXPECT_EQ(s.Potrazni, iznos(o.potrazni)) << i;
    }
    // The second account's credit total without its minus no longer matches its transactions.
    auto bezMinusa = l;
    bezMinusa[9] = ukupnoIzvatka(r2, "+", "500", "+", "1234", "2");
    try {
        ledger::izvodi::ProcitajMNIzvadak(datoteka(bezMinusa));
        ADD_FAILURE() << "the unsigned total was taken";
    } catch (const ledger::izvodi::GreskaMNIzvatka& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  "Redak 10: ukupni iznos potražnih stavaka 12,34 ne odgovara zbroju stavaka -12,34.");
    }

    // A group without its totals and file totals of another number of groups are refused at their
    // line. Lines of the file: 2 and 7 open the two accounts, 6 and 10 are their totals, 11 the
    // file's totals.
    auto bez = [&](std::initializer_list<int> indeksi) {
        std::vector<QString> t;
        for (int i = 0; i < int(l.size()); ++i)
            if (std::find(indeksi.begin(), indeksi.end(), i) == indeksi.end())
                t.push_back(l[i]);
        return t;
    };
    auto triGrupe = l;
    // The file totals claim 3 groups although 2 were read. The message quotes the field as stored,
    // with its leading zeros.
    triGrupe[10] = poSirinama(k909, {{1, "20260115"}, {2, "3"}, {3, "10"}, {5, "909"}});
    auto prijeRacuna = l;
    prijeRacuna.insert(prijeRacuna.begin() + 1, l[2]);
    const struct {
        const char* slucaj;
        std::vector<QString> datoteka;
        int linija;
        const char* poruka;
    } odbijeni[] = {
        {"first group without its 907", bez({5}), 6,
         "Redak 6: račun HR1723600001101234565 (redak 2) nema zapis 907 s ukupnim iznosima."},
        {"second group without its 907", bez({9}), 10,
         "Redak 10: račun HR2523400091110000001 (redak 7) nema zapis 907 s ukupnim iznosima."},
        {"file ending inside a group", bez({9, 10, 11}), 7,
         "Redak 7: račun HR2523400091110000001 (redak 7) nema zapis 907 s ukupnim iznosima."},
        {"file totals of three groups", triGrupe, 11,
         "Redak 11: broj grupa \"00003\" ne odgovara broju pročitanih grupa 2."},
        {"transaction before any account", prijeRacuna, 2,
         "Redak 2: transakcija nije u grupi računa (prije nje nema zapisa 903)."},
    };
    for (const auto& o : odbijeni) {
        // Adds the case's name to a failure, since the assertions in this loop look the same for
        // each case.
        SCOPED_TRACE(o.slucaj);
        try {
            ledger::izvodi::ProcitajMNIzvadak(datoteka(o.datoteka));
            ADD_FAILURE() << "the file was read";
        } catch (const ledger::izvodi::GreskaMNIzvatka& e) {
            EXPECT_EQ(e.Linija, o.linija);
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(o.poruka));
        }
    }
}

// FINA's layout signs a debit "-" and a credit "+", and its 907 record gives both turnovers as
// positive amounts signed "+". By hand: a payment out of 1.320,00 (debit, "-" 132000) and a
// payment in of 845,60 (credit, "+" 84560) against the totals "+" 132000 and "+" 84560 are a
// debit of 1.320,00 and a credit of 845,60; the same file whose debit total says 1.302,00 is
// refused at the totals' line.
TEST_F(Izvodi, AStatementSignedAsFINAPublishesItIsShownAndOneWithWrongTotalsIsNot) {
    // Gives the statement's account to the current entity; otherwise the account check would
    // refuse both files and the totals would not be what decides.
    radnaOrganizacijaIzvatka();
    const char* racun = "HR1723600001101234565";
    // The debit total is the only parameter, so the two files differ in that one field.
    const auto datotekaIzvatka = [&](const char* ukupnoDug) {
        return std::vector<QString>{
            poSirinama(k900, {{1, "0000001"}, {2, "FINA"}, {5, "20260115"}, {7, "900"}}),
            racunIzvatka(racun, "12", "20260115"),
            transakcijaIzvatka("10", "HR5524020061100000001", "-", "132000", "Plaćanje dobavljaču"),
            transakcijaIzvatka("20", "HR5524020061100000002", "+", "84560", "Uplata kupca"),
            ukupnoIzvatka(racun, "+", ukupnoDug, "+", "84560", "2"),
            poSirinama(k909, {{1, "20260115"}, {2, "1"}, {3, "6"}, {5, "909"}}),
            poSirinama(k999, {{2, "999"}})};
    };
    QTemporaryDir mapa;
    const QString dobra = mapa.filePath("izvadak.txt"), losa = mapa.filePath("krivi-zbroj.txt");
    // The bad total is the right one with two digits exchanged: 1.302,00 in place of 1.320,00.
    // Each file is closed by its destructor at the end of its pass, so its contents are written
    // out before the window reads them.
    for (const auto& [put, ukupno] : {std::pair{dobra, "132000"}, std::pair{losa, "130200"}}) {
        QFile f(put);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datoteka(datotekaIzvatka(ukupno)));
    }
    const auto izaberi = [this](const QString& put) {
        // Answers the file dialog of the next click. The path is captured by value, and the
        // returned code is what the window sees as the dialog's result.
        dialogs.onDialog([put](QDialog& d) {
            dynamic_cast<QFileDialog&>(d).selectFile(put);
            return int(QDialog::Accepted);
        });
    };
    ledger::izvodi::TfrmFinancijskoObradaMNIzvatkaFINA w(nullptr, "Financijsko knjigovodstvo");
    w.resize(1500, 700);
    w.show();
    // The bad file comes first and on the same window: a refusal must leave the button usable, or
    // the good file could not follow.
    izaberi(losa);
    // The window puts its own sentence in front of the reader's message, so the scripted text is
    // only a part of what is shown.
    dialogs.answer(QMessageBox::Ok,
                   "Redak 5: ukupni iznos dugovnih stavaka 1.302,00 ne odgovara zbroju stavaka 1.320,00.");
    w.btnUcitajIzvadak->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    // The button is disabled only after a file was accepted, so its state tells which way the
    // click went.
    EXPECT_TRUE(w.btnUcitajIzvadak->isEnabled());
    EXPECT_TRUE(w.edtBrojTransakcijskogRacuna->text().isEmpty());
    EXPECT_TRUE(w.scBoxSadrzaj->findChildren<QWidget*>().isEmpty()) << "nothing shown as read";

    izaberi(dobra);
    w.btnUcitajIzvadak->click();
    EXPECT_FALSE(w.btnUcitajIzvadak->isEnabled()) << dialogs.lastText().toStdString();
    EXPECT_EQ(w.edtBrojTransakcijskogRacuna->text(), racun);
    EXPECT_EQ(w.edtRedniBrojIzvadtka->text(), "12");
    // A label that does not exist gives "<nema>", which keeps it apart from one that exists with
    // an empty text.
    const auto tekst = [&w](const QString& ime) {
        auto* l = w.scBoxSadrzaj->findChild<QLabel*>(ime);
        return l ? l->text() : QStringLiteral("<nema>");
    };
    // A debit row shows its missing credit as 0,00, while the credit row checked next shows its
    // missing debit as blank.
    EXPECT_EQ((QStringList{tekst("labOpis000"), tekst("labDugovni000"), tekst("labPotrazni000")}),
              (QStringList{"Plaćanje dobavljaču", "1.320,00", "0,00"}));
    EXPECT_EQ((QStringList{tekst("labOpis001"), tekst("labDugovni001"), tekst("labPotrazni001")}),
              (QStringList{"Uplata kupca", "", "845,60"}));
    // The query runs over korisnik() because a temporary table is visible only to the session that
    // created it. The "-" marks a null, so the table keeps a missing side as null although the
    // window writes 0,00 for a missing credit.
    EXPECT_EQ(skalar(korisnik(), "SELECT string_agg(COALESCE(Dugovni::text, '-') || '/' || "
                                 "COALESCE(Potrazni::text, '-'), ',' ORDER BY RedniBroj) FROM "
                                 "pg_temp._xtempFinancijskoObradaMNIzvatka_Stavke"),
              "1320.0000/-,-/845.6000");
}

// One window gets three files in turn: one with a record cut short, one of an account the entity
// does not have, and the good one. The first two must leave it empty and ready for another try,
// and the third must fill it.
TEST_F(Izvodi, AStatementIsReadAndShownAndADamagedOneIsNot) {
    radnaOrganizacijaIzvatka();
    const QString partner =
        skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Platitelj izvatka d.o.o.') "
                          "RETURNING '{' || upper(ID::text) || '}'");
    // This is the account the first transaction names, so that row gets a partner name. The second
    // names an unregistered account and the third none, and both must appear without one.
    vlasnik().Execute("INSERT INTO Racuni (PoslovniPartnerID, Broj) VALUES (" + kljuc(partner) +
                      ", 'HR5524020061100000001')");
    QTemporaryDir mapa;
    const QString dobra = mapa.filePath("izvadak.txt"), losa = mapa.filePath("los.txt"),
                  tudja = mapa.filePath("tudji.txt");
    {
        // The files are destroyed at the end of this block and their contents are written out by
        // then, before the window opens them.
        QFile f(dobra);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datoteka(izvadak("HR5524020061100000001")));
        auto l = izvadak("HR5524020061100000001");
        l[2].chop(10);
        QFile g(losa);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(datoteka(l));
        auto t = izvadak("HR5524020061100000001");
        // Index 18 is published position 19, the account in the header record. The new number has
        // the same 21 characters, so the record is valid and only its ownership is wrong.
        t[1].replace(18, 21, "HR2523400091110000001");
        QFile h(tudja);
        ASSERT_TRUE(h.open(QIODevice::WriteOnly));
        h.write(datoteka(t));
    }
    const auto izaberi = [this](const QString& put) {
        // Besides choosing the file this checks the dialog's title, so a file dialog opened for
        // another purpose would be noticed.
        dialogs.onDialog([put](QDialog& d) {
            auto& f = dynamic_cast<QFileDialog&>(d);
            EXPECT_EQ(f.windowTitle(), "IZABERITE MN IZVADAK");
            f.selectFile(put);
            return int(QDialog::Accepted);
        });
    };
    {
        // The window lives in a block of its own, because the check after the block needs its
        // destructor to have run.
        ledger::izvodi::TfrmFinancijskoObradaMNIzvatkaFINA w(nullptr, "Financijsko knjigovodstvo");
        EXPECT_EQ(w.windowTitle(), "Financijsko knjigovodstvo - Obrada MN izvatka FINA");
        w.resize(1500, 700);
        w.show();
        izaberi(losa);
        dialogs.answer(QMessageBox::Ok, "Redak 3: zapis ima 990 znakova, a mora imati 1000.");
        w.btnUcitajIzvadak->click();
        EXPECT_EQ(dialogs.pendingAnswers(), 0);
        EXPECT_TRUE(w.btnUcitajIzvadak->isEnabled());
        EXPECT_TRUE(w.edtBrojTransakcijskogRacuna->text().isEmpty());
        EXPECT_TRUE(w.scBoxSadrzaj->findChildren<QWidget*>().isEmpty()) << "nothing shown as read";
        // The count proves that the table exists and is still empty: a damaged file is refused
        // before the first row is written, not cleared away afterwards.
        EXPECT_EQ(skalar(korisnik(), "SELECT count(*) FROM pg_temp._xtempFinancijskoObradaMNIzvatka_Stavke"),
                  "0");

        // Another company's statement (its account is no account of this entity's).
        izaberi(tudja);
        dialogs.answer(QMessageBox::Ok,
                       "Redak 2: račun HR2523400091110000001 nije račun ove radne organizacije.");
        w.btnUcitajIzvadak->click();
        EXPECT_EQ(dialogs.pendingAnswers(), 0);
        EXPECT_TRUE(w.btnUcitajIzvadak->isEnabled());
        EXPECT_TRUE(w.edtBrojTransakcijskogRacuna->text().isEmpty());

        izaberi(dobra);
        w.btnUcitajIzvadak->click();
        EXPECT_FALSE(w.btnUcitajIzvadak->isEnabled());
        EXPECT_EQ(w.edtBrojTransakcijskogRacuna->text(), "HR1723600001101234565");
        EXPECT_EQ(w.edtRedniBrojIzvadtka->text(), "7");
        EXPECT_EQ(w.edtDatumIzvadtka->text(), "15.01.2026.");
        const auto tekst = [&w](const QString& ime) {
            auto* l = w.scBoxSadrzaj->findChild<QLabel*>(ime);
            return l ? l->text() : QStringLiteral("<nema>");
        };
        // The columns are account, partner, reference, description, debit and credit. The "<nema>"
        // entries mean that no partner label was made, whereas the empty reference of the third
        // row is a label without text.
        const QStringList ocekivano[] = {
            {"000-test ", "Platitelj izvatka d.o.o.", "HR00 7-2026", "Plaćanje računa 7", "1.200,00", "0,00"},
            {"001-test ", "<nema>", "HR99 1", "Povrat", "", "50,00"},
            {"002-test ", "<nema>", "", "Naknada banke", "50,45", "0,00"}};
        for (int i = 0; i < 3; ++i) {
            const QString n = QString("%1").arg(i, 3, 10, QLatin1Char('0'));
            // Stops if the row's panel is missing; the label comparison would then only repeat
            // that for six columns.
            ASSERT_TRUE(w.scBoxSadrzaj->findChild<QWidget*>("pnlMNIzvadtkaStavke" + n)) << i;
            EXPECT_EQ((QStringList{tekst("labKonto" + n), tekst("labPoslovniPartner" + n),
                                   tekst("labVeznaOznaka" + n), tekst("labOpis" + n), tekst("labDugovni" + n),
                                   tekst("labPotrazni" + n)}),
                      ocekivano[i]);
        }
        // The blank line and the closing record of the file must not turn into rows, so the third
        // is the last.
        EXPECT_FALSE(w.scBoxSadrzaj->findChild<QWidget*>("pnlMNIzvadtkaStavke003"));
        // A viewer: nothing of the ledger was written.
        EXPECT_EQ(
            skalar(korisnik(), "SELECT count(*) FROM FinancijskoStavke WHERE Opis = 'Plaćanje računa 7'"),
            "0");
    }
    // The window's working tables go with it.
    EXPECT_EQ(skalar(korisnik(), "SELECT count(*) FROM pg_class WHERE relname = "
                                 "lower('_xtempFinancijskoObradaMNIzvatka_Stavke') AND relpersistence = 't'"),
              "0");
}

// Two statement windows of one workstation share its connection: one opened and closed while
// the other waits for its file leaves that one able to read and show its statement.
TEST_F(Izvodi, AStatementWindowReadsItsFileAfterAnotherWindowClosed) {
    radnaOrganizacijaIzvatka();
    QTemporaryDir mapa;
    const QString put = mapa.filePath("izvadak.txt");
    {
        QFile f(put);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datoteka(izvadak("HR5524020061100000001")));
    }
    // This window is built first and so must still find usable tables after the block below has
    // created and dropped its own on the same connection.
    ledger::izvodi::TfrmFinancijskoObradaMNIzvatkaFINA prvi(nullptr, "Financijsko knjigovodstvo");
    prvi.resize(1500, 700);
    prvi.show();
    {
        // Only the constructor and the destructor of the second window matter here; it never loads
        // a file.
        ledger::izvodi::TfrmFinancijskoObradaMNIzvatkaFINA drugi(nullptr, "Financijsko knjigovodstvo");
        drugi.show();
    }
    dialogs.onDialog([put](QDialog& d) {
        dynamic_cast<QFileDialog&>(d).selectFile(put);
        return int(QDialog::Accepted);
    });
    prvi.btnUcitajIzvadak->click();
    // An empty last text means the load brought no message at all, neither about the file nor
    // about a table that could not be opened.
    EXPECT_TRUE(dialogs.lastText().isEmpty()) << dialogs.lastText().toStdString();
    EXPECT_FALSE(prvi.btnUcitajIzvadak->isEnabled());
    EXPECT_EQ(prvi.edtBrojTransakcijskogRacuna->text(), "HR1723600001101234565");
    EXPECT_EQ(prvi.edtDatumIzvadtka->text(), "15.01.2026.");
    // Row 001 is the credit of 5000 cents. Its amount shows that the rows query works as well as
    // the header query checked just before.
    auto* potrazni = prvi.scBoxSadrzaj->findChild<QLabel*>("labPotrazni001");
    ASSERT_TRUE(potrazni);
    EXPECT_EQ(potrazni->text(), "50,00");
    EXPECT_TRUE(prvi.scBoxSadrzaj->findChild<QWidget*>("pnlMNIzvadtkaStavke002"));
    EXPECT_FALSE(prvi.scBoxSadrzaj->findChild<QWidget*>("pnlMNIzvadtkaStavke003"));
}

// Goes the whole way for three partners: invoices in the journal, compensations in their window,
// the printed statement, refused and successful postings, and the ledger afterwards. The partners
// cover three relations: the receivable is larger (1.000,00 against 400,00), smaller (250,00
// against 600,00) or equal (75,50 on both sides).
TEST_F(Izvodi, CompensationsOfThreePartnersArePrintedAndPosted) {
    const QString ro =
        skalar(vlasnik(), "INSERT INTO RadneOrganizacije (Naziv, Naziv1, Mjesto, Adresa, PorezniBroj) "
                          "VALUES ('Kompenzator d.o.o.', 'Trgovina', 'Split', 'Obala 1', '12345678903') "
                          "RETURNING '{' || upper(ID::text) || '}'");
    // The entity is inserted with its own statement here because the printed document needs its
    // address and tax number, which radnaOrganizacija does not fill in.
    framework::dokumentServisi().PodatakRadneOrganizacije = [ro](const QString& k) {
        return k == "ID" ? ro : QString();
    };
    const int uid = ledger::UidKorisnika(korisnik());
    ledger::knjizenje::UcitajPostavke(korisnik());
    const QString dokKomp =
        skalar(vlasnik(), "SELECT '{' || upper(ID::text) || '}' FROM FinancijskoDokumentiKnjizenja "
                          "WHERE Naziv = 'Temeljnica'");
    // Per partner: the receivable (an IRA: revenue and 25 % VAT), the payable (a URA: cost and 25 %
    // input VAT) and what is set off. By hand: 1.000,00 = 800,00 + 200,00; 400,00 = 320,00 + 80,00;
    // 250,00 = 200,00 + 50,00; 600,00 = 480,00 + 120,00; 75,50 = 60,40 + 15,10.
    struct Partner {
        const char *naziv, *potrazivanje, *prihod, *pdv, *obveza, *trosak, *pretporez, *kompenzirati;
        // Filled in while the data are entered: the partner's key and the keys of the receivable
        // and payable items that the compensation later closes.
        QString id = {}, ira = {}, ura = {};
    };
    Partner partneri[] = {
        {"Kompenzacija Alfa", "1000.00", "800.00", "200.00", "400.00", "320.00", "80.00", "400.00"},
        {"Kompenzacija Beta", "250.00", "200.00", "50.00", "600.00", "480.00", "120.00", "250.00"},
        {"Kompenzacija Gama", "75.50", "60.40", "15.10", "75.50", "60.40", "15.10", "75.50"}};
    // The bookkeeper enters the invoices in the journal, each VAT book row confirmed in its dialog.
    knjigePDV(ro);
    // Taken by reference, since the keys stored in this loop are needed by the ones that follow.
    for (Partner& p : partneri) {
        p.id = skalar(vlasnik(),
                      QString("INSERT INTO PoslovniPartneri (Naziv1, Naziv2, Mjesto) VALUES ('%1', 'Naziv "
                              "dva', 'Zadar') RETURNING '{' || upper(ID::text) || '}'")
                          .arg(p.naziv));
        const QString naziv = QString::fromUtf8(p.naziv);
        // A row is account, debit, credit and, where it has one, the partner. Only the first row
        // names the partner, and it carries the gross amount: for the first partner 1.000,00
        // against 800,00 and 200,00.
        const QStringList ira =
            unesiTemeljnicu(
                ro, "IRA", QString::fromUtf8("Izlazni računi"), QDate(2026, 2, 1), "IRA " + naziv,
                {{"1200", p.potrazivanje, "0", p.id}, {"7510", "0", p.prihod}, {"2400", "0", p.pdv}}, 1)
                .stavke;
        const QStringList ura =
            unesiTemeljnicu(
                ro, "URA", QString::fromUtf8("Ulazni računi"), QDate(2026, 2, 3), "URA " + naziv,
                {{"2200", "0", p.obveza, p.id}, {"4000", p.trosak, "0"}, {"1400", p.pretporez, "0"}}, 1)
                .stavke;
        ASSERT_EQ(ira.size(), 3) << p.naziv;
        ASSERT_EQ(ura.size(), 3) << p.naziv;
        // Index 0 is the row with the partner, the one that stays open until it is set off; the
        // revenue, cost and VAT rows are not needed again.
        p.ira = ira[0];
        p.ura = ura[0];
    }
    // The compensation document is cleared on purpose, so that the first attempt to post meets the
    // missing setting. It is set further down, before the next attempt.
    vlasnik().Execute("UPDATE FinancijskoPostavke SET KnjizenjeOdDatuma = '2026-01-01', KnjizenjeDoDatuma = "
                      "'2026-12-31', PrikazOdDatuma = '2026-01-01', PrikazDoDatuma = '2026-12-31', "
                      "KompenzacijeDokumentID = NULL WHERE UserID = " +
                      QString::number(uid));

    QTemporaryDir program;
    // The report environment points at a temporary program folder, which needs this subfolder;
    // what is printed disappears with it.
    QDir(program.path()).mkdir("izvjestaji");
    std::vector<std::unique_ptr<QWidget>> prozori;
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    env.programFolder = program.path() + "/";
    env.userName = knjigovodja();
    env.connection = &korisnik();
    env.currentEntityId = [ro] { return ro; };
    // The report hands over its window here instead of to a main window. Keeping it lets the test
    // count what was opened and destroy it at the end.
    env.openMdiForm = [&prozori](QWidget* w) { prozori.emplace_back(w); };

    ledger::izvodi::TfrmFinancijskoKompenzacije f(nullptr, "Financijsko knjigovodstvo");
    f.RunCreate();
    f.show();
    EXPECT_EQ(f.windowTitle(), "Financijsko knjigovodstvo - Kompenzacije");
    ASSERT_TRUE(f.qMain->Active()) << dialogs.lastText().toStdString();
    // Counts along with the numbers the window gives: a new header must propose 1, 2 and 3 for the
    // entity that had no compensation before.
    int n = 0;
    for (Partner& p : partneri) {
        ++n;
        f.dbnCommand->Button(framework::nbInsert)->click();
        ado::TADOQuery& z = *f.qMain;
        EXPECT_EQ(z.FieldByName("Broj").AsInteger(), n)
            << dialogs.lastText().toStdString() << " state " << int(z.State());
        z.FieldByName("Datum").SetAsDateTime(QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
        z.FieldByName("PoslovniPartnerID").SetAsString(p.id);
        z.FieldByName("Opis").SetAsString(QString("Kompenzacija %1").arg(n));
        f.dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(z.State(), ado::dsBrowse) << dialogs.lastText().toStdString();
        // The list offers the open items of the header's partner only, so each side holds one
        // although six invoices were entered.
        ASSERT_EQ(f.Ulazi.qRacuni->RecordCount(), 1);
        ASSERT_EQ(f.Izlazi.qRacuni->RecordCount(), 1);
        // One side is filled with the button for a single item and the other with the button for
        // the whole list. With one open item both must give the same result.
        f.Ulazi.btnDodaj->click();
        f.Izlazi.btnDodajSve->click();
        // The item is on the compensation already, so adding it again must change nothing and
        // return false.
        EXPECT_FALSE(f.Dodaj(f.Izlazi)) << "an item stands on a side once";
        if (n == 1) {
            // Both at their open amounts: the receivable of 1.000,00 exceeds the payable of 400,00
            // by 600,00; the receivable would have to be 400,00.
            EXPECT_EQ(f.Izlazi.lbRazlika->text(), "-600,00");
            EXPECT_EQ(f.Izlazi.lbNovaVrijednost->text(), "400,00 (1.000,00)");
            EXPECT_TRUE(f.Ulazi.lbRazlika->text().isEmpty());
        }
        // Still one item after the refused second attempt.
        ASSERT_EQ(f.Izlazi.qStavke->RecordCount(), 1);
        // Both sides are set to the amount to set off; one cent above the open amount is refused.
        for (auto* s : {&f.Ulazi, &f.Izlazi}) {
            ado::TADOQuery& q = *s->qStavke;
            q.Edit();
            // One cent above the open amount is the smallest excess, so this tests the limit
            // itself.
            q.FieldByName("Kompenzirati").SetAsCurrency(q.FieldByName("Otvoreno").AsCurrency() + c("0.01"));
            dialogs.answer(QMessageBox::Ok, "Iznos za kompenzaciju ne može biti veći od otvorenog iznosa.");
            EXPECT_THROW(q.Post(), framework::EAbort);
            // The refused Post leaves the query in edit state, so the right amount can be set
            // without another Edit.
            q.FieldByName("Kompenzirati").SetAsCurrency(c(p.kompenzirati));
            q.Post();
        }
        // With the same amount on both sides the totals agree, and the texts about the difference
        // and the needed new value must be gone.
        EXPECT_EQ(f.Ulazi.lbUkupno->text(), f.Izlazi.lbUkupno->text());
        EXPECT_TRUE(f.Ulazi.lbNovaVrijednost->text().isEmpty() && f.Izlazi.lbRazlika->text().isEmpty());
    }
    // The statement of the second partner: the entity as debtor, its payables on the left.
    f.qMain->Locate("Broj", 2, {});
    f.btnIspisi->click();
    // Exactly one report window was handed over; with none, the last message tells why printing
    // was refused.
    ASSERT_EQ(prozori.size(), 1u) << dialogs.lastText().toStdString();
    EXPECT_TRUE(pitano.contains("Financijsko knjigovodstvo/Pregled"));
    {
        // The report file is written in code page 1250, so it is converted before Croatian letters
        // are looked for.
        QFile file(env.reportFile(false));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = framework::izvjestaj::fromCp1250(file.readAll());
        EXPECT_TRUE(html.contains("Izjava o prijeboju (kompenzaciji)"));
        EXPECT_TRUE(html.contains("Kompenzator d.o.o.") && html.contains("OIB: 12345678903"));
        EXPECT_TRUE(html.contains("Kompenzacija Beta</span>"));
        // The second partner owes 250,00 and is owed 600,00, but the row shows the 250,00 being
        // set off and not the invoice's full amount.
        EXPECT_TRUE(
            html.contains("<td class=\"cell\">03.02.2026. URA Kompenzacija Beta</td><td class=\"cell\" "
                          "align=\"right\">250,00</td>"));
        EXPECT_TRUE(
            html.contains("<td class=\"cell\">01.02.2026. IRA Kompenzacija Beta</td><td class=\"cell\" "
                          "align=\"right\">250,00</td>"));
        // The total appears twice, once per side, and both must be the same figure.
        EXPECT_EQ(html.count("<b>250,00</b>"), 2);
        EXPECT_TRUE(html.contains("U Zagrebu, 01.03.2026."));
    }
    // The posting dialog, its date typed and confirmed.
    const auto knjizi = [&](const QDate& datum) {
        // The messages a posting brings must be scripted before this is called, because it clicks
        // and then checks that none of them is left over.
        dialogs.onShownDialog([datum](QDialog& d) {
            auto& k = dynamic_cast<ledger::izvodi::TfrmFinancijskoKompenzacijeKnjizenje&>(d);
            EXPECT_EQ(k.windowTitle(), "Financijsko knjigovodstvo - Kompenzacije - Knjiženje");
            k.dtpDatumKnjizenja->SetDate(datum);
            k.btnPrikazi->click();
        });
        f.btnProknjizi->click();
        EXPECT_EQ(dialogs.pendingAnswers(), 0);
    };
    f.qMain->Locate("Broj", 1, {});
    // Without the compensation document: asked, answered No, nothing written.
    dialogs.answer(QMessageBox::No, "Nisu definirane postavke za kompenzacije.");
    knjizi(QDate(2026, 3, 5));
    // A refusal must be visible in the database too, not only as a message.
    EXPECT_FALSE(ledger::izvodi::Proknjizena(korisnik(), f.TrenutnaKompenzacija()));
    // With the document set, the next attempt gets past the settings check and reaches the check
    // of the date.
    korisnik().Execute("UPDATE FinancijskoPostavke SET KompenzacijeDokumentID = " + kljuc(dokKomp) +
                       " WHERE UserID = " + QString::number(uid));
    // A date outside the posting period.
    dialogs.answer(QMessageBox::Ok, "Datum je izvan perioda knjiženja.");
    // The period ends on 31.12.2026, so five days into the next year is outside it.
    knjizi(QDate(2027, 1, 5));
    EXPECT_FALSE(ledger::izvodi::Proknjizena(korisnik(), f.TrenutnaKompenzacija()));
    // Posting asks for the right to change, whereas printing only asked for the right to view.
    EXPECT_TRUE(pitano.contains("Financijsko knjigovodstvo/Izmjena"));
    // Posting in the order of the compensation numbers gives the vouchers the numbers 1 to 3,
    // which the check after this loop relies on.
    for (int b = 1; b <= 3; ++b) {
        f.qMain->Locate("Broj", b, {});
        dialogs.answer(QMessageBox::Ok, "Knjiženje je završeno.");
        dialogs.answer(QMessageBox::Ok, "VAŽNO UPOZORENJE !");
        knjizi(QDate(2026, 3, 5));
        // The window must still stand on the compensation just posted, although its data were read
        // again to show the new status.
        EXPECT_EQ(f.qMain->FieldByName("Broj").AsInteger(), b);
        EXPECT_EQ(f.qMain->FieldByName("Proknjizeno").AsInteger(), 1);
        // Once posted, the two buttons change places: posting again is closed and opening the
        // voucher becomes possible.
        EXPECT_FALSE(f.btnProknjizi->isEnabled());
        EXPECT_TRUE(f.btnTemeljnica->isEnabled());
    }
    // The vouchers, checked by hand: numbers 1-3 of the document in 2026, the payable debited and
    // the receivable credited by the amount set off, each new item closed against its open item.
    for (int i = 0; i < 3; ++i) {
        // For the first partner the text is 1|05.03.2026, then account 2200 with a debit of
        // 400.0000, then account 1200 with a credit of 400.0000. The last two figures of each item
        // are its open amounts, both zero because the item was closed at once.
        const Partner& p = partneri[i];
        EXPECT_EQ(
            skalar(
                korisnik(),
                "SELECT z.Broj || '|' || to_char(z.Datum, 'DD.MM.YYYY') || '|' || string_agg(s.RedniBroj || "
                "':' "
                "|| k.Konto || ':' || s.Dugovni || ':' || s.Potrazni || ':' || s.DugovniOtvoren || ':' || "
                "s.PotrazniOtvoren, ',' ORDER BY s.RedniBroj) FROM FinancijskoKompenzacijeZaglavlja kz JOIN "
                "FinancijskoZaglavlja z ON z.ID = kz.TemeljnicaID JOIN FinancijskoStavke s ON s.ZaglavljeID "
                "= "
                "z.ID JOIN KontniPlan k ON k.ID = s.KontoID WHERE kz.PoslovniPartnerID = " +
                    kljuc(p.id) + " AND z.DokumentKnjizenjaID = " + kljuc(dokKomp) +
                    " GROUP BY z.Broj, z.Datum"),
            QString("%1|05.03.2026|1:2200:%2:0.0000:0.0000:0.0000,2:1200:0.0000:%2:0.0000:0.0000")
                .arg(i + 1)
                .arg(c(p.kompenzirati).toSqlString()));
        // Gives the open debit, the open credit and the number of links of an invoice item.
        const auto otvoreno = [](const QString& id) {
            return skalar(korisnik(),
                          "SELECT DugovniOtvoren || ':' || PotrazniOtvoren || ':' || (SELECT count(*) FROM "
                          "FinancijskoVeze v WHERE v.Stavka1ID = s.ID) FROM FinancijskoStavke s WHERE ID = " +
                              kljuc(id));
        };
        // For the first partner the receivable keeps 1.000,00 - 400,00 = 600,00 and the payable
        // 0,00; for the second it is 0,00 and 600,00 - 250,00 = 350,00. One link per item shows
        // that it was closed once.
        EXPECT_EQ(otvoreno(p.ira), (c(p.potrazivanje) - c(p.kompenzirati)).toSqlString() + ":0.0000:1");
        EXPECT_EQ(otvoreno(p.ura), "0.0000:" + (c(p.obveza) - c(p.kompenzirati)).toSqlString() + ":1");
    }
    // A posted compensation takes no changes.
    dialogs.answer(QMessageBox::Ok, "Kompenzacija je već proknjižena.");
    // The refusal comes when editing begins, before an amount can be typed.
    EXPECT_THROW(f.Izlazi.qStavke->Edit(), framework::EAbort);
    // Ctrl+K works on the header page only; there it clears the status and TemeljnicaID then
    // holds the compensation's own key.
    int k = Qt::Key_K;
    f.pcUnos->setCurrentWidget(f.tsStavke);
    // On the items page the key must do nothing, so the status read next is still 1.
    f.FormKeyUp(k, Qt::ControlModifier);
    EXPECT_EQ(f.qMain->FieldByName("Proknjizeno").AsInteger(), 1);
    f.pcUnos->setCurrentWidget(f.tsOpcenito);
    k = Qt::Key_K;
    f.FormKeyUp(k, Qt::ControlModifier);
    EXPECT_EQ(f.qMain->FieldByName("Proknjizeno").AsInteger(), 0);
    EXPECT_EQ(f.qMain->FieldByName("TemeljnicaID").AsString(), f.qMain->FieldByName("ID").AsString());
    // Looks through the messages of the whole test, so an error box that no single step noticed
    // still fails it.
    for (const auto& m : dialogs.shown())
        EXPECT_NE(m.kind, framework::MessageKind::Error) << m.text.toStdString();
}

// What a compensation holds to: its amounts keep the sign of their open amounts and are not
// larger (a credit note's open amount is negative), the ledger items on it are not deleted
// under it in the journal, and it is not posted once its items are another partner's than its
// own (the header's partner changed after the items were added).
TEST_F(Izvodi, ACompensationKeepsItsAmountsItsItemsAndItsPartner) {
    // A fresh entity, so that the counts of vouchers further down start from zero.
    const QString ro = radnaOrganizacija("Prijeboj d.o.o.");
    ledger::knjizenje::UcitajPostavke(korisnik());
    const auto partner = [](const char* naziv) {
        return skalar(vlasnik(), QString("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('%1') RETURNING '{' "
                                         "|| upper(ID::text) || '}'")
                                     .arg(QString::fromLatin1(naziv)));
    };
    // The invoices are Sigma's; Tau has no items and serves only to change the header's partner.
    const QString sigma = partner("Prijeboj Sigma"), tau = partner("Prijeboj Tau");
    // Runs on across document kinds, so no two vouchers of this test share a number.
    int broj = 0;
    // One voucher with one partner's item (and its counter-item) per call; the voucher's key.
    const auto temeljnica = [&](const char* dok, const char* datum, const char* brojKonta, const char* opis,
                                const char* dug, const char* pot, QString* stavka) {
        // Writes the voucher straight into the tables, without the journal window. The open
        // amounts are not given, yet the limits tested below depend on them, so the database has
        // to derive them from debit and credit.
        const QString z =
            skalar(korisnik(), "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, "
                               "Datum, Broj) VALUES (" +
                                   kljuc(ro) + ", " + kljuc(dokument(dok)) + ", '" + datum + "', " +
                                   QString::number(++broj) + ") RETURNING '{' || upper(ID::text) || '}'");
        *stavka =
            skalar(korisnik(),
                   QString("INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, "
                           "PoslovniPartnerID, Opis, Dugovni, Potrazni) VALUES (%1, 1, %2, %3, '%4', %5, "
                           "%6) RETURNING '{' || upper(ID::text) || '}'")
                       .arg(kljuc(z), kljuc(konto(brojKonta)), kljuc(sigma), opis, dug, pot));
        return z;
    };
    QString ira, odobrenje, ura;
    temeljnica("Izlazni računi", "2026-02-01", "1200", "IRA Sigma", "500.00", "0", &ira);
    // A credit note is a negative debit on the customer's account, so its open amount is -100,00
    // and the limits have to hold below zero as well.
    temeljnica("Izlazni računi", "2026-02-02", "1200", "Odobrenje Sigma", "-100.00", "0", &odobrenje);
    const QString zUra = temeljnica("Ulazni računi", "2026-02-03", "2200", "URA Sigma", "0", "300.00", &ura);
    postaviKompenzacije({2026, 1, 1}, {2026, 12, 31});

    ledger::izvodi::TfrmFinancijskoKompenzacije f(nullptr, "Financijsko knjigovodstvo");
    ASSERT_NO_FATAL_FAILURE(novaKompenzacija(f, QDate(2026, 3, 1), sigma));
    ado::TADOQuery& z = *f.qMain;
    f.Izlazi.btnDodajSve->click();
    f.Ulazi.btnDodaj->click();
    // Both the invoice and the credit note were offered, so a negative open amount counts as open
    // too.
    ASSERT_EQ(f.Izlazi.qStavke->RecordCount(), 2);
    ASSERT_EQ(f.Ulazi.qStavke->RecordCount(), 1);

    // Amounts against their open amounts: 500,00 of the invoice, -100,00 of the credit note.
    ado::TADOQuery& izlazi = *f.Izlazi.qStavke;
    // Against 500,00, -10,00 has the wrong sign and 500,01 is too large. Against -100,00, -150,00
    // is too large by its size although it is the smaller number, and 10,00 has the wrong sign.
    // Only -50,00 and 350,00 are saved.
    const struct {
        const char* opis;
        const char* iznos;
        const char* poruka; // empty: saved
    } iznosi[] = {
        {"IRA Sigma", "-10.00", "Iznos za kompenzaciju mora imati predznak otvorenog iznosa."},
        {"IRA Sigma", "500.01", "Iznos za kompenzaciju ne može biti veći od otvorenog iznosa."},
        {"Odobrenje Sigma", "-150.00", "Iznos za kompenzaciju ne može biti veći od otvorenog iznosa."},
        {"Odobrenje Sigma", "10.00", "Iznos za kompenzaciju mora imati predznak otvorenog iznosa."},
        {"Odobrenje Sigma", "-50.00", ""},
        {"IRA Sigma", "350.00", ""}};
    for (const auto& i : iznosi) {
        // Each case finds its row again by description instead of relying on where the previous
        // one left the cursor.
        ASSERT_TRUE(izlazi.Locate("Opis", QString::fromUtf8(i.opis), {}));
        izlazi.Edit();
        izlazi.FieldByName("Kompenzirati").SetAsCurrency(c(i.iznos));
        if (*i.poruka) {
            dialogs.answer(QMessageBox::Ok, QString::fromUtf8(i.poruka));
            EXPECT_THROW(izlazi.Post(), framework::EAbort) << i.opis << " " << i.iznos;
            // Takes back the refused amount and ends the edit, so that the next case can move to
            // another row without saving it.
            izlazi.Cancel();
        } else {
            izlazi.Post();
        }
        EXPECT_EQ(dialogs.pendingAnswers(), 0) << i.opis << " " << i.iznos;
    }
    // Only the two permitted amounts have reached the table; none of the refused ones was saved on
    // the way.
    EXPECT_EQ(
        skalar(korisnik(), "SELECT string_agg(Opis || ':' || Kompenzirati, ',' ORDER BY RedniBroj) FROM "
                           "FinancijskoKompenzacijeStavkeIzlazi WHERE ZaglavljeID = " +
                               kljuc(f.TrenutnaKompenzacija())),
        "IRA Sigma:350.0000,Odobrenje Sigma:-50.0000");
    // The database holds the same for any writer.
    EXPECT_ANY_THROW(korisnik().Execute(
        "UPDATE FinancijskoKompenzacijeStavkeIzlazi SET Kompenzirati = -150 WHERE StavkaID = " +
        kljuc(odobrenje)));

    // The payable on the compensation: its voucher is not deleted in the journal.
    QString greska;
    // The text stays empty when nothing is thrown, so a deletion that went through fails the
    // comparison below.
    try {
        ledger::knjizenje::ObrisiTemeljnicu(korisnik(), zUra);
    } catch (const std::exception& e) {
        greska = ado::messageOf(e);
    }
    EXPECT_TRUE(greska.contains("Stavka \"URA Sigma\" je na kompenzaciji broj 1 od 01.03.2026. i ne može se "
                                "obrisati. Najprije je uklonite s kompenzacije."))
        << greska.toStdString();
    // The item is still in the ledger: the refusal came without deleting part of the voucher.
    EXPECT_EQ(skalar(korisnik(), "SELECT count(*) FROM FinancijskoStavke WHERE ID = " + kljuc(ura)), "1");

    // The header moved to another partner: the items stay Sigma's, so nothing is posted.
    z.Edit();
    // The window accepts the new partner although the items are another's, so the posting is where
    // the mismatch has to be caught.
    z.FieldByName("PoslovniPartnerID").SetAsString(tau);
    f.dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(z.State(), ado::dsBrowse) << dialogs.lastText().toStdString();
    datumKnjizenja(QDate(2026, 3, 5));
    dialogs.answer(QMessageBox::Ok, "Stavka \"URA Sigma\" nije stavka poslovnog partnera kompenzacije.");
    f.btnProknjizi->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    EXPECT_FALSE(ledger::izvodi::Proknjizena(korisnik(), f.TrenutnaKompenzacija()));
    // The refusal must leave no voucher behind, not even an empty header. The entity is new and
    // the setup used other kinds of document, so the count has to be 0.
    EXPECT_EQ(skalar(korisnik(),
                     "SELECT count(*) FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = " + kljuc(ro) +
                         " AND DokumentKnjizenjaID = " + kljuc(dokument("Temeljnica"))),
              "0");
    EXPECT_EQ(skalar(korisnik(), "SELECT count(*) FROM FinancijskoVeze WHERE Stavka1ID = " + kljuc(ira)),
              "0");
    // Nor is another partner's item added to it.
    QString druga;
    // Another open item of Sigma, offered while the header names Tau. DodajStavku is called
    // directly, so the refusal does not depend on what the window's list offers.
    temeljnica("Izlazni računi", "2026-02-04", "1200", "IRA Sigma 2", "70.00", "0", &druga);
    EXPECT_FALSE(ledger::izvodi::DodajStavku(korisnik(), f.TrenutnaKompenzacija(),
                                             ledger::izvodi::Strana::Izlazi, druga));
    EXPECT_EQ(f.Izlazi.qStavke->RecordCount(), 2);
    // Taken off the compensation, the payable's voucher goes.
    z.Edit();
    // The header goes back to the partner whose items it holds before one of them is removed.
    z.FieldByName("PoslovniPartnerID").SetAsString(sigma);
    f.dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(z.State(), ado::dsBrowse) << dialogs.lastText().toStdString();
    ASSERT_TRUE(f.Ulazi.qStavke->Locate("Opis", QString("URA Sigma"), {}));
    // Removing the item from the compensation is what permits the deletion refused earlier; the
    // voucher itself has not changed in between.
    f.Ulazi.qStavke->Delete();
    EXPECT_NO_THROW(ledger::knjizenje::ObrisiTemeljnicu(korisnik(), zUra));
    EXPECT_EQ(skalar(korisnik(), "SELECT count(*) FROM FinancijskoStavke WHERE ID = " + kljuc(ura)), "0");
}

// A compensation of January 2023 that took a customer's and a supplier's open items of 2022:
// their 753,45 are kuna, and posted on 10.01.2023 they would stand as 753,45 euro in the euro
// books. The posting is refused with the currency message and writes neither a voucher nor a
// closing.
TEST_F(Izvodi, KunaItemsOfACompensationAreNotPostedIntoTheEuroYear) {
    const QString ro = radnaOrganizacija("Prijeboj kuna d.o.o.");
    const QString kupac = skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Prijeboj Kuna') "
                                            "RETURNING '{' || upper(ID::text) || '}'");
    // The period covers both years, so neither posting date below is refused for lying outside it
    // and the currency is the only obstacle.
    postaviKompenzacije({2022, 1, 1}, {2023, 12, 31});
    // The customer's invoice and the supplier's, entered in the journal with their 25 % VAT (by
    // hand: 753,45 = 602,76 + 150,69) and their VAT book rows.
    knjigePDV(ro);
    const QStringList racun =
        unesiTemeljnicu(ro, "IRA", QString::fromUtf8("Izlazni računi"), QDate(2022, 11, 2), "IRA kune",
                        {{"1200", "753.45", "0", kupac}, {"7510", "0", "602.76"}, {"2400", "0", "150.69"}}, 1)
            .stavke;
    const QStringList obveza =
        unesiTemeljnicu(ro, "URA", QString::fromUtf8("Ulazni računi"), QDate(2022, 11, 3), "URA kune",
                        {{"2200", "0", "753.45", kupac}, {"4000", "602.76", "0"}, {"1400", "150.69", "0"}}, 1)
            .stavke;
    ASSERT_EQ(racun.size(), 3);
    ASSERT_EQ(obveza.size(), 3);
    // The first row of each voucher carries the partner and is the one the compensation takes.
    const QString ira = racun[0], ura = obveza[0];
    ledger::knjizenje::UcitajPostavke(korisnik());

    ledger::izvodi::TfrmFinancijskoKompenzacije f(nullptr, "Financijsko knjigovodstvo");
    // The compensation itself is dated in the euro year, and entering it with older items is
    // permitted; only the posting compares currencies.
    ASSERT_NO_FATAL_FAILURE(novaKompenzacija(f, QDate(2023, 1, 5), kupac));
    f.Izlazi.btnDodaj->click();
    f.Ulazi.btnDodaj->click();
    ASSERT_EQ(f.Izlazi.qStavke->RecordCount(), 1);
    ASSERT_EQ(f.Ulazi.qStavke->RecordCount(), 1);

    datumKnjizenja(QDate(2023, 1, 10));
    // The message names the earlier item's date and the posting date. Croatia changed from the
    // kuna to the euro on 1 January 2023, so the two dates lie on different sides of the change.
    dialogs.answer(QMessageBox::Ok, "U traženom periodu datuma valuta nije ista.\r\n- na datum 02.11.2022. "
                                    "valuta je Kuna\r\n- na datum 10.01.2023. valuta je Euro");
    f.btnProknjizi->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0) << dialogs.lastText().toStdString();
    EXPECT_FALSE(ledger::izvodi::Proknjizena(korisnik(), f.TrenutnaKompenzacija()));
    EXPECT_EQ(skalar(korisnik(),
                     "SELECT count(*) FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = " + kljuc(ro) +
                         " AND DokumentKnjizenjaID = " + kljuc(dokument("Temeljnica"))),
              "0");
    // Looks for either item in both columns of the link, so a link written in the other direction
    // would be found as well.
    EXPECT_EQ(skalar(korisnik(), "SELECT count(*) FROM FinancijskoVeze WHERE " + kljuc(ira) +
                                     " IN (Stavka1ID, Stavka2ID) OR " + kljuc(ura) +
                                     " IN (Stavka1ID, Stavka2ID)"),
              "0");
    // The receivable is still open in full, so the refused posting has not reduced it.
    EXPECT_EQ(
        skalar(korisnik(), "SELECT DugovniOtvoren::text FROM FinancijskoStavke WHERE ID = " + kljuc(ira)),
        "753.4500");
    // The posting rule refuses it as well, for any caller.
    QString greska;
    try {
        // Called without the window, so the window's own check cannot be what stops it. The text
        // is shorter here: the lines with the dates belong to the window's message.
        ledger::izvodi::ProknjiziKompenzaciju(korisnik(), f.TrenutnaKompenzacija(), ro, QDate(2023, 1, 10),
                                              dokument("Temeljnica"));
    } catch (const std::runtime_error& e) {
        greska = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(greska, "U traženom periodu datuma valuta nije ista.");
    EXPECT_FALSE(ledger::izvodi::Proknjizena(korisnik(), f.TrenutnaKompenzacija()));

    // Posted on a kuna day, all of it is kuna: voucher 1 of 30.12.2022 debits the supplier and
    // credits the customer by 753,45 kn, and both old items are closed.
    datumKnjizenja(QDate(2022, 12, 30));
    // The compensation is dated 2023 and posted in 2022, which brings a question first; the answer
    // Yes lets the posting go on to its two closing messages.
    dialogs.answer(QMessageBox::Yes, "Godina kompenzacije i godina knjiženja su različiti.");
    dialogs.answer(QMessageBox::Ok, "Knjiženje je završeno.");
    dialogs.answer(QMessageBox::Ok, "VAŽNO UPOZORENJE !");
    f.btnProknjizi->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0) << dialogs.lastText().toStdString();
    EXPECT_TRUE(ledger::izvodi::Proknjizena(korisnik(), f.TrenutnaKompenzacija()));
    // Number 1 also confirms that the refused attempts used up no voucher number. Both new items
    // have nothing left open.
    EXPECT_EQ(
        skalar(korisnik(),
               "SELECT z.Broj || '|' || to_char(z.Datum, 'DD.MM.YYYY') || '|' || string_agg(s.RedniBroj "
               "|| ':' || k.Konto || ':' || s.Dugovni || ':' || s.Potrazni || ':' || s.DugovniOtvoren "
               "|| ':' || s.PotrazniOtvoren, ',' ORDER BY s.RedniBroj) FROM FinancijskoZaglavlja z JOIN "
               "FinancijskoStavke s ON s.ZaglavljeID = z.ID JOIN KontniPlan k ON k.ID = s.KontoID "
               "WHERE z.RadnaOrganizacijaID = " +
                   kljuc(ro) + " AND z.DokumentKnjizenjaID = " + kljuc(dokument("Temeljnica")) +
                   " GROUP BY z.Broj, z.Datum"),
        "1|30.12.2022|1:2200:753.4500:0.0000:0.0000:0.0000,2:1200:0.0000:753.4500:0.0000:0.0000");
    // The two invoices, sorted by description, are closed on both sides. Ordering makes the joined
    // text independent of the order in which the database returns them.
    EXPECT_EQ(skalar(korisnik(), "SELECT string_agg(DugovniOtvoren || ':' || PotrazniOtvoren, ',' ORDER BY "
                                 "Opis) FROM FinancijskoStavke WHERE ID IN (" +
                                     kljuc(ira) + ", " + kljuc(ura) + ")"),
              "0.0000:0.0000,0.0000:0.0000");
}

// The header list names each compensation's partner, and "+" of the edit panel sets a partner
// made in the quick partner form on the header being entered (and says so when that form
// cannot be opened).
TEST_F(Izvodi, TheHeaderListNamesThePartnerAndPlusSetsANewOne) {
    radnaOrganizacija("Novi partner d.o.o.");
    const int uid = ledger::UidKorisnika(korisnik());
    ledger::knjizenje::UcitajPostavke(korisnik());
    vlasnik().Execute(
        "UPDATE FinancijskoPostavke SET KnjizenjeOdDatuma = '2026-01-01', KnjizenjeDoDatuma = "
        "'2026-12-31', PrikazOdDatuma = '2026-01-01', PrikazDoDatuma = '2026-12-31' WHERE UserID = " +
        QString::number(uid));
    framework::FormRegistry& registar = framework::FormRegistry::instance();
    const QString brzi = "TfrmMaticniPoslovniPartneriDodaj";
    // The registry is shared by the whole process, so the form is removed first to be certain that
    // the first click finds none.
    registar.unregister(brzi);

    ledger::izvodi::TfrmFinancijskoKompenzacije f(nullptr, "Financijsko knjigovodstvo");
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Active()) << dialogs.lastText().toStdString();
    // The header stays in entry from here to the final save, and the button must work on this
    // record, which is not yet in the table.
    f.dbnCommand->Button(framework::nbInsert)->click();
    ado::TADOQuery& z = *f.qMain;
    z.FieldByName("Datum").SetAsDateTime(QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    // Without the quick partner form: the message, nothing set.
    dialogs.answer(QMessageBox::Ok, "Greška pri otvaranju forme za unos novog poslovnog partnera!");
    f.btnNoviPoslovniPartner->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    // The header must not take an empty key in place of a null when the form could not be opened.
    EXPECT_TRUE(z.FieldByName("PoslovniPartnerID").IsNull());
    // The quick form writes the partner as the user and hands back its key.
    registar.registerForm(brzi, [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
        auto* d = new QDialog(owner);
        // The dialog hands its result over in the properties ppID and ppNaziv1. The partner is
        // written by the program's own function over the user's connection, as a real entry would
        // be.
        d->setProperty("ppID", funkcije::DodajPoslovnogPartnera(korisnik(), "Brzi partner kompenzacije", "",
                                                                "", "", "", "", "", ""));
        d->setProperty("ppNaziv1", QString("Brzi partner kompenzacije"));
        return d;
    });
    // Closing with mrOk is what tells the window that a partner was made.
    dialogs.onShownDialog([](QDialog& d) { d.done(framework::mrOk); });
    f.btnNoviPoslovniPartner->click();
    // Taken out again before the assertions, because a failed ASSERT would leave the test with the
    // form still registered.
    registar.unregister(brzi);
    const QString novi =
        skalar(korisnik(), "SELECT '{' || upper(ID::text) || '}' FROM PoslovniPartneri WHERE Naziv1 = 'Brzi "
                           "partner kompenzacije'");
    ASSERT_FALSE(novi.isEmpty());
    // The key may come back in another case than the one selected here, so it is raised to upper
    // case before comparing.
    EXPECT_EQ(z.FieldByName("PoslovniPartnerID").AsString().toUpper(), novi);
    // The name appears in the edit at once, before the header is saved.
    EXPECT_EQ(f.lePoslovniPartner->text(), "Brzi partner kompenzacije");
    f.dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(z.State(), ado::dsBrowse) << dialogs.lastText().toStdString();
    // The list's third column is the partner's name.
    QAbstractItemModel* m = f.grdMain->model();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), "Poslovni partner");
    // RecNo counts from 1 and the model's rows from 0.
    const int red = z.RecNo() - 1;
    EXPECT_EQ(m->data(m->index(red, 2)).toString(), "Brzi partner kompenzacije");
    EXPECT_EQ(m->data(m->index(red, 0)).toString(), "1");
}

// "+" of the edit panel when no partner comes of the quick partner form: a cancelled form and a
// silent abort while the form is made say nothing; an error while the form is shown is told in
// an error box with its reason and recorded in the program log. The header keeps no partner and
// stays in entry each time.
TEST_F(Izvodi, PlusWithoutANewPartnerLeavesTheHeaderAsItWas) {
    radnaOrganizacija("Bez novog partnera d.o.o.");
    ledger::knjizenje::UcitajPostavke(korisnik());
    postaviKompenzacije({2026, 1, 1}, {2026, 12, 31});
    framework::FormRegistry& registar = framework::FormRegistry::instance();
    const QString brzi = "TfrmMaticniPoslovniPartneriDodaj";
    // Makes sure that only the form each case registers can be found under this name.
    registar.unregister(brzi);

    ledger::izvodi::TfrmFinancijskoKompenzacije f(nullptr, "Financijsko knjigovodstvo");
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Active()) << dialogs.lastText().toStdString();
    f.dbnCommand->Button(framework::nbInsert)->click();
    ado::TADOQuery& z = *f.qMain;
    // The state each case must return to; without it the comparisons in the loop would prove
    // nothing.
    ASSERT_EQ(z.State(), ado::dsInsert) << dialogs.lastText().toStdString();
    z.FieldByName("Datum").SetAsDateTime(QDateTime(QDate(2026, 3, 2), QTime(0, 0)));

    // The program log's observer: what it is told of each case.
    QStringList zapisano;
    // The observer is process-wide and this one refers to a local list, so the previous one is
    // kept to be put back.
    const framework::ExceptionObserver prijasnji = framework::SetExceptionObserver(
        [&](const std::exception& e) { zapisano << QString::fromUtf8(e.what()); });
    // Restores the observer on each way out, including an ASSERT that leaves the test early;
    // otherwise it would go on writing to a list that no longer exists.
    const auto vrati = qScopeGuard([&] { framework::SetExceptionObserver(prijasnji); });
    const auto dijalog = [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
        return new QDialog(owner);
    };
    // What a case does and what may be noticed of it. An empty function, text or list means that
    // nothing of that kind may happen, and the loop checks for its absence.
    struct Slucaj {
        const char* naziv;
        framework::FormFactory stvori;
        std::function<void(QDialog&)> prikazan; // none: the form is never shown
        QString poruka;                         // empty: no message at all
        QStringList zapis;                      // what the program log records
    };
    // Cancelling and aborting both end without a partner and without a word. Only the database
    // error is told to the user, as the general sentence followed by its reason, and recorded with
    // the reason alone.
    const Slucaj slucajevi[] = {
        {"cancelled", dijalog, [](QDialog& d) { d.done(framework::mrCancel); }, {}, {}},
        {"silent abort while made",
         [](QWidget*, const framework::FormArgs&) -> QWidget* { ado::Abort(); },
         {},
         {},
         {}},
        {"error while shown",
         dijalog,
         [](QDialog&) { throw ado::EDatabaseError("veza s bazom je prekinuta"); },
         "Greška pri otvaranju forme za unos novog poslovnog partnera!\r\n\r\nveza s bazom je prekinuta",
         {"veza s bazom je prekinuta"}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        registar.registerForm(brzi, c.stvori);
        // Messages and log entries are cleared for each case, so that one case's error cannot
        // satisfy or spoil the next.
        dialogs.clear();
        zapisano.clear();
        // Scripted only when the form gets as far as being shown; otherwise the handler would be
        // left waiting for a dialog that never comes.
        if (c.prikazan)
            dialogs.onShownDialog(c.prikazan);
        if (!c.poruka.isEmpty())
            dialogs.answer(QMessageBox::Ok, c.poruka);
        f.btnNoviPoslovniPartner->click();
        // Taken out before the assertions, so that the next pass can register its own factory
        // under the same name.
        registar.unregister(brzi);
        EXPECT_EQ(dialogs.pendingAnswers(), 0);
        if (c.poruka.isEmpty()) {
            // Checks for no message of any kind, because an unscripted notice would otherwise pass
            // unseen.
            EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.lastText().toStdString();
        } else {
            // One message and no more, checked before the first is read, since reading from an
            // empty list is not allowed.
            ASSERT_EQ(dialogs.shown().size(), 1);
            EXPECT_EQ(dialogs.shown().first().kind, framework::MessageKind::Error);
            EXPECT_EQ(dialogs.shown().first().text, c.poruka);
        }
        EXPECT_EQ(z.State(), ado::dsInsert);
        EXPECT_TRUE(z.FieldByName("PoslovniPartnerID").IsNull());
        EXPECT_TRUE(f.lePoslovniPartner->text().isEmpty()) << f.lePoslovniPartner->text().toStdString();
        // The log is compared as a whole, so an entry for a cancelled or aborted form would be a
        // failure too.
        EXPECT_EQ(zapisano, c.zapis);
    }
}

// "&Temeljnica" on a posted compensation: an open journal on another document kind is moved
// onto the voucher's kind and positioned on the voucher.
TEST_F(Izvodi, TheVoucherButtonMovesAnOpenJournalOntoTheCompensationVoucher) {
    const QString ro = radnaOrganizacija("Temeljnica kompenzacije d.o.o.");
    ledger::knjizenje::UcitajPostavke(korisnik());
    const QString dokKomp = dokument("Temeljnica");
    postaviKompenzacije({2026, 1, 1}, {2026, 12, 31});
    const QString pp =
        skalar(vlasnik(), "INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Partner temeljnice') "
                          "RETURNING '{' || upper(ID::text) || '}'");
    QStringList stavke;
    int broj = 0;
    // One receivable and one payable of 80,00 for the same partner, so the two sides of the
    // compensation balance without changing an amount.
    for (const auto& [dok, brojKonta, dug, pot] : {std::tuple{"Izlazni računi", "1200", "80.00", "0"},
                                                   std::tuple{"Ulazni računi", "2200", "0", "80.00"}}) {
        // The key is returned as plain text here, which is why the next statement puts it in
        // quotes itself instead of using kljuc.
        const QString z =
            skalar(korisnik(), "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, "
                               "Datum, Broj) VALUES (" +
                                   kljuc(ro) + ", " + kljuc(dokument(dok)) + ", '2026-02-01', " +
                                   QString::number(++broj) + ") RETURNING ID");
        // The order of the tuples gives stavke[0] the receivable and stavke[1] the payable, as the
        // calls adding them to the two sides expect.
        stavke << skalar(korisnik(),
                         QString("INSERT INTO FinancijskoStavke (ZaglavljeID, RedniBroj, KontoID, "
                                 "PoslovniPartnerID, Opis, Dugovni, Potrazni) VALUES ('%1', 1, %2, "
                                 "%3, 'Stavka temeljnice', %4, %5) RETURNING '{' || upper(ID::text) "
                                 "|| '}'")
                             .arg(z, kljuc(konto(brojKonta)), kljuc(pp), dug, pot));
    }
    // The compensation is written and posted without its window, since this test is only about
    // finding the voucher afterwards.
    const QString komp =
        skalar(korisnik(), "INSERT INTO FinancijskoKompenzacijeZaglavlja (RadnaOrganizacijaID, "
                           "Broj, Datum, PoslovniPartnerID, OdDatuma, DoDatuma) VALUES (" +
                               kljuc(ro) + ", 1, '2026-03-01', " + kljuc(pp) +
                               ", '2026-01-01', '2026-12-31') RETURNING '{' || upper(ID::text) "
                               "|| '}'");
    ASSERT_TRUE(ledger::izvodi::DodajStavku(korisnik(), komp, ledger::izvodi::Strana::Izlazi, stavke[0]));
    ASSERT_TRUE(ledger::izvodi::DodajStavku(korisnik(), komp, ledger::izvodi::Strana::Ulazi, stavke[1]));
    // The returned voucher key is what the journal must stand on at the end.
    const QString temeljnica =
        ledger::izvodi::ProknjiziKompenzaciju(korisnik(), komp, ro, QDate(2026, 3, 5), dokKomp);

    // The journal, open on the outgoing invoices.
    framework::FormRegistry registar;
    ledger::knjizenje::registriraj(registar);
    framework::FormArgs args;
    args.Modul = "Financijsko knjigovodstvo";
    // Opens the journal on the outgoing invoices, a document kind other than the compensation's.
    args.VrijednostFiltera = "Izlazni računi";
    std::unique_ptr<framework::TfrmInheritZaglavljaStavkeOsnova> dnevnik(
        qobject_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(
            registar.create("TfrmFinancijskoKnjizenje", nullptr, args)));
    ASSERT_TRUE(dnevnik);
    dnevnik->show();
    // Confirms the starting point: a journal already on the right kind would pass the test without
    // having been moved. Comparing as QUuid ignores differences in braces and letter case.
    ASSERT_NE(QUuid::fromString(dnevnik->cmbFilter->currentData().toString()), QUuid::fromString(dokKomp));
    // Reports the journal as the one open window, so the button has an existing form to move and
    // need not open another.
    framework::shellHooks().OtvoreneForme = [&dnevnik] { return QList<QWidget*>{dnevnik.get()}; };

    ledger::izvodi::TfrmFinancijskoKompenzacije f(nullptr, "Financijsko knjigovodstvo");
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Locate("ID", komp, {}));
    ASSERT_TRUE(f.btnTemeljnica->isEnabled());
    f.btnTemeljnica->click();
    // First the kind and then the voucher: the journal lists the vouchers of its chosen kind, so
    // it can only stand on this one after the change.
    EXPECT_EQ(QUuid::fromString(dnevnik->cmbFilter->currentData().toString()), QUuid::fromString(dokKomp));
    EXPECT_EQ(QUuid::fromString(dnevnik->qZaglavlja->FieldByName("ID").AsString()),
              QUuid::fromString(temeljnica));
    // Moving the journal must bring no error box, even if it ends up in the right place.
    for (const auto& m : dialogs.shown())
        EXPECT_NE(m.kind, framework::MessageKind::Error) << m.text.toStdString();
}
