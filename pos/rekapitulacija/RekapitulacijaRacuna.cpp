/*
 * Loads the receipts of one till with their items, turns them into display lines and adds up what
 * is marked. Receipts and items come from two queries that share one condition and are joined in
 * memory by header ID. The marks on the loaded objects then drive IzracunajUkupno, which reads
 * nothing from the database. A separate function turns a period button into a pair of dates.
 */
#include "pos/rekapitulacija/RekapitulacijaRacuna.h"

#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/prodaja/SqlVrijednosti.h"
#include "shell/CommonSql.h"

#include <QHash>

namespace pos::rekapitulacija {

namespace {
// Writes up to four decimals without trailing zeros and with a decimal comma: 2.5000 becomes 2,5
// and 10.0000 becomes 10. The loop ends once the point is cut off, so zeros of the whole part
// stay.
QString obicanIznos(rtl::Currency c) {
    QString s = QString::number(c.toDouble(), 'f', 4);
    while (s.contains('.') && (s.endsWith('0') || s.endsWith('.')))
        s.chop(1);
    return s.replace('.', ',');
}
} // namespace

QString StavkaRekapitulacije::tekst() const {
    return RobaNaziv + " | " + obicanIznos(IzlaznaKolicina) + " | " + obicanIznos(IzlazniIznos) + "€ ";
}

QString RacunRekapitulacije::tekst() const {
    return Broj + " | " + FisDatumVrijemeIzdavanja + " | " + obicanIznos(FisIznosUkupno) + "€ ";
}

// Marking a receipt overwrites the marks of its items; an item can still be marked differently
// afterwards, which is what makes the two totals differ.
void RacunRekapitulacije::oznaci(bool da) {
    oznacen = da;
    for (StavkaRekapitulacije& s : stavke)
        s.oznacena = da;
}

QList<RacunRekapitulacije> DohvatiRacuneRekapitulacije(ado::TADOConnection& conn,
                                                       const UvjetiRekapitulacije& u) {
    // Both queries use this condition, so each must give the header table the alias z. Receipts
    // without a number are left out.
    QString w = " WHERE z.RadnaOrganizacijaID = " + prodaja::KljucIliNull(u.RadnaOrganizacijaID) +
                " AND z.PoslovnaJedinicaID = " + prodaja::KljucIliNull(u.PoslovnaJedinicaID) +
                " AND z.DokumentFakturiranjaID = " + prodaja::KljucIliNull(u.DokumentFakturiranjaID) +
                " AND z.PosBlagajnaBlagajnaID = " + prodaja::KljucIliNull(u.BlagajnaID) +
                " AND COALESCE(CAST(z.Broj AS text), '') <> ''";
    // The period applies only when both dates are valid and in order; otherwise receipts of all
    // dates are returned. The upper bound is the day after, exclusive, so the whole last day
    // counts whatever its time part.
    if (u.OdDatuma.isValid() && u.DoDatuma.isValid() && u.OdDatuma <= u.DoDatuma)
        w += " AND z.Datum >= " + shell::SQLDatum(u.OdDatuma, true) + " AND z.Datum < " +
             shell::SQLDatum(u.DoDatuma.addDays(1), true);
    if (!u.PoslovniPartnerID.isEmpty())
        w += " AND z.PoslovniPartnerID = " + prodaja::KljucIliNull(u.PoslovniPartnerID);
    QList<RacunRekapitulacije> racuni;
    QHash<QString, int> indeks;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        "SELECT z.ID, z.Broj, z.FisDatumVrijemeIzdavanja, z.FisIznosUkupno FROM POSBlagajnaZaglavlja z" + w +
        " ORDER BY z.Datum, z.Broj");
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        RacunRekapitulacije r;
        r.ID = q.FieldByName("ID").AsString();
        r.Broj = q.FieldByName("Broj").AsString();
        const ado::TField& fis = q.FieldByName("FisDatumVrijemeIzdavanja");
        r.FisDatumVrijemeIzdavanja =
            fis.IsNull() ? QString() : fis.AsDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        r.FisIznosUkupno = q.FieldByName("FisIznosUkupno").IsNull()
                               ? rtl::Currency()
                               : q.FieldByName("FisIznosUkupno").AsCurrency();
        // The map keeps the position in the list, not a pointer, because appending may move the
        // elements. The size is read before the append, so it is the index of the new receipt.
        indeks.insert(r.ID, static_cast<int>(racuni.size()));
        racuni.append(r);
    }
    ado::TADOQuery s;
    s.SetConnection(&conn);
    s.SQL.SetText(
        "SELECT s.ZaglavljeID, s.RedniBroj, s.RobaNaziv, s.IzlaznaKolicina, s.IzlaznaCijena, s.IzlazniIznos "
        "FROM POSBlagajnaStavke s JOIN POSBlagajnaZaglavlja z ON z.ID = s.ZaglavljeID" +
        w + " ORDER BY s.ZaglavljeID, s.RedniBroj");
    s.Open();
    const auto iznos = [&](const char* p) {
        const ado::TField& f = s.FieldByName(QString::fromLatin1(p));
        return f.IsNull() ? rtl::Currency() : f.AsCurrency();
    };
    for (s.First(); !s.Eof(); s.Next()) {
        const auto it = indeks.constFind(s.FieldByName("ZaglavljeID").AsString());
        // An item whose header was not in the first result, for example one added between the two
        // queries, is skipped.
        if (it == indeks.constEnd())
            continue;
        StavkaRekapitulacije st;
        st.RedniBroj = s.FieldByName("RedniBroj").AsString();
        st.RobaNaziv = s.FieldByName("RobaNaziv").AsString();
        st.IzlaznaKolicina = iznos("IzlaznaKolicina");
        st.IzlaznaCijena = iznos("IzlaznaCijena");
        st.IzlazniIznos = iznos("IzlazniIznos");
        racuni[*it].stavke.append(st);
    }
    return racuni;
}

