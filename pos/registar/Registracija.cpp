/*
 * Registers a factory that builds the receipt register from the main connection, the main window's
 * current state and, when the main data module exists, the owner flag and the posting period.
 */
#include "pos/registar/Registracija.h"

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "pos/registar/TfrmPOSEvidencijaRacuna.h"
#include "shell/dmMain.h"

#include <stdexcept>

namespace pos::registar {

void RegistrirajEvidenciju(framework::FormRegistry& registar) {
    // The POS tab's "Evidencija računa" (its rights are checked by the action).
    registar.registerForm("TfrmPOSEvidencijaRacuna", [](QWidget* owner, const framework::FormArgs& a) {
        ado::TADOConnection* conn = framework::shellHooks().connMain;
        // The form takes the connection by reference, so a null pointer has to be stopped before
        // it is dereferenced below.
        if (!conn)
            throw std::logic_error("TfrmPOSEvidencijaRacuna: no main connection");
        const prodaja::StanjeGlavnogProzora s = prodaja::uslugeProdaje().DajStanjeGlavnogProzora();
        auto* f =
            new TfrmPOSEvidencijaRacuna(owner, *conn, a.Modul, a.VrijednostFiltera, s.RadnaOrganizacijaID,
                                        s.kontekst.DefaultPOSBlagajnaID, QString());
        // Without the data module the form keeps its own defaults for these fields.
        if (shell::dmMain) {
            f->VlasnikBaze = shell::dmMain->jeVlasnikBaze();
            const shell::TdmMain::Razdoblje r =
                shell::dmMain->razdobljeModula(QStringLiteral("tsFakturiranje"));
            // Only the first ten characters are read, which drops a time; "31.12.2025" is tried
            // first, then "2025-12-31", and any other text gives an invalid date.
            const auto dan = [](const QString& t) {
                const QDate d = QDate::fromString(t.left(10), QStringLiteral("dd.MM.yyyy"));
                return d.isValid() ? d : QDate::fromString(t.left(10), Qt::ISODate);
            };
            f->KnjizenjeOd = dan(r.od);
            f->KnjizenjeDo = dan(r.doDatuma);
        }
        return static_cast<QWidget*>(f);
    });
}

} // namespace pos::registar
