/*
 * Decides whether the entered payment may become a receipt, keeping the reading of data apart from
 * the judging. ProcitajPodatkeProvjere and ProcitajLimitePartnera gather everything into plain
 * structures, and ProvjeriUpisano and ProvjeriLimitePartnera judge those without touching the
 * database themselves. The dialog's own choices, such as izabranPartner or paragonOznacen, are not
 * filled by the reading and have to be set before ProvjeriUpisano runs. The system clock and the
 * contact's monthly limit are checked by functions of their own, which read and judge in one call.
 */
#include "pos/naplata/ProvjeraPlacanja.h"

#include "framework/Poruke.h"
#include "framework/TfrmPorukaDaNeGrid.h"
#include "framework/Upit.h"
#include "funkcije/OtvoreneStavke.h"
#include "funkcije/PozicijeIPopusti.h"
#include "funkcije/PrekinutiRacuni.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "pos/prodaja/SqlVrijednosti.h"
#include "shell/CommonSql.h"

#include <QLabel>
#include <QPushButton>

namespace pos::naplata {

namespace {

// Sums are compared only after this rounding, so a difference below a cent, such as 10,004 against
// 10,00, is not reported as a mismatch.
rtl::Currency zaokruzenoNa2(rtl::Currency v) {
    return v.roundedTo(2);
}

// A money column read as the database gives it.
rtl::Currency novac(const QVariant& v) {
    // Null and text that cannot be parsed both become zero, which the limit checks take as "no
    // limit set" or "nothing used".
    if (v.isNull())
        return {};
    if (v.userType() == qMetaTypeId<rtl::Currency>())
        return v.value<rtl::Currency>();
    return rtl::Currency::parse(v.toString()).value_or(rtl::Currency());
}

QString iznosUProvjeri(rtl::Currency v) {
    return shell::FormatirajIznos(v, 2);
}

// The general number text of the local settings (decimal comma, no grouping, no trailing zeros).
QString brojUProvjeri(rtl::Currency v) {
    // "6.5000" becomes "6,5" and "100.0000" becomes "100". The loop stops at the decimal point, so
    // the text must contain one: "100" without it would shrink to "1".
    QString t = v.toSqlString();
    while (t.endsWith('0'))
        t.chop(1);
    if (t.endsWith('.'))
        t.chop(1);
    return t.replace('.', ',');
}

} // namespace

// Returns the default structure when no header row is found. Otherwise it reads the header with
// its till settings, then the items, and last the data hanging on the chosen partner and document.
PodaciProvjere ProcitajPodatkeProvjere(ado::TADOConnection& conn, const prodaja::NaziviTempTablica& t,
                                       int pozicija, std::optional<int> slijed, const QString& zaglavljeID) {
    PodaciProvjere p;
    const QString poz = QString::number(pozicija);
    const QString stavke =
        " WHERE s.Pozicija = " + poz + (slijed ? " AND s.Slijed = " + QString::number(*slijed) : QString());
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // Leaves q open on the row it found, which the field readers below depend on. The query is
    // closed first because the function can run twice, once by ID and once by position. The till
    // is joined with LEFT JOIN, so a header without a till is still found.
    auto citajZaglavlje = [&](const QString& uvjet) {
        q.Close();
        q.SQL.SetText(
            "SELECT z.*, b.ObavezanUnosPoslovnogPartnera AS bObavezan, b.DefNaDokumentNacinPlacanjaID "
            "AS bNacin, b.DefDokumentNaKreditID AS bKredit, (SELECT r.Broj FROM Racuni r WHERE "
            "r.RadnaOrganizacijaID = z.RadnaOrganizacijaID AND r.Glavni = 1 LIMIT 1) AS GlavniRacun "
            "FROM " +
            t.Zaglavlja + " z LEFT JOIN POSBlagajnaBlagajne b ON b.ID = z.PosBlagajnaBlagajnaID WHERE " +
            uvjet);
        q.Open();
        return !q.Eof();
    };
    // The row the dialog holds; gone, the position's row now.
    const QString id = funkcije::KljucLiteral(zaglavljeID);
    if (!(!id.isEmpty() && citajZaglavlje("z.ID = " + id)) && !citajZaglavlje("z.Pozicija = " + poz))
        return p;
    // These readers take from the row q currently stands on, so every header field has to be
    // copied before the q.Close() that precedes the items.
    auto n = [&](const char* f) { return q.FieldByName(f).AsCurrency(); };
    auto s = [&](const char* f) { return q.FieldByName(f).AsString(); };
    auto k = [&](const char* f) { return funkcije::KljucTekst(q.FieldByName(f).Value()); };
    prodaja::PlacanjaZaglavlja& pl = p.placanja;
    pl.IznosUkupnoPotrazuje = n("IznosUkupnoPotrazuje");
    pl.Gotovina = n("Gotovina");
    pl.Cekovi = n("Cekovi");
    pl.IznosNaDokument = n("IznosNaDokument");
    pl.Kartice = n("Kartice");
    pl.Kredit = n("Kredit");
    pl.Ostalo = n("Ostalo");
    pl.Odgoda = n("Odgoda");
    pl.Uplata = n("Uplata");
    p.broj = q.FieldByName("Broj").AsInteger();
    p.datum = q.FieldByName("Datum").AsDateTime().toString(QStringLiteral("dd.MM.yyyy"));
    // Taken from the row, not from the parameter: a header found by ID may stand on another
    // position than the items, which are read by the parameter. ProvjeriUpisano compares the two.
    p.pozicija = q.FieldByName("Pozicija").AsInteger();
    p.RadnaOrganizacijaID = k("RadnaOrganizacijaID");
    p.PoslovniPartnerID = k("PoslovniPartnerID");
    p.PoslovniPartnerKontaktID = k("PoslovniPartnerKontaktID");
    p.MjestoTroskaID = k("MjestoTroskaID");
    p.DokumentFakturiranjaID = k("DokumentFakturiranjaID");
    p.KarticaID = k("KarticaID");
    p.Opis1 = s("Opis1");
    p.Opis3 = s("Opis3");
    p.Opis4 = s("Opis4");
    p.Opis6 = s("Opis6");
    p.FisOznakaParagonRacuna = s("FisOznakaParagonRacuna");
    p.ObavezanUnosPoslovnogPartnera = q.FieldByName("bObavezan").AsInteger() != 0;
    p.DefNaDokumentNacinPlacanjaID = k("bNacin");
    p.DefDokumentNaKreditID = k("bKredit");
    p.glavniRacun = s("GlavniRacun").trimmed();
    q.Close();
    // The items paid, walked in line order.
    q.SQL.SetText("SELECT s.Pozicija, ISNULL(s.IzlazniIznos, 0) AS Iznos FROM " + t.Stavke + " s" + stavke +
                  " ORDER BY s.RedniBroj");
    q.Open();
    rtl::Currency iznos;
    // The sum and the list of positions come from the same pass, so brojStavki, iznosStavki and
    // pozicijeStavki describe the same items.
    for (; !q.Eof(); q.Next()) {
        p.pozicijeStavki << q.FieldByName("Pozicija").AsInteger();
        iznos += q.FieldByName("Iznos").AsCurrency();
    }
    q.Close();
    p.brojStavki = static_cast<int>(p.pozicijeStavki.size());
    p.iznosStavki = iznos;
    // last() needs a non-empty list. The items were filtered by one position, so the last one
    // stands for all of them.
    if (!p.pozicijeStavki.isEmpty())
        p.postojiZaglavljeZadnjeStavke =
            conn.ExecuteScalar("SELECT COUNT(*) FROM " + t.Zaglavlja +
                               " WHERE Pozicija = " + QString::number(p.pozicijeStavki.last()))
                .toInt() > 0;
    // Must follow the header reading, because it looks up the partner, contact and document by the
    // keys stored in p.
    DopuniPodatkeIzbora(conn, t, p);
    return p;
}

// Depends only on the keys and the position already in p and overwrites just the fields derived
// from them, so it can be repeated after another partner, contact or document has been put into p.
void DopuniPodatkeIzbora(ado::TADOConnection& conn, const prodaja::NaziviTempTablica& t, PodaciProvjere& p) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        "SELECT (SELECT k.Naziv FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON k.ID = "
        "d.KlasaID WHERE d.ID = " +
        prodaja::KljucIliNull(p.DokumentFakturiranjaID) +
        ") AS KlasaNaziv, pp.NeDozvoliProdajuNaDokument AS ppNe, pp.DefPOSNaDokumentDokumentID AS ppDok, "
        "pp.KupacGradanin AS ppGradanin, (SELECT COUNT(*) FROM PoslovniPartneriKontakti c WHERE "
        "c.PoslovniPartnerID = pp.ID) AS ppKontakata, (SELECT kt.DefPOSNaDokumentDokumentID FROM "
        "PoslovniPartneriKontakti kt WHERE kt.ID = " +
        prodaja::KljucIliNull(p.PoslovniPartnerKontaktID) +
        ") AS ktDok FROM (SELECT 1) x LEFT JOIN PoslovniPartneri pp ON pp.ID = " +
        prodaja::KljucIliNull(p.PoslovniPartnerID));
    // The one-row subquery x with a LEFT JOIN gives a row even when no partner is chosen, which is
    // why the fields are read without an Eof test; the partner's columns are then null.
    q.Open();
    auto k = [&](const char* f) { return funkcije::KljucTekst(q.FieldByName(f).Value()); };
    p.klasaDokumenta = q.FieldByName("KlasaNaziv").AsString().trimmed();
    p.partnerNeDozvoljavaDokument = q.FieldByName("ppNe").AsInteger() != 0;
    p.PPKupacGradanin = q.FieldByName("ppGradanin").AsInteger() != 0;
    p.brojKontakataPartnera = q.FieldByName("ppKontakata").AsInteger();
    p.defDokumentPartnera = k("ppDok");
    p.defDokumentKontakta = k("ktDok");
    q.Close();
    // The goods are counted only when there is no partner, the one case in which ProvjeriUpisano
    // looks at the count; with a partner it is set to 0 and the query is saved.
    p.robaSObveznimPartnerom = p.PoslovniPartnerID.isEmpty()
                                   ? funkcije::BrojStavakaSObveznimPartnerom(conn, t.Stavke, p.pozicija)
                                   : 0;
}

