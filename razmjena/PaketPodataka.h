#pragma once

// The data package: a ZIP of persisted recordsets, one per exported table, and the table
// list `_ListaTablica` that fixes the order in which a reader takes them. The writers (the
// general-ledger export, the till export) build the list in a temporary table of their
// connection, save each table's query as a file of the work folder and pack the folder; the
// readers unpack a package only after checking it (a readable archive of plain, distinct file
// names within the size limits), and take the list's tables in its order.

#include "platform/ado/TADOQuery.h"
#include "razmjena/ZipPaketa.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace ado {
class TADOConnection;
}

namespace razmjena {

// "XML" or "ADTG", the word of the package's format; the extension of its files.
QString RijecFormata(bool xml);
ado::TPersistFormat FormatRijeci(const QString& rijec);

// What a long export or import shows while it runs: the text of its step and, where it counts
// steps, the bar (position and maximum; a maximum of 0 hides the bar).
struct Napredak {
    std::function<void(const QString&)> tekst;
    std::function<void(int pozicija, int najvise)> traka;
    std::function<void()> kraj; // the window goes before the run's last message
    void Tekst(const QString& t) const {
        if (tekst)
            tekst(t);
    }
    void Traka(int pozicija, int najvise) const {
        if (traka)
            traka(pozicija, najvise);
    }
    void Kraj() const {
        if (kraj)
            kraj();
    }
};

// A failure of an export or an import that ends it; the text is the user's message.
class EPaket : public std::runtime_error {
public:
    // zatvaraProzor: the export's dialog closes after the message (it stays open otherwise).
    explicit EPaket(const QString& poruka, bool zatvaraProzor = false);
    const QString& poruka() const { return poruka_; }
    bool zatvaraProzor() const { return zatvaraProzor_; }

private:
    QString poruka_;
    bool zatvaraProzor_;
};

// The table list of one export, kept in a temporary table of the connection.
class ListaTablica {
public:
    // ascending: every table gets the next number (the general ledger); otherwise a table
    // with a foreign key, or any table while `samoPredefinirane` is set, gets the next
    // ascending number and the others the next descending one (the till export).
    ListaTablica(ado::TADOConnection& conn, const QString& tempTablica, bool uzlazno);

    // Drops a list left from before and creates it empty.
    void FormirajTempTablicu();
    // Empties the list and sets both counters to 0.
    void Isprazni();
    // Appends the table unless it is listed; false when it was listed already.
    bool UpisiUVezneTablice(const QString& naziv);
    // Whether the table has a foreign key to another table.
    bool TablicaImaVezneTablice(const QString& naziv);
    // Appends the tables that the table references (directly first, then further down), and
    // then the table itself.
    void DajSveVezneTablice(const QString& naziv);
    void PostaviSQLZaCreateTable(const QString& naziv, const QString& tekst);
    // The listed tables in reading order.
    QStringList Tablice() const;
    // The list query: every row ordered by RedniBroj.
    QString SqlListe() const;
    // Opens the list query in q (the table's name shown as "Vezna tablica"); throws EPaket
    // "Neuspjelo otvaranje qVezneTablice." with the reason when it cannot be read.
    void OtvoriListu(ado::TADOQuery& q) const;

