/*
 * Posts one eRačun into the Financijsko or the Obrtnici tables, all in one transaction.
 * ProknjiziERacun takes a lock, refuses a register row that is already linked to a posting, works
 * out the partner, the VAT treatment and the cost centre, and then passes each table to
 * KnjizenjeRacuna. The rows build on each other: the header gives the voucher's ID, the line gives
 * the line's ID, and the VAT-book row uses both, adds the remaining voucher lines and marks the
 * register. The tables must therefore come in the order header, line, book. The IDs and accounts
 * chosen on the way are also written back into the record of the eRačun.
 */
#include "einvoice/razmjena/KnjizenjeERacuna.h"

#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/posrednici/PosrednikTipovi.h"
#include "framework/Poruke.h"
#include "framework/Upit.h"
#include "funkcije/Numeracija.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/ado/TParameters.h"

#include <QHash>
#include <QUuid>
#include <stdexcept>
#include <utility>

namespace einvoice::razmjena {

namespace {

// The closed list of tables a posting may write. The ending of a name matters too: ProknjiziERacun
// chooses the method by "Zaglavlja" or "Stavke" and treats the rest as VAT books.
const QStringList& TabliceKnjigovodstva() {
    static const QStringList t = {"FinancijskoZaglavlja", "FinancijskoStavke", "FinancijskoURA",
                                  "FinancijskoIRA",       "ObrtniciZaglavlja", "ObrtniciStavke",
                                  "ObrtniciURA",          "ObrtniciIRA"};
    return t;
}

QString NoviKljuc() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// NULL comes back as an empty string and text is trimmed, so the callers need only isEmpty() to
// see that a setting or a link is not there.
QString Tekst(ado::TADOConnection& c, const QString& sql,
              std::initializer_list<framework::Vrijednost> v = {}) {
    const QVariant r = framework::Skalar(c, sql, v);
    return r.isNull() ? QString() : r.toString().trimmed();
}

// A value that is empty as SQL NULL.
QVariant IliNull(const QString& s) {
    // Blanks alone count as empty too. An ID column of type uuid would not accept an empty string,
    // so optional IDs go through here.
    return s.trimmed().isEmpty() ? QVariant() : QVariant(s.trimmed());
}

// One new row of a table: its columns and values, written through parameters.
void UpisiRedak(ado::TADOConnection& c, const QString& tablica, const QMap<QString, QVariant>& stupci) {
    // Names cannot be parameters, so they pass through Identifikator, while the values are bound.
    // Both loops walk the same QMap, whose order is fixed by its keys, so :p0, :p1 and so on meet
    // the right columns: {Broj: 7, ID: x} gives (Broj, ID) VALUES (:p0, :p1) with p0 = 7.
    QStringList imena, parametri;
    int i = 0;
    for (auto it = stupci.begin(); it != stupci.end(); ++it) {
        imena << framework::Identifikator(it.key());
        parametri << ":p" + QString::number(i++);
    }
    ado::TADOQuery q;
    q.SetConnection(&c);
    q.SQL.SetText("INSERT INTO " + framework::Identifikator(tablica) + " (" + imena.join(", ") +
                  ") VALUES (" + parametri.join(", ") + ")");
    i = 0;
    for (auto it = stupci.begin(); it != stupci.end(); ++it)
        q.Parameters.ParamByName("p" + QString::number(i++)).SetValue(it.value());
    q.ExecSQL();
}

// The settings of the postings that PostavkeOpce and PostavkeOpceERacuni hold (one row each).
QMap<QString, QString> Postavke(ado::TADOConnection& c) {
    static const QStringList opce = {"DokumentURATPPOID",
                                     "DokumentIRATPPOID",
                                     "UlazniRacuniDokumentPredujmaID",
                                     "IzlazniRacuniDokumentPredujmaID",
                                     "R2R2IznosKontoID",
                                     "R2R2PretporezKontoID",
                                     "R2R2Pretporez13KontoID",
                                     "R2R2Pretporez5KontoID",
                                     "KontoUlazniRacunPretporezaTPPOID",
                                     "KontoUlazniRacunPorezaTPPOID",
                                     "KontoUlazniRacunTPPOID",
                                     "KontoIzlazniRacunTPPOID",
                                     "KnjigaURATPPOID",
                                     "KnjigaIRATPPOID",
                                     "ObrtniciKnjigaURAPPOID",
                                     "ObrtniciKnjigaIRAPPOID",
                                     "UlazniRacuniKnjigaPredujmaID",
                                     "IzlazniRacuniKnjigaPredujmaID",
                                     "UlazniRacuniKontoPredujmaID",
                                     "IzlazniRacuniKontoPredujmaID",
                                     "UlazniRacuniKontoPrviPredujmaID",
                                     "IzlazniRacuniKontoPrviPredujmaID"};
    static const QStringList eRacuni = {"DefKontoERacunaID_URA",
                                        "DefKontoPretporeza25ERacunaID_URA",
                                        "DefKontoPretporeza13ERacunaID_URA",
                                        "DefKontoPretporeza5ERacunaID_URA",
                                        "DefKontoERacunaID_IRA",
                                        "DefKontoPoreza25ERacunaID_IRA",
                                        "DefKontoPoreza13ERacunaID_IRA",
                                        "DefKontoPoreza5ERacunaID_IRA"};
    QMap<QString, QString> p;
    // Each column is read as text under its own name and stored under the name in small letters,
    // which is how postavka() looks it up. A table without a row adds no keys, and its settings
    // then read as empty.
    for (const auto& [t, stupci] : {std::pair{QStringLiteral("PostavkeOpce"), &opce},
                                    std::pair{QStringLiteral("PostavkeOpceERacuni"), &eRacuni}}) {
        QStringList izraz;
        for (const QString& s : *stupci)
            izraz << s + "::text AS " + s;
        ado::TADOQuery q;
        q.SetConnection(&c);
        q.SQL.SetText("SELECT " + izraz.join(", ") + " FROM " + t + " LIMIT 1");
        q.Open();
        if (q.IsEmpty())
            continue;
        for (const QString& s : *stupci)
            p[s.toLower()] = q.FieldByName(s).AsString().trimmed();
    }
    return p;
}

// Decided by the name of the account's kind, in capitals or small letters: "Mjesto troška" and
// "Mjesto i vrsta troška" both fit, "Vrsta troška" does not. An empty account needs no query and
// takes no cost centre.
bool TrebaMjestoTroska(ado::TADOConnection& c, const QString& konto) {
    if (konto.isEmpty())
        return false;
    return framework::Skalar(c,
                             "SELECT count(*) FROM KontniPlan k JOIN VrsteKonta v ON v.ID = k.VrstaKontaID "
                             "WHERE k.ID = :k AND TRIM(v.Naziv) ILIKE '%mjesto%troška%'",
                             {{"k", konto}})
               .toInt() > 0;
}

} // namespace

// The comparison is exact, capitals included: "FinancijskoURA" is found, "financijskoura" is not.
bool JeTablicaKnjigovodstva(const QString& tablica) {
    return TabliceKnjigovodstva().contains(tablica);
}

// Gives 'N' for amounts, 'D' for dates and times, 'T' for the rest, and 0 for a uuid as well as
// for a column or table the database does not know. A caller cannot tell these last cases apart.
char VrstaStupcaKnjigovodstva(const QString& tablica, const QString& stupac) {
    // Kept for the life of the program, one entry per table name as written. A column added to the
    // database later is not seen until a restart, and an unknown table is remembered as empty too.
    // Nothing guards the cache, so calls must not run in parallel.
    static QHash<QString, QHash<QString, char>> vrste;
    if (!vrste.contains(tablica)) {
        QHash<QString, char> v;
        ado::TADOQuery q;
        q.SetConnection(&posrednici::vezaPosrednika());
        // PostgreSQL stores unquoted names in small letters, hence lower() here and toLower() on
        // the column names below.
        q.SQL.SetText(QStringLiteral("SELECT column_name::text AS Ime, data_type::text AS Vrsta FROM "
                                     "information_schema.columns WHERE table_name = lower(:t)"));
        q.Parameters.ParamByName(QStringLiteral("t")).SetValue(tablica);
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            const QString d = q.FieldByName(QStringLiteral("Vrsta")).AsString();
            // The tests run from top to bottom and the last branch takes what is left, so integer
            // and boolean columns are 'T' as well, not 'N'.
            v[q.FieldByName(QStringLiteral("Ime")).AsString().toLower()] =
                d == QLatin1String("numeric") || d == QLatin1String("double precision") ||
                        d == QLatin1String("real") || d == QLatin1String("money")
                    ? 'N'
                : d.startsWith(QLatin1String("timestamp")) || d == QLatin1String("date") ? 'D'
                : d == QLatin1String("uuid")                                             ? 0
                                                                                         : 'T';
        }
        vrste.insert(tablica, v);
    }
    return vrste.value(tablica).value(stupac.toLower(), 0);
}

