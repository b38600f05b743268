// Invoicing from a selection of the overview and the charge documents of its sources, on the
// test database.
#include "sales/pregled/RacunIzDokumenata.h"

#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "testsupport/TestDatabase.h"

#include <QElapsedTimer>
#include <QScopeGuard>

#include <exception>
#include <gtest/gtest.h>
#include <thread>

using namespace sales::pregled;

namespace {

class RacunIzDokumenata : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QString ro, pj, pj2, otpremnice, ponude, racuni, racuniOtpremnica, racuniKP, primke, kupac[3], mt1, mt2,
        roba, usluga, bezCijene;

    QString id(const QString& sql) { return conn.ExecuteScalar(sql + " RETURNING ID").toString(); }
    static QString q(const QString& s) { return s.isEmpty() ? QStringLiteral("NULL") : "'" + s + "'"; }

    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM FakturiranjeVeze; DELETE FROM FakturiranjeRacuniOtpremnice;"
            " DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja;"
            " DELETE FROM FakturiranjeProdajniCjenikStavke; DELETE FROM FakturiranjeProdajniCjenikZaglavlja;"
            " DROP TRIGGER IF EXISTS kvar ON FakturiranjeRacuniOtpremnice");
        const QString eur = salestest::euro();
        ro = salestest::redAdministratora(
            "INSERT INTO RadneOrganizacije (Naziv) VALUES ('Veletrgovina d.o.o.')");
        pj = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES ('" +
                ro + "', 'Skladište', 'S')");
        pj2 = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES ('" +
                 ro + "', 'Dućan', 'D')");
        // The shipped kinds: internal receipts (input), delivery notes (output), offers, invoices,
        // the invoices of delivery notes (which move no goods: the notes took them out) and retail
        // receipts.
        primke = salestest::vrstaDokumenta(QStringLiteral("Interni prijemni listovi"));
        otpremnice = salestest::vrstaDokumenta(QStringLiteral("Otpremnice"));
        ponude = salestest::vrstaDokumenta(QStringLiteral("Ponude"));
        racuni = salestest::vrstaDokumenta(QStringLiteral("Računi"));
        racuniOtpremnica = salestest::vrstaDokumenta(QStringLiteral("Računi po otpremnicama"));
        racuniKP = salestest::vrstaDokumenta(QStringLiteral("Računi krajnja potrošnja"));
        const char* nazivi[] = {"Alfa d.d.", "Beta d.o.o.", "Gama j.d.o.o."};
        for (int i = 0; i < 3; ++i)
            kupac[i] =
                id(QStringLiteral("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('%1')").arg(nazivi[i]));
        // The cost centres are kept in the general ledger's registers, not by the sales clerk.
        mt1 = salestest::redAdministratora(
            "INSERT INTO MjestaTroska (Oznaka, Naziv) VALUES ('1', 'Veleprodaja')");
        mt2 = salestest::redAdministratora(
            "INSERT INTO MjestaTroska (Oznaka, Naziv) VALUES ('2', 'Maloprodaja')");
        roba = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES ('Vijak M8', 'V8')");
        bezCijene = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES ('Matica M8', 'M8')");
        usluga = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, Usluga) VALUES ('Prijevoz', 'PR', 1)");
        // The valid list of the entity in EUR: the newest entry of the goods is 7.1234.
        const QString cjenik = id("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                                  "PoslovnaJedinicaID, ValutaID, Datum, Vazeci) VALUES ('" +
                                  ro + "', '" + pj + "', '" + eur + "', '2025-01-01', 1)");
        conn.Execute(
            "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, NabavnaCijena) "
            "VALUES ('" +
            cjenik + "', 1, '" + roba + "', 6.5), ('" + cjenik + "', 2, '" + roba + "', 7.1234)");
    }

    QString dokument(const QString& vrsta, const QString& partner, const char* datum, int broj,
                     const QString& mt = {}, const QString& jedinica = {}) {
        return id(
            QStringLiteral("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                           "DokumentFakturiranjaID, PoslovniPartnerID, MjestoTroskaID, Datum, Broj) VALUES "
                           "('%1', '%2', '%3', %4, %5, '%6', %7)")
                .arg(ro, jedinica.isEmpty() ? pj : jedinica, vrsta, q(partner), q(mt),
                     QString::fromLatin1(datum))
                .arg(broj));
    }
    void stavka(const QString& zaglavlje, int rb, const QString& r, const char* kolicina, const char* iznos,
                const char* pdv = "25", const char* naknada = "0") {
        testsupport::vlasnikVeze(conn).Execute(
            QStringLiteral("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, IzlaznaKolicina, "
                           "IzlaznaCijena, IzlazniIznos, PorezNaDodanuVrijednostPosto, PovratnaNaknadaIznos) "
                           "VALUES ('%1', %2, '%3', %4, 1, %5, %6, %7)")
                .arg(zaglavlje)
                .arg(rb)
                .arg(r, kolicina, iznos, pdv, naknada));
    }
    int broj(const QString& sql) { return conn.ExecuteScalar(sql).toInt(); }

    // A setting of a shipped kind typed into the document kinds' register for the test, and typed
    // back as it was after it.
    struct Vracanje {
        QString naziv, polje;
        QVariant prije;
    };
    std::vector<Vracanje> vracanja;
    void postaviVrstu(const QString& naziv, const QString& polje, const QVariant& vrijednost) {
        vracanja.push_back(
            {naziv, polje,
             conn.ExecuteScalar("SELECT " + polje +
                                " FROM FakturiranjeDokumenti WHERE Naziv = " + rtl::QuotedStr(naziv))});
        ASSERT_EQ(salestest::postaviVrstuDokumenta(naziv, {{polje, vrijednost}}), QString());
    }
    void TearDown() override {
        for (auto v = vracanja.rbegin(); v != vracanja.rend(); ++v)
            EXPECT_EQ(salestest::postaviVrstuDokumenta(v->naziv, {{v->polje, v->prije}}), QString());
    }
    NoviRacun noviRacun(const QString& partner, int b) {
        NoviRacun n;
        n.radnaOrganizacijaID = ro;
        n.dokumentID = racuniOtpremnica;
        n.klasa = QStringLiteral("Računi");
        n.poslovnaJedinicaID = pj;
        n.poslovniPartnerID = partner;
        n.poslovniPartner = QStringLiteral("Kupac");
        n.broj = b;
        n.datum = QDate(2025, 3, 31);
        n.valuta = QDate(2025, 4, 30);
        n.odDatuma = QDate(2025, 3, 1);
        n.doDatuma = QDate(2025, 3, 31);
        n.partnerZaduzenjaID = partner;
        n.korisnik = QStringLiteral("ana");
        return n;
    }
    static Pitanje bezPitanja() {
        return [](const QString& t, bool) {
            ADD_FAILURE() << "unexpected question: " << t.toStdString();
            return false;
        };
    }
};

