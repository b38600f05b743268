/*
 * Builds and prints a statement with one row per document at sales price: debit, credit and, on
 * request, cost, margin, base and taxes. UpitSintetike turns the parameters into one grouped
 * query, and IspisiSintetiku runs it and walks the rows once, writing HTML with a subtotal per
 * document kind and grand totals at the end. The column aliases and the row order of the query are
 * a contract with that walk, so the two must change together. The condition tables serve both
 * sides by index: their SQL goes into the filter and their captions into the page's parameter
 * list. UpitZadnjegBrojaSintetike is a separate lookup of the highest document number under part
 * of the same filters.
 */
#include "sales/analize/SintetikaDokumenata.h"

#include "framework/Cursor.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"
#include "sales/analize/NapredakIzvjestaja.h"
#include "sales/analize/VrijednostiStavaka.h"

#include <QDateTime>
#include <QStringList>

namespace sales::analize {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

// The position of an entry is its index in p.vrsteRobe, so reordering the table means reordering
// whatever fills that array. The last entry stands for goods with none of the eleven flags above
// it, a NULL flag counting as 0; a new flag has to be added to that condition too, or its goods
// would match both entries.
const std::array<OznakaUvjeta, 12> kVrsteRobe = {{
    {"cbVrstaUsluga", "Usluga", "FakturiranjeRoba.Usluga = 1"},
    {"cbVrstaKomisionaRoba", "Komisiona roba", "FakturiranjeRoba.KomisionaRoba = 1"},
    {"cbVrstaRoba", "Roba", "FakturiranjeRoba.Roba = 1"},
    {"cbVrstaProizvod", "Proizvod", "FakturiranjeRoba.Proizvod = 1"},
    {"cbVrstaPoluproizvod", "Poluproizvod", "FakturiranjeRoba.Poluproizvod = 1"},
    {"cbVrstaTrgovackaRoba", "Trgovačka roba", "FakturiranjeRoba.TrgovackaRoba = 1"},
    {"cbVrstaRepromaterijal", "Repromaterijal", "FakturiranjeRoba.Repromaterijal = 1"},
    {"cbVrstaAmbalaza", "Ambalaža", "FakturiranjeRoba.Ambalaza = 1"},
    {"cbVrstaOpasnaKemikalija", "Opasna kemikalija", "FakturiranjeRoba.OpasnaKemikalija = 1"},
    {"cbVrstaOsnovnaRoba", "Osnovna roba", "FakturiranjeRoba.OsnovnaRoba = 1"},
    {"cbVrstaIzvedenaRoba", "Izvedena roba", "FakturiranjeRoba.IzvedenaRoba = 1"},
    {"cbVrstaNeoznaceno", "Neoznačeno",
     "(COALESCE(FakturiranjeRoba.Usluga, 0) = 0 AND COALESCE(FakturiranjeRoba.KomisionaRoba, 0) = 0 AND "
     "COALESCE(FakturiranjeRoba.Roba, 0) = 0 AND COALESCE(FakturiranjeRoba.Proizvod, 0) = 0 AND "
     "COALESCE(FakturiranjeRoba.Poluproizvod, 0) = 0 AND COALESCE(FakturiranjeRoba.TrgovackaRoba, 0) = 0 AND "
     "COALESCE(FakturiranjeRoba.Repromaterijal, 0) = 0 AND COALESCE(FakturiranjeRoba.Ambalaza, 0) = 0 AND "
     "COALESCE(FakturiranjeRoba.OpasnaKemikalija, 0) = 0 AND COALESCE(FakturiranjeRoba.OsnovnaRoba, 0) = 0 "
     "AND "
     "COALESCE(FakturiranjeRoba.IzvedenaRoba, 0) = 0)"},
}};

// Indexes into kVrsteRobe in the order in which the captions are printed: the unmarked kind, index
// 11, comes right after index 7 and before 8, 9 and 10. It must stay a permutation of 0 to 11,
// since a missing index would drop a chosen kind from the printed parameters while the query still
// filters by it.
const std::array<int, 12> kRedoslijedVrstaNaStranici = {0, 1, 2, 3, 4, 5, 6, 7, 11, 8, 9, 10};

// Indexed in step with p.statusi. The first entry relies on the LEFT JOIN of StatusiKnjizenja in
// UpitSintetike: a document without a status has no joined row, so its Oznaka is NULL.
const std::array<OznakaUvjeta, 9> kStatusiDokumenata = {{
    {"cbStatusNema", "Bez statusa", "StatusiKnjizenja.Oznaka IS NULL"},
    {"cbStatusKnjizen", "Knjižen (K)", "StatusiKnjizenja.Oznaka = 'K'"},
    {"cbStatusZakljucen", "Zaključen (Z)", "StatusiKnjizenja.Oznaka = 'Z'"},
    {"cbStatusStorniran", "Storniran (S)", "StatusiKnjizenja.Oznaka = 'S'"},
    {"cbStatusRezerviran", "Rezerviran (R)", "StatusiKnjizenja.Oznaka = 'R'"},
    {"cbStatusFakturiran", "Fakturiran (F)", "StatusiKnjizenja.Oznaka = 'F'"},
    {"cbStatusObradjen", "Obrađen (O)", "StatusiKnjizenja.Oznaka = 'O'"},
    {"cbStatusAutomatskiGeneriran", "Automatski generiran (A)", "StatusiKnjizenja.Oznaka = 'A'"},
    {"cbStatusProgramskiGeneriran", "Programski generiran (P)", "StatusiKnjizenja.Oznaka = 'P'"},
}};

// Indexed in step with p.vrsteJedinica. COALESCE makes the first entry also take documents without
// a unit, whose joined columns are NULL; a bare <> 1 would give NULL and lose them.
const std::array<OznakaUvjeta, 3> kVrsteJedinica = {{
    {"cbNeoznacenaSkladista", "Neoznačeno",
     "(COALESCE(FakturiranjePoslovneJedinice.WebGlavnoSkladiste, 0) <> 1 AND "
     "COALESCE(FakturiranjePoslovneJedinice.SkladisteKupciKomisija, 0) <> 1)"},
    {"cbGlavnoSkladiste", "Glavno skladište", "FakturiranjePoslovneJedinice.WebGlavnoSkladiste = 1"},
    {"cbKomisionaSkladista", "Komisiona skladišta",
     "FakturiranjePoslovneJedinice.SkladisteKupciKomisija = 1"},
}};

namespace {

// Joins the conditions of the switched-on entries with OR into one bracketed AND term. With no
// entry on it returns an empty string, which means no filter. That is not the same as having every
// entry on: with all nine statuses chosen, a document whose status has some other mark is left
// out, while with none chosen it stays.
template <std::size_t N>
QString iliUvjeti(const std::array<OznakaUvjeta, N>& sve, const std::array<bool, N>& ukljuceni) {
    QString u;
    for (std::size_t i = 0; i < N; ++i)
        if (ukljuceni[i])
            u += QStringLiteral(" OR ") + QString::fromUtf8(sve[i].uvjet);
    // The constant 1 = 0 is a neutral first operand, so each condition can carry its own leading
    // OR. For K and Z the result is AND (1 = 0 OR StatusiKnjizenja.Oznaka = 'K' OR
    // StatusiKnjizenja.Oznaka = 'Z').
    return u.isEmpty() ? u : QStringLiteral("AND (1 = 0") + u + ')';
}

// Filters shared by the statement and the last-number query: partner, supplier, kinds.
void zajednickiUvjeti(reports::SqlIzvjestaja& s, const ParametriSintetike& p) {
    // 1 keeps internal partners, 2 the others and 3 a single partner; another value adds no
    // condition. The IS NULL part of choice 2 matters in the statement, where the partner is
    // left-joined: documents without a partner count as not internal there.
    if (p.partneri == 1)
        s << QStringLiteral("AND PoslovniPartneri.InternaOrganizacijskaJedinica = 1");
    else if (p.partneri == 2)
        s << QStringLiteral("AND (PoslovniPartneri.InternaOrganizacijskaJedinica <> 1 OR "
                            "PoslovniPartneri.InternaOrganizacijskaJedinica IS NULL)");
    else if (p.partneri == 3)
        s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovniPartnerID"), p.PoslovniPartnerID);
}

} // namespace

// Composes the SQL from small text fragments: first the amounts and conditions of a single item,
// then the summed columns, then the joins, filters, grouping and order. Filters on goods, supplier
// and classifier work on items, so a document's sums cover just its matching items, not
// necessarily the whole document.
QString UpitSintetike(const ParametriSintetike& p) {
    // Missing amounts become 0 here, because a single NULL operand would make the whole item
    // expression NULL and SUM would skip the item.
    const QString S = QStringLiteral("COALESCE(FakturiranjeStavke.ProdajniIznosSPDVom, 0)");
    const QString I = QStringLiteral("COALESCE(FakturiranjeStavke.IzlazniIznos, 0)");
    const QString N = QStringLiteral("COALESCE(FakturiranjeStavke.PovratnaNaknadaIznos, 0)");
    const QString pp =
        QStringLiteral("COALESCE(FakturiranjeStavke.PorezNaDodanuVrijednostPosto, 0)::numeric");
    // Unlike pp, this keeps NULL. Where it is used, an item without a stored VAT rate yields NULL
    // and drops out of the sum instead of being calculated at 0 %. The same holds for qs and a
    // missing quantity.
    const QString ps =
        QStringLiteral("FakturiranjeStavke.PorezNaDodanuVrijednostPosto::numeric"); // as stored
    const QString c = QStringLiteral("COALESCE(FakturiranjeStavke.PorezNaPotrosnjuPosto, 0)::numeric");
    const QString q = QStringLiteral("COALESCE(FakturiranjeStavke.UlaznaKolicina, 0)::numeric");
    const QString qs = QStringLiteral("FakturiranjeStavke.UlaznaKolicina::numeric");
    // An SQL factor built from the document header; it is multiplied into the credit side's base,
    // VAT and Potrazuje, while debit amounts are taken without it.
    const QString R = FaktorPopustaSql(QStringLiteral("FakturiranjeZaglavlja"));
    const QString dug = QStringLiteral("FakturiranjeDokumenti.Dugovni = 1");
    const QString pot = QStringLiteral("FakturiranjeDokumenti.Potrazni = 1");
    // Document kinds are recognised by their name here and in promjenaPDVa, so renaming such a
    // kind in the database moves its items into the ordinary branches of the CASE expressions.
    const QString popust = QStringLiteral("(FakturiranjeDokumenti.Naziv = 'Zapisnik o odobrenom popustu' AND "
                                          "FakturiranjeStavke.PorezNaDodanuVrijednostPosto = 0 AND "
                                          "FakturiranjeStavke.StaraProdajnaCijenaSPDVom <> "
                                          "FakturiranjeStavke.StaraProdajnaCijenaBezPDVa)");
    const QString promjenaPDVa = QStringLiteral("FakturiranjeDokumenti.Naziv = 'Zapisnik o promjeni PDV-a'");
    // Items taxed in the ordinary way: those with a taxable purpose or on a debit document, except
    // the VAT change record. For a debit document this is false only for that record, which is why
    // the debit branch of IznosNeoporezivo can serve nothing else.
    const QString redovni =
        QStringLiteral("((FakturiranjeNamjene.Oporezivo = 1 OR %1) AND NOT (%2))").arg(dug, promjenaPDVa);
    // VAT and consumption tax are both charged on the same base, so their rates are added, not
    // compounded: 25 and 3 give 1.28.
    const QString faktor = QStringLiteral("(1 + (%1 + %2) / 100)").arg(pp, c);
    // Takes the return fee out first, as it carries no tax, then strips both taxes. With S =
    // 128.50, N = 0.50 and rates 25 and 3 the base is 128 / 1.28 = 100, from which the columns
    // below get 25 of VAT and 3 of consumption tax.
    const QString dugBaza = QStringLiteral("(%1 - %2) / %3").arg(S, N, faktor);
    const QString potBaza = QStringLiteral("(%1 - %2) / %3").arg(I, N, faktor);
    // The outer COALESCE covers a document whose items all gave NULL. The alias is the name by
    // which IspisiSintetiku reads the column, so both places must agree.
    const auto zbroj = [](const QString& izraz, const char* ime) {
        return QStringLiteral("COALESCE(SUM(") + izraz + QStringLiteral("), 0) AS ") +
               QString::fromLatin1(ime);
    };
    // In the approved discount record the old prices give negative amounts: base is -pbs * q and
    // VAT is (pbs - psc) * q. Old prices of 100 without and 125 with VAT at quantity 2 give a base
    // of -200 and VAT of -50.
    const QString pbs = QStringLiteral("COALESCE(FakturiranjeStavke.StaraProdajnaCijenaBezPDVa, 0)");
    const QString psc = QStringLiteral("COALESCE(FakturiranjeStavke.StaraProdajnaCijenaSPDVom, 0)");
    // For the VAT change record, IznosPDVa is the new VAT less the old, each being price with
    // taxes, less its consumption tax, less price without VAT. Ten pieces going from 126 (23 % and
    // 3 %) to 128 (25 % and 3 %) over a net 100 give 10 * 25 - 10 * 23 = 20. Cost, Duguje and
    // Potrazuje are rounded per item before summing, the other columns are not, so recomputing one
    // from another can differ by cents. The many-argument arg calls replace all markers in one
    // pass; the marker numbers follow the argument order.
    QStringList stupci{
        zbroj(N, "IznosPovratneNaknade"),
        zbroj(QStringLiteral(
                  "CASE WHEN %1 OR %2 THEN 0 WHEN %3 THEN (%4 - %5) / (1 + (%6 + %7) / 100) WHEN %8 THEN %9 "
                  "ELSE 0 END")
                  .arg(popust, redovni, dug, S, N, ps, c, pot, potBaza),
              "IznosNeoporezivo"),
        zbroj(
            QStringLiteral(
                "CASE WHEN %1 THEN -%2 * %3 WHEN %4 THEN CASE WHEN %5 THEN %6 WHEN %7 THEN (%8 - %9) * %10 / "
                "%11 ELSE 0 END ELSE 0 END")
                .arg(popust, pbs, q, redovni, dug, dugBaza, pot, I, N, R, faktor),
            "IznosOsnovice"),
        zbroj(
            QStringLiteral(
                "CASE WHEN %1 THEN (%2 - %3) * %4 WHEN %5 THEN CASE WHEN %6 THEN %7 * %8 / 100 WHEN %9 THEN "
                "%10 * %11 * %8 / 100 ELSE 0 END WHEN %12 THEN CASE WHEN %6 THEN (%13 * "
                "(FakturiranjeStavke.ProdajnaCijenaSPDVom - FakturiranjeStavke.ProdajnaCijenaSPDVom * %14 / "
                "(%14 + %15 + 100)) - FakturiranjeStavke.ProdajnaCijenaBezPDVa * %13) - (%13 * "
                "(FakturiranjeStavke.StaraProdajnaCijenaSPDVom - "
                "FakturiranjeStavke.StaraProdajnaCijenaSPDVom "
                "* %14 / (%14 + FakturiranjeStavke.StariPDVPosto + 100)) - "
                "FakturiranjeStavke.StaraProdajnaCijenaBezPDVa * %13) ELSE 0 END ELSE 0 END")
                .arg(popust, pbs, psc, q, redovni, dug, dugBaza, pp, pot, potBaza, R, promjenaPDVa, qs, c,
                     ps),
            "IznosPDVa"),
        zbroj(
            QStringLiteral(
                "CASE WHEN %1 THEN CASE WHEN %2 THEN %3 * %4 / 100 WHEN %5 THEN %6 * %4 / 100 ELSE 0 END "
                "WHEN %7 THEN CASE WHEN %2 THEN COALESCE(FakturiranjeStavke.ProdajnaCijenaBezPDVa, 0) / 100 "
                "* %4 * %8 - %9 / 100 * %4 * %8 ELSE 0 END ELSE 0 END")
                .arg(redovni, dug, dugBaza, c, pot, potBaza, promjenaPDVa, q, pbs),
            "IznosPNPa"),
        zbroj(QStringLiteral(
                  "CASE WHEN FakturiranjeRoba.Usluga = 1 THEN 0 WHEN %1 AND FakturiranjeDokumenti.Ulazni = 1 "
                  "THEN ROUND(COALESCE(FakturiranjeStavke.UlaznaNabavnaCijena, 0) * %2, 2) WHEN %3 AND "
                  "FakturiranjeDokumenti.Izlazni = 1 THEN "
                  "ROUND(COALESCE(FakturiranjeStavke.IzlaznaNabavnaCijenaIznos, 0), 2) ELSE 0 END")
                  .arg(dug, q, pot),
              "NabavniIznos"),
        zbroj(QStringLiteral("CASE WHEN %1 THEN ROUND(%2, 2) ELSE 0 END").arg(dug, S), "Duguje"),
        zbroj(QStringLiteral("CASE WHEN %1 THEN ROUND(%2 * %3, 2) ELSE 0 END").arg(pot, I, R), "Potrazuje"),
    };
    // The same text goes into the select list and into GROUP BY, because a column that is not
    // aggregated has to be grouped. It begins with a comma, so leaving it empty keeps both lists
    // valid.
    const QString ulazni =
        p.ispisBrojaUlaznogRacuna
            ? QStringLiteral(", FakturiranjeZaglavlja.URBroj, FakturiranjeZaglavlja.UlazniDokumentBroj")
            : QString();
    reports::SqlIzvjestaja s;
    // Items and goods are inner-joined, so a document without items does not appear. Partner,
    // unit, status, purpose and classifier are left-joined, so a missing one does not lose the
    // document by itself. The last condition drops kinds that have none of the four direction
    // flags set.
    s << QStringLiteral("SELECT FakturiranjeZaglavlja.ID, FakturiranjeDokumenti.Ulazni, "
                        "FakturiranjeZaglavlja.Broj AS Broj, "
                        "FakturiranjeZaglavlja.Datum") +
             ulazni +
             QStringLiteral(
                 ", PoslovniPartneri.Naziv1 AS PoslovniPartner, FakturiranjePoslovneJedinice.Naziv AS "
                 "PoslovnaJedinica, FakturiranjeDokumenti.Dugovni AS DugovniDokument, "
                 "FakturiranjeDokumenti.Potrazni AS PotrazniDokument, FakturiranjeDokumenti.Naziv AS "
                 "Dokument")
      << QStringLiteral(", ") + stupci.join(QStringLiteral(",\r\n  "))
      << QStringLiteral("FROM FakturiranjeZaglavlja")
      << QStringLiteral(
             "JOIN FakturiranjeStavke ON FakturiranjeStavke.ZaglavljeID = FakturiranjeZaglavlja.ID")
      << QStringLiteral("JOIN FakturiranjeDokumenti ON FakturiranjeZaglavlja.DokumentFakturiranjaID = "
                        "FakturiranjeDokumenti.ID")
      << QStringLiteral("JOIN FakturiranjeKlaseDokumenata ON FakturiranjeDokumenti.KlasaID = "
                        "FakturiranjeKlaseDokumenata.ID")
      << QStringLiteral(
             "LEFT JOIN PoslovniPartneri ON FakturiranjeZaglavlja.PoslovniPartnerID = PoslovniPartneri.ID")
      << QStringLiteral("JOIN FakturiranjeRoba ON FakturiranjeStavke.RobaID = FakturiranjeRoba.ID")
      << QStringLiteral("LEFT JOIN FakturiranjeKlasifikatori ON FakturiranjeRoba.KlasifikatorID = "
                        "FakturiranjeKlasifikatori.ID")
      << QStringLiteral(
             "LEFT JOIN FakturiranjePoslovneJedinice ON FakturiranjeZaglavlja.PoslovnaJedinicaID = "
             "FakturiranjePoslovneJedinice.ID")
      << QStringLiteral(
             "LEFT JOIN StatusiKnjizenja ON FakturiranjeZaglavlja.StatusKnjizenjaID = StatusiKnjizenja.ID")
      << QStringLiteral(
             "LEFT JOIN FakturiranjeNamjene ON FakturiranjeStavke.NamjenaID = FakturiranjeNamjene.ID")
      << QStringLiteral("WHERE FakturiranjeZaglavlja.RadnaOrganizacijaID = ") +
             reports::KljucSql(p.RadnaOrganizacijaID)
      << QStringLiteral("AND 1 IN (FakturiranjeDokumenti.Ulazni, FakturiranjeDokumenti.Izlazni, "
                        "FakturiranjeDokumenti.Dugovni, FakturiranjeDokumenti.Potrazni)");
    // 3 means one chosen kind, 1 incoming kinds, 2 outgoing kinds; any other value leaves the
    // kinds open.
    if (p.dokumenti == 3)
        s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.DokumentFakturiranjaID"), p.DokumentID);
    else if (p.dokumenti == 1)
        s << QStringLiteral("AND FakturiranjeDokumenti.Ulazni = 1");
    else if (p.dokumenti == 2)
        s << QStringLiteral("AND FakturiranjeDokumenti.Izlazni = 1");
    if (p.iskljuciInterne)
        s << QStringLiteral(
            "AND FakturiranjeZaglavlja.DokumentFakturiranjaID NOT IN (SELECT ID FROM FakturiranjeDokumenti "
            "WHERE InterniPrijemniList = 1 OR InternaPrijenosnica = 1)");
    if (p.iskljuciNarudzbenice)
        s << QStringLiteral(
            "AND FakturiranjeZaglavlja.DokumentFakturiranjaID NOT IN (SELECT ID FROM FakturiranjeDokumenti "
            "WHERE NarudzbeniceProizvodnje = 1 OR StornoNarudzbeniceProizvodnje = 1)");
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovnaJedinicaID"), p.PoslovnaJedinicaID);
    // The lower end alone switches the range on, so the upper end has to be filled with it, the
    // same code twice for a single classifier. Both ends are included, and goods without a
    // classifier fall out, since comparing NULL is never true.
    if (!p.odKlasifikatora.isEmpty())
        s << QStringLiteral("AND FakturiranjeKlasifikatori.Oznaka >= ") +
                 reports::TekstSql(p.odKlasifikatora) +
                 QStringLiteral(" AND FakturiranjeKlasifikatori.Oznaka <= ") +
                 reports::TekstSql(p.doKlasifikatora);
    // The number range applies just to a single chosen kind and is ignored for the other choices,
    // even when the fields hold values.
    if (p.dokumenti == 3)
        s << QStringLiteral("AND FakturiranjeZaglavlja.Broj >= %1 AND FakturiranjeZaglavlja.Broj <= %2")
                 .arg(p.odBroja)
                 .arg(p.doBroja);
    // The upper limit is the day after the last, exclusive, because Datum can carry a time. For a
    // period ending on 31.12., a document of 31.12. at 15:30 is in and one of 01.01. at 00:00 is
    // out; a <= on the bare date would lose the first.
    s << QStringLiteral("AND FakturiranjeZaglavlja.Datum >= ") + reports::DatumSql(p.od) +
             QStringLiteral(" AND FakturiranjeZaglavlja.Datum < ") + reports::DatumSql(p.do_.addDays(1));
    zajednickiUvjeti(s, p);
    s.Uvjet(QStringLiteral("FakturiranjeRoba.DobavljacID"), p.DobavljacID);
    // Choices within one group widen the result, while the three groups narrow each other. An
    // empty string is a group without a choice.
    for (const QString& u : {iliUvjeti(kVrsteRobe, p.vrsteRobe), iliUvjeti(kVrsteJedinica, p.vrsteJedinica),
                             iliUvjeti(kStatusiDokumenata, p.statusi)})
        if (!u.isEmpty())
            s << u;
    // Grouping by ID keeps documents with equal numbers apart. The order is needed by the
    // printing, which detects a new unit or kind only by comparing neighbouring rows: documents of
    // a kind must lie together within their unit, or headings and subtotals would repeat. NULLS
    // LAST is stated because PostgreSQL puts NULL first in a descending order.
    s << QStringLiteral(
             "GROUP BY FakturiranjeZaglavlja.ID, FakturiranjeZaglavlja.Broj, FakturiranjeZaglavlja.Datum") +
             ulazni +
             QStringLiteral(
                 ", FakturiranjePoslovneJedinice.Naziv, PoslovniPartneri.Naziv1, "
                 "FakturiranjeDokumenti.Dugovni, "
                 "FakturiranjeDokumenti.Potrazni, FakturiranjeDokumenti.Ulazni, FakturiranjeDokumenti.Naziv")
      << QStringLiteral(
             "ORDER BY FakturiranjePoslovneJedinice.Naziv, FakturiranjeDokumenti.Ulazni DESC NULLS LAST, "
             "FakturiranjeDokumenti.Naziv, FakturiranjeZaglavlja.Broj");
    return s.tekst();
}

// Gives one row with the highest number, or 0 when nothing matches. The joins to items and goods
// are there for the supplier filter; the repeated rows they produce don't affect MAX. The partner
// is inner-joined, so documents without one don't count here, although the statement lists them.
// Classifier, status, goods kind and unit kind are not considered.
QString UpitZadnjegBrojaSintetike(const ParametriSintetike& p) {
    reports::SqlIzvjestaja s;
    s << QStringLiteral(
             "SELECT COALESCE(MAX(FakturiranjeZaglavlja.Broj), 0) AS Broj FROM FakturiranjeZaglavlja")
      << QStringLiteral(
             "JOIN PoslovniPartneri ON FakturiranjeZaglavlja.PoslovniPartnerID = PoslovniPartneri.ID")
      << QStringLiteral(
             "JOIN FakturiranjeStavke ON FakturiranjeStavke.ZaglavljeID = FakturiranjeZaglavlja.ID")
      << QStringLiteral("JOIN FakturiranjeRoba ON FakturiranjeStavke.RobaID = FakturiranjeRoba.ID")
      << QStringLiteral("WHERE FakturiranjeZaglavlja.RadnaOrganizacijaID = ") +
             reports::KljucSql(p.RadnaOrganizacijaID)
      << QStringLiteral("AND FakturiranjeZaglavlja.Datum >= ") + reports::DatumSql(p.od) +
             QStringLiteral(" AND FakturiranjeZaglavlja.Datum < ") + reports::DatumSql(p.do_.addDays(1));
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovnaJedinicaID"), p.PoslovnaJedinicaID);
    zajednickiUvjeti(s, p);
    // The chosen kind is used here whatever p.dokumenti says, unlike in UpitSintetike, where it
    // takes part only with the value 3.
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.DokumentFakturiranjaID"), p.DokumentID);
    s.Uvjet(QStringLiteral("FakturiranjeRoba.DobavljacID"), p.DobavljacID);
    return s.tekst();
}

// Fetches everything first, then writes the page header, the rows with subtotals and the totals.
// An exception while writing closes the report and goes on to the caller; giving up midway ends
// the report with the rows written so far.
void IspisiSintetiku(ado::TADOConnection& conn, QWidget* forma, const ParametriSintetike& p) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(UpitSintetike(p));
    q.CommandTimeout = 300;
    {
        // The inner block ends the window's life before the report begins. An exception from the
        // fetch leaves here ahead of RepBegin, so there is no report to close yet and the try
        // block can start later.
        ProzorDohvata prozor(forma, QStringLiteral("Sintetika dokumenata po prodajnoj cijeni"),
                             QStringLiteral("Dohvat podataka..."));
        prozor.Otvori(q, QStringLiteral("Dohvat podataka nije uspio!"));
    }
    // Until the report ends (its end, or its failure, gives the normal cursor back).
    framework::HourglassCursor();
    framework::izvjestaj::RepBegin(q.RecordCount(), false);
    // From RepBegin on, each way out has to finish the report: RepEnd on the normal path and on
    // giving up, RepClose on an exception.
    try {
        reports::GlavaStranice(p.modul + QStringLiteral(" - Sintetika dokumenata po prodajnoj cijeni"));
        reports::Parametar(QStringLiteral("Od datuma:"), reports::DatumTekst(p.od));
        reports::Parametar(QStringLiteral("Do datuma:"), reports::DatumTekst(p.do_));
        // The currency is looked up for the period's last day, so the page shows a single mark for
        // the whole period.
        reports::Parametar(QStringLiteral("Valuta:"),
                           HtmlTekst(funkcije::OznakaDomaceValute(conn, QDateTime(p.do_, QTime(0, 0)))));
        if (p.vrijemeIzrade)
            reports::Parametar(QStringLiteral("Dokument izrađen:"),
                               QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
        if (!p.odKlasifikatora.isEmpty()) {
            // Equal ends are printed as one classifier instead of a range.
            if (p.odKlasifikatora == p.doKlasifikatora) {
                reports::Parametar(QStringLiteral("Za klasifikator:"),
                                   HtmlTekst(p.odKlasifikatora + ' ' + p.odNazivaKlasifikatora));
            } else {
                reports::Parametar(QStringLiteral("Od klasifikatora:"),
                                   HtmlTekst(p.odKlasifikatora + ' ' + p.odNazivaKlasifikatora));
                reports::Parametar(QStringLiteral("Do klasifikatora:"),
                                   HtmlTekst(p.doKlasifikatora + ' ' + p.doNazivaKlasifikatora));
            }
        }
        if (p.dokumenti == 3) {
            reports::Parametar(QStringLiteral("Dokument:"), HtmlTekst(p.Dokument));
            reports::Parametar(QStringLiteral("Od broja:"), QString::number(p.odBroja));
            reports::Parametar(QStringLiteral("Do broja:"), QString::number(p.doBroja));
        }
        if (!p.DobavljacID.isEmpty())
            reports::Parametar(QStringLiteral("Dobavljač:"), HtmlTekst(p.Dobavljac));
        // Lists the captions of the chosen entries using the same arrays as the query. With
        // nothing chosen the text stays empty and the parameter row is left out, matching the
        // absent filter.
        QString statusi, vrste;
        for (std::size_t i = 0; i < kStatusiDokumenata.size(); ++i)
            if (p.statusi[i])
                statusi +=
                    HtmlTekst(QString::fromUtf8(kStatusiDokumenata[i].natpis)) + QStringLiteral(" &nbsp;");
        for (int i : kRedoslijedVrstaNaStranici)
            if (p.vrsteRobe[i])
                vrste += HtmlTekst(QString::fromUtf8(kVrsteRobe[i].natpis)) + QStringLiteral(" &nbsp;");
        if (!statusi.isEmpty())
            reports::Parametar(QStringLiteral("Status dokumenta:"), statusi);
        if (!vrste.isEmpty())
            reports::Parametar(QStringLiteral("Vrsta robe:"), vrste);
        framework::izvjestaj::RepAppend(QStringLiteral("</table>"));
        framework::izvjestaj::RepAppend(QStringLiteral("<br>"));
        framework::izvjestaj::RepHeader(p.modul, QStringLiteral("Sintetika dokumenata po prodajnoj cijeni"));
        RepWrite(QStringLiteral("<div>&nbsp;</div>"));
        RepWrite(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"));

        // Decides between 5 and 11 columns: number, date, partner, debit and credit, plus six
        // analysis columns before the last two. The headings' colspans and the cells of each row
        // depend on the same flag.
        const bool a = p.analizaRUCa;
        const QString iznosTd = QStringLiteral("<td style=\"text-align: right; white-space: nowrap\">");
        const QString sumTd =
            QStringLiteral("<td class=\"sum\" style=\"text-align: right; white-space: nowrap\">");
        // The seven sums of a side: purchase, margin, base, VAT, consumption tax, non-taxable, fee.
        using Strana = std::array<long double, 7>;
        // The indexes are 0 cost, 1 margin, 2 base, 3 VAT, 4 consumption tax, 5 non-taxable, 6
        // fee. The vrsta sums belong to the document kind being printed, the sve sums to the whole
        // report. svePot is kept with its sign reversed, as podzbroj subtracts into it.
        Strana vrstaDug{}, vrstaPot{}, sveDug{}, svePot{};
        long double vrstaDuguje = 0, vrstaPotrazuje = 0, ukupnoDuguje = 0, ukupnoPotrazuje = 0;
        bool zaglavljeNapisano = false;
        // Starting values that no real name is expected to equal, so the first row prints both
        // headings. An empty text would not do for the unit: a first row without a unit would look
        // unchanged and its heading would be missing.
        QString jedinica = QStringLiteral("_ _ _"), vrsta = QStringLiteral("*");
        // Writes the column headings once, ahead of the first group heading, and does nothing on
        // later calls. With an empty result it is never called. The table-header-group style lets
        // the browser repeat the headings on each printed page.
        const auto naslovi = [&] {
            if (zaglavljeNapisano)
                return;
            zaglavljeNapisano = true;
            QString h =
                QStringLiteral("<thead style=\"display: table-header-group\"><tr>"
                               " <th class=\"okvirLTRB\" style=\"text-align: right;\">Broj</th>"
                               " <th class=\"okvirTRB\" style=\"text-align: left;\">Datum</th>"
                               " <th class=\"okvirTRB\" style=\"text-align: left;\">Poslovni partner</th>");
            // The captions must keep the order in which the row loop writes its six values.
            if (a)
                for (const char* n : {"Nabavni iznos", "RUC - Marža", "Osnovica", "Iznos PDV-a",
                                      "Neoporezivo", "Pov.nak - PNP"})
                    h += QStringLiteral(" <th class=\"okvirTRB\" style=\"text-align: left;\">") +
                         QString::fromUtf8(n) + QStringLiteral("</th>");
            h += QStringLiteral(
                " <th class=\"okvirTRB\" style=\"text-align: right;\">Duguje</th>"
                " <th class=\"okvirTRB\" style=\"text-align: right;\">Potražuje</th></tr></thead>");
            RepWrite(h);
        };
        const auto iz = [](long double x) { return reports::Iznos(x); };
        // Closes a document kind: prints its sums, carries them into the report's sums and clears
        // them for the next kind. It has to run after the kind's last row has been added, and once
        // per kind, because the sums it prints are gone afterwards.
        const auto podzbroj = [&] {
            QString r = QStringLiteral(
                "<tr><td class=\"sum\" colspan=\"3\" style=\"text-align: right\"><b>Ukupno:</b></td>");
            if (a) {
                for (int i : {0, 1, 2, 3, 5})
                    r += sumTd + iz(vrstaDug[i] + vrstaPot[i]) + QStringLiteral("</td>");
                // Fee and consumption tax share the last analysis column, so indexes 6 and 4 are
                // added together here and skipped in the loop above.
                r += sumTd + iz(vrstaDug[6] + vrstaDug[4] + vrstaPot[6] + vrstaPot[4]) +
                     QStringLiteral("</td>");
            }
            r += sumTd + iz(vrstaDuguje) + QStringLiteral("</td>") + sumTd + iz(vrstaPotrazuje) +
                 QStringLiteral("</td></tr>");
            RepWrite(r);
            RepWrite(QStringLiteral("<tr> <td><br></td></tr>"));
            if (a) {
                const auto nijeNula = [](const Strana& s) {
                    return s[0] != 0 || s[1] != 0 || s[2] != 0 || s[3] != 0 || s[5] != 0;
                };
                if (nijeNula(vrstaDug))
                    for (int i = 0; i < 7; ++i)
                        sveDug[i] += vrstaDug[i];
                // Subtracted so that the grand total can simply add both sides and get debit less
                // credit: a cost of 1000 on debit and 600 on credit is stored as 1000 and -600 and
                // prints as 400.
                if (nijeNula(vrstaPot))
                    for (int i = 0; i < 7; ++i)
                        svePot[i] -= vrstaPot[i];
                vrstaDug = {};
                vrstaPot = {};
            }
            ukupnoDuguje += vrstaDuguje;
            ukupnoPotrazuje += vrstaPotrazuje;
            vrstaDuguje = vrstaPotrazuje = 0;
        };
        const auto f = [&](const char* ime) -> ado::TField& {
            return q.FieldByName(QString::fromLatin1(ime));
        };
        const auto broj = [&](const char* ime) {
            return static_cast<long double>(f(ime).AsCurrency().toDouble());
        };
        q.First();
        while (!q.Eof()) {
            // Asked once per row, before the row is written. On giving up the table and page are
            // still closed properly, so the HTML stays well formed, but no further subtotal or
            // grand total is written.
            if (!KorakSOdustajanjem()) {
                RepWrite(QStringLiteral("</table>"));
                reports::KrajStranice();
                framework::izvjestaj::RepEnd(forma, false);
                return;
            }
            const QString pjNaziv = f("PoslovnaJedinica").AsString();
            const QString dokument = f("Dokument").AsString();
            if (pjNaziv != jedinica) {
                naslovi();
                RepWrite(QStringLiteral("<tr><td class=\"okvirB\" colspan=\"%1\"><b>").arg(a ? 11 : 5) +
                         (pjNaziv.isEmpty() ? QStringLiteral("Poslovna jedinica: (nedefinirana)")
                                            : QStringLiteral("Poslovna jedinica: ") + HtmlTekst(pjNaziv)) +
                         QStringLiteral("</b></td></tr>"));
            }
            // vrsta is set here and read again after q.Next(), where it tells whether the
            // following row still belongs to this kind.
            if (dokument != vrsta) {
                vrsta = dokument;
                naslovi();
                RepWrite(QStringLiteral("<tr><td class=\"okvirB\" style=\"text-align: left;\" "
                                        "colspan=\"%1\"><br><b>Dokument: ")
                             .arg(a ? 11 : 5) +
                         HtmlTekst(dokument) + QStringLiteral("</b></td></tr>"));
            }
            const long double duguje = broj("Duguje"), potrazuje = broj("Potrazuje");
            const long double nab = broj("NabavniIznos"), osn = broj("IznosOsnovice"),
                              pdv = broj("IznosPDVa"), pnp = broj("IznosPNPa"),
                              neop = broj("IznosNeoporezivo"), nak = broj("IznosPovratneNaknade");
            const QDateTime datum = f("Datum").AsDateTime();
            // The time is shown only when it is not midnight, so documents dated without a time
            // print a bare date.
            QString r =
                QStringLiteral("<tr><td style=\"text-align: right\">") + f("Broj").AsString() +
                QStringLiteral("</td><td style=\"text-align: left\">") +
                (datum.time() == QTime(0, 0) ? reports::DatumTekst(datum.date())
                                             : datum.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))) +
                QStringLiteral("</td><td style=\"text-align: left\">") +
                HtmlTekst(f("PoslovniPartner").AsString()) + QStringLiteral("</td>");
            if (a) {
                long double ruc = 0, neopPrikaz = neop;
                // The VAT change record has its own margin: with no debit amount the price stayed
                // the same, so more VAT means less margin, and a VAT of 20 gives -20; with a debit
                // amount the margin is 0. Only margin and VAT enter the subtotal, and the
                // non-taxable cell is printed as 0 whatever the query returned.
                if (dokument == QStringLiteral("Zapisnik o promjeni PDV-a")) {
                    neopPrikaz = 0;
                    ruc = duguje != 0 ? 0 : -pdv;
                    vrstaDug[1] += ruc;
                    vrstaDug[3] += pdv;
                } else {
                    // The order must match the indexes of Strana; the margin's place is held by 0
                    // until the side is known.
                    const Strana vrijednosti{nab, 0, osn, pdv, pnp, neop, nak};
                    if (f("DugovniDokument").AsInteger() == 1) {
                        // Margin is what remains of the debit after both taxes and the cost: 128 -
                        // 25 - 3 - 70 = 30. The return fee is not taken off, so a debit of 128.50
                        // including a fee of 0.50 gives 30.50. The credit side does the same with
                        // its own amount.
                        ruc = duguje - pdv - pnp - nab;
                        Strana v = vrijednosti;
                        v[1] = ruc;
                        for (int i = 0; i < 7; ++i)
                            vrstaDug[i] += v[i];
                    }
                    if (f("PotrazniDokument").AsInteger() == 1) {
                        ruc = potrazuje - pdv - pnp - nab;
                        Strana v = vrijednosti;
                        v[1] = ruc;
                        for (int i = 0; i < 7; ++i)
                            vrstaPot[i] += v[i];
                    }
                }
                for (long double x : {nab, ruc, osn, pdv, neopPrikaz, nak + pnp})
                    r += iznosTd + iz(x) + QStringLiteral("</td>");
            }
            r += iznosTd + iz(duguje) + QStringLiteral("</td>") + iznosTd + iz(potrazuje) +
                 QStringLiteral("</td></tr>");
            RepWrite(r);
            vrstaDuguje += duguje;
            vrstaPotrazuje += potrazuje;
            // The two fields are in the query only when this flag is set, so they must not be read
            // outside this condition. The extra row holds both numbers parted by a dash, or the
            // one that is filled; with both empty no row is written.
            if (p.ispisBrojaUlaznogRacuna) {
                const QString ur = f("URBroj").AsString(), ud = f("UlazniDokumentBroj").AsString();
                if (!ur.isEmpty() || !ud.isEmpty())
                    RepWrite(QStringLiteral(
                                 "<tr><td style=\"text-align: right\">&nbsp;</td><td style=\"text-align: "
                                 "left\"></td><td style=\"text-align: left\">") +
                             (ur.isEmpty() ? HtmlTekst(ud)
                              : ud.isEmpty()
                                  ? HtmlTekst(ur)
                                  : HtmlTekst(ur) + QStringLiteral("&nbsp; - &nbsp;") + HtmlTekst(ud)) +
                             QStringLiteral("</td></tr>"));
            }
            jedinica = pjNaziv;
            q.Next();
            // Looks ahead at the next row to see whether the kind has ended. Eof has to be tested
            // first, as there is no row to read after the last one, and it also triggers the final
            // subtotal.
            if (q.Eof() || f("Dokument").AsString() != vrsta)
                podzbroj();
        }
        // Written even when the query returned nothing; the totals are then zeros under a table
        // without column headings.
        QString r = QStringLiteral(
            "<tr><td class=\"sum\" colspan=\"3\" style=\"text-align: left\"><b>Sveukupno:</b></td>");
        if (a) {
            // svePot already carries the minus sign, so this addition gives debit less credit.
            for (int i : {0, 1, 2, 3})
                r += sumTd + iz(sveDug[i] + svePot[i]) + QStringLiteral("</td>");
            r += sumTd + iz(sveDug[5] - svePot[5]) + QStringLiteral("</td>");
            r += sumTd + iz(sveDug[6] + sveDug[4] + svePot[6] + svePot[4]) + QStringLiteral("</td>");
        }
        r += sumTd + iz(ukupnoDuguje) + QStringLiteral("</td>") + sumTd + iz(ukupnoPotrazuje) +
             QStringLiteral("</td></tr>");
        RepWrite(r);
        // The balance is debit less credit, so it turns negative when credit prevails: 1000
        // against 1200 prints -200.
        RepWrite(QStringLiteral(
                     "<tr><td class=\"sum\" colspan=\"%1\" style=\"text-align: left\"><b>Saldo:</b></td><td "
                     "class=\"sum\" colspan=\"2\" style=\"text-align: right; padding-right: 20mm\">")
                     .arg(a ? 10 : 3) +
                 iz(ukupnoDuguje - ukupnoPotrazuje) + QStringLiteral("</td></tr>"));
        RepWrite(QStringLiteral("</table>"));
        reports::KrajStranice();
    } catch (...) {
        // The report is closed before the exception goes on, so the caller gets the original error
        // with no report left open.
        framework::izvjestaj::RepClose(forma, false);
        throw;
    }
    framework::izvjestaj::RepEnd(forma, false);
}

} // namespace sales::analize
