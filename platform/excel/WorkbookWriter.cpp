#include "platform/excel/WorkbookWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>
#include <unistd.h>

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

// Runs the script on a copy of the workbook with the task (the file, program and profile added)
// and puts the saved copy in the workbook's place.
void pokreniUpis(const QString& path, QJsonObject zadatak, int timeoutMs) {
    const QString soffice = spreadsheetProgram();
    const QString py = soffice.isEmpty() ? QString() : python(soffice);
    if (soffice.isEmpty() || py.isEmpty())
        throw ESpreadsheetMissing();
    if (!QFileInfo(path).isFile())
        neuspjeh(QStringLiteral("Datoteka ") + path + QStringLiteral(" ne postoji."));
    if (!QFileInfo(path).isWritable())
        neuspjeh(QStringLiteral("Datoteka ") + path + QStringLiteral(" je samo za čitanje."));
    // LibreOffice works on a copy in a folder of its own, with its profile there too: the user's
    // workbook is replaced only by a whole saved copy, and nothing (profile, lock file) is left
    // behind when the run fails or is stopped.
    QTemporaryDir mapa;
    if (!mapa.isValid())
        neuspjeh(QStringLiteral("Privremena mapa nije stvorena: ") + mapa.errorString());
    const QString skripta = mapa.filePath(QStringLiteral("upis_celija.py"));
    if (!QFile::copy(QStringLiteral(":/excel/upis_celija.py"), skripta))
        neuspjeh(QStringLiteral("Skripta upisa nije pripremljena."));
    QDir(mapa.path()).mkdir(QStringLiteral("knjiga"));
    const QString kopija = mapa.filePath(QStringLiteral("knjiga/") + QFileInfo(path).fileName());
    if (!QFile::copy(path, kopija))
        neuspjeh(QStringLiteral("Datoteka ") + path + QStringLiteral(" nije pročitana."));
    QFile(kopija).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    zadatak.insert("soffice", soffice);
    zadatak.insert("file", kopija);
    zadatak.insert("profile", mapa.filePath(QStringLiteral("profil")));
    QFile json(mapa.filePath(QStringLiteral("zadatak.json")));
    if (!json.open(QIODevice::WriteOnly) || json.write(QJsonDocument(zadatak).toJson()) < 0 || !json.flush())
        neuspjeh(QStringLiteral("Podaci za upis nisu zapisani: ") + json.errorString());
    json.close();
    QProcess p;
    p.setProgram(py);
    p.setArguments({skripta, json.fileName()});
    p.setProcessChannelMode(QProcess::SeparateChannels);
    // A group of its own, so that a run stopped for taking too long takes LibreOffice with it.
    p.setChildProcessModifier([] { ::setsid(); });
    p.start();
    if (!p.waitForStarted())
        throw ESpreadsheetMissing();
    if (!p.waitForFinished(timeoutMs)) {
        ::kill(-static_cast<pid_t>(p.processId()), SIGKILL);
        p.kill();
        p.waitForFinished();
        neuspjeh(QStringLiteral("Upis u radnu knjigu nije dovršen u predviđenom vremenu."));
    }
    if (p.exitStatus() != QProcess::NormalExit)
        neuspjeh(QStringLiteral("Upis u radnu knjigu je prekinut."));
    const int kod = p.exitCode();
    if (kod == 0) {
        QFile gotova(kopija);
        QSaveFile cilj(path);
        if (!gotova.open(QIODevice::ReadOnly) || !cilj.open(QIODevice::WriteOnly) ||
            cilj.write(gotova.readAll()) < 0 || !cilj.commit())
            neuspjeh(QStringLiteral("Radna knjiga nije spremljena: ") + cilj.errorString());
        return;
    }
    if (kod == kNemaPrograma)
        throw ESpreadsheetMissing();
    const QString razlog = QString::fromUtf8(p.readAllStandardError()).trimmed();
    if (kod == kNemaLista)
        neuspjeh(QStringLiteral("Radna knjiga nema list \"") + razlog + QStringLiteral("\"."));
    neuspjeh(QStringLiteral("Upis u radnu knjigu nije uspio") +
             (razlog.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + razlog));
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

void writeCellTexts(const QString& path, const QString& sheet, const std::vector<CellText>& cells,
                    int timeoutMs) {
    QJsonArray celije;
    for (const CellText& c : cells)
        celije.append(QJsonArray{c.address, c.text});
    pokreniUpis(path, QJsonObject{{"sheet", sheet}, {"cells", celije}}, timeoutMs);
}

void writeSheetCells(const QString& path, const std::vector<SheetCellValue>& cells, int timeoutMs) {
    QJsonArray vrijednosti;
    for (const SheetCellValue& c : cells)
        vrijednosti.append(QJsonArray{c.sheet, c.address, c.text,
                                      c.number ? QJsonValue(*c.number) : QJsonValue(QJsonValue::Null)});
    pokreniUpis(path, QJsonObject{{"values", vrijednosti}}, timeoutMs);
}

} // namespace excel
