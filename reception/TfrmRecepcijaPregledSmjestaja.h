#pragma once

// "Recepcija - Pregled smještaja": the reception's board of rooms and days with the stays as
// bars, its navigation, filters, search and room statuses, and the actions started from it: new
// single and group reservations from chosen cells, moving and stretching a stay (checked against
// the room's other reservations), deleting and colouring a reservation, and the overview on a stay.

#include "framework/TfrmInheritForm.h"
#include "reception/Planer.h"
#include "reception/Rezervacije.h"
#include "reception/TPlannerSmjestaj.h"

#include <QHash>
#include <QMap>
#include <QTimer>

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace ado {
class TADOConnection;
}

namespace reception {

class TfrmRecepcijaPregledSmjestaja : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmRecepcijaPregledSmjestaja(QWidget* owner, ado::TADOConnection& conn);

    QPushButton *btnDatumPrikazaPrethodni, *btnDatumPrikazaSljedeci, *btnDatumPrikazaKalendar, *btnOsvjezi,
        *sbPonistiStatusSoba, *btnPretrazivanje, *togglePlannerMod, *btnMenuDodatno, *btnZatvori;
    QLabel *lbOdDatuma, *lbDoDatuma;
    QLabel* lbSobeIzvanPlanera; // what keeps rooms off the board, hidden when nothing does
    QCheckBox *cbSamoPromet, *cbDanasnjiDolasci, *cbDanasnjiOdlasci;
    QComboBox* lePoslovniPartneriStatusiNaziv;
    QLineEdit* edtPretrazivanje;
    QCalendarWidget* kalendar;
    TPlannerSmjestaj* plSmjestaj;
    QMenu *pmCelije, *pmStavke, *pmStatusi, *pmDodatno;
    QWidget* bojeGrid;
    QTimer tmrCiscenje;

    // The unit's state.
    QHash<QString, int> statusiIkone; // status code -> icon index
    QMap<int, recListaGrupnaRezervacija> grupnaLista;
    QVector<int> pogoci;
    QString zadnjiTekstPretrage;
    int kursorPretrage = 0;
    int sekcijaZaglavlja = 0;
    QString odabranaRezervacija;
    int odabranaStavka = -1;
    bool premjestanjeDozvoljeno = false;

    void FormShow() override;
    void FormClose(framework::TCloseAction& action) override;

    void UcitajTPlannerSmjestaj(const QDate& dan);
    // The same window again (after an action that writes).
    void OsvjeziIsti();
    void btnPretrazivanjeClick();
    void PlSmjestaj_OsvjeziStatuse();
    void PostaviStatusSobe(const QString& nazivStatusa);

    // The actions.
    void NovaRezervacija();
    void GrupnaRezervacija();
    void WalkIn();
    void UkljuciPremjestanje();
    void StavkaPremjestena(int indeks, const TPlannerSmjestaj::Stavka& prije);
    void StavkaPromijenjenaVelicina(int indeks, const TPlannerSmjestaj::Stavka& prije);
    bool PromjeniPodatkeZaRezervaciju(int indeks);
    void BrisanjeRezervacije();
    void OdabirBoje(const QColor& boja);
    void OtvoriUvid(int indeks);
    void tmrCiscenjeTimer();

    const PodaciPlanera& Podaci() const { return podaci_; }

private:
    FilterPlanera filter() const;
    QPixmap slikaStatusa(const QString& oznaka) const;
    QPixmap slikaZauzetosti(bool zauzeto) const;

    ado::TADOConnection& conn_;
    PodaciPlanera podaci_;
    QVector<QPixmap> slike_;
};

} // namespace reception
