#pragma once

// "KPD izbornik" of the registers that give KPD codes (goods, classifiers): "Inicijalni KPD"
// shows a page with the entity's activity code and sector, "Skupine KPD" a page with the
// editable KPD sectors (which ones are in use decides the codes offered), "Klasus aplikacija"
// opens the classification search of the settings file in the browser. The two pages are
// hidden until their command is chosen and hide again on their buttons.

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QUrl;
class QWidget;

namespace ado {
class TADOQuery;
}

namespace framework {
class TDBGrid;
class TfrmInheritForm;
} // namespace framework

namespace masterdata {

// What "Inicijalni KPD" tells a user who may not change the entity's activity.
QString PorukaBezPravaDjelatnosti();

class KPDIzbornik : public QObject {
    Q_OBJECT
public:
    // The pages go into the form's tab widget; radnaOrganizacija answers the entity whose
    // activity the first page edits.
    KPDIzbornik(framework::TfrmInheritForm& forma, QTabWidget* kartice,
                std::function<QString()> radnaOrganizacija);

    QPushButton* btnKPDIzbornik;
    QAction* actInicijalniKPD;
    QAction* actSkupineKPD;
    QAction* actKlasus;
    QWidget* tsKPDDjelatnost;
    QLineEdit* edtSifraDjelatnosti;
    QLineEdit* edtPodrucjeDjelatnosti;
    QWidget* tsKPDSektori;
    ado::TADOQuery* qKPDSektori;
    // Opens an address in the system browser (QDesktopServices by default).
    std::function<bool(const QUrl&)> OtvoriAdresu;

    // 1 the entity's activity page, 2 the sectors page, 0 neither (the first page shown).
    void PrikaziKPDStranicu(int koja);
    void KlasusClick();

private:
    QTabWidget* kartice_;
    framework::TDBGrid* grdSektori_;
    std::function<QString()> radnaOrganizacija_;
};

} // namespace masterdata
