#include "einvoice/Modul.h"

#include "einvoice/TfrmPregledERacuna.h"
#include "einvoice/exchange/RacunPosrednika.h"
#include "framework/FormRegistry.h"

namespace einvoice {

void registriraj(framework::FormRegistry& registar) {
    // The sales document form's "Pregled eRačuna (XML)".
    registar.registerDocumentDialog(QStringLiteral("PregledERacuna"),
                                    [](QWidget& forma, double) { return PrikaziERacunDokumenta(forma); });
    // The entity register's "api": the API key of an ePoslovanje account. The form hands over
    // the request body and the intermediary's root as properties and reads the key back.
    registar.registerDocumentDialog(QStringLiteral("DohvatiApiKljucERacuna"), [](QWidget& forma, double) {
        if (postavkeEPoslovanja().root.isEmpty())
            UcitajPostavkeEPoslovanja();
        const QString root = postavkeEPoslovanja().root.isEmpty()
                                 ? forma.property("eRacunApiKorijen").toString()
                                 : postavkeEPoslovanja().root;
        const auto tijelo = nlohmann::ordered_json::parse(
            forma.property("eRacunApiZahtjev").toString().toStdString(), nullptr, false);
        if (tijelo.is_discarded())
            return false;
        forma.setProperty("eRacunApiKljuc", DohvatiApiKljucPosrednika(tijelo, root));
        return true;
    });
}

} // namespace einvoice
