/*
 * Creates one stock-taking document for a unit and date: a header plus numbered lines taken from a
 * single query. Pokreni checks the input, puts the query together from the statement pieces of
 * Inventura.h and then, inside one transaction and after taking the unit's lock, deletes or
 * refuses existing documents, writes the header and passes its ID on for the lines. A caller can
 * first use PostojeciDokumenti and PitanjeZamjene to ask about replacement and hand the answer to
 * Pokreni. Refusals travel as Odbijeno exceptions, which also leave the transaction block.
 */
#include "goods/inventura/GeneriranjeInventure.h"

#include "framework/Upit.h"
#include "funkcije/GeneriranjeDokumenata.h"
#include "funkcije/ValutaZaDatum.h"
#include "goods/inventura/Inventura.h"
#include "goods/inventura/StavkeInventure.h"
#include "platform/ado/TADOConnection.h"

namespace goods::inventura {

QString NovoZaglavljeInventure(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                               const QString& PoslovnaJedinicaID, const QString& DokumentID,
                               const QDate& datum) {
    QString z;
    // The writer hands the new ID back through z. The second date is the due date, so a document
    // of 20 March falls due on 4 April.
    funkcije::DodajZaglavljeDokumenta(conn, RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentID, {}, {}, {},
                                      Ponoc(datum), Ponoc(datum.addDays(15)), false, z);
    // An ID still empty after the call is the sign of failure; going on would write lines that
    // belong to no header.
    if (z.isEmpty())
        throw Odbijeno("Nije uspio insert podataka u tablicu FakturiranjeZaglavlja.");
    return z;
}

// Counts over a half-open day, from midnight up to but without the next midnight: a document
// stamped 18:40 on the day counts, one stamped 00:00 on the next day does not.
// ObrisiInventureNaDan must keep the same condition, or the number in the question would differ
// from what is deleted.
int BrojInventuraNaDan(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                       const QString& DokumentID, const QDate& datum) {
    return framework::Skalar(
               conn,
               QStringLiteral("SELECT count(*) FROM FakturiranjeZaglavlja WHERE PoslovnaJedinicaID = :pj "
                              "AND DokumentFakturiranjaID = :dok AND Datum >= :dan AND Datum < :sljedeci"),
               {{"pj", Kljuc(PoslovnaJedinicaID)},
                {"dok", Kljuc(DokumentID)},
                {"dan", Ponoc(datum)},
                {"sljedeci", Ponoc(datum.addDays(1))}})
        .toInt();
}

void ObrisiInventureNaDan(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                          const QString& DokumentID, const QDate& datum) {
    const QList<framework::Vrijednost> v{{"pj", Kljuc(PoslovnaJedinicaID)},
                                         {"dok", Kljuc(DokumentID)},
                                         {"dan", Ponoc(datum)},
                                         {"sljedeci", Ponoc(datum.addDays(1))}};
    const QString uvjet =
        QStringLiteral("SELECT ID FROM FakturiranjeZaglavlja WHERE PoslovnaJedinicaID = :pj AND "
                       "DokumentFakturiranjaID = :dok AND Datum >= :dan AND Datum < :sljedeci");
    try {
        // The lines go first because the subquery finds them through their headers; with the
        // headers gone it could no longer match them.
        framework::Izvrsi(conn,
                          QStringLiteral("DELETE FROM FakturiranjeStavke WHERE ZaglavljeID IN (") + uvjet +
                              QStringLiteral(")"),
                          {v[0], v[1], v[2], v[3]});
        framework::Izvrsi(conn,
                          QStringLiteral("DELETE FROM FakturiranjeZaglavlja WHERE ID IN (") + uvjet +
                              QStringLiteral(")"),
                          {v[0], v[1], v[2], v[3]});
    } catch (const std::exception& e) {
        // A standard exception from either delete becomes a refusal with its cause kept in the
        // text, and Pokreni stops before it writes a new header.
        throw Odbijeno(std::string("Neuspjelo brisanje dokumenta Inventura.\r\n\r\n") + e.what());
    }
}

int GeneriranjeInventure::PostojeciDokumenti() const {
    const QString vrsta = VrstaInventure(conn_);
    // Without the kind there is nothing to replace, so the answer is 0 and the refusal is left to
    // Pokreni.
    return vrsta.isEmpty() ? 0 : BrojInventuraNaDan(conn_, u_.PoslovnaJedinicaID, vrsta, u_.DoDatuma);
}

// Pokreni uses the same text as its refusal when documents exist and replacement was not allowed.
QString GeneriranjeInventure::PitanjeZamjene(int broj) const {
    return QStringLiteral(
               "POZOR: Dokument Inventura za traženu poslovnu jedinicu i datum već postoji (uk. %1).\r\n\r\n"
               "Želite ga obrisati i formirati novi dokument?")
        .arg(broj);
}

QString GeneriranjeInventure::Pokreni(bool obrisiPostojece, int* stavki) {
    // Equal dates pass and mean a period of one day.
    if (!u_.OdDatuma.isValid() || !u_.DoDatuma.isValid() || u_.OdDatuma > u_.DoDatuma)
        throw Odbijeno("Neispravan datum.");
    if (u_.PoslovnaJedinicaID.isEmpty())
        throw Odbijeno("Niste izabrali poslovnu jedinicu.");
    const QString vrsta = VrstaInventure(conn_);
    if (vrsta.isEmpty())
        throw Odbijeno("Ne postoji dokument s nazivom Inventura.");
    const QString pj = Kljuc(u_.PoslovnaJedinicaID);
    const QDateTime do_ = Ponoc(u_.DoDatuma);
    const QString valuta = funkcije::IDDomaceValute(conn_, do_);
    // Every label other than HRK counts as euro here; the flag picks which of the two refund
    // columns of the goods is read as F.
    const bool euro = funkcije::OznakaDomaceValute(conn_, do_) != QLatin1String("HRK");
    const std::pair<bool, bool> zastavice = ZastaviceJedinice(conn_, pj);
    const bool sPNP = zastavice.first, sNaknadom = zastavice.second;

    QString poredak;
    switch (u_.Poredak) {
    case PoredakInventure::KlasifikatorNaziv:
        // Goods without a classification sort under '***'. Like the other orders this one ends in
        // r.ID, so goods of equal name still get a fixed line number.
        poredak = QStringLiteral("coalesce(k.Oznaka, '***'), r.Naziv, r.ID");
        break;
    case PoredakInventure::Naziv:
        poredak = QStringLiteral("r.Naziv, r.ID");
        break;
    case PoredakInventure::Oznaka:
        poredak = QStringLiteral("r.Oznaka, r.ID");
        break;
    case PoredakInventure::KataloskaOznaka:
        poredak = QStringLiteral("r.KataloskaOznaka, r.ID");
        break;
    }
    // The book stock per item of the period (movement), or the priced goods with 0.
    const QString stanje =
        u_.SaCijenom
            ? QStringLiteral("SELECT r.ID AS RobaID, 0::numeric AS Stanje FROM FakturiranjeRoba r WHERE "
                             "coalesce(r.Usluga, 0) <> 1")
            : QStringLiteral("SELECT s.RobaID, sum(") + KnjiznaKolicina() +
                  QStringLiteral(
                      ") AS Stanje FROM FakturiranjeZaglavlja z JOIN FakturiranjeStavke s ON "
                      "s.ZaglavljeID = z.ID JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
                      "JOIN FakturiranjeRoba r ON r.ID = s.RobaID WHERE z.PoslovnaJedinicaID = :pj AND "
                      "z.Datum >= :od AND z.Datum < :sljedeci AND coalesce(r.Usluga, 0) <> 1 GROUP BY "
                      "s.RobaID");
    // The price list is joined with LEFT JOIN, so moved goods without a price still get a line
    // with prices 0; with SaCijenom the closing WHERE drops them instead. The outer coalesces are
    // needed because an unmatched join or a missing rate gives NULL.
    const QString izvor =
        QStringLiteral("SELECT row_number() OVER (ORDER BY ") + poredak +
        QStringLiteral(
            ") AS RB, r.ID AS RobaID, r.Naziv AS RobaNaziv, st.Stanje AS Q, coalesce(pl.CijenaSPDV, 0) AS S, "
            "coalesce(pl.NabavnaCijena, 0) AS U, coalesce(") +
        StopaNaDan(QStringLiteral("r.PorezNaDodanuVrijednostID"), QStringLiteral("sljedeciDan")) +
        QStringLiteral(
            ", 0) AS V, r.PorezNaDodanuVrijednostID AS PdvID, r.PorezNaPotrosnjuID AS PnpID, coalesce(") +
        StopaNaDan(QStringLiteral("r.PorezNaPotrosnjuID"), QStringLiteral("sljedeciDan"), true) +
        QStringLiteral(", 0) AS P, ") +
        (euro ? QStringLiteral("coalesce(r.AmbalazaIznosPovratneNaknadeEUR, 0)")
              : QStringLiteral("coalesce(r.AmbalazaIznosPovratneNaknade, 0)")) +
        QStringLiteral(" AS F FROM (") + stanje +
        QStringLiteral(") st JOIN FakturiranjeRoba r ON r.ID = st.RobaID LEFT JOIN FakturiranjeKlasifikatori "
                       "k ON k.ID = "
                       "r.KlasifikatorID ") +
        QStringLiteral("LEFT JOIN ") + CjenikPoRobi(QStringLiteral(":pj"), QStringLiteral(":valuta")) +
        QStringLiteral(" pl ON pl.RobaID = r.ID") +
        (u_.SaCijenom ? QStringLiteral(" WHERE coalesce(pl.CijenaSPDV, 0) > 0") : QString());
    // An unknown currency is bound as NULL, which equals no price list's currency, so no prices
    // are found. The rate date is DoDatuma itself, so a rate starting that day already applies.
    QList<std::pair<QString, QVariant>> parametri{
        {QStringLiteral("pj"), pj},
        {QStringLiteral("valuta"), valuta.isEmpty() ? QVariant() : QVariant(Kljuc(valuta))},
        {QStringLiteral("sljedeciDan"), u_.DoDatuma},
    };
    // These two names occur in the movement statement alone, so they are bound just for it. With
    // DoDatuma 31 March the upper bound is 1 April 00:00, excluded.
    if (!u_.SaCijenom) {
        parametri << std::pair<QString, QVariant>{QStringLiteral("od"), Ponoc(u_.OdDatuma)};
        parametri << std::pair<QString, QVariant>{QStringLiteral("sljedeci"), Ponoc(u_.DoDatuma.addDays(1))};
    }
    // The hook is optional and runs before the transaction begins; it sees parameter names, not
    // their values.
    if (UpitPrijeIzvodjenja)
        UpitPrijeIzvodjenja(izvor);
    QString z;
    framework::UTransakciji(conn_, [&] {
        // The lock comes before the count and the delete, so that both are decided while this run
        // holds the unit.
        framework::Zakljucaj(conn_, QStringLiteral("InventuraJedinice:") + pj);
        if (obrisiPostojece)
            ObrisiInventureNaDan(conn_, pj, vrsta, u_.DoDatuma);
        else if (BrojInventuraNaDan(conn_, pj, vrsta, u_.DoDatuma) > 0)
            throw Odbijeno(PitanjeZamjene(BrojInventuraNaDan(conn_, pj, vrsta, u_.DoDatuma)).toStdString());
        // The header comes before the lines because they need its ID.
        z = NovoZaglavljeInventure(conn_, u_.RadnaOrganizacijaID, pj, vrsta, u_.DoDatuma);
        const int n = UpisiStavkeInventure(conn_, z, izvor, sPNP, sNaknadom, parametri);
        // Goods can be found missing only after the insert, so the throw has to happen inside the
        // block, where it also takes back the header and the deletion.
        if (n == 0)
            throw Odbijeno("Ne postoje stavke za tražene uvjete.");
        if (stavki)
            *stavki = n;
    });
    return z;
}

} // namespace goods::inventura
