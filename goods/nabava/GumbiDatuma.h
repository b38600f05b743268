#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <utility>

class QBoxLayout;
class QWidget;

namespace framework {
class TKWDateEdit;
}

namespace goods::nabava {

// The date shortcut buttons beside a from/to date pair of the purchasing dialogs, each with its
// hint: "D" today, "J" yesterday, "T" the current year, "G" the years of the module's posting
// period (given by `godinaKnjizenja`; without it the button does nothing), "P" the previous
// year, "M" the previous month. `slova` names the buttons shown, in order.
void DodajGumbeDatuma(QWidget* roditelj, QBoxLayout* red, framework::TKWDateEdit* od,
                      framework::TKWDateEdit* doDatuma, const QString& slova,
                      std::function<std::pair<QDate, QDate>()> godinaKnjizenja = {});

// The range a button gives on a day (`razdobljeKnjizenja` for "G").
std::pair<QDate, QDate> RasponGumba(QChar slovo, const QDate& danas,
                                    const std::pair<QDate, QDate>& razdobljeKnjizenja = {});

} // namespace goods::nabava
