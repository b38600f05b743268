#include "testsupport/ShemaXML.h"

#include <QFile>

#include <cstdarg>
#include <cstdio>
#include <libxml/xmlschemas.h>

namespace testsupport {

namespace {

// Collects libxml2's messages into a text.
void skupiGresku(void* ctx, const char* fmt, ...) {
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
    xmlSchemaSetParserErrors(pc, skupiGresku, skupiGresku, &greske);
    xmlSchemaPtr s = xmlSchemaParse(pc);
    xmlSchemaFreeParserCtxt(pc);
    if (!s)
        return "schema not parsed: " + greske;
    xmlSchemaValidCtxtPtr vc = xmlSchemaNewValidCtxt(s);
    xmlSchemaSetValidErrors(vc, skupiGresku, skupiGresku, &greske);
    const int r = xmlSchemaValidateFile(vc, QFile::encodeName(datoteka).constData(), 0);
    xmlSchemaFreeValidCtxt(vc);
    xmlSchemaFree(s);
    return r == 0 ? QString() : greske + " (" + QString::number(r) + ")";
}

} // namespace testsupport
