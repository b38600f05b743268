/*
 * Books issued invoices, received invoices and daily turnovers from colon-separated text files of
 * an ERP into the ledger tables. UveziERPPodatke drives the run: it checks the settings, then
 * reads a file, groups its lines by descriptor number, checks the required entries and writes the
 * rows in one transaction per file. Below it, uveziDatoteku turns rows into headers, items and
 * book rows, with partners, accounts and cost centres looked up on the way. The member linija_
 * holds the file line being written, so that a database error can name it. Bad content is reported
 * by throwing EPaket.
 */
#include "razmjena/UvozERP.h"

#include "razmjena/PaketPodataka.h"

#include "framework/ShellHooks.h"
#include "framework/Upit.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cmath>
#include <tuple>

namespace razmjena {

// Groups consecutive lines that share the number before their first colon. The line that opens a
// group supplies the number and is not stored as data; of the lines after it, those with "1" after
// the colon are kept. For "12:0:x", "12:1:a", "12:1:b", "13:0:y" the result is group 12 with two
// rows and group 13 with none. The same number may open several groups, so readers must go through
// the whole list.
TMyDeskriptorRecList ProcitajDeskriptore(const QStringList& linije) {
    TMyDeskriptorRecList lista;
    int prethodni = -1; // the number of the counted line before, -1 when unreadable
    for (qsizetype n = 0; n < linije.size(); ++n) {
        const QString& linija = linije[n];
        // An empty line leaves the open group as it is, but n still counts it, so the stored line
        // numbers match the file.
        if (linija.isEmpty())
            continue;
        const qsizetype dvotocka = linija.indexOf(':');
        bool citljiv = false;
        const int broj = dvotocka < 0 ? 0 : linija.left(dvotocka).trimmed().toInt(&citljiv);
        const QString vrsta = (dvotocka < 0 ? linija.left(1) : linija.mid(dvotocka + 1, 1)).trimmed();
        const int ovaj = citljiv ? broj : 0;
        // An unreadable number becomes 0 here while it is remembered as -1, so two unreadable
        // lines in a row open two groups instead of joining. The isEmpty test protects
        // lista.last() below from a first line that is itself numbered -1.
        if (ovaj != prethodni || lista.isEmpty())
            lista.append(TDeskriptorRec{ovaj, {}, {}});
        else if (vrsta == QLatin1String("1")) {
            lista.last().Podaci << linija;
            // Linije runs parallel to Podaci and is 1-based, as a user counts lines in an editor.
            lista.last().Linije << int(n + 1);
        }
        prethodni = citljiv ? broj : -1;
    }
    return lista;
}

// An empty result means that the size is within the bound; a file that does not exist has size 0
// and so passes here. The message starts with "- ", two characters that ProcitajDatotekuERP cuts
// off before it throws the same text.
QString PrevelikaDatotekaERP(const QString& put) {
    if (QFileInfo(put).size() <= kNajvecaDatotekaERP)
        return {};
    return QString::fromUtf8("- Datoteka ") + QFileInfo(put).fileName() +
           QString::fromUtf8(" je veća od %1 MB i nije uvezena.").arg(kNajvecaDatotekaERP / (1024 * 1024));
}

// Moves the file under its trimmed name and gives the reason in greska when that fails. An older
// file of that name has to give way first, because QFile::rename does not overwrite. If "a.001"
// and "a.001.1" exist, the old "a.001" becomes "a.001.2" and the new file takes "a.001".
bool PremjestiUTemp(const QString& put, const QString& temp, QString& greska) {
    const QString ime = QFileInfo(put).fileName().trimmed();
    // A name that trims to the folder itself or to its parent names no file in "Temp".
    if (ime.isEmpty() || ime == QLatin1String(".") || ime == QLatin1String("..")) {
        greska = QString::fromUtf8("Naziv datoteke nije ispravan.");
        return false;
    }
    const QString cilj = QDir(temp).filePath(ime);
    // A file of that name moved there before is kept under the first free name.
    if (QFileInfo::exists(cilj)) {
        int i = 1;
        while (QFileInfo::exists(cilj + '.' + QString::number(i)))
            ++i;
        // When the older file cannot be renamed, the function stops here and the incoming file
        // stays where it was.
        QFile stari(cilj);
        if (!stari.rename(cilj + '.' + QString::number(i))) {
            greska = stari.errorString();
            return false;
        }
    }
    QFile f(put);
    if (f.rename(cilj))
        return true;
    greska = f.errorString();
    return false;
}

// Returns the decoded lines without their line ends, both "\n" and "\r\n" being accepted. Empty
// lines are kept, since ProcitajDeskriptore takes line numbers from the position in this list.
QStringList ProcitajDatotekuERP(const QString& put) {
    QFile f(put);
    if (!f.open(QIODevice::ReadOnly))
        throw EPaket(QString::fromUtf8("Nije moguće otvoriti datoteku: ") + put);
    // The file may have grown since its size was checked: no more than the bound is read.
    const QByteArray sadrzaj = f.read(kNajvecaDatotekaERP + 1);
    // The read above asks for one byte more than the bound, so a longer result proves that the
    // file is too big without reading the rest of it.
    if (sadrzaj.size() > kNajvecaDatotekaERP)
        throw EPaket(PrevelikaDatotekaERP(put).mid(2));
    // Qt may be built without this code page. Latin-1 then keeps digits and colons right, but some
    // Croatian letters come out as others, "č" as "è" for example.
    QStringDecoder dekoder("windows-1250");
    const QString tekst = dekoder.isValid() ? QString(dekoder(sadrzaj)) : QString::fromLatin1(sadrzaj);
    QStringList linije = tekst.split('\n');
    for (QString& l : linije)
        if (l.endsWith('\r'))
            l.chop(1);
    return linije;
}

// Joins the rows of the groups with this number, in file order. It serves where the line number is
// not needed, as for the payments and fees that are summed per day.
QStringList DohvatiRedDeskriptora(const TMyDeskriptorRecList& lista, int brojDeskriptora) {
    QStringList redovi;
    for (const TDeskriptorRec& r : lista)
        if (r.BrDeskriptora == brojDeskriptora)
            redovi << r.Podaci;
    return redovi;
}

// The same selection as DohvatiRedDeskriptora, with the file line beside each row so that
// uveziDatoteku can set linija_ and name the line in its errors.
QList<std::pair<int, QString>> DohvatiRedoveDeskriptoraSLinijama(const TMyDeskriptorRecList& lista,
                                                                 int brojDeskriptora) {
    QList<std::pair<int, QString>> redovi;
    for (const TDeskriptorRec& r : lista)
        if (r.BrDeskriptora == brojDeskriptora)
            for (qsizetype i = 0; i < r.Podaci.size(); ++i)
                redovi.append({r.Linije.value(i), r.Podaci[i]});
    return redovi;
}

// Takes the text between neighbouring colons, starting at the first one, so the descriptor number
// is left out and index 0 holds the row kind. "12:1:a:b:" gives "1", "a", "b" and an empty entry.
// What follows the last colon is not read and leaves an empty entry in its place, so a value
// counts when a colon closes it. A line without a colon gives an empty list.
QStringList DohvatiPodatkeZaRedDeskriptora(const QString& red) {
    QStringList podaci;
    for (qsizetype i = red.indexOf(':'); i >= 0;) {
        const qsizetype sljedeca = red.indexOf(':', i + 1);
        QString p = sljedeca < 0 ? QString() : red.mid(i + 1, sljedeca - i - 1);
        // An entry of 50 characters stays whole, while one of 51 is cut to 49. Partner names and
        // descriptions taken from these entries are therefore stored in that shortened form.
        if (p.size() > 50)
            p.truncate(49);
        podaci << p;
        i = sljedeca;
    }
    return podaci;
}

namespace {

// An entry the step reads without a presence condition: a row without it is an error.
const QString& podatak(const QStringList& p, int i) {
    if (i >= p.size())
        throw EPaket(QString::fromUtf8("Redak datoteke nema podatak broj %1.").arg(i));
    return p[i];
}

// Tells a daily turnover row from an invoice, as both come under descriptor 12. The match is
// case-sensitive, and a row with fewer than three entries throws instead of counting as an
// invoice.
bool jePromet(const QStringList& p) {
    const QString& opis = podatak(p, 2);
    return !opis.isEmpty() && opis.contains(QLatin1String("PROMET"));
}

// Makes a number that can stand unquoted in SQL: point as the decimal sign, no grouping, four
// decimals. 12.5 becomes 12.5000.
QString broj(double v) {
    return QString::number(v, 'f', 4);
}

QString datum(const QDate& d) {
    return rtl::QuotedStr(d.toString(QStringLiteral("yyyy-MM-dd")));
}

} // namespace

// Collects a message for each required entry that is blank and returns an empty text when there is
// none. It writes nothing and runs before the transaction opens, so a missing entry is found
// before any row of the file is booked.
QString ProvjeriKoloneUDeskriptorima(const TMyDeskriptorRecList& lista) {
    struct Pravilo {
        int deskriptor;
        QList<int> obvezni;
        const char* poruka;
    };
    static const QList<Pravilo> pravila = {
        {12,
         {1, 3, 4, 17, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30},
         "- Nedostaje podatak za uvoz IRA (deskriptor 12 - podatak broj %1). \r\n"},
        {13,
         {1, 3, 4, 6, 11, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 35, 36, 37},
         "- Nedostaje podatak za uvoz URA (deskriptor 13 podatak broj %1). \r\n"},
        {25,
         {1, 3, 4, 5, 6},
         "- Nedostaje podatak za uvoz dnevnih prometa (deskriptor 25 podatak broj %1). \r\n"}};
    QString poruke;
    for (const TDeskriptorRec& r : lista)
        for (const Pravilo& pr : pravila) {
            if (pr.deskriptor != r.BrDeskriptora)
                continue;
            for (const QString& red : r.Podaci) {
                const QStringList p = DohvatiPodatkeZaRedDeskriptora(red);
                // Turnover rows have other needs than invoices and are judged while they are
                // booked.
                if (pr.deskriptor == 12 && jePromet(p))
                    continue;
                // Rows too short to hold the last required entry are passed over whole, so the
                // check applies to full-length rows. This relies on the numbers in obvezni being
                // in ascending order. For descriptor 25 the last one is 6, so a row needs at least
                // seven entries to be checked.
                if (p.size() <= pr.obvezni.last())
                    continue;
                for (int i : pr.obvezni)
                    if (p[i].trimmed().isEmpty())
                        poruke += QString::fromUtf8(pr.poruka).arg(i);
            }
        }
    return poruke.trimmed();
}

// Pairs a database column with its label. The order is part of the contract: stupac uses the
// position found here as an index into its own list of fields, so a column added, removed or moved
// here must be changed there in the same place.
const QList<std::pair<const char*, const char*>>& PostavkeERP::Stupci() {
    static const QList<std::pair<const char*, const char*>> s = {
        {"DefDokumentKnjizenjaID_URA", "Dokument:"},
        {"DefKontoID_URA", "Konto:"},
        {"DefKnjigaID_URA", "Knjiga:"},
        {"DefDokumentKnjizenjaID_IRA", "Dokument:"},
        {"DefKontoID_IRA", "Konto:"},
        {"DefKnjigaID_IRA", "Knjiga:"},
        {"DefDokumentKnjizenjaID_DnevniPrometi", "Dokument:"},
        {"DefKontoPrometaID_DnevniPrometi", "Konto prometa:"},
        {"DefKontoGotovineID_DnevniPrometi", "Konto gotovine:"},
        {"DefKontoKarticeID_DnevniPrometi", "Konto kartice:"},
        {"DefKontoOstaloID_DnevniPrometi", "Konto ostalo:"},
        {"DefKontoPDV25ID_DnevniPrometi", "Konto pdv 25%:"},
        {"DefKontoPDV13ID_DnevniPrometi", "Konto pdv 13%:"},
        {"DefKontoPDV5ID_DnevniPrometi", "Konto pdv 5%:"},
        {"DefKontoSudjelovanjaID_DnevniPrometi", "Konto sudjelovanja:"},
        {"DefKontoPrihodaID_DnevniPrometi", "Konto prihoda:"},
        {"DefKontoPovratneNaknadeID_DnevniPrometi", "Konto pov. naknade:"},
        {"DefKnjigaIRAID_DnevniPrometi", "Knjiga IRA:"},
        {"NeutvrdeniPoslovniPartnerID", ""},
        {"DefPutanjaZaUvoz", ""}};
    return s;
}

// Gives a writable reference to the field behind a column name, ignoring case. The pointer list is
// built on each call because it points into this object. An unknown name is a programming error
// and throws std::logic_error instead of returning a dummy.
QString& PostavkeERP::stupac(const QString& n) {
    QString* const polja[] = {&DefDokumentKnjizenjaID_URA,
                              &DefKontoID_URA,
                              &DefKnjigaID_URA,
                              &DefDokumentKnjizenjaID_IRA,
                              &DefKontoID_IRA,
                              &DefKnjigaID_IRA,
                              &DefDokumentKnjizenjaID_DnevniPrometi,
                              &DefKontoPrometaID_DnevniPrometi,
                              &DefKontoGotovineID_DnevniPrometi,
                              &DefKontoKarticeID_DnevniPrometi,
                              &DefKontoOstaloID_DnevniPrometi,
                              &DefKontoPDV25ID_DnevniPrometi,
                              &DefKontoPDV13ID_DnevniPrometi,
                              &DefKontoPDV5ID_DnevniPrometi,
                              &DefKontoSudjelovanjaID_DnevniPrometi,
                              &DefKontoPrihodaID_DnevniPrometi,
                              &DefKontoPovratneNaknadeID_DnevniPrometi,
                              &DefKnjigaIRAID_DnevniPrometi,
                              &NeutvrdeniPoslovniPartnerID,
                              &DefPutanjaZaUvoz};
    // Position i must mean the same column in both lists; a mismatch would put one account in the
    // place of another without any error.
    for (int i = 0; i < Stupci().size(); ++i)
        if (n.compare(QLatin1String(Stupci()[i].first), Qt::CaseInsensitive) == 0)
            return *polja[i];
    throw std::logic_error("PostavkeERP: no such column");
}

// Without a settings row, or where a column is absent or null, the field keeps its initial value.
// ProvjeriUpisanePodatke reports the empty ones among those it requires.
PostavkeERP UcitajPostavkeERP(ado::TADOConnection& conn) {
    PostavkeERP p;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("SELECT * FROM PostavkeOpceERP LIMIT 1"));
    q.Open();
    if (!q.IsEmpty())
        for (const auto& [stupac, natpis] : PostavkeERP::Stupci()) {
            Q_UNUSED(natpis);
            if (ado::TField* f = q.FindField(QLatin1String(stupac)); f && !f->IsNull())
                p.stupac(QLatin1String(stupac)) = f->AsString();
        }
    return p;
}

