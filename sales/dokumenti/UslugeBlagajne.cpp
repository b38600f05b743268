/*
 * Connects the till to the sales dialogs and to the working hours service. The tip dialog is
 * filled with the till's identifiers and two callbacks, then loaded and run modally. The working
 * hours take two calls: the first asks the service, parses the reply into a kept answer and
 * returns a short summary, and the second shows that kept answer.
 */
#include "sales/dokumenti/UslugeBlagajne.h"

#include "fiskalmodul/RadnoVrijemeZahtjevi.h"
#include "framework/Poruke.h"
#include "pos/naplata/IspisRacuna.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "sales/dokumenti/PrijavaPoslovnogProstora.h"
#include "sales/dokumenti/TfrmPOSNagrada.h"
#include "shell/dmMain.h"

namespace sales::dokumenti {

namespace {

namespace rv = fiskalmodul::radnovrijeme;

// The service's last answer, for the "Radno vrijeme" dialog that may follow it.
rv::TDohvatAktivnihRadnihVremenaPPOdgovor& zadnjiOdgovor() {
    // One instance for the whole process, created empty on first use. It carries the full answer
    // between the two calls, because the summary returned to the till holds just flags and error
    // texts.
    static rv::TDohvatAktivnihRadnihVremenaPPOdgovor odgovor;
    return odgovor;
}

} // namespace

void OtvoriNagraduBlagajne(QWidget* owner, const QString& blagajnaID, const QString& poslovnaJedinicaID,
                           const QString& dokumentID, const QString& radnaOrganizacijaID) {
    TfrmPOSNagrada d(shell::dmMain->connMain, owner);
    d.prefiksTablice = QStringLiteral("POSBlagajna");
    d.BlagajnaID = blagajnaID;
    d.PoslovnaJedinicaID = poslovnaJedinicaID;
    d.DokumentFakturiranjaID = dokumentID;
    d.RadnaOrganizacijaID = radnaOrganizacijaID;
    // The callbacks capture nothing and look up the till service and the main connection when they
    // are called.
    d.FiskalizirajNagradu = [](const QString& pj, const QString& id) {
        return pos::prodaja::uslugeProdaje().FiskalizirajNagradu(pj, id);
    };
    d.IspisiRacun = [](const QString& id) {
        pos::naplata::IspisiRacunSNagradom(shell::dmMain->connMain, id);
    };
    // The fields and callbacks above must be set before this call, which loads the receipts.
    // RacunID is left unset, so no particular receipt is asked for.
    d.Otvori();
    framework::ShowModal(d);
}

pos::prodaja::OdgovorRadnogVremena DohvatiRadnoVrijemeBlagajne(const pos::prodaja::ZahtjevRadnogVremena& z) {
    rv::TDohvatAktivnihRadnihVremenaPPZahtjev zahtjev;
    zahtjev.Oib = z.Oib;
    zahtjev.OibOper = z.OibOper;
    zahtjev.OznPosPr = z.OznPosPr;
    zahtjev.VrstaRadnogVremena = z.VrstaRadnogVremena;
    zahtjev.pjID = z.pjID;
    pos::prodaja::OdgovorRadnogVremena o;
    const QString tekst = rv::DohvatiRadnoVrijemePoslovnogProstora(shell::FiskalniObjekt, zahtjev);
    rv::OcistiGreskeRadnogVremena();
    if (tekst.isEmpty())
        return o;
    // Cleared once any text arrives, even one that carries errors, so the caller can tell no reply
    // from a reply without hours.
    o.prazan = false;
    rv::TDohvatAktivnihRadnihVremenaPPOdgovor& odgovor = zadnjiOdgovor();
    // Emptied before parsing so that errors or exceptions of an earlier reply cannot mix with this
    // one.
    odgovor = {};
    rv::ProcitajOdgovorRadnogVremena(tekst.toUtf8(), odgovor);
    for (const rv::TGreska& g : odgovor.Greske)
        o.greske << g.PorukaGreske.trimmed();
    const rv::TRadnoVrijeme& r = odgovor.PoslovniProstorRadnoVrijeme.RadnoVrijeme;
    // Hours count as found when the regular schedule has a valid start date or at least one
    // exception has a valid date. A reply with exceptions alone is therefore enough.
    o.pronadjeno = r.Redovno.DatumOd.isValid();
    for (const rv::TRadnoVrijemeIznimke& i : r.Iznimke)
        o.pronadjeno = o.pronadjeno || i.Datum.isValid();
    return o;
}

void PrikaziRadnoVrijemeBlagajne(QWidget* owner, const QString& poruka) {
    ProvjeraPrijaveProstora p;
    p.potvrda = poruka;
    p.odgovor = zadnjiOdgovor();
    PrikaziPotvrduRadnogVremena(p, owner);
}

} // namespace sales::dokumenti
