#include "razmjena/ZipPaketa.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>
#include <atomic>
#include <thread>
#include <vector>
#include <zlib.h>

namespace razmjena {

namespace {

constexpr qint64 kBlok = 1 << 20;
constexpr qint64 kRjecnik = 32 * 1024;
constexpr qint64 kNajvise = 0xFFFFFFFELL;
constexpr int kNajviseDretvi = 8;

void dodaj16(QByteArray& b, quint32 v) {
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}
void dodaj32(QByteArray& b, quint32 v) {
    dodaj16(b, v & 0xFFFF);
    dodaj16(b, v >> 16);
}

struct Stavka {
    QByteArray ime;
    quint32 crc = 0, sazeto = 0, izvorno = 0, pomak = 0;
    quint16 vrijeme = 0, datum = 0;
};

// The date and time of the file's last change in the archive's form (local time, 1980 at the
// earliest).
void dosVrijeme(const QDateTime& t, Stavka& s) {
    const QDateTime v =
        t.isValid() && t.date().year() >= 1980 ? t.toLocalTime() : QDateTime(QDate(1980, 1, 1), QTime(0, 0));
    s.datum = quint16(((v.date().year() - 1980) << 9) | (v.date().month() << 5) | v.date().day());
    s.vrijeme = quint16((v.time().hour() << 11) | (v.time().minute() << 5) | (v.time().second() / 2));
}

// The headers of an entry: the local one before its data, or the central directory's.
QByteArray zaglavlje(const Stavka& s, bool sredisnje) {
    QByteArray b;
    bool utf8 = false;
    for (const char c : s.ime)
        utf8 = utf8 || (uchar(c) & 0x80);
    dodaj32(b, sredisnje ? 0x02014b50 : 0x04034b50);
    if (sredisnje)
        dodaj16(b, 0x0314); // made on Unix, version 2.0
    dodaj16(b, 20);         // needs 2.0: deflate
    dodaj16(b, utf8 ? 0x0800 : 0);
    dodaj16(b, Z_DEFLATED);
    dodaj16(b, s.vrijeme);
    dodaj16(b, s.datum);
    dodaj32(b, s.crc);
    dodaj32(b, s.sazeto);
    dodaj32(b, s.izvorno);
    dodaj16(b, quint32(s.ime.size()));
    dodaj16(b, 0); // no extra field
    if (sredisnje) {
        dodaj16(b, 0);              // no comment
        dodaj16(b, 0);              // disk 0
        dodaj16(b, 0);              // binary
        dodaj32(b, 0100644u << 16); // a plain file, rw-r--r--
        dodaj32(b, s.pomak);
    }
    b.append(s.ime);
    return b;
}

// One block of the stream: raw deflate primed with the bytes before it, ended by a flush to a byte
// boundary, the last one by the stream's end.
bool sazmiBlok(const uchar* podaci, qint64 pocetak, qint64 duljina, bool zadnji, int razina,
               QByteArray& van) {
    z_stream z{};
    if (deflateInit2(&z, razina, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    bool ok = true;
    if (pocetak > 0) {
        const qint64 r = std::min(kRjecnik, pocetak);
        ok = deflateSetDictionary(&z, podaci + pocetak - r, uInt(r)) == Z_OK;
    }
    van.resize(qsizetype(deflateBound(&z, uLong(duljina)) + 64));
    z.next_in = const_cast<Bytef*>(podaci + pocetak);
    z.avail_in = uInt(duljina);
    z.next_out = reinterpret_cast<Bytef*>(van.data());
    z.avail_out = uInt(van.size());
    while (ok) {
        const int r = deflate(&z, zadnji ? Z_FINISH : Z_SYNC_FLUSH);
        if (r == Z_STREAM_ERROR) {
            ok = false;
        } else if (zadnji ? r == Z_STREAM_END : z.avail_in == 0 && z.avail_out > 0) {
            break;
        } else if (z.avail_out == 0) {
            const qsizetype bilo = van.size();
            van.resize(bilo * 2);
            z.next_out = reinterpret_cast<Bytef*>(van.data() + bilo);
            z.avail_out = uInt(van.size() - bilo);
        }
    }
    van.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return ok;
}

} // namespace

bool ZapisiZip(const QStringList& datoteke, const QString& zip, int razina, QString* razlog) {
    const auto greska = [&](const QString& r) {
        if (razlog)
            *razlog = r;
        return false;
    };
    if (datoteke.size() > 65535)
        return greska(QStringLiteral("Previše datoteka za jedan paket."));
    QSaveFile van(zip);
    if (!van.open(QIODevice::WriteOnly))
        return greska(van.errorString());
    const int dretvi = std::max(1, std::min(kNajviseDretvi, QThread::idealThreadCount()));
    std::vector<Stavka> stavke;
    qint64 pomak = 0;
    for (const QString& put : datoteke) {
        QFile ulaz(put);
        if (!ulaz.open(QIODevice::ReadOnly))
            return greska(put + ": " + ulaz.errorString());
        const qint64 velicina = ulaz.size();
        if (velicina > kNajvise)
            return greska(put + QString::fromUtf8(": datoteka je prevelika za paket."));
        const uchar* podaci = velicina > 0 ? ulaz.map(0, velicina) : nullptr;
        QByteArray sve;
        if (velicina > 0 && !podaci) {
            sve = ulaz.readAll();
            if (sve.size() != velicina)
                return greska(put + ": " + ulaz.errorString());
            podaci = reinterpret_cast<const uchar*>(sve.constData());
        }
        const qint64 blokova = std::max<qint64>(1, (velicina + kBlok - 1) / kBlok);
        std::vector<QByteArray> sazeti(static_cast<size_t>(blokova));
        std::vector<uLong> crc(static_cast<size_t>(blokova));
        std::atomic<qint64> sljedeci{0};
        std::atomic<bool> uspjelo{true};
        const auto radi = [&] {
            for (qint64 i; (i = sljedeci++) < blokova;) {
                const qint64 od = i * kBlok;
                const qint64 duljina = std::min(kBlok, velicina - od);
                crc[size_t(i)] = duljina > 0 ? crc32(0, podaci + od, uInt(duljina)) : 0;
                if (!sazmiBlok(podaci, od, duljina, i + 1 == blokova, razina, sazeti[size_t(i)]))
                    uspjelo = false;
            }
        };
        std::vector<std::thread> rad;
        for (int d = 1; d < std::min<qint64>(dretvi, blokova); ++d)
            rad.emplace_back(radi);
        radi();
        for (std::thread& t : rad)
            t.join();
        if (!uspjelo)
            return greska(put + QString::fromUtf8(": sažimanje nije uspjelo."));
        Stavka s;
        s.ime = QFileInfo(put).fileName().toUtf8();
        s.izvorno = quint32(velicina);
        uLong ukupno = crc32(0, nullptr, 0);
        qint64 sazeto = 0;
        for (qint64 i = 0; i < blokova; ++i) {
            const qint64 duljina = std::min(kBlok, velicina - i * kBlok);
            ukupno = duljina > 0 ? crc32_combine(ukupno, crc[size_t(i)], z_off_t(duljina)) : ukupno;
            sazeto += sazeti[size_t(i)].size();
        }
        s.crc = quint32(ukupno);
        if (sazeto > kNajvise || pomak + sazeto > kNajvise)
            return greska(put + QString::fromUtf8(": paket bi bio prevelik."));
        s.sazeto = quint32(sazeto);
        s.pomak = quint32(pomak);
        dosVrijeme(QFileInfo(put).lastModified(), s);
        const QByteArray lokalno = zaglavlje(s, false);
        if (van.write(lokalno) != lokalno.size())
            return greska(van.errorString());
        for (const QByteArray& b : sazeti)
            if (van.write(b) != b.size())
                return greska(van.errorString());
        pomak += lokalno.size() + sazeto;
        stavke.push_back(std::move(s));
    }
    if (pomak > kNajvise)
        return greska(QString::fromUtf8("Paket bi bio prevelik."));
    QByteArray imenik;
    for (const Stavka& s : stavke)
        imenik += zaglavlje(s, true);
    QByteArray kraj;
    dodaj32(kraj, 0x06054b50);
    dodaj16(kraj, 0);
    dodaj16(kraj, 0);
    dodaj16(kraj, quint32(stavke.size()));
    dodaj16(kraj, quint32(stavke.size()));
    dodaj32(kraj, quint32(imenik.size()));
    dodaj32(kraj, quint32(pomak));
    dodaj16(kraj, 0);
    if (van.write(imenik) != imenik.size() || van.write(kraj) != kraj.size() || !van.commit())
        return greska(van.errorString());
    return true;
}

} // namespace razmjena
