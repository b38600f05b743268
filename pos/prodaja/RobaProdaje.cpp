/*
 * Loads the goods a sale screen can sell and the captions of its price-list choices.
 * UcitajRobuProdaje turns the choice number into a column name through StupacCijeneObracuna, puts
 * it with the keys, the home currency and the receipt date into one SELECT, and copies each row
 * into a RobaProdaje. Price fallbacks, tax rates and stock are worked out by the database, while
 * the C++ side chooses columns and brings keys to one form. The captions from NaziviNacinaObracuna
 * must stand in the order in which the switch numbers the columns, because a caption's position is
 * its choice number.
 */
#include "pos/prodaja/RobaProdaje.h"

#include "pos/prodaja/SqlVrijednosti.h"

#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

namespace pos::prodaja {

// The result is pasted into SQL as a column name, so it is built from fixed text and a number held
// to 3 to 7: choice 4 gives CijenaSPDV4. Values outside 1 to 7, such as 0, 8 or -1, end at the
// sales price column.
QString StupacCijeneObracuna(int nacinObracuna) {
    switch (nacinObracuna) {
    case 1:
        return QStringLiteral("CijenaSPDVParty");
    case 2:
        return QStringLiteral("CijenaSPDVExtra");
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        return "CijenaSPDV" + QString::number(nacinObracuna);
    default:
        return QStringLiteral("CijenaSPDV");
    }
}

// The list has eight entries in every case, since an empty result, a missing column or a blank
// text is replaced by the default caption and not skipped. Skipping one would shift the later
// captions to the wrong choice.
QStringList NaziviNacinaObracuna(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID) {
    // The two arrays run in parallel: entry i belongs to choice i + 1, so index 2 is price list 3.
    // A change of length or order has to be made in both, in the loop bound and in the switch
    // above.
    static const char* const stupci[] = {
        "PrikaziAkcijskiCjenikKao", "PrikaziEkstraCjenikKao", "PrikaziCjenik3Kao", "PrikaziCjenik4Kao",
        "PrikaziCjenik5Kao",        "PrikaziCjenik6Kao",      "PrikaziCjenik7Kao"};
    static const char* const zadani[] = {"Akcijska", "Ekstra",   "Cjenik 3", "Cjenik 4",
                                         "Cjenik 5", "Cjenik 6", "Cjenik 7"};
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT * FROM RetciZaKorisnika(NULL::FakturiranjePoslovneJedinice) WHERE ID = ") +
        KljucIliNull(PoslovnaJedinicaID));
    q.Open();
    QStringList nazivi{QStringLiteral("Prodajna")};
    for (int i = 0; i < 7; ++i) {
        // The row test comes first so that no field is sought in an empty result. A null from
        // FindField counts as a missing name.
        ado::TField* f = q.IsEmpty() ? nullptr : q.FindField(QString::fromLatin1(stupci[i]));
        const QString naziv = f ? f->AsString().trimmed() : QString();
        nazivi << (naziv.isEmpty() ? QString::fromUtf8(zadani[i]) : naziv);
    }
    return nazivi;
}

