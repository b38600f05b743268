#pragma once

#include "framework/ModalResult.h"

#include <memory>

class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace ado {
class TADOQuery;
}

namespace framework {

// Edits the description (Opis) of one document item: "&Potvrdi" posts it and closes with
// OK (a failed post is reported by the error dialog), "&Odustani" closes with Cancel.
class TfrmUnosDodatnoStavke : public TModalDialog {
    Q_OBJECT
public:
    explicit TfrmUnosDodatnoStavke(QWidget* owner = nullptr);
    ~TfrmUnosDodatnoStavke() override;

    QString stavkeTablica;
    QString StavkeID;

    QTabWidget* pcDodatno;
    QPlainTextEdit* memOpis;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;
    ado::TADOQuery* qStavka;

    virtual void btnPotvrdiClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::unique_ptr<ado::TADOQuery> query_;
};

} // namespace framework
