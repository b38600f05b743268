/*
 * Proposes, checks and stores the receipts and expenses row of a posting item, with the VAT its
 * amounts contain. A proposal reads the item's amounts and account types, puts the amount in one
 * column and takes the VAT from a carried value, matched invoices or a rate; saving then writes
 * the row under a lock. The money columns are reached by index, so the column names and the struct
 * members must keep one order. Where a rate is optional, zero means that no VAT applies, while no
 * value means that no rate was found, and callers must keep the two apart.
 */
#include "crafts/KnjigaPrimitaka.h"

#include "crafts/Pomocne.h"
#include "framework/Upit.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QDateTime>
#include <stdexcept>

namespace crafts {

namespace {

// Null and text that cannot be parsed both come out as zero, so a caller cannot tell a missing
// amount from a stored 0.
rtl::Currency novac(const QVariant& v) {
    return v.isNull() ? rtl::Currency() : rtl::Currency::parse(v.toString()).value_or(rtl::Currency());
}

// The position in this list is the index that stupac() takes, and the names serve as SQL columns
// and as parameter names alike. A new column has to be added here, in stupac() and in the loops
// that count to 9; inserting one in the middle also shifts the numbers in stupacOpisa().
const char* const kStupci[] = {"PrimitakGotovina", "PrimitakZiro",    "PrimitakNarav",
                               "PrimitakPDV",      "IzdatakGotovina", "IzdatakZiro",
                               "IzdatakNarav",     "IzdatakPDV",      "IzdatakClanak"};

// The result points into r and is valid only as long as r is. The index is not checked and must be
// 0 to 8.
rtl::Currency* stupac(RedKPI& r, int i) {
    rtl::Currency* s[] = {&r.PrimitakGotovina, &r.PrimitakZiro,    &r.PrimitakNarav,
                          &r.PrimitakPDV,      &r.IzdatakGotovina, &r.IzdatakZiro,
                          &r.IzdatakNarav,     &r.IzdatakPDV,      &r.IzdatakClanak};
    return s[i];
}

// The column a KPI description names.
rtl::Currency* stupacOpisa(RedKPI& r, const QString& opis) {
    // Indexes 3 and 7, the two VAT columns, are absent: a description chooses where the amount
    // goes, and the VAT is set separately.
    static const struct {
        const char* opis;
        int stupac;
    } opisi[] = {{"Primitak u gotovini", 0}, {"Primitak preko žiro računa", 1}, {"Primitak u naravi", 2},
                 {"Izdatak u gotovini", 4},  {"Izdatak preko žiro računa", 5},  {"Izdatak u naravi", 6},
                 {"Izdatak iz članka 14", 8}};
    // The comparison is exact, including case and spaces, which is why podaci() trims the names it
    // reads.
    for (const auto& o : opisi)
        if (opis == QString::fromUtf8(o.opis))
            return stupac(r, o.stupac);
    // With an unknown or empty description the caller leaves the amount out of every column.
    return nullptr;
}

// The output VAT of every rate of an IRA row, the deductible input VAT of a URA row.
const char* const kPorezIRA = "COALESCE(b.Porez5, 0) + COALESCE(b.Porez10, 0) + COALESCE(b.Porez13, 0) + "
                              "COALESCE(b.Porez22, 0) + COALESCE(b.Porez23, 0) + COALESCE(b.Porez25, 0)";
// Each rate has its own COALESCE, since one null among them would make the row's whole sum null.
// The prefix b is the alias Predlozi gives the book's table.
const char* const kPretporezURA =
    "COALESCE(b.Pretporez5MSO, 0) + COALESCE(b.Pretporez10MSO, 0) + COALESCE(b.Pretporez13MSO, 0) + "
    "COALESCE(b.Pretporez22MSO, 0) + COALESCE(b.Pretporez23MSO, 0) + COALESCE(b.Pretporez25MSO, 0)";

} // namespace

// For the book "URA", a document described as "IRA" and an account described as "URA", the result
// is "Ovaj dokument nije za URA. Želite otvoriti knjigu URA?". The caller should ask nothing when
// the text is empty.
QString PitanjeKnjigeObrtnika(const QString& knjiga, const QString& opisDokumenta, const QString& opisKonta) {
    if (opisDokumenta == knjiga && opisKonta == knjiga)
        return {};
    // The parts of the question by book: "za URA", but "IRA" and "BLA".
    static const struct {
        const char *knjiga, *dokument, *konto, *pitanje;
    } dijelovi[] = {
        {"URA", "Ovaj dokument nije za URA. ", "Ovaj konto nije za URA. ", "Želite otvoriti knjigu URA?"},
        {"IRA", "Ovaj dokument nije IRA. ", "Ovaj konto nije IRA. ", "Želite otvoriti knjigu IRA?"},
        {"BLA", "Ovaj dokument nije BLA. ", "Ovaj konto nije BLA. ", "Želite otvoriti knjigu BLA?"}};
    for (const auto& d : dijelovi) {
        if (knjiga != QLatin1String(d.knjiga))
            continue;
        QString p;
        if (opisDokumenta != knjiga)
            p += QString::fromUtf8(d.dokument);
        if (opisKonta != knjiga)
            p += QString::fromUtf8(d.konto);
        return p + QString::fromUtf8(d.pitanje);
    }
    // A book other than the three in the table has no question either, so it gives the same empty
    // text as a full match.
    return {};
}

// The amount is taken as including VAT. It is multiplied first, then divided, and rounded once at
// the end: 100 at 25 percent gives 2500 / 125 = 20.00, and 10 at 23 percent gives 230 / 123 =
// 1.87.
rtl::Currency PDVUIznosu(rtl::Currency iznos, rtl::Currency stopa) {
    if (stopa == rtl::Currency())
        return {};
    return (iznos * stopa / (stopa + rtl::Currency::fromInt(100))).roundedTo(2);
}

// The VAT is reckoned on the sum of the three columns and not on each, so there is one rounding.
// Cash of 60 and 40 by bank at 25 percent give 20.00; a rate of zero sets the VAT to zero.
void PrimitakPromijenjen(RedKPI& r, rtl::Currency stopa) {
    r.PrimitakPDV = PDVUIznosu(r.PrimitakGotovina + r.PrimitakZiro + r.PrimitakNarav, stopa);
}

// The same reckoning for the expense side, which leaves the receipt's fields untouched.
void IzdatakPromijenjen(RedKPI& r, rtl::Currency stopa) {
    r.IzdatakPDV = PDVUIznosu(r.IzdatakGotovina + r.IzdatakZiro + r.IzdatakNarav, stopa);
}

QString PorukaBezStopePDVa() {
    return QStringLiteral(
        "Obrt je u sustavu PDV-a, a nije upisana stopa PDV-a za primitke i izdatke bez računa.\r\n"
        "Upišite je u Knjigovodstvo obrtnika - Postavke, na stranici \"Razno\" u polje \"Stopa PDV-a "
        "(%):\".");
}

// Any rate passes, zero included, because zero stands for an entity that takes no VAT. Without
// one, each side is judged by itself: a receipt of 100 with VAT 0 is refused, the same receipt
// with a VAT of 20 is accepted.
QString ProvjeriStopuPDVa(const RedKPI& r, const std::optional<rtl::Currency>& stopa) {
    if (stopa)
        return {};
    const rtl::Currency nula;
    const bool primitak =
        r.PrimitakGotovina + r.PrimitakZiro + r.PrimitakNarav != nula && r.PrimitakPDV == nula;
    const bool izdatak = r.IzdatakGotovina + r.IzdatakZiro + r.IzdatakNarav != nula && r.IzdatakPDV == nula;
    return primitak || izdatak ? PorukaBezStopePDVa() : QString();
}

std::optional<rtl::Currency> KnjigaPrimitaka::Stopa(const QString& radnaOrganizacijaID) const {
    const QString ro = Kljuc(radnaOrganizacijaID);
    // An empty string cannot be cast to uuid in PostgreSQL, so the query is not run without a key.
    if (ro.isEmpty())
        return std::nullopt;
    const rtl::Currency s = novac(framework::Skalar(
        conn_,
        QStringLiteral("SELECT PoreznaStopa::text FROM ObrtniciPostavkeSubjekta WHERE RadnaOrganizacijaID = "
                       "CAST(:ro AS uuid)"),
        {{QStringLiteral("ro"), ro}}));
    // A missing row, a null, a zero and a negative rate all count as not set. A rate returned from
    // here is therefore above zero, which leaves zero free for the meaning StopaNaDan gives it.
    if (s <= rtl::Currency())
        return std::nullopt;
    return s;
}

std::optional<rtl::Currency> KnjigaPrimitaka::StopaNaDan(const QString& radnaOrganizacijaID,
                                                         const QDate& datum) const {
    // The VAT status is asked first, so an entity outside the system gets 0 even when a rate is
    // stored for it. An invalid date stands for today.
    if (!funkcije::USustavuPDVaNaDan(conn_, radnaOrganizacijaID,
                                     QDateTime(datum.isValid() ? datum : QDate::currentDate(), QTime(0, 0))))
        return rtl::Currency();
    return Stopa(radnaOrganizacijaID);
}

rtl::Currency OpcaStopaNaDan(const QDate& datum) {
    const QDate dan = datum.isValid() ? datum : QDate::currentDate();
    // The first day of a new rate already belongs to it, as both tests are strict: 29 February
    // 2012 gives 23 and 1 March 2012 gives 25.
    if (dan < QDate(2009, 8, 1))
        return rtl::Currency::fromInt(22);
    return rtl::Currency::fromInt(dan < QDate(2012, 3, 1) ? 23 : 25);
}

rtl::Currency KnjigaPrimitaka::StopaRetkaKnjige(const QString& radnaOrganizacijaID, const QDate& datum,
                                                const QString& kontoID, const QString& poslovniPartnerID,
                                                bool izdatak) const {
    // This test needs no query, so it comes before those that do. A receipt without a partner goes
    // on to the next test.
    if (izdatak && Kljuc(poslovniPartnerID).isEmpty())
        return rtl::Currency();
    // NULLIF turns an empty account key into null, which casts without an error and matches no
    // account.
    const bool bezPDVa =
        framework::Skalar(
            conn_,
            QStringLiteral("SELECT coalesce(InitNulaPDVUKPI, 0) = 1 FROM ObrtniciKontniPlan WHERE "
                           "ID = CAST(NULLIF(:k, '') AS uuid)"),
            {{QStringLiteral("k"), Kljuc(kontoID)}})
            .toBool();
    if (bezPDVa)
        return rtl::Currency();
    // One day is settled here for both the VAT status and the rate, so that the two cannot refer
    // to different days when no date is given.
    const QDate dan = datum.isValid() ? datum : QDate::currentDate();
    if (!funkcije::USustavuPDVaNaDan(conn_, radnaOrganizacijaID, QDateTime(dan, QTime(0, 0))))
        return rtl::Currency();
    return OpcaStopaNaDan(dan);
}

std::optional<rtl::Currency> KnjigaPrimitaka::StopaStavke(const QString& stavkaID) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qStopaStavke"));
    q.SetConnection(&conn_);
    // The date travels as ISO text and is read back with Qt::ISODate, so the result does not
    // depend on regional settings.
    q.SQL.SetText(
        QStringLiteral("SELECT z.RadnaOrganizacijaID::text AS RO, z.Datum::date::text AS Datum FROM "
                       "ObrtniciStavke s JOIN ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID WHERE "
                       "s.ID = CAST(:s AS uuid)"));
    q.Parameters.ParamByName("s").SetValue(Kljuc(stavkaID));
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return StopaNaDan(q.FieldByName("RO").AsString(),
                      QDate::fromString(q.FieldByName("Datum").AsString(), Qt::ISODate));
}