TEST_F(RacunIzDokumenata, FiftyDeliveryNotesOfThreePartnersGiveThreeInvoicesWithEveryLine) {
    // Partners 0, 1, 2 get 20, 20 and 10 notes; note k has two lines of k+1 and 2k+3 pieces.
    QStringList izvori[3];
    double ocekivanIznos[3] = {0, 0, 0};
    for (int k = 0; k < 50; ++k) {
        const int p = k < 20 ? 0 : k < 40 ? 1 : 2;
        const QString z = dokument(otpremnice, kupac[p], "2025-03-10", k + 1);
        stavka(z, 1, roba, QByteArray::number(k + 1).constData(),
               QByteArray::number(10.0 * (k + 1)).constData());
        stavka(z, 2, bezCijene, QByteArray::number(2 * k + 3).constData(),
               QByteArray::number(2.5 * (2 * k + 3)).constData());
        ocekivanIznos[p] += 10.0 * (k + 1) + 2.5 * (2 * k + 3);
        izvori[p] << z;
    }
    QString racun[3];
    for (int p = 0; p < 3; ++p) {
        const QList<IzabraniDokument> izabrani = UcitajIzabrane(conn, izvori[p]);
        ASSERT_EQ(izabrani.size(), izvori[p].size());
        const ProvjeraIzbora pr = ProvjeriIzbor(conn, izabrani, bezPitanja());
        ASSERT_FALSE(pr.prekid) << pr.poruka.toStdString();
        EXPECT_TRUE(pr.izlazniIzabran);
        racun[p] = NapraviRacun(conn, izabrani, noviRacun(kupac[p], p + 1)).racunID;
        // Only the notes invoiced so far are marked: 20, then 40, then all 50.
        const int oznaceno[3] = {20, 40, 50};
        EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja s ON s.ID = "
                       "z.StatusKnjizenjaID WHERE s.Oznaka = 'F'"),
                  oznaceno[p]);
    }
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = '" +
                   racuniOtpremnica + "'"),
              3);
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        const QString r = racun[p];
        const int n = izvori[p].size();
        EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeStavke WHERE ZaglavljeID = '" + r + "'"), 2 * n);
        // One running sequence 1..2n, the sources' lines in selection order.
        EXPECT_EQ(broj("SELECT count(DISTINCT RedniBroj) FROM FakturiranjeStavke WHERE ZaglavljeID = '" + r +
                       "' AND RedniBroj BETWEEN 1 AND " + QString::number(2 * n)),
                  2 * n);
        const QString prvaKolicina = p == 0 ? "1" : p == 1 ? "21" : "41";
        EXPECT_EQ(conn.ExecuteScalar("SELECT IzlaznaKolicina FROM FakturiranjeStavke WHERE ZaglavljeID = '" +
                                     r + "' AND RedniBroj = 1")
                      .toDouble(),
                  prvaKolicina.toDouble());
        EXPECT_EQ(conn.ExecuteScalar("SELECT RobaNaziv FROM FakturiranjeStavke WHERE ZaglavljeID = '" + r +
                                     "' AND RedniBroj = 2")
                      .toString(),
                  "Matica M8");
        EXPECT_NEAR(conn.ExecuteScalar("SELECT IznosUkupnoPotrazuje FROM FakturiranjeZaglavlja WHERE ID = '" +
                                       r + "'")
                        .toDouble(),
                    ocekivanIznos[p], 1e-6);
        for (const char* veze :
             {"SELECT count(*) FROM FakturiranjeVeze WHERE RacunID = '%1' AND NaTemeljuID IN (%2)",
              "SELECT count(*) FROM FakturiranjeRacuniOtpremnice WHERE RacunID = '%1' AND "
              "OtpremnicaID IN (%2)"})
            EXPECT_EQ(broj(QString::fromLatin1(veze).arg(r, "'" + izvori[p].join("', '") + "'")), n);
        EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja s ON s.ID = "
                       "z.StatusKnjizenjaID WHERE s.Oznaka = 'F' AND z.ID IN ('" +
                       izvori[p].join("', '") + "')"),
                  n);
    }
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeVeze"), 50);
    // A second run over an invoiced note is refused.
    const ProvjeraIzbora ponovo = ProvjeriIzbor(conn, UcitajIzabrane(conn, {izvori[2][0]}), bezPitanja());
    EXPECT_TRUE(ponovo.prekid);
    EXPECT_EQ(ponovo.poruka, "Za odabrani dokument već postoji račun.");
}

