/*
 * Answers the cash-invoice opener's questions, mostly with single-value queries keyed by the
 * entity, unit, clerk or document ID. Nothing is cached, so each call reads the current data. Two
 * optional callbacks supply what the database does not know, and the clerk sign-in runs as a modal
 * dialog.
 */
#include "sales/dokumenti/OkruzenjeGotovinskihRacuna.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "framework/Poruke.h"
#include "framework/Upit.h"
#include "funkcije/Fiskalizacija.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "sales/dokumenti/IzborDjelatnikaProdaje.h"

namespace sales::dokumenti {

using framework::Skalar;

// The connection is held by reference and must outlive this object. The callbacks start empty, and
// the caller sets them afterwards.
OkruzenjeGotovinskihRacuna::OkruzenjeGotovinskihRacuna(ado::TADOConnection& conn, QString radnaOrganizacijaID)
    : conn_(conn), ro_(std::move(radnaOrganizacijaID)) {}

bool OkruzenjeGotovinskihRacuna::FiskalizacijaPrimjenjiva() {
    return funkcije::FiskalizacijaPrimjenjiva(conn_, ro_);
}

QDate OkruzenjeGotovinskihRacuna::DajDatumPrimjeneFiskalizacije() {
    return Skalar(conn_,
                  QStringLiteral("SELECT DatumPrimjeneFiskalizacije FROM RadneOrganizacije WHERE ID = :ro"),
                  {{QStringLiteral("ro"), documents::GuidParametar(ro_)}})
        .toDate();
}

bool OkruzenjeGotovinskihRacuna::USustavuPDVaNijeOdreden() {
    // The answer is negated and holds for the moment of the call, so it can change while the
    // program runs.
    return !funkcije::USustavuPDVaOdredenNaDan(conn_, ro_, QDateTime::currentDateTime());
}

void OkruzenjeGotovinskihRacuna::ShowGotovinskiRacuniMessage() {
    // Calling an empty std::function throws, so a caller that sets no notice simply gets none.
    if (Obavijest)
        Obavijest();
}

bool OkruzenjeGotovinskihRacuna::JeUdaljenaSesija() {
    // A missing callback counts as a local session, the same as an empty client name.
    return NazivRDPKlijenta && !NazivRDPKlijenta().isEmpty();
}

QString OkruzenjeGotovinskihRacuna::jedinicaUdaljenogKlijenta() {
    // Without the callback there is no name to look up, and the empty result means no default
    // unit. The name is matched within the entity only, so another entity's client of the same
    // name is not found.
    if (!NazivRDPKlijenta)
        return {};
    return Skalar(conn_,
                  QStringLiteral("SELECT ProdajaDefaultPoslovnaJedinicaID FROM RemoteDesktopKlijenti "
                                 "WHERE RadnaOrganizacijaID = :ro AND Naziv = :naziv LIMIT 1"),
                  {{QStringLiteral("ro"), documents::GuidParametar(ro_)},
                   {QStringLiteral("naziv"), NazivRDPKlijenta()}})
        .toString();
}

QString OkruzenjeGotovinskihRacuna::jedinicaSubjekta() {
    return Skalar(conn_,
                  QStringLiteral(
                      "SELECT ProdajaDefaultPoslovnaJedinicaID FROM RadneOrganizacije WHERE ID = :ro"),
                  {{QStringLiteral("ro"), documents::GuidParametar(ro_)}})
        .toString();
}

QString OkruzenjeGotovinskihRacuna::zadaniDjelatnikJedinice(const QString& jedinicaID) {
    return Skalar(conn_,
                  QStringLiteral("SELECT DefFakturiraID FROM FakturiranjePoslovneJedinice WHERE ID = :pj"),
                  {{QStringLiteral("pj"), documents::GuidParametar(jedinicaID)}})
        .toString();
}

QString OkruzenjeGotovinskihRacuna::nazivDjelatnika(const QString& djelatnikID) {
    return Skalar(conn_, QStringLiteral("SELECT Naziv FROM FakturiranjeDjelatnici WHERE ID = :id"),
                  {{QStringLiteral("id"), documents::GuidParametar(djelatnikID)}})
        .toString();
}

QString OkruzenjeGotovinskihRacuna::prijaviDjelatnika(bool magnetniIdentifikator) {
    funkcije::TfrmIzborPOSDjelatnika d(nullptr, conn_, {}, OpcijeIzboraDjelatnikaProdaje());
    // The option has to be set before the dialog is shown, as ShowModal returns only after it
    // closes.
    d.InicijalnoUkljuciMagnetniIdentifikator = magnetniIdentifikator;
    framework::ShowModal(d);
    // The modal result is not examined: the caller gets whatever clerk ID the dialog holds once it
    // has closed.
    return d.DefaultFakturiraDjelatnikID;
}

bool OkruzenjeGotovinskihRacuna::magnetniIdentifikatorSubjekta() {
    // A NULL setting is read as 0, and only the value 1 turns the option on.
    return Skalar(conn_,
                  QStringLiteral("SELECT ISNULL(InicijalnoUkljuciMagnetniIdentifikatorDjelatnika, 0) FROM "
                                 "RadneOrganizacije WHERE ID = :ro"),
                  {{QStringLiteral("ro"), documents::GuidParametar(ro_)}})
               .toInt() == 1;
}

QString OkruzenjeGotovinskihRacuna::nazivDokumenta(const QString& dokumentID) {
    return Skalar(conn_, QStringLiteral("SELECT Naziv FROM FakturiranjeDokumenti WHERE ID = :id"),
                  {{QStringLiteral("id"), documents::GuidParametar(dokumentID)}})
        .toString();
}

} // namespace sales::dokumenti
