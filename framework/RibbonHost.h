#pragma once

#include <QString>

class QWidget;

namespace framework {

// What the ribbon and the routines of the modules need of the main window. The main window
// implements it; tests use a double. Every check answers for the logged-in user of the current run.
class IRibbonHost {
public:
    virtual ~IRibbonHost() = default;

    // The owner of the module windows and dialogs the ribbon creates.
    virtual QWidget* ownerWidget() = 0;

    // Module right: true when the user's PravaModuli row of the module has the operation
    // column set ("Pristup", "Pregled", "Dodavanje" ...). On refusal, when asked, shows
    // "Niste ovlašteni.".
    virtual bool ProvjeriPravoModula(const QString& modul, const QString& operacija, bool prikaziPoruku) = 0;

    // Special right: the boolean column of the user's Prava row. The ribbon shows the
    // refusal message of the action itself.
    virtual bool posebnoPravo(const QString& stupac) = 0;

    // The logged-in database user is the database owner (uid 1, name "dbo").
    virtual bool jeVlasnikBaze() = 0;

    // Authorisation by another user who signs in; true when a user meeting both filters
    // authorised, false when the dialog was cancelled.
    virtual bool AutorizirajKorisnika(const QString& filterKorisnika, const QString& filterPravaModula,
                                      const QString& naslov, const QString& opis, bool samoVlasnikBaze) = 0;

    // Shows a created window maximised as an MDI child with its tab in the window tab set.
    virtual void OtvoriMDIFormu(QWidget* forma) = 0;

    // Closes every MDI child whose caption begins with the prefix; when asked, switches
    // the ribbon to the Program tab.
    virtual void ZatvoriOtvoreneForme(const QString& prefiks, bool naKarticuProgram) = 0;
};

} // namespace framework
