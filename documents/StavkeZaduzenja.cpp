/*
 * Builds a charge document from a sales document inside the same header and item tables. The
 * header copy comes first, because its new ID is what the item insert hangs its rows on. The item
 * insert then turns the source's outgoing quantities into incoming ones, values them from a price
 * list and reports the goods left without a purchase price. The column lists decide what a copied
 * header must not inherit.
 */
#include "documents/StavkeZaduzenja.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

namespace documents {

// A column added to the header table that must be unique or set afresh for each document belongs
// in this list, since KopirajZaglavljeZaduzenja always passes it on as excluded.
QStringList NekopiraniStupciZaglavlja() {
    return {QStringLiteral("ID"),           QStringLiteral("StatusKnjizenjaID"), QStringLiteral("InsertTime"),
            QStringLiteral("UpdateTime"),   QStringLiteral("InsertUser"),        QStringLiteral("UpdateUser"),
            QStringLiteral("InsertServer"), QStringLiteral("UpdateServer")};
}

QStringList NekopiraniStupciGeneriranog(bool zaduzenje) {
    QStringList s = NekopiraniStupciZaglavlja();
    s << QStringLiteral("PoslovniProcesID") << QStringLiteral("eRacunVrstaDokumentaID")
      << QStringLiteral("ElectronicID") << QStringLiteral("DravikElectronicID")
      << QStringLiteral("eStatusiID") << QStringLiteral("eRacunSentTime") << QStringLiteral("DatumIzdavanja")
      << QStringLiteral("FiskalniBroj") << QStringLiteral("Zakljucen")
      << QStringLiteral("FisZastitniKodIzdavatelja") << QStringLiteral("FisZastitniKodJeBezPotpisa")
      << QStringLiteral("FisOznakaNaknadneDostave") << QStringLiteral("FisOznakaParagonRacuna")
      << QStringLiteral("FisJIR") << QStringLiteral("FisIznosUkupno")
      << QStringLiteral("FisSpecificnaNamjena");
    // Only a charge document leaves this time out as well; for other generated documents the
    // column is not in the list and so stays open to copying.
    if (zaduzenje)
        s << QStringLiteral("FisDatumVrijemeIzdavanja");
    return s;
}

// The caller's own column values come in postavi, which is taken by value, so the three
// incoming-document entries appended below do not reach the caller's list. The source is read
// first for its number and date, and the row copy follows.
QString KopirajZaglavljeZaduzenja(ado::TADOConnection& conn, const QString& izvorID, Vrijednosti postavi,
                                  const QString& ulazniDokumentID, const QStringList& dodatnoIzuzeti) {
    ado::TADOQuery q(nullptr, QStringLiteral("qIzvor"));
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT Broj, Datum FROM FakturiranjeZaglavlja WHERE ID = CAST(:id AS uuid)"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(GuidParametar(izvorID));
    q.Open();
    // Stops before anything is inserted when the source was deleted in the meantime.
    if (q.IsEmpty())
        throw std::runtime_error("The source document no longer exists");
    // The number is stored as text on the new header; a null number stays null instead of turning
    // into an empty text.
    const QVariant broj = q.FieldByName(QStringLiteral("Broj")).Value();
    postavi << std::pair{QStringLiteral("UlazniDokumentID"), GuidParametar(ulazniDokumentID)}
            << std::pair{QStringLiteral("UlazniDokumentBroj"),
                         broj.isNull() ? QVariant() : QVariant(broj.toString())}
            << std::pair{QStringLiteral("UlazniDokumentDatum"),
                         q.FieldByName(QStringLiteral("Datum")).Value()};
    // The caller can only add to the excluded columns; the basic ones cannot be taken off the
    // list.
    return KopirajRed(conn, QStringLiteral("FakturiranjeZaglavlja"), izvorID,
                      NekopiraniStupciZaglavlja() + dodatnoIzuzeti, postavi);
}

QStringList UmetniStavkeZaduzenjaIzCjenika(ado::TADOConnection& conn, const QString& noviID,
                                           const QString& izvorID, const QString& radnaOrganizacijaID,
                                           const QString& poslovnaJedinicaCjenika, const QString& valutaID,
                                           bool opisPrazan, bool kopirajOpis) {
    // q quantity, s amount with VAT, t VAT factor, pn return fee, p purchase price; b the net
    // selling amount, brought to 4 decimals.
    const QString opis = kopirajOpis && !opisPrazan ? QStringLiteral("s.Opis") : QStringLiteral("NULL");
    // The description is copied only with kopirajOpis set and opisPrazan not set. The left join
    // keeps items without a price list entry, with price 0; an empty unit matches price lists of
    // all units, and a null currency matches only a null one. A zero quantity leaves the unit
    // prices null instead of dividing by zero. Example: quantity 3, amount 100, VAT 25, no return
    // fee, purchase price 20. Net amount 100 / 1.25 = 80, net price 26.6667, purchase amount 60,
    // with VAT 75, margin 6.6667 a piece and 20 in total. A return fee of 5 would make the net
    // amount 95 / 1.25 = 76.
    Izvrsi(
        conn,
        QStringLiteral(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, LOTBroj, RobaNaziv, "
            "IzvornaStavkaID, "
            "Opis, UlaznaKolicina, ProdajniIznosSPDVom, ProdajnaCijenaSPDVom, PorezNaDodanuVrijednostPosto, "
            "PorezNaDodanuVrijednostID, PorezNaPotrosnjuPosto, PorezNaPotrosnjuID, ProdajniIznosBezPDVa, "
            "ProdajnaCijenaBezPDVa, UlaznaNabavnaCijena, UlaznaCijena, UlaznaCijenaBezPDVa, "
            "UlazniIznosBezPDVa, "
            "UlazniRabatPosto, UlazniRabatCijena, UlazniRabatIznos, UlaznaCijenaSPDVom, UlazniIznosSPDVom, "
            "UlaznaNabavnaCijenaIznos, PovratnaNaknadaCijena, PovratnaNaknadaIznos, RUCPosto, RUCCijena, "
            "RUCIznos) "
            "SELECT CAST(:novi AS uuid), s.RedniBroj, s.RobaID, s.LOTBroj, r.Naziv, s.ID, %1, x.q, x.s, "
            "CASE WHEN x.q <> 0 THEN round(x.s / x.q, 4) END, s.PorezNaDodanuVrijednostPosto, "
            "s.PorezNaDodanuVrijednostID, s.PorezNaPotrosnjuPosto, s.PorezNaPotrosnjuID, x.b, "
            "CASE WHEN x.q <> 0 THEN round(x.b / x.q, 4) END, x.p, x.p, x.p, round(x.q * x.p, 4), 0, 0, 0, "
            "round(x.t * x.p, 4), round(x.q * round(x.t * x.p, 4), 4), round(x.q * x.p, 4), "
            "s.PovratnaNaknadaCijena, s.PovratnaNaknadaIznos, s.RUCPosto, "
            "CASE WHEN x.q <> 0 THEN round(x.b / x.q, 4) END - x.p, x.b - round(x.q * x.p, 4) "
            "FROM FakturiranjeStavke s JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
            "LEFT JOIN LATERAL (SELECT cs.NabavnaCijena FROM FakturiranjeProdajniCjenikStavke cs JOIN "
            "FakturiranjeProdajniCjenikZaglavlja cz ON cz.ID = cs.ZaglavljeID WHERE cz.RadnaOrganizacijaID = "
            "CAST(:ro AS uuid) AND (CAST(:pj AS uuid) IS NULL OR cz.PoslovnaJedinicaID = CAST(:pj AS uuid)) "
            "AND "
            "cs.RobaID = s.RobaID AND cz.ValutaID IS NOT DISTINCT FROM CAST(:valuta AS uuid) AND cz.Vazeci = "
            "1 "
            "ORDER BY cs.RedniBroj DESC LIMIT 1) c ON true "
            "CROSS JOIN LATERAL (SELECT CAST(COALESCE(s.IzlaznaKolicina, 0) AS numeric) AS q, "
            "CAST(COALESCE(s.IzlazniIznos, 0) AS numeric) AS s, 1 + "
            "CAST(COALESCE(s.PorezNaDodanuVrijednostPosto, "
            "0) AS numeric) / 100 AS t, CAST(COALESCE(c.NabavnaCijena, 0) AS numeric) AS p, "
            "round((CAST(COALESCE(s.IzlazniIznos, 0) AS numeric) - CAST(COALESCE(s.PovratnaNaknadaIznos, 0) "
            "AS "
            "numeric)) / (1 + CAST(COALESCE(s.PorezNaDodanuVrijednostPosto, 0) AS numeric) / 100), 4) AS b) "
            "x "
            "WHERE s.ZaglavljeID = CAST(:izvor AS uuid) AND COALESCE(r.Usluga, 0) = 0")
            .arg(opis),
        {{QStringLiteral("novi"), GuidParametar(noviID)},
         {QStringLiteral("izvor"), GuidParametar(izvorID)},
         {QStringLiteral("ro"), GuidParametar(radnaOrganizacijaID)},
         {QStringLiteral("pj"), GuidParametar(poslovnaJedinicaCjenika)},
         {QStringLiteral("valuta"), GuidParametar(valutaID)}});
    // Looks at the rows as they were written, so an item without a price list entry and one whose
    // entry holds 0 are reported alike. The query covers the whole new header, including items it
    // may have had before this call.
    ado::TADOQuery q(nullptr, QStringLiteral("qBezCijene"));
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT RobaNaziv FROM FakturiranjeStavke WHERE ZaglavljeID = CAST(:id AS uuid) AND "
                       "COALESCE(UlaznaNabavnaCijena, 0) = 0 ORDER BY RedniBroj, ID"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(GuidParametar(noviID));
    q.Open();
    QStringList bez;
    for (q.First(); !q.Eof(); q.Next())
        bez << q.Fields(0).AsString();
    return bez;
}

} // namespace documents
