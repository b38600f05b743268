#pragma once

#include "framework/TfrmInheritForm.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <functional>

class QAbstractButton;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace ado {
class TADOQuery;
class TDataSource;
} // namespace ado

namespace framework {
class TfrmProgress;
class TKWDateEdit;
class TKWLookupEdit;
} // namespace framework

namespace goods::planiranje {

// The progress window of a planning run or analysis while the object lives: each stage sets its
// text and, when given, its title; without a bar. It closes when the run ends, however it ends.
class ProzorNapretka {
public:
    explicit ProzorNapretka(const QString& naslov = {}, const QString& tekst = {});
    ~ProzorNapretka();
    ProzorNapretka(const ProzorNapretka&) = delete;
    ProzorNapretka& operator=(const ProzorNapretka&) = delete;
    void Faza(const QString& naslov, const QString& tekst);
    // Shows the bar at the position reached of the whole.
    void Traka(int pozicija, int ukupno);
    void Zatvori();
    // The stage callback the runs take.
    std::function<void(const QString& naslov, const QString& tekst)> napredak();

private:
    void osvjezi();
    QPointer<framework::TfrmProgress> w_;
};

// The frame of the planning runs and prints: a parameter row (the chosen unit, document kind,
// delivery period and partner as keys), their code and name lookups, date edits, the ten kinds of
// day as radio buttons or check boxes, and the two buttons. Showing it puts in the entity's
// default production unit, the user's default kind of the production settings and tomorrow.
class TfrmParametriPlaniranja : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmParametriPlaniranja(QWidget* owner, const QString& objekt, const QString& naslov);

    ado::TADOQuery* qParametri;
    ado::TDataSource* dsParametri;
    framework::TKWLookupEdit* lePoslovnaJedinicaOznaka = nullptr;
    framework::TKWLookupEdit* lePoslovnaJedinicaNaziv = nullptr;
    framework::TKWLookupEdit* leDokument = nullptr;
    framework::TKWLookupEdit* lePeriodDostaveOznaka = nullptr;
    framework::TKWLookupEdit* lePeriodDostaveNaziv = nullptr;
    // "Sve" and one unit, where the window offers all units.
    QRadioButton* rbPoslovnaJedinicaSve = nullptr;
    QRadioButton* rbPoslovnaJedinicaJedna = nullptr;
    QPushButton* btnPrikazi = nullptr;
    QPushButton* btnZatvori = nullptr;
    // The bottom panel of the two buttons.
    QWidget* pnlBottom = nullptr;

    void FormShow() override;
    // The button that runs.
    virtual void btnPrikaziClick() = 0;

    QString PoslovnaJedinicaID() const;
    QString DokumentID() const;
    QString PeriodDostaveID() const;
    static QString RadnaOrganizacijaID();

protected:
    QVBoxLayout* glavni;
    // "Poslovna jedinica:" over the entity's production units (all units with sveJedinice), with
    // izbor the radios "Sve" and one unit before the edits.
    QWidget* dodajJedinicu(QWidget* roditelj, bool sveJedinice = false, bool izbor = false);
    // The code edit beside a name lookup of the parameter row's key `polje`, over the same list.
    framework::TKWLookupEdit* dodajOznaku(framework::TKWLookupEdit* naziv, const QString& polje,
                                          const QString& ime);
    // A group's "all" and "one" radios: a choice typed into its edits selects "one" (without its
    // click), "all" clears the edits and the key (without their change handlers), "one" focuses
    // the first edit.
    void IzborJednog(QRadioButton* svi, QRadioButton* jedan, const QList<framework::TKWLookupEdit*>& edits,
                     const QString& polje);
    // A document kind lookup over `izvor` (a statement giving ID, Naziv ...), the user's default from
    // the production settings' column `zadana` when it names one of them.
    void dodajDokument(QWidget* roditelj, const QString& oznaka, const QString& izvor,
                       const QString& zadana = {});
    void dodajPeriodDostave(QWidget* roditelj, const QString& oznaka);
    framework::TKWDateEdit* dodajDatum(QWidget* roditelj, const QString& oznaka, const QString& ime);
    // The ten kinds of day in a group, radio buttons (the first chosen) or check boxes.
    QList<QAbstractButton*> dodajDane(QWidget* roditelj, const QString& naslov, bool radio);
    void dodajGumbe(const QString& potvrdi, const QString& odustani);
    static int OdabraniDan(const QList<QAbstractButton*>& dani);
    static QList<int> OznaceniDani(const QList<QAbstractButton*>& dani);

private:
    QString zadanaVrsta_;
};

} // namespace goods::planiranje
