/*
 * Supplies the SQL texts of the item panel and prepares the dataset that shows the goods list.
 * SqlRobeZaStavku, PostaviParametreRobe and StupciListeRobe belong together: the parameter names
 * and the field names are plain strings, so a name changed in the statement must be changed in the
 * other two as well. The statement's text has to be in the query before its parameters are set,
 * and the fields have to exist before PostaviStupceListeRobe arranges them. The other two
 * statements stand alone. Nothing here opens a query or keeps state between calls.
 */
#include "sales/dokumenti/RobaZaStavku.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QDateTime>

namespace sales::dokumenti {

// The price comes from the contract list, else the sales list, else the goods' own price; a price
// of 0 counts as missing. A contract price brings its own discount; otherwise a discount row for
// the goods wins over one for its classifier, and the sales list's discount comes last. Ima marks
// that a row exists, so an agreed 0 still counts: sales price 80 with discount 10 and a goods row
// of 0 gives Cijena 80, Rabat 0, RabatIzProdajnogCjenika 0. Price lists are chosen by Vazeci and
// newest Datum, without comparing :datum. LIMIT 1 in the lateral joins keeps goods from repeating.
QString SqlRobeZaStavku() {
    // One row per goods item; each price list contributes its newest valid row of the goods, the
    // partner's contract discounts come from the newest discount list not after the date.
    return QStringLiteral(
        "WITH rz AS (SELECT z.ID FROM FakturiranjeUgovorniRabatiZaglavlja z WHERE z.PoslovniPartnerID = "
        ":partner AND z.PoslovnaJedinicaID = :pjUgovor AND z.Datum <= :datum ORDER BY z.Datum DESC LIMIT 1), "
        "st AS (SELECT s.RobaID, SUM(s.Stanje) AS Stanje, "
        "SUM(CASE WHEN s.PoslovnaJedinicaID = :pj THEN s.Stanje ELSE 0 END) AS Veleprodaja "
        "FROM FakturiranjeStanje s WHERE s.RadnaOrganizacijaID = :ro AND s.Godina BETWEEN :godOd AND :god "
        "GROUP BY s.RobaID) "
        "SELECT r.ID, r.Naziv, r.Naziv2, r.Naziv3, r.Oznaka, r.KataloskaOznaka, r.BarCode, "
        "kl.Naziv AS Klasifikator, jm.Oznaka AS JedinicaMjere, ISNULL(r.InicijalnaPozicija, '') AS Pozicija, "
        "ISNULL(r.Usluga, 0) AS Usluga, ISNULL(r.Proizvod, 0) AS Proizvod, "
        "ISNULL(r.DozvoljeniOdlazakUMinus, 0) AS DozvoljeniOdlazakUMinus, r.PorezNaDodanuVrijednostID, "
        "ISNULL(pdv.Stopa, 0) AS Porez, r.PorezNaPotrosnjuID, ISNULL(pnp.Stopa, 0) AS PorezPotrosnja, "
        "u.Cijena AS CijenaIzUgovornogCjenika, u.ValutaID AS UgovorniCjenikValutaID, "
        "p.Cijena AS CijenaIzProdajnogCjenika, p.CijenaSPDV AS CijenaSPDVProdajniCjenik, "
        "ISNULL(p.NabavnaCijena, 0) AS NabavnaCijenaIzProdajnogCjenika, ISNULL(p.Rabat_VP, 0) AS Rabat_VP, "
        "ISNULL(p.Rabat_akcija, 0) AS Rabat_akcija, p.ValutaID AS ProdajniCjenikValutaID, "
        "ISNULL(v.Cijena, 0) AS CijenaUzRobu, "
        "CASE WHEN ISNULL(u.Cijena, 0) <> 0 THEN u.Cijena WHEN ISNULL(p.Cijena, 0) <> 0 THEN p.Cijena "
        "ELSE ISNULL(v.Cijena, 0) END AS Cijena, "
        "CASE WHEN ISNULL(u.Cijena, 0) <> 0 THEN ISNULL(u.CijenaSPDV, 0) WHEN ISNULL(p.Cijena, 0) <> 0 THEN "
        "ISNULL(p.CijenaSPDV, 0) ELSE ISNULL(v.Cijena, 0) * (1 + ISNULL(pdv.Stopa, 0) / 100) END AS "
        "CijenaSPDVom, "
        "CASE WHEN ISNULL(u.Cijena, 0) <> 0 THEN ISNULL(u.Rabat, 0) WHEN ur.Ima = 1 THEN ur.Rabat "
        "WHEN uk.Ima = 1 THEN uk.Rabat WHEN ISNULL(p.Cijena, 0) <> 0 THEN ISNULL(p.Rabat, 0) ELSE 0 END AS "
        "Rabat, "
        "CASE WHEN ISNULL(u.Cijena, 0) = 0 AND ur.Ima IS NULL AND uk.Ima IS NULL AND ISNULL(p.Cijena, 0) <> "
        "0 "
        "THEN 1 ELSE 0 END AS RabatIzProdajnogCjenika, "
        "CASE WHEN :datum < '2023-01-01' THEN ISNULL(r.AmbalazaIznosPovratneNaknade, 0) "
        "ELSE ISNULL(r.AmbalazaIznosPovratneNaknadeEUR, 0) END AS PovratnaNaknada, "
        "ISNULL(st.Stanje, 0) AS Stanje, ISNULL(st.Veleprodaja, 0) AS Veleprodaja, "
        "k.Oznaka AS KPDOznaka, k.Naziv AS KPDNaziv, "
        "ISNULL(p.Cijena, 0) - ISNULL(p.NabavnaCijena, 0) AS RUCOsnovni, r.Slika "
        "FROM FakturiranjeRoba r "
        "LEFT JOIN FakturiranjeKlasifikatori kl ON kl.ID = r.KlasifikatorID "
        "LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID "
        "LEFT JOIN KPD k ON k.ID = r.KpdID "
        "LEFT JOIN st ON st.RobaID = r.ID "
        "LEFT JOIN LATERAL (SELECT CASE WHEN :datum < '2023-01-01' THEN r.Cijena ELSE r.CijenaEuro END AS "
        "Cijena) v ON true "
        "LEFT JOIN LATERAL (SELECT s.Stopa FROM PoreziNaDodanuVrijednostStavke s WHERE s.ZaglavljeID = "
        "r.PorezNaDodanuVrijednostID AND s.OdDatuma <= :datum ORDER BY s.OdDatuma DESC LIMIT 1) pdv ON true "
        "LEFT JOIN LATERAL (SELECT s.Stopa FROM PoreziNaPotrosnjuStavke s WHERE s.ZaglavljeID = "
        "r.PorezNaPotrosnjuID AND s.OdDatuma <= :datum ORDER BY s.OdDatuma DESC LIMIT 1) pnp ON true "
        "LEFT JOIN LATERAL (SELECT s.Cijena, s.CijenaSPDV, s.Rabat, z.ValutaID FROM "
        "FakturiranjeUgovorniCjenikStavke s JOIN FakturiranjeUgovorniCjenikZaglavlja z ON z.ID = "
        "s.ZaglavljeID "
        "WHERE z.RadnaOrganizacijaID = :ro AND z.PoslovnaJedinicaID = :pjUgovor AND z.ValutaID = :valuta AND "
        "z.Vazeci = 1 AND z.PoslovniPartnerID = :partner AND s.RobaID = r.ID ORDER BY z.Datum DESC, "
        "s.RedniBroj DESC LIMIT 1) u ON true "
        "LEFT JOIN LATERAL (SELECT s.Cijena, s.CijenaSPDV, s.NabavnaCijena, s.Rabat, s.Rabat_VP, "
        "s.Rabat_akcija, z.ValutaID FROM FakturiranjeProdajniCjenikStavke s JOIN "
        "FakturiranjeProdajniCjenikZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.RadnaOrganizacijaID = :ro AND "
        "z.PoslovnaJedinicaID = :pjProdajni AND z.ValutaID = :valuta AND z.Vazeci = 1 AND s.RobaID = r.ID "
        "ORDER BY z.Datum DESC, s.RedniBroj DESC LIMIT 1) p ON true "
        "LEFT JOIN LATERAL (SELECT 1 AS Ima, ISNULL(s.Rabat, 0) AS Rabat FROM "
        "FakturiranjeUgovorniRabatiStavke "
        "s WHERE s.ZaglavljeID = (SELECT ID FROM rz) AND s.RobaID = r.ID LIMIT 1) ur ON true "
        "LEFT JOIN LATERAL (SELECT 1 AS Ima, ISNULL(s.Rabat, 0) AS Rabat FROM "
        "FakturiranjeUgovorniRabatiStavke "
        "s WHERE s.ZaglavljeID = (SELECT ID FROM rz) AND s.RobaID IS NULL AND s.KlasifikatorID = "
        "r.KlasifikatorID LIMIT 1) uk ON true "
        "WHERE ISNULL(r.PrikazUProdaji, 0) = 0 AND ISNULL(r.StatusAktivnosti, 0) = 0 ORDER BY r.Naziv");
}

// Each polje must match a column alias of SqlRobeZaStavku, and the order of the rows is the order
// on screen. Two captions differ from their fields: Veleprodaja, the stock of the header's unit,
// reads "Stanje", while Stanje, the sum over the units, reads "Ukupno".
std::span<const StupacListeRobe> StupciListeRobe() {
    static constexpr StupacListeRobe stupci[] = {
        {"Naziv", "Naziv", false},
        {"JedinicaMjere", "JM", false},
        {"Oznaka", "Oznaka", false},
        {"Porez", "PDV", false},
        {"Pozicija", "Poz.", false},
        {"Cijena", "Cijena", false},
        {"CijenaSPDVom", "Cijena s PDV-om", false},
        {"Rabat", "Rabat", false},
        {"Veleprodaja", "Stanje", false},
        {"Stanje", "Ukupno", false},
        {"KataloskaOznaka", "Kat.oznaka", false},
        {"BarCode", "Bar code", false},
        {"Rabat_VP", "Rabat VP", false},
        {"Rabat_akcija", "Rabat akcija", false},
        {"PorezPotrosnja", "PNP", false},
        {"Naziv2", "Naziv 2", false},
        {"Naziv3", "Naziv 3", false},
        {"Klasifikator", "Klasifikator", false},
        {"PovratnaNaknada", "Pov.naknada", false},
        {"NabavnaCijenaIzProdajnogCjenika", "Nab.cijena", true},
        {"RUCOsnovni", "RUC", true},
    };
    // The array is static, so the returned span stays valid after the call; a local array would
    // leave it dangling.
    return stupci;
}

void PostaviStupceListeRobe(ado::TDataSet& q, bool bezNabavnihCijena) {
    // The list's grid is laid out once, for all its columns.
    const ado::TFieldLayoutBatch jednom(q);
    // Hiding everything first means a column added to the statement, such as ID or Slika today,
    // stays out of the list until StupciListeRobe names it.
    for (int i = 0; i < q.FieldCount(); ++i)
        q.Fields(i).SetVisible(false);
    int mjesto = 0;
    for (const StupacListeRobe& s : StupciListeRobe()) {
        ado::TField& f = q.FieldByName(QLatin1String(s.polje));
        // Positions rise from 0, so the listed fields come first. A withheld column still takes
        // its position, which keeps the order the same for both kinds of user.
        f.SetIndex(mjesto++);
        f.SetDisplayLabel(QString::fromUtf8(s.naslov));
        // Of the 21 columns, 19 show when bezNabavnihCijena is set. The two purchase fields are
        // hidden, not removed, so code can still read them by name.
        f.SetVisible(!(s.nabavni && bezNabavnihCijena));
    }
}

// Sets all nine parameters of SqlRobeZaStavku and leaves opening the query to the caller.
void PostaviParametreRobe(ado::TADOQuery& q, const ParametriRobe& p, bool iPrethodnaGodina) {
    auto& par = q.Parameters;
    auto guid = [&par](const char* ime, const QString& id) {
        par.ParamByName(QLatin1String(ime)).SetValue(documents::GuidParametar(id), ado::ftGuid);
    };
    guid("partner", p.poslovniPartnerID);
    guid("ro", p.radnaOrganizacijaID);
    // The three units may differ: pj selects the stock counted as Veleprodaja, pjProdajni the
    // owner of the sales price list, pjUgovor that of the contract prices and discounts.
    guid("pj", p.poslovnaJedinicaID);
    guid("pjProdajni", p.prodajniCjenikPoslovnaJedinicaID);
    guid("pjUgovor", p.ugovorCjenikPoslovnaJedinicaID);
    // Both price lists must be in this currency; a list in another one is passed over and the
    // price falls to the next source.
    guid("valuta", p.valutaID);
    // An invalid date becomes today. One day drives the tax rates, the discount list, the choice
    // of euro columns and the stock years, so they agree with each other.
    const QDate dan = p.datum.isValid() ? p.datum : QDate::currentDate();
    // Midnight is the limit for the "not after the date" comparisons: a discount list stamped
    // later on the same day is not taken.
    par.ParamByName("datum").SetValue(QDateTime(dan, QTime(0, 0)));
    par.ParamByName("god").SetValue(dan.year());
    // Both ends count: for a date in 2024 the stock sums 2023 and 2024 with the flag, 2024 alone
    // without it.
    par.ParamByName("godOd").SetValue(iPrethodnaGodina ? dan.year() - 1 : dan.year());
}

// Units without a stock row for the goods do not appear, and units of the same name are summed
// into one row. Both years are inclusive; :od after :do gives no rows.
QString SqlStanjaPoJedinicama() {
    return QStringLiteral(
        "SELECT j.Naziv AS PoslovnaJedinica, SUM(s.Stanje) AS Stanje FROM FakturiranjeStanje s "
        "JOIN FakturiranjePoslovneJedinice j ON j.ID = s.PoslovnaJedinicaID "
        "WHERE s.RadnaOrganizacijaID = :ro AND s.RobaID = :roba AND s.Godina BETWEEN :od AND :do "
        "GROUP BY j.Naziv ORDER BY j.Naziv");
}

// The partner only decides whether rows are wanted; it does not filter them. Order follows the
// line's UpdateTime, not the document's Datum, and lines with quantity 0 are left out.
QString SqlZadnjihProdaja(bool imaRobuIPartnera) {
    // The empty variant keeps the same columns and still names :roba, so the caller can bind the
    // parameter and read the fields alike in both cases.
    return QStringLiteral(
               "SELECT s.ID, z.PoslovniPartnerID, d.Naziv AS DokumentFakturiranja, "
               "ISNULL(pp.Naziv1, '') AS PoslovniPartnerNaziv, s.RobaID, s.IzlaznaKolicina, s.IzlaznaCijena, "
               "s.IzlazniRabatPosto, s.IzlazniRabatCijena, s.IzlazniRabatIznos, s.IzlazniIznos, z.Datum "
               "FROM FakturiranjeStavke s LEFT JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID "
               "LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
               "LEFT JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID WHERE %1 "
               "ORDER BY s.UpdateTime DESC LIMIT 20")
        .arg(imaRobuIPartnera ? QStringLiteral("s.RobaID = :roba AND s.IzlaznaKolicina <> 0")
                              : QStringLiteral("1 = 0 AND CAST(:roba AS uuid) IS NULL"));
}

} // namespace sales::dokumenti
