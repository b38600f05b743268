#pragma once

// "Recepcija uvid": the reception's working list. Six pages show the reservations, check-ins,
// check-outs, accommodation stays, extras and bills under one set of filters; the buttons under
// them open the reservation form, print reservations and open or preview sales documents.

#include "framework/TfrmInheritForm.h"

#include <QDate>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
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

class TfrmRecepcijaUvid : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmRecepcijaUvid(QWidget* owner, ado::TADOConnection& conn, const QString& modul);

    enum Stranica { tsRezervacije, tsPrijava, tsOdjava, tsSmjestaj, tsDodatno, tsRacuni };

    QString FModul;
    bool FPonuda = false;
    bool Skip = false;

    QRadioButton *rbSviDatumi, *rbPeriod;
    framework::TKWDateEdit *meOdDatuma, *meDoDatuma;
    QComboBox *lePoslovniPartner, *lePoslovniPartnerKontakt, *lePoslovnaJedinica, *leDokumenti,
        *leStatusDokumenata;
    QLineEdit* edtRezervacija;
    QCheckBox* cbSamoNefakturirani;
    QTabWidget* pcUnos;
    framework::TDBGrid *grdRezervacije, *grdPrijava, *grdOdjava, *grdSmjestaj, *grdDodatno, *grdRacuni;
    ado::TADOQuery *qRezervacije, *qPrijava, *qOdjava, *qSmjestaj, *qDodatno, *qRacuni;
    QPushButton *btnPrikazi, *btnDodaj, *btnPromjeni, *btnIspis, *btnOtvoriDokument, *btnPregledajDokument,
        *btnSelecAll, *btnUnselectAll, *btnZatvori, *btnPrijavaOdjava, *btnNapraviRacun;

    void FormShow() override;
    void btnPrikaziClick();
    void pcUnosChange();
    void btnDodajClick();
    void btnPromjeniClick();
    void btnIspisClick();
    void btnOtvoriDokumentClick();
    // The sales document's window on its kind (the cash-bill window needs the clerk's sign-in).
    void OtvoriDokumentProdaje(const QString& id);
    // Leaving the guest filter: the chosen guest's reservation into the reservation filter.
    void RezervacijaKodPromjeneGosta();
    void Otvori_qRezervacije() { otvori(tsRezervacije); }
    void Otvori_qPrijava() { otvori(tsPrijava); }
    void Otvori_qOdjava() { otvori(tsOdjava); }
    void Otvori_qSmjestaj() { otvori(tsSmjestaj); }
    void Otvori_qDodatno() { otvori(tsDodatno); }
    void Otvori_qRacuni() { otvori(tsRacuni); }
    void btnPregledajDokumentClick();
    // "Prijava" / "Daljnja prijava" / "Odjava" of the current row.
    void btnPrijavaOdjavaClick();
    // "Napravi račun": the bill (or, after "Napravi ponudu", the offer) of the selected stays,
    // check-outs and extras.
    void btnNapraviRacunClick();
    // The check-in form in a mode for a row (empty: a new check-in); true after a save.
    bool UvidPrijava(const QString& id, const QString& rezervacija, const QString& akcija,
                     const QString& soba);
    // The check-out form for a row; true after a save.
    bool UvidOdjava(const QString& id);
    void Selektiraj(int stranica, bool oznaci);
    // The reservation form for a key (empty: a new reservation); true after a save.
    bool UvidRezervacija(const QString& id);
    // Driven from the planner: the period, room, guest and reservation of one stay.
    void FiltrirajNaBoravak(const QDate& od, const QDate& do_, const QString& soba, const QString& gost,
                            const QString& rezervacija);
    // The keys of the rows selected on a page.
    QStringList OdabraniKljucevi(int stranica) const;
    ado::TADOQuery* Upit(int stranica) const;
    framework::TDBGrid* Grid(int stranica) const;

private:
    void napuniPopis(QComboBox* cb, const QString& sql, const QString& prazno);
    void otvori(int stranica);

    ado::TADOConnection& conn_;
    QString ro_;
};

} // namespace reception
