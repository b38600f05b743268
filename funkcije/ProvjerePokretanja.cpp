#include "funkcije/ProvjerePokretanja.h"

#include "framework/Poruke.h"
#include "funkcije/IstekCertifikata.h"
#include "funkcije/Korisnici.h"
#include "funkcije/NefiskaliziraniRacuni.h"
#include "funkcije/Okruzenje.h"
#include "funkcije/PomocniTekstovi.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/Preuzimanje.h"
#include "funkcije/Trigeri.h"
#include "platform/ado/TADOConnection.h"
#include "shell/UslugeMreze.h"

#include <QDateTime>
#include <exception>

namespace funkcije {

bool ProvjeraOkruzenjaPriPokretanju(const QString& putanjaPrograma) {
    ProvjeriZauzeceDiska(putanjaPrograma);
    funkcije::ProvjeriRegionalnePostavke(); // the locale's character set: a warning only
    return ProvjeriSSLDLLDatoteke();
}

void ProvjereNakonPrijave(ado::TADOConnection& conn, const QString& nazivRadneOrganizacije) {
    // No check of the system's country and decimal separator here: the program reads and writes
    // numbers and dates with its own Croatian settings whatever the locale, and its text is
    // Unicode; the locale's character set was checked before the login.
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

QString ObavijestiPriPokretanju(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                bool webServisAktivan) {
    QString tekst = ProvjeriIstekFiskalnogCertifikata(conn, RadnaOrganizacijaID);
    auto dodaj = [&tekst](const QString& obavijest) {
        if (!obavijest.isEmpty())
            tekst += (tekst.isEmpty() ? QString() : QStringLiteral("\r\n\r\n")) + obavijest;
    };
    dodaj(ObavijestiONefiskaliziranimRacunima(conn, RadnaOrganizacijaID));

    // E-invoices of the second fiscalization scheme, when the entity works in it today; those
    // older than five days are reported to the product web service.
    if (!RadnaOrganizacijaID.trimmed().isEmpty() &&
        FiskalizacijaF2NaDan(conn, RadnaOrganizacijaID, QDateTime::currentDateTime())) {
        const int f2 =
            BrojNefiskaliziranihRacuna(conn, RadnaOrganizacijaID, "FiskalizacijaF2", {}, {}, {}, 0);
        if (f2 > 0)
            dodaj(QString::fromUtf8("OBAVIJEST O NEFISKALIZIRANIM ERAČUNIMA U FISKALIZACIJI F2:\r\n"
                                    "- Imate ukupno %1 nefiskaliziranih F2 eRačuna.")
                      .arg(f2));
        const int f2Stari =
            BrojNefiskaliziranihRacuna(conn, RadnaOrganizacijaID, "FiskalizacijaF2", {}, {}, {}, 120);
        if (f2Stari > 0 && webServisAktivan)
            shell::uslugeMreze().PozoviWebApi(
                "nefiskaliziraniracuni", "POST",
                {{"L_CodeGreske", "004"},
                 {"L_OpisGreske",
                  QString::fromUtf8("Nefiskalizirani F2 eRačuni stariji od 5 dana: %1").arg(f2Stari)}});
    }
    // Cash-sales documents fiscalized but never closed are reported to the product web service.
    if (webServisAktivan) {
        const int nezakljuceni = BrojGotovinskihRacunaBezFiskalneOznake(conn);
        if (nezakljuceni > 0)
            shell::uslugeMreze().PozoviWebApi(
                "nefiskaliziraniracuni", "POST",
                {{"L_CodeGreske", "005"},
                 {"L_OpisGreske", QString::fromUtf8("Postoji problem s fiskaliziranim računima koji nisu "
                                                    "zaključeni. Postoji %1 nezaključenih gotovinskih računa")
                                      .arg(nezakljuceni)}});
    }
    // Sale on a bank account at the till is reported to the product web service.
    if (webServisAktivan) {
        bool transakcijski = false;
        try {
            transakcijski =
                conn.ExecuteScalar(
                        "SELECT count(*) FROM POSBlagajnaBlagajne WHERE OmogucenaProdajaNaTransakcijski = 1")
                    .toInt() > 0;
        } catch (const std::exception&) {
            // The start goes on without this report.
        }
        if (transakcijski)
            shell::uslugeMreze().PozoviWebApi(
                "welmoobavjesti", "POST",
                {{"Obavjest", QString::fromUtf8("POS - uključena je prodaja na transakcijski račun")}});
    }
    if (!tekst.isEmpty())
        framework::WarningBox(tekst);
    return tekst;
}

} // namespace funkcije
