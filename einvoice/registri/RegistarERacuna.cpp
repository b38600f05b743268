/*
 * Turns a register's filter into SQL and does the work on marked rows that needs no window. One
 * FROM/WHERE text serves both the list statement and the key statement, so a place counted among
 * the keys is valid for the list. The key statement goes to RedniBrojeviRegistra, which must be
 * given a new one through Postavi whenever the list changes. Setting flags, searching the VAT
 * books and exporting use the intermediary's connection; flag setting and export answer with a
 * text for the user.
 */
#include "einvoice/registri/RegistarERacuna.h"

#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/posrednici/PosrednikTipovi.h"
#include "einvoice/razmjena/DatotekeERacuna.h"
#include "einvoice/razmjena/TeRacunFis2.h"
#include "framework/Upit.h"
#include "funkcije/TekstBrojDatoteke.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonFiles.h"
#include "shell/CommonSql.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace einvoice::registri {

namespace {

// Callers check the date first: an invalid QDate formats as an empty text and would give an empty
// literal.
QString datumRegistra(const QDate& d) {
    return rtl::QuotedStr(d.toString(QStringLiteral("yyyy-MM-dd")));
}

// QString::number ignores the locale, so the separator is a point whatever the user's settings:
// 1234.5 becomes 1234.50.
QString iznosRegistra(double v) {
    return QString::number(v, 'f', 2);
}

// Sve gives an empty text, and the caller must then leave out its AND. A NULL flag counts as not
// posted.
QString uvjetKnjizenja(const QString& stupac, FilterRegistra::Knjizeno k) {
    switch (k) {
    case FilterRegistra::Knjizeno::Knjizeno:
        return stupac + QStringLiteral(" = 1");
    case FilterRegistra::Knjizeno::NijeKnjizeno:
        return QStringLiteral("(%1 = 0 OR %1 is NULL)").arg(stupac);
    case FilterRegistra::Knjizeno::Sve:
        break;
    }
    return {};
}

} // namespace

// Built on first use and kept until the program ends, so a window can hold the reference. The
// values are positional and must follow the field order of OpisRegistra; two neighbouring strings
// swapped would still compile.
const OpisRegistra& opisUlaznogRegistra() {
    static const OpisRegistra o{
        QStringLiteral("FinancijskoUlazniERacuni"),
        QStringLiteral("Ulazni eRačuni"),
        QStringLiteral("KnjizenjeURA"),
        true,
        QStringLiteral("ura"),
        QStringLiteral("eURA.zip"),
        QStringLiteral("URA"),
        QStringLiteral("BrojUlaznogRacuna"),
        QStringLiteral("Uspješno izvezene XML datoteke označenih eRačuna u eURA.zip")};
    return o;
}

const OpisRegistra& opisIzlaznogRegistra() {
    static const OpisRegistra o{
        QStringLiteral("FinancijskoIzlazniERacuni"),
        QStringLiteral("Izlazni eRačuni"),
        QStringLiteral("KnjizenjeIRA"),
        false,
        QStringLiteral("ira"),
        QStringLiteral("eIRA.zip"),
        QStringLiteral("IRA"),
        QStringLiteral("BrojIzlaznogRacuna"),
        QStringLiteral("Uspješno izvezene XML datoteke označenih eRačuna u eIRA.zip")};
    return o;
}

