#pragma once

// What a backup run shows, asks and reports on its way: messages, yes/no questions, the
// progress text and the failure report to the maker's web service ("002"). A run on the
// main thread answers them itself; a run in the backup thread hands each one to the main
// thread and waits for it (DijaloziIzDretve).

#include "framework/DialogSeam.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;

namespace admin {

class DijaloziBackupa {
public:
    virtual ~DijaloziBackupa() = default;
    virtual void poruka(const QString& tekst) = 0;
    virtual void greska(const QString& tekst) = 0;
    virtual bool pitanje(const QString& tekst) = 0;
    virtual void napredak(const QString& tekst) = 0;
    // "Greška kod izrade sigurnosne kopije WELMO-a." followed by the text; its own failures
    // are ignored.
    virtual void prijaviGresku(const QString& tekst) = 0;
    // The dump begins (the run's own progress window opens) / the run has ended (it closes;
    // after a run that got past the dump "WELMO - backup" shows "Pričekajte..." for a second).
    virtual void pocetak() = 0;
    virtual void zavrsetak(bool pricekajte) = 0;
};

// The program's message boxes; the progress text goes to the label given (if any).
class DijaloziNaGlavnojDretvi : public DijaloziBackupa {
public:
    void poruka(const QString& tekst) override;
    void greska(const QString& tekst) override;
    bool pitanje(const QString& tekst) override;
    void napredak(const QString& tekst) override;
    void prijaviGresku(const QString& tekst) override;
    void pocetak() override;
    void zavrsetak(bool pricekajte) override;

    // The run's own progress window ("SIGURNOSNA KOPIJA PODATAKA"), shown from the dump on.
    bool vlastitiProzor = false;
    QWidget* vlasnik = nullptr;
    // Where the progress text is shown otherwise: a label of the caller's window, or none.
    QLabel* natpis = nullptr;
    QString dodatakNapretku; // appended to every progress text (the circular form: a blank)
    // How long "Pričekajte..." stays at the end of a run.
    int pricekajteMs = 1000;

private:
    QPointer<QDialog> prozor_;
};

// Each call carried to the main thread (the thread of `cilj`), the caller waiting for it.
class DijaloziIzDretve : public DijaloziBackupa {
public:
    DijaloziIzDretve(DijaloziBackupa& glavni, QObject* cilj) : glavni_(glavni), cilj_(cilj) {}
    void poruka(const QString& tekst) override;
    void greska(const QString& tekst) override;
    bool pitanje(const QString& tekst) override;
    void napredak(const QString& tekst) override;
    void prijaviGresku(const QString& tekst) override;
    void pocetak() override;
    void zavrsetak(bool pricekajte) override;

private:
    template <typename F> void naGlavnoj(F&& f);
    DijaloziBackupa& glavni_;
    QObject* cilj_;
};

// While a backup thread runs, every message box asked for by code on that thread (the shell's
// routines show their own failures) is shown by the main thread, the thread waiting for the
// answer; on the main thread the seam that was installed before answers as ever. The run's
// progress window (it stays on top) steps aside while a message box is open, so that it never
// covers the box's buttons, and comes back when the box is answered.
class SeamIzDretve : public framework::DialogSeam {
public:
    explicit SeamIzDretve(QWidget* napredak = nullptr); // installs itself over the current seam
    ~SeamIzDretve() override;                           // puts the previous one back
    int message(const framework::MessageRequest& request) override;
    int showModal(QDialog& dialog) override;

private:
    int poruka(const framework::MessageRequest& request);
    framework::DialogSeam* prethodni_;
    QPointer<QWidget> napredak_;
};

// The failure report "002" to the maker's web service; failures of the call are ignored.
void PrijaviGreskuBackupa(const QString& tekst);

// The message of a failed dump as the user reads it: a damaged database is named as such.
QString OpisGreskeBackupa(const QString& porukaAlata);

} // namespace admin
