#pragma once

// The internal act on fiscalization of one business premises and the decisions on the cash
// minimum and maximum: fixed Croatian wording with the entity's, premises', devices' and
// operators' data, written as HTML pages through the report writer.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace fiskalmodul {

struct PodaciInternogAkta {
    QString Modul; // "Prodaja" or "POS blagajna"
    // the entity
    QString Naziv, Naziv1, Mjesto, OIB, FunkcijaOdgovorneOsobe, ImeOdgovorneOsobe;
    // the premises
    QString OznakaProstora, FisAdresaUlica, FisAdresaKucniBroj, FisAdresaDodatakKucnomBroju,
        FisAdresaBrojPoste, FisAdresaNaselje, FisAdresaOpcina, FisOstaliTipPoslovnogProstora, FisRadnoVrijeme;
    struct Uredjaj {
        QString Naziv, Oznaka, KlasaNaziv, Polog, PologEUR;
    };
    std::vector<Uredjaj> uredjaji;
    struct Djelatnik {
        QString Naziv, Oznaka, OIB;
    };
    std::vector<Djelatnik> djelatnici;
    QStringList prateciDokumenti;
    QString valuta; // home currency of the application date
    // the producer of the program, as the settings give it
    QString proizvodjacAdresa, proizvodjacOIB;
    // the form's choices
    QDate fiskalizacijaOd, datumOdluke, primjenaOd;
    QString minimum, maksimum;
    bool minimumZaSvakuBlagajnu = false;
};

// Reads the entity, the premises, its devices (for the module), the operators and the
// accompanying document kinds.
PodaciInternogAkta UcitajPodatkeInternogAkta(ado::TADOConnection& veza, const QString& radnaOrganizacijaID,
                                             const QString& poslovnaJedinicaID, const QString& modul);
// The earliest issue time of a fiscalized document, else today.
QDate PrviFiskalniDatum(ado::TADOConnection& veza);

enum class VrstaAkta { InterniAkt, BlagajnickiMinimum, BlagajnickiMaksimum };

// Writes the whole page of the chosen document into the open report.
void PisiInterniAkt(const PodaciInternogAkta& p, VrstaAkta vrsta);

// "Interni akt o fiskalizaciji": the unit, the dates, the kind and the amounts; "Prikaži".
class TfrmFakturiranjeIspisInterniAktOFiskalizaciji : public QWidget {
public:
    TfrmFakturiranjeIspisInterniAktOFiskalizaciji(QWidget* owner, ado::TADOConnection& veza,
                                                  const QString& modul, const QString& radnaOrganizacijaID);
    ~TfrmFakturiranjeIspisInterniAktOFiskalizaciji() override;

    QString FModul;
    QComboBox* lePoslovnaJedinica = nullptr;
    QDateEdit *dtpNaDatum = nullptr, *dtpDatumStupanjaNaSnagu = nullptr, *dtpDatumPrimjene = nullptr;
    QRadioButton *rbInterniAktOFiskalizaciji = nullptr, *rbOdlukaOBlagajnickomMinimumu = nullptr,
                 *rbOdlukaOBlagajnickomMaksimumu = nullptr;
    QLineEdit *edtIznosBlagajnickogMinimuma = nullptr, *edtIznosBlagajnickogMaksimuma = nullptr;
    QCheckBox* cbMinimumZaSvakuBlagajnu = nullptr;
    QPushButton *btnPrikazi = nullptr, *btnZatvori = nullptr;
    QString ProizvodjacAdresa, ProizvodjacOIB;

    void FormShow();
    // The problems that block the report, one line each ("- ..."); empty when none.
    QString Problemi() const;
    // Writes the chosen document into the report file (without showing it); false when refused.
    bool Pisi();
    void btnPrikaziClick();

private:
    PodaciInternogAkta podaci() const;
    ado::TADOConnection& veza_;
    QString ro_;
    std::unique_ptr<ado::TADOQuery> qPoslovneJedinice_;
};

} // namespace fiskalmodul
