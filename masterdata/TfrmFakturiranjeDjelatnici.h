#pragma once

#include "framework/TfrmInheritAzuriranje.h"
#include "masterdata/Polja.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace masterdata {

// Register of the clerks and operators who issue sales documents and receipts: their names,
// operator mark and OIB, the till identifiers (shown masked), the document printed with them
// on POS receipts, the signature facsimile and its password, which goes to the server as a
// digest and is never shown. The save checks are PravilaDjelatnika's.
class TfrmFakturiranjeDjelatnici : public framework::TfrmInheritAzuriranje {
    Q_OBJECT
public:
    TfrmFakturiranjeDjelatnici(QWidget* owner, const QString& modul);

    QPushButton* btnPrikaziIdentifikatore;
    QPushButton* btnPomocFiskalizacija;
    QPushButton* btnPomocFaksimil;
    QPushButton* btnOdaberiSliku;
    QPushButton* btnUkloniSliku;
    QLabel* imgPotpis;
    // The facsimile password: typed here, set on the server after the row is saved.
    QLineEdit* edtLozinkaFaksimila;
    // The program folder, under which "Logo" holds the signature pictures (a test moves it).
    QString PutanjaPrograma;

    void FormShow() override;
    void qMainAfterScroll(ado::TDataSet& dataSet) override;
    void qMainAfterInsert(ado::TDataSet& dataSet) override;
    void qMainAfterEdit(ado::TDataSet& dataSet) override;
    void qMainAfterCancel(ado::TDataSet& dataSet) override;
    void qMainBeforePost(ado::TDataSet& dataSet) override;
    void qMainAfterPost(ado::TDataSet& dataSet) override;
    void btnPrikaziIdentifikatoreClick();
    void btnOdaberiSlikuClick();
    void btnUkloniSlikuClick();

private:
    void PostaviUnosFaksimila();
    void UcitajPotpis();
    Stranice stranice_;
};

} // namespace masterdata
