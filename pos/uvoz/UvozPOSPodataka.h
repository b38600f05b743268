#pragma once

// The import of one till data package: a folder of persisted recordsets (the table list, the
// document headers carried, one file per table with its identifier files) merged into the
// tables of this database. The caller holds the transaction (UveziPaket holds one per
// package), so a package that fails half-way leaves nothing behind.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace pos::uvoz {

class KoloneCilja;

// "naPOS": server to till; "saPOS": till to server; any other text: the first load of an
// empty till database.
enum class VrstaUvoza { NaPOS, SaPOS, NaPOSPrazna };
VrstaUvoza VrstaUvozaIzTeksta(const QString& tekst);
QString TekstVrsteUvoza(VrstaUvoza vrsta);

struct OpcijeUvoza {
    VrstaUvoza vrsta = VrstaUvoza::SaPOS;
    QString formatDatoteke = QStringLiteral("ADTG");
    bool dohvatiSamoZaIDoveIzUvoza = true; // "Dohvati samo stavke koje su u uvoznoj datoteci"
    bool ukloniObrisaneNaServeru = false;  // "Ukloni stavke koje su na serveru obrisane ..."
    bool mergeImport = true;               // "Koristi MERGE kod uvoza ..."
    bool uvozLogina = false;               // "Uvoz logina"
};

class UvozPOSPodataka {
public:
    UvozPOSPodataka(ado::TADOConnection& conn, const OpcijeUvoza& opcije);
    ~UvozPOSPodataka();
    const OpcijeUvoza& opcije() const { return opcije_; }

    // Imports the package unpacked in the folder for the entity and unit (36-character
    // identifiers without braces). True when the package was imported; the messages of the
    // failures have been shown.
    bool UveziPodatke(const QString& mapa, const QString& ROID, const QString& PJID);

    // Merges one table from its file: the number of file rows, 0 when the file is empty or
    // nothing was written, -1 when the file or the target could not be read.
    int PokreniAzuriranje(const QString& tablica, const QString& datoteka, const QString& datotekaID,
                          const QString& ROID, const QString& PJID, const QStringList& listaKolona);
    // Whether a column of a file row may be written to the target.
    bool AzuriratiKolonuTablice(const QString& tablica, const QString& kolona,
                                const QStringList& listaProdajniCjenikID,
                                const QStringList& listaUgovorniCjenikID,
                                const QString& vrijednost = {}) const;
    // The MERGE statement of the target and the working table; empty when no column may be
    // written.
    QString FormirajSqlZaMerge(const QString& nazivIzvorneTablice, const QString& nazivUvozneTablice,
                               const QStringList& listaKolona);

    // Gives the currencies HRK and EUR of this database the identifiers of the package: each
    // row is copied under its new identifier, every column that references Valute(ID) is
    // repointed and the old row deleted, in the caller's transaction (or one of its own) with
    // the constraints and triggers left on. True when there was nothing to do or it was done;
    // false, with the message shown, when it failed (the transaction is then to be rolled
    // back).
    bool UskladiValute(const QString& uvozniHrkID, const QString& uvozniEurID);

    // "59 sek.", "2 min." for the whole seconds of a run.
    static QString TrajanjeUvoza(qint64 sekundi);
    // The column names of a working-copy definition: a parenthesised list of column
    // definitions (a name, a type and an optional NULL or NOT NULL each); empty when the
    // text is anything else.
    static QStringList KoloneDefinicije(const QString& sqlZaCreateTable);

    // The document headers of the package and their date range (1.1.2000 without dates).
    QString listaZaglavljaID;
    QDate odDatumaIzListaZaglavljaID{2000, 1, 1};
    QDate doDatumaIzListaZaglavljaID{2000, 1, 1};
    QDateTime datumPocetka = QDateTime::currentDateTime();
    // The tables of the last package, in import order.
    QStringList tablice;
    // Error lines of the package, each kept once, and the rows that had to be removed but stayed.
    QStringList listaGreske;
    QStringList listaNeMoguSeObrisati;

    // The progress label's text as it changes.
    std::function<void(const QString&)> Labela;
    // Called after each table of the second pass (the run's progress).
    std::function<void(const QString& tablica)> NakonTablice;

private:
    int UcitajTablicuIzDatoteke(const QString& datoteka, const QString& datotekaID, const QString& tablica);
    bool AzurirajIzvornuTablicu(const QString& ROID, const QString& PJID, const QString& tablica,
                                const QStringList& listaKolona);
    bool PrijenosIzUvozneTabliceUTempTablicu(const QString& naziv, ado::TADOQuery& izvor,
                                             const QString& tablica);
    bool AzurirajRedPoRed(const QString& ROID, const QString& PJID, const QString& tablica,
                          const QStringList& listaKolona);
    QString UvjetCiljnihRedova(const QString& tablica, const QString& ROID, const QString& PJID) const;
    void UkloniObrisane(const QString& ROID, const QString& PJID);
    // The package's HRK and EUR rows of the file Valute aligned with this database's.
    bool UskladiValuteIzPaketa();
    // The identifiers of HRK and EUR in the package's file Valute (empty when it has not both).
    std::pair<QString, QString> ValuteIzPaketa();
    // Whether this login may write the table at all (add rows or change a column of them).
    bool SmijePisati(const QString& tablica) const;
    void TrigeriTablice(const QString& tablica, const QString& mod);
    void labela(const QString& tekst) const;
    void dodajGresku(const QString& tekst);
    // The loaded file of a name in the package folder; nullptr when it cannot be read.
    ado::TADOQuery* ucitaj(const QString& datoteka, QString* greska = nullptr);

    ado::TADOConnection& conn_;
    OpcijeUvoza opcije_;
    QString mapa_;
    QString nacinUvoza_;
    std::map<QString, std::unique_ptr<ado::TADOQuery>> ucitane_;
    ado::TADOQuery* qUvoz_ = nullptr;
    QString sqlZaCreateTable_;
    QString roid_;
    bool mergeNeuspio_ = false;
    bool suzeno_ = false; // the target rows are narrowed to the identifiers of the package
    std::unique_ptr<KoloneCilja> kc_;
};

// The entity and unit identifiers of a package name ("..._{entity}_{unit}.zip"), without
// braces; empty when the name has no such parts.
struct OznakePaketa {
    QString ROID;
    QString PJID;
};
OznakePaketa OznakeIzNazivaPaketa(const QString& datoteka);

// The package name of a unit: "naPOS_" or "saPOS_", the unit's export mark, the entity and
// unit identifiers in braces.
QString NazivPaketa(VrstaUvoza vrsta, const QString& oznakaDatotekeIzvoza, const QString& ROID,
                    const QString& PJID);

// One package file: checked (a readable archive of plain file names, not imported before,
// of the expected entity), unpacked into the working folder and imported in one transaction
// that also records the package. On any refusal or failure the database is as before and the
// reason has been shown. Deletes the package file after its import; a refused or failed one is
// kept as "<name>.odbijen".
// trenutniROID is the entity the program works in (empty in the first load of an empty
// database).
bool UveziPaket(ado::TADOConnection& conn, UvozPOSPodataka& uvoz, const QString& mapa,
                const QString& datoteka, const QString& trenutniROID);

} // namespace pos::uvoz
