/*
 * Runs one exchange with the service from start to end: build the request, send it, read the
 * answer, report and show errors, then clear the stored errors. The fetch hands its answer back
 * without storing it, while the registration writes its row and the unit's confirmation once the
 * service has replied with a message. An empty reply text means nothing usable came back, and
 * neither routine adds an error of its own for it.
 */
#include "fiskalmodul/RadnoVrijemePrijava.h"

#include "fiskalmodul/FiskalnePomocne.h"
#include "framework/Poruke.h"
#include "net/ApiWelmoWebConnectionThread.h"

namespace fiskalmodul {

namespace {

// Reports service errors to the maker's web API without telling the user.
void prijaviGreskuWebApi(const QString& greska) {
    if (greska.trimmed().isEmpty())
        return;
    net::TParametriWebApi p;
    p.insert(QStringLiteral("Obavjest"), QString(greska).remove(QStringLiteral("\r\n")));
    // The report is a side task: a failed call must not disturb the fetch or registration that is
    // reporting.
    try {
        net::PozoviWebApi(QStringLiteral("welmoobavjesti"), QStringLiteral("POST"), &p);
    } catch (const std::exception&) {
    }
}

} // namespace

// Each message brings its own leading line break, so the result starts with one and callers trim
// it before showing. An error with a code but no message leaves no trace in the text.
QString TekstGresaka(const std::vector<radnovrijeme::TGreska>& greske) {
    QString t;
    for (const auto& g : greske)
        if (!g.PorukaGreske.trimmed().isEmpty())
            t += "\r\n" + g.PorukaGreske.trimmed();
    return t;
}

RezultatDohvataRadnogVremena DohvatiRadnoVrijemeJedinice(fiskal::TKWF* kwf, ado::TADOConnection& veza,
                                                         const QString& oib, const QString& pjID) {
    RezultatDohvataRadnogVremena r;
    radnovrijeme::TDohvatAktivnihRadnihVremenaPPOdgovor odgovor;
    const QString oznaka =
        JednaVrijednost(veza, "SELECT FiskalnaOznakaPJ FROM FakturiranjePoslovneJedinice WHERE ID = :ID",
                        {{"ID", pjID}})
            .toString()
            .trimmed();
    // A unit without a fiscal mark is not asked about; the result then holds an empty answer and
    // inicijalizirano is still true.
    if (!oznaka.isEmpty()) {
        radnovrijeme::TDohvatAktivnihRadnihVremenaPPZahtjev z;
        z.Oib = oib.left(11);
        z.OibOper = oib.left(11);
        z.OznPosPr = oznaka;
        z.VrstaRadnogVremena = QStringLiteral("SVE");
        z.pjID = pjID;
        const QString tekst = radnovrijeme::DohvatiRadnoVrijemePoslovnogProstora(kwf, z);
        if (!tekst.isEmpty()) {
            radnovrijeme::ProcitajOdgovorRadnogVremena(tekst.toUtf8(), odgovor);
            r.greska = TekstGresaka(odgovor.Greske);
            prijaviGreskuWebApi(r.greska);
        }
    }
    r.odgovor = odgovor;
    r.inicijalizirano = r.odgovor.Greske.empty();
    if (!r.greska.trimmed().isEmpty())
        framework::ShowMessage("Greška: " + r.greska.trimmed());
    // The readers work on an answer kept between calls, so errors left there could turn up in the
    // next fetch. The result already has its own copy.
    radnovrijeme::OcistiGreskeRadnogVremena();
    return r;
}

RezultatPrijaveRadnogVremena PrijaviNovoRadnoVrijeme(fiskal::TKWF* kwf, ado::TADOConnection& veza,
                                                     const QString& roID, const QString& oib,
                                                     const QString& pjID, const QString& oznPosPr,
                                                     const PodaciRadnogVremena& novo) {
    RezultatPrijaveRadnogVremena r;
    if (novo.Redovno && !novo.OdDatuma.isValid()) {
        framework::ShowMessage(QString::fromUtf8("Upišite datum od kojeg vrijedi novo radno vrijeme."));
        return r;
    }
    const radnovrijeme::TPrijavaNovogRadnogVremenaZahtjev z = ZahtjevPrijave(novo, oib, oznPosPr, pjID);
    const QString tekst = radnovrijeme::PrijaviRadnoVrijemePoslovnogProstora(kwf, z);
    if (!tekst.isEmpty()) {
        radnovrijeme::TPrijavaNovogRadnogVremenaOdgovor o;
        radnovrijeme::ProcitajOdgovorPrijaveRadnogVremena(tekst.toUtf8(), o);
        if (o.Greske.empty()) {
            for (const auto& p : o.PorukaOdgovora)
                if (!p.Poruka.trimmed().isEmpty())
                    r.poruka += "\r\n" + p.Poruka.trimmed();
        } else {
            r.greska = TekstGresaka(o.Greske);
            prijaviGreskuWebApi(r.greska);
        }
    }
    radnovrijeme::OcistiGreskePrijaveRadnogVremena();
    if (!r.greska.trimmed().isEmpty())
        framework::ShowMessage("[Prijava novog radnog vremena] Greška: \r\n" + r.greska.trimmed());
    // Acceptance is judged by a non-blank message; with neither message nor error nothing is
    // stored and prijavljeno stays false.
    if (!r.poruka.trimmed().isEmpty()) {
        // The registration row, its exceptions and the unit's confirmation go in together.
        const QString sazetak = getFisRadnoVrijeme(novo);
        // UpisiRadnoVrijeme opens its own Transakcija inside this one.
        Transakcija t(veza);
        r.idPrijave = UpisiRadnoVrijeme(veza, roID, oib, pjID, novo, sazetak);
        OznaciPotvrduJedinice(veza, pjID, sazetak);
        t.Potvrdi();
        r.prijavljeno = true;
        framework::ShowMessage(QString::fromUtf8("Radno vrijeme je potvrđeno."));
        framework::ShowMessage(r.poruka.trimmed());
    }
    return r;
}

} // namespace fiskalmodul
