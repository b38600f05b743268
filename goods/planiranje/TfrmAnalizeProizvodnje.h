#pragma once

#include "framework/TfrmInheritForm.h"
#include "goods/planiranje/AnalizeProizvodnje.h"
#include "goods/planiranje/ModelAnalizaProizvodnje.h"
#include "goods/planiranje/ParOznakeNaziva.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <initializer_list>
#include <memory>

class QCheckBox;
class QTabWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QVBoxLayout;
class QWidget;

namespace ado {
class TADOQuery;
class TDataSource;
} // namespace ado

namespace framework {
class TDBGrid;
class TKWDateEdit;
} // namespace framework

namespace goods::planiranje {

// The frame of the production analyses and processing forms: groups of choices described as data
// (a list of rows by an SQL statement over the current entity, date edits, check and radio boxes)
// and the run and close buttons. The period starts as the user's production settings give it.
class TfrmObradaProizvodnje : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmObradaProizvodnje(QWidget* owner, const QString& objekt, const QString& naslov);

    QPushButton* btnPrikazi = nullptr;
    QPushButton* btnZatvori = nullptr;
    virtual void btnPrikaziClick() = 0;

    // The chosen row's ID, empty when none.
    static QString Kljuc(const ParOznakeNaziva* c);
    // Chooses the row of that ID; whether it is listed.
    static bool Postavi(ParOznakeNaziva* c, const QString& id);
    static QString RadnaOrganizacijaID();
    // A column of the user's production settings row (null when none).
    QVariant Postavka(const QString& stupac) const;
    // A column of the current entity's row.
    QVariant PodatakSubjekta(const QString& stupac) const;
    static QDate Datum(const framework::TKWDateEdit* e);
    static void PostaviDatum(framework::TKWDateEdit* e, const QDate& d);
    // The two dates valid and in order, else the message with the first bad one focused.
    static bool IspravanPeriod(framework::TKWDateEdit* od, framework::TKWDateEdit* doDatuma);

protected:
    QVBoxLayout* glavni;
    QWidget* grupa(const QString& naslov, QWidget* roditelj = nullptr);
    // A choice from the rows of `sql` (ID, Naziv and with a code edit Oznaka; :ro is the current
    // entity) on controls and a list named as described, read anew each time the form is shown.
    ParOznakeNaziva* izbor(QWidget* g, const OpisIzbora& opis, const QString& natpis, const QString& sql);
    framework::TKWDateEdit* datum(QWidget* g, const QString& ime, const QString& oznaka);
    QCheckBox* kvacica(QWidget* g, const QString& ime, const QString& natpis, bool oznaceno);
    QRadioButton* radio(QWidget* g, const QString& ime, const QString& natpis, bool oznaceno);
    void dodajGumbe(const QString& potvrdi, const QString& zatvori);
    // A choice beside its group's "one" button: a row chosen selects that button (without its click),
    // its click focuses the choice, a click of an "all" button empties the choice.
    void jedanIliSvi(ParOznakeNaziva* c, QRadioButton* jedan, std::initializer_list<QRadioButton*> svi);
    // A unit list that a remote workstation bound to one unit sees as that unit alone (its "Sve"
    // disabled and its one-unit choice selected); with the unit missing from the list, empty.
    void jedinicaRadneStanice(ParOznakeNaziva* c, QRadioButton* sve = nullptr, QRadioButton* jedna = nullptr);
    // The period of the production settings, else the current year.
    void periodIzPostavki(framework::TKWDateEdit* od, framework::TKWDateEdit* doDatuma);
    ado::TADOConnection& conn() const;
    void FormShow() override;

private:
    QList<ParOznakeNaziva*> izbori_;
    struct JedinicaRadneStanice {
        ParOznakeNaziva* izbor;
        QRadioButton *sve, *jedna;
    };
    QList<JedinicaRadneStanice> jediniceRadneStanice_;
};

class TfrmProizvodnjaObradaNabavneCijeneNaDokumentimaProizvodnje : public TfrmObradaProizvodnje {
    Q_OBJECT
public:
    explicit TfrmProizvodnjaObradaNabavneCijeneNaDokumentimaProizvodnje(QWidget* owner);
    QRadioButton *rbPoslovnaJedinicaSve, *rbPoslovnaJedinicaJedna, *rbDokumentSvi, *rbDokumentJedan,
        *rbDatumSvi, *rbDatumOdDo;
    ParOznakeNaziva *lePoslovnaJedinica, *leFakturiranjeDokumenti;
    framework::TKWDateEdit *dtpOdDatuma, *dtpDoDatuma;
    void FormShow() override;
    void btnPrikaziClick() override;
};

