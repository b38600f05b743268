// The import of one e-invoice document into a register: the row and its values, the partner
// found or created (a foreign supplier's number with its country code found as the register holds
// it, a partner of the same name with another number left as it is and the document refused), a
// document imported twice, a document of another company, and hostile files that change nothing.

#include "einvoice/razmjena/UvozERacuna.h"
#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/tests/DokumentUvoza.h"
#include "einvoice/tests/OkruzenjeERacuna.h"
#include "einvoice/tests/PrimjeriERacuna.h"
#include "einvoice/tests/RedakAdministratora.h"
#include "einvoice/zapis/PisacERacuna.h"
#include "platform/ado/TADOConnection.h"
#include "shell/dmMain.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

using namespace einvoice;
using namespace einvoice::posrednici;
using einvoice::test::DokumentUvoza;
using einvoice::test::xmlUvoza;

namespace {

class UvozERacunaTest : public einvoice::test::OkruzenjeERacuna {
protected:
    QTemporaryDir mapa;

    void SetUp() override {
        pravaKnjigovodjeERacuna();
        OkruzenjeERacuna::SetUp();
        subjekt({{"ERacunPutanjaDoURA", "'" + mapa.path() + "'"},
                 {"ERacunPutanjaDoIRA", "'" + mapa.path() + "'"}});
    }

    QString datoteka(const QString& ime, const QByteArray& sadrzaj) {
        const QString p = mapa.filePath(ime);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sadrzaj);
        return p;
    }

    QString uvezi(const QString& putanja, const QString& tablica = "FinancijskoUlazniERacuni") {
        recObradaERacunDatoteke o;
        return einvoice::razmjena::UveziERacunUKnjige(o, oib, {}, {}, {tablica}, tablica, putanja, {}, false,
                                                      false, false);
    }

    // A document numbered `broj` of a supplier of that number (in the scheme given) and name, whom
    // no partner holds by that number, imported from its file: the import's errors, empty when it
    // took the document.
    QString uveziOdDobavljaca(const QString& broj, const QString& dobavljac, const QString& shema,
                              const QString& naziv) {
        bazaTesta().Execute("DELETE FROM PoslovniPartneri WHERE PorezniBroj = '" + dobavljac + "'");
        DokumentUvoza d;
        d.broj = broj;
        d.dobavljac = dobavljac;
        d.shemaDobavljaca = shema;
        d.nazivDobavljaca = naziv;
        return uvezi(datoteka(broj + ".xml", xmlUvoza(d).toUtf8()));
    }

    // A shipped country of the code table by its VAT code.
    static QString drzava(const QString& oznakaVAT) {
        const QString id =
            vrijednostSQL("SELECT ID FROM Drzave WHERE OznakaVAT = '" + oznakaVAT + "' ORDER BY ID LIMIT 1");
        EXPECT_FALSE(id.isEmpty()) << "the initial data hold no country of VAT code "
                                   << oznakaVAT.toStdString();
        return id;
    }
    // A partner as typed in the register: name, tax number and country (none when empty).
    static QString partner(const QString& naziv, const QString& broj, const QString& drzavaID) {
        bazaTesta().Execute("DELETE FROM PoslovniPartneri WHERE PorezniBroj = '" + broj + "'");
        return redakSQL("INSERT INTO PoslovniPartneri (Naziv1, PorezniBroj, DrzavaID) VALUES ('" + naziv +
                        "', '" + broj + "', " +
                        (drzavaID.isEmpty() ? QString("NULL") : "'" + drzavaID + "'") + ")");
    }
    // The partner of the register row of the invoice number, upper case.
    QString partnerRetka(const QString& brojRacuna) {
        return vrijednostSQL(
                   "SELECT PoslovniPartnerID FROM FinancijskoUlazniERacuni WHERE RadnaOrganizacijaID = '" +
                   ro + "' AND BrojRacuna = '" + brojRacuna + "'")
            .toUpper();
    }

