/*
 * Imports a ZIP package of table files into the database in one transaction. UveziPaket refuses
 * unfit packages, unpacks, calls UveziPodatke, then commits together with a row recording the
 * package, or rolls back. UveziPodatke checks the table list, adds missing rows with a few
 * columns, may delete rows gone at the source, and then writes the tables in full, so a row can
 * name a master row listed after it. Per table, PokreniAzuriranje loads the file first, which sets
 * qUvoz_, nacinUvoza_ and suzeno_ for the writing step. Files are cached in ucitane_ with one
 * shared cursor each.
 */
#include "pos/uvoz/UvozPOSPodataka.h"

#include "framework/Poruke.h"
#include "framework/Upit.h"
#include "funkcije/StanjeZaliha.h"
#include "funkcije/Tablice.h"
#include "funkcije/TekstBrojDatoteke.h"
#include "funkcije/Trigeri.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TParameters.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonFiles.h"
#include "shell/CommonSql.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>
#include <algorithm>
#include <cmath>
#include <set>

namespace pos::uvoz {

namespace {

const QString kCrlf = QStringLiteral("\r\n");
// Appended to the first-pass columns of a table, so a row added there already carries the
// package's audit values. UkloniObrisane later compares UpdateServer to decide which rows it may
// delete.
const QStringList kAudit = {"InsertTime", "InsertUser", "InsertServer",
                            "UpdateTime", "UpdateUser", "UpdateServer"};

// The first pass writes only these columns (and the audit columns) of these tables.
QStringList koloneInicijalno(const QString& tablica, VrstaUvoza vrsta) {
    // Keys are lower case because the lookup below lowers the table name. A table without an entry
    // gets no first pass; its rows come in the second pass. Listing a column here that refers to
    // another table means that table's rows must already exist when the first pass reaches this
    // one.
    static const std::map<QString, QStringList, std::less<>> kolone = {
        {"radneorganizacije", {"ID", "Naziv"}},
        {"fakturiranjeposlovnejedinice", {"ID", "Naziv", "Oznaka", "RadnaOrganizacijaID"}},
        {"kontniplan", {"ID", "Konto", "KontoStari"}},
        {"opisiporeznihknjiga", {"ID", "Naziv"}},
        {"porezneknjige", {"ID", "Naziv", "OpisPorezneKnjigeID"}},
        {"fakturiranjeklasedokumenata", {"ID", "Naziv"}},
        {"fakturiranjedokumenti", {"ID", "KlasaID", "Naziv", "Oznaka"}},
        {"poslovnipartneri", {"ID", "Naziv1", "Naziv2"}},
        {"fakturiranjeprodajnicjenikzaglavlja",
         {"ID", "RadnaOrganizacijaID", "Datum", "PoslovnaJedinicaID", "ValutaID", "Vazeci"}},
        {"fakturiranjeugovornicjenikzaglavlja",
         {"ID", "RadnaOrganizacijaID", "PoslovniPartnerID", "Datum", "PoslovnaJedinicaID", "ValutaID",
          "Vazeci"}},
        {"porezinadodanuvrijednostzaglavlja", {"ID", "Naziv", "Oznaka"}},
        {"fakturiranjeroba", {"ID", "Naziv", "KpdID", "PorezNaDodanuVrijednostID"}},
        {"fakturiranjezaglavlja",
         {"ID", "RadnaOrganizacijaID", "PoslovnaJedinicaID", "DokumentFakturiranjaID", "Datum", "Broj",
          "Godina", "DatumIzdavanja", "FiskalniBroj", "GodinaIzdavanja", "Zakljucen",
          "eRacunVrstaDokumentaID", "ElectronicID", "DravikElectronicID", "eRacunSentTime"}},
        {"fakturiranjestavke", {"ID", "ZaglavljeID", "RedniBroj", "RobaID", "RobaNaziv"}},
        {"proizvodnjasastavnicezaglavlja",
         {"ID", "RadnaOrganizacijaID", "PoslovnaJedinicaID", "ProizvodID", "OdDatuma", "BaznaKolicina"}},
    };
    const QString t = tablica.toLower();
    // The stock table gets a first pass just for an empty till database. In the other modes the
    // empty list makes UveziPodatke skip it in that pass.
    if (t == QLatin1String("fakturiranjestanje"))
        return vrsta == VrstaUvoza::NaPOSPrazna ? QStringList{"ID",
                                                              "Godina",
                                                              "RadnaOrganizacijaID",
                                                              "PoslovnaJedinicaID",
                                                              "RobaID",
                                                              "Ulaz",
                                                              "Izlaz",
                                                              "Stanje"} +
                                                      kAudit
                                                : QStringList{};
    const auto it = kolone.find(t);
    // An empty result means "no first pass" to the caller. It must not reach PokreniAzuriranje,
    // where an empty column list stands for all columns and would turn the insert of missing rows
    // into a full update.
    if (it == kolone.end() || it->second.isEmpty())
        return {};
    return it->second + kAudit;
}

// Tables that come only with the logins, and tables never cleaned of rows deleted at the source.
const QStringList kTabliceLogina = {"POSIzvozLogini",
                                    "Postavke",
                                    "Prava",
                                    "PravaModuli",
                                    "Moduli",
                                    "MjernePostaje",
                                    "UredskoPristupiInformacijama"};
// UkloniObrisane passes over these even when the package brings a list of all identifiers for
// them, so rows of these tables stay in the till although the source no longer has them.
const QStringList kBezUklanjanja = {"RadneOrganizacije",
                                    "FakturiranjePoslovneJedinice",
                                    "FakturiranjeDokumenti",
                                    "POSIzvozLogini",
                                    "Postavke",
                                    "Prava",
                                    "PravaModuli",
                                    "Moduli",
                                    "MjernePostaje",
                                    "UredskoPristupiInformacijama",
                                    "Valute",
                                    "ValuteTecajevi"};
// Tables whose target rows are not narrowed to the package's identifiers.
const QStringList kBezSuzavanja = {"RadneOrganizacije",
                                   "FakturiranjePoslovneJedinice",
                                   "FakturiranjeDokumenti",
                                   "POSIzvozLogini",
                                   "MjernePostaje",
                                   "UredskoPristupiInformacijama",
                                   "Moduli",
                                   "PravaModuli",
                                   "Prava",
                                   "Postavke"};
// Columns of a unit that keep the value already in the target database: AzuriratiKolonuTablice
// turns them down, so they are left out of updates and inserts alike.
const QStringList kFiskalneKolonePJ = {"FiskalnaOznakaPJ",        "FisAdresaUlica",
                                       "FisAdresaKucniBroj",      "FisAdresaDodatakKucnomBroju",
                                       "FisAdresaBrojPoste",      "FisAdresaNaselje",
                                       "FisAdresaOpcina",         "FisOstaliTipPoslovnogProstora",
                                       "FisRadnoVrijeme",         "FisDatumPocetkaRada",
                                       "FisDatumPocetkaPrimjene", "FisOznakaZatvaranja",
                                       "FisOznakaSlijednosti",    "FisDatumVrijemeSlanja",
                                       "FisPutanjaCertifikat",    "FisPutanjaZahtjevXML",
                                       "FisPutanjaOdgovorXML",    "FisCertifikatFile",
                                       "FisCertifikatPass",       "FisSpecificnaNamjena"};

// Used for column names as well as table names. The case is ignored because PostgreSQL folds
// unquoted names to lower case, while packages and code spell them in mixed case.
bool istaTablica(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool naPopisuUvoza(const QStringList& popis, const QString& ime) {
    return popis.contains(ime, Qt::CaseInsensitive);
}

// An identifier as a quoted literal; only a well-formed identifier is ever quoted.
QString kljucPaketa(const QString& id) {
    // Braces are added when absent, and the result is written without braces in one letter case.
    // Two spellings of one identifier, such as "{AB12...}" and "ab12...", therefore give equal
    // literals, and the callers compare identifiers by comparing these strings.
    const QUuid u = QUuid::fromString(id.trimmed().startsWith('{') ? id.trimmed() : "{" + id.trimmed() + "}");
    // Text that is no identifier becomes the bare word NULL. In a condition "ID = NULL" matches no
    // row, and callers that must refuse such text test for this word.
    return u.isNull() ? QStringLiteral("NULL") : rtl::QuotedStr(u.toString(QUuid::WithoutBraces));
}

// Unlike kljucPaketa, this wants the bare identifier: text that brings its own braces, or that was
// cut short, fails. OznakeIzNazivaPaketa relies on that for the pieces it cuts out of a file name.
bool ispravanKljucPaketa(const QString& id) {
    return !QUuid::fromString("{" + id + "}").isNull();
}

// The columns of a table with whether each is generated; read once per table.
} // namespace

// Answers whether a table has a column and whether the database computes it, from a cache filled
// on the first question about a table. The cache lives as long as the object, so a column added to
// a table meanwhile is not seen. UvozPOSPodataka keeps one instance in kc_ across packages.
class KoloneCilja {
public:
    explicit KoloneCilja(ado::TADOConnection& conn) : conn_(conn) {}
    // A working table's columns are those it was made with.
    void postaviPrivremenu(const QString& tablica, const QStringList& kolone) {
        // Must be called each time a working table is made anew, since _tempUvoz has other columns
        // for each imported table and the old entry would answer for the previous one. The
        // catalogue query in stupci cannot stand in for it: it looks in current_schema(), and
        // temporary tables live in another schema.
        QHash<QString, bool> s;
        for (const QString& k : kolone)
            s.insert(k.toLower(), false);
        cache_[tablica.toLower()] = std::move(s);
    }
    bool ima(const QString& tablica, const QString& kolona) {
        // False for an unknown table too: its catalogue query returns no rows and the empty set is
        // cached.
        return stupci(tablica).contains(kolona.toLower());
    }
    bool izracunata(const QString& tablica, const QString& kolona) {
        // A column that does not exist also gives false, so callers ask ima first and this second.
        // Generated columns have to be left out of INSERT and UPDATE because PostgreSQL refuses
        // values for them.
        return stupci(tablica).value(kolona.toLower(), false);
    }

private:
    // Expects any spelling of the name and lowers it for both the cache key and the query, as the
    // catalogue holds unquoted names in lower case. The returned reference stays valid while other
    // tables are added to the map, but its content changes when postaviPrivremenu replaces the
    // entry.
    const QHash<QString, bool>& stupci(const QString& tablica) {
        const QString t = tablica.toLower();
        auto it = cache_.find(t);
        if (it != cache_.end())
            return it->second;
        QHash<QString, bool> s;
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText(
            QStringLiteral("SELECT column_name::text AS Kolona, (is_generated = 'ALWAYS') AS Izracunata "
                           "FROM information_schema.columns WHERE table_schema = current_schema() AND "
                           "table_name = ") +
            rtl::QuotedStr(t));
        q.Open();
        for (; !q.Eof(); q.Next())
            s.insert(q.FieldByName("Kolona").AsString().toLower(), q.FieldByName("Izracunata").AsBoolean());
        return cache_.emplace(t, std::move(s)).first->second;
    }
    // Not owned; the connection has to outlive this object.
    ado::TADOConnection& conn_;
    std::map<QString, QHash<QString, bool>> cache_;
};

namespace {

// Writes the field's value in the current row as an SQL literal fitting its data type. The result
// changes as the query's cursor moves, so it must be taken before Next.
QString literalPolja(const ado::TField& f) {
    return ado::sqlLiteral(f.Value(), f.DataType());
}

// A row naming a master row that does not exist.
bool jeKrsenjeVeze(const ado::EDatabaseError& e) {
    // PostgreSQL reports 23503 both for a row that names a missing master and for a master that is
    // still referenced when deleted. The start of the message tells the two apart, and just the
    // first is meant here.
    return e.sqlState() == QLatin1String("23503") &&
           e.message().startsWith(QString::fromUtf8(ado::kTekstNemaVezanogZapisa));
}

// The columns of the violated foreign key of the table, from the catalogue, spelled as the
// package's columns; the last column written when the constraint cannot be found.
QString koloneVeze(ado::TADOConnection& conn, const QString& tablica, const ado::EDatabaseError& e,
                   const QStringList& pisane) {
    // Every path that cannot name the constraint's columns falls back to this, so the error text
    // still points at some column; it is empty when no column was written.
    const QString inace = pisane.isEmpty() ? QString() : pisane.last();
    // Takes the constraint's name from the message text: a message holding veza "fk_primjer"
    // yields fk_primjer. A message worded otherwise has no match and gives the fallback.
    static const QRegularExpression ime(QStringLiteral("veza \"([^\"]+)\""));
    const auto m = ime.match(e.message());
    if (!m.hasMatch())
        return inace;
    try {
        // conkey holds column numbers, so each is joined to pg_attribute for its name, and the
        // ordinality keeps the order of a key with several columns. to_regclass gives NULL for an
        // unknown table instead of an error; then nothing matches and the result is empty.
        const QString kolone =
            framework::Skalar(conn,
                              QStringLiteral("SELECT string_agg(a.attname::text, ', ' ORDER BY k.n) FROM "
                                             "pg_constraint c CROSS JOIN LATERAL unnest(c.conkey) WITH "
                                             "ORDINALITY AS k(kol, n) JOIN pg_attribute a ON a.attrelid = "
                                             "c.conrelid AND a.attnum = k.kol WHERE c.contype = 'f' AND "
                                             "c.conname = :ime AND c.conrelid = to_regclass(:tablica)"),
                              {{"ime", m.captured(1)}, {"tablica", tablica.toLower()}})
                .toString();
        if (kolone.isEmpty())
            return inace;
        QStringList imena;
        for (const QString& k : kolone.split(QStringLiteral(", "))) {
            // The catalogue returns lower case, so "poslovnipartnerid" is shown as
            // "PoslovniPartnerID" when the package spelled it so. A key column that was not among
            // the written ones keeps the catalogue's spelling.
            const auto it = std::find_if(pisane.cbegin(), pisane.cend(),
                                         [&](const QString& p) { return istaTablica(p, k); });
            imena << (it != pisane.cend() ? *it : k);
        }
        return imena.join(QStringLiteral(", "));
    } catch (const ado::EDatabaseError&) {
        // This runs while another error is being reported; a failed lookup must not replace that
        // error, so it ends in the fallback.
        return inace;
    }
}

} // namespace

// The comparison is exact, including case: "napos" is not "naPOS" and selects the import for an
// empty till. The text "naPOSprazna" made by TekstVrsteUvoza comes back as NaPOSPrazna by the same
// last line.
VrstaUvoza VrstaUvozaIzTeksta(const QString& tekst) {
    if (tekst == QLatin1String("naPOS"))
        return VrstaUvoza::NaPOS;
    if (tekst == QLatin1String("saPOS"))
        return VrstaUvoza::SaPOS;
    return VrstaUvoza::NaPOSPrazna;
}

// The reverse of VrstaUvozaIzTeksta; UveziPaket stores this text with each imported package. The
// switch has no default, so a compiler can warn when a new kind is added without a text.
QString TekstVrsteUvoza(VrstaUvoza vrsta) {
    switch (vrsta) {
    case VrstaUvoza::NaPOS:
        return QStringLiteral("naPOS");
    case VrstaUvoza::SaPOS:
        return QStringLiteral("saPOS");
    case VrstaUvoza::NaPOSPrazna:
        break;
    }
    return QStringLiteral("naPOSprazna");
}

// The column cache is built on the same connection and is not cleared between packages, unlike
// ucitane_, which UveziPodatke empties at its start.
UvozPOSPodataka::UvozPOSPodataka(ado::TADOConnection& conn, const OpcijeUvoza& opcije)
    : conn_(conn), opcije_(opcije), kc_(std::make_unique<KoloneCilja>(conn)) {}

// Defined here and not in the class because deleting the object held by kc_ needs the full
// definition of KoloneCilja, which stands in this source file.
UvozPOSPodataka::~UvozPOSPodataka() = default;

void UvozPOSPodataka::labela(const QString& tekst) const {
    // The callback is optional; with none set, progress text is dropped.
    if (Labela)
        Labela(tekst);
}

void UvozPOSPodataka::dodajGresku(const QString& tekst) {
    // A fault repeated over many rows is noted once: 200 rows failing with the same text leave one
    // entry. Texts that carry a row's own identifier differ and are all kept.
    if (!listaGreske.contains(tekst))
        listaGreske << tekst;
}

// Returns the file's rows from the cache, or loads them on the first call. The query belongs to
// ucitane_, so the pointer dies when that is cleared, and callers for the same file share one
// cursor: a loop over it must not ask for the same file again inside. On failure the result is
// null and the reason goes to greska when one is given.
ado::TADOQuery* UvozPOSPodataka::ucitaj(const QString& datoteka, QString* greska) {
    auto it = ucitane_.find(datoteka.toLower());
    if (it != ucitane_.end()) {
        // A cached query may stand anywhere after an earlier loop, so it is rewound before it is
        // handed out.
        it->second->First();
        return it->second.get();
    }
    // Relies on mapa_ ending with a slash, which UveziPodatke sees to.
    const QString put = mapa_ + datoteka;
    if (!QFileInfo(put).isFile()) {
        if (greska)
            *greska = QStringLiteral("Datoteka ") + put + QStringLiteral(" ne postoji.");
        return nullptr;
    }
    // The query enters the cache after a successful load, so a file that failed leaves no entry
    // and a later call tries it again.
    auto q = std::make_unique<ado::TADOQuery>();
    try {
        q->LoadFromFile(put);
    } catch (const std::exception& e) {
        if (greska)
            *greska = QString::fromUtf8(e.what());
        return nullptr;
    }
    return ucitane_.emplace(datoteka.toLower(), std::move(q)).first->second.get();
}

// Up to 59 seconds are given as seconds, above that as whole minutes rounded to the nearest: 59
// gives "59 sek.", 89 gives "1 min." and 90 gives "2 min.".
QString UvozPOSPodataka::TrajanjeUvoza(qint64 sekundi) {
    if (sekundi > 59)
        return QLocale(QLocale::Croatian).toString(std::llround(static_cast<double>(sekundi) / 60.0)) +
               QStringLiteral(" min.");
    return QString::number(sekundi) + QStringLiteral(" sek.");
}

// Draws the column names out of a bracketed column list: "(ID uniqueidentifier NOT NULL, [Iznos]
// decimal(19, 4) NULL)" gives ID and Iznos. One part that does not fit empties the whole result,
// which PrijenosIzUvozneTabliceUTempTablicu reports as a bad definition. The text itself is never
// run as SQL; the names alone are used.
QStringList UvozPOSPodataka::KoloneDefinicije(const QString& sqlZaCreateTable) {
    const QString t = sqlZaCreateTable.trimmed();
    if (!t.startsWith('(') || !t.endsWith(')'))
        return {};
    // One column: a name, plain or in square brackets, a type, an optional length such as (50),
    // (19, 4) or (max), and an optional NULL or NOT NULL. The pattern is tied to both ends, so a
    // quote, a semicolon or another character outside this form makes the part fail.
    static const QRegularExpression kolona(QStringLiteral(
        R"(^\s*(\[[A-Za-z_][A-Za-z0-9_]*\]|[A-Za-z_][A-Za-z0-9_]*)\s+(\[[A-Za-z][A-Za-z0-9_ ]*\]|[A-Za-z][A-Za-z0-9_ ]*?)(\s*\(\s*(\d+|max|MAX)\s*(,\s*\d+\s*)?\))?(\s+(NOT\s+)?NULL)?\s*$)"));
    QStringList imena;
    // Commas inside a type's brackets ("decimal(19, 4)") do not separate columns.
    QStringList dijelovi;
    QString tekuci;
    int dubina = 0;
    for (const QChar c : t.mid(1, t.size() - 2)) {
        if (c == '(')
            ++dubina;
        else if (c == ')')
            --dubina;
        // A closing bracket without its opening one means the outer pair was not a pair, as in "(a
        // int) b (c int)", so the text is refused.
        if (dubina < 0)
            return {};
        // In "decimal(19, 4)" the comma is met at depth 1 and stays in the part; at depth 0 it
        // ends the column.
        if (c == ',' && dubina == 0) {
            dijelovi << tekuci;
            tekuci.clear();
        } else {
            tekuci += c;
        }
    }
    // The last column has no comma after it. For "()" this adds one empty part, which the pattern
    // rejects, so an empty definition gives an empty list.
    dijelovi << tekuci;
    for (const QString& d : dijelovi) {
        const auto m = kolona.match(d);
        if (!m.hasMatch())
            return {};
        QString ime = m.captured(1);
        // Square brackets are dropped so that the name can be compared with the catalogue:
        // "[Naziv]" becomes "Naziv".
        if (ime.startsWith('['))
            ime = ime.mid(1, ime.size() - 2);
        imena << ime;
    }
    return imena;
}

// Decides whether an imported value may go into a column; a column turned down keeps the target's
// value, or its default in a new row. The two lists must hold identifiers in lower case without
// braces. FormirajSqlZaMerge asks with empty lists and no value, AzurirajRedPoRed asks once per
// row with the real ones.
bool UvozPOSPodataka::AzuriratiKolonuTablice(const QString& tablica, const QString& kolona,
                                             const QStringList& listaProdajniCjenikID,
                                             const QStringList& listaUgovorniCjenikID,
                                             const QString& vrijednost) const {
    if (istaTablica(tablica, "PoslovniPartneri"))
        return !istaTablica(kolona, "GenUlazaProfitniCentarID") &&
               !istaTablica(kolona, "GenUlazaPoslovnaJedinicaID");
    if (istaTablica(tablica, "FakturiranjeDokumenti"))
        return !naPopisuUvoza({"PoslovnaJedinicaID", "PoslovnaJedinicaRepromaterijalaID",
                               "GeneriranjeNovogDokumentaDefPoslovnaJedinicaID", "FiskalnaOznakaBlagajne"},
                              kolona);
    if (istaTablica(tablica, "FakturiranjePoslovneJedinice")) {
        const QString v = vrijednost.toLower().remove('{').remove('}');
        // A unit may point at a price list when that list is already in this database; otherwise
        // the column is left alone, so the update does not fail on it or empty it. An empty value
        // is likewise not written.
        if (istaTablica(kolona, "RobnoProdajniCjenikID"))
            return !v.isEmpty() && listaProdajniCjenikID.contains(v);
        if (istaTablica(kolona, "RobnoPlanskiCjenikID"))
            return !v.isEmpty() && listaUgovorniCjenikID.contains(v);
        // Each side keeps its own sending stamp: a naPOS package writes ServerPoslao but not
        // KlijentPoslao, a saPOS package the other way round, and the first load of an empty till
        // writes both.
        if (istaTablica(kolona, "KlijentPoslao"))
            return opcije_.vrsta != VrstaUvoza::NaPOS;
        if (istaTablica(kolona, "ServerPoslao"))
            return opcije_.vrsta != VrstaUvoza::SaPOS;
        return !naPopisuUvoza(kFiskalneKolonePJ, kolona);
    }
    if (istaTablica(tablica, "FakturiranjeZaglavlja"))
        return !istaTablica(kolona, "DostavnicaOtpremnicaNarudzbenicaID") &&
               !istaTablica(kolona, "NarudzbenicaPredlozakID");
    if (istaTablica(tablica, "RadneOrganizacije"))
        return !istaTablica(kolona, "RobnoProdajniCjenikID") &&
               !istaTablica(kolona, "DatumPrimjeneFiskalizacije");
    return true;
}

// Builds one MERGE from the working table into the target. With listaKolona empty it updates
// matching rows and inserts missing ones; with columns given it inserts missing rows and leaves
// existing ones as they are. For columns ID and Naziv the full form sets Naziv = Uvoz.Naziv and
// inserts (ID, Naziv). An empty result means no column can be written.
QString UvozPOSPodataka::FormirajSqlZaMerge(const QString& nazivIzvorneTablice,
                                            const QString& nazivUvozneTablice,
                                            const QStringList& listaKolona) {
    KoloneCilja& kc = *kc_;
    QStringList razmatrane = listaKolona;
    // No list means the second pass: all columns of the file loaded into qUvoz_ are considered.
    if (razmatrane.isEmpty() && qUvoz_)
        for (const auto& f : qUvoz_->FieldList())
            razmatrane << f->FieldName();
    QStringList kolone;
    // A column goes in when both tables have it, the database does not compute it, the rules allow
    // it and it was not taken already. Since the names are joined into the statement unquoted,
    // matching them against the known columns also keeps other text out.
    for (const QString& k : razmatrane)
        if (kc.ima(nazivIzvorneTablice, k) && kc.ima(nazivUvozneTablice, k) &&
            !kc.izracunata(nazivIzvorneTablice, k) &&
            // Price-list columns of a unit pass only row by row, where their values are checked.
            !(istaTablica(nazivIzvorneTablice, "FakturiranjePoslovneJedinice") &&
              (istaTablica(k, "RobnoProdajniCjenikID") || istaTablica(k, "RobnoPlanskiCjenikID"))) &&
            AzuriratiKolonuTablice(nazivIzvorneTablice, k, {}, {}) &&
            !kolone.contains(k, Qt::CaseInsensitive))
            kolone << k;
    if (kolone.isEmpty())
        return {};
    QString sql = QStringLiteral("MERGE INTO ") + nazivIzvorneTablice + QStringLiteral(" AS Izvor USING ") +
                  nazivUvozneTablice + QStringLiteral(" AS Uvoz ON Izvor.ID = Uvoz.ID ");
    QStringList set;
    // ID is what the rows are joined on, so setting it would change nothing.
    for (const QString& k : kolone)
        if (!istaTablica(k, "ID"))
            set << k + QStringLiteral(" = Uvoz.") + k;
    if (listaKolona.isEmpty() && !set.isEmpty()) {
        // Rows of another business entity are never overwritten from a package.
        QString uvjet;
        // A matched row that fails this condition is neither updated nor inserted, because MERGE
        // does not treat it as missing. Tables without the column, or an import without an entity,
        // get no such limit.
        if (kc.ima(nazivIzvorneTablice, "RadnaOrganizacijaID") && !roid_.isEmpty())
            uvjet = QStringLiteral("AND (Izvor.RadnaOrganizacijaID = ") + kljucPaketa(roid_) +
                    QStringLiteral(" OR Izvor.RadnaOrganizacijaID IS NULL) ");
        sql += QStringLiteral("WHEN MATCHED ") + uvjet + QStringLiteral("THEN UPDATE SET ") + set.join(", ") +
               ' ';
    }
    QStringList vrijednosti;
    for (const QString& k : kolone)
        vrijednosti << QStringLiteral("Uvoz.") + k;
    sql += QStringLiteral("WHEN NOT MATCHED THEN INSERT (") + kolone.join(", ") +
           QStringLiteral(") VALUES (") + vrijednosti.join(", ") + QStringLiteral("); ");
    return sql;
}

// Copies the file's rows into a temporary table for set-based statements. "_tempUvoz" takes the
// columns shared by the package's definition, the target and the file; any other name gets a
// single ID column. It shows the reason itself and returns false on failure. On success the source
// query stands on its first row again.
bool UvozPOSPodataka::PrijenosIzUvozneTabliceUTempTablicu(const QString& naziv, ado::TADOQuery& izvor,
                                                          const QString& tablica) {
    KoloneCilja& kc = *kc_;
    QStringList kolone;
    try {
        // The table of the previous import may still be there. The pg_temp prefix keeps the DROP
        // from reaching a permanent table of the same name.
        conn_.Execute(QStringLiteral("DROP TABLE IF EXISTS pg_temp.") + naziv);
        if (naziv == QLatin1String("_tempUvoz")) {
            const QStringList definicija = KoloneDefinicije(sqlZaCreateTable_);
            // The definition gives the order of the columns; one that the target or the file lacks
            // is skipped and not treated as an error.
            for (const QString& k : definicija)
                if (kc.ima(tablica, k) && izvor.FindField(k) && !kolone.contains(k, Qt::CaseInsensitive))
                    kolone << k;
            if (kolone.isEmpty()) {
                framework::ShowMessage(
                    QStringLiteral("Neuspjelo formiranje tablice _tempUvoz na osnovu SQL-a:\r\n") +
                    sqlZaCreateTable_ + QStringLiteral("\r\n\r\nNeispravna definicija kolona."));
                return false;
            }
            // The working copy keeps the target's column types.
            conn_.Execute(QStringLiteral("CREATE TEMP TABLE ") + naziv + QStringLiteral(" AS SELECT ") +
                          kolone.join(", ") + QStringLiteral(" FROM ") + tablica +
                          QStringLiteral(" WITH NO DATA"));
        } else {
            // NOT NULL matters for the list of all identifiers: one NULL inside "ID NOT IN (...)"
            // would keep the condition from being true for any row. An empty identifier fails the
            // copy here instead.
            conn_.Execute(QStringLiteral("CREATE TEMP TABLE ") + naziv +
                          QStringLiteral(" (ID uuid NOT NULL)"));
            kolone << QStringLiteral("ID");
        }
        // Without this FormirajSqlZaMerge would compare against the columns of the table imported
        // before.
        kc.postaviPrivremenu(naziv, kolone);
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage(QStringLiteral("Neuspjelo formiranje tablice ") + naziv +
                               QStringLiteral(" .\r\n") + e.message());
        return false;
    }
    try {
        // The fields are looked up once; each pointer then gives the value of whatever row the
        // cursor stands on.
        std::vector<const ado::TField*> polja;
        for (const QString& k : kolone)
            polja.push_back(&izvor.FieldByName(k));
        const QString pocetak =
            QStringLiteral("INSERT INTO ") + naziv + " (" + kolone.join(", ") + QStringLiteral(") VALUES ");
        QStringList redovi;
        for (izvor.First(); !izvor.Eof(); izvor.Next()) {
            QStringList v;
            for (const ado::TField* f : polja)
                v << literalPolja(*f);
            redovi << '(' + v.join(',') + ')';
            // Rows are sent 500 to a statement, which bounds its length: 1200 rows go as 500, 500
            // and then 200 after the loop.
            if (redovi.size() == 500) {
                conn_.Execute(pocetak + redovi.join(','));
                redovi.clear();
            }
        }
        if (!redovi.isEmpty())
            conn_.Execute(pocetak + redovi.join(','));
        // The query is shared through the cache, so it is left at its start for the next reader.
        izvor.First();
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Neuspio prijenos iz uvozne u temp tablicu ") + naziv +
                               QStringLiteral(".\r\n") + QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

// Prepares a table for writing: loads its rows into qUvoz_, picks the method, and fills the
// working tables that method needs. Returns the row count, 0 for an empty file and -1 after a
// failure it has already shown. AzurirajIzvornuTablicu must follow for the same table, as the
// members set here describe the last one loaded.
int UvozPOSPodataka::UcitajTablicuIzDatoteke(const QString& datoteka, const QString& datotekaID,
                                             const QString& tablica) {
    nacinUvoza_.clear();
    QString greska;
    qUvoz_ = ucitaj(datoteka, &greska);
    if (!qUvoz_) {
        framework::ShowMessage(QStringLiteral("Učitavanje tablice iz datoteke uvoza ") + datoteka +
                               QStringLiteral(" nije uspjelo.\r\n") + greska);
        return -1;
    }
    const int n = qUvoz_->RecordCount();
    if (n <= 0)
        return n;
    // With mergeImport on, a file of 100 rows or more goes as one MERGE and one of 99 row by row.
    // RadneOrganizacije goes row by row whatever its size, and FakturiranjeDokumenti goes by MERGE
    // when that is allowed at all.
    if (!opcije_.mergeImport || istaTablica(tablica, "RadneOrganizacije"))
        nacinUvoza_ = QStringLiteral("Locate");
    else if (istaTablica(tablica, "FakturiranjeDokumenti") || n >= 100)
        nacinUvoza_ = QStringLiteral("Merge");
    else
        nacinUvoza_ = QStringLiteral("Locate");
    // Reset for each table; a value left from the previous one would narrow this table by
    // identifiers that are not its own.
    suzeno_ = false;
    // For an empty till there are no target rows worth narrowing, so the identifier file is not
    // read. In the other modes a missing identifier file is a failure when the option is on.
    if (!datotekaID.isEmpty() && opcije_.dohvatiSamoZaIDoveIzUvoza &&
        opcije_.vrsta != VrstaUvoza::NaPOSPrazna) {
        ado::TADOQuery* ids = ucitaj(datotekaID, &greska);
        if (!ids) {
            framework::ShowMessage(QStringLiteral("Učitavanje tablice ID-ova iz datoteke uvoza ") + datoteka +
                                   QStringLiteral(" nije uspjelo.\r\n") + greska);
            return -1;
        }
        if (!PrijenosIzUvozneTabliceUTempTablicu(QStringLiteral("_tempUvozID"), *ids, tablica))
            return -1;
        suzeno_ = true;
    }
    // Row-by-row writing reads qUvoz_ directly and needs no copy of the rows.
    if (nacinUvoza_ == QLatin1String("Merge") &&
        !PrijenosIzUvozneTabliceUTempTablicu(QStringLiteral("_tempUvoz"), *qUvoz_, tablica))
        return -1;
    return n;
}

// Gives the extra conditions under which a target row counts as existing, starting with " AND" so
// they can follow "WHERE ID = ...". A row with the same ID outside them is seen as missing, so
// AzurirajRedPoRed tries an INSERT, which a unique ID rejects, and the foreign row is not
// overwritten. Rows with no entity or unit count as matching.
QString UvozPOSPodataka::UvjetCiljnihRedova(const QString& tablica, const QString& ROID,
                                            const QString& PJID) const {
    if (opcije_.vrsta == VrstaUvoza::NaPOSPrazna)
        return {};
    KoloneCilja& kc = *kc_;
    QString uvjet;
    // Document lines are reached through their headers, which carry the entity and the unit.
    if (istaTablica(tablica, "FakturiranjeStavke")) {
        uvjet =
            QStringLiteral(
                " AND ZaglavljeID IN (SELECT ID FROM FakturiranjeZaglavlja WHERE RadnaOrganizacijaID = ") +
            kljucPaketa(ROID) + QStringLiteral(" AND PoslovnaJedinicaID = ") + kljucPaketa(PJID) + ')';
    } else if (!istaTablica(tablica, "FakturiranjeDokumenti")) {
        if (kc.ima(tablica, "RadnaOrganizacijaID"))
            uvjet += QStringLiteral(" AND (RadnaOrganizacijaID = ") + kljucPaketa(ROID) +
                     QStringLiteral(" OR RadnaOrganizacijaID IS NULL)");
        if (kc.ima(tablica, "PoslovnaJedinicaID"))
            uvjet += QStringLiteral(" AND (PoslovnaJedinicaID = ") + kljucPaketa(PJID) +
                     QStringLiteral(" OR PoslovnaJedinicaID IS NULL)");
    }
    // _tempUvozID exists with this table's identifiers just when suzeno_ is set; without that test
    // the query would meet a missing or stale table.
    if (suzeno_ && !naPopisuUvoza(kBezSuzavanja, tablica))
        uvjet += QStringLiteral(" AND ID IN (SELECT ID FROM _tempUvozID)");
    return uvjet;
}

// Writes the rows one at a time, an UPDATE for an existing row and an INSERT for a missing one. A
// row the database rejects goes into listaGreske and the loop carries on, so such rows do not fail
// the package by themselves. Returns true when at least one row was written.
bool UvozPOSPodataka::AzurirajRedPoRed(const QString& ROID, const QString& PJID, const QString& tablica,
                                       const QStringList& listaKolona) {
    KoloneCilja& kc = *kc_;
    QStringList prodajni, ugovorni;
    // The price lists present here are needed just when a unit's full row is written. They are
    // stored in the lower-case, brace-free form AzuriratiKolonuTablice compares with.
    if (listaKolona.isEmpty() && istaTablica(tablica, "FakturiranjePoslovneJedinice")) {
        for (const auto& [t, lista] :
             {std::pair{QStringLiteral("FakturiranjeProdajniCjenikZaglavlja"), &prodajni},
              std::pair{QStringLiteral("FakturiranjeUgovorniCjenikZaglavlja"), &ugovorni}}) {
            ado::TADOQuery q;
            q.SetConnection(&conn_);
            q.SQL.SetText(QStringLiteral("SELECT ID FROM ") + t);
            q.Open();
            for (; !q.Eof(); q.Next())
                *lista << q.Fields(0).AsString().toLower().remove('{').remove('}');
        }
    }
    const QString uvjet = UvjetCiljnihRedova(tablica, ROID, PJID);
    ado::TField* polje = qUvoz_->FindField(QStringLiteral("ID"));
    // Without an ID there is no telling an existing row from a missing one, so nothing is written.
    if (!polje)
        return false;
    // The columns each row may write.
    QStringList kandidati;
    // The first pass takes those of its listed columns that the file really has; the second takes
    // all of the file's columns.
    if (listaKolona.isEmpty())
        for (const auto& f : qUvoz_->FieldList())
            kandidati << f->FieldName();
    else
        for (const QString& k : listaKolona)
            if (qUvoz_->FindField(k))
                kandidati << k;
    QStringList kolone;
    for (const QString& k : kandidati)
        if (kc.ima(tablica, k) && !kc.izracunata(tablica, k) && !kolone.contains(k, Qt::CaseInsensitive))
            kolone << k;
    const int n = qUvoz_->RecordCount();
    bool rezultat = false;
    int i = 0;
    for (qUvoz_->First(); !qUvoz_->Eof(); qUvoz_->Next()) {
        ++i;
        const QString id = kljucPaketa(polje->AsString());
        const bool postoji = conn_
                                 .ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM ") + tablica +
                                                QStringLiteral(" WHERE ID = ") + id + uvjet)
                                 .toInt() > 0;
        QStringList pisane;
        for (const QString& k : kolone) {
            const ado::TField& f = qUvoz_->FieldByName(k);
            // Asked anew for each row because the answer can depend on the value: one unit's price
            // list may exist here and the next one's not. The columns written can thus differ from
            // row to row. The first pass has a fixed list and is not filtered by this.
            if (listaKolona.isEmpty() &&
                !AzuriratiKolonuTablice(tablica, k, prodajni, ugovorni, f.AsString()))
                continue;
            pisane << k;
        }
        QString sql;
        if (postoji) {
            labela(QStringLiteral("Ažuriranje tablice ") + tablica + " (" + QString::number(i) + '/' +
                   QString::number(n) + ')');
            // The first pass adds missing rows; existing ones wait for the second pass.
            if (!listaKolona.isEmpty())
                continue;
            QStringList set;
            for (const QString& k : pisane)
                if (!istaTablica(k, "ID"))
                    set << k + QStringLiteral(" = ") + literalPolja(qUvoz_->FieldByName(k));
            // A row left with nothing but its ID would give an UPDATE without assignments, which
            // is not valid SQL.
            if (set.isEmpty())
                continue;
            // The entity and unit conditions need no repeating, as the count above found this very
            // row under them.
            sql = QStringLiteral("UPDATE ") + tablica + QStringLiteral(" SET ") + set.join(", ") +
                  QStringLiteral(" WHERE ID = ") + id;
        } else {
            labela(QStringLiteral("Dodavanje u tablicu ") + tablica + " (" + QString::number(i) + '/' +
                   QString::number(n) + ')');
            QStringList v;
            for (const QString& k : pisane)
                v << literalPolja(qUvoz_->FieldByName(k));
            sql = QStringLiteral("INSERT INTO ") + tablica + " (" + pisane.join(", ") +
                  QStringLiteral(") VALUES (") + v.join(", ") + ')';
        }
        try {
            conn_.Execute(sql);
            rezultat = true;
        } catch (const ado::EDatabaseError& e) {
            // The text tells which pass failed and then sorts the error: a duplicate, a missing
            // master row with the key's columns, or anything else with the last column written.
            // The database's own message follows, since for that last kind the named column is
            // merely a pointer.
            const QString poruka = e.message();
            const QString zadnja = pisane.isEmpty() ? QString() : pisane.last();
            QString tekst = listaKolona.isEmpty() ? QStringLiteral("[redovno ažuriranje] ")
                                                  : QStringLiteral("[inicijalni insert] ");
            if (e.category() == ado::ErrorCategory::UniqueViolation)
                tekst += QStringLiteral("U ") + tablica +
                         QStringLiteral(" već postoji stavka takvog naziva.") + kCrlf;
            else if (jeKrsenjeVeze(e))
                // The master rows of the package were written in the first pass, so the one
                // this row names is in neither the package nor the database.
                tekst += QStringLiteral("Kolonu ") + tablica + '.' + koloneVeze(conn_, tablica, e, pisane) +
                         QStringLiteral(" nije moguće ažurirati s matičnim podatkom koji još ne postoji.") +
                         kCrlf;
            else
                tekst += QStringLiteral("Ažuriranje ") + tablica + '.' + zadnja +
                         QStringLiteral(" nije uspjelo.") + kCrlf;
            tekst += QStringLiteral("* ") + poruka;
            // For a header without its partner the row's partner identifier is added, which lets
            // the missing partner be looked up at the source.
            if (istaTablica(tablica, "FakturiranjeZaglavlja") &&
                poruka.contains(QLatin1String("FK_FakturiranjeZaglavlja_PoslovniPartneri"),
                                Qt::CaseInsensitive))
                tekst += QStringLiteral("\r\n\r\n*** PoslovniPartnerID = ") +
                         qUvoz_->FieldByName(QStringLiteral("PoslovniPartnerID")).AsString();
            dodajGresku(tekst + kCrlf);
        }
    }
    return rezultat;
}

// Writes the loaded table by the method chosen in UcitajTablicuIzDatoteke. The two fail
// differently: a MERGE is one statement, so a single bad row rejects the whole table and is shown
// at once, while row by row just the bad rows are lost and are reported at the end.
bool UvozPOSPodataka::AzurirajIzvornuTablicu(const QString& ROID, const QString& PJID, const QString& tablica,
                                             const QStringList& listaKolona) {
    if (nacinUvoza_ != QLatin1String("Merge"))
        return AzurirajRedPoRed(ROID, PJID, tablica, listaKolona);
    const QString sql = FormirajSqlZaMerge(tablica, QStringLiteral("_tempUvoz"), listaKolona);
    // No column to write is not an error: false becomes 0 in PokreniAzuriranje, and the import
    // goes on.
    if (sql.isEmpty())
        return false;
    try {
        conn_.Execute(sql);
        return true;
    } catch (const ado::EDatabaseError& e) {
        const QString poruka = e.message();
        QString tekst = QStringLiteral("Neuspjelo ažuriranje tablice ") + tablica +
                        QStringLiteral(" pomoću MERGE iskaza") + kCrlf + QStringLiteral("* ") + poruka;
        if (jeKrsenjeVeze(e)) {
            tekst += QStringLiteral("\r\n\r\n*** ") + tablica +
                     QStringLiteral(" nije moguće ažurirati s matičnim podatkom koji ne postoji.");
            if (istaTablica(tablica, "FakturiranjeZaglavlja") &&
                poruka.contains(QLatin1String("FK_FakturiranjeZaglavlja_PoslovniPartneri"),
                                Qt::CaseInsensitive))
                tekst += QStringLiteral("\r\n\r\n*** U bazi ne postoji Poslovni partner naveden u uvozu.");
        } else if (e.category() == ado::ErrorCategory::UniqueViolation) {
            tekst += QStringLiteral("\r\n\r\n*** ") + tablica +
                     QStringLiteral(" već sadrži podatak koji ne može biti dupli.\r\n    Unificirajte "
                                    "podatak i ponovite izvoz.");
        }
        framework::ShowMessage(tekst);
        // The false returned here would look the same as a table with nothing to write, so the
        // second pass of UveziPodatke reads this flag to fail the package.
        mergeNeuspio_ = true;
        return false;
    }
}

// Switches a table's triggers with mod "DISABLE" or "ENABLE"; PokreniAzuriranje calls it in pairs
// around the writing. Outside the naPOS import the list stays empty and nothing is switched.
void UvozPOSPodataka::TrigeriTablice(const QString& tablica, const QString& mod) {
    // Only triggers that exist are switched; the program's login may lack the right to, and
    // then they stay as they are.
    QStringList trigeri;
    if (opcije_.vrsta == VrstaUvoza::NaPOS) {
        // The name is put together from the table's: for Valute it is trgLogUpdateValute.
        trigeri << QStringLiteral("trgLogUpdate") + tablica;
        // After both passes of a naPOS import UveziPodatke brings the stock up to date in one go,
        // so it does not depend on this trigger firing for each line.
        if (istaTablica(tablica, "FakturiranjeStavke"))
            trigeri << QStringLiteral("trgFakturiranjeStavkeInsUpdStanje");
    }
    for (const QString& t : trigeri)
        if (!funkcije::DajTablicuTrigera(conn_, t).isEmpty()) {
            try {
                funkcije::UkljuciIskljuciTrigere(conn_, mod, t, tablica);
            } catch (const std::exception&) {
                // A trigger that cannot be switched keeps firing; the rows are written all the same.
            }
        }
}

// Imports one table: load, test reading, triggers off, write, triggers on. The result is negative
// when the import cannot go on, 0 when the file is empty or nothing was written, and otherwise the
// number of rows in the file, which can exceed the rows written. Callers treat just the negative
// result as failure.
int UvozPOSPodataka::PokreniAzuriranje(const QString& tablica, const QString& datoteka,
                                       const QString& datotekaID, const QString& ROID, const QString& PJID,
                                       const QStringList& listaKolona) {
    labela(QStringLiteral("Uvozim tablicu ") + tablica + QStringLiteral(" iz datoteke..."));
    const int n = UcitajTablicuIzDatoteke(datoteka, datotekaID, tablica);
    if (n <= 0)
        return n;
    labela(QStringLiteral("Otvaram izvornu tablicu ") + tablica + QStringLiteral("..."));
    try {
        // Reads from the target before the triggers are touched, so a table that cannot be read is
        // reported as such and not as a failed write.
        conn_.ExecuteScalar(QStringLiteral("SELECT 1 FROM ") + tablica +
                            QStringLiteral(" WHERE 1=1 LIMIT 1"));
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage(QStringLiteral("Učitavanje izvorne tablice ") + tablica +
                               QStringLiteral(" nije uspjelo [UcitajIzvornuTablicu - nacinUvoza=") +
                               nacinUvoza_ + QStringLiteral("].\r\n") + e.message());
        return -1;
    }
    TrigeriTablice(tablica, QStringLiteral("DISABLE"));
    labela(QStringLiteral("Ažuriram tablicu ") + tablica + QStringLiteral("..."));
    bool ok = false;
    try {
        ok = AzurirajIzvornuTablicu(ROID, PJID, tablica, listaKolona);
    } catch (...) {
        // The triggers have to come back on whichever way the writing ends; the exception then
        // goes on to UveziPaket, which rolls back.
        TrigeriTablice(tablica, QStringLiteral("ENABLE"));
        throw;
    }
    TrigeriTablice(tablica, QStringLiteral("ENABLE"));
    return ok ? n : 0;
}

// Deletes target rows whose identifier is missing from the package's full list for their table.
// What cannot be deleted is gathered for the closing report and does not fail the package.
void UvozPOSPodataka::UkloniObrisane(const QString& ROID, const QString& PJID) {
    KoloneCilja& kc = *kc_;
    labela(QStringLiteral("Provjera obrisanih podataka"));
    const QString fmt = opcije_.formatDatoteke;
    // Backwards through the package's list: where masters stand before their details, the details
    // are deleted first and no longer hold the masters.
    for (auto it = tablice.crbegin(); it != tablice.crend(); ++it) {
        const QString& t = *it;
        if (naPopisuUvoza(kBezUklanjanja, t))
            continue;
        labela(QStringLiteral("Provjera obrisanih podataka: ") + t);
        const QString datoteka = t + QStringLiteral("_IDSvi.") + fmt;
        // No list of all identifiers means nothing is known about deletions, so the table is left
        // as it is.
        if (!QFileInfo(mapa_ + datoteka).isFile())
            continue;
        QString greska;
        ado::TADOQuery* svi = ucitaj(datoteka, &greska);
        if (!svi) {
            dodajGresku(QStringLiteral("Učitavanje tablice svih ID-ova iz datoteke uvoza ") + datoteka +
                        QStringLiteral(" nije uspjelo.\r\n") + greska + kCrlf);
            continue;
        }
        // An empty list has to be skipped: "NOT IN" over no rows is true for every row, and the
        // whole table would qualify for deletion. Without UpdateServer the condition below could
        // not be written.
        if (svi->RecordCount() == 0 || !kc.ima(t, "UpdateServer") ||
            !PrijenosIzUvozneTabliceUTempTablicu("_tempUvozIDSvi", *svi, t))
            continue;
        // Rows whose UpdateServer equals fn_NazivServera() stay, because the package's list cannot
        // be expected to hold them. A NULL in UpdateServer also keeps the row, as the comparison
        // is then not true.
        QString uvjet = QStringLiteral(
            " WHERE ID NOT IN (SELECT ID FROM _tempUvozIDSvi) AND UpdateServer <> fn_NazivServera()");
        if (kc.ima(t, "PoslovnaJedinicaID"))
            uvjet += QStringLiteral(" AND (PoslovnaJedinicaID = ") + kljucPaketa(PJID) +
                     QStringLiteral(" OR PoslovnaJedinicaID IS NULL)");
        if (istaTablica(t, "FakturiranjeStavke"))
            uvjet += QStringLiteral(" AND ZaglavljeID IN (SELECT ID FROM FakturiranjeZaglavlja WHERE "
                                    "RadnaOrganizacijaID = ") +
                     kljucPaketa(ROID) + QStringLiteral(" AND PoslovnaJedinicaID = ") + kljucPaketa(PJID) +
                     ')';
        try {
            funkcije::ObrisiUPaketima(conn_, QStringLiteral("DELETE FROM ") + t + uvjet, 1000);
            // Counting with the same condition shows whether rows remained. If some did, or if the
            // deletion threw, control reaches the error entry below.
            if (conn_.ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM ") + t + uvjet).toInt() == 0)
                continue;
        } catch (const ado::EDatabaseError&) {
        }
        dodajGresku(QStringLiteral("* Neuspjelo uklanjanje podataka sa POS-a iz tablice ") + t +
                    QStringLiteral(" koji su obrisani na Serveru.") + kCrlf);
        // Lists each remaining row by ID, with Oznaka and Naziv where the table has them, so the
        // user can find it. Failing to read them adds a second error entry and the next table
        // follows.
        try {
            ado::TADOQuery q;
            q.SetConnection(&conn_);
            q.SQL.SetText(QStringLiteral("SELECT * FROM ") + t + uvjet);
            q.Open();
            for (; !q.Eof(); q.Next()) {
                QString red = t + QStringLiteral(".ID = ") + q.FieldByName("ID").AsString();
                if (q.FindField("Oznaka"))
                    red += QStringLiteral(" .Oznaka = ") + q.FieldByName("Oznaka").AsString();
                if (q.FindField("Naziv"))
                    red += QStringLiteral(" .Naziv = ") + q.FieldByName("Naziv").AsString();
                listaNeMoguSeObrisati << red;
            }
        } catch (const ado::EDatabaseError&) {
            dodajGresku(QStringLiteral("*** Neuspio dohvat stavki iz tablice ") + t +
                        QStringLiteral(" koje se ne mogu obrisati na POS-u a obrisane su na Serveru.") +
                        kCrlf);
        }
    }
}

// Finds the package's identifiers for HRK and EUR. Both are returned or neither, so callers need
// to test just the first. A package without the currency file or without one of the two gives the
// empty pair.
std::pair<QString, QString> UvozPOSPodataka::ValuteIzPaketa() {
    ado::TADOQuery* v = ucitaj("Valute." + opcije_.formatDatoteke);
    if (!v || v->IsEmpty())
        return {};
    ado::TField* id = v->FindField(QStringLiteral("ID"));
    ado::TField* oznaka = v->FindField(QStringLiteral("TroslovnaOznaka"));
    if (!id || !oznaka)
        return {};
    QString hrk, eur;
    for (v->First(); !v->Eof(); v->Next()) {
        // Spaces and letter case in the mark do not matter. With a mark repeated in the file the
        // first non-empty identifier is kept.
        const QString o = oznaka->AsString().trimmed().toUpper();
        if (o == QLatin1String("HRK") && hrk.isEmpty())
            hrk = id->AsString();
        else if (o == QLatin1String("EUR") && eur.isEmpty())
            eur = id->AsString();
    }
    // The second pass reads the same cached query, so the cursor goes back to the start.
    v->First();
    if (hrk.isEmpty() || eur.isEmpty())
        return {};
    return {hrk, eur};
}

// A package that does not name both currencies has nothing to align and counts as success.
bool UvozPOSPodataka::UskladiValuteIzPaketa() {
    const auto [hrk, eur] = ValuteIzPaketa();
    if (hrk.isEmpty())
        return true;
    return UskladiValute(hrk, eur);
}

// One right is enough: inserting into the table or updating at least one of its columns. A name
// that is no table gives no row, and the NULL is taken as yes, so a missing table is not reported
// as a missing right.
bool UvozPOSPodataka::SmijePisati(const QString& tablica) const {
    const QVariant v = framework::Skalar(
        conn_,
        QStringLiteral(
            "SELECT has_table_privilege(r, 'INSERT') OR has_any_column_privilege(r, 'UPDATE') FROM "
            "(SELECT to_regclass(CAST(:t AS text)) AS r) x WHERE r IS NOT NULL"),
        {{"t", tablica}});
    return v.isNull() || v.toBool();
}

// Gives the HRK and EUR rows of this database the package's identifiers and repoints whatever
// refers to them; without it the package's rows would name currencies unknown here. All checks
// come first and write nothing. Returns true when nothing has to move, false after showing the
// reason.
bool UvozPOSPodataka::UskladiValute(const QString& uvozniHrkID, const QString& uvozniEurID) {
    const auto neuspjeh = [](const QString& razlog) {
        framework::ShowMessage(QStringLiteral("Usklađivanje Valuta nije uspjelo.") + kCrlf + kCrlf + razlog);
        return false;
    };
    // With several rows of one mark the lowest ID is taken, so repeated calls pick the same row;
    // with none the text is empty.
    const auto postojeca = [&](const QString& troslovnaOznaka) {
        return framework::Skalar(conn_,
                                 QStringLiteral("SELECT ID::text FROM Valute WHERE TroslovnaOznaka = :o "
                                                "ORDER BY ID LIMIT 1"),
                                 {{"o", troslovnaOznaka}})
            .toString();
    };
    // Old and new identifier of each currency that moves, as literals.
    QList<std::pair<QString, QString>> pomaci;
    QSet<QString> stari;
    try {
        const QString hrk = postojeca(QStringLiteral("HRK"));
        const QString eur = postojeca(QStringLiteral("EUR"));
        // With either currency missing here there is no pair to align, and the package's own rows
        // are added by the second pass.
        if (hrk.isEmpty() || eur.isEmpty())
            return true;
        for (const auto& [s, n] : {std::pair{hrk, uvozniHrkID}, std::pair{eur, uvozniEurID}}) {
            const QString novi = kljucPaketa(n);
            // Otherwise the word NULL would be written as the new identifier.
            if (novi == QLatin1String("NULL"))
                return neuspjeh(QStringLiteral("Paket navodi neispravnu oznaku valute: ") + n);
            // Both sides are compared in normal form, so a difference of braces or case does not
            // count as a move.
            if (kljucPaketa(s) != novi) {
                pomaci.append({kljucPaketa(s), novi});
                stari.insert(kljucPaketa(s));
            }
        }
        if (pomaci.isEmpty())
            return true;
        // Two rows cannot take one identifier. The loop below covers the other clash: HRK moving
        // to E while EUR stays at E finds E in Valute but not in stari, and is refused.
        if (pomaci.size() == 2 && pomaci[0].second == pomaci[1].second)
            return neuspjeh(QStringLiteral("Paket daje istu oznaku valutama HRK i EUR."));
        // A new identifier may be taken only by one of the two rows that move.
        for (const auto& [s, n] : pomaci)
            if (!stari.contains(n) &&
                !framework::Skalar(conn_, QStringLiteral("SELECT 1 FROM Valute WHERE ID = ") + n).isNull())
                return neuspjeh(QStringLiteral("Oznaka ") + n +
                                QStringLiteral(" iz paketa već pripada drugoj valuti u bazi."));
    } catch (const std::exception& e) {
        return neuspjeh(QString::fromUtf8(e.what()));
    }

    try {
        framework::UTransakciji(conn_, [&] {
            // Columns of Valute (copied as they are) and every column that references its ID,
            // both from the catalogue; the price-list headers' currency, which has no declared
            // constraint, with them.
            const QString kolone =
                framework::Skalar(conn_,
                                  QStringLiteral("SELECT string_agg(quote_ident(attname), ', ' ORDER BY "
                                                 "attnum) FROM pg_attribute WHERE attrelid = "
                                                 "'valute'::regclass AND attnum > 0 AND NOT attisdropped "
                                                 "AND attgenerated = ''"))
                    .toString();
            // Pairs of table and column whose values have to follow a moved identifier.
            QList<std::pair<QString, QString>> reference;
            {
                ado::TADOQuery q;
                q.SetConnection(&conn_);
                // Unnesting conkey and confkey together pairs each referring column with the one
                // it points to, so of a key with several columns just the one pointing at ID is
                // taken. conparentid = 0 leaves out the copies of a constraint on partitions,
                // which are reached through their parent table. UNION drops a price-list column
                // that also has a declared constraint.
                q.SQL.SetText(QStringLiteral(
                    "SELECT DISTINCT c.conrelid::regclass::text AS Tablica, quote_ident(a.attname) AS Kolona "
                    "FROM pg_constraint c CROSS JOIN LATERAL unnest(c.conkey, c.confkey) AS k(kol, refkol) "
                    "JOIN pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = k.kol "
                    "JOIN pg_attribute r ON r.attrelid = c.confrelid AND r.attnum = k.refkol "
                    "WHERE c.contype = 'f' AND c.conparentid = 0 AND c.confrelid = 'valute'::regclass "
                    "AND r.attname = 'id' UNION SELECT c.oid::regclass::text, quote_ident(a.attname) FROM "
                    "pg_class c JOIN pg_attribute a ON a.attrelid = c.oid WHERE c.oid IN "
                    "(to_regclass('FakturiranjeProdajniCjenikZaglavlja'), "
                    "to_regclass('FakturiranjeUgovorniCjenikZaglavlja')) AND a.attname = 'valutaid' AND NOT "
                    "a.attisdropped ORDER BY 1, 2"));
                q.Open();
                for (q.First(); !q.Eof(); q.Next())
                    reference.append(
                        {q.FieldByName("Tablica").AsString(), q.FieldByName("Kolona").AsString()});
            }
            // One move over the pairs of _tempUskladiValute: the rows copied under their new
            // identifiers, the references repointed, the old rows deleted. Each statement leaves
            // every reference valid.
            const auto premjesti = [&] {
                conn_.Execute(QStringLiteral("DROP TABLE IF EXISTS _tempUskladiValuteRedovi"));
                // The rows go through a working copy so that all their columns are carried over
                // without being named in the code.
                conn_.Execute(
                    QStringLiteral("CREATE TEMP TABLE _tempUskladiValuteRedovi AS SELECT ") + kolone +
                    QStringLiteral(" FROM Valute WHERE ID IN (SELECT Stari FROM _tempUskladiValute)"));
                conn_.Execute(QStringLiteral("UPDATE _tempUskladiValuteRedovi r SET ID = m.Novi FROM "
                                             "_tempUskladiValute m WHERE r.ID = m.Stari"));
                // The new rows must exist before the references are repointed, because the foreign
                // keys look for them.
                conn_.Execute(QStringLiteral("INSERT INTO Valute (") + kolone + QStringLiteral(") SELECT ") +
                              kolone + QStringLiteral(" FROM _tempUskladiValuteRedovi"));
                conn_.Execute(QStringLiteral("DROP TABLE _tempUskladiValuteRedovi"));
                // All pairs are applied in one statement per column, so a value is changed once
                // and is not picked up again by the next pair.
                for (const auto& [tablica, kolona] : reference)
                    conn_.Execute(QStringLiteral("UPDATE ") + tablica + QStringLiteral(" AS t SET ") +
                                  kolona + QStringLiteral(" = m.Novi FROM _tempUskladiValute m WHERE t.") +
                                  kolona + QStringLiteral(" = m.Stari"));
                // Last, when nothing refers to the old rows any more; earlier the foreign keys
                // would reject it.
                conn_.Execute(
                    QStringLiteral("DELETE FROM Valute WHERE ID IN (SELECT Stari FROM _tempUskladiValute)"));
            };
            // Replaces the pairs instead of adding to them: in an exchange the second move must
            // not see the pairs of the first.
            const auto upisiParove = [&](const QStringList& redovi) {
                conn_.Execute(QStringLiteral("DELETE FROM _tempUskladiValute"));
                conn_.Execute(QStringLiteral("INSERT INTO _tempUskladiValute (Stari, Novi) VALUES ") +
                              redovi.join(QStringLiteral(", ")));
            };
            conn_.Execute(QStringLiteral("DROP TABLE IF EXISTS _tempUskladiValute"));
            conn_.Execute(QStringLiteral("CREATE TEMP TABLE _tempUskladiValute (Stari uuid, Novi uuid)"));
            QStringList izravno, uPrivremene, uNove;
            bool zamjena = false;
            // True when a new identifier is still held by the other moving row, as in HRK A to B
            // with EUR B to A, or HRK A to B with EUR B to C. Inserting HRK under B would then
            // collide with the EUR row.
            for (const auto& [s, n] : pomaci)
                zamjena = zamjena || stari.contains(n);
            for (const auto& [s, n] : pomaci) {
                izravno << '(' + s + ", " + n + ')';
                // With the two identifiers exchanged, the rows pass through fresh identifiers.
                const QString privremeni = rtl::QuotedStr(QUuid::createUuid().toString(QUuid::WithoutBraces));
                // For HRK A to B and EUR B to A with fresh identifiers x and y, the first move
                // does A to x and B to y, which frees both, and the second does x to B and y to A.
                uPrivremene << '(' + s + ", " + privremeni + ')';
                uNove << '(' + privremeni + ", " + n + ')';
            }
            if (zamjena) {
                upisiParove(uPrivremene);
                premjesti();
                upisiParove(uNove);
            } else {
                upisiParove(izravno);
            }
            // The single move, or the second half of an exchange; both cases end here.
            premjesti();
            conn_.Execute(QStringLiteral("DROP TABLE _tempUskladiValute"));
        });
    } catch (const std::exception& e) {
        return neuspjeh(QString::fromUtf8(e.what()));
    }
    return true;
}

// Runs the whole import of an unpacked folder. It writes step by step and can return false after
// rows have been written without undoing them, so it has to be called inside a transaction that
// the caller rolls back, as UveziPaket does. Errors of single rows are reported but leave the
// result true.
bool UvozPOSPodataka::UveziPodatke(const QString& mapa, const QString& ROID, const QString& PJID) {
    mapa_ = QDir(mapa).absolutePath() + '/';
    roid_ = ROID;
    // File names repeat from package to package, so a cache left from the last one would serve its
    // rows for this one. Queries handed out earlier are no longer valid after this.
    ucitane_.clear();
    listaGreske.clear();
    listaNeMoguSeObrisati.clear();
    tablice.clear();
    listaZaglavljaID.clear();
    // The range stays at this date when the package carries no headers or none of them is found in
    // the database.
    odDatumaIzListaZaglavljaID = doDatumaIzListaZaglavljaID = QDate(2000, 1, 1);
    const QString fmt = opcije_.formatDatoteke;
    // Kept as a flag so that trouble with both the table list and the header list is shown before
    // giving up.
    bool rezultat = true;

    // 1. The table list.
    labela(QStringLiteral("Učitavanje liste tablica"));
    QString greska;
    ado::TADOQuery* lista = nullptr;
    if (!QFileInfo(mapa_ + "_ListaTablica." + fmt).isFile()) {
        framework::ShowMessage(QStringLiteral("Ne postoji datoteka _ListaTablica.") + fmt);
        rezultat = false;
    } else if (!(lista = ucitaj("_ListaTablica." + fmt, &greska))) {
        framework::ShowMessage(QStringLiteral("Učitavanje liste tablica nije uspjelo.\r\n") + greska);
        rezultat = false;
    }
    // 2. The document headers carried.
    ado::TADOQuery* zaglavlja = nullptr;
    if (!QFileInfo(mapa_ + "FakturiranjeZaglavlja_ID." + fmt).isFile()) {
        framework::ShowMessage(QStringLiteral("- Ne postoji datoteka FakturiranjeZaglavlja_ID.") + fmt);
        rezultat = false;
    } else if (!(zaglavlja = ucitaj("FakturiranjeZaglavlja_ID." + fmt, &greska))) {
        framework::ShowMessage(QStringLiteral("Učitavanje u qListaZaglavljaID nije uspjelo.\r\n") + greska);
        rezultat = false;
    }
    if (!rezultat)
        return false;
    QStringList idovi;
    // Identifiers that are not well formed are left out, since the list is joined into a query as
    // text.
    for (zaglavlja->First(); !zaglavlja->Eof(); zaglavlja->Next())
        if (const QString k = kljucPaketa(zaglavlja->Fields(0).AsString()); k != QLatin1String("NULL"))
            idovi << k;
    // Left empty when there are none, because "IN ()" is not valid SQL; the date query tests for
    // that.
    if (!idovi.isEmpty())
        listaZaglavljaID = '(' + idovi.join(',') + ')';

    // 3. Completeness: every listed table is a table of this database with a readable file.
    labela(QStringLiteral("Provjera liste tablica..."));
    std::map<QString, QString> definicije;
    int nedostaje = 0;
    QStringList tudje;
    for (lista->First(); !lista->Eof(); lista->Next()) {
        const QString t = lista->FieldByName(QStringLiteral("NazivVezneTablice")).AsString().trimmed();
        static const QRegularExpression ime(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
        // The name goes into SQL statements and file paths as it stands, so it must be a plain
        // identifier of an existing table. One that is not refuses the whole package, after all
        // such names have been collected for the message.
        if (!ime.match(t).hasMatch() || !funkcije::TablicaPostoji(conn_, t)) {
            tudje << t;
            continue;
        }
        tablice << t;
        definicije[t.toLower()] = lista->FieldByName(QStringLiteral("SQLZaCreateTable")).AsString();
        // Counted and not stopped at the first, so the message can say, for example, 3/42.
        if (!QFileInfo(mapa_ + t + '.' + fmt).isFile())
            ++nedostaje;
    }
    if (!tudje.isEmpty()) {
        framework::ShowMessage(
            QStringLiteral(
                "POZOR: Uvoz podataka nije moguć jer paket navodi tablice kojih nema u bazi:\r\n") +
            tudje.join(kCrlf));
        return false;
    }
    if (nedostaje > 0) {
        framework::ShowMessage(QStringLiteral("POZOR: Uvoz podataka nije moguć jer nedostaje ") +
                               QString::number(nedostaje) + '/' + QString::number(tablice.size()) +
                               QStringLiteral(" datoteka."));
        return false;
    }
    // A file cut short is found before anything is written.
    for (const QString& t : tablice)
        if (!ucitaj(t + '.' + fmt, &greska)) {
            framework::ShowMessage(QStringLiteral("POZOR: Uvoz podataka nije moguć jer datoteka ") + t + '.' +
                                   fmt + QStringLiteral(" nije ispravna (oštećena ili nepotpuna).\r\n") +
                                   greska);
            return false;
        }
    // Rows of another business entity are refused.
    if (opcije_.vrsta != VrstaUvoza::NaPOSPrazna)
        for (const QString& t : tablice) {
            // The loop above has loaded each of these files into the cache, so the result is not
            // null here.
            ado::TADOQuery* q = ucitaj(t + '.' + fmt);
            ado::TField* ro = q->FindField(QStringLiteral("RadnaOrganizacijaID"));
            if (!ro)
                continue;
            // A row without an entity is accepted. A malformed identifier becomes NULL in
            // kljucPaketa, differs from ROID and is refused as well.
            for (q->First(); !q->Eof(); q->Next())
                if (!ro->IsNull() && kljucPaketa(ro->AsString()) != kljucPaketa(ROID)) {
                    framework::ShowMessage(
                        QStringLiteral("POZOR: Uvoz podataka nije moguć jer tablica ") + t +
                        QStringLiteral(" paketa sadrži podatke drugog poslovnog subjekta."));
                    return false;
                }
        }

    // 4. The login tables only with "Uvoz logina". Logins are never made from a package, and the
    // rights and settings of users are keyed by the user numbers of the server that made the
    // package, which here belong to other roles or to none: those tables stay out as well.
    QStringList korisnicke;
    // Taken before the removal below, which drops that very table from the list the later message
    // depends on.
    const bool loginiUPaketu = naPopisuUvoza(tablice, QStringLiteral("POSIzvozLogini"));
    for (const QString& t : kTabliceLogina)
        tablice.removeIf([&](const QString& x) {
            if (!istaTablica(x, t))
                return false;
            // Without the option all tables of kTabliceLogina are dropped. With it POSIzvozLogini
            // still goes, tables having a UserID column go with their names noted for the message,
            // and the remaining ones are imported.
            if (!opcije_.uvozLogina || istaTablica(x, "POSIzvozLogini"))
                return true;
            if (!kc_->ima(x, QStringLiteral("UserID")))
                return false;
            korisnicke << x;
            return true;
        });
    if (opcije_.uvozLogina && (loginiUPaketu || !korisnicke.isEmpty()))
        framework::ShowMessage(
            QStringLiteral("Uvoz logina nije dopušten: prijave na SQL server otvara administrator baze "
                           "podataka.\r\nLogini iz paketa nisu uvezeni.") +
            (korisnicke.isEmpty() ? QString()
                                  : QStringLiteral("\r\nPrava i postavke korisnika poslužitelja (") +
                                        korisnicke.join(QStringLiteral(", ")) +
                                        QStringLiteral(") nisu uvezeni; korisnicima ih dodjeljuje "
                                                       "administrator.")));

    // The tables of the administration's data (the currencies, the modules) that this login may
    // not write at all stay out with a notice naming them; the rest of the package comes in. A
    // package that gives HRK and EUR other identifiers needs its currencies written: refused.
    QStringList bezPrava;
    // Checked after the login tables are out, so the notice does not name tables that would not
    // have been imported anyway.
    tablice.removeIf([&](const QString& t) {
        if (SmijePisati(t))
            return false;
        bezPrava << t;
        return true;
    });
    // Leaving Valute out is harmless while both databases use the same identifiers; otherwise the
    // package's rows would name currencies this database does not have.
    if (opcije_.vrsta == VrstaUvoza::NaPOS && naPopisuUvoza(bezPrava, QStringLiteral("Valute"))) {
        const auto [hrk, eur] = ValuteIzPaketa();
        // A currency missing here gives NULL, which differs from any well-formed identifier of the
        // package, so that case is refused as well.
        const auto ovdje = [this](const char* oznaka) {
            return kljucPaketa(framework::Skalar(conn_,
                                                 QStringLiteral("SELECT ID::text FROM Valute WHERE "
                                                                "TroslovnaOznaka = :o ORDER BY ID LIMIT 1"),
                                                 {{"o", QString::fromLatin1(oznaka)}})
                                   .toString());
        };
        if (!hrk.isEmpty() && (kljucPaketa(hrk) != ovdje("HRK") || kljucPaketa(eur) != ovdje("EUR"))) {
            framework::ShowMessage(
                QStringLiteral("POZOR: Uvoz podataka nije moguć jer paket daje valutama HRK i EUR druge "
                               "identifikatore, a u tablicu Valute nemate pravo upisa.\r\nPaket treba "
                               "uvesti administrator."));
            return false;
        }
    }
    if (!bezPrava.isEmpty())
        framework::ShowMessage(QStringLiteral("Podaci tablica ") + bezPrava.join(QStringLiteral(", ")) +
                               QStringLiteral(" iz paketa nisu uvezeni jer u te tablice nemate pravo upisa; "
                                              "njih uvozi administrator."));

    conn_.Execute(QStringLiteral("SELECT set_context_info('\\x011111'::bytea)"));
    // 5. First pass: missing master rows with their listed columns.
    labela(QStringLiteral("Ažuriranje tablica..."));
    // Rows get just the columns of koloneInicijalno, enough for other tables to refer to them. In
    // the second pass a reference to a row further down the list, or between two tables that name
    // each other, then finds its target.
    for (const QString& t : tablice) {
        labela(QStringLiteral("Inicijalno dodavanje podataka u tablicu ") + t);
        sqlZaCreateTable_ = definicije[t.toLower()];
        // For a till the currencies are not inserted first: a second HRK row under another
        // identifier would appear beside the existing one. Their identifiers are aligned here, and
        // the rows themselves are written in the second pass.
        if (opcije_.vrsta == VrstaUvoza::NaPOS && istaTablica(t, "Valute")) {
            if (!UskladiValuteIzPaketa())
                return false;
            continue;
        }
        const QStringList kolone = koloneInicijalno(t, opcije_.vrsta);
        if (kolone.isEmpty())
            continue;
        // Zero is no failure: the file may be empty or all its rows may already be here.
        if (PokreniAzuriranje(t, t + '.' + fmt, t + "_ID." + fmt, ROID, PJID, kolone) < 0) {
            framework::ShowMessage(
                QStringLiteral("Nije moguće obaviti inicijalno dodavanje podataka u tablicu ") + t + '.');
            return false;
        }
    }
    // 6. Rows the server deleted.
    if (opcije_.vrsta == VrstaUvoza::NaPOS && opcije_.ukloniObrisaneNaServeru)
        UkloniObrisane(ROID, PJID);
    // 7. Second pass: every table with all its columns.
    for (const QString& t : tablice) {
        labela(QStringLiteral("Ažuriranje tablice ") + t);
        // The member holds the definition of the table handled last, so it is set again in this
        // pass.
        sqlZaCreateTable_ = definicije[t.toLower()];
        // Written whole or not at all: a table that fails fails the package.
        mergeNeuspio_ = false;
        // The empty column list asks for all columns and for updates of existing rows. Both signs
        // of failure are needed, since a rejected MERGE returns 0 and shows just in the flag.
        if (PokreniAzuriranje(t, t + '.' + fmt, t + "_ID." + fmt, ROID, PJID, {}) < 0 || mergeNeuspio_) {
            framework::ShowMessage(QStringLiteral("Nije moguće obaviti ažuriranje tablice ") + t + '.');
            return false;
        }
        if (NakonTablice)
            NakonTablice(t);
    }
    // 8. Date range of the package's documents.
    if (!listaZaglavljaID.isEmpty()) {
        // Read from the database after the passes, so it covers headers that really came in. A
        // failing query makes the result false and with that undoes the package, though the
        // remaining steps still run.
        try {
            ado::TADOQuery q;
            q.SetConnection(&conn_);
            q.SQL.SetText(
                QStringLiteral(
                    "SELECT MIN(Datum) AS OdDatuma, MAX(Datum) AS DoDatuma FROM FakturiranjeZaglavlja "
                    "WHERE ID IN ") +
                listaZaglavljaID);
            q.Open();
            // MIN and MAX over no rows give NULL; the date set at the start then stays.
            if (!q.FieldByName("OdDatuma").IsNull())
                odDatumaIzListaZaglavljaID = q.FieldByName("OdDatuma").AsDateTime().date();
            if (!q.FieldByName("DoDatuma").IsNull())
                doDatumaIzListaZaglavljaID = q.FieldByName("DoDatuma").AsDateTime().date();
        } catch (const ado::EDatabaseError& e) {
            framework::ShowMessage(
                QStringLiteral("Neuspjelo otvaranje qTemp za utvrđivanje MIN i MAX datuma.\r\n") +
                e.message());
            rezultat = false;
        }
    }
    // 9. The unit's transfer stamps.
    if (ado::TADOQuery* pj = ucitaj("FakturiranjePoslovneJedinice." + fmt); pj && !pj->IsEmpty()) {
        pj->First();
        // The stamp as the package carries it, or NULL when the column is absent or empty.
        const auto vrijeme = [&](const char* kolona) {
            ado::TField* f = pj->FindField(QString::fromLatin1(kolona));
            return f && !f->IsNull() ? shell::SQLDatumVrijeme(f->AsDateTime(), QString())
                                     : QStringLiteral("NULL");
        };
        // The receiver's stamp takes the sender's sending time and not the local clock:
        // KlijentPoslao becomes ServerPrimio, ServerPoslao becomes KlijentPrimio. The local time
        // goes just into FTPDatumVrijemeZadnjegPreuzimanja.
        const QString set = opcije_.vrsta == VrstaUvoza::SaPOS
                                ? QStringLiteral("ServerPrimio = ") + vrijeme("KlijentPoslao")
                                : QStringLiteral("FTPDatumVrijemeZadnjegPreuzimanja = ") +
                                      shell::SQLDatumVrijeme(QDateTime::currentDateTime(), QString()) +
                                      QStringLiteral(", KlijentPrimio = ") + vrijeme("ServerPoslao");
        // A failure here is shown but leaves the result as it was.
        try {
            conn_.Execute(QStringLiteral("UPDATE FakturiranjePoslovneJedinice SET ") + set +
                          QStringLiteral(" WHERE ID = ") + kljucPaketa(PJID));
        } catch (const ado::EDatabaseError& e) {
            framework::ShowMessage(QStringLiteral("Neuspjelo ažuriranje tablice FakturiranjePoslovneJedinice "
                                                  "s datumom prijema podataka.\r\n") +
                                   e.message());
        }
    }
    // 10. The package's files go.
    labela(QString());
    // The queries are dropped before their files are deleted, and qUvoz_, which pointed at one of
    // them, is cleared with them so it does not dangle.
    ucitane_.clear();
    qUvoz_ = nullptr;
    funkcije::ObrisiDatoteke(mapa_, "*." + fmt);
    // 11. The till's stock follows the documents that came in, in the package's transaction: a
    // rebuild that fails fails the package, so no till is left with documents its stock does
    // not show.
    if (opcije_.vrsta == VrstaUvoza::NaPOS && !tablice.isEmpty() &&
        !funkcije::RobnoAzurirajStanjeZaliha(conn_, PJID, QString())) {
        framework::ShowMessage(QStringLiteral("Nije uspjelo ažuriranje stanja zaliha."));
        return false;
    }
    // 12, 13. The report.
    const QString trajanje = TrajanjeUvoza(datumPocetka.secsTo(QDateTime::currentDateTime()));
    QString izvjestaj;
    if (!tablice.isEmpty()) {
        // The entries already end with line breaks, so they are joined without a separator.
        if (!listaGreske.isEmpty())
            izvjestaj = QStringLiteral("Uvoz podataka je obavljen za ") + trajanje +
                        QStringLiteral(" uz ove greške:\r\n\r\n") + listaGreske.join(QString());
        if (!listaNeMoguSeObrisati.isEmpty())
            izvjestaj +=
                QStringLiteral(
                    "\r\n\r\nPopis stavki obrisanih na Serveru koje se ne mogu obrisati na POS-u:\r\n\r\n") +
                listaNeMoguSeObrisati.join(kCrlf);
    }
    // An import without errors and leftovers shows no report.
    if (!izvjestaj.isEmpty())
        framework::ShowMessage(izvjestaj);
    return rezultat;
}

// Cuts the two identifiers out of a name made by NazivPaketa. In "naPOS_M01_{...}_{...}.zip" the
// first "_{" is at 9, so the entity takes 36 characters from 11; "}_{" is at 47, and the unit
// starts at 50. A name that does not fit gives both parts empty, so testing one is enough.
OznakePaketa OznakeIzNazivaPaketa(const QString& datoteka) {
    const QString ime = QFileInfo(datoteka).fileName();
    const int a = ime.indexOf(QLatin1String("_{"));
    const int b = ime.indexOf(QLatin1String("}_{"));
    if (a < 0 || b < 0)
        return {};
    OznakePaketa o{ime.mid(a + 2, 36), ime.mid(b + 3, 36)};
    if (!ispravanKljucPaketa(o.ROID) || !ispravanKljucPaketa(o.PJID))
        return {};
    return o;
}

// Builds the name OznakeIzNazivaPaketa takes apart, as "saPOS_M01_{ROID}_{PJID}.zip". Identifiers
// are put in upper case and in braces, whether or not they came with them. Packages for a working
// till and for an empty one share the prefix "naPOS_".
QString NazivPaketa(VrstaUvoza vrsta, const QString& oznakaDatotekeIzvoza, const QString& ROID,
                    const QString& PJID) {
    const auto zagrade = [](const QString& id) {
        const QString t = id.trimmed().toUpper();
        return t.startsWith('{') ? t : '{' + t + '}';
    };
    return (vrsta == VrstaUvoza::SaPOS ? QStringLiteral("saPOS_") : QStringLiteral("naPOS_")) +
           oznakaDatotekeIzvoza + '_' + zagrade(ROID) + '_' + zagrade(PJID) + QStringLiteral(".zip");
}

// Imports one package file and returns whether its rows were committed. The checks that need no
// unpacking come first, then the transaction around UveziPodatke. The package file is deleted or
// renamed in either case, so the caller must not expect to find it afterwards under its own name.
bool UveziPaket(ado::TADOConnection& conn, UvozPOSPodataka& uvoz, const QString& mapa,
                const QString& datoteka, const QString& trenutniROID) {
    const QString ime = QFileInfo(datoteka).fileName();
    // An imported package goes; a refused one is kept beside, renamed, for whoever looks into
    // it, and is not offered again.
    struct Brisanje {
        QString put;
        // Starts as false, so a return from any check, or an exception, counts as a refusal
        // without each exit having to say so.
        bool uvezen = false;
        ~Brisanje() {
            if (uvezen) {
                QFile::remove(put);
                return;
            }
            // QFile::rename does not replace an existing file, so an earlier refused package of
            // the same name has to go first.
            QFile::remove(put + QStringLiteral(".odbijen"));
            QFile::rename(put, put + QStringLiteral(".odbijen"));
        }
    } brisanje{datoteka};
    const auto odbij = [](const QString& tekst) {
        framework::ShowMessage(tekst);
        return false;
    };
    const OznakePaketa oznake = OznakeIzNazivaPaketa(ime);
    if (oznake.ROID.isEmpty())
        return odbij(QStringLiteral("Datoteka ") + ime +
                     QStringLiteral(" nije paket podataka za uvoz (naziv ne sadrži "
                                    "oznake poslovnog subjekta i poslovne jedinice)."));
    // Both are brought to normal form before comparing. With no current entity given, as a
    // database without one would have it, the check is left out.
    if (!trenutniROID.isEmpty() && kljucPaketa(oznake.ROID) != kljucPaketa(trenutniROID))
        return odbij(QStringLiteral("Paket ") + ime +
                     QStringLiteral(" pripada drugom poslovnom subjektu i ne može se uvesti."));
    QFile f(datoteka);
    if (!f.open(QIODevice::ReadOnly))
        return odbij(QStringLiteral("Paket ") + ime + QStringLiteral(" nije moguće pročitati."));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The hash covers the content and not the name, so a renamed copy of an imported package is
    // recognised.
    hash.addData(&f);
    f.close();
    const QString sazetak = QString::fromLatin1(hash.result().toHex());
    // The record is written in the import's own transaction, so a package that was rolled back
    // leaves none and can be offered again.
    const QVariant ranije = framework::Skalar(
        conn, QStringLiteral("SELECT InsertTime FROM POSUvezeniPaketi WHERE Sazetak = :s"), {{"s", sazetak}});
    if (!ranije.isNull())
        return odbij(QStringLiteral("Paket ") + ime + QStringLiteral(" već je uvezen ") +
                     ranije.toDateTime().toString(QStringLiteral("d.M.yyyy. HH:mm")) +
                     QStringLiteral(".\r\nIsti paket ne uvozi se dvaput."));
    QStringList imena;
    if (!shell::PopisZipDatoteka(datoteka, imena))
        return odbij(QStringLiteral("Paket ") + ime +
                     QStringLiteral(" nije ispravna ZIP datoteka (oštećen ili nepotpun)."));
    QSet<QString> vidjena;
    for (const QString& n : imena) {
        // The files are meant to lie directly in the working folder: "Valute.ADTG" passes, while
        // "mapa/Valute.ADTG", "..\\x" and ".x" refuse the package. This is checked on the list of
        // names, before a single file is written.
        const bool cisto = !n.isEmpty() && !n.contains('/') && !n.contains('\\') && !n.startsWith('.') &&
                           !n.contains(QLatin1String(".."));
        if (!cisto)
            return odbij(QStringLiteral("Paket ") + ime +
                         QStringLiteral(" sadrži datoteku izvan mape paketa (") + n +
                         QStringLiteral(") i ne može se uvesti."));
        // Compared without case, as "Valute.ADTG" and "valute.adtg" would be one file on some file
        // systems and are one key in ucitane_.
        if (vidjena.contains(n.toLower()))
            return odbij(QStringLiteral("Paket ") + ime + QStringLiteral(" sadrži dvaput datoteku ") + n +
                         QStringLiteral(" i ne može se uvesti."));
        vidjena.insert(n.toLower());
    }
    // Filled when the disk was the trouble; left empty it points to a damaged or too large
    // package, and the message is chosen by that.
    QString razlog;
    if (!shell::RaspakirajZip(datoteka, mapa, QStringLiteral("*.*"), false, shell::kNajviseRaspakiranih,
                              shell::kNajveciOmjerSazimanja, &razlog))
        return odbij(
            QStringLiteral("Paket ") + ime +
            (razlog.isEmpty()
                 ? QStringLiteral(" nije moguće raspakirati (oštećen, nepotpun ili prevelik).")
                 : QStringLiteral(" nije moguće raspakirati: datoteka nije zapisana na disk.\r\n") + razlog));
    bool ok = false;
    try {
        // Begun after all refusals, so none of them has to roll anything back, and inside the try,
        // so a failure to begin is reported like the others.
        conn.BeginTrans();
        ok = uvoz.UveziPodatke(mapa, oznake.ROID, oznake.PJID);
        // Written before the commit: rows and record become visible together, and there is no
        // moment in which the data is in but a repeat would be accepted.
        if (ok)
            framework::Izvrsi(
                conn,
                QStringLiteral("INSERT INTO POSUvezeniPaketi (Sazetak, Datoteka, VrstaUvoza, "
                               "RadnaOrganizacijaID, PoslovnaJedinicaID, BrojTablica) VALUES (:s, :d, "
                               ":v, ") +
                    kljucPaketa(oznake.ROID) + ", " + kljucPaketa(oznake.PJID) + QStringLiteral(", :n)"),
                {{"s", sazetak},
                 {"d", ime},
                 {"v", TekstVrsteUvoza(uvoz.opcije().vrsta)},
                 {"n", static_cast<int>(uvoz.tablice.size())}});
        if (ok) {
            conn.CommitTrans();
        } else {
            conn.RollbackTrans();
            framework::ShowMessage(QStringLiteral("Paket ") + ime +
                                   QStringLiteral(" nije uvezen; podaci u bazi ostali su nepromijenjeni."));
        }
    } catch (const std::exception& e) {
        try {
            // The exception may have come before the transaction began or after it ended. A
            // failing rollback is swallowed so that the message shows the first error.
            if (conn.InTransaction())
                conn.RollbackTrans();
        } catch (const std::exception&) {
            // The server ends a transaction of a lost connection itself.
        }
        framework::ShowMessage(QStringLiteral("Uvoz paketa ") + ime +
                               QStringLiteral(" nije uspio; podaci u bazi ostali su nepromijenjeni.\r\n") +
                               QString::fromUtf8(e.what()));
        ok = false;
    }
    // UveziPodatke deletes the unpacked files itself when it gets far enough; this covers the
    // early returns and exceptions, so the next package does not find them in the folder.
    funkcije::ObrisiDatoteke(QDir(mapa).absolutePath() + '/',
                             QStringLiteral("*.") + uvoz.opcije().formatDatoteke);
    // Decides in the destructor of brisanje whether the package is deleted or kept as refused, so
    // it is set once the outcome is final.
    brisanje.uvezen = ok;
    return ok;
}

} // namespace pos::uvoz
