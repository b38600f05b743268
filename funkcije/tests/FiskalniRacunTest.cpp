// The fiscal requests of receipts, end to end: receipts and sales documents gathered from the
// database, signed, sent over loopback HTTPS to the fake fiscalization service (which validates
// them against the official schema and checks their signatures) and their answers written back;
// the failures that leave a receipt for subsequent delivery, and a fiscalizing process killed
// at each step of the road, whose receipt the subsequent fiscalization then sends once more.
#include "funkcije/FiskalniRacun.h"
#include "IsporuceniPodaci.h"
#include "fiskal/ProgramLog.h"
#include "fiskal/TKWF.h"
#include "fiskal/dijalozi/KWFProgress.h"
#include "fiskal/tests/FiskalTestEnv.h"
#include "fiskal/tests/FiskalnoDijete.h"
#include "fiskalmodul/FiskalneUsluge.h"
#include "fiskalmodul/NaknadnaFiskalizacija.h"
#include "funkcije/Fiskalizacija.h"
#include "funkcije/IzvozRacuna.h"
#include "funkcije/NefiskaliziraniRacuni.h"
#include "platform/ado/TADOQuery.h"
#include "shell/SettingsPassword.h"
#include "testsupport/PosluzivanjeDogadaja.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QThread>
#include <QTimer>
#include <QUuid>
#include <csignal>
#include <gtest/gtest.h>

using Fake = testsupport::FakeFiscalService;

namespace {

// Runs one statement on the program's own connection and hands back the single value it yields. It
// serves plain reads and INSERT statements with RETURNING alike.
QVariant jedna(const QString& sql) {
    return db().ExecuteScalar(sql);
}

// Inserts one row into whichever table the statement names and gives back its new ID as text,
// ready for lit(). RETURNING ID is appended here, so the statement must be an INSERT that does not
// end in a RETURNING of its own. It runs with the suite user's rights; rows reserved for the
// administrator go through noviAdministratora instead.
QString noviFiskalniRacun(const QString& sql) {
    return jedna(sql + " RETURNING ID").toString();
}

// The dialog of each request runs until it closes by itself (the requests here ignore errors,
// so it closes after any answer).
void pustiDijalog(testsupport::ScriptedDialogs& seam) {
    // The handler has to keep serving events, because the dialog can only close itself from its
    // timers and the arriving answer. The limit of 30 s lies well above the slowest answer set up
    // in these tests (6 s), so reaching it means that the dialog hangs.
    seam.onShownDialog([](QDialog& d) {
        testsupport::posluzujDok([&d] { return !d.isVisible(); }, 30000);
        EXPECT_FALSE(d.isVisible()) << "the progress dialog did not close by itself";
    });
}

// The text of one element of a request body, empty when it is not there.
QString element(const QByteArray& body, const QString& ime) {
    // The optional prefix lets the same name match with or without a namespace. The name must fill
    // the whole tag, so NacinPlac does not match PromijenjeniNacinPlac, and the content may hold
    // no child elements. With several matches the first one in the document counts.
    const QRegularExpression re("<(?:\\w+:)?" + ime + ">([^<]*)</(?:\\w+:)?" + ime + ">");
    const QRegularExpressionMatch m = re.match(QString::fromUtf8(body));
    // A missing element and an empty one both give an empty string. A comparison with "" therefore
    // says that no value was sent, not that the element is absent.
    return m.hasMatch() ? m.captured(1) : QString();
}

// The texts of all elements of this name, in document order, whatever element they are nested in.
// Comparing the list checks the order of the tax lines as well as their values.
QStringList elementi(const QByteArray& body, const QString& ime) {
    const QRegularExpression re("<(?:\\w+:)?" + ime + ">([^<]*)</(?:\\w+:)?" + ime + ">");
    QStringList l;
    for (auto it = re.globalMatch(QString::fromUtf8(body)); it.hasNext();)
        l << it.next().captured(1);
    return l;
}

QString log() {
    // The log is flushed first, so that the lines of the call just made are in the file before it
    // is read. The whole file comes back, with the lines of earlier calls too, and a file that
    // cannot be opened reads as empty.
    fiskal::TKWF::LogFlush();
    QFile f(fiskal::ProgramLog::fileName());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// One business entity in the VAT system fiscalizing from 2020, one unit, one register, a sales
// document kind, a clerk with an OIB, taxable and untaxed purposes and goods.
struct PodaciFiskalniRacun {
    // IDs of the created rows as text, filled by kreiraj() and put into later statements through
    // lit().
    QString ro, pj, blagajna, dokPOS, dokProdaja, djelatnik, namjena, neoporezivo, roba, kartica,
        karticaOstalo;

    // Creates the rows from the top down, as each insert needs the IDs before it: the entity, then
    // its unit, then the till that belongs to both. The document kinds go in over the suite user's
    // connection, so his right to them must have been granted before this is called.
    void kreiraj(const fiskaltest::Env& env) {
        const auto& pki = fiskaltest::pki();
        // The entity takes the OIB that goes with the test client certificate. Its start of
        // fiscalization, 2020-01-01, lies before every receipt date used here, and the VAT flag 1
        // is what the requests later report as USustPdv true.
        ro = noviAdministratora(
            "INSERT INTO RadneOrganizacije (Naziv, PorezniBroj, DatumPrimjeneFiskalizacije, USustavuPDVa)"
            " VALUES ('Fisk d.o.o.', '" +
            pki.clientOib + "', '2020-01-01', 1)");
        // The unit supplies what a receipt cannot be sent without: the premises mark PJ1, a
        // sequence mark and the certificate's folder, file and password. The password is stored in
        // its hidden form, together with the flag 1 for that form.
        pj = noviFiskalniRacun(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, FiskalnaOznakaPJ,"
            " FisOznakaSlijednosti, FisPutanjaCertifikat, FisCertifikatFile, FisCertifikatPass,"
            " FisNoviEncodeDecodePass) VALUES (" +
            lit(ro) + ", 'Dućan', 'PJ1', 'P', '" + env.path("certifikati") + "', 'fiskal.pfx', '" +
            shell::sakrijLozinkuZaPostavke(pki.clientPassword) + "', 1)");
        // The till is the administrator's row (his tills' register belongs to the till's module,
        // above these functions).
        blagajna = noviAdministratora(
            "INSERT INTO POSBlagajnaBlagajne (RadnaOrganizacijaID, PoslovnaJedinicaID, Oznaka,"
            " FiskalnaOznakaBlagajne) VALUES (" +
            lit(ro) + ", " + lit(pj) + ", '1', '1')");
        // This kind has no register mark of its own, since a till receipt takes the mark from its
        // till ('1'). The sales document kind below carries '7', because a sales document has no
        // till to take it from.
        dokPOS = noviFiskalniRacun("INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('POS račun')");
        dokProdaja =
            noviFiskalniRacun("INSERT INTO FakturiranjeDokumenti (Naziv, FiskalnaOznakaBlagajne) VALUES"
                              " ('Gotovinski račun', '7')");
        djelatnik = noviFiskalniRacun(
            "INSERT INTO FakturiranjeDjelatnici (RadnaOrganizacijaID, Naziv, OIB) VALUES (" + lit(ro) +
            ", 'Blagajnica', '12345678903')");
        // PorezUCijeni = 1 means that item amounts include the tax: 12.50 at 25 % is a base of
        // 10.00 and 2.50 of VAT.
        namjena = noviFiskalniRacun(
            "INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) VALUES ('Oporezivo', 1, 1)");
        // Items with this purpose get no tax line at all and are summed as exempt, margin or not
        // taxable. That differs from an item of the taxable purpose at 0 %, which does get a line
        // with the rate 0.00.
        neoporezivo =
            noviFiskalniRacun("INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo) VALUES ('Neoporezivo', 0)");
        roba = noviFiskalniRacun("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Kava')");
        kartica = funkcijetest::isporuceniRed("FakturiranjeKartice", "Naziv = 'Visa'",
                                              "INSERT INTO FakturiranjeKartice (Naziv) VALUES ('Visa')");
        // FiskalizirajPodOstalo makes a payment with this card go out as "O" instead of "K".
        karticaOstalo = noviFiskalniRacun(
            "INSERT INTO FakturiranjeKartice (Naziv, FiskalizirajPodOstalo) VALUES ('Bon', 1)");
        // The closing wait of 0 lets the progress dialog close as soon as the answer is in. Left
        // empty, it would count as 2000 ms and slow down every request of the suite.
        testsupport::connOwner().Execute(
            "UPDATE PostavkeOpce SET FisSOAP_Timeout = 5000, FisTimeoutZatvaranjaForme = 0");
    }
};

// The amounts of a receipt by method of payment. All default to 0, so a test names just the ones
// it needs.
struct Placanje {
    double gotovina = 0, kartice = 0, cekovi = 0, kredit = 0, ostalo = 0, odgoda = 0;
    // The sum becomes both the receipt's total and the amount of its item, so a receipt balances
    // unless a test upsets it on purpose.
    double ukupno() const { return gotovina + kartice + cekovi + kredit + ostalo + odgoda; }
};

// The common ground of the tests: a fake service, a signing environment pointed at it and the
// master data, set up afresh for each test. The helpers create receipts, send them and read back
// what was stored.
class FiskalniRacun : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so env, which is pointed at the fake, goes before
    // the fake does, and the dialog seam outlives both.
    testsupport::ScriptedDialogs seam;
    Fake fake;
    fiskaltest::Env env;
    PodaciFiskalniRacun p;

    // The right has to come before kreiraj(), which inserts document kinds as the suite's user.
    void SetUp() override {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        // This sets the address on the TKWF object itself. The same address is written to
        // PostavkeOpce below, so that code which loads its settings from the database reaches the
        // fake too.
        env.pointAt(fake);
        env.kwf->setTimeOutZatvaranja(0);
        p.kreiraj(env);
        testsupport::connOwner().Execute("UPDATE PostavkeOpce SET FisSOAP_URL = '" + fake.url() +
                                         "', FisSOAP_Port = " + QString::number(fake.port()) +
                                         ", FisSOAP_Action = '" + fake.action() + "'");
    }

    // A paid till receipt of number `broj` issued a minute ago, with one taxable item per
    // amount (VAT 25 %, the amount with VAT).
    QString posRacun(int broj, const Placanje& pl, const QString& dodatno = {}) {
        // The first arg call fills %1 to %5 in one go, and each later one takes the lowest marker
        // left: the number is %6, cash %7, and so on to the total at %13. The calls must therefore
        // keep the order of the columns.
        const QString id = noviFiskalniRacun(
            QString(
                "INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                "PosBlagajnaBlagajnaID,"
                " DokumentFakturiranjaID, FakturiraID, Broj, Datum, FisDatumVrijemeIzdavanja, Gotovina, "
                "Kartice,"
                " Cekovi, Kredit, Ostalo, Odgoda, IznosUkupnoPotrazuje) VALUES (%1, %2, %3, %4, %5, %6,"
                " current_date, date_trunc('second', localtimestamp) - interval '1 minute', %7, %8, %9, %10,"
                " %11, %12, %13)")
                .arg(lit(p.ro), lit(p.pj), lit(p.blagajna), lit(p.dokPOS), lit(p.djelatnik))
                .arg(broj)
                .arg(pl.gotovina)
                .arg(pl.kartice)
                .arg(pl.cekovi)
                .arg(pl.kredit)
                .arg(pl.ostalo)
                .arg(pl.odgoda)
                .arg(pl.ukupno()));
        // One item carries the sum of all payments: cash 10 and card 5 give a single item of 15 at
        // 25 %.
        stavka("POSBlagajnaStavke", id, 1, pl.ukupno(), 25);
        // The extra columns are set last, so they can override anything inserted above. With
        // "IznosUkupnoPotrazuje = 10.00" and cash of 10.01, for example, the receipt no longer
        // balances.
        if (!dodatno.isEmpty())
            db().Execute("UPDATE POSBlagajnaZaglavlja SET " + dodatno + " WHERE ID = " + lit(id));
        return id;
    }

    // Adds one item to a till receipt or a sales document, whose item tables share these columns.
    // The amount includes the tax, and an empty purpose stands for the taxable one.
    void stavka(const QString& tablica, const QString& zaglavlje, int rb, double iznos, double pdv,
                const QString& namjena = {}) {
        db().Execute(QString("INSERT INTO %1 (ZaglavljeID, RedniBroj, RobaID, NamjenaID, IzlazniIznos,"
                             " PorezNaDodanuVrijednostPosto) VALUES (%2, %3, %4, %5, %6, %7)")
                         .arg(tablica, lit(zaglavlje))
                         .arg(rb)
                         .arg(lit(p.roba), lit(namjena.isEmpty() ? p.namjena : namjena))
                         .arg(iznos)
                         .arg(pdv));
    }

    // Sends a receipt that is expected to get as far as the progress dialog, with errors ignored
    // so that the dialog closes by itself. With preskoci the receipt is signed but not sent. Calls
    // that are to be refused beforehand go to funkcije::FiskalizirajRacun directly, without a
    // dialog handler.
    bool fiskaliziraj(const QString& prefiks, const QString& id, bool preskoci = false) {
        pustiDijalog(seam);
        return funkcije::FiskalizirajRacun(db(), *env.kwf, prefiks, id, true, preskoci);
    }

    // Reads one column of a row as it stands in the database now. Table and column go into the
    // statement as bare names; only the ID is quoted. A NULL turns into 0 through toInt(), so
    // tests that care about NULL ask isNull().
    QVariant stupac(const QString& tablica, const QString& id, const QString& kolona) {
        return jedna("SELECT " + kolona + " FROM " + tablica + " WHERE ID = " + lit(id));
    }
};

TEST_F(FiskalniRacun, TillReceiptAndSalesDocumentAreSignedSentAndGetTheirJir) {
    // A till receipt with items at 25 % and 13 % and one at 0 %.
    const QString pos = posRacun(15, {.gotovina = 50.00});
    // The item that posRacun() made is replaced by three with the same total, 25.00 + 11.30 +
    // 13.70 = 50.00, so the payments still match. They are numbered out of insertion order, which
    // must not affect the tax lines.
    testsupport::vlasnikVeze(db()).Execute("DELETE FROM POSBlagajnaStavke WHERE ZaglavljeID = " + lit(pos));
    stavka("POSBlagajnaStavke", pos, 2, 25.00, 25);
    stavka("POSBlagajnaStavke", pos, 1, 11.30, 13);
    stavka("POSBlagajnaStavke", pos, 3, 13.70, 0);
    // The service answers in whole seconds of its clock.
    const QDateTime prije = QDateTime::currentDateTime().addSecs(-1);
    ASSERT_TRUE(fiskaliziraj("POSBlagajna", pos));
    const QDateTime poslije = QDateTime::currentDateTime();
    // Exactly one request per receipt: a second one would show up here even if it was answered
    // well.
    ASSERT_EQ(fake.received().size(), 1u);
    Fake::Received r = fake.received().back();
    EXPECT_EQ(r.element, "RacunZahtjev");
    EXPECT_TRUE(r.schemaValid) << r.schemaErrors.toStdString();
    EXPECT_TRUE(r.signatureValid);
    ASSERT_FALSE(r.jir.isEmpty());
    EXPECT_EQ(stupac("POSBlagajnaZaglavlja", pos, "FisJIR").toString(), r.jir);
    const QString zki = stupac("POSBlagajnaZaglavlja", pos, "FisZastitniKodIzdavatelja").toString();
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(zki).hasMatch()) << zki.toStdString();
    // The protective code in the request must be the stored one, since a repeated sending has to
    // carry the same code.
    EXPECT_EQ(element(r.body, "ZastKod"), zki);
    const QDateTime slanje = stupac("POSBlagajnaZaglavlja", pos, "FisDatumVrijemeSlanja").toDateTime();
    EXPECT_TRUE(slanje >= prije && slanje <= poslije) << slanje.toString(Qt::ISODateWithMs).toStdString();
    EXPECT_EQ(slanje.time().msec(), 0);
    EXPECT_EQ(stupac("POSBlagajnaZaglavlja", pos, "FisZastitniKodJeBezPotpisa").toInt(), 0);
    EXPECT_EQ(stupac("POSBlagajnaZaglavlja", pos, "FisOznakaNaknadneDostave").toInt(), 0);
    // Receipt number, premises and register; three VAT lines by rate, the 0 % sales with their
    // base and no tax. Bases: 13.70, 11.30 / 1.13 = 10.00, 25.00 / 1.25 = 20.00.
    EXPECT_EQ(element(r.body, "BrOznRac"), "15");
    EXPECT_EQ(element(r.body, "OznPosPr"), "PJ1");
    EXPECT_EQ(element(r.body, "OznNapUr"), "1");
    // The lines come out by ascending rate, not in the order of the items.
    EXPECT_EQ(elementi(r.body, "Stopa"), (QStringList{"0.00", "13.00", "25.00"}));
    EXPECT_EQ(elementi(r.body, "Osnovica"), (QStringList{"13.70", "10.00", "20.00"}));
    EXPECT_EQ(elementi(r.body, "Iznos"), (QStringList{"0.00", "1.30", "5.00"}));
    EXPECT_EQ(element(r.body, "IznosUkupno"), "50.00");
    EXPECT_EQ(element(r.body, "NacinPlac"), "G");
    EXPECT_EQ(element(r.body, "OibOper"), "12345678903");
    EXPECT_EQ(element(r.body, "USustPdv"), "true");
    EXPECT_EQ(element(r.body, "NakDost"), "false");

