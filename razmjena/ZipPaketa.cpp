/*
 * Packs files into a ZIP archive, compressing each as one-megabyte deflate blocks in parallel and
 * joining them into one stream per entry. Blocks reach the same compressor by two paths: worker
 * threads fed by Zapisano while a file is being written, and threads ZapisiZip starts for the
 * blocks it did not get that way. Zavrsi has to close the first path before ZapisiZip accepts its
 * blocks. An entry's header, with checksum and sizes, stands before its data, so each entry is
 * compressed whole in memory before it is written; the central directory follows the last entry.
 */
#include "razmjena/ZipPaketa.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>
#include <atomic>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>
#include <zlib.h>

namespace razmjena {

namespace {

// Both paths cut files by this size, so block i covers the same bytes in each.
constexpr qint64 kBlok = 1 << 20;
// Deflate's largest window, matching the 15 window bits given to deflateInit2.
constexpr qint64 kRjecnik = 32 * 1024;
// ZIP reserves 0xFFFFFFFF in its 32-bit fields as the sign of a ZIP64 value, so the largest usable
// number is one less.
constexpr qint64 kNajvise = 0xFFFFFFFELL;
constexpr int kNajviseDretvi = 8;

// ZIP numbers are stored low byte first: 0x0314 becomes 14 03.
void dodaj16(QByteArray& b, quint32 v) {
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}
void dodaj32(QByteArray& b, quint32 v) {
    dodaj16(b, v & 0xFFFF);
    dodaj16(b, v >> 16);
}

// What the central directory repeats about an entry already written; `pomak` is where its local
// header starts in the archive.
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
    // 2024-03-15 14:30:45 gives the date (44<<9)|(3<<5)|15 = 22639 and the time
    // (14<<11)|(30<<5)|22 = 29654; seconds are kept in steps of two.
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
    // Flag bit 11 marks the name as UTF-8; a plain ASCII name leaves it clear.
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
bool sazmiBlok(const uchar* rjecnik, qint64 duljinaRjecnika, const uchar* podaci, qint64 duljina, bool zadnji,
               int razina, QByteArray& van) {
    z_stream z{};
    // Negative window bits give raw deflate without the zlib header and trailer, which a ZIP entry
    // must not have and which would also break the joining of blocks.
    if (deflateInit2(&z, razina, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    bool ok = true;
    if (duljinaRjecnika > 0)
        ok = deflateSetDictionary(&z, rjecnik, uInt(duljinaRjecnika)) == Z_OK;
    van.resize(qsizetype(deflateBound(&z, uLong(duljina)) + 64));
    z.next_in = const_cast<Bytef*>(podaci);
    z.avail_in = uInt(duljina);
    z.next_out = reinterpret_cast<Bytef*>(van.data());
    z.avail_out = uInt(van.size());
    while (ok) {
        // A flush is complete once all input is taken and output room remains; a full buffer may
        // still hide pending bytes, so it is doubled and deflate called again. The last block runs
        // until Z_STREAM_END instead.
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

// Blocks waiting for a thread: one the threads are this far behind is left to the archive, so the
// writer never waits and the bytes kept stay few.
constexpr size_t kNajviseNaCekanju = 32;

} // namespace

SazimanjeUTijeku::SazimanjeUTijeku(int razina) : razina_(razina) {}

SazimanjeUTijeku::~SazimanjeUTijeku() {
    Zavrsi();
}

void SazimanjeUTijeku::Zapisano(qint64 pomak, const char* podaci, qsizetype duljina) {
    const std::lock_guard l(m_);
    if (duljina <= 0 || neispravno_)
        return;
    // A gap, a write straddling the current end, or one after Zavrsi (which empties the kept
    // bytes) cannot be followed, so the whole object is given up and odgovara refuses it from then
    // on.
    if (gotovo_ || pomak > kraj_ || (pomak < kraj_ && pomak + duljina > kraj_)) {
        neispravno_ = true;
        return;
    }
    if (pomak < kraj_) {
        // Over bytes that came before: the kept ones take them, the blocks given out that they reach
        // (as their bytes or their priming) are changed.
        const qint64 od = std::max(pomak, sirovoOd_);
        if (od < pomak + duljina)
            memcpy(sirovo_.data() + (od - sirovoOd_), podaci + (od - pomak), size_t(pomak + duljina - od));
        // The reach is extended by 32 KB because the next block may be primed with the changed
        // bytes: 4 bytes written at 1048570 mark blocks 0 and 1.
        for (qint64 i = pomak / kBlok; i <= (pomak + duljina - 1 + kRjecnik) / kBlok && i < sljedeci_; ++i)
            blokovi_[size_t(i)].promijenjen = true;
        return;
    }
    sirovo_.append(podaci, duljina);
    kraj_ += duljina;
    // Strictly less, so a block ending exactly at the current end waits, as it may turn out to be
    // the last: 1048576 bytes release nothing, one more releases block 0.
    while ((sljedeci_ + 1) * kBlok < kraj_) {
        const qint64 od = sljedeci_ * kBlok;
        const qint64 r = std::min(kRjecnik, od);
        // The entry is added even when no thread gets the block, keeping indexes equal to block
        // numbers; `gotov` then stays false.
        blokovi_.emplace_back();
        if (poslovi_.size() < kNajviseNaCekanju) {
            if (dretve_.empty()) {
                // 4 cores give 3 threads, 16 give 7, and one core still gives 1. If none can be
                // started, the block is left to the archive and the next one tries again.
                const int n = std::max(1, std::min(kNajviseDretvi, QThread::idealThreadCount()) - 1);
                try {
                    for (int d = 0; d < n; ++d)
                        dretve_.emplace_back([this] { radi(); });
                } catch (const std::system_error&) {
                }
            }
            if (!dretve_.empty()) {
                // The job owns a copy of its bytes, so later writes and trimming of `sirovo_`
                // cannot disturb a running thread.
                poslovi_.push_back({sljedeci_, sirovo_.mid(od - r - sirovoOd_, r + kBlok), r});
                cv_.notify_one();
            }
        }
        ++sljedeci_;
    }
    // The last 32 KB before the next block stay, since they will prime it.
    const qint64 cuvaj = std::max<qint64>(0, sljedeci_ * kBlok - kRjecnik);
    if (cuvaj > sirovoOd_) {
        sirovo_.remove(0, cuvaj - sirovoOd_);
        sirovoOd_ = cuvaj;
    }
}

void SazimanjeUTijeku::radi() {
    for (;;) {
        Posao p;
        {
            std::unique_lock l(m_);
            // After `gotovo_` the queue is still emptied before a thread leaves, so waiting blocks
            // are not lost.
            cv_.wait(l, [&] { return !poslovi_.empty() || gotovo_; });
            if (poslovi_.empty())
                return;
            p = std::move(poslovi_.front());
            poslovi_.pop_front();
        }
        const auto* u = reinterpret_cast<const uchar*>(p.ulaz.constData());
        const qint64 n = p.ulaz.size() - p.rjecnik;
        QByteArray van;
        const bool ok = sazmiBlok(u, p.rjecnik, u + p.rjecnik, n, false, razina_, van);
        const uLong crc = crc32(0, u + p.rjecnik, uInt(n));
        const std::lock_guard l(m_);
        if (ok) {
            // Looked up under the lock after compressing, because Zapisano may have grown the
            // vector and moved its elements meanwhile.
            Blok& b = blokovi_[size_t(p.blok)];
            b.sazeto = std::move(van);
            b.crc = crc;
            b.gotov = true;
        }
    }
}

void SazimanjeUTijeku::Zavrsi() {
    std::vector<std::thread> dretve;
    {
        const std::lock_guard l(m_);
        gotovo_ = true;
        // The threads are taken out under the lock but joined outside it, since they need the same
        // lock to store their results. A second call, such as the destructor's, finds none to
        // join.
        dretve.swap(dretve_);
        sirovo_.clear();
        cv_.notify_all();
    }
    for (std::thread& t : dretve)
        t.join();
}

bool SazimanjeUTijeku::odgovara(qint64 velicina, int razina) const {
    const std::lock_guard l(m_);
    return gotovo_ && !neispravno_ && dretve_.empty() && kraj_ == velicina && razina_ == razina;
}

bool SazimanjeUTijeku::blok(qint64 i, QByteArray& sazeto, unsigned long& crc) const {
    const std::lock_guard l(m_);
    // False sends the caller back to the file's own bytes; the last block falls here too, as it
    // was not given an entry.
    if (i < 0 || i >= qint64(blokovi_.size()) || !blokovi_[size_t(i)].gotov ||
        blokovi_[size_t(i)].promijenjen)
        return false;
    sazeto = blokovi_[size_t(i)].sazeto;
    crc = blokovi_[size_t(i)].crc;
    return true;
}

bool ZapisiZip(const QStringList& datoteke, const QString& zip, int razina, QString* razlog,
               const SazimanjaUTijeku* unaprijed) {
    const auto greska = [&](const QString& r) {
        if (razlog)
            *razlog = r;
        return false;
    };
    if (datoteke.size() > 65535)
        return greska(QStringLiteral("Previše datoteka za jedan paket."));
    // Data goes to a temporary file that replaces the target at commit, so an early return leaves
    // an existing archive as it was.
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
        // An empty file is not mapped; when mapping fails, the file is read into `sve`, which has
        // to outlive the threads below.
        const uchar* podaci = velicina > 0 ? ulaz.map(0, velicina) : nullptr;
        QByteArray sve;
        if (velicina > 0 && !podaci) {
            sve = ulaz.readAll();
            if (sve.size() != velicina)
                return greska(put + ": " + ulaz.errorString());
            podaci = reinterpret_cast<const uchar*>(sve.constData());
        }
        // An empty file still gets one block, because its entry needs a finished deflate stream;
        // 1048577 bytes give two.
        const qint64 blokova = std::max<qint64>(1, (velicina + kBlok - 1) / kBlok);
        // The blocks compressed while the file was written, if they are of these bytes.
        const SazimanjeUTijeku* gotovi = nullptr;
        if (unaprijed) {
            const auto it = unaprijed->find(QFileInfo(put).fileName());
            if (it != unaprijed->end() && it->second && it->second->odgovara(velicina, razina))
                gotovi = it->second.get();
        }
        std::vector<QByteArray> sazeti(static_cast<size_t>(blokova));
        std::vector<uLong> crc(static_cast<size_t>(blokova));
        std::atomic<qint64> sljedeci{0};
        std::atomic<bool> uspjelo{true};
        const auto radi = [&] {
            // The atomic counter hands each index to one thread, so the vectors, sized beforehand,
            // are filled without a lock.
            for (qint64 i; (i = sljedeci++) < blokova;) {
                const qint64 od = i * kBlok;
                const qint64 duljina = std::min(kBlok, velicina - od);
                if (gotovi && i + 1 < blokova && gotovi->blok(i, sazeti[size_t(i)], crc[size_t(i)]))
                    continue;
                crc[size_t(i)] = duljina > 0 ? crc32(0, podaci + od, uInt(duljina)) : 0;
                const qint64 r = std::min(kRjecnik, od);
                if (!sazmiBlok(podaci + od - r, r, podaci + od, duljina, i + 1 == blokova, razina,
                               sazeti[size_t(i)]))
                    uspjelo = false;
            }
        };
        std::vector<std::thread> rad;
        // Counting starts at 1 because the calling thread works as well.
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
            // Joins the block checksums in file order without reading the data again; each step
            // needs the length of the block being added.
            ukupno = duljina > 0 ? crc32_combine(ukupno, crc[size_t(i)], z_off_t(duljina)) : ukupno;
            sazeto += sazeti[size_t(i)].size();
        }
        s.crc = quint32(ukupno);
        // Also keeps `pomak` itself within the 32 bits it is stored in just below.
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
    // Catches the headers added since the last check, as the end record stores this offset of the
    // central directory.
    if (pomak > kNajvise)
        return greska(QString::fromUtf8("Paket bi bio prevelik."));
    QByteArray imenik;
    for (const Stavka& s : stavke)
        imenik += zaglavlje(s, true);
    // The end record: disk numbers, entry count twice, size and start of the directory, and an
    // empty comment.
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
