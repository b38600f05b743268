#pragma once

#include "framework/TfrmInheritForm.h"

class QRadioButton;
class QPushButton;
class QTabWidget;

namespace ado {
class TADOQuery;
class TDataSource;
} // namespace ado

namespace framework {
class TKWDateEdit;
class TKWLookupEdit;
} // namespace framework

namespace goods {

// One of the two period postings: the class whose kinds it posts, its caption, the message of
// its total, and its methods (the posting run of each; one method: no choice shown).
struct OpisKnjizenjaPerioda {
    const char* klasa;
    const char* naslov;
    const char* ukupno;
    QList<std::pair<const char*, const char*>> nacini; // caption, posting run
    // A second class whose kinds the dialog posts as well (none: nullptr).
    const char* drugaKlasa = nullptr;
    // Every kind posted at once runs without the run's own messages (its notes still shown).
    bool sveVrsteBezPoruka = false;
    // A run that posted something writes the activity of this module and form (none: nullptr).
    const char* aktivnostModul = nullptr;
    const char* aktivnostForma = nullptr;
};
const OpisKnjizenjaPerioda& KnjizenjePrimki();
const OpisKnjizenjaPerioda& KnjizenjeIzdatnica();

// Whether the period lies within one home-currency period (kuna up to 31.12.2022, euro after).
bool UJednojValuti(const QDate& od, const QDate& doDatuma);

// "Skladišno poslovanje - Knjiženje primki" / "... izdatnica": posts the stock documents of a
// period into the general ledger, for one kind or every kind of the class in name order, by
// the general ledger's posting run, and reports the total posted.
class TfrmSkladisnoKnjizenjePerioda : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmSkladisnoKnjizenjePerioda(QWidget* owner, const OpisKnjizenjaPerioda& opis);

    const OpisKnjizenjaPerioda& Opis;
    ado::TADOQuery* qParametri;
    ado::TDataSource* dsParametri;
    framework::TKWDateEdit* meOdDatuma;
    framework::TKWDateEdit* meDoDatuma;
    QRadioButton* rbSviDokumenti;
    QRadioButton* rbJedanDokument;
    framework::TKWLookupEdit* leDokument;
    QList<QRadioButton*> rbNacini;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;

    void FormShow() override;
    void btnPotvrdiClick();
};

} // namespace goods
