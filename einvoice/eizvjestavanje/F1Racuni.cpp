/*
 * Reads F1 receipts from CSV files into a temporary PostgreSQL table and marks those found in the
 * ledger. The table gets its name first, is then created, filled by the import and updated by the
 * status check, and these steps turn the name into SQL through SqlTablicaF1. They must share one
 * connection, because a temporary table is visible only in the session that created it. The import
 * collects its problems as text for the caller to show, while a failed table creation shows its
 * own message.
 */
#include "einvoice/eizvjestavanje/F1Racuni.h"

#include "framework/Poruke.h"
#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUuid>

#include <cmath>

namespace einvoice::eizvjestavanje {

namespace {

// The file's text by its byte-order mark; without one the Windows code page of Croatian.
QString tekstDatotekeF1(const QByteArray& b) {
    // The mark is cut off after it has chosen the encoding, otherwise it would remain as an
    // invisible character at the start of the first line.
    if (b.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(b.mid(3));
    if (b.startsWith("\xFF\xFE") || b.startsWith("\xFE\xFF")) {
        QStringDecoder d(b.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return d(b.mid(2));
    }
    // The decoder is invalid where Qt has no support for this code page. Latin-1 then still gives
    // text, but letters such as "š" come out differently.
    QStringDecoder d("windows-1250");
    return d.isValid() ? QString(d(b)) : QString::fromLatin1(b);
}

// Empty text gives a null value, stored as NULL. Text that fits none of the formats throws, and
// the import then leaves out the lines of the whole file.
QVariant datumF1(const QString& t) {
    if (t.isEmpty())
        return {};
    // A format must fit the whole text, so the order from longer to shorter loses no time part.
    // "5.3.2024. 14:07" fails the first two formats and fits the third; "5.3.2024." has no time
    // and becomes midnight of that day.
    for (const char* oblik :
         {"d.M.yyyy. H:mm:ss", "d.M.yyyy H:mm:ss", "d.M.yyyy. H:mm", "d.M.yyyy H:mm", "d.M.yyyy.", "d.M.yyyy",
          "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd"}) {
        const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(oblik));
        if (d.isValid())
            return d;
    }
    throw std::invalid_argument(("'" + t + "' is not a valid date and time").toStdString());
}

} // namespace

// In SQL, joining text with NULL gives NULL, so one missing part would make the whole receipt
// number NULL. With coalesce, number 12 and premises PP1 without a device still give "12/PP1/".
QString DioBrojaF1(const QString& stupac) {
    return QStringLiteral("coalesce(trim(%1), '')").arg(stupac);
}

// The new GUID keeps lists opened side by side on one connection apart. With an empty tablica the
// SQL name has 47 characters, which leaves 16 for tablica under PostgreSQL's limit of 63 bytes.
QString NazivTempTabliceF1(const QString& tablica) {
    return QStringLiteral("#_xTempF1Racuni") + tablica + QStringLiteral("_") +
           QUuid::createUuid().toString(QUuid::Id128).toUpper();
}

// The pg_temp prefix ties the name to the session's own temporary tables. Without it, the DROP and
// INSERT statements built here could reach a permanent table of the same name.
QString SqlTablicaF1(const QString& naziv) {
    return QStringLiteral("pg_temp.") +
           framework::Identifikator(naziv.mid(naziv.startsWith(QLatin1Char('#')) ? 1 : 0));
}

bool KreirajTempTablicuF1Racuna(ado::TADOConnection& veza, const QString& naziv) {
    try {
        const QString t = SqlTablicaF1(naziv);
        // A second call with the same name thus starts again from an empty list instead of failing
        // because the table exists.
        veza.Execute(QStringLiteral("DROP TABLE IF EXISTS ") + t);
        // Apart from the ID the columns accept NULL, which the import relies on: an empty or
        // absent field of a receipt is stored as NULL, not as zero or empty text.
        veza.Execute(QStringLiteral(
                         "CREATE TEMP TABLE %1 (ID uuid PRIMARY KEY, StatusKnjizeno kwbit NULL,"
                         " BrojRacuna citext, OznakaPoslovnogProstora citext, OznakaNaplatnogUredaja citext,"
                         " JIR citext, OIBPrimateljaRacuna citext, DatumIzdavanjaRacuna timestamp,"
                         " DatumFiskalizacije timestamp, Osnovica0 float, Porez0 float, Osnovica5 float,"
                         " Porez5 float, Osnovica13 float, Porez13 float, Osnovica25 float, Porez25 float,"
                         " UkupniIznosRacuna float, NazivDatoteke citext)")
                         .arg(t));
        return true;
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Neuspjelo formiranje tablice ") + naziv +
                               QStringLiteral(".\r\n") + QString::fromUtf8(e.what()));
        return false;
    }
}

// A quote switches the quoted state and is itself dropped, and a semicolon separates fields only
// outside quotes. The line "A;B";5 therefore gives two fields, A;B and 5.
QStringList PoljaRetkaF1(const QString& redak) {
    QStringList r;
    QString polje;
    bool navodnici = false;
    for (const QChar z : redak) {
        if (z == QLatin1Char('"'))
            navodnici = !navodnici;
        else if (z == QLatin1Char(';') && !navodnici) {
            r << polje;
            polje.clear();
        } else
            polje += z;
    }
    // The last field has no semicolon after it and must be added here. An empty line thus gives
    // one empty field, and a line ending in a semicolon gets an empty last field.
    r << polje;
    // A zero-width space does not count as white space for trimmed, so it is removed separately.
    // The second trim takes the blanks that stood behind it.
    for (QString& p : r)
        p = p.trimmed().remove(QChar(0x200B)).trimmed();
    return r;
}

// Text without a comma has its points turned into commas, since the Croatian locale reads the
// comma as the decimal separator. "12.50" becomes "12,50" and gives 12.5, and "1.234" gives 1.234,
// not a thousand. "1.234,50" keeps its point and is refused. A refused text returns 0.0, so a
// caller that must tell it from a real zero has to pass ok.
double IznosF1(const QString& tekst, bool* ok) {
    QString t = tekst;
    if (!t.contains(QLatin1Char(',')))
        t.replace(QLatin1Char('.'), QLatin1Char(','));
    bool u = false;
    const double v = QLocale(QLocale::Croatian).toDouble(t, &u);
    // Thousands separators are not accepted, nor "nan" and "inf", which are no amount.
    if (t.contains(QLatin1Char('.')) || !std::isfinite(v))
        u = false;
    if (ok)
        *ok = u;
    return u ? v : 0.0;
}

// Files are handled one after another and their results add up in one outcome. A path that is no
// file ends the run, while an unreadable file, one of another entity or one with a bad line is
// left out and the next one follows. Files imported before that stay in the list.
IshodUvozaF1 UveziF1Datoteke(ado::TADOConnection& veza, const QString& tablica, const QString& oibSubjekta,
                             const QStringList& putanje) {
    IshodUvozaF1 ishod;
    const QString t = SqlTablicaF1(tablica);
    const QString oib = oibSubjekta.trimmed();
    // The order is that of the fields in a receipt line, and the index is used below to choose the
    // conversion: 0 to 4 are text, 5 and 6 dates, 7 to 15 amounts. The names serve both as table
    // columns and as SQL parameters.
    static const char* stupci[] = {"BrojRacuna",
                                   "OznakaPoslovnogProstora",
                                   "OznakaNaplatnogUredaja",
                                   "JIR",
                                   "OIBPrimateljaRacuna",
                                   "DatumIzdavanjaRacuna",
                                   "DatumFiskalizacije",
                                   "Osnovica0",
                                   "Porez0",
                                   "Osnovica5",
                                   "Porez5",
                                   "Osnovica13",
                                   "Porez13",
                                   "Osnovica25",
                                   "Porez25",
                                   "UkupniIznosRacuna"};
    for (const QString& putanja : putanje) {
        const QFileInfo fi(putanja);
        if (!fi.isFile()) {
            ishod.greske += QStringLiteral("\r\nDatoteka nije pronađena: ") + putanja;
            break;
        }
        QFile f(putanja);
        // A receipt file stays far below this; anything larger is no receipt file.
        if (fi.size() > 50LL * 1024 * 1024 || !f.open(QIODevice::ReadOnly)) {
            ishod.greske += QStringLiteral("\r\nDatoteka se ne može pročitati: ") + putanja;
            continue;
        }
        // The pair "\r\n" stands first in the pattern, so a Windows line end counts as one break.
        // Otherwise it would add empty lines and shift the fixed line positions used below.
        const QStringList retci =
            tekstDatotekeF1(f.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
        // Splitting empty text still gives one empty string, so this is an empty file, passed over
        // without a message.
        if (retci.size() == 1 && retci[0].isEmpty())
            continue;
        if (oib.isEmpty() || retci.size() < 2 || !retci[1].contains(oib)) {
            ishod.obavijesti += QStringLiteral("\r\n\r\n- Datoteka ") + fi.fileName() +
                                QStringLiteral(" nije namjenjena za radnu organizaciju ") + oib +
                                QStringLiteral(". ");
            continue;
        }
        // Counted apart from the outcome, so rows of a file that fails midway are not reported as
        // added.
        int dodano = 0;
        try {
            framework::UTransakciji(veza, [&] {
                // Receipts start in the fifth line; the four lines above it are not read as
                // receipts.
                for (int i = 4; i < retci.size(); ++i) {
                    const QStringList polja = PoljaRetkaF1(retci[i]);
                    // Passes over blank lines, such as the one after the last line end, and lines
                    // made only of separators, which would otherwise become rows of NULLs.
                    if (std::all_of(polja.begin(), polja.end(), [](const QString& p) { return p.isEmpty(); }))
                        continue;
                    QList<framework::Vrijednost> v;
                    for (int k = 0; k < 16; ++k) {
                        // A line with fewer than 16 fields is accepted: the missing ones count as
                        // empty, and x below then stays null. Fields beyond the sixteenth are
                        // ignored.
                        const QString p = k < polja.size() ? polja[k] : QString();
                        QVariant x;
                        if (!p.isEmpty()) {
                            if (k == 5 || k == 6) {
                                x = datumF1(p);
                            } else if (k >= 7) {
                                bool ok = false;
                                x = IznosF1(p, &ok);
                                if (!ok)
                                    throw std::invalid_argument(
                                        ("'" + p + "' is not a valid floating point value").toStdString());
                            } else {
                                x = p;
                            }
                        }
                        v << framework::Vrijednost{QString::fromLatin1(stupci[k]), x};
                    }
                    // The same receipt already in the list is not read again.
                    const QString jir = polja.size() > 3 ? polja[3] : QString();
                    ado::TADOQuery q;
                    q.SetConnection(&veza);
                    QString sql = QStringLiteral("INSERT INTO %1 (ID, NazivDatoteke").arg(t);
                    QString vrijednosti = QStringLiteral(" SELECT gen_random_uuid(), :datoteka");
                    // The cast gives each value its column's type, chosen by the start of the
                    // column name. It also gives a type to a NULL, which has none of its own in a
                    // SELECT list. A new column with another prefix would be cast to citext.
                    for (const char* s : stupci) {
                        sql += QStringLiteral(", ") + QLatin1String(s);
                        vrijednosti += QStringLiteral(", CAST(:%1 AS %2)")
                                           .arg(QLatin1String(s),
                                                QLatin1String(s).startsWith(QLatin1String("Datum"))
                                                    ? QStringLiteral("timestamp")
                                                : QLatin1String(s).startsWith(QLatin1String("Osnovica")) ||
                                                        QLatin1String(s).startsWith(QLatin1String("Porez")) ||
                                                        QLatin1String(s).startsWith(QLatin1String("Ukupni"))
                                                    ? QStringLiteral("float")
                                                    : QStringLiteral("citext"));
                    }
                    // The duplicate check is part of the INSERT and so also sees rows added
                    // earlier from the same file. With a JIR that alone decides; without one, four
                    // fields must agree. IS NOT DISTINCT FROM treats two NULLs as equal, whereas
                    // "=" would not, and a receipt without a device mark would be added again on
                    // each import. The citext type makes the text comparisons ignore case.
                    sql +=
                        QStringLiteral(")") + vrijednosti +
                        (jir.isEmpty()
                             ? QStringLiteral(
                                   " WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE BrojRacuna IS NOT DISTINCT FROM"
                                   " CAST(:BrojRacuna AS citext) AND OznakaPoslovnogProstora IS NOT DISTINCT "
                                   "FROM"
                                   " CAST(:OznakaPoslovnogProstora AS citext) AND OznakaNaplatnogUredaja IS "
                                   "NOT"
                                   " DISTINCT FROM CAST(:OznakaNaplatnogUredaja AS citext) AND"
                                   " DatumIzdavanjaRacuna IS NOT DISTINCT FROM CAST(:DatumIzdavanjaRacuna AS "
                                   "timestamp))")
                                   .arg(t)
                             : QStringLiteral(
                                   " WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE JIR = CAST(:JIR AS citext))")
                                   .arg(t));
                    q.SQL.SetText(sql);
                    q.Parameters.ParamByName(QStringLiteral("datoteka")).SetValue(fi.fileName().left(100));
                    for (const auto& [ime, x] : v)
                        q.Parameters.ParamByName(ime).SetValue(x);
                    q.ExecSQL();
                    // Adds 1 for a new receipt and 0 for one that the duplicate check held back.
                    dodano += q.RowsAffected();
                }
            });
            ishod.redova += dodano;
        } catch (const std::exception& e) {
            // The error concerns this file only; the loop goes on with the next one.
            ishod.greske +=
                QStringLiteral("\r\n[") + fi.fileName() + QStringLiteral("] ") + QString::fromUtf8(e.what());
        }
    }
    return ishod;
}

// A receipt counts as found when a ledger header's description equals its number, premises and
// device joined by "/" or "-" in four combinations: "12/PP1/1", "12-PP1-1", "12-PP1/1" or
// "12/PP1-1". With no such header n.s is NULL and the row is not updated, so a receipt that was
// never matched keeps NULL, unlike the 0 of a header without a status. LIMIT 1 keeps the subquery
// to a single value when several headers match.
void ProvjeriStatusF1Racuna(ado::TADOConnection& veza, const QString& tablica) {
    const QString t = SqlTablicaF1(tablica);
    veza.Execute(
        QStringLiteral(
            "UPDATE %1 r SET StatusKnjizeno = n.s FROM (SELECT x.ID, (SELECT CASE WHEN f.StatusID IS NOT NULL"
            " THEN 1 ELSE 0 END FROM FinancijskoZaglavlja f WHERE trim(f.Opis) IN ("
            " %2 || '/' || %3 || '/' || %4, %2 || '-' || %3 || '-' || %4, %2 || '-' || %3 || '/' || %4,"
            " %2 || '/' || %3 || '-' || %4)"
            " LIMIT 1) AS s FROM %1 x) n WHERE n.ID = r.ID AND n.s IS NOT NULL")
            .arg(t, DioBrojaF1(QStringLiteral("x.BrojRacuna")),
                 DioBrojaF1(QStringLiteral("x.OznakaPoslovnogProstora")),
                 DioBrojaF1(QStringLiteral("x.OznakaNaplatnogUredaja"))));
}

} // namespace einvoice::eizvjestavanje