    int redova(const QString& tablica = "FinancijskoUlazniERacuni") {
        return bazaTesta()
            .ExecuteScalar("SELECT count(*) FROM " + tablica + " WHERE RadnaOrganizacijaID = '" + ro + "'")
            .toInt();
    }
};

TEST_F(UvozERacunaTest, ADocumentBecomesOneRowWithItsPartnerAndImportedTwiceNothingMore) {
    DokumentUvoza d;
    const QString put = datoteka("racun.xml", xmlUvoza(d).toUtf8());
    EXPECT_EQ(uvezi(put), "");
    ASSERT_EQ(redova(), 1);
    const auto r = bazaTesta().ExecuteScalar(
        "SELECT concat_ws('|', BrojRacuna, Datum::date, IznosRacuna, NacinPlacanja, eVrstaDokumenta,"
        " PoslovniProces, NazivDatoteke, PoslovniPartnerNaziv, DatumIsporuke::date,"
        " (eRacunXML IS NOT NULL)::text) FROM FinancijskoUlazniERacuni WHERE RadnaOrganizacijaID = '" +
        ro + "'");
    EXPECT_EQ(r.toString(), "7-PJ1-1|2026-03-02|125.0000|T|380|P1|racun.xml|Dobavljač d.d.|2026-03-02|true");
    // The supplier did not exist: it was created with its OIB.
    EXPECT_EQ(bazaTesta()
                  .ExecuteScalar("SELECT count(*) FROM PoslovniPartneri WHERE PorezniBroj = '98765432106'")
                  .toInt(),
              1);

    const QString drugi = uvezi(put);
    EXPECT_TRUE(drugi.startsWith("eRačun 7-PJ1-1 (Dobavljač d.d.) je uvezen ")) << drugi.toStdString();
    EXPECT_EQ(redova(), 1);
    EXPECT_EQ(bazaTesta()
                  .ExecuteScalar("SELECT count(*) FROM PoslovniPartneri WHERE PorezniBroj = '98765432106'")
                  .toInt(),
              1);
}

TEST_F(UvozERacunaTest, APartnerOfTheSameNameWithoutNumberReceivesIt) {
    // A name and number no other test uses.
    DokumentUvoza d;
    d.nazivDobavljaca = "Dobavljač " + QUuid::createUuid().toString(QUuid::Id128).left(12);
    d.dobavljac = "77777777779";
    bazaTesta().Execute("DELETE FROM PoslovniPartneri WHERE PorezniBroj = '77777777779'");
    const QString partner =
        redakSQL("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('" + d.nazivDobavljaca + "')");
    EXPECT_EQ(uvezi(datoteka("a.xml", xmlUvoza(d).toUtf8())), "");
    EXPECT_EQ(bazaTesta()
                  .ExecuteScalar("SELECT PorezniBroj FROM PoslovniPartneri WHERE ID = '" + partner + "'")
                  .toString(),
              "77777777779");
    EXPECT_EQ(bazaTesta()
                  .ExecuteScalar(
                      "SELECT PoslovniPartnerID FROM FinancijskoUlazniERacuni WHERE RadnaOrganizacijaID = '" +
                      ro + "'")
                  .toString()
                  .toUpper(),
              partner.toUpper());
}

