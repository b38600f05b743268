/*
 * Turns a CSV of classification codes into rows of KPDSektori and KPD. The text is split into
 * lines, the header line settles the separator and the column positions, and each later row is
 * checked and gathered into JSON arrays. Only when the whole file has passed are both arrays
 * written, in one transaction, by set-based SQL. The first-run loader reuses the same import and
 * then switches the sectors on.
 */
#include "shell/KlasifikacijaKPD.h"

#include "framework/Upit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>
#include <stdexcept>

namespace shell {

namespace {

// One line's fields: separated by `razdjelnik` outside double quotes, a doubled quote inside
// quotes standing for one.
QStringList polja(const QString& redak, QChar razdjelnik) {
    // A separator inside quotes belongs to the field: 01.11;"Žito ""A""; ostalo" gives the two
    // fields 01.11 and Žito "A"; ostalo.
    QStringList out;
    QString polje;
    bool uNavodnicima = false;
    for (qsizetype i = 0; i < redak.size(); ++i) {
        const QChar c = redak[i];
        if (uNavodnicima) {
            // The doubled quote has to be tested before the single one, otherwise its first half
            // would close the field. The extra step of i skips the second half.
            if (c == '"' && i + 1 < redak.size() && redak[i + 1] == '"') {
                polje += '"';
                ++i;
            } else if (c == '"') {
                uNavodnicima = false;
            } else {
                polje += c;
            }
        } else if (c == '"') {
            uNavodnicima = true;
        } else if (c == razdjelnik) {
            out << polje.trimmed();
            polje.clear();
        } else {
            polje += c;
        }
    }
    // No separator follows the last field, so it is added here; an empty line therefore yields one
    // empty field.
    out << polje.trimmed();
    return out;
}

// The six levels: section, division, group, class, category, subcategory.
const QRegularExpression& oblikSifre() {
    // The alternatives accept, in order, shapes such as A, 01, 01.1, 01.11, 01.11.1 and 01.11.11.
    // The anchors reject anything before or after the code.
    static const QRegularExpression r(QStringLiteral(
        "^(?:[A-Z]|\\d{2}|\\d{2}\\.\\d|\\d{2}\\.\\d{2}|\\d{2}\\.\\d{2}\\.\\d|\\d{2}\\.\\d{2}\\.\\d{2})$"));
    return r;
}

// The file's rows (JSON objects of "oznaka" and the lower-case names of `stupci`) into a table
// keyed by Oznaka: a code there takes the file's columns, a new one is added with `zastavica` 0.
void UpisiPoOznaci(ado::TADOConnection& conn, const QString& tablica, const QStringList& stupci,
                   const QString& zastavica, const QString& json) {
    // Three lists grow in step so that types, assignments and selected columns match. For Sektor
    // and Naziv they give "oznaka text, sektor text, naziv text", "Sektor = r.sektor, Naziv =
    // r.naziv" and "r.oznaka, r.sektor, r.naziv". These names go into the SQL text itself, so
    // callers must pass fixed identifiers; the file's data travels only in the bound Redovi
    // parameter.
    QStringList tipovi{QStringLiteral("oznaka text")}, postavi, iz{QStringLiteral("r.oznaka")};
    for (const QString& s : stupci) {
        tipovi << s.toLower() + QStringLiteral(" text");
        postavi << QStringLiteral("%1 = r.%2").arg(s, s.toLower());
        iz << QStringLiteral("r.") + s.toLower();
    }
    // DISTINCT ON leaves one row per code. Without it a code repeated in the file would pass NOT
    // EXISTS twice and be inserted twice, since the statement does not see its own new rows.
    const QString izvor =
        QStringLiteral("SELECT DISTINCT ON (r.oznaka) %1 FROM jsonb_to_recordset(CAST(:Redovi "
                       "AS jsonb)) AS r(%2) ORDER BY r.oznaka")
            .arg(iz.join(QStringLiteral(", ")), tipovi.join(QStringLiteral(", ")));
    // Rows already in the table are matched by Oznaka and only the columns of stupci change, so
    // their flag keeps the value it had.
    framework::Izvrsi(conn,
                      QStringLiteral("UPDATE %1 k SET %2 FROM (%3) r WHERE k.Oznaka = r.oznaka")
                          .arg(tablica, postavi.join(QStringLiteral(", ")), izvor),
                      {{"Redovi", json}});
    framework::Izvrsi(
        conn,
        QStringLiteral("INSERT INTO %1 (Oznaka, %2, %3) SELECT %4, 0 FROM (%5) r WHERE NOT EXISTS "
                       "(SELECT 1 FROM %1 k WHERE k.Oznaka = r.oznaka)")
            .arg(tablica, stupci.join(QStringLiteral(", ")), zastavica, iz.join(QStringLiteral(", ")), izvor),
        {{"Redovi", json}});
}

[[noreturn]] void odbij(const QString& razlog) {
    throw std::runtime_error(razlog.toStdString());
}

} // namespace

UvezeniKPD UveziKPD(ado::TADOConnection& conn, const QByteArray& sadrzaj) {
    QString tekst = QString::fromUtf8(sadrzaj);
    // Left in place, the mark would become part of the first header field and the exact match on
    // its name would fail.
    if (tekst.startsWith(QChar(0xFEFF)))
        tekst.remove(0, 1);
    // The two-character break stands first in the pattern, so a Windows line end counts once and
    // the row numbers in the messages stay true.
    const QStringList redci = tekst.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    int zaglavlje = -1;
    QChar razdjelnik = ';';
    int stupacSifre = -1, stupacNaziva = -1;
    // Lines above the header are passed over. Each line is tried with ";" and then ",", and the
    // first split that shows both names fixes the separator and the positions, so the columns may
    // stand in either order with others between them.
    for (int i = 0; i < redci.size() && zaglavlje < 0; ++i) {
        for (const QChar r : {QChar(';'), QChar(',')}) {
            const QStringList p = polja(redci[i], r);
            const int s = static_cast<int>(p.indexOf(
                QRegularExpression(QStringLiteral("^Šifra$"), QRegularExpression::CaseInsensitiveOption)));
            const int n = static_cast<int>(p.indexOf(
                QRegularExpression(QStringLiteral("^Naziv$"), QRegularExpression::CaseInsensitiveOption)));
            if (s >= 0 && n >= 0) {
                zaglavlje = i;
                razdjelnik = r;
                stupacSifre = s;
                stupacNaziva = n;
                break;
            }
        }
    }
    if (zaglavlje < 0)
        odbij(QStringLiteral("Datoteka nema stupce \"Šifra\" i \"Naziv\"."));
    QJsonArray sifre, sektori;
    QString sektor;
    UvezeniKPD u;
    for (int i = zaglavlje + 1; i < redci.size(); ++i) {
        if (redci[i].trimmed().isEmpty())
            continue;
        const QStringList p = polja(redci[i], razdjelnik);
        // A row too short for the column gives an empty string here, which the checks below then
        // handle like an empty field.
        const QString sifra = p.value(stupacSifre).trimmed();
        const QString naziv = p.value(stupacNaziva).trimmed();
        // Rows made only of separators, such as ";;", are skipped rather than refused.
        if (sifra.isEmpty() && naziv.isEmpty())
            continue;
        // i counts from zero, so i + 1 is the row number as a text editor shows it.
        if (!oblikSifre().match(sifra).hasMatch())
            odbij(QStringLiteral("Redak %1: neispravna šifra \"%2\".").arg(i + 1).arg(sifra));
        if (naziv.isEmpty())
            odbij(QStringLiteral("Redak %1: šifra %2 nema naziv.").arg(i + 1).arg(sifra));
        // After the pattern check a code of one character can only be a section letter. It becomes
        // the current sector for the rows below it, until the next letter.
        if (sifra.size() == 1) {
            sektor = sifra;
            sektori.append(QJsonObject{{"oznaka", sifra}, {"naziv", naziv}});
            ++u.sektori;
        } else if (sektor.isEmpty()) {
            odbij(
                QStringLiteral("Redak %1: šifra %2 je prije prvog područja (slova).").arg(i + 1).arg(sifra));
        }
        // The section letter itself is stored as a code too, under its own sector: rows A, 01 and
        // 01.1 count as three codes and one sector.
        sifre.append(QJsonObject{{"sektor", sektor}, {"oznaka", sifra}, {"naziv", naziv}});
        ++u.sifre;
    }
    if (u.sifre == 0)
        odbij(QStringLiteral("Datoteka nema nijedne šifre."));
    const QString jsonSifre = QString::fromUtf8(QJsonDocument(sifre).toJson(QJsonDocument::Compact));
    const QString jsonSektori = QString::fromUtf8(QJsonDocument(sektori).toJson(QJsonDocument::Compact));
    // Nothing has been written up to this point, so a refused row leaves the database as it was.
    // The transaction keeps the sectors and the codes from being stored one without the other.
    framework::UTransakciji(conn, [&] {
        UpisiPoOznaci(conn, QStringLiteral("KPDSektori"), {QStringLiteral("Naziv")},
                      QStringLiteral("KoristiSe"), jsonSektori);
        UpisiPoOznaci(conn, QStringLiteral("KPD"), {QStringLiteral("Sektor"), QStringLiteral("Naziv")},
                      QStringLiteral("NeKoristiSe"), jsonSifre);
    });
    return u;
}

int UcitajPocetniKPD(ado::TADOConnection& conn, const QString& datoteka) {
    // Checked before the file is looked at: with codes present the result is 0 whether or not the
    // file exists.
    if (framework::Skalar(conn, QStringLiteral("SELECT count(*) FROM KPD")).toLongLong() > 0)
        return 0;
    if (!QFileInfo::exists(datoteka))
        return -1;
    QFile d(datoteka);
    if (!d.open(QIODevice::ReadOnly))
        odbij(QStringLiteral("Nije moguće otvoriti datoteku klasifikacije KPD: ") + datoteka);
    const QByteArray sadrzaj = d.readAll();
    int ucitano = 0;
    // The import and the switching on share this outer transaction, so an error in the update does
    // not leave codes loaded under sectors that are still off.
    framework::UTransakciji(conn, [&] {
        ucitano = UveziKPD(conn, sadrzaj).sifre;
        // New sectors arrive with KoristiSe 0. The coalesce treats a null flag as 0, so it is
        // switched on as well, while rows already at 1 are not touched.
        framework::Izvrsi(conn, QStringLiteral("UPDATE KPDSektori SET KoristiSe = 1 WHERE Oznaka IN "
                                               "(SELECT DISTINCT Sektor FROM KPD) AND "
                                               "coalesce(KoristiSe, 0) <> 1"));
    });
    return ucitano;
}

namespace {

// Where the classification is loaded: its register and the register's button.
QString registarKPD() {
    return QStringLiteral("registru \"Klasifikacija prema djelatnostima\" (Prodaja), gumbom \"Uvoz iz "
                          "datoteke...\".");
}

} // namespace

QString PorukaBezDatotekeKPD(const QString& datoteka) {
    return QStringLiteral("Šifre klasifikacije KPD 2025 nisu učitane: nema datoteke %1.\r\nUvezite je u ")
               .arg(QDir::toNativeSeparators(datoteka)) +
           registarKPD();
}

QString PorukaKPDUcitavaAdministrator() {
    return QStringLiteral(
               "Šifre klasifikacije KPD 2025 nisu učitane.\r\nUčitava ih administrator programa u ") +
           registarKPD();
}

} // namespace shell
