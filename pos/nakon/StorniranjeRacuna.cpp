/*
 * Cancels one receipt or a range of them and, on request, issues replacements with another payment
 * method or with new tax rates. Potvrdi first gathers the input errors into one message, then
 * checks the till day, the chosen method and the posting status, and only then reads the receipts
 * and asks the user. Each receipt goes through a chain in which a step starts only if the one
 * before succeeded: build the storno, pay it, build the replacement at the same position, pay
 * that. Messages, questions and payments run through hooks the owner sets.
 */
#include "pos/nakon/StorniranjeRacuna.h"

#include "funkcije/Dokumenti.h"
#include "funkcije/POSRacuniKonstante.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/StatusBlagajne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <utility>

namespace pos::nakon {

namespace {

using funkcije::KljucLiteral;

// An empty key gives a comparison with NULL, which no row meets, so a filter left blank finds
// nothing instead of everything.
QString kljucIliNull(const QString& id) {
    const QString l = KljucLiteral(id);
    return l.isEmpty() ? QStringLiteral("NULL") : l;
}

} // namespace

StorniranjeRacuna::StorniranjeRacuna(ado::TADOConnection& conn, OkvirIspravka okvir)
    : conn_(conn), okvir_(std::move(okvir)) {}

// The text ends inside its WHERE clause and has no ordering, so a caller can append further AND
// conditions and its own ORDER BY, as Potvrdi does.
QString StorniranjeRacuna::UpitRacuna(const PostavkeStorna& p) const {
    QString u =
        "SELECT z.ID, z.PoslovnaJedinicaID, z.PoslovniPartnerID, z.DokumentFakturiranjaID, "
        "z.FisZastitniKodIzdavatelja, z.FisDatumVrijemeIzdavanja, z.Broj, "
        "z.GeneriranFakturiranjeZaglavljaID, "
        "z.FisIznosUkupno, z.Gotovina, z.Kartice, z.Cekovi, z.Ostalo, z.KarticaID, (SELECT k.Naziv FROM "
        "FakturiranjeKartice k WHERE k.ID = z.KarticaID) AS NazivKartice, pp.Naziv1, ISNULL(pp.PorezniBroj, "
        "'') AS PorezniBroj FROM POSBlagajnaZaglavlja z LEFT JOIN PoslovniPartneri pp ON pp.ID = "
        "z.PoslovniPartnerID WHERE z.RadnaOrganizacijaID = " +
        kljucIliNull(okvir_.RadnaOrganizacijaID) +
        " AND z.PoslovnaJedinicaID = " + kljucIliNull(okvir_.PoslovnaJedinicaID) +
        " AND z.DokumentFakturiranjaID = " + kljucIliNull(okvir_.DokumentID) +
        " AND z.PosBlagajnaBlagajnaID = " + kljucIliNull(okvir_.BlagajnaID) +
        " AND year(z.Datum) = " + QString::number(p.godina);
    // Both ends belong to the range: 5 to 8 takes four numbers.
    if (p.raspon)
        u += " AND z.Broj BETWEEN " + QString::number(p.od) + " AND " + QString::number(p.doBroja);
    return u;
}

// Returns how many receipts were cancelled with their storno paid; 0 also stands for a refusal or
// a declined question.
int StorniranjeRacuna::Potvrdi(const QString& odabraniRacunID, const PostavkeStorna& p) {
    // Without the hook a refusal is silent and only the returned 0 shows it.
    auto reci = [&](const QString& t) {
        if (javi)
            javi(t);
    };
    // Checks of the storno path, gathered.
    QString linije;
    const QString odabrani = KljucLiteral(odabraniRacunID);
    if (odabrani.isEmpty())
        linije += QStringLiteral("\r\n- Ne postoje računi pod zadanim uvjetima.");
    if (p.godina < 2000)
        linije += QStringLiteral("\r\n- Neispravno upisana godina.");
    if (KljucLiteral(okvir_.PoslovnaJedinicaID).isEmpty())
        linije += QStringLiteral("\r\n- Morate izabrati poslovnu jedinicu.");
    if (KljucLiteral(okvir_.BlagajnaID).isEmpty())
        linije += QStringLiteral("\r\n- Morate izabrati POS blagajnu.");
    if (KljucLiteral(okvir_.DokumentID).isEmpty())
        linije += QStringLiteral("\r\n- Morate izabrati dokument.");
    // These two checks query by the key, so they wait until there is one; an empty key was
    // reported above.
    if (!odabrani.isEmpty()) {
        if (funkcije::POSRacunStorniran(conn_, odabraniRacunID))
            linije += "\r\n" + QString::fromUtf8(kStorniranRacun);
        // A negative total marks a receipt that is itself a storno.
        if (conn_
                .ExecuteScalar("SELECT ISNULL(FisIznosUkupno, 0) FROM POSBlagajnaZaglavlja WHERE ID = " +
                               odabrani)
                .toDouble() < 0)
            linije += "\r\n" + QString::fromUtf8(kRacunJeStorno);
    }
    // A range needs at least two numbers: 5 to 6 passes, 5 to 5 is refused.
    if (p.raspon && (p.od < 1 || p.doBroja <= p.od))
        linije += QStringLiteral("\r\n- Neispravan upis Od broja - Do broja.");
    if (!linije.isEmpty()) {
        reci(QString::fromUtf8(kNeMozeteStornirati) + linije);
        return 0;
    }
    // Asked for the dialog's working date, not for the date of the receipt being cancelled.
    if (!funkcije::POSBlagajnaOtvorena(conn_, okvir_.PoslovnaJedinicaID, okvir_.BlagajnaID,
                                       okvir_.DefaultPOSDatum)) {
        reci("Ne možete nastaviti sa storniranjem!\r\n\r\nPOS blagajna za izabranu poslovnu jedinicu\r\nnije "
             "otvorena "
             "na datum " +
             okvir_.DefaultPOSDatum.toString("dd.MM.yyyy."));
        return 0;
    }
    if (p.promjenaStorniranjem) {
        if (p.nacin == NoviNacinPlacanja::Kartica && KljucLiteral(p.KarticaID).isEmpty()) {
            reci(QStringLiteral("Niste izabrali karticu za promjenu načina plaćanja."));
            return 0;
        }
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText("SELECT ISNULL(Gotovina, 0) AS Gotovina, ISNULL(Kartice, 0) AS Kartice, KarticaID FROM "
                      "POSBlagajnaZaglavlja WHERE ID = " +
                      odabrani);
        q.Open();
        // A card counts as the same method only if it is the same card: a receipt paid by card A
        // may move to card B, but not to A again. For cash, any cash amount on the receipt is
        // enough to refuse.
        if (!q.Eof() &&
            ((p.nacin == NoviNacinPlacanja::Gotovina && q.FieldByName("Gotovina").AsFloat() != 0) ||
             (p.nacin == NoviNacinPlacanja::Kartica && q.FieldByName("Kartice").AsFloat() != 0 &&
              KljucLiteral(funkcije::KljucTekst(q.FieldByName("KarticaID").Value())) ==
                  KljucLiteral(p.KarticaID)))) {
            reci(QStringLiteral(
                "Ako mijenjate načina plaćanja izaberite način plaćanja različit od izvornog računa."));
            return 0;
        }
    }
    // Checked before anything is built, so a missing status stops the whole run and not the middle
    // of it.
    if (funkcije::DajIDStatusaKnjizenja(conn_, QStringLiteral("Z")).isEmpty()) {
        reci(QStringLiteral("Ažurirajte statuse knjiženja.\r\nNe postoji status knjiženja s oznakom Z"));
        return 0;
    }
    // The receipts to cancel, in number order.
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // A single receipt must still match the business unit, till, document and year; a selected key
    // from outside them ends in the message that no such receipt exists.
    q.SQL.SetText(UpitRacuna(p) + (p.raspon ? QString() : " AND z.ID = " + odabrani) + " ORDER BY z.Broj");
    q.Open();
    struct Racun {
        QString id;
        int broj;
        QString izdan;
    };
    // The rows are copied out first, because the list is walked twice: once to look for stornos in
    // progress and once to cancel.
    QList<Racun> racuni;
    for (; !q.Eof(); q.Next())
        racuni.append(
            {funkcije::KljucTekst(q.FieldByName("ID").Value()), q.FieldByName("Broj").AsInteger(),
             q.FieldByName("FisDatumVrijemeIzdavanja").AsDateTime().toString("dd.MM.yyyy. HH:mm:ss")});
    if (racuni.isEmpty()) {
        reci(QStringLiteral("Ne postoji račun pod tim uvjetima."));
        return 0;
    }
    // A range is confirmed once for all its receipts, while a single receipt is asked about in the
    // loop below. With no question hook the answer counts as no.
    if (p.raspon) {
        QString pitanje =
            "Želite stornirati račune br. " + QString::number(p.od) + " do " + QString::number(p.doBroja);
        pitanje += p.noviPDV
                       ? QStringLiteral(
                             "\r\ni izdati nove uz primijenu novih stopa PDV-a i PNP-a na današnji datum?")
                       : QStringLiteral("?");
        if (!pitaj || !pitaj(pitanje))
            return 0;
    }
    // The whole list is checked before the first storno is built: one receipt already being
    // cancelled in the sale tables stops the run with nothing changed.
    for (const Racun& r : racuni)
        if (conn_
                .ExecuteScalar("SELECT COUNT(*) FROM " + okvir_.tablice.Zaglavlja +
                               " WHERE StorniranoZaglavljeID = " + KljucLiteral(r.id))
                .toInt() > 0) {
            reci("Račun br. " + QString::number(r.broj) + " od " + r.izdan +
                 " je već u fazi storniranja na drugom računalu.");
            return 0;
        }

    int stornirano = 0;
    PripremaRacuna priprema(conn_, okvir_);
    for (const Racun& r : racuni) {
        if (!p.raspon) {
            const QString pitanje =
                "Želite stornirati račun br. " + QString::number(r.broj) + " od " + r.izdan +
                (p.promjenaStorniranjem ? QStringLiteral("\r\ni potom izdati novi s drugim načinom plaćanja?")
                                        : QStringLiteral("?"));
            if (!pitaj || !pitaj(pitanje))
                break;
        }
        // A storno that cannot be built is told and skipped, so a range can end in part: if 6
        // fails in 5 to 8 and the rest go through, the result is 3.
        const IshodPripreme st = priprema.StornirajRacun(r.id);
        if (!st.izgraden) {
            reci(st.poruka);
            reci("Storniranje računa br. " + QString::number(r.broj) + " od " + r.izdan + " nije uspjelo.");
            continue;
        }
        // The replacement takes the storno's position once the storno is paid there.
        if (!placanje ||
            !placanje(st.pozicija, p.raspon || p.promjenaStorniranjem, p.promjenaStorniranjem, false))
            continue;
        // Counted before the replacement is tried: if that fails, the storno stands and the user
        // is told.
        ++stornirano;
        // The payment change goes before the new tax rates; with both set, only the method is
        // changed. The replacement is built from the original receipt, not from the storno.
        if (p.promjenaStorniranjem) {
            const IshodPripreme n =
                priprema.IzdajNoviRacun_NoviNacinPlacanja(r.id, st.pozicija, p.nacin, p.KarticaID);
            if (!n.izgraden || !placanje(n.pozicija, true, true, true))
                reci(QString::fromUtf8(kNijeUspjelaPromjena));
        } else if (p.noviPDV) {
            const IshodPripreme n = priprema.IzdajNoviRacun_NoviPDV(r.id, st.pozicija);
            // The payment is tried only for a replacement that was built; a failure of either
            // gives the same message.
            if (!n.izgraden || !placanje(n.pozicija, true, true, true))
                reci(QString::fromUtf8(kNijeUspioPDV));
        }
    }
    return stornirano;
}

} // namespace pos::nakon
