#pragma once

// The matrix-printer texts of production planning: the orders of a day, the summary work order,
// the raw-material issue preparation, the issue notes by delivery plan and the dispatch notes with
// the general orders' quantities beside them. Each routine reads with one statement per document
// or note and writes its lines (ESC/P codes in the text) through `pisi`; the print windows hand
// them to the report writer in text mode.

#include <QDate>
#include <QString>
#include <functional>

namespace ado {
class TADOConnection;
}

namespace goods::planiranje {

// A line of a text report; without a line end for the document's last form feed.
using Pisac = std::function<void(const QString& tekst, bool noviRed)>;

// The report's company and unit, read once.
struct Zaglavlje {
    QString naziv, posta, mjesto, adresa, pjOznaka, pjNaziv;
};
Zaglavlje DohvatiZaglavlje(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                           const QString& poslovnaJedinicaID);

// Every order of a kind and date (of one unit, or all when empty), one order per sheet; the
// number of orders printed.
int IspisiNarudzbenice(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                       const QString& poslovnaJedinicaID, const QString& dokumentID,
                       const QString& nazivDokumenta, const QDate& datum, const Pisac& pisi);
// "RADNI NALOG za": the ordered products of the date range summed by shift; false when empty.
bool IspisiRadniNalog(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                      const QString& poslovnaJedinicaID, const QDate& od, const QDate& doDatuma,
                      const Pisac& pisi);
// "IZDATNICA za": the raw material of the day's orders by the bills in force, for all shifts and
// (poSmjenama) for each work period.
void IspisiPripremuIzdatnice(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                             const QString& poslovnaJedinicaID, const QDate& datum, bool sumarna,
                             bool poSmjenama, const Pisac& pisi);
// "SUMARNA IZDATNICA za": the day's ordered products by delivery period (cross-tabulated, per
// work place and shift as asked) and one note per delivery period.
struct IzdatniceDostave {
    bool poSmjenama = false, poDostavi = true, poRadnimMjestima = false, poRadnimMjestimaISmjenama = true;
};
void IspisiIzdatnicePoPlanuDostave(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                                   const QString& poslovnaJedinicaID, const QDate& datum,
                                   const IzdatniceDostave& i, const Pisac& pisi,
                                   const std::function<void(const QString&)>& obavijest);
// The dispatch notes of a kind and date in delivery order, each with the ordered quantities of
// the customer's general orders of its run and day (dan: 0 Monday ... 9 "Ostalo", -1 none).
struct IzborDostavnica {
    QString radnaOrganizacijaID, dokumentID, nazivDokumenta, poslovnaJedinicaID, periodDostaveID,
        poslovniPartnerID;
    QDate datum;
    int odBroja = 0, doBroja = 0; // 0: every number
    int dan = -1;
};
int IspisiDostavnice(ado::TADOConnection& conn, const IzborDostavnica& izbor, const Pisac& pisi);

} // namespace goods::planiranje
