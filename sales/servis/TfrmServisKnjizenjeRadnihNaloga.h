#pragma once

#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"

class QLabel;
class QMenu;

namespace framework {
class TDBCheckBox;
}

namespace sales::servis {

// "Knjiženje radnih naloga": service work orders. A work order is a sales document of a kind
// marked as an internal work order, so this form is a short descendant of the sales form: the
// same header/items base, numbering, item rules and header refresh, with the work-order
// meaning of the header columns, its own save checks and status moves (PravilaRadnogNaloga),
// the item re-pricing on a purpose change (PreracunZbogNamjene), the sales document made from
// an order, and the service receipt and work-order previews.
class TfrmServisKnjizenjeRadnihNaloga : public dokumenti::TfrmFakturiranjeKnjizenje {
    Q_OBJECT
public:
    TfrmServisKnjizenjeRadnihNaloga(QWidget* owner, const QString& modul,
                                    const QString& vrijednostFiltera = {});

    // The kind list of the work orders, made from the sales form's own (`sqlProdaje`): every column
    // that list reads, the work-order columns it lacks, and the kinds of the classes "Prodaja" and
    // "Računi". Raises std::logic_error when the sales query is not of the expected form.
    static QString SqlVrstaNaloga(const QString& sqlProdaje);

    framework::TKWLookupEdit* lePoslovnaJedinica;
    framework::TKWLookupEdit* leVrstaPosla;
    framework::TKWLookupEdit* lePredmetRadnogNaloga;
    framework::TKWLookupEdit* lePoNalogu;
    framework::TKWLookupEdit* lePeriodDostave;
    QLineEdit* meVrijemeZavrsetka;
    framework::TDBEdit* dbeNaTemelju;
    framework::TDBEdit* dbeSerijskiBroj;
    framework::TDBEdit* dbeUlazniDokumentBroj;
    framework::TDBEdit* dbeDostavnicaBroj;
    framework::TDBEdit* dbeOpis;
    framework::TDBEdit* dbePrioritet;
    framework::TDBCheckBox* chkPredmetUGaranciji;
    framework::TKWDateEdit* meDatumDopreme;
    framework::TKWDateEdit* meDatumZavrsetka;
    QLabel* lblPoslovniPartnerPodaci;
    QLabel* lblPredmetRadnogNalogaOpis;
    QPushButton* btnFiltriraj;
    QPushButton* btnNoviPredmet;
    QPushButton* btnOpisiRadnihNalogaUpitnik;
    ado::TADOQuery* qOpisiRadnihNaloga;
    QPushButton* btnDatumDopremeDanas;
    QPushButton* btnDatumDopremePlus;
    QPushButton* Button1;
    QPushButton* btnDatumZavrsetkaDanas;
    QPushButton* btnDatumZavrsetkaPlus;
    QPushButton* Button2;
    QPushButton* btnStavkeZakljuci;
    QPushButton* btnZaglavljaPregledMenu;
    QMenu* mnuPregled;
    QAction* PregledServisnePrijemnice;
    QAction* PregledDokumenta;
    QAction* PregledradnognalogacijenebezPDVa;
    QAction* PregledRadnogNalogaUValuti;
    QAction* PregledRadnogNalogaUValutiCijeneBezPDVa;
    QAction* mnuPostaviStatusNaUGaranciji;
    QAction* mnuPostaviStatusNaNeisplativo;
    QAction* mnuGenerirajDokumentZaduzenja;
    QAction* mnuGenerirajDokumentProdaje;

    void FormCreate() override;
    void FormShow() override;
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override;
    void cmbFilterChange() override;
    void qZaglavljaAfterOpen(ado::TDataSet& d) override;
    // The planned repair date keeps its column for every kind of work order.
    void PrikaziStupacIsporukaDo() override;
    void qZaglavljaBeforeInsert(ado::TDataSet& d) override;
    void qZaglavljaAfterInsert(ado::TDataSet& d) override;
    void qZaglavljaBeforePost(ado::TDataSet& d) override;
    void qZaglavljaAfterPost(ado::TDataSet& d) override;
    void qZaglavljaAfterScroll(ado::TDataSet& d) override;
    void qZaglavljaPoslovniPartnerIDChange() override;
    void qStavkeBeforePost(ado::TDataSet& d) override;
    void btnKnjiziClick() override;
    void btnZaglavljaClick() override;
    void mnuKnjiziUFinancijskoClick() override;
    void btnPregledClick() override;

    virtual void btnStavkeZakljuciClick();
    virtual void btnFiltrirajClick();
    // "+" beside the subject: a new subject through its quick-add dialog, put on the order.
    virtual void btnNoviPredmetClick();
    // "?" beside the description: a stored description picked from its list, added to the
    // order's description on a new line (or as the whole description when it is empty).
    virtual void btnOpisiRadnihNalogaUpitnikClick();
    virtual void mnuPostaviStatusNaUGarancijiClick();
    virtual void mnuPostaviStatusNaNeisplativoClick();
    virtual void mnuGenerirajDokumentProdajeClick();
    virtual void mnuGenerirajDokumentZaduzenjaClick();
    // "Pregled prijemnice u servis".
    virtual void IspisiServisnuPrijemnicu();
    // The four work-order previews.
    virtual void PregledDokumentaClick(bool cijeneSPDV = true, bool uValuti = false);
    // Ctrl+Shift+B: the kind's orders of the year numbered anew in their number order.
    void PrenumerirajNaloge();
    // A date field of the order set to today, moved a day on (an empty one: tomorrow) or back
    // (an empty one: yesterday).
    void PomakniDatum(const char* polje, int dana);
    // Makes the sales document of the current order for the payment kind chosen
    // ("Gotovinski račun" or "Transakcijski").
    void PozoviFakturiranjeGeneriranjeDokumentaProdaje(bool PoslovniPartner_KupacGradanin,
                                                       const QString& NacinPlacanja);

protected:
    std::unique_ptr<dokumenti::ObracunStavke>
    NoviObracun(dokumenti::NacinObracunaStavke nacin, const dokumenti::VrijednostiStavke& v) const override;

private:
    QString statusNaloga() const;
    void osvjeziOpise();
    void osvjeziZaglavlja();
};

} // namespace sales::servis