// A foreign supplier's e-invoice gives its VAT number with the country code ("DE" + number, scheme
// 9930), the register holds the number without it and the country: the document is booked on that
// partner, whether it names the supplier as the register does or otherwise (an Austrian number
// typed in small letters too), and the partner's number stays as it was typed; no second partner
// is made.
TEST_F(UvozERacunaTest, AForeignSuppliersNumberWithItsCountryCodeFindsThePartnerTypedWithoutIt) {
    const struct {
        const char* broj;
        const char* drzava;
        const char* porezniBroj;   // as the register holds it
        const char* sOznakom;      // as the document gives it
        const char* dodatakNazivu; // what the document adds to the register's name
    } slucajevi[] = {{"DE-1", "DE", "136695976", "DE136695976", ""},
                     {"DE-2", "DE", "129273398", "DE129273398", " GmbH"},
                     {"AT-1", "AT", "u57477929", "ATU57477929", " GmbH"}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.broj);
        const QString zemlja = drzava(s.drzava);
        const QString ime = "Lieferant " + QUuid::createUuid().toString(QUuid::Id128).left(12);
        const QString p = partner(ime, s.porezniBroj, zemlja);
        const QString sOznakom = s.sOznakom;
        EXPECT_EQ(uveziOdDobavljaca(s.broj, sOznakom, "9930", ime + s.dodatakNazivu).toStdString(), "");
        EXPECT_EQ(partnerRetka(s.broj).toStdString(), p.toUpper().toStdString());
        EXPECT_EQ(
            vrijednostSQL("SELECT PorezniBroj FROM PoslovniPartneri WHERE ID = '" + p + "'").toStdString(),
            s.porezniBroj);
        EXPECT_EQ(vrijednostSQL("SELECT DrzavaID FROM PoslovniPartneri WHERE ID = '" + p + "'").toStdString(),
                  zemlja.toStdString());
        EXPECT_EQ(vrijednostSQL("SELECT count(*) FROM PoslovniPartneri WHERE PorezniBroj IN ('" +
                                QString(s.porezniBroj) + "', '" + sOznakom + "') OR Naziv1 LIKE '" + ime +
                                "%'")
                      .toStdString(),
                  "1");
    }
}

// The one partner of the document's name holds another number (another company of that name,
// abroad or here): it keeps its number, no partner is made with the document's, and the import is
// refused with the reason, so that the user puts the register right.
TEST_F(UvozERacunaTest, APartnerOfTheSameNameWithAnotherNumberKeepsIt) {
    const struct {
        const char* broj;
        const char* dobavljac;
        const char* shema;
        const char* brojPartnera;
        const char* oznakaDrzave;
    } slucajevi[] = {{"IME-1", "DE811569869", "9930", "U13585627", "AT"},
                     {"IME-2", "55555555551", "9934", "44444444446", ""}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.broj);
        const QString ime = "Müller " + QUuid::createUuid().toString(QUuid::Id128).left(12);
        const QString drugi = partner(ime, s.brojPartnera,
                                      QString(s.oznakaDrzave).isEmpty() ? QString() : drzava(s.oznakaDrzave));
        EXPECT_EQ(uveziOdDobavljaca(s.broj, s.dobavljac, s.shema, ime).toStdString(),
                  QString("Poslovni partner %1 ima OIB %2, a eRačun navodi %3. Podaci partnera nisu "
                          "promijenjeni: ispravite ih u matičnim podacima pa ponovite uvoz.\r\n\r\n"
                          "- Nedostaje OIB i Naziv poslovnog partnera.")
                      .arg(ime, s.brojPartnera, s.dobavljac)
                      .toStdString());
        EXPECT_EQ(vrijednostSQL("SELECT PorezniBroj FROM PoslovniPartneri WHERE ID = '" + drugi + "'")
                      .toStdString(),
                  s.brojPartnera);
        EXPECT_EQ(
            vrijednostSQL(
                QString("SELECT count(*) FROM PoslovniPartneri WHERE PorezniBroj = '%1'").arg(s.dobavljac))
                .toStdString(),
            "0");
        EXPECT_EQ(vrijednostSQL("SELECT count(*) FROM FinancijskoUlazniERacuni WHERE BrojRacuna = '" +
                                QString(s.broj) + "'")
                      .toStdString(),
                  "0");
    }
}

