#pragma once

// What the stock tools share: the cancel of a long run, its progress window, and the dialog
// base with the business-unit choice, the date pair and the two buttons.

#include "framework/TfrmInheritForm.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <stdexcept>

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace ado {
class TADOConnection;
}

namespace framework {
class TfrmProgress;
class TKWDateEdit;
} // namespace framework

namespace goods::alati {

// A key as the statements' uuid parameters take it (without braces).
QString BezZagrada(const QString& id);

// Thrown between the steps of a run when the user chose "Odustani": the run's transaction rolls
// back and nothing stays written.
class Prekinuto : public std::runtime_error {
public:
    Prekinuto() : std::runtime_error("Obrada je prekinuta.") {}
};

// A run tells each step's text through this; it throws Prekinuto when the user cancelled.
using Javi = std::function<void(const QString&)>;

// The progress window of a tool's run, as long as the object lives: caption, text, a bar when
// given a count, and "Odustani", which Javi() turns into Prekinuto at the next step.
class NapredakAlata {
public:
    NapredakAlata(const QString& naslov, const QString& tekst, int koraka = 0);
    ~NapredakAlata();
    NapredakAlata(const NapredakAlata&) = delete;
    NapredakAlata& operator=(const NapredakAlata&) = delete;

    void Tekst(const QString& tekst); // throws Prekinuto after a cancel
    void Korak();                     // one step of the bar; throws Prekinuto after a cancel
    void Koraci(int n);               // n steps at once; throws Prekinuto after a cancel
    Javi javi();

private:
    void provjeri();
    QPointer<framework::TfrmProgress> w_;
};

// The base of the tools' dialogs: page "&Osnovno" and the two buttons under it.
class TfrmAlat : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmAlat(QWidget* owner, const QString& ime, const QString& naslov, const QString& modul = {});

    QPushButton* btnPrikazi = nullptr;
    QPushButton* btnZatvori = nullptr;
    // The bottom panel of the buttons; a dialog with the query switch toggles it by a click there.
    QWidget* pnlBottom = nullptr;
    QString FModul;
    // The query switch: while on, the next run puts its query on the clipboard first.
    bool prikaziSqlText = false;
    // A click on the bottom panel turns the switch on or off and says so.
    void pnlBottomClick();
    // With the switch on: the text on the clipboard, "SQL.Text je u Clipboardu..." shown and the
    // switch off. A run calls it just before its query runs.
    void PrikaziUpit(const QString& sql);

protected:
    QVBoxLayout* osnovno() const { return osnovno_; }
    QGroupBox* grupa(const QString& naslov);
    // "Sve" and one unit of the current entity chosen by name; sve may be null (one unit only).
    QComboBox* izborJedinice(QGroupBox* g, QRadioButton** sve, QRadioButton** jedna);
    // A chooser filled from a query of ID and Naziv; the first entry is empty.
    QComboBox* izbor(QWidget* roditelj, const QString& sql, const QString& ime);
    void napuni(QComboBox* c, const QString& sql);
    framework::TKWDateEdit* datum(QGroupBox* g, const QString& natpis, const QString& ime);
    // The two buttons on the bottom panel; sPrekidacem: a click on the panel toggles the query switch.
    void gumbi(const QString& potvrdi, bool sPrekidacem = false);
    bool eventFilter(QObject* o, QEvent* e) override;
    // The chosen ID of a chooser, empty for none.
    static QString odabrano(const QComboBox* c);
    static void odaberi(QComboBox* c, const QString& id);

    static ado::TADOConnection& veza();
    static QString radnaOrganizacija();

private:
    QVBoxLayout* osnovno_ = nullptr;
    QVBoxLayout* glavni_ = nullptr;
};

} // namespace goods::alati