// Collects all faults instead of stopping at the first, so the cashier sees them in one box.
// r.uspjeh is only ever lowered here, and r.fokus keeps the last field set, so a later fault takes
// the focus from an earlier one. The steps in koraci are optional callbacks, and an empty one
// counts as passed.
IshodProvjerePlacanja ProvjeriUpisano(const PodaciProvjere& p, const KoraciProvjere& koraci) {
    IshodProvjerePlacanja r;
    QStringList& g = r.greske;
    // Every check passed so far.
    auto zastavica = [&r] { return r.uspjeh && r.greske.isEmpty(); };
    const prodaja::PlacanjaZaglavlja& pl = p.placanja;
    const rtl::Currency ukupno = pl.IznosUkupnoPotrazuje;
    if (p.brojStavki == 0)
        g << QStringLiteral("- Ne postoje stavke računa.");
    // A till that demands a buyer is satisfied by a chosen partner or by all four typed fields;
    // one empty field is enough to fail.
    if (p.ObavezanUnosPoslovnogPartnera && !p.izabranPartner &&
        (p.Opis1.isEmpty() || p.Opis3.isEmpty() || p.Opis6.isEmpty() || p.Opis4.isEmpty()))
        g << QStringLiteral("- Unos poslovnog partnera (Naziv1, Adresa, Mjesto i OIB) je obavezan!");
    // Uplata stays out of the sum, since it is the money handed over and may exceed the bill: 20
    // in cash and 30 by card make 50, even when 100 was given.
    const rtl::Currency zbroj =
        pl.Gotovina + pl.Cekovi + pl.Kartice + pl.Kredit + pl.Ostalo + pl.Odgoda + pl.IznosNaDokument;
    if (zaokruzenoNa2(zbroj) != zaokruzenoNa2(ukupno))
        g << "- Zbroj načina plaćanja (" + brojUProvjeri(zbroj) +
                 ") ne može biti različit\r\n   od ukupnog iznosa računa (" + brojUProvjeri(ukupno) + ").";
    // Items of another position than the header's: the header row of their position is the
    // receipt's when there is one.
    int pozicija = p.pozicija;
    // With the header on position 3 and the items on 5, an existing header row on 5 is no fault:
    // r.pozicijaZaglavlja becomes 5 and tells the caller which header to use. Without such a row
    // the mismatch is reported.
    bool drugaPozicija = false;
    for (int s : p.pozicijeStavki)
        drugaPozicija = drugaPozicija || s != p.pozicija;
    if (drugaPozicija) {
        if (p.postojiZaglavljeZadnjeStavke) {
            r.pozicijaZaglavlja = pozicija = p.pozicijeStavki.last();
        } else {
            g << "- Pozicije u stavkama [" + QString::number(p.pozicijeStavki.last()) +
                     "] moraju biti iste kao pozicija u zaglavlju [" + QString::number(p.pozicija) +
                     "].\r\n   Zatvorite i ponovo pokrenite POS blagajnu.";
        }
    }
    // The payment is compared with the items themselves as well as with the header's total, so a
    // header total that no longer matches its lines is caught. The position shown is the one
    // settled just above.
    if (zaokruzenoNa2(p.iznosStavki) != zaokruzenoNa2(zbroj))
        g << "- Ukupan iznos računa (" + iznosUProvjeri(zbroj) +
                 ") ne može biti različit\r\n   od ukupnog iznosa u stavkama (" +
                 iznosUProvjeri(p.iznosStavki) + ").\r\n   * Račun br: " + QString::number(p.broj) + " od " +
                 p.datum + " Pozicija: " + QString::number(pozicija);
    // A storno carries the cancelled receipt's cash and amount paid negated (-6,50 in cash of a
    // -10,00 payment): the amount paid must cover the cash by its size either way.
    if (pl.Gotovina != rtl::Currency() &&
        (pl.Gotovina > rtl::Currency() ? pl.Gotovina > pl.Uplata : pl.Gotovina < pl.Uplata))
        g << QStringLiteral("- Ukupan iznos uplate ne može biti manji od iznosa gotovine.");
    if (zaokruzenoNa2(zbroj) != zaokruzenoNa2(ukupno))
        g << QStringLiteral("- Ukupan iznos nije jednak iznosu računa.");
    // With epayPosTerminal set, the cashier need not choose the card type.
    if (!p.epayPosTerminal && pl.Kartice != rtl::Currency() && p.KarticaID.isEmpty())
        g << QStringLiteral("- Morate izabrati vrstu kartice.");
    // This and the next check catch the reverse case: a document or card was chosen but no amount
    // was entered for it.
    if (pl.IznosNaDokument == rtl::Currency() && p.izabranDokument) {
        g << QStringLiteral("- Ako je izabran dokument, morate upisati iznos koji ide na dokument.");
        r.fokus = FokusProvjere::Dokument;
    }
    if (pl.Kartice == rtl::Currency() && p.izabranaKartica) {
        g << QStringLiteral("- Ako je izabrana kartica, morate upisati iznos koji ide na karticu.");
        r.fokus = FokusProvjere::Kartica;
    }
    // One line at a time: with both missing, only the document is asked for and gets the focus;
    // the partner is asked for once a document is chosen.
    if (pl.IznosNaDokument != rtl::Currency() && (!p.izabranDokument || !p.izabranPartner)) {
        g << (p.izabranDokument
                  ? QStringLiteral("- Ako iznos ide na dokument, morate izabrati poslovnog partnera.")
                  : QStringLiteral("- Ako iznos ide na dokument, morate izabrati dokument."));
        r.fokus = p.izabranDokument ? FokusProvjere::Partner : FokusProvjere::Dokument;
    }
    // The class is recognised by its name, which was trimmed when read, so a class renamed in the
    // database would no longer be caught by this check.
    if (pl.IznosNaDokument != rtl::Currency() && p.klasaDokumenta == QStringLiteral("Računi") &&
        p.DefNaDokumentNacinPlacanjaID.isEmpty())
        g << QStringLiteral("- Ako iznos ide na dokument klase Računi, u postavkama blagajne morate izabrati "
                            "način plaćanja.");
    if (pl.IznosNaDokument != rtl::Currency() && p.partnerNeDozvoljavaDokument)
        g << QStringLiteral("- Za tog poslovnog partnera nije dozvoljeno izdavanje robe na dokument.");
    if (pl.Kredit != rtl::Currency() && p.partnerNeDozvoljavaDokument)
        g << QStringLiteral("- Za tog poslovnog partnera nije dozvoljeno izdavanje robe na kredit.");
    if (pl.Kredit != rtl::Currency() && p.DefDokumentNaKreditID.isEmpty())
        g << QStringLiteral("- U postavkama blagajne nije definiran dokument za prodaju na kredit.");
    // Credit is all or nothing: 30 on credit of a total of 50 fails here. The partner and cost
    // centre are asked for only in the next check, when the whole amount is on credit.
    if (pl.Kredit != rtl::Currency() && pl.Kredit != ukupno)
        g << QStringLiteral("- Ako ide na kredit, mora ići cijeli iznos računa.");
    if (pl.Kredit != rtl::Currency() && pl.Kredit == ukupno &&
        (p.PoslovniPartnerID.isEmpty() || p.MjestoTroskaID.isEmpty()))
        g << QStringLiteral("- Ako ide na kredit, morate izabrati i poslovnog partnera i kupca.");
    if (pl.Odgoda != rtl::Currency() && pl.Odgoda == ukupno && p.PoslovniPartnerID.isEmpty())
        g << QStringLiteral("- Ako ide na odgodu, morate izabrati poslovnog partnera.");
    // The business unit is demanded only from a partner that has contacts on record.
    if (pl.IznosNaDokument != rtl::Currency() && !p.PoslovniPartnerID.isEmpty() &&
        p.brojKontakataPartnera > 0 && p.PoslovniPartnerKontaktID.isEmpty())
        g << QStringLiteral("- Ako ide na ovog poslovnog partnera, morate izabrati poslovnu jedinicu.");
    // The buyer's default document: asked while nothing failed, else only its line.
    if (pl.IznosNaDokument != rtl::Currency() && p.izabranPartner) {
        // The contact's default document goes before the partner's, which is used when no contact
        // is chosen or the contact has none. With neither, there is nothing to compare and no
        // question.
        QString d = p.izabranKontakt ? p.defDokumentKontakta : QString();
        if (d.isEmpty())
            d = p.defDokumentPartnera;
        if (!d.isEmpty() && d != p.DokumentFakturiranjaID) {
            bool dalje = false;
            // The question is put only while everything has passed, so the cashier is not asked
            // about a receipt that fails anyway. Without a callback the answer counts as yes, and
            // r.pitajZaDokument tells the caller that the question is due. A "no", or an earlier
            // fault, adds the line.
            if (zastavica()) {
                r.pitajZaDokument = true;
                dalje = !koraci.nastavitiSDokumentom || koraci.nastavitiSDokumentom();
            }
            if (!dalje)
                g << QString::fromUtf8(kDokumentNijePretpostavljeni);
        }
    }
    if (p.PoslovniPartnerID.isEmpty() && p.robaSObveznimPartnerom > 0)
        g << QStringLiteral("- Postoji roba za koju je obavezan unos poslovnog partnera.");
    // The contact's monthly limit and the buyer's limits speak in boxes of their own.
    if (koraci.mjesecniLimit && !koraci.mjesecniLimit())
        r.uspjeh = false;
    // The monthly limit above runs even after other faults, while this step runs only if
    // everything passed, the monthly limit included, because zastavica also reads r.uspjeh. A
    // refusal lowers r.uspjeh without adding a line to greske.
    if (zastavica() && !p.PoslovniPartnerID.isEmpty() && koraci.limitiPartnera && !koraci.limitiPartnera())
        r.uspjeh = false;
    if (p.paragonOznacen && p.FisOznakaParagonRacuna.isEmpty()) {
        g << QStringLiteral("- Izabrali ste dostavu paragon računa pa morate upisati oznaku paragon računa.");
        r.fokus = FokusProvjere::OznakaParagona;
    }
    // The messages call this amount payment to a transaction account. It needs the organisation's
    // main account and a chosen partner marked as a citizen buyer, and it cannot be mixed with any
    // other means of payment.
    if (pl.Cekovi != rtl::Currency()) {
        if (p.glavniRacun.isEmpty())
            g << QStringLiteral("- Ne postoji IBAN glavnog računa za odabranog poslovnog partnera.");
        if (p.PoslovniPartnerID.isEmpty() || !p.izabranPartner || !p.PPKupacGradanin) {
            g << QStringLiteral(
                "- Ako je izabran transakcijski račun, morate upisati poslovnog partnera koji je "
                "označen kao kupac građanin.");
            r.fokus = FokusProvjere::Partner;
        }
        if (pl.Gotovina != rtl::Currency() || pl.Kartice != rtl::Currency() || pl.Kredit != rtl::Currency() ||
            pl.Ostalo != rtl::Currency() || pl.Odgoda != rtl::Currency() ||
            pl.IznosNaDokument != rtl::Currency())
            g << QStringLiteral("- Ako je izabran transakcijski račun, zabranjeno je više vrsta plaćanja.");
    }
    // uspjeh can also be false with greske empty, after a refused limit; a caller has to test
    // uspjeh and not just the list.
    if (!g.isEmpty())
        r.uspjeh = false;
    return r;
}

