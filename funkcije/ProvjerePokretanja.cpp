#include "funkcije/ProvjerePokretanja.h"

#include "framework/Poruke.h"
#include "funkcije/IstekCertifikata.h"
#include "funkcije/Korisnici.h"
#include "funkcije/NefiskaliziraniRacuni.h"
#include "funkcije/Okruzenje.h"
#include "funkcije/PomocniTekstovi.h"
#include "funkcije/Preuzimanje.h"
#include "funkcije/Trigeri.h"

namespace funkcije {

bool ProvjeraOkruzenjaPriPokretanju(const QString& putanjaPrograma) {
    ProvjeriZauzeceDiska(putanjaPrograma);
    funkcije::ProvjeriRegionalnePostavke(); // the locale's character set: a warning only
    return ProvjeriSSLDLLDatoteke();
}

void ProvjereNakonPrijave(ado::TADOConnection& conn, const QString& nazivRadneOrganizacije) {
    funkcije::ProvjeriRegionalnePostavke(true);
    PonistiContextInfo(conn);
    ProvjeriOkidanjeTrigera(conn, false);
    if (POSUvozAktivan(conn, false)) {
        if (!PopisPrijavljenihKorisnika(conn).isEmpty())
            framework::ErrorBox(
                QString::fromUtf8("POZOR!\r\n\r\nU tijeku je uvoz i sinhronizacija podataka sa "
                                  "POS-a.\r\n[PostavkeOpce.POSUvozTrenutnoAktivan]"));
        else
            PonistiOznakuPOSUvoza(conn, nazivRadneOrganizacije);
    }
}

QString ObavijestiPriPokretanju(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID) {
    QString tekst = ProvjeriIstekFiskalnogCertifikata(conn, RadnaOrganizacijaID);
    const QString racuni = ObavijestiONefiskaliziranimRacunima(conn, RadnaOrganizacijaID);
    if (!racuni.isEmpty())
        tekst += (tekst.isEmpty() ? QString() : QStringLiteral("\r\n\r\n")) + racuni;
    if (!tekst.isEmpty())
        framework::WarningBox(tekst);
    return tekst;
}

} // namespace funkcije
