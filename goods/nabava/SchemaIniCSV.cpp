/*
 * Brings the schema.ini of a folder into line with the CSV files named by the caller, editing it
 * as a list of text lines so that foreign content keeps its place. Lines are read in, each file's
 * section is found or appended, and the required keys are checked inside it one after another.
 * Differences go to memo as they are met, while the disk is written once at the end and only if
 * something changed.
 */
#include "goods/nabava/SchemaIniCSV.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace goods::nabava {

namespace {

struct KljucSchemaIni {
    const char* kljuc;
    const char* vrijednost;
    const char* poruka;
};

// The keys every CSV file's section must hold, with the report of a value that said otherwise.
const KljucSchemaIni kKljuceviSchemaIni[] = {
    {"ColNameHeader", "True", ": ColNameHeader nije True - promjena "},
    {"Format", "Delimited(;)", ": Format nije Delimited(;) - promjena "},
    {"MaxScanRows", "0", ": MaxScanRows nije 0 - promjena "},
};

// "[name]" of a line, or empty.
QString sekcija(const QString& redak) {
    // An empty result means "not a section line", so a bare "[]" is treated as ordinary content.
    const QString t = redak.trimmed();
    return t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')) ? t.mid(1, t.size() - 2).trimmed()
                                                                          : QString();
}

} // namespace

void UskladiSchemaIni(const QString& mapa, const QStringList& datoteke,
                      const std::function<void(const QString&)>& memo) {
    const QString putanja = QDir(mapa).filePath(QStringLiteral("schema.ini"));
    QStringList redovi;
    QFile f(putanja);
    if (!f.exists())
        memo(QStringLiteral("* Nije moguće pronaći schema.ini ( u ") + mapa + QLatin1Char(')'));
    else if (f.open(QIODevice::ReadOnly)) {
        redovi = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        f.close();
        for (QString& r : redovi)
            r.remove(QLatin1Char('\r'));
        // Trailing blank lines are dropped so that a new section can be appended after exactly
        // one; the final line end is put back on writing.
        while (!redovi.isEmpty() && redovi.last().isEmpty())
            redovi.removeLast();
    }
    // A missing file counts as a change by itself, so it is created even when datoteke is empty.
    bool promijenjeno = !f.exists();
    for (const QString& datoteka : datoteke) {
        // The section of the file: its name compared as the text engine does, without case.
        qsizetype pocetak = -1;
        // Searched afresh for each file, since earlier insertions shift the lines. Of two sections
        // with the same name the first one is used.
        for (qsizetype i = 0; i < redovi.size(); ++i)
            if (sekcija(redovi[i]).compare(datoteka, Qt::CaseInsensitive) == 0) {
                pocetak = i;
                break;
            }
        if (pocetak < 0) {
            if (!redovi.isEmpty() && !redovi.last().trimmed().isEmpty())
                redovi << QString();
            redovi << QLatin1Char('[') + datoteka + QLatin1Char(']');
            pocetak = redovi.size() - 1;
        }
        // kraj is one past the section's last line: the next section's header, or the end of the
        // list.
        qsizetype kraj = pocetak + 1;
        while (kraj < redovi.size() && sekcija(redovi[kraj]).isEmpty())
            ++kraj;
        for (const KljucSchemaIni& k : kKljuceviSchemaIni) {
            const QString kljuc = QLatin1String(k.kljuc), vrijednost = QLatin1String(k.vrijednost);
            qsizetype red = -1;
            for (qsizetype i = pocetak + 1; i < kraj; ++i) {
                const qsizetype jednako = redovi[i].indexOf(QLatin1Char('='));
                if (jednako > 0 &&
                    redovi[i].left(jednako).trimmed().compare(kljuc, Qt::CaseInsensitive) == 0) {
                    red = i;
                    break;
                }
            }
            // The key is matched without case but its value exactly, so "true" is reported and
            // rewritten as "True". A missing key gives the same report as a wrong value.
            if (red >= 0) {
                const qsizetype jednako = redovi[red].indexOf(QLatin1Char('='));
                if (redovi[red].mid(jednako + 1).trimmed() == vrijednost)
                    continue;
            }
            memo(QLatin1Char('*') + datoteka + QLatin1String(k.poruka));
            if (red >= 0)
                redovi[red] = kljuc + QLatin1Char('=') + vrijednost;
            else {
                // After the section's last key, before the blank lines that end it.
                qsizetype gdje = kraj;
                while (gdje > pocetak + 1 && redovi[gdje - 1].trimmed().isEmpty())
                    --gdje;
                redovi.insert(gdje, kljuc + QLatin1Char('=') + vrijednost);
                // The insertion pushed the section's end down, and the next key must search the
                // longer range. With the header at 0, a key at 1, a blank at 2 and the next
                // section at 3, the new key goes in at 2 and kraj moves from 3 to 4.
                ++kraj;
            }
            promijenjeno = true;
        }
    }
    if (promijenjeno) {
        QFile w(putanja);
        if (!w.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error(QStringLiteral("Datoteku %1 nije moguće upisati: %2")
                                         .arg(putanja, w.errorString())
                                         .toStdString());
        // The whole file is rewritten, so all its lines end in CR LF afterwards, whatever they
        // ended in before.
        w.write((redovi.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    }
    memo(QStringLiteral("- schema.ini .. OK"));
}

} // namespace goods::nabava