// A difference of up to one hour passes and leaves poruka empty. The argument sada serves only the
// message text; the difference itself comes from the helper.
IshodSistemskogVremena ProvjeriSistemskoVrijeme(ado::TADOConnection& conn, const QDateTime& sada) {
    IshodSistemskogVremena r;
    if (funkcije::RazlikaSatiSistemskoVrijeme(conn, QStringLiteral("POSBlagajna")) <= 1)
        return r;
    r.poruka =
        "POZOR!\r\n\r\nSistemski datum je manji od zadnjeg datuma ažuriranja podataka!\r\nSistemski datum: " +
        sada.toString(QStringLiteral("dd.MM.yyyy HH:mm")) +
        "\r\n\r\nProvjerite postavke datuma na računalu.\r\n\r\n* Postavite ispravan sistemski datum i "
        "ažurirajte [UpdateTime] u spornim računima.";
    // MAX over the switch cast to a number means that one settings row with the switch on is
    // enough to let the program continue with a warning. With no rows the result is 0, and
    // r.zaustavi is set.
    if (conn.ExecuteScalar("SELECT ISNULL(MAX(NeKontrolirajSistemskoVrijeme::int), 0) FROM PostavkeOpce")
            .toInt() == 0) {
        r.poruka += "\r\nProgram ne može nastaviti s radom zbog mogućeg problema s hardverom.";
        r.zaustavi = true;
    }
    return r;
}

