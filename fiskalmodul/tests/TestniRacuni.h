#pragma once

// A stand-in for the receipt builder of funkcije/ (FiskalizirajRacun) in the fiscal module's
// tests and benchmark: it builds the receipt request of a till receipt from its header,
// runs it under the receipt progress dialog and stores the JIR, as the builder does.
#include "fiskal/TKWF.h"
#include "fiskal/dijalozi/KWFProgress.h"
#include "fiskalmodul/FiskalnePomocne.h"
#include "platform/ado/TADOQuery.h"

namespace fiskaltest {

inline bool fiskalizirajPOSRacun(ado::TADOConnection& veza, fiskal::TKWF& kwf, const QString& id) {
    ado::TADOQuery q;
    q.SetConnection(&veza);
    q.SQL.SetText("SELECT Z.Broj, Z.Datum, coalesce(Z.FisIznosUkupno, 0) AS Iznos, PJ.FiskalnaOznakaPJ,"
                  " B.FiskalnaOznakaBlagajne, RO.PorezniBroj FROM POSBlagajnaZaglavlja Z"
                  " JOIN FakturiranjePoslovneJedinice PJ ON PJ.ID = Z.PoslovnaJedinicaID"
                  " JOIN POSBlagajnaBlagajne B ON B.ID = Z.PosBlagajnaBlagajnaID"
                  " JOIN RadneOrganizacije RO ON RO.ID = Z.RadnaOrganizacijaID WHERE Z.ID = :ID");
    q.Parameters.ParamByName("ID").SetValue(id);
    q.Open();
    if (q.IsEmpty())
        return false;
    fiskal::TRacunZahtjev z;
    fiskal::TRacun& r = z.Racun;
    r.Oib = q.FieldByName("PorezniBroj").AsString();
    r.DatVrijeme = QDateTime::currentDateTime().addSecs(-2);
    r.OznSlijed = "P";
    r.BrRac = {q.FieldByName("Broj").AsString(), q.FieldByName("FiskalnaOznakaPJ").AsString(),
               q.FieldByName("FiskalnaOznakaBlagajne").AsString()};
    r.IznosUkupno = q.FieldByName("Iznos").AsFloat();
    r.NacinPlac = "G";
    r.OibOper = r.Oib;
    r.NakDost = true;
    fiskal::dijalozi::TKWFProgressRacun d;
    d.IgnorirajGreske = true;
    d.ObradiRacunZahtjev(&kwf, z, false);
    const fiskal::TRacunOdgovor o = d.RacunOdgovor;
    if (o.JIR.isEmpty())
        return false;
    fiskalmodul::Izvrsi(
        veza,
        "UPDATE POSBlagajnaZaglavlja SET FisJIR = :JIR, FisZastitniKodIzdavatelja = :ZKI WHERE ID = :ID",
        {{"JIR", o.JIR}, {"ZKI", o.ZastKod.str()}, {"ID", id}});
    return true;
}

} // namespace fiskaltest
