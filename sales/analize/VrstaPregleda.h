#pragma once

// The view-kind panel of the product-flow and sales-overview analyses: "Ukupna realizacija:" for
// all customers, internal units, external partners or a partner group, or "Pojedinačni pregled:"
// per customer for all, internal or external ones and the dialog's own customer choice. Choosing
// a view enables its panel and resets the other.

#include <QString>
#include <functional>

class QComboBox;
class QGridLayout;
class QRadioButton;
class QWidget;

namespace reports {
class TfrmDijalogAnalize;
} // namespace reports

namespace sales::analize {

// Which customers a report covers.
enum class PartneriAnalize { Svi, Interni, Vanjski, Grupa, OdDo, Kupac };

struct VrstaPregleda {
    QRadioButton *rbPregledUkupni = nullptr, *rbPregledPojedinacni = nullptr;
    QWidget *pnlUkupnoPoslovniPartner = nullptr, *pnlPojedinacnoPoslovniPartner = nullptr;
    QRadioButton *rbUkupnoPoslovniPartnerSvi = nullptr, *rbUkupnoPoslovniPartnerInterni = nullptr,
                 *rbUkupnoPoslovniPartnerVanjski = nullptr, *rbUkupnoGrupaPP = nullptr;
    QComboBox* leGrupaPP = nullptr; // qGrupePP: the partner groups
    QRadioButton *rbPojedinacnoPoslovniPartnerSvi = nullptr, *rbPojedinacnoPoslovniPartnerInterni = nullptr,
                 *rbPojedinacnoPoslovniPartnerVanjski = nullptr;
    // Row 3 on of the individual panel belongs to the dialog's own customer choice.
    QGridLayout* pojedinacno = nullptr;
    // Empties the dialog's own customer choice (under Skip).
    std::function<void()> ocistiKupca;

    bool pojedinacni() const;
    // The common choices; the dialog's own one is its to tell.
    PartneriAnalize partneri() const;
    QString grupaID() const;
    QString grupa() const;
};

VrstaPregleda* DodajVrstuPregleda(reports::TfrmDijalogAnalize& f, QWidget* stranica);

} // namespace sales::analize
