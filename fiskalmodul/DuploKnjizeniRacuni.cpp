/*
 * Finds invoices booked more than once in a ledger's incoming or outgoing book and shows their
 * bookings in a grid. One query groups bookings by entity, partner, year and invoice number and
 * keeps groups with more than one; a second wraps it to fetch the single bookings behind each
 * group. The reader runs the wrapped query, turns rows into records and counts groups as they
 * change, which works only because the query sorts by group. The display function drives a
 * progress indicator from that count and opens the dialog only if something was found.
 */
#include "fiskalmodul/DuploKnjizeniRacuni.h"

#include "framework/Cursor.h"
#include "framework/Poruke.h"
#include "framework/TfrmPorukaDaNeGrid.h"
#include "framework/TfrmProgress.h"
#include "platform/ado/TADOQuery.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <memory>
#include <stdexcept>

namespace fiskalmodul {

namespace {

// The ledger and book words name tables: only the known ones are taken.
void provjeriRijeci(const QString& knjiga, const QString& vrsta) {
    // The comparison is case sensitive, and an unknown word throws before any SQL is built. Both
    // words are concatenated into table names, where a bound parameter can't be used, so this
    // check must run first.
    if (!QStringList{"Financijsko", "Neprofitno", "Obrtnici"}.contains(knjiga) ||
        !QStringList{"URA", "IRA"}.contains(vrsta))
        throw std::invalid_argument(("Nepoznata knjiga: " + knjiga + " " + vrsta).toStdString());
}

// Picks the column holding the invoice number: the item description for "Obrtnici", otherwise a
// column of the book table that differs between IRA and URA. Any word other than IRA falls to the
// URA column, so the words must be checked beforehand.
QString brojRacuna(const QString& knjiga, const QString& vrsta) {
    if (knjiga == QLatin1String("Obrtnici"))
        return QStringLiteral("S.Opis");
    return vrsta == QLatin1String("IRA") ? QStringLiteral("B.BrojIzlaznogRacuna")
                                         : QStringLiteral("B.BrojUlaznogRacuna");
}

} // namespace

// Builds the grouping query; table names come from joining the words, so "Financijsko" and "URA"
// read FinancijskoZaglavlja, FinancijskoStavke and FinancijskoURA. The conditions on the joined
// tables drop headers without a matching book row, despite the LEFT JOINs. An invoice booked twice
// for one partner in 2023 yields one row with DuplicateCount 2; one booked once is removed by
// HAVING. Both ends of the date range are included.
QString SQLDuploKnjizeniRacuni(const QString& knjiga, const QString& vrsta) {
    provjeriRijeci(knjiga, vrsta);
    const QString broj = brojRacuna(knjiga, vrsta);
    return "SELECT Z.RadnaOrganizacijaID AS ROID, Z.PoslovniPartnerID AS PPID, year(B.DatumDokumenta) AS "
           "Godina, " +
           broj + " AS BrojRacuna, count(*) AS DuplicateCount FROM " + knjiga + "Zaglavlja Z LEFT JOIN " +
           knjiga + "Stavke S ON S.ZaglavljeID = Z.ID LEFT JOIN " + knjiga + vrsta +
           " B ON B.StavkaID = S.ID LEFT JOIN PorezneKnjige PK ON PK.ID = B.KnjigaID"
           " LEFT JOIN OpisiPoreznihKnjiga OPK ON OPK.ID = PK.OpisPorezneKnjigeID"
           " WHERE year(B.DatumDokumenta) IS NOT NULL AND " +
           broj +
           " IS NOT NULL AND Z.Datum >= CAST(:Od AS date) AND Z.Datum <= CAST(:Do AS date)"
           " AND Z.RadnaOrganizacijaID = :RO AND OPK.Naziv = '" +
           vrsta +
           "' AND coalesce(PK.NeUlaziUPDVObrazac, 0) = 0"
           " GROUP BY Z.RadnaOrganizacijaID, Z.PoslovniPartnerID, year(B.DatumDokumenta), " +
           broj + " HAVING count(*) > 1";
}

// Joins the bookings back to their groups, so a group with DuplicateCount 2 returns as two rows.
// The words are checked inside the first call, which therefore has to stay ahead of the other
// uses. The entity is limited through G.ROID, while the date range is repeated outside so that
// bookings beyond the period don't appear.
QString SQLStavkeDuploKnjizenihRacuna(const QString& knjiga, const QString& vrsta) {
    const QString grupe = SQLDuploKnjizeniRacuni(knjiga, vrsta);
    const QString broj = brojRacuna(knjiga, vrsta);
    const QString iznos =
        vrsta == QLatin1String("IRA") ? QStringLiteral("B.UkupanIznos") : QStringLiteral("B.UkupniIznos");
    return "SELECT Z.Datum AS DatumKnjizenja, Z.Broj AS BrojDokumenta, D.Naziv AS Dokument, PP.Naziv1 AS"
           " PoslovniPartner, " +
           broj + " AS BrojRacuna, " + iznos + " AS Iznos, G.Godina, G.BrojRacuna AS GrupaBroj FROM " +
           knjiga + vrsta + " B LEFT JOIN " + knjiga + "Stavke S ON S.ID = B.StavkaID LEFT JOIN " + knjiga +
           "Zaglavlja Z ON Z.ID = S.ZaglavljeID LEFT JOIN " + knjiga +
           "DokumentiKnjizenja D ON D.ID = Z.DokumentKnjizenjaID"
           " LEFT JOIN PoslovniPartneri PP ON PP.ID = Z.PoslovniPartnerID JOIN (" +
           grupe + ") G ON " + broj +
           " = G.BrojRacuna AND year(B.DatumDokumenta) = G.Godina AND Z.PoslovniPartnerID = G.PPID"
           " AND Z.RadnaOrganizacijaID = G.ROID WHERE Z.Datum >= CAST(:Od AS date) AND Z.Datum <= CAST(:Do "
           "AS date)"
           " ORDER BY G.Godina DESC, G.BrojRacuna, Z.Datum, Z.Broj";
}

// Returns the bookings and the number of groups. naGrupi may be empty; otherwise it is called once
// at the start of each group with the running count.
DuploKnjizeni DohvatiDuploKnjizeneRacune(ado::TADOConnection& veza, const QString& knjiga,
                                         const QString& vrsta, const QString& ro, const QDate& od,
                                         const QDate& doDatuma, const std::function<void(int)>& naGrupi) {
    ado::TADOQuery q;
    q.SetConnection(&veza);
    q.SQL.SetText(SQLStavkeDuploKnjizenihRacuna(knjiga, vrsta));
    q.Parameters.ParamByName("RO").SetValue(ro);
    q.Parameters.ParamByName("Od").SetValue(od);
    q.Parameters.ParamByName("Do").SetValue(doDatuma);
    q.Open();
    DuploKnjizeni d;
    QString grupa;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString g = q.FieldByName("Godina").AsString() + "\n" + q.FieldByName("GrupaBroj").AsString();
        // Rows of one group arrive next to each other thanks to the ORDER BY, so a changed key
        // means a new group. The key always contains a line break and never equals the initial
        // empty string, so the first row starts group 1.
        if (g != grupa) {
            grupa = g;
            ++d.grupa;
            if (naGrupi)
                naGrupi(d.grupa);
        }
        framework::recDuploKnjizeniRacun r;
        r.Dokument = q.FieldByName("Dokument").AsString();
        r.BrojDokumenta = q.FieldByName("BrojDokumenta").AsInteger();
        r.DatumKnjizenja = q.FieldByName("DatumKnjizenja").AsDateTime();
        r.PoslPartner = q.FieldByName("PoslovniPartner").AsString();
        r.BrojRacuna = q.FieldByName("BrojRacuna").AsString();
        // A missing amount is shown as 0.
        r.Iznos = q.FieldByName("Iznos").IsNull() ? 0 : q.FieldByName("Iznos").AsFloat();
        d.retci.push_back(r);
    }
    return d;
}

