/*
 * Copies reported payments of ledger links into the ledger's Odveze table before the links are
 * removed. Both ProvjeriPrijavu functions go through provjeriPrijave, which locks the matching
 * links and calls ZapisiOdvezuPrijavljeneVeze for each reported track; that function reads the
 * link again with both its sides, works out the invoice side, amount and dates, and inserts one
 * row. PostgreSQL row locks last until the transaction ends, so the caller needs one open on the
 * connection and must remove the links inside it. Exceptions are not caught here and reach the
 * caller.
 */
#include "fiskalmodul/OdvezePrijavljenihVeza.h"

#include "fiskalmodul/FiskalnePomocne.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/Rounding.h"

#include <stdexcept>

namespace fiskalmodul {

namespace {

// Compared exactly with the status columns; a track with another status, or with none, gives no
// unlinking.
const QString kPrijavljen = QStringLiteral("PRIJAVLJEN U PU");

// The ledger word names tables: only the known ones are taken.
void provjeriKnjigu(const QString& knjiga) {
    // A table name cannot be bound as a query parameter, so the word is concatenated into the SQL.
    // The match is case-sensitive: "financijsko" throws before a statement is built.
    if (!QStringList{"Financijsko", "Neprofitno", "Obrtnici"}.contains(knjiga))
        throw std::invalid_argument(("Nepoznata knjiga: " + knjiga).toStdString());
}

// The link with both sides: item, VAT-book row, voucher, its kind and description, the tax
// book, the e-invoice kind (380 when the row names none) and the item's partner.
QString sqlVeze(const QString& k) {
    // A missing half of the amount counts as zero in Zbroj, while Iznos1 and Iznos2 are also read
    // as stored.
    QString s = "SELECT V.ID, V.Iznos1, V.Iznos2, coalesce(V.Iznos1, 0) + coalesce(V.Iznos2, 0) AS Zbroj,"
                " coalesce(V.Iks, 0) AS Iks, V.PosrednikID, V.PrijavaID,"
                " V.DatumPrijave, V.StatusPrijave, V.PrijavaIDIks, V.DatumPrijaveIks, V.StatusPrijaveIks";
    QString j = " FROM " + k + "Veze V";
    // Both passes build the same columns and joins, with the side number in every alias, so
    // callers pick a side by appending "1" or "2" to a field name, as in Datum1 or OIB2. A new
    // column has to follow that naming.
    for (const QString n : {"1", "2"}) {
        s += ", S" + n + ".Opis AS Opis" + n + ", S" + n + ".PoslovniPartnerID AS Partner" + n + ", IRA" + n +
             ".BrojIzlaznogRacuna AS Racun" + n + ", IRA" + n + ".DatumDokumenta AS DatumRacuna" + n + ", Z" +
             n + ".Broj AS Broj" + n + ", Z" + n + ".Datum AS Datum" + n + ", D" + n + ".Naziv AS Dokument" +
             n + ", ODK" + n + ".Naziv AS Opis" + n + "Dokumenta, coalesce(PK" + n +
             ".eIzvjestavanje, 0) AS Prijavljuje" + n + ", coalesce(eRn" + n + ".Invoice, 0) AS Racun" + n +
             "Vrsta, coalesce(eRn" + n + ".CreditNote, 0) AS Odobrenje" + n + ", PP" + n +
             ".PorezniBroj AS OIB" + n;
        // Left joins keep the link's row even when a side has no VAT-book row, voucher or partner;
        // the fields of that side are then null, or 0 where coalesce is used.
        j += " LEFT JOIN " + k + "Stavke S" + n + " ON S" + n + ".ID = V.Stavka" + n + "ID LEFT JOIN " + k +
             "IRA IRA" + n + " ON IRA" + n + ".StavkaID = S" + n + ".ID LEFT JOIN " + k + "Zaglavlja Z" + n +
             " ON Z" + n + ".ID = S" + n + ".ZaglavljeID LEFT JOIN " + k + "DokumentiKnjizenja D" + n +
             " ON D" + n + ".ID = Z" + n + ".DokumentKnjizenjaID LEFT JOIN OpisiDokumenataKnjizenja ODK" + n +
             " ON ODK" + n + ".ID = D" + n + ".OpisDokumentaKnjizenjaID LEFT JOIN PorezneKnjige PK" + n +
             " ON PK" + n + ".ID = IRA" + n + ".KnjigaID LEFT JOIN eRacunVrsteDokumenata eRn" + n +
             " ON eRn" + n + ".Oznaka = coalesce(IRA" + n +
             ".eVrstaDokumenta, '380') LEFT JOIN PoslovniPartneri PP" + n + " ON PP" + n + ".ID = S" + n +
             ".PoslovniPartnerID";
    }
    return s + j;
}

double iznos(ado::TField& f) {
    return f.IsNull() ? 0.0 : f.AsFloat();
}

// Two decimals as SQL number text, rounded as the payment's report rounds its amount (a half
// cent away from zero also where the binary value lies just below it, 1,005 as 1,01), so that
// the withdrawal carries the amount that was reported.
QString dvijeDecimale(double x) {
    // QString::number writes a decimal point whatever the locale, as the numeric casts of the
    // insert require: 12.5 becomes "12.50".
    return QString::number(static_cast<double>(rtl::RoundTo(2, x)), 'f', 2);
}

// The condition is SQL text written by the two callers in this document and holds only the
// placeholder :K; the key itself is bound. With samoJedna set, nothing is written unless exactly
// one link matches.
void provjeriPrijave(ado::TADOConnection& veza, const QString& ro, const QString& knjiga,
                     const QString& uvjet, const QString& kljuc, bool samoJedna) {
    provjeriKnjigu(knjiga);
    ado::TADOQuery q;
    q.SetConnection(&veza);
    // The links stay locked until the caller removes them: a payment another workstation is
    // reporting right now holds its link until the answer is written, and is read here reported.
    q.SQL.SetText("SELECT ID, coalesce(Iks, 0) AS Iks, coalesce(StatusPrijave, '') AS StatusPrijave,"
                  " coalesce(StatusPrijaveIks, '') AS StatusPrijaveIks FROM " +
                  knjiga + "Veze WHERE " + uvjet + " FOR UPDATE");
    q.Parameters.ParamByName("K").SetValue(kljuc);
    q.Open();
    if (samoJedna && q.RecordCount() != 1)
        return;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString id = q.FieldByName("ID").AsString();
        const bool iks = q.FieldByName("Iks").AsInteger() == 1;
        // The two tracks are tested independently, so a link reported on both gives two
        // unlinkings.
        if (q.FieldByName("StatusPrijave").AsString() == kPrijavljen)
            ZapisiOdvezuPrijavljeneVeze(veza, ro, knjiga, id, iks, false);
        if (q.FieldByName("StatusPrijaveIks").AsString() == kPrijavljen)
            ZapisiOdvezuPrijavljeneVeze(veza, ro, knjiga, id, iks, true);
    }
}

} // namespace