namespace {

// What OtvaraSe and Predlozi decide by. A text is empty when the account, its description or type,
// or the document's type is not set.
struct PodaciStavke {
    rtl::Currency Dugovni, Potrazni;
    QString OpisKPI, TipKontaKPI, TipDokumenta;
};

std::optional<PodaciStavke> podaci(ado::TADOConnection& conn, const QString& stavkaID) {
    ado::TADOQuery q(nullptr, QStringLiteral("qStavkaKPI"));
    q.SetConnection(&conn);
    // Only the item and its voucher are required. The LEFT JOINs let an item with an incomplete
    // account or document through, with empty texts in place of the names.
    q.SQL.SetText(QStringLiteral(
        "SELECT COALESCE(s.Dugovni, 0)::text AS Dugovni, COALESCE(s.Potrazni, 0)::text AS Potrazni, "
        "COALESCE(o.Naziv::text, '') AS OpisKPI, COALESCE(t.Naziv::text, '') AS TipKontaKPI, "
        "COALESCE(td.Naziv::text, '') AS TipDokumenta FROM ObrtniciStavke s JOIN ObrtniciZaglavlja z ON "
        "z.ID = s.ZaglavljeID LEFT JOIN ObrtniciKontniPlan k ON k.ID = s.KontoID LEFT JOIN "
        "ObrtniciKPIOpisi o ON o.ID = k.OpisKPIID LEFT JOIN TipoviKonta t ON t.ID = k.TipKontaKPIID LEFT "
        "JOIN ObrtniciDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID LEFT JOIN "
        "TipoviDokumenataKnjizenja td ON td.ID = d.TipDokumentaKnjizenjaID WHERE s.ID = CAST(:s AS uuid)"));
    q.Parameters.ParamByName("s").SetValue(Kljuc(stavkaID));
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    // The values follow the order in which the struct declares its members, so reordering those
    // would silently swap debit with credit or one text with another.
    return PodaciStavke{novac(q.FieldByName("Dugovni").Value()), novac(q.FieldByName("Potrazni").Value()),
                        q.FieldByName("OpisKPI").AsString().trimmed(),
                        q.FieldByName("TipKontaKPI").AsString().trimmed(),
                        q.FieldByName("TipDokumenta").AsString().trimmed()};
}

} // namespace

