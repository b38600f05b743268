#pragma once

#include "razmjena/UvozERP.h"

#include "framework/TfrmInheritForm.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;

namespace ado {
class TADOConnection;
}

namespace razmjena {

struct TDatotekeZaUvozRec {
    QString FileName, FileLocation, FileInfo;
};

// "Financijsko - uvoz podataka iz ERP sustava": the export files of the outside system and the
// posting defaults of this run (the settings row as stored, changed here only for the window's
// runs); the run itself is UvozERPPodataka.
class TfrmFinancijskoUvozPodatakaERP : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmFinancijskoUvozPodatakaERP(QWidget* owner, ado::TADOConnection& conn,
                                   const QString& radnaOrganizacijaID, const QString& programskaMapa);

    void FormShow() override;
    // Appends the chosen files to the list (a file chosen twice is listed twice).
    void DodajDatoteke(const QStringList& putevi);
    bool IzborDatoteka();
    // "+": the file choice, then "-" enabled while the list has files.
    void btnDodajDatotekuZaUvozClick();
    void btnUkloniDatotekuZaUvozClick();
    void btnPrikaziClick();

    QListWidget* treeDatotekeZaUvoz;
    QPushButton* btnDodajDatotekuZaUvoz;
    QPushButton* btnUkloniDatotekuZaUvoz;
    QPushButton* btnMapaLokalna;
    QCheckBox* cbKnjizenjeDnevnihPrometa;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;
    // One choice per setting with a caption, in the order of PostavkeERP::Stupci().
    QList<std::pair<QString, QComboBox*>> izbori;
    PostavkeERP postavke;
    QList<TDatotekeZaUvozRec> datoteke;
    // When set, showing the window does not open the file choice by itself.
    bool bezIzboraPriOtvaranju = false;

private:
    ado::TADOConnection& conn_;
    QString ro_, program_;
};

} // namespace razmjena