// The one partner of the document's name holds the document's number spelt otherwise (a blank
// after it, the country code in front, or without the code and without a country): it is the same
// number, so the partner is the document's and gets the number as the document gives it.
TEST_F(UvozERacunaTest, APartnerOfTheSameNameWithTheNumberSpeltOtherwiseReceivesIt) {
    const struct {
        const char* broj;
        const char* dobavljac;
        const char* shema;
        const char* brojPartnera;
    } slucajevi[] = {{"PIS-1", "66666666664", "9934", "66666666664 "},
                     {"PIS-2", "33333333335", "9934", "HR33333333335"},
                     {"PIS-3", "DE260543043", "9930", "260543043"}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.broj);
        const QString ime = "Isti " + QUuid::createUuid().toString(QUuid::Id128).left(12);
        const QString p = partner(ime, s.brojPartnera, {});
        EXPECT_EQ(uveziOdDobavljaca(s.broj, s.dobavljac, s.shema, ime).toStdString(), "");
        EXPECT_EQ(partnerRetka(s.broj).toStdString(), p.toUpper().toStdString());
        EXPECT_EQ(
            vrijednostSQL("SELECT PorezniBroj FROM PoslovniPartneri WHERE ID = '" + p + "'").toStdString(),
            s.dobavljac);
        EXPECT_EQ(
            vrijednostSQL("SELECT count(*) FROM PoslovniPartneri WHERE Naziv1 = '" + ime + "'").toStdString(),
            "1");
    }
}

TEST_F(UvozERacunaTest, PaymentMeansAndCreditNoteSign) {
    // UNCL 4461 code -> letter; a credit note stores its amount negative.
    struct Slucaj {
        const char* korijen;
        const char* nacin;
        const char* broj;
        const char* ocekivano;
    } slucajevi[] = {
        {"Invoice", "10", "G-1", "G|125.0000"},     {"Invoice", "48", "K-1", "K|125.0000"},
        {"Invoice", "31", "T-1", "T|125.0000"},     {"Invoice", "1", "O-1", "O|125.0000"},
        {"CreditNote", "58", "C-1", "T|-125.0000"},
    };
    for (const Slucaj& s : slucajevi) {
        DokumentUvoza d;
        d.korijen = s.korijen;
        d.nacin = s.nacin;
        d.broj = s.broj;
        EXPECT_EQ(uvezi(datoteka(QString(s.broj) + ".xml", xmlUvoza(d).toUtf8())), "") << s.broj;
        EXPECT_EQ(bazaTesta()
                      .ExecuteScalar(
                          "SELECT concat_ws('|', NacinPlacanja, IznosRacuna) FROM FinancijskoUlazniERacuni"
                          " WHERE BrojRacuna = '" +
                          QString(s.broj) + "' AND RadnaOrganizacijaID = '" + ro + "'")
                      .toString(),
                  s.ocekivano)
            << s.broj;
    }
}

TEST_F(UvozERacunaTest, OurOwnCreditNoteIsReadBackWithItsSign) {
    // The credit note as the writer makes it (2 x 12,50 at 25 %: 31,25 credited, written positive
    // as the official sample has it) goes into the outgoing register as a negative amount.
    zapis::ERacun cn;
    for (const test::PrimjerERacuna& p : test::ReprezentativniRacuni())
        if (QLatin1String(p.naziv) == QLatin1String("odobrenje"))
            cn = p.racun;
    const zapis::RezultatERacuna rez = zapis::NapraviERacun(cn);
    ASSERT_TRUE(rez.uspjeh()) << rez.greska.toStdString();
    ASSERT_TRUE(QString::fromUtf8(rez.xml).contains("<cbc:PayableAmount currencyID=\"EUR\">31.25<"));
    EXPECT_EQ(uvezi(datoteka("odobrenje.xml", rez.xml), "FinancijskoIzlazniERacuni"), "");
    EXPECT_EQ(
        bazaTesta()
            .ExecuteScalar("SELECT IznosRacuna FROM FinancijskoIzlazniERacuni WHERE BrojRacuna = '15-PP1-1'"
                           " AND RadnaOrganizacijaID = '" +
                           ro + "'")
            .toString(),
        "-31.2500");
}

