#pragma once

// The upgrade script files that the program update and the script-upgrade program both run:
// which files a database needs, how their lines fall into batches, the status table by which a
// script reports its outcome, and the run of the batches on one database in one transaction.
// No widgets: the caller shows progress and messages and writes the activity log.

#include "platform/ado/TADOConnection.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace admin::nadogradnja {

inline const QString kPrvaSkripta = QStringLiteral("ScriptLift.sql");
inline const QString kDrugaSkripta = QStringLiteral("ScriptLift_N2.sql");
inline const QString kDnevnik = QStringLiteral("ScriptLift.log");
// From this database version on only the second script is run.
inline const QString kPragDrugeSkripte = QStringLiteral("24.11.30.1499");
// Installation's databases are those whose names begin with this.
inline const QString kPrefiksBaza = QStringLiteral("KWBaza");

// The files a database of this version needs, in order: the second script alone from the
// threshold on (ordinal text comparison of the trimmed version), otherwise both.
QStringList datotekeZaVerziju(const QString& verzijaBaze);

// The trimmed PostavkeOpce.VerzijaBaze of the connected database (a row where it is neither
// NULL nor empty); empty when there is none or the read fails.
QString verzijaBaze(ado::TADOConnection& conn);

// datotekeZaVerziju(verzijaBaze(conn)).
QStringList datotekeZaBazu(ado::TADOConnection& conn);

enum class VrstaLinije {
    KrajBloka, // begins with "GO": sends the batch, the line itself is not sent
    Komentar,  // begins with "--": dropped
    Prazna,    // no characters at all: dropped
    Naredba,   // anything else, a line of blanks and a lower-case "go" among them
};
VrstaLinije vrstaLinije(const QString& linija);

// One batch: its text (each line followed by CR LF) and the numbers of its first and last line
// in the combined list (from 1; the last is the "GO" line that ends it).
struct Blok {
    int odLinije = 0;
    int doLinije = 0;
    QString tekst;
    bool operator==(const Blok&) const = default;
};

// The batches of the combined lines: every "GO" line sends one (also an empty one); what
// follows the last "GO" is a last batch only when it holds a line.
QList<Blok> podijeliUBlokove(const QStringList& linije);

// The lines of a file's text: ended by CR LF (a lone LF ends a line too), each taken whole.
// A byte-order mark is not recognised: its bytes begin the first line.
QStringList linijeTeksta(const QByteArray& sadrzaj);

// The script files named, read from `mapa` (names matched regardless of letter case) into one
// combined list, the first script first. On a failure `greska` holds the message to show
// (the file, the error, the step) and the list is empty.
struct UcitaneSkripte {
    QStringList linije;
    QString greska;
    bool uspjelo() const { return greska.isEmpty(); }
};
UcitaneSkripte ucitajSkripte(const QString& mapa, const QStringList& datoteke);

// The path of `naziv` in `mapa`, found regardless of letter case; empty when missing.
QString pronadjiDatoteku(const QString& mapa, const QString& naziv);

// A value of the status table's first column that means success.
bool jeOznakaUspjeha(const QString& vrijednost);

// The databases the update upgrades: the connected database first, then the other databases
// of the server whose names begin with "KWBaza", by name.
QStringList bazeInstalacije(ado::TADOConnection& conn);

// The time stamp that begins a log line.
QString vrijemeZapisa();

enum class IshodBaze { Obavljena, Neuspjela, NeuspjeliCommit };

struct RezultatBaze {
    IshodBaze ishod = IshodBaze::Neuspjela;
    QString greska; // the error text of a failed database
};

// Runs the lines on one open connection to a database, inside one transaction: every batch
// (a failing batch is undone alone and logged; the run goes on), then the status table
// `_tempInfoTablica` decides (missing table or a row that is no success mark: rolled back),
// the table is dropped and the transaction committed. `zapisi` gets the log lines (time stamp
// included), `napredak` one call per progress step (12 in all for a long script).
RezultatBaze nadogradiBazu(ado::TADOConnection& conn, const QString& nazivBaze, const QStringList& linije,
                           const std::function<void(const QString&)>& zapisi,
                           const std::function<void()>& napredak = {});

// Opens a connection of its own to `baza` with the login's parameters and runs nadogradiBazu
// on it; a connection that fails is a failed database ("NEUSPJELO OTVARANJE KONEKCIJE").
RezultatBaze nadogradiBazuPrijave(const ado::ConnectionParams& prijava, const QString& baza,
                                  const QStringList& linije,
                                  const std::function<void(const QString&)>& zapisi,
                                  const std::function<void()>& napredak = {});

// The log file "ScriptLift.log": emptied when opened, a line written at once.
class Dnevnik {
public:
    // Empty when the file opened, else the reason.
    QString otvori(const QString& putanja);
    void zapisi(const QString& redak);
    void zatvori();
    ~Dnevnik() { zatvori(); }

private:
    struct Datoteka;
    Datoteka* d_ = nullptr;
};

} // namespace admin::nadogradnja
