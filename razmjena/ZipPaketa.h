#pragma once

// The ZIP archive of a data package written with its entries compressed on several threads: each
// file's deflate stream is made of blocks of a megabyte compressed at once (each block primed with
// the 32 KB before it, as one stream would see them) and joined in order, so that any reader takes
// it as an entry compressed in one pass. A year of the ledger is some hundred megabytes of rows.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace razmjena {

// A file's blocks compressed while the file is being written, so that the archive made of it
// afterwards takes them as they are. The writer tells every write (its place and bytes); a block
// goes to a thread of its own once a byte after it has come (the last block, compressed as the
// stream's end, is left to the archive), together with the 32 KB before it. A block a later write
// changes (or changes the bytes that prime it), and one the threads had no turn for, is compressed
// by the archive from the file as before: the archive is byte for byte the same.
class SazimanjeUTijeku {
public:
    explicit SazimanjeUTijeku(int razina);
    ~SazimanjeUTijeku();
    SazimanjeUTijeku(const SazimanjeUTijeku&) = delete;
    SazimanjeUTijeku& operator=(const SazimanjeUTijeku&) = delete;

    // The bytes written at `pomak`: after the ones before, or over them.
    void Zapisano(qint64 pomak, const char* podaci, qsizetype duljina);
    // Waits for the blocks given to the threads; nothing is written after it.
    void Zavrsi();

    // Of a file of `velicina` bytes, compressed at `razina`, finished.
    bool odgovara(qint64 velicina, int razina) const;
    // The compressed block `i` and its checksum, when it was compressed and not changed after.
    bool blok(qint64 i, QByteArray& sazeto, unsigned long& crc) const;

private:
    struct Blok {
        QByteArray sazeto;
        unsigned long crc = 0;
        bool gotov = false, promijenjen = false;
    };
    struct Posao {
        qint64 blok = 0;
        QByteArray ulaz; // the priming bytes, then the block
        qint64 rjecnik = 0;
    };
    void radi();

    const int razina_;
    mutable std::mutex m_;
    std::condition_variable cv_;
    std::deque<Posao> poslovi_;
    std::vector<Blok> blokovi_;
    std::vector<std::thread> dretve_;
    QByteArray sirovo_; // the bytes from sirovoOd_ on not yet given to a thread, with the priming ones
    qint64 sirovoOd_ = 0, kraj_ = 0, sljedeci_ = 0;
    bool gotovo_ = false, neispravno_ = false;
};

// Of a package's files (by bare name) their compression while they were written.
using SazimanjaUTijeku = std::map<QString, std::shared_ptr<SazimanjeUTijeku>>;

// Writes the files into a new archive (one that stands there is replaced) under their bare names,
// in the list's order, compressed by deflate at `razina` (1 the fastest to 9). False with the
// reason when a file cannot be read, the archive cannot be written, or an entry or the archive
// would need the large-archive extension (4 GB and more); no archive is then left. A file of
// `unaprijed` takes the blocks compressed while it was written.
bool ZapisiZip(const QStringList& datoteke, const QString& zip, int razina, QString* razlog = nullptr,
               const SazimanjaUTijeku* unaprijed = nullptr);

} // namespace razmjena
