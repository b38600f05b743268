#pragma once

#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

namespace ado {
class TDataSource;
}

namespace framework {

enum TNavigateBtn {
    nbFirst,
    nbPrior,
    nbNext,
    nbLast,
    nbInsert,
    nbDelete,
    nbEdit,
    nbPost,
    nbCancel,
    nbRefresh,
    nbApplyUpdates,
    nbCancelUpdates,
};
constexpr int kNavigateBtnCount = 12;

// A row of command buttons over a data source (first ... refresh). BeforeAction runs
// before the command and may veto it with a silent abort. Each button is enabled when the
// navigator is and the data set's state allows the command.
class TDBNavigator : public QWidget {
    Q_OBJECT
public:
    TDBNavigator(std::initializer_list<TNavigateBtn> visibleButtons, QWidget* parent = nullptr);
    ~TDBNavigator() override;

    ado::TDataSource* DataSource() const { return dataSource_; }
    void SetDataSource(ado::TDataSource* ds);
    QPushButton* Button(TNavigateBtn b) const { return buttons_[b]; }
    bool IsVisible(TNavigateBtn b) const;

    // The twelve captions in button order.
    void SetCaptions(const QStringList& captions);

    // What the buttons say while the navigator is off: how the user turns it on, as their hint
    // and as a message when one of them is clicked. Their own hints come back when it is on
    // again; an empty text keeps them always.
    void SetDisabledHint(const QString& hint);

    // Runs the command as a click does (BeforeAction first).
    void BtnClick(TNavigateBtn b);
    std::function<void(TNavigateBtn)> BeforeAction;
    // Asked after BeforeAction before "Obriši" deletes; false leaves the row. Unset, the
    // navigator deletes without asking.
    std::function<bool()> PotvrdaBrisanja;

    void updateButtons();

    // Whether "Izmjeni" stays enabled on an empty list, where the data set starts a new row for it
    // (as it always did); off, it is enabled only with a row to change.
    void SetIzmjenaNaPraznom(bool dopustena);
    // A list its user may only read: add, delete, change, save and cancel stay off whatever the
    // data set's state and row.
    void SetSamoPregled(bool samoPregled);

protected:
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Observer;
    ado::TDataSource* dataSource_ = nullptr;
    std::unique_ptr<Observer> observer_;
    std::array<QPushButton*, kNavigateBtnCount> buttons_{};
    QString disabledHint_;
    bool hintShown_ = false;
    bool izmjenaNaPraznom_ = true;
    bool samoPregled_ = false;
    std::array<QString, kNavigateBtnCount> ownHints_{};
    void showDisabledHint();
};

// The navigator captions of the base forms: "Prvi" ... "Prekini sve".
QStringList NavigatorCaptions();
// The buttons' hints, "Prvi zapis" ... "Osvježi" (the last two buttons have none).
QStringList NavigatorHints();

} // namespace framework
