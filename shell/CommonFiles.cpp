#include "shell/CommonFiles.h"

#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/RazlogDatoteke.h"
#include "shell/CommonMessage.h"
#include "shell/CommonSql.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>
#include <zip.h>

namespace shell {

namespace {

// The library's error as the user reads it (its own texts are English).
QString filesZipError(zip_error_t* e) {
    static const QHash<int, const char*> opisi = {
        {ZIP_ER_RENAME, "Privremena datoteka ne može se preimenovati u ZIP datoteku"},
        {ZIP_ER_CLOSE, "ZIP datoteka ne može se zatvoriti"},
        {ZIP_ER_SEEK, "Greška pri pozicioniranju u datoteci"},
        {ZIP_ER_READ, "Greška pri čitanju datoteke"},
        {ZIP_ER_WRITE, "Greška pri pisanju datoteke"},
        {ZIP_ER_CRC, "Neispravan kontrolni zbroj (CRC)"},
        {ZIP_ER_NOENT, "Datoteka ne postoji"},
        {ZIP_ER_EXISTS, "Datoteka već postoji"},
        {ZIP_ER_OPEN, "Datoteka se ne može otvoriti"},
        {ZIP_ER_TMPOPEN, "Privremena datoteka se ne može napraviti"},
        {ZIP_ER_ZLIB, "Greška pri sažimanju"},
        {ZIP_ER_MEMORY, "Nema dovoljno memorije"},
        {ZIP_ER_COMPNOTSUPP, "Način sažimanja nije podržan"},
        {ZIP_ER_EOF, "Datoteka je prerano završila"},
        {ZIP_ER_NOZIP, "Datoteka nije ZIP arhiva"},
        {ZIP_ER_INCONS, "ZIP arhiva je neispravna"},
        {ZIP_ER_REMOVE, "Datoteka se ne može obrisati"},
        {ZIP_ER_ENCRNOTSUPP, "Način šifriranja nije podržan"},
        {ZIP_ER_RDONLY, "ZIP arhiva je samo za čitanje"},
    };
    static const QHash<int, const char*> sustav = {
        {EACCES, "pristup nije dopušten"},        {EPERM, "pristup nije dopušten"},
        {ENOENT, "mapa ili datoteka ne postoji"}, {ENOSPC, "na disku nema mjesta"},
        {EROFS, "disk je samo za čitanje"},       {EDQUOT, "prekoračena je kvota diska"},
    };
    const int kod = zip_error_code_zip(e);
    if (!opisi.contains(kod))
        return QStringLiteral("Greška ZIP arhive (%1): %2")
            .arg(kod)
            .arg(QString::fromUtf8(zip_error_strerror(e)));
    QString tekst = QString::fromUtf8(opisi.value(kod));
    if (zip_error_system_type(e) == ZIP_ET_SYS) {
        const int sys = zip_error_code_system(e);
        tekst += ": " + (sustav.contains(sys) ? QString::fromUtf8(sustav.value(sys))
                                              : QString::fromLocal8Bit(std::strerror(sys)));
    }
    return tekst + '.';
}

QString filesZipError(zip_t* z) {
    return filesZipError(zip_get_error(z));
}

// The bytes of the named section of an ELF file; empty when there is none.
QByteArray filesElfSection(const QString& path, const char* name) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    Elf64_Ehdr eh;
    if (f.read(reinterpret_cast<char*>(&eh), sizeof eh) != sizeof eh ||
        std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64 ||
        eh.e_shentsize != sizeof(Elf64_Shdr) || eh.e_shstrndx >= eh.e_shnum)
        return {};
    std::vector<Elf64_Shdr> sh(eh.e_shnum);
    if (!f.seek(static_cast<qint64>(eh.e_shoff)))
        return {};
    const qint64 shBytes = static_cast<qint64>(sizeof(Elf64_Shdr) * sh.size());
    if (f.read(reinterpret_cast<char*>(sh.data()), shBytes) != shBytes)
        return {};
    const Elf64_Shdr& strtab = sh[eh.e_shstrndx];
    if (strtab.sh_size > (1 << 20) || !f.seek(static_cast<qint64>(strtab.sh_offset)))
        return {};
    const QByteArray names = f.read(static_cast<qint64>(strtab.sh_size));
    for (const Elf64_Shdr& s : sh) {
        if (s.sh_name >= static_cast<Elf64_Word>(names.size()) ||
            std::strcmp(names.constData() + s.sh_name, name) != 0)
            continue;
        if (s.sh_size > 256 || !f.seek(static_cast<qint64>(s.sh_offset)))
            return {};
        return f.read(static_cast<qint64>(s.sh_size));
    }
    return {};
}

} // namespace

