/*
 * Declares the form's widgets, its two flags and the handlers that serve them, all public except
 * one helper and one condition string. The widgets, the query and its data source are held as raw
 * pointers with no initial value, so none may be read before the constructor has assigned it. The
 * handlers are ordinary methods and not slots, so a string-based SLOT() connection would not find
 * them.
 */
#pragma once

#include "framework/TfrmInheritForm.h"

// Forward declarations suffice because the class holds only pointers to these types. Code that
// uses the widgets must include their headers itself.
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ado {
class TADOQuery;
class TDataSource;
} // namespace ado

namespace framework {
class TKWDateEdit;
class TKWLookupEdit;
} // namespace framework

namespace goods::nabava {

// "Nabava - Godišnja inicijalizacija": the opening-stock documents of the new year, one per chosen
// business unit, from the old year's closing stock (GodisnjaInicijalizacija).
class TfrmNabavaGodisnjaInicijalizacija : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    explicit TfrmNabavaGodisnjaInicijalizacija(QWidget* owner);

    ado::TADOQuery* qParametri;
    ado::TDataSource* dsParametri;
    QRadioButton* rbPoslovnaJedinicaSve;
    QRadioButton* rbPoslovnaJedinicaJedna;
    framework::TKWLookupEdit* lePoslovnaJedinicaOznaka;
    framework::TKWLookupEdit* lePoslovnaJedinicaNaziv;
    QLineEdit* edtIzGodine;
    framework::TKWDateEdit* dtpDoDatuma;
    framework::TKWDateEdit* dtpDatum;
    framework::TKWLookupEdit* leDokument;
    QRadioButton* rbSviKlasifikatori;
    QRadioButton* rbOdDoKlasifikatora;
    framework::TKWLookupEdit* leOdKlasifikatora;
    framework::TKWLookupEdit* leOdNazivaKlasifikatora;
    framework::TKWLookupEdit* leDoKlasifikatora;
    framework::TKWLookupEdit* leDoNazivaKlasifikatora;
    QCheckBox* cbIskljuciInternePrijemneListove;
    QGroupBox* gbPoslovneJediniceKomisija;
    QCheckBox* cbGlavnoSkladiste;
    QCheckBox* cbKomisionaSkladista;
    QCheckBox* cbNeoznacenaSkladista;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;
    // Unlike the pointers, both flags have a defined value before the constructor body runs.
    bool Skip = false;
    bool prikaziSqlText = false;

    void FormShow() override;
    void btnPrikaziClick();
    bool ProvjeriPocetnoStanje_OdobriInicNovihStavki();
    void lePoslovnaJedinicaNazivChange();
    void rbPoslovnaJedinicaSveClick();
    void rbPoslovnaJedinicaJednaClick();
    void edtIzGodineKeyUp();
    void leOdKlasifikatoraChange();
    void leDoKlasifikatoraChange();
    void rbSviKlasifikatoriClick();
    void rbOdDoKlasifikatoraClick();

private:
    QStringList jedinice() const;
    // Lives as long as the form, so a value set by one call is still there in the next.
    QString uvjetJedinica_;
};

} // namespace goods::nabava