QList<RobaProdaje> UcitajRobuProdaje(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                     const QString& PoslovnaJedinicaID, const QDate& datum,
                                     int nacinObracuna) {
    // An empty key becomes the literal NULL, and "= NULL" is true for no row. Without a unit or
    // currency no price-list row is found and the goods keep their own price; without an entity
    // the stock is 0 as well.
    const QString ro = KljucIliNull(RadnaOrganizacijaID);
    const QString pj = KljucIliNull(PoslovnaJedinicaID);
    // The currency is looked up for the receipt date and not for today, because the price list is
    // matched by it.
    const QString valuta = KljucIliNull(funkcije::IDDomaceValute(conn, datum.startOfDay()));
    const QString dan = funkcije::DatumLiteral(datum);
    // Before the euro the goods' own prices are the kuna columns.
    const bool euro = datum >= QDate(2023, 1, 1);
    const QString vlastitaNeto = euro ? "r.CijenaEuro" : "r.Cijena";
    const QString vlastitaBruto = euro ? "r.CijenaSPDVEuro" : "r.CijenaSPDV";
    // CijenaSPDVom ignores the choice, while xCijenaSPDVom takes this column if a list row exists
    // and the value is not 0. With CijenaSPDV 12 and CijenaSPDV3 11, choice 3 gives 12 and 11;
    // with CijenaSPDV3 0 it gives 12 and 12. Without a list row both are the goods' own gross
    // price or, if that is null, the net price plus VAT: 10 at 25 % gives 12.5.
    const QString izbor = "c." + StupacCijeneObracuna(nacinObracuna);
    // Stock is summed for the year of the receipt date, and for the year before only if the entity
    // has RobnoStanjeIZaPrethodnuGodinu set: 2024 alone, or 2024 and 2023.
    const int godina = datum.year();

    // The outer SELECT is there so that the computed CijenaSPDVom can be filtered. Each lateral
    // join yields at most one row, so several matches do not repeat the goods: the rate with the
    // latest OdDatuma not after the day, and the price-list row with the highest RedniBroj. As
    // LEFT joins they also keep goods without a match. Rbr is numbered inside, before goods
    // without a price are dropped, so its values can have gaps.
    const QString sql =
        "SELECT * FROM (SELECT r.ID, r.Naziv, r.Oznaka, r.KataloskaOznaka, r.BarCode, r.KlasifikatorID, "
        "r.SlikaMala, ISNULL(r.POSIspisiNazivRobeNaDugmetu, 0) AS POSIspisiNazivRobeNaDugmetu, "
        "r.BojaPozadineArtikla, ISNULL(r.POSRedniBrojZaPrikazRobe, 9999) AS RedoslijedPrikaza, "
        "ROW_NUMBER() OVER (ORDER BY r.Naziv, r.ID) AS Rbr, jm.Oznaka AS JedinicaMjere, "
        "r.PorezNaDodanuVrijednostID, ISNULL(pdv.Stopa, 0) AS Porez, r.PorezNaPotrosnjuID, "
        "ISNULL(pnp.Stopa, 0) AS PorezNaPotrosnjuPosto, "
        "ISNULL(r.AmbalazaIznosPovratneNaknade, 0) AS AmbalazaIznosPovratneNaknade, "
        "ISNULL(r.AmbalazaIznosPovratneNaknadeEUR, 0) AS AmbalazaIznosPovratneNaknadeEUR, "
        "c.ID AS CjenikStavkaID, c.Cijena AS CijenaCjenik, c.NabavnaCijena AS NabavnaCjenik, "
        "ISNULL(c.Rabat, 0) AS Rabat, "
        "CASE WHEN c.ID IS NULL THEN " +
        vlastitaNeto + " ELSE c.Cijena END AS Cijena, " + "CASE WHEN c.ID IS NULL THEN ISNULL(" +
        vlastitaBruto + ", " + vlastitaNeto +
        " * (1 + ISNULL(pdv.Stopa, 0) / 100.0)) ELSE c.CijenaSPDV END AS CijenaSPDVom, "
        "CASE WHEN c.ID IS NOT NULL AND ISNULL(" +
        izbor + ", 0) <> 0 THEN " + izbor + " WHEN c.ID IS NULL THEN ISNULL(" + vlastitaBruto + ", " +
        vlastitaNeto +
        " * (1 + ISNULL(pdv.Stopa, 0) / 100.0)) ELSE c.CijenaSPDV END AS xCijenaSPDVom, "
        "ISNULL(r.FiskalizacijaOslobodenoPlacanjaPDVa, 0) AS FiskalizacijaOslobodenoPlacanjaPDVa, "
        "ISNULL(r.FiskalizacijaPosebanPostupakOporezivanjaMarze, 0) AS "
        "FiskalizacijaPosebanPostupakOporezivanjaMarze, "
        "ISNULL(r.FiskalizacijaNePodlijezeOporezivanju, 0) AS FiskalizacijaNePodlijezeOporezivanju, "
        "ISNULL(r.Usluga, 0) AS Usluga, ISNULL(r.Proizvod, 0) AS Proizvod, "
        "ISNULL(r.Poluproizvod, 0) AS Poluproizvod, ISNULL(r.IzvedenaRoba, 0) AS IzvedenaRoba, "
        "ISNULL(r.DozvoljeniOdlazakUMinus, 0) AS DozvoljeniOdlazakUMinus, "
        "ISNULL(r.PromjenaCijeneKodProdaje, 0) AS PromjenaCijeneKodProdaje, "
        "ISNULL(r.PromjenaIznosaKodProdaje, 0) AS PromjenaIznosaKodProdaje, "
        "ISNULL(r.PromjenaPopustaKodProdaje, 0) AS PromjenaPopustaKodProdaje, "
        "ISNULL(r.UnosUDecimalama, 0) AS UnosUDecimalama, ISNULL(r.UnosSerijskogBroja, 0) AS "
        "UnosSerijskogBroja, ISNULL(r.NarudzbaProizvodnji, 0) AS NarudzbaProizvodnji, "
        "(SELECT ISNULL(SUM(s.Stanje), 0) FROM FakturiranjeStanje s WHERE s.RobaID = r.ID AND "
        "s.RadnaOrganizacijaID = " +
        ro + " AND (s.Godina = " + QString::number(godina) +
        " OR (s.Godina = " + QString::number(godina - 1) +
        " AND EXISTS (SELECT 1 FROM RadneOrganizacije o WHERE o.ID = " + ro +
        " AND ISNULL(o.RobnoStanjeIZaPrethodnuGodinu, 0) <> 0)))) AS Stanje "
        "FROM FakturiranjeRoba r "
        "LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID "
        "LEFT JOIN LATERAL (SELECT s.Stopa FROM PoreziNaDodanuVrijednostStavke s WHERE s.ZaglavljeID = "
        "r.PorezNaDodanuVrijednostID AND s.OdDatuma <= " +
        dan +
        " ORDER BY s.OdDatuma DESC LIMIT 1) pdv ON true "
        "LEFT JOIN LATERAL (SELECT s.Stopa FROM PoreziNaPotrosnjuStavke s WHERE s.ZaglavljeID = "
        "r.PorezNaPotrosnjuID AND s.OdDatuma <= " +
        dan +
        " ORDER BY s.OdDatuma DESC LIMIT 1) pnp ON true "
        "LEFT JOIN LATERAL (SELECT cs.* FROM FakturiranjeProdajniCjenikStavke cs JOIN "
        "FakturiranjeProdajniCjenikZaglavlja cz ON cz.ID = cs.ZaglavljeID WHERE cs.RobaID = r.ID AND "
        "cz.Vazeci = 1 AND cz.PoslovniPartnerID IS NULL AND cz.RadnaOrganizacijaID = " +
        ro + " AND cz.PoslovnaJedinicaID = " + pj + " AND cz.ValutaID = " + valuta +
        " ORDER BY cs.RedniBroj DESC LIMIT 1) c ON true "
        "WHERE ISNULL(r.PrikazUPosBlagajni, 0) = 0 AND ISNULL(r.StatusAktivnosti, 0) = 0) g "
        "WHERE ISNULL(g.CijenaSPDVom, 0) <> 0 ORDER BY g.RedoslijedPrikaza, g.Naziv, g.ID";

    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Open();
    QList<RobaProdaje> out;
    // The readers hold the query and not a row, so each call reads the row the cursor stands on
    // and makes sense only inside the loop below.
    auto b = [&q](const char* k) { return q.FieldByName(k).AsInteger() != 0; };
    auto d = [&q](const char* k) { return q.FieldByName(k).AsFloat(); };
    auto t = [&q](const char* k) { return q.FieldByName(k).AsString(); };
    // Brings a key to upper case in one pair of braces, so that keys can be compared as text: ab-1
    // and {AB-1} both give {AB-1}. An empty key stays empty instead of becoming {}.
    auto kljuc = [&q](const char* k) {
        const QString v = q.FieldByName(k).AsString().remove('{').remove('}');
        return v.isEmpty() ? v : "{" + v.toUpper() + "}";
    };
    // Rows keep the order of the outer ORDER BY, so an index in the result is not Rbr: goods with
    // Rbr 7 may come first.
    for (; !q.Eof(); q.Next()) {
        RobaProdaje r;
        r.ID = kljuc("ID");
        r.Rbr = q.FieldByName("Rbr").AsInteger();
        r.Naziv = t("Naziv");
        r.Oznaka = t("Oznaka");
        r.KataloskaOznaka = t("KataloskaOznaka");
        r.BarCode = t("BarCode");
        r.KlasifikatorID = kljuc("KlasifikatorID");
        r.SlikaMala = t("SlikaMala");
        r.POSIspisiNazivRobeNaDugmetu = b("POSIspisiNazivRobeNaDugmetu");
        r.BojaPozadineArtikla = t("BojaPozadineArtikla");
        r.JedinicaMjere = t("JedinicaMjere");
        r.PorezNaDodanuVrijednostID = kljuc("PorezNaDodanuVrijednostID");
        r.Porez = d("Porez");
        r.PorezNaPotrosnjuID = kljuc("PorezNaPotrosnjuID");
        r.PorezNaPotrosnjuPosto = d("PorezNaPotrosnjuPosto");
        r.AmbalazaIznosPovratneNaknade = d("AmbalazaIznosPovratneNaknade");
        r.AmbalazaIznosPovratneNaknadeEUR = d("AmbalazaIznosPovratneNaknadeEUR");
        // A list row is recognised by its ID, because Cijena is filled from the goods themselves
        // when there is none and so cannot tell.
        const bool izCjenika = !q.FieldByName("CjenikStavkaID").IsNull();
        r.Cijena = d("Cijena");
        r.CijenaSPDVom = d("CijenaSPDVom");
        r.xCijenaSPDVom = d("xCijenaSPDVom");
        if (izCjenika) {
            r.CijenaIzProdajnogCjenika = d("CijenaCjenik");
            // A null purchase price leaves the field at its default and is not written as an
            // amount.
            if (!q.FieldByName("NabavnaCjenik").IsNull())
                r.NabavnaCijenaIzProdajnogCjenika = d("NabavnaCjenik");
        }
        // Without a buyer no contract price or rebate applies: a list row is enough.
        r.RabatIzProdajnogCjenika = izCjenika ? 1 : 0;
        r.Rabat = d("Rabat");
        r.FiskalizacijaOslobodenoPlacanjaPDVa = b("FiskalizacijaOslobodenoPlacanjaPDVa");
        r.FiskalizacijaPosebanPostupakOporezivanjaMarze = b("FiskalizacijaPosebanPostupakOporezivanjaMarze");
        r.FiskalizacijaNePodlijezeOporezivanju = b("FiskalizacijaNePodlijezeOporezivanju");
        r.Usluga = b("Usluga");
        r.Proizvod = b("Proizvod");
        r.Poluproizvod = b("Poluproizvod");
        r.IzvedenaRoba = b("IzvedenaRoba");
        r.DozvoljeniOdlazakUMinus = b("DozvoljeniOdlazakUMinus");
        r.PromjenaCijeneKodProdaje = b("PromjenaCijeneKodProdaje");
        r.PromjenaIznosaKodProdaje = b("PromjenaIznosaKodProdaje");
        r.PromjenaPopustaKodProdaje = b("PromjenaPopustaKodProdaje");
        r.UnosUDecimalama = b("UnosUDecimalama");
        r.UnosSerijskogBroja = b("UnosSerijskogBroja");
        r.NarudzbaProizvodnji = b("NarudzbaProizvodnji");
        r.Stanje = d("Stanje");
        out << r;
    }
    return out;
}

} // namespace pos::prodaja
