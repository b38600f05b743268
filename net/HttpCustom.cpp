/*
 * Resolves a relative CA path against the program folder and hands the result, empty when nothing
 * is configured, to the platform client as its default.
 */
#include "net/HttpCustom.h"

#include "shell/CommonRights.h"
#include "shell/PostavkeIni.h"

#include <QDir>

namespace net {

TCustomIdHTTP::TCustomIdHTTP(QObject*) {}

void PostaviCADatoteku() {
    QString ca = shell::citajPostavku(QStringLiteral("TLS/CAFile")).toString().trimmed();
    if (!ca.isEmpty() && QDir::isRelativePath(ca))
        ca = QDir(shell::PutanjaPrograma()).filePath(ca);
    netio::HttpClient::setDefaultCaFile(ca);
}

} // namespace net