TEST_F(UvozERacunaTest, ADocumentOfAnotherCompanyIsRefused) {
    // The refused document's supplier is not left behind as a new partner either.
    bazaTesta().Execute("DELETE FROM PoslovniPartneri WHERE PorezniBroj = '98765432106'");
    const int partnera = bazaTesta().ExecuteScalar("SELECT count(*) FROM PoslovniPartneri").toInt();
    DokumentUvoza d;
    d.kupac = "69435151530";
    const QString poruka = uvezi(datoteka("tudji.xml", xmlUvoza(d).toUtf8()));
    EXPECT_TRUE(poruka.startsWith("[OIB kupca] Račun nije namjenjen za odabranu radnu organizaciju."))
        << poruka.toStdString();
    EXPECT_TRUE(poruka.contains("OIB kupca: 69435151530"));
    EXPECT_EQ(redova(), 0);
    EXPECT_EQ(bazaTesta().ExecuteScalar("SELECT count(*) FROM PoslovniPartneri").toInt(), partnera);

    // Outgoing: the entity must be the supplier.
    const QString izlazni =
        uvezi(datoteka("izlazni.xml", xmlUvoza({}).toUtf8()), "FinancijskoIzlazniERacuni");
    EXPECT_TRUE(izlazni.startsWith("[OIB dobavljača]")) << izlazni.toStdString();
    EXPECT_EQ(redova("FinancijskoIzlazniERacuni"), 0);
    DokumentUvoza nas;
    nas.dobavljac = oib;
    nas.kupac = "98765432106";
    EXPECT_EQ(uvezi(datoteka("nas.xml", xmlUvoza(nas).toUtf8()), "FinancijskoIzlazniERacuni"), "");
    EXPECT_EQ(redova("FinancijskoIzlazniERacuni"), 1);
}

TEST_F(UvozERacunaTest, HostileFilesChangeNothing) {
    const int partnera = bazaTesta().ExecuteScalar("SELECT count(*) FROM PoslovniPartneri").toInt();
    const QString xxe = xmlUvoza({})
                            .replace("<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                                     "<?xml version=\"1.0\"?><!DOCTYPE Invoice [<!ENTITY x SYSTEM "
                                     "\"file:///etc/passwd\">]>")
                            .replace("Dobavljač d.d.", "&x;");
    QByteArray velik = xmlUvoza({}).toUtf8();
    velik.insert(velik.indexOf("<cbc:ID>"), QByteArray(26 * 1024 * 1024, ' '));
    QFile::link("/dev/zero", mapa.filePath("nula.xml"));
    const QString poruke[] = {
        uvezi(datoteka("xxe.xml", xxe.toUtf8())),
        uvezi(datoteka("velik.xml", velik)),
        uvezi(datoteka("nije.xml", "<html><body>nije eRačun</body></html>")),
        uvezi(datoteka("pokvaren.xml", "<Invoice><cbc:ID>")),
        uvezi(mapa.filePath("nula.xml")),
        uvezi(mapa.filePath("../../nema/takve.xml")),
    };
    for (const QString& p : poruke)
        EXPECT_FALSE(p.isEmpty());
    EXPECT_EQ(redova(), 0);
    EXPECT_EQ(bazaTesta().ExecuteScalar("SELECT count(*) FROM PoslovniPartneri").toInt(), partnera);
}

TEST_F(UvozERacunaTest, TheRowOfAnIntermediaryIdentifierIsFound) {
    recObradaERacunDatoteke o;
    o.FeRacunPosrednikElectronicId = "4711";
    EXPECT_EQ(einvoice::razmjena::UveziERacunUKnjige(o, oib, {}, {}, {"FinancijskoUlazniERacuni"},
                                                     "FinancijskoUlazniERacuni", {}, xmlUvoza({}), false,
                                                     false, false),
              "");
    EXPECT_EQ(DohvatiIDERacunaPoElektronickomID("4711").toUpper(), o.FNoviRedakID.toUpper());
    EXPECT_EQ(DohvatiIDERacunaPoElektronickomID("4712"), "");
}

} // namespace
