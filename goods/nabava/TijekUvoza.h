#pragma once

#include <QString>
#include <stdexcept>

namespace goods::nabava {

// Thrown by TijekUvoza::Provjeri when the user has stopped a run: the run's transaction is rolled
// back whole.
class PrekidUvoza : public std::runtime_error {
public:
    PrekidUvoza() : std::runtime_error("Uvoz podataka je prekinut.") {}
};

// What an import reports while it runs and where it may be stopped: the lines of the status
// memo, the current step with its rows and the whole run's rows for the two bars. The import
// calls Provjeri before each file and each statement; it waits there while the user is asked
// whether to stop, and throws PrekidUvoza when the answer was yes.
class TijekUvoza {
public:
    virtual ~TijekUvoza() = default;
    // A new line of the memo.
    virtual void Redak(const QString& tekst) = 0;
    // Appended to the memo's last line (" .. OK").
    virtual void NaKrajRetka(const QString& tekst) = 0;
    // A step begins: its title and its rows (the step bar back at 0).
    virtual void Korak(const QString& naslov, int redova) = 0;
    // The rows of the whole run (the overall bar back at 0).
    virtual void Ukupno(int redova) = 0;
    // So many rows of the step done.
    virtual void Napredak(int redova) = 0;
    virtual void Provjeri() = 0;
};

} // namespace goods::nabava
