#pragma once

// The shared progress window while a reception report or window reads its data: the report's
// name as its caption, "Dohvat podataka..." (or the text given), neither the busy animation nor
// the bar, nothing to cancel; closed when the guard goes.

#include <QPointer>
#include <QString>

namespace framework {
class TfrmProgress;
}

namespace reception {

class ProzorDohvata {
public:
    explicit ProzorDohvata(const QString& naslov,
                           const QString& tekst = QStringLiteral("Dohvat podataka..."));
    ~ProzorDohvata();
    ProzorDohvata(const ProzorDohvata&) = delete;
    ProzorDohvata& operator=(const ProzorDohvata&) = delete;

private:
    QPointer<framework::TfrmProgress> prozor_;
};

} // namespace reception
