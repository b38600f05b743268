#pragma once

// "Rent postavke": the Rentl reservations of a period (or one typed reservation number) in a
// working table of the user's connection; the chosen Rentl reservation numbers go back to the
// overview, which imports each with a Rentl run (`UveziRezervacije`, ApiRentlThread.h).

#include "framework/TfrmInheritForm.h"
#include "reception/ApiRentlThread.h"

#include <QString>
#include <QStringList>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado
namespace framework {
class TDBGrid;
class TKWDateEdit;
} // namespace framework

namespace reception {

// The working table (the connection's own).
inline const QString kRentlRadnaTablica = QStringLiteral("#_tempRecepcijaRentlPostavke");

// Writes a listing into the working table as one command (the table emptied first).
void NapuniRadnuTablicuRentl(ado::TADOConnection& conn, const rentl::TReservationsList& rezervacije);

// The name split of an imported person: Ime up to the first blank, Prezime after it (the whole
// name when there is no blank).
std::pair<QString, QString> ImeIPrezimeRentl(const QString& naziv);

class TfrmRecepcijaRentlPostavke : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmRecepcijaRentlPostavke(QWidget* owner, ado::TADOConnection& conn, const QString& akcija);
    ~TfrmRecepcijaRentlPostavke() override;

    QStringList brojeviRezervacijaList;
    QString FAkcija;

    QTabWidget* pcRentl;
    framework::TKWDateEdit *meOdDatuma, *meDoDatuma;
    QPushButton *btnD, *btnJ, *btnG, *btnT, *btnP, *btnM;
    QPushButton *btnPrikazi, *btnDohvatiJson, *btnSelectAll, *btnUnselectAll, *btnPrikaziJedinice,
        *btnPotvrdi, *btnOdustani;
    QLineEdit* edtBrojRezervacije;
    framework::TDBGrid* grdRezervacije;
    ado::TADOQuery* qRadna;

    // False when the working table could not be made (the dialog is then not shown).
    bool Pripremi();
    void btnPrikaziClick();
    void btnDohvatiJsonClick();
    void btnPrikaziJediniceClick();
    void btnPotvrdiClick();
    void Selektiraj(bool oznaci);
    // The grid over the working table from the from-date on.
    void Grid();

private:
    void postaviPeriod(const QDate& od, const QDate& do_);

    ado::TADOConnection& conn_;
    QString naslov_;
};

} // namespace reception
