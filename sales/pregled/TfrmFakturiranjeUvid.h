#pragma once

#include "documents/Kontrole.h"
#include "framework/TfrmInheritForm.h"

#include "sales/pregled/UvidDokumenata.h"
#include <QDate>
#include <QString>

#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace framework {
class TDBGrid;
}

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace sales::pregled {

// "Uvid": the sales documents of the current business entity across every kind, under a filter,
// and the work on a selection of them: open, preview, one invoice from several documents (with
// the charge documents of the sources) and e-mail. The selection is kept in the order the rows
// were picked.
class TfrmFakturiranjeUvid : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmFakturiranjeUvid(QWidget* owner, const QString& modul);

    QString FModul;
    bool Skip = false;

    QTabWidget* pcFilter;
    QRadioButton *rbDokumentSvi, *rbDokumentJedan, *rbSviDatumi, *rbPeriod, *rbSviPoslovniPartneri,
        *rbJedanPoslovniPartner, *rbSviPoslovniPartnerKontakti, *rbJedanPoslovniPartnerKontakt,
        *rbSviStatusiDokumenata, *rbJedanStatusDokumenata, *rbSvePoslovneJedinice, *rbJednaPoslovnaJedinica,
        *rbSviNaciniDopreme, *rbJedanNacinDopreme, *rbPoredakPoPoslovnomPartneru, *rbPoredakPoDatumuIsporuke,
        *rbPoredakPoInternomBroju;
    framework::TKWDateEdit *meOdDatuma, *meDoDatuma;
    QCheckBox *cbBezRacuna, *cbValidacija, *cbPDFPrilog;
    documents::Izbor FakturiranjeDokumenti, PoslovniPartner, PoslovniPartnerKontakt, StatusDokumenata,
        PoslovnaJedinica, NacinDopreme;
    QPushButton *btnPrikazi, *btnSelecAll, *btnUnselectAll, *btnOtvoriDokument, *btnPregledajDokument,
        *btnNapraviRacun, *btnNapraviERacun, *btnNaEMail, *btnZatvori;
    framework::TDBGrid* grdMain;
    ado::TADOQuery *qMain, *qFakturiranjeDokumenti, *qPoslovniPartneri, *qPoslovniPartneriKontakti,
        *qStatusiDokumenata, *qPoslovneJedinice, *qNaciniDopreme;

    void FormShow() override;
    // The filter of the panel (the single choices that are set but empty: nullopt, the click
    // then ends silently).
    std::optional<FilterUvida> Filter() const;
    void btnPrikaziClick();
    void btnSelecAllClick();
    void btnUnselectAllClick();
    void btnOtvoriDokumentClick();
    void btnPregledajDokumentClick();
    void btnNapraviRacunClick();
    // Every picked document to its buyer as an e-invoice, through the e-invoice engine.
    void btnNapraviERacunClick();
    void btnNaEMailClick();
    void SlanjeNaMail();
    void OtvoriDokument(const QString& dokumentID, const QString& dokumentNaziv, const QString& klasa,
                        const QString& poslovnaJedinicaID, const QString& id);
    // The selected documents' IDs in the order they were picked.
    QStringList Izabrani() const { return izabrani_; }
    QString RadnaOrganizacijaID() const { return ro_; }

private:
    void selekcijaPromijenjena();
    QString ro_;
    QStringList izabrani_;
};

} // namespace sales::pregled