// The notes' lines reach the invoice column by column: discounts, two VAT rates, a consumption
// tax and a return fee. The invoice of a unit without consumption tax totals its net lines by
// rate (base and VAT each rounded to cents) plus the fees, a cent above the sum of the lines'
// own amounts; the invoice of a unit with consumption tax totals the lines' amounts.
TEST_F(RacunIzDokumenata, InvoiceLinesCarryEveryColumnOfTheNotesLinesAndTheTotalByTheRule) {
    const QString namjena = salestest::namjenaOporezivo();
    // The VAT rates and the consumption tax of 3 % as the installation ships them.
    const QString pdv25 = salestest::pdv("PDV25");
    const QString pdv13 = salestest::pdv("PDV13");
    const QString pnp = salestest::isporuceni("PoreziNaPotrosnjuZaglavlja", "Oznaka = 'PNP3'");
    testsupport::vlasnikVeze(conn).Execute(
        "UPDATE FakturiranjePoslovneJedinice SET PorezNaPotrosnju = 1 WHERE ID = '" + pj2 + "'");

    // A line as written on its note and expected on the invoice; amounts as the item rules give
    // them (with VAT, consumption tax and fee, to cents).
    struct Redak {
        int biljeska; // the note: 0 and 1 of the unit without consumption tax, 2 of the other
        QString robaID, roba, kolicina, cijena, rabatPosto, rabatCijena, rabatIznos, pdvID, pdvPosto, pnpID,
            pnpPosto, naknadaCijena, naknadaIznos, iznos, opis;
    };
    const Redak redovi[] = {
        // 3 x 12,50 less 10 % = 33,75 + 25 % VAT 8,4375 = 42,19
        {0,
         roba,
         "Vijak M8",
         "3",
         "12.5",
         "10",
         "1.25",
         "3.75",
         pdv25,
         "25",
         {},
         {},
         "0",
         "0",
         "42.19",
         "M8 x 40"},
        // 2 x 40,00 = 80,00 + 13 % VAT 10,40 = 90,40
        {0, usluga, "Prijevoz", "2", "40", "0", "0", "0", pdv13, "13", {}, {}, "0", "0", "90.4", {}},
        // 10 x 0,85 less 5 % = 8,075 + 25 % VAT 2,01875 + fee 10 x 0,07 = 10,79
        {1,
         bezCijene,
         "Matica M8",
         "10",
         "0.85",
         "5",
         "0.0425",
         "0.425",
         pdv25,
         "25",
         {},
         {},
         "0.07",
         "0.7",
         "10.79",
         {}},
        // 4 x 2,00 = 8,00 + 25 % VAT 2,00 + 3 % consumption tax 0,24 = 10,24
        {2, roba, "Vijak M8", "4", "2", "0", "0", "0", pdv25, "25", pnp, "3", "0", "0", "10.24", {}},
        // 1 x 20,00 less 15 % = 17,00 + 13 % VAT 2,21 + 3 % consumption tax 0,51 = 19,72
        {2, bezCijene, "Matica M8", "1", "20", "15", "3", "3", pdv13, "13", pnp, "3", "0", "0", "19.72",
         "rasuto"},
    };
    const QString biljeske[] = {dokument(otpremnice, kupac[0], "2025-03-10", 1),
                                dokument(otpremnice, kupac[0], "2025-03-12", 2),
                                dokument(otpremnice, kupac[1], "2025-03-12", 3, {}, pj2)};
    int rb[3] = {0, 0, 0};
    for (const Redak& r : redovi)
        testsupport::vlasnikVeze(conn).Execute(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, NamjenaID, IzlaznaKolicina, "
            "IzlaznaCijena, IzlazniRabatPosto, IzlazniRabatCijena, IzlazniRabatIznos, "
            "PorezNaDodanuVrijednostID, "
            "PorezNaDodanuVrijednostPosto, PorezNaPotrosnjuID, PorezNaPotrosnjuPosto, PovratnaNaknadaCijena, "
            "PovratnaNaknadaIznos, IzlazniIznos, Opis) VALUES ('" +
            biljeske[r.biljeska] + "', " + QString::number(++rb[r.biljeska]) + ", '" + r.robaID + "', '" +
            namjena + "', " + r.kolicina + ", " + r.cijena + ", " + r.rabatPosto + ", " + r.rabatCijena +
            ", " + r.rabatIznos + ", '" + r.pdvID + "', " + r.pdvPosto + ", " + q(r.pnpID) + ", " +
            (r.pnpPosto.isEmpty() ? QStringLiteral("NULL") : r.pnpPosto) + ", " + r.naknadaCijena + ", " +
            r.naknadaIznos + ", " + r.iznos + ", " + q(r.opis) + ")");

    const struct {
        const char* opis;
        QStringList izvori;
        QString jedinica, partner;
        QList<int> redovi; // indices into redovi, in the invoice's order
        double ukupno;
    } racuni[] = {
        // 25 %: 33,75 + 8,08 = 41,83, VAT 10,46; 13 %: 80,00, VAT 10,40; fee 0,70: 143,39
        // (the lines' own amounts add up to 143,38).
        {"unit without consumption tax", {biljeske[0], biljeske[1]}, pj, kupac[0], {0, 1, 2}, 143.39},
        // 10,24 + 19,72
        {"unit with consumption tax", {biljeske[2]}, pj2, kupac[1], {3, 4}, 29.96},
    };
    int brojRacuna = 0;
    for (const auto& c : racuni) {
        SCOPED_TRACE(c.opis);
        const QList<IzabraniDokument> izabrani = UcitajIzabrane(conn, c.izvori);
        const ProvjeraIzbora pr = ProvjeriIzbor(conn, izabrani, bezPitanja());
        ASSERT_FALSE(pr.prekid) << pr.poruka.toStdString();
        NoviRacun n = noviRacun(c.partner, ++brojRacuna);
        n.poslovnaJedinicaID = c.jedinica;
        const QString racun = NapraviRacun(conn, izabrani, n).racunID;
        ASSERT_FALSE(racun.isEmpty());
        EXPECT_DOUBLE_EQ(
            conn.ExecuteScalar(
                    "SELECT CAST(IznosUkupnoPotrazuje AS double precision) FROM FakturiranjeZaglavlja "
                    "WHERE ID = '" +
                    racun + "'")
                .toDouble(),
            c.ukupno);

        ado::TADOQuery stavke;
        stavke.SetConnection(&conn);
        stavke.SQL.SetText(
            "SELECT RedniBroj, CAST(RobaID AS text) AS RobaID, RobaNaziv, CAST(NamjenaID AS text) AS "
            "NamjenaID, "
            "CAST(trim_scale(CAST(IzlaznaKolicina AS numeric)) AS text) AS Kolicina, "
            "CAST(trim_scale(CAST(IzlaznaCijena AS numeric)) AS text) AS Cijena, "
            "CAST(trim_scale(CAST(IzlazniRabatPosto AS numeric)) AS text) AS RabatPosto, "
            "CAST(trim_scale(CAST(IzlazniRabatCijena AS numeric)) AS text) AS RabatCijena, "
            "CAST(trim_scale(CAST(IzlazniRabatIznos AS numeric)) AS text) AS RabatIznos, "
            "CAST(PorezNaDodanuVrijednostID AS text) AS PdvID, "
            "CAST(trim_scale(CAST(PorezNaDodanuVrijednostPosto AS numeric)) AS text) AS PdvPosto, "
            "CAST(PorezNaPotrosnjuID AS text) AS PnpID, "
            "CAST(trim_scale(CAST(PorezNaPotrosnjuPosto AS numeric)) AS text) AS PnpPosto, "
            "CAST(trim_scale(CAST(PovratnaNaknadaCijena AS numeric)) AS text) AS NaknadaCijena, "
            "CAST(trim_scale(CAST(PovratnaNaknadaIznos AS numeric)) AS text) AS NaknadaIznos, "
            "CAST(trim_scale(CAST(IzlazniIznos AS numeric)) AS text) AS Iznos, Opis "
            "FROM FakturiranjeStavke WHERE ZaglavljeID = :racun ORDER BY RedniBroj");
        stavke.Parameters.ParamByName("racun").SetValue(racun);
        stavke.Open();
        ASSERT_EQ(stavke.RecordCount(), c.redovi.size());
        const auto kljuc = [](const QString& guid) { return guid.toLower().remove('{').remove('}'); };
        int redniBroj = 0;
        for (const int i : c.redovi) {
            const Redak& r = redovi[i];
            SCOPED_TRACE(i);
            const auto polje = [&stavke](const char* ime) { return stavke.FieldByName(ime).AsString(); };
            EXPECT_EQ(stavke.FieldByName("RedniBroj").AsInteger(), ++redniBroj);
            EXPECT_EQ(kljuc(polje("RobaID")), kljuc(r.robaID));
            EXPECT_EQ(polje("RobaNaziv"), r.roba);
            EXPECT_EQ(kljuc(polje("NamjenaID")), kljuc(namjena));
            EXPECT_EQ(polje("Kolicina"), r.kolicina);
            EXPECT_EQ(polje("Cijena"), r.cijena);
            EXPECT_EQ(polje("RabatPosto"), r.rabatPosto);
            EXPECT_EQ(polje("RabatCijena"), r.rabatCijena);
            EXPECT_EQ(polje("RabatIznos"), r.rabatIznos);
            EXPECT_EQ(kljuc(polje("PdvID")), kljuc(r.pdvID));
            EXPECT_EQ(polje("PdvPosto"), r.pdvPosto);
            EXPECT_EQ(kljuc(polje("PnpID")), kljuc(r.pnpID));
            EXPECT_EQ(polje("PnpPosto"), r.pnpPosto);
            EXPECT_EQ(polje("NaknadaCijena"), r.naknadaCijena);
            EXPECT_EQ(polje("NaknadaIznos"), r.naknadaIznos);
            EXPECT_EQ(polje("Iznos"), r.iznos);
            EXPECT_EQ(polje("Opis"), r.opis);
            stavke.Next();
        }
    }
}