void KopirajDatoteku(const QString& izvor, const QString& cilj) {
    QFile in(izvor);
    if (!in.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Datoteka \"%1\" ne može se otvoriti: %2.")
                                     .arg(izvor, rtl::RazlogGreskeDatoteke(in))
                                     .toStdString());
    // Truncating a target that is the source itself (another name, a link) would empty it.
    struct stat si, sc;
    if (::fstat(in.handle(), &si) == 0 && ::stat(QFile::encodeName(cilj).constData(), &sc) == 0 &&
        si.st_dev == sc.st_dev && si.st_ino == sc.st_ino)
        throw std::runtime_error(
            QStringLiteral("Datoteka \"%1\" se ne može kopirati sama u sebe.").arg(cilj).toStdString());
    QFile out(cilj);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(QStringLiteral("Datoteka \"%1\" ne može se zapisati: %2.")
                                     .arg(cilj, rtl::RazlogGreskeDatoteke(out))
                                     .toStdString());
    // The opening emptied any earlier file of the target's name; what the disk took of the copy
    // is no copy, so none is left under that name.
    auto odustani = [&](const QString& razlog) {
        out.close();
        QFile::remove(cilj);
        throw std::runtime_error(
            QStringLiteral("Datoteka \"%1\" nije kopirana: %2.").arg(izvor, razlog).toStdString());
    };
    char buf[65536];
    for (;;) {
        const qint64 n = in.read(buf, sizeof buf);
        if (n < 0 || (n > 0 && out.write(buf, n) != n))
            odustani(rtl::RazlogGreskeDatoteke(n < 0 ? static_cast<const QFileDevice&>(in) : out));
        if (n == 0)
            break;
    }
    // The last bytes wait in the file's buffer: a disk that refuses them says so only here.
    if (out.flush())
        out.close();
    if (out.error() != QFileDevice::NoError)
        odustani(rtl::RazlogGreskeDatoteke(out));
}

void PopisDatotekaUMapi(const QString& mapa, QStringList& popis) {
    const QDir dir(mapa);
    for (const QFileInfo& fi :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
        if (!fi.isDir())
            popis.append(fi.fileName());
}

QString FilterDijaloga(const QString& filter) {
    const QStringList dijelovi = filter.split(QLatin1Char('|'));
    return dijelovi.size() == 2 ? dijelovi[0] + QStringLiteral(" (") + dijelovi[1] + QLatin1Char(')')
                                : filter;
}

QString DodajZavrsnuKosuCrtu(const QString& mapa) {
    return mapa.endsWith('/') ? mapa : mapa + '/';
}

int64_t VelicinaDatoteke(const QString& datoteka) {
    struct stat st;
    if (::stat(QFile::encodeName(datoteka).constData(), &st) != 0)
        return -1;
    return st.st_size;
}

int64_t VelicinaDatoteke2(const QString& datoteka) {
    return VelicinaDatoteke(datoteka);
}

int32_t VelicinaDatoteke32(const QString& datoteka) {
    const int64_t n = VelicinaDatoteke(datoteka);
    return n < 0 ? 0 : static_cast<int32_t>(n);
}

QString VelicinaUTekst(int64_t n) {
    if (n < 1024)
        return QString::number(n) + QStringLiteral(" b");
    if (n < 1048576)
        return rtl::FormatFloat(u"0.##", ZaokruziNa(2, static_cast<long double>(n) / 1024)) +
               QStringLiteral(" KB");
    return rtl::FormatFloat(u"0.##", ZaokruziNa(2, static_cast<long double>(n) / 1048576)) +
           QStringLiteral(" MB");
}

bool CekajDostupnostDatoteke(const QString& datoteka, int limitMs) {
    QElapsedTimer t;
    t.start();
    const QByteArray path = QFile::encodeName(datoteka);
    for (;;) {
        if (limitMs > 0 && t.elapsed() >= limitMs)
            return false;
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            ::close(fd);
            if (free)
                return true;
        }
        QThread::msleep(50);
    }
}

