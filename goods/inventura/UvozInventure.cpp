/*
 * Turns one workbook sheet into a stock-taking document in two stages. Procitaj() finds the named
 * columns, loads the register's goods codes and checks the sheet row by row, gathering the row
 * faults so that one refusal lists them together; it writes nothing. Pokreni() hands the accepted
 * rows to the database as one JSON parameter and creates the header and its lines in a single
 * transaction. It does not check the numbers again, so its rows should come from Procitaj().
 * Refusals travel as Odbijeno with the text for the user.
 */
#include "goods/inventura/UvozInventure.h"

#include "framework/Upit.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/inventura/GeneriranjeInventure.h"
#include "goods/inventura/Inventura.h"
#include "goods/inventura/StavkeInventure.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/excel/Workbook.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace goods::inventura {

namespace {

// Columns A to BL are searched for the names; a name further to the right counts as missing.
constexpr int kNajviseStupaca = 64;
constexpr int kNajviseRedova = 1048576;

// Takes a zero-based column and a one-based row. The letters have no zero digit, hence the s - 1:
// column 27 starts with s = 28, gives 'B', then s = 1 gives 'A', so row 3 yields "AB3".
QString adresa(int stupac, int red) {
    QString slova;
    for (int s = stupac + 1; s > 0; s = (s - 1) / 26)
        slova.prepend(QChar('A' + (s - 1) % 26));
    return slova + QString::number(red);
}

// The largest count or price the items' columns hold (numeric(19,4)): below 10^15.
constexpr double kNajveciBroj = 1e15;

// A number cell's text as a decimal with "."; empty when it is no number.
QString broj(const QString& tekst) {
    // Comma and dot both serve as the decimal sign and there is no thousands separator: "1,25"
    // becomes "1.25", while "1.234,5" becomes "1.234.5" and fails the pattern.
    QString t = tekst.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    static const QRegularExpression oblik(QStringLiteral("^[-+]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][-+]?\\d+)?$"));
    if (!oblik.match(t).hasMatch())
        return {};
    bool ok = false;
    const double v = t.toDouble(&ok);
    // Text that fits the pattern but overflows a double, such as "1e999", ends here as no number.
    if (!ok)
        return {};
    // An exponent is written out with six decimals ("1.5e3" becomes "1500.000000"); other text is
    // returned digit for digit, untouched by rounding through the double.
    if (t.contains(QLatin1Char('e')) || t.contains(QLatin1Char('E')))
        return QString::number(v, 'f', 6);
    return t;
}

// Why a count or price read as broj() cannot be taken; empty when it can.
QString neprihvatljivBroj(const QString& vrijednost) {
    const double v = vrijednost.toDouble();
    if (std::fabs(v) >= kNajveciBroj)
        return QStringLiteral("broj je prevelik");
    if (v < 0)
        return QStringLiteral("broj ne smije biti negativan");
    return {};
}

// A cell of the workbook; a part of it that cannot be read (one that unpacks past its bounds)
// is the import's refusal, with the workbook's message.
QString celija(excel::Workbook& wb, const QString& list, const QString& adresa) {
    try {
        // A cell without a value reads as empty text, so callers cannot tell an absent cell from a
        // blank one.
        return wb.cellText(list, adresa).value_or(QString());
    } catch (const Odbijeno&) {
        // A refusal that is already worded passes on unchanged; the handler below converts other
        // runtime errors.
        throw;
    } catch (const std::runtime_error& e) {
        throw Odbijeno(e.what());
    }
}

} // namespace

// The required columns named in this text repeat the array in Procitaj(); a change to one needs
// the same change in the other.
QString UvozInventure::Pomoc() {
    return QStringLiteral("Izabrana Excel datoteka (.xlsx ili .xls) mora imati tablicu koja je ovdje "
                          "navedena.\r\n\r\nTablica mora "
                          "sadržavati uređeni skup podataka, što podrazumijeva:\r\n- prvi red predstavlja "
                          "nazive kolona\r\n- obavezne "
                          "kolone su: OZNAKA, NAZIV, CIJENA, STANJE, KOLICINA\r\n- kolone moraju biti "
                          "formatirane shodno njihovom "
                          "sadržaju\r\n- podaci u redovima moraju eksplicitno odgovarati kolonama\r\n- u "
                          "bazi ne smije postojati roba "
                          "bez Oznake\r\n");
}

