#pragma once

#include <QLabel>
#include <QString>

class QBoxLayout;

namespace framework {

// The four hidden pictures of the question dialogs, chosen by name (nazivSlike).
struct PorukaSlike {
    QLabel* imgUpitnik = nullptr;
    QLabel* imgUsklicnik = nullptr;
    QLabel* imgInfo = nullptr;
    QLabel* imgZnakUsklicnik = nullptr;

    void create(QWidget* parent, QBoxLayout* layout);
    // Shows the picture of that name; any other name shows none.
    void show(const QString& nazivSlike);
};

} // namespace framework