    // A cash sales document is reported under its fiscal number, not its own number.
    const QString prod = noviFiskalniRacun(
        QString("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID,"
                " DokumentFakturiranjaID, FakturiraID, Broj, FiskalniBroj, Datum,"
                " FisDatumVrijemeIzdavanja, Kartice, KarticaID, IznosUkupnoPotrazuje)"
                " VALUES (%1, %2, %3, %4, 44, 9, current_date, date_trunc('second',"
                " localtimestamp), 12.50, %5, 12.50)")
            .arg(lit(p.ro), lit(p.pj), lit(p.dokProdaja), lit(p.djelatnik), lit(p.kartica)));
    // The prefix "Fakturiranje" picks the sales document tables in the call below, just as
    // "POSBlagajna" picks those of the till.
    stavka("FakturiranjeStavke", prod, 1, 12.50, 25);
    ASSERT_TRUE(fiskaliziraj("Fakturiranje", prod));
    r = fake.received().back();
    EXPECT_TRUE(r.schemaValid) << r.schemaErrors.toStdString();
    EXPECT_EQ(element(r.body, "BrOznRac"), "9");
    EXPECT_EQ(element(r.body, "OznNapUr"), "7");
    EXPECT_EQ(element(r.body, "NacinPlac"), "K");
    EXPECT_EQ(stupac("FakturiranjeZaglavlja", prod, "FisJIR").toString(), r.jir);

    // Once fiscalized, a receipt is refused and nothing more is sent.
    seam.clear();
    EXPECT_FALSE(funkcije::FiskalizirajRacun(db(), *env.kwf, "POSBlagajna", pos, true, false));
    // Still two requests, one for the till receipt and one for the sales document.
    EXPECT_EQ(fake.received().size(), 2u);
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("POZOR!\r\n\r\n- Račun je već fiskaliziran."));
    EXPECT_EQ(stupac("POSBlagajnaZaglavlja", pos, "FisJIR").toString(), fake.received().front().jir);
}

// The items keep their full prices, 25.00 + 11.30 + 3.33 = 39.63, while the header holds the
// payment and the total after the discounts, 33.89. The receipt balances only if the
// recapitulation arrives at the same cent.
TEST_F(FiskalniRacun, DocumentDiscountsOfASalesDocumentDiscountEveryRowOfItsTaxLines) {
    // Prices with VAT, discounts of 10 % and 5 %, each step rounded to the cent on what the previous
    // one left of the row, the rate's VAT on the discounted base (worked by hand):
    //   25 %: 25,00 gross, base 20,00 - 2,00 - 0,90 = 17,10, VAT 4,275 -> 4,28
    //   13 %: 11,30 gross, base 10,00 - 1,00 - 0,45 =  8,55, VAT 1,1115 -> 1,11
    //   untaxed: 3,33 - 0,33 - 0,15 = 2,85
    // Total 33,89 (the whole-document factor 39,63 x 0,9 x 0,95 would give 33,88).
    const QString prod = noviFiskalniRacun(
        QString("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID,"
                " DokumentFakturiranjaID, FakturiraID, Broj, FiskalniBroj, Datum,"
                " FisDatumVrijemeIzdavanja, Gotovina, IznosUkupnoPotrazuje, Popust1, Popust2)"
                " VALUES (%1, %2, %3, %4, 45, 10, current_date, date_trunc('second',"
                " localtimestamp), 33.89, 33.89, 10, 5)")
            .arg(lit(p.ro), lit(p.pj), lit(p.dokProdaja), lit(p.djelatnik)));
    stavka("FakturiranjeStavke", prod, 1, 25.00, 25);
    stavka("FakturiranjeStavke", prod, 2, 11.30, 13);
    stavka("FakturiranjeStavke", prod, 3, 3.33, 0, p.neoporezivo);
    // The recapitulation is first worked out on its own, without sending, which separates an error
    // in the sums from one in building the request.
    funkcije::recRekapitulacijaRacuna rek;
    funkcije::IzracunajRekapitulacijuRacuna(db(), "Fakturiranje", prod, rek);
    // The parts add up to the header's total: 17.10 + 4.28 + 8.55 + 1.11 + 2.85 = 33.89.
    EXPECT_DOUBLE_EQ(funkcije::UkupnoRekapitulacije(rek), 33.89);
    ASSERT_TRUE(fiskaliziraj("Fakturiranje", prod));
    const Fake::Received r = fake.received().back();
    EXPECT_TRUE(r.schemaValid) << r.schemaErrors.toStdString();
    // Two rates only: the untaxed row is discounted as well but gets no tax line, and shows up as
    // IznosNePodlOpor.
    EXPECT_EQ(elementi(r.body, "Stopa"), (QStringList{"13.00", "25.00"}));
    EXPECT_EQ(elementi(r.body, "Osnovica"), (QStringList{"8.55", "17.10"}));
    EXPECT_EQ(elementi(r.body, "Iznos"), (QStringList{"1.11", "4.28"}));
    EXPECT_EQ(element(r.body, "IznosNePodlOpor"), "2.85");
    EXPECT_EQ(element(r.body, "IznosUkupno"), "33.89");
}