namespace {

// Partner and number within a day: as the case-insensitive columns compare, as lower-case
// texts (the registers' indexes, 1211, are on the same expressions).
QString kljucPartneraIBroja() {
    // Begins with a comma, so it fits only behind an existing sort key.
    return QStringLiteral(", lower(PoslovniPartnerNaziv::text), lower(BrojRacuna::text) DESC");
}

// The register's default order, the one its running number always counts in.
const QString& kljucUvoza() {
    // InsertTime is cut to its day, so within one day of import the invoice date decides: a row
    // imported at 9:00 and dated 3 May stands above one imported at 15:00 and dated 1 May.
    static const QString k =
        QStringLiteral("CAST(InsertTime AS date) DESC, Datum DESC") + kljucPartneraIBroja();
    return k;
}

// " FROM table r WHERE ..." of the entity's rows under the filter.
QString izvorRegistra(const OpisRegistra& opis, const FilterRegistra& f, const QString& ro) {
    // The entity condition is always present, which lets each later condition start with AND.
    QString sql = QStringLiteral(" FROM ") + opis.tablica +
                  QStringLiteral(" r WHERE RadnaOrganizacijaID = ") + rtl::QuotedStr(ro);
    // Each end is optional by itself; a missing or invalid date leaves the period open on that
    // side. With only od = 2024-03-01 the text gets AND Datum >= '2024-03-01' and nothing more.
    auto period = [&sql](const QString& stupac, const std::optional<QDate>& od,
                         const std::optional<QDate>& doD) {
        if (od && od->isValid())
            sql += QStringLiteral(" AND %1 >= %2").arg(stupac, datumRegistra(*od));
        if (doD && doD->isValid())
            sql += QStringLiteral(" AND %1 <= %2").arg(stupac, datumRegistra(*doD));
    };
    period(QStringLiteral("DatumIsporuke"), f.isporukaOd, f.isporukaDo);
    period(QStringLiteral("InsertTime"), f.uvozOd, f.uvozDo);
    if (!f.partner.trimmed().isEmpty())
        sql += QStringLiteral(" AND PoslovniPartnerNaziv = ") + rtl::QuotedStr(f.partner.trimmed());
    period(QStringLiteral("Datum"), f.datumOd, f.datumDo);
    if (!f.brojRacuna.trimmed().isEmpty())
        sql += QStringLiteral(" AND BrojRacuna = ") + rtl::QuotedStr(f.brojRacuna.trimmed());
    // The limits are optionals, so 0 is a real limit: veciOd = 0 adds IznosRacuna >= 0.00 and
    // drops negative amounts, while an unset limit adds nothing.
    if (f.veciOd)
        sql += QStringLiteral(" AND IznosRacuna >= ") + iznosRegistra(*f.veciOd);
    if (f.manjiOd)
        sql += QStringLiteral(" AND IznosRacuna <= ") + iznosRegistra(*f.manjiOd);
    const QString k = uvjetKnjizenja(opis.knjizenje, f.knjizeno);
    if (!k.isEmpty())
        sql += QStringLiteral(" AND ") + k;
    // The outgoing register ignores f.primke, as it does the cost centre below.
    if (opis.primke) {
        const QString p = uvjetKnjizenja(QStringLiteral("KnjizenjePRI"), f.primke);
        if (!p.isEmpty())
            sql += QStringLiteral(" AND ") + p;
    }
    // Both boxes ticked let through the rows at 1 as well as those at 0 or NULL, the same list as
    // with neither ticked.
    if (f.likvidirano && f.nijeLikvidirano)
        sql += QStringLiteral(" AND ((ISNULL(Likvidirano, 0) = 1) OR (ISNULL(Likvidirano, 0) = 0))");
    else if (f.likvidirano)
        sql += QStringLiteral(" AND ISNULL(Likvidirano, 0) = 1");
    else if (f.nijeLikvidirano)
        sql += QStringLiteral(" AND ISNULL(Likvidirano, 0) = 0");
    // Narrows the result further instead of widening it: together with likvidirano it leaves the
    // rows that carry both marks.
    if (f.odbijeno)
        sql += QStringLiteral(" AND ISNULL(Odbijeno, 0) = 1");
    if (opis.primke && !f.mjestoTroska.trimmed().isEmpty())
        sql += QStringLiteral(" AND MjestoTroska = ") + rtl::QuotedStr(f.mjestoTroska.trimmed());
    // IN () with nothing between the brackets is not valid SQL, so an empty list must not get as
    // far as the join.
    if (f.otvoreneKomunikacije && !f.otvoreneKomunikacije->isEmpty()) {
        QStringList brojevi;
        for (const QString& b : *f.otvoreneKomunikacije)
            brojevi << rtl::QuotedStr(b);
        sql +=
            QStringLiteral(" AND BrojRacuna IN (") + brojevi.join(QStringLiteral(", ")) + QStringLiteral(")");
    }
    return sql;
}

} // namespace

// The partner's tax number comes from a subselect, so a row whose partner is not found stays in
// the list with a NULL PPOib. The columns for receipts and cost centres are named only when
// opis.primke is set.
QString UpitRegistra(const OpisRegistra& opis, const FilterRegistra& f, const QString& ro) {
    QString sql =
        QStringLiteral(
            "SELECT ID, InsertTime AS DatumUvoza, PoslovniPartnerNaziv,"
            " (SELECT PorezniBroj FROM PoslovniPartneri WHERE ID = r.PoslovniPartnerID) AS PPOib,"
            " Datum, DatumIsporuke, BrojRacuna, IznosRacuna, Napomena, Likvidirano, DatumLikvidacije,"
            " Odbijeno, NazivDatoteke, ") +
        opis.knjizenje +
        (opis.primke ? QStringLiteral(", KnjizenjePRI, NaplacenaNaknada, PrijenostPorezneObveze,"
                                      " eVrstaDokumenta, PoslovniProces, NacinPlacanja,"
                                      " ISNULL(MjestoTroska, '') AS MjestoTroska")
                     : QString()) +
        QStringLiteral(", eRacunPosrednikElectronicId, eRacunDravikElectronicId, FinancijskoZaglavljaID,"
                       " FinancijskoStavkaID, ObrtniciZaglavljaID, ObrtniciStavkaID, UploadTime,"
                       " InsertTime, InsertUser, UpdateTime, UpdateUser, InsertServer, UpdateServer") +
        izvorRegistra(opis, f, ro);
    // The switch has no default: a new Poredak value without its own case would leave the list
    // unsorted.
    switch (f.poredak) {
    case FilterRegistra::Poredak::DatumIsporuke:
        sql +=
            QStringLiteral(" ORDER BY CAST(DatumIsporuke AS date) DESC, Datum DESC") + kljucPartneraIBroja();
        break;
    case FilterRegistra::Poredak::DatumERacuna:
        sql += QStringLiteral(" ORDER BY CAST(Datum AS date) DESC, Datum DESC") + kljucPartneraIBroja();
        break;
    case FilterRegistra::Poredak::DatumUvoza:
        sql += QStringLiteral(" ORDER BY ") + kljucUvoza();
        break;
    }
    return sql;
}