namespace {

// One posting of an eRačun: what every row of it needs, and the voucher's numbering so far.
struct KnjizenjeRacuna {
    // The connection and the record are held by reference and must outlive this object.
    // ProknjiziERacun fills the fields by position, so a field added or moved here has to be added
    // or moved there too.
    ado::TADOConnection& c;
    posrednici::recObradaERacunDatoteke& o;
    QString ro;
    bool obrtnici, ura;
    // predujam is "386" for an advance and empty otherwise, and is used only as a yes or no.
    // registarID may be empty when the eRačun has no register row.
    QString registar, registarID, predujam;
    QDateTime datumKnjizenja;
    QString partner;
    QMap<QString, QString> p;
    // r2 can be true only for incoming invoices. izvanPDVa stops the VAT lines and sends the whole
    // total to the untaxed column.
    bool r2, izvanPDVa;
    QString mjesto;
    // Empty until upisiZaglavlje and upisiStavku fill them; the later rows refer to the voucher
    // and its line through these.
    QString zaglavlje, stavka;
    // The last line number used in the voucher. upisiStavku takes 1 and the lines of
    // upisiLinijeTemeljnice go on from there.
    int redniBroj = 0;

    // A setting that is not there and a blank one both give an empty string, which the callers
    // take as "keep the value so far".
    QString postavka(const char* ime) const { return p.value(QString::fromLatin1(ime).toLower()); }
    // The column name becomes part of the SQL text, so it must be a fixed name from the code,
    // never a value from a document. Without a cost centre the answer is empty and no query runs.
    QString postavkaMjesta(const char* stupac) const {
        return mjesto.isEmpty() ? QString()
                                : Tekst(c,
                                        "SELECT " + QString::fromLatin1(stupac) +
                                            "::text FROM MjestaTroska WHERE ID = :id",
                                        {{"id", mjesto}});
    }
    void upisiZaglavlje(const QString& t, QMap<QString, QVariant>& s);
    void upisiStavku(const QString& t, QMap<QString, QVariant>& s);
    void upisiRedKnjige(const QString& t, QMap<QString, QVariant>& s);
    void upisiLinijeTemeljnice(const QMap<QString, QVariant>& s, const QVariant& ukupno);
    void oznaciRegistar();
};

// The voucher's header: its document by the cost centre, the reverse charge or the advance.
void KnjizenjeRacuna::upisiZaglavlje(const QString& t, QMap<QString, QVariant>& s) {
    // The choices follow from weak to strong and a later one that is filled wins: the record's own
    // document, the cost centre's, the one for reverse charge, the one for advances. With A, B, C
    // and D set for an advance under reverse charge, D is used.
    QString dok = o.FDokumentKnjizenjaID;
    if (!obrtnici) {
        const QString poMjestu =
            postavkaMjesta(ura ? "FinancijskoDokumentiKnjizenjaID" : "FinancijskoDokumentiIRAID");
        if (!poMjestu.isEmpty())
            dok = poMjestu;
        if (o.FPrijenostPorezneObveze && !postavka(ura ? "DokumentURATPPOID" : "DokumentIRATPPOID").isEmpty())
            dok = postavka(ura ? "DokumentURATPPOID" : "DokumentIRATPPOID");
        if (!predujam.isEmpty() &&
            !postavka(ura ? "UlazniRacuniDokumentPredujmaID" : "IzlazniRacuniDokumentPredujmaID").isEmpty())
            dok = postavka(ura ? "UlazniRacuniDokumentPredujmaID" : "IzlazniRacuniDokumentPredujmaID");
    } else if (o.FPrijenostPorezneObveze) {
        // In the Obrtnici tables the setting names a tax book, and the document kind is read from
        // that book's row.
        const QString k = postavka(ura ? "ObrtniciKnjigaURAPPOID" : "ObrtniciKnjigaIRAPPOID");
        const QString d =
            k.isEmpty()
                ? QString()
                : Tekst(c, "SELECT DokumentKnjizenjaID::text FROM PorezneKnjige WHERE ID = :k", {{"k", k}});
        if (!d.isEmpty())
            dok = d;
    }
    // Written back because the search for the partner's last account in upisiLinijeTemeljnice
    // compares vouchers by this document kind, so it must see the final choice.
    o.FDokumentKnjizenjaID = dok;
    s[QStringLiteral("DokumentKnjizenjaID")] = IliNull(dok);
    s[QStringLiteral("RadnaOrganizacijaID")] = IliNull(ro);
    s[QStringLiteral("PoslovniPartnerID")] = IliNull(partner);
    if (datumKnjizenja.isValid())
        s[QStringLiteral("Datum")] = datumKnjizenja;
    if (!dok.isEmpty() && datumKnjizenja.isValid()) {
        // A voucher the counter gave no number (it did not answer in time, the
        // database failed) is not written: the whole posting is undone.
        const int broj = funkcije::DajSljedeciBrojDokumenta(c, ro, dok, obrtnici ? "Obrtnici" : "Financijsko",
                                                            {}, datumKnjizenja, {});
        if (broj <= 0)
            throw std::runtime_error("Broj temeljnice nije dodijeljen.");
        // Reached only with both a document kind and a valid date, since the counter is asked by
        // these. Without one of them no number is assigned here.
        s[QStringLiteral("Broj")] = broj;
    }
    // The ID was put into the columns before this call; from here on the line, the added voucher
    // lines and the register link all point to it.
    zaglavlje = s.value(QStringLiteral("ID")).toString();
    if (obrtnici)
        o.FTablicaObrtniciZaglavljeID = zaglavlje;
    else
        o.FTablicaFinancijskoZaglavljeID = zaglavlje;
    UpisiRedak(c, t, s);
}

// The voucher's line of the invoice's total.
void KnjizenjeRacuna::upisiStavku(const QString& t, QMap<QString, QVariant>& s) {
    // The same ladder as for the header: the record's account, then the one for r2, for reverse
    // charge and for an advance, the last that applies being used. The Obrtnici tables take the
    // account from the tax book instead.
    QString konto = o.FKontoID;
    if (!obrtnici) {
        if (r2)
            konto = postavka("R2R2IznosKontoID");
        if (o.FPrijenostPorezneObveze &&
            !postavka(ura ? "KontoUlazniRacunTPPOID" : "KontoIzlazniRacunTPPOID").isEmpty())
            konto = postavka(ura ? "KontoUlazniRacunTPPOID" : "KontoIzlazniRacunTPPOID");
        if (!predujam.isEmpty() &&
            !postavka(ura ? "UlazniRacuniKontoPrviPredujmaID" : "IzlazniRacuniKontoPrviPredujmaID").isEmpty())
            konto = postavka(ura ? "UlazniRacuniKontoPrviPredujmaID" : "IzlazniRacuniKontoPrviPredujmaID");
    } else if (o.FPrijenostPorezneObveze) {
        const QString k = postavka(ura ? "ObrtniciKnjigaURAPPOID" : "ObrtniciKnjigaIRAPPOID");
        const QString kk =
            k.isEmpty() ? QString()
                        : Tekst(c, "SELECT KontoID::text FROM PorezneKnjige WHERE ID = :k", {{"k", k}});
        if (!kk.isEmpty())
            konto = kk;
    }
    s[QStringLiteral("ZaglavljeID")] = IliNull(zaglavlje);
    // Replaces a line number that may have come with the document's columns, so that numbering
    // starts at 1 and the added lines can follow without a clash.
    s[QStringLiteral("RedniBroj")] = ++redniBroj;
    s[QStringLiteral("KontoID")] = IliNull(konto);
    // The cost centre is written only where the kind of account takes one; on other accounts it is
    // left out even if the invoice names it.
    if (!obrtnici && !mjesto.isEmpty() && TrebaMjestoTroska(c, konto))
        s[QStringLiteral("MjestoTroskaID")] = mjesto;
    s[QStringLiteral("PoslovniPartnerID")] = IliNull(partner);
    s[QStringLiteral("Opis")] = IliNull(o.FBrojRacuna);
    // The side the document does not fill is 0.
    for (const char* strana : {"Dugovni", "Potrazni"}) {
        bool ima = false;
        // Names are compared without regard to capitals, so a key "dugovni" counts as filled and
        // no second entry for the same side is added. Only the presence of the key counts: a key
        // that holds NULL stays NULL.
        for (auto it = s.cbegin(); it != s.cend(); ++it)
            ima = ima || it.key().compare(QLatin1String(strana), Qt::CaseInsensitive) == 0;
        if (!ima)
            s[QString::fromLatin1(strana)] = 0;
    }
    stavka = s.value(QStringLiteral("ID")).toString();
    if (obrtnici)
        o.FObrtniciStavkaID = stavka;
    else
        o.FFinancijskoStavkaID = stavka;
    UpisiRedak(c, t, s);
}

void KnjizenjeRacuna::upisiRedKnjige(const QString& t, QMap<QString, QVariant>& s) {
    // The VAT-book row: its book by the purchase's kind, the delivery date and
    // document kind, outside the VAT system the whole total untaxed.
    s[QStringLiteral("StavkaID")] = IliNull(stavka);
    // The book is chosen like the document kind, the later choice winning: the record's book, the
    // one of the r2 account, the one for reverse charge and, outside the Obrtnici tables, the one
    // for advances.
    QString knjigaID = ura ? o.FKnjigaURA_ID : o.FKnjigaIRA_ID;
    if (ura) {
        if (r2) {
            // The book is looked up by the account's number, not its ID, because another row of
            // the chart of accounts with the same number may be the one that carries the book.
            const QString k =
                Tekst(c,
                      "SELECT k.KnjigaID::text FROM KontniPlan k WHERE k.Konto = (SELECT "
                      "Konto FROM KontniPlan WHERE ID = :r2) AND k.KnjigaID IS NOT NULL LIMIT 1",
                      {{"r2", IliNull(postavka("R2R2IznosKontoID"))}});
            if (!k.isEmpty())
                knjigaID = k;
        }
        if (o.FPrijenostPorezneObveze &&
            !postavka(obrtnici ? "ObrtniciKnjigaURAPPOID" : "KnjigaURATPPOID").isEmpty())
            knjigaID = postavka(obrtnici ? "ObrtniciKnjigaURAPPOID" : "KnjigaURATPPOID");
    } else if (o.FPrijenostPorezneObveze &&
               !postavka(obrtnici ? "ObrtniciKnjigaIRAPPOID" : "KnjigaIRATPPOID").isEmpty()) {
        knjigaID = postavka(obrtnici ? "ObrtniciKnjigaIRAPPOID" : "KnjigaIRATPPOID");
    }
    if (!obrtnici && !predujam.isEmpty() &&
        !postavka(ura ? "UlazniRacuniKnjigaPredujmaID" : "IzlazniRacuniKnjigaPredujmaID").isEmpty())
        knjigaID = postavka(ura ? "UlazniRacuniKnjigaPredujmaID" : "IzlazniRacuniKnjigaPredujmaID");
    // With no book found, a KnjigaID that came with the document's columns stays as it is.
    if (!knjigaID.isEmpty())
        s[QStringLiteral("KnjigaID")] = knjigaID;
    if (datumKnjizenja.isValid())
        s[QStringLiteral("DatumIsporuke")] = datumKnjizenja;
    if (!o.FVrstaDokumenta.isEmpty()) {
        // The record holds the mark of the document kind, the table needs its ID; a mark that is
        // not in the list leaves the column out rather than stopping the posting.
        const QString v = Tekst(c, "SELECT ID::text FROM eRacunVrsteDokumenata WHERE Oznaka = :o LIMIT 1",
                                {{"o", o.FVrstaDokumenta}});
        if (!v.isEmpty())
            s[QStringLiteral("eVrstaDokumentaID")] = v;
    }
    // The total has a different name in the two books, UkupniIznos for URA and UkupanIznos for
    // IRA. If the column is not among those given, the value is null and linija later skips a line
    // made from it.
    const QVariant ukupno = s.value(ura ? QStringLiteral("UkupniIznos") : QStringLiteral("UkupanIznos"));
    if (izvanPDVa)
        s[ura ? QStringLiteral("Neoporezivo") : QStringLiteral("NePodlijezeOporezivanju")] = ukupno;
    UpisiRedak(c, t, s);

    // Only a Financijsko voucher gets the added lines, and only if a header was written before
    // this row. The register is marked last, after all the rows are in.
    if (!obrtnici && !zaglavlje.isEmpty())
        upisiLinijeTemeljnice(s, ukupno);
    oznaciRegistar();
}

void KnjizenjeRacuna::upisiLinijeTemeljnice(const QMap<QString, QVariant>& s, const QVariant& ukupno) {
    // The VAT lines and the balancing line of the voucher.
    auto linija = [&](const QString& konto, const QVariant& iznos, bool dugovna, const QString& mt) {
        // Tested before the line number is raised, so a skipped line leaves no gap in the
        // numbering. An amount of 0 is not NULL and is written.
        if (konto.isEmpty() || iznos.isNull())
            return;
        framework::Izvrsi(c,
                          "INSERT INTO FinancijskoStavke (ID, ZaglavljeID, RedniBroj, KontoID, "
                          "MjestoTroskaID, Opis, "
                          "Dugovni, Potrazni) VALUES (gen_random_uuid(), :z, :rb, :k, :mt, :opis, :d, :p)",
                          {{"z", zaglavlje},
                           {"rb", ++redniBroj},
                           {"k", konto},
                           {"mt", IliNull(mt)},
                           {"opis", IliNull(o.FBrojRacuna)},
                           {"d", dugovna ? iznos : QVariant(0)},
                           {"p", dugovna ? QVariant(0) : iznos}});
    };
    if (!izvanPDVa && ura) {
        // For 25% the reverse charge account goes before the r2 account, and the invoice's own
        // account is the last resort; 13% and 5% know only r2 or the invoice's own. The amounts
        // are debited, and a rate without an account or an amount gets no line.
        const std::pair<const char*, QString> stope[] = {
            {"Pretporez25MSO",
             o.FPrijenostPorezneObveze && !postavka("KontoUlazniRacunPretporezaTPPOID").isEmpty()
                 ? postavka("KontoUlazniRacunPretporezaTPPOID")
             : r2 && !postavka("R2R2PretporezKontoID").isEmpty() ? postavka("R2R2PretporezKontoID")
                                                                 : o.FKontoPretporeza25_ID},
            {"Pretporez13MSO", r2 ? postavka("R2R2Pretporez13KontoID") : o.FKontoPretporeza13_ID},
            {"Pretporez5MSO", r2 ? postavka("R2R2Pretporez5KontoID") : o.FKontoPretporeza5_ID}};
        for (const auto& [stupac, konto] : stope)
            linija(konto, s.value(QString::fromLatin1(stupac)), true, {});
        // Under reverse charge the same tax is debited as input tax and credited as tax owed. With
        // 250 on both sides the two lines cancel out, so the balancing line below is not changed
        // by them.
        if (o.FPrijenostPorezneObveze) {
            o.FKontoPoreza25_URA_PrijenostPorezneObveze_ID = postavka("KontoUlazniRacunPorezaTPPOID");
            linija(o.FKontoPoreza25_URA_PrijenostPorezneObveze_ID, s.value(QStringLiteral("Pretporez25MSO")),
                   false, {});
        }
    }
    if (!izvanPDVa && !ura) {
        const std::pair<const char*, QString> stope[] = {{"Porez25", o.FKontoPoreza25_IRA_ID},
                                                         {"Porez13", o.FKontoPoreza13_IRA_ID},
                                                         {"Porez5", o.FKontoPoreza5_IRA_ID}};
        for (const auto& [stupac, konto] : stope) {
            const QVariant v = s.value(QString::fromLatin1(stupac));
            // A rate missing from the document is passed over. A rate that has an amount but no
            // account stops the posting with an error, whereas for incoming invoices such a line
            // is only left out.
            if (v.isNull())
                continue;
            if (konto.isEmpty())
                throw std::runtime_error(QStringLiteral("Nije definiran konto poreza za %1.")
                                             .arg(QString::fromLatin1(stupac))
                                             .toStdString());
            linija(konto, v, false, {});
        }
    }
    // The balancing line: an advance's account, the cost centre's account, or
    // the account this partner's postings of the kind took last.
    QString konto;
    // Stays empty unless the chosen account takes a cost centre, so the line then gets NULL.
    QString mt;
    if (!predujam.isEmpty())
        konto = postavka(ura ? "UlazniRacuniKontoPredujmaID" : "IzlazniRacuniKontoPredujmaID");
    // The cost centre's account is used only if its kind takes a cost centre; otherwise the search
    // goes on to the partner's earlier postings.
    if (konto.isEmpty()) {
        const QString k = postavkaMjesta(ura ? "FinancijskoKontoURAID" : "FinancijskoKontoIRAID");
        if (!k.isEmpty() && TrebaMjestoTroska(c, k)) {
            konto = k;
            mt = mjesto;
        }
    }
    if (konto.isEmpty()) {
        // The accounts for the total and the VAT, which must not be picked as the balancing
        // account. Each branch has to give exactly four, because zadani[0] to zadani[3] are read
        // below without a check.
        const QStringList zadani =
            r2    ? QStringList{postavka("R2R2IznosKontoID"), postavka("R2R2PretporezKontoID"),
                             postavka("R2R2Pretporez13KontoID"), postavka("R2R2Pretporez5KontoID")}
            : ura ? QStringList{postavka("DefKontoERacunaID_URA"),
                                postavka("DefKontoPretporeza25ERacunaID_URA"),
                                postavka("DefKontoPretporeza13ERacunaID_URA"),
                                postavka("DefKontoPretporeza5ERacunaID_URA")}
                  : QStringList{postavka("DefKontoERacunaID_IRA"), postavka("DefKontoPoreza25ERacunaID_IRA"),
                                postavka("DefKontoPoreza13ERacunaID_IRA"),
                                postavka("DefKontoPoreza5ERacunaID_IRA")};
        // Takes the lowest suitable line of the voucher inserted last for the same partner and
        // document kind, leaving out the present voucher and accounts described as the book or
        // "PDV". IS DISTINCT FROM matters when a setting is blank: against NULL it is true for any
        // account, so nothing is excluded, while <> would reject every row. Without a partner the
        // comparison with NULL finds nothing.
        konto = Tekst(c,
                      "SELECT s.KontoID::text FROM FinancijskoStavke s JOIN "
                      "FinancijskoZaglavlja z ON z.ID = "
                      "s.ZaglavljeID JOIN KontniPlan k ON k.ID = s.KontoID LEFT JOIN "
                      "OpisiKonta ok ON ok.ID = "
                      "k.OpisKontaID WHERE z.ID <> :z AND z.DokumentKnjizenjaID = :d AND "
                      "z.PoslovniPartnerID = :p "
                      "AND s.KontoID IS DISTINCT FROM :k1 AND s.KontoID IS DISTINCT FROM :k2 "
                      "AND s.KontoID IS "
                      "DISTINCT FROM :k3 AND s.KontoID IS DISTINCT FROM :k4 AND "
                      "ISNULL(TRIM(ok.Naziv), '') NOT IN "
                      "(:knjiga, 'PDV') ORDER BY z.InsertTime DESC, s.RedniBroj LIMIT 1",
                      {{"z", zaglavlje},
                       {"d", IliNull(o.FDokumentKnjizenjaID)},
                       {"p", IliNull(partner)},
                       {"k1", IliNull(zadani[0])},
                       {"k2", IliNull(zadani[1])},
                       {"k3", IliNull(zadani[2])},
                       {"k4", IliNull(zadani[3])},
                       {"knjiga", ura ? QStringLiteral("URA") : QStringLiteral("IRA")}});
        if (TrebaMjestoTroska(c, konto))
            mt = mjesto;
    }
    // For a partner with no earlier posting of this kind the account may stay empty; the balancing
    // line is then not written and no error is raised.
    if (!konto.isEmpty()) {
        // Summed from the rows already written, so this must come after the VAT lines and use the
        // same connection. Incoming: 1250 credited and 250 of tax debited leave 1000, which is
        // debited. Outgoing: 1250 debited and 250 credited leave 1000, which is credited. Outside
        // VAT there are no tax lines and the total itself is used.
        const QVariant iznos =
            izvanPDVa
                ? ukupno
                : framework::Skalar(c,
                                    QStringLiteral("SELECT %1 FROM FinancijskoStavke WHERE ZaglavljeID = :z")
                                        .arg(ura ? "ISNULL(SUM(Potrazni), 0) - ISNULL(SUM(Dugovni), 0)"
                                                 : "ISNULL(SUM(Dugovni), 0) - ISNULL(SUM(Potrazni), 0)"),
                                    {{"z", zaglavlje}});
        linija(konto, iznos, ura, mt);
    }
    // Set whether or not a balancing line was written. If no status has the mark 'E', the subquery
    // gives NULL and StatusID is emptied.
    framework::Izvrsi(c,
                      "UPDATE FinancijskoZaglavlja SET StatusID = (SELECT ID FROM FinancijskoStatusi "
                      "WHERE Oznaka = 'E' ORDER BY ID LIMIT 1) WHERE ID = :z",
                      {{"z", zaglavlje}});
}

// Works in two steps with different keys. The posted flag goes to the register rows that match
// entity, partner, issue date and invoice number, so it can be set even when the register row's ID
// is not known; the link goes to one row by its ID.
void KnjizenjeRacuna::oznaciRegistar() {
    // The register row marked posted and linked to the posting.
    if (!partner.isEmpty() && o.FDatumIzdavanjaRacuna.isValid() && !o.FOznakaBrojaRacuna.trimmed().isEmpty())
        framework::Izvrsi(
            c,
            "UPDATE " + registar + " SET " + (ura ? "KnjizenjeURA" : "KnjizenjeIRA") +
                " = 1 WHERE RadnaOrganizacijaID = :ro AND PoslovniPartnerID = :p AND Datum = :d "
                "AND BrojRacuna = :b",
            {{"ro", ro},
             {"p", partner},
             {"d", o.FDatumIzdavanjaRacuna},
             {"b", o.FOznakaBrojaRacuna.trimmed()}});
    // This link is what ProknjiziERacun reads to refuse a second import, so it has to be written
    // in the same transaction as the voucher. Without a header there is nothing to link.
    if (!registarID.isEmpty() && !zaglavlje.isEmpty())
        framework::Izvrsi(c,
                          "UPDATE " + registar + " SET " +
                              (obrtnici ? "ObrtniciZaglavljaID = :z, ObrtniciStavkaID = :s"
                                        : "FinancijskoZaglavljaID = :z, FinancijskoStavkaID = :s") +
                              " WHERE ID = :id",
                          {{"z", zaglavlje}, {"s", IliNull(stavka)}, {"id", registarID}});
}

} // namespace

