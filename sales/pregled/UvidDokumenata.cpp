/*
 * Composes the list statement of the overview together with its bound values, and proposes the end
 * date of its period. The statement grows in a fixed order: columns and joins, the optional link
 * table, the conditions, the sort order. Each filter value travels as a named parameter, so text
 * and values have to be extended together.
 */
#include "sales/pregled/UvidDokumenata.h"

#include "documents/PravilaZaglavljaProdaje.h"

namespace sales::pregled {

UpitUvida SQLUvida(const FilterUvida& f) {
    UpitUvida u;
    // A named kind with this flag has its invoices looked up in FakturiranjeRacuniOtpremnice,
    // other choices in FakturiranjeVeze.
    const bool otpremnice = !f.dokumentNaziv.isEmpty() && f.dokumentNeKontrolira;
    u.sql = QStringLiteral(
        "SELECT z.*, d.Naziv AS Dokument, d.Naziv AS FDNaziv, d.Izlazni AS DokumentIzlazni, d.Ulazni AS "
        "DokumentUlazni, k.Naziv AS Klasa, pj.Oznaka AS PoslovnaJedinica, d.FiskalnaOznakaBlagajne, s.Oznaka "
        "AS "
        "StatusKnjizenja, p.Naziv1 AS PoslovniPartnerNaziv, pk.OrganizacijskaJedinica AS "
        "PoslovniPartnerKontakt, "
        "e.Oznaka AS eStatus, pj.Oznaka AS PoslovnaJedinicaOznaka, p.NeSaljiERacune, ro.PorezniBroj "
        "FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
        "JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
        "JOIN PoslovniPartneri p ON p.ID = z.PoslovniPartnerID "
        "JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID "
        "LEFT JOIN StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID "
        "LEFT JOIN PoslovniPartneriKontakti pk ON pk.ID = z.PoslovniPartnerKontaktID "
        "LEFT JOIN eStatusi e ON e.ID = z.eStatusiID "
        "LEFT JOIN RadneOrganizacije ro ON ro.ID = z.RadnaOrganizacijaID");
    // This join and the v.ID IS NULL condition below belong together: they keep the headers with
    // no link. As no linked row survives, several links of one header cannot repeat it in the
    // list.
    if (f.bezRacuna)
        u.sql += otpremnice
                     ? QStringLiteral(" LEFT JOIN FakturiranjeRacuniOtpremnice v ON v.OtpremnicaID = z.ID")
                     : QStringLiteral(" LEFT JOIN FakturiranjeVeze v ON v.NaTemeljuID = z.ID");
    QStringList uvjeti{QStringLiteral("z.RadnaOrganizacijaID = CAST(:ro AS uuid)")};
    u.vrijednosti << std::pair{QStringLiteral("ro"), documents::GuidParametar(f.radnaOrganizacijaID)};
    // Adds a condition and its value in one step, so no placeholder is left unbound.
    auto dodaj = [&](const QString& uvjet, const QString& ime, const QVariant& v) {
        uvjeti << uvjet;
        u.vrijednosti << std::pair{ime, v};
    };
    if (!f.poslovnaJedinicaID.isEmpty())
        dodaj(QStringLiteral("z.PoslovnaJedinicaID = CAST(:pj AS uuid)"), QStringLiteral("pj"),
              documents::GuidParametar(f.poslovnaJedinicaID));
    if (!f.poslovniPartnerID.isEmpty())
        dodaj(QStringLiteral("z.PoslovniPartnerID = CAST(:partner AS uuid)"), QStringLiteral("partner"),
              documents::GuidParametar(f.poslovniPartnerID));
    // Tests the flag and not the ID, so a single choice with an empty ID still narrows the list.
    if (f.jedanKontakt)
        dodaj(QStringLiteral("z.PoslovniPartnerKontaktID = CAST(:kontakt AS uuid)"),
              QStringLiteral("kontakt"), documents::GuidParametar(f.kontaktID));
    // For an end of 31 March the bound is "before 1 April 00:00", which takes in a document of 31
    // March 17:45.
    if (f.period) {
        dodaj(QStringLiteral("z.Datum >= CAST(:od AS timestamp)"), QStringLiteral("od"),
              QDateTime(f.odDatuma, QTime(0, 0)));
        // Both ends inclusive: the whole last day.
        dodaj(QStringLiteral("z.Datum < CAST(:do AS timestamp)"), QStringLiteral("do"),
              QDateTime(f.doDatuma.addDays(1), QTime(0, 0)));
    }
    if (f.bezRacuna)
        uvjeti << QStringLiteral("k.Naziv <> 'Računi' AND v.ID IS NULL");
    // Naming a kind replaces the k.Prodaja condition, so that kind need not belong to a sales
    // class.
    if (!f.dokumentNaziv.isEmpty())
        dodaj(QStringLiteral("d.Naziv = :dokument"), QStringLiteral("dokument"), f.dokumentNaziv);
    else
        uvjeti << QStringLiteral("k.Prodaja = 1");
    if (!f.statusID.isEmpty())
        dodaj(QStringLiteral("z.StatusKnjizenjaID = CAST(:status AS uuid)"), QStringLiteral("status"),
              documents::GuidParametar(f.statusID));
    if (!f.nacinDopremeID.isEmpty())
        dodaj(QStringLiteral("z.NacinDopremeID = CAST(:doprema AS uuid)"), QStringLiteral("doprema"),
              documents::GuidParametar(f.nacinDopremeID));
    u.sql += QStringLiteral(" WHERE ") + uvjeti.join(QStringLiteral(" AND "));
    switch (f.poredak) {
    case PoredakUvida::PoPoslovnomPartneru:
        u.sql += QStringLiteral(" ORDER BY p.Naziv1, z.Datum, pj.Naziv, d.Naziv, z.Broj");
        break;
    // PostgreSQL puts NULL first in a descending order; NULLS LAST moves headers without a
    // delivery date to the end.
    case PoredakUvida::PoDatumuIsporuke:
        // The delivery date of a header is its DatumDopreme.
        u.sql +=
            QStringLiteral(" ORDER BY CAST(z.DatumDopreme AS date) DESC NULLS LAST, z.Datum DESC, p.Naziv1, "
                           "z.Broj DESC");
        break;
    // The year leads, so number 90 of 2024 comes before number 1 of 2025.
    case PoredakUvida::PoInternomBroju:
        u.sql += QStringLiteral(" ORDER BY year(z.Datum), z.Broj");
        break;
    }
    return u;
}

// Both ends count as inside. With a period of 2024, 15 January 2025 gives 31 December 2024, and so
// does a day before the period.
QDate DoDatumaUvida(const QDate& danas, const QDate& knjizenjeOd, const QDate& knjizenjeDo) {
    if (danas >= knjizenjeOd && danas <= knjizenjeDo)
        return danas;
    return knjizenjeDo;
}

} // namespace sales::pregled
