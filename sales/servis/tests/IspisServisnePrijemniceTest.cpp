// The service receipt and the work-order preview against golden pages, and the layout rules
// of the receipt one by one: title, sides, box heights, copies, capital, the work-kind table.
#include "sales/servis/IspisServisnePrijemnice.h"

#include "PrimjerNaloga.h"
#include "sales/ispis/FakturiranjeIspisKnjizenje.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace sales::servis::test {
namespace {

class Prijemnica : public PrimjerNaloga {
protected:
    // Id of the order made in SetUp; the SQL below and both page makers use it.
    QString zaglavlje;

    // The rows below rely on base members such as conn, predmet and zaslon, so the base SetUp goes
    // first.
    void SetUp() override {
        PrimjerNaloga::SetUp();
        // Order 3 of 14 December 2026: a phone under warranty with its serial number, to be
        // repaired by 20 December, with a kind of work of three lines (one without text).
        zaglavlje =
            nalog(3, "2026-12-14",
                  ", PredmetRadnogNalogaID, SerijskiBroj, PredmetUGaranciji, DatumDopreme, Opis, Napomena, "
                  "VrstaPoslaID",
                  ", '" + predmet +
                      "', 'SN-77', 1, '2026-12-20', E'Razbijen zaslon.\\r\\nNe pali se.', "
                      "'Kupac čeka poziv.', '" +
                      vrstaPosla + "'");
        conn.Execute(
            "INSERT INTO FakturiranjeZaglavljaVrstePosla (ZaglavljeID, RedniBroj, Naziv, Opis) VALUES ('" +
            zaglavlje + "', 1, 'Dijagnostika', 'Pregled ploče'), ('" + zaglavlje +
            "', 2, 'Zamjena', NULL), ('" + zaglavlje + "', 3, 'Test', 'Ispitivanje <24 h>')");
        testsupport::connOwner().Execute("UPDATE RadneOrganizacije SET Logo = 'logo.png'");
        QDir(program.path()).mkpath("Logo");
        QDir(program.path()).mkpath("Roba");
        // The content is no real image, which is enough because the tests compare HTML text and
        // render nothing. A failed ASSERT here ends SetUp, and the test body is then skipped.
        for (const char* f : {"/Logo/logo.png", "/Roba/popravak.png"}) {
            QFile slika(program.path() + f);
            ASSERT_TRUE(slika.open(QIODevice::WriteOnly));
            slika.write("png");
        }
        stavka(zaglavlje, 1, zaslon, porezNijeUCijeni, 1, 120, 0, 150);
        stavka(zaglavlje, 2, popravak, porezNijeUCijeni, 1.5, 40, 10, 67.5);
        // The print environment outlives a single test, so it is cleared before being filled. The
        // lambda captures this fixture and may be called only while the fixture exists.
        ispis::okruzenjeIspisa() = {};
        ispis::okruzenjeIspisa().PutanjaPrograma = program.path() + "/";
        ispis::okruzenjeIspisa().RadnaOrganizacijaID = [this] { return ro; };
    }

    // The data is read anew on each call, so a test can change rows and call this again to see the
    // effect.
    QString prijemnica(const QString& naziv = "Radni nalozi", int kopije = 1, QString* email = nullptr) {
        return FormirajServisnuPrijemnicu(conn, zaglavlje, naziv, kopije, 1, program.path() + "/", email);
    }

    // The page with the temporary program folder written as {PROGRAM}.
    QString stranica(const QString& tijelo) {
        // The receipt maker returns only the body content, so the page start and the closing tags
        // are put round it to compare a complete document.
        QString s = PocetakStranicePrijemnice(false) + tijelo + "</body>\r\n</html>\r\n";
        return s.replace(program.path(), "{PROGRAM}");
    }