TEST_F(FiskalniRacun, CommissionFollowsBothDiscountsOfItsOwnHeader) {
    // Another entity's sales document with discounts of its own, read by nobody here.
    const QString drugaRo =
        noviAdministratora("INSERT INTO RadneOrganizacije (Naziv, PorezniBroj) VALUES ('Druga d.o.o.', '')");
    const QString drugi = noviFiskalniRacun(
        QString("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID,"
                " DokumentFakturiranjaID, Broj, Datum, IznosUkupnoPotrazuje, Popust1, Popust2, Provizija)"
                " VALUES (%1, %2, %3, 7, current_date, 10, 50, 20, 30)")
            .arg(lit(drugaRo), lit(p.pj), lit(p.dokProdaja)));
    // With an item of its own this document is complete, so its 50 %, 20 % and 30 % would distort
    // the result if the recapitulation read the discounts of any header but the one asked for.
    stavka("FakturiranjeStavke", drugi, 1, 20.00, 25);
    // Discount 1 10 %, discount 2 5 %, commission 2 %, in that order, each rounded to the cent on
    // what the step before left (worked by hand):
    //   25 %: 20,00 gross, base 16,00 - 1,60 = 14,40 - 0,72 = 13,68 - 0,2736 -> 0,27 = 13,41,
    //         VAT 3,3525 -> 3,35
    //   untaxed: 1,13 - 0,113 -> 0,11 = 1,02 - 0,051 -> 0,05 = 0,97 - 0,0194 -> 0,02 = 0,95
    // Total 17,71. Any other order of the three gives 13,40 or 0,94; without the commission
    // 13,68 / 3,42 / 0,97.
    const QString prod = noviFiskalniRacun(
        QString("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID,"
                " DokumentFakturiranjaID, FakturiraID, Broj, FiskalniBroj, Datum,"
                " FisDatumVrijemeIzdavanja, Gotovina, IznosUkupnoPotrazuje, Popust1, Popust2, Provizija)"
                " VALUES (%1, %2, %3, %4, 46, 11, current_date, date_trunc('second',"
                " localtimestamp), 17.71, 17.71, 10, 5, 2)")
            .arg(lit(p.ro), lit(p.pj), lit(p.dokProdaja), lit(p.djelatnik)));
    // Both rows pass through the three reductions separately, and the tax is worked out last, on
    // the reduced base. The total is 13.41 + 3.35 + 0.95 = 17.71.
    stavka("FakturiranjeStavke", prod, 1, 20.00, 25);
    stavka("FakturiranjeStavke", prod, 2, 1.13, 0, p.neoporezivo);
    ASSERT_TRUE(fiskaliziraj("Fakturiranje", prod));
    const Fake::Received r = fake.received().back();
    EXPECT_TRUE(r.schemaValid) << r.schemaErrors.toStdString();
    EXPECT_EQ(element(r.body, "BrOznRac"), "11");
    EXPECT_EQ(elementi(r.body, "Stopa"), (QStringList{"25.00"}));
    EXPECT_EQ(elementi(r.body, "Osnovica"), (QStringList{"13.41"}));
    EXPECT_EQ(elementi(r.body, "Iznos"), (QStringList{"3.35"}));
    EXPECT_EQ(element(r.body, "IznosNePodlOpor"), "0.95");
    EXPECT_EQ(element(r.body, "IznosUkupno"), "17.71");
    EXPECT_EQ(stupac("FakturiranjeZaglavlja", prod, "FisJIR").toString(), r.jir);
}

// Each case sends a receipt of 15 in total and checks just two elements, the payment code and the
// buyer's OIB. The schema check on every answer makes sure that no combination yields a malformed
// request.
TEST_F(FiskalniRacun, PaymentCodeAndReceiverOibFollowThePaymentsAndTheBuyer) {
    const QString domaci = noviFiskalniRacun(
        "INSERT INTO PoslovniPartneri (Naziv1, PorezniBroj) VALUES ('Kupac', '69814523379')");
    // The shipped Germany of the countries' code list.
    const QString drzavaDE =
        funkcijetest::isporuceniRed("Drzave", "OznakaDvoslovna = 'DE'",
                                    "INSERT INTO Drzave (Naziv, OznakaDvoslovna) VALUES ('Njemačka', 'DE')");
    // The same OIB as the domestic buyer's, so the country alone decides that it is left out.
    const QString strani =
        noviFiskalniRacun("INSERT INTO PoslovniPartneri (Naziv1, PorezniBroj, DrzavaID) VALUES ('Kunde',"
                          " '69814523379', " +
                          lit(drzavaDE) + ")");
    // Only the last digit, the check digit, differs from the valid number. Eleven digits are thus
    // not enough for a buyer's OIB to be sent.
    const QString krivi = noviFiskalniRacun(
        "INSERT INTO PoslovniPartneri (Naziv1, PorezniBroj) VALUES ('Krivi', '69814523378')");
    // One combination of payments and header columns with the expected code and OIB. An empty
    // oibPrimatelja means that no OIB is sent.
    struct Slucaj {
        const char* naziv;
        Placanje pl;
        QString dodatno;        // more header columns
        QString ostaloJedinice; // the unit's code for other payments
        const char* nacin;
        const char* oibPrimatelja;
    };
    // Two methods together are reported as "O", as cash 10 with card 5 shows. A single method has
    // its own letter: "G" cash, "K" card, "T" cheque. Other payments take the unit's code, or "O"
    // when the unit has none.
    const Slucaj slucajevi[] = {
        {"cash and card", {.gotovina = 10, .kartice = 5}, {}, {}, "O", ""},
        {"card", {.kartice = 15}, "KarticaID = " + lit(p.kartica), {}, "K", ""},
        {"card reported as other", {.kartice = 15}, "KarticaID = " + lit(p.karticaOstalo), {}, "O", ""},
        {"other with the unit's code T", {.ostalo = 15}, {}, "T", "T", ""},
        {"other without a code", {.ostalo = 15}, {}, {}, "O", ""},
        {"deferred", {.odgoda = 15}, {}, {}, "O", ""},
        {"credit adds no letter", {.kredit = 15}, {}, {}, "G", ""},
        {"domestic buyer", {.gotovina = 15}, "PoslovniPartnerID = " + lit(domaci), {}, "G", "69814523379"},
        {"cheque never names the buyer", {.cekovi = 15}, "PoslovniPartnerID = " + lit(domaci), {}, "T", ""},
        {"foreign buyer", {.gotovina = 15}, "PoslovniPartnerID = " + lit(strani), {}, "G", ""},
        {"invalid OIB dropped", {.gotovina = 15}, "PoslovniPartnerID = " + lit(krivi), {}, "G", ""},
    };
    int broj = 100;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        // The code belongs to the unit and not to the receipt, so each round sets it anew, to NULL
        // where the case names none. Otherwise the "T" of one case would carry over into the next.
        db().Execute("UPDATE FakturiranjePoslovneJedinice SET FisNacinPlacanjaZaOstalo = " +
                     (s.ostaloJedinice.isEmpty() ? QString("NULL") : lit(s.ostaloJedinice)) +
                     " WHERE ID = " + lit(p.pj));
        const QString id = posRacun(++broj, s.pl, s.dodatno);
        EXPECT_TRUE(fiskaliziraj("POSBlagajna", id));
        const Fake::Received r = fake.received().back();
        EXPECT_TRUE(r.schemaValid) << r.schemaErrors.toStdString();
        EXPECT_EQ(element(r.body, "NacinPlac"), s.nacin);
        EXPECT_EQ(element(r.body, "OibPrimateljaRacuna"), s.oibPrimatelja);
    }
}

