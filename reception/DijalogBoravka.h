#pragma once

// What the check-in and check-out dialogs share: one stay row held as its columns, the edits
// bound to them by column name (text, number, list of keys, date, time of a date, flag), laid out
// in named groups of two pages, and the main window's title kept while the dialog is shown.

#include "framework/ModalResult.h"
#include "reception/Prijave.h"

#include <QMap>
#include <QString>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimeEdit;
class QWidget;

namespace ado {
class TADOConnection;
}
namespace framework {
class TKWDateEdit;
}

namespace reception {

class TDijalogBoravka : public framework::TModalDialog {
    Q_OBJECT
public:
    TDijalogBoravka(QWidget* owner, ado::TADOConnection& conn, const QString& naslov);

    QTabWidget* pcUnos;
    QPushButton *btnPotvrdi, *btnOdustani;
    QString CaptionPozivneForme;

    // The edit of a column (nullptr when the dialog has none).
    QWidget* Polje(const QString& stupac) const { return polja_.value(stupac); }
    // The row as the edits show it, and the edits filled from a row.
    RedPrijave Red() const;
    void PrikaziRed(const RedPrijave& r);
    // Shows the page of a column's edit and puts the focus in it.
    void FokusNa(const QString& stranica, const QString& stupac);

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    virtual void FormShow() {}
    virtual void btnPotvrdiClick() = 0;

    QFormLayout* Grupa(const QString& stranica, const QString& naslov);
    QLineEdit* Tekst(QFormLayout* g, const QString& natpis, const QString& stupac, bool broj = false);
    QComboBox* Popis(QFormLayout* g, const QString& natpis, const QString& stupac, const QString& sql);
    framework::TKWDateEdit* Datum(QFormLayout* g, const QString& natpis, const QString& stupac,
                                  QTimeEdit** vrijeme = nullptr, QCheckBox** zastavica = nullptr,
                                  const QString& natpisZastavice = {}, const QString& stupacZastavice = {});
    QCheckBox* Zastavica(QFormLayout* g, const QString& natpis, const QString& stupac);

    ado::TADOConnection& conn_;
    RedPrijave red_;

private:
    QMap<QString, QWidget*> polja_;
    QMap<QString, QTimeEdit*> vremena_;
    QMap<QString, QWidget*> stranice_;
    QMap<QString, QFormLayout*> grupe_;
    bool prikazano_ = false;
};

} // namespace reception
