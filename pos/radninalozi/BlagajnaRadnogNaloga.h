#pragma once

// The till a work order is issued at: its settings row and what they make of the work order
// (product mode, charge-only mode, receipt entry), and the reasons the work-order till does
// not open for it.

#include <QString>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace pos::radninalozi {

struct BlagajnaRadnogNaloga {
    QString ID;
    int BlagajnaOznaka = 0;
    QString BlagajnaNaziv;
    QString RadnaOrganizacijaID, PoslovnaJedinicaID;
    QString PoslovnaJedinicaNaziv;
    bool PoslovnaJedinicaPovratnaNaknada = false;
    QString DefDokumentFakturiranjaID, DokumentOznaka, DokumentNaziv;
    int POSPrinterOznaka = -1;
    QString DefDokZaduzenjaRadnogNalogaID;  // kind of the charge document
    QString DefDokRazduzenjaRadnogNalogaID; // kind of the discharge, also the work order's own
    bool IspisiKopijuRadnogNalogaSRekapitulacijom = false;
    bool GenerirajPosebanDokumentZaSvakiRadniNalog = false;
    bool GenerirajSamoDokumentZaduzenjaRadnogNaloga = false;
    bool GenerirajPrimkuRadnogNaloga = false;
    bool InicijalnoUkljuciMagnetniIdentifikatorDjelatnika = false;
    bool PoIzdavanjuPosRacunaVratiNaProdajniCjenik = false;

    // The work order has a product: closing discharges the items and charges the product.
    bool nacinProizvoda() const { return !GenerirajSamoDokumentZaduzenjaRadnogNaloga; }
    // Items are entered on the purchase side (receipt panel and purchase columns).
    bool nacinPrimke() const {
        return GenerirajSamoDokumentZaduzenjaRadnogNaloga && GenerirajPrimkuRadnogNaloga;
    }
};

// The entity's till with the mark. When it is missing or not usable for work orders,
// `razlog` gets the one message to show (the last failing check) and nothing is answered.
std::optional<BlagajnaRadnogNaloga> UcitajBlagajnuRadnogNaloga(ado::TADOConnection& conn,
                                                               const QString& RadnaOrganizacijaID, int oznaka,
                                                               QString& razlog);

} // namespace pos::radninalozi