// The two types come from different places: TipKontaKPI from the item's account, TipDokumenta from
// its voucher's document. An unknown item gives false, as p is tested before it is read.
bool KnjigaPrimitaka::OtvaraSe(const QString& stavkaID) const {
    const std::optional<PodaciStavke> p = podaci(conn_, stavkaID);
    return p && !p->OpisKPI.isEmpty() && !p->TipKontaKPI.isEmpty() &&
           p->TipKontaKPI != QStringLiteral("Dugovni i potražni") &&
           p->TipDokumenta == QStringLiteral("Potražni");
}

std::optional<RedKPI> KnjigaPrimitaka::Postojeci(const QString& stavkaID) const {
    QStringList stupci;
    // One argument fills both places, giving for example "PrimitakPDV::text AS PrimitakPDV". The
    // alias keeps the column's name, by which it is read below.
    for (const char* s : kStupci)
        stupci << QStringLiteral("%1::text AS %1").arg(QString::fromLatin1(s));
    ado::TADOQuery q(nullptr, QStringLiteral("qRedKPI"));
    q.SetConnection(&conn_);
    // Should an item have several rows, the order by InsertTime and ID picks the same one that
    // Spremi would change.
    q.SQL.SetText(
        QStringLiteral("SELECT ID::text AS ID, KnjigaID::text AS KnjigaID, StavkaID::text AS StavkaID, ") +
        stupci.join(QStringLiteral(", ")) +
        QStringLiteral(
            " FROM ObrtniciKPI WHERE StavkaID = CAST(:s AS uuid) ORDER BY InsertTime, ID LIMIT 1"));
    q.Parameters.ParamByName("s").SetValue(Kljuc(stavkaID));
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    RedKPI r;
    r.ID = q.FieldByName("ID").AsString();
    r.KnjigaID = q.FieldByName("KnjigaID").IsNull() ? QString() : q.FieldByName("KnjigaID").AsString();
    r.StavkaID = q.FieldByName("StavkaID").AsString();
    for (int i = 0; i < 9; ++i)
        *stupac(r, i) = novac(q.FieldByName(QString::fromLatin1(kStupci[i])).Value());
    return r;
}