TEST_F(RacunIzDokumenata, SelectionsThatCannotBeInvoicedTogetherAreRefused) {
    const QString a = dokument(otpremnice, kupac[0], "2025-03-10", 1, mt1);
    const QString b = dokument(otpremnice, kupac[0], "2025-03-11", 2, mt1);
    const QString c = dokument(otpremnice, kupac[0], "2025-03-12", 3, mt2);
    const QString d = dokument(otpremnice, kupac[1], "2025-03-12", 4, mt1);
    const QString e = dokument(racuniKP, kupac[0], "2025-03-12", 5, mt1);
    const QString f = dokument(ponude, kupac[0], "2025-03-12", 6, mt1);
    const QString bezMt1 = dokument(otpremnice, kupac[2], "2025-03-12", 7);
    const QString bezMt2 = dokument(otpremnice, kupac[2], "2025-03-13", 8);
    const QString vezan = dokument(otpremnice, kupac[0], "2025-03-14", 9, mt1);
    const QString racun = dokument(racuni, kupac[0], "2025-03-15", 1, mt1);
    conn.Execute("INSERT INTO FakturiranjeVeze (NaTemeljuID, RacunID) VALUES ('" + vezan + "', '" + racun +
                 "')");
    postaviVrstu(QStringLiteral("Ponude"), QStringLiteral("NeKontrolirajPostavkeDokumenta"), 1);
    const QString partner =
        "Ne može se napraviti račun za odabrane dokumente jer nemaju svi istu poslovnu jedinicu, poslovnog "
        "partnera i profitni centar.";
    const struct {
        const char* opis;
        QStringList izbor;
        QString poruka;
        bool prekid;
    } slucajevi[] = {
        {"same partner and cost centre", {a, b}, {}, false},
        {"another cost centre", {a, b, c}, partner, true},
        {"another partner", {a, d}, partner, true},
        {"no cost centre on any is the same", {bezMt1, bezMt2}, {}, false},
        {"an end-consumer invoice among them",
         {a, e, b},
         "Od odabranih dokumenata ukupno je računa: 1\r\nGeneriranje "
         "računa pod tim uvjetom nije moguće!",
         true},
        {"kinds that check and kinds that do not",
         {a, f},
         "Ne možete napraviti račun za odabrane dokumente jer nemaju svi isto postavljeno "
         "NeKontrolirajPostavkeDokumenta.",
         true},
        {"one already invoiced", {vezan}, "Za odabrani dokument već postoji račun.", true},
        {"several, one already invoiced",
         {a, vezan},
         "Za neke ili sve od odabranih dokumenata već postoji račun.",
         true},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        const ProvjeraIzbora r = ProvjeriIzbor(conn, UcitajIzabrane(conn, s.izbor), bezPitanja());
        EXPECT_EQ(r.prekid, s.prekid);
        EXPECT_EQ(r.poruka, s.poruka);
    }
    // A kind without document checks is not looked up in the links.
    conn.Execute("INSERT INTO FakturiranjeVeze (NaTemeljuID, RacunID) VALUES ('" + f + "', '" + racun + "')");
    EXPECT_FALSE(ProvjeriIzbor(conn, UcitajIzabrane(conn, {f}), bezPitanja()).prekid);
}

TEST_F(RacunIzDokumenata, ContactAndMonthQuestionsStopOnNo) {
    const QString k1 =
        id("INSERT INTO PoslovniPartneriKontakti (PoslovniPartnerID, OrganizacijskaJedinica) VALUES ('" +
           kupac[0] + "', 'Split')");
    const QString k2 =
        id("INSERT INTO PoslovniPartneriKontakti (PoslovniPartnerID, OrganizacijskaJedinica) VALUES ('" +
           kupac[0] + "', 'Osijek')");
    const QString a = dokument(otpremnice, kupac[0], "2025-02-27", 1);
    const QString b = dokument(otpremnice, kupac[0], "2025-03-02", 2);
    conn.Execute("UPDATE FakturiranjeZaglavlja SET PoslovniPartnerKontaktID = '" + k1 + "' WHERE ID = '" + a +
                 "'");
    conn.Execute("UPDATE FakturiranjeZaglavlja SET PoslovniPartnerKontaktID = '" + k2 + "' WHERE ID = '" + b +
                 "'");
    const QList<IzabraniDokument> izabrani = UcitajIzabrane(conn, {a, b});
    QStringList pitanja;
    auto odgovori = [&pitanja](QList<bool> odgovori) {
        return [&pitanja, odgovori](const QString& t, bool) mutable {
            pitanja << t.left(t.indexOf('!'));
            return odgovori.takeFirst();
        };
    };
    ProvjeraIzbora r = ProvjeriIzbor(conn, izabrani, odgovori({false}));
    EXPECT_TRUE(r.prekid);
    EXPECT_TRUE(r.poruka.isEmpty());
    EXPECT_EQ(pitanja, QStringList{"Poslovna jedinica poslovnog partnera nije ista"});
    pitanja.clear();
    r = ProvjeriIzbor(conn, izabrani, odgovori({true, false}));
    EXPECT_TRUE(r.prekid);
    EXPECT_EQ(pitanja, (QStringList{"Poslovna jedinica poslovnog partnera nije ista",
                                    "Odabrali ste dokumente koji nisu u istom mjesecu"}));
    r = ProvjeriIzbor(conn, izabrani, odgovori({true, true}));
    EXPECT_FALSE(r.prekid);
    EXPECT_FALSE(r.kontaktPostavljen); // Yes cleared the reference and no later document set one
    // Same contact on both: the new document gets it.
    conn.Execute("UPDATE FakturiranjeZaglavlja SET PoslovniPartnerKontaktID = '" + k1 + "'");
    r = ProvjeriIzbor(conn, UcitajIzabrane(conn, {a, b}), odgovori({true}));
    ASSERT_TRUE(r.kontaktPostavljen);
    NoviRacun n = noviRacun(kupac[0], 1);
    n.kontaktPostavljen = true;
    const QString racun = NapraviRacun(conn, UcitajIzabrane(conn, {a, b}), n).racunID;
    EXPECT_EQ(conn.ExecuteScalar("SELECT PoslovniPartnerKontaktID FROM FakturiranjeZaglavlja WHERE ID = '" +
                                 racun + "'")
                  .toString(),
              k1);
}

TEST_F(RacunIzDokumenata, HeaderTextsFollowTheSourcesAndThePeriod) {
    const QString a = dokument(ponude, kupac[0], "2025-03-05", 17);
    const QString b = dokument(ponude, kupac[0], "2025-03-06", 18);
    conn.Execute(
        "UPDATE FakturiranjeZaglavlja SET Opis = ' Prvi opis ', Napomena = 'N1', Popust1 = 5, Provizija = 2 "
        "WHERE ID = '" +
        a + "'");
    conn.Execute(
        "UPDATE FakturiranjeZaglavlja SET Opis = 'Drugi', Napomena = NULL, Popust1 = 7 WHERE ID = '" + b +
        "'");
    const QString p6 = salestest::isporuceni("FakturiranjePoslovniProcesi", "Oznaka = 'P6'"); // shipped
    struct Slucaj {
        const char* opis;
        QStringList izbor;
        bool sviDatumi;
        QString naTemelju, dostavnica, opisRacuna, napomena;
        QVariant popust1;
    };
    const Slucaj slucajevi[] = {
        {"one offer, all dates", {a}, true, "Ponuda br. 17 od 05.03.2025", {}, "Prvi opis", "N1", 5.0},
        {"two offers in a period",
         {a, b},
         false,
         "Ponuda 01.03.2025 - 31.03.2025",
         "01.03.2025 - 31.03.2025",
         "Prvi opis\r\n\r\nDrugi",
         "N1",
         QVariant()},
    };
    int b0 = 1;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        testsupport::vlasnikVeze(conn).Execute("DELETE FROM FakturiranjeVeze");
        NoviRacun n = noviRacun(kupac[0], b0++);
        n.sviDatumi = s.sviDatumi;
        const QString r = NapraviRacun(conn, UcitajIzabrane(conn, s.izbor), n).racunID;
        auto stupac = [&](const char* c) {
            return conn.ExecuteScalar(QStringLiteral("SELECT %1 FROM FakturiranjeZaglavlja WHERE ID = '%2'")
                                          .arg(QString::fromLatin1(c), r));
        };
        EXPECT_EQ(stupac("NaTemelju").toString(), s.naTemelju);
        EXPECT_EQ(stupac("DostavnicaBroj").toString(), s.dostavnica);
        EXPECT_EQ(stupac("Opis").toString(), s.opisRacuna);
        EXPECT_EQ(stupac("Napomena").toString(), s.napomena);
        EXPECT_EQ(stupac("Popust1").isNull(), s.popust1.isNull());
        if (!s.popust1.isNull()) {
            EXPECT_DOUBLE_EQ(stupac("Popust1").toDouble(), s.popust1.toDouble());
        }
        EXPECT_EQ(stupac("PoslovniProcesID").toString(), p6);
        EXPECT_FALSE(stupac("FisDatumVrijemeIzdavanja").isNull()); // an invoice gets its issue time
    }
}