class TfrmPrijenosSastavnicaUDruguPJ : public TfrmObradaProizvodnje {
    Q_OBJECT
public:
    explicit TfrmPrijenosSastavnicaUDruguPJ(QWidget* owner);
    ParOznakeNaziva *lePoslovnaJedinicaNaziv, *leNovaPoslovnaJedinicaNaziv;
    // The source unit's code takes the focus.
    void FormShow() override;
    void btnPrikaziClick() override;
};

// "Proizvodnja - Postavke": the user's row of production settings (made when missing).
class TfrmProizvodnjaPostavke : public TfrmObradaProizvodnje {
    Q_OBJECT
public:
    explicit TfrmProizvodnjaPostavke(QWidget* owner);
    framework::TKWDateEdit *meOdDatuma, *meDoDatuma;
    QList<std::pair<ParOznakeNaziva*, QString>> zadane; // the lookup and its column
    ParOznakeNaziva* leDefaultDjelatnik;
    // The key columns whose stored row the form's lists do not hold.
    QStringList neprikazane;
    void FormShow() override;
    void btnPrikaziClick() override;
};

// "Proizvodnja - Uvid": the production documents of the entity by period, partner, kind or
// direction and unit; "&Otvori dokument" opens one in its own document form.
class TfrmProizvodnjaUvid : public TfrmObradaProizvodnje {
    Q_OBJECT
public:
    explicit TfrmProizvodnjaUvid(QWidget* owner, const QString& modul = QStringLiteral("Proizvodnja"));
    QRadioButton *rbSviDatumi, *rbPeriod, *rbJedanPoslovniPartner, *rbSviPoslovniPartneri, *rbJedanDokument,
        *rbUlazniDokumenti, *rbIzlazniDokumenti, *rbSviDokumenti, *rbJednaPoslovnaJedinica,
        *rbSvePoslovneJedinice;
    ParOznakeNaziva *lePoslovniPartner, *leDokument, *lePoslovnaJedinicaNaziv;
    framework::TKWDateEdit *meOdDatuma, *meDoDatuma;
    ado::TADOQuery* qMain;
    framework::TDBGrid* grdMain;
    QPushButton* btnOtvoriDokument;
    QPushButton* btnSelecAll;
    QPushButton* btnUnselectAll;
    void FormShow() override;
    void btnPrikaziClick() override;
    void btnOtvoriDokumentClick();
    // Every row of the list marked, or none; the current row stays.
    void btnSelecAllClick();
    void btnUnselectAllClick();
};

class TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTS : public TfrmObradaProizvodnje {
    Q_OBJECT
public:
    explicit TfrmProizvodnjaGeneriranjeDokumentaZaduzenjaTS(QWidget* owner);
    ParOznakeNaziva *lePoslovnaJedinicaNaziv, *leDokumentNaziv, *lePoslovnaJedinicaNazivZad,
        *leDokumentNazivZad, *lePoslovnaJedinicaNazivRaz, *leDokumentNazivRaz;
    QCheckBox *cbFormirajDokumenteZaduzenja, *cbFormirajDokumenteRazduzenja;
    framework::TKWDateEdit *dtpOdDatuma, *dtpDoDatuma;
    void FormShow() override;
    void DokumentChange();
    void DokumentZadChange();
    void btnPrikaziClick() override;
};

class TfrmProizvodnjaObracunPrirasta : public TfrmObradaProizvodnje {
    Q_OBJECT
public:
    explicit TfrmProizvodnjaObracunPrirasta(QWidget* owner);
    // The tabs in their order: Predatnica, Izdatnica, IzdatnicaPrirasta, PrimkaPrirasta,
    // IzdatnicaRepromaterijala.
    struct Kartica {
        QCheckBox* ukljucena;
        ParOznakeNaziva *jedinica, *dokument;
        QRadioButton *svi, *jedan;
        framework::TKWDateEdit *od, *doDatuma;
    };
    QList<Kartica> kartice;
    // The five tabs, the first shown at start.
    QTabWidget* PageControl1 = nullptr;
    // The feed issues of the "&Izdatnice" stage value their LOTs first in, first out.
    QCheckBox* cbIzdatnicaRepromaterijalaObradaPoFIFO = nullptr;
    // A click on the bottom panel switches the query display on for the next run: each statement
    // a stage builds goes to the clipboard.
    QWidget* pnlBottom = nullptr;
    bool prikaziSqlText = false;
    void FormShow() override;
    void btnPrikaziClick() override;
    // The stages, each under its progress window: a document stage ("predatnice" or "primke
    // prirasta") is false when it found no source or could not read them; an issue stage gives
    // the issue generator's result.
    bool ObradiDokument(const QString& vrstaObrade);
    bool ObradiIzdatnice();
    bool ObradiIzdatnicePrirasta();
    bool ObradiIzdatniceRepromaterijala();

private:
    bool obradiIzdatnice(int kartica, bool izdatnicaPrirasta);
};