// Nothing is saved here and the row's ID stays empty, so a later Spremi looks for the item's
// existing row by itself. An unknown item gets only its keys, with all amounts at zero.
RedKPI KnjigaPrimitaka::Predlozi(const QString& stavkaID, std::optional<rtl::Currency> prenesenPorez,
                                 std::optional<rtl::Currency> prenesenPretporez) const {
    RedKPI r;
    r.StavkaID = stavkaID;
    r.KnjigaID = framework::Skalar(conn_, QStringLiteral("SELECT ID::text FROM PorezneKnjige WHERE Naziv = "
                                                         "'Knjiga primitaka i izdataka' ORDER BY ID LIMIT 1"))
                     .toString();
    const std::optional<PodaciStavke> p = podaci(conn_, stavkaID);
    if (!p)
        return r;
    rtl::Currency a = p->TipKontaKPI == QStringLiteral("Dugovni")    ? p->Dugovni
                      : p->TipKontaKPI == QStringLiteral("Potražni") ? p->Potrazni
                                                                     : rtl::Currency();
    // This covers accounts of any other type and items posted on the opposite side: for a
    // "Dugovni" account with debit 0 and credit 80 the amount becomes 80.
    if (a == rtl::Currency())
        a = p->Dugovni + p->Potrazni;
    // Without a matching column the amount is not entered, but it still serves below as the base
    // for the VAT.
    if (rtl::Currency* s = stupacOpisa(r, p->OpisKPI))
        *s = a;
    // The side decides three things together: the book queried (IRA or URA), the VAT columns
    // summed and the field that receives the result. The subquery takes both ends of a link as
    // rows, so it does not matter which end this item is.
    const bool primitak = p->TipKontaKPI == QStringLiteral("Potražni");
    // An account of neither type has no side to carry VAT, so the row is returned before a missing
    // rate could raise an error.
    if (!primitak && p->TipKontaKPI != QStringLiteral("Dugovni"))
        return r;
    // The VAT of the book rows of the items matched with this one: output VAT for a receipt,
    // deductible input VAT for an expense.
    const rtl::Currency vezani = novac(framework::Skalar(
        conn_,
        QStringLiteral("SELECT COALESCE(sum(%1), 0)::text FROM Obrtnici%2 b WHERE b.StavkaID IN (SELECT "
                       "x.StavkaID FROM ObrtniciVeze v CROSS JOIN LATERAL (VALUES (v.Stavka1ID), "
                       "(v.Stavka2ID)) x(StavkaID) WHERE CAST(:s AS uuid) IN (v.Stavka1ID, v.Stavka2ID))")
            .arg(QString::fromLatin1(primitak ? kPorezIRA : kPretporezURA),
                 primitak ? QStringLiteral("IRA") : QStringLiteral("URA")),
        {{QStringLiteral("s"), Kljuc(stavkaID)}}));
    // The VAT carried from a closing, else the linked invoices', else the rate's.
    rtl::Currency pdv;
    // The test is whether a value was passed, not its size: a carried VAT of 0 is kept and neither
    // the invoices nor the rate are consulted.
    if (const std::optional<rtl::Currency>& prenesen = primitak ? prenesenPorez : prenesenPretporez) {
        pdv = *prenesen;
    } else if (vezani != rtl::Currency()) {
        pdv = vezani;
    } else {
        const std::optional<rtl::Currency> stopa = StopaStavke(stavkaID);
        // An item with a zero amount needs no rate and gets zero VAT. For any other amount the
        // missing rate stops the proposal, so that no row is offered with its VAT silently left
        // out.
        if (!stopa && a != rtl::Currency())
            throw std::runtime_error(PorukaBezStopePDVa().toStdString());
        pdv = stopa ? PDVUIznosu(a, *stopa) : rtl::Currency();
    }
    (primitak ? r.PrimitakPDV : r.IzdatakPDV) = pdv;
    return r;
}