// Returns the messages for missing settings, or an empty text when the import may start. The list
// is walked from the last message to the first: each new one goes in front and overwrites fokus,
// so the focus ends on the field of the topmost message. With DefKontoID_URA and
// DefKnjigaIRAID_DnevniPrometi both empty, the text begins with the account of received invoices
// and fokus names DefKontoID_URA. A null fokus is allowed.
QString ProvjeriUpisanePodatke(const PostavkeERP& p, int brojDatoteka, QString* fokus) {
    const std::tuple<const char*, const QString*, const char*> provjere[] = {
        {"DefKnjigaIRAID_DnevniPrometi", &p.DefKnjigaIRAID_DnevniPrometi,
         "- Niste upisali knjigu IRA - dnevni prometi."},
        {"DefDokumentKnjizenjaID_DnevniPrometi", &p.DefDokumentKnjizenjaID_DnevniPrometi,
         "- Niste upisali dokument dnevnog prometa."},
        {"DefKnjigaID_IRA", &p.DefKnjigaID_IRA, "- Niste upisali knjigu izlaznog računa."},
        {"DefKontoID_IRA", &p.DefKontoID_IRA, "- Niste upisali konto izlaznog računa."},
        {"DefDokumentKnjizenjaID_IRA", &p.DefDokumentKnjizenjaID_IRA,
         "- Niste upisali dokument izlaznog računa."},
        {"DefKnjigaID_URA", &p.DefKnjigaID_URA, "- Niste upisali knjigu ulaznog računa."},
        {"DefKontoID_URA", &p.DefKontoID_URA, "- Niste upisali konto ulaznog računa."},
        {"DefDokumentKnjizenjaID_URA", &p.DefDokumentKnjizenjaID_URA,
         "- Niste upisali dokument ulaznog računa."}};
    QString t;
    for (const auto& [stupac, vrijednost, poruka] : provjere)
        if (vrijednost->isEmpty()) {
            t = QString::fromUtf8(poruka) + "\r\n" + t;
            if (fokus)
                *fokus = QLatin1String(stupac);
        }
    // Checked last, so a missing file selection comes first in the text and takes the focus.
    if (brojDatoteka == 0) {
        t = QString::fromUtf8("- Niste upisali putanju i naziv datoteke za uvoz podataka.\r\n") + t;
        if (fokus)
            *fokus = QStringLiteral("treeDatotekeZaUvoz");
    }
    return t.trimmed();
}