// Faults in the settings, the workbook, the column names or the register stop the reading at once;
// faults in the rows are collected down to the last row and thrown together.
QList<RedUvoza> UvozInventure::Procitaj() const {
    if (u_.Datoteka.isEmpty())
        throw Odbijeno("Nije izabrana XLS datoteka.");
    if (u_.Tablica.trimmed().isEmpty())
        throw Odbijeno("Niste upisali naziv XLS tablice za uvoz.");
    std::unique_ptr<excel::Workbook> wb;
    try {
        wb = excel::Workbook::open(u_.Datoteka);
    } catch (const std::exception& e) {
        throw Odbijeno((QStringLiteral("Neuspjelo otvaranje XLS datoteke:\r\n[") + u_.Datoteka +
                        QStringLiteral("]\r\n\r\n") + QString::fromUtf8(e.what()))
                           .toStdString());
    }
    const QString list = u_.Tablica.trimmed();
    bool imaList = false;
    try {
        // The optional is tested directly, because celija() would turn "no value", taken here as a
        // missing sheet, into empty text.
        imaList = wb->cellText(list, QStringLiteral("A1")).has_value();
    } catch (const std::runtime_error& e) {
        throw Odbijeno(e.what());
    }
    if (!imaList)
        throw Odbijeno(
            (QStringLiteral("Greška pri otvaranju Excel tablice.\r\n\r\nU datoteci ne postoji tablica \"") +
             list + QStringLiteral("\"."))
                .toStdString());
    // The columns by their names in the first row.
    static const std::array<const char*, 5> imena{"OZNAKA", "NAZIV", "CIJENA", "STANJE", "KOLICINA"};
    // Holds the sheet column of each name, -1 while not found. The positions follow imena, and the
    // row loop relies on them: 0 code, 1 name, 2 price, 3 stock, 4 quantity. Where a name occurs
    // twice, the leftmost column wins.
    std::array<int, 5> stupac{-1, -1, -1, -1, -1};
    for (int c = 0; c < kNajviseStupaca; ++c) {
        // Spaces around the name and its case do not matter, but the letters must match:
        // "Kolicina" is found, "Količina" is not.
        const QString naziv = celija(*wb, list, adresa(c, 1)).trimmed().toUpper();
        for (size_t i = 0; i < imena.size(); ++i)
            if (naziv == QLatin1String(imena[i]) && stupac[i] < 0)
                stupac[i] = c;
    }
    QStringList nedostaju;
    for (size_t i = 0; i < imena.size(); ++i)
        if (stupac[i] < 0)
            nedostaju << QLatin1String(imena[i]);
    // Must come before the rows are read: a column left at -1 would make adresa() return a bare
    // row number without letters.
    if (!nedostaju.isEmpty())
        throw Odbijeno(
            (QStringLiteral("Greška pri otvaranju Excel tablice.\r\n\r\nU prvom redu tablice nedostaju "
                            "kolone: ") +
             nedostaju.join(QStringLiteral(", ")) + QStringLiteral("."))
                .toStdString());

    // The goods codes of the register.
    QSet<QString> oznake;
    {
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText(QStringLiteral("SELECT Oznaka, Naziv FROM FakturiranjeRoba ORDER BY Oznaka"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            // One item with a blank code anywhere in the register refuses the whole import, even
            // if the sheet does not mention it.
            const QString o = q.FieldByName("Oznaka").AsString().trimmed();
            if (o.isEmpty())
                throw Odbijeno(
                    (QStringLiteral("U BAZI NE SMIJE POSTOJATI ROBA BEZ OZNAKE!\r\n\r\nProvjerite: ") +
                     q.FieldByName("Naziv").AsString())
                        .toStdString());
            oznake.insert(o.toUpper());
        }
    }

    QList<RedUvoza> redovi;
    QStringList greske, nepoznate;
    // Every row down to the sheet's last one with a value: an empty row between the counts
    // ends nothing, it is only passed over.
    const int zadnji = std::min(wb->lastRow(list), kNajviseRedova);
    // Row 1 holds the names. The counter is the sheet's own row number, so the messages point to
    // the row the user sees.
    for (int red = 2; red <= zadnji; ++red) {
        std::array<QString, 5> v;
        bool prazan = true;
        for (size_t i = 0; i < v.size(); ++i) {
            v[i] = celija(*wb, list, adresa(stupac[i], red)).trimmed();
            prazan = prazan && v[i].isEmpty();
        }
        // Only the five mapped columns decide this; a row with text solely in other columns is
        // passed over as well.
        if (prazan)
            continue;
        RedUvoza r;
        r.red = red;
        r.oznaka = v[0];
        r.naziv = v[1];
        // A blank quantity means 0 and is not a fault, and so does a blank price below.
        const QString kolicina = v[4].isEmpty() ? QStringLiteral("0") : broj(v[4]);
        if (kolicina.isEmpty()) {
            // The cell texts go in through one multi-argument arg() call, so a "%1" typed in a
            // cell is not replaced by a later argument.
            greske << QStringLiteral("Red %1: u koloni KOLICINA (ćelija %2) nije broj: \"%3\" (%4 %5)")
                          .arg(red)
                          .arg(adresa(stupac[4], red), v[4], v[0], v[1]);
            continue;
        }
        if (const QString zasto = neprihvatljivBroj(kolicina); !zasto.isEmpty()) {
            greske << QStringLiteral("Red %1: u koloni KOLICINA (ćelija %2) %3: \"%4\" (%5 %6)")
                          .arg(red)
                          .arg(adresa(stupac[4], red), zasto, v[4], v[0], v[1]);
            continue;
        }
        const QString cijena = v[2].isEmpty() ? QStringLiteral("0") : broj(v[2]);
        if (cijena.isEmpty()) {
            greske << QStringLiteral("Red %1: u koloni CIJENA (ćelija %2) nije broj: \"%3\" (%4 %5)")
                          .arg(red)
                          .arg(adresa(stupac[2], red), v[2], v[0], v[1]);
            continue;
        }
        if (const QString zasto = neprihvatljivBroj(cijena); !zasto.isEmpty()) {
            greske << QStringLiteral("Red %1: u koloni CIJENA (ćelija %2) %3: \"%4\" (%5 %6)")
                          .arg(red)
                          .arg(adresa(stupac[2], red), zasto, v[2], v[0], v[1]);
            continue;
        }
        // Placed after the number checks and before the code checks: "pet" as a quantity is still
        // reported, whereas a row with quantity 0 and a missing or unknown code is dropped without
        // a fault.
        if (u_.SamoSKolicinom && kolicina.toDouble() == 0)
            continue;
        // The literal text NULL in the code cell counts as a missing code; tested before the
        // register lookup, which would list it among the unknown codes.
        if (r.oznaka.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) {
            greske << QStringLiteral("Red %1: U EXCEL TABLICI NE SMIJU POSTOJATI PRAZNI REDOVI NITI ROBA BEZ "
                                     "OZNAKE!\r\n\r\nProvjerite: %2")
                          .arg(red)
                          .arg(v[1]);
            continue;
        }
        if (r.oznaka.isEmpty()) {
            greske << QStringLiteral("Red %1: *** %2 - ROBA NEMA OZNAKE!").arg(red).arg(v[1]);
            continue;
        }
        if (!oznake.contains(r.oznaka.toUpper())) {
            nepoznate << QStringLiteral("Red %1: - %2 %3").arg(red).arg(v[0], v[1]);
            continue;
        }
        r.kolicina = kolicina;
        r.cijena = cijena;
        r.stanje = v[3];
        redovi << r;
    }
    // All or nothing: a single bad row withholds the good ones too.
    if (!greske.isEmpty() || !nepoznate.isEmpty()) {
        QString t =
            QStringLiteral("Generiranje dokumenta Inventura NIJE USPJELO. Ništa nije uvezeno.\r\n\r\n");
        if (!greske.isEmpty())
            t += greske.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n");
        if (!nepoznate.isEmpty())
            t += QStringLiteral("ROBA S OVIM OZNAKAMA NE POSTOJI U BAZI:\r\n\r\n") +
                 nepoznate.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        throw Odbijeno(t.toStdString());
    }
    // May be empty without being a fault, for instance when each quantity is 0 and SamoSKolicinom
    // is set.
    return redovi;
}

QString UvozInventure::Pokreni(const QList<RedUvoza>& redovi, bool obrisiPostojece, int* stavki) {
    if (u_.PoslovnaJedinicaID.isEmpty())
        throw Odbijeno("Niste izabrali poslovnu jedinicu.");
    if (u_.DokumentID.isEmpty())
        throw Odbijeno("Niste izabrali dokument.");
    if (!u_.Datum.isValid())
        throw Odbijeno("Niste upisali datum.");
    const QString pj = Kljuc(u_.PoslovnaJedinicaID);
    const QDateTime dan = Ponoc(u_.Datum);
    const QString valuta = funkcije::IDDomaceValute(conn_, dan);
    // Picks the packaging fee column in the query below: any code other than HRK selects the EUR
    // amount.
    const bool euro = funkcije::OznakaDomaceValute(conn_, dan) != QLatin1String("HRK");
    const std::pair<bool, bool> zastavice = ZastaviceJedinice(conn_, pj);
    const bool sPNP = zastavice.first, sNaknadom = zastavice.second;
    QJsonArray niz;
    for (int i = 0; i < redovi.size(); ++i)
        niz.append(QJsonObject{{QStringLiteral("rb"), i + 1},
                               {QStringLiteral("oznaka"), redovi[i].oznaka},
                               {QStringLiteral("kolicina"), redovi[i].kolicina},
                               {QStringLiteral("cijena"), redovi[i].cijena}});
    // The JSON becomes rows again and each is joined to the register by its code, trimmed and
    // regardless of case. LIMIT 1 keeps one line per row when two items share a code, the lowest
    // ID winning. An item without a price list row stays, with purchase price 0, thanks to the
    // LEFT JOIN; a code no longer in the register drops its row.
    const QString izvor =
        QStringLiteral(
            "SELECT x.rb AS RB, r.ID AS RobaID, r.Naziv AS RobaNaziv, CAST(x.kolicina AS numeric(19, 4)) AS "
            "Q, CAST(x.cijena AS numeric(19, 6)) AS S, coalesce(pl.NabavnaCijena, 0) AS U, coalesce(") +
        StopaNaDan(QStringLiteral("r.PorezNaDodanuVrijednostID"), QStringLiteral("dan")) +
        QStringLiteral(
            ", 0) AS V, r.PorezNaDodanuVrijednostID AS PdvID, r.PorezNaPotrosnjuID AS PnpID, coalesce(") +
        StopaNaDan(QStringLiteral("r.PorezNaPotrosnjuID"), QStringLiteral("dan"), true) +
        QStringLiteral(", 0) AS P, ") +
        (euro ? QStringLiteral("coalesce(r.AmbalazaIznosPovratneNaknadeEUR, 0)")
              : QStringLiteral("coalesce(r.AmbalazaIznosPovratneNaknade, 0)")) +
        QStringLiteral(
            " AS F FROM json_to_recordset(CAST(:redovi AS json)) AS x(rb int, oznaka text, kolicina text, "
            "cijena text) JOIN LATERAL (SELECT * FROM FakturiranjeRoba g WHERE upper(trim(g.Oznaka)) = "
            "upper(trim(x.oznaka)) ORDER BY g.ID LIMIT 1) r ON true ") +
        QStringLiteral("LEFT JOIN ") + CjenikPoRobi(QStringLiteral(":pj"), QStringLiteral(":valuta")) +
        QStringLiteral(" pl ON pl.RobaID = r.ID");
    const QList<std::pair<QString, QVariant>> parametri{
        {QStringLiteral("redovi"), QString::fromUtf8(QJsonDocument(niz).toJson(QJsonDocument::Compact))},
        {QStringLiteral("dan"), u_.Datum},
        {QStringLiteral("pj"), pj},
        {QStringLiteral("valuta"), valuta.isEmpty() ? QVariant() : QVariant(Kljuc(valuta))},
    };
    QString z;
    framework::UTransakciji(conn_, [&] {
        // Taken before the deletion and the new header, so that the replacement as a whole happens
        // under the unit's lock.
        framework::Zakljucaj(conn_, QStringLiteral("InventuraJedinice:") + pj);
        if (obrisiPostojece)
            ObrisiInventureNaDan(conn_, pj, u_.DokumentID, u_.Datum);
        z = NovoZaglavljeInventure(conn_, u_.RadnaOrganizacijaID, pj, u_.DokumentID, u_.Datum);
        // With no rows the insert is skipped and 0 equals the list's size, so a header without
        // lines is created.
        const int n =
            redovi.isEmpty() ? 0 : UpisiStavkeInventure(conn_, z, izvor, sPNP, sNaknadom, parametri);
        // Catches rows lost or multiplied by the joins, such as an item recoded since the sheet
        // was read: 3 rows but 2 lines throws inside the transaction, so no partial document is
        // kept.
        if (n != redovi.size())
            throw Odbijeno("Generiranje dokumenta Inventura NIJE USPJELO.");
        if (stavki)
            *stavki = n;
    });
    return z;
}

} // namespace goods::inventura
