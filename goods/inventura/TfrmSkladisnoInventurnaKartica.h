#pragma once

#include "framework/TfrmInheritForm.h"
#include "goods/inventura/PoljaRobe.h"

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace framework {
class TKWDateEdit;
}
namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace goods::inventura {

// "Inventurna kartica": the counted lines of the entity's stock-taking documents for all units or
// one, all dates or one, all goods or one item; "&Otvori dokument" brings the stock-taking entry
// form to the chosen line's document. It writes nothing.
class TfrmSkladisnoInventurnaKartica : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmSkladisnoInventurnaKartica(QWidget* owner, const QString& modul);
    ~TfrmSkladisnoInventurnaKartica() override;

    QRadioButton* rbSvePoslovneJedinice;
    QRadioButton* rbJednaPoslovnaJedinica;
    QComboBox* lePoslovnaJedinicaNaziv;
    QRadioButton* rbSviDatumi;
    QRadioButton* rbPeriod;
    framework::TKWDateEdit* meNaDatum;
    QRadioButton* rbRobaSva;
    QRadioButton* rbRobaJedna;
    // The goods list and its seven fields (unbound: the list's current row is the item).
    // Owned by the form (a data set has no Qt parent).
    std::unique_ptr<ado::TADOQuery> qRoba;
    PoljaRobe poljaRobe;
    QPushButton* lbRoba;
    QLabel* imgRobaSlika;
    QPushButton* Button2; // "Pregled stanja"
    QLabel* lblPoslovnaJedinica;
    QLabel* lblVeleprodaja;
    QLabel* lblStanje;
    QPushButton* btnSelecAll;
    QPushButton* btnUnselectAll;
    QPushButton* btnPrikazi;
    QTableWidget* grdMain;
    QPushButton* btnOtvoriDokument;
    QPushButton* btnZatvori;

    void FormShow() override;
    // The statement of "&Prikaži" for the choices made (empty when a choice is incomplete).
    QString SqlKartice() const;
    bool btnPrikaziClick();
    // The entry form on the current row's document; false without a row.
    bool btnOtvoriDokumentClick();
    // A key in one of the goods fields: the others follow the goods list's row; the name decides.
    void PoljeRobePromijenjeno(framework::TKWLookupEdit* polje);
    // The stock panel of the chosen item, unit and year (emptied without an item).
    void OsvjeziStanje();
    // Every row of the result marked (or none), the current row kept.
    void OznaciSve(bool oznaci);
    // "&Sve" units (the unit emptied, the date kept), one unit, all goods (the fields emptied), one item.
    void rbSvePoslovneJediniceClick();
    void rbJednaPoslovnaJedinicaClick();
    void rbRobaSvaClick();
    void rbRobaJednaClick();
    // Escape runs "&Prikaži".
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

protected:
    // A filled goods field left forward by Tab hands the focus to "&Prikaži".
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    ado::TADOConnection& veza() const;
    QString odabranaRoba() const;
};

} // namespace goods::inventura
