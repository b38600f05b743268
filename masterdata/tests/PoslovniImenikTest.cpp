// The business directory lookup over pages of our own making, kept as the directory serves them
// (ISO-8859-2): the subject identifier of a search page, the label-and-cell reading of the
// basic data page, and the whole lookup against the fake directory on loopback.
#include "masterdata/PoslovniImenik.h"
#include "masterdata/tests/PravaMaticnihPodataka.h"

#include "platform/net/HttpClient.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeBusinessDirectory.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace masterdata;

namespace {

QByteArray stranica(const char* ime) {
    QFile f(QStringLiteral(WELMO_MASTERDATA_TEST_DATA "/biznet/") + ime);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ime;
    return f.readAll();
}

struct SlucajStranice {
    const char* naziv;
    const char* datoteka;
    QByteArray charset; // of the answer's content type; empty: the page declares it
    Zapis stupci;
    const char* opcina;
    const char* posta;
};

} // namespace

TEST(PoslovniImenik, TheSearchPageNamesTheFirstSubjectFound) {
    EXPECT_EQ(IdentifikatorIzImenika({stranica("pretraga.html"), "ISO-8859-2"}), "4711");
    // A page without a link to a subject's data names none; a link elsewhere does not count.
    EXPECT_EQ(IdentifikatorIzImenika({"<html><body><td>Nema rezultata.</td></body></html>", {}}), "");
    EXPECT_EQ(IdentifikatorIzImenika(
                  {"<a href=\"http://drugdje.hr/HgkWeb/do/osnovniPodaci/view?claId= 99\">x</a>", "UTF-8"}),
              "");
}

TEST(PoslovniImenik, TheBasicDataPageIsReadByItsLabelsAndCells) {
    // Expected values written by hand from the pages.
    const SlucajStranice slucajevi[] = {
        {"charset in the answer",
         "subjekt.html",
         "ISO-8859-2",
         {{"MaticniBroj", "0123456"},
          {"MBS", "080012345"},
          {"Naziv1", "ŽUTI ĆUK d.o.o."},
          {"Naziv2", "ŽUTI ĆUK društvo s ograničenom odgovornošću"},
          {"Adresa", "Ilica 12 a"},
          {"Mjesto", "Zagreb"},
          {"Telefon", "01/4567890"},
          {"Telefax", "01/4567891"},
          {"EMail", "info@zuti-cuk.hr"},
          {"DatumOsnutka", "2001-03-15"},
          {"SifraDjelatnosti", "46.90"},
          {"NazivDjelatnosti", "Nespecijalizirana trgovina na veliko"}},
         "Test RO Općina",
         "99997"},
        // The page declares its charset; the activity code's label misspelt; an empty cell; a
        // date that is none is left out.
        {"charset in the page",
         "subjekt-meta.html",
         {},
         {{"MaticniBroj", "7654321"},
          {"MBS", "060054321"},
          {"Naziv1", "ČEŠNJAK j.d.o.o."},
          {"Naziv2", "ČEŠNJAK jednostavno društvo"},
          {"Adresa", "Šetalište bb"},
          {"Mjesto", "Đakovo"},
          {"Telefon", "031/812345"},
          {"Telefax", ""},
          {"EMail", "cesnjak@example.hr"},
          {"SifraDjelatnosti", "01.13"},
          {"NazivDjelatnosti", "Uzgoj povrća"}},
         "Đakovo",
         "31400"},
    };
    for (const SlucajStranice& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        const PodaciImenika p = ProcitajPodatkeImenika({stranica(s.datoteka), s.charset});
        for (auto it = s.stupci.begin(); it != s.stupci.end(); ++it)
            EXPECT_EQ(p.stupci.value(it.key()), it.value()) << it.key().toStdString();
        EXPECT_EQ(p.stupci.size(), s.stupci.size()) << QStringList(p.stupci.keys()).join(",").toStdString();
        EXPECT_EQ(p.opcina, QString::fromUtf8(s.opcina));
        EXPECT_EQ(p.postanskiBroj, s.posta);
    }
}

