/*
 * Carries a payment from the confirmed dialog to a written, fiscalized, printed and
 * stock-confirmed receipt, all over one shared connection. Obradi first puts the delivery VAT on
 * the open items and stamps the issue time, then has izdavanje write and fiscalize. The printing
 * and PotvrdiObradu need the ZaglavljeID of the written receipt, so they come last. Up to the
 * write a failure ends the run with uspjeh false; after it, fiscal and print errors only add to
 * poruka, because the receipt already exists.
 */
#include "pos/naplata/ObradaRacuna.h"

#include "funkcije/AutomatskoZaduzenje.h"
#include "funkcije/PlatniTerminal.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "pos/naplata/IspisRacuna.h"
#include "pos/prodaja/SqlVrijednosti.h"

namespace pos::naplata {

// izdavanje is declared before conn_ and is therefore built first, so it takes the constructor's
// parameter; conn_ is not bound yet at that moment.
ObradaRacuna::ObradaRacuna(ado::TADOConnection& conn) : izdavanje(conn), conn_(conn) {}

QString ObradaRacuna::PDV25() {
    return funkcije::KljucTekst(conn_.ExecuteScalar(
        "SELECT z.ID FROM PoreziNaDodanuVrijednostZaglavlja z JOIN PoreziNaDodanuVrijednostStavke "
        "s ON s.ZaglavljeID = z.ID WHERE s.Stopa = 25 ORDER BY s.OdDatuma DESC LIMIT 1"));
}

IshodObrade ObradaRacuna::Obradi(const ZahtjevIzdavanja& z, bool dostava, fiskal::TKWF* kwf, bool kasnije,
                                 const IspisObrade& ispis) {
    IshodObrade r;
    const QString pozicija = " WHERE Pozicija = " + QString::number(z.pozicija);
    // The header is found by position alone, the items also by Slijed when one is given: position
    // 3 with Slijed 2 gives " WHERE Pozicija = 3 AND Slijed = 2". The same filter serves the
    // snapshot and the VAT update, so the snapshot holds each row that the update changes.
    const QString stavke = pozicija + (z.slijed ? " AND Slijed = " + QString::number(*z.slijed) : QString());
    // The items' VAT before the delivery rate, put back when the receipt is not written: the open
    // receipt stays as the cashier rang it up and is not issued later at 25 % by mistake.
    QString pdvPrije;
    if (dostava) {
        QString pdv;
        try {
            pdv = PDV25();
        } catch (const std::exception& e) {
            r.poruka = QString::fromUtf8(kGreskaDohvataPDVa) + funkcije::TekstGreske(e);
            return r;
        }
        // Without a 25 % rate the receipt is not issued (nothing changed).
        if (pdv.isEmpty())
            return r;
        try {
            // json_agg over no rows gives null, which leaves pdvPrije empty and later skips the
            // restore. The snapshot has to be read before the UPDATE below overwrites the old
            // rates.
            pdvPrije = conn_
                           .ExecuteScalar("SELECT json_agg(json_build_object('id', ID, 'pdv', "
                                          "PorezNaDodanuVrijednostID, 'posto', PorezNaDodanuVrijednostPosto))"
                                          "::text FROM " +
                                          z.tablice.Stavke + stavke)
                           .toString();
            conn_.Execute("UPDATE " + z.tablice.Stavke + " SET PorezNaDodanuVrijednostID = " +
                          prodaja::KljucIliNull(pdv) + ", PorezNaDodanuVrijednostPosto = 25" + stavke);
        } catch (const std::exception& e) {
            r.poruka = QString::fromUtf8(kGreskaPDVaZaDostavu) + funkcije::TekstGreske(e);
            return r;
        }
    }
    // The card terminal's transaction of this payment moves on with the receipt.
    funkcije::PostaviStatusPaymentPOS(conn_, z.PaymentPosID, QStringLiteral("START FISKALIZACIJA"));
    // The time comes from the database session, cut to whole seconds: 14:03:27.81 is stored as
    // 14:03:27. It is set before the write, which starts from this open receipt.
    conn_.Execute("UPDATE " + z.tablice.Zaglavlja +
                  " SET FisDatumVrijemeIzdavanja = date_trunc('second', localtimestamp)" + pozicija);
    r.izdavanje = izdavanje.UpisiZaglavljaStavke(z);
    if (!r.izdavanje.upisan) {
        r.poruka = QString::fromUtf8(kUpisNijeUspio) + r.izdavanje.greske;
        // Each item gets back its own former rate, matched by ID, so a receipt with mixed rates is
        // restored line by line.
        if (!pdvPrije.isEmpty())
            conn_.Execute(
                "UPDATE " + z.tablice.Stavke +
                " t SET PorezNaDodanuVrijednostID = (v->>'pdv')::uuid, PorezNaDodanuVrijednostPosto = "
                "(v->>'posto')::float8 FROM json_array_elements(" +
                rtl::QuotedStr(pdvPrije) + "::json) v WHERE t.ID = (v->>'id')::uuid");
        return r;
    }
    if (kwf)
        izdavanje.Fiskaliziraj(r.izdavanje, *kwf, kasnije);
    // From here on the receipt is written, so an error text is reported without ending the run.
    // The terminal transaction gets END TRANSACTION only when no error text is left.
    if (!r.izdavanje.greske.isEmpty())
        r.poruka = QString::fromUtf8(kTijekomObrade) + r.izdavanje.greske;
    else
        funkcije::PostaviStatusPaymentPOS(conn_, z.PaymentPosID, QStringLiteral("END TRANSACTION"));
    if (ispis.ispisi) {
        // A receipt whose fiscalization was broken off is not printed before it is fiscalized.
        const QString zki =
            conn_
                .ExecuteScalar("SELECT FisZastitniKodIzdavatelja FROM POSBlagajnaZaglavlja WHERE ID = " +
                               funkcije::KljucLiteral(r.izdavanje.ZaglavljeID))
                .toString()
                .trimmed();
        auto dodaj = [&r](const QString& poruka) {
            r.poruka += (r.poruka.isEmpty() ? "" : "\r\n\r\n") + poruka;
        };
        // Only this marker holds the print back; any other value, an empty one included, goes on
        // to IspisiRacun.
        if (zki == QLatin1String("NEDODIJELJEN")) {
            dodaj(QString::fromUtf8(kRacunBezZKI));
        } else {
            // A print failure becomes text here, so that the exception cannot skip the stock
            // confirmation and the success result below.
            try {
                IspisiRacun(conn_, r.izdavanje.ZaglavljeID, r.izdavanje.DokumentID,
                            ispis.racunNaDokumentKaoHTML, ispis.posRacunKaoHTML);
            } catch (const std::exception& e) {
                dodaj(QString::fromUtf8(kIspisNijeUspio) + funkcije::TekstGreske(e));
            }
        }
    }
    PotvrdiObradu(r.izdavanje);
    r.uspjeh = true;
    return r;
}

void ObradaRacuna::PotvrdiObradu(const IshodIzdavanja& i) {
    const QString id = funkcije::KljucLiteral(i.ZaglavljeID);
    // Outgoing receipts take their goods out of stock through the unit's automatic charge first.
    const bool izlazni =
        conn_
            .ExecuteScalar(
                "SELECT CASE WHEN z.IznosNaDokument <> 0 THEN ISNULL(d.Izlazni, 0) WHEN z.Kredit <> 0 THEN "
                "ISNULL(k.Izlazni, 0) ELSE ISNULL(o.Izlazni, 0) END FROM POSBlagajnaZaglavlja z LEFT JOIN "
                "POSBlagajnaBlagajne b ON b.ID = z.PosBlagajnaBlagajnaID LEFT JOIN FakturiranjeDokumenti d "
                "ON d.ID = z.DokumentFakturiranjaID LEFT JOIN FakturiranjeDokumenti k ON k.ID = "
                "b.DefDokumentNaKreditID LEFT JOIN FakturiranjeDokumenti o ON o.ID = "
                "b.DefDokumentFakturiranjaID WHERE z.ID = " +
                id)
            .toInt() != 0;
    // The query above takes the document from how the receipt was paid: an amount on a document
    // uses the header's own, credit the till's credit document, anything else the till's default.
    // A missing document counts as not outgoing and goes straight to the flag.
    if (izlazni) {
        const QString ro = funkcije::KljucTekst(
            conn_.ExecuteScalar("SELECT RadnaOrganizacijaID FROM POSBlagajnaZaglavlja WHERE ID = " + id));
        // A negative result means the charge failed, and the method leaves before the flag is set,
        // so PotvrdiObradu = 1 is written only after the goods were charged.
        if (funkcije::ZaduziNaDokumentAutomatskogZaduzenja(
                conn_, ro, i.PoslovnaJedinicaID, funkcije::ProdaneStavkeRacuna(conn_, i.ZaglavljeID),
                i.Datum.date(), 0) < 0)
            return;
    }
    conn_.Execute("UPDATE POSBlagajnaZaglavlja SET PotvrdiObradu = 1 WHERE ID = " + id);
}

} // namespace pos::naplata
