#pragma once

// "Recepcija - Tečaj": an amount in a foreign currency at a rate, turned into the amount of the
// reservation's total or advance. The values typed stay with the caller whichever way the dialog
// closes; the caller's own save or cancel decides.

#include "framework/ModalResult.h"
#include "platform/rtl/Currency.h"

#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace ado {
class TADOConnection;
}

namespace reception {

class TfrmRecepcijaUvidTecaj : public framework::TModalDialog {
    Q_OBJECT
public:
    TfrmRecepcijaUvidTecaj(QWidget* owner, ado::TADOConnection& conn, rtl::Currency iznos,
                           const QString& valutaID, double tecaj);

    QLineEdit *edtIznos, *edtTecaj, *edtRezultat;
    QComboBox* cbValuta;
    QPushButton* btnPotvrdi;

    rtl::Currency Iznos() const;
    double Tecaj() const;
    QString ValutaID() const;
    rtl::Currency Rezultat() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void izracunaj();
};

// A number typed the Croatian way ("1.234,56"); nullopt for an empty or unreadable text.
std::optional<rtl::Currency> ProcitajIznos(const QString& tekst);
double ProcitajBroj(const QString& tekst);
QString TekstBroja(double broj, int decimala);

} // namespace reception
