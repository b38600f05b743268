#pragma once

// Files, archives, versions and system information of units Common and KWFunctions.
// Paths use "/" as the folder separator.

#include <QString>
#include <QStringList>
#include <cstdint>

namespace shell {

// Copies the whole file; the target is created or overwritten, never when it is the source
// itself (the same file under any name). Throws std::runtime_error, also when the disk refuses
// the last bytes; a copy that failed leaves no file under the target's name.
void KopirajDatoteku(const QString& izvor, const QString& cilj);
// Appends the names of the folder's entries that are not folders.
void PopisDatotekaUMapi(const QString& mapa, QStringList& popis);
QString DodajZavrsnuKosuCrtu(const QString& mapa);
// A file dialog's filter written as "name|pattern" ("XML datoteke|*.xml") in the form the dialog
// reads it ("XML datoteke (*.xml)"); any other text as it is.
QString FilterDijaloga(const QString& filter);
// Size in bytes; -1 (VelicinaDatoteke32: 0) when the file is not found.
int64_t VelicinaDatoteke(const QString& datoteka);
int64_t VelicinaDatoteke2(const QString& datoteka);
int32_t VelicinaDatoteke32(const QString& datoteka);
// 1023 b, 1 KB, 1,5 MB (user's decimal separator, no grouping).
QString VelicinaUTekst(int64_t n);
// True as soon as nobody else holds the file (an exclusive lock can be taken); tries every
// 50 ms until the limit (0: no limit).
bool CekajDostupnostDatoteke(const QString& datoteka, int limitMs);

// Extracts the entries whose names match the mask (wildcards * and ?) into the folder,
// without their stored folder paths; deletes the archive afterwards when asked, also after a
// failure. False on any error. The bytes written are counted as they come out, whatever the
// archive claims: past `najviseBajtova` in all, or an entry of more than 1 MB that grows
// above `najveciOmjer` times its packed size, the unpacking stops, the entry's file is
// removed and the result is false. An entry's file the disk refuses (at the opening, a write,
// the flush or the close) is removed as well: `razlog` then names the file and gives the
// system's reason (it stays empty for an archive that fails).
inline constexpr qint64 kNajviseRaspakiranih = 512LL * 1024 * 1024;
inline constexpr int kNajveciOmjerSazimanja = 200;
bool RaspakirajZip(const QString& arhiva, const QString& mapa, const QString& maska, bool obrisi,
                   qint64 najviseBajtova = kNajviseRaspakiranih, int najveciOmjer = kNajveciOmjerSazimanja,
                   QString* razlog = nullptr);
// The names of the archive's entries as stored (folders included); false when the file is
// no readable archive.
bool PopisZipDatoteka(const QString& arhiva, QStringList& imena);
// Packs the files of the list (separated by ";") into the archive under their bare names,
// replacing entries of the same name. True when saved. `razina` 1 to 9 sets the deflate level
// (1 the fastest, for large data packages); 0 keeps the archive library's default.
bool KomprimirajDatoteke(const QString& popis, const QString& arhiva, bool izvijesti, int razina = 0);

// The version of a program: major.minor.release.build from its ".welmo_version" section
// (the text "1.2.3.4", which our programs carry); all 0 when it has none.
void ProcitajVerzijuDatoteke(const QString& datoteka, uint16_t& major, uint16_t& minor, uint16_t& release,
                             uint16_t& build);
QString VerzijaDatoteke(const QString& datoteka);
QString OpisVerzijeDatoteke(const QString& datoteka);

// The label of the file system that holds the path; empty when it has none.
QString GetVolumeLabel(const QString& put);
QString NazivDiskaVelikimSlovima(const QString& put);
// Free bytes available on the file system of the trimmed path; -1 for an empty or unknown path.
int64_t SlobodanProstorDiska(const QString& put);
// Resident memory of this process in bytes; throws std::runtime_error when unreadable.
int64_t ZauzetaMemorijaProcesa();

} // namespace shell