// Returns an empty text when the posting was made and a message when the register row already had
// one; a step that fails throws instead. stupci holds the columns by table name, and tablice gives
// the order in which the tables are written.
QString ProknjiziERacun(posrednici::recObradaERacunDatoteke& o, const QStringList& tablice,
                        const QMap<QString, QMap<QString, QVariant>>& stupci) {
    ado::TADOConnection& c = posrednici::vezaPosrednika();
    const QString ro =
        o.FRadnaOrganizacijaID.isEmpty() ? posrednici::radnaOrganizacijaPosrednika() : o.FRadnaOrganizacijaID;
    // The category decides both the set of tables and the direction: "ObrtniciURA" is an incoming
    // invoice in the Obrtnici tables, "FinancijskoIRA" an outgoing one in Financijsko. Whatever
    // does not end in "URA" is handled as outgoing.
    const QString kategorija = o.FtablicaKategorije;
    const bool obrtnici = kategorija.startsWith(QLatin1String("Obrtnici"));
    const bool ura = kategorija.endsWith(QLatin1String("URA"));
    const QString registar =
        ura ? QStringLiteral("FinancijskoUlazniERacuni") : QStringLiteral("FinancijskoIzlazniERacuni");
    const QString registarID = ura ? o.FFinancijskoUlazniERacuniID : o.FFinancijskoIzlazniERacuniID;
    const QString predujam = o.FVrstaDokumenta == QLatin1String("386") ? QStringLiteral("386") : QString();
    // Only the first ten characters are read, so "2024-03-05T10:15:00" becomes 5 March 2024 at
    // midnight. A text that is no such date gives an invalid value: the voucher then gets no date
    // or number from here, and the invoice is treated as outside VAT.
    const QDateTime datumKnjizenja = [&] {
        const QDate d = QDate::fromString(o.FDatumKnjizenja.left(10), QStringLiteral("yyyy-MM-dd"));
        return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
    }();
    QString odgovor;
    framework::UTransakciji(c, [&] {
        // One posting per register row: a second import of the same row waits here and is refused.
        framework::Zakljucaj(c, QStringLiteral("eRacunKnjizenje:") + registar + QLatin1Char(':') +
                                    registarID + QLatin1Char(':') + o.FBrojRacuna.trimmed());
        // Must stay after the lock: if the link were read first, two imports of one row could both
        // find it empty and both post. An eRačun without a register row has no link to check and
        // goes on.
        if (!registarID.isEmpty() &&
            !Tekst(c,
                   "SELECT " + QString(obrtnici ? "ObrtniciZaglavljaID" : "FinancijskoZaglavljaID") +
                       "::text FROM " + registar + " WHERE ID = :id",
                   {{"id", registarID}})
                 .isEmpty()) {
            // The return below leaves only the lambda, before any row is written; the text set
            // here is then what the function returns.
            odgovor = posrednici::kCRLF + QStringLiteral("[") + o.FBrojRacuna.trimmed() +
                      (ura ? QStringLiteral("] eRačun je već uvezen u knjigu URA. ")
                           : QStringLiteral("] eRačun je već uvezen u knjigu IRA. "));
            return;
        }
        const QString porukaPartnera = PronadjiIliDodajPoslovnogPartnera(o);
        if (!porukaPartnera.isEmpty())
            framework::ShowMessage(porukaPartnera);
        // Read after the search above, which finds the partner or adds one, so that a partner just
        // added is used too.
        const QString partner = o.FPoslovniPartner.FPoslovniPartnerID;
        QMap<QString, QString> p = Postavke(c);
        // True when the supplier is taxed on payments received and the entity itself was not on
        // the posting date; if both are, the ordinary accounts apply.
        const bool r2 = ura && o.FNaplacenaNaknada &&
                        !funkcije::ObracunPremaNaplacenimNaknadamaNaDan(c, ro, datumKnjizenja);
        const bool izvanPDVa =
            !datumKnjizenja.isValid() || !funkcije::USustavuPDVaNaDan(c, ro, datumKnjizenja);
        // Looked up by the mark on the invoice, among the entity's own cost centres and those that
        // belong to no entity. An unknown mark gives an empty ID, and the posting goes on without
        // a cost centre.
        const QString mjesto =
            o.FMjestoTroska_eOznaka.trimmed().isEmpty()
                ? QString()
                : Tekst(c,
                        "SELECT ID::text FROM MjestaTroska WHERE TRIM(eOznaka) = :o AND "
                        "(RadnaOrganizacijaID = :ro OR RadnaOrganizacijaID IS NULL) LIMIT 1",
                        {{"o", o.FMjestoTroska_eOznaka.trimmed()}, {"ro", ro}});
        // The two empty values at the end are zaglavlje and stavka, which the first two tables
        // fill; redniBroj keeps its 0.
        KnjizenjeRacuna k{c,
                          o,
                          ro,
                          obrtnici,
                          ura,
                          registar,
                          registarID,
                          predujam,
                          datumKnjizenja,
                          partner,
                          std::move(p),
                          r2,
                          izvanPDVa,
                          mjesto,
                          {},
                          {}};
        for (const QString& t : tablice) {
            // A copy, since the methods add columns to it and the caller's map must stay
            // unchanged. A table with no columns given starts from an empty row.
            QMap<QString, QVariant> s = stupci.value(t);
            // The key is made here and not by the database, because the methods must know it
            // before the insert to pass it on to the rows that follow.
            s[QStringLiteral("ID")] = NoviKljuc();
            if (t.endsWith(QLatin1String("Zaglavlja")))
                k.upisiZaglavlje(t, s);
            else if (t.endsWith(QLatin1String("Stavke")))
                k.upisiStavku(t, s);
            else
                k.upisiRedKnjige(t, s);
        }
    });
    return odgovor;
}

} // namespace einvoice::razmjena
