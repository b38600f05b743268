// The representative e-invoices against their golden files, the UBL 2.1 schema with the
// Croatian extension (xmllint) and the EN 16931 and HR CIUS rule sets (Saxon-HE).

#include "einvoice/tests/PrimjeriERacuna.h"
#include "einvoice/zapis/PisacERacuna.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace einvoice;
using namespace einvoice::test;
using namespace einvoice::zapis;

namespace {

// An absolute path under the source tree. With WELMO_SOURCE_DIR unset the path starts at the root
// directory, so both tests need that variable.
QString izvor(const QString& put) {
    return qEnvironmentVariable("WELMO_SOURCE_DIR") + QLatin1Char('/') + put;
}

// Runs a tool to its end and returns its standard output and error merged, so a failed check can
// print whatever the tool complained about. izlaz becomes -1 when there is no usable exit code, so
// callers need only compare it with 0.
QString pokreni(const QString& program, const QStringList& argumenti, int& izlaz) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, argumenti);
    // False after five minutes, but also when the program could not be started, so a missing
    // xmllint or java ends here too.
    if (!p.waitForFinished(300000)) {
        izlaz = -1;
        return QStringLiteral("nije završio: ") + program;
    }
    // exitCode() means something only after a normal exit; a crash must not read as 0.
    izlaz = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAll());
}

// The failed assertions of an SVRL report that are not warnings: "id: text" each.
QStringList pogreskeSvrl(const QString& datoteka) {
    QFile f(datoteka);
    // An unreadable report counts as an error, since an empty list would pass for a valid invoice.
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("nema izvještaja ") + datoteka};
    QStringList pogreske;
    QXmlStreamReader x(&f);
    while (!x.atEnd()) {
        x.readNext();
        // name() is the local name, so the namespace prefix used in the report does not matter.
        if (!x.isStartElement() || x.name() != QLatin1String("failed-assert"))
            continue;
        // An assertion without a flag gives an empty value here and is therefore kept as an error.
        if (x.attributes().value(QLatin1String("flag")) == QLatin1String("warning"))
            continue;
        const QString id = x.attributes().value(QLatin1String("id")).toString();
        QString tekst;
        // Gathers the text of nested elements up to the closing tag; atEnd() ends the loop on a
        // truncated report as well.
        while (!(x.isEndElement() && x.name() == QLatin1String("failed-assert")) && !x.atEnd()) {
            x.readNext();
            if (x.isCharacters())
                tekst += x.text();
        }
        pogreske << id + QStringLiteral(": ") + tekst.simplified();
    }
    // A parse error also ends the outer loop, so without this line a broken report would pass on
    // the part read so far.
    if (x.hasError())
        pogreske << QStringLiteral("neispravan izvještaj: ") + x.errorString();
    return pogreske;
}

TEST(ERacunDokumenti, MatchTheirGoldenFiles) {
    for (const PrimjerERacuna& p : ReprezentativniRacuni()) {
        SCOPED_TRACE(p.naziv);
        const RezultatERacuna rez = NapraviERacun(p.racun);
        ASSERT_TRUE(rez.uspjeh()) << rez.greska.toStdString();
        QFile f(izvor(QStringLiteral("einvoice/tests/golden/%1.xml").arg(QLatin1String(p.naziv))));
        // Being set is enough, whatever the value: the golden files are rewritten and nothing is
        // compared, so such a run proves nothing about the content.
        if (qEnvironmentVariableIsSet("WELMO_UPDATE_GOLDEN")) {
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(rez.xml);
            continue;
        }
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        EXPECT_EQ(QString::fromUtf8(f.readAll()).toStdString(), QString::fromUtf8(rez.xml).toStdString());
    }
}

TEST(ERacunDokumenti, PassTheSchemaAndBothRuleSets) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The invoices get a folder of their own because Saxon is handed the whole folder as its
    // source; the reports go to sibling folders.
    QDir(dir.path()).mkpath(QStringLiteral("dokumenti"));
    const QList<PrimjerERacuna> primjeri = ReprezentativniRacuni();
    for (const PrimjerERacuna& p : primjeri) {
        const RezultatERacuna rez = NapraviERacun(p.racun);
        ASSERT_TRUE(rez.uspjeh()) << p.naziv << ": " << rez.greska.toStdString();
        const QString put = dir.filePath(QStringLiteral("dokumenti/%1.xml").arg(QLatin1String(p.naziv)));
        QFile f(put);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(rez.xml);
        // Flushes the buffered text to disk before another process reads the file.
        f.close();
        // Credit notes have a different root element in UBL, hence a schema of their own.
        const QString shema =
            izvor(p.racun.odobrenje ? QStringLiteral("xsd/ubl-2.1-hr/maindoc/UBL-CreditNote-2.1.xsd")
                                    : QStringLiteral("xsd/ubl-2.1-hr/maindoc/UBL-Invoice-2.1.xsd"));
        int izlaz = 0;
        const QString ispis = pokreni(QStringLiteral("xmllint"), {"--noout", "--schema", shema, put}, izlaz);
        EXPECT_EQ(izlaz, 0) << p.naziv << ":\n" << ispis.toStdString();
    }
    // One Saxon run per rule set over the whole folder: the stylesheet is compiled once. The run
    // is too short to gain from the optimizing compiler, which would only burn processor time.
    const struct {
        const char* mapa;
        const char* xslt;
    } pravila[] = {{"en16931", "xsd/en16931-ubl/EN16931-UBL-validation.xslt"},
                   {"hr-cius", "xsd/hr-cius/HR-CIUS-EXT-EN16931-UBL.xslt"}};
    for (const auto& pr : pravila) {
        QDir(dir.path()).mkpath(QLatin1String(pr.mapa));
        int izlaz = 0;
        const QString ispis =
            pokreni(QStringLiteral("java"),
                    {"-XX:TieredStopAtLevel=1", "-jar", "/usr/share/java/Saxon-HE.jar",
                     "-s:" + dir.filePath(QStringLiteral("dokumenti")),
                     "-xsl:" + izvor(QLatin1String(pr.xslt)), "-o:" + dir.filePath(QLatin1String(pr.mapa))},
                    izlaz);
        // Exit code 0 tells only that the transformation ran; broken rules stand in the reports,
        // which are not worth reading when it failed.
        ASSERT_EQ(izlaz, 0) << pr.mapa << ":\n" << ispis.toStdString();
        for (const PrimjerERacuna& p : primjeri) {
            // Each report bears the file name of its invoice, inside the folder of the rule set.
            const QStringList pogreske = pogreskeSvrl(dir.filePath(
                QStringLiteral("%1/%2.xml").arg(QLatin1String(pr.mapa), QLatin1String(p.naziv))));
            EXPECT_TRUE(pogreske.isEmpty()) << pr.mapa << " / " << p.naziv << ":\n"
                                            << pogreske.join(QLatin1Char('\n')).toStdString();
        }
    }
}

} // namespace