// Both totals add item amounts, not the receipt's own total. With items of 6.60 and 2.20 on a
// marked receipt and only the first marked, they are 8.80 and 6.60, and the difference is 2.20.
// Rounding follows the summing, so the difference matches the totals shown.
UkupnoRekapitulacije IzracunajUkupno(const QList<RacunRekapitulacije>& racuni) {
    UkupnoRekapitulacije u;
    for (const RacunRekapitulacije& r : racuni)
        for (const StavkaRekapitulacije& s : r.stavke) {
            if (r.oznacen)
                u.racuni += s.IzlazniIznos;
            if (s.oznacena)
                u.stavke += s.IzlazniIznos;
        }
    u.racuni = u.racuni.roundedTo(2);
    u.stavke = u.stavke.roundedTo(2);
    u.razlika = u.racuni - u.stavke;
    return u;
}

// Sets both dates for a known button letter and returns false for any other, leaving them
// untouched. For 9.4.2026, P gives 1.1.2025 to 9.4.2025, while T gives the whole of 2026 and M the
// whole of April.
bool DatumiGumbaRekapitulacije(QChar gumb, const QDate& danas, QDate& od, QDate& doDatuma) {
    switch (gumb.toLatin1()) {
    case 'D':
        od = doDatuma = danas;
        return true;
    case 'J':
        od = doDatuma = danas.addDays(-1);
        return true;
    case 'T':
        od = QDate(danas.year(), 1, 1);
        doDatuma = QDate(danas.year(), 12, 31);
        return true;
    case 'P':
        od = QDate(danas.year() - 1, 1, 1);
        // On 29 February last year's day is the 28th.
        doDatuma = QDate(danas.year() - 1, danas.month(),
                         std::min(danas.day(), QDate(danas.year() - 1, danas.month(), 1).daysInMonth()));
        return true;
    case 'M':
        od = QDate(danas.year(), danas.month(), 1);
        doDatuma = QDate(danas.year(), danas.month(), danas.daysInMonth());
        return true;
    default:
        return false;
    }
}

} // namespace pos::rekapitulacija
