/*
 * Answers the waiters' requests about receipts: issue, cancellation, reprint, the day's list, tips
 * and card transactions. Each endpoint parses the body and then works through the database
 * connection of the request, the services of uslugeKonobara, or both. An endpoint that acts on an
 * existing receipt first asks RacunBlagajne whether it belongs to this till. Issue and reprint
 * share DohvatiRacunZaIspis, so a device gets the same document from both. Refusals travel as an
 * "error" member, while a malformed body or an unusable service answer leaves by an exception.
 */
#include "pos/konobari/RacuniKonobara.h"

#include "pos/konobari/IzdavanjeKonobara.h"

#include "funkcije/KodoviSlike.h"
#include "funkcije/SqlPomocne.h"
#include "net/WebRestRute.h"
#include "platform/ado/TADOConnection.h"
#include "platform/rtl/SqlLiteral.h"
#include "pos/prodaja/SqlVrijednosti.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <stdexcept>

namespace pos::konobari {

namespace {

// These texts are sent to the device as the "error" member.
const char* const kGreskaRacuna = "Greška kod dobavljanja podataka za račun";
const char* const kGreskaRacuna2 = "Greška kod dobavljanja računa";
const char* const kRacunNijeBlagajne = "Račun nije račun ove POS blagajne.";

// The back end's answer read back as a JSON object; anything else fails the request.
Json odgovorBackenda(const QString& tekst) {
    Json j = Json::parse(tekst.toStdString(), nullptr, false);
    // A plain runtime_error, not ENeispravnoTijelo: the device's body is not to blame, so the
    // request does not end as a 400. Only the first 200 characters of the answer go into the
    // message.
    if (j.is_discarded() || !j.is_object())
        throw std::runtime_error("Odgovor POS servisa nije JSON objekt: " + tekst.left(200).toStdString());
    return j;
}

// Takes 5, "5" and " 5 "; refuses 5.0, "5.0", an empty text, null and an absent member, all with
// ENeispravnoTijelo. There is no default, so no caller goes on with a guessed position.
int cijeliBroj(const Json& tijelo, const char* clan) {
    const auto it = tijelo.find(clan);
    if (it != tijelo.end() && it->is_number_integer())
        return it->get<int>();
    if (it != tijelo.end() && it->is_string()) {
        bool ok = false;
        const int v = QString::fromStdString(it->get<std::string>()).trimmed().toInt(&ok);
        if (ok)
            return v;
    }
    throw ENeispravnoTijelo(std::string("Član ") + clan + " nije cijeli broj.");
}

// status, else error, of a back-end answer.
void statusIliGreska(const Json& o, Json& odgovor) {
    // If the answer has neither member, odgovor stays as it was, and an endpoint that adds nothing
    // else is answered with "null".
    if (o.contains("status"))
        odgovor["status"] = o["status"];
    else if (o.contains("error"))
        odgovor["error"] = o["error"];
}

// Ends in an open comparison to which the caller appends the key literal. Only the till is an
// inner join, so a receipt without a partner, card or payment still gives its row. The LATERAL
// part picks the latest VAT status valid on the receipt's date. Vratiti is the change: 50.00 paid
// in against 37.20 in cash gives 12.80, and without cash it is 0. The address parts are wrapped in
// ISNULL because || with a NULL gives NULL; "Glavna", "5" and "a" become "Glavna 5a". The payment
// term defaults to 15 days.
const char* const kZaglavljeRacuna =
    "SELECT d.Naziv AS NazivDokumenta, d.Oznaka AS OznakaDokumenta, d.TekstZaglavlja AS IspisTekstZaglavlja,"
    " d.IspisCijeneBezPDVa, k.Naziv AS NazivKlaseDokumenta, ro.Naziv AS RONaziv, ro.Naziv1 AS RONaziv1,"
    " ro.Naziv2 AS RONaziv2, ro.PorezniBroj AS ROOIB, ISNULL(ro.Adresa, '') || CASE WHEN "
    "ISNULL(ro.Adresa_KucniBroj,"
    " '') <> '' THEN ' ' || ro.Adresa_KucniBroj ELSE '' END || ISNULL(ro.Adresa_DodatakKucnomBroju, '') AS "
    "ROAdresa,"
    " po.Naziv AS ROPosta, vr.Naziv AS ROVrstaRacuna, ob.Naziv AS ROOblik, pd.USustavuPDVa AS "
    "TekUSustavuPDVa,"
    " pd.IzjavaOPDVu, (SELECT v.TroslovnaOznaka FROM ValuteTecajevi vt JOIN Valute v ON v.ID = vt.ValutaID"
    " WHERE vt.OdDatuma <= z.Datum AND (vt.DoDatuma IS NULL OR vt.DoDatuma >= z.Datum) LIMIT 1) AS "
    "TroslovnaOznaka,"
    " z.PoslovniPartnerID, pp.EMail AS PPEmail, pp.PoslovniPartnerOznakaDokumenta AS ppOznakaDokumenta,"
    " pp.PoslovniPartnerNazivDokumenta AS ppNazivDokumenta, pj.Naziv AS PoslovnaJedinicaNaziv,"
    " pj.UlicaIBroj AS PoslovnaJedinicaUlicaIBroj, pj.Mjesto AS PoslovnaJedinicaMjesto,"
    " pj.Oznaka AS PoslovnaJedinicaOznaka, pj.Telefon AS PoslovnaJedinicaTelefon, pj.FiskalnaOznakaPJ AS"
    " FisOznakaProstora, b.FiskalnaOznakaBlagajne AS FisOznakaBlagajne, z.Broj, z.BrojPratecegDokumenta, "
    "z.Datum,"
    " z.Opis1, z.Opis2, z.Opis3, z.Opis4, z.Opis5, z.Opis6, year(z.Datum) AS Godina,"
    " to_char(z.FisDatumVrijemeIzdavanja, 'DD.MM.YYYY') AS DatumIzdavanja,"
    " to_char(z.FisDatumVrijemeIzdavanja, 'HH24:MI:SS') AS VrijemeIzdavanja, np.Naziv AS "
    "NacinPlacanjaNaDokument,"
    " z.Datum + make_interval(days => ISNULL(ro.ProdajaRokPlacanjaDana, 15)::int) AS RokPlacanjaDatum,"
    " z.Opis AS ZOpis, z.Napomena AS ZNapomena, dj.Oznaka AS Fakturirao, rtrim(z.FisZastitniKodIzdavatelja) "
    "AS FisZKI,"
    " ISNULL(rtrim(z.FisJIR), 'Račun nije fiskaliziran.') AS FisJIR, b.TekstNaRacunu AS BLTekstNaRacunu,"
    " b.QrCodePodnozjePosRnData, b.QrCodePodnozjePosRnTekst, ka.Naziv AS NazivKartice,"
    " ISNULL(z.NagradaGotovina, 0) AS NagradaGotovina, ISNULL(z.NagradaKartice, 0) AS NagradaKartice,"
    " ISNULL(z.NagradaOstalo, 0) AS NagradaOstalo, ISNULL(z.IznosUkupnoPotrazuje, 0) AS IznosUkupnoPotrazuje,"
    " ISNULL(z.Uplata, 0) AS Uplata, ISNULL(z.Gotovina, 0) AS Gotovina, ISNULL(z.Kartice, 0) AS Kartice,"
    " ISNULL(z.Kredit, 0) AS Kredit, ISNULL(z.IznosNaDokument, 0) AS IznosNaDokument,"
    " z.FisNagradaDatumVrijemeIzdavanja, CASE WHEN ISNULL(z.Gotovina, 0) = 0 THEN 0 ELSE ISNULL(z.Uplata, 0) "
    "-"
    " ISNULL(z.Gotovina, 0) END AS Vratiti, rc.Broj AS ZiroRacun,"
    " CASE WHEN pos.NazivTerminala = '7PaySoftPos' THEN 1 ELSE 0 END AS \"7pay\""
    " FROM POSBlagajnaZaglavlja z"
    " JOIN POSBlagajnaBlagajne b ON b.ID = z.POSBlagajnaBlagajnaID"
    " LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID"
    " LEFT JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID"
    " LEFT JOIN RadneOrganizacije ro ON ro.ID = z.RadnaOrganizacijaID"
    " LEFT JOIN Poste po ON po.ID = ro.PostaID LEFT JOIN VrsteRacuna vr ON vr.ID = ro.VrstaRacunaID"
    " LEFT JOIN ObliciRadnihOrganizacija ob ON ob.ID = ro.OblikRadneOrganizacijeID"
    " LEFT JOIN LATERAL (SELECT p.USustavuPDVa, p.IzjavaOPDVu FROM RadneOrganizacijePravnostIPDV p"
    " WHERE p.RadnaOrganizacijaID = ro.ID AND p.OdDatuma <= z.Datum AND (p.DoDatuma IS NULL OR p.DoDatuma >="
    " z.Datum) ORDER BY p.OdDatuma DESC LIMIT 1) pd ON true"
    " LEFT JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID"
    " LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID"
    " LEFT JOIN FakturiranjeDjelatnici dj ON dj.ID = z.FakturiraID"
    " LEFT JOIN FakturiranjeKartice ka ON ka.ID = z.KarticaID"
    " LEFT JOIN FakturiranjeNaciniPlacanja np ON np.ID = b.DefNaDokumentNacinPlacanjaID"
    " LEFT JOIN Racuni rc ON rc.RadnaOrganizacijaID = ro.ID AND rc.Glavni = 1"
    " LEFT JOIN POSBlagajnaZaglavljaPaymentPOS pos ON pos.POSBlagajnaZaglavljaID = z.ID"
    " WHERE z.ID = ";

// Also completed by the caller with the key and an order. The line amount contains both taxes, so
// the consumption tax base is the amount divided by one plus both rates: 128 at 25 % and 3 % gives
// 128 / 1.28 = 100, and a tax of 3. Without consumption tax both columns are 0. The article is an
// inner join, so a line whose article no longer exists is left out.
const char* const kStavkeRacuna =
    "SELECT ISNULL(s.IzlaznaKolicina, 0) AS IzlaznaKolicina, ISNULL(s.IzlazniIznos, 0) AS IzlazniIznos,"
    " ISNULL(s.PorezNaDodanuVrijednostPosto, 0) AS PDVPosto, CASE WHEN n.PorezUCijeni = 1 THEN '1' ELSE '0' "
    "END AS"
    " PorezUCijeni, ISNULL(s.PorezNaPotrosnjuPosto, 0) AS PorezNaPotrosnjuPosto, "
    "ISNULL(s.PovratnaNaknadaCijena, 0)"
    " AS PovratnaNaknadaCijena, ISNULL(s.IzlaznaCijena, 0) AS IzlaznaCijena, ISNULL(s.IzlazniRabatPosto, 0) "
    "AS"
    " IzlazniRabatPosto, s.RobaNaziv, ISNULL(s.IzlazniRabatIznos, 0) AS IzlazniRabatIznos, CASE WHEN "
    "n.PorezUCijeni"
    " = 1 THEN '1' ELSE '0' END AS Oporezivo, ISNULL(s.PovratnaNaknadaIznos, 0) AS PovratnaNaknadaIznos,"
    " CASE WHEN ISNULL(s.PorezNaPotrosnjuPosto, 0) <> 0 THEN ISNULL(s.IzlazniIznos, 0) / (1 +"
    " ISNULL(s.PorezNaDodanuVrijednostPosto, 0) / 100 + s.PorezNaPotrosnjuPosto / 100) ELSE 0 END AS"
    " PorezNaPotrosnjuOsnovica, CASE WHEN ISNULL(s.PorezNaPotrosnjuPosto, 0) <> 0 THEN "
    "ISNULL(s.IzlazniIznos, 0) /"
    " (1 + ISNULL(s.PorezNaDodanuVrijednostPosto, 0) / 100 + s.PorezNaPotrosnjuPosto / 100) / 100 *"
    " s.PorezNaPotrosnjuPosto ELSE 0 END AS PorezNaPotrosnjuIznos, jm.Oznaka AS Mjera"
    " FROM POSBlagajnaStavke s JOIN POSBlagajnaZaglavlja z ON z.ID = s.ZaglavljeID"
    " JOIN FakturiranjeRoba r ON r.ID = s.RobaID JOIN FakturiranjePoslovneJedinice pj ON pj.ID = "
    "z.PoslovnaJedinicaID"
    " LEFT JOIN FakturiranjeNamjene n ON n.ID = s.NamjenaID LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID ="
    " r.JedinicaMjereID WHERE s.ZaglavljeID = ";

// The receipt's key as a literal; a text that is no key names no receipt.
QString kljucRacuna(const QString& id) {
    return prodaja::KljucIliNull(id);
}

} // namespace

// Does not check whose receipt it is. Callers pass a key they have just issued or have tested with
// RacunBlagajne, and a new caller must do the same.
Json DohvatiRacunZaIspis(ado::TADOConnection& veza, const QString& zaglavljeID) {
    const QString k = kljucRacuna(zaglavljeID);
    Json d = Json::object();
    d["racun_zaglavlje"] = net::rest::RedoviKaoJson(veza, kZaglavljeRacuna + k);
    // Sorted by the line number, so that the device prints the lines in the order of the receipt.
    d["racun_stavke"] = net::rest::RedoviKaoJson(veza, kStavkeRacuna + k + " ORDER BY s.RedniBroj");
    // Serial numbers and attributes are separate lists tied to their line by StavkaID. Joined into
    // the lines, a line with three serial numbers would appear three times and be added up three
    // times.
    d["racun_serijski_brojevi"] =
        net::rest::RedoviKaoJson(veza, "SELECT sb.StavkaID, sb.SerijskiBroj, sb.Kolicina, sb.Opis FROM "
                                       "POSBlagajnaStavkeSerijskiBrojevi sb JOIN"
                                       " POSBlagajnaStavke s ON s.ID = sb.StavkaID WHERE s.ZaglavljeID = " +
                                           k + " ORDER BY sb.SerijskiBroj");
    d["racun_atributi"] = net::rest::RedoviKaoJson(
        veza,
        "SELECT sa.StavkaID, a.Naziv, av.Vrijednost, sa.Kolicina, sa.Opis FROM POSBlagajnaStavkeAtributi sa"
        " JOIN POSBlagajnaStavke s ON s.ID = sa.StavkaID LEFT JOIN FakturiranjeAtributi a ON a.ID = "
        "sa.AtributID"
        " LEFT JOIN FakturiranjeAtributiStavke av ON av.ID = sa.AtributStavkaID WHERE s.ZaglavljeID = " +
            k + " ORDER BY a.Naziv, av.Vrijednost, sa.Kolicina");
    // Read once and used for both code texts below.
    const funkcije::PostavkeKodova p = funkcije::UcitajPostavkeKodova(
        veza, QDir(QCoreApplication::applicationDirPath()).absolutePath() + '/');
    d["fis_url"] =
        funkcije::FormirajHtmlFiskalniQRKod(veza, p, zaglavljeID, QStringLiteral("POSBlagajna"), true, false)
            .toStdString();
    d["keks_url"] =
        funkcije::FormirajURLZaKeksPayQRKod(veza, p, zaglavljeID, QStringLiteral("POSBlagajna"), true, false)
            .toStdString();
    return d;
}

// Gives one object for each payment row of the receipt, with column names changed to those of the
// slip. A receipt without such rows gives an empty array; a result that is no array gives null.
Json DohvatiSlip(ado::TADOConnection& veza, const QString& zaglavljeID) {
    const Json redovi = net::rest::RedoviKaoJson(
        veza,
        "SELECT ISNULL(Identifikator, '0') AS transactionType, NazivTerminala AS senderAppID,"
        " DatumVrijemeTransakcije AS timestamp, ISNULL(IznosTransakcije, 0) AS transactionAmount,"
        " ISNULL(StatusTransakcije, 0) AS responseCode, ISNULL(TipAutorizacije, 0) AS pinAuthentication, PAN "
        "AS"
        " cardNumber, TID AS terminalID, ISNULL(BrojPotvrde, '0') AS traceNumber, ISNULL(BrojSerije, '0') AS"
        " sequenceNumber, PovratniKodAutorizacije AS authorizationCode, EMVANaziv AS cardType,"
        " EMVABrojTransakcije AS transactionCryptogram, EMVTRezultatVertifikacije AS aid, TrgovacMID AS"
        " merchantID, Guid7Pay AS guid FROM POSBlagajnaZaglavljaPaymentPOS WHERE POSBlagajnaZaglavljaID = " +
            kljucRacuna(zaglavljeID));
    if (!redovi.is_array())
        return nullptr;
    Json slip = Json::array();
    // Taken by value, since redovi is const and the members are rewritten before the row is moved
    // into the slip.
    for (Json red : redovi) {
        for (const char* c : {"transactionType", "transactionAmount", "responseCode", "pinAuthentication",
                              "traceNumber", "sequenceNumber"}) {
            bool ok = false;
            // The rows must carry these members as texts: value() with a text default throws if it
            // finds a number or null. A missing member reads as empty.
            const QString t = QString::fromStdString(red.value(c, "")).replace(',', '.');
            const double v = t.toDouble(&ok);
            // Makes whole numbers of the texts: "000123" becomes 123, "7,9" is read as 7.9 and cut
            // to 7, and a text that is no number becomes 0.
            red[c] = ok ? static_cast<long long>(v) : 0;
        }
        slip.push_back(std::move(red));
    }
    return slip;
}

// The key comes from the device, so it alone proves nothing. The receipt must match the
// organisation, the business unit and the till together; one issued on a neighbouring till gives
// false even though it exists.
bool RacunBlagajne(ado::TADOConnection& veza, const TPodaciPOSBlagajne& blagajna,
                   const QString& zaglavljeID) {
    const QString k = funkcije::KljucLiteral(zaglavljeID);
    // A malformed receipt key, or a till not yet set by the sale screen, is refused here without a
    // query.
    if (k.isEmpty() || funkcije::KljucLiteral(blagajna.PosBlagajnaBlagajnaID).isEmpty())
        return false;
    return veza.ExecuteScalar(
                   "SELECT COUNT(*) FROM POSBlagajnaZaglavlja WHERE ID = " + k +
                   " AND RadnaOrganizacijaID = " + prodaja::KljucIliNull(blagajna.RadnaOrganizacijaID) +
                   " AND PoslovnaJedinicaID = " + prodaja::KljucIliNull(blagajna.PoslovnaJedinicaID) +
                   " AND POSBlagajnaBlagajnaID = " + prodaja::KljucIliNull(blagajna.PosBlagajnaBlagajnaID))
               .toInt() == 1;
}

Json DohvatiRacune(ado::TADOConnection& veza, const QString& datum, const TPodaciPOSBlagajne& blagajna) {
    // "init" means today by the database's clock, not the device's. Any other text is quoted
    // before it enters the statement, so it can only be read as a date; one that is no date makes
    // the query fail.
    const QString dan = datum == QLatin1String("init") ? QStringLiteral("CAST(getdate() AS date)")
                                                       : "CAST(" + rtl::QuotedStr(datum) + " AS date)";
    // Gives a row for each receipt line, not for each receipt: a receipt with three lines and one
    // payment comes three times with the same header values, and the device has to group by the
    // receipt's key. Only receipts with a FisJIR are listed. The day is compared with Datum, while
    // the order follows the time of issue. StorniranBroj is the number of the receipt that this
    // one cancels, or -1 when there is none.
    return net::rest::RedoviKaoJson(
        veza,
        "SELECT z.ID AS POSBlagajnaZaglavlja_id, z.FisDatumVrijemeIzdavanja, z.Broj, dj.Naziv AS "
        "ImePrezimeDjelatnika,"
        " z.FisIznosUkupno, z.Gotovina, z.Kartice, z.KarticaID, z.NagradaGotovina, z.NagradaKartice, "
        "z.NagradaCek,"
        " z.NagradaOstalo, z.FisNagradaDatumVrijemeIzdavanja, r.Naziv, s.IzlaznaKolicina, CASE WHEN "
        "p.NazivTerminala ="
        " '7PaySoftPos' THEN 1 ELSE 0 END AS \"7pay\", p.Guid7Pay, p.DatumVrijemeTransakcije AS "
        "DatumVrijeme7Pay,"
        " p.BrojRacuna7Pay, CASE WHEN z.StorniranoZaglavljeID IS NOT NULL AND z.StorniranoZaglavljeID <>"
        " '00000000-0000-0000-0000-000000000000' THEN ISNULL((SELECT x.Broj FROM POSBlagajnaZaglavlja x "
        "WHERE x.ID ="
        " z.StorniranoZaglavljeID), -1) ELSE -1 END AS StorniranBroj"
        " FROM POSBlagajnaZaglavlja z LEFT JOIN FakturiranjeDjelatnici dj ON dj.ID = z.FakturiraID"
        " LEFT JOIN POSBlagajnaStavke s ON s.ZaglavljeID = z.ID LEFT JOIN FakturiranjeRoba r ON r.ID = "
        "s.RobaID"
        " LEFT JOIN POSBlagajnaZaglavljaPaymentPOS p ON p.POSBlagajnaZaglavljaID = z.ID"
        " WHERE z.PoslovnaJedinicaID = " +
            prodaja::KljucIliNull(blagajna.PoslovnaJedinicaID) +
            " AND z.RadnaOrganizacijaID = " + prodaja::KljucIliNull(blagajna.RadnaOrganizacijaID) +
            " AND z.POSBlagajnaBlagajnaID = " + prodaja::KljucIliNull(blagajna.PosBlagajnaBlagajnaID) +
            " AND z.FisJIR IS NOT NULL AND CAST(z.Datum AS date) = " + dan +
            " ORDER BY z.FisDatumVrijemeIzdavanja");
}

void DodajKarticnuTransakciju(ZahtjevKonobara& z, Json& odgovor) {
    // Called only for its check; it throws on a body that is no JSON object. The service then gets
    // the body's original bytes, not a text written anew from the parsed object.
    z.tijeloKaoObjekt();
    const Json o =
        odgovorBackenda(uslugeKonobara().UpisiKarticnuTransakcijuPOS(QByteArray::fromStdString(z.tijelo)));
    // An id wins over an error. With neither member nothing is added and the device receives
    // "null".
    if (o.contains("id"))
        odgovor["id"] = o["id"];
    else if (o.contains("error"))
        odgovor["error"] = o["error"];
}

// Passes on the back end's verdict on the posting date of a position. IzdajRacun asks the same
// question again, so a device that skips this call does not get round the rule.
void ProvjeriZakljucak(ZahtjevKonobara& z, Json& odgovor) {
    const int pozicija = cijeliBroj(z.tijeloKaoObjekt(), "pozicija");
    statusIliGreska(odgovorBackenda(uslugeKonobara().ProvjeriDatumPozicijeZaNarudzbe(pozicija)), odgovor);
}

void IzdajRacun(ZahtjevKonobara& z, Json& odgovor) {
    const Json t = z.tijeloKaoObjekt();
    UslugeKonobara& u = uslugeKonobara();
    const auto storni = t.find("storni_id");
    // A storni_id that is present and not null makes this a cancellation; "storni_id": null is
    // still an ordinary issue.
    const bool storno = storni != t.end() && !storni->is_null();
    // Read before anything is done on the till, so a body without a usable position fails with no
    // side effect. A cancellation needs no position, and the 0 is not used.
    const int pozicija = storno ? 0 : cijeliBroj(t, "pozicija");
    if (!storno) {
        u.ZatvoriOtvoreneDijaloge();
        // The posting-date rule the device checks with "/api/test_zak" holds for the issue too.
        const Json d = odgovorBackenda(u.ProvjeriDatumPozicijeZaNarudzbe(pozicija));
        // Returns before the issuing step, so nothing has been issued when the date is refused.
        if (d.contains("error")) {
            odgovor["error"] = d["error"];
            return;
        }
    }
    ado::TADOConnection& veza = z.veza();
    // A device may cancel only receipts of its own till. An ordinary issue needs no such test, as
    // it takes the till from z.blagajna.
    if (storno && !RacunBlagajne(veza, z.blagajna, TekstClana(t, "storni_id"))) {
        odgovor["error"] = kRacunNijeBlagajne;
        return;
    }
    IshodRacunaKonobara ishod;
    // The lambda writes to ishod and uses the request's connection by reference, from another
    // thread. This holds only because the call is expected to return after the lambda has
    // finished; if it returned earlier, ishod would be read too soon and the connection shared by
    // two threads.
    u.IzdajNaGlavnojDretvi([&](fiskal::TKWF* kwf) {
        ishod = storno ? StornirajRacunKonobara(veza, z.blagajna, TekstClana(t, "storni_id"),
                                                TekstClana(t, "paymentpos_id"), kwf)
                       : IzdajRacunKonobara(veza, z.blagajna, pozicija, TekstClana(t, "kartica_id"),
                                            TekstClana(t, "paymentpos_id"), kwf);
    });
    // The key decides, not the message: an empty key means that nothing was issued and poruka is
    // the reason. A key together with a message means that the receipt exists but something went
    // wrong, and the device still gets it.
    if (ishod.ZaglavljeID.isEmpty()) {
        odgovor["error"] = ishod.poruka.toStdString();
        return;
    }
    // Issued with a problem (no protective code, a failed stock charge): the cashier is told.
    if (!ishod.poruka.isEmpty())
        u.PrikaziGresku(ishod.poruka);
    // A cancellation sends back only the status, without the document for printing.
    if (storno) {
        odgovor["status"] = "ok";
        return;
    }
    odgovor["zaglavlje_id"] = ishod.ZaglavljeID.toStdString();
    const Json dokument = DohvatiRacunZaIspis(veza, ishod.ZaglavljeID);
    // The document's members are laid directly into the answer beside zaglavlje_id, not nested
    // under a name of their own.
    for (const auto& [k, v] : dokument.items())
        odgovor[k] = v;
    // The card members are present only for a receipt with a card, so the device has to test for
    // them.
    if (!ishod.KarticaID.isEmpty()) {
        odgovor["kartica_id"] = ishod.KarticaID.toStdString();
        odgovor["kartica_kartica"] = ishod.Kartica.toStdString();
    }
}

// Sends the document for another print and changes nothing in the receipt.
void IspisiRacun(ZahtjevKonobara& z, Json& odgovor) {
    const Json t = z.tijeloKaoObjekt();
    if (!t.contains("zaglavlje_id")) {
        odgovor["error"] = kGreskaRacuna;
        return;
    }
    const QString id = TekstClana(t, "zaglavlje_id");
    // An unknown receipt and one of another till get the same text as a missing key, so the answer
    // does not reveal that a receipt exists elsewhere.
    if (!RacunBlagajne(z.veza(), z.blagajna, id)) {
        odgovor["error"] = kGreskaRacuna;
        return;
    }
    const Json d = DohvatiRacunZaIspis(z.veza(), id);
    for (auto& [k, v] : d.items())
        odgovor[k] = v;
    // Indexing a const Json requires the member to exist; DohvatiRacunZaIspis sets it every time.
    // The reference points into d, which therefore has to outlive it.
    const Json& h = d["racun_zaglavlje"];
    // The flag is compared as the text "1", the form in which the rows are expected. The slip is
    // added only when the header is exactly one row and carries that flag.
    if (h.is_array() && h.size() == 1 && h[0].value("7pay", "") == "1")
        odgovor["slip"] = DohvatiSlip(z.veza(), id);
}

void DodajRacune(ZahtjevKonobara& z, Json& odgovor) {
    const Json t = z.tijeloKaoObjekt();
    // Only a missing member is refused here; the meaning of the text, "init" or a date, is left to
    // DohvatiRacune.
    if (!t.contains("datum")) {
        odgovor["error"] = kGreskaRacuna2;
        return;
    }
    odgovor["racuni"] = DohvatiRacune(z.veza(), TekstClana(t, "datum"), z.blagajna);
}

void DodajNapojnicu(ZahtjevKonobara& z, Json& odgovor) {
    const Json t = z.tijeloKaoObjekt();
    // Tested first, so a tip for another till's receipt is refused before the amount is even read.
    if (!RacunBlagajne(z.veza(), z.blagajna, TekstClana(t, "zaglavlje_id"))) {
        odgovor["error"] = kRacunNijeBlagajne;
        return;
    }
    QString iznos = TekstClana(t, "amount").trimmed();
    // A comma marks the local notation, in which dots separate thousands: "1.234,50" becomes
    // "1234.50". Without a comma the text stays as it is, so "12.50" remains twelve and a half.
    if (iznos.contains(QLatin1Char(','))) {
        iznos.remove(QLatin1Char('.'));
        iznos.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    bool broj = false;
    const double napojnica = iznos.toDouble(&broj);
    if (!broj || !(napojnica >= 0 && napojnica <= kNajvecaNapojnica)) {
        odgovor["error"] = "Neispravan iznos nagrade.";
        return;
    }
    UslugeKonobara& u = uslugeKonobara();
    // Pauses the tip check and returns the function that resumes it. That function may be empty,
    // hence the test before each call.
    const std::function<void()> ukljuci = u.ZaustaviProvjeruNapojnica();
    bool ok = false;
    // The check must be resumed on every way out, or it would stay paused after a failure.
    // TekstClana stands inside the try as well, because it throws when a member is an object or
    // array.
    try {
        ok = u.UpisiNagraduDjelatniku(TekstClana(t, "zaglavlje_id"), TekstClana(t, "amount"),
                                      TekstClana(t, "type"));
    } catch (...) {
        if (ukljuci)
            ukljuci();
        // Passed on after resuming, so that ObradiZahtjev logs the failure and chooses the status.
        throw;
    }
    if (ukljuci)
        ukljuci();
    // A false result without an exception means that the tip was not accepted, and the device is
    // told so in the "error" member.
    if (ok)
        odgovor["status"] = "ok";
    else
        odgovor["error"] = "Neuspješno fiskalizirana nagrada";
}

} // namespace pos::konobari