class TfrmProizvodnjaIspisAnalizaRazduzenjaRepromaterijala : public TfrmObradaProizvodnje {
    Q_OBJECT
public:
    explicit TfrmProizvodnjaIspisAnalizaRazduzenjaRepromaterijala(QWidget* owner);
    framework::TKWDateEdit *dtpOdDatuma, *dtpDoDatuma;
    QCheckBox *cbAnalizaPoDanima, *cbRazlikaUlazna;
    QRadioButton *rbPoslovnaJedinicaRepromaterijalaSve, *rbPoslovnaJedinicaRepromaterijalaJedna,
        *rbPoslovnaJedinicaProizvodnjeSve, *rbPoslovnaJedinicaProizvodnjeJedna,
        *rbDokumentiRepromaterijalaSvi, *rbDokumentiRepromaterijalaIzabrani;
    ParOznakeNaziva *lePoslovnaJedinicaRepromaterijalaNaziv, *lePoslovnaJedinicaProizvodnjeNaziv;
    QList<QCheckBox*> vrsteRepromaterijala, vrsteProizvoda, dokumenti;
    // The six kinds' boxes, enabled while "Izabrani:" is chosen.
    QWidget* pnlDokumentiRepromaterijala = nullptr;
    void FormShow() override;
    void btnPrikaziClick() override;
};

class TfrmProizvodnjaKorekcijaRazduzenjaRepromaterijala : public TfrmObradaProizvodnje {
    Q_OBJECT
public:
    explicit TfrmProizvodnjaKorekcijaRazduzenjaRepromaterijala(
        QWidget* owner, const QString& modul = QStringLiteral("Proizvodnja"));
    ParOznakeNaziva *leRobaNaziv, *lePoslovnaJedinicaRepromaterijalaNaziv, *leDokumentRazduzenja;
    framework::TKWDateEdit *dtpOdDatuma, *dtpDoDatuma;
    QLineEdit *edtIzlaznaKolicinaRepromaterijalaZaDokument, *edtIzlaznaKolicinaRepromaterijala;
    QTableWidget* grdSimulacija;
    QLineEdit *edtUkupno, *edtSimUkupno, *edtSimRazlika;
    QPushButton* btnPotvrdi;
    KorekcijaNormativa korekcija;
    void FormShow() override;
    void PodesiIzlaznuKolicinuRepromaterijala();
    QString ProvjeriUpisaneUvjete() const;
    void btnPrikaziClick() override;
    void btnPotvrdiClick();

private:
    // The conditions as the user entered them.
    UvjetiKorekcije uvjetiKorekcije() const;
    void prikaziSimulaciju();
    bool puni_ = false;
};

// The flour consumption book of a month and its breakdown by product group over a period: the same choices.
class TfrmProizvodnjaIspisKEUB : public TfrmObradaProizvodnje {
    Q_OBJECT
public:
    explicit TfrmProizvodnjaIspisKEUB(QWidget* owner, bool specifikacija = false);
    QLineEdit *edtZaMjesec = nullptr, *edtZaGodinu = nullptr;
    framework::TKWDateEdit *dtpOdDatuma = nullptr, *dtpDoDatuma = nullptr;
    ParOznakeNaziva *lePoslovnaJedinicaProizvodnje, *lePoslovnaJedinicaRepromaterijala,
        *leDokumentProizvodnje, *leDokumentRazduzenja;
    void FormShow() override;
    void btnPrikaziClick() override;

private:
    bool specifikacija_;
};

class TfrmProizvodnjaIspisSpecifikacijaEvidencijeUtroskaBrasna : public TfrmProizvodnjaIspisKEUB {
    Q_OBJECT
public:
    explicit TfrmProizvodnjaIspisSpecifikacijaEvidencijeUtroskaBrasna(QWidget* owner)
        : TfrmProizvodnjaIspisKEUB(owner, true) {}
};

} // namespace goods::planiranje
