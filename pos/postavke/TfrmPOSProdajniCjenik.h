#pragma once

// The till's sales price list of one business unit: the newest row of each item edited in a
// grid, the special prices reset in bulk, a new (not yet valid) list made as a copy of the one
// shown, kuna lists copied into euro lists converted.

#include "framework/TfrmInheritForm.h"
#include "platform/ado/TADOConnection.h"

#include <QDate>
#include <QList>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace framework {
class TDBGrid;
class TKWLookupButton;
class TKWLookupEdit;
} // namespace framework

namespace pos::postavke {

class TfrmPOSProdajniCjenik : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmPOSProdajniCjenik(QWidget* owner, const QString& radnaOrganizacijaID, bool smijeNoviCjenik);

    const QString RadnaOrganizacijaID;
    ado::TADOQuery* qStavke;
    ado::TDataSource* dsStavke;
    // Units of the entity that sell, the entity's price lists (with the unit's name as PJNaziv),
    // classifiers, currencies and the goods that appear in a price list.
    ado::TADOQuery* qJedinice;
    ado::TADOQuery* qCjenici;
    ado::TADOQuery* qKlasifikatori;
    ado::TADOQuery* qValute;
    ado::TADOQuery* qRoba;
    QComboBox* cbPJ;
    framework::TKWLookupEdit* edtCjenik;
    framework::TKWLookupButton* btnCjenik;
    QLineEdit* edtVazeci;
    QLineEdit* edtDatumCjenika;
    // The current row's price with VAT in the display currency.
    QLineEdit* edtCijenaIskaz;
    QLabel* lblValutaIskaza;
    framework::TKWLookupEdit* edtKlasifikator;
    QLineEdit* edtKlasifikatorNaziv;
    framework::TKWLookupButton* btnKlasifikator;
    QLineEdit* edtRoba;
    QPushButton* btnRoba;
    framework::TDBGrid* grdStavke;
    QCheckBox* chkAkcijska;
    QCheckBox* chkExtra;
    QCheckBox* chkPrikazUPOS;
    QWidget* pnlDno;
    QPushButton* btnFiltriraj;
    QPushButton* btnPrikaziSve;
    // "Poništi akcijske cijene: ", "Poništi extra cijene: ", "Poništi cijene 3: " .. 7.
    QList<QCheckBox*> chkPonisti;
    QPushButton* btnPonistiCijene;
    QPushButton* btnNoviCjenik;
    QWidget* pnlNoviCjenik;
    QDateEdit* edtNoviDatum;
    QLineEdit* edtNoviNaziv;
    QLineEdit* edtNoviOznaka;
    framework::TKWLookupEdit* edtNovaPJ;
    framework::TKWLookupEdit* edtNovaValuta;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;

    // The query diagnostic: the next row query is copied to the clipboard.
    bool PrikaziUpit = false;

    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    QString InicFilterCjenikID(const QString& jedinicaID);
    // A list without a name gets "Prodajni cjenik <date>" (and "PC <date>" as its mark).
    void AzurirajProdajniCjenik(const QString& id);
    void OpenSQlStavke(bool filtar);
    // The list shown: its name in the lookup edit, its rows in the grid (empty: none).
    void OdaberiCjenik(const QString& id);
    QString CjenikID() const { return cjenikID_; }
    QString KlasifikatorID() const;
    // Leaving the list, classifier and search fields (their "..." buttons run the same).
    void edtCjenikExit();
    void edtKlasifikatorExit();
    void edtRobaExit();
    void btnRobaClick();
    void InicNoviCjenik();
    void btnPotvrdiClick();
    void InicijalizirajNoviProdajniCjenik();
    void PonistiCijene();
    // The "-" key in the grid: the row is deleted after a question.
    void ObrisiStavku();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    static framework::TKWLookupEdit* lookup(ado::TADOQuery* skup, const QString& polje, const QString& ime);
    static framework::TKWLookupButton* gumbLookupa(framework::TKWLookupEdit* edit, ado::TADOQuery* skup,
                                                   const QString& polje, const QString& ime);
    ado::TADOConnection& veza() const;
    // The pick list "Izbor artikla - robe/usluge" over the goods (as filtered); the chosen ID.
    QString izborRobe();
    void cijenaSPDVPromijenjena();
    void prikaziCijenuIskaza(const QDate& datum);
    QDate datumCjenikaRetka() const;
    void osvjeziRedak();
    // Moves the grid to the row of a goods item.
    void naRobu(const QString& robaID);
    QString cjenikID_;
    QString klasifikatorFiltra_;
    bool setnja_ = false; // walking the rows: no display price per row
};

} // namespace pos::postavke