TEST_F(RacunIzDokumenata, ChargeDocumentsValueTheSourcesGoodsFromTheValidPriceList) {
    postaviVrstu(QStringLiteral("Otpremnice"), QStringLiteral("GeneriranjeNovogDokumentaDefDokumentID"),
                 primke);
    // An earlier charge document of the second unit: numbers run per unit.
    dokument(primke, {}, "2025-02-01", 4, {}, pj2);
    const QString a = dokument(otpremnice, kupac[0], "2025-03-10", 31);
    const QString b = dokument(otpremnice, kupac[0], "2025-03-11", 32, {}, pj2);
    stavka(a, 1, roba, "3", "37.50", "25", "0.30");
    stavka(a, 2, usluga, "1", "20", "25");
    stavka(a, 3, bezCijene, "7", "10", "13");
    stavka(b, 1, roba, "2", "25", "25");
    const RezultatRacuna r = NapraviRacun(conn, UcitajIzabrane(conn, {a, b}), noviRacun(kupac[0], 1));
    EXPECT_EQ(
        r.sazetakZaduzenja,
        "\r\nInterni prijemni listovi br. 1. od 31.03.2025\r\nInterni prijemni listovi br. 5. od 31.03.2025");
    EXPECT_EQ(r.bezNabavneCijene, QStringList{"Matica M8"});
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeUlazniDokumenti WHERE Naziv = 'Interna prijenosnica'"),
              1);
    const QString z =
        conn.ExecuteScalar("SELECT ID FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = '" + primke +
                           "' AND UlazniDokumentBroj = '31'")
            .toString();
    ASSERT_FALSE(z.isEmpty());
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT PoslovnaJedinicaID FROM FakturiranjeZaglavlja WHERE ID = '" + z + "'")
            .toString(),
        pj);
    // Services are left out; the values worked by hand (4 decimals, halves away from zero).
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeStavke WHERE ZaglavljeID = '" + z + "'"), 2);
    const char* stupci[] = {"UlaznaKolicina",
                            "ProdajniIznosSPDVom",
                            "ProdajnaCijenaSPDVom",
                            "ProdajniIznosBezPDVa",
                            "ProdajnaCijenaBezPDVa",
                            "UlaznaNabavnaCijena",
                            "UlazniIznosBezPDVa",
                            "UlaznaCijenaSPDVom",
                            "UlazniIznosSPDVom",
                            "UlaznaNabavnaCijenaIznos",
                            "RUCCijena",
                            "RUCIznos"};
    const double ocekivano[2][12] = {
        {3, 37.5, 12.5, 29.76, 9.92, 7.1234, 21.3702, 8.9043, 26.7129, 21.3702, 2.7966, 8.3898},
        {7, 10, 1.4286, 8.8496, 1.2642, 0, 0, 0, 0, 0, 1.2642, 8.8496},
    };
    for (int red = 0; red < 2; ++red)
        for (int c = 0; c < 12; ++c) {
            SCOPED_TRACE(QStringLiteral("line %1 %2").arg(red + 1).arg(stupci[c]).toStdString());
            EXPECT_NEAR(
                conn.ExecuteScalar(QStringLiteral("SELECT %1 FROM FakturiranjeStavke WHERE ZaglavljeID = "
                                                  "'%2' AND RedniBroj = %3")
                                       .arg(QString::fromLatin1(stupci[c]), z)
                                       .arg(red == 0 ? 1 : 3))
                    .toDouble(),
                ocekivano[red][c], 1e-9);
        }
}

TEST_F(RacunIzDokumenata, AFailureHalfWayLeavesNothingBehind) {
    postaviVrstu(QStringLiteral("Otpremnice"), QStringLiteral("GeneriranjeNovogDokumentaDefDokumentID"),
                 primke);
    QStringList izvori;
    for (int k = 0; k < 5; ++k) {
        izvori << dokument(otpremnice, kupac[1], "2025-03-10", k + 1);
        stavka(izvori.last(), 1, roba, "1", "10");
    }
    // The fourth link row fails, after the header, the status, the items and the first links.
    testsupport::vlasnikVeze(conn).Execute(
        "CREATE OR REPLACE FUNCTION kvar_veze() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF (SELECT "
        "count(*) FROM FakturiranjeRacuniOtpremnice) >= 3 THEN RAISE EXCEPTION 'disk full'; END IF; RETURN "
        "NEW; END $$; CREATE TRIGGER kvar BEFORE INSERT ON FakturiranjeRacuniOtpremnice FOR EACH ROW "
        "EXECUTE FUNCTION kvar_veze()");
    const int zaglavlja = broj("SELECT count(*) FROM FakturiranjeZaglavlja");
    const int stavke = broj("SELECT count(*) FROM FakturiranjeStavke");
    const int ulazni = broj("SELECT count(*) FROM FakturiranjeUlazniDokumenti");
    EXPECT_ANY_THROW({ NapraviRacun(conn, UcitajIzabrane(conn, izvori), noviRacun(kupac[1], 1)); });
    testsupport::vlasnikVeze(conn).Execute("DROP TRIGGER kvar ON FakturiranjeRacuniOtpremnice");
    EXPECT_FALSE(conn.InTransaction());
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeZaglavlja"), zaglavlja);
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeStavke"), stavke);
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeVeze") +
                  broj("SELECT count(*) FROM FakturiranjeRacuniOtpremnice"),
              0);
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeZaglavlja WHERE StatusKnjizenjaID IS NOT NULL"), 0);
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeUlazniDokumenti"), ulazni);
    // Without the fault the same selection goes through.
    EXPECT_FALSE(NapraviRacun(conn, UcitajIzabrane(conn, izvori), noviRacun(kupac[1], 1)).racunID.isEmpty());
}