// Must keep the same source and filter as UpitRegistra, otherwise the numbers would count other
// rows than those shown. RedniBroj appends LIMIT and OFFSET to the end of this text.
QString UpitRedoslijedaUvoza(const OpisRegistra& opis, const FilterRegistra& f, const QString& ro) {
    return QStringLiteral("SELECT ID") + izvorRegistra(opis, f, ro) + QStringLiteral(" ORDER BY ") +
           kljucUvoza();
}

// Runs no query. The old keys have to go, because numbers counted under another filter do not fit
// the new list. The connection is kept by address and must outlive the reads.
void RedniBrojeviRegistra::Postavi(ado::TADOConnection& veza, const QString& upitUvoza, bool prikazUvoza) {
    veza_ = &veza;
    upit_ = upitUvoza;
    prikazUvoza_ = prikazUvoza;
    procitano_ = 0;
    sveProcitano_ = false;
    brojevi_.clear();
}

int RedniBrojeviRegistra::RedniBroj(const QString& id, int mjesto) {
    if (prikazUvoza_)
        return mjesto;
    const QUuid kljuc(id);
    // A key that is not in the list costs one pass through the remaining parts; after that
    // sveProcitano_ is set and the answer is 0 without a query.
    while (!brojevi_.contains(kljuc) && !sveProcitano_ && veza_) {
        // Each read doubles what is known. With prviDio_ = 1000 the parts are 1000, 1000, 2000 and
        // 4000 keys, so row 3500 is found in the third read, with 4000 keys held.
        const int dio = std::max(prviDio_, procitano_);
        ado::TADOQuery q;
        q.SetConnection(veza_);
        q.SQL.SetText(upit_ + QStringLiteral(" LIMIT %1 OFFSET %2").arg(dio).arg(procitano_));
        q.Open();
        const int n = q.RecordCount();
        brojevi_.reserve(procitano_ + n);
        for (int i = 0; i < n; ++i)
            brojevi_.insert(QUuid(q.ValueAt(i, 0).toString()), procitano_ + i + 1);
        // Raised only after the inserts, which count from the old value: the first key of the
        // second part gets 1000 + 0 + 1 = 1001.
        procitano_ += n;
        // A part shorter than asked for is the last one. With exactly 2000 keys the third read
        // asks for 2000, gets none and ends the reading.
        sveProcitano_ = n < dio;
    }
    return brojevi_.value(kljuc, 0);
}

QString OznaciKnjizeno(const OpisRegistra& opis, const QStringList& ids, const QString& stupac,
                       bool knjizeno) {
    // The column name is put into the statement as text, so only the register's own flag, or
    // KnjizenjePRI for incoming, is let through.
    if (stupac != opis.knjizenje && !(opis.primke && stupac == QLatin1String("KnjizenjePRI")))
        return QStringLiteral("Postoje greške kod upisa u tablicu. ") + posrednici::kCRLF + stupac;
    ado::TADOConnection& c = posrednici::vezaPosrednika();
    try {
        // Rows with a blank BrojRacuna are passed over by the WHERE clause, and the result still
        // reads as success.
        framework::UTransakciji(c, [&] {
            for (const QString& id : ids)
                framework::Izvrsi(
                    c,
                    QStringLiteral(
                        "UPDATE %1 SET %2 = :k WHERE ID = :id AND trim(ISNULL(BrojRacuna, '')) <> ''")
                        .arg(opis.tablica, stupac),
                    {{QStringLiteral("k"), knjizeno ? 1 : 0}, {QStringLiteral("id"), id}});
        });
    } catch (const std::exception& e) {
        return QStringLiteral("Postoje greške kod upisa u tablicu. ") + posrednici::kCRLF +
               QString::fromUtf8(e.what());
    }
    return {};
}