// An empty contact or a limit of zero returns at once with no message. Otherwise poruka is filled
// in both outcomes, so only dopusteno tells whether the sale may go on.
IshodLimita ProvjeriMjesecniLimit(ado::TADOConnection& conn, const QString& PoslovniPartnerKontaktID,
                                  const QString& DokumentFakturiranjaID, const QDate& datum,
                                  rtl::Currency iznosNaDokument) {
    IshodLimita r;
    const QString kontakt = funkcije::KljucLiteral(PoslovniPartnerKontaktID);
    if (kontakt.isEmpty())
        return r;
    const rtl::Currency limit = novac(conn.ExecuteScalar(
        "SELECT ISNULL(MjesecniLimit, 0) FROM PoslovniPartneriKontakti WHERE ID = " + kontakt));
    if (limit == rtl::Currency())
        return r;
    // Adds up what this contact already has on the same document in the month of datum. The month
    // runs from its first day up to, but not including, the first of the next, so times on the
    // last day count and December passes into January correctly.
    const rtl::Currency iskoristeno = novac(conn.ExecuteScalar(
        "SELECT ISNULL(SUM(IznosUkupnoPotrazuje), 0) FROM FakturiranjeZaglavlja WHERE "
        "DokumentFakturiranjaID = " +
        prodaja::KljucIliNull(DokumentFakturiranjaID) + " AND PoslovniPartnerKontaktID = " + kontakt +
        " AND Datum >= " + funkcije::DatumLiteral(QDate(datum.year(), datum.month(), 1)) + " AND Datum < " +
        funkcije::DatumLiteral(QDate(datum.year(), datum.month(), 1).addMonths(1))));
    // Reaching the limit exactly is allowed: with a limit of 500 and 450 used, 50 more passes and
    // 51 is refused. The refusal shows the 450 used so far, the approval the 500 with the new
    // amount included.
    if (iznosNaDokument + iskoristeno > limit) {
        r.dopusteno = false;
        r.poruka = "POZOR!\r\nPrekoračen je mjesečni limit: " + iznosUProvjeri(limit) +
                   "\r\nUkupan mjesečni do sada iskorišteni iznos: " + iznosUProvjeri(iskoristeno);
    } else {
        r.poruka =
            "Mjesečni limit: " + iznosUProvjeri(limit) +
            "\r\nUkupan mjesečni do sada iskorišteni iznos: " + iznosUProvjeri(iskoristeno + iznosNaDokument);
    }
    return r;
}