QString KnjigaPrimitaka::Spremi(const RedKPI& r) const {
    // stupac() needs a row it may point into for writing, and r is const, hence the copy.
    RedKPI k = r;
    QString id;
    // One row per item: under the item's lock, the row it has (the one given, else its first) is
    // changed, and only an item without one gets a new row.
    framework::UTransakciji(conn_, [&] {
        // The lock comes before the lookup, since two savings of one item could otherwise both
        // find no row and both insert one. Upper case makes the same key give the same lock
        // however its letters were written.
        framework::Zakljucaj(conn_, QStringLiteral("ObrtniciKPI|") + Kljuc(r.StavkaID).toUpper());
        id = Kljuc(r.ID);
        // After this lookup an empty id means that the item has no row, and this alone decides
        // between INSERT and UPDATE below.
        if (id.isEmpty())
            id = framework::Skalar(
                     conn_,
                     QStringLiteral("SELECT ID::text FROM ObrtniciKPI WHERE StavkaID = CAST(:s AS uuid) "
                                    "ORDER BY InsertTime, ID LIMIT 1"),
                     {{QStringLiteral("s"), Kljuc(r.StavkaID)}})
                     .toString();
        QStringList stupci, vrijednosti, izmjene;
        // The lists are filled in one pass, so in the INSERT each value stands at the position of
        // its column.
        for (const char* c : kStupci) {
            const QString s = QString::fromLatin1(c);
            stupci << s;
            vrijednosti << QStringLiteral("CAST(:%1 AS numeric)").arg(s);
            izmjene << QStringLiteral("%1 = CAST(:%1 AS numeric)").arg(s);
        }
        ado::TADOQuery q(nullptr, QStringLiteral("qSpremiKPI"));
        q.SetConnection(&conn_);
        if (id.isEmpty())
            q.SQL.SetText(
                QStringLiteral("INSERT INTO ObrtniciKPI (ID, KnjigaID, StavkaID, ") + stupci.join(", ") +
                QStringLiteral(") VALUES (gen_random_uuid(), CAST(NULLIF(:k, '') AS uuid), CAST(:s AS "
                               "uuid), ") +
                vrijednosti.join(", ") + QStringLiteral(") RETURNING ID::text"));
        else
            q.SQL.SetText(
                QStringLiteral("UPDATE ObrtniciKPI SET KnjigaID = CAST(NULLIF(:k, '') AS uuid), StavkaID = "
                               "CAST(:s AS uuid), ") +
                izmjene.join(", ") + QStringLiteral(" WHERE ID = CAST(:id AS uuid) RETURNING ID::text"));
        // Only the UPDATE text contains :id, so it is bound only in that case.
        if (!id.isEmpty())
            q.Parameters.ParamByName("id").SetValue(id);
        q.Parameters.ParamByName("k").SetValue(Kljuc(r.KnjigaID));
        q.Parameters.ParamByName("s").SetValue(Kljuc(r.StavkaID));
        for (int i = 0; i < 9; ++i)
            q.Parameters.ParamByName(QString::fromLatin1(kStupci[i])).SetValue(stupac(k, i)->toSqlString());
        // RETURNING makes both statements yield a row, hence Open; the key is read from it in the
        // same way for a new and a changed row.
        q.Open();
        id = q.Fields(0).AsString();
    });
    return id;
}

// A row that was never saved has an empty ID, and deleting it does nothing.
void KnjigaPrimitaka::Obrisi(const QString& id) const {
    if (!id.isEmpty())
        framework::Izvrsi(conn_, QStringLiteral("DELETE FROM ObrtniciKPI WHERE ID = CAST(:id AS uuid)"),
                          {{QStringLiteral("id"), Kljuc(id)}});
}

// The key is tested first because an empty one would fail in the uuid cast.
QString KnjigaPrimitaka::VrstaKnjige(const QString& knjigaID) const {
    if (knjigaID.isEmpty())
        return {};
    return framework::Skalar(
               conn_,
               QStringLiteral("SELECT o.Naziv::text FROM PorezneKnjige k JOIN OpisiPoreznihKnjiga o "
                              "ON o.ID = k.OpisPorezneKnjigeID WHERE k.ID = CAST(:k AS uuid)"),
               {{QStringLiteral("k"), Kljuc(knjigaID)}})
        .toString()
        .trimmed();
}

} // namespace crafts
