/*
 * Reads the stored access password of a business entity and, when there is one, makes the user
 * type it before the entity is opened. The stored text is unscrambled first, because the typed
 * text is compared with the plain form. The result of the dialog goes into the program log under
 * the entity's name, and the return value tells the caller whether to go on.
 */
#include "funkcije/LozinkaPoslovnogSubjekta.h"

#include "framework/DialogSeam.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "shell/ProgramskiZapisnik.h"
#include "shell/SettingsPassword.h"

#include <QInputDialog>
#include <QLineEdit>
#include <exception>

namespace funkcije {

bool ProvjeriLozinkuPoslovnogSubjekta(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID) {
    if (RadnaOrganizacijaID.isEmpty())
        return true;
    QString lozinka;
    try {
        // Kept scrambled, as every stored password (the settings file's scrambler).
        lozinka = shell::otkrijLozinkuIzPostavki(
            conn.ExecuteScalar("SELECT IdentifikacijaZaPristupPoslovnomSubjektu::text FROM RadneOrganizacije "
                               "WHERE ID = " +
                               NullIli(KljucLiteral(RadnaOrganizacijaID)))
                .toString());
    } catch (const std::exception& e) {
        PorukaGreske("Nije uspio dohvat podatka u koloni "
                     "RadneOrganizacije.IdentifikacijaZaPristupPoslovnomSubjektu.\r\n" +
                     TekstGreske(e));
    }
    if (lozinka.isEmpty())
        return true;
    // Every asked opening goes into the program log, the refused ones with their reason.
    QString naziv;
    // The name serves only the log line. A failed read leaves it empty and the password is still
    // asked.
    try {
        naziv = conn.ExecuteScalar("SELECT Naziv FROM RadneOrganizacije WHERE ID = " +
                                   NullIli(KljucLiteral(RadnaOrganizacijaID)))
                    .toString();
    } catch (const std::exception&) {
    }
    auto zapisi = [&naziv](const QString& ishod) {
        shell::ZapisiDogadaj(QStringLiteral("PRIJAVA"),
                             "Lozinka poslovnog subjekta \"" + naziv + "\": " + ishod);
    };
    QInputDialog dlg;
    dlg.setWindowTitle(QString::fromUtf8("Identifikacija za pristup poslovnom subjektu"));
    dlg.setLabelText("Lozinka:");
    dlg.setTextEchoMode(QLineEdit::Password);
    if (framework::dialogSeam().showModal(dlg) != QDialog::Accepted) {
        zapisi(QStringLiteral("odustao, subjekt nije otvoren"));
        PorukaGreske("Morate upisati lozinku za pristup poslovnom subjektu.");
        return false;
    }
    // The comparison is exact, with no trimming and with case respected: "Tajna" does not match
    // "tajna" or "Tajna ". Confirming an empty field is refused too, since the stored text is not
    // empty at this point.
    if (dlg.textValue() != lozinka) {
        zapisi(QStringLiteral("neispravna, subjekt nije otvoren"));
        PorukaGreske("Neispravna lozinka za pristup poslovnom subjektu.");
        return false;
    }
    zapisi(QStringLiteral("ispravna, subjekt je otvoren"));
    return true;
}

} // namespace funkcije
