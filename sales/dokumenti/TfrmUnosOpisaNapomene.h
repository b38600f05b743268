#pragma once

#include <QDialog>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado
namespace framework {
class TKWDateEdit;
}

namespace sales::dokumenti {

// "Prodaja - Način plaćanja": the description and note of one document header, read by its table
// ("FakturiranjeZaglavlja" or "POSBlagajnaZaglavlja") and ID; for sales documents also the delivery
// and due dates. "Potvrdi" saves and closes confirmed (also when saving failed, after the error is
// shown); "Odustani" drops what was typed.
class TfrmUnosOpisaNapomene : public QDialog {
    Q_OBJECT
public:
    TfrmUnosOpisaNapomene(QWidget* owner, ado::TADOConnection& conn, const QString& zaglavljeTablica,
                          const QString& zaglavljeID);
    ~TfrmUnosOpisaNapomene() override;

    QPlainTextEdit* dbmOpis;
    QPlainTextEdit* dbmNapomena;
    framework::TKWDateEdit* meDatumDopreme;
    framework::TKWDateEdit* meValuta;
    QLabel* lbDatumDopreme;
    QLabel* lbValuta;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;
    std::unique_ptr<ado::TADOQuery> qMain;

    void btnPotvrdiClick();
};

} // namespace sales::dokumenti
