#include "platform/excel/WorkbookWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace excel {

namespace {

constexpr int kNemaPrograma = 3, kNemaLista = 4;

// The Python that carries LibreOffice's bridge: the one shipped beside the program, else the
// system's.
QString python(const QString& soffice) {
    const QString uz = QFileInfo(QFileInfo(soffice).canonicalFilePath()).absolutePath() + "/python";
    if (QFileInfo(uz).isExecutable())
        return uz;
    if (QFileInfo(QStringLiteral("/usr/bin/python3")).isExecutable())
        return QStringLiteral("/usr/bin/python3");
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

[[noreturn]] void neuspjeh(const QString& razlog) {
    throw std::runtime_error(razlog.toStdString());
}

} // namespace

QString spreadsheetProgram() {
    for (const char* ime : {"soffice", "libreoffice"}) {
        const QString p = QStandardPaths::findExecutable(QString::fromLatin1(ime));
        if (!p.isEmpty())
            return p;
    }
    return {};
}

void writeCellTexts(const QString& path, const QString& sheet, const std::vector<CellText>& cells) {
    const QString soffice = spreadsheetProgram();
    const QString py = soffice.isEmpty() ? QString() : python(soffice);
    if (soffice.isEmpty() || py.isEmpty())
        throw ESpreadsheetMissing();
    if (!QFileInfo(path).isFile())
        neuspjeh(QStringLiteral("Datoteka ") + path + QStringLiteral(" ne postoji."));
    QTemporaryDir mapa;
    if (!mapa.isValid())
        neuspjeh(QStringLiteral("Privremena mapa nije stvorena: ") + mapa.errorString());
    const QString skripta = mapa.filePath(QStringLiteral("upis_celija.py"));
    if (!QFile::copy(QStringLiteral(":/excel/upis_celija.py"), skripta))
        neuspjeh(QStringLiteral("Skripta upisa nije pripremljena."));
    QJsonArray celije;
    for (const CellText& c : cells)
        celije.append(QJsonArray{c.address, c.text});
    const QJsonObject zadatak{{"soffice", soffice},
                              {"file", QFileInfo(path).absoluteFilePath()},
                              {"sheet", sheet},
                              {"cells", celije}};
    QFile json(mapa.filePath(QStringLiteral("zadatak.json")));
    if (!json.open(QIODevice::WriteOnly) || json.write(QJsonDocument(zadatak).toJson()) < 0 || !json.flush())
        neuspjeh(QStringLiteral("Podaci za upis nisu zapisani: ") + json.errorString());
    json.close();
    QProcess p;
    p.setProgram(py);
    p.setArguments({skripta, json.fileName()});
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start();
    if (!p.waitForStarted())
        throw ESpreadsheetMissing();
    if (!p.waitForFinished(300000)) {
        p.kill();
        p.waitForFinished();
        neuspjeh(QStringLiteral("Upis u radnu knjigu nije dovršen u predviđenom vremenu."));
    }
    if (p.exitStatus() != QProcess::NormalExit)
        neuspjeh(QStringLiteral("Upis u radnu knjigu je prekinut."));
    const int kod = p.exitCode();
    if (kod == 0)
        return;
    if (kod == kNemaPrograma)
        throw ESpreadsheetMissing();
    if (kod == kNemaLista)
        neuspjeh(QStringLiteral("Radna knjiga nema list \"") + sheet + QStringLiteral("\"."));
    const QString razlog = QString::fromUtf8(p.readAllStandardError()).trimmed();
    neuspjeh(QStringLiteral("Upis u radnu knjigu nije uspio") +
             (razlog.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + razlog));
}

} // namespace excel
