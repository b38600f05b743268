/*
 * Works out what saving an item does to the stock of its goods, and whether the user must be asked
 * or warned. ProcitajRobuZaStanje fills the goods' side of a StavkaZaStanje, and StanjeRobe
 * returns the stock, which the caller puts into the struct along with the quantities and the
 * remaining flags. ProvjeriStanjeStavke then judges the filled struct without reading the
 * database.
 */
#include "sales/dokumenti/ProvjeraStanjaStavke.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "framework/Upit.h"
#include "platform/ado/TADOQuery.h"

namespace sales::dokumenti {

namespace {

// A number written in full, without rounding, with the decimal comma.
QString puniBroj(double x) {
    // Fifteen significant digits hide the binary tail of a double: 0.1 + 0.2 is shown as 0,3.
    return QString::number(x, 'g', 15).replace('.', ',');
}

} // namespace

ProvjeraStanja ProvjeriStanjeStavke(const StavkaZaStanje& s, bool strogaKontrola, bool neUpozoravaj) {
    ProvjeraStanja r;
    // The stock already reflects the old quantity of an edited item. With stock 5, old quantity 3
    // and new quantity 10 the balance is 5 + 3 - 10 = -2; had the goods been changed, it would be
    // 5 - 10 = -5.
    r.novoStanje = s.istaRoba ? s.stanje + s.staraKolicina - s.kolicina : s.stanje - s.kolicina;
    // A balance of exactly 0 passes. novoStanje is filled on this way out too.
    if (!s.izlazni || s.usluga || r.novoStanje >= 0)
        return r;
    const QString roba = s.naziv + " - Oznaka: " + s.oznaka + " - Kat.oznaka: " + s.kataloskaOznaka;
    const QString minus = "odlazi u minus: " + puniBroj(r.novoStanje) + " " + s.jedinicaMjere;
    const QString ukupno =
        "Ukupno stanje zaliha na svim poslovnim jedinicama: " + puniBroj(s.stanje) + " " + s.jedinicaMjere;
    // The user's neUpozoravaj is looked at only in the other branch, so it cannot silence the
    // strict question.
    if (strogaKontrola && !s.dozvoljenMinus) {
        r.odluka = ProvjeraStanja::Odluka::Pitanje;
        r.poruka = "Za ovu robu nije dozvoljen odlazak u minus:\r\n\r\n" + roba + "\r\n" + minus + "\r\n" +
                   ukupno + "\r\n\r\nŽelite ipak dozvoliti izdavanje ove robe?";
    } else if (!neUpozoravaj) {
        r.odluka = ProvjeraStanja::Odluka::Upozorenje;
        r.poruka = "Molim vas da provjerite da li artikal-roba:\r\n\r\n" + roba + "\r\n\r\n" + minus +
                   "\r\n\r\n" + ukupno;
    }
    return r;
}

bool ProcitajRobuZaStanje(ado::TADOConnection& conn, const QString& robaID, StavkaZaStanje& s) {
    ado::TADOQuery r(nullptr, QStringLiteral("qRobaStanje"));
    r.SetConnection(&conn);
    // Goods flags that the goods register adds are read through the row: missing reads as not set.
    r.SQL.SetText(QStringLiteral(
        "SELECT g.Naziv, g.Oznaka, g.KataloskaOznaka, "
        "CASE WHEN ISNULL(g.Usluga, 0) = 1 OR ISNULL(k.DefUsluga, 0) = 1 THEN 1 ELSE 0 END AS Usluga, "
        "CAST(ISNULL(to_jsonb(g) ->> 'dozvoljeniodlazakuminus', '0') AS integer) AS DozvoljenMinus, "
        "j.Oznaka AS JM FROM FakturiranjeRoba g LEFT JOIN FakturiranjeJediniceMjere j ON j.ID = "
        "g.JedinicaMjereID LEFT JOIN FakturiranjeKlasifikatori k ON k.ID = g.KlasifikatorID "
        "WHERE g.ID = :id"));
    r.Parameters.ParamByName("id").SetValue(robaID, ado::ftGuid);
    r.Open();
    // Nothing has been written to s yet, so unknown goods leave it as it was.
    if (r.IsEmpty())
        return false;
    s.usluga = r.FieldByName("Usluga").AsInteger() == 1;
    s.dozvoljenMinus = r.FieldByName("DozvoljenMinus").AsInteger() == 1;
    s.naziv = r.FieldByName("Naziv").AsString();
    s.oznaka = r.FieldByName("Oznaka").AsString();
    s.kataloskaOznaka = r.FieldByName("KataloskaOznaka").AsString();
    s.jedinicaMjere = r.FieldByName("JM").AsString();
    return true;
}

double StanjeRobe(ado::TADOConnection& conn, const QString& radnaOrganizacijaID, const QString& robaID,
                  int godina, bool iPrethodnaGodina) {
    // A sum over no rows is NULL, so goods without stock rows give 0. For godina 2025 with the
    // previous year the range is 2024 to 2025.
    return framework::Skalar(
               conn,
               "SELECT CAST(ISNULL(SUM(Stanje), 0) AS double precision) FROM FakturiranjeStanje "
               "WHERE RadnaOrganizacijaID = :ro AND RobaID = :roba AND Godina BETWEEN :od AND :do",
               {{"ro", documents::GuidParametar(radnaOrganizacijaID)},
                {"roba", documents::GuidParametar(robaID)},
                {"od", iPrethodnaGodina ? godina - 1 : godina},
                {"do", godina}})
        .toDouble();
}

} // namespace sales::dokumenti
