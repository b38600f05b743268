/*
 * Judges a typed tax number, adds a partner from typed buyer data and reads the details of a
 * chosen one. The functions share no state; ProcijeniOIB only proposes adding, and
 * DodajPartneraIzKupca is a separate call.
 */
#include "pos/naplata/PartnerPoOIB.h"

#include "funkcije/DodavanjePoslovnogPartnera.h"
#include "funkcije/PomocniTekstovi.h"
#include "funkcije/ProvjeraOIB.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "pos/prodaja/SqlVrijednosti.h"

namespace pos::naplata {

ProcjenaOIB ProcijeniOIB(ado::TADOConnection& conn, const QString& oib, bool partnerIzabran) {
    ProcjenaOIB r;
    r.oib = oib.trimmed();
    // The empty test must come first, since at(0) needs at least one character.
    if (r.oib.isEmpty() || funkcije::JeSlovo(r.oib.at(0)))
        return r;
    r.greske = funkcije::GreskeOIB(r.oib);
    if (!r.greske.isEmpty()) {
        r.korak = KorakOIB::Neispravan;
        return r;
    }
    // A chosen partner ends the test before the database is asked.
    if (!partnerIzabran && !funkcije::PostojiPoslovniPartnerSOIB(conn, r.oib, QString()))
        r.korak = KorakOIB::PonudiDodavanje;
    return r;
}

QString DodajPartneraIzKupca(ado::TADOConnection& conn, const PodaciNovogPartnera& p) {
    // A name of blanks alone counts as empty, so no insert is tried.
    if (p.Naziv1.trimmed().isEmpty())
        return {};
    return funkcije::DodajPoslovnogPartnera(conn, p.Naziv1.trimmed(), p.Naziv2.trimmed(), p.Adresa.trimmed(),
                                            p.Mjesto.trimmed(), p.OIB.trimmed(), QString(), QString(),
                                            QString());
}

InfoPartnera ProcitajInfoPartnera(ado::TADOConnection& conn, const QString& partnerID) {
    InfoPartnera r;
    if (partnerID.isEmpty())
        return r;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT Naziv2, PorezniBroj, Mjesto FROM PoslovniPartneri WHERE ID = " +
                  prodaja::KljucIliNull(partnerID));
    q.Open();
    // An ID without a row leaves the three fields empty.
    if (!q.Eof()) {
        r.Naziv2 = q.FieldByName("Naziv2").AsString();
        r.OIB = q.FieldByName("PorezniBroj").AsString();
        r.Mjesto = q.FieldByName("Mjesto").AsString();
    }
    return r;
}

} // namespace pos::naplata