    bool samoPredefinirane = false;
    int rbrZaPoredakPlus = 0;
    int rbrZaPoredakMinus = 0;

private:
    bool vezana(const QString& naziv);
    ado::TADOConnection& conn_;
    QString temp_;
    bool uzlazno_;
};

// The column-definition text of a table for a reader's staging table: "([ID] [uuid] NULL,
// [Naziv] [citext] NULL ...)", a length only between 1 and 999, a generated column as its name,
// "AS " and its expression; only the columns of the chosen list when it is not empty (entries
// "T.col" or ", T.col", compared without regard to case). Empty when no column is taken.
QString FormirajSQLZaCreateTable(ado::TADOConnection& conn, const QString& tablica,
                                 const QStringList& listaKolona);

// The key check of an export query: adds "\r\n- Nedostaje " + sto + " za: " + label of the
// first row whose key is empty and whose label is not, unless the report already names the
// word or the label. With `bezNaziva` a row whose key and label are both empty adds
// "\r\n- Pogreška u dohvaćanju informacija. Nedostaje " + sto + ". " unless the word is there.
void ProvjeriKljuc(ado::TADOQuery& q, const QString& kljuc, const QString& labela, QString& izvjestaj,
                   const QString& sto, bool bezNaziva = false);

// Saves the result of the query as the file of the table in the folder (folder + table + "." +
// format word). Throws EPaket with the user's message when it cannot be read or saved.
// OtvoriZaIzvoz and SpremiTablicu are its two steps, for an export that also reads the rows.
void OtvoriZaIzvoz(ado::TADOConnection& conn, ado::TADOQuery& q, const QString& sql);
void SpremiTablicu(ado::TADOQuery& q, const QString& tablica, const QString& mapa, const QString& format);
void IzveziTablicu(ado::TADOConnection& conn, const QString& sql, const QString& tablica, const QString& mapa,
                   const QString& format);
// Writes the list as "_ListaTablica." + format.
void ZapisiListuTablica(ado::TADOConnection& conn, const ListaTablica& lista, const QString& mapa,
                        const QString& format);
// Deletes the work folder's files of the format and the packages matching the mask.
void PripremiRadnuMapu(const QString& mapa, const QString& format, const QString& maskaPaketa);
// Packs every file of the format in the folder into the package (bare names, the fastest deflate
// level: a year of the ledger is some hundred megabytes of rows) and deletes them; a file of
// `unaprijed` takes the blocks compressed while it was written.
inline constexpr int kRazinaPaketa = 1;
bool Zapakiraj(const QString& mapa, const QString& format, const QString& zip,
               const SazimanjaUTijeku* unaprijed = nullptr);

// The working statements of an export or an import wait up to 600 s (a year of items); a
// connection without a limit keeps none. The guard sets the connection's limit for one run.
inline constexpr int kVrijemeUpitaPaketa = 600;
class VrijemeUpitaPaketa {
public:
    explicit VrijemeUpitaPaketa(ado::TADOConnection& conn);
    ~VrijemeUpitaPaketa();
    VrijemeUpitaPaketa(const VrijemeUpitaPaketa&) = delete;
    VrijemeUpitaPaketa& operator=(const VrijemeUpitaPaketa&) = delete;

private:
    ado::TADOConnection& conn_;
    int prije_;
};
// The limit of a working query over the connection: that of the connection while a run lasts.
int VrijemeUpita(const ado::TADOConnection& conn);

// Ends a failed import: its transaction rolled back, the user's message (or the database's)
// with "Niti jedan podatak paketa nije uvezen.".
[[noreturn]] void PrekiniUvoz(ado::TADOConnection& conn, const std::exception& e);

// The largest package a reader takes.
inline constexpr qint64 kNajveciPaket = 1024LL * 1024 * 1024;

// Checks the package and unpacks it into the folder: the file exists and is not larger than
// kNajveciPaket, the archive is readable, its names are plain file names (no folder, no "..")
// and distinct, the unpacked bytes stay within the limits of the project's unpacking, the list
// file of the format is there and every listed table has its file. Gives the listed tables in
// order. Throws EPaket with the reason; a refused package leaves no file in the folder.
QStringList RaspakirajPaket(const QString& zip, const QString& mapa, const QString& format);
// The same checks and the unpacking alone, for archives without a table list: the names of the
// files unpacked. The folder's files of the mask go first.
QStringList RaspakirajProvjereno(const QString& zip, const QString& mapa, const QString& maska);

// The select list of every column of the table the user may read ("a.ID, a.Naziv ..."), so
// that a table with credential columns travels without them.
QString CitljiveKolone(ado::TADOConnection& conn, const QString& tablica, const QString& alias = {});

// A plain name of a table or column of a package (letters, digits, "_"), never more.
bool JeCistoIme(const QString& ime);

} // namespace razmjena
