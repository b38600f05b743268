// The payment method of today's receipt changed in place: the change request goes to the fake
// fiscal service (validated against the official schema) and only after its approval are the
// receipt and its sales document changed, together; the refusals; a failure on the last
// statement leaves both as they were.
#include "pos/nakon/PromjenaNacinaPlacanja.h"
#include "IzdaniRacuniOkolina.h"
#include "fiskal/dijalozi/tests/DoKrajaObrade.h"
#include "framework/StatusKnjizenja.h"
#include "funkcije/PromjenaPlacanjaRacuna.h"
#include "ledger/automatsko/AutomatskoKnjizenje.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/rtl/SqlLiteral.h"
#include "pos/zakljucak/SaldoBlagajne.h"
#include "pos/zakljucak/ZakljucakBlagajne.h"
#include "testsupport/RazdobljeKnjizenja.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QUuid>
#include <chrono>
#include <optional>
#include <thread>

namespace {

using nakontest::Fake;
using nakontest::Placanje;
using postest::g;

class PromjenaNacina : public nakontest::IzdaniRacuni {
protected:
    QStringList ispisani;

    void SetUp() override {
        IzdaniRacuni::SetUp();
        testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaStatusiBlagajne");
        // The screen is the cashier's: his till right opens the path that changes an issued
        // receipt's payment; it goes again with the test, as `pravoBlagajne` gives it.
        // The till's right alone, as a cashier holds it (not the default sales clerk's rights).
        testsupport::oduzmiZadanaPrava();
        testsupport::dajPravoModula("POS blagajna", "Pristup");
        pravoEkrana.emplace();
        pravoEkrana->korisnik = rtl::QuotedStr(c.ExecuteScalar("SELECT session_user").toString());
        testsupport::vlasnikVeze(c).Execute(
            "INSERT INTO POSBlagajnaStatusiBlagajne (PoslovnaJedinicaID, POSBlagajnaID, Datum) VALUES (" +
            g(b.pj) + ", " + g(b.blagajna) + ", CURRENT_DATE)");
    }

    pos::nakon::ZahtjevPromjeneNacina zahtjev(const QString& racun, pos::nakon::NoviNacinPlacanja nacin,
                                              const QString& kartica = {}) const {
        pos::nakon::ZahtjevPromjeneNacina z;
        z.RacunID = racun;
        z.nacin = nacin;
        z.KarticaID = kartica;
        z.PoslovnaJedinicaID = b.pj;
        z.BlagajnaID = b.blagajna;
        z.DokumentID = b.dok;
        z.DefaultPOSDatum = QDate::currentDate();
        return z;
    }
    pos::nakon::IshodPromjene promijeni(const pos::nakon::ZahtjevPromjeneNacina& z) {
        pos::nakon::PromjenaNacinaPlacanja p(c, *env.kwf);
        p.ispis = [this](const QString& id) { ispisani << id; };
        return p.PromijeniDanasnjiNacinPlacanja(z);
    }
    // Receipt and its sales document: cash / cards / other / card name / previous letter.
    std::string stanje(const QString& racun) {
        return jedna("SELECT z.Gotovina || '/' || z.Kartice || '/' || z.Ostalo || ' ' || ISNULL(k.Naziv, "
                     "'-') || ' "
                     "' || ISNULL(z.FisPrethodniNacinPlacanja, '-') || ' | ' || f.Gotovina || '/' || "
                     "f.Kartice || "
                     "'/' || f.Ostalo FROM POSBlagajnaZaglavlja z LEFT JOIN FakturiranjeKartice k ON k.ID = "
                     "z.KarticaID JOIN FakturiranjeZaglavlja f ON f.ID = z.GeneriranFakturiranjeZaglavljaID "
                     "WHERE "
                     "z.ID = '" +
                     racun + "'")
            .toString()
            .toStdString();
    }

