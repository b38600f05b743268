/*
 * Reads, checks, extends and thins out dBASE tables, with shapelib doing the record access.
 * CitajDBF inspects the raw header itself, then turns the records into Unicode text rows, which
 * ProvjeriStupce can test through CitajBroj before they are used. In the other direction DodajUDBF
 * has ProvjeriZaDBF measure the rows first and then appends them in code page 852, while
 * ObrisiIzDBF marks records that its caller picks. Failures leave through greskaDBF as
 * std::runtime_error, so a table handle has to be closed by hand before one is thrown.
 */
#include "goods/nabava/DatotekaDBF.h"

#include "platform/rtl/CodePage.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <iconv.h>
#include <shapefil.h>
#include <stdexcept>

namespace goods::nabava {

namespace {

// It must not return: CitajDBF counts on that in its code page choice, where the last branch
// throws and leaves `kod` unset.
[[noreturn]] void greskaDBF(const QString& poruka) {
    throw std::runtime_error(poruka.toStdString());
}

// Here `iz` is the source code page and `u` the target, while iconv_open takes the target first,
// hence the swapped arguments.
QByteArray pretvoriKodnuStranicu(const char* iz, const char* u, const QByteArray& ulaz) {
    iconv_t cd = iconv_open(u, iz);
    if (cd == reinterpret_cast<iconv_t>(-1))
        greskaDBF(QStringLiteral("Kodna stranica %1 nije podržana.").arg(QString::fromLatin1(iz)));
    // Four output bytes per input byte plus four leave room for both directions in use: a CP852
    // byte becomes at most three bytes of UTF-8, and a skipped byte becomes one "?". An input of
    // 10 bytes gets a buffer of 44.
    QByteArray izlaz(ulaz.size() * 4 + 4, '\0');
    char* ul = const_cast<char*>(ulaz.constData());
    size_t nu = static_cast<size_t>(ulaz.size());
    char* iz_ = izlaz.data();
    size_t ni = static_cast<size_t>(izlaz.size());
    // iconv moves the pointers and lowers the counts as it goes, so after a failure they stand at
    // the byte it could not convert, and the loop resumes behind it. Empty input never enters the
    // loop.
    while (nu > 0 && iconv(cd, &ul, &nu, &iz_, &ni) == static_cast<size_t>(-1)) {
        // A character the target lacks becomes "?".
        ++ul;
        --nu;
        *iz_++ = '?';
        --ni;
    }
    iconv_close(cd);
    // `ni` is the space left over: with 44 bytes reserved and 31 left, the first 13 are the
    // result.
    izlaz.truncate(static_cast<int>(izlaz.size() - static_cast<qsizetype>(ni)));
    return izlaz;
}

QString iz852DBF(const QByteArray& b) {
    return QString::fromUtf8(pretvoriKodnuStranicu("CP852", "UTF-8", b));
}

QByteArray u852DBF(const QString& s) {
    return pretvoriKodnuStranicu("UTF-8", "CP852", s.toUtf8());
}

QString imeDatotekeDBF(const QString& putanja) {
    return QFileInfo(putanja).fileName();
}

} // namespace

// The comma is turned into a point, so "12,5" gives 12.5, but "1.234,5" becomes "1.234.5" and is
// refused: thousands separators are not accepted. Use `broj` only when the result is true.
bool CitajBroj(const QString& tekst, double& broj) {
    QString t = tekst.trimmed();
    if (t.isEmpty()) {
        broj = 0;
        return true;
    }
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    broj = t.toDouble(&ok);
    // "nan" and "inf" read as numbers, but no amount or quantity is one.
    return ok && std::isfinite(broj);
}

// Works column by column and throws at the first value that breaks a rule. It indexes Redovi and
// Zapisi side by side and takes a cell for every column in each row, as CitajDBF builds them.
void ProvjeriStupce(const TablicaDatoteke& t, const QList<OcekivaniStupac>& stupci) {
    for (const OcekivaniStupac& s : stupci) {
        const int i = t.Stupac(s.Naziv);
        if (i < 0)
            greskaDBF(QStringLiteral("U datoteci %1 nema stupca %2.").arg(t.Datoteka, s.Naziv));
        for (int r = 0; r < t.Redovi.size(); ++r) {
            const QString& v = t.Redovi[r][i];
            double d = 0;
            // An empty cell passes as a number, since CitajBroj reads it as 0.
            if (s.Broj && !CitajBroj(v, d))
                greskaDBF(QStringLiteral("Datoteka %1, zapis %2: vrijednost \"%3\" stupca %4 nije broj.")
                              .arg(t.Datoteka)
                              .arg(t.Zapisi[r])
                              .arg(v, s.Naziv));
            // The text must be a real calendar day: "20240131" passes, "20240231" does not.
            if (s.Datum && !v.trimmed().isEmpty() &&
                !QDate::fromString(v.trimmed(), QStringLiteral("yyyyMMdd")).isValid())
                greskaDBF(QStringLiteral("Datoteka %1, zapis %2: vrijednost \"%3\" stupca %4 nije datum.")
                              .arg(t.Datoteka)
                              .arg(t.Zapisi[r])
                              .arg(v, s.Naziv));
            // The length is counted in characters after trimming, so blanks around a value do not
            // use up the limit.
            if (s.NajvecaDuljina > 0 && v.trimmed().size() > s.NajvecaDuljina)
                greskaDBF(
                    QStringLiteral("Datoteka %1, zapis %2: vrijednost stupca %3 dulja je od %4 znakova.")
                        .arg(t.Datoteka)
                        .arg(t.Zapisi[r])
                        .arg(s.Naziv)
                        .arg(s.NajvecaDuljina));
        }
    }
}

TablicaDatoteke CitajDBF(const QString& putanja) {
    const QString naziv = imeDatotekeDBF(putanja);
    QFile f(putanja);
    if (!f.open(QIODevice::ReadOnly))
        greskaDBF(naziv + QStringLiteral(" nije moguće otvoriti."));
    // The fixed part of the header is read directly so that a damaged or foreign file gets its own
    // message before shapelib opens it.
    const QByteArray z = f.read(32);
    const qint64 velicina = f.size();
    f.close();
    // Header numbers are stored low byte first: the bytes 0x41 0x01 give 0x0141, which is 321. The
    // casts to quint8 keep bytes above 0x7F from turning negative.
    const auto u16 = [&](int i) { return static_cast<quint8>(z[i]) | (static_cast<quint8>(z[i + 1]) << 8); };
    const quint8 verzija = z.size() == 32 ? static_cast<quint8>(z[0]) : 0;
    // Only the low three bits of the first byte are compared, because the higher ones are flags:
    // 0x83 and 0x8B both leave 3 and are accepted. The size test comes first, so no later index
    // runs past a short read.
    if (z.size() < 32 || ((verzija & 0x07) != 0x03 && (verzija & 0x07) != 0x04))
        greskaDBF(QStringLiteral("Datoteka %1 nije dBASE tablica (neispravno zaglavlje).").arg(naziv));
    // The top byte is widened to 64 bits before the shift, so a large count cannot turn negative
    // and slip past the size check below.
    const qint64 zapisa = static_cast<quint8>(z[4]) | (static_cast<quint8>(z[5]) << 8) |
                          (static_cast<quint8>(z[6]) << 16) |
                          (static_cast<qint64>(static_cast<quint8>(z[7])) << 24);
    const int duljinaZaglavlja = u16(8), duljinaZapisa = u16(10);
    if (duljinaZaglavlja < 33 || duljinaZapisa < 1 || velicina < duljinaZaglavlja)
        greskaDBF(QStringLiteral("Datoteka %1 nije dBASE tablica (neispravno zaglavlje).").arg(naziv));
    // With a header of 97 bytes and 10 records of 21, the file needs at least 97 + 210 = 307
    // bytes; one of 306 is refused. Extra bytes at the end are allowed.
    if (velicina < duljinaZaglavlja + zapisa * duljinaZapisa)
        greskaDBF(QStringLiteral(
                      "Datoteka %1 je skraćena: zaglavlje navodi %2 zapisa, a datoteka ih ne sadrži sve.")
                      .arg(naziv)
                      .arg(zapisa));
    // 0x64 is 100, the mark DodajUDBF gives the tables it creates, so those are read back as 852.
    const quint8 oznakaJezika = static_cast<quint8>(z[29]);
    KodnaStranica kod;
    if (oznakaJezika == 0x00 || oznakaJezika == 0x64)
        kod = KodnaStranica::Cp852;
    else if (oznakaJezika == 0xC8)
        kod = KodnaStranica::Cp1250;
    else
        greskaDBF(
            QStringLiteral("Datoteka %1 je u kodnoj stranici koju program ne poznaje (oznaka jezika %2).")
                .arg(naziv)
                .arg(oznakaJezika));
    DBFHandle h = DBFOpen(QFile::encodeName(putanja).constData(), "rb");
    if (!h)
        greskaDBF(naziv + QStringLiteral(" nije moguće otvoriti."));
    TablicaDatoteke t;
    t.Datoteka = naziv;
    const int polja = DBFGetFieldCount(h);
    for (int i = 0; i < polja; ++i) {
        // Room for a name of 11 characters and the closing zero. The name is stored in upper case
        // because Stupac raises the name it looks for.
        char n[12] = {};
        DBFGetFieldInfo(h, i, n, nullptr, nullptr);
        t.Stupci << QString::fromLatin1(n).toUpper();
    }
    const int n = DBFGetRecordCount(h);
    for (int r = 0; r < n; ++r) {
        // Skipping records makes row positions differ from record numbers, which is why Zapisi is
        // kept: with record 2 of 3 deleted, the two rows carry 1 and 3.
        if (DBFIsRecordDeleted(h, r))
            continue;
        QStringList red;
        for (int i = 0; i < polja; ++i) {
            // The text is copied at once, because shapelib reuses its buffer at the next read. A
            // null cell becomes empty text.
            const QByteArray b(DBFIsAttributeNULL(h, r, i) ? "" : DBFReadStringAttribute(h, r, i));
            QString v = kod == KodnaStranica::Cp852 ? iz852DBF(b) : rtl::fromWindows1250(b);
            while (!v.isEmpty() && v.back().isSpace())
                v.chop(1);
            red << v;
        }
        t.Redovi << red;
        t.Zapisi << r + 1;
    }
    DBFClose(h);
    return t;
}

namespace {

// ProvjeriZaDBF and DodajUDBF both ask this, so a column exempt from the length check is also the
// one that gets cut. The comparison is case-sensitive.
bool skracujeSeDBF(const char* naziv) {
    return qstrcmp(naziv, "NAZIV") == 0 || qstrcmp(naziv, "NAZ") == 0;
}

} // namespace

void ProvjeriZaDBF(const QString& putanja, const QList<PoljeDBF>& raspored, const QList<QStringList>& redovi,
                   bool cijeliUpis) {
    // These start as the layout's widths and are replaced below by those of an existing file,
    // whose columns may be narrower or wider.
    QList<int> sirine, decimale;
    for (const PoljeDBF& f : raspored) {
        sirine << f.Sirina;
        decimale << f.Decimale;
    }
    if (QFile::exists(putanja)) {
        DBFHandle h = DBFOpen(QFile::encodeName(putanja).constData(), "rb");
        if (!h)
            greskaDBF(imeDatotekeDBF(putanja) + QStringLiteral(" nije moguće otvoriti."));
        for (int i = 0; i < raspored.size(); ++i) {
            const int polje = DBFGetFieldIndex(h, raspored[i].Naziv);
            sirine[i] = -1; // a column the file lacks is not written
            if (polje >= 0)
                DBFGetFieldInfo(h, polje, nullptr, &sirine[i], &decimale[i]);
        }
        DBFClose(h);
    }
    for (const QStringList& red : redovi)
        for (int i = 0; i < raspored.size(); ++i) {
            const PoljeDBF& f = raspored[i];
            if (sirine[i] < 0 || f.Vrsta == 'L' || (f.Vrsta == 'C' && skracujeSeDBF(f.Naziv)))
                continue;
            const qsizetype duljina = f.Vrsta == 'N'
                                          ? QString::number(red[i].toDouble(), 'f', decimale[i]).size()
                                          : u852DBF(red[i]).size();
            if (duljina > sirine[i])
                greskaDBF(QStringLiteral("Vrijednost \"%1\" stupca %2 ne stane u %3 znakova datoteke %4%5")
                              .arg(red[i], QString::fromLatin1(f.Naziv))
                              .arg(sirine[i])
                              .arg(imeDatotekeDBF(putanja),
                                   cijeliUpis ? QStringLiteral("; u datoteku nije ništa upisano.")
                                              : QStringLiteral(".")));
        }
}

void DodajUDBF(const QString& putanja, const QList<PoljeDBF>& raspored, const QList<QStringList>& redovi) {
    // Runs before the table is opened or created, so a refused value leaves no new empty file
    // behind.
    ProvjeriZaDBF(putanja, raspored, redovi);
    const QByteArray p = QFile::encodeName(putanja);
    DBFHandle h = QFile::exists(putanja) ? DBFOpen(p.constData(), "rb+") : nullptr;
    if (!h) {
        // A null handle means either no file or a failed open. Telling them apart here keeps
        // DBFCreateEx from replacing an existing table.
        if (QFile::exists(putanja))
            greskaDBF(imeDatotekeDBF(putanja) + QStringLiteral(" nije moguće otvoriti."));
        h = DBFCreateEx(p.constData(), "LDID/100");
        if (!h)
            greskaDBF(QStringLiteral("Datoteku %1 nije moguće napraviti.").arg(imeDatotekeDBF(putanja)));
        for (const PoljeDBF& f : raspored)
            DBFAddField(h, f.Naziv,
                        f.Vrsta == 'N'   ? FTDouble
                        : f.Vrsta == 'L' ? FTLogical
                                         : FTString,
                        f.Sirina, f.Decimale);
    }
    // Columns are found by name, so the file may hold them in another order than the layout; -1
    // marks one it lacks.
    QList<int> polja;
    for (const PoljeDBF& f : raspored)
        polja << DBFGetFieldIndex(h, f.Naziv);
    for (const QStringList& red : redovi) {
        // Writing to the index equal to the record count appends a record. It is taken once per
        // row, before the first write raises the count: with 5 records the whole row goes to index
        // 5.
        const int r = DBFGetRecordCount(h);
        for (int i = 0; i < raspored.size(); ++i) {
            if (polja[i] < 0)
                continue;
            bool ok = true;
            if (raspored[i].Vrsta == 'N')
                ok = DBFWriteDoubleAttribute(h, r, polja[i], red[i].toDouble());
            else if (raspored[i].Vrsta == 'L')
                ok = DBFWriteLogicalAttribute(h, r, polja[i], red[i] == QLatin1String("T") ? 'T' : 'F');
            else {
                QByteArray tekst = u852DBF(red[i]);
                int sirina = 0;
                DBFGetFieldInfo(h, polja[i], nullptr, &sirina, nullptr);
                // Cutting by bytes cannot split a character, since CP852 uses one byte for each.
                if (skracujeSeDBF(raspored[i].Naziv))
                    tekst.truncate(sirina);
                ok = DBFWriteStringAttribute(h, r, polja[i], tekst.constData());
            }
            if (!ok) {
                DBFClose(h);
                greskaDBF(QStringLiteral("Upis u %1 nije uspio (stupac %2).")
                              .arg(imeDatotekeDBF(putanja), QString::fromLatin1(raspored[i].Naziv)));
            }
        }
    }
    DBFClose(h);
}

int ObrisiIzDBF(const QString& putanja,
                const std::function<bool(const std::function<QString(const char*)>&)>& obrisi) {
    if (!QFile::exists(putanja))
        return 0;
    DBFHandle h = DBFOpen(QFile::encodeName(putanja).constData(), "rb+");
    if (!h)
        greskaDBF(imeDatotekeDBF(putanja) + QStringLiteral(" nije moguće otvoriti."));
    int n = 0;
    for (int r = 0; r < DBFGetRecordCount(h); ++r) {
        if (DBFIsRecordDeleted(h, r))
            continue;
        // Handed to `obrisi` to fetch the current record's values on demand. It refers to the open
        // table and the loop's `r`, so it must not be kept after the call. A column the table
        // lacks reads as a null QString.
        const auto vrijednost = [&](const char* stupac) {
            const int i = DBFGetFieldIndex(h, stupac);
            return i < 0 ? QString() : iz852DBF(QByteArray(DBFReadStringAttribute(h, r, i)));
        };
        if (obrisi(vrijednost)) {
            // Marking leaves the record in place, so the numbering does not shift under the loop;
            // CitajDBF skips such records later.
            DBFMarkRecordDeleted(h, r, 1);
            ++n;
        }
    }
    DBFClose(h);
    return n;
}

} // namespace goods::nabava