TEST(PoslovniImenik, ACellIsTheTextBeforeItsFirstInnerElement) {
    const StranicaImenika s{"<table><tr><td>E-mail</td><td><a href='mailto:a@b.hr'>a@b.hr</a></td>"
                            "<td>  x <b>y</b></td></tr></table>",
                            "UTF-8"};
    EXPECT_EQ(CelijaIzImenika(s, "E-mail", 1), "");
    EXPECT_EQ(CelijaIzImenika(s, "E-mail", 2), "x");
    EXPECT_EQ(CelijaIzImenika(s, "E-mail", 3), "") << "past the last cell";
}

TEST(PoslovniImenik, TheLookupSearchesByNameElseByNumberInOneSession) {
    testsupport::FakeBusinessDirectory fake;
    fake.addSearchByName("Žuti ćuk & sin", stranica("pretraga.html"));
    fake.addSearchByNumber("0123456", stranica("pretraga.html"));
    fake.addSubject("4711", stranica("subjekt.html"));
    struct Slucaj {
        const char* naziv;
        const char* imeSubjekta;
        const char* maticniBroj;
        QString pretraga; // the search request as the directory receives it
        bool pronaden;
    };
    const Slucaj slucajevi[] = {
        {"name and number: by name", "Žuti ćuk & sin", "0123456",
         "/HgkWeb/do/simplesearch/results?kratkiNaziv=%C5%BDuti%20%C4%87uk%20%26%20sin", true},
        {"number only", "", "0123456", "/HgkWeb/do/simplesearch/results?jmbp=0123456", true},
        {"nothing found", "Nepostojeći", "", "/HgkWeb/do/simplesearch/results?kratkiNaziv=Nepostoje%C4%87i",
         false},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        const int prije = fake.requests().size();
        netio::HttpClient http;
        const RezultatImenika r =
            DohvatiIzImenika(http, fake.root(), QString::fromUtf8(s.imeSubjekta), s.maticniBroj);
        EXPECT_EQ(r.nijePronaden, !s.pronaden);
        EXPECT_EQ(r.podaci.stupci.value("Naziv1"),
                  s.pronaden ? QString::fromUtf8("ŽUTI ĆUK d.o.o.") : QString());
        QStringList ocekivano{"/HgkWeb/do/extlogon", s.pretraga};
        if (s.pronaden)
            ocekivano << "/HgkWeb/do/osnovniPodaci/view?claId=4711";
        EXPECT_EQ(fake.requests().mid(prije), ocekivano);
    }
    EXPECT_TRUE(fake.problems().isEmpty()) << fake.problems().join("; ").toStdString();
}

// A page larger than any the directory serves is not read to its end, whether the server
// announces its length or not; the public directory is asked over https.
TEST(PoslovniImenik, APageAboveTheCapStopsTheLookup) {
    testsupport::FakeBusinessDirectory fake;
    fake.addSearchByName("Golem", stranica("pretraga.html"));
    QByteArray golema = stranica("subjekt.html");
    golema += QByteArray(kNajvecaStranicaImenika, ' ');
    fake.addSubject("4711", golema);
    netio::HttpClient http;
    try {
        DohvatiIzImenika(http, fake.root(), "Golem", "");
        ADD_FAILURE() << "read";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("BizNet: stranica je veća od 2097152 bajtova."))
            << e.what();
    }
    EXPECT_FALSE(http.OnProgress) << "the caller's own watch is back";

    testsupport::connMain().Execute("DELETE FROM PostavkeAPI WHERE Naziv = 'BizNet'");
    EXPECT_EQ(KorijenImenika(testsupport::connMain()), "https://www1.biznet.hr");
}

TEST(PoslovniImenik, AFailedPageStopsTheLookup) {
    testsupport::FakeBusinessDirectory fake;
    // The search names a subject the directory has no page for: 404.
    fake.addSearchByName("Ghost", stranica("pretraga.html"));
    netio::HttpClient http;
    EXPECT_THROW(DohvatiIzImenika(http, fake.root(), "Ghost", ""), std::runtime_error);
    // Nobody listens: the transport's error.
    netio::HttpClient http2;
    http2.ConnectTimeout = 2000;
    EXPECT_ANY_THROW(DohvatiIzImenika(
        http2, QStringLiteral("http://127.0.0.1:%1").arg(testsupport::unusedLoopbackPort()), "x", ""));
}