// The invoice's lines record who made them, when and on which server, as the database fills in a
// line written without them: the login, the invoicing transaction's time, this installation's
// server name while PostavkeServer has one, none without it (also once a name was deleted or
// emptied). The note's lines get the server the same way, the one a writer gave its own user and
// time as the one the owner wrote bare, and so does the invoice's header.
TEST_F(RacunIzDokumenata, InvoicedLinesRecordTheirEntryUserTimeAndServer) {
    // The installation's name is the administrator's, in the server settings' window of the
    // administration module, which the sales suites do not link: written as that window stores it.
    ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(conn);
    const struct {
        const char* postavke;
        const char* server;
    } slucajevi[] = {
        {"INSERT INTO PostavkeServer (Naziv) VALUES ('CENTRALA')", "CENTRALA"},
        {"SELECT 1", "-"},
        {"INSERT INTO PostavkeServer (Naziv) VALUES ('SKLADISTE'); UPDATE PostavkeServer SET Naziv = NULL",
         "-"},
        {"INSERT INTO PostavkeServer (Naziv) VALUES (NULL), ('PODRUZNICA')", "PODRUZNICA"},
    };
    int b = 0;
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.postavke);
        vlasnik.Execute("DELETE FROM PostavkeServer");
        vlasnik.Execute(c.postavke);
        ++b;
        const QString otpremnica = dokument(otpremnice, kupac[0], "2025-03-10", b);
        conn.Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, IzlaznaKolicina, "
                     "IzlaznaCijena, IzlazniIznos, InsertUser, InsertTime) VALUES ('" +
                     otpremnica + "', 1, '" + roba + "', 2, 10, 20, 'ana', '2025-03-10 08:00')");
        stavka(otpremnica, 2, bezCijene, "1", "5");
        const QString prije = conn.ExecuteScalar("SELECT CAST(localtimestamp AS text)").toString();
        const QString racun =
            NapraviRacun(conn, UcitajIzabrane(conn, {otpremnica}), noviRacun(kupac[0], b)).racunID;
        const QString poslije = conn.ExecuteScalar("SELECT CAST(localtimestamp AS text)").toString();
        const QString server = QString::fromLatin1(c.server);
        auto unosi = [&](const QString& zaglavlje) {
            return conn
                .ExecuteScalar(
                    "SELECT string_agg(InsertUser || ' ' || coalesce(InsertServer, '-'), ', ' ORDER "
                    "BY RedniBroj) FROM FakturiranjeStavke WHERE ZaglavljeID = '" +
                    zaglavlje + "'")
                .toString();
        };
        EXPECT_EQ(unosi(otpremnica), "ana " + server + ", welmo_vlasnik_testova " + server);
        EXPECT_EQ(unosi(racun), "welmo_korisnik_testova " + server + ", welmo_korisnik_testova " + server);
        // Both lines of the invoice at one time, within the invoicing.
        EXPECT_EQ(broj("SELECT count(DISTINCT InsertTime) FROM FakturiranjeStavke WHERE ZaglavljeID = '" +
                       racun + "' AND InsertTime BETWEEN '" + prije + "' AND '" + poslije + "'"),
                  1);
        EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeStavke WHERE ZaglavljeID = '" + racun + "'"), 2);
        EXPECT_EQ(conn.ExecuteScalar("SELECT InsertUser || ' ' || coalesce(InsertServer, '-') FROM "
                                     "FakturiranjeZaglavlja WHERE ID = '" +
                                     racun + "'")
                      .toString(),
                  "ana " + server);
    }
    vlasnik.Execute("DELETE FROM PostavkeServer");
}

// The dialog's number stands unless another header holds it, then the next free one is written;
// the invoice is issued now and numbered on in its fiscal counter (the entity, kind and unit of
// this year's open invoices), which closed invoices and another unit's do not share.
TEST_F(RacunIzDokumenata, TheDialogsNumberStandsUnlessTakenAndTheFiscalNumberRunsOn) {
    ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(conn);
    vlasnik.Execute(
        QStringLiteral("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                       "DokumentFakturiranjaID, Datum, Broj, DatumIzdavanja, FiskalniBroj, Zakljucen) "
                       "VALUES ('%1', '%2', '%3', '2025-03-02', 3, localtimestamp, 7, 0), ('%1', '%2', "
                       "'%3', '2025-03-03', 1, localtimestamp, 40, 1), ('%1', '%4', '%3', "
                       "'2025-03-04', 2, localtimestamp, 90, 0)")
            .arg(ro, pj, racuniOtpremnica, pj2));
    const struct {
        int dijalog, broj, fiskalni;
    } slucajevi[] = {
        {5, 5, 8},  // free: it stands although the next would be 4
        {3, 6, 9},  // held by the first header: the next free one
        {7, 7, 10}, // the next one itself
        {0, 8, 11}, // none given
    };
    int b = 0;
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.dijalog);
        const QString otpremnica = dokument(otpremnice, kupac[0], "2025-03-10", ++b);
        stavka(otpremnica, 1, roba, "1", "10");
        const QDateTime prije = QDateTime::currentDateTime();
        const RezultatRacuna r =
            NapraviRacun(conn, UcitajIzabrane(conn, {otpremnica}), noviRacun(kupac[0], c.dijalog));
        const QDateTime poslije = QDateTime::currentDateTime();
        EXPECT_EQ(r.broj, c.broj);
        auto stupac = [&](const char* s) {
            return conn.ExecuteScalar(QStringLiteral("SELECT %1 FROM FakturiranjeZaglavlja WHERE ID = '%2'")
                                          .arg(QString::fromLatin1(s), r.racunID));
        };
        EXPECT_EQ(stupac("Broj").toInt(), c.broj);
        EXPECT_EQ(stupac("FiskalniBroj").toInt(), c.fiskalni);
        EXPECT_EQ(stupac("Zakljucen").toInt(), 0);
        const QDateTime izdan = stupac("DatumIzdavanja").toDateTime();
        EXPECT_TRUE(izdan >= prije.addMSecs(-1) && izdan <= poslije)
            << izdan.toString(Qt::ISODateWithMs).toStdString();
    }
}

// What the overview asks about the goods of a selection: goods that are no service on a kind that
// is not an output one, and of those on a kind that is neither an input nor an output one; the
// same after a Yes to the month question, and nothing once the selection is refused.
TEST_F(RacunIzDokumenata, GoodsOfTheSelectionAreToldByTheKindAndTheService) {
    const QString otp = dokument(otpremnice, kupac[0], "2025-03-10", 1);
    const QString ponuda = dokument(ponude, kupac[0], "2025-03-11", 2);
    const QString ponudaUsluge = dokument(ponude, kupac[0], "2025-03-12", 3);
    const QString primka = dokument(primke, kupac[0], "2025-03-12", 4);
    const QString ponudaTravanj = dokument(ponude, kupac[0], "2025-04-02", 5);
    const QString vezana = dokument(ponude, kupac[0], "2025-03-13", 6);
    const QString racun = dokument(racuni, kupac[0], "2025-03-15", 1);
    stavka(otp, 1, roba, "1", "10");
    stavka(ponuda, 1, roba, "1", "10");
    stavka(ponudaUsluge, 1, usluga, "1", "10");
    stavka(primka, 1, roba, "1", "10");
    stavka(ponudaTravanj, 1, usluga, "1", "10");
    stavka(vezana, 1, roba, "1", "10");
    conn.Execute("INSERT INTO FakturiranjeVeze (NaTemeljuID, RacunID) VALUES ('" + vezana + "', '" + racun +
                 "')");
    const struct {
        const char* opis;
        QStringList izbor;
        bool prekid, nijeIzlazni, niUlazniNiIzlazni;
    } slucajevi[] = {
        {"goods on a note", {otp}, false, false, false},
        {"goods on an offer", {ponuda}, false, true, true},
        {"a service on an offer", {ponudaUsluge}, false, false, false},
        {"goods on a receipt", {primka}, false, true, false},
        {"a note and an offer", {otp, ponudaUsluge, ponuda}, false, true, true},
        {"goods in March after a Yes for April", {ponuda, ponudaTravanj}, false, true, true},
        {"a service in April after a Yes", {ponudaUsluge, ponudaTravanj}, false, false, false},
        {"one already invoiced", {ponuda, vezana}, true, false, false},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        int pitanja = 0;
        const ProvjeraIzbora r =
            ProvjeriIzbor(conn, UcitajIzabrane(conn, c.izbor), [&pitanja](const QString&, bool) {
                ++pitanja;
                return true;
            });
        EXPECT_EQ(r.prekid, c.prekid);
        EXPECT_EQ(r.robaNijeUslugaNijeIzlazni, c.nijeIzlazni);
        EXPECT_EQ(r.robaNijeUslugaNiUlazniNiIzlazni, c.niUlazniNiIzlazni);
        EXPECT_EQ(pitanja, c.izbor.contains(ponudaTravanj) ? 1 : 0);
    }
}