// Each problem is tried on a receipt that is sound otherwise. The refusal must come before
// signing, so neither a request nor a stored protective code may result.
TEST_F(FiskalniRacun, ProblemsAreListedInOneBoxAndNothingIsSent) {
    struct Slucaj {
        const char* naziv;
        QString dodatno;
        Placanje pl;
        const char* poruka; // one line of the box
    };
    // The expected texts also pin down how amounts are written in the message: with a decimal
    // comma and without trailing zeros, 10,01 but 10.
    const Slucaj slucajevi[] = {
        {"no issue time",
         "FisDatumVrijemeIzdavanja = NULL",
         {.gotovina = 10},
         "nisu ažurirani datum i vrijeme izdavanja računa.\r\n   Provjerite da li je račun kompletiran"},
        {"payments 10.01 against 10.00",
         "IznosUkupnoPotrazuje = 10.00",
         {.gotovina = 10.01},
         "zbroj načina plaćanja (10,01) je različit od ukupnog iznosa računa (10)."},
        {"number 0",
         "Broj = 0",
         {.gotovina = 10},
         "- Na fiskalizaciju nije moguće poslati račun s brojem manjim od 1."},
        {"no clerk", "FakturiraID = NULL", {.gotovina = 10}, "- Nije definiran djelatnik ili njegov OIB."},
        {"already fiscalized", "FisJIR = 'neki-jir'", {.gotovina = 10}, "- Račun je već fiskaliziran."},
    };
    int broj = 200;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        seam.clear();
        const QString id = posRacun(++broj, s.pl, s.dodatno);
        // Called without a dialog handler, as a refused receipt must not reach the progress
        // dialog.
        EXPECT_FALSE(funkcije::FiskalizirajRacun(db(), *env.kwf, "POSBlagajna", id, true, false));
        EXPECT_TRUE(seam.lastText().startsWith("POZOR!\r\n\r\n- ")) << seam.lastText().toStdString();
        EXPECT_TRUE(seam.lastText().contains(QString::fromUtf8(s.poruka))) << seam.lastText().toStdString();
        // No code stored means that the receipt was turned away before it was signed and can still
        // be corrected.
        EXPECT_TRUE(stupac("POSBlagajnaZaglavlja", id, "FisZastitniKodIzdavatelja").isNull());
    }
    EXPECT_TRUE(fake.received().empty());

    // Every missing mark at once, each on its own line; 10.004 against 10.00 passes.
    seam.clear();
    // The unit is changed over the suite user's connection, the entity and the till over the
    // owner's. The entity's OIB becomes a single blank, which has to count as missing just like ''
    // and NULL.
    db().Execute(
        "UPDATE FakturiranjePoslovneJedinice SET FiskalnaOznakaPJ = '', FisOznakaSlijednosti = NULL");
    testsupport::connOwner().Execute("UPDATE RadneOrganizacije SET PorezniBroj = ' '");
    testsupport::connOwner().Execute("UPDATE POSBlagajnaBlagajne SET FiskalnaOznakaBlagajne = NULL");
    const QString id = posRacun(++broj, {.gotovina = 10.004}, "IznosUkupnoPotrazuje = 10.00");
    EXPECT_FALSE(funkcije::FiskalizirajRacun(db(), *env.kwf, "POSBlagajna", id, true, false));
    // The whole text is compared, so the order of the lines counts and no further line may appear,
    // in particular none about the payments.
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("POZOR!\r\n\r\n- Nije ažuriran OIB poslovnog subjekta.\r\n- Nije "
                                "definirana oznaka slijednosti u poslovnoj jedinici.\r\n- Nije "
                                "definirana fiskalna oznaka poslovne jedinice.\r\n- Nije definirana "
                                "fiskalna oznaka blagajne."));
    // A header that does not exist.
    EXPECT_FALSE(funkcije::FiskalizirajRacun(db(), *env.kwf, "POSBlagajna",
                                             "{00000000-0000-0000-0000-000000000001}", true, false));
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("POZOR!\r\n\r\n- Ne postoji zaglavlje računa za fiskalizaciju."));
    // Nor one whose register, document kind or business entity is missing.
    const struct {
        const char* prefiks;
        const char* tablica;
        const char* dodatno;
    } bezVeze[] = {
        {"POSBlagajna", "POSBlagajnaZaglavlja", "PosBlagajnaBlagajnaID = gen_random_uuid()"},
        {"POSBlagajna", "POSBlagajnaZaglavlja", "PosBlagajnaBlagajnaID = NULL"},
        {"POSBlagajna", "POSBlagajnaZaglavlja", "DokumentFakturiranjaID = NULL"},
        {"Fakturiranje", "FakturiranjeZaglavlja", "DokumentFakturiranjaID = NULL"},
        {"Fakturiranje", "FakturiranjeZaglavlja", "RadnaOrganizacijaID = NULL"},
    };
    // Each receipt is first created whole and then loses one link. The marks cleared above are
    // still missing, yet the box may show this single line: a header that cannot be read with its
    // links ends the check before the marks are looked at.
    for (const auto& b : bezVeze) {
        SCOPED_TRACE(b.dodatno);
        seam.clear();
        const QString z =
            QString(b.tablica) == "POSBlagajnaZaglavlja"
                ? posRacun(++broj, {.gotovina = 10})
                : noviFiskalniRacun(
                      "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID,"
                      " DokumentFakturiranjaID, FakturiraID, Broj, FiskalniBroj, Datum,"
                      " FisDatumVrijemeIzdavanja, Gotovina, IznosUkupnoPotrazuje) VALUES (" +
                      lit(p.ro) + ", " + lit(p.pj) + ", " + lit(p.dokProdaja) + ", " + lit(p.djelatnik) +
                      ", 1, 1, current_date, localtimestamp, 10, 10)");
        db().Execute(QString("UPDATE %1 SET %2 WHERE ID = %3").arg(b.tablica, b.dodatno, lit(z)));
        EXPECT_FALSE(funkcije::FiskalizirajRacun(db(), *env.kwf, b.prefiks, z, true, false));
        EXPECT_EQ(seam.lastText(),
                  QString::fromUtf8("POZOR!\r\n\r\n- Ne postoji zaglavlje računa za fiskalizaciju."));
    }
    EXPECT_TRUE(fake.received().empty());
}

// The VAT flag of the request is the entity's position on the receipt's date: a dated period
// when one is valid, else the entity's own flag (in VAT here).
TEST_F(FiskalniRacun, VatFlagFollowsTheEntitysPeriodOnTheReceiptDate) {
    // The limits are SQL expressions that go into the INSERT as they are. The server works them
    // out from its own current_date, the same source as the receipt's date.
    const struct {
        const char* razdoblje; // od, do of the one period ('' none)
        const char* usustPdv;
    } slucajevi[] = {
        {"", "true"},
        {"current_date - 10, NULL", "false"},            // open period, outside VAT
        {"current_date, current_date", "false"},         // both limits inclusive
        {"current_date - 10, current_date - 1", "true"}, // ended yesterday: the entity's flag
        {"current_date + 1, NULL", "true"},              // starts tomorrow
    };
    int broj = 300;
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.razdoblje);
        // Periods stay in the table from one round to the next, so the previous one has to go
        // before the next is tried.
        testsupport::connOwner().Execute(
            "DELETE FROM RadneOrganizacijePravnostIPDV WHERE RadnaOrganizacijaID = " + lit(p.ro));
        // An empty string means that no period is inserted, and the entity's own flag decides.
        if (*s.razdoblje)
            testsupport::connOwner().Execute(
                "INSERT INTO RadneOrganizacijePravnostIPDV (RadnaOrganizacijaID, OdDatuma, DoDatuma,"
                " USustavuPDVa) VALUES (" +
                lit(p.ro) + ", " + s.razdoblje + ", 0)");
        ASSERT_TRUE(fiskaliziraj("POSBlagajna", posRacun(++broj, {.gotovina = 10})));
        EXPECT_EQ(element(fake.received().back().body, "USustPdv"), s.usustPdv);
    }
    testsupport::connOwner().Execute(
        "DELETE FROM RadneOrganizacijePravnostIPDV WHERE RadnaOrganizacijaID = " + lit(p.ro));
}

// Each round fails in a different way and must leave the same state: a stored code, a sending
// time, the mark for subsequent delivery and no JIR. The second half of the round then sends that
// receipt with the service working.
TEST_F(FiskalniRacun, EveryFailureLeavesTheReceiptForSubsequentDeliveryWhichSendsItOnceMore) {
    // pripremi() brings the failure about just before sending, uLogu is the text expected in the
    // log, and poslano tells whether the request reaches the service despite the failure.
    struct Slucaj {
        const char* naziv;
        std::function<void()> pripremi;
        const char* uLogu;
        bool poslano;
    };
    // Listening for a moment makes the system hand out a port number that was free. Once the
    // server is closed, a connection to that port finds nobody.
    QTcpServer zatvoren;
    zatvoren.listen(QHostAddress::LocalHost);
    const int mrtviPort = zatvoren.serverPort();
    zatvoren.close(); // nobody listens there any more
    const Slucaj slucajevi[] = {
        {"skipped", [] {}, "zahtjev nije poslan", false},
        {"time-out",
         [&] {
             // The service answers after 6 s, when the program has already given up. The request
             // did arrive, so this case expects it to be received although the receipt has no JIR.
             env.pointAt(fake, 1000); // gives up after 3 s
             fake.setMode(Fake::Mode::Late, 6000);
         },
         "nije fiskaliziran i čeka naknadnu dostavu", true},
        {"refused", [&] { fake.setMode(Fake::Mode::ServiceError); }, "s005 : OIB iz poruke", true},
        {"unreachable",
         [&] {
             // Both sets of parameters get the dead port, the normal one and the test one, so it
             // does not matter which of them the request uses.
             fiskal::TSOAPParametri s = env.kwf->SOAPParametri();
             s.Port = mrtviPort;
             env.kwf->setSOAPParametri(s);
             env.kwf->setSOAPTestParametri(s);
         },
         "nije fiskaliziran i čeka naknadnu dostavu", false},
    };
    int broj = 300;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        // Every round starts from a working address and service, because the preparations below
        // change both.
        env.pointAt(fake);
        fake.setMode(Fake::Mode::Normal);
        fake.clearReceived();
        const QString id = posRacun(++broj, {.gotovina = 20});
        s.pripremi();
        const QDateTime prije = QDateTime::currentDateTime().addSecs(-1);
        // Only the case named "skipped" asks for the sending to be left out; the others do try to
        // send.
        EXPECT_FALSE(fiskaliziraj("POSBlagajna", id, QString(s.naziv) == "skipped"));
        const QDateTime poslije = QDateTime::currentDateTime();
        EXPECT_EQ(fake.received().size(), s.poslano ? 1u : 0u);
        EXPECT_TRUE(stupac("POSBlagajnaZaglavlja", id, "FisJIR").isNull());
        EXPECT_EQ(stupac("POSBlagajnaZaglavlja", id, "FisOznakaNaknadneDostave").toInt(), 1);
        const QString zki = stupac("POSBlagajnaZaglavlja", id, "FisZastitniKodIzdavatelja").toString();
        EXPECT_EQ(zki.size(), 32);
        // The time the request was made ready to go stays as its sending time.
        const QDateTime slanje = stupac("POSBlagajnaZaglavlja", id, "FisDatumVrijemeSlanja").toDateTime();
        EXPECT_TRUE(slanje >= prije && slanje <= poslije) << slanje.toString(Qt::ISODateWithMs).toStdString();
        const QString l = log();
        EXPECT_TRUE(l.contains(id + " (POS blagajna) nije fiskaliziran")) << s.naziv;
        EXPECT_FALSE(l.contains("POSBlagajnaZaglavlja")) << "no table names in the log";
        EXPECT_TRUE(l.contains(QString::fromUtf8(s.uLogu))) << s.naziv;
        // Exactly one, because the receipts of the earlier rounds have had their JIR by the end of
        // their round.
        EXPECT_EQ(funkcije::BrojNefiskaliziranihRacuna(db(), p.ro, "POSBlagajna", p.pj, p.blagajna, {}, 0),
                  1);

        // Sent again: the same receipt and code, as subsequent delivery; one JIR.
        EXPECT_TRUE(env.kwf->CekajFiskalneProcese(15000));
        // The wait above allows a request still under way 15 s to end, more than the 6 s of the
        // late answer. Only then are the address and the list of received requests reset, so that
        // nothing of the first attempt is counted with the second.
        env.pointAt(fake);
        fake.setMode(Fake::Mode::Normal);
        fake.clearReceived();
        EXPECT_TRUE(fiskaliziraj("POSBlagajna", id));
        ASSERT_EQ(fake.received().size(), 1u);
        const Fake::Received r = fake.received().back();
        EXPECT_EQ(element(r.body, "NakDost"), "true");
        // The code made at the first attempt is used again. For the service this is the same
        // receipt arriving late, not a new one.
        EXPECT_EQ(element(r.body, "ZastKod"), zki);
        EXPECT_EQ(element(r.body, "BrOznRac"), QString::number(broj));
        EXPECT_EQ(stupac("POSBlagajnaZaglavlja", id, "FisJIR").toString(), r.jir);
        // The mark stays after success: it records how the receipt was delivered, not that it is
        // still waiting. What takes the receipt out of the count below is its JIR.
        EXPECT_EQ(stupac("POSBlagajnaZaglavlja", id, "FisOznakaNaknadneDostave").toInt(), 1);
        EXPECT_EQ(funkcije::BrojNefiskaliziranihRacuna(db(), p.ro, "POSBlagajna", p.pj, p.blagajna, {}, 0),
                  0);
    }
}