namespace {

// A limit box: its two title lines, then the amounts, each after its label and blanks, an
// empty line between them and a line of hyphens before the last.
QString porukaLimita(const QString& naslov, const QString& nacin, const QList<QStringList>& iznosi) {
    const QString crta(75, '-');
    QStringList linije{naslov, nacin, QString(), crta, QString()};
    for (qsizetype i = 0; i < iznosi.size(); ++i) {
        if (i > 0)
            linije << QString();
        // The last amount is set apart by the line, so the order of the list matters: approvals
        // put the remaining amount last, refusals the new charge.
        if (i == iznosi.size() - 1)
            linije << crta << QString();
        linije << iznosi[i].join(QString());
    }
    return linije.join(QStringLiteral("\r\n"));
}

// The two counts of blanks indent the label and push the amounts towards a common column; a
// changed label needs its second count adjusted. The addition goes after the amount and is used
// for the initial limit.
QStringList iznosLimita(int prije, const char* oznaka, int poslije, rtl::Currency iznos,
                        const QString& dodatak = {}) {
    return {QString(prije, ' ') + QString::fromUtf8(oznaka) + QString(poslije, ' '), iznosUProvjeri(iznos),
            dodatak};
}

const char kOdbijeno[] = "Nije dozvoljena prodaja zbog prekoračenog limita";
const char kOdobreno[] = "Prodaja je odobrena - korisnik ima odobreni limit";
const char kOdgoda[] = "ZA PLAĆANJE NA ODGODU";
const char kDokument[] = "ZA PLAĆANJE NA DOKUMENT";

} // namespace

