/*
 * Loads the rows of one price list and joins them in memory with stock and VAT figures read by a
 * separate query. VazeciCjeniciPregleda supplies the lists, StavkePregledaZaliha fills the rows of
 * one of them for a date, and ProlaziFilter then judges a loaded row without going back to the
 * database. The two queries meet on the goods' ID, so kljucBezZagrada brings the IDs to one
 * spelling wherever they are compared here.
 */
#include "sales/analize/PregledStanjaZaliha.h"

#include "funkcije/ValutaZaDatum.h"
#include "masterdata/ProdajniCjenik.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"

#include <QDateTime>
#include <QHash>
#include <QUuid>

namespace sales::analize {

namespace {

// QUuid reads an ID with or without braces and in either letter case, and writes it back in lower
// case without them, so two spellings of one ID become equal texts.
QString kljucBezZagrada(const QString& id) {
    return QUuid(id.trimmed()).toString(QUuid::WithoutBraces);
}

} // namespace

std::vector<CjenikPregleda> VazeciCjeniciPregleda(ado::TADOConnection& conn,
                                                  const QString& RadnaOrganizacijaID,
                                                  const QString& PoslovnaJedinicaID) {
    const QString valuta = funkcije::IDDomaceValute(conn, QDateTime::currentDateTime());
    reports::SqlIzvjestaja s;
    s << QStringLiteral(
             "SELECT ID, PoslovnaJedinicaID, RadnaOrganizacijaID FROM FakturiranjeProdajniCjenikZaglavlja")
      << QStringLiteral("WHERE RadnaOrganizacijaID = ") + reports::KljucSql(RadnaOrganizacijaID)
      << QStringLiteral("AND Vazeci = 1 AND ValutaID = ") + reports::KljucSql(valuta);
    s.Uvjet(QStringLiteral("PoslovnaJedinicaID"), PoslovnaJedinicaID);
    // The ID settles the order of lists with the same Datum, so repeated calls return them alike.
    s << QStringLiteral("ORDER BY Datum, ID");
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(s.tekst());
    q.Open();
    std::vector<CjenikPregleda> r;
    for (q.First(); !q.Eof(); q.Next())
        r.push_back({q.FieldByName(QStringLiteral("ID")).AsString(),
                     q.FieldByName(QStringLiteral("PoslovnaJedinicaID")).AsString(),
                     q.FieldByName(QStringLiteral("RadnaOrganizacijaID")).AsString()});
    return r;
}

std::vector<StavkaPregledaZaliha> StavkePregledaZaliha(ado::TADOConnection& conn,
                                                       const CjenikPregleda& cjenik, const QDate& datum) {
    // The stock and the VAT rate of every goods item, as the price list shows them.
    ado::TADOQuery roba;
    roba.SetConnection(&conn);
    masterdata::OtvoriRobuCjenika(roba, {cjenik.RadnaOrganizacijaID, cjenik.PoslovnaJedinicaID, datum});
    struct Zalihe {
        std::optional<double> porez;
        std::optional<rtl::Currency> stanje, ukupno;
    };
    // A null quantity stays without a value instead of turning into 0, so goods with no stock
    // figure can be told from goods whose stock is 0.
    const auto kolicina = [&](const char* f) -> std::optional<rtl::Currency> {
        const ado::TField& p = roba.FieldByName(QLatin1String(f));
        return p.IsNull() ? std::nullopt : std::optional(p.AsCurrency());
    };
    QHash<QString, Zalihe> zalihe;
    for (roba.First(); !roba.Eof(); roba.Next()) {
        const ado::TField& porez = roba.FieldByName(QStringLiteral("Porez"));
        // The names cross over here: the column Veleprodaja fills stanje and the column Stanje
        // fills ukupno. A second row for the same goods would replace the first.
        zalihe.insert(kljucBezZagrada(roba.FieldByName(QStringLiteral("ID")).AsString()),
                      {porez.IsNull() ? std::nullopt : std::optional(porez.AsFloat()),
                       kolicina("Veleprodaja"), kolicina("Stanje")});
    }

    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The subquery looks for the highest RedniBroj of the goods within this list: with rows 3 and
    // 7 for one item, row 7 is read. Unit and supplier are left joins, so goods without them stay,
    // with empty texts. Null prices become 0 here, because they are read below as plain amounts.
    q.SQL.SetText(
        QStringLiteral("SELECT s.RobaID, r.Naziv AS RobaNaziv, isnull(r.Oznaka, '') AS RobaOznaka, "
                       "isnull(r.BarCode, '') AS "
                       "RobaBarKod, isnull(r.KataloskaOznaka, '') AS RobaKataloskaOznaka, r.KlasifikatorID, "
                       "r.DobavljacID, "
                       "isnull(pp.Naziv1, '') AS NazivDobavljaca, isnull(j.Oznaka, '') AS JedinicaMjere, "
                       "isnull(s.Cijena, 0) AS Cijena, isnull(s.CijenaSPDV, 0) AS CijenaSPDV, "
                       "isnull(s.NabavnaCijena, 0) AS "
                       "NabavnaCijena, isnull(s.RUC, 0) AS RUC "
                       "FROM FakturiranjeProdajniCjenikStavke s JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
                       "LEFT JOIN PoslovniPartneri pp ON pp.ID = r.DobavljacID "
                       "LEFT JOIN FakturiranjeJediniceMjere j ON j.ID = r.JedinicaMjereID "
                       "WHERE s.ZaglavljeID = ") +
        reports::KljucSql(cjenik.ID) +
        QStringLiteral(
            " AND isnull(r.StatusAktivnosti, 0) = 0 AND s.RedniBroj = (SELECT max(z.RedniBroj) FROM "
            "FakturiranjeProdajniCjenikStavke z WHERE z.ZaglavljeID = s.ZaglavljeID AND z.RobaID = "
            "s.RobaID) ORDER BY r.Naziv, s.RedniBroj DESC"));
    q.Open();
    std::vector<StavkaPregledaZaliha> r;
    const auto t = [&](const char* f) { return q.FieldByName(QLatin1String(f)).AsString(); };
    const auto c = [&](const char* f) { return q.FieldByName(QLatin1String(f)).AsCurrency(); };
    for (q.First(); !q.Eof(); q.Next()) {
        StavkaPregledaZaliha s;
        s.RobaID = t("RobaID");
        s.RobaNaziv = t("RobaNaziv");
        s.RobaOznaka = t("RobaOznaka");
        s.RobaKataloskaOznaka = t("RobaKataloskaOznaka");
        s.RobaBarKod = t("RobaBarKod");
        s.JedinicaMjere = t("JedinicaMjere");
        s.KlasifikatorID = t("KlasifikatorID");
        s.DobavljacID = t("DobavljacID");
        s.NazivDobavljaca = t("NazivDobavljaca");
        s.Cijena = c("Cijena");
        s.CijenaSPDV = c("CijenaSPDV");
        s.NabavnaCijena = c("NabavnaCijena");
        s.RUC = c("RUC");
        // Goods that the first query did not return get an empty Zalihe, so they are still listed,
        // with all three figures left without a value.
        const Zalihe z = zalihe.value(kljucBezZagrada(s.RobaID));
        s.RobaPorez = z.porez;
        s.RobaStanje = z.stanje;
        s.RobaUkupno = z.ukupno;
        // Guards the division: RUC 5 on a purchase price of 20 gives 25, while a purchase price of
        // 0 leaves the default 0.
        if (s.NabavnaCijena != rtl::Currency())
            s.RUCPostotak = s.RUC.toDouble() / s.NabavnaCijena.toDouble() * 100;
        r.push_back(s);
    }
    return r;
}

// The first condition that fails ends the check. oznaka must match whole but in any letter case,
// the bar code must match to the letter, and IDs are compared whatever their braces or case.
bool ProlaziFilter(const StavkaPregledaZaliha& s, const FilterPregledaZaliha& f) {
    const auto isti = [](const QString& a, const QString& b) {
        return kljucBezZagrada(a) == kljucBezZagrada(b);
    };
    // Goods without a name are dropped even when the filter is empty.
    if (s.RobaNaziv.isEmpty())
        return false;
    if (!f.RobaID.isEmpty() && !isti(s.RobaID, f.RobaID))
        return false;
    if (!f.dioNaziva.isEmpty() && !s.RobaNaziv.contains(f.dioNaziva, Qt::CaseInsensitive))
        return false;
    if (!f.oznaka.isEmpty() && s.RobaOznaka.compare(f.oznaka, Qt::CaseInsensitive) != 0)
        return false;
    if (!f.barKod.isEmpty() && s.RobaBarKod != f.barKod)
        return false;
    if (!f.dioKataloskeOznake.isEmpty() &&
        !s.RobaKataloskaOznaka.contains(f.dioKataloskeOznake, Qt::CaseInsensitive))
        return false;
    if (!f.KlasifikatorID.isEmpty() && !isti(s.KlasifikatorID, f.KlasifikatorID))
        return false;
    if (!f.DobavljacID.isEmpty() && !isti(s.DobavljacID, f.DobavljacID))
        return false;
    return true;
}

} // namespace sales::analize