// The progress dialog's waits come from the general settings: one left empty (a new
// installation) waits as long as the settings' offered value, one set, zero too, as set.
TEST_F(FiskalniRacun, EmptyTimeOutSettingsGiveTheDialogItsDefaultWaits) {
    // The columns hold the two settings as SQL text and the waits they should give in
    // milliseconds. NULL and 0 are separate cases: NULL means the default, 2000 and 10000, while 0
    // means no wait at all.
    const struct {
        const char* naziv;
        const char* zatvaranje;
        const char* status;
        int ocekivanoZatvaranje, ocekivaniStatus;
    } slucajevi[] = {
        {"empty", "NULL", "NULL", 2000, 10000},
        {"zero", "0", "0", 0, 0},
        {"set", "300", "7000", 300, 7000},
    };
    int broj = 40;
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        // The settings loaded next come from this row and no longer from pointAt(), so it must
        // also name the authority behind the fake service's certificate.
        testsupport::connOwner().Execute(
            QString("UPDATE PostavkeOpce SET FisTimeoutZatvaranjaForme = %1, FisTimeoutStatusa = %2, "
                    "FisSOAP_CAFile = %3")
                .arg(s.zatvaranje, s.status, lit(fiskaltest::pki().serviceCaPem)));
        ASSERT_TRUE(funkcije::UcitajFiskalneSOAPPostavke(db(), *env.kwf));
        const QString id = posRacun(++broj, {.gotovina = 10.00});
        // No case expects -2, so the comparison fails if the dialog is never shown.
        int zatvaranje = -2, status = -2;
        QString odbrojavanje;
        seam.onShownDialog([&](QDialog& d) {
            // The cast to a reference throws if some other dialog turns up. The timers and the
            // label are read before any event is served, in the state in which the dialog opens.
            auto& dlg = dynamic_cast<fiskal::dijalozi::TKWFProgressRacun&>(d);
            zatvaranje = dlg.TimerZatvori->interval();
            status = dlg.TimerOmoguciPrekid->interval();
            odbrojavanje = dlg.kontrole().lbOdbrojavanje->text();
            // The answer is in: the dialog's own close is not waited for.
            testsupport::posluzujDok([&] { return !dlg.kontrole().lbUspjeh->text().isEmpty(); }, 15000);
            // Accepting here ends the dialog at once; otherwise the first case would sit through
            // its closing wait of 2000 ms.
            d.accept();
        });
        EXPECT_TRUE(funkcije::FiskalizirajRacun(db(), *env.kwf, "POSBlagajna", id, true, false));
        EXPECT_EQ(zatvaranje, s.ocekivanoZatvaranje);
        EXPECT_EQ(status, s.ocekivaniStatus);
        // With a wait of 0 the notice of a missing answer may rightly be there from the start, so
        // only the positive waits are checked for it.
        if (s.ocekivaniStatus > 0) {
            EXPECT_FALSE(odbrojavanje.startsWith("Nema odgovora")) << odbrojavanje.toStdString();
        }
    }
}

// Two workstations are kept apart by a PostgreSQL advisory lock on the receipt. A run that does
// not get it has to stop before signing, since two runs could otherwise send the same receipt
// twice.
TEST_F(FiskalniRacun, AnotherWorkstationFiscalizingTheReceiptKeepsThisOneOut) {
    const QString id = posRacun(400, {.gotovina = 5});
    // The lock needs a second connection. Advisory locks belong to a session, and the session that
    // holds one is granted it again, so a lock taken through db() would keep nobody out.
    auto druga = testsupport::newConnection();
    // The other workstation's run holds the receipt while its request is on its way.
    const QString kljuc = "hashtextextended('fiskalizacija:' || '" +
                          QUuid(id).toString(QUuid::WithoutBraces) + "'::uuid::text, 0)";
    // The server computes the lock number from the kind of request and the header's ID. It must
    // come out exactly as the program computes it, or the two would hold different locks and both
    // go on.
    druga->ExecuteScalar("SELECT pg_advisory_lock(" + kljuc + ")");
    EXPECT_FALSE(funkcije::FiskalizirajRacun(db(), *env.kwf, "POSBlagajna", id, true, false));
    EXPECT_TRUE(seam.lastText().contains(QString::fromUtf8("na drugom računalu")));
    EXPECT_TRUE(fake.received().empty());
    // No code may be stored either: the run that holds the receipt is the one that signs it.
    EXPECT_TRUE(stupac("POSBlagajnaZaglavlja", id, "FisZastitniKodIzdavatelja").isNull());
    druga->ExecuteScalar("SELECT pg_advisory_unlock(" + kljuc + ")"); // its run has ended
    EXPECT_TRUE(fiskaliziraj("POSBlagajna", id));
    // This run has let the receipt go again: the other workstation gets it at once.
    EXPECT_EQ(druga->ExecuteScalar("SELECT pg_try_advisory_lock(" + kljuc + ")::int").toInt(), 1);
}

// A workstation running an older program holds the receipt, or its tip, under the key it has
// always taken; this one is kept out whatever form of the header's key it is handed.
TEST_F(FiskalniRacun, TheReceiptAndItsTipAreHeldUnderTheOneKeyOfEveryWorkstation) {
    const QString id = posRacun(410, {.gotovina = 5});
    const QString bez = QUuid(id).toString(QUuid::WithoutBraces);
    using Fiskalizacija =
        bool (*)(ado::TADOConnection&, fiskal::TKWF&, const QString&, const QString&, bool, bool);
    // Receipt and tip share one signature and differ in the prefix of the key, so each can be held
    // without blocking the other. Both must be tried against their own key.
    const struct {
        const char* vrsta;
        Fiskalizacija poziv;
    } vrste[] = {{"fiskalizacija:", funkcije::FiskalizirajRacun},
                 {"napojnica:", funkcije::FiskalizirajNagradu}};
    // The same ID with braces, without them, in capitals, and with braces and surrounding blanks.
    // All four have to lead to the same lock.
    const QString oblici[] = {id, bez, bez.toUpper(), "  {" + bez + "} "};
    auto druga = testsupport::newConnection();
    for (const auto& v : vrste) {
        // The conversion to uuid and back to text brings every spelling to the one form with small
        // letters and hyphens before it is hashed.
        const QString kljuc =
            "hashtextextended('" + QString(v.vrsta) + "' || ('" + bez + "'::uuid)::text, 0)";
        druga->ExecuteScalar("SELECT pg_advisory_lock(" + kljuc + ")");
        for (const QString& oblik : oblici) {
            SCOPED_TRACE((v.vrsta + oblik).toStdString());
            seam.clear();
            EXPECT_FALSE(v.poziv(db(), *env.kwf, "POSBlagajna", oblik, true, false));
            EXPECT_TRUE(seam.lastText().contains(QString::fromUtf8("na drugom računalu")));
        }
        // Unlocking gives 1 only if this session still held the lock, which shows that it was in
        // place for every form tried above.
        EXPECT_EQ(druga->ExecuteScalar("SELECT pg_advisory_unlock(" + kljuc + ")::int").toInt(), 1);
    }
    EXPECT_TRUE(fake.received().empty());
    EXPECT_TRUE(stupac("POSBlagajnaZaglavlja", id, "FisZastitniKodIzdavatelja").isNull());
}

// The connection breaks as the run asks for the receipt: the run fails loudly (the till and
// the subsequent fiscalization take the receipt later), nothing is sent, and the next run on
// the connection made again gets the receipt.
TEST_F(FiskalniRacun, ALostConnectionAtTheReceiptsLockIsAnErrorNotAnotherWorkstation) {
    const QString id = posRacun(420, {.gotovina = 5});
    // Taken from the very connection that is to be broken, as its session is the one to be ended
    // below.
    const QString pid = jedna("SELECT pg_backend_pid()").toString();
    bool prekinuta = false;
    // Removes the hook however the test ends. The hook refers to local variables, and this guard,
    // declared after them, is destroyed before they are.
    struct Odvezi {
        ~Odvezi() { db().OnWillExecute = nullptr; }
    } odvezi;
    // The hook runs ahead of each statement and waits for the one that asks for the lock. Ending
    // the session at that moment makes this very statement fail. The flag lets it happen once, so
    // that the later run on a new connection goes through.
    db().OnWillExecute = [&](const QString& sql) {
        if (prekinuta || !sql.contains("pg_try_advisory_lock"))
            return;
        prekinuta = true;
        auto druga = testsupport::newConnection();
        // The second argument makes the server wait up to 10 s for the session to be gone, so the
        // statement that follows surely meets a dead connection.
        druga->ExecuteScalar("SELECT pg_terminate_backend(" + pid + ", 10000)");
    };
    seam.clear();
    try {
        funkcije::FiskalizirajRacun(db(), *env.kwf, "POSBlagajna", id, true, false);
        ADD_FAILURE() << "the run went on without the receipt's lock";
    } catch (const ado::EDatabaseError& e) {
        EXPECT_EQ(e.category(), ado::ErrorCategory::Connection) << e.what();
    }
    EXPECT_TRUE(prekinuta);
    // A broken connection must not be reported as a receipt held elsewhere, because the user would
    // then wait for a workstation that does not exist.
    EXPECT_FALSE(seam.lastText().contains(QString::fromUtf8("na drugom računalu")));
    EXPECT_TRUE(fake.received().empty());
    EXPECT_TRUE(stupac("POSBlagajnaZaglavlja", id, "FisZastitniKodIzdavatelja").isNull());
    EXPECT_TRUE(fiskaliziraj("POSBlagajna", id));
}