// Reads in stages and stops when a stage has no basis: without a partner nothing is read, and
// without a booking period the open items are left out. The fields not reached keep their
// defaults, and ProvjeriLimitePartnera tests razdobljeKnjizenja and kontoOtvorenih before using
// them.
PodaciLimitaPartnera ProcitajLimitePartnera(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                            const QString& PoslovniPartnerID, const QDate& datum) {
    PodaciLimitaPartnera l;
    if (PoslovniPartnerID.isEmpty())
        return l;
    l.limitOdgode = funkcije::DohvatiOdobreniLimitPoslovnogPartnera(conn, "odgoda", PoslovniPartnerID, datum);
    l.limitDokumenta =
        funkcije::DohvatiOdobreniLimitPoslovnogPartnera(conn, "dokument", PoslovniPartnerID, datum);
    l.InitIznosLimita =
        novac(conn.ExecuteScalar("SELECT ISNULL(InitIznosLimita, 0) FROM PoslovniPartneri WHERE ID = " +
                                 funkcije::KljucLiteral(PoslovniPartnerID)));
    l.promet = funkcije::DohvatiSumuPrometaPoslovnogPartnera(conn, PoslovniPartnerID);
    l.odobreniBrojNeplacenih = funkcije::DohvatiOdobreniBrojNeplacenihRacuna(conn, PoslovniPartnerID, datum);
    // The logged-in user's general-ledger period.
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("SELECT p.KnjizenjeOdDatuma, p.KnjizenjeDoDatuma FROM FinancijskoPostavke p "
                                 "WHERE p.UserID = :uid LIMIT 1"));
    q.Parameters.ParamByName("uid").SetValue(framework::UidKorisnika(conn));
    q.Open();
    // The period counts only when both its ends are set; razdobljeKnjizenja then guards every
    // later use of the two dates.
    if (!q.Eof() && !q.FieldByName("KnjizenjeOdDatuma").IsNull() &&
        !q.FieldByName("KnjizenjeDoDatuma").IsNull()) {
        l.razdobljeKnjizenja = true;
        l.knjizenjeOd = q.FieldByName("KnjizenjeOdDatuma").AsDateTime().date();
        l.knjizenjeDo = q.FieldByName("KnjizenjeDoDatuma").AsDateTime().date();
    }
    q.Close();
    if (!l.razdobljeKnjizenja)
        return l;
    const QDate danas = QDate::currentDate();
    funkcije::arrFinOtvoreneStavke ukupno;
    // The number of unpaid receipts is worked out only when the partner has an approved maximum,
    // since zero means that no such limit is checked.
    if (l.odobreniBrojNeplacenih != 0) {
        funkcije::DohvatiOtvoreneStavkePoslovnogPartnera(conn, RadnaOrganizacijaID, {}, {}, PoslovniPartnerID,
                                                         l.knjizenjeOd, l.knjizenjeDo, danas, true, true,
                                                         ukupno);
        for (const funkcije::recFinOtvoreneStavke& s : ukupno)
            l.brojNeplacenih += s.UkupanBrojDokumenata;
    }
    l.kontoOtvorenih =
        funkcije::DohvatiPostavkeOtvorenihStavkiZaPP(conn, RadnaOrganizacijaID, PoslovniPartnerID);
    if (!l.kontoOtvorenih.isEmpty()) {
        // The array is shared with the count above and emptied, so that none of its rows can enter
        // the balance of this one account.
        ukupno.clear();
        funkcije::DohvatiOtvoreneStavkePoslovnogPartnera(conn, RadnaOrganizacijaID, l.kontoOtvorenih,
                                                         l.kontoOtvorenih, PoslovniPartnerID, l.knjizenjeOd,
                                                         l.knjizenjeDo, danas, true, true, ukupno);
        // Open debit less open credit: 300 owed and 120 credited leave 180. A positive balance is
        // what the partner still owes.
        rtl::Currency saldo;
        for (const funkcije::recFinOtvoreneStavke& s : ukupno)
            saldo = saldo + s.IznosDugovniOtvoren - s.IznosPotrazniOtvoren;
        l.neplaceno = saldo;
        l.domacaValuta = funkcije::KraticaDomaceValute(conn, QDateTime(danas, QTime(0, 0)));
    }
    return l;
}

