/*
 * Turns one-letter shortcuts into date ranges and puts matching buttons beside a from/to pair of
 * date edits. RasponGumba is pure calculation on the day it is given, while DodajGumbeDatuma
 * builds the buttons and asks it for the range at the moment of the click. An invalid range means
 * that there is nothing to set, and the edits then keep their dates.
 */
#include "goods/nabava/GumbiDatuma.h"

#include "framework/TKWDateEdit.h"

#include <QBoxLayout>
#include <QPushButton>

namespace goods::nabava {

std::pair<QDate, QDate> RasponGumba(QChar slovo, const QDate& danas,
                                    const std::pair<QDate, QDate>& razdobljeKnjizenja) {
    switch (slovo.unicode()) {
    case 'D':
        return {danas, danas};
    case 'J':
        return {danas.addDays(-1), danas.addDays(-1)};
    case 'T':
        return {QDate(danas.year(), 1, 1), QDate(danas.year(), 12, 31)};
    case 'P':
        return {QDate(danas.year() - 1, 1, 1), QDate(danas.year() - 1, 12, 31)};
    case 'M': {
        // Counts from the first of the month, so a day such as the 31st never matters: on 15 March
        // 2024 prvi is 1 February, and 28 more days give 29 February.
        const QDate prvi = QDate(danas.year(), danas.month(), 1).addMonths(-1);
        return {prvi, prvi.addDays(prvi.daysInMonth() - 1)};
    }
    case 'G':
        // A period that runs over two years gives both in full: 1 July 2023 to 30 June 2024
        // becomes 1 January 2023 to 31 December 2024.
        if (!razdobljeKnjizenja.first.isValid() || !razdobljeKnjizenja.second.isValid())
            return {};
        return {QDate(razdobljeKnjizenja.first.year(), 1, 1),
                QDate(razdobljeKnjizenja.second.year(), 12, 31)};
    default:
        return {};
    }
}

void DodajGumbeDatuma(QWidget* roditelj, QBoxLayout* red, framework::TKWDateEdit* od,
                      framework::TKWDateEdit* doDatuma, const QString& slova,
                      std::function<std::pair<QDate, QDate>()> godinaKnjizenja) {
    static const struct {
        char slovo;
        const char* opis;
    } kGumbi[] = {{'D', "Današnji datum"},          {'J', "Jučerašnji datum"}, {'T', "Cijela tekuća godina"},
                  {'G', "Cijela godina knjiženja"}, {'P', "Prošla godina"},    {'M', "Prošli mjesec"}};
    for (const QChar slovo : slova) {
        for (const auto& g : kGumbi) {
            if (QLatin1Char(g.slovo) != slovo)
                continue;
            auto* b = new QPushButton(QString(slovo), roditelj);
            b->setObjectName(QStringLiteral("btnDatum") + slovo);
            b->setToolTip(QString::fromUtf8(g.opis));
            b->setMaximumWidth(28);
            red->addWidget(b);
            // The copies of od and doDatuma are plain pointers, so both edits must live as long as
            // roditelj, whose end also drops the connection.
            QObject::connect(b, &QPushButton::clicked, roditelj, [=] {
                if (slovo == QLatin1Char('G') && !godinaKnjizenja)
                    return;
                const auto r = RasponGumba(slovo, QDate::currentDate(),
                                           godinaKnjizenja ? godinaKnjizenja() : std::pair<QDate, QDate>{});
                if (!r.first.isValid())
                    return;
                od->SetDate(QDateTime(r.first, QTime(0, 0)));
                doDatuma->SetDate(QDateTime(r.second, QTime(0, 0)));
            });
        }
    }
}

} // namespace goods::nabava