TEST_F(FiskalniRacun, TipAndChangeRequestsValidateAndAreAnswered) {
    // A tip of 2.00 paid by card on a cash receipt.
    const QString id = posRacun(500, {.gotovina = 10}, "NagradaKartice = 2.00");
    ASSERT_TRUE(fiskaliziraj("POSBlagajna", id));
    pustiDijalog(seam);
    EXPECT_TRUE(funkcije::FiskalizirajNagradu(db(), *env.kwf, "POSBlagajna", id, true, false));
    Fake::Received r = fake.received().back();
    EXPECT_EQ(r.element, "NapojnicaZahtjev");
    EXPECT_TRUE(r.schemaValid) << r.schemaErrors.toStdString();
    EXPECT_TRUE(r.signatureValid);
    EXPECT_EQ(element(r.body, "NacinPlac"), "G");
    EXPECT_EQ(element(r.body, "iznosNapojnice"), "2.00");
    EXPECT_EQ(element(r.body, "nacinPlacanjaNapojnice"), "K");
    // The issue time of the tip doubles as the mark of its confirmation: set after a good answer,
    // and NULL while the tip is still to be sent, as the next receipt shows.
    EXPECT_FALSE(stupac("POSBlagajnaZaglavlja", id, "FisNagradaDatumVrijemeIzdavanja").isNull());

    // A tip the service does not confirm stays pending.
    const QString id2 = posRacun(501, {.gotovina = 10}, "NagradaOstalo = 1.00");
    ASSERT_TRUE(fiskaliziraj("POSBlagajna", id2));
    fake.setMode(Fake::Mode::ServiceError);
    pustiDijalog(seam);
    EXPECT_FALSE(funkcije::FiskalizirajNagradu(db(), *env.kwf, "POSBlagajna", id2, true, false));
    EXPECT_TRUE(stupac("POSBlagajnaZaglavlja", id2, "FisNagradaDatumVrijemeIzdavanja").isNull());
    // The refusal stays switched on until it is changed, and the requests below need a service
    // that answers well again.
    fake.setMode(Fake::Mode::Normal);

    // A payment-method change of a receipt paid partly on credit: "O", with the receipt's
    // stored protective code.
    const QString id3 = posRacun(502, {.gotovina = 5, .kredit = 5}, {});
    ASSERT_TRUE(fiskaliziraj("POSBlagajna", id3));
    // Read before the change is sent, to compare with the code in the request: a change refers to
    // a receipt already reported and must not make a new code.
    const QString zki = stupac("POSBlagajnaZaglavlja", id3, "FisZastitniKodIzdavatelja").toString();
    pustiDijalog(seam);
    EXPECT_TRUE(
        funkcije::FiskalizirajPromjenuNacinaPlacanja(db(), *env.kwf, "POSBlagajna", id3, "K", true, false));
    r = fake.received().back();
    EXPECT_EQ(r.element, "PromijeniNacPlacZahtjev");
    EXPECT_TRUE(r.schemaValid) << r.schemaErrors.toStdString();
    EXPECT_EQ(element(r.body, "NacinPlac"), "O");
    EXPECT_EQ(element(r.body, "PromijenjeniNacinPlac"), "K");
    EXPECT_EQ(element(r.body, "ZastKod"), zki);

    // A receipt-data change.
    pustiDijalog(seam);
    // The three values are the old payment method, the new one and the buyer's new OIB.
    EXPECT_TRUE(funkcije::FiskalizirajPromjenuPodatakaRacuna(db(), *env.kwf, "POSBlagajna", id3,
                                                             {"G", "K", "69814523379"}, true, false));
    r = fake.received().back();
    EXPECT_EQ(r.element, "PromijeniPodatkeRacunaZahtjev");
    EXPECT_TRUE(r.schemaValid) << r.schemaErrors.toStdString();
    // Here the old method goes out as the caller gave it, "G", although the same receipt's change
    // above, which derives it from the payments, reported "O".
    EXPECT_EQ(element(r.body, "NacinPlac"), "G");
    EXPECT_EQ(element(r.body, "PromijenjeniNacinPlac"), "K");
    EXPECT_EQ(element(r.body, "PromijenjeniOibPrimateljaRacuna"), "69814523379");

    // A change of a header whose payments total 0 is refused.
    const std::size_t poslano = fake.received().size();
    // With no payment named all six amounts are 0, and so is the total.
    const QString nula = posRacun(503, {});
    seam.clear();
    EXPECT_FALSE(
        funkcije::FiskalizirajPromjenuNacinaPlacanja(db(), *env.kwf, "POSBlagajna", nula, "K", true, false));
    EXPECT_TRUE(seam.lastText().contains(QString::fromUtf8("zbroj načina plaćanja iznosi 0.")));
    EXPECT_EQ(fake.received().size(), poslano);
}

TEST_F(FiskalniRacun, RecapitulationSumsTheItemsByTaxAndTheFeeGivesWayToSpecialTaxes) {
    // Creates goods with extra columns. Both arguments continue a list that is already begun, so
    // each has to start with a comma.
    auto roba = [](const QString& stupci, const QString& vrijednosti) {
        return noviFiskalniRacun("INSERT INTO FakturiranjeRoba (Naziv" + stupci + ") VALUES ('R'" +
                                 vrijednosti + ")");
    };
    const QString oslobodjena = roba(", FiskalizacijaOslobodenoPlacanjaPDVa", ", 1");
    const QString marza = roba(", FiskalizacijaPosebanPostupakOporezivanjaMarze", ", 1");
    const QString nePodlijeze = roba(", FiskalizacijaNePodlijezeOporezivanju", ", 1");
    // The first special tax has a rate, a base and an amount but no name; the second has a name
    // and an amount only. This tries the default name and the missing rate in one go.
    const QString posebna =
        roba(", PosebanPorez, StopaPosebnogPoreza1, OsnovicaPosebnogPoreza1, IznosPosebnogPoreza1,"
             " NazivPosebnogPoreza2, IznosPosebnogPoreza2",
             ", 1, 10, 15, 1.5, 'Trošarina', 0.75");
    // The total of the eight items below: 12.60 + 11.30 + 12.80 + 20 + 30 + 40 + 50 + 16.50 =
    // 193.20.
    const QString id = posRacun(700, {.gotovina = 193.20});
    testsupport::vlasnikVeze(db()).Execute("DELETE FROM POSBlagajnaStavke WHERE ZaglavljeID = " + lit(id));
    // A separate insert, because stavka() knows neither the consumption tax (PNP) nor the
    // returnable fee.
    auto dodaj = [&](int rb, const QString& robaID, const QString& namjena, double iznos, double pdv,
                     double pnp, double naknada) {
        db().Execute(
            QString("INSERT INTO POSBlagajnaStavke (ZaglavljeID, RedniBroj, RobaID, NamjenaID, IzlazniIznos,"
                    " PorezNaDodanuVrijednostPosto, PorezNaPotrosnjuPosto, PovratnaNaknadaIznos) VALUES"
                    " (%1, %2, %3, %4, %5, %6, %7, %8)")
                .arg(lit(id))
                .arg(rb)
                .arg(lit(robaID), lit(namjena))
                .arg(iznos)
                .arg(pdv)
                .arg(pnp)
                .arg(naknada));
    };
    // Worked by hand: 25 % with a fee of 0.10: (12.60 - 0.10) / 1.25 = 10, VAT 2.50; 13 %: 11.30 /
    // 1.13 = 10, VAT 1.30; 25 % with 3 % PNP: 12.80 / 1.28 = 10, VAT 2.50, PNP 0.30.
    dodaj(1, p.roba, p.namjena, 12.60, 25, 0, 0.10);
    dodaj(2, p.roba, p.namjena, 11.30, 13, 0, 0);
    dodaj(3, p.roba, p.namjena, 12.80, 25, 3, 0);
    dodaj(4, oslobodjena, p.neoporezivo, 20, 0, 0, 0);
    dodaj(5, marza, p.neoporezivo, 30, 0, 0, 0);
    dodaj(6, nePodlijeze, p.neoporezivo, 40, 0, 0, 0);
    dodaj(7, p.roba, p.neoporezivo, 50, 0, 0, 0); // untaxed, no reason: not subject to taxation
    dodaj(8, posebna, p.neoporezivo, 16.50, 0, 0, 0);
    funkcije::recRekapitulacijaRacuna rek;
    funkcije::IzracunajRekapitulacijuRacuna(db(), "POSBlagajna", id, rek);
    // Two lines for three taxed items: items 1 and 3 share the rate of 25 %, which makes a base of
    // 20.00 and a tax of 5.00.
    ASSERT_EQ(rek.PDV_array.size(), 2u);
    EXPECT_DOUBLE_EQ(rek.PDV_array[0].Stopa, 13);
    EXPECT_NEAR(rek.PDV_array[0].Osnovica, 10.00, 1e-9);
    EXPECT_NEAR(rek.PDV_array[0].Iznos, 1.30, 1e-9);
    EXPECT_DOUBLE_EQ(rek.PDV_array[1].Stopa, 25);
    EXPECT_NEAR(rek.PDV_array[1].Osnovica, 20.00, 1e-9);
    EXPECT_NEAR(rek.PDV_array[1].Iznos, 5.00, 1e-9);
    // Only item 3 has this tax. Both taxes are worked out on the same base, so its price is
    // divided by 1.28 and not by 1.25 and 1.03 in turn.
    EXPECT_DOUBLE_EQ(rek.PNP.Stopa, 3);
    EXPECT_NEAR(rek.PNP.Osnovica, 10.00, 1e-9);
    EXPECT_NEAR(rek.PNP.Iznos, 0.30, 1e-9);
    EXPECT_DOUBLE_EQ(rek.IznosOslobPdv, 20);
    EXPECT_DOUBLE_EQ(rek.IznosMarza, 30);
    // 40.00 marked, 50.00 and the special-tax goods' 16.50 untaxed without a reason.
    EXPECT_DOUBLE_EQ(rek.IznosNePodlOpor, 106.50);
    // The goods give the fee no name, so this is the default one.
    EXPECT_EQ(rek.Naknade[0].Naziv, "Povratna naknada");
    EXPECT_NEAR(rek.Naknade[0].Iznos, 0.10, 1e-9);
    EXPECT_EQ(rek.OstaliPor[0].Naziv, "Poseban porez 1");
    EXPECT_DOUBLE_EQ(rek.OstaliPor[0].Stopa, 10);
    EXPECT_DOUBLE_EQ(rek.OstaliPor[0].Osnovica, 15);
    EXPECT_DOUBLE_EQ(rek.OstaliPor[0].Iznos, 1.5);
    EXPECT_EQ(rek.OstaliPor[1].Naziv, QString::fromUtf8("Trošarina"));
    EXPECT_DOUBLE_EQ(rek.OstaliPor[1].Iznos, 0.75);
    // The places not used keep the amount 0.
    EXPECT_DOUBLE_EQ(rek.OstaliPor[2].Iznos, 0);

    // Sent: the special taxes go out and the fee line does not.
    ASSERT_TRUE(fiskaliziraj("POSBlagajna", id));
    const Fake::Received r = fake.received().back();
    EXPECT_TRUE(r.schemaValid) << r.schemaErrors.toStdString();
    EXPECT_EQ(elementi(r.body, "Naziv"), (QStringList{"Poseban porez 1", QString::fromUtf8("Trošarina")}));
    EXPECT_TRUE(element(r.body, "NazivN").isEmpty());
    EXPECT_EQ(element(r.body, "IznosOslobPdv"), "20.00");
    EXPECT_EQ(element(r.body, "IznosMarza"), "30.00");
    EXPECT_EQ(element(r.body, "IznosNePodlOpor"), "106.50");
}

