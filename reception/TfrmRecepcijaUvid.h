#pragma once

// "Recepcija uvid": the reception's working list. Six pages show the reservations, check-ins,
// check-outs, accommodation stays, extras and bills under one set of filters; the buttons under
// them open the reservation form, print reservations, send guests to eVisitor, import Rentl
// reservations and open or preview sales documents.

#include "framework/TfrmInheritForm.h"
#include "reception/Racuni.h"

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
        *btnSelecAll, *btnUnselectAll, *btnZatvori, *btnPrijavaOdjava, *btnNapraviRacun, *btnEVisitor,
        *btnRentl;

    void FormShow() override;
    void btnPrikaziClick();
    void pcUnosChange();
    void btnDodajClick();
    void btnPromjeniClick();
    void btnIspisClick();
    void btnOtvoriDokumentClick();
    // The sales document in the window of its class (sales::dokumenti::OtvoriDokumentProdaje).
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
    // What "Prijava" (on the reservations) or "Daljnja prijava" says when no reservation is chosen.
    static QString PorukaBezRezervacijeZaPrijavu(bool naRezervacijama);
    // "Napravi račun": the bill (or, after "Napravi ponudu", the offer) of the selected stays,
    // check-outs and extras.
    void btnNapraviRacunClick();
    // "eVisitor prijava": the selected check-ins not yet at eVisitor registered on this thread;
    // "eVisitor odjava": the selected check-outs de-registered by a worker run.
    void btnEVisitorClick();
    // "Rentl.io": the Rentl dialog without an action.
    void btnRentlClick();
    // The Rentl dialog; after OK each chosen reservation imported by its own run, one after another.
    void OpenRentlPostavke(const QString& akcija);
    // The setting that sends every confirmed check-in to eVisitor at once.
    bool AutomatskaPrijavaNaEVisitor();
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
    // The keys of the rows the receptionist selected on a page (clicked, Ctrl + clicked, "Označi
    // sve"); a page never touched gives none, whatever row it stands on.
    QStringList OdabraniKljucevi(int stranica) const;
    // The business unit a bill of the selection is issued from: the entity's default sales unit,
    // else the unit of the first stay or taxed check-out.
    QString JedinicaRacuna(const ZahtjevRacuna& z) const;
    ado::TADOQuery* Upit(int stranica) const;
    framework::TDBGrid* Grid(int stranica) const;

private:
    void napuniPopis(QComboBox* cb, const QString& sql, const QString& prazno);
    void otvori(int stranica);

    ado::TADOConnection& conn_;
    QString ro_;
};

} // namespace reception
