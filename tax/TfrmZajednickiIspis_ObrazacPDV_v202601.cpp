/*
 * Names the 2026.01 form and adds what its file holds beyond the shared part. The base builds the
 * form; here the constructor sets the identity, and one override appends elements from the
 * SadrzajObrascaPDV it is given, reading no controls itself.
 */
#include "tax/TfrmZajednickiIspis_ObrazacPDV_v202601.h"

#include "tax/SadrzajObrascaPDV.h"
#include "tax/XmlEPorezne.h"

namespace tax {

TfrmZajednickiIspis_ObrazacPDV_v202601::TfrmZajednickiIspis_ObrazacPDV_v202601(QWidget* owner,
                                                                               const QString& modul,
                                                                               const QString& obrazac)
    : TfrmObrazacPDV(owner, modul, obrazac) {
    setObjectName(QStringLiteral("frmZajednickiIspis_ObrazacPDV_v202601"));
    SetCaption(QStringLiteral("Obrazac PDV (v.2026.01)"));
}

void TfrmZajednickiIspis_ObrazacPDV_v202601::UpisiElementeIzgleda(XmlRedovi& xml,
                                                                  const SadrzajObrascaPDV& s) const {
    // The form takes no donations: their values stay 0.00.
    for (const char* k : {"Podatak701", "Podatak702", "Podatak703", "Podatak704"}) {
        // Opening and closing take the same k, so each of the four blocks is closed under its own
        // name with both values inside it.
        xml.Otvori(4, QLatin1String(k));
        xml.Element(6, "NabavnaVrijednost", "0.00");
        xml.Element(6, "ProdajnaVrijednost", "0.00");
        xml.Zatvori(4, QLatin1String(k));
    }
    // The refund, the advance and the assignment as the user typed them into the footer.
    xml.Element(4, "Povrat", IznosZaXML(s.povratIznos));
    xml.Prazan(4, "PodaciZaUstup");
    xml.Element(4, "Predujam", IznosZaXML(s.predujamIznos));
    xml.Element(4, "UstupPovrata", IznosZaXML(s.ustupIznos));
}

} // namespace tax