// The routine that writes the invoice refuses a kind whose direction does not agree with the
// sources, whoever calls it, with the dialog's reasons and before anything is written: an output
// kind for delivery notes that took the goods out, a kind that moves no goods for goods the sources
// did not take out. A kind that agrees makes the invoice.
TEST_F(RacunIzDokumenata, TheRoutineRefusesAKindWhoseDirectionDoesNotAgreeWithTheSources) {
    const QString uvod = QStringLiteral("Ne možete nastaviti iz ovih razloga:\r\n\r\n");
    const QString izlazni =
        QStringLiteral("- U izabranim dokumentima postoje dokumenti koji su izlazni.\r\n- "
                       "Takve dokumente ne možete proknjižiti kao izlazne.\r\n");
    const QString nijeIzlazni = QStringLiteral(
        "- U izabranim dokumentima postoji roba koja nije usluga i dokument nije izlazni.\r\n  "
        "Takve dokumente morate proknjižiti kao izlazne.\r\n");
    const QString niUlazni =
        QStringLiteral("- U izabranim dokumentima postoji roba koja nije usluga a dokument nije ni ulazni ni "
                       "izlazni.\r\n  Takve dokumente morate proknjižiti kao izlazne.\r\n");
    const struct {
        const char* opis;
        QString izvor, roba, vrsta;
        QString odbijeno; // empty: the invoice is made
    } slucajevi[] = {
        {"goods of a delivery note into an output invoice", otpremnice, roba, racuni, uvod + izlazni},
        {"a service of a delivery note into an output invoice", otpremnice, usluga, racuni, uvod + izlazni},
        {"goods of a delivery note into the invoice of notes", otpremnice, roba, racuniOtpremnica, {}},
        {"goods of an offer into the invoice of notes", ponude, roba, racuniOtpremnica,
         uvod + nijeIzlazni + niUlazni},
        {"goods of an internal receipt into the invoice of notes", primke, roba, racuniOtpremnica,
         uvod + nijeIzlazni},
        {"a service of an offer into the invoice of notes", ponude, usluga, racuniOtpremnica, {}},
        {"goods of an offer into an output invoice", ponude, roba, racuni, {}},
    };
    int b = 0;
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const QString izvor = dokument(c.izvor, kupac[0], "2025-03-10", ++b);
        stavka(izvor, 1, c.roba, "2", "20");
        NoviRacun n = noviRacun(kupac[0], 0);
        n.dokumentID = c.vrsta;
        const int zaglavlja = broj("SELECT count(*) FROM FakturiranjeZaglavlja");
        QString odbijeno, racun;
        try {
            racun = NapraviRacun(conn, UcitajIzabrane(conn, {izvor}), n).racunID;
        } catch (const ESmjerVrste& e) {
            odbijeno = e.poruka;
        }
        EXPECT_EQ(odbijeno.toStdString(), c.odbijeno.toStdString());
        EXPECT_FALSE(conn.InTransaction());
        EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeZaglavlja"),
                  zaglavlja + (c.odbijeno.isEmpty() ? 1 : 0));
        EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeVeze WHERE NaTemeljuID = '" + izvor + "'"),
                  c.odbijeno.isEmpty() ? 1 : 0);
        EXPECT_EQ(racun.isEmpty(), !c.odbijeno.isEmpty());
    }
}

// A note saved on another workstation while it is being invoiced (a line added and the note moved
// to another unit, not yet committed): the invoicing waits for that save and invoices the note as
// saved, every line of it, and makes its charge document in the unit it was moved to, numbered on
// in that unit.
TEST_F(RacunIzDokumenata, ANoteSavedMeanwhileIsInvoicedAsSaved) {
    postaviVrstu(QStringLiteral("Otpremnice"), QStringLiteral("GeneriranjeNovogDokumentaDefDokumentID"),
                 primke);
    dokument(primke, {}, "2025-02-01", 4, {}, pj2);
    const QString otp = dokument(otpremnice, kupac[0], "2025-03-10", 1);
    stavka(otp, 1, roba, "1", "10");
    const QList<IzabraniDokument> izabrani = UcitajIzabrane(conn, {otp});
    auto druga = testsupport::newConnection();
    druga->BeginTrans();
    druga->Execute("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, IzlaznaKolicina, "
                   "IzlaznaCijena, IzlazniIznos, PorezNaDodanuVrijednostPosto) VALUES ('" +
                   otp + "', 2, '" + bezCijene + "', 3, 2.5, 7.5, 25)");
    druga->Execute("UPDATE FakturiranjeZaglavlja SET PoslovnaJedinicaID = '" + pj2 + "' WHERE ID = '" + otp +
                   "'");
    const QString pid = conn.ExecuteScalar("SELECT pg_backend_pid()").toString();
    RezultatRacuna r;
    std::exception_ptr greska;
    std::thread racun([&] {
        try {
            r = NapraviRacun(conn, izabrani, noviRacun(kupac[0], 1));
        } catch (...) {
            greska = std::current_exception();
        }
    });
    // The save is committed once the invoicing waits for its transaction to end.
    QElapsedTimer t;
    t.start();
    bool ceka = false;
    while (!ceka && t.elapsed() < 30000)
        ceka = druga
                   ->ExecuteScalar("SELECT count(*) FROM pg_locks w JOIN pg_locks h ON h.locktype = "
                                   "'transactionid' AND h.transactionid = w.transactionid AND h.granted AND "
                                   "h.pid = pg_backend_pid() WHERE w.pid = " +
                                   pid + " AND NOT w.granted")
                   .toInt() > 0;
    EXPECT_TRUE(ceka);
    druga->CommitTrans();
    racun.join();
    ASSERT_FALSE(greska);
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeStavke WHERE ZaglavljeID = '" + r.racunID + "'"), 2);
    EXPECT_NEAR(conn.ExecuteScalar("SELECT IznosUkupnoPotrazuje FROM FakturiranjeZaglavlja WHERE ID = '" +
                                   r.racunID + "'")
                    .toDouble(),
                17.5, 1e-9);
    EXPECT_EQ(r.sazetakZaduzenja, "\r\nInterni prijemni listovi br. 5. od 31.03.2025");
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = '" + primke +
                   "' AND PoslovnaJedinicaID = '" + pj2 + "' AND Broj = 5"),
              1);
}

