#pragma once

// What the non-profit statements' forms share: the general data of the organisation (all
// editable, read for the entity when shown), the year with its single period "01.01. - 31.12."
// and the period's code, "&Popuni obrazac" twice, "&Prikaži" and "&Zatvori"; the figures below
// are the descendant's. Nothing is stored.

#include "framework/TfrmInheritForm.h"
#include "ledger/gfipod/Kontrole.h"

#include <QHash>
#include <functional>

class QComboBox;
class QFormLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace ado {
class TADOConnection;
}

namespace ledger::gfipod {

class TfrmNeprofitniObrazac : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    QLineEdit *edtGodina, *edtAopRazdoblja;
    QComboBox* cbRazdoblje;
    QScrollArea* sbPozicije;
    QPushButton *btnUcitaj, *btnUcitaj1, *btnPrikazi, *btnZatvori;

    // An edit by its name (edtNaziv, tekAOP015, preBILNPFAOP001 ...), or null.
    QLineEdit* Edit(const QString& ime) const { return editi_.value(ime); }

    void FormShow() override;
    void FormClose(framework::TCloseAction& action) override;
    // The year checked ("Neispravno upisana godina razdoblja!"), the period's code written.
    void cbRazdobljeChange();
    void edtGodinaExit() { cbRazdobljeChange(); }
    virtual void btnUcitajClick() = 0;
    virtual void btnPrikaziClick() = 0;

    // The general data and the period as the checks and the print take them.
    OpciPodaci Podaci() const;

protected:
    // pomakGodine: the year proposed on showing, relative to this one; referentna: the reference
    // page's labels and its kind of work.
    TfrmNeprofitniObrazac(QWidget* owner, int pomakGodine, bool referentna);
    QLineEdit* edit(const QString& ime);
    // The edits of the general data written back (the padded codes of the checks).
    void postaviPodatke(const OpciPodaci& p);
    // "&Popuni obrazac": a year that is no number is refused and nothing changes; else the fill
    // runs for it with the button disabled and the hourglass, both restored however it ends.
    void popuni(const std::function<void(int)>& punjenje);
    // "&Prikaži": the warnings (when any) shown, then the report written with the button disabled
    // and shown without header and footer (margins of 0.8 where asked).
    void prikazi(const QString& upozorenja, const std::function<void()>& pisanje, bool margine);
    ado::TADOConnection& Veza() const;
    // The layout the descendant puts its figures and buttons into, below the general data.
    QVBoxLayout* pozicije_;
    QHBoxLayout* dno_;
    bool referentna_;

private:
    int pomakGodine_;
    bool prikazano_ = false;
    QHash<QString, QLineEdit*> editi_;
};

} // namespace ledger::gfipod
