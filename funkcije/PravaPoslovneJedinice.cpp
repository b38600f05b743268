/*
 * Decides which business units a workstation may change, view or list, and whether a till may
 * still post with a given date. The rules are loaded once into PravilaRadneStanice and passed by
 * the caller to the checks, which do not touch the database themselves. An empty unit ID in the
 * rules lifts every unit restriction, so a local session and a missing row both end up
 * unrestricted. The date check is split so that its core works on a given hour and moment, and the
 * overload supplies both from the settings and the clock.
 */
#include "funkcije/PravaPoslovneJedinice.h"

#include "framework/Poruke.h"
#include "funkcije/Upiti.h"
#include "platform/ado/TDataSet.h"
#include "shell/CommonRights.h"
#include "shell/CommonSql.h"

namespace funkcije {

PravilaRadneStanice UcitajPravilaRadneStanice(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                              const QString& nazivRDPKlijenta) {
    PravilaRadneStanice pravila;
    // Both columns travel in one text, the unit's ID before the bar and 0 or 1 after it; the
    // coalesce calls are needed because a null on either side would make the whole text null.
    const QString red =
        TekstIliPrazno(conn, "SELECT coalesce(" + GuidTekst("IUDPoslovnaJedinicaID") +
                                 ", '') || '|' || coalesce(UvidUOstalePoslovneJedinice, 0)::text"
                                 " FROM RemoteDesktopKlijenti WHERE RadnaOrganizacijaID = " +
                                 GuidLiteral(RadnaOrganizacijaID) +
                                 " AND Naziv = " + shell::QuotedStr(nazivRDPKlijenta) + " LIMIT 1");
    const QStringList dijelovi = red.split(QLatin1Char('|'));
    // A missing row gives an empty text, which splits into one part and leaves the defaults. A row
    // without a unit gives "|0", two parts with an empty ID, which means no restriction as well.
    if (dijelovi.size() == 2) {
        pravila.IUDPoslovnaJedinicaID = dijelovi[0];
        pravila.UvidUOstalePoslovneJedinice = dijelovi[1] == QLatin1String("1");
    }
    return pravila;
}

PravilaRadneStanice PravilaOveRadneStanice(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID) {
    if (!shell::JeUdaljenaSesija())
        return {};
    return UcitajPravilaRadneStanice(conn, RadnaOrganizacijaID, shell::NazivRDPKlijenta());
}

bool ProvjeriPravoAzuriranjaPJ(const PravilaRadneStanice& pravila, const QString& PoslovnaJedinicaID,
                               bool prikaziPoruku) {
    // The IDs are compared as text, so PoslovnaJedinicaID has to come in the same braced form and
    // letter case as the loaded one.
    if (pravila.IUDPoslovnaJedinicaID.isEmpty() || pravila.IUDPoslovnaJedinicaID == PoslovnaJedinicaID)
        return true;
    if (prikaziPoruku)
        framework::WarningBox(QStringLiteral("Nije dozvoljeno ažuriranje za ovu poslovnu jedinicu."));
    return false;
}

bool ProvjeriPravoUvidaPJ(const PravilaRadneStanice& pravila, const QString& PoslovnaJedinicaID,
                          bool prikaziPoruku) {
    // The insight flag opens other units for viewing only; ProvjeriPravoAzuriranjaPJ does not look
    // at it.
    if (pravila.IUDPoslovnaJedinicaID.isEmpty() || pravila.UvidUOstalePoslovneJedinice ||
        pravila.IUDPoslovnaJedinicaID == PoslovnaJedinicaID)
        return true;
    if (prikaziPoruku)
        framework::WarningBox(QStringLiteral("Nije dozvoljen uvid za ovu poslovnu jedinicu."));
    return false;
}

bool FiltrirajPoPoslovnojJedinici(const PravilaRadneStanice& pravila, ado::TDataSet& upit) {
    if (pravila.IUDPoslovnaJedinicaID.isEmpty() || pravila.UvidUOstalePoslovneJedinice)
        return false;
    upit.SetFilter("ID=" + ado::QuotedFilterStr(pravila.IUDPoslovnaJedinicaID));
    upit.SetFiltered(true);
    return true;
}

bool ProvjeriDatumKnjizenjaBlagajne(bool prikaziPoruku, const QDate& datumKnjizenja, int zadnjiSat,
                                    const QDateTime& sada) {
    // Positive for a posting date in the past, negative for one in the future.
    const qint64 dana = datumKnjizenja.daysTo(sada.date());
    QString tekst;
    if (dana == 0)
        return true;
    if (dana == 1) {
        // With zadnjiSat 3, yesterday's date passes at 02:59 and is refused from 03:00; with 0 it
        // is refused all day.
        if (sada.time().hour() < zadnjiSat)
            return true;
        tekst = "Nakon " + QString::number(zadnjiSat) + " sati ovoga dana nije dozvoljeno" + kCRLF +
                "knjiženje s prethodnim datumom." + kCRLF + kCRLF + "Zaključite blagajnu za prethodni datum" +
                kCRLF + "i zatim je otvorite s današnjim datumom.";
    } else {
        // Reached for dates two or more days back and for future dates alike.
        tekst = "Knjiženje s datumom " + KratkiDatum(datumKnjizenja) + " nije dozvoljeno." + kCRLF + kCRLF +
                "Zaključite blagajnu za navedeni datum" + kCRLF + "i zatim je otvorite s današnjim datumom.";
    }
    if (prikaziPoruku)
        framework::ErrorBox(tekst);
    return false;
}

bool ProvjeriDatumKnjizenjaBlagajne(ado::TADOConnection& conn, bool prikaziPoruku,
                                    const QDate& datumKnjizenja) {
    // An empty setting converts to 0, which leaves no hour in which yesterday's date is accepted.
    const int sat =
        TekstIliPrazno(conn, "SELECT POSZadnjiSatZaIzdavanjeRacunaSljedecegDana FROM PostavkeOpce LIMIT 1")
            .toInt();
    return ProvjeriDatumKnjizenjaBlagajne(prikaziPoruku, datumKnjizenja, sat, QDateTime::currentDateTime());
}

} // namespace funkcije