bool RaspakirajZip(const QString& arhiva, const QString& mapa, const QString& maska, bool obrisi,
                   qint64 najviseBajtova, int najveciOmjer, QString* razlog) {
    bool ok = false;
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(arhiva).constData(), ZIP_RDONLY, &err);
    if (z) {
        ok = QFileInfo(mapa).isDir();
        const QByteArray pattern = (maska.isEmpty() || maska == u"*.*") ? QByteArray("*") : maska.toUtf8();
        const zip_int64_t count = zip_get_num_entries(z, 0);
        qint64 ukupno = 0;
        for (zip_int64_t i = 0; ok && i < count; ++i) {
            const QString name = QString::fromUtf8(zip_get_name(z, static_cast<zip_uint64_t>(i), 0));
            if (name.endsWith('/'))
                continue;
            const QString base = name.mid(name.lastIndexOf('/') + 1);
            if (fnmatch(pattern.constData(), base.toUtf8().constData(), 0) != 0)
                continue;
            zip_stat_t st;
            zip_stat_init(&st);
            const qint64 sazeto = zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st) == 0 &&
                                          (st.valid & ZIP_STAT_COMP_SIZE)
                                      ? static_cast<qint64>(st.comp_size)
                                      : 0;
            const qint64 najviseUnosa = qMax<qint64>(1024 * 1024, sazeto * qMax(1, najveciOmjer));
            zip_file_t* zf = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
            QFile out(DodajZavrsnuKosuCrtu(mapa) + base);
            // The disk's refusal of the entry's file is told apart from the archive's failure.
            const auto odbijeno = [&] {
                ok = false;
                if (razlog)
                    *razlog = out.fileName() + QStringLiteral(": ") + rtl::RazlogGreskeDatoteke(out);
            };
            if (!zf) {
                ok = false;
            } else if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                odbijeno();
            } else {
                char buf[65536];
                zip_int64_t n;
                qint64 unosa = 0;
                while (ok && (n = zip_fread(zf, buf, sizeof buf)) > 0) {
                    unosa += n;
                    ukupno += n;
                    if (unosa > najviseUnosa || ukupno > najviseBajtova) {
                        ok = false;
                    } else if (out.write(buf, n) != n) {
                        odbijeno();
                    }
                }
                if (ok && n < 0)
                    ok = false;
                // The last bytes wait in the file's buffer: a disk that refuses them says so only
                // at the flush or the close.
                if (ok) {
                    if (out.flush())
                        out.close();
                    if (out.error() != QFileDevice::NoError)
                        odbijeno();
                }
                if (!ok) {
                    out.close();
                    out.remove();
                }
            }
            if (zf)
                zip_fclose(zf);
        }
        zip_discard(z);
    }
    if (obrisi)
        QFile::remove(arhiva);
    return ok;
}

bool PopisZipDatoteka(const QString& arhiva, QStringList& imena) {
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(arhiva).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!z)
        return false;
    const zip_int64_t count = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < count; ++i)
        imena << QString::fromUtf8(zip_get_name(z, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW));
    zip_discard(z);
    return true;
}

bool KomprimirajDatoteke(const QString& popis, const QString& arhiva, bool izvijesti, int razina) {
    if (popis.size() <= 5 || arhiva.size() < 8) {
        shell::detail::greska(QStringLiteral("Neispravan naziv ZIP datoteke!"));
        return false;
    }
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(arhiva).constData(), ZIP_CREATE, &err);
    QString greska;
    if (!z) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, err);
        greska = filesZipError(&ze);
        zip_error_fini(&ze);
    } else {
        QString lista = popis;
        if (!lista.endsWith(';'))
            lista += ';';
        for (const QString& datoteka : lista.split(';', Qt::SkipEmptyParts)) {
            if (!QFileInfo(datoteka).isFile()) {
                greska = QStringLiteral("Datoteka \"%1\" ne postoji ili se ne može otvoriti.").arg(datoteka);
                break;
            }
            zip_source_t* src = zip_source_file(z, QFile::encodeName(datoteka).constData(), 0, -1);
            const QByteArray ime = QFileInfo(datoteka).fileName().toUtf8();
            const zip_int64_t indeks =
                src ? zip_file_add(z, ime.constData(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
            if (indeks < 0) {
                if (src)
                    zip_source_free(src);
                greska = filesZipError(z);
                break;
            }
            if (razina > 0 && zip_set_file_compression(z, static_cast<zip_uint64_t>(indeks), ZIP_CM_DEFLATE,
                                                       static_cast<zip_uint32_t>(razina)) < 0) {
                greska = filesZipError(z);
                break;
            }
        }
        if (greska.isEmpty() && zip_close(z) != 0)
            greska = filesZipError(z);
        if (!greska.isEmpty())
            zip_discard(z);
    }
    if (!greska.isEmpty()) {
        shell::detail::greska(QStringLiteral("Komprimiranje datoteke nije uspjelo!\n\n") + greska);
        return false;
    }
    if (izvijesti)
        shell::detail::informacija(QStringLiteral("Datoteka je uspješno komprimirana!"));
    return true;
}

void ProcitajVerzijuDatoteke(const QString& datoteka, uint16_t& major, uint16_t& minor, uint16_t& release,
                             uint16_t& build) {
    major = minor = release = build = 0;
    const QList<QByteArray> dijelovi =
        filesElfSection(datoteka, ".welmo_version").split('\0').value(0).split('.');
    if (dijelovi.size() != 4)
        return;
    uint16_t v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const uint n = dijelovi[i].toUInt(&ok);
        if (!ok || n > 65535)
            return;
        v[i] = static_cast<uint16_t>(n);
    }
    major = v[0];
    minor = v[1];
    release = v[2];
    build = v[3];
}

