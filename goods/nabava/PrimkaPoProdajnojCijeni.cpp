/*
 * Splices extra columns into the stock form's SQL and reads the data a receipt at selling price
 * needs. The three Sql functions only edit the text handed to them and touch no connection; the
 * other methods query over conn_, a reference, so the connection must outlive the object.
 * NacinJedinice and Roba answer a missing row with a default-filled result, and database errors in
 * the reads pass on to the caller. ObrisiAtributeStavke is the method that writes, and it turns a
 * database error into a returned refusal.
 */
#include "goods/nabava/PrimkaPoProdajnojCijeni.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "framework/Upit.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

namespace goods::nabava {

namespace {

// The ids that the queries here bind all pass through this function, so a change in how they are
// bound belongs here.
QVariant guidPrimke(const QString& id) {
    return documents::GuidParametar(id);
}

// The item's selling columns beyond the stock form's.
const char* const kStupciPrimke =
    "s.ProdajnaCijenaBezPDVa, s.ProdajniIznosBezPDVa, s.ProdajnaCijenaSPDVom, s.ProdajniIznosSPDVom, "
    "s.PovratnaNaknadaCijena, s.PovratnaNaknadaIznos, s.PorezNaPotrosnjuID, s.PorezNaPotrosnjuPosto, "
    "(SELECT j.Oznaka FROM FakturiranjeJediniceMjere j WHERE j.ID = r.JedinicaMjereID) AS JedinicaMjere";

} // namespace

// Puts the two marks just before the FROM that it searches for, then restores that FROM. The match
// is literal, spaces and alias d included: if the stock SQL is worded differently, replace changes
// nothing and the columns are silently absent. ISNULL makes an unset mark read as 0.
QString PrimkaPoProdajnojCijeni::SqlVrsta(QString sql) {
    return sql.replace(
        QStringLiteral(" FROM FakturiranjeDokumenti d "),
        QStringLiteral(", ISNULL(d.NeAzurirajCijenuUProdajnomCjeniku, 0) AS "
                       "NeAzurirajCijenuUProdajnomCjeniku, ISNULL(d.NabavnaCijenaDokumentaJePlanskaCijena, "
                       "0) AS VlastitiProizvodi FROM FakturiranjeDokumenti d "));
}

// The searched text also fixes the aliases s and r that kStupciPrimke relies on, so renaming
// either in the stock SQL means changing both places. The unit of measure comes from a subselect
// instead of a join, which leaves the stock query's joins and row count as they were.
QString PrimkaPoProdajnojCijeni::SqlStavaka(QString sql) {
    return sql.replace(QStringLiteral(" FROM FakturiranjeStavke s LEFT JOIN FakturiranjeRoba r"),
                       QStringLiteral(", %1 FROM FakturiranjeStavke s LEFT JOIN FakturiranjeRoba r")
                           .arg(QLatin1String(kStupciPrimke)));
}

// Each added value is a scalar subselect, so a header without a unit or an incoming document stays
// in the result with NULL there. The ISNULL around the supplier setting covers only an unset
// column; a header whose document kind is not found still gets NULL, not 0.
QString PrimkaPoProdajnojCijeni::SqlZaglavlja(QString sql) {
    return sql.replace(
        QStringLiteral(" FROM FakturiranjeZaglavlja z LEFT JOIN StatusiKnjizenja"),
        QStringLiteral(", (SELECT pj.Naziv FROM FakturiranjePoslovneJedinice pj WHERE pj.ID = "
                       "z.PoslovnaJedinicaID) AS PoslovnaJedinicaNaziv, (SELECT u.Naziv FROM "
                       "FakturiranjeUlazniDokumenti u WHERE u.ID = z.UlazniDokumentID) AS "
                       "UlazniDokumentNaziv, (SELECT ISNULL(d.NabavaNeInicijalizirajDobavljacaURobi, 0) FROM "
                       "FakturiranjeDokumenti d WHERE d.ID = z.DokumentFakturiranjaID) AS "
                       "NeInicijalizirajDobavljaca FROM FakturiranjeZaglavlja z LEFT JOIN StatusiKnjizenja"));
}

// Counts kinds joined to their class by name, so a class row that no kind uses gives false.
bool PrimkaPoProdajnojCijeni::ImaVrsta() const {
    return framework::Skalar(
               conn_,
               "SELECT count(*) FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON "
               "k.ID = d.KlasaID WHERE k.Naziv = :k",
               {{"k", QString::fromUtf8(kKlasa)}})
               .toLongLong() != 0;
}

NacinCijenaJedinice PrimkaPoProdajnojCijeni::NacinJedinice(const QString& pj) const {
    NacinCijenaJedinice n;
    // No query is run for an empty id; the default NacinCijenaJedinice goes back, as it does when
    // the unit is not found.
    if (pj.isEmpty())
        return n;
    ado::TADOQuery q(nullptr, QStringLiteral("qPoslovnaJedinica"));
    q.SetConnection(&conn_);
    q.SQL.SetText(QStringLiteral("SELECT ISNULL(PorezNaPotrosnju, 0) AS PorezNaPotrosnju, "
                                 "ISNULL(PovratnaNaknada, 0) AS PovratnaNaknada, ISNULL(PoCijeniSaPDVom, 0) "
                                 "AS PoCijeniSaPDVom FROM FakturiranjePoslovneJedinice WHERE ID = :pj"));
    q.Parameters.ParamByName("pj").SetValue(guidPrimke(pj), ado::ftGuid);
    q.Open();
    if (!q.IsEmpty()) {
        // Only the value 1 switches a setting on; an unset column was already read as 0 by the
        // query.
        n.porezNaPotrosnju = q.FieldByName("PorezNaPotrosnju").AsInteger() == 1;
        n.povratnaNaknada = q.FieldByName("PovratnaNaknada").AsInteger() == 1;
        n.poCijeniSaPDVom = q.FieldByName("PoCijeniSaPDVom").AsInteger() == 1;
    }
    return n;
}

// Gathers everything in one query, so the taxes, price and fee all belong to the same document
// date, partner and unit.
RobaPrimkePoProdajnojCijeni PrimkaPoProdajnojCijeni::Roba(const QString& roba, const QDateTime& datum,
                                                          const QString& partner, const QString& pj) const {
    // The domestic currency depends on the date, and both price lists are filtered by it, so a
    // list kept in another currency is passed over.
    const QString valuta = funkcije::IDDomaceValute(conn_, datum);
    ado::TADOQuery r(nullptr, QStringLiteral("qRoba"));
    r.SetConnection(&conn_);
    r.SQL.SetText(QStringLiteral(
        "SELECT r.PorezNaDodanuVrijednostID, r.PorezNaPotrosnjuID, "
        "(SELECT s.Stopa FROM PoreziNaDodanuVrijednostStavke s WHERE s.ZaglavljeID = "
        "r.PorezNaDodanuVrijednostID "
        "AND s.OdDatuma <= :datum ORDER BY s.OdDatuma DESC LIMIT 1) AS Porez, "
        "(SELECT s.Stopa FROM PoreziNaPotrosnjuStavke s WHERE s.ZaglavljeID = r.PorezNaPotrosnjuID "
        "AND s.OdDatuma <= :datum ORDER BY s.OdDatuma DESC LIMIT 1) AS PorezPotrosnja, "
        "CAST(COALESCE((SELECT us.Cijena FROM FakturiranjeUgovorniCjenikStavke us JOIN "
        "FakturiranjeUgovorniCjenikZaglavlja uz ON uz.ID = us.ZaglavljeID WHERE uz.PoslovniPartnerID = "
        "CAST(:partner AS uuid) AND ISNULL(uz.Vazeci, 0) = 1 AND uz.ValutaID IS NOT DISTINCT FROM "
        "CAST(:valuta "
        "AS uuid) AND us.RobaID = r.ID LIMIT 1), pc.Cijena, CASE WHEN :datum < '2023-01-01' THEN r.Cijena "
        "ELSE "
        "r.CijenaEuro END) AS numeric(19, 4)) AS Cijena, "
        "CAST(pc.CijenaSPDV AS numeric(19, 4)) AS CijenaSPDV, "
        "CAST(ISNULL(CASE WHEN :oznaka = 'HRK' THEN r.AmbalazaIznosPovratneNaknade ELSE "
        "r.AmbalazaIznosPovratneNaknadeEUR END, 0) AS numeric(19, 4)) AS Naknada "
        "FROM FakturiranjeRoba r LEFT JOIN LATERAL (SELECT c.Cijena, c.CijenaSPDV FROM "
        "FakturiranjeProdajniCjenikStavke c JOIN FakturiranjeProdajniCjenikZaglavlja cz ON cz.ID = "
        "c.ZaglavljeID WHERE cz.PoslovnaJedinicaID = CAST(:pj AS uuid) AND ISNULL(cz.Vazeci, 0) = 1 AND "
        "cz.ValutaID IS NOT DISTINCT FROM CAST(:valuta AS uuid) AND c.RobaID = r.ID ORDER BY c.RedniBroj "
        "DESC "
        "LIMIT 1) pc ON true WHERE r.ID = :id"));
    r.Parameters.ParamByName("datum").SetValue(datum);
    r.Parameters.ParamByName("partner").SetValue(guidPrimke(partner), ado::ftGuid);
    r.Parameters.ParamByName("valuta").SetValue(guidPrimke(valuta), ado::ftGuid);
    r.Parameters.ParamByName("pj").SetValue(guidPrimke(pj), ado::ftGuid);
    // The currency mark picks the column of the return fee: HRK takes the one amount, any other
    // mark the EUR one.
    r.Parameters.ParamByName("oznaka").SetValue(funkcije::OznakaDomaceValute(conn_, datum));
    r.Parameters.ParamByName("id").SetValue(guidPrimke(roba), ado::ftGuid);
    r.Open();
    RobaPrimkePoProdajnojCijeni x;
    // An unknown item leaves nadjena false, which tells the caller that the zeros are not real
    // rates and prices.
    if (r.IsEmpty())
        return x;
    x.nadjena = true;
    x.porezNaDodanuVrijednostID = r.FieldByName("PorezNaDodanuVrijednostID").Value();
    x.porezNaPotrosnjuID = r.FieldByName("PorezNaPotrosnjuID").Value();
    x.porez = r.FieldByName("Porez").AsFloat();
    x.porezNaPotrosnju = r.FieldByName("PorezPotrosnja").AsFloat();
    x.cijena = r.FieldByName("Cijena").AsCurrency();
    x.cijenaSPDV = r.FieldByName("CijenaSPDV").AsCurrency();
    x.naknada = r.FieldByName("Naknada").AsFloat();
    return x;
}

// The statement is kept in a variable so that the text shown in a refusal is exactly the one that
// was run.
framework::Odbijanje PrimkaPoProdajnojCijeni::ObrisiAtributeStavke(const QString& stavkaID) const {
    const QString naredba = QStringLiteral("DELETE FROM FakturiranjeStavkeAtributi WHERE StavkaID = :s");
    try {
        framework::Izvrsi(conn_, naredba, {{"s", guidPrimke(stavkaID)}});
    } catch (const std::exception& e) {
        // The exception stops here, so a caller learns of the failure only by looking at the
        // returned Odbijanje; the empty one below means that the delete went through.
        return {QStringLiteral("Neuspjelo izvršenje komande:\r\n") + naredba + QStringLiteral("\r\n\r\n") +
                    ado::messageOf(e),
                {}};
    }
    return {};
}

} // namespace goods::nabava
