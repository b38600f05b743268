#pragma once

// "Izbor POS blagajne": the till of this workstation among the entity's tills, with its
// receipt printer, touch-screen setting, number-pad zoom and staff-identification rule.

#include "pos/prodaja/IzborSmjene.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace ado {
class TADOConnection;
}

namespace pos::prodaja {

class TfrmIzborPOSBlagajne : public QDialog {
public:
    // `zoomPostavka`: the settings file's [SCREEN] VelicinaVirtualneTipkovnice.
    TfrmIzborPOSBlagajne(QWidget* owner, ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                         int DefaultPOSBlagajna = 0, const QString& zoomPostavka = {});

    // The results; on cancel they keep these values.
    int DefaultPOSBlagajna = 0;
    QString DefaultPOSBlagajnaID;
    int OznakaPosPrintera = 0;
    bool UvijekIdentificirajDjelatnika = false;
    QString DefaultPoslovnaJedinicaID;
    bool UkljuciTouchScreen = false;
    double KeybNumPad_zoom = 0;

    // Set when the list is empty or cannot be read: shown instead of the dialog.
    QString poruka;

    QList<BlagajnaZaIzbor> blagajne;
    QComboBox* cbBlagajna;
    QLabel* labPOSPrinter;
    QLabel* labPOSPrinterNaziv;
    QPushButton* btnIzaberi;
    QPushButton* btnOdustani;

    void btnIzaberiClick();

private:
    void prikaziPrinter();
    ado::TADOConnection& conn_;
    QString zoomPostavka_;
};

} // namespace pos::prodaja