    // The closed status the till's booking gives the day's documents and the cash-sales posting
    // takes, there before the test's receipts whatever test ran before.
    void statusDokumentaDana() { framework::StatusiKnjizenja(c).IDStatusa("Z"); }
    // The cash-sales rules of the till's kind: totals 1200 debit and 1021 credit, each payment
    // kind its own account debit, revenue 7500 and VAT 2400 credit.
    void pravilaGotovinskihRacuna() {
        // The kind's posting rules are the administrator's set-up; the sides are the shipped ones.
        auto novi = [&](const QString& sql) { return postest::id(testsupport::vlasnikVeze(c), sql); };
        const QString d = postest::sifra(c, "Strane", "Naziv = 'Dugovna'");
        const QString p = postest::sifra(c, "Strane", "Naziv = 'Potražna'");
        const QString vk = novi("INSERT INTO VrsteKonta (Naziv) VALUES ('Sintetički')");
        // The kind is the shipped one of the cash invoices' class.
        QStringList pravila = {
            "KnjizenjeGRDokumentID = " +
                g(novi("INSERT INTO FinancijskoDokumentiKnjizenja (Naziv) VALUES ('Dnevni promet')")),
            "KnjizenjeGROpis = 'GR '",
            "KnjizenjeGRKnjigaIRAID = " + g(novi("INSERT INTO PorezneKnjige (Naziv) VALUES ('Knjiga IRA')"))};
        // The chart of accounts keeps each number once; an earlier test's account is taken again.
        auto konto = [&](const QString& broj) {
            const QString postoji =
                jedna("SELECT ID FROM KontniPlan WHERE Konto = '" + broj + "'").toString();
            return postoji.isEmpty() ? novi("INSERT INTO KontniPlan (Konto, Naziv, VrstaKontaID) VALUES ('" +
                                            broj + "', 'Konto " + broj + "', " + g(vk) + ")")
                                     : "{" + postoji + "}";
        };
        QMap<QString, QString> konta;
        auto slot = [&](const QString& naziv, const QString& broj, const QString& strana) {
            if (!konta.contains(broj))
                konta[broj] = konto(broj);
            pravila << QStringLiteral("KnjizenjeGR%1KontoID = %2, KnjizenjeGR%1StranaID = %3")
                           .arg(naziv, g(konta[broj]), g(strana));
        };
        slot("UkupanIznos1", "1200", d);
        slot("UkupanIznos2", "1021", p);
        slot("Gotovina", "1020", d);
        slot("Cekovi", "1022", d);
        slot("Kartice", "1023", d);
        slot("Kredit", "1024", d);
        slot("Ostalo", "1025", d);
        for (const QString& roba : {QStringLiteral("Proizvodi"), QStringLiteral("Ostalo")}) {
            for (const char* prihod : {"Prihod0", "Prihod10", "Prihod22", "Prihod23", "PovratnaNaknada"})
                slot(roba + prihod, "7500", p);
            for (const char* pdv : {"PDV10", "PDV22", "PDV23", "PorezNaPotrosnju"})
                slot(roba + pdv, "2400", p);
        }
        testsupport::vlasnikVeze(c).Execute("UPDATE FakturiranjeDokumenti SET " + pravila.join(", ") +
                                            " WHERE ID = " + g(b.dok));
        framework::StatusiKnjizenja(c).IDStatusa("K");
    }
    // The accountant who posts the day's cash sales: a program user of his own with the general
    // ledger's rights and his posting period open, on a new connection of his.
    static std::unique_ptr<ado::TADOConnection> vezaKnjigovode() {
        static const QString ime = "knjigovoda_" + QString::number(QCoreApplication::applicationPid());
        static const QString lozinka = QStringLiteral("Knjige-Dana-1");
        static bool napravljen = false;
        if (!napravljen) {
            testsupport::kreirajKorisnikaPrograma(ime, lozinka);
            for (const char* pravo : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
                testsupport::dajPravoModulaKorisniku(ime, QStringLiteral("Financijsko knjigovodstvo"),
                                                     QString::fromLatin1(pravo));
            napravljen = true;
        }
        ado::ConnectionParams p = testsupport::suiteParams();
        p.User = ime;
        p.Password = lozinka;
        auto v = std::make_unique<ado::TADOConnection>();
        v->Open(p);
        testsupport::postaviRazdobljeKnjizenja(*v);
        return v;
    }
    // The period run of cash sales over today, as the accountant's dialog calls it: the vouchers written.
    int proknjiziDanas(ado::TADOConnection& veza) {
        ledger::automatsko::AutomatskoKnjizenje k(
            {veza, b.ro, QStringLiteral("knjigovoda"), QDate::currentDate(), {}, {}});
        return k.KnjiziGotovinskeRacune({}, b.dok, false, QDate::currentDate(), QDate::currentDate());
    }
    // A cash receipt of 1,60 as its posted day's document has it: in the receipt and in the document.
    const std::string proknjizeno = "1.6000/0.0000/0.0000 - - | 1.6000/0.0000/0.0000";
    // A change refused because the receipt's day's document is posted: the receipt, the document
    // and the voucher keep cash 1,60.
    void ostajeProknjizen(const pos::nakon::IshodPromjene& i, const QString& racun) {
        EXPECT_FALSE(i.promijenjeno);
        EXPECT_EQ(i.poruka.toStdString(),
                  "Ne možete nastaviti s promjenom načina plaćanja:\r\n\r\n- Dokument se ne može "
                  "mijenjati jer je proknjižen u financijsko knjigovodstvo.");
        EXPECT_EQ(stanje(racun), proknjizeno);
        EXPECT_EQ(placanja(racun), "1020 1.60");
    }
    // A cashier with the till's right books his receipts into one closed document of the day; the
    // right goes again with the test: the suite's other receipts each keep a document.
    struct PravoBlagajne {
        QString korisnik;
        ~PravoBlagajne() {
            testsupport::connOwner().Execute(
                "SELECT PostaviPravoModulaKorisnika((SELECT uid FROM sysusers WHERE login = " + korisnik +
                "), 'POS blagajna', 'Pristup', false)");
        }
    };
    PravoBlagajne pravoBlagajne() {
        testsupport::dajPravoModula("POS blagajna", "Pristup");
        return {rtl::QuotedStr(c.ExecuteScalar("SELECT session_user").toString())};
    }
    std::optional<PravoBlagajne> pravoEkrana;
    // The day's first cash receipt, of 1,60, in the day's document, with the posting rules of cash
    // sales set.
    QString prviRacunDana() {
        statusDokumentaDana();
        const QString prvi = this->racun(1, {{&kava, 1}}, {.gotovina = 1.60, .uplata = 2});
        pravilaGotovinskihRacuna();
        return prvi;
    }
    // The server's process of a connection.
    static QString pidVeze(ado::TADOConnection& veza) {
        return veza.ExecuteScalar("SELECT pg_backend_pid()").toString();
    }
    // Whether the server's process `pid` waits for a lock, asked on `nadzor` within ten seconds.
    static bool cekaZakljucavanje(ado::TADOConnection& nadzor, const QString& pid) {
        for (int i = 0; i < 1000; ++i) {
            if (nadzor
                    .ExecuteScalar("SELECT count(*) FROM pg_locks WHERE NOT granted AND locktype <> 'extend' "
                                   "AND pid = " +
                                   pid)
                    .toInt() > 0)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    // The payment items of the voucher of the receipt's sales document: account, debit.
    std::string placanja(const QString& racun) {
        return jedna(
                   "SELECT string_agg(k.Konto || ' ' || ROUND(s.Dugovni, 2), ', ' ORDER BY k.Konto) FROM "
                   "POSBlagajnaZaglavlja z JOIN FakturiranjeFinancijsko f ON f.FakturiranjeZaglavljeID = "
                   "z.GeneriranFakturiranjeZaglavljaID JOIN FinancijskoStavke s ON s.ZaglavljeID = "
                   "f.FinancijskoZaglavljeID JOIN KontniPlan k ON k.ID = s.KontoID WHERE k.Konto IN ('1020', "
                   "'1023') AND z.ID = '" +
                   racun + "'")
            .toString()
            .toStdString();
    }
};

TEST_F(PromjenaNacina, TheApprovedChangeMovesTheAmountInTheReceiptAndItsSalesDocument) {
    // Cash 4,10 and card 2,50 on one sales document of the day.
    const QString gotovinski = racun(1, {{&kava, 1}, {&sok, 1}}, {.gotovina = 4.10, .uplata = 5});
    const QString karticni = racun(2, {{&sok, 1}}, {.kartice = 2.50});
    c.Execute("UPDATE POSBlagajnaZaglavlja SET IskljuciProvjeru = 1, StatusPlaceno = 1 WHERE ID = '" +
              karticni + "'");
    ASSERT_EQ(stanje(gotovinski), "4.1000/0.0000/0.0000 - - | 4.1000/2.5000/0.0000");

    const QString zki = racunPolje(gotovinski, "FisZastitniKodIzdavatelja");
    dijalozi(1);
    pos::nakon::IshodPromjene i =
        promijeni(zahtjev(gotovinski, pos::nakon::NoviNacinPlacanja::Kartica, kartica2));
    ASSERT_TRUE(i.promijenjeno) << i.poruka.toStdString();
    EXPECT_EQ(i.poruka, "Napravljena je promjena podataka fiskaliziranom računu.");
    const Fake::Received r = fake.received().back();
    EXPECT_EQ(r.element, "PromijeniPodatkeRacunaZahtjev");
    EXPECT_TRUE(r.schemaValid) << r.schemaErrors.toStdString();
    EXPECT_TRUE(r.signatureValid);
    EXPECT_TRUE(r.body.contains("NacinPlac>G<")) << r.body.toStdString();
    EXPECT_TRUE(r.body.contains("PromijenjeniNacinPlac>K<"));
    EXPECT_TRUE(r.body.contains(zki.toUtf8()));
    EXPECT_EQ(stanje(gotovinski), "0.0000/4.1000/0.0000 Maestro G | 0.0000/6.6000/0.0000");
    EXPECT_EQ(ispisani, QStringList{gotovinski});

    // The card receipt into cash: the KEKS Pay check marks go with the card.
    dijalozi(1);
    i = promijeni(zahtjev(karticni, pos::nakon::NoviNacinPlacanja::Gotovina));
    ASSERT_TRUE(i.promijenjeno) << i.poruka.toStdString();
    EXPECT_EQ(stanje(karticni), "2.5000/0.0000/0.0000 - K | 2.5000/4.1000/0.0000");
    EXPECT_EQ(racunPolje(karticni, "ISNULL(IskljuciProvjeru, 9) || '' || ISNULL(StatusPlaceno, 9)"), "99");

    // From one card to another the document's cards stay as they are.
    dijalozi(1);
    i = promijeni(zahtjev(gotovinski, pos::nakon::NoviNacinPlacanja::Kartica, kartica));
    ASSERT_TRUE(i.promijenjeno) << i.poruka.toStdString();
    EXPECT_EQ(stanje(gotovinski), "0.0000/4.1000/0.0000 Visa K | 2.5000/4.1000/0.0000");
    EXPECT_EQ(fake.received().size(), 5u);
}

TEST_F(PromjenaNacina, RefusalsStopBeforeAnythingIsSentOrWritten) {
    const QString gotovinski = racun(1, {{&kava, 1}}, {.gotovina = 1.60});
    const QString karticni = racun(2, {{&kava, 1}}, {.kartice = 1.60});
    const QString jucerasnji = racun(3, {{&kava, 1}}, {.gotovina = 1.60});
    testsupport::vlasnikVeze(c).Execute(
        "UPDATE POSBlagajnaZaglavlja SET FisDatumVrijemeIzdavanja = FisDatumVrijemeIzdavanja - interval '1 "
        "day' WHERE ID = '" +
        jucerasnji + "'");
    const QString podijeljeni = racun(4, {{&sok, 1}}, {.gotovina = 1, .kartice = 1.50});
    const QString cekom = racun(5, {{&kava, 1}}, {.cekovi = 1.60});
    const QString bezZKI = racun(6, {{&kava, 1}}, {.gotovina = 1.60});
    testsupport::vlasnikVeze(c).Execute(
        "UPDATE POSBlagajnaZaglavlja SET FisZastitniKodIzdavatelja = ' ' WHERE ID = '" + bezZKI + "'");
    const QString bezJIR = racun(8, {{&kava, 1}}, {.gotovina = 1.60});
    testsupport::vlasnikVeze(c).Execute("UPDATE POSBlagajnaZaglavlja SET FisJIR = NULL WHERE ID = '" +
                                        bezJIR + "'");
    const QString stornirani = racun(7, {{&kava, 1}}, {.gotovina = 1.60});
    pos::nakon::PripremaRacuna(c, okvir()).StornirajRacun(stornirani);
    const QString storno = izdajPoziciju(-1).ZaglavljeID;
    const std::size_t poslano = fake.received().size();

    const QString ne = "Ne možete nastaviti s promjenom načina plaćanja:\r\n";
    using N = pos::nakon::NoviNacinPlacanja;
    const struct {
        const char* naziv;
        QString racun;
        N nacin;
        QString kartica;
        QString poruka;
    } slucajevi[] = {
        {"jučerašnji", jucerasnji, N::Kartica, kartica,
         ne + "\r\n- Promjena podataka fiskaliziranom računu je moguća samo za tekući datum."},
        {"stornirani", stornirani, N::Kartica, kartica,
         ne + "\r\n- Promjena podataka fiskaliziranog računa nije moguća na storniranom računu."},
        {"storno", storno, N::Kartica, kartica, ne + "\r\n- Izabrani račun je storno računa."},
        {"bez ZKI", bezZKI, N::Ostalo, {}, ne + "\r\n- Izabrani račun nema Zaštitni kod izdavatelja."},
        {"nefiskaliziran", bezJIR, N::Kartica, kartica,
         ne + "\r\n- Izabrani račun još nije fiskaliziran (nema JIR), pa se promjena načina plaćanja ne može "
              "prijaviti Poreznoj upravi."},
        {"kartica bez kartice",
         gotovinski,
         N::Kartica,
         {},
         "Niste izabrali karticu za promjenu načina plaćanja."},
        {"gotovina u gotovinu",
         gotovinski,
         N::Gotovina,
         {},
         "Ako mijenjate načina plaćanja izaberite način plaćanja različit od izvornog računa."},
        {"ista kartica", karticni, N::Kartica, kartica,
         "Ako mijenjate načina plaćanja izaberite način plaćanja različit od izvornog računa."},
        {"podijeljeni",
         podijeljeni,
         N::Ostalo,
         {},
         "Način plaćanja se ne može promjeniti jer postoji više načina plaćanja na jednom računu (Gotovina, "
         "Kartice, Ostalo)."},
        {"ček",
         cekom,
         N::Gotovina,
         {},
         "Način plaćanja računa plaćenog čekom ne može se promijeniti. Račun stornirajte i izdajte novi."},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        const std::string prije = stanje(s.racun);
        const pos::nakon::IshodPromjene i = promijeni(zahtjev(s.racun, s.nacin, s.kartica));
        EXPECT_FALSE(i.promijenjeno);
        EXPECT_EQ(i.poruka, s.poruka);
        EXPECT_EQ(stanje(s.racun), prije);
    }
    // The till not open on the working date.
    pos::nakon::ZahtjevPromjeneNacina z = zahtjev(gotovinski, N::Ostalo);
    z.DefaultPOSDatum = QDate::currentDate().addDays(1);
    EXPECT_EQ(promijeni(z).poruka,
              "Ne možete nastaviti sa promjenom podataka fiskaliziranog računa!\r\n\r\nPOS "
              "blagajna za izabranu poslovnu jedinicu\r\nnije otvorena na datum " +
                  z.DefaultPOSDatum.toString("dd.MM.yyyy."));
    EXPECT_EQ(fake.received().size(), poslano);
    EXPECT_TRUE(ispisani.isEmpty());
}

// Two workstations change one cash receipt of 4,10 at once: while this one's request (cash to
// other) is on its way, the other has made it a card receipt and moved the day's document. The
// approved change to other takes the receipt's 4,10 from the card column where it now is: nothing
// is lost (before, it took the emptied cash column and left receipt and document at 0,00).
TEST_F(PromjenaNacina, AChangeMadeMeanwhileOnAnotherWorkstationLosesNoMoney) {
    const QString racun = this->racun(1, {{&kava, 1}, {&sok, 1}}, {.gotovina = 4.10, .uplata = 5});
    ASSERT_EQ(stanje(racun), "4.1000/0.0000/0.0000 - - | 4.1000/0.0000/0.0000");
    const std::unique_ptr<ado::TADOConnection> druga = testsupport::newConnection();
    seam.onShownDialog([&](QDialog& d) {
        druga->BeginTrans();
        funkcije::PromijeniNacinPlacanjaRacuna(*druga, racun, "G", "K", kartica2);
        druga->CommitTrans();
        fiskaltest::doKrajaObrade(d);
    });
    const pos::nakon::IshodPromjene i = promijeni(zahtjev(racun, pos::nakon::NoviNacinPlacanja::Ostalo));
    ASSERT_TRUE(i.promijenjeno) << i.poruka.toStdString();
    EXPECT_TRUE(fake.received().back().body.contains("PromijenjeniNacinPlac>O<"));
    EXPECT_EQ(stanje(racun), "0.0000/0.0000/4.1000 - G | 0.0000/0.0000/4.1000");
}

// A cash receipt of 1,60 issued after midnight on yesterday's till day. While that day is open
// its payment method changes as any other; once it is closed and today's day is opened, the
// receipt was still issued today, but its money is in yesterday's closing and sales document: its
// method stays as closed, nothing goes to the tax administration, and the refusal names its day.
TEST_F(PromjenaNacina, AReceiptAfterMidnightKeepsItsPaymentMethodOnceItsDayIsClosed) {
    const QDate jucer = QDate::currentDate().addDays(-1);
    testsupport::vlasnikVeze(c).Execute(
        "INSERT INTO POSBlagajnaStatusiBlagajne (PoslovnaJedinicaID, POSBlagajnaID, Datum) VALUES (" +
        g(b.pj) + ", " + g(b.blagajna) + ", CURRENT_DATE - 1)");
    b.datum = jucer;
    const QString racun = this->racun(1, {{&kava, 1}}, {.gotovina = 1.60, .uplata = 2});
    ASSERT_EQ(racunPolje(racun, "Datum::date::text"), jucer.toString(Qt::ISODate));
    ASSERT_EQ(racunPolje(racun, "FisDatumVrijemeIzdavanja::date::text"),
              QDate::currentDate().toString(Qt::ISODate));

    // The till still works on yesterday's day: cash into the card.
    pos::nakon::ZahtjevPromjeneNacina naKarticu =
        zahtjev(racun, pos::nakon::NoviNacinPlacanja::Kartica, kartica);
    naKarticu.DefaultPOSDatum = jucer;
    dijalozi(1);
    pos::nakon::IshodPromjene i = promijeni(naKarticu);
    ASSERT_TRUE(i.promijenjeno) << i.poruka.toStdString();
    const std::string zatvoreno = "0.0000/1.6000/0.0000 Visa G | 0.0000/1.6000/0.0000";
    ASSERT_EQ(stanje(racun), zatvoreno);

    pos::zakljucak::UvjetiSalda dan;
    dan.RadnaOrganizacijaID = b.ro;
    dan.PoslovnaJedinicaID = b.pj;
    dan.BlagajnaID = b.blagajna;
    dan.Datum = jucer;
    dan.zakljucak = true;
    ASSERT_EQ(pos::zakljucak::ZakljucakBlagajne(c).Zakljuci(dan, false),
              pos::zakljucak::IshodZakljucka::Zakljucen);
    const std::size_t poslano = fake.received().size();
    ispisani.clear();

    // Today's day: the card back into cash is refused.
    dijalozi(1);
    i = promijeni(zahtjev(racun, pos::nakon::NoviNacinPlacanja::Gotovina));
    EXPECT_FALSE(i.promijenjeno);
    EXPECT_EQ(i.poruka, "Ne možete nastaviti sa promjenom podataka fiskaliziranog računa!\r\n\r\nPOS "
                        "blagajna za izabranu poslovnu jedinicu\r\nzaključena je na datum računa " +
                            jucer.toString("dd.MM.yyyy."));
    EXPECT_EQ(stanje(racun), zatvoreno);
    EXPECT_EQ(fake.received().size(), poslano) << "nothing is reported to the tax administration";
    EXPECT_TRUE(ispisani.isEmpty());
}

// The accountant posts today's cash sales while the till still sells: the day's document of
// the till's kind goes to the ledger as cash 1,60 (accounts 1020 cash, 1023 cards). Its receipt
// then keeps its payment method, since the voucher keeps the split it posted; nothing goes to
// the tax administration. A receipt issued after the posting is booked into a new document of
// the day, and its method still changes, in that document only.
TEST_F(PromjenaNacina, AReceiptOfAPostedDayDocumentKeepsItsPaymentMethod) {
    statusDokumentaDana();
    const QString racun = this->racun(1, {{&kava, 1}}, {.gotovina = 1.60, .uplata = 2});
    ASSERT_EQ(stanje(racun), proknjizeno);

    pravilaGotovinskihRacuna();
    ASSERT_EQ(proknjiziDanas(*vezaKnjigovode()), 1);
    ASSERT_EQ(placanja(racun), "1020 1.60");
    const std::size_t poslano = fake.received().size();

    dijalozi(1);
    pos::nakon::IshodPromjene i = promijeni(zahtjev(racun, pos::nakon::NoviNacinPlacanja::Kartica, kartica));
    ostajeProknjizen(i, racun);
    EXPECT_EQ(fake.received().size(), poslano) << "nothing is reported to the tax administration";
    EXPECT_TRUE(ispisani.isEmpty());

    const QString sljedeci = this->racun(2, {{&sok, 1}}, {.gotovina = 2.50, .uplata = 5});
    ASSERT_EQ(stanje(sljedeci), "2.5000/0.0000/0.0000 - - | 2.5000/0.0000/0.0000");
    dijalozi(1);
    i = promijeni(zahtjev(sljedeci, pos::nakon::NoviNacinPlacanja::Kartica, kartica));
    ASSERT_TRUE(i.promijenjeno) << i.poruka.toStdString();
    EXPECT_EQ(stanje(sljedeci), "0.0000/2.5000/0.0000 Visa G | 0.0000/2.5000/0.0000");
    EXPECT_EQ(stanje(racun), proknjizeno);
}

// The accountant's run posts the day's document of a cash receipt of 1,60 while the cashier's
// change to card is on its way to the tax administration: the approved change finds the document
// posted under its lock and writes nothing, so the receipt, the document and the voucher keep
// cash 1,60.
TEST_F(PromjenaNacina, APostingMadeWhileTheChangeIsOnItsWayKeepsTheReceiptAsPosted) {
    statusDokumentaDana();
    const QString racun = this->racun(1, {{&kava, 1}}, {.gotovina = 1.60, .uplata = 2});
    pravilaGotovinskihRacuna();
    const std::unique_ptr<ado::TADOConnection> knjigovoda = vezaKnjigovode();
    int temeljnica = 0;
    seam.onShownDialog([&](QDialog& d) {
        temeljnica = proknjiziDanas(*knjigovoda);
        fiskaltest::doKrajaObrade(d);
    });
    const pos::nakon::IshodPromjene i =
        promijeni(zahtjev(racun, pos::nakon::NoviNacinPlacanja::Kartica, kartica));
    ASSERT_EQ(temeljnica, 1);
    ostajeProknjizen(i, racun);
    EXPECT_TRUE(ispisani.isEmpty());
}

// The manager closes the till's day on another workstation while the cashier's change of a cash
// receipt of 1,60 to card is on its way to the tax administration. The closing holds the receipt's
// money as it was paid: the approved change finds the day closed under the day's lock and writes
// nothing (before, its check ran only before the request, and the closed day's receipt and sales
// document became card). The refusal names the receipt's day.
TEST_F(PromjenaNacina, ADayClosedWhileTheChangeIsOnItsWayKeepsTheReceiptAsClosed) {
    const QString racun = this->racun(1, {{&kava, 1}}, {.gotovina = 1.60, .uplata = 2});
    const std::string placeno = "1.6000/0.0000/0.0000 - - | 1.6000/0.0000/0.0000";
    ASSERT_EQ(stanje(racun), placeno);
    const std::unique_ptr<ado::TADOConnection> voditelj = testsupport::newConnection();
    pos::zakljucak::UvjetiSalda dan;
    dan.RadnaOrganizacijaID = b.ro;
    dan.PoslovnaJedinicaID = b.pj;
    dan.BlagajnaID = b.blagajna;
    dan.Datum = QDate::currentDate();
    dan.zakljucak = true;
    pos::zakljucak::IshodZakljucka zakljucak = pos::zakljucak::IshodZakljucka::BezStatusa;
    seam.onShownDialog([&](QDialog& d) {
        zakljucak = pos::zakljucak::ZakljucakBlagajne(*voditelj).Zakljuci(dan, false);
        fiskaltest::doKrajaObrade(d);
    });
    const pos::nakon::IshodPromjene i =
        promijeni(zahtjev(racun, pos::nakon::NoviNacinPlacanja::Kartica, kartica));
    ASSERT_EQ(zakljucak, pos::zakljucak::IshodZakljucka::Zakljucen);
    EXPECT_FALSE(i.promijenjeno);
    EXPECT_EQ(i.poruka.toStdString(),
              ("Ne možete nastaviti sa promjenom podataka fiskaliziranog računa!\r\n\r\nPOS blagajna za "
               "izabranu poslovnu jedinicu\r\nzaključena je na datum računa " +
               dan.Datum.toString("dd.MM.yyyy."))
                  .toStdString());
    EXPECT_EQ(stanje(racun), placeno);
    EXPECT_TRUE(ispisani.isEmpty());
}

// The accountant's run over today is under way when the approved change of a cash receipt of 1,60
// comes to be written: another till's transaction holds the day's document, so the run waits to
// mark it posted, and it lets the document go once the change waits too. The change writes only
// after the run: it finds the document posted and writes nothing, so the receipt, the document
// and the voucher keep cash 1,60.
TEST_F(PromjenaNacina, AChangeWrittenWhileAPostingRunIsUnderWayKeepsTheReceiptAsPosted) {
    statusDokumentaDana();
    const QString racun = this->racun(1, {{&kava, 1}}, {.gotovina = 1.60, .uplata = 2});
    pravilaGotovinskihRacuna();
    const std::unique_ptr<ado::TADOConnection> knjigovoda = vezaKnjigovode();
    const std::unique_ptr<ado::TADOConnection> drugaBlagajna = testsupport::newConnection();
    const std::unique_ptr<ado::TADOConnection> nadzor = testsupport::newConnection();
    const auto pid = &PromjenaNacina::pidVeze;
    const QString pidKnjigovode = pid(*knjigovoda), pidBlagajne = pid(c);
    auto ceka = [&](const QString& p) { return cekaZakljucavanje(*nadzor, p); };
    int temeljnica = 0;
    std::string greska;
    bool blagajnaCekala = false;
    std::thread knjizenje, pustanje;
    seam.onShownDialog([&](QDialog& d) {
        drugaBlagajna->BeginTrans();
        drugaBlagajna->Execute(
            "SELECT f.ID FROM FakturiranjeZaglavlja f JOIN POSBlagajnaZaglavlja z ON f.ID = "
            "z.GeneriranFakturiranjeZaglavljaID WHERE z.ID = '" +
            racun + "' FOR UPDATE OF f");
        knjizenje = std::thread([&] {
            try {
                temeljnica = proknjiziDanas(*knjigovoda);
            } catch (const std::exception& e) {
                greska = e.what();
            }
        });
        EXPECT_TRUE(ceka(pidKnjigovode)) << "the run waits for the day's document";
        pustanje = std::thread([&] {
            blagajnaCekala = ceka(pidBlagajne);
            drugaBlagajna->CommitTrans();
        });
        fiskaltest::doKrajaObrade(d);
    });
    const pos::nakon::IshodPromjene i =
        promijeni(zahtjev(racun, pos::nakon::NoviNacinPlacanja::Kartica, kartica));
    if (pustanje.joinable())
        pustanje.join();
    if (knjizenje.joinable())
        knjizenje.join();
    EXPECT_TRUE(blagajnaCekala) << "the change waited for the run";
    EXPECT_EQ(greska, "");
    ASSERT_EQ(temeljnica, 1);
    ostajeProknjizen(i, racun);
    EXPECT_TRUE(ispisani.isEmpty());
}

// The accountant's run over today starts while the till books a second cash receipt, of 2,50,
// into the day's document that holds the first one's 1,60 (a cashier with the till's right books
// his receipts into one closed document of the day): the booking has written the document and not
// yet committed. The run waits for the booking and posts the document as it then is, cash 4,10 in
// the document and in its voucher (before, it read the document without a lock and posted 1,60
// while the document it marked posted held 4,10).
TEST_F(PromjenaNacina, AReceiptBookedWhileThePostingRunStartsIsPostedWithItsDay) {
    const PravoBlagajne pravo = pravoBlagajne();
    const QString prvi = prviRacunDana();
    const std::unique_ptr<ado::TADOConnection> knjigovoda = vezaKnjigovode();
    const std::unique_ptr<ado::TADOConnection> nadzor = testsupport::newConnection();
    const QString pidKnjigovode = knjigovoda->ExecuteScalar("SELECT pg_backend_pid()").toString();
    auto ceka = [&](const QString& p) { return cekaZakljucavanje(*nadzor, p); };
    int temeljnica = 0;
    std::string greska;
    bool knjizenjeCekalo = false;
    std::thread knjizenje;
    const QString drugi = this->racun(2, {{&sok, 1}}, {.gotovina = 2.50, .uplata = 5},
                                      [&](const QString& korak, const QString&) {
                                          if (korak != QLatin1String("upisan"))
                                              return;
                                          knjizenje = std::thread([&] {
                                              try {
                                                  temeljnica = proknjiziDanas(*knjigovoda);
                                              } catch (const std::exception& e) {
                                                  greska = e.what();
                                              }
                                          });
                                          knjizenjeCekalo = ceka(pidKnjigovode);
                                      });
    if (knjizenje.joinable())
        knjizenje.join();
    ASSERT_EQ(racunPolje(drugi, "GeneriranFakturiranjeZaglavljaID"),
              racunPolje(prvi, "GeneriranFakturiranjeZaglavljaID"))
        << "both receipts are booked into the day's document";
    EXPECT_TRUE(knjizenjeCekalo) << "the run waits for the booking";
    EXPECT_EQ(greska, "");
    ASSERT_EQ(temeljnica, 1);
    EXPECT_EQ(stanje(drugi), "2.5000/0.0000/0.0000 - - | 4.1000/0.0000/0.0000");
    EXPECT_EQ(placanja(drugi), "1020 4.10");
    EXPECT_EQ(
        jedna("SELECT s.Oznaka FROM POSBlagajnaZaglavlja z JOIN FakturiranjeZaglavlja f ON f.ID = "
              "z.GeneriranFakturiranjeZaglavljaID JOIN StatusiKnjizenja s ON s.ID = f.StatusKnjizenjaID "
              "WHERE z.ID = '" +
              drugi + "'")
            .toString()
            .toStdString(),
        "K");
}

// The other order: the accountant's run over today holds the day's document that carries the
// first receipt's cash 1,60 (it waits for the voucher number another run holds) when the till
// books a second cash receipt, of 2,50. The booking waits for the run, finds the document posted
// and books the receipt into a new document of the day: the posted document and its voucher both
// keep 1,60 (before, the booking added 2,50 to the document just posted with 1,60).
TEST_F(PromjenaNacina, AReceiptBookedWhileThePostingRunHoldsTheDayGoesIntoANewDocumentOfTheDay) {
    const PravoBlagajne pravo = pravoBlagajne();
    const QString prvi = prviRacunDana();
    const std::unique_ptr<ado::TADOConnection> knjigovoda = vezaKnjigovode(),
                                               drugaObrada = testsupport::newConnection(),
                                               nadzor = testsupport::newConnection();
    const auto pid = &PromjenaNacina::pidVeze;
    const QString pidKnjigovode = pid(*knjigovoda), pidBlagajne = pid(c);
    auto ceka = [&](const QString& p) { return cekaZakljucavanje(*nadzor, p); };
    // Another run holds this year's counter of the day's vouchers.
    const QString vrstaTemeljnice =
        jedna("SELECT KnjizenjeGRDokumentID::text FROM FakturiranjeDokumenti WHERE ID = " + g(b.dok))
            .toString();
    drugaObrada->BeginTrans();
    drugaObrada->ExecuteScalar(
        "SELECT pg_advisory_xact_lock(hashtextextended(" +
        rtl::QuotedStr("financijskozaglavlja.broj|" + QUuid::fromString(b.ro).toString(QUuid::WithoutBraces) +
                       "|" + vrstaTemeljnice + "||" + QString::number(QDate::currentDate().year())) +
        ", 0))");
    int temeljnica = 0;
    std::string greska;
    std::thread knjizenje([&] {
        try {
            temeljnica = proknjiziDanas(*knjigovoda);
        } catch (const std::exception& e) {
            greska = e.what();
        }
    });
    const bool knjizenjeCeka = ceka(pidKnjigovode);
    // The counter let go once the till's booking waits for the run.
    bool blagajnaCekala = false;
    std::thread pustanje([&] {
        blagajnaCekala = ceka(pidBlagajne);
        drugaObrada->CommitTrans();
    });
    const QString drugi = this->racun(2, {{&sok, 1}}, {.gotovina = 2.50, .uplata = 5});
    pustanje.join();
    knjizenje.join();
    EXPECT_TRUE(knjizenjeCeka) << "the run waits for the voucher counter";
    EXPECT_TRUE(blagajnaCekala) << "the booking waits for the run";
    EXPECT_EQ(greska, "");
    ASSERT_EQ(temeljnica, 1);
    EXPECT_EQ(stanje(prvi), proknjizeno);
    EXPECT_EQ(placanja(prvi), "1020 1.60");
    EXPECT_NE(racunPolje(drugi, "GeneriranFakturiranjeZaglavljaID").toStdString(),
              racunPolje(prvi, "GeneriranFakturiranjeZaglavljaID").toStdString());
    EXPECT_EQ(stanje(drugi), "2.5000/0.0000/0.0000 - - | 2.5000/0.0000/0.0000");
    EXPECT_EQ(jedna("SELECT COUNT(*) FROM FakturiranjeStavke s JOIN POSBlagajnaZaglavlja z ON "
                    "s.ZaglavljeID = z.GeneriranFakturiranjeZaglavljaID WHERE z.ID = '" +
                    drugi + "'")
                  .toInt(),
              1);
}

TEST_F(PromjenaNacina, ARefusedRequestOrAFailedWriteLeavesReceiptAndDocumentAsTheyWere) {
    const QString racun = this->racun(1, {{&kava, 1}}, {.gotovina = 1.60});
    const std::string prije = stanje(racun);

    fake.setMode(Fake::Mode::ServiceError);
    dijalozi(1);
    EXPECT_FALSE(promijeni(zahtjev(racun, pos::nakon::NoviNacinPlacanja::Ostalo)).promijenjeno);
    EXPECT_EQ(stanje(racun), prije);
    fake.setMode(Fake::Mode::Normal);

    // Approved, but the receipt's row refuses the write after the sales document was changed.
    testsupport::vlasnikVeze(c).Execute(
        "CREATE FUNCTION pg_temp.odbij() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION "
        "'racun zakljucan'; END $$");
    testsupport::vlasnikVeze(c).Execute(
        "CREATE TRIGGER odbij BEFORE UPDATE OF Ostalo ON POSBlagajnaZaglavlja FOR EACH ROW EXECUTE "
        "FUNCTION pg_temp.odbij()");
    dijalozi(1);
    const pos::nakon::IshodPromjene i = promijeni(zahtjev(racun, pos::nakon::NoviNacinPlacanja::Ostalo));
    testsupport::vlasnikVeze(c).Execute("DROP TRIGGER odbij ON POSBlagajnaZaglavlja");
    EXPECT_FALSE(i.promijenjeno);
    EXPECT_TRUE(i.poruka.startsWith(
        "Neuspjeli UPDATE POSBlagajnaZaglavlja. [Promjena podataka fiskaliziranom računu]\r\n\r\n"));
    EXPECT_TRUE(i.poruka.contains("racun zakljucan"));
    EXPECT_EQ(stanje(racun), prije);
    EXPECT_TRUE(ispisani.isEmpty());
}

// A cashier with the till's right, logged in on his own over a plain connection, writes an issued
// receipt's payment split or tips past the screen: each write is refused by the database, also
// after he asked for the change-of-payment path by hand, which does not open for him (even the very
// change the screen makes: written so, the tax administration never hears of it). The screen's
// path, which fiscalizes the change first, still changes it, and the change is recorded with what
// was reported, his login and the amount.
TEST_F(PromjenaNacina, APlainWriteOfAnIssuedReceiptsPaymentOrTipsIsRefused) {
    const QString racun = this->racun(1, {{&kava, 1}}, {.gotovina = 1.60});
    const std::string prije = stanje(racun);
    ASSERT_EQ(prije, "1.6000/0.0000/0.0000 - - | 1.6000/0.0000/0.0000");
    const std::unique_ptr<ado::TADOConnection> veza =
        testsupport::vezaNovogKorisnika("blagajnik_placanja", "Blagajnik.135");
    testsupport::dajPravoModulaKorisniku("blagajnik_placanja", "POS blagajna", "Pristup");
    const QString gdje = " WHERE ID = '" + racun + "'";
    const QString nacin =
        "Način plaćanja izdanog računa mijenja se samo promjenom načina plaćanja u programu, "
        "koja se prijavljuje Poreznoj upravi";
    const QString izvanPuta = "mijenjaju se samo promjenom načina plaćanja ili unosom napojnice";
    struct Napad {
        QString postavi;
        bool put; // the change-of-payment path opened by hand first
        QString poruka;
    };
    const Napad napadi[] = {
        {"Gotovina = 0, Kartice = 1.60, KarticaID = " + g(kartica), false, nacin},
        {"Gotovina = 0, Ostalo = 1.60", false, nacin},
        {"Gotovina = 100", false, nacin},
        {"NagradaGotovina = 5", false, izvanPuta},
        {"NagradaKartice = 5", false, izvanPuta},
        {"NagradaOstalo = 5", false, izvanPuta},
        {"FisPrethodniNacinPlacanja = 'K'", false, nacin},
        {"Gotovina = 0", true, nacin},
        {"Gotovina = 100", true, nacin},
        {"Gotovina = 0, Kartice = 16", true, nacin},
        {"Gotovina = 0, Kartice = 1.60, KarticaID = " + g(kartica) + ", FisPrethodniNacinPlacanja = 'G'",
         true, nacin},
        {"Gotovina = 0, Ostalo = 1.60", true, nacin},
        {"NagradaGotovina = 5", true, izvanPuta},
        {"NagradaOstalo = 2.50", true, izvanPuta},
        {"NagradaGotovina = -5", true, izvanPuta},
    };
    for (const Napad& n : napadi) {
        SCOPED_TRACE(n.postavi.toStdString());
        veza->BeginTrans();
        try {
            if (n.put) {
                ASSERT_EQ(veza->ExecuteScalar("SELECT welmo_putevi.OtvoriPut('promjena_placanja_racuna', "
                                              "ARRAY['" +
                                              racun + "']::uuid[])")
                              .toString(),
                          "f");
            }
            veza->Execute("UPDATE POSBlagajnaZaglavlja SET " + n.postavi + gdje);
            ADD_FAILURE() << "the write went through";
        } catch (const ado::EDatabaseError& e) {
            EXPECT_TRUE(e.message().contains(n.poruka)) << e.message().toStdString();
        }
        veza->RollbackTrans();
    }
    // A plain write as the program's own user, and one of the sales document's payment stays open.
    EXPECT_THROW(c.Execute("UPDATE POSBlagajnaZaglavlja SET Gotovina = 0, Kartice = 1.60" + gdje),
                 ado::EDatabaseError);
    EXPECT_EQ(stanje(racun), prije);
    const auto zapisi = [&] {
        return testsupport::connOwner()
            .ExecuteScalar("SELECT string_agg(concat_ws(' ', PrethodniNacinPlacanja, NoviNacinPlacanja, "
                           "Iznos::numeric(10, 2), Korisnik), ', ' ORDER BY Vrijeme) FROM "
                           "welmo_putevi.PromjeneNacinaPlacanja WHERE ZaglavljeID = '" +
                           racun + "'")
            .toString()
            .toStdString();
    };
    EXPECT_EQ(zapisi(), "");

    // The screen's change, as the till's cashier makes it: reported first, then written and
    // recorded under his login.
    dijalozi(1);
    const pos::nakon::IshodPromjene i = promijeni(zahtjev(racun, pos::nakon::NoviNacinPlacanja::Ostalo));
    ASSERT_TRUE(i.promijenjeno) << i.poruka.toStdString();
    EXPECT_EQ(fake.received().back().element, "PromijeniPodatkeRacunaZahtjev");
    EXPECT_EQ(stanje(racun), "0.0000/0.0000/1.6000 - G | 0.0000/0.0000/1.6000");
    EXPECT_EQ(zapisi(), "G O 1.60 " + c.ExecuteScalar("SELECT session_user").toString().toStdString());
}

// A change the database's routine refuses after the tax administration approved it (here the
// cashier's till right was taken away while the screen stood open) is told in the routine's own
// words, with nothing before them; the receipt and its sales document stay as they were and
// nothing is recorded.
TEST_F(PromjenaNacina, TheRoutinesRefusalIsShownInItsOwnWords) {
    const QString racun = this->racun(1, {{&kava, 1}}, {.gotovina = 1.60});
    const std::string prije = stanje(racun);
    pravoEkrana.reset();
    dijalozi(1);
    const pos::nakon::IshodPromjene i = promijeni(zahtjev(racun, pos::nakon::NoviNacinPlacanja::Ostalo));
    EXPECT_FALSE(i.promijenjeno);
    EXPECT_EQ(i.poruka.toStdString(), "Nemate pravo promjene načina plaćanja izdanog računa.");
    EXPECT_EQ(stanje(racun), prije);
    EXPECT_EQ(
        testsupport::connOwner()
            .ExecuteScalar("SELECT count(*) FROM welmo_putevi.PromjeneNacinaPlacanja WHERE ZaglavljeID = '" +
                           racun + "'")
            .toInt(),
        0);
    EXPECT_TRUE(ispisani.isEmpty());
}

// The database's change of payment method itself refuses what the screen refuses before it sends
// the change, for a cashier who calls it past the screen: another login's right, a receipt of a
// closed till day, of a posted day's document, a cancelled one, a cheque receipt, a card change
// without a card and an unknown method. Nothing changes and nothing is recorded.
TEST_F(PromjenaNacina, TheDatabasesChangeOfPaymentMethodRefusesWhatTheScreenRefuses) {
    const QString racun = this->racun(1, {{&kava, 1}}, {.gotovina = 1.60});
    const QString cekom = this->racun(2, {{&kava, 1}}, {.cekovi = 1.60});
    const std::unique_ptr<ado::TADOConnection> veza =
        testsupport::vezaNovogKorisnika("blagajnik_promjene", "Blagajnik.136");
    auto promijeni = [&](const QString& id, const QString& novi, const QString& kartica) -> QString {
        veza->BeginTrans();
        try {
            funkcije::PromijeniNacinPlacanjaRacuna(*veza, id, "G", novi, kartica);
            veza->RollbackTrans();
            return {};
        } catch (const ado::EDatabaseError& e) {
            veza->RollbackTrans();
            return e.message();
        }
    };
    // Without the till's right.
    EXPECT_TRUE(promijeni(racun, "O", {}).contains("Nemate pravo promjene načina plaćanja izdanog računa."));
    testsupport::dajPravoModulaKorisniku("blagajnik_promjene", "POS blagajna", "Pristup");
    EXPECT_EQ(promijeni(racun, "O", {}), "");

    auto vlasnik = [&](const QString& sql) { testsupport::vlasnikVeze(c).Execute(sql); };
    const QString dokument = racunPolje(racun, "GeneriranFakturiranjeZaglavljaID");
    const auto kljuc = [](const QString& id) {
        return "'" + QUuid::fromString(id).toString(QUuid::WithoutBraces) + "'";
    };
    const QString proknjizen = kljuc(framework::StatusiKnjizenja(c).IDStatusa("K"));
    const QString status = polje("FakturiranjeZaglavlja", dokument, "StatusKnjizenjaID");
    const struct {
        const char* slucaj;
        QString id, novi, kartica, priprema, vrati, poruka;
    } slucajevi[] = {
        {"closed day",
         racun,
         "O",
         {},
         "UPDATE POSBlagajnaStatusiBlagajne SET Zakljucena = 1",
         "UPDATE POSBlagajnaStatusiBlagajne SET Zakljucena = 0",
         "POS blagajna zaključena je na datum računa " + QDate::currentDate().toString("dd.MM.yyyy.")},
        {"posted document",
         racun,
         "O",
         {},
         "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = " + proknjizen + " WHERE ID = '" + dokument +
             "'",
         "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = " +
             (status.isEmpty() ? QStringLiteral("NULL") : kljuc(status)) + " WHERE ID = '" + dokument + "'",
         "Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo."},
        {"cancelled",
         racun,
         "O",
         {},
         "UPDATE POSBlagajnaZaglavlja SET StorniranoZaglavljeID = '" + racun + "' WHERE ID = '" + cekom + "'",
         "UPDATE POSBlagajnaZaglavlja SET StorniranoZaglavljeID = NULL WHERE ID = '" + cekom + "'",
         "Način plaćanja storniranog računa ne može se promijeniti."},
        {"cheque", cekom, "O", {}, {}, {}, "Račun stornirajte i izdajte novi."},
        {"card without a card",
         racun,
         "K",
         {},
         {},
         {},
         "Niste izabrali karticu za promjenu načina plaćanja."},
        {"unknown method",
         racun,
         "T",
         {},
         {},
         {},
         "mijenja se između gotovine (G), kartice (K) i ostalog (O)"},
        {"no receipt",
         QUuid::createUuid().toString(QUuid::WithoutBraces),
         "O",
         {},
         {},
         {},
         "Način plaćanja mijenja se samo izdanom računu blagajne s iznosom za uplatu."},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.slucaj);
        if (!s.priprema.isEmpty())
            vlasnik(s.priprema);
        const QString poruka = promijeni(s.id, s.novi, s.kartica);
        if (!s.vrati.isEmpty())
            vlasnik(s.vrati);
        EXPECT_TRUE(poruka.contains(s.poruka)) << poruka.toStdString();
    }
    EXPECT_EQ(stanje(racun), "1.6000/0.0000/0.0000 - - | 1.6000/0.0000/0.0000");
    EXPECT_EQ(testsupport::connOwner()
                  .ExecuteScalar(
                      "SELECT count(*) FROM welmo_putevi.PromjeneNacinaPlacanja WHERE ZaglavljeID IN ('" +
                      racun + "', '" + cekom + "')")
                  .toInt(),
              0);

    // Called past the screen where it may run, the change cannot go unrecorded: the receipt and
    // its document change together with the record of the change, under the caller's login.
    veza->BeginTrans();
    funkcije::PromijeniNacinPlacanjaRacuna(*veza, racun, "G", "K", kartica);
    veza->CommitTrans();
    EXPECT_EQ(stanje(racun), "0.0000/1.6000/0.0000 Visa G | 0.0000/1.6000/0.0000");
    EXPECT_EQ(testsupport::connOwner()
                  .ExecuteScalar("SELECT concat_ws(' ', PrethodniNacinPlacanja, NoviNacinPlacanja, "
                                 "Iznos::numeric(10, 2), Korisnik) FROM welmo_putevi.PromjeneNacinaPlacanja "
                                 "WHERE ZaglavljeID = '" +
                                 racun + "'")
                  .toString()
                  .toStdString(),
              "G K 1.60 blagajnik_promjene");
}

} // namespace