// Accepts a comma or a point as the decimal sign: "12,50" gives 12.5. Grouped digits do not
// convert, as "1.234,56" turns into "1.234.56". In strict mode unreadable or empty text throws,
// otherwise it counts as 0, so a caller that is not strict cannot tell a bad amount from a zero.
double IznosERP(const QString& tekst, bool strogo) {
    bool ok = false;
    double v = QString(tekst).trimmed().replace(',', '.').toDouble(&ok);
    // "NaN" and "inf" convert, but are no amount.
    ok = ok && std::isfinite(v);
    if (!ok && strogo)
        throw EPaket("'" + tekst + QString::fromUtf8("' nije ispravan iznos."));
    return ok ? v : 0.0;
}

// Tries the formats in turn and takes the first valid date, so "5.3.2024.", "5.3.2024" and
// "2024-03-05" give the same day. Empty text throws too, which is why callers test optional
// entries first.
QDate DatumERP(const QString& tekst) {
    const QString t = tekst.trimmed();
    for (const char* f : {"d.M.yyyy.", "d.M.yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(t, QLatin1String(f));
        if (d.isValid())
            return d;
    }
    throw EPaket("'" + tekst + QString::fromUtf8("' nije ispravan datum."));
}

// ro_ is kept as a finished SQL literal and is pasted into the queries as it stands; quoting it
// again would break them.
UvozERPPodataka::UvozERPPodataka(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                                 const PostavkeERP& postavke)
    : conn_(conn), ro_(funkcije::KljucLiteral(radnaOrganizacijaID)), p_(postavke) {}

// Looks for the file by entity, kind and name. The content plays no part: a renamed copy counts as
// a new file, and new content under a registered name counts as imported.
bool UvozERPPodataka::provjeraDatotekeUvoza(const QString& oznaka, const QString& ime) {
    return framework::Skalar(conn_,
                             "SELECT 1 FROM FinancijskoDatotekeUvoza WHERE RadnaOrganizacijaID = " + ro_ +
                                 " AND OznakaDokumenta = " + rtl::QuotedStr(oznaka) +
                                 " AND OznakaDatotekeUvoza::text = " + rtl::QuotedStr(ime) + " LIMIT 1")
        .isValid();
}

// Finds or creates the journal header for a row. Rows with the same mark, document and month share
// one header; a row without a mark gets a header of its own. The search asks for two rows at most,
// which is enough to tell a single match from an ambiguous one, and in the ambiguous case a new
// header is created.
QString UvozERPPodataka::DohvatiTemeljnicuZaglavlja_ID(const QDate& d, const QString& dokument,
                                                       const QString& oznaka) {
    if (!oznaka.isEmpty() && !dokument.trimmed().isEmpty()) {
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText("SELECT ID FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = " + ro_ +
                      " AND OznakaUvoza::text = " + rtl::QuotedStr(oznaka) +
                      " AND DokumentKnjizenjaID = " + funkcije::KljucLiteral(dokument) +
                      " AND date_trunc('month', Datum) = date_trunc('month', " + datum(d) +
                      "::timestamp) LIMIT 2");
        q.Open();
        if (q.RecordCount() == 1)
            return q.Fields(0).AsString();
    }
    // A new header is dated on the last day of the month: 10.2.2024 gives 29.2.2024. That day lies
    // in the month searched above, so the following rows of the month find this header again.
    const QString kraj = datum(QDate(d.year(), d.month(), 1).addMonths(1).addDays(-1));
    const int broj = DohvatiBrojZaglavlja(d, dokument);
    return conn_
        .ExecuteScalar(
            "INSERT INTO FinancijskoZaglavlja (RadnaOrganizacijaID, DokumentKnjizenjaID, Datum, Godina, "
            "Broj, OznakaUvoza) VALUES (" +
            ro_ + ", " + funkcije::KljucLiteral(dokument) + ", " + kraj + "::timestamp, " +
            QString::number(d.year()) + ", " + QString::number(broj) + ", " +
            (oznaka.isEmpty() ? "NULL" : rtl::QuotedStr(oznaka)) + ") RETURNING ID")
        .toString();
}

// Must be called inside a transaction. The lock lasts until that transaction ends, whereas outside
// one it would be gone before the number is used.
int UvozERPPodataka::DohvatiBrojZaglavlja(const QDate& d, const QString& dokument) {
    // The next number of the document in the year; the lock keeps two imports from taking one.
    conn_.Execute("SELECT pg_advisory_xact_lock(hashtext('FinancijskoZaglavlja.Broj'))");
    // The first header of a document in a year gets 1, and after 41 comes 42. The year is taken
    // from Datum, which a new header has in the same year as d.
    return conn_
        .ExecuteScalar(
            "SELECT COALESCE(max(Broj), 0) + 1 FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = " + ro_ +
            " AND DokumentKnjizenjaID = " + funkcije::KljucLiteral(dokument) +
            " AND extract(year FROM Datum) = " + QString::number(d.year()))
        .toInt();
}

// Reads an account that is set on the partner itself. No partner, or no account on it, gives an
// empty text, and the caller then takes the default account. The column name goes into the SQL
// unquoted, so it has to be a constant from the code and not a value from the file.
QString UvozERPPodataka::DohvatiERPKonto_ID(const QString& stupac, const QString& partnerID) {
    return partnerID.isEmpty()
               ? QString()
               : framework::Skalar(conn_, "SELECT " + stupac + " FROM PoslovniPartneri WHERE ID = " +
                                              funkcije::KljucLiteral(partnerID))
                     .toString();
}

// Turns the key of an account into its code. The code becomes part of the header mark, so blanks
// around it would give a different mark and with it a separate header.
QString UvozERPPodataka::DohvatiKonto(const QString& id) {
    return id.isEmpty() ? QString()
                        : framework::Skalar(conn_, "SELECT Konto FROM KontniPlan WHERE ID = " +
                                                       funkcije::KljucLiteral(id))
                              .toString()
                              .trimmed();
}

QString UvozERPPodataka::DohvatiMjestoTroska_ID(const QString& pj) {
    // The entity's own cost centre of that code: another entity's of the same code would put
    // this entity's items under a cost centre of the other's books.
    return pj.trimmed().isEmpty()
               ? QString()
               : framework::Skalar(conn_,
                                   "SELECT ID FROM MjestaTroska WHERE Oznaka::text = " + rtl::QuotedStr(pj) +
                                       " AND RadnaOrganizacijaID = " + ro_ + " ORDER BY ID LIMIT 1")
                     .toString();
}

// Inserts one ledger item and returns its ID. The values in v must already be SQL literals, quoted
// by the caller, as they are joined into the statement unchanged. The ordinal is worked out within
// the same INSERT as the highest one under the header plus one, so rows added to a reused header
// continue its numbering: after 1 to 3 comes 4.
QString UvozERPPodataka::stavka(const QString& z, const QList<std::pair<QString, QString>>& v) {
    QStringList imena = {"ZaglavljeID", "RedniBroj"};
    QStringList vrijednosti = {funkcije::KljucLiteral(z), "(SELECT COALESCE(max(RedniBroj), 0) + 1 FROM "
                                                          "FinancijskoStavke WHERE ZaglavljeID = " +
                                                              funkcije::KljucLiteral(z) + ")"};
    for (const auto& [k, x] : v) {
        imena << k;
        vrijednosti << x;
    }
    return conn_
        .ExecuteScalar("INSERT INTO FinancijskoStavke (" + imena.join(", ") + ") VALUES (" +
                       vrijednosti.join(", ") + ") RETURNING ID")
        .toString();
}

// Finds the partner by tax number, adds it when it is unknown and has a name, and otherwise falls
// back to the undetermined partner from the settings. neutvrdeni counts how often that fallback
// was used. Without a configured fallback the result is empty and the item is booked without a
// partner.
QString UvozERPPodataka::DohvatiPoslovnogPartnera_ID(const QString& naziv, const QString& oib,
                                                     int& neutvrdeni, int linija) {
    // The tax number is looked up and stored without the blanks around it: a padded number
    // stored once would be found by no later file naming the same partner.
    const QString porezni = oib.trimmed();
    // Throws in every case, so the code after a call to it is not reached; the message carries the
    // line of the row.
    const auto odbij = [linija](const QString& razlog) {
        throw EPaket(QString::fromUtf8("Redak %1: ").arg(linija) + razlog);
    };
    QString id;
    if (!porezni.isEmpty()) {
        // A blank or a control character inside is no tax number of any country: found by no
        // one, it would make a partner of its own.
        for (QChar c : porezni)
            if (c.isSpace() || c.category() == QChar::Other_Control)
                odbij(QString::fromUtf8("porezni broj \"%1\" nije ispravan (razmak ili kontrolni znak "
                                        "unutar broja).")
                          .arg(porezni));
        id = framework::Skalar(conn_, "SELECT ID FROM PoslovniPartneri WHERE PorezniBroj = " +
                                          rtl::QuotedStr(porezni) + " ORDER BY ID LIMIT 1")
                 .toString();
        if (id.isEmpty() && !naziv.trimmed().isEmpty()) {
            // The partners' names are unique: a name another tax number holds is no new partner.
            const QVariant drugi =
                framework::Skalar(conn_,
                                  "SELECT COALESCE(PorezniBroj::text, '') FROM PoslovniPartneri WHERE "
                                  "Naziv1 = :naziv ORDER BY ID LIMIT 1",
                                  {{QStringLiteral("naziv"), naziv}});
            // COALESCE in the query gives an empty text for a partner who has the name but no tax
            // number, which keeps that case apart from finding no row at all.
            if (!drugi.isNull())
                odbij(QString::fromUtf8("poslovni partner \"%1\" s poreznim brojem %2 ne može se dodati: "
                                        "taj naziv već ima poslovni partner s poreznim brojem \"%3\".")
                          .arg(naziv, porezni, drugi.toString()));
            // A partner the import adds carries who added it and when.
            id = conn_
                     .ExecuteScalar(
                         "INSERT INTO PoslovniPartneri (Naziv1, PorezniBroj, InsertTime, InsertUser) "
                         "VALUES (" +
                         rtl::QuotedStr(naziv) + ", " + rtl::QuotedStr(porezni) +
                         ", localtimestamp, session_user) RETURNING ID")
                     .toString();
        }
    }
    // Reached with an empty id when the tax number is blank, or when it is unknown and the row has
    // no name to create a partner with.
    if (id.isEmpty() && !p_.NeutvrdeniPoslovniPartnerID.isEmpty()) {
        id = p_.NeutvrdeniPoslovniPartnerID;
        ++neutvrdeni;
    }
    return id.trimmed();
}

// Writes the rows of one file inside the caller's transaction and leaves commit and rollback to
// the caller. Descriptor 12 is walked twice, first for invoices and later for turnovers, with
// jePromet deciding which pass takes a row. Any bad value throws, so that the caller can undo the
// whole file.
void UvozERPPodataka::uveziDatoteku(const TMyDeskriptorRecList& lista, const QString& ime, bool dnevniPrometi,
                                    int& neutvrdeni, const std::function<void(const QString&)>& prolaz) {
    linija_ = 0;
    // The last three characters of the file name are the code by which the cost centre is found,
    // and they also begin the header mark: a name ending in ".012" gives "012".
    const QString pj = ime.right(3).trimmed();
    const QString mjesto = DohvatiMjestoTroska_ID(pj);
    const auto konto = [&](const QString& id) { return DohvatiKonto(id); };
    // Code "012", account "1200" and suffix "0" give the mark "012-1200-0". If the code or the
    // account is missing the mark is empty, and DohvatiTemeljnicuZaglavlja_ID then opens a new
    // header for the row.
    const auto oznaka = [&](const QString& k, const QString& sufiks) {
        return pj.isEmpty() || k.isEmpty() ? QString() : pj + "-" + k + "-" + sufiks;
    };
    const auto kljuc = [](const QString& id) { return funkcije::KljucLiteral(id); };
    // Call this before indexing p, since rows differ in length. An entry of blanks counts as
    // present, so as an amount or a date it stops the import instead of being skipped.
    const auto ima = [](const QStringList& p, int i) { return i < p.size() && !p[i].isEmpty(); };
    const auto stroga = [&](const QStringList& p, int i) { return broj(IznosERP(p[i], true)); };
    // The columns of a book row whose entries are present and not empty.
    const auto knjiga = [&](const QString& tablica, const QString& stavkaID, const QString& knjigaID,
                            const QStringList& p, const QList<std::pair<const char*, int>>& iznosi,
                            const QList<std::pair<const char*, int>>& datumi,
                            const QList<std::pair<const char*, int>>& tekstovi) {
        // Names and values grow in step and must stay parallel. A column without an entry is left
        // out of the INSERT, so the table's own default applies to it instead of a zero or an
        // empty text.
        QStringList imena = {"StavkaID", "KnjigaID"}, vrijednosti = {kljuc(stavkaID), kljuc(knjigaID)};
        for (const auto& [k, i] : iznosi)
            if (ima(p, i)) {
                imena << k;
                vrijednosti << stroga(p, i);
            }
        for (const auto& [k, i] : datumi)
            if (ima(p, i)) {
                imena << k;
                vrijednosti << datum(DatumERP(p[i])) + "::timestamp";
            }
        for (const auto& [k, i] : tekstovi)
            if (ima(p, i)) {
                imena << k;
                vrijednosti << rtl::QuotedStr(p[i]);
            }
        conn_.Execute("INSERT INTO " + tablica + " (" + imena.join(", ") + ") VALUES (" +
                      vrijednosti.join(", ") + ")");
    };
    const auto mjestoStavke = [&] {
        return mjesto.isEmpty() ? QList<std::pair<QString, QString>>{}
                                : QList<std::pair<QString, QString>>{{"MjestoTroskaID", kljuc(mjesto)}};
    };

    // Issued invoices: the buyer's receivable and its IRA book row.
    for (const auto& [linija, red] : DohvatiRedoveDeskriptoraSLinijama(lista, 12)) {
        linija_ = linija;
        const QStringList p = DohvatiPodatkeZaRedDeskriptora(red);
        // Turnover rows wait for the last part of this method; taken here they would be booked as
        // a buyer's debt.
        if (jePromet(p))
            continue;
        const QString partnerID = p.size() > 14 && !p[14].isEmpty()
                                      ? DohvatiPoslovnogPartnera_ID(p[2], p[14], neutvrdeni, linija)
                                      : QString();
        QString kontoID = DohvatiERPKonto_ID(QStringLiteral("UvozERPIraKontoID"), partnerID);
        // The partner's own account goes before the default one. The choice also affects the mark,
        // so partners with different accounts land under different headers.
        if (kontoID.isEmpty())
            kontoID = p_.DefKontoID_IRA;
        if (podatak(p, 1).isEmpty())
            continue;
        const QString z = DohvatiTemeljnicuZaglavlja_ID(DatumERP(p[1]), p_.DefDokumentKnjizenjaID_IRA,
                                                        oznaka(konto(kontoID), "0"));
        QList<std::pair<QString, QString>> v = mjestoStavke();
        v << std::pair<QString, QString>{"KontoID", kljuc(kontoID)};
        if (!partnerID.isEmpty())
            v << std::pair<QString, QString>{"PoslovniPartnerID", kljuc(partnerID)};
        if (ima(p, 28))
            v << std::pair<QString, QString>{"Opis", rtl::QuotedStr("IRA " + p[28])};
        // The full amount is entered both as debit and as open debit, so the invoice starts wholly
        // unpaid. A missing amount is booked as 0.
        const QString iznos = ima(p, 3) ? stroga(p, 3) : QStringLiteral("0");
        v << std::pair<QString, QString>{"Dugovni", iznos}
          << std::pair<QString, QString>{"DugovniOtvoren", iznos}
          << std::pair<QString, QString>{"Potrazni", "0"}
          << std::pair<QString, QString>{"PotrazniOtvoren", "0"};
        const QString s = stavka(z, v);
        // Entry 30 is the highest one read below, so the row needs at least 31 entries. A shorter
        // row still gets a book row, but one that holds just the item and the book.
        if (p.size() > 30)
            knjiga("FinancijskoIRA", s, p_.DefKnjigaID_IRA, p,
                   {{"UkupanIznos", 3},
                    {"NePodlijezeOporezivanju", 4},
                    {"Osnovica10", 20},
                    {"Porez10", 21},
                    {"Osnovica23", 22},
                    {"Porez23", 23},
                    {"Osnovica25", 24},
                    {"Porez25", 25},
                    {"Osnovica5", 26},
                    {"Porez5", 27},
                    {"Osnovica13", 29},
                    {"Porez13", 30}},
                   {{"DatumDokumenta", 1}, {"DatumValute", 17}, {"DatumIsporuke", 1}},
                   {{"BrojIzlaznogRacuna", 28}});
        else
            knjiga("FinancijskoIRA", s, p_.DefKnjigaID_IRA, {}, {}, {}, {});
    }

    // Received invoices: the supplier's payable and its URA book row.
    prolaz(QStringLiteral(" [URA]. "));
    // Mirrors the invoices above on the credit side, with the entry numbers of descriptor 13: tax
    // number in 34, name in 19, total in 6.
    for (const auto& [linija, red] : DohvatiRedoveDeskriptoraSLinijama(lista, 13)) {
        linija_ = linija;
        const QStringList p = DohvatiPodatkeZaRedDeskriptora(red);
        const QString partnerID = p.size() > 34 && !p[34].isEmpty()
                                      ? DohvatiPoslovnogPartnera_ID(p.value(19), p[34], neutvrdeni, linija)
                                      : QString();
        QString kontoID = DohvatiERPKonto_ID(QStringLiteral("UvozERPUraKontoID"), partnerID);
        if (kontoID.isEmpty())
            kontoID = p_.DefKontoID_URA;
        const QString k = konto(kontoID);
        // Entry 18 becomes the suffix of the mark, so received invoices with different values
        // there go under different headers. It is demanded only when a mark can be built at all;
        // without a code or an account a short row does not fail here.
        const QString mark = pj.isEmpty() || k.isEmpty() ? QString() : oznaka(k, podatak(p, 18).trimmed());
        if (podatak(p, 1).isEmpty())
            continue;
        const QString z = DohvatiTemeljnicuZaglavlja_ID(DatumERP(p[1]), p_.DefDokumentKnjizenjaID_URA, mark);
        QList<std::pair<QString, QString>> v = mjestoStavke();
        v << std::pair<QString, QString>{"KontoID", kljuc(kontoID)};
        if (!partnerID.isEmpty())
            v << std::pair<QString, QString>{"PoslovniPartnerID", kljuc(partnerID)};
        if (ima(p, 3))
            v << std::pair<QString, QString>{"Opis", rtl::QuotedStr(p[3])};
        const QString iznos = ima(p, 6) ? stroga(p, 6) : QStringLiteral("0");
        v << std::pair<QString, QString>{"Potrazni", iznos}
          << std::pair<QString, QString>{"PotrazniOtvoren", iznos}
          << std::pair<QString, QString>{"Dugovni", "0"}
          << std::pair<QString, QString>{"DugovniOtvoren", "0"};
        const QString s = stavka(z, v);
        // Entry 37 is the highest one read below. Entry 34 is missing from the list because it
        // holds the tax number, which lies between the amounts of the 5 and 13 columns.
        if (p.size() > 37)
            knjiga("FinancijskoURA", s, p_.DefKnjigaID_URA, p,
                   {{"UkupniIznos", 6},
                    {"Osnovica0", 11},
                    {"Osnovica10", 22},
                    {"Pretporez10MSO", 23},
                    {"Pretporez10NMSO", 24},
                    {"Osnovica23", 25},
                    {"Pretporez23MSO", 26},
                    {"Pretporez23NMSO", 27},
                    {"Osnovica25", 28},
                    {"Pretporez25MSO", 29},
                    {"Pretporez25NMSO", 30},
                    {"Osnovica5", 31},
                    {"Pretporez5MSO", 32},
                    {"Pretporez5NMSO", 33},
                    {"Osnovica13", 35},
                    {"Pretporez13MSO", 36},
                    {"Pretporez13NMSO", 37}},
                   {{"DatumDokumenta", 1}, {"DatumValute", 4}}, {{"BrojUlaznogRacuna", 3}});
        else
            knjiga("FinancijskoURA", s, p_.DefKnjigaID_URA, {}, {}, {}, {});
    }

    // Clears the line, so that a later database error is not blamed on the last invoice.
    linija_ = 0;
    if (!dnevniPrometi)
        return;
    prolaz(QStringLiteral(" [Dnevni prometi]. "));
    // Daily turnovers: per day the turnover, the payments, VAT, revenue, participation and refund fee.
    const QStringList placanja = DohvatiRedDeskriptora(lista, 25), naknade = DohvatiRedDeskriptora(lista, 4);
    for (const auto& [linija, red] : DohvatiRedoveDeskriptoraSLinijama(lista, 12)) {
        linija_ = linija;
        const QStringList p = DohvatiPodatkeZaRedDeskriptora(red);
        // The opposite of the test in the invoice pass: here the turnover rows that have a date
        // are taken.
        if (!jePromet(p) || podatak(p, 1).isEmpty())
            continue;
        const QDate dan = DatumERP(p[1]);
        const QString z =
            DohvatiTemeljnicuZaglavlja_ID(dan, p_.DefDokumentKnjizenjaID_DnevniPrometi,
                                          oznaka(konto(p_.DefKontoPrometaID_DnevniPrometi), "0"));
        double gotovina = 0, ostalo = 0, kartice = 0, naknada = 0;
        for (const QString& r25 : placanja) {
            const QStringList q = DohvatiPodatkeZaRedDeskriptora(r25);
            // Called for its exception alone: once entry 6 is known to exist, q[3] to q[6] can be
            // indexed. The call with 17 further down does the same for q[1] and q[17].
            podatak(q, 6);
            if (DatumERP(q[3]) == dan) {
                gotovina += IznosERP(q[4], true);
                ostalo += IznosERP(q[5], true);
                kartice += IznosERP(q[6], true);
            }
        }
        for (const QString& r4 : naknade) {
            const QStringList q = DohvatiPodatkeZaRedDeskriptora(r4);
            podatak(q, 17);
            if (DatumERP(q[1]) == dan)
                naknada += IznosERP(q[17], true);
        }
        // Adds up the listed entries, counting unreadable ones as 0. A row that does not reach the
        // entry uvjet gives 0 as a whole, not a partial sum.
        const auto zbroj = [&](std::initializer_list<int> u, int uvjet) {
            double s = 0;
            if (p.size() > uvjet)
                for (int i : u)
                    s += IznosERP(p.value(i), false);
            return s;
        };
        const double osnovica = zbroj({24, 29, 26, 22, 20}, 29), pdv = zbroj({25, 30, 27, 23, 21}, 30);
        // What the payments leave after VAT, base and refund fee. With 100 in cash, 50 by card, 25
        // VAT, a base of 100 and a fee of 5, the remainder is 150 - 25 - 100 - 5 = 20.
        const double sudjelovanje = gotovina + ostalo + kartice - pdv - osnovica - naknada;
        // Books one item of the day and returns its ID. The open amounts are 0, unlike with
        // invoices, so nothing is left to be settled.
        const auto dnevna = [&](const QString& kontoID, double dugovni, double potrazni) {
            QList<std::pair<QString, QString>> v = mjestoStavke();
            v << std::pair<QString, QString>{"KontoID", kljuc(kontoID)};
            if (ima(p, 2))
                v << std::pair<QString, QString>{"Opis", rtl::QuotedStr(p[2])};
            v << std::pair<QString, QString>{"Dugovni", broj(dugovni)}
              << std::pair<QString, QString>{"Potrazni", broj(potrazni)}
              << std::pair<QString, QString>{"DugovniOtvoren", "0"}
              << std::pair<QString, QString>{"PotrazniOtvoren", "0"};
            return stavka(z, v);
        };
        QString promet;
        // The turnover is booked with equal debit and credit, so it does not change the balance of
        // its account; its item is what the IRA book row below hangs on. The lenient reading comes
        // first, so an unreadable amount counts as zero and skips the item instead of stopping the
        // import.
        if (ima(p, 3) && !p_.DefKontoPrometaID_DnevniPrometi.isEmpty() && IznosERP(p[3], false) != 0) {
            const double iznos = IznosERP(p[3], true);
            promet = dnevna(p_.DefKontoPrometaID_DnevniPrometi, iznos, iznos);
        }
        // Each entry holds an amount, its account and whether it goes on the debit side. Payments
        // are debits; VAT, revenue, participation and refund fee are credits.
        const std::tuple<double, const QString*, bool> stavke[] = {
            {gotovina, &p_.DefKontoGotovineID_DnevniPrometi, true},
            {ostalo, &p_.DefKontoOstaloID_DnevniPrometi, true},
            {kartice, &p_.DefKontoKarticeID_DnevniPrometi, true},
            {p.size() > 25 && !p[25].trimmed().isEmpty() ? IznosERP(p[25], false) : 0.0,
             &p_.DefKontoPDV25ID_DnevniPrometi, false},
            {p.size() > 30 && !p[30].trimmed().isEmpty() ? IznosERP(p[30], false) : 0.0,
             &p_.DefKontoPDV13ID_DnevniPrometi, false},
            {p.size() > 27 && !p[27].trimmed().isEmpty() ? IznosERP(p[27], false) : 0.0,
             &p_.DefKontoPDV5ID_DnevniPrometi, false},
            {osnovica, &p_.DefKontoPrihodaID_DnevniPrometi, false},
            {sudjelovanje, &p_.DefKontoSudjelovanjaID_DnevniPrometi, false},
            {naknada, &p_.DefKontoPovratneNaknadeID_DnevniPrometi, false}};
        // A zero amount or an account that is not set gives no item. A negative amount stays on
        // its side with its sign and is not moved to the other one.
        for (const auto& [iznos, kontoID, dugovni] : stavke)
            if (iznos != 0 && !kontoID->isEmpty())
                dnevna(*kontoID, dugovni ? iznos : 0, dugovni ? 0 : iznos);
        // Unlike an invoice, a turnover row that is short or has no turnover item gets no book row
        // at all. The document number comes from entry 2, the description, where invoices use
        // entry 28.
        if (!promet.isEmpty() && p.size() > 30)
            knjiga("FinancijskoIRA", promet, p_.DefKnjigaIRAID_DnevniPrometi, p,
                   {{"UkupanIznos", 3},
                    {"NePodlijezeOporezivanju", 4},
                    {"Osnovica10", 20},
                    {"Porez10", 21},
                    {"Osnovica23", 22},
                    {"Porez23", 23},
                    {"Osnovica25", 24},
                    {"Porez25", 25},
                    {"Osnovica5", 26},
                    {"Porez5", 27},
                    {"Osnovica13", 29},
                    {"Porez13", 30}},
                   {{"DatumDokumenta", 1}, {"DatumValute", 17}}, {{"BrojIzlaznogRacuna", 2}});
    }
    // The file is registered after this, and an error there belongs to no row.
    linija_ = 0;
}

// Runs the files in the given order and gathers the messages into one summary. A file that is
// absent, already registered or too big is skipped and the run goes on; an exception ends the run,
// while files committed before it stay in the books. Missing settings end it before anything is
// touched.
RezultatUvozaERP UvozERPPodataka::UveziERPPodatke(const QStringList& datoteke, bool dnevniPrometi) {
    const auto napredak = [&](const QString& t, int pozicija) {
        if (Napredak)
            Napredak(t, pozicija);
    };
    RezultatUvozaERP r;
    QString sazetak = ProvjeriUpisanePodatke(p_, static_cast<int>(datoteke.size()));
    if (!sazetak.isEmpty()) {
        r.sazetak = sazetak;
        return r;
    }
    // temp stays empty when the import path is blank or is no folder, and the files are then left
    // where they are.
    QString temp;
    const QString putanja = p_.DefPutanjaZaUvoz.trimmed();
    if (!putanja.isEmpty() && QFileInfo(putanja).isDir()) {
        temp = QDir(putanja).filePath(QStringLiteral("Temp"));
        QDir().mkpath(temp);
    }
    for (const QString& put : datoteke) {
        const QString ime = QFileInfo(put).fileName();
        // Progress within one file: 2 for issued invoices, 4 for received ones, 6 for turnovers
        // and 4 more for the move. It ends at 10, or at 8 without turnovers.
        int pozicija = 0;
        napredak("Uvoz podataka iz datoteke " + ime.trimmed(), pozicija);
        QString poruke;
        if (!QFileInfo(put).isFile())
            poruke += QString::fromUtf8("\r\n- Na izabranoj lokaciji uvoza ne postoji datoteka: ") + put;
        if (provjeraDatotekeUvoza("IRA", ime) || provjeraDatotekeUvoza("URA", ime))
            poruke += QString::fromUtf8("\r\n- Datoteka ") + ime + QString::fromUtf8(" je već uvezena.");
        if (poruke.isEmpty() && !PrevelikaDatotekaERP(put).isEmpty())
            poruke += "\r\n" + PrevelikaDatotekaERP(put);
        if (!poruke.trimmed().isEmpty()) {
            sazetak += "\r\n" + poruke;
            continue;
        }
        int neutvrdeni = 0;
        try {
            const TMyDeskriptorRecList lista = ProcitajDeskriptore(ProcitajDatotekuERP(put));
            poruke = ProvjeriKoloneUDeskriptorima(lista);
            if (poruke.isEmpty()) {
                const auto prolaz = [&](const QString& oznaka) {
                    napredak("Uvoz podataka iz datoteke " + ime.trimmed() + oznaka, pozicija += 2);
                };
                prolaz(QStringLiteral(" [IRA]. "));
                // One transaction covers the whole file, so it is booked completely or not at all.
                conn_.BeginTrans();
                // Asked again under a lock held to the commit: a run of another workstation may
                // have registered the file since the check above.
                conn_.Execute("SELECT pg_advisory_xact_lock(hashtext('FinancijskoDatotekeUvoza'))");
                if (provjeraDatotekeUvoza("IRA", ime) || provjeraDatotekeUvoza("URA", ime)) {
                    // Ends the transaction and with it the lock, which would otherwise hold up
                    // other workstations.
                    conn_.RollbackTrans();
                    sazetak += QString::fromUtf8("\r\n\r\n- Datoteka ") + ime +
                               QString::fromUtf8(" je već uvezena.");
                    continue;
                }
                uveziDatoteku(lista, ime, dnevniPrometi, neutvrdeni, prolaz);
                // Registered in the same transaction as the rows, so the name is on record exactly
                // when the rows are in the books.
                for (const char* oznaka : {"IRA", "URA", "DnPrometi"})
                    conn_.Execute(
                        "INSERT INTO FinancijskoDatotekeUvoza (RadnaOrganizacijaID, OznakaDokumenta, "
                        "OznakaDatotekeUvoza) VALUES (" +
                        ro_ + ", " + rtl::QuotedStr(QString::fromLatin1(oznaka)) + ", " +
                        rtl::QuotedStr(ime) + ")");
                conn_.CommitTrans();
                // Counted after the commit, so a file that was rolled back adds nothing to the
                // totals.
                r.neutvrdeni += neutvrdeni;
                r.uvezene << ime;
            }
        } catch (const std::exception& e) {
            // The rollback has its own try, because a second exception here would leave the method
            // and the first error would not be reported.
            try {
                if (conn_.InTransaction())
                    conn_.RollbackTrans();
            } catch (const std::exception&) {
                // A lost connection's transaction ends on the server.
            }
            // EPaket brings its own complete text, so the line prefix is added just for database
            // errors and just while a row was being written.
            const EPaket* p = dynamic_cast<const EPaket*>(&e);
            // What the database refused while a row was being written (a date outside the
            // bookkeeper's posting period, say) is told with that row's line.
            const QString redak = !p && dynamic_cast<const ado::EDatabaseError*>(&e) && linija_ > 0
                                      ? QString::fromUtf8("Redak %1: ").arg(linija_)
                                      : QString();
            sazetak += QString::fromUtf8("\r\nGreška: ") + (p ? p->poruka() : redak + ado::messageOf(e));
            r.greska = true;
            break;
        }
        napredak(QString::fromUtf8("Premještanje datoteke ") + ime.trimmed() + ". ", pozicija += 4);
        // The move comes after the commit, so a failure here adds a message but does not undo the
        // booking.
        if (!temp.isEmpty() && QFileInfo(temp).isDir() && !ime.trimmed().isEmpty()) {
            QString greska;
            if (PremjestiUTemp(put, temp, greska))
                framework::UpisiAktivnost(QStringLiteral("Financijsko knjigovodstvo"),
                                          QStringLiteral("Uvoz podataka iz ERP sustava (Eskulap)"),
                                          QStringLiteral("Uvoz obavljen"), QString());
            else
                poruke += QString::fromUtf8("\r\n- Nije moguće premjestiti datoteku: ") + ime +
                          QString::fromUtf8("\r\nGreška: ") + greska;
        }
        if (!poruke.trimmed().isEmpty())
            sazetak += "\r\n" + poruke;
    }
    // Empty when no file left a message.
    r.sazetak = sazetak.trimmed();
    return r;
}

} // namespace razmjena