// The invoiced sources take the posting status "F" as the register keeps it: a name changed in
// the register is put back, a missing status is made.
TEST_F(RacunIzDokumenata, TheSourcesTakeTheInvoicedStatusAsTheRegisterKeepsIt) {
    const char* nazivi[] = {"Fakturirano", nullptr};
    int b = 0;
    // The register is the administration's: the clerk who invoices here may also mend it (the
    // general right of the important master data) while the test lasts; the installation's "F" is
    // there again after it.
    testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
    const auto vrati = qScopeGuard([] {
        testsupport::oduzmiOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        testsupport::connOwner().Execute(
            "INSERT INTO StatusiKnjizenja (Oznaka, Naziv) SELECT 'F', 'Fakturiran dokument' WHERE NOT EXISTS "
            "(SELECT 1 FROM StatusiKnjizenja WHERE Oznaka = 'F')");
    });
    for (const char* naziv : nazivi) {
        SCOPED_TRACE(naziv ? naziv : "none");
        // The installation's other statuses stay; its "F" is renamed or missing.
        testsupport::vlasnikVeze(conn).Execute(
            "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = NULL WHERE StatusKnjizenjaID IN (SELECT ID "
            "FROM StatusiKnjizenja WHERE Oznaka = 'F'); DELETE FROM StatusiKnjizenja WHERE Oznaka = 'F'");
        if (naziv)
            testsupport::vlasnikVeze(conn).Execute(
                QStringLiteral("INSERT INTO StatusiKnjizenja (Oznaka, Naziv) VALUES ('F', '%1')")
                    .arg(QString::fromLatin1(naziv)));
        const QString otp = dokument(otpremnice, kupac[0], "2025-03-10", ++b);
        stavka(otp, 1, roba, "1", "10");
        NapraviRacun(conn, UcitajIzabrane(conn, {otp}), noviRacun(kupac[0], 0));
        EXPECT_EQ(broj("SELECT count(*) FROM StatusiKnjizenja WHERE Oznaka = 'F'"), 1);
        EXPECT_EQ(conn.ExecuteScalar("SELECT s.Naziv FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja s ON "
                                     "s.ID = z.StatusKnjizenjaID WHERE z.ID = '" +
                                     otp + "' AND s.Oznaka = 'F'")
                      .toString(),
                  QStringLiteral("Fakturiran dokument"));
    }
}

// Two workstations invoice the same notes at once, each after its selection passed the check:
// the second waits for the first (at the invoice counter both number in, or at the notes
// themselves when it numbers in another unit) and, once the first has committed, is refused
// with the message of an invoiced selection and writes nothing. Alone, a workstation invoices
// a note the first left out, and a note invoiced meanwhile is refused by name.
TEST_F(RacunIzDokumenata, TwoWorkstationsInvoicingTheSameNotesBillThemOnce) {
    const struct {
        const char* opis;
        QString jedinicaDruge;
        const char* cekanje;
    } slucajevi[] = {
        {"both in one counter", pj, "advisory"},
        {"the second in another unit", pj2, "transactionid"},
    };
    int b = 0;
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const QString a = dokument(otpremnice, kupac[0], "2025-03-10", ++b);
        const QString d = dokument(otpremnice, kupac[0], "2025-03-11", ++b);
        stavka(a, 1, roba, "2", "20");
        stavka(d, 1, roba, "3", "30");
        const QList<IzabraniDokument> prviIzbor = UcitajIzabrane(conn, {a, d});
        const QList<IzabraniDokument> drugiIzbor = UcitajIzabrane(conn, {d, a});
        ASSERT_FALSE(ProvjeriIzbor(conn, prviIzbor, bezPitanja()).prekid);
        ASSERT_FALSE(ProvjeriIzbor(conn, drugiIzbor, bezPitanja()).prekid);
        const int zaglavlja = broj("SELECT count(*) FROM FakturiranjeZaglavlja");
        const int stavke = broj("SELECT count(*) FROM FakturiranjeStavke");

        auto prva = testsupport::newConnection();
        auto druga = testsupport::newConnection();
        const QString pid = druga->ExecuteScalar("SELECT pg_backend_pid()").toString();
        prva->BeginTrans();
        const QString racun = NapraviRacun(*prva, prviIzbor, noviRacun(kupac[0], 0)).racunID;
        NoviRacun n = noviRacun(kupac[0], 0);
        n.poslovnaJedinicaID = c.jedinicaDruge;
        QString drugiRacun;
        std::string greska;
        std::thread nit([&] {
            try {
                drugiRacun = NapraviRacun(*druga, drugiIzbor, n).racunID;
            } catch (const std::exception& e) {
                greska = e.what();
            }
        });
        // Bounded: a second that waited for nothing ends on its own.
        QString ceka;
        QElapsedTimer sat;
        sat.start();
        while (ceka.isEmpty() && sat.elapsed() < 30000)
            ceka = conn.ExecuteScalar("SELECT string_agg(locktype, ',') FROM pg_locks WHERE NOT granted AND "
                                      "locktype <> 'extend' AND pid = " +
                                      pid)
                       .toString();
        prva->CommitTrans();
        nit.join();
        EXPECT_EQ(ceka.toStdString(), c.cekanje);
        EXPECT_EQ(greska, "Za neke ili sve od odabranih dokumenata već postoji račun.");
        EXPECT_TRUE(drugiRacun.isEmpty());
        EXPECT_FALSE(druga->InTransaction());
        // Only the first invoice: its header, its two lines, one link of each kind per note.
        EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeZaglavlja"), zaglavlja + 1);
        EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeStavke"), stavke + 2);
        for (const char* veze : {"SELECT count(*) FROM FakturiranjeVeze WHERE RacunID = '%1' AND NaTemeljuID "
                                 "IN ('%2', '%3')",
                                 "SELECT count(*) FROM FakturiranjeRacuniOtpremnice WHERE RacunID = '%1' AND "
                                 "OtpremnicaID IN ('%2', '%3')",
                                 "SELECT count(*) FROM FakturiranjeVeze WHERE RacunID = '%1' OR NaTemeljuID "
                                 "IN ('%2', '%3')",
                                 "SELECT count(*) FROM FakturiranjeRacuniOtpremnice WHERE RacunID = '%1' OR "
                                 "OtpremnicaID IN ('%2', '%3')"})
            EXPECT_EQ(broj(QString::fromLatin1(veze).arg(racun, a, d)), 2) << veze;
    }
    // One workstation alone: a note left out goes through, one invoiced meanwhile is refused.
    const QString e = dokument(otpremnice, kupac[0], "2025-03-12", ++b);
    stavka(e, 1, roba, "1", "10");
    const QList<IzabraniDokument> izbor = UcitajIzabrane(conn, {e});
    ASSERT_FALSE(ProvjeriIzbor(conn, izbor, bezPitanja()).prekid);
    EXPECT_FALSE(NapraviRacun(conn, izbor, noviRacun(kupac[0], 0)).racunID.isEmpty());
    const int zaglavlja = broj("SELECT count(*) FROM FakturiranjeZaglavlja");
    try {
        NapraviRacun(conn, izbor, noviRacun(kupac[0], 0));
        ADD_FAILURE() << "a note invoiced meanwhile was invoiced again";
    } catch (const std::exception& greska) {
        EXPECT_STREQ(greska.what(), "Za odabrani dokument već postoji račun.");
    }
    EXPECT_FALSE(conn.InTransaction());
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeZaglavlja"), zaglavlja);
    EXPECT_EQ(broj("SELECT count(*) FROM FakturiranjeVeze WHERE NaTemeljuID = '" + e + "'"), 1);
}

} // namespace
