// The invoice page rendered to PDF by the report viewer's browser engine, read back with
// pdftotext as a customer would read it. With WELMO_ISPIS_SNIMKA set to a PNG path, the
// first page is also written there (pdftoppm), as the picture of the documentation.
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/HtmlToPdf.h"
#include "sales/ispis/tests/PrimjerRacuna.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace {

QString pokreni(const QString& program, const QStringList& argumenti) {
    QProcess p;
    p.start(program, argumenti);
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

class IspisRacunaPdf : public sales::ispis::test::PrimjerRacuna {};

TEST_F(IspisRacunaPdf, ThePdfShowsTheTotalsAndTheVatRecapitulation) {
    using namespace sales::ispis;
    const QString stranica = PocetakStraniceDokumenta(conn, false) +
                             FormirajDokumentFakturiranja(conn, parametri()) + KrajStraniceDokumenta();
    const QString html = program.path() + "/racun.html";
    QFile f(html);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(framework::izvjestaj::toCp1250(stranica));
    f.close();
    const QString pdf = program.path() + "/racun.pdf";
    QString greska;
    ASSERT_TRUE(framework::izvjestaj::renderFileToPdf(html, pdf, false, 10.0, &greska))
        << greska.toStdString();

    const QString tekst = pokreni("pdftotext", {"-layout", pdf, "-"});
    // Each line as the reader sees it: label and amount on one line.
    const char* redovi[] = {
        R"(Račun: 7-POS1-1)",
        R"(Stolica\s+kom\s+25 %\s+2,000\s+100,00\s+200,00\s+10 %\s+20,00\s+180,00)",
        R"(UKUPNO:\s+5,000\s+269,99\s+20,00\s+249,99)",
        R"(Popust 1:\s+10,00%\s+25,00)",
        R"(Popust 2:\s+5,00%\s+11,25)",
        R"(Ukupni popust:\s+56,25)",
        R"(Osnovica za porez na dodanu vrijednost po stopi 25%:\s+205,20)",
        R"(Porez na dodanu vrijednost po stopi 25%:\s+51,30)",
        R"(Osnovica za porez na dodanu vrijednost po stopi 5%:\s+8,54)",
        R"(Porez na dodanu vrijednost po stopi 5%:\s+0,43)",
        R"(Ukupno za platiti:\s+EUR:\s+265,47)",
        R"(JIR: 0f1e2d3c-4b5a-6978-8695-a4b3c2d1e0f9)",
    };
    for (const char* r : redovi)
        EXPECT_TRUE(QRegularExpression(QString::fromUtf8(r)).match(tekst).hasMatch()) << r << "\n"
                                                                                      << tekst.toStdString();

    const QString snimka = qEnvironmentVariable("WELMO_ISPIS_SNIMKA");
    if (!snimka.isEmpty()) {
        QString stem = snimka;
        stem.chop(4); // ".png"
        pokreni("pdftoppm", {"-png", "-r", "90", "-singlefile", "-f", "1", pdf, stem});
        EXPECT_TRUE(QFile::exists(snimka));
        pokreni("pdftoppm", {"-png", "-r", "90", "-singlefile", "-f", "2", "-l", "2", pdf, stem + "-2"});
    }
}

} // namespace
