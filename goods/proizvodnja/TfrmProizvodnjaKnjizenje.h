#pragma once

#include "goods/nabava/TfrmNabavaKnjizenje.h"

class QAction;

namespace goods::proizvodnja {

// "Proizvodnja knjiženje": production receipts ("Prijemni listovi proizvodnje", finished products
// and semi-products taken into stock with the incoming document, the dependent costs and the
// whole price chain) and production issue notes ("Izdatnice proizvodnje", material issued at its
// cost price). The purchase form with the production classes and settings: one window keeps to
// the direction of the kind it opens on, offers production units for receipts and stock units for
// issue notes, and prices a produced item by its bill of materials (KalkulacijaSastavnice) when
// the goods has no last price.
class TfrmProizvodnjaKnjizenje : public goods::nabava::TfrmNabavaKnjizenje {
    Q_OBJECT
public:
    TfrmProizvodnjaKnjizenje(QWidget* owner, const QString& modul, const QString& vrijednostFiltera = {});

    // Ctrl+G: the charge document from the bills of materials of the current document's products.
    QAction* mnuGenerirajDokumentZaduzenja;
    void mnuGenerirajDokumentZaduzenjaClick();

    // The kind list kept to the direction of the kind named (or of the user's default kind).
    void postaviVrstuDokumenta(const QString& uvjet, const QString& naziv,
                               const QString& zadanaPostavka) override;
    // The kind the user's production setting names (zadanaPostavka "ProizvodnjaPostavke.Default..."),
    // empty when it names none.
    static QString VrstaIzPostavki(ado::TADOConnection& conn, const QString& zadanaPostavka);
    bool UlazniSmjer() const { return ulazniSmjer_; }

    void qStavkeBeforePost(ado::TDataSet& d) override;
    void qStavkeAfterPost(ado::TDataSet& d) override;
    void mnuKnjiziUFinancijskoClick() override;
    void btnPregledClick() override;
    void PrilagodiFormuVrstiDokumenta() override;
    // The production internal receipt (`InternaPrimkaProizvodnje`): purchasing units, issue values.
    goods::skladiste::NacinInternePrimke NacinInternePrimkeForme() const override;

protected:
    void promjenaRobe() override;
    QString NaslovDijaloga(const QString& naslov) const override;

private:
    // The unit filter and the header's unit list for the direction.
    void postaviSmjer(bool ulazni);
    // The bill cost of one unit of the goods on the header's date: by its bill in the header's unit,
    // else by its bill in force in any unit (an issue note stands in a stock unit, bills in
    // production units); none without a bill. A circle in the bills raises its message.
    rtl::Currency cijenaPoSastavnici(const QString& roba) const;
    bool ulazniSmjer_ = false;
    QString zatrazenaVrsta_; // the kind the opener asked for
};

} // namespace goods::proizvodnja
