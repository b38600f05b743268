#pragma once

#include "framework/TfrmInheritForm.h"

#include <QString>

class QPushButton;
class QWidget;

namespace ado {
class TADOConnection;
}

namespace goods::skladiste {
class GrupaNovogDokumenta;
} // namespace goods::skladiste

namespace goods::proizvodnja {

// "Generiranje dokumenta zaduženja temeljem sastavnica": the charge document of the current
// document of its opener (a production or purchase document whose items are products), with the
// unit, kind, partner, date and number of the charge document; with the sales document of the
// products when the source's kind names one (GeneriranjeZaduzenjaIzSastavnica writes both).
class TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTemeljemSastavnica : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTemeljemSastavnica(QWidget* owner, ado::TADOConnection& conn,
                                                                   const QString& izvorID);

    // Set by the opener: the source's kind is an input kind; also write the sales document.
    bool filterDokumentUlazni = true;
    bool formiratiDokumentProdaje = true;
    // A click on the bottom panel: the next run puts the components' statement on the clipboard.
    bool prikaziSqlText = false;
    void pnlDoljeClick();

    goods::skladiste::GrupaNovogDokumenta* Zaduzenje;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;
    QWidget* pnlDolje;
    QString ZaduzenjeID, ProdajaID;
    bool Zatvara = false; // the settings or an earlier charge document closed the dialog at its opening

    void FormShow() override;
    void btnPrikaziClick();
    void PredloziBrojZaduzenja();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    ado::TADOConnection& conn_;
    QString izvorID_, ro_, zapisnikPJ_, sastavnicePJ_;
};

} // namespace goods::proizvodnja