// The tax part of the request, its namespace prefixes and the blanks between elements removed.
QString porezniDio(const QByteArray& body) {
    QString t = QString::fromUtf8(body);
    // Only blanks between tags are dropped and only prefixes of tag names, so the values remain as
    // sent and the text can be compared as a whole.
    t.replace(QRegularExpression(">\\s+<"), "><").replace(QRegularExpression("<(/?)\\w+:"), "<\\1");
    const qsizetype od = t.indexOf("<Pdv>");
    const qsizetype doKraja = t.indexOf("</IznosUkupno>");
    // The cut runs from the first opening Pdv to the end of the closing IznosUkupno, whose tag is
    // 14 characters long. If either is missing the result is empty, and the comparison fails.
    return od < 0 || doKraja < 0 ? QString() : t.mid(od, doKraja + 14 - od);
}

// The whole tax part is compared as one text. This also proves the order of the elements and that
// nothing else, such as a fee or margin line, stands between them.
TEST_F(FiskalniRacun, EveryRateExemptAndNonTaxableSalesAddUpToTheTotal) {
    const QString oslobodjena =
        noviFiskalniRacun("INSERT INTO FakturiranjeRoba (Naziv, FiskalizacijaOslobodenoPlacanjaPDVa)"
                          " VALUES ('Oslobođeno', 1)");
    const QString nePodlijeze =
        noviFiskalniRacun("INSERT INTO FakturiranjeRoba (Naziv, FiskalizacijaNePodlijezeOporezivanju)"
                          " VALUES ('Ne podliježe', 1)");
    const QString id = posRacun(710, {.gotovina = 127.60});
    testsupport::vlasnikVeze(db()).Execute("DELETE FROM POSBlagajnaStavke WHERE ZaglavljeID = " + lit(id));
    stavka("POSBlagajnaStavke", id, 1, 12.50, 25);
    stavka("POSBlagajnaStavke", id, 2, 11.30, 13);
    stavka("POSBlagajnaStavke", id, 3, 10.50, 5);
    // At 0 % but with the taxable purpose, so it gets a tax line of its own and is not added to
    // the exempt sales or those not taxable.
    stavka("POSBlagajnaStavke", id, 4, 33.30, 0);
    testsupport::vlasnikVeze(db()).Execute(
        "INSERT INTO POSBlagajnaStavke (ZaglavljeID, RedniBroj, RobaID, NamjenaID, IzlazniIznos,"
        " PorezNaDodanuVrijednostPosto) VALUES (" +
        lit(id) + ", 5, " + lit(oslobodjena) + ", " + lit(p.neoporezivo) + ", 20, 0), (" + lit(id) + ", 6, " +
        lit(nePodlijeze) + ", " + lit(p.neoporezivo) + ", 40, 0)");
    ASSERT_TRUE(fiskaliziraj("POSBlagajna", id));
    const Fake::Received r = fake.received().back();
    EXPECT_TRUE(r.schemaValid) << r.schemaErrors.toStdString();
    // Worked by hand: 12.50 / 1.25 = 10.00 + 2.50; 11.30 / 1.13 = 10.00 + 1.30; 10.50 / 1.05 =
    // 10.00 + 0.50; 33.30 at 0 %; exempt 20.00; not taxable 40.00. Bases 63.30 + taxes 4.30 +
    // 20.00 + 40.00 = 127.60.
    EXPECT_EQ(porezniDio(r.body).toStdString(),
              "<Pdv>"
              "<Porez><Stopa>0.00</Stopa><Osnovica>33.30</Osnovica><Iznos>0.00</Iznos></Porez>"
              "<Porez><Stopa>5.00</Stopa><Osnovica>10.00</Osnovica><Iznos>0.50</Iznos></Porez>"
              "<Porez><Stopa>13.00</Stopa><Osnovica>10.00</Osnovica><Iznos>1.30</Iznos></Porez>"
              "<Porez><Stopa>25.00</Stopa><Osnovica>10.00</Osnovica><Iznos>2.50</Iznos></Porez>"
              "</Pdv>"
              "<IznosOslobPdv>20.00</IznosOslobPdv><IznosNePodlOpor>40.00</IznosNePodlOpor>"
              "<IznosUkupno>127.60</IznosUkupno>");
}

// The entity's and the clerk's OIB have to be right for a receipt to go out, so a wrong one stops
// it. The OIB of a buyer is treated differently: a wrong one is just left out of the request.
TEST_F(FiskalniRacun, AShortOibStopsTheReceiptWithItsMessage) {
    const struct {
        const char* opis;
        const char* izmjena;
        const char* poruka;
    } cases[] = {
        {"entity", "UPDATE RadneOrganizacije SET PorezniBroj = '1234567890'",
         "- OIB poslovnog subjekta (1234567890) nije ispravan: mora imati točno 11 znamenaka."},
        {"clerk", "UPDATE FakturiranjeDjelatnici SET OIB = '1234567890'",
         "- OIB djelatnika (1234567890) nije ispravan: mora imati točno 11 znamenaka."},
        {"clerk with a letter", "UPDATE FakturiranjeDjelatnici SET OIB = '1234567890X'",
         "- OIB djelatnika (1234567890X) nije ispravan: mora imati točno 11 znamenaka."},
    };
    int broj = 720;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opis);
        seam.clear();
        // Both OIBs are put right first, so that each case has a single wrong one and its message
        // cannot come from the case before.
        testsupport::connOwner().Execute(
            QString("UPDATE RadneOrganizacije SET PorezniBroj = '%1'; UPDATE FakturiranjeDjelatnici"
                    " SET OIB = '12345678903'")
                .arg(fiskaltest::pki().clientOib));
        // The entity and its clerks' OIBs are the administrator's data.
        testsupport::connOwner().Execute(c.izmjena);
        const QString id = posRacun(++broj, {.gotovina = 10});
        EXPECT_FALSE(funkcije::FiskalizirajRacun(db(), *env.kwf, "POSBlagajna", id, true, false));
        EXPECT_TRUE(seam.lastText().contains(QString::fromUtf8(c.poruka))) << seam.lastText().toStdString();
        EXPECT_TRUE(stupac("POSBlagajnaZaglavlja", id, "FisZastitniKodIzdavatelja").isNull());
    }
    EXPECT_TRUE(fake.received().empty());
}

// The mark on the document kind decides which request is built. The receipt itself has the number
// 800, so the 17 in the request can only come from BrojPratecegDokumenta.
TEST_F(FiskalniRacun, AnAccompanyingDocumentKindGoesOutUnderItsOwnNumber) {
    db().Execute("UPDATE FakturiranjeDokumenti SET FiskalizirajKaoPrateciDokument = 1 WHERE ID = " +
                 lit(p.dokPOS));
    const QString id = posRacun(800, {.gotovina = 40}, "BrojPratecegDokumenta = 17");
    ASSERT_TRUE(fiskaliziraj("POSBlagajna", id));
    const Fake::Received r = fake.received().back();
    EXPECT_EQ(r.element, "PrateciDokumentiZahtjev");
    EXPECT_TRUE(r.schemaValid) << r.schemaErrors.toStdString();
    EXPECT_EQ(element(r.body, "BrOznPD"), "17");
    EXPECT_EQ(stupac("POSBlagajnaZaglavlja", id, "FisJIR").toString(), r.jir);
    // The code travels in another element than that of a receipt but is stored in the same column,
    // as is the JIR.
    EXPECT_EQ(stupac("POSBlagajnaZaglavlja", id, "FisZastitniKodIzdavatelja").toString(),
              element(r.body, "ZastKodPD"));
}