void ProvjeriPrijavuVezaStavki(ado::TADOConnection& veza, const QString& ro, const QString& knjiga,
                               const QString& stavkaID) {
    provjeriPrijave(veza, ro, knjiga, "Stavka1ID = :K OR Stavka2ID = :K", stavkaID, false);
}

void ProvjeriPrijavuStavke(ado::TADOConnection& veza, const QString& ro, const QString& knjiga,
                           const QString& vezaID) {
    provjeriPrijave(veza, ro, knjiga, "ID = :K", vezaID, true);
}

// Two cases set the fields of the unlinking. For an iks link the invoice side is the one whose tax
// book reports, and there may be none; otherwise the track decides it, the first being side 1 and
// the second side 2. The amount's sign then follows from the document kind on that side.
void ZapisiOdvezuPrijavljeneVeze(ado::TADOConnection& veza, const QString& ro, const QString& knjiga,
                                 const QString& vezaID, bool iks, bool drugiTrag) {
    provjeriKnjigu(knjiga);
    ado::TADOQuery q;
    q.SetConnection(&veza);
    q.SQL.SetText(sqlVeze(knjiga) + " WHERE V.ID = :ID");
    q.Parameters.ParamByName("ID").SetValue(vezaID);
    q.Open();
    if (q.RecordCount() != 1)
        return;
    const auto f = [&q](const QString& ime) -> ado::TField& { return q.FieldByName(ime); };
    const bool obrtnici = knjiga == QLatin1String("Obrtnici");
    // Summed exactly in SQL, as the report sums it: two large amounts of opposite signs added as
    // binary values could land below a half cent the report rounds up.
    const double zbroj = iznos(f("Zbroj"));
    // The invoice side: 1 or 2 (0: none reports), and the track whose report is cancelled.
    int strana = 0;
    // Suffix of the report columns to copy: empty reads PrijavaID and StatusPrijave, "Iks" reads
    // PrijavaIDIks and StatusPrijaveIks.
    QString trag;
    double naplaceno = 0;
    QVariant datumNaplate;
    QString nacin = QStringLiteral("T");
    QString partner = f("OIB1").AsString();
    if (iks) {
        // Side 1 wins when the tax books of both sides report. With 0 there is no invoice side,
        // and its number, issue date, payment date and partner stay empty.
        strana = f("Prijavljuje1").AsInteger() == 1 ? 1 : f("Prijavljuje2").AsInteger() == 1 ? 2 : 0;
        const QString s = QString::number(strana);
        // The payment date is taken from the voucher opposite the invoice: an invoice on side 1
        // was settled by the voucher of side 2.
        if (strana == 1)
            datumNaplate = f("Datum2").Value();
        else if (strana == 2)
            datumNaplate = f("Datum1").Value();
        // The test for side 0 must come first, because the query has no field named Racun0Vrsta. A
        // kind marked only as a credit note turns the sign, so a sum of -125 is written as 125.00;
        // an invoice keeps its sum.
        naplaceno =
            strana != 0 && f("Racun" + s + "Vrsta").AsInteger() != 1 && f("Odobrenje" + s).AsInteger() == 1
                ? -zbroj
                : zbroj;
        // One document described as "BI" on either side is enough to keep "T"; "O" needs both
        // sides to be something else.
        if (f("Opis1Dokumenta").AsString() != QLatin1String("BI") &&
            f("Opis2Dokumenta").AsString() != QLatin1String("BI"))
            nacin = QStringLiteral("O");
        partner = strana == 0 ? QString() : f("OIB" + s).AsString();
    } else {
        strana = drugiTrag ? 2 : 1;
        const QString s = QString::number(strana);
        // The sign of the sum picks the voucher that dates the payment; a sum of zero takes side
        // 1.
        datumNaplate = zbroj >= 0 ? f("Datum1").Value() : f("Datum2").Value();
        // The invoice flag wins when a kind carries both flags. On side 1 a sum of -125 becomes
        // 125 for an invoice and stays -125 for a credit note; on side 2 the signs are the other
        // way round.
        const bool racun = f("Racun" + s + "Vrsta").AsInteger() == 1;
        const bool odobrenje = f("Odobrenje" + s).AsInteger() == 1;
        // Side 1 is the invoice of a payment, side 2 of a refund.
        if (strana == 1)
            naplaceno = !racun && odobrenje ? zbroj : -zbroj;
        else
            naplaceno = !racun && odobrenje ? -zbroj : zbroj;
        trag = drugiTrag ? QStringLiteral("Iks") : QString();
    }
    const QString s = QString::number(strana);
    // The Obrtnici ledger gives the item's description as the document number, the other two the
    // invoice number from the VAT book. Side 0 is tested first because no field ends in 0.
    const QVariant brojDokumenta = strana == 0 ? QVariant()
                                   : obrtnici  ? f("Opis" + s).Value()
                                               : f("Racun" + s).Value();
    const QVariant datumIzdavanja = strana == 0 ? QVariant() : f("DatumRacuna" + s).Value();
    const QString oibIzdavatelja =
        JednaVrijednost(veza, "SELECT PorezniBroj FROM RadneOrganizacije WHERE ID = :RO", {{"RO", ro}})
            .toString();
    // Drops the time of day and passes null on as null, so a missing date is stored as NULL.
    const auto datum = [](const QVariant& v) {
        return v.isNull() ? QVariant() : QVariant(v.toDateTime().date());
    };
    // Iznos1 and Iznos2 keep the signs they have on the link; only NaplaceniIznos carries the sign
    // worked out above. Amounts travel as text and are cast to numeric, so they reach the table
    // with exactly two decimals.
    Izvrsi(veza,
           "INSERT INTO " + knjiga +
               "Odveze (BrojDokumenta, DatumIzdavanja, OibIzdavatelja, OibPrimatelja, DatumNaplate,"
               " NaplaceniIznos, NacinPlacanja, NazivDokumenta1, BrojDokumenta1, DatumDokumenta1, "
               "NazivDokumenta2,"
               " BrojDokumenta2, DatumDokumenta2, Iznos1, Iznos2, Iks, PosrednikID, PrijavaID, DatumPrijave,"
               " StatusPrijave) VALUES (:BrojDokumenta, CAST(:DatumIzdavanja AS date), :OibIzdavatelja,"
               " :OibPrimatelja, CAST(:DatumNaplate AS date), CAST(:Naplaceno AS numeric), :Nacin, :Naziv1,"
               " CAST(:Broj1 AS integer), CAST(:Datum1 AS date), :Naziv2, CAST(:Broj2 AS integer),"
               " CAST(:Datum2 AS date), CAST(:Iznos1 AS numeric), CAST(:Iznos2 AS numeric), :Iks,"
               " CAST(:Posrednik AS uuid), :PrijavaID, CAST(:DatumPrijave AS date), :StatusPrijave)",
           {{"BrojDokumenta", brojDokumenta},
            {"DatumIzdavanja", datum(datumIzdavanja)},
            {"OibIzdavatelja", oibIzdavatelja},
            {"OibPrimatelja", partner},
            {"DatumNaplate", datum(datumNaplate)},
            {"Naplaceno", dvijeDecimale(naplaceno)},
            {"Nacin", nacin},
            {"Naziv1", f("Dokument1").Value()},
            {"Broj1", f("Broj1").Value()},
            {"Datum1", datum(f("Datum1").Value())},
            {"Naziv2", f("Dokument2").Value()},
            {"Broj2", f("Broj2").Value()},
            {"Datum2", datum(f("Datum2").Value())},
            {"Iznos1", dvijeDecimale(iznos(f("Iznos1")))},
            {"Iznos2", dvijeDecimale(iznos(f("Iznos2")))},
            {"Iks", f("Iks").AsInteger() == 1 ? 1 : 0},
            {"Posrednik", f("PosrednikID").Value()},
            {"PrijavaID", f("PrijavaID" + trag).Value()},
            {"DatumPrijave", datum(f("DatumPrijave" + trag).Value())},
            {"StatusPrijave", f("StatusPrijave" + trag).Value()}});
}

} // namespace fiskalmodul
