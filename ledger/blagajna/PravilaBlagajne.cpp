/*
 * Decides numbers, refusals and amounts for cash vouchers, apart from any window. The functions
 * keep no state: the ones that need data query the connection they are given, and the refusals
 * come back as message text, where an empty string means go ahead. Showing the message and
 * stopping the save is left to the caller.
 */
#include "ledger/blagajna/PravilaBlagajne.h"

#include "framework/Upit.h"
#include "funkcije/Numeracija.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/Currency.h"

namespace ledger::blagajna {

// Just the date is checked here; the other keys go to the numbering call as they are. The date is
// passed as midnight of that day.
int PredloziBrojBlagajne(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                         const QString& BlagajnaID, const QString& DokumentID, const QDate& datum) {
    if (!datum.isValid())
        return 0;
    return funkcije::DajSljedeciBrojDokumenta(conn, RadnaOrganizacijaID, DokumentID,
                                              QStringLiteral("Blagajna"), QString(),
                                              QDateTime(datum, QTime(0, 0)), BlagajnaID);
}

// The query yields 1 on an empty table, since ISNULL turns the missing maximum into 0.
int SljedeciRedniBrojBlagajne(ado::TADOConnection& conn) {
    return static_cast<int>(funkcije::SljedeciBroj(
        conn, QStringLiteral("blagajnazaglavlja.rednibroj"),
        QStringLiteral("SELECT ISNULL(MAX(RedniBroj), 0) + 1 FROM BlagajnaZaglavlja")));
}

StavkaBlagajne ProvjeriStavkuBlagajne(bool imaUslugu, rtl::Currency cijena, rtl::Currency iznos) {
    if (imaUslugu)
        return StavkaBlagajne::Spremi;
    // The raw values are compared, so even 0.0001 counts as typed. Without a service, price 0 and
    // amount 5 give Odbij, while 0 and 0 give Izostavi.
    return cijena.raw() == 0 && iznos.raw() == 0 ? StavkaBlagajne::Izostavi : StavkaBlagajne::Odbij;
}

QString ProvjeriZaglavljeBlagajne(ado::TADOConnection& conn, const ZaglavljeBlagajne& z,
                                  int godinaKnjizenja) {
    if (z.Broj == 0 || !z.Datum.isValid() || z.DokumentID.isEmpty())
        return {};
    // A saved header excludes itself by its ID, or saving it again would find its own number
    // taken. A new one binds null, and ISNULL puts a value in its place because ID <> NULL is true
    // for no row and would hide a duplicate.
    const bool zauzet =
        framework::Skalar(
            conn,
            QStringLiteral(
                "SELECT 1 FROM BlagajnaZaglavlja WHERE ID <> ISNULL(CAST(:id AS uuid), "
                "'00000000-0000-0000-0000-000000000000') AND RadnaOrganizacijaID = CAST(:ro AS uuid) "
                "AND Broj = :broj AND Godina = :godina AND BlagajnaID = CAST(:bl AS uuid) AND "
                "DokumentID = CAST(:dok AS uuid) LIMIT 1"),
            {{QStringLiteral("id"), z.ID.isEmpty() ? QVariant() : QVariant(z.ID)},
             {QStringLiteral("ro"), z.RadnaOrganizacijaID},
             {QStringLiteral("broj"), z.Broj},
             {QStringLiteral("godina"), z.Datum.year()},
             {QStringLiteral("bl"), z.BlagajnaID},
             {QStringLiteral("dok"), z.DokumentID}})
            .isValid();
    if (zauzet)
        return QStringLiteral("Već postoji zaglavlje s tim brojem.");
    // The duplicate check comes first, so a header failing both tests is refused for its number.
    if (z.Datum.year() != godinaKnjizenja)
        return QStringLiteral("Datum je izvan perioda.");
    return {};
}

QString ZabranaIzmjeneBlagajne(ado::TADOConnection& conn, const QString& zaglavljeID, bool brisanje) {
    if (zaglavljeID.isEmpty())
        return {};
    // The database function answers with the ledger's name, which goes into the message; a null or
    // empty answer means the voucher is not posted.
    const QString knjiga =
        framework::Skalar(conn, QStringLiteral("SELECT BlagajnaProknjizenaU(CAST(:id AS uuid))"),
                          {{QStringLiteral("id"), zaglavljeID}})
            .toString();
    if (knjiga.isEmpty())
        return {};
    return (brisanje ? QStringLiteral("Dokument se ne može obrisati jer je proknjižen u ")
                     : QStringLiteral("Dokument se ne može mijenjati jer je proknjižen u ")) +
           knjiga + QStringLiteral(" knjigovodstvo.");
}

SumeBlagajne SumeBlagajneUGodini(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                 const QString& BlagajnaID, int godina) {
    // The flags of the voucher's document put a line on the receipts side, the payments side, both
    // or neither. An aggregate without GROUP BY returns one row even when nothing matches, so the
    // fields are read without an IsEmpty test.
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT ISNULL(SUM(CASE WHEN d.Dugovno = 1 THEN s.Iznos END), 0) AS Primici, ISNULL(SUM(CASE WHEN "
        "d.Potrazno = 1 THEN s.Iznos END), 0) AS Izdaci FROM BlagajnaZaglavlja z JOIN BlagajnaStavke s ON "
        "s.ZaglavljeID = z.ID JOIN BlagajnaDokumenti d ON d.ID = z.DokumentID WHERE z.RadnaOrganizacijaID = "
        "CAST(:ro AS uuid) AND z.BlagajnaID = CAST(:bl AS uuid) AND z.Godina = :godina"));
    q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(RadnaOrganizacijaID);
    q.Parameters.ParamByName(QStringLiteral("bl")).SetValue(BlagajnaID);
    q.Parameters.ParamByName(QStringLiteral("godina")).SetValue(godina);
    q.Open();
    return {q.FieldByName(QStringLiteral("Primici")).AsCurrency(),
            q.FieldByName(QStringLiteral("Izdaci")).AsCurrency()};
}

PostavkeBlagajne UcitajPostavkeBlagajne(ado::TADOConnection& conn, int UserID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT Godina, DefBlagajnaID FROM BlagajnaPostavke WHERE UserID = :u ORDER BY ID LIMIT 1"));
    q.Parameters.ParamByName(QStringLiteral("u")).SetValue(UserID);
    q.Open();
    PostavkeBlagajne p;
    // Without a row the defaults stand: postoji false, year 0, no desk. With several rows for one
    // user the lowest ID wins.
    if (q.IsEmpty())
        return p;
    p.postoji = true;
    p.Godina = q.FieldByName(QStringLiteral("Godina")).AsInteger();
    p.DefBlagajnaID = q.FieldByName(QStringLiteral("DefBlagajnaID")).AsString();
    return p;
}

} // namespace ledger::blagajna

namespace ledger::blagajna {

rtl::Currency IznosStavkeBlagajne(rtl::Currency cijena, rtl::Currency kolicina) {
    // Both carry four decimals: the product has eight, brought to two in one step.
    const rtl::Int128 p = static_cast<rtl::Int128>(cijena.raw()) * kolicina.raw();
    constexpr rtl::Int128 korak = 1000000; // 1e8 -> 1e2
    // For 12.3456 times 1.5 the raw product is 123456 * 15000 = 1851840000, so q is 1851 and the
    // remainder 840000. Twice that reaches korak, q becomes 1852 and the result is 18.52. Division
    // truncates toward zero, so a negative product has a negative remainder and needs the second
    // branch.
    rtl::Int128 q = p / korak;
    const rtl::Int128 ostatak = p % korak;
    if (ostatak * 2 >= korak)
        ++q;
    else if (ostatak * 2 <= -korak)
        --q;
    // q counts cents and Currency counts ten-thousandths, hence the factor 100.
    return rtl::Currency::fromRaw(static_cast<int64_t>(q * 100));
}

} // namespace ledger::blagajna