TEST_F(FiskalniRacun, FiscalizedReceiptsAreArchivedIntoOneZipPerDayPremisesAndRegister) {
    QTemporaryDir arhiva;
    // The folder is given with a slash at its end here and without one further down.
    db().Execute(
        "UPDATE FakturiranjePoslovneJedinice SET RobnoRadiExportRacuna = 1, RobnoPutanjaZaExportRacuna = '" +
        arhiva.path() + "/' WHERE ID = " + lit(p.pj));
    // The till's fiscal mark becomes 3 while its Oznaka remains 1, so the names of the files show
    // which of the two they are built from.
    testsupport::connOwner().Execute(
        "UPDATE POSBlagajnaBlagajne SET FiskalnaOznakaBlagajne = '3' WHERE ID = " + lit(p.blagajna));
    EXPECT_TRUE(funkcije::RadiExportRacuna(db(), p.pj));
    // Fixed issue times make the names predictable: 14:07:09 becomes 14-07-09 in the file name,
    // and the shared day puts both receipts into the same archive.
    const QString prvi = posRacun(125, {.gotovina = 10}, "FisDatumVrijemeIzdavanja = '2026-03-05 14:07:09'");
    const QString drugi = posRacun(126, {.gotovina = 10}, "FisDatumVrijemeIzdavanja = '2026-03-05 18:00:01'");
    ASSERT_TRUE(fiskaliziraj("POSBlagajna", prvi));
    ASSERT_TRUE(fiskaliziraj("POSBlagajna", drugi));
    const QString zip = arhiva.path() + "/2026-03-05_PJ1_3.zip";
    QProcess zipinfo;
    // The option -1 prints the bare names, one per line. They are sorted afterwards, so the order
    // inside the archive does not matter.
    zipinfo.start("zipinfo", {"-1", zip});
    ASSERT_TRUE(zipinfo.waitForFinished());
    QStringList unutra = QString::fromUtf8(zipinfo.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    unutra.sort();
    EXPECT_EQ(unutra,
              (QStringList{"2026-03-05_14-07-09_PJ1_3_125_S.adtg", "2026-03-05_14-07-09_PJ1_3_125_Z.adtg",
                           "2026-03-05_18-00-01_PJ1_3_126_S.adtg", "2026-03-05_18-00-01_PJ1_3_126_Z.adtg"}));
    // Only the archive remains in the folder; the loose files that went into it are gone.
    EXPECT_EQ(QDir(arhiva.path()).entryList(QDir::Files), QStringList{"2026-03-05_PJ1_3.zip"});
    // The header file holds the receipt's row with the table's name; the item file its item.
    QProcess raspakiraj;
    raspakiraj.start("unzip", {"-q", zip, "-d", arhiva.path() + "/van"});
    ASSERT_TRUE(raspakiraj.waitForFinished());
    ado::TADOQuery z;
    z.LoadFromFile(arhiva.path() + "/van/2026-03-05_14-07-09_PJ1_3_125_Z.adtg");
    ASSERT_EQ(z.RecordCount(), 1);
    EXPECT_EQ(QUuid(z.FieldByName("ID").AsString()), QUuid(prvi));
    EXPECT_EQ(z.FieldByName("TableName").AsString(), "POSBlagajnaZaglavlja");
    // The JIR is in the archived row, so the archive is written after the answer has been stored.
    EXPECT_FALSE(z.FieldByName("FisJIR").AsString().isEmpty());
    ado::TADOQuery st;
    st.LoadFromFile(arhiva.path() + "/van/2026-03-05_14-07-09_PJ1_3_125_S.adtg");
    ASSERT_EQ(st.RecordCount(), 1);
    EXPECT_EQ(st.FieldByName("TableName").AsString(), "POSBlagajnaStavke");

    // Marks that would lead a file out of the folder are refused: nothing written anywhere.
    for (const auto& [pj, blagajna] :
         {std::pair<QString, QString>{"..", "3"}, {"PJ1", "../3"}, {"a/b", "3"}}) {
        SCOPED_TRACE((pj + " " + blagajna).toStdString());
        // The target folder exists, so it is the marks alone that cause the refusal. The count of
        // files below shows that nothing was added to the four unpacked ones.
        EXPECT_FALSE(funkcije::IzveziRacunUDatoteku(db(), *env.kwf, "POSBlagajna", prvi, pj, blagajna,
                                                    arhiva.path() + "/van", false));
        EXPECT_TRUE(log().contains(QString::fromUtf8("Račun nije arhiviran jer fiskalna oznaka poslovne "
                                                     "jedinice ili blagajne nije ispravna [") +
                                   pj + "/" + blagajna + "]"));
    }
    EXPECT_EQ(QDir(arhiva.path()).entryList(QDir::Files), QStringList{"2026-03-05_PJ1_3.zip"});
    EXPECT_EQ(QDir(arhiva.path() + "/van").entryList(QDir::Files).size(), 4);

    // A folder that is not there: nothing written, one line in the log; export off always works.
    db().Execute("UPDATE FakturiranjePoslovneJedinice SET RobnoPutanjaZaExportRacuna = '" + arhiva.path() +
                 "/nema' WHERE ID = " + lit(p.pj));
    EXPECT_FALSE(funkcije::RadiExportRacuna(db(), p.pj));
    const QString treci = posRacun(127, {.gotovina = 10});
    // The receipt is fiscalized although it cannot be archived; a failing archive must not hold up
    // the sale.
    ASSERT_TRUE(fiskaliziraj("POSBlagajna", treci));
    EXPECT_TRUE(
        log().contains(QString::fromUtf8("Račun nije arhiviran jer putanja za arhiviranje ne postoji [") +
                       arhiva.path() + "/nema]"));
    EXPECT_FALSE(QDir(arhiva.path() + "/nema").exists());
    db().Execute("UPDATE FakturiranjePoslovneJedinice SET RobnoRadiExportRacuna = 0 WHERE ID = " + lit(p.pj));
    EXPECT_TRUE(funkcije::RadiExportRacuna(db(), p.pj));
    // A unit that does not exist counts as not ready for export, unlike an existing one with the
    // export switched off.
    EXPECT_FALSE(funkcije::RadiExportRacuna(db(), "{00000000-0000-0000-0000-0000000000A1}"));
}

// ---- a fiscalizing process killed on the way ----

// The child: fiscalizes one receipt with the parent's certificate against the parent's fake
// and kills itself at the step it is told. It does nothing outside that run.
TEST(FiskalizacijaDijete, FiskalizirajIPrekini) {
    // The child is this same test program started again, so in an ordinary run this test has to
    // step aside.
    if (!fiskaltest::uDjetetu())
        GTEST_SKIP() << "runs only as the child of the kill tests";
    fiskaltest::DijeteFiskalizacije dijete;
    // The observer is told each step by name. SIGKILL cannot be caught, so no destructor, rollback
    // or error handling runs after it, just as when the machine goes down. An empty step name is
    // meant for the case where the parent does the killing.
    funkcije::promatracFiskalizacije() = [korak = dijete.korak](const QString& k, const QString&) {
        if (k == korak)
            std::raise(SIGKILL);
    };
    testsupport::ScriptedDialogs seam;
    pustiDijalog(seam);
    funkcije::FiskalizirajRacun(dijete.veza, *dijete.kwf, "POSBlagajna", dijete.id, true, false);
    // Reached only if the run came to its end, which means that the step was never reported or the
    // parent did not kill in time.
    ADD_FAILURE() << "the child was not killed";
}

TEST_F(FiskalniRacun, AProcessKilledAtAnyStepLeavesTheReceiptForOneMoreSending) {
    // The subsequent fiscalization sends receipts through this service entry and not by calling
    // the function itself, so the entry is tied to the real function, with the test's connection
    // and dialog handler.
    fiskalmodul::fiskalneUsluge().FiskalizirajRacun = [this](const QString& prefiks, const QString& id,
                                                             bool ign, bool presk) {
        pustiDijalog(seam);
        return funkcije::FiskalizirajRacun(db(), *env.kwf, prefiks, id, ign, presk);
    };
    // One moment of death and what the service had seen by then. In all three the receipt must end
    // up with one JIR.
    struct Slucaj {
        const char* korak;  // where the child kills itself
        bool roditeljUbija; // the parent kills it once the fake has the request
        bool zahtjevStigao; // the fake saw the first request
    };
    const Slucaj slucajevi[] = {
        {"pohranjen ZKI", false, false}, // signed, not yet sent
        {"", true, true},                // sent, no answer yet
        {"odgovor", false, true},        // answered with a JIR, not yet written back
    };
    int broj = 600;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.korak);
        env.pointAt(fake);
        fake.clearReceived();
        // Where the parent does the killing, the answer is held back for 5 s, which leaves it time
        // to act after the request has arrived and before the child gets its JIR.
        fake.setMode(s.roditeljUbija ? Fake::Mode::Late : Fake::Mode::Normal, 5000);
        const QString id = posRacun(++broj, {.gotovina = 30});
        fiskaltest::ProcesFiskalizacije dijete;
        // The first argument selects the child's test by name; the child then works on this
        // receipt against this fake.
        dijete.pokreni("FiskalizacijaDijete.*", id, fake, s.korak);
        if (s.roditeljUbija) {
            ASSERT_TRUE(dijete.ubijKadZahtjevStigne(fake));
        }
        ASSERT_TRUE(dijete.umro());
        EXPECT_EQ(fake.received().size(), s.zahtjevStigao ? 1u : 0u);
        // The server ends the dead workstation's session (and frees its hold on the receipt)
        // once it notices the lost connection.
        QElapsedTimer cekanje;
        cekanje.start();
        // Waits until no advisory lock is left in this database, for at most 20 s. As long as the
        // dead child's lock is held, the sending below would be refused as running on another
        // computer.
        while (jedna("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND database = (SELECT oid "
                     "FROM pg_database WHERE datname = current_database())")
                       .toInt() > 0 &&
               cekanje.elapsed() < 20000)
            QThread::msleep(20);

        // The receipt is there, without a JIR, with its code, and offered again.
        EXPECT_TRUE(stupac("POSBlagajnaZaglavlja", id, "FisJIR").isNull());
        // The code is there in all three cases because it is stored before the request goes out.
        // The receipt can therefore be repeated with the same code wherever the process died.
        const QString zki = stupac("POSBlagajnaZaglavlja", id, "FisZastitniKodIzdavatelja").toString();
        EXPECT_EQ(zki.size(), 32);
        EXPECT_EQ(funkcije::BrojNefiskaliziranihRacuna(db(), p.ro, "POSBlagajna", p.pj, p.blagajna, {}, 0),
                  1);
        fake.setMode(Fake::Mode::Normal);
        fiskalmodul::NaknadnaFiskalizacija naknadna(db(), *env.kwf, "POS blagajna", p.ro);
        const std::vector<fiskalmodul::RacunBezJIR> ponudjeni = naknadna.Ucitaj();
        ASSERT_EQ(ponudjeni.size(), 1u);
        EXPECT_EQ(QUuid(ponudjeni.front().ID), QUuid(id));
        // The result is the number of receipts that were fiscalized.
        EXPECT_EQ(naknadna.Fiskaliziraj(ponudjeni), 1);

        // Sent again as the same receipt: same number and code, as subsequent delivery.
        const Fake::Received r = fake.received().back();
        // With two requests received, the first is the dead child's, and it must bear the same
        // code. If the child died before sending, the first request is already the repeated one.
        if (s.zahtjevStigao) {
            EXPECT_EQ(element(fake.received().front().body, "ZastKod"), zki);
        }
        EXPECT_EQ(element(r.body, "ZastKod"), zki);
        EXPECT_EQ(element(r.body, "BrOznRac"), QString::number(broj));
        // Marked as subsequent delivery although the killed process had no chance to note a
        // failure.
        EXPECT_EQ(element(r.body, "NakDost"), "true");
        EXPECT_EQ(stupac("POSBlagajnaZaglavlja", id, "FisJIR").toString(), r.jir);
        // Exactly one JIR: nothing is offered or sent any more.
        EXPECT_TRUE(naknadna.Ucitaj().empty());
        const std::size_t poslano = fake.received().size();
        seam.clear();
        EXPECT_FALSE(funkcije::FiskalizirajRacun(db(), *env.kwf, "POSBlagajna", id, true, false));
        EXPECT_EQ(fake.received().size(), poslano);
        EXPECT_EQ(stupac("POSBlagajnaZaglavlja", id, "FisJIR").toString(), r.jir);
    }
    // The entry holds this test object and its environment, so it must be emptied before they are
    // destroyed.
    fiskalmodul::fiskalneUsluge().FiskalizirajRacun.reset();
}

} // namespace
