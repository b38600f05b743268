/*
 * Turns a position of a POS till into an issued receipt, or builds the storno of an issued one and
 * issues that. Both public functions first resolve the till's table set and end in obradi, which
 * hands the position to ObradaRacuna. They differ in what comes before: a sale passes the stock
 * test and has its payment written to the header row, while a storno takes its position from
 * PripremaRacuna. Expected refusals come back as text in poruka with an empty ZaglavljeID.
 */
#include "pos/konobari/IzdavanjeKonobara.h"

#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "pos/konobari/StoloviKonobara.h"
#include "pos/nakon/PripremaRacuna.h"
#include "pos/naplata/ObradaRacuna.h"
#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/prodaja/Transakcija.h"
#include "pos/prodaja/UpisStavke.h"
#include "pos/prodaja/ZakljucakProdaje.h"

#include <QUuid>

using namespace pos::prodaja;

namespace pos::konobari {

namespace {

// Derives the whole table set from the header table's name, then checks that the configured items
// table is the one derived, ignoring case. A mismatch throws, and both callers call this outside a
// try block, so it reaches their caller as an exception and not as poruka.
NaziviTempTablica tabliceBlagajne(const TPodaciPOSBlagajne& b) {
    const NaziviTempTablica t =
        NaziviTempTablica::izZaglavlja(ProvjerenNazivTablice(b.NazivTabliceZaglavlja));
    if (t.Stavke.compare(ProvjerenNazivTablice(b.NazivTabliceStavke), Qt::CaseInsensitive) != 0)
        throw std::runtime_error("Tablice POS blagajne ne pripadaju istom skupu.");
    return t;
}

// The dialog's confirm sequence over a position whose payment is set.
IshodRacunaKonobara obradi(ado::TADOConnection& veza, const NaziviTempTablica& t, int pozicija,
                           const QString& paymentPOSID, fiskal::TKWF* kwf) {
    IshodRacunaKonobara ishod;
    naplata::ZahtjevIzdavanja z;
    z.tablice = t;
    z.pozicija = pozicija;
    z.PaymentPosID = paymentPOSID;
    z.epayPosTerminal = !funkcije::KljucLiteral(paymentPOSID).isEmpty();
    // The message is copied whatever the result, so a successful receipt can carry one too; a
    // filled ZaglavljeID is what marks success.
    const naplata::IshodObrade o = naplata::ObradaRacuna(veza).Obradi(z, false, kwf, false);
    ishod.poruka = o.poruka;
    if (o.uspjeh)
        ishod.ZaglavljeID = o.izdavanje.ZaglavljeID;
    return ishod;
}

} // namespace

IshodRacunaKonobara IzdajRacunKonobara(ado::TADOConnection& veza, const TPodaciPOSBlagajne& blagajna,
                                       int pozicija, const QString& kartica, const QString& paymentPOSID,
                                       fiskal::TKWF* kwf) {
    IshodRacunaKonobara ishod;
    const NaziviTempTablica t = tabliceBlagajne(blagajna);
    const QString poz = " WHERE Pozicija = " + QString::number(pozicija);
    ZakljucakProdaje zakljucak(veza, t, pozicija);
    // The entity's stock test, as the screens close a receipt.
    const QString ro = blagajna.RadnaOrganizacijaID;
    UvjetiBlagajne u;
    u.RadnaOrganizacijaID = ro;
    u.PoslovnaJedinicaID = blagajna.PoslovnaJedinicaID;
    u.KontrolaOdlaskaUMinus = KontrolaOdlaskaUMinus(veza, ro);
    const int godina = blagajna.Datum.isValid() ? blagajna.Datum.date().year() : QDate::currentDate().year();
    // A refusal on stock returns here, before the total and the payment are touched.
    if (const framework::Odbijanje minus = zakljucak.ProvjeraZaliha(
            [&](const QString& id) { return RobaZaZalihe(veza, ro, id, godina); }, u)) {
        ishod.poruka = minus.poruka;
        return ishod;
    }
    try {
        // Runs before the payment update because that update copies IznosUkupnoPotrazuje from the
        // header row.
        zakljucak.SpremiUkupanIznos();
    } catch (const std::exception& e) {
        ishod.poruka = ZakljucakProdaje::PorukaNeuspjelogUkupnogIznosa(e);
        return ishod;
    }
    // The device pays the whole receipt: in cash, or by the card kind named (a name that is no
    // key adds a card kind of that name).
    QString karticaID = kartica.trimmed();
    UTransakciji(veza, [&] {
        // Key text is told from a name by length alone: a GUID has 36 characters, or 38 with
        // braces. So "Visa" (4) gets a new key and a new row, while a 38-character text is used as
        // the key itself.
        if (!karticaID.isEmpty() && karticaID.size() != 36 && karticaID.size() != 38) {
            ishod.Kartica = kartica;
            ishod.KarticaID = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
            karticaID = ishod.KarticaID;
            veza.Execute("INSERT INTO FakturiranjeKartice (ID, Naziv, Provizija) VALUES (" +
                         KljucIliNull(karticaID) + ", " + rtl::QuotedStr(kartica) + ", 1.5)");
        }
        // The flag sends the full total to one side. With a total of 25.00, "1" gives Kartice
        // 25.00 and Gotovina and Uplata 0; "0" gives Gotovina and Uplata 25.00 and Kartice 0. A
        // NULL total counts as 0.
        const QString k = karticaID.isEmpty() ? QStringLiteral("0") : QStringLiteral("1");
        return veza.Execute(
            "UPDATE " + t.Zaglavlja + " SET Gotovina = CASE WHEN " + k +
            " = 1 THEN 0 ELSE ISNULL(IznosUkupnoPotrazuje, 0) END, Cekovi = 0, IznosNaDokument = 0, Kartice "
            "= "
            "CASE WHEN " +
            k +
            " = 1 THEN ISNULL(IznosUkupnoPotrazuje, 0) ELSE 0 END, Kredit = 0, Ostalo = 0, Odgoda = 0, "
            "Uplata = CASE WHEN " +
            k + " = 1 THEN 0 ELSE ISNULL(IznosUkupnoPotrazuje, 0) END, KarticaID = ISNULL(" +
            KljucIliNull(karticaID) + ", KarticaID)" + poz);
    });
    IshodRacunaKonobara o = obradi(veza, t, pozicija, paymentPOSID, kwf);
    // obradi returns a fresh outcome, so the new card kind is carried over by hand, also when
    // issuing failed, since its row was inserted in the earlier step.
    o.Kartica = ishod.Kartica;
    o.KarticaID = ishod.KarticaID;
    return o;
}

IshodRacunaKonobara StornirajRacunKonobara(ado::TADOConnection& veza, const TPodaciPOSBlagajne& blagajna,
                                           const QString& racunID, const QString& paymentPOSID,
                                           fiskal::TKWF* kwf) {
    nakon::OkvirIspravka okvir;
    okvir.RadnaOrganizacijaID = blagajna.RadnaOrganizacijaID;
    okvir.PoslovnaJedinicaID = blagajna.PoslovnaJedinicaID;
    okvir.BlagajnaID = blagajna.PosBlagajnaBlagajnaID;
    okvir.DokumentID = blagajna.DokumentFakturiranjaID;
    okvir.DefaultPOSDatum = blagajna.Datum.isValid() ? blagajna.Datum.date() : QDate::currentDate();
    okvir.tablice = tabliceBlagajne(blagajna);
    // The storno carries the cancelled receipt's payments turned round: it is issued as it is.
    const nakon::IshodPripreme p = nakon::PripremaRacuna(veza, okvir).StornirajRacun(racunID);
    if (!p.izgraden) {
        IshodRacunaKonobara ishod;
        ishod.poruka = p.poruka;
        return ishod;
    }
    // Issues the position the storno was built at, in the same table set it was prepared with.
    return obradi(veza, okvir.tablice, p.pozicija, paymentPOSID, kwf);
}

} // namespace pos::konobari