QString VerzijaDatoteke(const QString& datoteka) {
    uint16_t a, b, c, d;
    ProcitajVerzijuDatoteke(datoteka, a, b, c, d);
    return QStringLiteral("%1.%2.%3.%4")
        .arg(a, 2, 10, QLatin1Char('0'))
        .arg(b, 2, 10, QLatin1Char('0'))
        .arg(c, 2, 10, QLatin1Char('0'))
        .arg(d, 4, 10, QLatin1Char('0'));
}

QString OpisVerzijeDatoteke(const QString& datoteka) {
    uint16_t a, b, c, d;
    ProcitajVerzijuDatoteke(datoteka, a, b, c, d);
    if (a == 0 && b == 0 && c == 0 && d == 0)
        return QStringLiteral("Neverzionirano");
    return QStringLiteral("Verzija %1.%2.%3.%4").arg(a).arg(b).arg(c).arg(d);
}

QString GetVolumeLabel(const QString& put) {
    try {
        struct stat target;
        if (::stat(QFile::encodeName(put).constData(), &target) != 0)
            return {};
        QDirIterator it(QStringLiteral("/dev/disk/by-label"), QDir::Files | QDir::System);
        while (it.hasNext()) {
            const QString link = it.next();
            struct stat dev;
            if (::stat(QFile::encodeName(link).constData(), &dev) == 0 && S_ISBLK(dev.st_mode) &&
                dev.st_rdev == target.st_dev) {
                // udev writes unsafe characters of a label as \xNN
                const QByteArray raw = QFile::encodeName(it.fileName());
                QByteArray label;
                for (qsizetype i = 0; i < raw.size(); ++i) {
                    if (raw[i] == '\\' && i + 3 < raw.size() && raw[i + 1] == 'x') {
                        label.append(static_cast<char>(raw.mid(i + 2, 2).toInt(nullptr, 16)));
                        i += 3;
                    } else {
                        label.append(raw[i]);
                    }
                }
                return QString::fromUtf8(label).left(255);
            }
        }
        return {};
    } catch (const std::exception& e) {
        shell::detail::greska(QStringLiteral("Problem u funkciji GetVolumeLabel!\n\n") +
                              QString::fromUtf8(e.what()));
        return {};
    }
}

QString NazivDiskaVelikimSlovima(const QString& put) {
    return GetVolumeLabel(put).toUpper();
}

int64_t SlobodanProstorDiska(const QString& put) {
    const QString p = put.trimmed();
    struct statvfs s;
    if (p.isEmpty() || ::statvfs(QFile::encodeName(p).constData(), &s) != 0)
        return -1;
    return static_cast<int64_t>(s.f_bavail) * static_cast<int64_t>(s.f_frsize);
}

int64_t ZauzetaMemorijaProcesa() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read the process memory counters");
    const QList<QByteArray> polja = f.readAll().split(' ');
    bool ok = false;
    const int64_t stranice = polja.value(1).toLongLong(&ok);
    if (!ok)
        throw std::runtime_error("Cannot read the process memory counters");
    return stranice * ::sysconf(_SC_PAGESIZE);
}

} // namespace shell
