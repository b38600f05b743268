/*
 * Prepares the entry dialog with the caller's texts and the current user's rights, runs it modally
 * and turns its outcome into an optional value.
 */
#include "pos/sale/UnosVrijednostiProdaje.h"

#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "pos/dijalozi/TfrmPOSKnjizenjeUnos.h"
#include "pos/sale/UslugeProdaje.h"

#include <exception>

namespace pos {

std::optional<double> UnosVrijednostiProdaje(QWidget* vlasnik, const QString& natpis, const QString& stupac,
                                             const QString& tekst, bool uDecimalama) {
    // The try spans set-up, rights lookup and the modal run; exceptions not derived from
    // std::exception still reach the caller.
    try {
        TfrmPOSKnjizenjeUnos unos(vlasnik);
        unos.Postavi(natpis, stupac, tekst);
        unos.FRobaUnosUDecimalama = uDecimalama;
        UslugeProdaje& u = uslugeProdaje();
        // This right restricts: holding it switches the ban on.
        unos.FNeDozvoliUnosKolicineUMinusu = u.PravoKorisnika(QStringLiteral("POSNeDozvoliUnosKolicine"));
        // The captured reference outlives the dialog, since u is a function-local static.
        unos.unos.autoriziraj = [&u](const QString& f, const QString& fm, const QString& n,
                                     const QString& o) { return u.AutorizirajKorisnika(f, fm, n, o); };
        if (framework::ShowModal(unos) != framework::mrOk)
            return std::nullopt;
        return unos.vrijednost;
    } catch (const std::exception& e) {
        framework::ErrorBox("Greška pri otvaranju forme za unos količine i cijena!\r\n\r\n" +
                            QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

} // namespace pos
