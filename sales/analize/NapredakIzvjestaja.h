#pragma once

// What a report shows while it works. The reading window: a caption and one line of text that
// changes with each step of the reading (no bar, no animation, no cancel), shown while the
// report's statements run and closed on every way out of them. The report's own step: the
// window system's pending messages first, so that the report writer's progress window can be
// cancelled (the user's input reaches that window alone meanwhile), then the step of the report
// writer.

#include <QPointer>
#include <QString>

class QWidget;
namespace ado {
class TDataSet;
}
namespace framework {
class TfrmProgress;
}

namespace sales::analize {

class ProzorDohvata {
public:
    // An empty caption keeps the window's own ("Generiranje izvještaja").
    ProzorDohvata(QWidget* vlasnik, const QString& naslov, const QString& tekst);
    ~ProzorDohvata();
    ProzorDohvata(const ProzorDohvata&) = delete;
    ProzorDohvata& operator=(const ProzorDohvata&) = delete;

    void Tekst(const QString& tekst);
    // Opens the data under the window. A database error closes the window; with a message given
    // the user is told the message, two line breaks and the server's text and the run ends
    // silently, without one the error goes on to the program's error box.
    void Otvori(ado::TDataSet& q, const QString& porukaGreske = {});
    void Zatvori();

private:
    void osvjezi();
    QPointer<framework::TfrmProgress> prozor_;
};

// The report writer's step after the pending window messages (input to any other window is
// dropped); false when the user cancelled.
bool KorakSOdustajanjem();

} // namespace sales::analize