QString PostojiKnjizeno(const OpisRegistra& opis, const QString& ro, const QString& brojRacuna,
                        const QString& nazivPartnera, const QDate& datum) {
    // The prefix forms all three table names: Financijsko with book URA gives FinancijskoURA,
    // FinancijskoStavke and FinancijskoZaglavlja. The year condition keeps the same number from
    // another year from matching, and an unknown partner name makes the subselect NULL, so nothing
    // matches.
    for (const QString& prefiks : {QStringLiteral("Financijsko"), QStringLiteral("Obrtnici")}) {
        const QVariant id = framework::Skalar(
            posrednici::vezaPosrednika(),
            QStringLiteral(
                "SELECT k.ID FROM %1%2 k JOIN %1Stavke s ON s.ID = k.StavkaID"
                " JOIN %1Zaglavlja z ON z.ID = s.ZaglavljeID WHERE z.RadnaOrganizacijaID = :ro"
                " AND k.%3 = :broj AND s.PoslovniPartnerID = (SELECT ID FROM PoslovniPartneri"
                " WHERE Naziv1 = :naziv ORDER BY ID LIMIT 1) AND year(k.DatumDokumenta) = :godina LIMIT 1")
                .arg(prefiks, opis.knjiga, opis.stupacBroja),
            {{QStringLiteral("ro"), ro},
             {QStringLiteral("broj"), brojRacuna.trimmed()},
             {QStringLiteral("naziv"), nazivPartnera.trimmed()},
             {QStringLiteral("godina"), datum.year()}});
        if (!id.isNull())
            return id.toString();
    }
    return {};
}

// Only the number is cleaned here. The OIB goes in as given, so a caller cleans a stored value
// first.
QString NazivDatotekeIzvoza(const QString& brojRacuna, const QString& oibPartnera) {
    return QStringLiteral("eRacun_") + razmjena::OcistiNazivDatoteke(brojRacuna) + QStringLiteral("_") +
           oibPartnera + QStringLiteral(".xml");
}

QString IzveziOznaceneERacune(const OpisRegistra& opis, const QStringList& ids, const QString& mapaIzvoza) {
    QString mapa = mapaIzvoza;
    if (!mapa.endsWith(QLatin1Char('/')))
        mapa += QLatin1Char('/');
    QDir().mkpath(mapa);
    const QString arhiva = mapa + opis.arhiva;
    // Removed before the loop, because each row adds its file under this same archive path.
    QFile::remove(arhiva);
    QString greske;
    for (const QString& id : ids) {
        ado::TADOQuery q;
        q.SetConnection(&posrednici::vezaPosrednika());
        q.SQL.SetText(QStringLiteral("SELECT BrojRacuna, (SELECT PorezniBroj FROM PoslovniPartneri WHERE ID ="
                                     " r.PoslovniPartnerID) AS PPOib FROM %1 r WHERE ID = :id")
                          .arg(opis.tablica));
        q.Parameters.ParamByName(QStringLiteral("id")).SetValue(id);
        q.Open();
        // A row no longer in the table is skipped without a line in the message.
        if (q.IsEmpty())
            continue;
        const QString broj = q.FieldByName(QStringLiteral("BrojRacuna")).AsString();
        // The partner OIB is cleaned like the number, so no stored value can lead out of the folder.
        const QString naziv = NazivDatotekeIzvoza(
            broj, razmjena::OcistiNazivDatoteke(q.FieldByName(QStringLiteral("PPOib")).AsString()));
        QString greska;
        const QByteArray xml = razmjena::UcitajDokumentERacuna(posrednici::vezaPosrednika(), QString(), id,
                                                               QString(), QString(), greska);
        const QString tekst = QString::fromUtf8(xml).trimmed();
        // Content that does not begin with '<' after trimming counts as missing XML. The row is
        // reported by its number and the loop goes on with the others.
        if (tekst.isEmpty() || !tekst.startsWith(QLatin1Char('<'))) {
            greske +=
                posrednici::kCRLF + QStringLiteral("[") + broj + QStringLiteral("] - XML nije pronađen");
            continue;
        }
        // The loose XML is only a step towards the archive and is deleted once both calls return
        // true.
        if (funkcije::FormirajDatoteku(mapa, naziv, tekst) &&
            shell::KomprimirajDatoteke(mapa + naziv, arhiva, false))
            QFile::remove(mapa + naziv);
    }
    // This text is also returned when just some rows failed; the archive then still holds the
    // others that were packed.
    if (!greske.trimmed().isEmpty())
        return QStringLiteral("Došlo je do greške kod izvoza sljedećih eRačuna: ") + posrednici::kCRLF +
               greske.trimmed();
    return opis.izvezeno;
}

} // namespace einvoice::registri