    void usporedi(const QString& html, const char* datoteka) {
        // If the environment variable is unset, the path starts at /sales/servis, and the
        // existence check below reports the path that was tried.
        QFile zlatni(qEnvironmentVariable("WELMO_SOURCE_DIR") + "/sales/servis/tests/golden/" + datoteka);
        // An unreadable golden file counts as empty text, so the comparison fails but the page
        // made is still written out. Files are opened without text translation, so line endings
        // must match as well.
        const QString ocekivano =
            zlatni.open(QIODevice::ReadOnly) ? QString::fromUtf8(zlatni.readAll()) : QString();
        EXPECT_TRUE(zlatni.exists()) << zlatni.fileName().toStdString();
        // A differing page is left in the temporary folder for comparison.
        if (html != ocekivano) {
            QFile stvarno(QDir::temp().filePath(datoteka));
            if (stvarno.open(QIODevice::WriteOnly))
                stvarno.write(html.toUtf8());
        }
        EXPECT_EQ(html.toStdString(), ocekivano.toStdString());
    }
};

TEST_F(Prijemnica, ReceiptPageMatchesTheGoldenPage) {
    QString email;
    usporedi(stranica(prijemnica("Radni nalozi", 1, &email)), "prijemnica.html");
    EXPECT_EQ(email, "ivan@horvat.hr");
}

TEST_F(Prijemnica, TitleSidesAndCustomerBoxFollowTheData) {
    const QString r = prijemnica();
    // By default the customer's box is on the right, at 105mm, and the title stands over the left
    // half. The number comes from order 3 and its year, 2026.
    EXPECT_TRUE(r.contains("top: 32mm; left: 25mm\">Servisna prijemnica: S1 - 3 / 2026</div>"));
    EXPECT_TRUE(r.contains("position: absolute; left: 0mm; top: 40mm; width: 90mm; height: 10mm"));
    EXPECT_TRUE(r.contains("position: absolute; left: 105mm; top: 35mm; width: 90mm; height: 50mm"));
    // Another kind has no title; everything else stays.
    const QString drugi = prijemnica("Servisni nalozi");
    EXPECT_FALSE(drugi.contains("Servisna prijemnica:"));
    EXPECT_TRUE(drugi.contains("<b>Kupac:</b>"));

    // With the customer on the left, the sides swap: the title moves from 25mm to 130mm, the 10mm
    // box from 0 to 105mm, and the customer's box from 105mm to 0. Tops and sizes stay the same.
    testsupport::connOwner().Execute("UPDATE RadneOrganizacije SET ProdajaPrikazKupcaNaRacunuLijevo = 1");
    const QString lijevo = prijemnica();
    EXPECT_TRUE(lijevo.contains("top: 32mm; left: 130mm\">Servisna prijemnica:"));
    EXPECT_TRUE(lijevo.contains("position: absolute; left: 105mm; top: 40mm; width: 90mm; height: 10mm"));
    EXPECT_TRUE(lijevo.contains("position: absolute; left: 0mm; top: 35mm; width: 90mm; height: 50mm"));

    // The box is 40mm high, plus 5mm for a contact line and 5mm for an e-mail line. Person and
    // phone share one line, so either alone gives 45mm, and both with an e-mail give 50mm.
    struct Slucaj {
        const char* telefon;
        const char* kontakt;
        const char* email;
        int visina;
        const char* redak;
    };
    const Slucaj slucajevi[] = {
        {nullptr, nullptr, nullptr, 40, nullptr},
        {nullptr, "Ivan", nullptr, 45, "Kontakt: Ivan<br>"},
        {"091 111 222", nullptr, nullptr, 45, "Kontakt: 091 111 222<br>"},
        {"091 111 222", "Ivan", "ivan@horvat.hr", 50, "Kontakt: Ivan, 091 111 222<br>"},
    };
    // A null pointer becomes an unquoted SQL NULL, so the missing value is a real NULL and not an
    // empty string.
    auto tekst = [](const char* t) { return t ? QString("'%1'").arg(t) : QString("NULL"); };
    for (const Slucaj& c : slucajevi) {
        conn.Execute(QString("UPDATE PoslovniPartneri SET Telefon = %1, KontaktOsoba = %2, EMail = %3")
                         .arg(tekst(c.telefon), tekst(c.kontakt), tekst(c.email)));
        const QString h = prijemnica();
        EXPECT_TRUE(h.contains(QString("top: 35mm; width: 90mm; height: %1mm").arg(c.visina))) << c.visina;
        // With neither person nor phone, the label must vanish too, not just its value.
        EXPECT_EQ(h.contains("Kontakt: "), c.redak != nullptr) << c.visina;
        if (c.redak) {
            EXPECT_TRUE(h.contains(c.redak)) << c.redak;
        }
        EXPECT_EQ(h.contains("E-mail: ivan@horvat.hr"), c.email != nullptr) << c.visina;
    }
}

TEST_F(Prijemnica, CopiesAreNumberedAndSeparatedByPageBreaks) {
    const QString r = prijemnica("Radni nalozi", 3);
    // The ids carry a running number so that they stay unique when several copies share one page;
    // the first copy here has 2.
    const QRegularExpression ids("id=\"(logo|vrstaposla)(\\d+)\"");
    QStringList nadjeno;
    for (auto it = ids.globalMatch(r); it.hasNext();) {
        const auto m = it.next();
        nadjeno << m.captured(1) + m.captured(2);
    }
    EXPECT_EQ(nadjeno.join(' ').toStdString(), "logo2 vrstaposla2 logo3 vrstaposla3 logo4 vrstaposla4");
    // Breaks stand between copies only, so three copies have two and no blank sheet follows the
    // last.
    EXPECT_EQ(r.count("page-break-after: always"), 2);
    EXPECT_EQ(prijemnica("Radni nalozi", 0), "");
    // Without the files the logo falls back to the company's name and the picture cell stays empty.
    QFile::remove(program.path() + "/Logo/logo.png");
    QFile::remove(program.path() + "/Roba/popravak.png");
    const QString bez = prijemnica();
    EXPECT_FALSE(bez.contains("<img"));
    EXPECT_TRUE(bez.contains("Servis d.o.o.<br><span style=\"font-size: 4.5mm\"></span>"));
}

TEST_F(Prijemnica, CapitalAndWorkKindLinesOnlyWhenThere) {
    const QString r = prijemnica();
    EXPECT_TRUE(r.contains("Temeljni kapital: 2.500,00 EUR<br>"));
    EXPECT_FALSE(r.contains("HRK"));
    EXPECT_TRUE(r.contains("Dijagnostika: "));
    // A work-kind line without text is left out entirely, its name included.
    EXPECT_FALSE(r.contains("Zamjena: "));
    EXPECT_TRUE(r.contains("Ispitivanje &lt;24 h&gt;"));
    // A capital of zero drops its line. The order keeps its VrstaPoslaID here, so the missing
    // heading shows that it depends on the lines and not on that id.
    testsupport::connOwner().Execute("UPDATE RadneOrganizacije SET TemeljniKapitalEUR = 0");
    conn.Execute("DELETE FROM FakturiranjeZaglavljaVrstePosla");
    const QString bez = prijemnica();
    EXPECT_FALSE(bez.contains("Temeljni kapital"));
    EXPECT_FALSE(bez.contains("Vrsta posla:"));
    EXPECT_TRUE(bez.contains("<b>Opis naloga:</b>"));
}

TEST_F(Prijemnica, WorkOrderPreviewPrintsTheOrderWithItsPricesAndCurrency) {
    QString s = FormirajPregledRadnogNaloga(conn, zaglavlje, true, false);
    // The preview is already a whole page, so it is compared without stranica(). The replace
    // changes s itself, and the checks below see the placeholder.
    usporedi(s.replace(program.path(), "{PROGRAM}"), "pregled-radnog-naloga.html");
    EXPECT_TRUE(s.contains("tr {page-break-inside: avoid; page-break-after: auto; }"));
    // The variants differ only in the prices with VAT and the currency code.
    const QString bezPDV = FormirajPregledRadnogNaloga(conn, zaglavlje, false, false);
    const QString uValuti = FormirajPregledRadnogNaloga(conn, zaglavlje, true, true);
    EXPECT_NE(bezPDV, s);
    EXPECT_NE(uValuti, s);
    EXPECT_TRUE(s.contains("EUR"));
    // An order id that is not found gives an empty string and no exception.
    EXPECT_EQ(FormirajPregledRadnogNaloga(conn, "{00000000-0000-0000-0000-000000000001}", true, false), "");
}

} // namespace
} // namespace sales::servis::test