// Reads first and shows afterwards: the inner block ends the wait state before the modal dialog
// opens, and an exception from the reading passes through the same cleanup.
void PrikaziDuploKnjizeneRacune(ado::TADOConnection& veza, const QString& knjiga, const QString& vrsta,
                                const QString& ro, const QDate& od, const QDate& doDatuma) {
    DuploKnjizeni d;
    {
        // The circular busy window and the wait cursor while the bookings are read; both go
        // on every path.
        struct Cekanje {
            Cekanje() { framework::HourglassCursor(); }
            ~Cekanje() { framework::NormalCursor(); }
        } cekanje;
        // Declared after the cursor guard, so it is destroyed first and the normal cursor returns
        // last.
        auto napredak = std::make_unique<framework::TfrmProgressKruzni>();
        napredak->setWindowTitle(knjiga + QString::fromUtf8(" računi"));
        napredak->labPoruka->setText(QStringLiteral("Dohvat podataka u tijeku..."));
        if (QScreen* ekran = QApplication::primaryScreen())
            napredak->move(ekran->availableGeometry().center() - napredak->rect().center());
        // 1, 2, ... 10, 1, ... once per invoice.
        d = DohvatiDuploKnjizeneRacune(veza, knjiga, vrsta, ro, od, doDatuma,
                                       [&](int n) { napredak->Indikator->setPosition((n - 1) % 10 + 1); });
    }
    // Without duplicates the user sees no message at all.
    if (d.grupa == 0)
        return;
    framework::TfrmPorukaDaNeGrid dlg;
    dlg.setWindowTitle(QString::fromUtf8("DUPLO KNJIŽENI RAČUNI"));
    QFont f = dlg.labNaslov->font();
    f.setPointSize(14);
    dlg.labNaslov->setFont(f);
    dlg.labNaslov->setFixedHeight(24);
    dlg.labNaslov->setText(QString::fromUtf8("Postoji ") + QString::number(d.grupa) +
                           QString::fromUtf8(" duplo knjiženih računa."));
    dlg.labPoruka->setText(QString());
    // The dialog only informs here, so the yes and no buttons are hidden and just the close button
    // remains.
    dlg.btnDa->setVisible(false);
    dlg.btnNe->setVisible(false);
    dlg.btnZatvori->setVisible(true);
    dlg.fokusNaPotvrdi = false;
    dlg.kojiGrid = QStringLiteral("DuploKnjizeniRacuni");
    // The heading counts invoices while the grid lists bookings: one invoice booked three times
    // reads as 1 above three rows.
    dlg.arrZaGridDuploKnjizeniRacuni = d.retci;
    framework::ShowModal(dlg);
}

} // namespace fiskalmodul
