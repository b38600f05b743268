#pragma once

// The window both e-invoice registers are: the filter pages, the list of the entity's rows
// with several rows marked, the download of the intermediary's box when it opens and on
// request, the views of one e-invoice, the posting flags set by hand, approval and
// rejection at the intermediary (incoming only), the cost centre (incoming only), the XML
// import and the export of the marked rows. What differs is OpisRegistra; the incoming and
// outgoing windows are its two short descendants.

#include "einvoice/registri/RegistarERacuna.h"
#include "framework/TfrmInheritForm.h"
#include "platform/rtl/Hook.h"

#include <QStringList>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;

namespace framework {
class TDBGrid;
}

namespace einvoice::registri {

// What the program gives the registers from modules they may not include.
struct UslugeRegistara {
    // The ledger state of the book's ("URA", "IRA") e-invoices reported to the Dravik service.
    rtl::Hook<QString(const QString& prefiksTablice, const QString& knjiga)> OsvjeziPlacanjaERacuna{
        "UslugeRegistara::OsvjeziPlacanjaERacuna"};
    // The numbers of the entity's e-invoices of the book ("ura", "ira") with an open
    // conversation at the Dravik service, as the notification socket knows them.
    rtl::Hook<QStringList(const QString& oib, const QString& knjiga)> OtvoreneKomunikacije{
        "UslugeRegistara::OtvoreneKomunikacije"};
    // The conversation about an e-invoice at the Dravik service ("ura", "ira"): the open
    // window brought up, or a new one.
    rtl::Hook<void(const QString& knjiga, const QString& brojRacuna, const QString& eRacunID)> OtvoriChat{
        "UslugeRegistara::OtvoriChat"};
    // The goods receipt of purchasing from the marked incoming e-invoices that have none yet
    // ("Uvoz eRačuna - Knjiženje primke"), modally over the register.
    rtl::Hook<void(QWidget* owner, const QString& radnaOrganizacijaID, const QStringList& registarIDs)>
        KnjiziPrimkeIzERacuna{"UslugeRegistara::KnjiziPrimkeIzERacuna"};
};
UslugeRegistara& uslugeRegistara();

class TfrmERacuniRegistar : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmERacuniRegistar(QWidget* owner, const QString& modul, const OpisRegistra& opis);

    const OpisRegistra& opis;
    QString FModul;
    QString PrefiksTablice;
    bool dravik = false;

    QTabWidget* pcFilter;
    QRadioButton *rbSviPartneri, *rbJedanPartner;
    QComboBox* cmbPartner;
    QRadioButton *rbSviDatumi, *rbOdDatuma;
    QLineEdit *edtOdDatuma, *edtDoDatuma;
    QRadioButton *rbKnjizenoSve, *rbKnjizeno, *rbNijeKnjizeno;
    QRadioButton *rbPrimkeSve = nullptr, *rbPrimkeKnjizeno = nullptr, *rbPrimkeNijeKnjizeno = nullptr;
    QCheckBox *cbLikvidirano, *cbNijeLikvidirano, *cbOdbijeno;
    QRadioButton *rbKomunikacijaSve, *rbKomunikacijaOtvorena;
    QRadioButton *rbSviUvoz, *rbUvozOd;
    QLineEdit *edtUvozOd, *edtUvozDo;
    QRadioButton *rbSviIsporuka, *rbIsporukaOd;
    QLineEdit *edtIsporukaOd, *edtIsporukaDo;
    QCheckBox *cbVeciOd, *cbManjiOd;
    QLineEdit *edtVeciOd, *edtManjiOd;
    QRadioButton *rbSviBrojevi, *rbJedanBroj;
    QComboBox* cmbBrojRacuna;
    QRadioButton *rbSvaMjesta = nullptr, *rbJednoMjesto = nullptr;
    QComboBox* cmbMjestoTroska = nullptr;
    QRadioButton *rbPoDatumuUvoza, *rbPoDatumuIsporuke, *rbPoDatumuERacuna;
    framework::TDBGrid* grdMain;
    QPushButton *btnProvjeraPretinca, *btnVizualizacija, *btnKnjizenje, *btnDodatno, *btnOsvjeziPlacanja,
        *btnZatvori, *btnOznaciSve, *btnOdznaciSve;
    QMenu *mnuVizualizacija, *mnuKnjizi, *mnuDodatno, *mnuRegistar;
    QAction* actOdbij = nullptr;
    ado::TADOQuery* qMain;
    // The entity's cost centres with an e-invoice mark (incoming only): the filter's and the
    // grid's names of the rows' marks.
    ado::TADOQuery* qMjestaTroska = nullptr;

    void FormShow() override;
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override;
    // Rebuilds the list from the filter; the socket client sets "Otvorena" and calls it.
    void OnFilterChange();
    FilterRegistra filter() const;
    // The IDs of the marked rows in marking order.
    QStringList OznaceniRedovi() const;
    void ProvjeriPretinac();
    // "Knjiženje eRačuna u Nabavi - Primke": the marked rows without a receipt to purchasing.
    void KnjiziPrimke();
    void OznaciKnjizenoRucno(const QString& stupac, bool knjizeno);
    // The marked rows not yet in the book posted through the posting dialog; those in it, and
    // (incoming) reverse charges outside the VAT system, reported.
    void KnjiziUKnjige();
    void Odobri();
    void Odbij();
    void OdaberiMjestoTroska();
    void UvozXML();
    void Izvoz();
    void Prikaz(int nacin); // 0 visualisation, 1 XML, 2 PDF / attachments
    void OsvjeziPlacanja();
    void OtvoriKomunikaciju();

private:
    void izgradiOsnovno();
    void izgradiDodatno();
    void izgradiPoredak(QVBoxLayout* glavni);
    void izgradiPopis(QVBoxLayout* glavni);
    void izgradiIzbornike();
    void izgradiDno(QVBoxLayout* glavni);
    QStringList oznaceni_;
    RedniBrojeviRegistra redniBrojevi_;
    QString trenutnoPolje(const QString& polje) const;
    void selekcijaPromijenjena();
    void ponovnoCitaj();
};

} // namespace einvoice::registri