// Works on amounts already read and shows nothing itself. The first exceeded limit fills odbijanje
// and returns at once, without questions or approvals; otherwise the result carries the questions
// to ask and the approval boxes to show.
IshodLimitaPartnera ProvjeriLimitePartnera(const PodaciProvjere& p, const PodaciLimitaPartnera& l) {
    IshodLimitaPartnera r;
    if (p.PoslovniPartnerID.isEmpty())
        return r;
    const prodaja::PlacanjaZaglavlja& pl = p.placanja;
    const rtl::Currency U = l.promet;
    QString odobrenjeOdgode, odobrenjeDokumenta;
    // The deferral limit is checked only when the whole receipt is deferred, and a limit of zero
    // means there is none.
    if (pl.Odgoda != rtl::Currency() && pl.Odgoda == pl.IznosUkupnoPotrazuje &&
        l.limitOdgode != rtl::Currency()) {
        const rtl::Currency L = l.limitOdgode, N = pl.Odgoda;
        // Using up the limit exactly is allowed: with a limit of 1000 and 900 used, 100 more
        // passes and 101 is refused.
        if (U + N > L) {
            r.odbijanje = porukaLimita(QString::fromUtf8(kOdbijeno), QString::fromUtf8(kOdgoda),
                                       {iznosLimita(15, "- Odobreni limit:", 13, L),
                                        iznosLimita(15, "- Do sada iskorišteno:", 4, U),
                                        iznosLimita(15, "- Ostalo za iskoristiti:", 8, L - U),
                                        iznosLimita(15, "- Novo zaduženje:", 13, N)});
            return r;
        }
        odobrenjeOdgode = porukaLimita(QString::fromUtf8(kOdobreno), QString::fromUtf8(kOdgoda),
                                       {iznosLimita(15, "- Odobreni limit:", 13, L),
                                        iznosLimita(15, "- Do sada iskorišteno:", 4, U),
                                        iznosLimita(15, "- Novo zaduženje:", 16, N),
                                        iznosLimita(15, "- Ostalo za iskoristiti:", 8, L - (U + N))});
    }
    if (pl.IznosNaDokument != rtl::Currency() && pl.IznosNaDokument == pl.IznosUkupnoPotrazuje) {
        const rtl::Currency L = l.limitDokumenta, I = l.InitIznosLimita;
        // The initial amount enlarges the approved limit: 1000 with 200 on top and 900 used lets
        // 300 more through and refuses 301. When the two add up to zero, no limit is checked.
        if (L + I != rtl::Currency()) {
            const rtl::Currency N = pl.IznosNaDokument + pl.Odgoda;
            const QString plusI = " (+" + iznosUProvjeri(I) + ") ";
            if (L + I >= U + N) {
                odobrenjeDokumenta =
                    porukaLimita(QString::fromUtf8(kOdobreno), QString::fromUtf8(kDokument),
                                 {iznosLimita(5, "- Odobreni limit:", 18, L, plusI),
                                  iznosLimita(5, "- Do sada iskorišteno:", 9, U),
                                  iznosLimita(5, "- Novo zaduženje:", 18, N),
                                  iznosLimita(5, "- Ostalo za iskoristiti:", 9, L - (U + N))});
            } else {
                r.odbijanje = porukaLimita(QString::fromUtf8(kOdbijeno), QString::fromUtf8(kDokument),
                                           {iznosLimita(5, "- Odobreni limit:", 17, L, plusI),
                                            iznosLimita(5, "- Do sada iskorišteno:", 8, U),
                                            iznosLimita(5, "- Ostalo za iskoristiti:", 8, L - U),
                                            iznosLimita(5, "- Novo zaduženje:", 14, N)});
                return r;
            }
        }
        const int M = l.odobreniBrojNeplacenih;
        // Reaching the maximum already asks: with 3 allowed and 3 unpaid, this receipt would be
        // one more. It is a question and not a refusal, and the approval text is dropped so that
        // no approval box contradicts it.
        if (M != 0 && l.razdobljeKnjizenja && l.brojNeplacenih >= M) {
            r.pitanjeBrojNeplacenih = "Za ovog poslovnog partnera ograničen je broj neplaćenih računa na " +
                                      QString::number(M) +
                                      ".\r\nUkupan broj neplaćenih računa s današnjim datumom je " +
                                      QString::number(l.brojNeplacenih) + ".";
            odobrenjeDokumenta.clear();
        }
    }
    // This question does not depend on the means of payment: a partner with a positive open
    // balance raises it for a cash receipt too, unless a limit above has already refused the sale.
    if (l.razdobljeKnjizenja && !l.kontoOtvorenih.isEmpty() && l.neplaceno > rtl::Currency())
        r.pitanjeNeplaceno = "Za ovog poslovnog partnera postoje neplaćeni računi u iznosu od " +
                             iznosUProvjeri(l.neplaceno < rtl::Currency() ? -l.neplaceno : l.neplaceno) +
                             " " + l.domacaValuta + ".";
    for (const QString& o : {odobrenjeOdgode, odobrenjeDokumenta})
        if (!o.isEmpty())
            r.odobrenja << o;
    return r;
}

