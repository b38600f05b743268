/*
 * Checks XML files in two ways: against an XSD inside the process with libxml2, and against
 * compiled Schematron rules by running Saxon in Java and reading the report it writes. Both hand
 * their findings back as text, with an empty result meaning the file passed.
 */
#include "testsupport/ShemaXML.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cstdarg>
#include <cstdio>
#include <libxml/xmlschemas.h>

namespace testsupport {

namespace {

// Collects libxml2's messages into a text.
void skupiGresku(void* ctx, const char* fmt, ...) {
    // libxml2 may deliver one message in several pieces, so each is appended; a piece over 1023
    // bytes is cut.
    va_list args;
    va_start(args, fmt);
    char buf[1024];
    vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    *static_cast<QString*>(ctx) += QString::fromUtf8(buf);
}

} // namespace

QString greskeSheme(const QString& datoteka, const QString& shema) {
    QString greske;
    xmlSchemaParserCtxtPtr pc = xmlSchemaNewParserCtxt(QFile::encodeName(shema).constData());
    // Set before parsing, so that faults in the schema itself are collected as well.
    xmlSchemaSetParserErrors(pc, skupiGresku, skupiGresku, &greske);
    xmlSchemaPtr s = xmlSchemaParse(pc);
    xmlSchemaFreeParserCtxt(pc);
    if (!s)
        return "schema not parsed: " + greske;
    xmlSchemaValidCtxtPtr vc = xmlSchemaNewValidCtxt(s);
    xmlSchemaSetValidErrors(vc, skupiGresku, skupiGresku, &greske);
    const int r = xmlSchemaValidateFile(vc, QFile::encodeName(datoteka).constData(), 0);
    // The validation context refers to the schema and is freed before it.
    xmlSchemaFreeValidCtxt(vc);
    xmlSchemaFree(s);
    // Zero means valid, a positive number is libxml2's error code and a negative one an internal
    // failure; the number keeps the text from being empty even when no message came.
    return r == 0 ? QString() : greske + " (" + QString::number(r) + ")";
}

QStringList pogreskePravila(const QString& datoteka, const QString& xslt) {
    QTemporaryDir dir;
    const QString izlaz = dir.filePath("svrl.xml");
    QProcess x;
    // Merged, so that what Saxon writes to its error output is part of the text returned on
    // failure.
    x.setProcessChannelMode(QProcess::MergedChannels);
    // A run of a few seconds gains nothing from the optimizing compiler.
    x.start("java", {"-XX:TieredStopAtLevel=1", "-jar", "/usr/share/java/Saxon-HE.jar", "-s:" + datoteka,
                     "-xsl:" + xslt, "-o:" + izlaz});
    // Also false when java cannot be started; the limit is five minutes.
    if (!x.waitForFinished(300000) || x.exitCode() != 0)
        return {"Saxon: " + QString::fromUtf8(x.readAll())};
    QFile svrl(izlaz);
    if (!svrl.open(QIODevice::ReadOnly))
        return {"no report"};
    QStringList pogreske;
    QXmlStreamReader xr(&svrl);
    while (!xr.atEnd()) {
        xr.readNext();
        // An assert without a flag counts as failed.
        if (!xr.isStartElement() || xr.name() != QLatin1String("failed-assert") ||
            xr.attributes().value(QLatin1String("flag")) == QLatin1String("warning"))
            continue;
        const QString id = xr.attributes().value(QLatin1String("id")).toString();
        QString tekst;
        // Gathers the text of nested elements up to the assert's own end tag; atEnd stops the loop
        // on a report that breaks off.
        while (!(xr.isEndElement() && xr.name() == QLatin1String("failed-assert")) && !xr.atEnd()) {
            xr.readNext();
            if (xr.isCharacters())
                tekst += xr.text();
        }
        pogreske << id + ": " + tekst.simplified();
    }
    return pogreske;
}

} // namespace testsupport