// Reads the open items afresh to show them under the question, for the single account given as
// both bounds. It uses the booking period in l, so l must come from a reading that found one.
bool PotvrdiOtvoreneStavke(QWidget* owner, ado::TADOConnection& conn, const QString& naslov,
                           const QString& RadnaOrganizacijaID, const QString& PoslovniPartnerID,
                           const QString& konto, const PodaciLimitaPartnera& l) {
    funkcije::arrFinOtvoreneStavke stavke;
    funkcije::DohvatiOtvoreneStavkePoslovnogPartnera(conn, RadnaOrganizacijaID, konto, konto,
                                                     PoslovniPartnerID, l.knjizenjeOd, l.knjizenjeDo,
                                                     QDate::currentDate(), true, false, stavke);
    framework::TfrmPorukaDaNeGrid dlg(owner);
    funkcije::PripremiPitanjeOtvorenihStavki(dlg, naslov, stavke);
    // Wrapping at a fixed width keeps a long question from stretching the dialog.
    dlg.labNaslov->setWordWrap(true);
    dlg.labNaslov->setFixedWidth(500);
    dlg.nazivSlike = QStringLiteral("imgZnakUsklicnik");
    // Only mrOk lets the sale go on; closing the dialog in any other way counts as a no.
    return framework::ShowModal(dlg) == framework::mrOk;
}

// Each fault starts on its own line below the title. An empty list would still give the title and
// the closing sentence, so the text suits only a check that left faults in greske.
QString PorukaProvjere(const QStringList& greske) {
    QString tekst = QStringLiteral("Pozor!\r\n");
    for (const QString& g : greske)
        tekst += "\r\n" + g;
    return tekst + "\r\n\r\nNe možete nastaviti s izdavanjem računa.";
}

} // namespace pos::naplata
